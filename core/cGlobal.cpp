// @file The global game state: construction, properties, Init and ReconnectModeInit, destruction.
#include "core/cGlobal.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/IClanServices.h"
#include "core/IScriptServices.h"
#include "core/ISocialServices.h"
#include "core/cOption.h"
#include "data/cAllRankInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cCubeItem.h"
#include "data/cFriendInfo.h"
#include "data/cGameResultHistoryInfo.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "host/render/Q7Json.h"
#include "rules/CRgnInfo.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"
#include "ui/CCQ7MenuItemSpriteEx.h"

// Builds, resets and tears down the one object that holds the client's state, and defines its
// generated accessors and small lookups. Setters go through StoreProperty, where the property's
// type decides between plain assignment and adopting the new object while destroying the old one.
// The constructor allocates the owned records and maps first and then runs Init, which resets
// session state and calls ReconnectModeInit for the state of one login. The resets empty most
// containers in place instead of reallocating them, so the owned objects live until a setter
// replaces them or the destructor frees them. The friend, invitation and observed-game helpers
// further down read and fill the containers that these resets empty.
cGlobal* gGlobal = nullptr;

namespace {

// Owned objects behind pointer properties: each kind is destroyed with what it owns.
void DestroyOwned(cGlobal::AllRankMap* map) {
    if (!map) return;
    for (auto& entry : *map) delete entry.second;
    delete map;
}
// Friend entries are reference counted, so the map gives up its own reference instead of deleting
// them. An entry that someone else retained, as GetJuniorFriend does for its caller, outlives the
// map.
void DestroyOwned(cGlobal::FriendDataMap* map) {
    if (!map) return;
    for (auto& entry : *map)
        if (entry.second) entry.second->release();
    delete map;
}
void DestroyOwned(cGlobal::BookMarkFriendMap* map) {
    if (!map) return;
    for (auto& entry : *map) delete entry.second;
    delete map;
}
void DestroyOwned(cGlobal::GameHistoryMap* map) {
    if (!map) return;
    for (auto& entry : *map) delete entry.second;
    delete map;
}
// Fallback for owned types whose destructor is enough, including the nation-rank and collection
// maps, which store values and not pointers. The overloads above are exact non-template matches
// and win for maps of pointers; a new map of owned pointers needs its own overload, or its entries
// would leak here.
template <class T>
void DestroyOwned(T* object) {
    delete object;
}

// Owned pointer properties: the setter adopts the new object and destroys the old one.
template <class T>
void ReplaceOwned(T*& member, T* value) {
    // Storing the pointer that is already held must do nothing; otherwise set(get()) would destroy
    // the object and leave the member dangling.
    if (member == value) return;
    T* old = member;
    // The member is switched before the old object dies, so code reached from that destructor
    // reads the new pointer and not a half-destroyed object.
    member = value;
    DestroyOwned(old);
}

// Used for plain values and for pointers that are not owned, such as the notice node: the old
// pointer is overwritten and its object left alone.
template <class T>
void StoreProperty(T& member, T value) {
    member = std::move(value);
}
// Overload resolution prefers these non-template versions when the types match exactly, and that
// is what makes a property owning. The choice follows the type, not the property name, so two
// properties of the same pointer type share one ownership rule. A new owned pointer type needs a
// line here and a DestroyOwned call in the destructor.
void StoreProperty(cGlobal::AllRankMap*& m, cGlobal::AllRankMap* v) { ReplaceOwned(m, v); }
void StoreProperty(Ms_DestServerInfo*& m, Ms_DestServerInfo* v) { ReplaceOwned(m, v); }
void StoreProperty(stETC_ROOM_INFO*& m, stETC_ROOM_INFO* v) { ReplaceOwned(m, v); }
void StoreProperty(CRgnInfo*& m, CRgnInfo* v) { ReplaceOwned(m, v); }
void StoreProperty(stROOM_INFO_ADVENTURE*& m, stROOM_INFO_ADVENTURE* v) { ReplaceOwned(m, v); }
void StoreProperty(cOption*& m, cOption* v) { ReplaceOwned(m, v); }
void StoreProperty(cGlobal::FriendDataMap*& m, cGlobal::FriendDataMap* v) { ReplaceOwned(m, v); }
void StoreProperty(cGlobal::BookMarkFriendMap*& m, cGlobal::BookMarkFriendMap* v) { ReplaceOwned(m, v); }
void StoreProperty(cGlobal::GameHistoryMap*& m, cGlobal::GameHistoryMap* v) { ReplaceOwned(m, v); }
void StoreProperty(cInventory*& m, cInventory* v) { ReplaceOwned(m, v); }
void StoreProperty(cGlobal::NationRankMap*& m, cGlobal::NationRankMap* v) { ReplaceOwned(m, v); }
void StoreProperty(cGlobal::CollectionMap*& m, cGlobal::CollectionMap* v) { ReplaceOwned(m, v); }

}  // namespace

