// @file Tests of the tutorial manager: loading, tick and closing, the start bound, and the report queue.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern "C" {
#include <lua.h>
}

#include "core/cGlobal.h"
#include "core/cSingleton.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7Base64.h"
#include "host/render/Q7FileUtils.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "script/cLuaManager.h"
#include "script/cScriptSystem.h"
#include "support/ScopedTempDir.h"
#include "tests/data/TutorialRows.h"

namespace {

// Each test gets a fresh fixture with its own folder and manager, while the engine, the user
// defaults and the cSingleton objects are shared by the whole process. The fixture therefore has
// to clear that shared state on both sides of a test, or played flags, table rows and queued
// reports would carry over into the next one.
class CScriptMgrTest : public ::testing::Test {
protected:
    // The engine is reset before the search path is added, so the path belongs to the state the
    // test runs in. With the folder on the path, a script's bare file name is enough to find it.
    void SetUp() override {
        gfx::test::resetEngine();
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        tutorials = new CScriptMgr;
    }
    // The manager is deleted first, while the shared objects it works with still exist; the
    // singletons are purged after it. The folder is a member, so it outlives this whole method.
    void TearDown() override {
        delete tutorials;
        Q7FileUtils::ClearSearchPath();
        cSingleton<cNet>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        gfx::test::resetEngine();
    }
    /// Writes a script into the package folder of the test; its name relative to that folder.
    std::string writeScript(const std::string& name, const std::string& text) {
        // The stream is a temporary that ends with this statement, so the text is flushed and the
        // file closed before a loader can open it.
        std::ofstream(dir.file(name)) << text;
        return name;
    }
    // The ASSERT_TRUE below leaves only this helper when it fails; the calling test goes on
    // without its record.
    void addRecord(int uid, int type, const std::string& script) {
        TutorialRewardInfo info{};
        info.tutorialUID = uid;
        info.tutorialType = type;
        info.nMinLv = -1;
        info.nMaxLv = -1;
        // The script name is written by byte offset, hence the cast to char pointer before adding
        // 104. At most 63 bytes are copied, and the bytes behind them stay zero because the struct
        // was value-initialised.
        std::memcpy(reinterpret_cast<char*>(&info) + 104, script.data(), std::min<size_t>(script.size(), 63));
        ASSERT_TRUE(tablerows::LoadTutorialRows(*cSingleton<cDataFileManager>::sharedClass(), {info}));
    }
    /// The global number the scripts write.
    int luaNumber(const char* name) {
        // Needs a live script manager instance. A global that is missing or not a number reads as
        // 0, so a script that wants to tell "never set" from 0 starts with another value, such as
        // loaded = -5. The pop leaves the stack as it was found.
        lua_State* L = cLuaManager::m_pSelfInstance->getLuaState();
        lua_getglobal(L, name);
        const int v = static_cast<int>(lua_tointeger(L, -1));
        lua_pop(L, 1);
        return v;
    }
    testsupport::ScopedTempDir dir{"script_mgr"};
    CScriptMgr* tutorials = nullptr;
};

TEST_F(CScriptMgrTest, UpdateRunsEachTickAndANonZeroResultClosesInTheSameTick) {
    const std::string path = writeScript("w_tick.lua",
                                         "ticks = 0 loaded = -5 cmd = ''\n"
                                         "function Load(uid) loaded = uid end\n"
                                         "function OnCommand(c) cmd = c end\n"
                                         "function Update(step) ticks = ticks + 1 if ticks == 3 then return 1 end return 0 end\n");
    addRecord(1200, 16, path);
    // The load call takes no uid: the playing uid and the out-game mode must both be set before
    // it. The same uid is what reaches the script's Load function.
    tutorials->setPlayingTutorialUID(1200);
    tutorials->SetUseOutGameScript(true);
    tutorials->loadOutGameScript();
    ASSERT_TRUE(tutorials->IsHighScriptRun());
    EXPECT_EQ(luaNumber("loaded"), 1200);
    tutorials->onCommand("<btn>ok");
    lua_State* L = cLuaManager::m_pSelfInstance->getLuaState();
    lua_getglobal(L, "cmd");
    // The string belongs to Lua and is only guaranteed while its value is on the stack, so it is
    // compared before the pop.
    EXPECT_STREQ(lua_tostring(L, -1), "<btn>ok");
    lua_pop(L, 1);

    // Ticks one and two return 0 and leave the tutorial open; tick three returns 1, and the close
    // callback has already run when that updateFrame returns. The fourth call checks that a closed
    // tutorial is neither ticked nor closed again.
    int closed = 0;
    tutorials->RegScriptCallBackFunc([&closed] { ++closed; });
    tutorials->updateFrame(0.033f);
    tutorials->updateFrame(0.033f);
    EXPECT_TRUE(tutorials->isTutorialRunning()) << "Update returned 0";
    EXPECT_EQ(closed, 0);
    tutorials->updateFrame(0.033f);
    EXPECT_FALSE(tutorials->IsHighScriptRun()) << "the third tick returned 1 and closed the tutorial";
    EXPECT_FALSE(tutorials->isTutorialRunning());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(tutorials->isPaused()) << "the node is resumed after every script call";
    tutorials->updateFrame(0.033f);
    EXPECT_EQ(closed, 1);
}

TEST_F(CScriptMgrTest, AMissingScriptStoresTheSkippedStateAndCloses) {
    // The record itself is valid and only its file is absent, so the failure arises while loading
    // the script and not in the table lookup.
    addRecord(1300, 16, "no/such/script.lua");
    tutorials->setPlayingTutorialUID(1300);
    tutorials->SetUseOutGameScript(true);
    tutorials->loadOutGameScript();
    EXPECT_FALSE(tutorials->IsHighScriptRun());
    EXPECT_FALSE(tutorials->isTutorialRunning());
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getPlayedTutorialFlag(1300), 2);
}

