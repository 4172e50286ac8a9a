// @file Story mode's local turn engine: host operations, the story turn states, talk boxes, occur events and
// the special-bonus report.
#include "story/CBoardProcessClient.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/ClientGuideRecords.h"
#include "data/GlobalDataManager.h"
#include "data/cDataFileManager.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/FileGate.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/GamePacketRecords.h"
#include "rules/StoryPacketRecords.h"
#include "rules/TurnState.h"
#include "story/CBoardSpecialStageProcess.h"
#include "story/CNetworkManager.h"
#include "story/CRoomClient.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "text/CLocalizeManager.h"
#include "text/RandomValue.h"

namespace STORYMODE {
namespace {

// Runs a story-mode match locally, as a chain of timed turn states. ProcessBoardProcess is the
// pump: it first settles the end code left by a closed talk box, then lets the base work, or
// drives the closing states itself once the game has ended. ProcessTurnState offers a state to the
// special stage first, then to the story handlers or the ordinary rules, and each handler moves on
// through SetTurnState, which stores the state and its deadline and reports them. Occur events
// wait in m_occur and may interrupt this chain; a talk box carries an end code that says how play
// resumes after it.
CStoryModeManager* stories() { return cSingleton<CStoryModeManager>::getInstance(); }
CStoryModeEventManager* events() { return cSingleton<CStoryModeEventManager>::getInstance(); }

/// Occur kinds read by the operation that needs them instead of being played.
bool passiveKind(int kind) {
    // Entries of these kinds are queued with type 1, so ProcessOccurEvent passes over them and
    // they stay in the queue until GetOccurEventValue asks for their kind.
    return kind == eSTORYMODE_EVENT_OCCUR_CHANCECARD || kind == eSTORYMODE_EVENT_OCCUR_BONUSGAMEPERCENT ||
           kind == eSTORYMODE_EVENT_OCCUR_DOUBLE_DICE || kind == eSTORYMODE_EVENT_OCCUR_DICE_NUM ||
           kind == eSTORYMODE_EVENT_OCCUR_FIRST_BONUSGAMEPERCENT || kind == eSTORYMODE_EVENT_OCCUR_DICE_NUM_NOCONTROL;
}

#pragma pack(push, 1)
// Packed because the body is sent as raw bytes: 4 + 4 + 4 + 1 + 4 = 17. With natural alignment
// three padding bytes would follow bCompleted and the size would be 20.
struct stSpecialBonusReport {
    int32_t iCurrentBits;   ///< achieved special-bonus bits
    int32_t iNewBits;       ///< bits completed since the last completed report
    int32_t iKind;          ///< the bonus kind
    uint8_t bCompleted;     ///< a completion is reported
    int32_t iValue;         ///< the value
};
#pragma pack(pop)
static_assert(sizeof(stSpecialBonusReport) == 17, "the special-bonus report is 17 bytes");

}  // namespace

CBoardProcessClient::CBoardProcessClient(CRoomClient& room) : m_room(room) {
    SetFixedHostRoom(this, &m_room);
    m_skills.SetBoardProcess(this);
}

CBoardProcessClient::~CBoardProcessClient() { ClearBoardProcessClient(); }

// ---- Host operations ----

void CBoardProcessClient::SetMapRgnInfo(const stMapRgnInfo* board) {
    // A null board leaves a cleared record and makes GetMapRgnInfo fall back to the room's board.
    // The highest valid block number is still taken from the cleared record in that case.
    m_hasBoard = board != nullptr;
    m_board = board ? *board : stMapRgnInfo();
    SetMaxValidBlockNum(static_cast<int>(m_board.iBlockNum));
}

const stMapRgnInfo* CBoardProcessClient::GetMapRgnInfo() {
    return m_hasBoard ? &m_board : m_room.GetMapRgnInfo();
}

CRoomBase* CBoardProcessClient::GetRoom() { return &m_room; }

int CBoardProcessClient::GetDefaultDiceGamePro() {
    // The stage's own setting wins over the option table; the option of the room's seed type is
    // used when there is no stage record. GetDefaultDoubleGamePro follows the same order.
    if (const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo()) return sub->DiceControlProbability;
    return static_cast<int>(GetOptionData(m_room.GetRoomInfo()->seedType, 13));
}

int CBoardProcessClient::GetDefaultDoubleGamePro(bool computer) {
    if (const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo())
        return computer ? sub->AI_DoubleProbability : sub->DoubleProbability;
    // Option 12 holds the computer's chance and option 11 the player's, matching the two fields of
    // the stage record above.
    return static_cast<int>(GetOptionData(m_room.GetRoomInfo()->seedType, computer ? 12 : 11));
}

int CBoardProcessClient::GetMaxDefaultDiceGamePro() {
    return static_cast<int>(GetOptionData(m_room.GetRoomInfo()->seedType, 19));
}

int CBoardProcessClient::GetMaxDiceGatherCount() {
    return static_cast<int>(GetOptionData(m_room.GetRoomInfo()->seedType, 14));
}

int CBoardProcessClient::getTurnToEscape() {
    const CGamePlayInfo* info = GetGamePlayInfo(GetNowTurnPNum());
    if (!info) return 0;
    // Turns left is the option less the turns already spent, never below 0: with an option of 3,
    // one spent turn gives 2 and five spent turns give 0. The upper clamp keeps the 64-bit
    // difference inside an int.
    const int64_t left = m_tOption7 - info->m_iIslandTurns;
    return left > 0 ? static_cast<int>(std::min<int64_t>(left, INT32_MAX)) : 0;
}

int64_t CBoardProcessClient::GetOptionData(int seed, int option) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetOptionData(seed, option) : 0;
}

