// @file The character token strip of the creation scene.
#include "items/rotationTokenListScroll.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <string>

#include "host/engine/Actions.h"
#include "host/engine/Clock.h"
#include "host/engine/Touch.h"
#include "host/engine/Menu.h"
#include "items/CardPopupHelpers.h"
#include "items/cCharacterCreateSceneV49.h"
#include "items/rotationCardItem.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/create_func.h"

namespace {

// Shows character tokens on an endless horizontal strip whose centre token is the largest and
// brightest. One pixel offset on a ring of entries holds the position: layout turns it into
// places, and showUp applies these to the items. Drags change the offset directly, while buttons,
// flings and taps start a timed scroll that ends on a whole slot. The frame update drives that
// scroll, the card-in animation, the fades and the delayed return of touches. Choosing a token
// scrolls it to the centre first and only then reports it.
constexpr float kButtonSeconds = 0.2f;
constexpr float kFlingSeconds = 0.6f;
constexpr float kSnapSeconds = 0.05f;
constexpr float kHalfPi = 1.5707963f;
constexpr float kBackOvershoot = 1.70158f;

}  // namespace

// Builds the strip's geometry alone, without a screen or items: offsets, layout and scrolling
// work, but showUp has nothing to draw and onTouchBegan refuses touches.
rotationTokenListScroll* rotationTokenListScroll::create(int entries, int width) {
    return init_autorelease(new (std::nothrow) rotationTokenListScroll(), [&](rotationTokenListScroll* strip) {
        strip->m_built = strip->initStrip(entries, width) ? 1 : 0;
        return strip->m_built == 1;
    });
}

rotationTokenListScroll* rotationTokenListScroll::create(const char* file, const char* scene, gfx::Node* cardIn) {
    return init_autorelease(new (std::nothrow) rotationTokenListScroll(),
                            [&](rotationTokenListScroll* strip) { return strip->init(file, scene, cardIn); });
}

bool rotationTokenListScroll::init(const char* file, const char* scene, gfx::Node* cardIn) {
    // A negative m_built means not built yet; after that a repeated call only answers the first
    // result.
    if (m_built >= 0) return m_built == 1;
    const std::vector<_FIRST_CREATE_CARD_INFO> rows = cCharacterCreateSceneV49::firstCreateRows();
    if (rows.empty()) {
        m_built = 0;
        return false;
    }
    return initScreen(file, scene, rows, cardIn);
}

rotationTokenListScroll* rotationTokenListScroll::create(const char* file, const char* scene,
                                                         const std::vector<_FIRST_CREATE_CARD_INFO>& rows,
                                                         gfx::Node* cardIn) {
    return init_autorelease(new (std::nothrow) rotationTokenListScroll(), [&](rotationTokenListScroll* strip) {
        return strip->initScreen(file, scene, rows, cardIn);
    });
}

bool rotationTokenListScroll::initScreen(const char* file, const char* scene,
                                         const std::vector<_FIRST_CREATE_CARD_INFO>& rows, gfx::Node* cardIn) {
    if (m_built >= 0) return m_built == 1;
    // Marked as failed up front, so each early return below leaves a lasting failure; only the
    // last step sets 1.
    m_built = 0;
    CCQ7AnimationUILayerEx* screen = CCQ7AnimationUILayerEx::simpleUI(file, scene);
    gfx::Node* scroll = screen ? screen->getControl("<layer>scroll") : nullptr;
    if (!scroll) return false;
    // Up to six neighbouring places are drawn at once, but an entry has one item and can stand in
    // one place only. Doubling a short list gives the ring more entries: 4 rows become 8, where
    // entries 1 and 5 show the same row.
    const size_t entries = rows.size() <= 5 ? rows.size() * 2 : rows.size();
    if (!initStrip(static_cast<int>(entries), static_cast<int>(scroll->getContentSize().width))) return false;
    m_screen = screen;
    addChild(screen);
    screen->setCommandTarget(this, &rotationTokenListScroll::onScreenCommand);
    // Only the buttons take touches above the strip; the rest of the screen and the items leave them to it.
    screen->preventTouchInside(false);
    setPadControls(screen->getControl("<btn>left"), screen->getControl("<btn>right"), scroll);
    m_inner = gfx::Node::create();
    m_inner->setContentSize(scroll->getContentSize());
    scroll->addChild(m_inner.get());
    for (size_t i = 0; i < entries; ++i) {
        rotationCardItem* item = rotationCardItem::create(rows[i % rows.size()], static_cast<int>(i), true);
        if (!item) continue;
        // The list grows by entry index and not by push_back, so an item that failed to build
        // leaves a null place and the later ones keep their index.
        m_items.resize(i + 1);
        m_items[i] = item;
        m_inner->addChild(item);
        item->getLayer()->setCommandTarget(this, &rotationTokenListScroll::onScreenCommand);
        item->getLayer()->preventTouchInside(false);
    }
    showUp();
    if (cardIn) prevAnimationAction(cardIn);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_built = 1;
    return true;
}

