// @file Music and sound effects by id (so far only the members the application object calls).
#include "core/cSoundManager.h"

#include "core/cCallTrace.h"

cSoundManager::cSoundManager() = default;

cSoundManager::~cSoundManager() { cCallTrace::record("~cSoundManager"); }

void cSoundManager::Init() { cCallTrace::record("cSoundManager::Init"); }

void cSoundManager::PauseBGM() { cCallTrace::record("cSoundManager::PauseBGM"); }

void cSoundManager::ResumeBGM() { cCallTrace::record("cSoundManager::ResumeBGM"); }

void cSoundManager::StopSE() { cCallTrace::record("cSoundManager::StopSE"); }
