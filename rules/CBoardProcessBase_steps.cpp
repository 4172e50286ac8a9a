// @file The turn engine's steps that later rules fill; until then they end the turn or answer "nothing".
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/BOARD_BASE_UTILITIES.h"
#include "rules/CRoomBase.h"

void CBoardProcessBase::EndTurnNotWired() { DotoNextTurn(); }

int CBoardProcessBase::DotoAskStructBuild(int, int) { return 0; }
int CBoardProcessBase::DotoAskTakeOver(int, int) { return 0; }
int CBoardProcessBase::ProcessPassMoney(int, int, int) { return 0; }
void CBoardProcessBase::ProcessMustForSell() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessSellForToll() { EndTurnNotWired(); }
int64_t CBoardProcessBase::DotoSellStruct(int, bool, int64_t*) { return 0; }
int64_t CBoardProcessBase::DotoSellRgnStruct(int, int, int64_t*) { return 0; }
int CBoardProcessBase::GetApplyAbility(int, int) { return 0; }
int CBoardProcessBase::GetApplyAbility_char(int, int) { return 0; }
int CBoardProcessBase::GetApplyAbility_skillSlot(int, int) { return 0; }
int CBoardProcessBase::GetApplyAbilityNotCorrect(int, int) { return 0; }
int CBoardProcessBase::GetApplySkill(int, int, ACTIVE_SKILL_INFO& out, int) {
    out.Clear();
    return 0;
}
void CBoardProcessBase::ProcessAddLoan() { EndTurnNotWired(); }
int64_t CBoardProcessBase::GetNeedLoanGold(int64_t) { return 0; }
int CBoardProcessBase::ProcessBankruptcy(int, int, int64_t) { return 0; }
void CBoardProcessBase::ProcessBankruptcyGameOver() {
    CRoomBase* room = GetRoom();
    if (!room) return;
    if (!room->DoToGameOver(FinishType_Normal, m_iBankruptPNum)) EndTurnNotWired();
}
void CBoardProcessBase::ProcessTakeOver(bool) { EndTurnNotWired(); }
void CBoardProcessBase::ProcessChanceCardOpen() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessChanceCardCheck() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessChanceCardCheck_Auto() { EndTurnNotWired(); }
void CBoardProcessBase::DotoFreeChangeStruct(int, bool) { EndTurnNotWired(); }
void CBoardProcessBase::DotoCreateOlympicChoose(int) { EndTurnNotWired(); }
void CBoardProcessBase::ProcessCreateOlympic() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessCreateOlympic_Auto() { EndTurnNotWired(); }
void CBoardProcessBase::DotoTax(int) { EndTurnNotWired(); }
void CBoardProcessBase::ProcessTax() { EndTurnNotWired(); }
int64_t CBoardProcessBase::GetTotEstate(int pnum) {
    CRoomBase* room = GetRoom();
    if (!room) return 0;
    return BOARD_BASE_UTILITIES::GetTotEstate(GetMainRgnInfo(), m_stStructInfo, m_iMaxValidBlockNum, pnum, GetMapKind(),
                                              room->GetRoomInfo()->seedType);
}
void CBoardProcessBase::DotoCreateFestival(stETC_ROOM_INFO*) {}
int CBoardProcessBase::CheckWinGame(int) { return 0; }
void CBoardProcessBase::SendPlayMoneyState(int, int, int64_t, int, float, ACTIVE_SKILL_INFO&, int) {}
void CBoardProcessBase::SendUserMoneyState(int, int64_t, int64_t, int, bool, float, bool, ACTIVE_SKILL_INFO&) {}
void CBoardProcessBase::WithDrawMoneyAcc(int, int64_t, int) {}
void CBoardProcessBase::DotoBettingMacau() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessBettingMacau() { EndTurnNotWired(); }
void CBoardProcessBase::DotoBettingKangwon() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessBettingKangwon() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessAttack() { EndTurnNotWired(); }
void CBoardProcessBase::DotoBlackOut(int, int) {}
void CBoardProcessBase::DotoForceSell(int, int, float, int) {}
void CBoardProcessBase::ProcessChangeStructFree() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessChangeStructFree_Auto() { EndTurnNotWired(); }
void CBoardProcessBase::DotoBuildStruct(bool) { EndTurnNotWired(); }
void CBoardProcessBase::DotoBuildStruct_Auto(int, bool) { EndTurnNotWired(); }
void CBoardProcessBase::SendChangeStructAsk(int, int) {}
int CBoardProcessBase::DotoBuildStructAfterCheckWinGame(bool& next) {
    next = true;
    return 0;
}
void CBoardProcessBase::DotoMustSell(int64_t, int, int) { EndTurnNotWired(); }
void CBoardProcessBase::SendRgnChanged(int, int, int) {}
bool CBoardProcessBase::CanUseChanceCard(int, int, bool) { return false; }
void CBoardProcessBase::ProcessBokbulbok() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessBokbulbokCardOpen() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessBokbulbokTarget() { EndTurnNotWired(); }
int CBoardProcessBase::CheckSetMission(int pnum, int block, bool set) {
    const int monopoly = CheckMonopoly(pnum, block, set);
    CheckAllTour(pnum, block, set);
    return monopoly;
}
int CBoardProcessBase::CheckMonopoly(int, int, bool) { return 0; }
int CBoardProcessBase::CheckAllTour(int, int, bool) { return 0; }
void CBoardProcessBase::CheckLandMarkCnt(int, int) {}
void CBoardProcessBase::CheckTakeOverDecideCnt(int, int) {}
void CBoardProcessBase::CheckChanceCardCnt(int) {}
void CBoardProcessBase::SetAchievementLandMark(int, int) {}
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
void CBoardProcessBase::SendGkState(int) {}
void CBoardProcessBase::ProcessRgnGkTurnDec(int) {}
void CBoardProcessBase::InitRankGkNum(int, int) {}
void CBoardProcessBase::ProcessMacauTotWinGainMoney(int, int64_t) {}
int CBoardProcessBase::DotoPiggyBank() { return 0; }
void CBoardProcessBase::SendSkillEffect(int, ACTIVE_SKILL_INFO&, float, int, int, int) {}
int CBoardProcessBase::AttackShieldSkill(int, int) { return 0; }
void CBoardProcessBase::ProcessAttackDice() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessTop() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessAttackBossDice(int*) { EndTurnNotWired(); }
void CBoardProcessBase::ProcessBettingPinball() { EndTurnNotWired(); }
int CBoardProcessBase::GetRandomPinballHole() { return 0; }
int CBoardProcessBase::GetRandomPinballAbilityMacauWin(int) { return 0; }
int CBoardProcessBase::GetRandomDetailHole(int) { return 0; }
int CBoardProcessBase::ProcessCatchLevelUp() { return 0; }
void CBoardProcessBase::ProcessTopCountEffect() { EndTurnNotWired(); }
int64_t CBoardProcessBase::CalcAttackDamage(int) { return 0; }
int64_t CBoardProcessBase::CalcBossHP() { return 0; }
int CBoardProcessBase::GetItemAttack(int) { return 0; }
bool CBoardProcessBase::ProcessBossAttackReward(int) { return false; }
int CBoardProcessBase::ProcessBossAttackCounter(int) { return 0; }
void CBoardProcessBase::DotoBossRegen() {}
int CBoardProcessBase::DotoGetRecvTax() { return 0; }
void CBoardProcessBase::SendTopUpdate(int) {}
void CBoardProcessBase::SendAttackBossAddUpdate(int, int, int) {}
void CBoardProcessBase::SendLevelUpPlayerUpdate(int, bool, int, ACTIVE_SKILL_INFO&) {}
int CBoardProcessBase::GetFestivalCount(int) { return 0; }
void CBoardProcessBase::DotoBettingPinball() { EndTurnNotWired(); }
void CBoardProcessBase::ProcessPinballTotWinGainMoney(int, int64_t) {}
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

