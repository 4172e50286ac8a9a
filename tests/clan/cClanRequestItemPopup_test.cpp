// @file Tests of the clan item request popups: the listed items, their rows and closed cells, the requested count
// and the request, the copies gauge, and closing when the event ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "clan/ClanItemViews.h"
#include "clan/ClanManagerFixture.h"
#include "clan/cClanRequestItemListPopup.h"
#include "core/cSceneManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "host/engine/Clock.h"
#include "net/WireBytes.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cUiPopupLayer.h"

using namespace clantest;

namespace {

constexpr int kGroup = 4;
constexpr int kCard = 2, kAccessory = 1;

/// A server time of a weekday (false) or a weekend day (true) at server local standard time.
int64_t DayOf(bool weekend) {
    for (int day = 0; day < 7; ++day) {
        gfx::Clock::setWallSeconds(kNow + day * 86400);
        if (cUtil::IsWeekendAtServerLocalStandardTime() == weekend) return kNow + day * 86400;
    }
    return kNow;
}

std::string FontText(CCQ7UILayer* layer, const char* name) {
    CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr;
    return font ? font->getText().c_str() : "<none>";
}

class ClanRequestTest : public ClanManagerTest {
protected:
    void SetUp() override {
        ClanManagerTest::SetUp();
        ASSERT_TRUE(writePopupLayouts());
        loadTexts({{"mgi2179", "##CARDSTACKNUM##/##UPGRADENUM##"}, {"mg4547", "MAX"}, {"mgi11108", "left"},
                   {"mgi2444", "##ITEMSTACKNUM##/##UPGRADENUM##"}, {"mgi2445", "##ITEMSTACKNUM## max"}});
        joinAs(FM_GRADE_NORMAL);
        const _RANK_TIER_INFO tier{3, 2, 0};
        ASSERT_TRUE(writeFile("Data/TierInfoPro.dat", std::string(reinterpret_cast<const char*>(&tier), sizeof tier)));
        ASSERT_TRUE(tables->getTarnelItem()->LoadRankTierInfo("Data/TierInfoPro.dat"));
        now = DayOf(false);
        addEvent(now - 100, now + 10);
    }
    void TearDown() override {
        global->getInventory()->setEventInfo({});
        ClanManagerTest::TearDown();
    }
    void addEvent(int64_t start, int64_t end) {
        cInventory* inventory = global->getInventory();
        inventory->setEventInfo({});
        auto* event = new cEventInfo();
        auto put = [event](size_t offset, auto value) {
            std::memcpy(event->GetEventInfo().raw + offset, &value, sizeof(value));
        };
        put(0, int64_t{3});
        put(395, int32_t{146});
        put(399, int32_t{1});
        put(555, int32_t{kGroup});
        put(491, start);
        put(499, end);
        inventory->AddEventInfo(event);
    }
    template <class T>
    bool writeRecords(const std::string& relative, const std::vector<T>& rows) {
        return writeFile(relative, std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T)));
    }
    /// Cards 1000 + n of character type n (grade `grades[n]`), owned at level 1 with `count` copies; characters
    /// have `maxLevel` levels, level n costing n copies.
    void ownCards(const std::vector<int>& grades, int count = 1, int maxLevel = 5) {
        std::vector<_ITEM_INFO> rows;
        std::vector<_LEVELUP_COST_TABLE> costs;
        std::vector<_CARD_ABILITY_TABLE_INFO> cards;
        for (size_t n = 0; n < grades.size(); ++n) {
            const int type = static_cast<int>(n) + 1;
            tables->setCharacterDataForTest(type, type, grades[n]);
            for (int level = 1; level <= maxLevel; ++level)
                costs.push_back(_LEVELUP_COST_TABLE{type * 10, level, level, level * 100});
            _CARD_ABILITY_TABLE_INFO card{};
            card.characterType = type;
            card.maxLevel = maxLevel;
            card.growthTypeId = type * 10;
            card.levelCostTableId = type * 10;
            cards.push_back(card);
            _ITEM_INFO row{};
            row.itemInfoUID = 1000 + type;
            row.itemType = 2;
            row.characterType = type;
            rows.push_back(row);
        }
        ASSERT_TRUE(writeRecords("Data/LevelupCost.dat", costs));
        std::vector<_CARD_GROWTH_TYPE> growth;
        for (const _CARD_ABILITY_TABLE_INFO& card : cards) {
            _CARD_GROWTH_TYPE row{};
            row.growthTypeId = card.growthTypeId;
            row.openLevel = 1;
            row.valueOpen = row.valueMax = 1;
            growth.push_back(row);
        }
        ASSERT_TRUE(writeRecords("Data/GrowthType.dat", growth));
        ASSERT_TRUE(writeRecords("Data/CardAbility.dat", cards));
        ASSERT_TRUE(tables->getTarnelItem()->LoadCardAbilityInfo("Data/LevelupCost.dat", "Data/GrowthType.dat",
                                                                "Data/CardAbility.dat"));
        ASSERT_TRUE(writeRecords("Data/ItemList.dat", rows));
        ASSERT_TRUE(tables->getTarnelItem()->LoadItemInfoList("Data/ItemList.dat"));
        for (size_t n = 0; n < grades.size(); ++n) {
            auto* card = new cCardTarnelItem(static_cast<int64_t>(n) + 1, 1001 + static_cast<int>(n), 1);
            card->GetHaveItem()->nCount = count;
            global->getInventory()->AddCardItem(card);
        }
    }
    /// Request rows (type, grade, tier, item, day kind, always shown) of the event's group.
    void loadRequests(const std::vector<std::vector<int32_t>>& rows) {
        std::vector<stFAMILY_REQUEST_ITEM_LIST> records;
        for (const auto& r : rows) {
            stFAMILY_REQUEST_ITEM_LIST row{};
            row.nIndex = kGroup;
            row.nItemId = r[0];
            row.nMajor = r[1];
            row.nMinor = r[2];
            row.nSecondKey = r[3];
            row.nAudience = r[4];
            row.reserved24 = r[5];
            records.push_back(row);
        }
        ASSERT_TRUE(writeRecords("Data/FamilyRequestItemList.dat", records));
        ASSERT_TRUE(tables->getTarnelItem()->LoadFamilyRequestItemList("Data/FamilyRequestItemList.dat"));
    }

    /// "spr/Popup.q7spr" with the list popup, its sections, rows and cells and the request popups.
    bool writePopupLayouts() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto scene = [&w](const char* name, float width, float height) -> q7spr::MultiScene& {
            auto& m = w.multiScene(name, 500);
            m.bound(0, {0, 0}, {width, height});
            return m;
        };
        auto& list = scene("pop_request", 1000, 700);
        list.track("<scroll>scroll", 4).setScript("<scroll>", 0, 600, 1000, 0);
        for (const char* name : {"<btn>close", "<btn>guide"}) utiltest::ButtonTrack(list, name, 900, 650);
        utiltest::LayerTrack(list, "<layer>balloon", 0, 700, 100, 600);
        utiltest::TextTrack(list, "<_text>left_time", 10, 690, 400, 660);
        auto& arena = scene("Line_arena", 1000, 100);
        utiltest::LayerTrack(arena, "<layer>rank", 0, 100, 100, 0);
        utiltest::LayerTrack(arena, "<layer>content", 100, 100, 900, 0);
        utiltest::TextTrack(arena, "<text>num_rank", 10, 90, 400, 60);
        for (const char* name : {"num3_card", "num4_card", "num3_item", "num4_item"}) {
            auto& numbers = scene(name, 800, 100);
            for (int g = 1; g <= 4; ++g) {
                const std::string text = std::string(name) + " ##GRADE" + std::to_string(g) + "CNT##";
                numbers.track("<text>card" + std::to_string(g), 4).setScript(text, 10, 90, 200, 60);
            }
        }
        for (const char* name : {"Line_card", "Line_item"}) {
            auto& line = scene(name, 1000, 160);
            for (int c = 1; c <= 6; ++c)
                utiltest::LayerTrack(line, std::string(name[5] == 'c' ? "<layer>card_" : "<layer>item_") +
                                               std::to_string(c), 160 * (c - 1), 160, 160 * c, 0);
        }
        scene("Line_no_card", 1000, 60);
        scene("Line", 1000, 10);
        for (const char* name : {"card", "item"}) {
            auto& cell = scene(name, 150, 150);
            for (const char* control : {"<btn>select_card", "<btn>select_item", "<scene>card_d", "<scene>tag",
                                        "<_scene>arr_up_blue", "<_scene>arr_up_green"})
                utiltest::ButtonTrack(cell, control, 75, 75);
            utiltest::LayerTrack(cell, "<layer>card", 0, 150, 150, 30);
            utiltest::LayerTrack(cell, "<_layer>gauge", 0, 30, 150, 0);
            utiltest::TextTrack(cell, "<_text>txt_guage", 0, 30, 150, 0);
        }
        for (const char* name : {"Popup_request_card", "Popup_request_item"}) {
            auto& popup = scene(name, 600, 400);
            for (const char* control : {"<btn>Close", "<btn>request", "<_scene>arr_up_blue", "<_scene>arr_up_green",
                                        "<_scene>arr_blue", "<_scene>arr_green"})
                utiltest::ButtonTrack(popup, control, 300, 50);
            popup.track("<text>title", 4).setScript("ask ##CARDNAME####ITEMNAME##", 10, 390, 590, 360);
            utiltest::TextTrack(popup, "<text>number", 10, 350, 590, 320);
            utiltest::LayerTrack(popup, "<layer>thumb", 10, 300, 200, 100);
            utiltest::LayerTrack(popup, "<_layer>gauge", 10, 90, 590, 60);
            utiltest::TextTrack(popup, "<_text>txt_guage", 10, 90, 590, 60);
        }
        return writeSpr("spr/Popup.q7spr", w);
    }

    int64_t now = 0;
};

