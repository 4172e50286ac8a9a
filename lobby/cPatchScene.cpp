// @file The start-up and patch scene: the state machine from a cold start to the login scene.
#include "lobby/cPatchScene.h"

#include <cstdio>

#include "core/cGlobal.h"
#include "core/cJSONScriptLoader.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineLog.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7Device.h"
#include "host/render/Q7FileUtils.h"
#include "lobby/PatchConfig.h"
#include "lobby/cReqDownloadPatchPopup.h"
#include "net/PatchManager.h"
#include "net/cConnectionMessageBox.h"
#include "net/cHttpRequest.h"
#include "net/cNet.h"
#include "platform/TovikLogAPI.h"
#include "platform/cKZJPAcount.h"
#include "platform/cKZOSSocial.h"
#include "platform/cKZPush.h"
#include "platform/cVelmoraS.h"
#include "progress/cMapGuidePopupnew.h"
#include "script/CLua.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cLayout.h"
#include "ui/cMaintainancePopup.h"
#include "ui/cMessageBox.h"

// Runs a cold start as a state machine: updateState stores the new state and calls its entry
// handler, which starts work and often schedules a poll that unschedules itself before moving on.
// The usual path is game config, storage check, SDK, title, terms, patch list, download if needed,
// server state, sign-in, server code and login scene. A single loader and a single patch manager
// are held, and later states read what earlier ones left there, so the order of steps matters.
// Several callbacks compare m_state first, which drops late answers. Error states end in a
// disconnect box.
std::string cPatchScene::s_strMaintainanceType;
int64_t cPatchScene::s_i64MaintainanceEndTime = 0;
std::vector<int> cPatchScene::s_vecMaintainanceRewardItem;

namespace {

const char kLoadingFile[] = "spr/Loading.q7spr";
const char kFirstAppStartKey[] = "FirstAppStart";
const char kFirstPatchStartKey[] = "FirstPatchStart";
const char kFirstPatchEndKey[] = "FirstPatchEnd";
const char kTermsTask[] = "patch.terms";
const char kEndPatchTask[] = "patch.endPatch";
const char kPromptFallbackTask[] = "patch.promptFallback";
constexpr int kKeyBack = 6;
constexpr int kClientVersion = 54;
// First and last child tag that EndScene removes, both included. A child that must go with the
// scene needs a tag in this range.
constexpr int kFirstRemovedTag = 297;
constexpr int kLastRemovedTag = 307;
constexpr int kGaugeEffectTag = 1;
constexpr float kGaugeEffectOffset = 16.0f;
// Speed factor of the bar when nothing is downloaded. The gauge effect divides by it as well, so
// both arrive together.
constexpr float kBarSpeedNoPatch = 3.0f;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::sharedClass(); }
CLocalizeManager* localize() { return cSingleton<CLocalizeManager>::sharedClass(); }

std::string textOf(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::sharedClass();
    return table->getText(key);
}

// The string-table text of key, or `fallback` when the table lacks the key.
std::string textOr(const char* key, const char* fallback) {
    cStringTable* table = cSingleton<cStringTable>::sharedClass();
    return table->getTableData(key) ? std::string(table->getText(key)) : std::string(fallback);
}

// Gives null when the child is missing or is not a UI layer, so callers test the result.
CCQ7UILayer* uiChild(gfx::Node* parent, int tag) { return dynamic_cast<CCQ7UILayer*>(parent->getChildByTag(tag)); }

// A first-time marker of the settings store: false the first time (then stored true and flushed).
bool takeFirstTime(const char* key) {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // Returns true once per key: the first call finds no value, stores it and returns true. Later
    // calls return false, also after a restart, because the value is flushed.
    if (store->getBoolForKey(key, false)) return false;
    store->setBoolForKey(key, true);
    store->flush();
    return true;
}

}  // namespace

cPatchScene::~cPatchScene() {
    releaseLoader();
    deletePatchManager();
}

bool cPatchScene::init() {
    if (!cSceneBase::init()) return false;
    // Makes serverStateDecision restore the scene data once. A finished installation sets the flag
    // again.
    m_sceneRestore = true;
    return true;
}

void cPatchScene::onEnterTransitionDidFinish() {
    cSceneBase::onEnterTransitionDidFinish();
    _DidFinishScene();
}

void cPatchScene::_DidFinishScene() { updateState(q7CheckNetworkStatus() != 0 ? STATE_LOAD_GAME_CONFIG : STATE_NO_NETWORK); }

void cPatchScene::onKeyReleased(int keyCode, gfx::Event* event) {
    cSceneBase::onKeyReleased(keyCode, event);
    if (keyCode != kKeyBack) return;
    // The quit question appears only when _keyBackClicked did not handle the key.
    if (!_keyBackClicked()) cMessageBox::ShowMessageBoxTerminate();
}

void cPatchScene::ChangeBGM() { cSingleton<cSoundManager>::sharedClass()->PlayBGM(1, true, true, true); }

void cPatchScene::StartScene() {
    cSceneBase::StartScene();
    buildChildren();
    // The scene can be started again on the same object, so the flags of an earlier run are
    // cleared here.
    m_compulsoryUpdate = false;
    m_restartReserved = false;
    m_restarting = false;
    m_termsOpened = false;
    m_termsCoppaOpened = false;
    m_patchApplied = false;
    showConnectingUi(false, nullptr);
    showPrecentUi(false);
}

