// @file Tests of the notice box and the toast: replacing, closing on time, options and placement.
#include <gtest/gtest.h>

#include "NoticeFixture.h"
#include "progress/cNotice.h"
#include "progress/cNoticeBox.h"

namespace {

// Exercises the notice box and the toast through their static show functions, on a fixture that
// supplies the popup layer, the scene manager and a step() that advances time. The tests find the
// result by tag on the popup layer or on a holder node, then step to just before and just past the
// closing time. Steps add up, so their order and sizes matter.
class NoticeTest : public noticetest::NoticeFixture {};

TEST_F(NoticeTest, TheNoticeBoxReplacesTheShownOneAndClosesAfterItsSeconds) {
    cNoticeBox* first = cNoticeBox::ShowNoticeBox("first", 10.0f);
    ASSERT_NE(first, nullptr);
    cNoticeBox* box = cNoticeBox::ShowNoticeBox("second", 1.0f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(popups()->getChildByTag(cNoticeBox::kTag), box);
    EXPECT_EQ(box->getLocalZOrder(), cNoticeBox::kZOrder);
    EXPECT_EQ(box->getBodyText(), "second");
    EXPECT_EQ(box->getOpenActionType(), 3);
    int boxes = 0;
    // Counts by tag, because getChildByTag gives back a single match and would not reveal a first
    // box left behind.
    for (gfx::Node* child : popups()->getChildren()) boxes += child->getTag() == cNoticeBox::kTag ? 1 : 0;
    EXPECT_EQ(boxes, 1) << "the first one went";
    step(0.9f);
    EXPECT_FALSE(box->getIsClosingPopup());
    // 0.9 + 0.2 = 1.1 s passes the 1.0 s of the second box; the 10 s of the first would still be
    // running.
    step(0.2f);
    EXPECT_TRUE(box->getIsClosingPopup());

    manager->setCurScene(nullptr);
    EXPECT_EQ(cNoticeBox::ShowNoticeBox("nowhere", 3.0f), nullptr);
}

TEST_F(NoticeTest, ToastsTakeTheirOptionsAndReplaceEachOtherOnANode) {
    loadTexts({{"k_toast", "from the table"}});
    cNotice* centred = cNotice::showNoticeToSceneCenterWithStringKey("k_toast");
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->getParent(), popups());
    EXPECT_EQ(centred->getTag(), cNotice::kTag);
    EXPECT_EQ(centred->getLocalZOrder(), cNotice::kZOrder);
    EXPECT_EQ(centred->getBodyText(), "from the table");
    EXPECT_FLOAT_EQ(centred->getOption().autoCloseTime, 4.5f);
    EXPECT_TRUE(centred->getOption().moveToCenter);
    EXPECT_FALSE(centred->isPivotPlacement());

    cNotice* timed = cNotice::showNoticeToSceneCenter("brief", 2.2f);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(popups()->getChildByTag(cNotice::kTag), timed) << "the new toast replaces the old";
    step(2.1f);
    EXPECT_FALSE(timed->getIsClosingPopup());
    step(0.2f);
    // Looked up by tag rather than through timed, which need not outlive its closing.
    EXPECT_EQ(popups()->getChildByTag(cNotice::kTag), nullptr) << "closed after 2.2 s";

    gfx::Node* holder = gfx::Node::create();
    popups()->addChild(holder);
    cNoticeOption stay;
    stay.useAutoClose = false;
    stay.useTouchCloseOutside = false;
    cNotice* kept = cNotice::showNoticeWithParam(holder, "spr/pop_common.q7spr", "server_alert_ingame", "kept", stay);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->isPivotPlacement()) << "not centred: pinned to its pivot";
    EXPECT_EQ(kept->getPopupCloseActionType(), 3);
    step(6.0f);
    EXPECT_FALSE(kept->getIsClosingPopup()) << "no auto-close";
    // The time runs from this call, not from when the toast was shown: after the 6 s already
    // passed, another 0.4 s still leaves it open.
    kept->setAutoCloseActionWithTime(0.5f);
    step(0.4f);
    EXPECT_FALSE(kept->getIsClosingPopup());
    step(0.6f);
    EXPECT_EQ(holder->getChildByTag(cNotice::kTag), nullptr);

    // Null comes back for a null parent and, on the next line, for a scene name that cannot be
    // found.
    EXPECT_EQ(cNotice::showNoticeWithNode("spr/pop_common.q7spr", "server_alert_ingame", "x", nullptr), nullptr);
    EXPECT_EQ(cNotice::showNoticeWithNodeCenter("spr/pop_common.q7spr", "missing", "x", holder), nullptr);
}

}  // namespace
