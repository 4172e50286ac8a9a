// @file Fixture of the notice tests: a shown lobby and a room scene, and "spr/pop_common.q7spr" with the notice scenes.
#pragma once

#include <string>

#include "progress/cRollNoticeBox.h"
#include "support/Q7SprWriter.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Font.h"

namespace noticetest {

/// The lobby fixture of the utility tests with a recording room scene, an empty roll notice queue and a common
/// popup file holding the roll notice scenes ("<text>body" in "<_layer>layer", 400 wide), the notice box scene,
/// the blocked-account scene ("<text>title", "<text>index" authored "k_authored", "<text>index2",
/// "<btn>notice1", "<btn>notice2") and the balloon scene "tip" ("<_text>body" authored "k_auth").
class NoticeFixture : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        registerRecording({SCENE_ROOM});
        cRollNoticeBox::s_deqRollNoticeDataList.clear();
        ASSERT_TRUE(writeCommon());
    }
    void TearDown() override {
        cRollNoticeBox::s_deqRollNoticeDataList.clear();
        UtilSceneFixture::TearDown();
    }

    /// The roll notice box of the current popup layer, or null.
    cRollNoticeBox* shownBox() {
        cUiPopupLayer* layer = manager->getCurScenePopupLayer();
        return layer ? dynamic_cast<cRollNoticeBox*>(layer->getChildByTag(cRollNoticeBox::kTag)) : nullptr;
    }
    /// The text of the shown roll notice box ("" when none).
    std::string shownText() {
        cRollNoticeBox* box = shownBox();
        CCQ7Font* body = box ? box->getControlAsCCQ7Font("<text>body") : nullptr;
        return body ? body->getText().c_str() : "";
    }
    static void button(q7spr::MultiScene& m, const std::string& name, float x, float y) {
        auto& t = m.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
        t.header.x = x;
        t.header.y = y;
    }

private:
    bool writeCommon() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("btn", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        for (const char* name : {"server_roll_in", "server_roll_mission", "server_roll_mission2",
                                 "server_roll_achievements", "server_roll_collection", "server_roll_collection2"}) {
            auto& roll = w.multiScene(name, 1000);
            roll.bound(0, {0, 0}, {600, 60});
            roll.track("<_layer>layer", 4).setScript("", 100, 50, 500, 10);
            utiltest::TextTrack(roll, "<text>body", 110, 45, 490, 15);
            button(roll, "<btn>ok", 560, 30);
            if (std::string(name) == "server_roll_achievements") roll.track("<_layer>landmark", 4).setScript("", 10, 50, 60, 10);
        }
        auto& alert = w.multiScene("server_alert_ingame", 1000);
        alert.bound(0, {0, 0}, {300, 100});
        utiltest::TextTrack(alert, "<bound>", 0, 100, 300, 0);
        utiltest::TextTrack(alert, "<text>body", 20, 80, 280, 20);
        auto& blocked = w.multiScene("server_notice3", 1000);
        blocked.bound(0, {0, 0}, {500, 300});
        utiltest::TextTrack(blocked, "<text>title", 20, 290, 480, 250);
        blocked.track("<text>index", 4).setScript("<text>", 20, 240, 480, 160).option = "k_authored";
        utiltest::TextTrack(blocked, "<text>index2", 20, 150, 480, 100);
        button(blocked, "<btn>notice1", 100, 40);
        button(blocked, "<btn>notice2", 400, 40);
        auto& tip = w.multiScene("tip", 1000);
        tip.bound(0, {0, 0}, {200, 80});
        utiltest::TextTrack(tip, "<bound>", 0, 80, 200, 0);
        tip.track("<_text>body", 4).setScript("k_auth", 10, 70, 190, 10);
        return writeSpr("spr/pop_common.q7spr", w);
    }
};

}  // namespace noticetest
