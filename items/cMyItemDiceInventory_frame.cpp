// @file The dice grid of the My Items scene, its click popup and tooltip, and one dice cell.
#include "items/cMyItemDiceInventory.h"

#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/ClientItemRecords.h"
#include "data/cInventory.h"
#include "data/cTarnelItem.h"
#include "host/engine/Actions.h"
#include "items/CardPopupHelpers.h"
#include "items/cMyItemAccShared.h"
#include "items/cMyItemDiceInventoryLinks.h"
#include "items/cMyItemMainLinks.h"
#include "rules/TarnelItemRecords.h"
#include "text/AbilityValues.h"
#include "text/ItemSortRecords.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"

using accshared::Show;
using accshared::Text;
using cardpopup::Numbered;

namespace {

// Item id that ResellChoice leaves out of the resell list, however many copies are owned and
// whatever they would sell for.
constexpr int kBaseDice = 60009;
// Level passed to the ability lookup for a book dice, which has no owned record to read an enchant
// number from.
constexpr int kTooltipLevel = 9;
constexpr int kListColumns = 3;
constexpr int kGridColumns = 6;

// Null when there is no scene manager or no current scene, so callers check the result before
// using it.
gfx::Node* CurrentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScene() : nullptr;
}

// The click popup hangs on the current scene and no pointer to it is kept, so it is found by tag
// each time. With no popup open there is nothing to do.
void RemoveClickPopup() {
    if (gfx::Node* scene = CurrentScene()) scene->removeChildByTag(cMyItemDiceInventoryFrame::kTagClickPopup, true);
}

// Points into the live player record rather than at a copy, and is null while the global object or
// the player is missing.
const USERINFO* Me() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    return player ? &player->UI : nullptr;
}

/// The owned dice in the inventory's order of the sort type and direction.
std::vector<cTarnelItem*> SortedDice(int sortType, bool reverse) {
    std::vector<cTarnelItem*> dice;
    // Without an inventory the list stays empty, and the grids then come out with no owned cells.
    // The pointers are the inventory's own records, so nothing here deletes them.
    if (cInventory* inventory = accshared::Inventory())
        inventory->getItemsByItemTypeAndSort(dice, cMyItemDiceInventory::kItemTypeDice, sortType, reverse);
    return dice;
}

// A sender that is not a CCQ7MenuItemSpriteEx, null included, counts as a short tap.
bool IsLongTouch(gfx::Node* sender) {
    auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(sender);
    return button && button->getIsLongTouch();
}

}  // namespace

// --- the grid ---

bool cMyItemDiceInventoryFrame::init(DICE_INVENTORY_TYPE mode, CCQ7ScrollLayerEx* scroll) {
    return cQ7UiLayer::init() && initFrame(mode, scroll);
}

// Fails without a scroll layer. Mode and scroll layer must be stored before UpdateContent, which
// picks the fill routine from the one and fills the other, so a successful init already leaves a
// filled grid.
bool cMyItemDiceInventoryFrame::initFrame(DICE_INVENTORY_TYPE mode, CCQ7ScrollLayerEx* scroll) {
    if (!scroll) return false;
    setTag(kTag);
    m_mode = mode;
    m_scroll = scroll;
    UpdateContent(false);
    return true;
}

// Rebuilds at once, and the false sends the owned list back to its top, since the old position
// means little in a new order.
void cMyItemDiceInventoryFrame::SetSortType(int sortType, bool reverse) {
    m_sortType = sortType;
    m_reverse = reverse;
    UpdateContent(false);
}

// Only the owned list takes the scroll wish; the resell and book grids ignore keepPosition. Any
// other mode leaves the scroll layer as it is.
void cMyItemDiceInventoryFrame::UpdateContent(bool keepPosition) {
    switch (m_mode) {
        case DICE_INVENTORY_TYPE_LIST: UpdateDiceList(keepPosition); break;
        case DICE_INVENTORY_TYPE_RESELL: UpdateDiceResellList(); break;
        case DICE_INVENTORY_TYPE_COLLECTION: UpdateDiceCollection(); break;
        default: break;
    }
}

