// @file The character token strip of the creation scene: layout from the half-sine table, snapping and scrolling.
#pragma once

#include <functional>
#include <vector>

#include "host/engine/Layer.h"
#include "host/engine/Ref.h"
#include "rules/TarnelItemRecords.h"
#include "ui/create_func.h"

/// The rotating strip of first-creation tokens. The geometry is kept apart from the drawing so that the
/// layout, the snap and the scroll steps follow the same arithmetic with or without the authored screen.
///
/// Points of attention:
/// - w = strip width / 5 (whole pixels); seven display slots at -w, 0, w, 2w, 3w, 4w and the strip width.
/// - An empty strip or a width w below 1 lays out and scrolls nothing.
/// - One scroll at a time (`kTagScroll`); `update` advances it on stepped time.
/// - Main thread only.
class CCQ7UILayer;
class rotationCardItem;

class rotationTokenListScroll : public gfx::Layer, public create_func<rotationTokenListScroll> {
public:
    static constexpr int kTagScroll = 102;
    static constexpr int kSlots = 7;

    /// One entry placed by the layout.
    struct Placed {
        int index;    ///< entry index
        int slot;     ///< display slot 0..6
        float x, y;   ///< position in the strip
        int z;        ///< z order
        float scale;
        int alpha;    ///< 0..255
        bool shown;   ///< slot 0 joins the list but stays hidden
    };

    static rotationTokenListScroll* create(int entries, int width);
    /// The drawn strip: the screen `scene` of `file` with "<layer>scroll", "<btn>left", "<btn>right" and
    /// "<text>img_text"; one item per row (twice over for 5 rows or fewer) in an inner layer of the scroll layer.
    /// With `cardIn`, its cards "<_layer>card05".."<_layer>card09" (tag 100) grow into the items' places over
    /// 0.2 s, then the card-in layer is removed. Null when the screen or its scroll layer is missing.
    static rotationTokenListScroll* create(const char* file, const char* scene,
                                           const std::vector<_FIRST_CREATE_CARD_INFO>& rows, gfx::Node* cardIn);
    /// The same with the first-creation rows of the tables (`init`); null when there are none.
    static rotationTokenListScroll* create(const char* file, const char* scene, gfx::Node* cardIn);
    /// Builds the drawn strip of the tables' first-creation rows. A strip built already (by any factory)
    /// builds nothing more and answers what its build answered.
    bool init(const char* file, const char* scene, gfx::Node* cardIn);
    using gfx::Layer::init;

    /// w, the slots, the strip length and the half-sine table for a strip `width` pixels wide; offset 0.
    void autoCalcRect(int width);
    int getEntryCount() const { return m_entries; }
    int getItemWidth() const { return m_w; }
    int getLength() const { return m_length; }
    int getOffset() const { return m_offset; }
    void setOffset(int offset) { m_offset = wrap(offset); }
    float slotX(int slot) const { return m_slotX[slot]; }
    /// The half-sine value at pixel i of the strip (0 outside it).
    float sineAt(int i) const;

    /// The snap correction for a move that reaches `offset`; `left` when the move lowers the offset.
    int correctPosition(bool left, int offset) const;
    /// The entries of the current offset in slot order.
    std::vector<Placed> layout() const;
    /// Wraps the offset and draws the layout onto the items: hidden but for the shown slots, placed at the slot
    /// x and y with their z order, scale and current alpha.
    void showUp();

    /// Scrolls by delta plus its snap over `seconds` (sine ease-out), then runs `then`; nothing while a scroll
    /// runs or without entries.
    void onScrolling(int delta, float seconds, std::function<void()> then);
    bool isScrolling() const { return m_scrolling; }
    void stopAutoScroll();
    void update(float dt) override;

    /// "<btn>right" / "<btn>left": one slot in 0.2 s while touches are allowed.
    void OnCommand(const char* name);
    bool isTouchAllowed() const { return m_touchEnabled; }
    void enableTouchValue();
    void setTouchAllowed(bool allowed) { m_touchEnabled = allowed; }

    /// Engine touches of the drawn strip: taken inside the scroll layer (not on the left / right buttons), in
    /// the scroll layer's coordinates and the clock's milliseconds.
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    /// Touch path on strip coordinates and milliseconds of the injectable clock.
    void touchBegan(float x, float y, int64_t ms);
    void touchMoved(float x, int64_t ms);
    /// Tap, fling or snap; a tap reports the entry through `selectAt`.
    void touchEnded(float x, float y, int64_t ms);
    /// The entry under a strip x (slot order), -1 when none.
    int entryAt(float x) const;

