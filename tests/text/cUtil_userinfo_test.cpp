// @file Tests of the user-info records, the cache fresh for 30 s of server time, the friend-information request
// and the companion friend's weekly figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "lobby/cUserInfoPopup.h"
#include "net/CCommMsg.h"
#include "net/cNet.h"
#include "rules/CRgnInfo.h"
#include "support/ProbeRecorder.h"
#include "support/SentRecord.h"
#include "text/cUtil.h"

namespace {

const int64_t kUserInfoNow = 1800000000;  // a Friday, server time

// Pins the clocks, records outgoing messages and resets the companion's stored figures, so that
// each test sees only its own cache entries and requests. Tests fill the cache through cache(),
// read requests through asked() and add the companion's data with companionTables() when they need
// it.
class UserInfoTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        // Both clocks get the same value, so the ages used in the tests are exact to the second.
        gfx::Clock::setWallSeconds(kUserInfoNow);
        global()->setServerTime(kUserInfoNow);
        USERINFO me{};
        me.userUID = 500;
        me.DBConnectID = 3;
        std::string("kr").copy(me.szNation, 4);
        global()->SetMyPlayerInfo(&me, nullptr);
        cSingleton<cNet>::sharedClass()->clearSentMessages();
        // asked() decodes message bytes, so recording has to be on before a test sends anything.
        cSingleton<cNet>::sharedClass()->setRecordSentBytes(true);
        // UserDefault values outlive a test. A stored day of 0 never equals the day of
        // kUserInfoNow, so the companion's figures are computed afresh at first use.
        for (const char* key : {"refreshAITime", "AI_SCORE", "AI_WIN", "AI_LOSE"})
            gfx::UserDefault::getInstance()->setIntegerForKey(key, 0);
    }
    void TearDown() override {
        cSingleton<cNet>::sharedClass()->setRecordSentBytes(false);
        cSingleton<cNet>::sharedClass()->clearSentMessages();
        gfx::Clock::clearOverride();
        UtilTablesFixture::TearDown();
    }
    cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    // Writes straight into the shared list with a chosen fill time, replacing an entry of the same
    // uid.
    void cache(int64_t uid, int64_t filledAt) {
        _USER_POP_INFO pop;
        pop.stUserDetailInfo.userUID = uid;
        pop.requestTime = filledAt;
        (*global()->getUserInfoList())[uid] = pop;
    }
    /// The friend-information requests sent (10008: connection id, user uid), as texts.
    std::vector<std::vector<std::string>> asked() {
        std::vector<std::vector<std::string>> requests;
        for (const cNet::SentMessage& message : cSingleton<cNet>::sharedClass()->getSentMessages()) {
            // Other message kinds may be sent too and are not counted as requests.
            if (message.id != 10008) continue;
            int32_t connection = 0;
            int64_t uid = 0;
            EXPECT_EQ(message.bytes.size(), CCommMsg::kHeaderSize + sizeof connection + sizeof uid);
            // The expectation above only reports a wrong size; this check keeps the copies below
            // from reading past the end of a short message.
            if (message.bytes.size() < CCommMsg::kHeaderSize + sizeof connection + sizeof uid) continue;
            std::memcpy(&connection, message.bytes.data() + CCommMsg::kHeaderSize, sizeof connection);
            // The uid follows the four-byte connection id directly. memcpy is used because that
            // offset need not be aligned for an int64_t.
            std::memcpy(&uid, message.bytes.data() + CCommMsg::kHeaderSize + sizeof connection, sizeof uid);
            requests.push_back({std::to_string(connection), std::to_string(uid)});
        }
        return requests;
    }
    /// The companion's tables: NPC row 0 with card 50001 (character 5 of 20 levels), region data.
    void companionTables() {
        _NPC_Status row{};
        row.itemUID = 50001;
        row.itemDiceUID = 10001;
        for (int i = 0; i < 4; ++i) {
            // Slot i gets skill 700 + i at level i + 1, so slot 3 is skill 703 at level 4, as the
            // popup test expects.
            row.skillId[i] = 700 + i;
            row.skillLevel[i] = i + 1;
        }
        // This is a text key, not the greeting itself; the text table loaded below turns it into
        // "Hello".
        std::string("npcGreeting").copy(row.greeting, 31);
        tables->m_mapNpcStatus[0] = row;
        _ITEM_INFO card = Item(50001, 2, 5);
        std::string("npcName").copy(card.nameKey, 15);
        loadItems({card});
        // The 20 levels are what the companion's card level of 20 comes from.
        addCharacter(5, 20, {{1, 10}});
        // The companion's record cannot be built without region data: getNpcDataToFriendInfo()
        // then returns null.
        global()->setRgnInfo(new CRgnInfo());
        loadTexts({{"npcName", "Companion"}, {"npcGreeting", "Hello"}});
    }
};

