// @file The cross-scene navigation state.
#include "ui/cNavigationSystem.h"

#include <algorithm>

#include "core/cSceneManager.h"
#include "host/engine/Clock.h"

void cNavigationSystem::AddDirectRewardVector(int64_t referenceID, int kind, int64_t mailUID) {
    _stDirectReward record;
    record.referenceID = referenceID;
    record.kind = kind;
    record.mailUID = mailUID;
    m_directRewards.push_back(record);
}

int64_t cNavigationSystem::GetDirectRewardVectorForMailUID(int64_t referenceID, int kind) const {
    for (const _stDirectReward& record : m_directRewards) {
        if (record.kind != kind) continue;
        if (referenceID == 0 || record.referenceID == referenceID) return record.mailUID;
    }
    return -1;
}

bool cNavigationSystem::CheckHasDirectRewardVector(int64_t mailUID, int kind) const {
    return std::any_of(m_directRewards.begin(), m_directRewards.end(), [&](const _stDirectReward& record) {
        return record.mailUID == mailUID && record.kind == kind;
    });
}

void cNavigationSystem::updateNavigationUi() {
    if (!m_refreshPending) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::m_pInstance;
    if (!scenes || scenes->getCurSceneID() <= 3) return;
    m_refreshPending = false;
    scenes->updateCurrentScene(static_cast<eVantorDataType>(kNavigationRefreshKind), nullptr);
}

void cNavigationSystem::pushCurrencyType(int type) {
    if (std::find(m_currencyTypes.begin(), m_currencyTypes.end(), type) != m_currencyTypes.end()) return;
    m_currencyTypes.push_back(type);
}

void cNavigationSystem::clearAll() {
    ++m_clearAllCount;
    m_sceneOptions.clear();
    m_directRewards.clear();
    m_lastSendTimes.clear();
}

std::string cNavigationSystem::getRegSceneOptionData(int key) {
    auto found = m_sceneOptions.find(key);
    if (found == m_sceneOptions.end()) return std::string();
    std::string text = found->second;
    m_sceneOptions.erase(found);
    return text;
}

std::string cNavigationSystem::peekSceneOptionData(int key) const {
    auto found = m_sceneOptions.find(key);
    return found == m_sceneOptions.end() ? std::string() : found->second;
}

namespace {

/// The wall clock in nanoseconds.
int64_t WallNanoseconds() { return gfx::Clock::wallMilliseconds() * 1000000LL; }

}  // namespace

bool cNavigationSystem::isPacket_SendedinSec(int messageId) const {
    auto found = m_lastSendTimes.find(messageId);
    if (found == m_lastSendTimes.end()) return false;
    return static_cast<double>(WallNanoseconds() - found->second) / 1000000000.0 < 1.0;
}

void cNavigationSystem::updateSendPacket(int messageId) { m_lastSendTimes[messageId] = WallNanoseconds(); }
