// @file cUtil: item pictures and icon texts: the item id rule, item, skill, dialogue and special-ability icons,
// the free reward-list helpers, card grades and the card strip.
#include <algorithm>

#include "host/engine/Node.h"
#include "text/cUtil.h"

void cUtil::fitIntoTarget(gfx::Node* node, gfx::Node* target, const gfx::Size& rect) {
    if (!node || !target) return;
    const gfx::Size& size = target->getContentSize();
    node->setPosition(size.width / 2.0f, size.height / 2.0f);
    if (rect.width == 0.0f || rect.height == 0.0f) return;
    node->setScale(std::min(size.width / rect.width, size.height / rect.height));
}
