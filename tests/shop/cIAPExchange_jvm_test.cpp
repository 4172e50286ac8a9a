// @file The real-money exchange end to end on the Java store stand-in: the order, the store's answers, the
// verify answers, gifts and left-over purchases at login.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/JniBridge.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "host/engine/EngineTestHooks.h"
#include "platform/cIAPManager.h"
#include "shop/ShopFixture.h"
#include "shop/cRemainNoticeBox.h"
#include "support/ProbeRecorder.h"
#include "support/SentRecord.h"
#include "support/TestJvm.h"
#include "ui/cPopUpManager.h"

using nettest::Fields;

namespace {

using Args = std::vector<std::string>;

/// The table holder with its package table open.
class PackageTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapPackageItem;
};

// Drives a purchase from the shop button to the finished exchange. buyAndOrder sends the order
// request 10012 and feeds in the order answer 18010, deliver passes on the queued Java answers,
// and a test then feeds in the verify answer 18011 itself. The helpers below read the result from
// the sent messages, the notice box and the player record, so a test can check each stage before
// it starts the next.
class IAPExchangeJvmTest : public shoptest::ShopFixture {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(testjvm::attach(), nullptr);
        // Java calls back into C++ through these three entries, so class name, method name and
        // signature have to match the Java side exactly. The first two take one String and return
        // nothing, the third takes no argument.
        ASSERT_TRUE(testjvm::registerNatives({
            {"kr/co/ravnio/utils/VelmoraIap", "NativePurchases", "(Ljava/lang/String;)V"},
            {"kr/co/ravnio/utils/VelmoraIap", "NativeRemainTransactions", "(Ljava/lang/String;)V"},
            {"kr/co/ravnio/utils/VelmoraIap", "NativePurchasesError", "()V"},
        }));
    }
    // The base SetUp goes first because addCashItem and global belong to it. The Java side is
    // reset so that answer modes and call logs do not carry over from another test. The linked
    // account matters too: without it, opening page 4 leads to the link page, type 5.
    void SetUp() override {
        ShopFixture::SetUp();
        ASSERT_NE(testjvm::attach(), nullptr);
        testjvm::resetJavaSide();
        addCashItem(504, "gem.pack.1");
        global->setFacebookID("fb-1");
    }
    void TearDown() override {
        testjvm::resetJavaSide();
        ShopFixture::TearDown();
    }
    /// Every queued Java answer, then a frame (the store answers are posted to the main thread).
    static void deliver() {
        // Runs until no answer is left. The frame comes after the loop because the answers reach
        // the game through the main thread, so nothing checked before that frame would show them.
        while (testjvm::deliverNextAnswer()) {
        }
        gfx::test::stepFrame(0.02f);
    }
    /// The player buys item 504 and the server makes order 55 with the store payload "pay-1".
    void buyAndOrder() {
        step(0.35f);  // the command delay of an earlier press
        cShopPopUp::show(4, global->GetItemInfo(504), cShopPopUp::kTag);
        ASSERT_NE(shopPopup(), nullptr);
        shopPopup()->sendCommand("<btn>buy");
        // The count runs from the last clearSentMessages, so a test that buys in a loop has to
        // clear the messages before each round.
        ASSERT_EQ(sent(10012), 1);
        // Result 1, order number 55 as 64 bits, then the payload in a text field of 513. The store
        // is called while this answer is handled, so the store's answer mode has to be set before
        // buyAndOrder.
        receive(18010, Fields().i32(1).i64(55).text("pay-1", 513));
    }
    std::vector<Args> verifications(int id) const { return nettest::PurchaseVerifications(net->getSentMessages(), id); }
    std::vector<Args> int64s(int id) const { return nettest::Int64Bodies(net->getSentMessages(), id); }
    // 0 means that no box is open. The tests meet 1 for waiting, 2 for bought and 3 for failed.
    int noticeKind() { return noticeBox() ? noticeBox()->getKind() : 0; }
    int purchaseCount() { return global->GetMyPlayerInfo()->UI.IAPRecordCount; }
};

}  // namespace

