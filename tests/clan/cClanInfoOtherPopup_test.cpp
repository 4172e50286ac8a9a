// @file Tests of the other clan popup and the clan rank row: the join buttons by level and membership, the join
// cases, member order by points and grade, the clan without members, the rank and rank-change table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "clan/ClanManagerFixture.h"
#include "clan/cClanInfoMePopup.h"
#include "clan/cClanInfoOtherPopup.h"
#include "net/WireBytes.h"
#include "room/ranking/RankListDisplayObject.h"
#include "room/ranking/RankingRules.h"
#include "support/SentRecord.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cFamilyMessageBox.h"

using namespace clantest;

namespace {

/// A text track with an authored text.
void AuthoredText(q7spr::MultiScene& m, const std::string& name, const std::string& text) {
    // track() returns a reference into the scene, so the assignments change the scene that is
    // written to disk later.
    auto& t = m.track(name, 4);
    t.hasText = true;
    t.text.size = 20;
    t.text2 = text;
}

// The popup under test shows a clan that is not the player's own: the tests use clan 88, while
// joinAs() makes the player a member of clan 77.
class ClanInfoOtherTest : public ClanManagerTest {
protected:
    void SetUp() override {
        ClanManagerTest::SetUp();
        ASSERT_TRUE(writeClanLayouts());
        loadTexts({{"mg11075", "cancel the other request?"}, {"mg11076", "grade too high"}, {"mg11256", "no members"},
                   {"mg11202", "no points"}, {"mgi11078", "##CLANMEMBER##/##MAXCLANMEMBER##"}});
    }
    // Null is an expected result too: for a clan without members, show() puts up a notice and no
    // popup.
    cClanInfoOtherPopup* open(const stFAMILY_INFO& clan) {
        cClanInfoOtherPopup::show(clan, 0);
        return dynamic_cast<cClanInfoOtherPopup*>(popups()->getChildByTag(cClanInfoOtherPopup::kTag));
    }
    // Builds a member of clan 88, with a reset time above 0 only when ranked. The name would hide
    // the inherited visibility check of the same name, so the using-declaration below brings that
    // one back and the arguments select between them.
    stFAMILY_MEMBER_INFO Shown(int64_t uid, int grade, int64_t rp, bool ranked) {
        stFAMILY_MEMBER_INFO m = Member(uid, FM_STATUS_MEMBER, grade, 88);
        m.RP = rp;
        m.RPResetDT = ranked ? kNow + 100 : 0;
        return m;
    }
    using ClanManagerTest::Shown;
};

}  // namespace

TEST_F(ClanInfoOtherTest, JoinButtonsByLevelMembershipAndJoinType) {
    struct Case {
        const char* name;
        bool belowLevel, member;
        int joinType;
        const char* shown;
    };
    // Only the automatic type gives the direct join button; any other tested value, even 5, gives
    // the sign-up button. Membership and a level that is too low come before the join type, as
    // both of those cases use an automatic clan.
    const Case cases[] = {
        {"automatic clan", false, false, FM_JOIN_TYPE_AUTO, "<btn>join"},
        {"approval clan", false, false, FM_JOIN_TYPE_MANUAL, "<btn>SignUp"},
        {"another join type", false, false, 5, "<btn>SignUp"},
        {"a member", false, true, FM_JOIN_TYPE_AUTO, ""},
        {"below the creation level", true, false, FM_JOIN_TYPE_AUTO, "<scene>levellimit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups()->removeAllChildren();
        // A limit of 50 lies above the level of the fixture's player and 0 excludes nobody. It is
        // set before open(), which decides on the buttons.
        options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_CreateLimitLv, c.belowLevel ? 50 : 0);
        clans->setIsFamilyMember(c.member);
        // Cleared before open(), because the member request that open() sends is itself checked
        // below.
        net->clearSentMessages();
        cClanInfoOtherPopup* popup = open(Clan(88, 3, 30, c.joinType));
        ASSERT_NE(popup, nullptr);
        // All three controls are compared with the one expected. The empty string matches none of
        // them, so for a member all three must be hidden.
        for (const char* control : {"<btn>join", "<btn>SignUp", "<scene>levellimit"})
            EXPECT_EQ(std::string(control) == c.shown, Shown(popup->getInfoLayer(), control)) << control;
        ASSERT_EQ((std::vector<int>{15093}), sentIds()) << "the members are asked for";
        EXPECT_EQ(LE(88, 8), nettest::BodiesOf(net->getSentMessages(), 15093)[0]);
    }
}

