// @file Attack cards on the generated data set: target rules, the shield, angel and skill defences, each attack,
// city change and transfer, and the magnet stopped by the attack shield.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/rules/EconomyHost.h"
#include "tests/rules/SkillHost.h"
#include "tests/rules/ComputerGame.h"
#include "tests/support/ScopedTempDir.h"

using rulestest::EconomyHost;
using rulestest::RecordedPacket;
using rulestest::SkillHost;

namespace {

/// Attack cards ask for a target and last three turns; the defence cards are kept.
void AttackCards(RulesDataSet& set) {
    // The loop writes these four fields for every card kind, so the tests do not depend on what
    // the generated data set holds in them.
    for (int kind = 0; kind < MAX_GK_TYPE; ++kind) {
        stGkTypeData& card = set.gkTypes[static_cast<size_t>(kind)];
        card.cKeep = kind == GKType_Shield || kind == GKType_Angel;
        card.iCategory = 1;
        // This 3 is the number the tests later read back from the block counters, such as
        // cBlackOutCnt, cYellowSandCnt and cDiseaseWideCnt.
        card.cTurns = 3;
        card.iActionKind = (kind >= 11 && kind <= 21) || kind == GKType_RgnChangeSkill ? 0 : 1;
    }
}

/// Two humans; player 0 attacks with `card` in state 12.
void Attacking(EconomyHost& host, int card, int players = 2) {
    ASSERT_TRUE(host.loaded);
    if (players == 2)
        host.StartPlaying({false, false});
    else
        host.StartPlaying({false, false, false});
    // Neither start block, 2 or 20, is given an owner by the tests that use this helper, so nobody
    // stands on a block under attack.
    host.Stand(0, 2);
    host.Stand(1, 20);
    // The card is held in the attacker's play info as well as named in the answer. A test that
    // switches cards midway has to set it again, as the tsunami half of the wide attack test does.
    host.GetGamePlayInfo(0)->m_iChanceCardKind = card;
    // The turn is put into the attack choice directly, without drawing a card. Since a finished
    // attack passes the turn on, tests that attack again repeat this call after giving the turn
    // back to player 0.
    host.SetTurnState(TURN_STATE_ATTACK_CHOOSE, 0, false, true, 0);
    // Packets recorded while the game started are dropped here, so a test that reads the first
    // packet of a kind gets the one caused by its attack.
    host.Clear();
}

/// Player 0's attack answer, received by the room.
void Attack(EconomyHost& host, int card, int target, int targetBlock, int ownBlock = 1) {
    // The second value is 1 for an attack with a chosen target; the transfer test sends 0 there to
    // let the engine choose. `ownBlock` matters for the city change, which passes 5, and the other
    // tests leave it at 1.
    SCsAttack answer = {500, 1, card, ownBlock, target, targetBlock};
    host.room.RecvAttack(0, &answer);
}

bool Built(EconomyHost& host, int block, int kind) { return IsStructBuild(host.GetStructInfo(block), kind); }

}  // namespace

