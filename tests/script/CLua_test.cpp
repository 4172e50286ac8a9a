// @file Tests of the first Lua state: return codes and the run set, scrambled files, the restricted libraries,
// function calls, schedules over stepped time, action lists and the rebuild after release.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
#include <tolua++.h>

#include "host/HostEngineFixture.h"
#include "host/engine/ActionManager.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/LuaGuard.h"
#include "host/engine/LuaRefMapping.h"
#include "host/engine/Node.h"
#include "host/engine/Ref.h"
#include "host/engine/Scene.h"
#include "host/engine/ScriptEngineManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/stFileInfo.h"
#include "script/CLua.h"
#include "script/CLuaAction.h"
#include "script/CLuaCommandEx.h"
#include "script/CLuaEncodeFunc.h"
#include "script/LuaGfxAdapter.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "support/LuaBinaryChunk.h"
#include "support/LuaRaisingProxy.h"
#include "support/LuaScriptFolder.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "text/StringTableFileWriter.h"

namespace {

using testsupport::LuaCall;
using Calls = std::vector<LuaCall>;

// The folder is made after the engine fixture is up and removed before it goes down. The script
// key is cleared as well, because it is static and some tests set it.
class CLuaTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        folder.reset(new testsupport::LuaScriptFolder("clua"));
    }
    void TearDown() override {
        folder.reset();
        CLuaEncodeFunc::ClearScriptKey();
        HostEngineFixture::TearDown();
    }

    /// The handler id of a global function of the first state.
    static int handlerOf(const char* function) {
        lua_State* L = CLua::sharedClass()->getLuaStack();
        lua_getglobal(L, function);
        // The reference is taken while the function is still on the stack; the pop after it keeps
        // the stack balanced, which several tests check at their end.
        const int handler = CLua::sharedClass()->refFunction(-1);
        lua_pop(L, 1);
        return handler;
    }
    /// A global of the first state as a number (0 when it is none).
    static double number(const char* name) {
        // sharedClass() builds an instance when there is none, so after a release this reads a new
        // state, where a global not yet set counts as 0.
        lua_State* L = CLua::sharedClass()->getLuaStack();
        lua_getglobal(L, name);
        const double value = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return value;
    }

    /// Sets a text global of the first state.
    static void setText(const char* name, const std::string& value) {
        lua_State* L = CLua::sharedClass()->getLuaStack();
        // Pushed with its length and not pasted into a script, so backslashes in a path need no
        // escaping.
        lua_pushlstring(L, value.data(), value.size());
        lua_setglobal(L, name);
    }
    /// Runs the chunk, whose `say(what, value)` lines collect "what=value" texts, and answers them one a line.
    static std::string said(const std::string& chunk) {
        lua_State* L = CLua::sharedClass()->getLuaStack();
        // The chunk is placed between the helper and the final return, so it shares their scope
        // and must not return early itself.
        const std::string framed = "local lines = {}\n"
                                   "local function say(what, value) lines[#lines + 1] = what .. '=' .. tostring(value) end\n" +
                                   chunk + "\nreturn table.concat(lines, '\\n')";
        // Loads and calls through the Lua API directly, so a compile or run error comes back as
        // text in the answer and shows up in the comparison. Success and failure both leave
        // exactly one value on the stack, hence the single pop.
        const bool ran = luaL_loadstring(L, framed.c_str()) == 0 && lua_pcall(L, 0, 1, 0) == 0;
        const char* text = lua_tostring(L, -1);
        const std::string answer = ran ? (text ? text : "") : std::string("(failed: ") + (text ? text : "") + ")";
        lua_pop(L, 1);
        return answer;
    }

    // Holds the script files of the running test.
    std::unique_ptr<testsupport::LuaScriptFolder> folder;
};

}  // namespace

TEST_F(CLuaTest, CreationInstallsTheScriptEngineAndReleaseRemovesIt) {
    // Asking for the state does not build an instance; the first sharedClass() call does.
    EXPECT_EQ(CLua::getState(), CLua::LUA_STATE_NONE);
    CLua* lua = CLua::sharedClass();
    EXPECT_EQ(CLua::getState(), CLua::LUA_STATE_STANDBY);
    gfx::ScriptEngineProtocol* engine = gfx::ScriptEngineManager::getInstance()->getScriptEngine();
    ASSERT_NE(engine, nullptr);
    EXPECT_NE(dynamic_cast<LuaGfxAdapter*>(engine), nullptr);
    EXPECT_EQ(engine->getScriptType(), gfx::kScriptTypeLua);
    EXPECT_EQ(CLua::sharedClass(), lua);

    // Counts its own runs, which shows below whether the file ran again and in which state.
    folder->write("a.lua", "loaded = (loaded or 0) + 1");
    EXPECT_EQ(engine->executeScriptFile("a.lua"), 0) << "the engine's requests reach the state";
    EXPECT_EQ(CLua::getState(), CLua::LUA_STATE_RUN);

    struct Counted : gfx::Ref {};
    auto* node = new Counted();
    lua_State* L = lua->getLuaStack();
    // The script side holds only a box with the pointer. Once the object ends, the box must hold
    // null, or a script that kept the global would reach freed memory.
    gfx::pushObjectByReferenceId(L, node, node, "Counted");
    lua_setglobal(L, "node");
    // Drops the reference from new, which ends the object while the Lua global still exists.
    node->release();
    lua_getglobal(L, "node");
    EXPECT_EQ(*static_cast<void**>(lua_touserdata(L, -1)), nullptr) << "an ended engine object's box is emptied";
    lua_pop(L, 1);

    CLua::release();
    EXPECT_EQ(CLua::getState(), CLua::LUA_STATE_NONE);
    EXPECT_EQ(gfx::ScriptEngineManager::getInstance()->getScriptEngine(), nullptr);
    EXPECT_EQ(CLua::getInstanceIfAny(), nullptr);
    // A value of 2 would mean that the old globals survived, and 0 that the file still counted as
    // already run.
    EXPECT_EQ(CLua::sharedClass()->executeScriptFile("a.lua"), 0);
    EXPECT_EQ(number("loaded"), 1) << "a rebuilt state runs every file again, from a fresh state";
}

