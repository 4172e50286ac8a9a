// @file Tests of the global state's purchase rules: the waiting store purchase, ranking and growth packages, the
// lucky item pack, daily free records, free boxes and the instant-item cost.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/GlobalStateFixture.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/GlobalDataManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Scene.h"
#include "lobby/cLobbyScene.h"
#include "net/cNet.h"
#include "shop/cIAPNoticeBox.h"
#include "shop/smartPurchasingGuidance.h"
#include "support/GuidancePackages.h"
#include "support/SentRecord.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7Popup.h"

namespace {

/// Item tables filled in memory.
class MemoryItems : public cTarnelItemManager {
public:
    using cTarnelItemManager::m_mapItemInfo;
    using cTarnelItemManager::m_mapRankingPackage;
    using cTarnelItemManager::m_mapTicketGrow;
    using cTarnelItemManager::m_vecRankTier;
};

/// The table holder with its package tables open.
class MemoryTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapGrowPackageUIInfo;
    using cDataFileManager::m_mapPackageItem;
    using cDataFileManager::m_multimapPackageItemReward;
    using cDataFileManager::m_multimapPackageItemShow;
};

// Surrounds the global state with a player, a lobby scene and a connected cNet, so that purchase
// rules run without a server. Item rows come from `items` and package rows from `tables`, which a
// test fills before calling `global`. What the rules send is counted through `sent()`, and what
// they show is read through `noticeBox()`. SetUp has to run the base fixture first because it
// works on `global`, and TearDown detaches the in-memory managers before the shared objects are
// purged.
class GlobalPurchasesTest : public testsupport::GlobalStateTest {
protected:
    void SetUp() override {
        GlobalStateTest::SetUp();
        // The shared table holder is dropped before the in-memory one takes its place, so lookups
        // through cDataFileManager reach the maps that tests fill through `tables`.
        cDataFileManager::purgeSharedClass();
        tables = new MemoryTables();
        cDataFileManager::setInstance(tables);
        global->getInventory()->setTarnelItemManager(&items);
        scenes = cSceneManager::sharedClass();
        lobbyScene = cLobbyScene::scene();
        scenes->_InsertScene(SCENE_LOBBY, lobbyScene);
        // The current scene object and the current scene ID are set separately. A test can move
        // the ID elsewhere while `noticeBox()` still looks at the lobby object.
        scenes->setCurScene(scenes->GetSceneBase(SCENE_LOBBY));
        scenes->setCurSceneID(SCENE_LOBBY);
        cNet::sharedClass()->setServerConnected(true);
        // Clears what set-up itself may have sent, so that `sent()` counts from zero in the test
        // body.
        cNet::sharedClass()->clearSentMessages();
        USERINFO user{};
        user.userUID = 77;
        user.DBConnectID = 5;
        // Experience 0 puts the player at level 1, the level that the package and instant-item
        // windows below are compared with.
        user.exp = 0;
        global->SetMyPlayerInfo(&user, nullptr);
    }
    void TearDown() override {
        // The item manager is a member of this fixture and the option manager is a local of one
        // test, so the inventory drops both pointers here, ahead of the base TearDown.
        global->getInventory()->setTarnelItemManager(nullptr);
        global->getInventory()->setGlobalDataManager(nullptr);
        cSceneManager::purgeSharedClass();
        cNet::purgeSharedClass();
        smartPurchasingGuidance::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
        GlobalStateTest::TearDown();
    }
    // Stores a blank row whose maximum level of 999 keeps the level check out of the way. The
    // result refers to the row in the map and not to the local copy, so edits by the caller reach
    // the rules. A second call with the same id resets the row.
    _ITEM_INFO& addItem(int id) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.limitLevel = 999;
        items.m_mapItemInfo[id] = row;
        return items.m_mapItemInfo[id];
    }
    int sent(int id) const {
        int count = 0;
        for (const cNet::SentMessage& message : cNet::sharedClass()->getSentMessages())
            if (message.id == id) ++count;
        return count;
    }
    /// The purchase notice box shown on the lobby, or null.
    cIAPNoticeBox* noticeBox() {
        // Gives null when there is no system popup layer, when no child carries the notice tag, or
        // when the tagged child is of another class.
        cUiPopupLayer* system = scenes->getCurScene()->getSystemPopupLayer();
        return system ? dynamic_cast<cIAPNoticeBox*>(system->getChildByTag(cNet::kTagIAPNotice)) : nullptr;
    }
    /// A sale event of the item with a buy limit.
    void addSale(int itemId, int64_t seq, int limit) {
        EVENT_STORE_INFO sale{};
        sale.eventStoreSeq = seq;
        sale.iteminfoUID = itemId;
        // The window reaches 100 to both sides of the server time, so the sale is running now.
        // With no buy count recorded for `seq`, all `limit` purchases are left.
        sale.start_DateTime = global->getServerTime() - 100;
        sale.end_DateTime = global->getServerTime() + 100;
        sale.buyLimit = limit;
        global->getInventory()->AddEventStoreInfo(&sale);
    }
    void setFunction(int id, bool on) {
        cFunctionOnOff& switches = CLocalizeManager::sharedClass()->getFunctionOnOff();
        // The function's own entry and the server's switch get the same value, and the refresh
        // comes last so that it works on both.
        switches.setFuncData(id, "", "", on, 0, 0);
        switches.setFuncDataServerOn(id, on);
        switches.refreshFuncDatas();
    }

    MemoryItems items;
    MemoryTables* tables = nullptr;
    cSceneManager* scenes = nullptr;
    gfx::Scene* lobbyScene = nullptr;
};

