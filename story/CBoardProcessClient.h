// @file Story mode's local turn engine: the rules engine's turn engine as the local server of a story game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/GameRequestRecords.h"
#include "rules/CBoardProcessBase.h"
#include "rules/RulesTypes.h"
#include "rules/stSTRUCT_INFO.h"
#include "story/CSkillActiveManagerClient.h"
#include "story/StoryEventTypes.h"

namespace STORYMODE {

class CRoomClient;
class CBoardSpecialStageProcess;

/// What to do when the shown talk box is closed.
enum eDIALOGBOX_END_PROCESS {
    eDIALOGBOX_END_NONE = 0,
    eDIALOGBOX_END_NEXTTURN = 1,
    eDIALOGBOX_END_PROCESSTURN = 2,
    eDIALOGBOX_END_PROCESSTURN_OVERTIME = 3,
};

/// A turn state kept by the backup (SetTurnStateBackup): SetTurnState's arguments.
struct stStoryModeTurnState {
    int32_t iTurnState = 0;
    int32_t iPnum = 0;
    bool bStopTimeCheckFlag = false;  ///< no extra time
    bool bDontSendFalg = false;       ///< not sent to the player
    int32_t iForceLimitSec = 0;
};

/// One reserved occur event.
struct stStoryModeReserveEvent {
    int32_t nOccurType = 0;        ///< 1: passive, read by the operation that needs it and never played
    int32_t nOccurEvent = 0;       ///< eSTORYMODE_EVENT_OCCUR_*
    int32_t nOccurEventValue = 0;  ///< the effect's argument
    int32_t nGroupIndex = 0;       ///< the event's group number
    bool bPlayFlag = false;        ///< played or consumed
};

/// The local turn engine of a story game, held by the local room (CRoomClient). It adds the story turn
/// states 74..80 (the stage opening) and 97..100 (its end), talk boxes and occur events, the special-bonus
/// report, the story dice and the story board rules to the rules engine, whose virtual operations it
/// overrides; the data lookups of the engine go to the client's tables.
///
/// Points of attention:
/// - Seat 0 is the human player, seats 1 to 3 the computer players; a seat outside 0..3 answers 0.
/// - During the player's own turn missed deadlines do nothing unless he is on full auto-play (level 2).
/// - In a special stage its process (CBoardSpecialStageProcess) takes the turn states 81 to 96.
/// - Main thread only.
class CBoardProcessClient : public CBoardProcessBase {
public:
    using OccurEvent = stStoryModeReserveEvent;

    explicit CBoardProcessClient(CRoomClient& room);
    ~CBoardProcessClient() override;

    // ---- Host operations of the rules engine ----
    void SetRoom(CRoomBase*) override {}
    /// Keeps a copy of the board (null: no board) and its valid block count.
    void SetMapRgnInfo(const stMapRgnInfo* board) override;
    void Send_debug_message(int) override {}
    int GetDefaultDiceGamePro() override;
    int GetDefaultDoubleGamePro(bool computer) override;
    int GetMaxDefaultDiceGamePro() override;
    int GetMaxDiceGatherCount() override;
    const stMapRgnInfo* GetMapRgnInfo() override;
    CRoomBase* GetRoom() override;
    void Trace(const char*, ...) override {}
    int64_t GetOptionData(int seed, int option) override;
    TarnelItemManager* GetItemManager() override;
    SkillManager* GetSkillManager() override;
    int LoanGold(int, int64_t) override { return 1; }
    int64_t GetNeedLoanGold(int64_t) override { return 0; }
    int CheckUNum(int unum) override { return unum >= 1; }
    int IsFuncOn(int funcId) override;
    bool IsTimeOverFinish() override { return false; }
    CSkillActiveManager* GetSkillActiveManager() override { return &m_skills; }
    /// Writes the "GameLog.txt" line under the writable root.
    void LogFile(const char* fileName, const char* text) override;
    /// A special stage of that mode, whether or not the mode is firing now.
    static bool IsSpecialStageModeType(int mode);