TEST_F(CScriptMgrTest, ForcedStartsTakeOnlyUidsAboveNineHundredNinetyNine) {
    const std::string path = writeScript("w_force.lua", "function Update() return 0 end\n");
    addRecord(999, 16, path);
    addRecord(1000, 16, path);
    // Both uids have a record with the same working script, so only the bound can refuse 999. It
    // is tried first because a successful start of 1000 would block later starts anyway.
    EXPECT_FALSE(tutorials->ForcePlayTutorialbyIndex(999));
    EXPECT_FALSE(tutorials->isTutorialRunning());
    EXPECT_TRUE(tutorials->ForcePlayTutorialbyIndex(1000));
    EXPECT_TRUE(tutorials->GetUseOutGameScript());
    EXPECT_TRUE(tutorials->IsHighScriptRun());
    EXPECT_FALSE(tutorials->ForcePlayTutorialbyIndex(1001)) << "a tutorial is running";
    EXPECT_FALSE(tutorials->ForcePlayTutorialbyIndex(1500)) << "no record";
}

TEST_F(CScriptMgrTest, CloseRunsCallbacksOnceAndTheAllClosedOneOnlyWhenNothingRuns) {
    std::vector<std::string> order;
    tutorials->SetUseOutGameScript(true);
    // The callback registers its successor while it is running. That one must survive the current
    // close and wait for the next, so the slot has to be emptied before the call; clearing it
    // afterwards would lose the new registration.
    tutorials->RegScriptCallBackFunc([&] {
        order.push_back("close");
        tutorials->RegScriptCallBackFunc([&] { order.push_back("next close"); });
    });
    tutorials->m_fnAllClosedCallback = [&] { order.push_back("all closed"); };
    tutorials->CloseScript(false);
    EXPECT_EQ(order, (std::vector<std::string>{"close", "all closed"}));
    // The second close runs only the successor: the all-closed callback was used up by the first
    // close.
    tutorials->CloseScript(false);
    EXPECT_EQ(order, (std::vector<std::string>{"close", "all closed", "next close"}));

    // A close callback that starts another tutorial keeps the all-closed callback waiting.
    order.clear();
    tutorials->SetUseOutGameScript(true);
    // Setting the mode again is enough to count as a running tutorial, so after this callback the
    // manager is busy and must keep the all-closed callback instead of running or dropping it.
    tutorials->RegScriptCallBackFunc([&] { tutorials->SetUseOutGameScript(true); });
    tutorials->m_fnAllClosedCallback = [&] { order.push_back("all closed"); };
    tutorials->CloseScript(false);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(static_cast<bool>(tutorials->m_fnAllClosedCallback));
}

TEST_F(CScriptMgrTest, NavigationBarHoldsCountOnlyWhileATutorialRuns) {
    // The hold is remembered while nothing runs but has no effect until the in-game mode is set.
    // No script has to be loaded for that.
    tutorials->setHoldGNBWithTutorial(true, false);
    EXPECT_FALSE(tutorials->isHoldGNBwithTutorial(0));
    tutorials->SetUseInGameScript(true);
    EXPECT_TRUE(tutorials->isHoldGNBwithTutorial(0));
    EXPECT_FALSE(tutorials->isHoldGNBwithTutorial(1));
    EXPECT_FALSE(tutorials->isHoldGNBwithTutorial(2));
}

