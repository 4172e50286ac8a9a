// @file A tutorial script whose entry points do nothing, for tests of code that asks whether a tutorial script runs.
#pragma once

#include <fstream>
#include <string>

#include "host/render/Q7FileUtils.h"
#include "script/CScriptMgr.h"
#include "support/ScopedTempDir.h"

namespace testsupport {

/// Loads an idle tutorial script as the manager's main script (its file is removed once read); true when it runs.
/// The script names a file relative to the package folders: the file is read from a temporary resource folder
/// (the renderer's resource path is restored afterwards). `CloseScript(false)` ends it.
inline bool runIdleTutorialScript(CScriptMgr& tutorials) {
    ScopedTempDir dir("tutorial");
    std::ofstream(dir.file("idle.lua")) << "function Load(uid) end function Update(step) return 0 end";
    const std::string saved = Q7FileUtils::GetResourcePath();
    Q7FileUtils::SetResourcePath((dir.path() + "/").c_str());
    const bool ran = tutorials.LoadScript("idle.lua");
    Q7FileUtils::SetResourcePath(saved.c_str());
    return ran;
}

}  // namespace testsupport
