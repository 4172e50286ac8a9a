// @file Tests of the story family's binding through the real Lua interpreter: the local room's lookups and host
// services, the enter-room record it fills, the turn engine's talk box end and scripted-choice peek, and the
// pointer parameters that the native side reads past their first value, and bytes passed with their size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "script/binding/lua_Gfx2d.h"
#include "story/CBoardProcessClient.h"
#include "story/CRoomClient.h"
#include "story/CStorySpecialStageModeManager.h"

namespace {

// Gives scripts a room and its turn engine as the globals room and board. The room is a plain
// member, built anew for each test, and Lua holds bare pointers, so a test can set state natively
// and read it back by script, or the other way round.
class StoryClassesBindingTest : public luatest::LuaBindingTest {
protected:
    StoryClassesBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        lua_register(L, "int64", luatest::makeInt64);
        tolua_pushusertype(L, &room, "STORYMODE::CRoomClient");
        lua_setglobal(L, "room");
        tolua_pushusertype(L, room.GetBoardProcessClient(), "STORYMODE::CBoardProcessClient");
        lua_setglobal(L, "board");
    }
    std::string eval(const std::string& expression) { return luatest::evalText(L, expression); }

    STORYMODE::CRoomClient room;
};

}  // namespace

TEST_F(StoryClassesBindingTest, TheRoomAnswersItsLookupsAndFixedHostServices) {
    room.GetRoomInfo()->seedType = 3;
    // The seat lookups are tried on both sides of their limit: play info 3 is found and 4 is nil,
    // AI player 2 is found and 3 is nil.
    const struct {
        const char* expression;
        const char* expected;
    } rows[] = {
        {"room:GetSeedType()", "3"},
        {"room:GetGameFinishType() .. ',' .. room:GetGameWinPNum()", "0,0"},
        {"tolua.type(room:GetGamePlayInfo(3))", "CGamePlayInfo"},
        {"room:GetGamePlayInfo(4)", "nil"},
        {"tolua.type(room:GetAIPlayer(2))", "const STORYMODE::_STORYMODE_AI_INFO"},
        {"room:GetAIPlayer(3)", "nil"},
        {"room:GetMapRgnInfo()", "nil"},  // no rules tables
        {"room:GetExpToLevel(900) .. ',' .. room:UseSocialPoint(1, 2)", "1,1"},
        {"room:AIGlobalTimerCheck(0) and room:add_empty_slot_AI_player()", "true"},
        {"room:GetAIRandomName()", "nil"},
        {"room:GetUserUI(0)", "nil"},
    };
    for (const auto& row : rows) EXPECT_EQ(eval(row.expression), row.expected) << row.expression;
    // These calls give nothing to compare; the empty text shows that they ran without a script
    // error.
    EXPECT_EQ(run("room:SendAutoMatchRoomInfo(true, false)\nroom:SendPingCheckResult(int64(5), true)\n"
                  "room:SetAIRandomName_shuffle()\nroom:RecvSpecialEffectDone()"),
              "");
}

TEST_F(StoryClassesBindingTest, TheRoomFillsTheEnterRoomRecordItIsHanded) {
    room.GetRoomInfo()->mapKind = 6;
    // Too large for 32 bits: cut down to them it would read 410065409, so the check at the end
    // would catch a narrowed copy.
    room.GetUserInfo(2)->userUID = 9000000001LL;
    room.GetPlayState(1)->PlayState = 1;
    ENTERROOMINFO block{};
    // Stale values that the call has to overwrite: 99 must become 6 and the clan id 5 must become
    // 0. A record left at zero would not show the second.
    block.Ri.mapKind = 99;
    block.stfamilyInfo[2].FamID = 5;
    tolua_pushusertype(L, &block, "ENTERROOMINFO");
    lua_setglobal(L, "block");
    ASSERT_EQ(run("room:GetEnterRoomInfo(block)\n"
                  "kind, uid, playing = block.Ri.mapKind, block.Ui[2].userUID, block.Ps[1].PlayState"),
              "");
    EXPECT_EQ(eval("kind .. ',' .. playing"), "6,1");
    EXPECT_EQ(static_cast<int64_t>(block.stfamilyInfo[2].FamID), 0) << "slots 1 to 3 of the clan records are zero";
    lua_getglobal(L, "uid");
    ASSERT_TRUE(tolua_isusertype(L, -1, "__int64", 0, nullptr));
    std::int64_t uid = 0;  // the value aliases the packed record's member
    // Copied as bytes because a member of a packed record may lie at an address not aligned for a
    // 64-bit read.
    std::memcpy(&uid, tolua_tousertype(L, -1, nullptr), sizeof(uid));
    EXPECT_EQ(uid, 9000000001LL);
    lua_pop(L, 1);
}

TEST_F(StoryClassesBindingTest, TheTurnEngineKeepsItsTalkBoxEndAndPeeksAtScriptedChoices) {
    room.m_bReadyAction = 1;
    // The entry pairs 5 with the values 4, 2, 0; the first peek for 5 below answers 4, the first
    // of them.
    room.m_mapUserReadyAction[1] = READYACTION_INFO{1, 5, {4, 2, 0}};
    EXPECT_EQ(eval("board:IsEventCheck()"), "true") << "seat 0 has the turn";
    ASSERT_EQ(run("board:SetDialogBoxEndProcess(2)"), "");
    EXPECT_TRUE(room.GetBoardProcessClient()->HasPendingDialogEnd());
    EXPECT_EQ(eval("tostring(board:IsDialogBoxEndProcess()) .. ',' .. board:GetDialogBoxEndProcess()"), "true,2");
    // Two results: whether a choice is given and its first value.
    EXPECT_EQ(eval("table.concat({board:get_action_play(5, 0, true)}, ',')"), "1,4");
    // Without a choice the flag is 0 and the second result is the 7 passed in, so a caller has to
    // read the flag first.
    EXPECT_EQ(eval("table.concat({board:get_action_play(5, 7, false)}, ',')"), "0,7") << "no step 0";
    // Peeking uses nothing up: the step is still 0 after both calls.
    EXPECT_EQ(room.m_UserReadyAction.GetStep(), 0);
}

