// @file Pictures of what the engine drew.
#include "host/engine/Picture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/engine/Director.h"
#include "host/engine/EngineLog.h"
#include "host/engine/FileGate.h"
#include "host/engine/Node.h"
#include "host/engine/PngEncoder.h"
#include "host/engine/Renderer.h"
#include "host/engine/Scene.h"

namespace gfx {

// Coordinates outside the picture give transparent black instead of failing. A picture made by
// `draw` is opaque everywhere, so an alpha of 0 there means the pixel lay outside.
Color4B Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color4B(0, 0, 0, 0);
    // Row 0 is the top one. The widening to size_t comes before the multiplication, so the offset
    // is not computed in int.
    const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

// Takes window points, whose y grows upwards, and flips them onto rows counted from the top. With
// height 100, y = 0.5 gives 99.5 and so row 99, the bottom one, while y = 0 gives row 100, which
// `at` answers as outside. floor, unlike a plain cast, keeps -0.5 from becoming column 0.
Color4B Picture::atPoint(float x, float y) const {
    return at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(static_cast<float>(height) - y)));
}

namespace picture {
namespace {

// Bounds each side of a picture, and with it the memory: 8192 x 8192 x 4 bytes is 256 MiB at most.
constexpr int kMaxSide = 8192;
// Content items at depths 0 to 3 are opened and deeper ones are skipped, which also ends the
// recursion if a list contains itself.
constexpr int kMaxContentDepth = 4;
constexpr const char* kFacePath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

/// Pixel box, half open: [x0, x1) × [y0, y1), rows from the top.
struct Box {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    // Boxes that do not overlap give crossed edges here, which `empty` reports as empty, so
    // callers test the result before looping over it.
    Box intersect(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// A view of pixels owned elsewhere (the `Picture` in `draw`): four bytes per pixel in r, g, b, a
// order, rows from the top with no padding.
struct Canvas {
    int width;
    int height;
    unsigned char* pixels;
};

/// x / 255 rounded down, exact for 0 <= x < 65535.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// Lays a colour with opacity `a` over the pixel. The colour must not be premultiplied, and the old
// pixel is weighted by 255 - a alone, which is right because the canvas starts opaque and stays
// so.
inline void blend(unsigned char* p, unsigned r, unsigned g, unsigned b, unsigned a) {
    if (a == 0) return;
    if (a == 255) {
        p[0] = static_cast<unsigned char>(r);
        p[1] = static_cast<unsigned char>(g);
        p[2] = static_cast<unsigned char>(b);
        p[3] = 255;
        return;
    }
    const unsigned k = 255 - a;
    // The 127 turns the rounding down of `div255` into rounding to nearest. With r = 200, a = 128
    // and an old value of 100: 25600 + 12700 + 127 = 38427, which gives 150. The largest possible
    // sum is 255 * 255 + 127 = 65152, inside the range where `div255` is exact.
    p[0] = static_cast<unsigned char>(div255(r * a + p[0] * k + 127));
    p[1] = static_cast<unsigned char>(div255(g * a + p[1] * k + 127));
    p[2] = static_cast<unsigned char>(div255(b * a + p[2] * k + 127));
    p[3] = static_cast<unsigned char>(a + div255(p[3] * k + 127));
}

/// `count` pixels of one colour from `p`.
inline void fillRun(unsigned char* p, std::size_t count, unsigned r, unsigned g, unsigned b, unsigned a) {
    const unsigned char colour[4] = {static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                     static_cast<unsigned char>(b), static_cast<unsigned char>(a)};
    // Copying through memcpy keeps the byte order r, g, b, a on any machine and asks no alignment
    // of `p`.
    std::uint32_t word;
    std::memcpy(&word, colour, 4);
    for (std::size_t i = 0; i < count; ++i) std::memcpy(p + i * 4, &word, 4);
}

/// `count` pixels from `p` blended with one colour (the arithmetic of `blend`). Every sum stays below 65,536,
/// so the work is done in 16-bit lanes, four pixels at a time.
inline void blendRun(unsigned char* p, int count, unsigned r, unsigned g, unsigned b, unsigned a) {
    // Empty runs are normal input: `drawFill` passes a width of 0 when a row has no outline or
    // interior part inside the box.
    if (count <= 0 || a == 0) return;
    if (a == 255) {
        fillRun(p, static_cast<std::size_t>(count), r, g, b, 255);
        return;
    }
    const std::uint16_t k = static_cast<std::uint16_t>(255 - a);
    // The part of each channel's sum that is the same for the whole run, rounding term included.
    // The alpha lane holds only 127, because `blend` adds `a` after the division; `lift` supplies
    // that addition.
    const std::uint16_t base[4] = {static_cast<std::uint16_t>(r * a + 127), static_cast<std::uint16_t>(g * a + 127),
                                   static_cast<std::uint16_t>(b * a + 127), 127};
    const std::uint8_t lift[4] = {0, 0, 0, static_cast<std::uint8_t>(a)};
    // The four channel values are repeated over sixteen lanes, so one lane number serves both a
    // four-pixel block and a single pixel.
    std::uint16_t base16[16];
    std::uint8_t lift16[16];
    for (int i = 0; i < 16; ++i) {
        base16[i] = base[i & 3];
        lift16[i] = lift[i & 3];
    }
    // Blends one byte; `lane` selects the channel. It must give the same result as the vector
    // path, since the last pixels of a run go through it.
    const auto one = [&](unsigned char* q, int lane) {
        const std::uint16_t x = static_cast<std::uint16_t>(base16[lane] + static_cast<std::uint16_t>(*q * k));
        *q = static_cast<unsigned char>(lift16[lane] + ((x + 1u + (x >> 8)) >> 8));
    };
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one16 = _mm_set1_epi16(1);
    const __m128i k8 = _mm_set1_epi16(static_cast<short>(k));
    const __m128i base8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base16));
    const __m128i liftAll = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lift16));
    // Blends eight bytes, widened to 16 bits, which is two pixels. The low half of the product is
    // enough because 255 * 254 = 64770 fits, and the later sum reaches at most 65152 + 1 + 254 =
    // 65407, so no lane wraps.
    const auto half = [&](__m128i bytes) {
        const __m128i x = _mm_add_epi16(_mm_mullo_epi16(bytes, k8), base8);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one16), _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= count; i += 4, p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Each lane is at most 255 after the shift, so the saturating pack changes no value.
        const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(v, zero)), half(_mm_unpackhi_epi8(v, zero)));
        // The byte addition cannot wrap: colour lanes add 0, and the alpha lane holds at most 255
        // - a before `a` is added.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_add_epi8(mixed, liftAll));
    }
