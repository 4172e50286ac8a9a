// @file Tests of the log of elements a screen looks up and its file lacks: once per element, by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UILayerFixture.h"
#include "host/render/Q7Log.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/MissingElementLog.h"

namespace {

class MissingElementLogTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        MissingElementLog::forget();
        Q7SprWriter w = buttonAndPanelWriter();
        buttonRowScene(w, "row").track("<_handler>h", 4).setScript("<handler>", 0, 40, 100, 0);
        ASSERT_TRUE(writeSpr("MissingElementLog_test.q7spr", w));
        Q7LogCapture::Start();
    }
    void TearDown() override {
        Q7LogCapture::Stop();
        MissingElementLog::forget();
        UILayerFixture::TearDown();
    }

    /// The captured lines that name a missing element.
    static std::vector<std::string> missingLines() {
        std::vector<std::string> out;
        for (const std::string& line : Q7LogCapture::Lines())
            if (line.find("no element") != std::string::npos) out.push_back(line);
        return out;
    }
};

// A control the layer's multi-scene lacks is logged once, with its name, file and multi-scene; controls of the
// file (a button, a handler track without a node) and empty names are not.
TEST_F(MissingElementLogTest, AControlTheFileLacksIsLoggedOnceByName) {
    CCQ7UILayer* layer = CCQ7UILayer::simpleUI(file.c_str(), "row");
    ASSERT_NE(nullptr, layer);
    for (const char* name : {"<btn>a", "<_handler>h", "", "<text>absent", "<text>absent"}) layer->getControl(name);
    EXPECT_EQ(nullptr, layer->getControlAsCCQ7Font("<text>absent"));
    layer->getControl("<scene>gone");
    const std::vector<std::string> lines = missingLines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("CCQ7UILayer: no element \"<text>absent\" in \"" + file + "\" \"row\"", lines[0]);
    EXPECT_NE(std::string::npos, lines[1].find("\"<scene>gone\"")) << lines[1];
}

// A scene or multi-scene selected by a name the file lacks is logged once per kind and name.
TEST_F(MissingElementLogTest, ASceneOrMultiSceneTheFileLacksIsLoggedOnce) {
    for (int round = 0; round < 2; ++round) {
        CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), "row");
        ASSERT_NE(nullptr, sprite);
        scene->addChild(sprite);
        EXPECT_TRUE(sprite->setSceneWithName("okScene", false));
        EXPECT_FALSE(sprite->setSceneWithName("noScene", false));
        EXPECT_FALSE(sprite->setMultiSceneWithName("noMulti", false));
    }
    const std::vector<std::string> lines = missingLines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("CCQ7Sprite: no element \"noScene\" in \"" + file + "\" (scene)", lines[0]);
    EXPECT_EQ("CCQ7Sprite: no element \"noMulti\" in \"" + file + "\" (multi-scene)", lines[1]);
}

// An authored file a screen opens and the package does not hold is logged once by name, whatever opens it (a
// sprite, a UI layer); a file that is there is not, nor one that is there but damaged (its reader names it).
TEST_F(MissingElementLogTest, AFileTheScreensOpenThatIsNotThereIsLoggedOnceByName) {
    const std::string damaged = tempFile("MissingElementLog_damaged.q7spr");
    ASSERT_TRUE(Q7SprWriter::writeText(damaged, "not a document"));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(nullptr, CCQ7Sprite::spriteMultiSceneWithFile("spr/MissingElementLog_none.q7spr", "row"));
        EXPECT_EQ(nullptr, CCQ7UILayer::simpleUI("spr/MissingElementLog_none.q7spr", "row"));
        EXPECT_EQ(nullptr, CCQ7Sprite::spriteMultiSceneWithFile(damaged.c_str(), "row"));
        EXPECT_NE(nullptr, CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), "row"));
    }
    std::vector<std::string> lines;
    for (const std::string& line : Q7LogCapture::Lines())
        if (line.find("no file") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(std::vector<std::string>{"CCQ7Sprite: no file \"spr/MissingElementLog_none.q7spr\""}, lines);
}

}  // namespace
