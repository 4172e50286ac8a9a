// @file Tests of the mileage shop's offer list (grade filter, order, rows of six) and its daily reset.
#include "items/cMileageShopPopup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "CardListFixture.h"
#include "data/GlobalClientRecords.h"
#include "rules/TarnelItemRecords_shop.h"

namespace itemstest {
namespace {

struct MileageTables : TarnelItemManager {
    using TarnelItemManager::m_mapMileageItem;
};

_MILEAGEITEM Offer(int id, int itemId, int gradeHigh = 0, int gradeLow = 0, int limit = 1, int listed = 1) {
    _MILEAGEITEM row{};
    row.nId = id;
    auto put = [&row](size_t offset, int32_t value) {
        std::memcpy(reinterpret_cast<uint8_t*>(&row) + offset, &value, sizeof(value));
    };
    put(4, gradeHigh);
    put(8, gradeLow);
    put(12, itemId);
    put(20, limit);
    put(74, listed);
    return row;
}

class MileageShopTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        cMileageShopPopup::m_sortType = 0;
        cMileageShopPopup::m_sortOrder = 0;
    }
    void TearDown() override {
        offers().clear();
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->SetMileageShopInfo({});
        global->setCardMileageShopNextResetTime(0);
        cMileageShopPopup::m_sortType = 0;
        cMileageShopPopup::m_sortOrder = 0;
        CardListFixture::TearDown();
    }
    std::map<int, _MILEAGEITEM>& offers() { return itemTable(&MileageTables::m_mapMileageItem); }
    void add(const _MILEAGEITEM& row) { offers()[row.nId] = row; }
    static void bought(int id, int count, int64_t period = 0) {
        _USER_MILEAGE_SHOP_INFO record;
        record.itemId = id;
        record.buyCount = count;
        record.periodTime = period;
        cSingleton<cGlobal>::sharedClass()->UpdateUserMileageShopInfo(record);
    }
};

TEST_F(MileageShopTest, TheGradeBoundsTheItemAndTheListedFlagChooseTheOffers) {
    add(Offer(1, kCard));
    add(Offer(2, kCard, 3, 2));     // grades 2 to 3
    add(Offer(3, kCard, 0, 5));     // grade 5 and up
    add(Offer(4, kCard, 0, 0, 1, 0));  // not listed
    add(Offer(5, 999));             // no such item
    add(Offer(6, kCard, 2, 0));     // grade 2 and below
    struct Case {
        int grade;
        std::vector<int> ids;
    };
    for (const Case& c : {Case{2, {6, 2, 1}}, Case{5, {3, 1}}, Case{0, {1}}, Case{7, {1}}}) {
        const auto rows = cMileageShopPopup::OfferRows(c.grade);
        std::vector<int> ids;
        for (const auto& row : rows) ids.insert(ids.end(), row.begin(), row.end());
        EXPECT_EQ(ids, c.ids) << "grade " << c.grade;
    }
}

TEST_F(MileageShopTest, SoldOutOffersGoLastAndTheSortFieldAndOrderApply) {
    // Maximum luck 30 / 10 / 10, discount 5 / 5 / 20.
    add(Offer(1, kCard));
    add(Offer(2, kCardB));
    add(Offer(3, kCardC, 0, 0, 2));
    add(Offer(4, kCard, 0, 0, 2));
    bought(4, 2);  // sold out
    bought(3, 1);  // one left
    struct Case {
        int type, order;
        std::vector<int> ids;
    };
    for (const Case& c : {Case{1, 0, {1, 3, 2, 4}}, Case{1, 1, {3, 2, 1, 4}}, Case{2, 0, {3, 2, 1, 4}},
                          Case{0, 0, {3, 2, 1, 4}}}) {
        cMileageShopPopup::m_sortType = c.type;
        cMileageShopPopup::m_sortOrder = c.order;
        const auto rows = cMileageShopPopup::OfferRows(1);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], c.ids) << c.type << "/" << c.order;
    }
}

TEST_F(MileageShopTest, OffersAreCutIntoRowsOfSix) {
    for (int id = 1; id <= 13; ++id) add(Offer(id, kCard));
    const auto rows = cMileageShopPopup::OfferRows(1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<int>{13, 12, 11, 10, 9, 8})) << "equal values: the larger id first";
    EXPECT_EQ(rows[2], (std::vector<int>{1}));
}

TEST_F(MileageShopTest, TheResetMovesByWholeDaysAndClearsOnlyOlderPeriods) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const int64_t day = cMileageShopPopup::kResetPeriod;
    global->setCardMileageShopNextResetTime(10 * day);
    bought(1, 3, 9 * day);
    for (int64_t now = 9 * day; now < 10 * day; now += day / 4) EXPECT_FALSE(cMileageShopPopup::ApplyDailyReset(now));
    EXPECT_EQ(global->GetUserMileageShopInof(1)->buyCount, 3);

    // Two and a half days late: the next reset is the one after now.
    EXPECT_TRUE(cMileageShopPopup::ApplyDailyReset(12 * day + day / 2));
    EXPECT_EQ(global->getCardMileageShopNextResetTime(), 13 * day);
    EXPECT_EQ(global->GetUserMileageShopInof(1)->buyCount, 0);
    EXPECT_EQ(static_cast<int64_t>(global->GetUserMileageShopInof(1)->periodTime), 12 * day);
    bought(2, 1, 12 * day);
    EXPECT_TRUE(cMileageShopPopup::ApplyDailyReset(13 * day)) << "exactly at the reset time";
    EXPECT_EQ(global->getCardMileageShopNextResetTime(), 14 * day);
    EXPECT_EQ(global->GetUserMileageShopInof(2)->buyCount, 0);
}

}  // namespace
}  // namespace itemstest
