// @file The GL view: the window of the engine (frame size, design size, scissor, IME state, touch entry points).
#pragma once

#include <map>
#include <string>

#include "host/engine/EventListener.h"
#include "host/engine/Ref.h"
#include "host/engine/Types.h"

namespace gfx {

class Touch;

/// Bits of the GL context the application asks for before the view exists.
struct GLContextAttrs {
    int redBits = 8;      ///< red channel bits
    int greenBits = 8;    ///< green channel bits
    int blueBits = 8;     ///< blue channel bits
    int alphaBits = 8;    ///< alpha channel bits
    int depthBits = 24;   ///< depth buffer bits
    int stencilBits = 8;  ///< stencil buffer bits
};

/// The headless window of the engine; created by the application, held by the director.
///
/// The frame size is in pixels. The scale (horizontal and vertical) is the director's
/// screen-to-world scale, so frame pixels / scale = world points.
///
/// Touch entry points take frame pixels with a top-left origin (as the platform sends
/// them), convert them through the director's logical viewport to world points and
/// dispatch touch events to the director's event dispatcher. A touch keeps its Touch
/// object (start and previous locations) from began to ended or cancelled.
///
/// Points of attention:
/// - `create` answers null when the test switch makes creation fail.
/// - The title is cut to 260 bytes (a 261-byte buffer with its terminator).
/// - A began for an id already down restarts that touch; moves and ends for unknown ids
///   are ignored.
/// - Main thread only.
class GLView : public Ref {
public:
    static constexpr std::size_t kTitleBufferSize = 261;

    /// A view with the default frame size and a 1280 x 720 design size; null when creation
    /// is made to fail. Autoreleased: the director retains it in setOpenGLView.
    static GLView* create(const std::string& title);
    static GLView* createWithRect(const std::string& title, const Rect& rect);
    /// Test switch: the next create calls fail while it is on.
    static void setCreateFails(bool fail);

    /// Frame size of views made by `create` from now on (the platform's surface; default 1280 x 720).
    static void setDefaultFrameSize(const Size& size);
    static Size getDefaultFrameSize();

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static void setGLContextAttrs(int red, int green, int blue, int alpha, int depth, int stencil);
    static GLContextAttrs getGLContextAttrs();

    ~GLView() override;

    const char* getViewName() const { return title_; }
    void setFrameSize(float width, float height) { frameSize_ = Size(width, height); }
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height) { designSize_ = Size(width, height); }
    const Size& getDesignResolutionSize() const { return designSize_; }
    float getScaleX() const;
    float getScaleY() const;
    /// The logical viewport in frame pixels.
    Rect getViewPortRect() const;
    Size getVisibleSize() const;
    bool isOpenGLReady() const { return true; }
    void end() {}
    void swapBuffers() {}

    /// Records whether the on-screen keyboard is open.
    void setIMEKeyboardState(bool open) { imeOpen_ = open; }
    bool getIMEKeyboardState() const { return imeOpen_; }

    // --- scissor (kept in the fake GL context) ---
    /// GL_SCISSOR_TEST on or off.
    void setScissorEnabled(bool enabled);
    bool isScissorEnabled() const;
    /// The GL scissor box converted to world points.
    Rect getScissorRect() const;
    /// Sets the GL scissor box from world points (rounded to whole frame pixels).
    void setScissorInPoints(float x, float y, float w, float h);
    /// The GL scissor box in frame pixels.
    Rect getScissorBox() const;
    /// Whether a frame-pixel rectangle meets the frame (0, 0, frame size).
    bool isRectInFrame(const Rect& pixelRect) const;
    /// Sets the GL viewport to the logical viewport in frame pixels.
    void applyViewport() const;

    // --- touches (frame pixels, top-left origin) ---
    void handleTouchesBegin(int count, const int* ids, const float* xs, const float* ys);
    void handleTouchesMove(int count, const int* ids, const float* xs, const float* ys);
    void handleTouchesEnd(int count, const int* ids, const float* xs, const float* ys);
    void handleTouchesCancel(int count, const int* ids, const float* xs, const float* ys);
    /// What a touch beginning at (x, y) now would meet (EventDispatcher::probeTouch); nothing is delivered.
    TouchClaim probeTouch(int id, float x, float y) const;
    std::size_t getActiveTouchCount() const { return touches_.size(); }

protected:
    GLView();

private:
    void handleEnd(int count, const int* ids, const float* xs, const float* ys, bool cancel);

    char title_[kTitleBufferSize] = {};       ///< window title, NUL-terminated
    Size frameSize_ = Size(1280, 720);       ///< frame in pixels
    Size designSize_ = Size(1280, 720);      ///< design resolution in points
    bool imeOpen_ = false;                   ///< keyboard shown
    std::map<int, Touch*> touches_;          ///< live touches by id, retained
};

}  // namespace gfx
