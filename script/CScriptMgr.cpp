// @file The tutorial manager (state-keeping placeholder until the tutorial subsystem is built).
#include "script/CScriptMgr.h"

#include <algorithm>
#include <cstddef>

#include "core/cCallTrace.h"

CScriptMgr* CScriptMgr::s_instance = nullptr;
int CScriptMgr::s_iReserveDotoInGameTutorial = -1;

CScriptMgr::CScriptMgr() {
    s_instance = this;
}

CScriptMgr::~CScriptMgr() {
    cCallTrace::record("~CScriptMgr");
    if (s_instance == this) s_instance = nullptr;
}

void CScriptMgr::releaseScriptLayer() {
    cCallTrace::record("CScriptMgr::releaseScriptLayer");
    ++m_releaseScriptLayerCount;
}

void CScriptMgr::resetScriptValues() {
    cCallTrace::record("CScriptMgr::resetScriptValues");
    ++m_resetScriptValuesCount;
}

void CScriptMgr::RegScriptCallBackFunc(std::function<void()> callback) {
    m_scriptCallback = std::move(callback);
}

void CScriptMgr::RegSendTotorial(int id, bool flag) {
    m_sentTutorials.push_back(id);
    m_sentTutorialFlags.push_back(flag);
}

bool CScriptMgr::isPlayedTutorialInRegList(int id) const {
    return std::find(m_sentTutorials.begin(), m_sentTutorials.end(), id) != m_sentTutorials.end();
}

void CScriptMgr::onRemoveRegSendTutorial(int id) {
    for (size_t i = m_sentTutorials.size(); i-- > 0;) {
        if (m_sentTutorials[i] != id) continue;
        m_sentTutorials.erase(m_sentTutorials.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < m_sentTutorialFlags.size())
            m_sentTutorialFlags.erase(m_sentTutorialFlags.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CScriptMgr::CloseScript(bool flag) {
    (void)flag;
    ++m_closeScriptCount;
}

void CScriptMgr::checkPlayOutGameScript() {
    ++m_checkPlayOutGameScriptCount;
}