// Each native function reads or writes more than the one value a script hands it: the binding gives it room
// for all of them (the sanitizer build fails on an overrun).
TEST_F(StoryClassesBindingTest, PointerParametersReadPastTheirFirstValueGetABuffer) {
    // table.concat rejects booleans, so the first result goes through tostring, and select(2, ...)
    // takes what follows it, which is why the call is made twice. The 2 is the argument handed
    // back unchanged.
    EXPECT_EQ(eval("table.concat({tostring(board:OwnLandInfoChange(0, 2, 32)), select(2, board:OwnLandInfoChange(0, 2, 32))}, ',')"),
              "false,2")
        << "no board: no land changes, all 32 levels read";
    EXPECT_EQ(eval("select(2, board:get_action_play(5, 3, true))"), "3");
}

TEST_F(StoryClassesBindingTest, TheStoryRecordsAreReadAndWrittenThroughTheirFields) {
    STORYMODE::stStoryModeTurnState state;
    state.iTurnState = 12;
    STORYMODE::stStoryModeReserveEvent event;
    event.nOccurEvent = 4;
    tolua_pushusertype(L, &state, "STORYMODE::stStoryModeTurnState");
    lua_setglobal(L, "state");
    tolua_pushusertype(L, &event, "STORYMODE::stStoryModeReserveEvent");
    lua_setglobal(L, "event");
    // The asserts read the values set natively before the assignments change the records; a
    // failing one ends the chunk and run returns its message.
    ASSERT_EQ(run("assert(state.iTurnState == 12 and event.nOccurEvent == 4 and event.bPlayFlag == false)\n"
                  "state.iPnum = 3\nstate.bDontSendFalg = true\nstate.iForceLimitSec = -1\n"
                  "event.nOccurType = 1\nevent.nOccurEventValue = 250\nevent.nGroupIndex = 7\nevent.bPlayFlag = true"),
              "");
    EXPECT_EQ(state.iPnum, 3);
    EXPECT_TRUE(state.bDontSendFalg);
    // The script never writes this flag; a true here would mean that another field's setter
    // reached it.
    EXPECT_FALSE(state.bStopTimeCheckFlag);
    EXPECT_EQ(state.iForceLimitSec, -1);
    EXPECT_EQ((std::vector<int>{1, 4, 250, 7, 1}), (std::vector<int>{event.nOccurType, event.nOccurEvent,
                                                                      event.nOccurEventValue, event.nGroupIndex,
                                                                      event.bPlayFlag}));
}

TEST_F(StoryClassesBindingTest, TheSpecialStageManagerIsMadeOnItsClassTableAndOnlyTheGamePurgesIt) {
    // The manager is shared by the whole process, so one left by an earlier test is dropped first
    // and this one is dropped at the end.
    STORYMODE::CStorySpecialStageModeManager::purgeSharedClass();
    ASSERT_EQ(run("local manager = CStorySpecialStageModeManager:sharedClass()\n"
                  "assert(manager == CStorySpecialStageModeManager:sharedClass())\nmanager:setSleighCnt(2)"),
              "");
    ASSERT_NE(STORYMODE::CStorySpecialStageModeManager::getInstance(), nullptr);
    EXPECT_EQ(STORYMODE::CStorySpecialStageModeManager::getInstance()->getSleighCnt(), 2);
    STORYMODE::CStorySpecialStageModeManager* manager = STORYMODE::CStorySpecialStageModeManager::getInstance();
    // The error text has to name the function, and the unchanged pointer below shows that the
    // refused call did not replace the manager.
    EXPECT_NE(run("CStorySpecialStageModeManager:purgeSharedClass()").find("purgeSharedClass"), std::string::npos);
    EXPECT_EQ(STORYMODE::CStorySpecialStageModeManager::getInstance(), manager) << "a script cannot end it";
    STORYMODE::CStorySpecialStageModeManager::purgeSharedClass();
}

TEST_F(StoryClassesBindingTest, BytesPassedWithTheirSizeMustBeATextAtLeastThatLong) {
    // Lua reads the escape as a zero byte, so the first text is 5 bytes long and size 5 fits;
    // counting up to the zero would give 2 and refuse it. A size below the length is accepted:
    // 'xyz' with 2 keeps 2.
    ASSERT_EQ(run("q = CPacketQueue('ab\\0cd', 5, 7)\nassert(q.m_iSignal == 7 and q.m_iTotSize == 5)\n"
                  "q:SetData('xyz', 2)\nassert(q.m_iSignal == 7 and q.m_iTotSize == 2)\n"
                  "made = CPacketQueue:new('a', 1, 8)\nmade:delete()"),
              "");
    const char* refused[] = {
        "CPacketQueue('abcd', 5, 7)",  // one byte past the text
        "CPacketQueue('abcd', -1, 7)",
        "CPacketQueue(room, 4, 7)",  // an object's bytes
        "CPacketQueue(nil, 4, 7)",
        "room:SendMsgToAll('ab', 3)",
        "q:SetData('xy', 3)",
    };
    for (const char* chunk : refused) EXPECT_NE(run(chunk), "") << chunk;
    EXPECT_EQ(run("assert(q.m_iTotSize == 2)"), "") << "a refused call leaves the copy";
}
