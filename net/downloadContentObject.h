// @file One announced content pack: its name and whether it installs even when never installed.
#pragma once

#include <string>

/// One content pack of the start-up configuration's content list.
struct downloadContentObject {
    std::string name;   ///< pack name, lower case
    bool force = false; ///< install the pack even when it was never installed
};
