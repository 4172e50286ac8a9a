// @file Tests of the inventory: the table load, add-or-replace by uid, counts, sorts, cubes, events, sale events and
// shop lists.
#include "data/cInventory.h"

#include <gtest/gtest.h>

#include "data/GlobalDataManager.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cCubeItem.h"
#include "data/cEventInfo.h"
#include "data/cEventStoreInfo.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItem.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "tests/data/ClientTablesFixture.h"
#include "tests/data/ModelFixture.h"

namespace {

using InventoryTablesTest = clienttest::ClientTablesTest;

TEST_F(InventoryTablesTest, LoadItemInfoTakesTheManagersThatStayAcrossReloads) {
    write();
    cInventory inventory;
    // The inventory has no managers of its own at first. Until LoadItemInfo has run, its lookups
    // answer null instead of failing.
    EXPECT_EQ(nullptr, inventory.GetTarnelItemManager()) << "no tables before the first load";
    EXPECT_EQ(nullptr, inventory.GetItemInfo(2001));
    EXPECT_EQ(nullptr, inventory.GetCubeInfo(4001));
    // The log is captured around both loads and the checks between them, and Stop ends it after
    // the second load.
    Q7LogCapture::Start();
    inventory.LoadItemInfo();
    cDataFileManager* tables = cDataFileManager::sharedClass();
    // The inventory points at the very managers that the shared table object holds, so both sides
    // see the same rows.
    EXPECT_EQ(tables->getTarnelItem(), inventory.getTarnelItemManager());
    EXPECT_EQ(tables->getSkillItem(), inventory.getSkillManager());
    EXPECT_EQ(tables->getGlobalData(), inventory.getGlobalDataManager());
    cTarnelItemManager* items = inventory.GetTarnelItemManager();
    ASSERT_NE(nullptr, items);
    ASSERT_NE(nullptr, inventory.GetItemInfo(2001));
    ASSERT_NE(nullptr, inventory.GetCubeInfo(4001));
    EXPECT_EQ(4001, inventory.GetCubeInfo(4001)->nCubeId);
    // With tables loaded, an unknown cube id gives a row whose nCubeId is 0 and not a null
    // pointer. Callers therefore have to look at the id as well as the pointer.
    EXPECT_EQ(0, inventory.GetCubeInfo(1)->nCubeId);

    inventory.LoadItemInfo();
    Q7LogCapture::Stop();
    EXPECT_EQ(items, inventory.GetTarnelItemManager()) << "a reload keeps the managers";
    EXPECT_EQ(1005, inventory.getGlobalDataManager()->GetOptionData(0, 5));
    // Clearing empties the rows but keeps the manager, so a pointer to the manager stays good
    // while a row pointer fetched earlier must not be used any more.
    inventory.ClearItemInfo();
    EXPECT_EQ(nullptr, inventory.GetItemInfo(2001)) << "cleared tables";
    EXPECT_EQ(items, inventory.GetTarnelItemManager());
}

// The table shortcuts answer the managers' rows, and nothing without them.
struct ShortcutSkills : cSkillManager {
    // The derived struct can fill the manager's own containers, which saves writing table files.
    // Indexing a map with a new key creates the row.
    ShortcutSkills() {
        m_mapSkillUID[7].MaxEnchantNum = 9;
        m_mapSkillStore[3].storeIndex = 3;
        m_mapSkillType[5].skillType = 5;
        m_vecSkillSlot.push_back(SKILL_SLOT_INFO{0, 0, 12});
    }
};
struct ShortcutItems : cTarnelItemManager {
    ShortcutItems() { m_vecFirstCreateCard = {_FIRST_CREATE_CARD_INFO{1003, {}}, _FIRST_CREATE_CARD_INFO{2001, {}}}; }
};

TEST(InventoryShortcutTest, SkillAndStartingCardRowsComeFromTheManagers) {
    cInventory inventory;
    _FIRST_CREATE_CARD_INFO card{};
    EXPECT_EQ(nullptr, inventory.GetSkillInfo(7));
    EXPECT_EQ(nullptr, inventory.getSkillStoreInfo(3));
    EXPECT_EQ(nullptr, inventory.GetSkillTypeInfo(5));
    // Without a manager the answer is no even for level 99, so a missing table never opens a skill
    // slot.
    EXPECT_FALSE(inventory.CheckSkillSlotEnableLevel(0, 99));
    EXPECT_EQ(-1, inventory.GetSkillSlotLevel(0));
    EXPECT_FALSE(inventory.GetFristCreateCardInfo(0, &card));

    ShortcutSkills skills;
    ShortcutItems items;
    inventory.setSkillManager(&skills);
    inventory.setTarnelItemManager(&items);
    ASSERT_NE(nullptr, inventory.GetSkillInfo(7));
    EXPECT_EQ(9, inventory.GetSkillInfo(7)->MaxEnchantNum);
    EXPECT_EQ(nullptr, inventory.GetSkillInfo(8));
    ASSERT_NE(nullptr, inventory.getSkillStoreInfo(3));
    ASSERT_NE(nullptr, inventory.GetSkillTypeInfo(5));
    // The slot row names level 12 and the comparison includes it: 11 is too low and 12 is enough.
    EXPECT_FALSE(inventory.CheckSkillSlotEnableLevel(0, 11));
    EXPECT_TRUE(inventory.CheckSkillSlotEnableLevel(0, 12));
    EXPECT_EQ(12, inventory.GetSkillSlotLevel(0));
    // Just one slot row exists, so slot 1 gets the same -1 as an inventory without tables.
    EXPECT_EQ(-1, inventory.GetSkillSlotLevel(1));
    // The first argument is a position in the list and not an item id: position 1 gives the second
    // row, 2001.
    ASSERT_TRUE(inventory.GetFristCreateCardInfo(1, &card));
    EXPECT_EQ(2001, card.itemInfoUID);
    EXPECT_FALSE(inventory.GetFristCreateCardInfo(2, &card)) << "beyond the list";
    EXPECT_FALSE(inventory.GetFristCreateCardInfo(-1, &card));
    // The two managers are declared after the inventory and so are destroyed before it. Taking
    // them out here keeps the inventory from holding dangling pointers at its own end.
    inventory.setSkillManager(nullptr);
    inventory.setTarnelItemManager(nullptr);
}

// --- the client model ---

_ITEM_INFO Row(int id, int category, int itemType, int displayOrder = 0, int characterType = 0) {
    _ITEM_INFO row = modeltest::Zeroed<_ITEM_INFO>();
    row.itemInfoUID = id;
    row.category = category;
    row.itemType = itemType;
    row.displayOrder = displayOrder;
    row.characterType = characterType;
    row.shopViewType = 1;
    return row;
}

// Fields that are not passed in stay zero, so two records with the same arguments are equal in
// every byte.
stTARNEL_ITEM Owned(int64_t uid, int itemId, int grade = 0, int enchantExp = 0) {
    stTARNEL_ITEM item = modeltest::Zeroed<stTARNEL_ITEM>();
    item.OwnedItemUID = uid;
    item.ItemInfoUID = itemId;
    item.gradeType = grade;
    item.EnchantExp = enchantExp;
    return item;
}

class InventoryModelTest : public modeltest::ItemTablesTest {
protected:
    // The tests work on the inventory of the global object, since the wrappers and lists need the
    // item rows that serveItems puts there.
    cInventory* inventory() { return global->getInventory(); }
    // Wrappers are turned into their uids, so that order and content can be compared at once and a
    // failure prints readable numbers.
    static std::vector<int64_t> uids(const std::vector<cTarnelItem*>& items) {
        std::vector<int64_t> list;
        for (cTarnelItem* item : items) list.push_back(item->getOwnedItemUid());
        return list;
    }
    static std::vector<int> ids(const cInventory::ItemRows& rows) {
        std::vector<int> list;
        for (const _ITEM_INFO* row : rows) list.push_back(row->itemInfoUID);
        return list;
    }
};

TEST_F(InventoryModelTest, OwnedItemsAreAddedOrReplacedByUidAndCounted) {
    serveItems({Row(60001, 4, 3), Row(60002, 4, 3), Row(20001, 3, 2)});
    stTARNEL_ITEM first = Owned(5, 60001, 0);
    cTarnelItem* item = inventory()->AddItem(&first);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->getIsNew()) << "a new item is marked new";
    item->setIsNew(false);
    // The second record has uid 5 again but grade 2. The held wrapper takes over the new record,
    // so pointers to it that others keep stay valid.
    stTARNEL_ITEM changed = Owned(5, 60001, 2);
    EXPECT_EQ(inventory()->AddItem(&changed), item) << "the same uid keeps its wrapper";
    EXPECT_FALSE(item->getIsNew()) << "and its new flag";
    EXPECT_EQ(+item->GetHaveItem()->gradeType, 2);
    // The uids arrive as 3, 9 and 7 after the 5. The lists below still come out in ascending
    // order, so the order of adding does not matter.
    const stTARNEL_ITEM more[] = {Owned(3, 60001, 0), Owned(9, 60002, 0), Owned(7, 20001, 1)};
    for (const stTARNEL_ITEM& record : more) inventory()->AddItem(&record);
    EXPECT_EQ(inventory()->AddItem(nullptr), nullptr);

