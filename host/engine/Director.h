// @file The director: the running scene, the frame step, world space and display modes, statistics, matrix stacks.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "host/engine/Types.h"

namespace gfx {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;

/// The one director of the engine: owns the scheduler, action manager, event
/// dispatcher and renderer, holds the running scene and runs the frame step.
///
/// Frame step (`mainLoop(dt)`), in this order:
///   1. run the functions posted from other threads (arrival order);
///   2. scheduler tick (actions, per-frame updates, timers) unless paused;
///   3. apply a pending scene replacement;
///   4. visit the running scene into the render queue;
///   5. execute the queue and count draw calls and vertices;
///   6. drain the autorelease pool.
/// While the animation is stopped a step does nothing at all.
///
/// World space (sizes in points; frame F in pixels, world W, s = min(Fw/Ww, Fh/Wh)):
/// - mode 4 shows exactly W: logical window W, viewport W * s centred in the frame;
/// - mode 2 fills the frame: logical window (Fw/s, Fh/s) with its width capped at its
///   height * the maximum ratio (a cap <= 0 means none), letterboxed and centred;
///   1280 x 800 gives 1280 x 800 and 1440 x 720 gives 1440 x 720 for W = 1280 x 720;
/// - the logical frame is F / s; the logical viewport is the logical window placed
///   centred in the logical frame (origin = offset of world (0, 0) in the frame);
/// - screen-to-world scale is (s, s). Without a GL view the frame is W; without a world
///   size W is the frame; with neither every size is 0 and s is 1.
///
/// Points of attention:
/// - `replaceScene` only records the scene; it becomes running at step 3 of the next
///   frame. `runWithScene` with no running scene starts it at once.
/// - `pause` stops timers and actions of ordinary targets (only PRIORITY_SYSTEM updates
///   still run); posted functions still run and drawing continues.
/// - Screen insets, margins and the safe area are inputs set by the host (tests);
///   margins are in frame pixels, as the platform reports them.
/// - Main thread only.
class Director {
public:
    enum class Projection { _2D, _3D };
    enum class MatrixStack { ModelView = 0, Projection = 1, Texture = 2 };

    /// The screen-margin record: left, top, right, bottom and a fifth value, in frame pixels.
    struct ScreenMargin {
        float left = 0.0f;    ///< left margin
        float top = 0.0f;     ///< top margin
        float right = 0.0f;   ///< right margin
        float bottom = 0.0f;  ///< bottom margin
        float extra = 0.0f;   ///< fifth value, kept as given
    };

    /// The four screen-inset values of the device.
    struct ScreenInsets {
        float left = 0.0f;    ///< left inset
        float top = 0.0f;     ///< top inset
        float right = 0.0f;   ///< right inset
        float bottom = 0.0f;  ///< bottom inset
    };

    /// External statistics hooks set by the renderer bridge.
    using StatClearHook = void (*)();
    using StatCountHook = unsigned int (*)();

    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
    Renderer* getRenderer() const { return renderer_.get(); }

    /// Retains the view; null clears it.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return glView_; }

    // --- scenes ---
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    /// The scene waiting for step 3, or null.
    Scene* getNextScene() const { return nextScene_; }
    /// Purges: the running scene exits and is dropped, the view is released.
    void end();

    // --- time ---
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    /// Sum of the deltas of every frame step taken.
    double getTotalTime() const { return totalTime_; }
    unsigned int getTotalFrames() const { return totalFrames_; }
    /// The frame step.
    void mainLoop(float dt);

    // --- projection and depth ---
    void setProjection(Projection projection);
    Projection getProjection() const { return projection_; }
    /// Switches GL_DEPTH_TEST in the GL context.
    void setDepthTest(bool on);
    bool isDepthTestEnabled() const { return depthTest_; }

    // --- world space ---
    void setLogicalWorldSize(const Size& size) { worldSize_ = size; }
    const Size& getWorldSize() const { return worldSize_; }
    void setWorldDisplayMode(int mode) { worldDisplayMode_ = mode; }
    int getWorldDisplayMode() const { return worldDisplayMode_; }
    void setWorldDisplayMaxRatio(float ratio) { worldDisplayMaxRatio_ = ratio; }
    float getWorldDisplayMaxRatio() const { return worldDisplayMaxRatio_; }

