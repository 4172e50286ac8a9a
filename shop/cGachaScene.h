// @file The shop scene (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_GACHA (the shop scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the shop tabs, draws and purchases) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cGachaScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cGachaScene, SCENE_GACHA);

    // Not wired yet: will send the rotation-card request when the rotation shop's time has come; counts.
    void CheckAndSendRotationCard() { ++m_rotationCardChecks; }
    // Not wired yet: will send the lucky-draw reset when its reset time has passed; counts.
    void CheckAndSendLuckyGachaReset() { ++m_luckyGachaResetChecks; }
    int getRotationCardChecks() const { return m_rotationCardChecks; }
    int getLuckyGachaResetChecks() const { return m_luckyGachaResetChecks; }
    // Not wired yet: will answer the tutorial scripts' queries ("indexOfView": 3 while the tab view exists);
    // 0 for every query until the shop has its views.
    int onscriptCommandMessage(const char* command, int a, int b) override {
        (void)command;
        (void)a;
        (void)b;
        return 0;
    }

protected:
    cGachaScene() = default;

private:
    int m_rotationCardChecks = 0;    ///< CheckAndSendRotationCard calls
    int m_luckyGachaResetChecks = 0; ///< CheckAndSendLuckyGachaReset calls
};
