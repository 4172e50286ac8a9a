// @file Tests of the boss board's controller: the boss's appearance, tops, the attack question and throw with their
// delays, levels held back while an attack throw shows, hit points and rewards.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/cTervaniaMap.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

// Drives the boss board's controller with server packets and checks three results: the delayed
// calls to board, tokens and boss, the values kept on the boss, and the shared adventure record.
// SetUp sets the map kind and installs the boss before it creates the map node. Packets carry
// server seats while most calls carry client seats: kMe becomes 0, server seat 0 becomes 1, and 1
// becomes 2. The attack-thrown flag on a token links the tests, because an attack packet sets it
// and a level packet behaves differently while it is set. callsOf() narrows the log to name
// prefixes where other calls don't matter.
class cTervaniaMapTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        roomInfoOf()->mapKind = MapKind_Adventure;
        installBoss();
        map = cTervaniaMap::node();
    }
    static ROOMINFO* roomInfoOf() { return cSingleton<cGlobal>::sharedClass()->getRoomInfo(); }
    // Builds a successful attack without skills or money transfer, which each test then alters.
    // The three dice numbers add up to the damage shown, while the boss's dice sum takes only the
    // first two.
    static SScAttackBossUpdate attack(int spn, int first, int second, int bonus) {
        SScAttackBossUpdate packet{};
        packet.iSvrPNum = spn;
        packet.iThrowDiceNum[0] = first;
        packet.iThrowDiceNum[1] = second;
        packet.iThrowDiceNum[2] = bonus;
        packet.iResult = 1;
        packet.iBossHp = 40;
        packet.iRgnNum = 6;
        packet.iBossRewardId = 3;
        // A skill counts as used once a test puts an iSkillUID into one of these two cleared
        // records.
        packet.stSkill.Clear();
        packet.stSkillDiceGage.Clear();
        // Seat -1 on both sides means that no money moves, so no HUD money call is expected unless
        // a test names a receiver.
        packet.sScPlayMoneyState.iSrcSvrPNum = -1;
        packet.sScPlayMoneyState.iDstSvrPNum = -1;
        return packet;
    }
};

TEST_F(cTervaniaMapTest, AnOwnAttackThrowWithoutSkillsShowsTheDamageAt2000AndTheCastAfterIt) {
    gfx::Node* child = gfx::Node::create();
    // This child stands for what an earlier attack left on the boss; the packet must remove it, as
    // the null check below shows.
    boss->addChild(child, 0, CBossMonster::kAttackChildTag);
    send(25037, attack(kMe, 4, 5, 2));
    // The damage is 4 + 5 + 2 = 11. It shows at 2000, the cast follows 1000 later and the weak
    // point goes 500 after that.
    EXPECT_EQ((Strings{"BOARD_INIT_POSITION_DICE(0,0)", "token0.PLAYER_ACTIVITY_DICE(0)", "BOARD_STOP_TIMER(0)",
                       "BOARD_DICERESULT_EFFECT(0,false)", "BOARD_DICE_GATHER_COUNT(0,false,0)",
                       "BOARD_INVISIBLE_DICE_BTN(0)", "BOARD_INVISIBLE_DICE_GAUGE(0)",
                       "BOARD_BOSS_DICE_THROW(0,4,5,0,true,false)", "BOARD_HUD_DEMAGE_EFFECT(2000,0,11,true)",
                       "BOARD_BOSS_ATTACK_CAST_EFFECT(3000,0,6,40,true)", "BOARD_BOSS_WEAKPOINT_DELETE(3500)"}),
              callsOf({"BOARD_", "token0."}));
    EXPECT_EQ(9, boss->getDiceSum()) << "the two dice, without the bonus";
    EXPECT_EQ(0, boss->getAttackPNum());
    EXPECT_EQ(3, boss->getRewardId());
    EXPECT_EQ(nullptr, boss->getChildByTag(CBossMonster::kAttackChildTag));
    // From here on a level packet for this token is held back, as the level tests below rely on.
    EXPECT_TRUE(tokens[0]->getAttackThrown());
}

