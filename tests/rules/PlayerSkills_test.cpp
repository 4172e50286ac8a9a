// @file Tests of the players' skills in the turn engine: the set-up of held skills and abilities, the applying
// skill, firing and use limits, growth counters and their messages, and the debug switches.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rules/UserInfoSkills.h"
#include "tests/rules/ContentTablesFixture.h"
#include "tests/rules/SkillHost.h"
#include "text/RandomValue.h"

using rulestest::Growing;
using rulestest::Limited;
using rulestest::SkillHost;

namespace {

/// Little-endian bytes of 32-bit values, in order.
std::vector<uint8_t> Bytes(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> bytes;
    for (int32_t value : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return bytes;
}

/// The held skills of a type, in multimap order.
std::vector<HAVE_SKILL_INFO> HeldOf(SkillHost& host, int pnum, int type) {
    std::vector<HAVE_SKILL_INFO> held;
    const auto range = host.Info(pnum)->m_mapHaveSkill.equal_range(type);
    for (auto it = range.first; it != range.second; ++it) held.push_back(it->second);
    return held;
}

}  // namespace

TEST(PlayerSkills, SetUpBuildsHeldSkillsAndTheThreeAbilityVectors) {
    SkillHost host("setup");
    host.StartPlaying({false, false});
    // A card skill with two details, a use limit and growth; a collection buff; an accessory.
    SKILL_UID_INFO& card = host.table.Add(1, SKILL_TYPE_PASS_MONEY_BOOSTER, 10, 30, SKILL_TYPE_FIND_GOLD_BOX, 50);
    card.skillactivecount_Min = 1;
    card.skillactivecount_Max = 3;
    card.growSkillType = GROW_SKILL_TYPE_ACTIVE_CLEAR;
    card.growApplyTurn = 5;
    card.growValue = 4;
    card.ability[0] = 5;
    card.maxAbility[0] = 15;
    SKILL_UID_INFO& buff = host.table.Add(2, SKILL_TYPE_MY_LAND_PASSMONEY_TO_MONEY, 40);
    buff.ability[1] = 7;
    buff.maxAbility[1] = 7;
    SKILL_UID_INFO& accessory = host.table.Add(3, SKILL_TYPE_PASS_MONEY_BOOSTER, 20, 60);
    accessory.MaxEnchantNum = 4;
    accessory.ability[2] = 10;
    accessory.maxAbility[2] = 30;
    SKILL_UID_INFO& timed = host.table.Add(4, SKILL_TYPE_JACKKNIFE, 5);
    timed.ability[2] = 100;

    USERINFO& user = host.room.m_stUserInfo[0];
    user.activeSlotNum = 2;
    user.skillSlotinfo[0].SkillUID = 3;
    user.skillSlotinfo[0].enchantNum = 2;
    user.skillSlotinfo[1].SkillUID = 0;  // an empty slot is skipped
    user.stCharInfo.Ability[2] = 3;
    user.stCharInfo.EnchantAbility[2] = 4;
    SetSkillBuff(user, 0, 77, 4, 0);
    const std::vector<stBOARD_CARDSKILLINFO> rows = {
        {1, 1, 11, 6, 0},   // card skill at level 6 of 11
        {2, 1, 5, 1, 1},    // collection buff at its lowest level
        {999, 1, 5, 5, 0},  // no record: skipped
    };
    host.Info(0)->m_mapHaveSkill.insert(std::make_pair(SKILL_TYPE_BACKWARD, HAVE_SKILL_INFO{}));  // replaced
    host.room.SetAbility_and_HaveSkillInfo(0, rows);

    const CGamePlayInfo* info = host.Info(0);
    EXPECT_EQ(4u, info->m_mapHaveSkill.size());
    const std::vector<HAVE_SKILL_INFO> booster = HeldOf(host, 0, SKILL_TYPE_PASS_MONEY_BOOSTER);
    ASSERT_EQ(2u, booster.size());
    // The card skill first (source 1, 10 + trunc(20 / 10 x 5)), then the accessory (source 0, 20 + 40 / 4 x 2).
    EXPECT_EQ(1, booster[0].iSkillUID);
    EXPECT_EQ(1, booster[0].nType);
    EXPECT_EQ(20, booster[0].iSkillValue);
    EXPECT_EQ(6, booster[0].iLevel);
    EXPECT_EQ(11, booster[0].iMaxLevel);
    EXPECT_EQ(1, booster[0].iActiveCountMin);
    EXPECT_EQ(3, booster[0].iActiveCountMax);
    EXPECT_EQ(GROW_SKILL_TYPE_ACTIVE_CLEAR, booster[0].iGrowSkillType);
    EXPECT_EQ(0, booster[0].bSecondSkill);
    EXPECT_EQ(3, booster[1].iSkillUID);
    EXPECT_EQ(0, booster[1].nType);
    EXPECT_EQ(40, booster[1].iSkillValue);
    EXPECT_EQ(2, booster[1].iLevel);
    EXPECT_EQ(4, booster[1].iMaxLevel);
    // The second detail: no use limit, no growth, marked second.
    const std::vector<HAVE_SKILL_INFO> second = HeldOf(host, 0, SKILL_TYPE_FIND_GOLD_BOX);
    ASSERT_EQ(1u, second.size());
    EXPECT_EQ(50, second[0].iSkillValue);
    EXPECT_EQ(0, second[0].iActiveCountMin);
    EXPECT_EQ(0, second[0].iActiveCountMax);
    EXPECT_EQ(-1, second[0].iGrowSkillType);
    EXPECT_EQ(-1, second[0].iGrowApplyTurn);
    EXPECT_EQ(-1, second[0].iGrowValue);
    EXPECT_EQ(1, second[0].bSecondSkill);
    const std::vector<HAVE_SKILL_INFO> buffSkill = HeldOf(host, 0, SKILL_TYPE_MY_LAND_PASSMONEY_TO_MONEY);
    ASSERT_EQ(1u, buffSkill.size());
    EXPECT_EQ(3, buffSkill[0].nType);
    EXPECT_EQ(40, buffSkill[0].iSkillValue);

    EXPECT_EQ(10, info->m_iCardAbility[0]);
    EXPECT_EQ(7, info->m_iBuffAbility[1]);
    EXPECT_EQ(20, info->m_iSkillSlotAbility[2]);  // 10 + (30 - 10) / 4 x 2
    EXPECT_EQ(10, host.GetApplyAbility_char(0, 0));
    EXPECT_EQ(20, host.GetApplyAbility_skillSlot(2, 0));
    // Card 3 + dice 4, the accessories 20, the buff slot's skill 100.
    EXPECT_EQ(127, host.GetApplyAbility(2, 0));
    EXPECT_EQ(100, host.GetApplyAbilityNotCorrect(0, 0));  // (0 + 0 + 10) x 10
    for (int bad : {-1, 13}) {
        EXPECT_EQ(0, host.GetApplyAbility(bad, 0));
        EXPECT_EQ(0, host.GetApplyAbility_char(bad, 0));
    }
    EXPECT_EQ(0, host.GetApplyAbility(2, 4));

    // The fired-skill record of the chosen held skill: the accessory's 40 beats the card's 20.
    ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();
    EXPECT_EQ(40, host.GetApplySkill(SKILL_TYPE_PASS_MONEY_BOOSTER, 0, out, -1));
    EXPECT_EQ(3, out.iSkillUID);
    EXPECT_EQ(0, out.nType);
    EXPECT_EQ(0, out.iActiveType);
    EXPECT_EQ(50, host.GetApplySkill(SKILL_TYPE_FIND_GOLD_BOX, 0, out, -1));
    EXPECT_EQ(1, out.iActiveType);

    // A second set-up replaces everything.
    user.activeSlotNum = 0;
    host.room.SetAbility_and_HaveSkillInfo(0, {});
    EXPECT_TRUE(host.Info(0)->m_mapHaveSkill.empty());
    EXPECT_EQ(0, host.GetApplyAbility_skillSlot(2, 0));
}

TEST(PlayerSkills, TheApplyingSkillIsTheHighestEligibleOneWithinItsUseLimit) {
    SkillHost host("apply");
    host.StartPlaying({false, false});
    ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();

    // Two accessories of one type: the higher value; on a tie the earlier one.
    host.Give(0, SKILL_TYPE_PASS_MONEY_BOOSTER, 20);
    const int high = host.Give(0, SKILL_TYPE_PASS_MONEY_BOOSTER, 35);
    host.Give(0, SKILL_TYPE_PASS_MONEY_BOOSTER, 35);
    EXPECT_EQ(35, host.GetApplySkill(SKILL_TYPE_PASS_MONEY_BOOSTER, 0, out, -1));
    EXPECT_EQ(high, out.iSkillUID);

    // A passive group applies only where its table lets it (map kind and landmark index).
    host.Give(1, SKILL_TYPE_JACKKNIFE, 10);
    const int passive = host.Give(1, SKILL_TYPE_JACKKNIFE, 90, [](SKILL_UID_INFO& r) { r.groupIdx = 7; });
    host.table.AddPassive(7, MapKind_World_8, 3);
    EXPECT_EQ(90, host.GetApplySkill(SKILL_TYPE_JACKKNIFE, 1, out, 3));
    EXPECT_EQ(passive, out.iSkillUID);
    EXPECT_EQ(10, host.GetApplySkill(SKILL_TYPE_JACKKNIFE, 1, out, -1));

    // Limit 1 + trunc(2 / 10 x 5) = 2 at level 5 of 10; then the type answers 0 and the lower one is not tried.
    SKILL_UID_INFO& limited = host.table.Add(50, SKILL_TYPE_BROKEN_ANGEL, 100);
    Limited(1, 3)(limited);
    host.Give(2, SKILL_TYPE_BROKEN_ANGEL, 60);
    host.room.SetHaveSkillInfoInsert(2, 100, SKILL_TYPE_BROKEN_ANGEL, 1, 5, 10, &limited, false);
    for (int use = 1; use <= 2; ++use) {
        ASSERT_TRUE(host.SkillActiveCheck(2, SKILL_TYPE_BROKEN_ANGEL, out, -1, false, true, 0, nullptr));
        EXPECT_EQ(50, out.iSkillUID);
        EXPECT_EQ(2 - use, out.iLimitSkill_RemainCount);
        EXPECT_EQ(2, out.iLimitSkill_MaxCount);
    }
    EXPECT_EQ(0, host.GetApplySkill(SKILL_TYPE_BROKEN_ANGEL, 2, out, -1));
    EXPECT_EQ(0, out.iSkillType);
    EXPECT_FALSE(host.SkillActiveCheck(2, SKILL_TYPE_BROKEN_ANGEL, out, -1, false, true, 0, nullptr));
    // A use not counted leaves the limit; an unlimited skill keeps -1, -1.
    host.Give(3, SKILL_TYPE_BROKEN_ANGEL, 100);
    ASSERT_TRUE(host.SkillActiveCheck(3, SKILL_TYPE_BROKEN_ANGEL, out, -1, false, true, 0, nullptr));
    EXPECT_EQ(-1, out.iLimitSkill_RemainCount);

    // Out of range: 0 and the record untouched; a player without the type: 0 and a cleared record.
    out.iSkillUID = 77;
    EXPECT_EQ(0, host.GetApplySkill(0, 0, out, -1));
    EXPECT_EQ(0, host.GetApplySkill(SKILL_TYPE_MAX, 0, out, -1));
    EXPECT_EQ(0, host.GetApplySkill(SKILL_TYPE_JACKKNIFE, 4, out, -1));
    EXPECT_EQ(77, out.iSkillUID);
    EXPECT_EQ(0, host.GetApplySkill(SKILL_TYPE_JACKKNIFE, 0, out, -1));
    EXPECT_EQ(0, out.iSkillUID);
}

TEST(PlayerSkills, UseLimitsScaleWithTheLevel) {
    SkillHost host("limits");
    host.StartPlaying({false});
    SKILL_UID_INFO& record = host.table.Add(60, SKILL_TYPE_JACKKNIFE, 50);
    Limited(2, 6)(record);
    struct Row {
        bool accessoryScale;
        int low, level, maxLevel;
        int limit;
    };
    const Row rows[] = {
        {true, 0, 5, 10, 4},   // 2 + trunc(4 / 10 x 5)
        {true, 0, 3, 1, 2},    // maximum below 2: ratio 0
        {false, 0, 3, 4, 5},   // 2 + trunc(4 / 4 x 3)
        {false, 0, 3, 0, 2},   // maximum below 1: ratio 0
        {true, 1, 4, 4, 6},    // 2 + trunc(4 / 3 x 3)
    };
    for (const Row& row : rows) {
        host.Info(0)->m_mapSkillLimit.clear();
        EXPECT_TRUE(host.SkillLimitCountCheck(0, row.low, row.level, row.maxLevel, row.accessoryScale, 60));
        EXPECT_EQ(row.limit, host.Info(0)->m_mapSkillLimit.at(60).iMaxCount);
        EXPECT_EQ(0, host.Info(0)->m_mapSkillLimit.at(60).iCount);
    }
    // Unlimited records and missing records answer true without an entry.
    host.table.Add(61, SKILL_TYPE_JACKKNIFE, 50);
    host.Info(0)->m_mapSkillLimit.clear();
    EXPECT_TRUE(host.SkillLimitCountCheck(0, 0, 1, 1, true, 61));
    EXPECT_TRUE(host.SkillLimitCountCheck(0, 0, 1, 1, true, 404));
    EXPECT_TRUE(host.Info(0)->m_mapSkillLimit.empty());
}

TEST(PlayerSkills, FiringDrawsTheSkillPercentAndAnnouncesTheEffect) {
    SkillHost host("fire");
    host.StartPlaying({false, false});
    ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();
    const int sure = host.Give(0, SKILL_TYPE_JACKKNIFE, 100);
    host.Give(1, SKILL_TYPE_JACKKNIFE, 99);
    host.Give(2, SKILL_TYPE_JACKKNIFE, 1);

    // The draw is GetBigRandomValue(1, 100): 100 only at the generator's largest value, so a skill of 99
    // fires unless the generator gives exactly that value; a skill of 100 fires without a draw.
    struct Row {
        long generator;  ///< lrand48's next value
        int draw;        ///< the skill draw it gives
        bool fires[3];   ///< skills of 100, 99 and 1
    };
    const Row rows[] = {
        {0, 1, {true, true, true}},
        {21691754, 1, {true, true, true}},            // the last value of the first step
        {21691755, 2, {true, true, false}},
        {1073741823, 50, {true, true, false}},
        {2147483646, 99, {true, true, false}},        // the value below the largest
        {2147483647, 100, {true, false, false}},      // the largest
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.generator);
        contenttest::NextLrand48Is(row.generator);
        EXPECT_EQ(row.draw, CBoardProcessBase::DrawSkillPercent());
        for (int pnum = 0; pnum < 3; ++pnum) {
            contenttest::NextLrand48Is(row.generator);
            EXPECT_EQ(row.fires[pnum],
                      host.SkillActiveCheck(pnum, SKILL_TYPE_JACKKNIFE, out, -1, true, true, 0, nullptr))
                << "player " << pnum;
            // A skill of 100 draws nothing: the generator's next value is still the row's.
            if (pnum == 0) {
                EXPECT_EQ(row.generator, lrand48());
            }
        }
    }
    for (int wanted : {1, 2, 50, 99, 100}) {
        contenttest::NextSkillDrawIs(wanted);
        EXPECT_EQ(wanted, CBoardProcessBase::DrawSkillPercent());
    }
    // Drawn from a seeded generator, a skill of 99 fires every time.
    srand48(5);
    int missed = 0;
    for (int i = 0; i < 20000; ++i)
        missed += host.SkillActiveCheck(1, SKILL_TYPE_JACKKNIFE, out, -1, false, false, 0, nullptr) ? 0 : 1;
    EXPECT_EQ(0, missed);

