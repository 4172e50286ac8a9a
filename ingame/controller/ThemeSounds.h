// @file The sound files of a board theme that keeps the plain voices (see cMapThemeSounds.h).
#pragma once

#include "ingame/controller/cMapThemeSounds.h"

namespace mapbase {

/// Music 3 (game start) and 4 (game end) of the theme with the plain voices.
inline void setThemeSounds(const char* startMusic, const char* endMusic) {
    InstallThemeSounds(PlainVoices(startMusic, endMusic));
}

}  // namespace mapbase
