// @file The clan state: the own clan and membership, members and join requests, invitations, clan lists,
// ranking rows, home avatars, the permission and limit rules and the local persistence.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "clan/ClanTypes.h"
#include "clan/FamilyChatData.h"
#include "core/cLifeToken.h"
#include "core/cSingleton.h"
#include "data/ClientLobbyRecords.h"
#include "data/cFamilyMemberInfo.h"
#include "host/engine/Node.h"
#include "host/engine/Ref.h"
#include "net/MsgWireRecords.h"
#include "text/GeometryUtil.h"

/// The clan state (cSingleton<cClanManager>), reset by `Init` at every game login and filled by the clan
/// answers. The application object deletes it at the end of the process.
///
/// Points of attention:
/// - Main thread only.
/// - `familyInfo.MemberCount` follows the member map on every add and remove.
/// - Times are server seconds (`cGlobal::getServerTime`) except the chat flood control, which counts on the
///   monotonic clock (`gfx::Clock::tickNanoseconds`).
class cClanManager : public gfx::Ref, public cSingleton<cClanManager> {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    using MemberMap = std::map<int64_t, std::unique_ptr<cFamilyMemberInfo>>;
    using RankMap = std::map<int64_t, stSC_FAMILY_RANK_INFO>;

    cClanManager();
    ~cClanManager() override;

    // --- life cycle ---
    /// The reset of a game login (the received invitations, ranking rows and home avatars stay).
    void Init();
    /// Leaving, being kicked or a destroyed clan: the clan and its lists go; the membership record stays.
    void clearFamilyManager();

    // --- own clan and membership ---
    stFAMILY_INFO& getFamilyInfo() { return m_familyInfo; }
    void setFamilyInfo(const stFAMILY_INFO& info);
    USER_FAMILY_INFO getUserInfo() const { return m_userInfo; }
    USER_FAMILY_INFO* getUserInfoRef() { return &m_userInfo; }
    void setUserInfo(const USER_FAMILY_INFO& info) { m_userInfo = info; }
    int64_t getFamID() const { return m_familyInfo.FamID; }
    int32_t getFamilyStatus() const { return m_userInfo.FamStatus; }
    bool isFamilyMember() const { return m_userInfo.FamStatus == FM_STATUS_MEMBER; }
    /// Sets the membership status to member (6) or none (0).
    void setIsFamilyMember(bool member) { m_userInfo.FamStatus = member ? FM_STATUS_MEMBER : FM_STATUS_NONE; }
    /// The own clan and a member of it.
    bool isMyFamily(int64_t famID) const { return famID == m_familyInfo.FamID && isFamilyMember(); }
    /// The membership record arrived since the last `Init`.
    bool isReady() const { return m_myInfoReceived; }
    void setReady(bool ready) { m_myInfoReceived = ready; }
    bool isUpdateEmblem(const stEMBLEM_INFO& emblem) const;
    void updateGoldenKeyCount(int64_t n) { m_familyInfo.GoldenKey = n; }
    /// The own clan's emblem as the emblem table's data (order 0).
    stFAMILY_EMBLEM_LIST_DATA getMyFamilyEmblem() const { return emblemData(m_familyInfo.EmblemInfo); }
    /// A clan emblem as the emblem table's data (order 0), as the emblem drawing takes it.
    static stFAMILY_EMBLEM_LIST_DATA emblemData(const stEMBLEM_INFO& emblem) {
        return stFAMILY_EMBLEM_LIST_DATA{0, emblem.Mark, emblem.BackGround, emblem.Frame, emblem.ColorIndex};
    }

