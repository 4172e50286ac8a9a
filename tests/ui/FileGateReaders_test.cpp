// @file The readers of names from data and scripts, each given the table of escapes: the character token's game UI,
// a UI file's file links, the language merge of the string table, the string table's font names and a sprite's
// sound-track names. None reads (or hands on) a file planted outside its search folder, or under a refused name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "UILayerFixture.h"
#include "host/engine/AudioEngine.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "support/EscapeNames.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7AudioHelper.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Sprite.h"

namespace {

using testsupport::EscapeFolder;

/// A sprite file every reader of sprites would show: scene "s" and multi-scene "m".
std::string PlantedSprite() {
    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("s", 500).cell(0, 0, 8, 8, -1, 0).bound(0, {0, 0}, {8, 8});
    auto& m = w.multiScene("m", 500);
    m.bound(0, {0, 0}, {8, 8});
    m.track("body", 1).scene = 0;
    return w.json();
}

/// A string table whose entry `key` shows `text` in the font `font`.
std::string TableOf(const std::string& key, const std::string& text, const std::string& font) {
    fixture::FileEntry entry;
    entry.key = key;
    entry.text = text;
    entry.font = font;
    return fixture::CurrentFormat({{entry}});
}

class FileGateReadersTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        Q7LogCapture::Start();  // every refusal and miss logs a line
    }
    void TearDown() override {
        Q7LogCapture::Stop();
        gfx::AudioEngine::clearCallLog();
        Q7FileUtils::ResetForTest();
        UILayerFixture::TearDown();
    }
};

TEST_F(FileGateReadersTest, TheCharacterTokensGameUIOpensNoEscape) {
    EscapeFolder escapes("token_escapes");
    escapes.plant(PlantedSprite());
    escapes.writeInside("inside.q7spr", PlantedSprite());
    Q7FileUtils::addSearchPath(escapes.folder().c_str(), 2, 3);
    for (const EscapeFolder::Row& row : escapes.rows()) {
        EXPECT_EQ(CCQ7CharacterToken::createGameUI(row.given.c_str(), "m"), nullptr) << row.what;
    }
    EXPECT_NE(CCQ7CharacterToken::createGameUI("inside.q7spr", "m"), nullptr) << "the control";
}

TEST_F(FileGateReadersTest, AUIFilesLinksOpenNoEscape) {
    // The UI file "ui/main.q7spr" links its scene controls to other files, resolved against its folder.
    EscapeFolder escapes("link_escapes", "ui/");
    escapes.plant(PlantedSprite());
    escapes.writeInside("inside.q7spr", PlantedSprite());
    const std::vector<EscapeFolder::Row> rows = escapes.rows();
    Q7SprWriter ui;
    ui.sheet(8, 8);
    auto& main = ui.multiScene("main", 1000);
    main.bound(0, {0, 0}, {400, 300});
    for (size_t i = 0; i <= rows.size(); ++i) {
        auto& track = main.track("<scene>link" + std::to_string(i), 4);
        track.setScript("<scene>", 0, 0, 40, 40);
        track.option = (i < rows.size() ? rows[i].given : std::string("inside.q7spr")) + "#s";
    }
    escapes.writeInside("main.q7spr", ui.json());
    Q7FileUtils::addSearchPath(escapes.folder().c_str(), 2, 3);

    CommandProbe<CCQ7UILayer>* layer = CommandProbe<CCQ7UILayer>::build("ui/main.q7spr", "main");
    ASSERT_NE(layer, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(layer->getControl("<scene>link" + std::to_string(i)), nullptr) << rows[i].what;
    }
    EXPECT_NE(layer->getControl("<scene>link" + std::to_string(rows.size())), nullptr) << "the control";
}

