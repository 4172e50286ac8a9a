// @file The story events and special bonuses of a stage: their start, feeding, playing and queries.
#include "story/CStoryModeEventManager.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "host/render/Q7Log.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "rules/CRgnInfo.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"
#include "story/CBoardProcessClient.h"
#include "story/CRoomClient.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"

namespace STORYMODE {

namespace {

// Follows what happens in a stage and decides when its scripted events play and its special
// bonuses are earned. StartRealTimeEvent loads both; afterwards server packets enter through
// CheckServerPacket_EventTrigger, and feedPacket hands the body to a handler that turns it into
// condition types and values. SendEventTrigger feeds these first to the bonuses, then to the
// running events. An achieved event acts on the board and may add further events, which wait in
// m_pending while m_running is being walked. UpdateRealTimeEvent feeds money and assets and
// removes finished events.
constexpr int kHeaderSize = 16;

/// The ids of client requests the local story server handles, as closed ranges.
constexpr int kLocalIds[][2] = {
    {10005, 10006}, {10022, 10023}, {10033, 10034}, {11002, 11004}, {12007, 12013}, {13000, 13009},
    {13011, 13020}, {14000, 14000}, {15021, 15021}, {15029, 15033}, {15044, 15044}, {15058, 15058},
    {15061, 15061}, {15069, 15069}, {15072, 15074}, {15124, 15129}, {15139, 15141}, {30023, 30033},
};

CStoryModeManager* manager() { return cSingleton<CStoryModeManager>::getInstance(); }

// Limits a 64-bit amount to what a trigger value can hold: 3,000,000,000 becomes 2,147,483,647
// instead of wrapping to a negative number.
int clampToInt(long long value) {
    return static_cast<int>(std::max<long long>(std::numeric_limits<int>::min(),
                                                std::min<long long>(std::numeric_limits<int>::max(), value)));
}

/// The packet body as the record, when the body holds it whole.
template <class T>
bool readRecord(const char* body, int size, T& out) {
    // A longer body is accepted and its rest ignored; a shorter one leaves the record untouched.
    // Copying avoids alignment demands on the packet buffer.
    if (!body || size < static_cast<int>(sizeof(T))) return false;
    std::memcpy(&out, body, sizeof(T));
    return true;
}

// The owner flag must be tested as well: seat 0 is a real seat, so an unowned block whose seat
// number reads 0 would otherwise count as the player's.
bool ownedBy(const stSTRUCT_INFO& record, int seat) { return record.bOwnerFlag && record.OwnerServPNum == seat; }

/// Map kind of the running game: the local room's record, else the stage's sub-info row.
int mapKind() {
    // A room whose map kind is 0 or less has none to offer, and the stage's row is used instead.
    if (CRoomClient* room = GetRoomClient())
        if (room->GetRoomInfo()->mapKind > 0) return room->GetRoomInfo()->mapKind;
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo();
    return sub ? sub->MapKind : 0;
}

bool themeParkNight() {
    // Night applies to map kind 4 alone, and only while the room says the park is open at night.
    CRoomClient* room = GetRoomClient();
    return mapKind() == 4 && room && room->IsThemeParkOpenNight();
}

/// The board view's record of the block ("before" the packet is shown), or an empty record.
stSTRUCT_INFO boardRecord(int block) {
    // Covers a block number off the board and an empty slot, so callers can compare against the
    // result without a test of their own.
    if (block >= 0 && block < static_cast<int>(g_pObjBlock.size()) && g_pObjBlock[block])
        return g_pObjBlock[block]->getStructInfo();
    return stSTRUCT_INFO{};
}

}  // namespace

CStoryModeEventManager::CStoryModeEventManager() = default;

CStoryModeEventManager::~CStoryModeEventManager() { cCallTrace::record("~STORYMODE::CStoryModeEventManager"); }

// Both ends of a range belong to it: 10022 and 10023 are handled locally, 10024 is not.
bool CStoryModeEventManager::IsProcessPacketByStoryMode(int id) {
    for (const auto& range : kLocalIds)
        if (id >= range[0] && id <= range[1]) return true;
    return false;
}

void CStoryModeEventManager::Clear() {
    // With m_realTimeCheck off again, the events of the next stage go straight into m_running.
    m_bonusComplete = m_bonusUpdate = m_realTimeCheck = false;
    m_running.clear();
    m_pending.clear();
    m_bonuses.clear();
}

void CStoryModeEventManager::armProgress(CEventProgress& progress) {
    // A not-equal condition starts out at its target value instead of its default start.
    // SendEventTrigger_Normal repeats this when it rearms such an event.
    if (GetSubType(progress.GetType()) == eSTORYMODE_SUBTYPE_NOT_EQUAL) progress.SetCheckValue(progress.GetTargetValue());
}

// ---- starting and adding ----

void CStoryModeEventManager::StartRealTimeEvent() {
    const CStoryModeManager* stories = manager();
    // Without a manager or a base row for the stage nothing is loaded, and m_realTimeCheck stays
    // off.
    if (!stories || !GetStoryModeBaseInfo(stories->getStoryModePlayStage())) return;
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo();
    // The stage's own event group is added while m_realTimeCheck is still off, so its events run
    // from the first trigger on.
    if (sub) AddRealTimeEvent(sub->EventIndex);
    for (int kind = 0; sub && kind < 3; ++kind) {
        const STORYMODE_SPECIAL_BONUS& bonus = sub->SpecialBonus[kind];
        // An unused slot: a negative type, or type 0 without a text key.
        if (bonus.type < 0 || (bonus.type == 0 && bonus.text[0] == '\0')) continue;
        // The row's subType serves as the lower bound of the bonus.
        AddSpecialBonus(kind, bonus.type, bonus.value, bonus.subType);
    }
    if (stories->getCanUseArcadeMostWin())
        if (CBoardProcessClient* board = GetBoardProcessClient())
            board->AddOccurEvent(eSTORYMODE_EVENT_OCCUR_FIRST_BONUSGAMEPERCENT, 100, 0);
    // Set last: from here on, added events go to m_pending and join m_running after a trigger has
    // been handled.
    m_realTimeCheck = true;
}

// Stored under the condition type, because triggers arrive by type. The queries look for the kind
// instead and therefore walk the whole map.
void CStoryModeEventManager::AddSpecialBonus(int kind, int type, int target, int lowerBound) {
    CEventProgressSpecialBonus progress(kind, type, target, lowerBound);
    armProgress(progress);
    m_bonuses.emplace(type, progress);
}

void CStoryModeEventManager::AddRealTimeEvent(int group) {
    if (!gDataFileMan) return;
    auto range = gDataFileMan->GetStoryModeEventInfo(group);
    std::vector<_STORYMODE_EVENTINFO> rows;  // copied first: playing a row may add rows again
    for (auto at = range.first; at != range.second; ++at) rows.push_back(at->second);
    for (const _STORYMODE_EVENTINFO& row : rows) AddRealTimeEvent(row);
}

void CStoryModeEventManager::AddRealTimeEvent(const _STORYMODE_EVENTINFO& row) {
    // An event whose replay rule is not met is dropped here and not looked at again.
    if (!IsEventPlayCondition(row.nEventReplay)) return;
    // A trigger type of -1 means no condition: the event plays at once and gets no progress
    // record.
    if (row.nTriggerType == -1) {
        PlayRealTimeEvent(row);
        return;
    }
    // The progress goes to m_pending once the stage has started, since this call may come from
    // inside the loop over m_running.
    CEventProgressNormal progress(row);
    armProgress(progress);
    (m_realTimeCheck ? m_pending : m_running).emplace(row.nTriggerType, progress);
}

void CStoryModeEventManager::PlayRealTimeEvent(const _STORYMODE_EVENTINFO& row) {
    if (CBoardProcessClient* board = GetBoardProcessClient())
        board->AddOccurEvent(row.nOccurEvent, row.nOccurEventValue, row.nGroupIndex);
    // The following group is added right after the event plays. Rows in it without a condition
    // play immediately, so a chain of groups can run within one call. Values below -1 end the
    // chain.
    if (row.nEventContinue >= -1) AddRealTimeEvent(row.nEventContinue);
}

// Decides from the player's stored record of the stage whether an event may play; a null record
// means there is none for it. Without a manager or a base row the answer is no.
bool CStoryModeEventManager::IsEventPlayCondition(int replay) const {
    const CStoryModeManager* stories = manager();
    if (!stories || !GetStoryModeBaseInfo(stories->getStoryModePlayStage())) return false;
    const _stSTORY_STAGE_INFO* record = stories->GetStageInfo(stories->getStoryModePlayStage());
    switch (replay) {
        case eSTORYMODE_EVENT_REPLAY_ALWAYS:
        case eSTORYMODE_EVENT_REPLAY_ONESTAGE:
            return true;
        case eSTORYMODE_EVENT_REPLAY_ONEMORE:
            // Plays only while the stage has no record at all.
            return record == nullptr;
        case eSTORYMODE_EVENT_REPLAY_CLEAR:
            // Also plays with a record, as long as that record shows no first win.
            return record == nullptr || record->nFirstWinType <= 0;
        case eSTORYMODE_EVENT_REPLAY_SPECIALBONUS1:
        case eSTORYMODE_EVENT_REPLAY_SPECIALBONUS2:
        case eSTORYMODE_EVENT_REPLAY_SPECIALBONUS3: {
            // Turns the three replay values into bonus kinds 0 to 2. The event plays only if that
            // bonus was earned neither in this game nor, by the score bits of the record, in an
            // earlier one.
            const int kind = replay - eSTORYMODE_EVENT_REPLAY_SPECIALBONUS1;
            if (IsEventAchieve_SpecialBonus(kind)) return false;
            return record == nullptr || !GetAchieve_SpecialBonusBitFlag(kind, record->nScore);
        }
        default:
            return false;
    }
}

// ---- feeding ----

void CStoryModeEventManager::SendEventTrigger(int type, int value) {
    if (!IsStoryMode()) return;
    // The bonuses come first because a bonus completed by this very trigger then already counts
    // when an event's replay rule asks for it.
    SendEventTrigger_SpecialBonus(type, value);
    SendEventTrigger_Normal(type, value);
}

void CStoryModeEventManager::SendEventTrigger_Normal(int type, int value) {
    const int subtype = GetSubType(type);
    auto range = m_running.equal_range(type);
    for (auto at = range.first; at != range.second; ++at) {
        CEventProgressNormal& event = at->second;
        // Finished events stay in the map until UpdateRealTimeEvent removes them, so they have to
        // be skipped here.
        if (event.IsComplete()) continue;
        event.CheckValue(subtype, value);
        event.SetCheckStart(true);
        Q7Log("[STAGE] EventProgress : %d, %d, %d", type, event.GetTargetValue(), event.GetCheckValue());
        if (!event.IsNowAchieve()) continue;
        const _STORYMODE_EVENTINFO row = event.GetEventInfo();
        PlayRealTimeEvent(row);  // additions wait in the pending map: the running map is not changed here
        event.AddCheckCount();
        // A negative nActionTime repeats without limit. With 2, the first achievement gives count
        // 1 and rearms the event, and the second gives 2 and completes it; 0 and 1 both complete
        // it the first time. The replay rule is asked again each round.
        if ((row.nActionTime < 0 || event.GetCheckCount() < row.nActionTime) && IsEventPlayCondition(row.nEventReplay)) {
            // Puts the value back to its starting point, which for a not-equal condition is the
            // target, as in armProgress.
            event.SetCheckValue(subtype == eSTORYMODE_SUBTYPE_NOT_EQUAL ? event.GetTargetValue() : 0);
        } else {
            event.SetComplete(true);
            // The closing group is started only when the event completes here, not when
            // DeleteGroupNormalEvent marks it complete.
            if (row.nEndCallEvent > 0) AddRealTimeEvent(row.nEndCallEvent);
        }
    }
    // Moved after the loop, so an event added by this trigger does not react to the same trigger.
    // Before the stage has started nothing is moved.
    if (m_realTimeCheck) {
        for (auto& entry : m_pending) m_running.emplace(entry.first, entry.second);
        m_pending.clear();
    }
}

void CStoryModeEventManager::SendEventTrigger_SpecialBonus(int type, int value) {
    const int subtype = GetSubType(type);
    auto range = m_bonuses.equal_range(type);
    for (auto at = range.first; at != range.second; ++at) {
        CEventProgressSpecialBonus& bonus = at->second;
        // The update flag stays set until onTurnChanged has passed it to the board.
        if (bonus.CheckValue(subtype, value)) m_bonusUpdate = true;
        bonus.SetCheckStart(true);
        Q7Log("[STAGE] SpecialBonus : %d, %d, %d", type, bonus.GetTargetValue(), bonus.GetCheckValue());
        if (bonus.IsNowAchieve()) {
            // Nothing here clears the completion again: a bonus once achieved stays achieved, even
            // though its value is still updated by later triggers.
            bonus.SetComplete(true);
            m_bonusComplete = true;
        }
    }
}

// Updates the shown value of the bonuses without judging them. Turns played use this during the
// game, as a turn limit can be judged only by the victory trigger at the end. Normal events are
// not fed.
void CStoryModeEventManager::UpdateEventCheckValue(int type, int value) {
    const int subtype = GetSubType(type);
    auto range = m_bonuses.equal_range(type);
    for (auto at = range.first; at != range.second; ++at) {
        if (at->second.CheckValue(subtype, value)) m_bonusUpdate = true;
        at->second.SetCheckStart(true);
    }
}

void CStoryModeEventManager::CheckSameTime_EventTrigger(int bits) {
    CBoardProcessClient* board = GetBoardProcessClient();
    if (!board) return;
    // The order follows the property kinds, since the loop below uses the kind as index. The table
    // must have as many entries as PROPERTY_KIND_MAX.
    static const int kTypes[5] = {eSTORYMODE_CONDITIONTYPE_BUILD_LAND_COUNT, eSTORYMODE_CONDITIONTYPE_BUILD_VILLA_COUNT,
                                  eSTORYMODE_CONDITIONTYPE_BUILD_BUILDING_COUNT,
                                  eSTORYMODE_CONDITIONTYPE_BUILD_HOTEL_COUNT,
                                  eSTORYMODE_CONDITIONTYPE_BUILD_LANDMARK_COUNT};
    // Bit n of the mask asks for property kind n. The value sent is the player's current total of
    // that kind, not the change.
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind)
        if (bits & (1 << kind)) SendEventTrigger(kTypes[kind], board->GetStructCount(0, kind));
    if (bits & eSTORYMODE_SAMETIMECHECK_COMPLETION)
        SendEventTrigger(eSTORYMODE_CONDITIONTYPE_COMPLETION_SAMETIME, board->GetMonopolyCount(0));
}