/// The scene names of the list's items.
std::vector<std::string> Sections(cClanRequestItemListPopup* popup) {
    std::vector<std::string> names;
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(popup->getControl("<scroll>scroll"));
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i) {
        auto* item = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(i));
        names.push_back(item ? item->getMultiSceneName() : "?");
    }
    return names;
}

CCQ7UILayer* Cell(cClanRequestItemListPopup* popup, int item, int cell) {
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(popup->getControl("<scroll>scroll"));
    auto* line = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(item));
    gfx::Node* host = line ? line->getControl(("<layer>card_" + std::to_string(cell)).c_str()) : nullptr;
    if (!host || host->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<CCQ7UILayer*>(host->getChildren().front());
}

}  // namespace

TEST_F(ClanRequestTest, TheListKeepsTheAllowedOwnedItemsByGradeSixToARowAndClosesCellsOfOtherDays) {
    // Seven owned cards of grades 1..4, one only shown on weekends, one never on a weekday.
    ownCards({1, 3, 2, 4, 1, 2, 3, 2});
    loadRequests({
        {kCard, 3, 2, 1001, 3, 0},   // grade 1
        {kCard, 3, 2, 1002, 3, 0},   // grade 3
        {kCard, 3, 1, 1003, 3, 0},   // the player's grade, a better tier: left out
        {kCard, 4, -1, 1003, 1, 0},  // grade 2, weekdays
        {kCard, 4, 3, 1004, 3, 0},   // grade 4
        {kCard, 2, -1, 1005, 3, 0},  // a better ranking grade: left out
        {kCard, 3, 3, 1005, 3, 0},   // grade 1
        {kCard, 5, 1, 1006, 2, 1},   // grade 2, weekends, also listed (closed) on weekdays
        {kCard, 5, 1, 1007, 2, 0},   // weekends only: left out on a weekday
        {kCard, 3, 2, 1008, 3, 0},   // grade 2
        {kCard, 3, 2, 1999, 3, 0},   // not owned
        {kAccessory, 3, 2, 501, 3, 0},  // not owned
    });
    gfx::RefPtr<cClanRequestItemListPopup> popup(cClanRequestItemListPopup::node());
    ASSERT_NE(nullptr, popup.get());
    std::vector<int> grades;
    for (const auto* row : popup->getList(kCard)) grades.push_back(cUtil::GetCardGradeBy(row->nSecondKey));
    EXPECT_EQ(7u, grades.size());
    EXPECT_TRUE(std::is_sorted(grades.rbegin(), grades.rend())) << "highest grade first";
    EXPECT_TRUE(popup->getList(kAccessory).empty());
    EXPECT_EQ((std::vector<std::string>{"Line_arena", "Line_card", "Line_card", "Line", "Line_arena", "Line_no_card",
                                        "Line"}),
              Sections(popup.get()));
    // The second row holds one card; a grade-4 card chooses the four-grade counts.
    EXPECT_NE(nullptr, Cell(popup.get(), 2, 1));
    EXPECT_EQ(nullptr, Cell(popup.get(), 2, 2));
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(popup->getControl("<scroll>scroll"));
    auto* arena = dynamic_cast<CCQ7UILayer*>(scroll->getItemByIndex(0));
    gfx::Node* content = arena->getControl("<layer>content");
    ASSERT_EQ(1u, content->getChildrenCount());
    auto* counts = dynamic_cast<CCQ7UILayer*>(content->getChildren().front());
    EXPECT_EQ("num4_card 3", FontText(counts, "<text>card2"));
    EXPECT_EQ("num4_card 1", FontText(counts, "<text>card4"));
    // Only the weekend card's cell is closed on a weekday; each cell's button carries its item.
    int closed = 0;
    for (int item : {1, 2})
        for (int c = 1; c <= 6; ++c)
            if (CCQ7UILayer* cell = Cell(popup.get(), item, c)) {
                const bool shut = cell->getControl("<scene>card_d")->isVisible();
                closed += shut;
                EXPECT_EQ(shut, cell->getControl("<scene>tag")->isVisible());
                const int64_t id = cell->getControl("<btn>select_card")->getUserValue();
                EXPECT_EQ(shut, id == 1006) << id;
                EXPECT_NE(nullptr, cell->getControl("<layer>card")->getChildByTag(clanitem::kTagCardView));
            }
    EXPECT_EQ(1, closed);

    // On a weekend the weekend-only card joins and nothing is closed but the weekday card.
    now = DayOf(true);
    addEvent(now - 100, now + 10);
    gfx::RefPtr<cClanRequestItemListPopup> weekend(cClanRequestItemListPopup::node());
    ASSERT_NE(nullptr, weekend.get());
    EXPECT_EQ(8u, weekend->getList(kCard).size());
}

