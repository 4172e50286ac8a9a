// @file The base of every scene's layer.
#include "core/cSceneBase.h"

#include "core/IItemServices.h"
#include "core/IProgressServices.h"
#include "core/IRoomServices.h"
#include "core/ISceneBaseServices.h"
#include "core/IScriptServices.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Actions.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cLayout.h"
#include "ui/cNavigationSystem.h"
#include "ui/selfCloseNodes.h"

namespace {
constexpr int kBgmLobby = 5;  // BGM_LOBBY of the sound manager
// SetInforButtonEnable looks these up in the top bar one by one, so they must match the control
// names there exactly.
const char* const kInforButtons[] = {"<btn>more1", "<btn>more2", "<btn>more3"};
}  // namespace

cSceneBase::cSceneBase() {
    m_popupLayer = cUiPopupLayer::create();
    // The member holds its own reference besides the one the child list takes, so getPopupLayer
    // stays valid even if the layer is taken out of the children.
    if (m_popupLayer) addChild(m_popupLayer.get(), zOrder_PopupLayer);
    m_systemPopupLayer = cUiPopupLayer::create();
    if (m_systemPopupLayer) addChild(m_systemPopupLayer.get(), zOrder_SystempopupLayer);
    setKeypadEnabled(true);
}

cSceneBase::~cSceneBase() = default;

SCENE cSceneBase::getSceneID() { return m_sceneID; }
void cSceneBase::setSceneID(SCENE id) { m_sceneID = id; }
bool cSceneBase::getTouchUse() { return m_touchUse; }
void cSceneBase::setTouchUse(bool use) { m_touchUse = use; }
cUiPopupLayer* cSceneBase::getPopupLayer() { return m_popupLayer.get(); }
// The former layer loses only this member's reference. If it was added as a child it stays one, so
// a caller that swaps layers must remove the old one and add the new one itself.
void cSceneBase::setPopupLayer(cUiPopupLayer* layer) { m_popupLayer = layer; }
cUiPopupLayer* cSceneBase::getSystemPopupLayer() { return m_systemPopupLayer.get(); }
void cSceneBase::setSystemPopupLayer(cUiPopupLayer* layer) { m_systemPopupLayer = layer; }
bool cSceneBase::getIsSPTimeOn() { return m_isSPTimeOn; }
void cSceneBase::setIsSPTimeOn(bool on) { m_isSPTimeOn = on; }
int32_t cSceneBase::getInforButtonState() { return m_inforButtonState; }
void cSceneBase::setInforButtonState(int32_t state) { m_inforButtonState = state; }

void cSceneBase::StartScene() {}

// Undoes what entering set up; the keypad switched off here comes back on in
// onEnterTransitionDidFinish when the scene is shown again.
void cSceneBase::EndScene() {
    clear_DPADEnableInterface();
    setKeypadEnabled(false);
    removeChildByTag(SceneChildTag_WaitingIndicator, true);
    removeChildByTag(SceneChildTag_PingBox, true);
    cSingleton<selfCloseNodes>::sharedClass()->clearAll(false);
    // The manager is fetched with getInstance and tested, so a scene can end while no manager
    // exists; the list is then left alone.
    if (cSceneManager* manager = cSingleton<cSceneManager>::getInstance()) manager->clearSceneCallBackFunctionList();
}

void cSceneBase::PauseScene() {}
void cSceneBase::ResumeScene() {}
void cSceneBase::UpdateScene(float) {}
void cSceneBase::menuCallback(gfx::Ref*) {}
void cSceneBase::ReconnectBeforeProcess() {}
void cSceneBase::ReconnectAfterProcess() {}
CCQ7UILayer* cSceneBase::getUILayer() { return nullptr; }

bool cSceneBase::onPadKeyState(int key, bool pressed, float dt) {
    if (!pressed) return false;
    return OnDPADCommand(key, dt);
}

void cSceneBase::OnReceive(char*, int, int) {}

void cSceneBase::ChangeBGM() {
    const SCENE id = getSceneID();
    // This test has to come before the comparison below: the reconnect and restart ids (35 and 36)
    // are also greater than SCENE_LOGIN and would otherwise start the lobby music.
    if (id == SCENE_INTRO || id == SCENE_RECONNECT || id == SCENE_RESTART) {
        cSingleton<cSoundManager>::sharedClass()->StopBGM();
        return;
    }
    // Ids up to SCENE_LOGIN fall through with the music untouched. That includes SCENE_NONE (0),
    // so a layer whose id was not set yet neither starts nor stops anything.
    if (id > SCENE_LOGIN) cSingleton<cSoundManager>::sharedClass()->PlayBGM(kBgmLobby, true, true, true);
}

