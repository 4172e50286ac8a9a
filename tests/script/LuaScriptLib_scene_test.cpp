// @file Tests of the tutorial module's scene, lobby and demonstration-data functions called from the tutorial Lua
// state: control positions, scene commands and tab commands, scroll locks and refreshes, the navigation bars and the
// demonstration cards, skills, cubes, hearts and mails (with uids given as text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/SceneManagerTestSupport.h"
#include "data/cCardTarnelItem.h"
#include "data/cCubeItem.h"
#include "data/cDummyData.h"
#include "data/cMailBoxInfo.h"
#include "data/cSkillItem.h"
#include "data/cSocialPointInfo.h"
#include "items/cMyItemAccInventory.h"
#include "items/cMyItemMain.h"
#include "lobby/cGNBManager.h"
#include "room/cMatchModeScene.h"
#include "script/CScriptMgr.h"
#include "script/cLuaManager.h"
#include "script/cScriptSystem.h"
#include "story/CStoryModeWorldMap.h"
#include "text/cUtil.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// A scene that answers script commands with a + 100, names one control "<btn>go" and records its refreshes.
class CommandScene : public cSceneBase {
public:
    // The constructor is protected; createSceneLayer, a friend, builds the scene.
    static CommandScene* node() { return createSceneLayer<CommandScene>(); }
    template <class U>
    friend U* ::createSceneLayer();

    // Keeps the call as text, such as "go(1,2)", so that order and arguments can be compared at
    // once. The reply a + 100 proves that the scene answered, since 0 is what a script gets when
    // nobody did.
    int onscriptCommandMessage(const char* command, int a, int b) override {
        commands.push_back(std::string(command) + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
        return a + 100;
    }
    gfx::Node* _getMainUIButtonNode(const char* name) override {
        // Null for any other name makes the position functions fall back to the default given by
        // the script.
        return std::string(name) == "<btn>go" ? control : nullptr;
    }
    void refresh(eVantorDataType kind, void* data) override {
        refreshes.push_back(kind);
        // Kind 39 carries a pointer to a bool with the lock state, which is read at once and not
        // kept.
        if (kind == 39 && data) lockSeen = *static_cast<bool*>(data) ? 1 : 0;
    }
    bool init() override {
        // The base is set up first, since the control is then added to this scene as a child.
        if (!cSceneBase::init()) return false;
        control = gfx::Node::create();
        control->setContentSize(gfx::Size(40, 20));
        control->setPosition(gfx::Vec2(300, 200));
        addChild(control);
        return true;
    }

    std::vector<std::string> commands;
    std::vector<int> refreshes;
    // -1 until a refresh of kind 39 with data arrives, then 1 for locked or 0 for unlocked.
    int lockSeen = -1;
    // Not owned through this pointer: the scene holds the node as its child.
    gfx::Node* control = nullptr;

protected:
    CommandScene() = default;
};

/// A popup-layer child that answers script commands with a + 200.
class TabPopup : public gfx::Node, public cUiInterface {
public:
    // The popup is autoreleased, so it has to be added to a parent in the same frame to stay
    // alive.
    static TabPopup* make() {
        auto* popup = new TabPopup();
        popup->init();
        popup->autorelease();
        return popup;
    }
    int onscriptCommandMessage(const char* command, int a, int) override {
        last = command;
        // The offset of 200 tells this reply apart from the scene's, which adds 100.
        return a + 200;
    }
    std::string last;
};

// Puts a CommandScene in the lobby's place and shows it, so the script functions act on a scene
// that records them.
class ModuleSceneTest : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        for (SCENE id : {SCENE_LOBBY}) {
            // The entry already held for this id is taken out before the recording scene goes in
            // under the same id.
            manager->_RemoveScene(id);
            manager->_InsertScene(id, makeScene<CommandScene>(id));
        }
        showScene(SCENE_LOBBY);
        tutorials = new CScriptMgr;
        // The demonstration data is a singleton; dropping it here makes each test start with an
        // empty set.
        cDummyData::purgeSharedClass();
    }
    void TearDown() override {
        cDummyData::purgeSharedClass();
        // A static that the sort function writes, so it would outlast the test.
        cMyItemAccInventory::s_iFirstInsertInventorySkillUID = 0;
        delete tutorials;
        SceneManagerFixture::TearDown();
    }
    // Null if the scene stored under the id is not a CommandScene.
    CommandScene* scene(SCENE id) { return dynamic_cast<CommandScene*>(manager->GetSceneBase(id)); }
    /// The chunk's one result as a text ("error: ..." when it failed).
    static std::string eval(const std::string& expression) {
        lua_State* L = cLuaManager::m_pSelfInstance->getLuaState();
        // The result goes through a local because tostring raises an error when called with no
        // value at all; a function that returns nothing thus yields "nil".
        const std::string chunk = "local v = " + expression + " return tostring(v)";
        // The text is copied into the string before the stack is cleared, since Lua owns the
        // characters.
        std::string out = luaL_dostring(L, chunk.c_str()) == 0 ? lua_tostring(L, -1)
                                                               : std::string("error: ") + lua_tostring(L, -1);
        lua_settop(L, 0);
        return out;
    }
    // Wraps statements in a function without a return value, so success reads "nil" and a Lua
    // error shows up as the differing text.
    static void run(const std::string& chunk) { EXPECT_EQ("nil", eval("(function() " + chunk + " end)()")) << chunk; }

    CScriptMgr* tutorials = nullptr;
};