#else
    for (; i + 4 <= count; i += 4, p += 16) {
        for (int lane = 0; lane < 16; ++lane) one(p + lane, lane);
    }
#endif
    // The zero to three pixels left over; `p` and `i` already stand past the blocks done above.
    for (; i < count; ++i, p += 4) {
        for (int lane = 0; lane < 4; ++lane) one(p + lane, lane);
    }
}

// Product of two values on the 0 to 255 scale, rounded to nearest. 255 leaves the other factor
// unchanged, and mul(128, 128) is 16511 / 255, so 64.
inline unsigned mul(unsigned x, unsigned y) { return div255(x * y + 127); }

/// Window points to picture pixels (rows from the top).
PictureAffine toPixels(int height) {
    PictureAffine w;
    // Turns y over so that it counts down from the top: in a window 720 high, y = 700 lands on row
    // 20.
    w.d = -1.0f;
    w.ty = static_cast<float>(height);
    return w;
}

/// The scissor box (window points) as a pixel box.
Box clipBox(const Rect& clip, int height) {
    // The upper edge of the rectangle becomes the smaller row number. With height 100, an origin y
    // of 10 and a clip height of 30, the box runs from row 60 to row 90.
    const float top = static_cast<float>(height) - (clip.origin.y + clip.size.height);
    const float bottom = static_cast<float>(height) - clip.origin.y;
    // Edges are rounded rather than widened, so two clips that meet at the same edge meet at the
    // same pixel boundary.
    return {static_cast<int>(std::lround(clip.origin.x)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(clip.origin.x + clip.size.width)), static_cast<int>(std::lround(bottom))};
}

/// The pixel box holding the rectangle through `m`.
Box boundsOf(const PictureAffine& m, float x0, float y0, float x1, float y1) {
    // All four corners are needed because a rotation can make any of them the outermost one.
    const Vec2 c[4] = {m.apply(x0, y0), m.apply(x1, y0), m.apply(x1, y1), m.apply(x0, y1)};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Limited before the cast, because converting a float outside the range of int is undefined. A
    // million lies far beyond the largest canvas side, so the limit does not alter what is
    // visible.
    const auto lo = [](float v) { return static_cast<int>(std::max(-1.0e6f, std::min(1.0e6f, std::floor(v)))); };
    const auto hi = [](float v) { return static_cast<int>(std::max(-1.0e6f, std::min(1.0e6f, std::ceil(v)))); };
    return {lo(minX), lo(minY), hi(maxX), hi(maxY)};
}