TEST_F(ClanRequestTest, TheListNeedsARunningEventAndARankingTierAndClosesWhenTheEventEnds) {
    ownCards({1});
    loadRequests({{kCard, 3, 2, 1001, 3, 0}});
    addEvent(now + 5, now + 10);
    EXPECT_EQ(nullptr, cClanRequestItemListPopup::node()) << "not started yet";
    global->getInventory()->setEventInfo({});
    EXPECT_EQ(nullptr, cClanRequestItemListPopup::node()) << "no event";
    addEvent(now - 100, now + 3);
    cUiPopupLayer* popups = manager->getCurScenePopupLayer();
    ASSERT_NE(nullptr, popups);
    cClanRequestItemListPopup* popup = cClanRequestItemListPopup::node();
    ASSERT_NE(nullptr, popup);
    popups->addChild(popup, 0, cClanRequestItemListPopup::kTag);
    EXPECT_EQ("left", FontText(popup, "<_text>left_time").substr(0, 4));
    gfx::Clock::setWallSeconds(now + 2);
    step(1.1f);
    EXPECT_NE(nullptr, popups->getChildByTag(cClanRequestItemListPopup::kTag)) << "still running";
    gfx::Clock::setWallSeconds(now + 3);
    step(2.0f);
    EXPECT_EQ(nullptr, popups->getChildByTag(cClanRequestItemListPopup::kTag)) << "closed at the end";
}