    // Uids 3, 5, 7 and 9 are held. The replaced record did not add to the count and the null one
    // added nothing.
    EXPECT_EQ(inventory()->GetItemCount(), 4);
    EXPECT_EQ(inventory()->GetItemCount(60001, -1), 2) << "every grade";
    // Uid 5 was raised to grade 2 above, which leaves uid 3 as the one copy with grade 0. The
    // grade -1 in the line before switches this filter off.
    EXPECT_EQ(inventory()->GetItemCount(60001, 0), 1) << "grade 0 only";
    EXPECT_EQ(inventory()->GetItemForItemInfoUID(60001)->getOwnedItemUid(), 3) << "the lowest uid";
    EXPECT_TRUE(inventory()->GetIsHaveItem(3, 60002));
    // The type and the item id must both fit: 60002 is owned, but its row has type 3 and not 2.
    EXPECT_FALSE(inventory()->GetIsHaveItem(2, 60002));
    std::vector<cTarnelItem*> dice;
    inventory()->getItemsByItemType(dice, 3);
    EXPECT_EQ(uids(dice), (std::vector<int64_t>{3, 5, 9}));
    inventory()->DelItem(5);
    EXPECT_EQ(inventory()->GetItem(5), nullptr);
    EXPECT_EQ(inventory()->GetItemCount(60001, -1), 1);
}

