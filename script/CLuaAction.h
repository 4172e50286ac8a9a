// @file Actions for scripts: an instant call of a Lua handler, and action lists folded into sequences or spawns.
#pragma once

#include <vector>

#include "host/engine/Action.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Ref.h"

/// An instant action that calls a Lua handler of the first state with its target (as "Ref").
///
/// Points of attention:
/// - The target is retained while the action holds it; a handler of 0 calls nothing.
class CLuaCallFunc : public gfx::CallFunc {
public:
    /// New action, auto-released.
    static CLuaCallFunc* create(gfx::Ref* target, int handler);
    void execute() override;
    CLuaCallFunc* clone() const override;

private:
    gfx::RefPtr<gfx::Ref> m_target;  ///< retained
    int m_handler = 0;               ///< Lua handler id, 0 = none
};

/// A list of finite-time actions that a script assembles; `getActions` combines and empties it.
///
/// Points of attention:
/// - The list retains its actions until `getActions` hands them over.
class CLuaAction : public gfx::Ref {
public:
    ~CLuaAction() override;
    /// Appends the action (null is ignored).
    void addAction(gfx::FiniteTimeAction* action);
    /// The combined action (null for an empty list; a single action unchanged); empties the list.
    virtual gfx::FiniteTimeAction* getActions() = 0;
    size_t getActionCount() const { return m_actions.size(); }

protected:
    CLuaAction() = default;
    /// Folds the list from the front with `combine`, empties it.
    gfx::FiniteTimeAction* fold(gfx::FiniteTimeAction* (*combine)(gfx::FiniteTimeAction*, gfx::FiniteTimeAction*));

    std::vector<gfx::FiniteTimeAction*> m_actions;  ///< retained
};

/// Folds its list into nested two-action sequences.
class CLuaSequence : public CLuaAction {
public:
    /// New empty list, auto-released.
    static CLuaSequence* create();
    gfx::FiniteTimeAction* getActions() override;
};

/// Folds its list into nested two-action spawns.
class CLuaSpawn : public CLuaAction {
public:
    /// New empty list, auto-released.
    static CLuaSpawn* create();
    gfx::FiniteTimeAction* getActions() override;
};
