// @file A command target that hands UI commands to a named Lua function.
#include "script/CLuaCommandEx.h"

#include "script/CLua.h"

void CLuaCommandEx::setLuaCommandTarget(const char* function, gfx::Ref* receiver) {
    OnLuaCommandTarget();
    m_luaReceiver = receiver;
    m_luaFunction = function ? function : "";
}

void CLuaCommandEx::OnCommand(gfx::Node* node, const char* command) {
    if (m_luaFunction.empty()) return;
    CLua::sharedClass()->callCommandFunction(m_luaFunction.c_str(), m_luaReceiver, node, command);
}
