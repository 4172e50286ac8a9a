// @file The rule-change board and map events on the generated data set: the temple choice, raising and lowering
// a land, the rule changes, the Hermes card, map-event pick-ups, the late joiner's states, and seeded computer
// games on the boss-raid and rule-change boards.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rules/CMapEventManager.h"
#include "tests/rules/ComputerGame.h"
#include "tests/rules/EconomyHost.h"
#include "tests/support/ScopedTempDir.h"

using rulestest::ComputerGameHost;
using rulestest::EconomyHost;
using rulestest::RecordedPacket;

namespace {

// Block 16 is the point from which the temple ranges in these tests are measured: 13 lies 3 blocks
// away, 17 lies 1 and 20 lies 4.
void TempleBoard(RulesDataSet& set) { set.board[16].ePosType = PosType_Temple; }

/// Two humans on the rule-change board (land-down condition of two players: 10 turns, mode 0), player 0
/// current on the temple.
class TempleHost : public EconomyHost {
public:
    // The two ranges differ on purpose in effect: a block 3 away, such as 19, can be raised but
    // not built on, so a test can tell which limit was applied.
    explicit TempleHost(const std::string& name) : EconomyHost("temple_" + name, TempleBoard) {
        room.GetRoomInfo()->mapKind = MapKind_TempleMap;
        options[Type_Temple_Choice_Land_Up_Range] = 3;
        options[Type_Temple_Choice_Build_Up_Range] = 2;
    }
    // ASSERT_TRUE needs a function that returns void, so the load check sits here and not in the
    // constructor. Only 2 and 3 players are seated; any other count starts no game.
    void Start(int players = 2) {
        ASSERT_TRUE(loaded);
        // Set before StartPlaying, because that runs StartGame and the turn limit is expected to
        // be in place as soon as Start returns.
        room.m_iPlayerCount = players;
        if (players == 2) StartPlaying({false, false});
        if (players == 3) StartPlaying({false, false, false});
        Stand(0, 16);
        Stand(1, 5);
        // Forgets the packets of the start, so that Of(id).at(0) in a test is the first packet the
        // test itself caused.
        Clear();
    }
    // Plays the whole exchange for player 0: the temple's offer, the answer (1 raises a land, 2
    // builds), then the chosen block. Player 0 must be current. A refused choice passes the turn
    // to player 1, so callers hand it back with SetNowTurnPNum(0) before choosing again.
    void Choose(int choice, int block) {
        ProcessTemple(0, false);
        SCsLandUpOrBuildUpChoice answer = {0, choice};
        room.RecvLandUpOrBuildUpChoice(0, &answer);
        SCsRgnPosChoice pos = {0, block, 0};
        room.RecvRgnPosChoice(0, &pos);
    }
    // Sets the switch directly, without playing to the turn on which DotoChageRule would enable
    // it.
    void EnableLandUp() { m_bLandUpEnabled = 1; }
    // Readable with no land raised, since the limit belongs to the board's condition and not to
    // one raising.
    int TurnLimit() const { return m_stRaisedBlock.iHitLimit; }
};

}  // namespace

TEST(RuleChange, RingDistanceGoesBothWaysAroundTheBoard) {
    TempleHost host("ring");
    host.Start();
    // The shorter way wins: 30, 31, 0, 1 is 3 steps on the 32-block ring, against 29 the other
    // way. The swapped call below checks that the order of the arguments does not matter.
    EXPECT_EQ(host.GetRingDistance(30, 1), 3);
    EXPECT_EQ(host.GetRingDistance(1, 30), 3);
    EXPECT_EQ(host.GetRingDistance(4, 9), 5);
    EXPECT_EQ(host.TurnLimit(), 10);  // the two-player land-down condition
}