// Needs a non-null m_scroll, which the callers check first. The row count starts afresh on each
// call, so a second call never fills up the last row of the first. The make callback runs before
// this returns and may therefore refer to the caller's local vectors.
template <class Make>
void cMyItemDiceInventoryFrame::layCells(size_t count, int perRow, Make make) {
    const float width = m_scroll->getContentSize().width;
    gfx::Node* row = nullptr;
    // Counts the cells placed, not the entries tried, so a failed cell leaves no gap: if entry 1
    // of 4 fails, entries 0, 2 and 3 take columns 0, 1 and 2.
    int index = 0;
    for (size_t i = 0; i < count; ++i) {
        cMyItemDiceItem* cell = make(i);
        if (!cell) continue;  // a cell that cannot be made takes no place
        // A row is opened only once a cell exists to fill it, and takes its height from that first
        // cell. No row is ever added empty.
        if (index % perRow == 0) {
            row = gfx::Node::create();
            row->setContentSize(gfx::Size(width, cell->getUIRect().size.height));
            m_scroll->addItem(row);
        }
        // Columns share the width evenly: with a width of 600 and three to a row, cells start at x
        // 0, 200 and 400. A short last row stays aligned to the left.
        cell->setPosition(gfx::Vec2(static_cast<float>(index % perRow) * (width / static_cast<float>(perRow)), 0.0f));
        row->addChild(cell);
        ++index;
    }
}

// Fills the list in three parts: the owned dice with the equipped one first, the separator line,
// then the book entries of which no copy is owned. The click popup is taken down first because the
// cell it was placed against is about to be removed.
void cMyItemDiceInventoryFrame::UpdateDiceList(bool keepPosition) {
    RemoveClickPopup();
    if (!m_scroll) return;
    const std::vector<cTarnelItem*> sorted = SortedDice(m_sortType, m_reverse);
    const USERINFO* me = Me();
    const int64_t equipped = me ? me->stCharInfo.EquipDiceOwnedItemUID : 0;
    std::vector<int64_t> order;
    // Holds item ids, not owned uids: owning one copy of a dice is enough to drop its entry from
    // the book part.
    std::set<int> ownedIds;
    for (cTarnelItem* dice : sorted) {
        const int itemId = dice->GetHaveItem()->ItemInfoUID;
        ownedIds.insert(itemId);
        // Moves the equipped dice to the front whatever the sort; the others keep the inventory's
        // order. Sorted uids 11, 12, 13 with 13 equipped become 13, 11, 12.
        if (dice->getOwnedItemUid() == equipped) order.insert(order.begin(), equipped);
        else order.push_back(dice->getOwnedItemUid());
    }
    // Read before the items are removed, because it describes the old content and is put back
    // after the rebuild.
    const gfx::Vec2 position = m_scroll->getScrollMovePosition();
    m_scroll->lockUpdateItem();
    m_scroll->removeAllItems();
    layCells(order.size(), kListColumns, [&](size_t i) {
        cMyItemDiceItem* cell = cMyItemDiceItem::node();
        // A cell whose init fails is handed on as null, which layCells skips.
        return cell && cell->initItem(DICE_INVENTORY_TYPE_LIST, order[i], this) ? cell : nullptr;
    });
    if (CCQ7UILayerEx* line = CCQ7UILayerEx::simpleUI(cMyItemDiceInventory::kFile, "line")) m_scroll->addItem(line);
    // Taken after the separator and before the book cells, so it is the index of the first book
    // row. Seven owned dice make three rows, which with the line gives 4.
    m_bookRowStart = m_scroll->getItemCount();
    std::vector<_UserDiceBook> book;
    std::vector<_UserDiceBook> unowned;
    // The book part has a fixed sort type and follows only the direction of the chosen sort.
    cUtil::getDiceBookIst(book, INVENTORY_SORT_DICE_LATEST, m_reverse);
    for (const _UserDiceBook& entry : book)
        if (!ownedIds.count(entry.nDiceItemID)) unowned.push_back(entry);
    // The cell copies the entry it is given, so the pointers into this local vector need to hold
    // only while the cells are made.
    layCells(unowned.size(), kListColumns, [&](size_t i) {
        cMyItemDiceItem* cell = cMyItemDiceItem::node();
        return cell && cell->initCollectionItem(DICE_INVENTORY_TYPE_COLLECTION, &unowned[i], this) ? cell : nullptr;
    });
    m_scroll->unlockUpdateItem();
    if (keepPosition) {
        m_scroll->setScrollMovePosition(position);
    } else {
        m_scroll->scrollTo(0.0f, 0.0f);
    }
    // Starting to scroll takes the tooltip down, as its place was worked out from where the cell
    // stood.
    m_scroll->setScrollStartCallback([this] { OnCloseClickPopup(); });
}

