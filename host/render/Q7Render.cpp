// @file The renderer library's start and stop, and the application package path.
#include "host/render/Q7Render.h"

#include "host/render/Q7Log.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace {

// Holds the library's started flag and the package path. Initialize and Cleanup only switch the
// flag and count starts, while the two path functions share one locked record that falls back to
// the environment, then to the current directory, until a path is named.
std::atomic<bool> g_initializeFails{false};

struct PackageState {
    std::mutex lock;        ///< guards the fields below
    bool set = false;       ///< the host named a path (possibly "")
    std::string path;       ///< the named path, ending in '/' unless ""
};

PackageState& Package()
{
    static PackageState* state = new PackageState();
    return *state;
}

std::string WithSlash(std::string path)
{
    // An empty path stays empty; a slash added here would turn it into the root folder.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string DefaultPackagePath()
{
    const char* fromEnv = getenv("ORVITH_PACKAGE_DIR");
    // A variable set to an empty text counts as unset.
    if (fromEnv != nullptr && fromEnv[0] != '\0') {
        return WithSlash(fromEnv);
    }
    char cwd[4096];
    if (getcwd(cwd, sizeof(cwd)) == nullptr) {
        return std::string();
    }
    return WithSlash(cwd);
}

}  // namespace

Q7Render* Q7Render::Singleton()
{
    static Q7Render* instance = new Q7Render();
    return instance;
}

int Q7Render::Initialize()
{
    // Tested before the started flag, so a forced failure answers 0 even when the library already
    // runs, and leaves it running.
    if (g_initializeFails.load()) {
        Q7Log("Q7Render: Initialize failed");
        return 0;
    }
    if (!m_initialized) {
        m_initialized = true;
        ++m_startCount;
    }
    return 1;
}

void Q7Render::Cleanup()
{
    m_initialized = false;
}

void Q7Render::SetInitializeFailsForTest(bool fails)
{
    g_initializeFails.store(fails);
}

void Q7Render::ResetForTest()
{
    m_initialized = false;
    m_startCount = 0;
    g_initializeFails.store(false);
}

std::string q7GetApkFilePath()
{
    PackageState& state = Package();
    std::lock_guard<std::mutex> guard(state.lock);
    // `set` tells a path emptied on purpose from one never named; only the latter takes the
    // default, worked out anew on each call.
    return state.set ? state.path : DefaultPackagePath();
}

void q7SetApkFilePath(const char* path)
{
    PackageState& state = Package();
    std::lock_guard<std::mutex> guard(state.lock);
    state.set = true;
    state.path = WithSlash(path != nullptr ? path : "");
}
