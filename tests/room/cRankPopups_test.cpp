// @file Tests of the ranking popups over their layouts: the reward box effect, the hall of fame, the nation
// information popup, last week's popups and the nation-player popup.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/SceneManagerTestSupport.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cNationRankCache.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/AudioEngine.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "room/cRankScene.h"
#include "room/ranking/RankingRecords.h"
#include "room/ranking/cRankPopups.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "support/SentRecord.h"
#include "tests/lobby/LobbyMessageFixture.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/FakeFontFolder.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Both the wall clock and the server time are set to this one value, so code that asks either gets
// the same moment, and the hall of fame's "current year" doesn't depend on the day the tests run.
constexpr int64_t kNow = 1800000000;
constexpr int kItem = 10010;  // ids below 10000 are store ids
constexpr const char* kClick = "Sound/click7.mp3";

// Adds a track that places scene 0 of the sheet at (x, y). Scene 0 is the first scene handed to
// the writer, so a layout file that uses this helper has to call w.scene() before it is written.
// The track is returned so that the caller can still set, for example, its playTime.
q7spr::Track& Button(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
    return t;
}

// Adds a text track. The optional text is what the layout itself carries; it may hold a ##...##
// placeholder which the popup fills in, so "##Count## wins" can become "2 wins", while a track
// without text shows just the bare figure.
q7spr::Track& Text(q7spr::MultiScene& m, const std::string& name, const std::string& text = "") {
    auto& t = m.track(name, 4);
    t.hasText = true;
    t.text.size = 20;
    t.text2 = text;
    return t;
}

// Adds an empty area into which a popup hangs its own children. The script numbers are left, top,
// right and bottom with y going up, so the area is 40 wide and 40 high (from y 60 to y 100).
void Holder(q7spr::MultiScene& m, const std::string& name, int x = 0) {
    m.track(name, 4).setScript("", x, 100, x + 40, 60);
}

/// The data tables with region rows.
class RegionTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapRegionInfo;
    // The key must be the lower-case code: the tests pass nations as "KOR" and still expect
    // "Korea", which the popups can find only by lowering the code first. The zeroed row and the
    // copies of at most size - 1 characters keep both strings terminated.
    void addRegion(const std::string& lower, const char* nameKey) {
        _RegionInfo row{};
        lower.copy(row.countryCode, sizeof(row.countryCode) - 1);
        std::strncpy(row.stringIndex, nameKey, sizeof(row.stringIndex) - 1);
        m_mapRegionInfo[lower] = row;
    }
};

/// Item and reward tables filled directly.
class Items : public cTarnelItemManager {
public:
    using TarnelItemManager::m_mapItemInfo;
    using TarnelItemManager::m_vecAllRankRewardPro;
};

