// @file A guided package that the purchase guidance offers at its next choice, for the callers' tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/engine/UserDefault.h"
#include "shop/smartPurchasingGuidance.h"
#include "support/GuidancePackages.h"
#include "text/CLocalizeManager.h"

namespace shoptest {

/// Switches the packages on, loads a package of the id (kind 7, chance 99, any place, shown here) and reports
/// kind 7, with every draw 0: the next `getSuccessPackage` of any place answers the id.
inline smartPurchasingGuidance* OfferPackage(int id) {
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    const std::string key = localize->getFuncData(smartPurchasingGuidance::kFuncPackages).jsonKey;
    localize->recvFuncEnableInfoJSON(("{\"" + key + "\":{\"Enable\":1}}").c_str());
    smartPurchasingGuidance* guidance = smartPurchasingGuidance::sharedClass();
    smartPurchasingGuidanceObject package;
    package.id = id;
    package.kind = 7;
    package.chance = 99;
    package.op = 'o';
    package.flags = 2;
    if (!testsupport::LoadGuidancePackages(*guidance, {package})) ADD_FAILURE() << "the package table did not load";
    guidance->updatePlayerAction(7, 1);
    guidance->setDraw([](int64_t low, int64_t) { return low; });
    return guidance;
}

/// Forgets the showing day the offer stored and the switches OfferPackage set (the localisation manager starts
/// afresh).
inline void ForgetOffer(int id) {
    gfx::UserDefault::getInstance()->deleteValueForKey(("VSPGP" + std::to_string(id)).c_str());
    CLocalizeManager::purgeSharedClass();
}

}  // namespace shoptest
