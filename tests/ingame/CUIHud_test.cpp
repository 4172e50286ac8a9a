// @file The player HUD: counting money over stepped frames, pending display money, the effect queue's timings,
// ranks with their tie rule, the turn timer, bankruptcy by the HUD's own seat, placement by slot and empty seats.
#include "ingame/scene/CUIHud.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "ControllerFixture.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cImgNumber.h"
#include "ingame/controller/CActiveSkillEffect.h"

using namespace ingame_test;

namespace {

const char* const kScenes[] = {"plain",          "auto_01",         "myPlayer1",       "timeBar",
                               "hud_1_turn",     "hud_2_turn",      "hud_3_turn",      "hud_4_turn",
                               "hud_bg_grade_1", "hud_bg_grade_2",  "hud_bg_grade_3",  "hud_bg_grade_4",
                               "hud_bg_grade_me_1", "hud_bg_grade_me_2", "hud_bg_grade_me_3", "hud_bg_grade_me_4"};

int sceneIndex(const std::string& name) {
    for (int i = 0; i < static_cast<int>(sizeof kScenes / sizeof kScenes[0]); ++i)
        if (name == kScenes[i]) return i;
    return -1;
}

class HudTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        writeFiles();
        fontName = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running);
        installBoard(4, {0, 0, 0, 0});
        seat(0, 2, 9001);
        seat(1, 0, 11);
        seat(2, 1, 12);
        seat(3, 3, 13);
        ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
        room->startUserNum = 4;
        room->shMAXGameTurnCount = 30;
        room->shLeftGameTurnCount = 20;
    }
    void TearDown() override {
        for (auto& hud : made) hud.reset();
        CCQ7UILayer::s_defaultFontName = fontName;
        Q7FileUtils::ClearSearchPath();
        ControllerFixture::TearDown();
    }

    /// "spr/hud.q7spr" (panels "hud_1".."hud_4" of 300 x 100 with the controls the HUD drives), the digits
    /// "spr/num.q7spr", the effects "spr/fx.q7spr" ("long" 3 s, "short" 1 s, each with "<_imgNum>money") and a font.
    void writeFiles() {
        Q7SprWriter hud;
        hud.sheet(32, 16);
        for (const char* name : kScenes) {
            auto& s = hud.scene(name, std::string(name) == "timeBar" ? 10000 : 500);
            s.cell(0, 0, 40, 20, -1, 0);
            s.bound(0, {0, 0}, {40, 20});
        }
        for (int slot = 1; slot <= 4; ++slot) {
            auto& m = hud.multiScene("hud_" + std::to_string(slot), 1000);
            m.bound(0, {0, 0}, {300, 100});
            for (const char* number : {"<_imgNum>asset", "<_imgNum>totalAsset"}) {
                auto& t = m.track(number, 4);
                t.setScript("imgnum", 100, 10, 250, 40);
                t.option = "num,digits,-,0";
            }
            for (const char* layer : {"<_layer>hudTurnColor", "<_layer>autoIcon", "<layer>timer", "<_layer>face",
                                      "<_layer>myPlayer", "<layer>balloon", "<layer>firstplace", "<_layer>hud_winner",
                                      "<layer>itemlucky01", "<layer>itemlucky02", "<layer>itemlucky03",
                                      "<layer>itemlucky04", "<layer>luckyitem_C", "<layer>luckyitem_Y4"})
                m.track(layer, 4).setScript("", 0, 50, 50, 0);
            m.track("<_text>bankruptcy", 4).setScript("k_bankrupt", 0, 100, 100, 50);
            const std::pair<const char*, const char*> scenes[] = {
                {"<_scene>grade", "hud_bg_grade_1"}, {"<_scene>bankruptcy", "plain"}, {"<_scene>dim", "plain"},
                {"<_scene>timeBar", "timeBar"},      {"<scene>network", "plain"},     {"<btn>exit", "plain"},
                {"<btn>back", "plain"},              {"<btn>Chat", "plain"}};
            for (const auto& [track, scene] : scenes) {
                auto& t = m.track(track, 1);
                t.scene = sceneIndex(scene);
                t.hasHeader = std::string(track) != "<_scene>timeBar";
                t.header.x = 10;
                t.header.y = 60;
            }
        }
        for (const char* name : {"ability_luck02", "ability_Discount02"}) {
            auto& m = hud.multiScene(name, 1000);
            m.bound(0, {0, 0}, {100, 50});
            m.track("<_text>luck", 4).setScript("k_luck", 0, 100, 100, 50);
        }
        ASSERT_TRUE(hud.write(dir.path() + "/spr/hud.q7spr"));

        Q7SprWriter lucky;
        lucky.sheet(32, 16);
        lucky.scene("plain", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        for (int n = 1; n <= 16; ++n)
            lucky.scene("LuckItem_Hud_" + std::to_string(n) + "_N", 500).cell(0, 0, 10, 10, -1, 0);
        auto& slot = lucky.multiScene("LuckItem_Slot", 1000);
        slot.bound(0, {0, 0}, {60, 60});
        slot.track("<_layer>itemlucky", 4).setScript("", 0, 60, 60, 0);
        slot.track("<_layer>fronteffect", 4).setScript("", 0, 60, 60, 0);
        lucky.multiScene("LuckItem_info", 1500).bound(0, {0, 0}, {60, 60});
        ASSERT_TRUE(lucky.write(dir.path() + "/spr/GameEffectLuckyitem.q7spr"));

        Q7SprWriter digits;
        digits.sheet(32, 16);
        digits.scene("digit", 300).cell(0, 0, 20, 30, -1, 0).bound(0, {0, 0}, {20, 30});
        auto& glyphs = digits.multiScene("digits", 300);
        for (const char* glyph : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", "-"}) glyphs.track(glyph, 1).scene = 0;
        ASSERT_TRUE(digits.write(dir.path() + "/spr/num.q7spr"));

        Q7SprWriter fx;
        fx.sheet(32, 16);
        fx.scene("dot", 300).cell(0, 0, 10, 10, -1, 0).bound(0, {0, 0}, {10, 10});
        for (const auto& [name, ms] : {std::pair<const char*, unsigned>{"long", 3000}, {"short", 1000}}) {
            auto& m = fx.multiScene(name, ms);
            m.bound(0, {0, 0}, {100, 50});
            auto& t = m.track("<_imgNum>money", 4);
            t.setScript("imgnum", 0, 0, 100, 50);
            t.option = "num,digits,-,0";
        }
        ASSERT_TRUE(fx.write(dir.path() + "/spr/fx.q7spr"));

        FILE* file = std::fopen((dir.path() + "/tovi.ttf").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fputs("font", file);
        std::fclose(file);
    }

    /// The HUD of a client seat built at its slot (slot = seat), on the board and in the running scene.
    CUIHud* makeHud(int clientSeat, bool noPanel = false) {
        gfx::RefPtr<CUIHud> hud(CUIHud::create());
        const int serverSeat = cSingleton<cRoom>::sharedClass()->GetServPNum_ByPN(clientSeat);
        hud->doHud(nullptr, serverSeat, clientSeat, noPanel);
        board->setHud(clientSeat, hud.get());
        running->addChild(hud.get());
        made[clientSeat] = hud;
        return hud.get();
    }
    static cPlayer* player(int seat) { return cSingleton<cRoom>::sharedClass()->GetPlayerInfo(seat); }
    static std::string shown(CUIHud* hud, const char* control) {
        cImgNumber* number = hud->getUILayer() ? hud->getUILayer()->getControlAsImgNumber(control) : nullptr;
        return number ? std::string(number->getText().c_str()) : "(none)";
    }
    static void frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) gfx::test::stepFrame(dt);
    }
    static CCQ7AnimationUILayerEx* effect(const char* name) {
        return CCQ7AnimationUILayerEx::simpleUI("spr/fx.q7spr", name);
    }

    testsupport::ScopedTempDir dir;
    std::string fontName;
    gfx::Scene* running = nullptr;
    gfx::RefPtr<CUIHud> made[4];
};

}  // namespace

