// @file The renderer bridge: starts and stops the renderer library.
#include "ui/CCQ7Render.h"

#include <string>

#include "host/engine/JniHelper.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7JniHelper.h"
#include "host/render/Q7Render.h"

CCQ7Render* CCQ7Render::sharedQ7Render() {
    static CCQ7Render instance;
    return &instance;
}

CCQ7Render::CCQ7Render() { init(); }

CCQ7Render::~CCQ7Render() { cleanup(); }

// Not wired yet: the renderer's GL state hooks (texture bind, vertex attributes, blend) and the
// director's external draw statistics hooks will be installed once the GL bridge exists.
bool CCQ7Render::init() {
    if (m_initialized) return true;
    Q7JniHelper::setJavaVM(gfx::JniHelper::getJavaVM());
    const std::string packagePath = q7GetApkFilePath();
    if (packagePath.empty()) return false;
    Q7FileUtils::SetResourcePath(packagePath.c_str());
    const int started = Q7Render::Singleton()->Initialize();
    if (started == 0) return false;
    m_initialized = true;
    return true;
}

void CCQ7Render::cleanup() {
    if (m_initialized) Q7Render::Singleton()->Cleanup();
    m_initialized = false;
}
