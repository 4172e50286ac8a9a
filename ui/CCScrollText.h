// @file The scrolling text control: a text longer than its box that scrolls by itself, under the finger, or both.
#pragma once

#include <sys/time.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "host/engine/Renderer.h"
#include "host/engine/Types.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7ScrollBar.h"
#include "ui/CCQ7UILayer.h"
#include "ui/Q7String.h"

class Q7Stroke;
struct XTRACK_TEXT;

namespace gfx {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace gfx

/// A `CCQ7FontEx` for texts longer than their box: a one-row ticker running horizontally (and
/// looping with a repeat copy of the text), or a text of several rows scrolling vertically on its
/// own, under the finger (with fling and bounce back), or both.
///
/// Made by `Create` from a "<text>" control (a plain `CCQ7FontEx` when its parameters ask for no
/// scrolling), by the other creation functions, or by `create` / `scrollTextWithFile`
/// (autoreleased); owned by its parent. It owns its scroll data (only while the text needs
/// scrolling) and its repeat copy (child tag 100).
///
/// Parameters (a track's text): "key:value" items separated by ",": "font" (string-table key),
/// "scrolltype" ("auto", "user", "auto_user"; required for scrolling), "speed", "delay",
/// "offset", "ScrollOffsetWeight", "dir" ("l", "r", "u", "d"), "AutoScrollLoop", "noscrollalign"
/// ("l", "c", "r"), "bar" (0 or 1).
///
/// Scroll position: the local position of the scroll data is the offset of the text in its box;
/// x grows to the right, y grows as the text moves up. A vertical text shows its top at y = 0 and
/// its end at y = text height - box height.
///
/// Points of attention:
/// - `setText` starts over: `reset`, then measures the text in the box and builds the scroll
///   data, the repeat copy, the touch listener and the frame update as the options ask.
/// - Only vertical texts take touches (a swallowing listener with the node's scene-graph priority).
/// - A fling ends at most a margin beyond either end of the text (not around its top); the
///   bounce back that follows returns it into range in 0.075 s.
/// - A one-pass ticker (automatic, not looping) calls its end callback once and stops.
/// - Drawing is clipped to the box by a scissor rectangle (inside any clipping already on); a
///   vertical text draws a scroll bar on the right edge that fades out within a second of the
///   last movement.
/// - Touch samples and the bar's fade use the wall clock (`gfx::Clock`), motions use frame time.
/// - Main thread only.
class CCScrollText : public CCQ7FontEx {
public:
    /// Tag of the repeat copy.
    static constexpr int kSecondFontTag = 100;

    /// Directions of `Option::direction`.
    enum ScrollDirection { kDirectionLeft = 0, kDirectionRight = 1, kDirectionUp = 2, kDirectionDown = 3 };
    /// Values of `Option::mode`.
    enum ScrollMode { VERTICAL = 0, HORIZONTAL = 1 };
    /// Values of `ScrollData::dragState`.
    enum ScrollState { SCROLLSTATE_IDLE = 0, SCROLLSTATE_SLIDING = 1 };

    /// The options of a scrolling text (defaults as constructed; the keys are those of `ParseParam`).
    struct Option {
        int mode = 1;                ///< 0 vertical, 1 horizontal ("dir")
        int direction = 0;           ///< 0 left, 1 right, 2 up, 3 down ("dir")
        int automatic = 1;           ///< the text moves by itself ("scrolltype")
        float speed = 50.0f;         ///< points per second ("speed")
        float offset = -1.0f;        ///< start point as a fraction of the box; -1 default ("offset")
        float delay = 0.0f;          ///< seconds before the automatic scroll starts ("delay")
        float offsetWeight = 1.0f;   ///< multiplier of finger movement ("ScrollOffsetWeight")
        bool user = false;           ///< touch scrolling allowed ("scrolltype")
        bool bar = true;             ///< scroll bar shown ("bar")
        int noScrollAlign = 1;       ///< alignment of a text that fits: 0 left, 1 centre, 2 right
        Q7String font;               ///< font name ("font")
        bool loop = true;            ///< the automatic scroll wraps around ("AutoScrollLoop")
    };