// Keeps the sorted order and leaves out dice that are equipped, locked, of the base id or without
// a positive sell price. It needs no grid, so it can be asked for the list without building one.
std::vector<int64_t> cMyItemDiceInventoryFrame::ResellChoice(int sortType, bool reverse) {
    std::vector<int64_t> offered;
    for (cTarnelItem* dice : SortedDice(sortType, reverse)) {
        if (dice->isEquipped() || dice->getIsLock() || dice->GetHaveItem()->ItemInfoUID == kBaseDice ||
            dice->getDiceSellPrice() <= 0)
            continue;
        offered.push_back(dice->getOwnedItemUid());
    }
    return offered;
}

// Rebuilds from the current inventory, so the cells are new ones and start unselected. There is no
// book part, hence the row start of 0.
void cMyItemDiceInventoryFrame::UpdateDiceResellList() {
    RemoveClickPopup();
    if (!m_scroll) return;
    const std::vector<int64_t> offered = ResellChoice(m_sortType, m_reverse);
    m_bookRowStart = 0;
    m_scroll->lockUpdateItem();
    m_scroll->removeAllItems();
    layCells(offered.size(), kGridColumns, [&](size_t i) {
        cMyItemDiceItem* cell = cMyItemDiceItem::node();
        return cell && cell->initItem(DICE_INVENTORY_TYPE_RESELL, offered[i], this) ? cell : nullptr;
    });
    m_scroll->unlockUpdateItem();
}

// Shows the entries the book lookup returns in the chosen sort, without comparing them with the
// owned dice as the owned list does.
void cMyItemDiceInventoryFrame::UpdateDiceCollection() {
    if (!m_scroll) return;
    std::vector<_UserDiceBook> book;
    cUtil::getDiceBookIst(book, m_sortType, m_reverse);
    m_bookRowStart = 0;
    m_scroll->lockUpdateItem();
    m_scroll->removeAllItems();
    layCells(book.size(), kGridColumns, [&](size_t i) {
        cMyItemDiceItem* cell = cMyItemDiceItem::node();
        return cell && cell->initCollectionItem(m_mode, &book[i], this) ? cell : nullptr;
    });
    m_scroll->unlockUpdateItem();
}

// Reads the cells back from the scroll layer instead of keeping a second list that could go stale
// after a rebuild. The cast passes over children that are not dice cells. Without a scroll layer
// the result is empty.
std::vector<cMyItemDiceItem*> cMyItemDiceInventoryFrame::getCells() const {
    std::vector<cMyItemDiceItem*> cells;
    for (int i = 0; m_scroll && i < m_scroll->getItemCount(); ++i)
        if (gfx::Node* row = m_scroll->getItemByIndex(i))
            for (gfx::Node* child : row->getChildren())
                if (auto* cell = dynamic_cast<cMyItemDiceItem*>(child)) cells.push_back(cell);
    return cells;
}

