// @file Fixture of the tutorial runtime and overlay tests: a shown lobby, the tutorial manager (with its runtime and
// Lua state), the overlay's sprite file and step scripts under "Script/".
#pragma once

#include <string>

extern "C" {
#include <lua.h>
}

#include "script/CScriptMgr.h"
#include "script/LuaGlobal.h"
#include "script/cScriptLayer.h"
#include "script/cScriptSystem.h"
#include "text/UtilTablesFixture.h"

namespace scripttest {

class TutorialOverlayFixture : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("dot", 500).cell(-4, -4, 4, 4, -1, 0).bound(0, {-4, -4}, {4, 4});
        for (const char* name : {"talk", "talk_left", "talk_left1", "talk_right", "TutorialReward", "Eft_Touch"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {300, 100});
            utiltest::TextTrack(m, "<bound>", 0, 100, 300, 0);
            utiltest::TextTrack(m, "<text>body", 10, 90, 290, 10);
            m.track("<scene>touch", 1).scene = 0;
            m.track("<btn>okBtn", 1).scene = 0;
        }
        for (const char* name : {"character_left", "character_right"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {100, 100});
            m.track("<layer>character", 4).setScript("", 0, 100, 100, 0);
        }
        for (const char* name : {"face", "face2"}) w.multiScene(name, 1000).bound(0, {0, 0}, {50, 50});
        auto& stop = w.multiScene("btn_stop", 1000);
        stop.bound(0, {0, 0}, {100, 40});
        stop.track("<btn>stop", 1).scene = 0;
        utiltest::TextTrack(stop, "<_text>stop", 0, 40, 100, 0);
        for (const char* name : {"TutorialPopup", "TutorialPopup_1"}) {
            auto& box = w.multiScene(name, 1000);
            box.bound(0, {0, 0}, {300, 100});
            utiltest::TextTrack(box, "<text>body", 10, 90, 290, 10);
            box.track("<btn>yesBtn", 1).scene = 0;
            box.track("<btn>noBtn", 1).scene = 0;
        }
        ASSERT_TRUE(writeSpr("spr/tutorial.q7spr", w));
        loadTexts({{"k1", "Hello ##TUTORIAL_USER_NAME##, ##TUTORIAL_USER_NAME##!"}});
        tutorials = new CScriptMgr;
        runtime = tutorials->getScriptSystem();
    }
    void TearDown() override {
        cScriptSystem::setTutorialUserName("");
        delete tutorials;
        UtilTablesFixture::TearDown();
    }
    /// Writes the step script "Script/<name>".
    void writeStep(const std::string& name, const std::string& text) { ASSERT_TRUE(writeFile("Script/" + name, text)); }
    /// A Lua global of the tutorial state as a number (0 when unset).
    static double global(const char* name) { return scripttest::luaGlobal(name); }
    /// One tutorial tick of dt seconds.
    void tick(float dt = CScriptMgr::kTickInterval) { runtime->Update(CScriptMgr::kTickStep, dt); }
    /// The out-game overlay on the lobby (an out-game tutorial in use).
    cScriptLayer* showOverlay() {
        tutorials->SetUseOutGameScript(true);
        return cScriptSystem::getOutGameScriptLayer();
    }

    CScriptMgr* tutorials = nullptr;
    cScriptSystem* runtime = nullptr;
};

}  // namespace scripttest