TEST_F(IAPExchangeJvmTest, AGrantedPurchaseRunsInOrder) {
    // Starts at -1 so that a listener that was not called differs from one that ran before any
    // 11010 was sent, which would leave 0.
    int successBeforeConsume = -1;
    cCallTrace::setListener([&](const std::string& name) {
        if (name == "cIAPManager::ConsumeItems(1)") successBeforeConsume = sent(11010);
    });
    buyAndOrder();
    EXPECT_EQ(global->getCurVerifyKey(), 55);
    EXPECT_EQ(sent(15055), 1) << "the keep-time expansion";
    EXPECT_EQ(testjvm::lastArgs("VelmoraIap.OnPurchaseListener"), (Args{"", "velmora", "pay-1"}))
        << "the store gets the order's payload";
    EXPECT_EQ(cGachaScene::getStorePayload(), "pay-1");
    deliver();
    // 1000000000001 does not fit in 32 bits, so a transaction id cut to an int on its way from the
    // JSON to message 10013 would show here.
    EXPECT_EQ(verifications(10013), (std::vector<Args>{{"GPA.TEST-0001", "pay-1", "1000000000001", "pay-1",
                                                         "test-signature"}}))
        << "the transaction id is the JSON number's exact integer";
    receive(18011, Fields().i32(1).text("tok-1", 513));
    // The listener holds a reference to a local variable of this test, so it must be gone before
    // the test returns.
    cCallTrace::setListener(nullptr);
    EXPECT_EQ(int64s(11010), (std::vector<Args>{{"55"}}));
    EXPECT_EQ(successBeforeConsume, 1) << "11010 goes before the consumption";
    EXPECT_EQ(testjvm::lastArgs("VelmoraIap.ConsumeItems"), (Args{"1", "tok-1"}));
    EXPECT_EQ(noticeKind(), 2) << "bought";
    EXPECT_EQ(noticeBox()->getItemId(), 504);
    EXPECT_EQ(purchaseCount(), 1);
    // EXPECT_EQ takes its arguments by reference, and a reference to a packed field may be
    // misaligned; the local copy avoids that.
    const int64_t last = global->GetMyPlayerInfo()->UI.IAPRecordLastDate;  // a packed field: read by value
    EXPECT_EQ(last, global->getServerTime());
    EXPECT_TRUE(cCallTrace::contains("smartPGPopup::didEndBuySuccess(504)"));
}

TEST_F(IAPExchangeJvmTest, StoreFailuresEndInTheFailureNotice) {
    struct Row {
        const char* mode;
        bool reportsFailure;  // 11000 with the verify key
    };
    // An error and a cancel are both reported to the server with 11000. An answer that cannot be
    // read ends in the same notice with code -1 but sends no 11000. In all three rows the verify
    // key and the item id go back to -1, so no order is left pending.
    for (const Row& row : {Row{"error", true}, Row{"cancel", true}, Row{"unreadable", false}}) {
        net->clearSentMessages();
        testjvm::setConfig("VelmoraIap.OnPurchaseListener", row.mode);
        buyAndOrder();
        deliver();
        EXPECT_EQ(noticeKind(), 3) << row.mode << ": the notice gives way to the failure";
        EXPECT_EQ(noticeBox()->getCode(), -1) << row.mode;
        EXPECT_EQ(int64s(11000).size(), row.reportsFailure ? 1u : 0u) << row.mode;
        EXPECT_EQ(sent(10013), 0) << row.mode;
        EXPECT_EQ(global->getCurVerifyKey(), -1) << row.mode;
        EXPECT_EQ(global->getIAPItemInfoUID(), -1) << row.mode;
        EXPECT_EQ(testjvm::callCount("VelmoraIap.ConsumeItems"), 0) << row.mode << ": the purchase stays with the store";
    }
}

