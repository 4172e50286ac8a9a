// @file The popup whose authored layout is its minimum size and that grows to fit its body, title and tail texts.
#pragma once

#include "ui/CCQ7Popup.h"

class CCQ7Font;
class CCQ7Sprite;

/// Arrange flags of the controls of a resizable popup (bit values as scripts see them).
enum eArrangeFlag {
    ARRANGE_STRETCH_W = 1,
    ARRANGE_STRETCH_H = 2,
    ARRANGE_FIXED_TOP = 4,
    ARRANGE_FIXED_BOTTOM = 8,
    ARRANGE_FIXED_LEFT = 16,
    ARRANGE_FIXED_RIGHT = 32,
};

/// A popup (`CCQ7Popup`) whose authored layout is its minimum size: a background scene control
/// "<scene>resize", a body text ("<text>body" or "<_text>body"), optionally a title and a tail
/// text. Given texts it measures them with their controls' fonts, grows the popup up to a
/// maximum, stretches the background scene and moves every other control by the arrange flags
/// derived from where the control lies relative to the body.
///
/// Made by `simplePopup` (autoreleased, null when the file or multi-scene cannot be loaded);
/// owned by its parent like any popup.
///
/// What always holds:
/// - Every resize starts again from the minimum rectangle and the authored control rectangles,
///   so resizing twice with the same texts gives the same layout.
/// - The size is at least the minimum size on both axes.
///
/// Points of attention:
/// - Without a body text control no role is assigned and the popup never resizes; without a
///   "<scene>resize" control nothing is resized, but `resizeWithText` still sets the texts.
/// - Measuring sets a font's layout width and text and restores both afterwards.
/// - Main thread only.
class CCQ7ResizablePopup : public CCQ7Popup {
public:
    /// New popup built through the virtual init, autoreleased; null on failure.
    static CCQ7ResizablePopup* simplePopup(const char* file, const char* multiScene, bool dim, int openActionType);

    /// The popup init, then close type 3 (vertical scale-out) and `prepareVariableControl`.
    bool initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim, int openActionType) override;
    using CCQ7Popup::initWithMultiSceneOfFile;

    // --- virtual operations added, in slot order ---
    /// Takes the minimum rectangle, finds the roles and derives every control's arrange flags.
    virtual void prepareVariableControl();
    /// Places every control for the current UI rectangle (growth over the minimum).
    virtual void arrangeControls(const gfx::Vec2& offset, bool tailMode);

    /// Maximum = at least the minimum per axis; the body and tail widths follow its growth.
    void setMaxPopupSize(const gfx::Size& size);
    /// The width never grows (maximum width = minimum width).
    void enableLockWidth();
    /// Resizes to `size` (at least the minimum); tail mode counts only with a tail font.
    void resizePopup(const gfx::Size& size, bool tailMode);
    /// Growth = size - the body control's authored size.
    void resizeByBodyTextContentSize(const gfx::Size& size);
    /// Grows to the body (and title) text and sets the texts; null texts count as empty.
    void resizeWithText(const char* body, const char* title);
    /// Grows to the body and tail texts (and title), the body keeping its distance from the top
    /// and the tail from the bottom; without a tail control it is `resizeWithText`.
    void resizeWithBodyTailText(const char* body, const char* tail, const char* title);
    /// Width the title needs on one line; 0 without a title font.
    float getRequiredTitleTextWidth(const char* text);
    /// Size a text needs in the font at the layout width; zero without a font or a build.
    gfx::Size getRequiredBodyTextSize(CCQ7Font* font, float width, const char* text);
    void setGuaranteeWidthOnLinebreak(bool on) { m_guaranteeWidth = on; }

    ControlProperty* getResizeSceneControl() const { return m_resizeRecord; }
    /// The sprite of "<scene>resize" (the frame the popup resizes), or null.
    CCQ7Sprite* getResizeSprite() const { return m_resizeSprite; }
    ControlProperty* getTitleTextControl() const { return m_titleRecord; }
    ControlProperty* getBodyTextControl() const { return m_bodyRecord; }
    ControlProperty* getTailTextControl() const { return m_tailRecord; }
    const gfx::Rect& getMinRect() const { return m_minRect; }
    const gfx::Size& getMaxPopupSize() const { return m_maxSize; }
    float getMaxBodyTextWidth() const { return m_maxBodyTextWidth; }

    /// Factor applied to the font size and added to a measured width.
    static constexpr float kWidthMargin = 0.15f;

