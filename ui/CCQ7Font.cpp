// @file The text node drawn with one renderer font.
#include "ui/CCQ7Font.h"

#include <algorithm>
#include <new>
#include <string>

#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/GLStateCache.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7StringConvert.h"
#include "host/render/Q7StringUtil.h"

int CCQ7Font::s_defaultFontQuality = CCQ7Font::kFontQuality_Medium;
bool CCQ7Font::s_bDefaultTextEncodingIsUTF8 = true;

namespace {

/// Bytes a UTF-8 sequence with this lead byte should have (1 for bytes that start none).
int expectedSequenceLength(unsigned char lead) {
    // The lead byte alone decides; continuation bytes and values from 0xF8 up fall through to 1.
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    return 1;
}

/// Length of the longest prefix of `text` of at most `limit` bytes that ends on a whole UTF-8
/// character (a trailing sequence cut short by the end is dropped).
size_t wholeCharacterPrefix(const char* text, size_t limit) {
    int index = 0;
    size_t kept = 0;
    while (text[index] != '\0') {
        const int next = q7UTF8CharNextIndex(text, index);
        // An index that does not advance ends the scan, which rules out an endless loop; a
        // character crossing the limit is left out whole.
        if (next <= index || static_cast<size_t>(next) > limit) break;
        const int length = next - index;
        // A short sequence is dropped only at the very end of the text. If a lead byte of 0xE3 is
        // followed by one byte and then the terminator, the length is 2 where 3 is expected, and
        // `kept` stays at the previous character's end.
        if (length < expectedSequenceLength(static_cast<unsigned char>(text[index])) && text[next] == '\0') break;
        kept = static_cast<size_t>(next);
        index = next;
    }
    return kept;
}

/// (unsigned)(component × node / 255).
unsigned char modulate(unsigned char component, unsigned char node) {
    // The product is at most 65025, so it fits before the division. 200 with a node value of 128
    // gives 25600 / 255 = 100, and a node value of 255 leaves the component unchanged.
    return static_cast<unsigned char>(static_cast<unsigned>(component) * node / 255u);
}

}  // namespace

CCQ7Font* CCQ7Font::fontWithFile(const char* path, float size, int quality) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7Font(), [&](CCQ7Font* made) {
        return made->init() && made->initWithFile(path, size, quality);
    });
}

int CCQ7Font::faceSizeForQuality(int quality) {
    // The default is resolved once. Should the static itself hold `kFontQuality_Default`, the
    // switch falls to its last case and gives 32.
    if (quality == kFontQuality_Default) quality = s_defaultFontQuality;
    switch (quality) {
        case kFontQuality_VeryLow: return 16;
        case kFontQuality_Low: return 24;
        case kFontQuality_Medium: return 32;
        case kFontQuality_High: return 64;
        case kFontQuality_VeryHigh: return 128;
        default: return 32;
    }
}

CCQ7Font::CCQ7Font() = default;

CCQ7Font::~CCQ7Font() {
    // Gives back the reference taken in `initWithFile` or `setFontFile`.
    if (m_pFont != nullptr) m_pFont->Release();
}

bool CCQ7Font::initWithFile(const char* path, float size, int quality) {
    // One-time initialisation: a second call fails and keeps the present font. A change of file
    // goes through `setFontFile`.
    if (m_pFont != nullptr) return false;
    // A file gone from the search paths fails even while the renderer still shares its font.
    if (path == nullptr || path[0] == '\0' || !Q7FileUtils::IsFileExist(path)) return false;
    const int faceSize = faceSizeForQuality(quality);
    Q7Font* font = Q7Font::Font(path, faceSize);
    if (font == nullptr) return false;
    m_pFont = font;
    // Must be stored before `setFontSize`, which divides by it: size 24 on a face of 32 gives a
    // scale of 0.75.
    m_textureFaceSize = faceSize;
    setFontSize(size);
    m_bTextEncodingIsUTF8 = s_bDefaultTextEncodingIsUTF8;
    gfx::GLProgram* program =
        gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_TEXTURE_U_TEXT_COLOR);
    if (program != nullptr) {
        setGLProgram(program);
        // The location belongs to this program and is kept for the colour callback, so it has to
        // be looked up again if another program is set. Without a program the init still succeeds.
        m_uniformTextColor = program->getUniformLocation("u_textColor");
    }
    return true;
}