// The end-of-game counterpart, called by DoToGameOver for wins and losses alike. The condition
// types from NOBUILD_LAND on must follow the order of the property kinds, because the kind is
// added to the first.
void CStoryModeEventManager::CheckSameTimeEnd_EventTrigger(int bits) {
    CBoardProcessClient* board = GetBoardProcessClient();
    if (!board) return;
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind)
        if (bits & (1 << kind)) SendEventTrigger(eSTORYMODE_CONDITIONTYPE_NOBUILD_LAND + kind, board->GetStructCount(0, kind));
}

void CStoryModeEventManager::UpdateRealTimeEvent() {
    CBoardProcessClient* board = GetBoardProcessClient();
    if (!GetRoomClient() || !board) return;
    // Money and assets are fed as absolute amounts on each call, limited to the range of int.
    SendEventTrigger(eSTORYMODE_CONDITIONTYPE_MONEY_COUNT, clampToInt(board->GetPlayerMoney(0)));
    SendEventTrigger(eSTORYMODE_CONDITIONTYPE_ASSET_COUNT, clampToInt(board->GetTotalAsset(0)));
    // Finished events are erased here, outside the trigger loops, where no iterator into the map
    // is in use. Erase returns the next position, so the walk continues correctly.
    for (auto at = m_running.begin(); at != m_running.end();) at = at->second.IsComplete() ? m_running.erase(at) : std::next(at);
}