TarnelItemManager* CBoardProcessClient::GetItemManager() { return gDataFileMan ? gDataFileMan->getTarnelItem() : nullptr; }

SkillManager* CBoardProcessClient::GetSkillManager() { return gDataFileMan ? gDataFileMan->getSkillItem() : nullptr; }

int CBoardProcessClient::IsFuncOn(int funcId) {
    const CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    return localize && localize->getFuncState(funcId) == cFunctionOnOff::STATE_ON ? 1 : 0;
}

void CBoardProcessClient::LogFile(const char* fileName, const char* text) {
    if (!fileName || !text) return;
    // The name is judged before it is put under the writable folder.
    const std::string path = gfx::FileGate::PathUnder(Q7FileUtils::GetWritableRoot(), fileName);
    // The file is opened in append mode and closed again for each line, so earlier lines are kept.
    // A failed open drops the line silently.
    if (FILE* file = gfx::FileGate::FopenAbsolute(path, "a")) {
        std::fprintf(file, "%s\n", text);
        std::fclose(file);
    }
}

// ---- Sending ----

void CBoardProcessClient::deliver(int id, const void* body, int length) { SendPacketToAll(id, body, length); }

void CBoardProcessClient::raise(int type, int value) {
    if (CStoryModeEventManager* manager = events()) manager->SendEventTrigger(type, value);
}

void CBoardProcessClient::askThrow() {
    ACTIVE_SKILL_INFO none;
    none.Clear();
    SendDotoThrowDice(2, false, false, none);
}

// A seat counts as a computer by its play flag or by its user uid. An invalid seat answers false
// before any record is read, so callers see it as not a computer.
bool CBoardProcessClient::isComputer(int seat) {
    if (!validSeat(seat)) return false;
    return GetPlayState(seat)->bAIPlayer != 0 || IsAIPlayerUID(GetUserInfo(seat)->userUID);
}

int CBoardProcessClient::autoLevel(int seat) { return validSeat(seat) ? GetPlayState(seat)->cAutoPlay : 0; }

// ---- Turn-state machine ----

void CBoardProcessClient::SetTurnState(int state, int pnum, bool noExtra, bool noSend, int seconds) {
    // Once the state is past the last special-mode state it can only stay or advance: a request
    // for a lower state is dropped, so a late ordinary step cannot pull the closing sequence back.
    // Negative seconds bypass this guard.
    if (GetTurnState() > STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT && state < GetTurnState() && seconds >= 0) return;
    // One-shot capture: when armed, the next request that passes the guard is recorded with its
    // arguments and still carried out. Requests dropped above do not use up the arming.
    if (m_backupArmed) {
        m_backupArmed = false;
        m_backup = stStoryModeTurnState{state, pnum, noExtra, noSend, seconds};
    }
    // The story states and these two ordinary ones take the story setter; the rest keep the base's
    // handling.
    if (state == TURN_STATE_CHARACTER_SELECT || state == TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT ||
        state >= STORYMODE_TURN_STATE_INIT) {
        SetTurnStateStoryMode(state, pnum, noExtra, noSend, seconds);
        return;
    }
    CBoardProcessBase::SetTurnState(state, pnum, noExtra, noSend, seconds);
}

void CBoardProcessClient::SetTurnStateStoryMode(int state, int pnum, bool noExtra, bool noSend, int seconds) {
    // An invalid seat leaves the state and the deadline untouched, and no packet goes out.
    if (!validSeat(pnum)) return;
    m_iTurnState = state;
    // Worked out in signed milliseconds because seconds may be negative. At tick 10000, 3 seconds
    // give 13000; at tick 2000, -5 seconds give -3000, which is stored as 0 and so is already due
    // instead of wrapping to a huge unsigned value.
    const int64_t deadline = static_cast<int64_t>(GetNowTick()) + static_cast<int64_t>(seconds) * 1000;
    m_uLimitTurnTime = deadline > 0 ? static_cast<uint64_t>(deadline) : 0;
    m_bLimitTurnTimeCheck = 1;
    ForgetIdleBound();
    if (!noSend) SendTurnStatePacket(pnum, state, seconds, seconds, noExtra);
}

void CBoardProcessClient::SetTurnDeadlineFromNow(int seconds) {
    // Moves only the deadline: the state stays and nothing is sent. Unlike in
    // SetTurnStateStoryMode, negative seconds count as 0 here.
    m_uLimitTurnTime = GetNowTick() + static_cast<uint64_t>(seconds > 0 ? seconds : 0) * 1000;
    m_bLimitTurnTimeCheck = 1;
    ForgetIdleBound();
}

