// @file The accessory inventory of the my-items scene.
#include "items/cMyItemAccInventory.h"
#include "items/cMyItemMain.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/ClientItemRecords.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "data/cSkillManager.h"
#include "host/engine/Actions.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemAccDetailPopup.h"
#include "items/cMyItemAccEnchantPopups.h"
#include "items/cMyItemAccEquipPopups.h"
#include "items/cMyItemAccShared.h"
#include "lobby/cGNBManager.h"
#include "net/cNet.h"
#include "rules/TarnelItemManager.h"
#include "script/CScriptMgr.h"
#include "rules/TarnelItemRecords.h"
#include "text/LocalizeUtils.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cMessageBox.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

using accshared::Inventory;
using accshared::PopupLayer;
using accshared::Show;
using accshared::Text;

// Shows the player's accessories as a scrolling grid and handles sorting, selection, equipping and
// automatic equipping. A content update rebuilds the whole list: equipped accessories, then
// unequipped ones, then those of the collection not yet owned. Cells are found again through the
// view inside them, which carries the owned or skill uid. A short press on an owned cell stores
// its uid as the selection and opens the select popup, whose commands act on that stored uid; a
// long press opens a balloon instead. Equipping only sends requests and leaves the list alone.
// Once closing starts, the command handlers ignore further input.
int cMyItemAccInventory::s_iCheckLimitGrade = 4;
// Skill uid that is listed first among the unequipped accessories while a tutorial runs; 0 means
// none.
int cMyItemAccInventory::s_iFirstInsertInventorySkillUID = 0;

namespace {

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

int PlayerLevel() {
    cGlobal* global = Global();
    return global ? global->GetMyLevel() : 0;
}

const OWNED_SKILL_INFO* Slots() {
    cGlobal* global = Global();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    return player ? player->UI.skillSlotinfo : nullptr;
}

bool Listed(int skillUid) {
    // An accessory without a client row counts as not listed, just like one whose display value is
    // below 1.
    stLUCKY_ITEM_CLIENT_INFO row{};
    return accshared::ClientInfo(skillUid, row) && row.display >= 1;
}

/// The accessory view of a cell, null when none.
cLuckyItemInfoScene* ViewOf(gfx::Node* cell) {
    // The casts accept null, so an empty column or a separator line simply gives null here.
    auto* layer = dynamic_cast<CCQ7UILayerEx*>(cell);
    gfx::Node* host = layer ? layer->getControl("<layer>acc01") : nullptr;
    return host ? dynamic_cast<cLuckyItemInfoScene*>(host->getChildByTag(cMyItemAccInventory::kTagView)) : nullptr;
}

/// The view's press: the button's owned or skill uid and whether it was held.
struct Press {
    int64_t uid = 0;
    bool longPress = false;
};
// Only a sprite button can report a long press; another node gives just its uid. A null or foreign
// sender gives uid 0.
Press PressOf(gfx::Ref* sender) {
    Press press;
    if (auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(sender)) {
        press.uid = button->getUserValue();
        press.longPress = button->getIsLongTouch();
    } else if (auto* node = dynamic_cast<gfx::Node*>(sender)) {
        press.uid = node->getUserValue();
    }
    return press;
}

/// The rating value of a skill type; 0 when the table has no row for it.
int64_t RatingOf(const cSkillManager& skills, int type) {
    stSKILL_EQUIP_RATING rating;
    // Zeroed first, so a lookup that writes nothing yields a rating of 0 and not stack garbage.
    std::memset(&rating, 0, sizeof(rating));
    skills.GetSkillEquipRating(type, &rating);
    return rating.iRating;
}

}  // namespace

// --- finding and making ---

bool cMyItemAccInventory::init(CCQ7UILayerEx* mainUI) {
    // The sort fields must be set before the content is built, because the list order is taken
    // from them. Key 5 with the reverse flag makes sort type 6 the opening order.
    if (!initWithMultiSceneOfFile(kFile, "popup_bg")) return false;
    m_mainUI = mainUI;
    m_sortKey = 5;
    m_reverse = true;
    setIsTouchEnabled(true);
    setCommandTarget(this, &cMyItemAccInventory::OnCommand);
    setTag(kTag);
    Show(this, "<scene>list_bg", false);
    SetMagicItemSortUI();
    UpdateContent();
    for (const char* caption : {"<_text>token", "<_text>dice", "<_text>item", "<_text>btn_auto"})
        if (CCQ7Font* font = getControlAsCCQ7Font(caption)) font->setText(std::string(font->getText()).c_str());
    return true;
}

cMyItemAccInventory* cMyItemAccInventory::GetMyItemAccInventory(CCQ7UILayerEx* mainUI) {
    // The panel is identified by its tag on the popup layer of the main UI. The cast turns another
    // node with the same tag into null.
    gfx::Node* host = mainUI ? mainUI->getControl("<layer>popup") : nullptr;
    return host ? dynamic_cast<cMyItemAccInventory*>(host->getChildByTag(kTag)) : nullptr;
}

bool cMyItemAccInventory::IsMyItemAccInventory(CCQ7UILayerEx* mainUI) { return GetMyItemAccInventory(mainUI); }

cMyItemAccInventory* cMyItemAccInventory::CreateMyItemAccInventory(CCQ7UILayerEx* mainUI) {
    gfx::Node* host = mainUI ? mainUI->getControl("<layer>popup") : nullptr;
    if (!host) return nullptr;
    // The grade limit is set again on each creation, before the panel exists, so it follows the
    // current state of function 19.
    s_iCheckLimitGrade = LocalizeUtils::IsEnableFuncID(19) ? 4 : 5;
    cMyItemAccInventory* inventory = create_func<cMyItemAccInventory>::create(mainUI);
    if (inventory) host->addChild(inventory, 0, kTag);
    return inventory;
}

void cMyItemAccInventory::UpdateMyItemAccInventory(CCQ7UILayerEx* mainUI) {
    if (cMyItemAccInventory* inventory = GetMyItemAccInventory(mainUI)) inventory->UpdateContent();
}