    // --- members and join requests ---
    /// The member of the own clan with the uid, or null.
    cFamilyMemberInfo* getMember(int64_t uid) const;
    cFamilyMemberInfo* getMemberData(int64_t uid) const { return getMember(uid); }
    const MemberMap& getMemberList() const { return m_memberList; }
    cFamilyMemberInfo* getJoinWaitUser(int64_t uid) const;
    cFamilyMemberInfo* getJoinWaitUserData(int64_t uid) const { return getJoinWaitUser(uid); }
    bool isJoinWaitUser(int64_t uid) const { return getJoinWaitUser(uid) != nullptr; }
    const MemberMap& getJoinWaitUserList() const { return m_joinWaitUserList; }
    /// Adds or overwrites a member; an existing one keeps its client values.
    void addMember(const stFAMILY_MEMBER_INFO& rec);
    /// Adds a member object as it stands (owned; a member of that uid is replaced).
    void addMember(int64_t uid, cFamilyMemberInfo* member);
    void updateJoinWaitUser(const stFAMILY_MEMBER_INFO& rec);
    void acceptJoinWaitUser(const stFAMILY_MEMBER_INFO* rec);
    /// Status 6 to the members, 1 to the join requests, the rest skipped; members not listed stay.
    void addMemberList(const stFAMILY_MEMBER_INFO* recs, int count);
    void removeMember(int64_t uid);
    void removeJoinWaitUser(int64_t uid) { m_joinWaitUserList.erase(uid); }

    // --- member list of the clan shown ---
    std::vector<cFamilyMemberInfo>& getSearchMemberList() { return m_searchMemberList; }
    cFamilyMemberInfo* getSearchMember(int64_t uid);
    cFamilyMemberInfo* getSearchMemberData(int64_t uid) { return getSearchMember(uid); }
    void addSearchMemberInfo(const stFAMILY_MEMBER_INFO& rec);
    void removeSearchMember(int64_t uid);
    void clearSearchMemberList() { m_searchMemberList.clear(); }

    // --- clan lists ---
    const std::vector<stFAMILY_INFO>& getSearchFamilyList() const { return m_searchFamilyList; }
    int getSearchFamilyListCount() const { return static_cast<int>(m_searchFamilyList.size()); }
    void addSearchFamilyInfo(const stFAMILY_INFO& rec) { m_searchFamilyList.push_back(rec); }
    void clearSearchFamilyList() { m_searchFamilyList.clear(); }
    const std::vector<stFAMILY_INFO>& getRecommandFamilyList() const { return m_recommandFamilyList; }
    /// The recommended clans for the list, which sorts them in place.
    std::vector<stFAMILY_INFO>& getRecommandFamilyListRef() { return m_recommandFamilyList; }
    void addRecommandFamilyInfo(const stFAMILY_INFO& rec) { m_recommandFamilyList.push_back(rec); }
    void clearRecommandFamilyList() { m_recommandFamilyList.clear(); }
    /// Shuffles the recommended clans and keeps at most client option 69 of them.
    void SelectRecommandFamilyList();
    int64_t getSearchSelectFamilyID() const { return m_searchSelectFamilyID; }
    void setSearchSelectFamilyID(int64_t id) { m_searchSelectFamilyID = id; }
    /// The picked search row; the first row when nothing is picked; null when the pick is not listed.
    const stFAMILY_INFO* getSelectedSearchFamilyInfo() const;
    bool checkSelectedSearchMemberList() const;
    /// Remembers the search (unless `dontRemember`), shows the loading indicator and sends the search.
    void sendFamilySearch(const std::string& name, int lastIdx, int type, int memberCount, int rank, int joinMode,
                          int joinGrade, bool dontRemember, bool onlyCanJoin);
    const std::string& getLastSearchName() const { return m_lastSearchName; }
    int getLastSearchIdx() const { return m_lastSearchIdx; }
    int getLastSearchType() const { return m_lastSearchType; }
    int getLastSearchJoinMode() const { return m_lastSearchJoinMode; }
    int getLastSearchJoinGrade() const { return m_lastSearchJoinGrade; }
    bool getLastSearchOnlyCanJoin() const { return m_lastSearchOnlyCanJoin; }

    // --- received invitations ---
    const std::map<int64_t, stFamInviteInfo>& getFamilyRecvInviteList() const { return m_familyRecvInviteList; }
    std::map<int64_t, stFamInviteInfo>* getFamilyRecvInviteListRef() { return &m_familyRecvInviteList; }
    void DeleteFamilyInviteListData(int64_t famID) { m_familyRecvInviteList.erase(famID); }

