// @file Tests of the client table holder's in-game presentation lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/data/ClientTablesFixture.h"

namespace {

using clienttest::Tables;

// Checks the in-game lookups of a client table holder over rows placed straight into its maps and
// lists. They choose a row by threshold, by map with a fallback, or by an index with limits, and
// answer null, zero or an unchanged string when there is no row. No shared state is set up, so
// each test works on its own local holder.
TEST(cDataFileManagerInGame, FestivalEffectIsTheHighestThresholdReached) {
    Tables tables;
    for (int threshold : {2, 4, 8}) {
        _MULTIPLE_EFFECT_DATA row{};
        row.iMultiple = threshold;
        tables.m_mapMultipleEffect[threshold] = row;
    }
    // Between two thresholds the lower one holds: 3 gives 2 and 7 gives 4. Above the last one it
    // stays at 8, and below 2 there is none.
    const struct {
        int multiplier;
        int threshold;  // 0: none
    } cases[] = {{1, 0}, {2, 2}, {3, 2}, {7, 4}, {8, 8}, {100, 8}, {-5, 0}};
    for (const auto& c : cases) {
        const _MULTIPLE_EFFECT_DATA* row = tables.GetMultipleEffectData(c.multiplier);
        EXPECT_EQ(c.threshold, row ? row->iMultiple : 0) << c.multiplier;
    }
    // The lowest threshold is now 4, so a search for 3 must answer null instead of stepping back
    // before the first entry.
    tables.m_mapMultipleEffect.erase(2);
    EXPECT_EQ(nullptr, tables.GetMultipleEffectData(3)) << "every threshold above";
}

TEST(cDataFileManagerInGame, MapChangePrefersTheMapsRowOverTheLastAnyMapRow) {
    Tables tables;
    auto row = [](int popup, int sub, int map, char tag) {
        _MAPCHANGE_DATA data{};
        data.iPopupKind = popup;
        data.iSubKind = sub;
        data.iMapKind = map;
        data.strImageControl[0] = tag;
        return data;
    };
    // Map kind 0 stands for any map. Map 6 gets its own row b even though c follows it, while map
    // 2 fits both a and c and gets the later one. Popup 4 has no such general row, so map 5 finds
    // nothing there.
    tables.m_listMapChange = {row(3, 1, 0, 'a'), row(3, 1, 6, 'b'), row(3, 1, 0, 'c'), row(4, 1, 2, 'd')};
    EXPECT_EQ('b', tables.GetMapChangeData(6, 3, 1)->strImageControl[0]);
    EXPECT_EQ('c', tables.GetMapChangeData(2, 3, 1)->strImageControl[0]) << "the last any-map row";
    EXPECT_EQ(nullptr, tables.GetMapChangeData(6, 3, 2));
    EXPECT_EQ(nullptr, tables.GetMapChangeData(5, 4, 1));
}

TEST(cDataFileManagerInGame, CurrencyPictureStepsByStandardValues) {
    Tables tables;
    _stMapEventInfo_effect effect{};
    effect.iSerialNum = 1;
    std::strcpy(effect.strCurrencyBaseImg1, "coin");
    effect.iBaseValue1 = 100;
    effect.iStandardValue1 = 50;
    std::strcpy(effect.strCurrencyBaseImg2, "gem");
    effect.iBaseValue2 = 10;
    effect.iStandardValue2 = 10;
    tables.m_mapMapEventInfoEffect[1] = effect;
    // The suffix is 1 up to the base value and grows by one for each standard value begun beyond
    // it, up to 5. With base 100 and step 50, 150 gives 2 and 151 gives 3. With base 10 and step
    // 10, 25 lies 15 above and has begun two steps, hence gem_3. Kind 3 has no picture, so the
    // text stays but still receives the suffix.
    const struct {
        int kind;
        int amount;
        const char* picture;
    } cases[] = {{1, 100, "coin_1"}, {1, 0, "coin_1"},     {1, 101, "coin_2"}, {1, 150, "coin_2"},
                 {1, 151, "coin_3"}, {1, 10000, "coin_5"}, {2, 25, "gem_3"},   {3, 500, "keep_1"}};
    for (const auto& c : cases) {
        std::string out = "keep";
        tables.GetMapEventInfoEffectCurrencyImg(out, 1, c.kind, c.amount);
        EXPECT_EQ(c.picture, out) << c.kind << " " << c.amount;
    }
    std::string out = "keep";
    tables.GetMapEventInfoEffectCurrencyImg(out, 2, 1, 100);
    EXPECT_EQ("keep", out) << "no row: nothing appended";
}

TEST(cDataFileManagerInGame, IndexedLookupsRefuseIndexesOutsideTheirTables) {
    Tables tables;
    tables.m_mapFortuneCardData[8][3] = _stFortuneCardData{};
    tables.m_mapTurnStateTip[6][73] = _TURNSTATE_TIPDATA{};
    tables.m_mapTurnStateTip[0][0] = _TURNSTATE_TIPDATA{};
    _MAPINFO_DATA map{};
    map.iMapKind = -1;
    tables.m_mapMapInfo[-1] = map;
    map.iMapKind = 9;
    // A row for kind 9 does exist, so the null expected for it below comes from the limit on the
    // index and not from a missing entry.
    tables.m_mapMapInfo[9] = map;
    tables.m_mapMapInfo[8] = map;
    _GAME_RESULT_POPUP popup{3, 12};
    tables.m_mapGameResultPopup[3] = popup;
    EXPECT_NE(nullptr, tables.GetFortuneCardData(8, 3));
    EXPECT_EQ(nullptr, tables.GetFortuneCardData(9, 3));
    EXPECT_EQ(nullptr, tables.GetFortuneCardData(-1, 3));
    EXPECT_EQ(nullptr, tables.GetFortuneCardData(8, 4));
    EXPECT_NE(nullptr, tables.GetTurnStateTipDate(6, 73));
    EXPECT_NE(nullptr, tables.GetTurnStateTipDate(0, 0));
    EXPECT_EQ(nullptr, tables.GetTurnStateTipDate(7, 0));
    EXPECT_EQ(nullptr, tables.GetTurnStateTipDate(0, 74));
    EXPECT_EQ(nullptr, tables.GetTurnStateTipDate(-1, 0));
    EXPECT_NE(nullptr, tables.GetMapInfoData(8));
    EXPECT_EQ(nullptr, tables.GetMapInfoData(9)) << "above map kind 8";
    EXPECT_NE(nullptr, tables.GetMapInfoData(-1)) << "only kinds above 8 are refused";
    EXPECT_EQ(12, tables.GetGameResultPopup(3));
    // A missing row answers 0, so a row that holds 0 could not be told apart from it.
    EXPECT_EQ(0, tables.GetGameResultPopup(4));
    EXPECT_EQ(nullptr, tables.GetInGameNoticeData(1));
    EXPECT_EQ(nullptr, tables.GetEscapeIslandPopupInfoData(1));
    EXPECT_TRUE(tables.getLoadingImageInfoList().empty());
}

}  // namespace
