// @file Tests of the currency shop, the purchase-withdrawal notice registry and the shop's short notices.
#include <gtest/gtest.h>

#include <string>

#include "core/cOption.h"
#include "shop/StoreFixture.h"
#include "shop/cCurrencyShopPopup.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "shop/cPurchaseGuideView.h"
#include "shop/cShopDiaTicketPopup.h"
#include "shop/cShopItem.h"
#include "shop/cShopNotices.h"

namespace {

using namespace shoptest;

// Gives the tests a shown shop scene with the three tab titles loaded, and helpers that look the
// shop up again on the current popup layer. Opening a state replaces the shown popup, so a test
// asks `shown()` again after `showWithState` instead of keeping the old pointer.
class CurrencyShopTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        showScene(SCENE_GACHA);
        loadTexts({{"mg2094", "Hearts"}, {"mg2095", "Gold"}, {"mg2096", "Diamonds"}});
    }
    // Ids are 7000 + category * 100 + i and the display order runs the other way. Eight rows of
    // category 1 are 7100 to 7107 with orders 8 down to 1, so 7107 is listed first. A count above
    // 100 would run into the ids of the next category.
    void addRows(int category, int count) {
        for (int i = 0; i < count; ++i) {
            _ITEM_INFO& row = addItem(7000 + category * 100 + i, 10, CURRENCY_COIN);
            row.category = category;
            row.shopViewType = 1;
            row.displayOrder = count - i;  // listed in reverse id order
        }
    }
    cCurrencyShopPopup* shown() { return popupAt<cCurrencyShopPopup>(cCurrencyShopPopup::kTag); }
    /// The item id of the tile in a slot of the shown shop, 0 for none.
    int tileIn(int k) {
        // Slots are named from 1, not 0. The tile is a child of the slot's layer under `kTagTile`;
        // a missing slot, an empty slot and a child of another type all end as 0.
        gfx::Node* slot = shown()->getShopView()->getControl(("<layer>item" + std::to_string(k)).c_str());
        auto* tile = slot ? dynamic_cast<cShopItem*>(slot->getChildByTag(cCurrencyShop::kTagTile)) : nullptr;
        return tile ? tile->getItemInfo().getItemInfoUid() : 0;
    }
    // Null means that the host has no notice at all. A notice that was built but is hidden is
    // still returned, so the tests check visibility separately.
    cPurchaseGuideView* noticeOf(gfx::Node* host) {
        return dynamic_cast<cPurchaseGuideView*>(host->getChildByTag(cPurchaseGuideView::kTag));
    }
};

TEST_F(CurrencyShopTest, TheStatesOpenTabsCloseTheOtherShopsOrDoNothing) {
    cUiPopupLayer* layer = manager->getCurScenePopupLayer();
    // Plain nodes are enough here, because state 9 is checked by whether the tags 596 and 595 are
    // gone from the layer.
    layer->addChild(gfx::Node::create(), 0, 596);
    layer->addChild(gfx::Node::create(), 0, 595);
    // Counted after both nodes are added, so an unchanged count after state 10 shows that it
    // neither opened a popup nor removed one of the two.
    const size_t before = layer->getChildrenCount();
    cCurrencyShopPopup::showWithState(10);
    EXPECT_EQ(layer->getChildrenCount(), before);
    cCurrencyShopPopup::showWithState(9);
    EXPECT_EQ(layer->getChildByTag(596), nullptr);
    EXPECT_EQ(layer->getChildByTag(595), nullptr);
    EXPECT_EQ(shown(), nullptr) << "9 opens nothing";

    // States 6 and 3 share the title Hearts, so the title alone does not tell them apart;
    // `getState()` is compared as well.
    const struct {
        int state;
        const char* title;
    } tabs[] = {{7, "Gold"}, {8, "Diamonds"}, {6, "Hearts"}, {3, "Hearts"}};
    for (const auto& tab : tabs) {
        // Starting from the gold shop makes the first row open state 7 over state 7, which shows
        // that a popup is replaced even when the state is the same.
        cCurrencyShopPopup::showWithState(7);
        cCurrencyShopPopup* first = shown();
        cCurrencyShopPopup::showWithState(tab.state);
        ASSERT_NE(shown(), nullptr) << tab.state;
        EXPECT_NE(shown(), first) << "a new popup replaces the shown one";
        EXPECT_EQ(shown()->getState(), tab.state);
        EXPECT_EQ(textOf(shown()->getShopView(), "<text>title"), tab.title);
        step(0.5f);
    }
}

