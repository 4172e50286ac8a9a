// @file Tests of the director: world display modes, the frame step, scene replacement, pause, statistics, matrix stacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostEngineFixture.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLView.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Scheduler.h"

using namespace gfx;

namespace {

/// A scene that writes its life cycle and draws into a journal.
class JournalScene : public Scene {
public:
    // The scene is handed out autoreleased: the caller owns no reference, and whoever wants to
    // keep it must retain it.
    static JournalScene* make(std::vector<std::string>* journal, const std::string& name) {
        auto* s = new JournalScene(journal, name);
        s->init();
        s->autorelease();
        return s;
    }
    // Each hook writes its entry before it calls the base, so the journal shows the order in which
    // the director calls the hooks, whatever the base does inside.
    void onEnter() override {
        journal_->push_back(name_ + ":enter");
        Scene::onEnter();
    }
    void onExit() override {
        journal_->push_back(name_ + ":exit");
        Scene::onExit();
    }
    void cleanup() override {
        journal_->push_back(name_ + ":cleanup");
        Scene::cleanup();
    }
    // Nothing is drawn and the base is not called; the entry only proves that the scene was
    // visited in this frame.
    void draw(Renderer*, const Mat4&, std::uint32_t) override { journal_->push_back(name_ + ":draw"); }
    ~JournalScene() override { journal_->push_back(name_ + ":destroyed"); }

private:
    JournalScene(std::vector<std::string>* journal, const std::string& name) : journal_(journal) { name_ = name; }
    // Not owned. The destructor writes to it too, so it must live until the last reference to the
    // scene is gone.
    std::vector<std::string>* journal_;
};

}  // namespace

// The journal is a member and not a local of each test, because a local would die at the end of
// the test body, before TearDown runs.
class DirectorTest : public HostEngineFixture {
protected:
    std::vector<std::string> journal;  ///< outlives the scene, which writes to it at tear-down
};

TEST_F(DirectorTest, WorldDisplayModesFollowTheFormulas) {
    // The frame is in screen pixels, while window and viewport origin are in world units. For the
    // 4:3 row the scale is the smaller of 1024/1280 = 0.8 and 768/720 = 1.07, and the frame
    // divided by 0.8 gives the 1280x960 window.
    struct Row {
        const char* name;
        Size frame;
        int mode;
        // Widest allowed ratio of width to height in mode 2; 0 means no limit. At 1800x720 the
        // ratio is 2.5, so a limit of 2 cuts the width to 1440 and leaves 360 units, 180 on either
        // side.
        float maxRatio;
        Size window;
        // Half of what the window leaves free of the logical frame. In mode 4 a 1280x800 frame has
        // 80 units more than the 720 high world, hence 40.
        Vec2 viewportOrigin;
        // Screen pixels per world unit.
        float scale;
    } rows[] = {
        {"mode 2, 1280x800 fills", {1280, 800}, 2, 2.0f, {1280, 800}, {0, 0}, 1.0f},
        {"mode 2, 1440x720 fills", {1440, 720}, 2, 2.0f, {1440, 720}, {0, 0}, 1.0f},
        {"mode 2, 4:3 scaled", {1024, 768}, 2, 2.0f, {1280, 960}, {0, 0}, 0.8f},
        {"mode 2, capped at 2:1", {1800, 720}, 2, 2.0f, {1440, 720}, {180, 0}, 1.0f},
        {"mode 2, no cap", {1800, 720}, 2, 0.0f, {1800, 720}, {0, 0}, 1.0f},
        {"mode 4, exact world, letterboxed", {1280, 800}, 4, 2.0f, {1280, 720}, {0, 40}, 1.0f},
        {"mode 4, doubled", {2560, 1440}, 4, 2.0f, {1280, 720}, {0, 0}, 2.0f},
        {"mode 4, wide", {1440, 720}, 4, 2.0f, {1280, 720}, {80, 0}, 1.0f},
    };
    Director* d = Director::getInstance();
    for (const auto& row : rows) {
        // Both the frame and the display inputs are set for each row, so no row depends on the one
        // before it.
        test::setFrameSize(row.frame.width, row.frame.height);
        test::setDisplayInputs(Size(1280, 720), row.mode, row.maxRatio);
        EXPECT_EQ(row.window, d->getLogicalWindowSize()) << row.name;
        EXPECT_EQ(Rect(row.viewportOrigin, row.window), d->getLogicalViewport()) << row.name;
        EXPECT_EQ(Vec2(row.scale, row.scale), d->getScreenToWorldScale()) << row.name;
        EXPECT_EQ(Size(row.frame.width / row.scale, row.frame.height / row.scale), d->getLogicalFrameSize())
            << row.name;
        EXPECT_EQ(Size(1280, 720), d->getWorldSize()) << row.name;
        // World (0, 0) sits at the viewport origin in frame pixels.
        Rect scissor = d->convertRectToScissor(Rect(0, 0, 10, 10));
        // The origin is scaled along with the size: at scale 2 the 10 unit square is 20 pixels
        // wide, at 0.8 it is 8.
        EXPECT_EQ(Rect(row.viewportOrigin.x * row.scale, row.viewportOrigin.y * row.scale, 10 * row.scale,
                       10 * row.scale),
                  scissor)
            << row.name;
    }
}