void cPatchScene::EndScene() {
    if (m_patchApplied) {
        // Scripts of the patch are used from now on: the state is rebuilt once (a script that ends the scene
        // again does not release the state it runs in).
        m_patchApplied = false;
        CLua::release();
        CLua::sharedClass();
    }
    cSceneBase::EndScene();
    // The idle state cancels every scheduled callback. This comes before the loader and the patch
    // manager are released, since a poll that found them gone would move to an error state.
    updateState(STATE_IDLE);
    releaseLoader();
    deletePatchManager();
    for (int tag = kFirstRemovedTag; tag <= kLastRemovedTag; ++tag) {
        while (gfx::Node* child = getChildByTag(tag)) removeChild(child, true);
    }
}

// Can be called repeatedly: layers and the bar are added only if their tag is not there yet.
void cPatchScene::buildChildren() {
    struct Simple {
        const char* scene;
        int tag;
        int z;
    };
    static const Simple kSimple[] = {{"Logo_Y4", kTagLogoPublisher, 1},     {"Logo_vantor", kTagLogoLicensor, 2},
                                     {"copyright", kTagCopyright, 3},       {"version", kTagVersion, 4},
                                     {"Connecting", kTagConnecting, 6},     {"Loading", kTagLoading, 7}};
    buildBaseUI(kLoadingFile, "BG", false, false, false, nullptr);
    for (const Simple& entry : kSimple) {
        if (getChildByTag(entry.tag)) continue;
        CCQ7UILayer* layer = CCQ7UILayer::simpleUI(kLoadingFile, entry.scene);
        if (layer) addChild(layer, entry.z, entry.tag);
    }
    if (CCQ7UILayer* version = uiChild(this, kTagVersion)) {
        if (CCQ7Font* font = version->getControlAsCCQ7Font("<text>version")) {
            std::string text = PatchConfig::replaceAll(textOf("gs1531"), "##VERSION##", std::to_string(kClientVersion));
            text = PatchConfig::replaceAll(text, "##APPVERSION##", cUtil::getAppVersion());
            font->setText(text.c_str());
        }
    }
    CCQ7UILayer* loading = uiChild(this, kTagLoading);
    gfx::Node* holder = loading ? loading->getControl("<_layer>LoadingBar") : nullptr;
    if (holder && !holder->getChildByTag(kTagLoadingBar)) {
        if (CCQ7Sprite* bar = CCQ7Sprite::spriteMultiSceneWithFile(kLoadingFile, "LoadingBar")) {
            // The bar does not run by itself. Its position is set by ratio in updatePrecent, or it
            // is played on purpose in finishWithoutPatch.
            bar->stopAnimation();
            holder->addChild(bar, 0, kTagLoadingBar);
        }
        if (CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile("spr/gauge01.q7spr", "matching_gauge_eft")) {
            effect->setPositionX(effect->getPositionX() + kGaugeEffectOffset);
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
            holder->addChild(effect, 1, kGaugeEffectTag);
            // The start position includes the offset. Later positions are computed from this base
            // and not from the current place, so errors do not add up.
            m_gaugeBaseX = effect->getPositionX();
        }
    }
}

gfx::Node* cPatchScene::loadingBar() {
    CCQ7UILayer* loading = uiChild(this, kTagLoading);
    gfx::Node* holder = loading ? loading->getControl("<_layer>LoadingBar") : nullptr;
    // Null when the layer, its holder or the bar is missing. Callers then skip the drawing and the
    // start-up goes on.
    return holder ? holder->getChildByTag(kTagLoadingBar) : nullptr;
}

gfx::Node* cPatchScene::gaugeEffect() {
    CCQ7UILayer* loading = uiChild(this, kTagLoading);
    gfx::Node* holder = loading ? loading->getControl("<_layer>LoadingBar") : nullptr;
    return holder ? holder->getChildByTag(kGaugeEffectTag) : nullptr;
}

float cPatchScene::gaugeWidth() {
    auto* effect = dynamic_cast<CCQ7Sprite*>(gaugeEffect());
    gfx::Rect bound;
    // Without an effect sprite or a bounding box the width is 0, which leaves the effect at its
    // start position.
    if (!effect || !effect->aniGetBoundingRect(bound, true)) return 0.0f;
    return bound.size.width;
}

// --- texts and the bar ---

void cPatchScene::showConnectingUi(bool visible, const char* key) {
    m_connectingVisible = visible;
    // A null key clears the text. The members are set even when the layer is missing.
    m_connectingText = key ? textOf(key) : std::string();
    CCQ7UILayer* layer = uiChild(this, kTagConnecting);
    if (!layer) return;
    layer->setVisible(visible);
    if (CCQ7Font* font = layer->getControlAsCCQ7Font("<text>state")) font->setText(m_connectingText.c_str());
}

void cPatchScene::showPrecentUi(bool visible) {
    m_percentVisible = visible;
    // Must be cleared together with the label: updatePrecent skips a text equal to the remembered
    // one and would otherwise leave the label empty.
    m_percentText.clear();
    CCQ7UILayer* layer = uiChild(this, kTagLoading);
    if (!layer) return;
    if (gfx::Node* background = layer->getControl("<scene>Precent_bg")) background->setVisible(visible);
    if (CCQ7Font* font = layer->getControlAsCCQ7Font("<_text>Percent")) font->setText("");
}