TEST_F(HudTest, CountersCloseTheGapByTheStepFixedWhenTheTargetWasSet) {
    struct Case {
        long long from, to, step;
        int frames;  ///< frames until the shown value lands on the target
    };
    const Case cases[] = {
        {0, 1000, 63, 16}, {1000, 0, 62, 17}, {0, 15, 1, 15}, {10, 1, 1, 9}, {0, 17, 2, 9}, {0, -17, 1, 17},
    };
    for (const Case& c : cases) {
        long long target = c.from, step = 0;
        CUIHud::setCountTarget(c.to, target, c.from, step);
        EXPECT_EQ(c.step, step) << c.from << " -> " << c.to;
    }
    CUIHud* hud = makeHud(1);
    for (const Case& c : cases) {
        cPlayer* who = player(1);
        who->Ps.tPlayMoney = c.from;
        hud->setHud(who, c.from, 0, false);
        hud->setAsset(c.to);
        hud->setTotalAsset(c.to);
        int count = 0;
        while (hud->getAssetDisplayed() != c.to && count < 100) {
            const long long before = hud->getAssetDisplayed();
            hud->update(0.02f);
            ++count;
            EXPECT_LE(std::llabs(hud->getAssetDisplayed() - before), c.step);
        }
        EXPECT_EQ(c.frames, count) << c.from << " -> " << c.to;
        EXPECT_EQ(c.to, hud->getTotalDisplayed());
        EXPECT_EQ(cUtil::NumToMoney(c.to, -1, "_"), shown(hud, "<_imgNum>asset"));
        EXPECT_EQ(cUtil::NumToMoney(c.to, -1, "_"), shown(hud, "<_imgNum>totalAsset"));
    }
    // Setting the same target again keeps the step; the bank counter is never advanced.
    hud->setAsset(5000);
    const long long step = hud->getAssetStep();
    hud->update(0.02f);
    hud->setAsset(5000);
    EXPECT_EQ(step, hud->getAssetStep());
    hud->setBankMoney(900);
    hud->update(0.02f);
    EXPECT_EQ(900, hud->getBankTarget());
    EXPECT_EQ(0, hud->getBankDisplayed());
}

