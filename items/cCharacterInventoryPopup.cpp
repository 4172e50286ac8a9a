// @file The card tab of the my-items scene.
#include "items/cCharacterInventoryPopup.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientItemRecords.h"
#include "data/GlobalClientRecords.h"
#include "data/RowFields.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "items/CardPopupHelpers.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterComparePopup.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cCharacterTransferPopup.h"
#include "items/cMileageShopPopup.h"
#include "items/cMyItemMain.h"
#include "lobby/cGNBManager.h"
#include "net/GlobalWireRecords.h"
#include "rules/TarnelItemRecords.h"
#include "text/CLocalizeManager.h"
#include "text/LocalizeUtils.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"

using namespace cardpopup;

namespace {

// The three kFunc ids go to LocalizeUtils::IsEnableFuncID. This one is also looked up by
// FuncLimitLevel, and both answers together decide whether the accessory tab is locked.
constexpr int kFuncLuckyItem = 25;
constexpr int kFuncMileageShop = 54;
constexpr int kFuncCardLevelReset = 55;
constexpr int kTransferNoticeKind = 11;
// The number of a client option, not a level. isTransferWindowOpen reads the minimum player level
// from that option.
constexpr int kTransferOptionLevel = 50;
// Tag of the child of the current scene that carries the action menu and the status popup; see
// getMenuLayer for the fallback.
constexpr int kMyItemsUiLayerTag = 582;
// Used by placeMenu: the menu is raised until its top, less the background height, is at least
// this far above world y 0.
constexpr float kMenuMargin = 70.0f;

/// Command values of the action menu's buttons.
enum MenuCommand { kMenuInfo = 0, kMenuEquip = 1, kMenuUpgrade = 2, kMenuTransfer = 3 };

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// Null while the table manager does not exist, so callers test the result before reading a row.
cTarnelItemManager* Items() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getTarnelItem() : nullptr;
}

/// The character row of a type is marked to be shown in the lists.
bool IsShownCharacter(int characterType) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!tables) return false;
    // Scans the rows and compares the characterType field, because the match is on the row's
    // content and not on the map's key.
    for (const auto& entry : tables->GetCharacterDataMap())
        if (entry.second.characterType == characterType && entry.second.isShowList == 1) return true;
    return false;
}

/// The character has an episode quest that can be played now.
bool HasPlayableQuest(cCardTarnelItem* card) {
    // State 2 is the one treated as playable. A null card gives false, so callers may pass the
    // result of a failed lookup.
    return card && cUtil::getEpisodeAllQuestState(card->getCardCharacterType(), card->getCardLevel()) == 2;
}

int FuncLimitLevel(int id) {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    // Without a localize manager the limit is 0, which any non-negative player level satisfies.
    return localize ? localize->getFuncData(id).limitLevel : 0;
}

/// The reset level of a card type's ability row (byte 24); -1 without a row.
int ResetLevel(int characterType) {
    cTarnelItemManager* items = Items();
    const _CARD_ABILITY_TABLE_INFO* row = items ? items->Get_card_Ability_info(characterType) : nullptr;
    // -1 keeps "no row" apart from a stored level of 0. menuButtons tests for it before comparing
    // levels.
    if (!row) return -1;
    return rowfields::Value<24, int32_t>(*row);
}

/// The card widget of a cell (tag 597 in "<_layer>card").
cCardInfoScene* CellWidget(CCQ7UILayerEx* cell) {
    gfx::Node* host = cell ? cell->getControl("<_layer>card") : nullptr;
    // The lookup goes by tag, so it finds a widget only after UpdateCardFrame has tagged it. A
    // null cell, a missing host or a child of another type gives null.
    return host ? dynamic_cast<cCardInfoScene*>(host->getChildByTag(cCharacterInventoryPopup::kTagCardWidget)) : nullptr;
}

/// The cell (a UI layer carrying an item id) that holds a control.
CCQ7UILayerEx* CellOf(gfx::Node* node) {
    // Climbs from the pressed control to the nearest layer that has a "<btn>card" and a positive
    // user value. The card widget inside a cell is passed over explicitly. Since the user value is
    // part of the test, a cell is not found until fillRowSlot or PopSelectUI has given it its item
    // id.
    for (gfx::Node* n = node; n; n = n->getParent())
        if (auto* cell = dynamic_cast<CCQ7UILayerEx*>(n))
            if (cell->getControl("<btn>card") && cell->getUserValue() > 0 && !dynamic_cast<cCardInfoScene*>(n))
                return cell;
    return nullptr;
}

}  // namespace