/// Narrows [lo, hi) of x to where lo0 <= k * x + base < hi0.
void narrow(float k, float base, float lo0, float hi0, float& lo, float& hi) {
    // With no slope the value is the same along the whole row, so the row is either kept entire or
    // emptied. This also avoids dividing by zero.
    if (std::fabs(k) < 1.0e-12f) {
        if (base < lo0 || base >= hi0) hi = lo;
        return;
    }
    float a = (lo0 - base) / k;
    float b = (hi0 - base) / k;
    // A negative slope reverses the two ends. For k = -2, base = 10 and the range 0 to 10, a is 5
    // and b is 0, and after the swap x runs from 0 to 5.
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

/// Calls `pixel(i, j, u, v)` for every pixel whose centre maps inside the rectangle.
template <typename Fn>
void scan(const Canvas& canvas, const PictureAffine& m, float x0, float y0, float x1, float y1, const Box& limit,
          Fn&& pixel) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    const float det = m.a * m.d - m.b * m.c;
    // A transform that flattens the rectangle to a line has no inverse, so nothing is drawn.
    // Written as a negated comparison, the test also catches NaN.
    if (!(std::fabs(det) > 1.0e-12f) || !std::isfinite(det)) return;
    const Box box = boundsOf(m, x0, y0, x1, y1).intersect(limit).intersect({0, 0, canvas.width, canvas.height});
    if (box.empty()) return;
    // Inverse map: pixel centre -> rectangle space.
    const float ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    const float itx = -(ia * m.tx + ic * m.ty), ity = -(ib * m.tx + id * m.ty);
    for (int j = box.y0; j < box.y1; ++j) {
        const float py = static_cast<float>(j) + 0.5f;
        // The parts of u and v that depend only on the row are worked out once, leaving one
        // multiplication and one addition for each at every pixel.
        const float u0 = ic * py + itx;
        const float v0 = id * py + ity;
        // `lo` and `hi` are x positions of pixel centres, not pixel numbers, hence the half.
        // Narrowing them by u and then by v leaves the stretch of the row inside the rectangle, so
        // no pixel needs its own test.
        float lo = static_cast<float>(box.x0) + 0.5f;
        float hi = static_cast<float>(box.x1) + 0.5f;
        narrow(ia, u0, x0, x1, lo, hi);
        narrow(ib, v0, y0, y1, lo, hi);
        if (!(lo < hi)) continue;
        // Back from centres to pixel numbers, with `last` exclusive. For lo = 3.2 and hi = 6.5
        // this gives 3 to 6, so pixels 3, 4 and 5 with centres 3.5 to 5.5. The box limits guard
        // against rounding, since callbacks write without a check.
        const int first = std::max(box.x0, static_cast<int>(std::ceil(lo - 0.5f)));
        const int last = std::min(box.x1, static_cast<int>(std::ceil(hi - 0.5f)));
        for (int i = first; i < last; ++i) {
            const float px = static_cast<float>(i) + 0.5f;
            pixel(i, j, ia * px + u0, ib * px + v0);
        }
    }
}

/// First pixel whose centre lies at or past `edge`.
inline int firstCentreFrom(float edge) {
    // An edge at 2.5 gives pixel 2 and one at 2.6 gives pixel 3. Using this for both ends of a
    // rectangle means two rectangles sharing an edge neither overlap nor leave a gap.
    return static_cast<int>(std::max(-1.0e6f, std::min(1.0e6f, std::ceil(edge - 0.5f))));
}

/// Last pixel whose centre lies at or before `edge`.
inline int lastCentreUpTo(float edge) {
    // The result is inclusive, so callers add 1 when they need the end of a half-open range.
    return static_cast<int>(std::max(-1.0e6f, std::min(1.0e6f, std::floor(edge - 0.5f))));
}

void drawFill(const Canvas& canvas, const PictureAffine& m, const PictureItem& item, const Box& limit,
              unsigned alphaScale) {
    // `alphaScale` is the combined opacity of the enclosing content items, with 255 meaning
    // unchanged.
    const unsigned fa = mul(item.color.a, alphaScale);
    const unsigned oa = mul(item.outline.a, alphaScale);
    const bool outline = oa > 0;
    const float x0 = std::min(item.x0, item.x1), x1 = std::max(item.x0, item.x1);
    const float y0 = std::min(item.y0, item.y1), y1 = std::max(item.y0, item.y1);
    const Color4B& f = item.color;
    const Color4B& o = item.outline;
    // Scaling, moving and mirroring keep the sides parallel to the pixel grid; anything else goes
    // through `scan` further down.
    if (m.b == 0.0f && m.c == 0.0f) {
        // Axis-aligned: whole runs per row; the outline is the band of pixels within one of an edge.
        const Vec2 p0 = m.apply(x0, y0), p1 = m.apply(x1, y1);
        // Sorted again after the transform, because the flip to rows from the top puts the corner
        // with the larger y first.
        const float left = std::min(p0.x, p1.x), right = std::max(p0.x, p1.x);
        const float top = std::min(p0.y, p1.y), bottom = std::max(p0.y, p1.y);
        const Box box = Box{firstCentreFrom(left), firstCentreFrom(top), firstCentreFrom(right), firstCentreFrom(bottom)}
                            .intersect(limit)
                            .intersect({0, 0, canvas.width, canvas.height});
        if (box.empty()) return;
        // Inner box: centres more than one pixel inside every edge.
        const int innerX0 = outline ? firstCentreFrom(left + 1.0f) : box.x0;
        // The inner box is measured from the true edges, not from the clipped box, so a rectangle
        // cut by the limit gets no outline along the cut. For left = 10 and right = 20 the
        // interior is pixels 11 to 18, and the outline takes columns 10 and 19.
        const int innerX1 = outline ? lastCentreUpTo(right - 1.0f) + 1 : box.x1;
        const int innerY0 = outline ? firstCentreFrom(top + 1.0f) : box.y0;
        const int innerY1 = outline ? lastCentreUpTo(bottom - 1.0f) + 1 : box.y1;
        for (int j = box.y0; j < box.y1; ++j) {
            unsigned char* row = canvas.pixels + (static_cast<std::size_t>(j) * static_cast<std::size_t>(canvas.width) +
                                                  static_cast<std::size_t>(box.x0)) * 4;
            // Rows in the top or bottom band are outline all the way across, and so is each row of
            // a rectangle too narrow to have an interior.
            if (j < innerY0 || j >= innerY1 || innerX0 >= innerX1) {
                blendRun(row, box.x1 - box.x0, outline ? o.r : f.r, outline ? o.g : f.g, outline ? o.b : f.b,
                         outline ? oa : fa);
                continue;
            }
            // Forced into box.x0 <= a <= b <= box.x1, so the three runs cover the row exactly once
            // and a translucent colour is not blended twice.
            const int a = std::max(box.x0, std::min(box.x1, innerX0));
            const int b = std::max(a, std::min(box.x1, innerX1));
            blendRun(row, a - box.x0, o.r, o.g, o.b, oa);
            blendRun(row + static_cast<std::size_t>(a - box.x0) * 4, b - a, f.r, f.g, f.b, fa);
            blendRun(row + static_cast<std::size_t>(b - box.x0) * 4, box.x1 - b, o.r, o.g, o.b, oa);
        }
        return;
    }
    // These lengths turn distances in rectangle units into pixels, so the outline stays about one
    // pixel wide at any scale. With su = 2, a point 0.4 units from the side is 0.8 pixels away and
    // belongs to the outline.
    const float su = std::sqrt(m.a * m.a + m.b * m.b);  // pixels per unit of x
    const float sv = std::sqrt(m.c * m.c + m.d * m.d);  // pixels per unit of y
    scan(canvas, m, x0, y0, x1, y1, limit, [&](int i, int j, float u, float v) {
        unsigned char* p = canvas.pixels + (static_cast<std::size_t>(j) * static_cast<std::size_t>(canvas.width) +
                                            static_cast<std::size_t>(i)) * 4;
        if (outline && ((u - x0) * su < 1.0f || (x1 - u) * su < 1.0f || (v - y0) * sv < 1.0f || (y1 - v) * sv < 1.0f)) {
            blend(p, o.r, o.g, o.b, oa);
        } else {
            blend(p, f.r, f.g, f.b, fa);
        }
    });
}

