// @file Instant actions: show, hide, remove the target, and call a function.
#include "host/engine/ActionInstants.h"

#include <new>

#include "host/engine/Node.h"

namespace gfx {

namespace {

/// Allocates and autoreleases an action whose init step cannot fail.
template <class T>
T* makeInstant() {
    // The nothrow form yields null when memory runs out, which is why callers that touch the
    // result check it first.
    T* action = new (std::nothrow) T();
    if (action) action->autorelease();
    return action;
}

}  // namespace

Show* Show::create() { return makeInstant<Show>(); }
// Show has no settings of its own, so a fresh one passed through copyTag is a full copy.
Show* Show::clone() const { return copyTag(Show::create()); }
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::update(float /*t*/) {
    // Progress is ignored, so a repeated update simply sets the same visibility again.
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return makeInstant<Hide>(); }
Hide* Hide::clone() const { return copyTag(Hide::create()); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::update(float /*t*/) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool isNeedCleanUp) {
    RemoveSelf* action = makeInstant<RemoveSelf>();
    if (action) action->init(isNeedCleanUp);
    return action;
}

bool RemoveSelf::init(bool isNeedCleanUp) {
    isNeedCleanUp_ = isNeedCleanUp;
    return true;
}

RemoveSelf* RemoveSelf::clone() const { return copyTag(RemoveSelf::create(isNeedCleanUp_)); }
// Unlike clone, this does not go through copyTag; only the clean-up flag is carried over.
RemoveSelf* RemoveSelf::reverse() const { return RemoveSelf::create(isNeedCleanUp_); }

void RemoveSelf::update(float /*t*/) {
    // Keep this as the last step: with clean-up the call also removes this action from the target,
    // so nothing here should rely on target_ afterwards.
    if (target_) target_->removeFromParentAndCleanup(isNeedCleanUp_);
}

// --- CallFunc ---

CallFunc* CallFunc::create(const std::function<void()>& func) {
    // An empty function is refused here, so a caller gets null rather than an action that runs and
    // does nothing.
    if (!func) return nullptr;
    CallFunc* action = makeInstant<CallFunc>();
    if (action) action->initWithFunction(func);
    return action;
}

CallFunc* CallFunc::create(Ref* selectorTarget, SEL_CallFunc selector) {
    if (!selectorTarget || !selector) return nullptr;
    CallFunc* action = makeInstant<CallFunc>();
    if (action) action->initWithTarget(selectorTarget, selector);
    return action;
}

bool CallFunc::initWithFunction(const std::function<void()>& func) {
    function_ = func;
    return true;
}

bool CallFunc::initWithTarget(Ref* selectorTarget, SEL_CallFunc selector) {
    // Assigning to the RefPtr retains the object, so it outlives the wait until the call.
    selectorTarget_ = selectorTarget;
    selector_ = selector;
    return true;
}

void CallFunc::execute() {
    // The function wins if both kinds of callback are set, since neither init clears what the
    // other one stored.
    if (function_) {
        function_();
    } else if (selectorTarget_ && selector_) {
        (selectorTarget_.get()->*selector_)();
    }
}

CallFunc* CallFunc::clone() const {
    // Fields are copied directly instead of through create, which would return null for an action
    // with no callback. Both copies then retain the same selectorTarget_.
    CallFunc* copy = makeInstant<CallFunc>();
    if (!copy) return nullptr;
    copy->function_ = function_;
    copy->selectorTarget_ = selectorTarget_;
    copy->selector_ = selector_;
    return copyTag(copy);
}

// clone is virtual, so a subclass that overrides it gets its own type back here.
CallFunc* CallFunc::reverse() const { return clone(); }

// CallFuncN inherits this update and depends on execute being virtual to receive its node.
void CallFunc::update(float /*t*/) { execute(); }

// --- CallFuncN ---

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    if (!func) return nullptr;
    CallFuncN* action = makeInstant<CallFuncN>();
    if (action) action->initWithFunction(func);
    return action;
}

CallFuncN* CallFuncN::create(Ref* selectorTarget, SEL_CallFuncN selector) {
    if (!selectorTarget || !selector) return nullptr;
    CallFuncN* action = makeInstant<CallFuncN>();
    if (action) action->initWithTarget(selectorTarget, selector);
    return action;
}

bool CallFuncN::initWithFunction(const std::function<void(Node*)>& func) {
    functionN_ = func;
    return true;
}

bool CallFuncN::initWithTarget(Ref* selectorTarget, SEL_CallFuncN selector) {
    // The object goes in the inherited field, so getTargetCallback works here too, while the base
    // selector_ stays null.
    selectorTarget_ = selectorTarget;
    selectorN_ = selector;
    return true;
}

void CallFuncN::execute() {
    if (functionN_) {
        functionN_(target_);
    } else if (selectorTarget_ && selectorN_) {
        (selectorTarget_.get()->*selectorN_)(target_);
    }
}

CallFuncN* CallFuncN::clone() const {
    CallFuncN* copy = makeInstant<CallFuncN>();
    if (!copy) return nullptr;
    // The base function_ and selector_ are left out because this class's execute never reads them.
    copy->functionN_ = functionN_;
    copy->selectorTarget_ = selectorTarget_;
    copy->selectorN_ = selectorN_;
    return copyTag(copy);
}

CallFuncN* CallFuncN::reverse() const { return clone(); }

}  // namespace gfx
