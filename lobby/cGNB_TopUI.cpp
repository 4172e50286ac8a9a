// @file The top navigation bar of a scene.
#include "lobby/cGNB_TopUI.h"

#include <new>

#include "core/cCallTrace.h"
#include "ui/CCQ7MenuItemSprite.h"

cGNB_TopUI* cGNB_TopUI::create() {
    cGNB_TopUI* bar = new (std::nothrow) cGNB_TopUI();
    if (bar && bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

CCQ7MenuItemSprite* cGNB_TopUI::getControlAsCCQ7MenuItemSprite(const char* name) {
    if (!name) return nullptr;
    return dynamic_cast<CCQ7MenuItemSprite*>(getChildByName(name));
}

gfx::Node* cGNB_TopUI::getControlByNameForJSON(const char* name) { return getControlAsCCQ7MenuItemSprite(name); }

void cGNB_TopUI::OnCommand(gfx::Node*, const char* command) {
    cCallTrace::recordCall("cGNB_TopUI::OnCommand", command ? command : "");
}
