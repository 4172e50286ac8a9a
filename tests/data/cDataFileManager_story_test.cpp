// @file Tests of the story computer players' level and equipment rows of the client's data-table holder.
#include <gtest/gtest.h>

#include "data/cDataFileManager.h"

TEST(cDataFileManager, StoryComputerPlayerRowsByIndexAndId) {
    // (index, equipment) level rows and (id, card) equipment rows.
    auto level = [](int index, int equip) {
        STORYMODE_AI_LEVELINFO row{};
        row.nIndex = index;
        row.nEquipInfoIndex = equip;
        return row;
    };
    auto equip = [](int id, int card) {
        STORYMODE_AI_EQUIPINFO row{};
        row.nEquipInfoIndex = id;
        row.nCardNum = card;
        return row;
    };
    cDataFileManager tables;
    EXPECT_EQ(nullptr, tables.GetStoryModeAIlevelInfo(3));
    tables.setStoryModeAILevelRows({level(3, 7), level(3, 8), level(-1, 9)});
    tables.setStoryModeAIEquipRows({equip(7, 1), equip(7, 2), equip(0, 3)});
    EXPECT_EQ(7, tables.GetStoryModeAIlevelInfo(3)->nEquipInfoIndex);  // the first row of an index
    EXPECT_EQ(nullptr, tables.GetStoryModeAIlevelInfo(-1));            // 0 or less: none
    EXPECT_EQ(nullptr, tables.GetStoryModeAIlevelInfo(4));
    EXPECT_EQ(1, tables.GetStoryModeAIEquipInfo(7)->nCardNum);         // the first row of an id
    EXPECT_EQ(nullptr, tables.GetStoryModeAIEquipInfo(0));             // below 1: none
    tables.setStoryModeAIEquipRows({});
    EXPECT_EQ(nullptr, tables.GetStoryModeAIEquipInfo(7));
}