bool CCQ7Font::setFontFile(const char* path) {
    if (path == nullptr || path[0] == '\0' || !Q7FileUtils::IsFileExist(path)) return false;
    // The new font is taken at the same face size, so `m_fontScale` remains valid. It is taken
    // before the old one is released, so a failed load leaves the node with its old font.
    Q7Font* font = Q7Font::Font(path, m_textureFaceSize);
    if (font == nullptr) return false;
    if (m_pFont != nullptr) m_pFont->Release();
    m_pFont = font;
    m_simpleMetric.reset();
    return true;
}

// --- text ---

void CCQ7Font::setText(const char* text) {
    if (text == nullptr) text = "";
    // The cached metric describes the old text, so it goes whether or not the new text differs.
    m_simpleMetric.reset();
    std::string converted;
    const char* utf8 = text;
    if (!m_bTextEncodingIsUTF8) {
        char buffer[kConvertedTextMaxBytes + 1];
        // A failed conversion becomes an empty text rather than whatever the buffer held.
        if (Q7StringConvert::MbsToUtf8(text, buffer, sizeof(buffer), "euc-kr") < 0) buffer[0] = '\0';
        // The buffer has a fixed size, so a long text may be cut in the middle of a character; the
        // incomplete tail is dropped here to keep `m_strText` whole.
        converted.assign(buffer, wholeCharacterPrefix(buffer, kConvertedTextMaxBytes));
        utf8 = converted.c_str();
    }
    if (m_strText.empty() || m_strText != utf8) m_bLayoutDirty = true;
    // Cleared on each call; `setTextCanonical` relies on this and writes the original text only
    // after its last `setText`.
    m_strOriText.clear();
    m_strText = utf8;
}

// Shortens the text to a width by trying ever longer prefixes with the suffix attached. The loop
// measures once per character, so the cost grows with the length that fits.
void CCQ7Font::setTextCanonical(const char* text, float width, const char* suffix) {
    setText(text);
    const bool layout = m_bEnableLayout;
    const bool utf8 = m_bTextEncodingIsUTF8;
    m_bEnableLayout = false;
    // From here on the text is already UTF-8. Were the old encoding still in force, the second
    // `setText` below would convert it a second time. Both flags are put back on every way out.
    m_bTextEncodingIsUTF8 = true;
    if (suffix == nullptr) suffix = "";

    // A margin of 15 % of the font size is required: at size 20, a text 95 wide is accepted as it
    // stands only when `width` exceeds 98. Closer fits go through the loop.
    if (width > measureWidth(m_strText.c_str()) + m_fontSize * 0.15f) {
        m_bEnableLayout = layout;
        m_bTextEncodingIsUTF8 = utf8;
        return;
    }
    // A copy is needed because the later `setText` overwrites `m_strText` while the original is
    // still wanted for the comparison.
    const Q7String saved = m_strText;
    const char* source = saved.c_str();
    std::string result = saved;
    int index = 0;
    int previousEnd = 0;
    while (source[index] != '\0') {
        const int next = q7UTF8CharNextIndex(source, index);
        if (next <= index) break;
        const std::string candidate = saved.substr(0, static_cast<size_t>(next)) + suffix;
        if (measureWidth(candidate.c_str()) > width) {
            // The last prefix that fitted is kept. When even the first character with the suffix
            // is too wide, that character is kept anyway, so the result may exceed the width but
            // never loses all its text.
            const int keep = previousEnd > 0 ? previousEnd : next;
            result = saved.substr(0, static_cast<size_t>(keep)) + suffix;
            break;
        }
        previousEnd = next;
        index = next;
    }
    setText(result.c_str());
    // Filled only when the text was really shortened; if each prefix fitted with the suffix, the
    // result is the whole text and this stays empty.
    if (m_strText != saved) m_strOriText = saved;
    m_bEnableLayout = layout;
    m_bTextEncodingIsUTF8 = utf8;
}

void CCQ7Font::setFontSize(float size) {
    if (size != m_fontSize) m_bLayoutDirty = true;
    m_fontSize = size;
    // The renderer measures in units of the face size, and this factor turns them into node units.
    m_fontScale = size / static_cast<float>(m_textureFaceSize);
}

float CCQ7Font::measureWidth(const char* text) const {
    if (m_pFont == nullptr || text == nullptr || text[0] == '\0') return 0.0f;
    q7::Vec3 lower, upper;
    m_pFont->GetTextBound(text, lower, upper);
    // Takes the right edge of the bound, not the difference from the left edge, so the space
    // before the first glyph counts.
    return static_cast<float>(upper.x) * m_fontScale;
}

