// @file Tests of the tutorial module "PT": its 182 entries in their order, and the flow, control, report and
// query functions called from a script.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/cGlobal.h"
#include "core/cSingleton.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cMyItemAccInventory.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "script/LuaScriptLib.h"
#include "script/cLuaManager.h"
#include "script/cScriptSystem.h"
#include "tests/data/TutorialRows.h"
#include "social/cMailBox.h"
#include "support/ProbeRecorder.h"

namespace {

// The module's names in their registration order, written out independently of the table under test.
const char* const kExpectedNames[] = {
    "GETUICONTROLPOSITION_X", "GETUICONTROLPOSITION_Y", "SETSKIPWINDOW", "CLOSE_ALLPOPUP", "SCENECOMMAND",
    "SHOW_POPUP_TAB", "SET_TUTORIAL_REWARD_UI", "SET_DISABLE_INGAMEDRAG", "REG_TUTORIALUID", "REG_TUTORIALUIDLIST",
    "SHOW_TUTORIAL_REWARD_POPUP", "SENDTARNELLOG", "HOLD_GNBBAR", "SHOW_REGION_SELECT", "IS_SELECTEDREGION",
    "IS_INLEVEL", "SET_TOUCH_SCREEN", "SET_TOUCH", "SET_TOUCH_LOCK", "CLEAR_TOUCH", "LOAD_Q7SPR", "SHOW_BG_BLACK",
    "SHOW_BG", "HIDE_BG", "SHOW_UIPOPUP", "HIDE_UIPOPUP", "SHOW_UI", "HIDE_UI", "SHOW_SPRITE", "HIDE_SPRITE",
    "SHOW_MASK", "SHOW_MASKEX", "HIDE_MASK", "SHOW_TEXT", "HIDE_TEXT", "SHOW_TOUCH", "HIDE_TOUCH", "MSG", "CHARMSG",
    "CHARTHINK", "HIDE_TALKCHAR", "SHOW_LANGUAGE", "HIDE_LANGUAGE", "SET_VISIBLE_INGAME_UI", "SHOW_EXIT",
    "HIDE_EXIT", "LOCK_SCROLL", "UNLOCK_SCROLL", "ISREWORD", "ISPLAYED", "IS_DONE_TUTO", "POPUP_YESNO", "END_DICE",
    "ISCLEAR_FIRSTSTORYSTAGE", "HUD_VISIBLE", "CHARACTER_CREATE_END_INTRO", "CHECK_SEND_SOCIAL",
    "UPDATE_CARD_SCROLL", "UPDATE_SKILL_SCENE", "UPDATE_MAIL_SCROLL", "RESULT_CARD_ENCHANT", "RESULT_CARD_COMBINE",
    "RESULT_SKILL_ENCHANT", "ISHAS_MAGICCHEST", "GETMAGICITEMCOUNT", "MAGICITEMINVENTORY_SORTBYUID",
    "CHECK_FREE_LUCKYBONUS", "HUD_SCALE", "POP_ADD_SPRITE", "SET_TOUCH_REMAIN", "SHOW_IMAGE_POPUP", "SET_GNB_NEW",
    "STORY_MODE_MOVE_ESP", "CLEAR_GNB_NEW", "SET_GNB_RANK_LOCK", "CLEAR_DUMMY_DATA", "ADD_DUMMY_CARD",
    "ADD_DUMMY_SKILL", "ADD_DUMMY_CUBE", "ADD_DUMMY_SOCIAL", "ADD_DUMMY_MAIL", "LOG", "REG", "CTRL", "SET_CTRL",
    "DELAY", "FIXED_DELAY", "RAND", "TURN_STATE", "SET_ACTION", "CHECK_ACTION", "BLOCK_FOCUS", "DEFAULT_FOCUS",
    "SET_DICE", "SET_CCARD", "CHECK_ACT", "ACT_OK", "DECISION_PLAY", "DECISION_MYPLAY", "PLAYER_MOVE",
    "ENABLE_DICE", "TURN_CHANGED", "STRUCT_ASK", "RGN_CHANGED", "STRUCT_BUILD", "BOKBULBOK_CARD_OPEN", "FESTIVAL",
    "END_TURN", "ISLAND_OPEN", "STOP_TIMER", "ISLAND_PAY", "ISLAND_CARD", "CHECK_FINISH", "MONEY_STATE",
    "RETURN_CCARD", "IS_STRUCT", "SET_AUTOUI", "DOTAX", "TAKE_OVER_ASK", "TAKE_OVER_OK", "START_STRUCT",
    "SEND_RESULT", "WITHDRAW", "GET_SCENE", "WCLOSE", "BANKRUPTCY", "PROCESS_SET", "PROCESS_GET", "SEND_LUCKITEM",
    "VALUE_INIT", "LINE_MONOPOLY_EFFECT", "TRIPLE_MONOPOLY_EFFECT", "TOURISM_MONOPOLY_EFFECT",
    "EXCEPT_NUMBER_DICE_THROW", "GAUGEBAR_EASYMODE_CHANGE", "FORCE_MOVE", "FORCE_DELETE", "SELECT_BUILD_CLEAR",
    "ALL_BUILD_CLEAR", "BLOCK_MONOPOLY", "BLOCK_EFFECT_ODD", "SET_ROUND_COUNT", "SET_USER_NICKNAME",
    "SET_USER_MONEY", "SOUND_INSERT", "SOUND_EFFECT_INDEX_PLAY", "SOUND_EFFECT_FILENAME__PLAY", "SOUND_EFFECT_STOP",
    "INVEN_UPTATE_STATE", "BLOCK_BLACKHOLE_SETTING", "FORCE_BLOCK_BLACKHOLE_SETTING", "THEMEPARK_GATE_SELECT",
    "THEMEPARK_FORCE_GATE_SET", "THEMEPARK_PARADE_CARD_COMEOUT", "THEMEPARK_PARADE_CARD_ARRIVAL",
    "THEMEPARK_PARADE_CARD_MOVE", "SET_CHANNEL_SCROLL", "TRAVEL_SETTING", "OLYMPIC_SETTING", "SET_ARRIVE_RGN",
    "SET_START_POS", "IS_LOCAL_ENABLE_ID", "IS_LOCAL_ENABLE_IDSTR", "FORCE_SELL", "TERVANIA_STAMP_SET",
    "TERVANIA_LIRRA_REGEN", "TERVANIA_BOSS_HP", "TERVANIA_ENABLE_ATTACK_DICE", "TERVANIA_SET_ATTACK_DICE",
    "GAMEEND_EFFECT", "GAMEEND_EFFECT_DELETE", "SHOW_RECOM", "HIDE_RECOM", "SET_PANEL",
    "KITBROOK_SHOW_GAMEMACHINE_BUILD", "KITBROOK_CHANGE_RULE", "KITBROOK_SHOW_GAMEMACHINE_POPUP",
    "KITBROOK_MOVE_CRASH", "KITBROOK_BLOCKUP", "KITBROOK_BLOCKDOWN", "HIDE_UIPOPUP", "HIDE_CCARD",
};

// Gives each test its own tutorial Lua state, script runtime and tutorial manager. The tests never
// hand these objects to a script: the PT functions reach the live instances themselves, so a chunk
// that runs PT.SET_ACTION(8) changes what runtime->getActionFlag() reads.
class LuaScriptLibTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        manager = new cLuaManager;
        runtime = new cScriptSystem;
        tutorials = new CScriptMgr;
    }
    // The three objects go first, then the shared singletons, then the engine state. The purges
    // matter because the tests leave data in the singletons (a connected net, played flags,
    // tutorial rows, sent social points) that would otherwise decide answers in the next test.
    void TearDown() override {
        delete manager;
        delete runtime;
        delete tutorials;
        cSingleton<cNet>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        cSingleton<cMailBox>::purgeSharedClass();
        gfx::test::resetEngine();
    }
    /// Runs the chunk in the tutorial state; the error text, "" on success.
    std::string run(const char* chunk) {
        // luaL_dostring leaves a chunk's results on the stack when it succeeds, and nothing pops
        // them here, so chunks passed to run() should return nothing; eval() is the helper for
        // values.
        lua_State* L = manager->getLuaState();
        if (luaL_dostring(L, chunk) == 0) return "";
        // The text is copied before the pop, since Lua may free the string once it is off the
        // stack.
        std::string error = lua_tostring(L, -1);
        lua_pop(L, 1);
        return error;
    }
    /// The chunk's one result as a text (numbers as Lua writes them, booleans as "true"/"false").
    std::string eval(const std::string& expression) {
        lua_State* L = manager->getLuaState();
        // Storing the result in a local first cuts it to one value and turns "no result" into nil.
        // A direct tostring(f()) would raise an argument error for a function that returns
        // nothing; this way such a call reads "nil".
        const std::string chunk = "local v = " + expression + " return tostring(v)";
        if (luaL_dostring(L, chunk.c_str()) != 0) {
            // The prefix keeps a failed expression from matching an expected value and puts the
            // Lua error into the test's message.
            std::string error = lua_tostring(L, -1);
            lua_pop(L, 1);
            return "error: " + error;
        }
        std::string value = lua_tostring(L, -1);
        lua_pop(L, 1);
        return value;
    }

    // Owned by the fixture: made in SetUp and deleted in TearDown.
    cLuaManager* manager = nullptr;
    cScriptSystem* runtime = nullptr;
    CScriptMgr* tutorials = nullptr;
};