cCharacterInventoryPopup* cCharacterInventoryPopup::node() {
    // Runs plain init, so the result has no layout, no card list and no command target. Use create
    // for a working tab.
    return gfx::init_autorelease(new (std::nothrow) cCharacterInventoryPopup(),
                                 [](cCharacterInventoryPopup* popup) { return popup->init(); });
}

cCharacterInventoryPopup* cCharacterInventoryPopup::create() {
    cCharacterInventoryPopup* popup = gfx::init_autorelease(
        new (std::nothrow) cCharacterInventoryPopup(),
        [](cCharacterInventoryPopup* made) { return made->InitCharacterInventory(); });
    // The tag is set only after a successful build, so a popup found under kTag has gone through
    // InitCharacterInventory.
    if (popup) popup->setTag(kTag);
    return popup;
}

bool cCharacterInventoryPopup::InitCharacterInventory() {
    // Fails before any list state is touched when the layout cannot be loaded.
    if (!initWithMultiSceneOfFile(kFile, "popup_bg")) return false;
    setIsTouchEnabled(true);
    m_sortType = 0;
    // Order 1 is the starting direction. SetSortType toggles between 1 and 0, and the arrows are
    // chosen by comparing with 1.
    m_sortOrder = 1;
    m_ownedRows.clear();
    m_unownedRows.clear();
    m_ownedCursor = m_unownedCursor = 0;
    m_selected = 0;
    setCommandTarget(this, &cCharacterInventoryPopup::OnCommand);
    // Item id 0 asks for a full rebuild, while a positive id would refresh a single cell.
    SetCardList(0);
    SetVisibleSortList(false);
    // Comes after the list is built, because SetNew clears a card's new flag and cells filled
    // during the build should still read it as set.
    SetNew();
    // Written again so that their font properties apply.
    for (const char* track : {"<_text>token", "<_text>dice", "<_text>item"})
        if (CCQ7Font* font = getControlAsCCQ7Font(track)) font->setText(std::string(font->getText().c_str()).c_str());
    return true;
}

// --- the list ---

void cCharacterInventoryPopup::SetCardList(int itemId) {
    // Refreshes one card in place without sorting or regrouping. If its cell has not been built
    // yet nothing happens here, and the cell reads the current data when its row is filled.
    if (itemId > 0) {
        if (CCQ7UILayerEx* cell = GetCardFrameToScrollLayer(itemId)) UpdateCardFrame(cell, itemId);
        return;
    }
    // The cursors restart together with the rows, since scrollOnChangeVisible uses them to pick
    // the next row for a new slot. Old cursor values would skip rows after a rebuild.
    m_ownedCursor = m_unownedCursor = 0;
    SetSortText();
    SetCardVector();
    // The cell size is measured from a temporary cell before the slots are made, because the slots
    // and the column positions depend on it. If the layout fails to load, the previous size stays.
    if (CCQ7UILayerEx* probe = CCQ7UILayerEx::simpleUI(kFile, "Cardlist_back")) m_cellSize = cUtil::itemContentSize(probe);
    if (CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>list")) {
        scroll->removeAllItems();
        // Makes this popup receive scrollOnChangeVisible, which is where the empty slots get their
        // cells.
        scroll->setDelegate(this);
        // Item updates stay locked while the slots are added; the list is unlocked and its
        // visibility worked out once at the end.
        scroll->lockUpdateItem();
        scroll->setScrollStartCallback([this] { scrollingStartFunc(); });
        // Adds one empty, hidden slot per row, so the list has its full height without building
        // all the cells. Being hidden and childless marks a slot as not yet filled.
        auto addSlots = [&](size_t count) {
            for (size_t i = 0; i < count; ++i) {
                gfx::Node* slot = gfx::Node::create();
                if (!slot) continue;
                slot->setContentSize(gfx::Size(m_cellSize.width * kPerRow, m_cellSize.height));
                slot->setVisible(false);
                scroll->addItemWithTag(slot, kTagRowSlot);
            }
        };
        addSlots(m_ownedRows.size());
        // The dividing line appears only when there are cards the player lacks. It is added
        // without kTagRowSlot, so the filling code passes it over and it uses up no row.
        if (!m_unownedRows.empty())
            if (CCQ7UILayerEx* line = CCQ7UILayerEx::simpleUI(kFile, "line")) scroll->addItem(line);
        addSlots(m_unownedRows.size());
        scroll->unlockUpdateItem();
        scroll->updateItemVisible();
    }
    // The accessory tab needs its function and level.
    cGlobal* global = Global();
    // Both the function switch and the player's level must allow the tab. Without the global
    // object it counts as locked.
    const bool accessories = LocalizeUtils::IsEnableFuncID(kFuncLuckyItem) && global &&
                             global->GetMyLevel() >= FuncLimitLevel(kFuncLuckyItem);
    if (!accessories && getControl("<btn>item")) SetVisible(this, "<_text>item", false);
    SetVisible(this, "<btn>lockBg", !accessories);
}

