// @file Fixture of the result tests: the result popup file, a font, the digits and a running scene.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "../ControllerFixture.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7UILayer.h"

namespace ingame_test {

/// Writes "spr/pop_result.q7spr" ("Reward_N" with the controls the result drives, "TimeLine" with the bonus
/// buttons), "spr/num.q7spr" and a font into a temporary folder searched first.
class ResultFixture : public ControllerFixture {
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
    }
    void TearDown() override {
        CCQ7UILayer::s_defaultFontName = fontName;
        Q7FileUtils::ClearSearchPath();
        ControllerFixture::TearDown();
    }

    void writeFiles() {
        Q7SprWriter pop;
        pop.sheet(32, 16);
        pop.scene("plain", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        pop.scene("x3", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        auto& reward = pop.multiScene("Reward_N", 1000);
        reward.bound(0, {0, 0}, {800, 600});
        for (const char* number : {"<imgNum>score_number", "<imgNum>score_number_defeated", "<imgNum>coin_number",
                                   "<imgNum>exp_number"}) {
            auto& t = reward.track(number, 4);
            t.setScript("imgnum", 100, 10, 250, 40);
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
        addResultScenes(pop);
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
        for (const char* glyph : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", "-", "_"})
            glyphs.track(glyph, 1).scene = 0;
        ASSERT_TRUE(digits.write(dir.path() + "/spr/num.q7spr"));

        FILE* file = std::fopen((dir.path() + "/tovi.ttf").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fputs("font", file);
        std::fclose(file);
    }

    /// Further scenes of "spr/pop_result.q7spr" for a derived fixture.
    virtual void addResultScenes(Q7SprWriter&) {}

    testsupport::ScopedTempDir dir;
    std::string fontName;
    gfx::Scene* running = nullptr;
};

}  // namespace ingame_test
