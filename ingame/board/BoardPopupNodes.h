// @file Child lookups the board's popup openers share: the game scene, removal by kind or tag, the overlays.
#pragma once

#include <vector>

#include "host/engine/Node.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"

namespace boardpopups {

enum : int { kEmoticonGroup = 0x80000, kGuideGroup = 0x4000000 };

/// The running game scene, or null.
inline CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

/// Removes every child whose tag is not negative and shares a bit with `bits`.
inline void removeKind(gfx::Node* parent, int bits) {
    if (!parent) return;
    std::vector<gfx::Node*> doomed;
    for (gfx::Node* child : parent->getChildren())
        if (child && child->getTag() >= 0 && (child->getTag() & bits)) doomed.push_back(child);
    for (gfx::Node* child : doomed) parent->removeChild(child, true);
}

/// A child whose tag is not negative shares a bit with `bits`.
inline bool hasKind(gfx::Node* parent, int bits) {
    if (!parent) return false;
    for (gfx::Node* child : parent->getChildren())
        if (child && child->getTag() >= 0 && (child->getTag() & bits)) return true;
    return false;
}

/// Removes every child with exactly that tag.
inline void removeTag(gfx::Node* parent, int tag) {
    while (parent && parent->getChildByTag(tag)) parent->removeChildByTag(tag, true);
}

/// The emoticon and guide popups leave the game scene.
inline void clearOverlays() {
    CSceneGame* scene = gameScene();
    removeKind(scene, kEmoticonGroup);
    removeKind(scene, kGuideGroup);
}

}  // namespace boardpopups
