// @file The global game state (so far only the user id and the inventory).
#pragma once

#include <cstdint>
#include <string>

#include "core/cSingleton.h"

class cInventory;
class cTarnelItem;

/// The process-wide game state (cSingleton<cGlobal>). Owns the inventory.
class cGlobal : public cSingleton<cGlobal> {
public:
    // Not wired yet: will create every owned map and run Init.
    cGlobal();
    // Not wired yet: will delete every owned map and record.
    ~cGlobal() override;
    cGlobal(const cGlobal&) = delete;
    cGlobal& operator=(const cGlobal&) = delete;

    // Not wired yet: will be the logged-in player's user id text written by the login flow.
    virtual std::string getUserID();
    // Not wired yet: will be written by the login flow.
    virtual void setUserID(std::string userID);
    // Not wired yet: will be the inventory the lobby's inventory messages fill.
    virtual cInventory* getInventory();
    // Not wired yet: will forward to the inventory's full owned-item lookup; null when not owned.
    cTarnelItem* getTarnelItem(int64_t ownedUid);

private:
    std::string m_userID;     ///< user id as decimal text, "" before login
    cInventory* m_inventory;  ///< owned
};
