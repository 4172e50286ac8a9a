// @file Recursive colour and opacity setters over a node's subtree.
#include "text/ccq7NodeUtil.h"

#include "host/engine/Menu.h"
#include "host/engine/Node.h"

namespace {

// Applies a colour or an opacity to a node and then, depth first, to its subtree, either as given
// or scaled into the value each node already holds. The menu-parent test decides only whether a
// node itself changes; the walk continues below it either way. Nothing is remembered between
// calls, so a repeated multiplying call compounds on the earlier result.
unsigned char scaled(unsigned char current, unsigned char factor) {
    // The product is at most 255 x 255 = 65025, so it is divided before narrowing: 200 with factor
    // 128 gives 25600 / 255 = 100.
    return static_cast<unsigned char>(static_cast<unsigned>(current) * factor / 255u);
}

}  // namespace

bool ccq7IsEngineMenuItem(const gfx::Node* node) {
    return node && dynamic_cast<const gfx::Menu*>(node->getParent()) != nullptr;
}

void ccq7RecursiveSetColor(gfx::Node* node, const gfx::Color3B& color, bool multiply, bool skipMenuItems) {
    if (!node) return;
    if (!(skipMenuItems && ccq7IsEngineMenuItem(node))) {
        if (multiply) {
            const gfx::Color3B& current = node->getColor();
            node->setColor(gfx::Color3B(scaled(current.r, color.r), scaled(current.g, color.g),
                                        scaled(current.b, color.b)));
        } else {
            node->setColor(color);
        }
    }
    // A copy: a setter override may change the child list.
    const std::vector<gfx::Node*> children = node->getChildren();
    for (gfx::Node* child : children) ccq7RecursiveSetColor(child, color, multiply, skipMenuItems);
}

void ccq7RecursiveSetOpacity(gfx::Node* node, unsigned char opacity, bool multiply, bool skipMenuItems) {
    if (!node) return;
    if (!(skipMenuItems && ccq7IsEngineMenuItem(node))) {
        node->setOpacity(multiply ? scaled(node->getOpacity(), opacity) : opacity);
    }
    const std::vector<gfx::Node*> children = node->getChildren();
    for (gfx::Node* child : children) ccq7RecursiveSetOpacity(child, opacity, multiply, skipMenuItems);
}
