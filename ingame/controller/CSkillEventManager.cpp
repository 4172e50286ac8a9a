// @file The skill-effect events: queuing a fired skill's bundle, playing a moment, playing one event.
#include "ingame/controller/CSkillEventManager.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/cCallTrace.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"

namespace {

// Prefers the global gDataFileMan and falls back to the singleton. The result may still be null,
// so both callers test it before reading a table.
const cDataFileManager* tables() { return gDataFileMan ? gDataFileMan : cDataFileManager::getInstance(); }

bool validSeat(int seat) { return seat >= 0 && seat <= 3; }

bool validBlock(int block) { return block >= 0 && block < static_cast<int>(g_pObjBlock.size()); }

CObjectPlayer* token(int seat) { return validSeat(seat) ? g_pObjPlayer[seat] : nullptr; }

CObjectBlock* blockObject(int block) { return validBlock(block) ? g_pObjBlock[block] : nullptr; }

// The block the token stands on at the time of the call; an invalid seat or a missing token gives
// `fallback`.
int tokenBlock(int seat, int fallback) {
    CObjectPlayer* player = token(seat);
    return player ? player->getCurrentBlock() : fallback;
}

void showBanner(int delayMs, int seat, ACTIVE_SKILL_INFO& skill, int target) {
    if (g_pObjBoard) g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(delayMs, nullptr, seat, skill, target);
}

}  // namespace

CSkillEventManager::CSkillEventManager() = default;

CSkillEventManager::~CSkillEventManager() { cCallTrace::record("~CSkillEventManager"); }

// Turns the bundle entries in use into self-contained records, each with its own copy of the skill
// and of the structure change, so nothing refers to the caller's arguments afterwards. All records
// are inserted before moment 0 is played, because EventProcess finds its events in the map.
int CSkillEventManager::AddEventEffect(int delayMs, ACTIVE_SKILL_INFO& skill, int ownerSeat, int targetSeat,
                                       stChangeStructInfo* change, int block) {
    if (skill.iSkillUID <= 0) return 0;
    const cDataFileManager* data = tables();
    const _SKILLEFFECT_BUNDLE* bundle = data ? data->GetSkillEffectBundle(skill.iSkillType) : nullptr;
    // The banner goes out at once here, whatever `delayMs` says, and with target -1.
    if (!bundle) {
        showBanner(0, ownerSeat, skill, -1);
        return 0;
    }
    const int target = validSeat(targetSeat) ? targetSeat : ownerSeat;
    // The event block is settled in three steps, the last valid one winning: the owner's token
    // block, then a valid `block` argument, then the region of the structure change. With the
    // token on 4, `block` 9 and a change for region 12, the event gets 12.
    int eventBlock = tokenBlock(ownerSeat, -1);
    if (validBlock(block)) eventBlock = block;
    bool bannerDeferred = false;
    for (const SKILLEFFECT_BUNDLE_DATA& entry : bundle->stBundleData) {
        if (entry.iEffectIndex == 0) continue;
        _SKILLEVENT_INFO event;
        // The packed record has no default initialisers, so the zeroing is what makes bDone,
        // bHudPending and bHasChangeStruct start at 0.
        std::memset(&event, 0, sizeof(event));
        event.iSkillID = skill.iSkillType;
        event.iPointOfTime = entry.iEffectPoint;
        event.iFlags = entry.iEffectType;
        event.iTargetKind = entry.iEffectTarget;
        event.iOwnerPNum = ownerSeat;
        event.iTargetPNum = target;
        event.iBlock = eventBlock;
        event.iEffectID = entry.iEffectIndex;
        event.stSkill = skill;
        // A bit test, not a comparison: flags 2 and 3 both defer the banner, flags 1 does not. One
        // deferring entry is enough to suppress the banner call at the end.
        if (entry.iEffectType & 2) {
            event.bHudPending = 1;
            bannerDeferred = true;
        }
        if (change) {
            event.bHasChangeStruct = 1;
            event.stChangeStruct = *change;
            event.iBlock = change->iRgnNum;
        }
        // A multimap puts a new element behind those with an equal key, which gives the insertion
        // order within a moment.
        m_mapEvents.emplace(event.iPointOfTime, event);
    }
    if (delayMs < 1) {
        EventProcess(SKILL_POINT_OF_TIME_0, ownerSeat, -1);
    } else if (g_pObjBoard) {
        g_pObjBoard->BOARD_SKILLEVENT_PROCESS(delayMs, nullptr, 0, ownerSeat, -1);
    }
    if (!bannerDeferred) showBanner(delayMs, ownerSeat, skill, target);
    return 1;
}

