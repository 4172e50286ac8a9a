// @file The game-end banner.
#include "ingame/scene/CGameEndPopup.h"

CGameEndPopup* CGameEndPopup::GetGameEndPopup(EFinishType, bool) { return nullptr; }