TEST(AttackCards, TargetRulesOfEachCard) {
    EconomyHost host("atk_rules", AttackCards);
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, false});
    struct Case {
        int card;
        bool withLandOnly;   ///< usable against an opponent block with land only
        bool withVilla;      ///< usable against an opponent block with a villa
        bool withLandmark;   ///< usable against an opponent landmark only
        int notice;
    };
    // Reading a row: the earthquake is refused on bare land, allowed once a villa stands, and
    // refused again on a landmark, with the attack notice for both refusals. A notice of 0, as for
    // Hermes, means the card is refused without any notice.
    const std::vector<Case> cases = {
        {GKType_Earthquake, false, true, false, GAME_NOTIFY_KIND_NOT_ATTACK_CITY},
        {GKType_Tsunami, false, true, false, GAME_NOTIFY_KIND_NOT_ATTACK_CITY},
        {GKType_ForceSell, true, true, false, GAME_NOTIFY_KIND_NOT_ATTACK_CITY},
        {GKType_BlackOut, true, true, true, GAME_NOTIFY_KIND_NOT_ATTACK_CITY},
        {GKType_YellowSand, true, true, true, GAME_NOTIFY_KIND_NOT_ATTACK_CITY},
        {GKType_DiseaseWide, true, true, true, GAME_NOTIFY_KIND_NOT_ATTACK_CITY},
        {GKType_ChangeCity, true, true, false, GAME_NOTIFY_KIND_NOT_CHANGE_CITY},
        {GKType_RgnChangeSkill, true, true, false, GAME_NOTIFY_KIND_NOT_CHANGE_CITY},
        {GKType_Hermes, false, false, false, 0},
    };
    // Without this block the two change cards would have nothing to give, and their rows would be
    // refused whatever stands on block 9.
    host.Own(5, 0, {0});  // the player's own block (for the city change)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // The kinds build up: {0} is land alone, {0, 1} adds the villa, and {0, 1, 2, 3, 4} goes
        // up to the landmark.
        const std::vector<std::pair<std::vector<int>, bool>> setups = {
            {{0}, c.withLandOnly}, {{0, 1}, c.withVilla}, {{0, 1, 2, 3, 4}, c.withLandmark}};
        for (const auto& setup : setups) {
            // The record is wiped before each setup because structures are only added below.
            // Otherwise the landmark of one card's last setup would still stand in the next card's
            // land-only setup.
            std::memset(host.GetStructInfo(9), 0, sizeof(stSTRUCT_INFO));
            host.Own(9, 1, {});
            for (int kind : setup.first) SetStructBuild(host.GetStructInfo(9), kind);
            host.Clear();
            // The last argument is true so that a refusal also sends its notice, which the checks
            // below read.
            EXPECT_EQ(host.CanUseChanceCard(0, c.card, true), setup.second);
            if (!setup.second && c.notice != 0) {
                EXPECT_EQ(host.Of(SC_GAME_NOTIFY).at(0).As<SScGameNotify>().iGameNotifyKind, c.notice);
            }
            if (c.notice == 0) {
                EXPECT_TRUE(host.Of(SC_GAME_NOTIFY).empty());
            }
        }
    }
    // The city transfer needs an own block without landmark.
    EXPECT_TRUE(host.CanUseChanceCard(0, GKType_TransferCity, false));
    // Block 5 is the only block player 0 owns, so putting a landmark on it leaves the transfer
    // without a candidate.
    SetStructBuild(host.GetStructInfo(5), PROPERTY_KIND_LANDMARK);
    host.Clear();
    EXPECT_FALSE(host.CanUseChanceCard(0, GKType_TransferCity, true));
    EXPECT_EQ(host.Of(SC_GAME_NOTIFY).at(0).As<SScGameNotify>().iGameNotifyKind, GAME_NOTIFY_KIND_NOT_TRANSFER_CITY);
}

TEST(AttackCards, EarthquakeRemovesTheHighestStructureAndSendsTheBlockEvenWhenNothingFell) {
    EconomyHost host("atk_quake", AttackCards);
    Attacking(host, GKType_Earthquake);
    host.Own(9, 1, {0, 1, 2});
    host.Own(11, 1, {0});
    // Block 9 holds kinds 0, 1 and 2. One earthquake takes the building, the highest of them, and
    // leaves the villa below it standing.
    Attack(host, GKType_Earthquake, 1, 9);
    EXPECT_TRUE(Built(host, 9, PROPERTY_KIND_VILLA));
    EXPECT_FALSE(Built(host, 9, PROPERTY_KIND_BUILDING));
    ASSERT_EQ(host.Of(SC_EARTHQUAKE).size(), 1u);
    const SScEarthquake quake = host.Of(SC_EARTHQUAKE)[0].As<SScEarthquake>();
    EXPECT_EQ(quake.iAttackerSvrPNum, 0);
    EXPECT_EQ(quake.iDefenderSvrPNum, 1);
    EXPECT_EQ(quake.iRgnNum, 9);
    EXPECT_EQ(host.GetNowTurnPNum(), 1);

    // A wrong card or a block the target does not own ends the turn without an effect.
    host.SetNowTurnPNum(0);
    host.SetTurnState(TURN_STATE_ATTACK_CHOOSE, 0, false, true, 0);
    host.Clear();
    // Block 5 has no owner in this test, so the named target does not own it. The answer still
    // uses up the turn, which passes to player 1 with no earthquake sent.
    Attack(host, GKType_Earthquake, 1, 5);
    EXPECT_TRUE(host.Of(SC_EARTHQUAKE).empty());
    EXPECT_EQ(host.GetNowTurnPNum(), 1);
}

