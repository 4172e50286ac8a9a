// @file The application object the engine calls at start-up, background and foreground.
#include "core/cGameApp.h"

#include <curl/curl.h>

#include <cstdio>

#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/EngineEntry.h"
#include "host/engine/GLView.h"
#include "host/engine/Scene.h"
#include "text/cUtil.h"

namespace {

gfx::Application* makeGameApp() { return new cGameApp(); }

// The engine entry builds the application through this factory.
struct FactoryRegistration {
    FactoryRegistration() { gfx::entry::setApplicationFactory(&makeGameApp); }
} g_factoryRegistration;

}  // namespace

cGameApp::cGameApp() = default;

cGameApp::~cGameApp() {
    if (m_curlInitialised) curl_global_cleanup();
}

bool cGameApp::initInstance() {
    if (!m_curlInitialised) {
        m_curlInitialised = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    }
    return true;
}

void cGameApp::initGLContextAttrs() { gfx::GLView::setGLContextAttrs(8, 8, 8, 8, 24, 8); }

bool cGameApp::applicationDidFinishLaunching() {
    cUtil::LoadScrambleKeyFromEnv();
    gfx::Director* director = gfx::Director::getInstance();
    if (!director->getOpenGLView()) {
        char title[gfx::GLView::kTitleBufferSize];
        std::snprintf(title, sizeof(title), "Orvith Dice V%d %s - Build:#%d", kClientVersion, "", 0);
        gfx::GLView* view = gfx::GLView::create(title);
        if (!view) return false;
        director->setOpenGLView(view);
    }
    director->setProjection(gfx::Director::Projection::_2D);
    director->setLogicalWorldSize(gfx::Size(1280, 720));
    director->setDepthTest(false);
    director->setAnimationInterval(0.02);

    gfx::Scene* intro = gfx::Scene::create();
    if (!intro) return false;
    intro->setName("SCENE_INTRO");
    director->runWithScene(intro);
    return true;
}

void cGameApp::applicationDidEnterBackground() {
    gfx::Director* director = gfx::Director::getInstance();
    director->stopAnimation();
    director->pause();
    m_backgroundTime = static_cast<long long>(gfx::Clock::wallSeconds());
}

void cGameApp::applicationWillEnterForeground() {
    gfx::Director* director = gfx::Director::getInstance();
    director->stopAnimation();
    director->resume();
    director->startAnimation();
    m_backgroundTime = 0;
}
