// @file Tests of the clan state: records, member bookkeeping, resets, lists, rules and persistence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "clan/ClanManagerFixture.h"
#include "data/cCardTarnelItem.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Font.h"
#include "ui/cFamilyMessageBox.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_rewards.h"

using namespace clantest;

// --- records ---

TEST(ClanRecords, TheClanRecordsHoldTheirFieldsAtTheirOffsets) {
    // The widths 8 + 4 + 8 + 8 + 4 + 4 + 4 add up to the 40 bytes compared. FamStatusDT therefore
    // starts at byte 12, which is no multiple of eight, so the record has to stay packed; any
    // padding or moved field changes the string.
    USER_FAMILY_INFO user{};
    user.FamID = 1;
    user.FamStatus = 6;
    user.FamStatusDT = 2;
    user.FamLeaveDT = 3;
    user.LostTodayRP = 4;
    user.RecoverTodayRP = 5;
    user.eKind = 1;
    EXPECT_EQ(LE(1, 8) + LE(6, 4) + LE(2, 8) + LE(3, 8) + LE(4, 4) + LE(5, 4) + LE(1, 4), Bytes(user, 0, 40));

    stFamInviteInfo invite;
    // The record has no initializer and the comparison also reads emblem bytes that are not
    // assigned below, expected as six zeros, so it must be cleared first or old stack contents
    // would show up.
    std::memset(&invite, 0, sizeof invite);
    invite.FamID = 9;
    invite.FamEmblem.ColorIndex = 3;
    // Copies three bytes so that the terminator goes along with the two letters.
    std::memcpy(invite.FamName, "ab", 3);
    invite.MemberCount = 7;
    invite.MaxMemberCount = 8;
    invite.StartDateTime = 10;
    invite.EndDateTime = 11;
    EXPECT_EQ(LE(9, 8) + LE(0, 6) + LE(3, 2) + std::string("ab\0", 3), Bytes(invite, 0, 19));
    // The name begins at byte 16 and the counts at byte 49, which leaves 33 bytes for the name.
    // Because 49 is odd, the four-byte MemberCount is unaligned and the check fails as soon as the
    // record loses its packing.
    EXPECT_EQ(LE(7, 4) + LE(8, 4) + LE(10, 8) + LE(11, 8), Bytes(invite, 49, 24));

    stFAM_HOME_PLAYER_INFO home{};
    home.userUID = 1;
    home.itemInfoUID = 2;
    home.itemUpgradeLevel = 3;
    home.slotIndex = 4;
    home.pos_X = 5;
    home.pos_Y = -6;
    home.ColorIndex = -1;
    home.nCurrentRank = 8;
    // The negative position and color index check that these fields keep their sign in two and
    // four bytes.
    EXPECT_EQ(LE(1, 8) + LE(2, 4) + LE(3, 4) + LE(4, 4) + LE(5, 2) + LE(-6, 2) + LE(-1, 4) + LE(8, 4), Bytes(home, 0, 32));

    FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE dash{};
    dash.PushType = 2;
    dash.SendTimestamp = 3;
    dash.INFO.SupportID = 4;
    dash.INFO.UserUID = 5;
    dash.INFO.FamID = 6;
    dash.INFO.GroupID = 7;
    dash.INFO.ItemType = 1;
    dash.INFO.ItemIndex = 8;
    dash.INFO.RequestCount = 9;
    dash.INFO.ReceiveCount = 10;
    dash.INFO.HoldCount = 11;
    dash.INFO.StartDT = 12;
    dash.INFO.EndDT = 13;
    // PushType takes four bytes and SendTimestamp follows at byte 4 without a gap. The nested INFO
    // begins at byte 12, and its last field ends at 76.
    EXPECT_EQ(LE(2, 4) + LE(3, 8) + LE(4, 8) + LE(5, 8) + LE(6, 8) + LE(7, 4) + LE(1, 4) + LE(8, 4) + LE(9, 4) +
                  LE(10, 4) + LE(11, 4) + LE(12, 8) + LE(13, 8),
              Bytes(dash, 0, 76));

    stSC_FAM_CHAT_LIST chat;
    std::memset(&chat, 0, sizeof chat);
    chat.chatDT = 1;
    chat.userUID = 2;
    chat.ChatKind = 27;
    std::memcpy(chat.ChatData, "x", 2);
    // The text starts at byte 17, directly behind the one-byte kind: 8 + 8 + 1 + 2 gives the 19
    // bytes compared.
    EXPECT_EQ(LE(1, 8) + LE(2, 8) + LE(27, 1) + std::string("x\0", 2), Bytes(chat, 0, 19));

    stSC_FAM_INFO info;
    std::memset(&info, 0, sizeof info);
    info.result = 31;
    info.requestType = 5;
    info.family_Info.FamID = 70;
    // Two four-byte values come before the embedded clan record, so its FamID has to be the first
    // field there, at byte 8.
    EXPECT_EQ(LE(31, 4) + LE(5, 4) + LE(70, 8), Bytes(info, 0, 16));

    stSC_FAM_JOIN_ANS answer{};
    answer.userUID = 3;
    answer.result = 6;
    EXPECT_EQ(LE(3, 8) + LE(6, 4), Bytes(answer, 0, 12));
    stSC_FAM_MEMBER_GRADE grade{};
    grade.userUID = 4;
    grade.MemberGrade = 2;
    EXPECT_EQ(LE(4, 8) + LE(2, 4), Bytes(grade, 0, 12));
    stFamInviteAction action{};
    action.InviteUserUID = 1;
    action.StartDateTime = 2;
    action.EndDateTime = 3;
    EXPECT_EQ(LE(1, 8) + LE(2, 8) + LE(3, 8), Bytes(action, 0, 24));
}

// --- members ---

TEST_F(ClanManagerTest, AMemberArrivingAgainKeepsItsClientValuesAndTheCountFollowsTheMap) {
    joinAs(FM_GRADE_NORMAL);
    // A deliberately wrong count: the next addMember must replace 40 by the size of the member
    // map, which is 2 with the player and member 10.
    clans->getFamilyInfo().MemberCount = 40;  // what the server sent
    clans->addMember(Member(10));
    cFamilyMemberInfo* first = clans->getMember(10);
    ASSERT_NE(nullptr, first);
    // The member record holds the address of this local, not a copy, as the comparison with
    // &observed below shows. It has to outlive the uses of the member in this test.
    FRIEND_OBSERVE_GAME_INFO_RESULT observed{};
    first->setCheerupPointSendTime(111);
    first->setInviteRemainTime(5.5f);
    first->setObserveInfo(&observed);
    first->setPopularPoint(9);
    EXPECT_EQ(2, clans->getFamilyInfo().MemberCount);

    // The same user ID arrives with another nickname. Server fields such as the name are taken
    // from the new record, while the four values set on the client above carry over, and the count
    // stays at 2.
    stFAMILY_MEMBER_INFO again = Member(10);
    std::strcpy(again.szNickName, "new");
    clans->addMember(again);
    // Looked up again instead of reusing the first pointer, so the test does not rely on the
    // repeated add leaving the object at its old address.
    cFamilyMemberInfo* second = clans->getMember(10);
    EXPECT_STREQ("new", second->getInfo()->szNickName);
    EXPECT_EQ(111, second->getCheerupPointSendTime());
    EXPECT_FLOAT_EQ(5.5f, second->getInviteRemainTime());
    EXPECT_EQ(&observed, second->getObserveInfo());
    EXPECT_EQ(9, second->getPopularPoint());
    EXPECT_EQ(2, clans->getFamilyInfo().MemberCount);

    // The status decides where each record goes: 20 enters the member map, 21 the list of waiting
    // users, and 22, who left, neither. The map then holds the player, 10 and 20, hence the count
    // of 3.
    const stFAMILY_MEMBER_INFO list[] = {Member(20, FM_STATUS_MEMBER), Member(21, FM_STATUS_JOIN_REQUEST),
                                         Member(22, FM_STATUS_LEAVE)};
    clans->addMemberList(list, 3);
    EXPECT_NE(nullptr, clans->getMember(20));
    EXPECT_TRUE(clans->isJoinWaitUser(21));
    EXPECT_EQ(nullptr, clans->getMember(21));
    EXPECT_EQ(nullptr, clans->getMember(22));
    EXPECT_FALSE(clans->isJoinWaitUser(22));
    EXPECT_EQ(3, clans->getFamilyInfo().MemberCount) << "members missing from the list stay";

    // Accepting reads the waiting record, so that entry is removed afterwards. The new member gets
    // the status MEMBER although the record passed in still said JOIN_REQUEST.
    clans->acceptJoinWaitUser(clans->getJoinWaitUser(21)->getInfo());
    EXPECT_EQ(FM_STATUS_MEMBER, clans->getMember(21)->getInfo()->MemberStatus);
    clans->removeJoinWaitUser(21);
    // With 21 accepted the map holds four members; removing 10 leaves three, and removing the
    // unknown 999 changes nothing.
    clans->removeMember(10);
    clans->removeMember(999);
    EXPECT_EQ(3, clans->getFamilyInfo().MemberCount);
    EXPECT_EQ(nullptr, clans->getMember(10));
}

