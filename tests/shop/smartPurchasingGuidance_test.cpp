// @file Tests of the purchase guidance: the condition test, the chance draw and choice, the updated kinds and
// once-actions, the daily rule over loading, the offer queue (75), the first-buy offer (76) and 25091's records.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "host/engine/UserDefault.h"
#include "rules/TarnelItemRecords_shop.h"
#include "shop/PlayerLevel.h"
#include "shop/ShopFixture.h"
#include "shop/cFirstBuyPackPopup.h"
#include "shop/smartPGPopup.h"
#include "shop/smartPurchasingGuidance.h"
#include "ui/PopupSequenceTypes.h"
#include "ui/cPopUpManager.h"

namespace {

using namespace shoptest;

struct PackageRows : cTarnelItemManager {
    static std::map<int, PACKAGE_ITEM>& of(cTarnelItemManager* items) { return items->*(&PackageRows::m_mapPackageItem); }
};

/// Noon of a day of 2027 (local time), day 0 = 1 January.
int64_t DayOf2027(int yday) {
    std::tm fields{};
    fields.tm_year = 127;
    fields.tm_mon = 0;
    fields.tm_mday = 1 + yday;
    fields.tm_hour = 12;
    fields.tm_isdst = -1;
    return gfx::Clock::makeLocalTime(&fields);
}

class GuidanceTest : public ShopFixture {
protected:
    static constexpr int kDice = 3005;

    void SetUp() override {
        ShopFixture::SetUp();
        gfx::Clock::setWallSeconds(DayOf2027(2));
        global->GetMyPlayerInfo()->UI.stCharInfo.EquipDiceItemInfoUID = kDice;
        ASSERT_TRUE(InstallLevels(global, root(), [this](const std::string& f, const std::string& b) { return writeFile(f, b); }, 6));
        setLevel(5);
        setFunctions({{smartPurchasingGuidance::kFuncPackages, true}, {smartPurchasingGuidance::kFuncFirstBuy, true}});
        cSingleton<smartPurchasingGuidance>::purgeSharedClass();
        cPopUpManager::sharedClass()->removeAllPopup();
        guidance = cSingleton<smartPurchasingGuidance>::sharedClass();
        guidance->setDraw([this](int64_t, int64_t) { return drawn; });
    }
    void TearDown() override {
        cPopUpManager::sharedClass()->removeAllPopup();
        cSingleton<smartPurchasingGuidance>::purgeSharedClass();
        global->setRgnInfo(nullptr);  // the global state owns the rules and the server record
        global->setGameServerInfo(nullptr);
        gfx::UserDefault* store = gfx::UserDefault::getInstance();
        for (const char* key : {"SPG_DICEDAY", "saw_discount_diamond", "VSPGP1", "VSPGP2", "VSPGP3", "VSPGP4"})
            store->deleteValueForKey(key);
        ShopFixture::TearDown();
    }
    void setLevel(int level) { SetLevel(global, level); }
    static smartPurchasingGuidanceObject package(int id, int kind, int chance, char op = 'o', int value = 0) {
        smartPurchasingGuidanceObject p;
        p.id = id;
        p.itemInfoUID = 500 + id;
        p.kind = kind;
        p.chance = chance;
        p.op = op;
        p.value = value;
        p.flags = 2;
        p.maxCount = 1;
        p.name = "recommend_pack";
        return p;
    }
    static PACKAGE_ITEM row(int id, int kind, int chance, int active = 1) {
        PACKAGE_ITEM r{};
        r.nId = id;
        r.nActive = active;
        r.nFlags = 2;
        r.nItem = 500 + id;
        r.nKind = kind;
        r.nOperator = 'o';
        r.nChance = chance;
        r.nRewards[1] = 7001;
        r.nRewards[3] = 7002;
        r.nMaxCount = 3;
        r.nStamp = 9;
        std::strcpy(r.szName, "recommend_pack");
        return r;
    }
    std::vector<int> packageIds() const {
        std::vector<int> ids;
        for (const smartPurchasingGuidanceObject& p : guidance->getPackageList()) ids.push_back(p.id);
        return ids;
    }