void CBoardProcessClient::AddTurnStateTime(int ms) {
    // Without a running limit there is nothing to extend. The offset may be negative; a result
    // below zero is held at 0, which makes the state due at once.
    if (!m_bLimitTurnTimeCheck) return;
    const int64_t deadline = static_cast<int64_t>(m_uLimitTurnTime) + ms;
    m_uLimitTurnTime = deadline > 0 ? static_cast<uint64_t>(deadline) : 0;
    ForgetIdleBound();
}

void CBoardProcessClient::ProcessBoardProcess() {
    if (m_pendingEndSet) {
        // The end code is copied out and cleared before it is acted on, because the handling below
        // can open another talk box that leaves a new code. Clearing afterwards would wipe that
        // one.
        const int end = m_pendingEnd;
        m_pendingEndSet = false;
        m_pendingEnd = eDIALOGBOX_END_NONE;
        // Queued events go first and receive the end code, so a talk box among them can carry it
        // on. When one has played, the turn must not also be resumed here.
        if (ProcessOccurEvent(end)) return;
        if (end == eDIALOGBOX_END_NEXTTURN) DotoNextTurn();
        else if (end == eDIALOGBOX_END_PROCESSTURN) ProcessTurnState(false);
        else if (end == eDIALOGBOX_END_PROCESSTURN_OVERTIME) ProcessTurnState(true);
        return;
    }
    if (!m_room.IsGameEnded()) {
        CBoardProcessBase::ProcessBoardProcess();
        return;
    }
    // After the game has ended the base step is skipped and the closing states are driven from
    // here, until STORYMODE_TURN_STATE_END clears the room's ended mark.
    ProcessTurnState(true);
}

void CBoardProcessClient::ProcessTurnState(bool timed) {
    // The special stage sees every pass first. A true answer means the current state belongs to
    // it, and the story and ordinary handlers must leave that state alone.
    if (ProcessTurnStateSpecialStageMode(timed, 0)) return;
    const int state = GetTurnState();
    if (state > TURN_STATE_SPACIAL_RGN_MOVE) {
        ProcessTurnStateStoryMode(timed);
        return;
    }
    if (timed && state == TURN_STATE_DECISION_PLAY_TURN) return;  // the turn order waits for the player
    const int seat = GetNowTurnPNum();
    // Expired time does not play for seat 0 unless its auto-play level is 2. States whose table
    // row has bNoEscalation set are held only while a kept chance card is waiting; the others are
    // held except when an attack target is being chosen with a card already chosen. Without tables
    // the zeroed row counts as the second case.
    if (timed && seat == 0 && state > TURN_STATE_CHARACTER_SELECT) {
        stTURN_STATE_DATA row = {};
        if (CRgnInfo* tables = GetMainRgnInfo()) row = tables->GetTurnStateData(state, m_room.GetRoomInfo()->seedType);
        const int kept = GetKeepChanceCardUseState();
        if (row.bNoEscalation) {
            if (kept == kKeptWaiting && autoLevel(0) != 2) return;
        } else if (autoLevel(0) != 2 && !(state == TURN_STATE_ATTACK_CHOOSE && kept == kKeptChosen)) {
            return;
        }
    } else if (timed && seat != 0 && state == TURN_STATE_CHANCE_CARD_OPEN && autoLevel(0) != 2) {
        return;
    }
    // True from the story override means the base still has to run the state; false means the
    // state was dealt with, or is still waiting.
    if (ProcessTurnStateChange(timed)) CBoardProcessBase::ProcessTurnState(timed);
}

bool CBoardProcessClient::ProcessTurnStatePreProcess(bool timed) {
    if (GetTurnState() == TURN_STATE_NONE) return false;
    TURN_LOG(timed);
    // A timed pass goes on only when a limit is armed and has been reached. An untimed pass skips
    // this test.
    if (timed && (!m_bLimitTurnTimeCheck || GetNowTick() < m_uLimitTurnTime)) return false;
    // The limit is spent before the state runs, so one deadline fires once. Timed passes then stop
    // at the test above until a new deadline is set, which is also what holds a state still while
    // its talk box is open.
    m_bLimitTurnTimeCheck = 0;
    m_uLimitTurnTime = 0;
    ForgetIdleBound();
    const int seat = GetNowTurnPNum();
    if (!validSeat(seat)) {
        DotoNextTurn();
        return false;
    }
    // The closing states run whatever has become of the seat whose turn it is, so they skip the
    // seat and skill checks below.
    if (GetTurnState() >= STORYMODE_TURN_STATE_END_QUEST_EFFECT) return true;
    if (GetUserInfo(seat)->userUID == -1 || GetPlayState(seat)->PlayState == 1) {
        // One-shot mark: the turn is passed on instead of running the state, and the mark is
        // cleared first so that the next turn is handled normally.
        if (m_moveOnce) {
            m_moveOnce = false;
            DotoNextTurn();
            return false;
        }
        // A true answer from the skill step stops the state here, which is why the result is
        // inverted.
        return !m_skills.SkillActiveProcessTurnState(seat, timed, GetTurnState());
    }
    DotoNextTurn();
    return false;
}

