// @file The engine's menu and menu items.
#include "host/engine/Menu.h"

#include <new>
#include <typeinfo>

#include "host/engine/EngineEntry.h"
#include "host/engine/Event.h"
#include "host/engine/Touch.h"

namespace gfx {

// --- MenuItem ---

MenuItem::MenuItem() { anchorPoint_ = Vec2(0.5f, 0.5f); }

MenuItem* MenuItem::create() { return create(Callback()); }

MenuItem* MenuItem::create(const Callback& callback) {
    return gfx::init_autorelease(new (std::nothrow) MenuItem(),
                                 [&](MenuItem* item) { return item->initWithCallback(callback); });
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) MenuItem(),
                                 [&](MenuItem* item) { return item->initWithTarget(target, selector); });
}

bool MenuItem::initWithCallback(const Callback& callback) {
    if (!Node::init()) return false;
    setCallback(callback);
    // The flags are written straight to the fields, so the virtual setEnabled of a subclass does
    // not run during set-up.
    enabled_ = true;
    selected_ = false;
    return true;
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    if (!Node::init()) return false;
    setTarget(target, selector);
    enabled_ = true;
    selected_ = false;
    return true;
}

void MenuItem::setCallback(const Callback& callback) {
    callback_ = callback;
    target_ = nullptr;
    selector_ = nullptr;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    // `activate` tries the function first, so one left here would hide the new receiver.
    callback_ = nullptr;
    target_ = target;
    selector_ = selector;
}

// Calls the function form if there is one, otherwise the member on the receiver. With neither set
// nothing is called, but the item's name is still noted as the touch target.
void MenuItem::activate() {
    if (!enabled_) return;
    // The callback may drop the last other reference to this item, and getName() below still needs
    // it.
    RefPtr<MenuItem> keep(this);
    if (callback_) {
        Callback callback = callback_;  // the callback may replace itself
        callback(this);
    } else if (target_ && selector_) {
        (target_->*selector_)(this);
    }
    entry::noteTouchTarget(getName());  // after the callback: a command it noted names the button better
}

// --- MenuItemSprite ---

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, Callback());
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    return gfx::init_autorelease(new (std::nothrow) MenuItemSprite(), [&](MenuItemSprite* item) {
        return item->initWithNormalSprite(normal, selected, disabled, callback);
    });
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    return gfx::init_autorelease(new (std::nothrow) MenuItemSprite(), [&](MenuItemSprite* item) {
        return item->initWithNormalSprite(normal, selected, disabled, target, selector);
    });
}

// The setters run in this order and each refuses an image that already has a parent. If one node
// is passed as both normal and selected, the second setter leaves selectedImage_ null and a
// pressed item goes on showing the normal image.
bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    if (!initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    updateImagesVisibility();
    return true;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    if (!initWithTarget(target, selector)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    updateImagesVisibility();
    return true;
}

// Puts `image` into `slot`, which refers to one of the three image members. A null image just
// empties the slot; a refused image leaves the old one in place, both as child and in the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (image) {
        if (image->getParent()) return;  // refused: the image belongs elsewhere
        addChild(image, 0, tag);
        image->setAnchorPoint(Vec2(0.0f, 0.0f));
    }
    // The slot's pointer is not retained: removal gives up the parent's reference, so the slot is
    // overwritten at once.
    if (slot) removeChild(slot, true);
    slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image, kNormalTag);
    // Reads the slot and not the argument, so after a refusal the size still comes from the image
    // in use. Clearing the image keeps the last size.
    if (normalImage_) setContentSize(normalImage_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, kSelectedTag);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image, kDisabledTag);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    // The base class changes selected_ first, because the choice of image reads it.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Picks one image from the two flags, then compares each image with it. A disabled item ignores
// selected_. `shown` stays null when the state has neither its own image nor a normal one, and
// then all images are hidden: an enabled item with only a disabled image shows nothing.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = nullptr;
    if (enabled_) {
        shown = (selected_ && selectedImage_) ? selectedImage_ : normalImage_;
    } else {
        shown = disabledImage_ ? disabledImage_ : normalImage_;
    }
    if (normalImage_) normalImage_->setVisible(normalImage_ == shown);
    if (selectedImage_) selectedImage_->setVisible(selectedImage_ == shown);
    if (disabledImage_) disabledImage_->setVisible(disabledImage_ == shown);
}