TEST_F(HudTest, PendingMoneyStaysOutOfTheCashUntilItsAnimationStarts) {
    CUIHud* hud = makeHud(1);
    cPlayer* who = player(1);
    who->Ps.tPlayMoney = 1000;
    hud->setHud(who, 1000, 0, false);
    // The player is paid 300: the cash holds it, the flying money has not arrived yet.
    who->Ps.tPlayMoney = 1300;
    hud->AddDisplayMoney(300);
    hud->setAsset(1300);
    frames(30);
    EXPECT_EQ(1000, hud->getAssetDisplayed());
    EXPECT_EQ("1,000", shown(hud, "<_imgNum>asset"));

    CCQ7AnimationUILayerEx* pay = effect("long");
    ASSERT_NE(nullptr, pay);
    hud->SetHudEffect(pay, true, 300);
    EXPECT_EQ(pay, hud->getChildByTag(950));
    EXPECT_EQ(0, hud->getDisplayMoney());
    cImgNumber* number = pay->getControlAsImgNumber("<_imgNum>money");
    ASSERT_NE(nullptr, number);
    EXPECT_EQ("1,000", std::string(number->getText().c_str()));
    frames(1);
    EXPECT_GT(hud->getAssetDisplayed(), 1000);
    // 15 steps of 0.05 s count the amount up to the full cash.
    frames(16, 0.05f);
    EXPECT_EQ("1,300", std::string(number->getText().c_str()));
    EXPECT_EQ(1300, hud->getAssetDisplayed());
}