// Gives each test a real rank scene on a temporary resource folder. SetUp writes the layouts,
// fills the region, item and grade tables and the texts, sets the player to KOR, and then builds
// and shows the scene; a test fills the nation cache or the global data, opens a popup and reads
// its controls back. Time moves only when a test steps frames, which is why animation and graph
// checks can be exact. Tables, texts, font name and clock are process-wide, so TearDown puts them
// back for the next test.
class RankPopupsTest : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((root.path() + "/").c_str());
        // The layout files have to be on disk before the base SetUp starts the scene manager and
        // before any popup is created, since the popups look up their controls by the names
        // written here. If writing fails, the assertion leaves SetUp at once.
        ASSERT_TRUE(writeLayouts());
        SceneManagerFixture::SetUp();
        gfx::Clock::setWallSeconds(kNow);
        ASSERT_TRUE(fonts.make((root.path() + "/font_XXXXXX").c_str()));
        // The default font name is a static of the UI layer, shared by the whole process. It is
        // saved before it is pointed at the temporary font folder, because that folder is gone
        // after the test.
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = fonts.fontPath;
        // Dropping the shared instances first makes the test start with empty rank blocks and
        // lists. The tests for unranked nations depend on this: they set no ranks and expect zeros
        // or dashes.
        cSingleton<cNationRankCache>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new RegionTables();
        // The shared instance and the global pointer must name the same object, because code may
        // reach the tables either way. TearDown sets the pointer back to null right after the
        // instance is purged.
        cSingleton<cDataFileManager>::setInstance(tables);
        gDataFileMan = tables;
        tables->addRegion("kor", "nation_kor");
        tables->addRegion("jpn", "nation_jpn");
        tables->addRegion("bra", "nation_bra");
        items = new Items();
        tables->setTarnelItem(items);
        _ITEM_INFO item{};
        item.itemInfoUID = kItem;
        std::strncpy(item.nameKey, "item_10010", sizeof(item.nameKey) - 1);
        items->m_mapItemInfo[kItem] = item;
        // Percentage grades: 1,000 and more "grade_a" (a new week starts at 500), 100 and more "grade_b" (kept).
        _ALLRANK_REWARD_INFO gradeA{};
        gradeA.nMinScore = 1000;
        gradeA.default_score = 500;
        std::strncpy(gradeA.szGradeName, "grade_a", sizeof(gradeA.szGradeName) - 1);
        _ALLRANK_REWARD_INFO gradeB{};
        gradeB.nIndex = 1;
        gradeB.nMinScore = 100;
        gradeB.default_score = -1;
        std::strncpy(gradeB.szGradeName, "grade_b", sizeof(gradeB.szGradeName) - 1);
        // With these two grades a score of 1500 is "grade_a", 150 is "grade_b", and 50 lies under
        // both minimums and has no grade. The tests below use exactly these three cases. The
        // position in the vector matches nIndex, 0 and 1.
        items->m_vecAllRankRewardPro = {gradeA, gradeB};
        gStrTable = cSingleton<cStringTable>::sharedClass();
        // The two rank texts are worded differently so that an assertion shows which key a popup
        // used: mgi1667 yields "No. 2" in the nation popups, mg3596 yields "Rank 12" in last
        // week's ranking.
        lobbytest::loadTexts(root, {{"nation_kor", "Korea"}, {"nation_jpn", "Japan"}, {"nation_bra", "Brazil"},
                                    {"item_10010", "Golden Box"}, {"mgi1667", "No. ##RANKING##"},
                                    {"mg3596", "Rank ##ranking##"}, {"mg2392", "No grade"}, {"grade_a", "Gold"},
                                    {"grade_b", "Silver"}, {"mg5623", "From ##RESETRP## as ##GRADE##"}});
        global = cSingleton<cGlobal>::sharedClass();
        global->setServerTime(kNow);
        cPlayer* me = global->GetMyPlayerInfo();
        me->UI.userUID = 4242;
        // Four bytes, so that the terminating zero after "KOR" is copied too.
        std::memcpy(me->UI.szNation, "KOR", 4);
        // The registered rank scene is replaced by a real cRankScene. This comes after the tables,
        // texts and player are set, so the scene finds them whenever it reads them. The old entry
        // is removed before the new one is inserted under the same id.
        manager->_RemoveScene(SCENE_RANKBASE);
        manager->_InsertScene(SCENE_RANKBASE, cRankScene::scene());
        rank = dynamic_cast<cRankScene*>(manager->GetSceneBase(SCENE_RANKBASE));
        ASSERT_NE(rank, nullptr);
        showScene(SCENE_RANKBASE);
        sound = cSingleton<cSoundManager>::sharedClass();
        cSoundManager::SoundTable effects;
        // Effect number 7 is mapped to the path that clicks() looks for. Without the table entry
        // there would be no path to recognise in the audio log.
        effects[7] = kClick;
        sound->setSETable(effects);
        sound->SetSEOn(true);
        // Clearing the log at the end of the setup keeps sounds played while the scene was being
        // shown out of the counts, so a test can expect exactly one click after one command.
        gfx::AudioEngine::clearCallLog();
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    // Undoes SetUp. The string table is purged after the base TearDown, so the texts are still
    // there while the scenes are taken down, and the file settings are reset last.
    void TearDown() override {
        cSingleton<cSoundManager>::purgeSharedClass();
        cSingleton<cNationRankCache>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
        CLocalizeManager::purgeSharedClass();
        gfx::Clock::clearOverride();
        SceneManagerFixture::TearDown();
        cSingleton<cStringTable>::purgeSharedClass();
        gStrTable = nullptr;
        CCQ7UILayer::s_defaultFontName = savedFont;
        Q7FileUtils::ResetForTest();
    }

    // Writes two sheets: ranking.q7spr with the popups, rows, bars and balloon, and emblem.q7spr
    // with the emblems of the top three. The second argument of multiScene and the play times are
    // milliseconds; the tests that wait for an animation's end count frames against them. Returns
    // false if either file can't be written.
    bool writeLayouts() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& boxLayer = w.multiScene("box_open_layer", 1000);
        boxLayer.bound(0, {0, 0}, {800, 600});
        Holder(boxLayer, "<layer>box_open");
        auto& box = w.multiScene("box_open", 2000);
        box.bound(0, {0, 0}, {400, 300});
        // This 2000 ms play time is what the reward box test measures: no end is reported after
        // 1.5 s, and one is after 2.5 s.
        Button(box, "<scene>box", 200, 150).playTime = 2000;
        Holder(box, "<_layer>gift");
        Text(box, "<_text>text");
        auto& fame = w.multiScene("pop_competition_N", 1000);
        fame.bound(0, {0, 0}, {800, 600});
        auto& years = Text(fame, "<_text>years");
        // Green and blue are set to zero, leaving red. The hall of fame test expects white, so it
        // passes only if the popup sets the colour itself rather than keeping the authored one.
        years.text.rgba[1] = years.text.rgba[2] = 0;  // authored red
        for (const char* name : {"<_scene>in_arrow", "<_scene>in_arrow_up", "<btn>left", "<btn>right", "<btn>recent",
                                 "<btn>close"})
            Button(fame, name, 400, 560);
        Text(fame, "<text>text1");
        Text(fame, "<text>text2");
        fame.track("<scroll>list", 4).setScript("<scroll>", 0, 500, 800, 0);
        auto& week = w.multiScene("pop_competition_lst_N", 1000);
        week.bound(0, {0, 0}, {800, 100});
        Text(week, "<text>date");
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            Holder(week, "<layer>img" + n, 100 * i);
            Text(week, "<text>name" + n);
            Text(week, "<text>wins" + n, "##Count## wins");
            Text(week, "<text>rank" + n);
        }
        auto& info = w.multiScene("info_0_N", 1000);
        info.bound(0, {0, 0}, {800, 600});
        for (const char* name : {"<scene>bg10", "<scene>line", "<btn>close"}) Button(info, name, 100, 560);
        Holder(info, "<layer>nation");
        for (const char* name : {"<text>rank", "<text>nation", "<text>myNationScore", "<text>score2", "<text>best2",
                                 "<text>player_body2"})
            Text(info, name);
        // Five areas side by side, with left edges at 440, 480, 520, 560 and 600, one for each of
        // the five past weeks in the graph.
        for (int j = 1; j <= 5; ++j) Holder(info, "<layer>graph0" + std::to_string(j), 400 + 40 * j);
        info.track("<scroll>list", 4).setScript("<scroll>", 0, 400, 800, 0);
        auto& bar = w.multiScene("graph_0", 1000);
        bar.bound(0, {0, 0}, {30, 100});
        Text(bar, "<_text>rank");
        auto& member = w.multiScene("list2_0", 1000);
        member.bound(0, {0, 0}, {800, 100});
        for (const char* name : {"<_layer>ranking", "<_layer>emblem", "<_layer>card", "<_layer>like"}) Holder(member, name);
        for (const char* name : {"<_text>ranking", "<_text>name", "<_text>score"}) Text(member, name);
        for (const char* name : {"<_scene>rank_01", "<_scene>rank_02", "<_scene>rank_03", "<btn>list"})
            Button(member, name, 400, 50);
        auto& like = w.multiScene("likeButton", 1000);
        like.bound(0, {0, 0}, {60, 40});
        Text(like, "<_text>recommend");
        Button(like, "<btn>recommend", 30, 20);
        auto& lastWeek = w.multiScene("lastweeklyreward_N", 1000);
        lastWeek.bound(0, {0, 0}, {800, 600});
        for (const char* name : {"<layer>emblem", "<layer>RewardList", "<layer>02", "<layer>balloon"}) Holder(lastWeek, name);
        for (const char* name : {"<text>grade", "<text>grade02", "<text>numberofplay_num", "<text>number"})
            Text(lastWeek, name);
        auto& score = Text(lastWeek, "<text>ranking_num", "##SCORE## RP");
        // The score is centred, so its right edge moves with the length of the text. That is the
        // case in which the popup has to shift the trophy, which the test checks.
        score.text.hAlign = 'C';
        for (const char* name : {"<scene>trophy", "<btn>blank", "<btn>close"}) Button(lastWeek, name, 400, 380);
        // Both reward lists get the same tracks, so the tests can't tell them apart by their
        // controls and compare the multi-scene name instead: List2 when there is a rank reward
        // item, List1 when there is none.
        for (const char* name : {"lastweeklyreward_List1_N", "lastweeklyreward_List2_N"}) {
            auto& list = w.multiScene(name, 1000);
            list.bound(0, {0, 0}, {400, 100});
            Holder(list, "<layer>01");
            Holder(list, "<layer>03", 200);
            Text(list, "<text>reward_text1");
            Text(list, "<text>reward_text2");
        }
        auto& balloon = w.multiScene("help_balloon2", 1000);
        balloon.bound(0, {0, 0}, {200, 80});
        Text(balloon, "<text>body");
        auto& nation = w.multiScene("info_1_N", 1000);
        nation.bound(0, {0, 0}, {800, 600});
        for (const char* name : {"<scene>bg10", "<scene>line", "<btn>close"}) Button(nation, name, 100, 560);
        Holder(nation, "<layer>nation");
        for (const char* name : {"<text>rank", "<text>nation", "<text>myNationScore", "<text>thisweek", "<text>score2"})
            Text(nation, name);
        // Unlike info_0_N, where this control has no text of its own and shows a bare "6", this
        // layout carries a template, so the same kind of figure reads "5 wins".
        Text(nation, "<text>best2", "##Count## wins");
        for (int j = 1; j <= 5; ++j) Holder(nation, "<layer>graph0" + std::to_string(j), 400 + 40 * j);
        for (int n = 1; n <= 3; ++n) {
            char name[32];
            // The control names use two digits, "01" to "03", hence the zero padding.
            std::snprintf(name, sizeof name, "%02d", n);
            Holder(nation, std::string("<layer>nation_") + name, 100 * n);
            Text(nation, std::string("<text>nation_") + name);
            Text(nation, std::string("<text>score_") + name);
            Button(nation, std::string("<scene>bg") + name, 100.0f * n, 300);
            Button(nation, std::string("<scene>line") + name, 100.0f * n, 280);
        }
        auto& perks = w.multiScene("nationalPerks", 3000);
        perks.bound(0, {0, 0}, {600, 400});
        Button(perks, "<scene>light", 300, 200).playTime = 3000;
        Holder(perks, "<_layer>rankingicon");
        // The last script argument is a delay of 1000 ms. The nation-player test expects both
        // texts to stay hidden until it has passed, though the second one has no delay of its own.
        Text(perks, "<text>beatcountry").setScript("<text>", 100, 100, 500, 60, 1000);
        Text(perks, "<text>beatcountry2");
        if (!write("spr/ranking.q7spr", w)) return false;
        Q7SprWriter e;
        e.sheet(32, 16);
        e.scene("rank", 500).cell(-50, -50, 50, 50, -1, 0).bound(0, {-50, -50}, {50, 50});
        for (const char* name : {"rank_01", "rank_02", "rank_03"}) Button(e.multiScene(name, 1000), "<scene>e", 0, 0);
        return write("spr/emblem.q7spr", e);
    }
    // The folder is created first because the temporary root starts without "spr"; an existing
    // folder is no error. A second call with the same path replaces the file, which the test
    // without a box animation uses.
    bool write(const std::string& relative, const Q7SprWriter& w) {
        std::filesystem::create_directories(std::filesystem::path(root.path() + "/" + relative).parent_path());
        return w.write(root.path() + "/" + relative);
    }

    cUiPopupLayer* popups() { return manager->getCurScenePopupLayer(); }
    static std::string FontText(CCQ7UILayer* layer, const char* name) {
        auto* font = layer ? dynamic_cast<CCQ7Font*>(layer->getControl(name)) : nullptr;
        return font ? font->getText().c_str() : "<none>";
    }
    // Counts the effect plays of the click sound since the log was last cleared. The comparison
    // yields 0 or 1 and is added to the sum; plays of other sounds don't count.
    static int clicks() {
        int n = 0;
        for (const auto& call : gfx::AudioEngine::getCallLog()) n += call.op == "playEffect" && call.path == kClick;
        return n;
    }

    // The root is declared before the fonts because the font folder is made inside it. Members are
    // destroyed in reverse order, so the font folder goes first and its parent after it.
    testsupport::ScopedTempDir root{"rankpopups2"};
    FakeFontFolder fonts;
    std::string savedFont;
    RegionTables* tables = nullptr;
    Items* items = nullptr;  ///< owned by the tables
    cGlobal* global = nullptr;
    cRankScene* rank = nullptr;
    cSoundManager* sound = nullptr;
};

