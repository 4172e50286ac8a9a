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

#include "core/cGlobal.h"
#include "core/cSingleton.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "host/HostEngineFixture.h"
#include "script/CLua.h"
#include "script/binding/LuaBindingFixture.h"
#include "script/cLuaManager.h"
#include "support/LoopbackServer.h"
#include "support/LuaScriptFolder.h"
#include "ui/cJSONObject.h"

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
    const struct {
        const char* call;
        const char* why;
    } refused[] = {
        {"cNet:new_local():connectToGameServer('127.0.0.1', 47123)", "the game server is the one the master server names"},
        {"cZoneManager:new_local():setReviewServer('127.0.0.1', 47123)", "not from a script"},
        {"cUtil:AddUserPhoto(CCQ7Layer:create(), 'me', 'http://127.0.0.1:47123/a.png')", "on no server of the game's"},
        {"CCQ7WebViewLayer:node():updateURL('https://127.0.0.1:47123/')", "on no server of the game's"},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.call);
        const std::string got = answer(std::string("local ok, why = pcall(function() ") + row.call +
                                       " end) return tostring(ok) .. ' ' .. why");
        EXPECT_EQ(got.substr(0, 6), "false ") << got;
        EXPECT_NE(got.find(row.why), std::string::npos) << got;
    }
    // The process's zone manager, whose masters the gates read, is out of the scripts' reach: a script sets the
    // servers of its own records and zone managers only.
    EXPECT_EQ(answer("local own = cServerState:new_local() own:set('mine', '10.9.9.9', 1, true)\n"
                     "return tostring(cZoneManager.sharedClass) .. ' ' .. tostring(cZoneManager.getInstance) .. ' ' .."
                     " own:getIP()"),
              "nil nil 10.9.9.9");
}

TEST_F(HostileScriptApiTest, TheTextsAndListsAScriptFillsStayBounded) {
    // Before, 48 texts of 8 MiB stored under any uid grew the process by 700 MB while the Lua heap stayed small.
    // A new first state: the counts of what its scripts added start at 0.
    CLua::release();
    struct Release {
        ~Release() { CLua::release(); }
    } released;
    lua_register(CLua::sharedClass()->getLuaStack(), "int64", luatest::makeInt64);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    EXPECT_EQ(answer("local g = CLuaUtil:getGlobal()\n"
                     "local big, name = ('x'):rep(8 * 1024 * 1024), ('n'):rep(64)\n"
                     "local refused, kept = 0, 0\n"
                     "for i = 1, 48 do\n"
                     "  if not pcall(function() g:AddSendInviteInfo(int64(i), big) end) then refused = refused + 1 end\n"
                     "end\n"
                     "for i = 1, 2000 do\n"
                     "  if pcall(function() g:AddSendInviteInfo(int64(100 + i), name) end) then kept = kept + 1 end\n"
                     "end\n"
                     "local ok, why = pcall(function() g:AddSendInviteInfo(int64(1), name .. 'x') end)\n"
                     "return refused .. ' ' .. kept .. ' ' .. why"),
              "48 1024 [string \"local g = CLuaUtil:getGlobal()...\"]:10: cGlobal.AddSendInviteInfo takes "
              "a text of at most 64 bytes");
    // What the C++ side keeps: at most the limit of invitations of at most a nickname each.
    std::size_t stored = 0;
    for (int64_t uid = 1; uid <= 2100; ++uid) stored += global->GetSendInviteInfo(uid).size();
    EXPECT_EQ(stored, cGlobal::kSendInviteLimit * 64);
    EXPECT_EQ(global->GetSendInviteCount(), cGlobal::kSendInviteLimit);
    EXPECT_EQ(global->GetSendInviteInfo(101), std::string(64, 'n'));
    EXPECT_EQ(global->GetSendInviteInfo(1), "");
    // Any other list adder: the scripts of a state add at most kLuaListLimit entries through it.
    EXPECT_EQ(answer("local g = CLuaUtil:getGlobal() local added = 0\n"
                     "for i = 1, 1100 do if pcall(function() g:push_ItemUIDforBuying(i) end) then added = added + 1 end end\n"
                     "return added"),
              "1024");
    EXPECT_TRUE(global->isCheckingUID(1024));
    EXPECT_FALSE(global->isCheckingUID(1025));
    // A list that lives with its object is counted for the object: a new text takes its own pieces.
    EXPECT_EQ(answer("local function fill(s) local n = 0\n"
                     "  for i = 1, 1100 do if pcall(function() s:Append('ab') end) then n = n + 1 end end\n"
                     "  return n .. ':' .. s:GetLength() end\n"
                     "return fill(Q7String:new_local('')) .. ' ' .. fill(Q7String:new_local(''))"),
              "1024:2048 1024:2048");
    // Every other text: at most the longest text a message carries.
    EXPECT_EQ(answer("local g = CLuaUtil:getGlobal()\n"
                     "g:setNickName(('n'):rep(65534))\n"
                     "return tostring(pcall(function() g:setNickName(('n'):rep(65535)) end))"),
              "false");
    EXPECT_EQ(global->getNickName().size(), 65534u);
    cGlobal::purgeSharedClass();
}

