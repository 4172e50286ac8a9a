// @file Fixture of the chat window tests: "spr/ChatUI.q7spr" with the window, rows and report popup scenes, the
// own user seated in the room.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "ControllerFixture.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cRoom.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/scene/cChatUiLayer.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7UILayer.h"

namespace chat_test {

using ingame_test::ControllerFixture;

// Builds a small sprite file and font stub in a temporary directory, so chat tests can open the
// real window without the game's assets. SetUp registers the directory as a search path, points
// the shared default font at it, writes the files, then empties the chat and report lists and
// seats the user. Tests then create a window with makeWindow, fill its input with type and make
// chat entries with line. The lists, option, room and font name are process-wide, so TearDown puts
// them back before the next test.
class ChatLayerTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        ::mkdir((dir.path() + "/Data").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        // Saved before the next line overwrites the static name; TearDown needs this copy to
        // restore it.
        fontName = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
        writeFiles();
        global = cSingleton<cGlobal>::sharedClass();
        global->m_chatList.clear();
        global->m_ReportTargetList.clear();
        option()->setIsChatCutoff(false);
        seatMe(true);
    }
    void TearDown() override {
        global->m_chatList.clear();
        global->m_ReportTargetList.clear();
        option()->setIsChatCutoff(false);
        cSingleton<cRoom>::sharedClass()->ClearPlayerInfo(false);
        CCQ7UILayer::s_defaultFontName = fontName;
        Q7FileUtils::ClearSearchPath();
        ControllerFixture::TearDown();
    }
    cOption* option() { return cSingleton<cGlobal>::sharedClass()->getOption(); }

    /// Puts the user on seat 0 of the room (or empties it).
    void seatMe(bool seated) {
        cRoom* room = cSingleton<cRoom>::sharedClass();
        // Clearing first makes repeated calls independent: seatMe(false) after seatMe(true) leaves
        // no trace of user 9001, and seat 0 then holds a record with userUID 0.
        room->ClearPlayerInfo(false);
        room->setMyPosPNum(2);
        USERINFO user{};
        user.userUID = seated ? 9001 : 0;
        user.UNum = 1;
        room->SetPlayerInfo(0, &user, nullptr, nullptr);
    }

    void writeFiles() {
        Q7SprWriter spr;
        spr.sheet(32, 16);
        auto& plain = spr.scene("plain", 500);
        plain.cell(0, 0, 40, 20, -1, 0);
        plain.bound(0, {0, 0}, {40, 20});
        spr.multiScene("chatBody", 1000).bound(0, {0, 0}, {600, 400});
        auto& input = spr.multiScene("chat_input", 1000);
        input.bound(0, {0, 0}, {600, 60});
        for (const char* name : {"<btn>send", "<btn>cancle", "<btn>erase", "<btn>112", "<btn>ok", "<btn>chatoff",
                                 "<btn>chaton", "<btn>player", "<btn>clan", "<btn>friend", "<scene>ds_send",
                                 "<scene>112"}) {
            // Scene 0 is "plain", the first scene added to the writer, so that scene has to stay
            // first or these buttons point elsewhere.
            auto& t = input.track(name, 1);
            t.scene = 0;
            t.hasHeader = true;
        }
        input.track("<text>chat", 4).setScript("scrolltype:auto", 0, 30, 300, 0);
        auto& row = spr.multiScene("chat_field", 1000);
        row.bound(0, {0, 0}, {400, 30});
        row.track("<text>chatfield", 4).setScript("scrolltype:auto", 0, 30, 400, 0);
        auto& pop = spr.multiScene("pop_112", 1000);
        pop.bound(0, {0, 0}, {300, 300});
        pop.track("<layer>List", 4).setScript("", 0, 200, 280, 0);
        pop.track("<text>title", 4).setScript("scrolltype:auto", 0, 30, 200, 0);
        auto& slot = spr.multiScene("pop_112slot", 1000);
        slot.bound(0, {0, 0}, {280, 40});
        slot.track("<text>id", 4).setScript("scrolltype:auto", 0, 40, 280, 0);
        for (const char* tip : {"Qchat_tip2", "Qchat_tip3"}) spr.multiScene(tip, 1000).bound(0, {0, 0}, {200, 60});
        // A failed ASSERT returns from writeFiles alone, which is why this helper has to return
        // void.
        ASSERT_TRUE(spr.write(dir.path() + "/spr/ChatUI.q7spr"));
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a window asks for the font.
        std::ofstream(dir.path() + "/tovi.ttf") << "font";
    }

    gfx::RefPtr<cChatUiLayer> makeWindow() {
        // The RefPtr holds the window while InitChatUiLayer runs; the caller has to keep the
        // returned pointer for as long as it uses the window.
        gfx::RefPtr<cChatUiLayer> window(cChatUiLayer::node());
        window->InitChatUiLayer();
        return window;
    }
    static void type(cChatUiLayer* window, const std::string& text) {
        ASSERT_NE(nullptr, window->getTextField());
        // Sets the field's text directly, with no keyboard events involved.
        window->getTextField()->setTitle(text.c_str());
    }
    static _ChatInfo line(const std::string& name, int64_t uid, const std::string& text, int kind = 1) {
        _ChatInfo entry;
        entry.name = name;
        entry.text = text;
        entry.userUID = uid;
        entry.chatKind = kind;
        return entry;
    }

    testsupport::ScopedTempDir dir;
    std::string fontName;
    cGlobal* global = nullptr;
};

}  // namespace chat_test