TEST_F(CurrencyShopTest, SixSlotsInDisplayOrderAndFewerRowsLeaveTheRestAsAuthored) {
    // Eight rows for six slots: slot 1 gets 7107 and slot 6 gets 7102, while 7101 and 7100 find no
    // place. These rows belong to state 7 and the category 0 rows below to state 8.
    addRows(1, 8);
    addRows(0, 2);
    cCurrencyShopPopup::showWithState(7);
    ASSERT_NE(shown(), nullptr);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(tileIn(k), 7100 + 8 - k) << "slot " << k;
    cCurrencyShopPopup::showWithState(8);
    // Of the two rows, 7001 has display order 1 and 7000 has order 2, so the higher id comes
    // first. From slot 3 on there is no row and `tileIn` gives 0.
    EXPECT_EQ(tileIn(1), 7001);
    EXPECT_EQ(tileIn(2), 7000);
    EXPECT_EQ(tileIn(3), 0);
    EXPECT_NE(dynamic_cast<cShopCurrencySmall*>(
                  shown()->getShopView()->getControl("<layer>item1")->getChildByTag(cCurrencyShop::kTagTile)),
              nullptr);
}

TEST_F(CurrencyShopTest, TheNoticeShowsOnTheDiamondTabAndOnlyTheLatestHostShowsIt) {
    // On the gold tab the notice exists but is hidden. That differs from the last part of this
    // test, where the option keeps it from being built.
    cCurrencyShopPopup::showWithState(7);
    ASSERT_NE(noticeOf(shown()), nullptr);
    EXPECT_FALSE(noticeOf(shown())->isVisible()) << "the gold tab keeps it hidden";
    cCurrencyShopPopup::showWithState(8);
    // Taken after the switch to state 8, because the gold tab's popup and its notice were replaced
    // by that call.
    cCurrencyShopPopup* shop = shown();
    cPurchaseGuideView* first = noticeOf(shop);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(cPurchaseGuideView::isActiveObject(first));

    cItemInfo tickets[2];
    auto* popup = create_func<cShopDiaTicketPopup>::create(tickets, -1);
    ASSERT_NE(popup, nullptr);
    // The popup is put on the layer by hand and its notice is built by a separate call, so the
    // test decides when the second notice takes over from the first.
    manager->getCurScenePopupLayer()->addChild(popup, 0, cShopDiaTicketPopup::kTag);
    popup->buildPurchaseGuideView();
    cPurchaseGuideView* second = noticeOf(popup);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(cPurchaseGuideView::isActiveObject(second));
    EXPECT_FALSE(first->isVisible()) << "the earlier host's notice hides";

    // The later host closes first while the shop stays open. The checks follow without a frame in
    // between, so the hand-back to the first notice must happen inside the close call.
    popup->closePopup(nullptr);
    EXPECT_TRUE(cPurchaseGuideView::isActiveObject(first));
    EXPECT_TRUE(first->isVisible()) << "closing the later host shows the earlier notice again";
    shop->closePopup(nullptr);
    // Frames have to pass before the registry is checked, so that both closings can finish and
    // take their notices out of it.
    step(1.0f);
    EXPECT_TRUE(cPurchaseGuideView::registry().empty());

    // Set before a new shop is opened, since the check is about whether building that shop makes a
    // notice. The check below does not end the test when it fails, so the option is still switched
    // back afterwards.
    global->getOption()->setIgnoreDrawWithdrawal(true);
    cCurrencyShopPopup::showWithState(8);
    EXPECT_EQ(noticeOf(shown()), nullptr) << "the option builds no notice";
    global->getOption()->setIgnoreDrawWithdrawal(false);
}

