// @file The token's attack alarm on the boss-raid board: its up or down popup and the point gain it hands to the
// player's boss-raid HUD, through the delayed-telegram queue over stepped time.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/scene/CUIHud.h"
#include "rules/RulesTypes.h"
#include "support/Q7SprWriter.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"

namespace ingame_test {
namespace {

/// A token with the real telegram handlers.
class PlainToken : public CObjectPlayer {
public:
    // The seat and block are set before init() runs. The token is autoreleased, so the caller has
    // to keep it in a RefPtr to hold it beyond the current pool.
    static PlainToken* make(int seat) {
        auto* token = new PlainToken();
        token->m_nPnum = seat;
        token->m_nCurrentBlock = 0;
        token->init();
        token->autorelease();
        return token;
    }
};

constexpr int kSeat = 1;        // client seat of the token
constexpr int kServerSeat = 0;  // its server seat
// These lengths go into the sprite files and also into the time steps of the tests, so changing
// one moves both. The steps stop 100 ms before a deadline and then cross it by about 100 ms.
constexpr int kPopupMs = 800;   // the popups' "<scene>bg" animation
constexpr int kPointMs = 400;   // the HUD's "point" animation
constexpr int kLevelMs = 1000;      // the level banner's scene
constexpr int kLevelTextMs = 300;   // its "<_text>level" track's start

// Swaps the base fixture's token and HUD at seat 1 for a PlainToken and a CUIHUdTervania, and puts
// the board into a running scene. A test calls an alarm on the token, steps time, and reads the
// result from the popups among the board's children and the point layers inside the HUD.
class AttackAlarmTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_Adventure;
        ::mkdir((dir->path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        // The files must exist and be on the search path before the HUD is created and set up
        // below.
        writeSprites();
        writeStrings();
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running.get());
        running->addChild(board.get());
        token = PlainToken::make(kSeat);
        // The global table holds a plain pointer, while the fixture's RefPtr owns the token;
        // TearDown puts the base token back before letting this one go.
        g_pObjPlayer[kSeat] = token.get();
        board->addChild(token.get(), 10);
        hud = CUIHUdTervania::create();
        hud->doHud(nullptr, kServerSeat, kSeat, false);
        running->addChild(hud.get());
        // From here the board hands out this HUD for seat 1, which is where the token's point gain
        // and level go.
        board->setHud(kSeat, hud.get());
    }
    // The board's HUD and the global token are pointed back at the base fixture's objects before
    // the local ones are released, so neither is left referring to a freed object.
    void TearDown() override {
        board->setHud(kSeat, huds[kSeat].get());
        hud->removeFromParent();
        hud.reset();
        g_pObjPlayer[kSeat] = tokens[kSeat].get();
        token->removeFromParent();
        token.reset();
        board->removeFromParent();
        running.reset();
        CCQ7UILayer::s_defaultFontName = savedFont;
        // The global pointer refers to the shared table, so it is restored before that table is
        // purged.
        gStrTable = savedStrings;
        cSingleton<cStringTable>::purgeSharedClass();
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }

