// @file The text node drawn with one renderer font.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "host/engine/Types.h"
#include "host/render/Q7Font.h"
#include "ui/CCQ7Node.h"
#include "ui/Q7String.h"

/// Blending is (source alpha, one minus source alpha) for the life of the scope: set when the GL
/// state had another pair, which is restored at the end (text drawing of fonts and styled texts).
class CCQ7TextBlendScope {
public:
    CCQ7TextBlendScope();
    ~CCQ7TextBlendScope();
    CCQ7TextBlendScope(const CCQ7TextBlendScope&) = delete;
    CCQ7TextBlendScope& operator=(const CCQ7TextBlendScope&) = delete;

private:
    int m_source = 0;       ///< source factor found
    int m_destination = 0;  ///< destination factor found
    bool m_changed = false; ///< the pair was set here
};

/// A node that draws one text with one renderer font: plain, or wrapped in a layout box, with a
/// text colour, an optional shadow or outline (never both), alignment, a drawing offset and a
/// scale that can be relative to a native scale.
///
/// Made by `fontWithFile` (autoreleased, owned by the parent it is added to); it holds one
/// reference to its renderer font, released in the destructor.
///
/// Always holds: `m_fontScale` == `m_fontSize` / `m_textureFaceSize`; shadow and outline are
/// never on together; the text is stored as UTF-8 (texts of the legacy code page are converted
/// when the node's encoding is not UTF-8, and a converted text is cut only at a whole UTF-8
/// character, at most 2,047 bytes).
///
/// Points of attention:
/// - Every measuring, drawing and query answers the empty value (zero rectangle, −1, null,
///   false) without a font or with an empty text.
/// - `setTextCanonical` measures without layout; `getOriginalText` gives the uncut text.
/// - With relative scale on, every scale setter and getter is in units of the native scale;
///   Z is never changed by the scale forwarding.
/// - `setLayoutWrapWidth` turns layout on without marking the layout dirty.
/// - Main (GL) thread only; the renderer calls the callbacks inside RenderText / RenderLayout.
class CCQ7Font : public CCQ7Node, public Q7FontRenderInterface {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7Font();
    /// Metrics of one character (the renderer library's record).
    using FontMetric = ::FontMetric;

    enum FontQuality {
        kFontQuality_Default = 0,
        kFontQuality_VeryLow = 1,
        kFontQuality_Low = 2,
        kFontQuality_Medium = 3,
        kFontQuality_High = 4,
        kFontQuality_VeryHigh = 5,
    };
    enum TextAlignment {
        kTextAlignment_Left = 0,
        kTextAlignment_Center = 1,
        kTextAlignment_Right = 2,
        kTextAlignment_Justify = 3,
    };
    enum VertAlignment {
        kVertAlignment_None = 0,
        kVertAlignment_Top = 4,
        kVertAlignment_Center = 5,
        kVertAlignment_Bottom = 6,
    };

    /// Bytes kept of a text converted from the legacy code page (the scratch buffer less one).
    static constexpr int kConvertedTextMaxBytes = 2047;

    /// A node with the font at `path`, or null when the font cannot be opened.
    static CCQ7Font* fontWithFile(const char* path, float size, int quality);
    /// Face size of a quality (0 takes the class default; unknown values give 32).
    static int faceSizeForQuality(int quality);

    ~CCQ7Font() override;

    /// Opens the font; false when one is already loaded or the file cannot be opened.
    bool initWithFile(const char* path, float size, int quality);
    /// Draws with another font file at the same face size and font size; false (font kept) when it cannot be
    /// opened.
    bool setFontFile(const char* path);

    // --- drawing ---
    void onDraw(const gfx::Mat4& transform, std::uint32_t flags) override;

    // --- text ---
    virtual void setText(const char* text);
    virtual const Q7String& getText() const { return m_strText; }
    /// Sets the text cut so that it fits `width` with `suffix` (may be null) after the cut.
    virtual void setTextCanonical(const char* text, float width, const char* suffix);
    virtual void setFontSize(float size);
    virtual float getFontSize() const { return m_fontSize; }
    virtual void setTextColor(const gfx::Color4B& color) { m_textColor = color; }
    virtual const gfx::Color4B& getTextColor() const { return m_textColor; }
    /// Bounding rectangle of the text in node space (origin by the vertical alignment).
    virtual gfx::Rect getTextBounding();

