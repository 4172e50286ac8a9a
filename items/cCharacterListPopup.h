// @file The list of the characters a chest or draw item can give, sortable, and its lines.
#pragma once

#include <vector>

#include "rules/TarnelItemRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

class cCharacterListPopup;

/// One card of the list popup ("in_card" of "spr/My_Item_card.q7spr"): the card, its new and rate-up marks and
/// its maximum luck and discount; a tap opens its information.
class cCharacterListItem : public cQ7UiLayer, public create_func<cCharacterListItem> {
public:
    static constexpr const char* kFile = "spr/My_Item_card.q7spr";

    bool init(int characterType, bool isNew, bool isUp, cCharacterListPopup* list);
    using cQ7UiLayer::init;
    void buildCharacterListItem();
    void OnCommand(gfx::Node* sender, void* command);

    int m_iCharacterType = 0;                          ///< the listed character
    bool m_bNew = false;                               ///< new mark
    bool m_bUp = false;                                ///< rate-up mark
    cCharacterListPopup* m_pCharacterListPopup = nullptr;  ///< the list that shows it (not retained)

    int getItemId() const { return m_itemId; }

protected:
    cCharacterListItem() = default;
    friend struct create_func<cCharacterListItem>;

private:
    int m_itemId = 0;  ///< the catalogue card of the character
};

/// The card list popup ("pop_card" of "spr/My_Item_card.q7spr"): the cards of a chest's card group, four to a
/// row, sortable by types 0, 2 and 3.
///
/// --- Points of attention ---
/// - Made by `create_func<cCharacterListPopup>::create(itemId)`; null when the layout is missing.
/// - It opens at type 0 with the order flipped to descending (the first `setSort(0)` hits the current type).
/// - Main thread only.
class cCharacterListPopup : public CCQ7PopupEx, public create_func<cCharacterListPopup> {
public:
    static constexpr const char* kFile = "spr/My_Item_card.q7spr";

    bool init(int itemId);
    using CCQ7PopupEx::init;

    void buildItemListPopup();
    void setItemList();
    void setTitle();
    /// The same type flips the order; another type becomes current with the order kept.
    void setSort(int type);
    void toggleSortOrder() { m_descending = !m_descending; }
    void setVisibleSortList(bool visible);
    bool getVisibleSortList() const;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void OnCommand(gfx::Node* sender, void* command);

    int getSortType() const { return m_sortType; }
    bool getSortDescending() const { return m_descending; }
    const std::vector<_CHARACTER_CARD_SKIN>& getEntries() const { return m_entries; }
    /// Character types in the order last listed.
    const std::vector<int>& getListed() const { return m_listed; }

protected:
    cCharacterListPopup() = default;
    friend struct create_func<cCharacterListPopup>;

private:
    int m_itemId = 0;                          ///< the chest or draw item
    int m_sortType = 0;                        ///< eInventoryCardSortType
    bool m_descending = false;                 ///< order flag (true: order 1, descending)
    std::vector<_CHARACTER_CARD_SKIN> m_entries;  ///< the pool, grade by grade
    std::vector<int> m_listed;                 ///< character types as last built
};