void cPatchScene::updatePrecent(float ratio, int index, int count, unsigned done, unsigned total) {
    // Limits the ratio to 0 to 1, so the effect cannot leave the bar.
    if (ratio < 0.0f) ratio = 0.0f;
    if (ratio > 1.0f) ratio = 1.0f;
    m_barRatio = ratio;
    if (auto* bar = dynamic_cast<CCQ7Sprite*>(loadingBar())) bar->aniSetProgressRatio(ratio);
    // Moves the effect along with the fill: with a base of 20 and a width of 200, a ratio of 0.25
    // puts it at 70.
    if (gfx::Node* effect = gaugeEffect()) effect->setPositionX(m_gaugeBaseX + ratio * gaugeWidth());
    // A total of 0 moves the bar and leaves the text as it was.
    if (total == 0) return;
    const std::string sizes = getFileSizeString(done) + "/" + getFileSizeString(total);
    std::string text;
    if (count < 1) {
        text = PatchConfig::replaceAll(textOr("mgi1854", "##PERCENT##"), "##PERCENT##", sizes);
    } else {
        // With the fallback text, 1536 of 3145728 bytes in file 2 of 5 reads "1 KB/3 MB(2/5)".
        text = textOr("mgi1856", "##PERCENT##(##cur##/##total##)");
        text = PatchConfig::replaceAll(text, "##PERCENT##", sizes);
        text = PatchConfig::replaceAll(text, "##cur##", std::to_string(index));
        text = PatchConfig::replaceAll(text, "##total##", std::to_string(count));
    }
    // The poll calls this often, so the label is set only when its text really changes.
    if (text == m_percentText) return;
    m_percentText = text;
    CCQ7UILayer* layer = uiChild(this, kTagLoading);
    CCQ7Font* font = layer ? layer->getControlAsCCQ7Font("<_text>Percent") : nullptr;
    if (font) font->setText(text.c_str());
}

std::string cPatchScene::getFileSizeString(long long bytes) {
    char text[64];
    // Whole units are cut, not rounded: 524287 bytes give "511 KB" and 3000000 give "2 MB". In
    // between one decimal is shown: 700000 / 1024 = 683, and 683 / 1024.0 prints as "0.7 MB".
    if (bytes <= 1023) {
        std::snprintf(text, sizeof(text), "%lld Byte", bytes);
    } else if (bytes < 524288) {
        std::snprintf(text, sizeof(text), "%lld KB", bytes / 1024);
    } else if (bytes < 2097152) {
        // Up to the 2 MB boundary: one decimal of (bytes / 1024) / 1024.0.
        std::snprintf(text, sizeof(text), "%1.1f MB", static_cast<double>(bytes / 1024) / 1024.0);
    } else {
        std::snprintf(text, sizeof(text), "%lld MB", bytes / 1048576);
    }
    return text;
}

// --- the state machine ---

void cPatchScene::updateState(eState state) {
    // Entering the current state again does nothing, so a handler that must repeat its own state
    // has to be called directly, as updateLoadGameConfig does.
    if (state == m_state) return;
    // Set before the handler runs, because a handler may call updateState itself. Handlers that go
    // on after an outside call therefore check m_state again.
    m_state = state;
    gfx::logDetail("cPatchScene: state %d", static_cast<int>(state));
    switch (state) {
        case STATE_IDLE: unscheduleAllCallbacks(); break;
        case STATE_LOAD_GAME_CONFIG: onLoadGameConfig(); break;
        case STATE_CHECK_DATA_STORAGE: onCheckDataStorage(); break;
        case STATE_SDK_INIT: onVelmoraSInit(); break;
        case STATE_TITLE: onActiveTitle(); break;
        case STATE_TERMS: onShowTermsOfService(); break;
        case STATE_TERMS_COPPA: onShowTermsOfServiceCoppa(); break;
        case STATE_LOAD_PATCH_INFO: onLoadPatchInfo(); break;
        case STATE_REQ_PATCH_DOWNLOAD: onReqPathDownload(); break;
        case STATE_DOWNLOAD: onDownloadCDN(); break;
        case STATE_LOAD_SERVER_STATE: onLoadServerState(); break;
        case STATE_SIGN_IN: onVelmoraSSignIn(); break;
        case STATE_OS_SOCIAL_CONNECT: onOSSocialConnect(); break;
        // Nothing runs in this state and no timeout is scheduled. It is left through
        // callbackOSSocial.
        case STATE_OS_SOCIAL_WAIT: break;
        case STATE_SET_SERVER_CODE: onSetServerCode(); break;
        case STATE_LOAD_SERVER_CONFIG: onLoadServerConfig(); break;
        case STATE_CHANGE_NEXT_SCENE: onChangeNextScene(); break;
        case STATE_MAINTENANCE: onServerMaintainance(); break;
        case STATE_NEW_VERSION: cConnectionMessageBox::ShowMessageBoxNewVersion(cNewVersionMessagePopup::CompulsorySetting); break;
        case STATE_NO_NETWORK: showDisconnect(3, 0); break;
        case STATE_TERMS_CLOSED:
            // Tells two cases apart: a terms view that did open was closed by the player, who
            // returns to the intro, while one that was not reported as opened shows a disconnect
            // box.
            if (m_termsOpened) {
                scenes()->ChangeScene(SCENE_INTRO, false);
            } else {
                showDisconnect(0, 9);
            }
            break;
        case STATE_TERMS_COPPA_CLOSED:
            if (m_termsCoppaOpened) {
                scenes()->ChangeScene(SCENE_INTRO, false);
            } else {
                showDisconnect(0, 12);
            }
            break;
        case STATE_OS_SOCIAL_TIMEOUT:
            TovikLogAPI::getInstance()->AccountTimeOut(8);
            // A timeout of the social service does not stop the start-up, which goes on as after
            // an answer without sign-in.
            updateState(STATE_SET_SERVER_CODE);
            break;
        // The error states have no handler of their own. The shown code contains the state number:
        // state 34 gives 34 * 100 + 10 = 3410.
        default: showDisconnect(0, static_cast<int>(state) * 100 + 10); break;
    }
}

