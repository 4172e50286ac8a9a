// @file The engine's text input node: a label that takes keyboard input through the IME and tells a delegate.
#pragma once

#include <cstddef>
#include <string>

#include "host/engine/IMEDispatcher.h"
#include "host/engine/Label.h"
#include "host/engine/Types.h"

namespace gfx {

class TextFieldTTF;

/// Told by a text field about IME and text changes; every answer true refuses the change.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, std::size_t length) {
        (void)sender; (void)text; (void)length;
        return false;
    }
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* text, std::size_t length) {
        (void)sender; (void)text; (void)length;
        return false;
    }
    /// The build's whole-text replacement (`length` bytes).
    virtual bool onTextFieldSetText(TextFieldTTF* sender, const char* text, int length) {
        (void)sender; (void)text; (void)length;
        return false;
    }
};

/// A label that edits its text from the soft keyboard: attaching to the IME opens the keyboard
/// (the GL view's keyboard state), detaching closes it; inserted text, deletions and the build's
/// whole-text replacements change the string unless the delegate refuses them.
///
/// Made by `textFieldWithPlaceHolder` (autoreleased; never fails headless); owned by its parent.
/// The delegate is not retained.
///
/// Points of attention:
/// - The character limit (negative = none) is kept for callers; the field itself does not cut.
/// - `deleteBackward` removes the last whole UTF-8 character.
/// - Main thread only.
class TextFieldTTF : public Label, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions, int alignment,
                                                  const std::string& fontName, float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, int alignment,
                             const std::string& fontName, float fontSize);

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }
    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setColorSpaceHolder(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getColorSpaceHolder() const { return placeholderColor_; }
    void setCursorEnabled(bool on) { cursor_ = on; }
    bool isCursorEnabled() const { return cursor_; }
    void setCharacterLimit(int limit) { characterLimit_ = limit; }
    int getCharacterLimit() const { return characterLimit_; }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    const Size& getDimensions() const { return dimensions_; }
    int getAlignment() const { return alignment_; }

    /// Attaches and opens the keyboard; false when refused.
    bool attachWithIME() override;
    /// Detaches and closes the keyboard; false when it was not attached or refused.
    bool detachWithIME() override;
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;
    /// The whole text becomes `byteLength` bytes of `text` unless the delegate refuses.
    void setText(const char* text, int byteLength) override;

protected:
    TextFieldTTF() = default;

    TextFieldDelegate* delegate_ = nullptr;           ///< told about changes (not retained)
    std::string placeholder_;                         ///< shown while empty
    Color4B placeholderColor_ = Color4B(127, 127, 127, 255);  ///< placeholder colour
    bool cursor_ = false;                             ///< cursor shown
    int characterLimit_ = -1;                         ///< -1 = none
    std::string fontName_;                            ///< font of the text
    float fontSize_ = 0.0f;                           ///< size of the text
    Size dimensions_;                                 ///< the field's box
    int alignment_ = 0;                               ///< horizontal alignment
};

}  // namespace gfx
