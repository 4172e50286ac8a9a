// @file The menu of the UI framework.
#include "ui/CCQ7Menu.h"
#include "ui/create_func.h"

#include <new>
#include <typeinfo>

#include "host/engine/Event.h"
#include "host/engine/EventListener.h"
#include "host/engine/Touch.h"
#include "text/NodeHelpers.h"

// Filters touches before the engine menu sees them. `onTouchBegan` decides whether a touch may
// start tracking an item, and the moved, ended and cancelled handlers forward only while that
// tracking lasts. `touchClaim` repeats the same tests without changing state, so a change to the
// rules in one must be made in the other.
CCQ7Menu* CCQ7Menu::menuWithItems(const std::vector<gfx::MenuItem*>& items) {
    return init_autorelease(new (std::nothrow) CCQ7Menu(), [&](CCQ7Menu* menu) { return menu->initWithItems(items); });
}

CCQ7Menu* CCQ7Menu::menuWithItem(gfx::MenuItem* item) {
    // A null item becomes an empty list, not a list holding a null pointer.
    return menuWithItems(item ? std::vector<gfx::MenuItem*>{item} : std::vector<gfx::MenuItem*>{});
}

CCQ7Menu* CCQ7Menu::node() { return menuWithItems({}); }

bool CCQ7Menu::init() { return gfx::Menu::init(); }

bool CCQ7Menu::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (!touch || m_bTouchIgnore || !ccq7GetIsVisibleFromAncestor(this)) return false;
    // The lookup can return a disabled item, which is why `isEnabled` is tested separately below.
    gfx::MenuItem* item = getItemAtLocation(touch->getLocation(), false);
    if (!item) return false;

    const gfx::EventListenerTouchOneByOne* listener = getTouchListener();
    // With no listener there is no swallow type to read, so the clipping test is skipped and only
    // the enabled state counts.
    if (!listener) {
        return item->isEnabled() && gfx::Menu::onTouchBegan(touch, event);
    }
    const int swallowType = listener->getSwallowType();
    if (!item->isEnabled()) {
        // A tap on a disabled button must not reach the handlers below it.
        if (swallowType == 2 && event) event->stopPropagation();
        return false;
    }
    // Swallow type 1 passes the touch on before the clipping test, so a button part outside the
    // clipping area still responds.
    if (swallowType == 1) return gfx::Menu::onTouchBegan(touch, event);
    if (!ccq7TouchOfClippingArea(this, touch)) return false;
    return gfx::Menu::onTouchBegan(touch, event);
}

gfx::TouchClaim CCQ7Menu::touchClaim(gfx::Touch* touch) const {
    // `typeid` compares the exact dynamic type, so even a subclass that overrides nothing gets
    // Unknown.
    if (typeid(*this) != typeid(CCQ7Menu)) return gfx::TouchClaim::Unknown;
    if (!touch || m_bTouchIgnore || !ccq7GetIsVisibleFromAncestor(this)) return gfx::TouchClaim::None;
    const gfx::MenuItem* item = getItemAtLocation(touch->getLocation(), false);
    if (!item) return gfx::TouchClaim::None;
    const gfx::EventListenerTouchOneByOne* listener = getTouchListener();
    if (!item->isEnabled()) {
        // For a disabled item, swallow type 2 gives Background, while type 0, type 1 or no
        // listener gives None.
        return listener && listener->getSwallowType() == 2 ? gfx::TouchClaim::Background : gfx::TouchClaim::None;
    }
    if (listener && listener->getSwallowType() != 1 && !ccq7TouchOfClippingArea(this, touch)) return gfx::TouchClaim::None;
    return itemToTrack(touch) ? gfx::TouchClaim::Button : gfx::TouchClaim::None;
}

void CCQ7Menu::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    // The test is on the menu's state, not on which touch arrived.
    if (getState() != State::TrackingTouch) return;
    gfx::Menu::onTouchMoved(touch, event);
}

void CCQ7Menu::onTouchEnded(gfx::Touch* touch, gfx::Event* event) {
    if (getState() != State::TrackingTouch) return;
    gfx::Menu::onTouchEnded(touch, event);
}

void CCQ7Menu::onTouchCancelled(gfx::Touch* touch, gfx::Event* event) {
    if (getState() != State::TrackingTouch) return;
    gfx::Menu::onTouchCancelled(touch, event);
}