// A record with a uid and no reward. Zero is not "absent" in the four reward fields, so after the
// zeroing they are set to -1, the value the reward rows below use for a field that is not given.
TutorialRewardInfo tutorialRow(int uid) {
    TutorialRewardInfo row;
    std::memset(&row, 0, sizeof(row));
    row.tutorialUID = uid;
    row.currencyType = -1;
    row.currencyValue = -1;
    row.rewardItem = -1;
    row.rewardSendType = -1;
    return row;
}

}  // namespace

TEST_F(LuaScriptLibTest, TheModuleRegistersItsEntriesInOrderAndTheLaterHideEntryHolds) {
    const size_t count = sizeof(kExpectedNames) / sizeof(kExpectedNames[0]);
    // Checks the handwritten list itself, so that a name lost from it is told apart from one lost
    // from the module. Both size checks are ASSERTs because the loop indexes the two arrays with
    // one counter.
    ASSERT_EQ(count, 182u);
    ASSERT_EQ(getScriptLibSize(), count);
    const luaL_Reg* table = getScriptLibTable();
    for (size_t i = 0; i < count; ++i) {
        ASSERT_NE(table[i].name, nullptr) << i;
        EXPECT_STREQ(table[i].name, kExpectedNames[i]) << "entry " << i + 1;
        EXPECT_NE(table[i].func, nullptr) << kExpectedNames[i];
    }
    // The reported size leaves out the closing entry: index 182 holds the null name that ends a
    // luaL_Reg list.
    EXPECT_EQ(table[count].name, nullptr);
    // Indexes count from 0, so these are entries 26 and 181, the two that share the name
    // HIDE_UIPOPUP. Registration assigns the fields in order, so the second overwrites the first;
    // swapping them would change which function scripts call.
    EXPECT_EQ(table[25].func, &LuaHideUIPopup);
    EXPECT_EQ(table[180].func, &LuaUIPopupHide);

    lua_State* L = manager->getLuaState();
    lua_getglobal(L, "PT");
    ASSERT_TRUE(lua_istable(L, -1));
    int fields = 0;
    // lua_next takes the key from the top and pushes the next key and its value; popping just the
    // value leaves the key for the next round. At the end it pushes nothing, so the table is on
    // top again for the lookups below.
    for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1)) ++fields;
    // 182 entries less the one repeated name.
    EXPECT_EQ(fields, 181) << "one field per name";
    lua_getfield(L, -1, "HIDE_UIPOPUP");
    EXPECT_EQ(lua_tocfunction(L, -1), &LuaUIPopupHide);
    // The table is now at -2, because the function fetched before it is still on the stack.
    lua_getfield(L, -2, "REG");
    EXPECT_EQ(lua_tocfunction(L, -1), &LuaRegister);
    lua_settop(L, 0);
    // The first four names are library tables and io is not there, so the joined type names read
    // "table" four times and then "nil".
    EXPECT_EQ(eval("type(string) .. type(table) .. type(math) .. type(coroutine) .. type(io)"),
              "tabletabletabletablenil")
        << "the tutorial state has the restricted library set";
}

