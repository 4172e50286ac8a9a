// @file The friends scene: the social and game friend tabs, hearts, refreshes, requests, search and sharing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cLifeToken.h"
#include "core/cSceneBase.h"
#include "data/ModelWireRecords.h"

class CCQ7ScrollLayer;
class CCQ7UILayerEx;
class cFriendInfo;
class cFriendListItem;

/// Scene SCENE_FRIENDBASE (the friends scene, child tag 6 of its engine scene): the tab background
/// ("spr/lobby_tabbg.q7spr", "lobbyBg_friend", tag 425) with the content of the shown tab (tag 570 of its
/// "<layer>myranking"): 1 social friends, 2 game friends.
///
/// Made once by the scene manager's registry and owned by its engine scene; it gets every packet, shown or not.
///
/// Always holds:
/// - A tab's list is asked for automatically at most every 60 s and by its refresh button at most every 10 s;
///   a manual refresh within 10 s of the last request of the tab sends nothing.
/// - While content is shown its rows are refreshed every 2 s (`UpdateLimitTime`).
///
/// Points of attention:
/// - The age flag (the settings' child lock) removes every social feature: the social tab, the Facebook
///   connection and the share buttons.
/// - Lists sort by (number, social id) compared as values, newest requests first.
/// - Times are server seconds. Main thread only.
class cFriendBaseScene : public cSceneBase {
public:
    /// Constants scripts read on the class table.
    enum { MAX_FRIEND_TAP = 2, MAX_GETFRIEND_TAB = 2, MINUTE_SECONDS = 60, HOUR_SECONS = 3600, DAY_SECONDS = 86400, MONTHLY_SECONDS = 2592000, YEAR_SECONDS = 31536000, MAX_BOOKMARK_FRIEND_COUNT = 30, MAX_ACCEPT_FRIEND_COUNT = 30, MAX_SEND_FRIEND_COUNT = 30, VIEW_BOOKMARK_IMG_COUNT = 1, VIEW_BOOKMARK_MSG_COUNT = 1 };
    ORVITH_SCENE_FACTORIES(cFriendBaseScene, SCENE_FRIENDBASE);

    static constexpr int kTagUI = 425;
    static constexpr int kTagContent = 570;
    static constexpr int kTagHeartButton = 571;
    static constexpr int kTagReward = 572;
    static constexpr int kTagRewardDisabled = 573;
    static constexpr int kTagBalloon = 576;
    static constexpr int kTagSearch = 131;
    static constexpr int kTagFoundBox = 132;
    static constexpr int kTagPlayerCode = 133;
    static constexpr int kTagShare = 577;
    static constexpr int kTagMessageBox = 499;
    static constexpr int kAutoRefresh = 60;
    static constexpr int kButtonWait = 10;
    static constexpr float kUpdateInterval = 2.0f;
    static constexpr int kMaxGameFriends = 30;

    /// A sort key: the number, then the social id, compared as values.
    using SortKey = std::tuple<int64_t, int64_t, std::string>;

    bool init() override;
    /// Removes the UI layer and forgets the recommendations, the four times and the pending request.
    void clearScene();
    void StartScene() override;
    void EndScene() override;
    void ReconnectAfterProcess() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void OnReceive(char* message, int id, int length) override;
    CCQ7UILayer* getUILayer() override;
    /// The node that holds the shown tab's content (tag 570): "<layer>myranking" of the tab background.
    gfx::Node* getMainContainer() const { return m_main; }
    void setMainContainer(gfx::Node* container) { m_main = container; }
    int onscriptCommandMessage(const char* command, int a, int b) override;

    virtual int getState() { return m_state; }
    virtual void setState(int state) { m_state = state; }
    /// Shows or hides the friend-request mark "<_scene>new2".
    void setRequestNewMark(bool shown);
    bool getRequestNewMark() const { return m_requestNewMark; }

    /// The single refresh entry: marks, then a list request when due, else the content of each tab.
    void UpdateFriendScene();
    void UpdateTabButtonEnable();
    void Receive_LOGIN_FRIENDINFO(bool changed);
    void Receive_LOGIN_BOOKMARKFRIENDINFO(bool changed);
    /// Clears the four refresh stamps, so the next update asks again.
    void ResetRefreshTime();

    void SetFacebookFriend();
    void SetBookMarkFriend();
    void OrderByFriendList(CCQ7ScrollLayer* list, int direction, int kind);
    void FaceBookFriendSort(int direction, CCQ7ScrollLayer* list);
    void GameFriendSort(int direction, CCQ7ScrollLayer* list);
    void GameFriendRegistSort(CCQ7ScrollLayer* list);
    /// The uids of `keys` in ascending key order (descending when `direction` is not 0).
    static std::vector<int64_t> sortedUids(std::vector<std::pair<SortKey, int64_t>> keys, int direction);