    // --- clan ranking ---
    /// The clan ranking rows by rank.
    const RankMap& getRankList() const { return m_rankList; }
    void clearRankList() {
        m_rankList.clear();
        m_rankCursor = m_rankList.end();
    }
    /// Adds a row under its rank; a present rank keeps its row. Rows in rank order (a page of the ranking, before
    /// or after the rows held) cost a step each.
    void addRankList(const stSC_FAMILY_RANK_INFO& row);
    /// Copies the own clan's ranking row into the clan record.
    void updateFamilyInfoToRankInfo(const stSC_FAMILY_RANK_INFO& row);
    int64_t getLastRequestFamilyRankData() const { return m_lastRequestFamilyRankData; }
    void setLastRequestFamilyRankData(int64_t time) { m_lastRequestFamilyRankData = time; }

    // --- clan home avatars ---
    const std::map<int64_t, stFAM_HOME_PLAYER_INFO>& getPlayerListInHome() const { return m_playerListInHome; }
    int getPlayerListInHomeCount() const { return static_cast<int>(m_playerListInHome.size()); }
    /// A present avatar keeps its record.
    void enterPlayerAtHome(const stFAM_HOME_PLAYER_INFO& rec) { m_playerListInHome.emplace(int64_t{rec.userUID}, rec); }
    void exitPlayerAtHome(int64_t uid) { m_playerListInHome.erase(uid); }
    const stFAM_HOME_PLAYER_INFO* getPlayerInfoInHome(int64_t uid) const;
    void clearPlayerListInHome() { m_playerListInHome.clear(); }

    // --- room invitations of members ---
    void setFamilyRoomInviteTime(int64_t uid, int64_t time);
    int64_t getFamilyRoomInviteTime(int64_t uid) const;

    // --- the join flow, permissions and limits ---
    static bool checkGradeToPermit(int grade, int32_t set, int permit);
    /// The player's own permission: grade 0 holds every one; a grade without a set (-1) none.
    bool checkPermit(int permit) const;
    bool checkCreateLimitLv() const;
    /// Joining is allowed: the leave penalty has passed.
    bool checkReJoinLimitTime() const;
    /// Seconds of the leave penalty left (0 when none).
    int64_t getReJoinLimitTimeLeft() const;
    /// The text of the key with its time placeholders ("##DISPLAYTIME1##", "##DISPLAYTIME2##") filled with the
    /// seconds as a time left.
    static std::string timeLeftText(const char* key, int64_t seconds);
    void sendFamilyJoin(int requestType, const stFAMILY_INFO* clan);
    void sendFamilyJoinForInvite(int requestType, const stFamInviteInfo* invite);
    /// Answer of the join confirmation box.
    void onCommandJoin(gfx::Node* node, void* command);
    void sendJoinWaitAnswer(int64_t uid, bool accept);
    const std::string& getJoinRequestFamilyName() const { return m_joinRequestFamilyName; }
    int64_t getJoinRequestFamID() const { return m_joinRequestFamID; }

    // --- sent invitations (cool-down) ---
    /// True while an invitation to the player is within its cool-down; drops the expired ones first.
    bool CheckFamilySendInviteUser(int64_t uid);
    bool isFamilySendInviteUser(int64_t uid) { return CheckFamilySendInviteUser(uid); }
    void AddFamilySendInviteUser(int64_t uid);

    // --- new-invitation mark ---
    int64_t getLatestInviteExpireTime() const;
    void RecordLastInviteExpireTime();
    bool checkShowShowNewInvite() const;
    void RefreshFamilyInviteBubble();
    void updateInviteFamilyNewIcon(bool show);

    /// The one-time notice of a membership change seen at the next login.
    void showFamilyNoticePopup();
    /// Queues a clan OK box (tag 641) with the body text and the title's text into the lobby's clan-notice
    /// slot of the popup queue.
    static void queueClanBox(const std::string& body, const char* titleKey);

