// The cube shop: the cube tile's layout, marks, balloon and free-pick reminder, and its buy popup.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/cEventStoreInfo.h"
#include "net/MsgWireRecords.h"
#include "room/cChannelRewardChestDetailPopup.h"
#include "shop/ShopUi.h"
#include "shop/StoreFixture.h"
#include "shop/cFreeGachaEvent.h"
#include "shop/cGachaScene.h"
#include "shop/cShopCubeItem.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Checks the cube tile and the popup it opens, from the gacha row that describes them to the
// purchase message and its answer. A test prepares the item row, the sale or the free-draw event
// first and then builds the tile, because the tile reads them while it is built. Later changes to
// the event reach it through refresh(), and the reminder's countdown through the frame timer. The
// tile last built is kept in a member that the helper for the reminder reads, so a tile must exist
// before that helper is called.
constexpr int kCube = 50001;

class ShopCubeItemTest : public shoptest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The popup's scene is written along with the tile layouts, since the buy test opens it
        // from the tile and looks up its controls by these names.
        Q7SprWriter w = shoptest::LayoutWriter();
        shoptest::Controls(w.multiScene("popup_buy_box", 1000),
                           {"<layer>queue", "<text>card02", "<text>item02", "<text>gold01", "<text>boxname",
                            "<btn>close", "<btn>item1", "<btn>card", "<btn>item", "<btn>queue", "<_text>money1"});
        ASSERT_TRUE(writeSpr("spr/pop_store.q7spr", w));
        // The price of 300 against 1000 coins lets the player pay by default; the buy test lowers
        // the coins to 299 to be refused.
        addItem(kCube, 26, CURRENCY_COIN, 300);
        global->GetMyPlayerInfo()->UI.Coin = 1000;
        showScene(SCENE_GACHA);
    }
    void TearDown() override {
        // Undoes the SetGachaBtnFree command of the tutorial test, so that the free text does not
        // carry over into another test.
        shop->onscriptCommandMessage("SetGachaBtnNormal", 0, 0);
        // Tests write joinCount and resetDate straight into this shared event, so it is dropped
        // before the next one.
        cSingleton<cFreeGachaEvent>::purgeSharedClass();
        StoreFixture::TearDown();
    }
    static _stGachaItem row(int kind = 0, int itemId = kCube, const char* file = "store") {
        // Zero-initialised, so any field a test does not set is 0 or an empty string.
        _stGachaItem r{};
        r.id = 11;
        r.gachaType = kind;
        r.btn1_item = itemId;
        std::snprintf(r.text12, sizeof(r.text12), "%s", file);
        std::snprintf(r.text76, sizeof(r.text76), "box");
        std::snprintf(r.btn1_name, sizeof(r.btn1_name), "cubeTitle");
        return r;
    }
    /// The free-draw term event listing the cube, with draws used of two and its period ending in 90 s.
    void freeDraws(int used) {
        TERM_EVENT_INFO record{};
        // The new mark test deletes the event by this same number, 1, between its cases.
        record.eventSeq = 1;
        record.eventKind = cFreeGachaEvent::kTermEventKind;
        record.joinCount = used;
        record.resetDate = kNow + 90;
        record.params[1] = 2;
        record.params[2] = kCube;
        global->getInventory()->AddTermEventInfo(&record);
    }
    cShopCubeItem* tile(const _stGachaItem& r, bool withOffers = true, int column = 2) {
        // The member holds a reference, so the tile outlives removeFromParent() until the next
        // call replaces it. When create() refuses the row, nothing is added and null is returned.
        held = cShopCubeItem::create(r, nullptr, withOffers, column);
        if (held) shop->addChild(held.get());
        return held.get();
    }
    cShopBuyCubePopup* buyPopup() { return popupAt<cShopBuyCubePopup>(cShopBuyCubePopup::kTag); }
    CCQ7UILayer* reminder() {
        // Looked up afresh on each call, so it follows the tile now held; null means the tile has
        // no reminder layer.
        gfx::Node* host = held->getControl("<layer>free_pick_time1");
        return host ? dynamic_cast<CCQ7UILayer*>(host->getChildByTag(cShopCubeItem::kTagReminder)) : nullptr;
    }
    gfx::RefPtr<cShopCubeItem> held;
};