// Overrides a few ordinary states for story mode. Returns true to let the base process the state
// and false when the base must not touch it on this pass.
bool CBoardProcessClient::ProcessTurnStateChange(bool timed) {
    switch (GetTurnState()) {
        case TURN_STATE_CHARACTER_SELECT: {
            std::vector<int> seats;
            int player = -1;
            for (int seat = 0; seat < 4; ++seat) {
                const PLAYSTATE* play = GetPlayState(seat);
                if (play->JoinState != 1 || play->PlayState != 1) continue;
                seats.push_back(seat);
                // If several seats are not computers, the highest seat number is kept as the
                // player.
                if (!isComputer(seat)) player = seat;
            }
            if (player < 0) {
                LogFile("GameLog.txt", "story turn order: no player in the game");
                return false;
            }
            // Fisher-Yates shuffle from the last entry down. Only the front entry is read
            // afterwards, so in effect this draws the seat that may start.
            for (int i = static_cast<int>(seats.size()) - 1; i > 0; --i) std::swap(seats[i], seats[GetRandomValue(0, i)]);
            SetTurnState(TURN_STATE_DECISION_PLAY_TURN, 0, false, false, 0);
            const int64_t optionStage = gDataFileMan ? gDataFileMan->getClientOption(53) : -1;
            const int stage = stories() ? stories()->getStoryModePlayStage() : 0;
            // The player starts up to the stage named by the option, or whenever the room has
            // ready actions. With the option at 5, stage 3 starts with the player and stage 8 with
            // the drawn seat. Without the data file the limit is -1, so the stage number does not
            // give the player the start.
            const bool playerFirst = stage <= optionStage || m_room.m_bReadyAction;
            const int first = playerFirst ? player : seats.front();
            SScDecisionPlayTurn decision;
            decision.iFirstTurnSvrPNum = first;
            deliver(SC_DECISION_PLAY_TURN, &decision, sizeof(decision));
            SetFirstPlayerPNum(first);
            SetNowTurnPNum(first);
            int32_t order[4];
            GetTurnList(order);
            // Rotates the turn list so that the first seat gets play order 0. With the list 0, 2,
            // 1, 3 and first seat 1, the start is at index 2, and seats 1, 3, 0, 2 get orders 0,
            // 1, 2, 3. The list is read after the first seat has been set.
            int at = 0;
            for (int i = 0; i < 4; ++i)
                if (order[i] == first) at = i;
            for (int n = 0; n < 4; ++n) {
                const int seat = order[(at + n) % 4];
                if (CGamePlayInfo* info = GetGamePlayInfo(seat)) info->m_iPlayOrder = n;
            }
            return false;
        }
        case TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT:
            if (ProcessTurnStatePreProcess(timed))
                SetTurnState(STORYMODE_TURN_STATE_START_TURN_DECISION, GetNowTurnPNum(), false, false, 0);
            return false;
        case TURN_STATE_LAND_UP_DOWN_EFFECT: {
            if (!IsEventCheck() || !IsLandUpEnabled()) return true;
            // The triggers are raised only once the state is due, so passes that are still waiting
            // do not raise them again. Returning false until then also keeps the base from
            // handling the state early.
            const bool pass = ProcessTurnStatePreProcess(timed);
            if (pass) {
                raise(eSTORYMODE_CONDITIONTYPE_RAISE_TIMES_BLOCK, 0);
                // A positive block chosen by seat 0 is reported first; with no choice (0) the
                // block that was actually raised is used.
                const int chosen = GetGamePlayInfo(0) ? GetGamePlayInfo(0)->m_stRgnPosChoice.iRgnNum : 0;
                raise(eSTORYMODE_CONDITIONTYPE_RAISE_DESIGNATED_BLOCK, chosen > 0 ? chosen : GetRaisedBlock().iBlock);
            }
            return pass;
        }
        default:
            return true;
    }
}

void CBoardProcessClient::ProcessTurnStateStoryMode(bool timed) {
    if (!ProcessTurnStatePreProcess(timed)) return;
    const int state = GetTurnState();
    // The special-stage states belong to the special-stage process.
    if (!ProcessStoryModeStartState(state)) ProcessStoryModeEndState(state);
}