// ---- Store purchases ----

TEST_F(GlobalPurchasesTest, WaitingPurchaseWaitsForTheLobbyThenStartsOnce) {
    _ITEM_INFO& item = addItem(300);
    std::strcpy(item.storeProductId, "gem.pack.1");
    global->setIsLogin(true);
    global->setIsWaitingPurchase(true);
    global->setWaitingPurchaseProductID("gem.pack.1");
    const int kIapStart = 10012;
    // Only the scene ID changes here, so it is the ID that holds the purchase back. The flag has
    // to survive the four scenes, or the purchase would be lost before the lobby.
    for (SCENE scene : {SCENE_INTRO, SCENE_PATCH, SCENE_LOGIN, SCENE_INGAMELOADING}) {
        scenes->setCurSceneID(scene);
        global->UpdateWaitingInAppPurchase();
        EXPECT_TRUE(global->getIsWaitingPurchase()) << scene;
    }
    EXPECT_EQ(0, sent(kIapStart));
    scenes->setCurSceneID(SCENE_LOBBY);
    // In the lobby the product id is resolved to item 300, one start request goes out, and the
    // flag and the product id are cleared together.
    global->UpdateWaitingInAppPurchase();
    EXPECT_EQ(1, sent(kIapStart));
    EXPECT_FALSE(global->getIsWaitingPurchase());
    EXPECT_EQ("", global->getWaitingPurchaseProductID());
    EXPECT_EQ(300, global->getIAPItemInfoUID());
    EXPECT_EQ("gem.pack.1", global->getCurProductID());
    // A repeated update finds the flag cleared and sends nothing, so the count stays at 1.
    global->UpdateWaitingInAppPurchase();
    EXPECT_EQ(1, sent(kIapStart));
}

