// @file The ranking popups: nation information, nation player, hall of fame, last week's results and the rank
// reward box.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/cNationRankCache.h"
#include "net/MsgWireRecords.h"
#include "room/ranking/RankGraph.h"
#include "room/ranking/RankingRecords.h"
#include "ui/CCQ7PopupEx.h"

class CCQ7UILayerEx;
class cSimpleBalloon;
struct _RegionInfo;

namespace ranking {
/// Sets the text of a font control of the layer; nothing when the control is missing.
void SetControlText(CCQ7UILayer* layer, const char* name, const std::string& text);
/// Shows or hides a control; nothing when it is missing.
void SetControlVisible(CCQ7UILayer* layer, const char* name, bool visible);
/// Hands a command name to the tutorial hook.
void Hook(const std::string& name);
/// The region row of a nation code (looked up in lower case), or null.
const _RegionInfo* RegionOf(const std::string& code);
/// Loads the multi-scene of "spr/ranking.q7spr" into the popup; an empty popup when the layout is missing.
bool InitRankingPopup(CCQ7PopupEx* popup, const char* multiScene);
}  // namespace ranking

/// One player of a nation in the nation information popup.
struct _stNationMember {
    int64_t userUID = 0;
    int32_t itemInfoUID = 0;
    int32_t itemLevel = 0;
    std::string nickName;  ///< at most 64 characters
    int64_t rank = 0;
    int64_t totalUsers = 0;
    int64_t score = 0;
    int64_t likeCount = 0;
};

/// The nation information popup (tag 563): one nation's figures, its last five weeks and its players.
class cNationInfoPopup : public CCQ7PopupEx {
public:
    static cNationInfoPopup* node();
    /// The open popup of the current scene, or null.
    static cNationInfoPopup* find();
    /// Builds the popup of the answer's players and adds it (tag 563) when the nation is in the region table.
    static cNationInfoPopup* openFromAnswer(const std::string& code, const std::vector<strNationPlayerInfo>& players);

    bool initPopup();
    virtual std::string getNationCode() const { return m_code; }
    virtual void setNationCode(const std::string& code) { m_code = code; }
    virtual int getWinCount() const { return m_winCount; }
    virtual void setWinCount(int count) { m_winCount = count; }
    virtual int64_t getScore() const { return m_score; }
    virtual void setScore(int64_t score) { m_score = score; }
    virtual int64_t getMaxScore() const { return m_maxScore; }
    virtual void setMaxScore(int64_t score) { m_maxScore = score; }
    virtual int getRank() const { return m_rank; }
    virtual void setRank(int rank) { m_rank = rank; }
    virtual const _RegionInfo* getNationInfo() const { return m_region; }
    virtual void setNationInfo(const _RegionInfo* region) { m_region = region; }
    virtual std::map<int, _stNationMember>& getNationMemberList() { return m_members; }

    const std::array<int, 5>& getPrevRanks() const { return m_prevRanks; }
    const std::array<float, 5>& getGraphTargets() const { return m_graph.targets; }
    const ranking::GraphBars& getGraph() const { return m_graph; }
    bool isGraphRunning() const { return m_graphRunning; }
    /// Figures, flag, graph (bars tag 565) and the member rows; only with a region.
    void SetNationInfoUI();
    /// The member's row ("list2_0"); null when no reward grade holds its rank and score.
    CCQ7UILayerEx* GetNationMemberList(const _stNationMember& member);
    /// Grows the bars as the ranking scene's graph does; stops when all five are done.
    void ScheduleGaugeAnimation(float dt);
    /// "<btn>close" closes; "<btn>recommend" likes the member `uid` once per ranking cycle.
    void runCommand(const std::string& name, int64_t uid);
    void OnCommand(gfx::Node* node, void* command);
    /// The like answer: the member gains one like.
    void addLike(int64_t uid);

protected:
    cNationInfoPopup() = default;

private:
    std::string m_code;
    int m_winCount = 0;
    int64_t m_score = 0;
    int64_t m_maxScore = 0;
    int m_rank = 0;
    const _RegionInfo* m_region = nullptr;
    std::map<int, _stNationMember> m_members;  ///< by rank - 1
    std::array<int, 5> m_prevRanks{};
    ranking::GraphBars m_graph;
    bool m_graphRunning = false;

    void stopGraph();
};

/// The popup that announces that the player became a nation player.
class cNationPlayerGainPopup : public CCQ7PopupEx {
public:
    static cNationPlayerGainPopup* node();
    /// A popup for the queue that destroys its UI once the whole "nationalPerks" animation has played.
    static cNationPlayerGainPopup* createForQueue();
    bool initPopup();
    /// "nationalPerks" (open animation only), the player's nation-player flag, the texts shown by `ViewText`
    /// after the script delay of "<text>beatcountry".
    bool initNationGain();
    void ViewText();

protected:
    cNationPlayerGainPopup() = default;
};

/// The hall of fame (tag 564): the first three nations of every week of a year.
class cHallOfFame : public CCQ7PopupEx {
public:
    static cHallOfFame* node();
    bool initPopup();

