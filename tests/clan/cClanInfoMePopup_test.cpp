// @file Tests of the own clan popup: member order for each sort and flip with the two groups and numbering, the
// join-request section and its answers, the row button table, the three leave cases, the refresh and the tabs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "clan/ClanManagerFixture.h"
#include "clan/ClanScreenSupport.h"
#include "clan/cClanInfoMePopup.h"
#include "clan/cClanInfoRewardLayer.h"
#include "clan/cClanMemberGradeSetPopup.h"
#include "net/WireBytes.h"
#include "support/SentRecord.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cFamilyMessageBox.h"

using namespace clantest;

namespace {

// In two's complement -2 has every bit set except bit 0, so a grade given this mask holds bits 1
// to 31.
constexpr int32_t kAll = -2;  // every permission bit (grade 0 holds them anyway)

// Tests fill the clan manager first and open the popup afterwards, because the rows take their
// data from the manager. Boxes, the popup itself and the balloon are then looked up as children of
// popups() by tag.
class ClanInfoMeTest : public ClanManagerTest {
protected:
    // The base fixture comes first because the layouts and texts go into the environment it
    // prepares. A failed ASSERT here makes gtest skip the test body, so no test runs against
    // missing layouts.
    void SetUp() override {
        ClanManagerTest::SetUp();
        ASSERT_TRUE(writeClanLayouts());
        loadTexts({{"mg11202", "no points"}, {"mg11201", "##JOINREQUESTNUM##/##MAXREQUESTNUM## waiting"},
                   {"mg11103", "leave ##CLANNAME## for ##DISPLAYTIME2##?"}, {"mg5159", "##MIN## min"},
                   {"mg11101", "hand over first"}, {"mg11295", "dissolve?"}, {"mg11088", "take ##USERNAME##?"},
                   {"mg11086", "full ##CURRENTMEMBERCNT##/##MAXMEMBERCNT##"}, {"mg11097", "refuse ##USERNAME##?"},
                   {"mg11282", "not allowed"}});
        // The refresh time is static and outlives both the layer and the test. Without the reset
        // here and in TearDown, the refresh of one test would leave the button asleep in the next.
        cClanInfoMeLayer::s_refreshMemberTime = 0;
    }
    void TearDown() override {
        cClanInfoMeLayer::s_refreshMemberTime = 0;
        ClanManagerTest::TearDown();
    }
    /// A member of clan 77 with a name, points (a reset time above 0 puts it in the first group) and times.
    stFAMILY_MEMBER_INFO Person(int64_t uid, int grade, int64_t rp, bool ranked, int64_t login = 0, bool online = false,
                                int64_t joined = 0) {
        stFAMILY_MEMBER_INFO m = Member(uid, FM_STATUS_MEMBER, grade);
        // The size limit keeps the name inside the fixed array, and the cast makes the argument
        // match %lld on platforms where int64_t is long. Uid 8 gives "u8", which the box texts of
        // the join requests repeat.
        std::snprintf(m.szNickName, sizeof m.szNickName, "u%lld", static_cast<long long>(uid));
        m.RP = rp;
        // The reset time alone decides the group: an unranked person keeps the points given, yet
        // has 0 here.
        m.RPResetDT = ranked ? kNow + 1000 : 0;
        m.LastLoginDT = login;
        m.isOnline = online ? 1 : 0;
        m.JoinResultDT = joined;
        return m;
    }
    // show() hands nothing back here, so the popup is fetched by its tag. The result is null when
    // nothing with that tag is open or when the node has another type.
    cClanInfoMePopup* open(int tab = 0) {
        cClanInfoMePopup::show(tab);
        return dynamic_cast<cClanInfoMePopup*>(popups()->getChildByTag(cClanInfoMePopup::kTag));
    }
    /// The list as ids: a member row's uid, 0 for a separator, minus the uid for a join-request row.
    static std::vector<int64_t> Rows(cClanInfoMeLayer* layer) {
        // One flat list of numbers lets a test compare order, separators and sections in a single
        // EXPECT_EQ. It needs uids above 0, since 0 and negative values are taken by the other row
        // kinds.
        std::vector<int64_t> rows;
        CCQ7ScrollLayer* list = layer->getList();
        // The test of list in the loop condition makes a layer without a list give an empty result
        // instead of a null access.
        for (int i = 0; list && i < list->getItemCount(); ++i) {
            gfx::Node* item = list->getItemByIndex(i);
            if (auto* member = dynamic_cast<cClanInfoMeInfoItem*>(item))
                rows.push_back(member->getUserUID());
            else if (auto* request = dynamic_cast<cClanInfoMeJoinItem*>(item))
                rows.push_back(-request->getUserUID());
            else
                rows.push_back(0);
        }
        return rows;
    }
    // Separators and request rows are skipped, so the result is shorter than that of Rows(): six
    // rows with one separator give five numbers.
    static std::vector<int> Numbers(cClanInfoMeLayer* layer) {
        std::vector<int> numbers;
        CCQ7ScrollLayer* list = layer->getList();
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* member = dynamic_cast<cClanInfoMeInfoItem*>(list->getItemByIndex(i)))
                numbers.push_back(member->getRowNumber());
        return numbers;
    }
    // Gives the node, so that a test can press the box's buttons through sendCommand(); clanBox()
    // is used where only the text matters.
    cFamilyMessageBox* clanBoxNode() {
        return dynamic_cast<cFamilyMessageBox*>(popups()->getChildByTag(cFamilyMessageBox::kFamilyTag));
    }
};

}  // namespace

