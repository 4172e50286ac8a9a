// @file The application object the engine calls at start-up, background and foreground.
#include "core/cGameApp.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/IClanServices.h"
#include "core/IInGameServices.h"
#include "core/IItemServices.h"
#include "core/IPlatformServices.h"
#include "core/IScriptServices.h"
#include "core/IShopServices.h"
#include "core/ISocialServices.h"
#include "core/IStoryModeServices.h"
#include "core/SceneTypes.h"
#include "core/cDataManager.h"
#include "core/cDevice.h"
#include "core/cGlobal.h"
#include "core/cJSONScript.h"
#include "core/cLoadingTip.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "data/cDummyData.h"
#include "data/cEventManager.h"
#include "data/cNationRankCache.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/EngineEntry.h"
#include "host/engine/EngineLog.h"
#include "host/engine/FileUtils.h"
#include "host/engine/GLView.h"
#include "host/engine/Scene.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Sprite.h"
#include "net/CCommMsg.h"
#include "net/CUrlImageCache.h"
#include "net/cNet.h"
#include "net/cStaticScheduler.h"
#include "rules/cCiceroneAi.h"
#include "text/CLocalizeManager.h"
#include "text/RandomValue.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Popup.h"
#include "ui/CCQ7Render.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CSpriteManager.h"
#include "ui/cLayout.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"

