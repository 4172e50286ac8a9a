// @file Test support: the smallest PNG and JPEG headers the engine's image reads a size from.
#pragma once

#include <string>

namespace testsupport {

/// The PNG signature and an IHDR chunk start with the size.
inline std::string PngBytes(unsigned width, unsigned height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes;
}

/// SOI, an APP0 segment of 16 bytes, then SOF0 with the size.
inline std::string JpegBytes(unsigned width, unsigned height) {
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x10", 6);
    bytes += std::string(14, '\0');
    bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xFF);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xFF);
    return bytes;
}

}  // namespace testsupport
