// @file Reading the puzzle map table as the puzzle screens see it: categories, puzzles of a category, stored
// placements, and fitting a picture into a layer.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/ClientGuideRecords.h"

#include "host/engine/Types.h"

namespace gfx {
class Node;
}
class CCQ7UILayer;
class CCQ7UILayerEx;

namespace puzzletable {

/// The defining puzzle of categories 1, 2, 3 ...: for each number the puzzle of lowest `index` with that
/// category, over the whole table; the list ends at the first number no puzzle has.
std::vector<PUZZLE_MAP_INFO> Categories();
/// The puzzles of a category (every puzzle for -1), ascending `index`.
std::vector<PUZZLE_MAP_INFO> Puzzles(int category);
/// The stored placements of a puzzle: only positions of its own pieces, a repeated one once.
std::set<int> LoadPlaced(int index);
/// The number of placements `LoadPlaced` gives.
int PlacedCount(int index);
/// A NUL-padded field as text.
std::string Field(const char* text, size_t size);
/// The string-table text of a key (the key itself without a string table).
std::string Text(const std::string& key);
/// Sets the font's text to the string-table text of the key; nothing without the font.
void SetText(CCQ7UILayer* controls, const char* font, const std::string& key);
/// Replaces `token` in the font's own text by `value`; nothing without the font.
void ReplaceInText(CCQ7UILayer* controls, const char* font, const char* token, const std::string& value);
/// "<scene>star_01".."<scene>star_05" visible up to the difficulty.
void ShowStars(CCQ7UILayer* controls, int difficulty);
/// The board picture of the puzzle ("spr/" + fileName, MultiSceneName) with every mask and grade layer hidden;
/// null when it does not load.
CCQ7UILayerEx* WholePicture(const PUZZLE_MAP_INFO& puzzle);
/// The size of a UI layer's own multi-scene ("<bound>"), else the node's content size.
gfx::Size SizeOf(const gfx::Node* node);
/// Scales `picture` uniformly to fit `layer` (a layer without a positive size keeps the scale); answers the
/// scale used.
float FitInto(gfx::Node* layer, gfx::Node* picture);

/// Hides a drop-down and stops its animation; nothing without it.
void CloseDropDown(gfx::Node* dropDown);
/// Enables or disables a button without the disabled tint; nothing for another node.
void EnableButton(gfx::Node* button, bool enabled);

}  // namespace puzzletable