TEST_F(ClanInfoMeTest, MembersSortInTwoGroupsWithFlipsAndNumbering) {
    joinAs(FM_GRADE_MASTER);
    // Ranked: 1 (me) 300 points, 2 500, 3 100; unranked: 4 and 5.
    clans->addMember(Person(kMe, FM_GRADE_MASTER, 300, true, 100, true, 5000));
    clans->addMember(Person(2, FM_GRADE_NORMAL, 500, true, 400, false, 3000));
    clans->addMember(Person(3, FM_GRADE_NORMAL, 100, true, 900, false, 1000));
    clans->addMember(Person(4, FM_GRADE_NORMAL, 20, false, 200, true, 4000));
    clans->addMember(Person(5, FM_GRADE_NORMAL, 10, false, 50, false, 2000));
    // The value comes first and the option number second. It has to be set before open(), because
    // the first step checks the order the popup shows without any command.
    tables->setClientOption(2, 64);
    cClanInfoMePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    cClanInfoMeLayer* layer = popup->getInfoMeLayer();
    ASSERT_NE(layer, nullptr);

    struct Step {
        const char* name;
        const char* command;  // "" the initial sort of client option 64
        bool ascending;
        std::vector<int64_t> rows;
        std::vector<int> numbers;
    };
    // The steps build on each other: each starts from the sort and direction the one before left,
    // so they can't be reordered. A flip reverses each group but leaves the separator between
    // them. By login ascending, the offline 2 (400) and 3 (900) come before me, who am online
    // although my login time 100 is the oldest. The numbers follow the direction and run on across
    // the separator.
    const Step steps[] = {
        {"points, highest first", "", false, {2, kMe, 3, 0, 4, 5}, {1, 2, 3, 4, 5}},
        {"points again flips", "<_btn>list02", true, {3, kMe, 2, 0, 5, 4}, {5, 4, 3, 2, 1}},
        {"login keeps ascending: offline oldest first", "<_btn>list01", true, {2, 3, kMe, 0, 5, 4}, {5, 4, 3, 2, 1}},
        {"login again: online first, latest first", "<_btn>list01", false, {kMe, 3, 2, 0, 4, 5}, {1, 2, 3, 4, 5}},
        {"join time keeps descending", "<_btn>list03", false, {kMe, 2, 3, 0, 4, 5}, {1, 2, 3, 4, 5}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // An empty command means no press, which leaves the first step with the popup's own
        // initial sort.
        if (*step.command) press(layer, &cClanInfoMeLayer::onInfoMeCommand, step.command);
        EXPECT_EQ(step.ascending, layer->isAscending());
        EXPECT_EQ(step.rows, Rows(layer));
        EXPECT_EQ(step.numbers, Numbers(layer));
    }

    // Points descending: medals for the first three, "-" for the unranked, the separator's text.
    press(layer, &cClanInfoMeLayer::onInfoMeCommand, "<_btn>list02");
    EXPECT_FALSE(layer->isAscending());
    CCQ7ScrollLayer* list = layer->getList();
    // Five members and one separator. The ASSERT stops the test before the loop asks for indexes
    // the list doesn't have.
    ASSERT_EQ(6, list->getItemCount());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<cClanInfoMeInfoItem*>(list->getItemByIndex(i));
        // Only the separator fails the cast to a member row; it sits at index 3, after the three
        // ranked members.
        if (!row) {
            EXPECT_EQ("no points", TextOf(list->getItemByIndex(i), "<text>not_donation"));
            continue;
        }
        // Index 3 has already been skipped, so indexes 0 to 2 are the ranked rows and 4 and 5 the
        // unranked ones.
        const bool ranked = i < 3;
        EXPECT_EQ(!ranked, Shown(row, "<_text>ranking")) << "a medal instead of the number";
        // The medal is a child node put into the layer, so the child count tells whether a row has
        // one.
        EXPECT_EQ(ranked ? 1u : 0u, row->getControl("<_layer>ranking")->getChildren().size());
        if (!ranked) {
            EXPECT_EQ("-", TextOf(row, "<_text>ranking"));
        }
        // The expected points are chosen by uid and not by position, so a row showing another
        // member's points fails. Members 4 and 5 do hold 20 and 10 points but must show "-"
        // because they have no reset time.
        EXPECT_EQ(ranked ? cUtil::NumToMoney(row->getUserUID() == 2 ? 500 : row->getUserUID() == kMe ? 300 : 100, -1,
                                             nullptr)
                         : std::string("-"),
                  TextOf(row, "<_text>ranking_P"));
        EXPECT_EQ(row->getUserUID() == kMe, Shown(row, "<_scene>bg_me"));
    }
}