// The list shown for a searched clan is separate from the own member map and may hold the same
// user more than once. A row takes over client values from the own map when both the user and the
// clan match: clan 77 gets the 44 points, the same user in clan 88 starts at 0.
TEST_F(ClanManagerTest, TheShownClansMemberListCarriesOverOnlyForTheOwnClan) {
    joinAs(FM_GRADE_NORMAL);
    clans->getMember(kMe)->setPopularPoint(44);
    clans->addSearchMemberInfo(Member(kMe, FM_STATUS_MEMBER, 3, 77));
    clans->addSearchMemberInfo(Member(kMe, FM_STATUS_MEMBER, 3, 88));
    clans->addSearchMemberInfo(Member(3, FM_STATUS_MEMBER, 3, 88));
    ASSERT_EQ(3u, clans->getSearchMemberList().size());
    EXPECT_EQ(44, clans->getSearchMemberList()[0].getPopularPoint());
    EXPECT_EQ(0, clans->getSearchMemberList()[1].getPopularPoint()) << "another clan's record";
    // Removes just the first row of the user. The row of clan 88 for the same user moves to the
    // front, followed by user 3.
    clans->removeSearchMember(kMe);
    ASSERT_EQ(2u, clans->getSearchMemberList().size());
    // The braces hand EXPECT_EQ a copy of the field. The macro takes its arguments by reference,
    // and a reference cannot bind to a field of a packed record.
    EXPECT_EQ(88, int64_t{clans->getSearchMemberList()[0].getInfo()->FamID});
    EXPECT_EQ(3, int64_t{clans->getSearchMemberList()[1].getInfo()->userUID});
    EXPECT_EQ(1u, clans->getMemberList().size()) << "the own member map is untouched";
}

// --- resets ---

TEST_F(ClanManagerTest, InitAndTheClanResetEachClearExactlyTheirLists) {
    struct Case {
        const char* name;
        bool init;
    };
    // The clock stands still in this test, so with a cool-down of 30 the entry for user 40 is
    // still running when it is checked. If it is missing after a reset, the reset removed it and
    // not the time.
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_Invite_Resend_Enable_Time, 30);
    for (const Case& c : {Case{"Init", true}, Case{"clearFamilyManager", false}}) {
        SCOPED_TRACE(c.name);
        // Each round first drops what the previous one left, then fills every list and value, so
        // that an empty list below is the work of the reset under test.
        clans->Init();
        joinAs(FM_GRADE_NORMAL);
        clans->updateJoinWaitUser(Member(30, FM_STATUS_JOIN_REQUEST));
        clans->AddFamilySendInviteUser(40);
        clans->setReady(true);
        clans->setGameChestKeyReward(3);
        stFamInviteInfo invite{};
        invite.FamID = 9;
        clans->getFamilyRecvInviteListRef()->emplace(9, invite);
        clans->addSearchFamilyInfo(Clan(1));
        clans->addRecommandFamilyInfo(Clan(2));
        clans->setSearchSelectFamilyID(1);
        clans->addSearchMemberInfo(Member(31));
        clans->addRankList(Row(5, 1, "r"));
        stFAM_HOME_PLAYER_INFO avatar{};
        avatar.userUID = 50;
        clans->enterPlayerAtHome(avatar);
        clans->setFamilyRoomInviteTime(31, 7);
        clans->setDonateDayPoint(12);
        FAMILY_ITEM_SUPPORT_INFO support{};
        support.SupportID = 8;
        clans->setItemSupportInfo(support);
        // The last argument, true, is the flag that getLastSearchOnlyCanJoin returns; the false
        // before it lets the search be remembered. Both matter for the checks after the reset.
        clans->sendFamilySearch("abc", 4, 2, 0, 0, 1, 2, false, true);

        if (c.init)
            clans->Init();
        else
            clans->clearFamilyManager();

        EXPECT_EQ(0, clans->getFamID());
        EXPECT_TRUE(clans->getMemberList().empty());
        EXPECT_TRUE(clans->getJoinWaitUserList().empty());
        EXPECT_TRUE(clans->getSearchFamilyList().empty());
        EXPECT_TRUE(clans->getRecommandFamilyList().empty());
        EXPECT_TRUE(clans->getSearchMemberList().empty());
        EXPECT_EQ(0, clans->getSearchSelectFamilyID());
        EXPECT_EQ(0, clans->getFamilyRoomInviteTime(31));
        EXPECT_EQ(1u, clans->getFamilyRecvInviteList().size()) << "received invitations stay";
        EXPECT_EQ(1u, clans->getRankList().size()) << "ranking rows stay";
        EXPECT_EQ(1, clans->getPlayerListInHomeCount()) << "home avatars stay";
        // What only the login reset clears.
        EXPECT_EQ(c.init ? FM_STATUS_NONE : FM_STATUS_MEMBER, clans->getFamilyStatus());
        // In the checks from here on c.init selects the cleared value and its opposite the kept
        // one, so one line covers both resets.
        EXPECT_EQ(!c.init, clans->CheckFamilySendInviteUser(40));
        EXPECT_EQ(!c.init, clans->isReady());
        EXPECT_EQ(c.init ? 0 : 3, clans->getGameChestKeyReward());
        EXPECT_EQ(c.init ? 0 : 12, clans->getDonateDayPoint());
        EXPECT_EQ(c.init ? 0 : 8, clans->getItemSupportInfo().SupportID);
        // The last search: the clan reset forgets it, the login keeps it.
        EXPECT_EQ(c.init ? "abc" : "", clans->getLastSearchName());
        EXPECT_EQ(c.init ? 2 : 0, clans->getLastSearchType());
        // Both sides are negated. After Init the flag must still be the true that was passed to
        // the search; after the clan reset it must be false.
        EXPECT_EQ(!c.init, !clans->getLastSearchOnlyCanJoin());
        // These three lists survive both resets. Without clearing them here the second round would
        // count rows left from the first and prove nothing about its own reset.
        clans->clearRankList();
        clans->clearPlayerListInHome();
        clans->getFamilyRecvInviteListRef()->clear();
    }
}

TEST_F(ClanManagerTest, TheClanResetClearsTheClanHomeSettingsAndTheChatViewTime) {
    cOption* option = global->getOption();
    ASSERT_NE(nullptr, option);
    // Set to true first, so that the false at the end can only come from the reset.
    option->setIsReceivedClanAboardMessage(true);
    // Writes the time to two places, the manager and the option store. The checks below follow
    // both copies through the two resets.
    clans->updateFamilyChatViewTime();
    EXPECT_EQ(kNow, clans->getLastChatViewTime());
    EXPECT_EQ(kNow, option->loadClubChatViewTime());
    clans->Init();
    EXPECT_EQ(kNow, clans->getLastChatViewTime()) << "the login loads the saved view time";
    // Runs after Init on purpose: Init gets its value back from the option store, while the clan
    // reset sets both copies to 0 and leaves nothing to load.
    clans->clearFamilyManager();
    EXPECT_EQ(0, clans->getLastChatViewTime());
    EXPECT_EQ(0, option->loadClubChatViewTime());
    EXPECT_EQ(-1, option->getClanHomePlayerPositionPosX());
    EXPECT_EQ(-1, option->getClanHomePlayerPositionPosY());
    EXPECT_FALSE(option->getIsReceivedClanAboardMessage());
}

// --- lists ---

TEST_F(ClanManagerTest, APresentRankKeepsItsRowAndRowsIterateByRank) {
    // The rows arrive as ranks 3, 1, 2 and must be iterated as 1, 2, 3. The later row of clan 11
    // for rank 1 is dropped, so clan 10 keeps its place.
    clans->addRankList(Row(30, 3, "c"));
    clans->addRankList(Row(10, 1, "a"));
    clans->addRankList(Row(20, 2, "b"));
    clans->addRankList(Row(11, 1, "a2"));  // rank 1 is present
    std::vector<int64_t> order;
    for (const auto& entry : clans->getRankList()) order.push_back(int64_t{entry.second.info.FamID});
    EXPECT_EQ((std::vector<int64_t>{10, 20, 30}), order);
    EXPECT_STREQ("a", clans->getRankList().at(1).FamName);

    // The player's own ranking row is written into the own clan record: the score 900 ends up in
    // Family_RP, and the rank and the emblem are taken along.
    stSC_FAMILY_RANK_INFO mine = Row(77, 4, "mine");
    mine.info.FamilyRankScore = 900;
    mine.EmblemInfo.Frame = 3;
    clans->updateFamilyInfoToRankInfo(mine);
    const stFAMILY_INFO clan = clans->getFamilyInfo();
    EXPECT_EQ(900, int64_t{clan.Family_RP});
    EXPECT_EQ(4, int32_t{clan.FamilyRank});
    EXPECT_EQ(3, int16_t{clan.EmblemInfo.Frame});
}

