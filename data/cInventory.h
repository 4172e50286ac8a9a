// @file What the logged-in user owns (dice, cards, accessories, cubes), the user's events and the shop's sale events.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/ModelWireRecords.h"
#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"

class GlobalDataManager;
class cSkillManager;
class cCardTarnelItem;
class cCubeItem;
class cEventInfo;
class cEventStoreInfo;
class cEventUserInfo;
class cSkillItem;
class cTermEventInfo;
struct TERM_EVENT_INFO;
class cTarnelItem;
class cTarnelItemManager;
struct _ITEM_INFO;
struct _CUBE_DATA_INFO;
struct SKILL_UID_INFO;
struct SKILL_STORE_INFO;
struct SKILL_TYPE_INFO;
struct _FIRST_CREATE_CARD_INFO;

/// The user's inventory as the server last reported it: owned items, cards, skill items (accessories) and
/// cubes by 64-bit owned uid, events, term events and event progress by sequence, and the shop's sale events
/// by item id. Owns every wrapper it holds. Answers the shop's and item screens' list, count and sort
/// questions; while the tutorial's demonstration data holds cards, skill items or cubes they are answered
/// from it first.
///
/// What always holds: a full list from the server is applied as Clear-then-Add; a single change as
/// add-or-replace by uid.
///
/// --- Points of attention ---
/// - Pointers handed out are valid until the wrapper is deleted by its Del* or Clear* (or the inventory).
/// - Shop lists walk the item table in ascending item id order.
/// - Main thread only.
class cInventory {
public:
    using ItemRows = std::vector<const _ITEM_INFO*>;

    using ItemMap = std::map<int64_t, cTarnelItem*>;
    using CardMap = std::map<int64_t, cCardTarnelItem*>;
    using SaleEventMap = std::multimap<int, cEventStoreInfo*>;
    using EventMap = std::map<int64_t, cEventInfo*>;
    using TermEventMap = std::map<int64_t, cTermEventInfo*>;
    using SkillItemMap = std::map<int64_t, cSkillItem*>;
    using CubeMap = std::map<int64_t, cCubeItem*>;
    using EventUserMap = std::map<int64_t, cEventUserInfo*>;

    cInventory();
    cInventory(const cInventory&) = delete;
    cInventory& operator=(const cInventory&) = delete;

    // --- the held maps and table managers ---
    // Getters answer copies. A map setter takes the wrappers of the given map into the inventory and destroys
    // the held ones it no longer names (sale events are retained and released instead); null wrappers and a
    // wrapper named a second time are left out. Given the member itself, a setter does nothing.
    virtual ItemMap getInvenList() const { return m_items; }
    virtual void setInvenList(const ItemMap& items);
    virtual CardMap getCardInvenList() const { return m_cards; }
    virtual void setCardInvenList(const CardMap& cards);
    /// The table managers taken by the last LoadItemInfo (null before; owned by the table holder).
    virtual cTarnelItemManager* getTarnelItemManager() const { return m_pTarnelItemManager; }
    virtual void setTarnelItemManager(cTarnelItemManager* manager) { m_pTarnelItemManager = manager; }
    virtual GlobalDataManager* getGlobalDataManager() const { return m_pGlobalDataManager; }
    virtual void setGlobalDataManager(GlobalDataManager* manager) { m_pGlobalDataManager = manager; }
    virtual cSkillManager* getSkillManager() const { return m_pSkillManager; }
    virtual void setSkillManager(cSkillManager* manager) { m_pSkillManager = manager; }
    virtual SaleEventMap getStoreEventInfo() const { return m_saleEvents; }
    virtual void setStoreEventInfo(const SaleEventMap& events);
    virtual EventMap getEventInfo() const { return m_events; }
    virtual void setEventInfo(const EventMap& events);
    virtual TermEventMap getTermEventInfo() const { return m_termEvents; }
    virtual void setTermEventInfo(const TermEventMap& events);
    virtual SkillItemMap getSkillItemList() const { return m_skills; }
    virtual void setSkillItemList(const SkillItemMap& skills);
    virtual CubeMap getCubeItemList() const { return m_cubes; }
    virtual void setCubeItemList(const CubeMap& cubes);
    virtual EventUserMap getEventUserInfo() const { return m_eventUsers; }
    virtual void setEventUserInfo(const EventUserMap& progress);
    virtual ~cInventory();

