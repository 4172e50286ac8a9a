// @file Tests of one collection exchange: its window and timer, material counts, completion and material matches.
#include "data/cExchangeInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "rules/TarnelItemRecords_clan.h"
#include "tests/data/ModelFixture.h"

namespace {

/// One slot of an exchange row: item id, grade, count.
struct Slot {
    int32_t item;
    int32_t grade;
    int32_t count;
};

// The fields go in by byte offset over a zeroed record, so the rows follow the file layout and not
// the struct's member names. The copies use memcpy because offsets such as 20 and 28 are not
// aligned for 8-byte values.
NEW_COLLECTION_INFO Exchange(int id, int type, int achieveCount, int64_t start, int64_t end, int group,
                             const std::vector<Slot>& slots) {
    NEW_COLLECTION_INFO row = modeltest::Zeroed<NEW_COLLECTION_INFO>();
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&row);
    const int32_t on = 1;
    std::memcpy(bytes + 0, &id, 4);
    std::memcpy(bytes + 4, &on, 4);
    std::memcpy(bytes + 12, &type, 4);
    std::memcpy(bytes + 16, &achieveCount, 4);
    std::memcpy(bytes + 20, &start, 8);
    std::memcpy(bytes + 28, &end, 8);
    std::memcpy(bytes + 64, &group, 4);
    // Slots start at byte 120 and lie 80 bytes apart, so the second one begins at 200. Just the
    // first 12 bytes of a slot are written, in the member order of Slot, and entries after the
    // sixth are dropped.
    for (size_t i = 0; i < slots.size() && i < 6; ++i) std::memcpy(bytes + 120 + 80 * i, &slots[i], sizeof(Slot));
    return row;
}

class ExchangeInfoTest : public modeltest::ItemTablesTest {
protected:
    // The table singleton outlives a single test, so it is purged here to keep one test's exchange
    // rows out of the next. The base class is torn down afterwards.
    void TearDown() override {
        cSingleton<cDataFileManager>::purgeSharedClass();
        ItemTablesTest::TearDown();
    }
    // Old tables are cleared before the new rows are loaded. A failed ASSERT in this helper leaves
    // just the helper, so the calling test still runs on, without its rows.
    void serveExchanges(const std::vector<NEW_COLLECTION_INFO>& rows) {
        cDataFileManager* tables = cDataFileManager::sharedClass();
        tables->clearData();
        ASSERT_TRUE(tables->getTarnelItem()->LoadNewCollection(serve("Exchange.dat", rows).c_str()));
    }
    // The card goes into the global inventory, where the exchanges look for it. The returned
    // pointer lets a test change the card later, and the exchange shows such a change after its
    // next update().
    cCardTarnelItem* addCard(int64_t uid, int itemId, int64_t copies, bool locked) {
        auto* card = new cCardTarnelItem(uid, itemId, 1);
        card->GetHaveItem()->nCount = copies;
        card->setIsLock(locked);
        global->getInventory()->AddCardItem(card);
        return card;
    }
};

TEST_F(ExchangeInfoTest, AWindowNotYetOpenWaitsForItsStartThenCounts) {
    serveExchanges({Exchange(7, 2, 3, kNow + 100, kNow + 500, 1, {{20001, 0, 2}})});
    addCard(1, 20001, 3, false);
    cExchangeInfo exchange(7, false);
    exchange.update();
    EXPECT_EQ(exchange.getExchangeState(), 0) << "before its start";
    // The delay is the distance to the next change of state, here start - now = 100 seconds.
    EXPECT_FLOAT_EQ(exchange.getTimerDelay(), 100.0f) << "the timer waits for the start";

    setNow(kNow + 100);
    // The timer callback is called by hand instead of waiting. It recomputes the state and sets
    // the next delay itself, as no update() comes before the checks below.
    exchange.callTimer(0.0f);
    EXPECT_EQ(exchange.getExchangeState(), 4) << "open, 3 copies for 2 needed";
    EXPECT_FLOAT_EQ(exchange.getTimerDelay(), 400.0f) << "the timer now waits for the end";
    EXPECT_EQ(exchange.getExchangeLeftTime(), 400);

    setNow(kNow + 500);
    exchange.update();
    EXPECT_EQ(exchange.getExchangeState(), 0) << "after its end";
    // A delay of -1 means that no further change is awaited, while the left time stops at 0 and
    // does not turn negative.
    EXPECT_FLOAT_EQ(exchange.getTimerDelay(), -1.0f);
    EXPECT_EQ(exchange.getExchangeLeftTime(), 0);
    // The exchange is a local object, so its timer is stopped before the object goes out of scope.
    exchange.stopTimer();
}