// The setter receives its value by copy and moves it into place, so a container argument is copied
// at most once. The third column, the initial value, is unused here and serves the constructor.
#define CGLOBAL_DEFINE_PROPERTY(T, N, I)                     \
    T cGlobal::get##N() { return m_##N; }                    \
    void cGlobal::set##N(T value) { StoreProperty(m_##N, std::move(value)); }
CGLOBAL_PROPERTIES_A(CGLOBAL_DEFINE_PROPERTY)
CGLOBAL_PROPERTIES_B(CGLOBAL_DEFINE_PROPERTY)
#undef CGLOBAL_DEFINE_PROPERTY

cGlobal::PrevSceneList cGlobal::getPrevSceneList() { return m_PrevSceneList; }

#define CGLOBAL_DEFINE_STRING(N)                       \
    std::string cGlobal::get##N() const { return m_##N; } \
    void cGlobal::set##N(const std::string& value) { m_##N = value; }
CGLOBAL_ACCOUNT_STRINGS(CGLOBAL_DEFINE_STRING)
CGLOBAL_OTHER_STRINGS(CGLOBAL_DEFINE_STRING)
#undef CGLOBAL_DEFINE_STRING

#define CGLOBAL_INIT_MEMBER(T, N, I) m_##N(I),
cGlobal::cGlobal()
    : CGLOBAL_PROPERTIES_A(CGLOBAL_INIT_MEMBER) m_PrevSceneList(),
      CGLOBAL_PROPERTIES_B(CGLOBAL_INIT_MEMBER) m_badFilter() {
#undef CGLOBAL_INIT_MEMBER
    // The property table starts these pointers at null. They must be filled before Init runs,
    // because Init hands the option object to the room and the reset empties the maps through
    // them. The two rules-table pointers are not allocated here and stay null until they are set.
    m_GameServerInfo = new Ms_DestServerInfo();
    m_EtcRoomInfo = new stETC_ROOM_INFO();
    m_RoomInfoAdventure = new stROOM_INFO_ADVENTURE();
    m_Option = new cOption();
    m_AllRankData = new AllRankMap();
    m_AllRankDataToMyLocation = new AllRankMap();
    m_AllRankAddData = new AllRankMap();
    m_FriendData = new FriendDataMap();
    m_BookMarkFriend = new BookMarkFriendMap();
    m_GameHistory = new GameHistoryMap();
    m_LastWeekNationInfo = new NationRankMap();
    m_MapCardCollection = new CollectionMap();
    m_MapLuckyItemCollection = new CollectionMap();
    m_MapNewCardCollection = new CollectionMap();
    m_MapNewLuckyItemCollection = new CollectionMap();
    m_MapDiceCollection = new CollectionMap();
    m_Inventory = new cInventory();
    InitMapInfoString();
    // Runs last because it works on the objects allocated above. The constructor does not assign
    // gGlobal, so code reached from Init may still find it null.
    Init();
}