TEST_F(UserInfoTest, CacheEntriesStayFreshFor30Seconds) {
    // The limit is inclusive: an entry 30 s old is still fresh, one of 31 s must be asked for
    // again.
    const struct {
        int64_t age;
        bool ask;
    } rows[] = {{0, false}, {29, false}, {30, false}, {31, true}, {500, true}};
    for (const auto& row : rows) {
        // Filled anew for each row, because a stale result erases the entry.
        cache(77, kUserInfoNow - row.age);
        EXPECT_EQ(cUtil::getIsUserInfoLimitTime(77), row.ask) << "filled " << row.age << " s ago";
        EXPECT_EQ(global()->getUserInfoList()->count(77), row.ask ? 0u : 1u) << "a stale entry is erased";
    }
    EXPECT_TRUE(cUtil::getIsUserInfoLimitTime(78)) << "not cached";
    cache(79, kUserInfoNow);
    // Erasing works whatever the age; this entry is 0 s old and would otherwise still be fresh.
    cUtil::eraseUserInfoCacheData(79);
    EXPECT_EQ(global()->getUserInfoList()->count(79), 0u);
}

TEST_F(UserInfoTest, CacheEntriesOfTimesAndClocksAtTheEndsOfTheRange) {
    // Subtracting these times directly would overflow int64_t. An entry from the future counts as
    // fresh, and one from the far past as stale.
    const struct {
        const char* name;
        int64_t clock, filledAt;
        bool ask;
    } rows[] = {
        {"filled at the top, a clock at the bottom", INT64_MIN, INT64_MAX, false},
        {"filled at the bottom, a clock at the top", INT64_MAX, INT64_MIN, true},
        {"filled at the top under it", INT64_MAX, INT64_MAX, false},
    };
    for (const auto& row : rows) {
        global()->setServerTime(row.clock);
        cache(77, row.filledAt);
        EXPECT_EQ(row.ask, cUtil::getIsUserInfoLimitTime(77)) << row.name;
    }
}

TEST_F(UserInfoTest, CompanionFiguresOfWeekStartsAndClocksAtTheEndsOfTheRange) {
    companionTables();
    // The score is 300 for each started day, at most 2000. A huge elapsed time therefore ends at
    // 2000, and a week that starts after the clock counts as day 0 with 300.
    const struct {
        const char* name;
        int64_t clock, weekStart;
        int score;
    } rows[] = {
        {"a week from the bottom: a year at most", INT64_MAX, INT64_MIN, 2000},
        {"a week from the top: day 0", INT64_MIN, INT64_MAX, 300},
    };
    for (const auto& row : rows) {
        global()->setServerTime(row.clock);
        _WEEK_DATA week{};
        week.m_WeekStartTime = row.weekStart;
        global()->setWeekData(week);
        // Set for each row, since the previous call stored its own day and figures, which could
        // otherwise be reused.
        gfx::UserDefault::getInstance()->setIntegerForKey("refreshAITime", 1);  // another day
        std::unique_ptr<cBookMarkFriendInfo> companion(cUtil::getNpcDataToFriendInfo());
        ASSERT_NE(companion, nullptr) << row.name;
        EXPECT_EQ(row.score, +companion->getInfo()->weekScore) << row.name;
    }
}

TEST_F(UserInfoTest, AskingUsesTheCacheTheKnownConnectionOrNothing) {
    // A fresh entry opens the popup and sends nothing.
    cache(77, kUserInfoNow - 10);
    // The second argument is the connection id known to the caller; 0 means none, but the cached
    // entry makes it unnecessary.
    cUtil::checkAskFriendInfo(77, 0);
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(cCallTrace::calls(), std::vector<std::string>{"cUserInfoPopup::showWihtUserInfo(77)"});

    // A stranger without connection id: nothing is sent.
    cUtil::checkAskFriendInfo(88, 0);
    EXPECT_TRUE(asked().empty());

    // The connection id comes from the friend, then the bookmark (which overrides), or the player's own record.
    cFriendInfo* info = new cFriendInfo();
    info->setUserUID(90);
    info->setDBConnectID(11);
    (*global()->getFriendData())["90"] = info;
    cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
    bookmark->getInfo()->friendUserUID = 91;
    bookmark->getInfo()->connectNO = 12;
    (*global()->getBookMarkFriend())[91] = bookmark;
    cUtil::checkAskFriendInfo(90, 0);
    // Both 0 and -1 stand for an unknown connection id, so 12 is taken from the bookmark.
    cUtil::checkAskFriendInfo(91, -1);
    cUtil::checkAskFriendInfo(500, 0);
    // The same stranger as above is now asked for, because the caller supplies the connection id.
    cUtil::checkAskFriendInfo(88, 5);
    // Uid 0 sends nothing and does not replace the remembered request uid, which stays 88.
    cUtil::checkAskFriendInfo(0, 5);
    const std::vector<std::vector<std::string>> sent = {{"11", "90"}, {"12", "91"}, {"3", "500"}, {"5", "88"}};
    EXPECT_EQ(asked(), sent);
    EXPECT_EQ(global()->getRequestUserInfoUID(), 88);
}

