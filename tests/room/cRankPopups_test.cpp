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
#include "room/cRankScene.h"
#include "room/ranking/RankingRecords.h"
#include "room/ranking/cRankPopups.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "tests/lobby/LobbyMessageFixture.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/FakeFontFolder.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr int64_t kNow = 1800000000;
constexpr int kItem = 10010;  // ids below 10000 are store ids
constexpr const char* kClick = "Sound/click7.mp3";

q7spr::Track& Button(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
    return t;
}

q7spr::Track& Text(q7spr::MultiScene& m, const std::string& name, const std::string& text = "") {
    auto& t = m.track(name, 4);
    t.hasText = true;
    t.text.size = 20;
    t.text2 = text;
    return t;
}

void Holder(q7spr::MultiScene& m, const std::string& name, int x = 0) {
    m.track(name, 4).setScript("", x, 100, x + 40, 60);
}

/// The data tables with region rows.
class RegionTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapRegionInfo;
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

class RankPopupsTest : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((root.path() + "/").c_str());
        ASSERT_TRUE(writeLayouts());
        SceneManagerFixture::SetUp();
        gfx::Clock::setWallSeconds(kNow);
        ASSERT_TRUE(fonts.make((root.path() + "/font_XXXXXX").c_str()));
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = fonts.fontPath;
        cSingleton<cNationRankCache>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new RegionTables();
        cSingleton<cDataFileManager>::m_pInstance = tables;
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
        gStrTable = cSingleton<cStringTable>::sharedClass();
        lobbytest::loadTexts(root, {{"nation_kor", "Korea"}, {"nation_jpn", "Japan"}, {"nation_bra", "Brazil"},
                                    {"item_10010", "Golden Box"}, {"mgi1667", "No. ##RANKING##"},
                                    {"mg3596", "Rank ##ranking##"}, {"mg2392", "No grade"}, {"grade_a", "Gold"},
                                    {"grade_b", "Silver"}, {"mg5623", "From ##RESETRP## as ##GRADE##"}});
        global = cSingleton<cGlobal>::sharedClass();
        global->setServerTime(kNow);
        cPlayer* me = global->GetMyPlayerInfo();
        me->UI.userUID = 4242;
        std::memcpy(me->UI.szNation, "KOR", 4);
        manager->_RemoveScene(SCENE_RANKBASE);
        manager->_InsertScene(SCENE_RANKBASE, cRankScene::scene());
        rank = dynamic_cast<cRankScene*>(manager->GetSceneBase(SCENE_RANKBASE));
        ASSERT_NE(rank, nullptr);
        showScene(SCENE_RANKBASE);
        sound = cSingleton<cSoundManager>::sharedClass();
        cSoundManager::SoundTable effects;
        effects[7] = kClick;
        sound->setSETable(effects);
        sound->SetSEOn(true);
        gfx::AudioEngine::clearCallLog();
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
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

    bool writeLayouts() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& boxLayer = w.multiScene("box_open_layer", 1000);
        boxLayer.bound(0, {0, 0}, {800, 600});
        Holder(boxLayer, "<layer>box_open");
        auto& box = w.multiScene("box_open", 2000);
        box.bound(0, {0, 0}, {400, 300});
        Button(box, "<scene>box", 200, 150).playTime = 2000;
        Holder(box, "<_layer>gift");
        Text(box, "<_text>text");
        auto& fame = w.multiScene("pop_competition_N", 1000);
        fame.bound(0, {0, 0}, {800, 600});
        auto& years = Text(fame, "<_text>years");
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
        if (!write("spr/ranking.q7spr", w)) return false;
        Q7SprWriter e;
        e.sheet(32, 16);
        e.scene("rank", 500).cell(-50, -50, 50, 50, -1, 0).bound(0, {-50, -50}, {50, 50});
        for (const char* name : {"rank_01", "rank_02", "rank_03"}) Button(e.multiScene(name, 1000), "<scene>e", 0, 0);
        return write("spr/emblem.q7spr", e);
    }
    bool write(const std::string& relative, const Q7SprWriter& w) {
        std::filesystem::create_directories(std::filesystem::path(root.path() + "/" + relative).parent_path());
        return w.write(root.path() + "/" + relative);
    }

    cUiPopupLayer* popups() { return manager->getCurScenePopupLayer(); }
    static std::string FontText(CCQ7UILayer* layer, const char* name) {
        auto* font = layer ? dynamic_cast<CCQ7Font*>(layer->getControl(name)) : nullptr;
        return font ? font->getText().c_str() : "<none>";
    }
    static int clicks() {
        int n = 0;
        for (const auto& call : gfx::AudioEngine::getCallLog()) n += call.op == "playEffect" && call.path == kClick;
        return n;
    }

    testsupport::ScopedTempDir root{"rankpopups2"};
    FakeFontFolder fonts;
    std::string savedFont;
    RegionTables* tables = nullptr;
    Items* items = nullptr;  ///< owned by the tables
    cGlobal* global = nullptr;
    cRankScene* rank = nullptr;
    cSoundManager* sound = nullptr;
};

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
    gfx::test::stepFrames(2, 0.5f);
    EXPECT_EQ(delegate.ends, 1) << "the animation's end ends the effect";
    gfx::test::stepFrames(4, 0.5f);
    EXPECT_EQ(delegate.ends, 1) << "once";
}

