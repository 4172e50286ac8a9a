// @file Scripted choices: a prepared sequence of decisions replayed step by step for one side of a room.
#pragma once

#include <cstdint>
#include <map>

#pragma pack(push, 1)
/// One scripted decision, 20 bytes: the step it answers, its kind and three values.
struct READYACTION_INFO {
    int32_t nStep;        ///< step number (the table key)
    int32_t nAction_type; ///< decision kind (5 dice pair, 8 block, 10..16, 18, 20, 35 free values)
    int32_t nValue[3];    ///< the decision's values
};
#pragma pack(pop)
static_assert(sizeof(READYACTION_INFO) == 20, "READYACTION_INFO is 20 bytes");

/// The step table of one side: step number -> scripted decision.
typedef std::map<int, READYACTION_INFO> READYACTION_TABLE;

/// The step counter of one side's scripted choices. The room holds two (computer players, humans), each
/// with its READYACTION_TABLE; every decision that consults the script advances the counter by one step,
/// whether or not the step gave a choice.
///
/// Invariants: the counter starts at 0 (Action_clear) and only set_action_play moves it.
///
/// --- Points of attention ---
/// - A block step (kind 8) also answers a request for kind 10; with its first value 1 that request does
///   not use the step up (the same step answers again next time).
/// - A step whose values fail check_action_value gives no choice but is used up.
/// - get_action_play peeks at a step without moving the counter.
class READYACTION {
public:
    /// Step counter back to 0.
    void Action_clear() { m_nStep = 0; }
    /// The next scripted choice of `actionType`: nonzero when one was given, then `out` holds its values.
    int set_action_play(const READYACTION_TABLE& table, int actionType, int out[3]);
    /// The choice of `step` without advancing; nonzero when its entry has the type and valid values.
    int get_action_play(const READYACTION_TABLE& table, int step, int actionType, int out[3]) const;
    /// Whether the entry's values are acceptable for its kind.
    static bool check_action_value(const READYACTION_INFO& info);

    /// The current step counter (the last step consulted).
    int GetStep() const { return m_nStep; }

private:
    int32_t m_nStep = 0; ///< the last step consulted, 0 after Action_clear
};
