// @file The styled text node with string-table looks and a cached render texture.
#include "ui/CCQ7FontEx.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/cSceneManager.h"
#include "host/engine/RenderTexture.h"

bool CCQ7FontEx::s_enableCache = true;

CCQ7FontEx::CCQ7FontEx() = default;

CCQ7FontEx* CCQ7FontEx::fontWithFile(const char* path, float size, int quality) {
    CCQ7FontEx* font = new (std::nothrow) CCQ7FontEx();
    if (font == nullptr) return nullptr;
    if (!font->initFontEx(path, size, quality)) {
        delete font;
        return nullptr;
    }
    font->autorelease();
    return font;
}

bool CCQ7FontEx::initFontEx(const char* path, float size, int quality) {
    if (!init() || !initWithFile(path, size, quality)) return false;
    m_fontPath = path;
    m_fontQuality = quality;
    m_styleFont.setCCQ7Font(this);
    return true;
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

float CCQ7FontEx::getReferenceFontSize() const {
    if (m_fixedFontSize > 0.0f) return m_fixedFontSize;
    return static_cast<float>(static_cast<int>(m_baseFontSize));
}

void CCQ7FontEx::setAbbreviation(bool on, float limit) {
    m_bAbbreviate = on;
    m_abbreviationLimit = limit;
    m_bLayoutDirty = true;
}

bool CCQ7FontEx::fitsContent(bool styled) {
    gfx::Rect bounds;
    if (styled) {
        m_styleFont.adjustBounding();
        bounds = m_styleFont.getBounding();
    } else {
        bounds = getTextBounding();
    }
    const gfx::Size& content = getContentSize();
    const bool width = (m_autoSizeType & 1) == 0 || content.width <= 0.0f || bounds.size.width <= content.width;
    const bool height =
        (m_autoSizeType & 2) == 0 || content.height <= 0.0f || bounds.size.height <= content.height;
    return width && height;
}

void CCQ7FontEx::resizeText() {
    if (m_autoSizeType == 0 || m_pFont == nullptr) return;
    // A styled text is measured by its letters; its size changes are laid out here, so they do
    // not ask for another parse.
    const bool styled = hasCurrentStyledText();
    CCQ7Font::setFontSize(m_baseFontSize);
    if (!m_strText.empty() && !fitsContent(styled)) {
        constexpr float kSmallest = 8.0f;
        float low = kSmallest;
        float high = m_baseFontSize;
        float best = std::min(kSmallest, m_baseFontSize);
        for (int round = 0; round < 8 && high - low >= 1.0f; ++round) {
            const float middle = (low + high) / 2.0f;
            CCQ7Font::setFontSize(middle);
            if (fitsContent(styled)) {
                best = middle;
                low = middle;
            } else {
                high = middle;
            }
        }
        CCQ7Font::setFontSize(best);
    }
    if (styled) {
        m_styleFont.adjustBounding();
        m_bLayoutDirty = false;
    }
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

void CCQ7FontEx::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    if (m_strText.empty()) return;
    SetStyleFontParse();
    if (!IsNeedRenderTexture()) {
        if (m_styleFont.isValid()) {
            m_styleFont.draw(renderer, transform, flags);
        } else {
            CCQ7Font::draw(renderer, transform, flags);
        }
        return;
    }
    if (IsMakeRenderTexture()) return;  // the cached child draws the text
    SetRenderTexture();
    // A text too large to cache (or a node not in use) is drawn as it is rather than not at all.
    if (!IsMakeRenderTexture()) CCQ7Font::draw(renderer, transform, flags);
}

void CCQ7FontEx::update(float) {
    SetStyleFontParse();
    if (SetRenderTexture()) setScheduledUpdate(false);
}

bool CCQ7FontEx::SetStyleFontParse() {
    if (!IsNeedStyleFontParse()) return true;
    recordStyleFontParse();
    // The parse measures the text: the layout change is consumed here (offset first).
    adjustOffsetByVAlign();
    m_bLayoutDirty = false;
    m_styleFont.parse();
    RemoveRenderTextureFont();
    return true;
}

bool CCQ7FontEx::SetRenderTexture() {
    if (!IsNeedRenderTexture()) return true;
    if (!IsUseReserveResource()) return false;
    RemoveRenderTextureFont();
    MakeRenderTextureFont();
    return true;
}

bool CCQ7FontEx::MakeRenderTextureFont() {
    SetStyleFontParse();
    constexpr float kCacheSize = 32.0f;
    constexpr int kMargin = 16;
    constexpr int kLargest = 1024;
    if (m_pFont == nullptr || m_strText.empty() || m_fontSize <= 0.0f) return false;
    CCQ7FontEx* copy = fontWithFile(m_fontPath.c_str(), kCacheSize, m_fontQuality);
    if (copy == nullptr) return false;
    gfx::RefPtr<CCQ7FontEx> keepCopy = copy;
    copy->setUseRenderTexture(false);
    copy->setText(m_strText.c_str());
    copy->setTextColor(m_textColor);
    if (m_bEnableOutline) copy->setOutline(m_outlineColor, m_outlineOffset, m_outlineQuality);
    if (m_bEnableShadow) copy->setShadow(m_shadowColor, m_shadowOffset);
    const float toCache = kCacheSize / m_fontSize;
    if (m_bEnableLayout) {
        copy->setLayoutContent(gfx::Size(m_layoutWidth * toCache, m_layoutHeight * toCache), m_layoutAlign,
                               m_vertAlignment, m_layoutLineSpacing);
    }
    const gfx::Rect extent = copy->getTextBounding();
    const auto side = [](float length) {
        int pixels = static_cast<int>(std::ceil(std::max(0.0f, length))) + kMargin;
        return pixels + (pixels % 2);
    };
    const int width = side(extent.size.width);
    const int height = side(extent.size.height);
    if (width > kLargest || height > kLargest) return false;
    gfx::RenderTexture* texture = gfx::RenderTexture::create(width, height);
    if (texture == nullptr) return false;

    copy->setPosition(kMargin / 2.0f - extent.origin.x, kMargin / 2.0f - extent.origin.y);
    texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    texture->visitNode(copy);
    texture->end();

    texture->getSprite()->setBlendFunc(gfx::BlendFunc::ALPHA_PREMULTIPLIED);
    texture->getSprite()->setAntiAliasTexParameters(true);
    texture->setScale(m_fontSize / kCacheSize);
    const gfx::Rect real = getTextBounding();
    texture->setPosition(real.origin.x + real.size.width / 2.0f, real.origin.y + real.size.height / 2.0f);
    setCachedRenderTexture(texture, gfx::Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}
