// @file What the render queue drew, recorded for pictures.
#include "host/engine/PictureList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLView.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Node.h"
#include "host/engine/RenderTexture.h"
#include "host/engine/Sprite.h"
#include "host/engine/Texture2D.h"

namespace gfx {

// Turns what drawing code reports during a render-queue run into a flat list of items, in draw
// order. A command first sets its model-view, programs may then note a newer matrix or text
// colour, and the add methods combine that state with the caller's geometry into one item. Every
// item passes through `add`, which stamps the current scissor box on it before storing it. Colours
// for quads without pixels are hashed from names, so nothing here needs real textures.
bool PictureList::s_enabled = false;
PictureList* PictureList::s_target = nullptr;

// The matrix is column-major: elements 0 and 1 are the image of the x axis, 4 and 5 that of the y
// axis, and 12 and 13 the translation.
PictureAffine PictureAffine::fromMat4(const Mat4& m) {
    PictureAffine p;
    p.a = m.m[0];
    p.b = m.m[1];
    p.c = m.m[4];
    p.d = m.m[5];
    p.tx = m.m[12];
    p.ty = m.m[13];
    return p;
}

// Order matters: with this scaling by 2 and `in` moving x by 3, tx becomes 2 * 3 + 0 = 6, while
// the other way round it would stay 3.
PictureAffine PictureAffine::after(const PictureAffine& in) const {
    PictureAffine p;
    p.a = a * in.a + c * in.b;
    p.b = b * in.a + d * in.b;
    p.c = a * in.c + c * in.d;
    p.d = b * in.c + d * in.d;
    p.tx = a * in.tx + c * in.ty + tx;
    p.ty = b * in.tx + d * in.ty + ty;
    return p;
}

// Dropping both notes keeps a matrix or text colour given to a program in one command from leaking
// into the next. The old values stay stored but are not read until noted again.
void PictureList::beginCommand(const Mat4& modelView) {
    commandModelView_ = modelView;
    noted_ = false;
    textColorNoted_ = false;
}

void PictureList::noteModelView(const Mat4& modelView) {
    notedModelView_ = modelView;
    noted_ = true;
}

void PictureList::noteTextColor(float r, float g, float b, float a) {
    const auto byte = [](float v) {
        // Clamps before scaling, as converting an out-of-range float to a byte is undefined;
        // adding 0.5 rounds, so 0.5 gives 128.
        return static_cast<GLubyte>(std::max(0.0f, std::min(1.0f, v)) * 255.0f + 0.5f);
    };
    textColor_ = Color4B(byte(r), byte(g), byte(b), byte(a));
    textColorNoted_ = true;
}

Color4B PictureList::colorForName(const std::string& name) {
    // FNV-1a picks a hue; saturation and value stay in a calm, readable band.
    std::uint32_t h = 2166136261u;
    // Taking each char as unsigned makes bytes above 127 hash alike whether plain char is signed
    // or not.
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.35f + static_cast<float>((h >> 9) % 30u) / 100.0f;
    const float v = 0.70f + static_cast<float>((h >> 17) % 25u) / 100.0f;
    // The whole part of the hue picks the sector and the rest blends within it. A hash with h %
    // 360 = 90 gives hue 1.5, sector 1, f 0.5; with s 0.35 and v 0.70 the colour is (147, 178,
    // 116).
    const int sector = static_cast<int>(hue) % 6;
    const float f = hue - static_cast<float>(static_cast<int>(hue));
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float r = v, g = t, b = p;
    switch (sector) {
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        case 5: r = v; g = p; b = q; break;
        default: break;
    }
    return Color4B(static_cast<GLubyte>(r * 255), static_cast<GLubyte>(g * 255), static_cast<GLubyte>(b * 255), 255);
}

namespace {

// Rounded product of two bytes as fractions of 255: 255 leaves the other factor unchanged, and 128
// by 128 gives 64.
GLubyte mul(GLubyte x, GLubyte y) { return static_cast<GLubyte>((x * y + 127) / 255); }

Color4B modulate(const Color4B& base, const Color4B& by) {
    return Color4B(mul(base.r, by.r), mul(base.g, by.g), mul(base.b, by.b), mul(base.a, by.a));
}

/// The outline of a flat quad: the fill colour darkened, at the quad's alpha.
Color4B outlineOf(const Color4B& fill) {
    return Color4B(static_cast<GLubyte>(fill.r / 2), static_cast<GLubyte>(fill.g / 2), static_cast<GLubyte>(fill.b / 2),
                   fill.a);
}

Color4B nodeColor(const Node* node) { return Color4B(node->getDisplayedColor(), node->getDisplayedOpacity()); }

}  // namespace

// Must run at the moment of the draw, since the scissor state may differ by the next one. An item
// that returns early here keeps `clipped` as it came.
void PictureList::clipNow(PictureItem& item) const {
    if (!screen_ || gl::glIsEnabled(gl::GL_SCISSOR_TEST) == gl::GL_FALSE) return;
    GLView* view = Director::getInstance()->getOpenGLView();
    if (view) {
        item.clip = view->getScissorRect();
    } else {
        GLint box[4] = {0, 0, 0, 0};
        gl::glGetIntegerv(gl::GL_SCISSOR_BOX, box);
        item.clip = Rect(static_cast<float>(box[0]), static_cast<float>(box[1]), static_cast<float>(box[2]),
                         static_cast<float>(box[3]));
    }
    item.clipped = true;
}

// Walks nested contents recursively when asked, so a list must never contain itself, directly or
// through another.
std::set<std::string> PictureList::drawnNames() const {
    std::set<std::string> names = drawn_;
    for (const PictureItem& item : items_) {
        if (!item.content) continue;
        const std::set<std::string> inner = item.content->drawnNames();
        names.insert(inner.begin(), inner.end());
    }
    return names;
}

void PictureList::add(PictureItem item) {
    clipNow(item);
    items_.push_back(std::move(item));
}

void PictureList::addNodeQuad(const Node* node) {
    if (!node) return;
    PictureItem item;
    item.place = PictureAffine::fromMat4(currentModelView());
    const Size& size = node->getContentSize();
    item.x1 = size.width;
    item.y1 = size.height;
    const Color4B color = nodeColor(node);
    if (dynamic_cast<const LayerColor*>(node)) {
        item.color = color;
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        // Sprites without kept pixels take a colour from their texture's number, so those sharing
        // a texture look alike.
        const Texture2D* texture = sprite->getTexture();
        if (texture && texture->getPicturePixels()) {
            item.kind = PictureItem::Kind::Image;
            item.pixels = texture->getPicturePixels();
            item.color = color;
        } else {
            item.color = modulate(colorForName("texture " + std::to_string(texture ? texture->getName() : 0)), color);
            item.outline = outlineOf(item.color);
        }
    } else if (dynamic_cast<const RenderTexture::Sprite*>(node)) {
        // The contents are reached through the parent, so a sprite not placed directly under its
        // render texture falls to the flat colour.
        const auto* owner = dynamic_cast<const RenderTexture*>(node->getParent());
        if (owner && owner->getPictureContent()) {
            item.kind = PictureItem::Kind::Content;
            item.content = owner->getPictureContent();
            item.color = color;
        } else {
            item.color = modulate(colorForName("render texture"), color);
            item.outline = outlineOf(item.color);
        }
    } else {
        item.color = modulate(colorForName(node->getName()), color);
        item.outline = outlineOf(item.color);
    }
    add(std::move(item));
}

void PictureList::addNamedQuad(const PictureAffine& local, float x0, float y0, float x1, float y1,
                               const std::string& name, const Color4B& color) {
    // Cuts at the last colon; without one, rfind gives npos and the whole name is kept. The colour
    // below still hashes the full name, so two sheets of one scene can differ.
    drawn_.insert(name.substr(0, name.rfind(':')));
    PictureItem item;
    item.place = PictureAffine::fromMat4(currentModelView()).after(local);
    item.x0 = x0;
    item.y0 = y0;
    item.x1 = x1;
    item.y1 = y1;
    item.color = modulate(colorForName(name), color);
    item.outline = outlineOf(item.color);
    add(std::move(item));
}

void PictureList::addGlyph(unsigned int codePoint, float em, float advance, const Color4B& passColor,
                           const PictureAffine& local) {
    PictureItem item;
    item.kind = PictureItem::Kind::Glyph;
    item.codePoint = codePoint;
    item.em = em;
    item.advance = advance;
    // Unlike in `addNamedQuad`, `local` is ignored once a matrix was noted.
    item.place = noted_ ? PictureAffine::fromMat4(notedModelView_)
                        : PictureAffine::fromMat4(commandModelView_).after(local);
    item.color = textColorNoted_ ? textColor_ : passColor;
    add(std::move(item));
}

void PictureList::addLabel(const PictureAffine& local, float x0, float y0, float x1, float y1,
                           const std::string& text, const std::string& name, const Color4B& color) {
    // Also keeps the division by the text length below from dividing by zero.
    if (text.empty()) return;
    constexpr float kAdvanceEm = 0.6f;  // a monospaced cell
    const float width = std::fabs(x1 - x0);
    const float height = std::fabs(y1 - y0);
    // The smaller of the height and width limits wins: two characters in a 60 by 20 quad give
    // min(16, 47.5) = 16.
    const float em = std::min(0.8f * height, 0.95f * width / (kAdvanceEm * static_cast<float>(text.size())));
    // Written as a negation so that a NaN size stops here as well as a quad without area.
    if (!(em > 0.0f)) return;
    const Color4B fill = colorForName(name);
    // Weighted brightness on a 0 to 255 scale, times 1000, against 150. (147, 178, 116) gives
    // 161663, so its ink is dark. Only the name's colour is judged, before `color` modulates it.
    const bool light = fill.r * 299 + fill.g * 587 + fill.b * 114 > 150 * 1000;
    const Color4B ink = modulate(light ? Color4B(20, 20, 20, 255) : Color4B(255, 255, 255, 255), color);
    const PictureAffine place = PictureAffine::fromMat4(currentModelView()).after(local);
    // The pen of the first glyph: the text's cells centred across, the digits' height (about 0.73 em) centred up.
    float penX = (x0 + x1) * 0.5f - kAdvanceEm * em * static_cast<float>(text.size()) * 0.5f;
    const float penY = (y0 + y1) * 0.5f - 0.36f * em;
    for (char c : text) {
        // Built directly because `addGlyph` would let a noted text colour replace `ink` and a
        // noted matrix drop `local`.
        PictureItem item;
        item.kind = PictureItem::Kind::Glyph;
        // Without the cast a negative char would turn into a huge code point.
        item.codePoint = static_cast<unsigned char>(c);
        item.em = em;
        item.advance = kAdvanceEm * em;
        PictureAffine pen;
        pen.tx = penX;
        pen.ty = penY;
        // The pen moves inside the quad's own space first, so the text follows its rotation and
        // scale.
        item.place = place.after(pen);
        item.color = ink;
        add(std::move(item));
        penX += kAdvanceEm * em;
    }
}

}  // namespace gfx
