// @file The renderer library's fonts: fixed metrics, glyph coverage, text and layout rendering through callbacks.
#include "host/render/Q7Font.h"

#include "host/engine/PictureList.h"
#include "host/render/Q7DrawStats.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>

namespace {

// A function-local static is built on first use, so the lock exists even if a font is asked for
// during static initialisation. It guards the map from `cache()` and, in `Release`, the drop of a
// reference.
std::mutex& cacheLock() {
    static std::mutex s_lock;
    return s_lock;
}
// The map holds plain pointers and no reference of its own: a font stays listed until its last
// `Release` erases it. The key is the path as asked, so two spellings of one file make two fonts.
std::map<std::pair<std::string, int>, Q7Font*>& cache() {
    static std::map<std::pair<std::string, int>, Q7Font*> s_cache;
    return s_cache;
}

/// Decodes one strict UTF-8 character at `p`; answers its byte length, 0 when invalid.
int decode(const unsigned char* p, unsigned int* cp) {
    // `*cp` is written only on success. Example: E2 82 AC starts with v = 2, becomes 0x82, then
    // 0x20AC, and the answer is 3.
    const unsigned char c = p[0];
    if (c < 0x80) {
        *cp = c;
        return 1;
    }
    int n = 0;
    unsigned int v = 0, min = 0;
    if ((c & 0xE0) == 0xC0) { n = 2; v = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { n = 3; v = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { n = 4; v = c & 0x07; min = 0x10000; }
    else return 0;
    for (int i = 1; i < n; ++i) {
        // This test also stops at the terminating NUL, so a character cut off at the end of the
        // text is refused without reading past it.
        if ((p[i] & 0xC0) != 0x80) return 0;
        v = (v << 6) | (p[i] & 0x3F);
    }
    // `min` is the smallest value that needs this many bytes, which refuses overlong forms: C0 80
    // decodes to 0, below 0x80.
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    *cp = v;
    return n;
}

// On failure `out` may already hold the characters before the bad byte, so callers must drop it.
// Empty text succeeds with no code points, which is why the drawing and bound methods test for
// empty separately.
bool decodeAll(const char* text, std::vector<unsigned int>* out) {
    if (!text) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned int cp = 0;
        const int n = decode(p, &cp);
        if (n == 0) return false;
        if (out) out->push_back(cp);
        p += n;
    }
    return true;
}

// The header spells this type out in the declaration of `Render`, so the two must change together.
typedef std::vector<std::pair<float, std::vector<unsigned int>>> Lines;  // width, code points

}  // namespace

// The drawing size starts equal to the face size, so text is drawn at scale 1 until `SetFontSize`
// is called.
Q7Font::Q7Font(std::string path, int faceSize)
    : m_path(std::move(path)), m_faceSize(faceSize), m_fontSize(static_cast<float>(faceSize))
{
}

Q7Font* Q7Font::Font(const char* path, int faceSize)
{
    // Refusing a face size of 0 or less also protects `Render`, which divides by it.
    if (!path || !*path || faceSize <= 0) return nullptr;
    const std::pair<std::string, int> key(path, faceSize);
    {
        std::lock_guard<std::mutex> guard(cacheLock());
        auto it = cache().find(key);
        if (it != cache().end()) {
            it->second->Share();
            return it->second;
        }
    }
    // The file is read and parsed outside the lock, so a slow load does not hold up other fonts.
    // The price is the second lookup further down.
    unsigned long size = 0;
    unsigned char* data = Q7FileUtils::GetFileData(path, "rb", &size);
    if (!data) return nullptr;
    Q7Font* font = new Q7Font(path, faceSize);
    // A JSON document with "ranges" limits the covered code points.
    std::string text(reinterpret_cast<const char*>(data), size);
    delete[] data;
    // The parser gets a C string and would see only the part before a NUL, so data containing one
    // is not tried as JSON and the font keeps full coverage.
    if (text.find('\0') == std::string::npos) {
        if (cJSON* root = Q7JSON_Parse(text.c_str())) {
            const cJSON* ranges = Q7JSON_GetObjectItem(root, "ranges");
            if (Q7JSON_GetType(ranges) == 5) {
                // Cleared before the entries are read: an empty list, or one whose entries are all
                // skipped, gives a font that covers nothing.
                font->m_allCovered = false;
                for (int i = 0; i < Q7JSON_GetArraySize(ranges); ++i) {
                    const cJSON* r = Q7JSON_GetArrayItem(ranges, i);
                    if (Q7JSON_GetArraySize(r) != 2) continue;
                    const double lo = Q7JSON_GetDouble(Q7JSON_GetArrayItem(r, 0));
                    const double hi = Q7JSON_GetDouble(Q7JSON_GetArrayItem(r, 1));
                    // The bounds are checked as doubles before the casts, because converting a
                    // negative double to unsigned is undefined. A bad entry is skipped alone and
                    // the others still count; [65, 90] covers A to Z.
                    if (lo < 0 || hi < lo || hi > 0x10FFFF) continue;
                    font->m_ranges.emplace_back(static_cast<unsigned int>(lo), static_cast<unsigned int>(hi));
                }
            }
            Q7JSON_Delete(root);
        }
    }
    std::lock_guard<std::mutex> guard(cacheLock());
    // Another thread may have stored the same font while this one was reading. The stored one wins
    // and the new one is deleted, so callers share a single object per key.
    auto it = cache().find(key);
    if (it != cache().end()) {
        delete font;
        it->second->Share();
        return it->second;
    }
    cache()[key] = font;
    return font;
}

void Q7Font::Release()
{
    // The count drops under the same lock `Font` holds while sharing, so no thread can pick up a
    // font from the cache between its last reference going and its removal.
    std::lock_guard<std::mutex> guard(cacheLock());
    if (DropReference() != 0) return;
    auto it = cache().find(std::make_pair(m_path, m_faceSize));
    if (it != cache().end() && it->second == this) cache().erase(it);
    // The guard still holds the lock here; that works because the mutex is a static and not part
    // of the deleted object.
    delete this;
}

// A positive `offsetY` moves the shadow down, since `Render` negates it: 0.1 at face size 20
// becomes a shift of -2.
void Q7Font::SetShadow(const Q7ColorB& color, float offsetX, float offsetY)
{
    m_shadow = true;
    m_shadowColor = color;
    m_shadowX = offsetX;
    m_shadowY = offsetY;
}

void Q7Font::SetOutline(const Q7ColorB& color, float width, int passes)
{
    m_outline = true;
    m_outlineColor = color;
    m_outlineWidth = width;
    // The lower limit keeps the angle step in `Render` from dividing by zero; the upper one bounds
    // the cost, as every pass draws the whole text again.
    m_outlinePasses = std::max(1, std::min(passes, 64));
}

float Q7Font::AdvanceOf(unsigned int cp) const
{
    const float f = static_cast<float>(m_faceSize);
    if (cp == ' ') return 0.25f * f;
    return cp < 0x1100 ? 0.5f * f : f;
}

// This follows the face size, not the drawing size; `Render` applies the scale to the finished
// layout.
float Q7Font::GetLineHeight() const
{
    return 1.2f * static_cast<float>(m_faceSize);
}

bool Q7Font::IsCodePointAvailable(unsigned int cp) const
{
    if (m_allCovered) return true;
    // A linear scan, so the ranges may overlap and come in any order.
    for (const auto& r : m_ranges) {
        if (cp >= r.first && cp <= r.second) return true;
    }
    return false;
}

bool Q7Font::IsGlyphAvailable(const char* ch) const
{
    if (!ch || !*ch) return false;
    unsigned int cp = 0;
    if (!decode(reinterpret_cast<const unsigned char*>(ch), &cp)) return false;
    return IsCodePointAvailable(cp);
}

bool Q7Font::GetGlyphBox(const char* ch, double lower[3], double upper[3]) const
{
    if (!ch || !*ch || !lower || !upper) return false;
    unsigned int cp = 0;
    // On false the two boxes are left untouched.
    if (!decode(reinterpret_cast<const unsigned char*>(ch), &cp) || !IsCodePointAvailable(cp)) return false;
    const double f = m_faceSize;
    lower[0] = 0;
    lower[1] = -0.2 * f;
    lower[2] = 0;
    upper[0] = AdvanceOf(cp);
    upper[1] = 0.8 * f;
    upper[2] = 0;
    return true;
}

// Coverage is not checked here: an uncovered character keeps its advance, just as `Render` moves
// the pen past it without drawing.
float Q7Font::GetAdvance(const char* ch) const
{
    if (!ch || !*ch) return 0.0f;
    unsigned int cp = 0;
    if (!decode(reinterpret_cast<const unsigned char*>(ch), &cp)) return 0.0f;
    return AdvanceOf(cp);
}

int Q7Font::GetCharCount(const char* text) const
{
    std::vector<unsigned int> cps;
    if (!decodeAll(text, &cps)) return -1;
    return static_cast<int>(cps.size());
}

bool Q7Font::CheckUTF8TextIsValid(const char* text)
{
    return decodeAll(text, nullptr);
}

namespace {

/// Splits code points into lines: '\n' always; with a width above 0, greedy wrapping at
/// spaces (word-break) or anywhere.
Lines breakLines(const std::vector<unsigned int>& cps, float width, bool wordBreak,
                 const std::function<float(unsigned int)>& adv)
{
    Lines lines;
    std::vector<unsigned int> line;
    float lineW = 0;
    // Trailing spaces go at every flush, including at '\n' and at the end of the text, so the
    // stored width ends at the last visible character. The max removes a tiny negative left by
    // float subtraction.
    auto flush = [&]() {
        while (!line.empty() && line.back() == ' ') {  // the space at a break is dropped
            lineW -= adv(' ');
            line.pop_back();
        }
        lines.emplace_back(std::max(0.0f, lineW), line);
        line.clear();
        lineW = 0;
    };
    // A width of 0 or less turns wrapping off, leaving '\n' as the only break.
    const bool wrap = width > 0;
    size_t i = 0;
    while (i < cps.size()) {
        const unsigned int cp = cps[i];
        if (cp == '\n') {
            flush();
            ++i;
            continue;
        }
        if (!wrap) {
            line.push_back(cp);
            lineW += adv(cp);
            ++i;
            continue;
        }
        if (wordBreak && cp != ' ') {
            // The whole word up to the next space or newline.
            size_t j = i;
            float w = 0;
            while (j < cps.size() && cps[j] != ' ' && cps[j] != '\n') w += adv(cps[j++]);
            // The small tolerance keeps float rounding from breaking a line that fits exactly.
            // Example at face size 20, width 60: "ab cd " is 50 wide and "ef" needs 20, so "ab cd"
            // is flushed with width 45 and "ef" starts the next line.
            if (lineW + w <= width + 1e-4f) {
                line.insert(line.end(), cps.begin() + static_cast<long>(i), cps.begin() + static_cast<long>(j));
                lineW += w;
                i = j;
                continue;
            }
            // `i` stays put, so the word is measured again on an empty line, where it fits. A
            // wider word is placed character by character from the current line on, and its rest
            // is measured anew each time: with width 60 at face size 20, "ab cdefghij" gives "ab
            // cd" and "efghij".
            if (!line.empty() && w <= width + 1e-4f) {
                flush();
                continue;
            }
            // A word wider than a line breaks anywhere.
        }
        // Spaces that open the very first line are kept, because `lines` is still empty then;
        // those after a '\n' are dropped too when wrapping.
        if (cp == ' ' && line.empty() && !lines.empty()) {  // no leading space after a break
            ++i;
            continue;
        }
        const float a = adv(cp);
        // An empty line takes the character whatever its width, so the loop advances even when the
        // width is smaller than one glyph.
        if (!line.empty() && lineW + a > width + 1e-4f) {
            flush();
            if (cp == ' ') ++i;
            continue;
        }
        line.push_back(cp);
        lineW += a;
        ++i;
    }
    // Text ending in '\n' gets a final empty line, so "a\n" has two. At least one line comes out
    // even for no input, which keeps `lines.size() - 1` in the bounds from wrapping round.
    if (!line.empty() || lines.empty() || (!cps.empty() && cps.back() == '\n')) flush();
    return lines;
}

// Justified lines start at 0 like left-aligned ones; the stretching happens in `Render`. A line of
// 45 in a width of 100 starts at 27.5 centred and at 55 on the right.
std::vector<float> alignLines(const Lines& lines, float width, int align)
{
    std::vector<float> xs;
    for (const auto& l : lines) {
        float x = 0;
        if (align == 1) x = (width - l.first) / 2;
        else if (align == 2) x = width - l.first;
        xs.push_back(x);
    }
    return xs;
}

}  // namespace

bool Q7Font::GetTextBound(const char* text, q7::Vec3& lower, q7::Vec3& upper) const
{
    lower = q7::Vec3();
    upper = q7::Vec3();
    std::vector<unsigned int> cps;
    if (!decodeAll(text, &cps) || cps.empty()) return false;
    const Lines lines = breakLines(cps, 0, true, [this](unsigned int c) { return AdvanceOf(c); });
    float w = 0;
    for (const auto& l : lines) w = std::max(w, l.first);
    const float f = static_cast<float>(m_faceSize);
    // The first baseline is y = 0 and later lines go below it. Two lines at face size 20 give a
    // lower y of -4 - 24 = -28 and an upper y of 16.
    lower = q7::Vec3(0, -0.2f * f - static_cast<float>(lines.size() - 1) * GetLineHeight(), 0);
    upper = q7::Vec3(w, 0.8f * f, 0);
    return true;
}

bool Q7Font::GetLayoutBound(const char* text, float wrapWidth, int align, float spacing, q7::Vec3& lower,
                            q7::Vec3& upper) const
{
    lower = q7::Vec3();
    upper = q7::Vec3();
    std::vector<unsigned int> cps;
    if (!decodeAll(text, &cps) || cps.empty()) return false;
    const Lines lines = breakLines(cps, wrapWidth, m_wordBreak, [this](unsigned int c) { return AdvanceOf(c); });
    const std::vector<float> xs = alignLines(lines, wrapWidth, align);
    float minX = 0, maxX = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A justified line reaches the full width only if it has a space to stretch and is not the
        // last, as in `Render`. A line ended by '\n' counts as well.
        const bool fills = align == 3 && i + 1 < lines.size() &&
                           std::count(lines[i].second.begin(), lines[i].second.end(), ' ') > 0;
        const float right = fills ? wrapWidth
                                                                                             : xs[i] + lines[i].first;
        if (i == 0 || xs[i] < minX) minX = xs[i];
        if (i == 0 || right > maxX) maxX = right;
    }
    const float f = static_cast<float>(m_faceSize);
    lower = q7::Vec3(minX, -0.2f * f - static_cast<float>(lines.size() - 1) * GetLineHeight() * spacing, 0);
    upper = q7::Vec3(maxX, 0.8f * f, 0);
    return true;
}

