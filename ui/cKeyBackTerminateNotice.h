// @file The notice that a second Back press leaves the application.
#pragma once

#include "ui/CCQ7ResizablePopupEx.h"

/// The Back-key exit notice ("spr/pop_common.q7spr", "Access_popup"), tag 88 on the current
/// popup layer: a second Back press while it is up ends the application; a touch or the end of
/// its 3 s closes it.
///
/// Made by `show()`; owned by the popup layer.
///
/// Points of attention:
/// - Main thread only.
class cKeyBackTerminateNotice : public CCQ7ResizablePopupEx {
public:
    static constexpr int kTag = 88;
    /// Seconds the notice stays.
    static constexpr float kShowSeconds = 3.0f;

    /// Closes an earlier notice and shows a new one on the current popup layer; null when it cannot.
    static cKeyBackTerminateNotice* show();
    /// Closes the notice of the current popup layer.
    static void close();
    static cKeyBackTerminateNotice* node();

    bool init() override;
    /// Back: the popup's handling, then every action stops and the application ends.
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void autoClose();

protected:
    cKeyBackTerminateNotice() = default;

private:
    bool m_building = false;  ///< inside the file build of init()
};
