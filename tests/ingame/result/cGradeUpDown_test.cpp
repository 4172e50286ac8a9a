// @file Tests of the result's grade change popup (tag 506): the kind, the new grade's texts, the emblem change
// and the close.
#include "ingame/scene/result/cGradeUpDown.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ResultFixture.h"
#include "ThreeTimeScenes.h"
#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/cResult.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"

using namespace ingame_test;

namespace {

class GradeItems : public cTarnelItemManager {
public:
    using TarnelItemManager::m_vecAllRankRewardPro;
};

// Supplies its own grade table, popup scenes and texts, then opens a result view. Each test passes
// scores to show(), which runs the view's grade popup operation and returns the popup or null.
class GradeTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        state = cSingleton<cGlobal>::sharedClass();
        savedItems = state->getInventory()->getTarnelItemManager();
        // As with any pointer to a fixture member, TearDown must put the saved manager back before
        // `items` is destroyed.
        state->getInventory()->setTarnelItemManager(&items);
        // Best grade first: gold from 3000, silver from 1000, bronze from 0.
        addGrade(3000, "g_gold", "emblem_gold");
        addGrade(1000, "g_silver", "emblem_silver");
        addGrade(0, "g_bronze", "emblem_bronze");
        writeRanking();
        loadTexts();
        GAMEOVERRESULT* result = aloneInGameOver();
        state->GetMyPlayerInfo()->ClearReward();
        // Opened last, once the grades, the ranking file and the texts are all in place.
        view = showResult(result);
    }
    void TearDown() override {
        // The view goes first, while the item manager and string table it was built with still
        // exist.
        view = nullptr;
        state->getInventory()->setTarnelItemManager(savedItems);
        cSingleton<cStringTable>::purgeSharedClass();
        gStrTable = nullptr;
        ResultFixture::TearDown();
    }
    void addGrade(int32_t minScore, const char* name, const char* emblem) {
        // Zeroed, so fields that are not set here read as 0. snprintf cuts a name that is too long
        // and still terminates it.
        _ALLRANK_REWARD_INFO row{};
        row.nMinScore = minScore;
        std::snprintf(row.szGradeName, sizeof(row.szGradeName), "%s", name);
        std::snprintf(row.szEmblem, sizeof(row.szEmblem), "%s", emblem);
        items.m_vecAllRankRewardPro.push_back(row);
    }
    void writeRanking() {
        Q7SprWriter ranking;
        ranking.sheet(32, 16);
        ranking.scene("plain", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        // One scene for each kind of popup, all 2000 ms long and with the same tracks, so the
        // tests can read the same control names whichever kind is opened.
        for (const char* name : {"grade_up_N", "grade_down_N", "grade_cauntion_N"}) {
            auto& m = ranking.multiScene(name, 2000);
            m.bound(0, {0, 0}, {400, 300});
            auto text = [&m](const char* track, const char* key) {
                auto& t = m.track(track, 4);
                t.hasText = true;
                t.text.rect[2] = 100;
                t.text.rect[3] = 50;
                t.text2 = key;
            };
            text("<_text>text1", "k_empty");
            text("<_text>text3", "tpl_lose");
            text("<_text>grade", "tpl_grade");
            m.track("<layer>grade", 4).setScript("", 0, 50, 50, 0);
            // The 800 is the start of the icon's track in milliseconds; the emblem test relies on
            // it for its 0.8 s change.
            m.track("ch_icon", 4).setScript("", 0, 10, 10, 0, 800);
        }
        ASSERT_TRUE(ranking.write(dir.path() + "/spr/ranking.q7spr"));
    }
    void loadTexts() {
        // The ## marks are placeholders that the popup fills in. Grade names are themselves text
        // keys: a row holds "g_gold" and the popup shows "Gold".
        ASSERT_TRUE(threetime_test::LoadTexts(
            dir.path(), {{"mg1207", "up to ##RankGradeName##"}, {"mg1209", "down to ##RankGradeName##"},
                         {"g_gold", "Gold"}, {"g_silver", "Silver"}, {"g_bronze", "Bronze"},
                         {"tpl_lose", "lost ##LOSE##"}, {"tpl_grade", "is ##GRADE##"}, {"k_empty", ""}}));
    }
    /// The scores before and after, the lose count and the protection amount; then the popup's operation.
    cGradeUpDown* show(int32_t before, int64_t after, int32_t loses, int64_t protection) {
        // All inputs must be stored before the operation runs, as it takes no scores as arguments.
        state->setMyBeforeAllScore(before);
        SGameSceneResultData& data = state->m_stGameSceneResultData;
        data.m_totalRankScore = after;
        data.m_loseStack = loses;
        data.m_rankingShieldScore = protection;
        // Removes the popup of an earlier call, so the lookup by tag below cannot return a stale
        // one and null really means that none was opened.
        view->removeChildByTag(cGradeUpDown::kTag, true);
        view->RESULT_POP_GAMEOVER_GRADE_UP_DOWN(0, nullptr);
        return dynamic_cast<cGradeUpDown*>(view->getChildByTag(cGradeUpDown::kTag));
    }
    static std::string text(cGradeUpDown* popup, const char* name) {
        CCQ7Font* font = popup->getControlAsCCQ7Font(name);
        return font ? std::string(font->getOriginalText().c_str()) : "<none>";
    }
    static void run(float seconds) { advance(static_cast<int>(seconds * 1000.0f + 0.5f)); }

    cGlobal* state = nullptr;
    GradeItems items;
    cTarnelItemManager* savedItems = nullptr;
    gfx::RefPtr<cResult> view;
};

}  // namespace