gfx::Rect CCQ7Font::getTextBounding() {
    // Written as a negated comparison so that a NaN scale is refused too; zero must not reach the
    // division by the scale below.
    if (m_pFont == nullptr || m_strText.empty() || !(m_fontScale > 0.0f)) return gfx::Rect();
    q7::Vec3 lower, upper;
    if (!m_bEnableLayout) {
        m_pFont->GetTextBound(m_strText.c_str(), lower, upper);
        const float width = static_cast<float>(upper.x) * m_fontScale;
        const float height = static_cast<float>(upper.y - lower.y) * m_fontScale;
        return gfx::Rect(0.0f, 0.0f, width, height);
    }
    // The wrap width goes back to face units: at a scale of 0.75, a layout width of 300 is passed
    // as 400.
    m_pFont->GetLayoutBound(m_strText.c_str(), (1.0f / m_fontScale) * m_layoutWidth, m_layoutAlign,
                            m_layoutLineSpacing, lower, upper);
    const float lowerY = static_cast<float>(lower.y) * m_fontScale;
    const float upperY = static_cast<float>(upper.y) * m_fontScale;
    const float width = static_cast<float>(upper.x - lower.x) * m_fontScale;
    const float height = upperY - lowerY;
    float y = 0.0f;
    // `y` is the shift that `adjustOffsetByVAlign` applies to the text. With a layout height of
    // 100 and a text from -30 to 10, top gives 90 (text from 60 to 100), centre 60 (30 to 70) and
    // bottom 30 (0 to 40).
    switch (m_vertAlignment) {
        case kVertAlignment_Top: y = m_layoutHeight - upperY; break;
        case kVertAlignment_Center: y = m_layoutHeight / 2.0f - (lowerY + height / 2.0f); break;
        case kVertAlignment_Bottom: y = -lowerY; break;
        default: break;
    }
    return gfx::Rect(0.0f, y, width, height);
}

// --- drawing ---

void CCQ7Font::adjustOffsetByVAlign() {
    if (!m_bEnableLayout) {
        // The dirty flag is left as it is, so a pending change is still worked out once layout is
        // on.
        m_offset = gfx::Vec2(0.0f, 0.0f);
        return;
    }
    // The offset is kept between draws, and the layout is measured again only after a setter has
    // marked it dirty.
    if (m_pFont == nullptr || !m_bLayoutDirty) return;
    m_bLayoutDirty = false;
    if (m_vertAlignment != kVertAlignment_None) {
        // The flag is already cleared at this point; `getTextBounding` neither reads nor sets it.
        m_offset = getTextBounding().origin;
    } else {
        m_offset = gfx::Vec2(0.0f, 0.0f);
    }
}

CCQ7TextBlendScope::CCQ7TextBlendScope() {
    gfx::GLint source = 0;
    gfx::GLint destination = 0;
    gfx::gl::glGetIntegerv(gfx::gl::GL_BLEND_SRC_ALPHA, &source);
    gfx::gl::glGetIntegerv(gfx::gl::GL_BLEND_DST_ALPHA, &destination);
    m_source = source;
    m_destination = destination;
    // When the factors read are already the ones text needs, neither the constructor nor the
    // destructor touches the blend state.
    m_changed = !(source == static_cast<gfx::GLint>(gfx::gl::GL_SRC_ALPHA) &&
                  destination == static_cast<gfx::GLint>(gfx::gl::GL_ONE_MINUS_SRC_ALPHA));
    if (m_changed) gfx::GLStateCache::blendFunc(gfx::gl::GL_SRC_ALPHA, gfx::gl::GL_ONE_MINUS_SRC_ALPHA);
}

CCQ7TextBlendScope::~CCQ7TextBlendScope() {
    if (m_changed) {
        gfx::GLStateCache::blendFunc(static_cast<gfx::GLenum>(m_source), static_cast<gfx::GLenum>(m_destination));
    }
}

void CCQ7Font::updateUniforms() {
    if (gfx::GLProgram* program = getGLProgram()) program->setUniformsForBuiltins(m_transform);
}

