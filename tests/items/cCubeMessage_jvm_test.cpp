// @file Tests of the cube message handler: cubes from bytes, their notifications and the reward mail chain.
#include "items/cCubeMessage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CubeQueueFiles.h"
#include "core/cGlobal.h"
#include "data/ClientPushFixture.h"
#include "data/cCubeItem.h"
#include "data/cInventory.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "items/V49ChestOpenPopup.h"
#include "items/magicBeanLayer.h"
#include "room/cRoomScene.h"
#include "net/WireBytes.h"
#include "platform/cKZPush.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_events.h"
#include "social/cMailBox.h"
#include "support/TestJvm.h"
#include "text/UtilTablesFixture.h"
#include "ui/cNavigationSystem.h"

namespace {

using clientpush::Row;

// All expected delays are counted from this fixed time.
constexpr int64_t kNow = 1700042400;  // 10:00 UTC
constexpr int kBean = 900;            // a cube item with a cube row
constexpr int kChest = 700;           // the chest item of the cube row

// Asks the Java side for the notification stored under an id. A null array or one without exactly
// four fields means that none is pending, and the outputs are then left untouched. The first field
// is the delay in seconds, the second the title.
bool Pending(int id, long long* delay = nullptr, std::string* title = nullptr) {
    bool isNull = true;
    const std::vector<std::string> fields =
        testjvm::StaticCall("kr/co/ravnio/utils/LocalNotification", "describe", "(I)[Ljava/lang/String;")
            .callStrings(&isNull, static_cast<jint>(id));
    if (isNull || fields.size() != 4) return false;
    if (delay) *delay = std::atoll(fields[0].c_str());
    if (title) *title = fields[1];
    return true;
}

// Clears notifications on the Java side, where they would otherwise outlive a test or a table row
// and satisfy a later Pending check.
void CancelAllOnTheJavaSide() {
    testjvm::StaticCall("kr/co/ravnio/utils/LocalNotification", "CancelNotifications", "()V").callVoid();
}

// An open time of 0 describes a cube that waits and has not started to grow; a later time
// describes a growing one.
CUBE_INFO Cube(int64_t uid, int slot, int64_t openTime = 0, int item = kBean) {
    CUBE_INFO info{};
    info.cubeUID = uid;
    info.completeTime = openTime;
    info.cubeStockID = item;
    info.slotNum = slot;
    return info;
}

// Feeds the handler real message bytes and checks the places where it leaves its results: the
// cubes in the shared inventory, the notifications on the Java side, the shown queue layer and the
// reveal popup. Most of that state lives in singletons, statics or the JVM and survives a test, so
// SetUp brings it to a known start and TearDown clears it again. The handler itself is new for
// each test, and so is its list of waiting rewards.
class CubeMessageTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        // The JVM has to be attached first, since the notification calls below go through it. A
        // fatal failure here also keeps the test body from running.
        ASSERT_NE(testjvm::attach(), nullptr);
        UtilTablesFixture::SetUp();
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        // The value is copied because the pointer from getenv may no longer be valid after setenv.
        // The separate flag tells an unset variable from an empty one.
        if (tz) m_tz = tz;
        setenv("TZ", "UTC0", 1);
        // The C library takes up the changed TZ value here. With UTC, local times do not depend on
        // the machine that runs the tests.
        tzset();
        testjvm::resetJavaSide();
        CancelAllOnTheJavaSide();
        // The wall clock is fixed and the server difference set to 0, so a notification's delay
        // can be compared to the second.
        gfx::Clock::setWallSeconds(kNow);
        cKZPush::setGameEnable(true);
        global()->setServerTimeDiff(0);
        global()->setIsLogin(true);
        _ITEM_INFO bean = Item(kBean, 1);
        std::strncpy(bean.nameKey, "i_bean", sizeof(bean.nameKey));
        loadItems({bean, Item(kChest, 1)});
        _CUBE_DATA_INFO row{};
        // This row ties chest 700 to cube item 900. It has to be written before load() below reads
        // the file.
        row.nKey = kChest;
        row.nCubeId = kBean;
        ASSERT_TRUE(writeRecords("Data/CubeData.dat", std::vector<_CUBE_DATA_INFO>{row}));
        tables->getTarnelItem()->load();
        loadTexts({{"t_cube", "##ITEMNAME## is open"}, {"t_msg", "Start one"}, {"i_bean", "Gold bean"}});
        // Notification ids grow with the slot: slot 0 uses 1101 and 1115, slot 2 uses 1103 and
        // 1117. Only these two slots have rows, so tests that check such a notification place
        // their cube in one of them.
        loadPush({Row(1101, "t_cube", {"t_cube"}, 1), Row(1103, "t_cube", {"t_cube"}, 1),
                  Row(1115, "t_cube", {"t_cube"}, 24), Row(1117, "t_cube", {"t_cube"}, 24),
                  Row(1107, "t_msg", {"t_msg"}, 5)});
        // The popup records its live instance in a static, and a pointer left by an earlier test
        // would make the nullptr checks below meaningless.
        V49ChestOpenPopup::isAlive = nullptr;
        V49ChestOpenPopup::openRequestTime = 0;
        ASSERT_TRUE(writeSpr("spr/Inventory_Cube.q7spr", itemstest::CubeQueueLayouts()));
        ASSERT_TRUE(writeSpr(V49ChestOpenPopup::kFile, itemstest::RevealLayouts()));
        ASSERT_TRUE(writeSpr(V49ChestOpenPopup::kCommonFile, itemstest::RevealCommonLayouts()));
        ASSERT_TRUE(writeFile("Data/CardPackSpr.dat", itemstest::CardPackRows()));
        ASSERT_TRUE(tables->LoadCardPackSprData("Data/CardPackSpr.dat"));
    }
    void TearDown() override {
        magicBeanLayer::displayLayer = nullptr;
        V49ChestOpenPopup::isAlive = nullptr;
        global()->setIsDirectRecieve(false);
        global()->setShowCubeInventoryFull(false);
        // The direct reward is kept in the global object, so a mail uid from the reveal test would
        // otherwise still be there for the next one.
        global()->m_stDirectGetMailBoxInfo = MailBoxInfo{};
        inventory()->ClearCubeItemList();
        // These are the two mails that the reveal test adds to the shared mail box.
        cMailBox::sharedClass()->removeMailbox(501);
        cMailBox::sharedClass()->removeMailbox(502);
        cNavigationSystem::sharedClass()->clearCurrencyType();
        cKZPush::setGameEnable(false);
        CancelAllOnTheJavaSide();
        testjvm::resetJavaSide();
        UtilTablesFixture::TearDown();
        gfx::Clock::clearOverride();
        // A variable that was not set before is removed rather than set to an empty string, and
        // tzset then makes the C library read the restored state.
        if (m_hadTz) setenv("TZ", m_tz.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    void loadPush(const std::vector<ClientPush>& rows) {
        ASSERT_TRUE(writeFile("Data/Clientpush.dat", clientpush::File(rows)));
        ASSERT_TRUE(tables->LoadClientPushData("Data/Clientpush.dat"));
    }
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    static cInventory* inventory() { return global()->getInventory(); }
    static int64_t directMail() {
        const int64_t uid = global()->m_stDirectGetMailBoxInfo.mailUID;
        return uid;
    }
    // Counts the cubes in the inventory, whether they wait or grow.
    static int held() {
        std::vector<cCubeItem*> cubes;
        inventory()->GetHasMagicBean(&cubes);
        return static_cast<int>(cubes.size());
    }
    // Puts a header with the id in front of the body and passes it to the handler as one received
    // message. OnReceive takes a writable buffer, hence the non-const string, which stays alive
    // for the whole call.
    void send(int id, const nettest::Fields& body) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        handler.OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    // Sends cubes as newly won ones. The count here has 32 bits, while the full cube list starts
    // with a 16-bit count, so the two bodies are not interchangeable.
    void give(const std::vector<CUBE_INFO>& cubes) {
        nettest::Fields body;
        body.i32(static_cast<int32_t>(cubes.size()));
        for (const CUBE_INFO& cube : cubes) body.rec(cube);
        send(cCubeMessage::kCubeGet, body);
    }
    /// A shown queue layer standing in the lobby.
    magicBeanLayer* showQueue() {
        magicBeanLayer* layer = magicBeanLayer::create("spr/Inventory_Cube.q7spr", "new_cube");
        if (layer) cSceneManager::sharedClass()->getCurScene()->addChild(layer);
        return magicBeanLayer::displayLayer == layer ? layer : nullptr;
    }
    // Runs whole frames of 0.05 s. Adding 0.5 before the cast rounds to the nearest count, so 0.15
    // s gives 3 frames even if the division lands just below 3.
    static void step(float seconds) { gfx::test::stepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    cCubeMessage handler;

private:
    bool m_hadTz = false;
    std::string m_tz;
};

TEST_F(CubeMessageTest, TheListReplacesTheCubesAndAShortBodyChangesNone) {
    // Cube 9 is there only to be replaced by the list that follows.
    give({Cube(9, 3)});
    nettest::Fields list;
    // Cube 1 has open time 0 and waits, while cube 2 opens in 60 s. Two cubes are held, but only
    // one of them can cause the waiting reminder.
    list.u16(2).rec(Cube(1, 0)).rec(Cube(2, 1, kNow + 60));
    send(cCubeMessage::kCubeList, list);
    EXPECT_EQ(held(), 2);
    EXPECT_EQ(inventory()->GetCubeItem(9), nullptr) << "the list replaces every cube";
    ASSERT_NE(inventory()->GetCubeItem(1), nullptr);
    // Cubes from the full list are not marked as new, unlike those that arrive through kCubeGet.
    EXPECT_FALSE(inventory()->GetCubeItem(1)->getIsNew());
    EXPECT_TRUE(Pending(cCubeMessage::kPushWaiting)) << "the cubes' notifications are rescheduled: cube 1 waits";

    nettest::Fields shortList;
    // The count promises three cubes but only one record follows. The body has to be read
    // completely before the inventory is touched, or cubes 1 and 2 would already be lost when the
    // shortage is noticed.
    shortList.u16(3).rec(Cube(5, 2));
    send(cCubeMessage::kCubeList, shortList);
    EXPECT_EQ(held(), 2) << "an unreadable list changes no cube";
    EXPECT_NE(inventory()->GetCubeItem(1), nullptr);
}

TEST_F(CubeMessageTest, NewCubesScheduleTheWaitingReminderOnlyForTheOneHeldCube) {
    const struct {
        std::vector<CUBE_INFO> cubes;
        bool reminder;
    } rows[] = {{{Cube(1, 0), Cube(2, 1)}, false}, {{Cube(1, 0)}, true}};
    for (const auto& row : rows) {
        // Cubes and notifications both carry over between rows, so each row starts from none.
        inventory()->ClearCubeItemList();
        CancelAllOnTheJavaSide();
        give(row.cubes);
        long long delay = 0;
        EXPECT_EQ(Pending(cCubeMessage::kPushWaiting, &delay), row.reminder) << row.cubes.size();
        if (row.reminder) {
            // 14400 s is four hours, which puts the reminder at 14:00 UTC.
            EXPECT_EQ(delay, 14400);
        }
        EXPECT_TRUE(inventory()->GetCubeItem(1)->getIsNew());
    }
}

TEST_F(CubeMessageTest, TheFourthCubeSetsTheFullFlagOnlyInTheGameScene) {
    magicBeanLayer* layer = showQueue();
    ASSERT_NE(layer, nullptr);
    give({Cube(1, 0), Cube(2, 1), Cube(3, 2), Cube(4, 3)});
    EXPECT_FALSE(global()->getShowCubeInventoryFull()) << "in the lobby";
    // Emptying the inventory makes the count start again at zero, so that the next three cubes
    // stay below the limit.
    inventory()->ClearCubeItemList();
    registerRecording({SCENE_INGAME});
    showScene(SCENE_INGAME);
    give({Cube(1, 0), Cube(2, 1), Cube(3, 2)});
    EXPECT_FALSE(global()->getShowCubeInventoryFull()) << "three held";
    // The fourth cube comes in a message of its own, which shows that the number held decides and
    // not the number received.
    give({Cube(4, 3)});
    EXPECT_TRUE(global()->getShowCubeInventoryFull()) << "the fourth in the game scene";
    ASSERT_EQ(layer->getSlots().size(), 4u) << "each new cube gets its view";
    // Cube n was sent with slot n - 1, so its view must report that same slot.
    for (int64_t uid : {1, 2, 3, 4}) EXPECT_EQ(layer->getItembyIndex(uid)->getSlotIndex(), uid - 1);
}

TEST_F(CubeMessageTest, GrowthStartSchedulesTheSlotsNotificationsAndCancelsTheReminder) {
    magicBeanLayer* layer = showQueue();
    ASSERT_NE(layer, nullptr);
    give({Cube(7, 2)});
    // The single waiting cube has set the reminder. This has to hold first, or its absence further
    // down would prove nothing.
    ASSERT_TRUE(Pending(cCubeMessage::kPushWaiting));
    ASSERT_NE(layer->getItembyIndex(7), nullptr);
    EXPECT_EQ(layer->getItembyIndex(7)->getState(), 2);
    nettest::Fields begin;
    // The body holds the cube's uid, its open time and two 32-bit values, the first of which ends
    // up in rewardTableIndex.
    begin.i64(7).i64(kNow + 3600).i32(55).i32(0);
    send(cCubeMessage::kAssemblyBegin, begin);
    // The record is copied and its fields read into locals, because the EXPECT macros take
    // references and completeTime is a packed field.
    const CUBE_INFO record = *inventory()->GetCubeItem(7)->GetCubeItem();
    const int64_t openTime = record.completeTime;
    const int32_t timeRecord = record.rewardTableIndex;
    EXPECT_EQ(openTime, kNow + 3600);
    EXPECT_EQ(timeRecord, 55);
    long long delay = 0;
    std::string title;
    ASSERT_TRUE(Pending(1103, &delay, &title));
    // The delay is the open time minus the clock: kNow + 3600 - kNow.
    EXPECT_EQ(delay, 3600);
    // The title comes from the push text, with the cube item's own name put in place of the token.
    EXPECT_EQ(title, "Gold bean is open");
    ASSERT_TRUE(Pending(1117, &delay));
    // The second notification follows 24 hours after the opening, 90000 s from now.
    EXPECT_EQ(delay, 3600 + 24 * 3600);
    // The only held cube is growing now, so nothing is left to remind the player of.
    EXPECT_FALSE(Pending(cCubeMessage::kPushWaiting));
    EXPECT_EQ(layer->getItembyIndex(7)->getState(), 4) << "the slot shows the growing cube";

    nettest::Fields unknown;
    unknown.i64(99).i64(kNow).i32(1).i32(0);
    send(cCubeMessage::kAssemblyBegin, unknown);
    EXPECT_EQ(layer->getItembyIndex(7)->getState(), 4) << "an unknown cube changes nothing";
}

TEST_F(CubeMessageTest, GrowthStartsWithOpenTimesAtTheEndsOfTheRange) {
    magicBeanLayer* layer = showQueue();
    ASSERT_NE(layer, nullptr);
    // At these ends the plain difference between open time and clock does not fit in 64 bits:
    // INT64_MAX - INT64_MIN is 2^64 - 1. Signed overflow is undefined in C++, so neither the
    // scheduling nor the count-down may simply subtract.
    const struct {
        const char* name;
        int64_t uid;
        int slot;
        int64_t clock, open;
    } rows[] = {
        {"an open time at the top, a clock at the bottom", 7, 0, INT64_MIN, INT64_MAX},
        {"an open time at the bottom, a clock at the top", 8, 2, INT64_MAX, INT64_MIN},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops what the first row scheduled, so the checks after the loop see only the second
        // row, whose cube is in slot 2.
        CancelAllOnTheJavaSide();
        global()->setServerTime(row.clock);
        give({Cube(row.uid, row.slot)});
        nettest::Fields begin;
        begin.i64(row.uid).i64(row.open).i32(55).i32(0);
        send(cCubeMessage::kAssemblyBegin, begin);
        const int64_t complete = inventory()->GetCubeItem(row.uid)->GetCubeItem()->completeTime;  // a packed field
        EXPECT_EQ(row.open, complete);
        // Runs 22 frames, a little over one second.
        step(1.1f);  // the slot's count-down runs on the same times
    }
    EXPECT_FALSE(Pending(cCubeMessage::kPushReady + 2)) << "an open time long passed notifies nothing";
    EXPECT_FALSE(Pending(cCubeMessage::kPushReadyLater + 2));
}

TEST_F(CubeMessageTest, TheEndCancelsTheSlotsNotificationsAndRevealsTheMailsOneAtATime) {
    magicBeanLayer* layer = showQueue();
    ASSERT_NE(layer, nullptr);
    give({Cube(7, 2)});
    nettest::Fields begin;
    begin.i64(7).i64(kNow + 10).i32(1).i32(0);
    send(cCubeMessage::kAssemblyBegin, begin);
    // The mails must be in the mail box before the end message names them. Their currency values,
    // 101 and 102, differ so that the two rewards stay distinct.
    for (int64_t uid : {501, 502}) {
        MailBoxInfo mail{};
        mail.mailUID = uid;
        mail.itemInfoUID = 0;
        mail.currencyValue = uid - 400;
        cMailBox::sharedClass()->AddMailboxInfo(mail);
    }
    nettest::Fields end;
    // After the uid and a 32-bit value come a 16-bit count and the uids of the reward mails, in
    // the order in which they are revealed.
    end.i64(7).i32(0).u16(2).i64(501).i64(502);
    send(cCubeMessage::kAssemblyEnd, end);
    EXPECT_EQ(inventory()->GetCubeItem(7), nullptr);
    EXPECT_FALSE(Pending(1103));
    EXPECT_FALSE(Pending(1117));
    EXPECT_EQ(layer->getItembyIndex(7), nullptr) << "its view is removed";
    // The layer names count from 1, so slot 2 is queue3.
    EXPECT_EQ(layer->getControl("<_layer>queue3")->getChildByTag(magicBeanSlotLayer::kTag), nullptr);
    EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr) << "the reveal waits 0.1 s";
    // Three frames of 0.05 s carry the clock past the 0.1 s wait.
    step(0.15f);
    ASSERT_NE(V49ChestOpenPopup::isAlive, nullptr);
    EXPECT_EQ(directMail(), 501) << "the first mail only";
    EXPECT_EQ(global()->getDirectRewardType(), cCubeMessage::kDirectKind);
    // Mail 501 left the list when its reveal began, and 502 stays queued until the next call.
    EXPECT_EQ(handler.getRewardList().size(), 1u);
    // Called by hand here to move the chain on: it takes the next uid from the list and makes it
    // the direct mail.
    handler.DirectGetEffectForGoodsCubeRewardPopup();
    EXPECT_EQ(directMail(), 502);
    EXPECT_TRUE(handler.getRewardList().empty());
}

TEST_F(CubeMessageTest, WithoutAShownQueueTheEndRemovesTheCubeButRevealsNothing) {
    // The base fixture's entry for the room is swapped for a real cRoomScene, since the cube flag
    // belongs to that class.
    manager->_RemoveScene(SCENE_ROOM);
    manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
    cRoomScene::get()->setCubeFlag(1);
    give({Cube(7, 1)});
    nettest::Fields end;
    end.i64(7).i32(0).u16(1).i64(501);
    send(cCubeMessage::kAssemblyEnd, end);
    // Waits twice the reveal delay, so that a missing popup means none was scheduled and not that
    // it is merely late.
    step(0.2f);
    EXPECT_EQ(inventory()->GetCubeItem(7), nullptr);
    EXPECT_EQ(cRoomScene::get()->getCubeFlag(), 0) << "the ended queued cube clears the room's cube flag";
    EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr);
    EXPECT_FALSE(Pending(cCubeMessage::kPushWaiting)) << "no cube is held";
}

