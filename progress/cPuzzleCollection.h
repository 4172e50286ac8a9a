// @file The puzzle album of the book popup: every puzzle in rows of three, sorted and filtered.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/ClientGuideRecords.h"
#include "ui/CCQ7UILayerEx.h"

/// One album entry ("spr/Puzzle.q7spr", "Puzzle_list"): number, reward, stars and the whole picture.
///
/// Made by `create()` (autoreleased, null when it does not load); owned by its album row.
class cPuzzleCollectionItem : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/Puzzle.q7spr";
    static constexpr const char* kMultiScene = "Puzzle_list";

    static cPuzzleCollectionItem* create();
    void setInfo(const PUZZLE_MAP_INFO& record);
    void setGrade();
    void setImage();
    void OnCommand(gfx::Node* node, void* command);
    const PUZZLE_MAP_INFO& getInfo() const { return m_info; }

protected:
    cPuzzleCollectionItem() = default;

private:
    PUZZLE_MAP_INFO m_info{};
};

/// The album ("spr/Puzzle.q7spr", "Puzzle_toggle"): sort buttons, a completion-order drop-down
/// ("<scene>tap_bg1") and a group drop-down ("<scene>tap_bg2"); "<scroll>item" holds rows of three entries
/// (children tagged 0, 1, 2), complete puzzles first when a completion order is chosen.
///
/// Made by `create()` (autoreleased, null when it does not load); owned by the book popup.
///
/// Points of attention:
/// - Rebuilt completely on every change of sort, completion order or group.
/// - Main thread only.
class cPuzzleCollection : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/Puzzle.q7spr";
    static constexpr const char* kMultiScene = "Puzzle_toggle";
    static constexpr int kAllGroups = -1;

    enum PUZZLE_SORT_TYPE { SORT_INDEX_ASC = 0, SORT_INDEX_DESC = 1, SORT_REWARD_ASC = 2, SORT_REWARD_DESC = 3 };
    enum PUZZLE_COMPLETESORT_TYPE { COMPLETE_NONE = 0, COMPLETE_FIRST = 1, COMPLETE_FIRST_2 = 2 };

    static cPuzzleCollection* create();
    void InitTab();
    void setSortType(int type);
    void setSortCompleteType(int type);
    void setShowGroupID(int group);
    void updateList();
    void SetScrollItemEnable(bool enabled);
    void OnCommand(gfx::Node* node, void* command);

    const std::map<std::string, int>& getGroups() const { return m_groups; }
    /// The `index` of every listed puzzle, rows in order.
    std::vector<int> listedIndexes() const;

protected:
    cPuzzleCollection() = default;

private:
    int m_sortType = SORT_INDEX_ASC;
    int m_completeType = COMPLETE_NONE;
    int m_group = kAllGroups;
    std::map<std::string, int> m_groups;  ///< "<_btn>sp%d" to its category, or -1 for all
};