cGlobal::~cGlobal() {
    // Cleared before anything is freed, so code reached from the destructors below sees null and
    // not an object that is being dismantled. The comparison keeps the global intact when some
    // other instance is destroyed.
    if (gGlobal == this) gGlobal = nullptr;
    // The scheduled update calls back into this object, so it has to stop before the members it
    // reads are gone.
    if (m_eventNoticeScheduled) unscheduleEventNotice();
    DestroyOwned(m_RgnInfo);
    DestroyOwned(m_RgnInfoStoryMode);
    DestroyOwned(m_GameServerInfo);
    DestroyOwned(m_EtcRoomInfo);
    DestroyOwned(m_RoomInfoAdventure);
    DestroyOwned(m_Option);
    DestroyOwned(m_FriendData);
    DestroyOwned(m_BookMarkFriend);
    DestroyOwned(m_AllRankData);
    DestroyOwned(m_AllRankDataToMyLocation);
    DestroyOwned(m_AllRankAddData);
    DestroyOwned(m_GameHistory);
    DestroyOwned(m_LastWeekNationInfo);
    DestroyOwned(m_MapCardCollection);
    DestroyOwned(m_MapLuckyItemCollection);
    DestroyOwned(m_MapNewCardCollection);
    DestroyOwned(m_MapNewLuckyItemCollection);
    DestroyOwned(m_MapDiceCollection);
    DestroyOwned(m_Inventory);
    // The list stores raw pointers, so its own destructor would free the nodes but not the scene
    // entries.
    DeleteAllPrevScene();
}

// Unlike DestroyOwned, this keeps the map object, so a map pointer obtained from a getter stays
// usable while pointers to its records become invalid. It must not be given the friend map, whose
// entries are released and not deleted.
template <class Map>
void cGlobal::DeleteMapValues(Map* map) {
    if (!map) return;
    for (auto& entry : *map) delete entry.second;
    map->clear();
}

// What is reset here but not in ReconnectModeInit, such as the local player, the server-move
// record, the pending link action and the free-box counters, survives when ReconnectModeInit runs
// alone. That difference decides where the reset of a new member belongs.
void cGlobal::Init() {
    m_MyPlayer.Clear();
    // The record is zeroed in place, so pointers to it stay valid. This works only while the
    // struct is plain data; a string or container member would be corrupted by memset.
    if (m_EtcRoomInfo) std::memset(m_EtcRoomInfo, 0, sizeof(*m_EtcRoomInfo));
    m_AccessToken.clear();
    m_friendInviteInfo.clear();
    m_IsGameServerMove = false;
    std::memset(&m_GameServerMoveInfo, 0, sizeof(m_GameServerMoveInfo));
    ScriptServices().CloseScript(false);
    m_RemainCount = 0;
    m_InfoPopupViewType = 0;
    m_RunActionLink.Clear();
    m_RewardFreeBoxLeftCount = 0;
    m_RewardFreeBoxLastOpenTime = 0;
    ReconnectModeInit();
    CCQ7MenuItemSpriteEx::DisableLongTouchMode = false;
    // The settings are not reset by Init, so the room is initialised again with the options
    // currently in force.
    cRoom::sharedClass()->initWithOption(m_Option);
    m_MapEventInfoSerialNum = -1;
}

