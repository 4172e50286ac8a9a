// @file The purchase guidance (so far only its singleton).
#include "shop/smartPurchasingGuidance.h"

#include <string>

#include "core/cCallTrace.h"

smartPurchasingGuidance::smartPurchasingGuidance() = default;

smartPurchasingGuidance::~smartPurchasingGuidance() { cCallTrace::record("~smartPurchasingGuidance"); }

void smartPurchasingGuidance::updatePlayerAction(int kind, int64_t value) {
    cCallTrace::recordCall("smartPurchasingGuidance::updatePlayerAction", std::to_string(kind) + "," + std::to_string(value));
}

void smartPurchasingGuidance::updatePlayerState(const char*, int count) {
    cCallTrace::recordCall("smartPurchasingGuidance::updatePlayerState", std::to_string(count));
}

void smartPurchasingGuidance::changedDice(int diceItemId) {
    cCallTrace::recordCall("smartPurchasingGuidance::changedDice", std::to_string(diceItemId));
}

int smartPurchasingGuidance::getSuccessPackage(int situation) {
    cCallTrace::recordCall("smartPurchasingGuidance::getSuccessPackage", std::to_string(situation));
    return m_testOffer;
}

void smartPurchasingGuidance::showPurchasingGuidance(int packageId, int sceneId) {
    cCallTrace::recordCall("smartPurchasingGuidance::showPurchasingGuidance",
                           std::to_string(packageId) + "," + std::to_string(sceneId));
}

bool smartPurchasingGuidance::checkShowPurchasePopup(int kind, int flag) {
    cCallTrace::recordCall("smartPurchasingGuidance::checkShowPurchasePopup",
                           std::to_string(kind) + "," + std::to_string(flag));
    return false;
}

void smartPurchasingGuidance::updatePurchaseObjectTime(int kind, int value) {
    cCallTrace::recordCall("smartPurchasingGuidance::updatePurchaseObjectTime", std::to_string(kind) + "," + std::to_string(value));
}

smartPurchasingGuidanceObject* smartPurchasingGuidance::getPackage(int id) {
    auto found = m_packages.find(id);
    return found == m_packages.end() ? nullptr : &found->second;
}