    // --- loading ---
    /// Destroys the owned items, events, event progress, skill items and cubes (cards stay), then LoadItemInfo.
    void Init();
    /// Empties and reloads every data table (cDataFileManager::loadDataFiles), takes the three table managers
    /// and runs the hook of the loaded item tables (the navigation system's: the shop lists may be rebuilt).
    void LoadItemInfo();
    /// What runs at the end of every `LoadItemInfo` (null: nothing). The UI's navigation system links its shop
    /// badges here while the program loads.
    static void setItemTablesLoadedHook(void (*hook)()) { s_itemTablesLoaded = hook; }
    /// Empties every data table (cDataFileManager::clearData).
    void ClearItemInfo();

    // --- owned dice and costumes (by owned uid) ---
    /// Replaces the record of the held item of the uid (its new flag unchanged) or holds a new one with the
    /// new flag set. Null when the record is null.
    cTarnelItem* AddItem(const stTARNEL_ITEM* record);
    /// Holds a wrapper made by the caller (takes ownership); refuses null and a uid already held (the wrapper
    /// is then deleted) and answers whether it was added.
    bool AddHaveItem(cTarnelItem* item);
    void DelItem(int64_t ownedUid);
    cTarnelItem* GetItem(int64_t ownedUid) const;
    /// Destroys all owned items and then all sale events.
    void ClearInven();
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    /// Owned items of the item id; only those of the grade when grade is 0 or more.
    int GetItemCount(int itemId, int grade) const;
    bool GetIsHaveItem(int itemType, int itemId) const;
    /// The first owned item (ascending uid) of the item id; null when none.
    cTarnelItem* GetItemForItemInfoUID(int itemId) const;
    void getHaveItemList(std::vector<cTarnelItem*>& out, int itemId) const;
    /// Appends the owned items of the item type (of the item row) in ascending uid order.
    void getItemsByItemType(std::vector<cTarnelItem*>& out, int itemType) const;
    void getItemsByItemTypeAndSort(std::vector<cTarnelItem*>& out, int itemType, int sortType) const;
    void getItemsByItemTypeAndSort(std::vector<cTarnelItem*>& out, int itemType, int diceSortType, bool negate) const;
    /// Descending sort key; equal keys end in the reverse of their input order. The item type takes no part.
    static void sortItemsBySortType(std::vector<cTarnelItem*>& items, int sortType, int itemType);
    static void sortItemsBySortType(std::vector<cTarnelItem*>& items, int diceSortType, int itemType, bool negate);
    /// Orders 0 and 1: six grade passes (5..0 or 0..5) each sorted by SortCharacterCard; 2 and 3: by owned uid
    /// descending or ascending (uids 0 and −1 left out); other orders append nothing.
    void GetHaveItemList(int itemType, std::vector<cTarnelItem*>* out, int order) const;
    /// Key characterType × 10,000 + EnchantExp; order 0 descending, 1 ascending (equal keys never swap);
    /// other orders leave the vector unchanged.
    static void SortCharacterCard(std::vector<cTarnelItem*>* items, int order);

    // --- character cards (by owned uid) ---
    /// Replaces the record of the held card of the uid, or normalises the record's card id through its
    /// character type (the caller's record changes too) and holds a new card with the new flag set.
    cCardTarnelItem* AddCardItem(stCARD_ITEM* record);
    /// Holds a card made by the caller (takes ownership), replacing the card of the same uid; null is ignored.
    void AddCardItem(cCardTarnelItem* card);
    void DelCardItem(int64_t ownedUid);
    /// The demonstration card of the uid first, then the owned one; null when none.
    cCardTarnelItem* GetCardItem(int64_t ownedUid) const;
    void ClearCardInven();
    int GetCardItemCount() const { return static_cast<int>(m_cards.size()); }
    int GetCardItemCount(int itemId) const;
    cCardTarnelItem* GetCardItemForCharType(int characterType) const;
    /// The first owned character card of an item id (in owned-uid order); null when none is owned.
    cCardTarnelItem* GetCardItemForItemUID(int itemId) const;
    bool GetIsHaveCardItem(int itemId) const { return GetCardItemForItemUID(itemId) != nullptr; }
    void getHaveCardList(std::vector<cCardTarnelItem*>& out, int itemId) const;
    /// Appends every owned character card in owned-uid order; null is ignored.
    void GetCardItemList(std::vector<cCardTarnelItem*>* out) const;

