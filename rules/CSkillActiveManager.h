// @file The skill engine of one game: the skills that span moments of a turn and one hook per moment.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "rules/ACTIVE_SKILL_INFO.h"
#include "rules/CBoardProcessBase.h"

class CBoardProcessBase;
class CGamePlayInfo;
class CRoomBase;
struct stSTRUCT_INFO;
struct stChangeStructInfo;

/// The skill engine of one game, owned by the host and reached through the engine's GetSkillActiveManager.
/// The turn engine calls one hook per moment of the turn; each hook runs the skills of that moment in a
/// fixed order (see the .cpp files). A nonzero answer of a hook means the skill engine took the step
/// over (it entered the next state itself).
///
/// It keeps the state of the multi-step skills: the borrowed turns (emergency call, travel partner,
/// magnets), which always end by handing the turn back to their owner; the stun-bubble trap; the toll
/// booster of the turn; the takeover-money reduction. The per-player marks live in the players'
/// CGamePlayInfo records.
///
/// --- Points of attention ---
/// - Every hook does nothing and answers 0 without an engine (SetBoardProcess) or a play record.
/// - Borrowed turns run through TURN_STATE_RESERVE_NEXT_TURN (1): each processing of that state ends a
///   turn (DotoNextTurn), whose "after the move" hook runs the next step.
/// - "Free of borrowed turns": a skill does nothing while the engine's borrowed-turn owner (the parade)
///   or this engine's borrowed-turn owner names another player.
/// - Sources: CSkillActiveManager.cpp (lifecycle, turn moments, state answers), _move.cpp (movement and
///   travel skills), _money.cpp (money, toll and takeover skills), _build.cpp (building, trap and
///   black-hole skills).
class CSkillActiveManager {
public:
    CSkillActiveManager();
    virtual ~CSkillActiveManager();

    // ---- Lifecycle ----

    /// Back to a game's start: no borrowed turns, no pulls, no trap, no booster, no reduction.
    virtual void Init();
    /// The engine the skills act on (not owned).
    virtual void SetBoardProcess(CBoardProcessBase* engine) { m_pBoardProcess = engine; }
    CBoardProcessBase* GetBoardProcess() const { return m_pBoardProcess; }
    /// The engine's play record of a player, null without an engine or for a bad number.
    CGamePlayInfo* GetPlayerInfo(int pnum) {
        return m_pBoardProcess && static_cast<unsigned>(pnum) < 4u ? m_pBoardProcess->EngineGamePlayInfo(pnum) : nullptr;
    }
    /// The engine's valid block count, 0 without an engine.
    int GetMaxBoardBlockNum();

    // ---- Turn moments ----

    /// The answers of the skill states 67, 68, 71, 72 and 73 (true: handled); false for other states.
    virtual int SkillActiveProcessTurnState(int pnum, bool timedOut, int state);
    /// Turn start: the salary bonus (53), then the line move before the dice (157, takes the turn over).
    virtual int SkillActiveTurnStart(int pnum);
    /// Before the next turn's move: the takeover-contract offer, the move to the start block, the tower.
    virtual int DotoNextTurn_MoveProcess_Before(int pnum);
    /// After the turn's move: the magnet pull, the emergency call, the combined moves, the dice after a
    /// line move of the turn start.
    virtual int DotoNextTurn_MoveProcess_After(int pnum);
    /// Turn variables reset: the booster percent, then the deferred black hole (109); nonzero when the
    /// black-hole choice took the turn end over.
    virtual int DotoSkillInitVariable(int pnum);
    /// Change of player: erases the turn-based skill flags and clears the special-region states; 1.
    virtual int DotoGlobalSkillTurnVauleDec(int pnum, int next);
    /// Third double: line move 116, else tower 69, else travel 60; true when one fired.
    virtual int SkillActive3DoubleDice(int pnum);
    /// The move state's deadline: the mover's jackknife (57, else 30) takes money from players on his block.
    virtual int ProcessJackKnifeSkill(int pnum);
    /// The same moment the other way round: players on the mover's block take money from him (57, else 56).
    virtual int ProcessAntiJackknife(int pnum);
    /// The once-more rule: the airport taxi (65) throws again; true when it fired.
    virtual bool SendAirportTaxiSkill(int pnum);

