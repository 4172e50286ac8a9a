// @file The room's mode panel builds the play bonus panel from the three-games table and the player's counts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "lobby/cPlayBonusInfo.h"
#include "room/cModeSetting.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"

namespace {

// Second argument of setClientOption for the option whose value is compared with the player's
// level before the panel is built.
constexpr int kOptionPlayBonusLevel = 57;

// Writes tiny sprite files and a reward table, then lets the real mode panel build itself from
// them. A test loads the table, sets the counts and the option, and only then calls
// cModeSetting::node(), because the bonus panel is filled during that call.
class ModeSettingPlayBonusTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        global = cSingleton<cGlobal>::sharedClass();
        global->setServerTimeDiff(0);
        // The templates are cut down to their tokens so results are easy to compare: 2 games of 5
        // through mg14050 reads "2/5", and a cool-down text through mg14065 starts with "wait ".
        loadTexts({{"mg14050", "##CURRENT##/##TOTAL##"}, {"mg14065", "wait ##DISPLAYTIME2##"}, {"mg3736", "##MIN##m"},
                   {"mg5152", "##NUM## players"}});
        // A fatal failure here leaves SetUp and gtest skips the test body, but TearDown still
        // runs, so global has to be assigned before this point.
        ASSERT_TRUE(writeModePanel());
        ASSERT_TRUE(writeBonusPanel());
        cSingleton<cRoom>::sharedClass()->setSelectSeedType(0);
    }
    void TearDown() override {
        // The global object is a singleton shared by all tests, so counts left in it would leak
        // into the next one.
        global->m_PlayBonusRewardInfo = stThreeTimePlayRewardCount();
        UtilTablesFixture::TearDown();
    }

    /// "Data/RewardThreeTimeGame.dat" of active rows (games needed in the first, cool-down hours), loaded.
    void loadBonusTable(int needed, std::vector<int> coolHours) {
        std::vector<_REWARD_THREE_TIME_GAME> rows;
        for (size_t i = 0; i < coolHours.size(); ++i) {
            _REWARD_THREE_TIME_GAME row{};
            row.nKey = static_cast<int32_t>(i);
            row.nActive = 1;
            // Only row 0 carries the number of games. loadBonusTable(4, {0, 3}) gives row 0 with 4
            // games and 0 hours, and row 1 with 0 games and 3 hours.
            row.nHeldValue = i == 0 ? needed : 0;
            row.nHours = coolHours[i];
            rows.push_back(row);
        }
        ASSERT_TRUE(writeRecords("Data/RewardThreeTimeGame.dat", rows));
        ASSERT_TRUE(tables->getTarnelItem()->LoadRewardThreeTimeGame("Data/RewardThreeTimeGame.dat"));
    }
    // The step selects the table row whose hours apply; lastTime is in seconds on the same clock
    // as getServerTime().
    void counts(int played, int step, int64_t lastTime) {
        global->m_PlayBonusRewardInfo.nThreeTimePlayCount = played;
        global->m_PlayBonusRewardInfo.nThreeTimePlayRewardCount = step;
        global->m_PlayBonusRewardInfo.nThreeTimePlayRewardTime = lastTime;
    }
    /// The bonus panels the mode panel put in "<layer>play_bonus".
    static std::vector<cPlayBonusInfo*> panels(cModeSetting* mode) {
        // A null mode or an absent slot gives an empty list, so callers check the size before
        // indexing.
        std::vector<cPlayBonusInfo*> found;
        gfx::Node* slot = mode ? mode->getControl("<layer>play_bonus") : nullptr;
        if (!slot) return found;
        for (gfx::Node* child : slot->getChildren())
            if (auto* panel = dynamic_cast<cPlayBonusInfo*>(child)) found.push_back(panel);
        return found;
    }
    static std::string text(CCQ7UILayer* layer, const char* name) {
        CCQ7Font* font = layer->getControlAsCCQ7Font(name);
        // The marker keeps a missing control distinct from a font whose text is empty.
        return font ? std::string(font->getOriginalText().c_str()) : "<none>";
    }
    // A missing control counts as hidden, so an EXPECT_FALSE on a misspelt name would pass
    // unnoticed.
    static bool shown(CCQ7UILayer* layer, const char* name) {
        gfx::Node* node = layer->getControl(name);
        return node && node->isVisible();
    }

    bool writeModePanel() {
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& mode = w.multiScene("match02", 1000);
        mode.bound(0, {0, 0}, {500, 600});
        // The name has to match the one panels() looks up.
        mode.track("<layer>play_bonus", 4).setScript("", 10, 60, 310, 10);
        utiltest::TextTrack(mode, "<_text>freeforall", 10, 150, 110, 130);
        return writeSpr("spr/waitingroom.q7spr", w);
    }
    bool writeBonusPanel() {
        Q7SprWriter w;
        w.sheet(32, 16);
        // Added first, as the scene that the tracks with scene = 0 below refer to.
        w.scene("face", 500).cell(0, 0, 40, 40, -1, 0).bound(0, {0, 0}, {40, 40});
        auto& bonus = w.multiScene("play_bonus", 1000);
        bonus.bound(0, {0, 0}, {300, 100});
        bonus.track("<btn>blank", 1).scene = 0;
        for (const char* name : {"<_scene>bg_on", "<_scene>gauge_bg", "<_scene>time_bg"}) bonus.track(name, 1).scene = 0;
        for (const char* name : {"<_text>receive", "<_text>txt_guage", "<_text>playbonus", "<_text>cooltime_text",
                                 "<_text>cooltime_title", "<_text>item"})
            utiltest::TextTrack(bonus, name, 0, 30, 300, 0);
        bonus.track("<_layer>gauge", 4).setScript("", 0, 20, 200, 0);
        bonus.track("<_layer>item", 4).setScript("", 210, 40, 250, 0);
        return writeSpr("spr/lobby.q7spr", w);
    }

    cGlobal* global = nullptr;
};

}  // namespace