TEST_F(cTervaniaMapTest, AGaugeThrowWithBothSkillsWaitsForTheSkillsAndTheGauge) {
    SScAttackBossUpdate packet = attack(kMe, 4, 5, 2);
    packet.applyAbilityDiceGage = 1;
    packet.stSkillDiceGage.iSkillUID = 8;
    packet.stSkill.iSkillUID = 9;
    send(25037, packet);
    // Each of the two skills gives one lucky effect. The whole sequence moves back by 2500 against
    // the plain throw: damage 2000 to 4500, cast 3000 to 5500, weak point 3500 to 6000, so the
    // gaps between the steps stay the same.
    EXPECT_EQ((Strings{"BOARD_HUD_LUCKY_EFFECT(0,seat=0,skill=0,target=-1)",
                       "BOARD_HUD_LUCKY_EFFECT(0,seat=0,skill=0,target=-1)",
                       "BOARD_VISIBLE_DICE_CONTROLEFFECT(0,3,0.90)", "BOARD_INVISIBLE_DICE_GAUGE(800)",
                       "BOARD_BOSS_DICE_THROW(1,4,5,0,true,true)", "BOARD_HUD_DEMAGE_EFFECT(4500,0,11,true)",
                       "BOARD_BOSS_ATTACK_CAST_EFFECT(5500,0,6,40,true)", "BOARD_BOSS_WEAKPOINT_DELETE(6000)"}),
              callsOf({"BOARD_HUD_LUCKY", "BOARD_VISIBLE", "BOARD_INVISIBLE_DICE_GAUGE", "BOARD_BOSS", "BOARD_HUD_DEMAGE"}));
    EXPECT_EQ(18, cSingleton<cCiceroneAi>::sharedClass()->getLastTipsType());
}

TEST_F(cTervaniaMapTest, AnotherPlayersAttackHasNoDelaysAndItsRewardGoesToTheReceiver) {
    SScAttackBossUpdate packet = attack(0, 1, 2, 0);
    packet.iResult = 0;
    packet.stSkill.iSkillUID = 9;
    packet.sScPlayMoneyState.iDstSvrPNum = 1;  // client seat 2
    packet.sScPlayMoneyState.tDstPlayMoney = 5000;
    packet.sScPlayMoneyState.tChangedPlayMoney = 700;
    send(25037, packet);
    // With iResult 0 there is no damage effect, though the cast and the weak point's removal still
    // run, again 500 apart. The thrower, server seat 0, appears as client seat 1.
    EXPECT_EQ((Strings{"BOARD_BOSS_DICE_THROW(0,1,2,1,false,false)", "BOARD_BOSS_ATTACK_CAST_EFFECT(3500,1,6,40,false)",
                       "BOARD_BOSS_WEAKPOINT_DELETE(4000)"}),
              callsOf({"BOARD_BOSS", "BOARD_HUD_DEMAGE"}));
    EXPECT_EQ((Strings{"BOARD_CHANGE_HUD_MONEY(0,2)", "AddDisplayMoney(2,700)"}),
              callsOf({"BOARD_CHANGE_HUD_MONEY", "AddDisplayMoney"}));
    // The player's money is set to the packet's new total of 5000, while the display only adds the
    // change of 700. The boss keeps the money record as well.
    const int64_t money = room()->GetPlayerInfo(2)->Ps.tPlayMoney;
    const int64_t kept = boss->getAttackRewordMoney().tChangedPlayMoney;
    EXPECT_EQ(5000, money);
    EXPECT_EQ(700, kept);
}

