// @file The detailed ability popup of a card: luck and discount against their maxima, the rows by open level.
#pragma once

#include <cstdint>
#include <map>

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

/// The card's luck and discount against their maxima with the ability rows that open with the card level
/// ("Stats_Pop" of "spr/My_Item_card.q7spr", tag 602).
///
/// Points of attention:
/// - Made by `create` (autoreleased, null when the file is missing); owned by its parent. `node()` makes an
///   empty one.
/// - Rows of one open level keep the order in which the growth table lists them.
/// - Main thread only.
class cCharacterDetailAbilityInfo : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/My_Item_card.q7spr";
    static constexpr int kTag = 602;
    static constexpr int kTagLuckPanel = 603;
    static constexpr int kTagDiscountPanel = 604;
    static constexpr int kSpecialSlots = 5;

    /// An empty popup of no card (autoreleased): its setters show nothing until a card is given.
    static cCharacterDetailAbilityInfo* node();
    /// Owner, card item, another player's card, card level (-1: worked out), show the maximum level.
    static cCharacterDetailAbilityInfo* create(long long uid, int itemId, bool otherUser, int level, bool showMax);
    /// Loads "Stats_Pop" and fills the panels; false when the file is missing.
    virtual bool InitcCharacterDetailAbilityInfo(long long uid, int itemId, bool otherUser, int level, bool showMax);
    using CCQ7PopupEx::init;

    /// Works the level out, files the growth rows by open level and fills both panels.
    void SetCharacterAbilityInfo();
    void SetLuckyAbility();
    void SetDiscountAbility();
    /// The special abilities in the buttons "<btn>bg%02d" (1 to 5) with their icons, effects and locks.
    void SetSpecialAbility();
    void OnCommand(gfx::Node* sender, void* command);

    long long getUserUID() const { return m_uid; }
    int getItemId() const { return m_itemId; }
    int getLevel() const { return m_level; }
    bool getIsOtherUser() const { return m_otherUser; }
    const std::multimap<int, int>& getLuckRows() const { return m_luckRows; }
    const std::multimap<int, int>& getDiscountRows() const { return m_discountRows; }

    template <class U>
    friend struct create_func;

protected:
    cCharacterDetailAbilityInfo() = default;

private:
    struct Panel;
    void fillPanel(const Panel& panel);

    int32_t m_maxValues[13] = {};       ///< abilities at the maximum upgrade level
    long long m_uid = 0;                ///< owner of the card
    int m_itemId = 0;                   ///< card item
    int m_level = -1;                   ///< card level shown
    bool m_otherUser = false;           ///< another player's card
    bool m_showMax = false;             ///< show the maximum level
    std::multimap<int, int> m_luckRows;      ///< open level -> luck ability kind
    std::multimap<int, int> m_discountRows;  ///< open level -> discount ability kind
};
