// @file The character card view of the board: a player's character card picture added into a layer.
#pragma once

namespace gfx {
class Node;
}
struct stCHARINFO;

// Not wired yet: will add the character card view of the record (card picture by item and level) to the layer;
// for now it records the call ("addCharacterCard(<card item id>)") and adds nothing.
void addCharacterCard(gfx::Node* layer, const stCHARINFO& charInfo);