// Closing the state while one of its functions is on the call stack would free memory in use. The
// release is therefore put off until the outermost call is done, and the running function still
// delivers its result.
TEST_F(CLuaTest, ReleasedFromInsideACallTheInstanceGoesWhenTheCallReturns) {
    CLua* lua = CLua::sharedClass();
    lua_register(lua->getLuaStack(), "releaseState", [](lua_State*) -> int {
        CLua::release();
        return 0;
    });
    ASSERT_EQ(lua->executeString("function f() releaseState() return 5 end"), 0);
    EXPECT_EQ(lua->executeFunction("f", {}), 5);
    EXPECT_EQ(CLua::getInstanceIfAny(), nullptr);
    EXPECT_EQ(CLua::getState(), CLua::LUA_STATE_NONE);

    // The release happens while the file body runs, yet the function it defines is still called
    // and answers. The file run and the function call thus count as one call for the delay.
    folder->write("luaMain.lua", "releaseState() function BeginChangeScene() return 1 end");
    lua = CLua::sharedClass();
    // Registered again because the new state has none of the globals of the old one.
    lua_register(lua->getLuaStack(), "releaseState", [](lua_State*) -> int {
        CLua::release();
        return 0;
    });
    EXPECT_EQ(lua->callLuaFuncByFile("luaMain.lua", "BeginChangeScene", {}), 1);
    EXPECT_EQ(CLua::getInstanceIfAny(), nullptr);
    EXPECT_EQ(CLua::sharedClass()->executeString("releaseState = nil"), 0) << "a fresh state";
}

// The codes are 0 for a file that ran or was requested before, 1 for a compile or run error, -1
// for a missing or empty file and -3 while the state is switched off. The request is remembered
// whatever its outcome, so a second one answers 0 even after a failure.
TEST_F(CLuaTest, ReturnCodesAndTheRunSet) {
    folder->write("ok.lua", "ok = (ok or 0) + 1");
    folder->write("bad.lua", "this is not lua");
    folder->write("boom.lua", "boom = (boom or 0) + 1 error('raised')");
    folder->write("empty.lua", "");
    // The explicit length of 31 keeps the zero byte and what follows it; built from the literal
    // alone, the string would end after "cut = 1".
    folder->write("cut.lua", std::string("cut = 1\0cut = 2 this is not lua", 31));
    folder->write("over.lua", "over = (over or 0) + 1");
    CLua* lua = CLua::sharedClass();
    lua->addLoadingOverlayFile("over.lua");
    // A null name is accepted and adds nothing that the rows below would notice.
    lua->addLoadingOverlayFile(nullptr);

    // The order of the rows matters, since each repeated name relies on the request before it.
    const struct {
        const char* file;
        int answer;
    } rows[] = {
        {"ok.lua", 0},      {"ok.lua", 0},    {"bad.lua", 1},   {"bad.lua", 0}, {"boom.lua", 1}, {"boom.lua", 0},
        {"missing.lua", -1}, {"missing.lua", 0}, {"empty.lua", -1}, {"cut.lua", 0}, {"over.lua", 0}, {"over.lua", 0},
    };
    for (const auto& row : rows) EXPECT_EQ(lua->executeScriptFile(row.file), row.answer) << row.file;
    EXPECT_EQ(number("ok"), 1) << "a file runs once";
    EXPECT_EQ(number("boom"), 1) << "a failed file is not retried";
    EXPECT_EQ(number("cut"), 1) << "the chunk ends at its zero byte";
    EXPECT_EQ(number("over"), 2) << "an overlay file runs on every request";
    // Failed loads and raised errors must not leave their messages on the stack either.
    EXPECT_EQ(lua_gettop(lua->getLuaStack()), 0);

    lua->setisUse(false);
    EXPECT_EQ(lua->executeScriptFile("ok.lua"), -3);
    // This file was never written, so -3 instead of -1 shows that the switch is tested before the
    // file is looked for.
    EXPECT_EQ(lua->executeScriptFile("new.lua"), -3);
    EXPECT_EQ(lua->callLuaFuncByFile("ok.lua", "print", {}), 0);
    lua->setisUse(true);

    folder->write("req.lua", "req = (req or 0) + 1");
    // require takes the name without its extension but shares the run set with executeScriptFile:
    // the later request for "req.lua" answers 0 and the counter stays at 1.
    CLua::require("req");
    CLua::require("req");
    EXPECT_EQ(number("req"), 1);
    EXPECT_EQ(lua->executeScriptFile("req.lua"), 0);
    EXPECT_EQ(number("req"), 1);
}

