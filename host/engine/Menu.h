// @file The engine's menu and menu items: a layer that tracks one touch and activates the item under it.
#pragma once

#include <functional>
#include <vector>

#include "host/engine/Layer.h"

namespace gfx {

class Event;
class Touch;

/// Member function of a Ref-derived receiver called with the activated item.
using SEL_MenuHandler = void (Ref::*)(Ref*);
/// Turns `&Class::method` (void (Class::*)(Ref*)) into a SEL_MenuHandler.
#define GFX_MENU_SELECTOR(method) static_cast<::gfx::SEL_MenuHandler>(&method)

/// A node that a menu can select and activate; owned by the menu it is added to.
///
/// Always holds: `activate` calls the callback only while the item is enabled; a new item is
/// enabled and not selected.
///
/// Points of attention:
/// - The callback is either a function or a receiver with a member; setting one clears the
///   other. The receiver is not retained: it must outlive the item (it is usually its layer).
/// - The callback may remove the item or its menu: the item is kept alive while it runs.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);

    bool initWithCallback(const Callback& callback);
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);

    void setCallback(const Callback& callback);
    void setTarget(Ref* target, SEL_MenuHandler selector);

    /// Calls the callback with this item when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    virtual bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    /// The rectangle (0, 0, content size) in the parent's space (the bounding box).
    Rect rect() const { return getBoundingBox(); }

protected:
    MenuItem();

    bool enabled_ = true;               ///< takes presses and activations
    bool selected_ = false;             ///< pressed (between selected and unselected)
    Callback callback_;                 ///< function form of the callback
    Ref* target_ = nullptr;             ///< receiver form (not retained)
    SEL_MenuHandler selector_ = nullptr;  ///< member called on target_
};

/// A menu item drawn with up to three image nodes: normal, selected (pressed) and disabled.
///
/// The images are children of the item (normal tag 1, selected 2, disabled 3, z 0, anchor
/// (0, 0)); the item's content size is the normal image's content size when it is set.
/// Which image shows [own]: enabled and selected with a selected image → the selected image;
/// enabled otherwise → the normal image; disabled with a disabled image → the disabled image,
/// else the normal image. Images that do not show are hidden.
///
/// Points of attention:
/// - Any image may be null. Setting a new image removes the old one (with clean-up).
/// - Visibility of the images is rewritten on every state change: callers that hide an
///   image themselves must do it after `selected`, `unselected` and `setEnabled`.
class MenuItemSprite : public MenuItem {
public:
    static constexpr int kNormalTag = 1;
    static constexpr int kSelectedTag = 2;
    static constexpr int kDisabledTag = 3;

    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_MenuHandler selector);

    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);

    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

    /// Shows the one image that the state asks for and hides the others.
    virtual void updateImagesVisibility();
    void replaceImage(Node*& slot, Node* image, int tag);

    Node* normalImage_ = nullptr;    ///< child, or null
    Node* selectedImage_ = nullptr;  ///< child, or null
    Node* disabledImage_ = nullptr;  ///< child, or null
};

/// A layer holding menu items that takes touches one by one and activates the item under the
/// finger when it is lifted there.
///
/// Tracking: a touch begins on the first enabled, visible item, in top-most-drawn order
/// (children from the last drawn back) [own], whose rectangle (0, 0, content size, in the
/// item's space) holds the point; that item is `selected()`. A move onto another item unselects
/// the old and selects the new one, a move off any item unselects. The end calls `unselected()`
/// then `activate()` on the tracked item; a cancel only `unselected()`.
///
/// Made by `create` / `createWithItems` (autoreleased); the menu owns its items as children.
/// Touch is on from `init` with the swallow flag set; the library sets the listener's swallow
/// type (`setTouchSwallowType`, 1 or 2).
///
/// Points of attention:
/// - A touch is refused while another one is tracked, while the menu is disabled or hidden
///   (or an ancestor is hidden), and where no item lies.
/// - Moved, ended and cancelled touches reach the menu only while it tracks an item.
/// - The menu's position is (0, 0) and it ignores its anchor, like every layer.
class Menu : public Layer {
public:
    enum class State { Waiting, TrackingTouch };

    static Menu* create();
    /// Items added with z-order equal to their position in the list, from 0 (nulls skipped).
    static Menu* createWithItems(const std::vector<MenuItem*>& items);

    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    /// The item being tracked, or null.
    MenuItem* getSelectedItem() const { return selectedItem_; }

    /// The first item under the touch that is visible and enabled, or null.
    MenuItem* getItemForTouch(Touch* touch) const;
    /// The first visible item (enabled or not when `enabledOnly` is false) holding the world point.
    MenuItem* getItemAtLocation(const Vec2& worldPoint, bool enabledOnly) const;

    /// The item a touch beginning now would track (the menu waits, is enabled and shown, an item lies under
    /// it), or null.
    MenuItem* itemToTrack(Touch* touch) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    /// Button where onTouchBegan would track an item; Unknown for a subclass.
    TouchClaim touchClaim(Touch* touch) const override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

protected:
    Menu() = default;

    /// True when this menu and every ancestor are visible.
    bool isVisibleUpTheTree() const;

    State state_ = State::Waiting;     ///< tracking a touch or not
    MenuItem* selectedItem_ = nullptr;  ///< tracked item (a child; not retained)
    int trackedTouchId_ = -1;           ///< id of the tracked touch
    bool enabled_ = true;               ///< takes touches
};

}  // namespace gfx
