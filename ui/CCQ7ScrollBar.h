// @file The scroll bar: the thin thumb that shows which part of a scroll layer's content is in view.
#pragma once

#include <sys/time.h>

#include <cstdint>

#include "host/engine/Types.h"
#include "ui/CCQ7Node.h"

class Q7Stroke;

namespace gfx {
class GLProgram;
}

/// The fade of a bar that shows after its content moves and hides a second after the last move.
///
/// Times come from the wall clock (`gfx::Clock`).
struct CCQ7BarFade {
    gfx::Vec2 lastPosition;  ///< position at the last move
    timeval lastMove{};      ///< time of the last move
    bool showing = false;    ///< a move happened less than a second ago

    /// Takes `position` (a move when it differs from the last one) and answers the bar's alpha
    /// now, (1 - seconds since the last move) x 255, or a negative value while hidden.
    float update(const gfx::Vec2& position);
};

/// Strokes a bar of `width` from `from` to `to` with `program` (null: none bound): `colour`
/// scaled by the node's colour and by its opacity and `fade` / 255. `stroke` is made on the first
/// call (one reference, the caller's to release).
void ccq7StrokeBar(Q7Stroke*& stroke, gfx::GLProgram* program, const gfx::Mat4& transform, const gfx::Vec2& from,
                   const gfx::Vec2& to, float width, const gfx::Color4B& colour, const gfx::Color3B& tint,
                   unsigned char opacity, float fade);

/// A thumb drawn with the renderer's stroke primitive along the right edge (vertical lists) or
/// the bottom edge (horizontal lists) of its scroll rectangle. It shows for up to 1 s after each
/// movement of the content node, fading from full alpha to 0 over that second.
///
/// Made by `createScrollBar` (autoreleased); a child of its scroll layer, which owns it. The
/// owner and content nodes are not retained (the owner holds both).
///
/// Points of attention:
/// - Nothing is drawn without owner or content node, while hidden (auto-hide and no movement
///   for 1 s), for a horizontal content narrower than the rectangle, or for an empty content.
/// - The thumb colour is scaled by the node's colour and opacity and by the fade.
/// - Times come from the wall clock (`gfx::Clock`).
/// - Main thread only.
class CCQ7ScrollBar : public CCQ7Node {
public:
    static CCQ7ScrollBar* createScrollBar(gfx::Node* owner, gfx::Node* content, int type);
    ~CCQ7ScrollBar() override;

    /// Stores both nodes and the type, scroll rectangle (0, 0, owner's size), thumb (255, 255,
    /// 255, 180), thickness 5, hidden, auto-hide on, the content's position and the time now, the
    /// position-colour program. Always true.
    bool init(gfx::Node* owner, gfx::Node* content, int type);
    using CCQ7Node::init;

    void setScrollBarType(int type) { m_type = type; }
    int getScrollBarType() const { return m_type; }
    void setScrollRect(const gfx::Rect& rect) { m_scrollRect = rect; }
    const gfx::Rect& getScrollRect() const { return m_scrollRect; }
    void setThumbColor(const gfx::Color4B& color) { m_thumbColor = color; }
    const gfx::Color4B& getThumbColor() const { return m_thumbColor; }
    /// Stores the thickness; with an owner, anchor (0, 0) and the owner's content size.
    void setThick(float thickness);
    float getThick() const { return m_thickness; }
    void setAutoHide(bool autoHide) { m_autoHide = autoHide; }
    bool getAutoHide() const { return m_autoHide; }
    bool isShowing() const { return m_fade.showing; }
    void setContent(gfx::Node* content) { m_content = content; }
    gfx::Node* getContent() const { return m_content; }
    gfx::Node* getOwner() const { return m_owner; }

    /// Queues the draw command when owner and content node are set.
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    /// Fades, computes the thumb and strokes it.
    void onDraw(const gfx::Mat4& transform, std::uint32_t flags) override;

    /// The stroke of the last thumb drawn (null before the first); test hook.
    const Q7Stroke* getStrokeForTest() const { return m_stroke; }
    /// Thumbs stroked so far; test hook.
    int getDrawCountForTest() const { return m_drawCount; }

protected:
    CCQ7ScrollBar() = default;

    gfx::Node* m_owner = nullptr;                        ///< the scroll layer (not retained)
    gfx::Node* m_content = nullptr;                      ///< its content node (not retained)
    int m_type = 0;                                      ///< 0 vertical, 1 horizontal
    gfx::Rect m_scrollRect;                              ///< region of the owner the thumb is drawn in
    float m_thickness = 5.0f;                            ///< stroke width
    gfx::Color4B m_thumbColor{255, 255, 255, 180};       ///< thumb colour
    bool m_autoHide = true;                              ///< fade out after a movement
    CCQ7BarFade m_fade;                                  ///< the content's moves and the fade
    Q7Stroke* m_stroke = nullptr;                        ///< the stroke primitive (one reference)
    int m_drawCount = 0;                                 ///< thumbs stroked
};
