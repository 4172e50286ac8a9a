// @file Small helpers shared by the shop scene's message handlers.
#pragma once

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "lobby/cLobbyScene_support.h"

class cGachaScene;
class cInventory;

namespace gacharx {

using lobbyrx::global;
using lobbyrx::net;
using lobbyrx::refreshShown;
using lobbyrx::removeShownPopup;
using lobbyrx::scenes;
using lobbyrx::shownPopup;
using lobbyrx::shownPopupLayer;
using lobbyrx::shownScene;

/// Popup tag of the cube purchase popup.
constexpr int kTagBuyCubePopup = 68;

inline cInventory* inventory() { return global()->getInventory(); }

/// The registered shop scene, or null.
cGachaScene* shopScene();

/// After items arrived: the My Items scene redraws its card, the collections scene tells its observers.
void refreshItemScenes();

}  // namespace gacharx
