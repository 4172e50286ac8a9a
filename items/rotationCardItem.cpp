// @file One token of the creation scene's card-in animation and strip.
#include "items/rotationCardItem.h"

#include <new>

#include "host/engine/Menu.h"
#include "text/cUtil.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/create_func.h"

// Draws one first-creation row as a character token that its owner can fade and scale. Building
// loads the token screen, places the token, sets up the shadow and tags the button; a missing
// token or shadow is tolerated, a missing screen is not. The setters then work from values kept
// while building, so they can be called on every frame.
rotationCardItem* rotationCardItem::create(const _FIRST_CREATE_CARD_INFO& row, int index, bool shadow) {
    return init_autorelease(new (std::nothrow) rotationCardItem(),
                            [&](rotationCardItem* item) { return item->initWithRow(row, index, shadow); });
}

bool rotationCardItem::initWithRow(const _FIRST_CREATE_CARD_INFO& row, int index, bool shadow) {
    if (m_layer) return true;
    if (!gfx::Node::init()) return false;
    m_scale = 1.0f;
    m_row = row;
    m_layer = CCQ7AnimationUILayerEx::simpleUI("spr/CharacterSelect.q7spr", "tokenLayer");
    if (!m_layer) return false;
    addChild(m_layer);
    if (gfx::Node* place = m_layer->getControl("<layer>token")) {
        m_token = cUtil::addCharacterToken(place, row.itemInfoUID, 0, 0, 0, false, 0, 0, "Idle");
        if (m_token) {
            // setChildScale multiplies these base scales, so repeated calls do not compound: 0.5
            // set twice is still half the base size.
            m_baseScaleX = m_token->getScaleX();
            m_baseScaleY = m_token->getScaleY();
        }
    }
    // The strip's items stand on a shadow; the card-in cards have none.
    if (gfx::Node* found = m_layer->getControl("<scene>shadow")) {
        found->setVisible(shadow);
        if (shadow) {
            m_shadow = found;
            m_shadow->setScaleX(m_shadow->getScaleX() * 0.6f);
            m_shadow->setScaleY(m_shadow->getScaleY() * 0.6f);
            m_shadow->setPositionY(m_shadow->getPositionY() + 62.0f);
            m_shadowScaleX = m_shadow->getScaleX();
            m_shadowScaleY = m_shadow->getScaleY();
            m_shadow->setOpacity(kShadowAlpha);
        }
    }
    if (auto* button = dynamic_cast<gfx::MenuItem*>(m_layer->getControl("<btn>token"))) {
        if (index < 0) {
            button->setVisible(false);
        } else {
            button->setTag(index);
        }
        button->setEnabled(false);
    }
    return true;
}

void rotationCardItem::setChildAlpha(int alpha) {
    m_alpha = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
    setCascadeOpacityEnabled(true);
    setOpacity(static_cast<uint8_t>(m_alpha));
    // The shadow keeps its share of the item's alpha: 128 gives 128 * 114 / 255 = 57.
    if (m_shadow) m_shadow->setOpacity(static_cast<uint8_t>(m_alpha * kShadowAlpha / 255));
}

void rotationCardItem::setChildScale(float scale) {
    if (m_token) {
        m_token->setScaleX(scale * m_baseScaleX);
        m_token->setScaleY(scale * m_baseScaleY);
    }
    // Recorded even without a token, so getChildScale answers the last value set; the shadow keeps
    // its own size.
    m_scale = scale;
}
