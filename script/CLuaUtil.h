// @file Static helpers that scripts of the first Lua state call on the class table.
#pragma once

#include <string>

#include "host/engine/Ref.h"

namespace gfx {
class Scene;
}  // namespace gfx
class cSceneBase;
class cSceneManager;
class cPopUpManager;
class cGlobal;
class cNet;
class cSoundManager;
class cDataFileManager;
class CInGameData;
class cCiceroneAi;
class cGNBManager;
class cRoom;
class cClanManager;

/// Static helpers for scripts: music and effects, scene changes and lookups, the process-wide services and
/// string-table texts. No state.
///
/// Points of attention:
/// - Main thread only.
class CLuaUtil : public gfx::Ref {
public:
    /// `cSoundManager::PlayBGM` (id, loop, true, true).
    static void playBGM(int id, bool loop = true);
    /// `cSoundManager::PlaySE` by id or by file name.
    static void playSound(int id, bool loop = false);
    static void playSound(const char* file, bool loop = false);
    /// `cSceneManager::ChangeScene` (id, false).
    static void ChangeScene(int id);
    static int getCurSceneID();
    static cSceneBase* getCurScene();
    static gfx::Scene* GetScene(int id);
    static cSceneBase* GetSceneBase(int id);

    static cSceneManager* getSceneManager();
    static cPopUpManager* getPopUpManager();
    static cGlobal* getGlobal();
    static cNet* getNet();
    static cSoundManager* getSoundManager();
    static cDataFileManager* getDataFileManager();
    static CInGameData* getInGameData();
    /// Makes the advisor when there is none.
    static cCiceroneAi* getCiceroneAi();
    static cGNBManager* getGNBManager();
    static cRoom* getRoom();
    static cClanManager* getClanManager();

    /// The string-table text of the key.
    static std::string getStringData(const char* key);
    /// The text of the key with every placeholder replaced by the value (an empty value gives one space).
    static std::string makeString(const char* key, const char* placeholder, const char* value);
    static bool isPlatform(int n) { return n == 2; }
};
