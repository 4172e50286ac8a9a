// @file Tests of the application object: launch order and values, background and foreground, destruction.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "core/GameAppFixture.h"
#include "core/SceneTypes.h"
#include "core/cCallTrace.h"
#include "core/cDataManager.h"
#include "core/cGameApp.h"
#include "core/cGlobal.h"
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
#include "host/engine/Application.h"
#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/EngineEntry.h"
#include "host/engine/EngineLog.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/FileUtils.h"
#include "host/engine/GLView.h"
#include "host/engine/Scene.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7Render.h"
#include "host/render/Q7Sprite.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/CSkillEventManager.h"
#include "items/cExchangeSystem.h"
#include "net/CCommMsg.h"
#include "net/cNet.h"
#include "net/cStaticScheduler.h"
#include "platform/AchievementManager.h"
#include "platform/BluetoothInterface.h"
#include "platform/TovikLogAPI.h"
#include "rules/cCiceroneAi.h"
#include "script/CLua.h"
#include "script/CScriptMgr.h"
#include "shop/cFreeGachaEvent.h"
#include "shop/smartPurchasingGuidance.h"
#include "social/cMailBox.h"
#include "story/CNetworkManager.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Popup.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CSpriteManager.h"
#include "ui/cLayout.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "support/ProbeRecorder.h"

using gameapp_test::GameAppTest;
using gameapp_test::InOrder;
using gameapp_test::kStartWall;

// Takes a cGameApp through its life: the defaults, launch, background and foreground, destruction,
// and a run through the engine's entry points. Order is checked with cCallTrace, which records
// names as steps are reached. A listener can read global state at the moment a name is recorded,
// which a check after launch would be too late to see. Launch fills shared singletons and static
// settings, so the table tests call restart() for each row before launching again.
TEST_F(GameAppTest, DefaultsBeforeLaunch) {
    EXPECT_EQ(CCQ7UILayer::s_defaultFontName, "font/NanumGothicBold.ttf");
    EXPECT_EQ(CCQ7UILayer::s_defaultSprFolder, "spr/");
    EXPECT_EQ(CCQ7Popup::s_defaultPopupOpenActionType, 2);
    EXPECT_EQ(CCQ7Popup::s_defaultPopupCloseActionType, 2);
    EXPECT_FALSE(CCQ7Popup::s_bKeypad_allPopupEnabled);
    EXPECT_EQ(cLayout::getDesignSize(), gfx::Size());
    EXPECT_EQ(cLayout::virtualSize.rect, gfx::Rect());
    EXPECT_EQ(CLua::getScriptPath(), "");
}

TEST_F(GameAppTest, InstanceInitialisationAndContextAttributes) {
    // These attributes differ from the expected 8, 8, 8, 8, 24, 8, and the close type set next
    // differs from the expected 3. The checks therefore pass only if the application writes the
    // values itself.
    gfx::GLView::setGLContextAttrs(5, 6, 5, 0, 16, 0);
    CCQ7Popup::setDefaultPopupCloseActionType(2);
    m_app = new cGameApp();
    EXPECT_TRUE(m_app->initInstance());
    EXPECT_TRUE(m_app->isCurlInitialised());
    EXPECT_EQ(CCQ7Popup::s_defaultPopupCloseActionType, 3);
    // Only the close type changes; the open type keeps its default of 2.
    EXPECT_EQ(CCQ7Popup::s_defaultPopupOpenActionType, 2);

    m_app->initGLContextAttrs();
    const gfx::GLContextAttrs attrs = gfx::GLView::getGLContextAttrs();
    EXPECT_EQ(std::vector<int>({attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits,
                                attrs.stencilBits}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));
}

