// @file The puzzle list of one category and its rows, from which a puzzle is opened.
#pragma once

#include <map>
#include <string>

#include "data/ClientGuideRecords.h"
#include "ui/CCQ7UILayerEx.h"

/// One row of the puzzle list ("spr/Puzzle.q7spr", "list"): the whole picture, stars, filled count, reward and
/// the "new" mark; its "<btn>back" opens the puzzle on the puzzle scene.
///
/// Made by `create()` (autoreleased, null when the row does not load); owned by the list's scroll.
class cPuzzleListItem : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/Puzzle.q7spr";
    static constexpr const char* kMultiScene = "list";

    static cPuzzleListItem* create();
    void setInfo(const PUZZLE_MAP_INFO& record);
    void setDetail();
    void setNew();
    void OnCommand(gfx::Node* node, void* command);
    const PUZZLE_MAP_INFO& getInfo() const { return m_info; }

protected:
    cPuzzleListItem() = default;

private:
    PUZZLE_MAP_INFO m_info{};  ///< the row's puzzle
};

/// The puzzle list ("spr/Puzzle.q7spr", "Puzzle_main"): a category drop-down ("<scene>tap_bg" with one
/// "<_btn>map%d" per category) and the rows of the shown category in "<scroll>list".
///
/// Made by `create()` (autoreleased, null when it does not load); owned by the puzzle frame.
///
/// Points of attention:
/// - Main thread only.
class cPuzzleList : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/Puzzle.q7spr";
    static constexpr const char* kMultiScene = "Puzzle_main";

    static cPuzzleList* create();
    void InitTab();
    /// Lists the category's puzzles (category 1 for one without puzzles); nothing for the shown category.
    void setCategory(int category);
    void SetScrollItemEnable(bool enabled);
    void OnCommand(gfx::Node* node, void* command);

    int getCategory() const { return m_category; }
    const std::map<std::string, int>& getButtons() const { return m_buttons; }

protected:
    cPuzzleList() = default;

private:
    int m_category = 0;                   ///< shown category, 0 before the first
    std::map<std::string, int> m_buttons; ///< "<_btn>map%d" to its category
};