// Runs the opening in order: start effect, talk box, turn decision, structures, festival, second
// talk box, first throw. With more than one user, the ordinary character-select and turn-order
// states come between the first talk box and the turn decision. Returns false for a state that is
// not part of the opening.
bool CBoardProcessClient::ProcessStoryModeStartState(int state) {
    CStoryModeManager* manager = stories();
    switch (state) {
        case STORYMODE_TURN_STATE_START_STAGE_EFFECT: {
            const int32_t zero = 0;
            deliver(SSC_STORYMODE_STARTEFFECT, &zero, sizeof(zero));
            AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_START);
            SetTurnState(STORYMODE_TURN_STATE_START_DIALOGBOX, 0, false, false, 0);
            return true;
        }
        case STORYMODE_TURN_STATE_START_DIALOGBOX:
            raise(eSTORYMODE_CONDITIONTYPE_START_COUNT, 1);
            // When a box opens the state is left as it is. Closing the box runs the same state
            // again, and since the dialog entry was marked as played, that pass moves on unless
            // another dialog has been queued. The other talk-box states work the same way.
            if (ProcessDialogBox(eDIALOGBOX_END_PROCESSTURN, -1, 0)) return true;
            // With a single user there is no order to draw, so character select is skipped and the
            // game step is set here instead.
            if (m_room.GetRoomInfo()->MaxUserNum <= 1) {
                if (manager) manager->setStoryModeGameStep(eSTORYMODE_INGAMESTEP_DECIDED_PLAYTURN);
                SetTurnState(TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, GetNowTurnPNum(), false, false, 0);
            } else {
                SetTurnState(TURN_STATE_CHARACTER_SELECT, GetNowTurnPNum(), false, false, 0);
            }
            return true;
        case STORYMODE_TURN_STATE_START_TURN_DECISION:
            raise(eSTORYMODE_CONDITIONTYPE_TURNDECISION, 1);
            if (!ProcessDialogBox(eDIALOGBOX_END_PROCESSTURN, -1, 0))
                SetTurnState(STORYMODE_TURN_STATE_START_STRUCT, GetNowTurnPNum(), false, false, 0);
            return true;
        case STORYMODE_TURN_STATE_START_STRUCT: {
            // Both calls are stored before they are combined, so a true result from the first does
            // not short-circuit the second. The 3-second wait applies only when either one reports
            // that it placed something.
            const bool computers = GameStartWithAIOwnLandInfo();
            const bool player = GameStartWithPCOwnLandInfo();
            if (computers || player) SendAllStructInfo();
            SetTurnState(STORYMODE_TURN_STATE_START_FESTIVAL, GetNowTurnPNum(), false, false, computers || player ? 3 : 0);
            return true;
        }
        case STORYMODE_TURN_STATE_START_FESTIVAL:
            ProcessStoryModeStartFestival();
            return true;
        case STORYMODE_TURN_STATE_START_END_DIALOGBOX:
            raise(eSTORYMODE_CONDITIONTYPE_GAME_REAL_START, 1);
            if (!ProcessDialogBox(eDIALOGBOX_END_PROCESSTURN, -1, 0))
                SetTurnState(STORYMODE_TURN_STATE_START_END, GetNowTurnPNum(), false, false, 0);
            return true;
        case STORYMODE_TURN_STATE_START_END: {
            SendSpecialBonusUpdate(0, false, 0);
            if (manager) manager->setStoryModeGameStep(2);
            if (IsEventCheck()) SendGameUIVisible(2, true);
            SendTurnChanged(true);
            // A special stage that starts here takes over the turn, so no ordinary throw is asked
            // for.
            if (CheckSpecialStageMode()) return true;
            const int seat = GetNowTurnPNum();
            if (isComputer(seat) && manager && manager->getAiTurnOff()) {
                DotoNextTurn();
                return true;
            }
            askThrow();
            // The throw has already been asked for, so this box carries no end code and closing it
            // resumes nothing.
            ProcessDialogBox(eDIALOGBOX_END_NONE, -1, 0);
            return true;
        }
        default:
            return false;
    }
}

void CBoardProcessClient::ProcessStoryModeStartFestival() {
    SendSpecialBonusUpdate(0, false, 0);
    // The start skills kept by the room: the money bonus, the adventure's level-up and kind 44.
    bool moneyBonus = false;
    // Looked up before ProcessStartGameEffects runs, so the decision rests on the pending skills
    // as they stood before the effects. The total itself is read afterwards.
    for (int seat = 0; seat < 4; ++seat)
        if (IsInGame(seat) && GetGamePlayInfo(seat)->m_stPendingSkill[PENDING_SKILL_START_MONEY].iSkillUID > 0)
            moneyBonus = true;
    ProcessStartGameEffects();
    for (int seat = 0; seat < 4; ++seat) {
        // The skill is taken from the room and placed in the seat's level-up slot, where it
        // overwrites what was there; an empty one leaves the slot alone.
        const ACTIVE_SKILL_INFO limit = m_room.TakeLevelLimitSkill(seat);
        if (limit.iSkillUID > 0) GetGamePlayInfo(seat)->m_stPendingSkill[PENDING_SKILL_LEVEL_UP] = limit;
    }
    if (moneyBonus) {
        const int64_t total = m_room.GetEtcRoomInfo()->tWinTotGainMoney;
        deliver(23016, &total, sizeof(total));
    }
    m_skills.SkillActiveTurnStart(GetNowTurnPNum());
    if (m_room.IsOpeningFestivalScriptedAway(GetMaxValidBlockNum())) {
        SetTurnState(STORYMODE_TURN_STATE_START_END_DIALOGBOX, GetNowTurnPNum(), false, false, 0);
        return;
    }
    DotoCreateFestival(m_room.GetEtcRoomInfo());
    // The wait of 3 seconds is used only when festival multiples exist; with none the opening
    // moves on at once.
    SetTurnState(STORYMODE_TURN_STATE_START_END_DIALOGBOX, GetNowTurnPNum(), false, false,
                 GetFestivalMultiples().empty() ? 0 : 3);
}