// Redraws the existing cells in place. It adds, removes and reorders nothing, so a change in which
// dice are owned needs UpdateContent.
void cMyItemDiceInventoryFrame::UpdateList() {
    for (cMyItemDiceItem* cell : getCells()) cell->update();
}

// Visits each cell, so marking one uid also unmarks the others. Cells of kinds other than resell
// ignore the call.
void cMyItemDiceInventoryFrame::SetSelectItem(long long ownedUid) {
    for (cMyItemDiceItem* cell : getCells()) cell->setSelectItem(cell->getOwnedUid() == ownedUid);
}

// The sort list belongs to the panel, so this works only while the grid is a direct child of a
// CCQ7UILayer; otherwise nothing happens.
void cMyItemDiceInventoryFrame::hideSortList() {
    if (auto* panel = dynamic_cast<CCQ7UILayer*>(getParent())) Show(panel, "<scene>list_bg", false);
}

// --- click popup and tooltip ---

void cMyItemDiceInventoryFrame::SetClickPopup(cMyItemDiceItem* cell) {
    // Checked before anything is removed, so a tap during the busy action leaves an open popup
    // alone.
    if (!cell || getActionByTag(kTagBusy)) return;
    gfx::Node* scene = CurrentScene();
    if (!scene) return;
    const int64_t uid = cell->getOwnedUid();
    // Must be read before the removal below, after which it would always be false and a second tap
    // on the same dice would reopen the popup instead of closing it.
    const bool open = scene->getChildByTag(kTagClickPopup) != nullptr;
    RemoveClickPopup();
    if (open && m_clickedUid == uid) return;  // a second tap closes it
    // Remembered for OnCommand, which gets only a command name and has to look the dice up again.
    m_clickedUid = uid;
    cInventory* inventory = accshared::Inventory();
    cTarnelItem* dice = inventory ? inventory->GetItem(uid) : nullptr;
    const USERINFO* me = Me();
    if (!dice || !me) return;
    // The first draw of the cell already cleared the dice's new flag, so this call takes the mark
    // off the tapped cell.
    cell->updateNew();
    const bool equipped = dice->isEquipped();
    const bool atMax = dice->isMaxLevelDice();
    const int64_t cost = dice->getDiceEnchantCost();
    // The equipped dice and the others use different layouts; both send their buttons to OnCommand
    // below.
    CCQ7PopupEx* popup =
        CCQ7PopupEx::simplePopup(cMyItemDiceInventory::kFile, equipped ? "new_popup_a01" : "new_popup_a02", false, 0);
    if (!popup) return;
    if (CCQ7Sprite* bg = popup->getControlAsCCQ7Sprite("<scene>bg2")) {
        bg->aniSetPlayLoop(true);
        bg->playAnimation();
    }
    if (gfx::Node* host = popup->getControl("<layer>dice")) {
        // Made without a frame, so the cell hides its buttons and ignores commands: it serves as a
        // picture inside the popup.
        cMyItemDiceItem* icon = cMyItemDiceItem::node();
        if (icon && icon->initItem(DICE_INVENTORY_TYPE_ICON, uid, nullptr)) host->addChild(icon, 0, kTagPopupDice);
    }
    // The green button and its text appear only if the dice is below its top level and the gold
    // covers the cost. Gold equal to the cost is enough: 500 against a cost of 500 takes the
    // second branch.
    if (atMax || me->Gold < cost) {
        accshared::SetText(popup, "<_text>info", Text("mg4661"));
    } else {
        accshared::SetText(popup, "<_text>info", Text("mg4843"));
        if (auto* button = popup->getControlAsCCQ7MenuItemSprite("<btn>info"))
            if (CCQ7Sprite* look = CCQ7Sprite::spriteMultiSceneWithFile(cMyItemDiceInventory::kFile, "S_Green"))
                button->setNormalSprite(look);
    }
    popup->setCommandTarget(this, &cMyItemDiceInventoryFrame::OnCommand);
    scene->addChild(popup, kClickPopupZ, kTagClickPopup);
    // Placing comes after addChild because it converts through the parent of the popup's root
    // node.
    placeClickPopup(popup, cell);
    // Restarts the background animation now that the popup is attached and in position.
    if (CCQ7Sprite* bg = popup->getControlAsCCQ7Sprite("<scene>bg2")) {
        bg->stopAnimation();
        bg->playAnimation();
    }
    hideSortList();
}

