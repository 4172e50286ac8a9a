// @file The ranking scene: its protocol and caches, its four tabs and their views.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"
#include "data/cNationRankCache.h"
#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"
#include "room/ranking/RankGraph.h"
#include "ui/CCQ7ScrollLayer.h"

class CCQ7UILayerEx;
class CCQ7ScrollLayer;
struct _RegionInfo;

/// Scene SCENE_RANKBASE (19), the ranking screen; the layer of the engine scene that `scene()` makes, tag 6.
///
/// Every received message is offered to `OnReceive` whether the scene is shown or not: the all-users map,
/// the nation cache, the hall-of-fame cache and the clan list stay current from any screen; the screen is
/// touched only while the scene is current.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
/// - Times are server seconds (`cGlobal::getServerTime`); a list is asked again when its fetch time is more
///   than 60 s old.
/// - Main thread only.
class cRankScene : public cSceneBase, public CCQ7ScrollLayerDelegate {
public:
    ORVITH_SCENE_FACTORIES(cRankScene, SCENE_RANKBASE);
    ~cRankScene() override;

    enum eTab { TAB_CLAN = 0, TAB_ALL = 1, TAB_NATION = 2, TAB_FRIEND = 3 };
    /// The view a tab shows (what `UpdateContent` built last).
    enum class eView { None, Clan, AllRank, AllRankCalc, NationNormal, NationCalc, NationPrep, Friend };

    static constexpr int kTagUILayer = 423;
    static constexpr int kTagListLayer = 560;
    static constexpr int kTagGraphBar = 561;
    static constexpr int kTagNationInfo = 563;
    static constexpr int kTagHallOfFame = 564;
    static constexpr int kTagLastWeekNation = 566;
    static constexpr int kTagCountryPopup = 562;
    static constexpr int kTagActionBalloon = 567;

    virtual int getTabState() { return m_tabState; }
    virtual void setTabState(int state) { m_tabState = state; }
    virtual std::map<int, _stHallOfFame>* getHallOfFameList() { return m_hallOfFameList; }
    /// Takes ownership; the replaced list is freed.
    virtual void setHallOfFameList(std::map<int, _stHallOfFame>* list);

    // --- scroll delegate ---
    void scrollLayerScrolling(bool top, bool bottom) override;
    void scrollOnChangeVisible(gfx::Node* node, bool visible) override;

    // --- scene hooks ---
    bool init() override;
    void StartScene() override;
    void EndScene() override;
    void ReconnectAfterProcess() override;
    CCQ7UILayer* getUILayer() override;
    void OnReceive(char* data, int id, int length) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Lets the tutorial manager start an out-of-game script.
    void onEnterTransitionDidFinish() override;
    /// Closes the group drop box on the all-users tab; never claims the touch.
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;

    // --- content ---
    void UpdateContent();
    void UpdateTabState();
    void InitTab();
    /// Tab commands by control name ("<btn>myranking", "<btn>total", "<btn>friend", "<btn>clan", "<btn>mylist").
    void OnCommand(gfx::Node* node, void* command);
    void runCommand(const std::string& name);
    /// The remaining-time text; `rankingRemainSchedule` runs it every second.
    void rankingRemainSchedule(float dt);
    /// Grows the graph bars to their targets; stops when all five are done.
    void ScheduleGaugeAnimation(float dt);

