// @file The puzzle scene's intro: the category books, turned with two arrows and opened with "<btn>select".
#pragma once

#include <vector>

#include "data/ClientGuideRecords.h"
#include "ui/CCQ7UILayerEx.h"

class CCQ7UILayer;

/// The intro ("spr/Puzzle.q7spr", "puzzleSelect") over the layers of "spr/Puzzle_ef.q7spr": "ready" (tag 0,
/// looping) until "<btn>center", then "start" (tag 1) once, then "breath" (tag 2) where the arrows play the
/// rolls "MapRoll_Left" (tag 3) and "MapRoll_Right" (tag 4) and turn the current category.
///
/// Made by `create()` (autoreleased, null when it does not load); owned by the puzzle scene.
///
/// Points of attention:
/// - Without a category the cover slots stay empty and the current category stays 1.
/// - Main thread only.
class cPuzzleIntro : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/Puzzle.q7spr";
    static constexpr const char* kMultiScene = "puzzleSelect";
    static constexpr const char* kEffectFile = "spr/Puzzle_ef.q7spr";
    enum State { STATE_READY = 0, STATE_START = 1, STATE_BREATH = 2 };
    enum Kind { KIND_START = 1, KIND_BREATH = 2, KIND_ROLL_LEFT = 3, KIND_ROLL_RIGHT = 4 };

    static cPuzzleIntro* create();
    void initCategory();
    void updateState();
    void setBookLayer(CCQ7UILayer* layer, int kind, int category);
    void callbackEndFunc();
    void OnCommand(gfx::Node* node, void* command);

    int getState() const { return m_state; }
    int getCurrentCategory() const { return m_current; }
    const std::vector<PUZZLE_MAP_INFO>& getCovers() const { return m_covers; }

protected:
    cPuzzleIntro() = default;

private:
    /// Plays a roll over the breath layer and turns the current category by `step`.
    void roll(const char* multiScene, int tag, int kind, int step);
    /// Shows or hides the three book slots of the breath layer.
    void showBreathSlots(bool visible);
    /// Runs `callbackEndFunc` after `seconds`.
    void callbackAfter(float seconds);

    int m_state = STATE_READY;
    int m_current = 1;                     ///< 1-based category shown in the centre
    std::vector<PUZZLE_MAP_INFO> m_covers; ///< defining puzzle of each category
};
