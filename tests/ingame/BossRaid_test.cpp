// Tests of the boss-raid board's boss (activities, dimming, HP gauge, kill guide, hits and result skills), the
// board's boss effects and the boss-raid HUD, on the loaded rules tables, the recording board, blocks and tokens,
// and authored sprite files, over stepped time.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/CBossMonster.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/RulesTypes.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cTervaniaMap.h"
#include "net/GlobalWireRecords.h"
#include "support/Q7SprWriter.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7AudioHelper.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"

namespace {

using namespace ingame_test;

/// A boss whose damage parts the test sets (the seat's total damage and weak-hit skill).
class TestBoss : public CBossMonster {
public:
    // Follows the two-step creation of the engine's nodes: init and autorelease first, then
    // initBossMonster, whose failure gives null and leaves g_pObjBossMonster as it was. Nothing
    // here holds the boss for longer, so the caller has to take a reference; makeBoss does that
    // with bossRef and by adding it to the board.
    static TestBoss* make(int block, int side, int hp, int maxHp) {
        auto* boss = new TestBoss();
        boss->init();
        boss->autorelease();
        if (!boss->initBossMonster(block, side, hp, maxHp)) return nullptr;
        g_pObjBossMonster = boss;
        return boss;
    }
    using CBossMonster::showGuideBossKillControl;
    // With these defaults a dice sum of 7 takes 150 and a sum of 12 takes 300, which are the gauge
    // steps the raid test counts on.
    int damage = 100;
    int skill = 0;

protected:
    // Both overrides ignore the seat, so each seat hits with the same numbers and no token or room
    // record has to be filled in before a hit.
    int totalDamage(int) const override { return damage; }
    int weakHitSkill(int) const override { return skill; }
};

/// A block that answers the boss-raid record's tower questions to the test.
class TowerBlock : public RecordingBlock {
public:
    // The new object starts with one reference and the RefPtr adds its own. The release drops the
    // first, which leaves the returned pointer as the sole owner.
    static gfx::RefPtr<TowerBlock> make() {
        gfx::RefPtr<TowerBlock> block(new TowerBlock());
        block->init();
        block->release();
        return block;
    }
    using CObjectBlock::isTowerFadeAllowed;
    using CObjectBlock::isTowerPhaseOver;
};

/// Activity lengths of the boss file (ms).
constexpr unsigned kIdle = 1000, kIn = 1500, kOut = 1000, kEncounter = 1200, kAttack = 800, kDie = 2000;

// Puts the scene and board of the base fixture under a running gfx scene, with sprite files and
// texts written into the temporary directory. The lengths given to those files are the source of
// most times the tests step through, so changing a length means changing the advances too.
class BossRaidTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
        // The boss-raid rules depend on this map kind; the attack alarm test switches it to
        // another kind and then expects nothing to be posted.
        global()->getRoomInfo()->mapKind = MapKind_Adventure;
        ::mkdir((dir->path() + "/spr").c_str(), 0755);
        // Sprites are opened by relative names such as spr/hud.q7spr, so the temporary directory
        // must be on the search path before a boss or HUD is made. TearDown clears the path again.
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        writeSprites();
        writeStrings();
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running.get());
        running->addChild(scene.get());
        running->addChild(board.get());
        raid = cTervaniaMap::node();
        scene->addChild(raid.get(), CSceneGame::kMapProcessTag, CSceneGame::kMapProcessTag);
        // A quiet block leaves its calls out of the recorded list, so the tests see boss traffic
        // without noise from 32 blocks. A test that wants block calls turns quiet off for the
        // blocks concerned.
        for (int i = 0; i < 32; ++i) {
            blockObjects[static_cast<size_t>(i)]->quiet = true;
            blockObjects[static_cast<size_t>(i)]->BLOCK_INIT(0, board.get());
        }
        // Drops whatever the set-up recorded, because some tests compare the whole call list and
        // not just a selection from it.
        calls().clear();
    }
    // Undoes SetUp from the boss outwards, and the base fixture goes last because the directory,
    // scene and board used here are its members. The global boss pointer has to be null
    // afterwards, since createBoss keeps an existing boss and the next test would get this one.
    void TearDown() override {
        // A test may already have taken the boss off the board. bossRef still holds it then, so
        // this call has a live object to work on; that is why the reference is dropped only two
        // lines further down.
        if (g_pObjBossMonster) g_pObjBossMonster->removeFromParent();
        g_pObjBossMonster = nullptr;
        bossRef.reset();
        raid->removeFromParent();
        raid.reset();
        scene->removeFromParent();
        board->removeFromParent();
        running.reset();
        // The font name and string table are globals that outlive the fixture. gStrTable points at
        // the member strings, so leaving it set would give later tests a pointer to a destroyed
        // table.
        CCQ7UILayer::s_defaultFontName = savedFont;
        gStrTable = savedStrings;
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

    // Adds a track that shows scene 0 and carries a header. Each writer calls base first, so the
    // cell is the first scene added to the file.
    static void layer(q7spr::MultiScene& m, const std::string& name) {
        auto& t = m.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
    }
    // Adds a text control of 200 by 20 whose script text is k_none. A control that the code under
    // test never fills keeps that text, which is how the kill guide test recognises an unset dice
    // line.
    static void textCtrl(q7spr::MultiScene& m, const std::string& name) {
        m.track(name, 4).setScript("k_none", 0, 0, 200, 20);
    }
    // Adds a multi scene of the given length in milliseconds with a 100 by 40 bound and one body
    // layer. The reference returned lets the caller add further controls to it.
    static q7spr::MultiScene& ms(Q7SprWriter& w, const std::string& name, unsigned ms) {
        auto& m = w.multiScene(name, ms);
        m.bound(0, {0, 0}, {100, 40});
        layer(m, "<layer>body");
        return m;
    }
    // A fatal assertion in a void helper returns from that helper only. A failed write is
    // reported, but writeSprites goes on with its next file.
    void write(Q7SprWriter& w, const char* file) { ASSERT_TRUE(w.write(dir->path() + "/" + file)); }
    static void base(Q7SprWriter& w) {
        w.sheet(32, 16);
        auto& cell = w.scene("cell", 500);
        cell.cell(0, 0, 100, 40, -1, 0);
        cell.bound(0, {0, 0}, {100, 40});
    }
    void writeSprites() {
        {
            Q7SprWriter w;
            base(w);
            // The activity list ties each activity to a name prefix such as idle or enc2. The
            // multi scenes written below must use the same prefixes, followed by a side number
            // from 01 to 04.
            auto& object = w.multiScene("trainingObj", 100);
            object.track("<activity>list", 4)
                .setScript("activity_Idle(*,ms,idle)\nactivity_In(*,ms,in)\nactivity_Out(*,ms,out)\n"
                           "activity_Encounter(*,ms,enc)\nactivity_Encounter2x(*,ms,enc2)\n"
                           "activity_Attack(*,ms,attack)\nactivity_Die(*,ms,die)\n",
                           0, 0, 0, 0);
            // The two encounter activities share one length, so the tests tell them apart by
            // sprite name and not by time.
            const struct {
                const char* name;
                unsigned length;
            } rows[] = {{"idle", kIdle}, {"in", kIn},   {"out", kOut},     {"enc", kEncounter},
                        {"enc2", kEncounter}, {"attack", kAttack}, {"die", kDie}};
            // Writes 7 x 4 = 28 multi scenes. The suffix is the side plus one: block 12 on side 1
            // shows idle_02, and block 25 on side 3 shows in_04.
            for (const auto& row : rows)
                for (int side = 1; side <= 4; ++side) ms(w, std::string(row.name) + "_0" + std::to_string(side), row.length);
            write(w, "spr/Lirratraining.q7spr");
        }
        {
            Q7SprWriter w;
            base(w);
            auto& gauge = ms(w, "gauge_bg", 400);
            for (const char* name : {"<_layer>gauge_hp", "<_layer>gauge_bg_1", "<_layer>gauge_help", "<_btn>help"})
                layer(gauge, name);
            textCtrl(gauge, "<_text>gauge_num");
            textCtrl(gauge, "<_text>name");
            for (const char* name : {"gauge_hp", "gauge_plus", "gauge_bg_2", "gauge_bg_3", "dimmed_gauge"})
                ms(w, name, 1000);
            write(w, "spr/BossHpGauge.q7spr");
        }
        {
            Q7SprWriter w;
            base(w);
            // One number scene for each sum two dice can give, 2 to 12. The weak-point mark picks
            // its scene by this name, so weak point 5 shows Num_5.
            for (int n = 2; n <= 12; ++n) w.scene("Num_" + std::to_string(n), 500).cell(0, 0, 8, 8, -1, 0);
            auto& weak = ms(w, "Boss_WeakPoint", 1000);
            layer(weak, "<scene>weak_num");
            textCtrl(weak, "<text>text");
            // The three guide scenes carry the same two texts, so the test can read both whichever
            // scene the boss chooses.
            for (const char* name : {"Boss_shot_01", "Boss_shot_02", "Boss_shot_03"}) {
                auto& shot = ms(w, name, 500);
                textCtrl(shot, "<_text>atk_success");
                textCtrl(shot, "<_text>dice");
            }
            ms(w, "Boss_money", 600);
            ms(w, "Boss_money2", 600);
            write(w, "spr/AdventureBossNum.q7spr");
        }
        {
            Q7SprWriter w;
            base(w);
            auto& admission = ms(w, "Admission", 3000);
            layer(admission, "<layer>stamp");
            textCtrl(admission, "<text>description");
            // The stamp is shorter than the 3000 ms Admission scene on purpose of the timing
            // check: the raid test sees the admission close after 2500 ms, so the stamp's length
            // is the one that counts.
            ms(w, "adm_stamp", 2500);
            write(w, "spr/SituationGuidance.q7spr");
        }
        {
            Q7SprWriter w;
            base(w);
            for (int side = 1; side <= 4; ++side) {
                // The length is not a whole number of seconds, which lets the cast effect test see
                // 1700 ms cut down to 1000.
                ms(w, "cast_effect_0" + std::to_string(side), 1700);
                ms(w, "attack_effect_0" + std::to_string(side), 900);
            }
            auto& damage = ms(w, "attack_demage_05", 3000);
            textCtrl(damage, "<_text>rate");
            textCtrl(damage, "<_text>shadow");
            write(w, "spr/AdventureHud.q7spr");
        }
        {
            Q7SprWriter w;
            base(w);
            ms(w, "Cannon_launch", 700);
            write(w, "spr/specialstage_bomb.q7spr");
        }
        {
            Q7SprWriter w;
            base(w);
            for (int slot = 1; slot <= 4; ++slot) {
                auto& hud = ms(w, "hud_" + std::to_string(slot), 500);
                for (const char* name : {"<layer>itemlucky01", "<layer>itemlucky02", "<layer>itemlucky03",
                                         "<layer>itemlucky04", "<layer>luckyitem_Y4"})
                    layer(hud, name);
            }
            write(w, "spr/hud.q7spr");
        }
        {
            Q7SprWriter w;
            base(w);
            for (int slot = 1; slot <= 4; ++slot) {
                auto& second = ms(w, "hud_" + std::to_string(slot), 500);
                for (const char* name : {"<btn>attack1", "<btn>attack2", "<layer>supporting_team",
                                         "<layer>supporting_personal", "<layer>effect_point_personal",
                                         "<layer>effect_point_team", "<layer>pophelp"})
                    layer(second, name);
                textCtrl(second, "<_text>mohum");
                auto& alert = ms(w, "alert_message_0" + std::to_string(slot), 1500);
                textCtrl(alert, "<_text>message");
            }
            auto& right = ms(w, "supporting_right", 500);
            textCtrl(right, "<_text>attack");
            // These 400 ms are the second part of the delay in the point test: a 2 s wait, then
            // this animation, and only then the new attack value.
            auto& point = ms(w, "point", 400);
            textCtrl(point, "<_text>point");
            auto& help = ms(w, "pop_help", 500);
            for (const char* name : {"<text>title", "<text>score01", "<text>score02"}) textCtrl(help, name);
            layer(help, "<btn>close");
            write(w, "spr/Additional_hud.q7spr");
        }
    }
    // Writes a small text table with short, distinct English texts, so an expected string such as
    // dice 12 shows both which text was picked and which value was filled in for its marker.
    void writeStrings() {
        const std::string bytes = fixture::TextsFile({{"mgi2129", "##HP##/##MAXHP##"},
                                                      {"ad_s3017", "weak ##VALUE##"},
                                                      {"ad_s3018", "dice ##VALUE##"},
                                                      {"ad_s3029", "withdraw ##MONEY##"},
                                                      {"ad_s3030", "double withdraw ##MONEY##"},
                                                      {"ad_s3031", "toll up"},
                                                      {"ad_s3032", "buff +##VALUE##"},
                                                      {"ad_s3033", "weak next"},
                                                      {"ad_s3027", "ATK ##VALUE##"},
                                                      {"ad_s3028", "Lv ##VALUE##"},
                                                      {"s4260", "My Lv ##VALUE##"},
                                                      {"ad_s3034", "##VALUE##%"},
                                                      {"ad_s3035", "##VALUE##%"},
                                                      {"ad_s3044", "gate ##VALUE##"},
                                                      {"mg13027", "total ##VALUE##"},
                                                      {"mg13028", "stay ##VALUE1##"},
                                                      {"mg13030", "own ##VALUE2##"}});
        writeTextsAndFont(bytes);
        // Both globals are saved before they are replaced, and before the load that can fail, so
        // TearDown has the right values to put back even when that assertion stops the helper.
        savedFont = CCQ7UILayer::s_defaultFontName;
        savedStrings = gStrTable;
        CCQ7UILayer::s_defaultFontName = dir->path() + "/tovi.ttf";
        ASSERT_TRUE(strings.load((dir->path() + "/ADD_ALL_EX").c_str()));
        gStrTable = &strings;
    }

    /// A boss of the test on block 12 (side 1) with the hit points; on the board like the board's own.
    TestBoss* makeBoss(int hp, int maxHp) {
        // The block is fixed at 12, so tests that use this helper expect position 640, 412.5 and
        // the sprite suffix 02 until an activity names another block. Each call also moves bossRef
        // to the new boss.
        TestBoss* boss = TestBoss::make(12, 1, hp, maxHp);
        if (!boss) return nullptr;
        bossRef = boss;
        board->addChild(boss, 2003);
        return boss;
    }
    // The cast gives null both for a missing node and for one that is not a font, so a wrong
    // control name fails the comparison with (none) and does not crash the test.
    static std::string textOf(gfx::Node* node) {
        auto* font = dynamic_cast<CCQ7Font*>(node);
        return font ? std::string(font->getText().c_str()) : std::string("(none)");
    }
    static std::string sceneOf(const CBossMonster* boss) {
        return boss->getCurrentSprite() ? boss->getCurrentSprite()->getName() : std::string("(none)");
    }
    // Gives -1 when the boss has no sprite, a value outside the 0 to 255 of a real opacity.
    static int opacityOf(const CBossMonster* boss) {
        return boss->getCurrentSprite() ? boss->getCurrentSprite()->getOpacity() : -1;
    }
    /// The boss-raid HUD's second panel (its child at z-order 2).
    static CCQ7UILayer* secondPanel(CUIHud* hud) {
        for (gfx::Node* child : hud->getChildren())
            if (child->getLocalZOrder() == 2) return dynamic_cast<CCQ7UILayer*>(child);
        return nullptr;
    }
    std::vector<std::string> bossCalls() const {
        return callsOf({"BOARD_INVISIBLE", "BOARD_PLAY_MONEY", "BOARD_CHANGE_HUD_MONEY", "AddDisplayMoney",
                        "token0.", "token1."});
    }

    gfx::RefPtr<gfx::Scene> running;
    gfx::RefPtr<cTervaniaMap> raid;
    // Keeps the boss alive independently of the board, so a test can remove it from its parent and
    // still use it, and TearDown can do the same.
    gfx::RefPtr<CBossMonster> bossRef;
    // gStrTable points here during a test, so this member must live until TearDown has put the old
    // table back.
    cStringTable strings;
    std::string savedFont;
    cStringTable* savedStrings = nullptr;
};

}  // namespace

