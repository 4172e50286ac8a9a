// @file The lobby tutorial fixture (tests/script/binding/tutorial) run end to end in the first Lua state on the
// generated binding: the scene hooks start it, a UI command and a received message advance it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

extern "C" {
#include <lua.h>
}
#include <tolua++.h>

#include "core/SceneTypes.h"
#include "data/GlobalClientRecords.h"
#include "host/HostEngineFixture.h"
#include "script/CLua.h"
#include "support/LuaScriptFolder.h"
#include "support/TestPaths.h"

namespace {

// A file that cannot be opened yields an empty string, not an error, so the caller has to test the
// result; SetUp does so for each script.
std::string fixtureFile(const char* name) {
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/tutorial/" + name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class TutorialScriptTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        runScene();
        folder = std::make_unique<testsupport::LuaScriptFolder>("tutorial");
        for (const char* name : {"luaMain.lua", "luaCommandFunc.lua", "tutorial_lobby.lua"}) {
            const std::string text = fixtureFile(name);
            ASSERT_FALSE(text.empty()) << name;
            folder->write(name, text);
        }
        lua = CLua::sharedClass();
        lua_State* L = lua->getLuaStack();
        // Lua receives a bare pointer to the fixture's record and does not own it. The scripts
        // write their results through popInfo and the test reads them back from the member.
        tolua_pushusertype(L, &record, "USER_POP_INFO");
        lua_setglobal(L, "popInfo");
    }
    void TearDown() override {
        // The script folder goes before the base fixture tears down the engine.
        folder.reset();
        HostEngineFixture::TearDown();
    }
    // The result is the script function's own number; the test expects 1 from each hook.
    int hook(const char* name, std::vector<LuaValue> args) { return lua->callLuaFuncByFile("luaMain.lua", name, args); }
    int command(const char* name) {
        return lua->callLuaFuncByFile("luaCommandFunc.lua", "onCommandHandlerByJSON",
                                      {LuaValue::stringValueOf(name), LuaValue::stringValueOf("")});
    }

    std::unique_ptr<testsupport::LuaScriptFolder> folder;
    CLua* lua = nullptr;
    _USER_POP_INFO record;
};

}  // namespace

TEST_F(TutorialScriptTest, TheLobbyTutorialRunsFromTheSceneChangeToTheServersAnswer) {
    const std::vector<LuaValue> toLobby{LuaValue::intValueOf(SCENE_LOGIN), LuaValue::intValueOf(SCENE_LOBBY)};
    ASSERT_EQ(hook("BeginChangeScene", toLobby), 1);
    ASSERT_EQ(hook("FinishChangeScene", toLobby), 1);
    EXPECT_EQ(hook("FinishChangeScene", toLobby), 1) << "a second lobby start is ignored";
    EXPECT_EQ(hook("FinishReceive", {LuaValue::stringValueOf(""), LuaValue::intValueOf(999), LuaValue::intValueOf(0)}), 1)
        << "the answer before the tap changes nothing";
    ASSERT_EQ(command("<btn>other"), 1);
    ASSERT_EQ(command("<btn>next"), 1);
    // The tap has been handled here, yet the rank must still be 0: it is the 999 answer, sent
    // after the tap, that completes the tutorial.
    EXPECT_EQ(record.currentRank, 0) << "not done before the answer";
    ASSERT_EQ(hook("FinishReceive", {LuaValue::stringValueOf(""), LuaValue::intValueOf(998), LuaValue::intValueOf(0)}), 1);
    ASSERT_EQ(hook("FinishReceive", {LuaValue::stringValueOf(""), LuaValue::intValueOf(999), LuaValue::intValueOf(0)}), 1);

    EXPECT_EQ(record.currentRank, 3);
    // 5000000000 is above 4294967295, so a 32-bit step anywhere between script and field would
    // change it.
    EXPECT_EQ(record.requestTime, 5000000000LL);
    // The scripts leave a trace joined with "|". One "start" entry shows that the second lobby
    // start added nothing, and one "done" entry that neither the early 999 nor the 998 answer
    // counted.
    EXPECT_EQ(record.photoURL, "start welcome 1|pieces 105|ignored <btn>other|tap 40,000 1|done 1");
    lua_State* L = lua->getLuaStack();
    // Called without arguments, collectgarbage runs a full cycle, and lua_pcall turns an error
    // raised on the way into a non-zero status.
    lua_getglobal(L, "collectgarbage");
    EXPECT_EQ(lua_pcall(L, 0, 0, 0), 0) << "the tutorial's own objects are collected";
}
