// @file The styled text node with automatic sizing and a cached render texture.
#pragma once

#include <string>

#include "host/engine/Node.h"

/// Styled text node of the UI framework. Only the render-texture restore the scene manager
/// calls after the GL context came back exists yet.
///
/// Points of attention:
/// - Not wired yet: it will derive from the renderer font node CCQ7Font once that is a node;
///   until then it is a plain engine node.
/// - Main thread only.
class CCQ7FontEx : public gfx::Node {
public:
    GFX_CREATE_FUNC(CCQ7FontEx)

    // Not wired yet: will drop the cached render texture when one exists so the next draw makes a
    // new one; for now counts the calls.
    void RestoreRenderTextureFont();
    int getRestoreCountForTest() const { return m_restoreCount; }

    // --- creation and look, as the string table sets them ---
    // Not wired yet: will open the renderer font at the face size of `quality` (0: the default
    // quality); for now succeeds exactly when the font file is found through the search paths
    // (null for a null, empty or missing path) and keeps path, size and quality.
    static CCQ7FontEx* fontWithFile(const char* path, float size, int quality);
    const std::string& getFontPath() const { return m_fontPath; }
    int getFontQuality() const { return m_fontQuality; }
    // Not wired yet: will also re-parse the styled text and resize; for now stores the text (null: "").
    void setText(const char* text);
    const std::string& getText() const { return m_text; }
    // Not wired yet: will rescale the glyphs and remember the base size; for now stores the size.
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    // Not wired yet: will lay the text out in the box; for now sets the content size and stores the
    // box, the alignments (0 left, 1 centre, 2 right; 4 top, 5 middle, 6 bottom) and the spacing.
    void setLayoutContent(const gfx::Size& size, int alignment, int vertAlignment, float lineSpacing);
    bool isLayoutEnabled() const { return m_layoutEnabled; }
    const gfx::Size& getLayoutSize() const { return m_layoutSize; }
    int getLayoutAlignment() const { return m_layoutAlignment; }
    int getVertAlignment() const { return m_vertAlignment; }
    float getLayoutLineSpacing() const { return m_layoutLineSpacing; }
    // Not wired yet: will tint the drawn text; for now stores the colour.
    void setTextColor(const gfx::Color4B& color) { m_textColor = color; }
    const gfx::Color4B& getTextColor() const { return m_textColor; }
    // Not wired yet: will draw the outline; for now stores it, switches it on and the shadow off.
    void setOutline(const gfx::Color4B& color, float width, int quality);
    bool isOutlineEnabled() const { return m_outlineEnabled; }
    const gfx::Color4B& getOutlineColor() const { return m_outlineColor; }
    float getOutlineWidth() const { return m_outlineWidth; }
    int getOutlineQuality() const { return m_outlineQuality; }
    // Not wired yet: will draw the shadow; for now stores it, switches it on and the outline off.
    void setShadow(const gfx::Color4B& color, const gfx::Vec2& offset);
    bool isShadowEnabled() const { return m_shadowEnabled; }
    const gfx::Color4B& getShadowColor() const { return m_shadowColor; }
    const gfx::Vec2& getShadowOffset() const { return m_shadowOffset; }
    // Not wired yet: will set the pivot of the 3D rotation (and the eye with `withEye`) and rebuild
    // its matrices; for now stores the pivot.
    void setAXIS(float x, float y, bool withEye);
    const gfx::Vec2& getAxis() const { return m_axis; }
    // Not wired yet: will turn the node in 3D (degrees × 0.017453) with that field of view; for now
    // stores the whole-degree angles and the field of view.
    void setRotate(short x, short y, short z, float fovy);
    short getRotateX() const { return m_rotate[0]; }
    short getRotateY() const { return m_rotate[1]; }
    short getRotateZ() const { return m_rotate[2]; }
    float getFovy() const { return m_fovy; }
    // Not wired yet: will shrink the font size until the text fits its box (0 none, 1 width,
    // 2 height, 3 both); for now stores the type.
    void setAutoSizeType(int type) { m_autoSizeType = type; }
    int getAutoSizeType() const { return m_autoSizeType; }

protected:
    CCQ7FontEx() = default;

private:
    int m_restoreCount = 0;  ///< RestoreRenderTextureFont calls
    std::string m_fontPath;                            ///< font file given to fontWithFile
    int m_fontQuality = 0;                             ///< quality given to fontWithFile
    std::string m_text;                                ///< the text shown
    float m_fontSize = 32.0f;                          ///< font size
    bool m_layoutEnabled = false;                      ///< laid out in a box
    gfx::Size m_layoutSize = gfx::Size(100.0f, 100.0f);  ///< layout box
    int m_layoutAlignment = 0;                         ///< 0 left, 1 centre, 2 right
    int m_vertAlignment = 0;                           ///< 0 none, 4 top, 5 middle, 6 bottom
    float m_layoutLineSpacing = 1.0f;                  ///< line spacing factor
    gfx::Color4B m_textColor = gfx::Color4B(255, 255, 255, 255);    ///< text colour
    bool m_outlineEnabled = false;                     ///< outline on (excludes the shadow)
    gfx::Color4B m_outlineColor = gfx::Color4B(0, 0, 0, 255);       ///< outline colour
    float m_outlineWidth = 0.05f;                      ///< outline thickness
    int m_outlineQuality = 4;                          ///< outline passes
    bool m_shadowEnabled = false;                      ///< shadow on (excludes the outline)
    gfx::Color4B m_shadowColor = gfx::Color4B(0, 0, 0, 255);        ///< shadow colour
    gfx::Vec2 m_shadowOffset = gfx::Vec2(0.03f, 0.02f);  ///< shadow offset
    gfx::Vec2 m_axis;                                  ///< pivot of the 3D rotation
    short m_rotate[3] = {0, 0, 0};                     ///< angles about x, y, z, whole degrees
    float m_fovy = 0.0f;                               ///< field of view of the rotation
    int m_autoSizeType = 0;                            ///< 0 none, 1 width, 2 height, 3 both
};
