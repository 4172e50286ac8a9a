// @file Tests of the client table lookups of the in-game alarms and skill effects.
#include "data/cDataFileManager.h"

#include <gtest/gtest.h>

#include <cstring>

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

}  // namespace
