// @file The balloon of a user's collection buffs.
#include "progress/cUserBuffBalloon.h"

#include "core/cSceneBase.h"
#include "core/cSceneManager.h"

bool cUserBuffBalloon::init(const _FRIEND_INFO* info, const char* file, const char* scene, int resizeDirection,
                            int tailSide, int side) {
    if (!info) return false;
    if (!CCQ7ResizableBalloonByItem::init(file, scene, resizeDirection, tailSide, side)) return false;
    setTag(kTag);
    setInfo(info);
    return true;
}

void cUserBuffBalloon::setInfo(const _FRIEND_INFO* info) {
    if (!info) return;
    m_buffCount = 0;
    for (const stCOLLECTION_BUFF& buff : info->stEquipcharacterCollection) m_buffCount += buff.nCollectionID > 0;
}

void cUserBuffBalloon::closePopup(gfx::FiniteTimeAction* action) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (gfx::Node* scene = scenes ? scenes->getCurScene() : nullptr) scene->removeChildByTag(kMaskTag);
    CCQ7ResizableBalloonByItem::closePopup(action);
}
