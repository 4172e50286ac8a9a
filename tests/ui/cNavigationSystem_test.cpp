// @file Tests of the navigation state: badge queries, direct-reward lookups and the navigation refresh.
#include <gtest/gtest.h>

#include "core/SceneManagerTestSupport.h"
#include "ui/cNavigationSystem.h"

namespace {

using scenemgr_test::SceneManagerFixture;

TEST(cNavigationSystemTest, BadgesAnswerWhetherTheirMapHoldsAnEntry) {
    cNavigationSystem nav;
    EXPECT_FALSE(nav.hasNewMail());
    EXPECT_FALSE(nav.hasNewShopItem());
    EXPECT_FALSE(nav.hasNewMenu());
    nav.getNewShopItemMap()[4] = 0;  // the entry counts, whatever its mark
    EXPECT_FALSE(nav.hasNewMail());
    EXPECT_TRUE(nav.hasNewShopItem());
    EXPECT_FALSE(nav.hasNewMenu());
    nav.getNewMailMap()[1] = 1;
    nav.getNewMenuMap()[2] = 1;
    EXPECT_TRUE(nav.hasNewMail());
    EXPECT_TRUE(nav.hasNewMenu());

    nav.getKindofGiftRecivedList() = {3, 5};
    nav.clearKindofGiftRecivedList();
    EXPECT_TRUE(nav.getKindofGiftRecivedList().empty());
    nav.SetStartPosMailReceiveEft(gfx::Vec2(12, 34));
    EXPECT_FLOAT_EQ(nav.GetStartPosMailReceiveEft().x, 12);
    EXPECT_FLOAT_EQ(nav.GetStartPosMailReceiveEft().y, 34);
}

TEST(cNavigationSystemTest, DirectRewardLookupsTakeTheFirstMatchAndReferenceZeroMatchesAny) {
    cNavigationSystem nav;
    nav.AddDirectRewardVector(100, 1, 9001);
    nav.AddDirectRewardVector(200, 1, 9002);
    nav.AddDirectRewardVector(200, 2, 9003);
    nav.AddDirectRewardVector(0, 3, 9004);
    const struct {
        const char* name;
        int64_t reference;
        int kind;
        int64_t mail;
    } rows[] = {
        {"exact first", 100, 1, 9001},
        {"exact later", 200, 1, 9002},
        {"same reference, other kind", 200, 2, 9003},
        {"reference 0 takes the first of the kind", 0, 1, 9001},
        {"reference 0, kind 2", 0, 2, 9003},
        {"unknown reference", 300, 1, -1},
        {"no record of the kind", 0, 7, -1},
        {"record with reference 0 needs reference 0 or its own", 5, 3, -1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(nav.GetDirectRewardVectorForMailUID(row.reference, row.kind), row.mail) << row.name;
    }
    EXPECT_TRUE(nav.CheckHasDirectRewardVector(9003, 2));
    EXPECT_FALSE(nav.CheckHasDirectRewardVector(9003, 1));
    EXPECT_FALSE(nav.CheckHasDirectRewardVector(1, 2));

    nav.clearAll();
    EXPECT_EQ(nav.GetDirectRewardVectorForMailUID(0, 1), -1);
    EXPECT_EQ(nav.getClearAllCount(), 1);
}

TEST(cNavigationSystemTest, CurrencyTypesAreListedOnceInArrivalOrder) {
    cNavigationSystem nav;
    for (int type : {2, 5, 2, 1, 5}) nav.pushCurrencyType(type);
    EXPECT_EQ(nav.getCurrencyTypeList(), (std::vector<int>{2, 5, 1}));
    nav.clearCurrencyType();
    EXPECT_TRUE(nav.getCurrencyTypeList().empty());
}

TEST_F(SceneManagerFixture, TheNavigationRefreshWaitsForASceneAfterLogin) {
    registerRecording({SCENE_LOGIN, SCENE_LOBBY});
    cNavigationSystem* nav = cSingleton<cNavigationSystem>::sharedClass();
    nav->updateNavigationUi();
    const struct {
        SCENE scene;
        bool refreshes;
    } rows[] = {{SCENE_LOGIN, false}, {SCENE_LOBBY, true}};
    for (const auto& row : rows) {
        showScene(row.scene);
        nav->setRefreshPending(true);
        nav->updateNavigationUi();
        EXPECT_EQ(nav->isRefreshPending(), !row.refreshes) << row.scene;
        const std::vector<int> expected = row.refreshes ? std::vector<int>{35} : std::vector<int>{};
        EXPECT_EQ(recording(row.scene)->refreshed, expected) << row.scene;
    }
    nav->updateNavigationUi();  // nothing pending: no second refresh
    EXPECT_EQ(recording(SCENE_LOBBY)->refreshed.size(), 1u);
}

}  // namespace
