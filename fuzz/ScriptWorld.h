// @file The world the script states run in for the binding fuzzer and the binding sweep: the engine on the desktop
// package, the string table, the game's process-wide objects, a lobby scene shown and the tutorial manager with one
// tutorial row whose main script is a file the harness writes.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSingleton.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "script/CLua.h"
#include "script/CScriptMgr.h"
#include "tests/core/SceneManagerTestSupport.h"
#include "tests/data/TutorialRows.h"
#include "text/cStringTable.h"

namespace scriptworld {

/// The uid of the one tutorial row.
constexpr int kTutorialUid = 1000;

/// Sets the world up: `scripts` (a folder, no '/' at the end) is a search path of its own, where the harness writes
/// the tutorial's `mainScript` ("Script/..."); the first state's script folder is the package's. The tutorial
/// manager (and with it the tutorial state) is made once.
inline void Start(const std::string& scripts, const char* mainScript) {
    gfx::test::resetEngine();
    const std::string package = std::string(ORVITH_SOURCE_DIR) + "/host/package/";
    Q7FileUtils::SetResourcePath(package.c_str());
    Q7FileUtils::addSearchPath((scripts + "/").c_str(), 2, 3);
    gStrTable = cSingleton<cStringTable>::sharedClass();
    gStrTable->load("Data/ADD_ALL_EX");
    cSingleton<cGlobal>::sharedClass();
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    TutorialRewardInfo row{};
    row.tutorialUID = kTutorialUid;
    row.tutorialType = 16;
    row.nMinLv = row.nMaxLv = -1;
    // The row's main script name (at byte 104, at most 63 bytes).
    std::memcpy(reinterpret_cast<char*>(&row) + 104, mainScript, std::min<size_t>(std::strlen(mainScript), 63));
    tablerows::LoadTutorialRows(*tables, {row});
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    scenes->Init();
    scenes->_RemoveScene(SCENE_LOBBY);
    scenes->_InsertScene(SCENE_LOBBY, scenemgr_test::makeRecordingScene(SCENE_LOBBY));
    gfx::Scene* lobby = scenes->GetScene(SCENE_LOBBY, true);
    scenes->setCurSceneID(SCENE_LOBBY);
    gfx::Director::getInstance()->runWithScene(lobby);
    CLua::setScriptPath("Script/toLuaScript");
    if (!CScriptMgr::getInstance()) new CScriptMgr();
}

}  // namespace scriptworld