void CStoryModeEventManager::CheckSpecialBlock(int block) {
    const int kind = mapKind();
    // The special blocks are fixed per map: block 16 counts on map kind 5 and block 20 on map kind
    // 8. The same block on another map sends nothing.
    if (kind == 5 && block == 16) SendEventTrigger(eSTORYMODE_CONDITIONTYPE_ARRIVE_CHEERINGBLOCK, 0);
    else if (kind == 8 && block == 20) SendEventTrigger(eSTORYMODE_CONDITIONTYPE_ARRIVE_TIMES_JOYSTICK_BLOCK, 0);
}

// Marks the events complete instead of erasing them, which keeps iterators into both maps valid.
// Their closing group is not started.
void CStoryModeEventManager::DeleteGroupNormalEvent(int group) {
    for (EventMap* events : {&m_running, &m_pending})
        for (auto& entry : *events)
            if (!entry.second.IsComplete() && entry.second.GetEventInfo().nGroupIndex == group)
                entry.second.SetComplete(true);
}

void CStoryModeEventManager::callEndEventFunc() {
    // The callback is optional.
    if (m_endEventFunc) m_endEventFunc();
}

// ---- the packet hook ----

void CStoryModeEventManager::CheckServerPacket_EventTrigger(const char* data, int size, int id) {
    const CStoryModeManager* stories = manager();
    // Packets that arrive before the game has a step are ignored, so they do not count toward the
    // conditions.
    if (!stories || stories->getStoryModeGameStep() == eSTORYMODE_INGAMESTEP_NONE) return;
    if (!data || size < kHeaderSize) return;
    // The handlers see the body without the 16 header bytes; it may be empty, and their own size
    // checks deal with that.
    feedPacket(id, data + kHeaderSize, size - kHeaderSize);
}

