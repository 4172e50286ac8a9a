// @file Tests of the scene base: the scene convention, popup layers, Back-key gate, hooks and base frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "support/TempPath.h"
#include "core/cIntroScene.h"
#include "core/cRestartScene.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/HostEngineFixture.h"
#include "host/engine/Actions.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/cGameResultScene.h"
#include "ingame/scene/cInGameLoadingScene.h"
#include "items/cExchangeSystem.h"
#include "items/cMyItemMain.h"
#include "items/cCharacterCreateSceneV49.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "lobby/cLeftBackUiDelegate.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLoginScene.h"
#include "lobby/cPatchScene.h"
#include "net/cReConnectScene.h"
#include "progress/MISSION.h"
#include "progress/cCollectionAchievementScene.h"
#include "room/cMatchModeScene.h"
#include "room/cRankScene.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "shop/cGachaScene.h"
#include "social/cFriendBaseScene.h"
#include "story/CStoryModeWorldMap.h"
#include "clan/cClanHomeScene.h"
#include "clan/cClanMainScene.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cNavigationSystem.h"
#include "ui/selfCloseNodes.h"
#include "support/ProbeRecorder.h"

namespace {

/// A scene layer that records what the base hands to its navigation and refresh hooks.
class ProbeScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(ProbeScene, SCENE_LOBBY);

    // Notes the call and gives back the answer the test chose, so a test can tell a key that was
    // never forwarded from one that the navigation turned down.
    bool OnDPADCommand(int key, float dt) override {
        padCalls.emplace_back(key, dt);
        return padAnswer;
    }
    void refresh(eVantorDataType kind, void*) override { refreshed.push_back(kind); }

    std::vector<std::pair<int, float>> padCalls;  ///< keys the navigation got
    bool padAnswer = false;                       ///< what the navigation answers
    std::vector<int> refreshed;                   ///< kinds seen by refresh

protected:
    ProbeScene() = default;
};

/// A popup-like layer with the refresh interface; may run an action inside its refresh.
class ProbePopup : public CCQ7Layer, public cUiInterface {
public:
    // Returns an autoreleased popup, or null if allocation or init fails. The caller must add it
    // to a parent or retain it before the pool is next cleared.
    static ProbePopup* create() {
        auto* popup = new (std::nothrow) ProbePopup();
        if (popup && popup->init()) {
            popup->autorelease();
            return popup;
        }
        delete popup;
        return nullptr;
    }
    void refresh(eVantorDataType kind, void*) override {
        // Recorded before the callback runs, because the callback may remove this very popup from
        // the tree.
        refreshed.push_back(kind);
        if (onRefresh) onRefresh();
    }

    std::vector<int> refreshed;       ///< kinds seen by refresh
    std::function<void()> onRefresh;  ///< run inside refresh

protected:
    ProbePopup() = default;
};

/// The scene layer (child tag 6) of an engine scene, as the base class.
cSceneBase* layerOf(gfx::Scene* scene) {
    // Gives null for a null scene, for a scene without a child of that tag and for a child of
    // another class, so callers can check all three with one assertion.
    return scene ? dynamic_cast<cSceneBase*>(scene->getChildByTag(6)) : nullptr;
}

}  // namespace

class cSceneBaseTest : public HostEngineFixture {
protected:
    void TearDown() override {
        // The engine goes first: that ends the running scene while the singletons its layer may
        // call are still there. The tutorial manager and the singletons follow, and the base
        // fixture comes last.
        gfx::test::resetEngine();
        if (m_scripts) m_scripts->release();
        // A static outlives the test, so a value left by one row would reach later tests. -1 means
        // that no tutorial is waiting.
        cMatchModeScene::s_iReserveDotoInGameTutorial = -1;
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cGNBManager>::purgeSharedClass();
        cSingleton<cSoundManager>::purgeSharedClass();
        cSingleton<selfCloseNodes>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        cSingleton<cExchangeSystem>::purgeSharedClass();
        Q7FileUtils::ResetForTest();
        HostEngineFixture::TearDown();
    }

