// @file The game scene: its start order, the routing of game messages, the start information, the re-entry, the
// chat records, the game-over test, pause and resume, the end's removal order, the story stage end, the tutorial
// game, the Back key, the leave commands, the chat sender and the script command.
#include "ingame/scene/CSceneGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "GameFlowFixture.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "core/cCallTrace.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "data/TutorialRewardInfo.h"
#include "host/engine/Director.h"
#include "ingame/controller/cFantasyLandMap.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/controller/cPippetAndFriendsMap.h"
#include "ingame/controller/cRimevaMap.h"
#include "ingame/controller/cSpaceMap.h"
#include "ingame/controller/cTervaniaMap.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CUIPopUp.h"
#include "ingame/scene/cChatUiLayer.h"
#include "ingame/scene/hud/CGameHudBtnLayer.h"
#include "progress/cGuidePopup.h"
#include "progress/cTotalGuidePopup.h"
#include "ingame/scene/popups/CPurchasePopUp.h"
#include "room/cRoomScene.h"
#include "script/cScriptLayer.h"
#include "story/CNetworkManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "support/IdleTutorialScript.h"
#include "support/ProbeRecorder.h"
#include "tests/text/StringTableFileWriter.h"
#include "tests/data/TutorialRows.h"
#include "text/cStringTable.h"
#include "text/CLocalizeManager.h"
#include "text/cFunctionOnOff.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"
#include "support/StoryModeState.h"

using namespace ingame_test;

namespace {

using Strings = std::vector<std::string>;

/// The board that also records the chat calls.
class ChatBoard : public RecordingBoard {
public:
    // The board comes back autoreleased, so a caller has to hold it at once, as the fixture does
    // with its RefPtr, or add it to a parent before the pool is emptied.
    static ChatBoard* make() {
        auto* board = new ChatBoard();
        board->init();
        board->autorelease();
        return board;
    }
    // The text is read up to its terminator while the length is logged as it was passed, so a cut
    // that shortens just one of the two shows up in the log.
    void BOARD_ALARM_CHAT(int, CMessengerObject*, int seat, char* text, int length, int kind) override {
        calls().push_back("BOARD_ALARM_CHAT(seat=" + std::to_string(seat) + "," + std::string(text) + "," +
                          std::to_string(length) + "," + std::to_string(kind) + ")");
    }
    // This call names the sender by uid and not by seat, which lets it be logged for a sender who
    // sits nowhere. x and y are the two extra values at the end of a 21006 body, 5 and 6 in
    // chatMessage.
    void BOARD_ADD_CHAT(int, CMessengerObject*, long long uid, char* text, int length, int kind, int x,
                        int y) override {
        calls().push_back("BOARD_ADD_CHAT(uid=" + std::to_string(uid) + "," + std::string(text) + "," +
                          std::to_string(length) + "," + std::to_string(kind) + "," + std::to_string(x) + "," +
                          std::to_string(y) + ")");
    }
    // The last argument is left out of the log, so a test can't tell from these strings what was
    // passed there.
    void BOARD_ALARM_BLOCK_RECOME(int, CMessengerObject*, int seat, char* text, int length, int) override {
        calls().push_back("BOARD_ALARM_BLOCK_RECOME(seat=" + std::to_string(seat) + "," + std::string(text) + "," +
                          std::to_string(length) + ")");
    }
    // Logs the call in place of the base's handling, so the start test sees that the board was
    // asked, and with which delay, without the start information being worked through.
    void BOARD_SET_STARTINFO(int delayMs, CMessengerObject*) override { rec("BOARD_SET_STARTINFO", delayMs); }
    // `seats` must point to at least four values, since the loop reads four whatever the room's
    // size. Seats 0 to 3 with car 0 give "openParade(0,1,2,3,0)".
    void openParade(const int* seats, int carIndex) override {
        std::string args;
        for (int i = 0; i < 4; ++i) args += std::to_string(seats[i]) + ",";
        calls().push_back("openParade(" + args + std::to_string(carIndex) + ")");
    }
};

/// The game scene with its scene changes recorded and a recording board.
class TestScene : public CSceneGame {
public:
    // The constructor is protected, so the scene has to be made through createSceneLayer, which
    // the friend declaration below lets in.
    static TestScene* make() { return createSceneLayer<TestScene>(); }
    // Taking the place of the scene's own creation, this also has to set g_pObjBoard. It doesn't
    // add the board to the scene: the caller does that, and the start test checks that the child
    // under kBoardTag and the global pointer are the same board.
    CObjectBoard* createObjectBoard(int) override {
        if (!makeBoard) return nullptr;
        ChatBoard* board = ChatBoard::make();
        g_pObjBoard = board;
        calls().push_back("createObjectBoard");
        return board;
    }
    // Nothing is really changed: the current scene id stays what setCurrent made it, so a test can
    // send several messages in a row from the same scene. A forced change to scene 10 is noted as
    // "10!", an unforced one to scene 4 as "4".
    void changeSceneTo(SCENE id, bool force) override {
        changes.push_back(std::to_string(id) + (force ? "!" : ""));
    }
    Strings changes;
    bool makeBoard = true;

