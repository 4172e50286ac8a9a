// @file Tests of the client table holder's tutorial selection.
#include <gtest/gtest.h>

#include <vector>

#include "core/cSceneManager.h"
#include "items/cCharacterUpgradeResultPopup.h"
#include "story/STORYMODE.h"
#include "tests/data/ClientTablesFixture.h"
#include "tests/data/PlayerLevelFixture.h"
#include "tests/data/TutorialRows.h"
#include "support/StoryModeState.h"

namespace {

using clienttest::Tables;

// Loads hand-built tutorial rows into a table holder and compares the uids that selection returns
// with the expected lists. The filtered list depends on state outside the rows: the player's
// level, win and loss counts, the Facebook id, the current scene, story mode and two popup
// statics. The fixture therefore starts from purged singletons at level 12, and each test changes
// just the state its rows react to. Comparing the filtered list with the list of the whole kind
// shows which rows the conditions removed.
class TutorialSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The purge must come before sharedClass, because a pointer fetched earlier would refer to
        // the purged object.
        purge();
        global = cGlobal::sharedClass();
        playerlevel::UseLevelTable(global);
        playerlevel::SetMyLevel(global, 12);
    }
    void TearDown() override {
        // LevelBoundsAndActiveKinds changes these two statics, and neither belongs to a class that
        // purge handles, so they are put back by hand before the next test.
        cCharacterUpgradeResultPopup::s_iTutorialCount = 0;
        cCharacterUpgradeResultPopup::level3Card = false;
        storytest::SetStoryMode(false);
        purge();
    }
    static void purge() {
        cSceneManager::purgeSharedClass();
        cGlobal::purgeSharedClass();
        cRoom::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
    }
    /// A tutorial of the kind without bounds or conditions.
    static TutorialRewardInfo tutorial(int uid, int kind) {
        // Value initialisation zeroes each field, so a test sets just the conditions it is about.
        // The level bounds need -1 instead, the value that switches a bound off.
        TutorialRewardInfo row{};
        row.tutorialUID = uid;
        row.tutorialType = kind;
        row.nMinLv = -1;
        row.nMaxLv = -1;
        return row;
    }
    bool load(const std::vector<TutorialRewardInfo>& rows) { return tablerows::LoadTutorialRows(tables, rows); }
    // Uids are collected in the order the table returned them, so comparing vectors checks sorting
    // as well as membership. A place of 0 stands for the place of the current scene.
    std::vector<int> offered(int kind, int place) const {
        std::vector<const TutorialRewardInfo*> list;
        tables.getTutorialListWithType(kind, list, place);
        std::vector<int> ids;
        for (const TutorialRewardInfo* info : list) ids.push_back(info->tutorialUID);
        return ids;
    }
    std::vector<int> offeredAll(int kind) const {
        std::vector<const TutorialRewardInfo*> list;
        tables.getTutorialListWithTypeAll(kind, list);
        std::vector<int> ids;
        for (const TutorialRewardInfo* info : list) ids.push_back(info->tutorialUID);
        return ids;
    }
    cGlobal* global = nullptr;
    Tables tables;
};

TEST_F(TutorialSelectionTest, LevelBoundsAndActiveKinds) {
    TutorialRewardInfo row = tutorial(1, 3);
    ASSERT_TRUE(load({row}));
    // Both bounds are inclusive and -1 disables a bound: 12 to 12 passes at level 12, a minimum of
    // 13 fails at 12, and a maximum of 5 fails at 6.
    const struct {
        int minLevel, maxLevel, level;
        bool passes;
    } cases[] = {{10, -1, 12, true}, {-1, 5, 6, false}, {12, 12, 12, true}, {13, -1, 12, false}, {-1, -1, 99, true}};
    for (const auto& c : cases) {
        // The check reads the row it is handed, so the bounds can change here without loading the
        // table again. After the loop the row keeps the last case, -1 and -1.
        row.nMinLv = c.minLevel;
        row.nMaxLv = c.maxLevel;
        playerlevel::SetMyLevel(global, c.level);
        EXPECT_EQ(c.passes, tables.CheckTutorialLevelCheck(&row)) << c.minLevel << " " << c.maxLevel << " " << c.level;
    }
    EXPECT_FALSE(tables.CheckTutorialLevelCheck(nullptr));
    EXPECT_FALSE(tables.CheckTutorialActiveCheck(nullptr));

    EXPECT_TRUE(tables.CheckTutorialActiveCheck(&row)) << "no client row";
    // The key is the row's tutorialUID. The active kind comes from this client entry and not from
    // the row, so replacing the entry changes the answer for the same row.
    tables.m_mapTutorialClient[1] = {1, TUTOTIAL_ACTIVE_KIND_FAECBOOK_CONNECT};
    EXPECT_TRUE(tables.CheckTutorialActiveCheck(&row));
    global->setFacebookID("fb-77");
    EXPECT_FALSE(tables.CheckTutorialActiveCheck(&row)) << "a Facebook account is connected";
    tables.m_mapTutorialClient[1] = {1, TUTOTIAL_ACTIVE_KIND_TOKEN_LEVELUP_POPUP};
    EXPECT_FALSE(tables.CheckTutorialActiveCheck(&row));
    // A count of 1 is not enough for this kind; the check passes once level3Card is set as well.
    cCharacterUpgradeResultPopup::s_iTutorialCount = 1;
    EXPECT_FALSE(tables.CheckTutorialActiveCheck(&row));
    cCharacterUpgradeResultPopup::level3Card = true;
    EXPECT_TRUE(tables.CheckTutorialActiveCheck(&row));
    tables.m_mapTutorialClient[1] = {1, 9};
    EXPECT_TRUE(tables.CheckTutorialActiveCheck(&row)) << "an unknown kind";

    // Starting from 5 and 5 makes an untouched record distinguishable from one that was zeroed.
    // Uid 2 has no client entry, while uid 1 has the entry with kind 9.
    stTUTORIAL_CLIENT_DATA out{5, 5};
    tables.GetTutorialClientData(2, &out);
    EXPECT_EQ(5, out.tutorialUID) << "untouched";
    tables.GetTutorialClientData(1, &out);
    EXPECT_EQ(9, out.iTutorailActiveKind);
    tables.GetTutorialClientData(1, nullptr);
}