// A level that arrives while the throw still shows must not change the token yet. It is stored as
// the pending level, and no token call is made.
TEST_F(cTervaniaMapTest, ALevelChangeDuringAnAttackThrowIsOnlyHeldBack) {
    SScLevelUpPlayUpdate level{};
    level.iSvrPNum = kMe;
    level.iLevel = 5;
    level.cLevelUpType = 1;
    level.stSkill.Clear();
    tokens[0]->setAdventureLevel(3);
    tokens[0]->setAttackThrown(true);
    send(25038, level);
    EXPECT_EQ(3, tokens[0]->getAdventureLevel());
    EXPECT_TRUE(tokens[0]->hasPendingLevel());
    EXPECT_EQ(5, tokens[0]->getPendingLevel());
    EXPECT_TRUE(callsOf({"token0."}).empty());

    // With the flag down the same packet takes effect at once. The alarm carries the new level 5
    // and the step 5 - 3 = 2.
    tokens[0]->setAttackThrown(false);
    tokens[0]->setAttackValue(4);  // the total damage value is 0 now: the check shows the change
    // The first packet had no skill, so the lucky effect expected below comes from this id alone.
    level.stSkill.iSkillUID = 3;
    send(25038, level);
    EXPECT_EQ(5, tokens[0]->getAdventureLevel());
    EXPECT_EQ((Strings{"token0.PLAYER_ADVENTURE_LEVELUP_ALARM(100,5,2)", "token0.PLAYER_ATTACK_ALARM(100,4,0,true)",
                       "BOARD_HUD_LUCKY_EFFECT(0,seat=0,skill=0,target=-1)"}),
              callsOf({"token0.", "BOARD_HUD_LUCKY"}));
}

// The step from 268435460 down to INT32_MIN + 4 is -2415919104, which is below the 32-bit range.
// The alarm must show INT32_MIN; plain wrapping would turn the fall into a rise of 1879048192.
TEST_F(cTervaniaMapTest, AnExtremeLevelChangeIsClampedInTheAlarm) {
    SScLevelUpPlayUpdate level{};
    level.iSvrPNum = kMe;
    level.iLevel = INT32_MIN + 4;
    level.cLevelUpType = 1;
    level.stSkill.Clear();
    tokens[0]->setAdventureLevel(268435460);
    send(25038, level);
    const std::string alarm = "token0.PLAYER_ADVENTURE_LEVELUP_ALARM(100," + std::to_string(INT32_MIN + 4) + "," +
                              std::to_string(INT32_MIN) + ")";
    EXPECT_EQ((Strings{alarm}), callsOf({"token0.PLAYER_ADVENTURE"}));
}

TEST_F(cTervaniaMapTest, ALevelUpOnATopBlockWithoutAnActiveBossOnlyMarksTheToken) {
    auto* board = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
    ASSERT_NE(nullptr, board);
    // Block 0 becomes a top block, and nothing in this test moves the token. While the boss is
    // inactive the level packet only sets the mark and the level stays 0.
    board->stRgn[0].ePosType = 16;
    SScLevelUpPlayUpdate level{};
    level.iSvrPNum = kMe;
    level.iLevel = 2;
    level.stSkill.Clear();
    send(25038, level);
    EXPECT_TRUE(tokens[0]->getLevelUpMarked());
    EXPECT_EQ(0, tokens[0]->getAdventureLevel());
    // The same packet on the same block now sets the level, so the boss's active state decides the
    // case.
    boss->setActive(true);
    send(25038, level);
    EXPECT_EQ(2, tokens[0]->getAdventureLevel());
}

// One index lies above the board and one below it. Both must be dropped before any block is
// touched, while block 6 shows that a valid packet stores its count and builds the tower.
TEST_F(cTervaniaMapTest, TopsOfInvalidBlocksChangeNothing) {
    send(25035, SScTopUpdate{99, 3});
    send(25035, SScTopUpdate{-1, 3});
    EXPECT_TRUE(calls().empty());
    send(25035, SScTopUpdate{6, 3});
    const int topCount = blockObjects[6]->getStructInfo().topCount;
    EXPECT_EQ(3, topCount);
    EXPECT_EQ((Strings{"block6.BLOCK_BUILD_TOWER(500,0,-1)"}), calls());
}