gfx::Vec2 rotationTokenListScroll::stripPoint(gfx::Touch* touch) const {
    const gfx::Vec2 world = touch->getLocation();
    return m_padScroll ? m_padScroll->convertToNodeSpace(world) : convertToNodeSpace(world);
}

bool rotationTokenListScroll::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    if (!touch || !m_screen || !m_touchEnabled || !isVisible()) return false;
    for (gfx::Node* button : {m_padLeft.get(), m_padRight.get()}) {
        if (!button || !button->isVisible() || !button->getParent()) continue;
        // The bounding box is in the parent's space, so the touch is converted there. A touch on a
        // visible arrow is declined here and left to the button.
        if (button->getBoundingBox().containsPoint(button->getParent()->convertToNodeSpace(touch->getLocation())))
            return false;
    }
    const gfx::Vec2 at = stripPoint(touch);
    const gfx::Size size = m_padScroll ? m_padScroll->getContentSize() : getContentSize();
    if (at.x < 0 || at.y < 0 || at.x >= size.width || at.y >= size.height) return false;
    touchBegan(at.x, at.y, gfx::Clock::wallMilliseconds());
    return m_touching;
}

void rotationTokenListScroll::onTouchMoved(gfx::Touch* touch, gfx::Event*) {
    if (touch) touchMoved(stripPoint(touch).x, gfx::Clock::wallMilliseconds());
}

void rotationTokenListScroll::onTouchEnded(gfx::Touch* touch, gfx::Event*) {
    if (!touch) return;
    const gfx::Vec2 at = stripPoint(touch);
    touchEnded(at.x, at.y, gfx::Clock::wallMilliseconds());
}

rotationCardItem* rotationTokenListScroll::getItem(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_items.size() ? m_items[static_cast<size_t>(index)].get()
                                                                     : nullptr;
}

int rotationTokenListScroll::getSelectedTokenUID() const {
    const rotationCardItem* item = getItem(m_selected);
    return item ? item->get().itemInfoUID : -1;
}

void rotationTokenListScroll::onScreenCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (name == "<btn>token") {
        OnCommandToken(sender);
    } else {
        OnCommand(name.c_str());
    }
}

void rotationTokenListScroll::OnCommandToken(gfx::Node* button) {
    if (!cardpopup::TakeCommand("<btn>token", 7) || !m_touchEnabled || !button) return;
    m_touchEnabled = false;
    stopAutoScroll();
    selectIndex(button->getTag());
}

void rotationTokenListScroll::prevAnimationAction(gfx::Node* layer) {
    auto* screen = dynamic_cast<CCQ7UILayer*>(layer);
    if (!screen) return;
    // At offset 0, slots 1 to 5 hold entries 0 to 4, which is why cards 05 to 09 pair with entry n
    // - 5. Each card takes the scale and alpha of its entry's place as its goal, so the change
    // from cards to items does not jump.
    const std::vector<Placed> placed = layout();
    for (int n = 5; n <= 9; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "<_layer>card%02d", n);
        gfx::Node* place = screen->getControl(name);
        auto* card = place ? dynamic_cast<rotationCardItem*>(place->getChildByTag(100)) : nullptr;
        if (!card) continue;
        CardIn grow{card, 1.0f, card->getChildAlpha(), card->getChildAlpha()};
        for (const Placed& p : placed) {
            if (p.index != n - 5) continue;
            grow.scale = p.scale;
            grow.alpha = p.alpha;
        }
        m_cardIn.push_back(grow);
    }
    m_cardInLayer = layer;
    m_cardInElapsed = 0;
    m_touchEnabled = false;
    showUp();
}

