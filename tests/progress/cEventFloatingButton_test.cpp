// @file Tests of a floating event button: its time, level range and exchange new mark, and the picture it needs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "text/CLocalizeManager.h"
#include "data/ClientLobbyRecords.h"
#include "host/engine/Clock.h"
#include "items/cExchangeSystem.h"
#include "progress/cEventFloatingButton.h"
#include "tests/items/ExchangeRows.h"
#include "support/Q7SprWriter.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Font.h"

namespace {

// Builds one floating event button from a hand-made banner row and notice, then checks its texts,
// end time, new mark and refusals. The fixture keeps the row and the data that points at it, so a
// test can edit the row and call init again with the same data. The exchange tables must be filled
// and the exchange system initialised before the button, whose mark depends on them.
constexpr int64_t kButtonNow = 1700000000;

class FloatingButtonTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        gfx::Clock::setWallSeconds(kButtonNow);
        cSingleton<cGlobal>::sharedClass()->setServerTime(kButtonNow);
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("mark", 500).cell(-10, -10, 10, 10, -1, 0).bound(0, {-10, -10}, {10, 10});
        auto& button = w.multiScene("btn", 1000);
        button.bound(0, {0, 0}, {100, 100});
        // The scripts of the two text tracks are the starting texts; the level one holds tokens
        // that the button replaces with the row's range, 5 and 30.
        button.track("<text>time", 4).setScript("<text>", 0, 100, 100, 80);
        button.track("<text>level", 4).setScript("Lv ##LOWLEVEL##-##MAXLEVEL##", 0, 30, 100, 10);
        button.track("<_scene>new", 1).scene = 0;
        ASSERT_TRUE(writeSpr("spr/float_btn.q7spr", w));
        loadTexts({{"mg2040", "left ##DISPLAYTIME2##"}});
        row.osCheck = 2;
        row.showMinLevel = 5;
        row.showMaxLevel = 30;
        // The exchange link type ties the new mark to the state of the exchange system.
        row.linkType = cEventFloatingButton::kLinkExchange;
        row.stockID = -1;
        std::snprintf(row.sprName, sizeof(row.sprName), "%s", "spr/float_btn");
        std::snprintf(row.mulitSceneName, sizeof(row.mulitSceneName), "%s", "btn");
        data.BannerInfo = &row;
        data.noticeInfo.KIND = 10;
        data.noticeInfo.STATE = 1;
        data.noticeInfo.START_DATETIME = kButtonNow - 10;
        // Three seconds remain at the fixed time, so the button starts inside its period.
        data.noticeInfo.END_DATETIME = kButtonNow + 3;
    }
    void TearDown() override {
        cSingleton<cExchangeSystem>::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        UtilSceneFixture::TearDown();
        gfx::Clock::clearOverride();
    }
    // Returns "?" for a missing font control, so a comparison fails with a readable value instead
    // of a null access.
    static std::string text(CCQ7UILayer* ui, const char* name) {
        CCQ7Font* font = ui->getControlAsCCQ7Font(name);
        return font ? font->getText().c_str() : "?";
    }

    // Declared with the data because data.BannerInfo points here; the row must live as long as any
    // button reads it.
    sFloatBanner row{};
    stFloatingData data;
};

TEST_F(FloatingButtonTest, LevelRangeTimeAndTheExchangeMark) {
    itemstest::ExchangeRows exchangeRows(kButtonNow);
    exchangeRows.add(itemstest::ExchangeRow{10, 1});
    itemstest::ExchangeRows::setCollected(10, 2);  // complete: its reward waits
    cSingleton<cExchangeSystem>::sharedClass()->init();
    cEventFloatingButton* button = cEventFloatingButton::create();
    ASSERT_TRUE(button->init(&data));
    lobby()->addChild(button);
    EXPECT_EQ(text(button, "<text>level"), "Lv 5-30");
    EXPECT_EQ(button->getEndTime(), kButtonNow + 3);
    EXPECT_NE(text(button, "<text>time"), "");
    EXPECT_TRUE(button->getControl("<_scene>new")->isVisible()) << "the exchange has a new item";
    EXPECT_EQ(button->getStoreSeq(), -1) << "no offer";
    EXPECT_FALSE(button->checkEmptyBuyCountToShopSeq(-1));

    itemstest::ExchangeRows::setSwitch(false);  // the exchange off: nothing waits
    EXPECT_TRUE(button->isScheduled("button_mark")) << "checked again every 6 s";
    // Called directly, so the test need not step through the 6 s interval. The mark goes out
    // although the collected reward is still there, since the switch alone decides.
    button->updateCommandNewMark();
    EXPECT_FALSE(button->getControl("<_scene>new")->isVisible());

    // The row is edited in place and reaches init through data.BannerInfo.
    std::snprintf(row.sprName, sizeof(row.sprName), "%s", "spr/missing");
    EXPECT_FALSE(cEventFloatingButton::create()->init(&data)) << "no picture, no button";
    EXPECT_FALSE(cEventFloatingButton::create()->init(nullptr));
}

}  // namespace
