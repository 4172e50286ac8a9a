// @file The global game state: the client's copy of everything that outlives a scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cPrevSceneInfo.h"
#include "core/cSingleton.h"
#include "core/stRunActionLink.h"
#include "data/GlobalClientRecords.h"
#include "data/UserBuffInfo.h"
#include "data/cPlayer.h"
#include "host/engine/Ref.h"
#include "net/GlobalWireRecords.h"
#include "net/downloadContentManager.h"
#include "text/cBadFilter.h"
#include "ui/Q7String.h"

namespace gfx {
class Node;
}
class CRgnInfo;
class GlobalDataManager;
class TarnelItemManager;
class cAllRankInfo;
class cBlockedUserPopup;
class cBookMarkFriendInfo;
class cEventInfo;
class cFriendInfo;
class cGameResultHistoryInfo;
class cInventory;
class cKZJPAcount;
class cOption;
class cTarnelItem;
struct cJSON;
struct ROOMINFO;
struct _CUBE_DATA_INFO;
struct _ALLRANK_REWARD_INFO;
struct _ACHIEVEMENT_GROUP_DATA;
struct _ACHIEVEMENT_INFO_DATA;
struct _ITEM_INFO;
struct BuffInfo;
class cCardTarnelItem;
class cSkillItem;
struct SKILL_STORE_INFO;
struct SKILL_UID_INFO;
struct LUCKY_ITEM_PACK;
struct LUCKY_ITEM_PACK_RESET;
struct _stGetItemCount;
struct _SLEEPUSER_REWARD_INFO;

/// How another user is related to the player (GetRelationship and its two sources).
enum eRelationship {
    eRelationship_Unknown = 0,
    eRelationship_Facebook_Friend = 1,
    eRelationship_Bookmark_Friend = 2,
    eRelationship_Clan_Member = 3,
};

/// Length of the reset period of the daily free records, seconds.
extern int64_t TERM_REWARD_EVENT_ONDAY_RESET_TERM;

/// The property table of cGlobal, in declaration (and virtual table) order: P(type, name, initial).
/// Each row gives a virtual `get<name>` (returns a copy) then a virtual `set<name>`, and a member
/// `m_<name>`. The split around PrevSceneList keeps its getter-only slot in place.
#define CGLOBAL_PROPERTIES_A(P)                                                             \
    P(int32_t, MoneyPartition, 3)                                                           \
    P(int32_t, BuildVersion, 562)                                                           \
    P(int32_t, EncourageVersion, -1)                                                        \
    P(bool, IsRecvSPSendList, false)                                                        \
    P(bool, IsRecvFriendInviteList, false)                                                  \
    P(bool, AcceptingInvite, false)                                                         \
    P(bool, isTimeLineEvent, false)                                                         \
    P(bool, ReqTimeLine, false)                                                             \
    P(int64_t, EventReq, 0)                                                                 \
    P(cGlobal::TimeLineEventList, TimeLineEventList, cGlobal::TimeLineEventList())          \
    P(int32_t, LoginType, 1)                                                                \
    P(bool, IsLogin, false)                                                                 \
    P(bool, IsPlaydisconnect, false)                                                        \
    P(bool, IsNewLogin, false)                                                              \
    P(bool, IsPlayDisconnectLogin, false)                                                   \
    P(bool, IsCreateCharacter, true)                                                        \
    P(int32_t, MessageBlocked, 0)                                                           \
    P(int64_t, MyLastWeekRankScore, 0)                                                      \
    P(int64_t, MyUpdateDateTime, 0)                                                         \
    P(bool, MyPlayLastWeek, false)                                                          \
    P(int32_t, MyWeekwinNum, 0)                                                             \
    P(int32_t, MyWeekloseNum, 0)                                                            \
    P(int32_t, MySingleWinNum, 0)                                                           \
    P(int32_t, MySingleLoseNum, 0)                                                          \
    P(int32_t, MyTeamWinNum, 0)                                                             \
    P(int32_t, MyTeamLoseNum, 0)                                                            \
    P(int64_t, MycurrentWeekScore, 0)                                                       \
    P(int64_t, MycurrentWeekScore2, 0)                                                      \
    P(int32_t, MyBeforeAllRank, 0)                                                          \
    P(int32_t, MyBeforeAllScore, 0)                                                         \
    P(int32_t, MyCurrentAllRank, 0)                                                         \
    P(int32_t, MyCurrentAllRankTotalUser, 0)                                                \
    P(int32_t, MyLastWeekAllRank, 0)                                                        \
    P(int32_t, MyLastWeekAllRankTotalUser, 0)                                               \
    P(int32_t, MyLastWeekAllRankWinNum, 0)                                                  \
    P(int32_t, MyLastWeekAllRankLoseNum, 0)                                                 \
    P(int64_t, LastRequestAllRankData, 0)                                                   \
    P(cGlobal::AllRankMap*, AllRankData, nullptr)                                           \
    P(cGlobal::AllRankMap*, AllRankDataToMyLocation, nullptr)                               \
    P(cGlobal::AllRankMap*, AllRankAddData, nullptr)                                        \
    P(bool, CalcAllRank, false)                                                             \
    P(int32_t, NowGroupNo, 0)                                                               \
    P(int32_t, NowChannelNo, 0)                                                             \
    P(Ms_DestServerInfo*, GameServerInfo, nullptr)                                          \
    P(int64_t, ServerTimeDiff, 0)                                                           \
    P(int64_t, UtcStandardTime, 0)                                                          \
    P(int64_t, TermServerLocaltoUTC, 0)                                                     \
    P(int64_t, LimitAddSPointTime, 0)                                                       \
    P(float, LimitAddSPointIncTime, 0.0f)                                                   \
    P(int32_t, AutoJoinRoomNum, -1)                                                         \
    P(int64_t, AutoJoinRoomNumUniqueKey, -1)                                                \
    P(int32_t, AutoJoinCount, 0)                                                            \
    P(stETC_ROOM_INFO*, EtcRoomInfo, nullptr)                                               \
    P(CRgnInfo*, RgnInfo, nullptr)                                                          \
    P(CRgnInfo*, RgnInfoStoryMode, nullptr)                                                 \
    P(bool, IsSingleMailReceive, false)                                                     \
    P(stROOM_INFO_ADVENTURE*, RoomInfoAdventure, nullptr)                                   \
    P(int32_t, SceneOutRoomTarget, 0)                                                       \
    P(bool, Reconnected, false)                                                             \
    P(cOption*, Option, nullptr)                                                            \
    P(cGlobal::FriendDataMap*, FriendData, nullptr)                                         \
    P(cGlobal::BookMarkFriendMap*, BookMarkFriend, nullptr)                                 \
    P(cGlobal::GameHistoryMap*, GameHistory, nullptr)                                       \
    P(Q7String, AddFriendNickName, Q7String())                                              \
    P(int32_t, AddFriendAlertIndex, 0)                                                      \
    P(int64_t, ReqFamilyChatTime, 0)                                                        \
    P(int32_t, ReqFamilyChatType, -1)                                                       \
    P(cInventory*, Inventory, nullptr)                                                      \
    P(int32_t, DiceInvenGotoState, 0)                                                       \
    P(int32_t, SelectItemInfoUID, 0)                                                        \
    P(int32_t, GotoState, 0)                                                                \
    P(int64_t, SelectGiftFriendUID, -1)                                                     \
    P(bool, IsGameServerMove, false)                                                        \
    P(CONNECT_MOVECHANINFO, GameServerMoveInfo, CONNECT_MOVECHANINFO())                     \
    P(float, UpdateGiftListTime, 10.0f)                                                     \
    P(int32_t, IAPItemInfoUID, 0)                                                           \
    P(int64_t, CurVerifyKey, 0)                                                             \
    P(int64_t, PresentIAPUID, -1)

