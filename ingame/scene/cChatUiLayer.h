// @file The chat layer of a scene (so far only its text field).
#pragma once

#include "ui/CCQ7Layer.h"

namespace gfx {
class Ref;
}

class CTextField;

/// The chat layer of a scene (a scene's `getChatLayerUI()`). Made by `node()` (autoreleased) and owned
/// by the layer it is added to.
///
/// Points of attention:
/// - Only the text field exists yet; the field is retained by the layer until it is replaced or
///   the layer is destroyed.
/// - Main thread only.
class cChatUiLayer : public CCQ7Layer {
public:
    // Not wired yet: will build the chat layer from its authored multi-scene; for now an empty layer.
    static cChatUiLayer* node();
    ~cChatUiLayer() override;

    // Not wired yet: will be the chat input field of the layer; null until set.
    CTextField* getTextField() { return m_textField; }
    // Not wired yet: will be set when the layer builds its input field; retains the field (null clears).
    void setTextField(CTextField* field);
    // Not wired yet: will build the chat window's log, input and buttons; does nothing.
    void InitChatUiLayer() {}

    // Not wired yet: will open or close the chat window with its slide; shows or hides the layer for now.
    void ShowChat(bool show) { setVisible(show); }

    // Not wired yet: will run the layer's commands ("<btn>send" sends the typed chat message); does nothing.
    virtual void OnCommand(gfx::Ref* sender, const char* command);

protected:
    cChatUiLayer() = default;

private:
    CTextField* m_textField = nullptr;  ///< the input field, retained; null when none
};
