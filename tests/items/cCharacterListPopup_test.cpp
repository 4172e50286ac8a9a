// @file Tests of the card list popup of a chest (its pool, rows, sort types and flips), its lines and the chest
// character line.
#include "items/cCharacterListPopup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "CardListFixture.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cChestCharacterListItem.h"
#include "ui/CCQ7ScrollLayer.h"

namespace itemstest {
namespace {

constexpr int kChest = 8001;  ///< a chest of card group 12
constexpr int kGroup = 12;

/// A card-skin row: group, grade, character type (byte 8), weight (16), new flag (20), rate-up marks (24, 26).
_CHARACTER_CARD_SKIN Skin(int grade, int characterType, int weight, int isNew = 0, int16_t upA = 0, int16_t upB = 0) {
    // Zeroing the row first leaves the marks a test does not name at 0, which reads as not new and
    // not rated up.
    _CHARACTER_CARD_SKIN row{};
    // The field named characterType takes the chest's group here, while the card's own character
    // type goes to byte 8 below. Swapping the two would file the rows under the wrong key.
    row.characterType = kGroup;
    row.grade = grade;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&row);
    // The remaining values are copied by byte offset, so this helper depends on the record layout.
    // If the record changes, these offsets have to move with it.
    std::memcpy(bytes + 8, &characterType, 4);
    std::memcpy(bytes + 16, &weight, 4);
    std::memcpy(bytes + 20, &isNew, 4);
    std::memcpy(bytes + 24, &upA, 2);
    std::memcpy(bytes + 26, &upB, 2);
    return row;
}

// Builds a complete world for one chest: sprite layouts, texts, item rows and the card-skin table.
// The tests then create the popup from the chest's id, send it button names through OnCommand and
// read back its state. The skin rows are chosen so that filtering, ties and both rate-up marks
// each show up in at least one expectation.
class CharacterListTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        Q7SprWriter w = buttonAndPanelWriter();
        std::vector<std::string> tracks = {"<text>title", "<text>rewardinfo", "<scene>list_bg", "<_text>sort",
                                           "<_scene>list", "<scroll>scroll", "<btn>close", "<btn>sort"};
        // Adds twelve numbered tracks, list0 to list3 with their select marks, for the four
        // positions of the sort list.
        for (int i = 0; i < 4; ++i)
            for (const char* prefix : {"<_text>list", "<_scene>select", "<_scene>list"}) {
                char name[32];
                std::snprintf(name, sizeof(name), "%s%d", prefix, i);
                tracks.push_back(name);
            }
        layout(w, "pop_card", tracks);
        layout(w, "pop_card_item", {"<layer>card1", "<layer>card2", "<layer>card3", "<layer>card4"}, 400, 100);
        layout(w, "in_card", {"<layer>card", "<scene>lock1", "<scene>new", "<scene>up", "<text>lucky_num1",
                              "<text>discount_num1", "<btn>blank"},
               100, 100);
        layout(w, "Popup_card_info_N", {"<btn>Close"});
        looks(w, {"list_arrow_up", "list_arrow_down"});
        ASSERT_TRUE(writeSpr(cCharacterListPopup::kFile, w));
        Q7SprWriter guide = buttonAndPanelWriter();
        // The chest line loads its own file, whose in_card layout has no lock, new or up scenes,
        // so the two in_card layouts are not interchangeable.
        layout(guide, "in_card", {"<layer>card", "<text>lucky_num1", "<text>discount_num1", "<btn>blank"}, 100, 100);
        ASSERT_TRUE(writeSpr(cChestCharacterListItem::kFile, guide));
        loadTexts({{"chestName", "Gold chest"}, {"mg4747", "by weight"}, {"mg5188", "by luck"}});