// The expected-action mask is 32 bits of the number, whatever its sign or size; NaN and infinities set none.
TEST_F(LuaScriptLibTest, TheActionMaskIsThirtyTwoBitsOfTheNumber) {
    // The masks are Lua source that the interpreter computes. 2^32 + 3 is 4294967299, whose low 32
    // bits are 3; -2^40 has none of its low 32 bits set; -1 sets them all; 5.9 loses its fraction
    // and gives 5.
    const struct {
        const char* mask;
        unsigned int bits;
    } rows[] = {
        {"8", 8u},           {"-1", 0xffffffffu}, {"2^32 + 3", 3u}, {"-2^40", 0u},
        {"0/0", 0u},         {"1/0", 0u},         {"-1/0", 0u},     {"5.9", 5u},
    };
    for (const auto& row : rows) {
        // Starts each row from an empty mask, so that a row expecting 0 does not read the bits of
        // the row before.
        runtime->ClearActionFlag();
        ASSERT_EQ(run((std::string("PT.SET_ACTION(") + row.mask + ")").c_str()), "") << row.mask;
        EXPECT_EQ(runtime->getActionFlag(), row.bits) << row.mask;
    }
}

TEST_F(LuaScriptLibTest, ControlValuesFlowAndTurnFunctions) {
    runtime->setButtonClick(4);
    // Sets up the state that the table below reads. Control indexes 350 and -1 are out of range
    // and must be ignored without an error. The turns end twice for player 0 and once for player
    // 1, and END_TURN(2) must count for nobody. REG with an empty or a missing name registers no
    // step.
    ASSERT_EQ(run("PT.SET_CTRL(5, 42) PT.SET_CTRL(350, 1) PT.SET_CTRL(-1, 1) PT.PROCESS_SET(7)"
                  " PT.SET_ACTION(8) PT.END_TURN(0) PT.END_TURN(0) PT.END_TURN(1) PT.END_TURN(2) PT.SET_AUTOUI(1)"
                  " PT.REG('step.lua') PT.REG('') PT.REG() PT.SEND_RESULT('3;4')"),
              "");
    // PROCESS_SET(7) also shows as control value 250, so a script that writes that index would
    // touch the process value. SET_ACTION(8) sets bit 3: action 3 is awaited and CHECK_ACTION(3)
    // answers 0, while action 2 was not asked for and answers 1. RAND with its bounds reversed
    // returns the first one, 5.
    const struct {
        const char* expression;
        const char* value;
    } rows[] = {
        {"PT.CTRL(5)", "42"},         {"PT.CTRL(5.9)", "42"},       {"PT.CTRL(6)", "0"},
        {"PT.CTRL(350)", "0"},        {"PT.CTRL(-1)", "0"},         {"PT.PROCESS_GET()", "7"},
        {"PT.CTRL(250)", "7"},        {"PT.RAND(5, 1)", "5"},       {"PT.CHECK_ACTION(3)", "0"},
        {"PT.CHECK_ACTION(2)", "1"},  {"PT.TURN_STATE(0)", "2"},    {"PT.TURN_STATE(1)", "1"},
        {"PT.TURN_STATE(2)", "0"},    {"PT.CHECK_ACT(4)", "1"},     {"PT.CHECK_ACT(5)", "0"},
        {"PT.GET_SCENE(-99)", "0"},   {"PT.LOG('x')", "nil"},       {"PT.VALUE_INIT()", "nil"},
    };
    for (const auto& row : rows) EXPECT_EQ(eval(row.expression), row.value) << row.expression;
    // Accepting the click resets it to -1, so the button 4 that matched in the table no longer
    // does.
    EXPECT_EQ(run("PT.ACT_OK()"), "");
    EXPECT_EQ(eval("PT.CHECK_ACT(4)"), "0");
    EXPECT_EQ(runtime->getButtonClick(), -1);
    EXPECT_TRUE(runtime->getSAuto());
    EXPECT_EQ(runtime->getTurnPlayer(), 0) << "player 1 ended last";
    EXPECT_EQ(testprobe::tutorialRuntimeCalls().registeredSteps, (std::vector<std::string>{"step.lua"}));
    // An ASSERT, since the next line reads element 0.
    ASSERT_EQ(testprobe::tutorialCalls().sendResults.size(), 1u);
    EXPECT_EQ(testprobe::tutorialCalls().sendResults[0].second, "3;4");
    // Completing action 3 meets the expectation set by mask 8, so the check that answered 0 above
    // now answers 1.
    runtime->completeAction(3);
    EXPECT_EQ(eval("PT.CHECK_ACTION(3)"), "1");
    // Both bounds belong to the range. An "error: ..." text would make std::stoi throw, which
    // fails the test as well.
    for (int i = 0; i < 50; ++i) {
        const int value = std::stoi(eval("PT.RAND(1, 6)"));
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 6);
    }

    // A required number that is missing raises the argument error.
    EXPECT_NE(run("PT.CTRL()").find("bad argument #1"), std::string::npos);
    // The error names the position of the missing argument: the index 1 is accepted and the value
    // is absent.
    EXPECT_NE(run("PT.SET_CTRL(1)").find("bad argument #2"), std::string::npos);
    EXPECT_NE(run("PT.DELAY('x')").find("bad argument #1"), std::string::npos);
}

