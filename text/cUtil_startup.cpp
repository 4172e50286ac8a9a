// @file The members of the utility class that the application's start-up and lifecycle call.
#include "core/JniBridge.h"
#include "core/SceneTypes.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "text/cUtil.h"

// Not wired yet: notification 1113 (REWARD_FREE_CUBE_REMEMBER) will be scheduled 180 s ahead through
// the local-notification sender (settings switch, client-push record, texts); for now the reminder
// state is set and the call recorded.
void cUtil::SendRememberFreeCubePush() {
    cCallTrace::record("cUtil::SendRememberFreeCubePush");
    cGlobal* global = gGlobal;
    cSceneManager* sceneManager = cSceneManager::m_pInstance;
    if (!global || !sceneManager) return;
    if (!global->getIsLogin()) return;
    if (sceneManager->getCurSceneID() <= SCENE_LOGIN) return;
    if (global->m_freeCubeRemindState != 0 && global->m_freeCubeRemindState != 1) return;
    if (global->getRewardFreeBoxLeftCount() <= 0) return;
    global->m_freeCubeRemindState = 1;
}

void cUtil::CancelNotification(int id) {
    cCallTrace::record("cUtil::CancelNotification");
    JCancelNotification(id);
}

bool cUtil::GetRunParam() {
    cCallTrace::record("cUtil::GetRunParam");
    return JGetRunParam();
}

void cUtil::myDb_CreateDb_Excute() { cCallTrace::record("cUtil::myDb_CreateDb_Excute"); }
