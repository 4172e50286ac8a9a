// @file The global game state: user id and inventory.
#include "core/cGlobal.h"

#include "data/cInventory.h"

cGlobal::cGlobal() : m_inventory(new cInventory) {}

cGlobal::~cGlobal() { delete m_inventory; }

std::string cGlobal::getUserID() { return m_userID; }

void cGlobal::setUserID(std::string userID) { m_userID = std::move(userID); }

cInventory* cGlobal::getInventory() { return m_inventory; }

cTarnelItem* cGlobal::getTarnelItem(int64_t ownedUid) { return m_inventory ? m_inventory->GetItem(ownedUid) : nullptr; }
