// @file The rule process of a special stage: activation, the step machine, the modes' choices and effects.
#include "story/CBoardSpecialStageProcess.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "rules/IBoardReader.h"
#include "rules/cCiceroneAi.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/GamePacketRecords.h"
#include "rules/RgnTableRecords.h"
#include "rules/StoryPacketRecords.h"
#include "rules/TurnState.h"
#include "story/CBoardProcessClient.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace STORYMODE {
namespace {

#pragma pack(push, 1)
// The structs of this block are sent byte for byte as packet bodies, hence the packing. This one
// serves several packets, and sendExchangeCity puts the choice kind into seat and the seat into
// value.
struct stSeatValue {
    int32_t seat;
    int32_t value;
};
struct stSeatNotice {
    int32_t seat;
    uint8_t zero;
};
struct stTollUp {
    int32_t count;
    int32_t block;
    stSTRUCT_INFO record;
};
struct stBankruptByBomb {
    int32_t seat;
    stSTRUCT_INFO records[40];
};
/// 23003: both blocks of an exchange with their new records.
struct SScChangeCity {
    int32_t seatA;
    int32_t blockA;
    stSTRUCT_INFO recordA;
    int32_t seatB;
    int32_t blockB;
    stSTRUCT_INFO recordB;
};
#pragma pack(pop)
// These checks stop the build when a field, or stSTRUCT_INFO itself, changes size. The numbers
// agree on an 81-byte record: 4 + 40 * 81 = 3244 and 16 + 2 * 81 = 178.
static_assert(sizeof(stSeatNotice) == 5, "30021 is 5 bytes");
static_assert(sizeof(stTollUp) == 89, "30020 with one block is 89 bytes");
static_assert(sizeof(stBankruptByBomb) == 3244, "22011 is 3,244 bytes");
static_assert(sizeof(SScChangeCity) == 178, "23003 is 178 bytes");

constexpr int kMsgAttackChoose = 22027;  ///< the attack-choice packet, here with choice kind 12
constexpr int kMsgChangeCity = 23003;
constexpr int kExchangeChoiceKind = 12;
constexpr int kCharacterBonusSkill = 66;
// Caps the step-by-step rise in DotoThrowFestival; the multiplication in DotoTollUp does not use
// it.
constexpr int kMaxSpecialMultiple = 4;
// The advisor's recommendation kinds of the computer's choices.
constexpr int kRecommendFestival = 114;
constexpr int kRecommendMagicBuild = 17467;
constexpr int kRecommendForceTakeOver = 5124;
constexpr int kRecommendExchangeMine = 8753;
constexpr int kRecommendExchangeTheirs = 28724;

/// The advisor's candidates of a recommendation kind for the server seat, best first. False when the advisor
/// sees no board (a game without its board view): the caller then picks from the engine's records.
bool advisedBlocks(int flags, int seat, std::vector<stBlockCompare>* list) {
    IBoardReader* reader = cCiceroneAi::GetBoardReader();
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!reader || !reader->HasBoard() || !room) return false;
    // The engine counts server seats while the advisor takes the room's own player number, so the
    // seat is converted first.
    cSingleton<cCiceroneAi>::sharedClass()->GetRecommendBlock(flags, room->GetPNum_ByServPN(seat), list);
    return true;
}

/// The advisor's best block (-1 none) in `block`; false when it sees no board.
bool advisedBlock(int flags, int seat, int* block) {
    std::vector<stBlockCompare> list;
    // True with a block of -1 means that the advisor looked and found nothing. Callers then give
    // up the choice, and they search the records themselves only on false.
    if (!advisedBlocks(flags, seat, &list)) return false;
    *block = list.empty() ? -1 : list.front().iBlock;
    return true;
}

CStorySpecialStageModeManager* specials() { return cSingleton<CStorySpecialStageModeManager>::sharedClass(); }

bool cityKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }

// Counts the kinds that are built, not their price or toll.
int64_t structCount(const stSTRUCT_INFO* record) {
    int64_t count = 0;
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) count += IsStructBuild(record, kind) ? 1 : 0;
    return count;
}

}  // namespace

// ---- forwarders ----

USERINFO* CBoardSpecialStageProcess::GetUserInfo(int seat) { return m_engine ? m_engine->GetUserInfo(seat) : nullptr; }
PLAYSTATE* CBoardSpecialStageProcess::GetPlayState(int seat) { return m_engine ? m_engine->GetPlayState(seat) : nullptr; }
CGamePlayInfo* CBoardSpecialStageProcess::GetGamePlayInfo(int seat) {
    return m_engine ? m_engine->GetGamePlayInfo(seat) : nullptr;
}
CRoomBase* CBoardSpecialStageProcess::GetRoom() { return m_engine ? m_engine->GetRoom() : nullptr; }

// Returns an empty static record for a block off the board or without an engine, so callers can
// read fields without a null check. The reference object is shared and must stay unmodified.
const stRgnBlockInfo* CBoardSpecialStageProcess::GetRgnInfo(int block) {
    static const stRgnBlockInfo kNone{};
    const stRgnBlockInfo* info = m_engine && block >= 0 && block < blockCount() ? m_engine->GetRgnInfo(block) : nullptr;
    return info ? info : &kNone;
}

stSTRUCT_INFO* CBoardSpecialStageProcess::getStructInfo(int block) {
    if (!m_engine || block < 0 || block >= blockCount()) return nullptr;
    // The qualified name calls the base class version directly and bypasses an override in the
    // engine class.
    return m_engine->CBoardProcessBase::GetStructInfo(block);
}

void CBoardSpecialStageProcess::SetTurnState(int state, int seat, bool noExtra, bool noSend, int seconds) {
    if (m_engine) m_engine->SetTurnState(state, seat, noExtra, noSend, seconds);
}

void CBoardSpecialStageProcess::SendRgnChanged(int seat, int block, int kind) {
    if (m_engine) m_engine->SendRgnChanged(seat, block, kind);
}

// ---- helpers ----

int CBoardSpecialStageProcess::turnSeat() { return m_engine ? m_engine->GetNowTurnPNum() : -1; }
bool CBoardSpecialStageProcess::humanTurn() { return turnSeat() == 0; }
int CBoardSpecialStageProcess::mode() const { return specials()->getSpecialStageModeType(); }

// The cap keeps block indexes within the fixed arrays of the special stage. Without an engine the
// count is 0, so loops over the board do nothing.
int CBoardSpecialStageProcess::blockCount() {
    return m_engine ? std::min(m_engine->GetMaxValidBlockNum(), SpecialStageMaxBlocks) : 0;
}

