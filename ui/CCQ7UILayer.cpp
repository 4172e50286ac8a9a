// @file The UI layer built from a multi-scene (so far only its class-wide font and folder defaults).
#include "ui/CCQ7UILayer.h"

#include <cstring>

std::string CCQ7UILayer::s_defaultFontName = "font/NanumGothicBold.ttf";
float CCQ7UILayer::s_defaultFontSize = 18.0f;
int CCQ7UILayer::s_defaultFontQuality = 0;
std::string CCQ7UILayer::s_defaultSprFolder = "spr/";
bool CCQ7UILayer::s_usingDefaultFont4eTEXT = false;

void CCQ7UILayer::setDefaultFont(const char* name, int quality) {
    s_defaultFontName = name ? name : "";
    s_defaultFontQuality = quality;
}

void CCQ7UILayer::setDefaultSprFolder(const char* folder) { s_defaultSprFolder = folder ? folder : ""; }

std::string CCQ7UILayer::changeToDefaultSprFolder(const char* path) {
    if (!path) return s_defaultSprFolder;
    const char* slash = std::strrchr(path, '/');
    return s_defaultSprFolder + (slash ? slash + 1 : path);
}