TEST_F(HudTest, ASecondAnimationWaitsUntilTheFirstHasRunItsShownTime) {
    CUIHud* hud = makeHud(1);
    gfx::RefPtr<CCQ7AnimationUILayerEx> keepFirst(effect("long")), keepSecond(effect("short")),
        keepThird(effect("short"));
    CCQ7AnimationUILayerEx* first = keepFirst.get();
    CCQ7AnimationUILayerEx* second = keepSecond.get();
    CCQ7AnimationUILayerEx* third = keepThird.get();
    ASSERT_TRUE(first && second && third);
    hud->SetHudEffect(first, false, 0);
    frames(25);  // 0.5 s into the first
    hud->SetHudEffect(second, false, 0);
    EXPECT_EQ(1u, hud->getQueuedEffectCount());
    EXPECT_FALSE(second->isVisible());
    hud->SetHudEffect(third, false, 0);  // the advance already waits: only queued
    EXPECT_EQ(2u, hud->getQueuedEffectCount());
    frames(73);  // 1.96 s: min(3 - 0.1, 2) not yet reached
    EXPECT_EQ(first, hud->getChildByTag(950));
    frames(5);
    EXPECT_EQ(second, hud->getChildByTag(950));
    EXPECT_EQ(first, hud->getChildByTag(951));
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(first->getLocalZOrder() + 1, second->getLocalZOrder());
    // The short one is shown for its length - 0.1 s.
    frames(41);
    EXPECT_EQ(second, hud->getChildByTag(950));
    frames(5);
    EXPECT_EQ(third, hud->getChildByTag(950));
    EXPECT_EQ(nullptr, first->getParent()) << "the one before the previous is removed at the advance";
    EXPECT_EQ(0u, hud->getQueuedEffectCount());
}

TEST_F(HudTest, RanksGoByTotalWithTiesToThePlayerWhoMovesEarlier) {
    CUIHud* huds[4];
    const long long totals[4] = {500, 800, 500, 200};
    const int orders[4] = {2, 3, 0, 1};
    for (int seat = 0; seat < 4; ++seat) {
        huds[seat] = makeHud(seat, true);
        huds[seat]->setTotalAsset(totals[seat]);
        huds[seat]->setRankingEnabled(true);
        tokens[seat]->setTurnOrder(orders[seat]);
    }
    const int expected[4] = {3, 1, 2, 4};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(expected[seat], huds[seat]->getRanking()) << seat;
        huds[seat]->setRanking();
        EXPECT_EQ(expected[seat], huds[seat]->getRank()) << seat;
    }
    EXPECT_EQ(3, huds[0]->getTurnOrderNum());
    EXPECT_EQ(1, huds[2]->getTurnOrderNum());

    // A bankrupt player drops out of the others' count and shows the last place himself.
    player(1)->Ps.bBankruptFlag = 1;
    huds[0]->setRanking();
    EXPECT_EQ(2, huds[0]->getRank());
    huds[1]->setRanking();
    EXPECT_EQ(4, huds[1]->getRank());
    // Not enabled, or after the game's end: the rank stays.
    huds[3]->setRankingEnabled(false);
    huds[3]->setTotalAsset(10000);
    huds[3]->setRanking();
    EXPECT_EQ(4, huds[3]->getRank());
    huds[3]->setRankingEnabled(true);
    board->setGameEnd(true);
    huds[3]->setRanking();
    EXPECT_EQ(4, huds[3]->getRank());
}

TEST_F(HudTest, TheFirstRankPopsInAfterItsDelayAndLaterChangesOnlySwitchTheScene) {
    CUIHud* hud = makeHud(2);
    auto* grade = dynamic_cast<CCQ7Sprite*>(hud->getUILayer()->getControl("<_scene>grade"));
    ASSERT_NE(nullptr, grade);
    hud->update(0.02f);
    EXPECT_EQ(0, hud->getShownRank());
    EXPECT_EQ(sceneIndex("hud_bg_grade_1"), grade->aniGetDrawingNo());
    grade->setScale(0.0f);
    hud->setRank(3);
    hud->update(0.02f);
    EXPECT_EQ(sceneIndex("hud_bg_grade_3"), grade->aniGetDrawingNo());
    frames(39);  // 0.78 s of the 0.8 s wait
    EXPECT_FLOAT_EQ(0.0f, grade->getScale());
    frames(30);
    EXPECT_FLOAT_EQ(1.0f, grade->getScale());
    hud->setRank(2);
    hud->update(0.02f);
    EXPECT_EQ(sceneIndex("hud_bg_grade_2"), grade->aniGetDrawingNo());
    EXPECT_EQ(0u, grade->getNumberOfRunningActions());
    // The own player's HUD uses the "me" scenes.
    CUIHud* mine = makeHud(0);
    mine->update(0.02f);
    auto* own = dynamic_cast<CCQ7Sprite*>(mine->getUILayer()->getControl("<_scene>grade"));
    EXPECT_EQ(sceneIndex("hud_bg_grade_me_1"), own->aniGetDrawingNo());
}