TEST_F(ShopCubeItemTest, TheTileBuildsTheSceneOfItsColumnAndNeedsItsItemRowAndABareFileName) {
    // The offers flag matters for column 3 here: box3 with offers, no_box3 without. Column 2 gives
    // box2 even without offers.
    struct Case {
        int column;
        bool withOffers;
        const char* scene;
    } cases[] = {{2, false, "box2"}, {3, true, "box3"}, {3, false, "no_box3"}};
    for (const Case& c : cases) {
        cShopCubeItem* made = tile(row(), c.withOffers, c.column);
        ASSERT_NE(made, nullptr) << c.scene;
        EXPECT_EQ(made->getMultiSceneName(), c.scene);
        EXPECT_EQ(textOf(made, "<_text>title"), shopui::Text("cubeTitle").c_str());
        made->removeFromParent();
    }
    // Item 999 was never added, so both the tile and the popup must refuse the row.
    EXPECT_EQ(cShopCubeItem::create(row(0, 999), nullptr, true, 2), nullptr) << "no item row";
    EXPECT_EQ(cShopCubeItem::create(row(0, kCube, "../store"), nullptr, true, 2), nullptr) << "not a bare name";
    EXPECT_EQ(create_func<cShopBuyCubePopup>::create(row(0, 999)), nullptr) << "no popup either";
}

TEST_F(ShopCubeItemTest, TheNewMarkShowsForANewRowOrAFreeDrawOfTheCube) {
    struct Case {
        int mark;
        int drawsUsed;  ///< -1: no free-draw event
        bool shown;
    } cases[] = {{2, -1, true}, {1, -1, false}, {1, 0, true}, {1, 2, false}};
    // Mark 2 is enough by itself. With mark 1 the event decides: 0 of 2 draws used shows the mark,
    // 2 of 2 hides it.
    for (const Case& c : cases) {
        // Removes the event of the previous case first, so that a case with -1 really runs without
        // one.
        global->getInventory()->DelTermEventInfo(1);
        if (c.drawsUsed >= 0) freeDraws(c.drawsUsed);
        _stGachaItem r = row();
        r.enabled = c.mark;
        cShopCubeItem* made = tile(r);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getControl("<scene>new")->isVisible(), c.shown) << c.mark << " " << c.drawsUsed;
        made->removeFromParent();
    }
}

TEST_F(ShopCubeItemTest, TheFreePickReminderCountsDownOnlyWhileNoFreeDrawIsLeft) {
    loadTexts({{"mg4250", "free in ##DISPLAYTIME2##"}, {"mg3736", "##MIN##m ##SEC##s"}});
    freeDraws(0);
    ASSERT_NE(tile(row()), nullptr);
    ASSERT_NE(reminder(), nullptr);
    EXPECT_FALSE(reminder()->isVisible()) << "a free draw is left";
    // Changes the event behind the tile's back; both draws are now used, but the tile learns of it
    // only through the refresh.
    cFreeGachaEvent::getEvent()->joinCount = 2;
    held->refresh(VantorDataEventFreeGacha, nullptr);
    EXPECT_TRUE(reminder()->isVisible());
    // The reset lies 90 s ahead, which is 1 minute and 30 seconds.
    EXPECT_EQ(textOf(reminder(), "<text>time"), "free in 1m 30s");
    // The clock decides the time left and the step fires the timer, so both have to move. Five
    // rounds take 90 s down to 85 s, or 1m 25s.
    for (int i = 0; i < 5; ++i) {
        gfx::Clock::advanceSeconds(1);
        step(1.0f);
    }
    EXPECT_EQ(textOf(reminder(), "<text>time"), "free in 1m 25s") << "every second";
    cFreeGachaEvent::getEvent()->joinCount = 0;
    held->refresh(VantorDataEventFreeGacha, nullptr);
    EXPECT_FALSE(reminder()->isVisible());
    // One more tick after hiding, since a timer still running could show the reminder again.
    gfx::Clock::advanceSeconds(1);
    step(1.0f);
    EXPECT_FALSE(reminder()->isVisible()) << "its timer stopped";

    // Only rows of kind 0 remind.
    cFreeGachaEvent::getEvent()->joinCount = 2;
    held->removeFromParent();
    // The event still has both draws used, so the row's kind 3 is the one thing that keeps the
    // reminder hidden.
    ASSERT_NE(tile(row(3)), nullptr);
    EXPECT_FALSE(reminder()->isVisible());
}

