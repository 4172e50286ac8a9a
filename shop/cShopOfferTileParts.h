// @file Pieces shared by the banner and special-price offer tiles: the upgrade gauge of a card or an accessory,
// the card token with its grade glow, the accessory lock of the shop's level switch.
#pragma once

#include <cstdint>

class CCQ7UILayer;
struct _ITEM_INFO;
struct SKILL_STORE_INFO;
namespace gfx {
class Node;
}

namespace shopui {

/// What an offer tile's gauge shows of the player's copy of the offered card or accessory.
struct OfferGauge {
    int needed = 0;        ///< copies for the next level
    int have = 0;          ///< copies held (the tile's "none" value when not owned)
    bool owned = false;
    bool maxLevel = false;
    bool notMax = true;
    int cardItemId = 0;    ///< the character's card item (cards)
    int64_t ownedUid = 0;  ///< the owned accessory (accessories)
};

/// The gauge of the card of the item row's character; `noneHave` is the count of a card not owned.
OfferGauge CardOfferGauge(const _ITEM_INFO* row, int noneHave);
/// The gauge of the accessory the skill-store row names; `noneHave` as above.
OfferGauge AccessoryOfferGauge(const SKILL_STORE_INFO* store, int noneHave);
/// Draws the gauge into "<_layer>gauge01" with its texts and upgrade arrows (card arrows when asked, else the
/// owned accessory's).
void DrawOfferGauge(CCQ7UILayer* tile, const OfferGauge& gauge, bool cardArrows);

/// Replaces "<layer>card01" by the token of the card item (the owned card's level, else 1) and
/// "<layer>card_effect_01" by the looping glow of its character's grade.
void AddOfferCardToken(CCQ7UILayer* tile, int itemId);

/// The level from which accessory offers open while the shop's level switch (function 25) is off; 0 when they
/// are open to the player now.
int AccessoryLockLevel();
/// The "Slot_lock" layer (z 2) with the level on the host; nothing without a host.
void AddSlotLock(gfx::Node* host, int level);

}  // namespace shopui
