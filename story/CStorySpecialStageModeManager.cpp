// @file The special stages of story mode: the running stage's mode, bombs and sleighs, and today's special stages.
#include "story/CStorySpecialStageModeManager.h"

#include <cstring>
#include <ctime>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "host/engine/Clock.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/TarnelItemRecords_story.h"
#include "story/CBoardProcessClient.h"
#include "story/STORYMODE.h"
#include "text/SaturatingMath.h"

namespace STORYMODE {
namespace {

// Keeps the state of the special stage being played and the list of special stages for the current
// weekday. StartInfo resets the play state and loads the mode row, after which CheckModeActive
// decides on which turns the mode acts, while bombs and sleighs are tracked in fixed arrays behind
// index checks. Separately, MakeSpecialStageInfolist works out the weekday and the day's end from
// server time and keeps one play record per week group in m_days. ClearInfo resets only the play
// state, so those records last from one stage to the next.
constexpr int64_t kDaySeconds = 86400;

// C++ division rounds toward zero, so times before 1970 need one day less. 100000 gives 86400,
// while -1 gives -86400 and not 0.
int64_t floorToDay(int64_t seconds) {
    int64_t days = seconds / kDaySeconds;
    if (seconds % kDaySeconds < 0) --days;
    return SaturatingMul(days, kDaySeconds);  // clamped: the first day of the range starts before it
}

bool allZero(const void* bytes, size_t length) {
    const auto* at = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < length; ++i)
        if (at[i] != 0) return false;
    return true;
}

}  // namespace

CStorySpecialStageModeManager::CStorySpecialStageModeManager() = default;

CStorySpecialStageModeManager::~CStorySpecialStageModeManager() { cCallTrace::record("~STORYMODE::CStorySpecialStageModeManager"); }

// Stores a copy of the row; null clears both the copy and the flag, so values of an earlier mode
// cannot linger.
void CStorySpecialStageModeManager::setModeInfo(const _STORYMODE_MODEINFO* row) {
    m_hasModeInfo = row != nullptr;
    m_modeInfo = row ? *row : _STORYMODE_MODEINFO{};
}

// ClearInfo has to come first, since it also drops the mode row. A stage without a special mode
// ends here with the play state cleared. Otherwise the mode and type are set before the board
// process is created, so they are already in place for it.
void CStorySpecialStageModeManager::StartInfo() {
    ClearInfo();
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo();
    const _STORYMODE_MODEINFO* row = sub && sub->ModeIndex > 0 ? GetStorySpecialModeInfo(sub->ModeIndex) : nullptr;
    CBoardProcessClient* engine = GetBoardProcessClient();
    if (!row) {
        if (engine) engine->DeleteSpecialStageProcess();  // none left from an earlier special stage
        return;
    }
    setModeInfo(row);
    m_modeType = row->Group;
    m_specialMode = true;
    if (engine) engine->CreateSpecialStageProcess();
}

bool CStorySpecialStageModeManager::CheckModeActive(int turn, int seat) {
    const _STORYMODE_MODEINFO* row = getModeInfo();
    if (!row) return false;
    if (m_modeType == STORYMODE_SPECIALSTAGE_MODE_MAGICWAND) {
        m_modeActive = false;
        return false;
    }
    if (turn < row->StartTurn) return false;
    // The mode acts on StartTurn and every ApplyCycle turns after it: start 3 and cycle 2 give
    // turns 3, 5 and 7. A cycle of 0 or less means every turn from the start. The difference is
    // taken in 64 bits to avoid overflow.
    if (row->ApplyCycle > 0 && (static_cast<int64_t>(turn) - row->StartTurn) % row->ApplyCycle != 0) return false;
    // Other modes act once per turn and seat, so a repeated call with the same pair answers false.
    // The bomb mode may act repeatedly and leaves m_lastTurn and m_lastSeat untouched.
    if (m_modeType != STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB) {
        if (turn == m_lastTurn && seat == m_lastSeat) return false;
        m_lastTurn = turn;
        m_lastSeat = seat;
    }
    m_modeActive = true;
    return true;
}

// True for the first call of a turn. It shares m_lastTurn with CheckModeActive, so a turn recorded
// there answers false here, and the other way round.
bool CStorySpecialStageModeManager::IsActiveTurn(int turn) {
    if (turn == m_lastTurn) return false;
    m_lastTurn = turn;
    return true;
}

void CStorySpecialStageModeManager::ClearInfo() {
    m_modeType = STORYMODE_SPECIALSTAGE_MODE_NONE;
    m_modeActive = false;
    m_modeFlag = 0;
    std::memset(m_nArrSleighPos, 0, sizeof(m_nArrSleighPos));
    std::memset(m_bSleigh, 0, sizeof(m_bSleigh));
    std::memset(m_IsArrBomb, 0, sizeof(m_IsArrBomb));
    std::memset(m_HaveBomb, 0, sizeof(m_HaveBomb));
    m_sleighCnt = 0;
    m_diceSum = 0;
    setModeInfo(nullptr);
    m_specialMode = false;
    m_startModeActive = false;
    // -1 matches no real turn or seat, so turn 0 of a new stage still counts as new.
    m_lastTurn = -1;
    m_lastSeat = -1;
    m_realPos = -1;
    m_reActive = false;
    m_totalBombs = 0;
    m_explodeBomb = 0;
    m_hideAbilityEffect = false;
}

// ---- bombs ----

void CStorySpecialStageModeManager::UpdateBomb(int block, bool on) {
    if (!validBlock(block) || m_IsArrBomb[block] == on) return;  // the total counts the flags that are set
    m_IsArrBomb[block] = on;
    // Repeated calls stop above, so setting one block twice and clearing it once brings the total
    // back to where it began.
    m_totalBombs += on ? 1 : -1;
}