    // ---- Moving and arriving (the walk passes its own gate-allowed flag) ----

    virtual int SkillActiveMoveStart(int pnum, int moveKind, bool gateAllowed);
    virtual int SkillActiveMoveChanged(int pnum, int& steps, bool backward, int& moveKind);
    virtual int SkillActiveMoving(int pnum, int fromBlock, int steps, int stepsOverride, bool backward, int moveKind,
                                  int64_t extra = 0);
    virtual int SkillActiveForceMoving(int pnum, int block, int moveKind);
    /// Passing the start block: the salary booster, 35 or 1 on the first pass, 46, the start-pass doubling.
    virtual int SkillActiveMoveStartPass(int pnum, int64_t& salary, ACTIVE_SKILL_INFO& out, bool& doubled);
    /// The end of a move (`skip`: nothing): the guidebook redirection (nonzero: it moved the player on),
    /// the island doubling (63), the special-region check (154).
    virtual int SkillActiveMoveEnd(int pnum, int block, bool skip, int noGuidebook, bool checkGuidebook);
    /// Arriving on a city, tour or beach block.
    virtual int SkillActiveArriveLand(int pnum, int block, bool skip);
    /// After the black-hole step of an arrival: the dimension gate (71, nonzero: the black-hole choice
    /// took the arrival over), then the skills of one's own or a team block.
    virtual int SkillActiveArriveLandBlaockHoleEnd(int pnum, int block, bool skip);
    /// Landing on the space-travel block: travel now (62, nonzero: the travel offer took over), airplane (108).
    virtual int SkillActiveArriveTravelRgn(int pnum);
    /// Arriving on the island or a travel block clears the pending line move before the dice.
    virtual void SkillActiveInitFlag_ArriveDesertedIslandAndTravel(int pnum);
    /// After a toll: the travel partner, the drowned fields (45).
    virtual void SkillActivePassMoneyEnd(int payer, int block);
    /// A black hole was created by the player: the white hole's doubling (703).
    virtual void SkillActiveCreateBlackHole(int pnum, int block);
    /// A travel destination was chosen: true when it is free (`out` the skill shown).
    virtual bool SkillActiveProcessTravelChoice(int pnum, int block, ACTIVE_SKILL_INFO& out);
    /// The combined moves of the current player, the first that acts; nonzero when one acted.
    virtual int DotoPostProcessCombine();
    /// Arrival on one's own land: the move to the tower (70) is armed.
    virtual void DotoMyLandGoTower(int pnum);
    /// Landing on an event block: the remote magnet (119) is armed.
    virtual void DotoRemotePowerfulMagnet(int pnum);
    /// Releases a caught player (1 or 4) into `newState` and announces it (25200).
    virtual void DotoStunBubbleDeActive(int pnum, int block, int newState);

    // ---- Money, building and sales ----