TEST_F(CScriptMgrTest, TheQueueKeepsOneEntryPerUidAndNeverGoesBackToSkipped) {
    // Uid 7 goes from skipped to completed, uid 8 stays completed despite the later false, and the
    // negative uid is not queued, which leaves two entries.
    tutorials->RegSendTotorial(7, false);
    tutorials->RegSendTotorial(7, true);
    tutorials->RegSendTotorial(8, true);
    tutorials->RegSendTotorial(8, false);
    tutorials->RegSendTotorial(-3, true);
    const auto& queue = tutorials->getRegSendTutorialList();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_TRUE(queue[0].completed);
    EXPECT_TRUE(queue[1].completed);
    EXPECT_TRUE(tutorials->isPlayedTutorialInRegList(8));
    tutorials->onRemoveRegSendTutorial(7);
    EXPECT_FALSE(tutorials->isPlayedTutorialInRegList(7));
}

TEST_F(CScriptMgrTest, TheStoredCopyHoldsTheOppositeLowBitAndSkipsLocalUids) {
    tutorials->RegSendTotorial(5, true);
    tutorials->RegSendTotorial(1200, false);
    tutorials->RegSendTotorial(9, false);
    tutorials->saveRegSendTutorialList();
    const std::string key = CScriptMgr::regSendKey(0);
    const std::string text = gfx::UserDefault::getInstance()->getStringForKey(key.c_str());
    // The buffer is larger than the expected eight bytes on purpose: if uid 1200 were stored too,
    // the decoded length would be 12 and the check would show it.
    unsigned char bytes[16] = {};
    ASSERT_EQ(base64decode(text.data(), static_cast<int>(text.size()), bytes, sizeof bytes), 8);
    // Two little-endian 32-bit values of uid * 2 plus a low bit that is 1 for completed: 5 * 2 + 1
    // = 11 and 9 * 2 + 0 = 18.
    const unsigned char expected[8] = {11, 0, 0, 0, 18, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes, expected, 8), 0);

    // Removing 5 changes only the list in memory, so its return proves that loading read the
    // stored text. The size of two shows that 9, still in memory, is not doubled.
    tutorials->onRemoveRegSendTutorial(5);
    tutorials->loadRegSendTutorialList();
    const auto& queue = tutorials->getRegSendTutorialList();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].uid, 5);
    EXPECT_TRUE(queue[0].completed);
    EXPECT_EQ(queue[1].uid, 9);
    EXPECT_FALSE(queue[1].completed);

    // Text that cannot be decoded empties the list; the entries from the previous load do not
    // remain.
    gfx::UserDefault::getInstance()->setStringForKey(key.c_str(), "not base64!");
    tutorials->loadRegSendTutorialList();
    EXPECT_TRUE(tutorials->getRegSendTutorialList().empty());
    gfx::UserDefault::getInstance()->setStringForKey(key.c_str(), "");
}

TEST_F(CScriptMgrTest, TheStoredCopyKeepsAtMostSixtyFourValues) {
    // Uids 0 to 69 are queued, but only the first 64 are stored, so after loading the last one is
    // 63 and 64 to 69 are gone. Uid 0 is a valid entry.
    for (int uid = 0; uid < 70; ++uid) tutorials->RegSendTotorial(uid, true);
    tutorials->saveRegSendTutorialList();
    EXPECT_EQ(tutorials->getRegSendTutorialList().size(), 70u) << "memory keeps every entry";
    tutorials->loadRegSendTutorialList();
    ASSERT_EQ(tutorials->getRegSendTutorialList().size(), 64u);
    EXPECT_EQ(tutorials->getRegSendTutorialList().back().uid, 63);
    gfx::UserDefault::getInstance()->setStringForKey(CScriptMgr::regSendKey(0).c_str(), "");
}

TEST_F(CScriptMgrTest, TheRunningTutorialsReportListsTheExtraUidsAsSkippedBeforeItself) {
    cSingleton<cNet>::sharedClass();
    // No such file is written: reporting needs the playing uid, and the script is never loaded
    // here.
    addRecord(20, 16, "t.lua");
    tutorials->setPlayingTutorialUID(20);
    // The text is split at the semicolons and its uids are queued ahead of the running one. With
    // false as first argument the running tutorial itself is still entered as completed.
    tutorials->sendResult(false, "3;4");
    const auto& queue = tutorials->getRegSendTutorialList();
    ASSERT_EQ(queue.size(), 3u);
    const int uids[] = {3, 4, 20};
    const bool completed[] = {false, false, true};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(queue[i].uid, uids[i]);
        EXPECT_EQ(queue[i].completed, completed[i]) << uids[i];
    }
    gfx::UserDefault::getInstance()->setStringForKey(CScriptMgr::regSendKey(0).c_str(), "");
}