// A defence card interrupts an attack: the room asks the defender and holds the attack until the
// answer arrives. The test plays this twice, first with the shield stopping the attack and then
// with a skill of the attacker that lets it through.
TEST(AttackCards, ShieldIsOfferedSpentAndPiercedByTheAttackersSkill) {
    EconomyHost host("atk_shield", AttackCards);
    Attacking(host, GKType_BlackOut);
    host.Own(9, 1, {0});
    host.GetPlayState(1)->cChanceCardNo = GKType_Shield;
    Attack(host, GKType_BlackOut, 1, 9);
    ASSERT_EQ(host.Of(SC_KEEP_CHANCE_CARD_USE_CHOOSE).size(), 1u);
    const SScKeepChanceCardUseChoose offer = host.Of(SC_KEEP_CHANCE_CARD_USE_CHOOSE)[0].As<SScKeepChanceCardUseChoose>();
    EXPECT_EQ(offer.iAttackPNum, 0);
    EXPECT_EQ(offer.iDefendPNum, 1);
    EXPECT_EQ(offer.iChanceCardNo, GKType_Shield);
    EXPECT_EQ(offer.attackerChanceCardNo, GKType_BlackOut);
    // The unary plus makes a temporary int of the field, so the check does not bind a reference to
    // the packet member and a failure prints a number, even for a char-sized field.
    EXPECT_EQ(+offer.cState, 1);
    EXPECT_EQ(static_cast<int64_t>(offer.tPassMoney), EconomyHost::Toll(9, PROPERTY_KIND_LAND));
    // Use state 1 means the defender has been asked. The turn state stays at the attack choice
    // meanwhile, since the attack is neither carried out nor dropped yet.
    EXPECT_EQ(host.GetKeepChanceCardUseState(), 1);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_ATTACK_CHOOSE);

    // The defender spends it: the attack stops and the card is gone.
    SCsKeepChanceCardUse use = {501, GKType_Shield, 1};
    host.Clear();
    host.room.RecvKeepChanceCardUse(1, &use);
    EXPECT_EQ(host.GetPlayState(1)->cChanceCardNo, 0);
    ASSERT_EQ(host.Of(SC_KEEP_CHANCE_CARD_USE).size(), 1u);
    EXPECT_EQ(host.GetStructInfo(9)->cBlackOutCnt, 0);
    EXPECT_EQ(host.GetNowTurnPNum(), 1);

    // With the piercing skill the spent card does not stop the attack.
    host.SetNowTurnPNum(0);
    host.GetPlayState(1)->cChanceCardNo = GKType_Shield;
    // The key is the skill type times ten plus the player: 5 * 10 + 0 gives skill 5 to player 0,
    // the attacker. The same type comes back in the packet's stSkill.
    host.skillValues[5 * 10 + 0] = 100;
    host.SetTurnState(TURN_STATE_ATTACK_CHOOSE, 0, false, true, 0);
    Attack(host, GKType_BlackOut, 1, 9);
    // The offer is cleared away here, so the packets checked below come from the defender's answer
    // alone.
    host.Clear();
    host.room.RecvKeepChanceCardUse(1, &use);
    EXPECT_EQ(host.GetPlayState(1)->cChanceCardNo, 0);
    EXPECT_EQ(static_cast<int>(host.Of(SC_KEEP_CHANCE_CARD_USE).at(0).As<SScKeepChanceCardUse>().stSkill.iSkillType), 5);
    // The shield is spent and yet the blackout is applied for the card's three turns, with player
    // 0 recorded as the one who caused it.
    EXPECT_EQ(host.GetStructInfo(9)->cBlackOutCnt, 3);
    EXPECT_EQ(host.GetStructInfo(9)->cGKApplyServerPnum, 0);
    EXPECT_EQ(host.Of(SC_BLACKOUT).size(), 1u);
}

