// @file The first Lua state (script folder, and recording of hooks and packets until the Lua subsystem is built).
#include "script/CLua.h"

#include "core/cCallTrace.h"

std::string CLua::s_scriptPath;
CLua* CLua::s_instance = nullptr;

CLua* CLua::sharedClass() {
    if (!s_instance) s_instance = new CLua;
    return s_instance;
}

void CLua::purgeSharedClass() {
    CLua* instance = s_instance;
    s_instance = nullptr;
    delete instance;
}

void CLua::callLuaFuncByFile(const char* file, const char* function, const std::vector<LuaValue>& args) {
    if (!file || !function) return;
    cCallTrace::record("CLua::callLuaFuncByFile");
    m_hookCalls.push_back({file, function, args});
}

void CLua::onReceive(char* message, int id, int length) {
    (void)message;
    cCallTrace::record("CLua::onReceive");
    m_receiveCalls.push_back({id, length});
}

int CLua::executeScriptFile(const char* file) {
    if (!file) return -1;
    m_executedFiles.push_back(file);
    return m_executeResult;
}

void CLua::executeFunction(const char* function, const std::vector<LuaValue>& args) {
    if (!function) return;
    m_hookCalls.push_back({"", function, args});
}

void CLua::callCommandFunction(const char* function, const void* receiver, const void* node, const char* command) {
    if (!function) return;
    m_commandCalls.push_back({function, receiver, node, command ? command : ""});
}

void CLua::clearRecords() {
    m_hookCalls.clear();
    m_receiveCalls.clear();
    m_executedFiles.clear();
    m_commandCalls.clear();
}
