// @file Tests of the message boxes: the typed layouts and their texts, handlers, the Back key, the single boxes, the mend.
#include <gtest/gtest.h>

#include <cstring>

#include "net/MsgWireRecords.h"
#include "net/cNet.h"

#include <string>
#include <vector>

#include "MessageBoxFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cFriendInfo.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7Log.h"
#include "script/CScriptMgr.h"
#include "social/cMailBox.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/cInputErrorPopup.h"
#include "ui/cMessageBox.h"
#include "support/ProbeRecorder.h"

namespace {

using msgbox_test::MessageBoxFixture;

/// Records the commands a caller's receiver gets.
struct BoxReceiver : gfx::Ref {
    // The command arrives as an untyped pointer to a C string. It is copied, so the record does
    // not depend on the sender's memory.
    void onCommand(gfx::Node*, void* command) { commands.emplace_back(static_cast<const char*>(command)); }
    // Every command in the order received, so a comparison with the whole list also catches a
    // command sent twice.
    std::vector<std::string> commands;
};

// Adds readers for the texts a box shows. Both answer "(none)" when the control is missing, which
// keeps that case apart from an empty text and avoids a null access.
class cMessageBoxTest : public MessageBoxFixture {
protected:
    static std::string caption(cMessageBox* box, const char* name) {
        CCQ7Font* font = box->getControlAsCCQ7Font(name);
        return font ? font->getText().c_str() : "(none)";
    }
    static std::string title(cMessageBox* box) {
        // The box keeps a record of its title control. The name is taken from there and not
        // written out here, so one reader serves all the layouts.
        ControlProperty* record = box->getTitleTextControl();
        CCQ7Font* font = record ? box->getControlAsCCQ7Font(record->controlName) : nullptr;
        return font ? font->getText().c_str() : "(none)";
    }
    using ControlProperty = CCQ7UILayer::ControlProperty;
};

}  // namespace

TEST_F(cMessageBoxTest, EachTypeLoadsItsLayoutFilledFromTheKeysOnTopOfThePopupLayer) {
    struct Row {
        int type;
        const char* scene;
        bool captions;
    };
    // The type is not the number in the scene name: type 2 loads CommonPopup13 and type 3 loads
    // CommonPopup2. Types outside the table, here 7 and -1, still give a box, but one with no
    // layout.
    const Row rows[] = {{0, "CommonPopup0", true},  {1, "CommonPopup1", true},    {2, "CommonPopup13", false},
                        {3, "CommonPopup2", true},  {4, "CommonPopup3", true},    {5, "TutorialPopup", true},
                        {6, "TutorialPopup_1", true}, {7, "", false},             {-1, "", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // The boxes are not closed between rows, which the count after the loop relies on.
        cMessageBox* box = cMessageBox::ShowMessageBox(row.type, "k_body", "k_title");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getType(), row.type);
        EXPECT_EQ(box->getMultiSceneName(), row.scene);
        EXPECT_EQ(box->getParent(), popups());
        EXPECT_EQ(box->getTag(), 499);
        // This is 2^30, far above ordinary z-orders, so the box is drawn over other popups on the
        // layer.
        EXPECT_EQ(box->getLocalZOrder(), 0x40000000);
        EXPECT_TRUE(box->isPreventTouchOutside());
        EXPECT_FALSE(box->getIsKeypad_closePopupEnabled());
        // The window is 1280 wide here: 1280 * 0.75 = 960, with the full height of 720.
        EXPECT_EQ(box->getMaxPopupSize(), gfx::Size(960, 720)) << "0.75 of the window width";
        // A box without a layout has no controls to hold texts, so only its general settings are
        // checked.
        if (row.scene[0]) {
            EXPECT_EQ(box->getBodyText(), "the body");
            EXPECT_EQ(title(box), "the title");
            EXPECT_EQ(box->getOpenActionType(), 3);
            ASSERT_NE(box->getBackColorLayer(), nullptr) << "dimmed";
        }
        // Also called for the boxes without a layout, where it has to cope with missing controls.
        // The first key is for the yes button and the second for the no button.
        box->SetBtnText("s1726", "s1725");
        // Type 0 is the one-button box, so it has no yes and no captions to compare.
        if (row.type != 0 && row.scene[0]) {
            EXPECT_EQ(caption(box, "<_text>yesBtnText"), row.captions ? "Yes" : "<text>") << "type 2 keeps its captions";
            EXPECT_EQ(caption(box, "<_text>noBtnText"), row.captions ? "No" : "<text>");
        }
        box->SetBtnText(nullptr, "s1726");
        if (row.captions && row.type != 0) {
            EXPECT_EQ(caption(box, "<_text>yesBtnText"), "Yes") << "a null key keeps it";
        }
    }
    EXPECT_EQ(boxes(499).size(), 9u) << "boxes stack; there is no queue";

    // A key missing from the table shows as it stands; the counters follow the boxes made.
    const int made = testprobe::messageBoxCount();
    // A null title is accepted.
    cMessageBox* finished = cMessageBox::ShowMessageBox(0, "A finished text", nullptr);
    EXPECT_EQ(finished->getBodyText(), "A finished text");
    EXPECT_EQ(testprobe::messageBoxCount(), made + 1);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "A finished text");
}