TEST_F(UserInfoTest, TheBasicRecordTakesTheServersFigures) {
    _FRIEND_INFO info{};
    info.userUID = 42;
    info.weekWinNum = 3;
    info.weekloseNum = 4;
    info.weekTeamWinNum = 5;
    info.weekTeamloseNum = 6;
    info.currentWeekRank = 7;
    info.currentScore = 800;
    std::string("pic.png").copy(info.snsPic, 20);
    _USER_POP_INFO pop;
    // A value from earlier use; filling the basic record must reset it to 0, because the server
    // record brings no connection id.
    pop.dbConnID = 9;
    cUtil::getUserInfoBasic(pop, info);
    EXPECT_EQ(+pop.stUserDetailInfo.userUID, 42);
    EXPECT_EQ(pop.currentWinNum, 3);
    EXPECT_EQ(pop.currentLoseNum, 4);
    EXPECT_EQ(pop.currentTeamWinNum, 5);
    EXPECT_EQ(pop.currentTeamLoseNum, 6);
    EXPECT_EQ(pop.currentRank, 7);
    EXPECT_EQ(pop.currentScore, 800);
    EXPECT_EQ(pop.dbConnID, 0);
    EXPECT_EQ(pop.requestTime, kUserInfoNow);
    EXPECT_EQ(pop.photoURL, "pic.png");
    pop.clear();
    EXPECT_EQ(+pop.stUserDetailInfo.userUID, 0);
    EXPECT_EQ(pop.photoURL, "");
}

TEST_F(UserInfoTest, CompanionFiguresFollowTheDayOfTheWeek) {
    companionTables();
    // Day d gives 300 x (d + 1) points, 2 x (d + 1) wins and d + 1 losses. Day 6 would give 2100
    // points, so the limit of 2000 applies while wins and losses still reach 14 and 7.
    const struct {
        int day;
        int score;
        int wins;
        int losses;
    } rows[] = {{0, 300, 2, 1}, {1, 600, 4, 2}, {5, 1800, 12, 6}, {6, 2000, 14, 7}};
    for (const auto& row : rows) {
        _WEEK_DATA week{};
        // The extra 100 s place the clock just inside the day: for day 5, 432100 s have passed,
        // which is 5 whole days.
        week.m_WeekStartTime = kUserInfoNow - row.day * 86400 - 100;
        global()->setWeekData(week);
        // Without this reset the second row would get the figures stored for the first, as the
        // server day is the same.
        gfx::UserDefault::getInstance()->setIntegerForKey("refreshAITime", 0);  // another day
        std::unique_ptr<cBookMarkFriendInfo> companion(cUtil::getNpcDataToFriendInfo());
        ASSERT_NE(companion, nullptr);
        const BookMarkFriendInfo& record = *companion->getInfo();
        EXPECT_EQ(+record.weekScore, row.score) << "day " << row.day;
        EXPECT_EQ(+record.score, row.score);
        EXPECT_EQ(+record.win, row.wins);
        EXPECT_EQ(+record.lose, row.losses);
        EXPECT_EQ(+record.friendUserUID, cUtil::getCompanionUid());
        EXPECT_EQ(record.socialId(), "9223372036854760000");
        EXPECT_EQ(record.nickName(), "Companion");
        EXPECT_EQ(+record.friendType, 4);
        // Connection id and nation are copied from the player's own record, whereas the card comes
        // from the NPC row.
        EXPECT_EQ(+record.connectNO, 3);
        EXPECT_EQ(+record.equipCardItemInfoID, 50001);
        EXPECT_EQ(+record.equipCardUpgradeLevel, 20);
        EXPECT_EQ(+record.nMyPic, 3);
        EXPECT_STREQ(record.nation, "kr");
        EXPECT_EQ(companion->getUpdateDateTime(), kUserInfoNow);
        EXPECT_FALSE(companion->getSPBlocked());
        EXPECT_TRUE(companion->getHideLoginInfo());
    }
    // The stored value is a day number, here 1800000000 / 86400 = 20833, and not a time in
    // seconds.
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("refreshAITime", 0), kUserInfoNow / 86400);

    // Within one server day the stored figures stand, even when the week moves on.
    _WEEK_DATA week{};
    // The week now starts 100 s ago, which would mean day 0 and 300 points, but the stored day is
    // still today, so 2000 remains.
    week.m_WeekStartTime = kUserInfoNow - 100;
    global()->setWeekData(week);
    std::unique_ptr<cBookMarkFriendInfo> same(cUtil::getNpcDataToFriendInfo());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(+same->getInfo()->weekScore, 2000);
    // A stored score above 2,000 is recomputed at once.
    gfx::UserDefault::getInstance()->setIntegerForKey("AI_SCORE", 2100);
    std::unique_ptr<cBookMarkFriendInfo> fixed(cUtil::getNpcDataToFriendInfo());
    // The recomputation uses the new week start, hence day 0.
    EXPECT_EQ(+fixed->getInfo()->weekScore, 300);

    global()->setRgnInfo(nullptr);
    EXPECT_EQ(cUtil::getNpcDataToFriendInfo(), nullptr) << "no region data";
}