void cPatchScene::showDisconnect(int kind, int code) { cSingleton<cNet>::sharedClass()->ShowMessageBoxDisconnect(kind, code); }

void cPatchScene::releaseLoader() {
    // Balances the retain in startLoader. Clearing the pointer and the document kind lets later
    // states see that nothing is loaded.
    if (m_loader) m_loader->release();
    m_loader = nullptr;
    m_loaderDocument = LOADER_NONE;
}

bool cPatchScene::startLoader(const std::string& url, eLoaderDocument document) {
    // Drops the previous document, so whatever is still needed from it must be read before the
    // next load starts.
    releaseLoader();
    cJSONScriptLoader* loader = cJSONScriptLoader::create();
    if (!loader) {
        updateState(STATE_ERR_INTERNAL);
        // The state has already changed to an error here. A caller that gets false must return
        // without scheduling its poll.
        return false;
    }
    // Keeps the loader alive over many frames until releaseLoader gives the reference back.
    loader->retain();
    m_loader = loader;
    // Remembers which document is loaded, since the pointer alone does not tell
    // onServerMaintainance whether it holds the server config.
    m_loaderDocument = document;
    m_loader->startLoad(url);
    return true;
}

void cPatchScene::deletePatchManager() {
    delete m_patchManager;
    // The polls test this pointer, so it must not keep the deleted address.
    m_patchManager = nullptr;
}

// Loader polls share one shape; a missing loader ends in state 34.
cPatchScene::eLoaderPoll cPatchScene::pollLoader(gfx::SEL_SCHEDULE poll) {
    if (!m_loader) {
        // The poll is removed before the state changes, so it cannot run again and report the same
        // error.
        unschedule(poll);
        updateState(STATE_ERR_INTERNAL);
        return POLL_GONE;
    }
    const int state = m_loader->getState();
    // States below STATE_LOADED are still running, STATE_LOADED is success and anything above it
    // is a failure. Apart from waiting, each outcome has already unscheduled the poll.
    if (state < cJSONScriptLoader::STATE_LOADED) return POLL_WAIT;
    unschedule(poll);
    return state == cJSONScriptLoader::STATE_LOADED ? POLL_LOADED : POLL_FAILED;
}

// State 1.
void cPatchScene::onLoadGameConfig() {
    showConnectingUi(true, "s2092");
    showPrecentUi(false);
    if (!startLoader(cSingleton<cZoneManager>::sharedClass()->getGameConfigURL(), LOADER_GAME_CONFIG)) return;
    schedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateLoadGameConfig), kPollInterval);
}

void cPatchScene::updateLoadGameConfig(float) {
    const eLoaderPoll outcome = pollLoader(GFX_SCHEDULE_SELECTOR(cPatchScene::updateLoadGameConfig));
    if (outcome == POLL_WAIT || outcome == POLL_GONE) return;
    if (outcome == POLL_FAILED) {
        updateState(STATE_ERR_GAME_CONFIG);
        return;
    }
    if (cSingleton<cZoneManager>::sharedClass()->checkReal2QAConfigTrans(*m_loader->getJSONScript())) {
        onLoadGameConfig();  // the zone changed: the same state loads the new zone's document
        return;
    }
    updateState(STATE_CHECK_DATA_STORAGE);
}

// State 3.
void cPatchScene::onVelmoraSInit() {
    if (cVelmoraS::createState != 2) {
        // The SDK settings from the game config have to be in place before create() uses them.
        // With createState 2 the SDK is already open and both steps are skipped.
        if (m_loader) PatchConfig::applySdkConfig(*m_loader->getJSONScript());
        cVelmoraS::create();
    }
    // create() may already have moved the scene to another state, and a poll scheduled then would
    // act in the wrong one.
    if (m_state != STATE_SDK_INIT) return;
    schedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateVelmoraSInit), kPollInterval);
}

void cPatchScene::updateVelmoraSInit(float) {
    const int created = cVelmoraS::createState;
    // 0 means still pending, 2 means open, and any other value counts as a failure.
    if (created == 0) return;
    unschedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateVelmoraSInit));
    if (created == 2) {
        onSdkOpened();
    } else {
        updateState(STATE_ERR_SDK_INIT);
    }
}

void cPatchScene::onSdkOpened() {
    // The language is chosen from the game config now because onLoadPatchInfo later uses it to
    // pick the patch addresses.
    if (m_loader) localize()->setLanguage(*m_loader->getJSONScript());
    cSingleton<cZoneManager>::sharedClass()->checkOldConnectZone();
    cVelmoraS::setChannelLoginCheck();
    updateState(STATE_TITLE);
    // The last argument is true just on the first start with this settings store.
    TovikLogAPI::getInstance()->AppStart(gfx::Clock::wallSeconds(), "", takeFirstTime(kFirstAppStartKey));
}

