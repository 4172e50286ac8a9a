// @file The notice box: an alert on the current popup layer that closes by itself after some seconds.
#pragma once

#include "core/SceneFactory.h"
#include "ui/CCQ7ResizablePopupEx.h"

/// The notice box (tag 500, z-order 1073741824 on the current scene's popup layer), sized to one text.
///
/// A new notice box replaces the shown one. Owned by the popup layer.
///
/// Points of attention:
/// - It closes on a tap inside and after the given seconds. Main thread only.
class cNoticeBox : public CCQ7ResizablePopupEx {
public:
    static constexpr int kTag = 500;
    static constexpr int kZOrder = 1073741824;

    static cNoticeBox* node();
    /// Shows the text for the seconds; null without a popup layer or when the layout does not load.
    static cNoticeBox* ShowNoticeBox(const char* text, float seconds);
    /// "server_alert_ingame" of "spr/pop_common.q7spr", open action 3, no tap closing, tag 500.
    bool InitNoticeBox();
    void close() { closePopup(); }

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cNoticeBox() = default;
};
