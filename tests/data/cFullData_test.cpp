// @file Tests of whole-file tables: the newest loaded file wins, event files show while loaded, bad files are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cFullData_struct.h"
#include "data/cFullData_vector.h"
#include "tests/data/EventDataFixture.h"

namespace {

// fileName is the table the event stands in for, and loadFileName is the file that is actually
// read. The registry finds its object by the first, and the list of loaded files is kept by the
// second.
stFileInfo Event(const std::string& table, const std::string& file, int64_t start, int64_t end = 0) {
    stFileInfo info;
    info.eventNo = 1;
    info.startTime = start;
    info.endTime = end;
    info.fileName = table;
    info.loadFileName = file;
    return info;
}

// Records are reduced to their tags, which the tests make different in each file, so a list of
// tags tells which file is shown.
std::vector<int32_t> Tags(const cFullData_vector<TestRecord>& data) {
    std::vector<int32_t> tags;
    for (const TestRecord& record : data.getData()) tags.push_back(record.tag);
    return tags;
}

#pragma pack(push, 1)
struct Ability520 {
    unsigned char bytes[520]; ///< opaque 520-byte value
};
#pragma pack(pop)
static_assert(sizeof(Ability520) == 520, "Ability520 is 520 bytes");

class FullDataTest : public EventDataFixture {};

TEST_F(FullDataTest, VectorShowsNewestFileAndFallsBackToBaseWhenCleared) {
    // The two files differ in length as well as in tags, so an event that was merged into the base
    // content instead of replacing it would show.
    writeRecords<TestRecord>("Data/Box_3.dat", {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    writeRecords<TestRecord>("Data/Box_3_ev.dat", {{10, 0, 0}, {11, 0, 0}});
    cFullData_vector<TestRecord> data;
    ASSERT_TRUE(data.loadData("Data/Box_3.dat"));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Tags(data));

    // The base file counts as starting at 0, so an event with start 500 is the newer one.
    stFileInfo event = Event("Data/Box_3.dat", "Data/Box_3_ev.dat", 500);
    ASSERT_TRUE(data.loadData(event, true));
    EXPECT_EQ((std::vector<int32_t>{10, 11}), Tags(data));
    EXPECT_EQ("Data/Box_3_ev.dat", data.getCurrentFileInfo().loadFileName);

    // Asking for the file already shown reads nothing; loading it again reads it anew.
    writeRecords<TestRecord>("Data/Box_3_ev.dat", {{99, 0, 0}});
    ASSERT_TRUE(data.updateData(event));
    EXPECT_EQ((std::vector<int32_t>{10, 11}), Tags(data));
    ASSERT_TRUE(data.loadData(event, true));
    EXPECT_EQ((std::vector<int32_t>{99}), Tags(data));
    // Loading the same file again does not list it twice: the base and the event make two.
    EXPECT_EQ(2u, data.getLoadedFiles().size());

    // Removing the file on show makes the newest of the remaining ones current again, which here
    // is the base.
    data.clearData(event);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Tags(data));
    EXPECT_EQ("Data/Box_3.dat", data.getCurrentLoadFile());
}

TEST_F(FullDataTest, CurrentFileRules) {
    struct Row {
        const char* name;
        std::vector<stFileInfo> files;  // loaded in this order after the base (start 0, "Data/T.dat")
        const char* current;
    };
    // The first two rows keep the rules apart. T_a wins with start 90 although T_b sorts after it,
    // so the start comes before the name. In the tie T_b wins although it was loaded first, so the
    // load order does not decide.
    const Row rows[] = {
        {"later start wins", {Event("Data/T.dat", "Data/T_b.dat", 50), Event("Data/T.dat", "Data/T_a.dat", 90)},
         "Data/T_a.dat"},
        {"tie: load file sorting last", {Event("Data/T.dat", "Data/T_b.dat", 50), Event("Data/T.dat", "Data/T_a.dat", 50)},
         "Data/T_b.dat"},
        {"negative start never current", {Event("Data/T.dat", "Data/T_a.dat", -5)}, "Data/T.dat"},
    };
    for (const Row& row : rows) {
        // A new object for each row starts with an empty list of loaded files, so no row is
        // influenced by the one before.
        cFullData_vector<TestRecord> data;
        writeRecords<TestRecord>("Data/T.dat", {{1, 0, 0}});
        writeRecords<TestRecord>("Data/T_a.dat", {{2, 0, 0}});
        writeRecords<TestRecord>("Data/T_b.dat", {{3, 0, 0}});
        data.loadData("Data/T.dat");
        // The rows are const, so the loop copies each entry and hands loadData an object that may
        // be changed.
        for (stFileInfo file : row.files) data.loadData(file, false);
        EXPECT_EQ(row.current, data.getCurrentFileInfo().loadFileName) << row.name;
        EXPECT_EQ(row.current, data.getCurrentLoadFile()) << row.name;
    }
}

TEST_F(FullDataTest, MissingEventFileKeepsContentAndStaysListedUntilCleared) {
    writeRecords<TestRecord>("Data/T.dat", {{1, 0, 0}});
    cFullData_vector<TestRecord> data;
    data.loadData("Data/T.dat");
    stFileInfo missing = Event("Data/T.dat", "Data/T_missing.dat", 10);
    // A failed load returns false and leaves the shown records alone, yet the file name enters the
    // list. It goes away again through clearData, not by itself.
    EXPECT_FALSE(data.loadData(missing, false));
    EXPECT_EQ((std::vector<int32_t>{1}), Tags(data));
    EXPECT_EQ(1u, data.getLoadedFiles().count("Data/T_missing.dat"));
    data.clearData(missing);
    EXPECT_EQ(0u, data.getLoadedFiles().count("Data/T_missing.dat"));
    EXPECT_EQ((std::vector<int32_t>{1}), Tags(data));
}

TEST_F(FullDataTest, VectorIgnoresTrailingPartialRecordAndTakesEmptyFile) {
    // The file has 29 bytes: two records of 12 bytes, whose tags start at bytes 0 and 12, and 5
    // bytes that do not fill a third.
    std::string bytes(12 * 2 + 5, '\0');
    bytes[0] = 7;
    bytes[12] = 8;
    writeBytes("Data/T.dat", bytes);
    cFullData_vector<TestRecord> data;
    ASSERT_TRUE(data.loadData("Data/T.dat"));
    EXPECT_EQ((std::vector<int32_t>{7, 8}), Tags(data));

    // An empty file is a valid table without records. It replaces the base content, whereas a
    // missing file leaves it in place.
    writeBytes("Data/T_empty.dat", "");
    stFileInfo empty = Event("Data/T.dat", "Data/T_empty.dat", 10);
    EXPECT_TRUE(data.loadData(empty, false));
    EXPECT_TRUE(data.getData().empty());
}

TEST_F(FullDataTest, StructTakesOnlyFilesOfExactSize) {
    writeBytes("Data/DiceAbility_1.dat", std::string(520, '\x01'));
    cFullData_struct<Ability520> data;
    ASSERT_TRUE(data.loadData("Data/DiceAbility_1.dat"));
    // The last byte is checked because it is filled only when the full 520 bytes have been read.
    EXPECT_EQ(1, data.getData().bytes[519]);
    // One byte short, one byte long and empty are refused alike. The vector form, in contrast,
    // takes an empty file and ignores a partial tail.
    for (size_t size : {size_t(519), size_t(521), size_t(0)}) {
        writeBytes("Data/DiceAbility_1_ev.dat", std::string(size, '\x02'));
        stFileInfo event = Event("Data/DiceAbility_1.dat", "Data/DiceAbility_1_ev.dat", 10);
        EXPECT_FALSE(data.loadData(event, false)) << size;
        EXPECT_EQ(1, data.getData().bytes[0]) << size;
        EXPECT_EQ("Data/DiceAbility_1.dat", data.getCurrentLoadFile()) << size;
        // The refused file is cleared in each round, so that the next size is tried under the same
        // name from the same starting point.
        data.clearData(event);
    }
    // The same name is accepted once the size fits, so earlier refusals do not bar a file.
    writeBytes("Data/DiceAbility_1_ev.dat", std::string(520, '\x02'));
    stFileInfo event = Event("Data/DiceAbility_1.dat", "Data/DiceAbility_1_ev.dat", 10);
    EXPECT_TRUE(data.loadData(event, false));
    EXPECT_EQ(2, data.getData().bytes[0]);
}

TEST_F(FullDataTest, ObjectsRegisterByTableNameAndUnregisterWhenDestroyed) {
    writeRecords<TestRecord>("Data/T.dat", {{1, 0, 0}});
    writeRecords<TestRecord>("Data/T_ev.dat", {{2, 0, 0}});
    cDataManager* registry = cDataManager::sharedClass();
    stFileInfo event = Event("Data/T.dat", "Data/T_ev.dat", 10);
    {
        // The nested scopes control when the objects are destroyed: the second goes first, while
        // the first one is still alive under another name.
        cFullData_vector<TestRecord> first;
        first.loadData("Data/T.dat");
        EXPECT_EQ(&first, registry->findData("Data/T.dat"));
        {
            cFullData_vector<TestRecord> second;
            // Both objects load the same table name, and the later one takes over the registry
            // entry. Events then reach just that object, which is why the first keeps tag 1.
            second.loadData("Data/T.dat");
            EXPECT_EQ(&second, registry->findData("Data/T.dat"));
            // The registry picks the object by the event's fileName and passes the load on to it.
            EXPECT_TRUE(registry->loadData(event, false));
            EXPECT_EQ((std::vector<int32_t>{2}), Tags(second));
            EXPECT_EQ((std::vector<int32_t>{1}), Tags(first));
            registry->clearData(event);
            EXPECT_EQ((std::vector<int32_t>{1}), Tags(second));
            // The replaced object going away must not drop its successor.
            first.loadData("Data/Other.dat");
        }
        // The entry disappears with the second object. The first does not get its old place back.
        EXPECT_EQ(nullptr, registry->findData("Data/T.dat"));
        EXPECT_EQ(&first, registry->findData("Data/Other.dat"));
    }
    EXPECT_EQ(nullptr, registry->findData("Data/Other.dat"));
    // A table name that nobody registered makes the load return false, and clearing it does
    // nothing. Null objects are accepted in the same way by both register calls.
    stFileInfo unknown = Event("Data/Nobody.dat", "Data/T_ev.dat", 10);
    EXPECT_FALSE(registry->loadData(unknown, false));
    registry->clearData(unknown);
    registry->registerData(nullptr);
    registry->unregisterData(nullptr);
}

}  // namespace
