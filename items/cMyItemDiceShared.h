// @file Helpers shared by the dice popups: the owned dice and its catalogue row, the dice icon, the throw
// preview's clipping layer, looped effects, the ability summary and its gauges.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/cMyItemDiceInventory.h"
#include "text/AbilityValues.h"

class CCQ7ClippingLayer;
class CCQ7UILayer;
class cTarnelItem;
struct _ITEM_INFO;
namespace gfx {
class Node;
}

namespace diceshared {

constexpr const char* kFile = "spr/My_Item_dice.q7spr";
/// Dice item type of the inventory.
constexpr int kDiceItemType = 3;
/// Gold.
constexpr int kGold = 5;

/// The owned dice of the uid with a catalogue row; null when the player no longer holds it.
cTarnelItem* Owned(int64_t ownedUid);
/// The catalogue row of a dice item id; null without one.
const _ITEM_INFO* Row(int64_t itemId);
/// The name and description texts of a catalogue row ("" without a row).
std::string Name(const _ITEM_INFO* row);
std::string Description(const _ITEM_INFO* row);

/// The host loses its children and receives the row's icon ("spr/" + icon file, icon scene).
void PutIcon(gfx::Node* host, const _ITEM_INFO* row);
/// The host loses its children and receives a dice cell of the kind for the owned uid (no grid: it takes no
/// commands).
void PutCell(gfx::Node* host, DICE_INVENTORY_TYPE kind, int64_t ownedUid);
/// A clipping layer of the host's size (rectangle from (0, 0), anchored at (0, 0)) added to the host; null
/// without a host.
CCQ7ClippingLayer* MakePreview(gfx::Node* host);
/// The sprite control restarts its animation from the start, looped or once, and is shown.
void Restart(CCQ7UILayer* layer, const char* track, bool loop);

/// The ability summary of a dice item at an enchant level; null without one.
std::unique_ptr<stDiceAbilityInfo> Summary(int64_t itemId, int level);
/// "<layer>%s" gets the looping effect scene `full` at value / maximum = 1, `half` at 0.5 or more, none
/// below (its old effect removed either way).
void PutRatioEffect(gfx::Node* host, int value, int maxValue, const char* full, const char* half);
/// The special-ability icons and texts, the two gauges and their effects of the detail popups. The gauges
/// take the templates given (the maximum 0 shows "mg5687").
void FillAbilities(CCQ7UILayer* popup, const stDiceAbilityInfo* info, const std::string& discountTemplate,
                   const std::string& luckTemplate);

}  // namespace diceshared
