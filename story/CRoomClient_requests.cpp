// @file Story mode's local room: the story variants of the player's requests and the story requests.
#include <cstring>

#include "host/render/Q7Log.h"
#include "net/CCommMsg.h"
#include "net/MsgClasses_Field.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/GamePacketRecords.h"
#include "rules/TurnState.h"
#include "story/CBoardSpecialStageProcess.h"
#include "story/CRoomClient.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"

namespace STORYMODE {
namespace {

// Takes the player's requests and turns them into steps of the local board. A typical handler
// checks the room, the turn state and the seat, stores the request in that seat's CGamePlayInfo,
// then calls the turn engine, which reads it from there; storing therefore has to come first.
// Ordinary turns go through playingSeat and ProcessTurnState, special-stage answers through
// specialSeat and ProcessTurnStateSpecialStageMode. Requests that do not fit the moment are
// dropped without an answer. Auto play, effect skipping, chat and the game start follow their own
// checks.
constexpr int kMsgChat = 21006;
constexpr int kSpecialModeExchangeCity = 8;

}  // namespace

// The seat found for the user number must be both the sender's and the one whose turn it is. A
// negative state accepts whatever turn state the board is in. After true, the sender is a valid
// seat and callers index with it.
bool CRoomClient::playingSeat(int sender, int unum, int state) {
    if (m_stRoomInfo.State != ROOMSTATE_PLAY) return false;
    const int seat = GetPNum(unum);
    if (seat < 0 || seat != sender || seat != m_board.GetNowTurnPNum()) return false;
    return state < 0 || m_board.GetTurnState() == state;
}

// ---- Turn order ----

void CRoomClient::RecvDecidedPlayTurn(int sender, const SCsDecidedPlayTurn* req) {
    // playingSeat is not used here because the seats choose their order cards during one shared
    // state, before there is a turn to own.
    if (!req || m_stRoomInfo.State != ROOMSTATE_PLAY || m_board.GetTurnState() != TURN_STATE_DECISION_PLAY_TURN) return;
    const int seat = GetPNum(req->iUserNum);
    const int card = req->iSelectTurnCardPos;
    // The card is checked against 0 to 3 before it is used as an index; a slot of -1 is still
    // free.
    if (seat < 0 || seat != sender || card < 0 || card > 3 || m_iDecidedSlot[card] != -1) return;
    // A seat that already holds a card cannot take another.
    if (m_GamePlayInfo[seat].m_bOrderCardDecided) return;
    m_iDecidedSlot[card] = seat;
    m_GamePlayInfo[seat].m_bOrderCardDecided = 1;
    // Only joined seats that are playing are waited for. With two such seats the first answer
    // carries 0 and the second 1.
    bool all = true;
    for (int other = 0; other < 4; ++other)
        if (m_stPlayState[other].JoinState == 1 && m_stPlayState[other].PlayState == 1 &&
            !m_GamePlayInfo[other].m_bOrderCardDecided)
            all = false;
    SScDecidedPlayTurn answer{seat, card, static_cast<uint8_t>(all ? 1 : 0)};
    m_board.SendPacketToAll(SC_DECIDED_PLAY_TURN, &answer, sizeof(answer));
}

// Closes the choice of order cards: seats without one are given the lowest free slot, then the
// turn state moves on. If slots 0 and 2 are taken, the next seat gets 1.
void CRoomClient::SetDecidedPlayTurn() {
    for (int seat = 0; seat < 4; ++seat) {
        if (m_stPlayState[seat].JoinState != 1 || m_stPlayState[seat].PlayState != 1) continue;
        if (!m_GamePlayInfo[seat].m_bOrderCardDecided) {
            int card = 0;
            while (card < 4 && m_iDecidedSlot[card] != -1) ++card;
            if (card < 4) {
                m_iDecidedSlot[card] = seat;
                m_GamePlayInfo[seat].m_bOrderCardDecided = 1;
                SScDecidedPlayTurn answer{seat, card, 0};
                m_board.SendPacketToAll(SC_DECIDED_PLAY_TURN, &answer, sizeof(answer));
            }
        }
        // The other seats are put on auto play level 2 here; seat 0 keeps whatever level it has.
        if (m_stPlayState[seat].cAutoPlay < 2 && seat != 0) setAutoPlay(seat, 2);
    }
    if (CStoryModeManager* manager = cSingleton<CStoryModeManager>::getInstance())
        manager->setStoryModeGameStep(eSTORYMODE_INGAMESTEP_DECIDED_PLAYTURN);
    m_board.SetTurnState(TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, 0, true, false, 2);
}

// ---- The story variants ----

void CRoomClient::RecvDoneThrowDice(int sender, const SCsDoneThrowDice* req) {
    if (!req || !playingSeat(sender, req->iUserNum, TURN_STATE_THROW_DICE)) return;
    // The dice function is applied before the throw itself is processed.
    RecvUseDiceFunc(req->iUserNum, req->iDiceFuncKind);
    m_GamePlayInfo[sender].m_stDoneThrowDice = *req;
    // The normal turn step runs only when the event processing did not take over this throw.
    if (!m_board.ProcessEvent_DoneThrowDice(*req)) m_board.ProcessTurnState(false);
}

void CRoomClient::RecvDoneThrowDiceEffect(int sender, const stCsDoneThrowDiceEffect* req) {
    if (!req || !playingSeat(sender, req->iUserNum, TURN_STATE_THROW_DICE_EFFECT)) return;
    // Tells the turn engine whether the seat is on auto play.
    m_board.ProcessTurnState(m_stPlayState[sender].cAutoPlay != 0);
}

void CRoomClient::RecvTakeOver(int sender, const SCsTakeOver* req) {
    if (!req || !playingSeat(sender, req->iUserNum, TURN_STATE_TAKE_OVER_DECIDE)) return;
    m_GamePlayInfo[sender].m_stTakeOver = *req;
    m_board.ProcessTurnState(m_stPlayState[sender].cAutoPlay != 0);
}

void CRoomClient::RecvChangeStructShow(int sender, const SCsChangeStructShow* req) {
    // Two turn states accept this request, so the seat is checked with -1 and the state separately
    // below.
    if (!req || !playingSeat(sender, req->iUserNum, -1)) return;
    const int state = m_board.GetTurnState();
    if (state != TURN_STATE_CHANGE_STRUCT_FREE && state != STORYMODE_TURN_STATE_FORCETAKEOVER) return;
    m_GamePlayInfo[sender].m_stChangeStructShow = *req;
    m_board.ProcessTurnState(false);
}

void CRoomClient::RecvAttack(int sender, const SCsAttack* req) {
    // While the exchange-city mode is active, the same attack request answers that mode's turn
    // state instead of the normal choice, and the special-stage engine continues the turn.
    const bool exchange = IsSpecialModeActive(kSpecialModeExchangeCity);
    if (!req || !playingSeat(sender, req->iUserNum, exchange ? int{STORYMODE_TURN_STATE_EXCHANGE_CITY} : int{TURN_STATE_ATTACK_CHOOSE}))
        return;
    m_GamePlayInfo[sender].m_stAttack = *req;
    if (exchange) m_board.ProcessTurnStateSpecialStageMode(false, eSpecialStageStep_MainProcessing);
    else m_board.ProcessTurnState(false);
}

// ---- Special-stage answers ----

int CRoomClient::specialSeat(int unum, int state) {
    // The counterpart of playingSeat for special stages. It has no sender to compare, but requires
    // an active special mode, and returns the seat whose turn it is or -1.
    if (m_stRoomInfo.State != ROOMSTATE_PLAY || !IsSpecialModeActive() || m_board.GetTurnState() != state) return -1;
    const int seat = GetPNum(unum);
    return seat >= 0 && seat == m_board.GetNowTurnPNum() ? seat : -1;
}

// Stores the chosen building change and lets the special stage carry it out.
void CRoomClient::RecvMagicBuild(const SCsChangeStruct* req) {
    const int seat = req ? specialSeat(req->iUserNum, STORYMODE_TURN_STATE_MAGICSTRUCT) : -1;
    if (seat < 0) return;
    m_GamePlayInfo[seat].m_stChangeStruct = *req;
    m_board.ProcessTurnStateSpecialStageMode(false, eSpecialStageStep_MainProcessing);
}

void CRoomClient::RecvForceTakeOverSelect(const _stSTORY_FORCETAKEOVER_SELECT* req) {
    const int seat = req ? specialSeat(req->iUserNum, STORYMODE_TURN_STATE_FORCETAKEOVER) : -1;
    if (seat < 0) return;
    const int target = req->iRgnNum;
    // A block outside the board means nothing was chosen: the stage goes straight to its end step
    // and the seat keeps its position.
    if (target < 0 || target >= m_board.GetMaxValidBlockNum()) {
        m_board.ProcessTurnStateSpecialStageMode(false, eSpecialStageStep_EndProcessing);
        return;
    }
    CGamePlayInfo& play = m_GamePlayInfo[seat];
    // Packs the seat's real position into the upper 16 bits and the target into the lower ones:
    // from block 5 to block 12 gives 5 * 65536 + 12 = 327692. This has to happen before the next
    // line overwrites the position.
    SetSpecialModeRealPos(static_cast<int>((static_cast<uint32_t>(play.m_iPos) << 16) | static_cast<uint32_t>(target)));
    play.m_iPos = target;
    m_board.ProcessTurnStateSpecialStageMode(false, eSpecialStageStep_MainProcessing);
}

// Shares the m_stAttack field with RecvAttack, which serves the same turn state for the ordinary
// attack request.
void CRoomClient::RecvExchangeCitySelect(const SCsAttack* req) {
    const int seat = req ? specialSeat(req->iUserNum, STORYMODE_TURN_STATE_EXCHANGE_CITY) : -1;
    if (seat < 0) return;
    m_GamePlayInfo[seat].m_stAttack = *req;
    m_board.ProcessTurnStateSpecialStageMode(false, eSpecialStageStep_MainProcessing);
}

// The chosen festival block reaches the special stage through the seat's m_stCreateOlympic.
void CRoomClient::RecvThrowFestivalSelect(const SCsCreateOlympic* req) {
    const int seat = req ? specialSeat(req->iUserNum, STORYMODE_TURN_STATE_THROW_FESTIVAL) : -1;
    if (seat < 0) return;
    m_GamePlayInfo[seat].m_stCreateOlympic = *req;
    m_board.ProcessTurnStateSpecialStageMode(false, eSpecialStageStep_MainProcessing);
}

void CRoomClient::RecvDoneThrowBomb(const SCsDoneThrowDice* req) {
    const int seat = req ? specialSeat(req->iUserNum, STORYMODE_TURN_STATE_THROW_BOMB) : -1;
    if (seat < 0) return;
    // As in a normal throw, the dice function is applied before the throw is stored and processed.
    RecvUseDiceFunc(req->iUserNum, req->iDiceFuncKind);
    m_GamePlayInfo[seat].m_stDoneThrowDice = *req;
    m_board.ProcessTurnStateSpecialStageMode(false, eSpecialStageStep_MainProcessing);
}

void CRoomClient::RecvDoneExplodeBomb(const _stSTORY_BOMB_INFO* req) {
    // No seat is checked here, since the request only reports how long the effect took; the turn
    // state decides whether it is expected.
    if (!req || m_stRoomInfo.State != ROOMSTATE_PLAY || !IsSpecialModeActive() ||
        m_board.GetTurnState() != STORYMODE_TURN_STATE_THROW_BOMB_EFFECT)
        return;
    if (CBoardSpecialStageProcess* process = m_board.GetpecialStageProcess()) process->ProcessBombEffect(req->nSecond);
}

// ---- Story requests ----

void CRoomClient::setAutoPlay(int seat, int level) {
    // Sets the level and announces it without checks. Unlike _RecvAutoPlay it touches neither the
    // m_autoMarked flag nor the turn deadline.
    m_stPlayState[seat].cAutoPlay = static_cast<uint8_t>(level);
    SScAutoPlay answer{seat, static_cast<uint8_t>(level)};
    m_board.SendPacketToAll(SC_AUTOPLAY, &answer, sizeof(answer));
}

void CRoomClient::RecvAutoPlay(const SCsAutoPlay* req) {
    if (!req) return;
    if (m_stRoomInfo.State != ROOMSTATE_PLAY) {
        Q7Log("AutoPlay ROOMSTATE_PLAY Error: %d", m_stRoomInfo.State);
        return;
    }
    // An unknown user may give a negative seat, which _RecvAutoPlay refuses.
    _RecvAutoPlay(req, GetPNum(req->iUserNum));
}

// Returns true when the request was answered, even if it changed nothing, and false when it was
// refused.
bool CRoomClient::_RecvAutoPlay(const SCsAutoPlay* req, int seat) {
    if (!req || m_stRoomInfo.State != ROOMSTATE_PLAY || seat < 0 || seat > 3 || m_stPlayState[seat].PlayState != 1)
        return false;
    const int state = m_board.GetTurnState();
    // Auto play cannot be switched until the play order has been decided.
    if (state == TURN_STATE_NONE || state == TURN_STATE_CHARACTER_SELECT || state == TURN_STATE_DECISION_PLAY_TURN)
        return false;
    const int level = req->cAutoPlay;
    if (level != 0 && level != 2) return false;
    // Level 2 is compared with the mark and level 0 with the level itself. A seat put on level 2
    // by setAutoPlay has no mark yet, so its first request for level 2 still counts as a change.
    const bool unchanged = (level == 2 && m_autoMarked[seat]) || (level == 0 && m_stPlayState[seat].cAutoPlay == 0);
    if (!unchanged) {
        m_stPlayState[seat].cAutoPlay = static_cast<uint8_t>(level);
        const bool ownTurn = m_board.GetNowTurnPNum() == seat;
        if (level == 2) {
            m_autoMarked[seat] = true;
            // On the seat's own turn the deadline is moved to now, so the turn does not wait out
            // its remaining time. A kept chance card that is still waiting is left its deadline.
            if (ownTurn && m_board.GetKeepChanceCardUseState() != kKeptWaiting) m_board.SetTurnDeadlineFromNow(0);
        } else {
            m_autoMarked[seat] = false;
            if (ownTurn) {
                // Switching back by hand on one's own turn grants the turn state's full time
                // again. Without region info the row stays zero and so does the deadline.
                stTURN_STATE_DATA row = {};
                if (m_pRgnInfo) row = m_pRgnInfo->GetTurnStateData(state, m_stRoomInfo.seedType);
                m_board.SetTurnDeadlineFromNow(row.iTime > 0 ? row.iTime : 0);
            }
        }
    }
    SScAutoPlay answer{seat, static_cast<uint8_t>(level)};
    m_board.SendPacketToAll(SC_AUTOPLAY, &answer, sizeof(answer));
    return true;
}

void CRoomClient::RecvEffectSkip(const _stSTORY_EFFECT_SKIP* req) {
    if (!req) return;
    if (req->bSecond) {
        // The second kind of skip belongs to the time after the game: it is ignored while the room
        // still plays, before the end dialog state, or while the dialog box holds the game.
        if (m_stRoomInfo.State == ROOMSTATE_PLAY || m_board.GetTurnState() < STORYMODE_TURN_STATE_END_DIALOGBOX ||
            IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX))
            return;
    }
    if (req->nValue != 0) {
        // Clears the stop flags one bit at a time; bits above eSTORYMODE_GAMESTOPFLAG_INGAME are
        // ignored. This precedes the turn step below, which would otherwise run with the flags
        // still set.
        for (int bit = 1; bit <= eSTORYMODE_GAMESTOPFLAG_INGAME; bit <<= 1)
            if (req->nValue & bit) DelGameStopFlag(bit);
    }
    if (req->bFirst) m_board.ProcessTurnState(false);
}