// Builds two groups of rows: owned cards in the chosen sort order, then the shown characters whose
// card the player lacks, in the order of the character table.
void cCharacterInventoryPopup::SetCardVector() {
    m_ownedRows.clear();
    m_unownedRows.clear();
    std::vector<cCardTarnelItem*> sorted;
    cUtil::sortCharacter(sorted, m_sortType, m_sortOrder);
    std::vector<int> owned;
    for (cCardTarnelItem* card : sorted)
        if (card && card->getItemInfo() && IsShownCharacter(card->getCardCharacterType()))
            owned.push_back(card->getItemId());
    std::vector<int> unowned;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cInventory* inventory = Inventory();
    if (tables && inventory)
        for (const auto& entry : tables->GetCharacterDataMap()) {
            if (entry.second.isShowList != 1) continue;
            const _ITEM_INFO* row = inventory->getItemInfoByCharacterType(entry.second.characterType);
            // A character without an item row has nothing to show, and one whose card is owned is
            // already in the first group.
            if (!row || inventory->GetCardItemForItemUID(row->itemInfoUID)) continue;
            // Several character rows can lead to the same item, so an id is added once. This also
            // keeps the collection total from counting it twice.
            if (std::find(unowned.begin(), unowned.end(), row->itemInfoUID) == unowned.end())
                unowned.push_back(row->itemInfoUID);
        }
    // Cuts a flat list into rows of kPerRow, each mapping column to item id. With three per row,
    // five ids would give columns 0 to 2 in the first row and 0 to 1 in the second, as index 3
    // opens a new row. An empty list gives no rows.
    auto cut = [](const std::vector<int>& ids, std::vector<Row>& rows) {
        for (size_t i = 0; i < ids.size(); ++i) {
            if (i % kPerRow == 0) rows.emplace_back();
            rows.back()[static_cast<int>(i % kPerRow)] = ids[i];
        }
    };
    cut(owned, m_ownedRows);
    cut(unowned, m_unownedRows);
    SetCollectionCount(static_cast<int>(owned.size()), static_cast<int>(owned.size() + unowned.size()));
}

void cCharacterInventoryPopup::SetSortType(int type) {
    // Choosing the current sort type again reverses the direction. Choosing another type keeps the
    // direction in use.
    if (type == m_sortType) m_sortOrder = m_sortOrder == 0 ? 1 : 0;
    m_sortType = type;
    SetCardList(0);
}

void cCharacterInventoryPopup::SetSortText() {
    SetText(this, "<_text>list4", Text(SortTypeName(0)));
    SetText(this, "<_text>list3", Text(SortTypeName(1)));
    std::string current;
    // Types 0 and 1 have a label in every layout used here, while 2 and 3 count only if the layout
    // has their control. Otherwise the caption is set to an empty text.
    if (m_sortType <= 1) current = Text(SortTypeName(m_sortType));
    if (m_sortType == 2 && getControl("<_text>list02")) current = Text(SortTypeName(2));
    if (m_sortType == 3 && getControl("<_text>list01")) current = Text(SortTypeName(3));
    SetText(this, "<_text>sort", current);
    const char* arrow = SortArrow(m_sortOrder == 1);
    if (CCQ7Sprite* sort = getControlAsCCQ7Sprite("<_scene>SortList")) sort->setMultiSceneWithName(arrow);
    // Control numbers run opposite to sort types: 4 stands for type 0 and 1 for type 3. OnCommand
    // uses the same mapping for the list buttons.
    for (int n = 4; n >= 1; --n) {
        const bool current_row = m_sortType == 4 - n;  // the sort type is a script's number too: no sum with it
        SetVisible(this, Numbered("<_scene>select%02d", n).c_str(), current_row);
        if (CCQ7Sprite* list = getControlAsCCQ7Sprite(Numbered("<_scene>list%02d", n).c_str())) {
            list->setVisible(current_row);
            list->setMultiSceneWithName(arrow);
        }
    }
}

void cCharacterInventoryPopup::SetVisibleSortList(bool visible) { SetVisible(this, "<scene>list_bg", visible); }

bool cCharacterInventoryPopup::GetVisibleSortList() const { return IsVisible(this, "<scene>list_bg"); }