TEST_F(CurrencyShopTest, TheShortNoticesCloseThemselves) {
    // The texts nest: 90 seconds become "1m 30s" through mg3736, and that fills the placeholder of
    // mgi2279 to give "back in 1m 30s".
    loadTexts({{"soldout", "Sold out"}, {"mgi2279", "back in ##DISPLAYTIME2##"}, {"mg3736", "##MIN##m ##SEC##s"}});
    cUiPopupLayer* layer = manager->getCurScenePopupLayer();
    cSoldOutPopup* first = cSoldOutPopup::ShowSoldOutPopup("soldout", 90);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(first, "<_text>left_time_1"), "back in 1m 30s");
    step(1.0f);
    // Holds a reference to the first popup, because the next call takes it off the layer and its
    // parent is still read after that.
    gfx::RefPtr<cSoldOutPopup> replaced(first);
    cSoldOutPopup* second = cSoldOutPopup::ShowSoldOutPopup("soldout", 30);
    EXPECT_EQ(first->getParent(), nullptr) << "one at a time";
    EXPECT_EQ(layer->getChildByTag(cSoldOutPopup::kTag), second);
    // Now 2.5 s have passed since the first popup and 1.5 s since the second. A timer left over
    // from the first would already have closed the second; another 0.6 s brings the second to 2.1
    // s, past its own 2 s.
    step(1.5f);
    EXPECT_EQ(layer->getChildByTag(cSoldOutPopup::kTag), second) << "2 s after it was shown, not after the first";
    step(0.6f);
    EXPECT_EQ(layer->getChildByTag(cSoldOutPopup::kTag), nullptr);

    int exits = 0;
    cDirectGetGoodsPopup* goods = cDirectGetGoodsPopup::create();
    ASSERT_NE(goods, nullptr);
    goods->setCloseCallback([&exits](gfx::Node*) { ++exits; });
    layer->addChild(goods);
    // 1.4 s is just short of the 1.5 s life and the 0.2 s below reaches 1.6 s, so the two checks
    // enclose the closing time.
    step(1.4f);
    EXPECT_EQ(goods->getParent(), layer);
    step(0.2f);
    EXPECT_EQ(exits, 1) << "closed after its 1.5 s without the effect animation, callback run once";
}

TEST_F(CurrencyShopTest, TheFusionWarningStaysAwayOnceTicked) {
    cTodayShowPopup* warning = cTodayShowPopup::ShowInventoryComposeMessagePopup(nullptr);
    ASSERT_NE(warning, nullptr);
    gfx::Node* check = warning->getControl("<_scene>popup_1_check");
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isVisible());
    // An odd number of presses leaves the box ticked, which the end of the test depends on. The
    // middle press shows that a tick can be taken back.
    for (bool expected : {true, false, true}) {
        warning->OnCommand(nullptr, const_cast<char*>("<btn>popup_1_check_grey"));
        // The default is the opposite of the expected value, so a key that was never written fails
        // the check instead of passing by luck.
        EXPECT_EQ(gfx::UserDefault::getInstance()->getBoolForKey("TODAY_SHOW_FUSION", !expected), expected);
        step(0.35f);  // the screen's command delay
    }
    warning->OnCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
    step(1.0f);
    // Drops the settings object held in memory, so the next read has to come from what was stored.
    // Without this the check could pass on a value that never reached storage.
    gfx::UserDefault::destroyInstance();  // as after a restart
    EXPECT_EQ(cTodayShowPopup::ShowInventoryComposeMessagePopup(nullptr), nullptr);
    EXPECT_NE(cTodayShowPopup::ShowInventoryLuckyCombinationMessagePopup(nullptr), nullptr) << "its own key";
}

}  // namespace
