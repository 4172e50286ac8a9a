// @file Receive-all over the mailbox: one request at a time, maximums, stops, the state-3 page and the result popup.
#include "social/cMailBoxReceiver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VantorDataType.h"
#include "data/cMailBoxInfo.h"
#include "social/MailFixture.h"
#include "social/cMailboxReceiveResultPopup.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cQ7UiLayer.h"

namespace {

using mailtest::Mail;

/// A child of the shown scene that keeps what the end of receive-all tells it.
class EndProbe : public cQ7UiLayer {
public:
    static EndProbe* make() { return gfx::init_autorelease(new EndProbe(), [](EndProbe* p) { return p->init(); }); }
    // Other refresh kinds and calls without data are ignored, so ends counts only finished
    // receive-alls. The info is copied because the test reads it after the call has returned.
    void refresh(eVantorDataType kind, void* data) override {
        if (kind != VantorDataMailboxDidEndReceive || !data) return;
        ++ends;
        last = *static_cast<MailboxReceiveInfo*>(data);
    }
    int ends = 0;
    MailboxReceiveInfo last;
};

// The receiver is a singleton driven through the mailbox: startReceive sends the first request,
// and each answer takes the mail out of the box and lets the receiver send the next one.
class MailBoxReceiverTest : public mailtest::MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        receiver = cSingleton<cMailBoxReceiver>::sharedClass();
    }
    /// The server answers the outstanding receive request of the uid (the lobby's 18007).
    void answer(int64_t uid) { box->receiveMailbox(uid); }
    /// Answers every request as it goes out; answers the number of answers given.
    int answerAll() {
        // The request list grows and keeps the answered uids, so answered is both the count and
        // the index of the next open request. The loop ends when an answer brings no new request.
        // It starts at index 0, so requests answered by hand must be cleared first.
        int answered = 0;
        for (;;) {
            const std::vector<int64_t> uids = receiveRequests();
            if (static_cast<int>(uids.size()) <= answered) return answered;
            answer(uids[answered++]);
        }
    }
    cMailboxReceiveResultPopup* popup() { return cMailboxReceiveResultPopup::getShown(); }

    cMailBoxReceiver* receiver = nullptr;
};

TEST_F(MailBoxReceiverTest, CurrencyMailsGoOneAtATimeAndThePopupEndsFinished) {
    // Four mails, with server counts of two for currency 5 (gold) and one for currency 2
    // (diamonds). Mail 4 has no currency and must never be requested.
    page(4, {Mail(1, 5, 100), Mail(2, 2, 7), Mail(3, 5, 250), Mail(4, 0, 0)}, {{5, 2}, {2, 1}});
    receiver->startReceive();
    ASSERT_NE(nullptr, popup()) << "two currencies to receive";
    EXPECT_EQ(std::vector<int64_t>{1}, receiveRequests()) << "one request at a time";
    EXPECT_EQ("Receiving", text(popup(), "<text>text1"));
    EXPECT_EQ("Please wait", text(popup(), "<text>text2"));
    EXPECT_TRUE(visible(popup(), "<btn>Btn01"));
    EXPECT_FALSE(visible(popup(), "<btn>okBtn"));

    // Three answers, not four; the gold ones add up to 100 + 250 = 350.
    EXPECT_EQ(3, answerAll());
    EXPECT_EQ((std::vector<int64_t>{1, 2, 3}), receiveRequests()) << "the mail without currency stays";
    EXPECT_EQ(cMailBoxReceiver::kDone, receiver->getState());
    EXPECT_EQ(350, receiver->getReceiveCurrency(5));
    EXPECT_EQ(2, receiver->getReceiveCurrencyCount(5));
    EXPECT_EQ(1, receiver->getReceiveCurrencyCount(2));
    EXPECT_EQ(cMailboxReceiveResultPopup::kFinished, popup()->getState());
    EXPECT_EQ("Finished", text(popup(), "<text>text1"));
    EXPECT_FALSE(visible(popup(), "<text>text2"));
    EXPECT_TRUE(visible(popup(), "<btn>okBtn"));

    // The panels: diamonds fill the first layer, gold the second.
    auto* first = dynamic_cast<cMailboxCurrencyView*>(popup()->getControl("<layer>image_1")->getChildByTag(100));
    auto* second = dynamic_cast<cMailboxCurrencyView*>(popup()->getControl("<layer>image_2")->getChildByTag(100));
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    // Gold arrived first, with mail 1, yet diamonds take the first layer, so the panels do not
    // follow the order of arrival.
    EXPECT_EQ(2, first->getCurrencyType());
    EXPECT_EQ("1 diamond mails", text(first, "<text>text2"));
    EXPECT_EQ("350", text(second, "<text>text1"));
    EXPECT_EQ("2 gold mails", text(second, "<text>text2"));
    ASSERT_NE(nullptr, second->getFinishEffect());
    // Once all is received the panel swaps its running effect for the finishing one; both showing
    // at once would be wrong.
    EXPECT_TRUE(second->getFinishEffect()->isVisible());
    EXPECT_FALSE(second->getReceiveEffect()->isVisible());
}

