// @file Hostile scripts against the bound API in the first Lua state: constants stay, the globals' machinery is out
// of reach, no value shows an address, a script's text is never a format.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/cSingleton.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "host/HostEngineFixture.h"
#include "script/CLua.h"
#include "script/cLuaManager.h"
#include "support/LuaScriptFolder.h"

namespace {

class HostileScriptApiTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        folder.reset(new testsupport::LuaScriptFolder("hostile"));
    }
    void TearDown() override {
        folder.reset();
        HostEngineFixture::TearDown();
    }
    /// Runs the chunk in the first state; what it returns as a text ("(failed: ...)" when it raised).
    static std::string answer(const std::string& chunk) {
        lua_State* L = CLua::sharedClass()->getLuaStack();
        const bool ran = luaL_loadstring(L, chunk.c_str()) == 0 && lua_pcall(L, 0, 1, 0) == 0;
        const char* text = lua_tostring(L, -1);
        const std::string got = ran ? (text ? text : "") : std::string("(failed: ") + (text ? text : "") + ")";
        lua_settop(L, 0);
        return got;
    }

    std::unique_ptr<testsupport::LuaScriptFolder> folder;
};

TEST_F(HostileScriptApiTest, TheBindingsConstantsAreReadOnlyNumbers) {
    for (const char* name : {"RC_SUCCESS", "SKILL_TYPE_MAX", "CTEAM_NONE", "ACTION_TAG_COLOR"}) {
        SCOPED_TRACE(name);
        const std::string chunk = std::string("local before = ") + name + "\n"
                                  "assert(type(before) == 'number')\n"
                                  "local ok, why = pcall(loadstring('" + name + " = 12345'))\n"
                                  "local ok2 = pcall(function() _G['" + name + "'] = nil end)\n"
                                  "return tostring(ok) .. ' ' .. tostring(ok2) .. ' ' .. tostring(" + name +
                                  " == before) .. ' ' .. tostring(why)";
        const std::string got = answer(chunk);
        EXPECT_EQ(got.substr(0, 17), "false false true ") << got;
        EXPECT_NE(got.find(std::string(name) + " is a read-only constant"), std::string::npos) << got;
    }
    // Plain globals are still the script's own.
    EXPECT_EQ(answer("mine = 5 mine = mine + 1 return mine"), "6");
}

TEST_F(HostileScriptApiTest, TheGlobalsMetatableIsOutOfReach) {
    EXPECT_EQ(answer("return tostring(getmetatable(_G))"), "false");
    EXPECT_EQ(answer("local ok = pcall(setmetatable, _G, {__index = function() error('x') end}) "
                     "return tostring(ok)"),
              "false");
    EXPECT_EQ(answer("local ok = pcall(setmetatable, _G, nil) return tostring(ok)"), "false");
    // The global variables keep their events: a read-only value is read and refused.
    EXPECT_EQ(answer("return type(REFRESH_FPS)"), "number");
    EXPECT_NE(answer("REFRESH_FPS = 1").find("(failed"), std::string::npos);
}

TEST_F(HostileScriptApiTest, NoValueShowsAnAddress) {
    const std::string got = answer(
        "local t, u = {}, {}\n"
        "local texts = {tostring(t), tostring(print), tostring(coroutine.create(function() end)), tostring(newproxy()),\n"
        "               tostring(cPlayer:new_local()), tostring(CLua:sharedClass()), tostring(cPlayer)}\n"
        "assert(tostring(t) == texts[1] and tostring(u) ~= texts[1])\n"
        "return table.concat(texts, ',')");
    EXPECT_EQ(got.find("0x"), std::string::npos) << got;
    EXPECT_TRUE(testing::internal::RE::PartialMatch(
        got, "^table: #[0-9]+,function: #[0-9]+,thread: #[0-9]+,userdata: #[0-9]+,cPlayer,CLua,table: #[0-9]+$"))
        << got;
    // A script's own __tostring still speaks for its value; print goes through the same tostring.
    EXPECT_EQ(answer("return tostring(setmetatable({}, {__tostring = function() return 'mine' end}))"), "mine");
}

TEST_F(HostileScriptApiTest, ACharacterSpriteFormatIsNoPrintfFormat) {
    // '%n' wrote to the stack, '%s' x 12 read past the arguments, '%p' printed addresses into the file name.
    for (const char* format : {"%n%n%n%n", "%s%s%s%s%s%s%s%s%s%s%s%s", "%p.%p.%p", "%d%x%f%ls"}) {
        SCOPED_TRACE(format);
        for (const char* function : {"getCharacterCardSprForLevel", "getCharacterTokenSprForLevel"}) {
            EXPECT_EQ(answer(std::string("return tostring(cUtil:") + function + "(1, 1, '" + format +
                             "', 'scene', 'name'))"),
                      "nil");
        }
    }
}

