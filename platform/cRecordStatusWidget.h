// @file The record button of the lobby and the HUD, and the record-or-broadcast choice popup.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"

/// The record / stop button (scene "Recording" of "spr/ChatUI.q7spr").
///
/// Points of attention:
/// - None in child mode (the child chat lock of the settings) or on a device that can neither record
///   nor broadcast.
/// - Main thread only.
class cRecordStatusWidget : public CCQ7UILayerEx {
public:
    /// The widget tagged `tag`; with `attach` and a parent, replaces the parent's child of that tag.
    static cRecordStatusWidget* create(gfx::Node* parent, int tag, bool attach);
    /// Child mode: the settings' child chat lock.
    static bool isChildMode();

    /// Refreshes the buttons from the recorder.
    void updateRecordStatus(int state);
    /// "<btn>record" exactly when not running, "<btn>stop" exactly when running.
    void setIsRecordRunning(bool running);
    void OnCommand(gfx::Node* sender, void* command);

private:
    cRecordStatusWidget() = default;
};

/// The choice between recording and broadcasting (scene "Pop_recording" of "spr/ChatUI.q7spr").
class cRecordPopup : public CCQ7PopupEx {
public:
    /// Creates the popup in the current scene's popup layer; null without a layer or the scene.
    static cRecordPopup* open();
    void OnCommand(gfx::Node* sender, void* command);

private:
    cRecordPopup() = default;
    void setupButtons();
};
