// @file Tests of the clan lobby, its clan list and the search popup: sorts and flips, the member-count skip,
// refresh and poll timing, the create button and the penalty box, the receive button, the invitation row
// commands, the search timing and the result filter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "clan/ClanManagerFixture.h"
#include "clan/cClanAdvancedSearchPopup.h"
#include "clan/cClanCreatePopup.h"
#include "clan/cClanLobby.h"
#include "clan/cClanSearchPopup.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "net/WireBytes.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cFamilyMessageBox.h"

using namespace clantest;

namespace {

stFamInviteInfo Invite(int64_t clan, int members, int64_t start) {
    stFamInviteInfo invite;
    // Clears the whole record first, so the fields not set below are zero. The end time lies after
    // kNow, so the invitation is still running when a test starts.
    std::memset(&invite, 0, sizeof invite);
    invite.FamID = clan;
    invite.MemberCount = members;
    invite.MaxMemberCount = 30;
    invite.StartDateTime = start;
    invite.EndDateTime = kNow + 1000;
    std::snprintf(invite.FamName, sizeof invite.FamName, "clan%lld", static_cast<long long>(clan));
    return invite;
}

// Both refresh times are static and survive the lobby page, so they are reset before and after
// each test; otherwise the waits would depend on the order of the tests.
class ClanLobbyTest : public ClanManagerTest {
protected:
    void SetUp() override {
        ClanManagerTest::SetUp();
        ASSERT_TRUE(writeClanLayouts());
        loadTexts({{"mg11066", "wait ##DISPLAYTIME2##"}, {"mg5159", "##MIN## min"}, {"mg11122", "from level ##CLANOPENLV##"}, {"mg11068", "refuse ##CLANNAME##?"}});
        global->setIsLogin(true);
        cClanListLayer::s_refreshRecommandTime = 0;
        cClanListLayer::s_refreshInviteTime = 0;
    }
    void TearDown() override {
        cClanListLayer::s_refreshRecommandTime = 0;
        cClanListLayer::s_refreshInviteTime = 0;
        ClanManagerTest::TearDown();
    }
    // The page becomes a child of the lobby scene, which then holds it; a failed creation adds
    // nothing and returns null. Creating a page also sends requests, so tests clear the sent
    // messages after it.
    cClanLobby* makeLobby() {
        cClanLobby* page = create_func<cClanLobby>::create();
        if (page) lobby()->addChild(page);
        return page;
    }
    /// The recommended clans in their list order, as ids.
    std::vector<int64_t> recommendedOrder() {
        // Reads the manager's list and not the rows on screen, so it shows that a sort reorders
        // the stored clans, including those that get no row.
        std::vector<int64_t> ids;
        for (const stFAMILY_INFO& clan : clans->getRecommandFamilyList()) ids.push_back(int64_t{clan.FamID});
        return ids;
    }
    // A missing control or one of another type counts as not enabled, because the cast then gives
    // null.
    bool enabled(CCQ7UILayer* layer, const char* name) {
        auto* button = dynamic_cast<CCQ7MenuItemSprite*>(layer->getControl(name));
        return button && button->isEnabled();
    }
};

}  // namespace