TEST_F(InventoryModelTest, CharacterCardOrderAndGroupedLists) {
    serveItems({Row(20001, 3, 2, 0, 1), Row(20002, 3, 2, 0, 2)});
    // Two cards have equal grade and experience, one has low grade but high experience, and one
    // has the uid -1. Together they show which rule comes first in each order.
    const stTARNEL_ITEM cards[] = {Owned(1, 20001, 5, 10), Owned(2, 20002, 5, 3), Owned(3, 20001, 5, 10),
                                   Owned(4, 20001, 0, 99), Owned(-1, 20001, 0, 0)};
    for (const stTARNEL_ITEM& record : cards) inventory()->AddItem(&record);

    std::vector<cTarnelItem*> list;
    // The sort key is the character type times 10000 plus the experience. Uid 2 gets 2 x 10000 + 3
    // = 20003 and uid 1 gets 10000 + 10 = 10010, so the type outweighs the experience.
    inventory()->GetHaveItemList(2, &list, 0);
    EXPECT_EQ(uids(list), (std::vector<int64_t>{2, 1, 3, 4, -1}))
        << "grade 5 first; keys 20003 > 10010 = 10010 (equal keys keep their order), then grade 0";
    list.clear();
    inventory()->GetHaveItemList(2, &list, 1);
    // Order 1 sorts grade and key upwards but is no plain reversal of order 0: uids 1 and 3 have
    // equal keys and keep their order, where a reversal would put 3 first.
    EXPECT_EQ(uids(list), (std::vector<int64_t>{-1, 4, 1, 3, 2}));
    list.clear();
    inventory()->GetHaveItemList(2, &list, 2);
    EXPECT_EQ(uids(list), (std::vector<int64_t>{4, 3, 2, 1})) << "by uid descending, uid -1 left out";
    list.clear();
    // Orders 2 and 3 go by uid alone, and both leave out the card with uid -1, which orders 0 and
    // 1 keep.
    inventory()->GetHaveItemList(2, &list, 3);
    EXPECT_EQ(uids(list), (std::vector<int64_t>{1, 2, 3, 4}));
    list.clear();
    // An order number without a rule gives no items at all, not an unsorted list.
    inventory()->GetHaveItemList(2, &list, 4);
    EXPECT_TRUE(list.empty());

    // Order 0 would turn this vector into 2, 1, 4 and order 1 into 4, 1, 2, so an unchanged result
    // proves that the sort did nothing.
    std::vector<cTarnelItem*> unchanged = {inventory()->GetItem(4), inventory()->GetItem(2), inventory()->GetItem(1)};
    cInventory::SortCharacterCard(&unchanged, 2);
    EXPECT_EQ(uids(unchanged), (std::vector<int64_t>{4, 2, 1})) << "order 2 leaves the vector";
}

