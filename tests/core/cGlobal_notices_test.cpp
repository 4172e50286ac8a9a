// @file Tests of the global state's event countdown schedule, floating banners and attendance reward text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/GlobalStateFixture.h"
#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "lobby/cLobbyScene.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "shop/smartPurchasingGuidance.h"
#include "support/GuidancePackages.h"
#include "support/ScopedTempDir.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"

namespace {

// The using declarations make inherited members public, so tests can fill the tables directly
// without loading data files. The rules still work on an ordinary table holder.
class BannerTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapIconInfo;
    using cDataFileManager::m_vecFloatBanner;
};

// This opens the item table in the same way, keyed by the item's id.
class NoticeItems : public cTarnelItemManager {
public:
    using cTarnelItemManager::m_mapItemInfo;
};

/// A lobby shown as the current scene, a table holder with floating banners and a string table.
class GlobalNoticesTest : public testsupport::GlobalStateTest {
protected:
    void SetUp() override {
        GlobalStateTest::SetUp();
        cDataFileManager::purgeSharedClass();
        tables = new BannerTables();
        cDataFileManager::setInstance(tables);
        // The inventory receives the address of a fixture member, so TearDown has to detach it
        // before the fixture is destroyed.
        global->getInventory()->setTarnelItemManager(&items);
        scenes = cSceneManager::sharedClass();
        // The scene is inserted first and then looked up again to become the current one. The
        // scene id is set separately, and it is this id that the tests change to leave the lobby.
        scenes->_InsertScene(SCENE_LOBBY, cLobbyScene::scene());
        scenes->setCurScene(scenes->GetSceneBase(SCENE_LOBBY));
        scenes->setCurSceneID(SCENE_LOBBY);
        cCallTrace::reset();
        cCallTrace::setEnabled(true);
    }
    void TearDown() override {
        cCallTrace::reset();
        // The countdown is stopped while the lobby scene still exists, before the scene manager is
        // purged.
        global->unscheduleEventNotice();
        global->getInventory()->setTarnelItemManager(nullptr);
        cSceneManager::purgeSharedClass();
        smartPurchasingGuidance::purgeSharedClass();
        cStringTable::purgeSharedClass();
        Q7FileUtils::ResetForTest();
        GlobalStateTest::TearDown();
    }
    int64_t now() { return global->getServerTime(); }
    int timeoutBoxes() {
        int count = 0;
        // Each comparison adds 1 or 0, so the result is the number of recorded calls with exactly
        // this name since the last reset.
        for (const std::string& call : cCallTrace::calls()) count += call == "cLobbyScene::showEventTimeoutBox";
        return count;
    }
    /// A floating banner row shown on this platform at every level.
    void addBanner(int eventNumber, int eventType, int stockId) {
        auto* row = new sFloatBanner();
        // Clearing the row makes every field that is not set below read as zero.
        std::memset(row, 0, sizeof(*row));
        row->eventNumber = eventNumber;
        row->eventType = eventType;
        row->osCheck = 2;
        row->showMaxLevel = 999;
        row->stockID = stockId;
        tables->m_vecFloatBanner.push_back(row);
    }
    void addNotice(int64_t seq, int bannerId, int market = 0) {
        _NOTICE_INFO notice{};
        notice.NOTICE_SEQ = seq;
        notice.KIND = 10;
        notice.STATE = 1;
        // The tests use 0 for a notice that is shown and 1 for one that stays hidden.
        notice.MARKET = market;
        notice.START_DATETIME = now() - 1;
        notice.END_DATETIME = now() + 1;
        // This field links the notice to its banner row: it holds the row's event number.
        notice.SPEECH_BUBBLE_MAIN = bannerId;
        global->m_noticeFloatingBanner.push_back(notice);
    }
    void loadTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        std::filesystem::create_directories(root.path() + "/Data");
        // The stream is a temporary object, so the file is written and closed at the end of this
        // statement, before the table loads it.
        std::ofstream(root.path() + "/Data/ADD_ALL_EX", std::ios::binary) << fixture::TextsFile(texts);
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((root.path() + "/").c_str());
        ASSERT_TRUE(cStringTable::sharedClass()->load("Data/ADD_ALL_EX"));
    }

    BannerTables* tables = nullptr;
    NoticeItems items;
    cSceneManager* scenes = nullptr;
    testsupport::ScopedTempDir root{"global_notices"};
};

