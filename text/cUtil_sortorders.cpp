// @file The shared list orderings.
#include "text/SortOrders.h"

namespace {

/// Kind 13 first, then 14, then the rest.
int specialAbilityGroup(int kind) { return kind == 13 ? 0 : kind == 14 ? 1 : 2; }

}  // namespace

// The strict > puts the higher event first and makes equal events compare false both ways, which
// std::sort requires of its ordering.
bool compareGuideChestInfoEvent(const _GuideChestInfo& a, const _GuideChestInfo& b) { return a.event > b.event; }

bool SortIndexLow(const PUZZLE_MAP_INFO& a, const PUZZLE_MAP_INFO& b) { return a.index < b.index; }
bool SortIndexHigh(const PUZZLE_MAP_INFO& a, const PUZZLE_MAP_INFO& b) { return a.index > b.index; }
bool SortRewardLow(const PUZZLE_MAP_INFO& a, const PUZZLE_MAP_INFO& b) { return a.reward_sort < b.reward_sort; }
bool SortRewardHigh(const PUZZLE_MAP_INFO& a, const PUZZLE_MAP_INFO& b) { return a.reward_sort > b.reward_sort; }

bool CompareFAMILY_JOIN_LIMITED_GRADE(const stFAMILY_JOIN_LIMITED_GRADE& a, const stFAMILY_JOIN_LIMITED_GRADE& b) {
    return a.nGrade < b.nGrade;
}

// Orders by npcDiceItemInfoUID and uses tutorialUID only to break ties. The elements are pointers
// and are read without a check, so the list must hold no null entries.
bool _compareTuroialList(const TutorialRewardInfo* a, const TutorialRewardInfo* b) {
    if (a->npcDiceItemInfoUID != b->npcDiceItemInfoUID) return a->npcDiceItemInfoUID < b->npcDiceItemInfoUID;
    return a->tutorialUID < b->tutorialUID;
}

bool compareCharSpecialAbility(const _stCharSpecialAbility& a, const _stCharSpecialAbility& b) {
    const int groupA = specialAbilityGroup(a.abilityType);
    const int groupB = specialAbilityGroup(b.abilityType);
    // The group decides before the level: kind 13 at level 50 comes ahead of kind 14 at level 1,
    // and both come ahead of kind 5 at level 0.
    if (groupA != groupB) return groupA < groupB;
    return a.nOpenLevel < b.nOpenLevel;
}