    // --- renderer callbacks ---
    void Q7FontUniformTextColor(float r, float g, float b, float a) override;
    void Q7FontMultMatrix(q7::Mat4* matrix) override;
    void Q7FontScale(float x, float y, float z) override;
    void Q7FontTranslate(float x, float y, float z) override;
    void Q7FontPushTransform() override;
    void Q7FontPopTransform() override;

    // --- scale forwarding ---
    void setScaleX(float scaleX) override;
    float getScaleX() const override;
    void setScaleY(float scaleY) override;
    float getScaleY() const override;
    void setScaleZ(float scaleZ) override;
    float getScaleZ() const override;
    void setScale(float scale) override;
    float getScale() const override;
    void setScale(float scaleX, float scaleY) override;

    /// The uncut text after `setTextCanonical` shortened it, else the text.
    const Q7String& getOriginalText() const { return m_strOriText.empty() ? m_strText : m_strOriText; }
    /// The uncut text kept by the last cut (empty when nothing was cut).
    const Q7String& getCutOriginalText() const { return m_strOriText; }

    // --- layout ---
    void enableLayout(bool enable);
    bool isLayoutEnabled() const { return m_bEnableLayout; }
    bool isLayoutDirty() const { return m_bLayoutDirty; }
    void setLayoutWrapWidth(float width, int alignment, float lineSpacing);
    void setLayoutContent(const gfx::Size& size, int alignment, int vertAlignment, float lineSpacing);
    /// A number outside 0..3 (a script's) aligns left, as the renderer takes every number without a case of its own.
    void setTextAlignment(int alignment);
    void setLineSpacing(float spacing) { m_layoutLineSpacing = spacing; }
    void setVerticalAlignment(int alignment);
    void setLayoutWidth(float width) { m_layoutWidth = width; }
    float getLayoutWidth() const { return m_layoutWidth; }
    float getLayoutHeight() const { return m_layoutHeight; }
    int getLayoutAlignment() const { return m_layoutAlign; }
    float getLayoutLineSpacing() const { return m_layoutLineSpacing; }
    int getVertAlignment() const { return m_vertAlignment; }
    /// The layout box (wrap width, height).
    gfx::Size getLayoutSize() const { return gfx::Size(m_layoutWidth, m_layoutHeight); }

    // --- effects ---
    void enableShadow(bool enable);
    void setShadow(const gfx::Color4B& color, const gfx::Vec2& offset);
    bool isShadowEnabled() const { return m_bEnableShadow; }
    const gfx::Color4B& getShadowColor() const { return m_shadowColor; }
    const gfx::Vec2& getShadowOffset() const { return m_shadowOffset; }
    void enableOutline(bool enable);
    void setOutline(const gfx::Color4B& color, float width, int quality);
    bool isOutlineEnabled() const { return m_bEnableOutline; }
    const gfx::Color4B& getOutlineColor() const { return m_outlineColor; }
    float getOutlineWidth() const { return m_outlineOffset; }
    int getOutlineQuality() const { return m_outlineQuality; }

    // --- misc ---
    void setUseWordBreak(bool use) { m_useWordBreak = use; }
    bool getUseWordBreak() const { return m_useWordBreak; }
    /// Only applied while a font is loaded.
    void setTextEncoding(bool utf8);
    bool getTextEncoding() const { return m_bTextEncodingIsUTF8; }
    void setOffset(float x, float y) { m_offset = gfx::Vec2(x, y); }
    const gfx::Vec2& getOffset() const { return m_offset; }
    void adjustOffsetByVAlign();

    bool isValidText() const;
    int getUnicodeCount() const;
    /// Per-character metrics (one per character), filled on first request; null on failure.
    const FontMetric* getSimpleMetric();

