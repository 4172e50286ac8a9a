// @file Tests of the story game's members that scripts reach through the generated binding: the result and
// pause classes' no-argument factories give built objects whose functions are safe before any data.
#include <gtest/gtest.h>

#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "script/binding/lua_Gfx2d.h"

namespace {

class GameMembersBindingTest : public luatest::LuaBindingTest {
protected:
    GameMembersBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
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
