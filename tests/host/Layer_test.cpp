// @file Tests of layers and colour layers: touch and keypad switches, sizes, the margin rule, drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostEngineFixture.h"
#include "host/engine/Event.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/EventListener.h"
#include "host/engine/Layer.h"
#include "host/engine/LayerColor.h"

using namespace gfx;

namespace {

/// A layer that records the touches and keys it gets.
class InputLayer : public Layer {
public:
    GFX_CREATE_FUNC(InputLayer)
    bool onTouchBegan(Touch*, Event*) override {
        // Logged before the answer is given, so a touch shows up here whether or not it is
        // claimed.
        journal.push_back("began");
        return claim;
    }
    void onTouchEnded(Touch*, Event*) override { journal.push_back("ended"); }
    void onKeyReleased(int keyCode, Event*) override { journal.push_back("key " + std::to_string(keyCode)); }

    std::vector<std::string> journal;
    // The answer of onTouchBegan. It stays true in these tests, so a layer that sees a touch begin
    // also claims it.
    bool claim = true;
};

}  // namespace

class LayerTest : public HostEngineFixture {};

TEST_F(LayerTest, TouchSwitchRegistersOnceAndDisablingRemoves) {
    Scene* scene = runScene();
    InputLayer* top = InputLayer::create();
    InputLayer* below = InputLayer::create();
    // The z orders decide who is asked first: top at 1 gets the touch before below at 0, although
    // below is added first.
    scene->addChild(below, 0);
    scene->addChild(top, 1);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    top->setIsTouchEnabled(true);
    top->setIsTouchEnabled(true);
    // Three calls leave two listeners, one for each layer.
    below->setIsTouchEnabled(true);
    EXPECT_EQ(2u, dispatcher->getListenerCount()) << "enabling twice does nothing";
    EXPECT_TRUE(top->isTouchEnabled());

    top->setSwallowsTouches(true);  // applies to the registered listener
    test::touchBeginAt(1, Vec2(100, 100));
    test::touchEndAt(1, Vec2(100, 100));
    EXPECT_EQ((std::vector<std::string>{"began", "ended"}), top->journal);
    EXPECT_TRUE(below->journal.empty()) << "the top layer swallowed the touch";

    // With the top listener gone, the next touch reaches the layer below, and the top journal
    // stays at its two entries.
    top->setIsTouchEnabled(false);
    EXPECT_EQ(1u, dispatcher->getListenerCount());
    // Touch 2 is never ended, so the lower layer records "began" alone.
    test::touchBeginAt(2, Vec2(100, 100));
    EXPECT_EQ(2u, top->journal.size());
    EXPECT_EQ((std::vector<std::string>{"began"}), below->journal);
}

TEST_F(LayerTest, KeypadSwitchDeliversTheBackKey) {
    Scene* scene = runScene();
    InputLayer* layer = InputLayer::create();
    scene->addChild(layer);
    // With no layer listening, pressKey answers false; the same is expected again after the switch
    // is turned off.
    EXPECT_FALSE(test::pressKey(KeyCode::Back));
    layer->setKeypadEnabled(true);
    // A second listener from this repeated call would put "key 6" into the journal twice.
    layer->setKeypadEnabled(true);
    EXPECT_TRUE(test::pressKey(KeyCode::Back));
    EXPECT_EQ((std::vector<std::string>{"key 6"}), layer->journal);
    layer->setKeypadEnabled(false);
    EXPECT_FALSE(test::pressKey(KeyCode::Back));
}

TEST_F(LayerTest, ColourLayerSizesAndTheScreenMarginRule) {
    test::setFrameSize(1440, 720);
    // The frame is as high as the 720 design height, so the scale is 1 and the logical width is
    // the frame's 1440 rather than the design's 1280.
    test::setDisplayInputs(Size(1280, 720), 2, 2.0f);
    LayerColor* full = LayerColor::create(Color4B(0, 0, 0, 96));
    ASSERT_NE(nullptr, full);
    EXPECT_EQ(Size(1440, 720), full->getContentSize()) << "the logical window size";
    EXPECT_EQ(96, full->getOpacity());

    LayerColor* layer = LayerColor::create();
    // The last argument asks for the screen margins to be added. The same layer is initialised
    // again for each case, so each call has to set the size anew.
    EXPECT_TRUE(layer->initWithColor(Color4B::WHITE, 100, 50, true));
    EXPECT_EQ(Size(100, 50), layer->getContentSize()) << "no margins set: the flag has no effect";

    test::setFrameSize(2880, 1440);  // scale 2: margins in pixels count half in points
    // In points the margins are halved: width 100 + (80 + 40) / 2 = 160 and height 50 + (20 + 10)
    // / 2 = 65. The layer moves by the first and fourth values, to (-80 / 2, -10 / 2) = (-40, -5),
    // so that it covers the margins on both sides.
    test::setScreenMargin(80, 20, 40, 10, 0);
    EXPECT_TRUE(layer->initWithColor(Color4B::WHITE, 100, 50, true));
    EXPECT_EQ(Size(160, 65), layer->getContentSize());
    EXPECT_EQ(Vec2(-40, -5), layer->getPosition());
    // The margins are still set here; only the flag keeps them out of the size.
    EXPECT_TRUE(layer->initWithColor(Color4B::WHITE, 100, 50, false));
    EXPECT_EQ(Size(100, 50), layer->getContentSize());
}

TEST_F(LayerTest, ColourLayerQueuesOneCommandAtItsGlobalZ) {
    Scene* scene = runScene();
    LayerColor* back = LayerColor::create(Color4B::BLACK, 10, 10);
    LayerColor* front = LayerColor::create(Color4B::WHITE, 10, 10);
    LayerColor* behind = LayerColor::create(Color4B::RED, 10, 10);
    scene->addChild(back, 0);
    scene->addChild(front, 1);
    // Local z counts among the children of one parent, so -1 puts this layer before back but does
    // not compare it with front.
    back->addChild(behind, -1);
    test::stepFrame(0.1f);
    const auto& executed = test::executedCommands();
    ASSERT_EQ(3u, executed.size());
    EXPECT_EQ(behind, executed[0].node) << "negative z children draw before their parent";
    EXPECT_EQ(back, executed[1].node);
    EXPECT_EQ(front, executed[2].node);

    // The other two layers keep global z 0, so -1 moves front from last to first although its
    // local z is still the highest.
    front->setGlobalZOrder(-1.0f);
    test::stepFrame(0.1f);
    EXPECT_EQ(front, test::executedCommands()[0].node) << "global z orders the queue";
    EXPECT_EQ(-1.0f, test::executedCommands()[0].globalZOrder);
    EXPECT_EQ(RenderCommand::Type::Custom, test::executedCommands()[0].type);
}