    // ---- Turn-state machine ----
    void SetTurnState(int state, int pnum, bool noExtra, bool noSend, int seconds) override;
    /// Story states and 2 and 4: state and deadline now + seconds, no table; 21008 unless noSend.
    void SetTurnStateStoryMode(int state, int pnum, bool noExtra, bool noSend, int seconds);
    /// Arms the backup: the next SetTurnState's arguments are kept.
    void SetTurnStateBackup() { m_backupArmed = true; }
    const stStoryModeTurnState& getTurnStateBackup() const { return m_backup; }
    /// Arms the deadline at now + seconds.
    void SetTurnDeadlineFromNow(int seconds);
    /// Adds ms to the armed deadline.
    void AddTurnStateTime(int ms);
    void ProcessBoardProcess() override;
    void ProcessTurnState(bool timed) override;
    bool ProcessTurnStatePreProcess(bool timed);
    bool ProcessTurnStateChange(bool timed);
    void ProcessTurnStateStoryMode(bool timed);
    void DotoNextTurn() override;
    void DotoNextTurn_TurnChanged2() override;
    /// The rules engine's DotoNextTurn_TurnChanged2 without the story additions.
    void DotoNextTurnParent() { CBoardProcessBase::DotoNextTurn_TurnChanged2(); }
    bool CheckStoryModeGameEnd() override;
    /// At a turn start: the special-stage process's check (false without one, or for a computer turn while
    /// computer turns are off).
    bool CheckSpecialStageMode();

    // ---- Special stages ----
    /// Makes the special-stage process (kept when one exists).
    void CreateSpecialStageProcess();
    void DeleteSpecialStageProcess();
    CBoardSpecialStageProcess* GetpecialStageProcess() { return m_special.get(); }
    /// The process's pre-process (with the step: an answer) then its main step; true when the process holds
    /// the turn (its mode is active and the state is one of its own).
    bool ProcessTurnStateSpecialStageMode(bool timed, int step);
    /// The process's turn end; true when it keeps the turn.
    bool ProcessTurnStateSpecialStageModeEnd();
    /// The sleigh of this turn was placed (the sleigh mode does not fire again).
    bool getSleighDone() const { return m_sleighDone; }
    void setSleighDone(bool done) { m_sleighDone = done; }
    /// A token reached a sleigh: the parade meets its players there.
    void setSleighReached(bool reached);

    // ---- Sleighs in place of the parade car (the sleigh stage on the theme-park board) ----
    /// Each created sleigh moves one block (30011).
    void ParadeCarMove() override;
    /// The turn counter's step: each created sleigh moves the steps (30011 each).
    void ParadeCarMove(int steps) override;
    /// The parade's turn with the sleigh the turn seat stands on.
    int DotoParadeCarTurn() override;
    int GetParadeBlock() override;
    /// 30012: the seats the sleigh pulls and the sleigh.
    void SendParadeArrival(const SScThemeparkParadeCarArrival& packet) override;
    /// The created sleigh nearest ahead of the seat, -1 when none (game notice 20 follows).
    int GetParadeCardBlock(int pnum) override;
    /// Special mode 7 is active on the theme-park board.
    bool sleighStage();
    /// The bankrupt seat the bankruptcy effect takes out (-1 none), recorded as the engine's bankruptcy does.
    int getBankruptcyTurnPNum() const { return m_iBankruptPNum; }
    void setBankruptcyTurnPNum(int seat) { m_iBankruptPNum = seat; }
    /// A bankruptcy waits for its effect, whose end takes the bankrupt seat out (ProcessBankruptcyGameOver).
    bool getBankruptcyGameOver() const { return m_bBankruptcyPending != 0; }
    void setBankruptcyGameOver(bool pending) { m_bBankruptcyPending = pending ? 1 : 0; }
    /// A first-purchase flag the story host keeps for its scripts; false until set, cleared with the engine.
    bool getFirstBuyFlag() const { return m_firstBuy; }
    void setFirstBuyFlag(bool on) { m_firstBuy = on; }
    /// The island turns the turn seat has left before it escapes (the seed's limit less its turns there).
    int getTurnToEscape();
    bool IsThemeParkNight();