    /// A probe scene of that id, running in the director (entered, transition finished).
    ProbeScene* runProbe(SCENE id) {
        gfx::Scene* scene = makeScene<ProbeScene>(id);
        gfx::Director::getInstance()->runWithScene(scene);
        return dynamic_cast<ProbeScene*>(layerOf(scene));
    }

    /// The process's tutorial manager for this test.
    CScriptMgr* scripts() {
        // Made on first use only. A test that has not called this runs without a tutorial manager,
        // a state the Back-key test checks before its loop.
        if (!m_scripts) m_scripts = new CScriptMgr();
        return m_scripts;
    }

    CScriptMgr* m_scripts = nullptr;  ///< owned for the test
};

TEST_F(cSceneBaseTest, EverySceneClassMakesItsNamedSceneWithTheLayerAtTag6) {
    struct Row {
        const char* cls;
        gfx::Scene* (*make)();
        // A cast needs its type at compile time, so each row carries a small function that tests
        // for its own class.
        bool (*isClass)(gfx::Node*);
        int id;
        const char* name;
    };
// One entry gives the class name as text, its factory, its type check, the id and the name.
// ROW(cLobbyScene, 4, "SCENE_LOBBY") becomes {"cLobbyScene", &cLobbyScene::scene, a cast to
// cLobbyScene, 4, "SCENE_LOBBY"}.
#define ROW(T, id, name) {#T, &T::scene, [](gfx::Node* n) { return dynamic_cast<T*>(n) != nullptr; }, id, name}
    // The ids are written as numbers and not as enumerators, so a shifted SCENE value fails here
    // and does not change both sides of the comparison at once.
    const Row rows[] = {
        ROW(cIntroScene, 1, "SCENE_INTRO"),
        ROW(cPatchScene, 2, "SCENE_PATCH"),
        ROW(cLoginScene, 3, "SCENE_LOGIN"),
        ROW(cLobbyScene, 4, "SCENE_LOBBY"),
        ROW(cCharacterCreateSceneV49, 5, "SCENE_CHARCREATE"),
        ROW(cMatchModeScene, 6, "SCENE_MATCHMODE"),
        ROW(cRoomScene, 8, "SCENE_ROOM"),
        ROW(cInGameLoadingScene, 9, "SCENE_INGAMELOADING"),
        ROW(CSceneGame, 10, "SCENE_INGAME"),
        ROW(cRankScene, 19, "SCENE_RANKBASE"),
        ROW(cFriendBaseScene, 20, "SCENE_FRIENDBASE"),
        ROW(CStoryModeWorldMap, 22, "SCENE_STORYMODE"),
        ROW(cGachaScene, 23, "SCENE_GACHA"),
        ROW(cGameResultScene, 25, "SCENE_GAMERESULT"),
        ROW(cMyItemMain, 26, "SCENE_MYITEMMAIN"),
        ROW(cCollectionAchievementScene, 30, "SCENE_COLLECTION_ACHIEVEMENT"),
        ROW(cClanMainScene, 31, "SCENE_CLANMAIN"),
        ROW(cClanHomeScene, 32, "SCENE_CLANHOME"),
        ROW(cReConnectScene, 35, "SCENE_RECONNECT"),
        ROW(cRestartScene, 36, "SCENE_RESTART"),
    };
#undef ROW
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cls);
        gfx::Scene* scene = row.make();
        ASSERT_NE(nullptr, scene);
        EXPECT_EQ(row.name, scene->getName());
        EXPECT_EQ(1u, scene->getChildrenCount()) << "the layer is the scene's only child";
        cSceneBase* layer = layerOf(scene);
        ASSERT_NE(nullptr, layer);
        EXPECT_TRUE(row.isClass(layer));
        EXPECT_EQ(row.id, layer->getSceneID());
    }
}

