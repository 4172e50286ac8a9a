// @file The sound files the roulette and rule-change boards' controllers put into the sound manager's tables.
#include "ingame/controller/ThemeSounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ControllerFixture.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/controller/cPippetAndFriendsMap.h"

using namespace ingame_test;

namespace {

// Shows that making a roulette or rule-change controller is enough to replace entries of the sound
// manager's tables. SetUp fills both tables with "old" first, so an entry the controller leaves
// alone gives a failed comparison and not an exception from at(). TearDown purges the shared sound
// manager before the base fixture goes, so these rows do not reach the next test.
class ThemeSoundsTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        sound = cSingleton<cSoundManager>::sharedClass();
        cSoundManager::SoundTable rows;
        for (int id : {3, 4, 21, 25, 34, 35, 36, 38, 39}) rows[id] = "old";
        sound->setBGMTable(rows);
        sound->setSETable(rows);
    }
    void TearDown() override {
        cSingleton<cSoundManager>::purgeSharedClass();
        ControllerFixture::TearDown();
    }
    cSoundManager* sound = nullptr;
};

}  // namespace

TEST_F(ThemeSoundsTest, RouletteAndRuleChangeBoardsSetTheirMusicAndThePlainVoices) {
    struct Case {
        std::function<gfx::Node*()> make;
        std::string start, end;
    };
    const Case cases[] = {{[]() -> gfx::Node* { return cPippetAndFriendsMap::node(); }, "Music/PippetStart.mp3",
                           "Music/PippetEnd.mp3"},
                          {[]() -> gfx::Node* { return cKitbrookMap::node(); }, "Music/KibroStart.mp3",
                           "Music/KibroEnd.mp3"}};
    // The tables are not refilled between the cases: entry 3 goes from "old" to PippetStart and
    // then to KibroStart, so the second controller has to overwrite the first one's music.
    for (const Case& c : cases) {
        gfx::RefPtr<gfx::Node> controller(c.make());
        ASSERT_TRUE(controller);
        EXPECT_EQ(c.start, sound->getBGMTable().at(3));
        EXPECT_EQ(c.end, sound->getBGMTable().at(4));
        EXPECT_EQ("Sound/voice/ChanceCardAtt_A01.mp3", sound->getSETable().at(21));
        EXPECT_EQ("Sound/voice/TakeOver2_A01.mp3", sound->getSETable().at(36));
        EXPECT_EQ("Sound/voice/ChanceCardSelectCity_A01.mp3", sound->getSETable().at(39));
    }
}