TEST_F(cMessageBoxTest, TheDefaultHandlerTellsTheTutorialAndClosesAReceiverTakesTheCommands) {
    CScriptMgr scripts;
    cMessageBox* box = cMessageBox::ShowMessageBox(1, "k_body", "k_title");
    // No receiver was given, so the box's own handler runs: it passes the command to the tutorial
    // and closes the box.
    ASSERT_TRUE(box->sendCommand("<btn>noBtn"));
    EXPECT_TRUE(box->getIsClosingPopup());
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>noBtn"}));
    step(1.0f);
    EXPECT_TRUE(boxes(499).empty()) << "closed and removed";

    BoxReceiver receiver;
    // A receiver replaces the default handler completely, closing included. A caller that passes
    // one must close the box itself.
    cMessageBox* asked = cMessageBox::ShowMessageBox(1, "k_body", "k_title", &receiver, &BoxReceiver::onCommand);
    ASSERT_TRUE(asked->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(receiver.commands, (std::vector<std::string>{"<btn>yesBtn"}));
    EXPECT_FALSE(asked->getIsClosingPopup()) << "the receiver decides";

    // On a parent of the caller's choice, and with a second text.
    gfx::Node* parent = gfx::Node::create();
    lobby()->addChild(parent);
    // This overload takes the parent explicitly and does not use the popup layer.
    cMessageBox* onParent = cMessageBox::ShowMessageBox(0, "k_body", "k_title", parent, nullptr, nullptr);
    ASSERT_NE(onParent, nullptr);
    EXPECT_EQ(onParent->getParent(), parent);
    EXPECT_EQ(onParent->getLocalZOrder(), 0x40000000);
    // A null parent gives no box at all; it does not fall back to the popup layer.
    EXPECT_EQ(cMessageBox::ShowMessageBox(0, "k_body", "k_title", nullptr, nullptr, nullptr), nullptr);
    cMessageBox* multi = cMessageBox::ShowMultiMessageBox(0, "k_body", "k_tail", "k_title");
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->getParent(), popups());
    EXPECT_EQ(multi->getBodyText(), "the body");

    // The result-code box goes to the popup layer at its default z-order; the error box's title.
    cMessageBox* result = cMessageBox::ShowMessageBoxError(12345);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getLocalZOrder(), 0);
    // The probe keeps the title key as it was passed, not the text looked up from it.
    EXPECT_STREQ(testprobe::lastMessageBoxTitle(), "mg1305");
    // Without a title the error box uses "Error".
    cMessageBox::ShowMessageBoxError("k_body", nullptr);
    EXPECT_STREQ(testprobe::lastMessageBoxTitle(), "Error");
    // The NotAddChild variant returns a box without a parent. The caller has to add it, as a box
    // that nobody holds is freed at the end of the frame.
    EXPECT_EQ(cMessageBox::ShowMessageBoxErrorNotAddChild("k_body", "k_title")->getParent(), nullptr);
}

