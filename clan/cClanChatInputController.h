// @file The clan home's chat input: the text field, its send, clear and chat on/off buttons.
#pragma once

#include <string>

#include "ui/CCQ7UILayerEx.h"
#include "ui/CTextField.h"

class cClanChatViewer;
class CTextFieldTTFExt;

/// The clan home's chat input controller ("clan_chat_input" of "spr/ChatUI.q7spr", child tag 665 of the clan
/// home). Made by `node()` (autoreleased; without the authored scene it is an empty layer that still sends);
/// owned by the layer it is added to.
///
/// Points of attention:
/// - A line is cut to client option 77 characters, masked by the bad-word filter and sent as at most 250
///   bytes with kind 0, when the clan flood control allows it; a refused line shows the notice "mg11296".
/// - The text field is retained by the controller until it is replaced or the controller is destroyed.
/// - Main thread only.
class cClanChatInputController : public CCQ7UILayerEx, public CustomIMEDelegate, public ITextFieldOwner {
public:
    static constexpr int kStyleFallbackSize = 12;
    static constexpr int kMaxBytes = 250;

    static cClanChatInputController* node();
    ~cClanChatInputController() override;
    bool init() override;

    void setViewer(cClanChatViewer* viewer) { m_viewer = viewer; }
    void open();
    /// Stops the input and removes the controller; with `closeViewer` the viewer slides closed too.
    void close(bool closeViewer);
    void sendMessage();
    void callbackSendChat() { sendMessage(); }
    /// The line sent for a typed text: cut to the limit, masked, at most 250 bytes (UTF-8 kept whole).
    static std::string preparedLine(const std::string& text, int limit);
    void eraseTextField();
    void updateButton(float dt);
    void refreshButton();
    void setChatMute(bool off);
    void updateChatMute();
    void TextFieldAttachWithIME() override { updateButton(0); }
    void TextFieldDetachWithIME() override { updateButton(0); }
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onInputCommand(gfx::Node* node, void* command);
    void onKeyReleased(int, gfx::Event*) override {}
    bool isOpen() const { return m_isOpen; }

    /// The chat input field ("<text>chat"); null when the scene has none.
    CTextField* getTextField() override { return m_textField; }
    /// Retains the field (null clears).
    void setTextField(CTextField* field);

protected:
    cClanChatInputController() = default;

private:
    void removeSafely();

    bool m_building = false;
    CTextField* m_textField = nullptr;  ///< the input field, retained; null when none
    cClanChatViewer* m_viewer = nullptr; ///< the viewer it belongs to (not retained)
    bool m_isOpen = false;
};
