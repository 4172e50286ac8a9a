// @file The custom-background interface.
#include "ui/Interface_customBackground.h"

#include <strings.h>

#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/engine/RenderTexture.h"
#include "host/render/Q7XSprAni.h"
#include "text/NodeHelpers.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"

Interface_customBackground::~Interface_customBackground() = default;

void Interface_customBackground::I_resetCustomBackground() {
    m_position = gfx::Vec2(0.0f, 0.0f);
    m_enabled = false;
    m_made = false;
    for (const auto& entry : m_entries) {
        if (entry->builtNode) entry->builtNode->removeFromParentAndCleanup(true);
    }
    m_entries.clear();
}

void Interface_customBackground::_convertScale(gfx::Vec2& out, bool scaleWidth, bool scaleHeight,
                                               const gfx::Vec2& value, const gfx::Vec2& factor) {
    out = value;
    if (scaleWidth) out.x *= factor.x;
    if (scaleHeight) out.y *= factor.y;
}

void Interface_customBackground::I_resizePopup(const gfx::Vec2& factor) {
    for (const auto& entry : m_entries) {
        if (entry->scaleWidth) entry->rect.size.width *= factor.x;
        if (entry->scaleHeight) entry->rect.size.height *= factor.y;
    }
}

void Interface_customBackground::I_addCustomBackground(customBackgroundObject* entry) {
    if (!entry) return;
    m_entries.emplace_back(entry);
    m_enabled = true;
}

bool Interface_customBackground::I_customBackgroundParsing(CCQ7UILayer::ControlProperty* record, const char* name,
                                                           const char* key, float delay) {
    if (!record || !name || !key || strcasecmp(name, "<custom>") != 0) return false;
    const XTrackData* track = record->getTrackPtr();
    const XSCRIPT_DATA* script = track ? track->GetDataAsScript() : nullptr;
    if (!script || strcasecmp(key, "patterntype") != 0) return false;
    const std::vector<std::string> parts = STRINGUTIL::Split(script->text, '|');
    if (parts.size() < 3) return false;
    auto* entry = new customBackgroundObject();
    entry->fileName = parts[0];
    entry->maskSceneName = parts[1];
    entry->patternSceneName = parts[2];
    entry->rect = ccq7ConvertRECTtoCCRect(script->left, script->top, script->right, script->bottom);
    if (parts.size() > 3) {
        if (parts[3].find('w') != std::string::npos) entry->scaleWidth = false;
        if (parts[3].find('h') != std::string::npos) entry->scaleHeight = false;
    }
    m_showDelay = delay;
    I_addCustomBackground(entry);
    return true;
}

bool Interface_customBackground::I_makeCustomBackground(CCQ7UILayer* layer) {
    if (!m_enabled || m_made) return false;
    if (CCQ7ResizablePopupEx* popup = dynamic_cast<CCQ7ResizablePopupEx*>(layer)) {
        if (CCQ7Sprite* frame = popup->getResizeSprite()) {
            I_resizePopup(frame->getNativeScale());
            m_position = frame->getPosition();
        }
    }
    I_makeRenderTextureTo(layer, gfx::Vec2(1.0f, 1.0f));
    m_made = true;
    return true;
}

void Interface_customBackground::I_makeRenderTextureTo(CCQ7UILayer* layer, const gfx::Vec2& factor) {
    if (!m_enabled || !layer) return;
    if (gfx::Director::getInstance()->isPaused()) {
        const float fx = factor.x;
        const float fy = factor.y;
        layer->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(0.001f),
            gfx::CallFunc::create([this, layer, fx, fy]() { II_makeRenderTextureTo(layer, fx, fy); }), nullptr));
        return;
    }
    II_makeRenderTextureTo(layer, factor.x, factor.y);
}

void Interface_customBackground::II_makeRenderTextureTo(CCQ7UILayer* layer, float fx, float fy) {
    if (!m_enabled || !layer || !layer->getUINode()) return;
    const gfx::Vec2 factor(fx, fy);
    for (const auto& entry : m_entries) {
        CCQ7Sprite* mask = entry->maskSceneName.empty()
                               ? nullptr
                               : CCQ7Sprite::spriteSceneWithFile(entry->fileName.c_str(), entry->maskSceneName.c_str());
        CCQ7Sprite* pattern = CCQ7Sprite::spriteSceneWithFile(entry->fileName.c_str(), entry->patternSceneName.c_str());
        if (!pattern) continue;
        const gfx::Size size = entry->rect.size;
        for (CCQ7Sprite* sprite : {mask, pattern}) {
            if (!sprite) continue;
            gfx::Rect bounds;
            if (sprite->aniGetBoundingRect(bounds, true) && bounds.size.width != 0.0f && bounds.size.height != 0.0f) {
                gfx::Vec2 scale;
                _convertScale(scale, entry->scaleWidth, entry->scaleHeight,
                              gfx::Vec2(size.width / bounds.size.width, size.height / bounds.size.height), factor);
                sprite->setNativeScale(scale);
            }
            const XSceneData* scene = sprite->getScene(sprite->aniGetDrawingNo());
            if (scene && !scene->cells.empty()) {
                const XCellData& cell = scene->cells.front();
                const float x = cell.ex != 0.0f ? -cell.ox / cell.ex * size.width : 0.0f;
                const float y = cell.ey != 0.0f ? -cell.oy / cell.ey * size.height : 0.0f;
                sprite->setPosition(x, y);
            }
        }
        gfx::Vec2 pixels;
        _convertScale(pixels, entry->scaleWidth, entry->scaleHeight, gfx::Vec2(size.width, size.height), factor);
        gfx::RenderTexture* texture =
            gfx::RenderTexture::create(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        if (!texture) continue;
        gfx::RefPtr<CCQ7Sprite> keepMask = mask;
        gfx::RefPtr<CCQ7Sprite> keepPattern = pattern;
        if (mask) pattern->setBlendOption(gfx::gl::GL_DST_ALPHA, gfx::gl::GL_ZERO);
        texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        if (mask) texture->visitNode(mask);
        texture->visitNode(pattern);
        texture->end();

        if (m_position == gfx::Vec2(0.0f, 0.0f)) {
            texture->setPosition(ccq7CenterOfRect(entry->rect));
        } else {
            texture->setPosition(m_position + entry->rect.origin);
        }
        layer->getUINode()->addChild(texture, -1);
        if (entry->builtNode) entry->builtNode->removeFromParentAndCleanup(true);
        entry->builtNode = texture;
        if (m_showDelay > 0.0f) {
            texture->runAction(gfx::Sequence::create(gfx::Hide::create(), gfx::DelayTime::create(m_showDelay),
                                                     gfx::Show::create(), nullptr));
        }
    }
}