TEST_F(cMessageBoxTest, BackPressesTheCloseButtonAndIsConsumedUnlessTheSceneManagerBlocksIt) {
    cMessageBox* box = cMessageBox::ShowMessageBox(0, "k_body", "k_title");
    // The scene manager's switch is checked before the box reacts, so a press while it is off does
    // nothing to the box.
    manager->setKeyBackEnabled(false);
    gfx::test::pressKey(6);
    EXPECT_FALSE(box->getIsClosingPopup()) << "blocked by the scene manager";
    manager->setKeyBackEnabled(true);
    // Cleared after the blocked press, so that only the next press is counted for the layer below.
    below->backKeys = 0;
    gfx::test::pressKey(6);
    EXPECT_TRUE(box->getIsClosingPopup());
    EXPECT_EQ(below->backKeys, 0) << "the box consumes the key";
    // Lets the first box leave the layer, so that the next key press concerns only the new one.
    step(1.0f);

    // A layout without "<btn>closeBtn" ignores the key.
    cMessageBox* bare = cMessageBox::ShowMessageBox(4, "k_body", "k_title");
    gfx::test::pressKey(6);
    EXPECT_FALSE(bare->getIsClosingPopup());
    EXPECT_EQ(bare->getParent(), popups());
}

TEST_F(cMessageBoxTest, OneTerminateBoxAtATimeBackClosesItAndYesEndsTheApplication) {
    cMessageBox* box = cMessageBox::ShowMessageBoxTerminate();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTag(), 507);
    // The static pointer is what limits the terminate box to one at a time.
    EXPECT_EQ(cMessageBox::pTerminateMessageBox, box);
    EXPECT_EQ(caption(box, "<_text>yesBtnText"), "Yes");
    EXPECT_EQ(box->getBodyText(), "Leave the game?");
    EXPECT_EQ(cMessageBox::ShowMessageBoxTerminate(), nullptr);
    // The in-game variant shares the same pointer, so either one blocks the other.
    EXPECT_EQ(cMessageBox::ShowMessageBoxInGameTerminate(), nullptr);

    gfx::test::pressKey(6);
    EXPECT_TRUE(box->getIsClosingPopup()) << "Back is the no button";
    // The pointer is cleared when the box is destroyed, not when it starts to close. Until then a
    // new request is refused, so two boxes never overlap during the animation.
    EXPECT_EQ(cMessageBox::ShowMessageBoxTerminate(), nullptr) << "still there while it closes";
    step(1.0f);
    gfx::test::stepFrame(0.0f);  // the end of the frame frees it
    // Once the pointer is null, the next request can make a box again, as the lines below do.
    EXPECT_EQ(cMessageBox::pTerminateMessageBox, nullptr);

    cMessageBox* inGame = cMessageBox::ShowMessageBoxInGameTerminate();
    ASSERT_NE(inGame, nullptr);
    EXPECT_EQ(inGame->getUserValue(), 0);
    ASSERT_TRUE(inGame->sendCommand("<btn>yesBtn"));
    // The box is read in the same frame as the press: without a parent it lasts only until the
    // frame ends.
    EXPECT_EQ(inGame->getParent(), nullptr) << "the UI went at once";
    EXPECT_FALSE(inGame->getIsClosingPopup()) << "no close animation: the application ends";
}

TEST_F(cMessageBoxTest, NamedBoxesCarryTheirHandlers) {
    // Extraction failure: Back ends the application.
    cMessageBox* zip = cMessageBox::ShowMessageBoxZipExtractFail();
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->getType(), 0);
    // Back acts like the button here, so there is no way to dismiss this box and carry on.
    gfx::test::pressKey(6);
    EXPECT_EQ(zip->getParent(), nullptr);
    EXPECT_FALSE(zip->getIsClosingPopup());

    // Move to the inventory: yes changes the scene (which takes the box), no closes.
    registerRecording({SCENE_MYITEMMAIN});
    cMessageBox* move = cMessageBox::ShowMoveInventory();
    ASSERT_NE(move, nullptr);
    // The probe holds the text key, while getBodyText() gives the text found for it.
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "s1836");
    // The scene registered above stands in for the inventory, so that the change has a target.
    ASSERT_TRUE(move->sendCommand("<btn>yesBtn"));
    EXPECT_FALSE(move->getIsClosingPopup());
    EXPECT_EQ(manager->getCurSceneID(), SCENE_MYITEMMAIN);

    // The timeline result only answers a pending request, which it clears.
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Without a pending request the result is dropped and no box is made.
    global->setReqTimeLine(false);
    EXPECT_EQ(cMessageBox::ShowMessageBoxTimeLineResult(true), nullptr);
    global->setReqTimeLine(true);
    cMessageBox* posted = cMessageBox::ShowMessageBoxTimeLineResult(true);
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->getBodyText(), "Posted");
    // Clearing the flag means that one request is answered by one box; a second result would be
    // dropped.
    EXPECT_FALSE(global->getReqTimeLine());

    EXPECT_STREQ(testprobe::lastMessageBoxText(), "gs1049");
    cMessageBox::showMessageDeveloping();
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "mg1089");
    EXPECT_EQ(cMessageBox::ShowMoveCubeInventoryNotAddChild()->getParent(), nullptr);

    // Automatic hearts: the count goes into the text; any button sends them and closes.
    cMessageBox* clover = cMessageBox::ShowAllAutoSendClover(12);
    ASSERT_NE(clover, nullptr);
    // The count 12 replaces a placeholder in the text.
    EXPECT_EQ(clover->getBodyText(), "Hearts to 12 friends?");
    cMailBox* mailbox = cSingleton<cMailBox>::sharedClass();
    // Both values are set to something other than their reset state, so the reset done by the
    // handler can be seen.
    mailbox->setTotalReceiveSPCount(12);
    mailbox->setLastOwnedReceiveSPUid(88);
    // The no button is pressed on purpose: this handler does not look at which button it was.
    ASSERT_TRUE(clover->sendCommand("<btn>noBtn"));
    EXPECT_EQ(mailbox->getTotalReceiveSPCount(), 0) << "the received hearts are asked for again";
    // Going back to the first page makes the next request read the list from its start.
    EXPECT_EQ(mailbox->getLastOwnedReceiveSPUid(), cMailBox::kFirstPage);
    EXPECT_TRUE(clover->getIsClosingPopup());
}

