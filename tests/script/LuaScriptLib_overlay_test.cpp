// @file Tests of the tutorial module's overlay, message, effect and sound functions called from step scripts: safe-side
// placement, the talk box's hint delay, message boxes, effect sprites and the script's sound entries.
#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
}

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "host/engine/AudioEngine.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "script/TutorialOverlayFixture.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7AudioHelper.h"
#include "ui/cLayout.h"
#include "ui/cMessageBox.h"

namespace {

/// A game scene with nothing started, for the effects that need one to exist.
class BareGameScene : public CSceneGame {
public:
    // The constructor is protected, so createSceneLayer is a friend and this is the way to obtain
    // a scene.
    static BareGameScene* make() { return createSceneLayer<BareGameScene>(); }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    BareGameScene() = default;
};

// Adds to the overlay fixture a known safe area, effect sprite files and the clean-up of the
// process-wide objects that the tests change.
class ModuleOverlayTest : public scripttest::TutorialOverlayFixture {
protected:
    void SetUp() override {
        TutorialOverlayFixture::SetUp();
        overlay = showOverlay();
        ASSERT_NE(nullptr, overlay);
        savedSafeArea = cLayout::virtualSize;
        // The right offset is negative because it is added just like the left one: an x of 100
        // becomes 130 on the left side and 76 on the right.
        cLayout::virtualSize.leftOffset = 30.0f;
        cLayout::virtualSize.rightOffset = -24.0f;
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("dot", 500).cell(-4, -4, 4, 4, -1, 0).bound(0, {-4, -4}, {4, 4});
        // These five scenes go into both files written below, so an effect finds its scene by name
        // in either of them.
        for (const char* name : {"Fireworks", "Line", "Triple", "Tourism", "spark"})
            w.multiScene(name, 1000).bound(0, {0, 0}, {50, 50});
        ASSERT_TRUE(writeSpr("spr/GameEffectEnd.q7spr", w));
        ASSERT_TRUE(writeSpr("spr/effects.q7spr", w));
    }
    void TearDown() override {
        // virtualSize is static, so the insets would otherwise shift the layouts of tests that run
        // later in the same process.
        cLayout::virtualSize = savedSafeArea;
        // The singleton was given a bare pointer, so it is set to null before reset() drops the
        // reference that keeps the scene alive.
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        game.reset();
        if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->setSETable(savedSounds);
        TutorialOverlayFixture::TearDown();
    }
    /// Runs the chunk as a step script.
    void stepScript(const std::string& chunk) {
        // Each call overwrites the same s.lua and registers it again, so one test can run many
        // chunks in turn. A failed ASSERT here leaves only this helper; the calling test goes on.
        writeStep("s.lua", chunk);
        ASSERT_TRUE(runtime->RegisterCore("s.lua")) << chunk;
    }
    /// The box of tag 499 on the lobby's popup layer, or null.
    cMessageBox* messageBox() { return dynamic_cast<cMessageBox*>(popups()->getChildByTag(cMessageBox::kMessageBoxTag)); }
    // Returns the paths of the logged playEffect calls in order and uses them up, so a second call
    // reports only what was played since the first.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> files;
        for (const auto& call : gfx::AudioEngine::getCallLog())
            if (call.op == "playEffect") files.push_back(call.path);
        // The whole log is cleared, entries of other operations included; look for those before
        // calling this, or only for ones made afterwards.
        gfx::AudioEngine::clearCallLog();
        return files;
    }

    cScriptLayer* overlay = nullptr;
    cLayout::stLayoutArea savedSafeArea;
    cSoundManager::SoundTable savedSounds;
    // Holds the reference that keeps the scene alive while CInGameData points to it; null in tests
    // that need no game scene.
    gfx::RefPtr<BareGameScene> game;
};