TEST_F(IAPExchangeJvmTest, VerifyAnswers) {
    struct Row {
        int result;
        int notice;    // notice type after the answer
        int count;     // purchase count after
        bool consume;  // ConsumeItems(1) called
    };
    // Result 1 grants: bought notice, count 1, 11010 and consumption. Result 5 consumes the
    // purchase too, but leaves the waiting notice up, does not count and sends no 11010. Results 0
    // and 7 show the failure notice with the result as its code and do not consume.
    const Row rows[] = {{1, 2, 1, true}, {5, 1, 0, true}, {0, 3, 0, false}, {7, 3, 0, false}};
    for (const Row& row : rows) {
        testjvm::resetJavaSide();
        global->GetMyPlayerInfo()->UI.IAPRecordCount = 0;
        // Takes away the notice of the row before, so noticeKind reports what this row brought up.
        manager->getCurSceneSystemPopupLayer()->removeAllChildren();
        net->clearSentMessages();
        buyAndOrder();
        deliver();
        receive(18011, Fields().i32(row.result).text("tok", 513));
        EXPECT_EQ(noticeKind(), row.notice) << row.result;
        EXPECT_EQ(purchaseCount(), row.count) << row.result;
        EXPECT_EQ(testjvm::callCount("VelmoraIap.ConsumeItems"), row.consume ? 1 : 0) << row.result;
        EXPECT_EQ(sent(11010), row.result == 1 ? 1 : 0) << row.result;
        if (row.notice == 3) {
            EXPECT_EQ(noticeBox()->getCode(), row.result);
        }
    }
    // The body has 4 + 100 = 104 bytes, while a full answer carries a text field of 513 after the
    // result. The last row, result 7, sent no 11010, so the count is still 0 here without
    // clearing.
    receive(18011, Fields().i32(1).zeros(100));
    EXPECT_EQ(sent(11010), 0) << "a short answer is dropped";
}

// A gift takes the same order and verify path as a purchase. What differs is the receiver in the
// order request and the ending, where the messenger box takes the place of the bought notice.
TEST_F(IAPExchangeJvmTest, AGiftOffersTheMessengerInsteadOfTheNotice) {
    cFriendInfo* buddy = new cFriendInfo();  // owned by the friend map
    buddy->setUserUID(321);
    buddy->setDBConnectID(9);
    (*global->getFriendData())["buddy"] = buddy;
    global->setSelectGiftFriendUID(321);
    // The popup is not added to a scene in this test, so this reference keeps it alive for both
    // sendGiftItem calls.
    gfx::RefPtr<cShopPopUp> popup(cShopPopUp::node());
    popup->setItemInfo(global->GetItemInfo(504));
    popup->sendGiftItem();
    const std::vector<std::string> bodies = sentBodies(10012);
    ASSERT_EQ(bodies.size(), 1u);
    // The receiver is named twice, by the friend's user id 321 as 64 bits and by the connect id 9
    // as 32 bits, both taken from the friend entry.
    EXPECT_EQ(bodies[0], Fields().u16(0).text("gem.pack.1", 65).u8(1).i64(321).i32(9).i32(0).i32(0).str());
    // The receiver id is kept from the request until the verify answer, where it decides between
    // gift and purchase. It must then go back to -1, or the next purchase would be handled as a
    // gift.
    EXPECT_EQ(global->getPresentIAPUID(), 321);
    receive(18010, Fields().i32(1).i64(56).text("pay-2", 513));
    deliver();
    // Counted just before the answer, so the difference of one belongs to that answer alone.
    const int boxes = testprobe::messageBoxCount();
    receive(18011, Fields().i32(1).text("tok", 513));
    EXPECT_EQ(noticeBox(), nullptr) << "no bought notice for a gift";
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1) << "the messenger send box";
    EXPECT_EQ(global->getPresentIAPUID(), -1);

    net->clearSentMessages();
    global->setSelectGiftFriendUID(999);
    popup->sendGiftItem();
    EXPECT_EQ(sent(10012), 0) << "no such friend";
}