TEST_F(ClanInfoMeTest, TheJoinRequestSectionShowsWithRoomAndItsAnswersSendOrRefuse) {
    // This limit is the 20 in the expected "2/20 waiting"; the number before the slash is the
    // count of waiting requests.
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ReadyMemberMaxCount, 20);
    joinAs(FM_GRADE_MASTER);
    clans->addMember(Person(kMe, FM_GRADE_MASTER, 0, false));
    // One member and a maximum of 2 leave room for exactly one more. The section shows now, and
    // accepting one request later fills the clan.
    clans->getFamilyInfo().MaxMemberCount = 2;
    stFAMILY_MEMBER_INFO eight = Person(8, FM_GRADE_NORMAL, 0, false), nine = Person(9, FM_GRADE_NORMAL, 0, false);
    // Person() marks everybody as a full member, so the status has to be changed before the two go
    // into the waiting list.
    eight.MemberStatus = nine.MemberStatus = FM_STATUS_JOIN_REQUEST;
    clans->updateJoinWaitUser(eight);
    clans->updateJoinWaitUser(nine);
    cClanInfoMePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    cClanInfoMeLayer* layer = popup->getInfoMeLayer();
    // The first 0 is the separator of the members without points, the second one the separator of
    // the requests; -8 and -9 are the request rows.
    EXPECT_EQ((std::vector<int64_t>{0, kMe, 0, -8, -9}), Rows(layer)) << "no ranked member: the separator first";
    gfx::Node* line = layer->getList()->getItemByTag(cClanInfoMeLayer::kJoinSeparatorTag);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ("2/20 waiting", TextOf(line, "<text>join_list"));
    // Both separators have the same two text controls, so the request line must hide the text that
    // belongs to the other one.
    EXPECT_FALSE(Shown(dynamic_cast<CCQ7UILayer*>(line), "<text>not_donation"));

    // Accept with room: the box with the counts; its yes answers 6.
    cClanInfoMeJoinItem* request = layer->GetJoinItemInScroll(8);
    ASSERT_NE(request, nullptr);
    press(request, &cClanInfoMeJoinItem::onJoinItemCommand, "<btn>Accept");
    EXPECT_EQ("take u8?", clanBox());
    // Clears what opening the popup may have sent, so that the check below sees just the message
    // of the yes button.
    net->clearSentMessages();
    ASSERT_TRUE(clanBoxNode()->sendCommand("<btn>yesBtn"));
    ASSERT_EQ((std::vector<int>{15097}), sentIds());
    // Behind the first 16 bytes come 19 more: 8 for clan 77, 2 holding 1, 8 for uid 8 and 1 for
    // the answer 6. Comparing the whole rest also catches a missing or an extra byte.
    EXPECT_EQ(LE(77, 8) + LE(1, 2) + LE(8, 8) + LE(6, 1), net->getSentMessages()[0].bytes.substr(16));

    // Refusal: a yes answers 0, a no sends nothing.
    for (const char* answer : {"<btn>noBtn", "<btn>yesBtn"}) {
        // Removes the box of the step before, so that the text read and the button pressed belong
        // to the box this press opens.
        popups()->removeChildByTag(cFamilyMessageBox::kFamilyTag, true);
        press(request, &cClanInfoMeJoinItem::onJoinItemCommand, "<btn>reject");
        EXPECT_EQ("refuse u8?", clanBox());
        net->clearSentMessages();
        ASSERT_TRUE(clanBoxNode()->sendCommand(answer));
        // The conversion to std::string compares the characters; two const char pointers would be
        // compared by address.
        EXPECT_EQ(std::string(answer) == "<btn>yesBtn" ? 1u : 0u, net->getSentMessages().size());
    }

    // The answer arrives: 8 becomes a member and gets a row, its request row goes; the separator follows.
    clans->acceptJoinWaitUser(clans->getJoinWaitUser(8)->getInfo());
    clans->removeJoinWaitUser(8);
    layer->updateJoinOrRejectMember(8, FM_STATUS_MEMBER);
    layer->SetScrollSeparationLine();
    // The new member's row is appended behind the remaining request and is not sorted in. It
    // reaches its sorted place only with the SetMemberList() further down.
    EXPECT_EQ((std::vector<int64_t>{0, kMe, 0, -9, 8}), Rows(layer));
    EXPECT_EQ("1/20 waiting", TextOf(layer->getList()->getItemByTag(cClanInfoMeLayer::kJoinSeparatorTag), "<text>join_list"));

    // Full now: accepting shows the notice; a rebuilt list has no request section.
    popups()->removeChildByTag(cFamilyMessageBox::kFamilyTag, true);
    // The request row of 9 is still in the list although the clan is now full with me and 8, so
    // the accept button itself has to check for room.
    request = layer->GetJoinItemInScroll(9);
    ASSERT_NE(request, nullptr);
    net->clearSentMessages();
    press(request, &cClanInfoMeJoinItem::onJoinItemCommand, "<btn>Accept");
    EXPECT_EQ("full 2/2", clanBox());
    EXPECT_TRUE(sentIds().empty());
    // A rebuild with 2 of 2 members leaves out the request section although 9 is still waiting,
    // and puts 8 among the members.
    layer->SetMemberList();
    EXPECT_EQ((std::vector<int64_t>{0, 8, kMe}), Rows(layer));

    clans->removeJoinWaitUser(9);
    layer->updateJoinOrRejectMember(9, 2);
    // With the waiting list empty, this call must not put a request separator back into a list
    // that has none.
    layer->SetScrollSeparationLine();
    EXPECT_EQ(nullptr, layer->getList()->getItemByTag(cClanInfoMeLayer::kJoinSeparatorTag));
}

