// @file The utility family's mission slide notices: their clearing.
#include "core/cSceneManager.h"
#include "text/cUtil.h"
#include "ui/cUiPopupLayer.h"

void cUtil::DotoRollSlideClear() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr)
        layer->removeChildByTag(kRollSlideTag, true);
}