bool CBoardProcessClient::ProcessStoryModeEndState(int state) {
    CStoryModeManager* manager = stories();
    switch (state) {
        case STORYMODE_TURN_STATE_END_QUEST_EFFECT:
            if (CStoryModeEventManager* manager2 = events()) {
                manager2->UpdateRealTimeEvent();
                if (manager2->getIsSpecialBonusComplete()) SendSpecialBonusUpdate(0, true, 0);
            }
            SetTurnState(STORYMODE_TURN_STATE_END_EFFECT, 0, false, false, 1);
            return true;
        case STORYMODE_TURN_STATE_END_EFFECT: {
            stSSC_STORYMODE_GAMEEND end{};
            end.iResult = m_room.GetFinishType();
            end.bWin = IsWinCondition() ? 1 : 0;
            deliver(SSC_STORYMODE_GAMEEND, &end, sizeof(end));
            const int finish = m_room.GetFinishType();
            const bool bossKill = finish >= FinishType_Boss_Kill_1 && finish <= FinishType_Boss_Kill_4;
            // Finish types from FinishType_Boss_Kill_1 to FinishType_Boss_Kill_4 wait 5 seconds
            // before the closing talk box, the others 4.
            SetTurnState(STORYMODE_TURN_STATE_END_DIALOGBOX, 0, false, false, bossKill ? 5 : 4);
            return true;
        }
        case STORYMODE_TURN_STATE_END_DIALOGBOX: {
            const bool won = IsWinCondition();
            if (won) raise(eSTORYMODE_CONDITIONTYPE_END_WIN, 1);
            else raise(eSTORYMODE_CONDITIONTYPE_END_LOSE, m_room.GetWinnerSeat() == 0 ? 1 : m_room.GetWinnerSeat());
            if (ProcessDialogBox(eDIALOGBOX_END_PROCESSTURN, -1, 0)) return true;
            int seconds = 3;
            // A forced ending shortens the last wait from 3 seconds to none after a win and to 1
            // after a loss.
            if (manager && manager->getForcedTurnState()) seconds = won ? 0 : 1;
            SetTurnState(STORYMODE_TURN_STATE_END, 0, false, false, seconds);
            return true;
        }
        case STORYMODE_TURN_STATE_END:
            if (CNetworkManager* relay = cSingleton<CNetworkManager>::getInstance()) relay->EndStoryMode_SendGameEndPacket(false);
            // Clearing the mark ends the special branch in ProcessBoardProcess. No new state is
            // set, and the deadline is already spent, so this state does not fire again on a timed
            // pass.
            m_room.SetGameEnded(false);
            if (manager) manager->setForcedTurnState(false);
            return true;
        default:
            return false;
    }
}

void CBoardProcessClient::DotoNextTurn() {
    if (ProcessTurnStateSpecialStageModeEnd()) return;
    const int seat = GetNowTurnPNum();
    if (seat == 0) {
        // The rollback is done while the turn still belongs to seat 0, judged by the block it is
        // leaving.
        const int kind = GetPosType(GetGamePlayInfo(0) ? GetPlayerBlock(0) : -1);
        if (kind == PosType_Macau || kind == PosType_Kangwon) RollbackMacauPercent();
    }
    if (CStoryModeEventManager* manager = events()) manager->UpdateRealTimeEvent();
    // The turn changes hands only if no queued event has played and the closing states have not
    // begun. Otherwise the current seat keeps the turn and control drops to the beach count below.
    if (!ProcessOccurEvent(eDIALOGBOX_END_NEXTTURN) && GetTurnState() <= STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT) {
        ChecktoCompletedSpecialBonus();
        UpdateStoryModeSpecialBonus();
        if (DotoNextTurn_TurnChanged1()) {
            CStoryModeManager* manager = stories();
            if (isComputer(GetNowTurnPNum()) && manager && manager->getAiTurnOff()) {
                // With computer turns switched off, a computer's turn is passed on at once by
                // calling this method again, so its turn-start step is not run.
                DotoNextTurn();
                return;
            }
            DotoNextTurn_TurnChanged2();
        } else if (IsEventCheck()) {
            SendGameUIVisible(2, true);
        }
        return;
    }
    if (!validSeat(seat)) return;
    const int block = GetPlayerBlock(seat);
    // Remembering the block keeps repeated calls for the same stop, such as the one after a talk
    // box closes, from counting it twice. The counter stops at 3, though an owned block is still
    // reported then.
    if (GetPosType(block) == PosType_Beach && block != m_lastCountedBlock) {
        m_lastCountedBlock = block;
        stSTRUCT_INFO* record = CBoardProcessBase::GetStructInfo(block);
        if (record && record->bOwnerFlag) {
            if (record->iPayTollCnt < 3) ++record->iPayTollCnt;
            SendRgnChanged(seat, block, 0);
        }
    }
}

void CBoardProcessClient::DotoNextTurn_TurnChanged2() {
    if (IsEventCheck()) SendGameUIVisible(2, true);
    if (CStoryModeManager* manager = stories())
        manager->setTurnCount(m_room.GetRoomInfo()->shMAXGameTurnCount - m_room.GetRoomInfo()->shLeftGameTurnCount);
    if (!CheckSpecialStageMode()) CBoardProcessBase::DotoNextTurn_TurnChanged2();
}

bool CBoardProcessClient::IsSpecialStageModeType(int mode) {
    return IsSpecialStageMode() && GetSpecialModeType() == mode;
}