TEST_F(GlobalPurchasesTest, WaitingPurchaseOfASoldOutSaleShowsTheStorePopupAndUnknownProductsAreDropped) {
    _ITEM_INFO& item = addItem(301);
    std::strcpy(item.storeProductId, "gem.pack.2");
    addSale(301, 44, 1);
    // The count is tied to the sale by sequence 44. One purchase bought against a limit of 1
    // leaves none.
    EVENT_STORE_BUY_COUNT bought{};
    bought.eventStoreSeq = 44;
    bought.BuyCount = 1;
    global->GetMyPlayerInfo()->onReceiveEventStoreBuyCountUpdate(bought);
    global->setIsLogin(true);
    global->setIsWaitingPurchase(true);
    global->setWaitingPurchaseProductID("gem.pack.2");
    global->UpdateWaitingInAppPurchase();
    EXPECT_EQ(0, sent(10012));
    // A sold-out sale ends in the notice box instead of a request, and the waiting flag is cleared
    // with it, so the next update does not bring the box up again.
    ASSERT_NE(nullptr, noticeBox());
    EXPECT_EQ(3, noticeBox()->getKind());
    EXPECT_EQ(-100, noticeBox()->getCode());
    EXPECT_FALSE(global->getIsWaitingPurchase());

    // The flag is set again because the update above cleared it. A product id that matches no item
    // is dropped without a request, or it would wait forever.
    global->setIsWaitingPurchase(true);
    global->setWaitingPurchaseProductID("unknown");
    global->UpdateWaitingInAppPurchase();
    EXPECT_FALSE(global->getIsWaitingPurchase());
    EXPECT_EQ(0, sent(10012));
}

TEST_F(GlobalPurchasesTest, ItemsBeingBoughtAreKeptOnce) {
    // Pushing 5 twice and 6 once leaves two entries, since an id already in the list is not added
    // again.
    global->push_ItemUIDforBuying(5);
    global->push_ItemUIDforBuying(5);
    global->push_ItemUIDforBuying(6);
    EXPECT_TRUE(global->isCheckingUID(5));
    EXPECT_FALSE(global->isCheckingUID(7));
    EXPECT_EQ(2u, global->m_vecItemUIDForBuying.size());
}

// ---- Ranking packages ----

class RankingPackageTest : public GlobalPurchasesTest {
protected:
    void SetUp() override {
        GlobalPurchasesTest::SetUp();
        // The user started an hour ago in group 2 with kind 7. Rows have to carry the same two
        // numbers to apply to this user.
        stRANKINGPACKAGE_USER user;
        user.startDate = now() - 3600;
        user.rankingGrade = 2;
        user.termVersion = 7;
        global->SetRankingPackageUser(user);
    }
    int64_t now() { return global->getServerTime(); }
    // The user's rankingGrade is compared with nPackageKey and the kind with termVersion, while
    // `key` is just the place in the map. `hours` runs from the user's own start, and 0 means no
    // such duration.
    void addRow(int key, int item, int hours, int grade, int kind, int64_t start, int64_t end) {
        stRANKINGPACKAGE row{};
        row.packageStockID = item;
        row.saleTime = hours;
        row.nPackageKey = grade;
        row.termVersion = kind;
        row.startDate = start;
        row.endDate = end;
        items.m_mapRankingPackage[key] = row;
    }
};

TEST_F(RankingPackageTest, EndDateIsCutByTheDurationFromTheUsersStart) {
    // The user's start plus 2 hours is now - 3600 + 7200 = now + 3600. That is earlier than the
    // row's end a day away, so it becomes the end date.
    addRow(1, 900, 2, 2, 7, now() - 10, now() + 86400);
    addRow(2, 901, 0, 2, 7, now() - 10, now() + 500);
    addRow(3, 902, 0, 2, 8, now() - 10, now() + 500);  // another kind
    // Being a ranking package item depends on a row existing, whatever its kind: 902 counts
    // although its kind is 8. The end date does look at the kind and is 0 for it.
    EXPECT_TRUE(global->IsRankingPackageItem(902));
    EXPECT_FALSE(global->IsRankingPackageItem(903));
    EXPECT_EQ(now() + 3600, global->GetRankingPackageEnddate(900));  // start - 1 h + 2 h
    EXPECT_EQ(now() + 500, global->GetRankingPackageEnddate(901));
    EXPECT_EQ(0, global->GetRankingPackageEnddate(902));
}

