// @file The puzzle board: the slots of one puzzle, filled by spending held pieces, and their local placements.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/ClientGuideRecords.h"
#include "ui/CCQ7UILayerEx.h"

/// One puzzle of the puzzle map table on "spr/Puzzle.q7spr" ("Puzzle"): its slots (the piece rows of the
/// puzzle), the placed set stored under "PUZZLE_MAP_STATE_%02d" as the ascending positions joined by ",",
/// and the held pieces of its category (`cPuzzleManager`) spent one at a time or all at once.
///
/// Made by `create()` (autoreleased, null when the board screen does not load); owned by its frame.
///
/// Points of attention:
/// - The record points into the table holder's map: the puzzle tables must not be reloaded while it is open.
/// - Main thread only.
class cPuzzleGame : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/Puzzle.q7spr";
    static constexpr const char* kMultiScene = "Puzzle";
    static constexpr int kGradeCount = 6;

    static cPuzzleGame* create();
    /// The settings key of a puzzle's placements.
    static std::string StateKey(int index);
    /// The letter of a grade 1..6 ("C" .. "S+"); "" for another value.
    static const char* GradeLetter(int grade);

    void setPuzzleIndex(int index);
    /// The current puzzle's category; 1 without a puzzle.
    int getCurrentCategory() const;
    bool checkUsePCS(int position) const;
    /// The current puzzle's free slots of the grade, table order.
    std::vector<PUZZLE_PCS_INFO> receiveCanUseIndex(int grade) const;
    /// One held piece of the grade into a random free slot of it, saved at once; the board is redrawn when the
    /// flight lands. Nothing without a free slot or a piece.
    void usePuzzle(int grade);
    /// Every grade's free slots from the held pieces: all in table order when enough are held, else as many
    /// random ones as are held.
    void AutoPuzzle();
    /// The previous (direction < 1) or next puzzle of the category, wrapping.
    void changePuzzle(int direction);
    using CCQ7UILayerEx::update;
    void update();
    void updatePuzzle(CCQ7UILayer* board);
    void upcatePCS();
    void updateReward();
    void didFinishUseAnimation();
    void savePuzzleState();
    void loadPuzzleState();
    void OnCommand(gfx::Node* node, void* command);

    const PUZZLE_MAP_INFO* getRecord() const { return m_record; }
    const std::map<int, bool>& getPlaced() const { return m_placed; }
    const std::map<int, bool>& getNewlyPlaced() const { return m_newlyPlaced; }

protected:
    cPuzzleGame() = default;

private:
    /// The flight of a spent piece to its slot; false when none is shown.
    bool startFlight(int grade, int position);
    void updateGauge();
    void setGradeButtonsEnabled(bool enabled);

    const PUZZLE_MAP_INFO* m_record = nullptr;   ///< the current puzzle, or none
    std::vector<PUZZLE_PCS_INFO> m_pieces;       ///< its piece rows, table order
    std::map<int, bool> m_placed;                ///< filled positions
    std::map<int, bool> m_newlyPlaced;           ///< positions filled by the last placement
};
