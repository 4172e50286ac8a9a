// @file The application base: the five hooks the engine calls over the life of the process.
#pragma once

namespace gfx {

/// Base of the one application object; the engine entry calls its hooks in this order:
/// initInstance (before launch), initGLContextAttrs, applicationDidFinishLaunching, then
/// applicationDidEnterBackground / applicationWillEnterForeground as the app is hidden
/// and shown.
///
/// Points of attention:
/// - Only one application exists at a time: `getInstance` answers the last one built
///   and null once it is destroyed. Building a second one while one lives is logged and
///   the newer becomes the instance.
/// - Hooks run on the main thread.
class Application {
public:
    Application();
    virtual ~Application();

    static Application* getInstance();

    /// Before launch; false stops the start-up.
    virtual bool initInstance() { return true; }
    /// Sets the GL context attributes (GLView::setGLContextAttrs).
    virtual void initGLContextAttrs() {}
    /// Builds the first scene; false stops the start-up.
    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

}  // namespace gfx
