// @file The easy-mode hint balloon on the game scene and its switch-off question.
#include "ingame/scene/cEasyModeInfoPopup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "GameFlowFixture.h"
#include "core/SceneTypes.h"
#include "core/cSceneManager.h"
#include "host/engine/Director.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cUiPopupLayer.h"

using namespace ingame_test;

namespace {

// Writes a small alarm sprite file, a one-entry string table and a font into the test directory,
// then makes the scene current with a popup layer on it. The balloon is requested through a static
// call that is given no scene, so the scene manager singleton must hold the scene and SCENE_INGAME
// beforehand.
class EasyModeInfoPopupTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ::mkdir((dir->path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        Q7SprWriter alarm;
        alarm.sheet(32, 16);
        alarm.scene("cell", 500).cell(0, 0, 10, 10, -1, 0).bound(0, {0, 0}, {10, 10});
        auto& talk = alarm.multiScene("talk", 1000);
        talk.bound(0, {0, 0}, {100, 50});
        talk.track("<text>tip", 4).setScript("k_none", 0, 0, 100, 20);
        ASSERT_TRUE(alarm.write(dir->path() + "/spr/alarm.q7spr"));
        const std::string bytes = fixture::TextsFile({{"k_hint", "Build here"}});
        writeTextsAndFont(bytes);
        // Both globals are saved before they are replaced, because TearDown puts them back.
        // Without that, gStrTable would still point at the strings member after the fixture is
        // destroyed.
        savedFont = CCQ7UILayer::s_defaultFontName;
        savedStrings = gStrTable;
        CCQ7UILayer::s_defaultFontName = dir->path() + "/tovi.ttf";
        ASSERT_TRUE(strings.load((dir->path() + "/ADD_ALL_EX").c_str()));
        gStrTable = &strings;
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running);
        running->addChild(scene.get());
        popups = cUiPopupLayer::create();
        scene->setPopupLayer(popups);
        scene->addChild(popups);
        scenes = cSingleton<cSceneManager>::sharedClass();
        scenes->setCurScene(scene.get());
        scenes->setCurSceneID(SCENE_INGAME);
    }
    void TearDown() override {
        // The scene manager is a singleton that outlives the test, so it must let go of the scene
        // and its id before the fixture ends.
        scenes->setCurScene(nullptr);
        scenes->setCurSceneID(SCENE_NONE);
        scene->removeFromParent();
        CCQ7UILayer::s_defaultFontName = savedFont;
        gStrTable = savedStrings;
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }
    cEasyModeInfoPopup* balloon() const {
        // Null means either that no child has the tag or that the tagged child is of another type.
        return dynamic_cast<cEasyModeInfoPopup*>(scene->getChildByTag(cEasyModeInfoPopup::kBalloonTag));
    }

    cStringTable strings;
    std::string savedFont;
    cStringTable* savedStrings = nullptr;
    gfx::Scene* running = nullptr;
    cUiPopupLayer* popups = nullptr;
    cSceneManager* scenes = nullptr;
};

}  // namespace

TEST_F(EasyModeInfoPopupTest, OneBalloonShowsTheHintAndFadesAwayAfterItsSeconds) {
    cEasyModeInfoPopup* first = cEasyModeInfoPopup::ShowEasyModeInfoPopup(3, false, 2.0f, "k_hint");
    ASSERT_NE(nullptr, first);
    cEasyModeInfoPopup* second = cEasyModeInfoPopup::ShowEasyModeInfoPopup(4, true, 2.0f, "k_hint");
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(second, balloon()) << "the new balloon replaces the old";
    // Counted by type over the children, since a lookup by tag yields one node and would hide an
    // old balloon left beside the new one.
    int shown = 0;
    for (gfx::Node* child : scene->getChildren())
        if (dynamic_cast<cEasyModeInfoPopup*>(child)) ++shown;
    EXPECT_EQ(1, shown);
    EXPECT_EQ(4, second->getHintType());
    auto* tip = dynamic_cast<CCQ7Font*>(second->getControl("<text>tip"));
    ASSERT_NE(nullptr, tip);
    EXPECT_STREQ("Build here", tip->getText().c_str());
    // 1900 ms is just short of the 2.0 s given above. With the next 1200 ms the total is 3100 ms,
    // past the 2800 ms at which the fade ends.
    advance(1900);
    EXPECT_EQ(second, balloon());
    advance(1200);  // 2 s, then the 0.8 s fade
    EXPECT_EQ(nullptr, balloon());
    // Outside the game scene nothing shows.
    scenes->setCurSceneID(SCENE_NONE);
    EXPECT_EQ(nullptr, cEasyModeInfoPopup::ShowEasyModeInfoPopup(3, false, 2.0f, "k_hint"));
}

TEST_F(EasyModeInfoPopupTest, StopAsksAndAnyAnswerTakesTheBalloonAway) {
    // No time is advanced in this test, so the 5 seconds cannot run out and the balloon can go
    // away only through the answer.
    cEasyModeInfoPopup* shown = cEasyModeInfoPopup::ShowEasyModeInfoPopup(3, false, 5.0f, "k_hint");
    ASSERT_NE(nullptr, shown);
    shown->OnCommand(nullptr, const_cast<char*>("<btn>stop"));
    // The question is looked up on the popup layer, while the balloon is a direct child of the
    // scene.
    auto* question = dynamic_cast<cEasyModeMsgPopup*>(popups->getChildByTag(cEasyModeMsgPopup::kTag));
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(shown, balloon()) << "the balloon stays while the question is open";
    question->OnCommand(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_EQ(nullptr, balloon());
    // Without a popup layer there is no question.
    scene->setPopupLayer(nullptr);
    EXPECT_EQ(nullptr, cEasyModeMsgPopup::ShowMessagePopup());
}
