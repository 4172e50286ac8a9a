// @file The navigation state that travels between scenes (so far only the currency-type list).
#pragma once

#include <vector>

#include "core/cSingleton.h"

/// Cross-scene navigation state (cSingleton<cNavigationSystem>): badges, one-shot scene
/// options, direct rewards and the currency types that arrived. Only the currency-type list
/// exists yet.
///
/// Points of attention:
/// - Every scene layer empties the currency-type list when its enter transition has finished.
/// - Main thread only.
// Not wired yet: the badges, scene options and direct rewards come with the UI framework.
class cNavigationSystem : public cSingleton<cNavigationSystem> {
public:
    /// Appends a currency type unless it is already listed.
    void pushCurrencyType(int type);
    /// Empties the currency-type list.
    void clearCurrencyType() { m_currencyTypes.clear(); }
    const std::vector<int>& getCurrencyTypeList() const { return m_currencyTypes; }
    // Not wired yet: will empty the scene options, the after-login messages, the direct rewards and
    // one further map; counts the calls for now.
    void clearAll() { ++m_clearAllCount; }
    int getClearAllCount() const { return m_clearAllCount; }

private:
    std::vector<int> m_currencyTypes;  ///< distinct currency types in arrival order
    int m_clearAllCount = 0;           ///< clearAll calls
};