    /// Pad keys while no scroll runs: 1012 / 1013 a fake touch at the centre of the left / right button (when it
    /// is visible and enabled), 1004 at the centre of the scroll layer. Answers whether a touch was made.
    bool onPadKeyState(int key, bool pressed);
    /// The buttons and the scroll layer the pad keys touch; any may be null.
    void setPadControls(gfx::Node* left, gfx::Node* right, gfx::Node* scroll);

    /// A token button's command: its tag is the entry; touches stop until the strip comes back.
    void OnCommandToken(gfx::Node* button);
    /// The card-in cards grow and fade towards the items of the same index; `closePrevAnimation` ends it.
    void prevAnimationAction(gfx::Node* layer);
    void closePrevAnimation();
    rotationCardItem* getItem(int index) const;
    CCQ7UILayer* getScreen() const { return m_screen.get(); }

    void setOnSelect(std::function<void(int index)> onSelect) { m_onSelect = std::move(onSelect); }
    /// Selects the entry: centred at once, otherwise scrolled to the centre in 0.2 s first.
    void selectIndex(int index);
    int getSelectedIndex() const { return m_selected; }
    /// The card item id of the chosen token, -1 while none is chosen.
    int getSelectedTokenUID() const;
    /// Remembers the entry, dims the shown entries in layout order to 0, 80, 50, 0, 50, 80, 0 and reports it.
    void showSelectTokenInfo(int index);
    /// Forgets the selection; the shown entries fade back to their layout alpha, touches come back after 0.6 s.
    void reactiveToken();
    /// The alpha an entry shows now: its layout value, or the selection's dimmed or fading value.
    int shownAlpha(int slot) const;

protected:
    rotationTokenListScroll() = default;
    bool initStrip(int entries, int width);
    bool initScreen(const char* file, const char* scene, const std::vector<_FIRST_CREATE_CARD_INFO>& rows,
                    gfx::Node* cardIn);

private:
    int wrap(int offset) const;
    void advanceScroll(float dt);
    void advanceCardIn(float dt);
    void onScreenCommand(gfx::Node* sender, void* command);
    /// The touch in the scroll layer's coordinates.
    gfx::Vec2 stripPoint(gfx::Touch* touch) const;
    void fadeText(int opacity, float seconds);

    int m_entries = 0;
    int m_w = 0;
    int m_width = 0;
    int m_length = 0;
    int m_offset = 0;
    float m_slotX[kSlots] = {};
    std::vector<float> m_sine;          ///< one value per pixel of the strip width
    bool m_touchEnabled = true;
    bool m_scrolling = false;
    int m_scrollFrom = 0;
    int m_scrollBy = 0;
    float m_scrollTime = 0;
    float m_scrollElapsed = 0;
    std::function<void()> m_scrollThen;
    bool m_touching = false;
    float m_startX = 0, m_startY = 0, m_lastX = 0, m_lastDx = 0;
    int64_t m_lastMs = 0;
    int m_selected = -1;
    int m_built = -1;  ///< the build's answer (1 built, 0 failed), -1 before any build
    std::function<void(int)> m_onSelect;
    gfx::RefPtr<gfx::Node> m_padLeft, m_padRight, m_padScroll;
    /// Per display slot: the alpha set by a selection and the fade back to the layout (delay, seconds, elapsed).
    struct Fade {
        bool on = false;
        int from = 0;
        float delay = 0, seconds = 0, elapsed = 0;
    };
    Fade m_fade[kSlots];
    float m_touchBackIn = -1;  ///< seconds until touches come back, -1 when none pending
    gfx::RefPtr<CCQ7UILayer> m_screen;                  ///< child; null for a bare strip
    gfx::RefPtr<gfx::Node> m_inner;                     ///< in the scroll layer; holds the items
    std::vector<gfx::RefPtr<rotationCardItem>> m_items;  ///< children of the inner layer, by entry
    /// The card-in cards growing into the strip: card, target scale and alpha.
    struct CardIn {
        gfx::RefPtr<rotationCardItem> card;
        float scale;
        int from, alpha;
    };
    std::vector<CardIn> m_cardIn;
    gfx::RefPtr<gfx::Node> m_cardInLayer;
    float m_cardInElapsed = -1;  ///< seconds into the card-in, -1 when none runs
};
