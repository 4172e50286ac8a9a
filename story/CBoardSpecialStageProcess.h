// @file The rule process of a special stage: the step machine the local turn engine drives when a mode fires.
#pragma once

#include <cstdint>

#include "rules/stSTRUCT_INFO.h"

struct USERINFO;
struct PLAYSTATE;
class CGamePlayInfo;
class CRoomBase;
struct stRgnBlockInfo;

namespace STORYMODE {

class CBoardProcessClient;

/// The steps of a firing.
enum eSpecialStageStep {
    eSpecialStageStep_None = 0,
    eSpecialStageStep_SendNotify = 1,
    eSpecialStageStep_Waiting = 2,
    eSpecialStageStep_Waiting_MyTurn = 3,
    eSpecialStageStep_PreProcessing = 4,
    eSpecialStageStep_MainProcessing = 5,
    eSpecialStageStep_EndProcessing = 6,
};

/// The special-stage process of one story game, owned by the local turn engine (CreateSpecialStageProcess).
/// When the stage's mode fires at a turn start it stops the normal turn flow: the announcement (30021, stop
/// flag 64, state 95), the mode's choice state and message, the player's answer or the computer's choice,
/// the effect on the board and its packets, then the turn goes on (states 81 to 96).
///
/// Points of attention:
/// - Timed calls wait for the engine's turn deadline; an answer of the player (a non-zero step) acts at once.
/// - Every operation without an engine or a mode row, and every invalid choice, ends the firing (step 6).
/// - Block numbers outside the board are refused (getStructInfo answers null).
/// - Main thread only.
class CBoardSpecialStageProcess {
public:
    CBoardSpecialStageProcess() = default;
    virtual ~CBoardSpecialStageProcess() = default;
    CBoardSpecialStageProcess(const CBoardSpecialStageProcess&) = delete;
    CBoardSpecialStageProcess& operator=(const CBoardSpecialStageProcess&) = delete;

    void init(CBoardProcessClient* engine) { m_engine = engine; }

    /// At a turn start: true when a firing starts (state 82 with step 1, or 96 with step 5 when the mode has
    /// nothing to act on).
    bool checktoModeStart();
    /// One frame (timed) or an answer (step 5 or 6); false stops the frame's processing.
    bool preProcess(bool timed, int step);
    void mainProcess();
    /// At the turn's end: true when the process keeps the turn (a further sleigh or dice-control firing).
    bool endProcess();
    /// The turn state is 80 to 96.
    bool isSpecialStageTurn();
    /// The turn state is 8, 10, 45, 46 or 47.
    bool isThroughTurn();
    /// One explosion of the turn player's bomb on the block.
    void ProcessBombEffect(int block);

    virtual USERINFO* GetUserInfo(int seat);
    PLAYSTATE* GetPlayState(int seat);
    CGamePlayInfo* GetGamePlayInfo(int seat);
    CRoomBase* GetRoom();
    /// The board's block record, a zeroed one without an engine or off the board.
    const stRgnBlockInfo* GetRgnInfo(int block);
    /// The engine's record of the block, null outside 0 .. block count - 1.
    stSTRUCT_INFO* getStructInfo(int block);
    void SetTurnState(int state, int seat, bool noExtra, bool noSend, int seconds);
    void SendRgnChanged(int seat, int block, int kind);

    int getStep() const { return m_step; }
    bool getPreNotified() const { return m_preNotified; }
    bool getRepeat() const { return m_repeat; }

    // The steps of a firing, reachable by scripts: without an engine each does nothing and answers false.
    bool isPossibleNextStep();
    bool canUseSpecialModeEffect();
    void preTurnProcess();
    bool sendActive();
    void sendPreNotify();
    void turnProcess();
    void endSpecialStageMode();
    /// The mode's row announces it when it fires (NoticeOnOff set; the bombs never announce).
    bool isShowNoticePopup();
    /// The announcement step (step 1): the announcement when one is due, else the mode's pre-notice; false when
    /// the frame's processing stops.
    bool checktoNotify();
    /// Announces the mode to all (30021), stops the game for it (flag 64) and waits in state 95.
    void sendNotify();
    /// Tells all the turn player's block before the forced take-over (30022); nothing without a stored one.
    void sendChangePos();
    /// The turn player arrives on the block: a sleigh there is reached, or its bomb picked up.
    void ProcessBoardBlock(int block);
    /// The turn player picks up the bomb on the block (30017, stop flag 128); false when there is none.
    bool ProcessGetBomb(int block);
    /// The time the waiting step waits for: the engine's turn deadline at now + seconds (0 for a negative).
    void setProcessTime(int seconds);

    void sendCreateSleigh();
    void sendCreateBomb(int block, bool remove);
    void sendThrowBomb();
    void sendThrowFestival();
    void sendMagicStruct();
    void sendForceTakeOver();
    void sendExchangeCity();

    void DotoTollUp(int block);
    void ProcessBankruptcyByBomb(int seat, int thrower, int64_t loss);
    void DotoThrowFestival();
    void ProcessThrowFestival_Auto();
    void DotoMagicBuild();
    void ProcessChangeStructMagic_Auto();
    void ProcessForceTakeOver_Auto();
    void DoToExchangeCity();
    void ProcessExchangeCity_Auto();

private:
    int turnSeat();
    bool humanTurn();
    int mode() const;
    int blockCount();
    int blockOf(int seat);
    int posType(int block);
    bool ownedByTeam(const stSTRUCT_INFO* record, int seat);
    bool opponentOf(int owner, int seat);
    void send(int id, const void* body, int length);
    void notice(int code);
    int choiceSeconds(int seat, bool build);

    /// Swaps the two blocks' owners and sends 23003; false when the pair does not hold.
    bool exchange(int mine, int other, int otherSeat);
    /// The character bonus of a newly owned block (skill 66 of the block).
    void characterBonus(int seat, int block);

    CBoardProcessClient* m_engine = nullptr;  ///< the turn engine it works on
    int m_step = eSpecialStageStep_None;     ///< the current step
    bool m_preNotified = false;              ///< a bomb holder's announcement is due
    bool m_repeat = false;                   ///< the firing repeats within the turn
};

}  // namespace STORYMODE