// State 4.
void cPatchScene::onActiveTitle() {
    CCQ7Sprite* title = CCQ7Sprite::spriteMultiSceneWithFile(kLoadingFile, "Title_Start");
    if (!title) {
        // A missing title sprite must not stop the start-up, so the next state follows at once.
        endTitle(nullptr);
        return;
    }
    // An entrance without play time ends with the next frame's update, and the title follows it.
    title->aniSetPlayLoop(false);
    title->setPlayEndCallback([this](CCQ7Sprite* sprite) {
        // The terms state starts when the entrance ends, while the same sprite goes on to play
        // "Title" behind it.
        endTitle(sprite);
        // The chained "Title" plays once and removes itself.
        if (sprite->setMultiSceneWithName("Title", true) && sprite->aniGetLength() > 0.0f) {
            sprite->setPlayEndCallback([](CCQ7Sprite* done) { done->removeFromParentAndCleanup(true); });
        } else {
            // With nothing to play the sprite stays where it is. Clearing the callback keeps
            // endTitle from being called again.
            sprite->setPlayEndCallback(nullptr);
        }
    });
    title->playAnimation();
    addChild(title, 1, kTagTitle);
    cLayout::addPositionByAnchor(title, static_cast<cLayout::eVerticalAnchor>(0));
}

void cPatchScene::endTitle(gfx::Node*) {
    // The state check makes a late end of the animation harmless, for example after EndScene has
    // set the idle state.
    if (m_state == STATE_TITLE) updateState(STATE_TERMS);
}

// States 5 and 6.
void cPatchScene::onShowTermsOfService() {
    // Opening the view is put off by one poll interval, so it happens outside the running
    // updateState call.
    scheduleOnce([](float) { cKZUIView::showTermsOfServiceView(); }, kPollInterval, kTermsTask);
}

void cPatchScene::onShowTermsOfServiceCoppa() {
    scheduleOnce([](float) { cKZUIView::showTermsOfServiceViewCoppa(); }, kPollInterval, kTermsTask);
}

void cPatchScene::onTermsOfServiceViewOpened(bool coppa) {
    if (coppa) {
        // Read in the closed states to tell a view the player closed from one that did not open.
        m_termsCoppaOpened = true;
    } else {
        m_termsOpened = true;
    }
}

void cPatchScene::callbackTermsOfService(bool closed) {
    if (m_state != STATE_TERMS) return;
    // False means the first terms are done and the second question follows. True ends the start-up
    // through the closed state.
    updateState(closed ? STATE_TERMS_CLOSED : STATE_TERMS_COPPA);
}

void cPatchScene::callbackTermsOfServiceCoppa(int answer) {
    if (m_state != STATE_TERMS_COPPA) return;
    cOption* option = global()->getOption();
    // Answers 2 and 4 both go on: 4 turns the child chat lock on, 2 turns it off. The option
    // popup's settings tab reads this lock to refuse some switches. Any other answer counts as
    // closed.
    if (answer == 2 || answer == 4) {
        if (option) option->setChildChatLock(answer == 4);
        updateState(STATE_LOAD_PATCH_INFO);
        return;
    }
    updateState(STATE_TERMS_COPPA_CLOSED);
}

// State 7.
void cPatchScene::onLoadPatchInfo() {
    // The loader must still hold the game config here, because the patch addresses come from it.
    if (!m_loader) {
        updateState(STATE_ERR_INTERNAL);
        return;
    }
    cJSONScript* document = m_loader->getJSONScript();
    const PatchConfig::PatchAddresses addresses =
        PatchConfig::readPatchAddresses(*document, document->getPath(), localize()->getLanguage());
    // A static switch of PatchManager, set before the new run starts.
    PatchManager::usingLocalCompress = addresses.localCompress;
    deletePatchManager();
    m_patchManager = new PatchManager();
    m_patchManager->setRequiredSize(addresses.requiredSize);
    m_patchManager->StartLoadPatchInfo(addresses.shared.c_str(), addresses.language.c_str(),
                                       addresses.contents.c_str());
    schedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateLoadPatchInfo), kPollInterval);
}

void cPatchScene::updateLoadPatchInfo(float) {
    if (!m_patchManager) {
        unschedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateLoadPatchInfo));
        updateState(STATE_ERR_INTERNAL);
        return;
    }
    const int state = m_patchManager->getState();
    // States 0 and 1 mean the list is still being read. Of the later ones, a read list and an
    // up-to-date result go on and the rest are errors.
    if (state <= 1) return;
    unschedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateLoadPatchInfo));
    if (state == PatchManager::STATE_LIST_READ) {
        patchDecision();
    } else if (state == PatchManager::STATE_UP_TO_DATE) {
        finishWithoutPatch();
    } else {
        updateState(STATE_ERR_PATCH_INFO);
    }
}

void cPatchScene::patchDecision() {
    const int files = m_patchManager->getTotalFiles();
    // The first patch on this device is downloaded without asking. The marker is stored right
    // away, so an interrupted first download asks by the rule below next time.
    if (takeFirstTime(kFirstPatchStartKey)) {
        TovikLogAPI::getInstance()->PatchStart(files, true);
        updateState(STATE_DOWNLOAD);
        return;
    }
    TovikLogAPI::getInstance()->PatchStart(files, false);
    // The question appears only if there are files and the install size is not above the download
    // size. Install 50 with download 80 asks, install 90 with download 80 starts at once, and 0
    // files also go straight to the download state.
    if (files == 0 || m_patchManager->getInstallSize() > m_patchManager->getDownloadSize()) {
        updateState(STATE_DOWNLOAD);
    } else {
        updateState(STATE_REQ_PATCH_DOWNLOAD);
    }
}

