// @file The styled text node (the render-texture restore the scene manager calls).
#include "ui/CCQ7FontEx.h"

#include <new>

#include "host/render/Q7FileUtils.h"

void CCQ7FontEx::RestoreRenderTextureFont() {
    ++m_restoreCount;
}

CCQ7FontEx* CCQ7FontEx::fontWithFile(const char* path, float size, int quality) {
    if (path == nullptr || path[0] == '\0' || !Q7FileUtils::IsFileExist(path)) return nullptr;
    CCQ7FontEx* font = new (std::nothrow) CCQ7FontEx();
    if (font == nullptr || !font->init()) {
        delete font;
        return nullptr;
    }
    font->m_fontPath = path;
    font->m_fontQuality = quality;
    font->setFontSize(size);
    font->autorelease();
    return font;
}

void CCQ7FontEx::setText(const char* text) { m_text = text != nullptr ? text : ""; }

void CCQ7FontEx::setFontSize(float size) { m_fontSize = size; }

void CCQ7FontEx::setLayoutContent(const gfx::Size& size, int alignment, int vertAlignment, float lineSpacing) {
    setContentSize(size);
    m_layoutEnabled = true;
    m_layoutSize = size;
    m_layoutAlignment = alignment;
    m_vertAlignment = vertAlignment;
    m_layoutLineSpacing = lineSpacing;
}

void CCQ7FontEx::setOutline(const gfx::Color4B& color, float width, int quality) {
    m_outlineEnabled = true;
    m_shadowEnabled = false;
    m_outlineColor = color;
    m_outlineWidth = width;
    m_outlineQuality = quality;
}

void CCQ7FontEx::setShadow(const gfx::Color4B& color, const gfx::Vec2& offset) {
    m_shadowEnabled = true;
    m_outlineEnabled = false;
    m_shadowColor = color;
    m_shadowOffset = offset;
}

void CCQ7FontEx::setAXIS(float x, float y, bool withEye) {
    (void)withEye;
    m_axis = gfx::Vec2(x, y);
}

void CCQ7FontEx::setRotate(short x, short y, short z, float fovy) {
    m_rotate[0] = x;
    m_rotate[1] = y;
    m_rotate[2] = z;
    m_fovy = fovy;
}