    template <class U>
    friend U* ::createSceneLayer();

protected:
    TestScene() = default;
};

/// A node that notes its tag when it leaves its parent.
class NotingNode : public gfx::Node {
public:
    // The node keeps the bare pointer, so the list has to outlive every cleanup of the node. The
    // tests declare the list before they make the nodes.
    static NotingNode* make(Strings* log) {
        auto* node = new NotingNode();
        node->m_log = log;
        return gfx::init_autorelease(node, [](auto* made) { return made->init(); });
    }
    // The tag is written in lower-case hex without a prefix, so 0x8000 | 3 becomes "8003". A
    // 32-bit tag needs at most eight digits and the terminator, which fits the 16 bytes. A node
    // that stays in place writes nothing, so the list shows both what went and in which order.
    void cleanup() override {
        char text[16];
        std::snprintf(text, sizeof(text), "%x", getTag());
        m_log->push_back(text);
        gfx::Node::cleanup();
    }

private:
    Strings* m_log = nullptr;
};

/// A room block for 18020 and 19007 with the fixture's four players (server seats 0..3: 9002, 9003, 9001, 9004).
ENTERROOMINFO roomBlock() {
    ENTERROOMINFO block;
    // The block is copied onto the wire as raw bytes, so the whole of it is zeroed first. Whatever
    // is not set below then arrives as zero.
    std::memset(static_cast<void*>(&block), 0, sizeof(block));
    block.Ri.RoomNum = 300;
    block.Ri.userUID = 9002;
    block.Ri.mapKind = MapKind_World_8;
    block.Ri.MaxUserNum = 4;
    block.Ri.shLeftGameTurnCount = 17;
    // The order differs from the local seats: the local player 9001 is at server seat 2 here but
    // at local seat 0, and 9002, 9003 and 9004 are at local seats 1, 2 and 3. A handler that
    // copied seat by seat without matching the uid would put the records in the wrong places.
    const int64_t uids[4] = {9002, 9003, 9001, 9004};
    for (int seat = 0; seat < 4; ++seat) {
        block.Ui[seat].userUID = uids[seat];
        std::snprintf(block.Ui[seat].NickName, sizeof(block.Ui[seat].NickName), "p%d", seat);
        block.Ps[seat].JoinState = 1;
        block.Ps[seat].PlayState = 1;
        // The amount tells which server seat a record came from. 3000 found at local seat 0 proves
        // that the record of server seat 2 landed there.
        block.Ps[seat].tPlayMoney = 1000 * (seat + 1);
    }
    block.stEtcRoomInfo.tWinTotGainMoney = 777;
    return block;
}

/// A chat record of 21006; `declared` overrides the text length field.
std::string chatMessage(int room, int64_t uid, int kind, const std::string& text, int declared = -2,
                        bool extras = true) {
    Fields body;
    // -2 stands for the text's real size, which leaves -1 free to be sent as a bad length. A
    // declared length changes just the field: the text bytes that follow stay as they are.
    body.i32(room).i64(uid).i32(kind).i32(declared == -2 ? static_cast<int32_t>(text.size()) : declared);
    body.bytes(text.data(), text.size());
    // Without these two values the body ends right after the text, eight bytes short of a full
    // record.
    if (extras) body.i32(5).i32(6);
    return nettest::Plain(21006, body.bytes());
}

// Replaces the fixture's scene and board by the recording ones and feeds the scene complete server
// messages through receive(). The tests then look at four things: the board's call log, the scene
// changes, the ids and bodies sent, and the global and room state.
class SceneGameTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        cCallTrace::setEnabled(true);
        board = ChatBoard::make();
        // The global is a bare pointer; the fixture's `board` reference keeps the object alive.
        // This board is not a child of the scene, so tests can set the global to null and back
        // without losing it.
        g_pObjBoard = board.get();
        test = TestScene::make();
        scene.reset();
        cSingleton<CInGameData>::sharedClass()->setGameScene(test.get());
        setCurrent(SCENE_INGAME);
        // All four seats start as joined and playing, so a test that needs a player out has to
        // clear that seat itself.
        for (int seat = 0; seat < 4; ++seat) {
            room()->GetPlayerInfo(seat)->Ps.JoinState = 1;
            room()->GetPlayerInfo(seat)->Ps.PlayState = 1;
        }
        // A zero here makes the scene treat 18020 as having come before the loading ended: it
        // closes the connection and stores nothing. Tests of that case set the flag back to 0.
        cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.nLodingFlag = 1;
    }
    // The scene is released before the managers are purged, and the base's teardown comes last.
    // The purges, the purchase flag, the call trace and the search path concern state that is not
    // part of the fixture and would otherwise reach the next test.
    void TearDown() override {
        test.reset();
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        cSingleton<STORYMODE::CStoryModeManager>::purgeSharedClass();
        cSingleton<STORYMODE::CNetworkManager>::purgeSharedClass();
        cSingleton<STORYMODE::CStorySpecialStageModeManager>::purgeSharedClass();
        CPurchasePopUp::disableAutoCheck = false;
        cCallTrace::reset();
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }
    static void setCurrent(SCENE id) { cSingleton<cSceneManager>::sharedClass()->setCurSceneID(id); }
    // The message is taken by value because OnReceive wants a writable buffer. It has to hold at
    // least the four bytes up to the id.
    void receive(std::string message) {
        // The id is in bytes 2 and 3, low byte first: 15000 is 0x3A98 and is stored as 98 3A.
        // Without the cast to uint8_t the byte 0x98 could be read as a negative char and its sign
        // bits would spoil the high byte.
        const int id = static_cast<int16_t>(static_cast<uint8_t>(message[2]) | (static_cast<uint8_t>(message[3]) << 8));
        // The length passed on counts the 16-byte header too, so a body of 4 bytes arrives as 20.
        test->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    void receiveBlock(int id, const ENTERROOMINFO& block) {
        nettest::Bytes body(sizeof(block));
        std::memcpy(body.data(), &block, sizeof(block));
        receive(nettest::Plain(static_cast<int16_t>(id), body));
    }
    /// The recording controller as the scene's child 2049 with a handler for `id`.
    void attachController(int id) {
        // The handler uses the fixture's controller through `this` and notes the length it was
        // given, so "packet/20" also shows that the header was counted.
        controller->add(id, [this](char*, int length) { controller->handled.push_back("packet/" + std::to_string(length)); });
        // Both the order and the tag are the controller's fixed number, the same one under which
        // createMapProcess places its controllers.
        test->addChild(controller.get(), CSceneGame::kMapProcessTag, CSceneGame::kMapProcessTag);
    }
    // The prefix "BOARD_ALARM_" takes in the balloon, the emoticon and the block call together.
    // The expected lists depend on the order in which the calls were made.
    static Strings chatCalls() { return callsOf({"BOARD_ALARM_", "BOARD_ADD_CHAT"}); }
    /// The exit toast's file and a HUD button file with the guide button.
    void writeSprites() {
        ::mkdir((dir->path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        Q7SprWriter common;
        common.sheet(8, 8);
        common.scene("dot", 500).cell(0, 0, 8, 8, -1, 0);
        auto& toast = common.multiScene("server_alert_ingame", 1000);
        toast.bound(0, {0, 0}, {200, 100});
        toast.track("<text>body", 4).setScript("", 0, 0, 200, 100);
        // ASSERT_TRUE in a helper leaves just the helper. The test goes on after a failed write
        // and will then fail again at the first control it can't find.
        ASSERT_TRUE(common.write(dir->path() + "/spr/pop_common.q7spr"));
        auto& hud = common.multiScene("ingame_btn", 1000);
        hud.bound(0, {0, 0}, {200, 100});
        // Scene index 0 is the "dot" scene written above, which gives the button its picture.
        hud.track("<btn>Guide", 1).scene = 0;
        ASSERT_TRUE(common.write(dir->path() + "/spr/hud.q7spr"));
    }

    gfx::RefPtr<TestScene> test;

    // Back-key message boxes: the yes/no layout and the scene as the current scene with its popup layer.
    /// "CommonPopup1" of "spr/pop_common.q7spr" (title, body, "<btn>yesBtn", "<btn>noBtn" and their captions);
    /// the game scene is the scene manager's current scene, so boxes go to its popup layer.
    void showBoxesOnTheScene() {
        ::mkdir((dir->path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        Q7SprWriter common;
        common.sheet(8, 8);
        common.scene("dot", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        auto& box = common.multiScene("CommonPopup1", 1000);
        box.bound(0, {0, 0}, {400, 200});
        box.track("<text>title", 4).setScript("<text>", 20, 190, 380, 160);
        box.track("<text>body", 4).setScript("<text>", 20, 150, 380, 70);
        for (const char* name : {"<btn>yesBtn", "<btn>noBtn"}) {
            auto& button = box.track(name, 1);
            button.scene = 0;
            button.hasHeader = true;
            // "<btn>" takes five characters, so name[5] is the first letter of the control's own
            // name: 'y' puts the yes button at x 250, 'n' the no button at x 100.
            button.header.x = name[5] == 'y' ? 250 : 100;
            button.header.y = 30;
        }
        ASSERT_TRUE(common.write(dir->path() + "/spr/pop_common.q7spr"));
        cSingleton<cSceneManager>::sharedClass()->setCurScene(test.get());
        // Back is ignored while the board has not started its game, so without this line no box
        // would open.
        board->setGameStart(true);
        board->setChatLayer(nullptr);  // it went with the fixture's first scene
        // Shown, so the boxes' open and close actions run.
        gfx::Scene* running = gfx::Scene::create();
        // The game scene becomes a child of a plain running scene. The director then steps its
        // actions, and the zero-length frame lets the new scene come up without any time passing.
        running->addChild(test.get());
        gfx::Director::getInstance()->runWithScene(running);
        gfx::test::stepFrame(0.0f);
    }
    /// The children of the scene's popup layer with the tag.
    std::vector<cMessageBox*> boxesOnTheScene(int tag) const {
        // The pointers are not retained, so they are good just until a box closes; ask again after
        // a command. A node that has the tag but is no message box is left out.
        std::vector<cMessageBox*> found;
        for (gfx::Node* child : test->getPopupLayer()->getChildren())
            if (child->getTag() == tag)
                if (auto* box = dynamic_cast<cMessageBox*>(child)) found.push_back(box);
        return found;
    }
    /// Switch 43, the in-game terminate box.
    static void setInGameTerminateBox(bool on) {
        cFunctionOnOff& switches = CLocalizeManager::sharedClass()->getFunctionOnOff();
        // The local and the server value are set alike and the refresh comes last, so that it
        // works from both new values.
        switches.setFuncData(FUNC_INGAME_EXIST_POPUP, "", "", on, 0, 0);
        switches.setFuncDataServerOn(FUNC_INGAME_EXIST_POPUP, on);
        switches.refreshFuncDatas();
    }
    /// Puts switch 43 back off when the test ends, whatever it set.
    struct TerminateSwitchOff {
        // As a member of the fixture this is destroyed after TearDown, and also when an ASSERT
        // leaves a test early. The switch is held by the shared localize manager, which TearDown
        // does not purge, so a value left on would reach later tests.
        ~TerminateSwitchOff() { setInGameTerminateBox(false); }
    } terminateSwitchOff;
};

// ---- start ----

TEST_F(SceneGameTest, TheStartBuildsControllerBoardAndAlarmBoardInOrderAndClearsTheLastGame) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // The lines from here to the guard set up what an earlier game may leave behind: result
    // records, flags, a turn time, a waiting telegram, direct rewards and the room's start guard.
    // StartScene has to clear each of them.
    global->m_stGameSceneResultData.m_nextExp = 55;
    global->m_stGameSceneResultData.m_GOR.Gui[1].userUID = 4;
    global->m_stGameSceneResultData.m_bRcvSC_GAMEOVERRESULT = true;
    global->m_stGameSceneResultData.m_GOR.etc[83] = 0x5A;
    CPurchasePopUp::disableAutoCheck = true;
    test->setInVisibleProcess(true);
    test->setTurnTime(9);
    test->setInVisibleProcess(false);
    // The qualified call goes past the recording override to the real board method, which posts a
    // telegram with a delay of 500. The invisible flag is off while this happens and is set again
    // afterwards, so the start finds both a waiting telegram and a set flag.
    board->CObjectBoard::BOARD_STOP_TIMER(500, nullptr);  // a telegram of the last game
    ASSERT_EQ(1, queue->getPendingCount());
    test->setInVisibleProcess(true);
    std::strcpy(room()->GetPlayerInfo(2)->UI.NickName, "rival");
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    // The checks below name the last two values in the opposite order: an entry added as (8, 90,
    // 80) is looked up as (80, 90). With the order mixed up, the lookup would be false for the
    // wrong reason and prove nothing.
    navigation->AddDirectRewardVector(7, 0, 70);
    navigation->AddDirectRewardVector(8, 90, 80);
    cSceneManager* manager = cSingleton<cSceneManager>::sharedClass();
    manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
    auto* roomScene = dynamic_cast<cRoomScene*>(manager->GetSceneBase(SCENE_ROOM));
    ASSERT_NE(nullptr, roomScene);
    roomScene->setStartGameGuard(true);
    // The log is compared as a whole further down, so calls made while preparing must not be in
    // it.
    calls().clear();
    test->StartScene();
    EXPECT_FALSE(navigation->CheckHasDirectRewardVector(70, 0)) << "the direct-reward list is cleared";
    EXPECT_FALSE(navigation->CheckHasDirectRewardVector(80, 90)) << "all of it";
    EXPECT_FALSE(roomScene->getStartGameGuard()) << "the room scene's start guard is cleared";
    EXPECT_EQ(0, queue->getPendingCount()) << "the queue starts empty";
    EXPECT_TRUE(queue->isTicking());
    EXPECT_EQ(0, global->m_stGameSceneResultData.m_nextExp);
    // The unary plus gives EXPECT_EQ a plain value in place of a reference to the record's field.
    // Such a reference can't be bound when a field is packed, so keep the plus when adding checks
    // on these records.
    EXPECT_EQ(0, +global->m_stGameSceneResultData.m_GOR.Gui[1].userUID);
    EXPECT_EQ(0, global->m_stGameSceneResultData.m_GOR.etc[83]) << "the game-over records the result scene reads";
    EXPECT_FALSE(global->m_stGameSceneResultData.m_bRcvSC_GAMEOVERRESULT);
    EXPECT_FALSE(CPurchasePopUp::disableAutoCheck);
    EXPECT_FALSE(test->getInVisibleProcess());
    EXPECT_EQ(0, test->getTurnTime());
    ASSERT_NE(nullptr, dynamic_cast<cFantasyLandMap*>(test->getMapProcess()));
    EXPECT_EQ(2049, test->getMapProcess()->getLocalZOrder());
    gfx::Node* made = test->getChildByTag(CSceneGame::kBoardTag);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(made, g_pObjBoard);
    EXPECT_EQ(2048, made->getLocalZOrder());
    EXPECT_EQ(0, g_pObjBoard->getState());
    ASSERT_NE(nullptr, g_pAlarmBoard);
    EXPECT_EQ(g_pAlarmBoard, test->getChildByTag(CSceneGame::kAlarmBoardTag));
    // An exact comparison: the board has to exist before it is asked for the start information,
    // and that request goes out with no delay.
    EXPECT_EQ((Strings{"createObjectBoard", "BOARD_SET_STARTINFO(0)"}), calls());
    EXPECT_EQ(nullptr, test->GetScriptLayer());
    EXPECT_EQ(9003, +test->getRivalUserInfo().userUID) << "the first other seat with a nickname";

    test->StartScene();
    int controllers = 0;
    // Counted by hand because getChildByTag stops at the first match and would not reveal a second
    // controller under the same tag.
    for (gfx::Node* child : test->getChildren())
        if (child->getTag() == CSceneGame::kMapProcessTag) ++controllers;
    EXPECT_EQ(1, controllers) << "a second start leaves one controller";
}

TEST_F(SceneGameTest, EachMapKindGetsItsController) {
    struct Row {
        int mapKind;
        bool (*is)(cMapBase*);
    };
    // The kinds 0, 3 and 99 have no row of their own in the choice and show the fallback, which is
    // the fantasy land controller. A captureless lambda turns into the plain function pointer of
    // the row.
    const Row rows[] = {
        {1, [](cMapBase* m) { return dynamic_cast<cSpaceMap*>(m) != nullptr; }},
        {2, [](cMapBase* m) { return dynamic_cast<cPippetAndFriendsMap*>(m) != nullptr; }},
        {4, [](cMapBase* m) { return dynamic_cast<cRimevaMap*>(m) != nullptr; }},
        {5, [](cMapBase* m) { return dynamic_cast<cTervaniaMap*>(m) != nullptr; }},
        {8, [](cMapBase* m) { return dynamic_cast<cKitbrookMap*>(m) != nullptr; }},
        {0, [](cMapBase* m) { return dynamic_cast<cFantasyLandMap*>(m) != nullptr; }},
        {3, [](cMapBase* m) { return dynamic_cast<cFantasyLandMap*>(m) != nullptr; }},
        {99, [](cMapBase* m) { return dynamic_cast<cFantasyLandMap*>(m) != nullptr; }},
    };
    for (const Row& row : rows) {
        cMapBase* made = test->createMapProcess(row.mapKind);
        ASSERT_NE(nullptr, made) << row.mapKind;
        EXPECT_TRUE(row.is(made)) << row.mapKind;
        EXPECT_EQ(made, test->getChildByTag(2049));
        // The controllers share the tag 2049, so the old one has to go before the next round.
        // Otherwise the lookup by tag would find the controller of the row before.
        test->removeChild(made, true);
    }
}

TEST_F(SceneGameTest, TheTutorialStartAddsTheOverlayLoadsItsScriptAndStopsTheTimer) {
    // No string table: the rival's nickname key is its name (an unloaded table an earlier test left would
    // answer "Not initialized!").
    cSingleton<cStringTable>::purgeSharedClass();
    // The zeroed row is what ends the strings: the name is copied as eight bytes and the script
    // without its terminator, and the zeros behind them close both.
    TutorialRewardInfo row{};
    row.tutorialUID = 4;
    row.mapIndex = 2;
    std::memcpy(reinterpret_cast<char*>(&row) + 198, "npc_name", 8);
    const int card = 31, dice = 41;
    std::memcpy(reinterpret_cast<char*>(&row) + 214, &card, 4);
    std::memcpy(reinterpret_cast<char*>(&row) + 218, &dice, 4);
    const std::string script = loadableTutorialScript();
    // The script starts at offset 104 and the name at 198, and the script is copied last. One of
    // more than 94 bytes would therefore overwrite the name, and one of exactly 94 would have no
    // zero left before it.
    std::memcpy(reinterpret_cast<char*>(&row) + 104, script.c_str(), script.size());
    gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
    ASSERT_TRUE(tablerows::LoadTutorialRows(*gDataFileMan, {row}));
    tutorial->SetUseInGameScript(true);
    // The kind picks the row by its tutorialUID. Both are 4 here, and the probe below confirms
    // that script 4 was loaded.
    test->setTutorialKind(4);
    calls().clear();
    test->StartScene();
    ASSERT_NE(nullptr, test->GetScriptLayer());
    EXPECT_EQ(0x4000000, test->GetScriptLayer()->getLocalZOrder());
    EXPECT_EQ(0, test->GetScriptLayer()->getTag());
    EXPECT_EQ((std::vector<int>{4}), testprobe::tutorialCalls().loadedInGameScripts);
    // The timer is stopped before the ranking calls, which go through the seats 0 to 3 in turn and
    // not just through the two that play.
    EXPECT_EQ((Strings{"BOARD_STOP_TIMER(0)", "BOARD_USE_HUD_RANKING(0,0,true)", "BOARD_USE_HUD_RANKING(0,1,true)",
                       "BOARD_USE_HUD_RANKING(0,2,true)", "BOARD_USE_HUD_RANKING(0,3,true)"}),
              callsOf({"BOARD_STOP_TIMER", "BOARD_USE_HUD_RANKING"}));
    cPlayer* rival = room()->GetPlayerInfo(1);
    EXPECT_EQ(1, +rival->UI.userUID);
    EXPECT_STREQ("npc_name", rival->UI.NickName);
    const uint8_t* user = reinterpret_cast<const uint8_t*>(&rival->UI);
    int32_t value = 0;
    // The two numbers of the row travel from its offsets 214 and 218 to the opponent's offsets 172
    // and 292: 31 and 41. They are read with memcpy because a record's raw offset need not be
    // aligned for an int.
    std::memcpy(&value, user + 172, 4);
    EXPECT_EQ(31, value);
    std::memcpy(&value, user + 292, 4);
    EXPECT_EQ(41, value);
    std::memcpy(&value, user + 296, 4);
    EXPECT_EQ(10, value);
    // The thirteen values from offset 176 to 224 are checked by range alone, 10 to 60 with both
    // ends allowed. A test that expected exact numbers here would ask for more than the start is
    // shown to promise.
    for (int ability = 0; ability < 13; ++ability) {
        std::memcpy(&value, user + 176 + 4 * ability, 4);
        EXPECT_GE(value, 10);
        EXPECT_LE(value, 60);
    }
    gfx::Node* first = test->GetScriptLayer();
    // StartSceneGame is called again without a release in between, so the second call has to take
    // the old overlay away by itself.
    test->StartSceneGame();
    EXPECT_NE(first, test->GetScriptLayer()) << "the earlier overlay is replaced";
    test->ReleaseScriptLayer();
    EXPECT_EQ(nullptr, test->GetScriptLayer());
    EXPECT_EQ(nullptr, test->getChildByTag(0));
}

TEST_F(SceneGameTest, TheTutorialRoomHasTwoPlayersAndFixedLimits) {
    ROOMINFO* record = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    // The two fields are set to show the difference: the seed type passes through unchanged, while
    // the room number goes back to 0.
    record->seedType = 3;
    record->RoomNum = 55;
    test->makeScriptGameRoomInfo();
    EXPECT_EQ(0, +record->RoomNum);
    EXPECT_EQ(MapKind_World_8, +record->mapKind);
    EXPECT_EQ(3, +record->seedType);
    EXPECT_EQ(1, +record->State);
    EXPECT_EQ(2, +record->NowUserNum);
    EXPECT_EQ(2, +record->MaxUserNum);
    EXPECT_EQ(2, +record->startUserNum);
    EXPECT_EQ(20, +record->shLeftGameTurnCount);
    EXPECT_EQ(20000, +record->shLeftGameTimeSec);
    EXPECT_EQ(30, +record->shMAXGameTurnCount);
    EXPECT_EQ(20000, +record->shMAXGameTimeSec);
    const stETC_ROOM_INFO* extra = cSingleton<cGlobal>::sharedClass()->getEtcRoomInfo();
    EXPECT_EQ(520000, +extra->tWinTotGainMoney);
    // The turn list begins with player 1, then 0, and its last place is marked -1. A zero there
    // would read as player 0, so unused places need the mark.
    EXPECT_EQ(1, +extra->iTurnListServerPnum[0]);
    EXPECT_EQ(0, +extra->iTurnListServerPnum[1]);
    EXPECT_EQ(-1, +extra->iTurnListServerPnum[3]);
    EXPECT_EQ(0, +room()->GetPlayerInfo(2)->UI.userUID) << "the other players are gone";
    EXPECT_EQ(9001, +room()->GetPlayerInfo(0)->UI.userUID) << "the local player stays";
}

// ---- routing ----

TEST_F(SceneGameTest, TheControllerTableComesFirstAndABoardlessGameGoesToTheIntro) {
    attachController(15000);
    receive(nettest::Plain(15000, nettest::Bytes(4)));
    EXPECT_EQ((Strings{"packet/20"}), controller->handled);
    // Just the global is cleared; the fixture still holds the board, so the pointer can be put
    // back a few lines later. With no board the scene asks for scene 1, unforced, before any
    // handler is tried.
    g_pObjBoard = nullptr;
    receive(nettest::Plain(15000, nettest::Bytes(4)));
    EXPECT_EQ(1u, controller->handled.size()) << "without a board the packet is not handled";
    EXPECT_EQ((Strings{"1"}), test->changes);
    g_pObjBoard = board.get();
    setCurrent(SCENE_INGAMELOADING);
    receive(nettest::Plain(15000, nettest::Bytes(4)));
    EXPECT_EQ(1u, controller->handled.size()) << "only while the game scene is current";
}

TEST_F(SceneGameTest, GameInformationFromTheLoadingSceneAsksForTheGameScene) {
    setCurrent(SCENE_INGAMELOADING);
    receive(nettest::Plain(19008, nettest::Bytes()));
    receive(nettest::Plain(25039, nettest::Bytes()));
    EXPECT_EQ((Strings{"10!", "10!"}), test->changes);
    // With the game scene already current the same message must not ask for the change a second
    // time, so the count stays at two.
    setCurrent(SCENE_INGAME);
    receive(nettest::Plain(19008, nettest::Bytes()));
    EXPECT_EQ(2u, test->changes.size());
}

TEST_F(SceneGameTest, DuringTheTutorialTheAutoPlayNoticeReachesNeitherControllerNorStopStep) {
    tutorial->SetUseInGameScript(true);
    // The controller does have a handler for 22024, so the empty list proves that the message was
    // held back before the controller's table was asked.
    attachController(22024);
    receive(nettest::Plain(22024, nettest::Bytes()));
    EXPECT_TRUE(controller->handled.empty());
    EXPECT_EQ(0, testprobe::tutorialRuntimeCalls().stopProcessCount);
    // 18047 has no handler in this controller and still counts one stop step: the step belongs to
    // the end of the routing, not to a successful handler.
    receive(nettest::Plain(18047, nettest::Bytes()));
    EXPECT_EQ(1, testprobe::tutorialRuntimeCalls().stopProcessCount) << "other messages end with the stop step";
}

TEST_F(SceneGameTest, TheSpecialStageCheckEndsStoryModeOnceAfterACardChange) {
    // It takes two messages. The first one in a special stage finds story mode on and ends it; the
    // next finds story mode off and clears the card change flag together with the special stage's
    // state. Outside a special stage the flag is left alone.
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    cSingleton<cNet>::sharedClass()->setServerConnected(true);
    global->setisChangeToCardUID(true);
    receive(nettest::Plain(17006, nettest::Bytes()));
    EXPECT_TRUE(global->getisChangeToCardUID()) << "only in a special stage";
    storytest::SetStoryMode(true);
    storytest::SetSpecialStage(true);
    receive(nettest::Plain(17006, nettest::Bytes()));
    EXPECT_FALSE(STORYMODE::IsStoryMode()) << "the game server is reachable: the story game ends";
    receive(nettest::Plain(17006, nettest::Bytes()));
    EXPECT_FALSE(global->getisChangeToCardUID());
    EXPECT_FALSE(cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->getSpecialMode())
        << "the special stage's state was cleared";
    storytest::SetStoryMode(false);
}

TEST_F(SceneGameTest, AHandlerThatStopsEarlySkipsTheTutorialStopStep) {
    tutorial->SetUseInGameScript(true);
    // This makes the 18020 handler stop early, and an early stop also skips what follows the
    // handler. The chat afterwards goes all the way through and gives the one stop step.
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.nLodingFlag = 0;
    receiveBlock(18020, roomBlock());
    EXPECT_EQ(0, testprobe::tutorialRuntimeCalls().stopProcessCount);
    receive(chatMessage(300, 9003, 1, "hi"));
    EXPECT_EQ(1, testprobe::tutorialRuntimeCalls().stopProcessCount);
}

// ---- 18020 ----

TEST_F(SceneGameTest, StartInformationStoresTheRoomAndSeatsAndChangesToTheGame) {
    // Both warnings are set beforehand, since a flag that was never set would pass the check at
    // the end without the handler doing anything.
    test->setFinishWarningShown(1);
    test->setFinishWarningShown(2);
    receiveBlock(18020, roomBlock());
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    EXPECT_EQ(17, +global->getRoomInfo()->shLeftGameTurnCount);
    EXPECT_EQ(777, +global->getEtcRoomInfo()->tWinTotGainMoney);
    EXPECT_EQ(3000, +room()->GetPlayerInfo(0)->Ps.tPlayMoney) << "own seat (server seat 2)";
    EXPECT_EQ(1000, +room()->GetPlayerInfo(1)->Ps.tPlayMoney);
    EXPECT_STREQ("p3", room()->GetPlayerInfo(3)->UI.NickName);
    EXPECT_EQ((Strings{"10!"}), test->changes);
    EXPECT_FALSE(test->isFinishWarningShown(1));
    EXPECT_FALSE(test->isFinishWarningShown(2));
}

TEST_F(SceneGameTest, AComputerPlayersNicknameKeyBecomesItsTextOnce) {
    // The text is a key of the table too: looked up a second time, the name would change again.
    ::mkdir((dir->path() + "/Data").c_str(), 0755);
    Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
    const std::string table = fixture::TextsFile({{"ai_name_key", "Computer One"}, {"Computer One", "twice"}});
    std::FILE* out = std::fopen((dir->path() + "/Data/ADD_ALL_EX").c_str(), "wb");
    ASSERT_NE(nullptr, out);
    std::fwrite(table.data(), 1, table.size(), out);
    std::fclose(out);
    gStrTable = cSingleton<cStringTable>::sharedClass();
    ASSERT_TRUE(gStrTable->load("Data/ADD_ALL_EX"));
    ENTERROOMINFO block = roomBlock();
    // Just this seat is marked as a computer player, and its nickname is the key to look up.
    block.Ps[3].bAIPlayer = 1;
    std::snprintf(block.Ui[3].NickName, sizeof(block.Ui[3].NickName), "ai_name_key");
    receiveBlock(18020, block);
    EXPECT_STREQ("Computer One", room()->GetPlayerInfo(3)->UI.NickName);
    // The global is set to null along with the purge, as it would otherwise point to a table that
    // no longer exists.
    cSingleton<cStringTable>::purgeSharedClass();
    gStrTable = nullptr;
}

TEST_F(SceneGameTest, StartInformationWithAStrangerStoresNothing) {
    ENTERROOMINFO block = roomBlock();
    block.Ui[3].userUID = 5555;  // the last seat does not match: nothing of the first three is kept either
    // A copy of the whole record is compared byte by byte afterwards, which also catches a change
    // in fields the other tests don't name.
    const ROOMINFO before = *cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    receiveBlock(18020, block);
    EXPECT_EQ(0, std::memcmp(&before, cSingleton<cGlobal>::sharedClass()->getRoomInfo(), sizeof(before)));
    // Server seat 0 did match 9002 at local seat 1, yet its 1000 has not arrived. The handler
    // therefore has to check all the seats before it stores the first one.
    EXPECT_EQ(0, +room()->GetPlayerInfo(1)->Ps.tPlayMoney);
    EXPECT_TRUE(test->changes.empty());
}

TEST_F(SceneGameTest, StartInformationBeforeTheLoadingEndsClosesTheConnectionAndAShortOneIsIgnored) {
    nettest::Bytes shortBody(100);
    // The loading flag is still 1 here, so the size alone turns this message away, and without
    // closing the connection. The second half sends a complete block with the flag at 0 and gets
    // the opposite result.
    receive(nettest::Plain(18020, shortBody));
    EXPECT_TRUE(test->changes.empty());
    EXPECT_FALSE(cCallTrace::contains("cNet::closeGameServerSocket"));
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.nLodingFlag = 0;
    receiveBlock(18020, roomBlock());
    EXPECT_TRUE(cCallTrace::contains("cNet::closeGameServerSocket"));
    EXPECT_TRUE(test->changes.empty());
}

// ---- 19007 ----

TEST_F(SceneGameTest, ReentryRebuildsTheRoomClampsTheSeatCountAndRemovesTheGamePopups) {
    Strings removed;
    test->addChild(NotingNode::make(&removed), 0x8000 | 3, 0x8000 | 3);
    test->addChild(NotingNode::make(&removed), 0x1000, 0x1000);
    // Sent and stored seat counts: 7 is lowered to 4, 1 is raised to 2 and 3 is kept, so the count
    // stays within 2 to 4. The popup goes with the first message; the two after it find none and
    // still ask for the scene.
    for (const auto& row : std::vector<std::pair<int, int>>{{7, 4}, {1, 2}, {3, 3}}) {
        ENTERROOMINFO block = roomBlock();
        block.Ri.MaxUserNum = static_cast<uint8_t>(row.first);
        receiveBlock(19007, block);
        EXPECT_EQ(row.second, +cSingleton<cGlobal>::sharedClass()->getRoomInfo()->MaxUserNum) << row.first;
    }
    EXPECT_TRUE(cSingleton<cGlobal>::sharedClass()->getReconnected());
    // The own server seat is remembered apart from the local one: 9001 sits at server seat 2 and
    // is still local seat 0.
    EXPECT_EQ(2, room()->getMyPosPNum());
    EXPECT_EQ(9001, +room()->GetPlayerInfo(0)->UI.userUID);
    EXPECT_EQ(9002, +room()->GetPlayerInfo(1)->UI.userUID);
    EXPECT_EQ(4000, +room()->GetPlayerInfo(3)->Ps.tPlayMoney);
    EXPECT_EQ((Strings{"8003"}), removed) << "the popups go, the group 0x1000 stays";
    EXPECT_EQ((Strings{"10!", "10!", "10!"}), test->changes);
}

TEST_F(SceneGameTest, AShortReentryIsIgnored) {
    receive(nettest::Plain(19007, nettest::Bytes(10970)));
    // No leave request goes out either, unlike the complete block without its room master in the
    // next test.
    EXPECT_TRUE(sentIds().empty());
    EXPECT_TRUE(test->changes.empty());
    EXPECT_FALSE(cSingleton<cGlobal>::sharedClass()->getReconnected());
}

TEST_F(SceneGameTest, ReentryWithoutTheRoomMasterLeavesTheRoom) {
    ENTERROOMINFO block = roomBlock();
    // No player of the block has this uid, which is what makes the room master missing. The player
    // leaves the room properly, with a 9007 to the server and an own join state of 0, and the
    // scene stays.
    block.Ri.userUID = 12345;
    receiveBlock(19007, block);
    EXPECT_EQ((std::vector<int>{9007}), sentIds());
    EXPECT_EQ(Fields().i32(300).i32(77).i64(9001).i32(0).str(), sentBody(0));
    EXPECT_EQ(0, +cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.JoinState);
    EXPECT_TRUE(test->changes.empty());
}

// ---- 21006 ----

TEST_F(SceneGameTest, ChatRecordsReachTheBoardByKindWithTheirCuts) {
    // Five kinds, five ways. Kind 0 is an emoticon cut from 5000 to 4000 bytes; kind 1 gives a
    // balloon and a chat line, both cut from 40 to 30; kind 3 gives just the chat line, although
    // its sender is seated; kind 2 goes to the block call; kind 9 goes nowhere.
    const std::string emoticon(5000, 'e');
    receive(chatMessage(300, 9002, 0, emoticon));
    receive(chatMessage(300, 9003, 1, std::string(40, 'a')));
    receive(chatMessage(300, 9004, 3, "short"));
    receive(chatMessage(300, 9003, 2, "<12><3>"));
    receive(chatMessage(300, 9003, 9, "other"));
    const std::string thirty(30, 'a');
    EXPECT_EQ((Strings{"BOARD_ALARM_EMOTICON(0,seat=1," + std::string(4000, 'e') + ")",
                       "BOARD_ALARM_CHAT(seat=2," + thirty + ",30,1)",
                       "BOARD_ADD_CHAT(uid=9003," + thirty + ",30,1,5,6)", "BOARD_ADD_CHAT(uid=9004,short,5,3,5,6)",
                       "BOARD_ALARM_BLOCK_RECOME(seat=2,<12><3>,7)"}),
              chatCalls());
}

TEST_F(SceneGameTest, AChatTextIsCutAfterItsThirtiethWholeCharacter) {
    std::string text;
    // 35 characters make 70 bytes, and the cut leaves 60 bytes, which are 30 characters. A cut at
    // 30 bytes would keep 15 characters, and with an odd byte count it could split one in two.
    for (int i = 0; i < 35; ++i) text += "\xC3\xA9";  // 35 two-byte characters
    receive(chatMessage(300, 9003, 1, text));
    const std::string cut = text.substr(0, 60);
    EXPECT_EQ((Strings{"BOARD_ALARM_CHAT(seat=2," + cut + ",60,1)", "BOARD_ADD_CHAT(uid=9003," + cut + ",60,1,5,6)"}),
              chatCalls());
}

TEST_F(SceneGameTest, BadChatRecordsAreDropped) {
    // The first two declare -1 and 600 for five bytes of text, the third has no extra values and
    // the fourth names another room. The chat lock stops the fifth, whose record is sound. One
    // check of the empty log covers all five.
    receive(chatMessage(300, 9003, 1, "hello", -1));
    receive(chatMessage(300, 9003, 1, "hello", 600));
    receive(chatMessage(300, 9003, 1, "hello", -2, false));
    receive(chatMessage(301, 9003, 1, "other room"));
    cSingleton<cGlobal>::sharedClass()->getOption()->setChildChatLock(true);
    receive(chatMessage(300, 9003, 1, "ignored"));
    EXPECT_TRUE(chatCalls().empty());
    // The option belongs to the shared global state, so it is switched back before the last
    // record, which has to come through.
    cSingleton<cGlobal>::sharedClass()->getOption()->setChildChatLock(false);
    receive(chatMessage(300, 7777, 1, "stranger"));
    EXPECT_EQ((Strings{"BOARD_ADD_CHAT(uid=7777,stranger,8,1,5,6)"}), chatCalls()) << "no balloon for an unseated sender";
}

TEST_F(SceneGameTest, InTheRoomSceneATextChatGoesToTheRoomChat) {
    cSceneManager* manager = cSingleton<cSceneManager>::sharedClass();
    manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
    setCurrent(SCENE_ROOM);
    receive(chatMessage(300, 9003, 1, "hi room"));
    receive(chatMessage(300, 9003, 0, "(0,3)"));
    // The room scene shows the line on its players panel (tested with the room screen).
    EXPECT_TRUE(chatCalls().empty());
}

// ---- game over ----

TEST_F(SceneGameTest, TheGameIsOverWhenFewerThanTwoOrOneTeamRemain) {
    struct Row {
        uint8_t teams[4];
        uint8_t alive[4];
        bool over;
    };
    // The teams 1 and 2 are what counts. With teams 2,2,1,1 and just the first two playing, one
    // team is left and the game is over; with 1,1,2,2 and the seats 0 and 2 playing, each team
    // still has a player and the game goes on.
    const Row rows[] = {
        {{0, 0, 0, 0}, {1, 1, 0, 0}, false},
        {{0, 0, 0, 0}, {1, 0, 0, 0}, true},
        {{1, 1, 1, 2}, {1, 1, 1, 0}, true},   // three of team 1 left
        {{2, 2, 1, 1}, {1, 1, 0, 0}, true},
        {{1, 1, 2, 2}, {1, 0, 1, 0}, false},
        {{0, 0, 1, 1}, {1, 1, 0, 0}, false},  // two of team 0 go on
        {{3, 3, 0, 0}, {1, 1, 0, 0}, true},   // team 3 does not count
    };
    for (const Row& row : rows) {
        for (int seat = 0; seat < 4; ++seat) {
            // A reference to the room's own state, so each row overwrites the one before
            // completely: team and play state of all four seats.
            PLAYSTATE& state = room()->GetPlayerInfo(seat)->Ps;
            state.Team = row.teams[seat];
            state.PlayState = row.alive[seat];
        }
        EXPECT_EQ(row.over, test->CheckGameOver()) << int(row.teams[0]) << int(row.alive[1]);
    }
}

TEST_F(SceneGameTest, AStoryGameEndsWithTheLocalPlayer) {
    storytest::SetStoryMode(true);
    EXPECT_FALSE(test->CheckGameOver());
    room()->GetPlayerInfo(1)->Ps.PlayState = 0;
    room()->GetPlayerInfo(2)->Ps.PlayState = 0;
    room()->GetPlayerInfo(3)->Ps.PlayState = 0;
    EXPECT_FALSE(test->CheckGameOver()) << "the others' states do not matter";
    // One live seat fewer than before and the result turns, which shows that in story mode the own
    // seat decides alone.
    room()->GetPlayerInfo(0)->Ps.PlayState = 0;
    EXPECT_TRUE(test->CheckGameOver());
}

// ---- pause, resume, reconnect ----

TEST_F(SceneGameTest, PauseAsksForAutoPlayAndResumeForARefreshOutsideStoryAndTutorial) {
    attachController(1);
    // The real board method posts a telegram with 100 ms to go, and the clock is later moved by
    // 5000. Had the absence counted, the telegram would be long overdue; it still has its full 100
    // ms after the resume.
    board->CObjectBoard::BOARD_STOP_TIMER(100, nullptr);
    ASSERT_EQ(100, queue->GetMessageRemainTime(TELEGRAM::BOARD_STOP_TIMER, nullptr, nullptr));
    test->PauseScene();
    EXPECT_TRUE(test->getInVisibleProcess());
    EXPECT_EQ((Strings{"BOARD_INVISIBLE_DICE_BTN(0)", "BOARD_INVISIBLE_DICE_GAUGE(0)"}), callsOf({"BOARD_INVISIBLE"}));
    EXPECT_EQ((std::vector<int>{13011}), sentIds());
    gfx::Clock::advanceMilliseconds(5000);
    test->ResumeScene();
    EXPECT_EQ((std::vector<int>{13011, 13020}), sentIds());
    EXPECT_TRUE(test->getInVisibleProcess()) << "until the controller's refresh clears it";
    EXPECT_EQ(100, queue->GetMessageRemainTime(TELEGRAM::BOARD_STOP_TIMER, nullptr, nullptr))
        << "the time away does not count";

    calls().clear();
    // No answer to the refresh arrives in this test, so the flag has to be cleared by hand before
    // the story mode part.
    test->setInVisibleProcess(false);
    storytest::SetStoryMode(true);
    test->PauseScene();
    test->ResumeScene();
    EXPECT_FALSE(test->getInVisibleProcess());
    EXPECT_EQ(2u, sentIds().size());
    storytest::SetStoryMode(false);
    // The count of sent messages stays at two for the tutorial as well. The pause and resume act
    // on the script instead, with one script wait for the pair.
    showTutorialOverlay(true);
    test->PauseScene();
    test->ResumeScene();
    EXPECT_EQ(1, testprobe::tutorialRuntimeCalls().scriptWaitCount);
    EXPECT_EQ(2u, sentIds().size());
}

TEST_F(SceneGameTest, ATutorialReconnectKeepsBothPlayStatesAndTheTutorialRoom) {
    TutorialRewardInfo row{};
    row.tutorialUID = 6;
    row.mapIndex = 4;
    gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
    ASSERT_TRUE(tablerows::LoadTutorialRows(*gDataFileMan, {row}));
    // The kind has to match the row's tutorialUID 6, from which the room gets the row's map 4.
    test->setTutorialKind(6);
    ASSERT_TRUE(testsupport::runIdleTutorialScript(*tutorial));
    room()->GetPlayerInfo(0)->Ps.tPlayMoney = 111;
    room()->GetPlayerInfo(1)->Ps.tPlayMoney = 222;
    test->ReconnectBeforeProcess();
    // Clearing the money between the two steps stands for what a reconnect may do to the state.
    // 111 can come back just from what ReconnectBeforeProcess put aside.
    room()->GetPlayerInfo(0)->Ps.tPlayMoney = 0;
    test->ReconnectAfterProcess();
    EXPECT_EQ(4, +cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind);
    EXPECT_EQ(2, +cSingleton<cGlobal>::sharedClass()->getRoomInfo()->MaxUserNum);
    EXPECT_EQ(111, +room()->GetPlayerInfo(0)->Ps.tPlayMoney);
    EXPECT_EQ(222, +room()->GetPlayerInfo(1)->Ps.tPlayMoney);
    EXPECT_EQ(1, +room()->GetPlayerInfo(1)->UI.userUID) << "the tutorial opponent";

    tutorial->CloseScript(false);
    // Two things tell the scene that there is nothing to return to: the script is closed and the
    // room's map is -1. The first reconnect made no scene change, so the one "4" in the list
    // belongs to this call.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = -1;
    test->ReconnectAfterProcess();
    EXPECT_EQ((Strings{"4"}), test->changes) << "no room any more: the lobby";
}

// ---- end ----

TEST_F(SceneGameTest, TheEndRemovesTheChildrenByGroupInItsOrder) {
    Strings removed;
    // The tags are added in an order unlike the expected one, so the result shows the order of the
    // end's own steps and not that of adding. Thirteen nodes go in and twelve come out.
    const int tags[] = {0x1000001, 0x40000,  0x4000000, 0x8000000, 0x400000, 0x100000, 0x2000000,
                        0x8000,    0x4000,   0x800,     0x1000002, 0x40000000, 0x10};
    for (int tag : tags) test->addChild(NotingNode::make(&removed), tag, tag);
    test->setTutorialKind(3);
    board->CObjectBoard::BOARD_STOP_TIMER(100, nullptr);
    ASSERT_EQ(1, queue->getPendingCount());
    test->EndScene();
    // 0x1000001 shares a bit with the earlier mask 0x1000002 and goes with it, in child order.
    EXPECT_EQ((Strings{"800", "4000", "8000", "2000000", "100000", "400000", "8000000", "1000001", "1000002",
                       "4000000", "40000", "40000000"}),
              removed);
    EXPECT_NE(nullptr, test->getChildByTag(0x10)) << "a child of no group stays";
    EXPECT_EQ(-1, test->getTutorialKind());
    EXPECT_EQ(0, queue->getPendingCount());
    EXPECT_EQ(nullptr, g_pObjBoard) << "the in-game data is cleared";
}

TEST_F(SceneGameTest, GameOverRemovesThePopupGroupsAndTheBoardsPopup) {
    Strings removed;
    // Of these, 0x200000 and 0x400000 stay at a game over, while the scene's end above does remove
    // 0x400000. The two removals don't cover the same groups.
    for (int tag : {0x8000 | 2, 0x200000, 0x400000, 0x8000000, 0x800001})
        test->addChild(NotingNode::make(&removed), tag, tag);
    // 0x8000 | 17 is 0x8011. This popup hangs on the board and not on the scene, so it needs a
    // removal of its own, which comes after the scene's groups.
    board->addChild(NotingNode::make(&removed), 0x8000 | 17, 0x8000 | 17);
    board->setChatLayer(cChatUiLayer::node());
    test->removeResource_End();
    EXPECT_EQ((Strings{"8002", "800001", "8000000", "8011"}), removed);
    EXPECT_EQ(nullptr, board->getChatLayer());
}

// ---- story stage end ----

class StoryEndController : public RecordingTheme {
public:
    static StoryEndController* make() {
        auto* theme = new StoryEndController();
        return gfx::init_autorelease(theme, [](auto* made) { return made->init(); });
    }
    // The result is received and stored by value, so a later message can't change an entry a test
    // still looks at.
    void INGAME_STORYMODE_GAMERESULT_UI(int, CMessengerObject*, stSTORYMODE_GAMEENDINFO info) override {
        shown.push_back(info);
    }
    std::vector<stSTORYMODE_GAMEENDINFO> shown;
};

std::string stageEnd(int stage, int exp, int clear) {
    Fields body;
    // Fillers such as 9, 10 and 13 tell which field a value was read from: they come out as
    // nBonusRewardFlag, nQuestRewardItemID and nThreeStarRewardIndex. A handler that read one
    // field too early or too late would give a neighbour's number.
    body.i64(1).i32(stage).i32(2).i32(3).i32(4).i32(1).i64(6).i32(exp).i32(8).i32(9).i32(10).i32(11).i32(12)
        .i32(13).i32(clear).i32(15).i32(16).i64(17).i32(18).i32(19);
    return nettest::Plain(18046, body.bytes());
}

TEST_F(SceneGameTest, TheStoryStageEndStoresTheStageAndHandsTheResultToTheController) {
    gfx::RefPtr<StoryEndController> story = StoryEndController::make();
    test->addChild(story.get(), 2049, 2049);
    cSingleton<STORYMODE::CNetworkManager>::sharedClass()->setIsRetryGameEndPacket(true);
    cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    // The old value has to be taken before the new one is stored: the result carries 100 as
    // nOriExp while the player already has the 150 of the message.
    me->UI.exp = 100;
    receive(stageEnd(3005, 150, 1));
    EXPECT_FALSE(cSingleton<STORYMODE::CNetworkManager>::sharedClass()->getIsRetryGameEndPacket());
    EXPECT_EQ(150, +me->UI.exp);
    ASSERT_EQ(1u, story->shown.size());
    const stSTORYMODE_GAMEENDINFO& end = story->shown[0];
    EXPECT_EQ(3005, +end.nStage);
    EXPECT_EQ(1, +end.nScore) << "the reward flag as it came (the game end copy precedes the loss rule)";
    EXPECT_EQ(100, +end.nOriExp);
    EXPECT_EQ(0, +end.bWin);
    EXPECT_EQ(9, +end.nBonusRewardFlag);
    EXPECT_EQ(10, +end.nQuestRewardItemID);
    EXPECT_EQ(13, +end.nThreeStarRewardIndex);
    EXPECT_EQ(1, +end.bNextOpen) << "no stored record and a clear flag: first clear";
    const _stSTORY_STAGE_INFO* stored = cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->GetStageInfo(3005);
    ASSERT_NE(nullptr, stored);
    // The same message leaves two different values. The controller's copy has the flag 1 as sent,
    // while the stored stage gets 0 because the game was lost. Keep the copy ahead of the change
    // to the record.
    EXPECT_EQ(0, +stored->nScore) << "a lost stage keeps no reward flag";
    EXPECT_EQ(4, +stored->nTotalCount);
    EXPECT_EQ(1, +stored->nFirstWinType);
    EXPECT_EQ(1, std::count_if(cCallTrace::calls().begin(), cCallTrace::calls().end(), [](const std::string& c) {
                  return c.rfind("STORYMODE::checkNewIcon(", 0) == 0 && c.find(",1)") != std::string::npos;
              })) << "a first clear marks the new icons";

    // The very same message, yet bNextOpen is now 0, as the first one has left a stored record
    // with its clear.
    receive(stageEnd(3005, 150, 1));
    ASSERT_EQ(2u, story->shown.size());
    EXPECT_EQ(0, +story->shown[1].bNextOpen) << "the stored record was cleared already";
    receive(nettest::Plain(18046, nettest::Bytes(40)));
    EXPECT_EQ(2u, story->shown.size()) << "a short body is ignored";
}

// ---- bodies longer than their records ----

/// The message with `extra` bytes after its body (the header's length covers them).
std::string withTrailing(const std::string& message, size_t extra) {
    // The first 16 bytes are the header. Plain builds a new one for the longer body, so the
    // header's length and the real size agree again. A message shorter than 16 bytes would make
    // substr throw.
    const std::string body = message.substr(16) + std::string(extra, '\xEE');
    const int id = static_cast<int16_t>(static_cast<uint8_t>(message[2]) | (static_cast<uint8_t>(message[3]) << 8));
    return nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(body.begin(), body.end()));
}

TEST_F(SceneGameTest, TrailingBytesAfterEachRecordAreIgnored) {
    const ENTERROOMINFO block = roomBlock();
    nettest::Bytes raw(sizeof(block));
    std::memcpy(raw.data(), &block, sizeof(block));
    const std::string start = nettest::Plain(18020, raw);
    receive(withTrailing(start, 9));
    EXPECT_EQ(17, +cSingleton<cGlobal>::sharedClass()->getRoomInfo()->shLeftGameTurnCount);
    EXPECT_EQ(3000, +room()->GetPlayerInfo(0)->Ps.tPlayMoney);
    EXPECT_EQ((Strings{"10!"}), test->changes) << "18020";

    // Cleared between the parts, so that each "10!" can be assigned to its own message.
    test->changes.clear();
    receive(withTrailing(nettest::Plain(19007, raw), 9));
    EXPECT_TRUE(cSingleton<cGlobal>::sharedClass()->getReconnected());
    EXPECT_EQ(9002, +room()->GetPlayerInfo(1)->UI.userUID);
    EXPECT_EQ((Strings{"10!"}), test->changes) << "19007";

    // The log of the normal message serves as the expected value for the longer one. Both runs
    // need an empty log at their start, and the ASSERT rules out that two empty lists are found
    // equal.
    calls().clear();
    receive(chatMessage(300, 9003, 1, "hi all"));
    const Strings plain = chatCalls();
    ASSERT_FALSE(plain.empty());
    calls().clear();
    receive(withTrailing(chatMessage(300, 9003, 1, "hi all"), 6));
    EXPECT_EQ(plain, chatCalls()) << "21006: the text and both extra values as without the trailing bytes";

    gfx::RefPtr<StoryEndController> story = StoryEndController::make();
    test->addChild(story.get(), 2049, 2049);
    receive(withTrailing(stageEnd(3006, 150, 1), 11));
    ASSERT_EQ(1u, story->shown.size()) << "18046";
    EXPECT_EQ(3006, +story->shown[0].nStage);
    EXPECT_EQ(10, +story->shown[0].nQuestRewardItemID);
}

// ---- Back key and commands ----

TEST_F(SceneGameTest, BackShowsTheExitToastOnceAndASecondBackReplacesIt) {
    writeSprites();
    board->setGameStart(true);
    // The scene has to be registered as the current one, as in the other Back tests, before the
    // key is sent.
    cSingleton<cSceneManager>::sharedClass()->setCurScene(test.get());
    test->onKeyReleased(6, nullptr);
    gfx::Node* first = test->getChildByTag(CSceneGame::kExitToastTag);
    ASSERT_NE(nullptr, first) << "needs spr/pop_common.q7spr";
    test->onKeyReleased(6, nullptr);
    gfx::Node* second = test->getChildByTag(CSceneGame::kExitToastTag);
    EXPECT_NE(first, second);
    int toasts = 0;
    // Counting the children shows that the old toast was taken away and not just covered by the
    // new one.
    for (gfx::Node* child : test->getChildren())
        if (child->getTag() == CSceneGame::kExitToastTag) ++toasts;
    EXPECT_EQ(1, toasts);
}

TEST_F(SceneGameTest, BackClosesAnOpenChatAndIsIgnoredUnderABlockingOverlay) {
    cSingleton<cSceneManager>::sharedClass()->setCurScene(test.get());
    board->setGameStart(false);
    test->onKeyReleased(6, nullptr);
    EXPECT_EQ(nullptr, test->getChildByTag(CSceneGame::kExitToastTag)) << "not while the board takes no touches";
    board->setGameStart(true);
    cChatUiLayer* chat = cChatUiLayer::node();
    test->addChild(chat);
    board->setChatLayer(chat);
    chat->setVisible(true);
    test->onKeyReleased(6, nullptr);
    // Back hides the chat layer and does not remove it. The key is used up by that, so no exit
    // toast appears with the same press.
    EXPECT_FALSE(chat->isVisible());
    EXPECT_EQ(nullptr, test->getChildByTag(CSceneGame::kExitToastTag));
    // The tag carries the bit 0x200000, with 5 as an ordinary low part, and this one child is
    // enough to make Back do nothing.
    test->addChild(gfx::Node::create(), 0x200005, 0x200005);
    test->onKeyReleased(6, nullptr);
    EXPECT_EQ(nullptr, test->getChildByTag(CSceneGame::kExitToastTag));
    // The chat belongs to the scene as its child, so the board's pointer is dropped before the
    // scene goes.
    board->setChatLayer(nullptr);
}

// An observer's Back asks whether to leave the observed game: no closes the box, yes sends 15087 and closes it.
TEST_F(SceneGameTest, AnObserversBackAsksToLeaveAndOnlyYesSendsTheRequest) {
    showBoxesOnTheScene();
    room()->setGameObserver(true);
    setInGameTerminateBox(true);  // the observer's box comes first
    // With the terminate box switched on as well, the null pTerminateMessageBox below shows that
    // the observer's question wins and the two boxes don't open together.
    test->onKeyReleased(6, nullptr);
    std::vector<cMessageBox*> shown = boxesOnTheScene(cMessageBox::kMessageBoxTag);
    ASSERT_EQ(1u, shown.size()) << "needs the box layout and the popup layer";
    EXPECT_EQ(1, shown[0]->getType());
    EXPECT_STREQ("mg14078", testprobe::lastMessageBoxText());
    EXPECT_STREQ("mg14090", testprobe::lastMessageBoxTitle());
    EXPECT_EQ(nullptr, cMessageBox::pTerminateMessageBox);
    EXPECT_EQ(nullptr, test->getChildByTag(CSceneGame::kExitToastTag));
    ASSERT_TRUE(shown[0]->sendCommand("<btn>noBtn"));
    // This box is gone right after the command, with no frame stepped. The terminate box in the
    // next test needs frames for its close action.
    EXPECT_TRUE(boxesOnTheScene(cMessageBox::kMessageBoxTag).empty());
    EXPECT_TRUE(sentIds().empty());

    test->onKeyReleased(6, nullptr);
    shown = boxesOnTheScene(cMessageBox::kMessageBoxTag);
    ASSERT_EQ(1u, shown.size());
    ASSERT_TRUE(shown[0]->sendCommand("<btn>yesBtn"));
    EXPECT_TRUE(boxesOnTheScene(cMessageBox::kMessageBoxTag).empty());
    ASSERT_EQ((std::vector<int>{15087}), sentIds());
    Fields expected;
    // The body is the room number as 32 bits followed by the own uid as 64 bits, with nothing
    // after them.
    expected.i32(300).i64(9001);
    EXPECT_EQ(std::string(expected.bytes().begin(), expected.bytes().end()), sentBody(0)) << "room and own uid";
}

// With switch 43 on, a player's Back shows the one terminate box: no closes it, yes ends the application;
// neither answer sends anything to the game server, and no toast shows meanwhile.
TEST_F(SceneGameTest, WithTheExitSwitchBackShowsTheTerminateBoxOnce) {
    showBoxesOnTheScene();
    setInGameTerminateBox(true);
    test->onKeyReleased(6, nullptr);
    cMessageBox* box = cMessageBox::pTerminateMessageBox;
    ASSERT_NE(nullptr, box) << "needs the box layout and the popup layer";
    EXPECT_EQ(test->getPopupLayer(), box->getParent());
    EXPECT_EQ(cMessageBox::kTerminateTag, box->getTag());
    EXPECT_EQ(1, box->getType());
    EXPECT_EQ(0, box->getUserValue()) << "the in-game form";
    EXPECT_EQ(nullptr, test->getChildByTag(CSceneGame::kExitToastTag));
    test->onKeyReleased(6, nullptr);
    EXPECT_EQ(1u, boxesOnTheScene(cMessageBox::kTerminateTag).size()) << "one box at a time";

    ASSERT_TRUE(box->sendCommand("<btn>noBtn"));
    EXPECT_TRUE(box->getIsClosingPopup());
    // The no answer just marks the box as closing. Thirty frames of 0.05 s give the close action
    // 1.5 s to finish, after which the static pointer is null and a new box can open.
    for (int i = 0; i < 30; ++i) gfx::test::stepFrame(0.05f);
    EXPECT_EQ(nullptr, cMessageBox::pTerminateMessageBox);
    EXPECT_TRUE(boxesOnTheScene(cMessageBox::kTerminateTag).empty());

    test->onKeyReleased(6, nullptr);
    box = cMessageBox::pTerminateMessageBox;
    ASSERT_NE(nullptr, box) << "a new box after the first closed";
    // The yes answer takes the box out of its parent at once. The extra reference keeps the object
    // alive, so that its missing parent can be looked at afterwards.
    gfx::RefPtr<cMessageBox> keep(box);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(nullptr, box->getParent()) << "the UI goes at once: the application ends";
    EXPECT_TRUE(sentIds().empty());
    EXPECT_EQ(nullptr, test->getChildByTag(CSceneGame::kExitToastTag));
}

TEST_F(SceneGameTest, TheLeaveCommandsSendTheirRequestsOnYesOnly) {
    // The commands take writable char pointers, so the texts are arrays and not literals.
    char no[] = "<btn>noBtn";
    char yes[] = "<btn>yesBtn";
    test->CommandLeaveGame(nullptr, no);
    EXPECT_TRUE(sentIds().empty());
    test->CommandLeaveGame(nullptr, yes);
    EXPECT_EQ((std::vector<int>{15087}), sentIds());
}

/// The must-sell-for-toll popup as the board holds it.
class TollPopup : public CUIPopUp {
public:
    static TollPopup* make() {
        auto* popup = new TollPopup();
        return gfx::init_autorelease(popup, [](auto* made) { return made->init(); });
    }
    // 17 is the same number as the low part of the tag 0x8000 | 17 under which the test hangs the
    // popup on the board.
    int GetType() const override { return 17; }
    void PopupClose() override {
        // The close is counted and still carried out by the base, so the test sees both the call
        // and its normal effect.
        ++closed;
        CUIPopUp::PopupClose();
    }
    int closed = 0;
};

TEST_F(SceneGameTest, TheStoryLeaveDeclaresBankruptcyAndClosesTheMustSellPopup) {
    attachController(1);
    TollPopup* popup = TollPopup::make();
    board->addChild(popup, 0x8000 | 17, 0x8000 | 17);
    char no[] = "<btn>noBtn";
    test->CommandStoryModeLeaveGame(nullptr, no);
    EXPECT_EQ(0, popup->closed);
    EXPECT_TRUE(sentIds().empty());
    char yes[] = "<btn>yesBtn";
    // One yes does both: the popup is closed once and a single message goes to the server. The no
    // before it did neither.
    test->CommandStoryModeLeaveGame(nullptr, yes);
    EXPECT_EQ(1, popup->closed);
    EXPECT_EQ(1u, sentIds().size()) << "the bankruptcy";
}

TEST_F(SceneGameTest, TheChatSenderSendsTextsAndKeepsTheDeveloperCommandsInDebugBuilds) {
    char text[] = "(0,3)";
    test->NET_CHEAT(0, nullptr, 0, text);
    ASSERT_EQ((std::vector<int>{12007}), sentIds());
    // The body holds the room, the uid, the kind as one byte, the text written by text16 and two
    // zero values.
    EXPECT_EQ(Fields().i32(300).i64(9001).u8(0).text16("(0,3)").i32(0).i32(0).str(), sentBody(0));
    char magnet[] = "/luck_magnet";
    char parade[] = "/openParade";
    char discon[] = "/discon";
    // The three commands are sent as kind 1. In a debug build they are carried out locally, so the
    // count of sent messages stays at the one from the first text.
    test->NET_CHEAT(0, nullptr, 1, magnet);
    test->NET_CHEAT(0, nullptr, 1, parade);
    test->NET_CHEAT(0, nullptr, 1, discon);
#ifndef NDEBUG
    EXPECT_EQ(1u, sentIds().size()) << "no developer command reaches the server";
    EXPECT_EQ(1, std::count(calls().begin(), calls().end(), "openParade(0,1,2,3,0)"));
    EXPECT_TRUE(cCallTrace::contains("cNet::closeGameServerSocket"));
#else
    // With NDEBUG set the commands are ordinary texts: the first message and these three make
    // four.
    EXPECT_EQ(4u, sentIds().size());
#endif
}

TEST_F(SceneGameTest, TheHudsGuideButtonOpensTheInGameGuideOnTheScene) {
    writeSprites();
    // This writes spr/pop_common.q7spr again, now with the box layout, while spr/hud.q7spr from
    // the call before stays for the button layer.
    showBoxesOnTheScene();  // the game scene is the current one
    Q7SprWriter layout;
    layout.sheet(8, 8);
    layout.multiScene("guide", 1000).bound(0, {0, 0}, {400, 300});
    ASSERT_TRUE(layout.write(dir->path() + "/spr/guide_ingame.q7spr"));
    _GUIDEMAININFO group{};
    group.mainGroupID = 1;  // the kind the HUD opens
    // File and scene name have to match what was just written, guide_ingame.q7spr with its scene
    // "guide", or the popup would have no layout to load.
    std::strcpy(group.subTabFileName, "guide_ingame.q7spr");
    std::strcpy(group.subTabMultiSceneName, "guide");
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    tables->setGuideMainInfo({group});
    gfx::RefPtr<CGameHudBtnLayer> buttons = CGameHudBtnLayer::create();
    ASSERT_TRUE(buttons);
    buttons->onCommand(nullptr, const_cast<char*>("<btn>Guide"));
    EXPECT_NE(nullptr, dynamic_cast<cGuidePopup*>(test->getChildByTag(cGuidePopup::kGameSceneTag)));
    EXPECT_EQ(nullptr, test->getPopupLayer()->getChildByTag(cTotalGuidePopup::kTag)) << "not the lobby guide";
    test->removeChildByTag(cGuidePopup::kGameSceneTag, true);
    // The tables are a shared object, so the group is taken out again once the popup that shows it
    // has been removed.
    tables->setGuideMainInfo({});
}

TEST_F(SceneGameTest, TheGuideButtonFadesInOverTheScriptsDuration) {
    writeSprites();
    gfx::RefPtr<CGameHudBtnLayer> buttons = CGameHudBtnLayer::create();
    ASSERT_TRUE(buttons);
    gfx::Node* guide = buttons->getControl("<btn>Guide");
    ASSERT_NE(nullptr, guide);
    board->setHudBtnLayer(buttons.get());
    gfx::Scene* running = gfx::Scene::create();
    running->addChild(buttons.get());
    gfx::Director::getInstance()->runWithScene(running);
    gfx::test::stepFrames(1, 0.0f);
    guide->setVisible(false);
    // With a duration of 0 there is no fade: the button is visible at full opacity before any
    // frame has run.
    EXPECT_EQ(0, test->onscriptCommandMessage("uihelpbutton", 1, 0));
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(255, guide->getOpacity());
    guide->setVisible(false);
    test->onscriptCommandMessage("uihelpbutton", 1, 500);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(0, guide->getOpacity());
    // A frame of no length first lets the action begin. Then 25 frames of 0.01 s make 0.25 s, half
    // of the 500 ms, for an opacity of about 127; the tolerance of 8 allows for rounding of the
    // steps. Another 30 frames bring the time to 0.55 s, past the end, so 255 is exact.
    gfx::test::stepFrames(1, 0.0f);
    gfx::test::stepFrames(25, 0.01f);
    EXPECT_NEAR(127, guide->getOpacity(), 8);
    gfx::test::stepFrames(30, 0.01f);
    EXPECT_EQ(255, guide->getOpacity());
    EXPECT_EQ(0, test->onscriptCommandMessage("other", 0, 0));
    // The layer is held by a local reference, so the board must let go of its pointer before the
    // test function ends.
    board->setHudBtnLayer(nullptr);
}

}  // namespace

// ---- team result ----

TEST_F(SceneGameTest, TheLocalTeamWinsWhenARecordOfItsTeamWon) {
    cGlobal* state = cSingleton<cGlobal>::sharedClass();
    const int64_t me = state->GetMyPlayerInfo()->getUserUid();
    auto* result = &state->m_stGameSceneResultData.m_GOR;
    std::memset(static_cast<void*>(result), 0, sizeof(GAMEOVERRESULT));
    EXPECT_FALSE(test->isMyTeamWin()) << "no record of the local player";
    struct Seat {
        int64_t uid;
        uint8_t team, lose;
    };
    // Writes the uid, the team and the loss flag of as many records as it is given; the other
    // fields keep the zeros of the memset. Records past the list keep their old contents, which is
    // why both calls pass four.
    auto fill = [&](std::initializer_list<Seat> seats) {
        int i = 0;
        for (const Seat& s : seats) {
            result->Gui[i].userUID = s.uid;
            result->Gui[i].nTeam = s.team;
            result->Gui[i].bLose = s.lose;
            ++i;
        }
    };
    fill({{me, 1, 1}, {501, 1, 0}, {502, 2, 1}, {503, 2, 1}});
    EXPECT_TRUE(test->isMyTeamWin()) << "the team mate won";
    // The fourth record has the own team and no loss, but its uid is 0. Without the test for an
    // empty record it would turn this defeat into a win.
    fill({{me, 1, 1}, {501, 1, 1}, {502, 2, 0}, {0, 1, 0}});
    EXPECT_FALSE(test->isMyTeamWin()) << "an empty record of the team does not count";
    // Works on the records of the second fill: the first two lost, so 502 in the third place is
    // the winner.
    test->compareWinnerAndSetCCMInfo();
    EXPECT_EQ(502, test->getCCMWinnerUID()) << "the first record that did not lose";
    EXPECT_FALSE(test->getCCMWinnerIsClanMember());
    std::memset(static_cast<void*>(result), 0, sizeof(GAMEOVERRESULT));
    // The winner from the call before is still stored, so the result of 0 shows that each
    // comparison sets the value anew even when nobody won.
    test->compareWinnerAndSetCCMInfo();
    EXPECT_EQ(0, test->getCCMWinnerUID()) << "no winner";
}
