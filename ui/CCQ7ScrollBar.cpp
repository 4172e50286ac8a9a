// @file The scroll bar.
#include "ui/CCQ7ScrollBar.h"
#include "ui/create_func.h"

#include <algorithm>
#include <new>

#include "host/engine/GLProgramCache.h"
#include "host/render/Q7Stroke.h"
#include "ui/CQ7GLGfxV3.h"
#include "ui/TimevalClock.h"

// Draws a thumb whose place and length mirror the part of the content that lies inside the scroll
// rectangle. Each draw first asks the fade whether the content moved lately, then maps the
// content's bounding box onto the rectangle and hands two end points to the stroke function. That
// function creates the stroke on first use and refills it on later calls, while the bar keeps the
// reference and releases it at the end.
CCQ7ScrollBar* CCQ7ScrollBar::createScrollBar(gfx::Node* owner, gfx::Node* content, int type) {
    return init_autorelease(new (std::nothrow) CCQ7ScrollBar(), [&](CCQ7ScrollBar* bar) {
        return bar->gfx::Node::init() && bar->init(owner, content, type);
    });
}

CCQ7ScrollBar::~CCQ7ScrollBar() {
    if (m_stroke) m_stroke->Release();
}

bool CCQ7ScrollBar::init(gfx::Node* owner, gfx::Node* content, int type) {
    m_owner = owner;
    m_content = content;
    m_type = type;
    m_scrollRect = gfx::Rect(gfx::Vec2::ZERO, owner ? owner->getContentSize() : gfx::Size());
    m_thumbColor = gfx::Color4B(255, 255, 255, 180);
    m_thickness = 5.0f;
    m_autoHide = true;
    m_fade = CCQ7BarFade();
    // Starting from the present position keeps the first draw from taking it for a move, so a new
    // bar stays hidden until the content moves.
    m_fade.lastPosition = content ? content->getPosition() : gfx::Vec2::ZERO;
    m_fade.lastMove = ccq7TimevalNow();
    setGLProgram(gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_COLOR));
    return true;
}

void CCQ7ScrollBar::setThick(float thickness) {
    m_thickness = thickness;
    if (m_owner) {
        setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
        setContentSize(m_owner->getContentSize());
    }
}

void CCQ7ScrollBar::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    if (!m_owner || !m_content) return;
    CCQ7Node::draw(renderer, transform, flags);
}

void CCQ7ScrollBar::onDraw(const gfx::Mat4& transform, std::uint32_t) {
    if (!m_owner || !m_content) return;

    float fade = 255.0f;
    if (m_autoHide) {
        // Moves are noted here alone, so with auto-hide off they go unseen; switching it on after
        // a move shows the bar at the next draw.
        fade = m_fade.update(m_content->getPosition());
        if (fade < 0.0f) return;
    }

    const gfx::Rect box = m_content->getBoundingBox();
    const float bx = box.origin.x, by = box.origin.y, bw = box.size.width, bh = box.size.height;
    const float sx = m_scrollRect.origin.x, sy = m_scrollRect.origin.y;
    const float sw = m_scrollRect.size.width, sh = m_scrollRect.size.height;
    const float t = m_thickness;
    const auto clampInto = [t](float value, float length) {
        // Min and max keep low below high even for a length shorter than the thickness: t = 5
        // gives 2.5 to 97.5 for length 100, and 0.5 to 2.5 for length 3.
        const float low = std::min(t / 2.0f, length - t / 2.0f);
        const float high = std::max(t / 2.0f, length - t / 2.0f);
        return std::min(std::max(value, low), high);
    };

    q7::Vec2 from;
    q7::Vec2 to;
    if (m_type == 1) {
        if (sw > bw || bw <= 0.0f) return;
        // Rectangle 0 to 200, content 800 wide at x = -200: the ratio is 0.25, the start 200 ×
        // 0.25 = 50, and the 400 hidden on the right put the end at 200 - 100 = 100.
        const float ratio = sw / bw;
        const float start = clampInto((sx - bx) * ratio, sw);
        const float end = clampInto(sw - std::max(bx + bw - (sx + sw), 0.0f) * ratio, sw);
        from = q7::Vec2(sx + start, sy + t / 2.0f);
        to = q7::Vec2(sx + end, sy + t / 2.0f);
    } else if (m_type == 0) {
        // An empty content has no thumb (the ratio would be infinite).
        if (bh <= 0.0f) return;
        // Unlike the horizontal case, a content shorter than the rectangle still draws: lying
        // inside it, both ends clamp and the thumb fills the whole height.
        const float ratio = sh / bh;
        const float start = clampInto((sy - by) * ratio, sh);
        const float end = clampInto(sh - std::max(by + bh - (sy + sh), 0.0f) * ratio, sh);
        from = q7::Vec2(sx + sw - t, sy + start);
        to = q7::Vec2(sx + sw - t, sy + end);
    } else {
        return;
    }

    ccq7StrokeBar(m_stroke,
                  gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_U_COLOR),
                  transform, gfx::Vec2(from.x, from.y), gfx::Vec2(to.x, to.y), t, m_thumbColor, getColor(), getOpacity(),
                  fade);
    ++m_drawCount;
}

float CCQ7BarFade::update(const gfx::Vec2& position) {
    const timeval now = ccq7TimevalNow();
    // Any change of position restarts the full second, even in the middle of a fade.
    if (position != lastPosition) {
        showing = true;
        lastPosition = position;
        lastMove = now;
    }
    if (!showing) return -1.0f;
    // A clock set back since the last move counts as a move just made.
    const float age = std::max(0.0f, ccq7TimevalSecondsBetween(lastMove, now));
    if (age >= 1.0f) {
        showing = false;
        return -1.0f;
    }
    // A quarter of a second after the last move the answer is 0.75 × 255 = 191.25.
    return (1.0f - age) * 255.0f;
}

void ccq7StrokeBar(Q7Stroke*& stroke, gfx::GLProgram* program, const gfx::Mat4& transform, const gfx::Vec2& from,
                   const gfx::Vec2& to, float width, const gfx::Color4B& colour, const gfx::Color3B& tint,
                   unsigned char opacity, float fade) {
    const auto channel = [](unsigned char bar, unsigned char node) {
        // Scales and truncates: 100 with a node channel of 128 gives 50.
        return static_cast<unsigned char>(static_cast<float>(bar) * (static_cast<float>(node) / 255.0f));
    };
    const float shown = std::min(std::max(fade, 0.0f), 255.0f);
    // Thumb alpha 180, full opacity and a fade of 127.5 give 90.
    const unsigned char alpha = static_cast<unsigned char>(static_cast<float>(colour.a) *
                                                           (static_cast<float>(opacity) / 255.0f) * (shown / 255.0f));
    if (program) {
        program->use();
        program->setUniformsForBuiltins(transform);
    }
    CQ7GLGfxV3 gl(program);
    if (!stroke) stroke = new (std::nothrow) Q7Stroke();
    if (!stroke) return;
    // The stroke is reused between draws, so the points of the previous thumb must go before the
    // new two are added.
    stroke->ClearControl();
    stroke->SetBrushSize(width);
    stroke->SetColor(Q7ColorB(channel(colour.r, tint.r), channel(colour.g, tint.g), channel(colour.b, tint.b), alpha));
    stroke->AddControl(q7::Vec2(from.x, from.y));
    stroke->AddControl(q7::Vec2(to.x, to.y));
    stroke->Render();
}
