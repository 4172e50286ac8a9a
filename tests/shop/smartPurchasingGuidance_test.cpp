// @file Tests of the purchase guidance: the condition test, the chance draw and choice, the updated kinds and
// once-actions, the daily rule over loading, the offer queue (75), the first-buy offer (76) and 25091's records.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "data/cDataFileManager.h"
#include "host/engine/Touch.h"
#include "host/engine/UserDefault.h"
#include "rules/TarnelItemRecords_shop.h"
#include "shop/PlayerLevel.h"
#include "shop/ShopFixture.h"
#include "shop/ShopUi.h"
#include "shop/cFirstBuyPackPopup.h"
#include "shop/smartPGPopup.h"
#include "shop/smartPurchasingGuidance.h"
#include "support/GuidancePackages.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/PopupSequenceTypes.h"
#include "ui/cPopUpManager.h"

namespace {

using namespace shoptest;
using testsupport::LoadGuidancePackages;
using testsupport::LoadGuidanceRows;

/// Noon of a day of 2027 (local time), day 0 = 1 January.
int64_t DayOf2027(int yday) {
    std::tm fields{};
    // tm_year counts from 1900, so 127 is 2027. A tm_isdst of -1 leaves the choice of daylight
    // saving to the conversion.
    fields.tm_year = 127;
    fields.tm_mon = 0;
    fields.tm_mday = 1 + yday;
    fields.tm_hour = 12;
    fields.tm_isdst = -1;
    return gfx::Clock::makeLocalTime(&fields);
}

// Each test gets a new guidance object, a fixed date and a chance draw it sets itself, so the day
// rules and the choice of a package can be checked exactly.
class GuidanceTest : public ShopFixture {
protected:
    static constexpr int kDice = 3005;

    void SetUp() override {
        ShopFixture::SetUp();
        // Today is day 2, counted from 0, which is 3 January. The dice days and the stored show
        // days expected below are built on this number.
        gfx::Clock::setWallSeconds(DayOf2027(2));
        global->GetMyPlayerInfo()->UI.stCharInfo.EquipDiceItemInfoUID = kDice;
        ASSERT_TRUE(InstallLevels(global, root(), [this](const std::string& f, const std::string& b) { return writeFile(f, b); }, 6));
        setLevel(5);
        setFunctions({{smartPurchasingGuidance::kFuncPackages, true}, {smartPurchasingGuidance::kFuncFirstBuy, true}});
        // The guidance is a singleton, so one left by an earlier test would bring its packages and
        // actions along. It is dropped here and made anew once the clock, the dice, the level and
        // the switches are set.
        cSingleton<smartPurchasingGuidance>::purgeSharedClass();
        cPopUpManager::sharedClass()->removeAllPopup();
        guidance = cSingleton<smartPurchasingGuidance>::sharedClass();
        // The draw ignores the range it is asked for and returns drawn, read at the time of the
        // call, so a test can change the value between two selections.
        guidance->setDraw([this](int64_t, int64_t) { return drawn; });
    }
    // The draw function captures the fixture, so the guidance that holds it is dropped before the
    // fixture goes away. The stored keys would otherwise outlive the test: a VSPGP key holding
    // today's day would keep that package from loading in the next one.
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
    // The defaults make a package that passes the checks as soon as its kind is updated: operator
    // 'o' holds for whatever value is held, and flags 2 matches the platform of the tests. The
    // item is 500 + id, so package 1 offers item 501.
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
    // The rewards sit at places 1 and 3 with zeros around them, so loading has to drop the empty
    // places and give {7001, 7002}. An active value of 0 marks a withdrawn row.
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
    // The value the next chance draw returns. A package passes when its chance is at least this,
    // so 0 lets through each chance used here.
    int64_t drawn = 0;
};

// The held value stands on the left of the operator: with 40 held, '<' holds for 41 because 40 <
// 41, and fails for 40. An operator that is not known, such as '?', fails even for an equal value.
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
    // The stored number is dice id x 1000 + day of the year, here 3005360. With today at day 2 the
    // count runs over the new year: 2 + 365 - 360 = 7 days, so the action value becomes 3005007.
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
    // An asked value splits the same way, into a dice id and a number of days. 7 has dice id 0 and
    // tests the days alone. 3006007 asks for dice 3006 and 7 days, and holds because the worn 3005
    // is below it; 3005007 and 3004007 fail although the days agree.
    const Case cases[] = {{7, '=', true}, {6, '>', true}, {8, '<', true}, {(kDice + 1) * 1000 + 7, '=', true},
                          {kDice * 1000 + 7, '=', false}, {(kDice - 1) * 1000 + 7, '=', false}};
    for (const Case& c : cases) EXPECT_EQ(guidance->boolValue(5, c.value, c.op), c.holds) << c.value;