// Rows in any order hold what a plain insert of each row under its rank holds (the first row of a rank stays):
// pages in rank order after and before the held rows, descending, repeated, scattered, and again after a clear.
TEST_F(ClanManagerTest, RankRowsInAnyOrderHoldWhatAPlainInsertHolds) {
    // Both ends are included: ascending(1, 50) gives 50 ranks.
    auto ascending = [](int from, int to) {
        std::vector<int> ranks;
        for (int rank = from; rank <= to; ++rank) ranks.push_back(rank);
        return ranks;
    };
    // The first list is taken by value, so appending to it leaves the caller's list unchanged.
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<int> scattered;
    // A fixed start value makes the sequence the same in every run, and unsigned arithmetic wraps
    // by definition. The 300 values lie between 0 and 96, so repeated ranks are certain.
    for (unsigned x = 7, i = 0; i < 300; ++i) {
        x = x * 1103515245u + 12345u;
        scattered.push_back(static_cast<int>(x % 97));
    }
    std::vector<int> descending = ascending(1, 60);
    std::reverse(descending.begin(), descending.end());
    const struct {
        const char* name;
        std::vector<int> ranks;
    } cases[] = {
        {"pages after each other", join(ascending(1, 50), ascending(51, 100))},
        {"a page before the held rows", join(ascending(51, 100), ascending(1, 50))},
        {"a page over the held rows", join(ascending(20, 70), ascending(1, 100))},
        {"descending", descending},
        {"every rank twice", join(ascending(1, 80), ascending(1, 80))},
        {"scattered with repeats", scattered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 2; ++round) {  // the second after a clear
            clans->clearRankList();
            // std::map::emplace leaves a present key alone, which is the same rule the ranking
            // list must keep: the first row of a rank wins.
            std::map<int64_t, int64_t> expected;  // rank -> clan of the first row of the rank
            for (size_t i = 0; i < c.ranks.size(); ++i) {
                // Every row gets its own clan number, so the number held tells which of several
                // rows with one rank was kept. In "every rank twice" rank 1 comes as 1000 and
                // again as 1080, and 1000 must remain.
                const int64_t clan = 1000 + static_cast<int64_t>(i);
                clans->addRankList(Row(clan, c.ranks[i], "r"));
                expected.emplace(c.ranks[i], clan);
            }
            std::map<int64_t, int64_t> held;
            for (const auto& entry : clans->getRankList()) held.emplace(entry.first, int64_t{entry.second.info.FamID});
            EXPECT_EQ(expected, held);
        }
    }
    clans->clearRankList();
}

TEST_F(ClanManagerTest, AvatarsRoomInvitationTimesAndTheSearchPick) {
    stFAM_HOME_PLAYER_INFO avatar{};
    avatar.userUID = 5;
    avatar.pos_X = 1;
    clans->enterPlayerAtHome(avatar);
    avatar.pos_X = 2;
    clans->enterPlayerAtHome(avatar);
    ASSERT_NE(nullptr, clans->getPlayerInfoInHome(5));
    EXPECT_EQ(1, clans->getPlayerInfoInHome(5)->pos_X) << "a present avatar keeps its record";
    clans->exitPlayerAtHome(5);
    EXPECT_EQ(nullptr, clans->getPlayerInfoInHome(5));

    // User IDs of 0 and below are not recorded: both read back 0 although 100 was passed. 0 is
    // also the answer for a user without an entry.
    clans->setFamilyRoomInviteTime(0, 100);
    clans->setFamilyRoomInviteTime(-3, 100);
    clans->setFamilyRoomInviteTime(8, 100);
    EXPECT_EQ(0, clans->getFamilyRoomInviteTime(0));
    EXPECT_EQ(0, clans->getFamilyRoomInviteTime(-3));
    EXPECT_EQ(100, clans->getFamilyRoomInviteTime(8));

    EXPECT_EQ(nullptr, clans->getSelectedSearchFamilyInfo()) << "an empty list";
    clans->addSearchFamilyInfo(Clan(1));
    clans->addSearchFamilyInfo(Clan(2));
    // With no clan picked yet, the selection falls back to the first one in the list.
    ASSERT_NE(nullptr, clans->getSelectedSearchFamilyInfo());
    EXPECT_EQ(1, int64_t{clans->getSelectedSearchFamilyInfo()->FamID});
    clans->setSearchSelectFamilyID(2);
    EXPECT_EQ(2, int64_t{clans->getSelectedSearchFamilyInfo()->FamID});
    // The check asks whether the members held belong to the picked clan. It is false until a
    // member of clan 2 is added; the last argument of Member is the clan.
    EXPECT_FALSE(clans->checkSelectedSearchMemberList());
    clans->addSearchMemberInfo(Member(4, FM_STATUS_MEMBER, 3, 2));
    EXPECT_TRUE(clans->checkSelectedSearchMemberList());
    // A picked clan that is not in the list gives null. The fallback to the first entry applies
    // only while nothing is picked.
    clans->setSearchSelectFamilyID(3);
    EXPECT_EQ(nullptr, clans->getSelectedSearchFamilyInfo());
}

TEST_F(ClanManagerTest, TheRecommendedListIsShuffledAndCutToTheClientOption) {
    // The value comes before the option number, so the limit is 10 of the 30 clans added in each
    // round.
    tables->setClientOption(10, 69);
    std::set<std::vector<int64_t>> orders;
    for (int round = 0; round < 6; ++round) {
        clans->clearRecommandFamilyList();
        for (int id = 1; id <= 30; ++id) clans->addRecommandFamilyInfo(Clan(id));
        clans->SelectRecommandFamilyList();
        ASSERT_EQ(10u, clans->getRecommandFamilyList().size());
        std::vector<int64_t> ids;
        for (const stFAMILY_INFO& clan : clans->getRecommandFamilyList()) ids.push_back(int64_t{clan.FamID});
        // The set drops repeats, so a size of 10 proves ten different clans.
        EXPECT_EQ(10u, std::set<int64_t>(ids.begin(), ids.end()).size()) << "no clan twice";
        orders.insert(ids);
    }
    // Ten clans in order out of 30 allow about 10^14 results. Six equal rounds are practically
    // impossible with a real shuffle, so the test gets by without a fixed seed.
    EXPECT_GT(orders.size(), 1u) << "a new order each time";
}

TEST_F(ClanManagerTest, ASearchIsRememberedUnlessAskedNotToAndSent) {
    clans->sendFamilySearch("abc", 4, 2, 0, 0, 1, 2, false, true);
    // The eighth argument, true here, keeps this search from being remembered, so name, index,
    // type, join mode and join grade remain those of the first call. The ninth is stored
    // regardless and turns the flag from true to false. Both searches are sent.
    clans->sendFamilySearch("zzz", 9, 0, 0, 0, 0, 0, true, false);
    EXPECT_EQ("abc", clans->getLastSearchName());
    EXPECT_EQ(4, clans->getLastSearchIdx());
    EXPECT_EQ(2, clans->getLastSearchType());
    EXPECT_EQ(1, clans->getLastSearchJoinMode());
    EXPECT_EQ(2, clans->getLastSearchJoinGrade());
    EXPECT_FALSE(clans->getLastSearchOnlyCanJoin()) << "always stored";
    EXPECT_EQ((std::vector<int>{15090, 15090}), sentIds());
}

// --- permissions and limits ---

TEST_F(ClanManagerTest, ThePermissionTable) {
    // The set is the permission value stored for that grade, and holds is the expected answer for
    // one permit.
    struct Case {
        int grade;
        int32_t set;
        int permit;
        bool holds;
    };
    // The master passes with the sets -1 and 0 alike, so the set does not matter for that grade.
    // For the others a negative set grants nothing although all its bits are 1, and a bit counts
    // for its own permit alone: 1 << 3 gives KICK but not INVITE. Grades outside 0 to 3 hold
    // nothing.
    const Case cases[] = {
        {FM_GRADE_MASTER, -1, FM_PERMIT_KICK, true},  {FM_GRADE_MASTER, 0, FM_PERMIT_GRADE, true},
        {FM_GRADE_VICE_MASTER, -1, FM_PERMIT_INVITE, false}, {FM_GRADE_VICE_MASTER, 1 << 3, FM_PERMIT_KICK, true},
        {FM_GRADE_SPECIAL, 1 << 3, FM_PERMIT_INVITE, false}, {FM_GRADE_NORMAL, 0x2, FM_PERMIT_INVITE, true},
        {4, 0x7fffffff, FM_PERMIT_INVITE, false},      {9, -1, FM_PERMIT_INVITE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(c.grade) + " set " + std::to_string(c.set));
        clans->Init();
        std::vector<int32_t> sets(4, 0);
        // There are four sets, indexed by grade. The guard keeps grades 4 and 9 from writing past
        // the end of the vector.
        if (c.grade < 4) sets[static_cast<size_t>(c.grade)] = c.set;
        joinAs(c.grade, sets);
        EXPECT_EQ(c.holds, clans->checkPermit(c.permit));
    }
    clans->Init();
    EXPECT_FALSE(clans->checkPermit(FM_PERMIT_INVITE)) << "no own member record";
    // The static form needs no member record. With an empty set grade 0 holds the permit and grade
    // 1 does not.
    EXPECT_TRUE(cClanManager::checkGradeToPermit(0, 0, FM_PERMIT_INFO));
    EXPECT_FALSE(cClanManager::checkGradeToPermit(1, 0, FM_PERMIT_INFO));
}

