// @file Tests of the ranking guide popup: one at a time, its tabs, the bracket texts, the marker and the tier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalRulesFixture.h"
#include "data/cPlayer.h"
#include "progress/cRankingGuidePopup.h"
#include "script/CScriptMgr.h"
#include "support/Q7SprWriter.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7UILayer.h"
#include "support/ProbeRecorder.h"

namespace {

// Gives the tests a way to the manager's row vectors without changing that class. Naming a member
// through the derived struct satisfies protected access, yet the resulting member pointer still
// belongs to cTarnelItemManager, so it applies to the real manager. No RankRows object is created,
// and the references returned alias the live tables.
struct RankRows : cTarnelItemManager {
    static std::vector<_ALLRANK_REWARD_INFO>& brackets(cTarnelItemManager* items) {
        return items->*(&RankRows::m_vecAllRankReward);
    }
    static std::vector<_ALLRANK_REWARD_INFO>& grades(cTarnelItemManager* items) {
        return items->*(&RankRows::m_vecAllRankRewardPro);
    }
    static std::vector<_RANK_TIER_INFO>& tiers(cTarnelItemManager* items) { return items->*(&RankRows::m_vecRankTier); }
};

const auto& GuideButton = utiltest::ButtonTrack;
const auto& GuideLayer = utiltest::LayerTrack;

// Prepares what show() depends on: layout files on disk, the nation ranking function switched on,
// and small reward tables whose numbers the tests can work out by hand. The base SetUp has to run
// first, because the tables pointer read here comes from it.
class RankingGuideTest : public globalrules::GlobalRulesFixture {
protected:
    void SetUp() override {
        GlobalRulesFixture::SetUp();
        ASSERT_TRUE(writeLayouts());
        setNationRanking(true);
        items = tables->getTarnelItem();
        const int last[3] = {1, 10, 300};
        // Each row stores just the last rank of its bracket, and the first rank follows from the
        // row before it. The ends 1, 10 and 300 therefore give the brackets 1, 2-10 and 11-300, so
        // the rows must stay in ascending order.
        RankRows::brackets(items).assign(3, _ALLRANK_REWARD_INFO{});
        for (int i = 0; i < 3; ++i) {
            _ALLRANK_REWARD_INFO& row = RankRows::brackets(items)[i];
            row.nMaxRank = last[i];
            row.nReward[0] = 2;
            row.nReward[1] = 1000;
            row.nReward[2] = row.nReward[3] = -1;
        }
        RankRows::grades(items).assign(6, _ALLRANK_REWARD_INFO{});
        for (int i = 0; i < 6; ++i) {
            _ALLRANK_REWARD_INFO& row = RankRows::grades(items)[i];
            row.nIndex = i + 1;
            // Grades 1 to 6 start at 6,000, 5,000, 4,000, 3,000, 2,000 and 1,000 points, best
            // grade first.
            row.nMinScore = 6000 - i * 1000;
            row.nReward[2] = row.nReward[3] = -1;
            // string::copy adds no terminator. Capping the length one below the field size leaves
            // the zero from the value-initialised row in place as the end of the name.
            std::string("grade" + std::to_string(i + 1)).copy(row.szGradeName, sizeof row.szGradeName - 1);
        }
        // Each row reads grade, tier, lowest score. All three belong to grade 2, so its span from
        // 5,000 to 5,999 splits at 5,200 and 5,500. A score of 5,300 misses tier 1 and lands in
        // tier 2.
        RankRows::tiers(items) = {{2, 1, 5500}, {2, 2, 5200}, {2, 3, 5000}};
    }
    // The rows are cleared through items while the base fixture's tables still stand, so this
    // comes before the base TearDown. Purging the localize manager drops the function switch,
    // which a test may have left off.
    void TearDown() override {
        RankRows::brackets(items).clear();
        RankRows::grades(items).clear();
        RankRows::tiers(items).clear();
        CLocalizeManager::purgeSharedClass();
        GlobalRulesFixture::TearDown();
    }
    /// The nation ranking function (14) on or off.
    static void setNationRanking(bool on) {
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        // The key is looked up from the function's own data, so the message keeps matching if the
        // key is renamed. The text sent has the form of one object per key, holding Enable as 1 or
        // 0 and a level limit of 0.
        const std::string key = localize->getFuncData(14).jsonKey;
        const std::string json = "{\"" + key + "\":{\"Enable\":" + (on ? "1" : "0") + ",\"limitlevel\":0}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(json.c_str()));
    }
    bool writeLayouts() {
        Q7SprWriter tabs;
        tabs.sheet(32, 16);
        tabs.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        {  // no "lobbyBg_Popup": the guide of a region without the nation ranking does not load
            auto& m = tabs.multiScene("lobbyBg_tab", 1000);
            m.bound(0, {0, 0}, {800, 600});
            GuideButton(m, "<btn>Nation_Ranking_reward", 100, 560);
            GuideButton(m, "<btn>My_ranking", 300, 560);
            GuideButton(m, "<btn>close", 760, 560);
            GuideLayer(m, "<layer>contents", 0, 500, 800, 0);
        }
        if (!writeSpr("spr/lobby_tabbg.q7spr", tabs)) return false;

        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("cell", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        // This scene has a bound but no tracks, so a page made from it has no item01 layer. The
        // tab test relies on that to tell it from the grade page.
        w.multiScene("Country_Ranking_Rewards_Info_N", 1000).bound(0, {0, 0}, {100, 100});
        auto& best = w.multiScene("Ranking_best_N", 1000);
        best.bound(0, {0, 0}, {800, 500});
        char name[32];
        // Nine rows cover both tables: rows 1 to 3 are the rank brackets and rows 4 to 9 the
        // grades, so grade g sits in row g + 3. That is why the tests read grade 1 from Grade4 and
        // grade 2 from percent5.
        for (int i = 1; i <= 9; ++i) {
            std::snprintf(name, sizeof name, "<layer>item%02d", i);
            GuideLayer(best, name, 0, 50 * i, 40, 50 * i - 40);
            std::snprintf(name, sizeof name, "<text>percent%d", i);
            utiltest::TextTrack(best, name, 50, 50 * i, 300, 50 * i - 40);
            std::snprintf(name, sizeof name, "<text>Grade%d", i);
            utiltest::TextTrack(best, name, 300, 50 * i, 500, 50 * i - 40);
        }
        // One marker layer and one tier layer per grade; the three Ranking300 layers below do the
        // same job for the brackets.
        for (int i = 1; i <= 6; ++i) {
            std::snprintf(name, sizeof name, "<layer>arena%d", i);
            GuideLayer(best, name, 500, 50 * i, 540, 50 * i - 40);
            std::snprintf(name, sizeof name, "<layer>tier_%d", i);
            GuideLayer(best, name, 600, 50 * i, 640, 50 * i - 40);
        }
        for (int i = 1; i <= 3; ++i) {
            std::snprintf(name, sizeof name, "<layer>Ranking300_%d", i);
            GuideLayer(best, name, 700, 50 * i, 740, 50 * i - 40);
        }
        auto& reward = w.multiScene("reward_currency_item", 1000);
        reward.bound(0, {0, 0}, {40, 40});
        utiltest::TextTrack(reward, "<text>elevation2_01", 0, 40, 40, 0);
        auto& tier = w.multiScene("tier", 1000);
        tier.bound(0, {0, 0}, {40, 40});
        // Each tier has a plain text, a selected mark and a layer, so a test can see which of the
        // three rows was switched to the player's state.
        for (int j = 1; j <= 3; ++j) {
            std::snprintf(name, sizeof name, "<text>tier%d_d", j);
            utiltest::TextTrack(tier, name, 0, 10 * j, 40, 10 * j - 10);
            std::snprintf(name, sizeof name, "<scene>selected_%d", j);
            GuideButton(tier, name, 20, 10.0f * j);
            std::snprintf(name, sizeof name, "<layer>tier%d", j);
            GuideLayer(tier, name, 0, 10 * j, 40, 10 * j - 10);
        }
        for (const char* effect : {"Rank_eft_300", "Rank_eft_arena2", "tier_eft"})
            w.multiScene(effect, 1000).bound(0, {0, 0}, {10, 10});
        return writeSpr("spr/ranking.q7spr", w);
    }
    /// The page of tab 1 under "<layer>contents".
    CCQ7UILayer* gradePage(cRankingGuidePopup* popup) {
        gfx::Node* contents = popup->getControl("<layer>contents");
        // Exactly one child is demanded, so a page left behind by a tab switch gives null just as
        // an empty holder does. The helper does not look at the tab and returns whichever page is
        // shown.
        if (!contents || contents->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<CCQ7UILayer*>(contents->getChildren().at(0));
    }
    static std::string Text(CCQ7UILayer* ui, const char* name) {
        auto* font = dynamic_cast<CCQ7Font*>(ui->getControl(name));
        // A missing control yields a marker text, so a comparison fails with a readable message
        // instead of dereferencing null.
        return font ? std::string(font->getText().c_str()) : std::string("<missing>");
    }
    static void SetText(CCQ7UILayer* ui, const char* name, const char* text) {
        if (auto* font = dynamic_cast<CCQ7Font*>(ui->getControl(name))) font->setText(text);
    }

    cTarnelItemManager* items = nullptr;
};

}  // namespace

TEST_F(RankingGuideTest, OneGuideAtATimeAndTheTabsSwitchThePage) {
    cRankingGuidePopup* first = cRankingGuidePopup::show(cRankingGuidePopup::TAB_NATION);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(popups()->getChildByTag(cRankingGuidePopup::kTag), first);
    auto* nation = dynamic_cast<CCQ7MenuItemSpriteEx*>(first->getControl("<btn>Nation_Ranking_reward"));
    auto* mine = dynamic_cast<CCQ7MenuItemSpriteEx*>(first->getControl("<btn>My_ranking"));
    ASSERT_TRUE(nation && mine);
    EXPECT_FALSE(nation->isEnabled()) << "the current tab shows selected";
    EXPECT_TRUE(mine->isEnabled());

    cRankingGuidePopup* second = cRankingGuidePopup::show(cRankingGuidePopup::TAB_MY_RANKING);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(popups()->getChildByTag(cRankingGuidePopup::kTag), second);
    int guides = 0;
    // getChildByTag returns a single match, so the children are counted to prove that no second
    // guide is left under the same tag.
    for (gfx::Node* child : popups()->getChildren()) guides += child->getTag() == cRankingGuidePopup::kTag;
    EXPECT_EQ(guides, 1) << "the new guide replaces the old";
    EXPECT_NE(gradePage(second), nullptr);

    // OnCommand takes a non-const char pointer, hence the cast; the literal must not be written
    // to. As the first press on this popup it needs no waiting time beforehand.
    second->OnCommand(nullptr, const_cast<char*>("<btn>Nation_Ranking_reward"));
    EXPECT_EQ(second->getTab(), cRankingGuidePopup::TAB_NATION);
    EXPECT_EQ(gradePage(second) ? gradePage(second)->getControl("<layer>item01") : nullptr, nullptr)
        << "the country page replaced the grades";
}

TEST_F(RankingGuideTest, ATabPressWithinTheCommandDelayIsIgnoredAndTheTutorialHearsThePressesTaken) {
    CScriptMgr tutorial;
    cRankingGuidePopup* popup = cRankingGuidePopup::show(cRankingGuidePopup::TAB_NATION);
    ASSERT_NE(popup, nullptr);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>My_ranking"));
    EXPECT_EQ(popup->getTab(), cRankingGuidePopup::TAB_MY_RANKING);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>Nation_Ranking_reward"));
    EXPECT_EQ(popup->getTab(), cRankingGuidePopup::TAB_MY_RANKING) << "a second press within 0.3 s does nothing";
    // 0.35 s is just past the 0.3 s delay, so the same press that was ignored above is now taken.
    step(0.35f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>Nation_Ranking_reward"));
    EXPECT_EQ(popup->getTab(), cRankingGuidePopup::TAB_NATION);
    // Three presses were made and two are listed: the ignored one must not reach the tutorial
    // either.
    EXPECT_EQ(testprobe::tutorialCalls().commands,
              (std::vector<std::string>{"<btn>My_ranking", "<btn>Nation_Ranking_reward"}));
}

TEST_F(RankingGuideTest, BracketTextsAndTheMarkerOfARankedPlayer) {
    // The grade name in the row is a text key, so grade1 has to come out as the loaded text.
    loadTexts({{"grade1", "Grade One"}});
    // Rank 5 is past the first bracket, which ends at 1, and within the second, which ends at 10.
    // Having a rank also means that no tier is marked.
    global->setMyCurrentAllRank(5);
    cRankingGuidePopup* popup = cRankingGuidePopup::show(cRankingGuidePopup::TAB_MY_RANKING);
    ASSERT_NE(popup, nullptr);
    CCQ7UILayer* page = gradePage(popup);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(popup->getMarkerLayer(), "<layer>Ranking300_2") << "rank 5 is in the second bracket";
    EXPECT_EQ(popup->getTierLayer(), "") << "no tier by rank";
    EXPECT_EQ(page->getControl("<layer>Ranking300_2")->getChildrenCount(), 1);
    EXPECT_EQ(Text(page, "<text>Grade4"), "Grade One");

    // The layout's texts carry no placeholders, so they are put in here and the fill is run a
    // second time. Max stands for the best rank, the smaller number: the second bracket runs from
    // 1 + 1 = 2 to 10, the third from 10 + 1 = 11 to 300. Grade 2 starts at 6000 - 1000 = 5,000.
    SetText(page, "<text>percent1", "##FirstMaxRank##");
    SetText(page, "<text>percent2", "##SecondMaxRank##-##SecondMinRank##");
    SetText(page, "<text>percent3", "##ThirdMaxRank##-##ThirdMinRank##");
    SetText(page, "<text>percent5", "from ##Grade2_MinRank##");
    popup->SetBottomRewardInfo(page);
    EXPECT_EQ(Text(page, "<text>percent1"), "1");
    EXPECT_EQ(Text(page, "<text>percent2"), "2-10");
    EXPECT_EQ(Text(page, "<text>percent3"), "11-300");
    EXPECT_EQ(Text(page, "<text>percent5"), "from 5,000");
    gfx::Node* reward = page->getControl("<layer>item01")->getChildren().at(0);
    auto* rewardUi = dynamic_cast<CCQ7UILayer*>(reward);
    ASSERT_NE(rewardUi, nullptr);
    EXPECT_EQ(Text(rewardUi, "<text>elevation2_01"), "1,000");
}

TEST_F(RankingGuideTest, AnUnrankedPlayerGetsTheGradeMarkerAndTheTier) {
    // Rank 0 counts as unranked, so the marker is chosen by the weekly score instead of the
    // bracket.
    global->setMyCurrentAllRank(0);
    global->GetMyPlayerInfo()->UI.weekRankScore = 5300;
    cRankingGuidePopup* popup = cRankingGuidePopup::show(cRankingGuidePopup::TAB_MY_RANKING);
    ASSERT_NE(popup, nullptr);
    CCQ7UILayer* page = gradePage(popup);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(popup->getMarkerLayer(), "<layer>arena2") << "5,300 reaches the second grade (5,000)";
    EXPECT_EQ(popup->getTierLayer(), "<layer>tier_2");
    auto* tier = dynamic_cast<CCQ7UILayer*>(page->getControl("<layer>tier_2")->getChildren().at(0));
    ASSERT_NE(tier, nullptr);
    // In the player's own tier the plain text gives way to the selected mark and the layer
    // receives one child; tier 1 is checked as the untouched counterpart.
    EXPECT_TRUE(tier->getControl("<text>tier1_d")->isVisible());
    EXPECT_FALSE(tier->getControl("<text>tier2_d")->isVisible()) << "tier 2 (5,200) is the player's";
    EXPECT_TRUE(tier->getControl("<scene>selected_2")->isVisible());
    EXPECT_FALSE(tier->getControl("<scene>selected_1")->isVisible());
    EXPECT_EQ(tier->getControl("<layer>tier2")->getChildrenCount(), 1);
    global->GetMyPlayerInfo()->UI.weekRankScore = 0;
}

TEST_F(RankingGuideTest, AGuideThatDoesNotLoadRemovesTheOldOneAndShowsNothing) {
    ASSERT_NE(cRankingGuidePopup::show(0), nullptr);
    // With the function off the guide needs a scene that the layout file lacks, so loading fails.
    // The old guide must be gone all the same: a null result means that no guide is on screen, not
    // that the earlier one stayed.
    setNationRanking(false);
    EXPECT_EQ(cRankingGuidePopup::show(1), nullptr);
    EXPECT_EQ(popups()->getChildByTag(cRankingGuidePopup::kTag), nullptr);
}
