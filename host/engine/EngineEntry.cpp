// @file The engine entry points the platform side calls.
#include "host/engine/EngineEntry.h"

#include "host/engine/Application.h"
#include "host/engine/Director.h"
#include "host/engine/EngineLog.h"
#include "host/engine/Event.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/GLView.h"
#include "host/engine/Picture.h"
#include "host/engine/Scene.h"

namespace gfx {
namespace entry {
namespace {

Application* (*g_factory)() = nullptr;
Application* g_owned = nullptr;  // built through the factory, deleted by shutdown
void (*g_sceneListener)(const char*) = nullptr;
const Node* g_lastScene = nullptr;  // compared only, never dereferenced

GLView* view() { return Director::getInstance()->getOpenGLView(); }

bool dispatchKey(int keyCode, bool down) {
    Event* event = nullptr;
    if (KeyCode::isControllerCode(keyCode)) {
        event = new EventController(keyCode, down);
    } else {
        event = new EventKeyboard(keyCode, down);
    }
    int delivered = Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
    event->release();
    return delivered > 0;
}

}  // namespace

void setApplicationFactory(Application* (*factory)()) { g_factory = factory; }

bool init(int frameWidth, int frameHeight) {
    if (frameWidth > 0 && frameHeight > 0) {
        GLView::setDefaultFrameSize(Size(static_cast<float>(frameWidth), static_cast<float>(frameHeight)));
    }
    picture::startScreenshotsFromEnvironment();
    Application* app = Application::getInstance();
    if (!app) {
        if (!g_factory) {
            log("entry::init: no application and no application factory");
            return false;
        }
        app = g_factory();
        if (!app) {
            log("entry::init: the application factory made nothing");
            return false;
        }
        g_owned = app;
    }
    if (!app->initInstance()) {
        log("entry::init: initInstance failed");
        return false;
    }
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        log("entry::init: applicationDidFinishLaunching failed");
        return false;
    }
    return true;
}

void frame(float dt) {
    Director* director = Director::getInstance();
    director->mainLoop(dt);
    picture::afterFrame();
    Scene* running = director->getRunningScene();
    if (running != g_lastScene) {
        g_lastScene = running;
        if (running && g_sceneListener) g_sceneListener(running->getName().c_str());
    }
}

void setSceneChangeListener(void (*listener)(const char* name)) { g_sceneListener = listener; }

void touchesBegin(int id, float x, float y) {
    if (GLView* v = view()) v->handleTouchesBegin(1, &id, &x, &y);
}

void touchesMove(int count, const int* ids, const float* xs, const float* ys) {
    if (GLView* v = view()) v->handleTouchesMove(count, ids, xs, ys);
}

void touchesEnd(int id, float x, float y) {
    if (GLView* v = view()) v->handleTouchesEnd(1, &id, &x, &y);
}

void touchesCancel(int count, const int* ids, const float* xs, const float* ys) {
    if (GLView* v = view()) v->handleTouchesCancel(count, ids, xs, ys);
}

bool keyDown(int keyCode) { return dispatchKey(keyCode, true); }

bool keyUp(int keyCode) { return dispatchKey(keyCode, false); }

void pause() {
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void resume() {
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

void shutdown() {
    picture::finishScreenshots();
    Application* app = g_owned;
    g_owned = nullptr;
    delete app;
    Director::getInstance()->reset();
    g_lastScene = nullptr;
}

}  // namespace entry
}  // namespace gfx
