// @file Reading the puzzle map table for the puzzle screens.
#include "progress/PuzzleTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/cDataFileManager.h"
#include "host/engine/UserDefault.h"
#include "progress/GuideContent.h"
#include "progress/cPuzzleGame.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace puzzletable {

namespace {

// May be null, so each caller tests it and falls back to an empty result.
const cDataFileManager* Tables() { return cSingleton<cDataFileManager>::getInstance(); }

}  // namespace

std::vector<PUZZLE_MAP_INFO> Categories() {
    std::vector<PUZZLE_MAP_INFO> found;
    const cDataFileManager* tables = Tables();
    if (!tables) return found;
    const auto& maps = tables->getPuzzleMapData();
    // The loop has no upper limit of its own and stops at the first number without a puzzle: with
    // categories 1, 2 and 4 the result holds two entries, and category 4 is reachable only through
    // Puzzles.
    for (int category = 1;; ++category) {
        // Each search starts again at the front of the table, so the hit is the first entry in
        // table order.
        auto first = std::find_if(maps.begin(), maps.end(),
                                  [category](const auto& entry) { return entry.second.category == category; });
        if (first == maps.end()) break;
        found.push_back(first->second);
    }
    return found;
}

std::vector<PUZZLE_MAP_INFO> Puzzles(int category) {
    std::vector<PUZZLE_MAP_INFO> found;
    if (const cDataFileManager* tables = Tables())
        for (const auto& entry : tables->getPuzzleMapData())
            if (category == -1 || entry.second.category == category) found.push_back(entry.second);
    return found;
}

// Reads the comma-separated list kept in the user settings under the key from
// cPuzzleGame::StateKey. A missing table, missing settings or an empty value all give an empty
// set.
std::set<int> LoadPlaced(int index) {
    std::set<int> placed;
    const cDataFileManager* tables = Tables();
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    if (!tables || !settings) return placed;
    const std::string value = settings->getStringForKey(cPuzzleGame::StateKey(index).c_str(), "");
    if (value.empty()) return placed;
    std::vector<int> numbers;
    cUtil::stringSplitInt(value, ",", numbers);
    std::set<int> own;
    // The piece table decides what counts. With own positions 1 to 9, a stored "3,3,99" gives just
    // 3: the set drops the repeat and the filter drops 99.
    for (const PUZZLE_PCS_INFO& piece : tables->getPuzzlePCSData(index)) own.insert(piece.position);
    for (int number : numbers)
        if (own.count(number)) placed.insert(number);
    return placed;
}

// Reads and parses the stored text anew on each call; a caller that already holds the set can use
// its size.
int PlacedCount(int index) { return static_cast<int>(LoadPlaced(index).size()); }

// The length is bounded by the field size, so a field filled to its last byte without a NUL is not
// read past its end.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

std::string Text(const std::string& key) {
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    return strings ? std::string(strings->getText(key.c_str()).c_str()) : key;
}

void SetText(CCQ7UILayer* controls, const char* font, const std::string& key) {
    if (CCQ7Font* text = controls ? controls->getControlAsCCQ7Font(font) : nullptr) text->setText(Text(key).c_str());
}

void ReplaceInText(CCQ7UILayer* controls, const char* font, const char* token, const std::string& value) {
    CCQ7Font* text = controls ? controls->getControlAsCCQ7Font(font) : nullptr;
    if (!text) return;
    // The replacement uses up the token in the shown text. To show another value later, SetText
    // must first put the text with the token back.
    std::string own = text->getText().c_str();
    STRINGUTIL::replace(own, token, value);
    text->setText(own.c_str());
}

// Needs a non-null layer, unlike SetText and ReplaceInText. Stars missing from the scene are
// skipped.
void ShowStars(CCQ7UILayer* controls, int difficulty) {
    char name[32];
    for (int i = 1; i <= 5; ++i) {
        std::snprintf(name, sizeof name, "<scene>star_%02d", i);
        // Both states are set, so a reused layer is corrected too: difficulty 3 shows stars 1 to 3
        // and hides 4 and 5, and 0 hides all five.
        if (gfx::Node* star = controls->getControl(name)) star->setVisible(difficulty >= i);
    }
}

CCQ7UILayerEx* WholePicture(const PUZZLE_MAP_INFO& puzzle) {
    const std::string file = guidecontent::SprFile(Field(puzzle.fileName, sizeof puzzle.fileName));
    const std::string scene = Field(puzzle.MultiSceneName, sizeof puzzle.MultiSceneName);
    CCQ7UILayerEx* picture = file.empty() || scene.empty() ? nullptr : CCQ7UILayerEx::simpleUI(file.c_str(), scene.c_str());
    if (!picture) return nullptr;
    char name[32];
    // Piece numbers are padded to two digits but may grow to three: piece 7 is Mask_07, piece 120
    // is Mask_120. The cap of 999 keeps the longest name at 16 characters, well inside the buffer.
    // A piece without such a layer is passed over.
    for (int i = 1; i <= puzzle.pcsCount && i <= 999; ++i) {
        std::snprintf(name, sizeof name, "<scene>Mask_%02d", i);
        if (gfx::Node* mask = picture->getControl(name)) mask->setVisible(false);
        std::snprintf(name, sizeof name, "<_layer>Grade%02d", i);
        if (gfx::Node* grade = picture->getControl(name)) grade->setVisible(false);
    }
    return picture;
}

gfx::Size SizeOf(const gfx::Node* node) {
    if (!node) return gfx::Size();
    if (auto* ui = dynamic_cast<const CCQ7UILayer*>(node)) {
        const gfx::Size own = ui->getUIRect().size;
        // A multi-scene without a positive area says nothing useful, so the content size is used
        // instead.
        if (own.width > 0 && own.height > 0) return own;
    }
    return node->getContentSize();
}

float FitInto(gfx::Node* layer, gfx::Node* picture) {
    if (!layer || !picture) return 1.0f;
    const gfx::Size area = layer->getContentSize();
    const gfx::Size own = SizeOf(picture);
    // Keeps the divisions below away from zero and leaves the present scale as it is.
    if (area.width <= 0 || area.height <= 0 || own.width <= 0 || own.height <= 0) return picture->getScale();
    // The smaller ratio makes both sides fit: a 400 x 400 picture in a 200 x 100 layer has ratios
    // 0.5 and 0.25, so it is scaled by 0.25 to 100 x 100.
    const float scale = std::min(area.width / own.width, area.height / own.height);
    picture->setScale(scale);
    return scale;
}

void CloseDropDown(gfx::Node* dropDown) {
    if (!dropDown) return;
    dropDown->setVisible(false);
    // A node that is not a sprite has no animation to stop and is only hidden.
    if (auto* sprite = dynamic_cast<CCQ7Sprite*>(dropDown)) sprite->stopAnimation();
}

void EnableButton(gfx::Node* button, bool enabled) {
    // The tint is switched off before setEnabled, so that it is already off when the state
    // changes. The two casts are separate because a plain CCQ7MenuItemSprite has no tint switch
    // but can still be enabled.
    if (auto* tinted = dynamic_cast<CCQ7MenuItemSpriteEx*>(button)) tinted->setIsSetDisableColor(false);
    if (auto* item = dynamic_cast<CCQ7MenuItemSprite*>(button)) item->setEnabled(enabled);
}

}  // namespace puzzletable