cChatUiLayer* cSceneBase::getChatLayerUI() { return nullptr; }

void cSceneBase::setRoomButtonState(emROOMBUTTONSTATE) {}

void cSceneBase::onEnter() { cUiLayer::onEnter(); }

void cSceneBase::onEnterTransitionDidFinish() {
    cUiLayer::onEnterTransitionDidFinish();
    if (getSceneID() != SCENE_INTRO) ChangeBGM();
    setKeypadEnabled(true);
    cSingleton<cNavigationSystem>::sharedClass()->clearCurrencyType();
    // Cleared ahead of the lobby return below, so the transition also ends when a tutorial is
    // reserved.
    if (cSceneManager* manager = cSingleton<cSceneManager>::getInstance()) manager->setIsSceneTransition(false);
    // Zero counts as a reservation, only a negative value means none. The return skips both the
    // out-game script check and the delayed popups.
    if (getSceneID() == SCENE_LOBBY && RoomServices().getReservedInGameTutorial() >= 0) return;
    ScriptServices().checkPlayOutGameScript();
    // The action belongs to this layer, which is what makes capturing this sound: it runs with the
    // layer and goes when the layer is cleaned up.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kAutoRollPopupDelay),
                                    gfx::CallFunc::create([this] { AutoRollPopup(); })));
}

void cSceneBase::onKeyReleased(int, gfx::Event*) {}

void cSceneBase::buildBaseUI(const char* file, const char* scene, bool top, bool bottom, bool back,
                             cLeftBackUiDelegate* delegate) {
    // Clearing first lets a scene call this again: without it a second background with the same
    // tag would be added, and removal by tag takes only one child.
    removeBaseUI();
    if (file && scene) {
        // A background that cannot be made is skipped, and the navigation bars below are still set
        // up.
        if (CCQ7Sprite* background = CCQ7Sprite::spriteMultiSceneWithFile(file, scene)) {
            cLayout::setPositionToCenterByScriptSize(background, "<bound>");
            background->aniSetPlayLoop(true);
            background->playAnimation();
            addChild(background, zOrder_BGSprite, SceneChildTag_BaseUI);
        }
    }
    SceneBaseServices().initNavigationBars(this, top, bottom, back, delegate);
}

void cSceneBase::removeBaseUI() {
    removeChildByTag(SceneChildTag_BaseUI, true);
    SceneBaseServices().clearNavigationBars(this);
}

void cSceneBase::setNavigationBarsVisible(bool visible) {
    SceneBaseServices().SetVisibleGNB(visible);
}

gfx::Node* cSceneBase::getTopBarControl(const char* name) {
    return SceneBaseServices().topBarControl(name);
}

void cSceneBase::setStartGameGuard(bool /*on*/) {}

bool cSceneBase::showChatMessage(int64_t /*uid*/, const char* /*text*/) { return false; }

void cSceneBase::loginGameServer(int /*withdrawRollback*/) {}

bool cSceneBase::reserveRestartApp() { return false; }

void cSceneBase::setEnableBaseUI(bool on) {
    SceneBaseServices().setTopBarEnabled(getChildByTag(SceneChildTag_TopUI), on);
}

void cSceneBase::SetInforButtonEnable(bool on) {
    gfx::Node* topBar = getChildByTag(SceneChildTag_TopUI);
    // Each name is tested separately, so when one button is missing the others are still switched.
    for (const char* name : kInforButtons) {
        if (CCQ7MenuItemSprite* item = SceneBaseServices().topBarButton(topBar, name)) item->setIsEnabled(on);
    }
}

bool cSceneBase::_keyBackClicked() {
    if (cSceneManager* manager = cSingleton<cSceneManager>::getInstance()) {
        // A blocked key answers true at once, without asking about the tutorial. With no manager
        // the tutorial state alone decides.
        if (!manager->GetKeyBackEnable()) return true;
    }
    return ScriptServices().isTutorialRunning();
}

void cSceneBase::AutoRollPopup() {
    ProgressServices().AutoCompleteMissionShowPopup();
    ItemServices().AutoCompleteEventShowPopup();
}

void cSceneBase::TouchEnable() {
    // Goes through the virtual setter, so a scene overriding setTouchUse sees the change before
    // the layer starts to receive touches.
    setTouchUse(true);
    setIsTouchEnabled(true);
}
