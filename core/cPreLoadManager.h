// @file The preload cache: animated sprites loaded ahead of the scenes that show them.
#pragma once

#include <string>
#include <vector>

#include "core/cSingleton.h"

namespace gfx {
class Ref;
}

/// The preload cache (cSingleton<cPreLoadManager>). Only the members the scene manager calls
/// exist yet.
///
/// Points of attention:
/// - The position is -1 after a reset; the loading scene sets it to the map kind it preloaded.
/// - Main thread only (the cache itself will be guarded for the loading worker).
class cPreLoadManager : public cSingleton<cPreLoadManager> {
public:
    cPreLoadManager() = default;
    ~cPreLoadManager() override = default;

    // Not wired yet: will drop every cached sprite (keeping the ignore list unless purging) and set
    // the position to -1; for now sets the position and counts the calls by kind.
    void RemoveAllPreLoad(bool purge);
    int getPosition() const { return m_position; }
    // Not wired yet: will be set by the loading scene's preload; stored.
    void setPosition(int position) { m_position = position; }

    // Not wired yet: will answer the sprite preloaded under the file key and write its mapped file
    // name through `mapped` (empty when absent); nothing is preloaded yet, so it answers null.
    gfx::Ref* GetPreLoad(const std::string& key, std::string* mapped) const;

    // Not wired yet: will queue a sprite file for the preload worker; keeps the queued files in order.
    void AddPreLoad(const std::string& file, int type) {
        (void)type;
        m_queued.push_back(file);
    }
    const std::vector<std::string>& getQueuedPreLoads() const { return m_queued; }

    int getRemoveAllCount() const { return m_removeAllCount; }
    int getPurgeCount() const { return m_purgeCount; }

private:
    int m_position = -1;       ///< map kind of the preloaded board, -1 when reset
    int m_removeAllCount = 0;  ///< RemoveAllPreLoad(false) calls
    int m_purgeCount = 0;      ///< RemoveAllPreLoad(true) calls
    std::vector<std::string> m_queued;  ///< files queued for preloading
};
