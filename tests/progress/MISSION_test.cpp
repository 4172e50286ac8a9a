// @file Tests of the mission rules: states, types by 64-bit sequence, rewards, the move tables (group 100 included),
// the moves themselves and the completion notice's level gate and deferral.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/UtilSceneFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/GlobalOptionConstants.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "progress/MISSION.h"
#include "progress/cRollNoticeBox.h"
#include "script/CScriptMgr.h"
#include "story/CStoryModeWorldMap.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"

namespace {

// Checks the mission rules at two levels: plain tests pass hand-built records and sequences to the
// state and type functions, and the fixture's tests make real moves through the scene manager. A
// move is requested, settle() lets it finish, and then the current scene, the navigation option,
// the goto state and the list of previous scenes show what it left behind. Those values live in
// shared singletons and statics, so the fixture resets them around each test and some tests reset
// them again between rows.
_EVENT_USER_INFO_CL progressRecord(int64_t seq, int32_t count, int32_t goal, int32_t taken, int32_t max,
                                   int32_t mission = 7) {
    _EVENT_USER_INFO_CL r{};
    r.EVENT_SEQ = seq;
    r.ACCOMPLISH[0] = count;
    r.CONDITION_OPTION[0] = goal;
    r.CURRENT_REWARD_COUNT = taken;
    r.MAX_REWARD_COUNT = max;
    r.Mission = mission;
    return r;
}

TEST(MissionRules, StatesOfProgressRecords) {
    struct Row {
        const char* name;
        int count, goal, taken, max;
        bool complete, received, playing;
        int state;
    };
    // Completion looks at progress alone: 5 of 5 and 6 of 5 both count, whatever has been taken.
    // State 0 is wider than playing: with 4 of 5 done and 1 of 1 rewards taken the state is still
    // 0, yet IsMissionPlaying is false, so neither can stand in for the other.
    const Row rows[] = {
        {"at the goal, reward left", 5, 5, 0, 1, true, false, false, 1},
        {"at the goal, reward taken", 5, 5, 1, 1, true, true, false, 2},
        {"past the goal", 6, 5, 0, 1, true, false, false, 1},
        {"below the goal", 4, 5, 0, 1, false, false, true, 0},
        {"below the goal, rewards all taken", 4, 5, 1, 1, false, false, false, 0},
        {"negative progress against goal 0", -1, 0, 0, 1, false, false, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const _EVENT_USER_INFO_CL r = progressRecord(150000000, row.count, row.goal, row.taken, row.max);
        EXPECT_EQ(MISSION::IsMissionComplete(&r), row.complete);
        EXPECT_EQ(MISSION::IsMissionCompleteAcceptReward(&r), row.received);
        EXPECT_EQ(MISSION::IsMissionPlaying(&r), row.playing);
        EXPECT_EQ(MISSION::GetMissionState(&r), row.state);
    }
    EXPECT_FALSE(MISSION::IsMissionComplete(nullptr));
    EXPECT_FALSE(MISSION::IsMissionCompleteAcceptReward(nullptr));
    EXPECT_FALSE(MISSION::IsMissionPlaying(nullptr));
}

TEST(MissionRules, TypeComesFromTheWholeSequence) {
    // The type changes at steps of 100 million, so 99999999 is still 0 and 100000000 is 1. The
    // last two rows lie above 32 bits: cut to their low half they would be 150000000 and
    // 250000000, hence types 1 and 2, while the whole value gives 4.
    const struct {
        int64_t seq;
        int type;
    } rows[] = {{99999999, 0}, {100000000, 1}, {250000000, 2}, {350000000, 3}, {400000000, 4},
                {(int64_t{1} << 32) + 150000000, 4}, {(int64_t{1} << 32) + 250000000, 4}};
    for (const auto& row : rows) EXPECT_EQ(MISSION::GetMissionType(row.seq), row.type) << row.seq;
}

class MissionMoveTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        // The lobby is not in this list; it is the scene already shown when a test body starts.
        registerRecording({SCENE_ROOM, SCENE_FRIENDBASE, SCENE_STORYMODE, SCENE_GACHA, SCENE_MYITEMMAIN,
                           SCENE_RANKBASE});
        net->setServerConnected(true);
        global = cSingleton<cGlobal>::sharedClass();
        room = cSingleton<cRoom>::sharedClass();
        nav = cSingleton<cNavigationSystem>::sharedClass();
        // Options left by an earlier test would break the comparisons with an empty option,
        // because the navigation system is shared.
        nav->clearOptionData();
        CStoryModeWorldMap::s_iMapOpenEffectKind = 0;
    }
    // The room entered by enterRoom() lives in the cRoom singleton. Without the purge a later test
    // would still count as being in a room, and target 10000 would lead to SCENE_ROOM instead of
    // the lobby. The level limit goes back to 0 because it is a global too and would drop later
    // notices.
    void TearDown() override {
        CStoryModeWorldMap::s_iMapOpenEffectKind = 0;
        cSingleton<cRoom>::purgeSharedClass();
        cSingleton<cPopUpManager>::purgeSharedClass();
        CONTENTS_NOTICE_LIMIT_LEVEL = 0;
        UtilSceneFixture::TearDown();
    }
    // Marks the player as in a room through the room data alone; the shown scene does not change.
    void enterRoom() {
        room->getRoomInfo()->RoomNum = 3;
        room->getRoomInfo()->nUniqueKey = 9;
    }