// The option counts minutes and the leave time seconds: 60 * 60 gives 3600 seconds. At 3599 one
// second is left and joining is refused; at exactly 3600 the penalty is over.
TEST_F(ClanManagerTest, TheRejoinPenaltyEndsAtLeaveTimePlusTheOptionInMinutes) {
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_LeavePenaltyTime, 60);
    USER_FAMILY_INFO me{};
    me.FamStatus = FM_STATUS_LEAVE;
    me.FamLeaveDT = kNow;
    clans->setUserInfo(me);
    EXPECT_FALSE(clans->checkReJoinLimitTime());
    EXPECT_EQ(3600, clans->getReJoinLimitTimeLeft());
    gfx::Clock::setWallSeconds(kNow + 3599);
    EXPECT_FALSE(clans->checkReJoinLimitTime());
    EXPECT_EQ(1, clans->getReJoinLimitTimeLeft());
    gfx::Clock::setWallSeconds(kNow + 3600);
    EXPECT_TRUE(clans->checkReJoinLimitTime());

    // Adding 3600 seconds to this value would pass the end of the 64-bit range. A wrapped sum
    // would lie far in the past and lift the penalty, so the end time has to stop at the largest
    // value instead.
    me.FamLeaveDT = INT64_MAX - 10;  // a server value past any sum
    clans->setUserInfo(me);
    EXPECT_FALSE(clans->checkReJoinLimitTime());
}

TEST_F(ClanManagerTest, TheRejoinPenaltyOfLeaveTimesAndClocksAtTheEndsOfTheRange) {
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_LeavePenaltyTime, 60);
    USER_FAMILY_INFO me{};
    me.FamStatus = FM_STATUS_LEAVE;
    me.FamLeaveDT = INT64_MAX;
    clans->setUserInfo(me);
    // The time left, INT64_MAX minus INT64_MIN, does not fit into 64 bits either, so the result is
    // held at INT64_MAX.
    global->setServerTime(INT64_MIN);
    EXPECT_EQ(INT64_MAX, clans->getReJoinLimitTimeLeft()) << "a penalty ending at the top under a clock at the bottom";
    me.FamLeaveDT = INT64_MIN;
    clans->setUserInfo(me);
    // The reverse case: the difference falls below the range and must come out as 0, not as a
    // large positive number from a wrapped subtraction.
    global->setServerTime(INT64_MAX);
    EXPECT_EQ(0, clans->getReJoinLimitTimeLeft());
}

TEST_F(ClanManagerTest, TheJoinFlowSendsOnlyWhenAllowed) {
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_LeavePenaltyTime, 60);
    // The second and third arguments are the members and the maximum: 3 of 30 leaves room, 30 of
    // 30 is full.
    const stFAMILY_INFO automatic = Clan(5, 3, 30, FM_JOIN_TYPE_AUTO);
    const stFAMILY_INFO full = Clan(6, 30, 30, FM_JOIN_TYPE_AUTO);
    const stFAMILY_INFO manual = Clan(7, 3, 30, FM_JOIN_TYPE_MANUAL);

    USER_FAMILY_INFO me{};
    // The status stays 0 here, unlike in the penalty tests above, so the leave time alone is
    // enough to block. Of the 3600 seconds 600 have passed, leaving 3000.
    me.FamLeaveDT = kNow - 600;  // 50 minutes of the penalty left
    clans->setUserInfo(me);
    // The message is built in two steps: 50 fills ##MIN## to give "50 min", and that text replaces
    // ##DISPLAYTIME2## in the outer line.
    loadTexts({{"mg11070", "##DISPLAYTIME2## left"}, {"mg5159", "##MIN## min"}});
    clans->sendFamilyJoin(0, &automatic);
    EXPECT_TRUE(sentIds().empty()) << "inside the leave penalty";
    auto* box = dynamic_cast<cFamilyMessageBox*>(popups()->getChildByTag(cFamilyMessageBox::kFamilyTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ("50 min left", std::string(dynamic_cast<CCQ7Font*>(box->getControl("<text>body"))->getText().c_str()));
    popups()->removeAllChildren();

    me.FamLeaveDT = 0;
    clans->setUserInfo(me);
    // A null clan is accepted and sends nothing. The leave time is 0 by now, so the full clan is
    // refused for its size and not for the penalty.
    clans->sendFamilyJoin(0, nullptr);
    clans->sendFamilyJoin(0, &full);
    EXPECT_TRUE(sentIds().empty()) << "a full clan";

    clans->sendFamilyJoin(1, &automatic);
    // ASSERT ends the test if nothing was sent, so back() below is not called on an empty list.
    // The comparison skips the first 16 bytes of the message and finds the clan in eight bytes and
    // the first argument in four.
    ASSERT_EQ((std::vector<int>{15095}), sentIds());
    EXPECT_EQ(LE(5, 8) + LE(1, 4), net->getSentMessages().back().bytes.substr(16));
    EXPECT_EQ("clan5", clans->getJoinRequestFamilyName());

    net->clearSentMessages();
    // For a manual clan the request is only remembered, and the message waits for the button. The
    // handler gets no clan, so it depends on this stored request.
    clans->sendFamilyJoin(0, &manual);
    EXPECT_TRUE(sentIds().empty()) << "a manual clan asks first";
    EXPECT_EQ(7, clans->getJoinRequestFamID());
    char no[] = "<btn>noBtn";
    // Declining sends nothing but does not forget the request either: the yes below still sends it
    // without a new call.
    clans->onCommandJoin(nullptr, no);
    EXPECT_TRUE(sentIds().empty());
    char yes[] = "<btn>yesBtn";
    clans->onCommandJoin(nullptr, yes);
    EXPECT_EQ((std::vector<int>{15095}), sentIds());

    net->clearSentMessages();
    // One of two places is taken, so the invited clan has room and the request goes out directly.
    stFamInviteInfo invite{};
    invite.FamID = 8;
    invite.MemberCount = 1;
    invite.MaxMemberCount = 2;
    clans->sendFamilyJoinForInvite(1, &invite);
    EXPECT_EQ((std::vector<int>{15095}), sentIds());

    net->clearSentMessages();
    // Membership is the one thing that changes before the last two calls. Both clans were accepted
    // above, and now both ways of joining are refused.
    joinAs(FM_GRADE_NORMAL);
    clans->sendFamilyJoin(0, &automatic);
    clans->sendFamilyJoinForInvite(0, &invite);
    EXPECT_TRUE(sentIds().empty()) << "already a member";
}

// An answer goes out when the user is in the waiting list and that record names a clan. User 30 is
// refused before being listed, and user 31 is listed with clan 0 and refused as well.
TEST_F(ClanManagerTest, AJoinRequestIsAnsweredOnlyWhenItIsListed) {
    joinAs(FM_GRADE_MASTER);
    clans->sendJoinWaitAnswer(30, true);
    EXPECT_TRUE(sentIds().empty());
    clans->updateJoinWaitUser(Member(30, FM_STATUS_JOIN_REQUEST, 3, 77));
    clans->updateJoinWaitUser(Member(31, FM_STATUS_JOIN_REQUEST, 3, 0));
    clans->sendJoinWaitAnswer(31, true);
    EXPECT_TRUE(sentIds().empty()) << "no clan id";
    clans->sendJoinWaitAnswer(30, true);
    // The first answer does not remove the waiting entry, so a second one for the same user is
    // still sent.
    clans->sendJoinWaitAnswer(30, false);
    ASSERT_EQ((std::vector<int>{15097, 15097}), sentIds());
    // The two messages differ in the last byte alone: 6 for accepting and 0 for refusing. The clan
    // 77 comes from the waiting record, not from the player's own clan.
    EXPECT_EQ(LE(77, 8) + LE(1, 2) + LE(30, 8) + LE(6, 1), net->getSentMessages()[0].bytes.substr(16));
    EXPECT_EQ(LE(77, 8) + LE(1, 2) + LE(30, 8) + LE(0, 1), net->getSentMessages()[1].bytes.substr(16));
}

TEST_F(ClanManagerTest, AnInvitationCoolDownExpiresAndTheCheckDropsIt) {
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_Invite_Resend_Enable_Time, 30);
    clans->AddFamilySendInviteUser(800);
    clans->AddFamilySendInviteUser(801);
    // The last second still counts: an invitation sent at 0 with a cool-down of 30 is active at 30
    // and over at 31.
    gfx::Clock::setWallSeconds(kNow + 30);
    EXPECT_TRUE(clans->CheckFamilySendInviteUser(800));
    clans->AddFamilySendInviteUser(801);  // overwritten: a new cool-down
    gfx::Clock::setWallSeconds(kNow + 31);
    EXPECT_FALSE(clans->CheckFamilySendInviteUser(800));
    EXPECT_TRUE(clans->CheckFamilySendInviteUser(801));
    // User 801 was invited again at 30, so that cool-down covers the seconds up to 60 and is over
    // at 61.
    gfx::Clock::setWallSeconds(kNow + 61);
    EXPECT_FALSE(clans->CheckFamilySendInviteUser(801));
    clans->AddFamilySendInviteUser(802);
    EXPECT_FALSE(clans->CheckFamilySendInviteUser(800)) << "the expired entry is gone";
}