TEST_F(ClanInfoOtherTest, JoiningAsksFirstWhileARequestWaitsAndChecksTheJoinGrade) {
    // The player has grade 3. Join grade 1 reaches up to 5 and lets the player in; join grade 2
    // ends at 2, so 3 is too high.
    loadPlayerGrade(3);
    loadJoinGrades({{1, 1, 1, 5}, {2, 2, 1, 2}});
    struct Case {
        const char* name;
        bool waiting;
        int joinGrade;
        std::string box;  // the first box
        bool sendsAfterYes;
    };
    const Case cases[] = {
        {"joins at once", false, 1, "", true},
        {"a request waits elsewhere", true, 1, "cancel the other request?", true},
        {"the grade is outside the clan's", false, 2, "grade too high", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups()->removeAllChildren();
        // The braces set all other fields to zero, so nothing of the former case's user data is
        // left.
        USER_FAMILY_INFO me{};
        me.FamStatus = c.waiting ? FM_STATUS_JOIN_REQUEST : FM_STATUS_NONE;
        clans->setUserInfo(me);
        stFAMILY_INFO clan = Clan(88, 3);
        clan.cJoinGrade = static_cast<uint8_t>(c.joinGrade);
        cClanInfoOtherPopup* popup = open(clan);
        ASSERT_NE(popup, nullptr);
        // Opening the popup has already sent the request for the members; it has to go before the
        // join message is counted.
        net->clearSentMessages();
        press(popup->getInfoLayer(), &cClanInfoOtherLayer::onInfoOtherCommand, "<btn>join");
        EXPECT_EQ(c.box, clanBox());
        // While another request waits, the join press may only ask. Nothing goes out until the box
        // is answered with yes.
        if (c.waiting) {
            EXPECT_TRUE(sentIds().empty());
            auto* box = dynamic_cast<cFamilyMessageBox*>(popups()->getChildByTag(cFamilyMessageBox::kFamilyTag));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
        }
        // Even after the question exactly one message goes out: no separate message cancels the
        // waiting request. The third case sends nothing at all.
        EXPECT_EQ(c.sendsAfterYes ? std::vector<int>{15095} : std::vector<int>{}, sentIds());
    }
}

TEST_F(ClanInfoOtherTest, MembersByPointsThenGradeWithThoseWithPointsFirst) {
    cClanInfoOtherPopup* popup = open(Clan(88, 6));
    ASSERT_NE(popup, nullptr);
    // Empties the list before the test's own members are added, so the rows come from these six
    // alone.
    clans->clearSearchMemberList();
    // The members are added out of order. The first four share 100 points, which leaves the grade
    // to order them; 5 and 6 have no reset time and belong behind the separator.
    for (const stFAMILY_MEMBER_INFO& m :
         {Shown(1, FM_GRADE_NORMAL, 100, true), Shown(2, FM_GRADE_SPECIAL, 100, true), Shown(3, FM_GRADE_MASTER, 100, true),
          Shown(4, FM_GRADE_VICE_MASTER, 100, true), Shown(5, FM_GRADE_NORMAL, 900, false),
          Shown(6, FM_GRADE_MASTER, 5, false)})
        clans->addSearchMemberInfo(m);
    popup->SetMemberList();
    CCQ7ScrollLayer* list = popup->getInfoLayer()->getList();
    std::vector<int64_t> rows;
    std::vector<int> numbers;
    for (int i = 0; i < list->getItemCount(); ++i) {
        auto* row = dynamic_cast<cClanInfoOtherItem*>(list->getItemByIndex(i));
        rows.push_back(row ? row->getUserUID() : 0);
        if (row) numbers.push_back(row->getRowNumber());
    }
    // Member 5 with 900 points still stands below those with 100, because the group comes first.
    // Inside the second group the normal member 5 stands above the master 6, 900 against 5, so
    // points come before grade.
    EXPECT_EQ((std::vector<int64_t>{3, 4, 2, 1, 0, 5, 6}), rows) << "equal points: master, vice, special, normal";
    // The numbering doesn't restart behind the separator: 5 and 6 go on from the fourth ranked
    // row.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6}), numbers);
    // Index 3 is member 1, the fourth in rank and so the first to show a number instead of a
    // medal.
    auto* fourth = dynamic_cast<cClanInfoOtherItem*>(list->getItemByIndex(3));
    EXPECT_EQ("4", TextOf(fourth, "<_text>ranking"));
    EXPECT_EQ(0u, fourth->getControl("<_layer>ranking")->getChildren().size());
    auto* first = dynamic_cast<cClanInfoOtherItem*>(list->getItemByIndex(0));
    EXPECT_FALSE(Shown(first, "<_text>ranking")) << "a medal for 1 to 3";
    EXPECT_EQ(1u, first->getControl("<_layer>ranking")->getChildren().size());
    // Index 4 is the separator, so index 5 is member 5. Neither rank nor points are shown for it,
    // although it holds 900 points.
    auto* unranked = dynamic_cast<cClanInfoOtherItem*>(list->getItemByIndex(5));
    EXPECT_EQ("-", TextOf(unranked, "<_text>ranking"));
    EXPECT_EQ("-", TextOf(unranked, "<_text>ranking_P"));
    EXPECT_EQ("no points", TextOf(list->getItemByIndex(4), "<text>not_donation"));
}

TEST_F(ClanInfoOtherTest, AClanWithoutMembersShowsANoticeInsteadAndTheRewardTabLocks) {
    // The member count 0 given with the clan data is enough for the refusal; no member list is
    // needed.
    EXPECT_EQ(nullptr, open(Clan(88, 0)));
    EXPECT_EQ("no members", clanBox());
    cClanInfoOtherPopup* popup = open(Clan(88, 1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(88, popup->getFamID());
    // Pressing the second tab must leave the popup on the information tab.
    press(popup, &cClanInfoTabPopup::onTabPopupCommand, "<btn>02");
    EXPECT_EQ(cClanInfoMePopup::kTabInfo, popup->getTab()) << "no golden-key event";
    EXPECT_TRUE(Shown(popup, "<btn>lock_Item"));
}

TEST_F(ClanInfoOtherTest, TheRankRowShowsRankChangeEmblemMembersScoreAndTheOwnClan) {
    // The test writes its own layout, so the expected texts follow from the templates set below.
    // All tracks must be in place before writeSpr() stores the sheet.
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
    auto& row = w.multiScene("clan_list_N", 1000);
    row.bound(0, {0, 0}, {1000, 100});
    for (const char* name : {"<_scene>bg_my", "<_scene>red", "<_scene>blue", "<_scene>same", "<btn>list"})
        utiltest::ButtonTrack(row, name, 500, 50);
    for (const char* name : {"<_layer>ranking", "<_layer>emblum"}) row.track(name, 4).setScript("", 0, 75, 50, 25);
    // The text around the placeholder shows that only the placeholder is replaced: rank 5 gives
    // "No.5". The brackets around the name and the "pts" behind the score serve the same end.
    AuthoredText(row, "<_text>ranking", "No.##UserAllRank##");
    AuthoredText(row, "<_text>name", "[##USERNAME##]");
    AuthoredText(row, "<_text>score", "##UserCurrentRankPoint## pts");
    // These controls start empty, so whatever text they show later was put there by the row.
    for (const char* name : {"<_text>notrank", "<_text>red", "<_text>blue", "<_text>new", "<_text>num_member"})
        AuthoredText(row, name, "");
    ASSERT_TRUE(writeSpr("spr/ranking.q7spr", w));
    joinAs(FM_GRADE_NORMAL);

    struct Case {
        const char* name;
        int64_t clan;
        int rank, last;
        std::vector<const char*> shown;  // of the change controls
        const char* difference;         // text of the shown number, "" none
    };
    // A smaller rank is better: from 8 to 5 is up by 3, from 2 to 12 is down by 10. A last rank of
    // 0 or -1 counts as new, which shares the blue arrow but shows its own text instead of a
    // number.
    const Case cases[] = {
        {"same", 88, 5, 5, {"<_scene>same"}, ""},
        {"up", 88, 5, 8, {"<_scene>blue", "<_text>blue"}, "3"},
        {"down", 88, 12, 2, {"<_scene>red", "<_text>red"}, "10"},
        {"new", 77, 2, 0, {"<_scene>blue", "<_text>new"}, ""},
        {"new from no rank", 77, 0, -1, {"<_scene>blue", "<_text>new"}, ""},
    };
    const char* const changes[] = {"<_text>red", "<_text>blue", "<_text>new", "<_scene>red", "<_scene>blue",
                                   "<_scene>same"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stSC_FAMILY_RANK_INFO data = Row(c.clan, c.rank, "Blue");
        data.info.Last_FamilyRank = c.last;
        data.info.FamilyRankScore = 12345;
        data.info.MemberCount = 7;
        data.info.MaxMemberCount = 30;
        ClanRankInfoDisplayLayer* item = ClanRankInfoDisplayLayer::create(data, "clan_list_N", nullptr, nullptr);
        ASSERT_NE(item, nullptr);
        item->setVisible(true);
        // Goes through all six change controls, so one that stays visible by mistake fails too.
        for (const char* control : changes) {
            const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* name) {
                                      return std::string(name) == control;
                                  }) != c.shown.end();
            EXPECT_EQ(expected, Shown(item, control)) << control;
        }
        // Relies on the order inside the case: where a number is expected, its text control is the
        // second entry of shown.
        if (*c.difference) {
            EXPECT_EQ(c.difference, TextOf(item, c.shown[1]));
        }
        EXPECT_EQ(c.clan == 77, Shown(item, "<_scene>bg_my")) << "the own clan";
        // The three checks split the ranks without overlap: above 3 a number, 1 to 3 the medal
        // layer, 0 and below the text for no rank. The cases with 12, 5, 2 and 0 touch each part.
        EXPECT_EQ(c.rank > 3, Shown(item, "<_text>ranking"));
        EXPECT_EQ(c.rank <= 0, Shown(item, "<_text>notrank"));
        EXPECT_EQ(c.rank >= 1 && c.rank <= 3, Shown(item, "<_layer>ranking"));
        if (c.rank > 3) {
            EXPECT_EQ("No." + std::to_string(c.rank), TextOf(item, "<_text>ranking"));
        }
        EXPECT_EQ("[Blue]", TextOf(item, "<_text>name"));
        EXPECT_EQ("7/30", TextOf(item, "<_text>num_member"));
        EXPECT_EQ("12,345 pts", TextOf(item, "<_text>score"));
        // The button carries the clan id, which tells a handler whose row was pressed.
        EXPECT_EQ(c.clan, ranking::NodeValue(item->getControl("<btn>list")));
    }
    // The largest int as the last rank gives 2147483647 - 1 = 2147483646, which still fits into an
    // int.
    int difference = 0;
    EXPECT_EQ(ClanRankInfoDisplayLayer::RankChange::Up,
              ClanRankInfoDisplayLayer::rankChange(1, 2147483647, difference));
    EXPECT_EQ(2147483646, difference);
}