    Size getLogicalWindowSize() const;
    Size getWinSize() const { return getLogicalWindowSize(); }
    Size getVisibleSize() const { return getLogicalWindowSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    /// Origin and size of the logical window inside the logical frame.
    Rect getLogicalViewport() const;
    Size getLogicalFrameSize() const;
    /// The whole frame in world points: (-viewport origin, logical frame size).
    Rect getLogicalScreenRect() const;
    Vec2 getScreenToWorldScale() const;
    /// A world rectangle as a scissor rectangle in frame pixels (bottom-left origin).
    Rect convertRectToScissor(const Rect& worldRect) const;
    /// A frame-pixel point (top-left origin, as touches arrive) in world points.
    Vec2 convertFrameToWorld(const Vec2& framePixel) const;
    /// Top-left origin <-> bottom-left origin over the logical window height.
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;
    void setUseAdjustedLogicalViewport(bool on) { adjustedViewport_ = on; }
    bool isUseAdjustedLogicalViewport() const { return adjustedViewport_; }

    /// The device safe area in world points; the logical viewport when none was set.
    Rect getSafeAreaRect() const;
    void setSafeAreaRect(const Rect& rect) { safeArea_ = rect; safeAreaSet_ = true; }
    void clearSafeAreaRect() { safeAreaSet_ = false; }
    const ScreenInsets& getScreenInsets() const { return insets_; }
    void setScreenInsets(const ScreenInsets& insets) { insets_ = insets; }
    bool isSetScreenMargin() const { return marginSet_; }
    const ScreenMargin& getScreenMargin() const { return margin_; }
    void setScreenMargin(const ScreenMargin& margin) { margin_ = margin; marginSet_ = true; }
    void clearScreenMargin() { margin_ = ScreenMargin(); marginSet_ = false; }
    /// Replaces the computed logical window size (test hook); Size::ZERO clears it.
    void setLogicalWindowSizeOverride(const Size& size) { windowOverride_ = size; }

    // --- statistics ---
    /// Nodes in the running scene's tree at the last frame (scene included).
    unsigned int getSceneNodeCount() const { return sceneNodeCount_; }
    /// Draw calls of the last frame, plus the external hook's.
    unsigned int getDrawCalls() const;
    /// Drawn vertices of the last frame, plus the external hook's.
    unsigned int getDrawnVertices() const;
    void setExternalStatHooks(StatClearHook clear, StatCountHook calls, StatCountHook vertices);

    // --- matrix stacks ---
    /// The stack of a GL matrix mode (GL_MODELVIEW 5888, GL_PROJECTION 5889, GL_TEXTURE 5890);
    /// model-view for any other value.
    static MatrixStack matrixStackOf(GLenum glMatrixMode);
    void pushMatrix(MatrixStack type);
    /// Pops; the last element stays (a pop of it is ignored).
    void popMatrix(MatrixStack type);
    void loadIdentityMatrix(MatrixStack type);
    void loadMatrix(MatrixStack type, const Mat4& matrix);
    void multiplyMatrix(MatrixStack type, const Mat4& matrix);
    const Mat4& getMatrix(MatrixStack type) const;
    std::size_t getMatrixStackDepth(MatrixStack type) const;

    /// Back to a fresh state (tests): scenes dropped, scheduler, actions and listeners
    /// cleared, view released, world inputs and statistics reset, pool drained.
    void reset();

private:
    Director();
    ~Director() = delete;

    struct WorldLayout {
        float scale = 1.0f;  ///< s
        Size window;         ///< logical window
        Size frame;          ///< logical frame
        Vec2 offset;         ///< viewport origin in the logical frame
    };
    WorldLayout computeLayout() const;
    void setNextScene();
    void purge();
    void resetMatrixStacks();

    Scheduler* scheduler_ = nullptr;                       ///< owned (Ref, one reference)
    std::unique_ptr<ActionManager> actionManager_;         ///< owned
    EventDispatcher* eventDispatcher_ = nullptr;           ///< owned (Ref, one reference)
    std::unique_ptr<Renderer> renderer_;                   ///< owned
    GLView* glView_ = nullptr;                             ///< retained
    Scene* runningScene_ = nullptr;                        ///< retained
    Scene* nextScene_ = nullptr;                           ///< retained until step 3
    bool paused_ = false;                                  ///< timers and actions held
    bool animating_ = true;                                ///< frames run at all
    bool inLoop_ = false;                                  ///< inside mainLoop
    bool purgePending_ = false;                            ///< end() called inside mainLoop
    double animationInterval_ = 1.0 / 60.0;                ///< frame period for the host
    double totalTime_ = 0.0;                               ///< summed dt
    unsigned int totalFrames_ = 0;                         ///< frame steps taken
    Projection projection_ = Projection::_2D;              ///< current projection
    bool depthTest_ = false;                               ///< depth test switch
    Size worldSize_;                                       ///< logical world size
    int worldDisplayMode_ = 4;                             ///< 2 fills, 4 exact
    float worldDisplayMaxRatio_ = 2.0f;                    ///< width cap in mode 2
    bool adjustedViewport_ = false;                        ///< flag kept for callers
    Rect safeArea_;                                        ///< set safe area
    bool safeAreaSet_ = false;                             ///< safeArea_ valid
    ScreenInsets insets_;                                  ///< device insets
    ScreenMargin margin_;                                  ///< screen margins
    bool marginSet_ = false;                               ///< margins present
    Size windowOverride_;                                  ///< test override of the window size
    unsigned int sceneNodeCount_ = 0;                      ///< last frame
    unsigned int drawCalls_ = 0;                           ///< last frame, own
    unsigned int drawnVertices_ = 0;                       ///< last frame, own
    StatClearHook statClear_ = nullptr;                    ///< external reset
    StatCountHook statCalls_ = nullptr;                    ///< external draw calls
    StatCountHook statVertices_ = nullptr;                 ///< external vertices
    std::vector<Mat4> matrixStacks_[3];                    ///< model-view, projection, texture
};

}  // namespace gfx