TEST_F(RankingPackageTest, BuyableRowFollowsWindowGroupKindAndRemainingPurchases) {
    // Start plus one hour is exactly now, so the end moment itself no longer counts as open.
    addRow(1, 900, 1, 2, 7, now() - 10, now() + 86400);  // its hour from the user's start is over
    addRow(2, 901, 0, 3, 7, now() - 10, now() + 500);    // another group
    addRow(3, 902, 0, 2, 7, now() + 1, now() + 500);     // not started
    EXPECT_EQ(-1, global->canBuyRankingPackageItem(true));
    // The start is exactly now and this row is accepted, so the start moment does belong to the
    // window.
    addRow(4, 903, 0, 2, 7, now(), now() + 500);  // a guided package, bought out
    smartPurchasingGuidanceObject package;
    package.id = 903;
    package.count = 2;
    package.maxCount = 2;
    ASSERT_TRUE(testsupport::LoadGuidancePackages(*smartPurchasingGuidance::sharedClass(), {package}));
    // With false the remaining purchases are checked, and 2 of 2 are used up. With true that check
    // is skipped and 903 is found.
    EXPECT_EQ(-1, global->canBuyRankingPackageItem(false));
    EXPECT_EQ(903, global->canBuyRankingPackageItem(true));
    addRow(5, 904, 0, 2, 7, now() - 10, now() + 1);  // an event-store item with one purchase left
    addItem(904);
    addSale(904, 60, 1);
    // 903 is still bought out and passed over. 904 has a limit of 1 and no recorded purchase, so
    // it is the answer.
    EXPECT_EQ(904, global->canBuyRankingPackageItem(false));
    package.count = 1;
    // With 1 of 2 bought, both 903 and 904 can be bought, and 903 under key 4 comes ahead of 904
    // under key 5.
    ASSERT_TRUE(testsupport::LoadGuidancePackages(*smartPurchasingGuidance::sharedClass(), {package}));
    EXPECT_EQ(903, global->canBuyRankingPackageItem(false));
}

TEST_F(RankingPackageTest, UserRecordIsTwentyEightBytesWithTheGroupAndKindUnknownAtFirst) {
    // The last 12 of the 28 bytes are 0xff, which reads as -1 in signed integers, so a fresh
    // record cannot be mistaken for group 0 or kind 0.
    const stRANKINGPACKAGE_USER fresh;
    const unsigned char expected[28] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    // Raw bytes are compared, so moving or resizing a field fails this test even if the default
    // values stay the same.
    EXPECT_EQ(0, std::memcmp(expected, &fresh, sizeof(expected)));
    stLUCKY_ITEM_PACK pack;
    // The values have a different digit in each byte, so the little-endian order shows: 0x01020304
    // becomes 4, 3, 2, 1. EndDT starts at byte 8, and slot 3 at byte 28 puts slot 0 at byte 16.
    pack.ItemUID = 0x01020304;
    pack.EndDT = 0x0a0b0c0d0e0f1011LL;
    pack.ItemSlots[3] = 9;
    const unsigned char packBytes[32] = {4, 3, 2, 1, 0, 0, 0, 0, 0x11, 0x10, 0x0f, 0x0e, 0x0d, 0x0c, 0x0b, 0x0a,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(packBytes, &pack, sizeof(packBytes)));
}

// ---- Growth packages ----