namespace {

// The handlers of the packets that feed the events, one per packet id.
using PacketHandler = void (*)(CStoryModeEventManager& events, const char* body, int size);

void onTurnChanged(CStoryModeEventManager& events, const char* body, int size) {
    SScTurnChanged turn;
    CRoomClient* room = GetRoomClient();
    CBoardProcessClient* board = GetBoardProcessClient();
    if (!readRecord(body, size, turn) || !room || !board) return;
    // Turns played are the maximum less those left: 30 and 12 give 18. Only the value is updated,
    // so a turn bonus is not completed in the middle of a game.
    events.UpdateEventCheckValue(eSTORYMODE_CONDITIONTYPE_VICTORY_TURN,
                                 clampToInt(static_cast<long long>(room->GetRoomInfo()->shMAXGameTurnCount) -
                                            turn.iLeftTurnToTheEnd));
    // The flag is passed on before it is cleared; the other way round the board would be told
    // there was no change.
    board->SendSpecialBonusUpdate(0, events.getIsSpecialBonusUpdate(), eSTORYMODE_CONDITIONTYPE_VICTORY_TURN);
    events.setIsSpecialBonusUpdate(false);
}

void onDoneThrowDice(CStoryModeEventManager& events, const char* body, int size) {
    SScDoneThrowDice dice;
    CBoardProcessClient* board = GetBoardProcessClient();
    if (!readRecord(body, size, dice) || dice.iSvrPNum != 0 || !board) return;
    // The added one counts this throw on top of the doubles the board already knows.
    if (dice.bDoubleFlag) events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DOUBLE_COUNT, board->GetDoubleCount(0) + 1);
    // A throw marked as an event dice counts neither as controlled nor as random. The mark holds
    // for one throw and is cleared below, while the throw still counts in DICE_COUNT.
    if (!board->getEventDiceFlag())
        events.SendEventTrigger(dice.applyAbilityDiceGage ? eSTORYMODE_CONDITIONTYPE_DICE_CONTORL_REAL
                                                          : eSTORYMODE_CONDITIONTYPE_DICE_RANDOM_REAL,
                                1);
    board->setEventDiceFlag(false);
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1);
    // The count comes from the packet and is limited to the three dice read here: a count of 7 is
    // read as 3, a negative one as 0.
    const int count = std::max(0, std::min(dice.iDiceCount, 3));
    int sum = 0;
    // Each die is limited to 1000 either way, so the sum stays within 3000 and cannot overflow.
    for (int n = 0; n < count; ++n) sum += std::max(-1000, std::min(dice.iDice[n], 1000));
    // The same sum goes to three condition types; the subtype of each decides how it is compared.
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DICE_VALUE_GREATER, sum);
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DICE_VALUE_LESS, sum);
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DICE_VALUE_LESS_THAN_MORE, sum);
}