TEST_F(ModuleSceneTest, ControlPositionsAndSceneCommandsReachTheShownScene) {
    // Computed from the control itself, so the rows do not depend on the window size or the
    // scene's placement.
    const gfx::Vec2 centre = cUtil::getNodeCenterWorldPosition(scene(SCENE_LOBBY)->control);
    const struct {
        const char* expression;
        std::string value;
    } rows[] = {
        {"PT.GETUICONTROLPOSITION_X('<btn>go', 7)", std::to_string(static_cast<int>(centre.x))},
        {"PT.GETUICONTROLPOSITION_Y('<btn>go', 7)", std::to_string(static_cast<int>(centre.y))},
        {"PT.GETUICONTROLPOSITION_X('<btn>none', 7.9)", "7"},
        {"PT.GETUICONTROLPOSITION_Y()", "0"},
        {"PT.SHOW_POPUP_TAB(8, 3)", "103"},
        {"PT.SHOW_POPUP_TAB(4, 2)", "0"},
        {"PT.SHOW_POPUP_TAB(40, 2)", "0"},
        {"PT.SHOW_POPUP_TAB(100, 1)", "101"},
        {"PT.SHOW_POPUP_TAB(21, 5)", "0"},
        {"PT.SHOW_POPUP_TAB(7, 5)", "0"},
    };
    // An unknown control gives the default cut to an integer, 7.9 to 7, or 0 without one. Tab
    // kinds 8 and 100 reach the lobby, so 3 comes back as 103 and 1 as 101; the other kinds find
    // no receiver and give 0.
    for (const auto& row : rows) EXPECT_EQ(row.value, eval(row.expression)) << row.expression;
    // An empty command is not sent. The visibility argument arrives as 0 or 1, so 5 becomes 1, and
    // missing numbers arrive as 0.
    run("PT.SCENECOMMAND('go', 1, 2) PT.SCENECOMMAND('', 1, 2) PT.SET_VISIBLE_INGAME_UI('ui', 5, 9)"
        " PT.SET_VISIBLE_INGAME_UI('ui')");
    // The first two entries come from the table above, which also shows that the rows giving 0
    // sent the lobby nothing.
    EXPECT_EQ((std::vector<std::string>{"tab(3,0)", "ShowMatchGuidePopup(1,0)", "go(1,2)", "ui(1,9)", "ui(0,0)"}),
              scene(SCENE_LOBBY)->commands);

    TabPopup* mailbox = TabPopup::make();
    // Kind 20 goes to the popup layer's child with tag 124, so the reply is 5 + 200 and not 5 +
    // 100.
    scene(SCENE_LOBBY)->getPopupLayer()->addChild(mailbox, 0, 124);
    EXPECT_EQ("205", eval("PT.SHOW_POPUP_TAB(20, 5)"));
    EXPECT_EQ("tab", mailbox->last);

    // The my-items kinds only while that scene is shown.
    manager->_RemoveScene(SCENE_MYITEMMAIN);
    manager->_InsertScene(SCENE_MYITEMMAIN, makeScene<CommandScene>(SCENE_MYITEMMAIN));
    showScene(SCENE_MYITEMMAIN);
    // The same two calls gave 0 while the lobby was shown.
    EXPECT_EQ("102", eval("PT.SHOW_POPUP_TAB(4, 2)"));
    EXPECT_EQ("102", eval("PT.SHOW_POPUP_TAB(40, 2)"));
}

