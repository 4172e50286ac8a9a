// @file The text input node of the UI framework: an engine text field with an active state and a send callback.
#pragma once

#include <functional>
#include <string>

#include "host/engine/TextFieldTTF.h"
#include "host/engine/Types.h"

/// The engine text field every `CTextField` uses as its track node: it knows whether it has the
/// keyboard's focus, keeps at most its character limit (20 from creation) through `setString`,
/// and sends a chat line when the keyboard delivers a text ending with a newline.
///
/// Made by `textFieldWithPlaceHolder` (autoreleased); owned by its parent.
///
/// Points of attention:
/// - The limit is the engine field's own (`setCharacterLimit`; negative: none), which the
///   `CTextField` around it also checks typed texts against. It counts UTF-8 characters, not
///   bytes, and cuts between characters.
/// - Main thread only.
class CTextFieldTTFExt : public gfx::TextFieldTTF {
public:
    /// The character limit a new field starts with.
    static constexpr int kCharacterLimit = 20;

    /// Placeholder, size, alignment, font name and size; the cursor on; null when the engine's init
    /// fails.
    static CTextFieldTTFExt* textFieldWithPlaceHolder(const char* placeholder, const gfx::Size& size, int alignment,
                                                      const char* fontName, float fontSize);

    virtual bool getIsActive() const { return m_isActive; }
    virtual void setIsActive(bool active) { m_isActive = active; }
    void setFocusMode(bool focus) { setIsActive(focus); }

    void setSendChatCallback(const std::function<void()>& callback) { m_sendChat = callback; }
    /// Cuts the text after the character limit's number of UTF-8 characters, then sets it.
    void setString(const std::string& text) override;
    /// A text ending in a newline goes to the engine field (newline included), the field leaves
    /// the IME and the send callback runs; any other text only goes to the engine field.
    void setText(const char* text, int length) override;

protected:
    CTextFieldTTFExt() = default;

    bool m_isActive = false;                                   ///< has the keyboard's focus
    std::function<void()> m_sendChat;                          ///< run for a text ending in a newline
    gfx::Color4B m_placeholderColor{120, 120, 120, 200};       ///< placeholder colour
};