TEST_F(GlobalNoticesTest, EventCountdownUpdatesAtOnceThenEveryFourSecondsInTheLobby) {
    _NOTICE_INFO notice{};
    notice.KIND = 6;
    notice.STATE = 1;
    notice.START_DATETIME = now() - 1;
    notice.END_DATETIME = now() + 100;
    global->m_notice.push_back(notice);
    // Kind 3 is stored but starts no countdown, so the call returns false and no box is shown.
    EXPECT_FALSE(global->EventNotice(nullptr, 3));
    EXPECT_EQ(3, global->getNoticeKind());
    EXPECT_EQ(0, timeoutBoxes());

    EXPECT_TRUE(global->EventNotice(nullptr, 4));
    // The call was made with kind 4, but the stored kind becomes 6, taken from the running notice.
    EXPECT_EQ(6, global->getNoticeKind());  // the event ending first
    EXPECT_EQ(1, timeoutBoxes());
    // 39 steps make 3.9 seconds, just short of the next update. Two more reach 4.1, so the check
    // does not depend on how the steps round at exactly 4.
    for (int i = 0; i < 39; ++i) gfx::test::stepFrame(0.1f);
    EXPECT_EQ(1, timeoutBoxes());
    gfx::test::stepFrames(2, 0.1f);
    EXPECT_EQ(2, timeoutBoxes());

    // 41 steps cover a full interval, so an update falls due here and is held back by the scene.
    scenes->setCurSceneID(SCENE_ROOM);  // only the lobby shows the box
    gfx::test::stepFrames(41, 0.1f);
    EXPECT_EQ(2, timeoutBoxes());
    scenes->setCurSceneID(SCENE_LOBBY);
    // Back in the lobby, an update would show the box again. The count stays at 2 because kind 10
    // ended the schedule.
    EXPECT_FALSE(global->EventNotice(nullptr, 10));  // another kind stops the updates
    gfx::test::stepFrames(41, 0.1f);
    EXPECT_EQ(2, timeoutBoxes());
}

TEST_F(GlobalNoticesTest, FloatingBannerOfAnEventNumberOnlyWhileRunning) {
    addBanner(70, 1, -1);
    stFloatingData entry;
    // A banner row alone is not enough; a running notice has to point to it.
    EXPECT_FALSE(global->getFloatingBannerInArray(70, &entry));
    addNotice(1, 70);
    // The end time is exclusive: a notice that ends at the present second no longer counts. The
    // search passes over it and finds notice 2, added later for the same banner.
    global->m_noticeFloatingBanner.back().END_DATETIME = now();  // ends now: not running
    EXPECT_FALSE(global->getFloatingBannerInArray(70, &entry));
    addNotice(2, 70);
    ASSERT_TRUE(global->getFloatingBannerInArray(70, &entry));
    EXPECT_EQ(2, entry.noticeInfo.NOTICE_SEQ);
    // The entry points to the table's own row and not to a copy, so it is valid only as long as
    // the table keeps that row.
    EXPECT_EQ(tables->m_vecFloatBanner[0], entry.BannerInfo);
    EXPECT_TRUE(entry.isEnableBuy);
    EXPECT_FALSE(global->getFloatingBannerInArray(71, &entry));
    // Notice 2 is still running, so the login scene alone causes this refusal.
    scenes->setCurSceneID(SCENE_LOGIN);
    EXPECT_FALSE(global->getFloatingBannerInArray(70, &entry));
}