TEST_F(HudTest, TheTurnTimerLightsTheColourAndDrivesTheBar) {
    board->setGameStart(true);
    CUIHud* hud = makeHud(1);
    CCQ7Sprite* bar = hud->getTimerBar();
    ASSERT_NE(nullptr, bar);
    gfx::Node* colour = hud->getUILayer()->getControl("<_layer>hudTurnColor")->getChildByTag(1008);
    ASSERT_NE(nullptr, colour);
    gfx::Node* dim = hud->getUILayer()->getControl("<_scene>dim");

    hud->setTurn(0);
    EXPECT_EQ(0, bar->getOpacity()) << "setTurn(0) leaves the bar hidden";
    frames(20);
    EXPECT_TRUE(colour->isVisible());
    EXPECT_EQ(255, colour->getOpacity());
    EXPECT_FALSE(dim->isVisible());

    hud->setTurn(10);
    EXPECT_EQ(255, bar->getOpacity());
    EXPECT_FLOAT_EQ(0.1f, bar->aniGetSpeed());
    frames(50);
    EXPECT_NEAR(9.0f, hud->getTurnTimeLeft(), 0.01f);
    hud->setTurn(-2);
    EXPECT_EQ(0, bar->getOpacity());
    EXPECT_FALSE(bar->aniIsPlaying());
    hud->setTurn(-3);
    EXPECT_EQ(255, bar->getOpacity());
    EXPECT_TRUE(bar->aniIsPlaying());

    hud->setTurn(-1);
    frames(30);
    EXPECT_FALSE(colour->isVisible());
    EXPECT_TRUE(dim->isVisible()) << "the dim shows while the game runs and the colour is off";
    board->setGameEnd(true);
    hud->SetTurnColor(true);
    EXPECT_FALSE(dim->isVisible());
}

TEST_F(HudTest, BankruptcyCountsTheHudsOwnSeatDownAndThenShowsTheMark) {
    CUIHud* mine = makeHud(0);
    CUIHud* other = makeHud(2);
    for (int seat : {0, 2}) {
        player(seat)->Ps.tPlayMoney = 400;
        player(seat)->UI.tUserMoney = 70;
    }
    mine->setHud(player(0), 400, 1, false);
    other->setHud(player(2), 400, 2, false);
    gfx::Node* mark = other->getUILayer()->getControl("<_scene>bankruptcy");
    ASSERT_NE(nullptr, mark);
    EXPECT_FALSE(mark->isVisible());

    // Another player goes bankrupt while the own player is not: that HUD counts to 0.
    player(2)->Ps.bBankruptFlag = 1;
    player(2)->Ps.tPlayMoney = 0;
    other->SetBankrupt();
    EXPECT_EQ(0, other->getTotalTarget());
    EXPECT_EQ(0, other->getBankTarget());
    EXPECT_TRUE(other->getBankruptPending());
    EXPECT_FALSE(mark->isVisible());
    for (int i = 0; i < 40; ++i) other->update(0.02f);
    EXPECT_EQ(0, other->getTotalDisplayed());
    EXPECT_TRUE(mark->isVisible());
    EXPECT_FALSE(other->getBankruptPending());

    // The own HUD of a player who is not bankrupt keeps its money and no mark.
    mine->SetBankrupt();
    EXPECT_EQ(400, mine->getAssetTarget());
    EXPECT_EQ(400, mine->getTotalTarget());
    EXPECT_EQ(70, mine->getBankTarget());
    EXPECT_FALSE(mine->getUILayer()->getControl("<_scene>bankruptcy")->isVisible());
    EXPECT_TRUE(mine->getExitBtnVisible()) << "the own player's exit button shows after the check";
}

