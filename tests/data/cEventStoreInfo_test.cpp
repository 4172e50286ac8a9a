// @file Tests of a sale event: its record byte for byte, the window, marks, prices and bonus rewards.
#include "data/cEventStoreInfo.h"

#include <gtest/gtest.h>

#include "tests/data/ModelFixture.h"

namespace {

using modeltest::BytesOf;
using modeltest::ReadLE;
using modeltest::Zeroed;

// The record is checked through its raw bytes: distinct values go in by field name and come out by
// fixed offset, so a field that moves or changes width fails here even though the code still
// compiles.
TEST(cEventStoreInfoRecord, GoldenBytesOfTheSaleEvent) {
    EVENT_STORE_INFO info = Zeroed<EVENT_STORE_INFO>();
    info.eventStoreSeq = 0x0102030405060708LL;
    info.sellPriceValue = 0x11;
    info.durationValue = 0x2233;
    // The last slots are used on purpose. Index 9 found at offset 76 pins the place of the whole
    // array, which an entry at index 0 would not do.
    info.rewardItemInfoUID[9] = 0x44;
    info.end_DateTime = 0x55;
    info.reward_option[0] = 0x66;
    info.clientspeechbubble[0] = 'b';
    info.rewardItemCount[9] = 0x77;
    info.buyLimit = 0x0A0B0C0D;
    const std::vector<uint8_t> bytes = BytesOf(info);
    // This is an ASSERT because the reads below reach the end of the record: buyLimit takes 4
    // bytes from offset 261, which ends exactly at 265. With a shorter vector they would run past
    // it.
    ASSERT_EQ(265u, bytes.size());
    EXPECT_EQ(0x0102030405060708ULL, ReadLE(bytes, 0, 8));
    EXPECT_EQ(0x11u, ReadLE(bytes, 24, 4));
    EXPECT_EQ(0x2233u, ReadLE(bytes, 28, 8));
    EXPECT_EQ(0x44u, ReadLE(bytes, 76, 4));
    EXPECT_EQ(0x55u, ReadLE(bytes, 88, 8));
    EXPECT_EQ(0x66u, ReadLE(bytes, 108, 4));
    EXPECT_EQ('b', bytes[148]);
    // An odd offset such as 249 for a 4-byte value is possible only while the struct stays packed.
    EXPECT_EQ(0x77u, ReadLE(bytes, 249, 4));
    EXPECT_EQ(0x0A0B0C0Du, ReadLE(bytes, 261, 4));
}

using EventStoreTest = modeltest::ModelTest;

TEST_F(EventStoreTest, AliveFromTheStartUpToButNotAtTheEnd) {
    cEventStoreInfo* event = new cEventStoreInfo();
    EVENT_STORE_INFO info = Zeroed<EVENT_STORE_INFO>();
    // The window includes its start and excludes its end, so with an end of kNow + 60 the last
    // living second is kNow + 59.
    info.start_DateTime = kNow;
    info.end_DateTime = kNow + 60;
    event->setStoreInfo(info);
    EXPECT_TRUE(event->isAlive());
    EXPECT_EQ(60, event->getRemaintime());
    setNow(kNow - 1);
    EXPECT_FALSE(event->isAlive());
    setNow(kNow + 59);
    EXPECT_TRUE(event->isAlive());
    setNow(kNow + 60);
    EXPECT_FALSE(event->isAlive()) << "the end second no longer counts";
    setNow(kNow + 61);
    // The time left is not held at 0 once the sale is over: 60 - 61 gives -1.
    EXPECT_EQ(-1, event->getRemaintime());
    info.end_DateTime = INT64_MIN;  // the time left stops at the smallest value
    event->setStoreInfo(info);
    EXPECT_EQ(INT64_MIN, event->getRemaintime());
    EXPECT_FALSE(event->isAlive());
    event->release();
}

TEST_F(EventStoreTest, MarksPricesAndRewardsInSlotOrder) {
    cEventStoreInfo event;
    // The pointer leads to the record the event holds, so the writes below change the event
    // without a call to setStoreInfo.
    EVENT_STORE_INFO* info = event.GetStoreInfo();
    // The unary plus turns the packed field into a plain value, since the test macro takes its
    // arguments by reference and a packed field cannot be bound to one.
    EXPECT_EQ(0, +info->eventStoreSeq) << "zero when created";
    info->eventStoreSeq = 9;
    info->flag_display_state = eDiaEventMark_Best;
    info->sellPriceValue = 300;
    info->sellPriceRate = 30;
    info->durationValue = 1500;
    info->onetime = 1;
    // Slots 0 and 5 have counts but the item ids 0 and -1, so the id decides whether a slot gives
    // a reward. Slots 2 and 7 remain, in that order.
    info->rewardItemInfoUID[0] = 0, info->rewardItemCount[0] = 1;
    info->rewardItemInfoUID[2] = 700, info->rewardItemCount[2] = 3;
    info->rewardItemInfoUID[5] = -1, info->rewardItemCount[5] = 4;
    info->rewardItemInfoUID[7] = 701, info->rewardItemCount[7] = 5;
    EXPECT_EQ(9, event.getSeq());
    EXPECT_TRUE(event.isBest());
    EXPECT_FALSE(event.isHot());
    EXPECT_FALSE(event.isNew());
    EXPECT_TRUE(event.isEventMark(eDiaEventMark_Best));
    EXPECT_TRUE(event.isOnetime());
    EXPECT_EQ(30, event.getEventPriceRate());
    // The bonus is what durationValue adds to the given base amount: 1500 - 1000 = 500.
    EXPECT_EQ(500, event.getBonus(1000));
    // The currency type comes from the argument and the amount from sellPriceValue, so the 999
    // passed in has no effect.
    const Currency price = event.getEventPrice(Currency{CURRENCY_COIN, 999});
    EXPECT_EQ(CURRENCY_COIN, price.type);
    EXPECT_EQ(300, price.amount);
    const std::vector<RewardItem> rewards = event.getRewardItems();
    ASSERT_EQ(2u, rewards.size());
    EXPECT_EQ(700, rewards[0].itemInfoUID);
    EXPECT_EQ(3, rewards[0].count);
    EXPECT_EQ(701, rewards[1].itemInfoUID);
    EXPECT_EQ(5, rewards[1].count);
    EXPECT_EQ(nullptr, event.getChangeItemInfo()) << "no item tables";
}

}  // namespace