bool cCharacterInventoryPopup::onTouchBegan(gfx::Touch* /*touch*/, gfx::Event* /*event*/) {
    // A touch that reaches the popup itself folds the sort list. Returning false leaves the touch
    // unclaimed, so it can still go on to others.
    SetVisibleSortList(false);
    return false;
}

void cCharacterInventoryPopup::SetCollectionCount(int collected, int total) {
    std::string text = Text("mgi2163");
    STRINGUTIL::replace(text, "##COLLECTEDNUM##", collected);
    STRINGUTIL::replace(text, "##MAXCOLLECTIONNUM##", total);
    SetText(this, "<text>num_collection", text);
    // Hides the button once the collection is complete, for example at 40 of 40, and also at 0 of
    // 0. Nothing here shows it again.
    if (collected >= total) SetVisible(this, "<btn>btn_c", false);
}

CCQ7UILayerEx* cCharacterInventoryPopup::GetCardFrameToScrollLayer(int itemId) const {
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>list");
    // Searches the cells that have been built, by the item id in their user value. A card whose
    // row has not been scrolled into view yet therefore gives null, and callers must allow for
    // that.
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i)
        for (gfx::Node* child : scroll->getItemByIndex(i)->getChildren())
            if (auto* cell = dynamic_cast<CCQ7UILayerEx*>(child))
                if (cell->getUserValue() == itemId) return cell;
    return nullptr;
}

void cCharacterInventoryPopup::scrollOnChangeVisible(gfx::Node* item, bool visible) {
    // Lets through only a row slot that is becoming visible for the first time. A slot that is
    // already shown or has children was filled earlier, and filling it again would use up a
    // further row.
    if (!visible || !item || item->getTag() != kTagRowSlot || item->isVisible() || !item->getChildren().empty()) return;
    // Rows are handed out by cursor in the order the slots appear, not by slot index. With two
    // owned rows and one unowned row, the first two slots take the owned rows, the third takes the
    // unowned one, and a fourth would stay hidden.
    if (m_ownedCursor < static_cast<int>(m_ownedRows.size())) {
        fillRowSlot(item, m_ownedRows[static_cast<size_t>(m_ownedCursor++)]);
    } else if (m_unownedCursor < static_cast<int>(m_unownedRows.size())) {
        fillRowSlot(item, m_unownedRows[static_cast<size_t>(m_unownedCursor++)]);
    } else {
        return;
    }
    // Shown after filling; from now on the visibility test above turns this slot away.
    item->setVisible(true);
}

void cCharacterInventoryPopup::fillRowSlot(gfx::Node* slot, const Row& row) {
    for (const auto& column : row) {
        if (column.second <= 0) continue;
        // A card whose cell cannot be made leaves its column empty. The other cards keep their
        // places because the position comes from the column number.
        CCQ7UILayerEx* cell = GetCardFrame(column.second, false);
        if (!cell) continue;
        cell->setPosition(gfx::Vec2(column.first * m_cellSize.width, 0));
        cell->setTag(column.first);
        // This item id is what CellOf and GetCardFrameToScrollLayer look for, so a cell without it
        // could be neither pressed nor refreshed.
        cell->setUserValue(column.second);
        slot->addChild(cell);
        // Lets touches on a cell also reach the list beneath it, so that a drag starting on a card
        // can scroll.
        cell->setSwallowsTouches(false);
    }
}

void cCharacterInventoryPopup::scrollingStartFunc() {
    // The status popup is opened for a particular cell, so it is taken away once the list starts
    // to move.
    if (gfx::Node* layer = getMenuLayer()) layer->removeChildByTag(kTagStatusPopup, true);
}

// --- cells ---

CCQ7UILayerEx* cCharacterInventoryPopup::GetCardFrame(int itemId, bool /*flag*/) {
    cGlobal* global = Global();
    // No cell is made for an item without a row or while no card is equipped; in the latter case
    // the rows stay empty.
    if (!ItemRow(itemId) || !global || !global->GetMyEquipCard()) return nullptr;
    CCQ7UILayerEx* cell = CCQ7UILayerEx::simpleUI(kFile, "Cardlist_back");
    if (!cell) return nullptr;
    UpdateCardFrame(cell, itemId);
    return cell;
}

