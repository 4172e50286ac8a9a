// @file The boss-raid board on the generated data set: towers, the boss appearing with its hit points, heals,
// the attack throw with the weak point and the damage formula, rewards, counter-attacks, levels and the kill.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rules/TarnelItemManager.h"
#include "tests/rules/EconomyHost.h"

using rulestest::EconomyHost;
using rulestest::RecordedPacket;

namespace {

/// The item tables of the equipped card: item 1001 is a card of character 1, grade 2.
class BossItems : public TarnelItemManager {
public:
    BossItems() {
        _ITEM_INFO item;
        std::memset(&item, 0, sizeof(item));
        item.itemInfoUID = 1001;
        item.characterType = 1;
        m_mapItemInfo[1001] = item;
        _CARD_ABILITY_TABLE_INFO card{};
        card.characterType = 1;
        card.cardGrade = 2;
        m_mapCardAbility[1] = card;
    }
};

/// Towers on blocks 8 and 24 (bosses of the default tables: 8 with 1000/1500/2000 hit points, counter 3,
/// heal 5 %, reward 20 % of the salary); attack rows: grade 2 -> 40, card level 0 -> 5, levels 1..3 -> 10,
/// 20, 30, festivals 0 -> 0; weak point 7 (damage 150 %) or 12 (300 %).
void BossBoard(RulesDataSet& set) {
    set.board[8].ePosType = PosType_Top;
    set.board[24].ePosType = PosType_Top;
    set.userAtt = {USER_ATT{0, 1, 2, 40}, USER_ATT{0, 2, 0, 5}, USER_ATT{0, 3, 1, 10}, USER_ATT{0, 3, 2, 20},
                   USER_ATT{0, 3, 3, 30}, USER_ATT{0, 4, 0, 0}};
}

class BossHost : public EconomyHost {
public:
    explicit BossHost(const std::string& name) : EconomyHost("boss_" + name, BossBoard) {
        room.GetRoomInfo()->mapKind = MapKind_Adventure;
        options[197] = 1;  // tower level-up
        options[199] = 1;  // attack level-up
        options[120] = 3;  // level maximum
        options[121] = 2;  // heals
        options[119] = 10; // money per damage
    }
    TarnelItemManager* GetItemManager() override { return &items; }
    void Start(int players) {
        ASSERT_TRUE(loaded);
        if (players == 2) StartPlaying({false, false});
        if (players == 3) StartPlaying({false, false, false});
        if (players == 4) StartPlaying({false, false, false, false});
        room.LoadBossTopInfo();
        for (int seat = 0; seat < 4; ++seat) room.m_stUserInfo[seat].stCharInfo.itemInfoUID = 1001;
        salary = 1000;
        m_tWithdrawMoney = 1000;
        Clear();
    }
    BossItems items;
};

}  // namespace

TEST(BossRaid, TowerVisitsCountDownAndTheBossAppearsOnTheUsedUpTower) {
    BossHost host("cycle");
    host.Start(2);
    EXPECT_EQ(+(host.GetStructInfo(8)->topCount), 3);
    EXPECT_EQ(+(host.GetStructInfo(5)->topCount), -1);
    host.GetStructInfo(8)->topCount = 1;
    host.Stand(0, 8);
    host.ProcessTop();
    EXPECT_EQ(+(host.GetStructInfo(8)->topCount), 0);
    EXPECT_EQ(host.Of(SC_TOP_UPDATE).at(0).As<SScTopUpdate>().iTopCount, 0);
    EXPECT_EQ(host.GetGamePlayInfo(0)->m_iLevel, 2);
    EXPECT_EQ(host.Of(SC_LEVELUP_PLAYUP_UPDATE).at(0).As<SScLevelUpPlayUpdate>().cLevelUpType, 1);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_LEVELUP_TOP_EFFECT);

    const int64_t money = host.Money(0);
    host.ProcessTurnState(false);  // state 38: the boss comes out
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_BOSS_REGEN_EFFECT);
    const SScRegenBossUpdate regen = host.Of(SC_REGEN_BOSS_UPDATE).at(0).As<SScRegenBossUpdate>();
    EXPECT_EQ(regen.iBossId, 8);
    EXPECT_EQ(regen.iBossMaxHp, 1000);  // two live players
    EXPECT_EQ(host.Money(0), money + 200);
    EXPECT_EQ(regen.sScPlayMoneyState.iDstSvrPNum, 0);
    EXPECT_EQ(+(host.GetStructInfo(24)->topCount), 0);
    EXPECT_EQ(host.GetStructInfo(8)->bTopOwnerFlag, 1);

    host.ProcessTurnState(false);  // state 37: the attack question with a weak point
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_BOSS_ATTACK);
    const int weak = host.Of(SC_ATTACK_BOSS_ASK_UPDATE).at(0).As<SScAttcakBossAskUpdate>().iWeakPoint;
    EXPECT_TRUE(weak == 7 || weak == 12);
    EXPECT_EQ(host.room.m_iBossDicePercent, weak);
}

