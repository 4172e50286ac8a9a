// @file Actions for scripts.
#include "script/CLuaAction.h"

#include "host/engine/ActionComposites.h"
#include "script/CLua.h"

CLuaCallFunc* CLuaCallFunc::create(gfx::Ref* target, int handler) {
    CLuaCallFunc* action = new CLuaCallFunc;
    action->m_target = gfx::RefPtr<gfx::Ref>(target);
    action->m_handler = handler;
    action->autorelease();
    return action;
}

void CLuaCallFunc::execute() {
    if (m_handler == 0) return;
    if (CLua* lua = CLua::getInstanceIfAny()) lua->executeFunction(m_handler, {LuaValue::objectValueOf(m_target.get(), "Ref")});
}

CLuaCallFunc* CLuaCallFunc::clone() const { return create(m_target.get(), m_handler); }

CLuaAction::~CLuaAction() {
    for (gfx::FiniteTimeAction* action : m_actions) action->release();
}

void CLuaAction::addAction(gfx::FiniteTimeAction* action) {
    if (!action) return;
    action->retain();
    m_actions.push_back(action);
}

gfx::FiniteTimeAction* CLuaAction::fold(gfx::FiniteTimeAction* (*combine)(gfx::FiniteTimeAction*,
                                                                          gfx::FiniteTimeAction*)) {
    std::vector<gfx::FiniteTimeAction*> actions;
    actions.swap(m_actions);
    gfx::FiniteTimeAction* result = nullptr;
    for (gfx::FiniteTimeAction* action : actions) result = result ? combine(result, action) : action;
    // The combined actions hold their parts; the list's own references go to the pool, so a single action
    // stays alive for the caller this frame.
    for (gfx::FiniteTimeAction* action : actions) action->autorelease();
    return result;
}

CLuaSequence* CLuaSequence::create() {
    CLuaSequence* list = new CLuaSequence;
    list->autorelease();
    return list;
}

gfx::FiniteTimeAction* CLuaSequence::getActions() {
    return fold([](gfx::FiniteTimeAction* one, gfx::FiniteTimeAction* two) -> gfx::FiniteTimeAction* {
        return gfx::Sequence::createWithTwoActions(one, two);
    });
}

CLuaSpawn* CLuaSpawn::create() {
    CLuaSpawn* list = new CLuaSpawn;
    list->autorelease();
    return list;
}

gfx::FiniteTimeAction* CLuaSpawn::getActions() {
    return fold([](gfx::FiniteTimeAction* one, gfx::FiniteTimeAction* two) -> gfx::FiniteTimeAction* {
        return gfx::Spawn::createWithTwoActions(one, two);
    });
}
