// @file Tests of the item, shop, mail and lobby families' binding through the real Lua interpreter: records
// reached through their fields, accessor pairs with 64-bit values, owned objects, class variables.
#include <gtest/gtest.h>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/ClientItemRecords.h"
#include "data/cPlayer.h"
#include "progress/MISSION.h"
#include "script/binding/lua_Gfx2d.h"
#include "text/AbilityValues.h"

namespace {

class GameClassesBindingTest : public luatest::LuaBindingTest {
protected:
    GameClassesBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        lua_register(L, "int64", luatest::makeInt64);
    }
    /// The 64-bit value of a global "__int64" (-12345 when it is not one).
    std::int64_t int64Global(const char* name) {
        lua_getglobal(L, name);
        const bool is64 = tolua_isusertype(L, -1, "__int64", 0, nullptr) != 0;
        const std::int64_t value = is64 ? *static_cast<std::int64_t*>(tolua_tousertype(L, -1, nullptr)) : -12345;
        lua_pop(L, 1);
        return value;
    }
    void global(const char* name, void* object, const char* type) {
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }
};

}  // namespace

TEST_F(GameClassesBindingTest, AbilityAndRatingRecordsAreReadAndWrittenThroughTheirFields) {
    stDiceAbilityDetail detail{};
    detail.ablityValue = 4;
    stSKILL_EQUIP_RATING rating{};
    rating.iRating = 2;
    global("detail", &detail, "stDiceAbilityDetail");
    global("rating", &rating, "stSKILL_EQUIP_RATING");
    ASSERT_EQ(run("assert(detail.ablityValue == 4 and rating.iRating == 2)\n"
                  "detail.abilityType = 3\ndetail.ablityName = 'luck'\ndetail.ablityMaxValue = 9\n"
                  "rating.iSkillTypeUID = 70001\nrating.iRating = -1"),
              "");
    EXPECT_EQ(detail.abilityType, 3);
    EXPECT_EQ(detail.ablityName, "luck");
    EXPECT_EQ(detail.ablityMaxValue, 9);
    EXPECT_EQ(rating.iSkillTypeUID, 70001);
    EXPECT_EQ(rating.iRating, -1);
    EXPECT_EQ(run("assert(type(cExchangeSystem) == 'table' and type(cMyItemMain) == 'table')"), "");
}

TEST_F(GameClassesBindingTest, TheMailBoxIsMadeByTheScriptAndKeepsItsPairs) {
    EXPECT_EQ(run("local box = cMailBox()\n"
                  "box:setTotalReceiveSPCount(12)\n"
                  "box:setLastOwnedReceiveSPUid(int64(5))\n"
                  "assert(box:getTotalReceiveSPCount() == 12)\n"
                  "assert(tolua.type(box:getLastOwnedReceiveSPUid()) == '__int64')\n"
                  "assert(box:getMailboxItemCount() == 0 and box:hasItem() == false)\n"
                  "box = nil\ncollectgarbage()"),
              "");
}

TEST_F(GameClassesBindingTest, AClassVariableOfANamespacedPopupIsTheNativeStatic) {
    const bool saved = MISSION::cMissionPopup::s_bRecvRewardFlag;
    ASSERT_EQ(run("cMissionPopup.s_bRecvRewardFlag = true"), "");
    EXPECT_TRUE(MISSION::cMissionPopup::s_bRecvRewardFlag);
    MISSION::cMissionPopup::s_bRecvRewardFlag = false;
    EXPECT_EQ(run("assert(cMissionPopup.s_bRecvRewardFlag == false and MISSION == nil)"), "");
    MISSION::cMissionPopup::s_bRecvRewardFlag = saved;
}

TEST_F(GameClassesBindingTest, ThePlayersStaticAndMemberFunctionsAnswerOwnedSixtyFourBitValues) {
    ASSERT_EQ(run("local p = cPlayer()\nmaxGold = cPlayer:getMaxCurrency(1)\nownGold = p:getOwnCurrency(1)\n"
                  "assert(cPlayer.getMaxCurrency(nil, 1) ~= maxGold, 'a new value on every call')"),
              "");
    cPlayer player;
    EXPECT_EQ(int64Global("maxGold"), cPlayer::getMaxCurrency(1));
    EXPECT_EQ(int64Global("ownGold"), player.getOwnCurrency(1));
}