TEST_F(ClanInfoMeTest, EachMemberStateShowsItsOneButton) {
    joinAs(FM_GRADE_MASTER);
    clans->addMember(Person(kMe, FM_GRADE_MASTER, 0, false));
    struct Case {
        const char* name;
        bool online, hidden;
        int64_t game;
        int observers;
        bool canInvite;  // the player's level reaches client option 51
        const char* button;
    };
    // The order of the rules shows in the table: hiding wins over a running game (the third case),
    // a game wins over the invite buttons, and the level only matters for a member who is not in a
    // game. Three observers still leave the watch button awake, four do not.
    const Case cases[] = {
        {"hidden, online", true, true, 0, 0, true, "<btn>invite_online_hide"},
        {"hidden, offline", false, true, 0, 0, true, "<btn>invite_offline_hide"},
        {"hidden, in a game", true, true, 55, 0, true, "<btn>invite_online_hide"},
        {"in a game with 3 watching", true, false, 55, 3, true, "<btn>watch"},
        {"in a game with 4 watching", true, false, 55, 4, true, "<btn>watch_D"},
        {"online", true, false, 0, 0, true, "<btn>invite_online"},
        {"online, player below the level", true, false, 0, 0, false, "<btn>invite_online_hide"},
        {"offline", false, false, 0, 0, true, "<btn>invite_offline"},
        {"offline, player below the level", false, false, 0, 0, false, "<btn>invite_offline_hide"},
    };
    const char* const buttons[] = {"<btn>invite_online", "<btn>invite_online_hide", "<btn>invite_offline",
                                   "<btn>invite_offline_hide", "<btn>watch", "<btn>watch_D"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player of the fixture reaches level 1 but not level 5. The option is set before the
        // row is created, since the row picks its button then.
        tables->setClientOption(c.canInvite ? 1 : 5, 51);
        stFAMILY_MEMBER_INFO member = Person(9, FM_GRADE_NORMAL, 0, false, 0, c.online);
        member.isHideFlag = c.hidden ? 1 : 0;
        member.ObserveInfo.i64UniqueKey = c.game;
        member.ObserveInfo.iCurrentObserveNum = c.observers;
        // The row below is given only the uid 9, so the online, hidden and game state of each case
        // has to reach it through the manager.
        clans->addMember(member);
        // The braces keep the uid an int64_t when it passes through the templated create(); a
        // plain 9 would be an int.
        cClanInfoMeInfoItem* row = create_func<cClanInfoMeInfoItem>::create(nullptr, int64_t{9}, 1, 1);
        ASSERT_NE(row, nullptr);
        // Checks all six buttons in each case, so a second visible button fails as well as a
        // missing one.
        for (const char* button : buttons) EXPECT_EQ(std::string(button) == c.button, Shown(row, button)) << button;
    }
    cClanInfoMeInfoItem* own = create_func<cClanInfoMeInfoItem>::create(nullptr, kMe, 1, 1);
    for (const char* button : buttons) EXPECT_FALSE(Shown(own, button)) << "the own row has none";
}