TEST(AttackCards, UnansweredOfferLetsTheAttackThrough) {
    EconomyHost host("atk_noanswer", AttackCards);
    Attacking(host, GKType_YellowSand);
    host.Own(9, 1, {0});
    host.GetPlayState(1)->cChanceCardNo = GKType_Angel;
    Attack(host, GKType_YellowSand, 1, 9);
    ASSERT_EQ(host.GetKeepChanceCardUseState(), 1);
    // One long frame lets the defender's time run out. The held attack is then carried out as if
    // no card had been there, and the angel stays unspent.
    host.Frame(20000);
    EXPECT_EQ(host.GetKeepChanceCardUseState(), 0);  // reset by the turn change
    EXPECT_EQ(host.GetPlayState(1)->cChanceCardNo, GKType_Angel);
    EXPECT_EQ(host.GetStructInfo(9)->cYellowSandCnt, 3);
    EXPECT_EQ(host.GetPlayState(0)->cAutoPlay, 0);  // the defender's time does not count against the attacker
}

// With the defender on automatic play no offer goes out and the room decides itself. Three attacks
// on the same block cover an angel, a shield worth spending and a shield with nothing to save.
TEST(AttackCards, DefendersOnAutomaticPlay) {
    // An angel does not defend; a shield is spent only when the block has a toll.
    EconomyHost host("atk_auto", AttackCards);
    Attacking(host, GKType_BlackOut);
    host.Own(9, 1, {0});
    host.GetPlayState(1)->cAutoPlay = 2;
    host.GetPlayState(1)->cChanceCardNo = GKType_Angel;
    Attack(host, GKType_BlackOut, 1, 9);
    // No frame is needed here: the blackout is already on the block when the attack call returns.
    EXPECT_EQ(host.GetStructInfo(9)->cBlackOutCnt, 3);
    EXPECT_EQ(host.GetPlayState(1)->cChanceCardNo, GKType_Angel);

    // The blackout of the first attack has to go, because a blacked out block has no toll and the
    // shield would then not be spent.
    host.GetStructInfo(9)->cBlackOutCnt = 0;
    host.GetPlayState(1)->cChanceCardNo = GKType_Shield;
    host.SetNowTurnPNum(0);
    host.SetTurnState(TURN_STATE_ATTACK_CHOOSE, 0, false, true, 0);
    Attack(host, GKType_BlackOut, 1, 9);
    EXPECT_TRUE(host.Of(SC_KEEP_CHANCE_CARD_USE_CHOOSE).empty());
    // State 2, unlike the 1 of an offer to a human, marks a defence the room settles itself; its
    // result is checked after the next frame.
    EXPECT_EQ(host.GetKeepChanceCardUseState(), 2);
    host.Frame(1000);  // the re-armed second
    EXPECT_EQ(host.GetPlayState(1)->cChanceCardNo, 0);
    EXPECT_EQ(host.GetStructInfo(9)->cBlackOutCnt, 0);

    // A block without toll (blacked out already): the attack ends and the shield stays.
    host.SetNowTurnPNum(0);
    host.GetPlayState(1)->cChanceCardNo = GKType_Shield;
    host.GetStructInfo(9)->cBlackOutCnt = 1;
    host.SetTurnState(TURN_STATE_ATTACK_CHOOSE, 0, false, true, 0);
    // The first attack of this test sent a blackout packet, so the record must be emptied before
    // checking that this attack sends none.
    host.Clear();
    Attack(host, GKType_BlackOut, 1, 9);
    EXPECT_EQ(host.GetPlayState(1)->cChanceCardNo, GKType_Shield);
    EXPECT_TRUE(host.Of(SC_BLACKOUT).empty());
    EXPECT_EQ(host.GetNowTurnPNum(), 1);
}