#define CGLOBAL_PROPERTIES_B(P)                                                             \
    P(bool, FirstRandomMatchGuideSolo, true)                                                \
    P(bool, FirstRandomMatchGuideTeam, true)                                                \
    P(bool, FriendInvite, false)                                                            \
    P(int64_t, FriendInviteUID, -1)                                                         \
    P(int16_t, FriendInviteGroupNum, -1)                                                    \
    P(int16_t, FriendInviteChannelNum, -1)                                                  \
    P(int16_t, FriendInviteRoomNum, -1)                                                     \
    P(int64_t, FriendInviteRoomNumUniqueKey, -1)                                            \
    P(int64_t, FriendInviteType, -1)                                                        \
    P(int16_t, FriendInviteSeedType, -1)                                                    \
    P(bool, IsBFriendInvite, false)                                                         \
    P(int64_t, BFriendInviteCsCode, 0)                                                      \
    P(int32_t, UseODDItem, -1)                                                              \
    P(int32_t, UseWithDrawBooster, -1)                                                      \
    P(int32_t, UseDiceBooster, -1)                                                          \
    P(int32_t, RankingShield_flag, 0)                                                       \
    P(bool, WithDrawlRollback, false)                                                       \
    P(bool, PlokaConnectRestore, false)                                                     \
    P(int32_t, BeforeExp, 0)                                                                \
    P(int32_t, RankscoreSendCount, 0)                                                       \
    P(bool, CheckLastWeekReward, false)                                                     \
    P(int32_t, DeviceMemory, 0)                                                             \
    P(float, KeyboardHeight, 0.0f)                                                          \
    P(int32_t, DiceEventPopupShowCount, 0)                                                  \
    P(bool, ShowLosingStreakPopup, false)                                                   \
    P(int64_t, AttendanceEventEndDate, 0)                                                   \
    P(int32_t, AttendanceEventLeftDate, 0)                                                  \
    P(int32_t, AttendanceEventStampedCount, 0)                                              \
    P(bool, CompleteScoreRankInfo, false)                                                   \
    P(bool, LastRewardCheck, false)                                                         \
    P(bool, IsReceivedMyRankInfo, false)                                                    \
    P(bool, IsReceivedFBFriend, false)                                                      \
    P(bool, IsReceivedBookMarkFriend, false)                                                \
    P(int32_t, ShowKZBanner, 0)                                                             \
    P(cBlockedUserPopup*, BlockMsgBox, nullptr)                                             \
    P(_NATION_WEEK_DATA, NationWeekData, _NATION_WEEK_DATA())                               \
    P(bool, IsCalcNationData, true)                                                         \
    P(cGlobal::NationRankMap*, LastWeekNationInfo, nullptr)                                 \
    P(int64_t, NationRankListCacheTime, 0)                                                  \
    P(bool, IsTutorialStartInLobby, false)                                                  \
    P(bool, IsResellingCardProcess, false)                                                  \
    P(bool, IsWaitingPurchase, false)                                                       \
    P(std::string, WaitingPurchaseProductID, std::string())                                 \
    P(int32_t, AiDifficulty, 1)                                                             \
    P(bool, FaildAiMatchStart, false)                                                       \
    P(int32_t, RestoreSceneID, 0)                                                           \
    P(bool, IsSPointApply, false)                                                           \
    P(bool, IsSPointItemApply, false)                                                       \
    P(int64_t, ApplySPointEventSeq, 0)                                                      \
    P(int64_t, ApplySPointItemEventSeq, 0)                                                  \
    P(bool, IsSPointChange, false)                                                          \
    P(bool, IsSPointItemChange, false)                                                      \
    P(bool, ShowCubeInventoryFull, false)                                                   \
    P(_stAttendanceEvent, AttendanceEvent, _stAttendanceEvent())                            \
    P(bool, CheckAttendanceEvent, false)                                                    \
    P(bool, CheckLastWeekRank, false)                                                       \
    P(bool, IsShowGoldCloverBanner, false)                                                  \
    P(_stAttendanceEvent, MonthAttendEvent, _stAttendanceEvent())                           \
    P(gfx::Node*, NoticeNode, nullptr)                                                      \
    P(int32_t, NoticeKind, -1)                                                              \
    P(bool, ForceMoveLuckyItem, false)                                                      \
    P(int64_t, GameInviteUID, 0)                                                            \
    P(cFriendInfo*, FriendInfoForUserDetail, nullptr)                                       \
    P(bool, FriendDataRecvComplete, false)                                                  \
    P(bool, ReviveGiftFriendListRecvComplete, false)                                        \
    P(bool, TryRemainTransation, false)                                                     \
    P(bool, RemainPurchaseProcessed, false)                                                 \
    P(bool, LoginFromSarnApp, false)                                                        \
    P(int64_t, GettingMyRankInfoTime, 0)                                                    \
    P(int32_t, MyHighScore, -1)                                                             \
    P(int32_t, MyHighRank, -1)                                                              \
    P(cGlobal::DailyFreeTypeMap, MapDailyFreeType, cGlobal::DailyFreeTypeMap())             \
    P(cGlobal::NewIconMap, NewIconTypeMap, cGlobal::NewIconMap())                           \
    P(int64_t, RequestUserInfoUID, 0)                                                       \
    P(Q7String, CurrencyCode, Q7String())                                                   \
    P(cGlobal::CollectionMap*, MapCardCollection, nullptr)                                  \
    P(cGlobal::CollectionMap*, MapLuckyItemCollection, nullptr)                             \
    P(cGlobal::CollectionMap*, MapNewCardCollection, nullptr)                               \
    P(cGlobal::CollectionMap*, MapNewLuckyItemCollection, nullptr)                          \
    P(bool, ReceivedCardCollection, false)                                                  \
    P(int32_t, RequestWebState, 0)                                                          \
    P(bool, EnterForegroundForInvite, false)                                                \
    P(int32_t, RemainCount, 0)                                                              \
    P(int32_t, InfoPopupViewType, 0)                                                        \
    P(int64_t, AOSMoveFileTotalCount, 0)                                                    \
    P(int64_t, AOSMoveFileCurrenctCount, 0)                                                 \
    P(int32_t, AOSMoveFileStatus, 0)                                                        \
    P(int32_t, MatchCancelEnableFlag, 0)                                                    \
    P(bool, CreateRoomAutoMatchFlag, false)                                                 \
    P(int64_t, LastCompleteMissionSeq, 0)                                                   \
    P(int64_t, DirectReciveMailUID, 0)                                                      \
    P(int64_t, DirectEventReciveSeq, 0)                                                     \
    P(bool, HasDirectPlayBonus, false)                                                      \
    P(bool, InGameAbuseLimit, false)                                                        \
    P(bool, IsDirectRecieve, false)                                                         \
    P(int32_t, CollectionScrollUID, -1)                                                     \
    P(int32_t, ReusedRoom, 0)                                                               \
    P(cGlobal::CollectionMap*, MapDiceCollection, nullptr)                                  \
    P(bool, IsReceivedSocialFriendList, false)                                              \
    P(bool, AfterDisConnect, false)                                                         \
    P(bool, IsPlayCharacterQuest, false)                                                    \
    P(bool, IsGettingRankInfo, false)                                                       \
    P(bool, IsReceivedLuckyGachaPackPacket, false)                                          \
    P(bool, IsSendedLuckyGachaResetPacket, false)                                           \
    P(bool, SkipEffectbyMail, false)                                                        \
    P(int32_t, PickedCardUID, 0)                                                            \
    P(bool, isChangeToCardUID, false)                                                       \
    P(int32_t, MapEventInfoSerialNum, -1)                                                   \
    P(bool, AutoShowNotice, false)                                                          \
    P(int32_t, ShowBannerNoticeLaunchCount, 0)                                              \
    P(cGlobal::IntVector, ShowBannerNumber, cGlobal::IntVector())                           \
    P(cGlobal::IntVector, ViewFakeAdByBannerNumber, cGlobal::IntVector())                   \
    P(bool, IsShowNoticeDuringAppReview, false)                                             \
    P(bool, enablePingCheck, false)                                                         \
    P(int64_t, LastChangeGreetingTime, 0)                                                   \
    P(eSTARTSCENE_MESSAGE_TYPE, StartSceneMessage, eSTARTSCENE_MESSAGE_TYPE_NONE)           \
    P(int32_t, RewardFreeBoxLeftCount, 0)                                                   \
    P(int64_t, RewardFreeBoxLastOpenTime, 0)                                                \
    P(int64_t, SendFriendObserveListTime, 0)                                                \
    P(int32_t, SendFriendObserveListCount, 0)                                               \
    P(bool, IsLuckyGachaBalloonShown, false)                                                \
    P(int64_t, CumulativeNewLoginTime, 0)                                                   \
    P(bool, IsCumulativeTimeRefresh, false)

/// The account strings, in order: a non-virtual `get<name>` / `set<name>` pair and a member each.
#define CGLOBAL_ACCOUNT_STRINGS(S) \
    S(inviteSNSGameFriendNickname) \
    S(loginUUID)                   \
    S(AccessToken)                 \
    S(JoinedCountry)               \
    S(Country)                     \
    S(Region)                      \
    S(World)                       \
    S(NickName)                    \
    S(FacebookID)                  \
    S(FacebookNickName)            \
    S(Picture)                     \
    S(GoogleplusID)                \
    S(GamecenterID)                \
    S(InviteURL)                   \
    S(GetWorldURL)                 \
    S(GetWorldParam)

/// Other strings with a non-virtual pair: the session's encrypted info, the last friend key asked for,
/// the running store purchase, the server-state addresses, the web answer, the pending world change and the
/// store page of the application (the update notice opens it).
#define CGLOBAL_OTHER_STRINGS(S) \
    S(EncryptedInfo)             \
    S(SendFriendLastUID)         \
    S(CurProductID)              \
    S(IAPTargetUID)              \
    S(PackageDownloadURL)        \
    S(CrashReportURL)            \
    S(CAFE_URL)                  \
    S(RequestWebServerData)      \
    S(PurchaseMatInfo)           \
    S(SendWorld)                 \
    S(StoreURL)

