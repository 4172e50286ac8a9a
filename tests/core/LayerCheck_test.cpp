// @file Tests of the layer check (scripts/check_layers) on small trees: which includes reach up and which the
// table lets through.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScopedTempDir.h"
#include "support/TestPaths.h"

namespace {

// Each test builds a small source tree with writeSource, runs the script on it with runCheck and
// judges both fields here together: the status says whether the tree passed, the output which
// include was refused. A refused include must give status 1, a clean tree 0.
struct CheckResult {
    // Stays -1 when no process could be started, and is -1 again after a death by signal, so
    // neither case can be taken for the 0 or 1 the tests expect.
    int status = -1;     ///< exit status of the script
    std::string output;  ///< what it printed
};

/// Runs the check on the tree (the script's own output and errors together).
CheckResult runCheck(const std::string& tree) {
    // The quotes keep a path with spaces in one piece for the shell, so neither path may itself
    // hold a single quote. popen hands over standard output only; 2>&1 adds the script's errors,
    // which then show up in the failure messages.
    const std::string command =
        std::string("'") + testsupport::sourceDir() + "/scripts/check_layers' '" + tree + "' 2>&1";
    CheckResult result;
    // Null means the pipe or the shell process could not be made. A script that is missing still
    // gets a shell, which ends with status 127 and so fails the tests by its status.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, read);
    // Called only after reading to the end of the output: closing earlier could cut the script off
    // while it still prints. pclose waits for the process to end.
    const int raw = pclose(pipe);
    // pclose gives a wait status, not the exit code: on Linux an exit with 1 arrives as 256, and
    // WEXITSTATUS turns it back into 1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

/// Writes one source file of the tree holding the line.
void writeSource(const testsupport::ScopedTempDir& tree, const std::string& file, const std::string& line) {
    const std::filesystem::path path(tree.file(file));
    // An output stream does not create folders, and a file such as "ingame/scene/CSceneGame.cpp"
    // needs two. Folders that exist already are accepted, so several files may share one.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << line << "\n";
}

// Every row is a tree of one file with one line. The included header itself is not in the tree, so
// the verdict rests on the include line and the place of the file that holds it.
TEST(Layers, AnIncludeThatReachesUpFailsUnlessTheTableNamesIt) {
    struct Case {
        const char* name;
        const char* file;
        // Written out in full because the spelling is part of the case: angle brackets, spaces
        // around the #, a relative path or a comment sign in front.
        const char* line;
        bool refused;
    };
    // Refused rows come first, then the ones let through. Some differ in one point only:
    // core/cSceneManager.cpp may include lobby/cLobbyScene.h but not script/CLua.h, and the rules
    // may include core/cSingleton.h but not core/cGlobal.h. Folders alone therefore do not decide.
    // In the last row <story> has the name of a feature folder but names no file in it.
    const Case cases[] = {
        {"a lower folder includes a feature", "data/cRoom.cpp", "#include \"story/STORYMODE.h\"", true},
        {"the rules include a feature", "rules/cCiceroneAi.cpp", "#include \"lobby/cLobbyScene.h\"", true},
        {"a lower header includes a feature", "ui/cPopUpManager.h", "#include \"items/cCubeMessage.h\"", true},
        {"a relative path reaches up", "net/cNet.cpp", "#include \"../story/CNetworkManager.h\"", true},
        {"an angle include reaches up", "text/cUtil.cpp", "#include <shop/cShopPopUp.h>", true},
        {"indented directive", "core/cGlobal.cpp", "  #  include \"social/cMailBox.h\"", true},
        {"the engine stand-in includes game code", "host/engine/Node.cpp", "#include \"core/cGlobal.h\"", true},
        {"the game server stand-in includes a feature", "host/server/cRoomStandIn.cpp",
         "#include \"lobby/cLoginScene.h\"", true},
        {"in-game code includes the room", "ingame/scene/CSceneGame.cpp", "#include \"room/cRoomScene.h\"", true},
        {"the scene base is not the scene registry", "core/cSceneBase.cpp", "#include \"lobby/cGNBManager.h\"",
         true},
        {"a lower folder includes the tutorial manager", "net/cNet_account.cpp", "#include \"script/CScriptMgr.h\"",
         true},
        {"the scene registry reaches the Lua state", "core/cSceneManager.cpp", "#include \"script/CLua.h\"", true},
        {"the data model includes the game-over records of in-game code", "data/GlobalClientRecords.h",
         "#include \"ingame/controller/cMapBase.h\"", true},
        {"story mode includes the scripts", "story/CGamePausePopup.cpp", "#include \"script/CScriptMgr.h\"", true},
        {"progress includes the items", "progress/cRollNoticeBox.cpp", "#include \"items/cExchangeSystem.h\"", true},
        {"the items include the shop", "items/cMyItemMain_receive.cpp", "#include \"shop/cGachaScene.h\"", true},
        {"the rules include the UI framework", "rules/SkillRecords.h", "#include \"ui/Q7String.h\"", true},
        {"the rules include the global state", "rules/cCiceroneAi.cpp", "#include \"core/cGlobal.h\"", true},
        {"the rules include a service interface", "rules/CRoomBase.cpp", "#include \"core/IStoryModeServices.h\"",
         true},
        {"the data model includes the UI framework", "data/cInventory.cpp", "#include \"ui/cNavigationSystem.h\"",
         true},
        {"the rules use the singletons", "rules/cCiceroneAi.h", "#include \"core/cSingleton.h\"", false},
        {"the rules use the call trace", "rules/cCiceroneAi.cpp", "#include \"core/cCallTrace.h\"", false},
        {"the rules include the data model", "rules/cCiceroneAi.cpp", "#include \"data/cRoom.h\"", false},
        {"the UI includes the data model", "ui/cNavigationSystem.cpp", "#include \"data/cInventory.h\"", false},
        {"the scene registry makes a scene", "core/cSceneManager.cpp", "#include \"lobby/cLobbyScene.h\"", false},
        {"the game server stand-in runs the rules", "host/server/cGameRoomStandIn.cpp",
         "#include \"rules/CRoomBase.h\"", false},
        {"a feature includes a lower folder", "story/STORYMODE.cpp", "#include \"core/cGlobal.h\"", false},
        {"the scripts include story mode", "script/CScriptMgr.cpp", "#include \"story/STORYMODE.h\"", false},
        {"the shop includes the items", "shop/cGachaScene.cpp", "#include \"items/cMyItemMain.h\"", false},
        {"the items include progress", "items/cExchangeSystem.cpp", "#include \"progress/cRollNoticeBox.h\"", false},
        {"a feature includes another feature", "ingame/scene/CSceneGame.cpp", "#include \"story/STORYMODE.h\"",
         false},
        {"a lower folder includes another", "core/cGlobal.cpp", "#include \"data/cRoom.h\"", false},
        {"a commented include", "core/cGlobal.cpp", "// #include \"story/STORYMODE.h\"", false},
        {"a system header", "core/cGlobal.cpp", "#include <story>", false},
    };
    for (const Case& row : cases) {
        // A new tree per row: a refused file left from an earlier row would give status 1 to a row
        // that should pass.
        testsupport::ScopedTempDir tree("layers");
        writeSource(tree, row.file, row.line);
        const CheckResult result = runCheck(tree.path());
        EXPECT_EQ(result.status, row.refused ? 1 : 0) << row.name << "\n" << result.output;
        if (row.refused) {
            // Status 1 alone could also come from a script that broke down, so the output must
            // name the file and line too, e.g. "data/cRoom.cpp:1:".
            EXPECT_NE(result.output.find(std::string(row.file) + ":1:"), std::string::npos) << row.name;
        }
    }
}

// Three refused includes in three folders: the status stays 1 and does not count the findings.
TEST(Layers, EveryRefusedIncludeIsNamedNotOnlyTheFirst) {
    testsupport::ScopedTempDir tree("layers");
    writeSource(tree, "data/cInventory.cpp", "#include \"shop/cFreeGachaEvent.h\"");
    writeSource(tree, "net/cNet_item.cpp", "#include \"lobby/cGNBManager.h\"");
    writeSource(tree, "ingame/board/CObjectBoard.cpp", "#include \"lobby/cLobbyScene.h\"");
    const CheckResult result = runCheck(tree.path());
    EXPECT_EQ(result.status, 1);
    // A finding reads file, line, included header. Each is searched for on its own, so the order
    // in which the script walks the tree does not matter.
    for (const char* file : {"data/cInventory.cpp:1:shop/cFreeGachaEvent.h", "net/cNet_item.cpp:1:lobby/cGNBManager.h",
                             "ingame/board/CObjectBoard.cpp:1:lobby/cLobbyScene.h"}) {
        EXPECT_NE(result.output.find(file), std::string::npos) << file << "\n" << result.output;
    }
}

// Here the trees hold the headers as well, so the script can follow an include from file to file.
// A finding is charged to the include that starts the chain and names the header it passed
// through.
TEST(Layers, AHeaderReachedThroughOthersCountsAsIncluded) {
    struct Source {
        const char* file;
        const char* line;
    };
    struct Case {
        const char* name;
        std::vector<Source> files;
        const char* finding;  ///< the line the check prints, or null when the tree passes
    };
    // The two data/cPlayer.cpp rows share the way through core/cGlobal.h and differ only in its
    // end: ui/CCQ7UILayer.h is refused, ui/Q7String.h passes. The last row is a circle; a check
    // that followed it without end would leave runCheck waiting for output.
    const Case cases[] = {
        {"a lower file reaches a feature through a lower header",
         {{"net/cNet.cpp", "#include \"net/cNetGlue.h\""}, {"net/cNetGlue.h", "#include \"story/STORYMODE.h\""}},
         "net/cNet.cpp:1:story/STORYMODE.h (through net/cNetGlue.h)"},
        {"the rules reach the UI framework through a text header",
         {{"rules/CRgnInfo.cpp", "#include \"text/cStringTable.h\""},
          {"text/cStringTable.h", "#include \"ui/Q7String.h\""}},
         "rules/CRgnInfo.cpp:1:ui/Q7String.h (through text/cStringTable.h)"},
        {"the rules reach the client's codes through a wire record header",
         {{"rules/GamePacketRecords.h", "#include \"net/MsgWireRecords.h\""},
          {"net/MsgWireRecords.h", "#include \"core/ClientTagCodes.h\""}},
         "rules/GamePacketRecords.h:1:core/ClientTagCodes.h (through net/MsgWireRecords.h)"},
        {"a header beside the including file is followed",
         {{"data/cRoom.cpp", "#include \"cRoomGlue.h\""}, {"data/cRoomGlue.h", "#include \"ui/CCQ7Popup.h\""}},
         "data/cRoom.cpp:1:ui/CCQ7Popup.h (through data/cRoomGlue.h)"},
        {"the data model reaches the UI framework's other headers through the global state",
         {{"data/cPlayer.cpp", "#include \"core/cGlobal.h\""}, {"core/cGlobal.h", "#include \"ui/CCQ7UILayer.h\""}},
         "data/cPlayer.cpp:1:ui/CCQ7UILayer.h (through core/cGlobal.h)"},
        {"the data model reaches the string class through the global state",
         {{"data/cPlayer.cpp", "#include \"core/cGlobal.h\""}, {"core/cGlobal.h", "#include \"ui/Q7String.h\""}},
         nullptr},
        {"the rules' singletons are followed too",
         {{"rules/CRoomBase.cpp", "#include \"core/cSingleton.h\""},
          {"core/cSingleton.h", "#include \"core/cGlobal.h\""}},
         "rules/CRoomBase.cpp:1:core/cGlobal.h (through core/cSingleton.h)"},
        {"what an include of the table reaches is let through with it",
         {{"ui/cPopUpManager.cpp", "#include \"ui/CCQ7PopupEx.h\""},
          {"ui/CCQ7PopupEx.h", "#include \"script/CLuaCommandEx.h\""},
          {"script/CLuaCommandEx.h", "#include \"script/CLua.h\""}},
         nullptr},
        {"headers that include each other",
         {{"core/a.h", "#include \"core/b.h\""}, {"core/b.h", "#include \"core/a.h\""}}, nullptr},
    };
    for (const Case& row : cases) {
        testsupport::ScopedTempDir tree("layers");
        for (const Source& source : row.files) writeSource(tree, source.file, source.line);
        const CheckResult result = runCheck(tree.path());
        // A null finding asks for status 0, which covers the whole tree: the headers in the row
        // must pass as well as the file that includes them.
        EXPECT_EQ(result.status, row.finding ? 1 : 0) << row.name << "\n" << result.output;
        if (row.finding) {
            EXPECT_NE(result.output.find(row.finding), std::string::npos) << row.name << "\n" << result.output;
        }
    }
}

}  // namespace
