// @file The scene-graph node.
#include "host/engine/Node.h"

#include <algorithm>
#include <cmath>

#include "host/engine/ActionManager.h"
#include "host/engine/Director.h"
#include "host/engine/EngineLog.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/Renderer.h"
#include "host/engine/Scene.h"

namespace gfx {
namespace {

// Keeps a tree of nodes with their placement, colour, life cycle and drawing, and passes timers
// and actions on to the Director's scheduler and action manager. A parent holds one reference on
// each child and keeps children_ sorted by z-order, which drawing and hit tests rely on. Adding a
// child to a running parent enters it at once; removing it runs the exit callbacks, then the
// optional clean-up, then the release. Opacity and colour are pushed down the tree when they
// change, while transforms are computed on demand by walking up the parents. Entering resumes a
// node's timers and actions, and exiting pauses them.
std::uint64_t g_nextArrival = 1;

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }

// Holds one reference on every node of a list for the life of a walk over it.
class RetainedList {
public:
    // Copies the list and retains its nodes, so callbacks may add or remove children during the
    // walk without upsetting the iteration or freeing a node still to come.
    explicit RetainedList(const std::vector<Node*>& nodes) : nodes_(nodes) {
        for (Node* n : nodes_) n->retain();
    }
    ~RetainedList() {
        for (Node* n : nodes_) n->release();
    }
    const std::vector<Node*>& get() const { return nodes_; }

private:
    std::vector<Node*> nodes_;
};

// Scales a byte by factor/255, rounding down: 128 with factor 128 gives 16384 / 255 = 64. A factor
// of 255 leaves the value as it is.
GLubyte scaleByte(GLubyte value, GLubyte factor) {
    return static_cast<GLubyte>(static_cast<unsigned>(value) * factor / 255u);
}

}  // namespace

Node::Node() = default;

bool Node::init() { return true; }

Node::~Node() {
    for (Node* child : children_) {
        // A child that someone else retains lives on, and must not keep a pointer to the destroyed
        // parent.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (userObject_) {
        Ref* object = userObject_;
        // Cleared before the release, so code run by the object's destructor cannot reach it
        // through this node.
        userObject_ = nullptr;
        object->release();
    }
    Director* director = Director::getInstance();
    // The scheduler and the dispatcher know this node by its address, so their entries have to go
    // before the memory does.
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

// --- children ---

void Node::addChild(Node* child) {
    if (!child) {
        log("Node::addChild: null child refused");
        return;
    }
    // The child keeps the z-order and the tag it already carries.
    addChild(child, child->localZOrder_, child->tag_);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: null child refused");
        return;
    }
    addChild(child, localZOrder, child->tag_);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        log("Node::addChild: null child refused");
        return;
    }
    child->name_ = name;
    addChild(child, localZOrder, child->tag_);
}

// The other overloads end here. A refused child is logged and gets no reference, tag or place in
// the list.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child refused");
        return;
    }
    if (child == this) {
        log("Node::addChild: node %p cannot be its own child", static_cast<void*>(this));
        return;
    }
    if (child->parent_) {
        log("Node::addChild: child %p already has parent %p; remove it first", static_cast<void*>(child),
            static_cast<void*>(child->parent_));
        return;
    }
    // Adding an ancestor would close a loop, and walks up parent_ such as getScene would never
    // end. The node itself was ruled out above, so the search starts at the parent.
    for (Node* p = parent_; p; p = p->parent_) {
        if (p == child) {
            log("Node::addChild: child %p is an ancestor of %p; refused", static_cast<void*>(child),
                static_cast<void*>(this));
            return;
        }
    }
    child->retain();
    child->tag_ = tag;
    insertChild(child, localZOrder);
    child->parent_ = this;
    // Needs the child's own opacity and colour together with this node's displayed ones, so the
    // child looks right before it is first drawn.
    inheritDisplayedValues(child);
    // In a parent that is not running, the child waits for the parent's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Gives the child a fresh arrival number and puts it behind the children of equal z-order: a new 0
// in a list of 0, 0, 5 lands just before the 5. The list must be sorted already for the binary
// search to work.
void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = g_nextArrival++;
    auto pos = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(pos, child);
}

void Node::inheritDisplayedValues(Node* child) {
    // 255 and white are the neutral factors, used when this node does not cascade.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
}

// With duplicate tags the first child in drawing order wins.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Null when the topmost node is not a Scene, as in a tree that has not been attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    // Goes through the parent's removeChild, so an override such as Menu's gets its turn. The
    // parent's reference may be the last one, so the node may be gone after this call.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
}