TEST_F(ClanManagerTest, TheCreateLevelAndTheGradeAndJoinTypeNames) {
    const int level = global->GetMyLevel();
    // A limit one above the player's level refuses, and a limit equal to it passes.
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_CreateLimitLv, level + 1);
    EXPECT_FALSE(clans->checkCreateLimitLv());
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_CreateLimitLv, level);
    EXPECT_TRUE(clans->checkCreateLimitLv());
    const char* grades[] = {"mg11225", "mg11226", "mg11227", "mg11228", "mg11228", "mg11228"};
    // Grades -1 and 4 are outside the range and must give the name of grade 3. The index
    // expression sends -1 to the last element, since it cannot index the array itself; the other
    // grades use their own position.
    for (int g = -1; g < 5; ++g) EXPECT_STREQ(grades[g + 1 < 1 ? 5 : g], cClanManager::getStringMemberGrade(g));
    EXPECT_STREQ("mg11139", cClanManager::getStringJoinType(1));
    EXPECT_STREQ("mg11138", cClanManager::getStringJoinType(0));
    // A join type that is neither 0 nor 1 gets the name of type 0.
    EXPECT_STREQ("mg11138", cClanManager::getStringJoinType(7));
    EXPECT_EQ(6, clans->GetMaxGradeJoinLimitedGrade(3)) << "no row";
    EXPECT_EQ(6, clans->GetMinGradeJoinLimitedGrade(3));
    EXPECT_EQ("", clans->getStringJoinLimitedGrade(3));
}

// --- chat flood control ---

TEST_F(ClanManagerTest, TheFourthLineInsideAWindowBlocksUntilThirtySecondsAfterTheWindowBegan) {
    // Three lines pass, at 0, 2 and 2 seconds, and the fourth at 5 seconds is refused. The block
    // is counted from the start of the window, so it ends at 30 seconds and not at 35.
    tables->setClientOption(10, 72);
    tables->setClientOption(3, 73);
    tables->setClientOption(30, 74);
    EXPECT_TRUE(clans->isContinousChatAvailable());
    gfx::Clock::advanceSeconds(2);
    EXPECT_TRUE(clans->isContinousChatAvailable());
    EXPECT_TRUE(clans->isContinousChatAvailable());
    gfx::Clock::advanceSeconds(3);
    EXPECT_FALSE(clans->isContinousChatAvailable()) << "the fourth line";
    EXPECT_TRUE(clans->isContinousChatBlocked());
    // 5 + 24 puts the clock at 29 seconds, the last one still blocked; one more second opens the
    // chat again.
    gfx::Clock::advanceSeconds(24);  // 29 s after the window began
    EXPECT_FALSE(clans->isContinousChatAvailable());
    gfx::Clock::advanceSeconds(1);
    EXPECT_FALSE(clans->isContinousChatBlocked());
    EXPECT_TRUE(clans->isContinousChatAvailable()) << "a new window";
    // The line just accepted opened the new window and counts as its first, so two more pass and
    // the next is refused.
    EXPECT_TRUE(clans->isContinousChatAvailable());
    EXPECT_TRUE(clans->isContinousChatAvailable());
    EXPECT_FALSE(clans->isContinousChatAvailable());
    clans->Init();
    EXPECT_FALSE(clans->isContinousChatBlocked()) << "the login resets the counters";
}

// --- persistence, the invitation mark and the membership notice ---

TEST_F(ClanManagerTest, TheInvitationMarkShowsUntilTheExpiryIsRecordedAndSurvivesARestart) {
    EXPECT_FALSE(clans->checkShowShowNewInvite()) << "no invitation";
    stFamInviteInfo invite{};
    invite.FamID = 9;
    invite.EndDateTime = kNow + 100;
    clans->getFamilyRecvInviteListRef()->emplace(9, invite);
    EXPECT_TRUE(clans->checkShowShowNewInvite());
    // Stores the latest end time among the invitations. The mark needs an end time after the
    // stored one, so the same invitation with an equal time no longer shows it.
    clans->RecordLastInviteExpireTime();
    EXPECT_FALSE(clans->checkShowShowNewInvite());
    EXPECT_EQ(kNow + 100, clans->getRecordInviteTime());
    EXPECT_EQ(std::to_string(kNow + 100), gfx::UserDefault::getInstance()->getStringForKey("user_5005_InviteRecvTime"));

    // A restart: a new store read from its file and a new manager.
    gfx::UserDefault::destroyInstance();
    // Purging destroys the manager and with it the time held in memory. The pointer has to be
    // fetched anew, as the old one is dangling. The check that follows can therefore only pass
    // with the time read from the store.
    cSingleton<cClanManager>::purgeSharedClass();
    clans = cSingleton<cClanManager>::sharedClass();
    // The list of invitations belongs to the manager and is empty after the restart, so the test
    // puts the same invitation back in.
    clans->getFamilyRecvInviteListRef()->emplace(9, invite);
    EXPECT_FALSE(clans->checkShowShowNewInvite());
    invite.FamID = 10;
    invite.EndDateTime = kNow + 200;
    clans->getFamilyRecvInviteListRef()->emplace(10, invite);
    EXPECT_TRUE(clans->checkShowShowNewInvite()) << "a later invitation";
    joinAs(FM_GRADE_NORMAL);
    EXPECT_FALSE(clans->checkShowShowNewInvite()) << "members see no mark";
    // Ends the membership again. Otherwise the next check would be false because of it and would
    // say nothing about expiry.
    clans->setUserInfo(USER_FAMILY_INFO{});
    // An invitation counts as expired at its end time itself, not one second later.
    gfx::Clock::setWallSeconds(kNow + 200);
    EXPECT_FALSE(clans->checkShowShowNewInvite()) << "expired";
    clans->RecordLastInviteExpireTime();
    // A recorded time below the end times is raised again, even though both invitations have
    // expired: of kNow + 100 and kNow + 200 the later one is stored.
    clans->setRecordInviteTime(5);
    clans->RecordLastInviteExpireTime();
    EXPECT_EQ(kNow + 200, clans->getRecordInviteTime());
}

TEST_F(ClanManagerTest, TheMembershipNoticeIsToldOnceAtTheNextLogin) {
    cPopUpManager* popups = cSingleton<cPopUpManager>::sharedClass();
    // The popup manager is shared, so boxes queued before would spoil the counts below.
    popups->removeAllPopup();
    const std::string path = clans->familyStatusFilePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::string::npos, path.find(std::to_string(kMe))) << "the uid is masked";

    // First run of the device: only the time is recorded.
    USER_FAMILY_INFO me{};
    me.FamStatus = FM_STATUS_MEMBER;
    me.FamStatusDT = 100;
    me.eKind = USER_FAMILY_KIND_LOGIN;
    // No time is saved yet on this device, so nothing can be called a change. 100 becomes the
    // starting point for later logins.
    clans->setUserInfo(me);
    clans->showFamilyNoticePopup();
    EXPECT_EQ(100, clans->loadFamilyStatusChangeTime());
    EXPECT_EQ(0u, popups->getQueuedCount());

    // The next login tells a kick that happened meanwhile, once.
    clans->Init();
    me.FamStatus = FM_STATUS_KICK;
    me.FamStatusDT = 200;
    clans->setUserInfo(me);
    // The record's time 200 differs from the saved 100, which queues the box, and 200 is saved at
    // once. That is why the repeated call adds no second box.
    clans->showFamilyNoticePopup();
    EXPECT_EQ(1u, popups->getQueuedCount());
    EXPECT_EQ(200, clans->loadFamilyStatusChangeTime());
    clans->showFamilyNoticePopup();
    EXPECT_EQ(1u, popups->getQueuedCount()) << "seen";

    // A status other than member or kicked returns without saving.
    me.FamStatus = FM_STATUS_LEAVE;
    // The time is new, but the status LEAVE ends the call early, so the saved time stays at 200.
    me.FamStatusDT = 300;
    clans->setUserInfo(me);
    clans->showFamilyNoticePopup();
    EXPECT_EQ(200, clans->loadFamilyStatusChangeTime());

    // A status-change record saves without a box.
    me.eKind = USER_FAMILY_KIND_FAMSTATUS;
    // The status is still LEAVE. It is the record kind that takes the saving path here, so 300 is
    // stored while the queue stays at one box.
    clans->setUserInfo(me);
    clans->showFamilyNoticePopup();
    EXPECT_EQ(300, clans->loadFamilyStatusChangeTime());
    EXPECT_EQ(1u, popups->getQueuedCount());
    popups->removeAllPopup();
    // Without the file the saved time reads 0. The removal also lets the next run of this test
    // begin as a first run.
    std::remove(path.c_str());
    EXPECT_EQ(0, clans->loadFamilyStatusChangeTime()) << "a missing file";
}

// --- chat list model ---