TEST_F(ShopCubeItemTest, TheFreePickReminderOfAResetAtTheTopUnderAClockAtTheBottom) {
    loadTexts({{"mg4250", "free in ##DISPLAYTIME2##"}, {"mg3736", "##MIN##m ##SEC##s"}});
    freeDraws(2);
    // The distance from INT64_MIN to INT64_MAX does not fit in 64 signed bits. The exact time
    // shown is left open; the text must merely begin with "free in ".
    cFreeGachaEvent::getEvent()->resetDate = INT64_MAX;
    global->setServerTime(INT64_MIN);
    ASSERT_NE(tile(row()), nullptr);
    ASSERT_NE(reminder(), nullptr);
    EXPECT_TRUE(reminder()->isVisible());
    EXPECT_EQ(0u, textOf(reminder(), "<text>time").find("free in ")) << textOf(reminder(), "<text>time");
}

TEST_F(ShopCubeItemTest, ASaleWithThreeRewardItemsShowsTheirBalloon) {
    addSale(kCube, 0, 0, 600);
    cEventStoreInfo* sale = global->getInventory()->GetEventStoreInfo(kCube);
    ASSERT_NE(sale, nullptr);
    // Edits the record through the inventory's pointer, which has to happen before the tile is
    // built for the balloon to see the rewards.
    EVENT_STORE_INFO* info = sale->GetStoreInfo();
    for (int i = 0; i < 3; ++i) {
        // Each reward gets its own item row, 900 to 902, with counts 1 to 3. Three different items
        // select the scene item_balloon_03.
        addItem(900 + i, 1, CURRENCY_GOLD);
        info->rewardItemInfoUID[i] = 900 + i;
        info->rewardItemCount[i] = i + 1;
    }
    ASSERT_NE(tile(row()), nullptr);
    gfx::Node* balloon = held->getControl("<_layer>balloon1")->getChildByTag(cShopCubeItem::kTagBalloon);
    ASSERT_NE(balloon, nullptr);
    auto* layer = dynamic_cast<CCQ7UILayer*>(balloon);
    EXPECT_EQ(layer->getMultiSceneName(), "item_balloon_03");
    EXPECT_FALSE(layer->getControl("<scene>event")->isVisible());
}

TEST_F(ShopCubeItemTest, TheBuyButtonOpensThePopupThatBuysTheCube) {
    _stGachaItem r = row();
    std::snprintf(r.imageMultiScene, sizeof(r.imageMultiScene), "Slot_lock");  // the row's own picture
    ASSERT_NE(tile(r), nullptr);
    EXPECT_GT(held->getControl("<_layer>image")->getChildrenCount(), 0u);
    // One coin short of the price of 300.
    global->GetMyPlayerInfo()->UI.Coin = 299;
    held->OnCommand(nullptr, const_cast<char*>("<btn>item1"));
    EXPECT_EQ(buyPopup(), nullptr) << "the player cannot pay";
    // Waits out the command delay. Without it the next press could be ignored for coming too
    // early, whatever the number of coins.
    step(0.35f);
    global->GetMyPlayerInfo()->UI.Coin = 1000;
    held->OnCommand(nullptr, const_cast<char*>("<btn>item1"));
    cShopBuyCubePopup* popup = buyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_GT(popup->getControl("<layer>queue")->getChildrenCount(), 0u) << "the tile's picture";
    step(0.35f);
    // The cube has no linked card or accessory, so neither button may open the detail popup; each
    // press gets its own delay.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>card"));
    step(0.35f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>item"));
    cUiPopupLayer* layer = manager->getCurScenePopupLayer();
    EXPECT_EQ(layer->getChildByTag(cChannelRewardChestDetailPopup::kTag), nullptr) << "no linked card or accessory";
    step(0.35f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>item1"));
    // Exactly one purchase message goes out, and the popup stays until the answer naming this cube
    // arrives.
    EXPECT_EQ(sent(9011), 1);
    receive(17002, nettest::Fields().i32(0).i32(kCube).i32(0).u8(0).i32(0).i32(0));
    EXPECT_EQ(buyPopup(), nullptr) << "the purchase answer closes it";
}

TEST_F(ShopCubeItemTest, TheTutorialsFreeButtonShowsTheFreeText) {
    // Sent before the tile is built, because the text is checked right after creation with no
    // refresh between.
    shop->onscriptCommandMessage("SetGachaBtnFree", 0, 0);
    ASSERT_NE(tile(row()), nullptr);
    EXPECT_EQ(textOf(held.get(), "<_text>money1"), shopui::Text("mg2877").c_str());
    EXPECT_FALSE(held->getControl("<_scene>sale1")->isVisible());
}

}  // namespace
