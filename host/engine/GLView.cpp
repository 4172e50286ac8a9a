// @file The GL view.
#include "host/engine/GLView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/EngineLog.h"
#include "host/engine/Event.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/FakeGL.h"
#include "host/engine/Touch.h"

namespace gfx {
namespace {

// Stands in for the window: it holds a frame size in pixels, converts between that frame and the
// director's world coordinates, and turns raw touch input into touch events. Scaling, viewport and
// scissor methods draw on the Director's sizes and viewport and pass rounded pixels to GL. Touches
// live in a map by id from begin to end or cancel, so one Touch object serves the whole gesture.
// The settings below are shared by the process; the frame default is read when a view is
// constructed, the failure switch when create() is called.
bool g_createFails = false;
Size g_defaultFrame(1280.0f, 720.0f);
GLContextAttrs g_contextAttrs;

void dispatchTouches(EventTouch::EventCode code, const std::vector<Touch*>& touches) {
    // Without this, input made up only of unknown ids would send listeners an event with no
    // touches.
    if (touches.empty()) return;
    auto* event = new EventTouch(code);
    event->setTouches(touches);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
    // Drops the reference from new, once the dispatcher has returned.
    event->release();
}

}  // namespace

// The default is copied, so changing it later affects only views made afterwards.
GLView::GLView() : frameSize_(g_defaultFrame) {}

GLView::~GLView() {
    // Touches still down are released without an Ended or Cancelled event.
    for (auto& entry : touches_) entry.second->release();
}

GLView* GLView::create(const std::string& title) {
    // Simulated failure: the switch stays on until setCreateFails(false), and callers get null
    // just as when allocation fails.
    if (g_createFails) {
        log("GLView::create: view creation failed (\"%s\")", title.c_str());
        return nullptr;
    }
    auto* view = new (std::nothrow) GLView();
    if (!view) return nullptr;
    // One byte is kept for the terminator. A longer title is cut at kTitleBufferSize - 1 bytes,
    // which may fall inside a multi-byte character.
    std::size_t n = std::min(title.size(), kTitleBufferSize - 1);
    std::memcpy(view->title_, title.data(), n);
    view->title_[n] = '\0';
    view->autorelease();
    return view;
}

GLView* GLView::createWithRect(const std::string& title, const Rect& rect) {
    GLView* view = create(title);
    // Only the size of the rectangle is used; its origin has no effect.
    if (view) view->setFrameSize(rect.size.width, rect.size.height);
    return view;
}

void GLView::setCreateFails(bool fail) { g_createFails = fail; }

void GLView::setDefaultFrameSize(const Size& size) { g_defaultFrame = size; }

Size GLView::getDefaultFrameSize() { return g_defaultFrame; }

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }

void GLView::setGLContextAttrs(int red, int green, int blue, int alpha, int depth, int stencil) {
    g_contextAttrs = GLContextAttrs{red, green, blue, alpha, depth, stencil};
}

GLContextAttrs GLView::getGLContextAttrs() { return g_contextAttrs; }

float GLView::getScaleX() const {
    Size world = Director::getInstance()->getWorldSize();
    // The director's world size takes precedence; the design size is used when either world
    // dimension is not positive.
    if (world.width <= 0.0f || world.height <= 0.0f) world = designSize_;
    // With any dimension still not positive the scale is 1, which also keeps the division below
    // from a zero divisor.
    if (world.width <= 0.0f || world.height <= 0.0f || frameSize_.width <= 0.0f || frameSize_.height <= 0.0f) {
        return 1.0f;
    }
    // The smaller ratio makes the whole world fit without distortion. A 1280 x 720 frame with a
    // 640 x 480 world gives min(2, 1.5) = 1.5, so the world covers 960 x 720 pixels.
    return std::min(frameSize_.width / world.width, frameSize_.height / world.height);
}

// One scale serves both axes, which keeps the aspect ratio.
float GLView::getScaleY() const { return getScaleX(); }

Rect GLView::getViewPortRect() const {
    // The logical viewport is in world units; multiplying origin and size by the scale gives frame
    // pixels. At 1.5, an origin x of 20 becomes 30.
    Rect viewport = Director::getInstance()->getLogicalViewport();
    float s = getScaleX();
    return Rect(viewport.origin.x * s, viewport.origin.y * s, viewport.size.width * s, viewport.size.height * s);
}

Size GLView::getVisibleSize() const { return Director::getInstance()->getLogicalWindowSize(); }

void GLView::setScissorEnabled(bool enabled) {
    if (enabled) {
        gl::glEnable(gl::GL_SCISSOR_TEST);
    } else {
        gl::glDisable(gl::GL_SCISSOR_TEST);
    }
}

// Asks GL instead of keeping a flag, so a change made by direct GL calls is seen too.
bool GLView::isScissorEnabled() const { return gl::glIsEnabled(gl::GL_SCISSOR_TEST) != gl::GL_FALSE; }

void GLView::setScissorInPoints(float x, float y, float w, float h) {
    Rect box = Director::getInstance()->convertRectToScissor(Rect(x, y, w, h));
    // Each value is rounded to the nearest integer, where a plain cast would truncate: 100.6
    // becomes 101, not 100. Position and size are rounded separately.
    gl::glScissor(static_cast<GLint>(std::lround(box.origin.x)), static_cast<GLint>(std::lround(box.origin.y)),
                  static_cast<GLsizei>(std::lround(box.size.width)),
                  static_cast<GLsizei>(std::lround(box.size.height)));
}

Rect GLView::getScissorBox() const {
    GLint box[4] = {0, 0, 0, 0};
    gl::glGetIntegerv(gl::GL_SCISSOR_BOX, box);
    return Rect(static_cast<float>(box[0]), static_cast<float>(box[1]), static_cast<float>(box[2]),
                static_cast<float>(box[3]));
}