TEST_F(HostileScriptApiTest, AScriptWritesNoAddressTheGameOpensLater) {
    // Fields the game opens later (a picture, a link action, a server to connect to): an address on no server of
    // the configuration is refused, other texts pass.
    const struct {
        const char* assignment;
        bool taken;
    } rows[] = {
        {"cPlayer:new_local().UI.snsPicURL = 'https://127.0.0.1:47123/a.png'", false},
        {"cPlayer:new_local().UI.snsPicURL = 'HTTP://127.0.0.1:47123/a.png'", false},
        {"cPlayer:new_local().UI.snsPicURL = ''", true},
        {"local l = stRunActionLink:new_local() l.strValue = 'https://127.0.0.1:47123/'", false},
        {"local l = stRunActionLink:new_local() l.strValue = 'market://details?id=x'", false},
        {"local l = stRunActionLink:new_local() l.strValue = 'shop'", true},
        {"CLuaUtil:getGlobal():getGameServerInfo().IP = '127.0.0.1'", false},
        {"CLuaUtil:getGlobal():getGameServerInfo().IP = ''", true},
        {"CLuaUtil:getGlobal():getGameServerInfo().IP = 2130706433", false},
        {"cUtil:runActionLink(1, 'https://127.0.0.1:47123/', 0)", false},
        {"cUtil:ReceiveRunActionLinkInfo(1, 'https://127.0.0.1:47123/', 0)", false},
        {"CLuaUtil:getGlobal():setCAFE_URL('https://127.0.0.1:47123/')", false},
        {"cStreamingMoviePopup:ShowMovie(Q7String:new_local('https://127.0.0.1:47123/m.mp4'))", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.assignment);
        const std::string got = answer(std::string("local ok, why = pcall(function() ") + row.assignment +
                                       " end) return ok and 'taken' or why");
        if (row.taken)
            EXPECT_EQ(got, "taken");
        else
            EXPECT_TRUE(got.find("is on no server of the game's configuration") != std::string::npos ||
                        got.find("is no master server of the game's configuration") != std::string::npos)
                << got;
    }
    cGlobal::purgeSharedClass();
}

TEST_F(HostileScriptApiTest, AConfiguredMasterIsConnectedTo) {
    loopback::Server master;
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    cJSONObject document;
    ASSERT_TRUE(document.parse(("{\"ServerList\":[{\"ServerCode\":\"asia\",\"MasterIP\":\"127.0.0.1\",\"MasterPort\":" +
                                std::to_string(master.port()) + ",\"ServerState\":\"On\"}]}")
                                   .c_str()));
    zones->setServerList(document);
    EXPECT_EQ(answer("net = cNet:new_local() net:connectToMaster('127.0.0.1', " + std::to_string(master.port()) +
                     ") return 'asked'"),
              "asked");
    EXPECT_TRUE(loopback::pumpUntil([] {}, [&master] { return master.acceptPeer(); }, 200000));
    // The configured master's host is also what a server record may name, and an address on it passes; one whose
    // user part names the configured host while the host after '@' is another one does not.
    EXPECT_EQ(answer("CLuaUtil:getGlobal():getGameServerInfo().IP = '127.0.0.1' return 'set'"), "set");
    const struct {
        const char* link;
        const char* answered;
    } links[] = {
        {"https://127.0.0.1/notice", "taken"},
        {"HTTP://127.0.0.1:8080/notice?a=b", "taken"},
        {"https://127.0.0.1:1@10.1.2.3/", "refused"},
        {"https://127.0.0.1@10.1.2.3/", "refused"},
        {"http://127.0.0.1\\\\@10.1.2.3/", "refused"},
        {"https://10.1.2.3/?127.0.0.1", "refused"},
    };
    for (const auto& row : links) {
        SCOPED_TRACE(row.link);
        EXPECT_EQ(answer(std::string("local l = stRunActionLink:new_local()\n"
                                     "return pcall(function() l.strValue = '") + row.link + "' end) and 'taken' or 'refused'"),
                  row.answered);
    }
    EXPECT_EQ(answer("net = nil collectgarbage('collect') return 'closed'"), "closed");
    cZoneManager::purgeSharedClass();
    cGlobal::purgeSharedClass();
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