TEST_F(ClanInfoMeTest, LeavingByGradeDissolvingAloneAndTheMastersRefusal) {
    // The option counts minutes and fills the "30 min" of the leave box.
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_LeavePenaltyTime, 30);
    struct Case {
        const char* name;
        int grade;
        int others;
        std::string box;
        std::vector<int> sentOnYes;
    };
    // The own grade and the presence of others select the box. An empty sentOnYes marks the
    // refusal, whose box is closed with ok and sends nothing.
    const Case cases[] = {
        {"a member leaves with the whole penalty", FM_GRADE_SPECIAL, 1, "leave clan77 for 30 min?", {15096}},
        {"the master of others", FM_GRADE_MASTER, 1, "hand over first", {}},
        {"the master alone", FM_GRADE_MASTER, 0, "dissolve?", {15102}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Popups and clan data of the former case have to go first; otherwise a member 9 left over
        // would turn the lone master into a master of others.
        popups()->removeAllChildren();
        clans->clearFamilyManager();
        joinAs(c.grade);
        clans->addMember(Person(kMe, c.grade, 0, false));
        if (c.others) clans->addMember(Person(9, FM_GRADE_MASTER, 0, false));
        cClanInfoMePopup* popup = open();
        ASSERT_NE(popup, nullptr);
        press(popup->getInfoMeLayer(), &cClanInfoMeLayer::onInfoMeCommand, "<btn>secession");
        EXPECT_EQ(c.box, clanBox());
        net->clearSentMessages();
        // The refusal box is answered by its ok button, the two questions by yes. The ASSERT fails
        // if the box doesn't accept that command.
        ASSERT_TRUE(clanBoxNode()->sendCommand(c.sentOnYes.empty() ? "<btn>okBtn" : "<btn>yesBtn"));
        EXPECT_EQ(c.sentOnYes, sentIds());
    }
}