void CRoomClient::RecvSubFuncDice(const SCsUseDiceFunc* req) {
    if (!req || m_board.GetTurnState() != STORYMODE_TURN_STATE_THROW_BOMB) return;
    const int seat = GetPNum(req->iUserNum);
    if (seat < 0 || seat != m_board.GetNowTurnPNum()) return;
    // Written by byte position, so it depends on the layout of PLAYSTATE: moving fields there
    // changes what this line sets. The kind is cut to 8 bits.
    reinterpret_cast<uint8_t*>(&m_stPlayState[seat])[26] = static_cast<uint8_t>(req->iDiceFuncKind);
    m_board.SendGkState(seat);
}

void CRoomClient::RecvApplyMode(const _stSTORY_SPECIALMODE_NOTICE* req) {
    if (!req || m_board.GetTurnState() != STORYMODE_TURN_STATE_NOTICE_MODE) return;
    // The player's answer is stored before the turn continues, so the next step can already see
    // it.
    cSingleton<CStorySpecialStageModeManager>::sharedClass()->setStartModeActive(req->bApply != 0);
    m_board.ProcessTurnState(false);
}

void CRoomClient::RecvMagicWand(const _stSTORY_SPECIALMODE_COMMON* req) {
    if (!req || m_board.GetTurnState() != STORYMODE_TURN_STATE_MAGICWAND) return;
    // The special mode is switched off first, so the turn goes on as a normal one.
    SetSpecialModeActive(false);
    m_board.ProcessTurnState(false);
}

