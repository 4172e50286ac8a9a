// @file The special stages of story mode (so far only its singleton).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/cSingleton.h"

#pragma pack(push, 1)
/// One played special stage (24 bytes): its group, three counters and its time.
struct _stSTORY_STAGE_INFO_SPECIAL {
    int32_t nGroup;     ///< +0 the special-stage group
    int32_t values[3];  ///< +4
    int64_t time;       ///< +16
};
#pragma pack(pop)
static_assert(sizeof(_stSTORY_STAGE_INFO_SPECIAL) == 24, "_stSTORY_STAGE_INFO_SPECIAL is 24 bytes");

namespace STORYMODE {

/// The special stages of story mode (cSingleton<STORYMODE::CStorySpecialStageModeManager>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class CStorySpecialStageModeManager : public cSingleton<CStorySpecialStageModeManager> {
public:
    CStorySpecialStageModeManager();
    // Not wired yet: will free the special-stage state.
    ~CStorySpecialStageModeManager() override;

    /// The running special stage's state, as the story queries read it.
    int getSpecialStageModeType() const { return m_modeType; }
    void setSpecialStageModeType(int type) { m_modeType = type; }
    bool getIsSpecialStageModeActive() const { return m_modeActive; }
    void setIsSpecialStageModeActive(bool active) { m_modeActive = active; }
    /// Packed position (old << 16 | new), -1 none.
    int getRealPos() const { return m_realPos; }
    void setRealPos(int pos) { m_realPos = pos; }
    int getSleighCnt() const { return m_sleighCnt; }
    void setSleighCnt(int count) { m_sleighCnt = count; }
    /// The running stage is a special stage.
    bool getSpecialMode() const { return m_specialMode; }
    void setSpecialMode(bool on) { m_specialMode = on; }
    /// The bomb's distance of the last bomb throw (negative: backwards).
    int getDiceSum() const { return m_diceSum; }
    void setDiceSum(int sum) { m_diceSum = sum; }
    /// The player's answer to the special-mode notice (request 30031): apply the mode.
    bool getStartMode() const { return m_startMode; }
    void setStartMode(bool apply) { m_startMode = apply; }
    bool getHideAbilityEffect() const { return m_hideAbilityEffect; }
    void setHideAbilityEffect(bool hide) { m_hideAbilityEffect = hide; }
    // Not wired yet: will set up the special mode of the stage being played at the story game's start; resets
    // the running special stage's state and counts the calls for now.
    void StartInfo();
    int getStartInfoCountForTest() const { return m_startCount; }

    /// One special-stage entry of a group as the server keeps it (int32 at 12: the charges used).
    struct SpecialStageInfo {
        int32_t values[3];
        int32_t chargeCount;  ///< +12
    };
    // Not wired yet: the special-stage messages will fill the entries; the entry of a group, or null. Holds
    // what setSpecialStageInfo gave for now.
    const SpecialStageInfo* GetSpecialStageInfo(int group) const;
    void setSpecialStageInfo(int group, const SpecialStageInfo& info) { m_entries[group] = info; }

    // Not wired yet: will clear the special-stage state; empties the entries and counts for now.
    void ClearInfo();
    int getClearInfoCountForTest() const { return m_clearCount; }
    // Not wired yet: will empty the special-stage records; empties the records kept by AddSpecialStageInfo.
    void ClearSpecialStageInfo() { m_added.clear(); }
    // Not wired yet: will add a played special stage to its group's record; keeps the records for now.
    void AddSpecialStageInfo(const _stSTORY_STAGE_INFO_SPECIAL* info, bool a, bool b);
    const std::vector<_stSTORY_STAGE_INFO_SPECIAL>& getAddedForTest() const { return m_added; }

    // Not wired yet: will answer the coins a bomb takes in the running special stage; the value set below (0).
    int64_t GetloseMoneybyBomb() const { return m_loseMoneyByBomb; }
    void setLoseMoneyByBombForTest(int64_t coins) { m_loseMoneyByBomb = coins; }

    // Not wired yet: will answer the weekday (1 Sunday to 7 Saturday) of today's special stages from the
    // server time; the value setNeedWeekForTest gave (-1: none) for now.
    int getNeedWeek() const { return m_needWeek; }
    void setNeedWeekForTest(int week) { m_needWeek = week; }
    // Not wired yet: will answer the server time at which today's special stages end (the next local
    // midnight); the value setEndTimeForTest gave (0) for now.
    int64_t getEndTime() const { return m_endTime; }
    void setEndTimeForTest(int64_t time) { m_endTime = time; }
    // Not wired yet: will rebuild the special stages open today from the server time; counts for now.
    void MakeSpecialStageInfolist() { ++m_makeListCount; }
    int getMakeListCountForTest() const { return m_makeListCount; }
    /// What the rule notice of a special stage shows: the effect's sprite file and multi-scene, title and contents
    /// keys.
    struct StageNotice {
        std::string file;
        std::string multiScene;
        std::string titleKey;
        std::string contentsKey;
    };
    // Not wired yet: will answer the running special stage's record; the record set below (none at start).
    const StageNotice* GetCurSpecialStageNotice() const { return m_notice.get(); }
    void setCurSpecialStageNoticeForTest(const StageNotice* notice) {
        m_notice.reset(notice ? new StageNotice(*notice) : nullptr);
    }

private:
    int m_modeType = 0;                            ///< special mode of the running stage
    bool m_modeActive = false;                     ///< the mode is active
    int m_realPos = -1;                            ///< packed position, -1 none
    int m_sleighCnt = -1;                          ///< sleighs, -1 none
    bool m_specialMode = false;                    ///< the running stage is a special stage
    bool m_hideAbilityEffect = false;              ///< ability effects are hidden
    int m_diceSum = 0;                 ///< distance of the last bomb throw
    bool m_startMode = false;          ///< the special-mode notice was answered with apply
    int m_startCount = 0;                          ///< StartInfo calls
    std::unique_ptr<StageNotice> m_notice;         ///< GetCurSpecialStageNotice's answer
    int64_t m_loseMoneyByBomb = 0;                 ///< GetloseMoneybyBomb's answer
    int m_needWeek = -1;                           ///< weekday of today's special stages, -1 none
    int64_t m_endTime = 0;                         ///< end of today's special stages, server seconds
    int m_makeListCount = 0;                       ///< MakeSpecialStageInfolist calls
    int m_clearCount = 0;                          ///< ClearInfo calls
    std::vector<_stSTORY_STAGE_INFO_SPECIAL> m_added;  ///< records given to AddSpecialStageInfo
    std::map<int, SpecialStageInfo> m_entries;  ///< entries by group
};

}  // namespace STORYMODE