    // ---- Talk boxes, occur events, reports ----
    bool ProcessDialogBox(int end, int index, int value);
    void SendDialogBox(int index, int value);
    void AddOccurEvent(int kind, int value, int group);
    int GetOccurEventValue(int kind);
    bool ProcessOccurEvent(int end);
    bool PlayOccurEvent(int& end, int kind, int value);
    void ClearReserveEvent() { m_occur.clear(); }
    const std::vector<OccurEvent>& getOccurEvents() const { return m_occur; }
    void SendGameUIVisible(int part, bool visible);
    void SendSpecialBonusUpdate(int kind, bool completed, int value);
    void UpdateStoryModeSpecialBonus();
    void ChecktoCompletedSpecialBonus();
    /// Special-stage process deleted, occur events cleared, pending end, backup and announced bits reset.
    void ClearBoardProcessClient();
    bool HasPendingDialogEnd() const { return m_pendingEndSet; }
    /// The pending talk box end (eDIALOGBOX_END_NONE when none).
    int GetDialogBoxEndProcess() const { return m_pendingEnd; }
    /// Sets the pending talk box end; eDIALOGBOX_END_NONE clears it.
    void SetDialogBoxEndProcess(int end) {
        m_pendingEnd = end;
        m_pendingEndSet = end != eDIALOGBOX_END_NONE;
    }
    /// The turn seat is the player's (seat 0).
    bool IsEventCheck() { return GetNowTurnPNum() == 0; }
    /// The scripted choice of the acting side at the counter's step (the next step when `next`), without
    /// advancing; nonzero when the step gives one, then `out` (three values) holds it.
    int get_action_play(int actionType, int* out, bool next);

    // ---- Story dice ----
    void ProcessDoneThrowDice(int* forcedDice, bool timed, bool automatic) override;
    bool ProcessDiceControl(int* dice, bool exact);
    /// In the sleigh stage the given dice are cleared.
    void ProcessRemoveCheatDiceValue(int* dice) override;
    void ProcessDoneThrowDice_EventControl(int sum, bool timed, bool gaugeTested);
    bool ProcessEvent_DoneThrowDice(const SCsDoneThrowDice& request);
    /// The bomb throw of the bomb stage: the bomb's distance to the special-stage state, 30019, state 93.
    void DotoThrowBomb(int* dice, bool given);
    void SendDotoThrowDice(int diceCount, bool throwAgain, bool islandEscape, ACTIVE_SKILL_INFO& skill) override;
    void DotoMovePlayer(int moveKind, bool gateAllowed) override;
    void DotoMovePlayer(int pnum, int block, int moveKind) override { CBoardProcessBase::DotoMovePlayer(pnum, block, moveKind); }
    void ProcessAttack() override;
    void DotoBuildStruct(bool free) override;
    /// The last throw was an event's controlled throw.
    bool getEventDiceFlag() const { return m_eventDice; }
    void setEventDiceFlag(bool on) { m_eventDice = on; }
    /// The gauge hit the forced sum's band in the last event-controlled throw (ProcessDoneThrowDice_EventControl).
    bool GetCheckDiceGauge() const { return m_checkDiceGauge; }
    void SetCheckDiceGauge(bool hit) { m_checkDiceGauge = hit; }