// The packet names the asking seat, the weak point and the block. The first question wakes the
// sleeping boss, and a second one on the same block must not repeat that.
TEST_F(cTervaniaMapTest, TheAttackQuestionTakesTheTopWakesTheBossAndShowsTheButton) {
    room()->GetPlayerInfo(0)->Ps.cAutoPlay = 2;
    send(25036, SScAttcakBossAskUpdate{kMe, 3, 16});
    // The last two carrot arguments are the new and the previous owner as client seats, so -1
    // means that the top had no owner.
    EXPECT_EQ((Strings{"block16.BLOCK_BUILD_CARROT(2500,5,0,-1)", "boss.BOSS_MONSTER_TRANSPARENT(0)",
                       "boss.BOSS_MONSTER_ACTIVITY_IN(900,16,false)", "BOARD_DEFAULT_FOCUS(0)",
                       "boss.BOSS_MONSTER_SHOW_WEAK_POINT(900,3,0)", "BOARD_VISIBLE_DICE_BTN(900)"}),
              calls());
    // The block stores the owner as a server seat, unlike the calls above.
    const int topOwner = blockObjects[16]->getStructInfo().iTopOwnerServPNum;
    EXPECT_EQ(kMe, topOwner);
    EXPECT_EQ(1, board->getReserveDiceType());
    EXPECT_TRUE(boss->getHasTarget());

    calls().clear();
    send(25036, SScAttcakBossAskUpdate{0, 1, 16});  // another player takes the same top
    // The top passes from client seat 0 to client seat 1. The boss is already awake, so the two
    // wake-up calls are missing, and the dice button doesn't appear for another player's question.
    EXPECT_EQ((Strings{"block16.BLOCK_BUILD_CARROT(2500,5,1,0)", "BOARD_DEFAULT_FOCUS(0)",
                       "boss.BOSS_MONSTER_SHOW_WEAK_POINT(900,1,1)"}),
              calls());
}

// The appearance packet is both shown and recorded, because the shared adventure record must hold
// the boss's state after the effects have ended.
TEST_F(cTervaniaMapTest, TheBossAppearsWithItsRecordItsTowerAndItsAppearanceReward) {
    SScRegenBossUpdate regen{};
    regen.iSvrPNum = 0;
    regen.iBossId = 12;
    regen.iBossMaxHp = 90;
    regen.iBossHp = 80;
    regen.sScPlayMoneyState.iDstSvrPNum = kMe;
    regen.sScPlayMoneyState.tDstPlayMoney = 1200;
    regen.sScPlayMoneyState.tChangedPlayMoney = 200;
    send(25034, regen);
    // The only 12 in the packet is iBossId, and the carrot is built on block 12, so the id also
    // serves as the block number. The money goes to kMe and thus to client seat 0.
    EXPECT_EQ((Strings{"BOARD_BOSS_REGEN_UPDATE(0,12,90,80)", "BOARD_INVISIBLE_DICE_BTN(0)",
                       "BOARD_INVISIBLE_DICE_GAUGE(0)", "BOARD_CHANGE_HUD_MONEY(0,0)", "AddDisplayMoney(0,200)",
                       "block12.BLOCK_BUILD_CARROT(0,0,-1,-1)", "BOARD_BOSS_APPEAR_PROCESS(1000,12,90,80,1)"}),
              calls());
    const stROOM_INFO_ADVENTURE* info = cSingleton<cGlobal>::sharedClass()->getRoomInfoAdventure();
    EXPECT_EQ((std::vector<int>{1, 12, 90, 80}),
              (std::vector<int>{info->isBossRegen, info->bossId, info->bossMaxHp, info->bossHp}));
    // The seat that called the boss is kept as a client seat: server seat 0 gives 1.
    EXPECT_EQ(1, boss->getAttackPNum());
}