TEST_F(ExchangeInfoTest, AWindowAtTheLimitsOfTheClockCountsWithoutWrapping) {
    // The first row spans the whole 64-bit range, so end - start does not fit in an int64_t. In
    // the second row end - now would wrap round to a large positive number and make a long
    // finished exchange look open.
    serveExchanges({Exchange(8, 2, 3, INT64_MIN, INT64_MAX, 1, {{20001, 0, 2}}),
                    Exchange(9, 2, 3, INT64_MIN, INT64_MIN + 1, 1, {{20001, 0, 2}})});
    cExchangeInfo open(8, false);
    open.update();
    EXPECT_EQ(open.getExchangeLeftTime(), INT64_MAX - kNow);
    // Just the sign is checked, because a float cannot hold a delay of this size exactly.
    EXPECT_GT(open.getTimerDelay(), 0.0f) << "the timer waits for the far end";
    open.stopTimer();
    cExchangeInfo over(9, false);
    over.update();
    EXPECT_EQ(over.getExchangeLeftTime(), 0) << "ended long ago";
    over.stopTimer();
}

TEST_F(ExchangeInfoTest, EarlierCompletionsAndLockedCardsLowerTheCount) {
    serveExchanges({Exchange(8, 2, 3, kNow - 10, kNow + 100, 1, {{20001, 0, 2}})});
    cCardTarnelItem* card = addCard(1, 20001, 5, true);
    cExchangeInfo exchange(8, false);
    exchange.update();
    // The server record tells how often the exchange was completed. Every completion uses up the
    // needed count of each material, so it is subtracted from what the player owns.
    stNewCollection record;
    record.collectUID = 8;
    record.complete = 1;
    exchange.setServerInfo(&record);
    exchange.update();
    EXPECT_EQ(exchange.getMaterialCollectingCount(0), 0) << "locked card not counted, 2 x 1 subtracted: -2 shown as 0";
    EXPECT_EQ(exchange.getExchangeState(), 2);
    card->setIsLock(false);
    exchange.update();
    // With the card unlocked the count is 5 - 2 x 1 = 3. It may exceed the 2 that are needed, as
    // it is cut off at zero but not at the need.
    EXPECT_EQ(exchange.getMaterialCollectingCount(0), 3);
    EXPECT_EQ(exchange.getExchangeState(), 4);

    record.complete = 3;
    exchange.setServerInfo(&record);
    // The finished state appears straight after setServerInfo, without an update() in between.
    EXPECT_EQ(exchange.getExchangeState(), 1) << "completed achieveCount times";
    exchange.update();
    EXPECT_EQ(exchange.getExchangeState(), 1) << "done stays done";
    // A finished exchange shows the needed count itself. The usual sum, 5 - 2 x 3 = -1, would show
    // 0.
    EXPECT_EQ(exchange.getMaterialCollectingCount(0), 2) << "shown fully collected";
    std::vector<int64_t> uids;
    exchange.getMaterialTypeLevelList(uids);
    // The list holds the uids of the owned cards, here 1, and not the item id 20001.
    EXPECT_EQ(uids, (std::vector<int64_t>{1}));
    exchange.stopTimer();
}

