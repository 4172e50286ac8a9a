// @file Tests of the story result popups: the won stage's auto steps over stepped time with a skip at each step
// and the instant reveal, its command chain and commands, the lost stage's banners by finish type and every
// command's way out, and the special stage's reward by item type with its direct reward.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "items/cCardInfoScene.h"
#include "progress/cGuidePopup.h"
#include "progress/cTotalGuidePopup.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/UserDefault.h"
#include "host/engine/Event.h"
#include "host/render/Q7Log.h"
#include "story/CGamePausePopup.h"
#include "story/CStoryModeWorldMap.h"
#include "story/StoryResultPopups.h"
#include "support/TestPaths.h"
#include "tests/story/StoryPopupFixture.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cImgNumber.h"
#include "ui/MissingElementLog.h"
#include "ui/cNavigationSystem.h"

using namespace STORYMODE;

namespace {

constexpr int kStage = 1001;
constexpr int kRewardId = 5;
constexpr int kCoinItem = 70007;
constexpr int kCardItem = 70002;

// Ties the popups to one stage: SetUp loads its reward and item rows, writes small sprite
// packages, starts the stage and shows a recording result scene. Popups go into that scene under a
// single tag, so a test holds one at a time, advances the clock with step() and sends commands by
// hand.
class StoryResultPopupsTest : public storytest::StoryPopupFixture {
protected:
    void SetUp() override {
        StoryPopupFixture::SetUp();
        // An ASSERT that fails inside writeSprites returns from that helper only and SetUp carries
        // on, but gtest then skips the test body because a fatal failure was recorded.
        writeSprites();
        STORY_MODE_BASEINFO base{};  // a stage with its reward row (rows already loaded are kept)
        base.StoryModeIndex = kStage;
        base.MapInfo = 3;
        base.TeamMatch = 1;
        // The same ID is written as nRewardId in the reward row below, which is what ties the 1500
        // gold and 250 experience to this stage.
        base.RewardIndex = kRewardId;
        // The replay test sets a day count of 4 to go past this limit of 3 and lose gold and
        // experience.
        base.nTodayPlayCount = 3;
        bases.push_back(base);
        // The following stage: "<btn>next" must lead here when the result does not carry
        // bNextOpen.
        addStage(1002);
        _STORYMODE_SUBINFO& row = tables->m_mapStoryModeSubInfo[kStage];
        row.StoryModeIndex = kStage;
        row.EpisodeIndex = 1;
        row.MapKind = 3;
        STORY_MODE_REWARD_FILE reward{};
        reward.nRewardId = kRewardId;
        reward.nWinCurrency = 1500;
        reward.carried12[0] = 250;  // experience
        // The special stage's popup shows this item as its reward, so that test expects a card
        // before it calls SetReward itself.
        reward.carried12[1] = kCardItem;
        files->Write("Data/StoryMode_Reward.dat", std::vector<STORY_MODE_REWARD_FILE>{reward});
        ASSERT_TRUE(tables->getTarnelItem()->LoadStoryModeReward("Data/StoryMode_Reward.dat"));
        // Type 7 is shown as a currency reward and type 2 as a character card, and the special
        // stage's cases depend on that difference.
        addItem(kCoinItem, 7, 0);
        addItem(kCardItem, 2, 3);
        ASSERT_EQ(1, start(kStage));
        registerRecording({SCENE_GAMERESULT});
        showScene(SCENE_GAMERESULT);
        // These statics outlive a test. The tests use -1 as the value that no way out writes, so a
        // kind still at -1 means the popup has not left.
        CStoryModeWorldMap::s_iMapOpenEffectKind = -1;
        CStoryModeWorldMap::s_iStoryModeRetryStageIndex = -1;
    }
    void TearDown() override {
        // The popup is detached while the scene and its singletons still exist, before the base
        // fixture takes them down.
        if (gfx::Node* popup = shown()) popup->removeFromParent();
        StoryPopupFixture::TearDown();
    }
    // Adds one item to the table by writing the complete list again and reloading it. The second
    // call in SetUp therefore writes both 70007 and 70002, and the earlier item stays in the file.
    void addItem(int id, int type, int character) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.itemType = type;
        row.characterType = character;
        row.itemValue = 300;
        itemRows.push_back(row);
        files->Write("Data/ItemList.dat", itemRows);
        // EXPECT rather than ASSERT lets the helper finish, so a load failure is reported and the
        // caller continues.
        EXPECT_TRUE(tables->getTarnelItem()->LoadItemInfoList("Data/ItemList.dat"));
    }
    // Writes the three packages the popups read: the digits, the result scenes and the finish
    // banners. Scene names, track names and lengths are part of the tests' expectations, so a
    // change here has to be matched in the lookups and the step times below.
    void writeSprites() {
        Q7SprWriter digits;
        digits.sheet(32, 16);
        digits.scene("digit", 300).cell(0, 0, 20, 30, -1, 0).bound(0, {0, 0}, {20, 30});
        auto& glyphs = digits.multiScene("digits", 300);
        // Every glyph points to the same picture. That is enough because number() reads the
        // control's text and not what is drawn.
        for (const char* glyph : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", "-"})
            glyphs.track(glyph, 1).scene = 0;
        ASSERT_TRUE(write(digits, "num.q7spr"));

        Q7SprWriter spr;
        spr.sheet(32, 16);
        spr.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        // The spelling of this scene name has to agree with the one show() passes to simplePopup.
        auto& win = spr.multiScene("storyMpde_Reward_N", 1000);
        win.bound(0, {0, 0}, {600, 400});
        // A control is looked up by its complete track name, with the bracketed prefix and any
        // underscore, so "<_scene>star1" and "<scene>star1" would be two different names.
        for (const char* t : {"<text>coin", "<text>exp"}) text(win, t);
        for (const char* s : {"<scene>gold", "<scene>exp", "<_scene>star1", "<_scene>star2", "<_scene>star3",
                              "<_scene>completion"})
            sprite(win, s);
        for (const char* n : {"<imgNum>score_number02", "<imgNum>score_number03", "<_imgNum>score_number04"}) {
            auto& t = win.track(n, 4);
            t.setScript("imgnum", 0, 40, 200, 0);
            // The first two fields name the num package and its digits scene written above. Before
            // any counting the tests read the text as "0".
            t.option = "num,digits,-,0";
        }
        for (const char* l : {"<layer>parentlayer", "<_layer>star1_eft", "<_layer>star2_eft", "<_layer>star3_eft",
                              "<_layer>rewardicon", "<_layer>cardpack_img", "<_layer>cardpack_eft",
                              "<_layer>cardpack_eft_2", "<layer>gold_eft", "<layer>exp_eft", "<layer>eft_item_1",
                              "<layer>eft_item_2", "<layer>Eft_Reward_Title"})
            layer(win, l);
        for (const char* b : {"<btn>close", "<btn>retry", "<btn>next"}) button(win, b);
        // These lengths in milliseconds drive the step times. The title's 1000 ms x 0.2 puts the
        // gold step 0.2 s after the title, at 0.4 s, and a star appears 500 ms after its effect
        // starts.
        const std::pair<const char*, unsigned> effects[] = {
            {"Eft_Reward_Title", 1000},      {"Eft_Reward_Icon_Gold", 1000}, {"Eft_Reward_Icon_Exp", 1000},
            {"Eft_Reward_On_Storymode", 1000}, {"Eft_Reward_Star", 500},     {"Eft_Reward_cardpack", 2000},
            {"Eft_Reward_On_None", 1000},      {"Eft_Reward_cardpack_stroke", 500}, {"Eft_Reward_Cube", 1000}};
        for (const auto& [name, ms] : effects) spr.multiScene(name, ms).bound(0, {0, 0}, {10, 10});
        auto& fail = spr.multiScene("Fail_N", 1000);
        fail.bound(0, {0, 0}, {600, 400});
        auto& rule = fail.track("<_layer>rule", 4);
        rule.setScript("", 0, 100, 200, 0);
        // The rule layer stays hidden until 500 ms, which is why the lost stage's test finds it
        // hidden at first and visible at 0.55 s.
        rule.start = 500;
        for (const char* b : {"<btn>quit", "<btn>retry", "<btn>next"}) button(fail, b);
        // The special stage's popup takes its reward widget as a child of "<layer>cube", while
        // "<layer>eft_cube" serves the test as the node that carries the item ID.
        auto& special = spr.multiScene("Reward_one_N", 1000);
        special.bound(0, {0, 0}, {600, 400});
        for (const char* l : {"<layer>Eft_Reward_Title", "<layer>ef_f", "<layer>ef_b", "<layer>eft_cube", "<layer>cube",
                              "<layer>eft_item_1"})
            layer(special, l);
        text(special, "<text>cube");
        button(special, "<btn>ok");
        ASSERT_TRUE(write(spr, "pop_result.q7spr"));

        Q7SprWriter banners;
        banners.sheet(32, 16);
        banners.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        // One scene for each banner that the finish types can select. Finish type 6 selects none,
        // so it has no scene here.
        for (const char* b : {"GameEffectEnd_Triple", "GameEffectEnd_Line", "GameEffectEnd_Magic", "GameEffectEnd_turn",
                              "graduation_lose", "GameEffectEnd_Bankruptcy"})
            banners.multiScene(b, 500).bound(0, {0, 0}, {400, 100});
        ASSERT_TRUE(write(banners, "img_font_ingame1.q7spr"));
    }
    // Builds the result the popup is opened with. The other fields are zeroed, so bNextOpen is off
    // unless a test sets it. A new score of 7 brings out all three stars, and the skip cases go
    // from 1 to 7 to gain the second and third.
    static stSTORYMODE_GAMEENDINFO endInfo(int oriScore, int newScore, bool bonus, int item) {
        stSTORYMODE_GAMEENDINFO info{};
        info.nStage = kStage;
        info.nScore = newScore;
        info.nOriScore = oriScore;
        info.nBonusRewardFlag = bonus ? 1 : 0;
        info.nQuestRewardItemID = item;
        return info;
    }
    // Opens the won stage's popup and adds it to the recording scene, which starts its steps once
    // frames run. If creation fails, nothing is added and null is returned for the caller to
    // assert on. An earlier popup must be removed first, because both would carry the same tag.
    CGameResultPopup* show(const stSTORYMODE_GAMEENDINFO& info) {
        CGameResultPopup* popup = CGameResultPopup::simplePopup("spr/pop_result.q7spr", "storyMpde_Reward_N", info,
                                                                false, 0);
        if (popup) recording(SCENE_GAMERESULT)->addChild(popup, 103, kStoryResultPopupTag);
        return popup;
    }
    // Finds the popup by tag instead of by a kept pointer, so the result is null once the popup or
    // the whole scene is gone.
    gfx::Node* shown() const {
        gfx::Node* scene = manager->GetSceneBase(SCENE_GAMERESULT);
        return scene ? scene->getChildByTag(kStoryResultPopupTag) : nullptr;
    }
    // Runs whole frames of 0.05 s. The added 0.5 rounds to the nearest frame, so 0.35 / 0.05 gives
    // 7 frames even if the float quotient falls just below 7. Times that are not multiples of 0.05
    // are rounded too.
    static void step(float seconds) { gfx::test::stepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
    // The cast yields null both for a missing control and for one of another type, and "(none)"
    // then shows up in the failed comparison instead of a null access.
    static std::string number(CCQ7UILayer* popup, const char* name) {
        auto* shown = dynamic_cast<cImgNumber*>(popup->getControl(name));
        return shown ? std::string(shown->getText()) : "(none)";
    }
    // A control that does not exist counts as not visible, so a false result does not prove that
    // the name was found.
    static bool visible(CCQ7UILayer* popup, const char* name) {
        gfx::Node* node = popup->getControl(name);
        return node && node->isVisible();
    }

    // All items added so far, kept because addItem writes the file from the start each time.
    std::vector<_ITEM_INFO> itemRows;
};

TEST_F(StoryResultPopupsTest, TheWonStagesStepsRunInOrderWithGrowingStarDelaysThenOfferTheFinalButtons) {
    // Time adds up over the whole test. Steps 1 to 5 begin at about 0.2, 0.4, 1.7, 3.0 and 4.2 s,
    // and most checks come 0.05 s or more after the moment they are about, so that frame rounding
    // does not decide them.
    CGameResultPopup* popup = show(endInfo(0, 7, false, kCoinItem));
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(-1, popup->getAutoPlayStep());
    // The close button is the skip button while the steps run. It gives way to retry and next at
    // the end.
    EXPECT_TRUE(visible(popup, "<btn>close"));
    EXPECT_FALSE(visible(popup, "<btn>retry"));
    step(0.25f);
    EXPECT_EQ(1, popup->getAutoPlayStep()) << "the title after 0.2 s";
    step(0.2f);
    EXPECT_EQ(2, popup->getAutoPlayStep()) << "gold after the title's length x 0.2";
    EXPECT_EQ("0", number(popup, "<imgNum>score_number02"));
    step(1.3f);
    EXPECT_EQ(cUtil::NumToMoney(1500, -1, "_"), number(popup, "<imgNum>score_number02")) << "counted up";
    EXPECT_EQ(3, popup->getAutoPlayStep()) << "experience 1.3 s after gold";
    step(1.3f);
    EXPECT_EQ(cUtil::NumToMoney(250, -1, "_"), number(popup, "<imgNum>score_number03"));
    EXPECT_EQ(4, popup->getAutoPlayStep());
    // Now at 3.6 s. The star step began at 3.0 s and the first effect lasts 0.5 s, so the first
    // star has been out since 3.5 s.
    step(0.55f);
    EXPECT_TRUE(visible(popup, "<layer>parentlayer"));
    EXPECT_TRUE(visible(popup, "<_scene>star1")) << "first star's effect (0.5 s) starts at once";
    EXPECT_FALSE(visible(popup, "<_scene>star2"));
    // Now at 3.95 s. The second effect started at 3.3 s and ended at 3.8 s.
    step(0.35f);
    EXPECT_TRUE(visible(popup, "<_scene>star2")) << "second after 0.3 s";
    EXPECT_FALSE(visible(popup, "<_scene>star3"));
    EXPECT_EQ(4, popup->getAutoPlayStep()) << "the next step 1.2 s after the first star";
    // Now at 4.35 s, between step 5 at 4.2 s and the third star at 3.0 + 0.9 + 0.5 = 4.4 s. The
    // step therefore advances before the last star is out.
    step(0.4f);
    EXPECT_EQ(5, popup->getAutoPlayStep());
    EXPECT_FALSE(visible(popup, "<_scene>star3"));
    step(0.15f);
    EXPECT_TRUE(visible(popup, "<_scene>star3")) << "third started at 0.9 s";
    EXPECT_EQ(5, popup->getCommandPlayStep()) << "no bonus: the chain ran to its end";
    EXPECT_TRUE(visible(popup, "<btn>retry"));
    EXPECT_TRUE(visible(popup, "<btn>next"));
    EXPECT_FALSE(visible(popup, "<btn>close"));
    // A wait longer than any gap between the steps shows that step 5 is the resting state when
    // there is no bonus.
    step(2.0f);
    EXPECT_EQ(5, popup->getAutoPlayStep()) << "no further auto step";
}

TEST_F(StoryResultPopupsTest, ASkipShowsTheFinalStateAtOnceFromTheGoldStepOnAndNotBefore) {
    // Each time lies a little after the start of the step it names: gold begins at 0.4 s and is
    // met at 0.55 s, experience at 1.7 s and is met at 1.85 s.
    const struct {
        const char* what;
        float at;      ///< seconds after opening
        int stepAt;    ///< the auto step the skip meets
        bool skips;
    } cases[] = {
        {"during the title", 0.25f, 1, false},
        {"during gold", 0.55f, 2, true},
        {"during experience", 1.85f, 3, true},
        {"during the stars", 3.2f, 4, true},
        {"during the reveal", 4.35f, 5, true},
    };
    for (const auto& c : cases) {
        // The previous case's popup still holds the tag, and it has to go before show() adds the
        // next one.
        if (gfx::Node* old = shown()) old->removeFromParent();
        // The bonus flag is on, so there is a reward to reveal and an extra end step after it,
        // unlike in the test above.
        CGameResultPopup* popup = show(endInfo(1, 7, true, kCoinItem));
        ASSERT_NE(nullptr, popup) << c.what;
        step(c.at);
        ASSERT_EQ(c.stepAt, popup->getAutoPlayStep()) << c.what;
        popup->onCommand(nullptr, "<btn>close");
        if (!c.skips) {
            EXPECT_EQ(1, popup->getAutoPlayStep()) << c.what << ": nothing happens";
            continue;
        }
        // A skip lands on step 6 from any of steps 2 to 5, with both sums at their full value and
        // the stars already out.
        EXPECT_EQ(6, popup->getAutoPlayStep()) << c.what;
        EXPECT_EQ(cUtil::NumToMoney(1500, -1, "_"), number(popup, "<imgNum>score_number02")) << c.what;
        EXPECT_EQ(cUtil::NumToMoney(250, -1, "_"), number(popup, "<imgNum>score_number03")) << c.what;
        EXPECT_TRUE(visible(popup, "<layer>parentlayer")) << c.what;
        EXPECT_TRUE(visible(popup, "<_scene>star2")) << c.what;
        EXPECT_TRUE(visible(popup, "<_scene>star3")) << c.what;
        gfx::Node* reward = popup->getControl("<_layer>rewardicon");
        EXPECT_EQ(255, reward->getOpacity()) << c.what << ": the instant reveal";
        EXPECT_EQ(255, reward->getColor().r) << c.what;
        EXPECT_TRUE(visible(popup, "<_imgNum>score_number04")) << c.what;
        EXPECT_FALSE(visible(popup, "<btn>retry")) << c.what << ": with a bonus the buttons wait for the end step";
        // The end step follows about one second after the skip and is what brings up the buttons.
        step(1.05f);
        EXPECT_EQ(7, popup->getAutoPlayStep()) << c.what;
        EXPECT_TRUE(visible(popup, "<btn>retry")) << c.what;
        popup->onCommand(nullptr, "<btn>close");
        EXPECT_EQ(7, popup->getAutoPlayStep()) << c.what << ": a skip at the end does nothing";
    }
}

TEST_F(StoryResultPopupsTest, ReplaysBeyondTheDaysPlaysShowNoGoldOrExperience) {
    _stSTORY_STAGE_INFO progress = record(kStage, 1, 1);
    // One more than the stage's three plays for the day. The record must be stored before the
    // popup is created.
    progress.nDayCount = 4;
    stories()->AddStageInfo(&progress);
    CGameResultPopup* popup = show(endInfo(1, 1, false, kCoinItem));
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(visible(popup, "<text>coin"));
    // The title ends at 0.4 s as usual, but the popup goes from step 1 straight to step 4 and so
    // never reaches the two counting steps.
    step(0.45f);
    EXPECT_EQ(4, popup->getAutoPlayStep()) << "gold and experience skipped";
    EXPECT_EQ("0", number(popup, "<imgNum>score_number02"));
    EXPECT_EQ("0", number(popup, "<imgNum>score_number03"));
    popup->onCommand(nullptr, "<btn>close");
    EXPECT_EQ("0", number(popup, "<imgNum>score_number02")) << "the skip keeps the texts at 0";
}

// Pairs of rows share a command to show what decides the target: "next" returns to the same stage
// with kind 2 when bNextOpen is set, and otherwise goes to stage 1002 with the retry kind.
TEST_F(StoryResultPopupsTest, EachCommandLeavesWithItsSceneStageAndOpenEffectKind) {
    const struct {
        const char* command;
        bool nextOpen;
        int scene;   ///< 0: the scene story mode came from
        int stage;
        int kind;
    } cases[] = {
        {"<btn>next", true, 0, kStage, 2},
        {"<btn>next", false, 0, 1002, OPEN_EFFECT_KIND_RETRY_STAGE},
        {"<btn>retry", false, 0, kStage, OPEN_EFFECT_KIND_RETRY_STAGE},
        {"<btn>Exit", false, 0, 0, 0},
        {"<btn>yellow_btn", false, 23, 0, 0},
    };
    for (const auto& c : cases) {
        if (gfx::Node* old = shown()) old->removeFromParent();
        stSTORYMODE_GAMEENDINFO info = endInfo(0, 1, false, kCoinItem);
        info.bNextOpen = c.nextOpen ? 1 : 0;
        CGameResultPopup* popup = show(info);
        ASSERT_NE(nullptr, popup) << c.command;
        // Reset for each case, so a kind left by the case before cannot pass for this one's.
        CStoryModeWorldMap::s_iMapOpenEffectKind = -1;
        step(0.35f);  // the screen's command delay
        popup->onCommand(nullptr, c.command);
        EXPECT_EQ(c.kind, CStoryModeWorldMap::s_iMapOpenEffectKind) << c.command;
        EXPECT_EQ(c.stage, CStoryModeWorldMap::s_iStoryModeRetryStageIndex) << c.command;
        // A scene of 0 in the table leaves the target scene unchecked. Only "<btn>yellow_btn"
        // names one.
        if (c.scene) {
            EXPECT_EQ(c.scene, stories()->getChangeSceneID()) << c.command;
        }
        // At 0.35 s the popup is still on its title, yet the command runs the chain to step 5
        // before leaving. The command that goes to scene 23 skips the chain, which stays at -1.
        EXPECT_EQ(c.scene == 23 ? -1 : 5, popup->getCommandPlayStep()) << c.command << ": the chain runs first";
    }
    if (gfx::Node* old = shown()) old->removeFromParent();
    CGameResultPopup* popup = show(endInfo(0, 1, false, kCoinItem));
    gfx::EventKeyboard back(6, false);
    // The key is handed over with no waiting step first, because the command delay applies to
    // buttons.
    popup->onKeyReleased(6, &back);
    EXPECT_EQ(0, CStoryModeWorldMap::s_iMapOpenEffectKind) << "Back";
    EXPECT_EQ(popup, shown()) << "the Back key does not close the popup itself";
}

TEST_F(StoryResultPopupsTest, TheGuideButtonKeepsTheInGameGuidesTabAndLeavesTheLobbyGuides) {
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    // A value other than the 4 expected below, so that a write to the wrong one of the two keys
    // would show.
    settings->setIntegerForKey(cTotalGuidePopup::kTabKey, 7);
    CGameResultPopup* popup = show(endInfo(0, 1, false, kCoinItem));
    ASSERT_NE(nullptr, popup);
    step(0.35f);  // the screen's command delay
    popup->onCommand(nullptr, "<btn>guide");
    EXPECT_EQ(4, settings->getIntegerForKey(cGuidePopup::kTabKey, 0));
    EXPECT_EQ(7, settings->getIntegerForKey(cTotalGuidePopup::kTabKey, 0));
    // The settings object is shared by all tests in the process, so both keys are removed again.
    settings->deleteValueForKey(cGuidePopup::kTabKey);
    settings->deleteValueForKey(cTotalGuidePopup::kTabKey);
}

TEST_F(StoryResultPopupsTest, TheFailPopupShowsTheBannerOfTheFinishTypeAndItsCommandsLeaveByKind) {
    // Several finish types share a banner: 2 and 4 the line, 3 and 5 the magic, 8 and 11 the
    // graduation. Type 6 has none, and 0 and 12 both end at the bankruptcy banner.
    const struct {
        int finish;
        const char* banner;
    } banners[] = {{1, "GameEffectEnd_Triple"}, {2, "GameEffectEnd_Line"}, {4, "GameEffectEnd_Line"},
                   {3, "GameEffectEnd_Magic"},  {5, "GameEffectEnd_Magic"}, {6, ""},
                   {7, "GameEffectEnd_turn"},   {8, "graduation_lose"},    {11, "graduation_lose"},
                   {0, "GameEffectEnd_Bankruptcy"}, {12, "GameEffectEnd_Bankruptcy"}};
    for (const auto& b : banners) {
        // The popup takes the finish type from the global object when it is created, so it has to
        // be set before simplePopup.
        cSingleton<cGlobal>::sharedClass()->m_nGameEndFinishType = b.finish;
        CGameResultFailPopup* popup =
            CGameResultFailPopup::simplePopup("spr/pop_result.q7spr", "Fail_N", kStage, false, 0);
        ASSERT_NE(nullptr, popup) << b.finish;
        // This popup is never added to a scene, so the reference keeps it alive during the checks
        // and releases it at the end of the round.
        gfx::RefPtr<CGameResultFailPopup> hold(popup);
        gfx::Node* rule = popup->getControl("<_layer>rule");
        ASSERT_NE(nullptr, rule);
        // The banner is the rule layer's first child. With no child the name compares as an empty
        // string, which is what type 6 expects.
        auto* banner = rule->getChildren().empty() ? nullptr : dynamic_cast<CCQ7Sprite*>(rule->getChildren().front());
        EXPECT_EQ(std::string(b.banner), banner ? banner->getMultiSceneName() : "") << b.finish;
    }
    CGameResultFailPopup* popup = CGameResultFailPopup::simplePopup("spr/pop_result.q7spr", "Fail_N", kStage, false, 0);
    recording(SCENE_GAMERESULT)->addChild(popup, 103, kStoryResultPopupTag);
    EXPECT_FALSE(visible(popup, "<_layer>rule"));
    EXPECT_FALSE(visible(popup, "<btn>next"));
    step(0.55f);
    EXPECT_TRUE(visible(popup, "<_layer>rule")) << "at the track's start, 0.5 s";
    EXPECT_FALSE(visible(popup, "<btn>retry"));
    // At 0.85 s in total. The buttons come after the rule layer and not together with it.
    step(0.3f);
    EXPECT_TRUE(visible(popup, "<btn>retry"));
    EXPECT_TRUE(visible(popup, "<btn>quit"));

    // Retry and next mean the same after a loss. The special mode switches both to the special
    // stage's kinds, and quit likewise.
    const struct {
        const char* command;
        bool special;
        int kind;
    } commands[] = {
        {"<btn>retry", false, OPEN_EFFECT_KIND_RETRY_STAGE},
        {"<btn>next", false, OPEN_EFFECT_KIND_RETRY_STAGE},
        {"<btn>quit", false, OPEN_EFFECT_KIND_EXIT_STAGE},
        {"<btn>retry", true, OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE},
        {"<btn>next", true, OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE},
        {"<btn>quit", true, OPEN_EFFECT_KIND_EXIT_SPECIALSTAGE},
    };
    for (const auto& c : commands) {
        CStorySpecialStageModeManager::sharedClass()->setSpecialMode(c.special);
        CStoryModeWorldMap::s_iMapOpenEffectKind = -1;
        // Lets the command delay of the previous press run out. The popup stays in the scene after
        // a command, so one popup serves all six cases.
        step(0.35f);
        popup->onCommand(nullptr, c.command);
        EXPECT_EQ(c.kind, CStoryModeWorldMap::s_iMapOpenEffectKind) << c.command << (c.special ? " special" : "");
        EXPECT_EQ(kStage, CStoryModeWorldMap::s_iStoryModeRetryStageIndex) << c.command;
    }
    // The mode lives in a shared manager and would otherwise carry over into later tests.
    CStorySpecialStageModeManager::sharedClass()->setSpecialMode(false);
    CStoryModeWorldMap::s_iMapOpenEffectKind = -1;
    // No time has passed since the last accepted press, so this one is dropped and the kind stays
    // at -1.
    popup->onCommand(nullptr, "<btn>retry");
    EXPECT_EQ(-1, CStoryModeWorldMap::s_iMapOpenEffectKind) << "a second press within 0.3 s does nothing";
    gfx::EventKeyboard back(6, false);
    // Back is not held up by the delay that just blocked the button, and it clears the stage as
    // well as the kind.
    popup->onKeyReleased(6, &back);
    EXPECT_EQ(0, CStoryModeWorldMap::s_iMapOpenEffectKind) << "Back";
    EXPECT_EQ(0, CStoryModeWorldMap::s_iStoryModeRetryStageIndex);
}

TEST_F(StoryResultPopupsTest, TheChainOpensTheLevelUpCeremonyOnlyAtTheThresholdWithALevelRow) {
    files->Write("Data/GameResultPopup.dat", std::vector<_GAME_RESULT_POPUP>{{0, 1}});
    ASSERT_TRUE(tables->LoadGameResultPopup("Data/GameResultPopup.dat"));
    const struct {
        const char* what;
        bool levelUp;
        int rewardKind;  ///< the level row's second field; -1: no row
        bool ceremony;
    } cases[] = {
        {"no level-up", false, 1, false},
        {"a level-up with a reward row", true, 1, true},
        {"a row without a reward", true, 0, false},
        {"no row", true, -1, false},
    };
    for (const auto& c : cases) {
        // Drops the level row of the case before. Without this, "no row" would still find one. The
        // popup table is cleared as well and has to be loaded again.
        tables->clearData();
        ASSERT_TRUE(tables->LoadGameResultPopup("Data/GameResultPopup.dat"));
        if (c.rewardKind >= 0) {
            files->Write("Data/PlayerLvReward.dat", std::vector<stLevelRewardTableInfo>{{1, c.rewardKind, 0}});
            ASSERT_TRUE(tables->LoadPlayerLvReward("Data/PlayerLvReward.dat"));
        }
        if (gfx::Node* old = shown()) old->removeFromParent();
        CGameResultPopup* popup = show(endInfo(0, 1, false, kCoinItem));
        ASSERT_NE(nullptr, popup);
        popup->setLevelUp(c.levelUp);
        // Cleared after the popup is built, so the trace holds just what CommandNextStep does.
        cCallTrace::clear();
        popup->CommandNextStep();
        EXPECT_EQ(c.ceremony, cCallTrace::contains("cLevelupContentsOpen::show(1,1,501)")) << c.what;
        // The flag is used up by the step whether or not a ceremony opens, so the level-up is not
        // handled twice.
        EXPECT_FALSE(popup->getLevelUp()) << c.what;
    }
}

TEST_F(StoryResultPopupsTest, TheSpecialStagesRewardShowsTheItemByTypeAndOkReceivesTheDirectReward) {
    CGameSpecialModeRewardPopup* popup = CGameSpecialModeRewardPopup::node();
    ASSERT_NE(nullptr, popup);
    recording(SCENE_GAMERESULT)->addChild(popup, 103, kStoryResultPopupTag);
    EXPECT_FALSE(visible(popup, "<btn>ok"));
    // By now the title and the cube effect have passed and the popup has called up the reward by
    // itself.
    step(0.85f);
    gfx::Node* cube = popup->getControl("<layer>cube");
    ASSERT_FALSE(cube->getChildren().empty()) << "the stage's reward item after the title and the cube effect";
    EXPECT_NE(nullptr, dynamic_cast<cCardInfoScene*>(cube->getChildren().front())) << "a character card";
    step(0.3f);
    EXPECT_TRUE(visible(popup, "<btn>ok"));

    // Only the card with a held reward keeps the popup from leaving at once: the reward is
    // received, but the open effect kind remains -1.
    const struct {
        const char* what;
        int item;
        bool currency;
        bool card;
        bool pending;  ///< a direct reward of kind 133 is held
        bool leaves;
    } cases[] = {
        {"gold with a reward held", kCoinItem, true, false, true, true},
        {"a card with a reward held", kCardItem, false, true, true, false},
        {"a card without one", kCardItem, false, true, false, true},
    };
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    for (const auto& c : cases) {
        // Removes the widget of the previous reward, so the search below can find only what this
        // SetReward adds.
        cube->removeAllChildren();
        gfx::Node* holder = popup->getControl("<layer>eft_cube");
        // SetReward reads the item ID from the user value of the node it is given.
        holder->setUserValue(c.item);
        popup->SetReward(holder);
        EXPECT_EQ(c.currency, popup->isCurrencyReward()) << c.what;
        bool card = false;
        for (gfx::Node* child : cube->getChildren()) card = card || dynamic_cast<cCardInfoScene*>(child);
        EXPECT_EQ(c.card, card) << c.what << ": a card widget only for a card";
        // Empties list 0 first, so a case without a pending reward does not inherit one.
        navigation->ClearDirectRewardVector(0);
        if (c.pending) navigation->AddDirectRewardVector(0, 133, 9001);
        CStoryModeWorldMap::s_iMapOpenEffectKind = -1;
        step(0.35f);
        popup->onCommand(nullptr, "<btn>ok");
        // A lookup of kind 133 gives -1 when no entry is left, which also holds for the case that
        // had none.
        EXPECT_EQ(-1, navigation->GetDirectRewardVectorForMailUID(0, 133)) << c.what << ": received";
        EXPECT_EQ(c.leaves ? OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE : -1, CStoryModeWorldMap::s_iMapOpenEffectKind)
            << c.what;
    }
    CStoryModeWorldMap::s_iMapOpenEffectKind = -1;
    gfx::EventKeyboard back(6, false);
    popup->onKeyReleased(6, &back);
    EXPECT_EQ(OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE, CStoryModeWorldMap::s_iMapOpenEffectKind) << "Back leaves";
    EXPECT_EQ(kStage, CStoryModeWorldMap::s_iStoryModeRetryStageIndex);
}

TEST_F(StoryResultPopupsTest, TheEpisodeQuestResultLeavesForTheMyItemsSceneOnEveryWayOut) {
    for (const char* way : {"<btn>popClose", "back", "reveal closed"}) {
        // Any scene with a layout will do here, so the lost stage's one is reused.
        CEpisodeQuestResult* popup = CEpisodeQuestResult::simplePopup("spr/pop_result.q7spr", "Fail_N", false, 0);
        ASSERT_NE(nullptr, popup);
        // The popup has no parent in this test, and this reference is what keeps it alive through
        // its way out.
        gfx::RefPtr<CEpisodeQuestResult> hold(popup);
        EXPECT_FALSE(popup->getUINode()->isVisible()) << "hidden until its effect";
        // Cleared on each round, so the scene found at the end was set by this way out.
        stories()->setChangeSceneID(0);
        const std::string name = way;
        if (name == "back") {
            gfx::EventKeyboard back(6, false);
            popup->onKeyReleased(6, &back);
        } else if (name == "reveal closed") {
            popup->CloseFunc(nullptr);
        } else {
            // Needed only for the button, which is subject to the command delay from the moment
            // the popup is created.
            step(0.35f);
            popup->onCommand(nullptr, way);
        }
        EXPECT_EQ(SCENE_MYITEMMAIN, stories()->getChangeSceneID()) << way;
    }
}

// The desktop package's stage results (its files in place of the fixture's): the cleared stage's popup runs its
// steps to its final buttons and the lost stage's popup shows its emblem, then quit and retry, and neither
// looks up an element the package lacks.
TEST_F(StoryResultPopupsTest, TheDesktopPackageHoldsEveryElementTheStageResultsLookUp) {
    // The files are copied over those SetUp wrote, before any popup of this test is created, so
    // the same paths now lead to the package's content.
    const std::string package = std::string(testsupport::sourceDir()) + "/host/package/spr/";
    for (const char* name : {"pop_result.q7spr", "img_font_ingame1.q7spr", "hud_num.q7spr"}) {
        std::ifstream in(package + name, std::ios::binary);
        std::ofstream out(files->root() + "spr/" + name, std::ios::binary);
        out << in.rdbuf();
        // Inserting an empty stream buffer sets the output's fail bit, so an empty file fails here
        // as well as a missing one.
        ASSERT_TRUE(in && out) << name;
    }
    MissingElementLog::forget();
    // Stopping in the destructor ends the capture even when an ASSERT below leaves the test early.
    struct Capture {
        Capture() { Q7LogCapture::Start(); }
        ~Capture() { Q7LogCapture::Stop(); }
    } capture;

    CGameResultPopup* cleared = show(endInfo(0, 7, false, kCoinItem));
    ASSERT_NE(nullptr, cleared);
    // Well past the 4.4 s that the steps and stars take with the fixture's lengths, which leaves
    // room for other effect lengths in these files.
    step(8.0f);
    EXPECT_TRUE(visible(cleared, "<btn>retry"));
    EXPECT_TRUE(visible(cleared, "<btn>next"));
    EXPECT_EQ(cUtil::NumToMoney(1500, -1, "_"), number(cleared, "<imgNum>score_number02"));
    // Frees the tag for the lost stage's popup.
    cleared->removeFromParent();

    // A finish type with a banner is needed, since the check below expects exactly one child in
    // the rule layer.
    cSingleton<cGlobal>::sharedClass()->m_nGameEndFinishType = 7;
    CGameResultFailPopup* failed = CGameResultFailPopup::simplePopup("spr/pop_result.q7spr", "Fail_N", kStage, false, 0);
    ASSERT_NE(nullptr, failed);
    recording(SCENE_GAMERESULT)->addChild(failed, 103, kStoryResultPopupTag);
    step(0.5f);
    EXPECT_TRUE(visible(failed, "<_layer>rule"));
    EXPECT_EQ(1u, failed->getControl("<_layer>rule")->getChildrenCount()) << "the finish's emblem";
    EXPECT_TRUE(visible(failed, "<btn>quit"));
    EXPECT_TRUE(visible(failed, "<btn>retry"));

    // Collecting the lines makes a failure print every missing element at once instead of only the
    // first.
    std::string missing;
    for (const std::string& line : Q7LogCapture::Lines())
        if (line.find("no element") != std::string::npos) missing += line + "\n";
    EXPECT_EQ("", missing);
    MissingElementLog::forget();
}

}  // namespace