TEST(BossRaid, HitPointsFollowTheLivePlayers) {
    for (int players : {2, 3, 4}) {
        BossHost host("hp" + std::to_string(players));
        host.Start(players);
        host.DotoBossRegen(0, 8);
        EXPECT_EQ(host.room.m_iBossMaxHP, players == 2 ? 1000 : players == 3 ? 1500 : 2000);
    }
}

TEST(BossRaid, HealDoublesBelowHalfNeverPassesTheMaximumAndStopsAfterItsCount) {
    BossHost host("heal");
    host.Start(2);
    host.DotoBossRegen(0, 8);
    host.room.m_tBossHP = 960;  // 960 + 50 would reach the maximum: no heal
    host.DotoBossHpChange();
    EXPECT_EQ(host.room.m_tBossHP, 960);
    host.room.m_tBossHP = 400;
    host.DotoBossHpChange();
    EXPECT_EQ(host.room.m_tBossHP, 500);  // doubled below half
    EXPECT_EQ(host.Of(SC_BOSS_HP_CHANGE).at(0).As<SScBossHpChange>().iChangeHP, 100);
    host.room.m_tBossHP = 900;
    host.DotoBossHpChange();
    EXPECT_EQ(host.room.m_tBossHP, 950);
    host.room.m_tBossHP = 100;
    host.DotoBossHpChange();  // the third heal: over the count
    EXPECT_EQ(host.room.m_tBossHP, 100);
}

TEST(BossRaid, WeakPointThrowDoublesTheDamageAndTakesTheRewardPath) {
    BossHost host("weak");
    host.Start(2);
    host.DotoBossRegen(0, 8);
    host.room.m_iBossDicePercent = 7;
    host.Stand(0, 8);
    host.SetTurnState(TURN_STATE_BOSS_ATTACK, 0, false, true, 0);
    host.Clear();
    int dice[2] = {3, 4};
    const int64_t money = host.Money(0);
    host.ProcessAttackBossDice(dice);
    const SScAttackBossUpdate result = host.Of(SC_ATTACK_BOSS_UPDATE).at(0).As<SScAttackBossUpdate>();
    // grade 40 + card level 5 + festivals 0 + level 1: 10 = 55, doubled.
    EXPECT_EQ(result.iResult, 1);
    EXPECT_EQ(result.iDamage, 110);
    EXPECT_EQ(result.iBossHp, 890);
    EXPECT_EQ(result.iBossCounterId, -1);
    const int reward = result.iBossRewardId;
    EXPECT_TRUE(reward == 11 || reward == 12);
    // 10 per damage at a money scale of 100 %, plus the salary share of the reward.
    const int64_t share = reward == 11 ? 500 : 600;
    EXPECT_EQ(host.Money(0), money + 1100 + share);
    EXPECT_EQ(host.Of(SC_BOSS_REWARD_WITHDRAW_UPDATE).size(), 1u);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_BOSS_ATTACK_EFFECT);
    EXPECT_EQ(host.GetGamePlayInfo(0)->m_iLevel, 2);

    // Any other sum: the damage percent of the sum and a counter-attack.
    host.SetTurnState(TURN_STATE_BOSS_ATTACK, 0, false, true, 0);
    host.Clear();
    int other[2] = {6, 6};
    host.ProcessAttackBossDice(other);
    const SScAttackBossUpdate second = host.Of(SC_ATTACK_BOSS_UPDATE).at(0).As<SScAttackBossUpdate>();
    EXPECT_EQ(second.iResult, 0);
    EXPECT_EQ(second.iDamage, (40 + 5 + 20) * 3);
    EXPECT_EQ(second.iBossRewardId, -1);
}

