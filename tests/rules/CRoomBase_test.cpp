// @file Tests of the game room: the start through the players' requests, the fixed request checks, order cards, dice functions, teams and seats.
#include "rules/CRoomBase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "rules/RoomRequests.h"
#include "tests/rules/RecordingHost.h"

using rulestest::RecordedPacket;
using rulestest::RecordingHost;

namespace {

/// The recording host, also noting every state the room's requests had processed (the engine logs each
/// processing first) with a copy of player 0's record at that moment, before the step clears its answers.
class RequestHost : public RecordingHost {
public:
    // The name goes straight to the base host, and the tests build a distinct one where several
    // hosts are made from one table, such as "start2", "start3" and "start4" for the three
    // starting rooms.
    explicit RequestHost(const std::string& name) : RecordingHost(name) {}
    // A processing caused by a deadline is skipped, so processedStates holds just what requests
    // set off. A dropped request therefore leaves the list empty, which is how the tests below
    // tell "refused" from "answered". GetTurnState() is read inside the hook because the step that
    // follows may already move on to another state.
    void TURN_LOG(bool timedOut) override {
        if (timedOut) return;
        processedStates.push_back(GetTurnState());
        // One request can make the engine run through several states in a row. The copy is taken
        // when the list reaches size 1, so later steps of the same chain cannot overwrite the
        // answer the handler has just stored. Emptying processedStates arms the copy again for the
        // next request.
        if (processedStates.size() == 1) {
            answers = room.m_GamePlayInfo[0];
            keepStateAtProcessing = GetKeepChanceCardUseState();
        }
    }
    std::vector<int> processedStates; ///< states processed at once, in order
    CGamePlayInfo answers;            ///< player 0's record at the first processing
    int keepStateAtProcessing = -1;   ///< the kept-card state at the first processing
};

// Collects the state number of each recorded turn-state packet in sending order, so a test can
// compare a whole path with one vector. The unary plus, used throughout these tests, turns a
// record field into a plain value: gtest takes its arguments by reference, and the wire records
// have odd sizes such as 5 or 9 bytes. It also makes byte fields print as numbers instead of
// characters.
std::vector<int> RoomTurnStates(const RecordingHost& host) {
    std::vector<int> states;
    for (const RecordedPacket& packet : host.Of(SC_TURN_STATE)) states.push_back(+(packet.As<SScTurnState>().iTurnState));
    return states;
}

/// Two humans (seats 0 and 1), the room playing in `state` with player 0 to move, nothing recorded yet.
void PlayIn(RequestHost& host, int state) {
    // Both seats must be filled and the room marked as playing before StartGame(). Setting State
    // by hand skips RealStartGame() and with it the order cards, so a test can begin in the middle
    // of a turn without playing its way there.
    host.Seat(0, false);
    host.Seat(1, false);
    host.room.GetRoomInfo()->State = 1;
    host.SetMapRgnInfo(nullptr);
    host.StartGame();
    // The player and the state are set after StartGame(), which overrides whatever the start
    // chose. The recording is emptied last, so that packets caused by this set-up are not taken
    // for the effect of the request under test.
    host.SetNowTurnPNum(0);
    host.SetTurnState(state, 0, false, true, 0);
    host.Clear();
    // processedStates belongs to the derived host and is emptied separately from the packets. With
    // the list empty, the next processing is again the first one and refreshes answers and
    // keepStateAtProcessing.
    host.processedStates.clear();
}

// The other seats follow on, so seat 1 is user 501 and seat 2 is user 502. Requests carry either
// this number or the seat number, and the two ranges do not overlap, so a mix-up between them is
// noticed.
constexpr int kUser0 = 500;  // user number of seat 0 (RecordingHost::Seat)

}  // namespace

// A room of 2 to 4 players opens through its requests: the game information, the first-player choice,
// the order cards of the humans (computer players take the free ones), then the start-of-game states
// up to the first throw, whose answer is processed at once.
TEST(CRoomBase, RoomOfTwoToFourPlayersStartsThroughTheRequests) {
    struct Row {
        const char* name;
        std::vector<bool> seatsAi;  // by seat
        int first;                  // the last human seat (scripted games prefer a human)
    };
    // The rows cover each room size from 2 to 4 and hold at most one computer player, placed on
    // the last seat. Later checks rely on that: the single computer must end up on card 0, the
    // lowest card the humans leave free.
    const Row rows[] = {
        {"two: human and computer", {false, true}, 0},
        {"three: two humans and a computer", {false, false, true}, 1},
        {"four humans", {false, false, false, false}, 3},
    };
    for (const Row& row : rows) {
        RequestHost host(std::string("start") + std::to_string(row.seatsAi.size()));
        const int players = static_cast<int>(row.seatsAi.size());
        for (int seat = 0; seat < players; ++seat) host.Seat(seat, row.seatsAi[seat]);
        host.room.m_bReadyAction = 1;
        host.room.RealStartGame();

        // The exact list also fixes the order: the game information comes first, two state changes
        // follow, and the choice of the first player closes the opening. An extra, lost or swapped
        // packet fails here before the order cards are tried.
        const std::vector<int> opening = {SC_STARTINFO, SC_TURN_STATE, SC_TURN_STATE, SC_DECISION_PLAY_TURN};
        EXPECT_EQ(opening, host.Ids()) << row.name;
        EXPECT_EQ(players, +(host.room.m_iPlayerCount)) << row.name;
        EXPECT_EQ(row.first, host.GetNowTurnPNum()) << row.name;
        EXPECT_EQ(row.first, +(host.Of(SC_DECISION_PLAY_TURN)[0].As<SScDecisionPlayTurn>().iFirstTurnSvrPNum))
            << row.name;

        // The humans take the cards from the last one down.
        host.Clear();
        // Counting down leaves the low cards to the computer. With two humans and a computer, seat
        // 0 takes card 3, seat 1 takes card 2, and the computer on seat 2 gets card 0. Four humans
        // take 3, 2, 1 and 0, so no card remains to be given out.
        int card = 3;
        for (int seat = 0; seat < players; ++seat) {
            if (row.seatsAi[seat]) continue;
            SCsDecidedPlayTurn pick = {500 + seat, card};
            host.room.RecvDecidedPlayTurn(seat, &pick);
            // m_iDecidedSlot is indexed by card and holds the seat that took it, with -1 for a
            // free card. Here the card is the index and the seat is the value, the reverse of what
            // the request's field order suggests.
            EXPECT_EQ(seat, +(host.room.m_iDecidedSlot[card])) << row.name;
            --card;
        }
        // Every player holds one card; computers got the first free ones at level 2.
        std::vector<int> holders;
        for (int slot = 0; slot < 4; ++slot)
            if (host.room.m_iDecidedSlot[slot] != -1) holders.push_back(+(host.room.m_iDecidedSlot[slot]));
        EXPECT_EQ(static_cast<size_t>(players), holders.size()) << row.name;
        const std::vector<RecordedPacket> cards = host.Of(SC_DECIDED_PLAY_TURN);
        // This has to be a fatal check, because cards.back() below needs at least one packet. The
        // count equals the number of players, not of humans, since a card handed to a computer is
        // announced in the same way as a chosen one.
        ASSERT_EQ(static_cast<size_t>(players), cards.size()) << row.name;
        for (int seat = 0; seat < players; ++seat) {
            if (!row.seatsAi[seat]) continue;
            EXPECT_EQ(2, +(host.room.m_stPlayState[seat].cAutoPlay)) << row.name;
            EXPECT_EQ(seat, +(host.room.m_iDecidedSlot[0])) << row.name;
        }
        // A room of humans sends no automatic-play packet during the choice, so its absence
        // identifies that row. Only there does the last card packet carry the done flag 1; when a
        // computer received the last card, the flag on the final packet is 0.
        const bool allHumans = host.Of(SC_AUTOPLAY).empty();
        EXPECT_EQ(allHumans ? 1 : 0, +(cards.back().As<SScDecidedPlayTurn>().bSelectedDoneFlag)) << row.name;
        // The done state is entered once, for player 0, forced to 5 s without a visible deadline.
        ASSERT_EQ(std::vector<int>({TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT}), RoomTurnStates(host)) << row.name;
        const SScTurnState done = host.Of(SC_TURN_STATE)[0].As<SScTurnState>();
        EXPECT_EQ(0, +(done.iSvrPNum)) << row.name;
        EXPECT_EQ(5, +(done.iTurnLimitSec)) << row.name;
        EXPECT_EQ(1, +(done.bStopTimeCheckFlag)) << row.name;

        // The start-of-game states follow their deadlines up to the first player's throw.
        host.Clear();
        // The first frame covers the full 5 seconds announced for the done state. After that time
        // moves in steps of 1 second until the engine asks for a throw. The limit of 40 steps
        // makes a stuck start fail at the checks below instead of looping for ever.
        host.Frame(5000);
        for (int i = 0; i < 40 && host.Of(SC_DO_TO_THROW_DICE).empty(); ++i) host.Frame(1000);
        // The done state does not appear in this list because its packet was recorded before the
        // Clear() above. What remains is the path from its deadline to the throw, with each state
        // entered once.
        const std::vector<int> states = {TURN_STATE_FESTIVAL_EFFECT, TURN_STATE_MASIC_ITEM_EFFECT,
                                         TURN_STATE_THROW_DICE};
        EXPECT_EQ(states, RoomTurnStates(host)) << row.name;
        ASSERT_EQ(1u, host.Of(SC_TURN_CHANGED).size()) << row.name;
        EXPECT_EQ(row.first, +(host.Of(SC_TURN_CHANGED)[0].As<SScTurnChanged>().iSvrPNum)) << row.name;
        ASSERT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState()) << row.name;

        // The first player's throw is processed at once: the dice are announced and their effect begins.
        host.Clear();
        // The states processed during the opening are forgotten here, so the comparison below sees
        // the throw alone. The vector must hold exactly one entry: the request processes the throw
        // state and then leaves the dice effect waiting for its own answer.
        host.processedStates.clear();
        SCsDoneThrowDice thrown = {500 + row.first, 0.5f, 0};
        host.room.RecvDoneThrowDice(row.first, &thrown);
        EXPECT_EQ(std::vector<int>({TURN_STATE_THROW_DICE}), host.processedStates) << row.name;
        ASSERT_EQ(1u, host.Of(SC_DONE_THROW_DICE).size()) << row.name;
        EXPECT_EQ(row.first, +(host.Of(SC_DONE_THROW_DICE)[0].As<SScDoneThrowDice>().iSvrPNum)) << row.name;
        EXPECT_EQ(TURN_STATE_THROW_DICE_EFFECT, host.GetTurnState()) << row.name;
    }
}

