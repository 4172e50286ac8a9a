// @file Tests of the story game's members that scripts reach through the generated binding: the result and
// pause classes' no-argument factories give built objects whose functions are safe before any data; the story
// manager's development stage row.
#include <gtest/gtest.h>

#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/ClientGuideRecords.h"
#include "script/binding/lua_Gfx2d.h"
#include "story/CStoryModeManager.h"

namespace {

class GameMembersBindingTest : public luatest::LuaBindingTest {
protected:
    GameMembersBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        lua_register(L, "int64", luatest::makeInt64);
    }
};

}  // namespace

TEST_F(GameMembersBindingTest, TheResultAndPauseFactoriesGiveBuiltObjectsSafeWithoutData) {
    const struct {
        const char* made;      // the factory call
        const char* type;      // its Lua type
        const char* use;       // calls that must be safe with no file or end info
        const char* answer;    // an expression on the object afterwards
        const char* expected;  // its value
    } rows[] = {
        {"CGameResultPopup:node()", "CGameResultPopup", "o:UpdateNextStep() o:VisibleMainUi() o:UpdateRandomBox()",
         "o:getAutoPlayStep() .. ',' .. o:getCommandPlayStep() .. ',' .. tostring(o:getNextOpen())", "-1,-1,false"},
        {"CGameResultFailPopup:node()", "CGameResultFailPopup", "o:setStageIndex(1003) o:UpdateUI()",
         "o:getStageIndex()", "1003"},
        {"CGamePauseBTNLayer:node()", "STORYMODE::CGamePauseBTNLayer", "o:onCommand(nil, '<btn>stop')",
         "rawequal(o, CGamePauseBTNLayer:node())", "false"},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(run(std::string("o = ") + row.made), "") << row.made;
        EXPECT_EQ(luatest::evalText(L, "tolua.type(o)"), row.type) << row.made;
        EXPECT_EQ(run(row.use), "") << row.made;
        EXPECT_EQ(luatest::evalText(L, row.answer), row.expected) << row.made;
    }
}

TEST_F(GameMembersBindingTest, AScriptFillsTheManagersDevelopmentStageRowInPlace) {
    STORYMODE::CStoryModeManager* stories = STORYMODE::CStoryModeManager::sharedClass();
    tolua_pushusertype(L, stories, "STORYMODE::CStoryModeManager");
    lua_setglobal(L, "stories");
    EXPECT_EQ(run("row = stories.m_cheatStageInfo\n"
                  "assert(tolua.type(row) == 'STORYMODE_SUBINFO')\n"
                  "row.StoryModeIndex = 100003\nrow.MaxTurnCount = 12\nrow.PlayerStartMoney = int64(5000000000)"),
              "");
    EXPECT_EQ(100003, stories->m_cheatStageInfo.StoryModeIndex) << "the row aliases the manager's";
    EXPECT_EQ(12, stories->m_cheatStageInfo.MaxTurnCount);
    EXPECT_EQ(5000000000LL, static_cast<long long>(stories->m_cheatStageInfo.PlayerStartMoney));
    STORYMODE::CStoryModeManager::purgeSharedClass();
}