int CBoardSpecialStageProcess::blockOf(int seat) {
    const CGamePlayInfo* info = GetGamePlayInfo(seat);
    return info ? static_cast<int>(info->m_iPos) : -1;
}

int CBoardSpecialStageProcess::posType(int block) { return m_engine ? m_engine->GetPosType(block) : PosType_None; }

bool CBoardSpecialStageProcess::ownedByTeam(const stSTRUCT_INFO* record, int seat) {
    // A record from getStructInfo is null when there is no engine, so testing it first also guards
    // the engine call behind it.
    return record && record->bOwnerFlag && m_engine->IsMyAndTeamStruct(record, seat);
}

// Needs an engine. It does not look at whether the block is owned at all, so callers must test
// bOwnerFlag before they pass a record's owner.
bool CBoardSpecialStageProcess::opponentOf(int owner, int seat) {
    return owner != seat && owner != m_engine->GetMyTeamPNum(seat);
}

void CBoardSpecialStageProcess::send(int id, const void* body, int length) {
    if (m_engine) m_engine->SendPacketToAll(id, body, length);
}

void CBoardSpecialStageProcess::notice(int code) {
    if (m_engine) m_engine->SendGameNotify(turnSeat(), code, 0);
}

// Seconds of the turn state in which a choice is awaited: a computer seat gets 1, a human 2, or 0
// for a building choice.
int CBoardSpecialStageProcess::choiceSeconds(int seat, bool build) {
    const PLAYSTATE* play = GetPlayState(seat);
    const bool computer = play && play->bAIPlayer != 0;
    if (build) return computer ? 1 : 0;
    return computer ? 1 : 2;
}

bool CBoardSpecialStageProcess::isSpecialStageTurn() {
    const int state = m_engine ? m_engine->GetTurnState() : 0;
    // A range test: it relies on the special stage states lying in one unbroken run of the
    // enumeration, between these two values.
    return state >= STORYMODE_TURN_STATE_START_END && state <= STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT;
}

bool CBoardSpecialStageProcess::isThroughTurn() {
    const int state = m_engine ? m_engine->GetTurnState() : 0;
    return state == TURN_STATE_CHANGE_STRUCT_ASK || state == TURN_STATE_TAKE_OVER_DECIDE ||
           state == TURN_STATE_TAKE_OVER_DECIDE_EFFECT || state == TURN_STATE_PASS_MONEY_EFFECT ||
           state == TURN_STATE_ASK_STRUCT_BUILD_EFFECT;
}

// ---- activation ----

bool CBoardSpecialStageProcess::checktoModeStart() {
    // Clears a step left over from an earlier turn before anything can return.
    m_step = eSpecialStageStep_None;
    CStoryModeManager* stories = cSingleton<CStoryModeManager>::getInstance();
    if (!m_engine || !stories || !stories->getSpecialStageCheck()) return false;
    const int seat = turnSeat();
    // The order matters: CheckModeActive has to come first, because isPossibleNextStep may switch
    // the mode off again for this turn.
    if (!specials()->CheckModeActive(stories->getTurnCount(), seat) || !isPossibleNextStep()) return false;
    if (canUseSpecialModeEffect()) {
        SetTurnState(STORYMODE_TURN_STATE_START_SPECIALSTAGEMODE, seat, false, false, 0);
        m_step = eSpecialStageStep_SendNotify;
    } else {
        // Nothing to do in this mode for the seat: the state lasts one second and turnProcess then
        // ends the stage, so the turn still passes through the normal closing path.
        SetTurnState(STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT, seat, false, false, 1);
        m_step = eSpecialStageStep_MainProcessing;
    }
    return true;
}

// Not a pure query. On a refusal it also clears the active flag, so the later steps of the stage
// do not start.
bool CBoardSpecialStageProcess::isPossibleNextStep() {
    if (!m_engine) return false;
    const int seat = turnSeat();
    if (mode() == STORYMODE_SPECIALSTAGE_MODE_DICE_CONTROL) {
        const int kind = posType(blockOf(seat));
        // A throw that must travel or escape is not a controlled throw.
        if (kind == PosType_SpaceTravel || kind == PosType_TrainTravel || kind == PosType_DesertedIsland ||
            kind == PosType_Prison) {
            specials()->setIsSpecialStageModeActive(false);
            return false;
        }
    } else if (mode() == STORYMODE_SPECIALSTAGE_MODE_SLEIGH && m_engine->getSleighDone()) {
        specials()->setIsSpecialStageModeActive(false);
        return false;
    }
    return true;
}

// Checks whether the mode has a possible target for the seat on turn. One pass over the board
// gathers four facts and the switch uses the one its mode needs. As a side effect a refusal in the
// festival, building, takeover and exchange modes sends a notice.
bool CBoardSpecialStageProcess::canUseSpecialModeEffect() {
    if (!m_engine) return false;
    const int seat = turnSeat();
    const int count = blockCount();
    bool mine = false, build = false, takeable = false, theirs = false;
    for (int block = 0; block < count; ++block) {
        const stSTRUCT_INFO* record = getStructInfo(block);
        const int kind = posType(block);
        if (!record) continue;
        const bool landmark = IsStructBuild(record, 4);
        const bool owned = record->bOwnerFlag != 0;
        const bool team = ownedByTeam(record, seat);
        if (team) mine = true;
        // A city block can be built on when nobody owns it, or when the team owns it and it has no
        // landmark yet.
        if (kind == PosType_State && (!owned || (team && !landmark))) build = true;
        if ((kind == PosType_Tour || kind == PosType_Beach) && !owned && !IsStructBuild(record, 0)) build = true;
        // Blocks with a landmark cannot be taken or exchanged, so they do not count as targets.
        if (owned && !team && !landmark && cityKind(kind)) {
            theirs = true;
            if (kind == PosType_State) takeable = true;
        }
    }
    switch (mode()) {
        case STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB:
            // There must be a block left to put a bomb on, or the seat must already carry one to
            // throw.
            return specials()->getTotalBombCount() < count || specials()->IsHaveBomb(seat);
        case STORYMODE_SPECIALSTAGE_MODE_THROW_FESTIVAL:
            if (!mine) notice(5);
            return mine;
        case STORYMODE_SPECIALSTAGE_MODE_MAGICSTRUCT:
            if (!build) notice(7);
            return build;
        case STORYMODE_SPECIALSTAGE_MODE_FORCE_TAKE_OVER:
            if (!takeable) notice(7);
            return takeable;
        case STORYMODE_SPECIALSTAGE_MODE_EXCHANGE_CITY: {
            // A second pass is needed because mine above also accepts a partner's block, while
            // exchange() insists on a block of the seat itself that has no landmark.
            bool ownFree = false;
            for (int block = 0; block < count; ++block) {
                const stSTRUCT_INFO* record = getStructInfo(block);
                if (record && record->bOwnerFlag && static_cast<int>(record->OwnerServPNum) == seat &&
                    !IsStructBuild(record, 4) && cityKind(posType(block)))
                    ownFree = true;
            }
            if (!(ownFree && theirs)) notice(12);
            return ownFree && theirs;
        }
        default:
            return true;
    }
}

