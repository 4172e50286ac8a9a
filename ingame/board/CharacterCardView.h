// @file The character card view of the board: a player's character card picture added into a layer.
#pragma once

namespace gfx {
class Node;
}
struct stCHARINFO;

/// Adds the card view of the record's card item (from the inventory's item rows), sized to the layer; nothing
/// without a layer or an item row.
void addCharacterCard(gfx::Node* layer, const stCHARINFO& charInfo);
