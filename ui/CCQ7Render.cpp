// @file The renderer bridge: starts and stops the renderer library and joins its GL state to the engine's.
#include "ui/CCQ7Render.h"

#include <string>

#include "host/engine/Director.h"
#include "host/engine/GLStateCache.h"
#include "host/engine/JniHelper.h"
#include "host/render/CQ7GL.h"
#include "host/render/Q7DrawStats.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7JniHelper.h"
#include "host/render/Q7Render.h"
#include "host/render/Q7ResManager.h"

namespace {

// Both counter sets restart together, so the sums returned by drawCalls and drawVerts count from
// the same moment.
void clearDrawStats() {
    q7drawCallsVertsClear();
    ftglDrawCallsVertsClear();
}

unsigned int drawCalls() { return q7drawCalls() + ftglDrawCalls(); }

unsigned int drawVerts() { return q7drawVerts() + ftglDrawVerts(); }

}  // namespace

CCQ7Render* CCQ7Render::sharedQ7Render() {
    static CCQ7Render instance;
    return &instance;
}

// A constructor cannot return the result of init, so isInitialized() is how a caller learns
// whether the start worked.
CCQ7Render::CCQ7Render() { init(); }

CCQ7Render::~CCQ7Render() { cleanup(); }

bool CCQ7Render::init() {
    if (m_initialized) return true;
    // The VM goes to the renderer ahead of the path query and of Initialize; keep this order.
    Q7JniHelper::setJavaVM(gfx::JniHelper::getJavaVM());
    const std::string packagePath = q7GetApkFilePath();
    if (packagePath.empty()) return false;
    Q7FileUtils::SetResourcePath(packagePath.c_str());
    const int started = Q7Render::Singleton()->Initialize();
    if (started == 0) return false;
    // Hooks go in only after Initialize has answered non-zero, so a failed start leaves the
    // director without statistics hooks.
    installHooks();
    m_initialized = true;
    return started != 0;
}

void CCQ7Render::installHooks() {
    // The renderer's GL state changes go through the engine's state cache.
    CQ7GLTextureManager::getInstance()->setBindTexture2DFunc(
        [](unsigned int texture) { gfx::GLStateCache::bindTexture2D(texture); });
    // The lambdas capture nothing and so convert to plain function pointers. Changing GL state
    // past the cache would leave it with stale values, and it could then skip a call that is
    // needed.
    CQ7GL::SetVertexAttribFlagFunc([](unsigned int flags) { gfx::GLStateCache::enableVertexAttribs(flags); });
    CQ7GL::SetBlendOptionFunc([](unsigned int src, unsigned int dst) { gfx::GLStateCache::blendFunc(src, dst); });
    gfx::Director::getInstance()->setExternalStatHooks(&clearDrawStats, &drawCalls, &drawVerts);
}

void CCQ7Render::cleanup() {
    // After an explicit cleanup the flag is false, so the destructor's second call does not stop
    // the renderer again.
    if (m_initialized) Q7Render::Singleton()->Cleanup();
    m_initialized = false;
}

void CCQ7Render::restoreResource() { Q7ResManager::Singleton()->RestoreResource(); }

void CCQ7Render::processDeviceLost() { Q7ResManager::Singleton()->ProcessDeviceLost(); }

void CCQ7Render::processDeviceRestore() { Q7ResManager::Singleton()->ProcessDeviceRestore(); }
