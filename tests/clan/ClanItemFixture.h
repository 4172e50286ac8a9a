// @file Fixture of the clan item tests: the item-support event, a ranking tier, owned cards of chosen grades,
// request rows and the popup layouts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "clan/ClanManagerFixture.h"
#include "data/cCardTarnelItem.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "host/engine/Clock.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"

namespace clanitemtest {

using namespace clantest;


// Prepares a clan member who can ask for items: SetUp writes the popup layouts and texts, joins
// the clan, loads one ranking tier and opens an event around a fixed weekday. A test then adds
// cards with ownCards and request rows with loadRequests, both of which write raw record files and
// read them back through the table loaders. This group number ties the two sides together, as
// addEvent puts it in the event's condition and loadRequests in every row.
constexpr int kGroup = 4;
constexpr int kCard = 2, kAccessory = 1;

/// A server time of a weekday (false) or a weekend day (true) at server local standard time.
inline int64_t DayOf(bool weekend) {
    // Seven days in a row hold both weekdays and weekend days, so the search ends within one week
    // of `kNow`.
    for (int day = 0; day < 7; ++day) {
        // The weekend check takes no time argument, so the clock itself is moved. It stays on the
        // day found, which keeps the clock and the returned time equal for the caller.
        gfx::Clock::setWallSeconds(kNow + day * 86400);
        if (cUtil::IsWeekendAtServerLocalStandardTime() == weekend) return kNow + day * 86400;
    }
    return kNow;
}

inline std::string FontText(CCQ7UILayer* layer, const char* name) {
    CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr;
    return font ? font->getText().c_str() : "<none>";
}

// Starts without cards or request rows, so each test states its own through ownCards and
// loadRequests.
class ClanRequestTest : public ClanManagerTest {
protected:
    void SetUp() override {
        // Comes first because the rest uses the tables, the global object and the clan manager
        // that the base sets up.
        ClanManagerTest::SetUp();
        ASSERT_TRUE(writePopupLayouts());
        loadTexts({{"mgi2179", "##CARDSTACKNUM##/##UPGRADENUM##"}, {"mg4547", "MAX"}, {"mgi11108", "left"},
                   {"mgi2444", "##ITEMSTACKNUM##/##UPGRADENUM##"}, {"mgi2445", "##ITEMSTACKNUM## max"}});
        joinAs(FM_GRADE_NORMAL);
        const _RANK_TIER_INFO tier{3, 2, 0};
        // The file is the plain memory of one record, so the struct's layout is the file format.
        ASSERT_TRUE(writeFile("Data/TierInfoPro.dat", std::string(reinterpret_cast<const char*>(&tier), sizeof tier)));
        ASSERT_TRUE(tables->getTarnelItem()->LoadRankTierInfo("Data/TierInfoPro.dat"));
        // Must run before addEvent, whose window is counted from `now`; the call also moves the
        // clock off `kNow` when that day is a weekend.
        now = DayOf(false);
        // The event began 100 seconds ago and has 10 left, so moving the clock more than 10
        // seconds forward takes a test past its end.
        addEvent(now - 100, now + 10);
    }
    void TearDown() override {
        // The event goes while the inventory still has its tables, which the base teardown
        // detaches.
        global->getInventory()->setEventInfo({});
        ClanManagerTest::TearDown();
    }
    void addEvent(int64_t start, int64_t end) {
        cInventory* inventory = global->getInventory();
        // Emptying the list first means a second call replaces the event with a new window instead
        // of adding another one.
        inventory->setEventInfo({});
        auto* event = new cEventInfo();
        event->GetEventInfo().EVENT_SEQ = int64_t{3};
        event->GetEventInfo().KIND = int32_t{146};
        event->GetEventInfo().STATE = int32_t{1};
        event->GetEventInfo().CONDITION_OPTION[0] = int32_t{kGroup};
        event->GetEventInfo().START_DATETIME = start;
        event->GetEventInfo().END_DATETIME = end;
        // The raw pointer is handed to the inventory; the fixture neither keeps nor deletes it.
        inventory->AddEventInfo(event);
    }
    template <class T>
    bool writeRecords(const std::string& relative, const std::vector<T>& rows) {
        // Records lie back to back with no header or count, so an empty vector gives an empty
        // file. T must be a plain struct whose bytes can be copied.
        return writeFile(relative, std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T)));
    }
    /// Cards 1000 + n of character type n (grade `grades[n]`), owned at level 1 with `count` copies; characters
    /// have `maxLevel` levels, level n costing n copies; the shop rows carry the part flag.
    void ownCards(const std::vector<int>& grades, int count = 1, int maxLevel = 5, int partFlag = 0) {
        std::vector<_ITEM_INFO> rows;
        std::vector<_LEVELUP_COST_TABLE> costs;
        std::vector<_CARD_ABILITY_TABLE_INFO> cards;
        for (size_t n = 0; n < grades.size(); ++n) {
            // Types count from 1 while `grades` counts from 0: grades {2, 4} give type 1 of grade
            // 2 and type 2 of grade 4, as items 1001 and 1002.
            const int type = static_cast<int>(n) + 1;
            tables->setCharacterDataForTest(type, type, grades[n]);
            // Type 2 at level 3 gets the row {20, 3, 3, 300}; the key type * 10 keeps the rows of
            // different types apart.
            for (int level = 1; level <= maxLevel; ++level)
                costs.push_back(_LEVELUP_COST_TABLE{type * 10, level, level, level * 100});
            _CARD_ABILITY_TABLE_INFO card{};
            card.characterType = type;
            card.maxLevel = maxLevel;
            // The growth and cost tables use the same key, so the rows written for this type are
            // found from either field.
            card.growthTypeId = type * 10;
            card.levelCostTableId = type * 10;
            cards.push_back(card);
            _ITEM_INFO row{};
            row.itemInfoUID = 1000 + type;
            row.itemType = 2;
            row.characterType = type;
            row.partFlag = partFlag;
            rows.push_back(row);
        }
        // A failed ASSERT leaves only this helper, not the test that called it. All three files
        // must be written before LoadCardAbilityInfo, which takes them in one call.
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
        // Runs after the item list is loaded, since each owned card refers to one of its rows: n =
        // 0 is card 1 with item 1001, the `itemInfoUID` of type 1.
        for (size_t n = 0; n < grades.size(); ++n) {
            auto* card = new cCardTarnelItem(static_cast<int64_t>(n) + 1, 1001 + static_cast<int>(n), 1);
            // The constructor receives only the id, the item and level 1, so the number of copies
            // is set afterwards.
            card->GetHaveItem()->nCount = count;
            global->getInventory()->AddCardItem(card);
        }
    }
    /// Request rows (type, grade, tier, item, day kind, always shown) of the event's group.
    void loadRequests(const std::vector<std::vector<int32_t>>& rows) {
        std::vector<stFAMILY_REQUEST_ITEM_LIST> records;
        // Each row needs all six values, because the indexing below checks no bounds.
        for (const auto& r : rows) {
            stFAMILY_REQUEST_ITEM_LIST row{};
            row.nIndex = kGroup;
            // The field names differ from the meaning of the values: the item type goes into
            // `nItemId` and the item itself into `nSecondKey`.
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

    /// "spr/Popup.q7spr" with the list popup, its sections, rows and cells, the request popups and the request
    /// guide balloon.
    bool writePopupLayouts() {
        Q7SprWriter w;
        w.sheet(32, 16);
        // Scene order counts: the shared track helpers need "button" first, and the guide balloon
        // added at the end needs "tail" after it.
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        w.scene("tail", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        // Returns a reference into the writer; each one is finished with before the next scene is
        // added, so growing storage cannot leave it dangling in use.
        auto scene = [&w](const char* name, float width, float height) -> q7spr::MultiScene& {
            auto& m = w.multiScene(name, 500);
            m.bound(0, {0, 0}, {width, height});
            return m;
        };
        auto& list = scene("pop_request", 1000, 700);
        // Corners come as left, top, right, bottom with y rising upward, which is why the top,
        // 600, is larger than the bottom, 0.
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
                // The scene's name is part of the text, for example "num3_card ##GRADE2CNT##", so
                // the text alone shows which of the four scenes was used.
                const std::string text = std::string(name) + " ##GRADE" + std::to_string(g) + "CNT##";
                numbers.track("<text>card" + std::to_string(g), 4).setScript(text, 10, 90, 200, 60);
            }
        }
        for (const char* name : {"Line_card", "Line_item"}) {
            auto& line = scene(name, 1000, 160);
            // Six layers of 160 fill 960 of the 1000 width; c = 3 spans 320 to 480. Character 5 of
            // the name, the first after the underscore, chooses between card and item layers.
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
            // Both placeholders stand side by side so that one title text serves the card popup
            // and the item popup.
            popup.track("<text>title", 4).setScript("ask ##CARDNAME####ITEMNAME##", 10, 390, 590, 360);
            utiltest::TextTrack(popup, "<text>number", 10, 350, 590, 320);
            utiltest::LayerTrack(popup, "<layer>thumb", 10, 300, 200, 100);
            utiltest::LayerTrack(popup, "<_layer>gauge", 10, 90, 590, 60);
            utiltest::TextTrack(popup, "<_text>txt_guage", 10, 90, 590, 60);
        }
        for (const char* name : {"Request_result_pop_card", "Request_result_pop_item"}) {
            auto& popup = scene(name, 600, 400);
            for (const char* control : {"<btn>ok", "<btn>close", "<_scene>arr_up_blue", "<_scene>arr_up_green",
                                        "<_scene>arr_blue", "<_scene>arr_green"})
                utiltest::ButtonTrack(popup, control, 300, 50);
            for (const char* text : {"<text>title", "<text>card_level", "<text>number", "<text>card_count",
                                     "<text>time"})
                utiltest::TextTrack(popup, text, 10, 390, 590, 360);
            utiltest::LayerTrack(popup, "<layer>thumb", 10, 300, 200, 100);
            utiltest::LayerTrack(popup, "<_layer>gauge", 10, 90, 590, 60);
            utiltest::TextTrack(popup, "<_text>txt_guage", 10, 90, 590, 60);
        }
        AddRequestGuideScene(w);
        return writeSpr("spr/Popup.q7spr", w);
    }

    // The weekday time chosen by SetUp, from which the event window is counted.
    int64_t now = 0;
};

}  // namespace clanitemtest