namespace {

// Nothing in this file keeps the pointer; the object is reached afterwards only through the
// engine's hooks.
gfx::Application* makeGameApp() { return new cGameApp(); }

// The engine entry builds the application through this factory.
struct FactoryRegistration {
    // Runs during static initialisation, when the global below is constructed; that object exists
    // only for this side effect. The order of such initialisers across source files is not fixed,
    // so nothing here may rely on another file's dynamically initialised globals.
    FactoryRegistration() { gfx::entry::setApplicationFactory(&makeGameApp); }
} g_factoryRegistration;

// Takes an int, a text and an int, in that order: version 54, zone "Test" and build 7 give "Orvith
// Dice V54 Test - Build:#7". Arguments in makeGlView must change together with it.
const char kTitleFormat[] = "Orvith Dice V%d %s - Build:#%d";
const char kCurrencyCodeKey[] = "CurrencyCode";
const char kDefaultCurrencyCode[] = "USD";

// A setting read from the environment; "" when unset.
std::string environmentSetting(const char* name) {
    // getenv answers null for an unset name, and a std::string must not be built from null. The
    // copy also keeps callers independent of the environment's own storage.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Frames of 320 x 480 or smaller in either orientation.
bool isSmallFrame(const gfx::Size& frame) {
    // Both sides must fit the same orientation: 480 x 320 passes the second test, while 400 x 400
    // fails both and counts as large.
    return (frame.width <= 320.0f && frame.height <= 480.0f) || (frame.width <= 480.0f && frame.height <= 320.0f);
}

// One non-zero side is enough, for example a notch on the left only.
bool hasScreenInset(const gfx::Director::ScreenInsets& insets) {
    return insets.left != 0.0f || insets.top != 0.0f || insets.right != 0.0f || insets.bottom != 0.0f;
}

// The global state: the launch pointer, or the singleton when launch has not set it.
cGlobal* globalState() { return gGlobal ? gGlobal : cSingleton<cGlobal>::sharedClass(); }

}  // namespace

cGameApp::cGameApp() = default;

cGameApp::~cGameApp() {
    PlatformServices().releaseNearby();
    CSpriteManager::purgeSharedClass();
    cStaticScheduler::purgeSharedClass();
    cNet::purgeSharedClass();
    ScriptServices().deleteTutorialManager();
    cStringTable::purgeSharedClass();
    // Cleared together with its object, so a later step that tests the pointer finds null and not
    // a deleted table. The other launch pointers cleared below follow the same rule.
    gStrTable = nullptr;
    InGameServices().releaseMessenger();
    InGameServices().releaseInGameData();
    // The cache is emptied here, not purged as the singletons around it are.
    CUrlImageCache::sharedManager()->clear();
    cSoundManager::purgeSharedClass();
    cSceneManager::purgeSharedClass();
    cGlobal::purgeSharedClass();
    gGlobal = nullptr;
    cCiceroneAi::purgeSharedClass();
    InGameServices().releaseMessenger();  // the managers above may have queued telegrams again
    cDataFileManager::purgeSharedClass();
    gDataFileMan = nullptr;
    cZoneManager::purgeSharedClass();
    StoryModeServices().Release();
    PlatformServices().releaseAchievements();
    ShopServices().releaseFreeGacha();
    cNavigationSystem::purgeSharedClass();
    SocialServices().Release();
    cRoom::purgeSharedClass();
    cLoadingTip::purgeSharedClass();
    cDataManager::purgeSharedClass();
    cEventManager::purgeSharedClass();
    cNationRankCache::purgeSharedClass();
    gNationCache = nullptr;
    cDummyData::purgeSharedClass();
    ItemServices().Release();
    InGameServices().releaseSkillEvents();
    ShopServices().releaseGuidance();
    CLocalizeManager::purgeSharedClass();
    ClanServices().Release();
    PlatformServices().releaseEventLog();
    // Comes last because libcurl must no longer be in use when its global state is torn down. It
    // pairs with one successful curl_global_init and is skipped if that never succeeded.
    if (m_curlInitialised) curl_global_cleanup();
}

bool cGameApp::initInstance() {
    CCQ7Popup::setDefaultPopupCloseActionType(3);
    // libcurl wants one cleanup for each successful initialisation, so the flag prevents a second
    // one. After a failure the flag stays false, a later call tries again, and the launch still
    // goes on.
    if (!m_curlInitialised) m_curlInitialised = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return true;
}

void cGameApp::initGLContextAttrs() { gfx::GLView::setGLContextAttrs(8, 8, 8, 8, 24, 8); }

namespace {

// The steps of the launch, in their order.

/// UI defaults, design size, renderer bridge, missing-file popups.
void setUiDefaults() {
    CCQ7UILayer::setDefaultFont("font/tovi.ttf", 0);
    CCQ7Font::setDefaultTextEncoding(true);
    CCQ7Popup::setIsKeypad_allPopupEnabled(true, 2);
    // Set before setTextureModes asks cLayout for the safe and screen areas.
    cLayout::setDesignSize(cGameApp::kDesignWidth, cGameApp::kDesignHeight);
    CCQ7Render::sharedQ7Render()->init();
    // The engine's file access and the Q7 layer have separate switches, so both are turned off.
    gfx::FileUtils::getInstance()->setPopupNotify(false);
    Q7FileUtils::SetIsPopupNotify(false);
}

/// The GL view, created only when the platform did not make one; false when it cannot be.
bool makeGlView() {
    char title[gfx::GLView::kTitleBufferSize];
    const std::string zoneName = cZoneManager::sharedClass()->getZoneString();
    // Launch reaches this step before createManagers has set gGlobal, hence the helper that falls
    // back to the singleton. snprintf cuts a long zone name to the buffer and still terminates the
    // text.
    std::snprintf(title, sizeof(title), kTitleFormat, cGameApp::kClientVersion, zoneName.c_str(),
                  static_cast<int>(globalState()->getBuildVersion()));
    gfx::Director* director = gfx::Director::getInstance();
    // A view made by the platform keeps its own title and frame size; the title built above is
    // then unused.
    if (director->getOpenGLView()) return true;
    gfx::GLView* view = gfx::GLView::create(title);
    if (!view) {
        gfx::log("cGameApp: the GL view could not be created; launch stops");
        return false;
    }
    view->setFrameSize(cGameApp::kDesignWidth, cGameApp::kDesignHeight);
    director->setOpenGLView(view);
    return true;
}

/// World display: fill wide or inset screens (mode 2), show exactly the world otherwise (mode 4). Answers the
/// view's frame size.
gfx::Size setWorldDisplay(gfx::Director* director) {
    const gfx::Size frame = director->getOpenGLView()->getFrameSize();
    // The height test prevents a division by zero. 1280 x 720 equals the limit and is not wide, so
    // it keeps mode 4 unless there are insets; 2400 x 1080 is about 2.22 and takes mode 2.
    const bool wide = frame.height > 0.0f && frame.width / frame.height > cGameApp::kWideAspect;
    int displayMode = 4;
    if (hasScreenInset(director->getScreenInsets()) || wide) {
        // The ratio cap is set only on the way to mode 2; mode 4 leaves the director's value as it
        // was.
        director->setWorldDisplayMaxRatio(cGameApp::kWorldDisplayMaxRatio);
        displayMode = 2;
    }
    director->setProjection(gfx::Director::Projection::_2D);
    director->setWorldDisplayMode(displayMode);
    director->setLogicalWorldSize(gfx::Size(cGameApp::kDesignWidth, cGameApp::kDesignHeight));
    return frame;
}

/// Process-wide managers and their launch pointers.
void createManagers() {
    // The later launch steps use gGlobal and gStrTable without a null test, so this function has
    // to run before setTextureModes, createScenes and startSoundAndPace.
    gGlobal = cSingleton<cGlobal>::sharedClass();
    gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
    gStrTable = cSingleton<cStringTable>::sharedClass();
    gPopMgr = cSingleton<cPopUpManager>::sharedClass();
    gNationCache = cSingleton<cNationRankCache>::sharedClass();
    ScriptServices().setScriptPath("Script/toLuaScript");
}

/// Texture modes by device memory and frame size, the layout areas, depth test off.
void setTextureModes(gfx::Director* director, const gfx::Size& frame) {
    // Stored before IsLowSpecPhone is asked below. GetMemory answers 0 when the Java call fails,
    // so 0 can be stored here.
    gGlobal->setDeviceMemory(cDevice::GetMemory());
    Q7Sprite::SetLazyCreateTextureMode(true);
    Q7Sprite::SetImageRetainMode(gGlobal->IsLowSpecPhone() ? 2 : 1);
    cLayout::virtualSize = cLayout::GetSafeArea();
    cLayout::virtualScreenSize = cLayout::GetScreenArea();
    if (isSmallFrame(frame)) {
        Q7Sprite::SetQuarterSizedTextureMode(true);
        // Small frames never keep retain mode 2: a low-spec phone at 480 x 320 gets quarter-sized
        // textures and goes back to mode 1, while one at 1280 x 720 stays in mode 2 at full size.
        if (Q7Sprite::GetImageRetainMode() == 2) Q7Sprite::SetImageRetainMode(1);
    }
    director->setDepthTest(false);
}

/// Texts, tutorials, scenes, localisation; answers the intro scene, made current.
gfx::Scene* createScenes() {
    // Loaded ahead of the tutorial manager, the scenes and the localisation, so the texts are in
    // place when those start. The scrambler keys have been loaded earlier in the launch.
    gStrTable->load("Data/ADD_ALL_EX");
    ScriptServices().createTutorialManager();  // deleted by the destructor
    cSceneManager* sceneManager = cSingleton<cSceneManager>::sharedClass();
    sceneManager->Init();
    cSingleton<CLocalizeManager>::sharedClass()->Init();
    return sceneManager->GetScene(SCENE_INTRO, true);
}

/// Sound and frame pace, music paused, the picture database.
void startSoundAndPace(gfx::Director* director) {
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    sound->Init();
    cOption* option = gGlobal->getOption();
    // A missing option object counts as sleep mode off. The intervals are seconds per frame: 1/30
    // gives 30 frames a second, 0.02 gives 50.
    director->setAnimationInterval(option && option->getSleepMode() ? cGameApp::kSleepModeInterval
                                                                    : cGameApp::kDefaultInterval);
    sound->PauseBGM();
    cUtil::myDb_CreateDb_Excute();
}

/// Network and social network.
void startNetwork() {
    const std::string configBase = environmentSetting(cGameApp::kConfigBaseUrlEnv);
    // An unset and an empty variable are treated alike: the built-in address stays.
    if (!configBase.empty()) cZoneManager::setBuiltInBaseURL(configBase);
    const std::string configAuthority = environmentSetting(cGameApp::kConfigCaFileEnv);
    if (!configAuthority.empty()) {
        // Despite the type's name, this serves an ordinary launch setting. Only caInfo is filled
        // in; the other members keep their defaults.
        cJSONScript::TransferTestHooks transfer;
        transfer.caInfo = configAuthority;
        cJSONScript::setTransferTestHooks(transfer);
    }
    // Set before packet processing starts on the next line, so the first messages already follow
    // the limit.
    CCommMsg::SetCompressSizeLimit(cGameApp::kCompressSizeLimit);
    cSingleton<cNet>::sharedClass()->startPacketProcess();
    const std::string consumerKey = environmentSetting(cGameApp::kTwitterKeyEnv);
    const std::string consumerSecret = environmentSetting(cGameApp::kTwitterSecretEnv);
    // Unset variables arrive as empty texts, not as null. The two locals keep the characters alive
    // during the call.
    PlatformServices().twitterInit(consumerKey.c_str(), consumerSecret.c_str());
}

}  // namespace

bool cGameApp::applicationDidFinishLaunching() {
    // Renderer data path and the scrambler keys (texts and scripts unscrambled later need them).
    Q7FileUtils::updateCDNDataPath("VersionInfo.ini");
    cUtil::LoadScrambleKeyFromEnv();
    ScriptServices().loadScriptKey();
    // Passes getenv's result directly, so an unset variable arrives as null, not as the empty text
    // environmentSetting would give. The callee has to keep accepting null.
    cZoneManager::sharedClass()->applyMasterServerOverride(std::getenv("ORVITH_MASTER_SERVER"));
    // Only the exact text "1" switches the details on; "true" or "01" leaves them off.
    gfx::setLogDetails(environmentSetting(kVerboseEnv) == "1");
    const std::string seed = environmentSetting(kRandomSeedEnv);
    // An unset variable comes through here as an empty text. The length test in the second branch
    // keeps that case from being logged as a seed.
    if (!RANDOM_VALUE::SeedDeviceSourceFromSetting(seed.c_str()))
        gfx::log("cGameApp: %s=%s is no seed (0 to 4294967295); the device's random source stays", kRandomSeedEnv,
                 seed.c_str());
    else if (!seed.empty())
        gfx::log("cGameApp: the random source is seeded with %s", seed.c_str());

    setUiDefaults();
    // Stops before createManagers, so after a failure here launch has set none of its manager
    // pointers.
    if (!makeGlView()) return false;
    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Size frame = setWorldDisplay(director);
    createManagers();
    setTextureModes(director, frame);
    gfx::Scene* intro = createScenes();
    startSoundAndPace(director);
    // A missing intro scene is logged but does not fail the launch: the network still starts and
    // the answer is true.
    if (intro) {
        director->runWithScene(intro);
    } else {
        gfx::log("cGameApp: the scene manager has no intro scene to run");
    }
    startNetwork();
    return true;
}

void cGameApp::applicationDidEnterBackground() {
    cUtil::SendRememberFreeCubePush();
    StoryModeServices().SetGamePause();
    cSingleton<cSceneManager>::sharedClass()->PauseScene();
    gfx::Director* director = gfx::Director::getInstance();
    director->stopAnimation();
    director->pause();
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    sound->PauseBGM();
    sound->StopSE();
    // Read back by applicationWillEnterForeground. The wall clock may be changed while the app is
    // away, which handleAbsence allows for.
    m_backgroundTime = gfx::Clock::wallSeconds();
}

void cGameApp::applicationWillEnterForeground() {
    cSceneManager* sceneManager = cSingleton<cSceneManager>::sharedClass();
    // Stays on for the whole return, including a restart made by handleAbsence, and is switched
    // off near the end. An early return added in between would leave it on.
    sceneManager->setIsOnResume(true);
    gfx::Director* director = gfx::Director::getInstance();
    // Stopping first lets startAnimation begin from a stopped director even if the background hook
    // did not run before.
    director->stopAnimation();
    director->resume();
    director->startAnimation();
    cSingleton<cSoundManager>::sharedClass()->ResumeBGM();
    sceneManager->ResumeScene();
    cStaticScheduler* watch = cSingleton<cStaticScheduler>::sharedClass();
    if (watch->getIsPlay()) watch->CheckNetworkState();

    // 0 means that no background time was recorded, as on a first activation after launch;
    // subtracting it would look like an absence of decades and restart the client.
    if (m_backgroundTime != 0) handleAbsence(gfx::Clock::wallSeconds() - m_backgroundTime);

    cGlobal* global = globalState();
    const gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    // The default serves two cases: no settings object, and settings without this key.
    global->setCurrencyCode(
        Q7String(settings ? settings->getStringForKey(kCurrencyCodeKey, kDefaultCurrencyCode) : kDefaultCurrencyCode));
    if (global->getIsLogin()) PlatformServices().GetSkuList();
    global->UpdateWaitingInAppPurchase();
    sceneManager->setIsOnResume(false);
    cUtil::GetRunParam();
}

void cGameApp::handleAbsence(int64_t elapsed) {
    // Cancelled whatever the length of the absence, since the player is back.
    cUtil::CancelNotification(kFreeCubeRemindNotification);
    cGlobal* global = globalState();
    cSceneManager* sceneManager = cSingleton<cSceneManager>::sharedClass();
    // Scene ids are compared by order, so the ids after SCENE_LOGIN must remain those past the
    // login. An absence of 200 s passes this test but not the 300 s one below: the reminder
    // advances and nothing restarts.
    if (elapsed > kFreeCubeReminderSeconds && sceneManager->getCurSceneID() > SCENE_LOGIN) {
        // Only state 1 moves on to 2, so a second long absence does not advance it again.
        if (global->m_freeCubeRemindState == 1) global->m_freeCubeRemindState = 2;
    }
    // Taken as unsigned, a clock that went backwards counts as a long absence.
    if (static_cast<uint64_t>(elapsed) > static_cast<uint64_t>(kLongAbsenceSeconds)) {
        // A clock set back by 5 s gives -5, which as unsigned is 18446744073709551611 and lands
        // here; exactly 300 s does not. Popups and script state are dropped before the restart, so
        // that they do not carry over into it.
        if (cPopUpManager* popups = cPopUpManager::getInstance()) popups->removeAllPopup();
        ScriptServices().releaseScriptLayer();
        ScriptServices().resetScriptValues();
        sceneManager->RestartApp();
    } else if (cSingleton<cNet>::sharedClass()->checkServerScoket()) {
        // Reached for absences of 0 to 300 s, and only if the server socket check succeeds: the
        // session goes on and asks for the server's time anew.
        cSingleton<cNet>::sharedClass()->SendCS_ASK_SERVERTIME();
    }
    // Uses up the recorded time, so a further foreground call without a new background does not
    // count the same absence twice.
    m_backgroundTime = 0;
    // Told after short and long absences alike, also when the restart above was requested.
    PlatformServices().nearbyApplicationWillEnterForeground(static_cast<int>(elapsed));
}