    // --- join grades ---
    std::string getStringJoinLimitedGrade(int type) const;
    int GetMaxGradeJoinLimitedGrade(int type) const;
    int GetMinGradeJoinLimitedGrade(int type) const;
    bool CanJoinLimitedGrade(int type) const;

    // --- grade and join-type names ---
    static const char* getStringMemberGrade(int grade);
    static const char* getStringJoinType(int type);

    // --- golden-key event ---
    /// The golden-key event state 0..6 (the first test that applies decides).
    int GetGoldenKeyEventState() const;
    /// The event of kind 143 runs (start <= now <= end).
    bool isGoldenKeyEvent() const;
    /// It runs and its gathering phase has begun (now > its get-limit time).
    bool isGoldenKeyGatherTime() const;
    /// The member joined before the event began.
    bool canJoinGoldenKeyEvent(const stFAMILY_MEMBER_INFO* member) const;

    // --- item-support event ---
    bool isItemSupportEventRunning() const;
    int getItemSupportGroupID() const;
    /// Kind 1 weekdays, 2 weekends (server local standard time), 3 always, other kinds never.
    static bool isItemSupportDate(int kind);
    /// A random foothold colour 0..5 for the own avatar when it has none.
    void assignPlayerColorForRandom();

    /// The golden keys won in the last finished game and not shown yet.
    int64_t getGameChestKeyReward() const { return m_earnedGoldenKeyCount; }
    void setGameChestKeyReward(int64_t keys) { m_earnedGoldenKeyCount = keys; }

    // --- chat flood control (monotonic clock) ---
    bool isContinousChatBlocked() const;
    /// Counts one line about to be sent; false when it is refused.
    bool isContinousChatAvailable();

    // --- chat list ---
    /// Converts one received entry; true when it is kept.
    bool makeChatData(stFAMILY_CHAT_LIST_DATA& entry, const stSC_FAM_CHAT_LIST& received) const;
    /// False when an entry of the same time, sender and text is listed.
    bool checkHaveSameChatData(const stFAMILY_CHAT_LIST_DATA& entry) const;
    /// Adds a batch of received entries in order, then sorts and limits (nothing while chat is switched off).
    void addFamilyChatList(const stSC_FAM_CHAT_LIST* entries, int count);
    /// Age limit, sort by time (furniture bought before the other furniture notices of the same time) and
    /// the count limit, which keeps the newest entries.
    void sortChatList();
    bool checkFamilyChatShowSetting(const stFAMILY_CHAT_LIST_DATA& entry) const;
    int getNewFamilyChatCount() const;
    const std::vector<stFAMILY_CHAT_LIST_DATA>& getFamilyChatList() const { return m_familyChatList; }
    void addFamilyChatData(const stFAMILY_CHAT_LIST_DATA& entry) { m_familyChatList.push_back(entry); }
    void clearFamilyChatList() { m_familyChatList.clear(); }
    void setIgnoreChatBySupportID(int64_t id);
    void updateItemSupportData(int64_t time, const FAMILY_ITEM_SUPPORT_INFO& info, stFAMILY_CHAT_LIST_DATA& out);
    /// One message per requester: a fulfilled request removes it, another replaces it.
    void updateDashboardMessage(const FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE& message);

    // --- chat ---
    /// The player's open item-support requests: 1 while his request record holds one, else 0.
    int getItemSupportCount() const { return m_itemSupportInfo.SupportID != 0 ? 1 : 0; }
    int64_t getLastChatViewTime() const { return m_lastChatViewTime; }
    void updateFamilyChatViewTime();