void cMyItemAccInventory::ClearSkillItmeNewMark() {
    cInventory* inventory = Inventory();
    if (!inventory) return;
    // Works on the inventory's own item objects, so the marks stay off for whatever reads them
    // next and not just in this panel.
    std::vector<cSkillItem*> items;
    inventory->GetHaveSkillItemList(&items, 1, false, false);
    for (cSkillItem* item : items) item->setIsNew(false);
}

// --- content ---

void cMyItemAccInventory::UpdateContent() {
    UpdateMagicItemInventoryScrollList();
    SetMagicItemSortUI();
    SetNew();
}

// Packs key and direction into one number: 1 and 2 for key 1, 3 and 4 for key 3, 5 and 6 for key
// 5, the even one being reversed. Key 3 with the reverse flag gives 4. Any other key gives 0.
int cMyItemAccInventory::GetMagicItemSortType() const {
    if (m_sortKey != 1 && m_sortKey != 3 && m_sortKey != 5) return 0;
    return m_sortKey + (m_reverse ? 1 : 0);
}

// Choosing the current key again flips the direction, while a new key starts reversed. From key 5
// reversed, choosing 5 gives type 5, and choosing 1 gives type 2. The caller has to rebuild the
// content afterwards.
void cMyItemAccInventory::ChooseSortKey(int key) {
    if (key == m_sortKey) {
        m_reverse = !m_reverse;
    } else {
        m_sortKey = key;
        m_reverse = true;
    }
}

void cMyItemAccInventory::SetMagicItemSortUI() {
    const int type = GetMagicItemSortType();
    // Folds the two directions of a key into one menu entry: types 3 and 4 both give 2. 0 means no
    // entry is marked and picks the first caption.
    const int pair = type == 1 || type == 2 ? 1 : type == 3 || type == 4 ? 2 : type == 5 || type == 6 ? 3 : 0;
    static const char* const kKeys[] = {"mg4520", "mg2281", "mg4522", "mg2280"};
    const std::string sortText = Text(kKeys[pair]);
    accshared::SetText(this, "<_text>sort", sortText);
    accshared::SetText(this, "<_text>sort_off", sortText);
    accshared::SetText(this, "<_text>list01", Text(kKeys[1]));
    accshared::SetText(this, "<_text>list02", Text(kKeys[2]));
    accshared::SetText(this, "<_text>list03", Text(kKeys[3]));
    // All three marks are hidden first, so that only the entry chosen below is left visible.
    for (int n = 1; n <= 3; ++n) {
        Show(this, ("<_scene>select0" + std::to_string(n)).c_str(), false);
        Show(this, ("<_scene>list0" + std::to_string(n)).c_str(), false);
    }
    const char* arrow = m_reverse ? "arrow_up" : "arrow_down";
    if (pair > 0) {
        Show(this, ("<_scene>select0" + std::to_string(pair)).c_str(), true);
        if (CCQ7Sprite* list = getControlAsCCQ7Sprite(("<_scene>list0" + std::to_string(pair)).c_str())) {
            list->setVisible(true);
            list->setMultiSceneWithName(arrow);
        }
    }
    if (CCQ7Sprite* sortArrow = getControlAsCCQ7Sprite("<_scene>Sortlist")) sortArrow->setMultiSceneWithName(arrow);
}

CCQ7UILayerEx* cMyItemAccInventory::addCell(CCQ7ScrollLayer* list, bool newRow) {
    // Appends one cell and returns it, or null if it cannot be made. The cell is built before the
    // row, because the row takes its height from it and a failure must not leave an empty row
    // behind.
    if (!list) return nullptr;
    CCQ7UILayerEx* cell = CCQ7UILayerEx::simpleUI(kFile, "item");
    if (!cell) return nullptr;
    // A row starts on request, after a separator or when the current one is full. Each list item
    // gets one entry in m_rows, so the two stay in step by index.
    if (newRow || !m_row || m_column >= kColumns) {
        m_row = gfx::Node::create();
        m_row->setContentSize(gfx::Size(list->getContentSize().width, cell->getUIRect().size.height));
        list->addItem(m_row);
        m_rows.push_back(ListRow());
        m_column = 0;
    }
    // Each column takes a quarter of the list width: in a list 640 wide, column 2 starts at 320.
    // The tag lets the lookups fetch a cell by its column.
    cell->setPosition(gfx::Vec2(m_column * (list->getContentSize().width * 0.25f), 0.0f));
    m_row->addChild(cell, 0, kTagCell + m_column);
    ++m_column;
    return cell;
}

void cMyItemAccInventory::addSeparator(CCQ7ScrollLayer* list, const char* hidden) {
    // The line holds several captions, and the caller names the one to hide.
    CCQ7UILayerEx* line = list ? CCQ7UILayerEx::simpleUI(kFile, "Line") : nullptr;
    if (!line) return;
    Show(line, hidden, false);
    list->addItem(line);
    ListRow row;
    row.separator = true;
    m_rows.push_back(row);
    // Without a current row the next cell has to open a new one below the line.
    m_row = nullptr;
}

void cMyItemAccInventory::addOwnedCell(CCQ7ScrollLayer* list, cSkillItem* item, bool equipped, bool newRow) {
    CCQ7UILayerEx* cell = addCell(list, newRow);
    if (!cell) return;
    // addCell has returned a cell, so m_rows has at least one entry and the last one belongs to
    // this row.
    m_rows.back().ids.push_back(item->getOwnedSkillUID());
    Show(cell, "<scene>lock2", false);
    Show(cell, "<scene>select", false);
    Show(cell, "<text>equipped_txt", equipped);
    Show(cell, "<scene>equip", equipped);
    Show(cell, "<scene>new", item->getIsNew());
    gfx::Node* host = cell->getControl("<layer>acc01");
    cLuckyItemInfoScene* view = host ? cLuckyItemInfoScene::node() : nullptr;
    // The view is attached only if it could be filled. Without it the cell still shows its marks
    // and gauge, but the lookups by uid cannot find it.
    if (view && view->InitLuckyItemInfo(item, this, GFX_MENU_SELECTOR(cMyItemAccInventory::onOwnedViewPressed), -1,
                                        true)) {
        view->SetEnhanceMode(true, item->getEnchantCount(), nullptr, nullptr);
        view->UpdateSize(host->getContentSize(), false);
        view->setTag(kTagView);
        view->SetCollection();
        host->addChild(view, 0, kTagView);
    }
    UpdateMyItemAccGauge(cell, item->GetSkillItem());
}

