// @file The turn engine's steps that later rules fill; until then they end the turn or answer "nothing".
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/BOARD_BASE_UTILITIES.h"
#include "rules/CRoomBase.h"

void CBoardProcessBase::EndTurnNotWired() { DotoNextTurn(); }

int64_t CBoardProcessBase::GetTotEstate(int pnum) {
    CRoomBase* room = GetRoom();
    if (!room) return 0;
    return BOARD_BASE_UTILITIES::GetTotEstate(GetMainRgnInfo(), m_stStructInfo, m_iMaxValidBlockNum, pnum, GetMapKind(),
                                              room->GetRoomInfo()->seedType);
}
int CBoardProcessBase::CheckSetMission(int pnum, int block, bool set) {
    const int monopoly = CheckMonopoly(pnum, block, set);
    CheckAllTour(pnum, block, set);
    return monopoly;
}
int CBoardProcessBase::GetExpensiveConRgnNumExceptLandMark(int pnum) {
    CRoomBase* room = GetRoom();
    if (!room) return -1;
    return BOARD_BASE_UTILITIES::GetExpensiveConRgnNumExceptLandMark(GetMainRgnInfo(), m_stStructInfo, m_iMaxValidBlockNum,
                                                                     pnum, GetMapKind(), room->GetRoomInfo()->seedType);
}
int CBoardProcessBase::GetExpensiveTollRgnNum(int pnum) {
    CRoomBase* room = GetRoom();
    if (!room) return -1;
    return BOARD_BASE_UTILITIES::GetExpensiveTollRgnNum(
        GetMainRgnInfo(), m_stStructInfo, m_iMaxValidBlockNum, pnum, GetMapKind(), room->GetRoomInfo()->seedType,
        [this](int block, int64_t toll) {
            globallog_fatal("negative toll %lld on block %d", static_cast<long long>(toll), block);
        });
}
void CBoardProcessBase::ProcessAttackDice() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessTop() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessAttackBossDice(int*) { EndTurnNotWired(); }
int CBoardProcessBase::ProcessCatchLevelUp() { return 0; }
void CBoardProcessBase::ProcessTopCountEffect() { EndTurnNotWired(); }
int64_t CBoardProcessBase::CalcAttackDamage(int) { return 0; }
int64_t CBoardProcessBase::CalcBossHP() { return 0; }
int CBoardProcessBase::GetItemAttack(int) { return 0; }
bool CBoardProcessBase::ProcessBossAttackReward(int) { return false; }
int CBoardProcessBase::ProcessBossAttackCounter(int) { return 0; }
void CBoardProcessBase::DotoBossRegen() {}
void CBoardProcessBase::SendTopUpdate(int) {}
void CBoardProcessBase::SendAttackBossAddUpdate(int, int, int) {}
void CBoardProcessBase::SendLevelUpPlayerUpdate(int, bool, int, ACTIVE_SKILL_INFO&) {}
int CBoardProcessBase::GetMaxLevel() { return 1; }
bool CBoardProcessBase::IsLevelMax(int) { return false; }
void CBoardProcessBase::LevelUp(int, int) {}
int CBoardProcessBase::GetItemLevelExt(int) { return 0; }
void CBoardProcessBase::DotoBossHpChange() {}
void CBoardProcessBase::SetBossPlayMoneyState(int, int64_t) {}
void CBoardProcessBase::SendBossSkillPlayMoneyState(int, int64_t) {}
void CBoardProcessBase::SendBossCounterSandHellUpdate(int) {}
void CBoardProcessBase::SendBossCounterSandHellClear(int) {}
void CBoardProcessBase::SetTopOwner(int, int) {}
int CBoardProcessBase::GetTopOwnerCount() { return 0; }
int CBoardProcessBase::GetTopAddDamage(int) { return 0; }
int CBoardProcessBase::GetRgnNumNearTop(int) { return -1; }
int CBoardProcessBase::GetPosTop(int) { return -1; }

void CBoardProcessBase::ProcessTempleLandUp(int) { EndTurnNotWired(); }
void CBoardProcessBase::LandUpChanceCardUsed() { EndTurnNotWired(); }

int CBoardProcessBase::LandUpChanceCardCheck(int, int) { return 0; }
void CBoardProcessBase::TempleLandDown(int) { EndTurnNotWired(); }
int CBoardProcessBase::ProcessTemple(int, bool) { return 0; }
bool CBoardProcessBase::IsRuleChangeInForce() { return false; }