    // ---- Story board rules ----
    bool GameStartWithAIOwnLandInfo();
    bool GameStartWithPCOwnLandInfo();
    bool OwnLandInfoChange(int seat, const int32_t* levels, int count);
    void SendAllStructInfo();
    /// Every owned beach pays tolls (its toll count at least 1) and is reported; the tour sets are recounted.
    void SendTourBeach();
    /// Whether the turn seat is one block short of a monopoly the board allows with `block` (the board's
    /// records when `records` is null).
    bool CheckToGetChanceofMonoponly(const stSTRUCT_INFO* records, int block);
    /// The block's structure record, null outside the board records.
    const stSTRUCT_INFO* GetStructInfo(int block) const;
    /// Replaces the block's structure record (scripts, tests).
    void SetStructInfo(int block, const stSTRUCT_INFO& record);
    /// Blocks seat 0 owns with structure `kind` built.
    int GetStructCount(int seat, int kind) const;
    int GetMonopolyCount(int seat);
    int64_t GetTotalAsset(int seat);
    int64_t GetPlayerMoney(int seat);
    int GetDoubleCount(int seat);
    /// The block kind (EPosType) of the engine's board, PosType_None outside.
    int GetPosType(int block) const;
    /// The colour group of a block, -1 outside the board.
    int GetBlockGroup(int block) const;
    void SetBlockGroup(int block, int group);
    void AddPlayMoney(int seat, int64_t amount);
    void ChangeChanceCardNum(int card);
    int DotoAskTakeOver(int block, int pnum) override;
    /// The card the seat's next draw gives (scripts; 0 none; above 41 it becomes 1).
    void SetForcedChanceCard(int seat, int card) {
        if (validSeat(seat)) m_forcedCard[seat] = card;
    }
    void ProcessChanceCardOpen(int card = 0) override;
    int SetMacauPercent();
    void RollbackMacauPercent();
    void DotoBettingMacau() override;
    void DotoBettingKangwon() override;
    void DotoBettingPinball() override;
    /// The betting percent of game 0..2 (first, second, third betting game), 0 outside.
    int64_t GetMacauPercent(int game) const { return game == 0 ? m_tOption30 : game == 1 ? m_tOption31 : game == 2 ? m_tOption32 : 0; }
    /// The turn seat's cheering point (the special-bonus check of the reach-point condition).
    int getTotalCheeringPoint();

protected:
    /// An event-controlled throw carries the gauge hit (GetCheckDiceGauge) in its result's gauge flag.
    void AdjustThrowResult(SScDoneThrowDice& result) override;

private:
    static bool validSeat(int seat) { return seat >= 0 && seat < 4; }
    bool isComputer(int seat);
    int autoLevel(int seat);
    void deliver(int id, const void* body, int length);
    /// Asks the turn seat to throw two dice (no skill).
    void askThrow();
    void raise(int type, int value);
    void playOccurGroup(int group, int& end);
    /// The story turn states of the game's start and of its end: false for a state that is not one of them.
    bool ProcessStoryModeStartState(int state);
    bool ProcessStoryModeEndState(int state);
    /// The start state that plays the start skills and the opening festival.
    void ProcessStoryModeStartFestival();
    /// Colour groups 0..19 with a block of the seat or its team that carries the monopoly flag.
    int completeGroups(const stSTRUCT_INFO* records, int seat);

    CRoomClient& m_room;                 ///< the local room
    CSkillActiveManagerClient m_skills;  ///< the story skill engine, bound to this engine
    stMapRgnInfo m_board;                ///< the engine's copy of the board
    bool m_hasBoard = false;             ///< a board was given
    std::vector<OccurEvent> m_occur;     ///< reserved occur events, oldest first
    bool m_pendingEndSet = false;        ///< a talk box end waits
    int m_pendingEnd = eDIALOGBOX_END_NONE; ///< what to do when it closes
    bool m_backupArmed = false;          ///< the next SetTurnState is kept
    stStoryModeTurnState m_backup;       ///< the backup's turn state
    int m_announcedBits = 0;             ///< special-bonus bits reported with a completion
    bool m_eventDice = false;            ///< the last throw was event-controlled
    bool m_checkDiceGauge = false;       ///< the gauge hit in the last event-controlled throw
    bool m_resolvingEventThrow = false;  ///< the rules engine resolves an event-controlled throw
    bool m_moveOnce = false;             ///< the next pre-process ends the turn
    bool m_firstBuy = false;             ///< the first-purchase flag of the accessor pair
    int m_lastCountedBlock = -1;         ///< kind-2 block counted last
    int m_forcedCard[4] = {};            ///< forced next chance card per seat, 0 none
    std::unique_ptr<CBoardSpecialStageProcess> m_special;  ///< the special stage's process, null outside one
    bool m_sleighDone = false;           ///< the sleigh of the turn was placed
    bool m_sleighReached = false;        ///< a token reached a sleigh
    int m_pullSleigh = -1;               ///< the sleigh of the running pull, -1 none

public:
    /// GetSkillActiveManager answers `m_skills` (the rules engine reaches it without the call).
    static constexpr CSkillActiveManagerClient CBoardProcessClient::*kAnsweredSkills = &CBoardProcessClient::m_skills;
};

}  // namespace STORYMODE
