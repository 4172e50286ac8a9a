// @file The mailbox popup and its rows: first tab, listing, texts, count-downs, receive buttons, send-back and paging.
#include "social/cGiftScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/cInventory.h"
#include "data/cSocialPointInfo.h"
#include "data/cTarnelItemManager.h"
#include "items/cChoiceCardListPopup.h"
#include "social/GiftSceneFixture.h"
#include "social/MailFixture.h"
#include "social/cGiftBalloon.h"
#include "social/cGiftInfoScene.h"
#include "social/cMailBoxReceiver.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"

namespace {

using mailtest::kLater;
using mailtest::kNow;
using mailtest::Heart;
using mailtest::Mail;

// Fills the mailbox with hearts and mails, opens the popup over it and checks what is listed, what
// each button sends and which popup follows. Presses are made by calling OnCommand with a
// control's name, on the popup for its own buttons and on a row for the row's. Results are read
// back from the row texts, the popup layer's children by tag, or the recorded messages by id.
// Inventory, mailbox, marks and clock are shared objects, so tests that loop over cases reset what
// they changed before the next pass.
class GiftSceneTest : public mailtest::GiftSceneFixture {};

TEST_F(GiftSceneTest, TheFirstTabFollowsWhatIsNew) {
    // The heart tab opens only when hearts are new and mails are not. New mail wins when both are
    // marked, and with no marks the mail tab is the default.
    const struct {
        bool heart, mail;
        eGiftState tab;
    } cases[] = {{true, false, GiftStateHeart}, {true, true, GiftStateMail}, {false, false, GiftStateMail},
                 {false, true, GiftStateMail}};
    for (const auto& c : cases) {
        // A reference into the shared navigation object: writing here changes what the next popup
        // reads, so old marks are cleared first.
        auto& marks = cNavigationSystem::sharedClass()->getNewMailMap();
        marks.clear();
        if (c.heart) marks[GiftStateHeart] = 1;
        if (c.mail) marks[GiftStateMail] = 1;
        cGiftScene* popup = open();
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ(c.tab, popup->getGiftState()) << c.heart << c.mail;
        popups()->removeChildByTag(cGiftScene::kTag, true);
    }
}

TEST_F(GiftSceneTest, MailTexts) {
    // The first field names the text and the next ones fill its numbers. Empty fields are skipped,
    // so "key1;;7" makes 7 the first number. A first number of 0, or one that does not parse,
    // gives the plain "A gift"; a missing or bad second number becomes 0. With no number fields at
    // all the placeholders stay, and blanks around the key are dropped.
    const struct {
        const char* message;
        const char* text;
    } messages[] = {{"key1;5", "Won 5 of 0"}, {"key1;5;9", "Won 5 of 9"}, {"key1;0;9", "A gift"},
                    {"key1;;7", "Won 7 of 0"}, {"  key1  ", "Won ##NUM1## of ##NUM2##"}, {"", ""},
                    // Numbers of the sender's text are whole decimal numbers in 64 bits or none.
                    {"key1;5x;9", "A gift"}, {"key1;99999999999999999999;9", "A gift"}, {"key1;5;9x", "Won 5 of 0"}};
    for (const auto& m : messages) EXPECT_EQ(m.text, cGiftInfoScene::messageText(m.message)) << m.message;
    // Below 60 seconds, and for a send time in the future, the text is "just now". From there the
    // day count is the whole days plus one: 216000 s is 2.5 days and shows 3, and 31536000 s is
    // 365 days and shows 366. One second more turns it into "long ago".
    const struct {
        int64_t age;
        const char* text;
    } ages[] = {{-5, "just now"}, {30, "just now"}, {59, "just now"}, {60, "1 days ago"},
                {216000, "3 days ago"}, {31536000, "366 days ago"}, {31536001, "long ago"}};
    for (const auto& a : ages) EXPECT_EQ(a.text, cGiftInfoScene::ageText(a.age)) << a.age;
}

TEST_F(GiftSceneTest, DirectRewardMailsAreNeitherListedNorCounted) {
    page(3, {Mail(1, 5, 10), Mail(2, 5, 20), Mail(3, 0, 0, kNow - 1)}, {{5, 2}});
    cNavigationSystem::sharedClass()->AddDirectRewardVector(0, 95, 2);
    cGiftScene* popup = open();
    ASSERT_NE(nullptr, popup);
    ASSERT_EQ(1u, rows(popup).size()) << "the direct reward and the expired mail stay out";
    // The count text follows the rows listed, not the total of 3 given to page().
    EXPECT_EQ("1 mails", text(popup->getListView(), "<text>count"));
    EXPECT_FALSE(visible(popup->getListView(), "<text>blank")) << "the server total still counts them";
    EXPECT_TRUE(visible(popup->getListView(), "<btn>Receive"));
}

TEST_F(GiftSceneTest, CountDownsFollowTheServerTimeWhateverTheFrames) {
    hearts(1, {Heart(11, 601, "Ann", kNow + 3)});
    cGiftInfoScene* row = cGiftInfoScene::node();
    // Holds the row past its removal from the lobby at the end of the test.
    gfx::RefPtr<cGiftInfoScene> keep(row);
    lobby()->addChild(row);
    row->InitGiftInfo(box->getReceiveSPInfo(11));
    EXPECT_EQ(3, row->getLeftTime());
    EXPECT_EQ("Ann", text(row, "<_text>nickName"));
    int64_t now = kNow;
    for (int second = 1; second <= 3; ++second) {
        now += 1;
        // The wall clock moves before the frames, and the 40 frames of 25 ms add up to the same
        // second. A count-down that summed frame times on top of the clock would run ahead here.
        gfx::Clock::setWallSeconds(now);
        for (int frame = 0; frame < 40; ++frame) gfx::test::stepFrame(0.025f);  // frames of 25 ms
        EXPECT_EQ(3 - second, row->getLeftTime()) << second;
    }
    EXPECT_EQ("expired", text(row, "<_text>giftDay1"));
    row->removeFromParentAndCleanup(true);
}

TEST_F(GiftSceneTest, CountDownsAndAgesOfTimesAtTheEndsOfTheRange) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // The real distance from INT64_MIN to INT64_MAX does not fit in 64 bits, and a plain signed
    // subtraction would overflow. The row has to cap the left time at INT64_MAX instead.
    global->setServerTime(INT64_MIN);
    hearts(1, {Heart(11, 601, "Ann", INT64_MAX)});
    cGiftInfoScene* heart = cGiftInfoScene::node();
    gfx::RefPtr<cGiftInfoScene> keepHeart(heart);
    lobby()->addChild(heart);
    heart->InitGiftInfo(box->getReceiveSPInfo(11));
    EXPECT_EQ(INT64_MAX, heart->getLeftTime()) << "a limit at the top under a clock at the bottom";
    gfx::test::stepFrame(1.0f);
    // After a second of frames the value is still capped: the left time is worked out anew from
    // limit and clock, not counted down from the last value.
    EXPECT_EQ(INT64_MAX, heart->getLeftTime());
    heart->removeFromParentAndCleanup(true);