TEST_F(InventoryModelTest, CardsAreNormalisedByCharacterTypeOnlyWhenNew) {
    serveItems({Row(20001, 3, 2, 0, 7), Row(20005, 3, 2, 0, 7), Row(20009, 3, 2, 0, 8)});
    // The record names item 20005, whose row shares character type 7 with 20001. A new card is put
    // on the first row of its type, so that equal characters end up under one item id.
    stCARD_ITEM record{11, 20005, 1, 1};
    cCardTarnelItem* card = inventory()->AddCardItem(&record);
    ASSERT_NE(card, nullptr);
    // The change is written back into the caller's record, so the argument must be writable and
    // may differ after the call.
    EXPECT_EQ(+record.nCard_ItemID, 20001) << "the item row of the character type";
    EXPECT_EQ(card->getItemId(), 20001);
    EXPECT_TRUE(card->getIsNew());
    // The uid 11 is already held, so this record is stored without a change of item id. Its new
    // item 20009 belongs to character type 8, which is how the lookup by type finds the card
    // below.
    stCARD_ITEM update{11, 20009, 3, 4};
    EXPECT_EQ(inventory()->AddCardItem(&update), card);
    EXPECT_EQ(card->getItemId(), 20009) << "a held card takes the record as it is";
    EXPECT_EQ(inventory()->GetCardItemCount(20009), 1);
    EXPECT_EQ(inventory()->GetCardItemForCharType(8), card);
    inventory()->DelCardItem(11);
    EXPECT_EQ(inventory()->GetCardItemCount(), 0);
}