    // --- owned skill items (by owned skill uid) ---
    /// Replaces the record (clearing the new-draw flag) or holds a new item with the new and new-draw flags
    /// set; either way marks whether the skill is a collection material. Null when the record is null.
    cSkillItem* AddSkillItem(const OWNED_SKILL_INFO* record);
    /// A demonstration item of the uid is removed instead when there is one.
    void DelSkillItem(int64_t ownedUid);
    cSkillItem* GetSkillItem(int64_t ownedUid) const;
    void ClearSkillItemInven();
    cSkillItem* GetSkillItemForSkillUID(int skillId) const;
    int getHaveSkillCount(int skillId) const;
    void getHaveSkillList(std::vector<cSkillItem*>& out, int skillId) const;
    /// Kinds above 6 leave the vector; otherwise items without a skill row are dropped and the rest sorted by
    /// grade (1 asc, 2 desc), enchant count (3, 4), owned uid (5, 6) or kept in order (0).
    static void SortSkillItem(std::vector<cSkillItem*>* items, int kind);
    void GetHaveSkillItemList(std::vector<cSkillItem*>* out, int kind, bool maxFirst, bool newFirst) const;

    // --- owned cubes (by cube uid) ---
    /// Replaces the record of the held cube or holds a new one; either way its new flag is set.
    cCubeItem* AddCubeItem(const CUBE_INFO* record);
    /// Puts a cube made by the caller into a slot (0..3, owned): the cube takes the slot number and replaces
    /// the cube of that slot and of its uid; null empties the slot; another slot number deletes the cube.
    void SetCubeItemInSlot(int slot, cCubeItem* cube);
    void DelCubeItem(int64_t cubeUid);
    cCubeItem* GetCubeItem(int64_t cubeUid) const;
    void ClearCubeItemList();
    /// Null outside 0..4; the demonstration cube of the slot first, else the first owned cube of the slot.
    cCubeItem* GetCubeItemInSlot(int slot) const;
    void GetHasMagicBean(std::vector<cCubeItem*>* out) const;
    int GetFreeMagicBeanSlotSize() const;
    void GetCubeItemListByState(std::vector<cCubeItem*>* out, int state) const;
    /// Bit 1: a counting planted cube still grows; bit 2: one is ready.
    int checkMagicBeanState() const;

    // --- events, term events and event progress (by sequence) ---
    /// Copies the record over the event of its sequence or holds a new one; null is ignored.
    void AddEventInfo(const _EVENT_INFO_CL* record);
    /// Holds an event made by the caller (takes ownership; replaces the event of its sequence).
    void AddEventInfo(cEventInfo* event);
    cEventInfo* GetEventInfo(int64_t eventSeq) const;
    void DelEventInfo(int64_t eventSeq);
    /// Ascending sequence: the first event of the kind whose state is above 0.
    cEventInfo* GetEventInfoByKind(int kind) const;
    /// The first event of the mission whose market is not 1.
    cEventInfo* GetEventInfoByMission(int mission) const;
    /// Copies the record over the held event of its sequence (clearing that event's reset flag first while
    /// the server time is before the new reset date) or holds a new one. Null is ignored.
    void AddTermEventInfo(const TERM_EVENT_INFO* info);
    cTermEventInfo* GetTermEventInfo(int64_t eventSeq) const;
    void DelTermEventInfo(int64_t eventSeq);
    /// The term event of the kind with the highest sequence; null when none.
    cTermEventInfo* GetTermEventInfoByKind(int kind) const;
    /// Every term event of the kind, highest sequence first.
    std::vector<cTermEventInfo*> GetTermEventInfoListByKind(int kind) const;
    /// Keyed by the record's sequence (at byte 8); null for a null record.
    cEventUserInfo* AddEventUserInfo(const _EVENT_USER_INFO_CL* record);
    cEventUserInfo* GetEventUserInfo(int64_t eventSeq) const;
    void DelEventUserInfo(int64_t eventSeq);
    cEventUserInfo* GetEventUserInfoByKind(int kind) const;
    /// Destroys all events and term events.
    void ClearEventInfo();
    /// Destroys all event progress records.
    void ClearEventUserInfo();

