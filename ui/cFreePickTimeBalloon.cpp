// @file The free-pick time balloon.
#include "ui/cFreePickTimeBalloon.h"
#include "ui/create_func.h"

#include <new>

#include "ui/CCQ7Font.h"

// Shows one text in a resizable balloon inside a node. showWithNode clears the old balloon,
// creates a new one through node, whose init loads the layout, then sets text and directions and
// adds it to the parent.
cFreePickTimeBalloon* cFreePickTimeBalloon::node() {
    return init_autorelease(new (std::nothrow) cFreePickTimeBalloon(), [](cFreePickTimeBalloon* balloon) {
        return balloon->init();
    });
}

bool cFreePickTimeBalloon::init() {
    // The file build calls init() again: that inner call is the layer's own.
    if (m_building) return cResizableBalloon::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/lobby.q7spr", "help_balloon", false, 3);
    // Reset before the result is checked, so a failed load does not leave the flag set.
    m_building = false;
    if (!built) return false;
    adjustUINodeToPivot(true);
    return true;
}

void cFreePickTimeBalloon::SetText(const Q7String& text) {
    setTextAndResize(text, nullptr);
    setResizeDiretion(DirectionRightMiddle);
    setTailDirection(eDirection4_Down);
}

cFreePickTimeBalloon* cFreePickTimeBalloon::showWithNode(gfx::Node* parent, const Q7String& text) {
    if (!parent) return nullptr;
    parent->removeChildByTag(kTag, true);
    // A child that still carries the tag after the removal makes the call give up instead of
    // adding another.
    if (parent->getChildByTag(kTag)) return nullptr;
    cFreePickTimeBalloon* balloon = node();
    if (!balloon) return nullptr;
    balloon->SetText(text);
    // The alignment is skipped when the layout has no such font control; the balloon is shown all
    // the same.
    if (CCQ7Font* body = balloon->getControlAsCCQ7Font("<text>body")) body->setTextAlignment(1);
    balloon->showToNode(parent, kTag);
    return balloon;
}