    // all users
    void SetAllRankInfo();
    void SetReadyToAllRank();
    void SetMyAllRankInfo();
    void UpdateAllRankInfo();
    void AddAllRankList(bool down);
    void SetAllrankKind(int kind);
    /// The grade table in "<layer>NotMyRank" of the all-users view (hidden at first).
    void SetInitAllRankInfo(CCQ7UILayer* layer);
    /// The player's panel ("myrank_N" in "<layer>myrank"): tier emblem, grade name or rank, score.
    void SetMyRank(CCQ7UILayer* layer);
    void SetMyInfoForAllRank();
    /// The reward of the player's current position ("<_scene>item", "<_text>item_num").
    void SetMyRankReward(CCQ7UILayer* layer, int rank, int64_t score);
    void SetAllRankButtonText();
    /// The list (true) or the grade table (false).
    void SetAllRankMyInfo(bool show);
    void showAllRankDropBox(bool show);
    void updateAllRAnkDropBox();
    bool isDropBoxShown() const { return m_dropBoxShown; }
    /// The grade text and the reward text of the player's panel, as last shown.
    const std::string& getMyGradeText() const { return m_myGradeText; }
    const std::string& getMyRewardText() const { return m_myRewardText; }
    void OnCommandAllRankList(const std::string& name, int64_t uid = 0);
    /// Asks the top window of the all-users list.
    void askAllRankTop();
    // nation
    void checkUIState();
    void recievedPrevRankToList();
    void recievedPrevRankToDetailPopup();
    void SetInternationalRank();
    void SetCalculateNationRank();
    void SetReadyToRank();
    /// The previous-weeks panel of the preparation and calculation views: the last known rank of the player's
    /// nation, its flag, name and score, and the graph.
    void SetPrevWeekRank(CCQ7UILayer* layer);
    void AddNationRankList();
    void OnCommandNationRankList(const std::string& name, int key = -1);
    void popToHallOfFame(int year);
    // clan
    void SetClanRankInfo();
    void SetClanRankMyList();
    /// The player's clan panel ("Clan_my_rank" or "Clan_no" in "<layer>myrank", tag 568).
    void SetMyClanInfo();
    /// "<btn>invite", "<btn>search", "<btn>rank" and the switch label by membership and level.
    void UpdateClanBtn();
    /// The clan notice: "<text>no_clan", "<text>clan", or during the golden-key event "<scene>time" with the
    /// chest of the clan's keys, its level and the time left.
    void UpdateClanNotification();
    /// "<btn>invite", "<btn>rank", "<btn>info", "<btn>search" of the clan view.
    void OnCommandClanInfo(const std::string& name);
    void UpdateClanRankList();
    void AddClanRankList(bool down);
    // friends
    void SetFriendRankInfo();
    /// "<btn>best", "<btn>info", "<btn>facebook", "<btn>mylist" of the friend view.
    void OnCommandFriendInfo(const std::string& name);
    /// "<btn>list" of a user row (uid of the row), "<btn>01".."<btn>03" of the action balloon, "<btn>info".
    void OnCommandRankList(const std::string& name, int64_t uid);
    /// Opens the action balloon at the list row of the user; nothing when no row carries the uid.
    void ShowBalloon(int64_t uid);
    void ShowBalloonImp(gfx::Node* row, int64_t uid);
    /// The player counts as connected to the social network (an account id of two characters or more).
    static bool isSocialConnected();

    // --- state read by the tabs and the tests ---
    eView getShownView() const { return m_view; }
    int getGroupKind() const { return m_groupKind; }
    bool isPaging() const { return m_paging; }
    bool isPagingDown() const { return m_pagingDown; }
    int getHasMyAllRank() const { return m_hasMyAllRank; }
    int getClanViewOfMyClan() const { return m_clanViewOfMyClan; }
    int getLastShownRank() const { return m_lastShownRank; }
    int getAnchorRank() const { return m_anchorRank; }
    bool getClanListHasMore() const { return m_clanHasMore; }
    int getPrevRankTarget() const { return m_prevRankTarget; }
    const char* getSelectedNation() const { return m_selectedNation; }
    const _stNationalRankList& getMyNationRow() const { return m_myNationRow; }
    const std::array<int, 5>& getPrevRanks() const { return m_prevRanks; }
    const std::array<float, 5>& getGraphTargets() const { return m_graphTargets; }
    int getNationRowsShown() const { return m_nationRowsShown; }
    bool isGraphRunning() const { return m_graphScheduled; }
    /// Ranks of the all-users rows in list order (tags of the list).
    const std::vector<int>& getAllRankRows() const { return m_allRankRows; }
    /// Tags of the friend rows in list order; the player's own row carries `kMyRowMark` in `getFriendRowUids`.
    const std::vector<int>& getFriendRowTags() const { return m_friendRowTags; }
    const std::vector<int64_t>& getFriendRowUids() const { return m_friendRowUids; }
    /// The tag (rank) of the row the list scrolled to last (0 before any).
    int getScrolledTag() const { return m_scrolledTag; }
    /// The remaining-time text last shown and its label.
    const std::string& getRemainText() const { return m_remainText; }
    /// The calculation view's four lines ("HH:MM - HH:MM").
    const std::vector<std::string>& getCalcTimeTexts() const { return m_calcTimeTexts; }
    /// The nations of last week that the preparation view lists, in order.
    const std::vector<std::string>& getPrepNations() const { return m_prepNations; }

protected:
    cRankScene() = default;

private:
    // message handlers (body after the 16-byte header)
    void OnSC_RESULT_RANK_INFO(char* data, int length);
    void OnSC_NATION_RANK_WEEK(char* data, int length);
    void OnSC_NATION_PLAYER_RANK_WEEK(char* data, int length);
    void OnSC_NATION_CODE_CHANGE(char* data, int length);
    void OnSC_NATION_WEEK_DATA(char* data, int length);
    void OnSC_NATION_PLAYER(char* data, int length);
    void OnSC_NATIONPLAYER_LIKE(char* data, int length);
    void OnSC_NATIONLASTRANK(char* data, int length);
    void OnSC_HALL_OF_FAME(char* data, int length);
    void OnSC_NATION_CALC(char* data, int length);
    void OnSC_FAMILY_RANK_LIST(char* data, int length);