void cPatchScene::finishWithoutPatch() {
    showConnectingUi(false, nullptr);
    auto* bar = dynamic_cast<CCQ7Sprite*>(loadingBar());
    const float length = bar ? bar->aniGetLength() : 0.0f;
    if (!bar || length <= 0.0f) {
        // Without a playable bar endPatch still runs, but from the scheduler and not inside the
        // poll that led here.
        scheduleOnce([this](float) { endPatch(nullptr); }, 0.0f, kEndPatchTask);
        return;
    }
    bar->stopAnimation();
    bar->aniSetPlayLoop(false);
    bar->aniSetSpeed(kBarSpeedNoPatch);
    bar->aniSetProgressRatio(0.0f);
    // The state is still STATE_LOAD_PATCH_INFO when the bar ends, and endPatch accepts that state
    // for this reason.
    bar->setPlayEndCallback([this](CCQ7Sprite* sprite) { endPatch(sprite); });
    bar->playAnimation();
    if (gfx::Node* effect = gaugeEffect()) {
        // The effect takes as long as the faster bar: a length of 6 seconds at speed 3 gives a
        // move of 2 seconds.
        effect->runAction(gfx::MoveTo::create(length / kBarSpeedNoPatch,
                                              gfx::Vec2(m_gaugeBaseX + gaugeWidth(), effect->getPositionY())));
    }
}

// State 8.
void cPatchScene::onReqPathDownload() {
    const long long total = m_patchManager ? m_patchManager->getDownloadSize() : 0;
    // With the popup open the state waits for startDownloadByAllow. If it could not be created,
    // the download starts by itself after one interval.
    if (cReqDownloadPatchPopup::create(total)) return;
    scheduleOnce([this](float) { updateState(STATE_DOWNLOAD); }, kPollInterval, kPromptFallbackTask);
}

void cPatchScene::startDownloadByAllow(bool allow) {
    // An answer that arrives after the state has changed is dropped, so the download cannot be
    // started twice.
    if (m_state != STATE_REQ_PATCH_DOWNLOAD) return;
    if (allow) {
        updateState(STATE_DOWNLOAD);
    } else {
        scenes()->ChangeScene(SCENE_INTRO, false);
    }
}

// State 9.
void cPatchScene::onDownloadCDN() {
    showConnectingUi(true, "s2087");
    showPrecentUi(true);
    if (!m_patchManager) {
        updateState(STATE_ERR_INTERNAL);
        return;
    }
    // Reset before the run starts, as the poll compares the finished file count with this value to
    // decide what to log.
    TovikLogAPI::getInstance()->setLastLoggedProgress(0);
    m_patchManager->StartPatchIt();
    if (cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass()) {
        // The table is loaded before the guide popup opens. onLoadServerState hides that popup
        // again.
        tables->LoadGuideMapInfo("Data/GuideMapInfo.dat");
    }
    cMapGuidePopupnew::show(0, false);
    schedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateDownloadCDN), kDownloadPollInterval);
}

void cPatchScene::updateDownloadCDN(float) {
    if (!m_patchManager) {
        unschedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateDownloadCDN));
        updateState(STATE_ERR_INTERNAL);
        return;
    }
    const int state = m_patchManager->getState();
    const int files = m_patchManager->getTotalFiles();
    const int index = m_patchManager->getDoneFiles();
    const long long done = m_patchManager->getFileBytesOnDisk();
    const long long total = m_patchManager->getFileLength();
    // Up to 15 the run is still going. With no files the bar is shown full and without a text.
    if (state <= 15) {
        if (files == 0) {
            updatePrecent(1.0f, 0, 0, 0, 0);
            return;
        }
        TovikLogAPI* log = TovikLogAPI::getInstance();
        if (index != 0 && index != log->getLastLoggedProgress()) {
            log->PatchContinue(index, static_cast<int>(done), files);
            log->setLastLoggedProgress(log->getLastLoggedProgress() + 1);
        }
        // The ratio is that of the current file, not of the whole patch. A length of 0 gives 0 and
        // avoids the division.
        const float ratio = total > 0 ? static_cast<float>(static_cast<double>(done) / static_cast<double>(total)) : 0.0f;
        updatePrecent(ratio, index, files, static_cast<unsigned>(done), static_cast<unsigned>(total));
        return;
    }
    unschedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateDownloadCDN));
    // A reserved restart waits until the run has stopped, so files are not cut off halfway. It
    // takes precedence over both success and failure.
    if (m_restartReserved) {
        m_restartReserved = false;
        m_restarting = true;
        scenes()->RestartApp();
        return;
    }
    if (state == PatchManager::STATE_INSTALLED) {
        // New data was installed, so serverStateDecision has to restore the scene data again.
        m_sceneRestore = true;
        if (files > 0) {
            TovikLogAPI::getInstance()->PatchEnd(files, takeFirstTime(kFirstPatchEndKey));
            updatePrecent(1.0f, files, files, static_cast<unsigned>(done), static_cast<unsigned>(total));
        } else {
            updatePrecent(1.0f, 0, 0, 0, 0);
        }
        // The state remains STATE_DOWNLOAD during the delay, which endPatch requires.
        scheduleOnce([this](float) { endPatch(nullptr); }, kEndPatchDelay, kEndPatchTask);
        return;
    }
    // A failed or stopped run (a file that did not match its digest among them): the old data stays in use.
    TovikLogAPI::getInstance()->PatchError(index, files);
    updateState(STATE_ERR_DOWNLOAD);
}

