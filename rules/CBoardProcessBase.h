// @file The turn engine of one game: turn state, current player, deadlines and every step of the rules.
#pragma once

#include <cassert>
#include <cstdint>
#include <deque>
#include <map>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data/GlobalOptionConstants.h"
#include "data/cPlayer.h"
#include "rules/ACTIVE_SKILL_INFO.h"
#include "rules/CRulesTickSource.h"
#include "rules/RgnTableRecords.h"
#include "rules/RulesTypes.h"
#include "rules/SkillRecords.h"
#include "rules/TurnState.h"
#include "rules/stSTRUCT_INFO.h"

class CCommMsg;
struct SCsBetting;
struct SCsChangeStruct;
struct SScDoneThrowDice;
struct SScPlayMoneyState;
struct BOSS_SKILL;
struct MoneyInfo;
struct SScMonopoly;
struct SScThemeparkParadeCarArrival;
struct stChangeStructInfo;
class CGamePlayInfo;
class CRgnInfo;
class CRoomBase;
class CSkillActiveManager;
namespace STORYMODE {
class CStoryMode_AIPlayer;
}
class SkillManager;
class TarnelItemManager;
struct stETC_ROOM_INFO;

#pragma pack(push, 1)
/// One warning of the warning table (keyed by its warning state 55, 56 or 57).
struct stWARNING_TURN_INFO {
    uint8_t bPending; ///< the warning waits to be delivered
    int32_t iArg1;    ///< first argument (player number)
    int32_t iArg2;    ///< second argument (block number)
    int16_t shValue;  ///< the game turns left the warning refers to
};
#pragma pack(pop)

/// The raised block of the rule-change board, set by its rules; walks stop before it.
struct stRAISED_BLOCK_INFO {
    uint8_t bActive;    ///< a block is raised
    int32_t iBlock;     ///< the raised block
    int32_t iValue;     ///< value of the rule-change rules
    int32_t iHitCount;  ///< walks stopped at it so far
    int32_t iHitLimit;  ///< walks stopped at it before it comes down
    int32_t iCountMode; ///< 1: stopped walks count towards the limit
};


/// Use states of the kept chance card in use (GetKeepChanceCardUseState): idle, waiting for the holder's
/// answer, chosen, spent, refused or unanswered.
enum eKEPT_CARD_USE_STATE : int { kKeptIdle = 0, kKeptWaiting = 1, kKeptChosen = 2, kKeptUsed = 3, kKeptRefused = 4 };

/// One step of a money counter animation: moves `*current` toward `*target` by `step` without passing
/// it and answers the new value; nothing is written when the two are equal.
int calAniMoneyInt(int* target, int* current, int step);

/// The rules engine of one running game. It owns the turn state, the current player and the deadline of
/// the current state; a state is entered with SetTurnState (which broadcasts it and arms the deadline) and
/// processed by ProcessTurnState, either from the per-frame tick once the deadline has passed or at once
/// from the room's request handlers. Processing a state runs the step of the game that the state stands
/// for, and that step enters the next state.
///
/// Ownership: a host class derives from it and supplies the host operations (pure virtual, marked
/// "host" below): the room, the board, the balance options, the item and skill tables, the skill engine.
/// The host creates one engine per room and keeps it for the life of the room. The engine holds no player
/// records: it reads and writes the room's records through GetUserInfo, GetPlayState and GetGamePlayInfo.
///
/// Invariants: the turn state changes only through SetTurnState (or ResetBoardProcess); SetTurnState
/// refuses player numbers outside 0..3 and then changes nothing; every operation first asks for the room
/// (EngineRoom: the host's fixed room, else GetRoom()) and does nothing without one.
///
/// --- Points of attention ---
/// - Every call from one step to another goes through the virtual table below (in its slot order), so a
///   host can replace any step. Never call a step non-virtually from inside the engine.
/// - Times: turn-state table times are whole seconds; deadlines are milliseconds on the engine's
///   monotonic tick (CRulesMonotonicClock over the injected CRulesTickSource). GetLimitTurnTime /
///   SetLimitTurnTime carry the low 32 bits of that tick, like the platform's GetTickCount.
/// - The tick (ProcessBoardProcess) processes a state when now >= deadline; a negative forced time gives
///   a deadline in the past (processed on the next tick, never recursively). A tick before the deadline
///   reads the clock once: the game clock reuses that read, and returns at once until its next second.
/// - Player numbers are seats 0..3; anything else means "no player" and reads blank shared records.
/// - Main thread only; nothing is locked.
///
/// Sources: CBoardProcessBase.cpp (lifecycle, tick, entering and processing states, accessors, sends),
/// CBoardProcessBase_turnstate.cpp (the state table, the member of each state, the opening),
/// CBoardProcessBase_turnorder.cpp (turn end and start, game turns, limits, warnings, ranks),
/// CBoardProcessBase_dice.cpp (the throw request, draws and resolving a throw), CBoardProcessBase_move.cpp
/// (walks, jumps, the salary, arriving on a block), CBoardProcessBase_geometry.cpp (board geometry),
/// CBoardProcessBase_travel.cpp (travel and the island), CBoardProcessBase_themepark.cpp (gates and the
/// parade car), CBoardProcessBase_blackhole.cpp (black holes, region choices, the sand hell),
/// CBoardProcessBase_money.cpp (money-state messages), CBoardProcessBase_build.cpp (building and
/// landmarks), CBoardProcessBase_toll.cpp (tolls, sales, loans, bankruptcy), CBoardProcessBase_takeover.cpp
/// (takeovers), CBoardProcessBase_festival.cpp (festivals, tax, piggy bank), CBoardProcessBase_monopoly.cpp
/// (monopolies and win checks), CBoardProcessBase_betting.cpp (the betting games),
/// CBoardProcessBase_bokbulbok.cpp (the roulette card game), CBoardProcessBase_steps.cpp (estate,
/// set-mission and most-expensive-block queries).
///
/// Money is signed 64-bit and saturates at the limits; an amount computed in double precision is
/// truncated toward zero through TruncateToInt64 (text/SaturatingMath.h).
class CBoardProcessBase {
public:
    CBoardProcessBase();

    // ---- Virtual operations, in slot order ----

