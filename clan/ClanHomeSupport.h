// @file Helpers of the clan home's screens: the settings, the chat switch, the current scene, the player and
// the options they read.
#pragma once

#include <cstdint>

#include "clan/ClanScreenSupport.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/GlobalDataTypes.h"
#include "data/cPlayer.h"

namespace clanhome {

inline cOption* Options() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getOption() : nullptr;
}

/// Chat is switched off by the player or locked.
inline bool ChatOff() {
    cOption* option = Options();
    return option && option->isIgnoreChat();
}

inline SCENE CurrentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurSceneID() : SCENE_NONE;
}

/// The local player's user uid (0 without one).
inline int64_t MyUID() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    return me ? me->UI.userUID : 0;
}

/// A balance option of the clan group (0 without the global state).
using clanui::FamilyOption;

/// A client option (0 without the tables).
inline int64_t ClientOption(int index) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getClientOption(index) : 0;
}

}  // namespace clanhome