// ---- the step machine ----

bool CBoardSpecialStageProcess::preProcess(bool timed, int step) {
    if (!m_engine) return false;
    // Runs before the active check, so a token that passes a bomb or a sleigh is noticed even
    // while the mode is not firing.
    preTurnProcess();
    if (!specials()->getIsSpecialStageModeActive()) return false;
    // A step given by the caller replaces the stored one; eSpecialStageStep_None leaves it alone.
    if (step != eSpecialStageStep_None) m_step = step;
    // With timed set, a pending step waits until the turn's deadline has passed.
    if (m_step != eSpecialStageStep_None && timed && m_engine->GetNowTick() < m_engine->GetLimitTurnTime64()) return false;
    const int seat = turnSeat();
    switch (m_step) {
        case eSpecialStageStep_SendNotify:
            return checktoNotify();
        case eSpecialStageStep_Waiting:
            if (!isSpecialStageTurn()) return false;
            m_step = eSpecialStageStep_PreProcessing;
            return true;
        case eSpecialStageStep_Waiting_MyTurn:
            // A human who switches to full auto-play during the choice is handled like a computer
            // from here on, so the stage does not wait for an answer.
            if (GetPlayState(seat) && GetPlayState(seat)->cAutoPlay == 2) m_step = eSpecialStageStep_MainProcessing;
            return true;
        case eSpecialStageStep_EndProcessing:
            // Hands the turn on but leaves m_step at EndProcessing; mainProcess is what resets it
            // to None.
            endSpecialStageMode();
            return true;
        default:
            return true;
    }
}

// The bomb mode is excluded whatever its row says, so checktoNotify sends it through sendPreNotify
// until m_preNotified is set.
bool CBoardSpecialStageProcess::isShowNoticePopup() {
    const _STORYMODE_MODEINFO* row = m_engine ? specials()->getModeInfo() : nullptr;
    return row && row->NoticeOnOff != 0 && mode() != STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB;
}

bool CBoardSpecialStageProcess::checktoNotify() {
    if (!m_engine) return false;
    // Without a popup sendPreNotify chooses the next step itself, hence the false and the
    // untouched step here. Once m_preNotified is set, as for a seat about to throw its bomb, the
    // announcement below goes ahead.
    if (!m_preNotified && !isShowNoticePopup()) {
        sendPreNotify();
        return false;
    }
    // A computer's turn is not announced except in the sleigh mode. The step goes to Waiting
    // either way.
    if (humanTurn() || mode() == STORYMODE_SPECIALSTAGE_MODE_SLEIGH) sendNotify();
    m_step = eSpecialStageStep_Waiting;
    return true;
}

void CBoardSpecialStageProcess::sendNotify() {
    if (!m_engine) return;
    const int seat = turnSeat();
    const stSeatNotice body{seat, 0};
    send(SSC_STORYMODE_NOTICE_MODE, &body, sizeof(body));
    // The game is stopped while the announcement is on show.
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE);
    SetTurnState(STORYMODE_TURN_STATE_NOTICE_MODE, seat, false, false, 0);
}

void CBoardSpecialStageProcess::sendChangePos() {
    const int real = specials()->getRealPos();
    if (!m_engine || real < 0) return;
    // The real position holds the starting block in its upper 16 bits and the target in the lower
    // ones, as packed by ProcessForceTakeOver_Auto. A negative value means that none is stored.
    const stSSC_STORYMODE_CHANGE_PLAYER_POS body{turnSeat(), real >> 16};
    send(SSC_STORYMODE_CHANGE_PLAYER_POS, &body, sizeof(body));
}

void CBoardSpecialStageProcess::setProcessTime(int seconds) {
    if (m_engine) m_engine->SetTurnDeadlineFromNow(seconds);
}

// Carries out the current step. PreProcessing opens the mode's choice, then a human waits for an
// answer in Waiting_MyTurn while the other seats go straight on to turnProcess.
void CBoardSpecialStageProcess::mainProcess() {
    switch (m_step) {
        case eSpecialStageStep_PreProcessing:
            if (!sendActive()) m_step = eSpecialStageStep_EndProcessing;
            else m_step = humanTurn() ? eSpecialStageStep_Waiting_MyTurn : eSpecialStageStep_MainProcessing;
            break;
        case eSpecialStageStep_MainProcessing:
            turnProcess();
            break;
        case eSpecialStageStep_EndProcessing:
            m_step = eSpecialStageStep_None;
            break;
        default:
            break;
    }
}

// Opens the choice of the current mode. False means that the mode has nothing to choose, and
// mainProcess then ends the stage.
bool CBoardSpecialStageProcess::sendActive() {
    if (!m_engine) return false;
    switch (mode()) {
        case STORYMODE_SPECIALSTAGE_MODE_DICE_CONTROL:
            return false;
        case STORYMODE_SPECIALSTAGE_MODE_SLEIGH:
            if (specials()->getSleighCnt() < SpecialStageMaxSleigh) sendCreateSleigh();
            // Marks the sleigh as dealt with even when no more could be created;
            // isPossibleNextStep refuses the mode as long as this is set.
            m_engine->setSleighDone(true);
            return false;
        case STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB:
            sendThrowBomb();
            return true;
        case STORYMODE_SPECIALSTAGE_MODE_THROW_FESTIVAL:
            sendThrowFestival();
            return true;
        case STORYMODE_SPECIALSTAGE_MODE_MAGICSTRUCT:
            sendMagicStruct();
            return true;
        case STORYMODE_SPECIALSTAGE_MODE_FORCE_TAKE_OVER:
            sendForceTakeOver();
            return true;
        case STORYMODE_SPECIALSTAGE_MODE_EXCHANGE_CITY:
            sendExchangeCity();
            return true;
        default:
            return true;
    }
}