    virtual int SkillActivePassMoneyBegin(int payer, int block, int receiver, int64_t& toll, int& moneyState,
                                          int& skillPlayer, bool& noToll, ACTIVE_SKILL_INFO& out);
    /// The receiver's broken angel (47) on a landmark: true when the spent angel card is broken.
    virtual int SkillActvieBrokenAngel(int receiver, int block, ACTIVE_SKILL_INFO& out, bool enabled, bool sendEffect);
    /// The takeover-money defence (93): a firing makes the price 0 and keeps it as the reduction.
    virtual int SkillActiveTakeOverBegin(int pnum, int block, int64_t& price);
    /// The kept takeover-money reduction (-1 none); `reset` forgets it.
    virtual int64_t GetTakeOverMoneyDef(bool reset);
    /// Betting (Macau): the first bet's soccer kick (27), the third bet's bonus chance (59).
    virtual int SkillActiveMacao(int pnum, int betCount, int& percent, bool& won, ACTIVE_SKILL_INFO& out);
    /// Betting (Macau) win: the game money booster (3) raises the gain.
    virtual int SkillActiveMacaoWin(int pnum, int betCount, int64_t& gain, ACTIVE_SKILL_INFO& out, int extra,
                                    bool* flag);
    /// After a paid build, before its message (`done`: a skill announced the block itself).
    virtual int SkillActiveBuildChance(int pnum, int block, int countBefore, bool& landmarkBuilt, bool& done);
    /// A landmark was set for its owner: the landmark toll factor (81/704); step 1 of the current player
    /// defers the black hole (109) to its turn end. Always 0.
    virtual int DotoBuildEndSkillActive(int pnum, int block, int landmarkStep, int value = 0);
    /// A festival block was chosen on an event block: the bubble trap (130), the remote magnet (119).
    virtual int ProcessCreateOlympicEnd(int pnum, int block);
    /// A block was sold: the trap on it is removed.
    virtual void SkillActiveSellStruct(int pnum, int block);
    /// The four lower structures of a city stand for the first time: tower (68), else start block (55).
    virtual void SkillActiveBuild3(int pnum);
    /// True when the trap lies on the block.
    virtual bool IsSetStunBubbleTrap(int block) const;
    /// Sets (1) or removes (2) the trap and announces it (25201).
    virtual void SendStunBubbleTrap(int owner, int block, int state, bool onlyIfSet);

    // ---- The skills behind the hooks (movement and travel) ----

    bool LineWantMoveActive(int pnum, int type);
    bool DotoLineWantMove(int pnum);
    int ProcessLineWantMove(int pnum, bool timedOut);
    bool DotoNoDiceLineWantMoveActive(int pnum);
    bool ProcessNoDiceLineWantMoveActive(int pnum);
    bool DotoShadowInsulza(int pnum);
    bool DotoShadowInsulzaMove(int pnum);
    int ProcessShadowInsulzaMove(int pnum, bool timedOut);
    bool CheckSpaecialRgnMove(int pnum);
    bool DotoSpaecialRgnMove(int pnum);
    int ProcessSpaecialRgnMove(int pnum);
    bool DotoMyLandMoveSkill(int pnum, int type);
    bool ProcessBuildMoveSkill(int pnum);
    int ProcessTravelMylandMoveChoice(int pnum, bool timedOut);
    bool Doto3DoubleGoTravel(int pnum);
    bool Process3DoubleGoTravel(int pnum);
    bool Doto3DoubleGoTower(int pnum);
    bool Process3DoubleGoTower(int pnum);
    bool ProcessBuild3GoTower(int pnum);
    bool ProcessBuildGoToStart(int pnum);
    bool ProcessMyLandGoTower(int pnum);
    bool DotoHealingTravel(int pnum);
    bool DotoTeamHealingTravel(int pnum);
    bool ProcessHealingTravelSkill(int pnum);
    bool DotoTravelNowMove(int pnum);
    bool DotoPrivateAirplane(int pnum);
    bool DotoOneMomentStop(int mover, int& steps, bool backward, int moveKind, bool collision);
    void DotoIncorrectGuidBook(int mover, int block);
    bool ProcessIncorrectGuidBook(int mover);
    bool DotoTravelPartnerSkill(int payer, int block);
    bool ProcessTravelPartner();
    /// None of the combined moves of DotoPostProcessCombine would act for `info` (the current player's
    /// record): each of them then answers false, the line move only clearing its state and type.
    bool NoCombinedMoveArmed(const CGamePlayInfo& info) const;
    bool DotoEmergencyCallSkill(int pnum);
    bool ProcessEmergencyCall();
    bool DotoPowerfulMagnet(int pnum, int landmarkIndex);
    int ProcessRemotePowerfulMagnet(int pnum, int block);
    bool ProcessPowerfulMagnet(int position);

    // ---- Money, toll and takeover ----