TEST_F(cSceneBaseTest, ConstructionMakesBothPopupLayersAtTheirZOrdersAndPlainDefaults) {
    ProbeScene* layer = ProbeScene::node();
    ASSERT_NE(nullptr, layer);
    cUiPopupLayer* popup = layer->getPopupLayer();
    cUiPopupLayer* system = layer->getSystemPopupLayer();
    ASSERT_NE(nullptr, popup);
    ASSERT_NE(nullptr, system);
    EXPECT_NE(popup, system);
    EXPECT_EQ(layer, popup->getParent());
    EXPECT_EQ(layer, system->getParent());
    // The two orders are 2^25 and 2^29, which keeps system popups above ordinary ones and leaves
    // wide room below both for the scene's own children.
    EXPECT_EQ(33554432, popup->getLocalZOrder());
    EXPECT_EQ(536870912, system->getLocalZOrder());
    EXPECT_EQ(layer->getChildren().back(), system) << "the system popup layer is drawn above everything";

    EXPECT_EQ(SCENE_NONE, layer->getSceneID()) << "node() alone gives no scene id";
    EXPECT_FALSE(layer->getTouchUse());
    EXPECT_FALSE(layer->getIsSPTimeOn());
    EXPECT_EQ(ROOM_INFOR_BUTTON_NONE, layer->getInforButtonState());
    EXPECT_TRUE(layer->isKeypadEnabled());
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_EQ(nullptr, layer->getUILayer());
    EXPECT_EQ(nullptr, layer->getChatLayerUI());

    // One call has to change two things: the scene's own flag and the engine's touch listening.
    // Both were checked to be off above.
    layer->TouchEnable();
    EXPECT_TRUE(layer->getTouchUse());
    EXPECT_TRUE(layer->isTouchEnabled());
}

TEST_F(cSceneBaseTest, PopupLayerPointerStaysValidWhenTheTreeDropsTheLayer) {
    // Held by a counted pointer because the pool is cleared below, which would otherwise free a
    // layer that has no parent.
    gfx::RefPtr<ProbeScene> layer = ProbeScene::node();
    layer->removeAllChildrenWithCleanup(true);  // a scene that clears its whole tree
    // Drops the references still waiting in the pool, so that the count below shows real owners
    // only.
    gfx::AutoreleasePool::getInstance()->clear();
    cUiPopupLayer* original = layer->getPopupLayer();
    ASSERT_NE(nullptr, original);
    EXPECT_EQ(1u, original->getReferenceCount()) << "the base keeps its own reference";

    gfx::RefPtr<cUiPopupLayer> other = cUiPopupLayer::create();
    // Adds a second reference, which lets the old layer outlive its replacement. The count goes
    // from 2 to 1 when the setter lets go, and the object can still be read.
    gfx::RefPtr<cUiPopupLayer> keepOriginal = original;
    layer->setPopupLayer(other.get());
    EXPECT_EQ(other.get(), layer->getPopupLayer());
    EXPECT_EQ(1u, keepOriginal->getReferenceCount()) << "the setter released the old layer";
    EXPECT_EQ(nullptr, other->getParent()) << "the setter does not add the layer";
}

