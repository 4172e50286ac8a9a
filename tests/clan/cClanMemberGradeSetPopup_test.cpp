// @file Tests of the member grade and expulsion popup: the choosable grades, save enabling, the grade guard with
// its boxes and the grade change, the expulsion.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "clan/ClanManagerFixture.h"
#include "clan/cClanMemberGradeSetPopup.h"
#include "net/WireBytes.h"
#include "support/SentRecord.h"
#include "ui/cFamilyMessageBox.h"

using namespace clantest;

namespace {

constexpr int64_t kTarget = 9;
// The FM_PERMIT_ values are used as bit positions here, so each is shifted into a mask before the
// two are combined.
constexpr int32_t kGradeAndKick = (1 << FM_PERMIT_GRADE) | (1 << FM_PERMIT_KICK);

// Each test picks the player's and the member's grade through open(), then drives the popup by
// widget names and checks widgets, the box text and the recorded messages.
class ClanGradeTest : public ClanManagerTest {
protected:
    void SetUp() override {
        ClanManagerTest::SetUp();
        // A fatal failure here keeps the test body from running without the layouts.
        ASSERT_TRUE(writeClanLayouts());
        // Each text is distinct, so the body of a box tells which one was chosen; ##USERNAME##
        // must come out as the member's nickname, as in "change Kim?".
        loadTexts({{"mg11282", "not allowed"}, {"mg11107", "make ##USERNAME## master?"},
                   {"mg11204", "change ##USERNAME##?"}, {"mg11109", "expel ##USERNAME##?"}});
    }
    /// The player of the grade (with grade and kick permissions unless `permitted` is false) and the member.
    cClanMemberGradeSetPopup* open(int own, int member, bool permitted = true) {
        const int32_t set = permitted ? kGradeAndKick : 0;
        // The same set fills all four entries, so a result does not depend on which entry applies
        // to the player's grade.
        joinAs(own, {set, set, set, set});
        stFAMILY_MEMBER_INFO target = Member(kTarget, FM_STATUS_MEMBER, member);
        std::snprintf(target.szNickName, sizeof target.szNickName, "Kim");
        clans->addMember(target);
        cClanMemberGradeSetPopup::show(kTarget);
        // Gives null if no popup of this type carries the tag, so callers assert on the pointer
        // before using it.
        return dynamic_cast<cClanMemberGradeSetPopup*>(popups()->getChildByTag(cClanMemberGradeSetPopup::kTag));
    }
};

}  // namespace

TEST_F(ClanGradeTest, AViceMasterChoosesUpToItsOwnGradeAndSaveFollowsTheChoice) {
    cClanMemberGradeSetPopup* popup = open(FM_GRADE_VICE_MASTER, FM_GRADE_NORMAL);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FM_GRADE_NORMAL, popup->getCurrentGrade());
    // For a vice master, buttons 1 to 3 are enabled with their backgrounds shown, while 4 is
    // neither. The mark is checked separately and must sit on 1 alone, the member's present grade.
    for (int index = 1; index <= 4; ++index) {
        char button[32], background[32], mark[32];
        std::snprintf(button, sizeof button, "<btn>selected_%d", index);
        std::snprintf(background, sizeof background, "<scene>bg_check%d", index);
        std::snprintf(mark, sizeof mark, "<scene>check%d", index);
        EXPECT_EQ(index < 4, Enabled(popup, button)) << index;
        EXPECT_EQ(index < 4, Shown(popup, background)) << index;
        EXPECT_EQ(index == 1, Shown(popup, mark)) << "the current grade (normal) is marked";
    }
    EXPECT_FALSE(Enabled(popup, "<btn>save"));
    press(popup, &cClanMemberGradeSetPopup::onGradeCommand, "<btn>selected_2");
    EXPECT_EQ(FM_GRADE_SPECIAL, popup->getSelectedGrade());
    EXPECT_TRUE(Enabled(popup, "<btn>save"));
    press(popup, &cClanMemberGradeSetPopup::onGradeCommand, "<btn>selected_1");
    EXPECT_FALSE(Enabled(popup, "<btn>save")) << "the current grade chosen back";
    // Index 0 lies outside the buttons 1 to 4 and still yields a grade, 3, while the last button
    // yields 0.
    EXPECT_EQ(3, cClanMemberGradeSetPopup::GetMemberGradeByUIIndex(0));
    EXPECT_EQ(0, cClanMemberGradeSetPopup::GetMemberGradeByUIIndex(4));
}