void CCQ7Font::onDraw(const gfx::Mat4& transform, std::uint32_t) {
    if (m_pFont == nullptr || m_strText.empty() || !(m_fontScale > 0.0f)) return;
    const gfx::Mat4 drawTransform = multipleParentTransform(transform);
    gfx::GLProgram* program = getGLProgram();
    if (program != nullptr) {
        program->use();
        program->setUniformsForBuiltins(drawTransform);
    }
    // The starting point for the renderer's callbacks, which change `m_transform` while the text
    // is drawn. Clearing the stack drops any push left over from an earlier draw.
    m_transform = drawTransform;
    m_transformStack.clear();
    // Has to run before the render calls, which take `m_offset`.
    adjustOffsetByVAlign();

    {
        const CCQ7TextBlendScope blend;  // restored when the text is drawn

        // The renderer may share one font between nodes, so size, colours and effects are all set
        // again at each draw, including switching off effects this node does not use.
        m_pFont->SetFontSize(getFontSize());
        const gfx::Color3B& node = m_color;
        const auto multiplied = [&](const gfx::Color4B& c) {
            // The node's colour tints text, shadow and outline alike, and the node's opacity
            // scales each alpha.
            return Q7ColorB(modulate(c.r, node.r), modulate(c.g, node.g), modulate(c.b, node.b), modulate(c.a, m_opacity));
        };
        m_pFont->SetTextColor(multiplied(m_textColor));
        m_pFont->EnableShadow(m_bEnableShadow);
        if (m_bEnableShadow) m_pFont->SetShadow(multiplied(m_shadowColor), m_shadowOffset.x, m_shadowOffset.y);
        m_pFont->EnableOutline(m_bEnableOutline);
        if (m_bEnableOutline) {
            Q7ColorB outline = multiplied(m_outlineColor);
            // The bound of 3 keeps the divisor at 1 or more. Quality 4 to 7 leaves the alpha
            // alone, while quality 8 turns 200 into 100. The minimum of 1 stops a faint outline
            // from vanishing, and an alpha of 0 stays 0.
            if (m_outlineQuality > 3 && outline.a != 0) {
                outline.a = static_cast<unsigned char>(std::max(1, outline.a / (m_outlineQuality / 4)));
            }
            m_pFont->SetOutline(outline, m_outlineOffset, m_outlineQuality);
    }
        m_pFont->SetLayoutWordBreak(m_useWordBreak);
        if (m_bEnableLayout) {
            // Passes `this` as the receiver of the callbacks further down, and the wrap width in
            // face units as in `getTextBounding`.
            m_pFont->RenderLayout(m_offset.x, m_offset.y, m_strText.c_str(), (1.0f / m_fontScale) * m_layoutWidth,
                                  m_layoutAlign, m_layoutLineSpacing, this);
        } else {
            m_pFont->RenderText(m_offset.x, m_offset.y, m_strText.c_str(), this);
    }
        // Word break is put back on because this setting lives in the font, where the next user
        // would otherwise inherit it.
        m_pFont->SetLayoutWordBreak(true);
    }
    // The callbacks may have left the program with a moved matrix, so the node's own is set again.
    if (program != nullptr) program->setUniformsForBuiltins(drawTransform);

    if (m_drawBound) {
        const gfx::Rect box = getTextBounding();
        if (box.size.width > 0.0f && box.size.height > 0.0f) drawTextBound(drawTransform, box);
    }
}

void CCQ7Font::drawTextBound(const gfx::Mat4& transform, const gfx::Rect& box) {
    gfx::GLProgram* program =
        gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_U_COLOR);
    if (program == nullptr) return;
    program->use();
    program->setUniformsForBuiltins(transform);
    program->setUniformLocationWith4f(program->getUniformLocation("u_color"), 1.0f, 1.0f, 1.0f, 1.0f);
    gfx::GLStateCache::enableVertexAttribs(gfx::GLStateCache::VERTEX_ATTRIB_FLAG_POSITION);
    const float left = box.origin.x;
    const float bottom = box.origin.y;
    const float right = left + box.size.width;
    const float top = bottom + box.size.height;
    // The corners run round the box in order, as a line loop joins each to the next and the last
    // to the first.
    const float corners[8] = {left, bottom, right, bottom, right, top, left, top};
    // With no buffer bound, the pointer below is read as client memory; with one bound it would be
    // taken as an offset. The array is local, so the draw has to happen inside this method.
    gfx::gl::glBindBuffer(gfx::gl::GL_ARRAY_BUFFER, 0);
    gfx::gl::glVertexAttribPointer(gfx::GLStateCache::VERTEX_ATTRIB_POSITION, 2, gfx::gl::GL_FLOAT, gfx::gl::GL_FALSE,
                                   0, corners);
    gfx::gl::glDrawArrays(gfx::gl::GL_LINE_LOOP, 0, 4);
    if (gfx::Renderer* renderer = gfx::Director::getInstance()->getRenderer()) {
        // Direct GL calls bypass the renderer's queue, so its counters are raised by hand.
        renderer->addDrawnBatches(1);
        renderer->addDrawnVertices(4);
    }
}

