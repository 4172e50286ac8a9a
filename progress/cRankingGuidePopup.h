// @file The ranking guide: the country ranking rewards and the player's own ranking brackets and grades.
#pragma once

#include <string>

#include "ui/CCQ7PopupEx.h"

struct _ALLRANK_REWARD_INFO;
class CCQ7UILayer;

/// Two tabs on "spr/lobby_tabbg.q7spr": 0 the country ranking rewards, 1 the player's ranking (the three rank
/// brackets and six score grades, a marker on the player's row and the player's tier).
///
/// Points of attention:
/// - One at a time on the current scene's popup layer (tag 424); `show` replaces the open one.
/// - Main thread only.
class cRankingGuidePopup : public CCQ7PopupEx {
public:
    enum RANK_GUIDE_TAB { TAB_NATION = 0, TAB_MY_RANKING = 1 };
    static constexpr int kTag = 424;
    static constexpr const char* kRankingFile = "spr/ranking.q7spr";

    /// Replaces the open guide by a new one on the tab; null when it does not load (the old one is gone).
    static cRankingGuidePopup* show(int tab);

    using CCQ7PopupEx::init;
    bool init(int tab);
    void initTab();
    void updateTab();
    void updateContent();
    void updateInternationalInfo();
    void updateGradeInfo();
    void SetBottomRewardInfo(CCQ7UILayer* ui);
    /// "reward_currency_item" (currency only) or "reward_currency_item2" filled from the record; null when none.
    static CCQ7UILayer* GetRewardUILayer(const _ALLRANK_REWARD_INFO* record);
    /// The nine grade rows of a ranking layout: rows 1 to 3 the rank brackets, 4 to 9 the score grades (their
    /// reward layouts in "<layer>item%02d", their bounds written into the authored "<text>percent%d").
    static void FillGradeRows(CCQ7UILayer* ui);
    void OnCommand(gfx::Node* node, void* command);

    int getTab() const { return m_tab; }
    /// The name of the layer that got the player's marker ("" when none).
    const std::string& getMarkerLayer() const { return m_markerLayer; }
    /// The tier layer that got the tier view ("" when none).
    const std::string& getTierLayer() const { return m_tierLayer; }

protected:
    cRankingGuidePopup() = default;

private:
    int m_tab = TAB_NATION;
    gfx::Node* m_tabButtons[2] = {};
    std::string m_markerLayer;
    std::string m_tierLayer;
};
