// @file Command relays that hand UI commands to Lua.
#include "script/CLuaCommandEx.h"

#include "host/engine/Node.h"

#include "script/CLua.h"

void CLuaCommandEx::setLuaCommandTarget(const char* function, gfx::Ref* target) {
    OnLuaCommandTarget();
    m_luaReceiver = target;
    m_luaFunction = function ? function : "";
}

void CLuaCommandEx::OnCommand(gfx::Node* sender, const char* command) {
    if (m_luaFunction.empty() && m_luaReceiver) return;
    CLua::sharedClass()->executeFunction(m_luaFunction.c_str(),
                                         {LuaValue::objectValueOf(m_luaReceiver, "Ref"),
                                          LuaValue::objectValueOf(sender, "Node"), LuaValue::stringValueOf(command)});
}

void CLuaCommand::setCommandTargetLua(int handler, gfx::Ref* target) {
    m_handler = handler;
    m_target = target;
}

void CLuaCommand::OnCommand(gfx::Node* sender, const char* command) {
    if (m_handler == 0) return;
    CLua::sharedClass()->executeFunction(m_handler, {LuaValue::objectValueOf(m_target, "Ref"),
                                                     LuaValue::objectValueOf(sender, "Node"),
                                                     LuaValue::stringValueOf(command)});
}
