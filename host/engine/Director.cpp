// @file The director: the running scene, the frame step, world space and display modes, statistics, matrix stacks.
#include "host/engine/Director.h"

#include <algorithm>

#include "host/engine/ActionManager.h"
#include "host/engine/EngineLog.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLView.h"
#include "host/engine/Ref.h"
#include "host/engine/Renderer.h"
#include "host/engine/Scene.h"
#include "host/engine/Scheduler.h"

namespace gfx {
namespace {

// Drives each frame from posted functions through scheduling, scene change, drawing and
// statistics, and maps between frame pixels and world points. Scene requests are parked in
// nextScene_ and applied by mainLoop, while a request to end during a step waits in purgePending_
// until drawing is over. The size and conversion methods take their numbers from computeLayout,
// which works them out afresh from the current view, world size and mode. The matrix stacks keep
// at least one element, which lets the other matrix methods use the top without checking.
unsigned int countNodes(const Node* node) {
    unsigned int n = 1;
    for (const Node* child : node->getChildren()) n += countNodes(child);
    return n;
}

// A value outside the three stacks falls back to index 0, model-view, so the array is never
// indexed out of bounds.
std::size_t stackIndex(Director::MatrixStack type) {
    auto i = static_cast<std::size_t>(type);
    return i < 3 ? i : 0;
}

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()),
      renderer_(new Renderer()) {
    // The scheduler gets a plain pointer while the director keeps ownership; it stays valid
    // because the director is never destroyed.
    scheduler_->setActionManager(actionManager_.get());
    resetMatrixStacks();
}

void Director::setOpenGLView(GLView* view) {
    if (view == glView_) return;
    // The new view is retained before the old one is released, in case the old view held the last
    // reference to it.
    if (view) view->retain();
    if (glView_) glView_->release();
    glView_ = view;
    if (glView_) glView_->applyViewport();
}

// --- scenes ---

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene refused");
        return;
    }
    // With a scene already running, the change goes through replaceScene and so waits for the next
    // frame step.
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene refused");
        return;
    }
    // Asking again for the scene already waiting must not add a second reference, since only one
    // is released later.
    if (scene == nextScene_) return;
    scene->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

void Director::setNextScene() {
    Scene* incoming = nextScene_;
    // Cleared before any callback runs, so a replaceScene made from an exit or enter callback is
    // kept for the next frame instead of being overwritten here.
    nextScene_ = nullptr;
    Scene* outgoing = runningScene_;
    runningScene_ = incoming;
    // When the running scene replaces itself, exit and cleanup are skipped, and the release at the
    // end drops the extra reference taken by replaceScene.
    if (outgoing && outgoing != incoming) {
        if (outgoing->isRunning()) {
            outgoing->onExitTransitionDidStart();
            outgoing->onExit();
        }
        outgoing->cleanup();
    }
    if (incoming && !incoming->isRunning()) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
    if (outgoing) outgoing->release();  // incoming carries the reference taken by replaceScene
}

void Director::end() {
    // Inside a frame step the scene and view are still in use, so the purge is left to the end of
    // mainLoop.
    if (inLoop_) {
        purgePending_ = true;
        return;
    }
    purge();
}

void Director::purge() {
    purgePending_ = false;
    if (nextScene_) {
        Scene* next = nextScene_;
        nextScene_ = nullptr;
        next->release();
    }
    if (runningScene_) {
        Scene* scene = runningScene_;
        // The member is nulled before the exit callbacks, so code they call sees no running scene;
        // the local pointer keeps the reference until the release.
        runningScene_ = nullptr;
        if (scene->isRunning()) {
            scene->onExitTransitionDidStart();
            scene->onExit();
        }
        scene->cleanup();
        scene->release();
    }
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    setOpenGLView(nullptr);
}

// --- time ---

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::setAnimationInterval(double seconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0)) {
        log("Director::setAnimationInterval: %f refused (must be > 0)", seconds);
        return;
    }
    animationInterval_ = seconds;
}