TEST_F(InventoryModelTest, SkillItemsAndCubes) {
    // The values begin with the uid and the skill id. The second item below has its own uid 22 but
    // the same skill 300, so the count by skill reaches 2.
    OWNED_SKILL_INFO skill{21, 300, 2, 1};
    cSkillItem* item = inventory()->AddSkillItem(&skill);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->getIsNew());
    EXPECT_TRUE(item->getIsNewGachaItem());
    skill.enchantNum = 3;
    // The repeated uid updates the held item in place. The enchant count follows the record, while
    // the mark for a fresh draw is taken away.
    EXPECT_EQ(inventory()->AddSkillItem(&skill), item);
    EXPECT_FALSE(item->getIsNewGachaItem()) << "a replaced record is no new draw";
    EXPECT_EQ(item->getEnchantCount(), 3);
    const OWNED_SKILL_INFO other{22, 300, 1, 1};
    inventory()->AddSkillItem(&other);
    EXPECT_EQ(inventory()->getHaveSkillCount(300), 2);
    std::vector<cSkillItem*> skills = {item, inventory()->GetSkillItem(22)};
    std::vector<cSkillItem*> kept = skills;
    cInventory::SortSkillItem(&kept, 7);
    EXPECT_EQ(kept, skills) << "kinds above 6 leave the vector";
    // This fixture serves no skill rows, so a sort that is carried out removes both items from the
    // vector. Kind 7 above returned before that step.
    cInventory::SortSkillItem(&skills, 0);
    EXPECT_TRUE(skills.empty()) << "items without a skill row are dropped";

    // The last value is the slot, and the third is a time that may lie ahead of or behind the
    // clock.
    CUBE_INFO cube{31, 0, kNow + 100, 900, 1, 0};
    cCubeItem* bean = inventory()->AddCubeItem(&cube);
    // The flag is cleared first, so that the true below can only come from the update. Items and
    // cards differ here: a replaced item keeps its flag as it was.
    bean->setIsNew(false);
    EXPECT_EQ(inventory()->AddCubeItem(&cube), bean);
    EXPECT_TRUE(bean->getIsNew()) << "a cube update is marked new again";
    const CUBE_INFO more[] = {{32, 0, kNow - 5, 900, 1, 2}, {33, 0, 0, 900, 1, 1}, {34, 0, 0, 900, 1, -1}};
    for (const CUBE_INFO& record : more) inventory()->AddCubeItem(&record);
    // Slots 0, 1 and 2 are taken, and the cube with slot -1 is held without being planted. One
    // free slot is left, which means four in total.
    EXPECT_EQ(inventory()->GetFreeMagicBeanSlotSize(), 1) << "three planted beans";
    EXPECT_EQ(+inventory()->GetCubeItemInSlot(2)->GetCubeItem()->cubeUID, 32);
    EXPECT_EQ(inventory()->GetCubeItemInSlot(5), nullptr);
    EXPECT_EQ(inventory()->checkMagicBeanState(), 0) << "no cube-time rows: no cube counts";
}

TEST_F(InventoryModelTest, EventsAndProgressByKind) {
    // The lambda starts from a zeroed record, so the events differ in nothing but the five values
    // given.
    auto event = [](int64_t seq, int kind, int state, int market, int mission) {
        _EVENT_INFO_CL record = modeltest::Zeroed<_EVENT_INFO_CL>();
        record.EVENT_SEQ = seq;
        record.KIND = kind;
        record.STATE = state;
        record.MARKET = market;
        record.Mission = mission;
        return record;
    };
    const _EVENT_INFO_CL events[] = {event(3, 5, 0, 0, 9), event(4, 5, 1, 1, 9), event(6, 5, 2, 0, 9)};
    for (const _EVENT_INFO_CL& record : events) inventory()->AddEventInfo(&record);
    // Event 3 is skipped for its state 0, and event 4 comes before event 6 by its number. The
    // market value plays no part in this lookup.
    EXPECT_EQ(inventory()->GetEventInfoByKind(5)->getEventSeq(), 4) << "the first with a state above 0";
    // The search by mission has other rules: it ignores the state, so event 3 counts here although
    // its state is 0.
    EXPECT_EQ(inventory()->GetEventInfoByMission(9)->getEventSeq(), 3);
    // Event 3 is replaced under its own number and moves to mission 2 and market 1. For mission 9
    // that leaves event 4, which is out because of its market, and event 6.
    const _EVENT_INFO_CL replaced = event(3, 5, 0, 1, 2);
    inventory()->AddEventInfo(&replaced);
    EXPECT_EQ(inventory()->GetEventInfoByMission(9)->getEventSeq(), 6) << "market 1 is left out";

    _EVENT_USER_INFO_CL progress = modeltest::Zeroed<_EVENT_USER_INFO_CL>();
    const int64_t seq = 6;
    const int32_t kind = 12;
    progress.EVENT_SEQ = seq;
    progress.KIND = kind;
    cEventUserInfo* held = inventory()->AddEventUserInfo(&progress);
    EXPECT_EQ(inventory()->GetEventUserInfo(6), held);
    // Progress records are kept by event number, so adding the same one twice gives back the first
    // wrapper.
    EXPECT_EQ(inventory()->AddEventUserInfo(&progress), held);
    EXPECT_EQ(inventory()->GetEventUserInfoByKind(12), held);
    inventory()->ClearEventUserInfo();
    EXPECT_EQ(inventory()->GetEventUserInfo(6), nullptr);
}

