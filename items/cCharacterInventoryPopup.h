// @file The card tab of the my-items scene: the owned cards in sort order, then the collectable ones not owned,
// four to a row, with the sort menu, the collection counter and each card's action menu.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayerEx.h"

class CCQ7PopupEx;
class cCardTarnelItem;

/// The character inventory ("popup_bg" of "spr/My_Item_card.q7spr", tag 585).
///
/// --- Points of attention ---
/// - Made by `create()` (autoreleased, null when the file is missing); the my-items scene owns it.
/// - Rows are filled lazily: each row slot takes the next row not yet handed out the first time it becomes
///   visible, owned rows first.
/// - The action menu (598) and the status popup (586) live in the my-items scene's UI layer (tag 582), or in the
///   inventory's parent when that layer is absent.
/// - Main thread only.
class cCharacterInventoryPopup : public CCQ7UILayerEx, public CCQ7ScrollLayerDelegate {
public:
    static constexpr const char* kFile = "spr/My_Item_card.q7spr";
    static constexpr int kTag = 585;
    static constexpr int kTagStatusPopup = 586;
    static constexpr int kTagCardWidget = 597;
    static constexpr int kTagActionMenu = 598;
    static constexpr int kTagMenuCard = 599;
    static constexpr int kTagBusyAction = 10006;
    static constexpr int kTagRowSlot = 1;
    static constexpr int kPerRow = 4;

    /// One row: column (0..3) to item id.
    using Row = std::map<int, int>;

    static cCharacterInventoryPopup* node();
    static cCharacterInventoryPopup* create();
    bool InitCharacterInventory();
    using CCQ7UILayerEx::init;

    /// An item id > 0 refills the one cell of that item; 0 rebuilds the whole list.
    void SetCardList(int itemId);
    void SetCardVector();
    /// The current type again flips the order; then the list is rebuilt.
    void SetSortType(int type);
    void SetSortText();
    void SetVisibleSortList(bool visible);
    bool GetVisibleSortList() const;
    void SetCollectionCount(int collected, int total);
    /// The cell of the list that carries the item id as its user value; null when none.
    CCQ7UILayerEx* GetCardFrameToScrollLayer(int itemId) const;
    CCQ7UILayerEx* GetCardFrame(int itemId, bool flag);
    void UpdateCardFrame(CCQ7UILayerEx* cell, int itemId);
    void SetNew();

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void scrollOnChangeVisible(gfx::Node* item, bool visible) override;
    void scrollingStartFunc();

    void OnCommand(gfx::Node* sender, void* command);
    void ProcessCardPress(gfx::Node* sender);
    void PopSelectUI(int itemId);
    void OnCommandSelectUI(gfx::Node* sender, void* command);

    /// A notice of kind 11 runs now, the player's level reaches client option 50 and function 54 is on.
    static bool isTransferWindowOpen();
    /// The node that holds the action menu and the status popup.
    gfx::Node* getMenuLayer() const;

    int getSortType() const { return m_sortType; }
    int getSortOrder() const { return m_sortOrder; }
    const std::vector<Row>& getOwnedRows() const { return m_ownedRows; }
    const std::vector<Row>& getUnownedRows() const { return m_unownedRows; }
    int getOwnedCursor() const { return m_ownedCursor; }
    int getUnownedCursor() const { return m_unownedCursor; }
    long long getSelectedCard() const { return m_selected; }

protected:
    cCharacterInventoryPopup() = default;

private:
    /// Fills a row slot with the cells of a row.
    void fillRowSlot(gfx::Node* slot, const Row& row);
    /// The action menu's command values of the card, in button order.
    std::vector<int> menuButtons(cCardTarnelItem* card) const;
    /// Places the menu by the cell and scrolls the list by the shift.
    void placeMenu(CCQ7PopupEx* menu, CCQ7UILayerEx* cell);
    void closeMenu();
    /// The status popup of the item by the cell.
    void openStatusPopup(int itemId, gfx::Node* cell, float offsetY);

    int m_sortType = 0;                 ///< eInventoryCardSortType
    int m_sortOrder = 1;                ///< eInventorySortOrder: 1 descending
    std::vector<Row> m_ownedRows;       ///< the owned cards in display order
    std::vector<Row> m_unownedRows;     ///< the collectable cards not owned
    int m_ownedCursor = 0;              ///< owned rows handed out
    int m_unownedCursor = 0;            ///< unowned rows handed out
    gfx::Size m_cellSize;               ///< one card cell
    long long m_selected = 0;           ///< the card of the last action menu
};