TEST_F(ModuleSceneTest, CloseAllPopupKeepsTheTwoKeptTagsAtTheirOrder) {
    cUiPopupLayer* layer = scene(SCENE_LOBBY)->getPopupLayer();
    // Each order is ten times the tag, so a kept node that came back with another order would be
    // noticed.
    for (int tag : {308, 69, 5, 6}) layer->addChild(gfx::Node::create(), tag * 10, tag);
    run("PT.CLOSE_ALLPOPUP()");
    EXPECT_NE(nullptr, layer->getChildByTag(5)) << "an instant action on the scene: not before the next frame";
    // Lets the action run; until then the popups are all still there.
    settle();
    EXPECT_EQ(nullptr, layer->getChildByTag(5));
    EXPECT_EQ(nullptr, layer->getChildByTag(6));
    ASSERT_NE(nullptr, layer->getChildByTag(308));
    EXPECT_EQ(3080, layer->getChildByTag(308)->getLocalZOrder());
    ASSERT_NE(nullptr, layer->getChildByTag(69));
    EXPECT_EQ(690, layer->getChildByTag(69)->getLocalZOrder());
}

TEST_F(ModuleSceneTest, ScrollLocksRefreshesAndOtherScenesHooks) {
    // These three are the real scenes, present in the manager while the lobby stays the shown one.
    manager->_InsertScene(SCENE_MYITEMMAIN, cMyItemMain::scene());
    manager->_InsertScene(SCENE_MATCHMODE, cMatchModeScene::scene());
    manager->_InsertScene(SCENE_STORYMODE, CStoryModeWorldMap::scene());
    run("PT.LOCK_SCROLL(3) PT.UNLOCK_SCROLL(3) PT.LOCK_SCROLL(1) PT.LOCK_SCROLL(4) PT.LOCK_SCROLL(9) PT.LOCK_SCROLL(2)"
        " PT.UNLOCK_SCROLL(2)");
    EXPECT_TRUE(cCallTrace::contains("cMyItemMain::ToturialLockScroll(1)")) << "while the lobby is shown";
    EXPECT_TRUE(cCallTrace::contains("cMyItemMain::ToturialLockScroll(0)"));
    run("PT.LOCK_SCROLL(5)");
    EXPECT_EQ(1, scene(SCENE_LOBBY)->lockSeen);
    run("PT.UNLOCK_SCROLL(5) PT.UPDATE_CARD_SCROLL() PT.CHARACTER_CREATE_END_INTRO()");
    EXPECT_EQ(0, scene(SCENE_LOBBY)->lockSeen);
    // Lock, unlock, card scroll and intro end, in that order. The earlier lock calls with other
    // kinds sent the lobby no refresh, or the list would be longer.
    EXPECT_EQ((std::vector<int>{39, 39, 22, 47}), scene(SCENE_LOBBY)->refreshes);

    scene(SCENE_LOBBY)->getPopupLayer()->addChild(gfx::Node::create(), 0, 124);  // not a mailbox popup
    // The node under tag 124 has the wrong type, so the mail scroll calls must pass over it
    // without an error.
    run("PT.UPDATE_MAIL_SCROLL(1) PT.UPDATE_MAIL_SCROLL(7) PT.MAGICITEMINVENTORY_SORTBYUID(4501)");
    EXPECT_EQ(4501, cMyItemAccInventory::s_iFirstInsertInventorySkillUID);

    run("PT.SET_CHANNEL_SCROLL(40)");
    auto* match = dynamic_cast<cMatchModeScene*>(manager->GetSceneBase(SCENE_MATCHMODE));
    ASSERT_NE(nullptr, match);
    EXPECT_FLOAT_EQ(0.0f, match->getScrollPos()) << "only while the match-mode scene is shown";

    net->setServerConnected(true);
    // From the lobby this call only starts the scene change, which settle() completes; the episode
    // number 3 is not carried over.
    run("PT.STORY_MODE_MOVE_ESP(3)");
    settle();
    EXPECT_EQ(SCENE_STORYMODE, manager->getCurSceneID()) << "a change to the world map";
    auto* map = dynamic_cast<CStoryModeWorldMap*>(manager->GetSceneBase(SCENE_STORYMODE));
    ASSERT_NE(nullptr, map);
    EXPECT_NE(3, map->getCurEpisode()) << "the change alone moves nothing";
    run("PT.STORY_MODE_MOVE_ESP(4)");
    EXPECT_EQ(4, map->getCurEpisode()) << "shown: the map moves itself";
}

