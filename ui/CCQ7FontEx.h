// @file The styled text node with string-table looks and a cached render texture.
#pragma once

#include <string>

#include "host/engine/Node.h"
#include "host/engine/Ref.h"
#include "text/cStyleFont.h"
#include "ui/CCQ7Font.h"

/// The font node every string-table text and authored caption uses: a `CCQ7Font` that also
/// keeps the font file and quality it was made with, whole-degree 3D rotation angles, an
/// automatic sizing mode, string-table looks (`setFontChange`), abbreviation to a width and a
/// cached render texture for small outlined text.
///
/// Made by `fontWithFile` (null when neither the font nor the default font can be opened; a
/// message box then tells which file failed) or by `create` (no font: every query answers its
/// empty value); autoreleased and owned by its parent.
///
/// Always holds: the cached texture, when one exists, is a child of this node; dropping it
/// (colour changes, empty texts, restores) resets the cached render size to (0, 0).
///
/// Points of attention:
/// - A cached texture is only wanted for outlined text of size 32 or less with the switch on
///   (`IsNeedRenderTexture`). The first draw that needs one makes it (`SetRenderTexture`) and
///   draws nothing itself; from then on the cached sprite (a child) is drawn instead of the text.
/// - A style parse (`SetStyleFontParse`, at the next draw after a text or layout change) parses
///   the text into the node's `cStyleFont`; while that holds a valid styled text it draws the
///   text and gives the bounding of automatic sizing, else the node draws and measures itself.
/// - `setText` with an empty text drops the cached texture.
/// - Automatic sizing runs on text, size, fit mode and layout box changes, and after every style
///   parse.
/// - The cached texture is drawn from a render copy at size 32 (`operator=`): W x H points of text
///   plus a margin of 8 on each side, even sides, at most 1024 (else the cache switch goes off
///   and the text is drawn directly); its centre is placed where the copy's text lies.
/// - Main (GL) thread only.
class CCQ7FontEx : public CCQ7Font {
public:
    GFX_CREATE_FUNC(CCQ7FontEx)

    /// Class-wide default of the render-texture switch of new nodes (on).
    static bool s_enableCache;

    /// A node with the font at `path` (quality 0: the default quality), or null.
    static CCQ7FontEx* fontWithFile(const char* path, float size, int quality);
    /// Opens the font with the renderer's missing-file notice off; a file that fails is replaced by
    /// the UI's default font. Then the styled text is bound to this node and any cached texture
    /// dropped. When nothing opens: the message box "Get Font data from file(<path>) failed!" /
    /// "Notification", false.
    bool initWithFile(const char* path, float size, int quality);
    /// Copies the look and text of `other` (not the cached texture, its extra size or the node's
    /// place in the tree); the renderer font is shared.
    CCQ7FontEx& operator=(const CCQ7FontEx& other);
    const std::string& getFontPath() const { return m_fontPath; }
    int getFontQuality() const { return m_fontQuality; }

    // --- text and look ---
    /// Nothing for the text shown already; an empty text drops the cached texture.
    void setText(const char* text) override;
    /// Sets the text; when it (measured on one line) and the abbreviation of the styled text do
    /// not fit `width`, the styled text is shortened at that width. The suffix is not used.
    void setTextCanonical(const char* text, float width, const char* suffix) override;
    /// After a style parse: the styled text's bounds while it is valid, else the plain bounds.
    gfx::Rect getTextBounding() override;
    /// The font, size, alignments, colour, outline, shadow and rotation of the string-table entry
    /// `key` (and its text with `applyText`); nothing for a null key or one without an entry.
    void setFontChange(const char* key, bool applyText);
    void setTextColor(const gfx::Color4B& color) override;
    void setOpacity(gfx::GLubyte opacity) override;
    void setVisible(bool visible) override;
    void onExit() override;
    /// Nothing for an empty text; the text itself while no cached texture is needed; else makes
    /// the cached texture when there is none (the cached child draws it).
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    /// The scheduled rebuild: style parse, then `SetRenderTexture`; unschedules itself on success.
    void update(float dt) override;

    /// Whole-degree angles and field of view, then the rotation of the node base.
    void setRotate(short x, short y, short z, float fovy);
    short getRotateX() const { return m_rotate[0]; }
    short getRotateY() const { return m_rotate[1]; }
    short getRotateZ() const { return m_rotate[2]; }
    float getFovy() const { return m_fovy; }
    const gfx::Vec2& getAxis() const { return getRotateAxis(); }