void rotationTokenListScroll::advanceCardIn(float dt) {
    m_cardInElapsed += dt;
    const float t = m_cardInElapsed >= kButtonSeconds ? 1.0f : m_cardInElapsed / kButtonSeconds;
    // A back ease-in: at t = 0.5 it gives 0.25 * (1.351 - 1.702) = -0.088, so the scale first
    // moves a little away from its goal. The alpha below uses plain t and stays between its two
    // ends.
    const float eased = t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    for (const CardIn& grow : m_cardIn) {
        grow.card->setChildScale(1.0f + (grow.scale - 1.0f) * eased);
        grow.card->setChildAlpha(grow.from + static_cast<int>(static_cast<float>(grow.alpha - grow.from) * t));
    }
    if (t >= 1.0f) closePrevAnimation();
}

void rotationTokenListScroll::closePrevAnimation() {
    // This has to be negative before showUp, which keeps the items hidden while the card-in runs.
    // The card list is emptied before the layer that holds the cards is removed.
    m_cardInElapsed = -1;
    m_cardIn.clear();
    if (m_cardInLayer) m_cardInLayer->removeFromParent();
    m_cardInLayer = nullptr;
    showUp();
    enableTouchValue();
}

void rotationTokenListScroll::fadeText(int opacity, float seconds) {
    gfx::Node* text = m_screen ? m_screen->getControl("<text>img_text") : nullptr;
    if (!text) return;
    // A fade still running would work against the new one.
    text->stopAllActions();
    text->runAction(gfx::FadeTo::create(seconds, static_cast<uint8_t>(opacity)));
}

bool rotationTokenListScroll::initStrip(int entries, int width) {
    if (!gfx::Layer::init()) return false;
    m_entries = entries > 0 ? entries : 0;
    autoCalcRect(width);
    scheduleUpdate();
    return true;
}

// Splits the width into five slots and adds one beyond each edge for tokens sliding in and out. A
// width of 500 gives a slot width of 100 and left edges -100, 0, 100, 200, 300, 400 and 500. The
// ring length is a whole number of slots, so wrapping never disturbs alignment. The table holds
// half a sine wave, one value per pixel: 0 at the left edge and 1 in the middle.
void rotationTokenListScroll::autoCalcRect(int width) {
    m_width = width > 0 ? width : 0;
    m_w = m_width / 5;
    m_slotX[0] = static_cast<float>(-m_w);
    for (int i = 1; i < 6; ++i) m_slotX[i] = static_cast<float>((i - 1) * m_w);
    m_slotX[6] = static_cast<float>(m_width);
    m_length = m_entries * m_w;
    m_offset = 0;
    m_sine.assign(static_cast<size_t>(m_width), 0.0f);
    for (int i = 0; i < m_width; ++i)
        m_sine[static_cast<size_t>(i)] =
            static_cast<float>(std::sin(i * 180.0 / m_width * 3.141592 / 180.0));
}

float rotationTokenListScroll::sineAt(int i) const {
    return i >= 0 && i < m_width ? m_sine[static_cast<size_t>(i)] : 0.0f;
}

int rotationTokenListScroll::wrap(int offset) const {
    if (m_length <= 0) return 0;
    const int r = offset % m_length;
    // The remainder takes the sign of the offset, so -30 on a ring of 1000 becomes 970.
    return r < 0 ? r + m_length : r;
}

// Gives the amount to add to an offset to reach a whole slot. The strip moves on to the next slot
// only when more than three quarters of the way there, otherwise it falls back. With a slot width
// of 100, moving right a remainder of 75 gives -75 and 76 gives +24; moving left 20 gives -20 and
// 30 gives +70.
int rotationTokenListScroll::correctPosition(bool left, int offset) const {
    if (m_w < 1 || m_length <= 0) return 0;
    const int r = wrap(offset) % m_w;
    const int quarter = m_w / 4;
    if (left) return r < quarter ? -r : m_w - r;
    return r <= m_w - quarter ? -r : m_w - r;
}

