// @file The text input layer of the UI (so far only what the keyboard bridge drives).
#pragma once

#include <string>

#include "host/engine/IMEDispatcher.h"
#include "ui/CCQ7Layer.h"

/// A text input of the UI: a layer around an engine text-input node that opens and closes the soft
/// keyboard and moves its parent above it. Made by `create()` (autoreleased) and added to a popup or
/// chat layer, which owns it.
///
/// Points of attention:
/// - Only the operations the keyboard bridge calls exist yet; they keep the field's own state
///   (title text, keyboard shown, measuring flag) and move nothing.
/// - Main thread only.
class CTextField : public CCQ7Layer {
public:
    // Not wired yet: will build the keyboard layer with its touch handling; for now an empty layer.
    static CTextField* create();

    // Not wired yet: will answer the first of the field's two texts; for now the text set by setTitle.
    virtual std::string title();
    // Not wired yet: will attach to / detach from the IME and move the parent; for now it only
    // records whether the keyboard is shown.
    virtual void onClickTrackMode(bool open);

    // Not wired yet: will be the keyboard-shown state kept by the keyboard notifications.
    virtual bool getShowKeyboard() { return m_showKeyboard; }
    // Not wired yet: will be the keyboard-shown state kept by the keyboard notifications.
    virtual void setShowKeyboard(bool shown) { m_showKeyboard = shown; }
    // Not wired yet: will tell that a keyboard height measurement is running.
    virtual bool getIsClaculatingKeyboardHeight() { return m_isCalculatingKeyboardHeight; }
    // Not wired yet: will tell that a keyboard height measurement is running.
    virtual void setIsClaculatingKeyboardHeight(bool on) { m_isCalculatingKeyboardHeight = on; }

    // Not wired yet: will move the parent above the keyboard; for now it marks the keyboard shown
    // and the measurement over.
    virtual void keyboardWillShow(gfx::IMEKeyboardNotificationInfo& info);
    // Not wired yet: will move the parent back; for now it marks the keyboard hidden.
    virtual void keyboardWillHide(gfx::IMEKeyboardNotificationInfo& info);

    // Not wired yet: will set the track node's text; for now it keeps the text (null empties it).
    void setTitle(const char* text);
    // Not wired yet: will answer the track node's current text; for now the text set by setTitle.
    std::string getContext() const { return m_text; }

protected:
    CTextField() = default;

private:
    std::string m_text;                          ///< the input's text
    bool m_showKeyboard = false;                 ///< the keyboard is shown for this field
    bool m_isCalculatingKeyboardHeight = false;  ///< a keyboard height measurement runs
};