TEST(AttackCards, AttackShieldSkillBlocksTheAttack) {
    EconomyHost host("atk_skill", AttackCards);
    Attacking(host, GKType_ForceSell);
    host.Own(9, 1, {0});
    // Key 4 * 10 + 1 gives skill 4 to player 1, who is the defender here.
    host.skillValues[4 * 10 + 1] = 100;
    Attack(host, GKType_ForceSell, 1, 9);
    // A forced sale that succeeds clears the owner flag, as the second half shows, so a flag still
    // set proves that the attack was stopped.
    EXPECT_TRUE(host.GetStructInfo(9)->bOwnerFlag);
    // A block by skill is reported with the same packet as a spent card, although this test gives
    // the defender no card.
    const SScKeepChanceCardUse used = host.Of(SC_KEEP_CHANCE_CARD_USE).at(0).As<SScKeepChanceCardUse>();
    EXPECT_EQ(used.iSvrPNum, 1);
    EXPECT_EQ(used.iChanceCardNo, 1);
    EXPECT_EQ(used.iRgnNum, 9);
    EXPECT_EQ(used.iAttackSvrPNum, 0);
    EXPECT_EQ(used.iAttackChanceCardNo, 0);
    EXPECT_EQ(host.GetNowTurnPNum(), 1);

    // The same attack is repeated without the skill as a counter-check: now the sale goes through,
    // so it was the skill that stopped it before.
    host.skillValues.clear();
    host.SetNowTurnPNum(0);
    host.SetTurnState(TURN_STATE_ATTACK_CHOOSE, 0, false, true, 0);
    Attack(host, GKType_ForceSell, 1, 9);
    EXPECT_FALSE(host.GetStructInfo(9)->bOwnerFlag);
}

TEST(AttackCards, WideDiseaseHitsLandmarksAndTsunamiSkipsThemAndBareLand) {
    EconomyHost host("atk_wide", AttackCards);
    Attacking(host, GKType_DiseaseWide, 3);
    // Colour group 2: blocks 8 to 11 (8 is the island).
    host.Own(9, 1, {0, 1, 2, 3, 4});
    host.Own(10, 2, {0});
    host.Own(11, 1, {0, 1});
    // This block starts with two turns of blackout left, to show that the disease replaces an
    // effect already there: the count is 0 afterwards.
    host.GetStructInfo(11)->cBlackOutCnt = 2;
    Attack(host, GKType_DiseaseWide, 1, 11);
    const SScDiseaseWide disease = host.Of(SC_DISEASE_WIDE).at(0).As<SScDiseaseWide>();
    // The attack names player 1 and block 11 only, yet it spreads over the colour group, and block
    // 10 is hit although it belongs to player 2.
    for (int block : {9, 10, 11}) {
        EXPECT_EQ(host.GetStructInfo(block)->cDiseaseWideCnt, 3) << block;
        EXPECT_EQ(+disease.aValidStructInfo[block].bValid, 1) << block;
    }
    EXPECT_EQ(host.GetStructInfo(11)->cBlackOutCnt, 0);
    EXPECT_EQ(+disease.aValidStructInfo[12].bValid, 0);

    host.SetNowTurnPNum(0);
    host.GetGamePlayInfo(0)->m_iChanceCardKind = GKType_Tsunami;
    host.SetTurnState(TURN_STATE_ATTACK_CHOOSE, 0, false, true, 0);
    host.Clear();
    Attack(host, GKType_Tsunami, 1, 11);
    const SScTsunamiWide wave = host.Of(SC_TSUNAMI_WIDE).at(0).As<SScTsunamiWide>();
    EXPECT_TRUE(Built(host, 9, PROPERTY_KIND_HOTEL));  // a landmark block stands
    // Of the three blocks only 11 loses something, its villa. Block 9 is spared by its landmark
    // and 10 has nothing above the land, so both stay unmarked in the packet.
    EXPECT_FALSE(Built(host, 11, PROPERTY_KIND_VILLA));
    EXPECT_TRUE(Built(host, 10, PROPERTY_KIND_LAND));
    EXPECT_EQ(+wave.aValidStructInfo[9].bValid, 0);
    EXPECT_EQ(+wave.aValidStructInfo[10].bValid, 0);
    EXPECT_EQ(+wave.aValidStructInfo[11].bValid, 1);
}