void drawImage(const Canvas& canvas, const PictureAffine& m, const PictureItem& item, const Box& limit,
               unsigned alphaScale) {
    // `drawItem` calls this only when `pixels` is set, so there is no null check here.
    const PicturePixels& src = *item.pixels;
    // Texels are read by offset without a further check, so an image with fewer bytes than its
    // sides call for is skipped whole.
    if (src.width <= 0 || src.height <= 0 ||
        src.rgba.size() < static_cast<std::size_t>(src.width) * static_cast<std::size_t>(src.height) * 4)
        return;
    const float x0 = std::min(item.x0, item.x1), x1 = std::max(item.x0, item.x1);
    const float y0 = std::min(item.y0, item.y1), y1 = std::max(item.y0, item.y1);
    // Keeps the two divisions below away from zero, and rejects NaN corners too.
    if (!(x1 > x0) || !(y1 > y0)) return;
    const float ku = static_cast<float>(src.width) / (x1 - x0);
    const float kv = static_cast<float>(src.height) / (y1 - y0);
    const Color4B& c = item.color;
    const unsigned ca = mul(c.a, alphaScale);
    scan(canvas, m, x0, y0, x1, y1, limit, [&](int i, int j, float u, float v) {
        // Picks the nearest texel without smoothing: 4 texels over 8 units give ku = 0.5, so 5.5
        // units from the left is texel 2. The limits catch values that rounding puts just outside
        // the image.
        const int tu = std::min(src.width - 1, std::max(0, static_cast<int>((u - x0) * ku)));
        // Measured down from y1, because image rows start at the top while v grows upwards.
        const int tv = std::min(src.height - 1, std::max(0, static_cast<int>((y1 - v) * kv)));
        const unsigned char* t =
            &src.rgba[(static_cast<std::size_t>(tv) * static_cast<std::size_t>(src.width) + static_cast<std::size_t>(tu)) * 4];
        unsigned char* p = canvas.pixels + (static_cast<std::size_t>(j) * static_cast<std::size_t>(canvas.width) +
                                            static_cast<std::size_t>(i)) * 4;
        // The item's colour tints the texel channel by channel, and white leaves it unchanged.
        // Alpha is applied in `blend`, so neither colour may be premultiplied.
        blend(p, mul(t[0], c.r), mul(t[1], c.g), mul(t[2], c.b), mul(t[3], ca));
    });
}

// --- glyphs ---

struct GlyphBitmap {
    int left = 0;  ///< from the pen to the bitmap's left column
    int top = 0;   ///< from the baseline up to the bitmap's top row
    int width = 0;
    int rows = 0;
    // One byte per pixel, `width` bytes per row with no padding, top row first. It stays empty
    // when the glyph could not be rendered.
    std::vector<unsigned char> coverage;
};

/// The DejaVu face and the bitmaps drawn from it, by code point, pixel size and squeeze.
class GlyphCache {
public:
    // Built on first use, so FreeType starts and the face is read only once a glyph has to be
    // drawn.
    static GlyphCache& instance() {
        static GlyphCache s_cache;
        return s_cache;
    }

