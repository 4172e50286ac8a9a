// @file The tutorial runtime placeholder.
#include "script/cScriptSystem.h"

#include "text/RandomValue.h"

cScriptSystem* g_pScriptSystem = nullptr;

cScriptSystem::cScriptSystem() { g_pScriptSystem = this; }

cScriptSystem::~cScriptSystem() {
    if (g_pScriptSystem == this) g_pScriptSystem = nullptr;
}

int cScriptSystem::OnMessage(defaulTel*, int messageId, CMessengerObject*, CMessengerObject*) {
    m_receivedMessages.push_back(messageId);
    return 0;
}

int cScriptSystem::GetRand(int base, int count) const {
    if (count <= 1) return base;
    return base + static_cast<int>(RANDOM_VALUE::generate(0, static_cast<int64_t>(count) - 1));
}

int cScriptSystem::CheckActionType(int bit) const {
    if (bit < 0 || bit >= 32) return 1;
    return (m_uActionFlag & (1u << bit)) == 0 ? 1 : 0;
}

void cScriptSystem::InGameTurnStateUp(int kind) {
    if (kind != 0 && kind != 1) return;
    ++m_iTurnCount[kind];
    m_iTurnPlayer = 1 - kind;
}