    smartPurchasingGuidance* guidance = nullptr;
    int64_t drawn = 0;
};

TEST_F(GuidanceTest, BoolValueComparesTheHeldValueByOperator) {
    guidance->updatePlayerAction(7, 40);
    struct Case {
        int value;
        char op;
        bool holds;
    };
    const Case cases[] = {{41, '<', true}, {40, '<', false}, {40, '=', true}, {39, '=', false}, {0, 'o', true},
                          {39, '>', true}, {40, '>', false}, {39, 'x', true}, {40, 'x', false}, {40, '?', false}};
    for (const Case& c : cases) EXPECT_EQ(guidance->boolValue(7, c.value, c.op), c.holds) << c.op << c.value;
}

TEST_F(GuidanceTest, TheDiceTestCountsDaysAcrossTheYearAndChecksTheDiceId) {
    gfx::UserDefault::getInstance()->setIntegerForKey("SPG_DICEDAY", kDice * 1000 + 360);
    guidance->loadData();
    EXPECT_EQ(guidance->getDiceDay(), kDice * 1000 + 360) << "the same dice keeps its day";
    EXPECT_EQ(guidance->getActionValue(5), kDice * 1000 + 7);
    EXPECT_TRUE(guidance->isUpdated(5));
    struct Case {
        int value;
        char op;
        bool holds;
    };
    const Case cases[] = {{7, '=', true}, {6, '>', true}, {8, '<', true}, {(kDice + 1) * 1000 + 7, '=', true},
                          {kDice * 1000 + 7, '=', false}, {(kDice - 1) * 1000 + 7, '=', false}};
    for (const Case& c : cases) EXPECT_EQ(guidance->boolValue(5, c.value, c.op), c.holds) << c.value;

    guidance->changedDice(60009);
    EXPECT_TRUE(guidance->boolValue(5, 2000, '=')) << "dice 60009 passes every dice id; 0 days";
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("SPG_DICEDAY", -1), 60009 * 1000 + 2);
}

TEST_F(GuidanceTest, ADifferentEquippedDiceRestartsTheDiceDay) {
    gfx::UserDefault::getInstance()->setIntegerForKey("SPG_DICEDAY", 4001 * 1000 + 300);
    guidance->loadData();
    EXPECT_EQ(guidance->getDiceDay(), kDice * 1000 + 2);
    EXPECT_FALSE(guidance->isUpdated(5)) << "0 days is not reported";
}

TEST_F(GuidanceTest, UpdatedKindsExcludeEachOtherAndOnceActionsGoAtEverySelection) {
    guidance->updatePlayerAction(2, 3);
    guidance->updatePlayerAction(1, 4);
    guidance->updatePlayerAction(1, 5);
    guidance->updatePlayerAction(19, 1);
    guidance->updatePlayerAction(16, 300);
    EXPECT_EQ(guidance->getUpdatedKinds(), (std::vector<int>{1, 16})) << "no duplicates, 19 ignored";
    EXPECT_EQ(guidance->getActionValue(1), 5);
    EXPECT_EQ(guidance->getSuccessPackage(50), 0);
    EXPECT_EQ(guidance->getUpdatedKinds(), (std::vector<int>{1})) << "without a package too";
}

TEST_F(GuidanceTest, TheDrawPicksTheHighestChanceAtOrAboveItTheLaterOfEqualChances) {
    for (const auto& p : {package(1, 7, 30), package(2, 7, 50), package(3, 7, 50), package(4, 7, 99)})
        guidance->addPackageForTest(p);
    guidance->updatePlayerAction(7, 1);
    struct Case {
        int64_t draw;
        int chosen;
    };
    for (const Case& c : {Case{0, 4}, Case{99, 4}, Case{60, 4}}) {
        drawn = c.draw;
        EXPECT_EQ(guidance->getSuccessPackage(10), c.chosen) << c.draw;
    }
    guidance->clearPackagesForTest();
    for (const auto& p : {package(1, 7, 30), package(2, 7, 50), package(3, 7, 50)}) guidance->addPackageForTest(p);
    for (const Case& c : {Case{40, 3}, Case{30, 3}, Case{51, 0}, Case{99, 0}}) {
        drawn = c.draw;
        EXPECT_EQ(guidance->getSuccessPackage(10), c.chosen) << c.draw;
    }
}

TEST_F(GuidanceTest, CandidatesNeedThePlaceKindUpdateConditionLevelAndPlatform) {
    guidance->updatePlayerAction(7, 10);
    auto base = package(1, 7, 99);
    struct Case {
        const char* what;
        void (*change)(smartPurchasingGuidanceObject&);
        bool offered;
    };
    const Case cases[] = {
        {"any place", [](smartPurchasingGuidanceObject&) {}, true},
        {"its place", [](smartPurchasingGuidanceObject& p) { p.place = 10; }, true},
        {"another place", [](smartPurchasingGuidanceObject& p) { p.place = 20; }, false},
        {"kind not updated", [](smartPurchasingGuidanceObject& p) { p.kind = 8; }, false},
        {"condition fails", [](smartPurchasingGuidanceObject& p) { p.op = '>', p.value = 10; }, false},
        {"level too high", [](smartPurchasingGuidanceObject& p) { p.level = 6; }, false},
        {"level reached", [](smartPurchasingGuidanceObject& p) { p.level = 5; }, true},
        {"not on this platform", [](smartPurchasingGuidanceObject& p) { p.flags = 1; }, false},
    };
    for (const Case& c : cases) {
        guidance->clearPackagesForTest();
        auto p = base;
        c.change(p);
        guidance->addPackageForTest(p);
        EXPECT_EQ(guidance->getSuccessPackage(10), c.offered ? 1 : 0) << c.what;
    }
    setFunctions({{smartPurchasingGuidance::kFuncPackages, false}});
    guidance->clearPackagesForTest();
    guidance->addPackageForTest(base);
    EXPECT_EQ(guidance->getSuccessPackage(10), 0) << "switch 36 off";
}

