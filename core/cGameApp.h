// @file The application object the engine calls at start-up, background and foreground.
#pragma once

#include "host/engine/Application.h"

/// The one application object of the library, built by the engine entry through the
/// factory this file registers.
///
/// Points of attention:
/// - All hooks run on the engine's main thread.
/// - The scramble key for texts unscrambled later comes from ORVITH_SCRAMBLE_KEY.
class cGameApp : public gfx::Application {
public:
    cGameApp();
    ~cGameApp() override;

    bool initInstance() override;
    void initGLContextAttrs() override;
    // Not wired yet: runs the full launch order (managers, string table, scene manager,
    // intro scene, sound, network pump); for now it opens the view and runs an empty intro scene.
    bool applicationDidFinishLaunching() override;
    // Not wired yet: will also schedule the free-cube reminder and pause scene, story and sound.
    void applicationDidEnterBackground() override;
    // Not wired yet: will also apply the long-absence restart and the server-time request.
    void applicationWillEnterForeground() override;

    /// Wall-clock seconds when the app last went to the background; 0 when not recorded.
    long long getBackgroundTime() const { return m_backgroundTime; }

    /// The client version shown in the window title.
    static constexpr int kClientVersion = 54;

private:
    bool m_curlInitialised = false;  ///< libcurl's global init ran; decides the clean-up
    long long m_backgroundTime = 0;  ///< wall-clock seconds at the last background, 0 = none
};