TEST_F(IAPExchangeJvmTest, LeftOversAtLoginCountInOneBoxAndKeepWhatWasNotGranted) {
    // The second entry has neither purchase data nor signature and is still sent for verification,
    // hence two messages 10014.
    testjvm::setConfig("VelmoraIap.GetRemainTransactions",
                       R"({"purchase":[{"orderID":"o1","productID":"p1","transactionID":5,"purchaseData":"d",)"
                       R"("signature":"s"},{"orderID":"o2","productID":"p2","transactionID":6}]})");
    JGetRemainTransactions();
    deliver();
    EXPECT_EQ(verifications(10014).size(), 2u);
    struct Row {
        int result;
        bool consumed;
        int count;  // the remain box's counter after, 0 none
    };
    // The box counter runs on across the rows: result 1 makes it 1, result 5 makes it 2, and 0, 3
    // and 9 leave it at 2 and do not consume.
    const Row rows[] = {{1, true, 1}, {5, true, 2}, {0, false, 2}, {3, false, 2}, {9, false, 2}};
    for (const Row& row : rows) {
        // Clears just the call log. The box and the purchase count must survive, because the
        // expected counts build on the earlier rows.
        testjvm::clearCallLog();
        receive(18012, Fields().i32(row.result).i64(5).i32(0).text("tok", 513));
        EXPECT_EQ(testjvm::callCount("VelmoraIap.ConsumeItems"), row.consumed ? 1 : 0) << row.result;
        if (row.consumed) {
            // The first argument is 0 for a left-over purchase and 1 for one bought in the running
            // session.
            EXPECT_EQ(testjvm::lastArgs("VelmoraIap.ConsumeItems"), (Args{"0", "tok"}));
        }
        auto* box = dynamic_cast<cRemainNoticeBox*>(
            cPopUpManager::sharedClass()->getChildBySequence(cRemainNoticeBox::kSequence));
        EXPECT_EQ(box ? box->getCount() : 0, row.count) << row.result;
    }
    // Result 5 counts here, unlike in the direct purchase, where it leaves the count at 0.
    EXPECT_EQ(purchaseCount(), 2) << "two granted";
}

// Pages 4 and 10 each have their own link page, 5 and 11. The first half leaves the link page by
// its close button, the second by a refresh after the account has been linked; both go on to the
// page first asked for.
TEST_F(IAPExchangeJvmTest, ASignedInStoreWithoutALinkedAccountAsksForTheLinkFirst) {
    global->setFacebookID("");  // the store is signed in (the stand-in's default), no account is linked
    cShopPopUp::show(4, global->GetItemInfo(504), cShopPopUp::kTag);
    ASSERT_NE(shopPopup(), nullptr);
    EXPECT_EQ(shopPopup()->getPopupType(), 5);
    EXPECT_EQ(shopPopup()->getMultiSceneName(), "CurrencyAcountPopup");
    shopPopup()->sendCommand("<btn>closeBtn");
    ASSERT_NE(shopPopup(), nullptr);
    EXPECT_EQ(shopPopup()->getPopupType(), 4) << "closing the link page goes on to the item page";

    cShopPopUp::show(10, global->GetItemInfo(504), cShopPopUp::kTag);
    EXPECT_EQ(shopPopup()->getPopupType(), 11);
    global->setFacebookID("fb-2");
    // The new account id has to be set before the refresh, because the popup checks it again while
    // handling this event.
    manager->getCurScene()->refreshAll(VantorDataAccountConnected, nullptr);
    ASSERT_NE(shopPopup(), nullptr);
    EXPECT_EQ(shopPopup()->getPopupType(), 10) << "linked meanwhile: the diamond ticket page";
}

TEST_F(IAPExchangeJvmTest, AGrowthPackageWithItsPopupOpenShowsNoNotice) {
    cDataFileManager::purgeSharedClass();
    auto* tables = new PackageTables();
    cDataFileManager::setInstance(tables);
    _stPackageItem package{};
    // The key is the item id 504, which makes the bought item a package item. An empty row is
    // enough.
    tables->m_mapPackageItem[504] = package;
    gfx::Node* growth = gfx::Node::create();
    // A plain node will do, since the layer and tag 246 are all that mark it as the open package
    // popup.
    manager->getCurScenePopupLayer()->addChild(growth, 0, 246);
    buyAndOrder();
    deliver();
    receive(18011, Fields().i32(1).text("tok", 513));
    EXPECT_EQ(noticeBox(), nullptr) << "the package popup shows the result itself";
    EXPECT_EQ(purchaseCount(), 1);
    EXPECT_EQ(sent(11010), 1);
    // The table holder is shared, so it is dropped here and the package row does not reach later
    // tests.
    cDataFileManager::purgeSharedClass();
}