// Centres the popup on the cell's origin, then shifts it to fit the visible band of the list. The
// list is scrolled by the same amount as the popup, so the cell stays beside it.
void cMyItemDiceInventoryFrame::placeClickPopup(CCQ7PopupEx* popup, cMyItemDiceItem* cell) {
    gfx::Node* root = popup->getUINode();
    if (!root || !root->getParent() || !m_scroll) return;
    const gfx::Vec2 world = cell->convertToWorldSpace(gfx::Vec2(0.0f, 0.0f));
    const float half = popup->getUIRect().size.height * 0.5f;
    const gfx::Rect band = m_scroll->getClippingRectInWorld();
    const float bottom = band.getMinY();
    const float top = band.getMaxY();
    float centre = world.y;
    float scroll = 0.0f;
    // With a band of 100 to 700, a half height of 150 and a cell at y 200, the lower edge would be
    // at 50. The centre becomes 250 and the list scrolls by 50.
    if (world.y - half < bottom) {
        centre = bottom + half;
        scroll = (half - world.y) + bottom;
    } else if (world.y + half > top) {
        const float excess = world.y + half - top;
        centre -= excess;
        scroll -= excess;
    }
    gfx::Node* bg = popup->getControl("<scene>bg2");
    // Space left under the background when it hangs from the popup's upper edge, less the margin.
    // In the example above with a background of 380, 400 - 380 - 70 is -50, so centre and scroll
    // each rise by 50, to 300 and 100.
    const float room = (centre + half) - (bg ? bg->getContentSize().height : 0.0f) - kClickPopupMargin;
    if (room < 0.0f) {
        centre -= room;
        scroll -= room;
    }
    if (scroll != 0.0f) {
        const gfx::Vec2 now = m_scroll->getScrollMovePosition();
        m_scroll->setScrollMovePosition(gfx::Vec2(now.x, now.y + scroll));
    }
    // The sums above are in world coordinates, while a node's position is relative to its parent.
    root->setPosition(root->getParent()->convertToNodeSpace(gfx::Vec2(world.x, centre)));
}