    bool isCurrent();
    int64_t now();
    /// The group kind of client option 75: global when above 0, else by tier.
    static int defaultGroupKind();
    void computeHasMyAllRank();
    /// Replaces the list layer (tag 560) under the my-ranking layer by the multi-scene (or an empty layer).
    CCQ7UILayerEx* makeListLayer(const char* multiScene, eView view);
    CCQ7ScrollLayer* listScroll();
    void startRemainSchedule();
    /// Starts the graph of the five previous ranks; the bars ("graph_0", tag 561) go into "<layer>graph%02d".
    void startGraph(CCQ7UILayer* layer);
    /// "nationrank_N" as the tab view with its commands and the player's panel.
    CCQ7UILayerEx* makeNationView(eView view);
    /// The nation panel's animations, flag, "<_text>rank" (the rank or "-") and name.
    void fillNationPanel(CCQ7UILayer* layer, int rank);
    void sendAllRankWindow(int start, int end);
    static bool isClanMember();
    /// The level that opens the clan menu (menu list data 10).
    static int clanMenuLevel();
    /// Rows that fit the list's view (at least 1).
    static int visibleRows(CCQ7ScrollLayer* scroll);
    /// Scrolls the all-users list so that the player's row sits in the middle.
    void scrollAroundMe(CCQ7ScrollLayer* scroll);
    /// The clan id of a user of the friend ranking (the player's own clan for the player), 0 when none.
    int64_t clanOfUser(int64_t uid);

    int m_tabState = TAB_ALL;
    std::map<int, _stHallOfFame>* m_hallOfFameList = nullptr;  ///< owned
    int m_prevRankTarget = 0;
    char m_selectedNation[5] = {};
    gfx::Node* m_tabButtons[4] = {};
    gfx::Node* m_myRankingLayer = nullptr;  ///< "<layer>myranking" of the UI layer
    bool m_paging = false;
    bool m_pagingDown = false;
    int m_hasMyAllRank = 1;
    int m_clanViewOfMyClan = 1;
    int m_lastShownRank = 0;
    int m_anchorRank = 0;
    bool m_clanHasMore = false;
    int m_groupKind = 2;
    CCQ7UILayerEx* m_uiLayer = nullptr;     ///< child tag 423
    const _RegionInfo* m_myRegion = nullptr;
    _stNationalRankList m_myNationRow;
    std::array<int, 5> m_prevRanks{};
    std::array<float, 5> m_graphTargets{};
    int m_myNationWinCount = 0;
    int m_nationRowsShown = 0;

    eView m_view = eView::None;
    std::vector<int> m_allRankRows;
    std::vector<int> m_friendRowTags;
    std::vector<int64_t> m_friendRowUids;
    std::string m_remainText;
    std::vector<std::string> m_calcTimeTexts;
    std::vector<std::string> m_prepNations;
    bool m_remainScheduled = false;
    bool m_graphScheduled = false;
    ranking::GraphBars m_graph;  ///< the graph bars' clock
    int64_t m_balloonUid = 0;
    int m_scrolledTag = 0;
    int m_clanChestCube = -1;  ///< reward cube of the chest icon in the clan notice, -1 none
    bool m_dropBoxShown = false;
    std::string m_myGradeText;
    std::string m_myRewardText;  ///< the user of the open action balloon
};