TEST_F(ClanLobbyTest, TheSameSortAgainFlipsAnotherKeepsTheDirectionAndATabSwitchNeverFlips) {
    cClanLobby* page = makeLobby();
    ASSERT_NE(page, nullptr);
    cClanListLayer* list = page->getListLayer();
    ASSERT_NE(list, nullptr);
    // Members are 5, 9, 7 and 0, the scores below 300, 100 and 200. Each of the three sorts
    // therefore gives a different order, and a mixed-up sort key can't pass.
    stFAMILY_INFO a = Clan(1, 5), b = Clan(2, 9), c = Clan(3, 7), empty = Clan(4, 0);
    a.Family_RP = 300;
    b.Family_RP = 100;
    c.Family_RP = 200;
    for (const stFAMILY_INFO& clan : {a, b, c, empty}) clans->addRecommandFamilyInfo(clan);

    struct Step {
        const char* name;
        const char* command;  // a sort entry, or "" for a switch to tab 0
        bool ascending;
        std::vector<int64_t> order;  // the empty clan sorts with the others but is never shown
    };
    // Each step goes on from the direction of the one before. By members descending, 9, 7, 5, 0
    // gives 2, 3, 1, 4; the repeat flips it to 4, 1, 3, 2; the change to score keeps ascending and
    // gives 4, 2, 3, 1.
    const Step steps[] = {
        {"members, descending", "<_btn>list02", false, {2, 3, 1, 4}},
        {"members again flips", "<_btn>list02", true, {4, 1, 3, 2}},
        {"score keeps ascending", "<_btn>list03", true, {4, 2, 3, 1}},
        {"clan id keeps ascending", "<_btn>list01", true, {1, 2, 3, 4}},
        {"clan id again flips", "<_btn>list01", false, {4, 3, 2, 1}},
        {"a tab switch keeps the direction", "", false, {4, 3, 2, 1}},
    };
    tables->setClientOption(1, 63);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (*step.command)
            list->onListCommand(nullptr, const_cast<char*>(step.command));
        else
            list->SetTab(cClanListLayer::kTabRecommend);
        // Run after each step, so that the command of the next one is not held back.
        lobby()->stopAllActions();  // the command delay
        EXPECT_EQ(step.ascending, list->isAscending());
        EXPECT_EQ(step.order, recommendedOrder());
        EXPECT_EQ(3, list->getRecommendCount()) << "a clan without members is not counted";
    }
    EXPECT_EQ("3", std::string(list->getControlAsCCQ7Font("<text>num_clan")->getText().c_str()));

    // Invitations: the tab starts on their first sort (start time) with the shared direction.
    clans->getFamilyRecvInviteListRef()->emplace(int64_t{7}, Invite(7, 3, kNow - 50));
    clans->getFamilyRecvInviteListRef()->emplace(int64_t{8}, Invite(8, 0, kNow - 10));
    clans->getFamilyRecvInviteListRef()->emplace(int64_t{9}, Invite(9, 2, kNow - 90));
    list->SetTab(cClanListLayer::kTabInvite);
    EXPECT_EQ(1, list->getInviteSort());
    std::vector<int64_t> shown;
    for (const stFamInviteInfo& invite : list->getShownInvites()) shown.push_back(int64_t{invite.FamID});
    EXPECT_EQ((std::vector<int64_t>{7, 9}), shown) << "latest first, the empty clan left out";
    EXPECT_EQ(2, list->getInviteCount());
}

TEST_F(ClanLobbyTest, RefreshWakesStrictlyAfterTenSecondsAndOnlyNonMembersPollTheInvitations) {
    cClanLobby* page = makeLobby();
    ASSERT_NE(page, nullptr);
    cClanListLayer* list = page->getListLayer();
    // Both requests go out from creating the page alone, before any command.
    EXPECT_EQ((std::vector<int>{15090, 15123}), sentIds()) << "the recommended clans and the invitations";
    EXPECT_TRUE(page->getWaitRecommendList());
    net->clearSentMessages();

    list->onListCommand(nullptr, const_cast<char*>("<btn>refresh"));
    // The press stores the current time, and the sleeping button follows from it at once.
    EXPECT_EQ(kNow, cClanListLayer::s_refreshRecommandTime);
    EXPECT_FALSE(enabled(list, "<btn>refresh"));
    struct Tick {
        int64_t at;
        bool refresh;
        bool member;
        std::vector<int> sent;
    };
    // The poll waits more than 10 seconds as well: none at +10, one at +11, none at +21 because
    // that is exactly 10 later. At +22 one would be due, but the player is a member then; at +40 a
    // non-member polls again.
    const Tick ticks[] = {
        {kNow + 10, false, false, {}},
        {kNow + 11, true, false, {15123}},
        {kNow + 21, true, false, {}},
        {kNow + 22, true, true, {}},
        {kNow + 40, true, false, {15123}},
    };
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(tick.at - kNow);
        // Cleared for each tick, so the expected list holds only what this update sent.
        net->clearSentMessages();
        gfx::Clock::setWallSeconds(tick.at);
        if (tick.member) joinAs(FM_GRADE_NORMAL);
        list->updateClanListLayer();
        // Membership is taken back after the update, so that it affects this one tick only.
        clans->setIsFamilyMember(false);
        EXPECT_EQ(tick.refresh, enabled(list, "<btn>refresh"));
        EXPECT_EQ(tick.sent, sentIds());
    }
    // The invitation tab polls nothing and wakes by its own refresh time.
    list->SetTab(cClanListLayer::kTabInvite);
    lobby()->stopAllActions();
    net->clearSentMessages();
    // On this tab the same button asks for the invitations instead of the recommended clans.
    list->onListCommand(nullptr, const_cast<char*>("<btn>refresh"));
    EXPECT_EQ((std::vector<int>{15123}), sentIds());
    net->clearSentMessages();
    // Forty seconds after the press a poll would be due on the recommended tab; the invitation tab
    // must stay silent.
    gfx::Clock::setWallSeconds(kNow + 80);
    list->updateClanListLayer();
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(ClanLobbyTest, RefreshTimesAndClocksAtTheEndsOfTheRange) {
    global->setServerTime(INT64_MAX);
    cClanLobby* page = makeLobby();
    ASSERT_NE(page, nullptr);
    cClanListLayer* list = page->getListLayer();
    // Set by hand once the page exists, so the test doesn't depend on what creating it stored. One
    // time serves the recommended tab and the poll, the other the invitation tab.
    cClanListLayer::s_refreshRecommandTime = INT64_MAX;
    cClanListLayer::s_refreshInviteTime = INT64_MAX;
    // Neither INT64_MIN - INT64_MAX nor INT64_MAX + 10 fits into int64_t, and signed overflow is
    // undefined in C++. The check has to find the refresh too young without computing either.
    global->setServerTime(INT64_MIN);
    net->clearSentMessages();
    list->updateClanListLayer();
    EXPECT_FALSE(enabled(list, "<btn>refresh")) << "a refresh at the top is never ten seconds old";
    EXPECT_TRUE(sentIds().empty()) << "nor the invitation poll";
    // The second tab is checked as well, since it compares with its own refresh time.
    list->SetTab(cClanListLayer::kTabInvite);
    list->updateClanListLayer();
    EXPECT_FALSE(enabled(list, "<btn>refresh"));
}

