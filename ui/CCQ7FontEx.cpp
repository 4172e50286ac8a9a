// @file The styled text node with string-table looks and a cached render texture.
#include "ui/CCQ7FontEx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "core/cSceneManager.h"
#include "host/engine/RenderTexture.h"
#include "host/render/Q7Device.h"
#include "host/render/Q7FileUtils.h"
#include "text/cStringTable.h"
#include "ui/CCQ7UILayer.h"

// Draws a text node whose string may carry styled parts, shrinks it to its content box on request,
// and keeps small outlined texts as a pre-rendered child texture. Setters change the text, font or
// layout and mark the layout dirty or drop the texture; the work itself waits until the next draw,
// update or measurement. There SetStyleFontParse parses the styled text once per layout state, and
// every new parse discards the texture. draw then either draws the letters directly or has
// SetRenderTexture build the texture through a temporary copy of the node. m_bLayoutDirty, the
// recorded parse values and m_pRenderTexture tie these steps together.
bool CCQ7FontEx::s_enableCache = true;

CCQ7FontEx::CCQ7FontEx() = default;

CCQ7FontEx* CCQ7FontEx::fontWithFile(const char* path, float size, int quality) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7FontEx(),
                                 [&](CCQ7FontEx* made) { return made->initFontEx(path, size, quality); });
}

bool CCQ7FontEx::initFontEx(const char* path, float size, int quality) { return init() && initWithFile(path, size, quality); }

// The path, quality and base size are recorded only after the font has opened, so a failed attempt
// leaves the earlier values for the next one.
bool CCQ7FontEx::openFont(const char* path, float size, int quality) {
    if (!CCQ7Font::initWithFile(path, size, quality)) return false;
    m_fontPath = path;
    m_fontQuality = quality;
    m_baseFontSize = size;
    return true;
}

// Tries the given font, then the default font of CCQ7UILayer, and reports failure only when
// neither opens. The fallback is skipped when it is the same path that just failed.
bool CCQ7FontEx::initWithFile(const char* path, float size, int quality) {
    // The start-up setting of the notice comes back afterwards.
    const bool notify = Q7FileUtils::GetIsPopupNotify();
    // The file notice is silenced for both attempts, since a missing first font is still
    // recoverable; the setting found is put back before either outcome returns.
    Q7FileUtils::SetIsPopupNotify(false);
    const std::string& fallback = CCQ7UILayer::s_defaultFontName;
    bool opened = openFont(path, size, quality);
    if (!opened && (!path || fallback != path)) opened = openFont(fallback.c_str(), size, quality);
    Q7FileUtils::SetIsPopupNotify(notify);
    if (!opened) {
        char text[1024];
        std::snprintf(text, sizeof(text), "Get Font data from file(%s) failed!", path ? path : "");
        Q7MessageBox(text, "Notification");
        return false;
    }
    m_styleFont.setCCQ7Font(this);
    RemoveRenderTextureFont();
    return true;
}

