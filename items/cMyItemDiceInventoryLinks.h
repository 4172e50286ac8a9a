// @file The dice inventory's calls into the dice popups it opens but does not own.
#pragma once

#include <cstdint>

namespace gfx {
class Node;
}

/// What the dice inventory, its grid and its cells ask of the dice popups (collection detail 670, upgrade 675,
/// equip 678, resell 680). Each entry is one call. The detail popup (668) and the upgrade result (676) are
/// reached through the My Items scene's links (`myitemlinks`), which the scene uses too.
///
/// Main thread only.
namespace diceinventorylinks {

void ShowDiceCollectionDetail(int64_t diceId);
void ShowDiceUpgrade(int64_t ownedUid);
void ShowDiceEquip(int64_t ownedUid);
void ShowDiceResell();
/// The open resell popup (null or another node: nothing) adds or drops the owned uid from its selection.
void SelectResellDice(gfx::Node* popup, int64_t ownedUid, bool selected);

}  // namespace diceinventorylinks