class GrowPackageTest : public GlobalPurchasesTest {
protected:
    void SetUp() override {
        GlobalPurchasesTest::SetUp();
        for (int id : {400, 401}) {
            _stPackageItem package{};
            package.id = id;
            package.rewardId = id * 10;
            tables->m_mapPackageItem[id] = package;
            addItem(id);
        }
        // Package 400 pays at purchase (step 0), at step 5 (level 10) and at step 9 (level 20).
        tables->m_multimapPackageItemReward.insert({400, _stPackageItemReward{400, 5, 10, 4005}});
        // The fields are package, step, required level and reward, so step 9 asks for level 20.
        // Step 0 has no row here, yet it counts as one of the three payments.
        tables->m_multimapPackageItemReward.insert({400, _stPackageItemReward{400, 9, 20, 4009}});
        // Package 401 has a show row asking for level 3 but no reward rows, so the purchase is its
        // single step.
        tables->m_multimapPackageItemShow.insert({401, _stPackageItemShow{401, 3}});
    }
    // Builds the record of one paid step. A record for step 0 is what marks the package as bought.
    static _stGROWTH_ITEM_INFO received(int package, int step) {
        _stGROWTH_ITEM_INFO record;
        record.nGrowthItem = package;
        record.nGrowIndex = step;
        return record;
    }
};

TEST_F(GrowPackageTest, BoughtPackagesAndTheirReceivedSteps) {
    EXPECT_FALSE(global->IsHaveGrowPackage());
    // Without a step the answer is true for a package that is partly paid out. It is false both
    // here, with nothing received, and further down, with everything received.
    EXPECT_FALSE(global->IsReceivedGrowPackageReward(400));
    global->InsertGrowPackageRewardInfo(received(400, 0));
    EXPECT_TRUE(global->IsHaveGrowPackage(400));
    EXPECT_FALSE(global->IsHaveGrowPackage(401));
    // Without a package the question covers all of them, so owning 400 alone is not enough until
    // 401 is added at the end.
    EXPECT_FALSE(global->IsHaveGrowPackage());
    EXPECT_TRUE(global->IsReceivedGrowPackageReward(400, 0));
    EXPECT_FALSE(global->IsReceivedGrowPackageReward(400, 5));
    EXPECT_TRUE(global->IsReceivedGrowPackageReward(400));  // 1 of 3 rows received
    // The answer is the level of the first step still open: 10 for step 5, then 20 for step 9,
    // then 0 once nothing is left.
    EXPECT_EQ(10, global->GetCanReceiveNextLevel(400));
    global->InsertGrowPackageRewardInfo(received(400, 5));
    EXPECT_EQ(20, global->GetCanReceiveNextLevel(400));
    global->InsertGrowPackageRewardInfo(received(400, 9));
    EXPECT_FALSE(global->IsReceivedGrowPackageReward(400));  // all rows received
    EXPECT_EQ(0, global->GetCanReceiveNextLevel(400));
    global->InsertGrowPackageRewardInfo(received(401, 0));
    EXPECT_TRUE(global->IsHaveGrowPackage());
}

TEST_F(GrowPackageTest, BuyableNeedsTheSwitchAndTheLevelWindow) {
    // With the function off, package 400 is refused although its item row would allow the player's
    // level.
    setFunction(38, false);
    EXPECT_FALSE(global->IsCanBuyPackage(400, false));
    setFunction(38, true);
    EXPECT_TRUE(global->IsCanBuyPackage(400, true));
    _stGrowPackageUIInfo ui{};
    ui.nStockID = 400;
    ui.nOpenLv = 2;  // above the player's level 1
    tables->m_mapGrowPackageUIInfo[400] = ui;
    // Package 400 passed before it had a UI row. The row's opening level of 2 now shuts out a
    // player at level 1.
    EXPECT_FALSE(global->IsCanBuyPackage(400, false));
    items.m_mapItemInfo[401].limitLevel = 0;  // maximum level below the player's
    EXPECT_FALSE(global->IsCanBuyPackage(401, false));
    // This overload asks whether at least one package can be bought: 400 opens too late and 401
    // ends too early.
    EXPECT_FALSE(global->IsCanBuyPackage(false));
    EXPECT_EQ(401, global->GetCanBuyPackageStockId());  // none passes: the last package

    // A maximum level equal to the player's still passes. Package 400 stays closed, so 401 alone
    // makes the answers below true.
    items.m_mapItemInfo[401].limitLevel = 1;
    EXPECT_TRUE(global->IsCanBuyPackage(true));
    EXPECT_EQ(401, global->GetCanBuyPackageStockId());
    EXPECT_FALSE(global->IsShowGrowPackage());  // its show row asks level 3
    // The table takes several rows per package, and the level 3 row stays in place. Reaching one
    // of them, here level 1, is enough to show the package.
    tables->m_multimapPackageItemShow.insert({401, _stPackageItemShow{401, 1}});
    EXPECT_TRUE(global->IsShowGrowPackage());
    global->InsertGrowPackageRewardInfo(received(401, 0));
    // The second argument decides whether ownership counts: with true a bought package is refused,
    // with false just the switch and the level window matter.
    EXPECT_FALSE(global->IsCanBuyPackage(401, true));
    EXPECT_TRUE(global->IsCanBuyPackage(401, false));
    EXPECT_FALSE(global->IsShowGrowPackage());
}

