// @file The cross-scene navigation state.
#include "ui/cNavigationSystem.h"

#include <algorithm>

void cNavigationSystem::pushCurrencyType(int type) {
    if (std::find(m_currencyTypes.begin(), m_currencyTypes.end(), type) != m_currencyTypes.end()) return;
    m_currencyTypes.push_back(type);
}
