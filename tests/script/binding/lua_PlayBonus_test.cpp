// @file Tests of the play bonus, roll selector and floating entry binding through the real Lua interpreter.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/GlobalClientRecords.h"
#include "lobby/cRollSelectLayer.h"
#include "script/binding/lua_Gfx2d.h"

namespace {

class RecordingRoll : public cRollSelectLayer {
public:
    RecordingRoll() = default;
    void updateRoll(int tag, int direction, bool flag) override { rolls.push_back({tag, direction + (flag ? 10 : 0)}); }
    std::vector<std::pair<int, int>> rolls;
};

class PlayBonusBindingTest : public luatest::LuaBindingTest {
protected:
    PlayBonusBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
};

}  // namespace

TEST_F(PlayBonusBindingTest, ConstantsLiveInTheirClassesWithTheirValues) {
    const struct {
        const char* cls;
        const char* name;
        int value;
    } cases[] = {
        {"cPlayBonusInfo", "PlayBonusInfoCreateType_Lobby", 0}, {"cPlayBonusInfo", "PlayBonusInfoCreateType_Room", 1},
        {"cRollSelectLayer", "eRollSelectLayer_RightRoll", 99}, {"cRollSelectLayer", "eRollSelectLayer_LeftRoll", 100},
        {"cRollSelectLayer", "eRollSelectLayer_RollCnt", 2},    {"cRollSelectLayer", "eRollSelectLayer_VisibleCnt", 3},
        {"cRollSelectLayer", "eRollSelectLayer_LeftBtn", -1},   {"cRollSelectLayer", "eRollSelectLayer_NoneMove", 0},
        {"cRollSelectLayer", "eRollSelectLayer_RightBtn", 1},
    };
    for (const auto& c : cases) {
        const std::string name = c.name;
        EXPECT_EQ(run("assert(" + std::string(c.cls) + "." + name + " == " + std::to_string(c.value) + ")\n"
                      "assert(rawget(_G, '" + name + "') == nil)"),
                  "")
            << c.name;
    }
}

TEST_F(PlayBonusBindingTest, FloatingEntriesCompareWithTheNativeOrder) {
    ASSERT_EQ(run("local a = stFloatingData:new_local()\n"
                  "local b = stFloatingData:new_local()\n"
                  "assert(not (a < b) and not (b < a))\n"
                  "a.isAlways = true\n"
                  "assert(a < b and not (b < a))\n"
                  "b.isAlways = true\n"
                  "b.isEnableBuy = false\n"
                  "assert(a < b and a.isEnableBuy and not b.isEnableBuy)"),
              "");
}

TEST_F(PlayBonusBindingTest, RollCommandsReachTheSelectorAndANilObjectIsAnError) {
    RecordingRoll roll;
    tolua_pushusertype(L, &roll, "cRollSelectLayer");
    lua_setglobal(L, "roll");
    ASSERT_EQ(run("roll:goLeft()\nroll:goRight()\nroll:updateRoll(100, 1, true)\n"
                  "assert(roll:getRollLayer(99) == nil)\nassert(roll:setRollLayer('spr/none.q7spr', 'a', 'b') == false)"),
              "");
    EXPECT_EQ(roll.rolls, (std::vector<std::pair<int, int>>{{99, -1}, {100, 1}, {100, 11}}));
    EXPECT_NE(run("cRollSelectLayer.goLeft(nil)"), "");
    EXPECT_EQ(run("cPlayBonusInfo:SkipEffectSecond()\n"
                  "assert(cPlayBonusInfo.new == nil and cRollSelectLayer.new == nil)"),
              "")
        << "both are made by their native factories only";
}