// --- renderer callbacks ---

void CCQ7Font::Q7FontUniformTextColor(float r, float g, float b, float a) {
    if (gfx::GLProgram* program = getGLProgram()) program->setUniformLocationWith4f(m_uniformTextColor, r, g, b, a);
}

void CCQ7Font::Q7FontMultMatrix(q7::Mat4* matrix) {
    if (matrix == nullptr) return;
    // The renderer's row-major, row-vector matrix has the engine's column-major memory layout.
    m_transform = m_transform * gfx::Mat4(matrix->m);
    updateUniforms();
}

void CCQ7Font::Q7FontScale(float x, float y, float z) {
    // Changes the matrix in place and uploads it at once, because the glyphs that follow are drawn
    // with the program's current uniforms.
    m_transform.scale(x, y, z);
    updateUniforms();
}

void CCQ7Font::Q7FontTranslate(float x, float y, float z) {
    m_transform.translate(x, y, z);
    updateUniforms();
}

// Needs no upload: saving the matrix does not change it.
void CCQ7Font::Q7FontPushTransform() { m_transformStack.push_back(m_transform); }

void CCQ7Font::Q7FontPopTransform() {
    // A pop without a matching push is ignored and the current matrix stays.
    if (m_transformStack.empty()) return;
    m_transform = m_transformStack.back();
    m_transformStack.pop_back();
    updateUniforms();
}

// --- scale forwarding ---

void CCQ7Font::setScaleX(float scaleX) { gfx::Node::setScaleX(m_isRelativeScale ? scaleX * m_nativeScale.x : scaleX); }

float CCQ7Font::getScaleX() const {
    const float value = gfx::Node::getScaleX();
    if (!m_isRelativeScale) return value;
    // A native scale of 0 cannot be divided out, so the answer is 0.
    return m_nativeScale.x != 0.0f ? value / m_nativeScale.x : 0.0f;
}

void CCQ7Font::setScaleY(float scaleY) { gfx::Node::setScaleY(m_isRelativeScale ? scaleY * m_nativeScale.y : scaleY); }

float CCQ7Font::getScaleY() const {
    const float value = gfx::Node::getScaleY();
    if (!m_isRelativeScale) return value;
    return m_nativeScale.y != 0.0f ? value / m_nativeScale.y : 0.0f;
}

// The native scale has only x and y, so z passes through in both modes.
void CCQ7Font::setScaleZ(float scaleZ) { gfx::Node::setScaleZ(scaleZ); }

float CCQ7Font::getScaleZ() const { return gfx::Node::getScaleZ(); }

// Goes through the two-value form, which applies the native factors exactly once.
void CCQ7Font::setScale(float scale) { setScale(scale, scale); }

// Reports x alone, even when y differs.
float CCQ7Font::getScale() const { return getScaleX(); }

void CCQ7Font::setScale(float scaleX, float scaleY) {
    if (m_isRelativeScale) {
        scaleX *= m_nativeScale.x;
        scaleY *= m_nativeScale.y;
    }
    gfx::Node::setScale(scaleX, scaleY);
}

void CCQ7Font::setRelativeScale(bool relative) {
    if (relative == m_isRelativeScale) return;
    // Both values are read under the old mode and written under the new one, so callers keep
    // reading the same scale while the stored one changes. Switching on with a native scale of 2
    // turns a stored 1.5 into 3.
    const float scaleX = getScaleX();
    const float scaleY = getScaleY();
    m_isRelativeScale = relative;
    setScale(scaleX, scaleY);
}

void CCQ7Font::setNativeScale(const gfx::Vec2& scale) {
    // Read before the native scale changes, as the getters divide by it; in relative mode the
    // write below then stores the product with the new factor.
    const float scaleX = getScaleX();
    const float scaleY = getScaleY();
    m_nativeScale = scale;
    setScale(scaleX, scaleY);
}

// --- layout ---