TEST(AttackCards, CityChangeSwapsAndTheRegionChangeCardPlaysLikeIt) {
    EconomyHost host("atk_change", AttackCards);
    for (int card : {GKType_ChangeCity, GKType_RgnChangeSkill}) {
        SCOPED_TRACE(card);
        Attacking(host, card);
        // Both cards run on the same host, and the first pass leaves blocks 5 and 9 with swapped
        // owners. Wiping the records gives the second card the same start.
        std::memset(host.GetStructInfo(5), 0, sizeof(stSTRUCT_INFO));
        std::memset(host.GetStructInfo(9), 0, sizeof(stSTRUCT_INFO));
        host.Own(5, 0, {0});
        host.Own(9, 1, {0, 1});
        // Skill 66 with value 3 belongs to player 0, so the multiple of 3 lands on block 9, which
        // he receives. Block 5 goes to player 1, who has no such skill, and gets 1.
        host.skillValues[66 * 10 + 0] = 3;
        Attack(host, card, 1, 9, 5);
        EXPECT_EQ(+(host.GetStructInfo(5)->OwnerServPNum), 1);
        EXPECT_EQ(+(host.GetStructInfo(9)->OwnerServPNum), 0);
        EXPECT_EQ(+(host.GetStructInfo(9)->iCharacterPassiveMultiple), 3);
        EXPECT_EQ(+(host.GetStructInfo(5)->iCharacterPassiveMultiple), 1);
        const SScChangeCity change = host.Of(SC_CHANGECITY).at(0).As<SScChangeCity>();
        // The packet names the blocks as they are held after the swap: player 0 gave up 5 and now
        // has 9 as his own.
        EXPECT_EQ(change.iMyRgnNum, 9);
        EXPECT_EQ(static_cast<int>(change.iOpRgnNum), 5);
        EXPECT_EQ(host.GetNowTurnPNum(), 1);
    }
}

TEST(AttackCards, EngineChosenTransferGivesTheCheapestBlockAfterTheDiscountToTheLastRanked) {
    EconomyHost host("atk_transfer", AttackCards);
    Attacking(host, GKType_TransferCity, 3);
    // With 10 in money player 1 drops to the bottom of the ranking, which makes him the receiver
    // instead of player 2.
    host.SetMoney(1, 10);  // the last ranked
    host.Own(3, 0, {0, 1});
    host.Own(5, 0, {0});
    // Blocks 5 and 6 both hold land alone, so the choice between them rests on price.
    host.Own(6, 0, {0});  // more expensive than 5
    host.abilities[4 * 10 + 0] = 500;
    // The zeros name neither a block nor a receiver, so the room has to pick both: here block 5
    // and player 1.
    SCsAttack none = {500, 0, GKType_TransferCity, 0, 0, 0};
    host.room.RecvAttack(0, &none);
    EXPECT_EQ(+(host.GetStructInfo(5)->OwnerServPNum), 1);
    EXPECT_EQ(+(host.GetStructInfo(6)->OwnerServPNum), 0);
    const SScTransferCity transfer = host.Of(SC_TRANSFERCITY).at(0).As<SScTransferCity>();
    EXPECT_EQ(transfer.iSvrPNum, 0);
    EXPECT_EQ(transfer.iTargetSvrPNum, 1);
    EXPECT_EQ(transfer.iRgnNum, 5);
}