TEST_F(GlobalNoticesTest, FloatingBannerListKeepsSoldOutOffersOnlyWhenAsked) {
    addBanner(80, 2, -1);   // no offer
    addBanner(81, 2, 600);  // a guided package bought out
    addBanner(82, 2, 601);  // an event-store item bought out
    addBanner(83, 3, -1);   // another type
    addNotice(10, 80);
    addNotice(11, 81);
    addNotice(12, 82);
    addNotice(13, 83);
    addNotice(14, 80, 1);  // hidden
    smartPurchasingGuidanceObject package;
    package.id = 600;
    package.count = 1;
    package.maxCount = 1;
    ASSERT_TRUE(testsupport::LoadGuidancePackages(*smartPurchasingGuidance::sharedClass(), {package}));
    _ITEM_INFO item{};
    item.itemInfoUID = 601;
    items.m_mapItemInfo[601] = item;
    EVENT_STORE_INFO sale{};
    sale.eventStoreSeq = 5;
    sale.iteminfoUID = 601;
    sale.start_DateTime = now() - 1;
    sale.end_DateTime = now() + 1;
    // A limit of 0 marks the item as bought out, although its sale period is running.
    sale.buyLimit = 0;
    global->getInventory()->AddEventStoreInfo(&sale);

    std::vector<stFloatingData> list;
    // Notice 10 alone remains: 11 and 12 are bought out, 13 has another type and 14 is hidden.
    EXPECT_TRUE(global->getFloatingBannerList(2, list, false));
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(10, list[0].noticeInfo.NOTICE_SEQ);
    // The call appends to the list it is given. It adds the two bought-out offers and recognises
    // notice 10, so the size is 3 and not 4.
    EXPECT_TRUE(global->getFloatingBannerList(2, list, true));  // the listed one is not added twice
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ(11, list[1].noticeInfo.NOTICE_SEQ);
    EXPECT_FALSE(list[1].isEnableBuy);
    EXPECT_FALSE(list[2].isEnableBuy);
    package.count = 0;
    // With none of its one allowed purchase used, package 600 can be bought again. Notice 11 joins
    // notice 10 even without sold-out offers, while 12 stays out.
    ASSERT_TRUE(testsupport::LoadGuidancePackages(*smartPurchasingGuidance::sharedClass(), {package}));
    list.clear();
    global->getFloatingBannerList(2, list, false);
    EXPECT_EQ(2u, list.size());
    list.clear();
    scenes->setCurSceneID(SCENE_PATCH);
    EXPECT_FALSE(global->getFloatingBannerList(2, list, true));
}

TEST_F(GlobalNoticesTest, AttendanceRewardTextJoinsTheCurrencyAndTheNames) {
    loadTexts({{"cur_gold", "##AMOUNT## gold (##COMMA_AMOUNT##)"}, {"it_box", "Box"}, {"it_card", "Card"}});
    _IconInfo icon{};
    // The currency's text is found through this row: the reward's currency type 5 matches the
    // index, and the row names the text key.
    icon.kind = 2;
    icon.index = 5;
    std::strcpy(icon.formatIndex, "cur_gold");
    tables->m_mapIconInfo[2].emplace(5, icon);
    for (const auto& row : std::vector<std::pair<int, const char*>>{{900, "it_box"}, {901, "it_card"}}) {
        _ITEM_INFO item{};
        item.itemInfoUID = row.first;
        std::strcpy(item.nameKey, row.second);
        items.m_mapItemInfo[row.first] = item;
    }
    EXPECT_EQ("", global->GetAttendancePaymentText(nullptr));
    _SLEEPUSER_REWARD_INFO reward{};
    reward.currencyType = 5;
    reward.currencyValue = 12000;
    reward.itemInfoUID1 = 900;
    reward.itemInfoUID2 = 901;
    // The amount is filled in twice, plain as 12000 and grouped as 12,000, and the parts are
    // joined in the order currency, first item, second item.
    EXPECT_EQ("12000 gold (12,000), Box, Card", global->GetAttendancePaymentText(&reward));
    // A zero amount and an unknown item are left out together with their separators, so the
    // remaining name stands without a comma.
    reward.currencyValue = 0;
    reward.itemInfoUID1 = 999;  // not in the item table
    EXPECT_EQ("Card", global->GetAttendancePaymentText(&reward));
}

}  // namespace
