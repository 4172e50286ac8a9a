// @file The engine entry points the platform side calls: start-up, frame, touches, keys, pause, resume, shutdown.
#pragma once

#include <string>

namespace gfx {

class Application;

namespace entry {

/// Registers the function that builds the application object (the library's start-up code).
void setApplicationFactory(Application* (*factory)());

/// Builds the application through the factory when none exists, then calls
/// initInstance, initGLContextAttrs and applicationDidFinishLaunching. The frame size
/// is applied to the GL view the application creates (when it made one). False when no
/// application could be built or a hook answered false.
bool init(int frameWidth, int frameHeight);
/// One frame step of dt seconds (Director::mainLoop), then the screenshot of the frame when one is
/// asked for (ORVITH_SCREENSHOT_DIR / ORVITH_SCREENSHOT_EVERY, read by init; see host/engine/Picture.h).
void frame(float dt);

/// What waits for a frame step, for a host that starts a step before it is due when the library has work:
/// the seconds until the engine is next due (a timer that does not run every step fires, or a running action
/// ends; -1 for neither, and while the director is paused or stopped), and whether functions posted from
/// other threads wait to run.
double secondsToNextDue();
bool functionsWaiting();

/// Stepped clock: from now on the engine clock (gfx::Clock, wall time and tick) stands still but for the
/// frames, each of which moves it by its dt (whole milliseconds, the rest carried to the next frame). With a
/// file name, every frame writes the tick in milliseconds there as 8 little-endian bytes, so a server
/// stand-in in another process keeps the same pace. Off returns to the system clock.
void setSteppedClock(bool on, const char* clockFile = nullptr);

/// Touches in frame pixels, top-left origin; nothing without a GL view.
void touchesBegin(int id, float x, float y);
void touchesMove(int count, const int* ids, const float* xs, const float* ys);
void touchesEnd(int id, float x, float y);
void touchesCancel(int count, const int* ids, const float* xs, const float* ys);
/// What a touch beginning at frame pixel (x, y) now would meet, as a number (0 nothing takes it, 1 a layer's
/// background, 2 a button, 3 unknown: a handler of its own decides); nothing is delivered. 0 without a GL view.
int touchProbe(int id, float x, float y);

/// What the touches since the last touchesBegin hit: the name a button gave (noteTouchTarget; its command), or
/// "" when no button took them. The desktop host logs a scripted tap by it.
const std::string& lastTouchTarget();
/// Called by a button that a touch activates (a menu item, the UI layer's command); the first name noted
/// since the touch began is kept.
void noteTouchTarget(const std::string& name);

/// Key down / up: codes 1004..1018 go to the controller listeners, the others to the
/// keyboard listeners. True when some listener received it.
bool keyDown(int keyCode);
bool keyUp(int keyCode);

/// The app went to the background / came back.
void pause();
void resume();
/// Writes the last screenshot when only that was asked for, deletes the application and resets the director.
void shutdown();

/// Called after a frame in which the running scene changed, with the new scene's
/// name (Node::getName; "" when it has none). Null switches it off.
void setSceneChangeListener(void (*listener)(const char* name));

}  // namespace entry
}  // namespace gfx