// Serves two packet ids. A move counts as a gate only for the player, on map kind 4 and with a
// gate block above 0.
void onMovePlayer(CStoryModeEventManager& events, const char* body, int size) {
    SScMovePlayer move;
    if (readRecord(body, size, move) && move.iSvrPNum == 0 && mapKind() == 4 && move.iGateBlock > 0)
        events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_GATE, 1);
}

void onRgnChanged(CStoryModeEventManager& events, const char* body, int size) {
    SScRgnChanged changed;
    CBoardProcessClient* board = GetBoardProcessClient();
    // Only blocks that belong to the player after the change matter, whoever caused it.
    if (!readRecord(body, size, changed) || !board || !ownedBy(changed.stStructInfo, 0)) return;
    const int kind = board->GetPosType(changed.iRgnNum);
    const int tolls = changed.stStructInfo.iPayTollCnt;
    if (kind == 2) events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_BEACH_MULTIPLE, tolls);
    else if (kind == 1) events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_TOUR_MULTIPLE, tolls);
}

void onSpaceTravel(CStoryModeEventManager& events, const char* body, int size) {
    SScSpaceTravel travel;
    // A negative block means no destination was chosen, so the trip does not count.
    if (readRecord(body, size, travel) && travel.iSvrPNum == 0 && travel.iRgnNum >= 0)
        events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_WORLDTOUR_COUNT, 1);
}

void onTakeOver(CStoryModeEventManager& events, const char* body, int size) {
    SScTakeOver take;
    if (!readRecord(body, size, take)) return;
    if (take.iTakerSvrPNum == 0) {
        const int victim = take.iTakenSvrPNum;
        if (victim >= 1 && victim <= 3) {
            // The condition types for the three opponents are consecutive: taking from seat 2
            // sends the AI1 type plus 1. The first trigger counts takeovers, the second carries
            // the block taken.
            events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_TAKEOVER_AI1 + victim - 1, 1);
            events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_TAKEOVER_TARGET_AI1 + victim - 1, take.iRgnNum);
        }
        if (themeParkNight()) events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_TAKEOVER_NIGHT, 1);
        CBoardProcessClient* board = GetBoardProcessClient();
        const stSTRUCT_INFO* record = board ? board->GetStructInfo(take.iRgnNum) : nullptr;
        // The festival mark is read from the board's record of the block, since only the block
        // number is used from the packet.
        if (record && record->bFestivalFlag) events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_FESTIVAL, 1);
        events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_TAKEOVER_CONUT, 1);
        events.CheckSameTime_EventTrigger(eSTORYMODE_SAMETIMECHECK_STRUCT);
    } else if (take.iTakenSvrPNum == 0) {
        // Losing a block changes the player's counts as well, so they are sent again. A takeover
        // between two opponents sends nothing.
        events.CheckSameTime_EventTrigger(eSTORYMODE_SAMETIMECHECK_STRUCT);
    }
}

void onChanceCardOpen(CStoryModeEventManager& events, const char* body, int size) {
    SScChanceCardOpen card;
    if (!readRecord(body, size, card) || card.iSvrPNum != 0) return;
    // The first trigger carries the card's number for conditions on a particular card, the second
    // simply counts cards.
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_CHANCECARD_TARGET, card.iChanceCardNo);
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_CHANCECARD_GET, 1);
}

void onCreateOlympic(CStoryModeEventManager& events, const char* body, int size) {
    SScCreateOlympic festival;
    // The block must be the player's own; festivals on other blocks do not count.
    if (!readRecord(body, size, festival) || festival.iRgnNum < 0 || !ownedBy(festival.stSturctInfo, 0)) return;
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_OLYMPIC_MULTIPLE, festival.stSturctInfo.cOlympicCnt);
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_OLYMPIC_COUNT, 1);
}