TEST_F(TutorialSelectionTest, SelectionFiltersByKindLevelActivityAndId) {
    // One row fails for each filter: 20 needs level 13 against the player's 12, 10 is inactive
    // once a Facebook id is set, and 40 is of another kind. Row 1001 differs from 30 in nothing
    // but its uid, so the id itself keeps it out. That leaves 30.
    TutorialRewardInfo aboveMyLevel = tutorial(20, 3);
    aboveMyLevel.nMinLv = 13;
    ASSERT_TRUE(load({tutorial(30, 3), aboveMyLevel, tutorial(1001, 3), tutorial(40, 4), tutorial(10, 3)}));
    tables.m_mapTutorialClient[10] = {10, TUTOTIAL_ACTIVE_KIND_FAECBOOK_CONNECT};
    global->setFacebookID("fb-77");
    EXPECT_EQ((std::vector<int>{30}), offered(3, 0));
    // The rows were loaded as 30, 20, 1001, 40, 10, so this also shows that the result is in
    // ascending uid order.
    EXPECT_EQ((std::vector<int>{10, 20, 30, 1001}), offeredAll(3)) << "the whole kind";
    ASSERT_NE(nullptr, tables.getFirstTutorialInfoWithType(4, 0));
    EXPECT_EQ(40, tables.getFirstTutorialInfoWithType(4, 0)->tutorialUID);
    EXPECT_EQ(nullptr, tables.getFirstTutorialInfoWithType(5, 0));
    // A holder with nothing loaded must leave the list empty and return null instead of failing.
    Tables empty;
    std::vector<const TutorialRewardInfo*> list;
    empty.getTutorialListWithType(3, list, 0);
    empty.getTutorialListWithTypeAll(3, list);
    EXPECT_TRUE(list.empty()) << "without item tables";
    EXPECT_EQ(nullptr, empty.getTutorialList());
}

TEST_F(TutorialSelectionTest, RoomTutorialWaitsForItsGameCount) {
    TutorialRewardInfo row = tutorial(5, 16);
    // For kind 16 displayOrder is the number of games required, wins plus losses: 12 + 7 = 19
    // falls short and 12 + 8 = 20 is enough.
    row.displayOrder = 20;
    ASSERT_TRUE(load({row}));
    global->GetMyPlayerInfo()->UI.WinNum = 12;
    global->GetMyPlayerInfo()->UI.LooseNum = 7;
    EXPECT_TRUE(offered(16, 2).empty());
    global->GetMyPlayerInfo()->UI.LooseNum = 8;
    EXPECT_EQ((std::vector<int>{5}), offered(16, 2));
    EXPECT_EQ((std::vector<int>{5}), offered(16, 1)) << "the game count is a room condition";
    EXPECT_TRUE(offered(16, 9).empty()) << "the story world map shows no episode yet";
    cSceneManager::sharedClass()->setCurSceneID(SCENE_ROOM);
    // The total drops back to 12 games, so the row is refused again, this time with the place
    // taken from the scene.
    global->GetMyPlayerInfo()->UI.LooseNum = 0;
    EXPECT_TRUE(offered(16, 0).empty()) << "place 0: the room scene's place";
    EXPECT_EQ((std::vector<int>{5}), offeredAll(16)) << "without the game count";
}

