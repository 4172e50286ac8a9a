// @file Helpers of the clan screens: their file, the command prologue, texts, control setters and row values.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7UILayer.h"

namespace clanui {

/// The authored file of the clan lobby, list and search screens.
inline constexpr char kFile[] = "spr/clan.q7spr";
inline constexpr int kCommandDelayTag = 10017;
inline constexpr float kCommandDelay = 0.3f;
inline constexpr int kButtonSound = 7;

inline int64_t ServerTime() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getServerTime() : 0;
}

inline std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

/// A NUL-padded name field as text.
inline std::string Name(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

/// "members/limit" as two-digit numbers.
inline std::string Members(int32_t count, int32_t max) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d", count, max);
    return text;
}

/// The common prologue of a command: false (nothing else happens) while the delay of tag 10017 runs on the
/// current scene; otherwise the delay starts (unless `delay` is 0), effect 7 plays and the tutorial hears it.
inline bool Prologue(const char* name, float delay) {
    if (delay > 0 && cUtil::CheckAndSetCommandDelay(delay, nullptr, kCommandDelayTag)) return false;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name);
    return true;
}

// Control setters: a missing control is skipped.
inline void SetText(CCQ7UILayer* layer, const char* name, const std::string& text) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr) font->setText(text.c_str());
}
inline void SetVisible(CCQ7UILayer* layer, const char* name, bool visible) {
    if (gfx::Node* node = layer ? layer->getControl(name) : nullptr) node->setVisible(visible);
}
inline void SetEnabled(CCQ7UILayer* layer, const char* name, bool enabled) {
    if (auto* button = layer ? dynamic_cast<CCQ7MenuItemSprite*>(layer->getControl(name)) : nullptr)
        button->setEnabled(enabled);
}
inline void SetValue(CCQ7UILayer* layer, const char* name, int64_t value) {
    if (gfx::Node* node = layer ? layer->getControl(name) : nullptr) node->setUserValue(value);
}
/// The clan's emblem drawn into the named layer (its old content removed).
inline void AddEmblem(CCQ7UILayer* layer, const char* name, int64_t famID, const stEMBLEM_INFO& emblem) {
    gfx::Node* host = layer ? layer->getControl(name) : nullptr;
    if (!host) return;
    host->removeAllChildren();
    cUtil::addClanEmblem(host, static_cast<int>(famID), cClanManager::emblemData(emblem));
}

}  // namespace clanui