// A non-zero ownedUid describes that owned dice at its own enchant number; zero means a book dice,
// described by diceId at the fixed tooltip level.
void cMyItemDiceInventoryFrame::SetLongTouchPopup(cMyItemDiceItem* cell, int64_t ownedUid, int64_t diceId) {
    if (!cell || getActionByTag(kTagBusy)) return;
    cUiPopupLayer* layer = accshared::PopupLayer();
    if (!layer) return;
    // One tooltip at a time: a long touch while one is shown only closes it, even when it comes
    // from another cell.
    if (layer->getChildByTag(kTagTooltip)) {
        layer->removeChildByTag(kTagTooltip, true);
        return;
    }
    // The ability lookup returns a heap object that is deleted here, on the early returns as well.
    std::unique_ptr<stDiceAbilityInfo> summary;
    if (ownedUid != 0) {
        cInventory* inventory = accshared::Inventory();
        cTarnelItem* dice = inventory ? inventory->GetItem(ownedUid) : nullptr;
        if (!dice) return;
        summary.reset(cUtil::GetDiceAbilityTotalValue(dice->GetHaveItem()->ItemInfoUID, dice->GetHaveItem()->EnchantNum));
        cell->updateNew();
    } else {
        summary.reset(cUtil::GetDiceAbilityTotalValue(static_cast<int>(diceId), kTooltipLevel));
    }
    if (!summary) return;
    // The number of specials picks the layout and the slots: three give "tooltip_skill_3ea" with
    // icons in "<layer>skill01" to "<layer>skill03". If that layout cannot be loaded, no tooltip
    // appears.
    const int specials = static_cast<int>(summary->vecSpecialType.size());
    CCQ7PopupEx* popup = CCQ7PopupEx::simplePopup(cMyItemDiceInventory::kFile,
                                                  Numbered("tooltip_skill_%dea", specials).c_str(), false, 0);
    if (!popup) return;
    for (int n = 0; n < specials; ++n)
        if (gfx::Node* host = popup->getControl(Numbered("<layer>skill%02d", n + 1).c_str()))
            cUtil::AddSpecialAbilityIcon(host, summary->vecSpecialType[static_cast<size_t>(n)]);
    layer->addChild(popup, 0, kTagTooltip);
    // Above the cell: the content at the cell's corner, the whole raised by half the cell's height.
    if (gfx::Node* root = popup->getUINode()) {
        const gfx::Vec2 world = cell->convertToWorldSpace(gfx::Vec2(0.0f, 0.0f));
        const float raise = cell->getUIRect().size.height * 0.5f;
        root->setPosition(root->getParent()->convertToNodeSpace(gfx::Vec2(world.x, world.y + 1.0f + raise)));
    }
    // The timer runs on the tooltip itself, not on the grid, and removes it after two seconds if
    // nothing else has done so.
    popup->runAction(gfx::Sequence::create(gfx::DelayTime::create(kTooltipSeconds),
                                           gfx::CallFunc::create([popup] { popup->destroyUI(); }), nullptr));
    hideSortList();
}

// Takes down only the tooltip; the click popup is left as it is.
void cMyItemDiceInventoryFrame::OnCloseClickPopup() {
    if (cUiPopupLayer* layer = accshared::PopupLayer()) layer->removeChildByTag(kTagTooltip, true);
}

void cMyItemDiceInventoryFrame::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!accshared::TakeCommand(name, 7)) return;
    cInventory* inventory = accshared::Inventory();
    // Looked up anew at each press, because the dice may have left the inventory since the popup
    // opened.
    cTarnelItem* dice = inventory ? inventory->GetItem(m_clickedUid) : nullptr;
    if (name == "<btn>equip") {
        if (!dice) return;
        // The same button leads to the upgrade popup for the equipped dice and to the equip popup
        // for another.
        if (dice->isEquipped()) {
            diceinventorylinks::ShowDiceUpgrade(m_clickedUid);
        } else {
            diceinventorylinks::ShowDiceEquip(m_clickedUid);
        }
    } else if (name == "<btn>info") {
        myitemlinks::ShowDiceDetail(m_clickedUid);
    } else {
        // Any other command that gets this far closes the click popup; the two named ones leave it
        // open.
        RemoveClickPopup();
    }
}

// --- one cell ---

cMyItemDiceItem* cMyItemDiceItem::node() {
    return gfx::init_autorelease(new (std::nothrow) cMyItemDiceItem(),
                                 [](cMyItemDiceItem* cell) { return cell->cQ7UiLayer::init(); });
}

bool cMyItemDiceItem::load() {
    if (!initWithMultiSceneOfFile(cMyItemDiceInventory::kFile, kLayout)) return false;
    setCommandTarget(this, &cMyItemDiceItem::OnCommand);
    // Keeps the text with its placeholder before the first draw overwrites it; later draws would
    // otherwise find nothing to replace.
    if (CCQ7Font* level = getControlAsCCQ7Font("<text>lv")) m_levelText = level->getText().c_str();
    return true;
}

// Kind, uid and frame are set before update, which reads all three. A null frame gives a cell for
// display only.
bool cMyItemDiceItem::initItem(DICE_INVENTORY_TYPE kind, long long ownedUid, cMyItemDiceInventoryFrame* frame) {
    if (!load()) return false;
    m_kind = kind;
    m_ownedUid = ownedUid;
    m_frame = frame;
    update();
    if (cNavigationSystem* navigation = cSingleton<cNavigationSystem>::getInstance()) navigation->confirmNewDice();
    return true;
}