// The constructor reaches this through Init, after the property table has set its initial values.
// For a member reset here, the value below is therefore the one that counts, and a changed default
// has to be changed in both places, for example the AI difficulty of 1 or the gift-list time of 10
// seconds.
void cGlobal::ReconnectModeInit() {
    // 1. Friend alert, login flag, the cube shop's direct cost.
    m_AddFriendAlertIndex = 0;
    m_AddFriendNickName.clear();
    m_IsLogin = false;
    cCubeItem::DirectCostValue = 100;

    // 2. Account strings (loginUUID to GetWorldParam) and the login answer's flags.
    m_loginUUID.clear();
    m_AccessToken.clear();
    m_JoinedCountry.clear();
    m_Country.clear();
    m_Region.clear();
    m_World.clear();
    m_NickName.clear();
    m_FacebookID.clear();
    m_FacebookNickName.clear();
    m_Picture.clear();
    m_GoogleplusID.clear();
    m_GamecenterID.clear();
    m_InviteURL.clear();
    m_GetWorldURL.clear();
    m_GetWorldParam.clear();
    m_MessageBlocked = 0;
    m_IsCreateCharacter = true;
    m_IsRecvSPSendList = false;
    m_IsRecvFriendInviteList = false;

    // 3. The player's rank figures and the channel.
    m_MyLastWeekRankScore = 0;
    m_MyUpdateDateTime = 0;
    m_MyPlayLastWeek = false;
    m_MyWeekwinNum = 0;
    m_MyWeekloseNum = 0;
    m_MySingleWinNum = 0;
    m_MySingleLoseNum = 0;
    m_MyTeamWinNum = 0;
    m_MyTeamLoseNum = 0;
    m_MycurrentWeekScore = 0;
    m_MycurrentWeekScore2 = 0;
    m_MyBeforeAllRank = 0;
    m_MyBeforeAllScore = 0;
    m_MyCurrentAllRank = 0;
    m_MyCurrentAllRankTotalUser = 0;
    m_MyLastWeekAllRank = 0;
    m_MyLastWeekAllRankTotalUser = 0;
    m_NowGroupNo = 0;
    m_NowChannelNo = 0;

    // 4.
    ClearGameServerInfo();

    // 5. Time offsets and automatic joining.
    m_ServerTimeDiff = 0;
    m_UtcStandardTime = 0;
    m_TermServerLocaltoUTC = 0;
    m_LimitAddSPointTime = 0;
    m_LimitAddSPointIncTime = 0.0f;
    m_AutoJoinRoomNum = -1;
    m_AutoJoinRoomNumUniqueKey = -1;
    m_AutoJoinCount = 0;

    // 6. Friends, bookmarks, ranks and history.
    if (m_FriendData) {
        // References are released before clear, because clearing a map of raw pointers only drops
        // the pointers and would leak the friends.
        for (auto& entry : *m_FriendData)
            if (entry.second) entry.second->release();
        m_FriendData->clear();
    }
    m_SendFriendLastUID.clear();
    DeleteMapValues(m_BookMarkFriend);
    DeleteMapValues(m_AllRankData);
    DeleteMapValues(m_AllRankAddData);
    DeleteMapValues(m_GameHistory);

    // 7. Navigation and the running purchase.
    m_DiceInvenGotoState = 0;
    m_SelectItemInfoUID = 0;
    m_GotoState = 0;
    m_CollectionScrollUID = -1;
    m_SelectGiftFriendUID = -1;
    m_UpdateGiftListTime = 10.0f;
    m_IAPItemInfoUID = 0;
    m_CurProductID.clear();
    m_IAPTargetUID.clear();
    m_CurVerifyKey = 0;
    m_PresentIAPUID = -1;
    m_Reconnected = false;

    // 8.
    DeleteAllPrevScene();

    // 9. Match guides, invitations, boosters, ranking counters.
    m_FirstRandomMatchGuideSolo = true;
    m_FirstRandomMatchGuideTeam = true;
    // This resets the FriendInvite properties. The similarly named m_friendInviteInfo is a
    // separate record, which Init clears.
    ResetFriendInviteInfo();
    m_IsBFriendInvite = false;
    m_BFriendInviteCsCode = 0;
    m_UseODDItem = -1;
    m_UseWithDrawBooster = -1;
    m_UseDiceBooster = -1;
    m_RankingShield_flag = 0;
    m_PlokaConnectRestore = false;
    m_BeforeExp = 0;
    m_RankscoreSendCount = 0;
    m_CheckLastWeekReward = false;
    m_KeyboardHeight = 0.0f;
    m_CompleteScoreRankInfo = false;

    // 10. Rewards, attendance, popups, computer-player matches.
    clearLastWeekRewardInfo();
    clearMaxEnchantReward();
    m_DiceEventPopupShowCount = 0;
    m_ShowLosingStreakPopup = false;
    m_AttendanceEvent = _stAttendanceEvent();
    m_AttendanceEventEndDate = 0;
    m_AttendanceEventLeftDate = 0;
    m_AttendanceEventStampedCount = 0;
    m_LastRewardCheck = false;
    m_ShowKZBanner = 0;
    m_BlockMsgBox = nullptr;
    m_AiDifficulty = 1;
    m_FaildAiMatchStart = false;

    // 11.
    cUtil::rankingMan.Clear();
    cUtil::lastWeekRankingMan.Clear();

    // 12.
    m_IsPlaydisconnect = false;
    m_IsNewLogin = false;
    m_IsPlayDisconnectLogin = false;
    // The inventory object is kept and only its event data is dropped. The check is needed because
    // the setter accepts null.
    if (m_Inventory) {
        m_Inventory->ClearEventInfo();
        m_Inventory->ClearEventUserInfo();
    }

    // 13. Social points, notices, address overrides, purchase recovery, high scores.
    m_RestoreSceneID = 0;
    m_IsSPointApply = false;
    m_IsSPointItemApply = false;
    m_ApplySPointEventSeq = 0;
    m_ApplySPointItemEventSeq = 0;
    m_IsSPointChange = false;
    m_IsSPointItemChange = false;
    m_ReqTimeLine = false;
    m_ReviveGiftFriendList.clear();
    m_AcceptingInvite = false;
    // Each override flag is reset together with its address, so a flag never stays set beside an
    // emptied value.
    m_isMasterIpFromLAN = false;
    m_masterServerIpFromLAN.clear();
    m_masterServerPortFromLAN = 0;
    m_isCdnFromLAN = false;
    m_cdnUrlFromLAN.clear();
    m_ShowCubeInventoryFull = false;
    m_NoticeNode = nullptr;
    m_NoticeKind = -1;
    m_ForceMoveLuckyItem = false;
    m_notice.clear();
    m_ScrollEventInfos.clear();
    m_noticeFloatingBanner.clear();
    m_CheckLastWeekRank = false;
    m_CheckAttendanceEvent = false;
    m_GameInviteUID = 0;
    // This pointer is not owned and may refer to a friend released in step 6, so it must not
    // survive the reset.
    m_FriendInfoForUserDetail = nullptr;
    m_IsShowGoldCloverBanner = false;
    m_FriendDataRecvComplete = false;
    m_ReviveGiftFriendListRecvComplete = false;
    m_TryRemainTransation = false;
    m_RemainPurchaseProcessed = false;
    m_LoginFromSarnApp = false;
    m_MyHighScore = -1;
    m_MyHighRank = -1;
    m_GettingMyRankInfoTime = 0;

    // 14. User-info cache, world change, banners, nation ranking, tutorials.
    m_userInfoList.clear();
    m_SendWorld.clear();
    m_AutoShowNotice = false;
    m_ShowBannerNoticeLaunchCount = 0;
    m_inviteSNSGameFriendNickname.clear();
    m_CalcAllRank = false;
    m_IsReceivedMyRankInfo = false;
    m_IsReceivedFBFriend = false;
    m_IsReceivedBookMarkFriend = false;
    std::memset(&m_NationWeekData, 0, 24);
    m_IsCalcNationData = true;
    // The entries are plain values, so clear is enough and no deletion loop is needed.
    if (m_LastWeekNationInfo) m_LastWeekNationInfo->clear();
    m_mapPlayedTutorialFlag.clear();
    m_LastChangeGreetingTime = 0;

    // 15. Direct receive, receive flags, mileage shop and collections.
    m_IsDirectRecieve = false;
    m_ReusedRoom = 0;
    m_IsReceivedSocialFriendList = false;
    m_AfterDisConnect = false;
    m_IsPlayCharacterQuest = false;
    m_IsSingleMailReceive = false;
    m_IsGettingRankInfo = false;
    m_IsReceivedLuckyGachaPackPacket = false;
    m_IsSendedLuckyGachaResetPacket = false;
    m_mapMileageShopInfo.clear();
    m_mapUserCollectionAchievement.clear();
    m_mapCharacterCollection.clear();
    m_mapCollectionBuff.clear();
    m_IsTutorialStartInLobby = false;
    m_cardMileageShopNextResetTime = 0;

    // 16. Exchanges, room entry, banners, mailbox, observing, growth packages, cumulative time.
    m_vecExchangeAccomplish.clear();
    ClearEnterRoomFriendInfo();
    m_StartSceneMessage = eSTARTSCENE_MESSAGE_TYPE_NONE;
    m_ShowBannerNumber.clear();
    m_ViewFakeAdByBannerNumber.clear();
    m_IsShowNoticeDuringAppReview = false;
    SocialServices().initialize();
    m_vecSaveUID.clear();
    ClearObserveGameRoomList();
    m_SendFriendObserveListTime = 0;
    m_SendFriendObserveListCount = 0;
    ClearBannerStoreInfo();
    ClearSendInviteInfo();
    // The icon map is not emptied first, so after a reconnect the existing marks stay as they are.
    // During construction the map is empty and gets all 15 entries.
    SetNewIconType();
    m_mapGrowPackageReward.clear();
    m_cumulativeTimeEventRewards.clear();
    m_bhasCumulativeTimeEventRewards = false;
    m_IsCumulativeTimeRefresh = false;
    m_CumulativeNewLoginTime = 0;
}

