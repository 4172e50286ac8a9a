// @file One owned character card (so far the level and point values the utility family shows).
#pragma once

#include <cstdint>

#include "data/cTarnelItem.h"

/// An owned character card: a `cTarnelItem` of item type 2 with its item id, level and the point values
/// of its abilities. Owned by the inventory that holds it.
class cCardTarnelItem : public cTarnelItem {
public:
    cCardTarnelItem(int64_t ownedUid, int itemId, int level) : cTarnelItem(ownedUid, 2), m_itemId(itemId), m_level(level) {}

    // Not wired yet: will read the item id from the server's owned-card record (int32 at byte 8).
    int getItemId() const { return m_itemId; }
    // Not wired yet: will read the level from the server's owned-card record (int32 at byte 12).
    int getCardLevel() const { return m_level; }
    // Not wired yet: will sum the lucky abilities of the card's character type at the level; answers the
    // value set for the tests.
    int getLuckyPointToLevel(int /*level*/) const { return m_luckyPoint; }
    // Not wired yet: will sum the discount abilities of the card's character type at the level; answers the
    // value set for the tests.
    int getDiscountPointToLevel(int /*level*/) const { return m_discountPoint; }
    void setPointsForTest(int lucky, int discount) {
        m_luckyPoint = lucky;
        m_discountPoint = discount;
    }

private:
    int m_itemId;            ///< item id of the card
    int m_level;             ///< upgrade level
    int m_luckyPoint = 0;    ///< lucky points (tests)
    int m_discountPoint = 0; ///< discount points (tests)
};
