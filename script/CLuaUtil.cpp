// @file Static helpers for scripts of the first Lua state.
#include "script/CLuaUtil.h"

#include "clan/cClanManager.h"
#include "core/SceneTypes.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSingleton.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "ingame/controller/CInGameData.h"
#include "lobby/cGNBManager.h"
#include "net/cNet.h"
#include "rules/cCiceroneAi.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/cPopUpManager.h"

// Hands script calls on to the process-wide services, each fetched through `cSingleton` at the
// moment of the call, so no pointer is kept between calls. The scene functions share
// `getSceneManager` and turn the plain int of a script into a `SCENE` by a bare cast, so the
// caller answers for the range of the id. The text functions build on each other: `makeString`
// fetches through `getStringData` and then edits its own copy.
void CLuaUtil::playBGM(int id, bool loop) { cSingleton<cSoundManager>::sharedClass()->PlayBGM(id, loop, true, true); }

void CLuaUtil::playSound(int id, bool loop) { cSingleton<cSoundManager>::sharedClass()->PlaySE(id, loop); }

// A null file name plays nothing and does not reach the sound manager.
void CLuaUtil::playSound(const char* file, bool loop) {
    if (file) cSingleton<cSoundManager>::sharedClass()->PlaySE(file, loop);
}

void CLuaUtil::ChangeScene(int id) { getSceneManager()->ChangeScene(static_cast<SCENE>(id), false); }

int CLuaUtil::getCurSceneID() { return getSceneManager()->getCurSceneID(); }

cSceneBase* CLuaUtil::getCurScene() { return getSceneManager()->getCurScene(); }

gfx::Scene* CLuaUtil::GetScene(int id) { return getSceneManager()->GetScene(static_cast<SCENE>(id), false); }

cSceneBase* CLuaUtil::GetSceneBase(int id) { return getSceneManager()->GetSceneBase(static_cast<SCENE>(id)); }

cSceneManager* CLuaUtil::getSceneManager() { return cSingleton<cSceneManager>::sharedClass(); }
cPopUpManager* CLuaUtil::getPopUpManager() { return cSingleton<cPopUpManager>::sharedClass(); }
cGlobal* CLuaUtil::getGlobal() { return cSingleton<cGlobal>::sharedClass(); }
cNet* CLuaUtil::getNet() { return cSingleton<cNet>::sharedClass(); }
cSoundManager* CLuaUtil::getSoundManager() { return cSingleton<cSoundManager>::sharedClass(); }
cDataFileManager* CLuaUtil::getDataFileManager() { return cSingleton<cDataFileManager>::sharedClass(); }
CInGameData* CLuaUtil::getInGameData() { return cSingleton<CInGameData>::sharedClass(); }
cCiceroneAi* CLuaUtil::getCiceroneAi() { return cSingleton<cCiceroneAi>::sharedClass(); }
cGNBManager* CLuaUtil::getGNBManager() { return cSingleton<cGNBManager>::sharedClass(); }
cRoom* CLuaUtil::getRoom() { return cSingleton<cRoom>::sharedClass(); }
cClanManager* CLuaUtil::getClanManager() { return cSingleton<cClanManager>::sharedClass(); }

// A null key gives "" without asking the string table.
std::string CLuaUtil::getStringData(const char* key) {
    if (!key) return "";
    return cSingleton<cStringTable>::sharedClass()->getText(key);
}

// A null value is treated as "", so both end in the same text. With the text "Hi @n", the
// placeholder "@n" and the value "Bo" the result is "Hi Bo". A null key leaves "" to search.
std::string CLuaUtil::makeString(const char* key, const char* placeholder, const char* value) {
    std::string text = getStringData(key);
    STRINGUTIL::replace(text, placeholder, value ? value : "");
    return text;
}