Rect GLView::getScissorRect() const {
    Director* director = Director::getInstance();
    float s = director->getScreenToWorldScale().x;
    Vec2 offset = director->getLogicalViewport().origin;
    Rect box = getScissorBox();
    // Goes from pixels back to points: divide by the scale first, then take off the viewport
    // origin, which is in world units. With a scale of 2 and an origin x of 10, a box at x = 120
    // gives 60 - 10 = 50. The x scale is used for both axes.
    return Rect(box.origin.x / s - offset.x, box.origin.y / s - offset.y, box.size.width / s, box.size.height / s);
}

void GLView::applyViewport() const {
    Rect viewport = getViewPortRect();
    gl::glViewport(static_cast<GLint>(std::lround(viewport.origin.x)), static_cast<GLint>(std::lround(viewport.origin.y)),
                   static_cast<GLsizei>(std::lround(viewport.size.width)),
                   static_cast<GLsizei>(std::lround(viewport.size.height)));
}

bool GLView::isRectInFrame(const Rect& pixelRect) const {
    // Tests for overlap, not containment, so a rectangle partly outside the frame still counts.
    return Rect(0.0f, 0.0f, frameSize_.width, frameSize_.height).intersectsRect(pixelRect);
}

void GLView::handleTouchesBegin(int count, const int* ids, const float* xs, const float* ys) {
    if (count <= 0 || !ids || !xs || !ys) return;
    Director* director = Director::getInstance();
    std::vector<Touch*> began;
    for (int i = 0; i < count; ++i) {
        auto it = touches_.find(ids[i]);
        // The earlier touch is dropped without an event; listeners see only the new Began for this
        // id.
        if (it != touches_.end()) {  // a lost end: start over
            it->second->release();
            touches_.erase(it);
        }
        auto* touch = new Touch();
        Vec2 world = director->convertFrameToWorld(Vec2(xs[i], ys[i]));
        touch->setTouchInfo(ids[i], world.x, world.y, xs[i], ys[i]);
        // The map takes over the reference from new; handleEnd() or the destructor gives it up.
        touches_[ids[i]] = touch;
        began.push_back(touch);
    }
    // Hold the touches: a callback may feed another touch entry.
    for (Touch* t : began) t->retain();
    dispatchTouches(EventTouch::EventCode::Began, began);
    for (Touch* t : began) t->release();
}

TouchClaim GLView::probeTouch(int id, float x, float y) const {
    Director* director = Director::getInstance();
    // This temporary touch never enters touches_, so asking who would claim a point starts no
    // gesture, and later move or end calls cannot find it.
    Touch* touch = new Touch();
    const Vec2 world = director->convertFrameToWorld(Vec2(x, y));
    touch->setTouchInfo(id, world.x, world.y, x, y);
    const TouchClaim claim = director->getEventDispatcher()->probeTouch(touch);
    touch->release();
    return claim;
}

void GLView::handleTouchesMove(int count, const int* ids, const float* xs, const float* ys) {
    if (count <= 0 || !ids || !xs || !ys) return;
    Director* director = Director::getInstance();
    std::vector<Touch*> moved;
    for (int i = 0; i < count; ++i) {
        auto it = touches_.find(ids[i]);
        // Ids with no recorded begin are skipped. If ids 1 and 7 arrive and only 1 is down, the
        // event carries one touch.
        if (it == touches_.end()) continue;
        Vec2 world = director->convertFrameToWorld(Vec2(xs[i], ys[i]));
        // The existing object is updated in place, so listeners get the same Touch they saw at
        // Began.
        it->second->setTouchInfo(ids[i], world.x, world.y, xs[i], ys[i]);
        moved.push_back(it->second);
    }
    // A callback may end one of these touches and so release the map's reference; the extra one
    // keeps the objects alive until dispatch is over.
    for (Touch* t : moved) t->retain();
    dispatchTouches(EventTouch::EventCode::Moved, moved);
    for (Touch* t : moved) t->release();
}

void GLView::handleTouchesEnd(int count, const int* ids, const float* xs, const float* ys) {
    handleEnd(count, ids, xs, ys, false);
}

void GLView::handleTouchesCancel(int count, const int* ids, const float* xs, const float* ys) {
    handleEnd(count, ids, xs, ys, true);
}

void GLView::handleEnd(int count, const int* ids, const float* xs, const float* ys, bool cancel) {
    if (count <= 0 || !ids || !xs || !ys) return;
    Director* director = Director::getInstance();
    std::vector<Touch*> ended;
    for (int i = 0; i < count; ++i) {
        auto it = touches_.find(ids[i]);
        if (it == touches_.end()) continue;
        // The pointer is copied out first because erase invalidates the iterator.
        Touch* touch = it->second;
        // Erasing before dispatch means a callback that begins a touch with the same id gets a new
        // entry and leaves this object alone. An id repeated within the call is no longer found
        // the second time, so it is reported once.
        touches_.erase(it);  // the map's reference moves to `ended`
        Vec2 world = director->convertFrameToWorld(Vec2(xs[i], ys[i]));
        touch->setTouchInfo(ids[i], world.x, world.y, xs[i], ys[i]);
        ended.push_back(touch);
    }
    // Ending and cancelling differ only in this event code; the bookkeeping is shared.
    dispatchTouches(cancel ? EventTouch::EventCode::Cancelled : EventTouch::EventCode::Ended, ended);
    // Releases the references taken over from the map, so no extra retain was needed around the
    // dispatch.
    for (Touch* t : ended) t->release();
}

}  // namespace gfx