    // The effect message: owner, the record, no target, delay 0, no value.
    host.Clear();
    int value = 0;
    ASSERT_TRUE(host.SkillActiveCheck(0, SKILL_TYPE_JACKKNIFE, out, -1, true, false, 0, &value));
    EXPECT_EQ(100, value);
    ASSERT_EQ(1u, host.Of(SC_SKILL_EFFECT).size());
    const std::vector<uint8_t> expected =
        Bytes({0, sure, SKILL_TYPE_JACKKNIFE, 0, 0, -1, -1, 0, -1, -1, 0, -1});
    EXPECT_EQ(expected, host.Of(SC_SKILL_EFFECT)[0].body);
    EXPECT_EQ(48u, sizeof(SScSkillEffect));
    // No effect message when not asked; an override of 100 fires a 5 % skill as an amount.
    host.Clear();
    host.Give(2, SKILL_TYPE_LOAN_BOOSTER, 5);
    contenttest::NextPercentIs(100);
    ASSERT_TRUE(host.SkillActiveCheck(2, SKILL_TYPE_LOAN_BOOSTER, out, -1, false, true, 100, &value));
    EXPECT_EQ(5, value);
    EXPECT_TRUE(host.Of(SC_SKILL_EFFECT).empty());

    // Skills that end in a move wait while another skill move is pending.
    host.Give(3, SKILL_TYPE_HEALING_TRAVEL, 100);
    host.Give(3, SKILL_TYPE_JACKKNIFE, 100);
    host.Info(3)->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START] = 1;
    EXPECT_FALSE(host.SkillActiveCheck(3, SKILL_TYPE_HEALING_TRAVEL, out, -1, true, true, 0, nullptr));
    EXPECT_TRUE(host.SkillActiveCheck(3, SKILL_TYPE_JACKKNIFE, out, -1, true, true, 0, nullptr));
    host.Info(3)->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START] = 0;
    EXPECT_TRUE(host.SkillActiveCheck(3, SKILL_TYPE_HEALING_TRAVEL, out, -1, true, true, 0, nullptr));
}

