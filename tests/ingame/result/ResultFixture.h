// @file Fixture of the result tests: the result popup file, a font, the digits and a running scene.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "../ControllerFixture.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Sprite.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/cResult.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "ui/CCQ7UILayer.h"

namespace ingame_test {

/// Writes "spr/pop_result.q7spr" ("Reward_N" with the controls the result drives, "TimeLine" with the bonus
/// buttons), "spr/num.q7spr" and a font into a temporary folder searched first; a top bar on request.
class ResultFixture : public ControllerFixture {
protected:
    // The base fixture goes first, then the folder and its search path are in place before
    // writeFiles fills them, and only then is the scene started. A derived SetUp calls this one
    // first, since running is null until the end of it.
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        writeFiles();
        // A copy of an earlier test's file that something still holds must not stand in for this test's.
        for (const char* file : {"spr/pop_result.q7spr", "spr/GameEffectEnd.q7spr", "spr/num.q7spr"})
            Q7Sprite::DropFromCache(file);
        // The default font is a static shared by the whole process, so the old name is kept and
        // TearDown puts it back; otherwise later tests would look for a font in this test's
        // folder.
        fontName = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running);
    }
    // The top bar goes first, while the base fixture is still up, and the base TearDown comes
    // last. A derived TearDown does its own work before calling this one.
    void TearDown() override {
        removeTopBar();
        CCQ7UILayer::s_defaultFontName = fontName;
        Q7FileUtils::ClearSearchPath();
        ControllerFixture::TearDown();
    }

    /// Caches the seated room and starts an empty game-over record; returns the record.
    static GAMEOVERRESULT* emptyGameOver() {
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        // Players have to be seated before this call, because the cache takes the room as it is
        // now; winOverOne and aloneInGameOver therefore call seat first.
        cSingleton<CInGameData>::sharedClass()->cachePrevRoomInfo();
        std::memset(static_cast<void*>(&global->m_stGameSceneResultData.m_GOR), 0, sizeof(GAMEOVERRESULT));
        global->m_stGameSceneResultData = SGameSceneResultData();
        // The pointer leads into the cGlobal singleton, not to a copy. What a test writes through
        // it is the shared record itself, and another call of emptyGameOver clears the same
        // storage.
        return &global->m_stGameSceneResultData.m_GOR;
    }
    /// Me (9001, server seat 2) beating 11 (seat 0) by 500 points with 10 of 30 experience; returns the record.
    GAMEOVERRESULT* winOverOne() {
        seat(0, 2, 9001);
        seat(1, 0, 11);
        GAMEOVERRESULT* result = emptyGameOver();
        // The experience values are set after emptyGameOver, which replaces the whole result data
        // and would wipe them.
        SGameSceneResultData& data = cSingleton<cGlobal>::sharedClass()->m_stGameSceneResultData;
        data.m_nowExp = 10;
        data.m_nextExp = 30;
        // The index in Gui is not the seat: entry 1 belongs to server seat 2. Entry 0 sets no
        // nServPNum because the cleared record already holds 0, the seat of player 11.
        result->Gui[0].userUID = 11;
        result->Gui[0].bLose = 1;
        result->Gui[1].userUID = 9001;
        result->Gui[1].nServPNum = 2;
        result->Gui[1].scoreChange = 500;
        return result;
    }
    /// Me (9001, server seat 2) alone in the record; returns the record.
    GAMEOVERRESULT* aloneInGameOver() {
        seat(0, 2, 9001);
        GAMEOVERRESULT* result = emptyGameOver();
        result->Gui[0].userUID = 9001;
        result->Gui[0].nServPNum = 2;
        return result;
    }
    /// A result layer on the running scene showing the record.
    cResult* showResult(GAMEOVERRESULT* record) {
        cResult* view = cResult::create();
        running->addChild(view, 102, 0x200007);
        view->SetResultInfo(record);
        return view;
    }

    void writeFiles() {
        Q7SprWriter pop;
        pop.sheet(32, 16);
        // This is the first plain scene of the file, so it has index 0, and the button tracks
        // below with scene = 0 draw this 40 by 20 cell. A scene added in front of it would give
        // the buttons another picture.
        pop.scene("plain", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        pop.scene("x3", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        // A reference from multiScene or track is used only until the next call of the same kind,
        // so nothing here relies on an earlier one staying valid when the writer grows.
        auto& reward = pop.multiScene("Reward_N", 1000);
        reward.bound(0, {0, 0}, {800, 600});
        for (const char* number : {"<imgNum>score_number", "<imgNum>score_number_defeated", "<imgNum>coin_number",
                                   "<imgNum>exp_number"}) {
            auto& t = reward.track(number, 4);
            t.setScript("imgnum", 100, 10, 250, 40);
            // The first two words name what the number is drawn with: the file spr/num.q7spr and
            // its multi-scene digits, both written near the end of this function. A new name there
            // means changing this option in three places.
            t.option = "num,digits,-,0";
        }
        for (const char* layer : {"<layer>monopoly", "<layer>trophy_eft", "<layer>gold_eft", "<layer>exp_eft",
                                  "<layer>eft_item_1", "<layer>eft_item_2", "<layer>eft_item_3", "<layer>eft_cube",
                                  "<layer>cube", "<layer>playreward", "<layer>win1", "<layer>win2"})
            reward.track(layer, 4).setScript("", 0, 50, 50, 0);
        for (const char* text : {"<text>touchthescreen", "<text>score", "<text>coin", "<text>exp", "<text>cube",
                                 "<text>bonus_01", "<text>bonus_02", "<text>bonus_03"})
            reward.track(text, 4).setScript("k_text", 0, 100, 100, 50);
        for (const char* button : {"<btn>close", "<btn>OK", "<btn>reward"}) {
            auto& t = reward.track(button, 1);
            t.scene = 0;
            t.hasHeader = true;
        }
        for (const char* story : {"Fail_N", "Quest_result", "storyMpde_Reward_N"}) {
            auto& m = pop.multiScene(story, 500);
            m.bound(0, {0, 0}, {400, 300});
            m.track("<text>title", 4).setScript("k_title", 0, 100, 100, 50);
        }
        auto& breakdown = pop.multiScene("Reward_Popup", 1000);
        breakdown.bound(0, {0, 0}, {800, 600});
        // The extended popup's texts are text tracks (their script form needs the string table).
        auto textTrack = [](q7spr::MultiScene& m, const char* name, const char* key) {
            auto& t = m.track(name, 4);
            t.hasText = true;
            t.text.rect[2] = 100;
            t.text.rect[3] = 50;
            t.text2 = key;
        };
        for (const char* text : {"<text>total01", "<text>total02", "<text>total03", "<text>list01"})
            textTrack(breakdown, text, "k_total");
        // One buffer serves all 28 names, 7 buttons and 21 texts. Row 3, for example, gives the
        // button list03 and then the texts num03_1 to num03_3. The inner loop overwrites the
        // button's name, so the writer has to hold its own copy by then.
        char cell[48];
        for (int row = 1; row <= 7; ++row) {
            std::snprintf(cell, sizeof(cell), "<btn>list%02d", row);
            auto& b = breakdown.track(cell, 1);
            b.scene = 0;
            b.hasHeader = true;
            for (int col = 1; col <= 3; ++col) {
                std::snprintf(cell, sizeof(cell), "<text>num%02d_%d", row, col);
                textTrack(breakdown, cell, "k_num");
            }
        }
        auto& score = pop.multiScene("popMyScore_N", 1000);
        score.bound(0, {0, 0}, {800, 600});
        {
            auto& t = score.track("<imgNum>score1", 4);
            t.setScript("imgnum", 100, 10, 250, 40);
            t.option = "num,digits,-,0";
        }
        score.track("<text>popOldScore", 4).setScript("k_old", 0, 100, 100, 50);
        for (const char* button : {"<btn>submit", "<btn>popClose", "<btn>Twitter"}) {
            auto& t = score.track(button, 1);
            t.scene = 0;
            t.hasHeader = true;
        }
        auto& ranking = pop.multiScene("popMyRanking_N", 1000);
        ranking.bound(0, {0, 0}, {800, 600});
        for (const char* number : {"<_imgNum>Info_1_rank", "<_imgNum>Info_2_rank"}) {
            auto& t = ranking.track(number, 4);
            t.setScript("imgnum", 100, 10, 250, 40);
            t.option = "num,digits,-,0";
        }
        for (const char* text : {"<_text>Info_2_text_1", "<_text>Info_2_text_2"})
            ranking.track(text, 4).setScript("k_info", 0, 100, 100, 50);
        for (const char* button : {"<btn>submit", "<btn>popClose"}) {
            auto& t = ranking.track(button, 1);
            t.scene = 0;
            t.hasHeader = true;
        }
        addRankUpCards(ranking);
        pop.multiScene("Effect_Monopoly_Line_N", 1000).bound(0, {0, 0}, {200, 100});
        pop.multiScene("Eft_Reward_Monopoly_Line", 1000).bound(0, {0, 0}, {200, 100});
        auto& line = pop.multiScene("TimeLine", 1000);
        line.bound(0, {0, 0}, {400, 300});
        for (const char* button :
             {"<btn>timelineBonusOn", "<btn>timelineBonusOff", "<btn>sarnmsgBonusOn", "<btn>sarnmsgBonusOff"}) {
            auto& t = line.track(button, 1);
            t.scene = 0;
            t.hasHeader = true;
        }
        line.track("<_layer>item", 4).setScript("", 0, 50, 50, 0);
        line.track("<_text>item", 4).setScript("k_item", 0, 100, 100, 50);
        // The hook runs after the built-in scenes and before the write, so an override can add
        // scenes or extend Reward_N. It is called from inside SetUp, when running is still null
        // and the rest of a derived SetUp has not run, so an override must not use what those set.
        addToResultFile(pop);
        ASSERT_TRUE(pop.write(dir.path() + "/spr/pop_result.q7spr"));

        Q7SprWriter end;
        end.sheet(32, 16);
        end.scene("spark", 500).cell(0, 0, 20, 20, -1, 0).bound(0, {0, 0}, {20, 20});
        auto& fireworks = end.multiScene("Fireworks", 1000);
        fireworks.bound(0, {0, 0}, {200, 200});
        fireworks.track("spark", 1).scene = 0;
        ASSERT_TRUE(end.write(dir.path() + "/spr/GameEffectEnd.q7spr"));

        Q7SprWriter digits;
        digits.sheet(32, 16);
        digits.scene("digit", 300).cell(0, 0, 20, 30, -1, 0).bound(0, {0, 0}, {20, 30});
        auto& glyphs = digits.multiScene("digits", 300);
        // All thirteen glyph tracks show the same 20 by 30 cell, so a test can count the
        // characters of a drawn number but cannot tell 3 from 8 by the picture.
        for (const char* glyph : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", "-", "_"})
            glyphs.track(glyph, 1).scene = 0;
        ASSERT_TRUE(digits.write(dir.path() + "/spr/num.q7spr"));

        FILE* file = std::fopen((dir.path() + "/tovi.ttf").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fputs("font", file);
        std::fclose(file);
    }

    /// More scenes and "Reward_N" controls of a test's own (find "Reward_N" in `multiScenes`).
    virtual void addToResultFile(Q7SprWriter&) {}

    // GoogleTest builds a new fixture object for each test, so each test has its own folder. The
    // member outlives TearDown, which clears the search path that points into it.
    testsupport::ScopedTempDir dir;
    std::string fontName;
    gfx::Scene* running = nullptr;

    // --- the rank-up cards and the top bar ---
    /// The friend's texts (100 wide) and the two picture layers (60 x 60) of "popMyRanking_N".
    static void addRankUpCards(q7spr::MultiScene& ranking) {
        for (const char* text : {"<_text>Info_1_text_1", "<_text>Info_1_text_2"})
            ranking.track(text, 4).setScript("k_info", 0, 100, 100, 50);
        for (const char* layer : {"<_layer>Info_1_photo", "<_layer>Info_2_photo"})
            ranking.track(layer, 4).setScript("", 0, 60, 60, 0);
    }
    /// Makes `layer` the shown scene `id` (the running engine scene holds it as its scene layer) and gives it a
    /// top bar of "spr/gnb.q7spr" ("Lobby_top1" with "<btn>gift" at (600, 40)); undone by TearDown.
    cGNB_TopUI* addTopBar(cSceneBase* layer, SCENE id) {
        Q7SprWriter gnb;
        gnb.sheet(32, 16);
        // The cell and its bound run from -20 to 20 and from -10 to 10 around the origin, so the
        // button's centre is the header position set below, (600, 40).
        gnb.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& top = gnb.multiScene("Lobby_top1", 1000);
        top.bound(0, {0, 0}, {1280, 80});
        auto& gift = top.track("<btn>gift", 1);
        gift.scene = 0;
        gift.hasHeader = true;
        gift.header.x = 600;
        gift.header.y = 40;
        if (!gnb.write(dir.path() + "/spr/gnb.q7spr")) return nullptr;
        // A layer without a parent is put on the running scene; one that a test has already added
        // only gets the tag, as in the mailbox test. Such a layer must already be a child of the
        // running scene, because that is the one registered under the id next.
        if (!layer->getParent()) running->addChild(layer, 0, cSceneManager::kTagSceneLayer);
        else layer->setTag(cSceneManager::kTagSceneLayer);
        cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
        scenes->_InsertScene(id, running);
        scenes->setCurSceneID(id);
        // Recorded before the bar is made, so removeTopBar takes the registration back even when
        // no bar comes out. It holds one id, so a test should stay with one shown scene.
        topBarScene = id;
        cGNB_TopUI* bar = cGNB_TopUI::node();
        if (bar) layer->addChild(bar, cGNBManager::kBarZOrder, cGNBManager::kTopUITag);
        return bar;
    }
    void removeTopBar() {
        // SCENE_NONE means that addTopBar registered nothing or has been undone already, so tests
        // without a bar leave the scene manager and the bar manager untouched here.
        if (topBarScene == SCENE_NONE) return;
        cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
        scenes->_RemoveScene(topBarScene);
        scenes->setCurSceneID(SCENE_NONE);
        topBarScene = SCENE_NONE;
        cSingleton<cGNBManager>::purgeSharedClass();
    }
    SCENE topBarScene = SCENE_NONE;
};

}  // namespace ingame_test
