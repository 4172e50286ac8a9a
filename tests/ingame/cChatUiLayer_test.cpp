// @file The chat window: the global log and its cap, report targets, row colours, sending (cut, mask, modes,
// the debug switch), the channel cycle, the cut-off, macros; the report popup, its cool-down and 10024.
#include "ingame/scene/cChatUiLayer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "ChatLayerFixture.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cZoneManager.h"
#include "ingame/board/CObjectBoard.h"
#include "data/cRoom.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/scene/hud/cChatReportPopup.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayer.h"

using namespace ingame_test;

namespace {

using chat_test::ChatLayerTest;

// ---- the global log ----

TEST_F(ChatLayerTest, LogKeepsTheLastHundredAndListsEachOtherSpeakerOnce) {
    // Even numbers speak as bob, odd ones as ann. The 101 lines and the own line below make 102,
    // so a cap of 100 drops "0" and "1" and leaves "2" in front.
    for (int i = 0; i < 101; ++i)
        cChatUiLayer::AppendToGlobalLog(line(i % 2 ? "ann" : "bob", i % 2 ? 11 : 12, std::to_string(i)));
    cChatUiLayer::AppendToGlobalLog(line("me", 9001, "mine"));
    ASSERT_EQ(100u, global->m_chatList.size());
    EXPECT_EQ("2", global->m_chatList.front().text) << "the two oldest went";
    EXPECT_EQ("mine", global->m_chatList.back().text);
    ASSERT_EQ(2u, global->m_ReportTargetList.size()) << "one target per name, never the own user";
    // Targets stand in the order of their first line: bob said "0", ann said "1". Both stay listed
    // although those two lines have left the log.
    EXPECT_EQ("bob", global->m_ReportTargetList[0].name);
    EXPECT_EQ(12, global->m_ReportTargetList[0].userUID);
    EXPECT_EQ("ann", global->m_ReportTargetList[1].name);
}

TEST_F(ChatLayerTest, RowsTakeTheColourOfTheirKind) {
    struct Row {
        _ChatInfo entry;
        std::string text;
        bool colored;
        gfx::Color3B color;
    };
    _ChatInfo system = line("", 0, "blocked");
    system.isSystem = true;
    // The label follows the kind and the colour may follow the speaker: the last row keeps the
    // label of kind 4 but takes the colour for user 9001, the id passed to rowLookOf. Kind 7 has
    // no label, which leaves the text with its leading space and no colour of its own.
    const Row rows[] = {
        {system, "mg14079 blocked", true, gfx::Color3B(255, 40, 40)},
        {line("ann", 11, "hi", 1), "mg14080 hi", true, gfx::Color3B(255, 255, 255)},
        {line("ann", 11, "hi", 3), "mg14082 hi", true, gfx::Color3B(40, 255, 255)},
        {line("ann", 11, "hi", 4), "mg14081 hi", true, gfx::Color3B(255, 40, 255)},
        {line("ann", 11, "hi", 7), " hi", false, gfx::Color3B()},
        {line("me", 9001, "hi", 4), "mg14081 hi", true, gfx::Color3B(253, 255, 40)},
    };
    for (const Row& row : rows) {
        const cChatUiLayer::RowLook look = cChatUiLayer::rowLookOf(row.entry, 9001);
        EXPECT_EQ(row.text, look.text) << row.text;
        EXPECT_EQ(row.colored, look.colored) << row.text;
        // The row of kind 7 holds only a placeholder colour, so its channels are not compared.
        if (row.colored) {
            EXPECT_EQ(row.color.r, look.color.r) << row.text;
            EXPECT_EQ(row.color.g, look.color.g) << row.text;
            EXPECT_EQ(row.color.b, look.color.b) << row.text;
        }
    }
}

// ---- sending ----

TEST_F(ChatLayerTest, SendCutsAtThirtyCharactersMasksAndSends12007) {
    {
        // The inner scope destroys the stream, which puts the bytes on disk before load reads
        // them.
        std::ofstream words(dir.path() + "/Data/Badfilter.dat", std::ios::binary);
        // The file is a four-byte integer 4 followed by the four letters. The word is stored in
        // capitals while the test types it in small letters, so the mask has to ignore case.
        const int32_t n = 4;
        words.write(reinterpret_cast<const char*>(&n), 4).write("DARN", 4);
    }
    ASSERT_TRUE(global->getBadFilter()->load("Data/Badfilter.dat"));
    // This number returns as the last field of the expected packet body.
    global->GetMyPlayerInfo()->UI.stCharInfo.itemInfoUID = 555;
    auto window = makeWindow();
    // The input is 5 + 30 = 35 characters but 5 + 90 = 95 bytes. The limit of 30 counts
    // characters, so 25 of the wide ones survive; a cut at 30 bytes would end inside one of them.
    std::string longText = "darn ";
    for (int i = 0; i < 30; ++i) longText += "\xED\x95\x9C";  // 3-byte characters
    type(window.get(), longText);
    EXPECT_TRUE(window->sendChat());
    // The mask keeps the length of the word, four stars for four letters, so the cut falls at the
    // same place whether it is made before or after masking.
    std::string expected = "**** ";
    for (int i = 0; i < 25; ++i) expected += "\xED\x95\x9C";
    ASSERT_EQ((std::vector<int>{12007}), sentIds());
    // The body carries the user id 9001, then the chat mode, which is 1 in a new window, then the
    // text already cut and masked.
    EXPECT_EQ(Fields().i32(300).i64(9001).u8(1).text16(expected).i32(0).i32(555).str(), sentBody(0));
    EXPECT_EQ("", window->getTextField()->getContext()) << "the input empties";
    EXPECT_TRUE(global->m_chatList.empty()) << "the own line comes back from the server";

    type(window.get(), "");
    EXPECT_FALSE(window->sendChat()) << "nothing typed: nothing sent, and it says so";
    EXPECT_EQ(1u, sentIds().size());
    global->getBadFilter()->load("Data/none.dat");
}

TEST_F(ChatLayerTest, DebugSwitchIsNeverSentAndOnlyTheExactText) {
    auto window = makeWindow();
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    // The zone manager is a singleton whose flag can outlive a test, so the flag gets a known
    // start value; the command only flips it.
    zones->setShowDebugInfo(false);
    type(window.get(), "/display debuginfo");
    // The command is carried out and still returns false, so a false result does not mean that
    // nothing happened.
    EXPECT_FALSE(window->sendChat());
    EXPECT_TRUE(zones->getShowDebugInfo());
    type(window.get(), "/display debuginfo");
    // The same text a second time switches the flag back, which shows a toggle and not a one-way
    // switch.
    window->sendChat();
    EXPECT_FALSE(zones->getShowDebugInfo());
    EXPECT_TRUE(sentIds().empty());
    type(window.get(), "/Display debuginfo");
    EXPECT_TRUE(window->sendChat());
    EXPECT_EQ(1u, sentIds().size()) << "another case is plain chat";
}

TEST_F(ChatLayerTest, BlockedModesAddTheirNoticeAndSendNothing) {
    seatMe(false);
    auto window = makeWindow();
    // Each pair is a chat mode and the notice expected for it: 1 is the room, 4 the clan, 3 the
    // friends. Every refused mode has its own notice.
    const std::pair<int, const char*> modes[] = {{1, "mg14086"}, {4, "mg14087"}, {3, "mg14088"}};
    for (const auto& mode : modes) {
        window->setChatMode(mode.first);
        type(window.get(), "hello");
        EXPECT_FALSE(window->sendChat()) << mode.first;
        // The notice goes into the same global log as chat lines, at its end. The assertion guards
        // the back() calls below, which are undefined on an empty list.
        ASSERT_FALSE(global->m_chatList.empty());
        EXPECT_EQ(mode.second, global->m_chatList.back().text);
        EXPECT_TRUE(global->m_chatList.back().isSystem);
    }
    EXPECT_TRUE(sentIds().empty());
    EXPECT_TRUE(global->m_ReportTargetList.empty()) << "a system line names no target";
}

TEST_F(ChatLayerTest, ChannelButtonCyclesRoomClanFriendEvenWhenBlocked) {
    auto window = makeWindow();
    EXPECT_EQ(1, window->getChatMode());
    EXPECT_TRUE(window->getChatInput()->getControl("<btn>player")->isVisible());
    // The mode runs 1, 4, 3 and back to 1. Four presses go once round and one step further, so the
    // test ends on the clan channel, mode 4.
    const int expected[] = {4, 3, 1, 4};
    // One button per channel exists and the one of the current channel is showing, so each press
    // names the button the previous press brought up.
    const char* buttons[] = {"<btn>player", "<btn>clan", "<btn>friend", "<btn>player"};
    for (int i = 0; i < 4; ++i) {
        // The command is told apart by its name; a null sender is enough here.
        window->OnCommand(nullptr, buttons[i]);
        EXPECT_EQ(expected[i], window->getChatMode()) << i;
    }
    EXPECT_TRUE(window->getChatInput()->getControl("<btn>clan")->isVisible());
    EXPECT_FALSE(window->getChatInput()->getControl("<btn>player")->isVisible());
    EXPECT_FALSE(window->getChatInput()->getControl("<btn>friend")->isVisible());
}

TEST_F(ChatLayerTest, MacroEditingSendsNothingYetLetsTheWindowCloseAndStoresANewMacro) {
    auto window = makeWindow();
    window->OnCommand(nullptr, "<btn>Qcahtadd");
    EXPECT_EQ(cChatUiLayer::eMacroEditMode, window->getRoomChatMode());
    type(window.get(), "gg");
    // In macro editing true does not mean that a packet went out. The typed text also has to
    // survive this call, because the ok button below stores it as the macro.
    EXPECT_TRUE(window->sendChat());
    EXPECT_TRUE(sentIds().empty());
    window->OnCommand(nullptr, "<btn>ok");
    // The first macro lands in slot 0, and storing it empties the input.
    EXPECT_EQ("gg", window->getUserMacro(0));
    EXPECT_EQ("", window->getTextField()->getContext());
    window->OnCommand(nullptr, "<btn>complete");
    EXPECT_EQ(cChatUiLayer::eChatMode, window->getRoomChatMode());
}

TEST_F(ChatLayerTest, CutOffDeletesTheLogAndSavesTheChoice) {
    auto window = makeWindow();
    window->AddChat(false, "ann", "hi", 11, 1, false);
    ASSERT_EQ(1u, global->m_chatList.size());
    // The button names tell the state they are shown in, not the one they lead to: pressing chaton
    // turns the cut-off on, and chatoff then takes its place to turn it off again.
    window->OnCommand(nullptr, "<btn>chaton");
    EXPECT_TRUE(option()->getIsChatCutoff());
    EXPECT_TRUE(global->m_chatList.empty());
    EXPECT_FALSE(window->getChatInput()->getControl("<btn>send")->isVisible());
    EXPECT_TRUE(window->getChatInput()->getControl("<btn>chatoff")->isVisible());
    // Both ways of sending close together: the send button disappears and the text field stops
    // taking input. Both must come back when the cut-off ends.
    EXPECT_FALSE(window->getTextField()->getIsEnabled());
    window->OnCommand(nullptr, "<btn>chatoff");
    EXPECT_FALSE(option()->getIsChatCutoff());
    EXPECT_TRUE(window->getChatInput()->getControl("<btn>send")->isVisible());
    EXPECT_TRUE(window->getTextField()->getIsEnabled());
}

// ---- the report ----

TEST_F(ChatLayerTest, ReportLogIsCutAtAnEntryBoundaryAndReasonsMapToCodes) {
    EXPECT_EQ("", cChatReportPopup::buildReportLog({}));
    std::list<_ChatInfo> log = {line("a", 11, "hi"), line("b", 12, "yo")};
    // An entry is the user id, ":[", the text and "[:", with nothing between entries. The
    // speaker's name is not part of it.
    EXPECT_EQ("11:[hi[:12:[yo[:", cChatReportPopup::buildReportLog(log));
    // 7 + 7,188 + 4 = 7,199 fits exactly; the next entry is left out, and so is every later one.
    log = {line("a", 1234567, std::string(7188, 'x')), line("b", 12, "yo"), line("c", 1, "")};
    EXPECT_EQ(7199u, cChatReportPopup::buildReportLog(log).size());
    // One more character makes the first entry 7,200 long, which no longer fits. The result is
    // empty although the 8 characters of the second entry would fit alone: building stops at the
    // first entry that is too long instead of skipping it.
    log.front().text += "x";
    EXPECT_EQ("", cChatReportPopup::buildReportLog(log));
    // The first eight numbers are the reasons, with codes 1 to 8 in no regular order. The last
    // one, 2355, lies outside them and gives 0.
    const int numbers[] = {2350, 2351, 2352, 2353, 2354, 2362, 2363, 2364, 2355};
    const int codes[] = {6, 8, 4, 7, 5, 2, 3, 1, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(codes[i], cChatReportPopup::codeOfReason(numbers[i])) << numbers[i];
}

TEST_F(ChatLayerTest, ConfirmedReportSends10024ByteForByte) {
    // The bound of 65 is the width of the id field in the packet body below.
    std::snprintf(global->GetMyPlayerInfo()->UI.snsUID, 65, "%s", "sns-me");
    auto window = makeWindow();
    window->AddChat(false, "ann", "bad", 11, 1, false);
    // The target id is kept as text, since the packet carries it as a text field and not as a
    // number.
    window->setReportTargetId("11");
    window->setReportReason(1);
    // The callback takes a non-const char pointer, hence the cast. A string literal must not be
    // written to, so the callback may only read the name.
    window->callbackChatReport(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_TRUE(sentIds().empty()) << "no sends nothing";
    window->callbackChatReport(nullptr, const_cast<char*>("<btn>yesBtn"));
    ASSERT_EQ((std::vector<int>{10024}), sentIds());
    // The log part is built from the global log, which holds just the one line added above.
    const std::string log = "11:[bad[:";
    EXPECT_EQ(Fields().text("sns-me", 65).text("11", 65).i32(1).text16(log).str(), sentBody(0));
}

TEST_F(ChatLayerTest, ReportOpensOnlyWithTargetsAndMoreThanThirtySecondsAfterTheLast) {
    auto window = makeWindow();
    window->OnCommand(nullptr, "<btn>112");
    EXPECT_EQ(nullptr, window->getChildByTag(cChatUiLayer::kReportPopupTag)) << "no target yet";
    // A chat line from another user is what creates a report target, so from here on only the
    // waiting time can keep the popup shut.
    window->AddChat(false, "ann", "hi", 11, 1, false);
    // Today's epoch seconds: a float would lose the 30 s step.
    const int64_t now = 1798416000;
    // At this size neighbouring floats are 128 apart, so now - 25 and now - 31 would both round to
    // now itself. The times have to stay 64-bit integers all the way for the two cases below to
    // differ.
    global->setServerTime(now);
    window->setLastChatReportTime(now - 25);
    window->OnCommand(nullptr, "<btn>112");
    EXPECT_EQ(nullptr, window->getChildByTag(cChatUiLayer::kReportPopupTag)) << "25 s after the last report";
    window->setLastChatReportTime(now - 31);
    window->OnCommand(nullptr, "<btn>112");
    // The cast gives null for a missing child and for a child of another type, so the next
    // assertion covers both.
    auto* popup = dynamic_cast<cChatReportPopup*>(window->getChildByTag(cChatUiLayer::kReportPopupTag));
    ASSERT_NE(nullptr, popup);
    ASSERT_NE(nullptr, popup->getTargetScrollLayer());
    ASSERT_NE(nullptr, popup->getReasonScrollLayer());
    // The popup starts on the choice of the target; the reasons stay hidden until later.
    EXPECT_TRUE(popup->getTargetScrollLayer()->isVisible());
    EXPECT_FALSE(popup->getReasonScrollLayer()->isVisible());
}

TEST_F(ChatLayerTest, ReportSlotsTakeTheirRectangleWhateverTheWindowSize) {
    // A 280 x 40 slot: targets 40 apart from the top, reasons 36 apart.
    gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
    auto window = makeWindow();
    // Three speakers with different names give three targets, which is the count expected of the
    // first column.
    for (int64_t uid : {11, 12, 13})
        window->AddChat(false, ("user" + std::to_string(uid)).c_str(), "hi", uid, 1, false);
    // This popup is never added to the window, so the RefPtr is what keeps it alive.
    gfx::RefPtr<cChatReportPopup> popup(cChatReportPopup::node());
    ASSERT_NE(nullptr, popup.get());
    popup->makeTargetUserList(window.get());
    ASSERT_NE(nullptr, popup->getTargetScrollLayer());
    ASSERT_NE(nullptr, popup->getReasonScrollLayer());
    // The expected heights are 3 x 40 = 120 for the targets and 8 x 36 = 288 for the reasons.
    // Reason slots are still 40 high, so neighbours overlap by 4.
    const struct {
        CCQ7ScrollLayer* layer;
        size_t count;
        float step;
    } columns[] = {{popup->getTargetScrollLayer(), 3, 40}, {popup->getReasonScrollLayer(), 8, 36}};
    for (const auto& column : columns) {
        SCOPED_TRACE(column.count);
        // The scroll layer sees a single item; the slots are children of that item and scroll as
        // one block.
        ASSERT_EQ(1, column.layer->getItemCount());
        gfx::Node* items = column.layer->getItemByIndex(0);
        ASSERT_EQ(column.count, items->getChildren().size());
        EXPECT_EQ(280.0f, items->getContentSize().width);
        EXPECT_EQ(column.count * column.step, items->getContentSize().height);
        for (size_t i = 0; i < column.count; ++i) {
            gfx::Node* slot = items->getChildren()[i];
            EXPECT_EQ(gfx::Size(280, 40), slot->getContentSize()) << i;
            // The y axis points up, so the first slot has the largest y: targets stand at 80, 40
            // and 0, reasons run from 252 down to 0.
            EXPECT_EQ(gfx::Vec2(0, (column.count - 1 - i) * column.step), slot->getPosition()) << i;
        }
    }
}

// ---- lines from the game ----

TEST_F(ChatLayerTest, BoardAddsLinesByTheReceiveRulesOfTheirKind) {
    installBoard(4, {0, 0, -1, -1});
    cRoom* room = cSingleton<cRoom>::sharedClass();
    // User 42 is seated in the room as "ann". User 77 is never seated and therefore counts as a
    // stranger to the room.
    USERINFO other{};
    other.userUID = 42;
    other.UNum = 2;
    std::snprintf(other.NickName, sizeof other.NickName, "%s", "ann");
    room->SetPlayerInfo(1, &other, nullptr, nullptr);
    auto window = makeWindow();
    board->setChatLayer(window.get());
    // The handler wants a writable buffer and its length, so each text is copied into a string
    // first. An empty string still gives a valid pointer, with length 0.
    auto add = [&](long long uid, const char* text, int kind) {
        std::string copy = text;
        // The qualified name bypasses virtual dispatch, so the handler of CObjectBoard itself runs
        // whatever the type of the board.
        board->CObjectBoard::BOARD_ADD_CHAT(0, nullptr, uid, &copy[0], static_cast<int>(copy.size()), kind, 0, 0);
    };
    // Two of these seven lines are kept. Kind 1 needs a sender in the room, kinds 3 and 4 from
    // user 42 need a friend or clan tie that does not exist, and an unknown kind or an empty text
    // is dropped. The own line of kind 3 passes without such a tie.
    add(42, "room line", 1);
    add(77, "from outside the room", 1);
    add(42, "friend line from a stranger", 3);
    add(42, "clan line from a stranger", 4);
    add(9001, "my friend line", 3);
    add(42, "unknown kind", 7);
    add(42, "", 1);
    ASSERT_EQ(2u, global->m_chatList.size());
    // No name was passed with the line; it was looked up from the room by the user id.
    EXPECT_EQ("ann", global->m_chatList.front().name);
    EXPECT_EQ("room line", global->m_chatList.front().text);
    EXPECT_FALSE(global->m_chatList.front().isMine);
    EXPECT_EQ("my friend line", global->m_chatList.back().text);
    EXPECT_TRUE(global->m_chatList.back().isMine);
    EXPECT_EQ(3, global->m_chatList.back().chatKind);

    option()->setIsChatCutoff(true);
    add(42, "while chat is off", 1);
    // Either outcome is accepted: the log may have been emptied by the cut-off or may still hold
    // its old lines, as long as the new one is missing.
    EXPECT_TRUE(global->m_chatList.empty() || global->m_chatList.back().text != "while chat is off");
    // The board was given a bare pointer, so it is taken back before the window goes out of scope.
    board->setChatLayer(nullptr);
}

TEST_F(ChatLayerTest, WarningTipsShowOnlyOnTheOpenWindowCloseAfterEightSecondsAndGoWhenItReopens) {
    installBoard(4, {0, 0, -1, -1});
    auto window = makeWindow();
    window->onEnter();  // the tips' timers run on a window that is on the stage
    board->setChatLayer(window.get());
    window->setVisible(false);
    board->CObjectBoard::BOARD_POP_CHATTING_WARNING_MYTURN(0, nullptr);
    EXPECT_EQ(nullptr, window->getChildByTag(1003)) << "no tip on a hidden window";
    window->setVisible(true);
    board->CObjectBoard::BOARD_POP_CHATTING_WARNING_MYTURN(0, nullptr);
    board->CObjectBoard::BOARD_POP_CHATTING_WARNING_ATTACK(0, nullptr);
    ASSERT_NE(nullptr, window->getChildByTag(1003));
    ASSERT_NE(nullptr, window->getChildByTag(1004));
    board->CObjectBoard::BOARD_POP_CHATTING_WARNING_MYTURN(0, nullptr);
    int tips = 0;
    // The children are counted because getChildByTag returns a single match and would hide a
    // duplicate.
    for (gfx::Node* child : window->getChildren()) tips += child->getTag() == 1003;
    EXPECT_EQ(1, tips) << "a new tip replaces the old one";
    // Both tips were renewed or opened just before, so nine seconds take each of them past its
    // eight.
    gfx::test::stepFrames(300, 0.03f);  // 9 s
    EXPECT_EQ(nullptr, window->getChildByTag(1003));
    EXPECT_EQ(nullptr, window->getChildByTag(1004));

    board->CObjectBoard::BOARD_POP_CHATTING_WARNING_ATTACK(0, nullptr);
    ASSERT_NE(nullptr, window->getChildByTag(1004));
    board->CObjectBoard::BOARD_POP_CHATTING(0, nullptr);
    EXPECT_EQ(nullptr, window->getChildByTag(1004)) << "opening the window clears the tips";
    board->setChatLayer(nullptr);
    // The window is not part of a scene here, so the test itself has to pair the earlier onEnter
    // with this call.
    window->onExit();
}

}  // namespace