TEST(BossRaid, KillingTheBossEndsTheGameWithItsFinishType) {
    BossHost host("kill");
    host.Start(2);
    host.DotoBossRegen(0, 8);
    host.room.m_tBossHP = 50;
    host.room.m_iBossDicePercent = 7;
    host.SetTurnState(TURN_STATE_BOSS_ATTACK, 0, false, true, 0);
    int dice[2] = {3, 4};
    host.ProcessAttackBossDice(dice);
    EXPECT_TRUE(host.room.IsBossDie());
    host.ProcessTurnState(false);
    ASSERT_EQ(host.room.gameOvers.size(), 1u);
    EXPECT_EQ(host.room.gameOvers[0].first, FinishType_Boss_Kill_1);
    EXPECT_EQ(host.room.m_iBossKillerPNum, 0);
}

TEST(BossRaid, CounterAttacksAndRewardsOnTheAttackersBlocks) {
    BossHost host("counter");
    host.Start(2);
    host.Own(5, 0, {0, 1, 2});
    const BOSS_SKILL destroy = {0, 8, 1, 0, 0, 0, 1};
    EXPECT_TRUE(host.ProcessBossAttackCounter(&destroy));
    EXPECT_FALSE(IsStructBuild(host.GetStructInfo(5), PROPERTY_KIND_VILLA));  // the lowest above the land
    EXPECT_TRUE(IsStructBuild(host.GetStructInfo(5), PROPERTY_KIND_BUILDING));
    const BOSS_SKILL toll = {0, 8, 2, 0, 0, 4, 1};
    EXPECT_TRUE(host.ProcessBossAttackCounter(&toll));
    EXPECT_EQ(host.GetStructInfo(5)->cBossCounterCnt, 4);
    host.SetMoney(0, 1000);
    const BOSS_SKILL money = {0, 8, 3, 0, 25, 0, 1};
    EXPECT_TRUE(host.ProcessBossAttackCounter(&money));
    EXPECT_EQ(host.Money(0), 750);
    // The sand hell: block 5 lies on side 0 (blocks 1..7), which has no tower; earlier marks are cleared.
    host.GetStructInfo(20)->cSandHell = 1;
    const BOSS_SKILL sand = {0, 8, 4, 0, 0, 0, 1};
    EXPECT_FALSE(host.ProcessBossAttackCounter(&sand));
    EXPECT_EQ(host.GetStructInfo(20)->cSandHell, 0);
    host.GetStructInfo(5)->bOwnerFlag = 0;
    host.Own(9, 0, {0});  // side 1 (blocks 9..15) begins at tower 8
    EXPECT_TRUE(host.ProcessBossAttackCounter(&sand));
    EXPECT_EQ(host.GetStructInfo(9)->cSandHell, 1);
    EXPECT_EQ(host.GetStructInfo(8)->cSandHell, 2);
    EXPECT_EQ(host.Of(SC_BOSS_COUNTER_SANDHELL_UPDATE).at(0).As<SScBossCounterSandHellUpdate>().iRgnTop, 8);

    const BOSS_SKILL buff = {0, 8, 14, 1, 7, 0, 1};
    EXPECT_TRUE(host.ProcessBossAttackReward(&buff));
    EXPECT_EQ(host.GetGamePlayInfo(0)->m_iAttackBuff, 7);
    const BOSS_SKILL next = {0, 8, 15, 1, 0, 0, 1};
    EXPECT_TRUE(host.ProcessBossAttackReward(&next));
    EXPECT_EQ(host.GetGamePlayInfo(0)->m_bWeakPointNext, 1);
    const BOSS_SKILL unknown = {0, 8, 17, 1, 0, 0, 1};
    EXPECT_FALSE(host.ProcessBossAttackReward(&unknown));
}

TEST(BossRaid, LevelsStopAtTheLevelMaximumAndTheDesignedMaximum) {
    BossHost host("levels");
    host.Start(2);
    EXPECT_EQ(host.GetDesignedMaxLevel(), 3);
    EXPECT_EQ(host.GetMaxLevel(0), 3);
    EXPECT_TRUE(host.LevelUp(0, 1));
    EXPECT_FALSE(host.LevelUp(0, 5));
    EXPECT_EQ(host.GetGamePlayInfo(0)->m_iLevel, 3);
    EXPECT_TRUE(host.IsLevelMax(0));
}
