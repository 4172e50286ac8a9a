// @file The engine's image: the size of a PNG or JPEG picture read from its encoded bytes.
#pragma once

#include <cstddef>

#include "host/engine/Ref.h"

namespace gfx {

/// A picture made from encoded bytes. Headless [own]: only the headers are read (PNG: the IHDR
/// chunk; JPEG: the first start-of-frame segment) for the width and height; no pixels are decoded
/// or kept.
///
/// Made with `new` (one reference) and `initWithImageData`; released by its owner.
///
/// Points of attention:
/// - Any other data (and a truncated header, or a zero side) answers false.
/// - Every read is bounded by the length given.
class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, JPG };

    Image() = default;
    /// True for PNG and JPEG data whose size can be read.
    bool initWithImageData(const unsigned char* data, std::size_t length);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Format getFileType() const { return format_; }

private:
    bool readPng(const unsigned char* data, std::size_t length);
    bool readJpeg(const unsigned char* data, std::size_t length);

    int width_ = 0;                   ///< pixels wide
    int height_ = 0;                  ///< pixels high
    Format format_ = Format::UNKNOWN; ///< what the data was
};

}  // namespace gfx
