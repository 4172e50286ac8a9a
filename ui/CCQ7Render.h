// @file The renderer bridge: starts and stops the renderer library and joins its GL state to the engine's.
#pragma once

/// Process-wide bootstrap of the renderer library (`sharedQ7Render`), created on first use and
/// destroyed at process exit. Its construction already runs `init`.
///
/// A successful start also installs the renderer's GL state hooks (texture bind, vertex
/// attributes, blend function through the engine's GL state cache) and the director's external
/// draw statistics hooks (the renderer's and its font layer's counters added up).
///
/// Points of attention:
/// - `init` answers true at once once it succeeded; a failed start leaves it not initialised, so
///   a later `init` tries again.
/// - Main thread only.
class CCQ7Render {
public:
    static CCQ7Render* sharedQ7Render();

    /// Hands the Java VM to the renderer, sets its resource path to the package path, starts it
    /// and installs the hooks. False (no hook installed) when the package path is empty or the
    /// renderer does not start; true at once when already started.
    bool init();
    /// Stops the renderer when initialised; the flag is cleared in every case.
    void cleanup();
    bool isInitialized() const { return m_initialized; }
    /// Forwarders to the renderer's resource manager (offered to scripts).
    void restoreResource();
    void processDeviceLost();
    void processDeviceRestore();

    ~CCQ7Render();
    CCQ7Render(const CCQ7Render&) = delete;
    CCQ7Render& operator=(const CCQ7Render&) = delete;

private:
    CCQ7Render();
    /// GL state hooks of the renderer and draw statistics hooks of the director.
    void installHooks();

    bool m_initialized = false;  ///< the renderer was started by init
};
