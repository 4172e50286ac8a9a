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