// No line breaking is done here: a '\n' gets an entry and an ordinary advance. "a b" at face size
// 20 has pen offsets 0, 10 and 15.
FontMetric* Q7Font::GetSimpleMetric(const char* text, int* count) const
{
    if (count) *count = 0;
    std::vector<unsigned int> cps;
    if (!decodeAll(text, &cps) || cps.empty()) return nullptr;
    FontMetric* out = new FontMetric[cps.size()];
    const float f = static_cast<float>(m_faceSize);
    float pen = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        const float a = AdvanceOf(cps[i]);
        out[i] = FontMetric{a, f, 0.0f, -0.2f * f, pen, 0.0f};
        pen += a;
    }
    if (count) *count = static_cast<int>(cps.size());
    return out;
}

void Q7Font::Render(float x, float y, const Lines& lines, const std::vector<float>& lineX, float spacing,
                    float justifyWidth, Q7FontRenderInterface* cb)
{
    if (!cb) return;
    const float f = static_cast<float>(m_faceSize);
    struct Pass {
        Q7ColorB color;
        float dx, dy;
    };
    std::vector<Pass> passes;
    if (m_outline) {
        for (int i = 0; i < m_outlinePasses; ++i) {
            // The passes are spread evenly over a full circle: four of them shift the text right,
            // up, left and down.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(m_outlinePasses);
            passes.push_back({m_outlineColor, std::cos(angle) * m_outlineWidth * f, std::sin(angle) * m_outlineWidth * f});
        }
    } else if (m_shadow) {
        passes.push_back({m_shadowColor, m_shadowX * f, -m_shadowY * f});
    }
    // The plain text comes last so that it lies on top of its outline or shadow.
    passes.push_back({m_textColor, 0.0f, 0.0f});

    cb->Q7FontPushTransform();
    cb->Q7FontTranslate(x, y, 0);
    // Pass offsets, pens and baselines below are in face-size units; this one scale turns them
    // into the drawing size, while x and y are applied before it.
    const float scale = m_fontSize / f;
    cb->Q7FontScale(scale, scale, 1);
    for (const Pass& p : passes) {
        cb->Q7FontUniformTextColor(p.color.r / 255.0f, p.color.g / 255.0f, p.color.b / 255.0f, p.color.a / 255.0f);
        cb->Q7FontPushTransform();
        cb->Q7FontTranslate(p.dx, p.dy, 0);
        for (size_t li = 0; li < lines.size(); ++li) {
            float pen = lineX[li];
            const float baseline = -static_cast<float>(li) * GetLineHeight() * spacing;
            float gap = 0.0f;  // extra width per space of a justified line
            if (justifyWidth > 0 && li + 1 < lines.size()) {
                const long spaces = std::count(lines[li].second.begin(), lines[li].second.end(), ' ');
                // The missing width is shared equally among the spaces: a line of 45 with one
                // space in a width of 60 gets a gap of 15.
                if (spaces > 0) gap = std::max(0.0f, justifyWidth - lines[li].first) / static_cast<float>(spaces);
            }
            for (unsigned int cp : lines[li].second) {
                if (cp != ' ' && IsCodePointAvailable(cp)) {
                    cb->Q7FontPushTransform();
                    cb->Q7FontTranslate(pen, baseline, 0);
                    ftglDrawStatsAdd(1, 4);
                    // A recording picture gets the glyph's full placement, worked out here to
                    // match the callback transforms. With x = 100, scale 2, pen 10 and no pass
                    // offset, tx is 120.
                    if (gfx::PictureList* picture = gfx::PictureList::target()) {
                        gfx::PictureAffine local;
                        local.a = local.d = scale;
                        local.tx = x + (p.dx + pen) * scale;
                        local.ty = y + (p.dy + baseline) * scale;
                        picture->addGlyph(cp, f, AdvanceOf(cp), gfx::Color4B(p.color.r, p.color.g, p.color.b, p.color.a),
                                          local);
                    }
                    cb->Q7FontPopTransform();
                }
                // The pen moves for spaces and uncovered characters too, so drawn positions agree
                // with the widths `breakLines` measured.
                pen += AdvanceOf(cp) + (cp == ' ' ? gap : 0.0f);
            }
        }
        cb->Q7FontPopTransform();
    }
    cb->Q7FontPopTransform();
}

void Q7Font::RenderText(float x, float y, const char* text, Q7FontRenderInterface* callbacks)
{
    std::vector<unsigned int> cps;
    if (!callbacks || !decodeAll(text, &cps) || cps.empty()) return;
    const Lines lines = breakLines(cps, 0, true, [this](unsigned int c) { return AdvanceOf(c); });
    // Zero line offsets, spacing 1 and no justify width give the same layout that `GetTextBound`
    // measures, apart from the drawing scale.
    Render(x, y, lines, std::vector<float>(lines.size(), 0.0f), 1.0f, 0.0f, callbacks);
}

void Q7Font::RenderLayout(float x, float y, const char* text, float wrapWidth, int align, float spacing,
                          Q7FontRenderInterface* callbacks)
{
    std::vector<unsigned int> cps;
    if (!callbacks || !decodeAll(text, &cps) || cps.empty()) return;
    const Lines lines = breakLines(cps, wrapWidth, m_wordBreak, [this](unsigned int c) { return AdvanceOf(c); });
    // Passing a justify width of 0 for the other alignments switches the stretching off in
    // `Render`.
    Render(x, y, lines, alignLines(lines, wrapWidth, align), spacing, align == 3 ? wrapWidth : 0.0f, callbacks);
}