// Brings a cell fully in line with the current data and may be run repeatedly. It serves new
// cells, refreshed cells and the card copy in the action menu. The cell's own user value is left
// to the caller.
void cCharacterInventoryPopup::UpdateCardFrame(CCQ7UILayerEx* cell, int itemId) {
    const _ITEM_INFO* row = ItemRow(itemId);
    cInventory* inventory = Inventory();
    cGlobal* global = Global();
    if (!cell || !row || !inventory) return;
    cCardTarnelItem* owned = inventory->GetCardItemForItemUID(itemId);
    const bool quest = HasPlayableQuest(owned);
    // The mark stands for a new card or for a playable quest, so clearing the new flag does not
    // remove it while a quest is open.
    SetVisible(cell, "<scene>new", owned && (owned->getIsNew() || quest));
    gfx::Node* host = cell->getControl("<_layer>card");
    // Drops the previous widget first; otherwise each refresh would stack another one, and the
    // lookup by tag could return the outdated one.
    if (host) host->removeAllChildren();
    if (cCardInfoScene* widget = AddCardView(host, row, owned ? owned->GetHaveItem() : nullptr, owned != nullptr)) {
        widget->setTag(kTagCardWidget);
        widget->SetQuest(owned && quest);
    }
    if (CCQ7MenuItemSpriteEx* card = cell->getControlAsCCQ7MenuItemSpriteEx("<btn>card")) {
        // The button's value has two meanings: the owned uid for a card the player has, the item
        // id for one he lacks. ProcessCardPress tells them apart through the widget.
        card->setUserValue(owned ? owned->GetHaveItem()->OwnedItemUID : itemId);
        // Must follow the tagging of the widget above, because CellWidget finds it by that tag.
        card->setUserObject(CellWidget(cell));
        card->setTouchMode(2);
    }
    if (gfx::Node* info = cell->getControl("<btn>info")) info->setUserValue(itemId);
    cell->setCommandTarget(this, &cCharacterInventoryPopup::OnCommand);
    // Compares the card objects themselves, so it relies on the inventory and the equipped card
    // sharing one object.
    const bool equipped = owned && global && global->GetMyEquipCard() == owned;
    SetVisible(cell, "<text>equipped_txt", equipped);
    SetVisible(cell, "<scene>select", false);
    SetVisible(cell, "<scene>equip", equipped);
    SetVisible(cell, "<_scene>lock1", !owned);
    if (owned) {
        SetCardStackGauge(cell, {"<_layer>gauge", "<_text>txt_guage", "Card_gauge_s", "mgi2164", "<_scene>arr_up_blue",
                                 "<_scene>arr_up_green", "Card_gauge_s_u_eft"},
                          owned);
    } else {
        // An unowned card has no copies to count and no action menu, so the gauge, its arrows and
        // the info button are hidden.
        for (const char* track : {"<btn>info", "<scene>gauge", "<_text>txt_guage", "<_layer>gauge", "<_scene>arr_up_blue",
                                  "<_scene>arr_up_green"})
            SetVisible(cell, track, false);
    }
}

void cCharacterInventoryPopup::SetNew() {
    cGlobal* global = Global();
    cInventory* inventory = Inventory();
    if (global && inventory && global->GetMyEquipCard()) {
        // The card map is kept in ascending owned uid.
        for (const auto& entry : inventory->getCardInvenList())
            if (entry.second && entry.second->getIsNew()) {
                // Clears at most one flag per call: that of the new card with the lowest owned
                // uid. Further new cards keep their mark until a later call or until they are
                // pressed.
                entry.second->setIsNew(false);
                break;
            }
    }
    if (global) {
        SetVisible(this, "<_scene>new2", global->GetNewIconType(9).isNew);
        SetVisible(this, "<_scene>new3", global->GetNewIconType(0).isNew);
    }
    // Runs last, after a card's flag may have been cleared above.
    if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->updateNew();
}

// --- commands ---

void cCharacterInventoryPopup::OnCommand(gfx::Node* sender, void* command) {
    // A null command becomes an empty name, which matches none of the branches.
    const std::string name = command ? static_cast<const char*>(command) : "";
    const bool tab = name == "<btn>dice" || name == "<btn>item";
    // When TakeCommand turns a command down, nothing below runs.
    if (!TakeCommand(name, tab ? 10 : 7)) return;
    if (name == "<btn>close") {
        cCallTrace::record("cMyItemMain::CloseAllInventoryPopup");
        cMyItemMain::later(&cMyItemMain::CloseAllInventoryPopup);
    } else if (name == "<btn>sort") {
        SetVisibleSortList(!GetVisibleSortList());
    } else if (name == "<_btn>list04" || name == "<_btn>list03" || name == "<_btn>list02" || name == "<_btn>list01") {
        // The last digit gives the sort type: "list04" gives 4 - 4 = 0 and "list01" gives 4 - 1 =
        // 3.
        SetSortType(4 - (name.back() - '0'));
    } else if (name == "<btn>card") {
        ProcessCardPress(sender);
    } else if (name == "<btn>dice") {
        cCallTrace::record("cMyItemMain::ShowMyItemDiceInventory");
        cMyItemMain::later(&cMyItemMain::ShowMyItemDiceInventory);
    } else if (name == "<btn>item") {
        cCallTrace::record("cMyItemMain::ShowMyItemAccInventory");
        cMyItemMain::later(&cMyItemMain::ShowMyItemAccInventory);
    } else if (name == "<btn>lockBg") {
        std::string text = Text("mg5343");
        // Puts in the same level that SetCardList compares with, so the balloon names the limit
        // that is actually applied.
        STRINGUTIL::replace(text, "##GNBLEVEL##", FuncLimitLevel(kFuncLuckyItem));
        cSimpleBalloon::showWithNodeCustom(getControl("<layer>lockballoon"), text.c_str(), 11, "spr/gnb.q7spr",
                                           "lock01_balloon", 7, 3, nullptr);
    } else if (name == "<btn>milegeShop") {
        cCallTrace::record("cMileageShopPopup::create");
        cMileageShopPopup::create();
    }
}

