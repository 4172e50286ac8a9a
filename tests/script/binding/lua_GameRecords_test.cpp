// @file Tests of the game and table records bound for scripts: rows a script fills are what the game's readers
// see, fields that share bytes stay one value, and the memberless records are registered for type checks.
#include <gtest/gtest.h>

#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "core/cSingleton.h"
#include "core/cZoneManager.h"
#include "data/ClientGuideRecords.h"
#include "data/ClientTableRows.h"
#include "progress/GuideRows.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_events.h"
#include "script/binding/lua_Gfx2d.h"
#include "ui/cJSONObject.h"

namespace {

// Runs scripts against the state opened by tolua_Gfx2d_open. The tests put C++ records on the
// stack, let a script write them through the binding, and then read the same memory from C++, or
// the other way round.
class GameRecordsBindingTest : public luatest::LuaBindingTest {
protected:
    GameRecordsBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}

    template <class T>
    void bind(T* record, const char* type) {
        // The user value is pushed as a plain pointer that Lua does not own, so the record must
        // outlive the scripts that use it. Each call replaces the former global "r".
        tolua_pushusertype(L, record, type);
        lua_setglobal(L, "r");
    }
};

}  // namespace

TEST_F(GameRecordsBindingTest, GuideRowsFilledFromLuaAreWhatTheGuideReadersSee) {
    // A script writes an address only on a server the configuration names.
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    cJSONObject servers;
    ASSERT_TRUE(servers.parse("{\"ServerList\":[{\"ServerCode\":\"asia\",\"MasterIP\":\"example.test\","
                              "\"MasterPort\":1,\"ServerState\":\"On\"}]}"));
    zones->setServerList(servers);
    // The guard's destructor drops the shared zone manager on leaving the test body, also when a
    // later ASSERT returns early. Otherwise the one-server list would still be there for the tests
    // that follow.
    struct Purge {
        ~Purge() { cZoneManager::purgeSharedClass(); }
    } purged;
    _TOTALGUIDEMAININFO main{};
    bind(&main, "TOTALGUIDEMAININFO");
    ASSERT_EQ(run("r.mainGroupID = 3\nr.contentType = 2\nr.mainName = 'tab'\n"
                  "r.subTabFileOrURLName = 'https://example.test/guide'\nr.subTabMultiSceneName = 'page'"),
              "");
    EXPECT_EQ(guiderows::mainGroupID(main), 3);
    EXPECT_EQ(guiderows::contentType(main), 2);
    EXPECT_EQ(guiderows::pageFileOrAddress(main), "https://example.test/guide");
    EXPECT_EQ(guiderows::pageMultiScene(main), "page");

    _GUIDEENHANCEINFO enhance{};
    bind(&enhance, "GUIDEENHANCEINFO");
    // The grade is 7 in every slot while the levels are 10, 11 and 12, so a reader that took a
    // grade for a level would be noticed.
    ASSERT_EQ(run("for k = 0, 2 do r.itemInfoUID[k] = 100 + k; r.gradeType[k] = 7; r.level[k] = 10 + k end\n"
                  "r.listFileName = 'list.q7spr'\nr.title = string.rep('x', 40)"),
              "");
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(guiderows::itemInfoUID(enhance, slot), 100 + slot);
        EXPECT_EQ(guiderows::level(enhance, slot), 10 + slot) << "the grade between them is not the level";
    }
    EXPECT_EQ(guiderows::itemInfoUID(enhance, 3), 0) << "no slot past the third";
    EXPECT_EQ(guiderows::listFile(enhance), "list.q7spr");
    // Forty letters go in and fifteen come back: the text is cut to fit its field.
    EXPECT_EQ(guiderows::title(enhance), std::string(15, 'x'));
    EXPECT_EQ(guiderows::content(enhance), "") << "the cut title does not run into the content";
}