    /// The scroll state of a text that needs scrolling.
    struct ScrollData {
        gfx::Vec2 localPosition;     ///< offset of the text inside the box
        float leftLimit = 0.0f;      ///< x bound of a horizontal pass
        float rightLimit = 0.0f;     ///< x bound of a horizontal pass
        float upperLimit = 0.0f;     ///< y bound of a vertical pass
        float lowerLimit = 0.0f;     ///< y bound of a vertical pass
        float loopGap = 0.0f;        ///< distance between the text and its repeat copy
        bool bar = false;            ///< the text draws a scroll bar ("bar")
        bool barVisible = false;     ///< the scroll bar shows
        CCQ7BarFade barFade;         ///< the offset and time of the last bar refresh
        gfx::Vec2 touchPoint;        ///< last touch point, node space
        bool moveCheck = false;      ///< from touch-began until the drag threshold
        bool slidingCancel = false;  ///< a damped drag step: no fling
        int dragState = 0;           ///< 1 while dragging
        timeval lastTouchTime{};     ///< time of the last touch sample

        const gfx::Vec2& getBarLastPos() const { return barFade.lastPosition; }
        void setBarLastPos(const gfx::Vec2& position) { barFade.lastPosition = position; }
        const timeval& getBarLastDrawTime() const { return barFade.lastMove; }
        void setBarLastDrawTime(const timeval& time) { barFade.lastMove = time; }
    };

    using EndCallback = std::function<void(gfx::Node*)>;

    GFX_CREATE_FUNC(CCScrollText)
    /// A scrolling text of that font (null when it cannot be opened) laid out in `box`.
    static CCScrollText* scrollTextWithFile(const char* path, float size, int quality, const gfx::Rect& box);
    ~CCScrollText() override;

    // --- creation from authored controls (autoreleased, null on failure) ---
    /// The node of a "<text>" control: from its script record's text, or from its text track
    /// (with or without parameters); null for a null or track-less record.
    static CCQ7FontEx* Create(CCQ7UILayer::ControlProperty* record);
    /// `CreateWithScript`.
    static CCQ7FontEx* Create(const char* script, gfx::Rect& rect, gfx::Vec2& position);
    /// A scrolling text when the parameters ask for scrolling; else a plain font of the
    /// string-table key that remains after the ";vtop" / ";vbottom" / ";vcenter", ";slink" /
    /// ";wlink" / ";alink" and ";hcenter" suffixes are taken off. Centred at `position`.
    static CCQ7FontEx* CreateWithScript(const char* script, gfx::Rect& rect, gfx::Vec2& position);
    /// A plain font of the track's look showing the text of `key` ("font/" + `fontName`, or the
    /// default font when the name is empty); when the font cannot be opened, the default font
    /// showing the key itself.
    static CCQ7FontEx* CreateWithTextTrack(const XTRACK_TEXT* text, const char* fontName, const char* key,
                                           gfx::Rect& rect, gfx::Vec2& position, int autoSizeType);
    /// `script` holds the parameters: a scrolling text of the track's look, or `CreateWithTextTrack`.
    static CCQ7FontEx* CreateWithTextTrackAndScript(const XTRACK_TEXT* text, const char* fontName, const char* key,
                                                    const char* script, gfx::Rect& rect, gfx::Vec2& position);
    /// Keeps the box and options and takes the look: of the text track, else of the string-table
    /// entry of the font key, else the default font; then shows the text (of `key`, the entry, or
    /// the key itself). False only when no font opens.
    bool Setup(const gfx::Rect& box, Option& option, const XTRACK_TEXT* text, const char* fontName, const char* key);

    /// Splits "key:value" parts at ","; true when a recognised "scrolltype" was given.
    static bool ParseParam(Q7String params, Option& option);
    /// Text track codes to font alignments: horizontal 0 -> 1, 2 -> 2, other -> 0; vertical
    /// 1 -> 4, 2 -> 6, other -> 5.
    static int convertTextTrackHoriz(char code);
    static int convertTextTrackVert(char code);

    /// Copies the options; an offset of exactly -1 becomes 0.75 (horizontal) or 0.5 (vertical),
    /// then the offset is clamped to 0..1.
    void setOption(const Option& option);
    const Option& getOption() const { return m_option; }
    void setBox(const gfx::Rect& box) { m_box = box; }
    const gfx::Rect& getBox() const { return m_box; }
    bool IsVerticalMode() const { return m_option.mode == 0; }
    bool IsHorizontalMode() const { return m_option.mode == 1; }
    bool IsScrollable() const { return m_isScrollable; }
    bool isTouchScroll() const { return m_touchScroll; }
    const gfx::Size& getTextSize() const { return m_textSize; }
    const ScrollData* getScrollData() const { return m_scrollData.get(); }

