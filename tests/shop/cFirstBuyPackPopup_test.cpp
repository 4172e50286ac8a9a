// @file Tests of the first-buy packages: the packs of the attendance kind's row, purchased covers, the bonus
// button mapping and the close question outside and inside the shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cDataFileManager.h"
#include "shop/ShopUi.h"
#include "shop/StoreFixture.h"
#include "shop/cFirstBuyPackPopup.h"

namespace {

using namespace shoptest;

// Gives the tests access to the loaded table without a public getter. Naming the inherited member
// through the derived class is allowed even if it is protected, and the resulting member pointer
// applies to any `cDataFileManager`, so no cast and no `FirstBuyRows` object is needed. The member
// it reaches is itself a pointer and must not be null.
struct FirstBuyRows : cDataFileManager {
    static cFullData_vector<_stFirstBuy>& of(cDataFileManager* tables) { return *(tables->*(&FirstBuyRows::m_firstBuy)); }
};

// Writes and loads a table with two rows, for the attendance kinds 1 and 2, and registers a cash
// item for each pack in them. A test picks the row with `attendKind` and then shows the popup.
class FirstBuyTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        std::vector<_stFirstBuy> rows(2);
        for (int r = 0; r < 2; ++r) {
            rows[r].attendKind = r + 1;
            for (int i = 0; i < 3; ++i) {
                // Pack ids are 800 + 10 * r + i + 1, so kind 1 has 801 to 803 and kind 2 has 811
                // to 813.
                rows[r].items[i].itemID = 800 + 10 * r + i + 1;
                addCashItem(rows[r].items[i].itemID, "pack");
            }
        }
        // The file is the plain memory of the two rows with nothing before or after them. A change
        // to the layout of `_stFirstBuy` therefore changes the file along with it.
        ASSERT_TRUE(writeFile("Data/FirstBuy.dat", std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(rows[0]))));
        ASSERT_TRUE(FirstBuyRows::of(tables).loadData("Data/FirstBuy.dat"));
        loadTexts({{"name811", "Starter"}});
    }
    void attendKind(int kind) {
        _stAttendanceEvent event;
        event.kind = kind;
        global->setMonthAttendEvent(event);
    }
    cFirstBuyPackPopup* popup() { return popupAt<cFirstBuyPackPopup>(cFirstBuyPackPopup::kTag); }
    // Null both when the scene has no popup layer and when no question is open, so it can also be
    // used to check that the question is gone.
    gfx::Node* question() {
        cUiPopupLayer* layer = manager->getCurScenePopupLayer();
        return layer ? layer->getChildByTag(cFirstBuyPackPopup::kCloseTag) : nullptr;
    }
};

TEST_F(FirstBuyTest, ThePacksAreThoseOfTheAttendanceKindsRow) {
    showScene(SCENE_LOBBY);
    struct Case {
        int kind;
        std::vector<int> packs;
    };
    // Kind 3 has no row in the table. The popup and its view are still made, with an empty list of
    // packs.
    const Case cases[] = {{1, {801, 802, 803}}, {2, {811, 812, 813}}, {3, {}}};
    for (const Case& c : cases) {
        attendKind(c.kind);
        cFirstBuyPackPopup::show(false);
        ASSERT_NE(popup(), nullptr);
        ASSERT_NE(popup()->getView(), nullptr);
        EXPECT_EQ(popup()->getView()->getPackIds(), c.packs) << c.kind;
    }
    attendKind(2);
    // 812 is the second of the packs 811, 812 and 813, so the cover with number 2 has to show
    // while number 1 stays hidden. The popup is shown anew after the count arrives.
    global->GetMyPlayerInfo()->onReceiveLimitItemBuyCount({stLIMIT_ITEM_BUY{1, 812, 1}});
    cFirstBuyPackPopup::show(false);
    cFirstBuyPackView* view = popup()->getView();
    EXPECT_FALSE(shopui::Shown(view, "<btn>purchased1"));
    EXPECT_TRUE(shopui::Shown(view, "<btn>purchased2")) << "bought";
}

TEST_F(FirstBuyTest, TheNineBonusButtonsMapToPackAndReward) {
    struct Case {
        const char* name;
        bool mapped;
        int pack, reward;
    };
    // Button n belongs to pack (n - 1) / 3 and reward (n - 1) % 3. For 8 that is 7 / 3 = 2 and 7 %
    // 3 = 1. The names 0 and 10 lie just outside the nine buttons.
    const Case cases[] = {{"<btn>1", true, 0, 0}, {"<btn>3", true, 0, 2}, {"<btn>4", true, 1, 0}, {"<btn>8", true, 2, 1},
                          {"<btn>9", true, 2, 2}, {"<btn>0", false, 0, 0}, {"<btn>10", false, 0, 0}, {"<btn>buy1", false, 0, 0}};
    for (const Case& c : cases) {
        // -1 is not a valid index, so an output that was left unwritten fails the comparison. For
        // names that are not mapped the outputs are not looked at.
        int pack = -1, reward = -1;
        EXPECT_EQ(cFirstBuyPackView::RewardButton(c.name, pack, reward), c.mapped) << c.name;
        if (!c.mapped) continue;
        EXPECT_EQ(pack, c.pack) << c.name;
        EXPECT_EQ(reward, c.reward) << c.name;
    }
}

TEST_F(FirstBuyTest, CloseAsksFirstOutsideTheShopAndClosesAtOnceInIt) {
    showScene(SCENE_LOBBY);
    attendKind(1);
    cFirstBuyPackPopup::show(false);
    ASSERT_NE(popup(), nullptr);
    // Lets some time pass between opening and pressing; a press that comes too soon can fall into
    // the screen's command delay.
    step(0.4f);
    ASSERT_TRUE(popup()->getView()->sendCommand("<btn>close"));
    auto* ask = dynamic_cast<CCQ7UILayer*>(question());
    ASSERT_NE(ask, nullptr) << "a pack is still unbought";
    step(0.4f);
    ASSERT_TRUE(ask->sendCommand("<btn>noBtn"));
    step(1.0f);
    EXPECT_NE(popup(), nullptr) << "no keeps the popup";
    popup()->onKeyReleased(6, nullptr);
    // The earlier question was dismissed with no, so the one opened by the key has to be looked up
    // again.
    ask = dynamic_cast<CCQ7UILayer*>(question());
    ASSERT_NE(ask, nullptr) << "Back asks too";
    step(0.4f);
    ASSERT_TRUE(ask->sendCommand("<btn>yesBtn"));
    step(1.0f);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(question(), nullptr);

    // The packs are still unbought, so the current scene is what makes the difference from the
    // first half.
    showScene(SCENE_GACHA);
    cFirstBuyPackPopup::show(false);
    ASSERT_NE(popup(), nullptr);
    step(0.4f);
    ASSERT_TRUE(popup()->getView()->sendCommand("<btn>close"));
    EXPECT_EQ(question(), nullptr) << "the shop is current";
    step(1.0f);
    EXPECT_EQ(popup(), nullptr);
}

}  // namespace