TEST_F(ModeSettingPlayBonusTest, ThePanelOpensFromTheClientOptionLevel) {
    loadBonusTable(5, {0});
    counts(2, 0, 0);
    const int level = global->GetMyLevel();
    for (bool open : {false, true}) {
        // The bound is inclusive: an option of level + 1 keeps the panel out, and an option equal
        // to the level lets it in.
        tables->setClientOption(open ? level : level + 1, kOptionPlayBonusLevel);
        cModeSetting* mode = cModeSetting::node();
        ASSERT_NE(mode, nullptr);
        const std::vector<cPlayBonusInfo*> found = panels(mode);
        ASSERT_EQ(found.size(), open ? 1u : 0u) << "open " << open;
        if (!open) continue;
        EXPECT_EQ(found[0]->getCreateType(), cPlayBonusInfo::PlayBonusInfoCreateType_Room);
        EXPECT_EQ(found[0]->getGamesNeeded(), 5) << "the held value of the loaded table";
        EXPECT_EQ(found[0]->getGamesPlayed(), 2);
        EXPECT_EQ(text(found[0], "<_text>txt_guage"), "2/5") << "filled at once";
        EXPECT_TRUE(shown(found[0], "<_layer>gauge"));
        EXPECT_FALSE(shown(found[0], "<_text>cooltime_text"));
        EXPECT_FALSE(shown(found[0], "<_scene>bg_on"));
    }
}

TEST_F(ModeSettingPlayBonusTest, TheRoomPanelShowsTheStepsCoolDownOrTheClaim) {
    // Step 1's row cools down for 3 hours; step 0's for none.
    loadBonusTable(4, {0, 3});
    // A required level of 0 keeps the level check from hiding the panel in these cases.
    tables->setClientOption(0, kOptionPlayBonusLevel);
    // Read once so all cases share one base. With 3 hours of cool-down, the first case ends at now
    // - 3600 + 10800, two hours ahead, and the second ended an hour ago, so a slow run cannot flip
    // either.
    const int64_t now = global->getServerTime();
    struct Case {
        int played, step;
        int64_t last;
        bool complete, cooling;
    } cases[] = {
        {0, 1, now - 3600, false, true},     // taken an hour ago: two hours left
        {0, 1, now - 4 * 3600, false, false},  // the cool-down is over
        {0, 0, now - 60, false, false},      // step 0 has no cool-down
        {4, 1, now - 60, true, true},        // complete: the claim shows though cooling
    };
    for (const Case& c : cases) {
        counts(c.played, c.step, c.last);
        cModeSetting* mode = cModeSetting::node();
        ASSERT_NE(mode, nullptr);
        const std::vector<cPlayBonusInfo*> found = panels(mode);
        ASSERT_EQ(found.size(), 1u);
        cPlayBonusInfo* panel = found[0];
        SCOPED_TRACE(testing::Message() << "played " << c.played << " step " << c.step);
        EXPECT_EQ(panel->isComplete(), c.complete);
        EXPECT_EQ(panel->isCoolingDown(), c.cooling);
        // A claim outranks the cool-down. Complete shows bg_on with the count text, cooling alone
        // shows only the cool-down text, and neither shows the gauge with the count text. The last
        // case is both complete and cooling, which pins that order.
        EXPECT_EQ(shown(panel, "<_scene>bg_on"), c.complete);
        EXPECT_EQ(shown(panel, "<_text>cooltime_text"), !c.complete && c.cooling);
        EXPECT_EQ(shown(panel, "<_text>txt_guage"), c.complete || !c.cooling);
        EXPECT_EQ(shown(panel, "<_layer>gauge"), !c.complete && !c.cooling);
        if (!c.complete && c.cooling) {
            EXPECT_EQ(panel->getCoolDownEnd(), c.last + 3 * 3600);
            // rfind with position 0 can match only at the start, making this a prefix test; the
            // remaining time after it depends on the clock and is not compared.
            EXPECT_EQ(text(panel, "<_text>cooltime_text").rfind("wait ", 0), 0u) << text(panel, "<_text>cooltime_text");
        }
    }
}
