// @file The layer.
#include "host/engine/Layer.h"

#include "host/engine/Director.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/EventListener.h"

namespace gfx {

Layer::Layer() {
    ignoreAnchor_ = true;
    anchorPoint_ = Vec2::ANCHOR_MIDDLE;
}

Layer::~Layer() {
    setIsTouchEnabled(false);
    setKeypadEnabled(false);
}

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getLogicalWindowSize());
    return true;
}

void Layer::setIsTouchEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (!touchListener_) return;
        EventListenerTouchOneByOne* listener = touchListener_;
        touchListener_ = nullptr;
        dispatcher->removeEventListener(listener);
        listener->release();
        return;
    }
    if (touchListener_) return;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->retain();
    listener->setSwallowTouches(swallowsTouches_);
    listener->setSwallowType(swallowType_);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    listener->onTouchProbe = [this](Touch* t) { return touchClaim(t); };
    touchListener_ = listener;
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void Layer::setSwallowsTouches(bool swallow) {
    swallowsTouches_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Layer::setTouchSwallowType(int type) {
    swallowType_ = type;
    if (touchListener_) touchListener_->setSwallowType(type);
}

void Layer::setKeypadEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (!keyboardListener_) return;
        EventListenerKeyboard* listener = keyboardListener_;
        keyboardListener_ = nullptr;
        dispatcher->removeEventListener(listener);
        listener->release();
        return;
    }
    if (keyboardListener_) return;
    EventListenerKeyboard* listener = EventListenerKeyboard::create();
    listener->retain();
    listener->onKeyPressed = [this](int code, Event* e) { onKeyPressed(code, e); };
    listener->onKeyReleased = [this](int code, Event* e) { onKeyReleased(code, e); };
    keyboardListener_ = listener;
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

bool Layer::onTouchBegan(Touch*, Event*) { return true; }
TouchClaim Layer::touchClaim(Touch*) const { return TouchClaim::Unknown; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyPressed(int, Event*) {}
void Layer::onKeyReleased(int, Event*) {}

}  // namespace gfx