protected:
    CCQ7ResizablePopup() = default;

    /// Arrange flags a control starts from before they are derived (the base: 0).
    virtual int initialArrangeFlag(const char* name) const;
    /// Whether horizontal fixing applies to a control with these flags (the base: always).
    virtual bool horizontalFixingAllowed(int flags) const;
    /// Whether a control with these flags stretches its width (the base: stretch-width flag).
    virtual bool stretchesWidth(int flags) const;
    /// Maximum size set at the end of the preparation.
    virtual gfx::Size defaultMaxSize() const;
    /// Extra placement of a non-font control after it took its position (the base: nothing).
    virtual void afterArrange(gfx::Node* node, ControlProperty* record, const gfx::Size& size);
    /// Whether a control inside another one is arranged too (the base: the body, title and tail).
    virtual bool arrangesNested(ControlProperty* record) const;
    /// Last change of a control's arranged position before the fixing rules (the base: none).
    virtual void adjustArrangedPosition(ControlProperty* record, bool inside, const gfx::Size& growth,
                                        const gfx::Vec2& offset, gfx::Vec2& pos) const;

    /// Arrange flags of every other top-level control against the reference rectangle (the
    /// "<scene>resize" control becomes the resize record). `keepAuthored`: the record's own flags
    /// are kept and layer controls stretch in width too.
    void classifyControls(const gfx::Rect& reference, ControlProperty* extraRole, bool keepAuthored);
    /// A control's arranged size (stretch flags) and position (record centre plus offset, or its
    /// tail-mode place) before the inside and fixing rules.
    void arrangedSizeAndPosition(ControlProperty* record, const gfx::Size& growth, const gfx::Vec2& offset,
                                 bool tailMode, gfx::Size& size, gfx::Vec2& pos) const;
    /// Moves the position by (hx, hy) along the fixing flags and gives the node it and the size
    /// (a font as its layout box, else `afterArrange`).
    void placeArranged(gfx::Node* node, ControlProperty* record, gfx::Vec2 pos, const gfx::Size& size, float hx,
                       float hy);

    /// The authored rectangle as the smallest, and the body and tail roles with their stretch flags.
    void prepareBodyAndTail();
    /// The record's rectangle in the root's space (a child's origin converted through world space).
    gfx::Rect rectInRoot(ControlProperty* record) const;
    /// The record of the first existing name, and its node as a font.
    ControlProperty* findTextRole(const char* name, const char* childName, CCQ7Font** font) const;

    gfx::Rect m_minRect;                       ///< UI rectangle as authored
    gfx::Size m_maxSize{20.0f, 20.0f};         ///< size the popup may grow to
    float m_maxBodyTextWidth = 10.0f;          ///< layout width for measuring the body
    float m_maxTailTextWidth = 10.0f;          ///< layout width for measuring the tail
    ControlProperty* m_resizeRecord = nullptr;  ///< "<scene>resize"
    CCQ7Sprite* m_resizeSprite = nullptr;       ///< its sprite
    ControlProperty* m_titleRecord = nullptr;   ///< "<text>title" or "<_text>title"
    CCQ7Font* m_titleFont = nullptr;            ///< its font
    ControlProperty* m_bodyRecord = nullptr;    ///< "<text>body" or "<_text>body"
    CCQ7Font* m_bodyFont = nullptr;             ///< its font
    ControlProperty* m_tailRecord = nullptr;    ///< "<text>tail" or "<_text>tail"
    CCQ7Font* m_tailFont = nullptr;             ///< its font
    bool m_guaranteeWidth = false;              ///< a wrapped body reports the full layout width
    float m_bodyCenterY = 0.0f;                 ///< body centre in tail mode, from the popup bottom
    float m_tailCenterY = 0.0f;                 ///< tail centre in tail mode, from the popup bottom
    float m_bodyHeight = 0.0f;                  ///< body height in tail mode
    float m_tailHeight = 0.0f;                  ///< tail height in tail mode
    gfx::Rect m_bodyRect;                       ///< body rectangle in the root's space
};