// Takes the place of the announcement for modes without a popup. Dice control does its whole work
// here, the bomb mode either lays new bombs or prepares a throw, and the rest goes on to its
// choice.
void CBoardSpecialStageProcess::sendPreNotify() {
    if (!m_engine) return;
    const int seat = turnSeat();
    CStorySpecialStageModeManager* manager = specials();
    if (mode() == STORYMODE_SPECIALSTAGE_MODE_DICE_CONTROL) {
        const int most = m_engine->GetMaxDiceGatherCount();
        // Fills the gather count to its maximum for this turn's throw.
        if (most > 0 && GetGamePlayInfo(seat)) GetGamePlayInfo(seat)->m_iDiceGatherCount = most;
        // Outlasts the active flag on purpose: CBoardProcessClient::ProcessDoneThrowDice asks for
        // it after the stage has closed, and endProcess clears it at the end of the turn.
        manager->setHideAbilityEffect(true);
        m_step = eSpecialStageStep_EndProcessing;
    } else if (mode() == STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB) {
        CStoryModeManager* stories = cSingleton<CStoryModeManager>::getInstance();
        if (manager->IsActiveTurn(stories ? stories->getTurnCount() : 0)) {
            // -1 lets the blocks be drawn at random. The state set there leads turnProcess to the
            // CREATE_BOMB case.
            sendCreateBomb(-1, false);
            m_step = eSpecialStageStep_MainProcessing;
        } else if (manager->IsHaveBomb(seat)) {
            // Returns to the announcement step; m_preNotified, set below, makes checktoNotify
            // announce the throw this time instead of coming back here.
            SetTurnState(STORYMODE_TURN_STATE_START_SPECIALSTAGEMODE, seat, false, false, 0);
            m_step = eSpecialStageStep_SendNotify;
            m_preNotified = true;
        } else {
            m_step = eSpecialStageStep_EndProcessing;
        }
    } else {
        m_step = eSpecialStageStep_Waiting;  // a mode without an announcement goes to its choice
    }
}

// Acts on the turn state that the send methods set. With auto-play 2 the method ending in _Auto
// makes the choice, otherwise the Doto method applies what the player's request left in the game
// info.
void CBoardSpecialStageProcess::turnProcess() {
    if (!m_engine) return;
    const int seat = turnSeat();
    const bool automatic = GetPlayState(seat) && GetPlayState(seat)->cAutoPlay == 2;
    switch (m_engine->GetTurnState()) {
        case STORYMODE_TURN_STATE_MAGICSTRUCT:
            if (automatic) ProcessChangeStructMagic_Auto();
            else DotoMagicBuild();
            break;
        case STORYMODE_TURN_STATE_FORCETAKEOVER:
            if (automatic) {
                ProcessForceTakeOver_Auto();
            } else if (!m_engine->DotoAskTakeOver(blockOf(seat), seat)) {
                m_step = eSpecialStageStep_EndProcessing;
            }
            break;
        case STORYMODE_TURN_STATE_EXCHANGE_CITY:
            if (automatic) ProcessExchangeCity_Auto();
            else DoToExchangeCity();
            break;
        case STORYMODE_TURN_STATE_THROW_FESTIVAL:
            if (automatic) ProcessThrowFestival_Auto();
            else DotoThrowFestival();
            break;
        case STORYMODE_TURN_STATE_CREATE_BOMB:
            // After laying bombs the seat either carries one or is finished. A human first sees
            // the announcement, while a computer throws directly and comes back here in the
            // THROW_BOMB state.
            if (!specials()->IsHaveBomb(seat)) {
                m_step = eSpecialStageStep_EndProcessing;
            } else if (humanTurn()) {
                m_preNotified = true;
                m_step = eSpecialStageStep_SendNotify;
            } else {
                sendThrowBomb();
            }
            break;
        case STORYMODE_TURN_STATE_THROW_BOMB:
            // Without dice given, the engine takes them from the gauge or draws them, and leads
            // the throw to DotoThrowBomb.
            m_engine->ProcessDoneThrowDice(nullptr, false, false);
            break;
        case STORYMODE_TURN_STATE_END_EXPLODE_BOMB: {
            auto* bytes = reinterpret_cast<uint8_t*>(GetPlayState(seat));
            // Resets the backward flag that DotoThrowBomb may have set, so that it does not turn
            // later moves around. The state is sent just when it changed.
            if (bytes && bytes[26]) {
                bytes[26] = 0;
                m_engine->SendGkState(seat);
            }
            m_step = eSpecialStageStep_EndProcessing;
            break;
        }
        case STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT:
            m_step = eSpecialStageStep_EndProcessing;
            break;
        default:
            break;
    }
}

void CBoardSpecialStageProcess::preTurnProcess() {
    if (!m_engine) return;
    const int state = m_engine->GetTurnState();
    // The block under the token matters just in the states of a move; in other states it would be
    // handled again without the token having arrived anywhere.
    if (state != TURN_STATE_MOVE_PLAYER && state != TURN_STATE_MUST_SELL_FOR_TOLL && state != TURN_STATE_MOVE_PLAYER_GATE &&
        state != TURN_STATE_MOVE_PLAYER_END)
        return;
    ProcessBoardBlock(blockOf(turnSeat()));
}

void CBoardSpecialStageProcess::ProcessBoardBlock(int block) {
    if (!m_engine) return;
    CStorySpecialStageModeManager* manager = specials();
    if (mode() == STORYMODE_SPECIALSTAGE_MODE_SLEIGH && m_engine->GetMapKind() == MapKind_ThemePark) {
        const stSTRUCT_INFO* record = getStructInfo(block);
        // Slots of sleighs not yet created are skipped, and a block with a black hole does not
        // count as reached.
        for (int index = 0; index < SpecialStageMaxSleigh; ++index)
            if (manager->GetSleighCreated(index) && manager->GetSleighPos(index) == block && record && !record->cBlackHole)
                m_engine->setSleighReached(true);
    } else if (mode() == STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB) {
        ProcessGetBomb(block);
    }
}

// Moves a bomb from the board to the seat on turn. False means that there was no bomb to pick up
// and nothing changed.
bool CBoardSpecialStageProcess::ProcessGetBomb(int block) {
    CStorySpecialStageModeManager* manager = specials();
    if (!m_engine || block >= blockCount() || !manager->IsCreatedBomb(block)) return false;
    const int seat = turnSeat();
    // The bomb leaves the board before it goes to the player, so a second call for the same block
    // finds nothing.
    manager->UpdateBomb(block, false);
    manager->UpdateBombInPlayer(seat, true);
    // The pick-up is shown before the stop: the client's bomb effect releases the flag (30023).
    const int32_t body[3] = {1, block, seat};
    send(SSC_STORYMODE_GETBOMB, body, sizeof(body));
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_GETBOMB);
    return true;
}