// The record stays allocated and is only zeroed, so isAppleConfirmMode answers false until a new
// server record sets the flag again.
void cGlobal::ClearGameServerInfo() {
    if (m_GameServerInfo) std::memset(m_GameServerInfo, 0, sizeof(*m_GameServerInfo));
    m_IsPlaydisconnect = false;
    m_IsNewLogin = false;
    m_IsPlayDisconnectLogin = false;
}

// There is one slot, so a new link replaces a pending one. Clearing first keeps anything else in
// the record from carrying over. The value must not be a reference to the stored link's own text,
// which is cleared before it is copied.
void cGlobal::setRunActionLink(int action, const std::string& value, int option) {
    m_RunActionLink.Clear();
    m_RunActionLink.iAction = action;
    m_RunActionLink.strValue = value;
    m_RunActionLink.iOption = option;
}

// The mark is computed only for missing types: a map holding 0 to 13 gains just type 14, and flags
// changed since then are not recomputed. A new icon type above 14 needs the loop bound raised.
void cGlobal::SetNewIconType() {
    for (int type = 0; type <= 14; ++type) {
        if (m_NewIconTypeMap.count(type)) continue;
        _stNewIcon icon;
        icon.type = type;
        icon.isNew = cUtil::GetNewIconByType(type);
        m_NewIconTypeMap.emplace(type, icon);
    }
}