    cGlobal* global = nullptr;
    cRoom* room = nullptr;
    cNavigationSystem* nav = nullptr;
};

TEST_F(MissionMoveTest, SceneAndTabOfMoveTargets) {
    struct Row {
        int target, scene, tab;
    };
    // In many groups the tab is what is left after dividing the target by 100: 899 gives 99, 2405
    // gives 5 and 10003 gives 3. Others follow their own table: 2303 gives 1, 2304 gives 2 and
    // 2302 gives 0, while 1900 to 1902 give 1 to 3 and 1903 gives 0. A negative target has scene
    // -1 and tab 0.
    const Row rows[] = {
        {600, 8, 0},     {899, 8, 99},    {1100, 23, 0},   {2303, 23, 1},  {2304, 23, 2},  {2302, 23, 0},
        {1200, 26, 1},   {1300, 26, 2},   {2100, 26, 3},   {2603, 26, 0},  {1500, 20, 1},  {2001, 20, 2},
        {2002, 20, 2},   {2003, 20, 0},   {1800, 4, 0},    {2405, 31, 5},  {2507, 32, 7},  {1900, 19, 1},
        {1901, 19, 2},   {1902, 19, 3},   {1903, 19, 0},   {2212, 22, 12}, {1600, 16, 0},  {-150, -1, 0},
        {10000, 4, 0},   {10003, 4, 3},
    };
    for (const Row& row : rows) {
        // The scene found here is passed on to the tab lookup, so a wrong scene can make the tab
        // check fail as well.
        const int scene = MISSION::GetExchangeSceneID(row.target);
        EXPECT_EQ(scene, row.scene) << row.target;
        EXPECT_EQ(MISSION::GetExchangeTabEnum(scene, row.target), row.tab) << row.target;
    }
}

TEST_F(MissionMoveTest, GroupHundredGoesToTheRoomWhereverTheRoomIs) {
    EXPECT_EQ(MISSION::GetExchangeSceneID(10000), SCENE_LOBBY) << "no room anywhere";
    showScene(SCENE_ROOM);
    EXPECT_EQ(MISSION::GetExchangeSceneID(10000), SCENE_ROOM) << "the room is shown";
    // Going back to the lobby first makes the last check rest on the room data only, since the
    // room scene is no longer shown.
    showScene(SCENE_LOBBY);
    EXPECT_EQ(MISSION::GetExchangeSceneID(10000), SCENE_LOBBY);
    enterRoom();
    EXPECT_EQ(MISSION::GetExchangeSceneID(10000), SCENE_ROOM) << "in a room";
}

TEST_F(MissionMoveTest, MovesChangeSceneWithTheirOptionsAndGotoStates) {
    struct Row {
        const char* name;
        int target;
        int scene;
        const char* option;  // navigation option of scene 26
        int gotoState;       // -1: left as it was
    };
    // Scene 26 receives its tab as a named option and leaves the goto state alone: 1300 is tab 2
    // and arrives as "Dice". The shop and friends scenes receive a number instead, so 2304 sets 2.
    // Tab 0 sets neither, as 2302 and 2603 show.
    const Row rows[] = {
        {"dice inventory", 1300, SCENE_MYITEMMAIN, "Dice", -1},
        {"accessories", 2100, SCENE_MYITEMMAIN, "Acc", -1},
        {"my items, no tab", 2603, SCENE_MYITEMMAIN, "", -1},
        {"shop tab 2", 2304, SCENE_GACHA, "", 2},
        {"shop tab 0", 2302, SCENE_GACHA, "", -1},
        {"friends", 1500, SCENE_FRIENDBASE, "", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No row leads to this scene, so each move is a real change and the recorded previous
        // scene is easy to recognise. The list is emptied after the scene is shown, so the single
        // entry expected below belongs to the move under test.
        showScene(SCENE_RANKBASE);
        global->DeleteAllPrevScene();
        global->setGotoState(-1);
        nav->clearOptionData();
        EXPECT_TRUE(MISSION::MissionNewMoveToChangeScene(row.target));
        settle();
        EXPECT_EQ(manager->getCurSceneID(), row.scene);
        EXPECT_EQ(nav->peekSceneOptionData(26), row.option);
        EXPECT_EQ(global->getGotoState(), row.gotoState);
        // Must stop the test on a wrong size, because front() on an empty list is undefined.
        ASSERT_EQ(global->getPrevSceneList().size(), 1u);
        EXPECT_EQ(global->getPrevSceneList().front()->getPrevScene(), SCENE_RANKBASE);
    }
}

TEST_F(MissionMoveTest, FromTheStoryMapTheLobbyComesWithoutAPreviousScene) {
    showScene(SCENE_STORYMODE);
    global->DeleteAllPrevScene();
    EXPECT_TRUE(MISSION::MissionNewMoveToChangeScene(10000));
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY);
    EXPECT_TRUE(global->getPrevSceneList().empty());

    // Starts from the lobby that the first move reached. The effect kind is read without settle(),
    // so it has to be set during the call itself, before the scene changes.
    EXPECT_TRUE(MISSION::MissionNewMoveToChangeScene(2200));
    EXPECT_EQ(CStoryModeWorldMap::s_iMapOpenEffectKind, 1) << "the story map opens with its effect";
}