// Counts the calls rather than setting a flag, so that an effect which reports its end twice is
// caught.
struct EndCounter : cRankRewardBoxOpenEffectDelegate {
    int ends = 0;
    void didEndRankEffect() override { ++ends; }
};

}  // namespace

// --- reward box ---

TEST_F(RankPopupsTest, RewardBoxShowsTheItemAndEndsThroughItsAnimation) {
    EndCounter delegate;
    cRankRewardBoxOpenEffect* effect = cRankRewardBoxOpenEffect::create(&delegate, kItem);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->getIsKeypad_closePopupEnabled());
    gfx::Node* holder = effect->getControl("<layer>box_open");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1);
    auto* box = dynamic_cast<CCQ7UILayer*>(holder->getChildren().at(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMultiSceneName(), "box_open");
    EXPECT_EQ(FontText(box, "<_text>text"), "Golden Box");

    popups()->addChild(effect);
    gfx::test::stepFrames(3, 0.5f);
    EXPECT_EQ(delegate.ends, 0) << "still opening after 1.5 s of 2 s";
    // Five frames of 0.5 s make 2.5 s, past the 2 s animation with a frame to spare. The four
    // further frames below prove that the end isn't reported again.
    gfx::test::stepFrames(2, 0.5f);
    EXPECT_EQ(delegate.ends, 1) << "the animation's end ends the effect";
    gfx::test::stepFrames(4, 0.5f);
    EXPECT_EQ(delegate.ends, 1) << "once";
}

