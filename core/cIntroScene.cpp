// @file The intro scene.
#include "core/cIntroScene.h"

#include "core/IPlatformServices.h"
#include "core/IScriptServices.h"
#include "core/IStoryModeServices.h"
#include "core/cGlobal.h"
#include "core/cLockManager.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cNationRankCache.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/GLView.h"
#include "host/engine/LayerColor.h"
#include "net/cNet.h"
#include "net/cStaticScheduler.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cLayout.h"
#include "ui/cNavigationSystem.h"

namespace {
// Resets the client's login state, then runs a chain of logo animations that ends in the change to
// the patch scene. StartScene sets m_step to 0 and calls ActiveStep, which picks a logo through
// addLogo and starts it with playCI. The end callback of each logo drives the next move:
// playVelMora goes on to step 1, playLogo leaves for the patch scene. Without a logo sprite, a
// timed action calls playLogo instead, so the chain still ends.
const char* const kPlatformLogoFile = "spr/googleplay.q7spr";
const char* const kPlatformLogoScene = "google";
const char* const kMakerLogoFile = "spr/CI.q7spr";
const char* const kMakerLogoScene = "CI";
const char* const kBoundTrack = "<bound>";
}  // namespace

bool cIntroScene::s_handedOver = false;

bool cIntroScene::init() {
    if (!cSceneBase::init()) return false;
    m_firstRun = !s_handedOver;
    return true;
}

void cIntroScene::StartScene() {
    // A wait left from an earlier start would otherwise fire during this run and change the scene
    // while a logo still plays.
    stopActionByTag(kHandOverActionTag);
    removeChildByTag(kTagBackground, true);
    if (gfx::LayerColor* white = gfx::LayerColor::create(gfx::Color4B(255, 255, 255, 255))) {
        addChild(white, 0, kTagBackground);
    }
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    sound->StopSE();
    sound->StopBGM();
    ScriptServices().resetScriptValues();
    if (cStaticScheduler* watch = cSingleton<cStaticScheduler>::getInstance()) watch->Stop();
    PlatformServices().nearbyStopAndRelease();
    cNet* net = cSingleton<cNet>::sharedClass();
    net->closeMasterServerSocket();
    net->closeGameServerSocket();
    cSingleton<cGlobal>::sharedClass()->Init();
    gNationCache = cSingleton<cNationRankCache>::sharedClass();
    gNationCache->init();
    cSingleton<cNavigationSystem>::sharedClass()->clearAll();
    cSingleton<cLockManager>::sharedClass()->ClearSkillItemLocks();
    PlatformServices().ResetEventLogCounters();
    StoryModeServices().ClearAll();
    if (gfx::GLView* view = gfx::Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);
    m_step = 0;
    ActiveStep();
    cUtil::SetKochavaEvent("0", "app_open_event", "app_open_event");
}

void cIntroScene::EndScene() {
    cSceneBase::EndScene();
    stopActionByTag(kHandOverActionTag);
    for (int tag = kTagBackground; tag <= kTagLast; ++tag) {
        // removeLogo keeps the sprite alive for a while, which matters when this runs inside the
        // logo's own end callback.
        if (tag == kTagLogo) {
            removeLogo();
        } else {
            removeChildByTag(tag, true);
        }
    }
}

void cIntroScene::ActiveStep() {
    switch (m_step) {
        case 0:
            if (!m_firstRun) {
                // playVelMora sets step 1 and calls ActiveStep again, so the nested call has
                // already added and started the maker's logo; without the return, playCI would run
                // a second time for it.
                playVelMora(nullptr);
                return;
            }
            addLogo(kPlatformLogoFile, kPlatformLogoScene, &cIntroScene::playVelMora);
            break;
        case 1:
            addLogo(kMakerLogoFile, kMakerLogoScene, &cIntroScene::playLogo);
            break;
        default:
            return;
    }
    // playCI looks the sprite up by tag, so the result of addLogo is not needed. If step 0 has no
    // sprite, the wait ends in playLogo and the maker's logo is passed over as well.
    playCI();
}

bool cIntroScene::addLogo(const char* file, const char* multiScene, void (cIntroScene::*onEnd)(gfx::Node*)) {
    CCQ7Sprite* logo = CCQ7Sprite::spriteMultiSceneWithFile(file, multiScene);
    // The old logo goes even when the new one could not be made; otherwise playCI would find and
    // replay the previous step's sprite.
    removeLogo();
    if (!logo) return false;
    cLayout::setPositionToCenterByScriptSize(logo, kBoundTrack);
    logo->setPlayEndCallback([this, onEnd](CCQ7Sprite* sprite) { (this->*onEnd)(sprite); });
    // Without looping the animation reaches its end, which the callback above needs to move the
    // chain on.
    logo->aniSetPlayLoop(false);
    logo->stopAnimation();
    addChild(logo, 1, kTagLogo);
    return true;
}

void cIntroScene::removeLogo() {
    gfx::Node* old = getChildByTag(kTagLogo);
    if (!old) return;
    // The logo may be the caller (its end callback): it lives to the end of the frame.
    old->retain();
    old->autorelease();
    removeChild(old, true);
}

void cIntroScene::playCI() {
    if (auto* logo = dynamic_cast<CCQ7Sprite*>(getChildByTag(kTagLogo))) {
        logo->setVisible(true);
        logo->stopAnimation();
        logo->playAnimation();
        return;
    }
    // Keeps at most one wait pending, since a second one would call playLogo twice.
    stopActionByTag(kHandOverActionTag);
    gfx::Sequence* wait = gfx::Sequence::create(gfx::DelayTime::create(kMissingLogoWait),
                                                gfx::CallFunc::create([this]() { playLogo(nullptr); }), nullptr);
    if (!wait) return;
    wait->setTag(kHandOverActionTag);
    runAction(wait);
}

void cIntroScene::playVelMora(gfx::Node*) {
    m_step = 1;
    ActiveStep();
}

void cIntroScene::playLogo(gfx::Node*) {
    changePatchScene(nullptr);
    m_firstRun = false;
    s_handedOver = true;
}

void cIntroScene::changePatchScene(gfx::Node*) {
    cSingleton<cSceneManager>::sharedClass()->ChangeScene(SCENE_PATCH, true);
}