TEST_F(InventoryModelTest, SaleEventsStandUnderTheReplacementToo) {
    serveItems({Row(100, 0, 1), Row(200, 0, 1)});
    EVENT_STORE_INFO sale = modeltest::Zeroed<EVENT_STORE_INFO>();
    sale.eventStoreSeq = 8;
    sale.iteminfoUID = 100;
    // The sale names a replacement item, and adding it files two wrappers: one under item 100 and
    // a copy under item 200.
    sale.changeItemInfoUID = 200;
    sale.start_DateTime = kNow - 10;
    sale.end_DateTime = kNow;
    inventory()->AddEventStoreInfo(&sale);
    cEventStoreInfo* base = inventory()->GetEventStoreInfo(100);
    cEventStoreInfo* copy = inventory()->GetEventStoreInfo(200);
    // The end second is still part of the sale in this lookup, while isAlive of the same class
    // already answers false at that second. The two must not be swapped for each other.
    ASSERT_NE(base, nullptr) << "a sale ending exactly now still counts";
    ASSERT_NE(copy, nullptr);
    // With 0 in the copy, a lookup that starts from item 200 ends there and does not follow a
    // further replacement.
    EXPECT_EQ(+copy->GetStoreInfo()->changeItemInfoUID, 0) << "the copy names no replacement";
    // Given an item row, the call answers an item row and not a sale: the replacement while the
    // sale runs, and the given item itself once it is over.
    EXPECT_EQ(+inventory()->GetEventStoreInfo(global->GetItemInfo(100))->itemInfoUID, 200);
    setNow(kNow + 1);
    EXPECT_EQ(inventory()->GetEventStoreInfo(100), nullptr);
    EXPECT_EQ(+inventory()->GetEventStoreInfo(global->GetItemInfo(100))->itemInfoUID, 100);
    inventory()->DelEventStoreInfo(100);
    // The clock goes back into the window, so a null for item 100 is due to the deletion and not
    // to the end of the sale. The copy under 200 has to be deleted on its own.
    setNow(kNow);
    EXPECT_EQ(inventory()->GetEventStoreInfo(100), nullptr);
    EXPECT_NE(inventory()->GetEventStoreInfo(200), nullptr);
}

TEST_F(InventoryModelTest, ShopListsByCategoryDisplayOrderAndOwnership) {
    // The hidden row has the lowest display order, so it would stand first if the filter let it
    // through.
    _ITEM_INFO hidden = Row(60004, 4, 3, 1);
    hidden.shopViewType = 0;
    serveItems({Row(60001, 4, 3, 30), Row(60002, 4, 3, 10), Row(60003, 4, 3, 20), hidden, Row(70001, 2, 9, 10),
                Row(70002, 2, 9, 10), Row(70003, 2, 9, 5)});
    const stTARNEL_ITEM owned = Owned(1, 60003);
    inventory()->AddItem(&owned);
    cInventory::ItemRows rows;
    // The flag decides about hidden rows alone. The owned 60003 is missing from both lists, with
    // true and with false.
    inventory()->getShopListByCategory(4, rows, true);
    EXPECT_EQ(ids(rows), (std::vector<int>{60002, 60001})) << "display order; owned and hidden dice left out";
    rows.clear();
    inventory()->getShopListByCategory(4, rows, false);
    EXPECT_EQ(ids(rows), (std::vector<int>{60004, 60002, 60001}));

    rows.clear();
    inventory()->GetItemTypeItemListDisplayOrder(9, &rows);
    // Rows 70001 and 70002 share display order 10, and the list keeps one row for each order
    // value. Row 70002 is therefore lost, not merely placed later.
    EXPECT_EQ(ids(rows), (std::vector<int>{70003, 70001})) << "of equal display orders only the lowest id";

    cInventory::ItemRows all;
    inventory()->getShopItemList(all, true);
    cInventory::ItemRows byHave;
    // The second list is a new arrangement of the first. The equal sizes show that no row is
    // dropped or doubled when the owned ones move to the front.
    inventory()->sortShopListByHave(all, byHave);
    ASSERT_FALSE(byHave.empty());
    EXPECT_EQ(+byHave.front()->itemInfoUID, 60003) << "owned rows first";
    EXPECT_EQ(byHave.size(), all.size());
}