// The flag and both records are reset together, so the getters return zeroed records once no
// reward waits. Both structs must stay plain data for memset to be valid.
void cGlobal::clearMaxEnchantReward() {
    m_MaxEnchantRewardState = false;
    std::memset(&m_PresentLuckyItem, 0, sizeof(m_PresentLuckyItem));
    std::memset(&m_MailLuckyItem, 0, sizeof(m_MailLuckyItem));
}

// The counter is kept beside the map and not derived from it, so whatever empties the map has to
// reset it as well.
void cGlobal::ClearObserveGameRoomList() {
    m_vecRequestObserveList.clear();
    m_mapObserveGameInfo.clear();
    m_observeGameRoomCount = 0;
}

void cGlobal::SetGameServerMoveInfo(const CONNECT_MOVECHANINFO& info) { m_GameServerMoveInfo = info; }

CONNECT_MOVECHANINFO cGlobal::GetGameServerMoveInfo() { return m_GameServerMoveInfo; }

// The match is exact and in lower case. The country is emptied by ReconnectModeInit, so the answer
// is false until a login fills it in again.
bool cGlobal::isKorea() { return m_Country == "kr"; }

bool cGlobal::isAppleConfirmMode() { return m_GameServerInfo && m_GameServerInfo->bTest != 0; }