        _ITEM_INFO chest = Item(kChest, 26);
        std::snprintf(chest.nameKey, sizeof(chest.nameKey), "%s", "chestName");
        // This id is the link from the chest to skins[kGroup]. The second chest, kChest + 1, is
        // loaded without it and serves as the case with no cards.
        chest.probabilityCountId = kGroup;
        // The existing card rows are copied into the new list before loadItems runs, so the call
        // can load them again beside the two chests.
        loadItems({*row(kCard), *row(kCardB), *row(kCardC), chest, Item(kChest + 1, 26)});
        auto& skins = itemTable(&OpenItems::m_mapCardSkin);
        // The table is keyed by group and then by grade. Of the six rows, kTypeB with weight 0 and
        // the grade 5 row must drop out, which leaves 7, 8, 9, 7 in pool order. Grade 3 has no
        // rows at all.
        skins[kGroup][1] = {Skin(1, kType, 5, 1), Skin(1, kTypeB, 0)};
        skins[kGroup][2] = {Skin(2, kTypeB, 3, 0, 0, 1)};
        skins[kGroup][4] = {Skin(4, kTypeC, 1, 0, 2, 0), Skin(4, kType, 2)};
        skins[kGroup][5] = {Skin(5, kTypeC, 9)};
    }
    void TearDown() override {
        // The skin table is shared item data, so it is emptied here to keep these rows out of
        // later tests.
        itemTable(&OpenItems::m_mapCardSkin).clear();
        CardListFixture::TearDown();
    }
};

TEST_F(CharacterListTest, ThePoolTakesGradesOneToFourWithWeightAndEachSortTypeFlipsOnItsSecondChoice) {
    gfx::RefPtr<cCharacterListPopup> popup(create_func<cCharacterListPopup>::create(kChest));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getEntries().size(), 4u) << "a zero weight and grade 5 are left out";
    EXPECT_EQ(popup->getSortType(), 0);
    // The sort type starts at 0, so choosing 0 on opening counts as a second choice and turns the
    // direction to descending.
    EXPECT_TRUE(popup->getSortDescending()) << "the first setSort(0) hits the current type";
    EXPECT_FALSE(popup->getVisibleSortList());
    EXPECT_EQ(textOf(popup.get(), "<_text>sort"), "by weight");

    // Display weights 7: 1, 8: 3, 9: 2; luck at the maximum 7: 30, 8 and 9: 10; discount 9: 20, 7 and 8: 5.
    const struct {
        const char* command;
        int type;
        bool descending;
        std::vector<int> order;
    } rows[] = {
        {nullptr, 0, true, {kTypeB, kTypeC, kType, kType}},
        {"<_btn>list0", 0, false, {kType, kType, kTypeC, kTypeB}},
        {"<_btn>list2", 2, false, {kTypeB, kTypeC, kType, kType}},
        {"<_btn>list2", 2, true, {kType, kType, kTypeC, kTypeB}},
        {"<_btn>list3", 3, true, {kTypeC, kType, kType, kTypeB}},
        {"<_btn>list3", 3, false, {kTypeB, kType, kType, kTypeC}},
    };
    // The rows run on one popup, so each starts from the direction the row before left. A new type
    // keeps that direction and a repeated one flips it: list2 keeps false and then flips to true,
    // list3 keeps true and then flips to false. Cards tied on luck or discount follow their
    // display weight, lower first when descending: 9 (weight 2) comes before 8 (weight 3) at luck
    // 10. Ascending reverses that.
    for (const auto& row : rows) {
        if (row.command) {
            // Commands that follow each other too closely are ignored, so the delay has to pass
            // before each choice.
            pastDelay();
            popup->OnCommand(nullptr, const_cast<char*>(row.command));
        }
        EXPECT_EQ(popup->getSortType(), row.type) << (row.command ? row.command : "open");
        EXPECT_EQ(popup->getSortDescending(), row.descending) << (row.command ? row.command : "open");
        EXPECT_EQ(popup->getListed(), row.order) << (row.command ? row.command : "open");
    }
}