bool CBoardProcessClient::CheckSpecialStageMode() {
    if (!m_special) return false;
    CStoryModeManager* manager = stories();
    // A computer's turn that is going to be skipped must not start a special stage.
    if (isComputer(GetNowTurnPNum()) && manager && manager->getAiTurnOff()) return false;
    m_sleighDone = false;
    return m_special->checktoModeStart();
}

// ---- Special stages ----

void CBoardProcessClient::CreateSpecialStageProcess() {
    // A second call keeps the running process and its progress; DeleteSpecialStageProcess has to
    // come first to start afresh.
    if (m_special) return;
    m_special = std::make_unique<CBoardSpecialStageProcess>();
    m_special->init(this);
}

void CBoardProcessClient::DeleteSpecialStageProcess() { m_special.reset(); }

bool CBoardProcessClient::ProcessTurnStateSpecialStageMode(bool timed, int step) {
    if (!m_special) return false;
    if (m_special->preProcess(timed, step)) m_special->mainProcess();
    // The state is read after the process has run, since that may have changed it. Only states
    // after STORYMODE_TURN_STATE_START_END, up to and including the after-effect state, are
    // claimed, so the opening and closing states still reach the story handlers.
    const int state = GetTurnState();
    return IsSpecialModeActive() && state > STORYMODE_TURN_STATE_START_END && state <= STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT;
}

bool CBoardProcessClient::ProcessTurnStateSpecialStageModeEnd() { return m_special && m_special->endProcess(); }

bool CBoardProcessClient::IsThemeParkNight() { return m_room.IsThemeParkOpenNight(); }

bool CBoardProcessClient::CheckStoryModeGameEnd() {
    if (IsSpecialStageMode()) return false;
    // Must come before the State test, because the update can itself end the game in an episode
    // quest.
    UpdateStoryModeSpecialBonus();
    return m_room.GetRoomInfo()->State != 1;
}

int CBoardProcessClient::get_action_play(int actionType, int* out, bool next) {
    CRoomBase* room = GetRoom();
    const PLAYSTATE* play = GetPlayState(GetNowTurnPNum());
    if (!room || !room->m_bReadyAction || !play) return 0;
    const READYACTION& side = play->bAIPlayer ? room->m_AIReadyAction : room->m_UserReadyAction;
    const READYACTION_TABLE& table = play->bAIPlayer ? room->m_mapAIReadyAction : room->m_mapUserReadyAction;
    // The script is the computer's or the user's by the current seat's flag. It is read at the
    // current step, or one step ahead when next is set; the step itself is not advanced here.
    return side.get_action_play(table, side.GetStep() + (next ? 1 : 0), actionType, out);
}

// ---- Talk boxes and occur events ----

bool CBoardProcessClient::ProcessDialogBox(int end, int index, int value) {
    // An index of -1 means the newest unplayed dialog in the queue, which this lookup also marks
    // as played. If there is none the result stays -1 and no box is sent.
    if (index == -1) index = GetOccurEventValue(eSTORYMODE_EVENT_OCCUR_DIALOG);
    if (index < 0) return false;
    if (end != eDIALOGBOX_END_NONE) SetDialogBoxEndProcess(end);
    SendDialogBox(index, value);
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    return true;
}

void CBoardProcessClient::SendDialogBox(int index, int value) {
    stSSC_STORYMODE_DIALOGBOX box{index, value};
    deliver(SSC_STORYMODE_DIALOGBOX, &box, sizeof(box));
}

void CBoardProcessClient::AddOccurEvent(int kind, int value, int group) {
    m_occur.push_back({passiveKind(kind) ? 1 : 0, kind, value, group, false});
}

int CBoardProcessClient::GetOccurEventValue(int kind) {
    // Searches from the newest entry and only marks the match as played; ProcessOccurEvent erases
    // it later. Since -1 stands for nothing found, a stored value of -1 looks the same to the
    // caller.
    for (auto at = m_occur.rbegin(); at != m_occur.rend(); ++at) {
        if (at->bPlayFlag || at->nOccurEvent != kind) continue;
        at->bPlayFlag = true;
        return at->nOccurEventValue;
    }
    return -1;
}

// Plays one event for the current seat and returns false for kinds it does not know. A talk box
// takes over the end code. The other kinds set the next step themselves, so they reset the
// caller's code to none, and a talk box played later in the same walk will not resume the turn a
// second time.
bool CBoardProcessClient::PlayOccurEvent(int& end, int kind, int value) {
    const int seat = GetNowTurnPNum();
    switch (kind) {
        case eSTORYMODE_EVENT_OCCUR_DIALOG:
            ProcessDialogBox(end, value, 0);
            return true;
        case eSTORYMODE_EVENT_OCCUR_MOVE:
            DotoMovePlayer(seat, value, 1);
            break;
        case eSTORYMODE_EVENT_OCCUR_GAMEMONEYADD:
            // The money goes to seat 0 whoever's turn it is, while the state that follows belongs
            // to the current seat.
            AddPlayMoney(0, value);
            SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, seat, false, false, 2);
            break;
        case eSTORYMODE_EVENT_OCCUR_DICE_THROW:
            askThrow();
            break;
        default:
            return false;
    }
    end = eDIALOGBOX_END_NONE;
    m_room.ClearTurnMarks();
    return true;
}