    bool DotoBeDrowned(int payer);
    bool SendLandMarkPassMoneyX2(int pnum, int block);
    bool DotoDesertIslandToAllPassMoneyX2(int pnum);
    bool DotoMyLandPassMoneyToMoney(int pnum, int block);
    bool LandMoneyPassMoneyX2_Ex(int pnum, int block);
    bool DotoPassStartRandRgnX2(int pnum);
    bool CheckSalaryBonus(int pnum);
    bool ProcessFindTreasureSkill(int pnum, int block);
    bool DotoLootingPassMoney(int pnum, int steps, bool backward);
    int JackKnifeCollection(int pnum, int type, int value, ACTIVE_SKILL_INFO& record);
    bool DotoStealPassMulti(int pnum);
    void OnActiveCheck_StealPassMulti(int fromBlock, int toBlock, int pnum);
    bool DotoTakeOverMoneyDef(int pnum);
    bool DotoTakeOverContract(int pnum);
    bool DotoTakeOverContractChoice(int pnum);
    int ProcessTakeOverContract(int pnum);

    // ---- Building, traps and black holes ----

    bool DotoBuildGoToStart(int pnum, int block, int countBefore, int count);
    bool DotoLineBuildLandMark(int pnum, int block, bool& landmarkBuilt, bool& done);
    bool DotoMarsterBuildSkill(int pnum, int block, bool& landmarkBuilt);
    bool DotoExtendBuildSkill(int pnum, int block, int type, int& result);
    void DotoPassMyLandOneBuild(int pnum, bool backward, int startBlock, int steps);
    bool DotoBuildLandMarkCreateBlackhole(int pnum, int block);
    bool DotoCreateBlackHoleRgnX2(int pnum, int block);
    void DotoStunBubble(int pnum, int block);
    void SendSturnBubbleState(int pnum, int block, int state);
    int DotoStunBubbleTrap(int pnum, int block);
    void ProcessStunBubbleTrap(int pnum, int block);

    // ---- State (read by the tests and the snapshot) ----