void cPatchScene::endPatch(gfx::Node*) {
    // Reached from a run without a patch and from a finished download. In any other state, such as
    // idle after EndScene, a late call does nothing.
    if (m_state != STATE_LOAD_PATCH_INFO && m_state != STATE_DOWNLOAD) return;
    Q7FileUtils::ClearSearchPath();
    if (!m_loader) {
        updateState(STATE_ERR_INTERNAL);
        return;
    }
    // Also set when no file was downloaded. EndScene then rebuilds the script state once.
    m_patchApplied = true;
    // Loaded again because the patch may have replaced the texts used so far.
    cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX");
    cUtil::UpdateClientPush();
    // Must come before the next updateState, whose handler starts a new load and releases the game
    // config document read here. The result is used later in updateSetServerCode.
    m_compulsoryUpdate = PatchConfig::applyConfigurationStep(*m_loader->getJSONScript());
    updateState(STATE_LOAD_SERVER_STATE);
    cUtil::SetFilePath(localize()->GetWritableRootPath().c_str());
}

// State 10.
void cPatchScene::onLoadServerState() {
    cMapGuidePopupnew::hide();
    if (!startLoader(cSingleton<cZoneManager>::sharedClass()->getServerStateURL(), LOADER_SERVER_STATE)) return;
    schedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateLoadServerState), kPollInterval);
}

void cPatchScene::updateLoadServerState(float) {
    const eLoaderPoll outcome = pollLoader(GFX_SCHEDULE_SELECTOR(cPatchScene::updateLoadServerState));
    if (outcome == POLL_WAIT || outcome == POLL_GONE) return;
    if (outcome == POLL_FAILED) {
        updateState(STATE_ERR_SERVER_STATE);
        return;
    }
    serverStateDecision();
}

void cPatchScene::serverStateDecision() {
    const cJSONScript& document = *m_loader->getJSONScript();
    const bool maintenance = PatchConfig::readServerState(document, gfx::Clock::wallSeconds());
    // Reset before the maintenance branch, so it happens in both cases.
    if (cInventory* inventory = global()->getInventory()) inventory->Init();
    if (maintenance) {
        updateState(STATE_MAINTENANCE);
        return;
    }
    global()->getBadFilter()->loadFiles();
    global()->LoadRgnInfo();
    if (m_sceneRestore) {
        // Cleared before the call, so the restore runs once per scene start or installation.
        m_sceneRestore = false;
        scenes()->RestoreScene(SCENE_NONE);
    }
    cSingleton<cZoneManager>::sharedClass()->setServerList(document);
    updateState(STATE_SIGN_IN);
}

// State 11.
void cPatchScene::onVelmoraSSignIn() {
    cVelmoraS::login();
    // The timer is shared with the social connect state, so each of the two sets it back to 0
    // before polling.
    m_waitTimer = 0.0f;
    if (m_state != STATE_SIGN_IN) return;
    schedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateVelmoraSSignIn), kPollInterval);
}

void cPatchScene::updateVelmoraSSignIn(float dt) {
    // A non-empty login id is the sign of success. An id left from before would end the wait at
    // once, which is why callbackOSSocial clears it before signing in again.
    if (!global()->getloginUUID().empty()) {
        unschedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateVelmoraSSignIn));
        signInDone();
        return;
    }
    m_waitTimer += dt;
    if (m_waitTimer < kWaitSeconds) return;
    unschedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateVelmoraSSignIn));
    updateState(STATE_ERR_SIGN_IN_TIMEOUT);
}

void cPatchScene::signInDone() {
    cKZPush::init();
    cOption* option = global()->getOption();
    // Social connect is offered on the first run. The flag is cleared beforehand, so a second
    // sign-in asked for by callbackOSSocial goes on to the server code and does not loop.
    if (option && option->getFirstRunApp()) {
        // The first run leaves the SDK's own push consent as it is: nothing is recorded without asking.
        option->setFirstRunApp(false);
        updateState(STATE_OS_SOCIAL_CONNECT);
        return;
    }
    updateState(STATE_SET_SERVER_CODE);
}

// States 12 and 13.
void cPatchScene::onOSSocialConnect() {
    cKZOSSocial::connect(1);
    m_waitTimer = 0.0f;
    if (m_state != STATE_OS_SOCIAL_CONNECT) return;
    schedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateOSSocialConnect), kPollInterval);
}

void cPatchScene::updateOSSocialConnect(float dt) {
    // This poll just measures the time. An answer arrives through callbackOSSocial, which removes
    // the poll.
    m_waitTimer += dt;
    if (m_waitTimer < kWaitSeconds) return;
    unschedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateOSSocialConnect));
    updateState(STATE_OS_SOCIAL_TIMEOUT);
}

bool cPatchScene::checkOSSocialConnectState() const {
    return m_state == STATE_OS_SOCIAL_CONNECT || m_state == STATE_OS_SOCIAL_WAIT;
}

void cPatchScene::callbackOSSocial(eOSSocialCallback answer) {
    if (!checkOSSocialConnectState()) return;
    // Also needed for OSSOCIAL_WAIT: otherwise the old timeout would fire while the player is
    // still busy.
    unschedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateOSSocialConnect));
    if (answer == OSSOCIAL_WAIT) {
        updateState(STATE_OS_SOCIAL_WAIT);
    } else if (answer == OSSOCIAL_SIGN_IN) {
        global()->setloginUUID(std::string());
        updateState(STATE_SIGN_IN);
    } else {
        updateState(STATE_SET_SERVER_CODE);
    }
}