bool cMyItemDiceItem::initCollectionItem(DICE_INVENTORY_TYPE kind, const _UserDiceBook* entry,
                                         cMyItemDiceInventoryFrame* frame) {
    if (!load()) return false;
    m_kind = kind;
    m_frame = frame;
    // The entry is copied, so the caller's may go away afterwards. The owned uid stays 0, which
    // marks the cell as having no owned dice.
    m_hasBook = entry != nullptr;
    if (entry) m_book = *entry;
    m_itemId = entry ? static_cast<long long>(entry->nDiceItemID) : 0;
    update();
    return true;
}

// Book cells draw from their stored entry, the other kinds from the inventory by uid, so calling
// this again picks up changes to an owned dice.
void cMyItemDiceItem::update() {
    if (m_kind == DICE_INVENTORY_TYPE_COLLECTION) {
        updateCollection();
    } else {
        updateItem();
        updateNew();
    }
    if (CCQ7MenuItemSpriteEx* blank = getControlAsCCQ7MenuItemSpriteEx("<btn>blank")) blank->setTouchMode(2);
}

void cMyItemDiceItem::drawIcon(int itemId) {
    gfx::Node* host = getControl("<layer>dice_clipping");
    if (!host) return;
    // Cleared before the lookups, so a failed lookup leaves the place empty instead of showing the
    // previous dice.
    host->removeAllChildren();
    cInventory* inventory = accshared::Inventory();
    const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(itemId) : nullptr;
    gfx::Node* size = getControl("<layer>dice01");
    if (!row || !size) return;
    gfx::Node* icon = gfx::Node::create();
    icon->setContentSize(size->getContentSize());
    cUtil::AddItemIcon(icon, ("spr/" + accshared::Field(row->imageFileName)).c_str(),
                       accshared::Field(row->imageSceneName).c_str(), false, 0);
    const gfx::Size clip = host->getContentSize();
    CCQ7ClippingLayer* clipping =
        CCQ7ClippingLayer::createClippingLayer(gfx::Rect(0.0f, 0.0f, clip.width, clip.height), icon);
    if (!clipping) return;
    // Centres the picture in the clipping area. A picture 100 wide in an area 80 wide sits at x
    // -10 and loses 10 on each side.
    icon->setPosition(gfx::Vec2((clip.width - icon->getContentSize().width) * 0.5f,
                                (clip.height - icon->getContentSize().height) * 0.5f));
    clipping->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    host->addChild(clipping);
}

void cMyItemDiceItem::updateItem() {
    cInventory* inventory = accshared::Inventory();
    cTarnelItem* dice = inventory ? inventory->GetItem(m_ownedUid) : nullptr;
    // A dice that is gone ends the draw here, so the cell keeps whatever it showed before.
    if (!dice) return;
    const bool list = m_kind == DICE_INVENTORY_TYPE_LIST;
    const bool resell = m_kind == DICE_INVENTORY_TYPE_RESELL;
    const bool equipped = dice->isEquipped();
    Show(this, "<scene>lock2", !resell && dice->getIsLock());
    drawIcon(dice->GetHaveItem()->ItemInfoUID);
    if (m_kind == DICE_INVENTORY_TYPE_UPGRADE) {
        Show(this, "<text>lv", false);
    } else if (CCQ7Font* level = getControlAsCCQ7Font("<text>lv")) {
        // Starts from the stored layout text on each draw, so the level can change any number of
        // times.
        std::string text = m_levelText;
        STRINGUTIL::replace(text, "##DICELEVEL##", dice->getDiceLevel());
        level->setText(text.c_str());
        level->setVisible(true);
    }
    Show(this, "<text>equipped_txt", equipped);
    Show(this, "<scene>equip", list && equipped);
    if (CCQ7Sprite* frame = getControlAsCCQ7Sprite("<scene>selectframe_eft")) {
        // Stopped first in each case, so a cell that is no longer equipped does not go on
        // animating while hidden.
        frame->stopAnimation();
        frame->setVisible(list && equipped);
        if (list && equipped) {
            frame->aniSetPlayLoop(true);
            frame->playAnimation();
        }
    }
    Show(this, "<scene>select", resell && m_selected);
    Show(this, "<scene>bg_shadow_notfound", false);
    Show(this, "<btn>blank", m_frame != nullptr);
    Show(this, "<btn>info", m_frame != nullptr && !resell);
}