TEST(AttackCards, TheMagnetDoesNotPullAPlayerProtectedByTheAttackShield) {
    SkillHost host("atk_magnet");
    host.StartPlaying({false, false, false, false});
    host.Own(5, 0, {0, 1, 2, 3, 4});
    host.Stand(0, 5);
    // Players 1 and 3 both stand two blocks from the landmark on 5, at 7 and 3, while player 2 is
    // far off at 20. Players 1 and 3 differ in the shield skill, so that decides who of them is
    // pulled.
    host.Stand(1, 7);
    host.Stand(2, 20);
    host.Stand(3, 3);
    host.Give(0, SKILL_TYPE_ATTRACTIVE_INVITATION, 100);
    host.Give(3, SKILL_TYPE_ATTACK_SHIELD, 100);
    host.SetNowTurnPNum(0);
    host.active.SkillActiveArriveLand(0, 5, false);
    // Clearing between the arrival and the turn change shows that the pull is sent by the turn
    // change.
    host.Clear();
    host.DotoNextTurn();
    const SScPowerfulMagnetArrival pull = host.Of(SC_SKILL_POWERFUL_MAGNET).at(0).As<SScPowerfulMagnetArrival>();
    EXPECT_EQ(+pull.btArrivalCount, 1);
    EXPECT_EQ(+(pull.iApplyPnum[0]), 1);
    const SScKeepChanceCardUse shield = host.Of(SC_KEEP_CHANCE_CARD_USE).at(0).As<SScKeepChanceCardUse>();
    EXPECT_EQ(shield.iSvrPNum, 3);
    EXPECT_EQ(shield.iChanceCardNo, 1);
    // This 3 is the block where the protected player stands; the 3 in iSvrPNum above is the
    // player's own number.
    EXPECT_EQ(shield.iRgnNum, 3);
    EXPECT_EQ(shield.iAttackSvrPNum, 0);
    EXPECT_EQ(static_cast<int>(shield.stSkill.iSkillType), SKILL_TYPE_ATTACK_SHIELD);
}

// On a host that keeps the engine's reads the scan stops at the first block that makes a card usable: the
// answers stay those of the whole board, the city change still needing both an own and an opponent city.
TEST(AttackCards, AScanThatStopsOnceUsableAnswersForTheWholeBoard) {
    // The directory is declared before the host so that it is destroyed after it, and the host's
    // path stays valid for as long as the host lives.
    testsupport::ScopedTempDir dir("cardscan");
    rulestest::ComputerGameHost host(dir.path(), true);
    ASSERT_TRUE(host.rowsLoaded);
    host.NewGame(4, 20, 3600, false);
    host.room.RealStartGame();
    // The expected answers follow from the cities alone, so player 0 must not hold a skill that
    // could change them.
    ASSERT_TRUE(host.HoldsNoSkill(0));
    struct City {
        int block;
        int owner;
        bool landmark;
    };
    struct Case {
        int card;
        std::vector<City> cities;
        bool usable;
    };
    // The cities sit far apart, at 1 and 30 in most rows, so that stopping too early would show.
    // With the opponent's city on 1 and the own one on 30, a city change is known to be possible
    // only at block 30; with two own cities the scan finds no partner and must answer false.
    const Case cases[] = {
        {GKType_ChangeCity, {{1, 0, false}, {30, 1, false}}, true},
        {GKType_ChangeCity, {{1, 1, false}, {30, 0, false}}, true},
        {GKType_ChangeCity, {{1, 0, false}, {3, 0, false}}, false},
        {GKType_ChangeCity, {{1, 0, false}, {30, 1, true}}, false},
        {GKType_ForceSell, {{1, 0, false}, {30, 1, false}}, true},
        {GKType_ForceSell, {{1, 0, false}, {30, 1, true}}, false},
        {GKType_TransferCity, {{1, 1, false}, {30, 0, false}}, true},
        {GKType_TransferCity, {{1, 1, false}, {30, 0, true}}, false},
    };
    for (const Case& c : cases) {
        // The cases share one board, so the cities of the previous case are removed first. The
        // owner number may stay, since the cleared flag already marks the block as unowned.
        for (int block = 0; block < host.GetMaxValidBlockNum(); ++block) {
            stSTRUCT_INFO* record = host.GetStructInfo(block);
            record->bOwnerFlag = 0;
            for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) SetStructEmpty(record, kind);
        }
        for (const City& city : c.cities) {
            stSTRUCT_INFO* record = host.GetStructInfo(city.block);
            record->bOwnerFlag = 1;
            record->OwnerServPNum = city.owner;
            SetStructBuild(record, PROPERTY_KIND_LAND);
            if (city.landmark) SetStructBuild(record, PROPERTY_KIND_LANDMARK);
        }
        EXPECT_EQ(c.usable, host.CanUseChanceCard(0, c.card, false))
            << "card " << c.card << " cities at " << c.cities[0].block << ", " << c.cities[1].block;
    }
    // The seed source is set through a static function and would outlast this test, so it is reset
    // to null for the tests that run after it.
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}