// ---- Lucky item pack ----

TEST_F(GlobalPurchasesTest, LuckyPackIsInitializedUntilOneSecondAfterItsEndOnAllSixtyFourBits) {
    stLUCKY_ITEM_PACK pack;
    EXPECT_FALSE(global->isLuckyGachaInitialized());
    EXPECT_FALSE(global->isLuckyGachaResetTimeExpired());
    pack.ItemUID = 12;
    // One second past the end both answers are true: the reset is due, yet the pack still counts
    // as initialized. At two seconds past, below, it no longer does.
    pack.EndDT = global->getServerTime() - 1;
    global->setLuckyGachaPack(pack);
    EXPECT_TRUE(global->isLuckyGachaInitialized());
    EXPECT_TRUE(global->isLuckyGachaResetTimeExpired());
    pack.EndDT = global->getServerTime() - 2;
    global->setLuckyGachaPack(pack);
    EXPECT_FALSE(global->isLuckyGachaInitialized());
    // An end time whose low 32 bits are 0 is still an end time.
    pack.EndDT = int64_t{1} << 32;
    // Cut to 32 bits, this end time would read as 0 and look like a pack without an end. Both
    // answers have to use the full value.
    global->setLuckyGachaPack(pack);
    EXPECT_FALSE(global->isLuckyGachaResetTimeExpired());
    EXPECT_TRUE(global->isLuckyGachaInitialized());
    // Two seconds past the end, just above the 32-bit range, gives the same result as the small
    // times before.
    global->setServerTime((int64_t{1} << 32) + 2);
    EXPECT_FALSE(global->isLuckyGachaInitialized());
    EXPECT_TRUE(global->isLuckyGachaResetTimeExpired());
}

TEST_F(GlobalPurchasesTest, LuckyPackResetIsNotAskedWithoutItsConditions) {
    // These flags are set first so that the refusals below come from the switch and then from the
    // absent row.
    global->setIsGettingRankInfo(true);
    global->setIsReceivedLuckyGachaPackPacket(true);
    setFunction(FUNC_LUCKY_ITEM_PACK, false);
    global->initLuckyGacha();  // the function is off
    setFunction(FUNC_LUCKY_ITEM_PACK, true);
    global->initLuckyGacha();  // no lucky-pack row for the grade
    EXPECT_EQ(0, sent(15135));
    EXPECT_FALSE(global->getIsSendedLuckyGachaResetPacket());
}

// ---- Daily free records and mileage shop ----