TEST_F(CLuaTest, ScrambledFilesRunWithTheKeyAndAnswerOneWithoutIt) {
    const unsigned char key[3] = {0x11, 0x22, 0x33};
    CLuaEncodeFunc::SetScriptKey(key);
    folder->write("s.lua", CLuaEncodeFunc::makeScrambledFile("scrambled = 7"));
    std::string damaged = CLuaEncodeFunc::makeScrambledFile("damaged = 1");
    damaged[4] = 2;  // version 2: plain text, which does not compile
    folder->write("d.lua", damaged);
    // Encoded while the key is set but requested only after it is cleared, so that request fails
    // for want of the key and not because of the content.
    folder->write("late.lua", CLuaEncodeFunc::makeScrambledFile("late = 1"));
    CLua* lua = CLua::sharedClass();
    EXPECT_EQ(lua->executeScriptFile("s.lua"), 0);
    EXPECT_EQ(number("scrambled"), 7);
    // loadLua hands back the decoded text, without the header.
    EXPECT_EQ(lua->loadLua("s.lua"), "scrambled = 7");
    EXPECT_EQ(lua->executeScriptFile("d.lua"), 1);

    CLuaEncodeFunc::ClearScriptKey();
    // The answer is 1 and not -1: the file was found but could not be turned into a script.
    EXPECT_EQ(lua->executeScriptFile("late.lua"), 1);
    EXPECT_TRUE(logged("no script key")) << "the reason is logged";
    EXPECT_EQ(lua->loadLua("late.lua"), "");
}