TEST_F(GameAppTest, LaunchChoosesDisplayAndTextureModesFromTheFrame) {
    struct Row {
        const char* name;
        float width, height;  ///< frame of the platform's view; 0 = no view before launch
        float insetTop;
        int mode;             ///< expected world display mode
        bool quarter;         ///< expected quarter-sized textures
        int retain;           ///< expected image retain mode after the texture steps (0 MB reported)
    };
    // A frame wider than 16:9 or one with an inset gets mode 2, the others mode 4. So 1281 x 720,
    // a ratio of about 1.779 against 1.778, already gives 2, and 1024 x 768 gives 2 only because
    // of its inset of 20. Quarter-sized textures apply at 480 x 320 in either orientation but no
    // longer at 481 x 320, and they go with retain mode 1 instead of 2.
    const Row rows[] = {
        {"2:1 without insets", 1440, 720, 0, 2, false, 2},
        {"16:9 without insets", 1280, 720, 0, 4, false, 2},
        {"just wider than 16:9", 1281, 720, 0, 2, false, 2},
        {"4:3 with an inset", 1024, 768, 20, 2, false, 2},
        {"480 x 320", 480, 320, 0, 4, true, 1},
        {"320 x 480", 320, 480, 0, 4, true, 1},
        {"481 x 320", 481, 320, 0, 4, false, 2},
        {"no view: launch makes 1280 x 720", 0, 0, 0, 4, false, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        gfx::Director* director = gfx::Director::getInstance();
        // A width of 0 leaves the platform without a view, so launch has to make its own.
        if (row.width > 0) gfx::test::setFrameSize(row.width, row.height);
        gfx::test::setScreenInsets(0, row.insetTop, 0, 0);
        director->setWorldDisplayMaxRatio(0.5f);  // only mode 2 sets the cap
        // Switched on here so that finding it off after launch shows that launch did it. The
        // retain mode of 0 set next serves the same end, since no row expects 0.
        director->setDepthTest(true);
        Q7Sprite::SetImageRetainMode(0);
        // Making the intro current picks the retain mode again, so it is read at the next step.
        int retainAfterTextureSteps = -1;
        // The starting value of -1 matches no row, so a launch that never reaches the string table
        // fails the check on the retain mode.
        cCallTrace::setListener([&retainAfterTextureSteps](const std::string& name) {
            if (name == "cStringTable::load") retainAfterTextureSteps = Q7Sprite::GetImageRetainMode();
        });

        ASSERT_TRUE(launch());
        ASSERT_NE(director->getOpenGLView(), nullptr);
        if (row.width == 0) {
            EXPECT_EQ(director->getOpenGLView()->getFrameSize(), gfx::Size(1280, 720));
            EXPECT_STREQ(director->getOpenGLView()->getViewName(), "Orvith Dice V54 Real - Build:#562");
        }
        EXPECT_EQ(director->getWorldDisplayMode(), row.mode);
        EXPECT_FLOAT_EQ(director->getWorldDisplayMaxRatio(), row.mode == 2 ? 2.0f : 0.5f);
        EXPECT_EQ(director->getWorldSize(), gfx::Size(1280, 720));
        EXPECT_EQ(director->getProjection(), gfx::Director::Projection::_2D);
        EXPECT_FALSE(director->isDepthTestEnabled());
        EXPECT_TRUE(Q7Sprite::GetLazyCreateTextureMode());
        EXPECT_EQ(Q7Sprite::GetQuarterSizedTextureMode(), row.quarter);
        EXPECT_EQ(retainAfterTextureSteps, row.retain);
    }
}

TEST_F(GameAppTest, LaunchFrameIntervalFollowsTheSleepModeSetting) {
    for (bool sleep : {false, true}) {
        SCOPED_TRACE(sleep ? "sleep mode on" : "sleep mode off");
        restart();
        // Set before launch, which reads the option when it picks the frame interval. This also
        // needs launch to keep the cGlobal that is made here rather than replace it.
        cSingleton<cGlobal>::sharedClass()->getOption()->setSleepMode(sleep);
        ASSERT_TRUE(launch());
        // With sleep mode on, the game draws 30 frames a second; with it off, 0.02 s a frame gives
        // 50.
        EXPECT_DOUBLE_EQ(gfx::Director::getInstance()->getAnimationInterval(), sleep ? 1.0 / 30.0 : 0.02);
    }
}

namespace {

// What the listener sees of the state at the moment a placeholder is reached.
struct LaunchSnapshot {
    bool hasView = false;            ///< a GL view is set
    int worldMode = 0;               ///< world display mode
    bool globalsSet = false;         ///< the five launch pointers are set
    std::string luaPath;             ///< CLua script folder
    bool depthTest = true;           ///< depth test switch
    bool sceneManagerReady = false;  ///< the scene manager exists and the intro layer is current
    bool localizeExists = false;     ///< the localisation manager exists
    double interval = 0.0;           ///< animation interval
    bool introRunning = false;       ///< the director runs a scene
    int compressLimit = -1;          ///< message compression threshold
};

}  // namespace

TEST_F(GameAppTest, LaunchRunsItsStepsInOrder) {
    std::map<std::string, LaunchSnapshot> seen;
    // The snapshot is taken inside the call that records the name, so it holds the state at that
    // very step of launch and not the final one.
    cCallTrace::setListener([&seen](const std::string& name) {
        gfx::Director* director = gfx::Director::getInstance();
        LaunchSnapshot snap;
        snap.hasView = director->getOpenGLView() != nullptr;
        snap.worldMode = director->getWorldDisplayMode();
        // All five pointers must be set for this to be true; a single null one makes it false.
        snap.globalsSet = gGlobal && gDataFileMan && gStrTable && gPopMgr && gNationCache;
        snap.luaPath = CLua::getScriptPath();
        snap.depthTest = director->isDepthTestEnabled();
        // getInstance() returns null for a manager that does not exist yet. sharedClass() would
        // create it here and so change the launch that is being watched.
        cSceneManager* scenes = cSceneManager::getInstance();
        // The null checks come first because the listener also runs for steps before the scene
        // manager exists or has a current scene.
        snap.sceneManagerReady = scenes && scenes->getCurScene() && scenes->getCurScene() == scenes->GetSceneBase(SCENE_INTRO);
        snap.localizeExists = CLocalizeManager::getInstance() != nullptr;
        snap.interval = director->getAnimationInterval();
        snap.introRunning = director->getRunningScene() != nullptr;
        snap.compressLimit = CCommMsg::GetCompressSizeLimit();
        // emplace keeps the first snapshot of a name, so a step that is recorded again later does
        // not overwrite the state seen at its first call.
        seen.emplace(name, snap);
    });
    // A 2:1 frame leads to world mode 2, which the snapshot at the first manager must already
    // show.
    gfx::test::setFrameSize(1440, 720);
    // Starting with the depth test on makes the moment of switching it off visible: still on at
    // the rank cache, off by the time the string table loads.
    gfx::Director::getInstance()->setDepthTest(true);

    ASSERT_TRUE(launch());
    EXPECT_TRUE(InOrder(cCallTrace::calls(),
                        {"cNationRankCache::cNationRankCache", "cStringTable::load", "cSoundManager::Init",
                         "cSoundManager::PauseBGM", "cUtil::myDb_CreateDb_Excute", "cNet::startPacketProcess",
                         "cTwitter::init"}));

    // Steps 1 to 5 before anything else.
    EXPECT_FALSE(Q7FileUtils::GetCDNDataPath().empty());
    EXPECT_EQ(CCQ7UILayer::s_defaultFontName, "font/tovi.ttf");
    EXPECT_EQ(CCQ7UILayer::s_defaultFontQuality, 0);
    EXPECT_TRUE(CCQ7Font::getDefaultTextEncoding());
    EXPECT_TRUE(CCQ7Popup::s_bKeypad_allPopupEnabled);
    EXPECT_EQ(CCQ7Popup::s_eKeypadProcessType, 2);
    EXPECT_EQ(cLayout::getDesignSize(), gfx::Size(1280, 720));
    EXPECT_TRUE(Q7Render::Singleton()->IsInitialized());
    EXPECT_FALSE(gfx::FileUtils::getInstance()->isPopupNotify());
    EXPECT_FALSE(Q7FileUtils::GetIsPopupNotify());

    // The view and the world mode come before the managers; the managers before the string table.
    const LaunchSnapshot& managers = seen.at("cNationRankCache::cNationRankCache");
    EXPECT_TRUE(managers.hasView);
    EXPECT_EQ(managers.worldMode, 2);
    EXPECT_TRUE(managers.depthTest);
    const LaunchSnapshot& strings = seen.at("cStringTable::load");
    EXPECT_TRUE(strings.globalsSet);
    EXPECT_EQ(strings.luaPath, "Script/toLuaScript");
    EXPECT_FALSE(strings.depthTest);
    EXPECT_FALSE(strings.sceneManagerReady);
    // The scene manager, localisation and the current intro come before sound; the interval after it.
    const LaunchSnapshot& sound = seen.at("cSoundManager::Init");
    EXPECT_TRUE(sound.sceneManagerReady);
    EXPECT_TRUE(sound.localizeExists);
    EXPECT_FALSE(sound.introRunning);
    // The interval is 1/60 s when sound starts and 0.02 s when the music is paused, so launch sets
    // it between these two steps.
    EXPECT_DOUBLE_EQ(sound.interval, 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(seen.at("cSoundManager::PauseBGM").interval, 0.02);
    // The intro runs after the picture-database hook and before the network pump.
    EXPECT_FALSE(seen.at("cUtil::myDb_CreateDb_Excute").introRunning);
    const LaunchSnapshot& pump = seen.at("cNet::startPacketProcess");
    EXPECT_TRUE(pump.introRunning);
    // The limit is 200 when launch stops early, as the view failure test shows. It has to be at
    // 1024 before packets are processed.
    EXPECT_EQ(pump.compressLimit, 1024);

    gfx::Scene* running = gfx::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getName(), "SCENE_INTRO");
    // The running scene must be the same object that the scene manager holds, not a second intro
    // with the same name.
    EXPECT_EQ(running, sceneManager()->GetScene(SCENE_INTRO, false));
    EXPECT_NE(CScriptMgr::getInstance(), nullptr);
}

TEST_F(GameAppTest, ViewCreationFailureStopsLaunchAfterTheView) {
    // No frame size is set in this test, so launch has to create the view itself and meets the
    // failure.
    gfx::test::setGLViewCreateFails(true);
    gfx::Director* director = gfx::Director::getInstance();
    director->setDepthTest(true);

    EXPECT_FALSE(launch());
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_EQ(CCQ7UILayer::s_defaultFontName, "font/tovi.ttf");  // the steps before the view ran
    // From here on the checks look for traces of the steps after the view. An empty world size, a
    // depth test still on and missing managers show that launch returned at once and built nothing
    // further.
    EXPECT_EQ(director->getWorldSize(), gfx::Size());
    EXPECT_TRUE(director->isDepthTestEnabled());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(cStringTable::getInstance(), nullptr);
    EXPECT_EQ(cSceneManager::getInstance(), nullptr);
    EXPECT_EQ(CScriptMgr::getInstance(), nullptr);
    // The limit launch would have raised to 1024 is still at 200.
    EXPECT_EQ(CCommMsg::GetCompressSizeLimit(), 200);
    EXPECT_TRUE(cCallTrace::calls().empty());
}

TEST_F(GameAppTest, EnteringTheBackgroundPausesEverythingAndRecordsTheTime) {
    ASSERT_TRUE(launch());
    gGlobal->setIsLogin(true);
    gGlobal->setRewardFreeBoxLeftCount(1);
    sceneManager()->setCurSceneID(SCENE_LOBBY);
    // Launch itself records PauseBGM, so the trace is emptied to make sure the calls checked below
    // come from entering the background.
    cCallTrace::clear();

    m_app->applicationDidEnterBackground();
    EXPECT_TRUE(InOrder(cCallTrace::calls(), {"cUtil::SendRememberFreeCubePush", "STORYMODE::SetGamePause",
                                              "cSoundManager::PauseBGM", "cSoundManager::StopSE"}));
    // State 1 is the one that a long enough absence turns into 2 on return, as the table in the
    // next test shows.
    EXPECT_EQ(gGlobal->m_freeCubeRemindState, 1);
    EXPECT_FALSE(gfx::Director::getInstance()->isAnimating());
    EXPECT_TRUE(gfx::Director::getInstance()->isPaused());
    // Nothing moves the clock in this test, so the recorded time is still the start time of the
    // fixture.
    EXPECT_EQ(m_app->getBackgroundTime(), kStartWall);
}

TEST_F(GameAppTest, ReturningAppliesTheAbsenceRules) {
    struct Row {
        const char* name;
        int64_t away;        ///< wall-clock change while in the background (negative: set back)
        SCENE scene;         ///< current scene while away
        bool connected;      ///< the game socket is connected
        int reminderAfter;   ///< free-cube reminder state afterwards (it was 1)
        bool restart;        ///< the client restarts
        bool askServerTime;  ///< message 15028 is sent
    };
    // More than 180 s away moves the reminder from 1 to 2, except in the login scene. More than
    // 300 s, or a clock that went backwards, restarts the client. At 300 s the reminder has moved
    // but there is no restart; at 301 s there are both. The server time is asked for only when the
    // socket is connected and no restart takes place.
    const Row rows[] = {
        {"181 s in the lobby", 181, SCENE_LOBBY, true, 2, false, true},
        {"180 s in the lobby", 180, SCENE_LOBBY, true, 1, false, true},
        {"181 s before login", 181, SCENE_LOGIN, true, 1, false, true},
        {"300 s, connected", 300, SCENE_LOBBY, true, 2, false, true},
        {"300 s, not connected", 300, SCENE_LOBBY, false, 2, false, false},
        {"301 s", 301, SCENE_LOBBY, true, 2, true, false},
        {"clock set back 1 s", -1, SCENE_LOBBY, true, 1, true, false},
        {"clock set back a day", -86400, SCENE_LOBBY, true, 1, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        ASSERT_TRUE(launch());
        sceneManager()->setCurSceneID(row.scene);
        cSingleton<cNet>::sharedClass()->setServerConnected(row.connected);
        m_app->applicationDidEnterBackground();
        // Set after entering the background, which may change the state itself, so that each row
        // starts from 1.
        gGlobal->m_freeCubeRemindState = 1;
        // A negative value moves the clock back, so the return happens at an earlier time than the
        // one recorded on leaving.
        gfx::Clock::advanceSeconds(row.away);
        cCallTrace::clear();
        // The probe counters are compared as differences, so calls made during this row's launch
        // or in earlier rows do not count.
        const int resetsBefore = testprobe::tutorialCalls().resetScriptValuesCount;
        const int releasesBefore = testprobe::tutorialCalls().releaseScriptLayerCount;

        m_app->applicationWillEnterForeground();
        // The pending notification is cancelled in each row, whether or not the client restarts.
        EXPECT_TRUE(cCallTrace::contains("cUtil::CancelNotification"));
        EXPECT_EQ(gGlobal->m_freeCubeRemindState, row.reminderAfter);
        EXPECT_EQ(cCallTrace::contains("cPopUpManager::removeAllPopup"), row.restart);
        EXPECT_EQ(testprobe::tutorialCalls().releaseScriptLayerCount > releasesBefore, row.restart);
        // A restart resets the script values exactly once, while the script layer may be released
        // more than once.
        EXPECT_EQ(testprobe::tutorialCalls().resetScriptValuesCount - resetsBefore, row.restart ? 1 : 0);
        EXPECT_EQ(sceneManager()->getCurSceneID() == SCENE_RESTART, row.restart);
        EXPECT_EQ(cCallTrace::contains("cNet::SendCS_ASK_SERVERTIME"), row.askServerTime);
        // The return uses up the recorded time. A value of 0 then stands for no recorded absence,
        // which the second return in the next test depends on.
        EXPECT_EQ(m_app->getBackgroundTime(), 0);
        // The Bluetooth side is given the length of the absence in seconds, with its sign, so -1
        // and -86400 arrive as they are.
        EXPECT_EQ(BluetoothInterface::sharedClass()->getLastForegroundSeconds(), static_cast<int>(row.away));
    }
}

TEST_F(GameAppTest, ReturningResumesAndRefreshesTheSessionState) {
    ASSERT_TRUE(launch());
    gfx::UserDefault::getInstance()->setStringForKey("CurrencyCode", "KRW");
    cStaticScheduler::sharedClass()->setIsPlay(true);
    gGlobal->setIsLogin(true);
    m_app->applicationDidEnterBackground();
    bool onResumeWhileResuming = false;
    cCallTrace::setListener([&](const std::string& name) {
        // The resume flag is up only while the return is being handled. It is read from inside the
        // music call, because it is already down again when the method comes back.
        if (name == "cSoundManager::ResumeBGM") onResumeWhileResuming = sceneManager()->getIsOnResume();
    });
    // Clearing drops the recorded calls but must leave the listener set above in place, as the
    // flag check needs it.
    cCallTrace::clear();

    m_app->applicationWillEnterForeground();
    EXPECT_TRUE(InOrder(cCallTrace::calls(), {"cSoundManager::ResumeBGM", "cStaticScheduler::CheckNetworkState",
                                              "cUtil::CancelNotification", "cIAPManager::GetSkuList",
                                              "cUtil::GetRunParam"}));
    EXPECT_TRUE(onResumeWhileResuming);
    EXPECT_FALSE(sceneManager()->getIsOnResume());
    EXPECT_TRUE(gfx::Director::getInstance()->isAnimating());
    EXPECT_FALSE(gfx::Director::getInstance()->isPaused());
    EXPECT_EQ(std::string(gGlobal->getCurrencyCode()), "KRW");

    // Without a recorded background time, logged out, no watch and no stored code.
    gfx::UserDefault::getInstance()->deleteValueForKey("CurrencyCode");
    cStaticScheduler::sharedClass()->setIsPlay(false);
    gGlobal->setIsLogin(false);
    cCallTrace::clear();
    // No applicationDidEnterBackground comes before this second return, so the background time is
    // still 0 from the first one and the steps that depend on an absence are left out.
    m_app->applicationWillEnterForeground();
    EXPECT_EQ(std::string(gGlobal->getCurrencyCode()), "USD");
    for (const char* absent : {"cUtil::CancelNotification", "BluetoothInterface::applicationWillEnterForeground",
                               "cStaticScheduler::CheckNetworkState", "cIAPManager::GetSkuList"}) {
        EXPECT_FALSE(cCallTrace::contains(absent)) << absent;
    }
    // The run parameter is asked for on every return, even when logged out and with no recorded
    // absence.
    EXPECT_TRUE(cCallTrace::contains("cUtil::GetRunParam"));
}

TEST_F(GameAppTest, DestructionDeletesTheManagersInOrder) {
    ASSERT_TRUE(launch());
    // Managers that later subsystems create on their own.
    CMessenger::sharedClass();
    // The calls here are made only for their effect of creating the object. Destruction skips
    // managers that do not exist, so each one has to be there for its destructor to show up in the
    // trace.
    CInGameData::sharedClass();
    cCiceroneAi::sharedClass();
    CSpriteManager::sharedClass();
    cStaticScheduler::sharedClass();
    STORYMODE::CStoryModeEventManager::sharedClass();
    STORYMODE::CStorySpecialStageModeManager::sharedClass();
    cFreeGachaEvent::sharedClass();
    cMailBox::sharedClass();
    cLoadingTip::sharedClass();
    cDataManager::sharedClass();
    cEventManager::sharedClass();
    cDummyData::sharedClass();
    CSkillEventManager::sharedClass();
    smartPurchasingGuidance::sharedClass();
    cClanManager::sharedClass();
    TovikLogAPI::getInstance();
    BluetoothInterface::sharedClass();

    // What is already gone when a recorded destructor runs.
    std::map<std::string, std::vector<bool>> gone;
    cCallTrace::setListener([&gone](const std::string& name) {
        // The five flags follow the order named at the Gone alias below. They use getInstance(),
        // since sharedClass() would bring back a manager that was just deleted.
        gone[name] = {CScriptMgr::getInstance() == nullptr, cSceneManager::getInstance() == nullptr,
                      cGlobal::getInstance() == nullptr, cDataFileManager::getInstance() == nullptr,
                      CLocalizeManager::getInstance() == nullptr};
    });
    // Cleared after all managers are made and right before destruction, so the trace holds nothing
    // but the teardown.
    cCallTrace::clear();
    destroyApp();

    EXPECT_TRUE(InOrder(cCallTrace::calls(),
                        {"~BluetoothInterface", "~CSpriteManager", "~cStaticScheduler", "~cNet", "~cStringTable",
                         "~CMessenger", "~CInGameData", "CUrlImageCache::clear", "~cSoundManager", "~cCiceroneAi",
                         "~STORYMODE::CStoryModeEventManager", "~STORYMODE::CStorySpecialStageModeManager",
                         "~cFreeGachaEvent", "~cMailBox", "~cLoadingTip", "~cDataManager", "~cEventManager",
                         "~cNationRankCache", "~cDummyData", "~CSkillEventManager", "~smartPurchasingGuidance",
                         "~cClanManager", "~TovikLogAPI"}));
    using Gone = std::vector<bool>;  // tutorial manager, scene manager, global state, data tables, localisation
    // The flags place managers missing from the traced list between recorded destructors. The
    // tutorial manager goes after cNet and before the string table, the scene manager and global
    // state between sound and cCiceroneAi, the data tables before the story event manager, and
    // localisation before the clan manager. A manager moved in the teardown changes one of these
    // rows.
    EXPECT_EQ(gone.at("~cNet"), Gone({false, false, false, false, false}));
    EXPECT_EQ(gone.at("~cStringTable"), Gone({true, false, false, false, false}));
    EXPECT_EQ(gone.at("~cSoundManager"), Gone({true, false, false, false, false}));
    EXPECT_EQ(gone.at("~cCiceroneAi"), Gone({true, true, true, false, false}));
    EXPECT_EQ(gone.at("~STORYMODE::CStoryModeEventManager"), Gone({true, true, true, true, false}));
    EXPECT_EQ(gone.at("~cClanManager"), Gone({true, true, true, true, true}));

    // TovikLogAPI is asked through hasInstance(), because its getInstance() creates the object, as
    // used above, and would never return null here.
    for (bool purged : {cNet::getInstance() == nullptr, cGlobal::getInstance() == nullptr,
                        cZoneManager::getInstance() == nullptr, cRoom::getInstance() == nullptr,
                        STORYMODE::CStoryModeManager::getInstance() == nullptr,
                        STORYMODE::CNetworkManager::getInstance() == nullptr, AchievementManager::getInstance() == nullptr,
                        cNavigationSystem::getInstance() == nullptr, cExchangeSystem::getInstance() == nullptr,
                        !TovikLogAPI::hasInstance()}) {
        EXPECT_TRUE(purged);
    }
    // These plain pointers are separate from the singletons' own instance, so they must be set to
    // null as well or they would point to deleted objects.
    EXPECT_EQ(gGlobal, nullptr);
    EXPECT_EQ(gStrTable, nullptr);
}

TEST_F(GameAppTest, DestructionSkipsManagersNeverCreated) {
    // Managers earlier tests of the program made go with a first application, before the one traced here.
    delete new cGameApp();
    // The trace starts over here, which drops what the first application's destruction recorded.
    cCallTrace::reset();
    cCallTrace::setEnabled(true);
    m_app = new cGameApp();
    destroyApp();
    // Clearing the image cache does not depend on any manager, so it is the one call left. The
    // whole list is compared, so a manager created during teardown would show up through its
    // recorded destructor.
    EXPECT_EQ(cCallTrace::calls(), std::vector<std::string>({"CUrlImageCache::clear"}));
}

TEST_F(GameAppTest, SocialNetworkCredentialsComeFromTheSettingAndAreNeverLogged) {
    const std::string key = "Kq7Zt0Yb3Wm9Lp2Xv5Nc8Rd4S";
    const std::string secret = "Sx8Jv2He9Cl6Ge3Sh9Ud2Av6Ja0Hu9Ip9Ds7Zf2Ph6Ym3Mh5T";
    // The values go into the environment before launch, the step that initialises the social
    // network.
    setenv(cGameApp::kTwitterKeyEnv, key.c_str(), 1);
    setenv(cGameApp::kTwitterSecretEnv, secret.c_str(), 1);

    ASSERT_TRUE(launch());
    // The application goes through background, return and destruction before the logs are
    // gathered, so lines written in each of these phases are searched too.
    m_app->applicationDidEnterBackground();
    m_app->applicationWillEnterForeground();
    destroyApp();

    // Shows that the step using the credentials really ran; otherwise their absence from the logs
    // would prove nothing.
    EXPECT_TRUE(cCallTrace::contains("cTwitter::init"));
    std::vector<std::string> everything = cCallTrace::calls();
    const std::vector<std::string> engineLines = logLines();
    everything.insert(everything.end(), engineLines.begin(), engineLines.end());
    const std::vector<std::string> q7Lines = Q7LogCapture::Lines();
    everything.insert(everything.end(), q7Lines.begin(), q7Lines.end());
    for (const std::string& line : everything) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(GameAppTest, EngineEntryBuildsTheApplicationAndShowsTheIntro) {
    std::string shown;
    // The listener is a lambda without captures, so it cannot hold a reference to the local
    // string. It reaches the string through this static pointer, which needs no capture.
    static std::string* s_shown = nullptr;
    s_shown = &shown;
    gfx::entry::setSceneChangeListener([](const char* name) { *s_shown = name; });

    // The engine entry makes the application itself, so this test does not use the fixture's
    // m_app.
    ASSERT_TRUE(gfx::entry::init(1280, 720));
    ASSERT_NE(dynamic_cast<cGameApp*>(gfx::Application::getInstance()), nullptr);
    // The name is checked after one frame has run, not directly after init.
    gfx::entry::frame(0.02f);
    EXPECT_EQ(shown, "SCENE_INTRO");
    gfx::entry::pause();
    gfx::entry::resume();
    // A further frame after pause and resume checks that the loop can go on.
    gfx::entry::frame(0.02f);

    // The listener writes to a string that ends with this test, so it is removed before shutdown
    // and cannot be called later with a dangling pointer.
    gfx::entry::setSceneChangeListener(nullptr);
    gfx::entry::shutdown();
    // Shutdown also deletes the application made by init, and with it the scene manager.
    EXPECT_EQ(gfx::Application::getInstance(), nullptr);
    EXPECT_EQ(cSceneManager::getInstance(), nullptr);
}