/// The process-wide game state (bases gfx::Ref, then cSingleton<cGlobal>; reached through gGlobal).
///
/// Holds the local player, the settings, the inventory, friends, ranking figures, events, collections,
/// purchase state, the previous-scene stack, the pending link action, the server time offset, the rules
/// tables and the flags features leave for one another. Owns every map, record and object marked owned
/// in the property table (created at construction, deleted with the object).
///
/// What always holds: after construction, Init has run (and with it ReconnectModeInit); every owned map
/// pointer is non-null unless a caller replaced it with null through its setter.
///
/// --- Points of attention ---
/// - Setters of owned pointer properties (maps, records, Option, Inventory, RgnInfo, RgnInfoStoryMode)
///   take ownership of the new object and delete the old one when it differs; never pass an object
///   another owner still deletes. Non-owned pointers (NoticeNode, BlockMsgBox, FriendInfoForUserDetail)
///   are only stored.
/// - Getters of records, strings and containers return copies: change them through the setter.
/// - Init resets more than ReconnectModeInit; both keep the settings, the inventory object, the rules
///   tables, the dice/card/lucky-item collection maps and the purchase-wait state.
/// - Times are 64-bit seconds; getServerTime() is the clock of every time rule.
/// - Main thread only; nothing is locked.
class cGlobal : public gfx::Ref, public cSingleton<cGlobal> {
public:
    typedef std::vector<OWNED_TIMELINE_EVENT> TimeLineEventList;
    typedef std::map<int64_t, cAllRankInfo*> AllRankMap;
    typedef std::map<std::string, cFriendInfo*> FriendDataMap;
    typedef std::map<int64_t, cBookMarkFriendInfo*> BookMarkFriendMap;
    typedef std::map<int64_t, cGameResultHistoryInfo*> GameHistoryMap;
    typedef std::map<int32_t, strNationRankInfo> NationRankMap;
    typedef std::map<int32_t, _DailyFreeType> DailyFreeTypeMap;
    typedef std::map<int32_t, _stNewIcon> NewIconMap;
    typedef std::map<int32_t, bool> CollectionMap;
    typedef std::vector<int32_t> IntVector;
    typedef std::list<cPrevSceneInfo*> PrevSceneList;
    typedef std::map<int64_t, _USER_POP_INFO> UserInfoMap;

    /// Map kinds offered by the selected channel and the recommended one.
    class CEnableMapInfo {
    public:
        /// Map kind 3: the random choice.
        static constexpr int MapKind_Random = 3;
        /// Empties the list, adds the kinds 0, 1, 2, 4, 5 and 8 that the selected seed allows, and the random
        /// choice after two or more.
        void Reload();
        /// Adds the random choice always, any other kind only when the selected seed allows it.
        void _add(int mapKind);
        void _clear() { m_vecMapKind.clear(); }
        bool CanSelectMap() const { return m_vecMapKind.size() >= 2; }
        int GetMapCount() const { return static_cast<int>(m_vecMapKind.size()); }
        /// The kind at index; -1 outside the list.
        int GetMapByIndex(int index) const;
        /// The index of the kind; -1 when absent.
        int FindIdx(int mapKind) const;
        /// The index of the kind; the count when absent.
        int GetMapIndex(int mapKind) const;
        /// The kind step places on from the kind, wrapped around; 0 when the kind is absent.
        int GetNextMapKind(int mapKind, int step) const;
        /// A random listed kind other than the random choice that the player may play; 0 when none.
        int GetRandomMapKind() const;
        /// The recommendation, chosen at random when unset or the random choice.
        int getRecommendMAP();
        void setRecommendMAP(int mapKind) { m_nRecommendMapKind = mapKind; }

        std::vector<int32_t> m_vecMapKind; ///< offered map kinds, in the order added
        int32_t m_nRecommendMapKind = -1;  ///< recommended map kind, -1 = not chosen
    };

    /// Engine action tag of the lobby's one-second guard between two free-box refill requests.
    static const int kRewardFreeBoxRefillActionTag = 10014;
    /// Balance option (group 0) of the free-box cool time in seconds.
    static const int kRewardFreeBoxCoolTimeOption = 189;

    cGlobal();
    ~cGlobal() override;
    cGlobal(const cGlobal&) = delete;
    cGlobal& operator=(const cGlobal&) = delete;

#define CGLOBAL_DECLARE_PROPERTY(T, N, I) \
    virtual T get##N();                   \
    virtual void set##N(T value);
    CGLOBAL_PROPERTIES_A(CGLOBAL_DECLARE_PROPERTY)
    /// The previous-scene stack, bottom first (a copy of the list; the entries stay owned here).
    virtual PrevSceneList getPrevSceneList();
    CGLOBAL_PROPERTIES_B(CGLOBAL_DECLARE_PROPERTY)
#undef CGLOBAL_DECLARE_PROPERTY

#define CGLOBAL_DECLARE_STRING(N)    \
    std::string get##N() const;      \
    void set##N(const std::string& value);
    CGLOBAL_ACCOUNT_STRINGS(CGLOBAL_DECLARE_STRING)
    CGLOBAL_OTHER_STRINGS(CGLOBAL_DECLARE_STRING)
#undef CGLOBAL_DECLARE_STRING

    // ---- Lifecycle ----
    /// Resets the state of a session, then runs ReconnectModeInit (constructor, intro start, reconnect).
    void Init();
    /// Resets the state of one login; keeps what survives a reconnect.
    void ReconnectModeInit();
    /// Zeroes the game-server record and clears the three disconnect flags.
    void ClearGameServerInfo();

    // ---- Packets ----
    /// Handles 25093, 25094 and 25096 (event-store and limited-item buy counts); ignores every other id.
    /// Answers whether the id was one of the three. A body shorter than it claims changes nothing.
    bool OnReceive(const char* message, int id, int length);

    // ---- Periodic jobs ----
    /// Every 0.2 s after login: the pending link action, the shop checks, the free-box refill.
    void GlobalScheduler(float dt);
    /// Every 1 s after login: the friend timers and the cumulative login time.
    void GlobalSchedulerOneSecond(float dt);
    /// Asks the server to refill the free boxes when their cool time has passed (one request a second).
    void CheckAndSendRewardFreeBoxRefill();
    /// Lowers the invitation cool-downs of friends, bookmarks and nearby invitations by dt seconds.
    void UpdateFriendTime(float dt);

    // ---- Pending link action ----
    stRunActionLink getRunActionLink() const { return m_RunActionLink; }
    /// Stores a link action to run once the lobby side is shown.
    void setRunActionLink(int action, const std::string& value, int option);

    // ---- Previous-scene stack ----
    /// Pushes (scene, data) unless the scene is the lobby, room or result, or the top entry is equal.
    void AddPrevScene(int sceneId, int data);
    /// Pushes the scene manager's current scene and state.
    void AddPrevScene();
    /// The top entry's scene id; 4 (lobby) when the stack is empty.
    int getPrevScene();
    /// Pops the top entry and changes to it (GotoState = its data), or to the defaults when empty.
    void PrevScene(int defaultScene, int defaultState);
    bool IsHavePrevScene(int sceneId);
    void DeleteAllPrevScene();

    // ---- Server time ----
    /// ServerTimeDiff = t - the local clock (64-bit seconds).
    void setServerTime(int64_t serverTime);
    /// The local clock plus ServerTimeDiff (64-bit seconds).
    int64_t getServerTime();
    /// The wall clock's seconds; 0 when it cannot be read.
    int64_t getCurTimeSeconds();

    // ---- Server address overrides (honoured only outside live zones) ----
    /// Stores a master-server address from the local network; refused (false) in a live zone.
    bool SetMasterIPFromLAN(const std::string& address, int port);
    bool IsMasterIPSetFromLAN();
    std::string getMasterServerIp();
    int getMasterServerPort();
    /// Stores a content-delivery URL from the local network; refused (false) in a live zone.
    bool SetCDNUrlFromLAN(const std::string& url);
    bool IsCDNSetFromLAN();
    std::string getCDNUrl();

