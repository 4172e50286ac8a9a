// @file The special stages of story mode: the running stage's mode, bombs and sleighs, and today's special stages.
#pragma once

#include <cstdint>
#include <map>

#include "core/cSingleton.h"
#include "data/ClientGuideRecords.h"
#include "net/MsgWireRecords.h"
#include "rules/StorySpecialStageTypes.h"

namespace STORYMODE {

constexpr int SpecialStageMaxBlocks = 40;  ///< bomb flags kept per block
constexpr int SpecialStageMaxSeats = 4;

/// The special stages of story mode (cSingleton<STORYMODE::CStorySpecialStageModeManager>): the mode of the
/// running special stage with its activation turns, bombs and sleighs, and the map of today's special-stage
/// groups. The application object deletes it at the end of the process.
///
/// Points of attention:
/// - ClearInfo runs between story games, StartInfo at a story game's start; the day's map outlives both.
/// - Block and seat indexes outside 0..39 and 0..3, and sleigh indexes outside 0..2, change nothing and answer
///   false or 0.
/// - Main thread only.
class CStorySpecialStageModeManager : public cSingleton<CStorySpecialStageModeManager> {
public:
    CStorySpecialStageModeManager();
    ~CStorySpecialStageModeManager() override;

    int getSpecialStageModeType() const { return m_modeType; }
    void setSpecialStageModeType(int type) { m_modeType = type; }
    bool getIsSpecialStageModeActive() const { return m_modeActive; }
    void setIsSpecialStageModeActive(bool active) { m_modeActive = active; }
    int getSpecialStageModeFlag() const { return m_modeFlag; }
    void setSpecialStageModeFlag(int flag) { m_modeFlag = flag; }
    /// Packed position (old << 16 | new), -1 none.
    int getRealPos() const { return m_realPos; }
    void setRealPos(int pos) { m_realPos = pos; }
    int getSleighCnt() const { return m_sleighCnt; }
    void setSleighCnt(int count) { m_sleighCnt = count; }
    /// The bomb's distance of the last bomb throw (negative: backwards).
    int getDiceSum() const { return m_diceSum; }
    void setDiceSum(int sum) { m_diceSum = sum; }
    /// The running stage is a special stage.
    bool getSpecialMode() const { return m_specialMode; }
    void setSpecialMode(bool on) { m_specialMode = on; }
    /// The player's answer to the mode's announcement (request 30031): apply the mode.
    bool getStartModeActive() const { return m_startModeActive; }
    void setStartModeActive(bool apply) { m_startModeActive = apply; }
    bool getReActive() const { return m_reActive; }
    void setReActive(bool on) { m_reActive = on; }
    /// The weekday (1 Sunday to 7 Saturday) of today's special stages, -1 before the first list.
    int getNeedWeek() const { return m_needWeek; }
    void setNeedWeek(int week) { m_needWeek = week; }
    /// Bombs on the board.
    int getTotalBombCount() const { return m_totalBombs; }
    void setTotalBombCount(int count) { m_totalBombs = count; }
    /// The server time at which today's special stages end (the server's next local midnight).
    int64_t getEndTime() const { return m_endTime; }
    void setEndTime(int64_t time) { m_endTime = time; }
    bool getisTryAgain() const { return m_tryAgain; }
    void setisTryAgain(bool on) { m_tryAgain = on; }
    /// Explosions of the running bomb throw (0 to 2).
    int getExplodeBomb() const { return m_explodeBomb; }
    void setExplodeBomb(int count) { m_explodeBomb = count; }
    bool getHideAbilityEffect() const { return m_hideAbilityEffect; }
    void setHideAbilityEffect(bool hide) { m_hideAbilityEffect = hide; }

    /// The running stage's mode row, null when none.
    const _STORYMODE_MODEINFO* getModeInfo() const { return m_hasModeInfo ? &m_modeInfo : nullptr; }
    /// Keeps a copy of the mode row (null: none).
    void setModeInfo(const _STORYMODE_MODEINFO* row);
    /// The turn and seat of the last activation (-1 before the first).
    int getLastActiveTurn() const { return m_lastTurn; }
    int getLastActiveSeat() const { return m_lastSeat; }
    void setLastActiveTurn(int turn) { m_lastTurn = turn; }
    void setLastActiveSeat(int seat) { m_lastSeat = seat; }

