// @file Tests of the purchase notice box: texts and touch rules by type, the 3 s close, and the left-over box.
#include <gtest/gtest.h>

#include <string>

#include "shop/ShopFixture.h"
#include "shop/cRemainNoticeBox.h"

namespace {

// Opens the notice box through net->ShowIAPPopup and reads back its text, touch rule and closing
// state. The loaded texts differ for each key and keep their placeholders, so an expected text
// shows both which key was chosen and that the value was filled in.
class IAPNoticeBoxTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        loadTexts({{"mg2594", "code ##CODE##"}, {"mg13061", "limit ##CODE##"}, {"s1781", "failed ##CODE##"},
                   {"mg3653", "two"}, {"mg13053", "##ITEM_NAME## is yours"}, {"mg13066", "in game"},
                   {"name504", "Gem box"}, {"mg3436", "##Count## purchases"}, {"mg13055", "wait"}});
    }
    std::string desc() { return textOf(noticeBox(), "<_text>desc"); }
};

}  // namespace

TEST_F(IAPNoticeBoxTest, TextsAndRulesByType) {
    struct Row {
        int type;
        int code;
        const char* text;
        bool swallowsOutside;
        bool closesItself;
    };
    // For type 3 the code picks the text: 0, -100 and 2 have their own, and 77 falls back to the
    // general failure text with the number put in. Type 1 waits for an answer, so it swallows
    // touches and stays open. The unknown type 9 has no text and does not close.
    const Row rows[] = {
        {1, -1, "wait", true, false},    {3, 0, "code 0", false, true},  {3, -100, "limit -100", false, true},
        {3, 2, "two", false, true},      {3, 77, "failed 77", false, true}, {9, 0, "", false, false},
    };
    for (const Row& row : rows) {
        manager->getCurSceneSystemPopupLayer()->removeAllChildren();
        net->ShowIAPPopup(row.type, nullptr, row.code);
        ASSERT_NE(noticeBox(), nullptr) << row.type;
        EXPECT_EQ(desc(), row.text) << row.type << "/" << row.code;
        EXPECT_EQ(noticeBox()->isPreventTouchOutside(), row.swallowsOutside) << row.type;
        step(3.2f);
        // After 3.2 s a closing box may already be gone or still be on its way out, and both
        // count. The null test has to come first.
        const bool closing = !noticeBox() || noticeBox()->getIsClosingPopup();
        EXPECT_EQ(closing, row.closesItself) << row.type << "/" << row.code;
    }
}

TEST_F(IAPNoticeBoxTest, ABoughtNoticeNamesTheItemAndReplacesTheWaitingOne) {
    addCashItem(504, "gem.pack.1");
    net->ShowIAPPopup(1, nullptr, -1);
    cIAPNoticeBox* box = noticeBox();
    net->ShowIAPPopup(2, global->GetItemInfo(504), -1);
    // Comparing pointers shows that the waiting box itself was changed, not closed and opened
    // again.
    EXPECT_EQ(noticeBox(), box) << "one box, its content replaced";
    EXPECT_EQ(desc(), "Gem box is yours");
    EXPECT_FALSE(box->isPreventTouchOutside());
}

TEST_F(IAPNoticeBoxTest, TheLeftOverBoxCountsAndClosesOnItsButton) {
    gfx::RefPtr<cRemainNoticeBox> box(cRemainNoticeBox::node());
    ASSERT_NE(box.get(), nullptr);
    // A new box already stands for one purchase, so AddChangeRemainCount is needed from the second
    // on.
    EXPECT_EQ(textOf(box.get(), "<text>body"), "1 purchases");
    box->AddChangeRemainCount();
    EXPECT_EQ(textOf(box.get(), "<text>body"), "2 purchases");
    manager->getCurScenePopupLayer()->addChild(box.get());
    box->sendCommand("<btn>okBtn");
    EXPECT_TRUE(box->getIsClosingPopup());
}