// Computes where entries stand for the current offset without changing anything. With slot width
// 100 and offset 230, the shift is 30 and the first entry 2, so slot 1 shows entry 2 at x = -30
// and slot 3 shows entry 4 at 170. An aligned strip gives seven places; slot 0 is then listed but
// not shown.
std::vector<rotationTokenListScroll::Placed> rotationTokenListScroll::layout() const {
    std::vector<Placed> placed;
    if (m_w < 1 || m_entries <= 0) return placed;
    const int offset = wrap(m_offset);
    const int shift = offset % m_w;
    const int first = (offset - shift) / m_w;
    for (int k = 0; k < kSlots; ++k) {
        const float x = m_slotX[k] - static_cast<float>(shift);
        if (x < static_cast<float>(-m_w) || x > static_cast<float>(m_width)) continue;
        int index = (first + k - 1) % m_entries;
        if (index < 0) index += m_entries;
        Placed p{index, k, x, 0.0f, 0, 0.0f, 0, k >= 1};
        const int at = static_cast<int>(x) + m_w / 2;
        const float s = sineAt(at);
        float alpha = s * 255.0f;
        // Below 240 the alpha is squeezed into a dimmer band, so the centre stands out. At width
        // 500 the centre has sine 1, giving alpha 255 and scale 1; its neighbour has sine 0.809,
        // giving alpha 147 and scale 0.885.
        if (alpha < 240.0f) alpha = s * 64.0f + 96.0f;
        p.y = -(1.0f - s) * 96.0f;
        p.z = static_cast<int>(s * 255.0f);
        p.scale = s * 0.6f + 0.4f;
        const int fromEdge = at < m_width - at ? at : m_width - at;
        if (fromEdge < m_w / 2) {
            // Tokens whose middle is near an edge shrink by the part of a slot they have left or
            // entered. With slot width 100 and shift 50, slots 1 and 6 both get scale 0.4 * 0.5 =
            // 0.2 and alpha 96 * 0.2 = 19.
            const float fraction = k <= 2 ? static_cast<float>(m_w - shift) / static_cast<float>(m_w)
                                          : static_cast<float>(shift) / static_cast<float>(m_w);
            p.scale *= fraction;
            if (p.scale < 0.05f) p.scale = 0.0f;
            alpha *= p.scale;
        }
        p.alpha = static_cast<int>(alpha);
        placed.push_back(p);
    }
    return placed;
}

void rotationTokenListScroll::showUp() {
    m_offset = wrap(m_offset);
    if (m_items.empty()) return;
    // All items are hidden first, because an entry that has left the window no longer appears in
    // the layout.
    for (const gfx::RefPtr<rotationCardItem>& item : m_items)
        if (item) item->setVisible(false);
    // The card-in cards stand in for the items until they have grown into place.
    if (m_cardInElapsed >= 0) return;
    for (const Placed& p : layout()) {
        rotationCardItem* item = getItem(p.index);
        if (!item || !p.shown) continue;
        item->setVisible(true);
        item->setPosition(gfx::Vec2(p.x, p.y));
        item->setLocalZOrder(p.z);
        item->setChildScale(p.scale);
        item->setChildAlpha(shownAlpha(p.slot));
    }
}

void rotationTokenListScroll::onScrolling(int delta, float seconds, std::function<void()> then) {
    // A running scroll is not replaced; a caller that wants to take over must call stopAutoScroll
    // first, as touchBegan and OnCommandToken do.
    if (m_scrolling || m_w < 1 || m_length <= 0) return;
    m_scrollFrom = m_offset;
    // The correction is worked out for the target, not the start, so the scroll ends aligned even
    // when delta is no whole number of slots.
    m_scrollBy = delta + correctPosition(delta < 0, m_offset + delta);
    m_scrollTime = seconds;
    m_scrollElapsed = 0;
    m_scrollThen = std::move(then);
    m_scrolling = true;
    if (seconds <= 0) advanceScroll(0);
}

void rotationTokenListScroll::stopAutoScroll() {
    m_scrolling = false;
    // Dropping the follow-up as well means an interrupted scroll does not report its token later.
    m_scrollThen = nullptr;
}

void rotationTokenListScroll::update(float dt) {
    bool fading = false;
    for (Fade& fade : m_fade) {
        // A fade without a duration does not advance, so shownAlpha keeps answering its start
        // alpha.
        if (!fade.on || fade.seconds <= 0 || fade.elapsed >= fade.delay + fade.seconds) continue;
        fade.elapsed += dt;
        fading = true;
    }
    if (m_cardInElapsed >= 0) advanceCardIn(dt);
    if (m_touchBackIn >= 0) {
        m_touchBackIn -= dt;
        if (m_touchBackIn <= 0) {
            m_touchBackIn = -1;
            enableTouchValue();
        }
    }
    if (m_scrolling) {
        // advanceScroll redraws by itself, so fades need their own redraw only while nothing
        // scrolls.
        advanceScroll(dt);
    } else if (fading) {
        showUp();
    }
}