TEST_F(cSceneBaseTest, PadKeysReachTheNavigationOnlyWhenPressed) {
    struct Row {
        const char* name;
        bool pressed;
        bool navigationAnswer;
        bool expected;
        size_t calls;
    };
    // The release row sets the navigation's answer to true, so its false result can only come from
    // the hook being skipped. The other two rows show that a press passes the answer through
    // unchanged.
    const Row rows[] = {
        {"release is not forwarded", false, true, false, 0},
        {"press handled", true, true, true, 1},
        {"press not handled", true, false, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProbeScene* layer = ProbeScene::node();
        layer->padAnswer = row.navigationAnswer;
        EXPECT_EQ(row.expected, layer->onPadKeyState(1011, row.pressed, 0.25f));
        ASSERT_EQ(row.calls, layer->padCalls.size());
        // The release row leaves the list empty, so there is no first call to look at.
        if (row.calls) {
            EXPECT_EQ(1011, layer->padCalls[0].first);
            EXPECT_FLOAT_EQ(0.25f, layer->padCalls[0].second);
        }
    }
}

// A true result from _keyBackClicked means that the key is ignored. Each of the three causes is
// tried alone, so none can hide behind another.
TEST_F(cSceneBaseTest, BackKeyGateIgnoresTheKeyWhileBlockedInTransitionOrInATutorial) {
    struct Row {
        const char* name;
        // How often the key is disabled. The manager counts these calls, and the gate is shut at 1
        // as well as at 2.
        int blocks;
        bool transition;
        bool tutorial;
        bool ignored;
    };
    const Row rows[] = {
        {"free", 0, false, false, false},
        {"blocked once", 1, false, false, true},
        {"blocked twice", 2, false, false, true},
        {"transition with the counter at 0", 0, true, false, true},
        {"tutorial running", 0, false, true, true},
    };
    ProbeScene* layer = ProbeScene::node();
    // Has to come before the loop: the rows create both managers, and this case is about having
    // neither.
    EXPECT_FALSE(layer->_keyBackClicked()) << "no manager, no tutorial manager: the key is handled";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new manager per row brings the block count back to 0, otherwise the blocks of earlier
        // rows would add up.
        cSingleton<cSceneManager>::purgeSharedClass();
        cSceneManager* manager = cSingleton<cSceneManager>::sharedClass();
        for (int i = 0; i < row.blocks; ++i) manager->setKeyBackEnabled(false);
        manager->setIsSceneTransition(row.transition);
        // Written in every row, false included, because the tutorial manager is kept from one row
        // to the next.
        scripts()->SetUseOutGameScript(row.tutorial);
        EXPECT_EQ(row.ignored, layer->_keyBackClicked());
    }
}

