// @file A PNG encoder made for flat pictures: fast, and still a standard file every reader opens.
#pragma once

#include <cstdint>
#include <vector>

namespace gfx {
namespace picture {

/// The bytes of an 8-bit RGBA PNG of `width` × `height` pixels (`rgba`: rows top to bottom, 4 bytes a pixel,
/// no padding); empty when a side is not positive.
///
/// Rows are not filtered. The deflate stream is one block of the fixed codes: a pixel that repeats its left
/// neighbour or the one above starts a copy of the run, any other pixel goes as four literals. A drawn frame
/// (fills, runs of one colour) compresses to a few per cent of its size in one pass with no search.
std::vector<std::uint8_t> encodePng(const std::uint8_t* rgba, int width, int height);

}  // namespace picture
}  // namespace gfx