TEST_F(FileGateReadersTest, TheStringTablesLanguageMergeReadsNoEscape) {
    EscapeFolder escapes("language_escapes", "Data/default/", "_EX.lang");
    escapes.plant(TableOf("planted", "from outside", "font/a.ttf"));
    escapes.writeInside("en", TableOf("planted", "inside", "font/a.ttf"));
    Q7FileUtils::SetResourcePath(escapes.folder().c_str());
    for (const EscapeFolder::Row& row : escapes.rows()) {
        cStringTable table;
        EXPECT_FALSE(table.IntegratedString(row.given.c_str())) << row.what;
        EXPECT_EQ(table.getTableData("planted"), nullptr) << row.what;
    }
    cStringTable table;
    ASSERT_TRUE(table.IntegratedString("en")) << "the control";
    EXPECT_STREQ(table.getTableData("planted")->text, "inside");
}

TEST_F(FileGateReadersTest, TheStringTablesFontNamesOpenNoEscape) {
    EscapeFolder escapes("font_escapes");
    escapes.plant("font");  // any readable file is a font
    escapes.writeInside("font/inside.ttf", "font");
    Q7FileUtils::SetResourcePath(escapes.folder().c_str());
    std::vector<fixture::FileEntry> entries;
    const std::vector<EscapeFolder::Row> rows = escapes.rows();
    for (size_t i = 0; i <= rows.size(); ++i) {
        fixture::FileEntry entry;
        entry.key = "key" + std::to_string(i);
        entry.text = "text";
        entry.font = i < rows.size() ? rows[i].given : std::string("font/inside.ttf");
        // A font name of the file holds at most 255 bytes (its length is one byte): the longest row does not fit.
        if (entry.font.size() <= 255) entries.push_back(entry);
    }
    EscapeFolder::write(escapes.folder() + "Data/table", fixture::CurrentFormat({entries}));
    gStrTable = cStringTable::sharedClass();
    ASSERT_TRUE(gStrTable->load("Data/table"));

    for (const fixture::FileEntry& entry : entries) {
        CCQ7FontEx* font = CCQ7FontEx::fontWithFile("font/inside.ttf", 20.0f, 0);
        ASSERT_NE(font, nullptr);
        font->setFontChange(entry.key.c_str(), true);
        const bool control = entry.font == "font/inside.ttf";
        EXPECT_EQ(font->getQ7Font() != nullptr, control) << entry.font;
    }
    cStringTable::purgeSharedClass();
}

TEST_F(FileGateReadersTest, ASpritesSoundTrackNamesReachTheEngineAsNoEscape) {
    EscapeFolder escapes("sound_escapes");
    escapes.plant("ogg");
    escapes.writeInside("inside.ogg", "ogg");
    const std::vector<EscapeFolder::Row> rows = escapes.rows();
    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("s", 1000).cell(0, 0, 8, 8, -1, 0);
    auto& m = w.multiScene("sounds", 1000);
    m.bound(0, {0, 0}, {8, 8});
    auto& track = m.track("<scene>sounds", 1);
    track.scene = 0;
    for (const EscapeFolder::Row& row : rows) track.sound(100, row.given);
    track.sound(100, "inside.ogg");
    escapes.writeInside("sounds.q7spr", w.json());
    Q7FileUtils::SetResourcePath(escapes.folder().c_str());
    CCQ7AudioHelper::sharedHelper()->setSEOn(true);
    gfx::AudioEngine::clearCallLog();

    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile("sounds.q7spr", "sounds");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    sprite->setEnablePlaySound(true);
    sprite->playAnimation();
    gfx::test::stepFrames(4, 0.1f);

    std::vector<std::string> played;
    for (const auto& call : gfx::AudioEngine::getCallLog()) {
        if (call.op == "playEffect") played.push_back(call.path);
    }
    ASSERT_EQ(played.size(), rows.size() + 1) << "every event reaches the engine";
    for (const std::string& path : played) {
        std::error_code error;
        if (path == escapes.folder() + "inside.ogg") continue;  // the control, found in the folder
        EXPECT_FALSE(std::filesystem::exists(path, error)) << "the engine is handed a planted file: " << path;
    }
    EXPECT_NE(std::find(played.begin(), played.end(), escapes.folder() + "inside.ogg"), played.end());
}

}  // namespace