    // Changing the dice starts the count again at today, so 60009002 is stored. The asked 2000
    // means dice 2 and 0 days; for another dice above 2 it would fail, but 60009 is let through.
    guidance->changedDice(60009);
    EXPECT_TRUE(guidance->boolValue(5, 2000, '=')) << "dice 60009 passes every dice id; 0 days";
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("SPG_DICEDAY", -1), 60009 * 1000 + 2);
}

TEST_F(GuidanceTest, ADifferentEquippedDiceRestartsTheDiceDay) {
    // The stored dice 4001 is not the equipped 3005, so its day 300 says nothing about the new
    // dice. Loading replaces it with 3005002, today's day for the dice now worn.
    gfx::UserDefault::getInstance()->setIntegerForKey("SPG_DICEDAY", 4001 * 1000 + 300);
    guidance->loadData();
    EXPECT_EQ(guidance->getDiceDay(), kDice * 1000 + 2);
    EXPECT_FALSE(guidance->isUpdated(5)) << "0 days is not reported";
}

TEST_F(GuidanceTest, ADiceIdWhoseDiceDayLeavesTheIntRangeKeepsItsDayForTheRunAndStoresNone) {
    constexpr int kLargeDice = 151012087;  // the login answer's id that overflowed id x 1000 + day
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // A day is stored first, so that the -1 read back later proves the key was removed and not
    // merely left unwritten.
    store->setIntegerForKey("SPG_DICEDAY", kDice * 1000 + 300);
    global->GetMyPlayerInfo()->UI.stCharInfo.EquipDiceItemInfoUID = kLargeDice;
    guidance->loadData();
    // The id is widened before it is multiplied, since 151012087 x 1000 already overflows an int.
    // The sum is 151012087002, while an int ends at 2147483647, so ids up to 2147483 can be stored
    // with their day.
    EXPECT_EQ(guidance->getDiceDay(), int64_t{kLargeDice} * 1000 + 2) << "the dice and its day, in 64 bits";
    EXPECT_EQ(store->getIntegerForKey("SPG_DICEDAY", -1), -1) << "no int holds it: the stored day is removed";
    // An asked value of 0 names no dice and only compares the days, so it holds on the day of the
    // change even for this large id.
    EXPECT_TRUE(guidance->boolValue(5, 0, '=')) << "0 days since the change";
    EXPECT_FALSE(guidance->boolValue(5, 2000, '=')) << "the dice id is above the asked one";
    guidance->changedDice(kDice);
    EXPECT_EQ(store->getIntegerForKey("SPG_DICEDAY", -1), kDice * 1000 + 2) << "an id that fits is stored again";
}

TEST_F(GuidanceTest, UpdatedKindsExcludeEachOtherAndOnceActionsGoAtEverySelection) {
    // Kind 1 pushes out kind 2, which was updated before it. The second update of kind 1 adds no
    // second entry but replaces the value 4 with 5.
    guidance->updatePlayerAction(2, 3);
    guidance->updatePlayerAction(1, 4);
    guidance->updatePlayerAction(1, 5);
    guidance->updatePlayerAction(19, 1);
    guidance->updatePlayerAction(16, 300);
    EXPECT_EQ(guidance->getUpdatedKinds(), (std::vector<int>{1, 16})) << "no duplicates, 19 ignored";
    EXPECT_EQ(guidance->getActionValue(1), 5);
    // Kind 16 is a once-action: the selection consumes it even though no package is loaded and the
    // answer is 0. Kind 1 stays updated for later selections.
    EXPECT_EQ(guidance->getSuccessPackage(50), 0);
    EXPECT_EQ(guidance->getUpdatedKinds(), (std::vector<int>{1})) << "without a package too";
}

