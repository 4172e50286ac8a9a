// @file Tests of the client table holder's guide lookups.
#include <gtest/gtest.h>

#include <cstdio>
#include <list>
#include <vector>

#include "story/STORYMODE.h"
#include "tests/data/ClientTablesFixture.h"
#include "tests/data/PlayerLevelFixture.h"
#include "support/StoryModeState.h"

namespace {

using clienttest::Tables;

// Fills the row containers of a client table holder by hand and checks the guide lookups over
// them. Some lookups depend on their rows alone, while others also consult shared state: the
// region's switches, the channel guide in the rules tables, the player's level, the current room
// and story mode. The fixture therefore purges the shared objects around each test, and its
// helpers build rows or install rules tables.
class GuideLookupTest : public ::testing::Test {
protected:
    void SetUp() override { purge(); }
    void TearDown() override {
        // The purge below does not name story mode, so it is switched off on its own; otherwise
        // the popup test could leave it on for later tests.
        storytest::SetStoryMode(false);
        purge();
    }
    // Levels, rules tables and room fields are set through these shared objects and would
    // otherwise carry over into the next test.
    static void purge() {
        cGlobal::purgeSharedClass();
        cRoom::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
    }
    void mapGuide(int mapKind, int group = 1) {
        _GuideMapInfo row{};
        row.nMapKind = mapKind;
        row.nMainGroupIdx = group;
        tables.m_vecGuideMapInfo.push_back(row);
    }
    /// Gives the global state rules tables whose channel guide opens (channel, map kind) pairs.
    void channelGuides(const std::vector<stChannelGuideInfo>& rows) {
        testsupport::ScopedTempDir dir{"channelguide"};
        const std::string path = dir.file("ChannelGuideInfo.dat");
        std::FILE* out = std::fopen(path.c_str(), "wb");
        // A failed assertion leaves only this helper, not the test that called it, which would
        // then go on without rules tables.
        ASSERT_NE(nullptr, out);
        // The rows are written as raw memory without a header. The file has to be closed before
        // the load, as buffered rows might not have reached it yet.
        std::fwrite(rows.data(), sizeof(stChannelGuideInfo), rows.size(), out);
        std::fclose(out);
        CRgnInfo* rules = new CRgnInfo();
        ASSERT_TRUE(rules->LoadChannelGuideInfo(path.c_str()));
        cGlobal::sharedClass()->setRgnInfo(rules);
    }
    static stChannelGuideInfo guide(int channel, int mapKind, int open) {
        stChannelGuideInfo row{};
        row.iChannel = channel;
        row.iMapKind = mapKind;
        row.iMatchModeOnOff = open;
        return row;
    }
    static std::vector<int> kinds(const std::list<_GuideMapInfo*>& rows) {
        std::vector<int> out;
        for (const _GuideMapInfo* row : rows) out.push_back(row->nMapKind);
        return out;
    }
    Tables tables;
};

TEST_F(GuideLookupTest, MapGuideKindsSkipNegativesAndAdjacentRepeats) {
    // Only neighbours are compared: the second 2 is dropped, but the last 2 is kept, because 5 was
    // the kind taken before it.
    for (int kind : {2, 2, 5, -1, 2}) mapGuide(kind);
    std::vector<int> out;
    tables.GetGuideMapKind(out);
    EXPECT_EQ((std::vector<int>{2, 5, 2}), out);
}

TEST_F(GuideLookupTest, MapGuideRowsByGroupSwitchAndChannelGuide) {
    // Kind 5 is switched off in the region, kinds 3 and 6 have no switch.
    for (int group : {999, 1000}) {
        mapGuide(3, group);
        mapGuide(5, group);
        mapGuide(-1, group);
        mapGuide(6, group);
    }
    std::list<_GuideMapInfo*> out;
    tables.getGuideMapInfo(999, 2, false, out);
    EXPECT_EQ((std::vector<int>{3, 5, -1, 6}), kinds(out)) << "unfiltered";
    out.clear();
    tables.getGuideMapInfo(1000, 2, true, out);
    EXPECT_EQ((std::vector<int>{3, -1, 6}), kinds(out)) << "group 1000: no channel guide needed";
    out.clear();
    // Group 999 needs an open channel guide row on top of the region's switch. Without rules
    // tables no kind can pass except -1, which is exempt from both checks.
    tables.getGuideMapInfo(999, 2, true, out);
    EXPECT_EQ((std::vector<int>{-1}), kinds(out)) << "no rules tables";
    // For channel 2 the guide opens kind 3 and closes kind 6. The open row for kind 6 belongs to
    // channel 1 and must not count, and kind 5 still fails its region switch.
    channelGuides({guide(2, 3, 1), guide(2, 6, 0), guide(1, 6, 1)});
    out.clear();
    tables.getGuideMapInfo(999, 2, true, out);
    EXPECT_EQ((std::vector<int>{3, -1}), kinds(out));
}

TEST_F(GuideLookupTest, BeginnerPopupByModeLevelSeedAndMap) {
    auto popup = [](int mode, int mapKind, int type, int seed, int level) {
        INGAMEGUIDE_POPUPINFO row{};
        row.mode = mode;
        row.mapKind = mapKind;
        row.type = type;
        row.showSeed = seed;
        row.showLevel = level;
        return row;
    };
    // Row 0 is for mode 1, the others for mode 2. A map kind or seed of -1 fits any, so for seed 3
    // at level 10 rows 2 and 3 both fit and row 2 is chosen.
    tables.m_InGameGuidePopup = {popup(1, -1, 4, -1, 99), popup(2, 6, 4, -1, 99), popup(2, -1, 4, 3, 10),
                                 popup(2, -1, 4, -1, 99)};
    cGlobal* global = cGlobal::sharedClass();
    playerlevel::UseLevelTable(global);
    ROOMINFO* room = cRoom::sharedClass()->getRoomInfo();
    room->seedType = 3;
    room->mapKind = 2;
    playerlevel::SetMyLevel(global, 10);
    EXPECT_EQ(&tables.m_InGameGuidePopup[2], tables.GetInGameGuidePopup(4)) << "the seed's row up to level 10";
    // Level 11 is past the showLevel of 10, so the seed's row drops out and the row for any seed
    // takes over.
    playerlevel::SetMyLevel(global, 11);
    EXPECT_EQ(&tables.m_InGameGuidePopup[3], tables.GetInGameGuidePopup(4));
    room->mapKind = 6;
    EXPECT_EQ(&tables.m_InGameGuidePopup[1], tables.GetInGameGuidePopup(4));
    // Story mode selects the mode 1 row, although the room still has the map kind 6 that chose row
    // 1 a moment ago.
    storytest::SetStoryMode(true);
    EXPECT_EQ(&tables.m_InGameGuidePopup[0], tables.GetInGameGuidePopup(4));
    EXPECT_EQ(nullptr, tables.GetInGameGuidePopup(5));
}

TEST_F(GuideLookupTest, AdvisorRowAppliesToTheMapKindsOfItsBitSet) {
    RECOMMEND_GUIDE_INFO row;
    row.id = 7;
    // Bit k stands for map kind k. Here bits 2 and 5 are set, so kinds 2 and 5 find the row and
    // kind 3 does not.
    row.enableMapBitFlag = 0b100100;
    tables.m_mapRecommendGuideInfo[7] = row;
    row.id = 8;
    // Bits 0 and 63 are set, yet kind 63 is refused. Kinds 64, 200 and -1 need a range check
    // before any shift, since shifting a 64-bit value by such amounts is undefined.
    row.enableMapBitFlag = INT64_MIN | 1;
    tables.m_mapRecommendGuideInfo[8] = row;
    EXPECT_NE(nullptr, tables.GetRecommendGuideInfoData(7, 5));
    EXPECT_NE(nullptr, tables.GetRecommendGuideInfoData(7, 2));
    EXPECT_EQ(nullptr, tables.GetRecommendGuideInfoData(7, 3));
    EXPECT_EQ(nullptr, tables.GetRecommendGuideInfoData(9, 5));
    EXPECT_NE(nullptr, tables.GetRecommendGuideInfoData(8, 0));
    for (int kind : {63, 64, 200, -1}) EXPECT_EQ(nullptr, tables.GetRecommendGuideInfoData(8, kind)) << kind;
}

TEST_F(GuideLookupTest, GuideRowsByGroupChannelAndType) {
    _GUIDECONTENTINFO content{};
    for (int group : {1, 2, 1}) {
        content.groupId = group;
        tables.m_vecGuideContentInfo.push_back(content);
        tables.m_vecGuidePuzzleContentInfo.push_back(content);
    }
    std::vector<_GUIDECONTENTINFO> rows;
    tables.GetGuideContentInfo(1, rows);
    EXPECT_EQ(2u, rows.size());
    // Rows are appended to what the vector already holds, 2 + 1 = 3, so a caller who wants only
    // the new ones has to clear it first.
    tables.GetGuidePuzzleContentInfo(2, rows);
    EXPECT_EQ(3u, rows.size());
    _GuideChestInfo chest{};
    chest.ranking = 2;
    tables.m_vecGuideChestInfo = {chest, chest};
    std::vector<_GuideChestInfo> chests;
    tables.getGuideChestInfo(2, chests);
    tables.getGuideChestInfo(3, chests);
    EXPECT_EQ(2u, chests.size());
    // The argument counts from 1 and the table from 0, so type 3 reads entry 2, while type 0 comes
    // before the first entry and must give an empty result.
    tables.m_mapInventoryGuide[2][5] = _INVENTORY_GUIDE{};
    EXPECT_EQ(1u, tables.getInventoryGuide(3).size());
    EXPECT_TRUE(tables.getInventoryGuide(1).empty());
    EXPECT_TRUE(tables.getInventoryGuide(4).empty());
    EXPECT_TRUE(tables.getInventoryGuide(0).empty());
    // Two rows share the pair 1 and 2; the 0 in the last field shows that the first one is
    // returned.
    tables.m_listIngamePlayGuide = {{1, 2, 0}, {1, 2, 1}};
    ASSERT_NE(nullptr, tables.GetIngamePlayGuideData(1, 2));
    EXPECT_EQ(0, tables.GetIngamePlayGuideData(1, 2)->iEasyBuildPopup);
    EXPECT_EQ(nullptr, tables.GetIngamePlayGuideData(2, 1));
    _RECOMMEND_UI_INFO ui{};
    ui.iMainType = 3;
    ui.iSubType = 4;
    tables.m_listRecommendUIInfo = {ui};
    EXPECT_NE(nullptr, tables.GetRecommendUIInfoData(3, 4));
    EXPECT_EQ(nullptr, tables.GetRecommendUIInfoData(4, 3));
    stCHANNEL_REWARD_BALLOON balloon{};
    balloon.iChannelNo = 6;
    tables.m_vecChannelRewardBalloon = {balloon, balloon};
    std::vector<stCHANNEL_REWARD_BALLOON> balloons;
    tables.GetChannelRewardBalloonData(6, &balloons);
    // A null output vector is accepted, and the count below stays at the 2 rows of the call
    // before.
    tables.GetChannelRewardBalloonData(6, nullptr);
    EXPECT_EQ(2u, balloons.size());
}

}  // namespace