void cMyItemAccInventory::UpdateMagicItemInventoryScrollList() {
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>list");
    cInventory* inventory = Inventory();
    if (!list || !inventory) return;
    // The balloon sits on the popup layer and does not move with the cells, so it is removed as
    // soon as scrolling starts.
    list->setScrollStartCallback([this] { scrollingStartFunc(); });
    std::vector<cSkillItem*> counted;
    // This list serves only for its size, which feeds the first separator, the sort button and the
    // collection count.
    inventory->GetHaveSkillItemList(&counted, GetMagicItemSortType(), false, false);
    const size_t owned = counted.size();
    // Every owned accessory with a skill row, in the sort type's order: equipped ones are listed whatever
    // their list flag.
    std::vector<cSkillItem*> items;
    for (const auto& entry : inventory->getSkillItemList()) items.push_back(entry.second);
    cInventory::SortSkillItem(&items, GetMagicItemSortType());

    // The row pointer and column must be reset together with the list, or the next cell could be
    // added to a row that was just removed.
    list->removeAllItems();
    m_rows.clear();
    m_row = nullptr;
    m_column = 0;
    std::set<int> listedSkills;

    bool first = true;
    // Equipped accessories come first. Their skill uids are remembered, so that the collection
    // part below does not show them again as unowned.
    for (cSkillItem* item : items) {
        if (!item->isEquipped()) continue;
        addOwnedCell(list, item, true, first);
        first = false;
        listedSkills.insert(item->getSkillUID());
    }
    // The line is left out if nothing is equipped or if no owned accessory remains beyond the
    // equipped skills. With 6 owned and 4 equipped skills, 6 > 4 adds it.
    if (!first && owned > listedSkills.size()) addSeparator(list, "<text>NOTFOUND");

    // Set again below by the first unequipped accessory listed. While it is false, the automatic
    // equip button only shows a notice.
    m_autoEquipAllowed = false;
    cSkillItem* tutorialFirst = nullptr;
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if (scripts && scripts->isTutorialRunning() && s_iFirstInsertInventorySkillUID > 0) {
        // The first unequipped and listed accessory with the wanted skill is taken out of the sort
        // order. It is placed ahead of the rest and skipped by pointer in the later loop, so it
        // appears once.
        for (cSkillItem* item : items)
            if (!item->isEquipped() && item->getSkillUID() == s_iFirstInsertInventorySkillUID &&
                Listed(item->getSkillUID())) {
                tutorialFirst = item;
                break;
            }
    }
    // The flag makes the first cell of a section open its own row; later cells fill that row up.
    first = true;
    auto addUnequipped = [&](cSkillItem* item) {
        addOwnedCell(list, item, false, first);
        first = false;
        listedSkills.insert(item->getSkillUID());
        m_autoEquipAllowed = true;
    };
    if (tutorialFirst) addUnequipped(tutorialFirst);
    for (cSkillItem* item : items)
        if (item != tutorialFirst && !item->isEquipped() && Listed(item->getSkillUID())) addUnequipped(item);
    addSeparator(list, "<text>MyItem");
    Show(this, "<btn>sort", owned > 0);

    // Unowned accessories of the collection: higher grade first, then the smaller collection order.
    struct NotFound {
        // Only what the order and the later lookup need is copied from the two tables.
        int skillUid;
        int grade;
        int order;
    };
    std::vector<NotFound> notFound;
    int listable = 0;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cSkillManager* skills = inventory->getSkillManager();
    if (tables && skills) {
        for (const auto& entry : tables->GetLuckyItemClientInfoMap()) {
            // The total counts each client row that may be displayed, owned or not. Having a skill
            // row is needed only for a cell, so it does not affect this number.
            if (entry.second.display >= 1) ++listable;
            const SKILL_UID_INFO* row = skills->GetSkillUIDInfo(entry.first);
            if (row) notFound.push_back({entry.first, row->itemGrade, entry.second.displayIndex});
        }
    }
    // Grade 5 with order 2 comes before grade 5 with order 9, and both before grade 3 with order
    // 1. Equal entries keep the order of the table.
    std::stable_sort(notFound.begin(), notFound.end(), [](const NotFound& a, const NotFound& b) {
        if (a.grade != b.grade) return a.grade > b.grade;
        return a.order < b.order;
    });
    first = true;
    for (const NotFound& entry : notFound) {
        // One owned copy is enough to keep a skill out of this part, however many copies there
        // are.
        if (listedSkills.count(entry.skillUid) || !Listed(entry.skillUid)) continue;
        CCQ7UILayerEx* cell = addCell(list, first);
        first = false;
        if (!cell) continue;
        // These ids are skill uids, while the rows above hold owned uids. An unowned accessory has
        // no owned uid.
        m_rows.back().ids.push_back(entry.skillUid);
        for (const char* track :
             {"<scene>lock2", "<scene>select", "<text>equipped_txt", "<scene>equip", "<scene>gauge_bg", "<scene>new"})
            Show(cell, track, false);
        gfx::Node* host = cell->getControl("<layer>acc01");
        cLuckyItemInfoScene* view = host ? cLuckyItemInfoScene::node() : nullptr;
        if (view && view->InitLuckyItemInfo(entry.skillUid, this,
                                            GFX_MENU_SELECTOR(cMyItemAccInventory::onCollectionViewPressed), -1,
                                            false)) {
            view->UpdateSize(host->getContentSize(), false);
            view->SetDimmed(true);
            host->addChild(view, 0, kTagView);
        }
    }
    std::string count = Text("mgi2206");
    // The owned number counts accessories and the maximum counts displayable client rows. With 12
    // owned and 40 rows, the placeholders become 12 and 40.
    STRINGUTIL::replace(count, "##ITEMOWNED##", static_cast<int>(owned));
    STRINGUTIL::replace(count, "##MAXITEMOWNED##", listable);
    accshared::SetText(this, "<text>num_collection", count);
    Show(this, "<btn>btn_auto", true);
}

