// @file Styled text: style tags, letter layout, right-to-left shaping and reordering, and drawing of a font node's text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/Renderer.h"
#include "host/engine/Types.h"

class CCQ7FontEx;
class Q7Font;
struct _stringTableData;

/// The three tag texts: "<style=" key ">" opens a run in the look of a string-table entry,
/// "</style>" closes the innermost one.
extern const char* const STYLE_BEGIN_START;
extern const char* const STYLE_BEGIN_LAST;
extern const char* const STYLE_END;

/// One style of the current text.
struct stStyleInfo {
    float scale = 0.0f;       ///< the style's font size relative to the node's reference size
    bool hasColor = false;    ///< `color` applies
    gfx::Color4B color;       ///< text colour
    bool hasOutline = false;  ///< `outlineColor` applies
    gfx::Color4B outlineColor;  ///< outline colour
    bool hasShadow = false;   ///< `shadowColor` applies
    gfx::Color4B shadowColor;   ///< shadow colour
};

/// The styles of one parsed text, by index.
class cStyleList {
public:
    virtual ~cStyleList() = default;
    /// Appends the style of a string-table entry: scale = (entry size, or `fontSize` when the
    /// entry's is 0) / `referenceSize` (0 when the reference is 0); colours with their flags.
    void push(const _stringTableData& entry, float referenceSize, float fontSize);
    void push(const stStyleInfo& style) { m_styles.push_back(style); }
    /// Null for a negative or too large index.
    const stStyleInfo* get(int index) const;
    int size() const { return static_cast<int>(m_styles.size()); }
    void clear() { m_styles.clear(); }
    const std::vector<stStyleInfo>& getList() const { return m_styles; }

private:
    std::vector<stStyleInfo> m_styles;  ///< owned, by index
};

/// A glyph box: lower and upper corners (x, y, z), unscaled; the first values make the empty box.
struct FTBBox {
    double lower[3] = {1.0, 1.0, 1.0};
    double upper[3] = {-1.0, -1.0, -1.0};
};

/// One letter of the parsed text.
struct stLetterInfo {
    enum { UTF8_BUFFER = 8 };
    unsigned short character = 0;     ///< the UTF-16 code unit
    char utf8[UTF8_BUFFER] = {};                ///< its UTF-8 form, NUL-terminated (a surrogate pair's second unit: empty)
    int styleIndex = -1;              ///< -1 for no style
    float x = 0.0f;                   ///< position, set by the layout
    float y = 0.0f;                   ///< position, set by the layout
    bool inBaseFont = true;           ///< the base font draws it (else the sub-font)
    float width = 0.0f;               ///< glyph box width at the letter's scale
    float height = 0.0f;              ///< glyph box height at the letter's scale
    float advance = 0.0f;             ///< pen advance at the letter's scale
    FTBBox bounds;                    ///< glyph box, unscaled (empty at first)
    bool spaceOrLineEnd = false;      ///< " " or a line feed: never drawn
    bool hidden = false;              ///< a line feed, or a space a line broke at: takes no width
};

/// The letters of one parsed text, in reading order once laid out.
class cLetterList {
public:
    virtual ~cLetterList() = default;
    void push(unsigned short character, int styleIndex, bool inBaseFont);
    /// Null outside the list.
    stLetterInfo* get(int index);
    const stLetterInfo* get(int index) const;
    int size() const { return static_cast<int>(m_letters.size()); }
    void clear() { m_letters.clear(); }
    /// Removes one letter (nothing outside the list).
    void pop(int index);
    /// Removes the letter at `index` and every letter after it.
    void popAfterAll(int index);
    /// Reverses the letters from `first` to `last`, both clamped to the list.
    void reverse(int first, int last);
    const std::vector<stLetterInfo>& getList() const { return m_letters; }

private:
    std::vector<stLetterInfo> m_letters;  ///< owned, in order
};

/// The layout summary of a parsed text.
struct stBoundingInfo {
    float width = 0.0f;              ///< widest line
    float firstLineAscent = 0.0f;    ///< ascent of the first line
    float followingHeights = 0.0f;   ///< summed heights of the lines after the first
    float lastDescent = 0.0f;        ///< lowest descent of the last line (0 or below)
};

/// The styled-text engine of one `CCQ7FontEx`: parses the node's text into letters with style
/// indexes, measures them with the base font (or a per-language sub-font for letters the base
/// font lacks), breaks lines in the node's layout box, abbreviates with "...", shapes and
/// reorders Arabic for right-to-left reading, and draws the letters in three passes (shadow,
/// outline, text) through the "u_textColor" shader.
///
/// Owned by its node (one per `CCQ7FontEx`); the node pointer is not retained. The sub-font is a
/// shared renderer font held by one reference.
///
/// Tags (parsed on the UTF-16 text): "<style=KEY>" ... "</style>" nest; an unknown KEY is dropped
/// (the tag goes, the style stays); "<style=" with no ">" is ordinary text; a "</style>" with no
/// open tag is removed.
///
/// Points of attention:
/// - Nothing is parsed, laid out or drawn unless the node, its base font and (with sub-fonts on)
///   the sub-font are usable; then the node draws and measures the text itself (`isValid` false).
/// - Texts are cut to 1,023 UTF-8 bytes and 1,024 UTF-16 units, always at a character boundary.
/// - The renderer's glyph boxes are at the font's face size: letter scales include the factor
///   from the node's font size to the face size.
/// - An empty line (two line feeds) keeps the height of a line in the node's own look.
/// - Main thread only.
class cStyleFont {
public:
    /// Use a sub-font for letters the base font lacks (on).
    static bool s_enableSubFont;
    /// Parse every text as styled text (on).
    static bool s_compulsoryUse;

