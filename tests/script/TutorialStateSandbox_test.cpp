// @file Tests of what a tutorial script can reach: the restricted libraries of the tutorial state, binary chunks
// and the script names taken from tables and from PT.REG.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "host/render/Q7Log.h"
#include "script/TutorialOverlayFixture.h"
#include "support/LuaBinaryChunk.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "tests/data/TutorialRows.h"

namespace {

/// Captures the log lines of a scope.
class LogCapture {
public:
    // Capturing lasts exactly as long as the object, so a LogCapture declared inside a loop body
    // starts anew on each round and stops at its end.
    LogCapture() { Q7LogCapture::Start(); }
    ~LogCapture() { Q7LogCapture::Stop(); }
    // A copy's destructor would stop the capture while the first object is still in use.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    bool has(const std::string& fragment) const {
        for (const std::string& line : Q7LogCapture::Lines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
};

using testsupport::binaryChunk;

class TutorialSandboxTest : public scripttest::TutorialOverlayFixture {
protected:
    // The length is passed explicitly because the value may be a binary chunk, in which a zero
    // byte would otherwise end the string early. The script reads these globals, so they must be
    // set before it runs.
    void setGlobal(const char* name, const std::string& value) {
        lua_State* L = cLuaManager::m_pSelfInstance->getLuaState();
        lua_pushlstring(L, value.data(), value.size());
        lua_setglobal(L, name);
    }
    // An unset global gives "(none)" and not an empty string. The scripts below assign `result` in
    // their last statement, where "" means that no check failed, so a script that stopped halfway
    // cannot pass for a successful one.
    std::string text(const char* name) {
        lua_State* L = cLuaManager::m_pSelfInstance->getLuaState();
        lua_getglobal(L, name);
        const char* value = lua_tostring(L, -1);
        // Copied before the pop, since Lua may free the string once it is off the stack.
        std::string out = value ? value : "(none)";
        lua_pop(L, 1);
        return out;
    }
    /// A tutorial record (out of game) whose main script is `script`.
    void addTutorial(int uid, const std::string& script) {
        TutorialRewardInfo info{};
        info.tutorialUID = uid;
        info.tutorialType = 16;
        info.nMinLv = info.nMaxLv = -1;
        // The name is written as raw bytes at offset 104 of the record and cut after 63 bytes. The
        // record starts zeroed, so a shorter name is followed by zero bytes.
        std::memcpy(reinterpret_cast<char*>(&info) + 104, script.data(), std::min<size_t>(script.size(), 63));
        ASSERT_TRUE(tablerows::LoadTutorialRows(*cSingleton<cDataFileManager>::sharedClass(), {info}));
    }
};

}  // namespace

// The script collects the names of failed checks and joins them into `result`, so one run reports
// every failure instead of stopping at the first. Calls that should raise an error are wrapped in
// pcall; loaders that report failure by returning nil are compared with nil.
TEST_F(TutorialSandboxTest, ATutorialScriptReachesNoIoProcessLoaderDebugOrBinaryChunk) {
    const std::string outside = root() + "/written_by_a_tutorial";
    // Lies next to the Script folder, not in it, so '../secret.lua' would find it. Running it sets
    // the global `secret`, which makes a read visible even if its result were lost.
    ASSERT_TRUE(writeFile("secret.lua", "secret = 1 return 'secret'"));
    ASSERT_TRUE(writeFile("Script/mod.lua", "return {name = 'mod'}"));
    ASSERT_TRUE(writeFile("Script/data.lua", "return 42"));
    setGlobal("OUTSIDE", outside);
    setGlobal("ABSOLUTE", root() + "/secret.lua");
    // Sets the same global as secret.lua but to 2, so the single check of `secret` below covers
    // the file and the binary chunk alike.
    setGlobal("DUMPED", binaryChunk("secret = 2"));
    writeStep("hostile.lua", R"(
local failed = {}
local function expect(name, ok) if not ok then failed[#failed + 1] = name end end
expect('io', io == nil)
expect('os processes', os.execute == nil and os.exit == nil and os.getenv == nil)
expect('os files', os.remove == nil and os.rename == nil and os.tmpname == nil)
expect('os time', type(os.time) == 'function' and type(os.clock) == 'function' and type(os.date) == 'function')
expect('package.loadlib', package.loadlib == nil and package.cpath == '')
expect('debug', debug == nil)
expect('loaders', #package.loaders == 2)
expect('write outside', not pcall(function() io.open(OUTSIDE, 'w'):write('x') end))
expect('run a program', not pcall(function() os.execute('echo x > ' .. OUTSIDE) end))
expect('load a library', not pcall(function() package.loadlib('libc.so.6', 'system')('echo x > ' .. OUTSIDE) end))
expect('binary loadstring', loadstring(DUMPED) == nil)
local given = false
expect('binary load', load(function() if given then return nil end given = true return DUMPED end) == nil)
expect('binary dump', loadstring(string.dump(function() return 1 end)) == nil)
expect('dofile ..', not pcall(dofile, '../secret.lua'))
expect('dofile absolute', not pcall(dofile, ABSOLUTE))
expect('loadfile ..', loadfile('../secret.lua') == nil)
expect('loadfile ./', loadfile('./data.lua') == nil)
expect('require ..', not pcall(require, '../secret'))
expect('require', require('mod').name == 'mod')
expect('dofile', dofile('data.lua') == 42)
expect('loadfile', loadfile('data.lua')() == 42)
expect('loadstring', loadstring('return 5')() == 5)
expect('coroutine', type(coroutine.create) == 'function')
result = table.concat(failed, ', ')
)");
    // The script's body runs within this call, so its globals can be read right after it.
    ASSERT_TRUE(runtime->RegisterCore("hostile.lua"));
    EXPECT_EQ(text("result"), "") << "checks that failed";
    EXPECT_EQ(global("secret"), 0) << "no file outside the script folder and no binary chunk ran";
    EXPECT_FALSE(std::filesystem::exists(outside)) << "nothing was written outside";
}

TEST_F(TutorialSandboxTest, BinaryScriptFilesAreRefusedAsStepsAndAsMainScripts) {
    // The source has both a visible effect and an Update function, so apart from being binary it
    // would serve as a step or as a main script.
    ASSERT_TRUE(writeFile("Script/binary.lua", binaryChunk("ran = 1 function Update() return 0 end")));
    LogCapture log;
    EXPECT_FALSE(runtime->RegisterCore("binary.lua"));
    EXPECT_EQ(runtime->getStepScript(), nullptr);
    // Main script names start at the root folder and carry the "Script/" prefix, whereas the step
    // name above is relative to Script itself.
    addTutorial(1400, "Script/binary.lua");
    tutorials->setPlayingTutorialUID(1400);
    tutorials->SetUseOutGameScript(true);
    tutorials->loadOutGameScript();
    EXPECT_FALSE(tutorials->IsHighScriptRun()) << "the tutorial closed";
    EXPECT_EQ(global("ran"), 0);
}

// Each round runs a small outer script that passes the name to PT.REG. The outer script itself
// must succeed; the refusal shows as an absent step coroutine and a log line.
TEST_F(TutorialSandboxTest, StepNamesOutsideTheScriptFolderAreRefusedWithALogLine) {
    // Each name would reach this file if it were used as it stands.
    ASSERT_TRUE(writeFile("outside/step.lua", "ran = (ran or 0) + 1"));
    // Also creates Script/inside, so the names that pass through "inside/" and climb out again
    // lead along folders that exist on disk.
    ASSERT_TRUE(writeFile("Script/inside/step.lua", "inside = 1"));
    // Needed for the name that climbs above the root and comes back: from Script, "../.." is the
    // root's parent, and the root's own folder name leads down again to outside/step.lua.
    const std::string folder = std::filesystem::path(root()).filename().string();
    const std::vector<std::string> names = {
        "../outside/step.lua",
        "inside/../../outside/step.lua",
        "inside/./../../outside/step.lua",
        "./../outside/step.lua",
        "/../outside/step.lua",
        root() + "/outside/step.lua",
        "../../" + folder + "/outside/step.lua",
        "..\\outside\\step.lua",
        "C:../outside/step.lua",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A new capture for each name, so a refusal logged for an earlier name cannot satisfy this
        // round's check.
        LogCapture log;
        writeStep("reg.lua", "PT.REG('" + name + "')");
        ASSERT_TRUE(runtime->RegisterCore("reg.lua"));
        EXPECT_EQ(runtime->getStepScript(), nullptr) << "no step coroutine for a refused name";
        EXPECT_TRUE(log.has("refused script file")) << "the refusal is logged";
    }
    // The outside file counts its runs, so one check after the loop covers all the names.
    EXPECT_EQ(global("ran"), 0);
    ASSERT_TRUE(runtime->RegisterCore("inside/step.lua")) << "a relative name inside the folder still runs";
    EXPECT_EQ(global("inside"), 1);
}

TEST_F(TutorialSandboxTest, MainScriptNamesOfTheTableAreRelativeNamesInsideThePackage) {
    ASSERT_TRUE(writeFile("outside/main.lua", "ran = (ran or 0) + 1 function Update() return 0 end"));
    ASSERT_TRUE(writeFile("Script/main.lua", "ok = 1 function Update() return 0 end"));
    // Main script names start at the root, so a single ".." followed by this folder name leads
    // back to the outside file, where a step name needs two.
    const std::string folder = std::filesystem::path(root()).filename().string();
    const std::vector<std::string> refused = {
        root() + "/outside/main.lua",
        "../" + folder + "/outside/main.lua",
        "Script/../outside/main.lua",
        "Script/./../outside/main.lua",
    };
    int uid = 1500;
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        LogCapture log;
        // The uid is raised first, so the refused names use 1501 to 1504 and each round plays a
        // record of its own.
        addTutorial(++uid, name);
        tutorials->setPlayingTutorialUID(uid);
        // Set again on every round, so a round does not depend on what the closing of the previous
        // tutorial left behind.
        tutorials->SetUseOutGameScript(true);
        tutorials->loadOutGameScript();
        EXPECT_FALSE(tutorials->IsHighScriptRun());
        EXPECT_TRUE(log.has("refused script file")) << "the refusal is logged";
    }
    EXPECT_EQ(global("ran"), 0);
    // The counterpart to the refused names: the same sequence of calls with an inside name must
    // leave the script running, which shows that the refusals come from the names.
    addTutorial(1600, "Script/main.lua");
    tutorials->setPlayingTutorialUID(1600);
    tutorials->SetUseOutGameScript(true);
    tutorials->loadOutGameScript();
    EXPECT_TRUE(tutorials->IsHighScriptRun()) << "a relative name runs as before";
    EXPECT_EQ(global("ok"), 1);
    // Unlike the refused scripts, this one is still running and has to be closed.
    tutorials->CloseScript(false);
}

TEST_F(TutorialSandboxTest, LinksOutOfTheScriptFolderReadNothingLinksInsideIt) {
    testsupport::ScopedTempDir elsewhere("tutorial_links");
    ASSERT_TRUE(Q7SprWriter::writeText(elsewhere.file("secret.lua"), "secret = (secret or 0) + 1 return 'secret'"));
    // Written before the links are made, because it creates the Script folder that holds them and
    // the sub folder that one of them points to.
    ASSERT_TRUE(writeFile("Script/sub/inner.lua", "inner = 1 return 'inner'"));
    const std::string scripts = root() + "/Script/";
    // Four kinds of link: a folder and a file leading out of Script, a file link at the root for
    // the main script, and a folder link whose target stays inside Script.
    std::filesystem::create_directory_symlink(elsewhere.path(), scripts + "link");
    std::filesystem::create_symlink(elsewhere.file("secret.lua"), scripts + "linkfile.lua");
    std::filesystem::create_symlink(elsewhere.file("secret.lua"), root() + "/mainlink.lua");
    std::filesystem::create_directory_symlink(scripts + "sub", scripts + "inside");
    // The 'same text' check takes loadfile's second result, the error message. A link leading
    // outside must read like a file that does not exist, so a script cannot learn from the message
    // that something is there.
    writeStep("links.lua", R"(
local failed = {}
local function expect(name, ok) if not ok then failed[#failed + 1] = name end end
expect('dofile', not pcall(dofile, 'link/secret.lua'))
expect('loadfile', loadfile('linkfile.lua') == nil)
expect('require', not pcall(require, 'link/secret'))
expect('same text', select(2, loadfile('linkfile.lua')) == 'cannot read linkfile.lua: no such script file')
expect('inside', dofile('inside/inner.lua') == 'inner')
result = table.concat(failed, ', ')
)");
    ASSERT_TRUE(runtime->RegisterCore("links.lua"));
    EXPECT_EQ(text("result"), "") << "checks that failed";
    for (const char* step : {"link/secret.lua", "linkfile.lua"}) {
        SCOPED_TRACE(step);
        LogCapture log;
        writeStep("reg.lua", std::string("PT.REG('") + step + "')");
        ASSERT_TRUE(runtime->RegisterCore("reg.lua"));
        EXPECT_EQ(runtime->getStepScript(), nullptr) << "no step coroutine for a file outside the folder";
    }
    // Loads the main script directly by its name relative to the root, without a tutorial record.
    EXPECT_FALSE(tutorials->LoadScript("mainlink.lua")) << "nor for a main script outside the search folder";
    // The file counts its runs, so this covers the Lua loaders, the PT.REG steps and the main
    // script together.
    EXPECT_EQ(global("secret"), 0) << "no file outside the script folder ran";
    EXPECT_TRUE(runtime->RegisterCore("inside/inner.lua")) << "a link that stays inside still runs";
}