    /// Starts over, measures and sets up scrolling as the options ask.
    void setText(const char* text) override;
    /// Back to a plain text: listener, update, flags, alignments, layout, scroll data and copy.
    void reset();
    /// The repeat copy (child tag 100) when it is a font node, else null.
    CCQ7Font* getSecondFont() const;
    /// The base colour change and the same colour on the repeat copy.
    void setTextColor(const gfx::Color4B& color) override;
    /// (0, 0) without scroll data.
    gfx::Vec2 getLocalPosition() const;
    /// Stores the position (nothing without scroll data) and places the cached texture.
    void setLocalPosition(const gfx::Vec2& position);
    void updateRenderTexturePos();
    void setVisibleScrollBar(bool visible);
    template <class T>
    void setAutoScrollEndCallback(T* target, void (T::*member)(gfx::Node*)) {
        m_endCallback = target ? EndCallback([target, member](gfx::Node* n) { (target->*member)(n); }) : EndCallback();
    }
    void setAutoScrollEndCallback(EndCallback callback) { m_endCallback = std::move(callback); }

    void scheduleAutoScroll();
    void unscheduleUpdateScroll();
    void resetScrollWaitTime() { m_waited = 0.0f; }
    /// Automatic and not looping.
    bool CheckAutoScrollOnce() const { return m_option.automatic != 0 && !m_option.loop; }
    void OnAutoScrollEndCallback();
    /// The frame update of the automatic scroll.
    void updateAutoScroll(float dt);
    /// One automatic step along x (speed x dt, left or right), after the wait.
    void updateAutoHorizontalScroll(float dt);
    /// One automatic step along y unless a touch holds the text (the bar shows then).
    void updateAutoVerticalScroll(float dt);
    void horizontalScroll(float dx);
    void verticalScroll(float dy);
    /// Wrap-around (or the end of a single pass) after a move in `direction`.
    void checkPosition(int direction);

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event);
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event);
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event);
    void onTouchCancelled(gfx::Touch* touch, gfx::Event* event);
    bool checkSliding(const gfx::Vec2& end);
    void checkScroll();
    void endSliding() { checkScroll(); }

    void onExit() override;
    /// A scrolling text is clipped to its box (intersected with a scissor already on).
    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override;
    using gfx::Node::visit;
    /// The text at its scroll offset (unless the cached texture shows it), then the scroll bar.
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    /// The bar's ends (x box width - 5) for the current offset; false without scroll data.
    bool getScrollBarLine(gfx::Vec2& from, gfx::Vec2& to) const;
    /// The scissor rectangle of the box (frame pixels; empty outside the GL view's frame).
    gfx::Rect getClipRect() const;
    /// The stroke of the last bar drawn (null before the first); test hook.
    const Q7Stroke* getBarStrokeForTest() const { return m_barStroke; }

    gfx::EventListenerTouchOneByOne* getTouchListener() const { return m_touchListener; }

protected:
    CCScrollText();

    void removeTouchListener();
    /// The text height the layout gives for the box (vertical) or its one-row width.
    void measureText();

    /// A new scrolling text set up with the arguments (autoreleased), or null.
    static CCScrollText* scrolling(const gfx::Rect& rect, Option& option, const XTRACK_TEXT* text, const char* fontName,
                                   const char* key);
    /// The look of a text track: colour, outline and shadow (when switched on).
    void applyTrackLook(const XTRACK_TEXT& text);
    /// The repeat copy: a font of the option's font key with this node's outline and shadow.
    CCQ7Font* makeRepeatCopy(const char* shown);
    /// The bar's draw command.
    void drawScrollBar(const gfx::Mat4& transform);

    gfx::Rect m_box;                             ///< the control's rectangle in the parent's space
    Option m_option;                             ///< options copied in by setOption
    Q7String m_fontName;                         ///< font name of the options
    gfx::Size m_textSize;                        ///< measured by setText
    bool m_touchScroll = false;                  ///< touch scrolling was set up
    bool m_isScrollable = false;                 ///< the text does not fit along the scroll axis
    int m_savedHAlign = 0;                       ///< alignments at construction
    int m_savedVAlign = 0;                       ///< alignments at construction
    float m_waited = 0.0f;                       ///< seconds waited before the automatic scroll
    std::unique_ptr<ScrollData> m_scrollData;    ///< only while the text needs scrolling
    gfx::CustomCommand m_clipCommand;            ///< switches the scissor on with the box
    gfx::CustomCommand m_restoreCommand;         ///< restores the scissor after the children
    gfx::CustomCommand m_barCommand;             ///< strokes the scroll bar
    bool m_scissorWasOn = false;                 ///< scissoring before the clip (set when it runs)
    int m_savedScissor[4] = {0, 0, 0, 0};        ///< scissor box before the clip
    Q7Stroke* m_barStroke = nullptr;             ///< the bar's stroke (one reference)
    EndCallback m_endCallback;                   ///< end of a single pass; may be empty
    gfx::EventListenerTouchOneByOne* m_touchListener = nullptr;  ///< vertical touch scrolling (retained)
};