    // ---- State helpers ----
    void SetGameServerMoveInfo(const CONNECT_MOVECHANINFO& info);
    CONNECT_MOVECHANINFO GetGameServerMoveInfo();
    /// The content-pack registry (held by value; lives with the global state).
    downloadContentManager& getContentManager() { return m_contentManager; }
    /// Country is "kr".
    bool isKorea();
    /// The review flag of the game-server record; false without a record.
    bool isAppleConfirmMode();
    cPlayer* GetMyPlayerInfo();
    /// The local player takes a new user record and clan record (null leaves a record zeroed).
    void SetMyPlayerInfo(const USERINFO* userInfo, const stFAMILY_ROOM_INFO* clanInfo);
    bool IsMyPlayerWithUserUID(int64_t uid);
    /// The local player's play state is 2 (ready).
    bool isReady();
    /// The local player's level (cPlayer::GetLevel); 1 below 1.
    int GetMyLevel();
    /// Other users' records kept for the user-info popups, by user uid.
    UserInfoMap* getUserInfoList();
    /// A balance option of the data tables; 0 when the inventory or its data manager is missing.
    int64_t GetOptionData(int group, int id);
    /// The same for the current room's seed type (outside 0..6 reads seed 0); 0 outside a room.
    int64_t GetOptionData(int id);
    /// An option-group value; -1 when the data manager is missing.
    int64_t GetOptionGroupValue(int group, int index);
    /// The item tables of the inventory (its cTarnelItemManager); null before the tables load.
    TarnelItemManager* GetTarnelItemManager();
    /// The cube table row of an id from the inventory (an all-zero row for an unknown id); null without
    /// item tables.
    const _CUBE_DATA_INFO* getCubeInfo(int id);
    /// Always 0.
    int GetRPEnterLimitValue(int seedType);
    /// True for the item ids of skill items (accessories): 1 to 9999.
    static bool isSkillItem(int id) { return id >= 1 && id <= 9999; }
    /// Sizes the per-banner close times to the floating banners of the data tables (all 0) when empty; a
    /// filled list stays.
    void initEventBannerCloseTime();
    /// The close time of each floating banner, in banner order.
    std::vector<int64_t>& getEventBannerCloseTime() { return m_vecEventCloseTime; }
    /// The owned item of an owned uid from the inventory; null when not owned.
    cTarnelItem* getTarnelItem(int64_t ownedUid);
    cBadFilter* getBadFilter() { return &m_badFilter; }
    /// Adds the new-icon entry of each feature type 0 to 14 that is missing; existing entries stay.
    void SetNewIconType();
    /// Empties the maximum-enchant reward state and records.
    void clearMaxEnchantReward();
    void ClearBannerStoreInfo() { m_mapUserBannerInfo.clear(); }
    bool isEmptyBannerStoreInfo() const { return m_mapUserBannerInfo.empty(); }
    void ClearObserveGameRoomList();
    void ClearSendInviteInfo() { m_mapSendInviteInfo.clear(); }

    // ---- Events, term events, S-point overlays, notices, banners and the once-a-day gate ----
    /// An event of the kind exists and its end time is not below the server time.
    bool checkValidEvent(int kind);
    /// Condition value index (0..7) of the running event of the kind; 0 otherwise.
    int GetConditionValueEvent(int kind, int index);
    /// End time of the event of the kind; 0 when none.
    int64_t GetEventEndTime(int kind);
    /// Sets the state of the event of seq to 0 and removes its overlay; whether it existed.
    bool StopEvent(int64_t seq);
    /// The term event of the kind exists; its progress is reset once when its reset time has passed.
    bool CheckTermEvent(int kind);
    /// The term event and its event exist and the event's window holds the server time.
    bool IsAbleTermEvent(int kind);
    /// Deletes the term event of seq from the inventory; whether it existed.
    bool StopTermEvent(int64_t seq);
    /// Applies (state 1) or removes the overlay of an event of kind 9 (balance options) or 11 (item data);
    /// removing it restores the saved options or item values.
    void UpdateSPointEvent(cEventInfo* event);
    /// Whether the applied overlay of the kind still runs; removes it when its event has expired or stopped.
    bool CheckSPointEvent(int kind);
    bool CheckSPointExpEnable(int /*kind*/) { return false; }
    /// The kind of the started active notice that ends first, else of the latest active one; -1 when none.
    int getEventNearEndKind();
    /// Stores the server time as the close time of banner index (ignored outside the list).
    void setEventBannerCloseTime(int index);
    int64_t getEventBannerCloseTime(int index) const;
    /// Replaces or inserts a banner-store record by its banner id; null is ignored.
    void SetBannerStoreInfo(const _USER_BANNER_INFO* record);
    bool GetUserBannerInfo(int id, _USER_BANNER_INFO* out) const;
    const std::map<int32_t, _USER_BANNER_INFO>& getUserBannerInfoMap() const { return m_mapUserBannerInfo; }
    void RemoveBannerStoreInfo(int id) { m_mapUserBannerInfo.erase(id); }
    void AddTimeLineEvent(const OWNED_TIMELINE_EVENT& record) { m_TimeLineEventList.push_back(record); }
    void ClearTimeLineEventList() { m_TimeLineEventList.clear(); }
    /// The timeline event of the id; null for an id of 0 or less or when absent.
    OWNED_TIMELINE_EVENT* GetTimeLineEvent(int id);
    /// The timeline event when both flags are set and its used count is below its limit; else null.
    OWNED_TIMELINE_EVENT* ChecktTimeLineEvent(int id);
    /// The values of a messenger timeline post.
    struct SarnTimeLinePost {
        std::string region;
        int64_t feedNo = 0;
        int64_t templateId = 0;
        std::string object;
        std::string titleText;
        std::string mainText;
        std::string subText;
        std::string thumbnailUrl;
    };
    /// The post's JSON body (the template id only with the flag), values escaped by the JSON writer.
    static std::string GetSarnTimeLineString(const SarnTimeLinePost& post, bool withTemplateId);
    /// Stores the server time under key in the settings store and flushes it.
    void SaveCheckTime(const char* key);
    /// True when nothing is stored or 86,401 s have passed (the key is then emptied); false within a day.
    bool CheckOpenTime(const char* key);
    /// Keeps the node and kind of the lobby's event countdown; for kinds 4 to 9 updates it at once and then
    /// every 4 s (true), for any other kind stops it (false).
    bool EventNotice(gfx::Node* node, int kind);
    /// In the lobby: NoticeKind becomes the kind of the event ending first and the lobby shows its box.
    void scheduleEventNoticeUpdate(float dt);
    void unscheduleEventNotice();
    /// Only in scenes 4 to 33: the first running floating banner whose row for the current scene has that
    /// event number (its first field), copied into out (buyable); false when none.
    bool getFloatingBannerInArray(int position, stFloatingData* out);
    /// Only in scenes 4 to 33: appends every running, listed floating banner whose row for the current scene
    /// has that event type and that is not in the list yet; a bought-out offer is left out, or kept as not
    /// buyable with showSoldOut. Answers whether the list holds anything.
    bool getFloatingBannerList(int position, std::vector<stFloatingData>& list, bool showSoldOut);
    /// The reward's currency text ("##AMOUNT##", "##COMMA_AMOUNT##") followed by its item and skill names,
    /// joined by ", "; "" for null.
    std::string GetAttendancePaymentText(const _SLEEPUSER_REWARD_INFO* reward);

