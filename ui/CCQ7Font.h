// @file The renderer font node (so far only its class-wide defaults).
#pragma once

/// Text node drawn by the renderer library's fonts. Only the class-wide defaults exist yet.
///
/// Points of attention:
/// - The text-encoding default is off until start-up switches it on.
/// - Main thread only.
class CCQ7Font {
public:
    static void setDefaultFontQuality(int quality) { s_defaultFontQuality = quality; }
    static int getDefaultFontQuality() { return s_defaultFontQuality; }
    static void setDefaultTextEncoding(bool encoding) { s_defaultTextEncoding = encoding; }
    static bool getDefaultTextEncoding() { return s_defaultTextEncoding; }

private:
    static int s_defaultFontQuality;    ///< quality of fonts made without one (0)
    static bool s_defaultTextEncoding;  ///< text encoding of fonts made without one
};
