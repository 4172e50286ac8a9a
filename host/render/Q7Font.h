// @file The renderer library's fonts: fixed metrics, glyph coverage, text and layout rendering through callbacks.
#pragma once

#include "host/render/Q7Math.h"
#include "host/render/Q7Object.h"

#include <string>
#include <utility>
#include <vector>

/// Metrics of one character at the face size.
struct FontMetric {
    float width;     ///< advance
    float height;    ///< glyph box height
    float corner_x;  ///< glyph box lower x, from the pen
    float corner_y;  ///< glyph box lower y, from the baseline
    float offset_x;  ///< pen x of the character in its line
    float offset_y;  ///< baseline y of the character's line
};
static_assert(sizeof(FontMetric) == 24, "FontMetric is six floats");

/// Callbacks of a text draw, called synchronously and balanced (every push popped).
class Q7FontRenderInterface {
public:
    virtual ~Q7FontRenderInterface() = default;
    /// Once per pass (0..1 floats).
    virtual void Q7FontUniformTextColor(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    virtual void Q7FontMultMatrix(q7::Mat4* /*m*/) {}
    virtual void Q7FontScale(float /*x*/, float /*y*/, float /*z*/) {}
    virtual void Q7FontTranslate(float /*x*/, float /*y*/, float /*z*/) {}
    virtual void Q7FontPushTransform() {}
    virtual void Q7FontPopTransform() {}
};

/// A font at one face size, shared per (path, face size).
///
/// [own] Fixed metrics at face size F: advance 0.5 F below U+1100, F from it up, 0.25 F for
/// a space; glyph box lower (0, −0.2 F, 0), upper (advance, 0.8 F, 0); line height 1.2 F.
/// Bounds are at the face size (callers scale). A layout breaks at spaces with word-break
/// on (a word wider than the line is broken anywhere) and anywhere with it off; '\n'
/// always breaks; the space at a break is dropped. Lines go down by line height × spacing.
///
/// Glyph coverage: every code point, unless the file is a JSON document
/// {"ranges": [[first, last], ...]} (inclusive code points); then only those.
///
/// Drawing: Push; Translate(x, y); Scale(size / F) once; per pass (outline: its pass count
/// offsets then the text; shadow: the shadow then the text; else one) UniformTextColor,
/// Push, Translate(pass offset); per drawn glyph Push, Translate(pen), Pop, counting one
/// font draw call of 4 vertices; Pop; finally Pop. Spaces and missing glyphs are not drawn.
///
/// Points of attention:
/// - `Font` answers null when the file is missing (null or empty path too).
/// - Invalid UTF-8 text: bounds and metrics fail, rendering draws nothing.
/// - Shadow and outline exclude each other only in the caller; with both on, the outline wins.
class Q7Font : public Q7Object {
public:
    static Q7Font* Font(const char* path, int faceSize);
    void Release() override;

    int GetFaceSize() const { return m_faceSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    float GetFontSize() const { return m_fontSize; }
    void SetTextColor(const Q7ColorB& color) { m_textColor = color; }
    Q7ColorB GetTextColor() const { return m_textColor; }
    void EnableShadow(bool on) { m_shadow = on; }
    bool IsShadowEnabled() const { return m_shadow; }
    /// Enables the shadow; the offset is in face sizes.
    void SetShadow(const Q7ColorB& color, float offsetX, float offsetY);
    void EnableOutline(bool on) { m_outline = on; }
    bool IsOutlineEnabled() const { return m_outline; }
    /// Enables the outline; the width is in face sizes, passes at least 1.
    void SetOutline(const Q7ColorB& color, float width, int passes);
    void SetLayoutWordBreak(bool on) { m_wordBreak = on; }
    bool GetLayoutWordBreak() const { return m_wordBreak; }

    void RenderText(float x, float y, const char* text, Q7FontRenderInterface* callbacks);
    /// `align` 0 left, 1 centre, 2 right, 3 justify (all lines but the last fill the width).
    void RenderLayout(float x, float y, const char* text, float wrapWidth, int align, float spacing,
                      Q7FontRenderInterface* callbacks);
    bool GetTextBound(const char* text, q7::Vec3& lower, q7::Vec3& upper) const;
    bool GetLayoutBound(const char* text, float wrapWidth, int align, float spacing, q7::Vec3& lower,
                        q7::Vec3& upper) const;

    /// Whether the font has the glyph of the first UTF-8 character of `ch`.
    bool IsGlyphAvailable(const char* ch) const;
    bool IsCodePointAvailable(unsigned int codePoint) const;
    /// Glyph box of the first character; false when invalid or not covered.
    bool GetGlyphBox(const char* ch, double lower[3], double upper[3]) const;
    /// Advance of the first character; 0 when invalid.
    float GetAdvance(const char* ch) const;
    float GetLineHeight() const;
    /// Characters of a valid UTF-8 text; −1 when invalid or null.
    int GetCharCount(const char* text) const;
    /// Per-character metrics of a single-line reading of the text, as a `new[]` array of
    /// `*count` entries the caller deletes; null for null, empty or invalid text.
    FontMetric* GetSimpleMetric(const char* text, int* count) const;
    /// Strict UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
    static bool CheckUTF8TextIsValid(const char* text);

private:
    Q7Font(std::string path, int faceSize);
    ~Q7Font() override = default;
    float AdvanceOf(unsigned int cp) const;
    void Render(float x, float y, const std::vector<std::pair<float, std::vector<unsigned int>>>& lines,
                const std::vector<float>& lineX, float spacing, float justifyWidth, Q7FontRenderInterface* cb);

    std::string m_path;                  ///< file path as asked
    int m_faceSize;                      ///< face size F
    float m_fontSize;                    ///< drawing size
    Q7ColorB m_textColor;                ///< text colour
    bool m_shadow = false;               ///< shadow pass on
    Q7ColorB m_shadowColor{0, 0, 0, 255};  ///< shadow colour
    float m_shadowX = 0.0f;              ///< shadow offset x, face sizes
    float m_shadowY = 0.0f;              ///< shadow offset y, face sizes
    bool m_outline = false;              ///< outline passes on
    Q7ColorB m_outlineColor{0, 0, 0, 255};  ///< outline colour
    float m_outlineWidth = 0.0f;         ///< outline width, face sizes
    int m_outlinePasses = 1;             ///< outline passes
    bool m_wordBreak = true;             ///< layout breaks at spaces
    bool m_allCovered = true;            ///< no coverage list
    std::vector<std::pair<unsigned int, unsigned int>> m_ranges;  ///< covered ranges (inclusive)

};