TEST_F(RankPopupsTest, RewardBoxWithoutItsAnimationEndsOnTheFirstFrame) {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.multiScene("box_open_layer", 1000).bound(0, {0, 0}, {800, 600});
    ASSERT_TRUE(write("spr/ranking.q7spr", w));
    Q7FileUtils::ResetForTest();
    Q7FileUtils::SetResourcePath((root.path() + "/").c_str());
    EndCounter delegate;
    cRankRewardBoxOpenEffect* effect = cRankRewardBoxOpenEffect::create(&delegate, kItem);
    ASSERT_NE(effect, nullptr);
    popups()->addChild(effect);
    EXPECT_EQ(delegate.ends, 0);
    gfx::test::stepFrames(1, 0.02f);
    EXPECT_EQ(delegate.ends, 1);
}

// --- hall of fame ---

namespace {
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
    auto* newest = dynamic_cast<CCQ7UILayer*>(list->getItemByIndex(0));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(FontText(newest, "<text>date"), "2025-01-20 - 2025-01-26");
    EXPECT_EQ(FontText(newest, "<text>name1"), "Korea");
    EXPECT_EQ(FontText(newest, "<text>name3"), "Brazil");
    EXPECT_EQ(FontText(newest, "<text>wins2"), "2 wins");
    EXPECT_EQ(FontText(newest, "<text>rank1"), "37,035");

    ASSERT_TRUE(popup->sendCommand("<btn>recent"));
    EXPECT_EQ(clicks(), 1) << "effect sound 7 first";
    EXPECT_EQ(FontText(dynamic_cast<CCQ7UILayer*>(list->getItemByIndex(0)), "<text>date"), "2025-01-06 - 2025-01-12")
        << "oldest first";
    EXPECT_EQ(list->getItemCount(), 2) << "redrawn, not appended";

    auto enabled = [&](const char* name) { return popup->getControlAsCCQ7MenuItemSprite(name)->getIsEnabled(); };
    EXPECT_TRUE(enabled("<btn>left"));
    EXPECT_TRUE(enabled("<btn>right"));
    popup->setCurrentYear(2016);
    popup->SetHallOfFame();
    EXPECT_FALSE(enabled("<btn>left"));
    std::tm now{};
    ASSERT_TRUE(gfx::Clock::utcTime(kNow, &now));
    popup->setCurrentYear(now.tm_year + 1900);
    popup->SetHallOfFame();
    EXPECT_TRUE(enabled("<btn>left"));
    EXPECT_FALSE(enabled("<btn>right"));

    popup->getHallOfFameList().clear();
    popup->SetHallOfFame();
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_TRUE(popup->getControl("<text>text1")->isVisible());
    EXPECT_TRUE(popup->getControl("<text>text2")->isVisible());

    popup->getHallOfFameList()[0] = Week(1736121600, "BRA");
    ASSERT_TRUE(popup->sendCommand("<btn>close"));
    EXPECT_TRUE(popup->getHallOfFameList().empty()) << "closing frees the list";
}