// The getters answer copies; a setter takes the given wrappers over and destroys the held ones it drops.
TEST(InventoryMapsTest, SettersTakeTheWrappersOverAndDestroyTheDroppedOnes) {
    cInventory inventory;
    stTARNEL_ITEM first = Owned(1, 100);
    stTARNEL_ITEM second = Owned(2, 100);
    cTarnelItem* kept = inventory.AddItem(&first);
    inventory.AddItem(&second);
    // The map is copied but the wrappers are not: both maps point at the same objects. Erasing an
    // entry here changes neither the inventory nor the wrapper.
    cInventory::ItemMap items = inventory.getInvenList();
    ASSERT_EQ(2u, items.size());
    items.erase(1);
    EXPECT_EQ(kept, inventory.GetItem(1)) << "the getter's copy leaves the held map alone";

    items = inventory.getInvenList();
    items.erase(2);  // uid 2 is destroyed by the setter (the sanitizer sees a leak otherwise)
    auto* added = new cTarnelItem(Owned(3, 100));
    items[3] = added;
    // One pointer stands under two uids. It stays under the lower one, 3, and the entry under 4 is
    // dropped, since two entries would mean two deletes.
    items[4] = added;  // named twice: kept once so it is destroyed once
    items[5] = nullptr;
    inventory.setInvenList(items);
    // Uids 1 and 3 remain. Uid 2 was missing from the new map, 4 was a repeat and 5 held a null
    // pointer.
    EXPECT_EQ(2, inventory.GetItemCount());
    EXPECT_EQ(kept, inventory.GetItem(1));
    EXPECT_EQ(added, inventory.GetItem(3));
    EXPECT_EQ(nullptr, inventory.GetItem(4));

    cInventory::EventUserMap progress;
    // The wrapper is created here but belongs to the inventory after the setter, so the test does
    // not delete it.
    progress[7] = new cEventUserInfo();
    inventory.setEventUserInfo(progress);
    EXPECT_EQ(progress[7], inventory.GetEventUserInfo(7));
    // An empty map drops the held wrapper, and the pointer left in progress must not be followed
    // after this line.
    inventory.setEventUserInfo(cInventory::EventUserMap{});
    EXPECT_EQ(nullptr, inventory.GetEventUserInfo(7));
    EXPECT_TRUE(inventory.getEventUserInfo().empty());

    cInventory::SkillItemMap skills;
    inventory.setSkillItemList(skills);
    EXPECT_TRUE(inventory.getSkillItemList().empty());
}

TEST(InventoryMapsTest, SaleEventsAreRetainedAndReleasedBySetter) {
    cInventory inventory;
    EVENT_STORE_INFO sale = modeltest::Zeroed<EVENT_STORE_INFO>();
    // The replacement id stays 0 from the zeroing, so this sale is filed once and the map has one
    // entry.
    sale.iteminfoUID = 100;
    inventory.AddEventStoreInfo(&sale);
    cInventory::SaleEventMap events = inventory.getStoreEventInfo();
    ASSERT_EQ(1u, events.size());
    cEventStoreInfo* held = events.begin()->second;
    EXPECT_EQ(1u, held->getReferenceCount()) << "a copy does not retain";

    // The old and the new map contain the same object with a count of 1. It must be retained for
    // the new map before the old one lets go, or the count would reach 0 and the object would be
    // destroyed in between.
    inventory.setStoreEventInfo(events);  // the same wrapper again: still alive and held once
    ASSERT_EQ(1u, inventory.getStoreEventInfo().size());
    EXPECT_EQ(1u, held->getReferenceCount());
    // The extra reference keeps the object alive through the next call, so that its count can
    // still be read. The count goes from 2 to 1 there, and the release below drops the last one.
    held->retain();
    inventory.setStoreEventInfo(cInventory::SaleEventMap{});
    EXPECT_EQ(1u, held->getReferenceCount()) << "released by the inventory";
    held->release();
    EXPECT_TRUE(inventory.getStoreEventInfo().empty());
}