TEST(PlayerSkills, FailedDrawsGrowACountedSkillUntilItsCapAndAFiringResetsIt) {
    SkillHost host("grow3");
    host.StartPlaying({false, false});
    const int uid = host.Give(0, SKILL_TYPE_JACKKNIFE, 10, Growing(GROW_SKILL_TYPE_ACTIVE_CLEAR, 5, 4));
    ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();
    host.Clear();
    for (int fail = 0; fail < 7; ++fail) {
        contenttest::NextSkillDrawIs(100);
        EXPECT_FALSE(host.SkillActiveCheck(0, SKILL_TYPE_JACKKNIFE, out, -1, true, true, 0, nullptr));
    }
    EXPECT_EQ(5, host.GetGrowActiveCount(0, uid));
    EXPECT_EQ(30, host.GetApplySkill(SKILL_TYPE_JACKKNIFE, 0, out, -1));  // 10 + min(7, 5) x 4
    // One growth message per counted failure (five), each with the step and the grown value.
    const std::vector<rulestest::RecordedPacket> grown = host.Of(SC_SKILL_GROW_EFFECT);
    ASSERT_EQ(5u, grown.size());
    for (size_t i = 0; i < grown.size(); ++i)
        EXPECT_EQ(Bytes({0, uid, 4, 0, 10 + 4 * static_cast<int>(i + 1)}), grown[i].body);
    EXPECT_EQ(20u, sizeof(SScSkillGrowEffect));
    // The firing resets the count (kept as 0).
    contenttest::NextSkillDrawIs(1);
    EXPECT_TRUE(host.SkillActiveCheck(0, SKILL_TYPE_JACKKNIFE, out, -1, true, true, 0, nullptr));
    EXPECT_EQ(0, host.GetGrowActiveCount(0, uid));
    EXPECT_EQ(1u, host.Info(0)->m_mapGrowActiveCount.count(uid));
    EXPECT_EQ(10, host.GetApplySkill(SKILL_TYPE_JACKKNIFE, 0, out, -1));
    // Setting an absent count leaves it absent.
    host.SetGrowActiveCount(0, 404, 3);
    EXPECT_EQ(0u, host.Info(0)->m_mapGrowActiveCount.count(404));
}

