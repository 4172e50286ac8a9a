// @file Tests of the cube queue: slot states from the cube records, the rebuild, the timer and the slot commands.
#include "items/magicBeanLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "CubeQueueFiles.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cCubeItem.h"
#include "data/cInventory.h"
#include "host/engine/Clock.h"
#include "items/V49ChestOpenPopup.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords_events.h"
#include "text/UtilTablesFixture.h"

namespace {

constexpr int64_t kNow = 1800000000;
constexpr int kBean = 900;
constexpr int kWon = 901;

class CubeQueueTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        gfx::Clock::setWallSeconds(kNow);
        global()->setServerTimeDiff(0);
        loadItems({Item(kBean, 1), Item(kWon, 1)});
        std::vector<_CUBE_DATA_INFO> rows(2);
        rows[0].nKey = 7;
        rows[0].nCubeId = kBean;
        rows[1].nKey = 8;
        rows[1].nCubeId = kWon;
        _CUBE_TIME_INFO time{};
        time.nKey = 1;
        time.nCubeId = 7;
        const int32_t duration = 3600;
        std::memcpy(reinterpret_cast<char*>(&time) + 8, &duration, 4);
        ASSERT_TRUE(writeRecords("Data/CubeData.dat", rows));
        ASSERT_TRUE(writeRecords("Data/CubeTime.dat", std::vector<_CUBE_TIME_INFO>{time}));
        tables->getTarnelItem()->load();
        ASSERT_TRUE(writeSpr("spr/Inventory_Cube.q7spr", itemstest::CubeQueueLayouts()));
        loadTexts({{"mg2040", "##DISPLAYTIME2##"}, {"mg5442", "Win a cube in a game"}});
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
        V49ChestOpenPopup::isAlive = nullptr;
        V49ChestOpenPopup::openRequestTime = 0;
        magicBeanLayer::gameResultRewardChestIndex = 0;
    }
    void TearDown() override {
        inventory()->ClearCubeItemList();
        magicBeanLayer::gameResultRewardChestIndex = 0;
        UtilTablesFixture::TearDown();
        gfx::Clock::clearOverride();
    }
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    static cInventory* inventory() { return global()->getInventory(); }
    static void hold(int64_t uid, int slot, int64_t openTime, int item = kBean, bool isNew = false) {
        CUBE_INFO info{};
        info.cubeUID = uid;
        info.completeTime = openTime;
        info.cubeStockID = item;
        info.slotNum = slot;
        info.rewardTableIndex = 1;  // the time record
        inventory()->AddCubeItem(&info)->setIsNew(isNew);
    }
    magicBeanLayer* shown() {
        magicBeanLayer* layer = magicBeanLayer::create("spr/Inventory_Cube.q7spr", "new_cube");
        if (layer) cSceneManager::sharedClass()->getCurScene()->addChild(layer);
        return layer;
    }
    std::vector<std::string> sentBodies(int id) const { return nettest::BodiesOf(net->getSentMessages(), id); }
};

TEST_F(CubeQueueTest, SlotStatesFollowTheCubeRecords) {
    hold(1, 0, 0);                           // waiting
    hold(2, 1, kNow + 600);                  // growing
    hold(3, 2, kNow - 5);                    // ready
    hold(4, -1, 0);                          // not queued
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(magicBeanLayer::displayLayer, layer);
    const struct {
        int64_t uid;
        int state;
    } rows[] = {{1, 2}, {2, 4}, {3, 6}};
    for (const auto& row : rows) {
        magicBeanSlotLayer* view = layer->getItembyIndex(row.uid);
        ASSERT_NE(view, nullptr) << row.uid;
        EXPECT_EQ(view->getState(), row.state) << row.uid;
    }
    EXPECT_EQ(layer->getItembyIndex(4), nullptr) << "a cube with a negative slot has no view";
    EXPECT_NE(layer->getItembyIndex(3)->getChildByTag(magicBeanSlotLayer::kTagReadyEffect), nullptr)
        << "a ready cube glows at once";
    EXPECT_EQ(layer->getItembyIndex(1)->getChildByTag(magicBeanSlotLayer::kTagReadyEffect), nullptr);
    layer->removeFromParent();
    EXPECT_EQ(magicBeanLayer::displayLayer, nullptr);
}

TEST_F(CubeQueueTest, WhileACubeGrowsTheWaitingCubesShowTheLockAndNoStartHint) {
    hold(1, 0, 0);
    hold(2, 1, 0);
    hold(3, 2, kNow + 600);
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    for (int64_t uid : {1, 2}) {
        magicBeanSlotLayer* view = layer->getItembyIndex(uid);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->getControl("<_text>lock")->isVisible()) << uid;
        EXPECT_FALSE(view->getControl("<scene>Tab")->isVisible()) << uid;
    }
}

TEST_F(CubeQueueTest, TheTimerTurnsAGrowingCubeReady) {
    hold(2, 1, kNow + 2);
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    magicBeanSlotLayer* view = layer->getItembyIndex(2);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->checkOpenTime());
    gfx::Clock::setWallSeconds(kNow + 3);
    EXPECT_FALSE(view->checkOpenTime()) << "the open time is reached";
    EXPECT_EQ(view->getState(), 6);
}

TEST_F(CubeQueueTest, SlotCommandsOpenAReadyCubeOrShowTheEmptySlotBalloon) {
    hold(3, 2, kNow - 5);
    bool allowed = false;
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    layer->setCommandGuard([&allowed] { return allowed; });
    layer->OnCommand(nullptr, const_cast<char*>("<btn>queue3"));
    EXPECT_TRUE(sentBodies(10029).empty()) << "the continuation check refuses";
    allowed = true;
    layer->OnCommand(nullptr, const_cast<char*>("<btn>queue3"));
    ASSERT_EQ(sentBodies(10029).size(), 1u);
    nettest::Fields body;
    body.i64(3).u8(0);
    EXPECT_EQ(sentBodies(10029)[0], body.str());

    V49ChestOpenPopup::openRequestTime = kNow - 2;
    layer->OnCommand(nullptr, const_cast<char*>("<btn>queue1"));
    EXPECT_EQ(cSceneManager::sharedClass()->getCurScene()->getChildByTag(magicBeanLayer::kTagBalloon), nullptr)
        << "no balloon within 3 s of an open request";
    V49ChestOpenPopup::openRequestTime = 0;
    layer->OnCommand(nullptr, const_cast<char*>("<btn>queue1"));
    EXPECT_NE(cSceneManager::sharedClass()->getCurScene()->getChildByTag(magicBeanLayer::kTagBalloon), nullptr);
}

}  // namespace
