// @file The queue of skill effects of a running game (so far only its singleton).
#include "ingame/controller/CSkillEventManager.h"

#include "core/cCallTrace.h"

CSkillEventManager::CSkillEventManager() = default;

CSkillEventManager::~CSkillEventManager() { cCallTrace::record("~CSkillEventManager"); }
