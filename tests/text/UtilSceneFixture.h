// @file Fixture of the utility tests that show popups: a scene manager with a shown lobby, popup files and texts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/SceneManagerTestSupport.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cUiPopupLayer.h"
#include "ui/FakeFontFolder.h"

namespace utiltest {

/// A text track of the UI layers (a font control) over the rectangle.
inline void TextTrack(q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
    m.track(name, 4).setScript("<text>", l, t, r, b);
}
/// A control track of the first scene with its position (buttons and sprites, by the name's prefix).
inline void ButtonTrack(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
}
/// A plain layer track over the rectangle.
inline void LayerTrack(q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
    m.track(name, 4).setScript("", l, t, r, b);
}

/// The scene manager fixture with a recording lobby shown and current, a resource folder holding
/// "spr/pop_common.q7spr" ("NoTitle_OneLine" with "<text>1"; "server_alert_ingame" with "<text>body";
/// "CommonPopup1" with title, body, "<btn>yesBtn" and "<btn>noBtn" and their captions) and
/// "spr/My_Item_card.q7spr" ("Card_stat" with the two stat texts; "help_balloon" with "<text>body"), a fake
/// default font, and `loadTexts` for the string table.
class UtilSceneFixture : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        ASSERT_TRUE(m_fonts.make((m_root.path() + "/font_XXXXXX").c_str()));
        m_savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = m_fonts.fontPath;
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((m_root.path() + "/").c_str());
        ASSERT_TRUE(writePopupFiles());
        registerRecording({SCENE_LOBBY});
        showScene(SCENE_LOBBY);
        gStrTable = cSingleton<cStringTable>::sharedClass();  // as the start-up sets it
    }
    void TearDown() override {
        cSingleton<cStringTable>::purgeSharedClass();
        gStrTable = nullptr;
        SceneManagerFixture::TearDown();
        Q7FileUtils::ResetForTest();
        CCQ7UILayer::s_defaultFontName = m_savedFont;
    }

    /// The string table holds exactly these entries (key, text).
    void loadTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        writeFile("Data/ADD_ALL_EX", fixture::TextsFile(texts));
        ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    }
    /// Writes bytes to the resource folder + relative (the folders exist or are made).
    bool writeFile(const std::string& relative, const std::string& bytes) {
        const std::string path = m_root.path() + "/" + relative;
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        return Q7SprWriter::writeText(path, bytes);
    }
    /// Writes a ".q7spr" document to the resource folder + relative.
    bool writeSpr(const std::string& relative, const Q7SprWriter& w) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(m_root.path() + "/" + relative).parent_path(), error);
        return w.write(m_root.path() + "/" + relative);
    }
    const std::string& root() const { return m_root.path(); }
    scenemgr_test::RecordingScene* lobby() { return recording(SCENE_LOBBY); }
    /// The lobby's popup layer.
    gfx::Node* popups() { return lobby()->getPopupLayer(); }
    /// A new parent on the popup layer holding a 40 x 20 anchor at (600, 300); answers the anchor.
    gfx::Node* balloonAnchor(gfx::Node*& parent) {
        parent = gfx::Node::create();
        popups()->addChild(parent);
        gfx::Node* anchor = gfx::Node::create();
        anchor->setContentSize(gfx::Size(40, 20));
        anchor->setPosition(gfx::Vec2(600, 300));
        parent->addChild(anchor);
        return anchor;
    }
    /// Frames of 0.05 s covering `seconds`.
    static void step(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) gfx::test::stepFrame(0.05f);
    }

private:
    bool writePopupFiles() {
        Q7SprWriter common;
        common.sheet(32, 16);
        common.scene("bg", 500).cell(-150, -50, 150, 50, -1, 0).bound(0, {-150, -50}, {150, 50});
        auto& bar = common.multiScene("NoTitle_OneLine", 1000);
        bar.bound(0, {0, 0}, {400, 60});
        TextTrack(bar, "<text>1", 10, 50, 390, 10);
        auto& alert = common.multiScene("server_alert_ingame", 1000);
        alert.bound(0, {0, 0}, {300, 100});
        TextTrack(alert, "<bound>", 0, 100, 300, 0);
        TextTrack(alert, "<text>body", 20, 80, 280, 20);
        auto& ask = common.multiScene("CommonPopup1", 1000);
        ask.bound(0, {0, 0}, {400, 200});
        TextTrack(ask, "<bound>", 0, 200, 400, 0);
        TextTrack(ask, "<text>title", 20, 190, 380, 160);
        TextTrack(ask, "<text>body", 20, 150, 380, 70);
        for (const auto& button : {std::make_pair("yes", 250.0f), std::make_pair("no", 100.0f)}) {
            auto& track = ask.track(std::string("<btn>") + button.first + "Btn", 1);
            track.scene = 0;
            track.hasHeader = true;
            track.header.x = button.second;
            track.header.y = 30;
            TextTrack(ask, std::string("<_text>") + button.first + "BtnText", static_cast<int>(button.second) - 60, 45,
                      static_cast<int>(button.second) + 60, 15);
        }
        Q7SprWriter card;
        card.sheet(32, 16);
        auto& stat = card.multiScene("Card_stat", 1000);
        stat.bound(0, {0, 0}, {200, 80});
        TextTrack(stat, "<_text>stat txt01", 10, 70, 190, 45);
        TextTrack(stat, "<_text>stat txt02", 10, 35, 190, 10);
        auto& help = card.multiScene("help_balloon", 1000);
        help.bound(0, {0, 0}, {200, 80});
        TextTrack(help, "<bound>", 0, 80, 200, 0);
        TextTrack(help, "<text>body", 10, 70, 190, 10);
        return writeSpr("spr/pop_common.q7spr", common) && writeSpr("spr/My_Item_card.q7spr", card);
    }

    testsupport::ScopedTempDir m_root{"util_scene"};  ///< the resource folder
    FakeFontFolder m_fonts;                          ///< the default font
    std::string m_savedFont;                         ///< the default font before the test
};

}  // namespace utiltest
