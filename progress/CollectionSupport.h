// @file Small helpers shared by the collection screens: texts, the command prologue and control lookups.
#pragma once

#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace collectionui {

constexpr int kCommandDelayTag = 10009;  ///< guards every command of the collection screens
constexpr int kButtonSound = 7;

/// The string-table text of a key ("" for null; the key itself without a table).
inline std::string Text(const char* key) {
    if (!key || !*key) return "";
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

/// A NUL-padded text field of a record.
inline std::string Field(const char* field, size_t size) {
    size_t length = 0;
    while (length < size && field[length]) ++length;
    return std::string(field, length);
}

inline void PlaySound(int sound) {
    if (cSoundManager* sounds = cSingleton<cSoundManager>::getInstance()) sounds->PlaySE(sound, false);
}

/// The tutorial manager hears the command.
inline void TellTutorial(const std::string& command) {
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(command.c_str());
}

/// The prologue of a command: false (drop it) while the command delay runs on `delayNode` (the current scene when
/// null); else the tutorial manager hears it and the button sound plays.
inline bool Prologue(gfx::Node* delayNode, bool onScene, const std::string& command) {
    if (cUtil::CheckCommandDelay(delayNode, kCommandDelayTag, onScene)) return false;
    TellTutorial(command);
    PlaySound(kButtonSound);
    return true;
}

inline cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

}  // namespace collectionui