void cMyItemAccInventory::SetNew() {
    cGlobal* global = Global();
    cInventory* inventory = Inventory();
    if (!global || !inventory) return;
    bool newCard = false;
    // The card mark is looked up only while an equipped card exists; otherwise it stays hidden.
    if (global->GetMyEquipCard()) {
        std::vector<cCardTarnelItem*> cards;
        inventory->GetCardItemList(&cards);
        for (const cCardTarnelItem* card : cards) newCard = newCard || card->getIsNew();
    }
    Show(this, "<_scene>new1", newCard);
    Show(this, "<_scene>new2", global->GetNewIconType(9).isNew);
    // The flag of type 0 is cleared before the bars are refreshed, so that the refresh already
    // runs on the cleared state.
    cUtil::SetNewIconByType(0, false);
    if (cGNBManager* bars = cGNBManager::getInstance()) bars->updateNew();
}

// --- gauges and lookups ---

void cMyItemAccInventory::UpdateMyItemAccGauge(CCQ7UILayerEx* card, OWNED_SKILL_INFO* record) {
    // Draws the stack gauge from the owned record and the cost row of the next level. Without a
    // skill row or the item tables, the gauge is left as it was.
    cGlobal* global = Global();
    const TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr;
    const SKILL_UID_INFO* row = record && global ? global->getSkillInfo(record->SkillUID) : nullptr;
    if (!card || !row || !items) return;
    _LEVELUP_COST_TABLE cost;
    std::memset(&cost, 0, sizeof(cost));
    // The cost is asked for one level above the current one: a record at level 3 reads the row for
    // level 4. The struct was zeroed, so a lookup that writes nothing gives a needed count of 0.
    items->Get_Level_cost_Table(row->nUpgradeTableIdx, record->enchantNum + 1, cost);
    accshared::DrawStackGauge(card, *record, cost.nupgradeCount, row->MaxEnchantNum, "Item_gauge1_s");
}

void cMyItemAccInventory::UpdateMagicItemInventoryGauge() {
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>list");
    cInventory* inventory = Inventory();
    if (!list || !inventory) return;
    // Only the gauges are redrawn and no cell is rebuilt, so the scroll position and an open
    // select popup are not disturbed. Separators and empty columns give no view and are skipped.
    for (int index = 0; index < list->getItemCount(); ++index) {
        gfx::Node* row = list->getItemByIndex(index);
        for (int column = 0; row && column < kColumns; ++column) {
            gfx::Node* cell = row->getChildByTag(kTagCell + column);
            cLuckyItemInfoScene* view = ViewOf(cell);
            cSkillItem* item = view ? inventory->GetSkillItem(view->getOwnedUid()) : nullptr;
            // Unowned cells have no positive owned uid and keep their hidden gauge.
            if (item && view->getOwnedUid() > 0)
                UpdateMyItemAccGauge(dynamic_cast<CCQ7UILayerEx*>(cell), item->GetSkillItem());
        }
    }
}

namespace {

template <class Match>
CCQ7UILayerEx* FindCell(CCQ7ScrollLayer* list, int* slot, Match match) {
    // Searches row by row from the top and stops at the first view that matches. The column is
    // written to slot only on a match, so a caller should give it a starting value; slot may be
    // null.
    if (!list) return nullptr;
    for (int index = 0; index < list->getItemCount(); ++index) {
        gfx::Node* row = list->getItemByIndex(index);
        for (int column = 0; row && column < cMyItemAccInventory::kColumns; ++column) {
            gfx::Node* cell = row->getChildByTag(cMyItemAccInventory::kTagCell + column);
            cLuckyItemInfoScene* view = ViewOf(cell);
            if (!view || !match(*view)) continue;
            if (slot) *slot = column;
            return dynamic_cast<CCQ7UILayerEx*>(cell);
        }
    }
    return nullptr;
}

}  // namespace

CCQ7UILayerEx* cMyItemAccInventory::GetQ7UILayerExToScrollLayer(long long ownedUid, int* slot) {
    // Finds the cell of one particular copy, which is what a press on an owned cell refers to.
    return FindCell(getControlAsCCQ7ScrollLayer("<scroll>list"), slot,
                    [ownedUid](const cLuckyItemInfoScene& view) { return view.getOwnedSkillUID() == ownedUid; });
}

CCQ7UILayerEx* cMyItemAccInventory::GetQ7UILayerExToScrollLayerBySkillUID(int skillUid, int* slot) {
    // Finds a cell by skill. If several copies of that skill are listed, the topmost one is
    // returned.
    const int64_t wanted = skillUid;
    return FindCell(getControlAsCCQ7ScrollLayer("<scroll>list"), slot,
                    [wanted](const cLuckyItemInfoScene& view) { return view.getSkillUID() == wanted; });
}

// --- overrides ---

bool cMyItemAccInventory::onTouchBegan(gfx::Touch* /*touch*/, gfx::Event* /*event*/) {
    // A touch beside the sort list closes it. Returning false leaves the touch unclaimed, so this
    // layer does not hold on to it.
    Show(this, "<scene>list_bg", false);
    return false;
}

void cMyItemAccInventory::onExit() {
    // The marks remain for the whole visit and are cleared on leaving, so an accessory loses its
    // mark without having to be pressed.
    ClearSkillItmeNewMark();
    cQ7UiLayer::onExit();
}

