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
