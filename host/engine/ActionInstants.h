// @file Instant actions: show, hide, remove the target, and call a function.
#pragma once

#include <functional>

#include "host/engine/Action.h"
#include "host/engine/Ref.h"

namespace gfx {

/// A member function called back without arguments: `void (Ref::*)()`.
using SEL_CallFunc = void (Ref::*)();
/// A member function called back with the node that runs the action.
using SEL_CallFuncN = void (Ref::*)(Node*);

/// Turns `&Class::method` (Class derived from Ref) into a SEL_CallFunc.
#define GFX_CALLFUNC_SELECTOR(method) static_cast<::gfx::SEL_CallFunc>(&method)
/// Turns `&Class::method` taking a Node* into a SEL_CallFuncN.
#define GFX_CALLFUNCN_SELECTOR(method) static_cast<::gfx::SEL_CallFuncN>(&method)

/// Makes the target visible; its reverse is Hide.
class Show : public ActionInstant {
public:
    static Show* create();

    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

    Show() = default;
};

/// Makes the target invisible; its reverse is Show.
class Hide : public ActionInstant {
public:
    static Hide* create();

    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

    Hide() = default;
};

/// Removes the target from its parent, with clean-up by default.
///
/// Points of attention: with clean-up the target's actions (this one and the
/// sequence holding it included) are removed at once; the node stays alive until
/// the action manager's step returns, and the parts that follow in a sequence
/// still run in that step (fade out, remove, then call back). Reverse: the same action.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool isNeedCleanUp = true);
    bool init(bool isNeedCleanUp);

    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;
    void update(float t) override;

    RemoveSelf() = default;

protected:
    bool isNeedCleanUp_ = true;  ///< remove with clean-up
};

/// Calls a function (or a member function of a retained object) once.
///
/// Points of attention:
/// - `execute()` is virtual: subclasses replace what the call does.
/// - The object of a member call is retained by the action until it is destroyed.
/// - Reverse: a copy (a call has no opposite), so reversed sequences keep their calls.
class CallFunc : public ActionInstant {
public:
    /// Null for an empty function.
    static CallFunc* create(const std::function<void()>& func);
    /// Null for a null object or selector.
    static CallFunc* create(Ref* selectorTarget, SEL_CallFunc selector);
    bool initWithFunction(const std::function<void()>& func);
    bool initWithTarget(Ref* selectorTarget, SEL_CallFunc selector);

    /// Makes the call; nothing when neither a function nor a member is set.
    virtual void execute();

    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;

    Ref* getTargetCallback() const { return selectorTarget_.get(); }

    CallFunc() = default;

protected:
    std::function<void()> function_;    ///< the call, or empty
    RefPtr<Ref> selectorTarget_;        ///< object of the member call, retained
    SEL_CallFunc selector_ = nullptr;   ///< member to call on selectorTarget_
};

/// Calls a function (or a member function) with the node that runs the action.
class CallFuncN : public CallFunc {
public:
    /// Null for an empty function.
    static CallFuncN* create(const std::function<void(Node*)>& func);
    /// Null for a null object or selector.
    static CallFuncN* create(Ref* selectorTarget, SEL_CallFuncN selector);
    bool initWithFunction(const std::function<void(Node*)>& func);
    bool initWithTarget(Ref* selectorTarget, SEL_CallFuncN selector);

    /// Calls with the target node (null when run without one).
    void execute() override;

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

    CallFuncN() = default;

protected:
    std::function<void(Node*)> functionN_;  ///< the call, or empty
    SEL_CallFuncN selectorN_ = nullptr;     ///< member to call on selectorTarget_
};

}  // namespace gfx