bool CStorySpecialStageModeManager::IsCreatedBomb(int block) const { return validBlock(block) && m_IsArrBomb[block]; }

void CStorySpecialStageModeManager::UpdateBombInPlayer(int seat, bool on) {
    if (validSeat(seat)) m_HaveBomb[seat] = on;
}

bool CStorySpecialStageModeManager::IsHaveBomb(int seat) const { return validSeat(seat) && m_HaveBomb[seat]; }

int64_t CStorySpecialStageModeManager::GetloseMoneybyBomb() const {
    const _STORYMODE_MODEINFO* row = getModeInfo();
    // The loss grows with the last recorded turn: 1000 at turn 4 costs 5000, and before any turn
    // is recorded the factor is 0. The turn is widened before adding 1, and the product is clamped
    // instead of overflowing.
    return row ? SaturatingMul(row->nLoseMoney, static_cast<int64_t>(m_lastTurn) + 1) : 0;
}

// ---- sleighs ----

void CStorySpecialStageModeManager::CreateSleigh(int index) {
    if (!validSleigh(index)) return;
    m_bSleigh[index] = true;
    ++m_sleighCnt;
}

bool CStorySpecialStageModeManager::GetSleighCreated(int index) const { return validSleigh(index) && m_bSleigh[index]; }

// Changes the flag alone; m_sleighCnt is raised by CreateSleigh and reset by ClearInfo.
void CStorySpecialStageModeManager::SetSleighCreated(int index, bool created) {
    if (validSleigh(index)) m_bSleigh[index] = created;
}

// An invalid index also gives 0, which cannot be told apart from a sleigh at position 0.
int CStorySpecialStageModeManager::GetSleighPos(int index) const { return validSleigh(index) ? m_nArrSleighPos[index] : 0; }

void CStorySpecialStageModeManager::SetSleighPos(int index, int pos) {
    if (validSleigh(index)) m_nArrSleighPos[index] = pos;
}

void CStorySpecialStageModeManager::MoveSleigh(int index, int steps) {
    if (!validSleigh(index)) return;
    // Added in 64 bits so the sum cannot overflow before it is turned into a valid block index.
    m_nArrSleighPos[index] = INGAME::DATA::GetValidBlockIndex(static_cast<int64_t>(m_nArrSleighPos[index]) + steps);
}

// ---- today's special stages ----

void CStorySpecialStageModeManager::MakeSpecialStageInfolist() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global) return;
    // The offset from server time to the local time that decides the day. It is added to find the
    // weekday and taken off again for the end time.
    const int64_t shift = SaturatingSub(global->getTermServerLocaltoUTC(), global->getUtcStandardTime());
    const int64_t local = SaturatingAdd(global->getServerTime(), shift);
    std::tm fields{};
    gfx::Clock::utcTime(local, &fields);
    // tm_wday counts from 0 for Sunday, so week runs from 1 (Sunday) to 7 (Saturday), leaving 0
    // free for "not set yet".
    const int week = fields.tm_wday + 1;
    const int previous = m_needWeek;
    m_needWeek = week;
    // The next local midnight, converted back to server time. With a shift of 32400 and server
    // time 100000, local time is 132400, its midnight 172800 and the end 140400.
    m_endTime = SaturatingSub(SaturatingAdd(floorToDay(local), kDaySeconds), shift);

    // The first run has no previous weekday and so is not a new day; counts already stored are
    // then kept.
    const bool newDay = previous > 0 && previous != week;
    if (!gDataFileMan) return;
    std::vector<_STORYMODE_SUBINFO*> rows;
    gDataFileMan->GetStorySpecialModeSubInfo(rows);
    for (const _STORYMODE_SUBINFO* row : rows) {
        const STORY_MODE_BASEINFO* base = GetStoryModeBaseInfo(row->StoryModeIndex);
        if (!base || base->nSpecialGroup != week) continue;
        // Only the group is filled in. Because it is merged, a stored record keeps its counts and
        // this one is added only when the group is new.
        _stSTORY_STAGE_INFO_SPECIAL record{};
        record.nWeekGroup = base->NeedWeekGroup;
        AddSpecialStageInfo(&record, true, newDay);
    }
}

// An unknown group is stored as given. For a known one, merge false replaces the whole record,
// while merge true keeps the stored counts, setting positive ones to 0 on a new day. Stages
// sharing a group may therefore pass through here several times with the same result.
void CStorySpecialStageModeManager::AddSpecialStageInfo(const _stSTORY_STAGE_INFO_SPECIAL* info, bool merge, bool newDay) {
    if (!info) return;
    auto found = m_days.find(info->nWeekGroup);
    if (found == m_days.end()) {
        m_days.emplace(info->nWeekGroup, *info);
        return;
    }
    _stSTORY_STAGE_INFO_SPECIAL& stored = found->second;
    if (!merge) {
        stored = *info;
        return;
    }
    if (newDay) {
        if (stored.nDayCount > 0) stored.nDayCount = 0;
        if (stored.nAddDayTicket > 0) stored.nAddDayTicket = 0;
    }
    // A stored date that is unset, or whose high half reads negative, takes the given one.
    if (stored.Clear_date < 0 || allZero(&stored.Clear_date, sizeof(stored.Clear_date))) stored.Clear_date = info->Clear_date;
}

// The pointer leads to the stored record itself, so later updates of the group show through it.
// Null means no record, which remainPlaysOf counts as nothing played or bought.
const _stSTORY_STAGE_INFO_SPECIAL* CStorySpecialStageModeManager::GetSpecialStageInfo(int group) const {
    auto found = m_days.find(group);
    return found == m_days.end() ? nullptr : &found->second;
}

}  // namespace STORYMODE
