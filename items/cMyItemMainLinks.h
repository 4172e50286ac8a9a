// @file The My Items scene's calls into the inventories and popups it hosts but does not own.
#pragma once

#include <cstdint>

namespace gfx {
class Node;
}
class CCQ7UILayerEx;

/// What the My Items scene asks of the card, dice and accessory inventories and of the item popups (upgrade
/// results, mileage shop, accessory enhance result). Each entry is one call; the scene finds the nodes by tag.
///
/// Points of attention:
/// - The inventories made here are UI layers of their tags (585 cards, 587 dice, 584 accessories) with a
///   "<scroll>list" only when their own layout has one.
/// - Main thread only.
namespace myitemlinks {

/// A new card / dice / accessory inventory (autoreleased), or null.
CCQ7UILayerEx* CreateCardInventory();
/// The dice inventory also adds itself to the main UI's "<layer>popup" and its icon to "<layer>icon".
CCQ7UILayerEx* CreateDiceInventory(CCQ7UILayerEx* mainUI);
/// The accessory inventory adds itself to the main UI's "<layer>popup"; an empty layer (not added) without its
/// screen file.
CCQ7UILayerEx* CreateAccInventory(CCQ7UILayerEx* mainUI);
/// The card inventory's list rebuilt for a card item id (0: all).
void SetCardList(gfx::Node* cardInventory, int cardItemId);
/// The card inventory's mileage shop button shown or hidden.
void SetMileageButtonVisible(gfx::Node* cardInventory, bool visible);
void UpdateDiceInventory(gfx::Node* diceInventory);
void UpdateDiceInventoryAfterEnchant(gfx::Node* diceInventory);
/// The dice inventory takes the dice resale answer (message 25021).
void SellDice(gfx::Node* diceInventory, char* message, int length);
void UpdateAccInventory(gfx::Node* accInventory);
void RefreshAccInventory(gfx::Node* accInventory, int type);
/// The accessory inventory's tutorial pick of the first listed accessory, reset.
void ResetFirstInsertSkill();
/// The open dice detail popup updated.
void UpdateDiceDetail(gfx::Node* popup);
void UpdateDiceCollectionDetail(gfx::Node* popup);
void ShowDiceDetail(int64_t ownedUid);
void ShowDiceUpgradeResult(int64_t ownedUid, int levelBefore);
void ShowCardUpgradeResult(int64_t ownedUid);
void ShowAccEnchantResult(int64_t ownedUid);
void ShowMileageShop();
/// The open mileage buy popup takes the count the purchase gained.
void UpdateMileageItem(gfx::Node* popup, int gained);

}  // namespace myitemlinks