TEST_F(cSceneBaseTest, MusicOnEnteringFollowsTheSceneId) {
    // Differs from both 5 and 0, so music left alone, lobby music and silence can be told apart.
    constexpr int kUnchanged = 3;  // music playing before the scene enters
    struct Row {
        SCENE id;
        int music;
    };
    const Row rows[] = {
        {SCENE_INTRO, kUnchanged},       // the intro does not touch the music
        {SCENE_PATCH, kUnchanged},       {SCENE_LOGIN, kUnchanged},
        {SCENE_LOBBY, 5},                {SCENE_CHARCREATE, 5},
        {SCENE_INGAME, 5},               {SCENE_CLANHOME, 5},
        {SCENE_RECONNECT, 0},            {SCENE_RESTART, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        gfx::test::resetEngine();
        // Played again for each row, since the scene of the row before may have changed it.
        cSingleton<cSoundManager>::sharedClass()->PlayBGM(kUnchanged, true, true, true);
        runProbe(row.id);
        EXPECT_EQ(row.music, cSingleton<cSoundManager>::sharedClass()->getCurBGM());
    }
    // Called directly, the intro stops the music.
    ProbeScene* intro = runProbe(SCENE_INTRO);
    // The table shows that entering the intro leaves the music as it was. Here the track is
    // started again after entry, so the 0 below comes from the direct call alone.
    cSingleton<cSoundManager>::sharedClass()->PlayBGM(kUnchanged, true, true, true);
    intro->ChangeBGM();
    EXPECT_EQ(0, cSingleton<cSoundManager>::sharedClass()->getCurBGM());
}

TEST_F(cSceneBaseTest, EnterTransitionFinishedRestoresInputAndRollsPopupsAfterADelay) {
    struct Row {
        const char* name;
        SCENE id;
        // -1 means that nothing waits, while 0 already counts as a waiting tutorial. It holds back
        // the lobby only: the room row has 3 waiting and continues.
        int reservedInGameTutorial;
        bool continues;  // tutorial check and completed-mission popups
    };
    const Row rows[] = {
        {"lobby", SCENE_LOBBY, -1, true},
        {"lobby with an in-game tutorial waiting", SCENE_LOBBY, 0, false},
        {"room with an in-game tutorial waiting", SCENE_ROOM, 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gfx::test::resetEngine();
        cMatchModeScene::s_iReserveDotoInGameTutorial = row.reservedInGameTutorial;
        scripts();  // the tutorial manager the scene asks
        // This count and the mission count below are not reset between rows, so the test compares
        // differences and not totals.
        const int checksBefore = testprobe::tutorialCalls().checkPlayOutGameScriptCount;
        const int missionsBefore = MISSION::getAutoCompleteMissionShowPopupCount();
        cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
        // Serves as a marker: the text stays in its slot until the delayed step takes it, which
        // shows both when that step ran and whether it ran.
        navigation->setSceneOptionData(1002, "kept exchange notice");
        cSceneManager* manager = cSingleton<cSceneManager>::sharedClass();
        // Set to the opposite of what entering should leave behind, as are the currency list and
        // the keypad below. Without this the checks would pass even if entering did nothing.
        manager->setIsSceneTransition(true);
        cSingleton<cNavigationSystem>::sharedClass()->pushCurrencyType(2);

        // The scene is put together by hand here, because the keypad has to be switched off
        // between making the layer and entering it.
        ProbeScene* layer = ProbeScene::node();
        layer->setSceneID(row.id);
        layer->setKeypadEnabled(false);
        gfx::Scene* scene = gfx::Scene::create();
        scene->addChild(layer, 0, kSceneLayerTag);
        gfx::Director::getInstance()->runWithScene(scene);

        EXPECT_TRUE(layer->isKeypadEnabled());
        EXPECT_TRUE(cSingleton<cNavigationSystem>::sharedClass()->getCurrencyTypeList().empty());
        EXPECT_FALSE(manager->getIsSceneTransition());
        EXPECT_EQ(row.continues ? 1 : 0, testprobe::tutorialCalls().checkPlayOutGameScriptCount - checksBefore);
        EXPECT_EQ(missionsBefore, MISSION::getAutoCompleteMissionShowPopupCount()) << "not before the delay";
        EXPECT_EQ(navigation->peekSceneOptionData(1002), "kept exchange notice") << "not before the delay";
        // Five frames of 0.02 s make 0.1 s, which must be enough for the delayed step to run.
        gfx::test::stepFrames(5, 0.02f);
        const int rolled = row.continues ? 1 : 0;
        EXPECT_EQ(rolled, MISSION::getAutoCompleteMissionShowPopupCount() - missionsBefore);
        EXPECT_EQ(row.continues, navigation->peekSceneOptionData(1002).empty()) << "the kept exchange notice is taken";
        // In the row that does not continue, the notice is still there and would otherwise outlast
        // the loop.
        navigation->removeSceneOptionData(1002);
    }
}

TEST_F(cSceneBaseTest, EndSceneClearsIndicatorsInputCallbacksAndForgetsSelfClosingNodes) {
    ProbeScene* layer = runProbe(SCENE_LOBBY);
    // The three nodes are held here so that they can still be inspected after EndScene has taken
    // some of them out of the tree.
    gfx::RefPtr<gfx::Node> indicator = gfx::Node::create();
    gfx::RefPtr<gfx::Node> ping = gfx::Node::create();
    gfx::RefPtr<gfx::Node> balloon = gfx::Node::create();
    layer->addChild(indicator.get(), 1073741824, SceneChildTag_WaitingIndicator);
    layer->addChild(ping.get(), 1000002, SceneChildTag_PingBox);
    layer->getPopupLayer()->addChild(balloon.get());
    // Lasts far longer than the test, so finding no running action afterwards proves that the
    // removal stopped it and that it did not simply end.
    indicator->runAction(gfx::DelayTime::create(5.0f));
    cSingleton<selfCloseNodes>::sharedClass()->Push(balloon.get());
    cSceneManager* manager = cSingleton<cSceneManager>::sharedClass();
    // The callback is registered under the layer, so one that stayed behind would still refer to a
    // scene that has ended.
    manager->insertChangeMyInfoCallback(layer, [] {});
    ASSERT_EQ(1u, manager->getMyInfoCallbackCount());

    layer->EndScene();

    EXPECT_EQ(nullptr, layer->getChildByTag(SceneChildTag_WaitingIndicator));
    EXPECT_EQ(nullptr, layer->getChildByTag(SceneChildTag_PingBox));
    EXPECT_EQ(0u, indicator->getNumberOfRunningActions()) << "removed with clean-up";
    EXPECT_FALSE(layer->isKeypadEnabled());
    // Read together with the next check: the list is emptied, yet the balloon keeps its parent.
    // EndScene drops the bookkeeping and leaves the nodes to the popup layer.
    EXPECT_EQ(0u, cSingleton<selfCloseNodes>::sharedClass()->getCount());
    EXPECT_EQ(layer->getPopupLayer(), balloon->getParent()) << "self-closing nodes are forgotten, not removed";
    EXPECT_EQ(0u, manager->getMyInfoCallbackCount());
    EXPECT_NE(nullptr, layer->getPopupLayer()) << "the popup layers live as long as the scene";
}

TEST_F(cSceneBaseTest, RefreshAllReachesTheLayerAndEveryNestedInterfaceEvenWhenARefreshRemovesNodes) {
    ProbeScene* layer = ProbeScene::node();
    ProbePopup* first = ProbePopup::create();
    ProbePopup* second = ProbePopup::create();
    ProbePopup* nested = ProbePopup::create();
    // Does not have the refresh interface, so the popup below it shows where the walk stops.
    gfx::Node* plain = gfx::Node::create();
    ProbePopup* underPlain = ProbePopup::create();
    layer->getPopupLayer()->addChild(first);
    layer->getPopupLayer()->addChild(second);
    second->addChild(nested);
    layer->addChild(plain);
    plain->addChild(underPlain);
    // Keeps the second popup, and through it the nested one, alive after they are closed, so that
    // their records can be read at the end.
    gfx::RefPtr<ProbePopup> keepSecond = second;
    // The first popup to be refreshed closes all of them, itself included, while the walk is still
    // going on. The walk therefore cannot depend on the live child list: the second popup and its
    // nested one must still be told, once each.
    first->onRefresh = [&] { layer->getPopupLayer()->closeAllpopup(); };

    layer->refreshAll(VantorDataCurrency, nullptr);

    EXPECT_EQ(std::vector<int>{VantorDataCurrency}, layer->refreshed);
    EXPECT_EQ(std::vector<int>{VantorDataCurrency}, first->refreshed);
    EXPECT_EQ(std::vector<int>{VantorDataCurrency}, keepSecond->refreshed) << "removed during the walk, told once";
    EXPECT_EQ(std::vector<int>{VantorDataCurrency}, nested->refreshed);
    EXPECT_TRUE(underPlain->refreshed.empty()) << "a child without the interface ends the walk there";
    // The base has no script commands of its own and answers 0 to any of them.
    EXPECT_EQ(0, layer->onscriptCommandMessage("any", 1, 2));
}

TEST_F(cSceneBaseTest, TopBarSwitchesActOnlyOnATopBarAndItsPresentInformationButtons) {
    ProbeScene* bare = ProbeScene::node();
    // The tag alone must not be enough. If the child were taken for a top bar without a check of
    // its type, the two calls below would work on the wrong kind of object.
    bare->addChild(gfx::Node::create(), 0, SceneChildTag_TopUI);  // tag 8 but not a top bar
    bare->setEnableBaseUI(false);
    bare->SetInforButtonEnable(false);  // nothing to do, nothing breaks

    ProbeScene* layer = ProbeScene::node();
    cGNB_TopUI* bar = cGNB_TopUI::create();
    layer->addChild(bar, 0, SceneChildTag_TopUI);
    CCQ7MenuItemSprite* more1 = CCQ7MenuItemSprite::create();
    CCQ7MenuItemSprite* more3 = CCQ7MenuItemSprite::create();
    CCQ7MenuItemSprite* other = CCQ7MenuItemSprite::create();
    bar->addChild(more1, 0, "<btn>more1");
    // The gap is deliberate: the switch must step over the missing second button and still reach
    // the third.
    bar->addChild(more3, 0, "<btn>more3");  // "<btn>more2" is missing
    bar->addChild(other, 0, "<btn>shop");

    layer->SetInforButtonEnable(false);
    EXPECT_FALSE(more1->getIsEnabled());
    EXPECT_FALSE(more3->getIsEnabled());
    // A button under another name must keep its state, so the switch goes by name and not by all
    // the children of the bar.
    EXPECT_TRUE(other->getIsEnabled());
    layer->SetInforButtonEnable(true);
    EXPECT_TRUE(more1->getIsEnabled());
    EXPECT_TRUE(more3->getIsEnabled());

    // Takes the same route to the bar's information buttons through the wider switch, and again
    // the shop button stays enabled.
    layer->setEnableBaseUI(false);
    EXPECT_FALSE(more1->getIsEnabled()) << "the bar's buttons follow the switch";
    EXPECT_TRUE(other->getIsEnabled());
    layer->setEnableBaseUI(true);
    EXPECT_TRUE(more1->getIsEnabled());
}

TEST_F(cSceneBaseTest, BuildBaseUIAddsTheLoopingFrameWhenItLoadsAndAlwaysInitialisesTheBars) {
    const std::string file = testsupport::TempPath("cSceneBase_test_bg.q7spr");
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(nullptr, out);
    // Holds just what the frame needs, two named multi scenes. The second is used further down to
    // build the frame again.
    std::fputs("{\"multiScenes\":[{\"name\":\"bg\",\"playTime\":1000},{\"name\":\"bg2\",\"playTime\":1000}]}", out);
    std::fclose(out);
    struct BackDelegate : cLeftBackUiDelegate {} delegate;

    struct Row {
        const char* name;
        const char* file;
        const char* scene;
        bool top;
        bool back;
        // Whether a frame is expected. It takes a file that loads and a scene name, while the bars
        // have to be set up in every row.
        bool frame;
    };
    const Row rows[] = {
        {"frame, bars and back button", file.c_str(), "bg", true, true, true},
        {"null file still sets up the bars", nullptr, "bg", true, false, false},
        {"missing file", "/nonexistent/cSceneBase_test.q7spr", "bg", true, true, false},
        {"no scene name, no top bar: no back button", file.c_str(), nullptr, false, true, false},
    };
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new manager for each row, so that the check at the end of the loop cannot pass on what
        // an earlier row set up.
        cSingleton<cGNBManager>::purgeSharedClass();
        ProbeScene* layer = ProbeScene::node();
        layer->buildBaseUI(row.file, row.scene, row.top, false, row.back, &delegate);

        auto* frame = dynamic_cast<CCQ7Sprite*>(layer->getChildByTag(SceneChildTag_BaseUI));
        EXPECT_EQ(row.frame, frame != nullptr);
        if (frame) {
            EXPECT_EQ(zOrder_BGSprite, frame->getLocalZOrder());
            EXPECT_EQ(CCQ7Sprite::kDrawingTypeMultiScene, frame->aniGetDrawingType());
            EXPECT_EQ("bg", frame->getMultiSceneName());
            EXPECT_TRUE(frame->aniGetPlayLoop());
            EXPECT_TRUE(frame->aniIsPlaying());
            // The frame is centred on at most 1280 units of width: a window 1136 wide gives 568,
            // one 1600 wide gives 640 and not 800. The height has no such limit.
            EXPECT_FLOAT_EQ(std::min(window.width, 1280.0f) / 2.0f, frame->getPositionX());
            EXPECT_FLOAT_EQ(window.height / 2.0f, frame->getPositionY());
        }
        EXPECT_FALSE(cSingleton<cGNBManager>::sharedClass()->isWaitChangeScene()) << "the bars were set up";
    }

    ProbeScene* layer = ProbeScene::node();
    layer->buildBaseUI(file.c_str(), "bg", true, true, true, nullptr);
    layer->buildBaseUI(file.c_str(), "bg2", true, true, true, nullptr);
    int frames = 0;
    // Counted by hand, because a lookup by tag gives back a single child and would not show a
    // second frame.
    for (gfx::Node* child : layer->getChildren()) frames += child->getTag() == SceneChildTag_BaseUI ? 1 : 0;
    EXPECT_EQ(1, frames) << "a rebuild replaces the frame";
    // A top bar is put on the layer by hand, so that there is surely one for removeBaseUI to clear
    // along with the frame.
    layer->addChild(cGNB_TopUI::create(), 100, SceneChildTag_TopUI);
    layer->removeBaseUI();
    EXPECT_EQ(nullptr, layer->getChildByTag(SceneChildTag_BaseUI));
    EXPECT_EQ(nullptr, layer->getChildByTag(SceneChildTag_TopUI)) << "the bars of the layer are cleared";
    std::remove(file.c_str());
}

TEST_F(cSceneBaseTest, RestartSceneRemovesTheScenesThenRebuildsTheStartUpScenesInTwoSteps) {
    cSceneManager* manager = cSingleton<cSceneManager>::sharedClass();
    gfx::Scene* restart = cRestartScene::scene();
    manager->_InsertScene(SCENE_RESTART, restart);
    // Stands for any scene that is open at restart. It must vanish in the first step and, not
    // being a start-up scene, must not return in the second.
    manager->_InsertScene(SCENE_LOBBY, makeScene<ProbeScene>(SCENE_LOBBY));
    gfx::Director::getInstance()->runWithScene(restart);
    // Asks the manager anew on each call, since the list changes between the steps.
    auto contains = [manager](int id) {
        const std::vector<int> ids = manager->getRegisteredSceneIDs();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };

    layerOf(restart)->StartScene();
    gfx::test::stepFrames(4, 0.02f);  // 0.08 s
    EXPECT_TRUE(contains(SCENE_LOBBY)) << "nothing before the first 0.1 s";
    // Six frames now make 0.12 s, one past the 0.1 s mark, so the first step has run. The second
    // cannot have, as its own 0.1 s starts only then.
    gfx::test::stepFrames(2, 0.02f);  // 0.12 s
    EXPECT_FALSE(contains(SCENE_LOBBY)) << "the scenes are removed after 0.1 s";
    EXPECT_FALSE(contains(SCENE_INTRO));
    // The first step may run as late as 0.12 s, and another 0.1 s ends at 0.22 s. That is eleven
    // frames in all, so five more are needed here.
    gfx::test::stepFrames(5, 0.02f);  // 0.22 s
    EXPECT_TRUE(contains(SCENE_INTRO)) << "the start-up scenes are back after another 0.1 s";
    EXPECT_TRUE(contains(SCENE_PATCH));
    EXPECT_TRUE(contains(SCENE_RECONNECT));
    EXPECT_TRUE(contains(SCENE_RESTART)) << "the restart scene stays";
    EXPECT_FALSE(contains(SCENE_LOBBY));
}