// --- creation, activities and dimming ---

TEST_F(BossRaidTest, ABossIsCreatedHiddenIdleAndDimmedWithItsGaugeOnTheGameScene) {
    board->createBoss(12, 1000, 1000);
    CBossMonster* boss = g_pObjBossMonster;
    ASSERT_NE(nullptr, boss);
    // The board made this boss without makeBoss, so the test takes the reference itself.
    bossRef = boss;
    EXPECT_EQ(board.get(), boss->getParent());
    EXPECT_EQ(2003, boss->getLocalZOrder());
    EXPECT_FALSE(boss->isVisible());
    // The state numbers checked in these tests are 1 idle, 2 coming in, 3 going out, 4 encounter,
    // 5 attack and 6 dying.
    EXPECT_EQ(1, boss->getState());
    EXPECT_EQ("idle_02", sceneOf(boss)) << "block 12 lies on side 1";
    EXPECT_EQ(1, boss->getStartSide());
    // The gauge counts damage taken, not hit points left: 1000 - 1000 gives 0, and the bar fills
    // up as the boss weakens.
    EXPECT_EQ(0, boss->getGaugeValue());
    EXPECT_FLOAT_EQ(640.0f, boss->getPositionX());
    EXPECT_FLOAT_EQ(412.5f, boss->getPositionY());
    ASSERT_NE(nullptr, boss->getGaugeLayer());
    EXPECT_EQ(scene.get(), boss->getGaugeLayer()->getParent());
    EXPECT_EQ(CBossMonster::kGaugeTag, boss->getGaugeLayer()->getTag());
    // Half a second is enough for the dimming to end. 80 is the opacity of a dimmed boss and 255
    // that of a lit one.
    advance(500);
    EXPECT_EQ(80, opacityOf(boss));
    EXPECT_FALSE(boss->getActive());
    EXPECT_FLOAT_EQ(0.0f, boss->getRatioHp()) << "a boss at full hit points has an empty bar";

    // Block and hit points differ from the first call, so a second boss could not pass for the
    // first.
    board->createBoss(3, 50, 50);
    EXPECT_EQ(boss, g_pObjBossMonster) << "one boss per board";
}