TEST_F(MailBoxReceiverTest, NoCurrencyMailShowsNoPopupAndEndsAtOnce) {
    page(1, {Mail(9, 0, 0)}, {});
    receiver->startReceive();
    EXPECT_EQ(nullptr, popup());
    // With nothing to request the run must end inside startReceive, because no answer will ever
    // come to end it.
    EXPECT_EQ(cMailBoxReceiver::kDone, receiver->getState());
    EXPECT_TRUE(receiveRequests().empty());
}

TEST_F(MailBoxReceiverTest, AmountsAreSummedInSixtyFourBits) {
    // Each amount fits in 32 bits but the sum, 4,000,000,000, is above 2,147,483,647, so a 32-bit
    // total would wrap. The panel text is checked as well as the stored total.
    page(2, {Mail(1, 5, 2000000000), Mail(2, 5, 2000000000)}, {{5, 2}});
    receiver->startReceive();
    answerAll();
    EXPECT_EQ(4000000000LL, receiver->getReceiveCurrency(5));
    EXPECT_EQ("4,000,000,000", text(dynamic_cast<cMailboxCurrencyView*>(
                                         popup()->getControl("<layer>image_1")->getChildByTag(100)),
                                     "<text>text1"));
}

TEST_F(MailBoxReceiverTest, GoldAtItsMaximumLeavesMailsBehind) {
    // At 100 gold a mail, six mails reach the maximum of 600 exactly and are allowed; a seventh
    // would make 700.
    MAX_GOLD = 600;
    std::vector<_MailBoxInfo> mails;
    for (int64_t uid = 1; uid <= 10; ++uid) mails.push_back(Mail(uid, 5, 100));
    page(10, mails, {{5, 10}});
    receiver->startReceive();
    EXPECT_EQ(6, answerAll());
    // The four left keep the server's gold count up: the list is asked for once more and brings nothing new.
    ASSERT_EQ(1u, sent(15020).size());
    EXPECT_EQ(cMailBoxReceiver::kAskingMore, receiver->getState());
    EXPECT_TRUE(receiver->isWorking());
    std::vector<_MailBoxInfo> same;
    for (int64_t uid = 7; uid <= 10; ++uid) same.push_back(Mail(uid, 5, 100));
    // The same four mails come back and still do not fit. The receiver must end here rather than
    // ask again, or it would go on asking for a list that cannot change.
    page(4, same, {{5, 4}});
    EXPECT_EQ(cMailBoxReceiver::kDoneWithMailsLeft, receiver->getState());
    EXPECT_EQ(cMailboxReceiveResultPopup::kFinishedWithMailsLeft, popup()->getState());
    EXPECT_EQ("Finished", text(popup(), "<text>text1"));
    EXPECT_EQ("Some left", text(popup(), "<text>text2"));
    EXPECT_EQ(6, receiver->getReceiveCurrencyCount(5));
}

TEST_F(MailBoxReceiverTest, AnEmptiedPageAsksForMoreAndGoesOnWithTheNewMails) {
    page(3, {Mail(1, 5, 10)}, {{5, 3}});
    receiver->startReceive();
    // The page held one of the server's three gold mails, so this answer empties it while the
    // count still stands at two.
    answer(1);
    ASSERT_EQ(cMailBoxReceiver::kAskingMore, receiver->getState()) << "the server still holds two gold mails";
    ASSERT_EQ(1u, sent(15020).size());
    // Drops the request for mail 1 from the record, so that answerAll below starts with mail 2 and
    // does not answer mail 1 twice.
    clearSent();
    page(2, {Mail(2, 5, 20), Mail(3, 5, 30)}, {{5, 2}});
    EXPECT_EQ(std::vector<int64_t>{2}, receiveRequests());
    answerAll();
    EXPECT_EQ(cMailBoxReceiver::kDone, receiver->getState());
    // The totals run on across pages: 10 from the first and 20 + 30 from the second.
    EXPECT_EQ(60, receiver->getReceiveCurrency(5));
}

TEST_F(MailBoxReceiverTest, WithoutLoginTheMoreRequestCannotGoAndItEndsWithMailsLeft) {
    page(3, {Mail(1, 5, 10)}, {{5, 3}});
    receiver->startReceive();
    // Login is lost only after the first request is out, so the request for more mails is the one
    // that gets blocked. The receiver must then end, not wait in kAskingMore for an answer that
    // cannot come.
    global->setIsLogin(false);
    answer(1);
    EXPECT_TRUE(sent(15020).empty());
    EXPECT_EQ(cMailBoxReceiver::kDoneWithMailsLeft, receiver->getState());
    EXPECT_EQ(cMailboxReceiveResultPopup::kFinishedWithMailsLeft, popup()->getState());
}