// Cleans up at the end of a turn. True means that the stage has started another round for the same
// seat and the turn must not pass yet.
bool CBoardSpecialStageProcess::endProcess() {
    if (!m_engine) return false;
    CStorySpecialStageModeManager* manager = specials();
    const int seat = turnSeat();
    if (mode() == STORYMODE_SPECIALSTAGE_MODE_FORCE_TAKE_OVER && manager->getRealPos() >= 0) {
        // In a forced takeover the token was put on the target block just for the question, so the
        // starting block is taken back from the upper half.
        if (CGamePlayInfo* info = GetGamePlayInfo(seat)) info->m_iPos = manager->getRealPos() >> 16;
        // The board shows the token back where the turn started.
        sendChangePos();
        // Cleared after sendChangePos, which still needs the value.
        manager->setRealPos(-1);
    }
    // A further round starts when at least one sleigh exists, another slot is free and the newest
    // one stands on the second sleigh position.
    if (mode() == STORYMODE_SPECIALSTAGE_MODE_SLEIGH && manager->getSleighCnt() < SpecialStageMaxSleigh &&
        manager->getSleighCnt() > 0 &&
        manager->GetSleighPos(manager->getSleighCnt() - 1) == SpecialStageSecondSleighPos) {
        manager->setIsSpecialStageModeActive(true);
        SetTurnState(STORYMODE_TURN_STATE_START_SPECIALSTAGEMODE, seat, false, false, 0);
        m_step = eSpecialStageStep_SendNotify;
        // Makes endSpecialStageMode leave through DotoNextTurn_TurnChanged2 instead of passing the
        // turn in the ordinary way.
        m_repeat = true;
        return true;
    }
    manager->setHideAbilityEffect(false);
    if (manager->getIsSpecialStageModeActive()) {
        // The turn passes here: the firing closes without passing it a second time.
        manager->setIsSpecialStageModeActive(false);
        m_preNotified = false;
        m_repeat = false;
        m_step = eSpecialStageStep_None;
    }
    return false;
}

void CBoardSpecialStageProcess::endSpecialStageMode() {
    if (!m_engine) return;
    specials()->setIsSpecialStageModeActive(false);
    m_preNotified = false;
    // The flag is copied and all marks are cleared before the turn is handed on, so a mode that
    // starts during that call finds a clean state and is not overwritten afterwards.
    const bool repeat = m_repeat;
    m_repeat = false;
    if (repeat) m_engine->DotoNextTurn_TurnChanged2();
    else m_engine->DotoNextTurnParent();
}

// ---- sending the choices ----

void CBoardSpecialStageProcess::sendCreateSleigh() {
    if (!m_engine) return;
    CStorySpecialStageModeManager* manager = specials();
    // The number of sleighs created so far is also the index of the next free slot.
    const int index = manager->getSleighCnt();
    if (index < 0 || index >= SpecialStageMaxSleigh) return;
    manager->CreateSleigh(index);
    const int32_t zero = 0;
    send(SSC_STORYMODE_CREATE_SLEIGH, &zero, sizeof(zero));
}

// Lays bombs, or clears them with remove set. A block of -1 draws each place at random; any other
// value is the place where the search starts.
void CBoardSpecialStageProcess::sendCreateBomb(int block, bool remove) {
    if (!m_engine) return;
    CStorySpecialStageModeManager* manager = specials();
    const _STORYMODE_MODEINFO* row = manager->getModeInfo();
    const int count = blockCount();
    if (!row || count <= 0) {
        m_step = eSpecialStageStep_EndProcessing;
        return;
    }
    const int32_t perThrow = row->BlockCnt;  // packed: read by value
    // No more bombs than free blocks: with 32 blocks, 30 bombs and 3 per throw, n is 2. The lower
    // bound of 0 covers a board that is already full.
    const int n = std::max(0, std::min<int>(perThrow, count - manager->getTotalBombCount()));
    std::vector<int32_t> placed;
    for (int i = 0; i < n; ++i) {
        int at = block >= 0 ? block : GetBigRandomValue(0, count - 1);
        if (at >= count) at = 0;
        if (remove) {
            manager->UpdateBomb(at, false);
            continue;
        }
        // A taken block moves the bomb on to the next free one and wraps at the end, so after
        // block 31 of 32 comes block 0. The tries are limited to one round of the board.
        for (int tries = 0; tries < count && manager->IsCreatedBomb(at); ++tries) at = at + 1 < count ? at + 1 : 0;
        if (manager->IsCreatedBomb(at)) break;
        placed.push_back(at);
        manager->UpdateBomb(at, true);
    }
    // The packet has no fixed length: the count, then the blocks, then the seat. Bombs on 4 and 9
    // laid by seat 1 give 2, 4, 9, 1, which is 16 bytes.
    std::vector<int32_t> body;
    body.push_back(static_cast<int32_t>(placed.size()));
    body.insert(body.end(), placed.begin(), placed.end());
    body.push_back(turnSeat());
    send(SSC_STORYMODE_CREATEBOMB, body.data(), static_cast<int>(body.size() * sizeof(int32_t)));
    SetTurnState(STORYMODE_TURN_STATE_CREATE_BOMB, turnSeat(), false, false, 4);
}

void CBoardSpecialStageProcess::sendThrowBomb() {
    if (!m_engine) return;
    const int seat = turnSeat();
    SetTurnState(STORYMODE_TURN_STATE_THROW_BOMB, seat, true, false, choiceSeconds(seat, false));
    const int32_t body = seat;
    send(SSC_STORYMODE_THROWBOMB, &body, sizeof(body));
    // Keeps the stage active for the throw; preProcess stops early when this flag is off.
    specials()->setIsSpecialStageModeActive(true);
}

void CBoardSpecialStageProcess::sendThrowFestival() {
    if (!m_engine) return;
    const int seat = turnSeat();
    const _STORYMODE_MODEINFO* row = specials()->getModeInfo();
    if (!row) {
        m_step = eSpecialStageStep_EndProcessing;
        return;
    }
    SetTurnState(STORYMODE_TURN_STATE_THROW_FESTIVAL, seat, true, false, choiceSeconds(seat, false));
    // The multiple goes along with the seat for the choice; the record itself changes later, in
    // DotoThrowFestival.
    const stSeatValue body{seat, row->nMultiple};
    send(SSC_STORYMODE_THROWFESTIVAL, &body, sizeof(body));
}

void CBoardSpecialStageProcess::sendMagicStruct() {
    if (!m_engine) return;
    const int seat = turnSeat();
    SetTurnState(STORYMODE_TURN_STATE_MAGICSTRUCT, seat, true, false, choiceSeconds(seat, true));
    const CGamePlayInfo* info = GetGamePlayInfo(seat);
    // Sends the lap count with the seat, or 0 when the seat has no game info.
    const stSeatValue body{seat, info ? info->m_iLapCount : 0};
    send(SSC_STORYMODE_MAGICSTRUCT_SELECT, &body, sizeof(body));
}