    /// Fit mode of the automatic sizing: 0 none, 1 width, 2 height, 3 both; sizes at once.
    void setAutoSizeType(int type);
    int getAutoSizeType() const { return m_autoSizeType; }
    /// Nothing for the current size; else the size and the base size of automatic sizing (with a
    /// fit mode the drawn size may then be smaller, see `resizeText`).
    void setFontSize(float size) override;
    /// The size asked for last (the drawn size is `getFontSize`).
    float getBaseFontSize() const { return m_baseFontSize; }
    /// With a fit mode: back to the base size, and when the text does not fit the content size
    /// that way, a binary search between 8 and it (at most 8 rounds, while the bounds are 1 point
    /// or more apart) for the largest size that fits. A content side of 0 does not constrain.
    /// The layout-dirty mark stays as it was.
    void resizeText();
    /// The layout box of `CCQ7Font`, then the automatic sizing.
    void setLayoutContent(const gfx::Size& size, int alignment, int vertAlignment, float lineSpacing);

    // --- styled text ---
    cStyleFont& getStyleFont() { return m_styleFont; }
    const cStyleFont& getStyleFont() const { return m_styleFont; }
    /// A fixed reference size for styles (0: none, the integer base size is used).
    void setFixedFontSize(float size) { m_fixedFontSize = size; }
    float getFixedFontSize() const { return m_fixedFontSize; }
    /// The size style scales are relative to: the fixed size when set, else the integer base size.
    float getReferenceFontSize() const;
    /// Shortens a laid-out styled text with "..." where it would pass `limit` points.
    void setAbbreviation(bool on, float limit);
    bool getAbbreviate() const { return m_bAbbreviate; }
    float getAbbreviationLimit() const { return m_abbreviationLimit; }

    // --- cached render texture ---
    /// The switch is on and the outline is on.
    bool IsUseRenderTexture() const;
    /// `IsUseRenderTexture`, a text and a font size of at most 32.
    bool IsNeedRenderTexture() const;
    /// A cached texture exists.
    bool IsMakeRenderTexture() const { return static_cast<bool>(m_pRenderTexture); }
    /// Running, with a parent and visible.
    bool IsUseReserveResource() const;
    /// Removes the cached texture node (with clean-up) and forgets it.
    void RemoveRenderTextureFont();
    /// False when none is needed; drops an existing one when `drop` (answering false); else
    /// whether one exists.
    bool SetReserveRenderTexture(bool drop);
    /// Drops an existing cached texture so the next draw makes it again.
    void RestoreRenderTextureFont();
    /// Whether the styled text must be parsed again (layout dirty, or layout switch, width or
    /// alignment changed since the last parse).
    bool IsNeedStyleFontParse() const;
    /// Records the layout values of a styled-text parse (compared by `IsNeedStyleFontParse`).
    void recordStyleFontParse();
    /// When a parse is needed: records the layout, consumes the layout change and drops the
    /// cached texture. Always true.
    bool SetStyleFontParse();
    /// True at once when no texture is needed; while in use (`IsUseReserveResource`) drops the
    /// old texture and makes a new one (true); false while not in use.
    bool SetRenderTexture();
    /// Draws a copy of the text at size 32 into a new render texture (sides: text extent plus 16,
    /// even, at most 1024, else false), scaled back to the real size, centred on the text, with
    /// this node's opacity, installed as the cached child.
    bool MakeRenderTextureFont();

    void setUseRenderTexture(bool use) { m_bUseRenderTexture = use; }
    /// The cache mode: whether the text may be drawn from a cached render texture.
    void setCacheMode(bool cache) { setUseRenderTexture(cache); }
    /// A link value kept for the node's users (stored and answered).
    void setSLink(unsigned int link) { m_sLink = link; }
    unsigned int getSLink() const { return m_sLink; }
    /// A rebuild of the cached texture asked for by the node's users (stored and answered).
    void setReMakeRenderTexture(bool remake) { m_bReMakeRenderTexture = remake; }
    bool getReMakeRenderTexture() const { return m_bReMakeRenderTexture; }
    /// The text serves a scrolling text (its cached texture keeps to the top of the box).
    void setScrollTextMark(bool mark) { m_bScrollText = mark; }
    bool getScrollTextMark() const { return m_bScrollText; }
    /// A render copy draws the text of a node of the given size into that node's texture.
    bool isRenderCopy() const { return m_bRenderCopy; }
    float getRenderCopySourceSize() const { return m_renderCopySourceSize; }
    /// How much the cached texture's text exceeds the content size, in points at the real size.
    const gfx::Size& getRenderExtraSize() const { return m_renderExtraSize; }
    /// Where the cached texture was placed when it was made (its centre, node space).
    const gfx::Vec2& getRenderTextureOrigin() const { return m_renderOrigin; }
    bool getUseRenderTexture() const { return m_bUseRenderTexture; }
    /// Installs `node` (or null) as the cached texture: added as a child, with the node's
    /// opacity, replacing an old one; `size` is the cached render size.
    void setCachedRenderTexture(gfx::Node* node, const gfx::Size& size);
    gfx::Node* getCachedRenderTexture() const { return m_pRenderTexture.get(); }
    const gfx::Size& getRenderTextureSize() const { return m_renderSize; }
    /// Registration for my-info changes and the scheduled rebuild, which `onExit` undoes.
    void setRegistChangeMyInfo(bool registered) { m_bRegistChangeMyInfo = registered; }
    bool getRegistChangeMyInfo() const { return m_bRegistChangeMyInfo; }
    void setScheduledUpdate(bool scheduled);
    bool getScheduledUpdate() const { return m_bScheduledUpdate; }