namespace {

// Builds a chat record with its time in milliseconds. Clearing it first supplies the terminator,
// since the copy takes the text without one, and the length is limited so that a long text cannot
// run past the field.
stSC_FAM_CHAT_LIST Chat(int64_t ms, int64_t sender, int kind, const std::string& data) {
    stSC_FAM_CHAT_LIST chat;
    std::memset(&chat, 0, sizeof chat);
    chat.chatDT = ms;
    chat.userUID = sender;
    chat.ChatKind = static_cast<uint8_t>(kind);
    std::memcpy(chat.ChatData, data.data(), std::min<size_t>(data.size(), MAX_FAMILY_CHAT));
    return chat;
}

// Fills just the fields that the dashboard tests compare; the rest stay 0.
FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE Dashboard(int64_t requester, int64_t support, int request, int receive) {
    FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE message{};
    message.INFO.UserUID = requester;
    message.INFO.SupportID = support;
    message.INFO.RequestCount = request;
    message.INFO.ReceiveCount = receive;
    return message;
}

// Fixture for the chat tests: the player is in a clan together with member 9, called "Nine" with
// item 44, and the notice texts use short patterns whose filled result is easy to compare. Chat is
// kept for 24 hours and up to 100 lines.
class ClanChatTest : public ClanManagerTest {
protected:
    void SetUp() override {
        // The base setup has to come first, because the texts, options and clan used below build
        // on it.
        ClanManagerTest::SetUp();
        loadTexts({{"mg11114", "##CLANMEMBERNAME## kicked by ##CLANMANAGERNAME##"},
                   {"mg11115", "##CLANMEMBERNAME## set by ##CLANMANAGERNAME## to ##CLANMEMBERGRADE##"},
                   {"mg11227", "Special"},
                   {"mg11228", "Normal"},
                   {"mg11237", "Gone"},
                   {"mg11238", "hello ##USERNAME##"},
                   {"mg11118", "master ##CREATEDROOMUSERNAME##"}});
        options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ChatSaveHour, 24);
        options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ChatSaveCount, 100);
        joinAs(FM_GRADE_NORMAL);
        stFAMILY_MEMBER_INFO other = Member(9);
        std::strcpy(other.szNickName, "Nine");
        other.iteminfoUID = 44;
        clans->addMember(other);
    }
    // The manager takes the output first, and this wrapper turns the order around. The result
    // tells whether the entry is to be kept.
    bool convert(const stSC_FAM_CHAT_LIST& chat, stFAMILY_CHAT_LIST_DATA& out) { return clans->makeChatData(out, chat); }
};

}  // namespace

TEST_F(ClanChatTest, EntriesConvertByKind) {
    struct Case {
        const char* name;
        int kind;
        int64_t sender;
        std::string data;
        bool kept;
        int display;
        std::string text;
    };
    // Tabs separate the pieces of a notice. If a piece is missing the raw text stays, as in "Bo";
    // surplus pieces are ignored, as in "Ann\tx". The grade piece is one byte holding the number
    // itself: 2 picks "Special". Its length of 7 is given explicitly and counts two names of two
    // letters, two tabs and that byte.
    const Case cases[] = {
        {"player line", 0, 9, "hi", true, 1, "hi"},
        {"emoticon in capitals", 0, 9, "EMOJI://smile", true, 2, "EMOJI://smile"},
        {"card link", 1, 9, "card", true, 1, "card"},
        {"login with tabs", 11, 0, "Ann\tx", true, 5, "hello Ann"},
        {"login without pieces", 11, 0, "", true, 5, ""},
        {"kick with two names", 15, 0, "Bo\tCy", true, 5, "Bo kicked by Cy"},
        {"kick with one name", 15, 0, "Bo", true, 5, "Bo"},
        {"grade byte 2", 16, 0, std::string("Bo\tCy\t\x02", 7), true, 5, "Bo set by Cy to Special"},
        {"grade without a tab", 16, 0, "Bo", true, 5, "Bo"},
        {"master change", 25, 0, "Di", true, 5, "master Di"},
        {"notice start", 10, 0, "x", false, 0, ""},
        {"furniture", 17, 0, "x", false, 0, ""},
        {"past the kinds", 28, 0, "x", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stFAMILY_CHAT_LIST_DATA entry;
        EXPECT_EQ(c.kept, convert(Chat(kNow * 1000, c.sender, c.kind, c.data), entry));
        // A dropped entry has no defined contents to compare, so the fields are checked for kept
        // ones alone.
        if (!c.kept) continue;
        EXPECT_EQ(c.display, entry.displayType);
        EXPECT_EQ(c.text, entry.text);
    }
    stFAMILY_CHAT_LIST_DATA entry;
    // Name and item come from the member map at the time of conversion. A sender who is not in it
    // gets the text "Gone" and item 0 instead of being dropped.
    ASSERT_TRUE(convert(Chat(1, 9, 0, "x"), entry));
    EXPECT_STREQ("Nine", entry.senderName);
    EXPECT_EQ(44, entry.avatarItemID);
    EXPECT_FALSE(entry.isMine);
    ASSERT_TRUE(convert(Chat(1, 12345, 0, "x"), entry));
    EXPECT_STREQ("Gone", entry.senderName) << "not a member";
    EXPECT_EQ(0, entry.avatarItemID);
    ASSERT_TRUE(convert(Chat(1, kMe, 0, "x"), entry));
    EXPECT_TRUE(entry.isMine);
}

TEST_F(ClanChatTest, ARequestCardNeedsElevenValuesAMemberAndAnOpenDashboardMessage) {
    clans->updateDashboardMessage(Dashboard(9, 70, 5, 2));
    // The second value names the requester, so senderUID becomes 9 although the chat record itself
    // has sender 0. The card says 4 requested and 0 received, but the dashboard's 5 and 2 take
    // precedence.
    const std::string card = "70,9,77,3,1,501,4,0,0,100,200";
    stFAMILY_CHAT_LIST_DATA entry;
    ASSERT_TRUE(convert(Chat(1, 0, 27, card), entry));
    EXPECT_EQ(3, entry.displayType);
    EXPECT_EQ(70, entry.SupportID);
    EXPECT_EQ(9, entry.senderUID);
    EXPECT_EQ(501, entry.ItemIndex);
    EXPECT_EQ(5, entry.RequestCount) << "the dashboard's counts";
    EXPECT_EQ(2, entry.ReceiveCount);
    EXPECT_EQ(200, entry.EndDT);
    EXPECT_STREQ("Nine", entry.senderName);
    // Each text differs from the accepted card in one point, so each line tests one reason for
    // dropping it.
    const char* dropped[] = {
        "70,9,77,3,1,501,4,0,0,100",          // ten values
        "70,9,77,3,1,501,4,0,0,100,200,1",    // twelve
        "70,9,77,3,3,501,4,0,0,100,200",      // item type 3
        "70,12345,77,3,1,501,4,0,0,100,200",  // not a member
        "71,9,77,3,1,501,4,0,0,100,200",      // no dashboard message for the request
        "70,9,77,x,1,501,4,0,0,100,200",      // not a number
        "70,9,77,3,1,501,4,0,0,,200",         // an empty value
        "70,9,77,3,99999999999,501,4,0,0,100,200",  // a 32-bit value out of range
    };
    for (const char* data : dropped) EXPECT_FALSE(convert(Chat(1, 0, 27, data), entry)) << data;
    // Once the received count reaches the requested one the message is removed, and the card that
    // converted above no longer does.
    clans->updateDashboardMessage(Dashboard(9, 70, 5, 5));  // fulfilled: the message goes
    EXPECT_TRUE(clans->getDashboardMessage().empty());
    EXPECT_FALSE(convert(Chat(1, 0, 27, card), entry));
    ASSERT_TRUE(clans->getDashboardMessage().empty());
    // The dashboard holds one message per requester: request 72 of user 9 takes the place of 70.
    clans->updateDashboardMessage(Dashboard(9, 70, 5, 1));
    clans->updateDashboardMessage(Dashboard(9, 72, 3, 0));  // a second request of the requester replaces the first
    ASSERT_EQ(1u, clans->getDashboardMessage().size());
    EXPECT_EQ(72, int64_t{clans->getDashboardMessage()[0].INFO.SupportID});
}

TEST_F(ClanChatTest, ABatchSkipsDuplicatesSortsWithTheFurnitureTieAndKeepsTheNewest) {
    const int64_t ms = kNow * 1000;
    // Two lines survive: "a" from nine seconds ago and "b" from five. The repeated "a", the line
    // with sender 0, the one with time 0 and the one a second past 24 hours are skipped. The input
    // has "b" first, so the order shows the sort.
    std::vector<stSC_FAM_CHAT_LIST> batch = {
        Chat(ms - 5000, 9, 0, "b"), Chat(ms - 9000, 9, 0, "a"), Chat(ms - 9000, 9, 0, "a"),  // twice
        Chat(ms - 1000, 0, 0, "no sender"), Chat(0, 9, 0, "no time"),
        Chat(ms - (24 * 3600 + 1) * 1000, 9, 0, "too old"),
    };
    clans->addFamilyChatList(batch.data(), static_cast<int>(batch.size()));
    std::vector<std::string> texts;
    for (const auto& e : clans->getFamilyChatList()) texts.push_back(e.text);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), texts);

    // Equal times: kind 18 before the other furniture notices (17, 19, 20).
    clans->clearFamilyChatList();
    for (int kind : {17, 18, 19, 20, 18}) {
        stFAMILY_CHAT_LIST_DATA entry;
        entry.chatDT = ms;
        entry.ChatKind = static_cast<uint8_t>(kind);
        // The position makes every text different, so the two entries of kind 18 are not equal and
        // both can be held.
        entry.text = std::to_string(kind) + "-" + std::to_string(clans->getFamilyChatList().size());
        clans->addFamilyChatData(entry);
    }
    // The entries of kind 18 were added second and last; the sort has to bring both to the front,
    // although all five times are equal.
    clans->sortChatList();
    std::vector<int> kinds;
    for (const auto& e : clans->getFamilyChatList()) kinds.push_back(e.ChatKind);
    EXPECT_EQ(18, kinds[0]);
    EXPECT_EQ(18, kinds[1]);

    // With 100 kept and 101 inside the age limit the oldest goes (the newest line stays).
    clans->clearFamilyChatList();
    std::vector<stSC_FAM_CHAT_LIST> many;
    // The lines are one second apart, from 200 to 100 seconds ago and thus far inside the 24
    // hours. Only the limit of 100 can remove one, and it takes "l0".
    for (int i = 0; i < 101; ++i) many.push_back(Chat(ms - (200 - i) * 1000, 9, 0, "l" + std::to_string(i)));
    clans->addFamilyChatList(many.data(), static_cast<int>(many.size()));
    ASSERT_EQ(100u, clans->getFamilyChatList().size());
    EXPECT_EQ("l1", clans->getFamilyChatList().front().text);
    EXPECT_EQ("l100", clans->getFamilyChatList().back().text);

    // The same records were accepted a moment ago, so the empty list is due to the option.
    global->getOption()->setIsChatCutoff(true);
    clans->clearFamilyChatList();
    clans->addFamilyChatList(many.data(), 5);
    EXPECT_TRUE(clans->getFamilyChatList().empty()) << "chat switched off";
}

