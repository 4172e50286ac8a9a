// @file Layout of the character episode row and its lookup from the authored file.
#include <gtest/gtest.h>

#include <string>

#include "data/ClientItemRecords.h"
#include "data/cDataFileManager.h"
#include "tests/data/DataFileWriter.h"
#include "text/StringTableFileWriter.h"
#include "text/UtilTableAccess.h"

// Writes one row by hand, byte by byte, loads it through the table manager and compares each
// field, so a moved or resized field in the record shows up.
TEST(CharacterEpisodeInfo, RowGoldenBytesLoadAndFullFieldsStayBounded) {
    fixture::Bytes bytes;
    // The widths are those of the file: 4 + 32 + 16 + 16 + 16 + 30 + 16 + 30 = 160 bytes, which
    // must equal the size of the record.
    bytes.i32(3004).padded("hero", 32).padded("ep_title", 16).padded("ep_desc", 16).padded("mode_key", 16);
    bytes.padded("map_icon_with_thirty_chars_xx", 30).padded("map_name_16bytes", 16).padded("win_icon", 30);
    ASSERT_EQ(bytes.size(), sizeof(_stCharacterEpisodeInfo));
    DataFileWriter files;
    files.WriteBytes("Data/Episode_info.dat", bytes.str());
    cDataFileManager tables;
    ASSERT_TRUE(tables.LoadCharacterEpisodeInfo("Data/Episode_info.dat"));
    const _stCharacterEpisodeInfo row = tables.GetCharacterEpisodeInfo(3004);
    EXPECT_EQ(row.nIndex, 3004);
    EXPECT_EQ(utiltables::Field(row.charFileName), "hero");
    EXPECT_EQ(utiltables::Field(row.episodeTitle), "ep_title");
    EXPECT_EQ(utiltables::Field(row.episodeDescription), "ep_desc");
    EXPECT_EQ(utiltables::Field(row.gameModeString), "mode_key");
    EXPECT_EQ(utiltables::Field(row.mapIcon), "map_icon_with_thirty_chars_xx");
    // The text takes all 16 bytes, so reading must stop at the width of the field or it would run
    // on into winIcon.
    EXPECT_EQ(utiltables::Field(row.mapName), "map_name_16bytes") << "a full field has no terminator";
    EXPECT_EQ(utiltables::Field(row.winIcon), "win_icon");
    EXPECT_EQ(tables.GetCharacterEpisodeInfo(1).nIndex, 0) << "an unknown stage gives a zeroed row";
}
