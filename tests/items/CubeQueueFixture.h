// @file Fixture of the cube queue tests: two cube items with their table rows, the queue's layouts, the player's
// cubes and the server time.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CubeQueueFiles.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cCubeItem.h"
#include "data/cInventory.h"
#include "host/engine/Clock.h"
#include "items/V49ChestOpenPopup.h"
#include "items/magicBeanGrowthReqPopup.h"
#include "items/magicBeanLayer.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords_events.h"
#include "support/SentRecord.h"
#include "text/UtilTablesFixture.h"

namespace itemstest {

// Puts two cube items, their table rows and the layouts on disk, loads them, and pins the clock at
// kNow with no server time difference, so that growth times are repeatable. A test then gives the
// player cubes with hold(), opens the queue layer with shown() and reads what went out with
// sentBodies(). The cubes, the clock override and the chest index would outlive a test, so
// TearDown resets them.
class CubeQueueFixture : public utiltest::UtilTablesFixture {
protected:
    static constexpr int64_t kNow = 1800000000;
    static constexpr int kBean = 900;  ///< a cube item growing for an hour
    static constexpr int kWon = 901;   ///< the cube item a game can win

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
        // Twelve characters and the terminator make the 13 bytes; the name matches the icon file
        // written below.
        for (_CUBE_DATA_INFO& row : rows) std::memcpy(reinterpret_cast<char*>(&row) + 24, "cube_a.q7spr", 13);
        // An hour's growth, 3600 s, is 6 steps of 600 s, so 18 diamonds at 3 a step.
        const int32_t unit = 600;  // seconds per price step
        const int32_t perUnit = 3;  // diamonds per step
        std::memcpy(reinterpret_cast<char*>(&rows[0]) + 8, &unit, 4);
        std::memcpy(reinterpret_cast<char*>(&rows[0]) + 12, &perUnit, 4);
        Q7SprWriter icons = buttonAndPanelWriter();
        for (const char* scene : {"seed", "idle", "touch", "fly"}) itemstest::RevealLayout(icons, scene, {});
        ASSERT_TRUE(writeSpr("spr/cube_a.q7spr", icons));
        _CUBE_TIME_INFO time{};
        time.nKey = 1;
        // Refers to the cube row's nKey, 7, not to the item id 900; the time record's own nKey, 1,
        // is what hold() puts into rewardTableIndex.
        time.nCubeId = 7;
        const int32_t duration = 3600;
        std::memcpy(reinterpret_cast<char*>(&time) + 8, &duration, 4);
        ASSERT_TRUE(writeRecords("Data/CubeData.dat", rows));
        ASSERT_TRUE(writeRecords("Data/CubeTime.dat", std::vector<_CUBE_TIME_INFO>{time}));
        // Reads the record files, so it has to come after they are written.
        tables->getTarnelItem()->load();
        ASSERT_TRUE(writeSpr("spr/Inventory_Cube.q7spr", itemstest::CubeQueueLayouts()));
        ASSERT_TRUE(writeSpr(magicBeanGrowthReqPopup::kFile, itemstest::GrowthPopupLayouts()));
        loadTexts({{"mg2040", "##DISPLAYTIME2##"}, {"mg5442", "Win a cube in a game"}});
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
        // Static state that an earlier test may have left behind.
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
    // openTime goes into completeTime, so kNow + 3600 gives a cube with an hour left.
    static void hold(int64_t uid, int slot, int64_t openTime, int item = kBean, bool isNew = false) {
        CUBE_INFO info{};
        info.cubeUID = uid;
        info.completeTime = openTime;
        info.cubeStockID = item;
        info.slotNum = slot;
        info.rewardTableIndex = 1;  // the time record
        inventory()->AddCubeItem(&info)->setIsNew(isNew);
    }
    // Returns null if the layer cannot be created; otherwise the current scene holds it as a
    // child.
    magicBeanLayer* shown() {
        magicBeanLayer* layer = magicBeanLayer::create("spr/Inventory_Cube.q7spr", "new_cube");
        if (layer) cSceneManager::sharedClass()->getCurScene()->addChild(layer);
        return layer;
    }
    std::vector<std::string> sentBodies(int id) const { return nettest::BodiesOf(net->getSentMessages(), id); }
};

}  // namespace itemstest
