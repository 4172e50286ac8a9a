// @file The skill engine's answers to the turn engine (nothing fires yet).
#include "rules/CSkillActiveManager.h"

CSkillActiveManager::CSkillActiveManager() = default;
CSkillActiveManager::~CSkillActiveManager() = default;

void CSkillActiveManager::Init() { m_pBoardProcess = nullptr; }
int CSkillActiveManager::SkillActiveProcessTurnState(int, bool, int) { return 0; }
int CSkillActiveManager::SkillActiveTurnStart(int) { return 0; }
int CSkillActiveManager::DotoNextTurn_MoveProcess_Before(int) { return 0; }
int CSkillActiveManager::DotoNextTurn_MoveProcess_After(int) { return 0; }
int CSkillActiveManager::DotoSkillInitVariable(int) { return 0; }
void CSkillActiveManager::DotoGlobalSkillTurnVauleDec(int, int) {}
int CSkillActiveManager::SkillActive3DoubleDice(int) { return 0; }
int CSkillActiveManager::ProcessJackKnifeSkill(int) { return 0; }
int CSkillActiveManager::ProcessAntiJackknife(int) { return 0; }
bool CSkillActiveManager::SendAirportTaxiSkill(int) { return false; }
void CSkillActiveManager::SendSkillGrowItem(int, int) {}
void CSkillActiveManager::SendSkillCountingGrowItem(int, int, int, int) {}
int CSkillActiveManager::SkillActiveMoveStart(int, int, bool) { return 0; }
int CSkillActiveManager::SkillActiveMoveChanged(int, int&, bool, int&) { return 0; }
int CSkillActiveManager::SkillActiveMoving(int, int, int, int, bool, int, int64_t) { return 0; }
int CSkillActiveManager::SkillActiveForceMoving(int, int, int) { return 0; }
int CSkillActiveManager::SkillActiveMoveStartPass(int, int64_t&, ACTIVE_SKILL_INFO&, bool&) { return 0; }
int CSkillActiveManager::SkillActiveMoveEnd(int, int, bool, int, bool) { return 0; }
int CSkillActiveManager::SkillActiveArriveLand(int, int, bool) { return 0; }
int CSkillActiveManager::SkillActiveArriveLandBlaockHoleEnd(int, int, bool) { return 0; }
int CSkillActiveManager::SkillActiveArriveTravelRgn(int) { return 0; }
void CSkillActiveManager::SkillActiveInitFlag_ArriveDesertedIslandAndTravel(int) {}
void CSkillActiveManager::SkillActivePassMoneyEnd(int, int) {}
void CSkillActiveManager::SkillActiveCreateBlackHole(int, int) {}
bool CSkillActiveManager::SkillActiveProcessTravelChoice(int, int, ACTIVE_SKILL_INFO&) { return false; }
int CSkillActiveManager::DotoPostProcessCombine() { return 0; }
void CSkillActiveManager::DotoMyLandGoTower(int) {}
void CSkillActiveManager::DotoRemotePowerfulMagnet(int) {}
void CSkillActiveManager::DotoStunBubbleDeActive(int, int, int) {}
int CSkillActiveManager::SkillActivePassMoneyBegin(int, int, int, int64_t&, int&, int&, bool&, ACTIVE_SKILL_INFO&) {
    return 0;
}
int CSkillActiveManager::SkillActvieBrokenAngel(int, int, ACTIVE_SKILL_INFO&, bool, bool) { return 0; }
int CSkillActiveManager::SkillActiveTakeOverBegin(int, int, int64_t&) { return 0; }
int64_t CSkillActiveManager::GetTakeOverMoneyDef(bool) { return -1; }
int CSkillActiveManager::SkillActiveBuildChance(int, int, int, bool&, bool&) { return 0; }
int CSkillActiveManager::DotoBuildEndSkillActive(int, int, int, int) { return 0; }
int CSkillActiveManager::ProcessCreateOlympicEnd(int, int) { return 0; }
void CSkillActiveManager::SkillActiveSellStruct(int, int) {}
void CSkillActiveManager::SkillActiveBuild3(int) {}
bool CSkillActiveManager::IsSetStunBubbleTrap(int) const { return false; }
void CSkillActiveManager::SendStunBubbleTrap(int, int, int, bool) {}
int CSkillActiveManager::SkillActiveMacao(int, int, int&, bool&, ACTIVE_SKILL_INFO& out) {
    out.Clear();
    return 0;
}
int CSkillActiveManager::SkillActiveMacaoWin(int, int, int64_t&, ACTIVE_SKILL_INFO& out, int, bool*) {
    out.Clear();
    return 0;
}
int CSkillActiveManager::ProcessFindTreasureSkill(int, int) { return 0; }