void rotationTokenListScroll::advanceScroll(float dt) {
    m_scrollElapsed += dt;
    const float t = m_scrollTime > 0 ? m_scrollElapsed / m_scrollTime : 1.0f;
    if (t >= 1.0f) {
        // The end comes from the stored start and distance, so rounding in the steps before cannot
        // leave the strip off a slot.
        m_offset = wrap(m_scrollFrom + m_scrollBy);
        m_scrolling = false;
        showUp();
        // The follow-up is moved out and the scroll marked as over before the call, so it may
        // start another scroll or set a new follow-up.
        std::function<void()> then = std::move(m_scrollThen);
        m_scrollThen = nullptr;
        if (then) then();
        return;
    }
    // The sine makes the scroll fast at first and slow at the end: halfway through the time, a
    // distance of 100 has covered 71.
    m_offset = wrap(m_scrollFrom + static_cast<int>(std::lround(m_scrollBy * std::sin(t * kHalfPi))));
    showUp();
}

void rotationTokenListScroll::OnCommand(const char* name) {
    if (!name || !cardpopup::TakeCommand(name, 7)) return;
    if (!m_touchEnabled || m_w < 1 || m_length <= 0) return;
    const int r = wrap(m_offset) % m_w;
    const std::string command = name;
    if (command == "<btn>right") {
        // From an aligned offset of 200 with slot width 100, right scrolls to 300 and left to 100.
        onScrolling(m_w - r, kButtonSeconds, nullptr);
    } else if (command == "<btn>left") {
        onScrolling(r - m_w, kButtonSeconds, nullptr);
    }
}

void rotationTokenListScroll::enableTouchValue() {
    m_touchEnabled = true;
    m_scrolling = false;
}

void rotationTokenListScroll::touchBegan(float x, float y, int64_t ms) {
    m_touching = false;
    if (!m_touchEnabled || !isVisible() || x < 0 || x >= static_cast<float>(m_width)) return;
    m_touching = true;
    m_startX = m_lastX = x;
    m_startY = y;
    m_lastDx = 0;
    m_lastMs = ms;
    stopAutoScroll();
}

void rotationTokenListScroll::touchMoved(float x, int64_t ms) {
    if (!m_touching) return;
    const float dx = x - m_lastX;
    const double tenths = static_cast<double>(ms - m_lastMs) / 100.0;
    // Movement slower than one pixel per tenth of a second is ignored, so a resting finger does
    // not shift the strip. Two events in the same millisecond count as fast, which also avoids
    // dividing by zero. A move to the right lowers the offset, so tokens follow the finger.
    if (tenths <= 0 || std::fabs(dx) / tenths >= 1.0) m_offset = wrap(m_offset - static_cast<int>(dx));
    m_lastX = x;
    m_lastDx = dx;
    m_lastMs = ms;
    showUp();
}

void rotationTokenListScroll::touchEnded(float x, float y, int64_t ms) {
    if (!m_touching) return;
    m_touching = false;
    // Measured from the last move event, or from the start of the touch when there was none.
    const int64_t elapsed = ms - m_lastMs;
    const float distance = std::hypot(x - m_startX, y - m_startY);
    if (distance < 5.0f && elapsed < 300) {
        const int index = entryAt(x);
        if (index >= 0) selectIndex(index);
        return;
    }
    const int against = m_lastDx > 0 ? -1 : 1;
    // A fling needs a quick last move and a drag of at least one slot. With slot width 100 and 250
    // ms since the last move, the speed is 50 * 0.7 = 35 and the scroll 350 pixels before
    // alignment; the cap of 50 allows five slots.
    if (std::fabs(m_lastDx) > 24.0f && std::fabs(x - m_startX) >= static_cast<float>(m_w)) {
        float speed = static_cast<float>(300 - elapsed) * 0.7f;
        if (speed > 50.0f) speed = 50.0f;
        if (speed < 0.0f) speed = 20.0f;
        if (speed > 10.0f) {
            onScrolling(against * static_cast<int>(static_cast<float>(m_w) * speed / 10.0f), kFlingSeconds, nullptr);
            return;
        }
    }
    // The distance of 1 only carries the direction; the correction does the rest. With slot width
    // 100 and a drag to the left, offset 80 goes on to 100 and offset 60 returns to 0.
    onScrolling(against, kSnapSeconds, nullptr);
}

int rotationTokenListScroll::entryAt(float x) const {
    for (const Placed& p : layout())
        if (p.shown && x >= p.x && x < p.x + static_cast<float>(m_w)) return p.index;
    return -1;
}