int CBoardProcessBase::set_action_play_Build_struct(int, bool) { return 0; }
int CBoardProcessBase::set_action_play_Build_struct_free() { return 0; }
int CBoardProcessBase::set_action_play_ProcessCreateOlympic_Auto() { return 0; }
int CBoardProcessBase::set_action_play_ProcessAttack() { return 0; }
int CBoardProcessBase::Auto_Statue_Land_up_or_Build_Choice() { return 0; }
void CBoardProcessBase::ProcessTempleLandUp(int) { EndTurnNotWired(); }
void CBoardProcessBase::LandUpChanceCardUsed() { EndTurnNotWired(); }
bool CBoardProcessBase::CheckAutoSellFlag(int) { return false; }

bool CBoardProcessBase::SkillActiveCheck(int, int, ACTIVE_SKILL_INFO& out, int, bool, bool, int, int* valueOut) {
    out.Clear();
    if (valueOut) *valueOut = 0;
    return false;
}
void CBoardProcessBase::AddSkillLimitCount(int, ACTIVE_SKILL_INFO&) {}
void CBoardProcessBase::SendSkillGrowEffect(int, int, int, int, int) {}
int CBoardProcessBase::LandUpChanceCardCheck(int, int) { return 0; }
void CBoardProcessBase::TempleLandDown(int) { EndTurnNotWired(); }
int CBoardProcessBase::ProcessTemple(int, bool) { return 0; }
void CBoardProcessBase::SendHephaestosHemmer(int) {}
int CBoardProcessBase::set_action_play_ProcessChanceCardOpen() { return 0; }
int64_t CBoardProcessBase::GetBettingMoney(int, int) { return 0; }
bool CBoardProcessBase::IsRuleChangeInForce() { return false; }