// The using line makes the package map reachable from the test, so rows can be put in without a
// table file.
class PromotionTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapPackageItem;
};

TEST_F(InventoryModelTest, PromotionListPutsGrowthPackagesFirstUntilEveryOneIsHeld) {
    _ITEM_INFO first = Row(500, 20, 0, 1), second = Row(501, 20, 0, 2);
    first.limitLevel = second.limitLevel = 99;
    serveItems({first, second, Row(600, 2, 0, 1)});
    EVENT_STORE_INFO sale = modeltest::Zeroed<EVENT_STORE_INFO>();
    sale.iteminfoUID = 600;
    // The sale window is set around the server time, so the sale on item 600 is running when the
    // lists are built.
    sale.start_DateTime = global->getServerTime() - 1;
    sale.end_DateTime = global->getServerTime() + 100;
    inventory()->AddEventStoreInfo(&sale);
    // The present table object is purged before the test's own takes its place as the shared
    // instance. The purge at the end of the test then removes that one.
    cSingleton<cDataFileManager>::purgeSharedClass();
    auto* tables = new PromotionTables();
    cSingleton<cDataFileManager>::setInstance(tables);
    // Both packages need a row in the package map. The promise that they move back once each is
    // held depends on how many such rows exist.
    for (int id : {500, 501}) tables->m_mapPackageItem[id] = _stPackageItem{id, 0, {}, {}};
    // The lambda sets the switches anew for each list. Switch 38 gets the wanted value locally and
    // from the server, 37 and 39 are turned off to keep the result to these three items, and the
    // refresh comes after the last setting.
    auto promotion = [&](bool growOn) {
        cFunctionOnOff& switches = cSingleton<CLocalizeManager>::sharedClass()->getFunctionOnOff();
        switches.setFuncData(38, "", "", growOn, 0, 0);
        switches.setFuncDataServerOn(38, growOn);
        switches.setFuncDataServerOn(37, false);
        switches.setFuncDataServerOn(39, false);
        switches.refreshFuncDatas();
        cInventory::ItemRows rows;
        inventory()->getShopListForPromotion(rows);
        return ids(rows);
    };
    EXPECT_EQ(promotion(true), (std::vector<int>{500, 501, 600})) << "no package held: growth packages first";
    _stGROWTH_ITEM_INFO held;
    held.nGrowthItem = 500;
    global->InsertGrowPackageRewardInfo(held);
    // Holding 500 alone changes nothing. The order turns when 501 is recorded as well, so the test
    // goes through none, one and both.
    EXPECT_EQ(promotion(true), (std::vector<int>{500, 501, 600})) << "one held, not all";
    held.nGrowthItem = 501;
    global->InsertGrowPackageRewardInfo(held);
    EXPECT_EQ(promotion(true), (std::vector<int>{600, 500, 501})) << "every package held: after the tickets";
    // Both packages are still held at this point, so their absence comes from the switch and not
    // from ownership.
    EXPECT_EQ(promotion(false), (std::vector<int>{600})) << "the growth-package switch is off";
    // The switches live in a shared object, which is purged so that later tests do not start with
    // the settings made here.
    cSingleton<CLocalizeManager>::purgeSharedClass();
    cSingleton<cDataFileManager>::purgeSharedClass();
}

}  // namespace
