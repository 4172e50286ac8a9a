// @file The engine's image.
#include "host/engine/Image.h"

#include <cstdint>
#include <cstring>

namespace gfx {

namespace {

// Each byte is widened before its shift: a plain int would overflow for a first byte of 0x80 or
// more. The bytes 00 00 01 00 give 256.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// The bytes 02 80 give 2 * 256 + 128 = 640.
unsigned bigEndian16(const unsigned char* p) { return (static_cast<unsigned>(p[0]) << 8) | p[1]; }

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The largest value a 32-bit signed int holds, so the casts to int in readPng stay positive.
constexpr std::uint32_t kLargestSide = 0x7FFFFFFF;

}  // namespace

bool Image::initWithImageData(const unsigned char* data, std::size_t length) {
    // Reset first, so a failed call on a reused image doesn't keep the old size. The readers fill
    // the fields only after their last check.
    width_ = height_ = 0;
    format_ = Format::UNKNOWN;
    if (!data) return false;
    if (length >= sizeof(kPngSignature) && std::memcmp(data, kPngSignature, sizeof(kPngSignature)) == 0) {
        return readPng(data, length);
    }
    if (length >= 2 && data[0] == 0xFF && data[1] == 0xD8) return readJpeg(data, length);
    return false;
}

bool Image::readPng(const unsigned char* data, std::size_t length) {
    // Signature (8), then the IHDR chunk: length (4), type (4), width (4), height (4).
    if (length < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    const std::uint32_t width = bigEndian32(data + 16);
    const std::uint32_t height = bigEndian32(data + 20);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return false;
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    format_ = Format::PNG;
    return true;
}

// Steps from marker to marker, starting behind the two bytes that initWithImageData has matched,
// until a frame header turns up.
bool Image::readJpeg(const unsigned char* data, std::size_t length) {
    std::size_t at = 2;
    // A step reads four bytes: 0xFF, the marker and the two-byte segment length.
    while (at + 4 <= length) {
        if (data[at] != 0xFF) return false;
        const unsigned char marker = data[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // end of image or scan before a frame
        const unsigned segment = bigEndian16(data + at + 2);
        // The length counts its own two bytes, so a smaller value can't be a real segment.
        if (segment < 2) return false;
        // 0xC4, 0xC8 and 0xCC lie inside the range but aren't frame headers, so they are skipped
        // like other segments.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Length (2), precision (1), height (2), width (2).
            if (segment < 7 || at + 9 > length) return false;
            // Height comes before width here, the reverse of PNG.
            const unsigned height = bigEndian16(data + at + 5);
            const unsigned width = bigEndian16(data + at + 7);
            if (width == 0 || height == 0) return false;
            width_ = static_cast<int>(width);
            height_ = static_cast<int>(height);
            format_ = Format::JPG;
            return true;
        }
        // The length leaves out the two marker bytes: at 2 with a segment of 16, the next marker
        // is at 20. A jump past the end stops the loop and answers false.
        at += 2 + segment;
    }
    return false;
}

}  // namespace gfx
