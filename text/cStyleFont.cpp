// @file Styled text.
#include "text/cStyleFont.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "host/engine/FakeGL.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/GLStateCache.h"
#include "host/render/Q7Font.h"
#include "host/render/Q7StringConvert.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CQ7GLGfxV3.h"

const char* const STYLE_BEGIN_START = "<style=";
const char* const STYLE_BEGIN_LAST = ">";
const char* const STYLE_END = "</style>";

// When on, letters missing from the base font use the sub font, and fontsUsable() demands that
// both exist. When off, inBaseFont() answers true for every letter and the base font alone is
// used.
bool cStyleFont::s_enableSubFont = true;
// When on, parse() lays out plain text as well. When off, text without Arabic, style tags or a
// node outline leaves m_valid false, and draw() does nothing for it.
bool cStyleFont::s_compulsoryUse = true;

namespace {

constexpr unsigned short kLineFeed = '\n';
constexpr unsigned short kSpace = ' ';
constexpr unsigned short kLam = 0x0644;

/// Isolated presentation forms (Arabic Presentation Forms-B) of U+0622..U+063A.
constexpr unsigned short kIsolatedFirstBlock[] = {
    0xFE81, 0xFE83, 0xFE85, 0xFE87, 0xFE89, 0xFE8D, 0xFE8F, 0xFE93, 0xFE95, 0xFE99, 0xFE9D, 0xFEA1, 0xFEA5,
    0xFEA9, 0xFEAB, 0xFEAD, 0xFEAF, 0xFEB1, 0xFEB5, 0xFEB9, 0xFEBD, 0xFEC1, 0xFEC5, 0xFEC9, 0xFECD,
};
/// Isolated presentation forms of U+0641..U+064A.
constexpr unsigned short kIsolatedSecondBlock[] = {
    0xFED1, 0xFED5, 0xFED9, 0xFEDD, 0xFEE1, 0xFEE5, 0xFEE9, 0xFEED, 0xFEEF, 0xFEF1,
};
static_assert(sizeof(kIsolatedFirstBlock) / sizeof(kIsolatedFirstBlock[0]) == 0x063A - 0x0622 + 1, "first block");
static_assert(sizeof(kIsolatedSecondBlock) / sizeof(kIsolatedSecondBlock[0]) == 0x064A - 0x0641 + 1, "second block");

/// The letters that join only to the right (isolated and final forms only).
bool isRightJoining(unsigned short c) {
    // These letters have two forms in the Unicode block, isolated and final at + 1. Adding 2 would
    // land on the next letter: alef 0x0627 is 0xFE8D, and 0xFE8F is already the isolated form of
    // 0x0628.
    switch (c) {
        case 0x0622: case 0x0623: case 0x0624: case 0x0625: case 0x0627: case 0x0629:
        case 0x062F: case 0x0630: case 0x0631: case 0x0632: case 0x0648: case 0x0649:
            return true;
        default:
            return false;
    }
}

/// The isolated lam-alef ligature for an alef after lam, or 0.
unsigned short lamAlefLigature(unsigned short alef) {
    switch (alef) {
        case 0x0622: return 0xFEF5;
        case 0x0623: return 0xFEF7;
        case 0x0625: return 0xFEF9;
        case 0x0627: return 0xFEFB;
        default: return 0;
    }
}

/// The UTF-8 form of one code point (up to 4 bytes) into `out`; returns the bytes written.
int encodeUtf8(unsigned int cp, char* out) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

bool isHighSurrogate(unsigned short u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(unsigned short u) { return u >= 0xDC00 && u <= 0xDFFF; }

/// The UTF-8 of letter `index`: a surrogate pair is written whole at its first unit and its
/// second unit gets an empty form; a lone surrogate becomes U+FFFD.
void makeUtf8(const cLetterList& letters, int index, char out[8]) {
    std::memset(out, 0, 8);
    const stLetterInfo* letter = letters.get(index);
    if (!letter) return;
    const unsigned short u = letter->character;
    if (isHighSurrogate(u)) {
        const stLetterInfo* next = letters.get(index + 1);
        if (next && isLowSurrogate(next->character)) {
            // Each half gives 10 bits on top of 0x10000: 0xD83D and 0xDE00 give 0x10000 + 0xF400 +
            // 0x200 = 0x1F600.
            const unsigned int cp = 0x10000u + ((static_cast<unsigned int>(u) - 0xD800u) << 10) +
                                    (static_cast<unsigned int>(next->character) - 0xDC00u);
            encodeUtf8(cp, out);
            return;
        }
        encodeUtf8(0xFFFD, out);
        return;
    }
    if (isLowSurrogate(u)) {
        const stLetterInfo* previous = letters.get(index - 1);
        // For the second half of a pair, `out` stays empty. updateLetterInfoData() then gives the
        // letter no width and render() skips it, so the pair is measured and drawn once.
        if (!(previous && isHighSurrogate(previous->character))) encodeUtf8(0xFFFD, out);
        return;
    }
    encodeUtf8(u, out);
}

/// The longest prefix of `text` of at most `limit` bytes that ends at a whole UTF-8 character.
std::string cutAtCharacter(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // `text[end]` is the first byte cut off, and it exists because the text is longer than the
    // limit. For "ab" plus a three-byte character and a limit of 4, `end` goes from 4 to 2 and the
    // result is "ab".
    std::size_t end = limit;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

/// Renderer-font callbacks onto the GL handler's matrix stack; the colour is set by the passes.
class LetterCallbacks : public Q7FontRenderInterface {
public:
    explicit LetterCallbacks(CQ7GLGfxV3& gl) : m_gl(gl) {}
    void Q7FontMultMatrix(q7::Mat4* m) override {
        if (m) m_gl.MultMatrixf(m->m);
    }
    void Q7FontScale(float x, float y, float z) override { m_gl.Scalef(x, y, z); }
    void Q7FontTranslate(float x, float y, float z) override { m_gl.Translatef(x, y, z); }
    void Q7FontPushTransform() override { m_gl.PushMatrix(); }
    void Q7FontPopTransform() override { m_gl.PopMatrix(); }

private:
    CQ7GLGfxV3& m_gl;
};

}  // namespace

// --- styles and letters ---

void cStyleList::push(const _stringTableData& entry, float referenceSize, float fontSize) {
    stStyleInfo style;
    // An entry of size 40 against a reference of 20 gets scale 2; an entry of size 0 takes the
    // font size passed in. A reference of 0 would divide by zero, so the scale then keeps its
    // initial value.
    if (referenceSize != 0.0f) {
        const float size = entry.size != 0 ? static_cast<float>(entry.size) : fontSize;
        style.scale = size / referenceSize;
    }
    style.hasColor = entry.isUsing(STRING_STYLE_COLOR);
    style.color = entry.color;
    style.hasOutline = entry.isUsing(STRING_STYLE_OUTLINE);
    style.hasShadow = entry.isUsing(STRING_STYLE_SHADOW);
    if (entry.style) {
        style.outlineColor = entry.style->outlineColor;
        style.shadowColor = entry.style->shadowColor;
    }
    m_styles.push_back(style);
}

const stStyleInfo* cStyleList::get(int index) const {
    // Index −1 stands for text outside a style tag. The null answer for it is what makes
    // fontScale() and glColor() fall back to the node's own settings.
    if (index < 0 || index >= size()) return nullptr;
    return &m_styles[static_cast<std::size_t>(index)];
}

void cLetterList::push(unsigned short character, int styleIndex, bool inBaseFont) {
    stLetterInfo letter;
    letter.character = character;
    letter.styleIndex = styleIndex;
    letter.inBaseFont = inBaseFont;
    m_letters.push_back(letter);
}

stLetterInfo* cLetterList::get(int index) {
    // The pointer goes into the list's storage, so push(), pop() and popAfterAll() can invalidate
    // it; fetch it again after a change of the list.
    if (index < 0 || index >= size()) return nullptr;
    return &m_letters[static_cast<std::size_t>(index)];
}

const stLetterInfo* cLetterList::get(int index) const {
    if (index < 0 || index >= size()) return nullptr;
    return &m_letters[static_cast<std::size_t>(index)];
}

void cLetterList::pop(int index) {
    if (index < 0 || index >= size()) return;
    m_letters.erase(m_letters.begin() + index);
}

void cLetterList::popAfterAll(int index) {
    if (index < 0 || index >= size()) return;
    m_letters.erase(m_letters.begin() + index, m_letters.end());
}

void cLetterList::reverse(int first, int last) {
    if (m_letters.empty()) return;
    first = std::max(0, first);
    last = std::min(size() - 1, last);
    if (first >= last) return;
    std::reverse(m_letters.begin() + first, m_letters.begin() + last + 1);
}

// --- life ---

cStyleFont::~cStyleFont() { releaseSubFont(); }

cStyleFont::cStyleFont(const cStyleFont& other) { *this = other; }

cStyleFont& cStyleFont::operator=(const cStyleFont& other) {
    if (this == &other) return *this;
    // This object's old reference goes back first; the self-assignment test above keeps it from
    // releasing the very font that is shared further down. m_customCommand is not copied, as its
    // callback captures the object that filled it; a copy fills its own in draw().
    releaseSubFont();
    m_node = other.m_node;
    m_rightToLeft = other.m_rightToLeft;
    m_valid = other.m_valid;
    m_verticalOffset = other.m_verticalOffset;
    m_fixedDigits = other.m_fixedDigits;
    m_fixedDigit[0] = other.m_fixedDigit[0];
    m_letters.clear();
    for (int i = 0; i < other.m_letters.size(); ++i) {
        const stLetterInfo* letter = other.m_letters.get(i);
        m_letters.push(letter->character, letter->styleIndex, letter->inBaseFont);
    }
    m_styles = other.m_styles;
    m_bounding = other.m_bounding;
    m_subFont = other.m_subFont;
    if (m_subFont) m_subFont->Share();
    return *this;
}

void cStyleFont::Clear() {
    m_node = nullptr;
    m_letters.clear();
    m_styles.clear();
    m_bounding = stBoundingInfo();
    m_rightToLeft = false;
    m_valid = false;
    m_verticalOffset = 0.0f;
    m_fixedDigits = false;
    releaseSubFont();
}

void cStyleFont::releaseSubFont() {
    if (m_subFont) m_subFont->Release();
    m_subFont = nullptr;
}

void cStyleFont::setCCQ7Font(CCQ7FontEx* node) {
    m_node = node;
    // The sub font is chosen here from the node's font path and quality and the current language,
    // so a later change of these takes effect with the next makeSubFont().
    makeSubFont();
}

void cStyleFont::makeSubFont() {
    releaseSubFont();
    if (!s_enableSubFont || !m_node || !m_node->getQ7Font() || m_node->getFontPath().empty()) return;
    std::string language;
    if (CLocalizeManager::getInstance()) language = CLocalizeManager::getInstance()->getLanguage();
    const std::string path = subFontPath(m_node->getFontPath(), language);
    m_subFont = Q7Font::Font(path.c_str(), CCQ7Font::faceSizeForQuality(m_node->getFontQuality()));
}

std::string cStyleFont::subFontPath(const std::string& basePath, const std::string& language) {
    // With "fonts/main.ttf", "ja" gives "fonts/main_ja.ttf", and a language other than "ja" and
    // "zh-tw", or none, gives "fonts/main_zh-cn.ttf".
    const std::string suffix = (language == "ja" || language == "zh-tw") ? "_" + language + "." : "_zh-cn.";
    std::string path = basePath;
    STRINGUTIL::replace(path, ".", suffix);
    return path;
}

void cStyleFont::setFixedNumberFontSize(char character, bool on) {
    // updateLetterInfoData() measures each digit as this character, so a changing number keeps its
    // width: with '0', "111" takes as much room as "000". Letters already laid out keep their
    // measure until the next parse().
    m_fixedDigit[0] = character;
    m_fixedDigits = on;
}

// --- fonts ---

bool cStyleFont::fontsUsable() const {
    if (!m_node || !m_node->getQ7Font()) return false;
    return !s_enableSubFont || m_subFont != nullptr;
}

bool cStyleFont::inBaseFont(const char* utf8) const {
    if (!s_enableSubFont || !m_node || !m_node->getQ7Font()) return true;
    return m_node->getQ7Font()->IsGlyphAvailable(utf8);
}

Q7Font* cStyleFont::fontOf(const stLetterInfo& letter) const {
    if (!m_node) return nullptr;
    if (letter.inBaseFont || !m_subFont) return m_node->getQ7Font();
    return m_subFont;
}

float cStyleFont::fontScale(int styleIndex) const {
    if (!m_node) return 0.0f;
    const stStyleInfo* style = m_styles.get(styleIndex);
    if (!style) return m_node->getFontScale();
    const float reference = m_node->getReferenceFontSize();
    if (reference <= 0.0f) return 0.0f;
    // The glyph boxes are at the face size: convert from the reference size to it.
    const float face = static_cast<float>(m_node->getTextureFaceSize());
    const float toFace = face > 0.0f ? reference / face : 1.0f;
    // A style scale of 2 at font size 16, reference 32 and face size 64 gives 2 × 0.5 × 0.5 = 0.5;
    // a glyph box 64 units high then comes out 32 high, twice the font size.
    return style->scale * (m_node->getFontSize() / reference) * toFace;
}

// --- parsing ---

void cStyleFont::parse() {
    m_valid = false;
    m_letters.clear();
    m_styles.clear();
    m_bounding = stBoundingInfo();
    m_verticalOffset = 0.0f;
    m_rightToLeft = false;
    if (!m_node) return;
    if (!fontsUsable() || m_node->getText().empty()) {
        m_node->resizeText();
        return;
    }
    // The node keeps its text as UTF-8 (a legacy-code-page text was converted when it was set).
    const std::string utf8 = cutAtCharacter(m_node->getText(), kMaxUtf8Bytes);
    std::vector<unsigned short> units(kMaxUtf16Units + 1, 0);
    const int count = Q7StringConvert::Utf8ToUtf16(utf8.c_str(), units.data(), kMaxUtf16Units);
    units.resize(count > 0 ? static_cast<std::size_t>(count) : 0);

    bool arabic = false;
    for (unsigned short u : units) {
        if (checkArabic(u)) {
            arabic = true;
            break;
        }
    }
    m_rightToLeft = arabic;
    const bool tagged = utf8.find(STYLE_BEGIN_START) != std::string::npos;
    if (!s_compulsoryUse && !arabic && !tagged && !m_node->isOutlineEnabled()) {
        m_node->resizeText();
        return;
    }
    m_valid = true;
    // Letters are shaped here while still in reading order, since the form depends on the
    // neighbours; relocationArabic() reorders them later, line by line. The tags are still in the
    // text, so a tag between two Arabic letters ends the run and the two do not join.
    if (m_rightToLeft) units = replaceArabicGraphic(units);
    parseText(units);
    adjustBounding();
    // Runs after adjustBounding(), which can cut letters, add the dots of an abbreviation and
    // mirror brackets. resizeText() comes last, when the bounding is complete.
    optimizeLetterList();
    m_node->resizeText();
}

void cStyleFont::parseText(const std::vector<unsigned short>& text) {
    m_letters.clear();
    m_styles.clear();
    // The stack holds indexes into m_styles, with −1 for untagged text at the bottom. Surplus end
    // tags do not remove that one, so back() is valid throughout.
    std::vector<int> stack{-1};
    const std::size_t n = text.size();
    const auto matches = [&text, n](std::size_t at, const char* tag) {
        const std::size_t length = std::strlen(tag);
        if (at + length > n) return false;
        for (std::size_t k = 0; k < length; ++k) {
            if (text[at + k] != static_cast<unsigned char>(tag[k])) return false;
        }
        return true;
    };
    const std::size_t openLength = std::strlen(STYLE_BEGIN_START);
    const std::size_t endLength = std::strlen(STYLE_END);
    const unsigned short close = static_cast<unsigned char>(STYLE_BEGIN_LAST[0]);
    std::size_t i = 0;
    while (i < n) {
        if (matches(i, STYLE_BEGIN_START)) {
            std::size_t end = i + openLength;
            while (end < n && text[end] != close) ++end;
            if (end < n) {
                std::string key;
                bool ascii = true;
                for (std::size_t k = i + openLength; k < end; ++k) {
                    // Keys are matched as ASCII. The mask would turn a wider unit into some other
                    // character, so `ascii` keeps such a key from finding a wrong entry.
                    if (text[k] >= 0x80) ascii = false;
                    key.push_back(static_cast<char>(text[k] & 0x7F));
                }
                _stringTableData* entry = (ascii && gStrTable) ? gStrTable->getTableData(key.c_str()) : nullptr;
                // A tag whose key is unknown is still removed from the text, but the style in
                // force goes on.
                if (entry) {
                    const float fixed = m_node ? m_node->getFixedFontSize() : 0.0f;
                    const float reference =
                        fixed > 0.0f ? fixed : static_cast<float>(static_cast<int>(m_node ? m_node->getBaseFontSize() : 0.0f));
                    m_styles.push(*entry, reference, m_node ? m_node->getFontSize() : 0.0f);
                    stack.push_back(m_styles.size() - 1);
                }
                i = end + 1;
                continue;
            }
        } else if (matches(i, STYLE_END)) {
            if (stack.size() > 1) stack.pop_back();
            i += endLength;
            continue;
        }
        char utf8[8];
        m_letters.push(text[i], stack.back(), true);
        // A high surrogate is last in the list at this moment, so its form here is U+FFFD.
        // updateLetterInfoData() works out form and font again once the list is complete.
        makeUtf8(m_letters, m_letters.size() - 1, utf8);
        m_letters.get(m_letters.size() - 1)->inBaseFont = inBaseFont(utf8);
        ++i;
    }
}

void cStyleFont::optimizeLetterList() {
    for (int i = 0; i < m_letters.size(); ++i) {
        stLetterInfo* letter = m_letters.get(i);
        letter->spaceOrLineEnd = letter->character == kSpace || letter->character == kLineFeed;
    }
}

// --- measuring and layout ---

void cStyleFont::updateLetterInfoData(stLetterInfo& letter) {
    // The index comes from the address, so `letter` must be an element of m_letters; a copy would
    // give a meaningless index. makeUtf8() needs it to see the neighbours of a surrogate.
    const int index = static_cast<int>(&letter - m_letters.get(0));
    makeUtf8(m_letters, index, letter.utf8);
    letter.inBaseFont = inBaseFont(letter.utf8);
    const float scale = fontScale(letter.styleIndex);
    Q7Font* font = fontOf(letter);
    letter.bounds = FTBBox();
    letter.width = letter.height = letter.advance = 0.0f;
    if (!font || letter.utf8[0] == '\0') return;
    const char* measured = letter.utf8;
    if (m_fixedDigits && letter.utf8[1] == '\0' && checkNumber(letter.character)) measured = m_fixedDigit;
    if (font->GetGlyphBox(measured, letter.bounds.lower, letter.bounds.upper)) {
        // Width and height are scaled here, while `bounds` stays in face units, which is why
        // addBoundingInfoWithNextLine() multiplies it by the scale. A glyph without a box keeps
        // zero size but still gets its advance.
        letter.width = std::max(0.0f, static_cast<float>(letter.bounds.upper[0] - letter.bounds.lower[0]) * scale);
        letter.height = std::max(0.0f, static_cast<float>(letter.bounds.upper[1] - letter.bounds.lower[1]) * scale);
    }
    letter.advance = font->GetAdvance(measured) * scale;
}

float cStyleFont::GetAbbreviationWidth() {
    if (!m_node || !m_node->getQ7Font()) return 0.0f;
    Q7Font* font = inBaseFont(".") || !m_subFont ? m_node->getQ7Font() : m_subFont;
    return 3.0f * font->GetAdvance(".") * fontScale(-1);
}

void cStyleFont::emptyLineMetrics(float& ascent, float& descent, float& height) const {
    ascent = descent = height = 0.0f;
    if (!m_node || !m_node->getQ7Font()) return;
    Q7Font* font = m_node->getQ7Font();
    const float scale = fontScale(-1);
    double lower[3];
    double upper[3];
    if (font->GetGlyphBox(" ", lower, upper)) {
        ascent = static_cast<float>(upper[1]) * scale;
        descent = static_cast<float>(lower[1]) * scale;
    }
    height = font->GetLineHeight() * m_node->getLayoutLineSpacing() * scale;
}

void cStyleFont::addBoundingInfoWithNextLine(int first, int last) {
    const bool layout = m_node && m_node->isLayoutEnabled();
    const float spacing = m_node ? m_node->getLayoutLineSpacing() : 1.0f;
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 32.0f;
    float height = 0.0f;
    int firstVisible = -1;
    int lastVisible = -1;
    for (int i = first; i <= last; ++i) {
        const stLetterInfo* letter = m_letters.get(i);
        if (!letter || letter->hidden) continue;
        if (firstVisible < 0) firstVisible = i;
        lastVisible = i;
    }
    if (firstVisible < 0) {
        emptyLineMetrics(ascent, descent, height);
    } else {
        for (int i = firstVisible; i <= lastVisible; ++i) {
            const stLetterInfo* letter = m_letters.get(i);
            if (letter->hidden) continue;
            const float scale = fontScale(letter->styleIndex);
            const bool boxed = letter->bounds.upper[0] >= letter->bounds.lower[0];
            // In a layout the line is measured from ink to ink. Two letters with advance 10 and
            // boxes from 1 to 9, at scale 1, give 10 − 1 + 9 = 18 instead of 20.
            if (layout && i == lastVisible && boxed) {
                width += static_cast<float>(letter->bounds.upper[0]) * scale;
            } else {
                width += letter->advance;
            }
            if (layout && i == firstVisible && boxed) width -= static_cast<float>(letter->bounds.lower[0]) * scale;
            if (boxed) {
                ascent = std::max(ascent, static_cast<float>(letter->bounds.upper[1]) * scale);
                descent = std::min(descent, static_cast<float>(letter->bounds.lower[1]) * scale);
            }
            if (Q7Font* font = fontOf(*letter)) height = std::max(height, font->GetLineHeight() * spacing * scale);
        }
    }
    m_bounding.width = std::max(m_bounding.width, width);
    // The first line adds its ascent and no height, each later one its line height. An ascent of
    // 20 followed by two lines of height 30 gives firstLineAscent 20 and followingHeights 60. As
    // long as the ascent is not above 0, the next line is again taken as the first.
    if (!(m_bounding.firstLineAscent > 0.0f)) {
        m_bounding.followingHeights = 0.0f;
        m_bounding.firstLineAscent = ascent;
    } else {
        m_bounding.followingHeights += height;
    }
    m_bounding.lastDescent = descent;
}

void cStyleFont::updateLetterInfo(int first, int last) {
    const bool layout = m_node && m_node->isLayoutEnabled();
    float x = 0.0f;
    float y = 0.0f;
    if (layout) {
        float pen = 0.0f;
        float drawWidth = 0.0f;
        for (int i = first; i <= last; ++i) {
            const stLetterInfo* letter = m_letters.get(i);
            if (!letter || letter->hidden) continue;
            drawWidth = letter->advance > 0.0f ? pen + letter->width : pen;
            pen += letter->advance;
        }
        const float layoutWidth = m_node->getLayoutWidth();
        const int align = m_node->getLayoutAlignment();
        // With a layout width of 200 and a line of 150, alignment 1 starts at 25 and alignment 2
        // at 50; others start at 0.
        if (align == 1) x = (layoutWidth - drawWidth) * 0.5f;
        if (align == 2) x = layoutWidth - drawWidth;
        // addBoundingInfoWithNextLine() must have added this line already: with lines of height 30
        // the second is at y −30 and the third at −60.
        y = -m_bounding.followingHeights;
    }
    for (int i = first; i <= last; ++i) {
        stLetterInfo* letter = m_letters.get(i);
        if (!letter || letter->hidden) continue;
        letter->x = x;
        letter->y = y;
        x += letter->advance;
    }
}

void cStyleFont::adjustLine(int kind, int first, int last) {
    // `kind` tells why the line ended: 0 the whole text without layout, 1 the end of the text, 2 a
    // space, 3 a break inside a word, 4 a line feed. The order of steps matters: shaping changes
    // widths, and the positions run left to right over the reordered letters. `last` below `first`
    // means an empty line, which is still counted.
    if (m_rightToLeft && last >= first) {
        if (kind == 3) {
            if (stLetterInfo* end = m_letters.get(last)) {
                end->character = arabicEndGraphicLetter(end->character);
                updateLetterInfoData(*end);
            }
        }
        relocationArabic(first, last);
    }
    addBoundingInfoWithNextLine(first, last);
    updateLetterInfo(first, last);
}

void cStyleFont::adjustBounding() {
    m_verticalOffset = 0.0f;
    m_bounding = stBoundingInfo();
    if (!m_node) return;
    const int count = m_letters.size();
    // Without layout the text is one line, and line feeds in it are neither hidden nor broken at.
    // An empty text passes last = −1, which gives an empty line's metrics.
    if (!m_node->isLayoutEnabled()) {
        for (int i = 0; i < count; ++i) {
            stLetterInfo* letter = m_letters.get(i);
            letter->hidden = false;
            updateLetterInfoData(*letter);
        }
        adjustLine(0, 0, count - 1);
        return;
    }

    const int autoSize = m_node->getAutoSizeType();
    const bool wrap = m_node->getUseWordBreak() && autoSize != 1 && autoSize != 3;
    const float abbreviation = GetAbbreviationWidth();
    const float layoutWidth = m_node->getLayoutWidth();
    // `pen` is the advance since the line start, `lastBreak` the index after the latest space of
    // the line or −1, and `word` the advance since that space. Line breaks reset them together
    // with `lineStart`.
    int lineStart = 0;
    int lastBreak = -1;
    float pen = 0.0f;
    float word = 0.0f;
    for (int i = 0; i < m_letters.size(); ++i) {
        stLetterInfo* letter = m_letters.get(i);
        letter->hidden = false;
        updateLetterInfoData(*letter);
        const float right = letter->advance > 0.0f ? pen + letter->width : pen;
        if (letter->character == kLineFeed) {
            letter->hidden = true;
            adjustLine(4, lineStart, i - 1);
            lineStart = i + 1;
            lastBreak = -1;
            pen = word = 0.0f;
            continue;
        }
        // Room for the dots is kept in advance: with a limit of 100 and dots 12 wide, the first
        // letter whose right edge passes 88 is cut, along with the rest of the text. Changing the
        // list makes `letter` stale, hence the break.
        if (m_node->getAbbreviate() && right + abbreviation > m_node->getAbbreviationLimit()) {
            m_letters.popAfterAll(i);
            for (int dot = 0; dot < 3; ++dot) {
                m_letters.push('.', -1, true);
                updateLetterInfoData(*m_letters.get(m_letters.size() - 1));
            }
            break;
        }
        if (wrap && letter->advance > 0.0f && right > layoutWidth) {
            if (letter->character == kSpace) {
                // The space that overflows is swallowed by the break: it ends the line unseen and
                // does not indent the next one. At the start of a line it is hidden without making
                // an empty line.
                letter->hidden = true;
                if (i > lineStart) adjustLine(2, lineStart, i - 1);
                lineStart = i + 1;
                lastBreak = -1;
                pen = word = 0.0f;
                continue;
            }
            if (lastBreak < 0) {
                // A word longer than the line breaks before this letter (never an empty line).
                if (i > lineStart) {
                    adjustLine(3, lineStart, i - 1);
                    lineStart = i;
                    pen = word = letter->advance;
                    continue;
                }
            } else {
                adjustLine(2, lineStart, lastBreak - 1);
                lineStart = lastBreak;
                lastBreak = -1;
                // The word moves down whole. For "ab cde" with letters 10 wide and a width of 45,
                // "d" would end at 50: the first line takes indexes 0 to 2, the next starts at 3,
                // and pen = 10 + 10 = 20 covers "cd".
                pen = word = word + letter->advance;
                continue;
            }
        }
        pen += letter->advance;
        if (letter->character == kSpace) {
            word = 0.0f;
            lastBreak = i + 1;
        } else {
            word += letter->advance;
        }
    }
    adjustLine(1, lineStart, m_letters.size() - 1);

    const float layoutHeight = m_node->getLayoutHeight();
    // y grows upwards and the offset is that of the first baseline. With height 100, ascent 20,
    // following heights 60 and descent −5 the block is 85 high: top gives 80, bottom 65 and middle
    // 7.5 + 65 = 72.5.
    const stBoundingInfo& b = m_bounding;
    switch (m_node->getVertAlignment()) {
        case 4: m_verticalOffset = layoutHeight - b.firstLineAscent; break;
        case 6: m_verticalOffset = b.followingHeights - b.lastDescent; break;
        case 5:
            m_verticalOffset = (layoutHeight - (b.firstLineAscent + b.followingHeights - b.lastDescent)) * 0.5f +
                               b.followingHeights - b.lastDescent;
            break;
        default: break;
    }
}

gfx::Rect cStyleFont::getBounding() const {
    return gfx::Rect(0.0f, m_verticalOffset, m_bounding.width,
                     m_bounding.firstLineAscent + m_bounding.followingHeights - m_bounding.lastDescent);
}

std::string cStyleFont::lettersAsUtf8() const {
    std::string out;
    for (int i = 0; i < m_letters.size(); ++i) {
        char utf8[8];
        makeUtf8(m_letters, i, utf8);
        out += utf8;
    }
    return out;
}

// --- letter classes ---

bool cStyleFont::checkSymbol(unsigned short c) {
    return (c >= 0x20 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
}

bool cStyleFont::checkArabic(unsigned short c) {
    // The presentation forms at the end of the list matter, since relocationArabic() classifies
    // letters that are already shaped.
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool cStyleFont::checkReplaceArabic(unsigned short c) {
    return (c >= 0x0622 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A);
}

int cStyleFont::letterType(unsigned short c) {
    if (checkNumber(c)) return 1;
    if (checkSymbol(c)) return 2;
    if (checkArabic(c)) return 4;
    return 0;
}

// --- right-to-left text ---

unsigned short cStyleFont::arabicGraphicLetter(unsigned short c) {
    // The value is the isolated form, and the others follow it: final + 1, initial + 2, medial +
    // 3. For 0x0628 they are 0xFE8F, 0xFE90, 0xFE91 and 0xFE92. Right-joining letters have the
    // first two.
    if (c >= 0x0622 && c <= 0x063A) return kIsolatedFirstBlock[c - 0x0622];
    if (c >= 0x0641 && c <= 0x064A) return kIsolatedSecondBlock[c - 0x0641];
    return 0;
}

unsigned short cStyleFont::arabicEndGraphicLetter(unsigned short c) {
    if (c < 0xFE8B || c > 0xFEF4) return c;
    for (unsigned short letter = 0x0622; letter <= 0x064A; ++letter) {
        if (!checkReplaceArabic(letter) || isRightJoining(letter)) continue;
        const unsigned short isolated = arabicGraphicLetter(letter);
        // Taking 2 off removes the joining to the next letter: initial 0xFE91 becomes isolated
        // 0xFE8F, medial 0xFE92 becomes final 0xFE90. Right-joining letters are skipped above
        // because their + 2 is another letter's form.
        if (c == isolated + 2 || c == isolated + 3) return static_cast<unsigned short>(c - 2);
    }
    return c;
}

unsigned short cStyleFont::arabicBracketGraphicLetter(unsigned short c) {
    switch (c) {
        case '(': return ')';
        case ')': return '(';
        case '<': return '>';
        case '>': return '<';
        case '[': return ']';
        case ']': return '[';
        case '{': return '}';
        case '}': return '{';
        default: return c;
    }
}

int cStyleFont::replaceArabicGraphicSectionLength(const std::vector<unsigned short>& text, int start) {
    const int n = static_cast<int>(text.size());
    if (start < 0 || start >= n || !checkArabic(text[static_cast<std::size_t>(start)])) return 0;
    int length = 1;
    for (int i = start + 1; i < n && checkArabic(text[static_cast<std::size_t>(i)]); ++i) {
        // A mark inside a run continues it if a letter with forms follows directly: letter, mark,
        // letter counts 3, while letter, mark, end counts 1. A section longer than 1 thus ends in
        // a letter that can take a final form.
        if (!checkReplaceArabic(text[static_cast<std::size_t>(i)]) &&
            !(i + 1 < n && checkReplaceArabic(text[static_cast<std::size_t>(i + 1)]))) {
            break;
        }
        ++length;
    }
    return length;
}

std::vector<unsigned short> cStyleFont::replaceArabicGraphic(const std::vector<unsigned short>& input) {
    const std::size_t n = std::min<std::size_t>(input.size(), kMaxUtf16Units);
    const std::vector<unsigned short> text(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<unsigned short> out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        const unsigned short c = text[i];
        if (!checkArabic(c)) {
            out.push_back(c);
            ++i;
            continue;
        }
        const int length = replaceArabicGraphicSectionLength(text, static_cast<int>(i));
        if (length <= 1) {
            out.push_back(checkReplaceArabic(c) ? arabicGraphicLetter(c) : c);
            ++i;
            continue;
        }
        bool previousJoins = true;
        for (int k = 0; k < length; ++k) {
            const unsigned short u = text[i + static_cast<std::size_t>(k)];
            const bool firstPos = k == 0;
            const bool lastPos = k == length - 1;
            if (!checkReplaceArabic(u)) {
                // previousJoins is left as it was, so the letters on both sides of a mark join
                // across it.
                out.push_back(u);
                continue;
            }
            if (u == kLam && !lastPos) {
                const unsigned short ligature = lamAlefLigature(text[i + static_cast<std::size_t>(k) + 1]);
                if (ligature) {
                    out.push_back(firstPos ? ligature : (previousJoins ? static_cast<unsigned short>(ligature + 1) : ligature));
                    // The ligature ends in an alef, which does not join onwards, so the next
                    // letter starts anew. The two units become one, and the output may be shorter
                    // than the input.
                    previousJoins = false;
                    ++k;  // the alef is consumed
                    continue;
                }
            }
            const unsigned short isolated = arabicGraphicLetter(u);
            const bool right = isRightJoining(u);
            // For 0x0628 0x0627 0x0628 the first becomes initial 0xFE91, the alef final 0xFE8E,
            // and the last, after a letter that does not join onwards, isolated 0xFE8F.
            unsigned short form = isolated;
            if (firstPos) {
                form = right ? isolated : static_cast<unsigned short>(isolated + 2);
            } else if (lastPos) {
                form = previousJoins ? static_cast<unsigned short>(isolated + 1) : isolated;
            } else if (!right) {
                form = static_cast<unsigned short>(isolated + (previousJoins ? 3 : 2));
            } else {
                form = previousJoins ? static_cast<unsigned short>(isolated + 1) : isolated;
            }
            out.push_back(form);
            previousJoins = !right;
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

int cStyleFont::letterTypeSectionLength(int kind, int first, int last) const {
    const auto typeAt = [this](int i) { return letterType(m_letters.get(i)->character); };
    last = std::min(last, m_letters.size() - 1);
    int mode = kind;
    int i = first;
    while (i <= last) {
        const int type = typeAt(i);
        if (mode == 1) {
            if (type == 1) {
                ++i;
                continue;
            }
            if (checkNumberSymbol(m_letters.get(i)->character) && i + 1 <= last && typeAt(i + 1) == 1) {
                i += 2;
                continue;
            }
            if (type == 0) {
                mode = 0;
                ++i;
                continue;
            }
            break;
        }
        if (type == 0 || type == 1) {
            ++i;
            continue;
        }
        if (type == 2) {
            int j = i;
            while (j <= last && typeAt(j) == 2) ++j;
            // Symbols belong to the section if text or a digit follows them. "Hello, world!"
            // before an Arabic letter gives 12, leaving out the '!'.
            if (j <= last && (typeAt(j) == 0 || typeAt(j) == 1)) {
                i = j;
                continue;
            }
        }
        break;
    }
    return std::max(1, i - first);
}

void cStyleFont::relocationArabic(int first, int last) {
    first = std::max(0, first);
    last = std::min(last, m_letters.size() - 1);
    int i = first;
    while (i <= last) {
        stLetterInfo* letter = m_letters.get(i);
        const int type = letterType(letter->character);
        if (type == 0 || type == 1) {
            const int length = letterTypeSectionLength(type, i, last);
            // The run is turned round here and again with the whole line below, so it reads
            // forwards in the end while the Arabic letters are reversed. With A and B Arabic, A B
            // 1 2 becomes A B 2 1 and then 1 2 B A. Surrogate pairs also regain their order this
            // way.
            m_letters.reverse(i, i + length - 1);
            i += length;
            continue;
        }
        // Brackets between the runs face the other way once the line is reversed; those inside a
        // left-to-right run were skipped over above and stay. The new glyph may be wider or
        // narrower, so it is measured again.
        const unsigned short mirrored = arabicBracketGraphicLetter(letter->character);
        if (mirrored != letter->character) {
            letter->character = mirrored;
            updateLetterInfoData(*letter);
        }
        ++i;
    }
    m_letters.reverse(first, last);
}

// --- drawing ---

void cStyleFont::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    if (!renderer || !m_valid || !fontsUsable() || m_letters.size() == 0) return;
    m_customCommand.init(m_node->getGlobalZOrder(), transform, flags);
    m_customCommand.setNode(m_node);
    // The command is handed over by address and its callback captures `this`, so the object must
    // live until the renderer has run the command. The transform is captured by value, as the
    // caller's may be gone by then.
    m_customCommand.func = [this, transform, flags]() { onDraw(transform, flags); };
    renderer->addCommand(&m_customCommand);
}

void cStyleFont::glColor(int styleIndex, int kind, const gfx::Color4B& tint, void* handle) {
    CQ7GLGfxV3* gl = static_cast<CQ7GLGfxV3*>(handle);
    const gfx::Color4B* colour = nullptr;
    // `kind` is the pass: 0 fill, 1 outline, 2 shadow. Style index −1 takes its colours from the
    // node, tagged letters from their table entry.
    const stStyleInfo* style = m_styles.get(styleIndex);
    if (!style) {
        if (kind == 0) colour = &m_node->getTextColor();
        if (kind == 1 && m_node->isOutlineEnabled()) colour = &m_node->getOutlineColor();
        if (kind == 2 && m_node->isShadowEnabled()) colour = &m_node->getShadowColor();
    } else {
        if (kind == 0 && style->hasColor) colour = &style->color;
        if (kind == 1 && style->hasOutline) colour = &style->outlineColor;
        if (kind == 2 && style->hasShadow) colour = &style->shadowColor;
    }
    if (!colour) return;
    const float opacity = static_cast<float>(m_node->getOpacity()) / 255.0f;
    const float r = colour->r / 255.0f * (tint.r / 255.0f);
    const float g = colour->g / 255.0f * (tint.g / 255.0f);
    const float b = colour->b / 255.0f * (tint.b / 255.0f);
    const float a = colour->a / 255.0f * (tint.a / 255.0f) * opacity;
    gl->Color4f(r, g, b, a, "u_textColor");
}

void cStyleFont::render(int kind, const gfx::Color4B& tint, void* handle) {
    CQ7GLGfxV3* gl = static_cast<CQ7GLGfxV3*>(handle);
    LetterCallbacks callbacks(*gl);
    // −2 matches no letter, since untagged ones have −1, so the first letter drawn sets the
    // colour.
    int previousStyle = -2;
    for (int i = 0; i < m_letters.size(); ++i) {
        const stLetterInfo* letter = m_letters.get(i);
        if (letter->spaceOrLineEnd || letter->hidden || letter->utf8[0] == '\0') continue;
        Q7Font* font = fontOf(*letter);
        if (!font) continue;
        if (letter->styleIndex != previousStyle) {
            glColor(letter->styleIndex, kind, tint, handle);
            previousStyle = letter->styleIndex;
        }
        const float scale = fontScale(letter->styleIndex);
        font->SetFontSize(scale * static_cast<float>(font->GetFaceSize()));
        const bool outline = font->IsOutlineEnabled();
        const bool shadow = font->IsShadowEnabled();
        // The outline and shadow come from the passes of onDraw(), so the font's own are turned
        // off for the call. Their settings are put back afterwards, as a font may be shared with
        // other texts.
        font->EnableOutline(false);
        font->EnableShadow(false);
        font->RenderText(letter->x, letter->y, letter->utf8, &callbacks);
        font->EnableOutline(outline);
        font->EnableShadow(shadow);
    }
}

void cStyleFont::onDraw(const gfx::Mat4& transform, std::uint32_t) {
    // Tested again, because the command runs after draw() and the text or the fonts may have been
    // changed in between.
    if (!m_valid || !fontsUsable() || m_letters.size() == 0) return;
    gfx::GLProgram* program = gfx::GLProgramCache::getInstance()->getGLProgram(
        gfx::GLProgram::SHADER_NAME_POSITION_TEXTURE_U_TEXT_COLOR);
    if (!program) return;
    const gfx::Mat4 drawTransform = m_node->multipleParentTransform(transform);
    CQ7GLGfxV3 gl(program);
    gl.MatrixMode(gfx::gl::GL_MODELVIEW);
    gl.PushMatrix();
    gl.LoadMatrixf(drawTransform.m);
    gl.Translatef(0.0f, m_verticalOffset, 0.0f);

    const CCQ7TextBlendScope blend;

    const gfx::Color4B tint(255, 255, 255, 255);
    const float size = m_node->getFontSize();
    // The passes go from back to front: shadow, outline, then fill, so that the fill ends up on
    // top.
    if (m_node->isShadowEnabled()) {
        const gfx::Vec2& offset = m_node->getShadowOffset();
        gl.PushMatrix();
        // Offsets are fractions of the font size: size 40 with an offset y of 0.05 moves the
        // shadow 2 units, and the minus sign makes that downwards.
        gl.Translatef(size * offset.x, -size * offset.y, 0.0f);
        render(2, tint, &gl);
        gl.PopMatrix();
    }
    if (m_node->isOutlineEnabled()) {
        // At least one pass keeps the division below from dividing by zero. Eight passes draw the
        // text at steps of 45 degrees on a circle; size 40 and width 0.1 give it a radius of 4.
        const int passes = std::max(1, m_node->getOutlineQuality());
        const float distance = size * m_node->getOutlineWidth();
        for (int i = 0; i < passes; ++i) {
            const float angle = static_cast<float>(i) * (360.0f / static_cast<float>(passes)) * 3.14159265f / 180.0f;
            gl.PushMatrix();
            gl.Translatef(std::cos(angle) * distance, std::sin(angle) * distance, 0.0f);
            render(1, tint, &gl);
            gl.PopMatrix();
        }
    }
    render(0, tint, &gl);
    gl.PopMatrix();
}