void cMyItemAccInventory::refresh(eVantorDataType kind, void* /*data*/) {
    if (static_cast<int>(kind) == 10) UpdateMagicItemInventoryGauge();
}

// --- commands ---

void cMyItemAccInventory::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Checked before the command is taken, so a press during closing has no effect at all.
    if (m_closing) return;
    const bool tab = name == "<btn>dice" || name == "<btn>token";
    if (!accshared::TakeCommand(name, tab ? 0 : 7)) return;
    if (name == "<btn>close") {
        Show(this, "<scene>list_bg", false);
        DotoCloseMyItemAccInventory();
    } else if (name == "<btn>sort") {
        gfx::Node* sortList = getControl("<scene>list_bg");
        if (sortList) {
            // The button works as a toggle. When it hides the list, captions and arrows are set
            // again from the current sort choice.
            sortList->setVisible(!sortList->isVisible());
            if (!sortList->isVisible()) SetMagicItemSortUI();
        }
    } else if (name == "<_btn>list01" || name == "<_btn>list02" || name == "<_btn>list03") {
        // The three entries stand for keys 1, 3 and 5. Pressing the entry already in use flips its
        // direction, so the list has to be rebuilt in either case.
        ChooseSortKey(name == "<_btn>list01" ? 1 : name == "<_btn>list02" ? 3 : 5);
        UpdateContent();
    } else if (name == "<btn>btn_plus") {
        Show(this, "<scene>list_bg", false);
    } else if (name == "<btn>btn_auto") {
        Show(this, "<scene>list_bg", false);
        // The question is asked only if the last rebuild listed an unequipped accessory. The
        // answer arrives in OnCommandAutoEquip.
        if (m_autoEquipAllowed) {
            cMessageBox::ShowMessageBox(1, "mg5487", "mg5486", this, &cMyItemAccInventory::OnCommandAutoEquip);
        } else {
            accshared::Notice("s6347");
        }
    } else if (name == "<btn>dice") {
        cCallTrace::record("cMyItemMain::ShowMyItemDiceInventory");
        cMyItemMain::later(&cMyItemMain::ShowMyItemDiceInventory);
    } else if (name == "<btn>token") {
        cCallTrace::record("cMyItemMain::ShowCharacterInventory");
        cMyItemMain::later(&cMyItemMain::ShowCharacterInventory);
    }
}

void cMyItemAccInventory::onOwnedViewPressed(gfx::Ref* sender) {
    // The long press flag has to be read from the button here, since the handler behind it sees
    // the sender only as a plain node.
    const Press press = PressOf(sender);
    OnCommandScrollListMagicItem(dynamic_cast<gfx::Node*>(sender), "<btn>slot", press.longPress);
}

void cMyItemAccInventory::onCollectionViewPressed(gfx::Ref* sender) {
    const Press press = PressOf(sender);
    OnCommandCollection(dynamic_cast<gfx::Node*>(sender), "<btn>slot", press.longPress);
}

void cMyItemAccInventory::OnCommandScrollListMagicItem(gfx::Node* sender, const char* command, bool longPress) {
    // Handles a press on an owned cell, where the uid is an owned uid. Collection cells go to
    // OnCommandCollection, because theirs is a skill uid and the two must not be mixed.
    const std::string name = command ? command : "";
    if (m_closing || !accshared::TakeCommand(name, 7)) return;
    Show(this, "<scene>list_bg", false);
    const int64_t uid = PressOf(sender).uid;
    if (name == "<btn>slot") {
        cInventory* inventory = Inventory();
        if (longPress) {
            cSkillItem* item = inventory ? inventory->GetSkillItem(uid) : nullptr;
            int column = 0;
            // The accessory can have gone since the list was built. In that case no balloon opens,
            // but the select popup is closed all the same.
            CCQ7UILayerEx* cell = item ? GetQ7UILayerExToScrollLayer(uid, &column) : nullptr;
            if (cell)
                DotoShowSkillIconBalloon(item->getSkillUID(), cell, getControlAsCCQ7ScrollLayer("<scroll>list"),
                                         column);
            closeSelectPopup();
        } else {
            PopSelectUI(uid);
        }
    } else if (name == "<btn>bg") {
        cGlobal* global = Global();
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        if (!global || !scenes) return;
        global->AddPrevScene();
        global->setGotoState(0);
        scenes->ChangeScene(SCENE_GACHA, false);
    }
}

void cMyItemAccInventory::OnCommandCollection(gfx::Node* sender, const char* command, bool longPress) {
    const std::string name = command ? command : "";
    if (m_closing || !accshared::TakeCommand(name, 7)) return;
    Show(this, "<scene>list_bg", false);
    if (name != "<btn>slot") return;
    // The select popup belongs to an owned accessory, so it goes before anything is shown for an
    // unowned one.
    closeSelectPopup();
    const int skillUid = static_cast<int>(PressOf(sender).uid);
    if (longPress) {
        int column = 0;
        if (CCQ7UILayerEx* cell = GetQ7UILayerExToScrollLayerBySkillUID(skillUid, &column))
            DotoShowSkillIconBalloon(skillUid, cell, getControlAsCCQ7ScrollLayer("<scroll>list"), column);
        return;
    }
    cUiPopupLayer* layer = PopupLayer();
    if (!layer) return;
    // Owned uid 0 together with a skill uid asks for the details of an accessory the player does
    // not have. Owned ones are opened the other way round, with their uid and skill uid 0.
    if (auto* detail = create_func<cMyItemAccDetailPopup>::create(0LL, skillUid, false, false)) layer->addChild(detail);
}

