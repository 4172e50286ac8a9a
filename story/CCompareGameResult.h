// @file The ordering of a story game's players when the game ends without a named winner.
#pragma once

#include "rules/BOARD_BASE_UTILITIES.h"
#include "rules/RulesTypes.h"

namespace STORYMODE {

/// Orders result records, a before b: under a monopoly or boss finish (types 1..5, 8..11) the greater finish
/// byte when either is set; else the smaller state byte (bankrupt last); else the greater total assets; else the
/// smaller order key. The room sets `m_eFinishType` before it sorts.
struct CCompareGameResult {
    static EFinishType m_eFinishType;
    bool operator()(const stRESULT_SORT& a, const stRESULT_SORT& b) const;
};

}  // namespace STORYMODE