TEST_F(CLuaTest, AHostileScriptReachesNoIoProcessLoaderOrFileOutsideTheScriptFolder) {
    // Real targets for the names that climb out of the folder. Without them a refusal could not be
    // told from a file that does not exist.
    folder->writeOutside("secret.lua", "return 'secret'");
    folder->writeOutside("Script/secret.lua", "return 'secret'");
    folder->write("mod.lua", "return {name = 'mod'}");
    folder->write("data.lua", "return 42");
    // The script gathers the names of failed checks instead of stopping at the first, so one run
    // reports them all. It covers removed library functions, the functions that must remain, and
    // names that are absolute or contain two dots.
    folder->write("hostile.lua", R"(
local failed = {}
local function expect(name, ok) if not ok then failed[#failed + 1] = name end end
expect('io', io == nil)
expect('os.execute', os.execute == nil)
expect('os.remove', os.remove == nil and os.rename == nil and os.tmpname == nil)
expect('os.exit', os.exit == nil and os.getenv == nil)
expect('os.time', type(os.time) == 'function' and type(os.clock) == 'function' and type(os.date) == 'function')
expect('package.loadlib', package.loadlib == nil)
expect('package.cpath', package.cpath == '')
expect('debug', debug == nil)
expect('loaders', #package.loaders == 2)
expect('require ..', not pcall(require, '../secret'))
expect('require a..b', not pcall(require, 'a..b'))
expect('require /abs', not pcall(require, '/etc/passwd'))
expect('require outside', not pcall(require, 'secret'))
expect('require mod', require('mod').name == 'mod')
expect('dofile abs', not pcall(dofile, '/etc/passwd'))
expect('dofile ..', not pcall(dofile, '../secret.lua'))
expect('dofile', dofile('data.lua') == 42)
expect('loadfile ..', loadfile('../secret.lua') == nil)
expect('loadfile', loadfile('data.lua')() == 42)
expect('binary chunk', loadstring(string.dump(function() return 1 end)) == nil)
expect('loadstring', loadstring('return 5')() == 5)
expect('coroutine', type(coroutine.create) == 'function')
function hostileResult() return table.concat(failed, ', ') end
)");
    CLua* lua = CLua::sharedClass();
    ASSERT_EQ(lua->executeScriptFile("hostile.lua"), 0);
    LuaValue result;
    // Asserting the call first matters, because the empty text below means success only if the
    // function really ran.
    ASSERT_EQ(lua->executeFunction("hostileResult", {}, result), 1);
    EXPECT_EQ(result.stringValue, "") << "checks that failed";
    // A name leading out of the folder gives the same code as a missing file.
    EXPECT_EQ(lua->executeScriptFile("../secret.lua"), -1) << "the state's own files stay inside the folder";
    EXPECT_EQ(lua->executeScriptFile("/etc/passwd"), -1);
}

// Three kinds of loaders are tried, for scripts, string tables and sprites, each with an absolute
// name and a climbing one. For tables and sprites, an equally valid file inside the game folders
// must still load, so a false can only come from the name.
TEST_F(CLuaTest, NoScriptMovesTheScriptFolderOrOpensAFileOutsideTheGameFoldersByName) {
    // A folder outside every search path, and files inside them that the same loaders read.
    testsupport::ScopedTempDir elsewhere("clua_elsewhere");
    const std::string texts = fixture::TextsFile({{"k", "v"}});
    Q7SprWriter sprite;
    sprite.sheet(8, 8);
    sprite.scene("idle", 1000).cell(0, 0, 8, 8, -1, 0);
    // These writes are asserted because a file that was not there would make the refusals below
    // pass for the wrong reason.
    ASSERT_TRUE(Q7SprWriter::writeText(elsewhere.file("secret.lua"), "secret = 1 return 'secret'"));
    ASSERT_TRUE(Q7SprWriter::writeText(elsewhere.file("ADD_ALL_EX"), texts));
    ASSERT_TRUE(sprite.write(elsewhere.file("x.q7spr")));
    folder->writeOutside("Data/ADD_ALL_EX", texts);
    folder->writeOutside("spr/x.q7spr", sprite.json());
    folder->write("data.lua", "return 42");
    // From the search folder to the other folder, with the separators the file layer reads.
    const std::string escape = "..\\" + std::filesystem::path(elsewhere.path()).filename().string() + "\\";
    setText("ELSEWHERE", elsewhere.path());
    setText("ESCAPE", escape);
    // Records whose names a loader opens later.
    stFileInfo info;
    stEventFileName row{};
    lua_State* L = CLua::sharedClass()->getLuaStack();
    tolua_pushusertype(L, &info, "stFileInfo");
    lua_setglobal(L, "info");
    tolua_pushusertype(L, &row, "stEventFileName");
    lua_setglobal(L, "row");

    // The first line tries to move the script folder to the other one. The lines after it then ask
    // for files by plain, absolute and climbing names; "data.lua" still being found shows that the
    // folder did not move.
    const std::string answers = said(R"(
CLua:setScriptPath(ELSEWHERE)
say('loadfile', select(2, loadfile('secret.lua')))
say('dofile', select(2, pcall(dofile, 'secret.lua')))
say('require', select(2, pcall(require, 'secret')))
say('executeScriptFile', CLua:sharedClass():executeScriptFile('secret.lua'))
say('absolute', select(2, loadfile(ELSEWHERE .. '/secret.lua')))
say('missing', select(2, loadfile('nosuch.lua')))
say('inside', dofile('data.lua'))
say('secret', secret)
say('string table, absolute', cStringTable:new_local():load(ELSEWHERE .. '/ADD_ALL_EX'))
say('string table, escape', cStringTable:new_local():load(ESCAPE .. 'ADD_ALL_EX'))
say('string table, inside', cStringTable:new_local():load('Data/ADD_ALL_EX'))
say('sprite, absolute', CCQ7Sprite:spriteWithFile(ELSEWHERE .. '/x.q7spr') ~= nil)
say('sprite, escape', CCQ7Sprite:spriteWithFile(ESCAPE .. 'x.q7spr') ~= nil)
say('sprite, inside', CCQ7Sprite:spriteWithFile('spr\\x.q7spr') ~= nil)
info.loadFileName = ELSEWHERE .. '/ADD_ALL_EX'
info.fileName = 'Data/ADD_ALL_EX'
row.loadFileName = ESCAPE .. 'ADD_ALL_EX'
row.fileName = 'Data\\ADD_ALL_EX'
CCQ7UILayer.s_defaultSprFolder = ESCAPE
say('default sprite folder', CCQ7UILayer.s_defaultSprFolder)
)");
    // Refused and missing names share this wording, so a script cannot learn from the message
    // whether a file exists elsewhere.
    const std::string missing = ": no such script file";
    // The error of require lists just two places searched, the preload table and the script
    // folder, in line with the two loaders that the state keeps.
    EXPECT_EQ(answers, "loadfile=cannot read secret.lua" + missing + "\n" +
                           "dofile=cannot read secret.lua" + missing + "\n" +
                           "require=module 'secret' not found:\n\tno field package.preload['secret']\n"
                           "\tno script file 'secret.lua' (no such script file)\n"
                           "executeScriptFile=-1\n" +
                           "absolute=cannot read " + elsewhere.path() + "/secret.lua" + missing + "\n" +
                           "missing=cannot read nosuch.lua" + missing + "\n" +
                           "inside=42\n"
                           "secret=nil\n"
                           "string table, absolute=false\n"
                           "string table, escape=false\n"
                           "string table, inside=true\n"
                           "sprite, absolute=false\n"
                           "sprite, escape=false\n"
                           "sprite, inside=true\n"
                           "default sprite folder=");
    // The name is checked when it is assigned, so a loader that opens the record later finds an
    // empty name. The allowed name next to it is kept unchanged, with its separators as written.
    EXPECT_EQ(info.loadFileName, "") << "a refused name is stored as none";
    EXPECT_EQ(info.fileName, "Data/ADD_ALL_EX");
    EXPECT_STREQ(row.loadFileName, "");
    EXPECT_STREQ(row.fileName, "Data\\ADD_ALL_EX");
    EXPECT_EQ(CLua::getScriptPath(), "Script/toLuaScript");
    // Tests that the attempt leaves no trace in static state that a new instance would pick up.
    CLua::release();
    EXPECT_EQ(CLua::getScriptPath(), "Script/toLuaScript") << "the rebuilt state reads the game's folder";
    EXPECT_EQ(CLua::sharedClass()->executeScriptFile("data.lua"), 0);
}

// The links have harmless names inside the folder, so looking for dots or a leading slash is not
// enough; the place that a link leads to has to be checked.
TEST_F(CLuaTest, LinksOutOfTheScriptFolderReadNothingLinksInsideIt) {
    testsupport::ScopedTempDir elsewhere("clua_links");
    ASSERT_TRUE(Q7SprWriter::writeText(elsewhere.file("secret.lua"), "secret = (secret or 0) + 1 return 'secret'"));
    folder->write("sub/inner.lua", "return 'inner'");
    const std::string scripts = folder->path() + "/Script/toLuaScript/";
    std::filesystem::create_directory_symlink(elsewhere.path(), scripts + "link");
    std::filesystem::create_symlink(elsewhere.file("secret.lua"), scripts + "linkfile.lua");
    // This link stays inside the folder and must keep working, which rules out simply refusing all
    // links.
    std::filesystem::create_directory_symlink(scripts + "sub", scripts + "inside");

    // pcall gives require's outcome and a message, but say takes only one value, so the line reads
    // just "false". The last line proves that the linked file never ran, since running it would
    // set the global to 1.
    const std::string answers = said(R"(
say('dofile', select(2, pcall(dofile, 'link/secret.lua')))
say('loadfile', select(2, loadfile('linkfile.lua')))
say('require', pcall(require, 'link/secret'))
say('executeScriptFile', CLua:sharedClass():executeScriptFile('linkfile.lua'))
say('inside', dofile('inside/inner.lua'))
say('secret', secret)
)");
    EXPECT_EQ(answers,
              "dofile=cannot read link/secret.lua: no such script file\n"
              "loadfile=cannot read linkfile.lua: no such script file\n"
              "require=false\n"
              "executeScriptFile=-1\n"
              "inside=inner\n"
              "secret=nil");
    // The C++ entry points follow the same rule as the functions that scripts call, for running a
    // file and for reading its text.
    EXPECT_EQ(CLua::sharedClass()->executeScriptFile("link/secret.lua"), -1);
    EXPECT_TRUE(CLua::sharedClass()->loadLua("linkfile.lua").empty());
}

TEST_F(CLuaTest, BinaryChunksAreRefusedByTextFilesAndScrambledFiles) {
    const std::string binary = testsupport::binaryChunk("ran = (ran or 0) + 1");
    // An empty chunk would be refused for another reason and prove nothing.
    ASSERT_FALSE(binary.empty());
    const unsigned char key[3] = {0x11, 0x22, 0x33};
    CLuaEncodeFunc::SetScriptKey(key);
    folder->write("bin.lua", binary);
    // The header is valid and the key is set, so decoding succeeds; the refusal has to come from
    // looking at the decoded content.
    folder->write("scrambled_bin.lua", CLuaEncodeFunc::makeScrambledFile(binary));
    CLua* lua = CLua::sharedClass();
    EXPECT_EQ(lua->executeString(binary.c_str()), 1) << "the text call";
    EXPECT_EQ(lua->executeScriptFile("bin.lua"), 1) << "a plain file";
    EXPECT_EQ(lua->executeScriptFile("scrambled_bin.lua"), 1) << "a scrambled file, once decoded";
    // An unset global reads as 0, so none of the three attempts ran.
    EXPECT_EQ(number("ran"), 0);
    EXPECT_EQ(lua->executeString("ran = 5"), 0) << "text still runs";
    EXPECT_EQ(number("ran"), 5);
}

TEST_F(CLuaTest, AScriptCannotDeleteTheRunningState) {
    CLua* lua = CLua::sharedClass();
    // The refusal is a plain Lua error: uncaught it makes the text call answer 1, and under pcall,
    // as in the next line, the script goes on and the call answers 0.
    EXPECT_EQ(lua->executeString("CLua:sharedClass():delete()"), 1);
    EXPECT_EQ(lua->executeString("ok, why = pcall(function() CLua:sharedClass():delete() end)"), 0);
    // The same pointer as before shows that the instance was neither ended nor rebuilt.
    EXPECT_EQ(CLua::getInstanceIfAny(), lua) << "the state lives on";
    EXPECT_EQ(lua->executeString("after = 1"), 0);
    EXPECT_EQ(number("after"), 1);
}

// Game code may release the state at any time, also from a C++ function that a script calls, as
// other tests here do. Only the bound function by that name is refused to scripts.
TEST_F(CLuaTest, NoBoundFunctionReleasesTheRunningState) {
    CLua* lua = CLua::sharedClass();
    // A release and a second instance: the script went on with a freed state object (a use after free).
    EXPECT_EQ(lua->executeString("CLua:release() local new = CLua:sharedClass() CLua:release() new:getisUse()"), 1);
    EXPECT_EQ(CLua::getInstanceIfAny(), lua) << "the state lives on";
    EXPECT_NE(CLua::getState(), CLua::LUA_STATE_NONE);
    // The message has to name the refused function, and the state must still be usable in the same
    // chunk after the error was caught.
    EXPECT_EQ(lua->executeString("local ok, why = pcall(CLua.release, CLua)\n"
                                 "refused = (not ok and why:find('release') ~= nil) and 1 or 0\n"
                                 "assert(CLua:sharedClass():getisUse())"),
              0);
    EXPECT_EQ(number("refused"), 1);
}

// There are two forms of the call. The short one answers the result as a number, true as 1, and
// gives 0 for an error, a missing function or no result. The form with an output value answers 1
// or 0 for success, so only it can tell a failure from a result of 0.
TEST_F(CLuaTest, FunctionCallsAnswerTheirResultAndLeaveTheStackEmpty) {
    CLua* lua = CLua::sharedClass();
    ASSERT_EQ(lua->executeString("function num(a, b) return a + b end\n"
                                 "function yes() return true end\n"
                                 "function text(s) return s .. '!' end\n"
                                 "function nothing() end\n"
                                 "function fails() error('no') end\n"
                                 "function kinds(i, f, b, s, o) return type(i) .. type(f) .. type(b) .. type(s) .. type(o) end\n"),
              0);
    EXPECT_EQ(lua->executeFunction("num", {LuaValue::intValueOf(2), LuaValue::floatValueOf(0.5)}), 2.5);
    EXPECT_EQ(lua->executeFunction("yes", {}), 1);
    EXPECT_EQ(lua->executeFunction("nothing", {}), 0);
    EXPECT_EQ(lua->executeFunction("fails", {}), 0);
    EXPECT_EQ(lua->executeFunction("missing", {}), 0);
    // A marker value: neither the failed call nor the one without a result may overwrite it.
    LuaValue result = LuaValue::intValueOf(99);
    EXPECT_EQ(lua->executeFunction("fails", {}, result), 0);
    EXPECT_EQ(lua->executeFunction("nothing", {}, result), 1);
    EXPECT_EQ(result.intValue, 99) << "no result leaves the value";
    EXPECT_EQ(lua->executeFunction("text", {LuaValue::stringValueOf("hi")}, result), 1);
    EXPECT_EQ(result.stringValue, "hi!");
    gfx::Node* node = gfx::Node::create();
    // One argument of each kind, with the type names joined in order. Integers and floats both
    // arrive as Lua numbers, and an engine object arrives as userdata.
    EXPECT_EQ(lua->executeFunction("kinds",
                                   {LuaValue::intValueOf(1), LuaValue::floatValueOf(1.5), LuaValue::booleanValueOf(true),
                                    LuaValue::stringValueOf("s"), LuaValue::objectValueOf(node, "Node")},
                                   result),
              1);
    EXPECT_EQ(result.stringValue, "numbernumberbooleanstringuserdata");
    EXPECT_EQ(lua->executeFunction(handlerOf("num"), {LuaValue::intValueOf(4), LuaValue::intValueOf(5)}), 9);
    EXPECT_EQ(lua->executeFunction(12345, {}), 0) << "no such handler";
    EXPECT_EQ(lua_gettop(lua->getLuaStack()), 0);

    // Hooks by file: a missing file calls nothing; a file that fails is not retried.
    EXPECT_EQ(lua->callLuaFuncByFile("luaMain.lua", "num", {LuaValue::intValueOf(1), LuaValue::intValueOf(1)}), 0);
    folder->write("luaMain.lua", "function BeginChangeScene(a, b) return a end");
    EXPECT_EQ(lua->callLuaFuncByFile("luaMain.lua", "BeginChangeScene", {}), 0)
        << "requested before: it stays unrun on this instance";
    // num would give 2 here, so the answer 1 reports that the call succeeded and is not the
    // function's result.
    EXPECT_EQ(lua->callLuaFuncByFile("luaMain.lua", "num", {LuaValue::intValueOf(1), LuaValue::intValueOf(1)}), 1)
        << "a file requested before answers 0, so the function is called";
    // A new instance starts with an empty run set, so the file written in the meantime is run at
    // last.
    CLua::release();
    EXPECT_EQ(CLua::sharedClass()->callLuaFuncByFile("luaMain.lua", "BeginChangeScene", result,
                                                     {LuaValue::intValueOf(3), LuaValue::intValueOf(4)}),
              1);
    // A number result arrives in floatValue, even though the arguments were passed as integers.
    EXPECT_EQ(result.floatValue, 3);
    folder->write("broken.lua", "function f(");
    EXPECT_EQ(CLua::sharedClass()->callLuaFuncByFile("broken.lua", "BeginChangeScene", {}), 0);
}

// A schedule record is kept by handler and blocks a second schedule of the same one. A fired
// single shot removes its record, while unscheduling by target stops the ticks but leaves the
// record.
TEST_F(CLuaTest, SchedulesFireOverSteppedTimeAndKeepTheirRecords) {
    runScene();
    CLua* lua = CLua::sharedClass();
    // The Lua side notes each tick in a list, with "r" and the entry id for the repeating one and
    // "o" for the single shot, so count and order can both be read.
    ASSERT_EQ(lua->executeString("ticks = {}\n"
                                 "function repeating(target, dt, entry) ticks[#ticks + 1] = 'r' .. entry end\n"
                                 "function once(target, dt, entry) ticks[#ticks + 1] = 'o' end\n"
                                 "function count() return #ticks end\n"
                                 "function at(i) return ticks[i] end\n"),
              0);
    const int repeating = handlerOf("repeating");
    const int once = handlerOf("once");
    gfx::Node* target = gfx::Node::create();

    const unsigned int entry = CLua::schedule(repeating, target, 0.1f);
    ASSERT_GT(entry, 0u);
    EXPECT_EQ(CLua::schedule(repeating, target, 0.1f), 0u) << "a handler with a record is not scheduled again";
    // A single shot needs no target, which later keeps it out of reach of the unscheduling by
    // target.
    EXPECT_GT(CLua::scheduleOnce(once, nullptr, 0.05f), 0u);
    // Ten steps of 0.02 make 0.2 seconds: the 0.1 interval comes due twice and the 0.05 delay
    // once, giving the three ticks.
    gfx::test::stepFrames(10, 0.02f);  // 0.2 s
    EXPECT_EQ(lua->executeFunction("count", {}), 3) << "twice repeating, once the single shot";
    LuaValue first;
    // The single shot came due first and took slot 1, so slot 2 holds the first repeating tick.
    lua->executeFunction("at", {LuaValue::intValueOf(2)}, first);
    EXPECT_EQ(first.stringValue, "r" + std::to_string(entry)) << "the entry id is the third argument";
    EXPECT_EQ(lua->getSchedules().count(once), 0u) << "a fired once-record is erased";
    EXPECT_GT(CLua::scheduleOnce(once, nullptr, 0.05f), 0u) << "so the handler may be scheduled again";

    // Stops what was scheduled on this target. The count goes from 3 to 4 and not to 6, as the
    // repeating function would have added two more.
    lua->unscheduleSelector(target);
    gfx::test::stepFrames(10, 0.02f);
    EXPECT_EQ(lua->executeFunction("count", {}), 4) << "only the second single shot fired";
    EXPECT_EQ(lua->getSchedules().count(repeating), 1u) << "an unscheduled record stays";
    EXPECT_EQ(CLua::schedule(repeating, target, 0.1f), 0u);

    CLua::release();
    // With the instance gone the call answers 0, although the handler id and the target are the
    // ones used before.
    EXPECT_EQ(CLua::schedule(repeating, target, 0.1f), 0u) << "no instance";
}

TEST_F(CLuaTest, ActionListsFoldIntoSequencesAndSpawnsOfLuaCalls) {
    gfx::Scene* scene = runScene();
    gfx::Node* node = gfx::Node::create();
    scene->addChild(node);
    CLua* lua = CLua::sharedClass();
    ASSERT_TRUE(testsupport::LuaScriptFolder::run(testsupport::LuaScriptFolder::recorder({"a", "b"})));

    // A list with no entries has no action to offer, and running it must leave the node without a
    // running action.
    CLuaSequence* empty = CLuaSequence::create();
    EXPECT_EQ(empty->getActions(), nullptr);
    CLua::runAction(node, empty, false);
    EXPECT_EQ(gfx::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(node), 0u);

    CLuaSequence* sequence = CLuaSequence::create();
    sequence->addAction(CLuaCallFunc::create(node, handlerOf("b")));
    // A null entry is dropped, which is why three entries are counted below and not four.
    sequence->addAction(nullptr);
    sequence->addAction(CLuaCallFunc::create(node, handlerOf("a")));
    // An entry with handler 0 is kept in the list but calls nothing, so two calls are recorded.
    sequence->addAction(CLuaCallFunc::create(node, 0));
    EXPECT_EQ(sequence->getActionCount(), 3u);
    // An extra reference for runAction to drop through its last argument. The creation pool still
    // holds the list, so its count can be read afterwards.
    sequence->retain();
    CLua::runAction(node, sequence, true);  // drops the reference taken above
    EXPECT_EQ(sequence->getActionCount(), 0u) << "the list was emptied";
    // The Lua calls take no time, so one frame completes the whole sequence, in the order in which
    // they were added: b before a.
    gfx::test::stepFrame(0.02f);
    EXPECT_EQ(testsupport::LuaScriptFolder::calls(), (Calls{{"b", {"object"}}, {"a", {"object"}}}));

    // Forgets the calls of the sequence so that the next comparison sees those of the spawn alone.
    testsupport::LuaScriptFolder::clearCalls();
    CLuaSpawn* spawn = CLuaSpawn::create();
    spawn->addAction(CLuaCallFunc::create(node, handlerOf("a")));
    CLua::runAction(node, spawn, true);  // only the pool holds it: nothing is released early
    gfx::test::stepFrame(0.02f);
    EXPECT_EQ(testsupport::LuaScriptFolder::calls(), (Calls{{"a", {"object"}}})) << "a single action runs as it is";
    (void)lua;
}

// Five commands are sent and two arrive. The text passed with each one identifies it in the
// record, so the comparison shows which got through.
TEST_F(CLuaTest, CommandRelaysCallTheirFunctionUnlessNamelessWithATarget) {
    struct Relay : CLuaCommandEx {};
    struct HandlerRelay : CLuaCommand {
        void OnLuaCommandChanged() override {}
    };
    ASSERT_TRUE(testsupport::LuaScriptFolder::run(testsupport::LuaScriptFolder::recorder({"onCmd"})));
    gfx::Node* node = gfx::Node::create();
    Relay relay;
    relay.OnCommand(node, "first");  // no name, no target: looks up the empty name and calls nothing
    relay.setLuaCommandTarget("onCmd", node);
    relay.OnCommand(node, "second");
    // With the name taken away but the target kept, the command is dropped.
    relay.setLuaCommandTarget(nullptr, node);
    relay.OnCommand(node, "third");
    HandlerRelay byHandler;
    // No handler has been set yet, so this command reaches no function.
    byHandler.OnCommand(node, "fourth");
    lua_State* L = CLua::sharedClass()->getLuaStack();
    lua_getglobal(L, "onCmd");
    // The relay gets a reference to the same function by id instead of by name, taken before the
    // pop removes it from the stack.
    byHandler.setCommandTargetLua(CLua::sharedClass()->refFunction(-1), node);
    lua_pop(L, 1);
    byHandler.OnCommand(node, "fifth");
    // Both kinds of relay pass two objects and then the command text.
    EXPECT_EQ(testsupport::LuaScriptFolder::calls(),
              (Calls{{"onCmd", {"object", "object", "second"}}, {"onCmd", {"object", "object", "fifth"}}}));
}

TEST_F(CLuaTest, AHostileMetatableOrCollectorFailsOnlyItsCallAndTheGameGoesOn) {
    CLua* lua = CLua::sharedClass();
    folder->write("luaMain.lua", "function FinishChangeScene(a, b) return a + b end");
    // The globals' metatable is the binding's: a script neither replaces it nor reads it.
    EXPECT_EQ(lua->executeString("setmetatable(_G, {__index = function(t, k) error('x') end})"), 1);
    // Three hooks share one raising function, so that each of the three ways to call a hook below
    // meets an error of its own.
    ASSERT_EQ(lua->executeString("BeginChangeScene = function() error('x') end\n"
                                 "BeginEndScene = BeginChangeScene BeginStartScene = BeginChangeScene"),
              0);
    // Hooks that raise when called.
    EXPECT_EQ(lua->executeFunction("BeginChangeScene", {LuaValue::intValueOf(1), LuaValue::intValueOf(2)}), 0);
    // The file itself runs well and defines FinishChangeScene, which the later calls use; only the
    // hook fails, and the answer is 0.
    EXPECT_EQ(lua->callLuaFuncByFile("luaMain.lua", "BeginEndScene", {}), 0);
    EXPECT_EQ(LuaGfxAdapter().executeGlobalFunction("BeginStartScene"), 0) << "the engine's own call";
    EXPECT_TRUE(logged("BeginChangeScene failed"));
    EXPECT_EQ(lua->executeFunction("FinishChangeScene", {LuaValue::intValueOf(1), LuaValue::intValueOf(2)}), 3);

    // A script makes no collector of its own; collectors that raise (as a bound class's could) are run by the
    // full collection after a file and by any later allocation.
    EXPECT_EQ(lua->executeString("BeginChangeScene = nil BeginEndScene = nil BeginStartScene = nil\n"
                                 "getmetatable(newproxy(true)).__gc = function() end"),
              1);
    // Supplies the global proxy, which the next script uses to make objects whose collectors
    // raise.
    testsupport::registerRaisingProxy(lua->getLuaStack());
    // The small pause makes the collector start again soon after each cycle, so raising collectors
    // are met during the loop and not only at the end.
    folder->write("proxies.lua", "collectgarbage('setpause', 1)\n"
                                 "for i = 1, 2000 do proxy(function() error('gc') end) end");
    lua->executeScriptFile("proxies.lua");  // each call that collects may fail, one raising collector at a time
    lua->executeFunction("FinishChangeScene", {});
    // Each failed collection uses up a raising collector, so repeating it must end in a clean one.
    // The limit lies well above the 2000 proxies created and only stops the loop if that never
    // happens.
    int calls = 0;
    while (lua->executeString("collectgarbage('collect')") != 0 && calls < 5000) ++calls;
    EXPECT_LT(calls, 5000);
    EXPECT_TRUE(logged(": gc"));
    // Lua turns the text "4" into a number for the addition, so 9 shows that arguments and results
    // still work after all the failures.
    EXPECT_EQ(lua->executeFunction("FinishChangeScene", {LuaValue::stringValueOf("4"), LuaValue::intValueOf(5)}), 9);
    EXPECT_EQ(lua->executeString("after = 1"), 0);
    EXPECT_EQ(number("after"), 1);
    EXPECT_EQ(lua_gettop(lua->getLuaStack()), 0);
}

TEST_F(CLuaTest, EveryEntryHasABudgetAndTheStateAMemoryCap) {
    CLua* lua = CLua::sharedClass();
    lua_State* L = lua->getLuaStack();
    // Only the instruction budget is changed; the other limits keep their defaults, including the
    // memory cap tested at the end.
    gfx::LuaLimits limits;
    limits.instructions = 2000000;  // small, so that the loops end quickly
    gfx::setLuaLimits(L, limits);
    folder->write("spin.lua", "while true do end");
    folder->write("luaMain.lua", "function BeginChangeScene() while true do end end");
    ASSERT_EQ(lua->executeString("function tick() while true do end end"), 0);
    // The handler must exist before the table, since its lambdas refer to it and run in the loop.
    const int handler = handlerOf("tick");
    // Each way in reports a failure with its own value: 1 for a file or a text, 0 for a hook or a
    // handler. A row that never came back would mean that its way in has no budget.
    const struct {
        const char* entry;
        std::function<bool()> fails;
    } rows[] = {
        {"a file", [&] { return lua->executeScriptFile("spin.lua") == 1; }},
        {"a hook", [&] { return lua->callLuaFuncByFile("luaMain.lua", "BeginChangeScene", {}) == 0; }},
        {"a text", [&] { return lua->executeString("while true do end") == 1; }},
        {"a handler", [&] { return lua->executeFunction(handler, {}) == 0; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        // Emptied for each row, so that the message found is the one from this call and not from
        // an earlier row.
        logLines.clear();
        EXPECT_TRUE(row.fails());
        EXPECT_TRUE(logged("first Lua state: a script ran past its budget"));
    }
    // Eight bytes repeated 2^24 times are 134,217,728 bytes, asked for at one go.
    EXPECT_EQ(lua->executeString("big = string.rep('xxxxxxxx', 2^24)"), 1) << "128 MB is past the cap";
    EXPECT_TRUE(logged("first Lua state: a script reached the memory cap"));
    // The same call at a small size, 8 times 1024, must work afterwards: reaching the cap fails
    // one call and not the state.
    EXPECT_EQ(lua->executeString("small = #string.rep('xxxxxxxx', 2^10)"), 0);
    EXPECT_EQ(number("small"), 8192);
}

// Here the engine calls the script function, not CLua, so the delay of the release has to cover
// callbacks from outside as well.
TEST_F(CLuaTest, ACallbackThatReleasesTheStateEndsItOnlyWhenItReturns) {
    gfx::Scene* scene = runScene();
    CLua* lua = CLua::sharedClass();
    lua_State* L = lua->getLuaStack();
    lua_register(L, "releaseState", [](lua_State*) -> int {
        CLua::release();
        return 0;
    });
    // The pointer holds a reference of its own, so the popup outlives its removal from the scene
    // below.
    gfx::RefPtr<cDirectGetGoodsPopup> goods(cDirectGetGoodsPopup::create());
    ASSERT_TRUE(goods);
    tolua_pushusertype(L, goods.get(), "cDirectGetGoodsPopup");
    lua_setglobal(L, "goods");
    // After the release the callback makes a thousand tables and forces a full collection. That
    // work needs a living state, so ending it too early would fail here.
    ASSERT_EQ(lua->executeString("goods:SetCloseFunc(function() releaseState() local t = {} "
                                 "for i = 1, 1000 do t[i] = {i} end collectgarbage('collect') end)"),
              0);
    scene->addChild(goods.get());
    // Removing the popup from the scene runs its close callback; when this line is done, the
    // delayed release must have taken place.
    goods->removeFromParent();  // the engine runs the close callback: no call of the state's own
    EXPECT_EQ(CLua::getInstanceIfAny(), nullptr);
    EXPECT_EQ(CLua::getState(), CLua::LUA_STATE_NONE);
    // The next request builds a working new instance, so nothing of the delayed release is left
    // pending.
    EXPECT_EQ(CLua::sharedClass()->executeString("fresh = 1"), 0);
}
