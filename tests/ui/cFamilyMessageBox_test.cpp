// @file Tests of the clan message box: its layouts, tag and touch rules, and the notice that closes by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageBoxFixture.h"
#include "host/engine/EngineTestHooks.h"
#include "text/cUtil.h"
#include "ui/cFamilyMessageBox.h"

namespace {

using msgbox_test::MessageBoxFixture;

// The command arrives as an untyped pointer and must be a null-terminated string; it is copied, so
// the record outlasts the call.
struct Receiver : gfx::Ref {
    void onCommand(gfx::Node*, void* command) { commands.emplace_back(static_cast<const char*>(command)); }
    std::vector<std::string> commands;
};

using cFamilyMessageBoxTest = MessageBoxFixture;

}  // namespace

TEST_F(cFamilyMessageBoxTest, EachShowLoadsItsLayoutWithTheCallersTagAtTheDefaultZOrder) {
    struct Row {
        const char* name;
        cFamilyMessageBox* box;
        const char* scene;
        bool dim;
    };
    // All six boxes open while the table is built, so they share the popup layer during the
    // checks. The error box and the notice are given no tag, yet 641 is expected of them too.
    const Row rows[] = {
        {"ok", cFamilyMessageBox::showOk("k_body", "k_title", 641), "CommonPopup0", true},
        {"yes/no", cFamilyMessageBox::showYesNo("k_body", "k_title", 641), "CommonPopup1", true},
        {"error", cFamilyMessageBox::showError(7), "CommonPopup0", true},
        {"accept", cFamilyMessageBox::showAccept("k_body", "k_title", 641), "club_accept", false},
        {"grade", cFamilyMessageBox::showMemberGrade("k_body", 641), "club_member_rating", false},
        {"notice", cFamilyMessageBox::showNotice("k_body"), "Access_popup", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.box, nullptr);
        EXPECT_EQ(row.box->getMultiSceneName(), row.scene);
        EXPECT_EQ(row.box->getParent(), popups());
        EXPECT_EQ(row.box->getTag(), 641);
        EXPECT_EQ(row.box->getLocalZOrder(), 0);
        EXPECT_EQ(row.box->getBackColorLayer() != nullptr, row.dim);
        EXPECT_EQ(row.box->getOpenActionType(), 3);
        EXPECT_EQ(row.box->isPreventTouchOutside(), std::string(row.name) != "notice");
    }
    EXPECT_EQ(rows[0].box->getBodyText(), "the body");
    EXPECT_EQ(rows[2].box->getBodyText(), std::string(cUtil::GetStringForResultCode(7).c_str()));

    // The box comes from node() without a layout, and a type value of 6 has to make the init
    // return false.
    cFamilyMessageBox* unloaded = cFamilyMessageBox::node();
    EXPECT_FALSE(unloaded->initFamilyMessageBox(static_cast<cFamilyMessageBox::eType>(6)));
    // Clearing the current scene takes the popup layer away, so this check has to stay last.
    manager->setCurScene(nullptr);
    EXPECT_EQ(cFamilyMessageBox::showOk("k_body", "k_title", 641), nullptr) << "no popup layer";
}

TEST_F(cFamilyMessageBoxTest, TheDefaultHandlerClosesAReceiverTakesTheCommandsAndTheClanBoxClosesByTag) {
    cFamilyMessageBox* box = cFamilyMessageBox::showOk("k_body", "k_title", 641);
    ASSERT_TRUE(box->sendCommand("<btn>okBtn"));
    EXPECT_TRUE(box->getIsClosingPopup());
    // Both boxes carry tag 641 and the later close goes by tag, so the first box gets a second to
    // leave before the next one opens.
    step(1.0f);

    Receiver receiver;
    // The lambda holds the receiver by reference, so the receiver has to outlive every command the
    // box may send.
    cFamilyMessageBox* asked = cFamilyMessageBox::showYesNo(
        "k_body", "k_title", 641, &receiver, [&receiver](gfx::Node* n, void* c) { receiver.onCommand(n, c); });
    ASSERT_TRUE(asked->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(receiver.commands, (std::vector<std::string>{"<btn>yesBtn"}));
    // With a receiver the command is only passed on; the box stays open until something closes it.
    EXPECT_FALSE(asked->getIsClosingPopup());
    cFamilyMessageBox::closeFamilMessageBox();
    EXPECT_TRUE(asked->getIsClosingPopup());
}

TEST_F(cFamilyMessageBoxTest, TheNoticeClosesAfterThreeSecondsOrAtTheFirstTouch) {
    // The reference keeps the notice readable after it has left the layer. The steps add up to 2.9
    // s and then 3.1 s, one on each side of the three-second limit.
    gfx::RefPtr<cFamilyMessageBox> notice(cFamilyMessageBox::showNotice("k_body"));
    step(2.9f);
    EXPECT_FALSE(notice->getIsClosingPopup());
    step(0.2f);
    EXPECT_TRUE(notice->getIsClosingPopup());
    step(1.0f);

    gfx::RefPtr<cFamilyMessageBox> touched(cFamilyMessageBox::showNotice("k_body"));
    // Only half a second has passed, so the timer can't be what closes this notice.
    step(0.5f);
    gfx::test::touchBeginAt(1, gfx::Vec2(5, 5));
    gfx::test::touchEndAt(1, gfx::Vec2(5, 5));
    EXPECT_TRUE(touched->getIsClosingPopup()) << "a touch outside closes it";
}
