// @file Fixtures of the mileage shop tests: offer rows, the player's purchases, and the popups' layouts, texts,
// prices and mileage points.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "CardListFixture.h"
#include "data/GlobalClientRecords.h"
#include "host/engine/Clock.h"
#include "items/CardPopupHelpers.h"
#include "items/cMileageShopPopup.h"
#include "rules/TarnelItemRecords_shop.h"
#include "ui/cUiPopupLayer.h"

namespace itemstest {

// Prepares the data and screens that mileage shop tests run on. Offer builds a raw row, add files
// it by id in the item manager's map, and bought stores purchases in the shared cGlobal; the popup
// fixture then lays layouts, texts, rising prices, points and a fixed clock over that. The maps,
// cGlobal and the sort settings outlive a single test, so TearDown has to put them back. This
// struct only makes two inherited maps public, so that itemTable can reach them by member pointer.
struct MileageTables : TarnelItemManager {
    using TarnelItemManager::m_mapBannerPrice;
    using TarnelItemManager::m_mapMileageItem;
};

inline _MILEAGEITEM Offer(int id, int itemId, int gradeHigh = 0, int gradeLow = 0, int limit = 1, int listed = 1,
                   int priceTable = 0) {
    // Zeroed first, so every byte not written below reads as 0.
    _MILEAGEITEM row{};
    row.nId = id;
    // Writes by byte offset, which must match the record's layout. The copy is needed because an
    // offset such as 74 is not a multiple of 4, where a plain int store could be misaligned.
    auto put = [&row](size_t offset, int32_t value) {
        std::memcpy(reinterpret_cast<uint8_t*>(&row) + offset, &value, sizeof(value));
    };
    put(4, gradeHigh);
    put(8, gradeLow);
    put(12, itemId);
    put(20, limit);
    put(24, priceTable);
    // Three bytes take in the terminating zero of "-1".
    std::memcpy(reinterpret_cast<uint8_t*>(&row) + 28, "-1", 3);
    std::memcpy(reinterpret_cast<uint8_t*>(&row) + 58, "-1", 3);
    put(74, listed);
    return row;
}

/// The card list fixture with the mileage offers and purchases emptied and the sort at type 0, larger first.
class MileageShopFixture : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        cMileageShopPopup::m_sortType = 0;
        cMileageShopPopup::m_sortOrder = 0;
    }
    void TearDown() override {
        offers().clear();
        itemTable(&MileageTables::m_mapBannerPrice).clear();
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->SetMileageShopInfo({});
        global->setCardMileageShopNextResetTime(0);
        cMileageShopPopup::m_sortType = 0;
        cMileageShopPopup::m_sortOrder = 0;
        CardListFixture::TearDown();
    }
    std::map<int, _MILEAGEITEM>& offers() { return itemTable(&MileageTables::m_mapMileageItem); }
    // Offers are keyed by nId, so adding an id again replaces the earlier row.
    void add(const _MILEAGEITEM& row) { offers()[row.nId] = row; }
    static void bought(int id, int count, int64_t period = 0) {
        _USER_MILEAGE_SHOP_INFO record;
        record.itemId = id;
        record.buyCount = count;
        record.periodTime = period;
        cSingleton<cGlobal>::sharedClass()->UpdateUserMileageShopInfo(record);
    }
};

/// The shop fixture with the popups' layouts and texts, prices growing by 100 a purchase (table 40), 1,000
/// mileage points and the clock at 1,800,000,000.
class MileagePopupFixture : public MileageShopFixture {
protected:
    static constexpr int kPriceTable = 40;
    static constexpr int64_t kNow = 1800000000;