TEST(RuleChange, TempleChoiceRaisesALandInRangeOnceTheLandUpIsEnabled) {
    TempleHost host("landup");
    host.Start();
    host.ProcessTemple(0, false);
    const SScLandUpOrBuildUpChoice offer = host.Of(SC_LAND_UP_OR_BUILD_UP_CHOICE).at(0).As<SScLandUpOrBuildUpChoice>();
    EXPECT_EQ(offer.iLandUpRange, 3);
    EXPECT_EQ(offer.iBuildUpRange, 2);
    // The offer is sent even while raising is still off; this field tells the client so.
    EXPECT_EQ(offer.iLandUpPossible, 0);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_LAND_UP_OR_BUILD_CHOICE);
    host.Clear();
    host.ProcessTemple(0, true);
    // With the second argument true the build range is 16, half of the 32-block ring, so no block
    // is out of reach.
    EXPECT_EQ(host.Of(SC_LAND_UP_OR_BUILD_UP_CHOICE).at(0).As<SScLandUpOrBuildUpChoice>().iBuildUpRange, 16);

    // Block 18 is only 2 away, within the range of 3, so the refusal can come from the switch
    // alone.
    host.Choose(1, 18);  // not enabled yet: the turn ends
    EXPECT_FALSE(host.GetRaisedBlock().bActive);
    EXPECT_EQ(host.GetNowTurnPNum(), 1);

    host.SetNowTurnPNum(0);
    host.EnableLandUp();
    host.Choose(1, 20);  // 4 blocks away: out of range
    EXPECT_FALSE(host.GetRaisedBlock().bActive);
    host.SetNowTurnPNum(0);
    host.Clear();
    // Exactly 3 blocks away, so this also checks that the limit itself is still in range.
    host.Choose(1, 13);
    EXPECT_TRUE(host.GetRaisedBlock().bActive);
    EXPECT_EQ(host.GetRaisedBlock().iBlock, 13);
    EXPECT_EQ(host.GetStructInfo(13)->bIsLandUp, 1);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_LAND_UP_DOWN_EFFECT);
    ASSERT_EQ(host.Of(SC_RGN_POS_CHOICE).size(), 1u);

    // A new land brings the old one down.
    host.TempleLandUp(0, 18);
    EXPECT_EQ(host.GetStructInfo(13)->bIsLandUp, 0);
    EXPECT_EQ(host.GetStructInfo(18)->bIsLandUp, 1);
    host.ProcessTurnState(false);  // state 63 ends the turn
    EXPECT_EQ(host.GetNowTurnPNum(), 1);
}

// The land-up switch stays off throughout: the build choice does not depend on it.
TEST(RuleChange, BuildChoiceAsksTheTempleBuildOnACityInRange) {
    TempleHost host("build");
    host.Start();
    host.Choose(2, 17);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_CHANGE_STRUCT_ASK);
    EXPECT_EQ(host.GetBuildOfferKind(), 3);
    host.SetNowTurnPNum(0);
    // Inside the land-up range of 3 but beyond the build range of 2, so the turn passes to player
    // 1.
    host.Choose(2, 19);  // 3 blocks away
    EXPECT_EQ(host.GetNowTurnPNum(), 1);
}

TEST(RuleChange, RaisedLandComesDownWhenTheRaiserLeavesOrAfterItsTurns) {
    TempleHost host("down");
    // A third player is needed, so that the turn has somewhere to go once player 1 is out.
    host.Start(3);
    // Called directly, this raises the land with the switch still off and player 1 standing on
    // block 5, 8 blocks away; the checks of the choice do not apply here.
    host.TempleLandUp(1, 13);
    // Starts at 2 so that a double count shows: one turn change leaves 1, two would leave 0.
    host.GetPlayState(0)->stGKState.cRipoffPricesTurn = 2;
    host.GetPlayState(1)->PlayState = 0;  // the raiser went bankrupt
    // The turn change halts halfway to show the land coming down; ProcessTurnState below resumes
    // it.
    host.DotoNextTurn();
    EXPECT_FALSE(host.GetRaisedBlock().bActive);
    EXPECT_EQ(host.GetStructInfo(13)->bIsLandUp, 0);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_LAND_UP_DOWN_EFFECT);
    host.ProcessTurnState(false);
    EXPECT_EQ(host.GetNowTurnPNum(), 2);  // the turn change went on past the bankrupt raiser

    // The turn change that stopped for the effect counted the ending turn's counters once only.
    EXPECT_EQ(host.GetPlayState(0)->stGKState.cRipoffPricesTurn, 1);

    TempleHost counted("downturns");
    counted.Start(2);
    counted.TempleLandUp(1, 13);
    for (int turn = 0; turn < 9; ++turn) {
        // Handing the turn back to player 0 makes each DotoNextTurn lead to the raiser, player 1,
        // so every pass counts one of the raiser's turns. With a limit of 10, nine passes keep the
        // land up and the tenth lowers it.
        counted.SetNowTurnPNum(0);
        counted.DotoNextTurn();
        ASSERT_TRUE(counted.GetRaisedBlock().bActive) << turn;
    }
    counted.SetNowTurnPNum(0);
    counted.DotoNextTurn();  // the raiser's tenth turn
    EXPECT_FALSE(counted.GetRaisedBlock().bActive);
}

