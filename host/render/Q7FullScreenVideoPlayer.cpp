// @file The renderer library's full-screen video player.
#include "host/render/Q7FullScreenVideoPlayer.h"

#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"

namespace {
// Stands in for playback without showing a picture: play() records the path, takes a reference on
// the observer and schedules finish(), which reports the finished event and gives that reference
// back.
constexpr const char* kFinishKey = "Q7FullScreenVideoPlayer::finish";
}

Q7FullScreenVideoPlayer* Q7FullScreenVideoPlayer::getInstance() {
    static Q7FullScreenVideoPlayer player;
    return &player;
}

bool Q7FullScreenVideoPlayer::play(const char* path, IEventObserver* observer) {
    if (!path || !*path) return false;
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    if (m_observer) {
        IEventObserver* old = m_observer;
        m_observer = nullptr;
        old->Release();
    }
    m_lastPath = path;
    m_playing = true;
    m_observer = observer;
    if (m_observer) m_observer->addRef();
    if (scheduler) {
        // A callback still pending from an earlier play() is removed first, so it cannot finish
        // the new video early.
        scheduler->unschedule(kFinishKey, this);
        scheduler->schedule([this](float) { finish(); }, this, 0.0f, 0, 0.0f, false, kFinishKey);
    }
    return true;
}

void Q7FullScreenVideoPlayer::finish() {
    m_playing = false;
    IEventObserver* observer = m_observer;
    // Emptied before the event goes out, so an observer that calls play() from onVideoEvent() does
    // not get its new registration wiped here.
    m_observer = nullptr;
    if (!observer) return;
    observer->onVideoEvent(kEventFinished);
    observer->Release();
}