// The cube-inventory handler: close closes, ok changes to the item inventory (the scene change takes the box).
TEST_F(cMessageBoxTest, TheCubeInventoryHandlerClosesOrMovesToTheInventory) {
    registerRecording({SCENE_MYITEMMAIN});
    // Kept to show that closing leaves the scene unchanged.
    const int before = manager->getCurSceneID();
    cMessageBox* closed = cMessageBox::ShowMoveCubeInventory();
    ASSERT_NE(closed, nullptr);
    // The handler is called directly, without a button press. The cast is needed because the
    // command parameter is a plain void pointer, which a string literal does not convert to.
    closed->OnCommandMoveCubeInventory(nullptr, const_cast<char*>("<btn>closeBtn"));
    EXPECT_TRUE(closed->getIsClosingPopup());
    EXPECT_EQ(manager->getCurSceneID(), before);
    cMessageBox* moved = cMessageBox::ShowMoveCubeInventory();
    ASSERT_NE(moved, nullptr);
    moved->OnCommandMoveCubeInventory(nullptr, const_cast<char*>("<btn>okBtn"));
    // The box is not closed by the handler, because the scene change already removes it.
    EXPECT_FALSE(moved->getIsClosingPopup());
    EXPECT_EQ(manager->getCurSceneID(), SCENE_MYITEMMAIN);
}

