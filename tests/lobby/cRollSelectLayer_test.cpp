// @file Tests of the roll selector base: its pages and the swipe that rolls them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "LobbyMessageFixture.h"
#include "host/engine/Touch.h"
#include "lobby/cRollSelectLayer.h"
#include "support/Q7SprWriter.h"
#include "ui/CCQ7AnimationUILayer.h"

using lobbytest::LobbyMessageTest;

namespace {

/// A selector that records its rolls.
class RecordingRoll : public cRollSelectLayer {
public:
    // Builds a selector in two steps. A failed init is deleted by hand because the object is not
    // in the autorelease pool yet; a successful one is handed to the pool, so the caller must add
    // it to a parent to keep it.
    static RecordingRoll* make(const char* file, const char* scene) {
        auto* layer = new RecordingRoll();
        if (!layer->initWithMultiSceneOfFile(file, scene)) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    // Folds the flag into the direction: {99, -1} means tag 99, direction -1 and a false flag,
    // while a true flag would be recorded as {99, 9}.
    void updateRoll(int tag, int direction, bool flag) override { rolls.push_back({tag, direction + (flag ? 10 : 0)}); }
    std::vector<std::pair<int, int>> rolls;
};

class RollSelectTest : public LobbyMessageTest {
protected:
    void SetUp() override {
        LobbyMessageTest::SetUp();
        ::mkdir(dir.file("spr").c_str(), 0755);
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& face = w.scene("face", 500);
        face.cell(0, 0, 40, 40, -1, 0);
        face.bound(0, {0, 0}, {40, 40});
        auto& roll = w.multiScene("roll", 1000);
        roll.bound(0, {0, 0}, {400, 300});
        // The slot comes out 200 wide and 100 high, the size of both pages, so (100, 50) in slot
        // coordinates is its centre.
        roll.track("<layer>rolling", 4).setScript("", 100, 200, 300, 100);
        for (const char* page : {"page_a", "page_b"}) {
            auto& scene = w.multiScene(page, 500);
            scene.bound(0, {0, 0}, {200, 100});
            scene.track("<scene>face", 1).scene = 0;
        }
        ASSERT_TRUE(w.write(dir.file("spr/roll.q7spr")));
        // The relative "spr/roll.q7spr" resolves through this path, so it must be set before
        // make() and is cleared again in TearDown.
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        layer = RecordingRoll::make("spr/roll.q7spr", "roll");
        ASSERT_NE(layer, nullptr);
        lobby->addChild(layer);
    }
    void TearDown() override {
        // The layer is still null when an ASSERT stopped SetUp early.
        if (layer) layer->removeFromParentAndCleanup(true);
        Q7FileUtils::ClearSearchPath();
        LobbyMessageTest::TearDown();
    }
    /// The world point of a point of the rolling slot.
    gfx::Vec2 inSlot(float x, float y) { return layer->getControl("<layer>rolling")->convertToWorldSpace(gfx::Vec2(x, y)); }
    // Sends one whole gesture with a single move of dx. The move and the end go out even if the
    // begin was refused, which lets a test show that a disabled selector ignores them too.
    bool swipe(gfx::Vec2 from, float dx) {
        gfx::Touch touch;
        touch.setTouchInfo(1, from.x, from.y);
        const bool taken = layer->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(1, from.x + dx, from.y);
        layer->onTouchMoved(&touch, nullptr);
        layer->onTouchEnded(&touch, nullptr);
        return taken;
    }

    testsupport::ScopedTempDir dir{"roll_select"};
    RecordingRoll* layer = nullptr;
};

}  // namespace

TEST_F(RollSelectTest, PagesAreAddedShownAndHiddenUnderTheirTags) {
    // The first page named goes under the left tag and is shown; the second waits hidden under the
    // right tag.
    ASSERT_TRUE(layer->setRollLayer("spr/roll.q7spr", "page_b", "page_a"));
    CCQ7AnimationUILayer* shown = layer->getRollLayer(cRollSelectLayer::eRollSelectLayer_LeftRoll);
    CCQ7AnimationUILayer* hidden = layer->getRollLayer(cRollSelectLayer::eRollSelectLayer_RightRoll);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(shown->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
    EXPECT_EQ(shown->getLocalZOrder(), 100);
    EXPECT_EQ(layer->getRollLayer(7), nullptr);
    EXPECT_FALSE(layer->setRollLayer("spr/roll.q7spr", "missing", "page_a"));
    layer->playEndTargetFunction(hidden);
    EXPECT_TRUE(hidden->isVisible());
}

TEST_F(RollSelectTest, ASwipeBeyondThirtyTwoPointsRollsOnceAfterATenthOfASecond) {
    struct Case {
        float dx;
        std::vector<std::pair<int, int>> rolls;
    };
    // The limit is strict: -32 gives no roll, while 40 and -40 give one each, with opposite
    // directions and different tags.
    for (const Case& c : {Case{40.0f, {{99, -1}}}, Case{-40.0f, {{100, 1}}}, Case{20.0f, {}}, Case{-32.0f, {}}}) {
        SCOPED_TRACE(c.dx);
        layer->rolls.clear();
        EXPECT_TRUE(swipe(inSlot(100, 50), c.dx));
        EXPECT_TRUE(layer->rolls.empty()) << "not before 0.1 s";
        gfx::test::stepFrames(1, 0.05f);
        EXPECT_TRUE(layer->rolls.empty());
        // Total time is now 0.2 s, past the delay; comparing the whole list also catches a second
        // roll.
        gfx::test::stepFrames(3, 0.05f);
        EXPECT_EQ(layer->rolls, c.rolls);
    }
}

TEST_F(RollSelectTest, TouchesOutsideTheSlotOrWithTheRollDisabledDoNotDrag) {
    // The begin is still taken here, yet no roll follows; a disabled selector refuses the begin
    // itself.
    EXPECT_TRUE(swipe(inSlot(-50, 50), 60.0f));
    gfx::test::stepFrames(4, 0.05f);
    EXPECT_TRUE(layer->rolls.empty()) << "outside the slot";
    layer->setRollEnabled(false);
    EXPECT_FALSE(swipe(inSlot(100, 50), 60.0f));
    EXPECT_FALSE(layer->isDragging());
    gfx::test::stepFrames(4, 0.05f);
    EXPECT_TRUE(layer->rolls.empty());
    layer->setRollEnabled(true);
    layer->goLeft();
    layer->goRight();
    EXPECT_EQ(layer->rolls, (std::vector<std::pair<int, int>>{{99, -1}, {100, 1}}));
}