    Q7Font* getQ7Font() const { return m_pFont; }
    int getTextureFaceSize() const { return m_textureFaceSize; }
    float getFontScale() const { return m_fontScale; }
    /// The transform the renderer callbacks work on during a draw.
    const gfx::Mat4& getCurrentTransform() const { return m_transform; }
    size_t getTransformStackDepth() const { return m_transformStack.size(); }

    void setRelativeScale(bool relative);
    bool getRelativeScale() const { return m_isRelativeScale; }
    void setNativeScale(const gfx::Vec2& scale);
    const gfx::Vec2& getNativeScale() const { return m_nativeScale; }

    // --- class defaults ---
    static void setDefaultFontQuality(int quality) { s_defaultFontQuality = quality; }
    static int getDefaultFontQuality() { return s_defaultFontQuality; }
    static void setDefaultTextEncoding(bool utf8) { s_bDefaultTextEncodingIsUTF8 = utf8; }
    static bool getDefaultTextEncoding() { return s_bDefaultTextEncodingIsUTF8; }

protected:
    /// Measured width of `text` without layout at the current size (0 without a font).
    float measureWidth(const char* text) const;
    void updateUniforms();
    /// Outlines the text bounding box in white.
    void drawTextBound(const gfx::Mat4& transform, const gfx::Rect& box);

    Q7Font* m_pFont = nullptr;                            ///< the font, one reference
    int m_textureFaceSize = 32;                           ///< glyph face size from the quality
    float m_fontSize = 32.0f;                             ///< requested size
    float m_fontScale = 1.0f;                             ///< m_fontSize / m_textureFaceSize
    bool m_bTextEncodingIsUTF8 = s_bDefaultTextEncodingIsUTF8;  ///< false: legacy code page
    Q7String m_strText;                                   ///< text drawn (UTF-8)
    Q7String m_strOriText;                                ///< uncut text after a fitting cut it
    gfx::Vec2 m_offset;                                   ///< where drawing starts
    gfx::Color4B m_textColor = gfx::Color4B(255, 255, 255, 255);  ///< text colour
    bool m_bLayoutDirty = false;                          ///< layout must be measured again
    bool m_bEnableLayout = false;                         ///< wrap in a layout box
    bool m_bEnableShadow = false;                         ///< shadow on (excludes outline)
    bool m_bEnableOutline = false;                        ///< outline on (excludes shadow)
    VertAlignment m_vertAlignment = kVertAlignment_None;  ///< vertical alignment in the box
    float m_layoutHeight = 100.0f;                        ///< layout box height
    TextAlignment m_layoutAlign = kTextAlignment_Left;    ///< horizontal alignment
    float m_layoutWidth = 100.0f;                         ///< wrap width at the requested size
    float m_layoutLineSpacing = 1.0f;                     ///< line spacing factor
    gfx::Color4B m_shadowColor = gfx::Color4B(0, 0, 0, 255);   ///< shadow colour
    gfx::Vec2 m_shadowOffset = gfx::Vec2(0.03f, 0.02f);   ///< shadow offset for the renderer
    gfx::Color4B m_outlineColor = gfx::Color4B(0, 0, 0, 255);  ///< outline colour
    float m_outlineOffset = 0.05f;                        ///< outline thickness
    int m_outlineQuality = 4;                             ///< outline pass count
    bool m_useWordBreak = true;                           ///< break lines between words
    int m_uniformTextColor = -1;                          ///< location of "u_textColor"
    gfx::Mat4 m_transform;                                ///< transform of the current draw
    std::deque<gfx::Mat4> m_transformStack;               ///< pushed transforms
    std::unique_ptr<FontMetric[]> m_simpleMetric;         ///< per-character metrics cache
    bool m_isRelativeScale = false;                       ///< scales relative to m_nativeScale
    gfx::Vec2 m_nativeScale = gfx::Vec2(1.0f, 1.0f);      ///< the native scale

    static int s_defaultFontQuality;           ///< quality of fonts made with quality 0
    static bool s_bDefaultTextEncodingIsUTF8;  ///< encoding of new fonts
};
