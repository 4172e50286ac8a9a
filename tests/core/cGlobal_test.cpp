// @file Tests of the global state: initial values, property pairs, Init and ReconnectModeInit, packets, helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/GlobalStateFixture.h"
#include "core/cOption.h"
#include "core/cZoneManager.h"
#include "data/cAllRankInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cGameResultHistoryInfo.h"
#include "data/GlobalDataManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7Log.h"
#include "items/cCubeMessage.h"
#include "rules/CRgnInfo.h"
#include "rules/CStoryModeRgnInfo.h"
#include "story/STORYMODE.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "support/StoryModeState.h"

namespace {

// These tests check the global state object through its public accessors, with one table or
// scenario per concern. Large groups of properties are driven by rows of small lambdas, so a
// single loop can move a value, run a reset and ask whether the value returned to its start.
// Packet tests build raw byte messages, pass them to OnReceive and read the result back from the
// player object. Several cases also write to shared state outside the object, such as the room,
// the zone manager, the fake clock and static members, so the order of steps inside a test
// matters. Each expected value depends on the steps before it.
const int64_t kGlobalNow = 1700000000;  // fake wall clock, seconds

/// The global state fixture with the data tables' loader.
class GlobalTest : public testsupport::GlobalStateTest {
protected:
    /// The inventory loads the data tables (none on the search path): the table managers exist, empty.
    void loadEmptyTables() {
        Q7LogCapture::Start();  // every missing table is reported
        // Must run before a test touches getGlobalDataManager(): the option tests get zeros until
        // this call and can store values only after it. The log capture is open just around this
        // line, so messages logged later in a test are not swallowed.
        global->getInventory()->LoadItemInfo();
        Q7LogCapture::Stop();
    }
};

// ---- Initial values ----

struct InitialRow {
    // Printed on failure. All rows share one EXPECT line, so without the name a failure would not
    // tell which property is wrong.
    const char* name;
    // Returning double lets ints, floats, bools, 64-bit ids and container sizes share one table. A
    // bool reads as 1 or 0, and the small whole numbers used here are exact in a double, so plain
    // equality is enough.
    std::function<double(cGlobal&)> read;
    double expected;
};

// A property added to the table needs a row with its name, a reader and its starting value.
// Properties whose start is -1 use it as a "none" that differs from a real 0, so a change from -1
// to 0 has to fail here.
TEST_F(GlobalTest, PropertiesStartAtTheirTableValues) {
    const std::vector<InitialRow> rows = {
        {"MoneyPartition", [](cGlobal& g) { return g.getMoneyPartition(); }, 3},
        {"BuildVersion", [](cGlobal& g) { return g.getBuildVersion(); }, 562},
        {"EncourageVersion", [](cGlobal& g) { return g.getEncourageVersion(); }, -1},
        {"LoginType", [](cGlobal& g) { return g.getLoginType(); }, 1},
        {"IsCreateCharacter", [](cGlobal& g) { return g.getIsCreateCharacter(); }, 1},
        {"IsLogin", [](cGlobal& g) { return g.getIsLogin(); }, 0},
        {"AutoJoinRoomNum", [](cGlobal& g) { return g.getAutoJoinRoomNum(); }, -1},
        {"AutoJoinRoomNumUniqueKey", [](cGlobal& g) { return static_cast<double>(g.getAutoJoinRoomNumUniqueKey()); }, -1},
        {"ReqFamilyChatType", [](cGlobal& g) { return g.getReqFamilyChatType(); }, -1},
        {"SelectGiftFriendUID", [](cGlobal& g) { return static_cast<double>(g.getSelectGiftFriendUID()); }, -1},
        {"UpdateGiftListTime", [](cGlobal& g) { return g.getUpdateGiftListTime(); }, 10.0},
        {"PresentIAPUID", [](cGlobal& g) { return static_cast<double>(g.getPresentIAPUID()); }, -1},
        {"FirstRandomMatchGuideTeam", [](cGlobal& g) { return g.getFirstRandomMatchGuideTeam(); }, 1},
        {"FriendInviteGroupNum", [](cGlobal& g) { return g.getFriendInviteGroupNum(); }, -1},
        {"FriendInviteSeedType", [](cGlobal& g) { return g.getFriendInviteSeedType(); }, -1},
        {"UseDiceBooster", [](cGlobal& g) { return g.getUseDiceBooster(); }, -1},
        {"IsCalcNationData", [](cGlobal& g) { return g.getIsCalcNationData(); }, 1},
        {"AiDifficulty", [](cGlobal& g) { return g.getAiDifficulty(); }, 1},
        {"NoticeKind", [](cGlobal& g) { return g.getNoticeKind(); }, -1},
        {"MyHighScore", [](cGlobal& g) { return g.getMyHighScore(); }, -1},
        {"MyHighRank", [](cGlobal& g) { return g.getMyHighRank(); }, -1},
        {"CollectionScrollUID", [](cGlobal& g) { return g.getCollectionScrollUID(); }, -1},
        {"MapEventInfoSerialNum", [](cGlobal& g) { return g.getMapEventInfoSerialNum(); }, -1},
        {"AttendanceEvent.kind", [](cGlobal& g) { return g.getAttendanceEvent().kind; }, -1},
        {"MonthAttendEvent.finalValue", [](cGlobal& g) { return static_cast<double>(g.getMonthAttendEvent().finalValue); }, -1},
        {"RewardFreeBoxLeftCount", [](cGlobal& g) { return g.getRewardFreeBoxLeftCount(); }, 0},
        {"StartSceneMessage", [](cGlobal& g) { return g.getStartSceneMessage(); }, 0},
        {"NewIconTypeMap size", [](cGlobal& g) { return static_cast<double>(g.getNewIconTypeMap().size()); }, 15},
        {"PrevSceneList size", [](cGlobal& g) { return static_cast<double>(g.getPrevSceneList().size()); }, 0},
        {"RunActionLink", [](cGlobal& g) { return g.getRunActionLink().iAction; }, -1},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every property that
    // differs.
    for (const InitialRow& row : rows) EXPECT_EQ(row.expected, row.read(*global)) << row.name;

    // Owned objects exist from construction; the rules tables do not.
    EXPECT_NE(nullptr, global->getOption());
    // The pointer checks come in two strengths: EXPECT where the pointer is only compared, ASSERT
    // where the next lines dereference it and a null would crash the test.
    EXPECT_NE(nullptr, global->getInventory());
    ASSERT_NE(nullptr, global->getGameServerInfo());
    const Ms_DestServerInfo zero{};
    // Comparing raw bytes covers every field of the struct without naming them, so a field added
    // later is checked too. It demands that the whole block be zero-filled, not only that selected
    // members be cleared.
    EXPECT_EQ(0, std::memcmp(&zero, global->getGameServerInfo(), sizeof(zero)));
    EXPECT_NE(nullptr, global->getEtcRoomInfo());
    EXPECT_NE(nullptr, global->getRoomInfoAdventure());
    // These maps are handed out as pointers and other tests write straight through them, for
    // example (*g.getMapCardCollection())[6] = true, so they must exist before anything is loaded
    // or received.
    for (auto* map : {global->getMapCardCollection(), global->getMapLuckyItemCollection(), global->getMapNewCardCollection(),
                      global->getMapNewLuckyItemCollection(), global->getMapDiceCollection()}) {
        ASSERT_NE(nullptr, map);
        EXPECT_TRUE(map->empty());
    }
    ASSERT_NE(nullptr, global->getFriendData());
    EXPECT_TRUE(global->getFriendData()->empty());
    // Both rules pointers stay null until LoadRgnInfo or LoadRgnInfoStoryMode runs, so a caller
    // that comes earlier has to expect null.
    EXPECT_EQ(nullptr, global->getRgnInfo());
    EXPECT_EQ(nullptr, global->getRgnInfoStoryMode());
}

// Ownership is watched through the reference count of a friend stored in the map. The object
// starts at 1 and the test's retain makes it 2; when the map is deleted its share is released and
// the count falls to 1, which leaves the object alive to be inspected.
TEST_F(GlobalTest, OwnedPointerSetterDeletesTheReplacedObject) {
    cGlobal::FriendDataMap* friends = new cGlobal::FriendDataMap();
    cFriendInfo* info = new cFriendInfo();
    info->retain();  // the test keeps one reference to watch the release
    (*friends)["sns-1"] = info;
    global->setFriendData(friends);
    // Setting the pointer already held must not delete it, or the object would keep a dangling
    // map. The count still being 2 shows that the friend inside was not released.
    global->setFriendData(friends);  // the same map again: kept
    EXPECT_EQ(2u, info->getReferenceCount());
    // A different map replaces the old one, so the old map and its reference go: 2 becomes 1.
    global->setFriendData(new cGlobal::FriendDataMap());
    EXPECT_EQ(1u, info->getReferenceCount());
    // Gives back the test's own reference, the last one, which ends the object's life.
    info->release();
}

// ---- Init and ReconnectModeInit ----

enum class ResetBy { None, Reconnect, Init };

// One row describes one value and how far the resets reach. The two lambdas must match: change has
// to leave a state for which atInitial answers false, otherwise the row would prove nothing.
struct ResetRow {
    const char* name;
    // The weakest reset that restores the value. Reconnect means that both ReconnectModeInit and
    // Init restore it, Init means that ReconnectModeInit must leave it alone, and None means that
    // it outlives both.
    ResetBy resetBy;
    std::function<void(cGlobal&)> change;     // moves the value off its initial state
    std::function<bool(cGlobal&)> atInitial;  // the value is back at its initial state
};

// The rows are grouped by reach. Some lambdas ignore their argument because the value is a static
// member of another class that the resets also restore, such as cCubeMessage::DirectCostValue
// going back to 100. Rows that store a new object in a map hand it over to that map, so change
// must not run again while the entry is still there.
std::vector<ResetRow> ResetRows() {
    return {
        // survive both
        {"MoneyPartition", ResetBy::None, [](cGlobal& g) { g.setMoneyPartition(9); },
         [](cGlobal& g) { return g.getMoneyPartition() == 3; }},
        {"DeviceMemory", ResetBy::None, [](cGlobal& g) { g.setDeviceMemory(2048); },
         [](cGlobal& g) { return g.getDeviceMemory() == 0; }},
        {"IsWaitingPurchase", ResetBy::None, [](cGlobal& g) { g.setIsWaitingPurchase(true); },
         [](cGlobal& g) { return !g.getIsWaitingPurchase(); }},
        {"WaitingPurchaseProductID", ResetBy::None, [](cGlobal& g) { g.setWaitingPurchaseProductID("gem_100"); },
         [](cGlobal& g) { return g.getWaitingPurchaseProductID().empty(); }},
        {"MapDiceCollection", ResetBy::None, [](cGlobal& g) { (*g.getMapDiceCollection())[5] = true; },
         [](cGlobal& g) { return g.getMapDiceCollection()->empty(); }},
        {"MapCardCollection", ResetBy::None, [](cGlobal& g) { (*g.getMapCardCollection())[6] = true; },
         [](cGlobal& g) { return g.getMapCardCollection()->empty(); }},
        {"TimeLineEventList", ResetBy::None, [](cGlobal& g) { g.setTimeLineEventList(cGlobal::TimeLineEventList(2)); },
         [](cGlobal& g) { return g.getTimeLineEventList().empty(); }},
        {"AllRankDataToMyLocation", ResetBy::None,
         [](cGlobal& g) { (*g.getAllRankDataToMyLocation())[1] = new cAllRankInfo(); },
         [](cGlobal& g) { return g.getAllRankDataToMyLocation()->empty(); }},
        {"MonthAttendEvent", ResetBy::None,
         [](cGlobal& g) { _stAttendanceEvent e; e.kind = 4; g.setMonthAttendEvent(e); },
         [](cGlobal& g) { return g.getMonthAttendEvent().kind == -1; }},
        {"ReqFamilyChatType", ResetBy::None, [](cGlobal& g) { g.setReqFamilyChatType(2); },
         [](cGlobal& g) { return g.getReqFamilyChatType() == -1; }},
        {"PackageDownloadURL", ResetBy::None, [](cGlobal& g) { g.setPackageDownloadURL("https://x"); },
         [](cGlobal& g) { return g.getPackageDownloadURL().empty(); }},
        // Init only
        {"EtcRoomInfo", ResetBy::Init, [](cGlobal& g) { g.getEtcRoomInfo()->tWinTotGainMoney = 500; },
         [](cGlobal& g) { return g.getEtcRoomInfo()->tWinTotGainMoney == 0; }},
        {"IsGameServerMove", ResetBy::Init, [](cGlobal& g) { g.setIsGameServerMove(true); },
         [](cGlobal& g) { return !g.getIsGameServerMove(); }},
        {"GameServerMoveInfo", ResetBy::Init,
         [](cGlobal& g) { CONNECT_MOVECHANINFO m{}; m.userUID = 8; g.SetGameServerMoveInfo(m); },
         [](cGlobal& g) { return g.GetGameServerMoveInfo().userUID == 0; }},
        {"RemainCount", ResetBy::Init, [](cGlobal& g) { g.setRemainCount(3); },
         [](cGlobal& g) { return g.getRemainCount() == 0; }},
        {"InfoPopupViewType", ResetBy::Init, [](cGlobal& g) { g.setInfoPopupViewType(2); },
         [](cGlobal& g) { return g.getInfoPopupViewType() == 0; }},
        {"RewardFreeBoxLeftCount", ResetBy::Init, [](cGlobal& g) { g.setRewardFreeBoxLeftCount(2); },
         [](cGlobal& g) { return g.getRewardFreeBoxLeftCount() == 0; }},
        {"RewardFreeBoxLastOpenTime", ResetBy::Init, [](cGlobal& g) { g.setRewardFreeBoxLastOpenTime(kGlobalNow); },
         [](cGlobal& g) { return g.getRewardFreeBoxLastOpenTime() == 0; }},
        {"RunActionLink", ResetBy::Init, [](cGlobal& g) { g.setRunActionLink(3, "shop", 1); },
         [](cGlobal& g) { return g.getRunActionLink().iAction == -1; }},
        {"MapEventInfoSerialNum", ResetBy::Init, [](cGlobal& g) { g.setMapEventInfoSerialNum(12); },
         [](cGlobal& g) { return g.getMapEventInfoSerialNum() == -1; }},
        {"MyPlayer", ResetBy::Init, [](cGlobal& g) { g.GetMyPlayerInfo()->UI.userUID = 77; },
         [](cGlobal& g) { return g.GetMyPlayerInfo()->getUserUid() == 0; }},
        {"DisableLongTouchMode", ResetBy::Init, [](cGlobal&) { CCQ7MenuItemSpriteEx::DisableLongTouchMode = true; },
         [](cGlobal&) { return !CCQ7MenuItemSpriteEx::DisableLongTouchMode; }},
        // both
        {"IsLogin", ResetBy::Reconnect, [](cGlobal& g) { g.setIsLogin(true); }, [](cGlobal& g) { return !g.getIsLogin(); }},
        {"AccessToken", ResetBy::Reconnect, [](cGlobal& g) { g.setAccessToken("tok"); },
         [](cGlobal& g) { return g.getAccessToken().empty(); }},
        {"loginUUID", ResetBy::Reconnect, [](cGlobal& g) { g.setloginUUID("1001"); },
         [](cGlobal& g) { return g.getloginUUID().empty(); }},
        {"ServerTimeDiff", ResetBy::Reconnect, [](cGlobal& g) { g.setServerTime(kGlobalNow + 60); },
         [](cGlobal& g) { return g.getServerTimeDiff() == 0; }},
        {"IsCreateCharacter", ResetBy::Reconnect, [](cGlobal& g) { g.setIsCreateCharacter(false); },
         [](cGlobal& g) { return g.getIsCreateCharacter(); }},
        {"GotoState", ResetBy::Reconnect, [](cGlobal& g) { g.setGotoState(4); },
         [](cGlobal& g) { return g.getGotoState() == 0; }},
        {"UpdateGiftListTime", ResetBy::Reconnect, [](cGlobal& g) { g.setUpdateGiftListTime(1.5f); },
         [](cGlobal& g) { return g.getUpdateGiftListTime() == 10.0f; }},
        {"PrevSceneList", ResetBy::Reconnect, [](cGlobal& g) { g.AddPrevScene(19, 2); },
         [](cGlobal& g) { return g.getPrevSceneList().empty(); }},
        {"FriendInviteRoomNum", ResetBy::Reconnect, [](cGlobal& g) { g.setFriendInviteRoomNum(5); },
         [](cGlobal& g) { return g.getFriendInviteRoomNum() == -1; }},
        {"AttendanceEvent", ResetBy::Reconnect, [](cGlobal& g) { _stAttendanceEvent e; e.kind = 4; g.setAttendanceEvent(e); },
         [](cGlobal& g) { return g.getAttendanceEvent().kind == -1; }},
        {"AiDifficulty", ResetBy::Reconnect, [](cGlobal& g) { g.setAiDifficulty(3); },
         [](cGlobal& g) { return g.getAiDifficulty() == 1; }},
        {"NationWeekData head", ResetBy::Reconnect,
         [](cGlobal& g) { _NATION_WEEK_DATA d{}; d.m_currentHourCycle = 1; g.setNationWeekData(d); },
         [](cGlobal& g) { return g.getNationWeekData().m_currentHourCycle == 0; }},
        {"BookMarkFriend", ResetBy::Reconnect, [](cGlobal& g) { (*g.getBookMarkFriend())[3] = new cBookMarkFriendInfo(); },
         [](cGlobal& g) { return g.getBookMarkFriend()->empty(); }},
        {"AllRankData", ResetBy::Reconnect, [](cGlobal& g) { (*g.getAllRankData())[3] = new cAllRankInfo(); },
         [](cGlobal& g) { return g.getAllRankData()->empty(); }},
        {"GameHistory", ResetBy::Reconnect, [](cGlobal& g) { (*g.getGameHistory())[3] = new cGameResultHistoryInfo(); },
         [](cGlobal& g) { return g.getGameHistory()->empty(); }},
        {"LastWeekNationInfo", ResetBy::Reconnect, [](cGlobal& g) { (*g.getLastWeekNationInfo())[1] = strNationRankInfo{}; },
         [](cGlobal& g) { return g.getLastWeekNationInfo()->empty(); }},
        {"ShowBannerNumber", ResetBy::Reconnect, [](cGlobal& g) { g.setShowBannerNumber({1, 2}); },
         [](cGlobal& g) { return g.getShowBannerNumber().empty(); }},
        {"CumulativeNewLoginTime", ResetBy::Reconnect, [](cGlobal& g) { g.setCumulativeNewLoginTime(kGlobalNow); },
         [](cGlobal& g) { return g.getCumulativeNewLoginTime() == 0; }},
        {"cumulative rewards", ResetBy::Reconnect,
         [](cGlobal& g) { stCUMLATIVE_LOGINTIME_REWARD r{}; r.nResetTime = kGlobalNow + 86400; g.addCumulativeTimeEventRewards(r); },
         [](cGlobal& g) { return g.getCumulativeTimeEventRewards().empty(); }},
        {"CubeDirectCost", ResetBy::Reconnect, [](cGlobal&) { cCubeMessage::DirectCostValue = 70; },
         [](cGlobal&) { return cCubeMessage::DirectCostValue == 100; }},
        {"rank caches", ResetBy::Reconnect, [](cGlobal&) { cUtil::rankingMan.AddScoreInfo({5, 0}); cUtil::lastWeekRankingMan.AddScoreInfo({6, -1}); },
         [](cGlobal&) { return cUtil::rankingMan.GetCount() == 0 && cUtil::lastWeekRankingMan.GetCount() == 0; }},
    };
}

// Runs every row through both resets in sequence. The comparison works in both directions: a value
// that should be reset but is not fails, and so does a value that is reset although it should
// survive.
TEST_F(GlobalTest, ReconnectModeInitResetsTheLoginAndInitAlsoTheSession) {
    cOption* option = global->getOption();
    cInventory* inventory = global->getInventory();
    // A new global object has no rules tables, so they are loaded first; otherwise there would be
    // no object whose identity could be compared at the end.
    global->LoadRgnInfo();
    CRgnInfo* rules = global->getRgnInfo();
    const std::vector<ResetRow> rows = ResetRows();

    // All values are moved before any is checked, so a change that disturbs another row's value
    // shows up in the next loop.
    for (const ResetRow& row : rows) row.change(*global);
    // Guards against empty proof: if a change had no effect, the later "back at its initial state"
    // check would pass without any reset. ASSERT stops here because the rest would mean nothing.
    for (const ResetRow& row : rows) ASSERT_FALSE(row.atInitial(*global)) << "change did not move " << row.name;
    global->ReconnectModeInit();
    // Only Reconnect rows may be at their start now. For example IsLogin must be false again,
    // while RemainCount must still be 3 because it waits for Init.
    for (const ResetRow& row : rows)
        EXPECT_EQ(row.resetBy == ResetBy::Reconnect, row.atInitial(*global)) << "ReconnectModeInit: " << row.name;

    // Only values that were reset are moved again. Survivors still hold their change, and
    // repeating it would, for instance, overwrite the cAllRankInfo pointer kept in
    // AllRankDataToMyLocation and lose the old object.
    for (const ResetRow& row : rows)
        if (row.atInitial(*global)) row.change(*global);
    global->Init();
    // Init must restore the Reconnect rows as well as its own, so the condition is "not None".
    // MoneyPartition, a None row, must still be 9 here after two resets.
    for (const ResetRow& row : rows)
        EXPECT_EQ(row.resetBy != ResetBy::None, row.atInitial(*global)) << "Init: " << row.name;

    // The settings, the inventory object and the rules tables are the same objects throughout.
    EXPECT_EQ(option, global->getOption());
    // Pointer equality matters, not just equal content: code that keeps these pointers across a
    // reset relies on the objects not being replaced.
    EXPECT_EQ(inventory, global->getInventory());
    EXPECT_EQ(rules, global->getRgnInfo());
}

// Covers two parts of the reconnect that the row table cannot express: what happens to objects
// held in the friend map, and how a partly filled icon map is completed.
TEST_F(GlobalTest, ReconnectReleasesFriendsAndAddsOnlyMissingNewIcons) {
    cFriendInfo* info = new cFriendInfo();
    // Raises the count to 2, one for the map and one for the test, so that the release by the
    // reset can be seen without the object disappearing.
    info->retain();
    (*global->getFriendData())["sns"] = info;
    cGlobal::NewIconMap icons;
    // The map now holds a single entry with its flag set, in place of the 15 it starts with, so
    // the reset has 14 keys to add and one to leave alone.
    icons[3] = _stNewIcon{3, true};
    global->setNewIconTypeMap(icons);

    global->ReconnectModeInit();

    // The map's reference is gone and the test's remains: 2 became 1.
    EXPECT_EQ(1u, info->getReferenceCount());
    info->release();
    const cGlobal::NewIconMap after = global->getNewIconTypeMap();
    // 15 is the same size a new object has, so the missing keys were filled in around the one that
    // was already there.
    EXPECT_EQ(15u, after.size());
    EXPECT_TRUE(after.at(3).isNew);  // an existing entry stays as it was
}

// ---- Packet hook ----

// A plain (unscrambled, uncompressed) message: "PT", id, body length, state 1, then the body.
std::vector<char> Message(int id, const std::vector<unsigned char>& body, int claimedBodyLength = -1) {
    // The default of -1 writes the true body size. A value of 0 or more is written as given, which
    // lets a test claim a length that does not match the bytes that follow.
    const int32_t length = claimedBodyLength >= 0 ? claimedBodyLength : static_cast<int32_t>(body.size());
    // The header is 16 bytes, with each number stored low byte first. For id 25093 (0x6205) the id
    // bytes are 05 62, and a body of 34 bytes gives the length bytes 22 00 00 00. The state is at
    // offset 8.
    std::vector<char> bytes = {'P', 'T', static_cast<char>(id & 0xFF), static_cast<char>((id >> 8) & 0xFF),
                               static_cast<char>(length & 0xFF), static_cast<char>((length >> 8) & 0xFF),
                               static_cast<char>((length >> 16) & 0xFF), static_cast<char>((length >> 24) & 0xFF),
                               1, 0, 0, 0, 0, 0, 0, 0};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

// Two sale-event records {seq 0x0102030405060708, reward 1, buy 2} and {same seq, reward 9, buy 9}.
const std::vector<unsigned char> kBuyCountBody = {
    0x02, 0x00,                                                                              // count 2
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,  // first
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x09, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00,  // duplicate
};
// One update record {seq 0x0102030405060708, reward 0, buy 5}.
const std::vector<unsigned char> kBuyCountUpdateBody = {
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00,
};
// Two limited items {key 1, item 3001, count 4} and {key 2, item 3002, count 1}.
const std::vector<unsigned char> kLimitItemBody = {
    0x02, 0x00,                                                              // count 2
    0x01, 0x00, 0x00, 0x00, 0xB9, 0x0B, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,  // 3001 = 0x0BB9
    0x02, 0x00, 0x00, 0x00, 0xBA, 0x0B, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,  // 3002 = 0x0BBA
};
// All eight bytes differ, so a wrong byte order or a cut to 32 bits gives another number: keeping
// only the low half would yield 0x05060708 and the lookup would miss.
const int64_t kSeq = 0x0102030405060708LL;

// Follows the three messages in turn on the same player: the list fills the counts, the update
// changes one of them, and the limited items go to a separate map.
TEST_F(GlobalTest, OnReceiveStoresTheBuyCountsOfTheThreeMessages) {
    cPlayer* player = global->GetMyPlayerInfo();
    std::vector<char> list = Message(25093, kBuyCountBody);
    // The id is passed beside the buffer although the header holds it too, and the size is that of
    // the whole message, header included: 16 + 34 = 50 bytes here.
    EXPECT_TRUE(global->OnReceive(list.data(), 25093, static_cast<int>(list.size())));
    EXPECT_EQ(1u, player->getEventStoreBuyCounts().size());
    // The body carries buy counts 2 and 9 under one sequence, so the map has one entry and keeps
    // 2.
    EXPECT_EQ(2, player->getEventStoreBuyCount(kSeq));  // the first of equal sequences wins

    std::vector<char> update = Message(25094, kBuyCountUpdateBody);
    EXPECT_TRUE(global->OnReceive(update.data(), 25094, static_cast<int>(update.size())));
    // Unlike a duplicate inside a list, an update does replace the stored count: 2 becomes 5.
    EXPECT_EQ(5, player->getEventStoreBuyCount(kSeq));

    std::vector<char> limits = Message(25096, kLimitItemBody);
    EXPECT_TRUE(global->OnReceive(limits.data(), 25096, static_cast<int>(limits.size())));
    // The entries are found by item number, 3001 and 3002, not by the record keys 1 and 2. ASSERT
    // comes first because at() throws when an entry is missing.
    ASSERT_EQ(2u, player->getItemBuyCounts().size());
    const int32_t first = player->getItemBuyCounts().at(3001).count;
    const int32_t second = player->getItemBuyCounts().at(3002).count;
    EXPECT_EQ(4, first);
    EXPECT_EQ(1, second);

    std::vector<char> other = Message(18016, {});
    // For an id outside these three the hook answers false, which tells the caller that the
    // message was not taken here.
    EXPECT_FALSE(global->OnReceive(other.data(), 18016, static_cast<int>(other.size())));
}

// Each bad message is applied on top of known good data, so both a wipe and a partial write would
// be noticed.
TEST_F(GlobalTest, OnReceiveOfAMalformedMessageChangesNothing) {
    cPlayer* player = global->GetMyPlayerInfo();
    std::vector<char> good = Message(25093, kBuyCountBody);
    global->OnReceive(good.data(), 25093, static_cast<int>(good.size()));
    std::vector<char> goodLimits = Message(25096, kLimitItemBody);
    // After this the player holds buy count 2 for kSeq and two limited items, the state that every
    // row below must leave untouched.
    global->OnReceive(goodLimits.data(), 25096, static_cast<int>(goodLimits.size()));

    struct Row {
        const char* name;
        int id;
        std::vector<char> bytes;
    };
    // The rows break different things. Cut bodies get a header length that matches the cut, so
    // only the record count gives them away: the first row announces 2 records but has 30 of the
    // 32 bytes minus two more. Others claim 200 body bytes while having 26, announce 65535 items
    // with a single byte behind the count, or stop at 10 of the 16 header bytes.
    std::vector<Row> rows = {
        {"list cut inside the second record", 25093,
         Message(25093, std::vector<unsigned char>(kBuyCountBody.begin(), kBuyCountBody.end() - 4))},
        {"list with no count", 25093, Message(25093, {})},
        {"update cut short", 25094,
         Message(25094, std::vector<unsigned char>(kBuyCountUpdateBody.begin(), kBuyCountUpdateBody.end() - 1))},
        {"limit list claims more bytes than it has", 25096, Message(25096, kLimitItemBody, 200)},
        {"limit list of a huge count", 25096, Message(25096, {0xFF, 0xFF, 0x01})},
        {"header only half there", 25093, std::vector<char>(good.begin(), good.begin() + 10)},
        {"scrambled message", 25094, [] {
             std::vector<char> bytes = Message(25094, kBuyCountUpdateBody);
             // Offset 8 is the state field, where 1 marks a plain message. The body itself is a
             // valid update, so reading it in spite of the state would turn the count from 2 into
             // 5.
             bytes[8] = 2;
             return bytes;
         }()},
    };
    for (Row& row : rows) {
        // The return value is left unchecked on purpose of scope: these rows fix only what happens
        // to the stored data.
        global->OnReceive(row.bytes.data(), row.id, static_cast<int>(row.bytes.size()));
        EXPECT_EQ(2, player->getEventStoreBuyCount(kSeq)) << row.name;
        // Both maps are checked after every row whatever its message id, so damage by one kind of
        // message to the other's data is caught as well.
        EXPECT_EQ(2u, player->getItemBuyCounts().size()) << row.name;
    }
    // A null buffer of size 0 has to be turned away before the header is read.
    global->OnReceive(nullptr, 25093, 0);
    EXPECT_EQ(2, player->getEventStoreBuyCount(kSeq));
}

// ---- Server time, options, addresses ----

TEST_F(GlobalTest, ServerTimeFollowsTheOffsetAndTheLocalClock) {
    // With no server time received the offset is 0, so the server time equals the local clock.
    EXPECT_EQ(kGlobalNow, global->getServerTime());
    // What is kept is the difference to the local clock, here 3600, not the time itself. That is
    // why the server time goes on moving without further messages.
    global->setServerTime(kGlobalNow + 3600);
    EXPECT_EQ(3600, global->getServerTimeDiff());
    gfx::Clock::advanceSeconds(10);
    // The local clock moved 10 seconds and the offset stayed, giving 10 + 3600 = 3610. The next
    // check shows that the local time alone does not include the offset.
    EXPECT_EQ(kGlobalNow + 3610, global->getServerTime());
    EXPECT_EQ(kGlobalNow + 10, global->getCurTimeSeconds());
    // Offsets past 32 bits stay exact.
    global->setServerTime(kGlobalNow + 10 + 5000000000LL);
    // 5000000000 is more than 2^32 (4294967296), so an offset kept in 32 bits would come back
    // changed.
    EXPECT_EQ(5000000000LL, global->getServerTimeDiff());
    EXPECT_EQ(kGlobalNow + 10 + 5000000000LL, global->getServerTime());
    // A hostile server time saturates instead of overflowing.
    global->setServerTime(INT64_MIN);
    // The exact difference, INT64_MIN minus a positive clock value, lies below the 64-bit range,
    // and signed overflow is undefined in C++. The offset is therefore held at the lowest value.
    EXPECT_EQ(INT64_MIN, global->getServerTimeDiff());
    // Adding the positive clock to the lowest offset stays in range and is negative.
    EXPECT_LE(global->getServerTime(), 0);
}

// Option lookups go through the inventory to its data manager, so they must cope with a missing
// manager and a missing inventory. The two-argument form names the seed type; the one-argument
// form takes it from the current room.
TEST_F(GlobalTest, OptionDataAnswersZeroUntilTheTablesLoad) {
    EXPECT_EQ(0, global->GetOptionData(0, 189));
    EXPECT_EQ(0, global->GetOptionData(189));
    loadEmptyTables();
    global->getInventory()->getGlobalDataManager()->SetOptionData(0, 189, 600);
    // Value 36 is stored under seed type 3 only, which lets the next checks tell which seed type
    // the one-argument form reads.
    global->getInventory()->getGlobalDataManager()->SetOptionData(3, 36, 25);
    EXPECT_EQ(600, global->GetOptionData(0, 189));
    EXPECT_EQ(0, global->GetOptionData(36));  // outside a room

    ROOMINFO* room = cRoom::sharedClass()->getRoomInfo();
    // Room number and unique key are both given non-zero values to place the player in a room.
    room->RoomNum = 4;
    room->nUniqueKey = 99;
    room->seedType = 3;
    EXPECT_EQ(25, global->GetOptionData(36));
    // Seed type 9 falls back to 0, so the answer has to be the 11 stored under 0 in the next line
    // and not the 25 under 3.
    room->seedType = 9;  // outside 0..6 reads seed type 0
    global->getInventory()->getGlobalDataManager()->SetOptionData(0, 36, 11);
    EXPECT_EQ(11, global->GetOptionData(36));

    // With no inventory there is no data manager to ask. The answers then differ by helper: 0 for
    // an option, -1 for a group value and null for an item, so callers must test for the right
    // one.
    global->setInventory(nullptr);
    EXPECT_EQ(0, global->GetOptionData(0, 189));
    EXPECT_EQ(0, global->GetOptionData(36));
    EXPECT_EQ(-1, global->GetOptionGroupValue(0, 1));
    EXPECT_EQ(nullptr, global->getTarnelItem(1));
}

// Walks one object through several zones, because the zone is consulted both when an override is
// set and when it is queried.
TEST_F(GlobalTest, AddressOverridesAreRefusedInTheLiveZone) {
    cZoneManager* zones = cZoneManager::sharedClass();
    zones->setZone(cZoneManager::ZONE_REAL);
    EXPECT_FALSE(global->SetMasterIPFromLAN("10.0.0.5", 7000));
    EXPECT_FALSE(global->SetCDNUrlFromLAN("http://10.0.0.5/cdn"));
    EXPECT_FALSE(global->IsMasterIPSetFromLAN());
    EXPECT_FALSE(global->IsCDNSetFromLAN());

    zones->setZone(cZoneManager::ZONE_DEV);
    EXPECT_TRUE(global->SetMasterIPFromLAN("10.0.0.5", 7000));
    EXPECT_TRUE(global->SetCDNUrlFromLAN("http://10.0.0.5/cdn"));
    EXPECT_TRUE(global->IsMasterIPSetFromLAN());
    EXPECT_EQ("10.0.0.5", global->getMasterServerIp());
    EXPECT_EQ(7000, global->getMasterServerPort());
    EXPECT_TRUE(global->IsCDNSetFromLAN());
    EXPECT_EQ("http://10.0.0.5/cdn", global->getCDNUrl());

    zones->setZone(cZoneManager::ZONE_REAL);  // moved to the live zone afterwards: ignored
    // The override was accepted in the development zone a moment ago, so this false comes from the
    // query looking at the current zone.
    EXPECT_FALSE(global->IsMasterIPSetFromLAN());
    EXPECT_FALSE(global->IsCDNSetFromLAN());

    zones->setZone(cZoneManager::ZONE_QA);
    // Passes if the empty address is refused, or if it is accepted but does not count as set; only
    // both being true would fail.
    EXPECT_FALSE(global->SetMasterIPFromLAN("", 7000) && global->IsMasterIPSetFromLAN());  // empty address
    global->ReconnectModeInit();
    EXPECT_FALSE(global->IsCDNSetFromLAN());
    // Reading the address and port directly shows that the reconnect erased the stored values,
    // instead of the zone merely hiding them.
    EXPECT_EQ("", global->getMasterServerIp());
    EXPECT_EQ(0, global->getMasterServerPort());
}

// ---- Rules tables, room helpers, small helpers ----

TEST_F(GlobalTest, RulesTablesLoadTheirFilesAndFollowTheMode) {
    // Comes before LoadRgnInfo because the rules object takes over the data manager pointer, which
    // the comparison further down checks; the manager has to exist by then.
    loadEmptyTables();
    ASSERT_NE(nullptr, global->getInventory()->getGlobalDataManager());
    global->LoadRgnInfo();
    ASSERT_NE(nullptr, global->getRgnInfo());
    const std::vector<std::string>& files = global->getRgnInfo()->getLoadedFiles();
    // ASSERT protects the fixed index below. Position 6 is checked besides both ends so that a
    // change in the middle of the load order is noticed too.
    ASSERT_EQ(18u, files.size());
    EXPECT_EQ("Data/ChannelGuideInfo.dat", files.front());
    EXPECT_EQ("Data/FreeTicket.dat", files[6]);
    EXPECT_EQ("Data/TempleDownLandCondition.dat", files.back());
    EXPECT_EQ(global->getInventory()->getGlobalDataManager(), global->getRgnInfo()->GetGlobalDataManager());

    global->LoadRgnInfoStoryMode();
    // The getter's type does not reveal which class was created, so the cast checks that the story
    // object really is the derived one.
    ASSERT_NE(nullptr, dynamic_cast<CStoryModeRgnInfo*>(global->getRgnInfoStoryMode()));
    const std::vector<std::string>& story = global->getRgnInfoStoryMode()->getLoadedFiles();
    ASSERT_EQ(20u, story.size());
    EXPECT_EQ("Data/StoryMode_ChannelGuideInfo.dat", story.front());
    // This name has no .dat ending, unlike the other names checked here.
    EXPECT_EQ("Data/StoryMode_GKPro", story[6]);
    EXPECT_EQ("Data/StoryMode_FestivalBlockSet.dat", story[11]);
    EXPECT_EQ("Data/BossAtt.dat", story[12]);

    // Both tables are loaded at this point, so the choice depends on the mode alone: the normal
    // rules now, the story rules after the switch.
    EXPECT_EQ(global->getRgnInfo(), global->getRgnInfoWithMode());
    storytest::SetStoryMode(true);
    EXPECT_EQ(global->getRgnInfoStoryMode(), global->getRgnInfoWithMode());

    global->LoadChannelGuideInfo();
    // The list went from 18 names to one, so this load starts the record afresh instead of adding
    // to it. The reference taken from it earlier should not be used after this point.
    EXPECT_EQ(std::vector<std::string>{"Data/ChannelGuideInfo.dat"}, global->getRgnInfo()->getLoadedFiles());
    global->ClearRgnInfo();
    global->ClearRgnInfoStoryMode();
    EXPECT_EQ(nullptr, global->getRgnInfo());
    // Story mode is still on, so this also shows that the story rules were cleared and that the
    // lookup does not fall back to another table.
    EXPECT_EQ(nullptr, global->getRgnInfoWithMode());
}

// Separates the helpers by their source: the total comes from the occupied seats, mastership from
// the room's owner id, and permission to start from the stored user count together with the other
// players' states.
TEST_F(GlobalTest, RoomHelpersReadTheRoomSeats) {
    // Outside a room.
    EXPECT_EQ(1, global->getTotalUserNum());
    // Without a room the player counts as alone and as master, so starting is allowed, yet asking
    // about a given id such as 555 answers false.
    EXPECT_TRUE(global->isStartEnable());
    EXPECT_TRUE(global->isMaster());
    EXPECT_FALSE(global->IsMaster(555));

    USERINFO me{};
    me.userUID = 100;
    global->SetMyPlayerInfo(&me, nullptr);
    cRoom* room = cRoom::sharedClass();
    ROOMINFO* info = room->getRoomInfo();
    info->RoomNum = 2;
    info->nUniqueKey = 77;
    // The owner is deliberately not the local player, whose id is 100, so isMaster() and
    // IsMaster(555) must give different answers.
    info->userUID = 555;
    EXPECT_FALSE(global->isMaster());
    EXPECT_TRUE(global->IsMaster(555));
    EXPECT_FALSE(global->IsMaster(100));
    EXPECT_FALSE(global->IsMaster(556));

    struct Seat {
        int64_t uid;      // 0 = empty
        uint8_t state;    // play state, 2 = ready
    };
    struct Row {
        const char* name;
        Seat seats[4];
        // Written to the room as it stands, independent of the seats, so a row can make the two
        // disagree. In the last row the count is 1 while two seats are taken: the total is still
        // 2, but starting is allowed because the count says that nobody else is there.
        int nowUserNum;
        int total;
        // The local player's own state is 0 in every row, so a true here also shows that the own
        // seat is skipped.
        bool othersReady;
        bool startEnable;
    };
    const Row rows[] = {
        {"alone", {{100, 0}, {0, 0}, {0, 0}, {0, 0}}, 1, 1, true, true},
        {"two, other ready", {{100, 0}, {200, 2}, {0, 0}, {0, 0}}, 2, 2, true, true},
        {"two, other not ready", {{100, 0}, {200, 1}, {0, 0}, {0, 0}}, 2, 2, false, false},
        {"four, one not ready", {{100, 0}, {200, 2}, {300, 2}, {400, 0}}, 4, 4, false, false},
        {"gap in the seats", {{100, 0}, {0, 0}, {300, 2}, {0, 0}}, 2, 2, true, true},
        {"count says one, other not ready", {{100, 0}, {200, 1}, {0, 0}, {0, 0}}, 1, 2, false, true},
    };
    for (const Row& row : rows) {
        // All four seats are rewritten for each row, empty ones included, so that players from the
        // row before do not remain. The row with a gap depends on it, since it follows one with
        // four players.
        for (int seat = 0; seat < 4; ++seat) {
            USERINFO user{};
            user.userUID = row.seats[seat].uid;
            user.UNum = static_cast<int32_t>(row.seats[seat].uid);
            PLAYSTATE state{};
            state.PlayState = row.seats[seat].state;
            room->SetPlayerInfo(seat, &user, &state, nullptr);
        }
        info->NowUserNum = static_cast<uint8_t>(row.nowUserNum);
        EXPECT_EQ(row.total, global->getTotalUserNum()) << row.name;
        EXPECT_EQ(row.othersReady, global->isOtherPlayerReady()) << row.name;
        EXPECT_EQ(row.startEnable, global->isStartEnable()) << row.name;
    }

    global->RoomInfoClear();
    // Packed fields are copied out before comparing.
    const int16_t roomNum = info->RoomNum;
    const int64_t uniqueKey = info->nUniqueKey;
    const int nowUserNum = info->NowUserNum;
    const int64_t owner = info->userUID;
    EXPECT_EQ(0, roomNum);
    EXPECT_EQ(0, uniqueKey);
    EXPECT_EQ(0, nowUserNum);
    // Clearing resets the number, key and count but leaves the owner id, so a remaining owner is
    // no sign of being in a room.
    EXPECT_EQ(555, owner);
    // The owner is still 555 and the player is 100, so this true comes from having left the room
    // and not from matching ids.
    EXPECT_TRUE(global->isMaster());  // no longer in a room
}

TEST_F(GlobalTest, SmallStateHelpers) {
    global->setCountry("kr");
    EXPECT_TRUE(global->isKorea());
    global->setCountry("jp");
    EXPECT_FALSE(global->isKorea());

    EXPECT_FALSE(global->isAppleConfirmMode());
    // The mode is read from this flag of the server info each time, so clearing the info or
    // removing the object below turns it off at once.
    global->getGameServerInfo()->bTest = 1;
    EXPECT_TRUE(global->isAppleConfirmMode());
    global->ClearGameServerInfo();
    EXPECT_FALSE(global->isAppleConfirmMode());
    // With the object gone the helper answers false instead of following a null pointer.
    global->setGameServerInfo(nullptr);
    EXPECT_FALSE(global->isAppleConfirmMode());

    EXPECT_FALSE(global->isReady());
    // 2 is the same ready state that the seats use in the room test, here set on the local player.
    global->GetMyPlayerInfo()->Ps.PlayState = 2;
    EXPECT_TRUE(global->isReady());
    // No tables have been loaded in this test, so the limit lookup has nothing to read and answers
    // 0.
    EXPECT_EQ(0, global->GetRPEnterLimitValue(3));
}

}  // namespace