    // ---- Friends, invitations and observed games ----
    /// The messenger friend whose user uid is uid (a walk in key order); null when none.
    cFriendInfo* GetFriendInfo(int64_t uid);
    /// The bookmark stored under uid; null when none.
    cBookMarkFriendInfo* getBookMarkFriendInfo(int64_t uid);
    /// 1 for a messenger friend, 2 for a bookmark of relation 4 (mutual), else 0.
    int GetRelationshipFromFriendsList(int64_t uid);
    /// 3 when the clan state knows the user as a member of the user's clan, else 0.
    int GetRelationshipFromClanMemerList(int64_t uid);
    /// The user's own uid always; else by the picture choice: 0 everyone, 1 friends, 2 bookmarks, else none.
    bool isShowFriendPicture(int64_t uid, int choice);
    /// The address of the small picture (the address itself).
    static std::string makeUrlPictureSmall(const std::string& url) { return url; }
    /// The friend right below the player (cUtil::GetJuniorFriendUID): the messenger friend's object when listed,
    /// else a new object converted from the bookmark of that uid; null when none. The object always comes
    /// retained for the caller, who releases it.
    cFriendInfo* GetJuniorFriend();
    /// FriendInvite false; the inviter, group, channel, room, room key, type and seed type -1.
    void ResetFriendInviteInfo();
    FriendInviteInfo& getFriendInviteInfo() { return m_friendInviteInfo; }
    /// The sent invitations kept at most: more than the friends (500), bookmarked friends and clan members one
    /// player invites.
    static constexpr std::size_t kSendInviteLimit = 1024;
    /// The longest invitation text kept: a nickname (a 65-byte record field with its NUL).
    static constexpr std::size_t kSendInviteTextSize = 64;
    /// Stores the text of a sent invitation under uid (replacing an earlier one), cut to kSendInviteTextSize bytes
    /// (at a character's start); a new uid is not stored once kSendInviteLimit invitations are.
    void AddSendInviteInfo(int64_t uid, const std::string& text);
    std::size_t GetSendInviteCount() const { return m_mapSendInviteInfo.size(); }
    /// The text of the invitation sent to uid; "" when none.
    std::string GetSendInviteInfo(int64_t uid) const;
    /// Overwrites the observable game of the record's observed uid or adds it.
    void AddObserveGameRoomList(const FRIEND_OBSERVE_GAME_INFO_RESULT& record);
    /// The observable game stored for the observed uid; null when none.
    FRIEND_OBSERVE_GAME_INFO_RESULT* GetObserveGameRoomInfoFromList(int64_t uid);
    /// A messenger friend who does not play, is not blocked and may be invited again, chosen at random.
    cFriendInfo* GetRandomFriendInfo();
    /// Counts over the friend maps (each walk stops at the first entry without an object).
    int GetAppFriendCount();
    int GetAppFriendRankCount();
    int GetAppFriendLastWeekRankCount();
    int getMyBookMarkFriendCount();
    int getAddMeBookMarkFriendCount();
    int GetObserveGameRoomListCount() const { return m_observeGameRoomCount; }
    /// Messenger friends shown online plus mutual bookmarks online that are not also messenger friends.
    int GetOnlineFriendCount();
    /// The clan relation when there is one, else the friends-list relation.
    int GetRelationship(int64_t uid);
    /// 0 neither, 1 messenger friend only, 2 bookmark only, 3 both.
    int getInviteFriendType(int64_t uid);
    /// True for the player's own social id; otherwise the negation of flag.
    bool isShowFriendPicture(const std::string& picture, bool flag);
    void ClearFriendInfoLogin();
    void ClearBookMarkFriendInfoLogin();
    void ResetFriendInviteTime();
    /// Deletes the oldest bookmark of a user who bookmarked the player (relation 1).
    void removeLastAddMeBookMark();
    void SetFriendPlayCount(int count);
    int GetFriendPlayCount();
    void SetFriendPlayLimitTime(int64_t t) { m_nFriendPlayLimitTime = t; }
    int64_t GetFriendPlayLimitTime() const { return m_nFriendPlayLimitTime; }
    void RemoveObserveGameRoomList(int64_t key);
    /// The player holds social points.
    bool CheckSPoint();
    /// A platform, social or store account is linked.
    bool accountIsConnecting();
    /// Copies the social nickname (64 bytes) and picture address (512 bytes) into the player's record.
    void updateMyPlayerFacebookInfo();
    /// Forgets the social account and releases every messenger friend.
    void clearGlobalFacebookInfo();
    std::string getPictureSmall() const { return makeUrlPictureSmall(m_Picture); }
    /// Whether the player's level is below the invitation level of the selected channel's guide row (stored
    /// in outLevel when given); false without the row.
    bool CheckInviteGame(int* outLevel = nullptr);
    /// The world request body from the GetWorldParam template; inserted texts are escaped for JSON.
    std::string getGetWorldParam(const std::string& playerId, const std::string& joinedCountry);
    /// True when the channel is locked: seed 2 by regional function 23, seed 6 by function 52; false for
    /// every other seed (flag is not read).
    bool IsEnableChannel(int seedType, bool flag);
    /// uid 0 presses the bottom bar's play button (true). Otherwise the room owner hands the values to the
    /// play bar's with-friend command (true); anyone else gets the notice "s6373" (false).
    bool EnterRoomForSelectFriend(int64_t uid, int inviteType, int gameType, int maxUser);
    /// The pending room entry: how the next room is entered and the friend to invite there.
    int GetEnterRoomType() const { return static_cast<int>(m_eEnterRoomType); }
    void SetEnterRoomType(int type) { m_eEnterRoomType = static_cast<uint32_t>(type); }
    int64_t GetEnterRoomFriendUID() const { return m_iEnterRoomFriendUID; }
    void SetEnterRoomFriendUID(int64_t uid) { m_iEnterRoomFriendUID = uid; }
    int GetEnterRoomInviteType() const { return static_cast<int>(m_eEnterRoomInviteType); }
    /// Forgets the pending room entry: its kind, the friend's uid and the invite type.
    void ClearEnterRoomFriendInfo();
    std::vector<int64_t>& getReviveGiftFriendList() { return m_ReviveGiftFriendList; }
    /// A device of at most the texture-retain threshold of memory (0 when unknown counts as low).
    bool IsLowSpecPhone() const { return m_DeviceMemory <= kLowSpecMemoryMB; }
    static constexpr int32_t kLowSpecMemoryMB = 1000;

    /// The item table row of an item id (the inventory's item tables); null when missing.
    const _ITEM_INFO* GetItemInfo(int itemId);

    /// The local player's tickets of a seed type: 1 business, 2 first, 4 and 5 the two VIP ticket counts of
    /// the user record; 0 for any other seed type.
    int GetHaveTicketCount(int seedType);

    // ---- Attribution log of unfinished store purchases ----
    /// One remembered purchase: product id, transaction id, amount, currency code.
    struct _MATPurchaseLog {
        std::string productID;
        std::string transactionID;
        std::string amount;
        std::string currencyCode;
    };
    /// Appends the texts of "productID", "currencyCode" and "amount" and the number "transactionID" ("%lld")
    /// of a JSON object (empty texts for missing members); nothing for null.
    void SetRemaintransactionMatJosn(const cJSON* purchase);
    std::vector<_MATPurchaseLog>& GetRemaintransactionMatJson() { return m_remainTransactionMatLog; }
    /// Fills the scene names the result view hides ("<scene>Single_conquer", "<scene>Single_human").
    void InitMapInfoString();
    /// Starts the store purchase that waited (IsWaitingPurchase, WaitingPurchaseProductID) once
    /// IsReadyToInAppPurchase holds: the event-store item bought out shows the store popup of type 3, any
    /// other item sends the purchase start; the wait is cleared either way. Nothing while not ready.
    void UpdateWaitingInAppPurchase();
    /// Closes the sender button's text balloon (child tag 606), or opens it with the user-data text of the
    /// font control the button names ("<_btn>" read as "<text>") in the layer held as the button's user data.
    void OnCommandSimpleTextBalloon(gfx::Ref* sender);
    _WEEK_DATA getWeekData() const { return m_WeekData; }
    void setWeekData(const _WEEK_DATA& data) { m_WeekData = data; }
    RESULT_REWARD_INFO getLastWeekRewardInfo() const { return m_LastWeekRewardInfo; }
    void setLastWeekRewardInfo(const RESULT_REWARD_INFO& info) { m_LastWeekRewardInfo = info; }
    void clearLastWeekRewardInfo() { std::memset(&m_LastWeekRewardInfo, 0, sizeof(m_LastWeekRewardInfo)); }
    int64_t getCardMileageShopNextResetTime() const { return m_cardMileageShopNextResetTime; }
    void setCardMileageShopNextResetTime(int64_t t) { m_cardMileageShopNextResetTime = t; }

    // ---- Rules tables ----
    /// Replaces the normal-play rules object by a new one loaded from the data files.
    void LoadRgnInfo();
    /// The same for the story-mode rules object.
    void LoadRgnInfoStoryMode();
    /// Replaces the normal-play rules object by one that loaded only the channel guide.
    void LoadChannelGuideInfo();
    void ClearRgnInfo();
    void ClearRgnInfoStoryMode();
    /// RgnInfoStoryMode in story mode, else RgnInfo.
    CRgnInfo* getRgnInfoWithMode();

    /// The seat's damage on the boss board: GetDemageValue of kinds 1 to 5 plus GetDamageValuebyCarrot.
    int GetTotalDemageValue(int seat);

    // ---- Buffs, skill values, tickets and the maximum-enchant reward ----
    /// Overwrites the slot of the same buff uid; else, unless a slot holds the same skill, fills the first
    /// empty or expired slot (nothing when none is).
    void AddBuffInfo(const OWNED_SKILL_BUFF_INFO& buff);
    /// At least one buff slot is active.
    bool HasMaximumBuff();
    /// Empties the list, then for each live buff slot (uid above 0, end time after the server time) in slot order
    /// appends one buff per base ability value above 0 of its skill record (id = ability index, the value, end =
    /// the slot's end time). Slots without a skill record, or without skill tables, add nothing.
    void GetBuffInfo(std::vector<BuffInfo>& list);
    /// Value of effect n of a skill at a level: low plus the truncated step times level.
    int GetSkillValue(int skillUid, int level, int n);
    /// The per-game use limit of a skill at a level.
    int GetSkillLimitCount(int skillUid, int level);
    int GetSkillGrowValue(int skillUid);
    /// Tickets a game of the seed type uses: 1 for seeds 2, 4 and 5, else 0.
    static int GetUseTicketCount(int seedType);
    bool CheckTicket(int seedType);
    bool CheckPowder(int64_t amount);
    /// Keeps a pending maximum-enchant reward; both uids 0 or below clear it.
    void setMaxEnchantReward(const OWNED_SKILL_INFO& accessory, const MailBoxInfo& mail);
    bool getMaxEnchantRewardState() const { return m_MaxEnchantRewardState; }
    const OWNED_SKILL_INFO& getMaxEnchantRewardPresent() const { return m_PresentLuckyItem; }
    const MailBoxInfo& getMaxEnchantRewardMail() const { return m_MailLuckyItem; }