TEST_F(CubeMessageTest, OpenAtOnceRevealsOnThePopupLayerOnlyWithMails) {
    nettest::Fields none;
    none.i32(kChest).i32(0).u16(0);
    send(cCubeMessage::kOpenImmediately, none);
    step(0.1f);
    EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr) << "an empty mail list opens nothing";
    nettest::Fields truncated;
    // The count says two mails but only one uid follows. The whole message is dropped, and not
    // even the uid that could be read may stay in the reward list.
    truncated.i32(kChest).i32(0).u16(2).i64(501);
    send(cCubeMessage::kOpenImmediately, truncated);
    step(0.1f);
    EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr);
    EXPECT_TRUE(handler.getRewardList().empty());
    nettest::Fields some;
    // No queue layer is shown and the test adds no mail with the uid -1, yet one listed uid is
    // enough to open the reveal.
    some.i32(kChest).i32(0).u16(1).i64(-1);
    send(cCubeMessage::kOpenImmediately, some);
    step(0.1f);
    EXPECT_NE(V49ChestOpenPopup::isAlive, nullptr);
}

TEST_F(CubeMessageTest, TheOverchargePushesItsCurrencyType) {
    nettest::Fields body;
    body.i32(3).i64(0);
    send(cCubeMessage::kCurrencyOvercharge, body);
    nettest::Fields shortBody;
    // The 64-bit value after the type is missing, so type 4 must not reach the list even though it
    // could be read by itself.
    shortBody.i32(4);
    send(cCubeMessage::kCurrencyOvercharge, shortBody);
    EXPECT_EQ(cNavigationSystem::sharedClass()->getCurrencyTypeList(), std::vector<int>{3});
}

}  // namespace
