// @file Small helpers shared by the My Items scene's files: singletons, texts and controls.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "data/ModelWireRecords.h"
#include "rules/GamePacketMessages.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"

namespace myitemrx {

using ::SScTarnelItemDiceEnchant;

inline cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
inline cSceneManager* scenes() { return cSingleton<cSceneManager>::sharedClass(); }
inline cInventory* inventory() { return global()->getInventory(); }
inline cDataFileManager* tables() { return cSingleton<cDataFileManager>::getInstance(); }
inline cTarnelItemManager* items() {
    cDataFileManager* data = tables();
    return data ? data->getTarnelItem() : nullptr;
}
/// The player's record; null before the login.
inline USERINFO* me() {
    cPlayer* player = global()->GetMyPlayerInfo();
    return player ? &player->UI : nullptr;
}

inline std::string text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

inline void setFont(CCQ7UILayer* layer, const char* name, const std::string& value) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr) font->setText(value.c_str());
}

/// The button sound, then the command to the tutorial manager; false when the 0.3 s command delay drops it.
inline bool takeCommand(const char* name, bool delayed = true) {
    if (delayed && cUtil::CheckAndSetCommandDelay(0.3f, nullptr, 10009)) return false;
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name ? name : "");
    return true;
}

/// The popup of a tag on the current scene's popup layer, or null.
inline gfx::Node* currentPopup(int tag) {
    cUiPopupLayer* layer = scenes()->getCurScenePopupLayer();
    return layer ? layer->getChildByTag(tag) : nullptr;
}

/// Replaces the popup of the same tag on the current scene's popup layer.
inline void addCurrentPopup(gfx::Node* popup, int tag) {
    cUiPopupLayer* layer = popup ? scenes()->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    layer->removeChildByTag(tag, true);
    layer->addChild(popup, 0, tag);
}

}  // namespace myitemrx
