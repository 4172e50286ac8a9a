// @file Tests of the telegram tables: the look-up and the rows of the board, the block and the controller.
#include "ingame/controller/TelegramTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cMapBase.h"

namespace {

struct Receiver {
    int runs = 0;
};

int countRun(Receiver& receiver, defaulTel*, CMessengerObject*) {
    ++receiver.runs;
    return 1;
}

TEST(TelegramTableTest, LookUpFindsOnlyTheIdsOfTheTable) {
    const std::vector<TelegramRow<Receiver>> rows =
        sortedTelegramRows<Receiver>({{30, &countRun, "c"}, {10, &countRun, "a"}, {20, &countRun, "b"}});
    EXPECT_EQ(nullptr, findTelegramRow(std::vector<TelegramRow<Receiver>>{}, 10)) << "empty table";
    const std::vector<std::pair<int, const char*>> cases = {
        {9, nullptr}, {10, "a"}, {15, nullptr}, {20, "b"}, {30, "c"}, {31, nullptr}, {-1, nullptr}};
    for (const auto& [id, name] : cases) {
        const TelegramRow<Receiver>* row = findTelegramRow(rows, id);
        if (!name) {
            EXPECT_EQ(nullptr, row) << id;
            continue;
        }
        ASSERT_NE(nullptr, row) << id;
        EXPECT_STREQ(name, row->name);
        Receiver receiver;
        EXPECT_EQ(1, row->run(receiver, nullptr, nullptr));
        EXPECT_EQ(1, receiver.runs);
    }
}

TEST(TelegramTableTest, RecordsOfAnotherTypeAreRefusedWithNothingRun) {
    struct Other : defaulTel {};
    stPNumTel number;
    number.iValue = 7;
    Other other;
    int seen = 0;
    EXPECT_EQ(1, withTelegramRecord<stPNumTel>(&number, [&](stPNumTel& t) { seen = t.iValue; }));
    EXPECT_EQ(7, seen);
    seen = 0;
    EXPECT_EQ(0, withTelegramRecord<stPNumTel>(&other, [&](stPNumTel&) { seen = 1; }));
    EXPECT_EQ(0, withTelegramRecord<stPNumTel>(nullptr, [&](stPNumTel&) { seen = 1; }));
    EXPECT_EQ(0, seen);
}

/// Every id once, sorted, named, and inside the receiver's id ranges.
template <class Owner, class InRange>
void expectWellFormed(const std::vector<TelegramRow<Owner>>& rows, size_t expectedRows, InRange inRange) {
    EXPECT_EQ(expectedRows, rows.size());
    std::set<int> ids;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TelegramRow<Owner>& row = rows[i];
        EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
        if (i > 0) {
            EXPECT_LT(rows[i - 1].id, row.id);
        }
        ASSERT_NE(nullptr, row.run) << row.id;
        ASSERT_NE(nullptr, row.name) << row.id;
        EXPECT_FALSE(std::string(row.name).empty()) << row.id;
        EXPECT_TRUE(inRange(row.id)) << row.name << " " << row.id;
    }
}

TEST(TelegramTableTest, TheBoardHasOneRowPerTelegram) {
    expectWellFormed(CObjectBoard::telegramTable(), 134u, [](int id) {
        return (id >= 53 && id <= 178) || (id >= 300 && id <= 308) || id == 323 || id == 324;
    });
}

TEST(TelegramTableTest, TheBlockHasOneRowPerTelegram) {
    expectWellFormed(CObjectBlock::telegramTable(), 113u,
                     [](int id) { return id >= 179 && id <= 294 && !(id >= 263 && id <= 265); });
}

TEST(TelegramTableTest, TheControllerHasOneRowPerEffectAndAnswer) {
    // Its ids lie outside the board's and the block's, but for the block alarm's shared number.
    expectWellFormed(cMapBase::telegramTable(), 52u,
                     [](int id) { return id < 53 || id > 294 || id == TELEGRAM::NET_BLOCK_ALARM; });
}

}  // namespace
