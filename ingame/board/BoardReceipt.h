// @file The city-exchange receipt's structure pictures: the block's structures in the giver's colour turning into
// the taker's.
#pragma once

#include "host/engine/Types.h"

namespace gfx {
class Node;
}  // namespace gfx
class CCQ7SpriteACT;
class CCQ7UILayer;
class CObjectBlock;

/// Both sprites centred on their content at the layer's centre, scaled 1.1: the first shows and hides after
/// receipt time 4, the second is hidden and shows then; each "tcv" track takes its colour when it is 0 or more.
void SetReceiptSprite(gfx::Node* layer, CCQ7SpriteACT* fromSprite, CCQ7SpriteACT* toSprite, int fromColour,
                      int toColour);
/// The sprite centred at the layer's centre, scaled 1.1, its "tcv" track in the colour when 0 or more.
void SetTakeOverSprite(gfx::Node* layer, CCQ7SpriteACT* sprite, int colour);
/// The receipt popup's structure layers for the block: land alone in "<_layer>1_1", else villa, building and
/// hotel in "<_layer>n_1", "<_layer>n_2", ... (n of them), a resort pair of the tourist count in
/// "<_layer>resort"; the matching "<scene>shadow_%d" shows and the others hide.
void SetReceiptBlockSprite(CCQ7UILayer* popup, CObjectBlock* block, int fromColour, int toColour);
/// The receipt flight of a block handed from one client seat to another: the receipt popup (z-order and tag 4100
/// on the game scene) jumps from the giver's HUD face to `target` (world), waits, and jumps on to the taker's
/// HUD face, growing and fading in and out, with the block's name and structures changing colour; the arrival
/// effect (4101) plays at the taker's HUD when the flight ends. Nothing without a game scene, a board or the block.
void SetReceiptBlockEffect(int block, int fromSeat, int toSeat, gfx::Vec2 target);
