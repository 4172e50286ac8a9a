// @file Event listeners.
#include "host/engine/EventListener.h"

#include <algorithm>
#include <new>

namespace gfx {
namespace {

// Builds the three concrete listeners and their copies. Each create() passes its new object
// through autoreleased(), which lets a failed allocation through as null, so a caller that wants
// to keep the listener must retain or register it. Each clone() starts from create() and copies
// the callbacks and the enabled flag, but no registration state, so the copy can be registered
// beside the original.
template <class T>
T* autoreleased(T* listener) {
    if (listener) listener->autorelease();
    return listener;
}

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new (std::nothrow) EventListenerTouchOneByOne());
}

bool EventListenerTouchOneByOne::swallowsClaimedTouch() const {
    // Any type other than 1 or 2 falls through to the flag. With type 2 and the flag set, the
    // answer is still false.
    if (swallowType_ == 1) return true;
    if (swallowType_ == 2) return false;
    return swallowTouches_;
}

bool EventListenerTouchOneByOne::isTracking(int touchId) const {
    return std::find(claimed_.begin(), claimed_.end(), touchId) != claimed_.end();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* copy = create();
    if (!copy) return nullptr;
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->onTouchProbe = onTouchProbe;
    // The claimed ids are left out: a touch the original is tracking is not tracked by the copy.
    copy->swallowTouches_ = swallowTouches_;
    copy->swallowType_ = swallowType_;
    copy->setEnabled(isEnabled());
    return copy;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleased(new (std::nothrow) EventListenerKeyboard());
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    auto* copy = create();
    if (!copy) return nullptr;
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    copy->setEnabled(isEnabled());
    return copy;
}

EventListenerController* EventListenerController::create() {
    return autoreleased(new (std::nothrow) EventListenerController());
}

EventListenerController* EventListenerController::clone() const {
    auto* copy = create();
    if (!copy) return nullptr;
    copy->onKeyDown = onKeyDown;
    copy->onKeyUp = onKeyUp;
    copy->setEnabled(isEnabled());
    return copy;
}

}  // namespace gfx