TEST_F(cMessageBoxTest, TheContentsOpenPopupShowsItsTextsAsTheyStandAndClosesBeforeTheTargetHears) {
    BoxReceiver receiver;
    // Here the target is a callable and not a member function pointer. The lambda holds the
    // receiver by reference, so the receiver must outlive the popup.
    CCQ7PopupEx* popup = cMessageBox::ShowMessageBoxContentsOpen("k_tail", "k_body", &receiver, [&receiver](gfx::Node* n, void* c) {
        receiver.onCommand(n, c);
    });
    ASSERT_NE(popup, nullptr);
    // The popup comes back without a parent, so this reference keeps it alive through the test.
    gfx::RefPtr<CCQ7PopupEx> keep(popup);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(popup->getTag(), 499);
    EXPECT_EQ(popup->getBackColorLayer(), nullptr);
    // The arguments are in reverse order to the controls: the second one is shown in text1 and the
    // first in text2.
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<text>text1")->getText().c_str(), "k_body") << "no key lookup";
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<text>text2")->getText().c_str(), "k_tail");
    // Adding the popup to a layer is left to the caller.
    popups()->addChild(popup);
    ASSERT_TRUE(popup->sendCommand("<btn>okBtn"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_EQ(receiver.commands, (std::vector<std::string>{"<btn>okBtn"}));
}

TEST_F(cMessageBoxTest, WithoutAPopupLayerTheShowOperationsAnswerNullAndLog) {
    // The popup layer belongs to the current scene, so without a scene there is none.
    manager->setCurScene(nullptr);
    Q7LogCapture::Start();
    EXPECT_EQ(cMessageBox::ShowMessageBox(0, "k_body", "k_title"), nullptr);
    EXPECT_EQ(cMessageBox::ShowMessageBoxTerminate(), nullptr);
    EXPECT_EQ(cMessageBox::ShowMessageBoxError(5), nullptr);
    std::vector<std::string> lines;
    for (const std::string& line : Q7LogCapture::Stop()) {
        // Other code may log as well, so only the box's own message is counted: three calls, three
        // lines.
        if (line.find("cMessageBox: no popup layer") != std::string::npos) lines.push_back(line);
    }
    EXPECT_EQ(lines.size(), 3u) << "each refusal is reported";
    // Creating a box does not need the layer; only showing it does.
    EXPECT_NE(cMessageBox::CreateMessageBox(0, "k_body", "k_title"), nullptr) << "an unadded box is still made";
    // The refused terminate box was built before the missing layer was noticed. Ending the frame
    // frees it and clears the static pointer; if the pointer stayed set, every later terminate box
    // would be refused.
    gfx::test::stepFrame(0.0f);
    EXPECT_EQ(cMessageBox::pTerminateMessageBox, nullptr) << "the unshown terminate box is freed";
}

TEST_F(cMessageBoxTest, MessengerSendBoxesFollowTheFriendAndItsKind) {
    cFriendInfo* friendInfo = addFriend(77, "Mina");
    ASSERT_NE(friendInfo, nullptr);

    // The connection id and the social type set here must turn up in the heart record built below.
    friendInfo->setDBConnectID(3);
    friendInfo->setSnsType(2);
    cNet* net = cSingleton<cNet>::sharedClass();
    net->setServerConnected(true);
    // Keeps the bytes of each message, so that whole records can be compared and not only message
    // ids.
    net->setRecordSentBytes(true);
    net->clearSentMessages();
    // The heart record of the game friend: connection, user id, flag, social type and nickname.
    SEND_SPOINT_INFO expected{};
    expected._recvDBConnectID = 3;
    expected._recvUserUID = 77;
    expected._cloverType = 1;
    expected._snsType = 2;
    // The record started out zeroed, so the bytes after the nickname are zero. That matters
    // because the comparison covers the whole record, unused part included.
    std::strcpy(expected._snsUID, "Mina");
    const std::string heartBytes(reinterpret_cast<const char*>(&expected), sizeof(expected));
    // Collects the bodies of all heart messages, id 10010. The record is the tail of a message, so
    // taking the last sizeof bytes leaves out whatever comes before it. Returning all of them lets
    // the test check the count too.
    auto sentHearts = [net]() {
        std::vector<std::string> bodies;
        for (const cNet::SentMessage& m : net->getSentMessages())
            if (m.id == 10010) bodies.push_back(m.bytes.substr(m.bytes.size() - sizeof(SEND_SPOINT_INFO)));
        return bodies;
    };

    cMessageBox* heart = cMessageBox::ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_SPOINT, 77, 5, "note");
    // The id, the score and the path are stored in the box, because the handler needs them later,
    // when a button is pressed.
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->getType(), 1);
    EXPECT_EQ(heart->getResultType(), PLOKA_SEND_TYPE_SPOINT);
    EXPECT_EQ(heart->getTargetID(), 77);
    EXPECT_EQ(heart->getScore(), 5);
    EXPECT_EQ(heart->getImagePath(), "note");
    EXPECT_EQ(heart->getBodyText(), "A heart for Mina?");
    CScriptMgr scripts;
    ASSERT_TRUE(heart->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(sentHearts(), std::vector<std::string>{heartBytes});
    // The tutorial hears a name for the kind of message sent, not the name of the button pressed.
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>SEND_TYPE_SPOINT"}));
    EXPECT_TRUE(heart->getIsClosingPopup());

    cMessageBox* nudge = cMessageBox::ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_PESTER, 77, 0, "");
    // Agreeing to a nudge also notes the friend's id in the options.
    ASSERT_TRUE(nudge->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getOption()->getPesterFriendList().count(77), 1u)
        << "the settings the global state holds";

    // A friend who blocks messages: a one-button box without the nickname, and nothing is sent.
    friendInfo->setMessageBlocked(true);
    cCallTrace::reset();
    cMessageBox* blocked = cMessageBox::ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_SPOINT, 77, 0, "");
    ASSERT_NE(blocked, nullptr);
    EXPECT_EQ(blocked->getType(), 0);
    // The kind is changed to "blocked" when the box is made, so its button has nothing to send
    // even though a heart was asked for.
    EXPECT_EQ(blocked->getResultType(), PLOKA_SEND_TYPE_MESSAGE_BLOCKED);
    // The nickname placeholder is left as it stands in this case.
    EXPECT_EQ(blocked->getBodyText(), "##NICKNAME## blocks messages");
    EXPECT_EQ(title(blocked), "Notice");
    ASSERT_TRUE(blocked->sendCommand("<btn>okBtn"));
    EXPECT_EQ(sentHearts().size(), 1u) << "nothing more sent";

    // The quiet heart of a game friend has flag 0; the boast is sent as it is.
    friendInfo->setMessageBlocked(false);
    cMessageBox* quiet = cMessageBox::ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_SPOINT_QUIESCENCE, 77, 0, "");
    ASSERT_NE(quiet, nullptr);
    ASSERT_TRUE(quiet->sendCommand("<btn>yesBtn"));
    expected._cloverType = 0;
    // The count goes from 1 to 2: the blocked box added nothing in between, so index 1 is the
    // quiet heart.
    ASSERT_EQ(sentHearts().size(), 2u);
    EXPECT_EQ(sentHearts()[1], std::string(reinterpret_cast<const char*>(&expected), sizeof(expected)));
    cMessageBox* boast = cMessageBox::ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_BOAST, 77, 0, "");
    ASSERT_NE(boast, nullptr);
    ASSERT_TRUE(boast->sendCommand("<btn>yesBtn"));
    // The boast is the latest message and has an id of its own, so sentHearts() does not include
    // it.
    EXPECT_EQ(net->getSentMessages().back().id, 13025);
    friendInfo->setMessageBlocked(true);
    EXPECT_TRUE(blocked->getIsClosingPopup());
    // Unlike the hearts, which show a notice when the friend blocks messages, the revive gift
    // gives no box at all.
    EXPECT_EQ(cMessageBox::ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_REVIVE_GIFT, 77, ""), nullptr)
        << "the revive gift needs a friend who accepts messages";
    friendInfo->setMessageBlocked(false);

    // Strangers and user ids of 0 or below get nothing; the three-argument box is for kind 10 only.
    EXPECT_EQ(cMessageBox::ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_SPOINT, 99, 0, ""), nullptr);
    // The friend is known and accepts messages, so it is the kind alone that is refused here.
    EXPECT_EQ(cMessageBox::ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_GIFT, 77, ""), nullptr);
    cMessageBox* revive = cMessageBox::ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_REVIVE_GIFT, 77, "gift");
    ASSERT_NE(revive, nullptr);
    // In this overload the third argument is the gift's name; in the four-argument one the last is
    // an image path.
    EXPECT_EQ(revive->getGiftName(), "gift");
    EXPECT_EQ(revive->getResultType(), PLOKA_SEND_TYPE_REVIVE_GIFT);
}