void Director::mainLoop(float dt) {
    if (!animating_) return;
    if (inLoop_) {
        log("Director::mainLoop: called from inside a frame step; ignored");
        return;
    }
    // A negative delta counts as zero, which keeps the total time from running backwards.
    if (dt < 0.0f) dt = 0.0f;
    inLoop_ = true;
    totalTime_ += dt;
    ++totalFrames_;

    scheduler_->runFunctionsFromOtherThreads();  // 1
    scheduler_->tick(dt, paused_);                // 2
    if (nextScene_) setNextScene();               // 3

    renderer_->clearDrawStats();                  // 4
    // The external counters restart before the visit, so what the hooks report later covers this
    // frame.
    if (statClear_) statClear_();
    sceneNodeCount_ = 0;
    if (runningScene_) {
        Scene* scene = runningScene_;
        // The extra reference keeps the scene alive through the visit and the node count, even if
        // a callback drops the director's own.
        scene->retain();
        scene->visit(renderer_.get(), Mat4::IDENTITY, 0);
        sceneNodeCount_ = countNodes(scene);
        scene->release();
    }
    renderer_->render();                          // 5
    drawCalls_ = renderer_->getDrawnBatches();
    drawnVertices_ = renderer_->getDrawnVertices();

    inLoop_ = false;
    // Runs before the pool is drained, so objects autoreleased by exit callbacks go in the same
    // step.
    if (purgePending_) purge();
    AutoreleasePool::getInstance()->clear();      // 6
}

// --- projection ---

void Director::setProjection(Projection projection) {
    projection_ = projection;
    // Headless: both projections load the orthographic matrix of the logical window.
    Size window = getLogicalWindowSize();
    // Replaces the top matrix without pushing, using the window size of this moment; a later
    // change of world size or mode needs another call to reach the projection.
    loadMatrix(MatrixStack::Projection,
               Mat4::createOrthographicOffCenter(0.0f, window.width, 0.0f, window.height, -1024.0f, 1024.0f));
    loadIdentityMatrix(MatrixStack::ModelView);
    if (glView_) glView_->applyViewport();
}

void Director::setDepthTest(bool on) {
    depthTest_ = on;
    if (on) {
        gl::glEnable(gl::GL_DEPTH_TEST);
    } else {
        gl::glDisable(gl::GL_DEPTH_TEST);
    }
}

// --- world space ---

Director::WorldLayout Director::computeLayout() const {
    // Example with frame 2400 x 1080 and world 1280 x 720: s = min(1.875, 1.5) = 1.5, so the
    // logical frame is 1600 x 720. Mode 2 with ratio 2 caps the width at 1440 and gives offset
    // (80, 0); any other mode keeps 1280 x 720 with offset (160, 0).
    WorldLayout layout;
    Size frame = glView_ ? glView_->getFrameSize() : worldSize_;
    Size world = worldSize_;
    if (world.width <= 0.0f || world.height <= 0.0f) world = frame;
    if (frame.width <= 0.0f || frame.height <= 0.0f) frame = world;
    // Both sizes are unusable here, so return before the divisions below; scale stays 1 and the
    // frame stays empty.
    if (world.width <= 0.0f || world.height <= 0.0f) {
        layout.window = windowOverride_;
        return layout;
    }
    float s = std::min(frame.width / world.width, frame.height / world.height);
    layout.scale = s;
    layout.frame = Size(frame.width / s, frame.height / s);
    if (worldDisplayMode_ == 2) {
        layout.window = layout.frame;
        if (worldDisplayMaxRatio_ > 0.0f && layout.window.width > layout.window.height * worldDisplayMaxRatio_) {
            layout.window.width = layout.window.height * worldDisplayMaxRatio_;
        }
    } else {
        layout.window = world;
    }
    // Applied after the mode and before the offset, so an overridden window is still centred; the
    // scale is unaffected. Both sides must be positive to count.
    if (windowOverride_.width > 0.0f && windowOverride_.height > 0.0f) layout.window = windowOverride_;
    layout.offset = Vec2((layout.frame.width - layout.window.width) * 0.5f,
                         (layout.frame.height - layout.window.height) * 0.5f);
    return layout;
}

Size Director::getLogicalWindowSize() const { return computeLayout().window; }

Rect Director::getLogicalViewport() const {
    WorldLayout l = computeLayout();
    return Rect(l.offset, l.window);
}

Size Director::getLogicalFrameSize() const { return computeLayout().frame; }

Rect Director::getLogicalScreenRect() const {
    WorldLayout l = computeLayout();
    return Rect(-l.offset.x, -l.offset.y, l.frame.width, l.frame.height);
}

Vec2 Director::getScreenToWorldScale() const {
    float s = computeLayout().scale;
    return Vec2(s, s);
}

// Adds the offset in points first, then scales to pixels. With scale 1.5 and offset (160, 0), a
// 100 x 100 rectangle at (0, 0) becomes 150 x 150 at (240, 0).
Rect Director::convertRectToScissor(const Rect& r) const {
    WorldLayout l = computeLayout();
    return Rect((r.origin.x + l.offset.x) * l.scale, (r.origin.y + l.offset.y) * l.scale, r.size.width * l.scale,
                r.size.height * l.scale);
}

