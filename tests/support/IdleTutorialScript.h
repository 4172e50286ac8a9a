// @file A tutorial script whose entry points do nothing, for tests of code that asks whether a tutorial script runs.
#pragma once

#include <fstream>
#include <string>

#include "script/CScriptMgr.h"
#include "support/ScopedTempDir.h"

namespace testsupport {

/// Loads an idle tutorial script as the manager's main script (its file is removed once read); true when it runs.
/// `CloseScript(false)` ends it.
inline bool runIdleTutorialScript(CScriptMgr& tutorials) {
    ScopedTempDir dir("tutorial");
    const std::string path = dir.file("idle.lua");
    std::ofstream(path) << "function Load(uid) end function Update(step) return 0 end";
    return tutorials.LoadScript(path.c_str());
}

}  // namespace testsupport