    global->setServerTime(INT64_MAX);
    _MailBoxInfo record = mailtest::Mail(21, 0, 5, 0);
    // The age has the same overflow the other way round. Wrapped to a negative number it would
    // read "just now", so this text tells a capped age from a wrapped one.
    record.sendDate = INT64_MIN;
    box->AddMailboxInfo(record);
    cGiftInfoScene* mail = cGiftInfoScene::node();
    gfx::RefPtr<cGiftInfoScene> keepMail(mail);
    // This row is never added to a parent and no frame is stepped, so the age text must come from
    // InitGiftInfo itself.
    mail->InitGiftInfo(box->getMailBoxInfo(21), nullptr);
    EXPECT_EQ("long ago", text(mail, "<_text>giftDay1")) << "sent at the bottom of the range";
}

TEST_F(GiftSceneTest, CollectingHeartsOffersOneSendBackPerSender) {
    addSocial(601, "fb-601", false, 0);
    addSocial(602, "fb-602", false, 0);
    // Hearts 11 and 12 share sender 601, so three hearts leave two senders to answer.
    hearts(3, {Heart(11, 601, "Ann"), Heart(12, 601, "Ann"), Heart(13, 602, "Bo")});
    cNavigationSystem::sharedClass()->getNewMailMap()[GiftStateHeart] = 1;
    cGiftScene* popup = open();
    ASSERT_EQ(GiftStateHeart, popup->getGiftState());
    EXPECT_EQ(3u, rows(popup).size());
    step(0.5f);
    // OnCommand takes a char*, hence the cast; the literal must not be written to.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>Receive"));
    EXPECT_EQ(1u, sent(10009).size()) << "all hearts at once";
    // Each sender appears once, in the order of their first heart.
    EXPECT_EQ((std::vector<int64_t>{601, 602}), popup->getSendBackUids());
    step(0.5f);
    // Answers the send-back question directly on the popup instead of through the message box's
    // own button.
    popup->OnCommandAskSendHeartAll(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(1u, sent(10010).size()) << "one message for both senders";
}

TEST_F(GiftSceneTest, SendBackIsSkippedAtTheHeartLimitsButHeartsAreStillCollected) {
    addSocial(601, "fb-601", false, 0);
    hearts(1, {Heart(11, 601, "Ann")});
    // A limit of 0 counts as the maximum reached, while -1 leaves room. A daily count of 1 is
    // enough for the offer and 0 is not. Each refused case breaks just one of the two conditions.
    const struct {
        const char* name;
        int64_t limit;
        int daily;
        bool offered;
    } cases[] = {{"room for one", -1, 1, true}, {"at the heart maximum", 0, 10, false}, {"no daily count left", -1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LIMIT_RECV_SPOINT_COUNT = c.limit;
        global->GetMyPlayerInfo()->UI.nDailyReceiveSpointCount = c.daily;
        cNavigationSystem::sharedClass()->getNewMailMap()[GiftStateHeart] = 1;
        cGiftScene* popup = open();
        ASSERT_NE(nullptr, popup);
        // Drops whatever opening the popup sent, so the one 10009 counted below belongs to the
        // press.
        clearSent();
        step(0.5f);
        popup->OnCommand(nullptr, const_cast<char*>("<btn>Receive"));
        EXPECT_EQ(1u, sent(10009).size());
        // The offer is a message box in the popup layer, so its presence tells whether a send-back
        // was proposed.
        EXPECT_EQ(c.offered, popups()->getChildByTag(cGiftScene::kMessageBoxTag) != nullptr);
        // Removes the popup and its question together, or a box left from one case would pass for
        // an offer in the next.
        popups()->removeAllChildren();
    }
}

TEST_F(GiftSceneTest, TheMailReceiveButtonStartsReceiveAll) {
    page(2, {Mail(1, 5, 10), Mail(2, 5, 20)}, {{5, 2}});
    cGiftScene* popup = open();
    ASSERT_EQ(GiftStateMail, popup->getGiftState());
    step(0.5f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>Receive"));
    EXPECT_TRUE(cSingleton<cMailBoxReceiver>::sharedClass()->isWorking());
    EXPECT_EQ(1u, sent(10011).size());
    // Takes mail 1 as received. Mail 2 is still held, so the button stays.
    box->receiveMailbox(1);
    EXPECT_TRUE(visible(popup->getListView(), "<btn>Receive"));
    box->receiveMailbox(2);
    EXPECT_EQ(cMailBoxReceiver::kDone, cSingleton<cMailBoxReceiver>::sharedClass()->getState());
    // The receiver is done as soon as mail 2 is in, but the button is checked only after this
    // refresh of the popup.
    popup->refresh(VantorDataMailBox, nullptr);
    EXPECT_FALSE(visible(popup->getListView(), "<btn>Receive")) << "nothing left to receive";
}

TEST_F(GiftSceneTest, TheListPagesAtItsEndOnlyWhileTheServerHoldsMore) {
    // The server total is 30 with a single mail held, so there is more to fetch.
    page(30, {Mail(5, 5, 10)}, {{5, 1}});
    cGiftScene* popup = open();
    clearSent();
    popup->scrollLayerScrolling(false, false);
    EXPECT_TRUE(sent(15020).empty());
    // The second argument makes the difference: the same call with false sent nothing, with true
    // it asks for the next page.
    popup->scrollLayerScrolling(false, true);
    ASSERT_EQ(1u, sent(15020).size());
    int64_t key = 0;
    // The request starts with a 64-bit key. Copying the bytes avoids reading an int64 from an
    // address that may not be aligned.
    std::memcpy(&key, sent(15020)[0].data(), sizeof key);
    EXPECT_EQ(5, key) << "the page after the smallest uid held";
    // Lowers the total to 1, which the one held mail already meets, so reaching the end sends
    // nothing.
    page(1, {}, {});
    clearSent();
    popup->scrollLayerScrolling(false, true);
    EXPECT_TRUE(sent(15020).empty());
}

}  // namespace

namespace {

TEST_F(GiftSceneTest, AChoiceGiftOpensTheCardChoiceInsteadOfTheRewardPopup) {
    // Lives on the stack while the inventory holds a pointer to it, so the pointer has to be
    // cleared before the test returns.
    cTarnelItemManager items;
    _ITEM_INFO choice;
    std::memset(&choice, 0, sizeof choice);
    choice.itemInfoUID = 9100;
    // The category is what sends this gift to the card choice; the uid only ties the mail to the
    // item record.
    choice.category = 46;
    // The data file is the raw bytes of the records, here a single one, so it must match the
    // struct's layout exactly.
    ASSERT_TRUE(writeFile("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&choice), sizeof choice)));
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    global->getInventory()->setTarnelItemManager(&items);
    Q7SprWriter choiceList;  // the choice list's own screen
    choiceList.sheet(32, 16);
    choiceList.multiScene("selectcard_list", 1000).bound(0, {0, 0}, {400, 300});
    ASSERT_TRUE(writeSpr(cChoiceCardListPopup::kFile, choiceList));
    _MailBoxInfo gift = Mail(7, 0, 0);
    gift.itemInfoUID = 9100;
    page(1, {gift}, {});
    cGiftScene* popup = open();
    ASSERT_EQ(1u, rows(popup).size());
    step(0.5f);
    // The press goes to the row, not to the popup, because each row handles its own receive
    // button.
    rows(popup).front()->OnCommand(nullptr, const_cast<char*>("<btn>giftOk"));
    auto* shown = dynamic_cast<cChoiceCardListPopup*>(popups()->getChildByTag(250));
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(9100, shown->getItemId());
    EXPECT_EQ(7, shown->getMailUid());
    popups()->removeAllChildren();
    // Detaches the manager before it is destroyed; otherwise the inventory would keep a dangling
    // pointer into later tests.
    global->getInventory()->setTarnelItemManager(nullptr);
}

}  // namespace

namespace {

TEST_F(GiftSceneTest, AGrowingCubeMailGoesToTheCubeInventoryOnlyWhenFourCubesAreHeld) {
    cTarnelItemManager items;
    _ITEM_INFO cube;
    std::memset(&cube, 0, sizeof cube);
    cube.itemInfoUID = 9200;
    cube.category = 8;
    // The tables are chained by key: item 9200 is found in the cube row with key 7, and the time
    // row's nCubeId holds that 7, not the item id.
    _CUBE_DATA_INFO row{};
    row.nKey = 7;
    row.nCubeId = 9200;
    _CUBE_TIME_INFO time{};
    time.nKey = 1;
    time.nCubeId = 7;
    const int32_t duration = 3600;
    // Writes the duration straight into the record at byte offset 8, so this line depends on the
    // struct's layout.
    std::memcpy(reinterpret_cast<char*>(&time) + 8, &duration, 4);
    ASSERT_TRUE(writeFile("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&cube), sizeof cube)));
    ASSERT_TRUE(writeFile("Data/CubeData.dat", std::string(reinterpret_cast<const char*>(&row), sizeof row)));
    ASSERT_TRUE(writeFile("Data/CubeTime.dat", std::string(reinterpret_cast<const char*>(&time), sizeof time)));
    items.load();
    cInventory* inventory = global->getInventory();
    inventory->setTarnelItemManager(&items);
    _MailBoxInfo gift = Mail(8, 0, 0);
    gift.itemInfoUID = 9200;
    page(1, {gift}, {});
    cGiftScene* popup = open();
    ASSERT_EQ(1u, rows(popup).size());
    // Three cubes, then four, on the same popup and row, so only the number held differs between
    // the passes.
    for (int held : {3, 4}) {
        SCOPED_TRACE(held);
        inventory->ClearCubeItemList();
        for (int i = 0; i < held; ++i) {
            CUBE_INFO info{};
            info.cubeUID = 100 + i;
            info.cubeStockID = 9200;
            info.slotNum = i;
            inventory->AddCubeItem(&info);
        }
        // Set to true on each pass, so a false afterwards can only come from the press. With three
        // cubes held it has to stay true.
        global->setShowCubeInventoryFull(true);
        // Removes a notice left in the popup layer, which would otherwise be taken for this pass's
        // result.
        popups()->removeChildByTag(cMessageBox::kMessageBoxTag, true);
        step(0.5f);
        rows(popup).front()->OnCommand(nullptr, const_cast<char*>("<btn>giftOk"));
        const bool notice = popups()->getChildByTag(cMessageBox::kMessageBoxTag) != nullptr;
        EXPECT_EQ(notice, held == 4) << "the cube-inventory notice";
        EXPECT_EQ(global->getShowCubeInventoryFull(), held != 4) << "the notice clears the full flag";
    }
    inventory->ClearCubeItemList();
    popups()->removeAllChildren();
    inventory->setTarnelItemManager(nullptr);
}

TEST_F(GiftSceneTest, TheGiftBalloonShowsOnceOnItsNodeAndCloses) {
    Q7SprWriter lobbyFile = buttonAndPanelWriter();
    auto& balloon = lobbyFile.multiScene("gift_balloon", 1000);
    balloon.bound(0, {0, 0}, {200, 80});
    utiltest::TextTrack(balloon, "<text>body", 10, 70, 190, 10);
    utiltest::LayerTrack(balloon, "<layer>00", 0, 80, 300, 0);
    // Replaces the lobby file with one that has the balloon's scene, which must be in place before
    // the balloon is built.
    ASSERT_TRUE(writeSpr("spr/lobby.q7spr", lobbyFile));
    gfx::Node* anchor = gfx::Node::create();
    popups()->addChild(anchor);
    cGiftBalloon* shown = cGiftBalloon::showWithNode(anchor);
    ASSERT_NE(nullptr, shown) << "below level 6";
    EXPECT_EQ(shown, anchor->getChildByTag(cGiftBalloon::kTag));
    // A second call while the balloon is up returns null instead of the existing balloon, so
    // callers must not expect a pointer back.
    EXPECT_EQ(nullptr, cGiftBalloon::showWithNode(anchor)) << "one balloon per node";
    cGiftBalloon::closeWithNode(anchor);
    EXPECT_EQ(nullptr, anchor->getChildByTag(cGiftBalloon::kTag));
}

}  // namespace
