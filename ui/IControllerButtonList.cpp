// @file The game-pad button list of popups.
#include "ui/IControllerButtonList.h"

bool IControllerButtonList::onKeyPadStateByLayer(int /*key*/, bool /*pressed*/, float /*dt*/) { return false; }