TEST_F(LuaScriptLibTest, DelaysWaitInsideAStepCoroutineOnly) {
    EXPECT_NE(run("PT.DELAY(3)").find("yield"), std::string::npos) << "outside a coroutine the yield fails";
    lua_State* L = manager->getLuaState();
    // co and marker are globals because each later chunk is compiled on its own and could not see
    // this chunk's locals. The first resume runs the body up to DELAY(0), which yields.
    ASSERT_EQ(luaL_dostring(L, "co = coroutine.create(function() PT.DELAY(0) marker = PT.FIXED_DELAY(1.5) end)"
                               " coroutine.resume(co)"),
              0);
    EXPECT_EQ(runtime->getDelayTicksForTest(), 1) << "a count of 1 or less waits one tick";
    EXPECT_EQ(eval("coroutine.status(co)"), "suspended");
    // The value given to resume becomes the result of the call that yielded. This 0 is what DELAY
    // returns, and the body then runs on to FIXED_DELAY(1.5) and yields again.
    ASSERT_EQ(run("coroutine.resume(co, 0)"), "");
    EXPECT_FLOAT_EQ(runtime->getFixedDelayForTest(), 1.5f);
    ASSERT_EQ(run("coroutine.resume(co, 0)"), "");
    // marker took the 0 passed by the second resume, not the 1.5 seconds asked for.
    EXPECT_EQ(eval("marker"), "0");
    EXPECT_EQ(eval("coroutine.status(co)"), "dead");
}