TEST_F(cMessageBoxTest, TheInputErrorBoxExistsOncePerPopupLayer) {
    EXPECT_FALSE(cInputErrorPopup::isShowed());
    cInputErrorPopup::show("k_body", "k_title");
    // The second call is ignored while the first box is up, so the first text stays, as the body
    // check below shows.
    cInputErrorPopup::show("k_tail", "k_title");
    // The box is recognised by its tag, 31, on the popup layer.
    ASSERT_EQ(boxes(31).size(), 1u);
    EXPECT_TRUE(cInputErrorPopup::isShowed());
    auto* box = dynamic_cast<cInputErrorPopup*>(boxes(31)[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "the body");
    EXPECT_EQ(box->getLocalZOrder(), 0) << "the default z-order";
    ASSERT_TRUE(box->sendCommand("<btn>okBtn"));
    EXPECT_TRUE(box->getIsClosingPopup());
    // The box counts as shown until it has left the layer, so the closing has to run to its end
    // first.
    step(1.0f);
    EXPECT_FALSE(cInputErrorPopup::isShowed());

    manager->setCurScene(nullptr);
    // Without a popup layer the call has no effect and must not leave the box marked as shown.
    cInputErrorPopup::show("k_body", "k_title");
    EXPECT_FALSE(cInputErrorPopup::isShowed());
}
