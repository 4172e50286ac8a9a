// @file The player's owned items keyed by owned uid.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/GlobalDataManager.h"

class TarnelItemManager;
class cCardTarnelItem;
class cTarnelItem;
struct _CUBE_INFO;

/// The player's inventory: owned items by 64-bit owned uid. Owns the items it holds.
///
/// --- Points of attention ---
/// - Pointers handed out are valid until the item is replaced or the inventory is destroyed.
class cInventory {
public:
    // Not wired yet: will also create the table managers and the event records.
    cInventory();
    // Not wired yet: will also delete the event records and table managers.
    ~cInventory();
    cInventory(const cInventory&) = delete;
    cInventory& operator=(const cInventory&) = delete;

    // Not wired yet: the inventory messages will fill the items; takes ownership, refuses null and a uid
    // already held (the item is then deleted) and answers whether it was added.
    bool AddHaveItem(cTarnelItem* item);
    // Not wired yet: will also search the cards, skill items and cubes; null when not owned.
    cTarnelItem* GetItem(int64_t ownedUid) const;
    /// The first owned character card of an item id (in owned-uid order); null when none is owned.
    cCardTarnelItem* GetCardItemForItemUID(int itemId) const;
    // Not wired yet: will take the item-list kind (2 cards, 3 dice), honour the sort order and the
    // tutorial's demonstration list; appends the owned items of that kind in uid order.
    void GetHaveItemList(int itemType, std::vector<cTarnelItem*>* out, int order) const;
    // Not wired yet: will read the item type from the item table; appends the owned items of the type.
    void getItemsByItemType(std::vector<cTarnelItem*>& out, int itemType) const;

    // Not wired yet: the balance tables will be loaded into it at data load.
    GlobalDataManager* getGlobalDataManager() { return &m_globalDataManager; }
    // Not wired yet: will answer the item manager of the item tables; null until it exists.
    TarnelItemManager* GetTarnelItemManager() const { return nullptr; }
    // Not wired yet: will answer the cube table row of a cube id; null until the cube table exists.
    const _CUBE_INFO* GetCubeInfo(int cubeId) const;
    // Not wired yet: will destroy all events and term events; nothing is held yet.
    void ClearEventInfo() {}
    // Not wired yet: will destroy all event progress records; nothing is held yet.
    void ClearEventUserInfo() {}

private:
    std::map<int64_t, cTarnelItem*> m_items; ///< owned items by owned uid, owned
    GlobalDataManager m_globalDataManager;   ///< the balance data
};
