// @file The detailed ability popup of a card (so far the members the user-info popup calls).
#pragma once

#include <cstdint>

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

/// The card's luck and discount against their maxima with the ability rows ("Stats_Pop" of
/// "spr/My_Item_card.q7spr"). Only what the user-info popup opens exists yet.
///
/// Points of attention:
/// - Made by `create` (autoreleased, null when the file is missing); owned by its parent.
/// - Main thread only.
class cCharacterDetailAbilityInfo : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/My_Item_card.q7spr";
    static constexpr int kTag = 602;

    /// Owner, card item, another player's card, card level, show the maximum level.
    static cCharacterDetailAbilityInfo* create(long long uid, int itemId, bool otherUser, int level, bool showMax);
    // Not wired yet: will fill the luck, discount and special-ability panels of the card; loads "Stats_Pop" and keeps
    // the values for now (false when the file is missing).
    virtual bool InitcCharacterDetailAbilityInfo(long long uid, int itemId, bool otherUser, int level, bool showMax);
    using CCQ7PopupEx::init;

    long long getUserUID() const { return m_uid; }
    int getItemId() const { return m_itemId; }
    int getLevel() const { return m_level; }
    bool getIsOtherUser() const { return m_otherUser; }
    bool getShowMax() const { return m_showMax; }

    template <class U>
    friend struct create_func;

protected:
    cCharacterDetailAbilityInfo() = default;

private:
    long long m_uid = 0;           ///< owner of the card
    int m_itemId = 0;              ///< card item
    int m_level = 0;               ///< card level
    bool m_otherUser = false;  ///< another player's card
    bool m_showMax = false;    ///< show the maximum level
};