TEST_F(GuidanceTest, AShownPackageIsQueuedAt75AndNotLoadedAgainThatDay) {
    setFunctions({{smartPurchasingGuidance::kFuncFirstBuy, false}});  // no first-buy file to load
    addItem(501, 20, CURRENCY_CASH);
    auto& rows = PackageRows::of(&items);
    rows[1] = row(1, 7, 99);
    rows[2] = row(2, 8, 99, 0);
    ASSERT_TRUE(guidance->loadSmartPurchasingGuidanceData());
    EXPECT_EQ(packageIds(), std::vector<int>{1}) << "a withdrawn row is skipped";
    const smartPurchasingGuidanceObject* loaded = guidance->getPackage(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->rewards, (std::vector<int32_t>{7001, 7002}));
    EXPECT_EQ(loaded->stamp, 9);
    EXPECT_EQ(loaded->op, 'o');

    guidance->updatePlayerAction(7, 1);
    guidance->showPurchasingGuidance(1, SCENE_LOBBY);
    auto* offer = dynamic_cast<smartPGPopup*>(
        cPopUpManager::sharedClass()->getChildBySequence(popup_sequence_PurchasingGuidance_popup));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getItemInfoUID(), 501);
    EXPECT_FALSE(guidance->isUpdated(7));
    EXPECT_EQ(guidance->getPackage(1), nullptr);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("VSPGP1", -1), 2);

    ASSERT_TRUE(guidance->loadData());
    EXPECT_TRUE(packageIds().empty()) << "shown today";
    gfx::Clock::setWallSeconds(DayOf2027(3));
    cSingleton<smartPurchasingGuidance>::purgeSharedClass();
    ASSERT_TRUE(cSingleton<smartPurchasingGuidance>::sharedClass()->loadData());
    EXPECT_NE(cSingleton<smartPurchasingGuidance>::sharedClass()->getPackage(1), nullptr) << "the next day";
}

TEST_F(GuidanceTest, ReviewModeKeepsTheShownPackage) {
    auto* server = new Ms_DestServerInfo{};
    server->bTest = 1;
    global->setGameServerInfo(server);
    guidance->addPackageForTest(package(1, 7, 99));
    guidance->showPurchasingGuidance(1, SCENE_LOBBY);
    EXPECT_NE(guidance->getPackage(1), nullptr);
}

TEST_F(GuidanceTest, TheServerRecordsSetStampAndCountAndSkipUnknownIds) {
    auto p = package(3, 7, 10);
    p.maxCount = 2;
    guidance->addPackageForTest(p);
    const int32_t records[] = {11, 3, 0, 2, 12, 99, 0, 1};
    guidance->updatePlayerState(reinterpret_cast<const char*>(records), 2);
    const smartPurchasingGuidanceObject* held = guidance->getPackage(3);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->stamp, 11);
    EXPECT_EQ(held->count, 2);
    EXPECT_EQ(held->getRemainCount(), 0);
    EXPECT_EQ(guidance->getPackage(99), nullptr);
}

TEST_F(GuidanceTest, TheFirstBuyOfferIsQueuedAt76OncePerDay) {
    const int32_t entries[] = {1, 0, 50, 2, 1, SCENE_LOBBY, 99, 1};
    ASSERT_TRUE(writeFile("Data/firstbuy_purchase.dat",
                          std::string(reinterpret_cast<const char*>(entries), sizeof(entries))));
    gfx::UserDefault::getInstance()->setIntegerForKey("saw_discount_diamond", 1);
    ASSERT_TRUE(guidance->loadData());
    ASSERT_EQ(guidance->getPurchaseEntries().size(), 2u);
    EXPECT_EQ(guidance->getPurchaseObjectTime(1), 1);
    EXPECT_EQ(guidance->getPurchaseObjectTime(7), -1);

    drawn = 51;
    EXPECT_FALSE(guidance->checkShowPurchasePopup(-1, 1)) << "the draw is above the chance; the other entry is off-platform";
    setLevel(2);
    drawn = 10;
    EXPECT_FALSE(guidance->checkShowPurchasePopup(-1, 1)) << "level 2";
    setLevel(3);
    EXPECT_TRUE(guidance->checkShowPurchasePopup(-1, 1));
    EXPECT_NE(cPopUpManager::sharedClass()->getChildBySequence(popup_sequence_PurchasingValue1), nullptr);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("saw_discount_diamond", -1), 2);
    EXPECT_EQ(guidance->getPurchaseObjectTime(1), 2);
    EXPECT_FALSE(guidance->checkShowPurchasePopup(-1, 1)) << "once a day";
}

}  // namespace