TEST_F(ClanInfoMeTest, RefreshWakesStrictlyAfterTenSecondsAndTheRewardTabLocksWithoutTheEvent) {
    joinAs(FM_GRADE_NORMAL);
    clans->addMember(Person(kMe, FM_GRADE_NORMAL, 0, false));
    // Asks for the reward tab on purpose: without the event the popup has to fall back to the
    // information tab.
    cClanInfoMePopup* popup = open(cClanInfoMePopup::kTabReward);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(cClanInfoMePopup::kTabInfo, popup->getTab()) << "no golden-key event";
    EXPECT_TRUE(Shown(popup, "<btn>lock_Item"));
    EXPECT_FALSE(Enabled(popup, "<btn>01"));
    EXPECT_TRUE(popup->getInfoMeLayer()->isVisible());
    EXPECT_FALSE(popup->getRewardLayer()->isVisible());
    EXPECT_FALSE(Shown(popup->getInfoMeLayer(), "<btn>setting")) << "no information permission";

    cClanInfoMeLayer* layer = popup->getInfoMeLayer();
    EXPECT_TRUE(Enabled(layer, "<btn>refresh"));
    net->clearSentMessages();
    // The button is awake at first because SetUp set the last refresh to 0. This press stamps
    // kNow, from which the times below are counted.
    press(layer, &cClanInfoMeLayer::onInfoMeCommand, "<btn>refresh");
    ASSERT_EQ((std::vector<int>{15093}), sentIds());
    // The request carries nothing but the clan id in 8 bytes.
    EXPECT_EQ(LE(77, 8), nettest::BodiesOf(net->getSentMessages(), 15093)[0]);
    // At 10 seconds the button must still sleep and at 11 it wakes, so the wait is "more than 10"
    // and not "at least 10".
    for (int64_t after : {int64_t{10}, int64_t{11}}) {
        gfx::Clock::setWallSeconds(kNow + after);
        // The clock is moved by hand, so the layer's update has to be called by hand too before
        // the button can change.
        layer->updateClanInfoMeLayer();
        EXPECT_EQ(after > 10, Enabled(layer, "<btn>refresh")) << after;
    }
}

TEST_F(ClanInfoMeTest, TheRefreshWaitAfterARefreshAtTheTopOfTheRange) {
    joinAs(FM_GRADE_NORMAL);
    clans->addMember(Person(kMe, FM_GRADE_NORMAL, 0, false));
    cClanInfoMePopup* popup = open(cClanInfoMePopup::kTabInfo);
    ASSERT_NE(popup, nullptr);
    cClanInfoMeLayer* layer = popup->getInfoMeLayer();
    // Both times are set after the popup is open, so it is built with an ordinary clock and only
    // the update meets the extremes.
    cClanInfoMeLayer::s_refreshMemberTime = INT64_MAX;
    global->setServerTime(INT64_MIN);
    layer->updateClanInfoMeLayer();
    EXPECT_FALSE(Enabled(layer, "<btn>refresh")) << "no later than the last refresh";
    cClanInfoMeLayer::s_refreshMemberTime = INT64_MIN;
    // The distance INT64_MAX - INT64_MIN doesn't fit into int64_t; wrapped around it would be -1,
    // which is not above 10, and the button would stay asleep. The age must therefore be judged
    // without that overflow.
    global->setServerTime(INT64_MAX);
    layer->updateClanInfoMeLayer();
    EXPECT_TRUE(Enabled(layer, "<btn>refresh"));
}

