// @file The application base.
#include "host/engine/Application.h"

#include "host/engine/EngineLog.h"

namespace gfx {
namespace {

// Keeps the most recently built application in one unowned pointer, which the constructor
// overwrites and the destructor clears only while it still names that object.
Application* g_instance = nullptr;

}  // namespace

Application::Application() {
    if (g_instance) log("Application: a second application replaces the first as the instance");
    g_instance = this;
}

Application::~Application() {
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

}  // namespace gfx