void cMyItemAccInventory::OnCommandAutoEquip(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    const bool yes = name == "<btn>yesBtn";
    // Unknown commands leave before the delay check, so they cannot use up the delay and swallow a
    // real answer.
    if (!yes && name != "<btn>noBtn" && name != "<btn>closeBtn") return;
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, accshared::kCommandDelayTag)) return;
    accshared::PassCommand(name, yes ? 52 : 7);
    // The box is found by its tag, and the cast makes sure that only a popup is closed. It is
    // closed for each of the three answers, while only yes goes on to equip.
    if (cUiPopupLayer* layer = PopupLayer())
        if (auto* box = dynamic_cast<CCQ7Popup*>(layer->getChildByTag(kTagMessageBox))) box->closePopup();
    if (yes) DotoAutoEquipMagicItem();
}

// --- select popup ---

void cMyItemAccInventory::closeSelectPopup() {
    // Does nothing if no popup is open, so callers need not check first.
    if (m_mainUI) m_mainUI->removeChildByTag(kTagSelectPopup, true);
}

void cMyItemAccInventory::PopSelectUI(int64_t ownedUid) {
    // While an action with this tag runs on the panel, the press is ignored.
    if (getActionByTag(kTagListBusy)) return;
    CCQ7UILayerEx* cell = GetQ7UILayerExToScrollLayer(ownedUid, nullptr);
    cInventory* inventory = Inventory();
    cSkillItem* item = inventory ? inventory->GetSkillItem(ownedUid) : nullptr;
    const SKILL_UID_INFO* row = item ? item->getSkillInfo() : nullptr;
    if (!cell || !row) return;
    // The select popup's commands and the equip step read this field, so it is set only after
    // cell, item and row are known to exist.
    m_selectedUid = ownedUid;
    // Cleared before the popup's own copy of the cell is built, so that copy shows no new mark
    // either.
    item->setIsNew(false);
    Show(cell, "<scene>new", false);
    closeSelectPopup();
    CCQ7UILayerEx* popup = CCQ7UILayerEx::simpleUI(kFile, "new_popup_a02");
    if (!popup) return;
    const bool equipped = item->isEquipped();
    const bool atMax = item->isMaxEnchant();
    // Decides between the two buttons. With 3 copies held and 5 needed, the info button shows;
    // with 5 held, the level-up button takes its place. At the highest level it is always info.
    const bool info = atMax || item->getHaveCount() < item->getNextLevelCount();
    accshared::SetText(popup, "<_text>Equip", Text(equipped ? "mg4664" : "mgi2006"));
    Show(popup, "<btn>Info", info);
    Show(popup, "<btn>levelup", !info);
    accshared::Loop(popup, "<scene>bg");
    accshared::SetText(popup, "<_text>Do", Text(atMax ? "mgi2007" : "mg4668"));
    if (gfx::Node* host = popup->getControl("<layer>accesary")) {
        CCQ7UILayerEx* shown = CCQ7UILayerEx::simpleUI(kFile, "item");
        if (shown) {
            for (const char* track : {"<scene>acc_bg", "<scene>lock2", "<scene>select", "<scene>blank"})
                Show(shown, track, false);
            Show(shown, "<scene>upgrade", atMax);
            Show(shown, "<scene>new", item->getIsNew());
            Show(shown, "<text>equipped_txt", equipped);
            Show(shown, "<scene>equip", equipped);
            gfx::Node* viewHost = shown->getControl("<layer>acc01");
            cLuckyItemInfoScene* view = viewHost ? cLuckyItemInfoScene::node() : nullptr;
            if (view && view->InitLuckyItemInfo(item, this, GFX_MENU_SELECTOR(cMyItemAccInventory::onSelectViewPressed),
                                                -1, false)) {
                view->SetEnhanceMode(true, item->getEnchantCount(), nullptr, nullptr);
                view->UpdateSize(viewHost->getContentSize(), false);
                view->SetCollection();
                viewHost->addChild(view, 0, kTagView);
            }
            UpdateMyItemAccGauge(shown, item->GetSkillItem());
            host->addChild(shown);
        }
    }
    popup->setCommandTarget(this, &cMyItemAccInventory::OnCommandSelectPop);
    // Placed while still unattached, with coordinates converted for the same parent that receives
    // it just below. Both places must keep choosing the same parent.
    placeSelectPopup(popup, cell);
    if (m_mainUI) {
        m_mainUI->addChild(popup, 0, kTagSelectPopup);
    } else {
        addChild(popup, 0, kTagSelectPopup);
    }
}

void cMyItemAccInventory::placeSelectPopup(CCQ7UILayerEx* popup, CCQ7UILayerEx* cell) {
    // Puts the popup over its cell, keeps it inside the list's height and then scrolls the list by
    // the same shift, so that cell and popup stay together.
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>list");
    if (!list || !cell) return;
    const gfx::Vec2 cellWorld = cell->convertToWorldSpace(gfx::Vec2(0.0f, 0.0f));
    const gfx::Vec2 listBottom = list->convertToWorldSpace(gfx::Vec2(0.0f, 0.0f));
    const float listTop = listBottom.y + list->getContentSize().height;
    const float half = popup->getUIRect().size.height * 0.5f;
    float y = cellWorld.y + 1.0f;
    const float start = y;
    // With the list from 100 to 700 and a popup 200 high, a cell at 650 starts at y = 651. As 651
    // + 100 exceeds 700, y becomes 600. A cell at 120 starts at 121 and is raised to 200.
    if (y - half < listBottom.y) {
        y = listBottom.y + half;
    } else if (y + half > listTop) {
        y = listTop - half;
    }
    gfx::Node* size = popup->getControl("<layer>popupsize");
    // The lower edge of the area given by "<layer>popupsize" must stay at 50 or above. With y =
    // 120, half = 100 and an area 300 high, the edge is at -80, so y rises by 130 to 250.
    const float reach = y + half - (size ? size->getContentSize().height : 0.0f);
    if (reach < 50.0f) y += 50.0f - reach;
    gfx::Node* parent = m_mainUI ? static_cast<gfx::Node*>(m_mainUI) : this;
    popup->setPosition(parent->convertToNodeSpace(gfx::Vec2(cellWorld.x, y)));
    // For the cell at 650 above, y - start is 600 - 651, so the scroll position changes by -51.
    // Without this step the popup would stand beside its cell.
    list->setScrollPos(list->getScrollPos() + (y - start));
}