    /// Null when the face cannot be used (then glyphs are boxes).
    const GlyphBitmap* get(unsigned int codePoint, int pixels, int squeeze64) {
        // The caller must hold `lock()`, since a miss changes both the map and the size set on the
        // shared face.
        if (!face_) return nullptr;
        // Code point from bit 32 up, size in bits 16 to 31, squeeze in bits 0 to 15. `drawGlyph`
        // passes sizes up to 1024 and squeezes from 16 to 256, so the masks cut nothing off and
        // keys do not collide.
        const unsigned long long key = (static_cast<unsigned long long>(codePoint) << 32) |
                                       (static_cast<unsigned long long>(pixels & 0xFFFF) << 16) |
                                       static_cast<unsigned long long>(squeeze64 & 0xFFFF);
        auto found = glyphs_.find(key);
        // Handing out the address is sound because unordered_map does not move its elements when
        // it grows, and this class erases none.
        if (found != glyphs_.end()) return &found->second;
        // The entry is made before rendering, so a glyph that fails stays cached as an empty
        // bitmap: it draws nothing and is not tried again.
        GlyphBitmap& glyph = glyphs_[key];
        // FreeType sizes are in 64ths of a point, and at 72 dpi a point is a pixel. 16 pixels give
        // a height of 1024; with a squeeze of 48 the width is 768, or 12 pixels.
        const FT_F26Dot6 height = static_cast<FT_F26Dot6>(pixels) * 64;
        const FT_F26Dot6 width = std::max<FT_F26Dot6>(1, height * squeeze64 / 64);
        if (FT_Set_Char_Size(face_, width, height, 72, 72) != 0) return &glyph;
        if (FT_Load_Char(face_, codePoint, FT_LOAD_RENDER) != 0) return &glyph;
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // The copy below takes one byte per pixel, which holds only for the 8-bit grey format.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return &glyph;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.rows));
        for (int r = 0; r < glyph.rows; ++r) {
            // FreeType's rows are `pitch` bytes apart, which can differ from the width, so they
            // are copied one by one into the tight layout.
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(r) * bitmap.pitch;
            std::memcpy(&glyph.coverage[static_cast<std::size_t>(r) * static_cast<std::size_t>(glyph.width)], row,
                        static_cast<std::size_t>(glyph.width));
        }
        return &glyph;
    }

    /// Advance of the face in ems (all its glyphs share it).
    float advanceEm() const { return advanceEm_; }
    // The class does not lock by itself. Callers hold this from before `get` until they have
    // finished with the glyph.
    std::mutex& lock() { return lock_; }

private:
    // Either failure leaves `face_` null, which makes `get` return null and `drawGlyph` fall back
    // to boxes.
    GlyphCache() {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            log("picture: FreeType did not start; text is drawn as boxes");
            return;
        }
        // The face is read through the file gate and kept for its life (FreeType reads it from memory).
        if (!FileGate::ReadAbsolute(kFacePath, faceBytes_) || faceBytes_.empty() ||
            FT_New_Memory_Face(library_, faceBytes_.data(), static_cast<FT_Long>(faceBytes_.size()), 0, &face_) != 0) {
            face_ = nullptr;
            log("picture: cannot open %s (fonts-dejavu-core); text is drawn as boxes", kFacePath);
            return;
        }
        if (face_->units_per_EM > 0 && face_->max_advance_width > 0) {
            // As an example, an advance of 1200 in a face of 2000 units per em gives 0.6.
            advanceEm_ = static_cast<float>(face_->max_advance_width) / static_cast<float>(face_->units_per_EM);
        }
    }
    // The face goes before the library it belongs to, and the file bytes outlive both because
    // members are destroyed after this body.
    ~GlyphCache() {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }

    FT_Library library_ = nullptr;
    std::vector<unsigned char> faceBytes_;  ///< the face file, alive as long as `face_`
    FT_Face face_ = nullptr;
    // Stands when the face is missing or gives no usable measures, and keeps the division in
    // `drawGlyph` away from zero.
    float advanceEm_ = 0.6f;
    std::unordered_map<unsigned long long, GlyphBitmap> glyphs_;
    std::mutex lock_;
};