// Plays matching events while m_nWalkDepth is raised, so that a Clear reached from a view or board
// call cannot erase the element the iterator stands on. Nested walks are allowed: the outermost
// one carries out the postponed Clear.
void CSkillEventManager::EventProcess(eSkillPointOfTime time, int seat, int block) {
    if (m_mapEvents.empty() || !validSeat(seat)) return;
    ++m_nWalkDepth;
    const auto range = m_mapEvents.equal_range(time);
    for (auto it = range.first; it != range.second; ++it) {
        _SKILLEVENT_INFO& event = it->second;
        if (event.bDone) continue;
        // The owner's seat matches whatever the target kind. With owner 0, kind 1 and target 2, a
        // call for seat 0 or for seat 2 plays the event; outside moment 3 the first call marks it
        // done and the second skips it.
        const bool matches = event.iOwnerPNum == seat || (event.iTargetKind == 1 && event.iTargetPNum == seat) ||
                             (event.iTargetKind == 2 && event.iBlock == block);
        if (!matches) continue;
        switch (time) {
        case SKILL_POINT_OF_TIME_0:
        case SKILL_POINT_OF_TIME_1:
        case SKILL_POINT_OF_TIME_2:
        case SKILL_POINT_OF_TIME_5:
            SetEventEffect(event);
            break;
        case SKILL_POINT_OF_TIME_3:
            // The event is aimed anew at each enemy whose token stands on `block`. For seat 0 with
            // enemies 1 and 3 there, SetEventEffect runs twice, with iTargetPNum 1 and then 3.
            // Seats without a user in the room are skipped before the enemy test.
            if (event.iTargetKind == 1) {
                cRoom* room = cSingleton<cRoom>::sharedClass();
                for (int other = 0; other < 4; ++other) {
                    if (other == seat || !room->checkPlayerUserID(other) || !room->checkEnemyByPnum(seat, other))
                        continue;
                    CObjectPlayer* player = token(other);
                    if (!player || player->getCurrentBlock() != block) continue;
                    event.iTargetPNum = other;
                    SetEventEffect(event);
                }
            } else if (event.iTargetKind == 2) {
                SetEventEffect(event);
            }
            break;
        // A matching moment-4 event ends here without being marked done, so
        // GetEventActiveSkillInfo can still take it.
        default:
            break;
        }
    }
    // The depth drops before PostEventProcess, which raises it for its own walk; a Clear requested
    // in either walk is therefore carried out below, once the depth is back at 0.
    --m_nWalkDepth;
    PostEventProcess(time, seat);
    if (m_nWalkDepth == 0 && m_bClearPending) Clear();
}

void CSkillEventManager::PostEventProcess(eSkillPointOfTime time, int seat) {
    if (time != SKILL_POINT_OF_TIME_2) return;
    ++m_nWalkDepth;
    const auto range = m_mapEvents.equal_range(SKILL_POINT_OF_TIME_3);
    for (auto it = range.first; it != range.second; ++it) {
        _SKILLEVENT_INFO& event = it->second;
        if (event.bDone || event.iOwnerPNum != seat) continue;
        // The change flag is still set only if no earlier play used it up, so a change that no
        // moment-3 call applied takes effect here, and one already applied is not repeated.
        if (event.iTargetKind == 2 && event.bHasChangeStruct) SetEventEffect(event);
        event.bDone = 1;
    }
    --m_nWalkDepth;
}

