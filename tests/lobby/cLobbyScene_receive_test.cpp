// @file Tests of the lobby's message dispatch, result codes, server texts and version control.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/SceneManagerTestSupport.h"
#include "lobby/cLobbyScene.h"
#include "net/WireBytes.h"
#include "progress/cNoticeBox.h"
#include "script/CScriptMgr.h"
#include "support/SentRecord.h"
#include "ui/cMessageBox.h"
#include "support/ProbeRecorder.h"

using nettest::Fields;
using nettest::Plain;
using scenemgr_test::SceneManagerFixture;

namespace {

// Fixture that puts a real cLobbyScene into the scene manager and sends it messages through the
// manager. Outcomes are read from the call trace, the box counters and global. manager and net are
// made public because the result-code rows hold lambdas that reach them through a LobbyReceiveTest
// reference, where C++ refuses protected access from a derived test.
class LobbyReceiveTest : public SceneManagerFixture {
public:
    using SceneManagerFixture::manager;
    using SceneManagerFixture::net;

protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        boxBase = testprobe::messageBoxCount();
        // The scene registered under this id is removed first, so that the real lobby takes its
        // place. The room and game scenes are only recording ones.
        manager->_RemoveScene(SCENE_LOBBY);
        manager->_InsertScene(SCENE_LOBBY, cLobbyScene::scene());
        registerRecording({SCENE_ROOM, SCENE_INGAME});
        lobby = dynamic_cast<cLobbyScene*>(manager->GetSceneBase(SCENE_LOBBY));
        ASSERT_NE(lobby, nullptr);
        showScene(SCENE_LOBBY);
        global = cSingleton<cGlobal>::sharedClass();
    }

    /// Broadcasts a message with the id and body as the network pump would.
    void receive(int id, const Fields& body) {
        // Plain() puts the id and body into one message, and the size passed on is that of the
        // whole message, not of the body alone. The string is a local copy, which gives the
        // manager a writable buffer for the length of the call.
        std::string message = Plain(static_cast<int16_t>(id), body.bytes());
        manager->RecvPacketProcess(&message[0], id, static_cast<int>(message.size()));
    }
    void resultCode(int code) { receive(17000, Fields().i32(code)); }

public:
    /// Message boxes made since boxBase was taken.
    int newBoxes() const { return testprobe::messageBoxCount() - boxBase; }

    cLobbyScene* lobby = nullptr;
    cGlobal* global = nullptr;
    // The message box counter is shared by all tests and keeps growing, so tests compare against
    // this starting value. It is taken again for each result code.
    int boxBase = 0;
};

}  // namespace

// --- dispatch ---

TEST_F(LobbyReceiveTest, EveryRowReachesItsHandlerWhateverSceneIsShown) {
    const std::vector<cLobbyScene::ReceiveRow>& table = cLobbyScene::receiveTable();
    // A row added to or removed from the table needs this number changed too.
    EXPECT_EQ(table.size(), 120u);
    // Strictly rising ids prove two things at once: the table is sorted and no id occurs twice.
    for (size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].id, table[i].id) << "one row per id";
    for (SCENE shown : {SCENE_LOBBY, SCENE_ROOM, SCENE_INGAME, SCENE_INTRO}) {
        showScene(shown);
        for (const cLobbyScene::ReceiveRow& row : table) {
            if (row.id == 17000 || row.id == 25008) continue;  // their effects are checked below
            // Cleared for each row, so that a handler's name in the trace can only come from the
            // message just sent.
            cCallTrace::clear();
            // The body is empty, so a handler has to record its call before it gives up on missing
            // data.
            receive(row.id, Fields());
            EXPECT_TRUE(cCallTrace::contains(std::string("cLobbyScene::") + row.name))
                << row.id << " with scene " << shown;
        }
    }
}

