// @file A computer player's decision chances, island choice and scheduled blunders.
#include "rules/CStoryMode_AIPlayer.h"

#include <cstring>

#include "text/RandomValue.h"

namespace STORYMODE {

void CStoryMode_AIPlayer::Clear() {
    std::memset(&m_stInfo, 0, sizeof(m_stInfo));
    m_iLastDumbAssTurn = -1;
}

void CStoryMode_AIPlayer::SetAIPlayer(const _STORYMODE_AI_INFO* info) {
    if (!info) return;
    std::memcpy(&m_stInfo, info, sizeof(m_stInfo));
}

bool CStoryMode_AIPlayer::GetRandResult(int kind) {
    if (kind < 0 || kind > 4) return false;
    const int percent = m_stInfo.iRandPer[kind];
    if (percent >= 100 || percent <= 0) {
        // No draw of 0..99 changes the answer: the draw's seed is still taken (the seed sequence stays the
        // same), its engine is not run.
        RANDOM_VALUE::DeviceSeed();
        return percent > 0;
    }
    return RANDOM_VALUE::generate(0, 99) < percent;
}

bool CStoryMode_AIPlayer::GetEscapeIsland(int turnCount) const {
    return m_stInfo.bEscapeIsland != 0 && turnCount <= 10;
}

bool CStoryMode_AIPlayer::GetDumbAss(int turn) {
    const int start = m_stInfo.iDumbAssStartTurn;
    const int period = m_stInfo.iDumbAssPeriod;
    const int step = m_stInfo.iDumbAssStep;
    const int addPer = m_stInfo.iDumbAssAddPer;
    if (start < 0 || step <= 0 || addPer < 0 || period < 0) return false;
    if (m_iLastDumbAssTurn >= turn || turn < start) return false;
    const int64_t elapsed = static_cast<int64_t>(turn) - start;
    if (elapsed > 0 && period != 0 && elapsed % period != 0) return false;
    // 64-bit so that large parameters cannot overflow the chance.
    const int64_t chance = static_cast<int64_t>(addPer) * (elapsed / step) + m_stInfo.iDumbAssBasePer;
    if (GetRandomValue(1, 10000) > chance) return false;
    m_iLastDumbAssTurn = turn;
    return true;
}

}  // namespace STORYMODE
