// @file Tests of the data-file readers: refusals, duplicate keys, size checks, file order, popup switch.
#include "data/DataFileReaders.h"

#include "data/GlobalDataTypes.h"
#include "data/DataFileWriter.h"
#include "host/render/Q7Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

#pragma pack(push, 1)
/// A 12-byte record keyed by its first field.
struct Rec12 {
    int32_t key;   ///< key
    int32_t value; ///< payload
    int32_t tag;   ///< payload
    int32_t GetKey() const { return key; }
};
/// A 16-byte record with a composite key a * 10000 + b * 100 + c.
struct Rec16 {
    int32_t a;     ///< first key part
    int32_t b;     ///< second key part
    int32_t c;     ///< third key part
    int32_t value; ///< payload
};
#pragma pack(pop)
static_assert(sizeof(Rec12) == 12, "Rec12 is 12 bytes");
static_assert(sizeof(Rec16) == 16, "Rec16 is 16 bytes");

const char* const kPath = "Data/Table.dat";
const Rec12 kSentinel = {-7, -7, -7};

std::vector<Rec12> Records(std::initializer_list<int> keys) {
    std::vector<Rec12> out;
    int n = 0;
    for (int key : keys) out.push_back(Rec12{key, 100 + n++, 0x11223344});
    return out;
}

/// How the file of a refusal case looks.
enum class FileState { Missing, Empty, Remainder, NullPath, EmptyPath };

const char* PathFor(FileState state) {
    if (state == FileState::NullPath) return nullptr;
    if (state == FileState::EmptyPath) return "";
    return kPath;
}

void Prepare(const DataFileWriter& files, FileState state) {
    if (state == FileState::Empty) files.WriteBytes(kPath, "");
    if (state == FileState::Remainder) files.Write(kPath, Records({1, 2}), 1); // 25 bytes
}

} // namespace