    /// At a story game's start: clears the game's state, then, when the played stage's sub-info row names a
    /// mode row (ModeIndex above 0), takes the row and its mode, sets special mode and asks the local turn
    /// engine for its special-stage process.
    void StartInfo();
    /// Whether the mode fires on the turn for the seat (and then sets it active); see the definition.
    bool CheckModeActive(int turn, int seat);
    /// True, remembering the turn, when it is not the last activation turn.
    bool IsActiveTurn(int turn);
    /// The game's special-stage state back to none (the day's map stays).
    void ClearInfo();

    // ---- bombs ----
    /// Sets or clears the block's bomb; the total follows each change.
    void UpdateBomb(int block, bool on);
    bool IsCreatedBomb(int block) const;
    void UpdateBombInPlayer(int seat, bool on);
    bool IsHaveBomb(int seat) const;
    /// nLoseMoney x (last activation turn + 1), 0 without a mode row.
    int64_t GetloseMoneybyBomb() const;

    // ---- sleighs (index 0 to 2) ----
    void CreateSleigh(int index);
    bool GetSleighCreated(int index) const;
    void SetSleighCreated(int index, bool created);
    int GetSleighPos(int index) const;
    void SetSleighPos(int index, int pos);
    /// Adds the steps and wraps to a block of the running board (0 without one).
    void MoveSleigh(int index, int steps);

    // ---- today's special stages ----
    /// Rebuilds the day's groups from the server's local day (the device's time zone plays no part).
    void MakeSpecialStageInfolist();
    /// Adds a group's record: see the definition for merge and new day.
    void AddSpecialStageInfo(const _stSTORY_STAGE_INFO_SPECIAL* info, bool merge, bool newDay);
    /// The group's record, null when absent.
    const _stSTORY_STAGE_INFO_SPECIAL* GetSpecialStageInfo(int group) const;
    void ClearSpecialStageInfo() { m_days.clear(); }
    const std::map<int, _stSTORY_STAGE_INFO_SPECIAL>& getSpecialStageInfos() const { return m_days; }

    int m_nArrSleighPos[SpecialStageMaxSleigh] = {};  ///< block of each sleigh
    bool m_bSleigh[SpecialStageMaxSleigh] = {};       ///< each sleigh created
    bool m_IsArrBomb[SpecialStageMaxBlocks] = {};     ///< a bomb lies on the block
    bool m_HaveBomb[SpecialStageMaxSeats] = {};       ///< the seat holds a bomb

private:
    static bool validBlock(int block) { return block >= 0 && block < SpecialStageMaxBlocks; }
    static bool validSeat(int seat) { return seat >= 0 && seat < SpecialStageMaxSeats; }
    static bool validSleigh(int index) { return index >= 0 && index < SpecialStageMaxSleigh; }

    int m_modeType = 0;                 ///< STORYMODE_SPECIALSTAGE_MODE_*
    bool m_modeActive = false;          ///< the mode fired and runs
    int m_modeFlag = 0;                 ///< eSTORYMODE_SPECIALSTAGE_MODE_FLAG bits
    int m_realPos = -1;                 ///< packed position, -1 none
    int m_sleighCnt = 0;                ///< sleighs created
    int m_diceSum = 0;                  ///< distance of the last bomb throw
    bool m_specialMode = false;         ///< the running stage is a special stage
    bool m_startModeActive = false;     ///< the announcement was answered with apply
    bool m_reActive = false;
    int m_needWeek = -1;                ///< weekday of today's special stages, -1 none
    int m_totalBombs = 0;               ///< bombs on the board
    int64_t m_endTime = 0;              ///< end of today's special stages, server seconds
    bool m_tryAgain = false;
    int m_explodeBomb = 0;              ///< explosions of the running throw
    bool m_hideAbilityEffect = false;   ///< ability effects are hidden
    int m_lastTurn = -1;                ///< turn of the last activation
    int m_lastSeat = -1;                ///< seat of the last activation
    bool m_hasModeInfo = false;         ///< a mode row is kept
    _STORYMODE_MODEINFO m_modeInfo{};   ///< the running stage's mode row
    std::map<int, _stSTORY_STAGE_INFO_SPECIAL> m_days;  ///< today's groups by nWeekGroup
};

}  // namespace STORYMODE