TEST_F(CScriptMgrTest, NumbersTooLargeOrSmallForTheReportAreLeftOutOfIt) {
    // The report sends number * 2 + flag: a number of a script's list or of the playing tutorial beyond half the
    // int range is left out (its doubling overflowed), the others are reported as before.
    cSingleton<cNet>::sharedClass();
    addRecord(20, 16, "t.lua");
    tutorials->setPlayingTutorialUID(20);
    // The largest number that fits is 1073741823, as 1073741823 * 2 + 1 = 2147483647. One more,
    // 1073741824, already doubles to 2147483648, past the int range, and so does the lowest int on
    // the negative side.
    tutorials->sendResult(false, "3;2147483647;1073741824;-2147483648");
    std::vector<int> queued;
    for (const auto& item : tutorials->getRegSendTutorialList()) queued.push_back(item.uid);
    EXPECT_EQ(queued, (std::vector<int>{3, 20}));

    // The remaining calls have no expectation of their own. They take the oversized number through
    // the two other routes, from the queue and as the playing tutorial, and must get through
    // without overflowing.
    tutorials->RegSendTotorial(2147483647, true);
    tutorials->sendRegTutorialList();  // the queued number too large to send is left out
    tutorials->setPlayingTutorialUID(2147483647);
    tutorials->sendResult(true, "");
    gfx::UserDefault::getInstance()->setStringForKey(CScriptMgr::regSendKey(0).c_str(), "");
}

TEST_F(CScriptMgrTest, LobbyButtonsOpenByLevelOrPlayedState) {
    TutorialRewardInfo byLevel{};
    byLevel.tutorialUID = 301;
    byLevel.tutorialType = 19;
    // The nonzero value makes the first button depend on level: closed at 7, open at 10. The
    // second record has 0 here and follows the played flag instead, whatever the level.
    byLevel.displayOrder = 8;
    byLevel.nMinLv = byLevel.nMaxLv = -1;
    TutorialRewardInfo byPlay = byLevel;
    byPlay.tutorialUID = 302;
    byPlay.displayOrder = 0;
    ASSERT_TRUE(tablerows::LoadTutorialRows(*cSingleton<cDataFileManager>::sharedClass(), {byLevel, byPlay}));
    struct Case {
        int level;
        bool played;
        bool first, second;
    } cases[] = {{7, false, false, false}, {10, false, true, false}, {10, true, true, true}, {1, true, false, true}};
    for (const Case& c : cases) {
        // The flag is never taken back within the test, so the cases with played set must come
        // after those without it.
        if (c.played) cSingleton<cGlobal>::sharedClass()->setPlayedTutorialFlag(302, 2);
        tutorials->resetLobbyButtonControlState(c.level);
        const auto& states = tutorials->getLobbyButtonStates();
        // Still two after each pass, so a reset rebuilds the list and does not append to it.
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states[0].enabled, c.first) << c.level;
        EXPECT_EQ(states[1].enabled, c.second) << c.level;
    }
}

}  // namespace

TEST_F(CScriptMgrTest, EntriesThatYieldFailThereWhileTheMainChunkWaits) {
    const std::string path = writeScript("w_yield.lua",
                                         "loads, updates, commands, results = 0, 0, 0, 0\n"
                                         "function Load(uid) loads = loads + 1 PT.DELAY(1) loads = 100 end\n"
                                         "function OnCommand(c) commands = commands + 1 PT.DELAY(1) end\n"
                                         "function NetResult(n) results = results + 1 PT.DELAY(1) end\n"
                                         "function Update(step) updates = updates + 1 PT.DELAY(1) return 0 end\n"
                                         "PT.DELAY(1)\n");  // the main coroutine stays suspended here
    addRecord(1400, 16, path);
    tutorials->setPlayingTutorialUID(1400);
    tutorials->SetUseOutGameScript(true);
    tutorials->loadOutGameScript();
    // The tutorial counts as running although its main chunk has not finished and its Load has
    // failed.
    ASSERT_TRUE(tutorials->IsHighScriptRun());
    // The pointer, also held by the lambda below, is used only up to the tick that closes the
    // tutorial.
    cLuaScript* main = tutorials->getMainScript();
    ASSERT_NE(main, nullptr);
    const auto failedOnYield = [main] { return std::string(main->getErrorText()).find("yield") != std::string::npos; };
    // Load adds 1 and then fails at its wait, so the assignment of 100 behind it is never reached.
    EXPECT_EQ(luaNumber("loads"), 1) << "Load ran up to its wait, which failed";
    EXPECT_TRUE(failedOnYield());
    tutorials->onCommand("<btn>ok");
    EXPECT_EQ(luaNumber("commands"), 1);
    tutorials->getScriptSystem()->NET_RESULT_OK();
    EXPECT_EQ(luaNumber("results"), 1);
    EXPECT_TRUE(failedOnYield());
    tutorials->updateFrame(0.033f);  // ends the main script
    EXPECT_EQ(luaNumber("updates"), 1);
    EXPECT_FALSE(tutorials->IsHighScriptRun()) << "an Update that fails closes the tutorial";
    // Still 1: neither the later entries nor the close resumed Load after its wait or ran it
    // again.
    EXPECT_EQ(luaNumber("loads"), 1);
}