TEST_F(ClanGradeTest, TheGradeGuardDecidesBetweenRefusalTheMasterBoxAndTheGradeBox) {
    struct Case {
        const char* name;
        int own, member, chosen;
        bool permitted;
        std::string box;   // body of the clan box, "" none
        bool sends;        // the box's yes sends 15104
    };
    // The rows cover three outcomes: a confirmation whose yes sends, a "not allowed" box that
    // sends nothing, and no box at all, for a missing permission or an unchanged grade.
    const Case cases[] = {
        {"master to special", FM_GRADE_MASTER, FM_GRADE_NORMAL, FM_GRADE_SPECIAL, true, "change Kim?", true},
        {"master hands over", FM_GRADE_MASTER, FM_GRADE_VICE_MASTER, FM_GRADE_MASTER, true, "make Kim master?", true},
        {"vice master up to its own", FM_GRADE_VICE_MASTER, FM_GRADE_NORMAL, FM_GRADE_VICE_MASTER, true,
         "change Kim?", true},
        {"vice master to master", FM_GRADE_VICE_MASTER, FM_GRADE_NORMAL, FM_GRADE_MASTER, true, "not allowed", false},
        {"vice master on a vice master", FM_GRADE_VICE_MASTER, FM_GRADE_VICE_MASTER, FM_GRADE_NORMAL, true,
         "not allowed", false},
        {"normal on normal", FM_GRADE_NORMAL, FM_GRADE_NORMAL, FM_GRADE_SPECIAL, true, "not allowed", false},
        {"no grade permission", FM_GRADE_VICE_MASTER, FM_GRADE_NORMAL, FM_GRADE_SPECIAL, false, "", false},
        {"the same grade", FM_GRADE_MASTER, FM_GRADE_NORMAL, FM_GRADE_NORMAL, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the popup and box of the previous case, so that the lookups by tag below find
        // those of this one.
        popups()->removeAllChildren();
        cClanMemberGradeSetPopup* popup = open(c.own, c.member, c.permitted);
        ASSERT_NE(popup, nullptr);
        // Sets the choice directly instead of through a grade button. A vice master's button 4 is
        // disabled, yet the check behind save must still refuse the master grade.
        popup->SetCheckMark(c.chosen);
        net->clearSentMessages();
        press(popup, &cClanMemberGradeSetPopup::onGradeCommand, "<btn>save");
        EXPECT_EQ(c.box, clanBox());
        auto* box = dynamic_cast<cFamilyMessageBox*>(popups()->getChildByTag(cFamilyMessageBox::kFamilyTag));
        // A refusal box is left unanswered. If an expected confirmation is missing, this block is
        // skipped and the check of the sent ids below fails.
        if (box && c.sends) {
            ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
        }
        if (!c.sends) {
            EXPECT_TRUE(sentIds().empty());
            continue;
        }
        // Must be fatal, because the next check takes element 0 of the matching bodies, which
        // needs at least one message.
        ASSERT_EQ((std::vector<int>{15104}), sentIds());
        // The body is 77 and the member's id as 64-bit values, then the chosen grade as a 32-bit
        // value.
        EXPECT_EQ(nettest::Fields().i64(77).i64(kTarget).i32(c.chosen).str(),
                  nettest::BodiesOf(net->getSentMessages(), 15104)[0]);
        EXPECT_TRUE(popup->getIsClosingPopup());
    }

    // The member left meanwhile: the confirmation sends nothing.
    popups()->removeAllChildren();
    cClanMemberGradeSetPopup* popup = open(FM_GRADE_MASTER, FM_GRADE_NORMAL);
    ASSERT_NE(popup, nullptr);
    popup->SetCheckMark(FM_GRADE_SPECIAL);
    press(popup, &cClanMemberGradeSetPopup::onGradeCommand, "<btn>save");
    // The removal comes after save has opened the box, so the member's absence can first matter
    // when yes is pressed.
    clans->removeMember(kTarget);
    net->clearSentMessages();
    auto* box = dynamic_cast<cFamilyMessageBox*>(popups()->getChildByTag(cFamilyMessageBox::kFamilyTag));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(ClanGradeTest, ExpulsionNeedsTheKickPermissionAndAYes) {
    cClanMemberGradeSetPopup* popup = open(FM_GRADE_VICE_MASTER, FM_GRADE_NORMAL, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup, "<btn>expel"));
    // Presses the button although it is hidden: the handler itself has to refuse, not just the
    // layout.
    press(popup, &cClanMemberGradeSetPopup::onGradeCommand, "<btn>expel");
    EXPECT_EQ("", clanBox());

    popups()->removeAllChildren();
    popup = open(FM_GRADE_VICE_MASTER, FM_GRADE_NORMAL);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup, "<btn>expel"));
    // The order matters: both rounds share one popup, and yes closes it, so no has to come first.
    for (const char* answer : {"<btn>noBtn", "<btn>yesBtn"}) {
        SCOPED_TRACE(answer);
        // Drops the box of the earlier round, so that the text and the answer below belong to the
        // newly opened one; in the first round there is none to drop.
        popups()->removeChildByTag(cFamilyMessageBox::kFamilyTag, true);
        net->clearSentMessages();
        press(popup, &cClanMemberGradeSetPopup::onGradeCommand, "<btn>expel");
        EXPECT_EQ("expel Kim?", clanBox());
        auto* box = dynamic_cast<cFamilyMessageBox*>(popups()->getChildByTag(cFamilyMessageBox::kFamilyTag));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->sendCommand(answer));
        const bool yes = std::string(answer) == "<btn>yesBtn";
        EXPECT_EQ(yes ? std::vector<int>{15098} : std::vector<int>{}, sentIds());
        if (yes) {
            // Unlike the grade change, this body holds just the member's id.
            EXPECT_EQ(nettest::Fields().i64(kTarget).str(), nettest::BodiesOf(net->getSentMessages(), 15098)[0]);
        }
        // After no the popup must stay open, which the second round relies on.
        EXPECT_EQ(yes, popup->getIsClosingPopup());
    }
}
