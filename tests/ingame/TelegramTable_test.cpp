// @file Tests of the telegram tables: the look-up, the record forms and the rows of the board, block and controller.
#include "ingame/controller/TelegramTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"
#include "ingame/controller/cMapBase.h"

namespace {

// Checks telegram tables from the bottom up: finding a row by id, turning arguments into a record
// and back into a call, and then the real tables of the controller, block and board. Small
// receivers note the arguments they were called with, so a test can tell a refused record from an
// operation that ran. The record tests make a record with Spec::make, then hand it to Spec::run
// with a receiver and compare both sides. The table tests share two helpers, one for the record
// type a row makes and one for ids, names and row count.
struct Receiver {
    int runs = 0;
};

// Ignores the record and the sender, so a row holding it can be run with null for both. The fixed
// 1 is what the look-up test expects back from row->run.
int countRun(Receiver& receiver, defaulTel*, CMessengerObject*) {
    ++receiver.runs;
    return 1;
}

TEST(TelegramTableTest, LookUpFindsOnlyTheIdsOfTheTable) {
    // The ids go in as 30, 10, 20, so they are out of order until sortedTelegramRows has run;
    // findTelegramRow only gets its result.
    const std::vector<TelegramRow<Receiver>> rows =
        sortedTelegramRows<Receiver>({{30, &countRun, "c"}, {10, &countRun, "a"}, {20, &countRun, "b"}});
    EXPECT_EQ(nullptr, findTelegramRow(std::vector<TelegramRow<Receiver>>{}, 10)) << "empty table";
    // A null name means that no row may be found. The misses lie below the first id (9), between
    // two ids (15), past the last (31) and below zero (-1).
    const std::vector<std::pair<int, const char*>> cases = {
        {9, nullptr}, {10, "a"}, {15, nullptr}, {20, "b"}, {30, "c"}, {31, nullptr}, {-1, nullptr}};
    for (const auto& [id, name] : cases) {
        const TelegramRow<Receiver>* row = findTelegramRow(rows, id);
        if (!name) {
            EXPECT_EQ(nullptr, row) << id;
            continue;
        }
        // Stops the test here on a missing row, because the next lines read through the pointer.
        ASSERT_NE(nullptr, row) << id;
        EXPECT_STREQ(name, row->name);
        // A new receiver for each id, so a count of 1 comes from this row alone.
        Receiver receiver;
        EXPECT_EQ(1, row->run(receiver, nullptr, nullptr));
        EXPECT_EQ(1, receiver.runs);
    }
}

// withTelegramRecord gives 1 and calls the lambda when the record has the type asked for. For a
// record of another type, or for null, it gives 0 and leaves the lambda alone.
TEST(TelegramTableTest, RecordsOfAnotherTypeAreRefusedWithNothingRun) {
    struct Other : defaulTel {};
    stPNumTel number;
    number.iValue = 7;
    Other other;
    int seen = 0;
    EXPECT_EQ(1, withTelegramRecord<stPNumTel>(&number, [&](stPNumTel& t) { seen = t.iValue; }));
    EXPECT_EQ(7, seen);
    // Back to 0, because both refused calls below would set 1; the check at the end then covers
    // the two together.
    seen = 0;
    EXPECT_EQ(0, withTelegramRecord<stPNumTel>(&other, [&](stPNumTel&) { seen = 1; }));
    EXPECT_EQ(0, withTelegramRecord<stPNumTel>(nullptr, [&](stPNumTel&) { seen = 1; }));
    EXPECT_EQ(0, seen);
}

// The members bFlag and cLevel are uint8_t while the operation takes bool and char, so values are
// converted on the way in and again on the way out.
struct Pack : defaulTel {
    int32_t iFirst = 0;
    uint8_t bFlag = 0;
    uint8_t cLevel = 0;
};

struct PackReceiver {
    std::vector<int> seen;
    // The parameters after the sender follow the order of the field list: iFirst, bFlag, cLevel.
    // Swapping two fields in the list would swap the arguments.
    void op(int delayMs, CMessengerObject*, int first, bool flag, char level) {
        seen = {delayMs, first, flag ? 1 : 0, level};
    }
    // Stores -1 in second place, which tells this call apart from one of op in the same vector.
    void bare(int delayMs, CMessengerObject*) { seen = {delayMs, -1}; }
};

TEST(TelegramTableTest, ARecordCarriesTheArgumentsInItsMembersAndBackToTheOperation) {
    using Spec = TelegramRecord<Pack, ORVITH_TELEGRAM_FIELDS(Pack, iFirst, bFlag, cLevel)>;
    // make hands over a raw pointer that the caller must delete, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<Pack> pack(Spec::make(-7, true, static_cast<char>(3)));
    EXPECT_EQ(-7, pack->iFirst);
    EXPECT_EQ(1, pack->bFlag);
    EXPECT_EQ(3, pack->cLevel);

    PackReceiver receiver;
    // The last template argument chooses what an unfit record gives. With false the result is 0;
    // with true, as in the null call below, it is 1, but the operation still does not run.
    EXPECT_EQ(1, (Spec::run<PackReceiver, &PackReceiver::op, false>(receiver, pack.get(), nullptr)));
    EXPECT_EQ((std::vector<int>{0, -7, 1, 3}), receiver.seen) << "the members in order, run at once";

    struct Other : defaulTel {};
    Other other;
    // Emptied once for the two calls that follow, so the vector stays empty only if neither of
    // them reached op.
    receiver.seen.clear();
    EXPECT_EQ(0, (Spec::run<PackReceiver, &PackReceiver::op, false>(receiver, &other, nullptr)));
    EXPECT_EQ(1, (Spec::run<PackReceiver, &PackReceiver::op, true>(receiver, nullptr, nullptr))) << "lenient";
    EXPECT_TRUE(receiver.seen.empty());

    // A bare operation has no arguments to carry, so make gives null instead of a record. Its run
    // does not look at the record either: the Other passed below is accepted although the last
    // argument is false.
    EXPECT_EQ(nullptr, TelegramBare<>::make());
    EXPECT_EQ(1, (TelegramBare<>::run<PackReceiver, &PackReceiver::bare, false>(receiver, &other, nullptr)));
    EXPECT_EQ((std::vector<int>{0, -1}), receiver.seen) << "a bare operation runs whatever the record";
}

// The leading number and the text are named separately in the spec, and only the numbers after the
// text go into the field list. The operation gets them as lead, bytes, size, x, y.
struct TextPack : defaulTel {
    int64_t llUser = 0;
    std::string strText;
    int32_t iX = 0;
    int32_t iY = 0;
};

struct TextReceiver {
    long long user = 0;
    std::string text;
    // Starts at -1 because 0 is a valid length here; a -1 left at the end shows that op never ran.
    int length = -1;
    std::vector<int> rest;
    void op(int delayMs, CMessengerObject*, long long lead, char* bytes, int size, int x, int y) {
        user = lead;
        // Copies by size and not up to a zero byte, so a zero inside the text survives.
        text.assign(bytes, static_cast<size_t>(size));
        length = size;
        rest = {delayMs, x, y};
        // Skipped for length 0, where there is no byte to change. For length 5 the operation's
        // buffer becomes "#i\0xy" while pack->strText must still read "hi\0xy".
        if (size > 0) bytes[0] = '#';  // the operation may write into its copy
    }
};

TEST(TelegramTableTest, ATextRecordCarriesTheBytesOfItsLengthAndHandsBackAWritableCopy) {
    using Spec = TelegramTextRecord<TextPack, &TextPack::llUser, &TextPack::strText,
                                    ORVITH_TELEGRAM_FIELDS(TextPack, iX, iY)>;
    // Holds a zero at index 2 and none at the end, so the length passed to make is the only bound.
    // Length 5 takes h, i, zero, x, y and leaves z; length 2 takes "hi".
    const char bytes[] = {'h', 'i', '\0', 'x', 'y', 'z'};
    const std::vector<std::pair<int, std::string>> cases = {
        {5, std::string("hi\0xy", 5)}, {2, "hi"}, {0, ""}};
    for (const auto& [length, expected] : cases) {
        // 1LL << 40 does not fit in 32 bits; cut to its low 32 bits it would be 0, so the checks
        // on the user notice any narrowing.
        std::unique_ptr<TextPack> pack(Spec::make(1LL << 40, bytes, length, -3, 9));
        EXPECT_EQ(1LL << 40, pack->llUser);
        EXPECT_EQ(expected, pack->strText) << "the length counts, not the first zero byte";
        EXPECT_EQ(-3, pack->iX);
        EXPECT_EQ(9, pack->iY);

        TextReceiver receiver;
        EXPECT_EQ(1, (Spec::run<TextReceiver, &TextReceiver::op, false>(receiver, pack.get(), nullptr)));
        EXPECT_EQ(1LL << 40, receiver.user);
        EXPECT_EQ(expected, receiver.text);
        EXPECT_EQ(length, receiver.length);
        EXPECT_EQ((std::vector<int>{0, -3, 9}), receiver.rest);
        EXPECT_EQ(expected, pack->strText) << "the record keeps its text";
    }

    struct Other : defaulTel {};
    Other other;
    TextReceiver receiver;
    EXPECT_EQ(0, (Spec::run<TextReceiver, &TextReceiver::op, false>(receiver, &other, nullptr)));
    EXPECT_EQ(0, (Spec::run<TextReceiver, &TextReceiver::op, false>(receiver, nullptr, nullptr)));
    EXPECT_EQ(-1, receiver.length) << "nothing run";
}

struct ArrayPack : defaulTel {
    char szName[8] = {};
    // The -1 defaults are what remains when make is given a null pointer for the seats.
    int32_t iSeats[3] = {-1, -1, -1};
};

TEST(TelegramTableTest, ArrayMembersTakeACutTextOrTheElementsPointedTo) {
    using Spec = TelegramRecord<ArrayPack, ORVITH_TELEGRAM_FIELDS(ArrayPack, szName, iSeats)>;
    int seats[3] = {4, 5, 6};
    struct Case {
        const char* name;
        int* seats;
        std::string expectedName;
        std::vector<int> expectedSeats;
    };
    // Each null leaves its member at the default: no name gives an empty text, no seats give three
    // times -1. "BackRhombus" is cut to the six letters "BackRh", so bytes 6 and 7 of szName are
    // both zero.
    const std::vector<Case> cases = {
        {"Back", seats, "Back", {4, 5, 6}},
        {"BackRhombus", nullptr, "BackRh", {-1, -1, -1}},  // the last byte stays spare
        {nullptr, seats, "", {4, 5, 6}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ArrayPack> pack(Spec::make(c.name, c.seats));
        EXPECT_EQ(c.expectedName, std::string(pack->szName)) << c.expectedName;
        EXPECT_EQ('\0', pack->szName[7]);
        EXPECT_EQ(c.expectedSeats, std::vector<int>(pack->iSeats, pack->iSeats + 3)) << c.expectedName;
    }
}

/// The record type a row makes for `id`, or null for none (the id must have a row).
template <class Owner>
const std::type_info* rowRecordType(const std::vector<TelegramRow<Owner>>& rows, int id) {
    const TelegramRow<Owner>* row = findTelegramRow(rows, id);
    if (!row) {
        // Null is also the answer for a row without a record, so a missing row has to be reported
        // here; otherwise it would pass wherever null is expected.
        ADD_FAILURE() << "no row " << id;
        return nullptr;
    }
    if (!row->record) return nullptr;
    std::unique_ptr<defaulTel> record(row->record());
    if (!record) {
        ADD_FAILURE() << "a null record " << id;
        return nullptr;
    }
    // typeid on a reference to the base gives the type of the object really made. The type_info
    // outlives the record, so its address may be returned after the record is deleted.
    const defaulTel& made = *record;
    return &typeid(made);
}

/// Each id's row makes a record of the type given (null: none).
template <class Owner>
void expectRecordTypes(const std::vector<TelegramRow<Owner>>& rows,
                       const std::vector<std::pair<int, const std::type_info*>>& cases) {
    for (const auto& [id, type] : cases) {
        const std::type_info* made = rowRecordType(rows, id);
        // Compares the type_info objects and not their addresses, since equal types need not share
        // one address. With no type given, the row must make no record.
        EXPECT_TRUE(type ? made && *made == *type : !made) << id;
    }
}

TEST(TelegramTableTest, ARowMakesTheRecordOfItsDelayedPost) {
    // The match is exact: NET_ADD_LOAN must make a plain defaulTel, which is not the same as the
    // null of a row that makes no record. Two ids may share a record type, as both throw telegrams
    // do.
    expectRecordTypes(cMapBase::telegramTable(), {
        {TELEGRAM::NET_DONE_THROW, &typeid(stNET_DONE_THROW)},
        {TELEGRAM::NET_DONE_THROW_BOMB, &typeid(stNET_DONE_THROW)},
        {TELEGRAM::NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE, &typeid(stNET_TRAVEL_MYLAND_MOVE_CHOICE)},
        {TELEGRAM::INGAME_STORYMODE_GAMERESULT_UI, &typeid(stNET_STORYMODE_GAMERESULT_UI)},
        {TELEGRAM::NET_ADD_LOAN, &typeid(defaulTel)},
        {TELEGRAM::NET_SELECET_CARD, nullptr},
        {TELEGRAM::INGAME_GAMEOVER, nullptr},
        {TELEGRAM::IGNORED, nullptr},
    });
    // The block's rows make the record its post carries, which may derive from the one the row reads.
    expectRecordTypes(CObjectBlock::telegramTable(), {
        {BLOCK_TELEGRAM::BLOCK_UP, &typeid(stBLOCKUP)},
        {BLOCK_TELEGRAM::BLOCK_GAMEOVER_WARNING, &typeid(stBLOCK_GAMEOVER_WARNING)},
        {BLOCK_TELEGRAM::BLOCK_ACTIVE_EFFECT, &typeid(stBLOCK_ACTIVE_EFFECT)},
        {BLOCK_TELEGRAM::BLOCK_SELECT_CHANCECARD_TRANSFERCITY, &typeid(stBLOCK_SELECT_CHANCECARD_TRANSFERCITY)},
        {BLOCK_TELEGRAM::BLOCK_SHOWEFFECT_SKILLEVENT, &typeid(stSKILLEVENT_MESSAGE)},
        {BLOCK_TELEGRAM::BLOCK_INIT, nullptr},
    });
    expectRecordTypes(CObjectBoard::telegramTable(), {
        {TELEGRAM::BOARD_BLOCK_FOCUS, &typeid(stBOARD_BLOCK_FOCUS)},
        {TELEGRAM::BOARD_INIT_POSITION_DICE, &typeid(stPNumTel)},
        {TELEGRAM::BOARD_ADD_CHAT, &typeid(stBOARD_ADD_CHAT)},
        {TELEGRAM::BOARD_ALARM_EMOTICON, &typeid(stBOARD_ALARM_EMOTICON)},
        {TELEGRAM::BOARD_BACKGROUND_CREATE, &typeid(stBOARD_BACKGROUND_CREATE)},
        {TELEGRAM::BOARD_PARADE_CAR_COME_OUT, &typeid(stBOARD_PARADE_CAR_COME_OUT)},
        {BOARD_TELEGRAM::kParadeCarComeOutSpecial, &typeid(stBOARD_PARADE_CAR_COME_OUT)},
        {TELEGRAM::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST, &typeid(stSKILLEVENT_MESSAGE)},
        {TELEGRAM::BOARD_DEFAULT_FOCUS, nullptr},
        {TELEGRAM::BOARD_POP_EMOTICON_BALLOON, nullptr},
    });
}

/// Every id once, sorted, named, and inside the receiver's id ranges.
template <class Owner, class InRange>
void expectWellFormed(const std::vector<TelegramRow<Owner>>& rows, size_t expectedRows, InRange inRange) {
    EXPECT_EQ(expectedRows, rows.size());
    std::set<int> ids;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TelegramRow<Owner>& row = rows[i];
        // insert gives false in second for an id already in the set, so a repeated id is named in
        // the message.
        EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
        if (i > 0) {
            EXPECT_LT(rows[i - 1].id, row.id);
        }
        // Both pointers are checked before use, because building a std::string from a null name is
        // undefined.
        ASSERT_NE(nullptr, row.run) << row.id;
        ASSERT_NE(nullptr, row.name) << row.id;
        EXPECT_FALSE(std::string(row.name).empty()) << row.id;
        EXPECT_TRUE(inRange(row.id)) << row.name << " " << row.id;
    }
}

TEST(TelegramTableTest, TheBoardHasOneRowPerTelegram) {
    // The accepted ranges hold 126 + 9 + 2 = 137 ids for 134 rows, so three accepted ids have no
    // row. A new telegram needs the count changed, and the ranges too if its id lies outside them.
    expectWellFormed(CObjectBoard::telegramTable(), 134u, [](int id) {
        return (id >= 53 && id <= 178) || (id >= 300 && id <= 308) || id == 323 || id == 324;
    });
}

TEST(TelegramTableTest, TheBlockHasOneRowPerTelegram) {
    // From 179 to 294 are 116 ids; without 263 to 265 that leaves 113, the row count. As no id may
    // occur twice, each accepted id has its row.
    expectWellFormed(CObjectBlock::telegramTable(), 113u,
                     [](int id) { return id >= 179 && id <= 294 && !(id >= 263 && id <= 265); });
}

// An id from 53 to 294 fails unless it is NET_BLOCK_ALARM. The count of 52 must change with each
// row added or removed.
TEST(TelegramTableTest, TheControllerHasOneRowPerEffectAndAnswer) {
    // Its ids lie outside the board's and the block's, but for the block alarm's shared number.
    expectWellFormed(cMapBase::telegramTable(), 52u,
                     [](int id) { return id < 53 || id > 294 || id == TELEGRAM::NET_BLOCK_ALARM; });
}

}  // namespace