// Copies text, font and look, but not node state such as position, parent or content size, nor the
// cached texture. The target must be measured and parsed again, so its layout is marked dirty and
// its parse invalid.
CCQ7FontEx& CCQ7FontEx::operator=(const CCQ7FontEx& other) {
    if (this == &other) return *this;
    // The new reference is taken before the old one is released: when both nodes share one font,
    // the opposite order could free it in between.
    if (other.m_pFont) other.m_pFont->Share();
    if (m_pFont) m_pFont->Release();
    m_pFont = other.m_pFont;
    m_textureFaceSize = other.m_textureFaceSize;
    m_fontSize = other.m_fontSize;
    m_fontScale = other.m_fontScale;
    m_bTextEncodingIsUTF8 = other.m_bTextEncodingIsUTF8;
    m_strText = other.m_strText;
    m_strOriText = other.m_strOriText;
    m_offset = other.m_offset;
    m_textColor = other.m_textColor;
    m_bEnableLayout = other.m_bEnableLayout;
    m_bEnableShadow = other.m_bEnableShadow;
    m_bEnableOutline = other.m_bEnableOutline;
    m_vertAlignment = other.m_vertAlignment;
    m_layoutHeight = other.m_layoutHeight;
    m_layoutAlign = other.m_layoutAlign;
    m_layoutWidth = other.m_layoutWidth;
    m_layoutLineSpacing = other.m_layoutLineSpacing;
    m_shadowColor = other.m_shadowColor;
    m_shadowOffset = other.m_shadowOffset;
    m_outlineColor = other.m_outlineColor;
    m_outlineOffset = other.m_outlineOffset;
    m_outlineQuality = other.m_outlineQuality;
    m_useWordBreak = other.m_useWordBreak;
    m_uniformTextColor = other.m_uniformTextColor;
    // The metrics cache describes the previous text and font, so it is dropped and filled again on
    // request.
    m_simpleMetric.reset();
    setGLProgram(other.getGLProgram());
    m_bLayoutDirty = true;

    m_fontPath = other.m_fontPath;
    m_fontQuality = other.m_fontQuality;
    m_rotate[0] = other.m_rotate[0];
    m_rotate[1] = other.m_rotate[1];
    m_rotate[2] = other.m_rotate[2];
    m_fovy = other.m_fovy;
    m_radian = other.m_radian;
    m_fovyTangent = other.m_fovyTangent;
    m_axis = other.m_axis;
    m_eye = other.m_eye;
    m_rotateEnabled = other.m_rotateEnabled;
    // The matrices are derived values: they are rebuilt from the copied angles, axis and eye
    // rather than copied.
    if (m_rotateEnabled) {
        _buildMatRotate();
        _buildMatViewProjection();
    }
    m_autoSizeType = other.m_autoSizeType;
    m_baseFontSize = other.m_baseFontSize;
    m_bUseRenderTexture = other.m_bUseRenderTexture;
    m_bRenderCopy = other.m_bRenderCopy;
    m_renderCopySourceSize = other.m_renderCopySourceSize;
    m_bScrollText = other.m_bScrollText;
    m_fixedFontSize = other.m_fixedFontSize;
    m_bAbbreviate = other.m_bAbbreviate;
    m_abbreviationLimit = other.m_abbreviationLimit;
    m_bParsed = false;
    m_styleFont = other.m_styleFont;
    // The copied styled text must refer to this node, not to the node it was copied from.
    m_styleFont.setCCQ7Font(this);
    return *this;
}

void CCQ7FontEx::setText(const char* text) {
    // Setting the same text again keeps the current parse, fitted size and texture.
    if (m_pFont && text && m_strText == text) return;
    CCQ7Font::setText(text);
    if (m_strText.empty()) RemoveRenderTextureFont();
    resizeText();
}

// The whole text stays stored and the suffix argument is ignored; a text that is too wide gets an
// abbreviation limit, which the parse applies. With a width of 100, a measured 95 and an
// abbreviation width of 12, 107 exceeds 100 and the text is abbreviated.
void CCQ7FontEx::setTextCanonical(const char* text, float width, const char*) {
    setText(text);
    // Measured on one line; the styled text is shortened (and parsed) in the layout restored.
    const bool layout = m_bEnableLayout;
    // With layout on, the text would wrap and its measured width would be that of the box lines.
    // The base measurement is called directly because the override would parse the text in this
    // temporary state.
    m_bEnableLayout = false;
    const float measured = CCQ7Font::getTextBounding().size.width;
    m_bEnableLayout = layout;
    if (m_styleFont.GetAbbreviationWidth() + measured > width) {
        setAbbreviation(true, width);
        SetStyleFontParse();
    }
}

gfx::Rect CCQ7FontEx::getTextBounding() {
    SetStyleFontParse();
    return m_styleFont.isValid() ? m_styleFont.getBounding() : CCQ7Font::getTextBounding();
}