void onPlayMoneyState(CStoryModeEventManager& events, const char* body, int size) {
    SScPlayMoneyState money;
    if (!readRecord(body, size, money)) return;
    const int from = money.iSrcSvrPNum;
    // Keeps payments from an opponent to the player in money states 2 and 7. The range check on
    // the payer is needed because the seat is added to a condition type next: seat 3 becomes the
    // AI1 type plus 2.
    if ((money.iMoneyState != 2 && money.iMoneyState != 7) || from < 1 || from > 3 || money.iDstSvrPNum != 0) return;
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_PASSMONEY_COUNT_AI1 + from - 1, 1);
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_PASSMONEY_COUNT_ALL, 1);
    if (themeParkNight()) events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_PASSMONEY_COUNT_ALL_NIGHT, 1);
}

void onKeepChanceCardUse(CStoryModeEventManager& events, const char* body, int size) {
    SScKeepChanceCardUse use;
    if (!readRecord(body, size, use) || use.iSvrPNum != 0) return;
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_CHANCECARD_USE, use.iChanceCardNo);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const CRgnInfo* rules = global ? global->getRgnInfoWithMode() : nullptr;
    // The card's row in the rules tells whether it also counts as a defence card; without the
    // rules only the use itself is counted.
    if (rules && rules->GetGkTypeData(use.iChanceCardNo).iActionKind == 1)
        events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_CHANCECARD_DEFENCE, 1);
}

void onChangeCity(CStoryModeEventManager& events, const char* body, int size) {
    SScChangeCity change;
    // The player's counts can change on either side of an exchange, so both roles are tested.
    if (readRecord(body, size, change) && (change.iAttackerSvrPNum == 0 || change.iDefenderSvrPNum == 0))
        events.CheckSameTime_EventTrigger(eSTORYMODE_SAMETIMECHECK_STRUCT);
}

void onTransferCity(CStoryModeEventManager& events, const char* body, int size) {
    SScTransferCity transfer;
    // Giving a city away and receiving one both change the player's counts.
    if (readRecord(body, size, transfer) && (transfer.iSvrPNum == 0 || transfer.iTargetSvrPNum == 0))
        events.CheckSameTime_EventTrigger(eSTORYMODE_SAMETIMECHECK_STRUCT);
}

void onBettingMacauResult(CStoryModeEventManager& events, const char* body, int size) {
    SScBettingMacauResult bet;
    if (!readRecord(body, size, bet) || bet.iSvrPNum != 0) return;
    // A win sends the betting count as its value, so a condition can ask for a particular one; a
    // loss only counts as one.
    if (bet.bSucceedFlag) events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_BONUSGAME_WIN, bet.cBettingCount);
    else events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_BONUSGAME_LOSE, 1);
    if (!bet.bStopFlag) events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_BONUSGAME_ALL, 1);
}

void onParadeCarArrival(CStoryModeEventManager& events, const char* body, int size) {
    SScThemeparkParadeCarArrival parade;
    if (!readRecord(body, size, parade)) return;
    CBoardProcessClient* board = GetBoardProcessClient();
    // The arrival is credited to the player by whose turn it is, not by a field of the packet.
    if (board && board->GetNowTurnPNum() == 0) events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_ARRIVE_PARADE, 1);
    bool carried = false;
    for (int n = 0; n < 4; ++n) {
        const int32_t seat = parade.iSvrPNum[n];  // packed: read by value
        // Gathered into one flag, so the trigger is sent once even if seat 0 appears in several
        // entries.
        carried = carried || seat == 0;
    }
    if (carried) events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_TAKEN_PARADE, 1);
}

void onRegenBossUpdate(CStoryModeEventManager& events, const char* body, int size) {
    SScRegenBossUpdate boss;
    CBoardProcessClient* board = GetBoardProcessClient();
    // Counts only when the update falls in the player's own turn. The plain admission sends 0 and
    // the second trigger carries the boss id.
    if (!readRecord(body, size, boss) || !board || board->GetNowTurnPNum() != 0) return;
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_ADMISSION_LIRRA, 0);
    events.SendEventTrigger(eSTORYMODE_CONDITIONTYPE_ADMISSION_LV_LIRRA, boss.iBossId);
}

}  // namespace