// State 14.
void cPatchScene::onSetServerCode() {
    m_worldRequestStarted = false;
    const std::string url = global()->getGetWorldURL();
    if (url.empty()) {
        // Without an address a finished request is imitated: state 1 with an empty answer. The
        // poll then takes the normal path and needs no special case.
        global()->setRequestWebState(1);
        global()->setRequestWebServerData(std::string());
        m_worldRequestStarted = true;
    } else {
        startWorldRequest();
    }
    schedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateSetServerCode), kPollInterval);
}

void cPatchScene::startWorldRequest() {
    cGlobal* g = global();
    const std::string body = g->getGetWorldParam(g->getloginUUID(), g->getJoinedCountry());
    const std::string answer = cHttpRequest::sharedRequest()->GetRequestHttp(g->getGetWorldURL(), body, 1, false, true);
    // A request still running elsewhere refuses this one: it is asked again at the next poll.
    m_worldRequestStarted = answer != cHttpRequest::kBusyAnswer;
}

void cPatchScene::updateSetServerCode(float) {
    if (!m_worldRequestStarted) {
        startWorldRequest();
        return;
    }
    cGlobal* g = global();
    const int web = g->getRequestWebState();
    // No answer yet at 0 or below.
    if (web <= 0) return;
    const std::string response = g->getRequestWebServerData();
    // The answer was copied first and is then cleared, so a later request cannot mistake it for
    // its own.
    g->setRequestWebState(0);
    g->setRequestWebServerData(std::string());
    unschedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateSetServerCode));
    if (web == 2) {
        updateState(STATE_ERR_WORLD_WEB2);
        return;
    }
    if (web == 3) {
        updateState(STATE_ERR_WORLD_WEB3);
        return;
    }
    if (web != 1) {
        updateState(STATE_ERR_WORLD_WEB);
        return;
    }
    const std::string world = cVelmoraS::getWorld(response);
    // The server is found from the world in the answer together with the stored world and region.
    // Null ends in an error state.
    const cServerState* server = cVelmoraS::getServerState(world, g->getWorld(), g->getRegion());
    if (!server) {
        updateState(STATE_ERR_NO_SERVER);
        return;
    }
    const std::string code = server->getCode();
    cSingleton<cZoneManager>::sharedClass()->setServerCode(code);
    cVelmoraS::setWorld(code);
    // The world is passed on only when the chosen server differs from the one in the answer.
    if (code != world) g->setSendWorld(code);
    // The order decides: an inactive server leads to its config and maintenance even if an update
    // is compulsory, and the update comes before any entry to the login scene.
    if (!server->isActive()) {
        updateState(STATE_LOAD_SERVER_CONFIG);
    } else if (m_compulsoryUpdate) {
        updateState(STATE_NEW_VERSION);
    } else if (code != "japan") {
        updateState(STATE_CHANGE_NEXT_SCENE);
    } else {
        // The state stays the same until callbackJPAcount moves on to the login scene.
        cKZJPAcount::startAcountInfo(g->getloginUUID(), g->getRegion(), g->getGoogleplusID(), cVelmoraS::GetDeviceKey(), 1);
    }
}

void cPatchScene::callbackJPAcount() { updateState(STATE_CHANGE_NEXT_SCENE); }

// State 15.
void cPatchScene::onLoadServerConfig() {
    if (!startLoader(cSingleton<cZoneManager>::sharedClass()->getServerConfigURL(), LOADER_SERVER_CONFIG)) return;
    schedule(GFX_SCHEDULE_SELECTOR(cPatchScene::updateLoadServerConfig), kPollInterval);
}

void cPatchScene::updateLoadServerConfig(float) {
    const eLoaderPoll outcome = pollLoader(GFX_SCHEDULE_SELECTOR(cPatchScene::updateLoadServerConfig));
    if (outcome == POLL_WAIT || outcome == POLL_GONE) return;
    // Maintenance follows a successful load because this config is requested just for an inactive
    // server.
    updateState(outcome == POLL_LOADED ? STATE_MAINTENANCE : STATE_ERR_SERVER_CONFIG);
}

// State 16.
void cPatchScene::onChangeNextScene() { scenes()->ChangeScene(SCENE_LOGIN, false); }

// State 17.
void cPatchScene::onServerMaintainance() {
    cMaintainancePopup::show(s_strMaintainanceType, s_i64MaintainanceEndTime, s_vecMaintainanceRewardItem);
    // This state is also reached from serverStateDecision, where the loader holds the server state
    // document. That one must not be read as a server config.
    if (m_loader && m_loaderDocument == LOADER_SERVER_CONFIG) PatchConfig::applyServerConfig(*m_loader->getJSONScript());
}

// During the terms it returns true without reserving anything. During a download it reserves the
// restart, which updateDownloadCDN carries out when the run has ended. False means nothing was
// reserved, also when a restart is already under way.
bool cPatchScene::reserveRestartApp() {
    if (m_restarting) return false;
    if (m_state == STATE_TERMS || m_state == STATE_TERMS_COPPA) return true;
    if (m_state == STATE_DOWNLOAD) {
        m_restartReserved = true;
        return true;
    }
    return false;
}