// The last argument of each call names the side: 1 adds the left inset, 2 the right one, and 3 or
// a missing argument leaves x alone. So 200 gives 230 on side 1 and 176 on side 2, and SHOW_TEXT
// at 40 gives 16.
TEST_F(ModuleOverlayTest, TheSafeSideMovesEveryPlacedElementByTheSafeAreaInset) {
    struct Row {
        const char* chunk;
        // A tag of -1 stands for the remaining-touch layer, which sits on the popup layer and not
        // on the overlay.
        int tag;    ///< the overlay child placed; 0: the touch window
        float x;    ///< its x
    } rows[] = {
        {"PT.SHOW_SPRITE('tutorial.q7spr', 'face', 1, 100, 50, 10, 10, 1, 4, 0, 0, 1)", cScriptLayer::kTagSpriteBase + 1, 130},
        {"PT.SHOW_SPRITE('tutorial.q7spr', 'face', 1, 100, 50, 10, 10, 1, 4, 0, 0, 2)", cScriptLayer::kTagSpriteBase + 1, 76},
        {"PT.SHOW_SPRITE('tutorial.q7spr', 'face', 1, 100, 50, 10, 10, 1, 4, 0, 0, 3)", cScriptLayer::kTagSpriteBase + 1, 100},
        {"PT.SHOW_UI('tutorial.q7spr', 'btn_stop', 200, 10, 4, 0, 2, 1)", cScriptLayer::kTagUIBase + 2, 230},
        {"PT.SHOW_UIPOPUP('tutorial.q7spr', 'btn_stop', 200, 10, 2)", cScriptLayer::kTagUIPopup, 176},
        {"PT.SHOW_TOUCH(300, 20, 0, 0, 4, 1)", cScriptLayer::kTagTouchHint, 330},
        {"PT.SHOW_TEXT('tutorial.q7spr', 'talk', '<text>body', 'k1', 40, 0, 4, 2)", cScriptLayer::kTagText, 16},
        {"PT.SET_TOUCH(50, 60, 100, 40, 4, 1)", 0, 80},
        {"PT.SET_TOUCH(50, 60, 100, 40, 4)", 0, 50},
        {"PT.SET_TOUCH_REMAIN(50, 60, 100, 40, 4, 1, 2)", -1, 26},
        {"PT.MSG(100, 50, 0, 'k1', 4, nil, nil, 1)", cScriptLayer::kTagBox, 130},
    };
    // The overlay is not cleared between rows. The first three reuse one sprite tag with x 130, 76
    // and 100, so showing a sprite again must leave the node found under that tag at the new
    // place.
    for (const Row& row : rows) {
        stepScript(row.chunk);
        if (row.tag == -1) {
            CScriptRemainTouchLayer* remain = nullptr;
            // This layer is recognised by its type, as no tag is known for it here; if there were
            // several, the last one would be taken.
            for (gfx::Node* child : popups()->getChildren())
                if (auto* layer = dynamic_cast<CScriptRemainTouchLayer*>(child)) remain = layer;
            ASSERT_NE(nullptr, remain) << row.chunk;
            EXPECT_FLOAT_EQ(row.x, remain->getRect().origin.x) << row.chunk;
            continue;
        }
        if (row.tag == 0) {
            // The window must also be switched on, since a rectangle alone would not show that
            // SET_TOUCH took effect.
            EXPECT_TRUE(overlay->getTouchWindowOn()) << row.chunk;
            EXPECT_FLOAT_EQ(row.x, overlay->getTouchWindow().origin.x) << row.chunk;
            continue;
        }
        gfx::Node* placed = overlay->getChildByTag(row.tag);
        ASSERT_NE(nullptr, placed) << row.chunk;
        EXPECT_FLOAT_EQ(row.x, placed->getPosition().x) << row.chunk;
    }
}