// --- Menu ---

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    return gfx::init_autorelease(new (std::nothrow) Menu(), [&](Menu* menu) { return menu->initWithItems(items); });
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    int z = 0;
    for (MenuItem* item : items) {
        if (item) addChild(item, z);
        // Counts nulls too, so a list of item, null, item gives the z-orders 0 and 2.
        ++z;
    }
    setPosition(0.0f, 0.0f);
    setSwallowsTouches(true);
    setIsTouchEnabled(true);
    state_ = State::Waiting;
    selectedItem_ = nullptr;
    enabled_ = true;
    return true;
}

bool Menu::isVisibleUpTheTree() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::getItemAtLocation(const Vec2& worldPoint, bool enabledOnly) const {
    // children_ is kept in drawing order, so walking it backwards meets the item on top first.
    // Children that are not menu items are passed over.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        MenuItem* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible()) continue;
        if (enabledOnly && !item->isEnabled()) continue;
        // The point is taken into the item's own space, so a rotated or scaled item is tested on
        // its own axes. For a 100 by 40 item with anchor (0.5, 0.5) at (200, 100), in an
        // untransformed menu, the world point (160, 90) becomes (10, 10) and hits.
        const Vec2 local = item->convertToNodeSpace(worldPoint);
        const Size& size = item->getContentSize();
        if (Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

MenuItem* Menu::getItemForTouch(Touch* touch) const {
    if (!touch) return nullptr;
    return getItemAtLocation(touch->getLocation(), true);
}

// Changes no state, so onTouchBegan and touchClaim can share it and agree on the answer.
MenuItem* Menu::itemToTrack(Touch* touch) const {
    if (!touch || state_ != State::Waiting || !enabled_ || !isVisibleUpTheTree()) return nullptr;
    return getItemForTouch(touch);
}

bool Menu::onTouchBegan(Touch* touch, Event* /*event*/) {
    MenuItem* item = itemToTrack(touch);
    if (!item) return false;
    selectedItem_ = item;
    trackedTouchId_ = touch->getID();
    // Tracking is recorded before selected() runs, so an override already sees the menu as busy.
    state_ = State::TrackingTouch;
    item->selected();
    return true;
}

TouchClaim Menu::touchClaim(Touch* touch) const {
    // A subclass may override onTouchBegan, and then the prediction below need not hold; only an
    // exact Menu answers for itself.
    if (typeid(*this) != typeid(Menu)) return TouchClaim::Unknown;
    return itemToTrack(touch) ? TouchClaim::Button : TouchClaim::None;
}

void Menu::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (!touch || state_ != State::TrackingTouch || touch->getID() != trackedTouchId_) return;
    // itemToTrack would not do here: it answers null unless the menu is waiting.
    MenuItem* item = getItemForTouch(touch);
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    // Null when the finger has left all items. Tracking goes on, so sliding back onto an item
    // selects it again.
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

// Resets the tracking fields before any item code runs. The callback may remove the menu, and
// onExit then finds nothing left to undo.
void Menu::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (!touch || state_ != State::TrackingTouch || touch->getID() != trackedTouchId_) return;
    RefPtr<Menu> keep(this);
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    state_ = State::Waiting;
    trackedTouchId_ = -1;
    // The finger was lifted off every item, so nothing is activated.
    if (!item) return;
    RefPtr<MenuItem> keepItem(item);
    item->unselected();
    // Comes after unselected(), so the callback sees the item released. `activate` checks the
    // enabled flag again, which means an item disabled while pressed does not fire.
    item->activate();
}

void Menu::onTouchCancelled(Touch* touch, Event* /*event*/) {
    if (!touch || state_ != State::TrackingTouch || touch->getID() != trackedTouchId_) return;
    RefPtr<Menu> keep(this);
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    state_ = State::Waiting;
    trackedTouchId_ = -1;
    if (item) item->unselected();
}

// Drops the unretained selectedItem_ before the base class can release the child. Tracking itself
// continues: a later move may select another item, and an end without one activates nothing.
// Node::removeAllChildrenWithCleanup also comes through here.
void Menu::removeChild(Node* child, bool cleanup) {
    if (child && child == selectedItem_) {
        selectedItem_ = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    // A menu taken out of the tree in mid-touch would otherwise stay in TrackingTouch and refuse
    // new touches once it is back.
    if (state_ == State::TrackingTouch) {
        if (selectedItem_) selectedItem_->unselected();
        selectedItem_ = nullptr;
        state_ = State::Waiting;
        trackedTouchId_ = -1;
    }
    Layer::onExit();
}

}  // namespace gfx