    // Adds a track that shows scene 0 of the same file, which is the cell written by base().
    // base() therefore has to run before any layer is added.
    static void layer(q7spr::MultiScene& m, const std::string& name) {
        auto& t = m.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
    }
    static void textCtrl(q7spr::MultiScene& m, const std::string& name) {
        m.track(name, 4).setScript("k_none", 0, 0, 200, 20);
    }
    static q7spr::MultiScene& ms(Q7SprWriter& w, const std::string& name, unsigned length) {
        auto& m = w.multiScene(name, length);
        m.bound(0, {0, 0}, {100, 40});
        return m;
    }
    // Writes the sheet and scene 0, which has a 100 x 40 bound. cellMs is that scene's length, and
    // so the running time of every layer that shows it.
    static void base(Q7SprWriter& w, unsigned cellMs = 500) {
        w.sheet(32, 16);
        auto& cell = w.scene("cell", cellMs);
        cell.cell(0, 0, 100, 40, -1, 0);
        cell.bound(0, {0, 0}, {100, 40});
    }
    void write(Q7SprWriter& w, const char* file) { ASSERT_TRUE(w.write(dir->path() + "/" + file)); }
    void writeSprites() {
        {
            Q7SprWriter w;
            base(w);
            for (int slot = 1; slot <= 4; ++slot) layer(ms(w, "hud_" + std::to_string(slot), 500), "<layer>itemlucky01");
            write(w, "spr/hud.q7spr");
        }
        {
            Q7SprWriter w;
            base(w);
            // Each slot gets the full set of controls, so the HUD finds them whichever slot the
            // seat is given. points() reads the personal point layer among them.
            for (int slot = 1; slot <= 4; ++slot) {
                auto& second = ms(w, "hud_" + std::to_string(slot), 500);
                for (const char* name : {"<btn>attack1", "<btn>attack2", "<layer>supporting_team",
                                         "<layer>supporting_personal", "<layer>effect_point_personal",
                                         "<layer>effect_point_team"})
                    layer(second, name);
                textCtrl(second, "<_text>mohum");
            }
            textCtrl(ms(w, "supporting_right", 500), "<_text>attack");
            // The length of this scene is the last part of the HUD's wait before it takes the new
            // attack value.
            textCtrl(ms(w, "point", kPointMs), "<_text>point");
            write(w, "spr/Additional_hud.q7spr");
        }
        {
            Q7SprWriter w;
            // The cell runs 800 ms although the popups' multi-scenes are 1000 ms long. The popup
            // closes with its "<scene>bg" track, so the 800 ms is what the tests step.
            base(w, kPopupMs);
            for (const char* name : {"attack_up", "attack_down"}) {
                auto& popup = ms(w, name, 1000);
                layer(popup, "<scene>bg");
                textCtrl(popup, "<_text>message");
            }
            // The level alarm picks one of these by name from the rise: a rise of 2 shows plus_2.
            for (const char* plus : {"plus_1", "plus_2"}) w.scene(plus, 300).cell(0, 0, 20, 20, -1, 0);
            // A level banner whose bound starts left of its pivot; its texts come in at 0.3 s.
            auto& level = w.multiScene("adventure_level", kLevelMs);
            level.bound(0, {-60, -10}, {60, 50});
            layer(level, "<scene>bg");
            // Just this track starts late. The title has no start of its own, yet the test expects
            // its text and the plus sprite to wait for this track as well.
            level.track("<_text>level", 4).setScript("k_none", 0, 0, 200, 20).start = kLevelTextMs;
            textCtrl(level, "<_text>title");
            layer(level, "<scene>plus_level");
            write(w, "spr/GradeUp.q7spr");
        }
    }
    void writeStrings() {
        // ##VALUE## is replaced by the size of the change without a sign: 20 to 35 gives "up 15"
        // and 30 to 25 gives "down 5".
        const std::string bytes =
            fixture::TextsFile({{"ad_s3025", "up ##VALUE##"}, {"ad_s3026", "down ##VALUE##"}, {"ad_s3027", "ATK ##VALUE##"},
                                {"ad_s3022", "LEVEL UP"}, {"ad_s3023", "MAX"}, {"ad_s3024", "Lv.##VALUE##"}});
        writeTextsAndFont(bytes);
        // Both globals are saved before they are overwritten, for TearDown to restore.
        savedFont = CCQ7UILayer::s_defaultFontName;
        savedStrings = gStrTable;
        CCQ7UILayer::s_defaultFontName = dir->path() + "/tovi.ttf";
        // The token reads the shared table, the HUD the global pointer: both are this one.
        cStringTable* strings = cSingleton<cStringTable>::sharedClass();
        ASSERT_TRUE(strings->load((dir->path() + "/ADD_ALL_EX").c_str()));
        gStrTable = strings;
    }

    /// The alarm popups on the board.
    std::vector<CCQ7PopupX*> popups() const {
        std::vector<CCQ7PopupX*> found;
        for (gfx::Node* child : board->getChildren())
            if (auto* popup = dynamic_cast<CCQ7PopupX*>(child)) found.push_back(popup);
        return found;
    }
    // A null node or one that is not a font gives "(none)", so a missing control shows up as a
    // text mismatch instead of a crash.
    static std::string textOf(gfx::Node* node) {
        auto* font = dynamic_cast<CCQ7Font*>(node);
        return font ? std::string(font->getText().c_str()) : std::string("(none)");
    }
    /// The point gains shown in the HUD's personal point layer.
    std::vector<std::string> points() const {
        // Goes from the HUD's child at z-order 2 to its personal point layer, then to the point
        // layers placed inside that. The z-order test singles out the layer that carries the
        // effect controls.
        std::vector<std::string> shown;
        for (gfx::Node* child : hud->getChildren()) {
            auto* second = child->getLocalZOrder() == 2 ? dynamic_cast<CCQ7UILayer*>(child) : nullptr;
            gfx::Node* place = second ? second->getControl("<layer>effect_point_personal") : nullptr;
            if (!place) continue;
            for (gfx::Node* point : place->getChildren())
                if (auto* layer = dynamic_cast<CCQ7UILayer*>(point)) shown.push_back(textOf(layer->getControl("<_text>point")));
        }
        return shown;
    }

