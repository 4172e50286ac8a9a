// @file Tests of the accessory list popup (title, entries, sorts) and the chest content entry.
#include "items/cMagicItemListPopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "MagicItemListFiles.h"
#include "core/cCallTrace.h"
#include "items/cChestMagicItemListItem.h"
#include "items/cMyItemAccDetailPopup.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "text/UtilTablesFixture.h"

namespace {

using utiltest::TestSkills;

constexpr int kBox = 20700;  ///< a shop item whose accessories come from store 30
constexpr int kStore = 30;   ///< an accessory store entry of skin group 8

class MagicItemListTest : public utiltest::UtilTablesFixture {
protected:
    // Both layout files and all table rows are in place before a test creates a popup, since the
    // popup fills its list while it is being created.
    void SetUp() override {
        UtilTablesFixture::SetUp();
        skills = new TestSkills();
        tables->m_pSkillMgr.reset(skills);
        inventory()->setSkillManager(skills);
        ASSERT_TRUE(writeSpr(cMagicItemListPopup::kFile, itemstest::MagicItemListLayouts()));
        ASSERT_TRUE(writeSpr(cChestMagicItemListItem::kFile, itemstest::ChestEntryLayouts()));
        loadTexts({{"boxName", "Gold box"}});

        _ITEM_INFO box = Item(kBox, 1);
        std::snprintf(box.nameKey, sizeof(box.nameKey), "%s", "boxName");
        // This link leads from the item to its accessories: item 20700 names store 30, and store
        // 30 names skin group 8. The neighbouring item 20701 is loaded without it and so has an
        // empty list.
        box.skillStoreIndex = kStore;
        loadItems({box, Item(kBox + 1, 1)});
        skills->m_mapSkillStore[kStore] = SKILL_STORE_INFO{kStore, 8, 41, 1, 0, 1, 0};
        // Grades 1 to 4 of group 8: seven listed accessories and one that is not.
        int skill = 100;
        // Two ids per grade: 101 and 102 for grade 1, 103 and 104 for grade 2, up to 107 and 108
        // for grade 4. Id 104 is the unlisted one and 101 the one marked new.
        for (int grade = 1; grade <= 4; ++grade)
            for (int n = 0; n < 2; ++n) {
                SKILL_CARD_SKIN row{};
                row.cardSkinType = 8;
                row.grade = grade;
                row.skillUID = ++skill;
                row.tokenListView = skill == 104 ? 0 : 1;
                row.nNew = skill == 101 ? 1 : 0;
                skills->m_mapCardSkin[8][grade].push_back(row);
            }
    }
    void TearDown() override {
        // The inventory lets go of its pointer before the base fixture is torn down, because the
        // table holder owns the skills.
        inventory()->setSkillManager(nullptr);
        UtilTablesFixture::TearDown();
    }
    static cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    TestSkills* skills = nullptr;
};

TEST_F(MagicItemListTest, TheListOpensSortedBySixAndTheSortKeysFlipOrKeepTheDirection) {
    gfx::RefPtr<cMagicItemListPopup> popup(create_func<cMagicItemListPopup>::create(kBox));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getShopItemId(), kBox);
    EXPECT_EQ(popup->GetMagicItemSortType(), 6) << "built at key 5, then setSort(5) flips the direction";
    EXPECT_EQ(popup->getEntries().size(), 7u) << "only the listed accessories, grades 1 to 4";
    EXPECT_EQ(popup->getListed().size(), 7u);
    EXPECT_FALSE(popup->getVisibleSortList());
    CCQ7ScrollLayer* scroll = popup->getControlAsCCQ7ScrollLayer("<scroll>scroll");
    ASSERT_NE(scroll, nullptr);