TEST_F(RankPopupsTest, RewardBoxWithoutItsAnimationEndsOnTheFirstFrame) {
    Q7SprWriter w;
    w.sheet(32, 16);
    // The layer is written without its "<layer>box_open" area and without the box_open scene, so
    // the effect has nothing to play and no animation end to wait for.
    w.multiScene("box_open_layer", 1000).bound(0, {0, 0}, {800, 600});
    ASSERT_TRUE(write("spr/ranking.q7spr", w));
    // The file settings are reset and the path is set again, the same pair as in SetUp, so that
    // the rewritten sheet is the one the next create call reads.
    Q7FileUtils::ResetForTest();
    Q7FileUtils::SetResourcePath((root.path() + "/").c_str());
    EndCounter delegate;
    cRankRewardBoxOpenEffect* effect = cRankRewardBoxOpenEffect::create(&delegate, kItem);
    ASSERT_NE(effect, nullptr);
    popups()->addChild(effect);
    // The end isn't reported from inside create or addChild, even with no animation to wait for.
    // It comes with the first frame, so the caller has both calls behind it when the delegate
    // runs.
    EXPECT_EQ(delegate.ends, 0);
    gfx::test::stepFrames(1, 0.02f);
    EXPECT_EQ(delegate.ends, 1);
}

// --- hall of fame ---

namespace {
// Builds one week with KOR first, JPN second and the given nation third. Wins are 3, 2 and 1, and
// scores 37035, 24690 and 12345. The end is inclusive, the last second of the seventh day; without
// the - 1 the printed range would run into the day on which the next week starts.
_stHallOfFame Week(int64_t start, const char* third) {
    _stHallOfFame week;
    week.periodStart = start;
    week.periodEnd = start + 7 * 86400 - 1;
    const char* codes[3] = {"KOR", "JPN", third};
    for (int i = 0; i < 3; ++i) {
        week.places[i].rank = i + 1;
        week.places[i].nation = codes[i];
        week.places[i].winCount = 3 - i;
        week.places[i].score = 12345 * (3 - i);
    }
    return week;
}
}  // namespace

