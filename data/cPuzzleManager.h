// @file The puzzle pieces the player holds per puzzle category and grade.
#pragma once

#include <map>
#include <memory>

#include "core/cSingleton.h"

/// Pieces held of one puzzle category: for each grade 1 to 6 the category, the grade and the count.
struct stPuzzlePCS {
    int category[6] = {0, 0, 0, 0, 0, 0};
    int grade[6] = {0, 0, 0, 0, 0, 0};
    int count[6] = {0, 0, 0, 0, 0, 0};
};

/// The pieces held per category (cSingleton<cPuzzleManager>, created on first use; lives for the process).
/// Categories 1, 2 and 3 exist from the start with 100 pieces of every grade (held counts are not stored).
///
/// --- Points of attention ---
/// - Grades outside 1 to 6 and unknown categories hold nothing: reads answer 0, adds change nothing and
///   uses are refused.
/// - Main thread only.
class cPuzzleManager : public cSingleton<cPuzzleManager> {
public:
    using stPuzzlePCS = ::stPuzzlePCS;

    cPuzzleManager();
    ~cPuzzleManager() override;

    /// The count held of a category and grade; 0 for an unknown category or grade.
    int GetPCS(int category, int grade) const;
    /// Adds the amount to the count of a category and grade (saturating); nothing when unknown.
    void addPCS(int category, int grade, int amount);
    /// Takes the amount when the count holds it (false and unchanged when it does not, for a negative
    /// amount or an unknown category or grade).
    bool usePCS(int category, int grade, int amount);
    /// Whether a puzzle map still has room and the player holds a piece of a grade below the map's highest
    /// piece grade (the new mark of the puzzle list).
    bool getNew(int mapIndex) const;
    /// Does nothing.
    void setPuzzleList() {}

private:
    /// The slot of a category's grade, or null.
    int* Slot(int category, int grade);
    const int* Slot(int category, int grade) const;

    std::map<int, std::unique_ptr<stPuzzlePCS>> m_pieces; ///< category to its pieces
};
