// @file Tests of the event records reached through their holders from Lua: fields by name at their offsets, the
// mission state read from a record a script filled.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/cEventInfo.h"
#include "script/binding/lua_Gfx2d.h"

namespace {

// Lua chunks run against event holders built in C++, and the holders' native getters are read
// afterwards. A value written by a chunk shows up there only when the record handed to Lua is the
// holder's own storage. The same chunk passes the filled user record to the mission-state
// functions, so their answers depend on fields the script has just set. Chunks report through the
// text run returns: empty means every assert held, anything else is an error.
class EventRecordsBindingTest : public luatest::LuaBindingTest {
protected:
    EventRecordsBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    // The box holds the bare pointer and Lua does not own the object, so it has to outlive every
    // chunk that uses the global.
    void expose(void* object, const char* type, const char* name) {
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }
};

}  // namespace

TEST_F(EventRecordsBindingTest, HoldersGiveTheirRecordsUnderTheListedNames) {
    cEventInfo event(77, "Autumn", 10, 20);
    cEventUserInfo progress;
    expose(&event, "cEventInfo", "event");
    expose(&progress, "cEventUserInfo", "progress");
    // The progress record goes through three states. ACCOMPLISH 5 of 5 with 0 of 1 rewards taken
    // is complete but not accepted; one reward taken makes it accepted; 4 of 5 with none taken is
    // still playing.
    ASSERT_EQ(run("local r = event:GetEventInfo()\n"
                  "assert(tolua.type(r) == 'EVENT_INFO_CL' and r.TITLE == 'Autumn')\n"
                  "assert(event:getEventInfo().KIND == 0)\n"
                  "r.KIND = 143\nr.STATE = 1\nr.REWARD_ITEM[9] = 501\nr.CONDITION_OPTION[7] = 9\n"
                  "r.nValue1 = 7\nr.TITLE = string.rep('t', 80)\n"
                  "local p = progress:GetEventUserInfo()\n"
                  "assert(tolua.type(p) == 'EVENT_USER_INFO_CL')\n"
                  "p.ACCOMPLISH[0] = 5\np.CONDITION_OPTION[0] = 5\np.MAX_REWARD_COUNT = 1\np.Mission = 3\n"
                  "assert(IsMissionComplete(p) and not IsMissionCompleteAcceptReward(p) and not IsMissionPlaying(p))\n"
                  "p.CURRENT_REWARD_COUNT = 1\n"
                  "assert(IsMissionCompleteAcceptReward(p))\n"
                  "p.ACCOMPLISH[0] = 4\np.CURRENT_REWARD_COUNT = 0\n"
                  "assert(IsMissionPlaying(p) and not IsMissionComplete(p))"),
              "");
    EXPECT_EQ(143, event.getKind());
    EXPECT_EQ(1, event.getState());
    EXPECT_EQ(501, event.getDailyReward(9));
    EXPECT_EQ(9, event.getConditionOption(7));
    EXPECT_EQ(std::string(60, 't'), event.getTitle()) << "the title is cut to its bound";
    EXPECT_EQ(77, event.getEventSeq());
    EXPECT_EQ(20, event.getEndTime());
    const _EVENT_USER_INFO_CL& p = progress.getEventUserInfo();
    // EXPECT_EQ takes its operands by reference, so the record's fields are first copied into
    // plain locals.
    const int32_t count = p.ACCOMPLISH[0], goal = p.CONDITION_OPTION[0], mission = p.Mission;
    EXPECT_EQ(4, count);
    EXPECT_EQ(5, goal);
    EXPECT_EQ(3, mission);
    // Index 9 was accepted above, so this pins the bound at ten entries: the write has to end in
    // an error text.
    EXPECT_NE(run("event:GetEventInfo().REWARD_ITEM[10] = 1"), "") << "past the array's length";
    EXPECT_NE(run("progress:GetEventUserInfo().ACCOMPLISH[8] = 1"), "");
}