TEST(PlayerSkills, TurnGrowthFollowsTheTurnsPlayedAndIsAnnouncedOnItsTurn) {
    SkillHost host("growturn");
    host.StartPlaying({false, false});
    const int inc = host.Give(0, SKILL_TYPE_JACKKNIFE, 10, Growing(GROW_SKILL_TYPE_INC, 10, 2));
    host.Give(1, SKILL_TYPE_JACKKNIFE, 50, Growing(GROW_SKILL_TYPE_DEC, 10, 3));
    host.Give(2, SKILL_TYPE_JACKKNIFE, 50, Growing(GROW_SKILL_TYPE_FIX, 10, 7));
    ROOMINFO* room = host.room.GetRoomInfo();
    room->shMAXGameTurnCount = 30;
    struct Row {
        int played;
        int inc, dec, fix;
        size_t announced;
    };
    for (const Row& row : {Row{9, 10, 50, 50, 0}, Row{10, 12, 47, 57, 1}, Row{11, 14, 44, 57, 0}}) {
        SCOPED_TRACE(row.played);
        room->shLeftGameTurnCount = static_cast<int16_t>(30 - row.played);
        ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();
        EXPECT_EQ(row.inc, host.GetApplySkill(SKILL_TYPE_JACKKNIFE, 0, out, -1));
        EXPECT_EQ(row.dec, host.GetApplySkill(SKILL_TYPE_JACKKNIFE, 1, out, -1));
        EXPECT_EQ(row.fix, host.GetApplySkill(SKILL_TYPE_JACKKNIFE, 2, out, -1));
        host.Clear();
        host.ProcessPlayerTurn(0);
        ASSERT_EQ(row.announced, host.Of(SC_SKILL_GROW_EFFECT).size());
        if (row.announced) {
            EXPECT_EQ(Bytes({0, inc, 2, 0, 12}), host.Of(SC_SKILL_GROW_EFFECT)[0].body);
        }
    }
}