TEST_F(LobbyReceiveTest, AnIdOutsideTheTableChangesNothing) {
    for (int id : {0, 100, 101, 17001, 18016, 25007, 30000}) {
        cCallTrace::clear();
        // The value 6 opens a message box when it arrives as a result code, so an id sent to that
        // handler by mistake would show in the box count.
        receive(id, Fields().i32(6));
        for (const std::string& call : cCallTrace::calls()) {
            // rfind with position 0 matches only at the start of the text, so this is a prefix
            // test.
            EXPECT_NE(call.rfind("cLobbyScene::", 0), 0u) << id << ": " << call;
        }
    }
    EXPECT_EQ(newBoxes(), 0);
}

// --- server texts ---

TEST_F(LobbyReceiveTest, ServerTextsGoToTheNoticeBoxesByKind) {
    const int shown = testprobe::noticeBoxCount();
    // The body is the kind, a 16-bit text length, the text, and then one byte and one 32-bit
    // value. Kind 0 goes to the ordinary notice box and kind 1 to the rolling one.
    receive(102, Fields().i32(0).i16(5).text("hello", 5).u8(0).i32(0));
    EXPECT_EQ(testprobe::noticeBoxCount(), shown + 1);
    EXPECT_EQ(testprobe::lastNoticeBoxText(), "hello");
    EXPECT_FLOAT_EQ(testprobe::lastNoticeBoxSeconds(), 10.0f);

    cCallTrace::clear();
    receive(102, Fields().i32(1).i16(7).text("rolling", 7).u8(0).i32(0));
    EXPECT_TRUE(cCallTrace::contains("cRollNoticeBox::ShowNoticeBox(rolling)"));

    struct Row {
        const char* name;
        Fields body;
    };
    // Each row breaks one condition, and none may show a text. "short body" holds the full text
    // but lacks the five bytes after it, so the text alone is not enough. "length past the body"
    // claims 40 characters where 3 follow.
    const Row ignored[] = {
        {"length 0", Fields().i32(0).i16(0).u8(0).i32(0)},
        {"other kind", Fields().i32(2).i16(3).text("abc", 3).u8(0).i32(0)},
        {"length past the body", Fields().i32(0).i16(40).text("abc", 3)},
        {"negative length", Fields().i32(0).i16(-3).text("abc", 3).u8(0).i32(0)},
        {"short body", Fields().i32(0).i16(3).text("abc", 3)},
        {"no body", Fields()},
    };
    for (const Row& row : ignored) {
        cCallTrace::clear();
        const int before = testprobe::noticeBoxCount();
        receive(102, row.body);
        EXPECT_EQ(testprobe::noticeBoxCount(), before) << row.name;
        EXPECT_FALSE(cCallTrace::contains("cRollNoticeBox::ShowNoticeBox(abc)")) << row.name;
    }
}

TEST_F(LobbyReceiveTest, VersionControlClosesTheGameSocket) {
    net->setServerConnected(true);
    cCallTrace::clear();
    receive(25008, Fields());
    EXPECT_TRUE(cCallTrace::contains("cNet::closeGameServerSocket"));
}

// --- result codes ---

