// @file The keyboard layer: opens and closes the soft keyboard on touches and moves its parent above the keyboard.
#pragma once

#include <functional>
#include <string>

#include "host/engine/IMEDispatcher.h"
#include "host/engine/Layer.h"
#include "host/engine/Ref.h"
#include "host/engine/Types.h"
#include "ui/Q7String.h"

/// What a chat area is told when the keyboard shows or hides.
struct RESIZE_INFO {
    bool show = false;     ///< the keyboard is shown
    float height = 0.0f;   ///< its height in design units (0 when hidden)
};

/// The abstract base of text inputs: a layer that watches one input node (its track node), opens
/// the keyboard when a touch is released on it (or up to half of `ExtendArea` beside it), closes it
/// on a touch elsewhere, and moves its parent above the keyboard while it is shown (action tag 119,
/// a new move replacing a running one) and back to the parent's position saved at enter.
///
/// Owned by its parent (a popup or chat layer); the track node is retained. It receives the
/// engine's keyboard notifications as an IME delegate and the Java side's as calls.
///
/// Points of attention:
/// - Only the layer whose tag opened the keyboard last (`s_CurActiveTag`) reacts to a show.
/// - A hide moves the parent back only when `IsChangeKeyboardShowHide` holds: another field under
///   the same parent that showed the keyboard later keeps it where it is.
/// - The keyboard height comes from the global state; in measure mode a show without a known
///   height asks the device to measure and moves nothing.
/// - Main thread only.
class KeyboardNotificationLayer : public gfx::Layer, public gfx::IMEDelegate {
public:
    /// Tag of the parent's keyboard moves.
    static constexpr int kKeyboardMoveTag = 119;

    /// The layer that showed the keyboard last, or null.
    static KeyboardNotificationLayer* s_KeyboardLastShowField;
    /// The tag of the field that opened the keyboard last (-1 at first).
    static int s_CurActiveTag;

    ~KeyboardNotificationLayer() override;
    /// The layer's init, then one-by-one touch on.
    bool init() override;

    // --- virtual operations added, in slot order ---
    virtual std::string title() = 0;
    virtual void onClickTrackMode(bool open) = 0;
    virtual float getFontSize() const { return m_fontSize; }
    virtual void setFontSize(float size) { m_fontSize = size; }
    virtual gfx::Node* getTrackNode() const { return m_trackNode.get(); }
    virtual void setTrackNode(gfx::Node* node) { m_trackNode = node; }
    virtual float getKeyboardHeight() const { return m_keyboardHeight; }
    virtual void setKeyboardHeight(float height) { m_keyboardHeight = height; }
    virtual bool getShowKeyboard() { return m_showKeyboard; }
    virtual void setShowKeyboard(bool shown) { m_showKeyboard = shown; }
    virtual bool getIsClaculatingKeyboardHeight() { return m_isCalculatingKeyboardHeight; }
    virtual void setIsClaculatingKeyboardHeight(bool on) { m_isCalculatingKeyboardHeight = on; }
    virtual int getExtendArea() const { return m_extendArea; }
    virtual void setExtendArea(int area) { m_extendArea = area; }
    virtual bool& getIsScreenMove() { return m_isScreenMove; }
    virtual void setIsScreenMove(bool move) { m_isScreenMove = move; }
    virtual int getMoveHeightOffset() const { return m_moveHeightOffset; }
    virtual void setMoveHeightOffset(int offset) { m_moveHeightOffset = offset; }
    /// Moves the parent above the keyboard (see the class comment).
    void keyboardWillShow(gfx::IMEKeyboardNotificationInfo& info) override;
    /// Moves the parent back to its saved position.
    void keyboardWillHide(gfx::IMEKeyboardNotificationInfo& info) override;
    /// The Java side's notifications (the height argument is not used).
    void keyboardWillShowAndroid(float height) override;
    void keyboardWillHideAndroid(float height) override;

    // --- engine forms ---
    void keyboardWillShow_Internal(gfx::IMEKeyboardNotificationInfo& info) { keyboardWillShow(info); }
    void keyboardWillHide_Internal(gfx::IMEKeyboardNotificationInfo& info) { keyboardWillHide(info); }
    void keyboardWillShowAndroid_Internal(float height) { keyboardWillShowAndroid(height); }
    void keyboardWillHideAndroid_Internal(float height) { keyboardWillHideAndroid(height); }

    /// True inside the track node (its rectangle centred on its anchor point); outside it closes
    /// a shown keyboard.
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    /// A release inside the rectangle widened by `ExtendArea` opens the keyboard, else closes it.
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    /// The title and first text from the string table (key1), the second text (key2), and the two
    /// above-keyboard flags; the int is not used.
    void setTextFieldAboveKeyBoard(bool above, bool second, int unused, const char* key1, const char* key2);
    bool getAboveKeyboard() const { return m_aboveKeyboard; }
    bool getSecondAboveKeyboard() const { return m_secondAboveKeyboard; }
    const std::string& getAboveText() const { return m_aboveText; }
    const std::string& getSecondAboveText() const { return m_secondAboveText; }
    const Q7String& getTitleText() const { return m_titleText; }
    void setResizeChatAreaCallback(std::function<void(RESIZE_INFO)> callback) { m_resizeCallback = std::move(callback); }
    void setMeasureMode(bool on) { m_measureMode = on; }
    bool getMeasureMode() const { return m_measureMode; }
    const gfx::Vec2& getSavedParentPosition() const { return m_savedParentPosition; }

protected:
    KeyboardNotificationLayer() = default;

    /// The notification of an opening: zero begin, an end rectangle half the logical window high
    /// (divided by the screen-to-world scale).
    static gfx::IMEKeyboardNotificationInfo openingNotification();
    /// The track node's rectangle around its anchor point, widened by `extra`.
    bool touchInsideTrackNode(gfx::Touch* touch, float extra) const;

    float m_fontSize = 0.0f;                       ///< font size of the input
    gfx::RefPtr<gfx::Node> m_trackNode;            ///< the input node watched
    float m_keyboardHeight = 0.0f;                 ///< last keyboard height, design units
    bool m_showKeyboard = false;                   ///< the keyboard is shown for this layer
    bool m_isCalculatingKeyboardHeight = false;    ///< a measurement runs
    int m_extendArea = 400;                        ///< extra width of the opening area, points
    bool m_isScreenMove = true;                    ///< the parent moves by the keyboard height
    int m_moveHeightOffset = 0;                    ///< extra upward offset of the moved parent
    std::string m_aboveText;                       ///< first above-keyboard text
    std::string m_secondAboveText;                 ///< second above-keyboard text
    bool m_aboveKeyboard = false;                  ///< first above-keyboard flag
    bool m_secondAboveKeyboard = false;            ///< second above-keyboard flag
    Q7String m_titleText;                          ///< title text
    bool m_measureMode = false;                    ///< a show without a height measures first
    gfx::Vec2 m_savedParentPosition;               ///< the parent's position at enter
    std::function<void(RESIZE_INFO)> m_resizeCallback;  ///< chat-area resize; may be empty
};

/// False for null; true when no layer showed the keyboard last or it was this one; otherwise
/// true only when that layer's parent differs from this layer's parent.
bool IsChangeKeyboardShowHide(KeyboardNotificationLayer* layer);
