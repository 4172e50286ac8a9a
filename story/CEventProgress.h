// @file The progress of one story condition: the value recorded, whether it is met, and its two kinds.
#pragma once

#include "data/ClientGuideRecords.h"

namespace STORYMODE {

/// One condition's progress: type, target, the value recorded (check value), the complete and check-started
/// flags and the lower bound of a range condition.
///
/// Points of attention:
/// - CheckValue takes the comparison to apply (the type's default sub type); IsNowAchieve judges with the
///   type's own default sub type.
class CEventProgress {
public:
    CEventProgress(int type, int target, int lowerBound) : m_type(type), m_target(target), m_lower(lowerBound) {}
    virtual ~CEventProgress() = default;

    /// Records the value by the comparison; true when the check value or the completion changed.
    bool CheckValue(int subtype, int value);
    /// Whether the condition is met now (false once complete).
    bool IsNowAchieve() const;

    int GetType() const { return m_type; }
    int GetTargetValue() const { return m_target; }
    int GetCheckValue() const { return m_check; }
    bool IsComplete() const { return m_complete != 0; }
    void SetComplete(bool complete) { m_complete = complete ? 1 : 0; }
    void SetCheckStart(bool started) { m_started = started ? 1 : 0; }
    void SetCheckValue(int value) { m_check = value; }

private:
    int m_type;         ///< condition type
    int m_target;       ///< target value
    int m_check = 0;    ///< last value recorded
    int m_complete = 0; ///< 1 once met
    int m_started = 0;  ///< 1 after the first value
    int m_lower;        ///< lower bound of LESS_THAN_MORE
};

/// A running story event: its progress, a copy of its table row and how often it has played.
class CEventProgressNormal : public CEventProgress {
public:
    explicit CEventProgressNormal(const _STORYMODE_EVENTINFO& row)
        : CEventProgress(row.nTriggerType, row.nTriggerValue, 0), m_row(row) {}
    const _STORYMODE_EVENTINFO& GetEventInfo() const { return m_row; }
    int GetCheckCount() const { return m_playCount; }
    void AddCheckCount() { ++m_playCount; }

private:
    _STORYMODE_EVENTINFO m_row; ///< the table row
    int m_playCount = 0;        ///< times played
};

/// A special bonus of the stage: its progress and its kind 0, 1 or 2.
class CEventProgressSpecialBonus : public CEventProgress {
public:
    CEventProgressSpecialBonus(int kind, int type, int target, int lowerBound)
        : CEventProgress(type, target, lowerBound), m_kind(kind) {}
    int GetSpecialBonusCondition() const { return m_kind; }

private:
    int m_kind; ///< bonus kind 0..2
};

}  // namespace STORYMODE