TEST_F(ClanLobbyTest, TheCreateButtonByLevelAndPenaltyAndTheReceiveButton) {
    // Level 99 is out of the player's reach, so the lock and its text replace the create button;
    // the number is filled into the text.
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_CreateLimitLv, 99);
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_LeavePenaltyTime, 60);
    FAMILY_ITEM_SUPPORT_INFO request{};
    request.SupportID = 44;
    // The type decides the picture: a character request shows the card control and hides the item
    // one.
    request.ItemType = TYPE_FAMILY_ITEM_SUPPORT_CHARACTER;
    request.ItemIndex = 50001;
    request.HoldCount = 2;
    clans->setItemSupportInfo(request);
    cClanLobby* page = makeLobby();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getControl("<btn>make_clan")->isVisible());
    EXPECT_TRUE(page->getControl("<scene>Lock_clan")->isVisible());
    EXPECT_EQ("from level 99", std::string(page->getControlAsCCQ7Font("<_text>Lock_clan")->getText().c_str()));
    EXPECT_TRUE(page->getControl("<btn>request_reward")->isVisible());
    EXPECT_TRUE(page->getControl("<_scene>Card")->isVisible());
    EXPECT_FALSE(page->getControl("<_scene>Item")->isVisible());

    net->clearSentMessages();
    page->onLobbyCommand(nullptr, const_cast<char*>("<btn>request_reward"));
    ASSERT_EQ((std::vector<int>{15133}), sentIds());
    // The message repeats the stored request, with the support id 44 in front and the item index
    // 50001 as the third value.
    EXPECT_EQ(nettest::Fields().i64(44).i32(2).i32(50001).i32(0).str(),
              nettest::BodiesOf(net->getSentMessages(), 15133)[0]);

    // Left half an hour ago: the box shows the half hour left.
    USER_FAMILY_INFO left{};
    // The penalty of 60 minutes is 3600 seconds. With 1800 of them gone, 1800 remain, shown as 30
    // minutes.
    left.FamLeaveDT = kNow - 1800;
    clans->setUserInfo(left);
    // The handler is called directly, because the button is hidden under the level limit set
    // above.
    page->onLobbyCommand(nullptr, const_cast<char*>("<btn>make_clan"));
    auto* box = dynamic_cast<cFamilyMessageBox*>(popups()->getChildByTag(cFamilyMessageBox::kFamilyTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ("wait 30 min",
              std::string(dynamic_cast<CCQ7Font*>(box->getControl("<text>body"))->getText().c_str()));
    popups()->removeAllChildren();

    // Now exactly 3600 seconds have passed and the create popup opens, so the penalty ends at the
    // full hour and not a second later, unlike the refresh waits, which need more than their
    // limit.
    gfx::Clock::setWallSeconds(kNow + 1800);
    page->onLobbyCommand(nullptr, const_cast<char*>("<btn>make_clan"));
    EXPECT_NE(nullptr, dynamic_cast<cClanCreatePopup*>(popups()->getChildByTag(cClanCreatePopup::kTag)));
}

TEST_F(ClanLobbyTest, AnInvitationRowRefusesAfterTheBoxOrAsksToJoin) {
    cClanLobby* page = makeLobby();
    ASSERT_NE(page, nullptr);
    cClanListLayer* list = page->getListLayer();
    // The invitation must be in the manager before the tab is opened, which builds its list from
    // there.
    clans->getFamilyRecvInviteListRef()->emplace(int64_t{7}, Invite(7, 3, kNow - 50));
    list->SetTab(cClanListLayer::kTabInvite);
    gfx::Node* row = gfx::Node::create();
    // A command finds its clan through the user value of the node it comes from, so a plain node
    // with the id 7 is enough here.
    row->setUserValue(7);
    net->clearSentMessages();

    lobby()->stopAllActions();
    list->onListCommand(row, const_cast<char*>("<btn>del"));
    auto* box = dynamic_cast<cFamilyMessageBox*>(popups()->getChildByTag(cFamilyMessageBox::kFamilyTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ("refuse clan7?", std::string(dynamic_cast<CCQ7Font*>(box->getControl("<text>body"))->getText().c_str()));
    // The refusal goes out only after the yes, and its body is the clan id alone.
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    EXPECT_EQ((std::vector<int>{15122}), sentIds());
    EXPECT_EQ(nettest::Fields().i64(7).str(), nettest::BodiesOf(net->getSentMessages(), 15122)[0]);

    net->clearSentMessages();
    lobby()->stopAllActions();
    list->onListCommand(row, const_cast<char*>("<btn>accept"));
    EXPECT_EQ((std::vector<int>{15095}), sentIds());
    // Accepting sends an ordinary join request for the clan, marked with the invitation type.
    EXPECT_EQ(nettest::Fields().i64(7).i32(FM_JOIN_REQUEST_TYPE_INVITE).str(),
              nettest::BodiesOf(net->getSentMessages(), 15095)[0]);

    net->clearSentMessages();
    lobby()->stopAllActions();
    // The same node now names a clan that has no stored invitation, so accepting must send
    // nothing.
    row->setUserValue(8);
    list->onListCommand(row, const_cast<char*>("<btn>accept"));
    EXPECT_TRUE(sentIds().empty()) << "no invitation of that clan";
    lobby()->stopAllActions();
    // Asking for the clan's details needs no invitation: it works for clan 8 too.
    list->onListCommand(row, const_cast<char*>("<btn>list"));
    EXPECT_EQ((std::vector<int>{15092}), sentIds());
}

TEST_F(ClanLobbyTest, ANameSearchWaitsMoreThanTenSecondsAfterTheLast) {
    cClanSearchPopup::show();
    auto* search = dynamic_cast<cClanSearchPopup*>(popups()->getChildByTag(cClanSearchPopup::kTag));
    ASSERT_NE(search, nullptr);
    ASSERT_NE(search->getTextField(), nullptr);
    gfx::Node* button = search->getControl("<btn>Search");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible()) << "no name typed";
    search->getTextField()->setTitle("Blue");
    // Called by hand in place of the end of typing; setting the title alone doesn't run the check
    // that shows the button.
    search->TextFieldDetachWithIME();
    EXPECT_TRUE(button->isVisible());

    net->clearSentMessages();
    search->onSearchCommand(nullptr, const_cast<char*>("<btn>Search"));
    ASSERT_EQ((std::vector<int>{15090}), sentIds());
    // The name starts at byte 5, behind one byte and a 4-byte integer.
    EXPECT_EQ("Blue", nettest::BodiesOf(net->getSentMessages(), 15090)[0].substr(5, 4));
    EXPECT_EQ("Blue", clans->getLastSearchName());
    EXPECT_FALSE(button->isVisible());
    // The search button comes back at 11 seconds and not yet at 10, so here too the wait is
    // strict.
    for (int64_t after : {int64_t{10}, int64_t{11}}) {
        gfx::Clock::setWallSeconds(kNow + after);
        search->updateSearchButton();
        EXPECT_EQ(after > 10, button->isVisible()) << after;
    }
    // A second show() while the popup is open must not add another one under the same tag.
    cClanSearchPopup::show();
    EXPECT_EQ(1u, boxes(cClanSearchPopup::kTag).size()) << "one search popup";
}

TEST_F(ClanLobbyTest, TheNameSearchWaitAfterASearchAtTheTopOfTheRange) {
    cClanSearchPopup::show();
    auto* search = dynamic_cast<cClanSearchPopup*>(popups()->getChildByTag(cClanSearchPopup::kTag));
    ASSERT_NE(search, nullptr);
    ASSERT_NE(search->getTextField(), nullptr);
    search->getTextField()->setTitle("Blue");
    search->TextFieldDetachWithIME();
    // The search stores the server time of the press, so this puts the last search at the top of
    // the range.
    global->setServerTime(INT64_MAX);
    search->onSearchCommand(nullptr, const_cast<char*>("<btn>Search"));
    EXPECT_EQ(INT64_MAX, search->getLastSearchTime());
    // The clock now lies before the last search by more than int64_t can hold, so the check must
    // not rely on a plain difference of the two.
    global->setServerTime(INT64_MIN);
    search->updateSearchButton();
    EXPECT_FALSE(search->getControl("<btn>Search")->isVisible()) << "no later than the last search";
}

TEST_F(ClanLobbyTest, TheSearchResultHidesEmptyClansAndWithTheFilterFullOrGradeLimitedOnes) {
    // The player's grade is 3: join grade 1 reaches grade 5, join grade 2 only grade 2.
    std::vector<_ALLRANK_REWARD_INFO> grades(6);
    // All six rows get the same grade, so the player's grade is 3 whichever row the lookup picks.
    for (_ALLRANK_REWARD_INFO& row : grades) row.nIndex = 3;
    const std::vector<stFAMILY_JOIN_LIMITED_GRADE> limits = {{1, 1, 1, 5, {}}, {2, 2, 1, 2, {}}};
    // The records are written as raw memory, so the file has the size and layout of the struct in
    // this build. The file has to exist before the loader below runs.
    ASSERT_TRUE(writeFile("Data/AllRankRewardInfoPro.dat",
                          std::string(reinterpret_cast<const char*>(grades.data()), grades.size() * sizeof grades[0])));
    ASSERT_TRUE(writeFile("Data/FamilyJoinLimitedGrade.dat",
                          std::string(reinterpret_cast<const char*>(limits.data()), limits.size() * sizeof limits[0])));
    ASSERT_TRUE(tables->getTarnelItem()->LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));
    ASSERT_TRUE(tables->getTarnelItem()->LoadFamilyJoinLimitedGrade("Data/FamilyJoinLimitedGrade.dat"));
    loadTexts({{"mg11287", "##SEARCHLISTNUM## clans"}});

    // Each clan fails for one reason at most: 2 has all 30 places taken, 3 has a join grade that
    // ends at 2, 4 has no members. Only 1 passes every check.
    stFAMILY_INFO open = Clan(1, 5), full = Clan(2, 30), limited = Clan(3, 5), empty = Clan(4, 0);
    open.cJoinGrade = 1;
    full.cJoinGrade = 1;
    limited.cJoinGrade = 2;
    cClanSearchPopup::show();
    auto* search = dynamic_cast<cClanSearchPopup*>(popups()->getChildByTag(cClanSearchPopup::kTag));
    ASSERT_NE(search, nullptr);
    struct Case {
        const char* name;
        bool joinableOnly;
        std::vector<stFAMILY_INFO> result;
        int shown;
    };
    // Empty clans are left out with or without the filter; the filter also drops the full clan and
    // the one whose grade excludes the player, so 3 becomes 1.
    const Case cases[] = {
        {"no filter", false, {open, full, limited, empty}, 3},
        {"joinable only", true, {open, full, limited, empty}, 1},
        {"nothing", false, {empty}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filter is not part of the result: the manager remembers it from the last search, so
        // a search has to be sent before the results are put in by hand.
        clans->sendFamilySearch("", 0, 1, 0, 0, 0, 0, false, c.joinableOnly);
        clans->clearSearchFamilyList();
        for (const stFAMILY_INFO& clan : c.result) clans->addSearchFamilyInfo(clan);
        // Removes count notices of former cases, so that the last case can prove that none is
        // shown.
        for (gfx::Node* box : boxes(cFamilyMessageBox::kFamilyTag)) box->removeFromParent();
        search->SetSearchFamList();
        EXPECT_EQ(c.shown, search->getResultCount());
        EXPECT_EQ(c.shown == 0, search->getControl("<scene>bg_notice")->isVisible());
        auto* box = dynamic_cast<cFamilyMessageBox*>(popups()->getChildByTag(cFamilyMessageBox::kFamilyTag));
        // With no clan to show, the notice inside the popup takes the place of the box with the
        // count.
        if (c.shown == 0) {
            EXPECT_EQ(nullptr, box) << "no count notice";
        } else {
            ASSERT_NE(nullptr, box);
            EXPECT_EQ(std::to_string(c.shown) + " clans",
                      std::string(dynamic_cast<CCQ7Font*>(box->getControl("<text>body"))->getText().c_str()));
        }
    }
}

TEST_F(ClanLobbyTest, TheAdvancedSearchStepsWithinItsBoundsAndSearchesWithItsChoices) {
    // Three is the upper bound for the member count stepped below.
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_MaxMemberCount, 3);
    stFAMILY_JOIN_LIMITED_GRADE five{5, 2, 1, 5, {}}, seven{7, 1, 1, 5, {}};
    // Copies five bytes: the four characters of the key and its terminating zero.
    std::memcpy(five.GradeString, "k_g5", 5);
    std::memcpy(seven.GradeString, "k_g7", 5);
    // The file holds grade 5 before grade 7, but the second field gives the display order, 2 and
    // 1. The popup must therefore start with 7.
    const std::vector<stFAMILY_JOIN_LIMITED_GRADE> rows = {five, seven};
    ASSERT_TRUE(writeFile("Data/FamilyJoinLimitedGrade.dat",
                          std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof rows[0])));
    ASSERT_TRUE(tables->getTarnelItem()->LoadFamilyJoinLimitedGrade("Data/FamilyJoinLimitedGrade.dat"));
    loadTexts({{"k_g5", "grade five"}, {"k_g7", "grade seven"}});

    cClanSearchPopup::show();
    auto* search = dynamic_cast<cClanSearchPopup*>(popups()->getChildByTag(cClanSearchPopup::kTag));
    ASSERT_NE(search, nullptr);
    search->onSearchCommand(nullptr, const_cast<char*>("<btn>Advance_Search"));
    auto* advanced = dynamic_cast<cClanAdvancedSearchPopup*>(popups()->getChildByTag(cClanAdvancedSearchPopup::kTag));
    ASSERT_NE(advanced, nullptr);
    auto text = [&](const char* name) { return std::string(advanced->getControlAsCCQ7Font(name)->getText().c_str()); };
    auto shown = [&](const char* name) { return advanced->getControl(name)->isVisible(); };
    EXPECT_EQ(7, advanced->getJoinGrade()) << "the first row in display order";
    EXPECT_EQ("grade seven", text("<text>txt_limit"));
    // At the start each choice stands at one of its ends, and the button leading past that end is
    // hidden: the first grade, 100 percent and one member.
    EXPECT_FALSE(shown("<btn>Left"));
    EXPECT_EQ("100%", text("<text>txt_ranking"));
    EXPECT_FALSE(shown("<btn>plus"));
    EXPECT_FALSE(shown("<btn>minus_1"));
    EXPECT_TRUE(shown("<_scene>check3"));

    struct Step {
        const char* command;
        int times;
        int ranking, members, joinType, grade;
        bool onlyCanJoin;
    };
    // The steps add up. Ranking has eleven positions, so ten presses lead from 100 down to 1
    // percent, the lowest position showing 1 and not 0. Three presses on the member count reach
    // just 3, because the third runs into the bound.
    const Step steps[] = {
        {"<btn>plus", 1, 100, 1, 0, 7, true},    // above step 10: ignored
        {"<btn>minus", 10, 1, 1, 0, 7, true},    // step 0 is 1 percent
        {"<btn>minus", 1, 1, 1, 0, 7, true},     // below step 0: ignored
        {"<btn>plus_1", 3, 1, 3, 0, 7, true},    // stops at option 13
        {"<btn>bg_check1", 1, 1, 3, 1, 7, true},
        {"<btn>bg_check1", 1, 1, 3, 0, 7, true}, // the chosen type again clears it
        {"<btn>bg_check2", 1, 1, 3, 2, 7, true},
        {"<btn>right", 2, 1, 3, 2, 5, true},     // stops at the last row
        {"<btn>bg_check3", 1, 1, 3, 2, 5, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.command) + " x" + std::to_string(step.times));
        // The repeated presses run without stopAllActions() between them, so these stepping
        // buttons must not be held back by the command delay.
        for (int i = 0; i < step.times; ++i) advanced->onAdvancedSearchCommand(nullptr, const_cast<char*>(step.command));
        EXPECT_EQ(step.ranking, advanced->GetRankingValue());
        EXPECT_EQ(step.members, advanced->getMemberCount());
        EXPECT_EQ(step.joinType, advanced->getJoinType());
        EXPECT_EQ(step.grade, advanced->getJoinGrade());
        EXPECT_EQ(step.onlyCanJoin, advanced->getOnlyCanJoin());
    }
    EXPECT_EQ("1%", text("<text>txt_ranking"));
    EXPECT_EQ("grade five", text("<text>txt_limit"));
    // The last grade and the highest member count are reached, so their forward buttons are hidden
    // now.
    EXPECT_FALSE(shown("<btn>right"));
    EXPECT_FALSE(shown("<btn>plus_1"));
    EXPECT_TRUE(shown("<_scene>check2"));

    net->clearSentMessages();
    lobby()->stopAllActions();  // the command delay the search popup's button started
    advanced->onAdvancedSearchCommand(nullptr, const_cast<char*>("<btn>save"));
    ASSERT_EQ((std::vector<int>{15090}), sentIds());
    // The name field of 33 bytes stays zero, since this search has no name. The choices follow
    // near the end: 3 members, 1 percent, join type 2 and join grade 5.
    EXPECT_EQ(nettest::Fields().u8(0).i32(0).zeros(33).i32(0).u8(1).i32(3).i32(1).u8(2).u8(5).str(),
              nettest::BodiesOf(net->getSentMessages(), 15090)[0]);
    // The joinable choice is not in the message; it is kept by the manager, where the result list
    // looks it up.
    EXPECT_FALSE(clans->getLastSearchOnlyCanJoin());
    EXPECT_EQ(5, clans->getLastSearchJoinGrade());
}