// The fixed checks, each failing alone, drop the throw request without a trace; all passing, it is processed.
TEST(CRoomBase, ThrowRequestPassesTheFixedChecksInOrderOrIsDropped) {
    // Each row changes one thing in an otherwise valid request. setUp gets references to the
    // request, the sending seat and a flag that replaces the record by a null pointer, so it can
    // spoil the room, the body or the caller without a field for each case.
    struct Row {
        const char* name;
        std::function<void(RequestHost&, SCsDoneThrowDice&, int& sender, bool& null)> setUp;
        bool processed;
    };
    const Row rows[] = {
        {"all checks pass", [](RequestHost&, SCsDoneThrowDice&, int&, bool&) {}, true},
        {"no record", [](RequestHost&, SCsDoneThrowDice&, int&, bool& null) { null = true; }, false},
        {"room waiting", [](RequestHost& h, SCsDoneThrowDice&, int&, bool&) { h.room.GetRoomInfo()->State = 0; }, false},
        {"unknown user number", [](RequestHost&, SCsDoneThrowDice& r, int&, bool&) { r.iUserNum = 999; }, false},
        {"user number of an empty seat", [](RequestHost&, SCsDoneThrowDice& r, int&, bool&) { r.iUserNum = 502; }, false},
        {"seat number instead of user number", [](RequestHost&, SCsDoneThrowDice& r, int&, bool&) { r.iUserNum = 0; },
         false},
        {"body names another seat than the sender",
         [](RequestHost&, SCsDoneThrowDice&, int& sender, bool&) { sender = 1; }, false},
        {"sender outside the seats", [](RequestHost&, SCsDoneThrowDice&, int& sender, bool&) { sender = -1; }, false},
        {"not the current player",
         [](RequestHost&, SCsDoneThrowDice& r, int& sender, bool&) {
             // Number and sender are changed together so that they still agree: user 501 really
             // sits on seat 1. The identity checks therefore pass and the request can be refused
             // only because it is not that player's turn.
             r.iUserNum = 501;
             sender = 1;
         },
         false},
        {"the effect state instead of the throw",
         [](RequestHost& h, SCsDoneThrowDice&, int&, bool&) {
             // The state is moved after PlayIn() has emptied the recording. The row still expects
             // no packets, so this SetTurnState() call must itself send nothing with these
             // arguments.
             h.SetTurnState(TURN_STATE_THROW_DICE_EFFECT, 0, false, true, 0);
         },
         false},
    };
    for (const Row& row : rows) {
        RequestHost host("checks");
        PlayIn(host, TURN_STATE_THROW_DICE);
        SCsDoneThrowDice req = {kUser0, 0.75f, 0};
        int sender = 0;
        bool null = false;
        row.setUp(host, req, sender, null);
        // State and deadline are read after setUp, because one row changes the state itself.
        // Reading them earlier would blame the dropped request for a difference made by the row.
        const int stateBefore = host.GetTurnState();
        const uint64_t deadlineBefore = host.GetLimitTurnTime64();
        host.room.RecvDoneThrowDice(sender, null ? nullptr : &req);
        if (row.processed) {
            EXPECT_EQ(std::vector<int>({TURN_STATE_THROW_DICE}), host.processedStates) << row.name;
            // The gauge value is looked up in the copy taken at processing time, not in the room,
            // since the step clears the player's answers once it has used them.
            EXPECT_EQ(0.75f, host.answers.m_stDoneThrowDice.fDiceGageCount) << row.name;
            EXPECT_FALSE(host.room.packets.empty()) << row.name;
        } else {
            EXPECT_TRUE(host.processedStates.empty()) << row.name;
            EXPECT_TRUE(host.room.packets.empty()) << row.name;
            EXPECT_EQ(stateBefore, host.GetTurnState()) << row.name;
            // An unchanged deadline matters as much as an unchanged state: a refused request must
            // not give the current player more time. The gauge of 0 below shows that the answer
            // was not stored either, so a later time-out cannot pick it up.
            EXPECT_EQ(deadlineBefore, host.GetLimitTurnTime64()) << row.name;
            EXPECT_EQ(0.0f, host.room.m_GamePlayInfo[0].m_stDoneThrowDice.fDiceGageCount) << row.name;
        }
    }
}