    /// Host: hands the engine its room.
    virtual void SetRoom(CRoomBase* room) = 0;
    /// Host: the board of the room's seed and map kind, at game start; must call SetMaxValidBlockNum.
    virtual void SetMapRgnInfo(const stMapRgnInfo* board) = 0;
    virtual void SetMaxValidBlockNum(int count);
    /// Back to the idle state (see the class comment of the .cpp); answers -1.
    virtual int ResetBoardProcess(bool keepSkillEngine);
    /// Empties the engine's queues and the four per-player maps.
    virtual void ClearBoardProcess();
    /// The per-frame tick: processes a due state and runs the game clock (at most 2 s per call).
    virtual void ProcessBoardProcess() {
        if (!PlainIdleFrame()) TickFrame();
    }
    /// Processes the current state: `timedOut` true from the tick (acts only once the deadline passed),
    /// false from a request handler (acts at once).
    virtual void ProcessTurnState(bool timedOut);
    /// Decides the two dice of the current player's throw and announces them (21013), records the walk
    /// and the doubles, and enters TURN_STATE_THROW_DICE_EFFECT. `forcedDice` (null, or three values of
    /// which the first two are read) replaces the drawn dice; `islandThrow` is a throw for a double to
    /// leave the island; `noControl` turns the gauge control and the dice gather off.
    virtual void ProcessDoneThrowDice(int* forcedDice, bool islandThrow, bool noControl);
    /// Development hook called when the dice accuracy skill decides the dice; does nothing here.
    virtual void ProcessRemoveCheatDiceValue(int* dice);
    /// Walks the current player by the distance stored in its record (moves of kind `moveKind`); a walk
    /// starting on a linked gate leaves through it when `gateAllowed`.
    virtual void DotoMovePlayer(int moveKind, bool gateAllowed);
    /// Stores the distance from the player's block to `block` and walks (nothing for a bad player or block).
    virtual void DotoMovePlayer(int pnum, int block, int moveKind);
    /// Jumps the current player to `block` (no salary) and enters TURN_STATE_MOVE_PLAYER; another player
    /// ends the turn.
    virtual void DotoForceMovePlayer(int pnum, int block, int kind);
    /// The arrival of the current player on its block (`arrival` false: the block is processed again).
    virtual void ProcessBoardBlock(bool arrival);
    /// The arrival on a city, tour, beach or gate block: the gate choice, the black-hole choice, the build
    /// question (`askBuild`) or the toll. Nonzero when the block waits for an answer of the player.
    virtual int ProcessPosTypeState(int pnum, int block, bool reprocessing, bool takeOverFollowUp, int& state,
                                    bool& nextTurn, bool& askBuild, bool arrival);
    /// Asks the player whether to build on the block (state 8, 22003). Nonzero when it asked (or a map
    /// event or an invalid number took the step over, the turn then ended); 0 when there is nothing to
    /// ask (no structure left, not enough money): the caller ends the turn.
    virtual int DotoAskStructBuild(int block, int pnum);
    /// After a paid toll, offers the takeover of the block (state 10, 22012), or takes over for a
    /// computer player. Nonzero when it offered, took over or ended the turn; 0: the caller ends it.
    virtual int DotoAskTakeOver(int block, int pnum);
    /// The toll of the receiver's block: paid (0), or a shortfall, a kept-card question or an invalid
    /// number took the step over (1).
    virtual int ProcessPassMoney(int block, int payer, int receiver);
    /// The answer to the shortfall (or its deadline): sell, loan, bankruptcy, or the automatic sale.
    virtual void ProcessMustForSell();
    /// Sells the chosen (or the automatically chosen, cheapest first) blocks and pays; bankruptcy when
    /// the sale cannot cover the debt.
    virtual void ProcessSellForToll();
    /// Sells every block of the player (`all`) or the chosen ones of his sell answer; answers the
    /// proceeds and adds the sale bonus to `*bonus`.
    virtual int64_t DotoSellStruct(int pnum, bool all, int64_t* bonus);
    /// Sells one block back to the bank; answers its proceeds, 0 when nothing was sold.
    virtual int64_t DotoSellRgnStruct(int pnum, int block, int64_t* bonus);
    /// In a team game the other player of the same team, else -1.
    virtual int GetMyTeamPNum(int pnum);
    /// Prepares a new game (deck, cached values, skill engine); enters no state.
    virtual void StartGame();
    /// The player's total ability of a kind 0..12 (per mille): the equipped card and dice, the card and
    /// buff rows, the accessories and the buff slots, each term corrected on its own; 0 out of range.
    virtual int GetApplyAbility(int kind, int pnum);
    /// The card-row plus buff-row ability of a kind; 0 out of range or without a record.
    virtual int GetApplyAbility_char(int kind, int pnum);
    /// The accessories' ability of a kind; 0 out of range or without a record.
    virtual int GetApplyAbility_skillSlot(int kind, int pnum);
    /// trunc((float)(card + dice + card-row and buff-row ability) x 10.0); 0 out of range.
    virtual int GetApplyAbilityNotCorrect(int kind, int pnum);
    /// The value of the held skill of `skillType` that applies for the player (its growth added): the
    /// highest, the earlier one on a tie, of the held skills whose passive group allows the landmark;
    /// 0 when none, or when the chosen first skill's use limit is spent. `out` names the chosen skill.
    virtual int GetApplySkill(int skillType, int pnum, ACTIVE_SKILL_INFO& out, int landmarkIndex);
    /// Takes a loan for the shortfall (paid with the account's gold) and pays; bankruptcy without one.
    virtual void ProcessAddLoan();
    /// The gold a loan of `shortfall` costs: the amount rounded up to a multiple of 100.
    virtual int64_t GetNeedLoanGold(int64_t shortfall);
    /// Makes the player bankrupt: every block back to the bank, the receiver paid in full, state 51.
    /// 1 when done.
    virtual int ProcessBankruptcy(int pnum, int receiver, int64_t need);
    /// The end of the bankruptcy effect: takes the bankrupt player out, or lets the room end the game.
    virtual void ProcessBankruptcyGameOver();
    /// Carries out a yes to the takeover (of the remote target when `remote`, else of the player's block).
    virtual void ProcessTakeOver(bool remote);
    /// Writes the number of tour blocks the player and its team hold into each of them and broadcasts them.
    virtual void ProcessTour(int pnum);
    /// Draws a chance card for the current player (a pending skill, the preferred list by luck, or the
    /// lottery of his rank; `forcedCard` 1..41 takes the place of the drawn card) and announces it
    /// (state 11, 22014). An invalid player, rank or card ends the turn.
    virtual void ProcessChanceCardOpen(int forcedCard = 0);
    /// Applies the answer to the open card: kept (22015), acting at once, or asking for a target
    /// (state 12, 22027); otherwise the turn ends.
    virtual void ProcessChanceCardCheck();
    /// The automatic answer (keep, use, the move targets), then ProcessChanceCardCheck.
    virtual void ProcessChanceCardCheck_Auto();
    /// Offers the build on one of the player's blocks from the start block (state 13, 22002), with
    /// notice 6 when `notify`; the turn ends when he has no block to build on.
    virtual void DotoFreeChangeStruct(int pnum, bool notify);
    /// Offers the festival (state 15, 22019) to a player with a block of his team and the fee.
    virtual void DotoCreateOlympicChoose(int pnum);
    /// Opens the festival on the chosen block (one festival at a time, level at most 4); the turn ends.
    virtual void ProcessCreateOlympic();
    /// The automatic festival choice: the team's block with the highest toll.
    virtual void ProcessCreateOlympic_Auto();
    /// Settles the island choice of the current player: 0 throw for a double, 1 pay, 2 the escape card.
    virtual void ProcessIslandChargePay();
    /// The automatic island choice (the escape card, a computer player's paying rule, else a throw).
    virtual void ProcessIslandChargePay_Auto();
    /// Computes (once) and announces the tax on the player's estate (state 17, 22016).
    virtual void DotoTax(int pnum);
    /// Collects the tax due (a shortfall must be raised first); the turn ends.
    virtual void ProcessTax();
    /// The construction total of the player's buildings on the board.
    virtual int64_t GetTotEstate(int pnum);
    /// The free festival multipliers of the board's setting on unowned blocks at game start (23009).
    virtual void DotoCreateFestival(stETC_ROOM_INFO* roomExtra);
    /// The early win by ownership, in the order all tour, line, three monopolies; 1 when the room
    /// ended the game.
    virtual int CheckWinGame(int pnum);
    /// Broadcasts a money transfer (22022) with both sides' money as it stands; a side outside 0..3 is
    /// the bank (-1, money 0).
    virtual void SendPlayMoneyState(int src, int dst, int64_t amount, int state, float delay,
                                    ACTIVE_SKILL_INFO& skill, int skillPnum);
    /// Adds `changedUser` to the withdraw totals of `kind` and broadcasts the player's money (22023).
    virtual void SendUserMoneyState(int pnum, int64_t changedPlay, int64_t changedUser, int kind, bool effect,
                                    float delay, bool booster, ACTIVE_SKILL_INFO& skill);
    /// Adds a withdraw to the player's total, his and the room's total of the kind (0..5) and the room's
    /// total win gain.
    virtual void WithDrawMoneyAcc(int pnum, int64_t amount, int kind);
    /// Starts the card betting game of the current player (state 54's processing): takes the stake,
    /// shuffles the deck, state 18 and 23012; notice 1 and the end of the turn when he cannot pay.
    virtual void DotoBettingMacau();
    /// One bet of the card game (state 18): collect, or the drawn card against the low/high answer, the
    /// prize of three wins, or the loss with its refund (23013).
    virtual void ProcessBettingMacau();
    /// Starts the dice betting game of the current player: state 20 and 23014 with the dice history;
    /// notice 1 and the end of the turn when he cannot pay the stake.
    virtual void DotoBettingKangwon();
    /// One bet of the dice game (state 20): the odd/even answer against two dice shown to agree (23015).
    virtual void ProcessBettingKangwon();
    /// State 12: the attack answer (or the engine's city transfer), the defences, then the card's effect.
    /// Every invalid player, block, card or ownership ends the turn.
    virtual void ProcessAttack();
    /// Blacks out a city, tour or beach block for the effect length of card 14 (23005); the other
    /// block effects are cleared. Nothing for a bad block or player.
    virtual void DotoBlackOut(int block, int target, int attacker);
    /// Sells the owner's block for an attack or a skill (23000) and pays him the proceeds.
    virtual void DotoForceSell(int pnum, int block, float delay, int extra);
    /// The chosen block of the free build: the build question on it.
    virtual void ProcessChangeStructFree();
    /// The automatic free build: the team's block with the highest construction total that can grow.
    virtual void ProcessChangeStructFree_Auto();
    /// Settles the travel answer of the current player (pay and walk there, or decline).
    virtual void ProcessSpaceTravelChoose();
    /// The automatic travel answer (a human declines; a computer player travels by its tour setting).
    virtual void ProcessSpaceTravelChoose_Auto();
    /// Carries out the current player's build request (paid; `free` lifts the lap limits and the
    /// position rule), then the build effect (state 53).
    virtual void DotoBuildStruct(bool free);
    /// Chooses the structures for a computer player or a player on automatic play, then builds.
    virtual void DotoBuildStruct_Auto(int block, bool free);
    /// Enters the build question (state 8) and sends it (22003) with the build offer kind.
    virtual void SendChangeStructAsk(int pnum, int block);
    /// After the build effect: monopoly, tour and win checks. `next` says whether the turn ends; answers
    /// whether a monopoly was set.
    virtual int DotoBuildStructAfterCheckWinGame(bool& next);
    /// A payment the payer cannot cover: the shortfall question (state 9, 22010), or bankruptcy at once
    /// when neither a sale nor a loan can cover it.
    virtual void DotoMustSell(int64_t need, int receiver, int payer);
    /// Broadcasts a block's record (22005).
    virtual void SendRgnChanged(int pnum, int block, int kind);
    virtual void SetKeepChanceCardUseState(int state);
    virtual void SetKeepChanceCardUseNo(int no);
    /// Whether a chance card has a block to act on now (cards 1, 5, 11 to 19, 21, and 31 like 12); with
    /// `check` a refusal sends the card's notice. Any other card: false.
    virtual bool CanUseChanceCard(int pnum, int kind, bool check);
    virtual int GetKeepChanceCardUseState();
    /// The arrival on a roulette block: spins the card and target wheels, collects the targets, state 22
    /// and 23019; the turn ends without a card or target.
    virtual void ProcessBokbulbok();
    /// State 22: the card was shown; state 24 and 23020 (or the end of the turn without a card).
    virtual void ProcessBokbulbokCardOpen();
    /// State 24: applies the card to every target; movement cards queue the targets' extra moves.
    virtual void ProcessBokbulbokTarget();
    /// On the space board, pays the taxes kept on the tax block to the current player on the start
    /// block (state 31 for 2 s); 1 when it paid.
    virtual int DotoGetRecvTax();
    virtual void SetBlackHoleSelect(bool select);
    /// Settles the black-hole answer: the chosen block becomes the black hole, the player's block (or the
    /// skill's white hole) the white hole; the turn ends.
    virtual void ProcessBlackHoleChoose();
    /// Warps an arrival on the black hole to the white hole (the pair is removed); nonzero when it took
    /// the arrival.
    virtual int CheckBlackHole(int block);
    /// Settles the gate answer (`automatic`: a random other gate is chosen); links the gate; the turn ends.
    virtual void ProcessThemeParkGateSelect(bool automatic);
    /// Removes the links of the gates nobody in play stands on (at every turn change).
    virtual void ProcessGateErase();
    /// The parade at the turn change; nonzero while it takes over the turn change.
    virtual int DotoParadeCarTurn();
    /// True when the two blocks share a side of the board (corners belong to both sides).
    virtual bool IsSameLine(int blockA, int blockB);
    /// Moves an active parade car one block along the ring (24005).
    virtual void ParadeCarMove();
    /// The turn counter's step (steps: the player count); the car moves one block.
    virtual void ParadeCarMove(int steps);
    /// The block on which the parade meets and gathers its players: the parade car's.
    virtual int GetParadeBlock();
    /// Announces the players the parade carries (24006).
    virtual void SendParadeArrival(const SScThemeparkParadeCarArrival& packet);
    /// Where the card to the parade car takes the seat: the running car's block, -1 without one.
    virtual int GetParadeCardBlock(int pnum);
    /// CheckMonopoly, then CheckAllTour; answers the first result.
    virtual int CheckSetMission(int pnum, int block, bool set);
    /// Sets the monopoly of the block's colour group (1 when set) or clears it (`set` false), 22018.
    virtual int CheckMonopoly(int pnum, int block, bool set);
    /// Marks (or clears) a tour or beach block for the all-tour mission; 1 when newly marked.
    virtual int CheckAllTour(int pnum, int block, bool set);
    /// Landmark mission hook for a city block.
    virtual void CheckLandMarkCnt(int pnum, int block);
    /// Takeover mission hook for a city block.
    virtual void CheckTakeOverDecideCnt(int pnum, int block);
    /// Mission hook of a resolved (or spent) chance card: SetMission_ChanceCardCnt.
    virtual void CheckChanceCardCnt(int pnum);
    /// Landmark achievement hook for a city block (map kind and the block's story value).
    virtual void SetAchievementLandMark(int pnum, int block);
    /// Empty hook.
    virtual void SetAchievement_LandMarkCnt(int pnum, int mapKind, int value);
    virtual int GetTurnState();
    /// The time in seconds of `state` for player `pnum` from its table row.
    virtual int GetTurnStateTime(const stTURN_STATE_DATA& row, int state, int pnum);
    /// Enters a state for a player (see the .cpp for the steps).
    virtual void SetTurnState(int state, int pnum, bool bStopTimeCheckFlag, bool bDontSendFalg, int iForceLimitSec);
    virtual int GetNowTurnPNum();
    virtual void SetNowTurnPNum(int pnum);
    /// The block record of `pos` on the current board, or a shared blank record.
    virtual const stRgnBlockInfo* GetRgnInfo(int pos);
    /// The board GetRgnInfo reads (null when it reads blank records), resolved once so that a scan of
    /// every block skips the room and board look-ups of each call.
    const stMapRgnInfo* RgnScanBoard();
    /// GetRgnInfo's record of `pos` on a board of RgnScanBoard.
    static const stRgnBlockInfo* ScanRgnInfo(const stMapRgnInfo* board, int pos) {
        const stRgnBlockInfo* block = board ? board->GetBlock(pos) : nullptr;
        return block ? block : BlankRgnBlock();
    }
    /// The shared blank block record GetRgnInfo gives outside the board.
    static const stRgnBlockInfo* BlankRgnBlock();

    // ---- Reads a fixed host answers without a call (SetFixedHostRoom) ----