    // ---- Applied skills, boss damage and the skill store ----
    /// The strongest value of an effect type that the seated player's card and accessories give; 0 without
    /// inventory, for a seat outside 0..3 or an empty seat.
    int GetApplySkill(int effectType, int seat);
    /// Does nothing: both out values keep what they held.
    void GetApplySPlusSkill(int effectType, int seat, int& value, int& count) {
        (void)effectType;
        (void)seat;
        (void)value;
        (void)count;
    }
    /// One of the five damage parts (kinds 1 to 5) of a seat on the boss board; 0 without rules tables or seat.
    int GetDemageValue(int kind, int seat);
    /// Balance option 114 + n for the n carrot blocks whose tower belongs to the seat or a team-mate; 0 for none.
    int GetDamageValuebyCarrot(int seat);
    /// The name text of a skill-store entry (its accessory's client name, else its icon's); "" when unknown.
    std::string GetSkillNameFromSkillStoreList(int storeIndex);
    /// The skill-store shop item (category 14) of the store index; when none, the first item of the list when
    /// firstWhenMissing is set, else null.
    const _ITEM_INFO* getItemInfoForSkillStoreIndex(int storeIndex, bool firstWhenMissing);
    /// That item's id, -1 when none.
    int getItemInfoUIDForSkillStoreIndex(int storeIndex);
    const SKILL_UID_INFO* getSkillInfo(int skillUid);
    const SKILL_STORE_INFO* getSkillStoreInfo(int storeIndex);
    cSkillItem* getSkillItem(int64_t ownedUid);
    /// The inventory's bean state bits (1 growing, 2 ready); 0 without an inventory.
    int checkMagicBeanState_EASE();

    // ---- Store purchases, packages, lucky packs, daily records and instant items ----
    /// Logged in, the current scene id above 3 and not 9, and the local player's uid above 0.
    bool IsReadyToInAppPurchase();
    /// Appends id unless it is already being bought.
    void push_ItemUIDforBuying(int id);
    bool isCheckingUID(int id) const;
    void SetRankingPackageUser(const stRANKINGPACKAGE_USER& user) { m_RankingPackageUser = user; }
    /// Keeps the play-bonus reward the direct receipt shows.
    void SetPlayBonusRewardInfo(const stThreeTimePlayRewardCount& info) { m_PlayBonusRewardInfo = info; }
    /// The user's ranking-package record (written in place by its packet).
    stRANKINGPACKAGE_USER* GetRankingPackageUser() { return &m_RankingPackageUser; }
    /// Some ranking-package row sells the item.
    bool IsRankingPackageItem(int itemId);
    /// End of the first row of the item and the user's kind, cut to the user's start + hours x 3600 when the row
    /// has a duration; 0 when no row matches.
    int64_t GetRankingPackageEnddate(int itemId);
    /// The item of the first running row of the user's kind and group that can still be bought (with evenSoldOut
    /// the remaining count is not looked at); -1 when none.
    int canBuyRankingPackageItem(bool evenSoldOut);
    /// Adds one received growth-package reward (several per package).
    void InsertGrowPackageRewardInfo(const _stGROWTH_ITEM_INFO& record);
    /// The package was bought (it has a reward entry).
    bool IsHaveGrowPackage(int packageId) const;
    /// Every package of the table was bought; false without any entry.
    bool IsHaveGrowPackage();
    bool IsReceivedGrowPackageReward(int packageId, int step) const;
    /// The package was bought and not every reward row of it was received.
    bool IsReceivedGrowPackageReward(int packageId);
    /// The level of the first reward step (in step order) not yet received; 0 when all are.
    int GetCanReceiveNextLevel(int packageId);
    /// Regional function 38 on, the player's level inside the package's level limits and, with excludeOwned,
    /// the package not bought.
    bool IsCanBuyPackage(int packageId, bool excludeOwned);
    /// Some package of the table passes IsCanBuyPackage.
    bool IsCanBuyPackage(bool excludeOwned);
    /// The first package that can be bought (owned ones excluded), else the last of the table (0 when empty).
    int GetCanBuyPackageStockId();
    /// Some buyable package (owned ones excluded) has a show row at or below the player's level.
    bool IsShowGrowPackage();
    void setLuckyGachaPack(const stLUCKY_ITEM_PACK& pack) { m_LuckyGachaPack = pack; }
    stLUCKY_ITEM_PACK getLuckyGachaPack() const { return m_LuckyGachaPack; }
    bool isLuckyGachaEnabled();
    /// A pack is held, its end time is set and the server time is at most the end time + 1 (64-bit).
    bool isLuckyGachaInitialized();
    bool isLuckyGachaResetTimeExpired();
    /// The player's rank tier is at most balance option 212.
    bool isPlayerCorrectLuckyGachaGrade();
    /// Asks the server once for a pack of the player's grade when the pack is missing or expired.
    void initLuckyGacha();
    const LUCKY_ITEM_PACK* GetLuckyItemPack(int itemId);
    const LUCKY_ITEM_PACK_RESET* GetLuckyItemResetInfo(int index);
    const _stGetItemCount* GetItemCount(int itemId);
    int GetLuckyItemUnpackedCount(int itemId);
    void SetMileageShopInfo(const std::map<int32_t, _USER_MILEAGE_SHOP_INFO>& map) { m_mapMileageShopInfo = map; }
    const std::map<int32_t, _USER_MILEAGE_SHOP_INFO>& GetMileageShopInfo() const { return m_mapMileageShopInfo; }
    void UpdateUserMileageShopInfo(const _USER_MILEAGE_SHOP_INFO& record) { m_mapMileageShopInfo[record.itemId] = record; }
    _USER_MILEAGE_SHOP_INFO* GetUserMileageShopInof(int id);
    /// Inserts the record unless its type is held.
    void AddDailyFreeType(const _DailyFreeType& record) { m_MapDailyFreeType.insert({record.type, record}); }
    void DelDailyFreeType(int type) { m_MapDailyFreeType.erase(type); }
    void ClearDailyFreeType() { m_MapDailyFreeType.clear(); }
    /// A copy of the record of the type; zeros when absent or when a new reset period has begun since its time
    /// (the record is then deleted).
    _DailyFreeType GetDailyFreeTyep(int type);
    const _ITEM_INFO* getItemInfo(int itemId) { return GetItemInfo(itemId); }
    const _ITEM_INFO* GetItemInfoForSelectItemUID() { return GetItemInfo(m_SelectItemInfoUID); }
    cTarnelItem* GetItemForItemInfoUID(int itemId);
    cCardTarnelItem* getCardTarnelItem(int64_t ownedUid);
    cCardTarnelItem* GetMyEquipCard();
    cTarnelItem* GetMyEquipDice();
    /// Free boxes charged since the player's last charge (at most 5); 0 without the free-charge table.
    int GetFreeChargeCount();
    /// Seconds into the running charge interval; 0 when the player never charged.
    int64_t GetFreeChargeLeftTime();
    /// The price of the instant items chosen for the next game of the seed type (see the level window and
    /// the ranking shield).
    int64_t getUseInstantItemCost(int seedType);

    // ---- Direct rewards ----
    /// Takes the next direct reward of the type from the navigation system into the direct-reward record (its
    /// type written into the record); IsDirectRecieve becomes false when there is none.
    void DirectGetCommonFunc(int type);
    /// Plays the reward effect of the stored record's type on the screen that owns it.
    void DirectGetForGoods();
    /// Shows the direct-reward popup on the popup layer; closing it runs CallbackDirectGet.
    void DirectGetGoodsCommonFunc();
    /// Goes on after the effect of the stored record's type (types 90 and 149: the next reward of the type).
    void CallbackDirectGet(gfx::Node* sender);
    /// The type of the stored direct reward.
    int getDirectRewardType() const;

    // ---- Room helpers ----
    /// 1 outside a room, else the occupied seats.
    int getTotalUserNum();
    /// Every occupied seat 1 to 3 is ready.
    bool isOtherPlayerReady();
    /// True outside a room; inside, fewer than 2 users or everyone else ready.
    bool isStartEnable();
    /// True outside a room, else whether the local player owns the room.
    bool isMaster();
    bool IsMaster(int64_t uid);
    /// The room record of the room singleton.
    ROOMINFO* getRoomInfo();
    /// Zeroes the room number, unique key and current user count of the room record.
    void RoomInfoClear();

    // ---- Cumulative login time ----
    /// The reset time of the local player's record (64-bit seconds); 0 without a player.
    int64_t getCumulativeLoginResetTime();
    /// The reset time lies before the server time (64-bit comparison).
    bool getIsCumlativeLoginTimeReset();
    /// Seconds logged in this period: stored count + server time - CumulativeNewLoginTime; 0 when reset.
    int64_t getCumulativeLoginTimeSecond();
    /// That count as "%02d:%02d:%02d" (hours not capped at 24).
    std::string getCumulativeLoginTimeStr();
    /// Appends the reward unless its expiry lies before the server time.
    void addCumulativeTimeEventRewards(const stCUMLATIVE_LOGINTIME_REWARD& reward);
    /// Removes the rewards whose expiry lies before the server time, keeping the order of the rest.
    void clearCumulativeTimeEventRewards();
    bool isCumulativeTimeEventRewarded(int rewardIndex);
    std::vector<stCUMLATIVE_LOGINTIME_REWARD> getCumulativeTimeEventRewards() const { return m_cumulativeTimeEventRewards; }
    /// Fewer rewards taken than the data tables give for the current cumulative seconds.
    bool hasCumulativeTimeEventRewards();

