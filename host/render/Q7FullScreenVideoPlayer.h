// @file The renderer library's full-screen video player (headless: a played video finishes at the next frame).
#pragma once

#include <string>

/// Plays a video over the whole screen and tells an observer about its events.
///
/// Points of attention:
/// - Headless there is no picture: `play` retains the observer (`addRef`), and at the next frame the observer
///   receives event 7 (finished) and is released (`Release`).
/// - One video at a time; a new `play` ends the running one first (its observer is released without an event).
/// - Main thread only.
class Q7FullScreenVideoPlayer {
public:
    /// What a video tells its observer.
    class IEventObserver {
    public:
        /// 1 started, 4 paused, 5 stopped, 6 failed, 7 finished.
        virtual void onVideoEvent(int event) = 0;
        virtual void addRef() = 0;
        virtual void Release() = 0;

    protected:
        ~IEventObserver() = default;
    };
    static constexpr int kEventFinished = 7;

    static Q7FullScreenVideoPlayer* getInstance();

    void setScalingMode(int mode) { m_scalingMode = mode; }
    int getScalingMode() const { return m_scalingMode; }
    /// Starts the video; false for an empty path.
    bool play(const char* path, IEventObserver* observer);
    bool isPlaying() const { return m_observer != nullptr || m_playing; }
    const std::string& getLastPath() const { return m_lastPath; }

private:
    void finish();

    int m_scalingMode = 0;
    bool m_playing = false;
    std::string m_lastPath;
    IEventObserver* m_observer = nullptr;  ///< retained while the video runs
};