TEST_F(HostileScriptApiTest, NoBoundSetterKeepsOrEndsAnObjectByTheScriptsWord) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    gDataFileMan = tables;
    const auto purge = [] {
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
    };
    struct Purge {
        std::function<void()> run;
        ~Purge() { run(); }
    } purged{purge};
    cTarnelItemManager* items = tables->getTarnelItem();
    // Before, the table holder took the script's object as its own (freed by the collector, then again by the next
    // setter) and nil deleted the tables every holder points at.
    EXPECT_EQ(answer("local dm = gDataFileMan\n"
                     "local refused = 0\n"
                     "local t = cTarnelItemManager:new_local()\n"
                     "for _, call in ipairs({function() dm:setTarnelItem(t) end, function() dm:setTarnelItem(nil) end,\n"
                     "                       function() dm:setSkillItem(cSkillManager:new_local()) end,\n"
                     "                       function() dm:setGlobalData(nil) end}) do\n"
                     "  local ok, why = pcall(call)\n"
                     "  if not ok and why:find('table holder owns') then refused = refused + 1 end\n"
                     "end\n"
                     "t = nil collectgarbage('collect')\n"
                     "local ok = pcall(function() dm:setTarnelItem(cTarnelItemManager:new_local()) end)\n"
                     "return refused .. ' ' .. tostring(ok)"),
              "4 false");
    EXPECT_EQ(tables->getTarnelItem(), items);
    // An inventory keeps a raw pointer: the script's own manager is refused, the table holder's is taken.
    EXPECT_EQ(answer("local inv = cInventory:new_local()\n"
                     "local ok, why = pcall(function() inv:setTarnelItemManager(cTarnelItemManager:new_local()) end)\n"
                     "local ok2 = pcall(function() inv:setGlobalDataManager(GlobalDataManager:new_local()) end)\n"
                     "collectgarbage('collect')\n"
                     "inv:setTarnelItemManager(gDataFileMan:getTarnelItem())\n"
                     "inv:setSkillManager(nil)\n"
                     "return tostring(ok) .. ' ' .. tostring(ok2) .. ' ' .. why"),
              "false false [string \"local inv = cInventory:new_local()...\"]:2: setTarnelItemManager keeps the object past "
              "the call: pass one the game holds, not one the script made");
}

TEST_F(HostileScriptApiTest, AScriptReachesOnlyTheServersTheConfigurationNames) {
    // Before, the client connected to the port the script chose.
    EXPECT_EQ(answer("local ok, why = pcall(function() cNet:new_local():connectToMaster('127.0.0.1', 47123) end)\n"
                     "return tostring(ok) .. ' ' .. why"),
              "false [string \"local ok, why = pcall(function() cNet:new_l...\"]:1: "
              "cNet.connectToMaster: 127.0.0.1:47123 is no master server of the game's configuration");
    const char* const refused[] = {
        "cNet:new_local():connectToGameServer('127.0.0.1', 47123)",
        "cZoneManager:sharedClass():setReviewServer('127.0.0.1', 47123)",
        "cUtil:AddUserPhoto(CCQ7Layer:node(), 'me', 'http://127.0.0.1:47123/a.png')",
        "CCQ7WebViewLayer:node():updateURL('https://127.0.0.1:47123/')",
    };
    for (const char* call : refused) {
        SCOPED_TRACE(call);
        EXPECT_EQ(answer(std::string("return tostring(pcall(function() ") + call + " end))"), "false");
    }
}

TEST(TutorialStateScripts, TheThreadMapIsOutOfTheScriptsReach) {
    cLuaManager manager;
    cLuaScriptPtr script = manager.CreateScript();
    ASSERT_TRUE(script);
    lua_State* L = manager.getLuaState();
    ASSERT_EQ(luaL_dostring(L, "found = 0 for k, v in pairs(_G) do\n"
                               "  if type(k) == 'userdata' or type(v) == 'userdata' then found = found + 1 end\n"
                               "end"),
              0);
    lua_getglobal(L, "found");
    EXPECT_EQ(lua_tonumber(L, -1), 0);
    lua_pop(L, 1);
}

}  // namespace