// Unpacks a chat body and sends it to everyone as a new message; false means the body was
// malformed or no message could be made.
bool CRoomClient::RecvChat(const char* body, int length) {
    // Body: 32-bit value, 64-bit uid, 8-bit kind, 16-bit text length (with its NUL), the text.
    constexpr int kHead = 4 + 8 + 1 + 2;
    if (!body || length < kHead) return false;
    int32_t value = 0;
    int64_t uid = 0;
    uint16_t textLength = 0;
    // The fields are packed without padding, so they are copied out instead of being read through
    // a typed pointer.
    std::memcpy(&value, body, 4);
    std::memcpy(&uid, body + 4, 8);
    const int32_t kind = static_cast<uint8_t>(body[12]);
    std::memcpy(&textLength, body + 13, 2);
    // The head takes 15 bytes, so a body of 20 has room for at most 5 bytes of text. Refusing
    // length 0 also keeps text.back() valid below.
    if (textLength == 0 || textLength > length - kHead) return false;
    std::string text(body + kHead, body + kHead + textLength);
    // The last byte is overwritten, so the text ends with a NUL whatever was sent.
    text.back() = '\0';
    CCommMsg msg;
    if (!msg.SetHeader(kMsgChat)) return false;
    // The order and widths of these pushes form the message layout; kind and text length are
    // widened to 32 bits here.
    msg.PushValue<int32_t>(value);
    msg.PushValue<int64_t>(uid);
    msg.PushValue<int32_t>(kind);
    msg.PushValue<int32_t>(textLength);
    void* where = nullptr;
    msg.PushData(&where, text.data(), textLength);
    msg.PushValue<int32_t>(0);
    msg.PushValue<int32_t>(0);
    SendMsgToAll(msg);
    return true;
}

// Works only while the room is waiting. Of the 20 bytes needed only the map kind at offset 16 is
// used.
void CRoomClient::RecvAskStartGame(const char* body, int length) {
    // Body: 32-bit, 32-bit, 64-bit, 32-bit map kind.
    if (!body || length < 20 || !m_waiting) return;
    int32_t mapKind = 0;
    std::memcpy(&mapKind, body + 16, 4);
    m_stRoomInfo.mapKind = mapKind;
    // The room is closed at the users already present before the game starts.
    m_stRoomInfo.MaxUserNum = m_stRoomInfo.NowUserNum;
    StartGame();
}

}  // namespace STORYMODE
