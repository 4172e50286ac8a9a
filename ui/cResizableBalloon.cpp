// @file The resizable balloon and its placement over a control.
#include "ui/cResizableBalloon.h"

#include <cmath>
#include <new>

#include "host/engine/Director.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"

cResizableBalloon* cResizableBalloon::create() {
    cResizableBalloon* balloon = new (std::nothrow) cResizableBalloon();
    if (balloon && balloon->CCQ7Layer::init()) {
        balloon->autorelease();
        return balloon;
    }
    delete balloon;
    return nullptr;
}

gfx::Size cResizableBalloon::getResizedSize() const {
    if (!m_uiNode) return gfx::Size();
    const gfx::Size& content = m_uiNode->getContentSize();
    return gfx::Size(content.width - m_minRect.size.width, content.height - m_minRect.size.height);
}

void cResizableBalloon::SetPositionByParentControl(gfx::Node* parent, gfx::Node* control, float gap, int) {
    if (!parent || !control) return;
    const gfx::Vec2 point = control->convertToWorldSpace(gfx::Vec2(0.0f, 0.0f));
    gfx::Size size = control->getContentSize();
    if (dynamic_cast<CCQ7MenuItemSprite*>(control) || dynamic_cast<CCQ7Layer*>(control)) {
        size = control->getBoundingBox().size;
    }
    const float minW = m_minRect.size.width;
    const float uiW = m_uiRect.size.width;
    float right = 0.0f;
    float left = 0.0f;
    switch (m_resizeDirection) {
        case 0: case 1: case 2: right = minW / 2.0f; left = (minW - uiW) / 2.0f; break;
        case 3: case 4: case 5: right = minW / 2.0f; left = -minW / 2.0f; break;
        case 6: case 7: case 8: right = uiW - minW / 2.0f; left = -minW / 2.0f; break;
        default: break;
    }
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    float x = point.x + size.width / 2.0f;
    CCQ7Sprite* tail = getControlAsCCQ7Sprite(kTailName);
    if (x + left < 0.0f) {
        x += std::fabs(left);
        if (tail) tail->setPositionX(tail->getPositionX() - std::fabs(left));
    } else if (x + right > window.width) {
        x -= right;
        if (tail) tail->setPositionX(tail->getPositionX() + right);
    }
    float y = point.y + size.height + gap + getResizedSize().height + (m_uiRect.origin.y - m_minRect.origin.y);
    const float top = y + m_uiRect.size.height / 2.0f;
    if (top > window.height) y -= top - window.height;
    if (m_uiNode) m_uiNode->setPosition(gfx::Vec2(x, y));
    if (getParent() != parent) {
        gfx::RefPtr<cResizableBalloon> keep(this);
        if (getParent()) removeFromParentAndCleanup(false);
        parent->addChild(this);
    }
}