TEST_F(LuaScriptLibTest, ReportsAndPlayerQueriesFromAScript) {
    cNet* net = cSingleton<cNet>::sharedClass();
    net->setServerConnected(true);
    // The repeated 7 and the -1 are dropped within the first list, the second call's 5 is already
    // reported, and a call without a list does nothing, which leaves three reports.
    ASSERT_EQ(run("PT.REG_TUTORIALUIDLIST('5;7;301;7;-1') PT.REG_TUTORIALUIDLIST('5') PT.REG_TUTORIALUIDLIST()"), "");
    EXPECT_EQ(testprobe::tutorialCalls().sentTutorials, (std::vector<int>{5, 7, 301})) << "values 11, 15 and 602 were sent";
    // The flag goes with the value sent: 5 and 7 have false and give 2 * 5 + 1 = 11 and 2 * 7 + 1
    // = 15, while 301 has true and gives 2 * 301 = 602.
    EXPECT_EQ(testprobe::tutorialCalls().sentTutorialFlags, (std::vector<bool>{false, false, true}));
    ASSERT_EQ(run("PT.REG_TUTORIALUID(9) PT.REG_TUTORIALUID(305)"), "");
    EXPECT_EQ(testprobe::tutorialCalls().sentTutorials, (std::vector<int>{5, 7, 301, 9, 305}));

    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // A reward is due when a send kind is set, or when a currency kind comes with an amount or an
    // item; a played flag of 1 cancels it and 2 does not. The flag-1 row has to stay last: the
    // flag cannot be lowered again, so any row after it would answer "0" whatever its fields.
    const struct {
        const char* name;
        int currencyType;
        int64_t currencyValue;
        int rewardItem;
        int rewardSendType;
        int playedFlag;
        const char* answer;
    } rewards[] = {
        {"no reward field", -1, -1, -1, -1, 0, "0"},
        {"currency kind and amount", 2, 100, -1, -1, 0, "1"},
        {"currency kind and item", 2, -1, 7, -1, 0, "1"},
        {"currency kind alone", 2, -1, -1, -1, 0, "0"},
        {"amount without kind", -1, 100, 7, -1, 0, "0"},
        {"send kind alone", -1, -1, -1, 1, 0, "1"},
        {"second part played", 2, 100, -1, -1, 2, "1"},
        {"reward already taken", 2, 100, -1, -1, 1, "0"},
        // once finished (flag 1) the flag stays
    };
    for (const auto& row : rewards) {
        TutorialRewardInfo info = tutorialRow(40);
        info.currencyType = row.currencyType;
        info.currencyValue = row.currencyValue;
        info.rewardItem = row.rewardItem;
        info.rewardSendType = row.rewardSendType;
        ASSERT_TRUE(tablerows::ReloadTutorialRows(*tables, {info}));
        global->setPlayedTutorialFlag(40, row.playedFlag);
        tutorials->setPlayingTutorialUID(40);
        EXPECT_EQ(eval("PT.ISREWORD()"), row.answer) << row.name;
    }
    tutorials->setPlayingTutorialUID(41);
    EXPECT_EQ(eval("PT.ISREWORD()"), "0") << "no record";
    EXPECT_EQ(eval("PT.ISPLAYED()"), "0");
    // Tutorial 40 still has the flag 1 from the last reward row, which the next two answers depend
    // on.
    tutorials->setPlayingTutorialUID(40);
    EXPECT_EQ(eval("PT.ISPLAYED()"), "1");
    EXPECT_EQ(eval("PT.IS_DONE_TUTO(40)"), "1");
    // Done needs a record besides the played flag or the report. Tutorial 5 was reported at the
    // start of this test, and adding its row below is enough to change the answer.
    EXPECT_EQ(eval("PT.IS_DONE_TUTO(5)"), "0") << "reported but without a record";
    ASSERT_TRUE(tablerows::LoadTutorialRows(*tables, {tutorialRow(5)}));
    EXPECT_EQ(eval("PT.IS_DONE_TUTO(5)"), "1") << "in the report list";

    // Without the rules tables the player is level 1.
    EXPECT_EQ(eval("PT.IS_INLEVEL('3,1,7')"), "1");
    // The level must be one of the listed numbers, and 1 lies outside 3, 5 and 7. An empty or
    // missing list answers 0 and raises no error.
    EXPECT_EQ(eval("PT.IS_INLEVEL('3,5,7')"), "0");
    EXPECT_EQ(eval("PT.IS_INLEVEL('')"), "0");
    EXPECT_EQ(eval("PT.IS_INLEVEL()"), "0");

    EXPECT_EQ(eval("PT.CHECK_SEND_SOCIAL()"), "1") << "nothing sent to the demonstration friend";
    _SendSPointTable sent{};
    sent.uid = 1;
    // The query looks for a record with this receiver, so the value has to match the demonstration
    // friend's uid.
    sent.recvUserUID = 9223372036854760000LL;
    sent.limitDatetime = global->getServerTime() + 3600;
    cSingleton<cMailBox>::sharedClass()->addSendSocialPointInfo(sent);
    EXPECT_EQ(eval("PT.CHECK_SEND_SOCIAL()"), "0") << "the cool-down still runs";
    // The same receiver is added again with a limit equal to the present time. The answer 1 shows
    // two things: a limit that has been reached no longer blocks, and the earlier record with the
    // later limit no longer counts.
    sent.limitDatetime = global->getServerTime();
    cSingleton<cMailBox>::sharedClass()->addSendSocialPointInfo(sent);
    EXPECT_EQ(eval("PT.CHECK_SEND_SOCIAL()"), "1");

    EXPECT_EQ(eval("PT.ISHAS_MAGICCHEST(3)"), "-1") << "no inventory";
    EXPECT_EQ(eval("PT.GETMAGICITEMCOUNT(0)"), "0");
    EXPECT_EQ(eval("PT.MAGICITEMINVENTORY_SORTBYUID(4021)"), "nil") << "no result";
    EXPECT_EQ(cMyItemAccInventory::s_iFirstInsertInventorySkillUID, 4021) << "the tutorial's accessory goes first";
    // A missing uid clears the choice. This also puts the static member back to 0, which TearDown
    // does not do.
    eval("PT.MAGICITEMINVENTORY_SORTBYUID()");
    EXPECT_EQ(cMyItemAccInventory::s_iFirstInsertInventorySkillUID, 0);
    EXPECT_EQ(eval("PT.ISCLEAR_FIRSTSTORYSTAGE()"), "0");
    // Checks the type alone; the answer for id 1 is left open.
    EXPECT_EQ(eval("type(PT.IS_LOCAL_ENABLE_ID(1))"), "boolean");
    EXPECT_EQ(eval("PT.IS_LOCAL_ENABLE_IDSTR()"), "false");
}