TEST_F(RankPopupsTest, HallOfFameListsKnownWeeksWithTheirPlacesAndArrowsByYear) {
    auto* cache = new cNationRankCache::HallOfFameMap();
    // 2025-01-06, -13 and -20 (UTC); the middle week's third place is not in the region table.
    (*cache)[2025] = {{0, Week(1736121600, "BRA")}, {1, Week(1736726400, "ZZZ")}, {2, Week(1737331200, "BRA")}};
    cSingleton<cNationRankCache>::sharedClass()->setHallOfFameCache(cache);
    // The year is already in the cache, so the popup is there as soon as the call returns and no
    // server answer has to be played in.
    rank->popToHallOfFame(2025);
    auto* popup = dynamic_cast<cHallOfFame*>(popups()->getChildByTag(cRankScene::kTagHallOfFame));
    ASSERT_NE(popup, nullptr);
    auto* years = dynamic_cast<CCQ7Font*>(popup->getControl("<_text>years"));
    ASSERT_NE(years, nullptr);
    EXPECT_EQ(std::string(years->getText().c_str()), "2025");
    EXPECT_EQ(years->getTextColor(), gfx::Color4B(255, 255, 255, 255)) << "in white";
    EXPECT_FALSE(popup->getControl("<text>text1")->isVisible());
    CCQ7ScrollLayer* list = popup->getControlAsCCQ7ScrollLayer("<scroll>list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2) << "the week with an unknown nation is left out";
    // The weeks were stored with the oldest under key 0, yet the first row is the one with key 2:
    // the list opens with the newest week on top.
    auto* newest = dynamic_cast<CCQ7UILayer*>(list->getItemByIndex(0));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(FontText(newest, "<text>date"), "2025-01-20 - 2025-01-26");
    EXPECT_EQ(FontText(newest, "<text>name1"), "Korea");
    EXPECT_EQ(FontText(newest, "<text>name3"), "Brazil");
    EXPECT_EQ(FontText(newest, "<text>wins2"), "2 wins");
    // Despite its name this control shows the score of the first place, 3 * 12345 = 37035, with a
    // thousands separator.
    EXPECT_EQ(FontText(newest, "<text>rank1"), "37,035");

    // The button reverses the order of the weeks. The row count below must stay at 2, which shows
    // that the list is emptied before it is filled again.
    ASSERT_TRUE(popup->sendCommand("<btn>recent"));
    EXPECT_EQ(clicks(), 1) << "effect sound 7 first";
    EXPECT_EQ(FontText(dynamic_cast<CCQ7UILayer*>(list->getItemByIndex(0)), "<text>date"), "2025-01-06 - 2025-01-12")
        << "oldest first";
    EXPECT_EQ(list->getItemCount(), 2) << "redrawn, not appended";

    auto enabled = [&](const char* name) { return popup->getControlAsCCQ7MenuItemSprite(name)->getIsEnabled(); };
    EXPECT_TRUE(enabled("<btn>left"));
    EXPECT_TRUE(enabled("<btn>right"));
    // 2016 is the first year that can be reached, so the left arrow goes off there. The year is
    // only set here; the SetHallOfFame call after it redraws the arrows.
    popup->setCurrentYear(2016);
    popup->SetHallOfFame();
    EXPECT_FALSE(enabled("<btn>left"));
    std::tm now{};
    ASSERT_TRUE(gfx::Clock::utcTime(kNow, &now));
    // tm_year counts from 1900. Taking the year from the fixed clock keeps the expectation right
    // if kNow is changed.
    popup->setCurrentYear(now.tm_year + 1900);
    popup->SetHallOfFame();
    EXPECT_TRUE(enabled("<btn>left"));
    EXPECT_FALSE(enabled("<btn>right"));

    popup->getHallOfFameList().clear();
    popup->SetHallOfFame();
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_TRUE(popup->getControl("<text>text1")->isVisible());
    EXPECT_TRUE(popup->getControl("<text>text2")->isVisible());

    // One week is put back before closing. The list was emptied just above, so without this the
    // check for an empty list would hold even if closing freed nothing.
    popup->getHallOfFameList()[0] = Week(1736121600, "BRA");
    ASSERT_TRUE(popup->sendCommand("<btn>close"));
    EXPECT_TRUE(popup->getHallOfFameList().empty()) << "closing frees the list";
}

// --- nation information ---

namespace {
// Builds one member row. The nickname comes from the rank, so a row's text tells which member it
// shows: rank 1 is "player1". The cast is there because int64_t need not be long long, which %lld
// expects.
strNationPlayerInfo Player(int64_t uid, int64_t rankValue, int64_t score, int64_t likes) {
    strNationPlayerInfo row{};
    row.userUID = uid;
    std::snprintf(row.nickName, sizeof row.nickName, "player%lld", static_cast<long long>(rankValue));
    std::memcpy(row.nation, "KOR", 4);
    row.rank = rankValue;
    row.totalRankUserCount = 100;
    row.score = score;
    row.likeCount = likes;
    return row;
}
}  // namespace

TEST_F(RankPopupsTest, NationInfoShowsFiguresGrowsItsGraphAndListsRankedMembers) {
    cNationRankCache* cache = cSingleton<cNationRankCache>::sharedClass();
    auto* list = new cNationRankCache::NationListMap();
    _stNationalRankList kor;
    kor.rank = 2;
    std::memcpy(kor.nationCode, "KOR", 4);
    kor.score = 98765;
    (*list)[0] = kor;
    cache->setmapNationList(list);
    const int ranks[6] = {2, 3, 0, 7, 1, 0};  // this week, then five weeks back
    // Index 0 holds this week's best score and wins, which the popup shows as 4,321 and 6, while
    // rank and score come from the nation list. Indexes 1 to 5 feed the five bars.
    for (int i = 0; i < 6; ++i) cache->getPrevNationBlock()[i].rank = ranks[i];
    cache->getPrevNationBlock()[0].maxScore = 4321;
    cache->getPrevNationBlock()[0].winCount = 6;
    const int64_t bigUid = 5000000000LL;  // above 32 bits
    cNationInfoPopup* popup = cNationInfoPopup::openFromAnswer(
        "KOR", {Player(bigUid, 1, 2000, 1234), Player(7, 5, 150, 0), Player(8, 9, 50, 0)});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(cNationInfoPopup::find(), popup);
    EXPECT_EQ(FontText(popup, "<text>rank"), "No. 2");
    EXPECT_EQ(FontText(popup, "<text>nation"), "Korea");
    EXPECT_EQ(FontText(popup, "<text>myNationScore"), "98,765");
    EXPECT_EQ(FontText(popup, "<text>score2"), "4,321");
    EXPECT_EQ(FontText(popup, "<text>best2"), "6");
    EXPECT_FALSE(popup->getControl("<text>player_body2")->isVisible());

    // The entry for bar j is the rank at index j of the block. Rank 0 means not ranked that week:
    // the bar is still created, but its number is hidden.
    const char* shown[5] = {"3", nullptr, "7", "1", nullptr};
    for (int j = 1; j <= 5; ++j) {
        gfx::Node* holder = popup->getControl(("<layer>graph0" + std::to_string(j)).c_str());
        ASSERT_EQ(holder->getChildrenCount(), 1) << j;
        auto* bar = dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(565));
        ASSERT_NE(bar, nullptr) << j;
        EXPECT_EQ(bar->getControl("<_text>rank")->isVisible(), shown[j - 1] != nullptr) << j;
        if (shown[j - 1]) {
            EXPECT_EQ(FontText(bar, "<_text>rank"), shown[j - 1]) << j;
        }
    }
    // A bar's target is (worst - rank) / worst, where worst is the largest rank of the weeks
    // shown, here 7. Rank 3 gives 4/7 and rank 1 gives 6/7. Rank 7 would give 0 and is raised to
    // 0.1 so that a ranked week stays visible; an unranked week stays at 0.
    const std::array<float, 5> targets = {4.0f / 7, 0.0f, 0.1f, 6.0f / 7, 0.0f};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(popup->getGraphTargets()[i], targets[i], 1e-5f) << i;
    EXPECT_TRUE(popup->isGraphRunning());
    // After 0.5 s the first bar is still under its target of about 0.57, while the third has
    // already stopped at 0.1. Ten more frames reach 1.5 s, past the highest target of about 0.86,
    // so the graph ends.
    gfx::test::stepFrames(5, 0.1f);
    EXPECT_NEAR(popup->getGraph().times[0], 0.5f, 1e-4f) << "growing by the frame time";
    EXPECT_NEAR(popup->getGraph().times[2], 0.1f, 1e-4f) << "held at its target";
    gfx::test::stepFrames(10, 0.1f);
    EXPECT_FALSE(popup->isGraphRunning()) << "all five bars done";
    EXPECT_NEAR(popup->getGraph().times[3], 6.0f / 7, 1e-4f);

    CCQ7ScrollLayer* rows = popup->getControlAsCCQ7ScrollLayer("<scroll>list");
    ASSERT_NE(rows, nullptr);
    // The member with 50 points lies under the lowest grade minimum of 100. The one with 150
    // points just makes "grade_b" and gets the second row.
    ASSERT_EQ(rows->getItemCount(), 2) << "the member without a reward grade gets no row";
    auto* first = dynamic_cast<CCQ7UILayer*>(rows->getItemByIndex(0));
    auto* second = dynamic_cast<CCQ7UILayer*>(rows->getItemByIndex(1));
    ASSERT_TRUE(first && second);
    // The top ranks show an emblem and their own background in place of the number. Rank 5 in the
    // second row is the opposite case, with the number visible and the emblem area hidden.
    EXPECT_TRUE(first->getControl("<_layer>ranking")->isVisible());
    EXPECT_EQ(first->getControl("<_layer>ranking")->getChildrenCount(), 1) << "the fitted top emblem";
    EXPECT_FALSE(first->getControl("<_text>ranking")->isVisible());
    EXPECT_TRUE(first->getControl("<_scene>rank_01")->isVisible());
    EXPECT_FALSE(first->getControl("<_scene>rank_02")->isVisible());
    EXPECT_EQ(FontText(first, "<_text>name"), "player1");
    EXPECT_EQ(FontText(first, "<_text>score"), "2,000");
    EXPECT_EQ(first->getControl("<_layer>card")->getChildrenCount(), 1) << "the card widget";
    gfx::Node* likeHolder = first->getControl("<_layer>like");
    ASSERT_EQ(likeHolder->getChildrenCount(), 1);
    auto* like = dynamic_cast<CCQ7UILayer*>(likeHolder->getChildren().at(0));
    ASSERT_NE(like, nullptr);
    EXPECT_EQ(FontText(like, "<_text>recommend"), "1,234");
    auto* recommend = dynamic_cast<CCQ7MenuItemSpriteEx*>(like->getControl("<btn>recommend"));
    ASSERT_NE(recommend, nullptr);
    EXPECT_FLOAT_EQ(recommend->getSelectScaleX(), 1.01f);
    // The uid is stored in the user data pointer itself, not behind it. Cut to 32 bits, 5000000000
    // would become 705032704, a different user, so this uid catches a narrowing cast on the way.
    EXPECT_EQ(reinterpret_cast<intptr_t>(recommend->getUserData()), bigUid) << "the whole 64-bit uid";
    EXPECT_EQ(reinterpret_cast<intptr_t>(first->getControl("<btn>list")->getUserData()), bigUid);
    EXPECT_FALSE(second->getControl("<_layer>ranking")->isVisible());
    EXPECT_EQ(FontText(second, "<_text>ranking"), "5");
    EXPECT_TRUE(second->getControl("<_text>ranking")->isVisible());

    ASSERT_TRUE(popup->sendCommand("<btn>close"));
    EXPECT_EQ(clicks(), 1) << "effect sound 7 first";
}