    // --- item support ---
    FAMILY_ITEM_SUPPORT_INFO getItemSupportInfo() const { return m_itemSupportInfo; }
    void setItemSupportInfo(const FAMILY_ITEM_SUPPORT_INFO& info) { m_itemSupportInfo = info; }
    int64_t getDonateDayPoint() const { return m_donateDayPoint; }
    void setDonateDayPoint(int64_t points) { m_donateDayPoint = points; }
    int64_t getDonateDayPointEndDT() const { return m_donateDayPointEndDT; }
    void setDonateDayPointEndDT(int64_t time) { m_donateDayPointEndDT = time; }
    int getReceiveSuccessCount() const { return m_receiveSuccessCount; }
    void setReceiveSuccessCount(int count) { m_receiveSuccessCount = count; }
    const std::vector<FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE>& getDashboardMessage() const { return m_dashboardMessage; }
    bool isCooltimeRunning() const;
    bool hasReceiveSupportItem() const { return m_itemSupportInfo.HoldCount > 0; }
    void updateDonateDayPointEndDT();
    /// The player's daily donation limit from his ranking tier and level; 0 without tables, player or tier.
    int getDonateMaxDayPoint() const;
    /// Whether the player may donate one item to the request card (resets the points of an ended day first).
    bool isDonateAvailable(const stFAMILY_CHAT_LIST_DATA& entry);

    // --- persistence ---
    void saveFamilyStatusChangeTime();
    int64_t loadFamilyStatusChangeTime() const;
    /// The path of the status file ("" without the local player).
    std::string familyStatusFilePath() const;
    void setRecordInviteTime(int64_t time);
    int64_t getRecordInviteTime() const;

    /// Switches to the clan home (scene 32) unless it, the loading or the game scene is shown.
    void changeFamilyHomeScene(const stFAMILY_INFO* info, int enterType, bool unused);

private:
    void setMemberCount() { m_familyInfo.MemberCount = static_cast<int32_t>(m_memberList.size()); }
    void refreshHomeStats();
    void resetChatFlood();
    bool makeRequestCard(stFAMILY_CHAT_LIST_DATA& entry, const std::string& data) const;
    int64_t chatAgeLimit() const;
    void sendJoin(int64_t famID, int type);

    int64_t m_lastRequestFamilyRankData = 0;
    stFAMILY_INFO m_familyInfo{};
    USER_FAMILY_INFO m_userInfo{};
    MemberMap m_memberList;
    MemberMap m_joinWaitUserList;
    std::map<int64_t, std::pair<int64_t, int64_t>> m_sentInviteList;  ///< uid -> (send time, expiry)
    bool m_myInfoReceived = false;
    int64_t m_joinRequestFamID = 0;
    std::string m_joinRequestFamilyName;
    std::map<int64_t, stFamInviteInfo> m_familyRecvInviteList;
    std::string m_lastSearchName;
    int m_lastSearchIdx = 0;
    int m_lastSearchType = 1;
    int m_lastSearchJoinMode = 0;
    int m_lastSearchJoinGrade = 0;
    bool m_lastSearchOnlyCanJoin = false;
    std::vector<stFAMILY_INFO> m_searchFamilyList;
    std::vector<stFAMILY_INFO> m_recommandFamilyList;
    int64_t m_searchSelectFamilyID = 0;
    std::vector<cFamilyMemberInfo> m_searchMemberList;
    int m_joinRequestType = 0;
    int64_t m_lastChatViewTime = 0;
    RankMap m_rankList;
    RankMap::iterator m_rankCursor = m_rankList.end();  ///< the row added or found last (end: none)
    std::map<int64_t, stFAM_HOME_PLAYER_INFO> m_playerListInHome;
    std::map<int64_t, int64_t> m_roomInviteTimeList;
    int64_t m_earnedGoldenKeyCount = 0;
    int32_t m_chatSendCount = 0;
    int64_t m_chatWindowStart = 0;  ///< monotonic seconds
    int64_t m_chatBlockUntil = 0;   ///< monotonic seconds
    std::vector<FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE> m_dashboardMessage;
    std::vector<stFAMILY_CHAT_LIST_DATA> m_familyChatList;
    int64_t m_donateDayPoint = 0;
    int64_t m_donateDayPointEndDT = 0;
    int m_receiveSuccessCount = 0;
    FAMILY_ITEM_SUPPORT_INFO m_itemSupportInfo{};
};
