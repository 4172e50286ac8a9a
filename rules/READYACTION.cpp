// @file Scripted choices: stepping through a side's decision table and validating its entries.
#include "rules/READYACTION.h"

namespace {

/// Action kinds the room asks for.
constexpr int kActionDice = 5;
constexpr int kActionBlock = 8;
constexpr int kActionBlockOrYes = 10;

}  // namespace

// Both lookups pass through this check, so a kind without a case here never yields a choice, even
// when the table entry matches the request.
bool READYACTION::check_action_value(const READYACTION_INFO& info) {
    switch (info.nAction_type) {
    case kActionDice:
        return info.nValue[0] >= 1 && info.nValue[0] <= 6 && info.nValue[1] >= 1 && info.nValue[1] <= 6;
    case kActionBlock:
        return info.nValue[0] < 32;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 18:
    case 20:
    case 35:
        return true;
    default:
        return false;
    }
}

// Advances before the lookup, so the first call after Action_clear reads key 1, not 0. When it
// returns 0, `out` is left untouched.
int READYACTION::set_action_play(const READYACTION_TABLE& table, int actionType, int out[3]) {
    ++m_nStep;
    auto it = table.find(m_nStep);
    if (it == table.end()) return 0;
    const READYACTION_INFO& info = it->second;
    const bool blockAsked = actionType == kActionBlockOrYes && info.nAction_type == kActionBlock;
    if (info.nAction_type != actionType && !blockAsked) return 0;
    if (!check_action_value(info)) return 0;
    if (out) {
        for (int i = 0; i < 3; ++i) out[i] = info.nValue[i];
    }
    // With the counter at 4, a kind 10 request moves it to 5, finds a block entry with value 1 and
    // steps back to 4, so the next call reads step 5 again.
    if (blockAsked && info.nValue[0] == 1) --m_nStep;
    return 1;
}

// Kinds must match exactly here: a block entry does not answer a kind 10 request, unlike in
// set_action_play.
int READYACTION::get_action_play(const READYACTION_TABLE& table, int step, int actionType, int out[3]) const {
    auto it = table.find(step);
    if (it == table.end()) return 0;
    const READYACTION_INFO& info = it->second;
    if (info.nAction_type != actionType || !check_action_value(info)) return 0;
    if (out) {
        for (int i = 0; i < 3; ++i) out[i] = info.nValue[i];
    }
    return 1;
}