TEST(PlayerSkills, DiceFunctionGrowthAndCountedEvents) {
    SkillHost host("growdice");
    host.StartPlaying({false, false, false});
    ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();
    host.Give(0, SKILL_TYPE_DICE_ACCURACY, 20, Growing(GROW_SKILL_TYPE_DICE_FUNC, 0, 15));
    EXPECT_EQ(20, host.GetApplySkill(SKILL_TYPE_DICE_ACCURACY, 0, out, -1));
    host.Info(0)->m_iUseDiceFuncKind = 1;
    EXPECT_EQ(35, host.GetApplySkill(SKILL_TYPE_DICE_ACCURACY, 0, out, -1));

    // Opponents' doubles (kind 5) and monopoly warnings (kind 6) count like failed draws.
    const int doubles = host.Give(1, SKILL_TYPE_DICE_ACCURACY, 20, Growing(GROW_SKILL_TYPE_OTHER_DOUBLE_UP, 2, 5));
    const int monopoly = host.Give(2, SKILL_TYPE_DICE_ACCURACY, 20, Growing(GROW_SKILL_TYPE_MONOPOLY_UP, 3, 6));
    // A passive-group skill counts only where it does not apply.
    const int passive = host.Give(2, SKILL_TYPE_DICE_ACCURACY, 1, [](SKILL_UID_INFO& r) {
        Growing(GROW_SKILL_TYPE_MONOPOLY_UP, 3, 6)(r);
        r.groupIdx = 4;
    });
    host.table.AddPassive(4, MapKind_World_8, 2);
    host.Clear();
    for (int event = 0; event < 3; ++event) {
        host.SendSkillCountingGrowItem(1, SKILL_TYPE_DICE_ACCURACY, GROW_SKILL_TYPE_OTHER_DOUBLE_UP, -1);
        host.SendSkillCountingGrowItem(2, SKILL_TYPE_DICE_ACCURACY, GROW_SKILL_TYPE_MONOPOLY_UP, 2);
    }
    EXPECT_EQ(2, host.GetGrowActiveCount(1, doubles));  // capped at 2
    EXPECT_EQ(3, host.GetGrowActiveCount(2, monopoly));
    EXPECT_EQ(0, host.GetGrowActiveCount(2, passive));
    EXPECT_EQ(30, host.GetApplySkill(SKILL_TYPE_DICE_ACCURACY, 1, out, -1));
    EXPECT_EQ(38, host.GetApplySkill(SKILL_TYPE_DICE_ACCURACY, 2, out, -1));
    EXPECT_EQ(5u, host.Of(SC_SKILL_GROW_EFFECT).size());
    // The wrong kind or type counts nothing.
    host.SendSkillCountingGrowItem(1, SKILL_TYPE_DICE_ACCURACY, GROW_SKILL_TYPE_MONOPOLY_UP, -1);
    host.SendSkillCountingGrowItem(1, SKILL_TYPE_JACKKNIFE, GROW_SKILL_TYPE_OTHER_DOUBLE_UP, -1);
    EXPECT_EQ(5u, host.Of(SC_SKILL_GROW_EFFECT).size());
    EXPECT_FALSE(host.AddGrowActiveCount(0, 404));
}