    // ---- Ranks, weekly renewal, levels and game results ----
    /// The record of uid in AllRankData / AllRankDataToMyLocation; null when absent.
    cAllRankInfo* GetAllRankInfo(int64_t uid);
    cAllRankInfo* GetAllRankInfoToMyLocation(int64_t uid);
    /// Deletes the record and erases its entry; nothing when absent.
    void DeleteAllRankInfo(int64_t uid);
    void DeleteAllRankInfoToMyLocation(int64_t uid);
    /// The minimum count of rank reward row 0; 11 without the item tables or the row.
    int GetRankRewardMinPlayer();
    /// The friend-rank reward of this or last week: the rank limit (-1 for a percent row), the percent and
    /// the reward (-1 none, 10 the consolation reward).
    void GetRankRange(int& outLimit, int& outPercent, int& outReward, bool lastWeek);
    /// The ranking-shield price of the player's all-rank grade is not negative.
    bool isUseRankingShield();
    /// The all-rank reward row of MyCurrentAllRank, else of the grade the rank score reaches; null without
    /// item tables.
    const _ALLRANK_REWARD_INFO* getMyAllRankRewardInfo();
    /// The ranking-point bonus of the player's level in percent (option 36 x (level - 1), at most 5000, / 100).
    float getMyRankingPointBonus();
    /// The same bonus for a level as a text with no more decimals than needed ("1.5", "50", "1.25").
    std::string GetLevelBonusPercentStr(int level);
    /// The experience at the start of the player's current level and of the next one.
    int64_t GetMyLevelToExp();
    int64_t GetMyNextExp();
    /// Progress through the current level, 0 to 1; 0 when the level spans less than one point.
    float getMyLevelPercent();
    /// After an experience change: ends the instant-item choices when the level leaves the option-137 level,
    /// tells the purchase guidance and opens the content of the new level. Nothing when the level is equal.
    void CheckVariableAfterLevelUp(int oldExp, int newExp);
    /// The player's reward item ids of a level row, and the id at index (0 outside the list).
    std::vector<int> getPlayerLevelRewardItems(int levelRow);
    int getPlayerLevelRewardItemId(int levelRow, int index);
    /// The reward text of a level: the currency amount, then one item name per line.
    std::string GetLevelUpItemText(int level);
    /// Moves this week's figures of the player and the friends to last week and zeroes this week.
    void RenewWeek();
    /// RenewWeek with random scores (0 to 999,999) for script testing; refused (false) in the live zone.
    bool TestRenewWeek();
    /// Applies the figures of the finished game to the player and the weekly figures.
    void applyResultData();

    // ---- Maps, channels, locked buttons and phase content ----
    /// Whether the map kind can be played on the seed at the level (0 ignores the level limits); the level
    /// that unlocks it goes to outLevel (0 when none).
    bool IsEnableMapKind(int seedType, int mapKind, int level, int* outLevel = nullptr);
    /// The first map kind 0..8 the seed allows at the level; -1 when none.
    int GetEnableMapKind(int seedType, int level);
    /// Whether the map kind is locked on the selected seed; level -1 is the player's level.
    bool CheckMapLock(int mapKind, int* outLevel, int level);
    /// Selects the seed and reserves the change to the lobby; false when the channel is locked, has no
    /// playable map or the tickets are missing.
    bool EnterChannelRoom(int seedType, uint32_t enterType, bool setRoom, float delay);
    /// Seed 1's first board opens three- and four-player single games at its levels.
    bool canSingle3pPlay();
    bool canSingle4pPlay();
    /// A team game can start with the seated players (always alone).
    bool canTeamMatch();
    /// 2 when value is 0 and an equipped accessory's grade is above option 134, else 0.
    int checkRookieStart(int value);
    /// The lock popup ("mg3049" with the level), closing itself after 2 s; replaces the one shown.
    void OnCommandLockButtonTargetLevel(int level);
    /// The lock popup of an extended menu item with the level of its user data; nothing for other senders.
    void OnCommandLockButtonTarget(gfx::Ref* sender);
    /// The lock popup with "mg5780".
    void OnCommandRookieLockButtonTarget(gfx::Ref* sender);
    /// Opens the content whose regional function unlocks at this level (settings keys and new marks).
    void SetPhaseContent(int level);
    /// Texts of the map table row of a map kind, with the built-in ones when the row is missing.
    std::string getMapName(int mapKind);
    std::string getMapScrollIconSceneName(int mapKind);
    std::string getEscapeIslandCardScanaName(int mapKind);
    std::string getMapEscapeIslandCardString(int mapKind);

    // ---- Collections, tutorial flags and new-icon marks (core/cGlobal_collections.cpp) ----
    typedef std::vector<_USER_ACHIEVEMENT_LANDMARK> LandmarkList;
    /// Appends the record to its collection, first removing the record of the same landmark id.
    void SetUserCollectionAchievement(int collectionId, const _USER_ACHIEVEMENT_LANDMARK& record);
    /// The collection's records; null when absent.
    LandmarkList* GetUserCollectionAchievementList(int collectionId);
    /// The collection's record of the landmark; null when absent.
    _USER_ACHIEVEMENT_LANDMARK* GetUserCollectionAchievement(int collectionId, int landmarkId);
    /// The collection's first record; null when absent or empty.
    _USER_ACHIEVEMENT_LANDMARK* GetUserCollectionAchievementFirst(int collectionId);
    void ClearUserCollectionAchievement() { m_mapUserCollectionAchievement.clear(); }
    /// Every record collected (state 2) and at least the achievement's required count of them.
    bool IsUserCollectionAchievementReward(int collectionId);
    /// An eLandMarkCollectionReward_* state of the collection (2 when absent or empty; 0 for an unknown state).
    int getUserCollectionAchievementReward(int collectionId);
    /// Some collection's first record has its reward received (state 3).
    bool IsReceivedReward();
    /// The id of the first collection with a new record (state 1); -1 when none.
    int IsUserCollectionNewMark();
    /// Appends, in id order, every collection whose reward can be taken or that has a new record.
    void setUserCollectionAllNewMarkList(std::vector<int>& list);
    /// The achievement record of the id in the normal-play rules tables; null when absent.
    const _ACHIEVEMENT_INFO_DATA* getAchievementInfoData(int id);
    /// The record of the id in the achievement group; null when the group or the record is absent.
    const _ACHIEVEMENT_GROUP_DATA* getAchievementGroupData(int groupId, int id);

    /// Stores the record under its collection id (replacing the stored one).
    void insertCharacterCollectionInfo(const stCharacterCollection& record);
    bool isSetCharacterCollection(int collectionId, int cardId);
    /// The slots holding a card (1 or above); 0 when absent.
    int getCountCharacterCollection(int collectionId);
    /// Copies the stored collection's six slots into cards (left untouched when absent).
    void getCharacterCollectionList(int collectionId, int cards[6]);
    /// Present and holding as many cards as the collection has (the item tables' count).
    bool isAllCollectCharacterCard(int collectionId);
    /// An eCharaterCollectionBuffInfo_* state: lock when absent or incomplete, else on or off by its buff flag.
    int getStateCharacterBuffInfo(int collectionId);
    bool isCollectionBuffOn(int collectionId);
    /// The collection including the card (an id above 0) is complete; false without item tables.
    bool isCollectionBuffOnByCardId(int cardId);
    /// Every card of the collection has reached the maximum level of the collection's skill (true when the
    /// collection or its table row is missing).
    bool isCollectionBuffMaxLv(int collectionId);
    /// Adds a level-0 buff entry for every character collection of the item tables that has none.
    void initBuffLv();
    /// Sets each complete collection's buff level to its lowest owned card level (see the definition).
    void calculateBuffLv(bool markLevelUp);
    /// The lowest level among the owned cards set in the stored collection (up to its table's card count);
    /// 0 unless every one of those cards is set and owned.
    int getCollectionLowestCardLevel(int collectionId);
    /// Answers and clears the collection's level-up mark; false when absent.
    bool isPlayBuffLvUp(int collectionId);
    /// The collection's buff level; 0 when absent.
    int getBuffLv(int collectionId);
    /// Appends the cards of a received record that the stored one lacks; whether the record is complete.
    bool getNewSetCharacterCollectionList(const stCharacterCollection* record, std::vector<int>& list);
    /// Appends each collection of the item tables with an owned card not yet set in its stored collection.
    void getNewCharacterCollectionList(std::vector<int>& list);

    /// Stores or overwrites the dice's new flag.
    void insertCollectionDiceItem(int diceId, bool isNew);
    /// The dice's stored flag; false when absent.
    bool haveDiceItem(int diceId);
    /// Overwrites the exchange of the same id or appends it.
    void AddExchangeAccomplish(const stNewCollection& record);
    /// A copy of the exchange of the id; all zero when absent.
    stNewCollection GetExchangeAccomplish(int id);