    /// A host class that declares `static constexpr stMapRgnInfo C::*kAnsweredBoard = &C::member;` beside
    /// its GetMapRgnInfo states that GetMapRgnInfo answers that member: one address for the host's life,
    /// whose contents may change (SetMapRgnInfo, a test writing the board).
    template <class C, class = void>
    struct NamesAnsweredBoard : std::false_type {};
    template <class C>
    struct NamesAnsweredBoard<
        C, std::enable_if_t<std::is_same<decltype(C::kAnsweredBoard), stMapRgnInfo C::* const>::value>>
        : std::true_type {};
    template <class M>
    struct MemberClass;
    template <class C, class R>
    struct MemberClass<R (C::*)()> {
        using type = C;
    };
    /// The board `host`'s GetMapRgnInfo answers when the class declaring `Host`'s GetMapRgnInfo (its final
    /// overrider) names it; null otherwise (the answer is asked at every read).
    template <class Host>
    static const stMapRgnInfo* AnsweredBoardOf(Host* host) {
        using Declaring = typename MemberClass<decltype(&Host::GetMapRgnInfo)>::type;
        if constexpr (NamesAnsweredBoard<Declaring>::value)
            return &(static_cast<Declaring*>(host)->*Declaring::kAnsweredBoard);
        else
            return nullptr;
    }
    /// GetMapRgnInfo, without the call when SetFixedHostRoom kept its answer.
    const stMapRgnInfo* EngineMapRgnInfo() { return m_pKeptBoard ? m_pKeptBoard : GetMapRgnInfo(); }
    /// A host class that declares `static constexpr M C::*kAnsweredSkills = &C::member;` (M a skill engine
    /// class) beside its GetSkillActiveManager states that GetSkillActiveManager answers that member (one
    /// inherited from a base class names the base's member, not C's).
    template <class P>
    struct DataMemberClass {
        using type = void;
    };
    template <class C, class M>
    struct DataMemberClass<M C::*> {
        using type = C;
    };
    template <class C, class = void>
    struct NamesAnsweredSkills : std::false_type {};
    template <class C>
    struct NamesAnsweredSkills<C, std::void_t<decltype(C::kAnsweredSkills)>>
        : std::is_same<typename DataMemberClass<std::remove_cv_t<decltype(C::kAnsweredSkills)>>::type, C> {};
    /// The skill engine `host`'s GetSkillActiveManager answers when the class declaring `Host`'s
    /// GetSkillActiveManager names it; null otherwise (asked at every use).
    template <class Host>
    static CSkillActiveManager* AnsweredSkillsOf(Host* host) {
        using Declaring = typename MemberClass<decltype(&Host::GetSkillActiveManager)>::type;
        if constexpr (NamesAnsweredSkills<Declaring>::value)
            return &(static_cast<Declaring*>(host)->*Declaring::kAnsweredSkills);
        else
            return nullptr;
    }
    /// GetSkillActiveManager, without the call when SetFixedHostRoom kept its answer.
    CSkillActiveManager* EngineSkills() { return m_pKeptSkills ? m_pKeptSkills : GetSkillActiveManager(); }
    /// `Host` declares no GetNextTurnPnum of its own.
    template <class Host>
    static constexpr bool KeepsNextTurn() {
        return std::is_same<decltype(&Host::GetNextTurnPnum), int (CBoardProcessBase::*)(int)>::value;
    }
    /// GetNextTurnPnum, without the virtual call when the host keeps the engine's and the room's records
    /// (SetFixedHostRoom).
    int EngineNextTurnPnum(int pnum) { return m_bOwnNextTurn ? KeptNextTurnPnum(pnum) : GetNextTurnPnum(pnum); }
    /// EngineNextTurnPnum reads the fixed room's turn list and IsInGame (the host keeps GetNextTurnPnum).
    bool KeepsTurnOrder() const { return m_bOwnNextTurn; }

private:
    using HeldSkillMap = std::multimap<int, HAVE_SKILL_INFO>;
    /// The engine's GetNextTurnPnum on the fixed room's turn list and kept records.
    int KeptNextTurnPnum(int pnum);
    /// GetRgnInfo on the board RgnScanBoard asks for (the way without a kept board).
    __attribute__((noinline)) const stRgnBlockInfo* AskedRgnInfo(int pos);
    /// The kept reads of SetFixedHostRoom: the board and the skill engine its host answers (null: none),
    /// whether the host keeps GetNextTurnPnum, and the held skills behind HoldsNoSkill (from the records and flags already set).
    void KeepEngineReads(const stMapRgnInfo* board, bool ownNextTurn, CSkillActiveManager* skills = nullptr);
    const stMapRgnInfo* m_pKeptBoard = nullptr;  ///< the fixed host's GetMapRgnInfo answer, else null (ask)
    CSkillActiveManager* m_pKeptSkills = nullptr; ///< the fixed host's GetSkillActiveManager answer, else null (ask)
    bool m_bOwnNextTurn = false;                 ///< the fixed host keeps GetNextTurnPnum and the room's records
    const HeldSkillMap* m_apHeldSkills[4] = {};  ///< the held skills of seats 0..3 where HoldsNoSkill may read them

public:
    /// The board tables held by the room, or null.
    virtual CRgnInfo* GetMainRgnInfo();
    /// The room's map kind when it is 0..8, else -1.
    virtual int GetMapKind();
    /// The bounded draw by retries: up to 20 free draws for a sum in min..max (`failed` false), else one
    /// more free draw (`failed` true). 0 for a null pointer. Without board tables every pair weighs 1.
    virtual int GetDiceRandomValue(int min, int max, int* first, int* second, bool& failed);
    /// The bounded draw with parity (0 any, 1 odd, 2 even) of the board tables; 0 when nothing is drawn.
    /// Without board tables every pair weighs 1.
    virtual int GetDiceRandomValue(int min, int max, int* first, int* second, int parity);
    /// The room's record of player 0..3, else null.
    virtual CGamePlayInfo* GetGamePlayInfo(int pnum);
    /// The room's player number for a user number, -1 without a room.
    virtual int GetPNum(int unum);
    /// The room's USERINFO of player 0..3, else a shared blank record (user id -1).
    virtual USERINFO* GetUserInfo(int pnum);
    /// The room's PLAYSTATE of player 0..3, else a shared blank record.
    virtual PLAYSTATE* GetPlayState(int pnum);
    /// Ends the current turn (TurnChanged1, then TurnChanged2 when it answers true).
    virtual void DotoNextTurn();
    /// Bookkeeping of the ended turn and the change of player; true when the new turn may start.
    virtual bool DotoNextTurn_TurnChanged1();
    /// Starts the new turn (warnings first, then the turn on the player's block).
    virtual void DotoNextTurn_TurnChanged2();
    /// Starts the current player's turn on a block of the given kind.
    virtual void ProcessStartTurn(int posType);
    /// Notes the turn change in the room and broadcasts 21011.
    virtual void SendTurnChanged(bool bIsMyTurnEffect);
    /// Game-turn counting and the turn limit; nonzero when the room ended the game.
    virtual int ProcessTurnVauleDec(int playerCount);
    /// For pnum 0..3 broadcasts the game notice 23010.
    virtual void SendGameNotify(int pnum, int code, int value);
    /// The poorest player in the game (ties to the larger play order index); -1 when nobody.
    virtual int GetLastRankPNum(int unused1, int unused2);
    /// The richest player in the game (ties to the smaller play order index); -1 when nobody.
    virtual int GetFirstRankPNum();
    /// 0-based rank by assets: the number of others in the game with strictly more.
    virtual int GetRank(int pnum);
    /// The player's block without a landmark with the highest construction total; -1 when none.
    virtual int GetExpensiveConRgnNumExceptLandMark(int pnum);
    /// The player's block with the highest toll (a negative toll is logged and skipped); -1 when none.
    virtual int GetExpensiveTollRgnNum(int pnum);
    /// The first block of a kind from `pos` (included) forwards around the ring; -1 when none.
    virtual int GetRgnNumNearPosType(int pos, int posType);
    /// Broadcasts a player's six chance-card counters (23008).
    virtual void SendGkState(int pnum);
    virtual int GetFirstPlayerPNum();
    virtual void SetFirstPlayerPNum(int pnum);
    /// At the start of pnum's turn: block effects pass from a player who left, count down on their
    /// applier's turns, the drowned mark on the owner's opponents' turns; changed blocks are broadcast.
    virtual void ProcessRgnGkTurnDec(int pnum);
    /// Rebuilds both chance-card lotteries for a player-count column 0..3 (players - 1) and a phase row
    /// 0..17 (map kind x 2 + phase) from the channel guide's tables; empty otherwise.
    virtual void InitRankGkNum(int column, int phaseRow);
    /// True when the record's owner is `pnum` or, in a team game, `pnum`'s team mate.
    virtual bool IsMyAndTeamStruct(const stSTRUCT_INFO* record, int pnum);
    /// Settles a betting result: a win raises the player's and the room's winnings and the mini-game
    /// balance; a loss pays the refund (when `refund`: the stake times 1, 2 or 4 by the bets played, times
    /// `fraction`, one half when it is 0), raises the loss totals and lowers the balance (never below 0).
    /// Sends the balance (23016).
    virtual void ProcessMacauTotWinGainMoney(int pnum, bool won, int64_t amount, bool refund, double fraction);
    /// The next player after `pnum` in the turn list who is still in the game.
    virtual int GetNextTurnPnum(int pnum);
    /// EngineGamePlayInfo, EnginePlayState and EngineUserInfo read the fixed room's records (SetFixedHostRoom):
    /// a seat's record is the same object at every read.
    bool ReadsRoomRecords() const { return m_bRoomRecords; }
    /// The deadline of the current state (low 32 bits of the engine tick, ms).
    virtual uint32_t GetLimitTurnTime();
    /// Sets the deadline from a 32-bit tick value (read relative to now) and arms it.
    virtual void SetLimitTurnTime(uint32_t tick);
    /// Money plus buildings of a player (signed 64-bit); 0 outside 0..3.
    virtual int64_t GetTotAssets(int pnum);
    /// Enters TURN_STATE_THROW_DICE for the current player and broadcasts the throw request 21012.
    virtual void SendDotoThrowDice(int diceCount, bool throwAgain, bool islandEscape, ACTIVE_SKILL_INFO& skill);
    /// The piggy-bank interest and the stored turn-start skill effect at the start of the turn; 1 when
    /// either happened (state 60).
    virtual int DotoPiggyBank();
    /// Broadcasts the skill-effect message 25028 (owner, skill, target player, target block, delay,
    /// applied value) and traces it.
    virtual void SendSkillEffect(int pnum, ACTIVE_SKILL_INFO& skill, float delay, int targetPNum, int targetRgnNum,
                                 int applyValue);
    /// The target's defence skill 4 against an attack of the current player on `block`: when it fires,
    /// 22026 is sent and 1 answered (the attack is blocked).
    virtual int AttackShieldSkill(int target, int block);
    /// The two dice of an attack on the boss (gauge control, the dice skill, the gather counter, the dice
    /// function); answers their sum (0 for another player than the current one).
    virtual int ProcessAttackDice(int pnum, int* dice, bool& controlled, ACTIVE_SKILL_INFO& skill, bool& gathered);
    /// Arrival on a tower of the boss board: the attack (state 33) on a used-up tower with the boss out,
    /// else the count down with a level-up, then state 38.
    virtual void ProcessTop();
    /// State 33: the attack throw (`forcedDice` replaces the dice), damage, money, reward or
    /// counter-attack, state 34 and 25037, then the level-up.
    virtual void ProcessAttackBossDice(int* forcedDice);
    /// The pinball bet of the current player (state 35): stake, ball, prize or refund, 23013, state 36.
    virtual void ProcessBettingPinball();
    /// Where the ball of the current player ends for the chosen hole (by the hole's threshold and his
    /// luck); `lucky` tells whether a win showed the luck ability.
    virtual int GetRandomPinballHole(int hole, bool& lucky);
    /// A hole drawn by the luck weights of the three holes; whether it is `hole`.
    virtual bool GetRandomPinballAbilityMacauWin(int hole);
    /// The landing slot of a ball hole: 1..5 for hole 0, 6..15 for hole 1, 16..20 for hole 2, else 6.
    virtual int GetRandomDetailHole(int hole);
    /// Boss board: a level-up for catching another player on his block; 1 when it levelled up.
    virtual int ProcessCatchLevelUp();
    /// Pulls a player arriving on a sand-hell city of the boss board to the top of its side; nonzero when
    /// it did.
    virtual int ProcessSandHell(int pnum, int block);
    /// State 38: on a used-up tower without a boss the boss appears (state 37); otherwise the turn ends.
    virtual void ProcessTopCountEffect();
    /// The current player's damage of a throw (doubled on the weak point, skill 43 filling `skill`).
    virtual int CalcAttackDamage(bool weak, int sum, ACTIVE_SKILL_INFO& skill);
    /// Takes the damage off the boss (never below 0); answers the hit points left.
    virtual int CalcBossHP(int damage);
    /// The lucky-item damage of the player (skill 44).
    virtual int GetItemAttack(int pnum);
    /// The weak-point reward of a boss skill record for the current player; false when nothing applied.
    virtual bool ProcessBossAttackReward(const BOSS_SKILL* skill);
    /// The counter-attack of a boss skill record on the current player's blocks; false when nothing applied.
    virtual bool ProcessBossAttackCounter(const BOSS_SKILL* skill);
    /// The boss of the tower block appears (25034) with hit points by the live players; every tower
    /// stops counting and the player gets the appearance reward.
    virtual void DotoBossRegen(int pnum, int block);
    /// Empty hook (server message).
    virtual void SendSeverMsg(int kind, const char* format, ...) __attribute__((format(printf, 3, 4)));
    /// Broadcasts a tower's count (25035).
    virtual void SendTopUpdate(int block, int count);
    /// Broadcasts the attack question with the weak point (25036).
    virtual void SendAttackBossAddUpdate(int pnum, int weakPoint, int block);
    /// Broadcasts the player's adventure level (25038).
    virtual void SendLevelUpPlayerUpdate(int pnum, bool maxFlag, int kind, ACTIVE_SKILL_INFO& skill);
    /// The player's own blocks carrying a free festival multiplier.
    virtual int GetFestivalCount(int pnum);
    /// Starts the pinball game of the current player: state 35 and 23012; notice 1 and the end of the
    /// turn when he cannot pay the low stake.
    virtual void DotoBettingPinball();
    /// ProcessMacauTotWinGainMoney with a refund of one half of `amount`.
    virtual void ProcessPinballTotWinGainMoney(int pnum, bool won, int64_t amount, bool refund);
    /// Type_PlayerLevel_Max plus the player's item level extension.
    virtual int GetMaxLevel(int pnum);
    /// The current player's level plus `add` reaches the designed maximum or exceeds GetMaxLevel.
    virtual bool IsLevelMax(int add);
    /// Raises the level by `add`, capped at the designed maximum and at GetMaxLevel (false when capped).
    virtual bool LevelUp(int pnum, int add);
    /// The player's level extension from items, never below 0.
    virtual int GetItemLevelExt(int pnum);
    /// The boss heal at a turn change or a throw request (up to Type_BossHp_Heal_Count heals; never
    /// above the maximum), 25049.
    virtual void DotoBossHpChange();
    /// Fills a money state of the boss board (a side outside 0..3 is the bank: -1, money 0).
    virtual void SetBossPlayMoneyState(SScPlayMoneyState& record, int from, int to, int64_t amount, int kind,
                                       float delay, ACTIVE_SKILL_INFO& skill, int extra);
    /// Sends a money state under a boss-board message id.
    virtual void SendBossSkillPlayMoneyState(int id, const SScPlayMoneyState& record);
    /// Broadcasts the sand hell of counter-attack 4 (25051).
    virtual void SendBossCounterSandHellUpdate(int pnum, int block, int tower);
    /// Broadcasts 25053 with one value.
    virtual void SendBossCounterSandHellClear(int value);
    /// Marks a tower block 0..39 as the player's; false outside.
    virtual bool SetTopOwner(int block, int pnum);
    /// Towers owned by the current player or his team mate.
    virtual int GetTopOwnerCount();
    /// The damage bonus of 1..4 owned towers (options 115..118), else 0.
    virtual int GetTopAddDamage(int count);
    /// The tower of the side holding `pos` (0 when none).
    virtual int GetRgnNumNearTop(int pos);
    /// The first tower block in from..to, 0 when none.
    virtual int GetPosTop(int from, int to);
    /// Posts the finish warning (55) when the block just acquired leaves `pnum` (or its team) one
    /// block short of a line, of the tour set, or with exactly two monopoly colour groups.
    virtual void sendGameFinishWarnning(int pnum, int block);
    /// Host: debug hook; may do nothing.
    virtual void Send_debug_message(int value) = 0;
    /// Host: dice gauge and double chances of the seed.
    virtual int GetDefaultDiceGamePro() = 0;
    virtual int GetDefaultDoubleGamePro(bool ai) = 0;
    virtual int GetMaxDefaultDiceGamePro() = 0;
    virtual int GetMaxDiceGatherCount() = 0;
    /// Host: the board of the room's seed and map kind, or null.
    virtual const stMapRgnInfo* GetMapRgnInfo() = 0;
    /// Host: the room, or null.
    virtual CRoomBase* GetRoom() = 0;
    /// The room the engine works on: the one its host fixed (SetFixedRoom), read without a call, else GetRoom().
    CRoomBase* EngineRoom() { return m_pFixedRoom ? m_pFixedRoom : GetRoom(); }
    /// Asked after a block change at turn end; false in the base class.
    virtual bool CheckStoryModeGameEnd();
    virtual ~CBoardProcessBase();
    /// Empty hook, called with the processing reason at every state processing.
    virtual void TURN_LOG(bool timedOut);
    /// Host: debug trace (printf-style); may do nothing.
    virtual void Trace(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
    /// Empty hook: file name and text of a serious error.
    virtual void LogFile(const char* fileName, const char* text);
    /// Empty hook: a player reached automatic level 2 (user number).
    virtual void InitBadNetWorkTime(int unum);
    /// Empty hook.
    virtual void UserDisconnectProccess(int unum);
    /// Host: balance option `option` of `seed`.
    virtual int64_t GetOptionData(int seed, int option) = 0;
    /// Host: item and content tables.
    virtual TarnelItemManager* GetItemManager() = 0;
    /// Host: skill tables.
    virtual SkillManager* GetSkillManager() = 0;
    /// Host: grants a loan; nonzero when granted.
    virtual int LoanGold(int unum, int64_t amount) = 0;
    /// Host: nonzero for a user number of a real user.
    virtual int CheckUNum(int unum) = 0;
    /// Empty hooks (printf-style; the formats are checked, so a 64-bit amount needs "%lld").
    virtual void globallog_notice(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual void globallog_fatal(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual void globallog_error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual void globallog_debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// Whether running out of game time ends the game; true in the base class.
    virtual bool IsTimeOverFinish();
    /// Empty mission hooks.
    virtual void AddMission_PassStartPosCount(int pnum);
    virtual void AddMission_Olympic(int pnum);
    virtual void AddMission_SpaceTravel(int pnum);
    virtual void AddMission_BettingMacau(int pnum);
    virtual void SetMission_MonopolyCnt(int pnum);
    virtual void SetMission_AllTour(int pnum);
    virtual void SetMission_LandMarkCnt(int pnum);
    virtual void SetMission_TakeOverDecideCnt(int pnum);
    virtual void SetMission_ChanceCardCnt(int pnum);
    /// Empty hook: milliseconds left before the deadline, on every tick that finds it not yet reached.
    virtual void CheckAIProcess(unsigned long msLeft);
    /// Walks the player (kind 1) to the nearest block of a kind ahead; false when the board has none.
    virtual bool DoMovePlayerToPosType(int pnum, EPosType posType);
    /// Host: nonzero when the regional function switch is on.
    virtual int IsFuncOn(int funcId) = 0;
    /// Host: the skill engine, owned by the host.
    virtual CSkillActiveManager* GetSkillActiveManager() = 0;

    // ---- Non-virtual operations ----

    /// True when pnum is 0..3, in play and not bankrupt.
    bool IsPlay(int pnum);
    /// True when the player is in the game: user id not -1, JoinState 1 and PlayState 1 (read from the records
    /// SetFixedHostRoom kept, else from the room).
    bool IsInGame(int pnum) {
        if (!m_bRoomRecords) return IsInGameIn(EngineRoom(), pnum);
        if (static_cast<unsigned>(pnum) >= 4u) return false;
        const PLAYSTATE* play = m_apRoomPlayState[pnum];
        return play->JoinState == 1 && play->PlayState == 1 && m_apRoomUserInfo[pnum]->userUID != -1;
    }
    /// IsInGame with the room already looked up (false without one).
    static bool IsInGameIn(CRoomBase* room, int pnum);
    /// The next scripted choice of the acting side (computer or human); 0 when the room's
    /// scripted-choices flag is off or no choice was given.
    int set_action_play(int actionType, int* out);
    /// A computer player's scripted build (structure bit mask of script kind 8); 0 when no script
    /// applies (the caller builds automatically).
    int set_action_play_Build_struct(int block, bool free);
    /// A computer player's scripted free build (script kind 13); 0 when no script applies.
    int set_action_play_Build_struct_free();
    /// A computer player's scripted travel choice (state 14); nonzero when one was used.
    int set_action_play_ProcessSpaceTravelChoose_Auto();
    /// A computer player's scripted festival block (script kind 15); 0 when none applies.
    int set_action_play_ProcessCreateOlympic_Auto();
    /// A computer player's scripted island choice (state 16); nonzero when one was used.
    int set_action_play_ProcessIslandChargePay_Auto();
    /// A computer attacker's scripted target block (state 12) written into its attack answer; 1 when
    /// written. A block not owned as required reports to the debug hook.
    int set_action_play_ProcessAttack();
    /// Step 6 of an attack: 1 while waiting for the defender, -1 when the attack is stopped, 0 when it
    /// goes on.
    int AttackDefence(int pnum, int card, int target, int block);
    /// The player's city, tour or beach block without landmark of the smallest construction value after
    /// his discount (the lower block on a tie); -1 when none.
    int GetCheapestTransferBlock(int pnum);
    /// Step 7 of an attack: the card's effect; ends the turn unless a state follows.
    void ApplyAttackCard(int pnum, int card, int ownBlock, int target, int targetBlock);
    /// The character passive skill 66 of a block's new owner, then the block is broadcast.
    void ApplyCharacterPassive(int owner, int block, int sender);
    /// Swaps the player's block and the target's block (23003) with their checks; the monopoly effect
    /// or the end of the turn follows.
    void DotoCityChange(int pnum, int ownBlock, int targetBlock, int target, bool bySkill);
    /// Gives the player's block to the receiver (23004) with its checks; the monopoly effect or the end
    /// of the turn follows.
    void DotoTransferCity(int pnum, int block, int receiver);
    /// The automatic land-up (1) or build (2) choice on the side of the board the player stands on,
    /// written into his two choice answers; 0 when nothing is worth choosing.
    int Auto_Statue_Land_up_or_Build_Choice();
    /// State 62: raises the chosen land (state 63) or asks the temple build; otherwise the turn ends.
    void ProcessTempleLandUp(int pnum);
    /// State 65: spends the Hermes card when chosen (22026) and resumes the interrupted walk.
    void LandUpChanceCardUsed();
    /// Raises a land (an earlier one comes down); the raiser's turns count from 0.
    void TempleLandUp(int pnum, int block);
    /// The blocks between two blocks the shorter way around the board.
    int GetRingDistance(int a, int b);
    /// Step 12 of the turn change: lowers the raised land of a raiser who left or whose turns reached the
    /// limit; true when it lowered (state 63 follows).
    bool TempleTurnChange(int next);
    /// The rule changes due at a turn change (0 enables the land-up, 1 the second change with switch 58);
    /// true when the turn change waits for the change's state.
    bool DotoChageRule(int current, int next, int players, bool flag);
    /// Announces a rule change once (25193); true when it entered the waiting state for a named player.
    bool SendChangeRule(int pnum, int rule);
    /// State 63.
    void ProcessLandUpDownEffect(int pnum);
    /// The rule-change board's flags.
    bool IsLandUpEnabled() const { return m_bLandUpEnabled != 0; }
    bool IsSecondRuleChangeDone() const { return m_bSecondRuleDone != 0; }
    /// The weak point: a dice sum drawn by the weak-point weights (0 when none).
    int GetBossDicePercent();
    /// A drawn weak-point reward / counter-attack of the boss, null when none.
    const BOSS_SKILL* GetBossAttackRewardPercent(int boss);
    const BOSS_SKILL* GetBossAttackCounterPercent(int boss);
    /// A level-up of `add` with the pending level-up skill and 25038 of `kind`.
    void BossLevelUp(int pnum, int64_t add, int kind);
    /// The number of player-level rows of the attack table (the designed maximum level).
    int GetDesignedMaxLevel();
    /// Fills the current player's region answer with a random special block (automatic play).
    void SetAutoSpecialRgnChoice();
    /// Walks the player to its chosen top (boss board) or temple (rule-change board); nonzero when it walks.
    int ProcessMoveSpecialRgnChoise(int pnum);
    /// Whether a computer player sells automatically (by its auto-sell limit and percentage of the
    /// richest player's assets).
    bool CheckAutoSellFlag(int pnum);
    /// Marks the warning of `state` pending with its arguments (creates the entry on first use).
    void AddWarningTurnMassage(int state, int arg1, int arg2, int value);
    /// Takes one pending warning (at the turn end only 55; at the turn start 57, then 56); its state or 0.
    int CheckWarningTurnMassage(bool atTurnEnd);
    /// The once-more rule; true when it took over the turn.
    bool DotoNextTurn_OnceMoreDoDice(int pnum);
    /// Clears prev's two per-turn pending skill records and starts next's player turn; false for prev
    /// outside 0..3.
    bool ProcessGlobalTurnVauleDec(int prev, int next);
    /// The turn of `pnum` starts: announces the turn-based growth of its skills (SendSkillGrowItem).
    void ProcessPlayerTurn(int pnum);
    /// Turn-end reset of the player's per-turn answers; answers the skill engine's answer.
    int DotoInitVariable(int pnum);
    /// Clears the one-time toll boosts of a block's record; with `a` and `b` both 0 the takeover defence
    /// becomes 2; with `send` the block is broadcast (SendRgnChanged). Nothing for a block off the board.
    void DotoRgnChangeInitVariable(int pnum, int block, bool send, int a = 0, int b = 0);
    /// The player whose turn opens a game turn: the first player while it is in the game, else the next
    /// player in the game after it along the turn list (so game turns still count after it left).
    int GetTurnCycleFirstPnum();
    /// The room's turn list, copied out of the packed room record (all -1 without a room).
    void GetTurnList(int32_t out[4]);
    /// Dice count of a throw: 1 while the player's single-die counter is set, else 2.
    int GetThrowDiceCount(int pnum);
    /// Broadcasts one game packet body to the room (builds the message with the id, or hands the body to a
    /// room that takes packet bodies: CRoomBase::TakesPacketBodies).
    bool SendPacketToAll(int id, const void* body, int length);
    /// The same for a body of one record R, which `fill(R&)` writes field by field in the message itself
    /// (every byte of it; not run without a room or a free unit), or in a record handed to a room that takes
    /// packet bodies. Defined in rules/EngineSend.h.
    template <class R, class Fill>
    bool SendRecordToAll(int id, Fill&& fill);
    /// A throw result (21013) with no dice and every skill record cleared.
    static SScDoneThrowDice EmptyThrowResult();
    /// Broadcasts the turn state (21008): player, state, its seconds, the table's seconds, the no-extra flag.
    void SendTurnStatePacket(int pnum, int state, int seconds, int tableSeconds, bool noExtra);

    // ---- Dice (CBoardProcessBase_dice.cpp) ----

    /// Starts the current player's throw: the per-turn reset (keeping the doubles when `throwAgain`),
    /// one step of the parade car, the boss's hit-point change, then the throw request.
    void DotoThrowDice(bool throwAgain);
    /// Flips the parity of a pair in place: sums up to 2, 6 and 9 raise a die (the first when at most
    /// 5, else the second), the others lower one (the first when above 1, else the second).
    void MakeDiceOddEven(int& sum, int* dice);
    /// The dice the exact gauge of the dice accuracy skill gives: eleven bands of single-precision limits
    /// (0.09 -> 2, 0.18 -> 3, ... 0.9 -> 11, above -> 12; a gauge equal to a limit is in the band below
    /// it), the first die drawn uniformly in the band's range. Answers the total.
    int GetExactGaugeDice(float gauge, int* dice);

    // ---- Moving and arriving (CBoardProcessBase_move.cpp) ----

    /// Walks the player to `block` by the shorter way when `backwardsAllowed`, else forwards.
    void DotoMovePlayerToFixedRgn(int pnum, int block, int moveKind, bool backwardsAllowed);
    /// Pays the salary for passing the start block (the skills may change it); answers it.
    int64_t ProcessGetTakeSalary(int pnum);

    // ---- Board geometry (CBoardProcessBase_geometry.cpp) ----

    /// The side 1..4 holding the block (the corner at the end of a side belongs to the next side only),
    /// with its first and last block when asked; 0 (nothing written) outside the board's sides.
    int GetLineNum(int block, int* first = nullptr, int* last = nullptr);
    /// True when b is 1..range blocks from a either way around the ring (or a = b with `sameCounts`).
    bool CheckInRange(int a, int b, int range, bool sameCounts);
    /// True when the block lies in the ring interval first..last (which may wrap past block 0).
    bool CheckRangeCollision(int block, int first, int last);
    /// True when the block lies on side `line` 1..4, both corners included.
    bool CheckLineCollision(int block, int line);
    /// The position of the opponent nearest to the current player ahead (or behind); -1 when none.
    int GetNear_by_EnemyUserPos(bool forwards);
    /// The first city, tour or beach block the player owns other than the current player's position;
    /// -1 when none. A given list is emptied when a block is found.
    int FindMyLand(int pnum, std::vector<int>* list);
    /// The distance (and start block and direction) the player's next walk of `moveKind` would have,
    /// without changing anything; 0 without a record. `backwards` is only ever set.
    int CheckMoveChange(int pnum, int moveKind, bool gateAllowed, int& start, int& distance, bool& backwards);
    /// Shortens a walk of kind 0 or 2 that would reach the raised block of the rule-change board so that
    /// it stops before it (`hit` set); true when the raised block's hit limit is reached.
    bool UpLandCollision(int moveKind, bool backwards, int& distance, bool* hit);

    // ---- Travel and the island (CBoardProcessBase_travel.cpp) ----

    /// Offers the travel to a current player on a travel block who has not travelled (state 14, 22008);
    /// true when offered. A player who cannot pay gets notice 17 and the turn goes on.
    bool ProcessTravel();
    /// A computer player's travel destination by the room's seed; -1 when none.
    int GetAISpaceTravel_BuildPos(int pnum);

    // ---- Black holes and region choices (CBoardProcessBase_blackhole.cpp) ----

    /// Offers the black-hole choice (state 28, 23022) with the block that may not be chosen.
    void SendBlackHoleChoice(int pnum, ACTIVE_SKILL_INFO skill, int block, int extra);
    /// Offers the special-region choice (state 66, 25197) when `offer`; true when offered.
    bool DotoMoveSpecialRgnChoice(int pnum, int extra, bool offer);
    /// Announces where a walk shortened at the raised block would have ended (25194).
    void SendOriginalMovePos(int pnum, int distance, bool backwards);
    /// Announces that the player chooses one of its own blocks (25217).
    void Send_SC_TRAVEL_MYLAND_MOVE_CHOICE(int pnum);

    // ---- Building, tolls, takeovers, festivals, monopolies (CBoardProcessBase_build.cpp, _toll.cpp,
    // _takeover.cpp, _festival.cpp, _monopoly.cpp, _money.cpp) ----

    /// Whether the player could pay the landmark of the block once land, villa, building and hotel
    /// stand (false when those three upper ones already stand).
    bool CheckLandMarkPrice(int pnum, int block);
    /// A build granted by a skill, without payment (see the .cpp); 1 when something was built or the
    /// owner changed (or what the landmark skill hook answers), else 0.
    int ProcessAutoBuild(int pnum, int block, int skillKind, int mode, int count,
                         std::vector<stChangeStructInfo>* changeOut, ACTIVE_SKILL_INFO& skill, bool allowTour,
                         int extra);
    /// The takeover price of a block, less the current player's takeover discount.
    int64_t GetTakeMoney(int pnum, int block);
    /// A computer player's scripted takeover answer (script kind `kind`): `found` is set when the script
    /// has a step, and the answer is whether it says yes.
    int set_action_play_TakeOver(int kind, bool& found);
    /// The scripted blocks of the free festivals: the room's three script blocks when the room runs
    /// scripts (each valid, unowned, a city, tour or beach block); 1 when `blocksOut` was filled.
    int set_action_play_CreateFestival(std::vector<int>& blocksOut);
    /// Moves money between the first four valid players of `list` and `dst` (they pay him when `take`,
    /// else he pays them) and broadcasts it (25108). Writes the new money into the list.
    void SendTotalPlayMoneyInfo(std::vector<MoneyInfo>& list, int dst, int state, ACTIVE_SKILL_INFO& skill, bool take,
                                float delay, int skillPnum);
    /// Broadcasts the monopolies of the player's team (22018), with `extra` (a cleared group) when given.
    void MonoPolyMultipleCheck(int pnum, const SScMonopoly* extra);
    /// The blocks that would give the player's team an early win (tour, line, three monopolies; -1 none),
    /// for the finish types the room's channel allows.
    void GetMonopolyBlock(int pnum, int& tourOut, int& lineOut, int& tripleOut);
    /// The block a remote takeover (a skill) acts on, -1 none; cleared at the turn end.
    int GetTakeOverTarget() const { return m_iTakeOverTarget; }
    void SetTakeOverTarget(int block) { m_iTakeOverTarget = block; }
    /// The build offer kind of the current turn (0 normal, 1 hammer, 2 upgraded hammer, 3 land-up rule).
    int GetBuildOfferKind() const { return m_iBuildOfferKind; }
    void SetBuildOfferKind(int kind) { m_iBuildOfferKind = kind; }
    /// The festival level counter of the game (0..4).
    int GetFestivalLevel() const { return m_iFestivalLevel; }
    /// The multiples of the free festivals of this game, in setting order.
    const std::vector<int>& GetFestivalMultiples() const { return m_vecFestivalMultiples; }

    // ---- Steps of other rules these rules call ----

    // ---- Skills (CBoardProcessBase_skills.cpp) ----

    /// Whether the held skill of `skillType` fires now: its value (GetApplySkill, into `*valueOut`) is
    /// the chance unless `chanceOverride` is above 0; a draw 1..100 (DrawSkillPercent) at most the chance
    /// fires (a chance of 100 or more fires without a draw). A failed draw counts one growth event of kind 3;
    /// a firing counts a use (`countUse`), sends the effect (`sendEffect`) and resets the growth count.
    /// The skills that end in a move do not fire while a skill-driven move is pending.
    bool SkillActiveCheck(int pnum, int skillType, ACTIVE_SKILL_INFO& out, int landmarkIndex, bool sendEffect,
                          bool countUse, int chanceOverride, int* valueOut);
    /// True when no skill of the player can apply: the host fixed its room with SetFixedHostRoom and keeps
    /// the engine's own GetApplySkill, GetNextTurnPnum, IsMyAndTeamStruct and GetRgnInfo, the debug skill
    /// table is off and the player's play record holds no skill. Then GetApplySkill answers 0 and SkillActiveCheck
    /// false for every skill type of the player, clearing `out` and doing nothing else. Asked anew at
    /// every call (a skill gained or lost mid-game counts at once).
    bool HoldsNoSkill(int pnum) const {
        const HeldSkillMap* held = static_cast<unsigned>(pnum) < 4u ? m_apHeldSkills[pnum] : nullptr;
        return held && !m_bDebugSkillSwitch && held->empty();
    }
    /// True while the use limit of the skill UID allows another use; creates the limit on first use.
    bool SkillLimitCountCheck(int pnum, int lowLevel, int level, int maxLevel, bool accessoryScale, int skillUID);
    /// Counts one use of a limited skill and writes the uses left and the limit into `info`.
    void AddSkillLimitCount(int pnum, ACTIVE_SKILL_INFO& info);
    /// Copies a held skill into a fired-skill record (cleared first; a second skill is active type 1).
    void SetActiveSkillInfo(const HAVE_SKILL_INFO& held, ACTIVE_SKILL_INFO& out);
    /// Adds the held skill's growth bonus to `value`; true when a growth rule applied (the dice-function
    /// step of growth kind 4 is added without answering true).
    bool CalcSKillGrowMaxValue(int pnum, const HAVE_SKILL_INFO* held, int& value);
    /// The growth count of a counted skill, 0 when absent.
    int GetGrowActiveCount(int pnum, int skillUID);
    /// Overwrites an existing growth count (an absent one stays absent).
    void SetGrowActiveCount(int pnum, int skillUID, int count);
    /// Raises a counted skill's growth count by one up to its cap; true when it rose.
    bool AddGrowActiveCount(int pnum, int skillUID);
    /// Resets the growth count of a counted skill that fired; true when it was a counted skill.
    bool SendClearGrowItem(int pnum, const ACTIVE_SKILL_INFO& fired);
    /// Announces the turn-based growth that starts this turn (growth kinds 0 to 2 at their apply turn).
    void SendSkillGrowItem(int pnum, int landmarkIndex);
    /// Counts one event for the player's counted skills of a type and growth kind and announces them.
    void SendSkillCountingGrowItem(int pnum, int skillType, int growKind, int landmarkIndex);
    /// Game turns played: the room's maximum game turns minus the game turns left.
    int GetTurnsPlayed();
    /// The rule-change board's Hermes shoes (80): true when they fire (the move may pass a raised land).
    bool SendHermesShose(int pnum);
    /// The rule-change board's land-up range (82), asked once the land-up is enabled: true when it fires
    /// (the temple's range becomes 16).
    bool SendChangeLandUpRange(int pnum);
    /// A draw of the per-cent chances: 1..100, every value equally likely.
    static int DrawPercent();
    /// The draw of a skill's per-cent chance: GetBigRandomValue(1, 100), so 100 comes only at the generator's
    /// largest value (a skill of 99 fires unless the draw is exactly 100).
    static int DrawSkillPercent();
    /// Whether the debug skill table is switched on (never by a game message or a script).
    bool IsDebugSkillTableOn() const { return m_bDebugSkillSwitch != 0; }

    /// Sends the growth effect of a fired skill whose skill-table record grows with the dice functions
    /// (growth kind 4), with the skill's value.
    void SendDiceFuncSkillGrowEffect(int pnum, const ACTIVE_SKILL_INFO& skill, int value);
    /// Broadcasts a skill's growth (25199: player, skill UID, the growth step as iCalValue, the source as
    /// nType, the grown value as nMaxSkillValue).
    void SendSkillGrowEffect(int pnum, int skillUID, int growValue, int source, int value);
    /// A walk of kind 0 or 2 that would run into the raised land: the Hermes card is offered (state 65,
    /// 22025) or, without the card, the Hermes shoes may let it pass. 1 when the walk waits for the card.
    int LandUpChanceCardCheck(int moveKind, int distance);
    /// Lowers the raised land (state 63 for the turn player).
    void TempleLandDown(int block);
    /// Arrival on the temple (or a wide choice from the start block): state 61 and 25192; 1.
    int ProcessTemple(int pnum, bool wide);
    /// On the start block with an own city to build on: the upgraded hammer (84) when held, else the
    /// hammer (83); a firing sets the build offer kind (2 free, 1).
    void SendHephaestosHemmer(int pnum);
    /// The scripted card of state 11: opened in place of a draw when it is 1..41, in the player's
    /// lottery row and not excluded (else the debug hook hears of it); 1 when it opened a card.
    int set_action_play_ProcessChanceCardOpen();
    /// The weights of one player-count column and phase row of a probability table: card weights by rank.
    using GkWeights = int32_t[GKPRO_RANKS][MAX_GK_TYPE];
    /// The weights of a lottery in a probability table; null for table -1, a missing table or a bad
    /// column or row.
    static const GkWeights* GkLotteryWeights(CRgnInfo* tables, bool ai, int table, int column, int phaseRow);
    /// Fills one lottery (four rank rows of 100 slots) by the weights in card order; empty without them.
    static void FillGkLottery(int32_t (*lottery)[GK_LOTTERY_SLOTS], const GkWeights* weights);
    /// Fills one lottery (four rank rows of 100 slots) from a probability table; false (empty) for table
    /// -1, a missing table or a bad column or row.
    bool SetGKProData(int32_t (*lottery)[GK_LOTTERY_SLOTS], bool ai, int table, int column, int phaseRow);
    /// The lottery row of the player's rank (the computer players' lottery for one), null without one.
    const int32_t* GetGkLotteryRow(int pnum);
    /// The same for the player's rank already known.
    const int32_t* GetGkLotteryRow(int pnum, int rank);
    /// A card drawn again: 23 on the parade car's block, 25 while a roulette sequence runs.
    bool IsChanceCardExcluded(int pnum, int card);
    /// The block a moving card goes to (the board's cached block, else the first of its kinds; the
    /// first festival block for card 6); -1 when none or for another card.
    int GetChanceCardTargetBlock(int card);
    static bool IsChanceCardMove(int card);
    /// The effect of a card that acts at once; ends the turn unless a move or a choice follows.
    void ApplyChanceCardEffect(int pnum, int card, const stGkTypeData& record);
    /// The donation card: every other player in the game gives the last-ranked player the donation (or
    /// all he has); the turn ends.
    void DotoChanceCardDonation(int pnum);
    /// A lottery row of a rank (0 leader .. 3); for tests and tools.
    const int32_t* GetGkLottery(bool ai, int rank) const {
        return rank >= 0 && rank < 4 ? (ai ? m_gkBuilds[m_iGkBuild].aiLottery[rank] : m_gkBuilds[m_iGkBuild].lottery[rank])
                                     : nullptr;
    }
    /// The stake of the card or dice game: before the first bet the asked level (or the one chosen in state
    /// 54) becomes the game's fixed level; a fixed level 22..24 with a stake above 0 gives its stake,
    /// otherwise the level becomes 23, or 22 when the turn player cannot pay 23.
    int64_t GetBettingMoney(int pnum, int level);
    /// A computer player's recorded betting step for `state`: `win` forces a win, `stop` sets the continue
    /// flag; false (and a debug message in debug rooms) without one, and for humans.
    bool set_action_play_AcadeGame(int state, bool& win, bool& stop);
    /// No player waits for a roulette extra move.
    bool IsBokbulbokDequeEmpty() const { return m_dequeBokbulbokPlayers.empty(); }
    /// The roulette's out-of-turn sequence at the turn change; true when it took the turn change over.
    bool ProcessBokbulbok_DotoNextTurn();
    /// The card deck (48 values, the last six are the shown history) and its draw index.
    const std::deque<int>& GetMacauDeck() const { return m_dequeMacauDeck; }
    int GetMacauDrawIndex() const { return m_iMacauDrawIndex; }
    /// The dice game's history, oldest first (at most six pairs).
    const std::deque<std::pair<int, int>>& GetKangwonHistory() const { return m_dequeKangwonHistory; }
    /// The roulette state: spun card and target (0 none), targets, queued players, sequence state (0 idle,
    /// 1 requested, 2 next player, 3 acting, 4 finishing) and the spinner saved while it runs (-1 none).
    int GetBokbulbokCard() const { return m_iBokbulbokCard; }
    int GetBokbulbokTarget() const { return m_iBokbulbokTarget; }
    const std::vector<int>& GetBokbulbokTargets() const { return m_vecBokbulbokTargets; }
    const std::deque<int>& GetBokbulbokPlayers() const { return m_dequeBokbulbokPlayers; }
    int GetBokbulbokSequence() const { return m_iBokbulbokSequence; }
    int GetBokbulbokSavedPNum() const { return m_iBokbulbokSavedPNum; }
    /// The second rule change is on (switch 58) and announced: the start block offers the wide choice.
    bool IsRuleChangeInForce();

    // ---- Engine state accessors ----

    /// For a host whose GetRoom() answers `room` for the engine's whole life: the engine reads it without
    /// asking (the room is not owned and must outlive the engine; null asks GetRoom() again). The records
    /// are read through the virtual accessors again (see SetFixedHostRoom).
    void SetFixedRoom(CRoomBase* room);
    /// SetFixedRoom by the host `host` (this engine) of the class `Host`. When `Host` keeps the engine's own
    /// GetGamePlayInfo, GetPlayState and GetUserInfo, those can answer nothing but the room's records, so the
    /// engine's own reads (EngineGamePlayInfo, EnginePlayState, EngineUserInfo) take them from the room
    /// without the virtual calls; so with the other reads and hooks `Host` keeps (the Keeps* tests).
    /// The reads hold for an engine whose class is `Host` itself: at once for a final `Host`; for a class that
    /// may be derived from (the call may come from its constructor, before a derived class's), from the start
    /// of a game (StartGame) once the engine's dynamic class is `Host`; until then, or for an engine of a
    /// class derived from `Host`, only the room is fixed.
    template <class Host>
    void SetFixedHostRoom(Host* host, CRoomBase* room) {
        const bool self = static_cast<CBoardProcessBase*>(host) == this;
        HostReads reads;
        reads.economy = self && KeepsEconomyReads<Host>();
        reads.tickHooks = self && KeepsTickHooks<Host>();
        reads.records = self && KeepsRecordAccessors<Host>();
        reads.skills = self && KeepsSkillReads<Host>();
        reads.teamStruct = self && KeepsTeamStruct<Host>();
        reads.turn = self && KeepsTurnReads<Host>();
        reads.nextTurn = self && KeepsNextTurn<Host>();
        reads.board = self ? AnsweredBoardOf(host) : nullptr;
        reads.skillEngine = self ? AnsweredSkillsOf(host) : nullptr;
        if (std::is_final<Host>::value) {
            KeepHostReads(room, reads);
            return;
        }
        KeepHostReads(room, HostReads());
        m_pendingHostReads = reads;
        m_pPendingHostClass = &typeid(Host);
    }
    /// GetGamePlayInfo, read from the fixed room's records when the host keeps the engine's accessor.
    CGamePlayInfo* EngineGamePlayInfo(int pnum) {
        return m_bRoomRecords && static_cast<unsigned>(pnum) < 4u ? m_apRoomPlayInfo[pnum] : GetGamePlayInfo(pnum);
    }
    /// GetPlayState, read from the fixed room's records when the host keeps the engine's accessor.
    PLAYSTATE* EnginePlayState(int pnum) {
        return m_bRoomRecords && static_cast<unsigned>(pnum) < 4u ? m_apRoomPlayState[pnum] : GetPlayState(pnum);
    }
    /// GetUserInfo, read from the fixed room's records when the host keeps the engine's accessor.
    USERINFO* EngineUserInfo(int pnum) {
        return m_bRoomRecords && static_cast<unsigned>(pnum) < 4u ? m_apRoomUserInfo[pnum] : GetUserInfo(pnum);
    }
    /// Hands the engine its tick source (not owned; null selects the process-wide default).
    void SetTickSource(CRulesTickSource* source) {
        m_pTickSource = source;
        m_pSteppedTick = source && source->IsStepped() ? static_cast<CSteppedTickSource*>(source)->NowAddress() : nullptr;
        UpdatePlainIdleTick();
    }
    /// Idle frames take the short way of PlainIdleFrame (a host keeping the tick's hooks, SetFixedHostRoom,
    /// with its room fixed and a stepped tick).
    bool HasPlainIdleFrames() const { return m_pPlainIdleTick != nullptr; }
    /// For a host with plain idle frames that steps its tick by `stepMs` before each ProcessBoardProcess: how
    /// many of the next frames would be idle (the armed deadline ahead and the game clock within its second,
    /// or not running during the opening), so the host may advance the tick over them at once without calling
    /// ProcessBoardProcess and count them as played. 0 when the next frame may be due, when the host's idle
    /// frames are not plain, the room does not play or the clock is at a wrap, a jump back or its first read
    /// (those frames are stepped). At most 2^30 ms of frames, so the next read is a forward step of the clock.
    uint32_t IdleFramesAhead(uint32_t stepMs) const {
        const uint32_t* tick = m_pPlainIdleTick;
        if (!tick || stepMs == 0 || *m_pPlainRoomState != 1) return 0;
        if (m_iTurnState == TURN_STATE_NONE || !m_bLimitTurnTimeCheck) return 0;
        uint64_t now = 0;
        if (!m_clock.Peek(*tick, now)) return 0;
        const uint64_t bound = m_iTurnState > TURN_STATE_DECISION_PLAY_TURN && m_uNextGameSecond < m_uLimitTurnTime
                                   ? m_uNextGameSecond
                                   : m_uLimitTurnTime;
        if (bound <= now + stepMs) return 0;
        // now + frames x stepMs stays below the bound (a 32-bit division: the distance is cut to 2^30 first).
        constexpr uint64_t kMost = uint64_t(1) << 30;
        const uint32_t ahead = static_cast<uint32_t>(bound - now - 1 < kMost ? bound - now - 1 : kMost);
        return ahead / stepMs;
    }
    /// IdleFramesAhead across the game seconds: how many of the next frames (at most `most`) would be idle with
    /// only the armed deadline as their bound, the game clock stepped as those frames would step it (a second
    /// off the room's game time for each game second that ends within them). The host then advances the tick
    /// by that many frames of `stepMs` without calling ProcessBoardProcess and counts them as played. Frames
    /// longer than a second, and a game clock not started or behind its read, get IdleFramesAhead's count (at
    /// most `most`) and leave the clock alone.
    uint32_t SkipIdleFrames(uint32_t stepMs, uint32_t most);
    /// The engine's monotonic millisecond tick (reads the tick source: a stepped one without a call).
    uint64_t GetNowTick() { return m_pSteppedTick ? m_clock.Count(*m_pSteppedTick) : m_clock.Now(m_pTickSource); }
    /// The 64-bit deadline of the current state (engine tick, ms).
    uint64_t GetLimitTurnTime64() const { return m_uLimitTurnTime; }
    bool IsLimitTurnTimeArmed() const { return m_bLimitTurnTimeCheck != 0; }
    int GetMaxValidBlockNum() const { return m_iMaxValidBlockNum; }
    /// The ownership record of a valid block of the board (below the valid block count), else null.
    stSTRUCT_INFO* GetStructInfo(int block, bool = false) {
        if (block < 0 || block >= MAX_STRUCT_INFO_NUM || block >= m_iMaxValidBlockNum) return nullptr;
        return &m_stStructInfo[block];
    }
    void SetNextTurnRequest(bool on) { m_bNextTurnRequest = on ? 1 : 0; }
    void SetSkipEscalation(bool on) { m_bSkipEscalation = on ? 1 : 0; }
    const std::vector<int>& GetChanceCardDeck() const { return m_vecChanceCardDeck; }
    int GetTurnCycleCount() const { return m_iTurnCycleCount; }
    bool IsFirstLapIslandRule() const { return m_bFirstLapIslandRule != 0; }
    int GetParadePhase() const { return m_iParadePhase; }
    /// The player whose turn the parade lent to the carried players, -1 none (the engine's borrowed turn).
    int GetBorrowedTurnOwner() const { return m_iParadeSavedPNum; }
    /// The salary and the travel price of the game.
    int64_t GetSalary() const { return m_tWithdrawMoney; }
    int64_t GetSpaceTravelPrice() const { return m_tSpaceTravelPrice; }
    /// The white hole a skill chose for the next black-hole choice (-1 none).
    int GetSkillWhiteHoleRgn() const { return m_iSkillWhiteHoleRgn; }
    void SetSkillWhiteHoleRgn(int block) { m_iSkillWhiteHoleRgn = block; }
    /// The raised block of the rule-change board and whether the next walk ignores it.
    const stRAISED_BLOCK_INFO& GetRaisedBlock() const { return m_stRaisedBlock; }
    bool IsSkipRaisedBlockOnce() const { return m_bSkipRaisedBlockOnce != 0; }

protected:
    /// Last word on a throw result before ProcessDoneThrowDice sends it (21013); leaves it as drawn here.
    virtual void AdjustThrowResult(SScDoneThrowDice& result);
    /// The debug skill table of the developer tools. Nothing of a game message or a script reaches these:
    /// only a host class can switch it on.
    void SetDebugSkillSwitch(bool on) { m_bDebugSkillSwitch = on ? 1 : 0; }
    void SetDebugSkill(int pnum, int skillType, int skillUID, int value);

    /// Ends the idle frames' bound (PlainIdleFrame): to be called wherever the turn state, its deadline, its
    /// armed flag or the game clock's next second changes.
    void ForgetIdleBound() { m_clock.ClearCountBound(); }

    /// The processing of a state after the head of ProcessTurnState let it through: the state's own
    /// member from the state table, or the end of the turn for a state without processing.
    void ProcessTurnStateBody(int state, int pnum, bool timedOut);
    /// ProcessTurnState from step 3 on (the state is due): kept out of line so that a tick before the
    /// deadline runs only the short head.
    __attribute__((noinline)) void ProcessDueTurnState(CRoomBase* room, bool timedOut);
    /// The host keeps the engine's GetMainRgnInfo, GetTurnStateTime, GetRgnInfo and IsMyAndTeamStruct
    /// (SetFixedHostRoom), reads without side effects: entering and processing a state take the room's tables
    /// and the state's time without the virtual calls, and the turn end tests a block's own fields first.
    bool m_bOwnTurnReads = false;
    template <class Host>
    static constexpr bool KeepsTurnReads() {
        return std::is_same<decltype(&Host::GetMainRgnInfo), CRgnInfo* (CBoardProcessBase::*)()>::value &&
               std::is_same<decltype(&Host::GetTurnStateTime),
                            int (CBoardProcessBase::*)(const stTURN_STATE_DATA&, int, int)>::value &&
               std::is_same<decltype(&Host::GetRgnInfo), const stRgnBlockInfo* (CBoardProcessBase::*)(int)>::value &&
               std::is_same<decltype(&Host::IsMyAndTeamStruct),
                            bool (CBoardProcessBase::*)(const stSTRUCT_INFO*, int)>::value;
    }
    /// GetMainRgnInfo where `room` is the engine's room.
    CRgnInfo* TurnStateTables(CRoomBase* room);
    /// A member that processes one turn state for the current player.
    using TurnStateHandler = void (CBoardProcessBase::*)(int pnum, bool timedOut);
    /// The member of a state in the state table; null for a state without processing of its own.
    static TurnStateHandler GetTurnStateHandler(int state);
    // The processing of each turn state (reached only through the state table).
    void ProcessStateNextTurn(int pnum, bool timedOut);
    void ProcessStateCharacterSelect(int pnum, bool timedOut);
    void ProcessStateDecisionPlayTurn(int pnum, bool timedOut);
    void ProcessStateDecisionPlayTurnDoneEffect(int pnum, bool timedOut);
    void ProcessStateThrowDice(int pnum, bool timedOut);
    void ProcessStateThrowDiceEffect(int pnum, bool timedOut);
    void ProcessStateMovePlayer(int pnum, bool timedOut);
    void ProcessStateChangeStructAsk(int pnum, bool timedOut);
    void ProcessStateMustSellForToll(int pnum, bool timedOut);
    void ProcessStateTakeOverDecide(int pnum, bool timedOut);
    void ProcessStateChanceCardOpen(int pnum, bool timedOut);
    void ProcessStateAttackChoose(int pnum, bool timedOut);
    void ProcessStateChangeStructFree(int pnum, bool timedOut);
    void ProcessStateSpaceTravelChoose(int pnum, bool timedOut);
    void ProcessStateCreateOlympicChoose(int pnum, bool timedOut);
    void ProcessStateIslandChargeChoose(int pnum, bool timedOut);
    void ProcessStateTax(int pnum, bool timedOut);
    void ProcessStateBettingMacau(int pnum, bool timedOut);
    void ProcessStateBettingKangwon(int pnum, bool timedOut);
    void ProcessStateBokbulbokCardOpen(int pnum, bool timedOut);
    void ProcessStateBokbulbokTargetMakeStartOk(int pnum, bool timedOut);
    void ProcessStateBlackHoleChoose(int pnum, bool timedOut);
    void ProcessStateStartPos(int pnum, bool timedOut);
    void ProcessStateThemeParkGateSelect(int pnum, bool timedOut);
    void ProcessStateBossAttack(int pnum, bool timedOut);
    void ProcessStateBossAttackEffect(int pnum, bool timedOut);
    void ProcessStateBettingPinball(int pnum, bool timedOut);
    void ProcessStateBossRegenEffect(int pnum, bool timedOut);
    void ProcessStateLevelUpTopEffect(int pnum, bool timedOut);
    void ProcessStateTakeOverDecideEffect(int pnum, bool timedOut);
    void ProcessStatePassMoneyEffect(int pnum, bool timedOut);
    void ProcessStateMasicItemEffect(int pnum, bool timedOut);
    void ProcessStateBankruptcyEffect(int pnum, bool timedOut);
    void ProcessStateFestivalEffect(int pnum, bool timedOut);
    void ProcessStateBuildStructEffect(int pnum, bool timedOut);
    void ProcessStateBettingMacauSelect(int pnum, bool timedOut);
    void ProcessStateTurnStartWarning(int pnum, bool timedOut);
    void ProcessStateIslandChargePayThrowDice(int pnum, bool timedOut);
    void ProcessStateMovePlayerEnd(int pnum, bool timedOut);
    void ProcessStateBeginGameEffect(int pnum, bool timedOut);
    void ProcessStateLandUpOrBuildChoice(int pnum, bool timedOut);
    void ProcessStateRgnPosChoice(int pnum, bool timedOut);
    void ProcessStateLandUpDownEffect(int pnum, bool timedOut);
    void ProcessStateChanceCardChecked(int pnum, bool timedOut);
    void ProcessStateMoveSpecialRgnChoiceDone(int pnum, bool timedOut);
    /// Game notice 10 for a player whose time ran out (only when `timedOut`).
    void NotifyTimeOver(int pnum, bool timedOut);
    /// Applies the player's reserved dice function through the room (automatic throws).
    void ApplyReservedDiceFunc(int pnum);
    /// The block the player stands on, -1 without a record.
    int GetPlayerBlock(int pnum);
    /// The current player's record; without one the turn ends (DotoNextTurn) and null is answered.
    CGamePlayInfo* GetTurnPlayInfoOrEndTurn();
    /// The start of a turn step: null without a room; else GetTurnPlayInfoOrEndTurn (the turn ends
    /// without the current player's record). The step goes on only with a record.
    CGamePlayInfo* BeginTurnStep();
    /// As `BeginTurnStep`, with the main region tables in `tables` (set in every case): without them the turn
    /// ends too and null is answered.
    CGamePlayInfo* BeginTurnStep(CRgnInfo*& tables);
    /// The parameters of a computer player (computer-controlled with a slot 0..3), else null.
    STORYMODE::CStoryMode_AIPlayer* GetComputerPlayer(int pnum);
    /// The player is at automatic-play level 2.
    bool IsAutoLevel2(int pnum);
    /// The block is a gate linked to another of the board's gates (`link` receives that gate).
    bool IsLinkedGate(int block, int* link);
    /// The arrival skill hooks run: no kept chance card in use, or the card in use is number 32.
    bool ArrivalSkillsAllowed();
    /// The carry distance of the parade for a player on `block` (negative: backwards).
    int GetParadeCarryDistance(int block);
    /// Broadcasts the money a per-mille discount ability of `kind` saved the player (23018).
    void SendAbilityDiscount(int pnum, int kind, int ability, int64_t discount);
    /// A per-mille ability of the player as a rate (the ability / 1000.0).
    double GetAbilityRate(int kind, int pnum);
    /// The construction price of one structure kind on the block, less `rate`.
    int64_t GetKindConPrice(int block, int kind, double rate);
    /// Where the host keeps the engine's economy reads (m_bOwnEconomyReads): the block record GetKindConPrice
    /// reads for `block`, resolved once for a run of prices (null: every price 0). Null otherwise.
    const stRgnBlockInfo* EconomyPriceBlock(int block);
    /// GetKindConPrice, read from `kept` (EconomyPriceBlock of `block`) where the host keeps the economy reads.
    int64_t KeptKindConPrice(const stRgnBlockInfo* kept, int block, int kind, double rate);
    /// Broadcasts a block's record with a skill (22004, or 23000 for a forced sale).
    void SendChangeStruct(int id, int pnum, int block, const ACTIVE_SKILL_INFO& skill);
    /// Broadcasts the 40 records after a sale (22011).
    void SendSellForToll(int pnum);
    /// Reports a negative price through the fatal log: the head line, a detail line when given, then the
    /// block's price rows of structure kinds 0 to 3.
    void ReportNegativePrice(const char* head, int block, const char* detail = nullptr);
    /// Fills the current player's build request for the block and the kinds.
    void FillBuildRequest(int pnum, int block, const stSTRUCT_CELL& cells);
    /// The room's boss identifier on the boss-raid board, else 0 (for the tolls).
    int GetTollBossId();
    /// The toll of a block as it stands.
    int64_t GetBlockToll(int block);
    /// The current player pays the kept-card reduced toll or raises it: the kept-card step of a toll.
    /// True when the payment must wait for the card question.
    bool KeptCardTollStep(int block, int payer, int receiver, int64_t& toll, bool noToll);
    /// Clears the black-hole marks of all 40 ownership records.
    void ClearBlackHoles();
    /// A computer player's scripted choice of `state` into `recorded` (three values); without one the
    /// debug hook hears of it when the room's debug switch is on. False for a human.
    bool TakeComputerRecording(int state, int* recorded);
    /// State 2: choose the first player and the play order.
    void ProcessCharacterSelect();
    /// State 3 at its deadline: give every undecided player the first free order card.
    void ProcessDecisionPlayTurnTimeout();
    /// State 52: the start-of-game effects of players 0..3.
    void ProcessStartGameEffects();

    // ---- Betting games and the roulette (CBoardProcessBase_betting.cpp, CBoardProcessBase_bokbulbok.cpp) ----

    /// Builds the card deck: the values 0..51 without 6, 19, 32 and 45 (rank 6 never present).
    void BuildMacauDeck();
    /// Shuffles the card deck and sets the draw index to 0.
    void ShuffleMacauDeck();
    /// The stake of a card or dice game level 22..24 (the cached options), 0 for another level.
    int64_t GetBettingStakeOfLevel(int level) const;
    /// The stake at the start of a card or dice game: GetBettingMoney, then a level the player cannot pay
    /// falls back to the middle level (or the low one); the level is kept for the whole game.
    int64_t StartBettingStake(int pnum, int level);
    /// StartBettingStake; a player who cannot pay it gets notice 1 and the turn ends (-1 then).
    int64_t StartBettingGame(int pnum, int level);
    /// The choice of a card or dice bet (anything but 1 or 2 is 2); a computer player's continue flag is
    /// cleared and set by a scripted stop. True when the script wins the bet.
    bool ReadBettingAnswer(int pnum, int state, SCsBetting& answer, int& choice);
    /// Pays stake x factor (raised by the prize skill, `skill` filled) and adds the net win to the totals.
    int64_t PayBettingWin(int pnum, int bets, int64_t stake, int64_t factor, float delay, ACTIVE_SKILL_INFO& skill);
    /// The outcome of a bet: the bet skills, else the win chance of the bet (per mille, with the luck
    /// ability; the dice game wins strictly below it) and the luck shown on a win.
    bool DecideBettingWin(int pnum, int bets, bool diceGame, bool& lucky, ACTIVE_SKILL_INFO& skill);
    /// A lost bet: the refund rule, then the totals.
    void SettleBettingLoss(int pnum, int64_t stake, ACTIVE_SKILL_INFO& skill);
    /// Adds a betting result to the player's and the room's totals and the mini-game balance (a loss first
    /// pays `refund`), and sends the balance (23016).
    void SettleBettingTotals(int pnum, bool won, int64_t amount, int64_t refund);
    /// Takes a stake from the player's money (never below 0) and reports it (22022 to the bank).
    void TakeBettingStake(int pnum, int64_t stake);
    /// Pays a betting prize to the player and reports it (22022 from the bank).
    void PayBettingPrize(int pnum, int64_t gain, float delay, ACTIVE_SKILL_INFO& skill);
    /// The refund rule of a lost bet: skill 34 (fraction value / 100) or skill 22 by chance (fraction 0,
    /// one half); false when neither refunds. `skill` receives the refunding skill.
    bool BettingRefund(int pnum, double& fraction, ACTIVE_SKILL_INFO& skill);
    /// Sends 23012 with the six history cards (the deck's last card first) and the stake level.
    void SendBettingMacau(int pnum, int level);
    /// Sends 23013.
    void SendBettingMacauResult(int pnum, bool won, bool lucky, int card, int count, int level, int choice,
                                bool collected, int64_t amount, const ACTIVE_SKILL_INFO& skill);
    /// The roulette targets of a target kind, in turn order from the spinner.
    std::vector<int> CollectBokbulbokTargets(int spinner, int target);
    /// Clears the spun card and target.
    void ClearBokbulbokCard();
    /// Gives the turn back to the spinner saved by the sequence and ends the sequence.
    void ReturnBokbulbokTurn();

    stSTRUCT_INFO m_stStructInfo[MAX_STRUCT_INFO_NUM]; ///< ownership records by block index
    int32_t m_iNowTurnPNum = 0;          ///< current player 0..3 (else no player)
    int32_t m_iTurnState = 0;            ///< TURN_STATE_*
    uint64_t m_uLimitTurnTime = 0;       ///< deadline of the current state, engine tick (ms)
    uint8_t m_bLimitTurnTimeCheck = 0;   ///< the deadline is armed
    int32_t m_iFirstPlayerPNum = 0;      ///< first player of the game
    int32_t m_iMaxValidBlockNum = 0;     ///< valid blocks of the board
    uint64_t m_uNextGameSecond = 0;      ///< engine tick at which the game clock next advances; 0 = not started
    /// The clock read of the running tick whose deadline had not passed, kNoIdleRead none.
    uint64_t m_uIdleTickNow = kNoIdleRead;
    static constexpr uint64_t kNoIdleRead = UINT64_MAX; ///< m_uIdleTickNow of no read (the clock never gets there)
    uint8_t m_bNextTurnRequest = 0;      ///< the next processing ends the turn instead
    uint8_t m_bSkipEscalation = 0;       ///< a missed deadline does not raise the automatic level
    uint8_t m_bFinishWarningPending = 0; ///< a game-finish warning waits for the build effect
    int32_t m_iFinishWarningPNum = -1;   ///< its player
    int32_t m_iFinishWarningRgn = -1;    ///< its block
    uint8_t m_bBankruptcyPending = 0;    ///< a bankruptcy waits for its effect
    int32_t m_iBankruptPNum = -1;        ///< bankrupt player, -1 none
    int32_t m_iTakeOverTarget = -1;      ///< takeover target block, -1 none
    int32_t m_iKeepChanceCardUseState = 0; ///< kept chance card state
    int32_t m_iKeepChanceCardUseNo = 0;  ///< kept chance card number
    uint8_t m_bBlackHoleSelect = 0;      ///< the black-hole answer chose a block
    std::vector<int> m_vecChanceCardDeck; ///< the preferred chance cards of this game
    /// The two lotteries InitRankGkNum built from a pair of weights, with the weights they were built from.
    struct GkLotteryBuild {
        int32_t lottery[4][GK_LOTTERY_SLOTS] = {};   ///< players' lottery by rank
        int32_t aiLottery[4][GK_LOTTERY_SLOTS] = {}; ///< computer players' lottery by rank
        bool built = false;      ///< built from the weights below
        bool kept[2] = {};       ///< the players' [0] and computer players' [1] lottery had weights
        GkWeights weights[2] = {}; ///< the weights of the build, when it had them
    };
    /// The current build and the one before it (a game asks for two phase rows in turn; a build whose
    /// weights come back is taken again instead of filled again).
    GkLotteryBuild m_gkBuilds[2];
    int m_iGkBuild = 0;                  ///< the current build of m_gkBuilds
    int32_t m_iTurnCycleCount = 0;       ///< turns ended since the last completed game turn
    std::map<int, stWARNING_TURN_INFO> m_mapWarningTurn; ///< warnings by warning state
    int32_t m_iLastBeachRgn = -1;        ///< last beach block counted, -1 none
    int32_t m_iVisitedRgn = -1;          ///< block visited this turn, -1 none
    int32_t m_iBlackOutCount = 0;        ///< blackout countdown
    int32_t m_iPendingSkillTarget = -1;  ///< pending skill target of the turn, -1 none
    uint8_t m_bFirstLapIslandRule = 0;   ///< the first-lap island switch of the game
    stRAISED_BLOCK_INFO m_stRaisedBlock = {}; ///< the raised block of the rule-change board
    uint8_t m_bRaisedBlockLimitReached = 0; ///< the last walk stopped at the raised block at its hit limit
    uint8_t m_bStoppedBeforeMoving = 0;  ///< the last walk was stopped at the raised block with no step left
    uint8_t m_bSkipRaisedBlockOnce = 0;  ///< the next walk ignores the raised block (move kind 5)
    uint8_t m_bTurnEndCounted = 0;       ///< the ending turn's chance-card counters were counted down
    uint8_t m_bLandUpEnabled = 0;        ///< the first rule change (land-up) is announced
    uint8_t m_bSecondRuleDone = 0;       ///< the second rule change is announced
    uint8_t m_bRuleChangeEnd = 0;        ///< the raised land came down at a turn change
    uint8_t m_bTempleChoiceDone = 0;     ///< the temple choice was made this turn
    int32_t m_iRuleChangeKind = 0;       ///< state 63's kind: 1 a walk stopped at the raised land
    int32_t m_iLandUpRange = 0;          ///< land-up range of the current temple choice
    int32_t m_iBuildUpRange = 0;         ///< build-up range of the current temple choice
    int32_t m_iInterruptedMoveKind = 0;  ///< move kind of the walk the Hermes card interrupted
    int32_t m_iPendingBuildPNum = -1;    ///< player of a deferred build question, -1 none
    int32_t m_iPendingBuildRgn = -1;     ///< block of a deferred build question, -1 none
    int32_t m_iParadePhase = 0;          ///< 0 none, 1 a player met the car, 2 carrying, 3 finishing
    std::deque<int> m_dequeParadePlayers; ///< players the parade still carries, first in first out
    int32_t m_iParadeSavedPNum = -1;     ///< the player whose turn the parade interrupted, -1 none
    int32_t m_iSkillWhiteHoleRgn = -1;   ///< white hole chosen by a skill, -1 none
    int32_t m_iBuildOfferKind = 0;       ///< build offer kind of the turn (0 normal .. 3 land-up rule)
    uint8_t m_bNewOwner = 0;             ///< the last build gave the block its first owner
    float m_fPendingPayDelay = 0.0f;     ///< delay of the next toll payment (2.5 s after a sale)
    uint8_t m_bKeptCardBroken = 0;       ///< the receiver's skill broke the angel card in use
    int32_t m_iFestivalLevel = 0;        ///< festival level counter, 0..4
    std::vector<int> m_vecFestivalMultiples; ///< multiples of this game's free festivals
    uint8_t m_bRouletteSequence = 0;     ///< the roulette card moves other players (set by the roulette rules)
    std::deque<int> m_dequeMacauDeck;    ///< the card game's 48 cards; the first 42 are drawn, the last 6 shown
    int32_t m_iMacauDrawIndex = 0;       ///< next card drawn, 0..41
    std::deque<std::pair<int, int>> m_dequeKangwonHistory; ///< the dice game's last six pairs, oldest first
    int32_t m_iBokbulbokCard = 0;        ///< the spun roulette card, 0 none
    int32_t m_iBokbulbokTarget = 0;      ///< the spun roulette target, 0 none
    std::vector<int> m_vecBokbulbokTargets; ///< the players the spun card applies to
    std::deque<int> m_dequeBokbulbokPlayers; ///< players waiting for their roulette extra move
    int32_t m_iBokbulbokSequence = 0;    ///< 0 idle, 1 requested, 2 next player, 3 acting, 4 finishing
    int32_t m_iBokbulbokSavedPNum = -1;  ///< the spinner while the sequence runs, -1 none

    // Per-game values cached by StartGame.
    int64_t m_tWithdrawMoney = 0;    ///< salary
    int64_t m_tEscapeCharge = 0;     ///< island escape charge
    int64_t m_tSpaceTravelPrice = 0; ///< travel price
    int64_t m_tEventCreatePrice = 0; ///< festival price
    double m_dTaxRate = 0;           ///< tax rate
    int64_t m_tDonation = 0;         ///< donation
    double m_dLoanFee = 0;           ///< loan fee
    int64_t m_tOption7 = 0;          ///< island turn limit (option 7)
    int64_t m_tOption22 = 0;         ///< option 22
    int64_t m_tOption23 = 0;         ///< option 23
    int64_t m_tOption24 = 0;         ///< option 24
    int64_t m_tOption30 = 0;         ///< option 30
    int64_t m_tOption31 = 0;         ///< option 31
    int64_t m_tOption32 = 0;         ///< option 32
    int64_t m_tOption211 = 0;        ///< option 211 of seed 0
    int64_t m_tBossOption[10] = {};  ///< boss-raid options 106..114 and 120 of the seed
    int64_t m_tBossOption0[6] = {};  ///< boss-raid options 115..119 and 121 of seed 0
    int32_t m_iFuncOn57 = 0;         ///< function switch 57
    int32_t m_iFuncOn58 = 0;         ///< function switch 58
    uint8_t m_bDebugSkillSwitch = 0; ///< the debug skill table overrides held skills (off in every build)
    std::map<int, ACTIVE_SKILL_CHEAT_INFO> m_mapSkillCheat[4]; ///< the debug skill table by player, by type
    /// The host keeps the engine's own skill answers and the reads behind them (see HoldsNoSkill); reads
    /// without side effects, so a scan may stop once its answer is known.
    bool m_bOwnSkillReads = false;
    template <class Host>
    static constexpr bool KeepsSkillReads() {
        return std::is_same<decltype(&Host::GetApplySkill),
                            int (CBoardProcessBase::*)(int, int, ACTIVE_SKILL_INFO&, int)>::value &&
               std::is_same<decltype(&Host::GetNextTurnPnum), int (CBoardProcessBase::*)(int)>::value &&
               std::is_same<decltype(&Host::IsMyAndTeamStruct),
                            bool (CBoardProcessBase::*)(const stSTRUCT_INFO*, int)>::value &&
               std::is_same<decltype(&Host::GetRgnInfo), const stRgnBlockInfo* (CBoardProcessBase::*)(int)>::value;
    }

private:
    // The steps of DotoNextTurn_TurnChanged1; a false (or, for the throw again, a true) stops the turn change.
    /// Steps 2-3 in a playing room: the kept card, the per-turn answers, the one-time toll boosts and the
    /// beach count of the block the player stands on.
    bool TurnEndStandingBlock(int current);
    /// Steps 4-6: the skills around the moves, the blackout countdown, the parade car and the roulette;
    /// `current` follows the player the turn went back to.
    bool TurnEndMoves(int& current);
    /// Step 8: the beach marker and the two chance-card effect counters (once per turn).
    void TurnEndCounters(int current);
    /// Step 10: true when the player throws again after a double.
    bool TurnEndThrowAgain(int current);
    /// Step 11: the per-turn reset of everybody in the game; answers how many are in it.
    int TurnEndResetPlayers(int current);
    /// Steps 14-17: the change of player, the time limit, the turn change and the last-turn warnings.
    bool TurnEndChangePlayer(int current, int next, int count);

    // The steps of DotoBuildStruct; a false ends the turn without building.
    /// Steps 4-5: not another team's block, and a block the player may build on.
    bool BuildAllowedAt(int pnum, int block, const stSTRUCT_INFO& record, bool free);
    /// Steps 2-3: the requested kinds after the hammer (applied to `work`, and to `record` when owned) and
    /// the addable filter; then, unless free, the landmark rule and the lap limits. False: nothing to build.
    bool BuildWantedKinds(const SCsChangeStruct& request, bool free, stSTRUCT_INFO& record, stSTRUCT_INFO& work,
                          stSTRUCT_CELL& wanted);
    /// Steps 6-8: the discounted price (`price`) and its payment; false (notified) when the player cannot pay.
    bool PayBuild(int pnum, int block, const stSTRUCT_CELL& wanted, int64_t& price);
    /// Steps 9-11: the structures and the owner into `record`, and the spending.
    void PlaceBuild(int pnum, const stSTRUCT_CELL& wanted, int64_t price, stSTRUCT_INFO& work, stSTRUCT_INFO& record);
    /// Steps 12-15: the build skills and message, the landmark hooks, the passive skill, the four lower structures.
    void AfterBuild(int pnum, int block, const stSTRUCT_CELL& wanted, int lowerBefore);

    // The economy's scans of the board and the ownership records.
    /// CheckWinGame where every block below `blocks` (at most the board's) is on `board` and a block is the
    /// player's when he owns it (PlainOwnerOnly); `side` is the board's side length.
    int WinByOwnBlocks(CRoomBase* room, int pnum, const stMapRgnInfo* board, int blocks, int side);
    /// sendGameFinishWarnning's test where a block is the player's when he owns it (PlainOwnerOnly): `blocks`
    /// are on `board`, those below `records` have an ownership record.
    bool FinishWarningByOwnBlocks(int pnum, int block, const stMapRgnInfo* board, int blocks, int records);
    /// The finish warning's growth counts and its warning turn.
    void PostFinishWarning(CRoomBase* room, int pnum, int block);
    /// The host keeps the engine's reads behind the economy's scans and prices (SetFixedHostRoom): a block's
    /// record, the map kind, the tables and the ability terms; reads without side effects, so a scan may
    /// read a block's record in place from the board it resolved once.
    bool m_bOwnEconomyReads = false;
    template <class Host>
    static constexpr bool KeepsEconomyReads() {
        return std::is_same<decltype(&Host::GetRgnInfo), const stRgnBlockInfo* (CBoardProcessBase::*)(int)>::value &&
               std::is_same<decltype(&Host::GetMapKind), int (CBoardProcessBase::*)()>::value &&
               std::is_same<decltype(&Host::GetMainRgnInfo), CRgnInfo* (CBoardProcessBase::*)()>::value &&
               std::is_same<decltype(&Host::GetApplyAbility_char), int (CBoardProcessBase::*)(int, int)>::value &&
               std::is_same<decltype(&Host::GetApplyAbility_skillSlot), int (CBoardProcessBase::*)(int, int)>::value;
    }
    /// GetRgnInfo(pos) where the host keeps it, from the board RgnScanBoard answered (`board`).
    const stRgnBlockInfo* EconomyRgnInfo(const stMapRgnInfo* board, int pos) {
        return m_bOwnEconomyReads ? ScanRgnInfo(board, pos) : GetRgnInfo(pos);
    }

    // The steps of ProcessDoneThrowDice.
    /// The drawn dice before the doubles, and how they were drawn.
    struct ThrowDraw {
        int dice[2] = {0, 0};
        bool abilityDouble = false;  ///< the island escape ability threw a double
        uint8_t controlled = 0;      ///< the gauge controlled the throw
        uint8_t gatherFull = 0;      ///< the dice gather was full
    };
    /// Steps 3-5: the island escape ability, the gauge and the dice gather, else a plain draw.
    void DrawThrowDice(int pnum, int parity, int* forcedDice, bool islandThrow, bool noControl,
                       SScDoneThrowDice& result, ThrowDraw& draw);
    /// Step 6: a computer player's planned weak throw; true when it chose the dice.
    bool DrawComputerWeakThrow(int pnum, int parity, int* dice);
    /// Steps 7-8: the default double chance, the double skills and the double booster.
    void ApplyThrowDoubles(int pnum, int parity, bool computerChose, SScDoneThrowDice& result, int* dice);
    /// Steps 10-12: the kind of walk and its skills, the dice-money skill, the island result.
    void SetThrowResultKind(int pnum, bool islandThrow, bool abilityDouble, int total, bool isDouble,
                            SScDoneThrowDice& result);
    /// Step 16: a double gives another throw, else the double count ends.
    void ApplyThrowAgain(int pnum, bool isDouble);

    // The steps of ProcessBokbulbokTarget: the moves still queued, then one step per kind of card.
    /// The moves queued by an earlier spin are dropped with every playing player's pending move bytes.
    void DropQueuedBokbulbokMoves();
    /// Move to prison or to travel: the targets jump there (22000); the spinner among them moves on.
    void BokbulbokMoveTargets(CRoomBase* room, int pnum, int card, const std::vector<int>& targets);
    /// Forced sale or blackout of each target's most expensive block, then the next turn is reserved.
    void BokbulbokSellOrBlackOut(int pnum, int card, const std::vector<int>& targets);
    /// Rip-off prices for each target the broken rip-off skill does not spare.
    void BokbulbokRipoffPrices(int pnum, const std::vector<int>& targets);
    /// Reverse, double, chance-block and start moves: the pending bytes and the queue; true when queued.
    bool BokbulbokQueueMoves(int card, const std::vector<int>& targets);
    /// The salary times one, two or three to every target.
    void BokbulbokPaySalary(int card, const std::vector<int>& targets);
    /// The salary, less the tax ability, from every target.
    void BokbulbokTax(const std::vector<int>& targets);

    // The steps of DotoMovePlayer (the walk by a distance).
    /// Step 5: the reverse and double counters, else (unless kind 1) the double-distance and reverse skills;
    /// nothing for kinds without modifiers. True when the walk goes backwards.
    bool ApplyWalkModifiers(CGamePlayInfo& info, int pnum, int kind, int& distance);
    /// Step 8: the walk stops before the raised block (or, once after it was skipped, becomes kind 5).
    void StopWalkAtRaisedBlock(int pnum, bool backwards, int& kind, int& distance);
    /// Steps 9-10: the position arithmetic and the salary for passing the start block; true when passed.
    bool WalkAndPaySalary(CGamePlayInfo& info, int pnum, int distance, bool backwards);
    /// Step 13: the move state with its time and the move message (21014, or 25104 through a gate).
    void ReportWalk(const CGamePlayInfo& info, int pnum, int kind, bool backwards, bool throughGate, int gateLink,
                    int reported, bool passedStart);

    // The steps of ProcessBoardBlock.
    /// Steps 2-8: map events, skills, the black hole, the parade car, the boss board and the raised block;
    /// true when one of them took the arrival over.
    bool ArrivalTakenOver(int pnum, int block, bool arrival);
    /// A city, tour, beach or gate block: the property arrival, then the next turn or the build question.
    void ArriveOnProperty(int pnum, int block, bool arrival);
    /// The start block: the temple's rule change, else the hammer, the tax refund or the free change.
    void ArriveOnStart(int pnum);
    /// The island or prison: the first-lap escape throw, else the turn ends.
    void ArriveOnIsland(CGamePlayInfo& info, int pnum, bool arrivedByDouble);
    /// The card game block: the stake check, then the betting choice (25114).
    void ArriveOnMacau(CGamePlayInfo& info, int pnum);

    // The steps of ProcessSellForToll.
    struct TollSale;
    /// A block's sale price for the sale to pay.
    int64_t TollSalePrice(const TollSale& sale, int block);
    /// The block is the seller's.
    bool TollSellerOwns(const TollSale& sale, int block);
    /// Step 2: the chosen blocks that are the player's; false (bankrupt) when they do not cover the payment.
    bool SellChoiceCovers(TollSale& sale);
    /// Step 3: the cheapest blocks that cover the shortfall become the choice; false when none do (a loan or
    /// bankruptcy then).
    bool ChooseBlocksToSell(TollSale& sale);
    /// Steps 4-5: the sale, the proceeds and the block processed again (or bankruptcy when still short).
    void SellAndPay(CGamePlayInfo& info, const TollSale& sale);

    CRulesTickSource* m_pTickSource = nullptr; ///< the tick source, not owned (null: the default)
    const uint32_t* m_pSteppedTick = nullptr;  ///< the tick of m_pTickSource when it is a stepped source, else null
    /// `Host` declares none of the record accessors of the engine's own (their members stay the engine's).
    template <class Host>
    static constexpr bool KeepsRecordAccessors() {
        return std::is_same<decltype(&Host::GetGamePlayInfo), CGamePlayInfo* (CBoardProcessBase::*)(int)>::value &&
               std::is_same<decltype(&Host::GetPlayState), PLAYSTATE* (CBoardProcessBase::*)(int)>::value &&
               std::is_same<decltype(&Host::GetUserInfo), USERINFO* (CBoardProcessBase::*)(int)>::value;
    }
    /// Takes the record arrays of `room` (null: none) for EngineGamePlayInfo, EnginePlayState, EngineUserInfo.
    void ReadRoomRecords(CRoomBase* room);
    /// `Host` declares no IsMyAndTeamStruct of its own.
    template <class Host>
    static constexpr bool KeepsTeamStruct() {
        return std::is_same<decltype(&Host::IsMyAndTeamStruct), bool (CBoardProcessBase::*)(const stSTRUCT_INFO*, int)>::value;
    }
    /// Whether `record` is a block of `pnum` or of its team (IsMyAndTeamStruct on an owned record), where
    /// `plainOwner` (see PlainOwnerOnly) answers it by the owner alone.
    bool OwnedByTeamOf(const stSTRUCT_INFO* record, int pnum, bool plainOwner) {
        return record->bOwnerFlag && (record->OwnerServPNum == pnum || (!plainOwner && IsMyAndTeamStruct(record, pnum)));
    }
    /// IsMyAndTeamStruct is the engine's own and `room`'s game has no teams: a block is a player's team's
    /// only when the player owns it.
    bool PlainOwnerOnly(CRoomBase* room);
    /// `Host` declares none of the hooks an idle frame calls (the engine's own do nothing).
    template <class Host>
    static constexpr bool KeepsTickHooks() {
        return std::is_same<decltype(&Host::ProcessTurnState), void (CBoardProcessBase::*)(bool)>::value &&
               std::is_same<decltype(&Host::TURN_LOG), void (CBoardProcessBase::*)(bool)>::value &&
               std::is_same<decltype(&Host::CheckAIProcess), void (CBoardProcessBase::*)(unsigned long)>::value;
    }
    /// Sets m_pPlainIdleTick and m_pPlainRoomState from the hooks' flag, the fixed room and the tick.
    void UpdatePlainIdleTick();
    /// A frame of a host with plain idle frames (HasPlainIdleFrames) that ProcessBoardProcess would end
    /// having called only empty hooks: the room does not play, or the armed deadline is ahead and the game
    /// clock within its second (or not running during the opening), or ahead with the game second due, when
    /// the frame steps the game clock as the whole tick does (StepGameClock). Such a frame reads the clock as
    /// the whole tick does and answers true; false leaves the frame to TickFrame (which reads the same value
    /// again: the stepped tick did not move).
    /// The first such frame of a state sets the clock's bound to the nearer of the two (SetCountBound), so
    /// the next ones only compare the tick with it; ForgetIdleBound ends it when either may have moved.
    bool PlainIdleFrame() {
        const uint32_t* tick = m_pPlainIdleTick;
        if (!tick) return false;
        if (*m_pPlainRoomState != 1) return true;
        if (m_clock.CountBelowBound(*tick)) {
            assert(IdleBoundHolds(m_clock.Previous()) && "a change of the state's deadline kept the idle bound");
            return true;
        }
        return PlainIdleFrameAt(*tick);
    }
    /// PlainIdleFrame without the bound: the whole test, and the bound set when it answers true.
    bool PlainIdleFrameAt(uint32_t tick) {
        if (m_iTurnState == TURN_STATE_NONE || !m_bLimitTurnTimeCheck) return false;
        const uint64_t now = m_clock.Count(tick);
        if (!IdleBoundHolds(now)) {
            if (now >= m_uLimitTurnTime || m_iTurnState <= TURN_STATE_DECISION_PLAY_TURN) return false;
            StepGameClock(m_pFixedRoom, now);  // the deadline ahead, the game second due
        }
        m_clock.SetCountBound(m_iTurnState > TURN_STATE_DECISION_PLAY_TURN && m_uNextGameSecond < m_uLimitTurnTime
                                  ? m_uNextGameSecond
                                  : m_uLimitTurnTime);
        return true;
    }
    /// At the count `now`, the armed deadline is ahead and the game clock within its second (or not running).
    bool IdleBoundHolds(uint64_t now) const {
        return m_iTurnState != TURN_STATE_NONE && m_bLimitTurnTimeCheck && now < m_uLimitTurnTime &&
               (now < m_uNextGameSecond || m_iTurnState <= TURN_STATE_DECISION_PLAY_TURN);
    }
    /// The whole per-frame tick (ProcessBoardProcess).
    void TickFrame();
    /// The game clock of a tick at the count `now` after the opening: started 1 s ahead at its first tick,
    /// else each game second reached (at most two a tick) takes one off the room's game time.
    void StepGameClock(CRoomBase* room, uint64_t now);

    /// What SetFixedHostRoom found `Host` keeps (each false: asked through the virtual call).
    struct HostReads {
        bool economy = false;     ///< KeepsEconomyReads
        bool tickHooks = false;   ///< KeepsTickHooks
        bool records = false;     ///< KeepsRecordAccessors
        bool skills = false;      ///< KeepsSkillReads
        bool teamStruct = false;  ///< KeepsTeamStruct
        bool turn = false;        ///< KeepsTurnReads
        bool nextTurn = false;    ///< KeepsNextTurn
        const stMapRgnInfo* board = nullptr;  ///< AnsweredBoardOf
        CSkillActiveManager* skillEngine = nullptr;  ///< AnsweredSkillsOf
    };
    /// Fixes `room` (SetFixedRoom) with the reads and hooks `reads` says the host keeps.
    void KeepHostReads(CRoomBase* room, const HostReads& reads);
    /// The reads SetFixedHostRoom found for a `Host` that may be derived from, kept by StartGame when the
    /// engine's dynamic class is m_pPendingHostClass (null: none waits).
    HostReads m_pendingHostReads;
    const std::type_info* m_pPendingHostClass = nullptr;
    CRoomBase* m_pFixedRoom = nullptr;         ///< the host's room for the engine's life, not owned (null: ask)
    bool m_bRoomRecords = false;               ///< the three record arrays below are the fixed room's (else: ask)
    bool m_bOwnTeamStruct = false;             ///< the most derived class keeps the engine's IsMyAndTeamStruct
    CGamePlayInfo* m_apRoomPlayInfo[4] = {};   ///< the fixed room's engine records of seats 0..3
    PLAYSTATE* m_apRoomPlayState[4] = {};      ///< the fixed room's play records of seats 0..3
    USERINFO* m_apRoomUserInfo[4] = {};        ///< the fixed room's user records of seats 0..3
    CRulesMonotonicClock m_clock;              ///< 64-bit monotonic extension of the tick
    bool m_bPlainTickHooks = false;            ///< the host's class keeps the idle frame's hooks (SetFixedHostRoom)
    const uint32_t* m_pPlainIdleTick = nullptr; ///< m_pSteppedTick for plain idle frames, else null
    const uint8_t* m_pPlainRoomState = nullptr; ///< the fixed room's play state, with m_pPlainIdleTick
};