TEST(PlayerSkills, NoRequestReachesTheDebugAndCheatSwitches) {
    SkillHost host("cheats");
    host.StartPlaying({false, false, true, true});
    host.Give(0, SKILL_TYPE_JACKKNIFE, 10);
    ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();
    // Every request id with bodies of all zeros, all ones and a pattern, from every seat and a stranger.
    std::vector<uint8_t> body(4096);
    for (int fill : {0x00, 0xFF, 0x01}) {
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(fill == 0x01 ? i * 37 : fill);
        for (int id = 0; id < 65536; ++id)
            for (int sender : {500, 501, 502, 503, 7})
                host.room.RecvRequest(sender, id, body.data(), static_cast<int>(body.size()));
    }
    EXPECT_FALSE(host.room.IsDebugSwitchOn());
    EXPECT_FALSE(host.IsDebugSkillTableOn());
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(0, host.room.GetCheatPassmoney(seat));
    int dice[2] = {3, 4};
    host.ProcessRemoveCheatDiceValue(dice);
    EXPECT_EQ(3, dice[0]);
    EXPECT_EQ(4, dice[1]);

    // Only a host class switches the debug skill table on; an engine reset switches it off.
    SkillHost clean("cheats2");
    clean.StartPlaying({false});
    clean.Give(0, SKILL_TYPE_JACKKNIFE, 10);
    clean.DebugSkill(0, SKILL_TYPE_JACKKNIFE, 4242, 77);
    EXPECT_EQ(77, clean.GetApplySkill(SKILL_TYPE_JACKKNIFE, 0, out, -1));
    EXPECT_EQ(4242, out.iSkillUID);
    clean.ResetBoardProcess(false);
    EXPECT_FALSE(clean.IsDebugSkillTableOn());
    EXPECT_EQ(10, clean.GetApplySkill(SKILL_TYPE_JACKKNIFE, 0, out, -1));
}