void cCharacterInventoryPopup::openStatusPopup(int itemId, gfx::Node* cell, float offsetY) {
    cUtil::OpenStatusPopup(itemId, cell, getControlAsCCQ7ScrollLayer("<scroll>list"), getMenuLayer(), offsetY);
}

// A long touch opens the status popup for any card. A short one opens the action menu for an owned
// card, or the information popup for one the player lacks.
void cCharacterInventoryPopup::ProcessCardPress(gfx::Node* sender) {
    CCQ7UILayerEx* cell = CellOf(sender);
    cCardInfoScene* widget = CellWidget(cell);
    cInventory* inventory = Inventory();
    const bool ownedView = widget && widget->getIsOwnedCardItem();
    int itemId = sender ? static_cast<int>(sender->getUserValue()) : 0;
    // For an owned card the button carries an owned uid, so the item id is fetched through the
    // inventory. It becomes -1 when the card is no longer there, and a short press then does
    // nothing.
    if (ownedView) {
        cCardTarnelItem* card = inventory ? inventory->GetCardItem(widget->getOwnItemUID()) : nullptr;
        itemId = card ? card->getItemId() : -1;
    }
    if (IsLongTouch(sender)) {
        openStatusPopup(itemId, cell, 32.0f);
        return;
    }
    if (ownedView) {
        if (itemId > 0) PopSelectUI(itemId);
        return;
    }
    // An unowned card is shown at its maximum level, with the upgrade buttons not allowed.
    AddToPopupLayer(cCharacterInfoPopup::create(itemId, true, false, false, false), cCharacterInfoPopup::kTag);
}

bool cCharacterInventoryPopup::isTransferWindowOpen() {
    cGlobal* global = Global();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!global || !tables) return false;
    const int64_t now = global->getServerTime();
    bool running = false;
    for (const _NOTICE_INFO& notice : global->m_notice)
        if (notice.KIND == kTransferNoticeKind && notice.START_DATETIME < now && now < notice.END_DATETIME) running = true;
    return running && global->GetMyLevel() >= tables->getClientOption(kTransferOptionLevel) &&
           LocalizeUtils::IsEnableFuncID(kFuncMileageShop);
}

// Returns one to three commands in display order; PopSelectUI uses the count to pick the layout.
// An equipped card outside the transfer window gets one button, while an unequipped one with spare
// copies inside it gets three. The card must not be null.
std::vector<int> cCharacterInventoryPopup::menuButtons(cCardTarnelItem* card) const {
    std::vector<int> buttons;
    const bool upgrade = !card->isMaxLevelCard() && card->isPossibleEnchant();
    // Upgrade takes the place of the information button; the two do not appear together, and both
    // open the same popup.
    buttons.push_back(upgrade ? kMenuUpgrade : kMenuInfo);
    cGlobal* global = Global();
    if (!global || global->GetMyEquipCard() != card) buttons.push_back(kMenuEquip);
    const bool window = isTransferWindowOpen();
    const int resetLevel = ResetLevel(card->getCardCharacterType());
    const bool copies = window && card->GetHaveItem()->nCount > 0;
    // A card may also be transferred without spare copies once it has reached its reset level:
    // with a reset level of 5, a card at level 5 qualifies and one at 4 does not.
    const bool reset = window && LocalizeUtils::IsEnableFuncID(kFuncCardLevelReset) && resetLevel >= 0 &&
                       card->getCardLevel() >= resetLevel;
    if (copies || reset) buttons.push_back(kMenuTransfer);
    return buttons;
}

