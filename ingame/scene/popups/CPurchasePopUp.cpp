// @file The purchase popup's static switch.
#include "ingame/scene/popups/CPurchasePopUp.h"

bool CPurchasePopUp::disableAutoCheck = false;