void CCQ7Font::enableLayout(bool enable) {
    if (enable != m_bEnableLayout) m_bLayoutDirty = true;
    m_bEnableLayout = enable;
}

namespace {
/// Alignment numbers (from a file or a script) as the enumerations: a number outside an enumeration's range has no
/// value of it and aligns as the default does (left, none), as every number without a case of its own already does.
CCQ7Font::TextAlignment TextAlignmentOf(int number) {
    return number >= 0 && number <= 3 ? static_cast<CCQ7Font::TextAlignment>(number) : CCQ7Font::kTextAlignment_Left;
}
CCQ7Font::VertAlignment VertAlignmentOf(int number) {
    return number >= 0 && number <= 7 ? static_cast<CCQ7Font::VertAlignment>(number) : CCQ7Font::kVertAlignment_None;
}
}  // namespace

void CCQ7Font::setTextAlignment(int alignment) { m_layoutAlign = TextAlignmentOf(alignment); }

void CCQ7Font::setLayoutWrapWidth(float width, int alignment, float lineSpacing) {
    m_bEnableLayout = true;
    m_layoutWidth = width;
    m_layoutAlign = TextAlignmentOf(alignment);
    m_layoutLineSpacing = lineSpacing;
    // Wrapping by width alone has no height to align in, so an earlier vertical alignment is
    // dropped.
    m_vertAlignment = kVertAlignment_None;
}

void CCQ7Font::setLayoutContent(const gfx::Size& size, int alignment, int vertAlignment, float lineSpacing) {
    setContentSize(size);
    setLayoutWrapWidth(size.width, alignment, lineSpacing);
    m_bLayoutDirty = true;
    // Must follow `setLayoutWrapWidth`, which resets this value to none.
    m_vertAlignment = VertAlignmentOf(vertAlignment);
    m_layoutHeight = size.height;
}

void CCQ7Font::setVerticalAlignment(int alignment) {
    // Compares the number as given, before it is mapped, so an out-of-range number marks the
    // layout dirty even if the alignment stays at none.
    if (alignment != m_vertAlignment) m_bLayoutDirty = true;
    m_vertAlignment = VertAlignmentOf(alignment);
}

// --- effects ---

void CCQ7Font::enableShadow(bool enable) {
    m_bEnableShadow = enable;
    // Shadow and outline exclude each other and the last one enabled wins. Switching one off does
    // not bring the other back.
    if (enable) m_bEnableOutline = false;
}

void CCQ7Font::setShadow(const gfx::Color4B& color, const gfx::Vec2& offset) {
    // Setting the values also enables the effect, and so switches the outline off.
    enableShadow(true);
    m_shadowColor = color;
    m_shadowOffset = offset;
}

void CCQ7Font::enableOutline(bool enable) {
    m_bEnableOutline = enable;
    if (enable) m_bEnableShadow = false;
}

void CCQ7Font::setOutline(const gfx::Color4B& color, float width, int quality) {
    enableOutline(true);
    m_outlineColor = color;
    m_outlineOffset = width;
    m_outlineQuality = quality;
}

// --- misc ---

void CCQ7Font::setTextEncoding(bool utf8) {
    // Ignored until a font is loaded, and `initWithFile` sets the flag from the static default. A
    // change affects later `setText` calls only, since the stored text is already UTF-8.
    if (m_pFont != nullptr) m_bTextEncodingIsUTF8 = utf8;
}

bool CCQ7Font::isValidText() const {
    if (m_pFont == nullptr || m_strText.empty()) return false;
    return Q7Font::CheckUTF8TextIsValid(m_strText.c_str());
}

int CCQ7Font::getUnicodeCount() const {
    // An empty text answers -1, not 0, so callers adding up counts must test for it.
    if (m_pFont == nullptr || m_strText.empty()) return -1;
    return m_pFont->GetCharCount(m_strText.c_str());
}

const FontMetric* CCQ7Font::getSimpleMetric() {
    if (m_pFont == nullptr || m_strText.empty()) return nullptr;
    // Built on first request and reused until the text or the font file is set again. The node
    // owns the metric, so a pointer from an earlier call must not be kept beyond that.
    if (m_simpleMetric) return m_simpleMetric.get();
    int count = 0;
    m_simpleMetric.reset(m_pFont->GetSimpleMetric(m_strText.c_str(), &count));
    // A metric without characters is discarded, so the caller gets null and the next call tries
    // again.
    if (count <= 0) m_simpleMetric.reset();
    return m_simpleMetric.get();
}