// The draw only decides which packages may be chosen; the highest chance among them wins. With
// chances 30, 50 and 50, a draw of 40 leaves packages 2 and 3, and the later, 3, is taken. A draw
// of 30 also gives 3, since package 1 passes but has the lower chance.
TEST_F(GuidanceTest, TheDrawPicksTheHighestChanceAtOrAboveItTheLaterOfEqualChances) {
    ASSERT_TRUE(LoadGuidancePackages(*guidance, {package(1, 7, 30), package(2, 7, 50), package(3, 7, 50), package(4, 7, 99)}));
    guidance->updatePlayerAction(7, 1);
    struct Case {
        int64_t draw;
        int chosen;
    };
    // Package 4 has chance 99, so it passes even the draw of 99, the bound being inclusive, and
    // hides the others at each of these draws.
    for (const Case& c : {Case{0, 4}, Case{99, 4}, Case{60, 4}}) {
        drawn = c.draw;
        EXPECT_EQ(guidance->getSuccessPackage(10), c.chosen) << c.draw;
    }
    // Package 4 has to go, or it would win the second set of draws too. The action is posted again
    // so that kind 7 counts as updated for the new packages.
    guidance->clear();
    ASSERT_TRUE(LoadGuidancePackages(*guidance, {package(1, 7, 30), package(2, 7, 50), package(3, 7, 50)}));
    guidance->updatePlayerAction(7, 1);
    // Kind 7 is updated once for all four draws, which works because a selection does not consume
    // it. Draws 51 and 99 lie above the highest chance, 50, and 0 stands for no package.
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
    // Each case changes the one thing it names in a package that would otherwise be offered, so a
    // refusal has a single cause. Kind 7 holds 10 and the player has level 5: '>' 10 therefore
    // fails, level 5 passes and level 6 does not.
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
        auto p = base;
        c.change(p);
        ASSERT_TRUE(LoadGuidancePackages(*guidance, {p})) << c.what;  // the same id: the row replaces the package
        EXPECT_EQ(guidance->getSuccessPackage(10), c.offered ? 1 : 0) << c.what;
    }
    setFunctions({{smartPurchasingGuidance::kFuncPackages, false}});
    // The last case left a package for another platform behind. The plain one is loaded again, so
    // the 0 that follows can only come from the switch.
    ASSERT_TRUE(LoadGuidancePackages(*guidance, {base}));
    EXPECT_EQ(guidance->getSuccessPackage(10), 0) << "switch 36 off";
}

TEST_F(GuidanceTest, AShownPackageIsQueuedAt75AndNotLoadedAgainThatDay) {
    setFunctions({{smartPurchasingGuidance::kFuncFirstBuy, false}});  // no first-buy file to load
    addItem(501, 20, CURRENCY_CASH);
    // Row 2 has an active value of 0 and is passed over while loading, although its chance of 99
    // would be high enough.
    ASSERT_TRUE(LoadGuidanceRows(*guidance, {row(1, 7, 99), row(2, 8, 99, 0)}));
    EXPECT_EQ(packageIds(), std::vector<int>{1}) << "a withdrawn row is skipped";
    const smartPurchasingGuidanceObject* loaded = guidance->getPackage(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->rewards, (std::vector<int32_t>{7001, 7002}));
    EXPECT_EQ(loaded->stamp, 9);
    EXPECT_EQ(loaded->op, 'o');

    guidance->updatePlayerAction(7, 1);
    // Showing the offer does four things at once: it queues the popup, takes kind 7 off the
    // updated list, removes the package, and stores today's day, 2, under VSPGP followed by the
    // package id.
    guidance->showPurchasingGuidance(1, SCENE_LOBBY);
    auto* offer = dynamic_cast<smartPGPopup*>(
        cPopUpManager::sharedClass()->getChildBySequence(popup_sequence_PurchasingGuidance_popup));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getItemInfoUID(), 501);
    EXPECT_FALSE(guidance->isUpdated(7));
    EXPECT_EQ(guidance->getPackage(1), nullptr);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("VSPGP1", -1), 2);

    // The rows are read again, but the stored day 2 equals today, so package 1 is left out.
    ASSERT_TRUE(guidance->loadData());
    EXPECT_TRUE(packageIds().empty()) << "shown today";
    gfx::Clock::setWallSeconds(DayOf2027(3));
    // The old object is gone after this, and guidance would point to freed memory, so the new one
    // is fetched from the singleton. The stored day 2 no longer equals today's 3, and the package
    // loads again.
    cSingleton<smartPurchasingGuidance>::purgeSharedClass();
    ASSERT_TRUE(cSingleton<smartPurchasingGuidance>::sharedClass()->loadData());
    EXPECT_NE(cSingleton<smartPurchasingGuidance>::sharedClass()->getPackage(1), nullptr) << "the next day";
}

TEST_F(GuidanceTest, ReviewModeKeepsTheShownPackage) {
    // The global state takes over this record; TearDown lets go of it by setting null. With bTest
    // set, showing the offer does not remove the package as it does on an ordinary server.
    auto* server = new Ms_DestServerInfo{};
    server->bTest = 1;
    global->setGameServerInfo(server);
    ASSERT_TRUE(LoadGuidancePackages(*guidance, {package(1, 7, 99)}));
    guidance->showPurchasingGuidance(1, SCENE_LOBBY);
    EXPECT_NE(guidance->getPackage(1), nullptr);
}