TEST(PlayerSkills, TheRuleChangeBoardSkillsFireThroughTheirChecks) {
    SkillHost host("rulechange");
    host.StartPlaying({false, false});
    host.Give(0, SKILL_TYPE_HERMES_SHOES, 100);
    host.Give(0, SKILL_TYPE_CHANGE_LAND_UP_RANGE, 100);
    EXPECT_TRUE(host.SendHermesShose(0));
    EXPECT_FALSE(host.SendHermesShose(1));
    EXPECT_TRUE(host.SendChangeLandUpRange(0));
    EXPECT_FALSE(host.SendChangeLandUpRange(1));
    // The hammer needs an own city without a landmark; the upgraded one is free.
    host.Own(5, 1, {PROPERTY_KIND_LAND});
    host.Give(1, SKILL_TYPE_HEPHAESTOS_HAMMER, 100);
    host.SendHephaestosHemmer(1);
    EXPECT_EQ(1, host.GetBuildOfferKind());
    host.Give(1, SKILL_TYPE_HEPHAESTOS_HAMMER_EX, 100);
    host.SendHephaestosHemmer(1);
    EXPECT_EQ(2, host.GetBuildOfferKind());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, SKILL_TYPE_HERMES_SHOES},
                                                 {0, SKILL_TYPE_CHANGE_LAND_UP_RANGE},
                                                 {1, SKILL_TYPE_HEPHAESTOS_HAMMER},
                                                 {1, SKILL_TYPE_HEPHAESTOS_HAMMER_EX}}),
              host.Effects());
}