// The argument is in tenths of a second and is held between 0.2 s and 5 s. 30 gives 3 s: still
// held at 2.8 s, released by 3.1 s. 1 would be 0.1 s and is raised to 0.2 s, while 100 and 200
// would be 10 s and 20 s and both end at 5 s.
TEST_F(ModuleOverlayTest, TheTalkHintDelayCountsTenthsClampedToAFifthAndFiveSeconds) {
    struct Row {
        int tenths;
        float before;  ///< still held after this many seconds
        float after;   ///< released after this many more
    } rows[] = {{1, 0.0f, 0.3f}, {30, 2.8f, 0.3f}, {100, 4.8f, 0.3f}, {200, 4.8f, 0.3f}};
    for (const Row& row : rows) {
        stepScript("PT.CHARMSG(1, 'tutorial.q7spr', 'face', 0, 'k1', " + std::to_string(row.tenths) + ")");
        EXPECT_EQ(cScriptSystem::kStateTalk, runtime->getState()) << row.tenths;
        // The two steps add up: the second one carries the clock from just before the limit to
        // just past it, for example from 4.8 s to 5.1 s.
        step(row.before);
        EXPECT_TRUE(overlay->getTouchHold()) << row.tenths;
        step(row.after);
        EXPECT_FALSE(overlay->getTouchHold()) << row.tenths;
        // Takes the talk down so that the next row starts its own delay from the beginning.
        overlay->hideCharTalk(0);
    }
    // The default is 0.2 s too, and a missing text returns without waiting.
    stepScript("PT.CHARTHINK(2, 'tutorial.q7spr', 'face', 1, 'k1') PT.HIDE_TALKCHAR()");
    // The chunk is still waiting inside CHARTHINK, so the HIDE_TALKCHAR that follows it has not
    // ended the talk.
    EXPECT_EQ(cScriptSystem::kStateTalk, runtime->getState());
    // The global is set after each call and so marks how far the chunk got: 1 would mean that MSG
    // with its empty text had stopped it.
    stepScript("PT.CHARMSG(1, 'tutorial.q7spr', '', 0, 'k1') after = 1 PT.MSG(0, 0, 0, '') after = 2");
    EXPECT_EQ(2, global("after")) << "neither yields";
}

// The first argument is the text. With it the box has type 1, with an empty one type 4, and
// without a title or a caption no box appears.
TEST_F(ModuleOverlayTest, AYesNoBoxTakesTheTitleOnlyFormWithoutAText) {
    stepScript("PT.POPUP_YESNO('k1', 'k1', 'k1', 'k1')");
    ASSERT_NE(nullptr, messageBox());
    EXPECT_EQ(1, messageBox()->getType());
    // Removed by hand so that the next lookup cannot find this box in place of the one the next
    // call should open.
    popups()->removeChildByTag(cMessageBox::kMessageBoxTag, true);
    stepScript("PT.POPUP_YESNO('', 'k1', 'k1', 'k1')");
    ASSERT_NE(nullptr, messageBox());
    EXPECT_EQ(4, messageBox()->getType());
    popups()->removeChildByTag(cMessageBox::kMessageBoxTag, true);
    // The first call has an empty third argument and the second lacks the fourth; a box opened by
    // either would be found under the tag.
    stepScript("PT.POPUP_YESNO('k1', 'k1', '', 'k1') PT.POPUP_YESNO('k1', 'k1', 'k1')");
    EXPECT_EQ(nullptr, messageBox()) << "both captions and the title are needed";
}

