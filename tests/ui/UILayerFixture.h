// @file Shared pieces of the UI layer tests: a running scene, a fake default font, scene tracks and a command probe.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FakeFontFolder.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7XSprAni.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "support/TempPath.h"
#include "text/cStringTable.h"
#include "ui/CCQ7UILayer.h"

/// Records what reaches `onCommand` and the handler children of any UI layer class; a handler
/// whose track is named in `claim` sets the handled flag.
template <class Layer>
class CommandProbe : public Layer {
public:
    static CommandProbe* build(const std::string& file, const char* scene) {
        CommandProbe* layer = new CommandProbe();
        if (layer->initWithMultiSceneOfFile(file.c_str(), scene)) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }
    void onCommand(gfx::Node* sender, const char* command) override {
        commands.push_back(command);
        senders.push_back(sender);
    }
    /// Each offer as "command|handler track name".
    void onCommandHandler(gfx::Node*, const char* command, const XTrackData* track, bool& handled) override {
        handlers.push_back(std::string(command) + "|" + (track ? track->name : "null"));
        if (track && track->name == claim) handled = true;
    }
    std::vector<std::string> commands;
    std::vector<gfx::Node*> senders;
    std::vector<std::string> handlers;
    std::string claim;
};

/// Counts the calls of an end target (a play end or an action end) and keeps the last node.
struct EndProbe : gfx::Ref {
    void onEnd(gfx::Node* node) {
        ++ends;
        last = node;
    }
    int ends = 0;
    gfx::Node* last = nullptr;
};

/// A scene track showing `scene` at (x, y).
inline void addSceneTrack(q7spr::MultiScene& m, const std::string& name, int scene, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = scene;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
}

/// A writer on a 32 x 16 sheet with scene 0 "okScene" (a 100 x 40 button with its "<bound>")
/// and scene 1 "bgScene" (a 400 x 300 panel).
inline Q7SprWriter buttonAndPanelWriter() {
    Q7SprWriter w;
    w.sheet(32, 16);
    auto& ok = w.scene("okScene", 500);
    ok.cell(0, 0, 100, 40, -1, 0);
    ok.bound(0, {0, 0}, {100, 40});
    auto& bg = w.scene("bgScene", 500);
    bg.cell(0, 0, 400, 300, -1, 0);
    return w;
}

/// A 400 x 300 multi-scene `name` of a `buttonAndPanelWriter` file: 100 x 40 buttons "<btn>a",
/// "<btn>gap", "<btn>b" and "<btn>c" (centres x 60, 160, 260 and 370, y 120), the 100 x 40 sprite
/// "<scene>bar" (centre (60, 40)) and the 400 x 300 sprite "<scene>panel" at (0, 0).
inline q7spr::MultiScene& buttonRowScene(Q7SprWriter& w, const std::string& name) {
    auto& m = w.multiScene(name, 1000);
    m.bound(0, {0, 0}, {400, 300});
    addSceneTrack(m, "<btn>a", 0, 10, 100);
    addSceneTrack(m, "<btn>gap", 0, 110, 100);
    addSceneTrack(m, "<btn>b", 0, 210, 100);
    addSceneTrack(m, "<btn>c", 0, 320, 100);
    addSceneTrack(m, "<scene>bar", 0, 10, 20);
    addSceneTrack(m, "<scene>panel", 1, 0, 0);
    return m;
}

/// The digit file "spr/num.q7spr" of the folder (multi-scene "digits" with glyphs "1" and "2" of 20 x 30), the
/// folder added as a search path.
inline bool writeDigitFile(const testsupport::ScopedTempDir& dir) {
    Q7SprWriter digits;
    digits.sheet(32, 16);
    digits.scene("digit", 300).cell(0, 0, 20, 30, -1, 0).bound(0, {0, 0}, {20, 30});
    auto& glyphs = digits.multiScene("digits", 300);
    for (const char* name : {"1", "2"}) glyphs.track(name, 1).scene = 0;
    if (::mkdir(dir.file("spr").c_str(), 0700) != 0 || !digits.write(dir.file("spr/num.q7spr"))) return false;
    Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 0, 0);
    return true;
}

/// A fresh engine with a 1280 x 720 logical window and a running scene. `installDefaultFont`
/// makes a fake font file the UI layers' default font and `writeSpr` a ".q7spr" fixture file;
/// TearDown restores the font, removes every file of `writeSpr` and `tempFile` and resets the engine.
class UILayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        if (m_stringTableInstalled) cStringTable::purgeSharedClass();
        for (const std::string& path : m_tempFiles) std::remove(path.c_str());
        m_tempFiles.clear();
        if (m_fontInstalled) {
            CCQ7UILayer::s_defaultFontName = m_savedFont;
            std::remove(fonts.fontPath.c_str());
            m_fontInstalled = false;
        }
        gfx::test::resetEngine();
    }
    /// `tag` names the temporary font folder.
    bool installDefaultFont(const std::string& tag) {
        if (!fonts.make((::testing::TempDir() + "orvith_" + tag + "_XXXXXX").c_str())) return false;
        m_savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = fonts.fontPath;
        m_fontInstalled = true;
        return true;
    }

    /// An empty string table as the program's (texts of extended controls show their keys).
    void installStringTable() {
        gStrTable = cStringTable::sharedClass();
        m_stringTableInstalled = true;
    }

    /// A per-process path made from `name`, removed by TearDown.
    std::string tempFile(const std::string& name) {
        m_tempFiles.push_back(testsupport::TempPath(name));
        return m_tempFiles.back();
    }
    /// Writes `w` to `tempFile(name)`; the path is kept in `file`.
    bool writeSpr(const std::string& name, const Q7SprWriter& w) {
        file = tempFile(name);
        return w.write(file);
    }

    gfx::Scene* scene = nullptr;
    FakeFontFolder fonts;
    std::string file;  ///< the fixture file of `writeSpr`

private:
    std::vector<std::string> m_tempFiles;  ///< files TearDown removes
    std::string m_savedFont;
    bool m_fontInstalled = false;
    bool m_stringTableInstalled = false;
};