// Finds the handler by packet id; an id without an entry is ignored.
void CStoryModeEventManager::feedPacket(int id, const char* body, int size) {
    struct Entry {
        int id;
        PacketHandler handler;
    };
    // The lambdas forward to member functions, which do not have the plain function type the table
    // holds. A new packet needs a row here and a handler that checks the body size itself.
    static const Entry kHandlers[] = {
        {21011, onTurnChanged},
        {21013, onDoneThrowDice},
        {21014, onMovePlayer},
        {25104, onMovePlayer},
        {22004, [](CStoryModeEventManager& events, const char* b, int n) { events.onChangeStruct(b, n); }},
        {22005, onRgnChanged},
        {22009, onSpaceTravel},
        {22013, onTakeOver},
        {22014, onChanceCardOpen},
        {22018, [](CStoryModeEventManager& events, const char* b, int n) { events.onMonopoly(b, n); }},
        {22020, onCreateOlympic},
        {22022, onPlayMoneyState},
        {22026, onKeepChanceCardUse},
        {23003, onChangeCity},
        {23004, onTransferCity},
        {23013, onBettingMacauResult},
        {24006, onParadeCarArrival},
        {25034, onRegenBossUpdate},
    };
    for (const Entry& entry : kHandlers) {
        if (entry.id == id) {
            entry.handler(*this, body, size);
            return;
        }
    }
}

void CStoryModeEventManager::onChangeStruct(const char* body, int size) {
    SScChangeStruct change;
    CBoardProcessClient* board = GetBoardProcessClient();
    if (!readRecord(body, size, change) || !board) return;
    const int block = change.iRgnNum;
    // The board view still shows the state before this packet, so comparing it with the packet's
    // record tells what was just built. Feeding the packet after the view has taken it over would
    // hide the change.
    const stSTRUCT_INFO before = boardRecord(block);
    const stSTRUCT_INFO& after = change.stStructInfo;
    const int kind = board->GetPosType(block);
    const bool city = kind == 0;
    if (change.iSvrPNum == 0 && city) {
        // One trigger goes out for each cell that was empty and is now filled, with the block as
        // its value. The offset from the villa picks the condition type, so both enumerations must
        // keep the same order.
        for (int cell = PROPERTY_KIND_VILLA; cell <= PROPERTY_KIND_LANDMARK; ++cell)
            if (after.stStruct.cCell[cell] && !before.stStruct.cCell[cell])
                SendEventTrigger(eSTORYMODE_CONDITIONTYPE_BUILD_VILLA + cell - PROPERTY_KIND_VILLA, block);
    }
    if (change.iSvrPNum == 0 && ownedBy(after, 0)) {
        // Counts only when the block was not the player's before; building on a festival block
        // already owned does not count again.
        if (after.bFestivalFlag && !ownedBy(before, 0)) SendEventTrigger(eSTORYMODE_CONDITIONTYPE_FESTIVAL, 1);
        // For position types 1 and 2 newly bought land leads to a count of land only; cities are
        // handled by the full check below.
        if ((kind == 1 || kind == 2) && after.stStruct.cCell[PROPERTY_KIND_LAND] && !before.stStruct.cCell[PROPERTY_KIND_LAND])
            CheckSameTime_EventTrigger(eSTORYMODE_SAMETIMECHECK_LAND);
    }
    // Who caused the change does not matter here: a player's city altered by another seat is
    // counted again too. Comparing all cells skips packets that leave the buildings as they were.
    if (ownedBy(after, 0) && city && std::memcmp(&after.stStruct, &before.stStruct, sizeof(after.stStruct)) != 0)
        CheckSameTime_EventTrigger(eSTORYMODE_SAMETIMECHECK_STRUCT);
}

void CStoryModeEventManager::onMonopoly(const char* body, int size) {
    CBoardProcessClient* board = GetBoardProcessClient();
    if (!body || size < 2 || !board) return;
    // The body starts with a 16-bit count, low byte first, followed by the records without gaps:
    // the bytes 3 and 0 mean three records.
    const int count = static_cast<unsigned char>(body[0]) | (static_cast<unsigned char>(body[1]) << 8);
    const int fit = (size - 2) / static_cast<int>(sizeof(SScMonopoly));
    if (count > fit) return;  // the count runs past the body
    bool any = false;
    for (int n = 0; n < count; ++n) {
        SScMonopoly group;
        std::memcpy(&group, body + 2 + n * sizeof(SScMonopoly), sizeof(group));
        if (!group.bMonopoly) continue;
        // Looks for a block of the group that the player owns and whose monopoly flag is set on
        // the board but not yet in the view. One such block proves the completion is new.
        for (int block = 0; block < MAX_STRUCT_INFO_NUM; ++block) {
            const stSTRUCT_INFO* record = board->GetStructInfo(block);
            if (board->GetBlockGroup(block) != group.iMGNum || !record || !ownedBy(*record, 0)) continue;
            if (!record->bMonopolyFlag || boardRecord(block).bMonopolyFlag) continue;
            SendEventTrigger(eSTORYMODE_CONDITIONTYPE_COMPLETION_COUNT, 1);
            SendEventTrigger(eSTORYMODE_CONDITIONTYPE_COMPLETION_TARGET, group.iMGNum);
            any = true;
            // Leaves the search after the first match, so a group of several blocks counts as one
            // completion.
            break;
        }
    }
    // Sent once after all groups, so the count of monopolies held together is not sent repeatedly
    // for one packet.
    if (any) CheckSameTime_EventTrigger(eSTORYMODE_SAMETIMECHECK_COMPLETION);
}