TEST_F(RankPopupsTest, NationMembersWithARankOutsideTheKeysAreLeftOut) {
    // Capturing has to start before the popup opens, because the lines are logged while the
    // members are taken in.
    Q7LogCapture::Start();
    // A member's key is its rank minus 1, so ranks from 1 to INT32_MAX are accepted. The range
    // must be checked before subtracting, since INT64_MIN - 1 would overflow.
    cNationInfoPopup* popup = cNationInfoPopup::openFromAnswer(
        "KOR", {Player(1, INT64_MIN, 10, 0), Player(2, 0, 10, 0), Player(3, int64_t{INT32_MAX} + 1, 10, 0),
                Player(4, INT32_MAX, 10, 0), Player(5, 1, 10, 0)});
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_NE(popup, nullptr);
    std::vector<int> keys;
    for (const auto& entry : popup->getNationMemberList()) keys.push_back(entry.first);
    // Rank 1 gives key 0 and rank INT32_MAX gives INT32_MAX - 1. The larger rank came first in the
    // answer, so the order here follows the key and not the arrival.
    EXPECT_EQ(keys, std::vector<int>({0, INT32_MAX - 1}));
    size_t leftOut = 0;
    for (const std::string& line : lines) leftOut += line.find("left out") != std::string::npos ? 1 : 0;
    EXPECT_EQ(leftOut, 3u) << "one line per member left out";
}

TEST_F(RankPopupsTest, NationInfoWithoutPlayersShowsTheEmptyNotice) {
    // No nation list or rank block is set for this test, so the rank reads 0. With all five
    // targets at 0 there is nothing to grow, and the graph stops as soon as a frame runs.
    cNationInfoPopup* popup = cNationInfoPopup::openFromAnswer("JPN", {});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getControl("<text>player_body2")->isVisible());
    EXPECT_EQ(popup->getControlAsCCQ7ScrollLayer("<scroll>list")->getItemCount(), 0);
    EXPECT_EQ(FontText(popup, "<text>rank"), "No. 0");
    gfx::test::stepFrames(1, 0.02f);
    EXPECT_FALSE(popup->isGraphRunning()) << "a flat graph stops on its first frame";
}

// --- last week ---