TEST(RuleChange, RuleChangesAreAnnouncedOnceAndTheSecondOnlyWithItsSwitch) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        TempleHost host(second ? "rules_on" : "rules_off");
        host.options[Type_Temple_Land_Up_Ok_Turn] = 1;
        host.options[Type_Temple_Start_Change_Turn] = 2;
        // Must come before Start, because StartGame reads the function switches.
        if (second) host.funcOn.insert(58);
        host.Start();
        host.room.GetRoomInfo()->shLeftGameTurnCount = 19;  // one game turn played
        EXPECT_TRUE(host.DotoChageRule(0, 1, 2, false));
        EXPECT_TRUE(host.IsLandUpEnabled());
        EXPECT_EQ(host.GetTurnState(), TURN_STATE_RESERVE_NEXT_TURN);
        // A repeat within the same game turn changes nothing and returns false.
        EXPECT_FALSE(host.DotoChageRule(0, 1, 2, false));
        // Two game turns played, which meets the second option; without switch 58 the call still
        // returns false.
        host.room.GetRoomInfo()->shLeftGameTurnCount = 18;
        EXPECT_EQ(host.DotoChageRule(0, 1, 2, false), second);
        EXPECT_EQ(host.IsSecondRuleChangeDone(), second);
        EXPECT_EQ(host.IsRuleChangeInForce(), second);
        const std::vector<RecordedPacket> changes = host.Of(SC_CHANGE_RULE);
        ASSERT_EQ(changes.size(), second ? 2u : 1u);
        EXPECT_EQ(changes[0].As<SScChangeRule>().iChangeRuleType, 0);
    }
}

TEST(RuleChange, HermesCardLetsTheWalkPassTheRaisedLand) {
    TempleHost host("hermes");
    host.Start();
    host.Stand(0, 10);
    host.TempleLandUp(1, 13);
    host.GetPlayState(0)->cChanceCardNo = GKType_Hermes;
    // The mover and distance are filled in by hand in place of a dice throw: 10 + 5 = 15, a walk
    // that crosses the raised block 13.
    host.GetGamePlayInfo(0)->m_iMovePNum = 0;
    host.GetGamePlayInfo(0)->m_iMoveDistance = 5;
    host.Clear();
    host.DotoMovePlayer(0, true);
    const SScKeepChanceCardUseChoose offer = host.Of(SC_KEEP_CHANCE_CARD_USE_CHOOSE).at(0).As<SScKeepChanceCardUseChoose>();
    // The offer names the raiser as the attacker, although player 0 is the one who is asked.
    EXPECT_EQ(offer.iAttackPNum, 1);
    EXPECT_EQ(offer.iChanceCardNo, GKType_Hermes);
    EXPECT_EQ(+offer.cState, 2);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_CHANCE_CARD_CHECKED);

    // 500 is the user number the fixture gives seat 0, and the final 1 accepts the use of the
    // card.
    SCsKeepChanceCardUse use = {500, GKType_Hermes, 1};
    host.Clear();
    host.room.RecvKeepChanceCardUse(0, &use);
    EXPECT_EQ(host.GetPlayState(0)->cChanceCardNo, 0);
    EXPECT_EQ(host.Of(SC_KEEP_CHANCE_CARD_USE).size(), 1u);
    const SScMovePlayer walk = host.Of(SC_MOVE_PLAYER).at(0).As<SScMovePlayer>();
    EXPECT_EQ(walk.iNewPos, 15);  // over the raised land
    EXPECT_EQ(walk.iMoveKind, 5);

    // Refused (the time ran out): the walk stops before the raised land.
    host.SetNowTurnPNum(0);
    // Resets the state left by the accepted card, so that the same walk can be set up again.
    host.SetKeepChanceCardUseState(0);
    host.Stand(0, 10);
    host.GetPlayState(0)->cChanceCardNo = GKType_Hermes;
    host.GetGamePlayInfo(0)->m_iMoveDistance = 5;
    host.DotoMovePlayer(0, true);
    host.Clear();
    // One 20-second step with no answer from the player. The card is kept and the walk ends on 12,
    // the block before the raised one.
    host.Frame(20000);
    EXPECT_EQ(host.GetPlayState(0)->cChanceCardNo, GKType_Hermes);
    EXPECT_EQ(host.Of(SC_MOVE_PLAYER).at(0).As<SScMovePlayer>().iNewPos, 12);
}