void CBoardSpecialStageProcess::sendForceTakeOver() {
    if (!m_engine) return;
    const int seat = turnSeat();
    SetTurnState(STORYMODE_TURN_STATE_FORCETAKEOVER, seat, true, false, choiceSeconds(seat, false));
    const int32_t body = seat;
    send(SSC_STORYMODE_FORCETAKEOVER_SELECT, &body, sizeof(body));
}

void CBoardSpecialStageProcess::sendExchangeCity() {
    if (!m_engine) return;
    const int seat = turnSeat();
    SetTurnState(STORYMODE_TURN_STATE_EXCHANGE_CITY, seat, true, false, choiceSeconds(seat, false));
    // The fields are used differently here: seat carries the choice kind and value the seat.
    const stSeatValue body{kExchangeChoiceKind, seat};
    send(kMsgAttackChoose, &body, sizeof(body));
}

// ---- bombs ----

void CBoardSpecialStageProcess::ProcessBombEffect(int block) {
    if (!m_engine || !getStructInfo(block)) return;  // a block off the board explodes nowhere
    CStorySpecialStageModeManager* manager = specials();
    const int thrower = turnSeat();
    const int64_t loss = manager->GetloseMoneybyBomb();
    bool hit = false;
    for (int seat = 0; seat < SpecialStageMaxSeats; ++seat) {
        if (seat == thrower || !m_engine->IsInGame(seat) || GetPlayState(seat)->bBankruptFlag) continue;
        // A partner of the thrower on the same block is spared and does not count as a hit, so the
        // toll can still rise.
        if (blockOf(seat) != block || !opponentOf(seat, thrower)) continue;
        hit = true;
        PLAYSTATE* play = GetPlayState(seat);
        // Money equal to the loss is enough: with 500 against a loss of 500 the player stays in
        // the game with 0. Anything less leads to bankruptcy.
        if (play->tPlayMoney < loss) {
            ProcessBankruptcyByBomb(seat, thrower, loss);
            // Once the game is over neither the other players nor the explosion counter are
            // handled any more.
            if (GetRoom() && GetRoom()->CheckGameOver()) return;
            continue;
        }
        play->tPlayMoney -= loss;
        // The thrower's gain is added with saturation, so a very large sum stops at the limit
        // instead of overflowing.
        GetPlayState(thrower)->tPlayMoney = SaturatingAdd(GetPlayState(thrower)->tPlayMoney, loss);
        ACTIVE_SKILL_INFO none;
        none.Clear();
        m_engine->SendPlayMoneyState(seat, thrower, loss, 2, 1.0f, none, -1);
    }
    if (!hit && cityKind(posType(block))) DotoTollUp(block);
    // Explosions one and two are just counted. The third resets the counter, takes the bomb from
    // the thrower and enters the closing state, where turnProcess ends the stage.
    const int explosions = manager->getExplodeBomb() + 1;
    if (explosions >= 3) {
        manager->setExplodeBomb(0);
        manager->UpdateBombInPlayer(thrower, false);
        SetTurnState(STORYMODE_TURN_STATE_END_EXPLODE_BOMB, thrower, false, false, 2);
    } else {
        manager->setExplodeBomb(explosions);
    }
}

// Raises the special multiple of a block that a bomb hit while no opponent stood on it, and sends
// the new record. A missing mode row or record ends the stage.
void CBoardSpecialStageProcess::DotoTollUp(int block) {
    if (!m_engine) return;
    const _STORYMODE_MODEINFO* row = specials()->getModeInfo();
    stSTRUCT_INFO* record = getStructInfo(block);
    if (!row || !record) {
        m_step = eSpecialStageStep_EndProcessing;
        return;
    }
    // The record is packed, so the field is copied out before it is used in the calculation.
    const int32_t multiple = record->iSpecialMultiple;
    record->iSpecialFlag = 2;
    // The first bomb sets the multiple and later ones multiply it: with nMultiple 2 it goes 0, 2,
    // 4, 8. The product is formed in 64 bits and clamped, so it cannot wrap.
    record->iSpecialMultiple =
        multiple <= 0 ? row->nMultiple : ClampToInt32(static_cast<int64_t>(multiple) * row->nMultiple);
    const stTollUp body{1, block, *record};
    send(SSC_STORYMODE_THROWBOMB_TOLLUP, &body, sizeof(body));
}

// Settles a player who cannot pay the bomb's loss: marks the bankruptcy, sells the structures,
// sends the board, and moves the money to the thrower with a message for each side.
void CBoardSpecialStageProcess::ProcessBankruptcyByBomb(int seat, int thrower, int64_t loss) {
    PLAYSTATE* play = GetPlayState(seat);
    if (!play || !GetPlayState(thrower) || seat == thrower) return;
    play->bBankruptFlag = 1;
    int64_t bonus = 0;
    const int64_t sale = m_engine->DotoSellStruct(seat, true, &bonus);
    stBankruptByBomb body{};
    body.seat = seat;
    // The records are copied after the sale, so the packet shows the board as it is then. Places
    // beyond the board have no record and stay zero. SpecialStageMaxBlocks must not exceed the 40
    // places of the body.
    for (int block = 0; block < SpecialStageMaxBlocks; ++block)
        if (const stSTRUCT_INFO* record = getStructInfo(block)) body.records[block] = *record;
    send(SC_SELL_FOR_TOLL, &body, sizeof(body));
    // The thrower receives the proceeds of the sale plus the remaining cash: 300 and 100 make 400.
    const int64_t paid = SaturatingAdd(sale, play->tPlayMoney);
    GetPlayState(thrower)->tPlayMoney = SaturatingAdd(GetPlayState(thrower)->tPlayMoney, paid);
    ACTIVE_SKILL_INFO none;
    none.Clear();
    m_engine->SendPlayMoneyState(seat, thrower, paid, 2, 1.0f, none, -1);
    const int64_t left = std::max<int64_t>(0, SaturatingSub(paid, loss));
    // The message wants a difference, so it is formed before the balance is overwritten. With 100
    // in cash, 400 paid and a loss of 1000, left is 0 and the change is -100.
    const int64_t change = SaturatingSub(left, play->tPlayMoney);
    play->tPlayMoney = left;
    m_engine->SendUserMoneyState(seat, change, 0, 3, false, 0.0f, false, none);
    m_engine->setBankruptcyTurnPNum(seat);
}

// ---- festival ----

