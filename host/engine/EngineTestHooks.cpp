// @file Test hooks of the engine.
#include "host/engine/EngineTestHooks.h"

#include "host/engine/Clock.h"
#include "host/engine/Event.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLView.h"

namespace gfx {
namespace test {
namespace {

// Drives the engine from tests: it steps the director, sets display inputs, injects touches and
// keys, and reads back draw records and listeners. Everything hangs on the Director singleton and
// a few static settings, so state carries over between tests until resetEngine is called. Touches
// pass through the GL view, which is made here on first need; when that fails the result is null
// and the touch is dropped. The hooks that take world points convert them to frame pixels first
// and then use the pixel hooks.
GLView* ensureView() {
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) {
        if (GLView* view = GLView::create("test")) director->setOpenGLView(view);
    }
    return director->getOpenGLView();
}

// The kinds 0 to 3 match the values of EventTouch::EventCode; a number outside 0 to 2 counts as a
// cancel.
void touch(int id, float x, float y, int kind) {
    GLView* view = ensureView();
    if (!view) return;
    switch (kind) {
        case 0: view->handleTouchesBegin(1, &id, &x, &y); break;
        case 1: view->handleTouchesMove(1, &id, &x, &y); break;
        case 2: view->handleTouchesEnd(1, &id, &x, &y); break;
        default: view->handleTouchesCancel(1, &id, &x, &y); break;
    }
}

}  // namespace

// Runs the main loop alone: unlike entry::frame it moves no stepped clock, takes no screenshot and
// reports no scene change.
void stepFrame(float dt) { Director::getInstance()->mainLoop(dt); }

void stepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) stepFrame(dt);
}

void resetEngine() {
    Director::getInstance()->reset();
    // The clock override, the GLView settings and the fake GL are not reached through the
    // director, so each is put back by its own call.
    Clock::clearOverride();
    GLView::setCreateFails(false);
    GLView::setDefaultFrameSize(Size(1280.0f, 720.0f));
    FakeGL::reset();
}

void setFrameSize(float width, float height) {
    if (GLView* view = ensureView()) view->setFrameSize(width, height);
}

void setDisplayInputs(const Size& worldSize, int mode, float maxRatio) {
    Director* director = Director::getInstance();
    director->setLogicalWorldSize(worldSize);
    director->setWorldDisplayMode(mode);
    director->setWorldDisplayMaxRatio(maxRatio);
}

void setScreenInsets(float left, float top, float right, float bottom) {
    Director::ScreenInsets insets;
    insets.left = left;
    insets.top = top;
    insets.right = right;
    insets.bottom = bottom;
    Director::getInstance()->setScreenInsets(insets);
}

void setScreenMargin(float left, float top, float right, float bottom, float extra) {
    Director::ScreenMargin margin;
    margin.left = left;
    margin.top = top;
    margin.right = right;
    margin.bottom = bottom;
    margin.extra = extra;
    Director::getInstance()->setScreenMargin(margin);
}

void setSafeArea(const Rect& worldRect) { Director::getInstance()->setSafeAreaRect(worldRect); }

void setLogicalWindowSize(const Size& size) { Director::getInstance()->setLogicalWindowSizeOverride(size); }

void setGLViewCreateFails(bool fail) { GLView::setCreateFails(fail); }

void touchBegin(int id, float x, float y) { touch(id, x, y, 0); }
void touchMove(int id, float x, float y) { touch(id, x, y, 1); }
void touchEnd(int id, float x, float y) { touch(id, x, y, 2); }
void touchCancel(int id, float x, float y) { touch(id, x, y, 3); }

// Shifts by the viewport origin, scales to pixels and flips y, since world y grows upwards and
// pixel y downwards. With origin (10, 0), scale 2 and a logical frame height of 360, world (100,
// 50) becomes ((100 + 10) * 2, 720 - 50 * 2) = (220, 620). The x scale serves both axes, so the
// result holds for a uniform scale.
Vec2 worldToFramePixel(const Vec2& world) {
    Director* director = Director::getInstance();
    Rect viewport = director->getLogicalViewport();
    float s = director->getScreenToWorldScale().x;
    float frameHeight = director->getLogicalFrameSize().height * s;
    return Vec2((world.x + viewport.origin.x) * s, frameHeight - (world.y + viewport.origin.y) * s);
}

void touchBeginAt(int id, const Vec2& world) {
    // The view must exist before the conversion, which reads the viewport and scale from the
    // director.
    ensureView();
    Vec2 p = worldToFramePixel(world);
    touchBegin(id, p.x, p.y);
}

void touchMoveAt(int id, const Vec2& world) {
    ensureView();
    Vec2 p = worldToFramePixel(world);
    touchMove(id, p.x, p.y);
}

void touchEndAt(int id, const Vec2& world) {
    ensureView();
    Vec2 p = worldToFramePixel(world);
    touchEnd(id, p.x, p.y);
}

bool pressKey(int keyCode) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // The casts are needed because the two event classes have no common pointer type the
    // conditional operator could pick by itself.
    Event* down = KeyCode::isControllerCode(keyCode) ? static_cast<Event*>(new EventController(keyCode, true))
                                                     : static_cast<Event*>(new EventKeyboard(keyCode, true));
    int delivered = dispatcher->dispatchEvent(down);
    down->release();
    // The release is a new event, so a listener that stopped the press does not stop it as well.
    Event* up = KeyCode::isControllerCode(keyCode) ? static_cast<Event*>(new EventController(keyCode, false))
                                                   : static_cast<Event*>(new EventKeyboard(keyCode, false));
    delivered += dispatcher->dispatchEvent(up);
    up->release();
    return delivered > 0;
}

const std::vector<Renderer::ExecutedCommand>& executedCommands() {
    return Director::getInstance()->getRenderer()->getExecutedCommands();
}

unsigned int drawCalls() { return Director::getInstance()->getDrawCalls(); }

unsigned int drawnVertices() { return Director::getInstance()->getDrawnVertices(); }

// Leaves out listeners that could not receive now: disabled ones, those on paused nodes or outside
// the running scene, and those still waiting for a dispatch to end.
std::vector<EventListener*> listenersInDispatchOrder(EventListener::Type type) {
    return Director::getInstance()->getEventDispatcher()->getListenersInDispatchOrder(type);
}

}  // namespace test
}  // namespace gfx