// Every in-game handler waits for its own state, takes its player from the record (user number or seat),
// stores its answer and processes at once; from another sender, or in another state, it is dropped.
TEST(CRoomBase, EachHandlerAnswersItsStateAndStoresItsRecord) {
    using Send = std::function<void(CRoomBase&, int sender, int unum, int seat)>;
    using Check = std::function<bool(const CGamePlayInfo&)>;
    // Send receives the sender, the user number and the seat together, and each row's lambda puts
    // into its record the one that this kind of request carries. The loop below can thus drive
    // both families of handlers with the same call and swap the two numbers to provoke a refusal.
    struct Row {
        const char* name;
        int state;
        Send send;
        Check stored;  // null: nothing stored
    };
    // An empty std::function converts to false, so rows that use it skip the stored-answer check
    // and are judged by the processed state alone. These are mostly acknowledgements whose record
    // has nothing but the player in it.
    const Check none;
    // The region numbers and choices differ from row to row, for example 7, 9, 13, 14 and 17, and
    // are mostly not zero. A handler that stores into a neighbouring answer, or stores nothing,
    // then leaves a value that the row's check does not accept. A new handler should get a row
    // with its own value here.
    const Row rows[] = {
        {"DoneThrowDiceEffect", TURN_STATE_THROW_DICE_EFFECT,
         [](CRoomBase& r, int s, int u, int) { stCsDoneThrowDiceEffect q = {u}; r.RecvDoneThrowDiceEffect(s, &q); }, none},
        {"DoneMovePlayer", TURN_STATE_MOVE_PLAYER,
         [](CRoomBase& r, int s, int u, int) { SCsDoneMovePlayer q = {u}; r.RecvDoneMovePlayer(s, &q); }, none},
        {"MovePlayerGate", TURN_STATE_MOVE_PLAYER_GATE,
         [](CRoomBase& r, int s, int u, int) { SCsMovePlayerGate q = {u}; r.RecvMovePlayerGate(s, &q); }, none},
        {"ChangeStruct", TURN_STATE_CHANGE_STRUCT_ASK,
         [](CRoomBase& r, int s, int u, int) { SCsChangeStruct q = {u, 7, 1, {{1, 1, 0, 0, 0}}}; r.RecvChangeStruct(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stChangeStruct.iRgnNum == 7 && i.m_stChangeStruct.stSturctCell.cCell[1] == 1; }},
        {"SellForToll", TURN_STATE_MUST_SELL_FOR_TOLL,
         [](CRoomBase& r, int s, int u, int) {
             // The record starts zeroed, so the sell flag and one entry of the array are the only
             // set answers. Index 39 lies far into the array, and a store that copied just the
             // beginning of the record would lose it.
             SCsSellForToll q = {};
             q.iUserNum = u;
             q.bSellFlag = 1;
             q.bStructSellFlag[39] = 1;
             r.RecvSellForToll(s, &q);
         },
         [](const CGamePlayInfo& i) { return i.m_stSellForToll.bSellFlag == 1 && i.m_stSellForToll.bStructSellFlag[39] == 1; }},
        {"AddLoan", TURN_STATE_MUST_SELL_FOR_TOLL,
         [](CRoomBase& r, int s, int u, int) { SCsAddLoan q = {u, 1}; r.RecvAddLoan(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stAddLoan.bAddLoanFlag == 1; }},
        {"Bankruptcy", TURN_STATE_MUST_SELL_FOR_TOLL,
         [](CRoomBase& r, int s, int u, int) { SCsBankruptcy q = {u, 1}; r.RecvBankruptcy(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stBankruptcy.bBankruptcyFlag == 1; }},
        {"TakeOver", TURN_STATE_TAKE_OVER_DECIDE,
         [](CRoomBase& r, int s, int u, int) { SCsTakeOver q = {u, 9, 1}; r.RecvTakeOver(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stTakeOver.iRgnNum == 9 && i.m_stTakeOver.bTakeOverFlag == 1; }},
        {"ChanceCardCheck", TURN_STATE_CHANCE_CARD_OPEN,
         [](CRoomBase& r, int s, int u, int) { SCsChanceCardCheck q = {u, 1, 1}; r.RecvChanceCardCheck(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stChanceCardCheck.bKeep == 1; }},
        {"Attack", TURN_STATE_ATTACK_CHOOSE,
         [](CRoomBase& r, int s, int u, int) { SCsAttack q = {u, 1, 12, 3, 1, 5}; r.RecvAttack(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stAttack.iGKNum == 12 && i.m_stAttack.iTargetRgnNum == 5; }},
        {"ChangeStructShow", TURN_STATE_CHANGE_STRUCT_FREE,
         [](CRoomBase& r, int s, int u, int) { SCsChangeStructShow q = {u, 11, 1}; r.RecvChangeStructShow(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stChangeStructShow.iRgnNum == 11; }},
        {"SpaceTravel", TURN_STATE_SPACE_TRAVEL_CHOOSE,
         [](CRoomBase& r, int s, int u, int) { SCsSpaceTravel q = {u, 13, 1}; r.RecvSpaceTravel(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stSpaceTravel.iRgnNum == 13; }},
        {"CreateOlympic", TURN_STATE_CREATE_OLYMPIC_CHOOSE,
         [](CRoomBase& r, int s, int u, int) { SCsCreateOlympic q = {u, 14, 1}; r.RecvCreateOlympic(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stCreateOlympic.iRgnNum == 14; }},
        {"IslandChargePay", TURN_STATE_ISLAND_CHARGE_CHOOSE,
         [](CRoomBase& r, int s, int u, int) { SCsIslandChargePay q = {u, 2}; r.RecvIslandChargePay(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stIslandChargePay.iUseState == 2; }},
        {"TaxChecked", TURN_STATE_TAX,
         [](CRoomBase& r, int s, int u, int) { SCsTaxChecked q = {u}; r.RecvTaxChecked(s, &q); }, none},
        {"BettingMacau", TURN_STATE_BETTING_MACAU,
         [](CRoomBase& r, int s, int u, int) { SCsBettingMacau q = {u, 2, 3, 1}; r.RecvBettingMacau(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stBettingMacau.iBettingMoneyType == 3; }},
        {"BettingKangwon", TURN_STATE_BETTING_KANGWON,
         [](CRoomBase& r, int s, int u, int) { SCsBettingKangwon q = {u, 4, 5, 1}; r.RecvBettingKangwon(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stBettingKangwon.iBettingKind == 4; }},
        {"BokbulbokCardOk", TURN_STATE_BOKBULBOK_CARD_OPEN,
         [](CRoomBase& r, int s, int u, int) { SCsBokbulbokCardOk q = {u}; r.RecvBokbulbokCardOk(s, &q); }, none},
        {"BokbulbokTargetMakeOk", TURN_STATE_BOKBULBOK_TARGET_MAKE_START_OK,
         [](CRoomBase& r, int s, int u, int) { SCsBokbulbokTargetMakeOk q = {u}; r.RecvBokbulbokTargetMakeOk(s, &q); }, none},
        {"BlackHoleChoose", TURN_STATE_BLACKHOLE_CHOOSE,
         [](CRoomBase& r, int s, int u, int) { SCsBlackHoleChoose q = {u, 17, 1}; r.RecvBlackHoleChoose(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stBlackHoleChoose.iRgnNum == 17; }},
        {"ThemeParkGateSelect", TURN_STATE_THEMEPARK_GATE_SELECT,
         [](CRoomBase& r, int s, int u, int) { SCsThemeparkGateSelect q = {u, 19}; r.RecvThemeParkGateSelect(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stThemeparkGateSelect.iBlockPos == 19; }},
        {"BossAttackDice", TURN_STATE_BOSS_ATTACK,
         [](CRoomBase& r, int s, int, int p) { SCsAttackBoss q = {p, 0.25f, 0}; r.RecvBossAttackDice(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stAttackBoss.fDiceGageCount == 0.25f; }},
        {"BossAttackDiceEffect", TURN_STATE_BOSS_ATTACK_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsAttackBossEffect q = {p}; r.RecvBossAttackDiceEffect(s, &q); }, none},
        {"BettingPinBallPlayer", TURN_STATE_BETTING_PINBALL,
         [](CRoomBase& r, int s, int, int p) { SCsBettingPinball q = {p, 2, 107, 0}; r.RecvBettingPinBallPlayer(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stBettingPinball.iHoleNum == 2; }},
        {"BettingPinBallEffect", TURN_STATE_BETTING_PINBALL_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsBettingPinballEffect q = {p}; r.RecvBettingPinBallEffect(s, &q); }, none},
        {"BossRegenEffect", TURN_STATE_BOSS_REGEN_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsBettingPinballEffect q = {p}; r.RecvBossRegenEffect(s, &q); }, none},
        {"TakeOverDecideEffect", TURN_STATE_TAKE_OVER_DECIDE_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvTakeOverDecideEffect(s, &q); }, none},
        {"PassMoneyEffect", TURN_STATE_PASS_MONEY_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvPassMoneyEffect(s, &q); }, none},
        {"AskStructBuildEffect", TURN_STATE_ASK_STRUCT_BUILD_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvAskStructBuildEffect(s, &q); }, none},
        {"MasicItemEffect", TURN_STATE_MASIC_ITEM_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvMasicItemEffect(s, &q); }, none},
        {"MonopolyEffect", TURN_STATE_MONOPOLY_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvMonopolyEffect(s, &q); }, none},
        {"BankruptcyEffect", TURN_STATE_BANKRUPTCY_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvBankruptcyEffect(s, &q); }, none},
        {"FestivalEffect", TURN_STATE_FESTIVAL_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvFestivalEffect(s, &q); }, none},
        {"BuildStructEffect", TURN_STATE_BUILD_STRUCT_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvBuildStructEffect(s, &q); }, none},
        {"BettingMacauSelect", TURN_STATE_BETTING_MACAU_SELECT,
         [](CRoomBase& r, int s, int, int p) { SCsBettingMacauSelect q = {p, 6}; r.RecvBettingMacauSelect(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_iBettingMacauSelect == 6; }},
        {"WarningTurnFinishGame", TURN_STATE_WARNING_TURN_FINISH_GAME,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvWarningTurnFinishGame(s, &q); }, none},
        {"WarningTurnLastTurn", TURN_STATE_WARNING_TURN_LAST_TURN,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvWarningTurnLastTurn(s, &q); }, none},
        {"WarningTurnThemeParkBlizzard", TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvWarningTurnThemeParkBlizzard(s, &q); }, none},
        {"TurnStateIslandChargePayThrowDice", TURN_STATE_ISLAND_CHARGE_PAY_THROW_DICE,
         [](CRoomBase& r, int s, int, int p) { SCsEffectDone q = {p}; r.RecvTurnStateIslandChargePayThrowDice(s, &q); },
         none},
        {"LandUpOrBuildUpChoice", TURN_STATE_LAND_UP_OR_BUILD_CHOICE,
         [](CRoomBase& r, int s, int, int p) { SCsLandUpOrBuildUpChoice q = {p, 2}; r.RecvLandUpOrBuildUpChoice(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stLandUpOrBuildUpChoice.iChoiceType == 2; }},
        {"RgnPosChoice", TURN_STATE_RGNPOS_CHOICE,
         [](CRoomBase& r, int s, int, int p) { SCsRgnPosChoice q = {p, 21, 0}; r.RecvRgnPosChoice(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stRgnPosChoice.iRgnNum == 21; }},
        {"LandUpDownEffect", TURN_STATE_LAND_UP_DOWN_EFFECT,
         [](CRoomBase& r, int s, int, int p) { SCsLandUpDownEffect q = {p}; r.RecvLandUpDownEffect(s, &q); }, none},
        {"MoveSpecialRgnChoiseDone", TURN_STATE_MOVE_SPECIAL_RGN_CHOICE_DONE,
         [](CRoomBase& r, int s, int, int p) { SCsMoveSpecialRgnChoiseDone q = {p, 22, 0}; r.RecvMoveSpecialRgnChoiseDone(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stMoveSpecialRgnChoiseDone.iRgnNum == 22; }},
        {"ShadowWantMove", TURN_STATE_SHADOW_WANT_MOVE,
         [](CRoomBase& r, int s, int, int p) { SCsShadowWantMove q = {p, 23, 0}; r.RecvShadowWantMove(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stShadowWantMove.iRgnNum == 23; }},
        {"RemoteTakeOver", TURN_STATE_REMOTE_TAKE_OVER,
         [](CRoomBase& r, int s, int, int p) { SCsRemoteTakeOver q = {p, 24, 0}; r.RecvRemoteTakeOver(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stRemoteTakeOver.iRgnNum == 24; }},
        {"TravelMyLandMoveChoice", TURN_STATE_TRAVLE_MYLAND_MOVE,
         [](CRoomBase& r, int s, int, int p) { SCsTravelMyLandMoveChoice q = {p, 25, 0}; r.RecvSCsTravelMyLandMoveChoice(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stTravelMyLandMoveChoice.iRgnNum == 25; }},
        {"LineWantMove", TURN_STATE_LINE_WANT_MOVE,
         [](CRoomBase& r, int s, int, int p) { SCsLineWantMove q = {p, 26, 0}; r.RecvLineWantMove(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stLineWantMove.iRgnNum == 26; }},
        {"SpacialRgnMoveChoice", TURN_STATE_SPACIAL_RGN_MOVE,
         [](CRoomBase& r, int s, int, int p) { SCsSpacialRgnMoveChoice q = {p, 27, 0}; r.RecvSpacialRgnMoveChoice(s, &q); },
         [](const CGamePlayInfo& i) { return i.m_stSpacialRgnMoveChoice.iRgnNum == 27; }},
    };
    for (const Row& row : rows) {
        // From the current player in the handler's state: processed at once, the answer stored first.
        {
            // A fresh host for each row keeps the handlers independent: the step after one answer
            // may change money, blocks or the turn, which would otherwise decide how the next row
            // starts.
            RequestHost host(std::string("handler_") + row.name);
            PlayIn(host, row.state);
            row.send(host.room, 0, kUser0, 0);
            // The fatal check protects the access to element 0. Only that first element is
            // compared, because some states lead straight into others within the same call and
            // leave more entries behind it.
            ASSERT_FALSE(host.processedStates.empty()) << row.name;
            EXPECT_EQ(row.state, host.processedStates[0]) << row.name;
            if (row.stored) { EXPECT_TRUE(row.stored(host.answers)) << row.name; }
        }
        // The same body from another seat, or in another state, or naming the seat by the other kind of
        // number (a seat for a user number, a user number for a seat): dropped.
        struct Drop {
            const char* what;
            int sender;
            int unum;
            int seat;
            int state;
        };
        // Each drop breaks a single condition. In the swapped case a record that carries a user
        // number gets 0, and one that carries a seat gets 500; neither names a player.
        // TURN_STATE_RESERVE is not the state of any row above, so it counts as a wrong state for
        // all of them.
        const Drop drops[] = {
            {"other sender", 1, kUser0, 0, row.state},
            {"other state", 0, kUser0, 0, TURN_STATE_RESERVE},
            {"swapped identification", 0, 0, kUser0, row.state},
        };
        for (const Drop& drop : drops) {
            RequestHost host(std::string("drop_") + row.name);
            PlayIn(host, drop.state);
            row.send(host.room, drop.sender, drop.unum, drop.seat);
            EXPECT_TRUE(host.processedStates.empty()) << row.name << ": " << drop.what;
            // No packet may leave the room for a dropped request, not even a refusal. Together
            // with the unchanged state this means the other players cannot notice that the request
            // arrived.
            EXPECT_TRUE(host.room.packets.empty()) << row.name << ": " << drop.what;
            EXPECT_EQ(drop.state, host.GetTurnState()) << row.name << ": " << drop.what;
        }
    }
}

// Pass ends the current player's turn in any state; from another player it does nothing.
TEST(CRoomBase, PassEndsTheCurrentPlayersTurnInAnyState) {
    // The states are a throw, a building question and the reserve state. The other handlers each
    // demand one particular state; a pass is tied to the current player instead, so it has to work
    // in all three.
    for (int state : {TURN_STATE_THROW_DICE, TURN_STATE_CHANGE_STRUCT_ASK, TURN_STATE_RESERVE}) {
        RequestHost host("pass");
        PlayIn(host, state);
        // User 501 sends from the matching seat 1, so the request is well formed. It is ignored
        // solely because player 0 is to move.
        SCsPass other = {501, 0};
        host.room.RecvPass(1, &other);
        EXPECT_TRUE(host.room.packets.empty()) << state;
        SCsPass mine = {kUser0, 1};
        host.room.RecvPass(0, &mine);
        ASSERT_FALSE(host.Of(SC_TURN_CHANGED).empty()) << state;
        // With two seats the turn after player 0 goes to seat 1. The fatal check above makes sure
        // there is a packet to read before its first element is used.
        EXPECT_EQ(1, +(host.Of(SC_TURN_CHANGED)[0].As<SScTurnChanged>().iSvrPNum)) << state;
    }
}

// Order cards: a taken card, a second card, a card outside 0..3 or the wrong state change nothing.
TEST(CRoomBase, OrderCardsAcceptOneFreeCardPerPlayer) {
    // Three humans and no computer: the choice then stays open until the third one answers, which
    // gives the rows below a stable state to run in.
    RequestHost host("cards");
    host.Seat(0, false);
    host.Seat(1, false);
    host.Seat(2, false);
    host.room.RealStartGame();
    ASSERT_EQ(TURN_STATE_DECISION_PLAY_TURN, host.GetTurnState());
    host.Clear();

    struct Row {
        const char* name;
        int sender;
        int unum;
        int card;
        bool taken;
    };
    // The rows share one room and build on each other, so their order counts. Card 2 must be taken
    // by player 1 before player 0 can be refused it, and player 0 must still be without a card in
    // the last row to show that the earlier refusals did not use up the choice.
    const Row rows[] = {
        {"first card of player 1", 1, 501, 2, true},
        {"the same card for player 0", 0, 500, 2, false},
        {"a second card of player 1", 1, 501, 0, false},
        {"card 4", 0, 500, 4, false},
        {"card -1", 0, 500, -1, false},
        {"player 0 names player 2", 0, 502, 1, false},
        {"player 0 takes card 0", 0, 500, 0, true},
    };
    // The recording is not emptied between rows, so this counter is the running total of accepted
    // cards. It goes 1, 1, 1, 1, 1, 1, 2 over the seven rows; a refusal that answered with a
    // packet would push the real count above it.
    size_t sent = 0;
    for (const Row& row : rows) {
        SCsDecidedPlayTurn pick = {row.unum, row.card};
        host.room.RecvDecidedPlayTurn(row.sender, &pick);
        if (row.taken) ++sent;
        ASSERT_EQ(sent, host.Of(SC_DECIDED_PLAY_TURN).size()) << row.name;
        if (row.taken) {
            const SScDecidedPlayTurn answer = host.Of(SC_DECIDED_PLAY_TURN).back().As<SScDecidedPlayTurn>();
            EXPECT_EQ(row.sender, +(answer.iSvrPNum)) << row.name;
            EXPECT_EQ(row.card, +(answer.iSelectTurnCardPos)) << row.name;
            EXPECT_EQ(0, +(answer.bSelectedDoneFlag)) << row.name;
        }
    }
    EXPECT_EQ(TURN_STATE_DECISION_PLAY_TURN, host.GetTurnState());  // player 2 has not chosen
    // Read by card: card 0 belongs to player 0, card 2 to player 1, and cards 1 and 3 are still
    // free. The refused requests for cards 4 and -1 have not touched any of the four slots.
    const int expected[4] = {0, -1, 1, -1};
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(expected[slot], +(host.room.m_iDecidedSlot[slot])) << slot;

    // The last card closes the choice once.
    SCsDecidedPlayTurn last = {502, 3};
    // The third human completes the room, so the same call announces the card with the done flag
    // set and enters the done state. The check for that state covers everything since the start of
    // the choice, which proves it was entered once and not on an earlier card.
    host.room.RecvDecidedPlayTurn(2, &last);
    EXPECT_EQ(1, +(host.Of(SC_DECIDED_PLAY_TURN).back().As<SScDecidedPlayTurn>().bSelectedDoneFlag));
    EXPECT_EQ(std::vector<int>({TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT}), RoomTurnStates(host));
    EXPECT_TRUE(host.Of(SC_AUTOPLAY).empty());
    // After the choice, a card request is out of its state.
    host.Clear();
    // Card 1 is still free at this point, so the request is not refused for asking for a taken
    // card.
    SCsDecidedPlayTurn late = {501, 1};
    host.room.RecvDecidedPlayTurn(1, &late);
    EXPECT_TRUE(host.room.packets.empty());
}

// Dice functions: one per turn while items last; kinds other than 1 and 2 consume nothing.
TEST(CRoomBase, DiceFunctionsConsumeOneItemPerTurn) {
    // items is the stock before the throw and usedKind what the turn has already used. The row
    // passes when the stock is above 0, usedKind is 0 and kind is 1 or 2; every other row breaks
    // one of these three conditions.
    struct Row {
        const char* name;
        int items;
        int usedKind;  // already used this turn
        int kind;
        bool used;
    };
    const Row rows[] = {
        {"kind 1", 3, 0, 1, true},
        {"kind 2", 1, 0, 2, true},
        {"no items left", 0, 0, 1, false},
        {"second in the turn", 3, 2, 1, false},
        {"kind 0", 3, 0, 0, false},
        {"kind 3", 3, 0, 3, false},
    };
    for (const Row& row : rows) {
        RequestHost host("dice");
        PlayIn(host, TURN_STATE_THROW_DICE);
        host.room.m_stPlayState[0].cDiceItemCnt = static_cast<uint8_t>(row.items);
        // Marks a function as already used in this turn without spending an item, so the row
        // "second in the turn" has 3 items in stock and is refused for the earlier use alone.
        host.room.m_GamePlayInfo[0].SetUseDiceFuncKind(row.usedKind);
        SCsDoneThrowDice req = {kUser0, 0.5f, row.kind};
        host.room.RecvDoneThrowDice(0, &req);
        const std::vector<RecordedPacket> uses = host.Of(SC_USE_DICE_FUNC);
        if (!row.used) {
            EXPECT_TRUE(uses.empty()) << row.name;
            // A refused function must not cost an item. The rows do not ask what became of the
            // throw that carried it, just that no use was announced and the stock is unchanged.
            EXPECT_EQ(row.items, +(host.room.m_stPlayState[0].cDiceItemCnt)) << row.name;
            continue;
        }
        ASSERT_EQ(1u, uses.size()) << row.name;
        const SScUseDiceFunc use = uses[0].As<SScUseDiceFunc>();
        EXPECT_EQ(0, +(use.iSvrPNum)) << row.name;
        EXPECT_EQ(row.kind, +(use.iDiceFuncKind)) << row.name;
        // The packet carries the stock after the use. For the row "kind 2" that is 1 - 1 = 0, so
        // the last item can be spent, and the points are 0 for the first entry and 1 for the
        // second. Each use adds its point to the entry of its own kind.
        EXPECT_EQ(row.items - 1, +(use.cDiceItemCnt)) << row.name;
        EXPECT_EQ(row.kind == 1 ? 1 : 0, +(use.sPoint[0])) << row.name;
        EXPECT_EQ(row.kind == 2 ? 1 : 0, +(use.sPoint[1])) << row.name;
        EXPECT_EQ(row.items - 1, +(host.room.m_stPlayState[0].cDiceItemCnt)) << row.name;
        // The used kind is read from the copy made at processing, which shows that the function
        // was registered before the throw was evaluated.
        EXPECT_EQ(row.kind, +(host.answers.m_iUseDiceFuncKind)) << row.name;
    }
}

// A reserved dice function is stored for any player in any state and used when the throw times out.
TEST(CRoomBase, ReservedDiceFunctionIsUsedWhenTheThrowTimesOut) {
    RequestHost host("reserve");
    PlayIn(host, TURN_STATE_THROW_DICE);
    host.room.m_stPlayState[0].cDiceItemCnt = 2;
    SCsUseDiceFunc other = {kUser0, 2};
    // Seat 1 tries to reserve on behalf of user 500. The reservation is stored with the player the
    // record names, so without the comparison with the sender one player could spend another
    // player's items.
    host.room.RecvReserveDiceFunc(1, &other);  // names seat 0 from seat 1
    EXPECT_EQ(0, +(host.room.m_GamePlayInfo[0].m_iReserveDiceFuncKind));
    SCsUseDiceFunc mine = {kUser0, 2};
    host.room.RecvReserveDiceFunc(0, &mine);
    EXPECT_EQ(2, +(host.room.m_GamePlayInfo[0].m_iReserveDiceFuncKind));
    // The reservation is silent: nothing is sent and no item is taken yet. The stock changes when
    // the function is actually used, further down.
    EXPECT_TRUE(host.room.packets.empty());
    // The throw state is entered once more and a single frame of 30 seconds then runs past its
    // deadline. No throw request is sent, so the use that follows comes from the stored
    // reservation, and the stock falls from 2 to 1.
    host.SetTurnState(TURN_STATE_THROW_DICE, 0, false, true, 0);
    host.Frame(30000);
    ASSERT_EQ(1u, host.Of(SC_USE_DICE_FUNC).size());
    EXPECT_EQ(2, +(host.Of(SC_USE_DICE_FUNC)[0].As<SScUseDiceFunc>().iDiceFuncKind));
    EXPECT_EQ(1, +(host.room.m_stPlayState[0].cDiceItemCnt));
}

// The kept chance card may be answered by any player holding it while the engine waits for it.
TEST(CRoomBase, KeptChanceCardAnswerNeedsTheCardAndTheWaitingEngine) {
    struct Row {
        const char* name;
        int heldCard;
        int keepState;
        uint8_t use;
        bool processed;
        int stateAfter;
    };
    // The request names card 5 each time. It needs two things: the sender must hold that same
    // card, and the engine must be in keep state 1. The third and fourth rows break one of them
    // each.
    const Row rows[] = {
        {"used by the defender", 5, 1, 1, true, 2},
        {"declined by the defender", 5, 1, 0, true, 1},
        {"another card held", 6, 1, 1, false, 1},
        {"engine not waiting", 5, 0, 1, false, 0},
    };
    for (const Row& row : rows) {
        RequestHost host("keep");
        PlayIn(host, TURN_STATE_ATTACK_CHOOSE);
        host.room.m_stPlayState[1].cChanceCardNo = static_cast<uint8_t>(row.heldCard);
        // Set after PlayIn(), so that the start of the game cannot reset it. In this test 1 means
        // that the engine waits for the answer, and 2 is what a use turns it into before the step
        // runs.
        host.SetKeepChanceCardUseState(row.keepState);
        SCsKeepChanceCardUse req = {501, 5, row.use};
        host.room.RecvKeepChanceCardUse(1, &req);  // seat 1 is not the current player
        // Seat 1 answers while player 0 is to move, so this handler cannot use the usual check for
        // the current player. A declined card is processed as well: the engine has its answer and
        // goes on, with the keep state left at 1.
        EXPECT_EQ(row.processed, !host.processedStates.empty()) << row.name;
        if (row.processed) { EXPECT_EQ(TURN_STATE_ATTACK_CHOOSE, host.processedStates[0]) << row.name; }
        // The state is compared for processed rows alone, since the value is captured at
        // processing and a refused request captures nothing.
        if (row.processed) { EXPECT_EQ(row.stateAfter, host.keepStateAtProcessing) << row.name; }
    }
}

// Game over while playing: fewer than two players left, or only one team left.
TEST(CRoomBase, GameIsOverWithOnePlayerOrOneTeamLeft) {
    struct Row {
        const char* name;
        uint8_t state;
        std::vector<int> teams;  // by seat; -1 empty seat, -2 seated but out of play
        bool over;
    };
    // A free player counts as a side of his own, which is why two free players go on, and team 1
    // against one free player does too. Two players of the same team are over although two are
    // left. The first row holds a single player and is still not over, because the room is not
    // playing.
    const Row rows[] = {
        {"waiting room", 0, {0}, false},
        {"two free players", 1, {0, 0}, false},
        {"one player left", 1, {0, -2, -1, -1}, true},
        {"nobody", 1, {-1, -1, -1, -1}, true},
        {"two of team 1 and one of team 2", 1, {1, 1, 2, -2}, false},
        {"team 2 has left", 1, {1, 1, -2, -2}, true},
        {"only team 2", 1, {-2, 2, 2, -1}, true},
        {"team 1 and a free player", 1, {1, 1, 0, -1}, false},
    };
    for (const Row& row : rows) {
        RequestHost host("over");
        for (int seat = 0; seat < static_cast<int>(row.teams.size()); ++seat) {
            if (row.teams[seat] == -1) continue;
            host.Seat(seat, false);
            // The seat stays occupied and just leaves play, as after a bankruptcy. The count must
            // therefore follow PlayState and not whether somebody sits there.
            if (row.teams[seat] == -2)
                host.room.m_stPlayState[seat].PlayState = 0;
            else
                host.room.m_stPlayState[seat].Team = static_cast<uint8_t>(row.teams[seat]);
        }
        host.room.GetRoomInfo()->State = row.state;
        EXPECT_EQ(row.over, host.room.CheckGameOver()) << row.name;
    }
}

// Ready states before the game, with the room master's start time-out.
TEST(CRoomBase, ReadyStatesAndTheMastersStartTimeOut) {
    struct Row {
        const char* name;
        int pnum;
        int state;
        uint8_t before;
        uint8_t secret;
        int answer;
        int64_t timeOut;  // the player's dwTimeOut afterwards (it starts at 99)
    };
    // Going back to waiting gives 15 after having been ready and 45 otherwise. Being ready clears
    // the value to 0. A friend room leaves the 99 alone, and so does setting state 0. The master
    // gets 0 when he waits, even though his earlier state was ready.
    const Row rows[] = {
        {"seat 4", 4, 1, 0, 0, 0, 99},
        {"state 3", 1, 3, 0, 0, 0, 99},
        {"state 0 only sets the state", 1, 0, 2, 0, 1, 99},
        {"ready clears the time-out", 1, 2, 1, 0, 1, 0},
        {"waiting after ready", 1, 1, 2, 0, 1, 15},
        {"waiting after none", 1, 1, 0, 0, 1, 45},
        {"waiting in a friend room", 1, 1, 0, 1, 1, 99},
        {"the master waits without time-out", 0, 1, 2, 0, 1, 0},
    };
    for (const Row& row : rows) {
        RequestHost host("ready");
        host.Seat(0, false);
        host.Seat(1, false);
        // The master is the seat whose user number equals the room's UNum, so this line makes seat
        // 0 the master and seat 1 an ordinary player.
        host.room.GetRoomInfo()->UNum = 500;
        host.room.GetRoomInfo()->Secret = row.secret;
        // Player number 4 has no seat record to look at. Seat 1 is prepared and checked in its
        // place, to show that the refused call did not write to it.
        const int seat = row.pnum < 4 ? row.pnum : 1;
        host.room.m_stPlayState[seat].cReadyState = row.before;
        host.room.m_stPlayState[seat].dwTimeOut = 99;
        EXPECT_EQ(row.answer, host.room.SetReadyState(row.pnum, row.state, 0)) << row.name;
        EXPECT_EQ(row.timeOut, +(host.room.m_stPlayState[seat].dwTimeOut)) << row.name;
        if (row.answer) { EXPECT_EQ(row.state, +(host.room.m_stPlayState[seat].cReadyState)) << row.name; }
    }

    // Everybody ready up to the room's size arms the master's time-out; one not ready clears it.
    RequestHost host("allready");
    host.Seat(0, false);
    host.Seat(1, false);
    ROOMINFO* info = host.room.GetRoomInfo();
    info->UNum = 500;
    // The room is full with two players, since the present number equals the maximum. The master's
    // time-out is armed when everybody is ready and the room has reached its size, so both numbers
    // have to be set here.
    info->NowUserNum = 2;
    info->MaxUserNum = 2;
    host.room.SetReadyState(1, 2, 0);
    host.room.ProcessAllReadyCheck();
    EXPECT_EQ(15, +(host.room.m_stPlayState[0].dwTimeOut));
    // Taking back one ready state must stop the master's clock as well; otherwise he could run out
    // of time while the room cannot start.
    host.room.SetReadyState(1, 1, 0);
    host.room.ProcessAllReadyCheck();
    EXPECT_EQ(0, +(host.room.m_stPlayState[0].dwTimeOut));
}

// Team requests before the game: checks, the team list, and everybody back to waiting on a mode change.
TEST(CRoomBase, TeamRequestsBeforeTheGame) {
    RequestHost host("teams");
    host.Seat(0, false);
    host.Seat(1, false);
    host.Seat(2, false);
    ROOMINFO* info = host.room.GetRoomInfo();
    info->Secret = 1;
    info->cTeamFlag = 0;

    SCsChangeSingleTeam toTeams = {500, 1};
    host.room.RecvChangeSingleTeam(1, &toTeams);  // names seat 0 from seat 1
    EXPECT_TRUE(host.room.packets.empty());
    // Switching to teams does several things in one call: it sets the flag, opens the room to 4
    // players, shares out the teams, and puts everybody back to waiting. The packets keep that
    // order, with one team list first and then a ready state for each of the three seated players.
    host.room.RecvChangeSingleTeam(0, &toTeams);
    EXPECT_EQ(1, +(info->cTeamFlag));
    EXPECT_EQ(4, +(info->MaxUserNum));
    const std::vector<int> ids = {SC_SELECT_TEAM, SC_READY, SC_READY, SC_READY};
    EXPECT_EQ(ids, host.Ids());
    const SScSelectTeam list = host.Of(SC_SELECT_TEAM)[0].As<SScSelectTeam>();
    EXPECT_EQ(1, +(list.cTeamFlag));
    // Seats 0 and 1 fill team 1 and seat 2 starts team 2, so a team takes two players. The empty
    // seat is reported as 0, meaning no team.
    const int teams[4] = {1, 1, 2, 0};  // seat 3 is empty
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(teams[seat], +(list.iTeam[seat])) << seat;
    for (const RecordedPacket& packet : host.Of(SC_READY)) EXPECT_EQ(1, +(packet.As<SScReadyState>().cReadyState));

    // Team choice: 0..2, another than the own team, not while ready.
    struct Row {
        const char* name;
        int sender;
        int unum;
        uint8_t team;
        uint8_t ready;
        bool changed;
    };
    const Row rows[] = {
        {"team 3", 2, 502, 3, 1, false},
        {"the same team", 2, 502, 2, 1, false},
        {"while ready", 2, 502, 1, 2, false},
        {"from another seat", 1, 502, 1, 1, false},
        {"team 1", 2, 502, 1, 1, true},
    };
    for (const Row& row : rows) {
        host.Clear();
        // Team and ready state of seat 2 are restored before every row, so an accepted change
        // cannot leak into the next one. Team 2 is the starting point, which makes the request for
        // team 2 the "same team" case.
        host.room.m_stPlayState[2].Team = 2;
        host.room.m_stPlayState[2].cReadyState = row.ready;
        SCsSelectTeam pick = {row.unum, row.team};
        host.room.RecvSelectTeam(row.sender, &pick);
        // A refused choice has to leave the team at 2 and send no list; an accepted one sends
        // exactly one list. The choice is refused while ready, so a player has to go back to
        // waiting before changing sides.
        EXPECT_EQ(row.changed ? row.team : 2, +(host.room.m_stPlayState[2].Team)) << row.name;
        EXPECT_EQ(row.changed ? 1u : 0u, host.Of(SC_SELECT_TEAM).size()) << row.name;
    }

    // While playing the pre-game requests are dropped.
    host.Clear();
    // Both requests below would be accepted in a waiting room. Once the game runs, a change of
    // teams would alter who plays against whom, so the flag must still be 1 afterwards.
    info->State = 1;
    SCsChangeSingleTeam back = {500, 0};
    host.room.RecvChangeSingleTeam(0, &back);
    SCsReadyState ready = {500, 2};
    host.room.RecvReady(0, &ready);
    EXPECT_TRUE(host.room.packets.empty());
    EXPECT_EQ(1, +(info->cTeamFlag));
}

// A computer player takes the first free seat, ready, and is announced to everybody but its seat.
TEST(CRoomBase, ComputerPlayerTakesTheFirstFreeSeat) {
    RequestHost host("aienter");
    // Seats 0 and 2 are taken, which leaves a gap at seat 1. The computer must fill the gap and
    // not the seat after the last player.
    host.Seat(0, false);
    host.Seat(2, false);
    ROOMINFO* info = host.room.GetRoomInfo();
    info->RoomNum = 7;
    // The user count is set by hand to match the two seated players, and the entry has to raise it
    // to 3.
    info->NowUserNum = 2;
    USERINFO user;
    std::memset(&user, 0, sizeof(user));
    user.userUID = 9223372036854760000LL;
    user.iUserNum = 900;
    EXPECT_TRUE(host.room.OnAIUserEnterRoom(&user, 0));
    EXPECT_EQ(3, +(info->NowUserNum));
    EXPECT_EQ(1, +(info->stRoomPlayerInfo[1].bExist));
    EXPECT_EQ(+(user.userUID), +(host.room.m_stUserInfo[1].userUID));
    const PLAYSTATE& play = host.room.m_stPlayState[1];
    EXPECT_EQ(2, +(play.cReadyState));
    EXPECT_EQ(1, +(play.bAIPlayer));
    EXPECT_EQ(0, +(play.nAi_number));
    ASSERT_EQ(1u, host.room.packets.size());
    const RecordedPacket& entry = host.room.packets[0];
    EXPECT_EQ(SC_USERENTERROOM, entry.id);
    // "except" reverses the meaning of "to": the packet goes to all but seat 1. The computer's own
    // seat needs no news of its own arrival.
    EXPECT_TRUE(entry.except);
    EXPECT_EQ(1, entry.to);
    // The size is checked before the body is read as a record, so the cast below never looks past
    // the end of what was recorded.
    ASSERT_EQ(sizeof(SScUserEnterRoom), entry.body.size());
    const SScUserEnterRoom* body = reinterpret_cast<const SScUserEnterRoom*>(entry.body.data());
    EXPECT_EQ(1, +(body->iSvrPNum));
    EXPECT_EQ(7, +(body->iRoomNum));
    EXPECT_EQ(900, +(body->stUserInfo.iUserNum));

    user.iUserNum = 901;
    // The second computer finds seats 0 to 2 taken and gets seat 3. The room is then full, and the
    // next entry is refused by the return value.
    EXPECT_TRUE(host.room.OnAIUserEnterRoom(&user, 1));
    EXPECT_EQ(901, +(host.room.m_stUserInfo[3].iUserNum));
    EXPECT_FALSE(host.room.OnAIUserEnterRoom(&user, 2));  // no seat left
    EXPECT_FALSE(host.room.OnAIUserEnterRoom(nullptr, 2));
}

// In a team room a computer player joins team 2 once team 1 holds two players, else team 1.
TEST(CRoomBase, ComputerPlayerJoinsTheTeamThatNeedsIt) {
    for (int inTeam1 : {1, 2}) {
        RequestHost host("aiteam");
        host.room.GetRoomInfo()->cTeamFlag = 1;
        // The humans fill seats 0 up to inTeam1 - 1, so the computer lands on seat inTeam1, and
        // that number also serves as its index below. With one human in team 1 it joins him; with
        // two it opens team 2.
        for (int seat = 0; seat < inTeam1; ++seat) {
            host.Seat(seat, false);
            host.room.m_stPlayState[seat].Team = 1;
        }
        USERINFO user;
        std::memset(&user, 0, sizeof(user));
        user.userUID = 9223372036854760000LL;
        user.iUserNum = 900;
        ASSERT_TRUE(host.room.OnAIUserEnterRoom(&user, 0));
        const int expected = inTeam1 == 2 ? 2 : 1;
        EXPECT_EQ(expected, +(host.room.m_stPlayState[inTeam1].Team)) << inTeam1;
        const std::vector<RecordedPacket> lists = host.Of(SC_SELECT_TEAM);
        ASSERT_EQ(1u, lists.size()) << inTeam1;
        EXPECT_EQ(expected, +(lists[0].As<SScSelectTeam>().iTeam[inTeam1])) << inTeam1;
    }
}

// Reset keeps the seats and identities and clears the game; the next game starts again.
TEST(CRoomBase, ResetGameKeepsTheSeatsForAnotherGame) {
    RequestHost host("reset");
    host.Seat(0, false);
    host.Seat(1, true);
    // The computer blunders at every turn from the first, once per turn.
    STORYMODE::_STORYMODE_AI_INFO personality;
    std::memset(&personality, 0, sizeof(personality));
    // These settings make the blunder predictable, so that GetDumbAss() returning true can be
    // demanded instead of merely being possible. That lets the test see whether the reset forgets
    // the last blunder.
    personality.iDumbAssKind = 2;
    personality.iDumbAssStep = 1;
    personality.iDumbAssBasePer = 10000;
    // The pointer is used again after ResetGame(), so the reset must clear this object in place
    // and not replace it.
    STORYMODE::CStoryMode_AIPlayer* computer = host.room.GetAIPlayer(0);
    computer->SetAIPlayer(&personality);
    host.room.RealStartGame();
    // The number of valid blocks is kept to compare with the second game. It must be above 0, or
    // the later checks for "0 after the reset" and "the same again" would prove nothing.
    const int blocks = host.GetMaxValidBlockNum();
    ASSERT_GT(blocks, 0);
    SCsDecidedPlayTurn pick = {500, 3};
    host.room.RecvDecidedPlayTurn(0, &pick);
    // A position other than the start, a decided order card and a blunder at turn 15 leave visible
    // traces in three different places. Each is looked up again after the reset.
    host.room.m_GamePlayInfo[0].m_iPos = 12;
    ASSERT_TRUE(computer->GetDumbAss(15));
    host.room.ResetGame();

    EXPECT_EQ(0, +(host.room.GetRoomInfo()->State));
    EXPECT_EQ(TURN_STATE_NONE, host.GetTurnState());
    // The user record, the computer flag and the joined state belong to the seat and survive.
    // Automatic level, position and order card belong to the game and go back to 0, and the card
    // slots go back to -1, their free value.
    EXPECT_EQ(9223372036854760000LL - 1, +(host.room.m_stUserInfo[1].userUID));
    EXPECT_EQ(1, +(host.room.m_stPlayState[1].bAIPlayer));
    EXPECT_EQ(1, +(host.room.m_stPlayState[0].JoinState));
    EXPECT_EQ(0, +(host.room.m_stPlayState[1].cAutoPlay));
    EXPECT_EQ(0, +(host.room.m_GamePlayInfo[0].m_iPos));
    EXPECT_EQ(0, +(host.room.m_GamePlayInfo[0].m_bOrderCardDecided));
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(-1, +(host.room.m_iDecidedSlot[slot])) << slot;
    // Clearing the play record must not lose which seat it belongs to; a record that answered 0
    // here would act for the wrong player in the next game.
    EXPECT_EQ(1, host.room.m_GamePlayInfo[1].GetRoomPNum());
    // No block is valid before the next game's board; the computer keeps its personality, not its last blunder.
    EXPECT_EQ(0, host.GetMaxValidBlockNum());
    EXPECT_EQ(nullptr, host.GetStructInfo(0));
    EXPECT_EQ(2, computer->GetDumbAssKind());
    EXPECT_EQ(-1, computer->GetLastDumbAssTurn());

    // The seats play again once the host marks them in play.
    host.room.m_stPlayState[0].PlayState = 1;
    host.room.m_stPlayState[1].PlayState = 1;
    host.Clear();
    host.room.RealStartGame();
    EXPECT_EQ(TURN_STATE_DECISION_PLAY_TURN, host.GetTurnState());
    EXPECT_EQ(2, +(host.room.m_iPlayerCount));
    EXPECT_EQ(blocks, host.GetMaxValidBlockNum());
    // Turn 3 of the new game lies before turn 15, at which the computer last blundered in the old
    // one. It can blunder again because the remembered turn went back to -1 while its settings
    // stayed.
    EXPECT_TRUE(computer->GetDumbAss(3));
}

// Small room queries.
TEST(CRoomBase, LivePlayersBossAndLevelCatch) {
    RequestHost host("queries");
    host.Seat(0, false);
    host.Seat(1, false);
    host.Seat(2, true);
    // Three seats are taken and one is out of play, so the count is 2: it follows the play state,
    // and a computer or human merely sitting there is not counted.
    host.room.m_stPlayState[2].PlayState = 0;
    EXPECT_EQ(2, host.room.GetTotLivePlayer());

    EXPECT_FALSE(host.room.IsBossDie());
    // A boss must exist and have no hit points left to count as dead. The first check, made before
    // this line, shows that a room without a boss does not report a dead one.
    host.room.m_bBossExist = 1;
    host.room.m_tBossHP = 5;
    EXPECT_FALSE(host.room.IsBossDie());
    host.room.m_tBossHP = 0;
    EXPECT_TRUE(host.room.IsBossDie());

    // Both players stand on block 4. That alone is not enough: the answer becomes true when the
    // other player's level is raised to 2, and false again once both belong to team 1 in a team
    // room. Player number 4 is outside the seats and gives false.
    host.room.m_GamePlayInfo[0].m_iPos = 4;
    host.room.m_GamePlayInfo[1].m_iPos = 4;
    EXPECT_FALSE(host.room.IsCatchLevelup(0));  // same level
    host.room.m_GamePlayInfo[1].m_iLevel = 2;
    EXPECT_TRUE(host.room.IsCatchLevelup(0));
    host.room.GetRoomInfo()->cTeamFlag = 1;
    host.room.m_stPlayState[0].Team = 1;
    host.room.m_stPlayState[1].Team = 1;
    EXPECT_FALSE(host.room.IsCatchLevelup(0));  // team mate
    EXPECT_FALSE(host.room.IsCatchLevelup(4));
}

// A request as received: its id picks the handler for its state; a truncated body is dropped; a longer
// one is cut; an id the room does not take is refused.
TEST(CRoomBase, RequestIdsReachTheirHandlersAndShortBodiesAreDropped) {
    struct Row {
        int id;
        int size;
        bool bySeat;
        int state;
    };
    // The size is the exact length of the packed record, for instance 5 for a number and one flag
    // or 9 for two numbers and a flag. bySeat tells which kind of player number opens the body. A
    // changed record layout must be changed here too.
    const Row rows[] = {
        {ROOMREQ_DECIDED_PLAY_TURN, 8, false, TURN_STATE_DECISION_PLAY_TURN},
        {ROOMREQ_DONE_THROW_DICE, 12, false, TURN_STATE_THROW_DICE},
        {ROOMREQ_DONE_THROW_DICE_EFFECT, 4, false, TURN_STATE_THROW_DICE_EFFECT},
        {ROOMREQ_DONE_MOVE_PLAYER, 4, false, TURN_STATE_MOVE_PLAYER},
        {ROOMREQ_CHANGE_STRUCT_SHOW, 9, false, TURN_STATE_CHANGE_STRUCT_FREE},
        {ROOMREQ_CHANGE_STRUCT, 14, false, TURN_STATE_CHANGE_STRUCT_ASK},
        {ROOMREQ_PASS, 5, false, TURN_STATE_RESERVE},
        {ROOMREQ_ISLAND_CHARGE_PAY, 8, false, TURN_STATE_ISLAND_CHARGE_CHOOSE},
        {ROOMREQ_SPACE_TRAVEL, 9, false, TURN_STATE_SPACE_TRAVEL_CHOOSE},
        {ROOMREQ_SELL_FOR_TOLL, 45, false, TURN_STATE_MUST_SELL_FOR_TOLL},
        {ROOMREQ_ADD_LOAN, 5, false, TURN_STATE_MUST_SELL_FOR_TOLL},
        {ROOMREQ_TAKE_OVER, 9, false, TURN_STATE_TAKE_OVER_DECIDE},
        {ROOMREQ_CHANCE_CARD_CHECK, 6, false, TURN_STATE_CHANCE_CARD_OPEN},
        {ROOMREQ_TAX_CHECKED, 4, false, TURN_STATE_TAX},
        {ROOMREQ_BANKRUPTCY, 5, false, TURN_STATE_MUST_SELL_FOR_TOLL},
        {ROOMREQ_CREATE_OLYMPIC, 9, false, TURN_STATE_CREATE_OLYMPIC_CHOOSE},
        {ROOMREQ_ATTACK, 21, false, TURN_STATE_ATTACK_CHOOSE},
        {ROOMREQ_BETTING_MACAU, 13, false, TURN_STATE_BETTING_MACAU},
        {ROOMREQ_BETTING_KANGWON, 13, false, TURN_STATE_BETTING_KANGWON},
        {ROOMREQ_BOKBULBOK_CARD_OK, 4, false, TURN_STATE_BOKBULBOK_CARD_OPEN},
        {ROOMREQ_BOKBULBOK_TARGET_MAKE_OK, 4, false, TURN_STATE_BOKBULBOK_TARGET_MAKE_START_OK},
        {ROOMREQ_BLACKHOLE_CHOOSE, 9, false, TURN_STATE_BLACKHOLE_CHOOSE},
        {ROOMREQ_THEMEPARK_GATE_SELECT, 8, false, TURN_STATE_THEMEPARK_GATE_SELECT},
        {ROOMREQ_ATTACK_BOSS, 12, true, TURN_STATE_BOSS_ATTACK},
        {ROOMREQ_ATTACK_BOSS_EFFECT, 4, true, TURN_STATE_BOSS_ATTACK_EFFECT},
        {ROOMREQ_BETTING_PINBALL, 13, true, TURN_STATE_BETTING_PINBALL},
        {ROOMREQ_BETTING_PINBALL_EFFECT, 4, true, TURN_STATE_BETTING_PINBALL_EFFECT},
        {ROOMREQ_BOSS_REGEN_EFFECT, 4, true, TURN_STATE_BOSS_REGEN_EFFECT},
        {ROOMREQ_TAKE_OVER_DECIDE_EFFECT, 4, true, TURN_STATE_TAKE_OVER_DECIDE_EFFECT},
        {ROOMREQ_DONE_MOVE_PLAYER_GATE, 4, false, TURN_STATE_MOVE_PLAYER_GATE},
        {ROOMREQ_BETTING_SELECT, 8, true, TURN_STATE_BETTING_MACAU_SELECT},
        {ROOMREQ_WARNING_TURN_FINISH_GAME, 4, true, TURN_STATE_WARNING_TURN_FINISH_GAME},
        {ROOMREQ_WARNING_TURN_LAST_TURN, 4, true, TURN_STATE_WARNING_TURN_LAST_TURN},
        {ROOMREQ_WARNING_TURN_THEMEPARK_BLIZZARD, 4, true, TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD},
        {ROOMREQ_LAND_UP_OR_BUILD_UP_CHOICE, 8, true, TURN_STATE_LAND_UP_OR_BUILD_CHOICE},
        {ROOMREQ_RGN_POS_CHOICE, 12, true, TURN_STATE_RGNPOS_CHOICE},
        {ROOMREQ_LAND_UP_DOWN_EFFECT, 4, true, TURN_STATE_LAND_UP_DOWN_EFFECT},
        {ROOMREQ_MOVE_SPECIAL_RGN_CHOICE_DONE, 12, true, TURN_STATE_MOVE_SPECIAL_RGN_CHOICE_DONE},
        {ROOMREQ_SHADOW_WANT_MOVE, 12, true, TURN_STATE_SHADOW_WANT_MOVE},
        {ROOMREQ_REMOTE_TAKE_OVER, 12, true, TURN_STATE_REMOTE_TAKE_OVER},
        {ROOMREQ_TRAVEL_MYLAND_MOVE_CHOICE, 12, true, TURN_STATE_TRAVLE_MYLAND_MOVE},
        {ROOMREQ_TRAVEL_MYLAND_LINE_MOVE_CHOICE, 12, true, TURN_STATE_LINE_WANT_MOVE},
        {ROOMREQ_TRAVEL_SPECIAL_RGN_MOVE_CHOICE, 12, true, TURN_STATE_SPACIAL_RGN_MOVE},
    };
    for (const Row& row : rows) {
        // For the throw with its 12 bytes this sends lengths 12, 11 and 15. The first is taken,
        // the second dropped, and the third taken after the extra bytes are cut off.
        for (int extra : {0, -1, 3}) {
            RequestHost host("ids");
            PlayIn(host, row.state);
            // The buffer has 3 spare bytes in every case, so even the longest length stays inside
            // it. Only the length passed on changes, and a short body is short by its announced
            // size.
            std::vector<uint8_t> body(static_cast<size_t>(row.size + 3), 0);
            const int32_t who = row.bySeat ? 0 : kUser0;
            std::memcpy(body.data(), &who, sizeof(who));
            if (row.id == ROOMREQ_DECIDED_PLAY_TURN) body[4] = 2;  // a card
            // The return value says whether the room takes this id, not whether the request had an
            // effect. It is true for the truncated body as well, which is why the effect is
            // measured separately below.
            EXPECT_TRUE(host.room.RecvRequest(0, row.id, body.data(), row.size + extra)) << row.id;
            // Either sign counts, because not all requests run through the logged processing: an
            // order card is answered with a packet.
            const bool acted = !host.processedStates.empty() || !host.room.packets.empty();
            EXPECT_EQ(extra >= 0, acted) << row.id << " length " << row.size + extra;
        }
    }
    RequestHost host("ids_other");
    PlayIn(host, TURN_STATE_THROW_DICE);
    const int32_t user = kUser0;
    EXPECT_FALSE(host.room.RecvRequest(0, 12007, &user, sizeof(user)));
    // A null body is treated like a truncated one, even though the stated length of 12 would be
    // right: the id is known, so the answer is true, but nothing happens.
    EXPECT_TRUE(host.room.RecvRequest(0, ROOMREQ_DONE_THROW_DICE, nullptr, 12));
    EXPECT_TRUE(host.room.packets.empty());

    // The pre-game requests, in a waiting friend room.
    host.room.GetRoomInfo()->State = 0;
    host.room.GetRoomInfo()->Secret = 1;
    // The number is stored with its low byte first: 0x01F4 is 256 + 244 = 500. The three requests
    // run in an order that works: the mode change puts everybody back to waiting, then the team
    // can be chosen, and being ready comes last because it blocks a change of team.
    const uint8_t mode[5] = {0xF4, 0x01, 0, 0, 1};  // user 500, teams of two
    EXPECT_TRUE(host.room.RecvRequest(0, ROOMREQ_CHANGE_SINGLE_TEAM, mode, sizeof(mode)));
    EXPECT_EQ(1, +(host.room.GetRoomInfo()->cTeamFlag));
    const uint8_t team[5] = {0xF4, 0x01, 0, 0, 2};  // user 500, team 2
    EXPECT_TRUE(host.room.RecvRequest(0, ROOMREQ_SELECT_TEAM, team, sizeof(team)));
    EXPECT_EQ(2, +(host.room.m_stPlayState[0].Team));
    const uint8_t ready[5] = {0xF4, 0x01, 0, 0, 2};
    EXPECT_TRUE(host.room.RecvRequest(0, ROOMREQ_READY, ready, sizeof(ready)));
    EXPECT_EQ(2, +(host.room.m_stPlayState[0].cReadyState));
}

// Start items: dice items only when reserved, the reserved chance card outside single-team rooms and seed 3.
TEST(CRoomBase, StartItemsFollowTheReservation) {
    struct Row {
        const char* name;
        int unum;
        uint8_t diceReserved;
        int8_t teamFlag;
        int seed;
        int items;
        int card;
    };
    // The columns end with the expected dice count and card. A reservation gives 3 dice items, and
    // none gives 0. The card 7 is withheld in two cases that do not affect the dice, so the two
    // items are decided independently.
    const Row rows[] = {
        {"dice and card reserved", kUser0, 1, 0, 0, 3, 7},
        {"no dice reserved", kUser0, 0, 0, 0, 0, 7},
        {"single-team room keeps no card", kUser0, 1, 2, 0, 3, 0},
        {"seed 3 keeps no card", kUser0, 1, 0, 3, 3, 0},
        {"user number refused", 0, 1, 0, 0, 9, 0},
    };
    for (const Row& row : rows) {
        RequestHost host("startitems");
        host.Seat(0, false);
        host.room.GetRoomInfo()->cTeamFlag = row.teamFlag;
        host.room.GetRoomInfo()->seedType = row.seed;
        // Both counters begin at 9, a value that neither outcome produces. The row with the
        // refused user number still finds 9, which tells "left alone" apart from "set to 0".
        host.room.m_stPlayState[0].cDiceItemCnt = 9;
        host.room.m_stPlayState[0].cMaxDiceItemCnt = 9;
        host.room.m_stSeatReserve[0].bDiceItem = row.diceReserved;
        host.room.m_stSeatReserve[0].cChanceCardNo = 7;
        host.room.ApplyStartToviItem(row.unum, 0);
        EXPECT_EQ(row.items, +(host.room.m_stPlayState[0].cDiceItemCnt)) << row.name;
        EXPECT_EQ(row.items, +(host.room.m_stPlayState[0].cMaxDiceItemCnt)) << row.name;
        EXPECT_EQ(row.card, +(host.room.m_stPlayState[0].cChanceCardNo)) << row.name;
    }
}

// A player entering a running game gets the snapshot: blocks and laps of the seated players, the
// ownership records and the current player; nothing while the room waits.
TEST(CRoomBase, EnteringPlayerGetsTheGameSnapshot) {
    RequestHost host("snapshot");
    PlayIn(host, TURN_STATE_THROW_DICE);
    host.room.m_GamePlayInfo[1].m_iPos = 17;
    host.room.m_GamePlayInfo[1].m_iLapCount = 2;
    // The owner is written into the engine's own block record. The snapshot has to carry it over,
    // so the checks below compare the packet with values planted here and not with whatever the
    // board happened to hold.
    host.GetStructInfo(17)->OwnerServPNum = 1;
    host.GetStructInfo(5)->iGateBlock = 21;  // a gate link of the theme park, kept as the target block
    host.SetNowTurnPNum(1);
    host.room.SendEnterRoomGameInfo(0);
    ASSERT_EQ(1u, host.room.packets.size());
    const RecordedPacket& packet = host.room.packets[0];
    EXPECT_EQ(SC_SEND_GAME_INFO, packet.id);
    // The snapshot goes to the entering seat and to nobody else, as the address is 0 and "except"
    // is false. The others already know the game.
    EXPECT_EQ(0, packet.to);
    EXPECT_FALSE(packet.except);
    // The exact size guards the cast that follows and pins the layout of the whole record; a field
    // added or widened anywhere in it is noticed here.
    ASSERT_EQ(3272u, packet.body.size());
    const SSvSendGameInfo* info = reinterpret_cast<const SSvSendGameInfo*>(packet.body.data());
    EXPECT_EQ(17, +(info->iPlayerPos[1]));
    EXPECT_EQ(-1, +(info->iPlayerPos[2]));
    EXPECT_EQ(2, +(info->shRoundCnt[1]));
    EXPECT_EQ(1, +(info->stStructInfo[17].OwnerServPNum));
    // The shift by one frees the value 0 for "no link", as block 6 shows. A link to block 0 would
    // be sent as 1 and could not be mistaken for none. The conversion has to work on a copy, or
    // each entering player would move the engine's link by one block.
    EXPECT_EQ(22, +(info->stStructInfo[5].iGateBlock)) << "on the wire the link is the target block + 1";
    EXPECT_EQ(0, +(info->stStructInfo[6].iGateBlock));
    EXPECT_EQ(21, +(host.GetStructInfo(5)->iGateBlock)) << "the engine keeps its own form";
    EXPECT_EQ(1, +(info->iNowTurnServerPnum));

    host.Clear();
    // The adventure board sends its own packet ahead of the general snapshot, so a receiver has
    // the board's extra data when the general part arrives.
    host.room.GetRoomInfo()->mapKind = MapKind_Adventure;
    host.room.SendEnterRoomGameInfo(1);
    EXPECT_EQ(std::vector<int>({SC_SEND_GAME_INFO_ADVENTURE, SC_SEND_GAME_INFO}), host.Ids());

    host.Clear();
    host.room.GetRoomInfo()->State = 0;
    host.room.SendEnterRoomGameInfo(0);
    host.room.SendEnterRoomGameInfo(4);
    EXPECT_TRUE(host.room.packets.empty());
}

// Boss towers: every block stops counting, each tower takes its table's counter; a tower outside the
// board records fails the set-up.
TEST(CRoomBase, BossTowersTakeTheirCountersFromTheTable) {
    for (bool broken : {false, true}) {
        RequestHost host("towers");
        host.SetMaxValidBlockNum(32);
        const std::string path = testsupport::TempPath("room_bossatt.dat");
        BOSS_ATT rows[2];
        std::memset(rows, 0, sizeof(rows));
        rows[0].index = 8;
        // The counters 3 and 0 are both different from -1, the value of a block without a tower.
        // In particular 0 must be stored as a real counter and not be treated as "no tower".
        rows[0].iTopCount = 3;
        // In the broken run the second tower sits on block 40, which is outside the board, while
        // the first stays valid. The rows are worked through in order, so the checks on block 8
        // hold in both runs: a failed set-up still leaves the towers before the bad one in place.
        rows[1].index = broken ? 40 : 24;
        rows[1].iTopCount = 0;
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fwrite(rows, sizeof(rows), 1, file);
        std::fclose(file);
        ASSERT_TRUE(host.tables.LoadBossAtt(path.c_str()));
        std::remove(path.c_str());
        // A leftover tower owner is planted so that the set-up has something to clear. It must
        // return to -1 even when a later tower fails.
        host.GetStructInfo(8)->iTopOwnerServPNum = 2;

        EXPECT_EQ(!broken, host.room.LoadBossTopInfo()) << broken;
        EXPECT_EQ(3, +(host.GetStructInfo(8)->topCount)) << broken;
        EXPECT_EQ(-1, +(host.GetStructInfo(8)->iTopOwnerServPNum)) << broken;
        EXPECT_EQ(-1, +(host.GetStructInfo(5)->topCount)) << broken;
        if (!broken) { EXPECT_EQ(0, +(host.GetStructInfo(24)->topCount)); }
    }
}

// Giving up stops a single-team game and clears the play records; other rooms ignore it.
TEST(CRoomBase, GivingUpStopsOnlySingleTeamGames) {
    for (int8_t teamFlag : {int8_t(2), int8_t(0)}) {
        RequestHost host("giveup");
        PlayIn(host, TURN_STATE_THROW_DICE);
        host.room.GetRoomInfo()->cTeamFlag = teamFlag;
        // The user record of seat 1 is passed, yet in a single-team room the records of both seats
        // are cleared, because the whole game stops and not just that player's part in it.
        host.room.GiveUpRoom(&host.room.m_stUserInfo[1]);
        if (teamFlag == 2) {
            EXPECT_EQ(0, +(host.room.GetRoomInfo()->State));
            EXPECT_EQ(0, +(host.room.m_stPlayState[0].PlayState));
            EXPECT_EQ(0, +(host.room.m_stPlayState[1].JoinState));
            // Nobody is in play any more, which would count as over in a running room. The room's
            // state is 0, however, so no second ending can be triggered.
            EXPECT_FALSE(host.room.CheckGameOver());  // no longer playing
        } else {
            EXPECT_EQ(1, +(host.room.GetRoomInfo()->State));
            EXPECT_EQ(1, +(host.room.m_stPlayState[1].PlayState));
        }
    }
}

// Two humans play a whole game through their requests alone (order cards, effect acknowledgements and
// throws); every throw is taken at once and the game ends at its turn limit.
TEST(CRoomBase, HumansPlayAWholeGameThroughTheirRequests) {
    RequestHost host("wholegame");
    host.Seat(0, false);
    host.Seat(1, false);
    // Remaining and maximum turns are set to the same small number before the start. The game then
    // runs from its first turn to the turn limit in a few loops, and the end can be expected with
    // certainty.
    host.room.GetRoomInfo()->shLeftGameTurnCount = 5;
    host.room.GetRoomInfo()->shMAXGameTurnCount = 5;
    host.room.RealStartGame();
    for (int seat = 0; seat < 2; ++seat) {
        // Two 32-bit numbers in a row have the same layout as the order-card record, 8 bytes long.
        // Each seat takes the card with its own number, so the two never ask for the same one.
        const int32_t card[2] = {500 + seat, seat};
        EXPECT_TRUE(host.room.RecvRequest(seat, ROOMREQ_DECIDED_PLAY_TURN, card, sizeof(card)));
    }
    ASSERT_EQ(TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, host.GetTurnState());
    // A fixed seed makes the random numbers of this family repeat on each run, so the course of
    // the game does not vary between runs with the same C library.
    srand48(8);
    int throws = 0;
    int frames = 0;
    // Only the default branch counts frames; a state answered by a request costs none. The limit
    // of 200 ends the loop if the game waits for ever, and the check for State 0 after it then
    // reports the failure.
    while (host.room.GetRoomInfo()->State == 1 && frames < 200) {
        // Player and state are read anew on each pass because the previous request may have ended
        // the turn. The user number must follow the player, or the sender check would drop the
        // request.
        const int pnum = host.GetNowTurnPNum();
        const int32_t unum = 500 + pnum;
        switch (host.GetTurnState()) {
        case TURN_STATE_THROW_DICE: {
            const SCsDoneThrowDice thrown = {unum, 0.5f, 0};
            ASSERT_TRUE(host.room.RecvRequest(pnum, ROOMREQ_DONE_THROW_DICE, &thrown, sizeof(thrown)));
            ++throws;
            break;
        }
        case TURN_STATE_THROW_DICE_EFFECT: {
            const stCsDoneThrowDiceEffect done = {unum};
            host.room.RecvDoneThrowDiceEffect(pnum, &done);
            break;
        }
        case TURN_STATE_MOVE_PLAYER: {
            const SCsDoneMovePlayer done = {unum};
            host.room.RecvDoneMovePlayer(pnum, &done);
            break;
        }
        case TURN_STATE_ASK_STRUCT_BUILD_EFFECT: {
            const SCsEffectDone done = {pnum};
            host.room.RecvAskStructBuildEffect(pnum, &done);
            break;
        }
        case TURN_STATE_CHANGE_STRUCT_ASK: {  // they decline to build
            // A zeroed building record means that nothing is bought. The block must still be
            // named, and it is taken from the player's present position.
            SCsChangeStruct build = {};
            build.iUserNum = unum;
            build.iRgnNum = host.GetGamePlayInfo(pnum)->m_iPos;
            ASSERT_TRUE(host.room.RecvRequest(pnum, ROOMREQ_CHANGE_STRUCT, &build, sizeof(build)));
            break;
        }
        case TURN_STATE_FESTIVAL_EFFECT:
        case TURN_STATE_MASIC_ITEM_EFFECT: {
            const SCsEffectDone done = {pnum};
            // Both acknowledgements are sent in either state, and the one that does not fit is
            // dropped. In the festival state the first call may lead directly to the next state,
            // which the second call then answers in the same pass.
            host.room.RecvFestivalEffect(pnum, &done);
            host.room.RecvMasicItemEffect(pnum, &done);
            break;
        }
        default:
            host.Frame(1000);
            ++frames;
        }
    }
    ASSERT_EQ(0, +(host.room.GetRoomInfo()->State));
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Turn, host.room.gameOvers[0].first);
    // Five game turns of two players, a throw each and one more per double that kept the turn.
    EXPECT_EQ(static_cast<size_t>(throws), host.Of(SC_DONE_THROW_DICE).size());
    // 5 game turns times 2 players give 10 turn changes. A double keeps the turn and adds a throw
    // without a turn change, so the number of throws is only bounded from below.
    EXPECT_EQ(10u, host.Of(SC_TURN_CHANGED).size());
    EXPECT_GE(throws, 10);
    EXPECT_TRUE(host.Of(SC_GAME_NOTIFY).empty());  // nobody ran out of time
}

// The room summary is the head of the room record.
TEST(CRoomBase, SmallRoomInfoIsTheHeadOfTheRoomRecord) {
    // The values are spread from the first fields to the list of seats, so a summary that is
    // shorter than the head, or has one field shifted, shows a difference in at least one of them.
    RequestHost host("small");
    ROOMINFO* info = host.room.GetRoomInfo();
    info->RoomNum = 12;
    std::strcpy(info->NickName, "master");
    info->State = 1;
    info->NowUserNum = 3;
    info->stRoomPlayerInfo[2].bExist = 1;
    const SMALLROOMINFO summary = host.room.GetSmallRoomInfo();
    EXPECT_EQ(12, +(summary.RoomNum));
    EXPECT_STREQ("master", summary.NickName);
    EXPECT_EQ(1, +(summary.State));
    EXPECT_EQ(3, +(summary.NowUserNum));
    EXPECT_EQ(1, +(summary.stRoomPlayerInfo[2].bExist));
}

namespace {

/// A host room with its own numbering: user number 77 names seat 0.
class RenumberingRoom : public rulestest::RecordingRoom {
public:
    using RecordingRoom::RecordingRoom;
    // All numbers other than 77 fall through to the usual lookup. The override works just because
    // the handlers call GetPNum() as a virtual function.
    int GetPNum(int unum) override { return unum == 77 ? 0 : RecordingRoom::GetPNum(unum); }
};

}  // namespace

// The handlers find their player through the room's user-number lookup, which a host room may replace.
TEST(CRoomBase, HandlersUseTheHostRoomsUserNumberLookup) {
    RequestHost host("renumber");
    PlayIn(host, TURN_STATE_CHANGE_STRUCT_ASK);
    // A second room is attached to the same host. The turn and the state come from the engine
    // behind that host, but user records and room state belong to each room, so they are filled in
    // again before the first request.
    RenumberingRoom room(host);
    room.m_stUserInfo[0] = host.room.m_stUserInfo[0];
    room.GetRoomInfo()->State = 1;
    // Calling through the base class shows the dispatch the handlers depend on: the base's own
    // code must reach the replaced lookup.
    CRoomBase& base = room;
    EXPECT_EQ(0, base.GetPNum(77));
    SCsChangeStruct build = {77, 5, 1, {{1, 0, 0, 0, 0}}};
    room.RecvChangeStruct(0, &build);
    EXPECT_EQ(5, +(room.m_GamePlayInfo[0].m_stChangeStruct.iRgnNum));
    // Nobody has number 78 in either numbering. The region stays 5 and does not become 6, so an
    // unknown number is refused before the answer is stored.
    SCsChangeStruct stranger = {78, 6, 1, {{1, 0, 0, 0, 0}}};
    room.RecvChangeStruct(0, &stranger);
    EXPECT_EQ(5, +(room.m_GamePlayInfo[0].m_stChangeStruct.iRgnNum));
}

namespace {

/// Records the room's bad-network hooks.
class NetworkRoom : public rulestest::RecordingRoom {
public:
    using RecordingRoom::RecordingRoom;
    // The hooks replace the room's own handling completely and just note their name and user
    // number. One shared list keeps the order between the two kinds of call, which two counters
    // would lose.
    void ProcessBadNetwork(int unum) override { calls.push_back(std::string("bad ") + std::to_string(unum)); }
    void CheckBadNetworkTime(int unum) override { calls.push_back(std::string("check ") + std::to_string(unum)); }
    std::vector<std::string> calls; ///< hook calls in order
};

}  // namespace

// A turn change notes the time and runs the bad-network hooks of the previous and the new player,
// each skipped for a player at automatic level 2.
TEST(CRoomBase, TurnChangeRunsTheBadNetworkHooksOfPlayersNotOnAutomaticPlay) {
    struct Row {
        const char* name;
        int previousLevel;
        int nowLevel;
        std::vector<std::string> calls;  // for the change from seat 0 to seat 1
    };
    // Only level 2 switches a hook off; level 1 still counts as a player who acts for himself. The
    // hook for the previous player comes first, as the first row requires.
    const Row rows[] = {
        {"both playing themselves", 0, 1, {"bad 500", "check 501"}},
        {"previous on automatic play", 2, 0, {"check 501"}},
        {"new player on automatic play", 1, 2, {"bad 500"}},
        {"both on automatic play", 2, 2, {}},
    };
    for (const Row& row : rows) {
        RequestHost host("turnchange");
        NetworkRoom room(host);
        for (int seat = 0; seat < 2; ++seat) room.m_stUserInfo[seat].iUserNum = 500 + seat;
        room.m_stPlayState[0].cAutoPlay = static_cast<uint8_t>(row.previousLevel);
        room.m_stPlayState[1].cAutoPlay = static_cast<uint8_t>(row.nowLevel);
        host.SetNowTurnPNum(0);
        // This first call has no predecessor, so at most the check of seat 0 is expected. It also
        // makes seat 0 the previous player for the change that the row is about.
        room.SetTurnChangedTime();  // no previous player yet
        const std::vector<std::string> first =
            row.previousLevel == 2 ? std::vector<std::string>() : std::vector<std::string>({"check 500"});
        EXPECT_EQ(first, room.calls) << row.name;
        room.calls.clear();
        // The clock moves by 250 between the two changes. Without that, the noted time would be
        // equal after both calls, and the last check could not tell whether the second one updated
        // it.
        host.tick.Advance(250);
        host.SetNowTurnPNum(1);
        room.SetTurnChangedTime();
        EXPECT_EQ(row.calls, room.calls) << row.name;
        EXPECT_EQ(host.GetNowTick(), room.m_uTurnChangedTime) << row.name;
    }
}

// The board's channel guide switches the monopoly and tour finishes off; without a guide row all are allowed.
TEST(CRoomBase, ChannelGuideAllowsTheFinishTypesItSwitchesOn) {
    RequestHost host("guide");
    EXPECT_TRUE(host.room.CheckChannelGuidInfoWinType(1));  // no guide rows
    stChannelGuideInfo row;
    std::memset(&row, 0, sizeof(row));
    // Channel and board must match those of the test room, which is left at its defaults, for the
    // row to be found. Changing either default would make all finish types allowed and fail the
    // check for type 2.
    row.iChannel = 0;
    row.iMapKind = MapKind_World_8;
    row.iFinishKind1 = 1;
    row.iFinishKind2 = 0;
    row.iFinishKind3 = 1;
    const std::string path = testsupport::TempPath("room_guide.dat");
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fwrite(&row, sizeof(row), 1, file);
    std::fclose(file);
    ASSERT_TRUE(host.tables.LoadChannelGuideInfo(path.c_str()));
    std::remove(path.c_str());
    // The row sets the second switch to 0, so type 2 alone is refused. Types 0 and 4 get no switch
    // from this row and stay allowed.
    const bool allowed[] = {true, true, false, true, true};  // finish types 0..4
    for (int type = 0; type < 5; ++type) EXPECT_EQ(allowed[type], host.room.CheckChannelGuidInfoWinType(type)) << type;
    host.room.GetRoomInfo()->mapKind = MapKind_Space;  // no row for this board
    EXPECT_TRUE(host.room.CheckChannelGuidInfoWinType(2));
}

// Open night marks the blocks whose landmark stands, and is taken back from them again.
TEST(CRoomBase, OpenNightMarksTheBlocksWithALandmark) {
    RequestHost host("opennight");
    host.SetMaxValidBlockNum(32);
    host.GetStructInfo(3)->stStruct.cCell[PROPERTY_KIND_LANDMARK] = 1;
    host.GetStructInfo(4)->stStruct.cCell[PROPERTY_KIND_LANDMARK - 1] = 1;  // a building, not a landmark
    // The order matters: the second pass works on the blocks marked by the first, so it proves
    // that the mark is taken away and not simply absent. Block 4 has a building one kind below the
    // landmark and must stay unmarked both times.
    for (bool on : {true, false}) {
        host.room.SetThemeparkOpenNight(on);
        EXPECT_EQ(on ? 1 : 0, +(host.room.GetEtcRoomInfo()->bThemeParkOpenNight)) << on;
        EXPECT_EQ(on ? 1 : 0, +(host.GetStructInfo(3)->bOpenNight)) << on;
        EXPECT_EQ(0, +(host.GetStructInfo(4)->bOpenNight)) << on;
    }
}

namespace {

stGAME_RESULT_USER ResultUser(int64_t uid, int team, bool bankrupt, int64_t money, int score) {
    stGAME_RESULT_USER user;
    std::memset(&user, 0, sizeof(user));
    user.userUID = uid;
    user.cTeam = static_cast<uint8_t>(team);
    user.bBankrupt = bankrupt ? 1 : 0;
    user.tMoney[WithDrawKind_Start] = money;
    // The loan of 1 is added to each player's money to make it visible in the sum. Player 1003 has
    // 200 + 1 = 201, so a total that left out the loan would show 200.
    user.tMoney[WithDrawKind_Loan] = 1;
    user.iRankScore = score;
    return user;
}

} // namespace

// The history record of a finished game: the win, the room's board, the player's money and score, the
// others (team mates first), the host's values and the values stored with UpdateBankruptIndex.
TEST(CRoomBase, ResultHistoryRecordsOfAFinishedGame) {
    RequestHost host("history");
    host.room.GetRoomInfo()->mapKind = MapKind_Space;
    host.room.GetRoomInfo()->seedType = 3;
    stGAME_RESULT result;
    std::memset(&result, 0, sizeof(result));
    result.iFinishType = FinishType_LineMonopoly;
    // The winners are team 2, entries 0 and 2. Player 1003, whose history is built first, belongs
    // to that team but is not the first entry, which separates the two rules for winning.
    result.cWinTeamNo = 2;
    result.stUser[0] = ResultUser(1001, 2, false, 500, 30);
    result.stUser[1] = ResultUser(1002, 1, true, 100, 10);
    result.stUser[2] = ResultUser(1003, 2, false, 200, 20);
    result.stUser[3] = ResultUser(1004, 1, false, 300, 5);
    // The pair is stored under one user, and the call comes before the record is made, because
    // MakeResultHistory() looks it up. For 1002, who has no stored pair, the index is expected to
    // be 0 further down.
    host.room.UpdateBankruptIndex(1003, 4, 7);

    GameResultsHistory_Server out;
    // The output is filled with a pattern instead of zeros, so a field that the function forgets
    // to write keeps the pattern and fails. The checks for index 0 and an empty name below depend
    // on this.
    std::memset(&out, 0x5A, sizeof(out));
    host.room.MakeResultHistory(123456789, result, 2, 11, 1003, 22, out, 9);
    EXPECT_EQ(0, out.win);  // without teams: only the result's first entry wins
    EXPECT_EQ(0, out.teamFlag);
    EXPECT_EQ(123456789, +(out.gameEndDate));
    EXPECT_EQ(FinishType_LineMonopoly, +(out.finishType));
    EXPECT_EQ(MapKind_Space, +(out.mapKind));
    EXPECT_EQ(3, +(out.seedType));
    EXPECT_EQ(201, +(out.tMoneySum));
    EXPECT_EQ(20, +(out.iResultValue));
    // The player's own values sit in the last place, index 3, while places 0 to 2 are for the
    // others. That is why 1003 does not appear in the user list and 1002, who went bankrupt, is at
    // place 1.
    EXPECT_EQ(20, +(out.score[3]));
    EXPECT_EQ(201, +(out.addGold[3]));
    EXPECT_EQ(11, +(out.tValue1));
    EXPECT_EQ(22, +(out.tValue2));
    EXPECT_EQ(9, +(out.iFlag));
    EXPECT_EQ(4, +(out.iBankruptIndex));
    EXPECT_EQ(7, +(out.iBankruptValue));
    EXPECT_EQ(1001, +(out.userUID[0]));  // the others in result order
    EXPECT_EQ(1002, +(out.userUID[1]));
    EXPECT_EQ(1004, +(out.userUID[2]));
    EXPECT_EQ(1, +(out.bankrupt[1]));
    EXPECT_EQ(0, +(out.index));
    EXPECT_EQ(0, out.nickName[0][0]);

    // A team game: the winning team wins; the team mate comes first among the others.
    host.room.GetRoomInfo()->cTeamFlag = 1;
    host.room.MakeResultHistory(1, result, 2, 0, 1003, 0, out, 0);
    EXPECT_EQ(1, out.win);
    EXPECT_EQ(2, out.teamFlag);
    EXPECT_EQ(1001, +(out.userUID[0]));
    EXPECT_EQ(1002, +(out.userUID[1]));
    EXPECT_EQ(1004, +(out.userUID[2]));
    // Seen from player 1002 the team mate is 1004, who stands last in the result but has to move
    // to the front. For 1003 the mate 1001 was first in any case, so this call is the one that
    // proves the sorting.
    host.room.MakeResultHistory(1, result, 1, 0, 1002, 0, out, 0);
    EXPECT_EQ(0, out.win);
    EXPECT_EQ(1004, +(out.userUID[0]));  // his team mate
    EXPECT_EQ(0, +(out.iBankruptIndex));

    // A player who leaves: the seats as they stand, never a win.
    host.room.GetRoomInfo()->cTeamFlag = 0;
    host.Seat(0, false);
    host.Seat(1, false);
    // These values are written to the live game, not to the result record, since a leaving player
    // has no result yet. The user numbered 1000 sits on seat 0, so the sum is his 4000 and the
    // bankrupt opponent is seat 1.
    host.GetGamePlayInfo(0)->m_tWithDraw[WithDrawKind_Start] = 4000;
    host.GetPlayState(1)->bBankruptFlag = 1;
    host.room.MakeResultHistoryForOutRoom(77, 1000, 1, 2, out, 3);
    EXPECT_EQ(0, out.win);
    EXPECT_EQ(4000, +(out.tMoneySum));
    EXPECT_EQ(1001, +(out.userUID[0]));
    EXPECT_EQ(1, +(out.bankrupt[0]));
    // The record is reused from the calls above and still held other players in this place. Seats
    // without a player must therefore be written as 0 and not be skipped.
    EXPECT_EQ(0, +(out.userUID[1]));
    EXPECT_EQ(77, +(out.gameEndDate));

    // The stored values go with the room's game.
    host.room.ResetGame();
    EXPECT_TRUE(host.room.GetResultHistory().empty());
}
