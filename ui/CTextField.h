// @file The text input layer of the UI: an engine text field with the soft keyboard, input limits and callbacks.
#pragma once

#include <functional>
#include <string>

#include "host/engine/Label.h"
#include "host/engine/TextFieldTTF.h"
#include "ui/KeyboardNotificationLayer.h"

class CTextField;

/// A node holding the text field the soft keyboard types into (the input popups, the clan chat input): the
/// device bridge finds it by its tag and reaches the field through this.
class ITextFieldOwner {
public:
    virtual ~ITextFieldOwner() = default;
    /// The field, or null when none was made.
    virtual CTextField* getTextField() = 0;
};

/// Told when its text field attaches to or detaches from the IME; empty defaults.
class CustomIMEDelegate {
public:
    virtual ~CustomIMEDelegate() = default;
    virtual void TextFieldAttachWithIME() {}
    virtual void TextFieldDetachWithIME() {}
};

/// The IME delegate the feature screens make: it forwards the detach (the keyboard closed) to
/// one callback and ignores the attach.
class CreateCustomIMEDelegate : public CustomIMEDelegate {
public:
    CreateCustomIMEDelegate() = default;
    explicit CreateCustomIMEDelegate(std::function<void()> onDetach) : m_onDetach(std::move(onDetach)) {}

    void TextFieldAttachWithIME() override {}
    /// Runs the detach callback when one is set.
    void TextFieldDetachWithIME() override {
        if (m_onDetach) m_onDetach();
    }
    /// Replaces the detach callback (an empty one clears it).
    void setDetachCallback(std::function<void()> onDetach) { m_onDetach = std::move(onDetach); }

private:
    std::function<void()> m_onDetach;  ///< run when the field leaves the IME; may be empty
};

/// A text input of the UI: a keyboard layer around an engine text field (its track node, usually a
/// `CTextFieldTTFExt`) that it is the delegate of. A release on the field opens the keyboard (the
/// parent moves above it), a touch elsewhere or the Back key closes it; whole-text replacements
/// from the keyboard are refused beyond the field's own character limit or by the input check.
///
/// Made by `create()` (autoreleased) and added to a popup or chat layer, which owns it; the track
/// node is retained.
///
/// Points of attention:
/// - Without a track node nothing opens, moves or reads a text (`getContext` answers "").
/// - `onEnter` saves the parent's position: the keyboard moves return the parent there.
/// - The custom IME delegate is not retained.
/// - Main thread only.
class CTextField : public KeyboardNotificationLayer, public gfx::TextFieldDelegate {
public:
    using InputCheck = std::function<bool(const char* text, int length)>;

    static CTextField* create();

    // --- overrides of the keyboard layer ---
    /// The first of the field's two texts.
    std::string title() override { return m_firstText; }
    /// Only while enabled and with a track node: opens (the show notification, then the field
    /// attaches to the IME) or closes (the hide notification, then the field detaches).
    void onClickTrackMode(bool open) override;
    /// Stores a non-null node (null is ignored) and becomes its delegate when it is a text field.
    void setTrackNode(gfx::Node* node) override;

    // --- virtual operations added, in slot order ---
    bool onTextFieldInsertText(gfx::TextFieldTTF* sender, const char* text, std::size_t length) override;
    /// Refuses a text (true) beyond the field's character limit or that the input check rejects;
    /// a text ending in a newline and an accepted one answer false (the refresh callback runs).
    bool onTextFieldSetText(gfx::TextFieldTTF* field, const char* text, int length) override;
    bool onTextFieldAttachWithIME(gfx::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(gfx::TextFieldTTF* sender) override;
    virtual bool getIsOutTouch() const { return m_isOutTouch; }
    virtual void setIsOutTouch(bool on) { m_isOutTouch = on; }
    virtual int getInputLimit() const { return m_inputLimit; }
    virtual void setInputLimit(int limit) { m_inputLimit = limit; }
    virtual CustomIMEDelegate* getCustomIMEDelegate() const { return m_customIMEDelegate; }
    virtual void setCustomIMEDelegate(CustomIMEDelegate* delegate) { m_customIMEDelegate = delegate; }
    virtual void updateMarkedText() {}
    virtual void updateUnmarkedText() {}
    void insertText(const char* text, std::size_t length) override { (void)text; (void)length; }
    void deleteBackward() override {}

    // --- life and keys ---
    void onEnter() override;
    void onExit() override;
    /// The Back key hides the keyboard and empties the input.
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    /// The track node's current text ("" without one).
    std::string getContext() const;
    /// Sets the track node's text (null empties it).
    void setTitle(const char* text);
    void setIsEnabled(bool enabled);
    bool getIsEnabled() const { return m_enabled; }
    /// `InputLimit` = 2 x n.
    void UpdateInputLimit(int n) { m_inputLimit = 2 * n; }
    void setOverflow(gfx::Label::Overflow overflow);
    void setInputCheck(InputCheck check) { m_inputCheck = std::move(check); }
    void setRefreshButton(const std::function<void()>& callback) { m_refresh = callback; }
    void setAddMacroCallback(const std::function<void()>& callback) { (void)callback; }
    /// The first and second texts.
    void setTexts(const std::string& first, const std::string& second) {
        m_firstText = first;
        m_secondText = second;
    }

protected:
    CTextField() = default;

    bool m_enabled = true;                          ///< takes taps
    bool m_isOutTouch = false;                      ///< kept for callers
    int m_inputLimit = 20;                          ///< kept for callers (2 x UpdateInputLimit)
    CustomIMEDelegate* m_customIMEDelegate = nullptr;  ///< told about attach / detach (not retained)
    std::string m_firstText;                        ///< answered by title()
    std::string m_secondText;                       ///< second text
    InputCheck m_inputCheck;                        ///< true rejects a text; may be empty
    std::function<void()> m_refresh;                ///< after each accepted text; may be empty
};