TEST_F(TutorialSelectionTest, PrerequisiteLevelAndPlaceOfOutGameTutorials) {
    std::vector<TutorialRewardInfo> rows = {tutorial(6, 17), tutorial(7, 17), tutorial(8, 17)};
    // The two 13s mean different things. In row 6 it is a level, so the row appears when the
    // player goes from 12 to 13. In row 7 it is a place, matched when the scene is SCENE_CLANMAIN.
    // Row 6 leaves mapIndex at 0 and is offered at both places.
    rows[0].npcDiceItemInfoUID = 13;
    rows[1].mapIndex = 13;
    rows[2].npcCardItemInfoUID = 3;  // a tutorial not played yet
    ASSERT_TRUE(load(rows));
    EXPECT_EQ((std::vector<int>{}), offered(17, 1));
    playerlevel::SetMyLevel(global, 13);
    EXPECT_EQ((std::vector<int>{6}), offered(17, 1));
    cSceneManager::sharedClass()->setCurSceneID(SCENE_CLANMAIN);
    EXPECT_EQ((std::vector<int>{6, 7}), offered(17, 0));
    EXPECT_EQ((std::vector<int>{6, 7, 8}), offeredAll(17)) << "kind 17 keeps every row";
}

TEST_F(TutorialSelectionTest, PlaceTutorialsAreSortedByTheirOrderValue) {
    // Each pair is a uid and its order value. Uids 50 and 30 share order 1 and come out as 30, 50
    // although they were loaded the other way round. Uid 60 has another mapIndex, so it is missing
    // at place 8 but stands between orders 1 and 3 in the full list.
    const int orders[][2] = {{40, 3}, {50, 1}, {30, 1}, {60, 2}};
    std::vector<TutorialRewardInfo> rows;
    for (const auto& r : orders) {
        rows.push_back(tutorial(r[0], 18));
        rows.back().npcDiceItemInfoUID = r[1];
        rows.back().mapIndex = r[0] == 60 ? 4 : 8;
    }
    ASSERT_TRUE(load(rows));
    EXPECT_EQ((std::vector<int>{30, 50, 40}), offered(18, 8));
    EXPECT_EQ((std::vector<int>{30, 50, 60, 40}), offeredAll(18));
}

TEST_F(TutorialSelectionTest, StoryAndResultTutorials) {
    std::vector<TutorialRewardInfo> story = {tutorial(1, 14), tutorial(2, 14), tutorial(3, 14)};
    story[0].npcCardItemInfoUID = -1;
    story[1].npcCardItemInfoUID = 1;
    story[2].npcCardItemInfoUID = 3;
    ASSERT_TRUE(load(story));
    EXPECT_TRUE(offered(14, 0).empty()) << "outside story mode";
    storytest::SetStoryMode(true);
    // Row 2, with condition 1, is the one left out; -1 and 3 do not depend on the stage's win
    // condition.
    EXPECT_EQ((std::vector<int>{1, 3}), offered(14, 0)) << "a stage without a win condition";

    std::vector<TutorialRewardInfo> results = {tutorial(11, 15), tutorial(12, 15), tutorial(13, 15), tutorial(14, 15)};
    // For kind 15 npcCardItemInfoUID selects the condition and npcDiceItemInfoUID holds its
    // number. With 3 wins and 2 losses the total is 5 and the losses are 2, so 11 and 12 match.
    // With 1 loss the values are 4 and 1 and both drop out.
    results[0].npcCardItemInfoUID = 10;  // the game count
    results[0].npcDiceItemInfoUID = 5;
    results[1].npcCardItemInfoUID = 4;  // the losses
    results[1].npcDiceItemInfoUID = 2;
    results[2].npcCardItemInfoUID = 2;  // needs a won game
    results[3].npcCardItemInfoUID = 3;  // any lost game
    ASSERT_TRUE(load(results));
    global->GetMyPlayerInfo()->UI.WinNum = 3;
    global->GetMyPlayerInfo()->UI.LooseNum = 2;
    EXPECT_EQ((std::vector<int>{11, 12, 14}), offered(15, 0)) << "the last game was not won";
    global->GetMyPlayerInfo()->UI.LooseNum = 1;
    EXPECT_EQ((std::vector<int>{14}), offered(15, 0));
}

TEST_F(TutorialSelectionTest, ImagePopupPagesOfAnId) {
    stTUTORIAL_IMAGE_POPUP_DATA page{};
    // The pages get the indexes 1, 2 and 3, so group 3 owns pages 1 and 3. The second page found
    // must have index 3, which shows that the stored order is kept.
    for (int group : {3, 4, 3}) {
        page.iGruoupIndex = group;
        ++page.iTutorailIndex;
        tables.m_vecTutorialImagePopup.push_back(page);
    }
    std::vector<stTUTORIAL_IMAGE_POPUP_DATA> pages;
    tables.GetTutorialImagePopupData(3, &pages);
    tables.GetTutorialImagePopupData(3, nullptr);
    ASSERT_EQ(2u, pages.size());
    EXPECT_EQ(3, pages[1].iTutorailIndex);
}

}  // namespace
