// @file The styled text node with string-table looks and a cached render texture.
#include "ui/CCQ7FontEx.h"

#include <algorithm>
#include <new>

#include "core/cSceneManager.h"

bool CCQ7FontEx::s_enableCache = true;

CCQ7FontEx::CCQ7FontEx() = default;

CCQ7FontEx* CCQ7FontEx::fontWithFile(const char* path, float size, int quality) {
    CCQ7FontEx* font = new (std::nothrow) CCQ7FontEx();
    if (font == nullptr) return nullptr;
    if (!font->init() || !font->initWithFile(path, size, quality)) {
        delete font;
        return nullptr;
    }
    font->m_fontPath = path;
    font->m_fontQuality = quality;
    font->autorelease();
    return font;
}

void CCQ7FontEx::setText(const char* text) {
    CCQ7Font::setText(text);
    if (m_strText.empty()) RemoveRenderTextureFont();
    resizeText();
}

void CCQ7FontEx::setFontSize(float size) {
    m_baseFontSize = size;
    CCQ7Font::setFontSize(size);
    resizeText();
}

void CCQ7FontEx::setLayoutContent(const gfx::Size& size, int alignment, int vertAlignment, float lineSpacing) {
    CCQ7Font::setLayoutContent(size, alignment, vertAlignment, lineSpacing);
    resizeText();
}

void CCQ7FontEx::setAutoSizeType(int type) {
    m_autoSizeType = type;
    resizeText();
}

bool CCQ7FontEx::fitsContent() {
    const gfx::Rect bounds = getTextBounding();
    const gfx::Size& content = getContentSize();
    const bool width = (m_autoSizeType & 1) == 0 || content.width <= 0.0f || bounds.size.width <= content.width;
    const bool height =
        (m_autoSizeType & 2) == 0 || content.height <= 0.0f || bounds.size.height <= content.height;
    return width && height;
}

void CCQ7FontEx::resizeText() {
    if (m_autoSizeType == 0 || m_pFont == nullptr) return;
    CCQ7Font::setFontSize(m_baseFontSize);
    if (m_strText.empty() || fitsContent()) return;
    constexpr float kSmallest = 8.0f;
    float low = kSmallest;
    float high = m_baseFontSize;
    float best = std::min(kSmallest, m_baseFontSize);
    for (int round = 0; round < 8 && high - low >= 1.0f; ++round) {
        const float middle = (low + high) / 2.0f;
        CCQ7Font::setFontSize(middle);
        if (fitsContent()) {
            best = middle;
            low = middle;
        } else {
            high = middle;
        }
    }
    CCQ7Font::setFontSize(best);
}

void CCQ7FontEx::setTextColor(const gfx::Color4B& color) {
    if (color == m_textColor) return;
    m_textColor = color;
    SetReserveRenderTexture(true);
}

void CCQ7FontEx::setOpacity(gfx::GLubyte opacity) {
    CCQ7Font::setOpacity(opacity);
    if (m_pRenderTexture) m_pRenderTexture->setOpacity(opacity);
}

void CCQ7FontEx::setVisible(bool visible) {
    if (visible == isVisible()) return;
    CCQ7Font::setVisible(visible);
    if (visible) SetReserveRenderTexture(false);
}

void CCQ7FontEx::onExit() {
    if (m_bRegistChangeMyInfo) {
        m_bRegistChangeMyInfo = false;
        if (cSceneManager::m_pInstance != nullptr) cSceneManager::m_pInstance->removeChangeMyInfoCallback(this);
    }
    if (m_bScheduledUpdate) {
        m_bScheduledUpdate = false;
        unscheduleUpdate();
    }
    CCQ7Font::onExit();
}

void CCQ7FontEx::setRotate(short x, short y, short z, float fovy) {
    m_rotate[0] = x;
    m_rotate[1] = y;
    m_rotate[2] = z;
    m_fovy = fovy;
    CCQ7Font::setRotate(x, y, z, fovy);
}

bool CCQ7FontEx::IsUseRenderTexture() const { return m_bUseRenderTexture && m_bEnableOutline; }

bool CCQ7FontEx::IsNeedRenderTexture() const {
    return IsUseRenderTexture() && !m_strText.empty() && m_fontSize <= 32.0f;
}

bool CCQ7FontEx::IsUseReserveResource() const { return isRunning() && getParent() != nullptr && isVisible(); }

void CCQ7FontEx::RemoveRenderTextureFont() {
    if (m_pRenderTexture) {
        gfx::RefPtr<gfx::Node> texture = m_pRenderTexture;
        m_pRenderTexture.reset();
        if (texture->getParent() == this) texture->removeFromParentAndCleanup(true);
    }
    m_renderSize = gfx::Size(0.0f, 0.0f);
}

bool CCQ7FontEx::SetReserveRenderTexture(bool drop) {
    if (!IsNeedRenderTexture()) return false;
    if (IsMakeRenderTexture() && drop) {
        RemoveRenderTextureFont();
        return false;
    }
    return IsMakeRenderTexture();
}

void CCQ7FontEx::RestoreRenderTextureFont() {
    ++m_restoreCount;
    if (IsMakeRenderTexture()) SetReserveRenderTexture(true);
}

bool CCQ7FontEx::IsNeedStyleFontParse() const {
    if (m_bLayoutDirty || !m_bParsed) return true;
    return m_parsedLayoutEnabled != m_bEnableLayout || m_parsedLayoutWidth != m_layoutWidth ||
           m_parsedLayoutAlign != m_layoutAlign;
}

void CCQ7FontEx::recordStyleFontParse() {
    m_bParsed = true;
    m_parsedLayoutEnabled = m_bEnableLayout;
    m_parsedLayoutWidth = m_layoutWidth;
    m_parsedLayoutAlign = m_layoutAlign;
}

void CCQ7FontEx::setCachedRenderTexture(gfx::Node* node, const gfx::Size& size) {
    if (node == m_pRenderTexture.get()) {
        m_renderSize = node != nullptr ? size : gfx::Size(0.0f, 0.0f);
        return;
    }
    gfx::RefPtr<gfx::Node> keep = node;  // survives leaving an old parent
    RemoveRenderTextureFont();
    if (node == nullptr) return;
    if (node->getParent() != this) {
        if (node->getParent() != nullptr) node->removeFromParentAndCleanup(false);
        addChild(node);
    }
    node->setOpacity(getOpacity());
    m_pRenderTexture = node;
    m_renderSize = size;
}

void CCQ7FontEx::setScheduledUpdate(bool scheduled) {
    if (scheduled == m_bScheduledUpdate) return;
    m_bScheduledUpdate = scheduled;
    if (scheduled) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}