// Applies a string-table entry's font, size, alignment and properties, and its text too when
// applyText is set. An unknown key or a missing table changes nothing.
void CCQ7FontEx::setFontChange(const char* key, bool applyText) {
    const _stringTableData* entry = gStrTable && key ? gStrTable->getTableData(key) : nullptr;
    if (!entry) return;
    RemoveRenderTextureFont();
    if (m_pFont) m_pFont->Release();
    // The base init refuses to open a font while one is loaded, so the old one is released and
    // cleared first. If no font opens afterwards, the node stays without one.
    m_pFont = nullptr;
    m_simpleMetric.reset();
    m_styleFont.Clear();
    if (!initWithFile(entry->font, static_cast<float>(entry->size), 0)) return;
    const gfx::Size content = getContentSize();
    CCQ7Font::setLayoutContent(content, entry->halign, entry->valign, 1.0f);
    setAXIS(content.width / 2.0f, content.height / 2.0f, true);
    gStrTable->cloneFontProperty(key, this);
    m_bLayoutDirty = true;
    if (applyText) {
        setText(entry->text);
        SetStyleFontParse();
    }
}

void CCQ7FontEx::setFontSize(float size) {
    if (size == m_fontSize) return;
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

// A positive fixed size wins; otherwise the base size is cut to a whole number, so 18.7 gives 18.
// The size shrunk by resizeText is not used here.
float CCQ7FontEx::getReferenceFontSize() const {
    if (m_fixedFontSize > 0.0f) return m_fixedFontSize;
    return static_cast<float>(static_cast<int>(m_baseFontSize));
}

void CCQ7FontEx::setAbbreviation(bool on, float limit) {
    m_bAbbreviate = on;
    m_abbreviationLimit = limit;
    m_bLayoutDirty = true;
}

// Bit 1 of the auto-size type checks the width and bit 2 the height, so 3 checks both. A content
// side of zero or less sets no limit. With type 1, a 90 by 30 text fits a 100 by 20 box because
// its height is not checked.
bool CCQ7FontEx::fitsContent(bool styled) {
    gfx::Rect bounds;
    if (styled) {
        m_styleFont.adjustBounding();
        bounds = m_styleFont.getBounding();
    } else {
        bounds = CCQ7Font::getTextBounding();
    }
    const gfx::Size& content = getContentSize();
    const bool width = (m_autoSizeType & 1) == 0 || content.width <= 0.0f || bounds.size.width <= content.width;
    const bool height =
        (m_autoSizeType & 2) == 0 || content.height <= 0.0f || bounds.size.height <= content.height;
    return width && height;
}

// Finds a font size that fits by halving the range between 8 and the base size. It starts from the
// base size each time, so a text that was shrunk can grow again when the text or box changes. It
// calls the base setFontSize, because the override would overwrite m_baseFontSize and call back
// into this method.
void CCQ7FontEx::resizeText() {
    if (m_autoSizeType == 0 || m_pFont == nullptr) return;
    // A styled text is measured by its letters (only while they belong to the current text).
    const bool styled = hasCurrentStyledText();
    const bool dirty = m_bLayoutDirty;
    CCQ7Font::setFontSize(m_baseFontSize);
    if (!m_strText.empty() && !fitsContent(styled)) {
        constexpr float kSmallest = 8.0f;
        float low = kSmallest;
        float high = getFontSize();
        float best = 0.0f;
        float middle = 0.0f;
        // For base size 32 and a text that fits up to 20.5, the sizes tried are 20, 26, 23, 21.5
        // and 20.75; the range is then under 1 and 20 is the best. A base size below 9 gets no
        // round and stays as it is.
        for (int round = 0; round < 8 && high - low >= 1.0f; ++round) {
            middle = (low + high) / 2.0f;
            CCQ7Font::setFontSize(middle);
            if (fitsContent(styled)) {
                best = middle;
                low = middle;
            } else {
                high = middle;
            }
        }
        // The last size tried may have been too large, so the best one is set again and the
        // letters are measured for it. When no size fitted, the last and smallest one tried
        // remains.
        if (best > 0.0f && best != middle) {
            CCQ7Font::setFontSize(best);
            if (styled) m_styleFont.adjustBounding();
        }
    }
    // Trying sizes is not a layout change of its own, so the flag returns to what it was before
    // the search.
    m_bLayoutDirty = dirty;
}

void CCQ7FontEx::setTextColor(const gfx::Color4B& color) {
    if (color == m_textColor) return;
    m_textColor = color;
    // The colour is baked into the cached texture, so the texture is dropped and the next draw
    // makes a new one. Opacity differs: it is passed on to the texture node without a rebuild.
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

// Registrations are undone before the base class leaves the scene, and each flag is cleared so a
// second exit does nothing. The scene manager may already be gone, which is why it is checked.
void CCQ7FontEx::onExit() {
    if (m_bRegistChangeMyInfo) {
        m_bRegistChangeMyInfo = false;
        if (cSceneManager::getInstance() != nullptr) cSceneManager::getInstance()->removeChangeMyInfoCallback(this);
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

// The texture is rendered at font size 32, so larger texts are drawn directly; a cached one would
// have to be magnified.
bool CCQ7FontEx::IsNeedRenderTexture() const {
    return IsUseRenderTexture() && !m_strText.empty() && m_fontSize <= 32.0f;
}

bool CCQ7FontEx::IsUseReserveResource() const { return isRunning() && getParent() != nullptr && isVisible(); }

void CCQ7FontEx::RemoveRenderTextureFont() {
    if (m_pRenderTexture) {
        // The local reference keeps the node alive while it is detached, after the member has
        // already been cleared.
        gfx::RefPtr<gfx::Node> texture = m_pRenderTexture;
        m_pRenderTexture.reset();
        if (texture->getParent() == this) texture->removeFromParentAndCleanup(true);
    }
    m_renderSize = gfx::Size(0.0f, 0.0f);
    m_renderExtraSize = gfx::Size(0.0f, 0.0f);
}

// Tells whether a usable texture remains. With drop set, an existing one is removed and the answer
// is false, leaving the rebuild to a later draw or update.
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
    // Some layout setters, such as the wrap width one, do not raise the dirty flag, so the values
    // used by the last parse are compared as well.
    return m_parsedLayoutEnabled != m_bEnableLayout || m_parsedLayoutWidth != m_layoutWidth ||
           m_parsedLayoutAlign != m_layoutAlign;
}

void CCQ7FontEx::recordStyleFontParse() {
    m_bParsed = true;
    m_parsedLayoutEnabled = m_bEnableLayout;
    m_parsedLayoutWidth = m_layoutWidth;
    m_parsedLayoutAlign = m_layoutAlign;
}

// Takes over a node as the cached texture and makes it a child of this one. Passing the current
// node only updates the size, and passing null just clears the cache.
void CCQ7FontEx::setCachedRenderTexture(gfx::Node* node, const gfx::Size& size) {
    if (node == m_pRenderTexture.get()) {
        m_renderSize = node != nullptr ? size : gfx::Size(0.0f, 0.0f);
        return;
    }
    gfx::RefPtr<gfx::Node> keep = node;  // survives leaving an old parent
    RemoveRenderTextureFont();
    if (node == nullptr) return;
    if (node->getParent() != this) {
        // Leaving the old parent without cleanup keeps the node usable for the new one.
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

// Parsing comes first because it may discard the texture, which decides the path taken below.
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
    // While the node is hidden or detached, SetRenderTexture returns false and the update stays
    // scheduled for another try.
    if (SetRenderTexture()) setScheduledUpdate(false);
}

bool CCQ7FontEx::SetStyleFontParse() {
    if (!IsNeedStyleFontParse()) return true;
    recordStyleFontParse();
    // The parse measures the text: the layout change is consumed here (offset first).
    adjustOffsetByVAlign();
    // The flag is lowered and the values are recorded before the parse, so a measurement requested
    // during it does not start another one.
    m_bLayoutDirty = false;
    m_styleFont.parse();
    RemoveRenderTextureFont();
    return true;
}

// True means that no further try is needed, either because no texture is wanted or because one
// attempt was made, even if it failed. False means only that the node is not in use yet.
bool CCQ7FontEx::SetRenderTexture() {
    if (!IsNeedRenderTexture()) return true;
    if (!IsUseReserveResource()) return false;
    RemoveRenderTextureFont();
    MakeRenderTextureFont();
    return true;
}

// Renders a copy of the node at font size 32 into a texture, then scales that texture back to the
// real size. At font size 16 the factor is 2: the copy is laid out twice as large and the texture
// is shown at scale 0.5.
bool CCQ7FontEx::MakeRenderTextureFont() {
    SetStyleFontParse();
    constexpr float kCacheSize = 32.0f;
    constexpr float kMargin = 8.0f;
    constexpr float kLargest = 1024.0f;
    if (m_pFont == nullptr || m_strText.empty() || m_fontSize <= 0.0f) return false;
    const float toCache = kCacheSize / m_fontSize;

    // The copy gets only the plain node init; the assignment then gives it the source's font with
    // a reference of its own.
    CCQ7FontEx* copy =
        gfx::init_autorelease(new (std::nothrow) CCQ7FontEx(), [&](CCQ7FontEx* made) { return made->init(); });
    if (!copy) return false;
    gfx::RefPtr<CCQ7FontEx> keepCopy = copy;
    *copy = *this;
    copy->m_autoSizeType = 0;
    copy->m_bRenderCopy = true;
    copy->m_renderCopySourceSize = m_fontSize;
    // The copy must draw its letters directly; with caching left on it would try to make a texture
    // of itself. Auto-sizing is off for the same copy so that size 32 is not shrunk again.
    copy->m_bUseRenderTexture = false;
    copy->setFontSize(kCacheSize);
    // The wrap box grows with the font so that lines break in the same places: a width of 100 at
    // size 16 becomes 200 at size 32.
    copy->m_layoutWidth *= toCache;
    copy->m_layoutHeight *= toCache;

    const gfx::Size scaled(getContentSize().width * toCache, getContentSize().height * toCache);
    const gfx::Rect bounds = copy->getTextBounding();
    float width = std::max(std::max(scaled.width, bounds.size.width), 1.0f);
    float height = std::max(std::max(scaled.height, bounds.size.height), 1.0f);
    // How far the text overflows the scaled content box; zero on a side where it fits.
    const gfx::Size extra(width - scaled.width, height - scaled.height);
    // Even sides: an odd side grows by one point.
    const auto side = [](float& length) {
        // Rounds the side with both margins to whole pixels. A length of 101 gives 117, which is
        // odd, so the length becomes 102 and the side 118; a length of 100 gives 116 and stays.
        const int pixels = static_cast<int>(length + 2.0f * kMargin + 0.5f);
        if (pixels % 2 != 0) length = static_cast<float>(pixels) - 2.0f * kMargin + 1.0f;
        return pixels % 2 != 0 ? pixels + 1 : pixels;
    };
    const int wide = side(width);
    const int high = side(height);
    if (width + 2.0f * kMargin > kLargest || height + 2.0f * kMargin > kLargest) {
        // A text over 1008 on either side does not fit with its margins, so caching is turned off
        // for this node and later draws go straight to the letters.
        m_bUseRenderTexture = false;
        return false;
    }
    gfx::RenderTexture* texture = gfx::RenderTexture::create(wide, high);
    if (texture == nullptr) return false;

    // The overflow lies below the text box for top-aligned or scrolling text, is split evenly for
    // centred text, and lies above it otherwise.
    float copyY = kMargin;
    if (m_vertAlignment == kVertAlignment_Top || m_bScrollText) {
        copyY = extra.height + kMargin;
    } else if (m_vertAlignment == kVertAlignment_Center) {
        copyY = extra.height / 2.0f + kMargin;
    }
    copy->setPosition(kMargin, copyY);
    texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    texture->visitNode(copy);
    texture->end();

    texture->getSprite()->setBlendFunc(gfx::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    texture->getSprite()->setAntiAliasTexParameters(true);
    texture->setScale(1.0f / toCache);
    // The texture's centre is where the copy's text lies, at the real size.
    const gfx::Vec2 origin((static_cast<float>(wide) / 2.0f - kMargin) / toCache,
                           (static_cast<float>(high) / 2.0f - copyY) / toCache);
    texture->setPosition(origin);
    // This call resets the extra size when it removes the old texture, so that value is stored
    // only afterwards. For a 100 by 20 box at size 16 without overflow, the texture is 216 by 56
    // and its centre lands at 50, 10, the middle of the box.
    setCachedRenderTexture(texture, gfx::Size(static_cast<float>(wide), static_cast<float>(high)));
    m_renderOrigin = origin;
    m_renderExtraSize = gfx::Size(extra.width / toCache, extra.height / toCache);
    return true;
}