TEST_F(HudTest, PanelsSitAtTheirSlotCornerAndEmptySeatsAreHarmless) {
    const gfx::Vec2 corners[4] = {{1280, 0}, {0, 0}, {0, 720}, {1280, 720}};
    for (int slot = 0; slot < 4; ++slot) {
        gfx::RefPtr<CUIHud> hud(CUIHud::create());
        hud->doHud(nullptr, 0, slot, false);
        EXPECT_EQ(corners[slot].x, hud->getPositionX()) << slot;
        EXPECT_EQ(corners[slot].y, hud->getPositionY()) << slot;
        ASSERT_NE(nullptr, hud->getUILayer());
        EXPECT_EQ(3, hud->getUILayer()->getLocalZOrder());
        EXPECT_FALSE(hud->getUILayer()->getControl("<btn>exit")->isVisible());
    }
    gfx::RefPtr<CUIHud> far(CUIHud::create());
    far->doHud(nullptr, 0, 7, true);
    EXPECT_EQ(1280, far->getPositionX());

    CUIHud* empty = makeHud(3, true);
    EXPECT_EQ(nullptr, empty->getUILayer());
    empty->setHud(player(3), 10, 1, true);
    empty->setTurn(5);
    empty->SetTurnColor(true);
    empty->setAutoPlayer(2);
    empty->SetBankrupt();
    empty->SetBankruptImage();
    empty->playEffectVipBooster(1);
    empty->setSelectArrowVisible(true);
    empty->setSelectArrowVisible(false);
    empty->CreateEmoticonBalloon();
    empty->CreateChattingBalloon();
    empty->SetHudScaleEffect(true, 0.2f, 1, 1, 2, 2, 1);
    empty->SetHudEffect(effect("short"), true, 10);
    frames(60);
    gfx::Size overlap;
    EXPECT_FALSE(empty->checkOverlap(nullptr, {0, 0}, {2000, 2000}, overlap));
    EXPECT_EQ(0.0f, empty->getHudFaceCenterPosition().x);
}

TEST_F(HudTest, OverlapReportsHowFarARectangleReachesIntoThePanel) {
    CUIHud* hud = makeHud(1);  // slot 1: the panel's rectangle from the HUD at (0, 0)
    const gfx::Rect panel = hud->getUILayer()->getUIRect();
    gfx::Size overlap;
    EXPECT_TRUE(hud->checkOverlap(nullptr, {panel.getMinX() + 5, panel.getMinY() - 20}, {30, 50}, overlap));
    EXPECT_FLOAT_EQ(0.0f, overlap.width);
    EXPECT_FLOAT_EQ(30.0f, overlap.height);
    EXPECT_FALSE(hud->checkOverlap(nullptr, {panel.getMaxX() + 5, panel.getMinY()}, {30, 50}, overlap));
}

TEST_F(HudTest, TheOwnExitButtonAsksToLeaveAndMarksTheLeaving) {
    board->setGameStart(true);
    CUIHud* mine = makeHud(0);
    mine->onCommand(nullptr, const_cast<char*>("<btn>EXIT"));
    ASSERT_EQ(std::vector<int>{9007}, sentIds());
    EXPECT_EQ(1, cSingleton<cGlobal>::sharedClass()->m_cLeftDuringGame);
    // Before the game has started nothing is taken.
    board->setGameStart(false);
    mine->onCommand(nullptr, const_cast<char*>("<btn>exit"));
    EXPECT_EQ(1u, sentIds().size());
}