void CBoardSpecialStageProcess::DotoThrowFestival() {
    if (!m_engine) return;
    const int seat = turnSeat();
    const CGamePlayInfo* info = GetGamePlayInfo(seat);
    const int block = info ? info->m_stCreateOlympic.iRgnNum : -1;
    stSTRUCT_INFO* record = getStructInfo(block);
    if (!record || !specials()->getModeInfo() || !record->bOwnerFlag || static_cast<int>(record->OwnerServPNum) != seat) {
        m_step = eSpecialStageStep_EndProcessing;
        return;
    }
    record->bFestivalFlag = 1;
    if (record->iFestivalMultiple <= 0) record->iFestivalMultiple = 1;
    record->iSpecialFlag = 1;
    const int32_t multiple = record->iSpecialMultiple;  // packed: read by value
    // Rises by one up to the cap: 0, 1, 2, 3, 4. A multiple already at or above 4 is kept, and a
    // negative one counts as 0.
    if (multiple < kMaxSpecialMultiple) record->iSpecialMultiple = (multiple > 0 ? multiple : 0) + 1;
    SetTurnState(STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT, seat, false, false, 2);
    SScCreateOlympic body{};
    body.iSvrPNum = seat;
    body.iRgnNum = block;
    body.stSturctInfo = *record;
    send(SSC_STORYMODE_THROWFESTIVAL_EFFECT, &body, sizeof(body));
}

void CBoardSpecialStageProcess::ProcessThrowFestival_Auto() {
    if (!m_engine) return;
    const int seat = turnSeat();
    int block = -1;
    // The engine's most expensive toll block is the substitute just for a missing board view. An
    // advisor that found nothing leaves -1, which ends the stage below.
    if (!advisedBlock(kRecommendFestival, seat, &block)) block = m_engine->GetExpensiveTollRgnNum(seat);
    CGamePlayInfo* info = GetGamePlayInfo(seat);
    if (block < 0 || !info) {
        notice(5);
        m_step = eSpecialStageStep_EndProcessing;
        return;
    }
    // Stores the choice where a player's request would be, so both ways go through the same checks
    // in DotoThrowFestival.
    info->m_stCreateOlympic.iRgnNum = block;
    DotoThrowFestival();
}

// ---- magic building ----

void CBoardSpecialStageProcess::DotoMagicBuild() {
    if (!m_engine) return;
    const int seat = turnSeat();
    CGamePlayInfo* info = GetGamePlayInfo(seat);
    // A copy of the request; without game info it is empty and the check below refuses it.
    const SCsChangeStruct choice = info ? info->m_stChangeStruct : SCsChangeStruct{};
    const int block = choice.iRgnNum;
    stSTRUCT_INFO* record = getStructInfo(block);
    const bool kindOk = record && cityKind(posType(block));
    const bool ownerOk = record && (!record->bOwnerFlag || ownedByTeam(record, seat));
    // A landmark has to be possible on the record as it stands now. The structures requested
    // together with it are not counted, because they are built later.
    const bool landmarkOk = !(choice.stSturctCell.cCell[4]) || (record && CanBuildLandMark(record));
    if (!info || !kindOk || !ownerOk || !landmarkOk) {
        m_step = eSpecialStageStep_EndProcessing;
        return;
    }
    // Remembered before the owner is entered, since the character bonus further down is given just
    // for a newly gained block.
    const bool newlyOwned = !record->bOwnerFlag;
    for (int kind = 0; kind < 5; ++kind) {
        if (!choice.stSturctCell.cCell[kind]) continue;
        SetStructBuild(record, kind);
        if (kind == 4 && m_engine->GetMapKind() == MapKind_ThemePark && m_engine->IsThemeParkNight()) record->bOpenNight = 1;
    }
    if (newlyOwned) {
        record->bOwnerFlag = 1;
        record->OwnerServPNum = seat;
    }
    SScChangeStruct body{};
    body.iSvrPNum = seat;
    body.iRgnNum = block;
    body.stStructInfo = *record;
    body.stSkill.Clear();
    send(SC_CHANGE_STRUCT, &body, sizeof(body));
    // Comes after the building packet: the bonus changes the record once more and sends that
    // change itself.
    if (newlyOwned) characterBonus(seat, block);
    const PLAYSTATE* play = GetPlayState(seat);
    // A player without auto-play gets three seconds to see the building effect, the others none.
    SetTurnState(TURN_STATE_BUILD_STRUCT_EFFECT, seat, false, false, play && play->cAutoPlay == 0 ? 3 : 0);
}

void CBoardSpecialStageProcess::ProcessChangeStructMagic_Auto() {
    if (!m_engine) return;
    const int seat = turnSeat();
    CGamePlayInfo* info = GetGamePlayInfo(seat);
    int chosen = -1;
    if (!advisedBlock(kRecommendMagicBuild, seat, &chosen))
        for (int block = 0; block < blockCount() && chosen < 0; ++block) {
            const stSTRUCT_INFO* record = getStructInfo(block);
            // The substitute search takes the first fitting city in board order: unowned or owned
            // by the team, and without a landmark.
            if (record && posType(block) == PosType_State && (!record->bOwnerFlag || ownedByTeam(record, seat)) &&
                !IsStructBuild(record, 4))
                chosen = block;
        }
    if (!info || chosen < 0) {
        m_step = eSpecialStageStep_EndProcessing;
        return;
    }
    info->m_stChangeStruct = SCsChangeStruct{};
    info->m_stChangeStruct.iRgnNum = chosen;
    info->m_stChangeStruct.bBuildFlag = 1;
    // Requests the kinds 0 to 3 together. The landmark is added just when the record already
    // allows it, which is the same test DotoMagicBuild makes.
    for (int kind = 0; kind < 4; ++kind) info->m_stChangeStruct.stSturctCell.cCell[kind] = 1;
    const stSTRUCT_INFO* record = getStructInfo(chosen);
    info->m_stChangeStruct.stSturctCell.cCell[4] = record && CanBuildLandMark(record) ? 1 : 0;
    DotoMagicBuild();
}

// Applies the owner's character skill to a block just gained. The owner must already be entered in
// the record, and a skill value of zero or less changes nothing.
void CBoardSpecialStageProcess::characterBonus(int seat, int block) {
    ACTIVE_SKILL_INFO skill;
    skill.Clear();
    const int value = m_engine->GetApplySkill(kCharacterBonusSkill, seat, skill, -1);
    stSTRUCT_INFO* record = getStructInfo(block);
    if (value <= 0 || !record) return;
    record->bCharacterPassive = 1;
    record->iCharacterPassiveMultiple = value;
    SendRgnChanged(seat, block, 0);
    m_engine->SendSkillEffect(seat, skill, 0.0f, -1, block, value);
}

// ---- forced takeover ----