void drawGlyph(const Canvas& canvas, const PictureAffine& m, const PictureItem& item, const Box& limit,
               unsigned alphaScale) {
    if (!(item.em > 0.0f)) return;
    // Only the scale lengths and the pen position are taken from the transform, so glyphs are
    // drawn upright even under a rotation. The vertical scale sets the pixel size, and the
    // horizontal one enters through the squeeze.
    const float sv = std::sqrt(m.c * m.c + m.d * m.d);
    const float su = std::sqrt(m.a * m.a + m.b * m.b);
    const float pixelsF = item.em * sv;
    // Text under one pixel or over 1024 pixels high is left out, which bounds the bitmaps the
    // cache has to hold.
    if (!(pixelsF >= 1.0f) || pixelsF > 1024.0f) return;
    const int pixels = static_cast<int>(std::lround(pixelsF));
    // The item's own origin is the pen position on the baseline.
    const Vec2 pen = m.apply(0.0f, 0.0f);
    const Box box = limit.intersect({0, 0, canvas.width, canvas.height});
    const Color4B& c = item.color;
    const unsigned ca = mul(c.a, alphaScale);
    if (ca == 0) return;

    GlyphCache& cache = GlyphCache::instance();
    // Held until the function returns, because the glyph used below lives in the shared cache.
    std::lock_guard<std::mutex> guard(cache.lock());
    // The stand-in's advance in ems, over the face's: glyphs fill the cells the layout gave them.
    const float cellEm = item.advance > 0.0f ? item.advance / item.em : 0.5f;
    // For an advance of 8 at em 16 the cell is 0.5 em; over a face advance of 0.6 that is 0.833,
    // passed on as 53 sixty-fourths. Rounding to 64ths lets nearly equal squeezes share a bitmap,
    // and the limits keep odd advances from stretching glyphs beyond 4 times.
    const float squeeze = std::max(0.25f, std::min(4.0f, cellEm / cache.advanceEm() * (sv > 0.0f ? su / sv : 1.0f)));
    const GlyphBitmap* glyph = cache.get(item.codePoint, pixels, static_cast<int>(std::lround(squeeze * 64.0f)));
    const int penX = static_cast<int>(std::lround(pen.x));
    const int penY = static_cast<int>(std::lround(pen.y));
    if (!glyph) {
        // No face: a box of the glyph's cell, 0.7 em high.
        const int w = std::max(1, static_cast<int>(cellEm * pixelsF) - 1);
        const int h = std::max(1, static_cast<int>(0.7f * pixelsF));
        const Box cell = Box{penX, penY - h, penX + w, penY}.intersect(box);
        for (int j = cell.y0; j < cell.y1; ++j)
            for (int i = cell.x0; i < cell.x1; ++i)
                blend(canvas.pixels + (static_cast<std::size_t>(j) * static_cast<std::size_t>(canvas.width) +
                                       static_cast<std::size_t>(i)) * 4,
                      c.r, c.g, c.b, ca);
        return;
    }
    const int left = penX + glyph->left;
    // `top` counts upwards from the baseline while rows count downwards, hence the subtraction:
    // baseline row 50 and top 12 start the bitmap at row 38.
    const int top = penY - glyph->top;
    const Box area = Box{left, top, left + glyph->width, top + glyph->rows}.intersect(box);
    for (int j = area.y0; j < area.y1; ++j) {
        // Offsets are taken from the unclipped corner, so a glyph cut by the limit still shows the
        // right part of its bitmap.
        const unsigned char* row = &glyph->coverage[static_cast<std::size_t>(j - top) * static_cast<std::size_t>(glyph->width)];
        unsigned char* p = canvas.pixels + (static_cast<std::size_t>(j) * static_cast<std::size_t>(canvas.width) +
                                            static_cast<std::size_t>(area.x0)) * 4;
        for (int i = area.x0; i < area.x1; ++i, p += 4) {
            const unsigned cover = row[i - left];
            if (cover) blend(p, c.r, c.g, c.b, mul(cover, ca));
        }
    }
}

// Declared ahead because `drawItem` and `drawList` call each other for nested content.
void drawList(const Canvas& canvas, const PictureList& list, const PictureAffine& outer, const Box& limit,
              unsigned alphaScale, int depth);

void drawItem(const Canvas& canvas, const PictureItem& item, const PictureAffine& outer, const Box& outerLimit,
              unsigned alphaScale, int depth) {
    Box limit = outerLimit;
    // The clip is in window points at every depth, so it is converted with the canvas height and
    // not through `outer`. It can only shrink the limit handed down.
    if (item.clipped) limit = limit.intersect(clipBox(item.clip, canvas.height));
    if (limit.empty()) return;
    // `place` takes the item into the space of its list, and `outer` takes that space on to
    // pixels.
    const PictureAffine m = outer.after(item.place);
    switch (item.kind) {
        case PictureItem::Kind::Fill:
            drawFill(canvas, m, item, limit, alphaScale);
            break;
        case PictureItem::Kind::Image:
            if (item.pixels) drawImage(canvas, m, item, limit, alphaScale);
            break;
        case PictureItem::Kind::Glyph:
            drawGlyph(canvas, m, item, limit, alphaScale);
            break;
        case PictureItem::Kind::Content: {
            if (!item.content || depth >= kMaxContentDepth) break;
            // For rotated content this is the upright box around the rectangle, so nested items
            // may show in its corners.
            const Box inner = limit.intersect(boundsOf(m, item.x0, item.y0, item.x1, item.y1));
            if (inner.empty()) break;
            // Opacity multiplies down the levels: content at 128 inside content at 128 draws its
            // items at 64.
            const unsigned scale = mul(item.color.a, alphaScale);
            const Color4B& background = item.content->getBackground();
            // Painted before the nested list so that the items lie on top of it.
            if (background.a > 0) {
                PictureItem fill;
                fill.x0 = item.x0;
                fill.y0 = item.y0;
                fill.x1 = item.x1;
                fill.y1 = item.y1;
                fill.color = background;
                drawFill(canvas, m, fill, inner, scale);
            }
            // `m` becomes the outer transform, so nested items are placed in this item's own
            // coordinates.
            drawList(canvas, *item.content, m, inner, scale, depth + 1);
            break;
        }
    }
}

void drawList(const Canvas& canvas, const PictureList& list, const PictureAffine& outer, const Box& limit,
              unsigned alphaScale, int depth) {
    // List order is drawing order: a later item covers an earlier one.
    for (const PictureItem& item : list.items()) drawItem(canvas, item, outer, limit, alphaScale, depth);
}