    int GetBorrowedTurnOwner() const { return m_iBorrowedTurnOwner; }
    int GetEmergencyCallStep() const { return m_iEmergencyCallStep; }
    int GetTravelPartnerStep() const { return m_iTravelPartnerStep; }
    int GetTravelPartner() const { return m_iTravelPartner; }
    int GetMagnetStep() const { return m_iMagnetStep; }
    int GetMagnetOwner() const { return m_iMagnetOwner; }
    int GetMagnetRgn() const { return m_iMagnetRgn; }
    int GetPassMoneyBoosterPercent() const { return m_iPassMoneyBoosterPercent; }
    int GetStunTrapRgn() const { return m_iStunTrapRgn; }
    int GetStunTrapOwner() const { return m_iStunTrapOwner; }
    int GetStunTrapState() const { return m_iStunTrapState; }

private:
    // Helpers shared by the skills.
    CRoomBase* Room();
    /// The skill does nothing while a borrowed turn of another player runs.
    bool IsFreeOfBorrowedTurns(int pnum);
    /// No borrowed turn runs at all.
    bool IsStrictlyFreeOfBorrowedTurns();
    bool IsTeamRoom();
    bool IsSameTeam(int a, int b);
    /// `other` is another player for `pnum`: seated, playing, not `pnum`; in a team room of the other team.
    bool IsOpponent(int pnum, int other);
    /// Seated (user present, joined) and playing.
    bool IsSeatedAndPlaying(int pnum);
    /// Up to four player numbers in order, held without allocation (walked by a range for).
    struct SeatList {
        int seats[4] = {};
        int size = 0;
        const int* begin() const { return seats; }
        const int* end() const { return seats + size; }
    };
    /// The players after `pnum` in turn order (at most `count`, at most four), stopping when the order
    /// comes back.
    SeatList NextInTurnOrder(int pnum, int count);
    /// The player holds no skill that can apply (the engine's HoldsNoSkill): every Check of his answers
    /// false and every Held 0, clearing the record and nothing else.
    bool HoldsNoSkill(int pnum) { return m_pBoardProcess && m_pBoardProcess->HoldsNoSkill(pnum); }
    /// No seat holds a skill and `pnum` stands in the room's turn list (NextInTurnOrder from him then
    /// only reads): a walk over the other players that asks their skills fires nothing.
    bool NoSkillAtAnySeat(int pnum);
    /// `pnum` stands in the room's turn list (false without a room).
    bool InTurnList(int pnum);
    /// The engine keeps its turn order (KeepsTurnOrder) and each of the seats 0..3 stands once in the turn
    /// list: the players after a seat in turn order are then the other seats in the game.
    bool EverySeatOnceInTurnList();
    /// A skill check with the conventions of the skills (landmark -1, effect, count, no override).
    bool Check(int pnum, int type, ACTIVE_SKILL_INFO& out, bool sendEffect = true, bool countUse = true,
               int chanceOverride = 0, int* value = nullptr, int landmarkIndex = -1);
    /// The applying value of a held skill (0: not held).
    int Held(int pnum, int type, ACTIVE_SKILL_INFO& out, int landmarkIndex = -1);
    int PosType(int block);
    int PlayerPos(int pnum);
    bool OwnedBy(const stSTRUCT_INFO* record, int pnum);
    bool HasLandmark(const stSTRUCT_INFO* record);
    /// Adds money to a player and to the room's total, and broadcasts the total (23016) when `announce`.
    void GainMoney(int pnum, int64_t amount, bool announce);
    /// Broadcasts a change list (25198) of the skill's free builds when it holds entries; true when sent.
    bool SendChangeList(int pnum, const ACTIVE_SKILL_INFO& skill, const std::vector<stChangeStructInfo>& changes);
    /// Resets the magnet (owner, block, record, queue, step, remote mark).
    void ResetMagnet();
    /// The pull range of the stored magnet record; -1 for the magnet block's line.
    int MagnetRange();
    bool InMagnetRange(int position);

    CBoardProcessBase* m_pBoardProcess = nullptr; ///< 1. the engine, not owned
    std::deque<int> m_dequeCalledPlayers;         ///< 2. players the emergency call brings
    int32_t m_iBorrowedTurnOwner = -1;            ///< 3. whose turn is lent, -1 none
    int32_t m_iEmergencyCallStep = 0;             ///< 4. 0 idle, 1..4
    int32_t m_iEmergencyCallRgn = -1;             ///< 5. the block the called players come to
    int32_t m_iTravelPartnerStep = 0;             ///< 6. 0 idle, 1, 2, 4
    int32_t m_iTravelPartner = -1;                ///< 7. the partner who travels, -1 none
    int32_t m_iRemoteMagnet = 0;                  ///< 8. 1 when the pull comes from the remote magnet
    int32_t m_iPassMoneyBoosterPercent = 0;       ///< 9. toll booster of the turn, 0 not drawn
    int32_t m_iMagnetStep = 0;                    ///< 10. 0 idle, 1..4
    int32_t m_iMagnetRgn = -1;                    ///< 11. the magnet block, -1 none
    int32_t m_iMagnetOwner = -1;                  ///< 12. the magnet's owner, -1 none
    ACTIVE_SKILL_INFO m_stMagnetSkill;            ///< 13. the magnet that fired
    std::deque<int> m_dequeMagnetPlayers;         ///< 14. players the magnet pulls
    int64_t m_tTakeOverMoneyDef = -1;             ///< 15. takeover-money reduction, -1 none
    int32_t m_iStunTrapRgn = -1;                  ///< 16. trap block, -1 none
    int32_t m_iStunTrapOwner = -1;                ///<     trap owner, -1 none
    int32_t m_iStunTrapState = 0;                 ///<     trap state
    /// Scratch lists of DotoExtendBuildSkill (own, team-mate's and free cities), kept to reuse their memory.
    std::vector<int> m_vecExtendBuildBlocks[3];
};
