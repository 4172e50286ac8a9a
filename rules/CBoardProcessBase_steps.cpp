// @file The turn engine's estate, set-mission and most-expensive-block queries over the shared utilities.
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/BOARD_BASE_UTILITIES.h"
#include "rules/CRoomBase.h"

// Answers estate and most-expensive-block queries by passing the block records, board tables, map
// kind and room seed to the shared BOARD_BASE_UTILITIES functions, so the wrappers hold no
// valuation rule themselves. Without a room the estate is 0 and the block queries give -1.
int64_t CBoardProcessBase::GetTotEstate(int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room) return 0;
    return BOARD_BASE_UTILITIES::GetTotEstate(GetMainRgnInfo(), m_stStructInfo, m_iMaxValidBlockNum, pnum, GetMapKind(),
                                              room->GetRoomInfo()->seedType);
}
int CBoardProcessBase::CheckSetMission(int pnum, int block, bool set) {
    // The monopoly answer is taken first and is the one returned; CheckAllTour runs for its effect
    // alone. A change of owner calls this twice, with set false and then true.
    const int monopoly = CheckMonopoly(pnum, block, set);
    CheckAllTour(pnum, block, set);
    return monopoly;
}
int CBoardProcessBase::GetExpensiveConRgnNumExceptLandMark(int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room) return -1;
    return BOARD_BASE_UTILITIES::GetExpensiveConRgnNumExceptLandMark(GetMainRgnInfo(), m_stStructInfo, m_iMaxValidBlockNum,
                                                                     pnum, GetMapKind(), room->GetRoomInfo()->seedType);
}
int CBoardProcessBase::GetExpensiveTollRgnNum(int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room) return -1;
    return BOARD_BASE_UTILITIES::GetExpensiveTollRgnNum(
        GetMainRgnInfo(), m_stStructInfo, m_iMaxValidBlockNum, pnum, GetMapKind(), room->GetRoomInfo()->seedType,
        [this](int block, int64_t toll) {
            globallog_fatal("negative toll %lld on block %d", static_cast<long long>(toll), block);
        });
}
