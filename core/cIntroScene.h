// @file The intro scene where every run of the client begins: login state reset, logos, hand-over to the patch scene.
#pragma once

#include <cstdint>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

namespace gfx {
class Node;
}

/// Scene SCENE_INTRO: every run of the client begins here (launch and every restart). Its start
/// resets the login state (sound, tutorial values, network watch and sockets, the global state,
/// the navigation state, locks, the story state), shows the logos and then hands over to the
/// patch scene.
///
/// Made once per scene set by the scene manager's registry and owned by its engine scene.
///
/// What always holds: the logo shown is the child with tag 293 (z-order 1); the white
/// background is the child with tag 292 (z-order 0); `EndScene` removes the children 292..296.
///
/// Points of attention:
/// - The first intro of the process shows the platform logo and then the maker's logo; every
///   later one shows only the maker's logo, also on the new intro layer a restart builds (the
///   first-run flag of a new layer starts set only while no intro of the process handed over).
/// - A logo file that cannot be loaded is skipped: the hand-over to the patch scene follows
///   `kMissingLogoWait` seconds later through the frame loop (never inside the start itself,
///   which runs in the middle of the scene change to the intro).
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
class cIntroScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cIntroScene, SCENE_INTRO);

    /// Child tags of the intro.
    static constexpr int kTagBackground = 292;  ///< the white layer
    static constexpr int kTagLogo = 293;        ///< the logo sprite
    static constexpr int kTagLast = 296;        ///< last tag removed by EndScene
    /// Tag of the wait that hands over when no logo could be shown.
    static constexpr int kHandOverActionTag = 0x1A7C;
    /// Seconds between a missing logo and the hand-over.
    static constexpr float kMissingLogoWait = 1.0f;

    /// The layer init; the first-run flag is set unless an intro of the process handed over.
    bool init() override;
    /// Resets the login state, shows the logos from step 0 and sends the app-open attribution event.
    void StartScene() override;
    /// The scene base's end, then the children 292..296 removed.
    void EndScene() override;

    /// Builds the logo of the current step (0: platform, 1: maker) and plays it.
    void ActiveStep();
    /// Plays the logo (tag 293) from the start; without one the hand-over follows (see above).
    void playCI();
    /// End of the maker's logo: the hand-over to the patch scene; the first-run flag is cleared.
    void playLogo(gfx::Node* sender);
    /// End of the platform logo: step 1.
    void playVelMora(gfx::Node* sender);
    /// `cSceneManager::ChangeScene(2, true)`.
    void changePatchScene(gfx::Node* sender);

    bool getFirstRun() const { return m_firstRun; }
    /// Forgets that an intro of this process handed over (tests).
    static void resetProcessStateForTest() { s_handedOver = false; }
    int getStep() const { return m_step; }

protected:
    cIntroScene() = default;

private:
    /// Removes the logo (kept alive to the end of the frame: it may be calling us).
    void removeLogo();
    /// Makes, centres and adds the logo of one file and multi-scene; false when it cannot be loaded.
    bool addLogo(const char* file, const char* multiScene, void (cIntroScene::*onEnd)(gfx::Node*));

    static bool s_handedOver;  ///< an intro of this process handed over to the patch scene

    bool m_firstRun = false;  ///< after init: no intro of the process handed over yet
    int32_t m_step = 0;       ///< 0 platform logo, 1 maker's logo
};