gfx::Node* cCharacterInventoryPopup::getMenuLayer() const {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* scene = scenes ? scenes->getCurScene() : nullptr;
    // Opening, finding and closing the menu all go through this lookup, so they agree on the
    // layer. Outside the my-items scene the popup's own parent is used.
    if (gfx::Node* layer = scene ? scene->getChildByTag(kMyItemsUiLayerTag) : nullptr) return layer;
    return getParent();
}

void cCharacterInventoryPopup::PopSelectUI(int itemId) {
    // Presses are ignored while the action tagged kTagBusyAction is running on this popup.
    if (getActionByTag(kTagBusyAction)) return;
    SetVisibleSortList(false);
    CCQ7UILayerEx* cell = GetCardFrameToScrollLayer(itemId);
    cInventory* inventory = Inventory();
    cCardTarnelItem* card = inventory ? inventory->GetCardItemForItemUID(itemId) : nullptr;
    gfx::Node* layer = getMenuLayer();
    if (!cell || !card || !layer) return;
    // Pressing a card counts as having seen it, unless a quest is waiting. This comes before the
    // refresh so that the cell is redrawn without the mark.
    if (!HasPlayableQuest(card)) card->setIsNew(false);
    UpdateCardFrame(cell, itemId);
    // Remembers the card by owned uid, not by pointer. OnCommandSelectUI looks it up again when a
    // button is pressed.
    m_selected = card->GetHaveItem()->OwnedItemUID;

    // A second press on the same card only closes its menu.
    gfx::Node* old = layer->getChildByTag(kTagActionMenu);
    // Has to be read before the old menu is removed, since removal can destroy it.
    const bool sameCard = old && old->getUserValue() == m_selected;
    if (old) layer->removeChild(old, true);
    if (sameCard) return;

    const std::vector<int> buttons = menuButtons(card);
    // The layout name follows the number of buttons: two commands load "new_popup_a02".
    CCQ7PopupEx* menu = CCQ7PopupEx::simplePopup(kFile, Numbered("new_popup_a%02d", static_cast<int>(buttons.size())).c_str(),
                                                 false, 0);
    if (!menu) return;
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    for (size_t k = 0; k < buttons.size(); ++k) {
        // Indexed by MenuCommand, so the order here must match the enum; a new command needs a
        // label at its own index.
        static const char* const kLabels[] = {"mg4540", "mg1596", "mg1910", "mg4177"};
        const int value = buttons[k];
        const char* look = value == kMenuUpgrade ? "S_Green" : "S_DarkB";
        const int number = static_cast<int>(k) + 1;
        if (gfx::Node* button = menu->getControl(Numbered("<btn>%02d", number).c_str())) {
            // The command travels in the user value, because the control's name tells only the
            // position. "<btn>01" may mean information or upgrade depending on the card.
            button->setUserValue(value);
            if (auto* sprite = dynamic_cast<CCQ7MenuItemSprite*>(button))
                if (CCQ7Sprite* normal = CCQ7Sprite::spriteMultiSceneWithFile(kFile, look)) sprite->setNormalSprite(normal);
        }
        if (CCQ7FontEx* label = menu->getControlAsCCQ7FontEx(Numbered("<_text>%02d", number).c_str())) {
            label->setText(Text(kLabels[value]).c_str());
            if (strings) strings->cloneFontProperty(kLabels[value], label);
        }
    }
    menu->setCommandTarget(this, &cCharacterInventoryPopup::OnCommandSelectUI);
    menu->enableAutoCloseByTouch(false, true);
    // Lets the next press recognise that this menu belongs to the same card.
    menu->setUserValue(m_selected);
    if (CCQ7Sprite* bg = menu->getControlAsCCQ7Sprite("<scene>bg2")) bg->aniSetPlayLoop(true);
    if (gfx::Node* host = menu->getControl("<layer>card")) {
        CCQ7UILayerEx* copy = CCQ7UILayerEx::simpleUI(kFile, "Cardlist_back");
        if (copy) {
            // Must come before the lines below: it points the copy's commands at OnCommand and
            // stores the owned uid in its button, and both are then replaced for use inside the
            // menu.
            UpdateCardFrame(copy, itemId);
            copy->setTag(kTagMenuCard);
            copy->setUserValue(itemId);
            copy->setCommandTarget(this, &cCharacterInventoryPopup::OnCommandSelectUI);
            SetVisible(copy, "<scene>card_bg", false);
            if (CCQ7MenuItemSpriteEx* button = copy->getControlAsCCQ7MenuItemSpriteEx("<btn>card")) {
                // Here the button carries the item id, because OnCommandSelectUI passes this value
                // straight on to the status popup.
                button->setUserValue(itemId);
                button->setTouchMode(2);
            }
            host->addChild(copy);
        }
    }
    // Added to the layer before placing, as placeMenu gives up on a menu without a parent and
    // converts world positions through it.
    layer->addChild(menu, 0, kTagActionMenu);
    placeMenu(menu, cell);
}