TEST_F(GradeTest, TheKindFollowsTheGradesBeforeAndAfter) {
    // Up and down compare grades, not scores: 1500 to 3500 goes from silver to gold. 1500 to 1200
    // stays silver, so only a caution is possible, and it needs at least one loss and no
    // protection. A score of -5 lies below bronze's minimum of 0, so there is no grade to show.
    struct Case {
        int32_t before;
        int64_t after;
        int32_t loses;
        int64_t protection;
        int kind;  // -1: no popup
        const char* notice;
        const char* grade;
    } cases[] = {
        {1500, 3500, 0, 0, GRADE_UPDOWNTYPE_UP, "up to Gold", "is Gold"},
        {3500, 1500, 0, 0, GRADE_UPDOWNTYPE_DOWN, "down to Silver", "is Silver"},
        {1500, 1200, 2, 0, GRADE_UPDOWNTYPE_CAUTION, "", "is Bronze"},  // the next grade's row
        {1500, 1200, 0, 0, -1, nullptr, nullptr},                       // no loses: no caution
        {1500, 1200, 2, 40, -1, nullptr, nullptr},                      // protected: no caution
        {1500, -5, 0, 0, -1, nullptr, nullptr},                         // no grade after the game
    };
    for (const Case& c : cases) {
        cGradeUpDown* popup = show(c.before, c.after, c.loses, c.protection);
        if (c.kind < 0) {
            EXPECT_EQ(nullptr, popup) << c.before << "->" << c.after;
            continue;
        }
        ASSERT_NE(nullptr, popup) << c.before << "->" << c.after;
        EXPECT_EQ(c.kind, popup->getType());
        EXPECT_EQ(c.notice, text(popup, "<_text>text1"));
        EXPECT_EQ(c.grade, text(popup, "<_text>grade"));
        // Only the caution fills in the lose count; the other kinds leave the placeholder in the
        // text as it stands.
        EXPECT_EQ(c.kind == GRADE_UPDOWNTYPE_CAUTION ? "lost 2" : "lost ##LOSE##", text(popup, "<_text>text3"));
    }
    // Falling from gold to silver must show the new grade's emblem, not the old one.
    EXPECT_EQ("emblem_silver", show(3500, 1500, 0, 0)->getEmblemScene());
}

TEST_F(GradeTest, TheScoreAfterBecomesTheCurrentAllRankScoreWhenItChanged) {
    state->GetMyPlayerInfo()->UI.weekRankScore = 1500;
    // A marker value unlike any score in the test, so an unwanted write would be noticed.
    state->setMycurrentWeekScore(77);
    show(1500, 1500, 0, 0);
    EXPECT_EQ(77, state->getMycurrentWeekScore()) << "unchanged score: kept";
    // Before and after now differ, so the 77 is replaced by the score after the game.
    show(1500, 3500, 0, 0);
    EXPECT_EQ(3500, state->getMycurrentWeekScore());
}

TEST_F(GradeTest, AnEmptyGradeNameOrNoGradeBeforeShowsNothing) {
    // Row 0 is gold, the grade reached with 3500.
    items.m_vecAllRankRewardPro[0].szGradeName[0] = '\0';
    EXPECT_EQ(nullptr, show(1500, 3500, 0, 0)) << "the new grade has no name";
    // Only the first character was cleared, so writing it back restores the full "g_gold" and
    // leaves the raised bronze minimum as the only obstacle.
    items.m_vecAllRankRewardPro[0].szGradeName[0] = 'g';
    // Bronze now begins at 500, so a score of 100 before the game belongs to no grade.
    items.m_vecAllRankRewardPro[2].nMinScore = 500;
    EXPECT_EQ(nullptr, show(100, 3500, 0, 0)) << "no grade before the game (type 9999): no name to build";
}

TEST_F(GradeTest, TheEmblemChangesAtItsDelayAndThePopupClosesAfterItsLength) {
    cGradeUpDown* popup = show(1500, 3500, 0, 0);
    ASSERT_NE(nullptr, popup);
    // Holds the popup so that it can still be read after it has begun to close.
    gfx::RefPtr<cGradeUpDown> keep(popup);
    EXPECT_TRUE(popup->isScheduled(std::string("gradeIcon")));
    // The checks fall at 0.7, 0.9, 2.9 and 3.1 s. They bracket the emblem change at 0.8 s and the
    // close at 3 s, the 2 s scene plus 1 s.
    run(0.7f);
    EXPECT_TRUE(popup->isScheduled(std::string("gradeIcon"))) << "the emblem changes at 0.8 s";
    run(0.2f);
    EXPECT_FALSE(popup->isScheduled(std::string("gradeIcon")));
    EXPECT_FALSE(popup->getIsClosingPopup());
    run(2.0f);
    EXPECT_FALSE(popup->getIsClosingPopup());
    run(0.2f);
    EXPECT_TRUE(popup->getIsClosingPopup()) << "2 s of scene and 1 s more";
    // A command that arrives while the popup is already closing; the test only needs the call to
    // return normally.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>any"));
}