// Points at a member that is cleared in place and never reallocated, so the pointer stays valid
// across Init for the life of this object.
cPlayer* cGlobal::GetMyPlayerInfo() { return &m_MyPlayer; }

void cGlobal::SetMyPlayerInfo(const USERINFO* userInfo, const stFAMILY_ROOM_INFO* clanInfo) {
    m_MyPlayer.SetNewPlayer(userInfo, nullptr, clanInfo, 0, 0);
}

int cGlobal::GetMyLevel() {
    const int level = m_MyPlayer.GetLevel();
    return level < 1 ? 1 : level;
}

bool cGlobal::IsMyPlayerWithUserUID(int64_t uid) { return m_MyPlayer.getUserUid() == uid; }

bool cGlobal::isReady() { return m_MyPlayer.Ps.PlayState == 2; }

// Hands out the live map and not a copy, so changes through it take effect directly.
// ReconnectModeInit empties it, which invalidates pointers to its records.
cGlobal::UserInfoMap* cGlobal::getUserInfoList() { return &m_userInfoList; }

cTarnelItem* cGlobal::getTarnelItem(int64_t ownedUid) { return m_Inventory ? m_Inventory->GetItem(ownedUid) : nullptr; }

// --- friends, invitations and observed games ---

cFriendInfo* cGlobal::GetFriendInfo(int64_t uid) {
    if (!m_FriendData) return nullptr;
    // The map is keyed by a string and not by the user uid, so each lookup walks the entries and
    // skips null ones. The result is borrowed; a caller that keeps it beyond a reset must retain
    // it.
    for (auto& entry : *m_FriendData)
        if (entry.second && entry.second->getUserUID() == uid) return entry.second;
    return nullptr;
}

cBookMarkFriendInfo* cGlobal::getBookMarkFriendInfo(int64_t uid) {
    if (!m_BookMarkFriend) return nullptr;
    auto found = m_BookMarkFriend->find(uid);
    return found == m_BookMarkFriend->end() ? nullptr : found->second;
}

int cGlobal::GetRelationshipFromFriendsList(int64_t uid) {
    // The messenger friend is tested first, so a user found in both maps counts as a messenger
    // friend and the bookmark is not looked at.
    if (GetFriendInfo(uid)) return eRelationship_Facebook_Friend;
    cBookMarkFriendInfo* bookmark = getBookMarkFriendInfo(uid);
    // A bookmark with any other friend type gives Unknown, although getBookMarkFriendInfo does
    // find it.
    return bookmark && bookmark->getInfo()->friendType == 4 ? eRelationship_Bookmark_Friend : eRelationship_Unknown;
}

int cGlobal::GetRelationshipFromClanMemerList(int64_t uid) {
    return ClanServices().getMember(uid) ? eRelationship_Clan_Member : eRelationship_Unknown;
}

bool cGlobal::isShowFriendPicture(int64_t uid, int choice) {
    // Tested before the choice, so the player's own picture is shown even for a choice value the
    // switch does not know.
    if (uid == m_MyPlayer.getUserUid()) return true;
    switch (choice) {
    case 0: return true;
    case 1: return GetFriendInfo(uid) != nullptr;
    // Any bookmark is enough here, whatever its friend type; GetRelationshipFromFriendsList is
    // stricter and asks for type 4.
    case 2: return getBookMarkFriendInfo(uid) != nullptr;
    default: return false;
    }
}

cFriendInfo* cGlobal::GetJuniorFriend() {
    const int64_t uid = cUtil::GetJuniorFriendUID();
    if (uid == -1) return nullptr;
    if (cFriendInfo* known = GetFriendInfo(uid)) {
        // The listed friend belongs to the map, so the caller needs a reference of its own. The
        // converted object below is new and its creation reference passes to the caller, so both
        // paths end with exactly one release.
        known->retain();
        return known;
    }
    cBookMarkFriendInfo* bookmark = getBookMarkFriendInfo(uid);
    if (!bookmark) return nullptr;
    cFriendInfo* converted = new cFriendInfo();
    cUtil::convertBookmarkInfoToFriendInfo(bookmark, converted);
    return converted;
}

