// @file Story mode's local channel: the request table of the local room.
#include "story/CChannelClient.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "net/CCommMsg.h"
#include "rules/RoomRequests.h"
#include "rules/TurnState.h"
#include "story/CStoryModeEventManager.h"
#include "story/STORYMODE.h"

namespace STORYMODE {
namespace {

/// The body as the record when it holds it whole.
template <class T>
bool readRecord(const char* body, int length, T& out) {
    // A message whose header could not be read arrives here with a null body, so it is refused the
    // same way as a short one, and out stays untouched. A longer body is accepted: only its first
    // sizeof(T) bytes are read.
    if (!body || length < static_cast<int>(sizeof(T))) return false;
    // Copied instead of cast, because the body lies inside a byte buffer with no alignment
    // promised for T.
    std::memcpy(&out, body, sizeof(T));
    return true;
}

}  // namespace

CChannelClient::~CChannelClient() { Clear(); }

void CChannelClient::ScheduleUpdate(float) {
    // With a stop flag set the room's timer gets no call at all, so the time spent stopped is not
    // made up afterwards.
    if (IsGameStopFlag()) return;
    m_room.OnGlobalGameTimer();
}

// The relay calls this for each server-bound entry it delivers. Fixed-size requests are copied
// into a local record, so a handler gets a pointer that is valid only during its call; the others
// go on to the room as raw body and length.
int CChannelClient::ProcessPacket(const char* message, int size, int id) {
    const char* body = nullptr;
    int length = 0;
    CCommMsg msg;
    // The size is tested before the header is parsed. On failure body stays null and length 0, yet
    // the switch still runs on the id given: 13011 is then dropped by readRecord, while 10022 and
    // 12007 hand the null body to the room.
    if (message && size >= CCommMsg::kHeaderSize && msg.GetHeader(message, size)) {
        body = msg.GetData() + CCommMsg::kHeaderSize;
        length = msg.GetBodyLength();
    }
    CBoardProcessClient* board = m_room.GetBoardProcessClient();
    switch (id) {
        case 10022:
            m_room.RecvAskStartGame(body, length);
            break;
        case 12007:
            m_room.RecvChat(body, length);
            break;
        case ROOMREQ_DECIDED_PLAY_TURN: {
            SCsDecidedPlayTurn request;
            // A decision that comes in any other turn state, such as a second one after the turn
            // has moved on, is dropped before the room sees it.
            if (!readRecord(body, length, request) || board->GetTurnState() != TURN_STATE_DECISION_PLAY_TURN) break;
            m_room.Request(id, body, length);
            m_room.SetDecidedPlayTurn();
            // Sent after Request, so the money reported is that of seat 0 once the request has
            // been handled. Money is 64-bit and the trigger takes an int, hence the cap:
            // 3000000000 is reported as 2147483647.
            if (CStoryModeEventManager* events = cSingleton<CStoryModeEventManager>::getInstance())
                events->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_MONEY_COUNT,
                                         static_cast<int>(std::min<int64_t>(INT32_MAX, board->GetPlayerMoney(0))));
            break;
        }
        case ROOMREQ_DONE_THROW_DICE:
            // During a boss attack the throw is swallowed: nothing reaches the room and the caller
            // still gets 1.
            if (board->GetTurnState() != TURN_STATE_BOSS_ATTACK) m_room.Request(id, body, length);
            break;
        case 13011: {
            SCsAutoPlay request;
            if (readRecord(body, length, request)) m_room.RecvAutoPlay(&request);
            break;
        }
        case 15044:
            // Only the presence of a body counts; its content and length are not looked at.
            if (body) m_room.GameLoadingComplete();
            break;
        case 30023: {
            _stSTORY_EFFECT_SKIP request;
            if (readRecord(body, length, request)) m_room.RecvEffectSkip(&request);
            break;
        }
        case 30031: {
            _stSTORY_SPECIALMODE_NOTICE request;
            if (readRecord(body, length, request)) m_room.RecvApplyMode(&request);
            break;
        }
        case 30032: {
            SCsUseDiceFunc request;
            if (readRecord(body, length, request)) m_room.RecvSubFuncDice(&request);
            break;
        }
        case 30033: {
            _stSTORY_SPECIALMODE_COMMON request;
            if (readRecord(body, length, request)) m_room.RecvMagicWand(&request);
            break;
        }
        case 30024: {
            SCsChangeStruct request;
            if (readRecord(body, length, request)) m_room.RecvMagicBuild(&request);
            break;
        }
        case 30025: {
            _stSTORY_FORCETAKEOVER_SELECT request;
            if (readRecord(body, length, request)) m_room.RecvForceTakeOverSelect(&request);
            break;
        }
        case 30026: {
            SCsAttack request;
            if (readRecord(body, length, request)) m_room.RecvExchangeCitySelect(&request);
            break;
        }
        case 30027: {
            SCsCreateOlympic request;
            if (readRecord(body, length, request)) m_room.RecvThrowFestivalSelect(&request);
            break;
        }
        case 30029: {
            SCsDoneThrowDice request;
            if (readRecord(body, length, request)) m_room.RecvDoneThrowBomb(&request);
            break;
        }
        case 30030: {
            _stSTORY_BOMB_INFO request;
            if (readRecord(body, length, request)) m_room.RecvDoneExplodeBomb(&request);
            break;
        }
        case ROOMREQ_PASS:  // taken from the game server, nothing here
            break;
        // Ids with a case of their own do not get here, so a decision or throw refused above is
        // not passed to Request by the range test either.
        default:
            // The rules engine's requests (each checks its record's size, seat, turn and state); the other
            // relayed ids (30028 among them) have no handler: consumed.
            if (id >= ROOMREQ_SELECT_TEAM && id < 30000) m_room.Request(id, body, length);
            break;
    }
    return 1;
}

}  // namespace STORYMODE
