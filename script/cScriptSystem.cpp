// @file The tutorial runtime placeholder.
#include "script/cScriptSystem.h"

cScriptSystem* g_pScriptSystem = nullptr;

cScriptSystem::cScriptSystem() { g_pScriptSystem = this; }

cScriptSystem::~cScriptSystem() {
    if (g_pScriptSystem == this) g_pScriptSystem = nullptr;
}

int cScriptSystem::OnMessage(defaulTel*, int messageId, CMessengerObject*, CMessengerObject*) {
    m_receivedMessages.push_back(messageId);
    return 0;
}
