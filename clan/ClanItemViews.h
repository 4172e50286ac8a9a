// @file Pieces shared by the clan item request and result popups: the player's ranking tier, an item's grade and
// picture, and the copies gauge of a card or accessory.
#pragma once

#include "net/MsgWireRecords.h"

class CCQ7UILayer;
class cCardTarnelItem;
class cSkillItem;
struct _ITEM_INFO;
struct _RANK_TIER_INFO;
namespace gfx {
class Node;
}  // namespace gfx

namespace clanitem {

inline constexpr int kTagCardView = 597;
inline constexpr int kTagAccessoryView = 619;

/// The local player's ranking tier by his week score (null without the player, the rules or a tier).
const _RANK_TIER_INFO* MyRankTier();
/// The grade of the card (type 2, by shop item id) or accessory (type 1, by skill id); 0 for another type.
int ItemGrade(int type, int itemIndex);
/// The catalogue row of a shop item id (null when unknown).
const _ITEM_INFO* CardRow(int itemIndex);
/// The owned card of a shop item id, the owned accessory of a skill id (null when not owned).
cCardTarnelItem* OwnedCard(int itemIndex);
cSkillItem* OwnedAccessory(int itemIndex);

/// The card widget (tag 597; its level shown when asked and owned) or accessory widget (tag 619, enhance mode
/// at the owned level, collection mark) fitted and centred into the host, emptied first. Null when nothing was
/// made.
gfx::Node* AddItemPicture(gfx::Node* host, int type, int itemIndex, bool showLevel);

/// The arrows beside a copies gauge.
struct GaugeArrows {
    const char* blue;
    const char* green;
};

/// The fill of a copies gauge: owned over needed, full when nothing is needed, at most 1.
float CopiesFill(int owned, int needed);

/// The copies gauge in "<_layer>gauge" / "<_text>txt_guage" of the layer: a card's ("mgi2179", "mg4547" for the
/// needed count at the maximum level, scene "Card_gauge_s") or an accessory's ("mgi2444", "mgi2445" at the
/// maximum, scene "Item_gauge1_s"), with the up-arrow effect. False without the owned item.
bool SetCopiesGauge(CCQ7UILayer* layer, int type, int itemIndex, const GaugeArrows& arrows);

}  // namespace clanitem
