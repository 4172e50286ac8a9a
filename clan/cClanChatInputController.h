// @file The clan home's chat input (so far only its text field).
#pragma once

#include "ui/CCQ7Layer.h"

class CTextField;

/// The clan home's chat input controller (child tag 665 of the clan home). Made by `node()`
/// (autoreleased) and owned by the layer it is added to.
///
/// Points of attention:
/// - Only the text field exists yet; the field is retained by the controller until it is replaced
///   or the controller is destroyed.
/// - Main thread only.
class cClanChatInputController : public CCQ7Layer {
public:
    // Not wired yet: will build the chat input from its authored multi-scene; for now an empty layer.
    static cClanChatInputController* node();
    ~cClanChatInputController() override;

    // Not wired yet: will be the chat input field ("<text>chat"); null until set.
    CTextField* getTextField() { return m_textField; }
    // Not wired yet: will be set when the controller builds its input field; retains the field (null clears).
    void setTextField(CTextField* field);

protected:
    cClanChatInputController() = default;

private:
    CTextField* m_textField = nullptr;  ///< the input field, retained; null when none
};
