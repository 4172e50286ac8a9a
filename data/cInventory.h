// @file The player's owned items keyed by owned uid.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class GlobalDataManager;
class cSkillManager;
class cCardTarnelItem;
class cCubeItem;
class cEventInfo;
class cTermEventInfo;
struct TERM_EVENT_INFO;
class cTarnelItem;
class cTarnelItemManager;
struct _ITEM_INFO;
struct _CUBE_DATA_INFO;

/// The player's inventory: owned items by 64-bit owned uid. Owns the items it holds.
///
/// --- Points of attention ---
/// - Pointers handed out are valid until the item is replaced or the inventory is destroyed.
class cInventory {
public:
    // Not wired yet: will also create the event records.
    cInventory();
    // Not wired yet: will also delete the event records.
    ~cInventory();
    cInventory(const cInventory&) = delete;
    cInventory& operator=(const cInventory&) = delete;

    // Not wired yet: the inventory messages will fill the items; takes ownership, refuses null and a uid
    // already held (the item is then deleted) and answers whether it was added.
    bool AddHaveItem(cTarnelItem* item);
    // Not wired yet: will also search the cards, skill items and cubes; null when not owned.
    cTarnelItem* GetItem(int64_t ownedUid) const;
    // --- term events (by event sequence) ---
    /// Copies the record over the held event of its sequence (clearing that event's reset flag first while
    /// the server time is before the new reset date) or holds a new one. Null is ignored.
    void AddTermEventInfo(const TERM_EVENT_INFO* info);
    cTermEventInfo* GetTermEventInfo(int64_t eventSeq) const;
    void DelTermEventInfo(int64_t eventSeq);
    /// The term event of the kind with the highest sequence; null when none.
    cTermEventInfo* GetTermEventInfoByKind(int kind) const;
    /// Every term event of the kind, highest sequence first.
    std::vector<cTermEventInfo*> GetTermEventInfoListByKind(int kind) const;

    /// The event record of a sequence; null when none.
    cEventInfo* GetEventInfo(int64_t eventSeq) const;
    /// In ascending sequence order, the first event of the kind whose state is above 0; null when none.
    cEventInfo* GetEventInfoByKind(int kind) const;
    // Not wired yet: the event messages will fill the events; adds one (owned; replaces one of its sequence).
    void AddEventInfo(cEventInfo* event);

    // --- cubes in the four opening slots ---
    /// The cube in an opening slot (0..3); null for an empty slot or another number.
    cCubeItem* GetCubeItemInSlot(int slot) const;
    // Not wired yet: the cube messages will fill the slots; puts a cube into a slot (owned; null empties
    // it), nothing for another number.
    void SetCubeItemInSlot(int slot, cCubeItem* cube);

    // --- character cards (by owned uid) ---
    // Not wired yet: the card messages will fill the cards; takes ownership and replaces the card of the same
    // uid; null is ignored.
    void AddCardItem(cCardTarnelItem* card);
    /// The card of an owned uid; null when not owned.
    cCardTarnelItem* GetCardItem(int64_t ownedUid) const;
    /// The first owned character card of an item id (in owned-uid order); null when none is owned.
    cCardTarnelItem* GetCardItemForItemUID(int itemId) const;
    /// Appends every owned character card in owned-uid order; null is ignored.
    void GetCardItemList(std::vector<cCardTarnelItem*>* out) const;
    // Not wired yet: will take the item-list kind (2 cards, 3 dice), honour the sort order and the
    // tutorial's demonstration list; appends the owned items of that kind in uid order.
    void GetHaveItemList(int itemType, std::vector<cTarnelItem*>* out, int order) const;
    // Not wired yet: will read the item type from the item table; appends the owned items of the type.
    void getItemsByItemType(std::vector<cTarnelItem*>& out, int itemType) const;

    // Not wired yet: will also tell the navigation system that the shop lists may be rebuilt. Empties and
    // reloads every data table (cDataFileManager::loadDataFiles) and takes the three table managers.
    void LoadItemInfo();
    /// Empties every data table (cDataFileManager::clearData).
    void ClearItemInfo();

    /// The table managers taken by the last LoadItemInfo (null before; owned by the table holder).
    cTarnelItemManager* getTarnelItemManager() const { return m_pTarnelItemManager; }
    void setTarnelItemManager(cTarnelItemManager* manager) { m_pTarnelItemManager = manager; }
    GlobalDataManager* getGlobalDataManager() const { return m_pGlobalDataManager; }
    void setGlobalDataManager(GlobalDataManager* manager) { m_pGlobalDataManager = manager; }
    cSkillManager* getSkillManager() const { return m_pSkillManager; }
    void setSkillManager(cSkillManager* manager) { m_pSkillManager = manager; }
    cTarnelItemManager* GetTarnelItemManager() const { return m_pTarnelItemManager; }
    /// The item table row of an item id; null without item tables or for an unknown id.
    const _ITEM_INFO* GetItemInfo(int itemId) const;
    /// The cube table row of a cube id (an all-zero row for an unknown id); null without item tables.
    const _CUBE_DATA_INFO* GetCubeInfo(int cubeId) const;
    // Not wired yet: will destroy all events and term events; nothing is held yet.
    void ClearEventInfo() {}
    // Not wired yet: will destroy all event progress records; nothing is held yet.
    void ClearEventUserInfo() {}

private:
    std::map<int64_t, cTarnelItem*> m_items;            ///< owned items by owned uid, owned
    std::map<int64_t, cCardTarnelItem*> m_cards;        ///< owned character cards by owned uid, owned
    cTarnelItemManager* m_pTarnelItemManager = nullptr; ///< item tables, owned by the table holder
    GlobalDataManager* m_pGlobalDataManager = nullptr;  ///< balance options, owned by the table holder
    cSkillManager* m_pSkillManager = nullptr;           ///< skill tables, owned by the table holder
    std::map<int64_t, cEventInfo*> m_events;         ///< events by sequence, owned
    std::map<int64_t, cTermEventInfo*> m_termEvents; ///< term events by sequence, owned
    cCubeItem* m_cubeSlots[4] = {nullptr, nullptr, nullptr, nullptr}; ///< cubes in the opening slots, owned
};