void cMyItemAccInventory::onSelectViewPressed(gfx::Ref* sender) {
    OnCommandSelectPop(dynamic_cast<gfx::Node*>(sender), const_cast<char*>("<btn>slot"));
}

void cMyItemAccInventory::OnCommandSelectPop(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // The delay tag is shared with the other accessory commands here, so a fast second press is
    // dropped even if it hits another button.
    if (m_closing || cUtil::CheckAndSetCommandDelay(0.3f, nullptr, accshared::kCommandDelayTag)) return;
    const bool equip = name == "<btn>Equip";
    accshared::PassCommand(name, equip ? 52 : 7);
    Show(this, "<scene>list_bg", false);
    cInventory* inventory = Inventory();
    // Looked up again by uid, since the accessory may have left the inventory while the popup was
    // open. The branches that need it check for null.
    cSkillItem* item = inventory ? inventory->GetSkillItem(m_selectedUid) : nullptr;
    if (equip) {
        closeSelectPopup();
        DotoEquipMagicItem();
    } else if (name == "<btn>slot") {
        closeSelectPopup();
    } else if (name == "<btn>Do") {
        if (!item) return;
        // Below the highest level this button opens the level-up popup. The select popup closes
        // even if that one could not be made.
        if (!item->isMaxEnchant()) {
            cUiPopupLayer* layer = PopupLayer();
            int64_t uid = m_selectedUid;
            if (auto* popup = layer ? create_func<cMyItemAccEnchantExePopup>::create(uid) : nullptr)
                layer->addChild(popup);
            closeSelectPopup();
            return;
        }
        const SKILL_UID_INFO* row = item->getSkillInfo();
        if (!row || row->itemGrade >= s_iCheckLimitGrade) return;
        if (item->isEquipped()) {
            accshared::Notice("mg4350");
        } else if (item->isLock()) {
            accshared::Notice("mg4135");
        } else {
            closeSelectPopup();
        }
    } else if (name == "<btn>Info" || name == "<btn>levelup") {
        cUiPopupLayer* layer = PopupLayer();
        if (!item || !layer) return;
        if (auto* detail = create_func<cMyItemAccDetailPopup>::create(m_selectedUid, 0, false, true))
            layer->addChild(detail);
        closeSelectPopup();
    }
}

void cMyItemAccInventory::DotoShowSkillIconBalloon(int skillUid, CCQ7UILayerEx* cell, CCQ7ScrollLayer* list,
                                                    int column) {
    stLUCKY_ITEM_CLIENT_INFO client{};
    cInventory* inventory = Inventory();
    cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    const SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(skillUid) : nullptr;
    cUiPopupLayer* layer = PopupLayer();
    if (!cell || !row || !layer || !accshared::ClientInfo(skillUid, client)) return;
    // Any owned copy of the skill supplies the level for the text. Without one, level 0 is used
    // and the text is marked as not owned.
    cSkillItem* owned = inventory->GetSkillItemForSkillUID(skillUid);
    const std::string text = accshared::ValueText(accshared::Field(client.cKeyBenefit), skillUid,
                                                  owned ? owned->getEnchantCount() : 0, owned != nullptr, *row);
    const std::string title = Text(accshared::Field(client.name));
    // There is one balloon at a time, and a new one replaces it at once.
    layer->removeChildByTag(kTagBalloon, true);
    cSimpleBalloon* balloon = create_func<cSimpleBalloon>::create(kFile, "tooltip2", text.c_str(), title.c_str(), 6, 3);
    if (!balloon) return;
    // The layout has four tails, one per column, and only the one that points at the pressed cell
    // is shown. Column 2 shows "<scene>03".
    for (int n = 1; n <= 4; ++n) {
        const std::string track = "<scene>0" + std::to_string(n);
        if (gfx::Node* tail = balloon->getControl(track.c_str())) tail->setVisible(column == n - 1);
    }
    accshared::PutIcon(balloon->getControl("<_layer>skill_icon"), client);
    balloon->setTag(kTagBalloon);
    layer->addChild(balloon, 0, kTagBalloon);
    if (list) {
        const float cellTop = cell->convertToWorldSpace(gfx::Vec2(0.0f, cell->getUIRect().size.height)).y;
        const float listTop = list->convertToWorldSpace(gfx::Vec2(0.0f, list->getContentSize().height)).y;
        // A cell that sticks out above the list is scrolled into view first. With its top at 720
        // and the list's top at 700, the scroll position drops by 20.
        if (cellTop > listTop) list->setScrollPos(list->getScrollPos() - (cellTop - listTop));
    }
    // Measured after the scroll step, because that moves the cell. A position taken earlier would
    // place the balloon too high.
    const gfx::Vec2 top = cell->convertToWorldSpace(gfx::Vec2(0.0f, cell->getUIRect().size.height));
    balloon->setPosition(layer->convertToNodeSpace(gfx::Vec2(top.x, top.y - 40.0f)));
    balloon->SetAutoCloseTime(kBalloonSeconds);
}

void cMyItemAccInventory::scrollingStartFunc() {
    if (cUiPopupLayer* layer = PopupLayer()) layer->removeChildByTag(kTagBalloon, true);
}

// --- equipping ---