// The levels are indexed by server seat, so entry kMe goes to token 0 and entry 3 to token 3. They
// are set silently: the exact call list holds only the two boss calls and no level alarm.
TEST_F(cTervaniaMapTest, TheGameInformationGivesEachSeatItsLevelAndShowsAPresentBoss) {
    stROOM_INFO_ADVENTURE info{};
    info.playLevel[kMe] = 4;
    info.isMaxLevel[kMe] = 1;
    info.playLevel[3] = 2;
    info.isBossRegen = 1;
    info.bossId = 5;
    info.bossMaxHp = 10;
    info.bossHp = 9;
    send(25039, info);
    EXPECT_EQ((Strings{"BOARD_BOSS_REGEN_UPDATE(0,5,10,9)", "boss.BOSS_MONSTER_REFRESH(500)"}), calls());
    EXPECT_EQ(4, tokens[0]->getAdventureLevel());
    EXPECT_TRUE(tokens[0]->getAdventureLevelMax());
    EXPECT_EQ(2, tokens[3]->getAdventureLevel());
    const int bossHp = cSingleton<cGlobal>::sharedClass()->getRoomInfoAdventure()->bossHp;
    EXPECT_EQ(9, bossHp);
}

// The hit points on the boss change at once, and only the display waits for the pending delay.
TEST_F(cTervaniaMapTest, HitPointsShowAfterTheBossesPendingDelayAndRewardsAreKept) {
    boss->setHpChangeDelay(700);
    send(25049, SScBossHpChange{-5, 55, 0});
    EXPECT_EQ((Strings{"boss.BOSS_MONSTER_HP_CHANGE(700,55,false,true)"}), calls());
    EXPECT_EQ(55, boss->getHp());
    // The delay is used once and then cleared, so a later change would not wait for it again.
    EXPECT_EQ(0, boss->getHpChangeDelay());

    // Each reward packet overwrites the reward kind on the boss and fills its own values beside
    // it.
    send(25041, SScBossRewardTollUpdate{2, 30, 1.5f});
    EXPECT_EQ(2, boss->getRewardKind());
    EXPECT_EQ(30, boss->getRewardValue());
    EXPECT_FLOAT_EQ(1.5f, boss->getRewardRatio());
    send(25042, SScBossRewardBuffUpdate{3, 12});
    EXPECT_EQ(3, boss->getRewardKind());
    EXPECT_EQ(12, boss->getAttackBuffValue());
    send(25043, SScBossRewardWeakPointUpdate{4});
    EXPECT_EQ(4, boss->getRewardKind());
    SScBossRewardWithDrawUpdate payment{};
    payment.sScPlayMoneyState.tChangedPlayMoney = 99;
    send(25040, payment);
    const int64_t kept = boss->getWithdrawMoney().tChangedPlayMoney;
    EXPECT_EQ(99, kept);
    calls().clear();
    // One record type serves three packet ids here. The controller must accept these ids and make
    // no call for any of them.
    for (int id : {25044, 25045, 25046}) send(id, SScBossCounterDestroyStructUpdate{});
    send(25051, SScBossCounterSandHellUpdate{});
    send(25053, SScBossCounterSandHellClear{});
    EXPECT_TRUE(calls().empty()) << "the counters are the boss view's";
}

TEST_F(cTervaniaMapTest, RefreshAndTurnChangesReachOnlyAnActiveBoss) {
    sendEmpty(23024);
    EXPECT_TRUE(callsOf({"boss."}).empty()) << "no boss on a block";
    boss->setHasTarget(true);
    send(21011, SScTurnChanged{kMe, 30, 125, 0});
    // The turn change leaves the target alone while the boss is inactive; the same packet clears
    // it further down, once the boss is active.
    EXPECT_TRUE(boss->getHasTarget());

    boss->setActive(true);
    calls().clear();
    sendEmpty(23024);
    EXPECT_EQ((Strings{"boss.BOSS_MONSTER_REFRESH(0)"}), callsOf({"boss."}));
    send(21011, SScTurnChanged{kMe, 30, 125, 0});
    EXPECT_FALSE(boss->getHasTarget()) << "the pending target is forgotten";
}

}  // namespace
}  // namespace ingame_test