TEST_F(ModuleSceneTest, NavigationBarHoldsAndMarks) {
    // The two arguments are the holds of bars 0 and 1, and each call replaces both. Any non-zero
    // value holds, as the 2 below shows.
    run("PT.HOLD_GNBBAR(1, 0)");
    tutorials->SetUseOutGameScript(true);
    EXPECT_TRUE(tutorials->isHoldGNBwithTutorial(0));
    EXPECT_FALSE(tutorials->isHoldGNBwithTutorial(1));
    run("PT.HOLD_GNBBAR(0, 2)");
    EXPECT_FALSE(tutorials->isHoldGNBwithTutorial(0));
    EXPECT_TRUE(tutorials->isHoldGNBwithTutorial(1));
    cGNBManager* bars = cSingleton<cGNBManager>::sharedClass();
    // The count is compared as a difference, so updates made before this point do not matter.
    const int updates = bars->getUpdateNewCount();
    run("PT.SET_GNB_NEW(0, true) PT.SET_GNB_NEW(-2, true)");
    EXPECT_EQ(updates, bars->getUpdateNewCount()) << "an entry must be above 0";
    // The mark may be given as true or as the number 1, and each accepted call triggers one
    // update.
    run("PT.SET_GNB_NEW(6, true) PT.SET_GNB_NEW(7, 1)");
    EXPECT_TRUE(bars->getForceNew(6));
    EXPECT_TRUE(bars->getForceNew(7));
    EXPECT_EQ(updates + 2, bars->getUpdateNewCount());
    run("PT.CLEAR_GNB_NEW() PT.SET_GNB_RANK_LOCK(true)");
    EXPECT_FALSE(bars->getForceNew(6));
    // Clearing the marks and setting the rank lock together add a single update to the two before.
    EXPECT_EQ(updates + 3, bars->getUpdateNewCount());
    // Drops the bars so that no forced mark or lock carries over into the next test.
    cSingleton<cGNBManager>::purgeSharedClass();
}