TEST_F(ExchangeInfoTest, OtherTypesCountTheGlobalStatesAccomplishValues) {
    // The third argument is the achieve count and the second the type: type 3 reads its progress
    // from the accomplish values, where the type 2 rows of the other tests count owned cards.
    serveExchanges({Exchange(11, 3, 9, kNow - 10, kNow + 100, 1, {{20001, 0, 2}, {20002, 0, 3}})});
    addCard(1, 20001, 7, false);  // owned cards do not count for type 3
    stNewCollection accomplished;
    accomplished.collectUID = 11;
    accomplished.accomplish[0] = 5;
    accomplished.accomplish[1] = 1;
    accomplished.accomplish[2] = 40;  // beyond the exchange's materials
    stNewCollection other;
    other.collectUID = 12;
    other.accomplish[1] = 90;
    // A record of another exchange is filed first, so the lookup has to go by collectUID. Taking
    // whichever record is there would show 90 for the second material.
    global->AddExchangeAccomplish(other);
    cExchangeInfo exchange(11, false);
    exchange.update();
    EXPECT_EQ(exchange.getMaterialCollectingCount(0), 0) << "no record for the id yet";
    EXPECT_EQ(exchange.getExchangeState(), 2);

    global->AddExchangeAccomplish(accomplished);
    stNewCollection record;
    record.collectUID = 11;
    record.complete = 1;
    exchange.setServerInfo(&record);
    exchange.update();
    EXPECT_EQ(exchange.getMaterialCollectingCount(0), 3) << "5 accomplished less 2 x 1 completion";
    EXPECT_EQ(exchange.getMaterialCollectingCount(1), 0) << "1 - 3 x 1 is below zero: shown as 0";
    // A material counts as collected when its shown count reaches its need. The first has 3 of 2
    // and the second 0 of 3, which gives one collected and the partly filled state 3.
    EXPECT_EQ(exchange.getMaterialCollectedCount(), 1);
    EXPECT_EQ(exchange.getExchangeState(), 3);

    accomplished.accomplish[1] = 6;
    // A second record with the same collectUID replaces the first one. The second material then
    // shows 6 - 3 x 1 = 3; had the values been added up it would be 7 - 3 = 4.
    global->AddExchangeAccomplish(accomplished);
    exchange.update();
    EXPECT_EQ(exchange.getMaterialCollectingCount(1), 3);
    EXPECT_EQ(exchange.getExchangeState(), 4);
    exchange.stopTimer();
}

TEST_F(ExchangeInfoTest, MaterialsMatchAndEmptySlots) {
    serveExchanges({Exchange(9, 2, 1, kNow - 10, kNow + 100, 2, {{5, 1, 1}, {20001, 2, 1}}),
                    Exchange(10, 2, 1, kNow - 10, kNow + 100, 1, {})});
    cExchangeInfo exchange(9, false);
    // The row has room for six slots, but the zeroed ones do not count as materials.
    EXPECT_EQ(exchange.getMaterialCount(), 2);
    EXPECT_TRUE(exchange.checkMaterial(5, 3)) << "ids below 10,000 match whatever the grade";
    EXPECT_FALSE(exchange.checkMaterial(20001, 3));
    EXPECT_TRUE(exchange.checkMaterial(20001, 2));
    // Index 6 lies just past the last slot and gets 0 instead of a read beyond the row.
    EXPECT_EQ(exchange.getMaterialNeedCount(6), 0);

    cExchangeInfo empty(10, false);
    empty.update();
    EXPECT_EQ(empty.getMaterialCount(), 0);
    // With no materials there is none left to collect, so the open window alone leads to state 4.
    EXPECT_EQ(empty.getExchangeState(), 4) << "nothing needed: all collected once open";
    // No row has the id 99. The object can still be built and updated, and it stays in state 0
    // with kind 0.
    cExchangeInfo missing(99, false);
    missing.update();
    EXPECT_EQ(missing.getExchangeState(), 0);
    EXPECT_EQ(missing.getExchangeKind(), 0);
    empty.stopTimer();
}

}  // namespace
