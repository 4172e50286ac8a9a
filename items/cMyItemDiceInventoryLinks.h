// @file The dice inventory's calls into the dice popups it opens but does not own.
#pragma once

#include <cstdint>

namespace gfx {
class Node;
}

/// What the dice inventory, its grid and its cells ask of the dice popups (detail 668, collection detail 670,
/// upgrade 675, upgrade result 676, equip 678, resell 680). Each entry is one call.
///
/// Main thread only.
namespace diceinventorylinks {

void ShowDiceDetail(int64_t ownedUid);
void ShowDiceCollectionDetail(int64_t diceId);
void ShowDiceUpgrade(int64_t ownedUid);
void ShowDiceEquip(int64_t ownedUid);
void ShowDiceUpgradeResult(int64_t ownedUid, int levelBefore);
void ShowDiceResell();
/// The open dice detail popup (null: none) redrawn.
void UpdateDiceDetail(gfx::Node* popup);
/// The open resell popup (null: none) adds or drops the owned uid from its selection.
void SelectResellDice(gfx::Node* popup, int64_t ownedUid, bool selected);

}  // namespace diceinventorylinks