void rotationTokenListScroll::selectIndex(int index) {
    const float centre = m_slotX[3];
    for (const Placed& p : layout()) {
        if (p.index != index || !p.shown) continue;
        // The exact comparison works because slot positions and shift are whole pixels. With slot
        // width 100 a token at 400 is 200 from the centre, so the scroll adds 200 to the offset
        // and reports the token on arrival.
        if (p.x == centre) {
            showSelectTokenInfo(index);
        } else {
            onScrolling(static_cast<int>(p.x - centre), kButtonSeconds, [this, index]() { showSelectTokenInfo(index); });
        }
        return;
    }
}

void rotationTokenListScroll::showSelectTokenInfo(int index) {
    m_selected = index;
    static const int kDimmed[kSlots] = {0, 80, 50, 0, 50, 80, 0};
    for (Fade& fade : m_fade) fade = Fade{};
    const std::vector<Placed> placed = layout();
    // The token is centred and the strip aligned by now, so the list position equals the slot
    // number and the centre gets the middle value.
    for (size_t i = 0; i < placed.size(); ++i) {
        Fade& fade = m_fade[placed[i].slot];
        fade.on = true;
        fade.from = kDimmed[i < static_cast<size_t>(kSlots) ? i : kSlots - 1];
    }
    showUp();
    fadeText(0, 0.1f);
    if (m_onSelect) {
        m_onSelect(index);
    } else {
        // With no listener the strip restores itself at once; with one, this method leaves the
        // selection and the dimming in place.
        reactiveToken();
    }
}

void rotationTokenListScroll::reactiveToken() {
    m_selected = -1;
    int shown = 0;
    for (const Placed& p : layout()) {
        if (!p.shown) continue;
        Fade& fade = m_fade[p.slot];
        // On an aligned strip the third shown place is slot 3, the centre. Its fade ends after 0.3
        // s and the others after 0.4 s, before touches return at 0.6 s.
        const bool third = ++shown == 3;
        fade.from = third ? 168 : (fade.on ? fade.from : p.alpha);
        fade.on = true;
        fade.delay = 0.1f;
        fade.seconds = third ? 0.2f : 0.3f;
        fade.elapsed = 0;
    }
    m_touchBackIn = 0.6f;
    fadeText(255, 0.2f);
    showUp();
}

// Fades belong to places on the screen, not to entries, and blend from the start alpha to what
// layout gives now. For a start of 168, a goal of 255, a delay of 0.1 and a duration of 0.2, an
// elapsed time of 0.2 gives 168 + 43 = 211.
int rotationTokenListScroll::shownAlpha(int slot) const {
    if (slot < 0 || slot >= kSlots) return 0;
    int target = 0;
    for (const Placed& p : layout())
        if (p.slot == slot) target = p.alpha;
    const Fade& fade = m_fade[slot];
    if (!fade.on) return target;
    if (fade.seconds <= 0 || fade.elapsed <= fade.delay) return fade.from;
    const float t = (fade.elapsed - fade.delay) / fade.seconds;
    if (t >= 1.0f) return target;
    return fade.from + static_cast<int>(static_cast<float>(target - fade.from) * t);
}

void rotationTokenListScroll::setPadControls(gfx::Node* left, gfx::Node* right, gfx::Node* scroll) {
    m_padLeft = left;
    m_padRight = right;
    m_padScroll = scroll;
}

// Turns a pad key into a touch at the middle of an arrow or of the strip, so it takes the same
// path as a finger. It answers true only when a touch was sent; releases, a running scroll and a
// hidden or disabled arrow send none.
bool rotationTokenListScroll::onPadKeyState(int key, bool pressed) {
    if (m_scrolling || !pressed) return false;
    gfx::Vec2 at;
    if (key == 1012 || key == 1013) {
        gfx::Node* button = (key == 1012 ? m_padLeft : m_padRight).get();
        auto* item = dynamic_cast<gfx::MenuItem*>(button);
        if (!button || !button->isVisible() || (item && !item->isEnabled())) return false;
        const gfx::Rect box = button->getBoundingBox();
        const gfx::Vec2 centre(box.getMidX(), box.getMidY());
        at = button->getParent() ? button->getParent()->convertToWorldSpace(centre) : centre;
    } else if (key == 1004) {
        gfx::Node* scroll = m_padScroll.get();
        if (!scroll) return false;
        const gfx::Size size = scroll->getContentSize();
        at = scroll->convertToWorldSpace(gfx::Vec2(size.width / 2, size.height / 2));
    } else {
        return false;
    }
    cUtil::MakeFakeTouchMessage(at.x, at.y, 0);
    return true;
}
