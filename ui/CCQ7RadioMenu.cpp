// @file The radio menu.
#include "ui/CCQ7RadioMenu.h"
#include "ui/create_func.h"

#include <new>

#include "ui/CCQ7RadioMenuItemSprite.h"

// Checks and unchecks radio buttons one whole menu at a time: a group is a set of sibling radio
// menus under one root, and checkGroupUnder passes each of them true or false through
// checkRadioMenuItemSprite.
CCQ7RadioMenu* CCQ7RadioMenu::node() {
    return init_autorelease(new (std::nothrow) CCQ7RadioMenu(), [](CCQ7RadioMenu* menu) { return menu->init(); });
}

void CCQ7RadioMenu::checkRadioMenuItemSprite(bool check) {
    const std::vector<gfx::Node*> children = getChildren();  // a copy: check may change the tree
    for (gfx::Node* child : children) {
        auto* radio = dynamic_cast<CCQ7RadioMenuItemSprite*>(child);
        if (!radio) continue;
        if (check) {
            radio->checked();
        } else {
            radio->unchecked();
        }
    }
}

bool CCQ7RadioMenu::checkGroupUnder(gfx::Node* root, gfx::Node* sender) {
    auto* radio = dynamic_cast<CCQ7RadioMenuItemSprite*>(sender);
    if (!root || !radio) return false;
    const std::vector<gfx::Node*> children = root->getChildren();  // a copy: checking may change the tree
    for (gfx::Node* child : children) {
        // With menus A, B and C under root and the sender in B, the calls pass false, true, false.
        // If the sender's menu is not a direct child of root, every radio menu found here gets
        // false.
        if (auto* menu = dynamic_cast<CCQ7RadioMenu*>(child)) menu->checkRadioMenuItemSprite(radio->getParent() == menu);
    }
    return true;
}