TEST(PlayerSkills, AnOpponentsDoubleCountsForTheOtherPlayersSkills) {
    SkillHost host("doubles");
    host.StartPlaying({false, false, false});
    const int mine = host.Give(0, SKILL_TYPE_DICE_ACCURACY, 20, Growing(GROW_SKILL_TYPE_OTHER_DOUBLE_UP, 5, 5));
    const int second = host.Give(1, SKILL_TYPE_DICE_ACCURACY, 20, Growing(GROW_SKILL_TYPE_OTHER_DOUBLE_UP, 5, 5));
    const int third = host.Give(2, SKILL_TYPE_DICE_ACCURACY, 20, Growing(GROW_SKILL_TYPE_OTHER_DOUBLE_UP, 5, 5));
    ASSERT_TRUE(host.OnlyPair(4, 4));
    host.SetNowTurnPNum(0);
    host.GetGamePlayInfo(0)->m_stDoneThrowDice = SCsDoneThrowDice{500, 0.0f, 0};
    host.SetTurnState(TURN_STATE_THROW_DICE, 0, false, true, 0);
    host.ProcessDoneThrowDice(nullptr, false, false);
    EXPECT_EQ(1, +(host.Info(0)->m_iDoubleCount));
    EXPECT_EQ(0, host.GetGrowActiveCount(0, mine));
    EXPECT_EQ(1, host.GetGrowActiveCount(1, second));
    EXPECT_EQ(1, host.GetGrowActiveCount(2, third));
}

// The dice ability skill draws as every skill does: one of 99 forces the double at each first throw, since the
// draw gives 100 only at the generator's largest value (a uniform 1..100 would miss about one throw in 100).
TEST(PlayerSkills, ADiceAbilityOf99ForcesTheDoubleOfEveryFirstThrow) {
    SkillHost host("diceability");
    host.StartPlaying({false, false});
    const int uid = host.Give(0, SKILL_TYPE_DICE_ABILITY_UP, 99);
    ASSERT_TRUE(host.OnlyPair(1, 2));
    host.SetNowTurnPNum(0);
    srand48(11);
    int forced = 0;
    const int throws = 2000;
    for (int i = 0; i < throws; ++i) {
        host.Info(0)->m_iDoubleCount = 0;
        host.GetGamePlayInfo(0)->m_stDoneThrowDice = SCsDoneThrowDice{500, 0.0f, 0};
        host.SetTurnState(TURN_STATE_THROW_DICE, 0, false, true, 0);
        host.Clear();
        host.ProcessDoneThrowDice(nullptr, false, false);
        const std::vector<rulestest::RecordedPacket> results = host.Of(SC_DONE_THROW_DICE);
        ASSERT_EQ(1u, results.size());
        const SScDoneThrowDice result = results[0].As<SScDoneThrowDice>();
        if (result.stSkillDiceAbility.iSkillUID == uid && result.iDice[0] == result.iDice[1]) ++forced;
    }
    EXPECT_EQ(throws, forced);
}
