// @file One floating event button of the lobby's left menu.
#include "progress/cEventFloatingButton.h"

#include <new>

int64_t cEventFloatingButton::s_soldOutSeq = 0;

cEventFloatingButton* cEventFloatingButton::create() {
    cEventFloatingButton* button = new (std::nothrow) cEventFloatingButton();
    if (button) button->autorelease();
    return button;
}

bool cEventFloatingButton::init(const stFloatingData* entry) {
    if (!entry || !entry->BannerInfo || !gfx::Node::init()) return false;
    m_data = *entry;
    setContentSize(gfx::Size(100, 100));
    gfx::Node* event = gfx::Node::create();
    if (!event) return false;
    event->setContentSize(getContentSize());
    addChild(event);
    m_eventButton = event;
    return true;
}