    CCQ7UILayerEx* GetFriendRewardList();
    /// The invitation row ("facebook_list"), its commands to `OnCommandBMFriend`; made for the scripts.
    CCQ7UILayerEx* GetFriendInviteList();
    CCQ7UILayerEx* GetRegisteredSomeoneList(cFriendInfo* info, bool sent);
    CCQ7UILayerEx* GetRecommandList(_stRECOMMAND_FRIEND_INFO& info);

    /// Runs every row's 2 s refresh and the footer, the automatic refresh and the refresh button.
    void UpdateLimitTime(float dt);
    int GetEnableHeartSendCount();
    std::string GetEnableHeartUser();
    void SendHeartAll();
    void OnSendHeartAll(gfx::Node* sender, void* command);
    /// The soonest next heart time of the rows that is positive (0 when none) of the last update.
    int64_t getNextHeartTime() const { return m_nextHeartTime; }

    void UpdatePlayerCode();
    /// The friend code in groups of three digits from the right, one space between groups.
    static std::string FormatFriendCode(int64_t code);
    /// How long ago: a year, months, days, hours or minutes (at least one minute).
    static std::string getLateTime(long seconds);
    bool checkCanInvite(bool notify);
    void CallFBInvite();
    void rejectFriend(int64_t uid);
    void showBalloon(cFriendListItem* row, int64_t uid);

    void OnCommand(gfx::Node* sender, void* command);
    void OnCommandFBFriend(gfx::Node* sender, void* command);
    void OnCommandBMFriend(gfx::Node* sender, void* command);
    void OnCommandFBInvite(gfx::Node* sender, void* command);
    void OnCommandFBFriendReward(gfx::Node* sender, void* command);
    /// Answers of the request boxes: "<btn>yesBtn" removes the friend of the box (13024).
    void OnCommandGetFriend(gfx::Node* sender, void* command);
    void OnCommandGetFriendListItem(gfx::Node* sender, void* command);
    /// The found player's confirmation: "<btn>yesBtn" asks for the friendship and closes the search.
    void OnCommandIsSearchAdd(gfx::Node* sender, void* command);
    void OnCommandDirectGet(gfx::Node* sender, void* command);
    void DirectGetProcFriendBaseScene(gfx::Node* sender);
    void DirectGetEffectForGoodsFriendBaseScene();

    std::map<int64_t, _stRECOMMAND_FRIEND_INFO>& getRecommandFriendMap() { return m_recommend; }
    _stRECOMMAND_FRIEND_INFO* getRecommandFriend(int64_t uid);
    void setRecommandFriend(const _stRECOMMAND_FRIEND_INFO& info);

    // --- test views ---
    int getSortDirection() const { return m_direction; }
    bool getRequestPending() const { return m_requestPending; }
    int64_t getButtonTime(int tab) const { return tab == 1 ? m_snsButtonTime : m_gameButtonTime; }
    int getPendingRewardStep() const { return m_pendingReward; }
    CCQ7UILayerEx* getContent() const;
    CCQ7ScrollLayer* getList() const;

protected:
    cFriendBaseScene() = default;

private:
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this
    bool hasFacebook() const;
    bool ageLocked() const;
    void buildContent(bool social);
    void startUpdate();
    void stopUpdate();
    void manualRefresh(int tab);
    void heartToOne(int64_t uid);
    void info(int64_t uid);
    void addFriend(int64_t uid);
    void onFound(int64_t uid, const std::string& nickname);
    void closeMessageBox();
    void openShare();
    void toggleSort(int kind);
    void askHeartAll();

    int m_state = 0;                ///< shown tab
    bool m_requestNewMark = false;  ///< the friend-request mark is shown
    gfx::Node* m_ui = nullptr;      ///< the tab background (child), or null
    gfx::Node* m_main = nullptr;    ///< its "<layer>myranking", or null
    int m_direction = 1;            ///< 1 descending
    bool m_requestPending = false;  ///< the scene's own list request is on its way
    int64_t m_snsButtonTime = 0;
    int64_t m_snsRefreshTime = 0;
    int64_t m_gameButtonTime = 0;
    int64_t m_gameRefreshTime = 0;
    int m_pendingReward = -1;       ///< the reward step whose claim is on its way
    int64_t m_nextHeartTime = 0;
    std::map<int64_t, _stRECOMMAND_FRIEND_INFO> m_recommend;
};