TEST_F(GuidanceTest, TheServerRecordsSetStampAndCountAndSkipUnknownIds) {
    auto p = package(3, 7, 10);
    p.maxCount = 2;
    ASSERT_TRUE(LoadGuidancePackages(*guidance, {p}));
    // A record is four ints: the stamp first, the package id second and the count last. {11, 3, 0,
    // 2} gives package 3 the stamp 11 and the count 2, which uses up its maximum of 2. The second
    // argument counts records, not ints or bytes.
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
    // An entry is four ints, with the chance third and the platform flags fourth. The second
    // entry's chance of 99 would pass the draw of 51, so the refusal below also shows that its
    // flags of 1 keep it out.
    const int32_t entries[] = {1, 0, 50, 2, 1, SCENE_LOBBY, 99, 1};
    ASSERT_TRUE(writeFile("Data/firstbuy_purchase.dat",
                          std::string(reinterpret_cast<const char*>(entries), sizeof(entries))));
    // The last show is set to day 1, yesterday, so the once-a-day rule does not block the offer at
    // first. An id without an entry, such as 7, answers -1.
    gfx::UserDefault::getInstance()->setIntegerForKey("saw_discount_diamond", 1);
    ASSERT_TRUE(guidance->loadData());
    ASSERT_EQ(guidance->getPurchaseEntries().size(), 2u);
    EXPECT_EQ(guidance->getPurchaseObjectTime(1), 1);
    EXPECT_EQ(guidance->getPurchaseObjectTime(7), -1);

    drawn = 51;
    EXPECT_FALSE(guidance->checkShowPurchasePopup(-1, 1)) << "the draw is above the chance; the other entry is off-platform";
    // The draw is brought under the chance of 50 as well, so that the level is the only thing left
    // to refuse. Level 3 is the first that passes.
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

TEST_F(GuidanceTest, ATouchedRewardShowsItsTipBesideItForFiveSeconds) {
    Q7SprWriter offer = LayoutWriter();
    // The control names have to match what the popup looks up. With two rewards it takes its list
    // from the multi scene list2, which holds one layer and one text for each reward.
    Controls(offer.multiScene("recommend_pack", 1000), {"<layer>list", "<_text>coast", "<_text>Krw", "<btn>close"});
    Controls(offer.multiScene("list2", 1000), {"<scene>bg", "<_layer>item1", "<_text>item1", "<_layer>item2", "<_text>item2"});
    ASSERT_TRUE(writeSpr("spr/pop_recommend.q7spr", offer));
    Q7SprWriter tips = LayoutWriter();
    Controls(tips.multiScene("tooltip1", 1000), {"<layer>size", "<scene>arrow1", "<scene>arrow2", "<scene>arrow3",
                                                 "<scene>arrow4", "<layer>item1", "<text>item1"});
    ASSERT_TRUE(writeSpr("spr/pop_daily_bonus.q7spr", tips));
    loadTexts({{"name17001", "Gold pack"}, {"name17002", "Dice box"}});
    auto* named = new MemoryItems();  // the icon texts read the table holder's own item table
    for (int id : {17001, 17002}) named->m_mapItemInfo[id] = addItem(id, 0, CURRENCY_GOLD);
    cSingleton<cDataFileManager>::sharedClass()->setTarnelItem(named);
    smartPurchasingGuidanceObject p = package(1, 7, 99);
    p.rewards = {17001, 17002};
    smartPGPopup* popup = smartPGPopup::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->InitPop(p));
    manager->getCurScenePopupLayer()->addChild(popup);
    CCQ7UILayer* list = popup->getRewardList();
    ASSERT_NE(list, nullptr);
    gfx::Node* first = list->getControl("<_layer>item1");
    gfx::Node* second = list->getControl("<_layer>item2");
    gfx::Node* bg = list->getControl("<scene>bg");
    ASSERT_TRUE(first && second && bg && bg->getParent());
    // Moved three widths away, the second reward cannot also be hit by a touch on the middle of
    // the first.
    second->setPositionX(first->getPositionX() + 3 * first->getContentSize().width);  // apart from the first

    // A tip is told from the other children by its type, its size layer and its z order together,
    // since the same parent also holds parts of the list.
    auto tipsIn = [](gfx::Node* parent) {
        std::vector<CCQ7UILayerEx*> found;
        for (gfx::Node* child : parent->getChildren())
            if (auto* tip = dynamic_cast<CCQ7UILayerEx*>(child); tip && tip->getControl("<layer>size") && child->getLocalZOrder() == smartPGPopup::kTipZ)
                found.push_back(tip);
        return found;
    };
    // fx is a fraction of the layer's width: 0.5 touches the middle, and -1 lands one whole width
    // to the left, outside the reward.
    auto touchAt = [popup](gfx::Node* layer, float fx) {
        const gfx::Size& size = layer->getContentSize();
        const gfx::Vec2 at = layer->convertToWorldSpace(gfx::Vec2(size.width * fx, size.height / 2));
        gfx::Touch touch;
        touch.setTouchInfo(1, at.x, at.y);
        return popup->onTouchBegan(&touch, nullptr);
    };
    gfx::Node* size = nullptr;

    EXPECT_TRUE(touchAt(first, -1.0f)) << "a touch beside the rewards is swallowed";
    EXPECT_TRUE(tipsIn(bg->getParent()).empty());
    EXPECT_TRUE(touchAt(first, 0.5f));
    std::vector<CCQ7UILayerEx*> shown = tipsIn(bg->getParent());
    ASSERT_EQ(shown.size(), 1u) << "the first reward's tip hangs beside the list's background";
    CCQ7UILayerEx* tip = shown[0];
    size = tip->getControl("<layer>size");
    const float x = first->convertToWorldSpace(gfx::Vec2(first->getContentSize().width / 2, 0)).x;
    const float side = x < smartPGPopup::kTipSideX ? 1.0f : -1.0f;
    // The tip begins 18 units inside the reward's half width. For a reward 100 wide and a tip 200
    // wide, its centre would be 50 - 18 + 100 = 132 from the background, to the right or left
    // depending on side.
    const float offset = first->getContentSize().width / 2 - 18;
    EXPECT_FLOAT_EQ(tip->getPositionX(), bg->getPositionX() + side * (offset + size->getContentSize().width / 2));
    EXPECT_FLOAT_EQ(tip->getPositionY(), bg->getPositionY() + size->getContentSize().height / 3);
    EXPECT_EQ(shopui::TextOf(tip, "<text>item1"), "Gold pack");
    // The two steps stand on either side of the 5 s: the tip is still there at 4.9 s and gone at
    // 5.1 s.
    step(4.9f);
    EXPECT_EQ(tipsIn(bg->getParent()).size(), 1u);
    step(0.2f);
    EXPECT_TRUE(tipsIn(bg->getParent()).empty()) << "gone after 5 s";

    EXPECT_TRUE(touchAt(second, 0.5f));
    ASSERT_NE(second->getParent()->getParent(), nullptr);
    // This tip has another parent than the first one, the parent of the node that holds the
    // reward, so it is looked for there.
    shown = tipsIn(second->getParent()->getParent());
    ASSERT_EQ(shown.size(), 1u) << "the second reward's tip hangs beside the reward's parent";
    EXPECT_EQ(shopui::TextOf(shown[0], "<text>item1"), "Dice box");

    // The side follows the touch x: right of the anchor below 700, left from it.
    struct Case {
        float x;
        float direction;
        const char* arrow;
        const char* hidden;
    };
    for (const Case& c : {Case{699.0f, 1.0f, "<scene>arrow2", "<scene>arrow4"}, Case{700.0f, -1.0f, "<scene>arrow4", "<scene>arrow2"}}) {
        // The call takes the anchor, the item, the x that picks the side and the gap. With a gap
        // of 10 and a tip 100 wide, the tip's centre lies 10 + 50 = 60 from the anchor. At exactly
        // 700 it is already on the left.
        CCQ7UILayerEx* made = popup->showRewardTip(second, 17002, c.x, 10.0f);
        ASSERT_NE(made, nullptr);
        const float half = made->getControl("<layer>size")->getContentSize().width / 2;
        EXPECT_FLOAT_EQ(made->getPositionX(), second->getPositionX() + c.direction * (10.0f + half)) << c.x;
        EXPECT_TRUE(shopui::Shown(made, c.arrow)) << c.x;
        EXPECT_FALSE(shopui::Shown(made, c.hidden)) << c.x;
        EXPECT_FALSE(shopui::Shown(made, "<scene>arrow1"));
        EXPECT_FALSE(shopui::Shown(made, "<scene>arrow3"));
    }
    EXPECT_EQ(popup->showRewardTip(nullptr, 17002, 0.0f, 0.0f), nullptr);
}

}  // namespace