TEST_F(ModuleOverlayTest, FilesOutsideTheResourceFoldersAreNeitherShownNorPlayed) {
    testsupport::ScopedTempDir elsewhere("module_outside");
    // The copy is a valid sprite file, so a refusal cannot come from its contents.
    std::filesystem::copy_file(root() + "/spr/tutorial.q7spr", elsewhere.file("x.q7spr"));
    ASSERT_TRUE(Q7SprWriter::writeText(elsewhere.file("s.ogg"), "ogg"));
    // From the sprite folder and from the resource folder to the other folder, as the file layer reads '\\'.
    const std::string folder = "..\\" + std::filesystem::path(elsewhere.path()).filename().string() + "\\";
    // Sprite names start from the spr folder, one level deeper than sound names, hence one more
    // step up than in folder.
    const std::string sprite = "..\\" + folder + "x.q7spr";
    std::string onDisk = root() + "/spr/" + sprite;
    // The standard library needs forward slashes here. That the file exists shows that the empty
    // results below come from the refusal and not from a mistyped path.
    std::replace(onDisk.begin(), onDisk.end(), '\\', '/');
    ASSERT_TRUE(std::filesystem::exists(onDisk)) << "the name as it stands reaches the file";
    EXPECT_FALSE(Q7FileUtils::IsFileExist(("spr/" + sprite).c_str())) << "the file gate refuses it";
    // The names are handed over as Lua globals because a backslash inside a quoted Lua string
    // would start an escape sequence.
    lua_State* L = cLuaManager::m_pSelfInstance->getLuaState();
    lua_pushstring(L, sprite.c_str());
    lua_setglobal(L, "SPRITE");
    lua_pushstring(L, (folder + "s.ogg").c_str());
    lua_setglobal(L, "SOUND");
    const struct {
        const char* chunk;
        int tag;  ///< the overlay child it would place
    } rows[] = {
        {"PT.SHOW_SPRITE(SPRITE, 'face', 1, 100, 50, 10, 10, 1, 4, 0, 0, 0)", cScriptLayer::kTagSpriteBase + 1},
        {"PT.SHOW_UI(SPRITE, 'btn_stop', 200, 10, 4, 0, 2, 0)", cScriptLayer::kTagUIBase + 2},
        {"PT.SHOW_UIPOPUP(SPRITE, 'btn_stop', 200, 10, 0)", cScriptLayer::kTagUIPopup},
        {"PT.SHOW_TEXT(SPRITE, 'talk', '<text>body', 'k1', 40, 0, 4, 0)", cScriptLayer::kTagText},
    };
    // The same calls with a file inside the folders do place a child under these tags, as the
    // safe-side test shows.
    for (const auto& row : rows) {
        stepScript(row.chunk);
        EXPECT_EQ(nullptr, overlay->getChildByTag(row.tag)) << row.chunk;
    }
    // Sound has to be on in both the option and the audio helper, otherwise an empty log would say
    // nothing about the file name.
    cSingleton<cGlobal>::sharedClass()->getOption()->setSEOn(true);
    CCQ7AudioHelper::sharedHelper()->setSEOn(true);
    gfx::AudioEngine::clearCallLog();
    // The second call is the counter-check: it must reach the log, so the missing first entry is
    // due to its name.
    stepScript("PT.SOUND_EFFECT_FILENAME__PLAY(SOUND) PT.SOUND_EFFECT_FILENAME__PLAY('first.ogg')");
    EXPECT_EQ((std::vector<std::string>{"first.ogg"}), effectsPlayed()) << "only the name inside the folders";
}