    gfx::RefPtr<gfx::Scene> running;
    gfx::RefPtr<PlainToken> token;
    gfx::RefPtr<CUIHUdTervania> hud;
    cStringTable* savedStrings = nullptr;
    std::string savedFont;
};

// The HUD's wait is 800 + 1500 + 400 = 2700 ms from the alarm. After the first step the alarm is
// about 20 ms old, so the later steps bring it to 820, 2620 and 2820 ms: popup closed, value not
// yet set, value set.
TEST_F(AttackAlarmTest, ARiseShowsTheUpPopupAndTheHudGainsAfterThePopup) {
    token->PLAYER_ATTACK_ALARM(200, nullptr, 20, 35, true);
    EXPECT_TRUE(popups().empty()) << "a delayed alarm waits for its telegram";
    advance(220);
    std::vector<CCQ7PopupX*> shown = popups();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("attack_up", shown[0]->getMultiSceneName());
    EXPECT_EQ("up 15", textOf(shown[0]->getControl("<_text>message")));
    EXPECT_EQ(token->getLocalZOrder() + 32, shown[0]->getLocalZOrder());
    EXPECT_EQ((std::vector<std::string>{"+15"}), points());
    // The token takes the new value when the alarm runs; the HUD follows only after its wait.
    EXPECT_EQ(35, token->getAttackValue());
    // The HUD waits the popup's length + 1.5 s, then plays the point (0.4 s) and sets the attack.
    advance(kPopupMs);
    EXPECT_TRUE(popups().empty()) << "closed after its animation";
    advance(1500 + kPointMs - 100);
    EXPECT_NE(35, hud->getAttackValue());
    advance(200);
    EXPECT_EQ(35, hud->getAttackValue());
}

// The false flag does not suppress the popup, it drops the popup's length from the HUD's wait.
// That leaves 1500 + 400 = 1900 ms, checked at 1800 and 2000.
TEST_F(AttackAlarmTest, AFallWithoutAnimationGainsAfterThePointWaitAlone) {
    token->PLAYER_ATTACK_ALARM(0, nullptr, 30, 25, false);
    std::vector<CCQ7PopupX*> shown = popups();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("attack_down", shown[0]->getMultiSceneName());
    EXPECT_EQ("down 5", textOf(shown[0]->getControl("<_text>message")));
    EXPECT_EQ((std::vector<std::string>{"-5"}), points());
    advance(1500 + kPointMs - 100);
    EXPECT_NE(25, hud->getAttackValue());
    advance(200);
    EXPECT_EQ(25, hud->getAttackValue());
}

// With no popup to measure, the wait uses 1250 ms in its place: 1250 + 1500 + 400 = 3150 ms,
// checked at 3050 and 3250. A zero change is still shown, as "+0".
TEST_F(AttackAlarmTest, AnUnchangedValueShowsNoPopupButStillReachesTheHud) {
    token->PLAYER_ATTACK_ALARM(0, nullptr, 40, 40, true);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ((std::vector<std::string>{"+0"}), points());
    advance(1250 + 1500 + kPointMs - 100);
    EXPECT_NE(40, hud->getAttackValue());
    advance(200);
    EXPECT_EQ(40, hud->getAttackValue()) << "waits the default popup length 1.25 s";
}

// With a HUD that is not a CUIHUdTervania the popup and the token's own value still come through;
// just the point gain is left out. The earlier HUD is checked at the end to show that it did not
// receive the gain either.
TEST_F(AttackAlarmTest, APlainHudTakesNoPointGain) {
    gfx::RefPtr<CUIHud> plain = CUIHud::create();
    plain->doHud(nullptr, kServerSeat, kSeat, false);
    board->setHud(kSeat, plain.get());
    token->PLAYER_ATTACK_ALARM(0, nullptr, 10, 12, true);
    EXPECT_EQ(1u, popups().size());
    EXPECT_EQ(12, token->getAttackValue());
    board->setHud(kSeat, hud.get());
    EXPECT_TRUE(points().empty());
}

// Time in the banner runs from the 150 ms delay, so the first step leaves it 20 ms old. The next
// steps reach 220 ms (before the 300 ms text track), 370 (texts shown), 920 (still up) and 1020
// (past the 1000 ms scene).
TEST_F(AttackAlarmTest, TheLevelBannerShowsItsTextsAtTheLevelTrackAndLastsItsScene) {
    struct Case {
        bool max;
        int rise;
        const char* level;
    };
    for (const Case& c : {Case{false, 2, "Lv.7"}, Case{true, 1, "MAX"}}) {
        // At the top level the text is "MAX" instead of the number, though the alarm still carries
        // level 7.
        token->setAdventureLevelMax(c.max);
        token->PLAYER_ADVENTURE_LEVELUP_ALARM(150, nullptr, 7, c.rise);
        advance(170);
        std::vector<CCQ7PopupX*> shown = popups();
        ASSERT_EQ(1u, shown.size());
        CCQ7PopupX* banner = shown[0];
        EXPECT_EQ(token->getLocalZOrder() + 32, banner->getLocalZOrder());
        EXPECT_EQ(7, hud->getAdventureLevel()) << "the HUD gets the level at once";
        auto* plus = dynamic_cast<CCQ7Sprite*>(banner->getControl("<scene>plus_level"));
        ASSERT_NE(nullptr, plus);
        advance(kLevelTextMs - 100);
        EXPECT_NE(c.level, textOf(banner->getControl("<_text>level"))) << "waits for the level track";
        EXPECT_NE("LEVEL UP", textOf(banner->getControl("<_text>title")));
        EXPECT_NE("plus_" + std::to_string(c.rise), plus->getSceneName(plus->aniGetDrawingNo()));
        advance(150);
        EXPECT_EQ(c.level, textOf(banner->getControl("<_text>level")));
        EXPECT_EQ("LEVEL UP", textOf(banner->getControl("<_text>title")));
        // The drawing number is a scene index just when the drawing type is scene, so the type is
        // checked before the name is read from it.
        EXPECT_EQ(CCQ7Sprite::kDrawingTypeScene, plus->aniGetDrawingType());
        EXPECT_EQ("plus_" + std::to_string(c.rise), plus->getSceneName(plus->aniGetDrawingNo()));
        advance(kLevelMs - kLevelTextMs - 150);
        EXPECT_EQ(1u, popups().size());
        advance(100);
        EXPECT_TRUE(popups().empty()) << "gone after its scene";
    }
    token->setAdventureLevelMax(false);
}

// Two limits are tried for each popup kind. The attack popup ends 40 above its position, so 780 is
// the highest that fits under 820; the banner ends 50 above its pivot, so its highest is 770. From
// 800 both are lowered to those values.
TEST_F(AttackAlarmTest, PopupsStartAtTheTokenTopAndStayUnderTheWindowTop) {
    // The board is lowered by 100, so the window top (720) lies at 820 in the board's space.
    gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
    board->setPosition(gfx::Vec2(0, -100));
    struct Case {
        bool attack;      // the attack popup (bound 0..100 x 0..40), else the level banner (-60..60 x -10..50)
        float tokenY;
        gfx::Vec2 expected;  // popup position minus the token's top
    };
    const std::vector<Case> cases = {
        {true, 200, {250, 200}},   // centred on its 100 wide inner node
        {true, 780, {250, 780}},   // its top at 820: inside
        {true, 800, {250, 780}},   // lowered to end at the window top
        {false, 200, {300, 200}},  // the banner keeps the token's x
        {false, 770, {300, 770}},
        {false, 800, {300, 770}},  // its bound ends 50 above its pivot
    };
    for (const Case& c : cases) {
        // No time is stepped here, so old popups would not close by themselves and the count of
        // one below would fail. popups() returns its own vector, so removing children during the
        // loop does not disturb it.
        for (CCQ7PopupX* old : popups()) old->removeFromParent();
        token->setPosition(gfx::Vec2(300, c.tokenY));
        if (c.attack)
            token->PLAYER_ATTACK_ALARM(0, nullptr, 1, 2, false);
        else
            token->PLAYER_ADVENTURE_LEVELUP_ALARM(0, nullptr, 3, 1);
        std::vector<CCQ7PopupX*> shown = popups();
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(c.attack ? "attack_up" : "adventure_level", shown[0]->getMultiSceneName());
        // The token's top is added because the table leaves it out, which keeps the expected
        // numbers free of the token's own height.
        EXPECT_EQ(c.expected + token->GetTokenTopPosition(), shown[0]->getPosition()) << c.attack << " " << c.tokenY;
    }
    for (CCQ7PopupX* old : popups()) old->removeFromParent();
    board->setPosition(gfx::Vec2::ZERO);
    gfx::test::setLogicalWindowSize(gfx::Size::ZERO);
}

}  // namespace
}  // namespace ingame_test
