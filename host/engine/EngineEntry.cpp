// @file The engine entry points the platform side calls.
#include "host/engine/EngineEntry.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "host/engine/Application.h"
#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/EngineLog.h"
#include "host/engine/Event.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/FileGate.h"
#include "host/engine/GLView.h"
#include "host/engine/Picture.h"
#include "host/engine/Scene.h"

namespace gfx {
namespace entry {
namespace {

// Forwards the platform's calls to the engine: start-up and pause go to the Application, frames to
// the Director, touches to its GL view and keys to its event dispatcher. A factory must be
// registered before init unless an application already exists. Each frame moves the stepped clock
// when that is on, runs the main loop, takes the screenshot step and then reports a changed scene.
// The variables here carry the clock, the owned application and the last scene from one call to
// the next, and shutdown clears them but keeps the factory and the scene listener.
Application* (*g_factory)() = nullptr;
Application* g_owned = nullptr;  // built through the factory, deleted by shutdown
void (*g_sceneListener)(const char*) = nullptr;
const Node* g_lastScene = nullptr;  // compared only, never dereferenced

GLView* view() { return Director::getInstance()->getOpenGLView(); }

bool g_stepped = false;
double g_carriedMs = 0.0;  // the part of a millisecond not stepped yet
// -1 stands for no file: writeClockFile then returns at once and setSteppedClock has nothing to
// close.
int g_clockFile = -1;

void writeClockFile() {
    if (g_clockFile < 0) return;
    const std::uint64_t ms = Clock::tickNanoseconds() / 1000000u;
    unsigned char bytes[8];
    // Shifting fixes the byte order whatever the processor: 1000 ms (0x3E8) gives E8 03 and six
    // zero bytes.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(ms >> (8 * i));
    if (::pwrite(g_clockFile, bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        log("stepped clock: cannot write the clock file; it is no longer written");
        ::close(g_clockFile);
        g_clockFile = -1;
    }
}

// The carry keeps rounding from adding up: with dt = 1/60 the clock moves 16, 17 and 17 ms, 50 ms
// over three frames. The file is written even when no whole millisecond was reached.
void stepClock(float dt) {
    if (!g_stepped) return;
    // A zero, negative or NaN dt adds nothing, so the stepped clock never runs backwards.
    g_carriedMs += dt > 0.0f ? static_cast<double>(dt) * 1000.0 : 0.0;
    const auto whole = static_cast<std::int64_t>(g_carriedMs);
    g_carriedMs -= static_cast<double>(whole);
    if (whole > 0) Clock::advanceMilliseconds(whole);
    writeClockFile();
}

bool dispatchKey(int keyCode, bool down) {
    Event* event = nullptr;
    // The test is a plain range, so 1014 goes to the controller listeners too although KeyCode has
    // no name for it.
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
        // Set before the launch hooks run, because the application creates its view in them.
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
        // Stored before the hooks, so shutdown still deletes the application when one of them
        // fails. An application found through getInstance is not stored and stays its owner's.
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

void setSteppedClock(bool on, const char* clockFile) {
    if (g_clockFile >= 0) ::close(g_clockFile);
    g_clockFile = -1;
    g_carriedMs = 0.0;
    g_stepped = on;
    if (!on) {
        Clock::clearOverride();
        return;
    }
    Clock::advanceMilliseconds(0);  // the override starts at the system clock
    if (clockFile && *clockFile) {
        // The host names the file, possibly relative to its working folder.
        std::error_code error;
        // With the error code, a failing absolute() gives an empty path instead of throwing.
        const std::string path = clockFile[0] == '/' ? clockFile : std::filesystem::absolute(clockFile, error).string();
        g_clockFile = FileGate::OpenAbsolute(path, O_WRONLY | O_CREAT, 0600);
        if (g_clockFile < 0) log("stepped clock: cannot open the clock file %s", clockFile);
        // Written once now, so a reader finds the start time before the first frame.
        writeClockFile();
    }
}

void frame(float dt) {
    // The clock moves first, so code run by the main loop already sees this frame's time.
    stepClock(dt);
    Director* director = Director::getInstance();
    director->mainLoop(dt);
    picture::afterFrame();
    Scene* running = director->getRunningScene();
    if (running != g_lastScene) {
        // Noted even without a listener: one set later hears of the next change, not of the scene
        // already running.
        g_lastScene = running;
        if (running && g_sceneListener) g_sceneListener(running->getName().c_str());
    }
}

void setSceneChangeListener(void (*listener)(const char* name)) { g_sceneListener = listener; }

std::string& touchTarget() {
    static std::string target;
    return target;
}

void touchesBegin(int id, float x, float y) {
    touchTarget().clear();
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

const std::string& lastTouchTarget() { return touchTarget(); }

void noteTouchTarget(const std::string& name) {
    // An unnamed button is stored as "a button", because an empty string means that no button took
    // the touch.
    if (touchTarget().empty()) touchTarget() = name.empty() ? "a button" : name;
}

int touchProbe(int id, float x, float y) {
    GLView* v = view();
    return v ? static_cast<int>(v->probeTouch(id, x, y)) : 0;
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
    if (g_stepped) setSteppedClock(false);
    picture::finishScreenshots();
    Application* app = g_owned;
    // Cleared before the delete, so a second shutdown finds null and deletes nothing.
    g_owned = nullptr;
    delete app;
    Director::getInstance()->reset();
    // A scene of a later start may get the same address; without this it would not be reported as
    // new.
    g_lastScene = nullptr;
}

}  // namespace entry
}  // namespace gfx
