// @file Tests of the picture PNG encoder: libpng reads every kind of picture back pixel for pixel.
#include "host/engine/PngEncoder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// A failed decode is told by ok alone; the pixels are packed rows of four bytes each, in the order
// red, green, blue, alpha.
struct Decoded {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

Decoded Decode(const std::vector<std::uint8_t>& png) {
    Decoded out;
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng checks this field and refuses the image without it, so it has to be set after the
    // memset.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return out;
    // Asks for RGBA whatever the colour type in the file. It must be set before PNG_IMAGE_SIZE,
    // which works out the byte count from the format.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without gaps, and no background is needed because alpha is
    // kept.
    out.ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return out;
}

std::vector<std::uint8_t> Make(int width, int height, const std::function<std::uint32_t(int, int)>& pixel) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = pixel(x, y);
            // The value is copied in the machine's byte order: on a little-endian host 0x80FF2010
            // becomes the bytes 10 20 FF 80, which is red 0x10 and alpha 0x80.
            std::memcpy(&rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4], &value, 4);
        }
    return rgba;
}

TEST(PngEncoder, LibpngReadsEveryKindOfPictureBackExactly) {
    // A fixed seed makes the noise the same on every run.
    std::mt19937 random(7);
    std::vector<std::uint32_t> noise(64 * 64);
    for (auto& value : noise) value = random();
    // Several sizes sit at deflate's limits. A row of 9000 pixels is 36000 bytes, beyond the
    // 32768-byte window; in the last row of the table, runs of 63 to 66 pixels are 252 to 264
    // bytes, on both sides of the longest copy, 258.
    const struct Row {
        const char* name;
        int width, height;
        std::function<std::uint32_t(int, int)> pixel;
    } rows[] = {
        {"one pixel", 1, 1, [](int, int) { return 0x80FF2010u; }},
        {"one colour: runs longer than a copy can be", 1280, 720, [](int, int) { return 0xFF3C1E28u; }},
        {"noise: literals only", 64, 64, [&](int x, int y) { return noise[static_cast<std::size_t>(y * 64 + x)]; }},
        {"vertical stripes: copies of the row above", 301, 40, [](int x, int) { return x % 2 ? 0xFFFFFFFFu : 0xFF000000u; }},
        {"horizontal bands and a box", 200, 120,
         [](int x, int y) { return x > 50 && x < 90 && y > 30 && y < 70 ? 0x7F00FF00u : (y / 10 % 2 ? 0xFF0000FFu : 0xFF102030u); }},
        {"rows too long to copy from above", 9000, 3, [](int x, int) { return x % 3 == 0 ? 0xFF010203u : 0xFF040506u; }},
        {"one column", 1, 50, [](int, int y) { return y < 25 ? 0xFFAAAAAAu : 0x00000000u; }},
        {"runs of every length up to a copy's limit", 700, 4, [](int x, int y) { return static_cast<std::uint32_t>(x / (y + 63)); }},
    };
    for (const Row& row : rows) {
        const std::vector<std::uint8_t> rgba = Make(row.width, row.height, row.pixel);
        const std::vector<std::uint8_t> png = gfx::picture::encodePng(rgba.data(), row.width, row.height);
        const Decoded decoded = Decode(png);
        ASSERT_TRUE(decoded.ok) << row.name;
        EXPECT_EQ(decoded.width, row.width) << row.name;
        EXPECT_EQ(decoded.height, row.height) << row.name;
        // Compared as a bool so that a mismatch does not print millions of bytes.
        EXPECT_TRUE(decoded.rgba == rgba) << row.name;
    }
    // A flat frame stays small: well under a hundredth of its pixels' bytes.
    const std::vector<std::uint8_t> flat = Make(1280, 720, [](int, int) { return 0xFF3C1E28u; });
    // The pixels take 1280 * 720 * 4 = 3686400 bytes, so the file must stay below 36864.
    EXPECT_LT(gfx::picture::encodePng(flat.data(), 1280, 720).size(), flat.size() / 100);
}

// A zero width, a negative height and a null pointer each give an empty result instead of a file.
TEST(PngEncoder, NoPixelsGiveNoFile) {
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_TRUE(gfx::picture::encodePng(pixel, 0, 1).empty());
    EXPECT_TRUE(gfx::picture::encodePng(pixel, 1, -1).empty());
    EXPECT_TRUE(gfx::picture::encodePng(nullptr, 1, 1).empty());
}

}  // namespace