TEST_F(ClanLobbyTest, TheRecommendedListAndTheNameSearchSendTheirOwnArguments) {
    // A name search is remembered as the last search; the recommended list is not.
    cClanSearchPopup::show();
    auto* search = dynamic_cast<cClanSearchPopup*>(popups()->getChildByTag(cClanSearchPopup::kTag));
    ASSERT_NE(search, nullptr);
    search->getTextField()->setTitle("Red");
    search->TextFieldDetachWithIME();
    net->clearSentMessages();
    lobby()->stopAllActions();
    search->onSearchCommand(nullptr, const_cast<char*>("<btn>Search"));
    // The page is made after the name search on purpose: its own request for recommended clans
    // would overwrite the remembered search if it were stored.
    cClanLobby* page = makeLobby();
    ASSERT_NE(page, nullptr);
    // Picks out the bodies of this one message, as creating the page also asks for the
    // invitations.
    const std::vector<std::string> bodies = nettest::BodiesOf(net->getSentMessages(), 15090);
    ASSERT_EQ(2u, bodies.size());
    EXPECT_EQ(nettest::Fields().u8(0).i32(0).text("Red", 33).i32(0).u8(1).i32(0).i32(0)
                  .u8(0).u8(0).str(),
              bodies[0]);
    // Differs from the name search in two places: the name is empty and the byte behind the next
    // integer is 2 instead of 1.
    EXPECT_EQ(nettest::Fields().u8(0).i32(0).zeros(33).i32(0).u8(2).i32(0).i32(0).u8(0).u8(0).str(), bodies[1]);
    EXPECT_EQ("Red", clans->getLastSearchName());
    EXPECT_EQ(FAM_SEARCH_TYPE_RANDOM, clans->getLastSearchType()) << "the recommended list is not remembered";
    EXPECT_FALSE(clans->getLastSearchOnlyCanJoin());
}
