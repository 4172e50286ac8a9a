// @file The story result popups the result scene shows after a story game (so far their building).
#include "story/StoryResultPopups.h"

#include <new>

#include "core/cCallTrace.h"

namespace {

/// Builds a popup of class T from (file, scene); null (object freed) when the scene cannot be built.
template <class T>
T* build(T* popup, const char* file, const char* scene, bool dim, int openAction) {
    return gfx::init_autorelease(popup,
                                 [&](T* made) { return made->initWithMultiSceneOfFile(file, scene, dim, openAction); });
}

}  // namespace

CEpisodeQuestResult* CEpisodeQuestResult::simplePopup(const char* file, const char* scene, bool dim, int openAction) {
    return build(new (std::nothrow) CEpisodeQuestResult(), file, scene, dim, openAction);
}

CGameSpecialModeRewardPopup* CGameSpecialModeRewardPopup::node() { return nullptr; }

CGameResultPopup* CGameResultPopup::simplePopup(const char* file, const char* scene,
                                                const stSTORYMODE_GAMEENDINFO& info, bool dim, int openAction) {
    CGameResultPopup* popup = build(new (std::nothrow) CGameResultPopup(), file, scene, dim, openAction);
    if (popup) popup->m_info = info;
    return popup;
}

CGameResultFailPopup* CGameResultFailPopup::simplePopup(const char* file, const char* scene, int stage, bool dim,
                                                        int openAction) {
    CGameResultFailPopup* popup = build(new (std::nothrow) CGameResultFailPopup(), file, scene, dim, openAction);
    if (popup) popup->m_stage = stage;
    return popup;
}

void CEpisodeQuestResult::CloseFunc(gfx::Node*) { cCallTrace::record("CEpisodeQuestResult::CloseFunc"); }

void CGameSpecialModeRewardPopup::CloseFunc(gfx::Node*) { cCallTrace::record("CGameSpecialModeRewardPopup::CloseFunc"); }

void CGameResultPopup::CloseFunc(gfx::Node*) { cCallTrace::record("CGameResultPopup::CloseFunc"); }