void CSkillEventManager::SetEventEffect(_SKILLEVENT_INFO& event) {
    // Marked before any board or view call, so a nested EventProcess skips this event. Moment-3
    // events stay open until PostEventProcess ends them.
    if (event.iPointOfTime != SKILL_POINT_OF_TIME_3) event.bDone = 1;
    if (event.bHudPending) {
        showBanner(0, event.iOwnerPNum, event.stSkill, event.iTargetPNum);
        SetOffHudEffect(event.iSkillID);
    }
    if (event.bHasChangeStruct) {
        const int changeBlock = event.stChangeStruct.iRgnNum;
        if (g_pObjBoard && validBlock(changeBlock) && g_pObjBlock[changeBlock]) {
            CObjectBlock* target = g_pObjBlock[changeBlock];
            // Starts from a copy of the block's current record and overwrites three fields, so the
            // remaining structure data is kept. ChangeStruct gets the server seat, while the
            // attack-value update gets the client seat.
            stSTRUCT_INFO record = target->getStructInfo();
            record.bOwnerFlag = event.stChangeStruct.bOwnerFlag != 0 ? 1 : 0;
            record.OwnerServPNum = event.stChangeStruct.OwnerServPNum;
            record.stStruct = event.stChangeStruct.stStruct;
            cPlayer* player = cSingleton<cRoom>::sharedClass()->GetPlayerInfo(event.iOwnerPNum);
            const int serverSeat = player ? player->m_iSvrPNum : event.iOwnerPNum;
            g_pObjBoard->ChangeStruct(serverSeat, target, record, 0, 0);
            g_pObjBoard->BOARD_UPDATE_TOTAL_ATTACK_VALUE(0, nullptr, event.iOwnerPNum);
        }
        // Used up even when the board or the block was absent. This concerns one event: others
        // from the same bundle hold their own copy of the change.
        event.bHasChangeStruct = 0;
    }
    const cDataFileManager* data = tables();
    const _SKILLEFFECT_DATA* row = data ? data->GetSkillEffectData(event.iEffectID) : nullptr;
    if (!row) return;

    int seat = event.iOwnerPNum;
    int block = event.iBlock;
    // Kinds 0 and 1 follow the token to where it stands now, which may differ from the block
    // stored at queuing; kind 2 keeps the stored block.
    if (event.iTargetKind == 0) {
        block = tokenBlock(seat, block);
    } else if (event.iTargetKind == 1 && validSeat(event.iTargetPNum)) {
        seat = event.iTargetPNum;
        block = tokenBlock(seat, block);
    }

    stSKILLEVENT_PARAMS params;
    params.iValue1 = row->iIndex;
    params.iValue2 = row->iEffectObject;
    params.iBlock = block;
    params.iValue3 = row->iEffectSubType;
    std::memcpy(params.strSprFileName, row->strSprFileName, sizeof(params.strSprFileName));
    std::memcpy(params.strEffectText, row->strEffectText, sizeof(params.strEffectText));

    const int delay = row->iEffectDelayTime;
    switch (row->iEffectObject) {
    case 0:
        if (CObjectPlayer* player = token(seat)) player->PLAYER_SHOWEFFECT_SKILLEVENT(delay, nullptr, &params);
        break;
    case 1:
        if (CObjectBlock* target = blockObject(block)) target->BLOCK_SHOWEFFECT_SKILLEVENT(delay, nullptr, &params);
        break;
    case 2:
        if (g_pObjBoard) g_pObjBoard->BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(delay, nullptr, &params);
        break;
    case 3:
        if (CObjectPlayer* player = token(seat)) player->PLAYER_ALARM(delay, nullptr, row->iEffectSubValue, 4000);
        break;
    case 4:
        if (CObjectBlock* target = blockObject(block)) target->BLOCK_ALARM(delay, nullptr, row->iEffectSubValue, 4000);
        break;
    case 5:
        if (g_pObjBoard) {
            char text[32];
            // A sub-value of 7 gives "(0,7)" and length 5. The longest result, "(0,-2147483648)",
            // has 15 characters, so it fits and `length` is the real text length.
            const int length = std::snprintf(text, sizeof(text), "(%d,%d)", 0, row->iEffectSubValue);
            g_pObjBoard->BOARD_ALARM_EMOTICON(0, nullptr, seat, text, length, 0);
        }
        break;
    default:
        break;
    }
}

// Marks the event done without playing its effect row or its structure change. The pointer leads
// into the map and dies when Clear erases the event, so use it before then. Unlike EventProcess,
// this matches the owner's seat alone.
ACTIVE_SKILL_INFO* CSkillEventManager::GetEventActiveSkillInfo(eSkillPointOfTime time, int seat) {
    if (!validSeat(seat) || m_mapEvents.empty()) return nullptr;
    const auto range = m_mapEvents.equal_range(time);
    for (auto it = range.first; it != range.second; ++it) {
        _SKILLEVENT_INFO& event = it->second;
        if (event.bDone || event.iOwnerPNum != seat) continue;
        event.bDone = 1;
        if (event.bHudPending) {
            showBanner(0, seat, event.stSkill, event.iTargetPNum);
            SetOffHudEffect(event.iSkillID);
        }
        return &event.stSkill;
    }
    return nullptr;
}

void CSkillEventManager::SetOffHudEffect(int skill) {
    for (auto& entry : m_mapEvents) {
        if (entry.second.iSkillID == skill) entry.second.bHudPending = 0;
    }
}

void CSkillEventManager::Clear() {
    if (m_nWalkDepth > 0) {
        m_bClearPending = true;
        return;
    }
    m_bClearPending = false;
    for (auto it = m_mapEvents.begin(); it != m_mapEvents.end();) {
        // erase returns the following element, so the loop never steps from an erased one. Events
        // not yet done survive.
        it = it->second.bDone ? m_mapEvents.erase(it) : std::next(it);
    }
}
