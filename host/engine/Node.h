// @file The scene-graph node: children, geometry, appearance, life cycle, drawing, scheduling and actions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "host/engine/Ref.h"
#include "host/engine/Scheduler.h"
#include "host/engine/Types.h"

namespace gfx {

class Action;
class Renderer;
class Scene;

/// Defines `static Type* create()`: allocate, init(), autorelease; null (and the
/// object released) when init() fails.
#define GFX_CREATE_FUNC(Type)                                                                                   \
    static Type* create() {                                                                                     \
        return ::gfx::init_autorelease(new (std::nothrow) Type(), [](Type* object) { return object->init(); }); \
    }

/// A node of the scene graph, reference counted and owned by its parent.
///
/// Ownership: `addChild` retains the child, removing it releases it, and releasing
/// (destroying) a parent releases its whole subtree. The running scene is owned by
/// the director.
///
/// What always holds:
/// - The child list is in draw order: local z ascending, equal z in arrival order.
///   `reorderChild` gives the child a new arrival, so it goes last among its new z.
/// - `isRunning()` is true between `onEnter` and `onExit`. A parent enters before
///   its children and a child added to a running parent enters at once
///   (`onEnter`, then `onEnterTransitionDidFinish`). `onExit` pauses the node's
///   actions, timers and event listeners; `onEnter` resumes them.
/// - Clean-up (`cleanup`, removal with cleanup = true) stops every action and
///   unschedules every callback of the node and its whole subtree. Without clean-up a
///   removed node keeps them, paused, until it enters a running tree again.
/// - The node-to-parent transform is: translate(position [+ anchor in points when the
///   anchor is ignored]) * rotate(clockwise degrees) * skew * scale * translate(-anchor
///   in points). Scale, rotation and skew pivot on the anchor point.
///
/// Points of attention:
/// - A child that already has a parent, a null child and the node itself are refused
///   with a log line.
/// - Scheduled and action callbacks retain the node while they run, so it may remove
///   itself inside them; it dies when the step returns if nothing else holds it.
/// - Displayed opacity / colour follow the cascade only when the parent's cascade
///   switch is on (off by default); own opacity and colour are always as set.
/// - `getScale()` answers scale x (also when x and y differ).
/// - Visibility only stops this subtree from being visited; ancestors are not tested.
/// - Main thread only.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    static constexpr std::uint32_t FLAGS_TRANSFORM_DIRTY = 1;  ///< visit flag: transform changed

    GFX_CREATE_FUNC(Node)
    static Node* node() { return create(); }

    virtual bool init();
    ~Node() override;

    // --- children ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// The first child with that tag in draw order, or null.
    Node* getChildByTag(int tag) const;
    /// The first child with that name in draw order, or null.
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    /// The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    /// Removes the first child with that tag; nothing when none has it.
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    /// Kept for callers; the list is always sorted.
    virtual void sortAllChildren() {}

    virtual void setTag(int tag) { tag_ = tag; }
    virtual int getTag() const { return tag_; }
    virtual void setName(const std::string& name) { name_ = name; }
    virtual const std::string& getName() const { return name_; }