void CBoardSpecialStageProcess::ProcessForceTakeOver_Auto() {
    if (!m_engine) return;
    const int seat = turnSeat();
    int chosen = -1;
    int64_t best = -1;
    if (!advisedBlock(kRecommendForceTakeOver, seat, &chosen))
        for (int block = 0; block < blockCount(); ++block) {
            const stSTRUCT_INFO* record = getStructInfo(block);
            if (!record || !record->bOwnerFlag || posType(block) != PosType_State || IsStructBuild(record, 4)) continue;
            if (!opponentOf(record->OwnerServPNum, seat)) continue;
            // The substitute choice aims at the richest opponent. Because best starts at -1 even
            // an owner without money qualifies, and the strict comparison keeps the first block of
            // that owner.
            const int64_t assets = m_engine->GetPlayerMoney(record->OwnerServPNum);
            if (assets > best) {
                best = assets;
                chosen = block;
            }
        }
    CGamePlayInfo* info = GetGamePlayInfo(seat);
    if (chosen < 0 || !info) {
        notice(9);
        m_step = eSpecialStageStep_EndProcessing;
        return;
    }
    // Packs the starting block and the target into one number: from 5 to 12 gives 5 * 65536 + 12 =
    // 327692. sendChangePos and endProcess read the upper half to bring the token back.
    specials()->setRealPos(static_cast<int>((static_cast<uint32_t>(info->m_iPos) << 16) | static_cast<uint32_t>(chosen)));
    // Has to follow the packing above, which still reads the old position. turnProcess and the
    // takeover work with the block the token stands on.
    info->m_iPos = chosen;
    if (!m_engine->DotoAskTakeOver(chosen, seat)) m_step = eSpecialStageStep_EndProcessing;
}

// ---- city exchange ----

bool CBoardSpecialStageProcess::exchange(int mine, int other, int otherSeat) {
    const int seat = turnSeat();
    stSTRUCT_INFO* a = getStructInfo(mine);
    stSTRUCT_INFO* b = getStructInfo(other);
    if (!a || !b || mine == other || !cityKind(posType(mine)) || !cityKind(posType(other))) return false;
    if (!a->bOwnerFlag || static_cast<int>(a->OwnerServPNum) != seat || IsStructBuild(a, 4)) return false;
    // The owner is compared with the seat the caller named, so a request that no longer fits the
    // board is refused.
    if (!b->bOwnerFlag || static_cast<int>(b->OwnerServPNum) != otherSeat || !opponentOf(otherSeat, seat) ||
        IsStructBuild(b, 4))
        return false;
    a->OwnerServPNum = otherSeat;
    b->OwnerServPNum = seat;
    // Monopoly and landmark toll marks belonged to the old owners. They are cleared on both
    // records before CheckMonopoly looks at the new ownership.
    for (stSTRUCT_INFO* record : {a, b}) {
        record->bMonopolyFlag = 0;
        record->monopolyMultiple = 0;
        record->cLandMarkPassMoneyx2 = 0;
    }
    SScChangeCity body{seat, mine, *a, otherSeat, other, *b};
    send(kMsgChangeCity, &body, sizeof(body));
    // The owners are already exchanged at this point, so the seat's former block brings the bonus
    // to the other player and the other way round.
    characterBonus(otherSeat, mine);
    characterBonus(seat, other);
    // Both results are stored first so that both checks run; joined directly with ||, a monopoly
    // of the first seat would skip the second check.
    const bool monopoly = m_engine->CheckMonopoly(seat, other, true) != 0;
    const bool theirs = m_engine->CheckMonopoly(otherSeat, mine, true) != 0;
    SetTurnState(STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT, seat, false, false, monopoly || theirs ? 6 : 5);
    return true;
}

void CBoardSpecialStageProcess::DoToExchangeCity() {
    if (!m_engine) return;
    const CGamePlayInfo* info = GetGamePlayInfo(turnSeat());
    // The attack request names the own block, the target block and the target's seat. A refused
    // exchange ends the stage.
    if (!info || !exchange(info->m_stAttack.iRgnNum, info->m_stAttack.iTargetRgnNum, info->m_stAttack.iTargetSvrPNum))
        m_step = eSpecialStageStep_EndProcessing;
}

// Tries the advisor's pairs first and otherwise picks one pair from the records. If no exchange
// comes about, the closing state still lets turnProcess end the stage.
void CBoardSpecialStageProcess::ProcessExchangeCity_Auto() {
    if (!m_engine) return;
    const int seat = turnSeat();
    std::vector<stBlockCompare> mineList, theirList;
    if (advisedBlocks(kRecommendExchangeMine, seat, &mineList) &&
        advisedBlocks(kRecommendExchangeTheirs, seat, &theirList)) {
        // The advisor's pairs in order, but none that hands the opponent a monopoly.
        cCiceroneAi* advisor = cSingleton<cCiceroneAi>::sharedClass();
        cRoom* room = cSingleton<cRoom>::getInstance();
        for (const stBlockCompare& mine : mineList)
            for (const stBlockCompare& theirs : theirList) {
                const stSTRUCT_INFO* target = getStructInfo(theirs.iBlock);
                // A block without an owner has no seat to exchange with, so it is passed over.
                if (!target || !target->bOwnerFlag) continue;
                const int owner = target->OwnerServPNum;
                // Tests the block to be given away from the point of view of its future owner,
                // whose server seat is converted to the advisor's numbering.
                if (advisor->CheckMonopoly(room->GetPNum_ByServPN(owner), mine.iBlock) != 0) continue;
                if (exchange(mine.iBlock, theirs.iBlock, owner)) return;
            }
        SetTurnState(STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT, seat, false, false, 2);
        return;
    }
    // The own block with the fewest structures against the opponents' block with the most.
    int mine = -1, other = -1;
    // The start values let the first fitting block win on each side, even one without any
    // structure.
    int64_t low = INT64_MAX, high = -1;
    for (int block = 0; block < blockCount(); ++block) {
        const stSTRUCT_INFO* record = getStructInfo(block);
        if (!record || !record->bOwnerFlag || IsStructBuild(record, 4) || !cityKind(posType(block))) continue;
        // Despite its name this holds the number of structures built, not an amount of money.
        const int64_t toll = structCount(record);
        if (static_cast<int>(record->OwnerServPNum) == seat && toll < low) {
            low = toll;
            mine = block;
        } else if (opponentOf(record->OwnerServPNum, seat) && toll > high) {
            high = toll;
            other = block;
        }
    }
    // With no opponent block found, other is -1 and the record is null, which leads to the closing
    // state just like a refused exchange.
    const stSTRUCT_INFO* target = getStructInfo(other);
    if (mine < 0 || !target || !exchange(mine, other, target->OwnerServPNum))
        SetTurnState(STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT, seat, false, false, 2);
}

}  // namespace STORYMODE