TEST_F(MissionMoveTest, AMoveToTheShownSceneChangesNothing) {
    global->DeleteAllPrevScene();
    // Target 1800 resolves to scene 4, the lobby, which is already shown. False therefore means
    // that no move was started, and no previous scene may be recorded either.
    EXPECT_FALSE(MISSION::MissionNewMoveToChangeScene(1800));
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY);
    EXPECT_TRUE(global->getPrevSceneList().empty());
    EXPECT_FALSE(MISSION::MissionNewMoveToChangeScene(-5)) << "no scene";
}

TEST_F(MissionMoveTest, OldMoveTypes) {
    EXPECT_FALSE(MISSION::MissionMoveToChangeScene(MISSION::eMISSION_MOVETYPE_CARD_EXCHANGE));
    EXPECT_FALSE(MISSION::MissionMoveToChangeScene(999));
    EXPECT_FALSE(MISSION::MissionMoveToChangeScene(MISSION::eMISSION_MOVETYPE_MATCHMODESCENE)) << "already there";
    // Preset to -1 so that the 1 read below can only come from this move.
    global->setGotoState(-1);
    EXPECT_TRUE(MISSION::MissionMoveToChangeScene(MISSION::eMISSION_MOVETYPE_SHOP_DICE));
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_GACHA);
    EXPECT_EQ(global->getGotoState(), 1);
    enterRoom();
    EXPECT_FALSE(MISSION::MissionMoveToChangeScene(MISSION::eMISSION_MOVETYPE_WAITROOM_MINOR)) << "in a room";
}

TEST_F(MissionMoveTest, CompletionNoticeLevelGateAndDeferral) {
    cSingleton<cPopUpManager>::sharedClass();
    CONTENTS_NOTICE_LIMIT_LEVEL = 2;
    // A notice under the level limit is lost, not kept for later: the result is false and the
    // deferred option stays empty.
    EXPECT_FALSE(MISSION::DotoShowPopupMissionSlide(3, "done"));
    EXPECT_EQ(nav->peekSceneOptionData(MISSION::kDeferredNoticeOption), "") << "below the level: dropped";
    CONTENTS_NOTICE_LIMIT_LEVEL = 0;
    EXPECT_FALSE(MISSION::DotoShowPopupMissionSlide(3, nullptr));

    // This scene cannot roll notices, so true means accepted for later, not shown. There is one
    // slot for the text and one static for its kind, so the second call overwrites both and
    // "first" with kind 4 is gone.
    showScene(SCENE_PATCH);
    EXPECT_TRUE(MISSION::DotoShowPopupMissionSlide(4, "first"));
    EXPECT_TRUE(MISSION::DotoShowPopupMissionSlide(5, "second"));
    EXPECT_EQ(nav->peekSceneOptionData(MISSION::kDeferredNoticeOption), "second") << "the later replaces";
    EXPECT_EQ(cRollNoticeBox::s_iMissionKind, 5);
    MISSION::AutoCompleteMissionShowPopup();
    EXPECT_EQ(nav->peekSceneOptionData(MISSION::kDeferredNoticeOption), "second") << "still no rolling scene";

    showScene(SCENE_LOBBY);
    // Cleared right before the call so that the trace line found below must come from it. The 5 in
    // that line is the kind kept in the static beside the deferred text.
    cCallTrace::clear();
    MISSION::AutoCompleteMissionShowPopup();
    EXPECT_EQ(nav->peekSceneOptionData(MISSION::kDeferredNoticeOption), "") << "taken";
    EXPECT_TRUE(cCallTrace::contains("MISSION::DotoShowPopupMissionSlide(5,second)")) << "shown with its kind";
    EXPECT_EQ(nav->peekSceneOptionData(MISSION::kDeferredNoticeOption), "") << "not deferred again";
}

}  // namespace