TEST_F(HudTest, LuckyItemSlotsHoldFourShownAndReseatInListOrder) {
    CUIHud* hud = makeHud(1);
    auto effectOf = [](int skill, int type) {
        CActiveSkillEffect effect;
        effect.m_stSkill.iSkillUID = skill;
        effect.m_stSkill.iSkillType = type;
        return effect;
    };
    gfx::Node* previews = hud->getUILayer()->getControl("<layer>luckyitem_C");
    hud->SetLuckyItemEffectPreview();
    hud->SetLuckyItemEffectPreview();
    EXPECT_EQ(2, hud->getLuckyPreviewsPending());
    EXPECT_EQ(2u, previews->getChildrenCount());
    for (int skill = 1; skill <= 4; ++skill) hud->SetLuckyItemEffect(effectOf(skill, 1));
    EXPECT_EQ(0, hud->getLuckyPreviewsPending()) << "never below 0";
    ASSERT_EQ(4u, hud->getLuckyItemCount());
    auto seatOf = [hud](std::size_t index) -> std::string {
        CCQ7UILayer* layer = hud->getLuckyItemLayer(index);
        for (int n = 1; n <= 4; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "<layer>itemlucky%02d", n);
            if (layer && layer->getParent() == hud->getUILayer()->getControl(name)) return name + 7;
        }
        return "-";
    };
    EXPECT_EQ("itemlucky01", seatOf(0));
    EXPECT_EQ("itemlucky04", seatOf(3));

    // The fifth drops the oldest; everything moves up one seat.
    CCQ7UILayer* second = hud->getLuckyItemLayer(1);
    hud->SetLuckyItemEffect(effectOf(5, 1));
    ASSERT_EQ(4u, hud->getLuckyItemCount());
    EXPECT_EQ(second, hud->getLuckyItemLayer(0));
    EXPECT_EQ("itemlucky01", seatOf(0));
    EXPECT_EQ("itemlucky04", seatOf(3));
    // The same skill again replaces its own slot, at the end.
    CCQ7UILayer* fourth = hud->getLuckyItemLayer(2);
    hud->SetLuckyItemEffect(effectOf(3, 1));
    ASSERT_EQ(4u, hud->getLuckyItemCount());
    EXPECT_EQ(second, hud->getLuckyItemLayer(0));
    EXPECT_EQ(fourth, hud->getLuckyItemLayer(1));
    // A skill id below 1 drops nothing under 5 entries; a known one goes and the rest re-seat.
    hud->DeleteLuckyItemEffect(0, 0);
    EXPECT_EQ(4u, hud->getLuckyItemCount());
    CCQ7UILayer* last = hud->getLuckyItemLayer(3);
    hud->DeleteLuckyItemEffect(2, 1);
    ASSERT_EQ(3u, hud->getLuckyItemCount());
    EXPECT_EQ(last, hud->getLuckyItemLayer(2));
    EXPECT_EQ("itemlucky03", seatOf(2));
    hud->DeleteLuckyItemEffect(2, 2);
    EXPECT_EQ(3u, hud->getLuckyItemCount()) << "the skill type must match too";

    // The info view of a slot, and its jump to the end.
    hud->viewLuckyItemInfo(3, 1);
    gfx::Node* info = hud->getUILayer()->getControl("<layer>luckyitem_Y4")->getChildByTag(100);
    ASSERT_NE(nullptr, info);
    hud->SetLuckyItemEffectEnd(effectOf(3, 1));
    EXPECT_EQ(2u, hud->getLuckyItemCount());
    EXPECT_NEAR(1.4f, dynamic_cast<CCQ7AnimationUILayerEx*>(info)->aniGetCurrentTime(), 0.01f);
}

TEST_F(HudTest, AbilityEffectsChooseTheirSceneAndQueueWithoutMoney) {
    CUIHud* hud = makeHud(1);
    hud->viewAbilityEffect(13, 10, 100);
    EXPECT_EQ(nullptr, hud->getChildByTag(950)) << "kinds above 12 are ignored";
    hud->viewAbilityEffect(2, 10, 100);
    auto* shown = dynamic_cast<CCQ7AnimationUILayerEx*>(hud->getChildByTag(950));
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("ability_Discount02", shown->getMultiSceneName());
    hud->viewAbilityEffect(0, -1, 0);
    ASSERT_EQ(1u, hud->getQueuedEffectCount());
    EXPECT_EQ(0, hud->getDisplayMoney());
}

TEST_F(HudTest, MapEventRewardsShowTheLastValueThatCounts) {
    CUIHud* hud = makeHud(1);
    sMapEventInfo_CurrencyReward currency[2] = {{5, 100}, {2, 0}};
    sMapEventInfo_StockReward stock[2] = {{0, 0}, {0, 0}};
    hud->UpdateMapEventInfo(currency, stock);
    EXPECT_EQ(5, hud->getMapEventIcon());
    hud->UpdateMapEventInfo(currency, stock);
    EXPECT_EQ(-1, hud->getMapEventIcon()) << "nothing above the remembered rewards";
    currency[1].iCurrencyValue = 3;
    stock[1].nItemnCount = 4;
    hud->UpdateMapEventInfo(currency, stock);
    EXPECT_EQ(1, hud->getMapEventIcon()) << "a stock reward counts by its position, after the currencies";
    currency[0].iCurrencyValue = 50;
    hud->UpdateMapEventInfo(currency, stock);
    EXPECT_EQ(-1, hud->getMapEventIcon());
}

