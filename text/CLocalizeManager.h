// @file Language and language-dependent paths (so far only the writable root the lock files live in).
#pragma once

#include <string>

#include "core/cSingleton.h"

/// Process-wide localisation manager (cSingleton<CLocalizeManager>). Only the writable root exists yet.
///
/// --- Points of attention ---
/// - The root is used as a prefix: it ends in '/' when it names a folder.
class CLocalizeManager : public cSingleton<CLocalizeManager> {
public:
    // Not wired yet: will start from the renderer library's content-delivery data path.
    CLocalizeManager();

    // Not wired yet: will be the writable root set by the start-up state machine.
    std::string GetWritableRootPath() const;

    // Not wired yet: will replace the root and re-sync the language folders of the renderer library.
    void SetWritableRootPath(const std::string& path);

private:
    std::string m_writableRootPath; ///< folder prefix of the per-user files, "" until set
};
