// @file Tests of the client table lookups: in-game alarms, skill effects and the client-push rows.
#include "data/cDataFileManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "ClientPushFixture.h"
#include "DataFileWriter.h"
#include "text/StringTableFileWriter.h"

namespace {

_IngameAlarm alarm(int id, const char* scene) {
    _IngameAlarm row;
    std::memset(&row, 0, sizeof(row));
    row.index = id;
    std::strncpy(row.multiScene, scene, sizeof(row.multiScene));
    return row;
}

TEST(cDataFileManagerInGame, AlarmLookupsBySlotAndFullTextFields) {
    cDataFileManager tables;
    _IngameAlarm first = alarm(4, "notice");
    std::strcpy(first.message[0], "s100");
    std::memset(first.message[8], 'k', sizeof(first.message[8]));  // a full field has no terminator
    _IngameAlarm duplicate = alarm(4, "other");
    tables.setIngameAlarmRows({first, duplicate, alarm(5, "x")});
    ASSERT_NE(nullptr, tables.getIngameAlarm(4));
    EXPECT_EQ("notice", tables.getIngameAlarmMultiScene(4)) << "the first row of an id stays";
    EXPECT_EQ("s100", tables.getIngameAlarmMessage(4, 0));
    EXPECT_EQ(std::string(16, 'k'), tables.getIngameAlarmMessage(4, 8));
    EXPECT_EQ("", tables.getIngameAlarmMessage(4, 9));
    EXPECT_EQ("", tables.getIngameAlarmMessage(4, -1));
    EXPECT_EQ("", tables.getIngameAlarmMessage(6, 0));
    EXPECT_EQ(nullptr, tables.getIngameAlarm(6));
    tables.setIngameAlarmRows({});
    EXPECT_EQ(nullptr, tables.getIngameAlarm(4)) << "rows are replaced";
}

TEST(cDataFileManagerInGame, SkillEffectBundlesAndRowsById) {
    cDataFileManager tables;
    _SKILLEFFECT_BUNDLE bundle;
    std::memset(&bundle, 0, sizeof(bundle));
    bundle.iSkillType = 16;
    bundle.stBundleData[4].iEffectIndex = 3;
    tables.setSkillEffectBundleRows({bundle});
    _SKILLEFFECT_DATA row;
    std::memset(&row, 0, sizeof(row));
    row.iIndex = 3;
    row.iEffectObject = 4;
    tables.setSkillEffectRows({row});
    ASSERT_NE(nullptr, tables.GetSkillEffectBundle(16));
    EXPECT_EQ(3, static_cast<int>(tables.GetSkillEffectBundle(16)->stBundleData[4].iEffectIndex));
    EXPECT_EQ(nullptr, tables.GetSkillEffectBundle(17));
    ASSERT_NE(nullptr, tables.GetSkillEffectData(3));
    EXPECT_EQ(4, static_cast<int>(tables.GetSkillEffectData(3)->iEffectObject));
    EXPECT_EQ(nullptr, tables.GetSkillEffectData(0));
}

TEST(cDataFileManagerClientPush, RowLayoutGoldenBytes) {
    fixture::Bytes bytes;
    bytes.i32(1108).padded("pushTitle", 16);
    for (const char* key : {"m1", "0", "0", "0", "longkey_16_bytes"}) bytes.padded(key, 16);
    bytes.i32(5).i32(31).i32(-1);
    ASSERT_EQ(bytes.size(), sizeof(ClientPush));
    ClientPush row;
    std::memcpy(&row, bytes.str().data(), sizeof(row));
    EXPECT_EQ(row.id, 1108);
    EXPECT_EQ(row.titleKey(), "pushTitle");
    EXPECT_EQ(row.messageKey(0), "m1");
    EXPECT_EQ(row.messageKey(4), "longkey_16_bytes") << "a full 16-byte key has no terminator";
    EXPECT_EQ(row.messageKey(5), "");
    EXPECT_EQ(row.value, 5);
    EXPECT_EQ(row.flags, 31);
    const ClientPush built = clientpush::Row(1108, "pushTitle", {"m1", "0", "0", "0", "longkey_16_bytes"}, 5, 31);
    EXPECT_EQ(std::memcmp(&built, bytes.str().data(), 108), 0) << "the fixture writes the same bytes";
}

TEST(cDataFileManagerClientPush, LoadsRowsAndPicksOneOfAnIdAtRandom) {
    DataFileWriter files;
    files.WriteBytes("Data/Clientpush.dat", clientpush::File({clientpush::Row(1111, "a", {"x"}, 48),
                                                             clientpush::Row(1110, "first", {"y"}, 1),
                                                             clientpush::Row(1110, "second", {"z"}, 1)}));
    cDataFileManager tables;
    ClientPush row;
    EXPECT_FALSE(tables.GetClientPush(1110, row)) << "nothing before the load";
    ASSERT_TRUE(tables.LoadClientPushData("Data/Clientpush.dat"));
    EXPECT_EQ(tables.getClientPush().size(), 3u);
    ASSERT_TRUE(tables.GetClientPush(1111, row));
    EXPECT_EQ(row.value, 48);
    std::set<std::string> titles;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(tables.GetClientPush(1110, row));
        titles.insert(row.titleKey());
    }
    EXPECT_EQ(titles, (std::set<std::string>{"first", "second"})) << "either row, chosen anew each time";
    EXPECT_FALSE(tables.GetClientPush(1199, row));

    files.WriteBytes("Data/Broken.dat", clientpush::File({clientpush::Row(1101, "t", {"m"}, 1)}) + "xyz");
    EXPECT_FALSE(tables.LoadClientPushData("Data/Broken.dat")) << "a partial row";
    EXPECT_EQ(tables.getClientPush().size(), 3u) << "nothing added";
    EXPECT_FALSE(tables.LoadClientPushData("Data/Missing.dat"));
    EXPECT_FALSE(tables.LoadClientPushData(nullptr));
    files.WriteBytes("Data/Empty.dat", "");
    EXPECT_TRUE(tables.LoadClientPushData("Data/Empty.dat")) << "an empty table";
}

}  // namespace