TEST(MapEvents, PickUpsAddTheRewardRemoveTheEntryAndStartTheEffectOnlyWhenLanded) {
    EconomyHost host("mapevent");
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, false});
    CMapEventManager* events = host.room.GetMapEventManager();
    EXPECT_EQ(events->GetRgnGold(0, 5, true), 0);  // inactive
    MAP_EVENT_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.nEventId = 42;
    events->SetEvent(info);
    // The entry's fields are item id, item count, currency type and amount. Block 5 gives two of
    // item 7001, block 6 gives 500 of currency 3, and block 9 is left uncollected for the late
    // joiner below.
    events->SetEntry(5, stMAP_EVENT_ENTRY{7001, 2, 0, 0});
    events->SetEntry(6, stMAP_EVENT_ENTRY{0, 0, 3, 500});
    events->SetEntry(9, stMAP_EVENT_ENTRY{7001, 1, 0, 0});

    host.Stand(0, 5);
    // The return value tells only whether the effect state began; the reward is booked and the
    // entry removed even on 0.
    EXPECT_EQ(events->GetRgnGold(0, 6, false), 0);  // passed over: no effect state
    EXPECT_EQ(events->GetCurrencies(0).at(3), 500);
    EXPECT_EQ(host.room.GetMapEventManager()->GetEntries().count(6), 0u);
    EXPECT_EQ(events->GetRgnGold(0, 5, true), 1);
    EXPECT_EQ(events->GetItems(0).at(7001), 2);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_MAP_EVENT_GETGOLD_EFFECT);
    const SScGetEventGold got = host.Of(SC_GET_EVENT_ITEM).back().As<SScGetEventGold>();
    EXPECT_EQ(got.iRgnNum, 5);
    // Block 5 holds only an item, so this currency comes from block 6: the packet also carries
    // what the player picked up earlier on the way.
    EXPECT_EQ(got.stCurrency_reward[0].iCurrencyType, 3);
    EXPECT_EQ(got.stStock_reward[0].nItemStockID, 7001);
    EXPECT_EQ(got.stStock_reward[0].nItemnCount, 2);
    EXPECT_EQ(events->GetRgnGold(0, 5, true), 0);  // collected already

    // State 70: the arrival goes on (state 7, not announced).
    host.Clear();
    host.ProcessTurnState(false);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_MOVE_PLAYER);
    EXPECT_TRUE(host.Of(SC_TURN_STATE).empty());

    // The late joiner gets the event with the remaining entry.
    host.room.GetRoomInfo()->State = 1;
    host.Clear();
    host.room.SendEnterRoomGameInfo(1);
    const std::vector<RecordedPacket> sent = host.Of(SC_MAPEVENT_INFO);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].to, 1);
    const SScMapEventInfo state = sent[0].As<SScMapEventInfo>();
    EXPECT_EQ(state.iSerialNum, 42);
    EXPECT_EQ(state.stMapEvent[9].stStock_reward.nItemStockID, 7001);
    // The collected block is sent zeroed, while block 9 keeps its slot in the table.
    EXPECT_EQ(state.stMapEvent[5].stStock_reward.nItemStockID, 0);
}

TEST(MapEvents, LateJoinerOnTheRuleChangeBoardGetsTheRuleState) {
    TempleHost host("late");
    host.Start();
    host.EnableLandUp();
    host.room.SendEnterRoomGameInfo(1);
    const std::vector<RecordedPacket> sent = host.Of(SEND_GAME_INFO_TEMPLEMAP);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].As<SScSendGameInfoTempleMap>().iLandUpPossible, 1);
    // Still 0, because enabling the land-up is only the first rule change.
    EXPECT_EQ(sent[0].As<SScSendGameInfoTempleMap>().iStartChangeOpen, 0);
}

TEST(SpecialBoards, SeededComputerGamesOnTheBossAndRuleChangeBoardsComplete) {
    for (int mapKind : {MapKind_Adventure, MapKind_TempleMap}) {
        SCOPED_TRACE(mapKind);
        testsupport::ScopedTempDir dir("special");
        {
            ComputerGameHost host(dir.path(), true, mapKind);
            ASSERT_TRUE(host.rowsLoaded);
            // Packets are not needed here and would pile up over twelve long games; game-overs and
            // throws are still recorded.
            host.room.keepPackets = false;
            int bosses = 0;
            int ruleChanges = 0;
            for (long seed = 1; seed <= 12; ++seed) {
                // Seeding comes before NewGame, so the setup draws from the seed too and a failing
                // seed can be replayed.
                ComputerGameHost::SeedEverything(seed);
                host.NewGame(4, 20, 3600, false);
                const int frames = host.Play(33, 200000);
                // Reaching the frame cap means that the game never finished.
                ASSERT_LT(frames, 200000) << "seed " << seed;
                ASSERT_EQ(1u, host.room.gameOvers.size()) << "seed " << seed;
                EXPECT_GT(host.room.throws.size(), 8u) << "seed " << seed;
                if (host.room.m_bBossExist) ++bosses;
                if (host.IsLandUpEnabled()) ++ruleChanges;
                // The unary plus hands gtest a value instead of a reference to the record's field.
                for (int p = 0; p < 4; ++p) EXPECT_GE(+(host.GetPlayState(p)->tPlayMoney), 0) << "seed " << seed;
            }
            // The boards' own rules took part: the boss came out, the land-up was announced.
            if (mapKind == MapKind_Adventure) {
                EXPECT_GT(bosses, 0);
            } else {
                // Must equal the number of seeds: the land-up is expected in every game, whereas
                // the boss only has to appear in some.
                EXPECT_EQ(ruleChanges, 12);
            }
            // The seed source is static and would outlast this test, so it is taken out again.
            RANDOM_VALUE::SetSeedSourceForTest(nullptr);
        }
    }
}
