// @file Tests of the story room, turn engine and special-stage manager members through the real Lua
// interpreter, on a running story game.
#include <gtest/gtest.h>

#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "rules/CGamePlayInfo.h"
#include "rules/GamePacketRecords.h"
#include "script/binding/lua_Gfx2d.h"
#include "story/CStorySpecialStageModeManager.h"
#include "tests/story/LocalServerFixture.h"

namespace {

using luatest::LuaState;

/// A story stage playing, its room as "room", its engine as "board", the special-stage manager as "sm".
class StoryRoomScriptTest : public storytest::LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        ASSERT_EQ(1, lua.opened);
        useOptions();
        options.SetOptionData(0, 7, 3);  // the island turn limit of the stage's seed
        startPlaying();
        lua.global("room", room(), "STORYMODE::CRoomClient");
        lua.global("board", board(), "STORYMODE::CBoardProcessClient");
        lua.global("sm", cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass(),
                   "STORYMODE::CStorySpecialStageModeManager");
    }
    LuaState lua{tolua_Gfx2d_open};
};

}  // namespace

TEST_F(StoryRoomScriptTest, AutoPlayChangesAnswerWhetherTheyWereAccepted) {
    SCsAutoPlay request{};
    lua.global("req", &request, "SCsAutoPlay");
    ASSERT_EQ(lua.run("req.iUserNum = 31"), "");
    const struct {
        const char* call;
        const char* accepted;
        int level;   // seat 0's auto-play level after the call
        int answers; // 22024 answers sent so far
    } rows[] = {
        {"req.cAutoPlay = 2; return room:_RecvAutoPlay(req, 0)", "true", 2, 1},
        {"req.cAutoPlay = 2; return room:_RecvAutoPlay(req, 0)", "true", 2, 2},  // already marked: unchanged
        {"req.cAutoPlay = 1; return room:_RecvAutoPlay(req, 0)", "false", 2, 2},
        {"req.cAutoPlay = 0; return room:_RecvAutoPlay(req, 4)", "false", 2, 2},
        {"req.cAutoPlay = 0; return room:_RecvAutoPlay(nil, 0)", "false", 2, 2},
        {"req.cAutoPlay = 0; return room:_RecvAutoPlay(req, 0)", "true", 0, 3},
        {"req.cAutoPlay = 2; room:SetStoryModeRoomState(0); return room:_RecvAutoPlay(req, 0)", "false", 0, 3},
        {"req.cAutoPlay = 2; room:SetStoryModeRoomState(1); room:RecvAutoPlay(req); return true", "true", 2, 4},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(lua.eval(std::string("(function() ") + row.call + " end)()"), row.accepted) << row.call;
        EXPECT_EQ(row.level, +room()->GetPlayState(0)->cAutoPlay) << row.call;
        EXPECT_EQ(row.answers, count(SC_AUTOPLAY)) << row.call;
    }
    EXPECT_EQ(lua.eval("room:GetStoryModeRoomState()"), "1");
    EXPECT_EQ(lua.eval("room:GetMaxTopCount()"), std::to_string(room()->GetBossTopValue()));
}

TEST_F(StoryRoomScriptTest, AScriptRunsTheSkillSlotCheckOnAUserRecord) {
    // No skill tables: no slot opens and an item the player does not own leaves its slot.
    USERINFO user{};
    user.activeSlotNum = 3;
    user.skillSlotinfo[1] = {77, 700, 2, 1};
    lua.global("u", &user, "USERINFO");
    ASSERT_EQ(lua.run("room:SetUserSkillSlotInfo(u)"), "");
    EXPECT_EQ(0, +user.activeSlotNum);
    EXPECT_EQ(0, +user.skillSlotinfo[1].ownedSkillUID);
    EXPECT_EQ(0, +user.skillSlotinfo[1].SkillUID);
}

TEST_F(StoryRoomScriptTest, TheEngineKeepsTheBankruptcyAndCountsTheIslandTurnsLeft) {
    EXPECT_EQ(lua.eval("board:getBankruptcyTurnPNum()"), "-1");
    EXPECT_EQ(lua.eval("board:getBankruptcyGameOver()"), "false");
    ASSERT_EQ(lua.run("board:setBankruptcyTurnPNum(2)\nboard:setBankruptcyGameOver(true)"), "");
    EXPECT_EQ(lua.eval("board:getBankruptcyTurnPNum() .. ',' .. tostring(board:getBankruptcyGameOver())"), "2,true");

    CGamePlayInfo* seat = board()->GetGamePlayInfo(board()->GetNowTurnPNum());
    ASSERT_NE(seat, nullptr);
    const struct {
        int islandTurns;
        const char* left;
    } rows[] = {{0, "3"}, {1, "2"}, {3, "0"}, {5, "0"}};
    for (const auto& row : rows) {
        seat->m_iIslandTurns = row.islandTurns;
        EXPECT_EQ(lua.eval("board:getTurnToEscape()"), row.left) << row.islandTurns;
    }
}

TEST_F(StoryRoomScriptTest, TheSpecialStageManagersSleighsBombsAndActivationAreReachable) {
    STORYMODE::CStorySpecialStageModeManager* manager = cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass();
    ASSERT_EQ(lua.run("sm:SetSleighPos(1, 11)\nsm:SetSleighPos(3, 20)\nsm:SetSleighCreated(2, true)\n"
                      "sm:SetSleighCreated(-1, true)\n"
                      "sm.m_IsArrBomb[7] = true\nsm:UpdateBombInPlayer(3, true)\n"
                      "sm.m_nActiveTurn = 5\nsm.m_nPnum = 2"),
              "");
    const struct {
        const char* expression;
        const char* expected;
    } rows[] = {
        {"sm:GetSleighPos(1) .. ',' .. sm.m_nArrSleighPos[1]", "11,11"},
        {"sm.m_nArrSleighPos[0] .. ',' .. sm.m_nArrSleighPos[2]", "0,0"},  // index 3 is no sleigh
        {"tostring(sm:GetSleighCreated(2)) .. ',' .. tostring(sm.m_bSleigh[2])", "true,true"},
        {"tostring(sm.m_bSleigh[0])", "false"},
        {"tostring(sm:IsCreatedBomb(7))", "true"},
        {"tostring(sm.m_HaveBomb[3]) .. ',' .. tostring(sm.m_HaveBomb[0])", "true,false"},
        {"tostring(sm:IsActiveTurn(5)) .. ',' .. tostring(sm:IsActiveTurn(6))", "false,true"},
        {"tolua.type(sm.m_mapStageSpecialModeInfo)", "std::map<int,stSTORY_STAGE_INFO_SPECIAL>"},
    };
    for (const auto& row : rows) EXPECT_EQ(lua.eval(row.expression), row.expected) << row.expression;
    EXPECT_EQ(manager->getLastActiveSeat(), 2);
    EXPECT_EQ(manager->getSleighCnt(), 0) << "a sleigh marked created is not one made";
    for (const char* outside : {"sm.m_IsArrBomb[40] = true", "return sm.m_HaveBomb[4]", "return sm.m_nArrSleighPos[-1]",
                                "sm.m_mapStageSpecialModeInfo = nil"})
        EXPECT_NE(lua.run(outside), "") << outside;
}