TEST_F(RankPopupsTest, LastWeekAllRankShowsGradeScoreRewardsAndTheResetBalloon) {
    global->setMyLastWeekAllRank(12);
    global->setMyLastWeekAllRankTotalUser(1000);
    global->setMyLastWeekRankScore(1500);
    RESULT_TOTAL_REWARD_INFO result{};
    result.nTotalPlay = 42;
    result.nPlayRewardGold = 25000;
    result.nCurrencyType = 5;
    result.nCurrencyValue = 3000;
    result.nRankRewardItem = kItem;
    cLastWeekAllRank* popup = cLastWeekAllRank::node();
    // This second popup is never initialised. It keeps the trophy where the layout puts it and
    // serves as the reference for the shifted one.
    cLastWeekAllRank* authored = cLastWeekAllRank::node();
    ASSERT_TRUE(popup && authored);
    ASSERT_TRUE(popup->InitLastWeekAllRank(result));
    popups()->addChild(popup);
    EXPECT_EQ(FontText(popup, "<text>grade"), "Rank 12");
    EXPECT_EQ(FontText(popup, "<text>grade02"), "Gold");
    EXPECT_EQ(FontText(popup, "<text>ranking_num"), "1,500 RP");
    EXPECT_GT(popup->getControl("<scene>trophy")->getPositionX(), authored->getControl("<scene>trophy")->getPositionX())
        << "the trophy moves beside the centred score";
    EXPECT_EQ(FontText(popup, "<text>numberofplay_num"), "42");
    EXPECT_EQ(FontText(popup, "<text>number"), "25,000");
    EXPECT_EQ(popup->getTotalPlay(), 42);
    gfx::Node* rewards = popup->getControl("<layer>RewardList");
    // One list is added, whatever the number of rewards. Its first text is the currency amount and
    // its second the name of the rank reward item; the gold for playing has its own control above.
    ASSERT_EQ(rewards->getChildrenCount(), 1);
    auto* list = dynamic_cast<CCQ7UILayer*>(rewards->getChildren().at(0));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getMultiSceneName(), "lastweeklyreward_List2_N") << "with the rank reward item";
    EXPECT_EQ(FontText(list, "<text>reward_text1"), "3,000");
    EXPECT_EQ(FontText(list, "<text>reward_text2"), "Golden Box");

    cSimpleBalloon* balloon = popup->showBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getTag(), 248);
    // 1500 points are "grade_a", whose new week starts at 500. The balloon names the grade that
    // 500 falls into, which is "grade_b" or Silver, not the Gold grade just reached.
    EXPECT_EQ(FontText(balloon, "<text>body"), "From 500 as Silver") << "the grade's starting score and its grade";
    ASSERT_TRUE(popup->sendCommand("<btn>blank"));
    EXPECT_EQ(clicks(), 1) << "effect sound 7 first";
    // 150 points are "grade_b", whose default_score of -1 means that the score isn't reset. The
    // balloon therefore gives 150 itself, which is still Silver.
    global->setMyLastWeekRankScore(150);  // a grade that keeps the score (-1)
    balloon = popup->showBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(FontText(balloon, "<text>body"), "From 150 as Silver");
}

TEST_F(RankPopupsTest, LastWeekAllRankWithoutAGradeOrRankedUsers) {
    // One run of the popup. The field grade is the expected rank line and name the expected grade
    // name.
    struct Case {
        int64_t score;
        int users;
        const char* grade;
        const char* name;
    };
    // The stored rank is 3 in both cases but is shown in neither. A score of 50 has no grade,
    // which turns the rank into a dash; with no ranked users the rank is shown as 0, while the
    // grade still follows from the score of 1500.
    for (const Case& c : {Case{50, 1000, "Rank -", "No grade"}, Case{1500, 0, "Rank 0", "Gold"}}) {
        global->setMyLastWeekAllRank(3);
        global->setMyLastWeekAllRankTotalUser(c.users);
        global->setMyLastWeekRankScore(c.score);
        RESULT_TOTAL_REWARD_INFO result{};
        result.nCurrencyType = 2;
        result.nCurrencyValue = 70;
        cLastWeekAllRank* popup = cLastWeekAllRank::node();
        ASSERT_NE(popup, nullptr);
        // The popup isn't added to a parent here, so this reference keeps it alive for the checks
        // and releases it at the end of the pass.
        gfx::RefPtr<cLastWeekAllRank> keep(popup);
        ASSERT_TRUE(popup->InitLastWeekAllRank(result));
        EXPECT_EQ(FontText(popup, "<text>grade"), c.grade) << c.score;
        EXPECT_EQ(FontText(popup, "<text>grade02"), c.name) << c.score;
        auto* list = dynamic_cast<CCQ7UILayer*>(popup->getControl("<layer>RewardList")->getChildren().at(0));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getMultiSceneName(), "lastweeklyreward_List1_N") << "no rank reward item";
        EXPECT_EQ(FontText(list, "<text>reward_text1"), "70");
    }
}