TEST_F(DirectorTest, ScreenInputsDefaultToZeroAndKeepWhatIsSet) {
    Director* d = Director::getInstance();
    EXPECT_EQ(0.0f, d->getScreenInsets().left + d->getScreenInsets().top + d->getScreenInsets().right +
                        d->getScreenInsets().bottom);
    EXPECT_FALSE(d->isSetScreenMargin());
    test::setScreenInsets(0, 44, 0, 34);
    test::setScreenMargin(88, 0, 88, 21, 5);
    EXPECT_EQ(44.0f, d->getScreenInsets().top);
    EXPECT_TRUE(d->isSetScreenMargin());
    EXPECT_EQ(5.0f, d->getScreenMargin().extra);
    test::setSafeArea(Rect(44, 0, 1192, 720));
    EXPECT_EQ(Rect(44, 0, 1192, 720), d->getSafeAreaRect());
    // Set outright, the size is read back unchanged, with no display mode applied to it.
    test::setLogicalWindowSize(Size(1560, 720));
    EXPECT_EQ(Size(1560, 720), d->getLogicalWindowSize());
}

TEST_F(DirectorTest, FrameStepRunsPostedThenTickThenReplacementThenDraw) {
    Director* d = Director::getInstance();
    d->runWithScene(JournalScene::make(&journal, "old"));
    // The first frame lets "old" enter and draw. Its entries are then cleared so that the journal
    // holds just the step under test.
    test::stepFrame(0.0f);
    journal.clear();

    int target = 0;
    // The address of the local serves only as the key of the timer. The same address must be
    // unscheduled before the test ends, because the variable goes away then.
    d->getScheduler()->scheduleUpdate(static_cast<void*>(&target), 0, false, [&](float) {
        journal.push_back("tick");
    });
    d->replaceScene(JournalScene::make(&journal, "new"));
    EXPECT_EQ("old", d->getRunningScene()->getName()) << "replacement waits for the next frame";
    // Posted after the scene was replaced, yet it runs first: the order below comes from the frame
    // step and not from the order of the requests.
    d->getScheduler()->performOnMainThread([&] { journal.push_back("posted"); });
    test::stepFrame(0.1f);
    // The old scene exits and is cleaned up before the new one enters, but its last reference goes
    // only afterwards. There is no "old:draw", because the replacement is done before drawing.
    EXPECT_EQ((std::vector<std::string>{"posted", "tick", "old:exit", "old:cleanup", "new:enter", "old:destroyed",
                                        "new:draw"}),
              journal);
    EXPECT_EQ("new", d->getRunningScene()->getName());
    d->getScheduler()->unscheduleUpdate(static_cast<void*>(&target));
}

TEST_F(DirectorTest, PauseHoldsTimersButPostedFunctionsAndDrawingGoOn) {
    Director* d = Director::getInstance();
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B::WHITE, 10, 10));
    int ordinary = 0, system = 0, posted = 0;
    d->getScheduler()->scheduleUpdate(static_cast<void*>(&ordinary), 0, false, [&](float) { ++ordinary; });
    // A timer at PRIORITY_SYSTEM keeps running while the director is paused; the one at priority 0
    // does not.
    d->getScheduler()->scheduleUpdate(static_cast<void*>(&system), Scheduler::PRIORITY_SYSTEM, false,
                                      [&](float) { ++system; });
    d->pause();
    EXPECT_TRUE(d->isPaused());
    d->getScheduler()->performOnMainThread([&] { ++posted; });
    test::stepFrames(2, 0.1f);
    EXPECT_EQ(0, ordinary);
    EXPECT_EQ(2, system);
    // A posted function is used up by the frame that runs it, so two frames still give one call.
    EXPECT_EQ(1, posted);
    EXPECT_EQ(1u, test::executedCommands().size()) << "drawing continues";
    d->resume();
    test::stepFrame(0.1f);
    // The two frames missed during the pause are not made up for: one step after resume gives one
    // call.
    EXPECT_EQ(1, ordinary);

    // Stopping goes further than pausing: the steps below do not count as frames, and even posted
    // functions wait.
    d->stopAnimation();
    unsigned int frames = d->getTotalFrames();
    d->getScheduler()->performOnMainThread([&] { ++posted; });
    test::stepFrames(3, 0.1f);
    EXPECT_EQ(frames, d->getTotalFrames()) << "no frames at all while stopped";
    EXPECT_EQ(1, posted);
    d->startAnimation();
    test::stepFrame(0.1f);
    // The function posted while stopped was kept, and runs in the first frame after the restart.
    EXPECT_EQ(2, posted);
    // The timers capture this test's counters by reference, so they must not outlive it.
    d->getScheduler()->unscheduleAll();
}