TEST_F(GameRecordsBindingTest, SharedBytesReadAsOneValue) {
    // The dice ability block: level by level, thirteen abilities a level.
    _DICE_ABILITY ability{};
    bind(&ability, "DICE_ABILITY");
    // A script sees the block as one flat array: index = level x kAbilityCount + ability, so this
    // write lands at level 2, ability 5.
    ASSERT_EQ(run("r.enchantAbility[" + std::to_string(2 * kAbilityCount + 5) + "] = 77"), "");
    EXPECT_EQ(ability.ability[2][5], 77);
    ability.ability[9][kAbilityCount - 1] = 5;
    // The same rule in the other direction: level 9 with the last ability is 9 x kAbilityCount +
    // kAbilityCount - 1, which equals 10 x kAbilityCount - 1.
    EXPECT_EQ(run("assert(r.enchantAbility[" + std::to_string(10 * kAbilityCount - 1) + "] == 5)"), "");

    // The price tier: the shown price text is the store texts of the row.
    _PRICE_TIER_INFO tier{};
    bind(&tier, "PRICE_TIER_INFO");
    // The two texts differ so that the check below can tell which one priceText reads: it must be
    // the one given to tierGoogle.
    ASSERT_EQ(run("r.tierUID = 4\nr.tierApple = 'apple'\nr.tierGoogle = '$1.99'"), "");
    EXPECT_EQ(tier.priceTier, 4);
    EXPECT_STREQ(tier.priceText, "$1.99");
    // A store text that the script did not write stays empty, so neither of the written ones runs
    // into it.
    EXPECT_EQ(run("assert(r.tierJPY == '')"), "");
}

TEST_F(GameRecordsBindingTest, MemberlessRecordsAreRegistered) {
    // There is no member to call, so the check asks only that registration left a class table
    // under each name.
    for (const char* name : {"cInventoryCompose", "cInventoryLuckyItem", "SScThemeparkOpenNight"}) {
        EXPECT_EQ(run(std::string("assert(type(") + name + ") == 'table')"), "") << name;
    }
}

TEST_F(GameRecordsBindingTest, AttendanceRowKeyIsReachedFromLua) {
    _MULTI_ATTEND_REWARD_INFO row{};
    bind(&row, "MULTI_ATTEND_REWARD_INFO");
    // This record only carries the key out of Lua: storing it in a 64-bit field spares a
    // conversion to a Lua number.
    _ROULETTE_REWARD out{};
    tolua_pushusertype(L, &out, "ROULETTE_REWARD");
    lua_setglobal(L, "out");
    // MakeIndex takes the event kind, then the index, then the attendance kind, so (3, 2, 1)
    // matches a row with attendKind 1 and attendIndex 2.
    ASSERT_EQ(run("r.eventKind = 3\nr.attendKind = 1\nr.attendIndex = 2\n"
                  "out.currencyValue = r:GetIndex()\nout.index = 1\n"
                  "assert(tolua.type(MULTI_ATTEND_REWARD_INFO:MakeIndex(3, 2, 1)) == '__int64')"),
              "");
    const int64_t key = out.currencyValue;
    EXPECT_EQ(key, 30020001) << "kind x 10,000,000 + index x 10,000 + attendance kind";
    // The key from the row's fields and the one from loose arguments must agree, or a lookup by
    // one would miss rows stored by the other.
    EXPECT_EQ(row.GetIndex(), _MULTI_ATTEND_REWARD_INFO::MakeIndex(3, 2, 1));
}

TEST_F(GameRecordsBindingTest, StoryRewardRowIsTakenOverByTheEngineForm) {
    STORY_MODE_REWRD row{};
    STORY_MODE_REWRD_SERVER held{};
    bind(&row, "STORY_MODE_REWRD");
    tolua_pushusertype(L, &held, "STORY_MODE_REWRD_SERVER");
    lua_setglobal(L, "held");
    // The row has numbered fields that count from 1, the engine form has arrays that count from 0:
    // Type1 arrives at [0], Exp2 at [1] and ItemInfoUID3 at [2]. A different field is filled for
    // each place, so a shifted copy fails.
    ASSERT_EQ(run("r.index = 7\nr.WinRewardItem = 5001\nr.nStarRatioIndex = 3\n"
                  "r.specialBonusRewardCurrencyType1 = 1\nr.specialBonusRewardExp2 = 40\n"
                  "r.specialBonusRewardItemInfoUID3 = -1\nr.rewardMailNickName = string.rep('n', 20)\nr.boxType = 2\n"
                  "held:copy(r)\n"
                  "assert(held.index == 7 and held.WinRewardItem == 5001 and held.nStarRatioIndex == 3)\n"
                  "assert(held.specialBonusRewardCurrencyType[0] == 1 and held.specialBonusRewardExp[1] == 40)\n"
                  "assert(held.specialBonusRewardItemInfoUID[2] == -1 and held.boxType == 2)\n"
                  "assert(held.rewardMailNickName == string.rep('n', 15))"),
              "");
    EXPECT_EQ(held.rewardMailNickName[16], '\0') << "the longer text stays terminated";
}
