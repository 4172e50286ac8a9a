// @file The advanced clan search popup: ranking, member count, join type, join grade and the joinable filter.
#pragma once

#include <vector>

#include "rules/TarnelItemRecords_clan.h"
#include "ui/CCQ7PopupEx.h"

/// The popup that searches clans by ranking share, minimum member count, join type and join grade
/// ("advanced_search" of "spr/clan.q7spr"): popup-layer child 643, opened by the search popup.
///
/// Made by `node()` (autoreleased; a bare popup when the layout does not load), owned by the popup layer.
///
/// Points of attention:
/// - Steps outside their bounds are ignored; the join grades follow the table's display order.
/// - Only save and close check and start the command delay.
/// - Main thread only.
class cClanAdvancedSearchPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 643;
    static constexpr int kMaxRankingStep = 10;

    static cClanAdvancedSearchPopup* node();

    /// 1 for step 0, else step x 10 (percent).
    int GetRankingValue() const { return m_rankingStep == 0 ? 1 : m_rankingStep * 10; }
    int getMemberCount() const { return m_memberCount; }
    int getJoinType() const { return m_joinType; }
    int getJoinGrade() const { return m_joinGrade; }
    bool getOnlyCanJoin() const { return m_onlyCanJoin; }
    /// The command handler of the popup.
    void onAdvancedSearchCommand(gfx::Node* sender, void* command);

protected:
    cClanAdvancedSearchPopup() = default;
    bool initAdvancedSearch();

private:
    void updateRanking();
    void updateMembers();
    void updateJoinType();
    void updateJoinGrade();
    int joinGradeIndex() const;

    std::vector<stFAMILY_JOIN_LIMITED_GRADE> m_joinGradeRows;  ///< copied table rows, by display order
    int m_rankingStep = kMaxRankingStep;  ///< 0..10
    int m_memberCount = 1;                ///< minimum members, 1..option 13
    int m_joinType = 0;                   ///< 0 any, 1 at once, 2 on approval
    int m_joinGrade = 1;                  ///< a join-grade type
    bool m_onlyCanJoin = true;            ///< only clans the player can join
};
