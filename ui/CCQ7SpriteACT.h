// @file The action sprite of the UI framework (so far only its preload file-name mapping).
#pragma once

#include <string>

/// The action sprite: a sprite driven by an action description file. Only the file-name mapping
/// of game UI files exists yet.
class CCQ7SpriteACT {
public:
    // Not wired yet: will map a game file name to the file of the preload cache; for now answers the
    // name unchanged ("" for null).
    static std::string GetFileNameByPreLoad(const char* file) { return file ? file : ""; }
};