TEST_F(BossRaidTest, WithoutItsActivityFileNoBossIsMade) {
    // SetUp has already written the file, so it is removed before the boss is asked for. The other
    // sprite files stay, which pins the failure on this one.
    std::remove((dir->path() + "/spr/Lirratraining.q7spr").c_str());
    board->createBoss(12, 1000, 1000);
    EXPECT_EQ(nullptr, g_pObjBossMonster);
}

TEST_F(BossRaidTest, ComingInLowersTheMusicOnceAndLightsTheBossUntilItGoesOutDimmed) {
    TestBoss* boss = makeBoss(1000, 1000);
    ASSERT_NE(nullptr, boss);
    CCQ7AudioHelper* audio = CCQ7AudioHelper::sharedHelper();
    audio->setBackgroundMusicVolume(0.8f, 0);
    // Block 25 differs from the boss's own block 12, so the sprite shows that the side comes from
    // the block passed in.
    boss->BOSS_MONSTER_ACTIVITY_IN(0, nullptr, 25, true);
    EXPECT_TRUE(boss->isVisible());
    EXPECT_EQ(2, boss->getState());
    EXPECT_EQ("in_04", sceneOf(boss)) << "block 25 lies on side 3";
    EXPECT_NEAR(0.1f, audio->getBackgroundMusicVolume(0), 1e-4);
    EXPECT_TRUE(boss->getActive());
    // The request arrives in state 2 and is dropped, not kept for later: the boss is still fully
    // lit once it is idle.
    boss->BOSS_MONSTER_DEACTIVE(0, nullptr);
    EXPECT_TRUE(boss->getActive()) << "a boss coming in is never dimmed";
    advance(kIn + 40);
    EXPECT_NEAR(0.8f, audio->getBackgroundMusicVolume(0), 1e-4) << "the volume is back when the animation ends";
    // -1 marks that no volume is waiting to be restored.
    EXPECT_FLOAT_EQ(-1.0f, boss->getBackUpVolume());
    EXPECT_EQ(1, boss->getState());
    EXPECT_EQ(255, opacityOf(boss));
    // The volume is changed to something other than 0.8. If the boss restored its saved volume a
    // second time, the 0.5 would be overwritten during the next 1500 ms.
    audio->setBackgroundMusicVolume(0.5f, 0);
    advance(kIn);
    EXPECT_NEAR(0.5f, audio->getBackgroundMusicVolume(0), 1e-4) << "restored once";

    boss->BOSS_MONSTER_ACTIVITY_OUT(0, nullptr);
    EXPECT_EQ(3, boss->getState());
    // Going out lasts 1000 ms, so this stops just after the idle begins. The fade towards 80
    // starts from nothing and has hardly moved by then.
    advance(kOut + 20);
    EXPECT_EQ(1, boss->getState());
    EXPECT_FALSE(boss->getActive());
    const int early = opacityOf(boss);
    EXPECT_LT(early, 30) << "the idle after going out starts invisible";
    advance(500);
    EXPECT_EQ(80, opacityOf(boss));
}

TEST_F(BossRaidTest, APendingAttackKeepsTheBossLitAndKeptEncounterPoseStays) {
    TestBoss* boss = makeBoss(1000, 1000);
    ASSERT_NE(nullptr, boss);
    boss->BOSS_MONSTER_ACTIVE(0, nullptr);
    advance(100);
    // A target stands for an attack still under way. While it is set, the boss ignores the request
    // to dim, so 500 ms later the opacity is still 255.
    boss->setHasTarget(true);
    boss->BOSS_MONSTER_DEACTIVE(0, nullptr);
    advance(500);
    EXPECT_TRUE(boss->getActive());
    EXPECT_EQ(255, opacityOf(boss));

    // Block 3 lies on side 0, hence the suffix 01, although the boss itself belongs to side 1.
    boss->BOSS_MONSTER_ACTIVITY_ENCOUNTER(0, nullptr, 3);
    EXPECT_EQ("enc_01", sceneOf(boss));
    advance(kEncounter + 20);
    EXPECT_EQ("idle_01", sceneOf(boss)) << "the encounter returns to idle";
    // With this flag the end of the encounter does not lead back to idle. The boss stays in state
    // 4 well past the 1200 ms of the pose, which a killing hit relies on until the death starts.
    boss->setKeepEncounterPose(true);
    boss->BOSS_MONSTER_ACTIVITY_ENCOUNTER2X(0, nullptr, 12);
    advance(kEncounter + 500);
    EXPECT_EQ("enc2_02", sceneOf(boss));
    EXPECT_EQ(4, boss->getState());
}

TEST_F(BossRaidTest, RefreshPlacesTheBossAndAfterGameOverOnlyStopsIt) {
    TestBoss* boss = makeBoss(600, 1000);
    ASSERT_NE(nullptr, boss);
    // Moves the boss away from its block, so the position checked next can only come from the
    // refresh.
    boss->setPosition(gfx::Vec2(1, 1));
    boss->setAttackPNum(0);
    boss->setHasTarget(true);
    boss->BOSS_MONSTER_REFRESH(0, nullptr);
    EXPECT_FLOAT_EQ(640.0f, boss->getPositionX());
    EXPECT_TRUE(boss->isVisible());
    EXPECT_TRUE(boss->getActive());
    EXPECT_EQ(255, opacityOf(boss));
    boss->setHasTarget(false);
    // No time is stepped before the checks, so refresh must set the dimmed opacity at once and not
    // fade to it. Without a target the boss is dimmed; with one, as above, it is lit.
    boss->refresh();
    EXPECT_FALSE(boss->getActive());
    EXPECT_EQ(80, opacityOf(boss));

    // Once the game has ended, refresh stops the running actions and leaves the position alone.
    // The boss is misplaced and given a move first, so both halves can be seen: no actions remain
    // and x is still 1.
    global()->m_bGameEnded = true;
    boss->setPosition(gfx::Vec2(1, 1));
    boss->runAction(gfx::MoveBy::create(1.0f, gfx::Vec2(10, 0)));
    boss->refresh();
    EXPECT_EQ(0u, boss->getNumberOfRunningActions());
    EXPECT_FLOAT_EQ(1.0f, boss->getPositionX());
    // The flag sits on the shared cGlobal, so it is put back before other code reads it.
    global()->m_bGameEnded = false;
}

// --- the HP gauge ---

