// @file The global state's answer whether a tutorial counts as played or already reported.
#include "core/cGlobal.h"
#include "script/CScriptMgr.h"

bool cGlobal::isPlayedTutorialWithRegMessage(int tutorialId) {
    if (m_mapPlayedTutorialFlag.count(tutorialId) != 0) return true;
    const CScriptMgr* tutorials = CScriptMgr::getInstance();
    return tutorials && tutorials->isPlayedTutorialInRegList(tutorialId);
}