// Runs the exit callbacks and the clean-up while the child is still in the list and has its
// parent. Without clean-up the child keeps its actions and timers, paused by onExit, and they
// continue when it is added to a running node again.
void Node::detachChild(Node* child, std::size_t /*index*/, bool cleanup) {
    // The exit callbacks may change the child list, so the child is looked up again after them.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;  // removed meanwhile by a callback
    children_.erase(it);
    // Has to come before the release, which may destroy the child.
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    RetainedList copy(children_);
    for (Node* child : copy.get()) {
        // A callback of an earlier child may have removed this one or moved it to another parent.
        if (child->parent_ == this) removeChild(child, cleanup);
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        log("Node::reorderChild: %p is not a child of %p", static_cast<void*>(child), static_cast<void*>(this));
        return;
    }
    children_.erase(it);
    // Reference and parent stay as they were. The child counts as newly arrived, so even with an
    // unchanged z-order it moves behind its equals and is drawn after them.
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
    if (parent_) {
        // The parent does the change, since writing the field alone would break the order of its
        // child list.
        parent_->reorderChild(this, localZOrder);
        return;
    }
    localZOrder_ = localZOrder;
}

// --- geometry ---

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setPosition(float x, float y) { setPosition(Vec2(x, y)); }

void Node::getPosition(float* x, float* y) const {
    if (x) *x = position_.x;
    if (y) *y = position_.y;
}

void Node::setPositionX(float x) { setPosition(Vec2(x, position_.y)); }

void Node::setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
    scaleZ_ = scale;
}

// Leaves scaleZ_ alone, unlike the form with one factor.
void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

// Answers the x factor, also when the axes differ.
float Node::getScale() const { return scaleX_; }

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setScaleZ(float scaleZ) { scaleZ_ = scaleZ; }

void Node::setRotation(float degrees) { rotationZ_ = degrees; }

void Node::setRotation3D(const Vec3& degrees) {
    rotationX_ = degrees.x;
    rotationY_ = degrees.y;
    rotationZ_ = degrees.z;
}

void Node::setSkewX(float degrees) { skewX_ = degrees; }

void Node::setSkewY(float degrees) { skewY_ = degrees; }

// Builds the matrix as translation, rotation, skew, scale and a final shift by minus the anchor,
// so the anchor point lands on the position. A 100 by 40 node with anchor (0.5, 0.5) at (200,
// 100), with nothing else set, has its (0, 0) corner at (150, 80) in the parent.
Mat4 Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x;
    float y = position_.y;
    // Cancels the anchor shift at the end, so the position places the (0, 0) corner of an
    // unrotated, unscaled node, while rotation and scale still turn about the anchor.
    if (ignoreAnchor_) {
        x += anchor.x;
        y += anchor.y;
    }
    Mat4 t = Mat4::createTranslation(x, y, positionZ_);
    if (rotationZ_ != 0.0f) t.rotateZ(-rotationZ_ * kDegToRad);  // clockwise
    if (skewX_ != 0.0f || skewY_ != 0.0f) {
        Mat4 skew;
        skew.m[1] = std::tan(skewY_ * kDegToRad);
        skew.m[4] = std::tan(skewX_ * kDegToRad);
        t.multiply(skew);
    }
    if (scaleX_ != 1.0f || scaleY_ != 1.0f || scaleZ_ != 1.0f) t.scale(scaleX_, scaleY_, scaleZ_);
    if (anchor.x != 0.0f || anchor.y != 0.0f) t.translate(-anchor.x, -anchor.y, 0.0f);
    return t;
}

Mat4 Node::getParentToNodeTransform() const { return getNodeToParentTransform().getInversed(); }

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 t = getNodeToParentTransform();
    // Each parent's matrix is multiplied on the left, so a point passes through the node's own
    // transform first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

// Takes points measured from the anchor: in a 100 by 40 node with anchor (0.5, 0.5), the point (0,
// 0) means (50, 20) in node space.
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// Rotation or skew can make any corner the outermost one, so all four are transformed. A 100 by 40
// node turned by 90 degrees gives a box of about 40 by 100.
Rect Node::getBoundingBox() const {
    Mat4 t = getNodeToParentTransform();
    const Vec2 corners[4] = {Vec2(0.0f, 0.0f), Vec2(contentSize_.width, 0.0f), Vec2(0.0f, contentSize_.height),
                             Vec2(contentSize_.width, contentSize_.height)};
    Vec2 first = t.transformPoint(corners[0]);
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = t.transformPoint(corners[i]);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// --- appearance ---

void Node::setOpacity(GLubyte opacity) {
    opacity_ = opacity;
    // Starts from the parent's displayed value, which already includes the ancestors that cascade.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(GLubyte parentOpacity) {
    displayedOpacity_ = scaleByte(opacity_, parentOpacity);
    // The walk stops at a node that does not cascade, since its children do not depend on its
    // value.
    if (!cascadeOpacity_) return;
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    if (enabled) {
        updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
        return;
    }
    // The children lose this node's share and go back to their own opacity; the node's displayed
    // value does not change.
    for (Node* child : children_) child->updateDisplayedOpacity(255);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE);
}

