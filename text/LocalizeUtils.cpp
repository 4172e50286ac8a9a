// @file Static shortcut to the regional function switches of the localisation manager.
#include "text/LocalizeUtils.h"

#include "text/CLocalizeManager.h"

bool LocalizeUtils::IsEnableFuncID(int id) { return CLocalizeManager::sharedClass()->IsEnableFuncID(id); }