// --- screenshots ---

struct Screenshots {
    bool started = false;
    std::string folder;
    // 0 means one picture of the last frame, written at the finish; N above 0 means a picture at
    // each Nth frame of a scene.
    int every = 0;
    int written = 0;
    bool framePending = false;  ///< a frame ran since the last write
    PictureList frame{true};    ///< the director's last frame
    const Scene* scene = nullptr;  ///< the scene of the last frame (compared only, with its name)
    std::string sceneName;
    unsigned sceneFrames = 0;   ///< frames that scene ran so far
};

Screenshots& screenshots() {
    static Screenshots s_state;
    return s_state;
}

// Starts with a slash because it is appended directly to the folder name.
constexpr const char* kIndexName = "/frames.txt";
constexpr const char* kDrawnName = "/drawn.txt";

bool writeFrame(Screenshots& s) {
    char name[32];
    // Zero padding makes the names sort in frame order up to 999999. Even a ten-digit count needs
    // only 21 bytes with its terminator.
    std::snprintf(name, sizeof name, "frame-%06u.png", Director::getInstance()->getTotalFrames());
    int width = 0;
    int height = 0;
    windowSize(&width, &height);
    // On failure nothing is counted or indexed and the frame stays pending, so the index lists
    // only pictures that were written.
    if (!writePng(draw(s.frame, width, height), s.folder + "/" + name)) return false;
    ++s.written;
    s.framePending = false;
    // The index: the picture's file and the scene that ran; the drawing's: the file and what it was drawn from.
    const Scene* running = Director::getInstance()->getRunningScene();
    // Opened and closed for each picture, so the index is up to date on disk even if the program
    // stops early. Failing to open it does not make the picture count as failed.
    if (FILE* index = FileGate::FopenAbsolute(s.folder + kIndexName, "a")) {
        // The dash stands for no scene or an unnamed one and keeps a second column on each line.
        std::fprintf(index, "%s %s\n", name, running && !running->getName().empty() ? running->getName().c_str() : "-");
        std::fclose(index);
    }
    if (FILE* drawn = FileGate::FopenAbsolute(s.folder + kDrawnName, "a")) {
        std::fprintf(drawn, "%s", name);
        for (const std::string& what : s.frame.drawnNames()) std::fprintf(drawn, " %s", what.c_str());
        std::fprintf(drawn, "\n");
        std::fclose(drawn);
    }
    return true;
}

}  // namespace

Picture draw(const PictureList& list, int width, int height) {
    Picture picture;
    // Sizes of zero or below become 1, so the result has at least one pixel. Larger sizes are cut
    // at the limit, not scaled down.
    picture.width = std::max(1, std::min(kMaxSide, width));
    picture.height = std::max(1, std::min(kMaxSide, height));
    const std::size_t pixels = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    picture.rgba.resize(pixels * 4);
    // Starting from opaque black is what lets `blend` ignore the alpha of the pixel below.
    fillRun(picture.rgba.data(), pixels, 0, 0, 0, 255);
    // The canvas points into `picture.rgba`, which must not be resized from here on.
    const Canvas canvas{picture.width, picture.height, picture.rgba.data()};
    drawList(canvas, list, toPixels(picture.height), Box{0, 0, picture.width, picture.height}, 255, 0);
    return picture;
}

bool writePng(const Picture& picture, const std::string& path) {
    // The encoder receives only a pointer and the sides, so the buffer has to match them exactly.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
        log("picture: nothing to write to %s", path.c_str());
        return false;
    }
    const std::vector<std::uint8_t> bytes = encodePng(picture.rgba.data(), picture.width, picture.height);
    FILE* file = FileGate::FopenAbsolute(path, "wb");
    if (!file) {
        const int error = path.empty() || path[0] != '/' ? EINVAL : errno;  // the gate takes absolute paths only
        log("picture: cannot write %s: %s", path.c_str(), std::strerror(error));
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here first.
    // errno is read at once, before another call can change it.
    const int closeError = std::fclose(file) != 0 ? errno : 0;
    if (!written || closeError != 0) {
        log("picture: cannot write %s: %s", path.c_str(), std::strerror(closeError != 0 ? closeError : EIO));
        // A partly written file is removed, so that it is not taken for a finished picture.
        std::remove(path.c_str());
        return false;
    }
    return true;
}

void windowSize(int* width, int* height) {
    const Size size = Director::getInstance()->getLogicalWindowSize();
    const auto side = [](float v) {
        // A size that is not finite becomes 1, because rounding it to an integer has no defined
        // result.
        return std::isfinite(v) ? std::max(1, std::min(kMaxSide, static_cast<int>(std::lround(v)))) : 1;
    };
    // Either pointer may be null when the caller needs only one side.
    if (width) *width = side(size.width);
    if (height) *height = side(size.height);
}