TEST_F(RankPopupsTest, LastWeekNationShowsThePlayersNationTheTopNationsAndGrowsTheGraph) {
    // This popup reads the current nation block, where the nation information popup reads the
    // previous one. Its figures come from index 1, last week, so index 0 is left at rank 0 to show
    // that this week isn't used by mistake.
    strNationRankInfo* rows = cSingleton<cNationRankCache>::sharedClass()->getCurrentNationBlock();
    const int ranks[6] = {0, 4, 0, 8, 2, 0};
    for (int i = 0; i < 6; ++i) rows[i].rank = ranks[i];
    rows[1].score = 7777;
    rows[1].winCount = 5;
    rows[1].maxScore = 999;
    cGlobal::NationRankMap& lastWeek = *global->getLastWeekNationInfo();
    const char* codes[3] = {"JPN", "ZZZ", "KOR"};
    for (int i = 0; i < 3; ++i) {
        strNationRankInfo row{};
        // Three bytes are enough here because the row was zeroed, which leaves the terminator in
        // place.
        std::memcpy(row.nation, codes[i], 3);
        row.score = 1000 - i;
        lastWeek[i] = row;
    }
    cLastWeekNationRank* popup = cLastWeekNationRank::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup);
    EXPECT_EQ(FontText(popup, "<text>rank"), "No. 4");
    EXPECT_EQ(FontText(popup, "<text>nation"), "Korea");
    EXPECT_EQ(FontText(popup, "<text>myNationScore"), "7,777");
    EXPECT_EQ(FontText(popup, "<text>score2"), "999");
    EXPECT_EQ(FontText(popup, "<text>best2"), "5 wins");
    EXPECT_FALSE(popup->getControl("<text>thisweek")->isVisible());
    // ZZZ isn't in the region table and is skipped without leaving a gap: KOR moves up into the
    // second slot and brings its own score of 998. The third slot is left empty.
    EXPECT_EQ(popup->getListedNations(), (std::vector<std::string>{"JPN", "KOR"}));
    EXPECT_EQ(FontText(popup, "<text>nation_01"), "Japan");
    EXPECT_EQ(FontText(popup, "<text>score_01"), "1,000");
    EXPECT_EQ(FontText(popup, "<text>nation_02"), "Korea");
    EXPECT_EQ(FontText(popup, "<text>score_02"), "998");
    EXPECT_EQ(FontText(popup, "<text>nation_03"), "");
    for (int j = 1; j <= 5; ++j) {
        auto* bar = dynamic_cast<CCQ7UILayer*>(
            popup->getControl(("<layer>graph0" + std::to_string(j)).c_str())->getChildByTag(cRankScene::kTagGraphBar));
        ASSERT_NE(bar, nullptr) << j;
        EXPECT_EQ(bar->getControl("<_text>rank")->isVisible(), ranks[j] >= 1) << j;
    }
    // The same rule as in the nation information popup, with 8 as the worst rank: rank 4 gives (8
    // - 4) / 8 = 0.5, rank 2 gives 0.75, rank 8 is raised to 0.1, and the two unranked weeks stay
    // at 0.
    const std::array<float, 5> targets = {0.5f, 0.0f, 0.1f, 0.75f, 0.0f};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(popup->getGraphTargets()[i], targets[i], 1e-5f) << i;
    gfx::test::stepFrames(3, 0.1f);
    EXPECT_TRUE(popup->isGraphRunning());
    EXPECT_NEAR(popup->getGraph().times[0], 0.3f, 1e-4f);
    // Eleven frames make 1.1 s, past the highest target of 0.75, so the last growing bar has
    // stopped exactly at its target.
    gfx::test::stepFrames(8, 0.1f);
    EXPECT_FALSE(popup->isGraphRunning());
    EXPECT_NEAR(popup->getGraph().times[3], 0.75f, 1e-4f);
    ASSERT_TRUE(popup->sendCommand("<btn>close"));
    EXPECT_EQ(clicks(), 1);
}

TEST_F(RankPopupsTest, LastWeekNationUnrankedShowsDashesAndAFlatGraph) {
    cLastWeekNationRank* popup = cLastWeekNationRank::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup);
    // Without a rank this popup shows a dash for rank and score, unlike the nation information
    // popup, which shows "No. 0". The win count still goes through its template and reads 0.
    EXPECT_EQ(FontText(popup, "<text>rank"), "-");
    EXPECT_EQ(FontText(popup, "<text>myNationScore"), "-");
    EXPECT_EQ(FontText(popup, "<text>best2"), "0 wins");
    gfx::test::stepFrames(1, 0.02f);
    EXPECT_FALSE(popup->isGraphRunning());
    ASSERT_TRUE(popup->sendCommand("<btn>close"));
    EXPECT_FALSE(popup->isGraphRunning());
}

// --- nation player ---

TEST_F(RankPopupsTest, NationPlayerPopupShowsItsTextsAfterTheScriptDelayAndGoesAtTheAnimationsEnd) {
    cNationPlayerGainPopup* popup = cNationPlayerGainPopup::createForQueue();
    ASSERT_NE(popup, nullptr);
    // The popup takes itself off its parent when its animation ends. This reference keeps the
    // object alive so that its parent can be read afterwards, and also while it has no parent yet.
    gfx::RefPtr<cNationPlayerGainPopup> keep(popup);
    EXPECT_EQ(popup->getMultiSceneName(), "nationalPerks");
    EXPECT_FALSE(popup->getControl("<text>beatcountry")->isVisible());
    EXPECT_FALSE(popup->getControl("<text>beatcountry2")->isVisible());
    // These 2.5 s would be more than the text delay if time counted from creation. It counts from
    // the moment the popup is added to a layer, so one waiting in a queue doesn't use up its
    // animation.
    gfx::test::stepFrames(5, 0.5f);
    EXPECT_FALSE(popup->getControl("<text>beatcountry")->isVisible()) << "nothing runs before it is shown";
    popups()->addChild(popup);
    gfx::test::stepFrames(1, 0.5f);
    EXPECT_FALSE(popup->getControl("<text>beatcountry")->isVisible());
    // Shown for 1.5 s in total: past the delay of 1 s, but short of the 3 s animation, so the
    // popup is still on its layer.
    gfx::test::stepFrames(2, 0.5f);
    EXPECT_TRUE(popup->getControl("<text>beatcountry")->isVisible()) << "after the script delay of 1 s";
    EXPECT_TRUE(popup->getControl("<text>beatcountry2")->isVisible());
    EXPECT_EQ(popup->getParent(), popups());
    // Seven frames since it was shown make 3.5 s, which is past the animation's end.
    gfx::test::stepFrames(4, 0.5f);
    EXPECT_EQ(popup->getParent(), nullptr) << "destroyed after the 3 s animation";
}
