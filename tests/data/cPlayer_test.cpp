// @file Tests of the player: its records byte for byte, currencies and caps, colours, computer players, level,
// the diamond-ticket subscription and the purchase counters.
#include "data/cPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "data/GlobalDataManager.h"
#include "host/render/Q7Log.h"
#include "items/cCubeMessage.h"
#include "rules/CRgnInfo.h"
#include "tests/data/ModelFixture.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/text/StringTableFileWriter.h"
#include "tests/text/StringTableTestFixture.h"
#include "text/cStringTable.h"

namespace {

using modeltest::BytesOf;
using modeltest::ReadLE;
using modeltest::Zeroed;

// The record starts zeroed, a few fields get a value, and the raw bytes are then read back at
// fixed offsets. The wide values mostly differ from byte to byte, so a shifted or byte-swapped
// field gives another number.
TEST(cPlayerRecords, UserInfoFieldsSitAtTheirWireOffsets) {
    USERINFO user = Zeroed<USERINFO>();
    user.userUID = 0x0102030405060708LL;
    user.DBConnectID = 0x11223344;
    user.OPTION.coppa = 0x5A;
    user.exp = 0x01020304;
    user.stCharInfo.EquipDiceOwnedItemUID = 0x7766554433221100LL;
    user.FamID = 0x0A0B0C0D;
    user.UNum = 0x13579BDF;
    user.Coin = 1;
    user.Coin_P = 2;
    user.tUserMoney = 0x0123456789LL;
    user.Gold_P = 3;
    // A negative value shows that the field is signed and eight bytes wide: -2 reads back as
    // 0xFFFFFFFFFFFFFFFE.
    user.weekRankScore = -2;
    user.skillSlotinfo[1].SkillUID = 0x4242;
    user.skillSlotinfo[3].nCount = 0x99;
    user.loadVIP.loadVipInfo[2].luxury = 0x31;
    user.mysticPowder = 0x0F0E;
    user.skillBuffInfo[9].limitDate = 0x12345678;
    user.SubScription_info.SubscriptionStartTime = 0x2468;
    user.tMagicItemExpPotion = 0x55;
    user.stGamePlay.WeeklyPopularPointReset = 0x77;
    user.stEquipcharacterCollection[2].nCollectionLevel = 0x66;
    user.stCumlative_loginTime.nCumlative_LoginTime_UpdateTime = 0x44;
    const std::vector<uint8_t> bytes = BytesOf(user);
    // This is an ASSERT because the reads below use fixed offsets and would run past the end of a
    // shorter vector.
    ASSERT_EQ(2587u, bytes.size());
    struct Field {
        size_t offset, width;
        uint64_t value;
    };
    // Offsets inside arrays are written as array start, plus index times element size, plus the
    // field's place in the element. skillSlotinfo[1].SkillUID is 1910 + 24 + 8 = 1942, and
    // skillSlotinfo[3].nCount is 1910 + 3 * 24 + 16 = 1998. The last row, 2567 + 12 = 2579 with
    // width 8, ends exactly at the record's 2587 bytes.
    const Field fields[] = {
        {0, 8, 0x0102030405060708ULL}, {8, 4, 0x11223344}, {150, 1, 0x5A}, {155, 4, 0x01020304},
        {164 + 120, 8, 0x7766554433221100ULL}, {312, 8, 0x0A0B0C0D}, {962, 4, 0x13579BDF}, {1600, 8, 1},
        {1608, 8, 2}, {1616, 8, 0x0123456789ULL}, {1656, 8, 3}, {1684, 8, 0xFFFFFFFFFFFFFFFEULL},
        {1910 + 24 + 8, 4, 0x4242}, {1910 + 72 + 16, 8, 0x99}, {2006 + 4 + 34 + 13, 4, 0x31}, {2069, 8, 0x0F0E},
        {2101 + 180 + 12, 8, 0x12345678}, {2305 + 24, 8, 0x2468}, {2450, 8, 0x55}, {2515 + 8, 8, 0x77},
        {2543 + 16 + 4, 4, 0x66}, {2567 + 12, 8, 0x44},
    };
    // Counts the non-zero bytes inside the listed fields. The listed ranges do not overlap, and a
    // new row must not overlap either, or its bytes would be counted twice and the comparison with
    // the total would fail.
    size_t nonZero = 0;
    for (const Field& field : fields) {
        EXPECT_EQ(field.value, ReadLE(bytes, field.offset, field.width)) << "offset " << field.offset;
        for (size_t i = 0; i < field.width; ++i) nonZero += bytes[field.offset + i] != 0;
    }
    size_t total = 0;
    // Counts the non-zero bytes of the whole record. This equals the count above only if no byte
    // outside the listed fields was touched, which relies on the record having been zeroed first.
    for (uint8_t b : bytes) total += b != 0;
    EXPECT_EQ(nonZero, total) << "no other byte is written";
}

// Here the whole record is compared with a hand-built byte vector, so both the size and every
// unlisted byte, which must be zero, are checked at once.
TEST(cPlayerRecords, PlayStateAndClanRecordGoldenBytes) {
    PLAYSTATE state = Zeroed<PLAYSTATE>();
    state.Team = 2;
    state.tPlayMoney = 0x0102030405060708LL;
    state.stGKState.cMoveStart = 9;
    state.cChanceCardNo = 7;
    state.dwTimeOut = 0x11;
    state.nAutoSellCount = 0x0A0B0C0D;
    std::vector<uint8_t> expected(59, 0);
    expected[2] = 2;
    // The lowest byte comes first: i = 0 puts 8 at byte 5, and i = 7 puts 1 at byte 12.
    for (int i = 0; i < 8; ++i) expected[5 + i] = static_cast<uint8_t>(8 - i);
    expected[29] = 9;
    expected[30] = 7;
    expected[34] = 0x11;
    // The last field is also little-endian and fills bytes 55 to 58, the end of the 59-byte
    // record.
    expected[55] = 0x0D, expected[56] = 0x0C, expected[57] = 0x0B, expected[58] = 0x0A;
    EXPECT_EQ(expected, BytesOf(state));

    stFAMILY_ROOM_INFO clan = Zeroed<stFAMILY_ROOM_INFO>();
    clan.FamID = 0x0102;
    clan.EmblemInfo.Frame = 0x0304;
    // The colour index is a signed 16-bit field, so -1 appears as two 0xFF bytes at 14 and 15,
    // right after the frame and right before the name at 16.
    clan.EmblemInfo.ColorIndex = -1;
    std::snprintf(clan.FamilyName, sizeof(clan.FamilyName), "Ab");
    std::vector<uint8_t> clanBytes(49, 0);
    clanBytes[0] = 0x02, clanBytes[1] = 0x01, clanBytes[12] = 0x04, clanBytes[13] = 0x03;
    clanBytes[14] = 0xFF, clanBytes[15] = 0xFF, clanBytes[16] = 'A', clanBytes[17] = 'b';
    EXPECT_EQ(clanBytes, BytesOf(clan));
}

using PlayerTest = modeltest::ModelTest;

// Two currency fields form one balance: Coin 100 and Coin_P 50 read as 150 whichever of the two
// types is asked for. The cap applies to that sum.
TEST_F(PlayerTest, CurrenciesHeldAndTheirCapsOnceTheOptionsAreLoaded) {
    cPlayer player;
    player.UI.Coin = 100, player.UI.Coin_P = 50;
    player.UI.tUserMoney = 7;
    // 150 + 50 = 200 is exactly the cap expected for this currency, so adding 0 must pass and
    // adding 1 must fail.
    player.UI.sPoint = 150, player.UI.sPoint_P = 50;
    player.UI.Gold = 3, player.UI.Gold_P = 4;
    player.UI.mysticPowder = 9;
    player.UI.tCardExpPosion = 11;
    player.UI.tMagicItemExpPotion = 12;
    EXPECT_FALSE(player.overMaxCurrency(CURRENCY_SOCIAL, 1000)) << "nothing is capped before the options load";
    EXPECT_EQ(-1, cPlayer::getMaxCurrency(CURRENCY_COIN));

    // The two checks above need this flag to be still false. Once it is set, getMaxCurrency()
    // reports the real caps, so these steps cannot be swapped.
    OPTION_CONSTANTS_LOADED = true;  // the start values stand for loaded options
    struct Case {
        int type;
        int64_t held, max;
    };
    // A maximum of -1 means that there is no cap. The types with 0 held and -1, among them the
    // plain numbers 11 and 99, have no balance that getOwnCurrency() can report from this player.
    const Case cases[] = {
        {CURRENCY_COIN, 150, 1000000000}, {CURRENCY_COIN_P, 150, 1000000000}, {CURRENCY_MONEY, 7, 100000000000LL},
        {CURRENCY_SOCIAL, 200, 200}, {CURRENCY_SOCIAL_P, 200, 200}, {CURRENCY_GOLD, 7, MAX_GOLD},
        {CURRENCY_GOLD_P, 7, MAX_GOLD}, {CURRENCY_MYSTICPOWDER, 9, 1000000}, {CURRENCY_LUCKYMILEAGE, 0, -1},
        {CURRENCY_CARD_POTION, 11, 999999}, {CURRENCY_MAGICITEM_POTION, 12, 999999}, {CURRENCY_RANK, 0, -1},
        {CURRENCY_PIECE, 0, -1}, {CURRENCY_PUZZLEMILEAGE, 0, -1}, {11, 0, -1}, {CURRENCY_CASH, 0, -1}, {99, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.held, player.getOwnCurrency(c.type)) << c.type;
        EXPECT_EQ(c.max, cPlayer::getMaxCurrency(c.type)) << c.type;
    }
    EXPECT_TRUE(player.overMaxCurrency(CURRENCY_SOCIAL, 1)) << "200 held, cap 200";
    EXPECT_FALSE(player.overMaxCurrency(CURRENCY_SOCIAL, 0));
    EXPECT_FALSE(player.overMaxCurrency(CURRENCY_RANK, INT64_MAX));
    EXPECT_FALSE(player.overMaxCurrency(CURRENCY_LUCKYMILEAGE, INT64_MAX)) << "lucky mileage has no cap";
    // With 150 held, 999999851 more makes 1000000001, one above the cap of 1000000000. One less
    // lands exactly on the cap and is allowed.
    EXPECT_TRUE(player.overMaxCurrency(CURRENCY_COIN, 999999851));
    EXPECT_FALSE(player.overMaxCurrency(CURRENCY_COIN, 999999850)) << "reaching the cap is allowed";
    // A plain 150 + INT64_MAX would overflow and could turn negative, which would look like a
    // total below the cap.
    EXPECT_TRUE(player.overMaxCurrency(CURRENCY_COIN, INT64_MAX)) << "no overflow";

    // Cash is not measured against a held amount: getOwnCurrency() gave 0 for it above, yet any
    // price counts as affordable.
    EXPECT_TRUE(player.hasCurrency(CURRENCY_CASH, INT64_MAX));
    // Holding exactly the price is enough: 3 + 4 = 7 covers 7 but not 8. This overload takes the
    // type and the amount together.
    EXPECT_TRUE(player.hasCurrency(Currency{CURRENCY_GOLD, 7}));
    EXPECT_FALSE(player.hasCurrency(Currency{CURRENCY_GOLD, 8}));
    cPlayer poor;
    EXPECT_TRUE(poor.hasCurrency(CURRENCY_GOLD, 0));
}

// Each pair is chosen so that its plain sum leaves the 64-bit range. The total must stop at the
// nearest limit instead of wrapping to the other sign.
TEST_F(PlayerTest, CurrencyTotalsStopAtTheLimitsOfTheRange) {
    cPlayer player;
    player.UI.Coin = INT64_MAX, player.UI.Coin_P = 1;
    player.UI.sPoint = INT64_MIN, player.UI.sPoint_P = -1;
    player.UI.Gold = INT64_MAX, player.UI.Gold_P = INT64_MAX;
    const struct {
        int type;
        int64_t held;
    } rows[] = {{CURRENCY_COIN, INT64_MAX}, {CURRENCY_SOCIAL_P, INT64_MIN}, {CURRENCY_GOLD, INT64_MAX}};
    for (const auto& row : rows) EXPECT_EQ(row.held, player.getOwnCurrency(row.type)) << row.type;
    EXPECT_TRUE(player.hasCurrency(CURRENCY_GOLD, INT64_MAX));
    // Even an amount of 0 is not covered, because the total is negative here and the comparison is
    // a plain "held at least the amount".
    EXPECT_FALSE(player.hasCurrency(CURRENCY_SOCIAL, 0));
    OPTION_CONSTANTS_LOADED = true;
    EXPECT_FALSE(player.overMaxCurrency(CURRENCY_SOCIAL, INT64_MIN)) << "the smallest total and a negative amount";
    // Wrapping arithmetic would make INT64_MAX + INT64_MAX equal to -2, which would pass as below
    // the cap. The check has to answer true without forming that sum.
    EXPECT_TRUE(player.overMaxCurrency(CURRENCY_COIN, INT64_MAX));
}

// Without a team the colour is the server seat. A team from 1 to 4 replaces it with a fixed
// colour, so the inner loop expects the same answer for all four seats.
TEST_F(PlayerTest, ColourByServerSeatOrTeam) {
    cPlayer player;
    for (int seat = 0; seat < 4; ++seat) {
        player.m_iSvrPNum = seat;
        player.Ps.Team = 0;
        EXPECT_EQ(seat, player.GetPlayerColor());
        // Indexed by team number: team 1 has colour 4, team 2 colour 1, team 3 colour 5 and team 4
        // colour 0. Entry 0 only fills the place of "no team" and is not read, since the loop
        // starts at 1.
        const int teamColours[] = {0, 4, 1, 5, 0};
        for (int team = 1; team <= 4; ++team) {
            player.Ps.Team = static_cast<uint8_t>(team);
            EXPECT_EQ(teamColours[team], player.GetPlayerColor()) << "team " << team << " seat " << seat;
        }
    }
    player.Ps.cChanceCardNo = 5;
    // Deleting names the card: number 4 leaves the held card 5 alone, and only the matching number
    // resets the field to 0.
    player.ChanceCardDel(4);
    EXPECT_EQ(5, player.Ps.cChanceCardNo);
    player.ChanceCardDel(5);
    EXPECT_EQ(0, player.Ps.cChanceCardNo);
}

// The string table is a process-wide singleton, so a test that loads texts has to drop it
// afterwards, or its entries would still be there for the next test.
class PlayerStringTest : public StringTableFolderTest {
protected:
    void TearDown() override {
        cSingleton<cStringTable>::purgeSharedClass();
        StringTableFolderTest::TearDown();
    }
};

// SetNewPlayer() swaps the nickname for its text only for a computer player, and only if the
// string table has an entry under that name. Either the account id or the play state can mark a
// computer player, and both ways are tried.
TEST_F(PlayerStringTest, ComputerPlayerNicknameKeyBecomesItsText) {
    Write("Data/ADD_ALL_EX", fixture::TextsFile({{"ai_name_1", "Robo"}}));
    ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    USERINFO user = Zeroed<USERINFO>();
    user.userUID = 5;
    // This account id marks the computer player here, since no play state is passed with it.
    std::snprintf(user.snsUID, sizeof(user.snsUID), "AIPLAYER");
    std::snprintf(user.NickName, sizeof(user.NickName), "ai_name_1");
    cPlayer player;
    // The last two arguments are the server seat and the client seat, in that order. They differ
    // so that a swap would show in the two seat checks below.
    player.SetNewPlayer(&user, nullptr, nullptr, 2, 1);
    EXPECT_TRUE(player.checkAIPlayer());
    EXPECT_EQ("Robo", player.UI.nickName());
    EXPECT_EQ(2, player.m_iSvrPNum);
    EXPECT_EQ(1, player.m_iPNum);

    // A name without an entry (an unknown key, or a text already) stays, and no missing text is reported.
    for (const char* name : {"no_such_key", "Computer Robo"}) {
        std::snprintf(user.NickName, sizeof(user.NickName), "%s", name);
        // Capturing starts right before the call and stops right after it, so any logged line must
        // come from the failed lookup.
        Q7LogCapture::Start();
        player.SetNewPlayer(&user, nullptr, nullptr, 0, 0);
        EXPECT_TRUE(Q7LogCapture::Stop().empty()) << name;
        EXPECT_EQ(name, player.UI.nickName());
    }

    // The nickname is again a valid key, but the account id is not the computer player's. This
    // shows that the text is used because of who the player is, not because the name happens to
    // match.
    std::snprintf(user.snsUID, sizeof(user.snsUID), "human");
    std::snprintf(user.NickName, sizeof(user.NickName), "ai_name_1");
    player.SetNewPlayer(&user, nullptr, nullptr, 0, 0);
    EXPECT_FALSE(player.checkAIPlayer());
    EXPECT_EQ("ai_name_1", player.UI.nickName()) << "a human's nickname is untouched";
    PLAYSTATE state = Zeroed<PLAYSTATE>();
    // The user record still says "human", so the flag in the play state alone must be enough. The
    // key is then translated again.
    state.bAIPlayer = 1;
    player.SetNewPlayer(&user, &state, nullptr, 0, 0);
    EXPECT_TRUE(player.checkAIPlayer());
    EXPECT_EQ("Robo", player.UI.nickName());
}

// The first half runs without rules tables, where every player is level 1 whatever the experience.
// The second half writes a small level file, loads it and walks over its thresholds.
TEST_F(PlayerTest, LevelFromTheRulesLevelTable) {
    cPlayer player;
    player.UI.exp = 5000;
    EXPECT_EQ(1, player.GetLevel()) << "no rules tables";
    EXPECT_EQ(1, global->GetMyLevel());
    EXPECT_TRUE(player.getLevelRewardItems(2).empty());

    testsupport::ScopedTempDir dir;
    std::vector<stLevelTableInfo> levels(3);
    std::memset(levels.data(), 0, levels.size() * sizeof(stLevelTableInfo));
    // Row n holds the experience at which level n + 1 starts: level 1 from 0, level 2 from 100 and
    // level 3 from 300.
    levels[0].iExp = 0, levels[1].iExp = 100, levels[2].iExp = 300;
    levels[1].iRewardIndex = 4;
    std::FILE* out = std::fopen(dir.file("PlayerLv.dat").c_str(), "wb");
    ASSERT_NE(nullptr, out);
    std::fwrite(levels.data(), sizeof(stLevelTableInfo), levels.size(), out);
    // The file must be closed before it is loaded, because buffered bytes may not have reached it
    // until then.
    std::fclose(out);
    CRgnInfo* rules = new CRgnInfo();
    ASSERT_TRUE(rules->LoadPlayerLv(dir.file("PlayerLv.dat").c_str()));
    // From here on the level lookups find a table through the global manager. The test gives the
    // rules object away and does not delete it.
    global->setRgnInfo(rules);

    // 99 is the last value of level 1: the level began at 0, the next one starts at 100, and one
    // point is missing.
    player.SetExp(99);
    EXPECT_EQ(1, player.GetLevel());
    EXPECT_EQ(0, player.GetLevelToExp());
    EXPECT_EQ(100, player.GetNextExp());
    EXPECT_EQ(1, player.getLevelupRemainExp());
    // Going from 99 to 100 crosses a threshold. 100 to 299 stays within level 2, and a falling
    // value is no level-up although it crosses 300.
    EXPECT_TRUE(player.isLevelup(99, 100));
    EXPECT_FALSE(player.isLevelup(100, 299));
    EXPECT_FALSE(player.isLevelup(300, 100));
    player.SetExp(100);
    // The plus sign turns the field into a temporary value. gtest takes its arguments by
    // reference, and this field sits at the unaligned offset 155 of the record.
    EXPECT_EQ(100, +player.UI.exp);
    EXPECT_EQ(2, player.GetLevel());
    // Experience far beyond the last threshold stays at the table's last level, 3.
    player.SetExp(1000000);
    EXPECT_EQ(3, player.GetLevel());
    // The manager reports the level of its own player, not of the object used above, so that
    // player's experience has to be set separately.
    global->GetMyPlayerInfo()->SetExp(100);
    EXPECT_EQ(2, global->GetMyLevel()) << "the local player's level";
    EXPECT_TRUE(player.getLevelRewardItems(9).empty()) << "no row of that level";
}

TEST_F(PlayerTest, DiamondTicketTimesAndTheDirectOpeningRate) {
    cPlayer player;
    EXPECT_FALSE(player.hasDiaTicket());
    // A marker value that is neither 0 nor 100, so the check below shows that
    // updateSubscriptionInfo() itself rewrites this shared cost.
    cCubeMessage::DirectCostValue = 55;
    // The three values are the ticket's item id, the time it ends and the time of the next reward.
    // A non-zero item id is what makes the player a ticket holder.
    player.updateSubscriptionInfo(CSC_SUBSCRIPTION_INFO{7001, kNow + 86399, kNow + 60});
    EXPECT_TRUE(player.hasDiaTicket());
    EXPECT_EQ(7001, player.getDiaTicketItemUid());
    EXPECT_EQ(100, cCubeMessage::DirectCostValue) << "no item tables: the full cost";
    // The reset time is in hours and is added to both remaining times as seconds. The cast comes
    // before the multiplication so that the product is computed in 64 bits.
    const int64_t hours = static_cast<int64_t>(SUBSCRIPTION_RESET_TIME) * 3600;
    EXPECT_EQ(86399 + hours, player.getDiaTicketRemainTime());
    EXPECT_EQ(60 + hours, player.getDiaTicketNextGetRemainTime());

    // With the reset hours at 0 the remaining time is just the end minus the current time, which
    // makes the day borders below easy to hit.
    SUBSCRIPTION_RESET_TIME = 0;
    EXPECT_EQ(0, player.getDiaTicketRemainTimeDay()) << "86,399 seconds are no whole day";
    // One second past the end: 86399 - 86400 = -1. Integer division by 86400 then gives day 0, not
    // day -1.
    setNow(kNow + 86400);
    EXPECT_EQ(-1, player.getDiaTicketRemainTime());
    EXPECT_EQ(0, player.getDiaTicketRemainTimeDay()) << "truncated toward zero";
    // One second earlier than the start leaves 86399 + 1 = 86400 seconds, exactly one whole day.
    setNow(kNow - 1);
    EXPECT_EQ(1, player.getDiaTicketRemainTimeDay());

    // The reward count is written directly into the record. The following update, with all zeros,
    // ends the ticket but must not wipe this neighbouring field.
    player.UI.SubScription_info.Subscription_Reward_count = 3;
    player.updateSubscriptionInfo(CSC_SUBSCRIPTION_INFO{0, 0, 0});
    EXPECT_FALSE(player.hasDiaTicket());
    EXPECT_EQ(3, player.getDiaTicketRewardCount()) << "other subscription fields keep their values";
}

// The differences between these times do not fit into 64 bits, so they must stop at the limits.
// The day count is then derived from the limited number of seconds.
TEST_F(PlayerTest, DiamondTicketTimesAtTheEndsOfTheRange) {
    cPlayer player;
    player.updateSubscriptionInfo(CSC_SUBSCRIPTION_INFO{7001, INT64_MAX, INT64_MAX});
    setNow(INT64_MIN);
    EXPECT_EQ(INT64_MAX, player.getDiaTicketRemainTime());
    EXPECT_EQ(INT64_MAX, player.getDiaTicketNextGetRemainTime());
    EXPECT_EQ(INT64_MAX / 86400, player.getDiaTicketRemainTimeDay());
    player.updateSubscriptionInfo(CSC_SUBSCRIPTION_INFO{7001, INT64_MIN, INT64_MIN});
    setNow(INT64_MAX);
    EXPECT_EQ(INT64_MIN, player.getDiaTicketRemainTime());
    EXPECT_EQ(INT64_MIN, player.getDiaTicketNextGetRemainTime());
}

// A full list keeps the first row of a repeated key, whereas a single update replaces the stored
// row. The end of the test checks which counters Clear() removes.
TEST_F(PlayerTest, PurchaseCountersKeepTheFirstOfEqualKeys) {
    cPlayer player;
    // The second value is the key and the third the count. Item 500 comes twice, and the later
    // count of 9 must not replace 2.
    player.onReceiveLimitItemBuyCount({{1, 500, 2}, {2, 500, 9}, {3, 501, 0}});
    EXPECT_EQ(2, +player.getItemBuyCounts().at(500).count);
    EXPECT_TRUE(player.hasLimitItemBuyCount(500));
    EXPECT_FALSE(player.hasLimitItemBuyCount(501)) << "count 0";
    EXPECT_FALSE(player.hasLimitItemBuyCount(502));
    Ms_DestServerInfo* server = new Ms_DestServerInfo();
    std::memset(server, 0, sizeof(*server));
    // With this flag set on the game server record, a purchase that is still stored with count 2
    // is reported as not made.
    server->bTest = 1;
    global->setGameServerInfo(server);
    EXPECT_FALSE(player.hasLimitItemBuyCount(500)) << "store review mode";

    // Here the values are the key, the reward count and the purchase count. The second row for key
    // 10 is ignored, and key 11 is stored although its purchase count of 0 makes the "has" query
    // false.
    player.onReceiveEventStoreBuyCount({{10, 1, 2}, {10, 5, 6}, {11, 0, 0}});
    EXPECT_TRUE(player.hasEventStoreBuyCount(10));
    EXPECT_EQ(2, player.getEventStoreBuyCount(10));
    EXPECT_EQ(1, player.getEventStoreRewardCount(10));
    EXPECT_FALSE(player.hasEventStoreBuyCount(11));
    EXPECT_EQ(0, player.getEventStoreBuyCount(12));
    EXPECT_EQ(0, player.getEventStoreRewardCount(12));
    // Unlike the list above, an update overwrites an existing key: 10 goes from 1 and 2 to 3 and
    // 4. The next call shows that an unknown key is added.
    player.onReceiveEventStoreBuyCountUpdate({10, 3, 4});
    player.onReceiveEventStoreBuyCountUpdate({12, 0, 1});
    EXPECT_EQ(4, player.getEventStoreBuyCount(10));
    EXPECT_EQ(3, player.getEventStoreRewardCount(10));
    EXPECT_EQ(1, player.getEventStoreBuyCount(12));

    player.m_nGamePlayReward = 5;
    player.UI.userUID = 9;
    player.bShutMouse = 1;
    // Clear() resets the user data and the item counts but leaves the three event rows 10, 11 and
    // 12. The last game's reward also stays and has its own ClearReward().
    player.Clear();
    EXPECT_EQ(0, player.getUserUid());
    EXPECT_EQ(0, player.bShutMouse);
    EXPECT_TRUE(player.getItemBuyCounts().empty());
    EXPECT_EQ(3u, player.getEventStoreBuyCounts().size()) << "sale-event counts survive Clear";
    EXPECT_EQ(5, player.m_nGamePlayReward) << "so does the last game's reward";
    player.ClearReward();
    EXPECT_EQ(0, player.m_nGamePlayReward);
}

}  // namespace