Picture drawNode(Node* root) {
    int width = 0;
    int height = 0;
    windowSize(&width, &height);
    // A null root stands for the running scene. If there is none either, the result is a black
    // picture of the window size.
    if (!root) root = Director::getInstance()->getRunningScene();
    PictureList list(true);
    if (root) {
        // Recording may already be on for screenshots, so the earlier state is kept and put back
        // at the end.
        const bool wasEnabled = PictureList::isEnabled();
        PictureList::setEnabled(true);
        Renderer renderer;
        // A renderer of its own keeps this drawing out of the list that the director's renderer
        // fills.
        renderer.setPictureList(&list);
        // Starting from the parent's world transform shows the node where it stands in its scene,
        // without drawing its ancestors.
        const Mat4 parent = root->getParent() ? root->getParent()->getNodeToWorldTransform() : Mat4::IDENTITY;
        // The extra reference keeps the node alive should something during the visit drop the last
        // other one.
        root->retain();
        root->visit(&renderer, parent, 0);
        renderer.render();
        root->release();
        PictureList::setEnabled(wasEnabled);
    }
    return draw(list, width, height);
}

bool startScreenshots(const std::string& given, int every) {
    Screenshots& s = screenshots();
    if (given.empty() || every < 0) return false;
    std::error_code ec;
    // The host may name the folder relative to its working folder: it is kept absolute from here on.
    const std::string folder = given[0] == '/' ? given : std::filesystem::absolute(given, ec).string();
    // std::filesystem::absolute reports failure through `ec` and an empty path, and that is caught
    // here.
    if (folder.empty()) return false;
    std::filesystem::create_directories(folder, ec);
    // The outcome of create_directories is not examined: what counts is that a folder exists now,
    // whether new or from before.
    if (!std::filesystem::is_directory(folder, ec)) {
        log("picture: cannot make the screenshot folder %s", folder.c_str());
        return false;
    }
    // A new index for the run (pictures of an earlier run in the folder are not in it).
    if (FILE* index = FileGate::FopenAbsolute(folder + kIndexName, "w")) std::fclose(index);
    if (FILE* drawn = FileGate::FopenAbsolute(folder + kDrawnName, "w")) std::fclose(drawn);
    // State changes only from here, once the folder is known to exist, so a refused call leaves a
    // run in progress as it was.
    s.started = true;
    s.folder = folder;
    s.every = every;
    s.written = 0;
    s.framePending = false;
    s.scene = nullptr;
    s.sceneName.clear();
    s.sceneFrames = 0;
    s.frame.clear();
    PictureList::setEnabled(true);
    // The renderer keeps a pointer to `s.frame`, which lives in static storage.
    // `finishScreenshots` takes the pointer away again.
    Director::getInstance()->getRenderer()->setPictureList(&s.frame);
    return true;
}

void startScreenshotsFromEnvironment() {
    const char* folder = std::getenv("ORVITH_SCREENSHOT_DIR");
    // An unset or empty folder means no screenshots were asked for, so nothing is logged.
    if (!folder || !*folder) return;
    long every = 0;
    if (const char* text = std::getenv("ORVITH_SCREENSHOT_EVERY")) {
        if (*text) {
            char* end = nullptr;
            // strtol sets errno on overflow but does not clear it, so an old error would otherwise
            // look like a bad number.
            errno = 0;
            every = std::strtol(text, &end, 10);
            // Text after the digits, as in 10x, is refused as well. The upper bound keeps the
            // later cast to int exact.
            if (errno != 0 || *end != '\0' || every < 0 || every > 1000000) {
                log("picture: ORVITH_SCREENSHOT_EVERY=%s is not a frame count; no screenshots", text);
                return;
            }
        }
    }
    if (startScreenshots(folder, static_cast<int>(every))) {
        log("picture: writing %s into %s", every > 0 ? "every few frames" : "the last frame", folder);
    }
}

void afterFrame() {
    Screenshots& s = screenshots();
    if (!s.started) return;
    s.framePending = true;
    const Scene* running = Director::getInstance()->getRunningScene();
    const std::string name = running ? running->getName() : std::string();
    // The name is compared as well because a new scene can be given the address of one already
    // destroyed.
    if (running != s.scene || name != s.sceneName) {
        s.scene = running;
        s.sceneName = name;
        s.sceneFrames = 0;
    }
    ++s.sceneFrames;
    // Counted from the start of each scene: with `every` at 30, pictures come at its frames 30, 60
    // and so on, and a scene of 20 frames gets none.
    if (s.every > 0 && s.sceneFrames % static_cast<unsigned>(s.every) == 0) writeFrame(s);
}

void finishScreenshots() {
    Screenshots& s = screenshots();
    // Makes a second call, or one without a start, do nothing.
    if (!s.started) return;
    // Only the last-frame mode writes here, and only if a frame has run since the start.
    if (s.every == 0 && s.framePending) writeFrame(s);
    // Detached only while it is still ours, so a list that someone else has set stays in place.
    if (Director::getInstance()->getRenderer()->getPictureList() == &s.frame) {
        Director::getInstance()->getRenderer()->setPictureList(nullptr);
    }
    log("picture: %d picture(s) written into %s", s.written, s.folder.c_str());
    s.started = false;
    s.frame.clear();
    PictureList::setEnabled(false);
}

// The count outlives `finishScreenshots` and returns to 0 at the next successful start.
int screenshotsWritten() { return screenshots().written; }

}  // namespace picture
}  // namespace gfx