TEST_F(UserInfoTest, TheCompanionsPopupOpensWithItsFixedFigures) {
    cUtil::popToUserInfoForDrRevoz();
    EXPECT_TRUE(cCallTrace::calls().empty()) << "no companion bookmark: nothing";

    // Without NPC row 0 the popup still opens, with empty card and slots.
    cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
    BookMarkFriendInfo record{};
    record.friendUserUID = cUtil::getCompanionUid();
    std::string("Companion").copy(record.friendNickName, 64);
    // These figures differ from the computed weekly ones, so the popup's 900, 6 and 3 can only
    // come from the bookmark.
    record.score = 900;
    record.win = 6;
    record.lose = 3;
    record.connectNO = 3;
    bookmark->setInfo(record);
    (*global()->getBookMarkFriend())[cUtil::getCompanionUid()] = bookmark;
    cUtil::popToUserInfoForDrRevoz();
    const _USER_POP_INFO& shown = testprobe::lastUserInfoPopup();
    EXPECT_EQ(+shown.stUserDetailInfo.userUID, cUtil::getCompanionUid());
    EXPECT_STREQ(shown.stUserDetailInfo.NickName, "Companion");
    EXPECT_EQ(+shown.currentWinNum, 6);
    EXPECT_EQ(+shown.currentLoseNum, 3);
    EXPECT_EQ(+shown.currentScore, 900);
    // Rank and best grade are -1 for the companion; the grade rule leaves a best grade of -1 as it
    // is.
    EXPECT_EQ(+shown.currentRank, -1);
    EXPECT_EQ(+shown.dbConnID, 3);
    EXPECT_EQ(+shown.stUserDetailInfo.MaxRankGrade, -1);
    // The best score, totals and second scores are fixed and do not follow the bookmark: 2000, 14
    // and 7 match the figures of day 6, and 300 those of day 0.
    EXPECT_EQ(+shown.stUserDetailInfo.MaxScore, 2000);
    EXPECT_EQ(+shown.stUserDetailInfo.totalWinNum, 14);
    EXPECT_EQ(+shown.stUserDetailInfo.totalLoseNum, 7);
    EXPECT_EQ(+shown.stUserDetailInfo.MaxScore2, 300);
    EXPECT_EQ(+shown.stUserDetailInfo.currentWeekScore, 900);
    EXPECT_EQ(+shown.stUserDetailInfo.currentWeekScore2, 300);
    EXPECT_EQ(+shown.stUserDetailInfo.charInfo.itemInfoUID, 0);
    EXPECT_EQ(+shown.stUserDetailInfo.skillSlotinfo[0].SkillUID, 0);
    EXPECT_STREQ(shown.stUserDetailInfo.nation, "kr");

    // With the row: the greeting and the four slots come from it.
    companionTables();
    cUtil::popToUserInfoForDrRevoz();
    const _USER_POP_INFO& full = testprobe::lastUserInfoPopup();
    EXPECT_STREQ(full.stUserDetailInfo.Greeting, "Hello");
    EXPECT_EQ(+full.stUserDetailInfo.skillSlotinfo[3].SkillUID, 703);
    EXPECT_EQ(+full.stUserDetailInfo.skillSlotinfo[3].enchantNum, 4);

    // A computer player outside the game scene opens the companion's popup instead of asking the server.
    cCallTrace::clear();
    // The popup is shown under the companion's uid, not under the uid asked for.
    cUtil::checkAskFriendInfo(cUtil::getCompanionUid() - 1, 0);
    EXPECT_EQ(cCallTrace::calls(), std::vector<std::string>{"cUserInfoPopup::showWihtUserInfo(9223372036854760000)"});
    EXPECT_TRUE(asked().empty());
}

}  // namespace