TEST_F(ModuleSceneTest, DemonstrationDataTakesExactUidsAndItsDefaults) {
    tutorials->SetUseOutGameScript(true);
    // Uids may come as numbers or as decimal text. Numbers are taken only strictly between -2^53
    // and 2^53, where a double still holds each integer exactly; text is read as a 64-bit integer,
    // so the 20-digit one is out of range.
    run("PT.ADD_DUMMY_CARD(11, 301, 9, 3) PT.ADD_DUMMY_SKILL(12, 4501, 2) PT.ADD_DUMMY_CUBE(13, 77)"
        " PT.ADD_DUMMY_CUBE(14, 78, 2, 0) PT.ADD_DUMMY_SOCIAL(15) PT.ADD_DUMMY_MAIL(16)"
        " PT.ADD_DUMMY_MAIL('9007199254740993', 'Ann', 'Hi', 5, 2, 300, 7)"
        " PT.ADD_DUMMY_CARD(9007199254740993, 1, 0, 1) PT.ADD_DUMMY_CARD(1e17, 1, 0, 1)"
        " PT.ADD_DUMMY_CARD(-9007199254740992, 1, 0, 1) PT.ADD_DUMMY_CARD('9007199254740993', 1, 0, 1)"
        " PT.ADD_DUMMY_SKILL('12x', 1, 1) PT.ADD_DUMMY_SKILL('', 1, 1) PT.ADD_DUMMY_SKILL('99999999999999999999', 1, 1)");
    cDummyData* data = cSingleton<cDummyData>::sharedClass();
    ASSERT_NE(nullptr, data->getCard(int64_t{11}));
    // The braces make a copy of the member, so EXPECT_EQ does not bind a reference to the field
    // itself.
    EXPECT_EQ(301, int32_t{data->getCard(int64_t{11})->GetHaveItem()->nCard_ItemID});
    EXPECT_EQ(3, int32_t{data->getCard(int64_t{11})->GetHaveItem()->nUpgradeLevel}) << "the third argument is not read";
    ASSERT_NE(nullptr, data->getSkill(int64_t{12}));
    EXPECT_EQ(2, int32_t{data->getSkill(int64_t{12})->GetSkillItem()->enchantNum});
    ASSERT_NE(nullptr, data->getCube(int64_t{13}));
    EXPECT_EQ(-1, int32_t{data->getCube(int64_t{13})->GetCubeItem()->slotNum}) << "the default slot";
    // Here the third argument was given, so it replaces the default of -1.
    EXPECT_EQ(2, int32_t{data->getCube(int64_t{14})->GetCubeItem()->slotNum});
    ASSERT_NE(nullptr, data->getSocial(int64_t{15}));
    EXPECT_STREQ(" ", data->getSocial(int64_t{15})->GetInfo()->sendNickName);
    ASSERT_NE(nullptr, data->getMail(int64_t{16}));
    EXPECT_STREQ(" ", data->getMail(int64_t{16})->GetInfo()->title);
    EXPECT_STREQ(" ", data->getMail(int64_t{16})->GetInfo()->message);

    const int64_t big = 9007199254740993LL;  // 2^53 + 1: no Lua number holds it
    cMailBoxInfo* mail = data->getMail(big);
    ASSERT_NE(nullptr, mail) << "the text form is read exactly";
    EXPECT_STREQ("Ann", mail->GetInfo()->title);
    EXPECT_EQ(300, int64_t{mail->GetInfo()->currencyValue});
    EXPECT_EQ(7, int32_t{mail->GetInfo()->skillStoreIndex});
    std::vector<cCardTarnelItem*> cards;
    ASSERT_TRUE(data->getCardList(cards));
    // Card 11 and the card whose uid came as text; the three numeric uids at or beyond 2^53 in
    // size added none.
    EXPECT_EQ(2u, cards.size()) << "a number from 2^53 up is refused (it may stand for another uid)";
    EXPECT_NE(nullptr, data->getCard(big)) << "the text form is not";
    std::vector<cSkillItem*> skills;
    ASSERT_TRUE(data->getSkillList(skills));
    // Only skill 12 is left: '12x' has a trailing letter, '' has no digits and the third does not
    // fit in 64 bits.
    EXPECT_EQ(1u, skills.size()) << "texts that are not decimal integers are refused";

    run("PT.CLEAR_DUMMY_DATA()");
    // The same data object is asked again: clearing empties it but does not replace it, so the
    // pointer stays usable.
    EXPECT_EQ(nullptr, data->getCard(int64_t{11}));
    EXPECT_EQ(nullptr, data->getMail(big));
}

}  // namespace