// Template readers refuse a null/empty path, a missing or empty file and a partial record, and leave
// their container as it was; only the on/off reader takes a missing file as success.
TEST(DataFileReaders, TemplateReadersRefuseBadFilesAndLeaveTheContainer) {
    struct Row {
        const char* name;
        FileState state;
        bool onoffResult; ///< the on/off reader's answer (every other reader answers false)
    };
    const Row rows[] = {
        {"missing file", FileState::Missing, true},  {"empty file", FileState::Empty, false},
        {"25 bytes of 12-byte records", FileState::Remainder, false}, {"null path", FileState::NullPath, false},
        {"empty path", FileState::EmptyPath, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DataFileWriter files;
        Prepare(files, row.state);
        Q7FileUtils::SetIsPopupNotify(false); // keep the renderer's miss lines out of the output
        const char* path = PathFor(row.state);

        std::map<int, Rec12> map{{-7, kSentinel}};
        EXPECT_FALSE(LoadExcelDataToMap(&map, path));
        EXPECT_EQ(1u, map.size());

        std::map<int, Rec12> onoff{{-7, kSentinel}};
        EXPECT_EQ(row.onoffResult, LoadExcelDataToMapOnoff(&onoff, path, false));
        EXPECT_EQ(1u, onoff.size());

        std::multimap<int, Rec12> multi{{-7, kSentinel}};
        EXPECT_FALSE(LoadExcelDataToMultiMap(&multi, path));
        EXPECT_EQ(1u, multi.size());

        std::vector<Rec12> vec{kSentinel};
        EXPECT_FALSE(LoadExcelDataToVector(&vec, path, false));
        EXPECT_EQ(1u, vec.size());

        Rec12 array[3] = {kSentinel, kSentinel, kSentinel};
        int64_t count = 2;
        EXPECT_FALSE(LoadExcelData(path, count, array, true));
        EXPECT_EQ(2, count);
        EXPECT_EQ(-7, array[0].key);
    }
}

// The map readers stop at a repeated key (keeping what came before) while the member loaders skip
// the repeat and go on; the multimap keeps every record of a key in file order.
TEST(DataFileReaders, RepeatedKeysStopTemplateMapsButMemberLoadersSkipThem) {
    DataFileWriter files;
    files.Write(kPath, Records({1, 2, 1, 3}));

    std::map<int, Rec12> map{{-7, kSentinel}};
    EXPECT_FALSE(LoadExcelDataToMap(&map, kPath));
    ASSERT_EQ(2u, map.size()); // emptied first, records one and two kept
    EXPECT_EQ(100, map.at(1).value);
    EXPECT_EQ(101, map.at(2).value);

    std::map<int, Rec12> onoff;
    EXPECT_FALSE(LoadExcelDataToMapOnoff(&onoff, kPath, true));
    EXPECT_EQ(2u, onoff.size());

    std::map<int, Rec12> member{{-7, kSentinel}};
    EXPECT_TRUE(LoadDataFileRecordsToMap(&member, kPath, eDataFileSizeCheck::None));
    ASSERT_EQ(4u, member.size()); // never emptied: the sentinel stays
    EXPECT_EQ(100, member.at(1).value) << "the first record of a key wins";
    EXPECT_EQ(103, member.at(3).value);

    std::multimap<int, Rec12> multi{{1, kSentinel}};
    EXPECT_TRUE(LoadExcelDataToMultiMap(&multi, kPath));
    ASSERT_EQ(4u, multi.size()); // emptied first
    auto ones = multi.equal_range(1);
    std::vector<int> order;
    for (auto it = ones.first; it != ones.second; ++it) order.push_back(it->second.value);
    EXPECT_EQ((std::vector<int>{100, 102}), order);

    std::multimap<int, Rec12> memberMulti{{1, kSentinel}};
    EXPECT_TRUE(LoadDataFileRecordsToMultiMap(&memberMulti, kPath, eDataFileSizeCheck::None));
    ones = memberMulti.equal_range(1);
    order.clear();
    for (auto it = ones.first; it != ones.second; ++it) order.push_back(it->second.value);
    EXPECT_EQ((std::vector<int>{-7, 100, 102}), order) << "new records go after the existing ones";
}

// A successful read replaces the container; records are copied whole, bytes intact.
TEST(DataFileReaders, SuccessfulReadsReplaceContentsWithWholeRecords) {
    DataFileWriter files;
    files.Write(kPath, Records({5, 3, 9}));

    std::map<int, Rec12> map{{-7, kSentinel}};
    ASSERT_TRUE(LoadExcelDataToMap(&map, kPath));
    EXPECT_EQ((std::vector<int>{3, 5, 9}), (std::vector<int>{map.begin()->first, std::next(map.begin())->first,
                                                              map.rbegin()->first}));
    EXPECT_EQ(0x11223344, map.at(9).tag);

    std::vector<Rec12> vec{kSentinel, kSentinel, kSentinel, kSentinel, kSentinel};
    ASSERT_TRUE(LoadExcelDataToVector(&vec, kPath, false));
    ASSERT_EQ(3u, vec.size());
    EXPECT_EQ(5, vec[0].key);
    EXPECT_EQ(9, vec[2].key);

    std::map<int, Rec12> onoff{{-7, kSentinel}};
    ASSERT_TRUE(LoadExcelDataToMapOnoff(&onoff, kPath, false));
    EXPECT_EQ(3u, onoff.size());
}

// Keys computed by a key function: the option group key and a composite formula.
TEST(DataFileReaders, KeysComeFromTheRecordOrAKeyFunction) {
    DataFileWriter files;
    files.Write("Data/Option_Group.dat", std::vector<stOption_Group>{{3, 12, 77}, {32767, 32767, 5}});
    std::map<int64_t, stOption_Group> groups;
    ASSERT_TRUE(LoadExcelDataToMap(&groups, "Data/Option_Group.dat"));
    EXPECT_EQ(77, static_cast<int64_t>(groups.at(3 * 100000 + 12).option_value));
    EXPECT_EQ(5, static_cast<int64_t>(groups.at(32767LL * 100000 + 32767).option_value)) << "the widest group does not overflow";

    files.Write("Data/Count.dat", std::vector<Rec16>{{2, 5, 7, 1}});
    std::map<int, Rec16> counts;
    ASSERT_TRUE(LoadExcelDataToMap(&counts, "Data/Count.dat",
                                   [](const Rec16& r) { return r.a * 10000 + r.b * 100 + r.c; }));
    EXPECT_EQ(1u, counts.count(20507));
}

// Member loaders: the size check of each row decides, a partial record is ignored under check none.
TEST(DataFileReaders, MemberLoaderSizeChecks) {
    struct Row {
        const char* name;
        eDataFileSizeCheck check;
        bool missing;
        size_t records;
        size_t extraBytes;
        bool result;
        size_t added;
    };
    using C = eDataFileSizeCheck;
    const Row rows[] = {
        {"none, empty", C::None, false, 0, 0, true, 0},
        {"multiple, empty", C::Multiple, false, 0, 0, true, 0},
        {"minimum, empty", C::Minimum, false, 0, 0, false, 0},
        {"none, 25 bytes", C::None, false, 2, 1, true, 2},
        {"multiple, 25 bytes", C::Multiple, false, 2, 1, false, 0},
        {"minimum, 25 bytes", C::Minimum, false, 2, 1, false, 0},
        {"minimum, 11 bytes", C::Minimum, false, 0, 11, false, 0},
        {"none, 11 bytes", C::None, false, 0, 11, true, 0},
        {"minimum, 2 records", C::Minimum, false, 2, 0, true, 2},
        {"none, missing", C::None, true, 0, 0, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DataFileWriter files;
        std::vector<Rec12> records;
        for (size_t i = 0; i < row.records; ++i) records.push_back(Rec12{static_cast<int>(i), 0, 0});
        if (!row.missing) files.Write(kPath, records, row.extraBytes);

        std::vector<Rec12> vec{kSentinel};
        EXPECT_EQ(row.result, LoadDataFileRecordsToVector(&vec, kPath, row.check));
        EXPECT_EQ(1 + row.added, vec.size());

        std::list<Rec12> list;
        EXPECT_EQ(row.result, LoadDataFileRecordsToList(&list, kPath, row.check));
        EXPECT_EQ(row.added, list.size());
    }
    std::vector<Rec12> vec;
    EXPECT_FALSE(LoadDataFileRecordsToVector(&vec, nullptr, eDataFileSizeCheck::None));
    EXPECT_FALSE(LoadDataFileRecordsToVector(&vec, "", eDataFileSizeCheck::None));
}

// Member loaders hand filtered records to the caller in file order.
TEST(DataFileReaders, MemberLoaderVisitsRecordsInFileOrder) {
    DataFileWriter files;
    files.Write(kPath, Records({1, 3, 2, 3}));
    std::multimap<int, Rec12> kindOne, kindThree;
    ASSERT_TRUE(LoadDataFileRecords<Rec12>(kPath, eDataFileSizeCheck::None, [&](const Rec12& r) {
        if (r.key == 1) kindOne.emplace(r.value, r);
        if (r.key == 3) kindThree.emplace(r.key, r);
    }));
    EXPECT_EQ(1u, kindOne.size());
    ASSERT_EQ(2u, kindThree.size());
    EXPECT_EQ(101, kindThree.begin()->second.value);
    EXPECT_EQ(103, std::next(kindThree.begin())->second.value);
}

// A visitor answering false stops the read with failure, the records before it visited.
TEST(DataFileReaders, MemberLoaderStopsWhenTheVisitorAnswersFalse) {
    DataFileWriter files;
    files.Write(kPath, Records({1, 2, 3}));
    std::vector<int> seen;
    EXPECT_FALSE(LoadDataFileRecords<Rec12>(kPath, eDataFileSizeCheck::None, [&](const Rec12& r) {
        seen.push_back(r.key);
        return r.key != 2;
    }));
    EXPECT_EQ((std::vector<int>{1, 2}), seen);
    EXPECT_TRUE(LoadDataFileRecords<Rec12>(kPath, eDataFileSizeCheck::None, [](const Rec12&) { return true; }));
}

// The fixed-block reader takes the first of at least one whole record; a lookup answers the record or null.
TEST(DataFileReaders, FirstRecordAndTableLookup) {
    DataFileWriter files;
    Rec12 out = kSentinel;
    files.Write(kPath, Records({4, 5}), 1);
    EXPECT_FALSE(LoadDataFileFirstRecord(kPath, &out));
    files.WriteBytes(kPath, std::string(11, '\0'));
    EXPECT_FALSE(LoadDataFileFirstRecord(kPath, &out));
    EXPECT_EQ(-7, out.key);
    files.Write(kPath, Records({4, 5}));
    EXPECT_FALSE(LoadDataFileFirstRecord<Rec12>(kPath, nullptr));
    EXPECT_FALSE(LoadDataFileFirstRecord(nullptr, &out));
    ASSERT_TRUE(LoadDataFileFirstRecord(kPath, &out));
    EXPECT_EQ(4, out.key);
    const std::map<int, Rec12> table = {{4, out}};
    ASSERT_NE(nullptr, datafile::FindRecord(table, 4));
    EXPECT_EQ(100, datafile::FindRecord(table, 4)->value);
    EXPECT_EQ(nullptr, datafile::FindRecord(table, 5));
}

// The array reader: count rules with and without clamping.
TEST(DataFileReaders, ArrayReaderCountRules) {
    struct Row {
        const char* name;
        int64_t count;
        bool clamp;
        bool result;
        int64_t countAfter;
        int copied;
    };
    const Row rows[] = {
        {"10 of 4, clamped", 10, true, true, 4, 4},
        {"10 of 4, not clamped", 10, false, false, 10, 0},
        {"3 of 4", 3, false, true, 3, 3},
        {"4 of 4", 4, false, true, 4, 4},
        {"0, not clamped", 0, false, false, 0, 0},
        {"0, clamped", 0, true, false, 0, 0},
        {"-1, clamped", -1, true, false, -1, 0},
    };
    DataFileWriter files;
    files.Write(kPath, Records({10, 11, 12, 13}));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rec12 array[12];
        for (Rec12& r : array) r = kSentinel;
        int64_t count = row.count;
        EXPECT_EQ(row.result, LoadExcelData(kPath, count, array, row.clamp));
        EXPECT_EQ(row.countAfter, count);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(i < row.copied ? 10 + i : -7, array[i].key) << "element " << i;
    }
    int64_t count = 2;
    EXPECT_FALSE(LoadExcelData<Rec12>(kPath, count, nullptr, true));
}

// The vector reader sets the popup switch for the read and then puts back the value it had before.
TEST(DataFileReaders, VectorReaderRestoresThePopupSwitch) {
    struct Row {
        const char* name;
        bool before;
        bool flag;
        bool fileExists;
        bool logsMiss; ///< the renderer logs the miss only while the switch is on
    };
    const Row rows[] = {
        {"off before, on for a missing file", false, true, false, true},
        {"off before, off for a missing file", false, false, false, false},
        {"on before, off for a missing file", true, false, false, false},
        {"off before, on for a present file", false, true, true, false},
        {"on before, off for a present file", true, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DataFileWriter files;
        if (row.fileExists) files.Write(kPath, Records({1}));
        Q7FileUtils::SetIsPopupNotify(row.before);
        std::vector<Rec12> vec;
        Q7LogCapture::Start();
        EXPECT_EQ(row.fileExists, LoadExcelDataToVector(&vec, kPath, row.flag));
        EXPECT_EQ(row.logsMiss, !Q7LogCapture::Stop().empty());
        EXPECT_EQ(row.before, Q7FileUtils::GetIsPopupNotify());
    }
    DataFileWriter files;
    Q7FileUtils::SetIsPopupNotify(false);
    std::vector<Rec12> vec;
    EXPECT_FALSE(LoadExcelDataToVector(&vec, "", true));
    EXPECT_FALSE(Q7FileUtils::GetIsPopupNotify()) << "an empty path does not touch the switch";
}

TEST(DataFileReaders, CursorReadsAreLittleEndianAndAdvance) {
    const unsigned char bytes[] = {0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12};
    size_t offset = 0;
    EXPECT_EQ(0x12345678, StringTableReadInt32(bytes, &offset));
    EXPECT_EQ(-2, StringTableStyleReadInt32(bytes, &offset));
    EXPECT_EQ(-1, StringTableStyleReadInt16(bytes, &offset));
    EXPECT_EQ(0x1234, StringTableReadUInt16(bytes, &offset));
    EXPECT_EQ(12u, offset);
}
