// @file The my-items scene (so far only its scene factories).
#pragma once

#include <string>

#include "core/SceneFactory.h"
#include "core/cCallTrace.h"
#include "core/cSceneBase.h"

/// Scene SCENE_MYITEMMAIN (the my-items scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (cards, dice and accessories of the player) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cMyItemMain : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cMyItemMain, SCENE_MYITEMMAIN);

    // Not wired yet: will redraw the equipped card (with its entry effect when asked); records the call
    // ("cMyItemMain::ChangeEquippedCard(effect)") for now.
    void ChangeEquippedCard(bool effect) {
        cCallTrace::recordCall("cMyItemMain::ChangeEquippedCard", std::to_string(effect ? 1 : 0));
    }
    // Not wired yet: will refresh the card popup of the mode; records the call for now.
    void RefreshCardPopup(int mode) { cCallTrace::recordCall("cMyItemMain::RefreshCardPopup", std::to_string(mode)); }
    // Not wired yet: will refresh the abilities, the special abilities and the dice popup after a dice change;
    // records the call for now.
    void RefreshDiceAbilities() { cCallTrace::record("cMyItemMain::RefreshDiceAbilities"); }
    // Not wired yet: will refresh the dice popup; records the call for now.
    void RefreshDicePopup() { cCallTrace::record("cMyItemMain::RefreshDicePopup"); }
    // Not wired yet: will refresh the accessory inventory; records the call for now.
    void UpdateMyItemAccInventory() { cCallTrace::record("cMyItemMain::UpdateMyItemAccInventory"); }
    // Not wired yet: will lock (or unlock) the scroll of the shown list for a tutorial; records the call
    // ("cMyItemMain::ToturialLockScroll(lock)") for now.
    void ToturialLockScroll(bool lock) {
        cCallTrace::recordCall("cMyItemMain::ToturialLockScroll", std::to_string(lock ? 1 : 0));
    }

protected:
    cMyItemMain() = default;
};