    int getRestoreCountForTest() const { return m_restoreCount; }

    /// The layout switch, width and alignment recorded by the last styled-text parse.
    bool getSavedEnableLayout() const { return m_parsedLayoutEnabled; }
    float getSavedLayoutWidth() const { return m_parsedLayoutWidth; }
    int getSavedLayoutAlign() const { return m_parsedLayoutAlign; }
    /// Switches kept for the node's users (stored and answered, no effect on drawing here).
    void SetEnableAutoLineAdd(bool enable) { m_bEnableAutoLineAdd = enable; }
    bool GetEnableAutoLineAdd() const { return m_bEnableAutoLineAdd; }
    void SetVerticalGapAlign(bool align) { m_bVerticalGapAlign = align; }
    bool IsVerticalGapAlign() const { return m_bVerticalGapAlign; }

protected:
    CCQ7FontEx();
    CCQ7FontEx(const CCQ7FontEx&) = delete;
    /// Opens the font of a node made by a subclass (what `fontWithFile` does after allocating).
    bool initFontEx(const char* path, float size, int quality);
    /// One attempt at opening the file (the missing-file notice is the caller's).
    bool openFont(const char* path, float size, int quality);
    /// Whether the text bounds (the styled layout's when `styled`) fit the content size under the fit mode.
    bool fitsContent(bool styled);
    /// A parsed styled text of the current text and layout is held.
    bool hasCurrentStyledText() const { return m_styleFont.isValid() && !IsNeedStyleFontParse(); }

private:
    std::string m_fontPath;                    ///< font file given to fontWithFile
    int m_fontQuality = 0;                     ///< quality given to fontWithFile
    short m_rotate[3] = {0, 0, 0};             ///< angles about x, y, z, whole degrees
    float m_fovy = 0.0f;                       ///< field of view of the rotation
    int m_autoSizeType = 0;                    ///< 0 none, 1 width, 2 height, 3 both
    float m_baseFontSize = 32.0f;              ///< size asked for, before automatic sizing
    gfx::RefPtr<gfx::Node> m_pRenderTexture;  ///< cached texture node (a child) or null
    bool m_bUseRenderTexture = s_enableCache;  ///< render-texture switch
    gfx::Size m_renderSize;                    ///< cached render size
    bool m_bRegistChangeMyInfo = false;        ///< registered for my-info changes
    bool m_bScheduledUpdate = false;           ///< a rebuild update is scheduled
    bool m_bParsed = false;                    ///< a styled-text parse was recorded
    bool m_parsedLayoutEnabled = false;        ///< layout switch at the last parse
    float m_parsedLayoutWidth = 0.0f;          ///< layout width at the last parse
    int m_parsedLayoutAlign = 0;               ///< horizontal alignment at the last parse
    int m_restoreCount = 0;                    ///< RestoreRenderTextureFont calls
    float m_fixedFontSize = 0.0f;              ///< fixed reference size of styles, 0 = none
    bool m_bAbbreviate = false;                ///< shorten a styled text with "..."
    float m_abbreviationLimit = 0.0f;          ///< width at which it is shortened
    bool m_bScrollText = false;                ///< serves a scrolling text
    bool m_bRenderCopy = false;                ///< draws another node's cached texture
    float m_renderCopySourceSize = 0.0f;       ///< that node's font size
    gfx::Size m_renderExtraSize;               ///< text beyond the content size, cached texture
    gfx::Vec2 m_renderOrigin;                  ///< the cached texture's place when made
    cStyleFont m_styleFont;                    ///< the styled-text engine of this node
    bool m_bEnableAutoLineAdd = false;         ///< automatic line adding asked for
    bool m_bVerticalGapAlign = false;          ///< vertical gap alignment asked for
    unsigned int m_sLink = 0;                  ///< link value of the node's users
    bool m_bReMakeRenderTexture = false;       ///< texture rebuild asked for
};