    /// Stores a tutorial's flag; a stored 1 (finished for good) stays.
    void setPlayedTutorialFlag(int tutorialId, int flag);
    /// The tutorial's flag; 0 when absent.
    int getPlayedTutorialFlag(int tutorialId);
    /// Whether the tutorial has an entry.
    bool isPlayedTutorial(int tutorialId);
    /// Whether a tutorial counts as played: its played flag is not 0, and with `anyPart` false it is 1.
    bool isPlayedTutorial(int tutorialId, bool anyPart);
    /// An entry exists, else whether the tutorial manager has it in its reported list.
    bool isPlayedTutorialWithRegMessage(int tutorialId);
    std::map<int32_t, eTUTORIAL_FLAG>& getPlayedTutorialList() { return m_mapPlayedTutorialFlag; }

    /// Sets or inserts the entry of the icon's type.
    void AddNewIconType(const _stNewIcon& icon);
    /// Sets the flag of an existing entry only.
    void SetIsNewToType(int type, bool isNew);
    /// The stored entry ({0, false} when absent), not new while the type's function is switched off.
    _stNewIcon GetNewIconType(int type);

    // ---- Other members (script-visible names) ----
    CEnableMapInfo m_EnableMapInfo;                               ///< map kinds of the current channel
    cPlayer m_MyPlayer;                                           ///< the local player
    std::list<_NOTICE_INFO> m_notice;                             ///< rolling notices
    std::list<_NOTICE_INFO> m_ScrollEventInfos;                   ///< scroll events
    std::list<_NOTICE_INFO> m_noticeFloatingBanner;               ///< floating banners
    std::list<_ChatInfo> m_chatList;                              ///< the chat log, oldest first (at most 100)
    std::vector<_ReportTargeInfo> m_ReportTargetList;             ///< chat report targets
    std::vector<int64_t> m_ReviveGiftFriendList;                  ///< user uids of the revive-gift friends
    std::list<std::string> m_gameGaurd;                           ///< messages of the device guard
    std::vector<int64_t> m_vecSaveUID;                            ///< saved uids
    int32_t m_nFriendPlayCount = 0;                               ///< games played with friends
    int64_t m_nFriendPlayLimitTime = 0;                           ///< end of the friend-play window
    std::vector<int64_t> m_vecEventCloseTime;                     ///< close times of event banners
    uint32_t m_eEnterRoomType = 0;                                ///< how the next room is entered
    int64_t m_iEnterRoomFriendUID = 0;                            ///< friend whose room is entered
    uint32_t m_eEnterRoomInviteType = 0;                          ///< invite type of the next room
    std::map<int32_t, _USER_BANNER_INFO> m_mapUserBannerInfo;     ///< the banner store
    std::map<int32_t, std::vector<_USER_ACHIEVEMENT_LANDMARK>> m_mapUserCollectionAchievement; ///< per collection
    std::map<int32_t, stCharacterCollection> m_mapCharacterCollection; ///< character collections
    std::map<int32_t, _stCollectionBuffInfo> m_mapCollectionBuff; ///< collection buff levels
    _WEEK_DATA m_WeekData{};                                      ///< the current ranking week
    RESULT_REWARD_INFO m_LastWeekRewardInfo{};                    ///< last week's reward
    bool m_MaxEnchantRewardState = false;                         ///< a maximum-enchant reward waits
    OWNED_SKILL_INFO m_PresentLuckyItem{};                        ///< the accessory of that reward
    MailBoxInfo m_MailLuckyItem{};                                ///< the mail of that reward
    std::vector<stNewCollection> m_vecExchangeAccomplish;         ///< accomplished collection exchanges
    std::vector<Q7String> m_vecResultInvisbleSceneName;           ///< result scene names kept hidden
    int32_t m_nInGameTurnState = 0;                               ///< turn state of the running game
    int32_t m_nInGameTurnPNum = 0;                                ///< seat of the running turn
    int32_t m_nSingleGameResult[3] = {0, 0, 0};                   ///< the three single-game result values
    bool m_bGameEnded = false;                                    ///< the running game has ended (HUDs keep their marks)
    uint8_t m_cLeftDuringGame = 0;                                ///< the player asked to leave from the HUD exit button
    int32_t m_nGameEndFinishType = 0;                             ///< EFinishType of the last game, set by its result
    int32_t m_nGameEndValue2 = 0;                                 ///< second end value of the last game (0 = none)
    cKZJPAcount* m_jpAcountInstance = nullptr;                    ///< running account check, not owned
    bool m_sendedFreeBoxNotice = false;                           ///< the free-box reminder was scheduled
    int32_t m_freeCubeRemindState = 0;  ///< free-cube reminder notification: 0 none, 1 scheduled, 2 passed
    SGameSceneResultData m_stGameSceneResultData;                 ///< the last finished game
    stSTORYMODE_GAMEENDINFO m_stStoryModeGameEndInfo;             ///< the last story game
    std::map<int32_t, eTUTORIAL_FLAG> m_mapPlayedTutorialFlag;    ///< played tutorials by id
    stRunActionLink m_RunActionLink;                              ///< the pending link action
    stRANKINGPACKAGE_USER m_RankingPackageUser;                   ///< ranking-package state
    stThreeTimePlayRewardCount m_PlayBonusRewardInfo;             ///< play bonus counters
    FriendInviteInfo m_friendInviteInfo;                          ///< invitation being answered
    MailBoxInfo m_stDirectGetMailBoxInfo{};                       ///< the direct-receive slot
    std::vector<std::string> m_vecRequestObserveList;             ///< identifiers waiting for the observe list
    std::map<int64_t, FRIEND_OBSERVE_GAME_INFO_RESULT> m_mapObserveGameInfo; ///< observable games
    std::map<int64_t, std::string> m_mapSendInviteInfo;           ///< sent invitations by user uid
    std::multimap<int32_t, _stGROWTH_ITEM_INFO> m_mapGrowPackageReward; ///< growth-package rewards received
    std::map<int32_t, _USER_MILEAGE_SHOP_INFO> m_mapMileageShopInfo; ///< mileage shop purchases
    std::vector<int32_t> m_vecItemUIDForBuying;                   ///< item ids being bought
    bool m_bhasCumulativeTimeEventRewards = false;                ///< last computed "reward due"
    std::vector<stCUMLATIVE_LOGINTIME_REWARD> m_cumulativeTimeEventRewards; ///< rewards taken
    downloadContentManager m_contentManager;                      ///< announced content packs and install callbacks

private:
    /// Drops the S-point overlay of kind 9 or 11, restoring the saved balance options or item values.
    void RemoveSPointOverlay(int kind);
    bool IsBuffSlotActive(const OWNED_SKILL_BUFF_INFO& slot);
    /// Whether the item has a running sale event; remain then gets its buy limit minus the player's purchases.
    bool GetEventStoreRemain(int itemId, int64_t& remain);
    /// Runs the pending link action when the scene allows; answers false when the tick must end.
    bool RunPendingActionLink();
    /// Deletes every value of an owned map of pointers and empties it (nothing for null).
    template <class Map>
    static void DeleteMapValues(Map* map);

#define CGLOBAL_MEMBER(T, N, I) T m_##N;
    CGLOBAL_PROPERTIES_A(CGLOBAL_MEMBER)
    PrevSceneList m_PrevSceneList; ///< previous-scene stack, bottom first, entries owned
    CGLOBAL_PROPERTIES_B(CGLOBAL_MEMBER)
#undef CGLOBAL_MEMBER
#define CGLOBAL_STRING_MEMBER(N) std::string m_##N;
    CGLOBAL_ACCOUNT_STRINGS(CGLOBAL_STRING_MEMBER)
    CGLOBAL_OTHER_STRINGS(CGLOBAL_STRING_MEMBER)
#undef CGLOBAL_STRING_MEMBER

    cBadFilter m_badFilter;              ///< the bad-word filter
    UserInfoMap m_userInfoList;          ///< other users' popup records
    int64_t m_cardMileageShopNextResetTime = 0; ///< next reset of the card mileage shop
    std::string m_masterServerIpFromLAN; ///< master-server override address
    int m_masterServerPortFromLAN = 0;   ///< master-server override port
    bool m_isMasterIpFromLAN = false;    ///< master-server override set
    std::string m_cdnUrlFromLAN;         ///< content-delivery override URL
    bool m_isCdnFromLAN = false;         ///< content-delivery override set
    int32_t m_observeGameRoomCount = 0;  ///< observable games counted
    std::vector<_MATPurchaseLog> m_remainTransactionMatLog;  ///< unfinished purchases for the attribution log
    stLUCKY_ITEM_PACK m_LuckyGachaPack;  ///< the current lucky item pack
    bool m_eventNoticeScheduled = false; ///< the 4 s countdown update runs
};

/// The global state, set at start-up from cSingleton<cGlobal>::sharedClass().
extern cGlobal* gGlobal;