TEST_F(GlobalPurchasesTest, DailyFreeRecordsEndWithTheirResetPeriod) {
    const int64_t term = TERM_REWARD_EVENT_ONDAY_RESET_TERM;
    // The integer division rounds down to the start of the running period. With a term of 10, for
    // example, a time of 37 gives 30.
    const int64_t periodStart = global->getServerTime() / term * term;
    global->AddDailyFreeType(_DailyFreeType{3, 1, periodStart});
    global->AddDailyFreeType(_DailyFreeType{3, 9, periodStart});  // an existing record stays
    EXPECT_EQ(1, global->GetDailyFreeTyep(3).value);
    global->AddDailyFreeType(_DailyFreeType{4, 2, periodStart - 1});  // the period before
    // A record one second older than the period reads as value 0 and is not in the map either.
    EXPECT_EQ(0, global->GetDailyFreeTyep(4).value);
    EXPECT_EQ(0u, global->getMapDailyFreeType().count(4));
    // An unknown type gives an empty record, so its type is 0 and not the 5 that was asked for.
    EXPECT_EQ(0, global->GetDailyFreeTyep(5).type);

    _USER_MILEAGE_SHOP_INFO bought{};
    bought.itemId = 8;
    bought.buyCount = 1;
    global->UpdateUserMileageShopInfo(bought);
    // An update replaces the stored record: the count becomes 2, not 1 + 2 = 3.
    bought.buyCount = 2;
    global->UpdateUserMileageShopInfo(bought);
    ASSERT_NE(nullptr, global->GetUserMileageShopInof(8));
    EXPECT_EQ(2, global->GetUserMileageShopInof(8)->buyCount);
    EXPECT_EQ(nullptr, global->GetUserMileageShopInof(9));
}

// ---- Instant items ----

TEST_F(GlobalPurchasesTest, InstantItemCostIsZeroInsideTheLevelWindowExceptTheShield) {
    // The prices are 500, 510 and 520. Item 52 is never chosen, so it adds nothing to the sums
    // below.
    for (int id : {50, 51, 52}) {
        _ITEM_INFO& row = addItem(id);
        row.seedType = 5;
        row.sellPrice = id * 10;
    }
    addItem(53).seedType = 4;
    global->setUseODDItem(50);
    global->setUseWithDrawBooster(51);
    global->setUseDiceBooster(53);  // another seed's item
    // The two chosen items of seed 5 add up to 500 + 510 = 1010.
    EXPECT_EQ(1010, global->getUseInstantItemCost(5));

    // A dia ticket whose growth row makes the withdraw booster free.
    global->GetMyPlayerInfo()->UI.SubScription_info.SubscriptionID = 6;
    _TICKET_GROW_DATA grow{};
    grow.nTicketKind = 6;
    const int32_t one = 1;
    // The value is written by byte offset, the 32-bit slot with index 89, so this line depends on
    // the layout of _TICKET_GROW_DATA and has to move with it.
    std::memcpy(reinterpret_cast<char*>(&grow) + 89 * 4, &one, sizeof(one));
    // The row lies under key 60, the ticket kind times ten. It takes the 510 of the booster off,
    // which leaves 500.
    items.m_mapTicketGrow[6 * 10] = grow;
    EXPECT_EQ(500, global->getUseInstantItemCost(5));

    // Levels 1 to 3 of the room's seed play without paying, except for the ranking shield.
    GlobalDataManager options;
    // Options 136 and 137 hold the first and last level that play for free, stored per seed. Level
    // 1 lies within 1 to 3.
    options.SetOptionData(5, 136, 1);
    options.SetOptionData(5, 137, 3);
    global->getInventory()->setGlobalDataManager(&options);
    ROOMINFO* room = global->getRoomInfo();
    // The window is looked up for the seed of the current room, so the room has to be set up with
    // seed 5 before the cost is asked.
    room->RoomNum = 1;
    room->nUniqueKey = 1;
    room->seedType = 5;
    EXPECT_EQ(0, global->getUseInstantItemCost(5));
    // A last level of 0 puts level 1 outside the window, and the price with the ticket applies
    // again.
    options.SetOptionData(5, 137, 0);
    EXPECT_EQ(500, global->getUseInstantItemCost(5));
}

}  // namespace