// Works like the opacity, one channel at a time: red 200 under a parent's displayed red of 128
// shows as 100.
void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(scaleByte(color_.r, parentColor.r), scaleByte(color_.g, parentColor.g),
                              scaleByte(color_.b, parentColor.b));
    if (!cascadeColor_) return;
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    if (enabled) {
        updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE);
        return;
    }
    for (Node* child : children_) child->updateDisplayedColor(Color3B::WHITE);
}

void Node::setUserObject(Ref* object) {
    // Retained before the old object is released, so setting the same object again cannot free it.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

// --- life cycle ---

void Node::onEnter() {
    // Set before the children are visited, so a child added by one of their callbacks is entered
    // by addChild; the copied list does not contain it.
    running_ = true;
    resume();
    RetainedList copy(children_);
    for (Node* child : copy.get()) {
        // A child removed and added again by a callback has been entered by then and must not be
        // entered twice.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    RetainedList copy(children_);
    for (Node* child : copy.get()) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

// Reaches the whole subtree before any onExit in detachChild, so the nodes are still running when
// they hear of it.
void Node::onExitTransitionDidStart() {
    RetainedList copy(children_);
    for (Node* child : copy.get()) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added by their callbacks is not entered into a
    // tree that is being left.
    running_ = false;
    RetainedList copy(children_);
    for (Node* child : copy.get()) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Drops the actions and timers of the whole subtree for good, where onExit merely pauses them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    RetainedList copy(children_);
    for (Node* child : copy.get()) child->cleanup();
}

// --- drawing ---

void Node::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    // Hides the whole subtree, not just this node.
    if (!visible_) return;
    Mat4 transform = parentTransform * getNodeToParentTransform();
    // Draws children with negative z-order, then the node itself, then the rest: with children at
    // -1, 0 and 3 the node comes between -1 and 0. One index serves both loops, which works
    // because the list is sorted.
    std::size_t i = 0;
    for (; i < children_.size(); ++i) {
        if (children_[i]->localZOrder_ >= 0) break;
        children_[i]->visit(renderer, transform, parentFlags);
    }
    draw(renderer, transform, parentFlags);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, parentFlags);
}

void Node::visit() { visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0); }

void Node::draw(Renderer*, const Mat4&, std::uint32_t) {}

// --- scheduling ---

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // Outside the running tree the timer is registered as paused, and the resume in onEnter starts
    // it.
    scheduler()->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(static_cast<Ref*>(this)); }

void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f, REPEAT_FOREVER, 0.0f); }

void Node::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, REPEAT_FOREVER, 0.0f); }

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    scheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

// The repeat count covers the runs after the first, so 0 means a single run.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }

void Node::schedule(const SchedulerFunc& callback, const std::string& key) {
    schedule(callback, 0.0f, REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
    schedule(callback, interval, REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    // The timer is known by the key together with this Ref pointer, and the lookups by key pass
    // the same pair.
    scheduler()->schedule(callback, static_cast<Ref*>(this), interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(SEL_SCHEDULE selector) { scheduler()->unschedule(selector, this); }

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, static_cast<Ref*>(this)); }

bool Node::isScheduled(SEL_SCHEDULE selector) const { return scheduler()->isScheduled(selector, this); }

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, static_cast<const Ref*>(this));
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(static_cast<Ref*>(this));
    // The paused state goes with the callbacks; a node outside the running tree stays held.
    if (!running_ || paused_) scheduler()->pauseTarget(static_cast<Ref*>(this));
}

void Node::update(float) {}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action refused");
        return nullptr;
    }
    // An action given to a paused node, or to one not yet entered, waits for `resume`.
    actionManager()->addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAction(Action* action) {
    if (action) actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// Holds this node's timers and actions but not those of its children. The flag is kept for
// runAction and unscheduleAllCallbacks, which need to know about the pause later.
void Node::pause() {
    paused_ = true;
    scheduler()->pauseTarget(static_cast<Ref*>(this));
    actionManager()->pauseTarget(this);
}

// onEnter calls this too, so a pause made before the node enters the tree does not last beyond it.
void Node::resume() {
    paused_ = false;
    scheduler()->resumeTarget(static_cast<Ref*>(this));
    actionManager()->resumeTarget(this);
}

}  // namespace gfx