TEST_F(ClanRequestTest, TheRequestAsksForTheCountOfTypeGradeAndItemGradeAndSendsIt) {
    ownCards({2, 3}, 2);
    const std::vector<stFAMILY_REQUEST_ITEM_COUNT> counts = {
        {kCard, 3, 2, 7}, {kCard, 3, 3, 9}, {kCard, 2, 2, 50}, {kAccessory, 3, 2, 70}};
    ASSERT_TRUE(writeRecords("Data/FamilyRequestCount.dat", counts));
    ASSERT_TRUE(tables->getTarnelItem()->LoadFamilyRequestItemCount("Data/FamilyRequestCount.dat"));
    struct Case {
        int item, count;
    } cases[] = {{1001, 7}, {1002, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        gfx::RefPtr<cClanRequestItemPopup> popup(cClanRequestItemPopup::createWithCard(c.item));
        ASSERT_NE(nullptr, popup.get());
        EXPECT_EQ(c.count, popup->getRequestCount());
        EXPECT_EQ(std::to_string(c.count), FontText(popup.get(), "<text>number"));
        EXPECT_EQ("2/2", FontText(popup.get(), "<_text>txt_guage")) << "two copies, level 2 needs two";
    }
    EXPECT_EQ(nullptr, cClanRequestItemPopup::createWithCard(1999)) << "not owned";
    EXPECT_EQ(nullptr, cClanRequestItemPopup::createWithItem(501)) << "no accessory owned";

    gfx::RefPtr<cClanRequestItemPopup> popup(cClanRequestItemPopup::createWithCard(1002));
    ASSERT_NE(nullptr, popup.get());
    net->clearSentMessages();
    popup->onCardCommand(nullptr, const_cast<char*>("<btn>request"));
    const std::string expected = LE(int64_t{77}, 8) + LE(int32_t{kGroup}, 4) + LE(int32_t{kCard}, 4) + LE(int32_t{1002}, 4);
    ASSERT_EQ(1u, net->getSentMessages().size());
    EXPECT_EQ(15131, net->getSentMessages().back().id);
    EXPECT_EQ(expected, net->getSentMessages().back().bytes.substr(16));
}

TEST_F(ClanRequestTest, TheCopiesGaugeIsFullWhenNothingIsNeededAndShowsTheMaximumText) {
    struct Fill {
        int owned, needed;
        float fill;
    } fills[] = {{0, 0, 1.0f}, {3, 0, 1.0f}, {3, 6, 0.5f}, {9, 6, 1.0f}, {0, 4, 0.0f}};
    for (const Fill& f : fills) {
        SCOPED_TRACE(std::to_string(f.owned) + "/" + std::to_string(f.needed));
        EXPECT_FLOAT_EQ(f.fill, clanitem::CopiesFill(f.owned, f.needed));
    }
    ownCards({2}, 4, 1);  // a one-level character: the card is at its maximum
    gfx::RefPtr<cClanRequestItemPopup> popup(cClanRequestItemPopup::createWithCard(1001));
    ASSERT_NE(nullptr, popup.get());
    EXPECT_EQ("4/MAX", FontText(popup.get(), "<_text>txt_guage"));
}
