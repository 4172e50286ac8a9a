// @file The UI layer built from a multi-scene (so far only its class-wide font and folder defaults).
#pragma once

#include <string>

/// UI layer built from one authored multi-scene. Only the class-wide defaults exist yet: the
/// default font of text controls and the folder of UI files.
///
/// Points of attention:
/// - Before start-up the default font is "font/NanumGothicBold.ttf" (size 18, quality 0) and the
///   folder "spr/"; start-up sets the game font.
/// - `setDefaultFont` keeps the size.
/// - Main thread only.
class CCQ7UILayer {
public:
    static std::string s_defaultFontName;      ///< font of text tracks without their own
    static float s_defaultFontSize;            ///< default size (18)
    static int s_defaultFontQuality;           ///< default quality (0)
    static std::string s_defaultSprFolder;     ///< folder of UI files, ending in '/'
    static bool s_usingDefaultFont4eTEXT;      ///< every text track uses the default font

    /// Default font name and quality (the size stays).
    static void setDefaultFont(const char* name, int quality);
    static void setDefaultSprFolder(const char* folder);
    /// The default folder followed by the file-name part of `path`.
    static std::string changeToDefaultSprFolder(const char* path);
};