    // --- sale events (by item id, in insertion order) ---
    void _AddEventStoreInfo(const EVENT_STORE_INFO* record);
    /// Also adds a copy under the replacement item id (naming no replacement) when there is one.
    void AddEventStoreInfo(const EVENT_STORE_INFO* record);
    void DelEventStoreInfo(int itemId);
    void ClearEventStoreInfo();
    /// The first sale event of the row's item id running now (both ends included); null when none.
    cEventStoreInfo* GetEventStoreInfoEx(const _ITEM_INFO* row) const;
    cEventStoreInfo* GetEventStoreInfo(int itemId) const;
    /// The row to show for a shop row: the replacement row of its running sale event, else the row itself.
    const _ITEM_INFO* GetEventStoreInfo(const _ITEM_INFO* row) const;

    // --- table shortcuts ---
    cTarnelItemManager* GetTarnelItemManager() const { return m_pTarnelItemManager; }
    /// The item table row of an item id; null without item tables or for an unknown id.
    const _ITEM_INFO* GetItemInfo(int itemId) const;
    /// The cube table row of a cube id (an all-zero row for an unknown id); null without item tables.
    const _CUBE_DATA_INFO* GetCubeInfo(int cubeId) const;
    /// The item row (lowest item id) of a character type; null for type 0 or when none.
    const _ITEM_INFO* getItemInfoByCharacterType(int characterType) const;
    /// 0 while no item-table manager is set.
    int GetDiceEnchantPrice(int itemId, int level) const;
    /// The skill tables' answers; null, false or -1 (slot level) without skill tables or for an unknown key.
    const SKILL_UID_INFO* GetSkillInfo(int skillUid) const;
    const SKILL_STORE_INFO* getSkillStoreInfo(int storeIndex) const;
    bool CheckSkillSlotEnableLevel(int slot, int playerLevel) const;
    int GetSkillSlotLevel(int slot) const;
    const SKILL_TYPE_INFO* GetSkillTypeInfo(int type) const;
    /// Copies the index-th starting-card row; false for an index outside the list or without item tables.
    bool GetFristCreateCardInfo(int index, _FIRST_CREATE_CARD_INFO* out) const;

    // --- shop lists ---
    void getShopItemList(ItemRows& out, bool onlyShown) const;
    /// Rows of the category sorted by display order (dice the user owns left out).
    void getShopListByCategory(int category, ItemRows& out, bool onlyShown) const;
    void getShopListDiaTicket(ItemRows& out, bool bought) const;
    /// Rows of categories 20 and 21, and every other row with a running sale event.
    void filterShopListByEvent(const ItemRows& in, ItemRows& out) const;
    void getShopListForPromotion(ItemRows& out) const;
    /// Rows whose item the user owns, then the others, each group in input order.
    void sortShopListByHave(const ItemRows& in, ItemRows& out) const;
    bool hasFreeBuyItemInShopList() const;
    bool hasFreeBuyItemInShopCategory(int category) const;
    void GetItemTypeItemList(int itemType, ItemRows* out) const;
    /// Ascending display order; of rows with equal display order only the lowest item id.
    void GetItemTypeItemListDisplayOrder(int itemType, ItemRows* out) const;
    bool hasAllFirstbuyPackage() const;

private:
    static inline void (*s_itemTablesLoaded)() = nullptr;  ///< run after every load of the item tables
    /// True when some shown row of the rows is a free item of the free-draw event that may be bought now.
    static bool hasFreeBuyItem(const ItemRows& rows);

    ItemMap m_items;                                      ///< owned items by owned uid, owned
    CardMap m_cards;                                      ///< owned character cards by owned uid, owned
    cTarnelItemManager* m_pTarnelItemManager = nullptr;   ///< item tables, owned by the table holder
    GlobalDataManager* m_pGlobalDataManager = nullptr;    ///< balance options, owned by the table holder
    cSkillManager* m_pSkillManager = nullptr;             ///< skill tables, owned by the table holder
    SaleEventMap m_saleEvents;                            ///< sale events by item id, retained
    EventMap m_events;                                    ///< events by sequence, owned
    TermEventMap m_termEvents;                            ///< term events by sequence, owned
    SkillItemMap m_skills;                                ///< owned skill items by owned skill uid, owned
    CubeMap m_cubes;                                      ///< owned cubes by cube uid, owned
    EventUserMap m_eventUsers;                            ///< event progress by sequence, owned
};