    // Sort types come in pairs, one per direction. From 6, pressing key 5 again flips to 5; key 1
    // keeps that direction and gives 1, and pressing it again flips to 2. Key 5 then keeps the
    // flipped direction and gives 6.
    const struct {
        const char* command;
        int type;
    } rows[] = {{"<_btn>list02", 5}, {"<_btn>list01", 1}, {"<_btn>list01", 2}, {"<_btn>list02", 6}};
    for (const auto& row : rows) {
        // Twenty frames of 0.02 seconds let 0.4 seconds pass; without them the next command would
        // fall within the delay.
        gfx::test::stepFrames(20, 0.02f);  // past the command delay
        popup->OnCommand(nullptr, const_cast<char*>(row.command));
        EXPECT_EQ(popup->GetMagicItemSortType(), row.type) << row.command;
    }
    popup->setSort(3);
    EXPECT_EQ(popup->GetMagicItemSortType(), 4) << "another key keeps the direction";
}

TEST_F(MagicItemListTest, EntriesGoFiveToARowWithTheirMarksAndTheTitleNamesTheItem) {
    gfx::RefPtr<cMagicItemListPopup> popup(create_func<cMagicItemListPopup>::create(kBox));
    ASSERT_TRUE(popup);
    std::vector<int> sorted = popup->getListed();
    std::vector<int> expected = {101, 102, 103, 105, 106, 107, 108};
    // Sorted by id so that the check covers which accessories are listed, whatever order the popup
    // shows them in.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected);
    CCQ7Font* title = popup->getControlAsCCQ7Font("<text>title");
    ASSERT_NE(title, nullptr);
    // The placeholder is replaced by the text behind the item's name key, here boxName, which
    // reads "Gold box".
    title->setText("Inside ##ITEM_NAME##");
    popup->setTitle();
    EXPECT_EQ(std::string(title->getText()), "Inside Gold box");

    auto* item = create_func<cMagicItemListItem>::create(101, true, false);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->getControl("<scene>new")->isVisible());
    EXPECT_FALSE(item->getControl("<scene>up")->isVisible());
    EXPECT_FALSE(item->getControl("<scene>lock1")->isVisible());

    gfx::RefPtr<cMagicItemListPopup> empty(create_func<cMagicItemListPopup>::create(kBox + 1));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->getEntries().empty()) << "a shop item without a skill store id";

    // No item with id 30 is loaded, so the popup takes the number as a store id and reaches the
    // same seven accessories directly.
    gfx::RefPtr<cMagicItemListPopup> store(create_func<cMagicItemListPopup>::create(kStore));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getSkillStoreId(), kStore);
    EXPECT_EQ(store->getEntries().size(), 7u);
}

TEST_F(MagicItemListTest, TwoTapsOnAChestEntryWithinTheDelayOpenOneDetail) {
    skills->add(105, {1, 10, 20});
    tables->m_mapLuckyItemClientInfo[105].itemUID = 105;
    gfx::RefPtr<cChestMagicItemListItem> entry(create_func<cChestMagicItemListItem>::create(105));
    ASSERT_TRUE(entry);
    auto detail = [this]() {
        return dynamic_cast<cMyItemAccDetailPopup*>(popups()->getChildByTag(cMyItemAccDetailPopup::kTag));
    };
    entry->OnCommand(nullptr, const_cast<char*>("<btn>blank"));
    // Holding a reference keeps the first popup's memory in use, so a later popup cannot get the
    // same address and the pointer comparisons below stay meaningful.
    gfx::RefPtr<cMyItemAccDetailPopup> first(detail());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getSkillUID(), 105);
    entry->OnCommand(nullptr, const_cast<char*>("<btn>blank"));
    EXPECT_EQ(detail(), first.get()) << "the second tap within the delay opens no new detail";
    gfx::test::stepFrames(20, 0.02f);
    // The slot button opens the detail just as the blank area does, and the new popup takes over
    // the same tag.
    entry->OnCommand(nullptr, const_cast<char*>("<btn>slot"));
    ASSERT_NE(detail(), nullptr);
    EXPECT_NE(detail(), first.get()) << "a tap after the delay opens a new one in its place";
}

}  // namespace