TEST_F(BossRaidTest, TheGaugeMovesOverTimeCountsItsTextAndShowsItsBands) {
    TestBoss* boss = makeBoss(1000, 1000);
    ASSERT_NE(nullptr, boss);
    // Lets the gauge's opening movement finish, so the times measured below belong to the updates
    // made here.
    advance(1000);
    CCQ7UILayer* gauge = boss->getGaugeLayer();
    gfx::Node* bands = gauge->getControl("<_layer>gauge_bg_1");
    // The two band nodes hang under this layer with tags 512 and 1024. The bar's ratio picks
    // between them at each update.
    gfx::Node* band2 = bands->getChildByTag(512);
    gfx::Node* band3 = bands->getChildByTag(1024);
    ASSERT_TRUE(band2 && band3);

    // D = idle length 1 s x 0.4.
    boss->BOSS_MONSTER_HP_CHANGE(0, nullptr, 500, false, true);
    // Hit points of 500 out of 1000 give a gauge value of 500. The value jumps at once, while the
    // bar and its text run from the old to the new value over 0.4 s.
    EXPECT_EQ(500, boss->getGaugeValue());
    EXPECT_EQ(0, boss->getShownStart());
    EXPECT_EQ(500, boss->getShownEnd());
    advance(200);
    EXPECT_NEAR(0.25f, boss->getRatioHp(), 0.03f) << "half-way after half the time";
    advance(220);
    EXPECT_NEAR(0.5f, boss->getRatioHp(), 1e-3);
    EXPECT_EQ("500/1,000", textOf(gauge->getControl("<_text>gauge_num")));
    EXPECT_FALSE(band2->isVisible()) << "the bands follow the ratio before the update";
    EXPECT_FALSE(band3->isVisible());

    // Hit points 200 bring the ratio to 0.8, but the bands are chosen from the 0.5 still shown.
    // One update later the 0.8 counts, and the last band replaces the middle one.
    boss->BOSS_MONSTER_HP_CHANGE(0, nullptr, 200, false, true);
    EXPECT_TRUE(band2->isVisible()) << "0.5 before: the middle band";
    EXPECT_FALSE(band3->isVisible());
    advance(420);
    // This message takes the new gauge value itself, not a difference: 900 of 1000 gives the ratio
    // 0.9 checked below, whereas 900 added to the 800 before would pass the maximum.
    boss->BOSS_MONSTER_DECREASE_HP_GAUGE(0, nullptr, 900);
    EXPECT_FALSE(band2->isVisible()) << "0.8 before: the last band";
    EXPECT_TRUE(band3->isVisible());
    advance(420);
    EXPECT_NEAR(0.9f, boss->getRatioHp(), 1e-3);
    EXPECT_EQ(0, boss->getHp()) << "every gauge update clears the pending hit points";
}

TEST_F(BossRaidTest, TheGaugeBlinksFromItsThresholdAndShowsMoreThanMaxAsFull) {
    // No client option 18: threshold 1, only a full bar blinks.
    TestBoss* boss = makeBoss(0, 1000);
    ASSERT_NE(nullptr, boss);
    // A boss made with 0 hit points has a gauge of 1000 of 1000, so the blink is already running
    // when creation is done.
    CCQ7Sprite* bar = boss->getGaugeBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_NE(nullptr, bar->getActionByTag(CBossMonster::kBlinkActionTag)) << "a dead boss's full bar blinks";
    // 999 of 1000 is just under the threshold of 1, so the blink stops. The opacity must return to
    // 255, or the bar could stay half faded from the last blink.
    boss->updateHpGauge(999);
    EXPECT_EQ(nullptr, bar->getActionByTag(CBossMonster::kBlinkActionTag));
    EXPECT_EQ(255, bar->getOpacity());
    // Unlike the decrease message, this one adds its amount: 999 + 500 = 1499. The value is kept
    // past the maximum, and only the text and the bar are held at 1000 and 1.0.
    boss->BOSS_MONSTER_INCREASE_BUFF_GAUGE(0, nullptr, 500);
    EXPECT_EQ(1499, boss->getGaugeValue());
    EXPECT_EQ(1000, boss->getShownEnd()) << "the text stops at max";
    advance(450);
    EXPECT_NEAR(1.0f, boss->getRatioHp(), 1e-3);
    EXPECT_NE(nullptr, bar->getActionByTag(CBossMonster::kBlinkActionTag));
}

// --- weak point and kill guide ---