void CBoardProcessClient::playOccurGroup(int group, int& end) {
    for (OccurEvent& event : m_occur) {
        if (event.nGroupIndex != group || event.bPlayFlag) continue;
        event.bPlayFlag = true;
        // Passive entries of the group are marked as played without running, so they leave the
        // queue together with the rest of the group.
        if (!event.nOccurType) PlayOccurEvent(end, event.nOccurEvent, event.nOccurEventValue);
    }
    if (CStoryModeEventManager* manager = events()) manager->DeleteGroupNormalEvent(group);
}

bool CBoardProcessClient::ProcessOccurEvent(int end) {
    bool played = false;
    bool groupSeen = false;
    int group = 0;
    // Playing may add events: walk by index from the newest entry as it stands now.
    for (int i = static_cast<int>(m_occur.size()) - 1; i >= 0; --i) {
        // The index is tested again because playing an event may also shorten the list. The entry
        // is copied below since growth of the list could move it.
        if (i >= static_cast<int>(m_occur.size())) continue;
        OccurEvent event = m_occur[i];
        if (event.bPlayFlag || event.nOccurType) continue;
        // Marked before it is played, so a nested walk of the queue does not play the same entry
        // again.
        m_occur[i].bPlayFlag = true;
        if (event.nOccurEvent == eSTORYMODE_EVENT_OCCUR_GROUP_DELETE) {
            groupSeen = true;
            // The group is handled after the walk. If several such entries are queued, the oldest
            // one decides, because the walk goes from newest to oldest and overwrites the number.
            group = event.nOccurEventValue;
            continue;
        }
        if (PlayOccurEvent(end, event.nOccurEvent, event.nOccurEventValue)) played = true;
    }
    if (groupSeen) playOccurGroup(group, end);
    for (auto at = m_occur.begin(); at != m_occur.end();) at = at->bPlayFlag ? m_occur.erase(at) : at + 1;
    return played;
}

// ---- Reports ----

void CBoardProcessClient::SendGameUIVisible(int part, bool visible) {
    stSSC_STORYMODE_GAMEUIVISIBLE body{part, static_cast<uint8_t>(visible ? 1 : 0)};
    deliver(SSC_STORYMODE_GAMEUIVISIBLE, &body, sizeof(body));
}

void CBoardProcessClient::SendSpecialBonusUpdate(int kind, bool completed, int value) {
    if (IsSpecialStageMode() || IsEpisodeQuestMode()) return;
    const int bits = GetBitFlag_CurrentSpecialBonus();
    // New bits are those not yet announced: with 1 announced and 5 achieved now, 5 & ~1 gives 4. A
    // progress report carries 0 here.
    stSpecialBonusReport report{bits, completed ? bits & ~m_announcedBits : 0, kind,
                                static_cast<uint8_t>(completed ? 1 : 0), value};
    deliver(SSC_STORYMODE_SPEICALBONUS, &report, sizeof(report));
    if (!completed) return;
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS);
    // Only completed reports move the announced bits forward, so progress reports in between do
    // not hide a bonus from the next completion.
    m_announcedBits = bits;
}

void CBoardProcessClient::UpdateStoryModeSpecialBonus() {
    CStoryModeEventManager* manager = events();
    if (!IsStoryMode() || !manager || !manager->getIsSpecialBonusUpdate()) return;
    if (IsEpisodeQuestMode() && IsEventAchieve_WinCondition()) {
        // The win flag is set before the game is ended, so it is already in place when EndGame
        // runs.
        if (CStoryModeManager* owner = stories()) owner->setIsGameWinFlag(true);
        m_room.EndGame();
    } else {
        SendSpecialBonusUpdate(0, manager->getIsSpecialBonusComplete(), 0);
        // The completion flag is lowered once it has been passed on, so the next update does not
        // announce the same completion again.
        manager->setIsSpecialBonusComplete(false);
    }
    manager->setIsSpecialBonusUpdate(false);
}

void CBoardProcessClient::ChecktoCompletedSpecialBonus() {
    if (IsEventCheck()) raise(eSTORYMODE_CONDITIONTYPE_REACH_POINT, getTotalCheeringPoint());
}

// Returns the per-match state to its starting values; the destructor uses it too. The
// special-stage process goes first because it was given a pointer to this object. A value of -1
// for the last counted block means none, so the first beach stop counts.
void CBoardProcessClient::ClearBoardProcessClient() {
    DeleteSpecialStageProcess();
    m_sleighDone = false;
    m_sleighReached = false;
    m_pullSleigh = -1;
    m_occur.clear();
    m_pendingEndSet = false;
    m_pendingEnd = eDIALOGBOX_END_NONE;
    m_backupArmed = false;
    m_backup = stStoryModeTurnState();
    m_announcedBits = 0;
    m_eventDice = false;
    m_checkDiceGauge = false;
    m_moveOnce = false;
    m_firstBuy = false;
    m_lastCountedBlock = -1;
    std::fill(std::begin(m_forcedCard), std::end(m_forcedCard), 0);
}

}  // namespace STORYMODE