void cMyItemAccInventory::DotoEquipMagicItem() {
    // Decides from the current slots whether the selected accessory is taken off, placed or needs
    // a choice by the player. Only requests are sent; the slot records are not changed here.
    cInventory* inventory = Inventory();
    cNet* net = cSingleton<cNet>::getInstance();
    const OWNED_SKILL_INFO* slots = Slots();
    if (!inventory || !net || !slots) return;
    const int level = PlayerLevel();
    // If the first slot is still locked for this level, equipping ends here with a notice.
    if (!inventory->CheckSkillSlotEnableLevel(0, level)) {
        accshared::Notice("s6354");
        return;
    }
    const int64_t selected = m_selectedUid;
    cSkillItem* item = inventory->GetSkillItem(selected);
    const SKILL_UID_INFO* row = item ? item->getSkillInfo() : nullptr;
    if (selected <= 0 || !item) return;
    // An equipped accessory is unequipped from its slot, and nothing else changes.
    for (int slot = 0; slot < 4; ++slot)
        if (slots[slot].ownedSkillUID == selected) {
            net->SendCS_EQUIP_SKILL_SLOT(slot, -1);
            return;
        }
    bool placeable = false;
    // 5 lies above the last slot index 3, so the first empty slot wins the minimum below. It is
    // never sent, because placeable becomes true only in branches that have also set a real slot.
    int target = 5;
    for (int slot = 0; slot < 4; ++slot) {
        const int64_t held = slots[slot].ownedSkillUID;
        if (held > 0) {
            cSkillItem* other = inventory->GetSkillItem(held);
            const SKILL_UID_INFO* otherRow = other ? other->getSkillInfo() : nullptr;
            // Accessories of one group are not worn together. The one already worn is taken off
            // first, and the new one goes into its slot.
            if (row && otherRow && otherRow->itemGroup == row->itemGroup) {
                net->SendCS_EQUIP_SKILL_SLOT(slot, -1);
                placeable = true;
                target = slot;
            }
        } else {
            // The lowest empty slot is kept, but a slot freed by the same group overrides an
            // earlier empty one. With slots A, empty, B, empty and B of the same group, target
            // goes 5, 1, 2 and stays 2, as min(2, 3) is 2.
            target = std::min(target, slot);
            if (level >= inventory->GetSkillSlotLevel(slot)) placeable = true;
        }
    }
    if (placeable) {
        net->SendCS_EQUIP_SKILL_SLOT(target, selected);
    } else {
        // No slot could be used, so the player picks the accessory to give up.
        DotoShowChangeEquipPopup(selected);
    }
}

void cMyItemAccInventory::DotoShowChangeEquipPopup(int64_t ownedUid) {
    cUiPopupLayer* layer = PopupLayer();
    if (auto* popup = layer ? create_func<cMyItemAccEquipSelectPopup>::create(ownedUid) : nullptr)
        layer->addChild(popup);
}

std::vector<long long> cMyItemAccInventory::AutoEquipChoice() {
    // Picks the best accessories for the open slots and returns their owned uids, best first. It
    // only reads, so the result may be empty and sending is left to the caller.
    std::vector<long long> chosen;
    cInventory* inventory = Inventory();
    cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    if (!skills) return chosen;
    const int level = PlayerLevel();
    if (!inventory->CheckSkillSlotEnableLevel(0, level)) return chosen;
    struct Candidate {
        int64_t rating;
        cSkillItem* item;
        const SKILL_UID_INFO* row;
    };
    std::vector<Candidate> candidates;
    for (const auto& entry : inventory->getSkillItemList()) {
        cSkillItem* item = entry.second;
        const SKILL_UID_INFO* row = item ? skills->GetSkillUIDInfo(item->getSkillUID()) : nullptr;
        // Accessories without a skill row or not meant for equipping never become candidates.
        if (!row || row->possibleEquip <= 0) continue;
        const int second = row->skillDetail[1].skillType;
        // Grade outweighs the skill ratings as long as those stay below a million. Grade 4 with
        // ratings 300 and 200 gives 4000500 and beats grade 3 with 900 at 3000900.
        int64_t rating = static_cast<int64_t>(row->itemGrade) * 1000000;
        rating += RatingOf(*skills, row->skillDetail[0].skillType);
        if (accshared::ValidType(second)) rating += RatingOf(*skills, second);
        candidates.push_back({rating, item, row});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.rating != b.rating) return a.rating > b.rating;
        // Equal ratings are settled by the higher owned uid. As owned uids differ, the choice is
        // the same each time.
        return a.item->getOwnedSkillUID() > b.item->getOwnedSkillUID();
    });
    std::set<int> groups;
    int slot = 0;
    for (const Candidate& candidate : candidates) {
        if (slot >= 4) break;
        // Candidates come best first, so the first of a group is its strongest and later ones are
        // passed over without using up a slot.
        if (groups.count(candidate.row->itemGroup)) continue;
        if (inventory->CheckSkillSlotEnableLevel(slot, level)) {
            chosen.push_back(candidate.item->getOwnedSkillUID());
            groups.insert(candidate.row->itemGroup);
        }
        ++slot;
    }
    return chosen;
}

void cMyItemAccInventory::DotoAutoEquipMagicItem() {
    cInventory* inventory = Inventory();
    if (!inventory || !inventory->getSkillManager()) return;
    // AutoEquipChoice makes the same check but returns an empty list without a word. It is
    // repeated here so that the player gets the notice.
    if (!inventory->CheckSkillSlotEnableLevel(0, PlayerLevel())) {
        accshared::Notice("s6354");
        return;
    }
    std::vector<long long> chosen = AutoEquipChoice();
    cNet* net = cSingleton<cNet>::getInstance();
    // All slots go out in one request, unlike manual equipping with its request per slot. An empty
    // choice sends nothing, so the equipped accessories stay as they are.
    if (net && !chosen.empty()) net->SendCS_EQUIP_SKILL_ALL_SLOT(&chosen);
}

void cMyItemAccInventory::DotoCloseMyItemAccInventory() {
    // Set before the removal is arranged, so that presses arriving until the panel is gone are
    // ignored by the command handlers.
    m_closing = true;
    cCallTrace::record("cMyItemMain::CloseAllInventoryPopup");
    if (cMyItemMain::shown()) {
        cMyItemMain::later(&cMyItemMain::CloseAllInventoryPopup);
    } else {
        runAction(gfx::RemoveSelf::create());  // outside the scene nobody else removes it
    }
}