    static constexpr int kMaxUtf8Bytes = 1023;   ///< longest text kept, bytes
    static constexpr int kMaxUtf16Units = 1024;  ///< longest text kept, code units

    cStyleFont() = default;
    virtual ~cStyleFont();
    cStyleFont(const cStyleFont& other);
    cStyleFont& operator=(const cStyleFont& other);

    /// Attaches the node and makes the sub-font.
    void setCCQ7Font(CCQ7FontEx* node);
    /// The sub-font file of a base font: every "." becomes "_<language>." for "ja" and "zh-tw",
    /// "_zh-cn." for any other language.
    static std::string subFontPath(const std::string& basePath, const std::string& language);
    CCQ7FontEx* getCCQ7Font() const { return m_node; }
    /// Parses the node's text, then asks the node to resize itself.
    void parse();
    bool isValid() const { return m_valid; }
    bool isRightToLeft() const { return m_rightToLeft; }
    /// (0, vertical offset, widest line, first ascent + following heights - last descent).
    gfx::Rect getBounding() const;
    const stBoundingInfo& getLayoutInfo() const { return m_bounding; }
    float getVerticalOffset() const { return m_verticalOffset; }
    /// Three times the advance of "." in the node's own look.
    float GetAbbreviationWidth();
    /// Every single digit is measured as `character` while on.
    void setFixedNumberFontSize(char character, bool on);
    /// Queues the drawing command at the node's global z (nothing while not valid or empty).
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags);
    /// The drawing: shadow pass, outline passes, text pass.
    void onDraw(const gfx::Mat4& transform, std::uint32_t flags);
    /// Forgets node, letters, styles, summary and flags; releases the sub-font.
    void Clear();

    // --- steps (used by the node and the tests) ---
    /// The letters and styles of a UTF-16 text.
    void parseText(const std::vector<unsigned short>& text);
    /// Measures and breaks the letters into lines; sets positions and the summary.
    void adjustBounding();
    /// Marks every " " and line feed.
    void optimizeLetterList();
    /// Closes a line of kind 0 (no layout), 1 (last), 2 (break at a space), 3 (inside a word) or
    /// 4 (line feed).
    void adjustLine(int kind, int first, int last);
    void updateLetterInfo(int first, int last);
    void updateLetterInfoData(stLetterInfo& letter);
    void addBoundingInfoWithNextLine(int first, int last);
    /// The scale of a letter of that style.
    float fontScale(int styleIndex) const;

    const cLetterList& getLetters() const { return m_letters; }
    const cStyleList& getStyles() const { return m_styles; }
    Q7Font* getSubFont() const { return m_subFont; }
    /// The text of the letters in their current order, as UTF-8 (test hook).
    std::string lettersAsUtf8() const;

    // --- letter classes ---
    static bool checkNumber(unsigned short c) { return c >= '0' && c <= '9'; }
    static bool checkSymbol(unsigned short c);
    static bool checkNumberSymbol(unsigned short c) { return c == ',' || c == '.' || c == '/' || c == ':'; }
    static bool checkArabic(unsigned short c);
    static bool checkReplaceArabic(unsigned short c);
    /// 1 digit, 2 symbol, 4 Arabic, 0 anything else.
    static int letterType(unsigned short c);

    // --- right-to-left text ---
    /// Shapes the Arabic runs of `text` into presentation forms (at most 1,024 units read).
    static std::vector<unsigned short> replaceArabicGraphic(const std::vector<unsigned short>& text);
    /// The length of the Arabic run starting at `start`.
    static int replaceArabicGraphicSectionLength(const std::vector<unsigned short>& text, int start);
    /// The isolated form of a letter with contextual forms (0 for another unit).
    static unsigned short arabicGraphicLetter(unsigned short c);
    /// Initial -> isolated and medial -> final in U+FE8B..U+FEF4; other units stay.
    static unsigned short arabicEndGraphicLetter(unsigned short c);
    /// "(" <-> ")", "<" <-> ">", "[" <-> "]", "{" <-> "}".
    static unsigned short arabicBracketGraphicLetter(unsigned short c);
    /// Reverses digit and Latin runs in place, mirrors brackets, then reverses the whole line.
    void relocationArabic(int first, int last);
    /// The length of the run of `kind` (0 other letters, 1 digits) starting at `first`.
    int letterTypeSectionLength(int kind, int first, int last) const;

    /// The drawing command that draw() queues.
    gfx::CustomCommand m_customCommand;

private:
    /// The node, its base font and (with sub-fonts on) the sub-font are usable.
    bool fontsUsable() const;
    Q7Font* fontOf(const stLetterInfo& letter) const;
    bool inBaseFont(const char* utf8) const;
    void makeSubFont();
    void releaseSubFont();
    /// Glyph box of an empty line in the node's own look.
    void emptyLineMetrics(float& ascent, float& descent, float& height) const;
    /// Sets the shader colour of a pass for a style (nothing when there is none to set).
    void glColor(int styleIndex, int kind, const gfx::Color4B& tint, void* gl);
    void render(int kind, const gfx::Color4B& tint, void* gl);

    CCQ7FontEx* m_node = nullptr;         ///< the font node served (not owned)
    bool m_rightToLeft = false;           ///< the text holds an Arabic letter
    bool m_valid = false;                 ///< the text is parsed into letters
    float m_verticalOffset = 0.0f;        ///< y offset of the laid-out block
    bool m_fixedDigits = false;           ///< digits measured as m_fixedDigit
    char m_fixedDigit[2] = {'0', '\0'};   ///< the fixed digit and a NUL
    cLetterList m_letters;                ///< the letters
    cStyleList m_styles;                  ///< the styles
    stBoundingInfo m_bounding;            ///< the layout summary
    Q7Font* m_subFont = nullptr;          ///< shared renderer font (one reference) or null
};