void cMyItemDiceItem::updateNew() {
    if (m_kind == DICE_INVENTORY_TYPE_COLLECTION) return;
    cInventory* inventory = accshared::Inventory();
    cTarnelItem* dice = inventory ? inventory->GetItem(m_ownedUid) : nullptr;
    if (!dice) return;
    if (m_kind == DICE_INVENTORY_TYPE_LIST) {
        // Shows the mark and then clears the flag on the dice itself, so the mark lasts until the
        // next draw of any list cell for that dice. Other kinds hide the mark and leave the flag
        // alone.
        Show(this, "<scene>new", dice->getIsNew());
        dice->setIsNew(false);
    } else {
        Show(this, "<scene>new", false);
    }
}

// Hides the controls that describe an owned dice, since all kinds share one layout.
void cMyItemDiceItem::updateCollection() {
    Show(this, "<scene>lock2", false);
    drawIcon(static_cast<int>(m_itemId));
    for (const char* track : {"<text>lv", "<text>equipped_txt", "<scene>equip", "<scene>select", "<scene>selectframe_eft",
                              "<scene>bg_shadow_notfound", "<scene>new", "<scene>equipped_text_bg", "<btn>info"})
        Show(this, track, false);
    Show(this, "<btn>blank", true);
    // Has to follow the loop above, which hides the same shadow that setBookInfo shows for an
    // entry.
    setBookInfo(m_hasBook ? &m_book : nullptr);
}

void cMyItemDiceItem::setBookInfo(const _UserDiceBook* entry) {
    if (entry) Show(this, "<scene>bg_shadow_notfound", true);
}

void cMyItemDiceItem::setSelectItem(bool selected) {
    if (m_kind != DICE_INVENTORY_TYPE_RESELL) return;
    m_selected = selected;
    Show(this, "<scene>selectframe", selected);
}

void cMyItemDiceItem::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Name and frame are tested first, so TakeCommand is asked only about a press this cell would
    // act on.
    if (name != "<btn>blank" || !m_frame || !accshared::TakeCommand(name, 7)) return;
    const bool longTouch = IsLongTouch(sender);
    switch (m_kind) {
        case DICE_INVENTORY_TYPE_LIST:
            if (longTouch) {
                m_frame->SetLongTouchPopup(this, m_ownedUid, 0);
            } else {
                m_frame->SetClickPopup(this);
            }
            break;
        case DICE_INVENTORY_TYPE_RESELL: {
            // The new state is set before the redraw and then passed on, so the cell and the
            // popup's selection agree. If no resell popup is open, the cell still toggles and the
            // link call does nothing.
            m_selected = !m_selected;
            updateItem();
            cUiPopupLayer* layer = accshared::PopupLayer();
            gfx::Node* resell = layer ? layer->getChildByTag(cMyItemDiceInventory::kTagResellPopup) : nullptr;
            diceinventorylinks::SelectResellDice(resell, m_ownedUid, m_selected);
            break;
        }
        case DICE_INVENTORY_TYPE_COLLECTION:
            if (longTouch) {
                // Passes 0 as the owned uid so that the tooltip takes its book branch; the list
                // case above does the reverse.
                m_frame->SetLongTouchPopup(this, 0, m_itemId);
            } else {
                diceinventorylinks::ShowDiceCollectionDetail(m_itemId);
            }
            break;
        default: break;
    }
}