TEST_F(MailBoxReceiverTest, AStopKeepsTheOutstandingAnswerAndSendsNoMore) {
    page(3, {Mail(1, 5, 10), Mail(2, 5, 20), Mail(3, 5, 30)}, {{5, 3}});
    receiver->startReceive();
    step(0.5f);
    popup()->OnCommand(nullptr, const_cast<char*>("<btn>Btn01"));
    EXPECT_EQ(cMailBoxReceiver::kStopped, receiver->getState());
    EXPECT_FALSE(receiver->isWorking());
    EXPECT_EQ("Stopped", text(popup(), "<text>text1"));
    EXPECT_FALSE(visible(popup(), "<btn>Btn01"));
    EXPECT_TRUE(visible(popup(), "<btn>okBtn"));
    // The request for mail 1 went out before the stop, so the server has handed its gold over. The
    // amount counts, but the answer must neither send mail 2 nor move the state away from
    // kStopped.
    answer(1);
    EXPECT_EQ(10, receiver->getReceiveCurrency(5)) << "the answer on its way still counts";
    EXPECT_EQ(std::vector<int64_t>{1}, receiveRequests());
    EXPECT_EQ(cMailBoxReceiver::kStopped, receiver->getState());
}

TEST_F(MailBoxReceiverTest, ARefusedReceiptStopsIt) {
    page(2, {Mail(1, 5, 10), Mail(2, 5, 20)}, {{5, 2}});
    receiver->startReceive();
    // Null in place of the mail info means that the receipt was refused. Mail 2 is not tried after
    // it.
    receiver->onReceive(nullptr);  // the lobby's result code 26
    EXPECT_EQ(cMailBoxReceiver::kStopped, receiver->getState());
    EXPECT_EQ(std::vector<int64_t>{1}, receiveRequests());
}

TEST_F(MailBoxReceiverTest, ClosingStopsAndTellsTheSceneWhatArrived) {
    EndProbe* probe = EndProbe::make();
    lobby()->addChild(probe);
    page(3, {Mail(1, 5, 10), Mail(2, 2, 5), Mail(3, 5, 30)}, {{5, 2}, {2, 1}});
    receiver->startReceive();
    // Mails 1 and 2 are answered and the request for mail 3 is still out when Back is pressed, so
    // the scene is told of one gold and one diamond mail.
    answer(1);
    answer(2);
    step(0.5f);
    // Taken before closing, because the popup and its button are gone afterwards.
    const gfx::Vec2 okCentre = cUtil::getNodeCenterWorldPosition(popup()->getControl("<btn>okBtn"));
    popup()->onKeyReleased(6, nullptr);
    EXPECT_EQ(cMailBoxReceiver::kStopped, receiver->getState());
    ASSERT_EQ(1, probe->ends);
    // These are numbers of mails, not amounts: the gold mail of 10 counts as 1.
    EXPECT_EQ(1, probe->last.count(MailboxReceiveInfo::kGold));
    EXPECT_EQ(1, probe->last.count(MailboxReceiveInfo::kDiamond));
    EXPECT_EQ(0, probe->last.count(MailboxReceiveInfo::kMenuItem));
    EXPECT_FLOAT_EQ(okCentre.x, probe->last.getStartPoint().x) << "from the ok button";
    EXPECT_FLOAT_EQ(okCentre.y, probe->last.getStartPoint().y);
    step(1.0f);
    EXPECT_EQ(nullptr, popup());
    // The late answer to mail 3 comes when the popup has gone, and must not report the end to the
    // scene again.
    answer(3);
    EXPECT_EQ(1, probe->ends) << "told once";
}

TEST_F(MailBoxReceiverTest, TheConfirmationStartsReceiveAllThroughItsDelegate) {
    // Lives outside the loop, so it outlasts both popups that point to it and its clicks add up:
    // none from the close button, one from ok.
    struct Delegate : cMailboxReceiveAllPopupDelegate {
        void didClickReceiveAll() override { ++clicks; }
        int clicks = 0;
    } delegate;
    for (const char* button : {"<btn>close", "<btn>okBtn"}) {
        cMailboxReceiveAllPopup* ask = cMailboxReceiveAllPopup::show(&delegate);
        ASSERT_NE(nullptr, ask);
        step(0.5f);
        ask->OnCommand(nullptr, const_cast<char*>(button));
        step(1.0f);
        EXPECT_EQ(nullptr, popups()->getChildByTag(cMailboxReceiveAllPopup::kTag)) << button;
    }
    EXPECT_EQ(1, delegate.clicks);
}

}  // namespace