Vec2 Director::convertFrameToWorld(const Vec2& p) const {
    WorldLayout l = computeLayout();
    // Multiplying back by the scale recovers the frame height in pixels, needed to flip y. With a
    // frame 1080 high, scale 1.5 and offset (160, 0), pixel (240, 0) maps to (0, 720), the
    // top-left corner of a 1280 x 720 world.
    float frameHeight = l.frame.height * l.scale;
    return Vec2(p.x / l.scale - l.offset.x, (frameHeight - p.y) / l.scale - l.offset.y);
}

Vec2 Director::convertToGL(const Vec2& ui) const { return Vec2(ui.x, getLogicalWindowSize().height - ui.y); }

Vec2 Director::convertToUI(const Vec2& gl) const { return Vec2(gl.x, getLogicalWindowSize().height - gl.y); }

Rect Director::getSafeAreaRect() const {
    if (safeAreaSet_) return safeArea_;
    return Rect(Vec2::ZERO, getLogicalWindowSize());
}

// --- statistics ---

unsigned int Director::getDrawCalls() const { return drawCalls_ + (statCalls_ ? statCalls_() : 0); }

unsigned int Director::getDrawnVertices() const {
    return drawnVertices_ + (statVertices_ ? statVertices_() : 0);
}

// A null hook is allowed: the clear is skipped and a missing count adds 0.
void Director::setExternalStatHooks(StatClearHook clear, StatCountHook calls, StatCountHook vertices) {
    statClear_ = clear;
    statCalls_ = calls;
    statVertices_ = vertices;
}

// --- matrix stacks ---

Director::MatrixStack Director::matrixStackOf(GLenum glMatrixMode) {
    if (glMatrixMode == gl::GL_PROJECTION) return MatrixStack::Projection;
    if (glMatrixMode == gl::GL_TEXTURE) return MatrixStack::Texture;
    return MatrixStack::ModelView;
}

void Director::resetMatrixStacks() {
    // Shrinks each stack to a single identity, which also sets up the never-empty rule when the
    // constructor calls it.
    for (auto& stack : matrixStacks_) stack.assign(1, Mat4::IDENTITY);
}

void Director::pushMatrix(MatrixStack type) {
    auto& stack = matrixStacks_[stackIndex(type)];
    // Duplicates the top, so later loads and multiplies change the copy and popMatrix brings the
    // earlier matrix back.
    stack.push_back(stack.back());
}

void Director::popMatrix(MatrixStack type) {
    auto& stack = matrixStacks_[stackIndex(type)];
    if (stack.size() > 1) stack.pop_back();
}

void Director::loadIdentityMatrix(MatrixStack type) { matrixStacks_[stackIndex(type)].back() = Mat4::IDENTITY; }

void Director::loadMatrix(MatrixStack type, const Mat4& matrix) { matrixStacks_[stackIndex(type)].back() = matrix; }

void Director::multiplyMatrix(MatrixStack type, const Mat4& matrix) {
    matrixStacks_[stackIndex(type)].back().multiply(matrix);
}

// The reference points into the vector: a push on the same stack may reallocate and invalidate it,
// and a load or multiply changes what it shows.
const Mat4& Director::getMatrix(MatrixStack type) const { return matrixStacks_[stackIndex(type)].back(); }

std::size_t Director::getMatrixStackDepth(MatrixStack type) const {
    return matrixStacks_[stackIndex(type)].size();
}

// --- reset ---

void Director::reset() {
    purge();
    scheduler_->clearFunctionsFromOtherThreads();
    scheduler_->setScriptHook(nullptr);
    renderer_->clear();
    paused_ = false;
    animating_ = true;
    animationInterval_ = 1.0 / 60.0;
    totalTime_ = 0.0;
    totalFrames_ = 0;
    projection_ = Projection::_2D;
    depthTest_ = false;
    worldSize_ = Size::ZERO;
    worldDisplayMode_ = 4;
    worldDisplayMaxRatio_ = 2.0f;
    adjustedViewport_ = false;
    safeArea_ = Rect::ZERO;
    safeAreaSet_ = false;
    insets_ = ScreenInsets();
    clearScreenMargin();
    windowOverride_ = Size::ZERO;
    sceneNodeCount_ = 0;
    drawCalls_ = 0;
    drawnVertices_ = 0;
    setExternalStatHooks(nullptr, nullptr, nullptr);
    resetMatrixStacks();
    // Drained last, so objects autoreleased during the purge do not outlive the reset.
    AutoreleasePool::getInstance()->clear();
}

}  // namespace gfx