TEST_F(CharacterListTest, EntriesGoFourToARowWithTheirMarksAndTheTitleNamesTheChest) {
    gfx::RefPtr<cCharacterListPopup> popup(create_func<cCharacterListPopup>::create(kChest));
    ASSERT_TRUE(popup);
    CCQ7ScrollLayer* scroll = popup->getControlAsCCQ7ScrollLayer("<scroll>scroll");
    ASSERT_NE(scroll, nullptr);
    // Four entries at four to a row fill exactly one scroll item.
    ASSERT_EQ(scroll->getItemCount(), 1);
    // Finds the k-th card of the first row, counted from 1 as in the layer names. A missing or
    // empty slot gives nullptr.
    auto line = [&](int k) {
        gfx::Node* slot = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(0))->getControl(("<layer>card" + std::to_string(k)).c_str());
        return slot && !slot->getChildren().empty() ? dynamic_cast<cCharacterListItem*>(slot->getChildren()[0]) : nullptr;
    };
    // Descending by weight: 8 (rate-up at 26), 9 (rate-up at 24), 7 (new), 7.
    ASSERT_NE(line(1), nullptr);
    EXPECT_EQ(line(1)->m_iCharacterType, kTypeB);
    // Either mark is enough for the rate-up sign: this card has only the one at byte 26, the next
    // card only the one at byte 24.
    EXPECT_TRUE(line(1)->m_bUp);
    EXPECT_TRUE(shown(line(1), "<scene>up"));
    EXPECT_FALSE(shown(line(1), "<scene>lock1"));
    EXPECT_TRUE(line(2)->m_bUp);
    // The two cards of type 7 have the same display weight, so only a stable order puts the new
    // one, from grade 1, before the one from grade 4.
    EXPECT_TRUE(line(3)->m_bNew) << "equal keys keep the pool order";
    EXPECT_FALSE(line(4)->m_bNew);
    EXPECT_EQ(textOf(line(2), "<text>discount_num1"), "20");
    EXPECT_EQ(line(2)->getItemId(), kCardC);

    CCQ7Font* title = popup->getControlAsCCQ7Font("<text>title");
    // setTitle fills the token in whatever text the label holds, so the template has to be set
    // before the call.
    title->setText("Inside ##ITEM_NAME##");
    popup->setTitle();
    EXPECT_EQ(textOf(popup.get(), "<text>title"), "Inside Gold chest");

    // A chest without cards still gets a popup; only its list is empty.
    gfx::RefPtr<cCharacterListPopup> empty(create_func<cCharacterListPopup>::create(kChest + 1));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->getEntries().empty()) << "an item without a card group";
}

TEST_F(CharacterListTest, ATapOnALineOpensTheCardAndHidesTheSortList) {
    gfx::RefPtr<cCharacterListPopup> popup(create_func<cCharacterListPopup>::create(kChest));
    ASSERT_TRUE(popup);
    // The sort list is opened first so that the tap has something to hide.
    popup->setVisibleSortList(true);
    // The line is created on its own and handed the popup as its owner, which is how its tap can
    // reach the sort list.
    gfx::RefPtr<cCharacterListItem> item(create_func<cCharacterListItem>::create(kTypeB, false, false, popup.get()));
    ASSERT_TRUE(item);
    pastDelay();
    item->OnCommand(nullptr, const_cast<char*>("<btn>blank"));
    auto* info = dynamic_cast<cCharacterInfoPopup*>(popupOf(cCharacterInfoPopup::kTag));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getItemInfoUID(), kCardB);
    EXPECT_TRUE(info->getIsCatalogue());
    EXPECT_FALSE(popup->getVisibleSortList());

    // The chest line: two taps within the delay open one popup.
    gfx::RefPtr<cChestCharacterListItem> chest(create_func<cChestCharacterListItem>::create(kTypeC));
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->getCharacterItemId(), kCardC);
    EXPECT_EQ(textOf(chest.get(), "<text>lucky_num1"), "10");
    // The popup from the first tap is removed, so whatever is found under the tag next was opened
    // by the chest line.
    manager->getCurScenePopupLayer()->removeChildByTag(cCharacterInfoPopup::kTag, true);
    pastDelay();
    chest->OnCommand(nullptr, const_cast<char*>("<btn>blank"));
    gfx::Node* first = popupOf(cCharacterInfoPopup::kTag);
    ASSERT_NE(first, nullptr);
    // No delay passes before this second tap, so it must leave the popup of the first tap in
    // place.
    chest->OnCommand(nullptr, const_cast<char*>("<btn>blank"));
    EXPECT_EQ(popupOf(cCharacterInfoPopup::kTag), first);
    // An unknown character type does not make creation fail; the line exists with card id 0.
    gfx::RefPtr<cChestCharacterListItem> unknown(create_func<cChestCharacterListItem>::create(99));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->getCharacterItemId(), 0);
}

}  // namespace
}  // namespace itemstest