    virtual std::map<int, _stHallOfFame>& getHallOfFameList() { return m_list; }
    virtual int getCurrentYear() const { return m_year; }
    virtual void setCurrentYear(int year) { m_year = year; }
    int getOrder() const { return m_order; }

    /// Redraws; the keys of the weeks shown, in list order, are kept for `getShownWeeks`.
    void SetHallOfFame();
    const std::vector<int>& getShownWeeks() const { return m_shownWeeks; }
    bool isLeftEnabled() const { return m_leftEnabled; }
    bool isRightEnabled() const { return m_rightEnabled; }
    /// "<btn>close", "<btn>recent" (order), "<btn>left" / "<btn>right" (year).
    void runCommand(const std::string& name);
    void OnCommand(gfx::Node* node, void* command);
    /// "%Y-%m-%d" of the UTC date.
    static std::string getTimeToDate(int64_t seconds);
    /// The week's item ("pop_competition_lst_N"): dates, and per place flag, name, wins and score; null when a
    /// place's nation is not in the region table.
    CCQ7UILayerEx* GetHallOfFameListItem(const _stHallOfFame& week);
    /// Frees the list.
    void onClosePopup() override;

protected:
    cHallOfFame() = default;

private:
    std::map<int, _stHallOfFame> m_list;
    int m_year = 0;
    int m_order = 0;  ///< 0 newest first, 1 oldest first
    std::vector<int> m_shownWeeks;
    bool m_leftEnabled = true;
    bool m_rightEnabled = true;
};

/// Last week's all-users result and rewards.
class cLastWeekAllRank : public CCQ7PopupEx {
public:
    static cLastWeekAllRank* node();
    bool initPopup();
    /// Fills the popup; false when the player was not ranked (the nation popup is asked instead and the popup
    /// closes).
    bool InitLastWeekAllRank(const RESULT_TOTAL_REWARD_INFO& result);
    /// Asks the nation popup when the nation ranking is on and last week's nation map holds rows.
    static bool askLastWeekNation();
    /// The reward list ("lastweeklyreward_List1_N", or "List2_N" with the rank reward item) into the layer.
    void SetMyRankReward(gfx::Node* layer, const RESULT_TOTAL_REWARD_INFO& result);
    /// The reset balloon (tag 248) over "<layer>balloon": the score and grade the new week starts from.
    cSimpleBalloon* showBalloon();
    void OnCallFuncClose(gfx::Node* node);
    /// "<btn>blank" the reset balloon, "<btn>close"; effect sound 7 first.
    void OnCommand(gfx::Node* node, void* command);
    int getTotalPlay() const { return m_totalPlay; }
    /// The reset balloon's starting score and grade name key for a last-week score.
    static std::pair<int64_t, std::string> resetInfo(int64_t lastWeekScore);

protected:
    cLastWeekAllRank() = default;

private:
    int m_totalPlay = 0;
};

/// Last week's nation result (tag 566), queued by the previous-ranks answer.
class cLastWeekNationRank : public CCQ7PopupEx {
public:
    static cLastWeekNationRank* node();
    bool initPopup();
    void initLastWeekNationRank();
    void SetMyNationPreData();
    /// Grows the bars (tag 561) as the ranking scene's graph does; stops when all five are done.
    void ScheduleGaugeAnimation(float dt);
    /// "<btn>close" (effect sound 7) stops the graph and closes.
    void OnCommand(gfx::Node* node, void* command);
    const std::array<float, 5>& getGraphTargets() const { return m_graph.targets; }
    const ranking::GraphBars& getGraph() const { return m_graph; }
    bool isGraphRunning() const { return m_graphRunning; }
    /// Nation codes of the top-nation rows filled, in order.
    const std::vector<std::string>& getListedNations() const { return m_listed; }

protected:
    cLastWeekNationRank() = default;

private:
    ranking::GraphBars m_graph;
    bool m_graphRunning = false;
    std::vector<std::string> m_listed;

    void stopGraph();
};

/// Told when the reward box effect ends.
class cRankRewardBoxOpenEffectDelegate {
public:
    virtual ~cRankRewardBoxOpenEffectDelegate() = default;
    virtual void didEndRankEffect() = 0;
};

/// The opening of a ranking reward box.
class cRankRewardBoxOpenEffect : public CCQ7PopupEx {
public:
    using CCQ7PopupEx::init;
    static cRankRewardBoxOpenEffect* create(cRankRewardBoxOpenEffectDelegate* delegate, int itemID);
    bool init(cRankRewardBoxOpenEffectDelegate* delegate, int itemID);
    bool initRankRewardEffect(int itemID);
    void setDelegate(cRankRewardBoxOpenEffectDelegate* delegate) { m_delegate = delegate; }
    void EndEffect(gfx::Node* node);
    /// Back (6) ends the effect for the delegate first.
    void onKeyReleased(int keyCode, gfx::Event* event) override;

protected:
    cRankRewardBoxOpenEffect() = default;

private:
    cRankRewardBoxOpenEffectDelegate* m_delegate = nullptr;  ///< not owned
};