TEST_F(LobbyReceiveTest, ResultCodesRunTheirActions) {
    // before prepares the state and check looks at the outcome once the code has been handled. A
    // code whose action depends on state has a row for each state, such as 80, 92 and 1090.
    struct Row {
        int code;
        std::function<void(LobbyReceiveTest&)> before;
        std::function<void(LobbyReceiveTest&)> check;
    };
    auto boxes = [](int n) {
        // n is captured by value because the returned function runs long after this call has
        // ended.
        return [n](LobbyReceiveTest& t) { EXPECT_EQ(t.newBoxes(), n); };
    };
    auto traced = [](std::string call, int n) {
        return [call, n](LobbyReceiveTest& t) {
            EXPECT_TRUE(cCallTrace::contains(call)) << call;
            EXPECT_EQ(t.newBoxes(), n);
        };
    };
    auto none = [](LobbyReceiveTest&) {};
    const Row rows[] = {
        {3, none, boxes(0)},
        {18, none, boxes(0)},
        {1063, none, boxes(0)},
        {6, none,
         [](LobbyReceiveTest& t) {
             EXPECT_EQ(t.newBoxes(), 1);
             EXPECT_STREQ(testprobe::lastMessageBoxTitle(), "mg3822");
         }},
        {17, none, boxes(0)},  // no item selected for purchase
        {105, none, traced("cShopPopUp::showMaxInventoryError(26)", 0)},
        {26, [](LobbyReceiveTest& t) { t.global->setIsDirectRecieve(true); },
         [](LobbyReceiveTest& t) {
             EXPECT_FALSE(t.global->getIsDirectRecieve());
             EXPECT_TRUE(cCallTrace::contains("cMailBoxReceiver::onReceive(null)"));
             EXPECT_EQ(t.newBoxes(), 1);
         }},
        {51, none, traced("cNet::closeMasterServerSocket", 0)},
        {52, none, traced("cNet::closeMasterServerSocket", 0)},
        {80, [](LobbyReceiveTest& t) { t.global->setAutoJoinCount(1); }, boxes(0)},
        {80,
         [](LobbyReceiveTest& t) {
             // With an auto-join count of 1, as in the row before, code 80 stays silent. With 2 it
             // shows a box and removes the popup with tag 16, which is added here so that its
             // removal can be seen.
             t.global->setAutoJoinCount(2);
             t.lobby->getPopupLayer()->addChild(gfx::Node::create(), 0, 16);
         },
         [](LobbyReceiveTest& t) {
             EXPECT_EQ(t.newBoxes(), 1);
             EXPECT_EQ(t.lobby->getPopupLayer()->getChildByTag(16), nullptr) << "the invitation popup closes";
         }},
        {92, [](LobbyReceiveTest& t) { t.global->setAutoJoinCount(1); }, boxes(0)},
        {92, [](LobbyReceiveTest& t) { t.global->setAutoJoinCount(3); }, boxes(1)},
        {100, none, traced("cNet::closeGameServerSocket", 0)},
        {102, none,
         [](LobbyReceiveTest& t) {
             // Codes 102 and 1159 both send 9007; only 102 also sets this flag.
             EXPECT_TRUE(t.global->getFaildAiMatchStart());
             ASSERT_FALSE(t.net->getSentMessages().empty());
             EXPECT_EQ(t.net->getSentMessages().back().id, 9007);
         }},
        {1159, none,
         [](LobbyReceiveTest& t) {
             EXPECT_FALSE(t.global->getFaildAiMatchStart());
             ASSERT_FALSE(t.net->getSentMessages().empty());
             EXPECT_EQ(t.net->getSentMessages().back().id, 9007);
         }},
        {112, none, boxes(1)},
        {116, none, traced("cLobbyScene::showMaintenanceAfterResult", 0)},
        {1027, none,
         [](LobbyReceiveTest& t) {
             EXPECT_EQ(t.newBoxes(), 1);
             EXPECT_STREQ(testprobe::lastMessageBoxTitle(), "gs1562");
         }},
        {1061, none, traced("cFacebookMessagePopup::showOtherUser", 0)},
        {1089, none, traced("cUserInfoPopup::updateHistoryInfo", 0)},
        {1090, [](LobbyReceiveTest& t) { t.global->setRequestUserInfoUID(77); },
         [](LobbyReceiveTest& t) {
             // Without a stored record for user 77 the player gets a message box; the next row
             // stores one and expects the info popup instead. Both reset the requested uid to -1,
             // so the request does not stay pending.
             EXPECT_EQ(t.newBoxes(), 1) << "not in the cache";
             EXPECT_EQ(t.global->getRequestUserInfoUID(), -1);
         }},
        {1090,
         [](LobbyReceiveTest& t) {
             t.global->setRequestUserInfoUID(77);
             (*t.global->getUserInfoList())[77] = _USER_POP_INFO{};
         },
         [](LobbyReceiveTest& t) {
             EXPECT_EQ(t.newBoxes(), 0);
             EXPECT_TRUE(cCallTrace::contains("cUserInfoPopup::showWihtUserInfo(0)"));
             EXPECT_EQ(t.global->getRequestUserInfoUID(), -1);
         }},
        {1106, none, traced("cPlayBar::SetCloseAllPlayPopup(0)", 0)},
        {1109, none, traced("cNet::closeGameServerSocket", 0)},
        {1050, none, boxes(0)},
        {1142, none, [](LobbyReceiveTest& t) { EXPECT_TRUE(t.global->getInGameAbuseLimit()); }},
        {1176, none, traced("cShopPopUp::show(15,13,343)", 0)},
        {1179, none, [](LobbyReceiveTest& t) { EXPECT_TRUE(t.global->getAfterDisConnect()); }},
        {1196, none, boxes(1)},
        {1259,
         none,
         [](LobbyReceiveTest& t) {
             EXPECT_EQ(t.newBoxes(), 1);
             ASSERT_FALSE(t.net->getSentMessages().empty());
         }},
        {1290, none, boxes(1)},
        {1351, none, boxes(0)},
        {1352, none, boxes(0)},
        {1112, none, boxes(0)},  // outside a story special stage
        {54,
         [](LobbyReceiveTest& t) {
             // Code 54 has to forget both the room number and its key. The 4242 row sets the room
             // number as well and expects it to stay 5, so the reset belongs to particular codes
             // and not to each failure.
             t.global->setAutoJoinRoomNum(5);
             t.global->setAutoJoinRoomNumUniqueKey(9);
         },
         [](LobbyReceiveTest& t) {
             EXPECT_EQ(t.newBoxes(), 1);
             EXPECT_EQ(t.global->getAutoJoinRoomNum(), -1);
             EXPECT_EQ(t.global->getAutoJoinRoomNumUniqueKey(), -1);
         }},
        {4242,
         [](LobbyReceiveTest& t) { t.global->setAutoJoinRoomNum(5); },
         [](LobbyReceiveTest& t) {
             EXPECT_EQ(t.newBoxes(), 1) << "a code without a row still shows its text";
             EXPECT_EQ(t.global->getAutoJoinRoomNum(), 5);
             EXPECT_TRUE(cCallTrace::contains("STORYMODE::OnReceive_RESULT_CODE(4242)"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // Each row starts from a reset state and a new lobby, as a code may leave flags, popups or
        // closed connections behind. The lobby and global pointers are fetched again because the
        // earlier ones may no longer refer to the current objects.
        resetAll();
        manager->_RemoveScene(SCENE_LOBBY);
        manager->_InsertScene(SCENE_LOBBY, cLobbyScene::scene());
        showScene(SCENE_LOBBY);
        lobby = dynamic_cast<cLobbyScene*>(manager->GetSceneBase(SCENE_LOBBY));
        global = cSingleton<cGlobal>::sharedClass();
        net->setServerConnected(true);
        net->setMasterConnected(true);
        global->setIsLogin(true);
        global->getRoomInfo()->RoomNum = 3;
        row.before(*this);
        // The starting count and the trace are taken after before has run, so nothing done in the
        // preparation counts as an effect of the code.
        boxBase = testprobe::messageBoxCount();
        cCallTrace::clear();
        resultCode(row.code);
        row.check(*this);
    }
}

TEST_F(LobbyReceiveTest, ResultCodesInTheGameSceneSkipTheRoomDisconnect) {
    showScene(SCENE_INGAME);
    net->setServerConnected(true);
    cCallTrace::clear();
    // In the lobby this same code closes the game socket, as its row in the table above expects.
    // With the game scene shown the connection has to stay.
    resultCode(1109);
    EXPECT_FALSE(cCallTrace::contains("cNet::closeGameServerSocket"));
    resultCode(1106);
    // The change of scene is not checked until settle() has run. Code 1106 then has to lead back
    // to the lobby without the play popup call it makes when the lobby is already shown.
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY);
    EXPECT_FALSE(cCallTrace::contains("cPlayBar::SetCloseAllPlayPopup(0)"));
}

TEST_F(LobbyReceiveTest, AShortResultCodeBodyIsDropped) {
    global->setAutoJoinCount(5);
    cCallTrace::clear();
    // Only two of the four bytes of a code are sent. A complete 6 would open one message box, so a
    // count of 0 shows that the short value was not used.
    receive(17000, Fields().u16(6));
    EXPECT_FALSE(cCallTrace::contains("STORYMODE::OnReceive_RESULT_CODE(6)"));
    EXPECT_EQ(newBoxes(), 0);
}