TEST_F(ModuleOverlayTest, AScriptSoundKeepsItsFirstFileAndPlaysByIndex) {
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    // The sound manager is shared, so its table is copied before the script adds to it, and
    // TearDown puts the copy back.
    savedSounds = sound->getSETable();
    cSingleton<cGlobal>::sharedClass()->getOption()->setSEOn(true);
    CCQ7AudioHelper::sharedHelper()->setSEOn(true);
    gfx::AudioEngine::clearCallLog();
    // Script index 5 is stored under 68, that is 63 higher. The largest 32-bit index would
    // overflow with that added, and the chunk must still run on past it.
    stepScript("PT.SOUND_INSERT(5, 'first.ogg') PT.SOUND_INSERT(5, 'second.ogg') PT.SOUND_INSERT(6)"
               " PT.SOUND_INSERT(2147483647, 'x.ogg') PT.SOUND_EFFECT_INDEX_PLAY(5)"
               " PT.SOUND_EFFECT_FILENAME__PLAY('other.ogg') PT.SOUND_EFFECT_FILENAME__PLAY()");
    EXPECT_EQ("first.ogg", sound->getSETable().at(68));
    // Index 6 came without a file name, so its key, 6 + 63 = 69, must not exist at all.
    EXPECT_EQ(0u, sound->getSETable().count(69));
    EXPECT_EQ((std::vector<std::string>{"first.ogg", "other.ogg"}), effectsPlayed());
    stepScript("PT.SOUND_EFFECT_STOP()");
    // effectsPlayed() has just emptied the log, so a stop found here comes from this script call.
    bool stopped = false;
    for (const auto& call : gfx::AudioEngine::getCallLog()) stopped = stopped || call.op == "stopAllEffects";
    EXPECT_TRUE(stopped);
    // Runs on the Lua state directly because the error text itself is wanted. It is copied into a
    // string before lua_settop, as the pointer belongs to the Lua stack; with no error the text is
    // empty and the check fails.
    EXPECT_NE(std::string::npos, [&] {
        lua_State* L = cLuaManager::m_pSelfInstance->getLuaState();
        std::string text = luaL_dostring(L, "PT.SOUND_INSERT()") ? lua_tostring(L, -1) : "";
        lua_settop(L, 0);
        return text;
    }().find("bad argument #1")) << "the index is required";
}

TEST_F(ModuleOverlayTest, EffectSpritesPopupsAndTheGameEndEffect) {
    // The two calls differ in the scene name and the tag: the empty name must add nothing under
    // 78.
    stepScript("PT.POP_ADD_SPRITE('spr/effects.q7spr', 'spark', 1, 100, 40, 77, 5, 2, 4, 1)"
               " PT.POP_ADD_SPRITE('spr/effects.q7spr', '', 1, 100, 40, 78, 5, 2, 4, 1)");
    gfx::Node* sprite = popups()->getChildByTag(77);
    ASSERT_NE(nullptr, sprite);
    EXPECT_FLOAT_EQ(130.0f, sprite->getPosition().x) << "the safe side";
    EXPECT_EQ(5, sprite->getLocalZOrder());
    EXPECT_EQ(nullptr, popups()->getChildByTag(78));
    step(2.2f);
    EXPECT_EQ(nullptr, popups()->getChildByTag(77)) << "gone after its lifetime";

    // Without a game scene the board-side effects do nothing; with one they are added.
    const size_t before = overlay->getChildrenCount();
    // The script must run through without an error even though CInGameData has no game scene to
    // offer.
    stepScript("PT.LINE_MONOPOLY_EFFECT() PT.GAMEEND_EFFECT(0, 1)");
    EXPECT_EQ(before, overlay->getChildrenCount());
    game = BareGameScene::make();
    cSingleton<CInGameData>::sharedClass()->setGameScene(game.get());
    stepScript("PT.LINE_MONOPOLY_EFFECT() PT.TRIPLE_MONOPOLY_EFFECT() PT.TOURISM_MONOPOLY_EFFECT()");
    // Three calls with two children each make six, all added to the overlay and counted from the
    // state before any effect.
    EXPECT_EQ(before + 6, overlay->getChildrenCount()) << "a popup and the fireworks each";
    stepScript("PT.GAMEEND_EFFECT(0, 1)");
    // The game-end effect goes onto the game scene and not the overlay, so it is looked up there
    // by its tag.
    EXPECT_NE(nullptr, game->getChildByTag(0x200009)) << "the fireworks";
    stepScript("PT.GAMEEND_EFFECT_DELETE()");
    EXPECT_EQ(nullptr, game->getChildByTag(0x200009));
    EXPECT_EQ(nullptr, game->getChildByTag(0x200005));
}

}  // namespace