// The clock is in seconds and the line times in milliseconds, so both converting and subtracting
// can leave the 64-bit range. A wrapped age would drop the newest possible line or keep the oldest
// one.
TEST_F(ClanChatTest, TheAgeLimitOfLineTimesAndClocksAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        int64_t clock, at;
        size_t kept;
    } rows[] = {
        {"a line at the top of the range under a clock at the bottom", INT64_MIN, INT64_MAX, 1},
        {"a line of the first millisecond under a clock at the top", INT64_MAX, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clans->clearFamilyChatList();
        global->setServerTime(row.clock);
        const std::vector<stSC_FAM_CHAT_LIST> batch = {Chat(row.at, 9, 0, "line")};
        clans->addFamilyChatList(batch.data(), 1);
        EXPECT_EQ(row.kept, clans->getFamilyChatList().size());
        // Counted again after the sort, which must neither drop the kept line nor fail on these
        // times.
        clans->sortChatList();
        EXPECT_EQ(row.kept, clans->getFamilyChatList().size());
    }
}

TEST_F(ClanChatTest, TheFilterAndTheUnreadCount) {
    cOption* option = global->getOption();
    stFAMILY_CHAT_LIST_DATA player;
    player.ChatKind = 0;
    stFAMILY_CHAT_LIST_DATA start;
    start.ChatKind = 10;
    stFAMILY_CHAT_LIST_DATA notice;
    notice.ChatKind = 13;
    stFAMILY_CHAT_LIST_DATA ignored = notice;
    ignored.isIgnored = true;
    struct Case {
        int mode;
        bool player, start, notice;
    };
    // Mode 0 shows everything, mode 1 player lines alone, and mode 2 the notice of kind 13 but
    // neither player lines nor kind 10. An ignored entry is hidden in all three.
    for (const Case& c : {Case{0, true, true, true}, Case{1, true, false, false}, Case{2, false, false, true}}) {
        SCOPED_TRACE(c.mode);
        option->setClanHomeChatFilterMode(c.mode);
        EXPECT_EQ(c.player, clans->checkFamilyChatShowSetting(player));
        EXPECT_EQ(c.start, clans->checkFamilyChatShowSetting(start));
        EXPECT_EQ(c.notice, clans->checkFamilyChatShowSetting(notice));
        EXPECT_FALSE(clans->checkFamilyChatShowSetting(ignored));
    }

    option->setClanHomeChatFilterMode(1);
    clans->updateFamilyChatViewTime();  // now
    // The view time is kNow, and a line counts when it is later, not when it is equal. That leaves
    // the player line at +5 and the notice at +6: two outside the clan home, and one inside, where
    // mode 1 filters the notice out.
    for (int64_t seconds : {kNow - 10, kNow, kNow + 5, kNow + 6}) {
        stFAMILY_CHAT_LIST_DATA entry = seconds == kNow + 6 ? notice : player;
        // Entries hold milliseconds while the view time holds seconds, hence the factor.
        entry.chatDT = seconds * 1000;
        clans->addFamilyChatData(entry);
    }
    EXPECT_EQ(2, clans->getNewFamilyChatCount()) << "outside the clan home every later entry counts";
    registerRecording({SCENE_CLANHOME});
    showScene(SCENE_CLANHOME);
    EXPECT_EQ(1, clans->getNewFamilyChatCount()) << "in the clan home the filtered notice does not count";
}

TEST_F(ClanChatTest, ARequestCardIsIgnoredByIts64BitIdAndUpdatedFromTheDashboard) {
    // 2^40 + 7 has the same low 32 bits as 7. A comparison cut to 32 bits would also ignore the
    // first card.
    const int64_t wide = (int64_t{1} << 40) + 7;
    for (int64_t id : {int64_t{7}, wide}) {
        stFAMILY_CHAT_LIST_DATA entry;
        entry.SupportID = id;
        entry.chatDT = kNow * 1000;
        clans->addFamilyChatData(entry);
    }
    clans->setIgnoreChatBySupportID(wide);
    EXPECT_FALSE(clans->getFamilyChatList()[0].isIgnored) << "the low 32 bits alone do not match";
    EXPECT_TRUE(clans->getFamilyChatList()[1].isIgnored);

    FAMILY_ITEM_SUPPORT_INFO info{};
    info.SupportID = 7;
    info.UserUID = 9;
    info.RequestCount = 4;
    info.ReceiveCount = 3;
    info.HoldCount = 1;
    stFAMILY_CHAT_LIST_DATA out;
    // Finds the listed card by its SupportID, writes the new counts into it and returns them in
    // out together with the update time 555.
    clans->updateItemSupportData(555, info, out);
    EXPECT_EQ(7, out.SupportID);
    EXPECT_EQ(9, out.senderUID);
    EXPECT_EQ(3, out.ReceiveCount);
    EXPECT_EQ(555, out.updateTime);
    EXPECT_EQ(3, clans->getFamilyChatList()[0].ReceiveCount);
    // No card has ID 8. Since out still holds 7 from the call before, the 0 shows that it is
    // cleared even when nothing is found.
    info.SupportID = 8;
    clans->updateItemSupportData(556, info, out);
    EXPECT_EQ(0, out.SupportID) << "no entry: out stays cleared";

    clans->clearFamilyManager();
    EXPECT_TRUE(clans->getFamilyChatList().empty());
}

// --- golden-key and item-support events ---

