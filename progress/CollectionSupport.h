// @file Small helpers shared by the collection screens: texts, the command prologue and control lookups.
#pragma once

#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "script/CScriptMgr.h"
#include "story/StoryPopupSupport.h"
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

/// The prologue of a command: false (drop it) while the screen's own command delay runs on `delayNode` (the current
/// scene when null) or the shared gate refuses it (its 0.3 s delay on the current scene); else the gate starts that
/// delay, plays the sound and the tutorial manager hears the command.
inline bool Prologue(gfx::Node* delayNode, bool onScene, const std::string& command, int sound = kButtonSound) {
    if (cUtil::CheckCommandDelay(delayNode, kCommandDelayTag, onScene)) return false;
    return STORYMODE::popups::takeCommand(command.c_str(), sound);
}

inline cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

}  // namespace collectionui