// A map event giving one currency in both of its rewards compares the two amounts as one sum.
TEST_F(HudTest, MapEventRewardsOfOneCurrencyGivenTwiceCountAsTheirSum) {
    struct Tables : cTarnelItemManager {
        using TarnelItemManager::m_mapMapEvent;
    } items;
    cGlobal* state = cSingleton<cGlobal>::sharedClass();
    cTarnelItemManager* before = state->getInventory()->GetTarnelItemManager();
    state->getInventory()->setTarnelItemManager(&items);
    state->setMapEventInfoSerialNum(31);
    struct Row {
        int secondKind;
        int icon;  // after 100 and 0, then 40 and 50
    };
    for (const Row& row : {Row{5, -1}, Row{2, 5}}) {
        SCOPED_TRACE(row.secondKind);
        MAP_EVENT_INFO event{};
        event.nEventId = 31;
        event.stCurrencyInfo[0].iCurrencyType = 5;
        event.stCurrencyInfo[1].iCurrencyType = row.secondKind;
        items.m_mapMapEvent.clear();
        items.m_mapMapEvent.emplace(1, event);
        CUIHud* hud = makeHud(1);
        sMapEventInfo_CurrencyReward currency[2] = {{5, 100}, {5, 0}};
        sMapEventInfo_StockReward stock[2] = {{0, 0}, {0, 0}};
        hud->UpdateMapEventInfo(currency, stock);
        EXPECT_EQ(5, hud->getMapEventIcon());
        currency[0].iCurrencyValue = 40;
        currency[1].iCurrencyValue = 50;
        hud->UpdateMapEventInfo(currency, stock);
        EXPECT_EQ(row.icon, hud->getMapEventIcon()) << "a sum of 90 is below 100; 50 alone is above 0";
    }
    state->setMapEventInfoSerialNum(-1);
    state->getInventory()->setTarnelItemManager(before);
}

TEST_F(HudTest, AComputerPlayersAutoPlayMarkFollowsItsChangeTurn) {
    cFunctionOnOff& switches = CLocalizeManager::sharedClass()->getFunctionOnOff();
    auto setFunction = [&switches](bool on) {
        switches.setFuncData(51, "", "", on, 0, 0);
        switches.setFuncDataServerOn(51, on);
        switches.refreshFuncDatas();
    };
    CUIHud* hud = makeHud(1);
    gfx::Node* mark = hud->getUILayer()->getControl("<_layer>autoIcon");
    ASSERT_NE(nullptr, mark);
    cPlayer* bot = player(1);
    bot->Ps.bAIPlayer = 1;
    struct Case {
        bool function;
        int changeTurn;
        char expected;
    };
    // Ten turns played (30 at the start, 20 left).
    const Case cases[] = {{true, 3, 2}, {true, 10, 0}, {true, 0, 0}, {false, 3, 0}};
    for (const Case& c : cases) {
        setFunction(c.function);
        bot->Ps.nAI_Change_Auto_Turn = c.changeTurn;
        hud->setAutoPlayer(c.expected == 2 ? 0 : 2);
        EXPECT_EQ(c.expected, hud->getAutoPlayer()) << c.changeTurn;
        EXPECT_EQ(c.expected == 2, mark->isVisible()) << c.changeTurn;
    }
    setFunction(false);
    bot->Ps.bAIPlayer = 0;
    hud->setBadNetworkFlag(true);
    hud->setAutoPlayer(2);
    EXPECT_FALSE(hud->getBadNetworkFlag()) << "state 2 clears the bad-network mark";
    EXPECT_TRUE(mark->isVisible());

    // The own HUD closes the board's auto-play popup when the state goes to 0.
    CUIHud* mine = makeHud(0);
    calls().clear();
    mine->setAutoPlayer(0);
    EXPECT_EQ(std::vector<std::string>{"BOARD_POP_DEL_AUTOPLAY(0)"}, calls());
}