void cCharacterInventoryPopup::placeMenu(CCQ7PopupEx* menu, CCQ7UILayerEx* cell) {
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>list");
    gfx::Node* root = menu->getUINode();
    gfx::Node* parent = menu->getParent();
    if (!scroll || !root || !parent) return;
    const gfx::Vec2 world = cell->convertToWorldSpace(gfx::Vec2(0, 0));
    // Half the menu's height: the root's position is treated as the vertical middle in the checks
    // that follow.
    const float h = menu->getUIRect().size.height / 2;
    const gfx::Rect clip = scroll->getClippingRectInWorld();
    float y = world.y;
    // Keeps the menu inside the visible part of the list. With a clip from 100 to 700 and h = 150,
    // a card at y 50 moves to 250 and one at 650 moves to 550. If the menu is too tall for both
    // edges, the lower edge decides.
    if (y - h < clip.getMinY())
        y = clip.getMinY() + h;
    else if (y + h > clip.getMaxY())
        y = clip.getMaxY() - h;
    gfx::Node* bg = menu->getControl("<scene>bg2");
    const float bgHeight = bg ? bg->getContentSize().height : 0.0f;
    // Continuing with y = 250, h = 150 and a background 400 high: 250 + 150 - 400 - 70 = -70, so
    // the menu rises to 320. A missing background counts as height 0.
    const float shortfall = y + h - bgHeight - kMenuMargin;
    if (shortfall < 0) y -= shortfall;
    // The list moves with the menu so that the card stays under it.
    scroll->moveScrollContainerPos(y - world.y);
    // The corrections were made in world coordinates, while a node's position is relative to its
    // parent, hence the conversion.
    root->setPosition(root->getParent()->convertToNodeSpace(gfx::Vec2(world.x, y)));
}

void cCharacterInventoryPopup::closeMenu() {
    gfx::Node* layer = getMenuLayer();
    if (layer) layer->removeChildByTag(kTagActionMenu, true);
}

void cCharacterInventoryPopup::OnCommandSelectUI(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, 7)) return;
    cInventory* inventory = Inventory();
    // Looked up afresh, since the card may have left the inventory while the menu was open. The
    // item id is then 0.
    cCardTarnelItem* card = inventory ? inventory->GetCardItem(m_selected) : nullptr;
    const int itemId = card ? card->getItemId() : 0;
    if (name == "<btn>card") {
        // A long touch on the copied card opens its status popup and leaves the menu open; a short
        // one just closes the menu.
        if (IsLongTouch(sender)) {
            gfx::Node* layer = getMenuLayer();
            auto* menu = layer ? dynamic_cast<CCQ7UILayer*>(layer->getChildByTag(kTagActionMenu)) : nullptr;
            gfx::Node* host = menu ? menu->getControl("<layer>card") : nullptr;
            openStatusPopup(sender ? static_cast<int>(sender->getUserValue()) : itemId,
                            host ? host->getChildByTag(kTagMenuCard) : nullptr, 30.0f);
        } else {
            closeMenu();
        }
        return;
    }
    // Accepts names such as "<btn>01": five characters of prefix and two more. Other commands end
    // here and leave the menu open.
    if (name.size() != 7 || name.compare(0, 5, "<btn>") != 0) return;
    const int value = sender ? static_cast<int>(sender->getUserValue()) : -1;
    switch (value) {
    case kMenuInfo:
    case kMenuUpgrade:
        SetVisibleSortList(false);
        // Opened from the inventory, so the upgrade buttons are allowed and the card is shown at
        // its present level.
        AddToPopupLayer(cCharacterInfoPopup::create(itemId, false, false, true, false), cCharacterInfoPopup::kTag);
        break;
    case kMenuEquip:
        AddToPopupLayer(cCharacterComparePopup::create(m_selected), cCharacterComparePopup::kTag);
        break;
    case kMenuTransfer:
        // Checked again because the window may have ended since the menu was built. In that case a
        // notice appears and the return leaves the menu open.
        if (!isTransferWindowOpen()) {
            cUtil::ShowNoticeMessage("mg4645");
            return;
        }
        AddToPopupLayer(cCharacterTransferPopup::create(itemId), cCharacterTransferPopup::kTag);
        break;
    default:
        break;
    }
    // Reached after any handled command, and also for an unknown value, so the menu does not
    // remain behind the popup just opened.
    closeMenu();
}