// ---- queries ----

bool CStoryModeEventManager::IsEventAchieve_SpecialBonus(int kind) const {
    // A kind the stage does not use has no entry and counts as not achieved.
    for (const auto& entry : m_bonuses)
        if (entry.second.GetSpecialBonusCondition() == kind) return entry.second.IsComplete();
    return false;
}

// Reads the stage's definition and not the progress, so it works without a started game. On false
// the three results are left as they were.
bool CStoryModeEventManager::GetSpecialBonusCondition(int kind, int& type, int& value, int& second) const {
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo();
    if (!sub || kind < 0 || kind > 2) return false;
    type = sub->SpecialBonus[kind].type;
    value = sub->SpecialBonus[kind].value;
    second = sub->SpecialBonus[kind].subType;
    return true;
}

// Leaves both results unchanged when the kind has no entry, so callers should set them beforehand.
void CStoryModeEventManager::GetSpecialBonusValue(int kind, int& current, int& target) const {
    for (const auto& entry : m_bonuses) {
        if (entry.second.GetSpecialBonusCondition() != kind) continue;
        current = entry.second.GetCheckValue();
        target = entry.second.GetTargetValue();
        return;
    }
}

// Gives the figures for display together with a code telling how the value is updated. Without
// such a bonus it returns the NONE code and leaves both figures alone.
int CStoryModeEventManager::GetSpecialBonusValue_UI(int kind, int& current, int& maximum) const {
    const CEventProgressSpecialBonus* bonus = nullptr;
    for (const auto& entry : m_bonuses)
        if (entry.second.GetSpecialBonusCondition() == kind) {
            bonus = &entry.second;
            break;
        }
    if (!bonus) return eSTORYMODE_SPECIALBONUS_VALUE_EXCEPTION_NONE;
    current = bonus->GetCheckValue();
    maximum = bonus->GetTargetValue();
    const int update = GetSpecialBonusValue_UpdateNum(bonus->GetType());
    if (update == eSTORYMODE_SPECIALBONUS_VALUE_EXCEPTION_NOT_UPDATE) {
        maximum = 1;
    } else if (update == eSTORYMODE_SPECIALBONUS_VALUE_EXCEPTION_BASE) {
        // These subtypes compare instead of counting up, so they are shown as done or not done: a
        // target of 5 appears as 0 of 1 or 1 of 1. A counting bonus keeps its real figures, such
        // as 3 of 5.
        switch (GetSubType(bonus->GetType())) {
            case eSTORYMODE_SUBTYPE_EQUAL:
            case eSTORYMODE_SUBTYPE_NOT_EQUAL:
            case eSTORYMODE_SUBTYPE_MAINTAIN_LESS:
            case eSTORYMODE_SUBTYPE_LESS:
            case eSTORYMODE_SUBTYPE_LESS_THAN_MORE:
                maximum = 1;
                current = bonus->IsComplete() || bonus->IsNowAchieve() ? 1 : 0;
                break;
            default:
                break;
        }
    }
    return update;
}

// Two condition types have their own display rule; the rest use the base rule, where the subtype
// decides.
int CStoryModeEventManager::GetSpecialBonusValue_UpdateNum(int type) {
    if (type == eSTORYMODE_CONDITIONTYPE_VICTORY_TURN) return eSTORYMODE_SPECIALBONUS_VALUE_EXCEPTION_UPDATE;
    if (type == eSTORYMODE_CONDITIONTYPE_DICE_VALUE_GREATER) return eSTORYMODE_SPECIALBONUS_VALUE_EXCEPTION_NOT_UPDATE;
    return eSTORYMODE_SPECIALBONUS_VALUE_EXCEPTION_BASE;
}

int CStoryModeEventManager::GetSpecialBonusValue_Target(int type, int target) {
    switch (GetSubType(type)) {
        case eSTORYMODE_SUBTYPE_EQUAL:
        case eSTORYMODE_SUBTYPE_NOT_EQUAL:
        case eSTORYMODE_SUBTYPE_MAINTAIN_LESS:
        case eSTORYMODE_SUBTYPE_LESS:
            return 1;
        default:
            // A counting condition shows its own target, such as 3, but never 0: a target of 0 is
            // shown as 1, and so is a win within a number of turns.
            return type == eSTORYMODE_CONDITIONTYPE_VICTORY_TURN || target == 0 ? 1 : target;
    }
}

// Looks at running events alone: one still waiting in m_pending does not count, while a finished
// one does until it is removed.
bool CStoryModeEventManager::IsRealTimeEventCondition(int type) const { return m_running.count(type) != 0; }

int CStoryModeEventManager::GetRealTimeEventTargetValue(int type) const {
    auto found = m_running.find(type);
    // Returns -1 when no event of this type runs. If several do, the value comes from just one of
    // them.
    return found == m_running.end() ? -1 : found->second.GetTargetValue();
}

}  // namespace STORYMODE
