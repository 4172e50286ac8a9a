// @file A temporary folder holding a readable font file for the font node tests.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

/// Makes a fresh folder from a mkdtemp pattern with "tovi.ttf" in it; the stand-in renderer
/// accepts any readable file as a font that covers every code point. The folder goes with the object.
struct FakeFontFolder {
    std::string folder;    ///< the new folder, without a trailing '/'
    std::string fontPath;  ///< folder + "/tovi.ttf"

    FakeFontFolder() = default;
    FakeFontFolder(const FakeFontFolder&) = delete;
    FakeFontFolder& operator=(const FakeFontFolder&) = delete;
    ~FakeFontFolder() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }

    bool make(const char* pattern) {
        std::string buffer(pattern);
        if (!mkdtemp(&buffer[0])) return false;
        folder = buffer;
        fontPath = folder + "/tovi.ttf";
        FILE* file = std::fopen(fontPath.c_str(), "wb");
        if (!file) return false;
        std::fputs("font", file);
        return std::fclose(file) == 0;
    }
};