void cGlobal::ResetFriendInviteInfo() {
    m_FriendInvite = false;
    m_FriendInviteUID = -1;
    m_FriendInviteGroupNum = -1;
    m_FriendInviteChannelNum = -1;
    m_FriendInviteRoomNum = -1;
    m_FriendInviteRoomNumUniqueKey = -1;
    m_FriendInviteType = -1;
    m_FriendInviteSeedType = -1;
}

void cGlobal::AddSendInviteInfo(int64_t uid, const std::string& text) {
    auto found = m_mapSendInviteInfo.find(uid);
    if (found == m_mapSendInviteInfo.end()) {
        // The limit blocks only new uids. With 1024 invitations stored, a known uid can still have
        // its text replaced.
        if (m_mapSendInviteInfo.size() >= kSendInviteLimit) return;
        found = m_mapSendInviteInfo.emplace(uid, std::string()).first;
    }
    // The byte at index size is the first one dropped, and while it is a continuation byte the cut
    // moves back. With 22 three-byte characters (66 bytes) the cut starts at 64, inside the
    // character that begins at 63, so size becomes 63 and 21 characters remain. Text of 64 bytes
    // or less is kept whole.
    std::size_t size = std::min(text.size(), kSendInviteTextSize);
    // A cut inside a UTF-8 character drops the character.
    if (size < text.size())
        while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    found->second.assign(text, 0, size);
}

// An empty result can also mean that an invitation was stored with empty text, so it does not
// prove that none was sent.
std::string cGlobal::GetSendInviteInfo(int64_t uid) const {
    auto found = m_mapSendInviteInfo.find(uid);
    return found == m_mapSendInviteInfo.end() ? std::string() : found->second;
}

// The counter rises only when the insert adds a new uid: records for uids 5, 5 and 9 leave it at
// 2, with the second record for 5 replacing the first.
void cGlobal::AddObserveGameRoomList(const FRIEND_OBSERVE_GAME_INFO_RESULT& record) {
    auto inserted = m_mapObserveGameInfo.insert({record.i64UserUID, record});
    if (inserted.second) ++m_observeGameRoomCount;
    else inserted.first->second = record;
}

// The pointer refers to the map's own entry, so a later record for the same uid shows through it.
// Adding other entries does not move it, but ClearObserveGameRoomList invalidates it.
FRIEND_OBSERVE_GAME_INFO_RESULT* cGlobal::GetObserveGameRoomInfoFromList(int64_t uid) {
    auto found = m_mapObserveGameInfo.find(uid);
    return found == m_mapObserveGameInfo.end() ? nullptr : &found->second;
}

// --- attribution log ---

void cGlobal::SetRemaintransactionMatJosn(const cJSON* purchase) {
    if (!purchase) return;
    auto text = [purchase](const char* name) {
        const char* value = Q7JSON_GetString(Q7JSON_GetObjectItem(purchase, name));
        return value ? std::string(value) : std::string();
    };
    _MATPurchaseLog log;
    log.productID = text("productID");
    log.currencyCode = text("currencyCode");
    log.amount = text("amount");
    const cJSON* transaction = Q7JSON_GetObjectItem(purchase, "transactionID");
    // The id is read as a 64-bit integer and kept as decimal text. When the member is missing the
    // text stays empty, which keeps it distinct from an id of 0.
    if (transaction) log.transactionID = std::to_string(Q7JSON_GetInt64(transaction));
    // Entries are appended without a duplicate check, so the same purchase passed twice is logged
    // twice. Neither Init nor ReconnectModeInit empties this list, so the log survives a
    // reconnect.
    m_remainTransactionMatLog.push_back(log);
}