    /// Moves this node among its siblings when it has a parent.
    virtual void setLocalZOrder(int localZOrder);
    virtual int getLocalZOrder() const { return localZOrder_; }
    void setZOrder(int localZOrder) { setLocalZOrder(localZOrder); }
    int getZOrder() const { return getLocalZOrder(); }
    /// Global z of the node's draw commands (render queue order).
    virtual void setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }
    virtual float getGlobalZOrder() const { return globalZOrder_; }
    std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // --- geometry ---
    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y);
    virtual const Vec2& getPosition() const { return position_; }
    virtual void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x);
    virtual float getPositionX() const { return position_.x; }
    virtual void setPositionY(float y);
    virtual float getPositionY() const { return position_.y; }
    virtual void setPositionZ(float z) { positionZ_ = z; }
    virtual float getPositionZ() const { return positionZ_; }

    virtual void setAnchorPoint(const Vec2& anchor);
    virtual const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    virtual bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition(ignore); }
    /// The build's name for the inverse flag: relative anchoring = the anchor counts.
    void setIsRelativeAnchorPoint(bool relative) { ignoreAnchorPointForPosition(!relative); }
    bool getIsRelativeAnchorPoint() const { return !isIgnoreAnchorPointForPosition(); }

    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual float getScale() const;
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const { return scaleX_; }
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const { return scaleY_; }
    virtual void setScaleZ(float scaleZ);
    virtual float getScaleZ() const { return scaleZ_; }

    /// Rotation in degrees, clockwise.
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return rotationZ_; }
    /// 3D rotation in degrees (x, y kept; only z takes part in the 2D transform).
    virtual void setRotation3D(const Vec3& degrees);
    virtual Vec3 getRotation3D() const { return Vec3(rotationX_, rotationY_, rotationZ_); }
    virtual void setSkewX(float degrees);
    virtual float getSkewX() const { return skewX_; }
    virtual void setSkewY(float degrees);
    virtual float getSkewY() const { return skewY_; }

    /// The rectangle (0, 0, content size) through the node-to-parent transform, as an
    /// axis-aligned box in the parent's space.
    virtual Rect getBoundingBox() const;
    virtual Mat4 getNodeToParentTransform() const;
    Mat4 getParentToNodeTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    /// As above, with the node point measured from the anchor point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;

    // --- appearance ---
    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual bool isVisible() const { return visible_; }
    void setIsVisible(bool visible) { setVisible(visible); }
    bool getIsVisible() const { return isVisible(); }

    virtual void setOpacity(GLubyte opacity);
    virtual GLubyte getOpacity() const { return opacity_; }
    virtual GLubyte getDisplayedOpacity() const { return displayedOpacity_; }
    /// Recomputes the displayed opacity from the parent's displayed value (and cascades).
    virtual void updateDisplayedOpacity(GLubyte parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    virtual bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return color_; }
    virtual const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    virtual bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- user data ---
    void setUserValue(std::int64_t value) { userValue_ = value; }
    std::int64_t getUserValue() const { return userValue_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    /// Retains the new object, releases the old one.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // --- life cycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops every action and unschedules every callback of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- drawing ---
    /// Visits children with negative local z, draws this node, then the other children.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags);
    /// Visits from the identity with the director's renderer.
    void visit();
    /// Queues this node's own draw commands; the base draws nothing.
    virtual void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags);

    // --- scheduling (forwarders to the director's scheduler) ---
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void schedule(const SchedulerFunc& callback, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(SEL_SCHEDULE selector);
    void unschedule(const std::string& key);
    bool isScheduled(SEL_SCHEDULE selector) const;
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    void unscheduleAllSelectors() { unscheduleAllCallbacks(); }
    /// Per-frame hook for scheduleUpdate.
    virtual void update(float dt);

    // --- actions (forwarders to the director's action manager) ---
    /// Starts the action on this node (paused until onEnter when not running); returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    void stopAllActions();
    std::size_t getNumberOfRunningActions() const;

    /// Holds actions, timers and event listeners of this node (not of its children).
    virtual void pause();
    virtual void resume();
    /// True after pause() until resume() (or onEnter).
    bool isPaused() const { return paused_; }

protected:
    Node();

    /// Sets the parent pointer without touching the child lists.
    void setParent(Node* parent) { parent_ = parent; }
    /// Inserts into children_ at the place its z and a new arrival give.
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    /// Pushes the parent's displayed values into a newly added child.
    void inheritDisplayedValues(Node* child);

    Node* parent_ = nullptr;                 ///< not retained (the parent holds us)
    std::vector<Node*> children_;            ///< retained, in draw order
    int tag_ = INVALID_TAG;                  ///< user tag, -1 = none
    std::string name_;                       ///< user name
    int localZOrder_ = 0;                    ///< order among siblings
    float globalZOrder_ = 0.0f;              ///< render queue order
    std::uint64_t orderOfArrival_ = 0;       ///< tie-break among equal local z

    Vec2 position_;                          ///< in the parent's space
    float positionZ_ = 0.0f;                 ///< kept, not used by 2D transforms
    Vec2 anchorPoint_;                       ///< normalised, default (0, 0)
    bool ignoreAnchor_ = false;              ///< position names the bottom-left corner
    Size contentSize_;                       ///< untransformed size
    float scaleX_ = 1.0f;                    ///< horizontal scale
    float scaleY_ = 1.0f;                    ///< vertical scale
    float scaleZ_ = 1.0f;                    ///< depth scale
    float rotationX_ = 0.0f;                 ///< 3D rotation x (degrees)
    float rotationY_ = 0.0f;                 ///< 3D rotation y (degrees)
    float rotationZ_ = 0.0f;                 ///< 2D rotation, clockwise degrees
    float skewX_ = 0.0f;                     ///< skew x (degrees)
    float skewY_ = 0.0f;                     ///< skew y (degrees)

    bool visible_ = true;                    ///< subtree visited when true
    GLubyte opacity_ = 255;                  ///< own opacity
    GLubyte displayedOpacity_ = 255;         ///< opacity after the cascade
    Color3B color_ = Color3B::WHITE;         ///< own colour
    Color3B displayedColor_ = Color3B::WHITE;  ///< colour after the cascade
    bool cascadeOpacity_ = false;            ///< children follow our displayed opacity
    bool cascadeColor_ = false;              ///< children follow our displayed colour

    std::int64_t userValue_ = 0;             ///< 64-bit user value
    void* userData_ = nullptr;               ///< user pointer, not owned
    Ref* userObject_ = nullptr;              ///< retained user object

    bool running_ = false;                   ///< between onEnter and onExit
    bool paused_ = false;                    ///< between pause() and resume()
};

}  // namespace gfx