namespace {
// The hooks are free functions and cannot capture a test's locals, so their counters are globals,
// which the test sets anew before use.
unsigned int g_externalCalls = 0;
unsigned int g_clears = 0;
void externalClear() { ++g_clears; }
unsigned int externalCalls() { return g_externalCalls; }
unsigned int externalVertices() { return 100; }
}  // namespace

TEST_F(DirectorTest, StatisticsCountTheLastFrameAndAddExternalHooks) {
    Scene* scene = runScene();
    LayerColor* layer = LayerColor::create(Color4B::BLACK, 10, 10);
    scene->addChild(layer);
    layer->addChild(LayerColor::create(Color4B::RED, 5, 5));
    Node* hidden = LayerColor::create(Color4B::RED, 5, 5);
    hidden->setVisible(false);
    scene->addChild(hidden);
    test::stepFrame(0.1f);
    EXPECT_EQ(2u, test::drawCalls()) << "the hidden layer draws nothing";
    // Two visible layers with four vertices each.
    EXPECT_EQ(8u, test::drawnVertices());
    // The scene, the layer, its child and the hidden layer: being invisible keeps a node from
    // drawing but not from being counted.
    EXPECT_EQ(4u, Director::getInstance()->getSceneNodeCount());

    g_externalCalls = 3;
    g_clears = 0;
    Director::getInstance()->setExternalStatHooks(externalClear, externalCalls, externalVertices);
    test::stepFrame(0.1f);
    // One clear for one frame, so the external counters start each frame afresh together with the
    // director's own.
    EXPECT_EQ(1u, g_clears);
    // The frame's own 2 calls plus 3 from the hook; likewise 8 vertices plus 100 below.
    EXPECT_EQ(5u, test::drawCalls());
    EXPECT_EQ(108u, test::drawnVertices());
}

TEST_F(DirectorTest, MatrixStacksPushPopAndKeepTheirLastElement) {
    Director* d = Director::getInstance();
    const auto mv = Director::MatrixStack::ModelView;
    d->popMatrix(mv);  // the last element stays
    EXPECT_EQ(1u, d->getMatrixStackDepth(mv));
    d->pushMatrix(mv);
    d->multiplyMatrix(mv, Mat4::createTranslation(5, 0, 0));
    d->multiplyMatrix(mv, Mat4::createScale(2, 2, 1));
    // The matrix multiplied last is applied first: (1, 1) is doubled to (2, 2) and then moved by 5
    // to (7, 2). The other order would give (12, 2).
    EXPECT_EQ(Vec2(7, 2), d->getMatrix(mv).transformPoint(Vec2(1, 1)));
    EXPECT_TRUE(d->getMatrix(Director::MatrixStack::Projection).isIdentity()) << "stacks are separate";
    d->popMatrix(mv);
    // The push made a copy and only the copy was changed, so the pop brings the identity back.
    EXPECT_TRUE(d->getMatrix(mv).isIdentity());
    d->loadMatrix(mv, Mat4::createScale(3, 3, 3));
    d->loadIdentityMatrix(mv);
    EXPECT_TRUE(d->getMatrix(mv).isIdentity());

    EXPECT_EQ(Director::MatrixStack::Projection, Director::matrixStackOf(5889));
    EXPECT_EQ(Director::MatrixStack::Texture, Director::matrixStackOf(5890));
    EXPECT_EQ(Director::MatrixStack::ModelView, Director::matrixStackOf(5888));

    // Mode 4 makes the window exactly the 1280x720 world whatever the frame size, so the point
    // below is its far corner and must project to (1, 1).
    test::setDisplayInputs(Size(1280, 720), 4, 2.0f);
    d->setProjection(Director::Projection::_2D);
    Vec2 corner = d->getMatrix(Director::MatrixStack::Projection).transformPoint(Vec2(1280, 720));
    EXPECT_NEAR(1.0f, corner.x, 1e-6f);
    EXPECT_NEAR(1.0f, corner.y, 1e-6f);
}

TEST_F(DirectorTest, DepthTestSwitchReachesTheGLContext) {
    Director::getInstance()->setDepthTest(true);
    // Asked of the GL context and not of the director, whose own flag is checked in the last line.
    EXPECT_TRUE(gl::glIsEnabled(gl::GL_DEPTH_TEST));
    Director::getInstance()->setDepthTest(false);
    EXPECT_FALSE(gl::glIsEnabled(gl::GL_DEPTH_TEST));
    EXPECT_FALSE(Director::getInstance()->isDepthTestEnabled());
}

TEST_F(DirectorTest, EndDropsTheSceneAndTheView) {
    Director* d = Director::getInstance();
    d->setOpenGLView(GLView::create("view"));
    d->runWithScene(JournalScene::make(&journal, "only"));
    test::stepFrame(0.0f);
    // No frame follows, so end itself has to exit, clean up and release the scene; the journal
    // below must already be complete when it returns.
    d->end();
    EXPECT_EQ(nullptr, d->getRunningScene());
    EXPECT_EQ(nullptr, d->getOpenGLView());
    EXPECT_EQ((std::vector<std::string>{"only:enter", "only:draw", "only:exit", "only:cleanup", "only:destroyed"}),
              journal);
}
