// @file The renderer bridge: starts and stops the renderer library.
#pragma once

/// Process-wide bootstrap of the renderer library (`sharedQ7Render`), created on first use and
/// destroyed at process exit. Its construction already runs `init`.
///
/// Points of attention:
/// - `init` answers true at once once it succeeded; a failed start leaves it not initialised, so
///   a later `init` tries again.
/// - Main thread only.
class CCQ7Render {
public:
    static CCQ7Render* sharedQ7Render();

    /// Hands the Java VM to the renderer, sets its resource path to the package path and starts
    /// it. False when the package path is empty or the renderer does not start.
    bool init();
    /// Stops the renderer when initialised; the flag is cleared in every case.
    void cleanup();
    bool isInitialized() const { return m_initialized; }

    ~CCQ7Render();
    CCQ7Render(const CCQ7Render&) = delete;
    CCQ7Render& operator=(const CCQ7Render&) = delete;

private:
    CCQ7Render();

    bool m_initialized = false;  ///< the renderer was started by init
};