TEST_F(BossRaidTest, TheKillGuideShowsWhatKillsOrLeavesTheWeakPointMark) {
    // Boss dice: sum 7 adds 150 %, sum 12 300 %. Weak hit W = 2 D (+ skill %).
    TestBoss* boss = makeBoss(1000, 1000);
    ASSERT_NE(nullptr, boss);
    // Hit points left are 1000 minus the gauge. A guide needs the weak hit W to kill; it then
    // names the smallest dice sum that also kills, if there is one. Boss_shot_01 is used when the
    // weak point is below that sum, 03 when above, and 02 when equal or when no sum kills.
    struct Row {
        const char* name;
        // In the second row 350 is left: W = 200 + 100 % = 400 kills, while sum 12 reaches 300.
        // With damage 400 and 700 left, W is 800, sum 7 gives 600 and sum 12 gives 1200, so the
        // dice line says 12. With damage 500, sum 7 gives 750 and is enough.
        int damage, skill, gauge, weak;
        const char* guide;   ///< child 10002, or null
        const char* success; ///< its weak text
        const char* dice;    ///< its dice text
    } rows[] = {
        {"nothing kills", 100, 0, 0, 5, nullptr, nullptr, nullptr},
        {"the weak hit with its skill kills, no dice sum does", 100, 100, 650, 5, "Boss_shot_02", "weak 5", "k_none"},
        {"weak point below the killing dice sum", 400, 0, 300, 5, "Boss_shot_01", "weak 5", "dice 12"},
        {"killing dice sum below the weak point", 500, 0, 300, 9, "Boss_shot_03", "weak 9", "dice 7"},
        {"killing dice sum equal to the weak point", 500, 0, 300, 7, "Boss_shot_02", "weak 7", "dice 7"},
        {"only a dice sum kills", 400, 0, 0, 5, nullptr, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the guide or mark of the row before, so the lookups by tag below find what this
        // row made.
        boss->removeAllChildren();
        boss->updateHpGauge(row.gauge);
        boss->damage = row.damage;
        boss->skill = row.skill;
        boss->BOSS_MONSTER_SHOW_WEAK_POINT(0, nullptr, row.weak, 0);
        gfx::Node* guide = boss->getChildByTag(CBossMonster::kAttackChildTag);
        gfx::Node* mark = boss->getChildByTag(CBossMonster::kWeakPointTag);
        // In the last row sum 12 would reach 1200 against 1000, yet W is 800. Because the weak hit
        // does not kill, the plain mark appears and the dice sum is not mentioned.
        if (!row.guide) {
            EXPECT_EQ(nullptr, guide);
            ASSERT_NE(nullptr, mark);
            auto* number = static_cast<CCQ7UILayer*>(mark)->getControlAsCCQ7Sprite("<scene>weak_num");
            ASSERT_NE(nullptr, number);
            EXPECT_EQ("Num_" + std::to_string(row.weak),
                      number->getSceneName(number->aniGetDrawingNo()));
            continue;
        }
        ASSERT_NE(nullptr, guide);
        EXPECT_EQ(nullptr, mark);
        auto* layer = static_cast<CCQ7UILayer*>(guide);
        EXPECT_EQ(row.guide, layer->getMultiSceneName());
        EXPECT_EQ(row.success, textOf(layer->getControl("<_text>atk_success")));
        EXPECT_EQ(row.dice, textOf(layer->getControl("<_text>dice")));
    }
}

// Extreme values that would wrap in 32-bit arithmetic. The expected results fit sums that are held
// at 2147483647 and percentages worked out in a wider type.
TEST_F(BossRaidTest, TheKillGuideWorksOnHitPointsAtTheLimitsOfTheirRange) {
    struct Row {
        const char* name;
        int hp, maxHp;
        // When false, the gauge stays as creation set it, and the gauge field of the row is not
        // used.
        bool setGauge;
        int gauge;       ///< set after the boss is made when setGauge
        int shownGauge;  ///< the gauge value before the guide
        // In the last row damage is 1073741823, so W is 2147483646 against 2147483647 left, one
        // short, and there is no guide. Sum 12 would be enough, and its product with 300 passes 32
        // bits. In the second row sum 7 gives 3221225470, past the held 2147483647, hence dice 7.
        int damage, skill;
        const char* guide;  ///< child 10002, or null for the weak-point mark
        const char* dice;
    } rows[] = {
        {"the damage taken stops at the largest value", INT32_MIN, INT32_MAX, false, 0, INT32_MAX, 100, 0,
         "Boss_shot_01", "dice 7"},
        {"a gauge past the hit points: the weak hit with its skill kills", INT32_MAX, INT32_MAX, true, INT32_MIN,
         INT32_MIN, INT32_MAX, 100, "Boss_shot_01", "dice 7"},
        {"damage times the dice percentage passes 32 bits, the weak hit falls one short", INT32_MAX, INT32_MAX, true,
         INT32_MIN, INT32_MIN, INT32_MAX / 2, 0, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestBoss* boss = makeBoss(row.hp, row.maxHp);
        ASSERT_NE(nullptr, boss);
        if (row.setGauge) boss->updateHpGauge(row.gauge);
        // In the first row the damage taken would be 2147483647 + 2147483648, which does not fit.
        // It is held at 2147483647, so nothing is left and even 100 damage kills.
        EXPECT_EQ(row.shownGauge, boss->getGaugeValue());
        boss->damage = row.damage;
        boss->skill = row.skill;
        boss->BOSS_MONSTER_SHOW_WEAK_POINT(0, nullptr, 5, 0);
        gfx::Node* guide = boss->getChildByTag(CBossMonster::kAttackChildTag);
        if (!row.guide) {
            EXPECT_EQ(nullptr, guide);
            EXPECT_NE(nullptr, boss->getChildByTag(CBossMonster::kWeakPointTag));
        } else {
            ASSERT_NE(nullptr, guide);
            EXPECT_EQ(row.guide, static_cast<CCQ7UILayer*>(guide)->getMultiSceneName());
            EXPECT_EQ(row.dice, textOf(static_cast<CCQ7UILayer*>(guide)->getControl("<_text>dice")));
        }
        // Takes this row's boss off the board before the next is made. bossRef holds it until
        // makeBoss replaces the reference.
        boss->removeFromParent();
    }
}

TEST_F(BossRaidTest, TheWeakPointMarkShowsItsCaptionLaterAndTheBoardRemovesIt) {
    TestBoss* boss = makeBoss(1000, 1000);
    ASSERT_NE(nullptr, boss);
    // The mark is due after 900 ms, and the checks at 880 and 920 ms lie on either side of that.
    boss->BOSS_MONSTER_SHOW_WEAK_POINT(900, nullptr, 4, 0);
    advance(880);
    EXPECT_EQ(nullptr, boss->getChildByTag(CBossMonster::kWeakPointTag));
    advance(40);
    auto* mark = dynamic_cast<CCQ7UILayer*>(boss->getChildByTag(CBossMonster::kWeakPointTag));
    ASSERT_NE(nullptr, mark);
    // The caption is in the mark from the start but hidden. It appears some time within the next 2
    // s.
    EXPECT_FALSE(mark->getControl("<text>text")->isVisible());
    advance(2000);
    EXPECT_TRUE(mark->getControl("<text>text")->isVisible());
    // Naming the class calls CObjectBoard's own method directly, past any override in the board of
    // the fixture, so the real board code runs and is not merely recorded.
    board->CObjectBoard::BOARD_BOSS_WEAKPOINT_DELETE(0, nullptr);
    EXPECT_EQ(nullptr, boss->getChildByTag(CBossMonster::kWeakPointTag));
}

// --- a raid from appearance to death ---

TEST_F(BossRaidTest, ARaidFromAppearanceToDeathOverSteppedTime) {
    // Has to come before the hit: the percentages of the dice sums used below come with this set.
    board->createBtnInfo(1);  // the boss dice set (no buttons drawn)
    TestBoss* boss = makeBoss(1000, 1000);
    ASSERT_NE(nullptr, boss);
    // Appearance: the controller's regeneration brings the boss (the existing one stays) and its entry.
    board->CObjectBoard::BOARD_BOSS_REGEN_UPDATE(0, nullptr, 12, 1000, 1000);
    EXPECT_EQ(boss, g_pObjBossMonster);
    EXPECT_TRUE(boss->isPresent());
    board->CObjectBoard::BOARD_BOSS_APPEAR_PROCESS(0, nullptr, 12, 1000, 1000, 0);
    // The checks at 740 and 760 ms enclose the 750 ms delay. The steps of this test add up, so
    // changing one advance shifts every later check.
    advance(740);
    EXPECT_FALSE(boss->isVisible());
    advance(20);
    EXPECT_TRUE(boss->isVisible()) << "the boss comes in 750 ms after the appearance";
    EXPECT_EQ("in_02", sceneOf(boss));
    // The total is now 2260 ms, 10 ms after the admission is due. It closes at 2250 + 2500 = 4750
    // and the report follows at 6750, which the next two advances reach at 4760 and 6780.
    advance(1500);
    // The admission scene at 2250 ms; its stamp gives its length (2.5 s).
    gfx::Node* admission = scene->getChildByTag(CBossMonster::kAdmissionTag);
    ASSERT_NE(nullptr, admission);
    EXPECT_EQ("gate 0", textOf(static_cast<CCQ7UILayer*>(admission)->getControl("<text>description")));
    advance(2500);
    EXPECT_EQ(nullptr, scene->getChildByTag(CBossMonster::kAdmissionTag)) << "it closes itself after its length";
    EXPECT_TRUE(sentIds().empty());
    advance(2020);
    EXPECT_EQ((std::vector<int>{15033}), sentIds()) << "the return is reported 2 s after the admission";

    // The attack of client seat 0 on block 12; the boss survives (1000 -> 700), result skill 15.
    boss->setAttackPNum(0);
    boss->setHasTarget(true);
    boss->setDiceNum(7);
    boss->setRewardId(15);
    tokens[0]->setAttackThrown(true);
    // 700 is the server's value for the hit points left. The first hit ignores it and shows the
    // boss's own damage; the after-process then sets the gauge by it.
    board->CObjectBoard::BOARD_BOSS_ATTACK_CAST_EFFECT(0, nullptr, 0, 12, 700, false);
    EXPECT_NE(nullptr, scene->getChildByTag(0x1000000)) << "the attack background dims at once";
    // Times from the cast; a telegram is delivered at the first queue tick after it is due.
    advance(1360);
    EXPECT_EQ(0, boss->getGaugeValue());
    advance(80);
    EXPECT_EQ(150, boss->getGaugeValue()) << "100 x 150 % of the dice sum 7, 1.4 s after the cast";
    EXPECT_EQ("enc_02", sceneOf(boss));
    advance(3320);  // 4760
    EXPECT_EQ(150, boss->getGaugeValue());
    EXPECT_EQ(nullptr, scene->getChildByTag(0x1000000)) << "the background left 3 s after the hit";
    advance(80);  // 4840: the after-process, 3.4 s after the hit
    // The gauge goes to 1000 - 700 = 300 and is not raised by another 300 on top of the 150 shown
    // before.
    EXPECT_EQ(300, boss->getGaugeValue()) << "the server's damage";
    EXPECT_FALSE(boss->getHasTarget());
    EXPECT_EQ(1500, boss->getHpChangeDelay());
    EXPECT_FALSE(tokens[0]->getAttackThrown());
    EXPECT_EQ(-1, boss->getRewardId());
    advance(1920);  // 6760
    EXPECT_NE(5, boss->getState());
    advance(100);  // 6860
    EXPECT_EQ(5, boss->getState()) << "the attack pose of the result skill, 2 s after";
    // The skill is over 4800 ms after the after-process at 4800, so the boss goes out at about
    // 9600, between the checks at 9560 and 9680. The report is due 500 ms later, before 10200.
    advance(2700);  // 9560
    EXPECT_EQ(5, boss->getState());
    advance(120);  // 9680
    EXPECT_EQ(3, boss->getState()) << "out when the skill is over (2000 + 800 + 2000)";
    EXPECT_EQ((std::vector<int>{15033}), sentIds());
    advance(520);  // 10200
    EXPECT_EQ((std::vector<int>{15033, 15030}), sentIds()) << "the effect's end is reported 500 ms later";
    // Leaves room for the rest of the 1000 ms going out and for the following fade to 80.
    advance(1000);
    EXPECT_EQ(1, boss->getState());
    EXPECT_FALSE(boss->getActive());
    EXPECT_EQ(80, opacityOf(boss)) << "idle and dimmed";

    // The kill: the hit brings the server's hit points to 0.
    boss->setHasTarget(true);
    boss->setDiceNum(12);
    // A reward is set for the kill as well, so its unchanged value at the end proves that the
    // result skill was not run.
    boss->setRewardId(15);
    calls().clear();
    board->CObjectBoard::BOARD_BOSS_ATTACK_CAST_EFFECT(0, nullptr, 0, 12, 0, false);
    advance(1440);
    // The server's 0 decides that this hit kills, not the gauge: that shows only 300 + 300 = 600
    // of 1000 at this moment.
    EXPECT_TRUE(boss->getKeepEncounterPose()) << "a hit that leaves nothing keeps the encounter pose";
    EXPECT_EQ(600, boss->getGaugeValue()) << "100 x 300 % of the dice sum 12";
    advance(3320);  // 4760
    EXPECT_EQ("enc_02", sceneOf(boss)) << "no idle after the encounter";
    EXPECT_EQ(4, boss->getState());
    advance(80);  // 4840
    EXPECT_EQ(6, boss->getState()) << "the boss dies";
    // The after-process raises the gauge from 600 to 1000 - 0, so the bar is full when the death
    // begins.
    EXPECT_EQ(1000, boss->getGaugeValue());
    EXPECT_EQ(15, boss->getRewardId()) << "no result skill for a kill";
    // The report of a kill is due at 4800 + 500 = 5300 ms. At 5240 there are still the two earlier
    // reports, and at 5400 the third has been added.
    advance(400);  // 5240
    EXPECT_EQ(2u, sentIds().size());
    advance(160);  // 5400
    EXPECT_EQ((std::vector<int>{15033, 15030, 15030}), sentIds()) << "a kill reports 500 ms after its after-process";
    EXPECT_TRUE(callsOf({"BOARD_HUD_ALERT", "BOARD_PLAY_MONEY", "token0."}).empty())
        << "no hit money, alarms or skill for a kill";
}

// --- result skills ---

TEST_F(BossRaidTest, EachResultSkillHasItsAlertEffectAndEnd) {
    TestBoss* boss = makeBoss(1000, 1000);
    ASSERT_NE(nullptr, boss);
    board->createBtnInfo(1);
    stROOM_INFO_ADVENTURE* adventure = global()->getRoomInfoAdventure();
    ASSERT_NE(nullptr, adventure);
    const long long withdraw = global()->getRgnInfoWithMode()->GetWithdrawMoney(1);
    const std::string money = cUtil::NumToMoney(withdraw, -1, "_");
    const std::string twice = cUtil::NumToMoney(withdraw * 2, -1, "_");
    struct Row {
        int skill;
        int rewardSeat;
        std::string alert;  ///< the alert's text
        // Each sum is 2000 ms of waiting, the 800 ms attack pose and the skill's own time. Skill
        // 20 and no skill have neither pose nor alert, so 2000 remains.
        int end;            ///< when the skill is over, from the after-process (2000 + attack pose + ...)
    } rows[] = {
        {11, 0, "withdraw " + money, 2000 + 800 + 2500},
        {12, 0, "double withdraw " + twice, 2000 + 800 + 2500},
        {13, 0, "toll up", 2000 + 800 + 2500},
        {14, 2, "buff +30", 2000 + 800 + 2000},
        {14, 7, "", 2000 + 800 + 500},
        {15, 0, "weak next", 2000 + 800 + 2000},
        {20, 0, "(none)", 2000},
        {-1, 0, "(none)", 2000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        calls().clear();
        // Times are recorded relative to callClockStart, which is set again for each row. That
        // makes the first number in the expected calls a time since this row's after-process.
        recordCallTimes() = true;
        callClockStart() = gfx::Clock::wallMilliseconds();
        boss->setRewardId(row.skill);
        // Skill 14 raises the attack buff of this seat. Seat 2 goes from 10 to 40 and its alert
        // names the gain of 30. Seat 7 is no seat of the room, so its alert is empty, its skill is
        // shorter and the buff stays 10.
        boss->setRewardKind(row.rewardSeat);
        // Skill 13 uses this number as a block: the check further down looks for the boss reward
        // on block 5.
        boss->setRewardValue(5);
        boss->setAttackBuffValue(40);
        adventure->buffAttack[2] = 10;
        SScPlayMoneyState payment{};
        payment.iSrcSvrPNum = -1;
        payment.iDstSvrPNum = kMe;
        payment.tDstPlayMoney = 777;
        payment.tChangedPlayMoney = 55;
        payment.iMoneyState = 1;  // shown
        // The payment is handed over before the after-process, since skills 11 and 12 read it when
        // they run.
        boss->setWithdrawMoney(payment);
        boss->setHasTarget(true);
        boss->BOSS_MONSTER_ATTACKED_AFTER_PROCESS(0, nullptr, 0, 900, false);
        const std::vector<std::string> alerts = callsOf({"BOARD_HUD_ALERT"});
        if (row.alert == "(none)") {
            EXPECT_TRUE(alerts.empty());
        } else {
            ASSERT_EQ(1u, alerts.size());
            // Posted when the attack pose (800 ms, from 2000 ms) has played.
            EXPECT_NE(std::string::npos, alerts[0].find("BOARD_HUD_ALERT_MESSAGE(2800,0," + row.alert + ")"))
                << alerts[0];
        }
        // The end is tested from 20 ms before to 40 ms after, which leaves room for the delay of
        // the queue tick.
        advance(row.end - 20);
        EXPECT_NE(3, boss->getState()) << "not out before the skill is over";
        advance(60);
        EXPECT_EQ(3, boss->getState());
        EXPECT_EQ(row.skill == 20 ? 20 : -1, boss->getRewardId()) << "reset once the skill has run";
        if (row.skill == 11 || row.skill == 12) {
            const int64_t cash = global()->GetMyPlayerInfo()->Ps.tPlayMoney;
            // The cash becomes 777, the balance carried by the payment. The changed amount of 55
            // goes only to the money display and the money effect, 500 ms after the alert.
            EXPECT_EQ(777, cash);
            EXPECT_EQ(1u, callsOf({"AddDisplayMoney(0,55)"}).size());
            const std::vector<std::string> pays = callsOf({"BOARD_PLAY_MONEY"});
            ASSERT_FALSE(pays.empty());
            EXPECT_NE(std::string::npos, pays[0].find("BOARD_PLAY_MONEY(3300,-1,2,55)")) << pays[0];
        }
        if (row.skill == 13) {
            EXPECT_EQ(1, blockObjects[5]->getStructInfo().bBossReward);
        }
        if (row.skill == 14) {
            EXPECT_EQ(row.rewardSeat == 2 ? 40 : 10, adventure->buffAttack[2]);
        }
        // Brings the boss out of state 3, so the next row's check that it is not yet going out
        // starts fresh. The wait also lets the end report and the fade of this row finish.
        boss->BOSS_MONSTER_ACTIVITY_IDLE(0, nullptr);
        advance(kOut + 500);
    }
}

// --- the board's boss effects ---

namespace {

/// Makes blocks of the loaded board tower blocks (the rules test board has none).
void makeTowers(std::initializer_list<int> blocks) {
    // The table is handed out as const, so the casts are needed to write to it. The block type
    // changes in the loaded table itself, which the board code reads, and not in a copy.
    auto* map = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
    ASSERT_NE(nullptr, map);
    for (int block : blocks) const_cast<stRgnBlockInfo*>(map->GetBlock(block))->ePosType = PosType_Top;
}

}  // namespace

// The alarm carries the token's old value and the new total. The token then takes over the total,
// so a second update finds no difference.
TEST_F(BossRaidTest, TheTotalAttackAlarmPlaysOnlyOnTheBossBoardForAChangedValue) {
    const int total = global()->GetTotalDemageValue(1);
    tokens[1]->setAttackValue(total + 5);
    board->CObjectBoard::BOARD_UPDATE_TOTAL_ATTACK_VALUE(0, nullptr, 1);
    EXPECT_EQ((std::vector<std::string>{"token1.PLAYER_ATTACK_ALARM(0," + std::to_string(total + 5) + "," +
                                        std::to_string(total) + ",false)"}),
              calls());
    EXPECT_EQ(total, tokens[1]->getAttackValue());
    calls().clear();
    board->CObjectBoard::BOARD_UPDATE_TOTAL_ATTACK_VALUE(0, nullptr, 1);
    EXPECT_TRUE(calls().empty()) << "an unchanged value plays no alarm";

    global()->getRoomInfo()->mapKind = MapKind_World_8;
    tokens[1]->setAttackValue(total + 5);
    // One of the two updates is delayed by 300 ms. Comparing the queue length shows that even a
    // delayed message is refused at the start and not dropped later.
    const int queued = queue->getPendingCount();
    board->CObjectBoard::BOARD_UPDATE_TOTAL_ATTACK_VALUE(300, nullptr, 1);
    board->CObjectBoard::BOARD_UPDATE_TOTAL_ATTACK_VALUE(0, nullptr, 1);
    EXPECT_EQ(queued, queue->getPendingCount()) << "nothing is posted off the boss board";
    EXPECT_TRUE(calls().empty());
}

TEST_F(BossRaidTest, TheTowerResetKeepsTheKeptTowerAndTheSpotChoiceMarksTheTowers) {
    makeTowers({5, 12, 20});
    // Gives each tower two stamps and turns its recording on. Without the stamps, the cleared and
    // the kept tower would look alike afterwards.
    for (int block : {5, 12, 20}) {
        stSTRUCT_INFO record = blockObjects[static_cast<size_t>(block)]->getStructInfo();
        record.topCount = 2;
        blockObjects[static_cast<size_t>(block)]->setStructInfo(record);
        blockObjects[static_cast<size_t>(block)]->quiet = false;
    }
    // Block 12 is the one to keep. For the others the tower goes at once and the carrot follows
    // with a delay of 1000 ms.
    board->BOARD_BOSS_DESTROY_ALL_TOWER(0, nullptr, 12);
    EXPECT_EQ((std::vector<std::string>{"block5.BLOCK_BUILD_TOWER(0,0,-1)", "block5.BLOCK_BUILD_CARROT(1000,0,-1,-1)",
                                        "block20.BLOCK_BUILD_TOWER(0,0,-1)",
                                        "block20.BLOCK_BUILD_CARROT(1000,0,-1,-1)"}),
              calls());
    const int cleared = blockObjects[5]->getStructInfo().topCount;
    const int kept = blockObjects[12]->getStructInfo().topCount;
    EXPECT_EQ(0, cleared);
    EXPECT_EQ(2, kept) << "the kept tower keeps its stamps";

    // Tower blocks take state 11, even block 5 with no stamps left, and block 6, which is no
    // tower, takes 15. The 300 is passed on as the delay of the return to idle.
    board->BOARD_BOSS_DESCRIPTION_ATTACK_SPOT(0, nullptr, 300);
    EXPECT_EQ(11, blockObjects[5]->getState());
    EXPECT_EQ(11, blockObjects[12]->getState());
    EXPECT_EQ(15, blockObjects[6]->getState());
    EXPECT_EQ(1u, callsOf({"block20.BLOCK_IDLE(300)"}).size());
}

TEST_F(BossRaidTest, TheAttackBackgroundRaisesTheHudAndTheGaugeAndPutsThemBack) {
    TestBoss* boss = makeBoss(1000, 1000);
    ASSERT_NE(nullptr, boss);
    // The HUD is given a known z-order of 4096, so that the value put back later can be checked.
    scene->addChild(huds[2].get(), 4096, 4096);
    board->BOARD_TRAINING_BACKGROUND_IN(0, nullptr, 2);
    gfx::Node* dim = scene->getChildByTag(0x1000000);
    ASSERT_NE(nullptr, dim);
    EXPECT_EQ(0x1000000, dim->getLocalZOrder());
    // The HUD of the acting seat and the gauge move one step above the dimming layer, so they are
    // drawn over it while the rest of the scene lies beneath.
    EXPECT_EQ(0x1000001, huds[2]->getLocalZOrder());
    EXPECT_EQ(0x1000001, boss->getGaugeLayer()->getLocalZOrder());
    board->BOARD_TRAINING_BACKGROUND_OUT(0, nullptr, 2);
    EXPECT_EQ(nullptr, scene->getChildByTag(0x1000000));
    EXPECT_EQ(4096, huds[2]->getLocalZOrder());
    EXPECT_EQ(CBossMonster::kGaugeTag, boss->getGaugeLayer()->getLocalZOrder());
    huds[2]->removeFromParent();
}

TEST_F(BossRaidTest, TheCastEffectAndTheCannonPlayOnTheBoard) {
    EXPECT_EQ(1000, board->showBossAttackCastEffect(0, 12, 0)) << "1.7 s in whole seconds";
    // 99 is outside the board's 32 blocks, so no effect is played and the length is 0.
    EXPECT_EQ(0, board->showBossAttackCastEffect(0, 99, 0));
    board->CObjectBoard::BOARD_CREATE_CANNON(0, nullptr);
    gfx::Node* cannon = nullptr;
    // The cannon is found by its z-order of 2004, one above the boss's 2003. It stands where a
    // boss on block 12 would stand, although this test makes none.
    for (gfx::Node* child : board->getChildren())
        if (child->getLocalZOrder() == 2004) cannon = child;
    ASSERT_NE(nullptr, cannon);
    EXPECT_FLOAT_EQ(640.0f, cannon->getPositionX());
    EXPECT_FLOAT_EQ(412.5f, cannon->getPositionY());
}

// --- the boss-raid HUD ---

TEST_F(BossRaidTest, TheSecondPanelShowsThePersonalOrTheTeamAttack) {
    for (int team = 0; team <= 1; ++team) {
        SCOPED_TRACE(team);
        // Flag 0 stands for a game without teams: it shows attack2 and the personal panel. Flag 1
        // shows attack1 and the team panel.
        global()->getRoomInfo()->cTeamFlag = static_cast<int8_t>(team);
        gfx::RefPtr<CUIHUdTervania> hud = CUIHUdTervania::create();
        hud->doHud(nullptr, kMe, 2, false);
        auto* second = secondPanel(hud.get());
        ASSERT_NE(nullptr, second);
        EXPECT_EQ(team == 0, second->getControl("<btn>attack2")->isVisible());
        EXPECT_EQ(team == 1, second->getControl("<btn>attack1")->isVisible());
        ASSERT_NE(nullptr, hud->getSupportingPanel());
        EXPECT_EQ(second->getControl(team ? "<layer>supporting_team" : "<layer>supporting_personal"),
                  hud->getSupportingPanel()->getParent());
        // The lucky-item layers of a top slot move down by the panel's height - 10.
        const float height = second->getControl("<layer>supporting_personal")->getContentSize().height;
        // A plain HUD in the same slot gives the unmoved position, so the test measures the shift
        // and needs no fixed coordinates. 10 - height is negative, meaning downwards, for a panel
        // higher than 10.
        gfx::RefPtr<CUIHud> plain = CUIHud::create();
        plain->doHud(nullptr, kMe, 2, false);
        const float before = static_cast<CCQ7UILayer*>(plain->getUILayer())->getControl("<layer>itemlucky01")->getPositionY();
        const float after = static_cast<CCQ7UILayer*>(hud->getUILayer())->getControl("<layer>itemlucky01")->getPositionY();
        EXPECT_FLOAT_EQ(10.0f - height, after - before);
    }
}

TEST_F(BossRaidTest, TheAttackValueCountsAndTheLevelShowsByPlayer) {
    gfx::RefPtr<CUIHUdTervania> mine = CUIHUdTervania::create();
    mine->doHud(nullptr, kMe, 0, false);
    running->addChild(mine.get());
    mine->setAttackValue(100);
    // 100 / 16 is 6.25, and the shift of a negative number rounds away from zero here, so the step
    // is 7 and not 6. After 14 steps the display shows 98, and the 15th is cut to 100.
    EXPECT_EQ(7, mine->getAttackStep()) << "(0 - 100) >> 4 is -7";
    int frames = 0;
    // The limit of 100 frames ends the loop if the counter never reaches its target; the frame
    // check then fails.
    while (mine->getAttackDisplayed() != 100 && frames < 100) {
        gfx::test::stepFrame(0.02f);
        ++frames;
        EXPECT_LE(mine->getAttackDisplayed(), 100);
    }
    EXPECT_EQ(15, frames) << "14 steps of 7, the last landing on 100";
    EXPECT_EQ("ATK 100", textOf(mine->getSupportingPanel()->getControl("<_text>attack")));
    mine->setAdventureLevel(3);
    auto* second = secondPanel(mine.get());
    EXPECT_EQ("My Lv 3", textOf(second->getControl("<_text>mohum")));

    gfx::RefPtr<CUIHUdTervania> other = CUIHUdTervania::create();
    other->doHud(nullptr, 0, 1, false);
    other->setAdventureLevel(4);
    second = secondPanel(other.get());
    EXPECT_EQ("Lv 4", textOf(second->getControl("<_text>mohum")));

    // This HUD never ran doHud, so it has no panel to count in, and the value is not kept either.
    gfx::RefPtr<CUIHUdTervania> empty = CUIHUdTervania::create();
    empty->setAttackValue(50);
    EXPECT_EQ(0, empty->getAttackValue()) << "no supporting panel, no target";
    mine->removeFromParent();
}

TEST_F(BossRaidTest, PointGainsAreSignedAndSetTheAttackAfterTheirAnimation) {
    gfx::RefPtr<CUIHUdTervania> hud = CUIHUdTervania::create();
    hud->doHud(nullptr, kMe, 0, false);
    running->addChild(hud.get());
    auto* second = secondPanel(hud.get());
    gfx::Node* place = second->getControl("<layer>effect_point_personal");
    for (int points : {-5, 5}) {
        // Removes the effect of the pass before, so the count of one child and the front child
        // belong to the current points.
        place->removeAllChildren();
        hud->updatePoint(0.5f, points, 40 + points);
        ASSERT_EQ(1u, place->getChildren().size());
        auto* point = static_cast<CCQ7UILayer*>(place->getChildren().front());
        EXPECT_EQ(points < 0 ? "-5" : "+5", textOf(point->getControl("<_text>point")));
        // At 1980 ms the value must not be set yet, and at 2420 ms it must be. The two passes
        // expect different totals, 35 and 45, so the first cannot satisfy the second.
        advance(2000 - 20);
        EXPECT_NE(40 + points, hud->getAttackValue());
        advance(440);
        EXPECT_EQ(40 + points, hud->getAttackValue()) << "2 s wait + the 0.4 s animation";
    }
    hud->removeFromParent();
}

TEST_F(BossRaidTest, TheDamageEffectShowsTheDicePercentageAndAlertsTakeTheEffectPlace) {
    gfx::RefPtr<CUIHUdTervania> hud = CUIHUdTervania::create();
    hud->doHud(nullptr, kMe, 0, false);
    hud->viewDamageEffect(false, 7);
    // The effect is looked up by tag 4 again after the second call, because the doubled hit shows
    // a new text: 200 % in the shadow control in place of the 150 % of dice sum 7.
    auto* effect = dynamic_cast<CCQ7AnimationUILayerEx*>(hud->getChildByTag(4));
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ("150%", textOf(effect->getControl("<_text>rate")));
    EXPECT_TRUE(effect->getSectionLoop());
    hud->viewDamageEffect(true, 7);
    effect = dynamic_cast<CCQ7AnimationUILayerEx*>(hud->getChildByTag(4));
    EXPECT_EQ("200%", textOf(effect->getControl("<_text>shadow"))) << "doubled: 200 + the weak-hit skill";

    // Slot 0 uses alert_message_01, so the scene number is the slot plus one.
    hud->viewAlertMessage(Q7String("run"));
    auto* alert = dynamic_cast<CCQ7UILayer*>(hud->getChildByTag(950));
    ASSERT_NE(nullptr, alert);
    EXPECT_EQ("alert_message_01", alert->getMultiSceneName());
    EXPECT_EQ("run", textOf(alert->getControl("<_text>message")));
}

TEST_F(BossRaidTest, TheAttackButtonOpensTheHelpPopupOfTheOwnPlayer) {
    gfx::RefPtr<CUIHUdTervania> hud = CUIHUdTervania::create();
    hud->doHud(nullptr, kMe, 0, false);
    tokens[0]->setAttackValue(77);
    // onCommand takes the control name as a writable char pointer, so the names are local arrays
    // and not string literals.
    char attack[] = "<btn>attack2";
    hud->onCommand(nullptr, attack);
    auto* popup = dynamic_cast<CCQ7UILayer*>(scene->getChildWithZorderTag(0x2000000, 45));
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("total 77", textOf(popup->getControl("<text>title")));
    char close[] = "<btn>close";
    hud->onCommand(nullptr, close);
    // The popup is not checked right after the close command; a short step gives its removal time
    // to run.
    advance(40);
    EXPECT_EQ(nullptr, scene->getChildWithZorderTag(0x2000000, 45));

    gfx::RefPtr<CUIHUdTervania> other = CUIHUdTervania::create();
    other->doHud(nullptr, 0, 1, false);
    other->onCommand(nullptr, attack);
    EXPECT_EQ(nullptr, scene->getChildWithZorderTag(0x2000000, 45)) << "only the own player's";
}

// The phase is over for a regeneration value of 0 or less. 0x10000 has its low 16 bits clear and
// must still count as positive, so the whole 32-bit value is read.
TEST_F(BossRaidTest, TowerBlocksReadThePhaseAndTheFadeFromTheRoomRecord) {
    stROOM_INFO_ADVENTURE* record = global()->getRoomInfoAdventure();
    ASSERT_NE(nullptr, record);
    gfx::RefPtr<TowerBlock> block = TowerBlock::make();
    const struct {
        int32_t bossRegen;
        bool phaseOver;
    } rows[] = {{0, true}, {-1, true}, {1, false}, {0x10000, false}};
    for (const auto& row : rows) {
        record->isBossRegen = row.bossRegen;
        EXPECT_EQ(row.phaseOver, block->isTowerPhaseOver()) << row.bossRegen;
    }
    // 0x00FF fills the low byte and leaves the second byte 0, so the fade is allowed. 0x0100 does
    // the reverse and forbids it, which shows that the second byte alone decides.
    record->playLevel[1] = 0x00FF;  // byte 9 is the second byte of the second seat's level
    EXPECT_TRUE(block->isTowerFadeAllowed());
    record->playLevel[1] = 0x0100;
    EXPECT_FALSE(block->isTowerFadeAllowed());
}

TEST_F(BossRaidTest, AHitAddsItsDamageAndDuringTheTutorialExactlyTheServersNeverLess) {
    TestBoss* boss = makeBoss(1000, 1000);
    ASSERT_NE(nullptr, boss);
    boss->damage = 100;
    boss->skill = 50;
    // 100 doubled is 200, and 50 % of that adds 100. The server's 900 would mean a gauge of 100,
    // so the result also shows that it is not used outside the tutorial.
    boss->BOSS_MONSTER_DEMAGE_EFFECT(0, nullptr, 0, 900, true);
    EXPECT_EQ(300, boss->getGaugeValue()) << "doubled 200, plus 50 % of it";
    boss->setDiceNum(8);
    boss->BOSS_MONSTER_DEMAGE_EFFECT(0, nullptr, 0, 900, false);
    EXPECT_EQ(300, boss->getGaugeValue()) << "a dice sum without a percentage adds nothing";

    tutorial->SetUseInGameScript(true);
    // The tutorial shows the server's damage: 1000 - 650 = 350, so the gauge rises by 50 from 300.
    // The next call would give 100, below the 350 shown, and the gauge does not go back.
    boss->BOSS_MONSTER_DEMAGE_EFFECT(0, nullptr, 0, 650, true);
    EXPECT_EQ(350, boss->getGaugeValue()) << "the server's 1000 - 650";
    boss->BOSS_MONSTER_DEMAGE_EFFECT(0, nullptr, 0, 900, true);
    EXPECT_EQ(350, boss->getGaugeValue()) << "never a negative amount";
    tutorial->SetUseInGameScript(false);
}

// The background must be on the board under tag 5041 before the boss is made, because the gauge
// takes its place from the gaugeInactive control at creation.
TEST_F(BossRaidTest, TheGaugeSitsOnTheBackgroundsPlaceAndPlaysWithItsCallbackLater) {
    Q7SprWriter w;
    base(w);
    auto& background = ms(w, "game_bg", 500);
    background.track("<layer>gaugeInactive", 4).setScript("", 100, 50, 300, 90);
    write(w, "spr/boss_board_bg.q7spr");
    gfx::RefPtr<CCQ7Sprite> back = CCQ7Sprite::spriteMultiSceneWithFile("spr/boss_board_bg.q7spr", "game_bg");
    ASSERT_NE(nullptr, back.get());
    board->addChild(back.get(), 0, 5041);
    TestBoss* boss = makeBoss(1000, 1000);
    ASSERT_NE(nullptr, boss);
    // The expected place is read back through the sprite and not written as 100, 50, so the test
    // does not depend on how the file's coordinates are converted.
    const gfx::Vec2 place = back->getScriptRect("game_bg", "<layer>gaugeInactive").origin;
    EXPECT_FLOAT_EQ(place.x, boss->getGaugeLayer()->getPositionX()) << "placed at creation";
    EXPECT_FLOAT_EQ(place.y, boss->getGaugeLayer()->getPositionY());
    int called = 0;
    boss->updatePosBossHpGauge(true, false, [&called]() { ++called; });
    advance(380);
    EXPECT_EQ(0, called);
    advance(40);
    EXPECT_EQ(1, called) << "the callback runs 0.4 s after the gauge plays";
    back->removeFromParent();
}