TEST_F(ClanManagerTest, GoldenKeyStatesInTestOrder) {
    struct Case {
        const char* name;
        bool event;          // an event record exists
        int64_t startAgo;    // event start, seconds before now (negative: later)
        int64_t endIn;       // event end, seconds after now
        int64_t limitAgo;    // gathering begins this many seconds before now (negative: later)
        bool member;         // the player's member record exists
        int64_t joinedAgo;   // join time, seconds before now
        int64_t memberSeq;   // event of the member's keys
        int64_t memberKeys;
        bool levelZeroChest; // the clan's keys reach a chest row of level 0
        bool progress;       // a progress record exists
        int taken, rewards;  // its taken and total rewards
        int64_t clanKeys;    // the clan's keys (of event 9)
        int state;
    };
    // The order of the rows follows the order of the tests in the function, since an earlier one
    // decides the result. A member who joined 50 seconds ago, after the start 100 seconds ago,
    // gets state 1 even with own keys and open rewards, and a level-0 chest gives state 2 although
    // there is no member record.
    const Case cases[] = {
        {"no event", false, 0, 0, 0, true, 900, 9, 1, false, true, 0, 1, 0, 5},
        {"joined during the event", true, 100, 100, 10, true, 50, 9, 1, false, true, 0, 1, 0, 1},
        {"gathering, level-0 chest first", true, 100, 100, 10, false, 0, 0, 0, true, false, 0, 0, 5, 2},
        {"gathering, no member record", true, 100, 100, 10, false, 0, 0, 0, false, true, 0, 1, 0, 5},
        {"gathering, keys of another event", true, 100, 100, 10, true, 900, 8, 3, false, true, 0, 1, 0, 5},
        {"gathering, no own keys", true, 100, 100, 10, true, 900, 9, 0, false, true, 0, 1, 0, 5},
        {"before the gathering phase", true, 100, 100, -10, true, 900, 9, 0, false, true, 0, 1, 0, 0},
        {"gathering, no progress record", true, 100, 100, 10, true, 900, 9, 2, false, false, 0, 0, 0, 0},
        {"gathering, every reward taken", true, 100, 100, 10, true, 900, 9, 2, false, true, 2, 2, 0, 4},
        {"gathering, rewards left", true, 100, 100, 10, true, 900, 9, 2, false, true, 1, 2, 0, 3},
        {"over, the clan holds keys", true, 300, -100, 200, true, 900, 9, 2, false, true, 0, 1, 4, 6},
        {"over, no keys", true, 300, -100, 200, true, 900, 9, 2, false, true, 0, 1, 0, 5},
    };
    // Chest rows of group 7: 5 keys reach a level-0 row, 50 a level-1 row.
    cInventory* inventory = global->getInventory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the manager and the inventory's event data, so that a case without an event,
        // member or progress record really has none.
        clans->Init();
        inventory->setEventInfo({});
        inventory->ClearEventUserInfo();
        if (c.event) {
            auto* event = new cEventInfo();
            event->GetEventInfo().EVENT_SEQ = int64_t{9};
            event->GetEventInfo().KIND = int32_t{143};
            event->GetEventInfo().STATE = int32_t{1};
            event->GetEventInfo().START_DATETIME = kNow - c.startAgo;
            event->GetEventInfo().END_DATETIME = kNow + c.endIn;
            event->GetEventInfo().GET_LIMIT_DATETIME = kNow - c.limitAgo;
            // This value links the event to a chest group. Cases without a chest use 0, so the
            // rows of group 7 loaded for an earlier case do not affect them.
            event->GetEventInfo().nValue1 = int32_t{c.levelZeroChest ? 7 : 0};
            inventory->AddEventInfo(event);
        }
        if (c.levelZeroChest) {
            // The clan's 5 keys reach the first row exactly and stay below the 50 of the second.
            const stFAMILYCHESTINFO rows[] = {{7, 0, 5, 100}, {7, 1, 50, 101}};
            writeFile("Data/FamilyChestinfo.dat", std::string(reinterpret_cast<const char*>(rows), sizeof rows));
            ASSERT_TRUE(tables->LoadFamilyChestInfo("Data/FamilyChestinfo.dat"));
        }
        stFAMILY_INFO clan = Clan(77);
        clan.GoldenKey_EventSeq = 9;
        clan.GoldenKey = c.clanKeys;
        clans->setFamilyInfo(clan);
        if (c.member) {
            stFAMILY_MEMBER_INFO me = Member(kMe);
            // The join time is in milliseconds, unlike the event times, which are in seconds.
            // Without the factor every member would seem to have joined long before the event.
            me.JoinDT = (kNow - c.joinedAgo) * 1000;
            me.GoldenKey_EventSeq = c.memberSeq;
            me.GoldenKey = c.memberKeys;
            clans->addMember(me);
        }
        if (c.progress) {
            _EVENT_USER_INFO_CL record;
            std::memset(&record, 0, sizeof record);
            const int64_t seq = 9;
            record.EVENT_SEQ = seq;
            record.CURRENT_REWARD_COUNT = c.taken;
            record.MAX_REWARD_COUNT = c.rewards;
            inventory->AddEventUserInfo(&record);
        }
        EXPECT_EQ(c.state, clans->GetGoldenKeyEventState());
    }
    // Takes event 9 and its progress out of the inventory again after the last case.
    inventory->setEventInfo({});
    inventory->ClearEventUserInfo();
}

TEST_F(ClanManagerTest, ItemSupportDatesFollowTheServersLocalWeekInANonUtcZone) {
    // 2027-01-01 20:00 UTC is a Friday; at UTC+9 it is already Saturday.
    gfx::Clock::setWallSeconds(1798833600);
    // Nine hours added to 20:00 give 05:00 on Saturday. Types 2 and 3 are then open while 1 and 4
    // are not, so the weekday has to be taken after the shift.
    global->setTermServerLocaltoUTC(9 * 3600);
    global->setUtcStandardTime(0);
    EXPECT_FALSE(cClanManager::isItemSupportDate(1));
    EXPECT_TRUE(cClanManager::isItemSupportDate(2));
    EXPECT_TRUE(cClanManager::isItemSupportDate(3));
    EXPECT_FALSE(cClanManager::isItemSupportDate(4));
    // The clock has not moved. With the shift gone the same moment is a Friday, and types 1 and 2
    // swap their answers.
    global->setTermServerLocaltoUTC(0);
    EXPECT_TRUE(cClanManager::isItemSupportDate(1));
    EXPECT_FALSE(cClanManager::isItemSupportDate(2));
}

namespace {

// Turns the rows into the raw bytes of a data file. The loader must read the same record layout,
// and T has to be a plain record without pointers or owned memory.
template <class T>
std::string Records(const std::vector<T>& rows) {
    return std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T));
}

}  // namespace

TEST_F(ClanManagerTest, ADonationFitsTheDailyLimitOfTheRankingTierAndAnEndedDayStartsAgain) {
    TarnelItemManager* items = tables->getTarnelItem();
    EXPECT_EQ(0, clans->getDonateMaxDayPoint()) << "no tier rows";
    _RANK_TIER_INFO tier{2, 1, 0};
    ASSERT_TRUE(writeFile("Data/TierInfoPro.dat", Records(std::vector<_RANK_TIER_INFO>{tier})));
    ASSERT_TRUE(items->LoadRankTierInfo("Data/TierInfoPro.dat"));
    // Two rows with different limits show that the tier's ranking kind picks the row: kind 2 gives
    // 100, while simply taking the first row would give 999.
    const std::vector<stFAMILY_DAILY_DONATE_LIMIT> limits = {{1, -1, -1, 999}, {2, -1, -1, 100}};
    ASSERT_TRUE(writeFile("Data/FamilyDailyDonateLimit.dat", Records(limits)));
    ASSERT_TRUE(items->LoadFamilyDailyDonateLimit("Data/FamilyDailyDonateLimit.dat"));
    EXPECT_EQ(100, clans->getDonateMaxDayPoint()) << "the limit of the tier's ranking kind";

    // A card of grade 3 worth 30 points a copy, one copy owned.
    stFAMILY_DONATE_ONETIME_ITEM points{TYPE_FAMILY_ITEM_SUPPORT_CHARACTER, 3, 30, 0, 0};
    ASSERT_TRUE(writeFile("Data/FamilyOneTimeDonate.dat", Records(std::vector<stFAMILY_DONATE_ONETIME_ITEM>{points})));
    ASSERT_TRUE(items->LoadFamilyDonateOnetimeItem("Data/FamilyOneTimeDonate.dat"));
    _ITEM_INFO card{};
    card.itemInfoUID = 50001;
    card.characterType = 5;
    // Differs from the owned card in its ID alone, so the "not owned" case fails for the inventory
    // and not for the grade or the points.
    _ITEM_INFO unowned = card;
    unowned.itemInfoUID = 50002;
    ASSERT_TRUE(writeFile("Data/ItemList.dat", Records(std::vector<_ITEM_INFO>{card, unowned})));
    ASSERT_TRUE(items->LoadItemInfoList("Data/ItemList.dat"));
    // Gives character 5 the grade 3, which matches the points row above and makes one copy worth
    // 30.
    tables->setCharacterDataForTest(5, 1, 3);
    global->getInventory()->AddCardItem(new cCardTarnelItem(1, 50001, 1));

    stFAMILY_CHAT_LIST_DATA request;
    request.ItemType = TYPE_FAMILY_ITEM_SUPPORT_CHARACTER;
    request.ItemIndex = 50001;
    // Four of five have been received, so exactly one copy is missing and a donation is still
    // possible.
    request.RequestCount = 5;
    request.ReceiveCount = 4;
    struct Case {
        const char* name;
        std::function<void(stFAMILY_CHAT_LIST_DATA&)> change;
        int64_t dayPoints;
        int64_t dayEnd;
        bool available;
    };
    // The points of the day plus 30 must not exceed 100: 70 + 30 just fits and 71 + 30 does not.
    // Once the day's end has passed, the 71 no longer count. The remaining rows start from 0
    // points, so their refusal comes from the changed entry and not from the limit.
    const Case cases[] = {
        {"the limit minus the row's points", nullptr, 70, kNow + 10, true},
        {"one point more", nullptr, 71, kNow + 10, false},
        {"one point more, the day ended", nullptr, 71, kNow - 1, true},
        {"the player's own request", [](stFAMILY_CHAT_LIST_DATA& e) { e.isMine = true; }, 0, kNow + 10, false},
        {"fulfilled", [](stFAMILY_CHAT_LIST_DATA& e) { e.ReceiveCount = 5; }, 0, kNow + 10, false},
        {"not owned", [](stFAMILY_CHAT_LIST_DATA& e) { e.ItemIndex = 50002; }, 0, kNow + 10, false},
        {"another item type", [](stFAMILY_CHAT_LIST_DATA& e) { e.ItemType = 3; }, 0, kNow + 10, false},
        {"an accessory not owned", [](stFAMILY_CHAT_LIST_DATA& e) { e.ItemType = 1; }, 0, kNow + 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, so no change reaches the next one.
        stFAMILY_CHAT_LIST_DATA entry = request;
        // The first three rows have no change function, and calling an empty std::function would
        // throw.
        if (c.change) c.change(entry);
        clans->setDonateDayPoint(c.dayPoints);
        clans->setDonateDayPointEndDT(c.dayEnd);
        EXPECT_EQ(c.available, clans->isDonateAvailable(entry));
    }
}