TEST_F(ClanInfoMeTest, TheBalloonsGradeButtonOpensTheGradePopupOnlyForALowerGrade) {
    // With the full mask in all four entries, the refusal for member 8 can't come from a missing
    // permission, only from the comparison of grades.
    joinAs(FM_GRADE_VICE_MASTER, {kAll, kAll, kAll, kAll});
    clans->addMember(Person(kMe, FM_GRADE_VICE_MASTER, 0, false));
    clans->addMember(Person(8, FM_GRADE_VICE_MASTER, 0, false));
    clans->addMember(Person(9, FM_GRADE_NORMAL, 0, false));
    cClanInfoMePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    cClanInfoMeLayer* layer = popup->getInfoMeLayer();
    // Member 8 has the same grade as the player and is refused; member 9 has a lower one and gets
    // the grade popup. The refusal runs first, and its box is removed before the second pass.
    for (int64_t uid : {int64_t{8}, int64_t{9}}) {
        SCOPED_TRACE(uid);
        popups()->removeChildByTag(cFamilyMessageBox::kFamilyTag, true);
        cClanInfoMeInfoItem* row = layer->GetItemInScroll(uid, true);
        ASSERT_NE(row, nullptr);
        press(row, &cClanInfoMeInfoItem::onMemberItemCommand, "<btn>list");
        auto* balloon = dynamic_cast<CCQ7PopupEx*>(popups()->getChildByTag(637));
        ASSERT_NE(balloon, nullptr);
        EXPECT_FALSE(Shown(balloon, "<btn>03"));

        // Ends the command delay the row's press started, so that the balloon's own button is
        // accepted at once.
        lobby()->stopAllActions();
        ASSERT_TRUE(balloon->sendCommand("<btn>02"));
        EXPECT_EQ(nullptr, popups()->getChildByTag(637)) << "any balloon button removes it";
        auto* grade = dynamic_cast<cClanMemberGradeSetPopup*>(popups()->getChildByTag(cClanMemberGradeSetPopup::kTag));
        EXPECT_EQ(uid == 9, grade != nullptr);
        EXPECT_EQ(uid == 9 ? "" : "not allowed", clanBox());
    }

    // A row below the list's visible area: the list scrolls so that the balloon lies inside it.
    for (int64_t uid = 10; uid < 20; ++uid) clans->addMember(Person(uid, FM_GRADE_NORMAL, 0, false));
    layer->SetMemberList();
    cClanInfoMeInfoItem* last = layer->GetItemInScroll(19, true);
    ASSERT_NE(last, nullptr);
    CCQ7ScrollLayer* list = layer->getList();
    const float bottom = list->convertToWorldSpace(gfx::Vec2(0, 0)).y;
    // Checks the precondition: if the row were already in view, the test would pass without any
    // scrolling. A smaller y means lower on the screen.
    ASSERT_LT(last->convertToWorldSpace(gfx::Vec2(0, 0)).y, bottom) << "out of sight at first";
    press(last, &cClanInfoMeInfoItem::onMemberItemCommand, "<btn>list");
    auto* balloon = dynamic_cast<CCQ7PopupEx*>(popups()->getChildByTag(637));
    ASSERT_NE(balloon, nullptr);
    const float at = balloon->convertToWorldSpace(gfx::Vec2(0, 0)).y;
    // Lower edge against lower edge here, upper against upper in the next check. Both allow half a
    // unit for float rounding.
    EXPECT_GE(at, bottom - 0.5f);
    EXPECT_LE(at + cUtil::itemContentSize(balloon).height, bottom + cUtil::itemContentSize(list).height + 0.5f);
}