    void SetUp() override {
        MileageShopFixture::SetUp();
        // The wall clock and the server time start at the same second; seconds() later advances
        // the clock without setting the server time again.
        gfx::Clock::setWallSeconds(kNow);
        cSingleton<cGlobal>::sharedClass()->setServerTime(kNow);
        Q7SprWriter shop = buttonAndPanelWriter();
        std::vector<std::string> main = {"<scroll>scroll", "<scene>list_bg", "<_text>sort", "<_scene>Sortlist",
                                         "<text>potion_txt", "<_text>left_time", "<btn>close", "<btn>sort"};
        // Adds nine names, from "<_scene>list01", "<_text>list01" and "<_scene>select01" up to the
        // same three ending in 03.
        for (int n = 1; n <= 3; ++n)
            for (const char* prefix : {"<_scene>list", "<_text>list", "<_scene>select"})
                main.push_back(cardpopup::Numbered("%s%02d", prefix, n));
        layout(shop, "Popup_Base", main, 400, 300);
        layout(shop, "card_shop",
               {"<text>tag", "<scene>text_bg", "<_text>text", "<layer>card", "<_layer>gauge", "<_text>txt_guage",
                "<_text>not_found", "<btn>buy", "<_text>num", "<scene>buy_dim2", "<_text>num_d", "<btn>buy_dim",
                "<btn>info", "<_scene>arr_up_blue", "<_scene>arr_up_green"},
               60, 100);
        looks(shop, {"arrow_up", "arrow_down"});
        // A failed assertion leaves SetUp at once; the test body is then skipped, but TearDown
        // still runs.
        ASSERT_TRUE(writeSpr(cMileageShopPopup::kFile, shop));
        Q7SprWriter buy = buttonAndPanelWriter();
        layout(buy, "Buy_Card_Pop",
               {"<layer>card", "<layer>cardAnimation", "<text>num", "<text>name", "<text>Level", "<_text>notfound",
                "<btn>01", "<btn>01_dim", "<_text>money01", "<_text>money01_dim", "<_layer>gauge", "<_text>gague_text",
                "<_layer>eft_gauge", "<btn>close", "<btn>card"},
               400, 300);
        ASSERT_TRUE(writeSpr(cMileageItemBuyPopup::kFile, buy));
        loadTexts({{"mgi2276", "left ##DISPLAYTIME2##"}, {"mg3735", "##HOUR##h##MIN##m"},
                   {"mg3736", "##MIN##m##SEC##s"}, {"mg3750", "##SEC##s"}, {"mgi2191", "##CARDSTACKNUM##/##UPGRADENUM##"},
                   {"mgi2265", "##CARDLEFTCOUNT## left"}, {"mgi2267", "Lv.##CARDLEVEL##"}, {"s1", "by price"},
                   {"s2", "by luck"}});
        // The price grows with the purchases: 100, 200, 300, ...
        auto& prices = itemTable(&MileageTables::m_mapBannerPrice)[kPriceTable];
        // Step 0 costs 100 and step 19 costs 2,000. The first four prices add up to 1,000, exactly
        // the starting points. Rows are appended, so this relies on the base TearDown having
        // cleared the price map, or the steps would appear twice.
        for (int step = 0; step < 20; ++step) prices.push_back(_BANNER_PRICE_INFO{kPriceTable, step, 0, 100 * (step + 1)});
        points(1000);
    }
    void TearDown() override {
        // Popups go first, while the offers and prices they were opened on still exist; the base
        // TearDown clears those.
        popups()->removeAllChildren();
        points(0);
        gfx::Clock::clearOverride();
        MileageShopFixture::TearDown();
    }
    static void points(int64_t value) { cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.tCardExpPosion = value; }
    void offer(int id, int limit) { add(Offer(id, kCard, 0, 0, limit, 1, kPriceTable)); }
    cUiPopupLayer* popups() { return manager->getCurScenePopupLayer(); }
    /// Moves the clock and the frames together by whole seconds.
    static void seconds(int count) {
        // Advances one second and one frame at a time, so seconds(3) gives the popups three
        // updates rather than a single jump of three seconds.
        for (int i = 0; i < count; ++i) {
            gfx::Clock::advanceSeconds(1);
            gfx::test::stepFrames(1, 1.0f);
        }
    }
    template <class Popup>
    static void press(Popup* popup, const char* name, gfx::Node* sender = nullptr) {
        // The command then goes straight to OnCommand, so press itself does not check whether the
        // button is visible or enabled.
        pastDelay();
        popup->OnCommand(sender, const_cast<char*>(name));
    }
    // Null when no popup has that tag or the one found is of another type, so a test can also use
    // it to check that the popup has closed.
    cMileageItemBuyPopup* buyPopup() { return dynamic_cast<cMileageItemBuyPopup*>(popupOf(cMileageItemBuyPopup::kTag)); }
    /// The tags of the card views in the buy popup's stack, lowest first (a flying card has left it).
    static std::vector<int> stack(cMileageItemBuyPopup* popup) {
        std::vector<int> tags;
        for (gfx::Node* child : popup->getControl("<layer>card")->getChildren())
            if (child->getTag() >= 0) tags.push_back(child->getTag());
        // Sorting makes the result independent of child order: tags 2, -1, 0, 1 come back as 0, 1,
        // 2.
        std::sort(tags.begin(), tags.end());
        return tags;
    }
};

}  // namespace itemstest
