// @file Tests of the GIF decoder: LZW images, interlacing, transparency, disposal and malformed data.
#include "host/render/Q7Gif.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GifWriter.h"

namespace {

using gifwriter::Frame;
using gifwriter::gif;

/// RGBA of pixel (x, y) of a frame.
std::vector<int> at(const Q7GifImage* image, int x, int y) {
    // Pixels are stored row by row, 4 bytes each. The cast makes the offset arithmetic run in
    // size_t instead of int. Nothing checks x and y, so callers must keep them inside the image.
    const uint8_t* p = &image->pixels[(static_cast<size_t>(y) * image->width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(Q7Gif, DecodesALargeImageWhoseCodesGrowToTwelveBits) {
    const int w = 120, h = 100;
    Frame f;
    f.w = w;
    f.h = h;
    // A fixed seed gives the same 12000 pixels on each run. The top two bits of the generator are
    // used because its low bits repeat quickly, and the mask keeps each index within the four
    // colours, 0 to 3.
    uint32_t seed = 7;
    for (int i = 0; i < w * h; ++i) {
        seed = seed * 1103515245u + 12345u;
        f.indices.push_back(static_cast<uint8_t>((i / 7 + (seed >> 30)) & 3));
    }
    // GIF delays are in hundredths of a second, so 12 becomes 120 ms.
    f.delayCs = 12;
    const std::string data = gif(w, h, {f});
    Q7Gif decoder;
    ASSERT_TRUE(decoder.LoadFromData(data.data(), static_cast<int>(data.size())));
    ASSERT_EQ(1, decoder.GetTotalFrame());
    const Q7GifImage* image = decoder.GetFrameImage(0);
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(120, image->delayMs);
    const std::vector<std::vector<int>> colours = {
        {0, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    // Mismatches are summed so that a broken decode reports one number instead of up to 12000
    // failures.
    int wrong = 0;
    for (int i = 0; i < w * h; ++i) wrong += at(image, i % w, i / w) != colours[f.indices[i]] ? 1 : 0;
    EXPECT_EQ(0, wrong);
    EXPECT_EQ(nullptr, decoder.GetFrameImage(1));
}

TEST(Q7Gif, ComposesFramesWithTransparencyInterlacingAndDisposal) {
    Frame base;  // 4 x 4 red
    base.w = base.h = 4;
    base.indices.assign(16, 1);
    // The indices run row by row, so the 0 in second place is canvas pixel (2, 1), which must stay
    // red.
    Frame patch;  // green 2 x 2 at (1, 1), one transparent pixel, cleared after it is shown
    patch.left = patch.top = 1;
    patch.w = patch.h = 2;
    patch.indices = {2, 0, 2, 2};
    patch.transparent = 0;
    patch.disposal = 2;
    Frame rows;  // 1 x 4 column at x = 3, interlaced: stream order is rows 0, 2, 1, 3
    rows.left = 3;
    rows.w = 1;
    rows.h = 4;
    rows.interlaced = true;
    rows.indices = {3, 3, 2, 2};  // rows 0 and 2 blue, rows 1 and 3 green
    const std::string data = gif(4, 4, {base, patch, rows});
    Q7Gif decoder;
    ASSERT_TRUE(decoder.LoadFromData(data.data(), static_cast<int>(data.size())));
    ASSERT_EQ(3, decoder.GetTotalFrame());
    const std::vector<int> red = {255, 0, 0, 255}, green = {0, 255, 0, 255}, blue = {0, 0, 255, 255},
                           none = {0, 0, 0, 0};
    // Each frame image is the whole canvas as composed so far, so coordinates are those of the
    // canvas and not of the frame's rectangle.
    EXPECT_EQ(green, at(decoder.GetFrameImage(1), 1, 1));
    EXPECT_EQ(red, at(decoder.GetFrameImage(1), 2, 1)) << "transparent index keeps what was there";
    EXPECT_EQ(none, at(decoder.GetFrameImage(2), 1, 1)) << "disposal 2 cleared the patch";
    EXPECT_EQ(red, at(decoder.GetFrameImage(2), 0, 0));
    EXPECT_EQ(blue, at(decoder.GetFrameImage(2), 3, 0));
    EXPECT_EQ(green, at(decoder.GetFrameImage(2), 3, 1));
    EXPECT_EQ(blue, at(decoder.GetFrameImage(2), 3, 2));
    EXPECT_EQ(green, at(decoder.GetFrameImage(2), 3, 3));
}

TEST(Q7Gif, RefusesMalformedAndTruncatedDataWithoutFrames) {
    Frame f;
    f.w = f.h = 8;
    f.indices.assign(64, 2);
    const std::string good = gif(8, 8, {f});
    std::string badSignature = good;
    badSignature[3] = '7';
    badSignature[4] = '7';
    // Bytes 6 and 7 hold the canvas width, low byte first: 0x7FFF is 32767.
    std::string hugeCanvas = good;
    hugeCanvas[6] = '\xFF';
    hugeCanvas[7] = '\x7F';
    Frame wide;  // a frame rectangle wider than any canvas accepted
    wide.w = Q7Gif::kMaxSide + 1;
    wide.h = 1;
    wide.indices = {2};
    const std::string wideFrame = gif(8, 8, {wide});
    // Five such canvases need 5 * 64 = 320 MiB although the data itself is tiny, so the bound must
    // count decoded size.
    Frame dot;  // 1 x 1 frames on the largest canvas: each frame keeps a 64 MiB canvas
    dot.w = dot.h = 1;
    dot.indices = {1};
    const std::string manyCanvases = gif(Q7Gif::kMaxSide, Q7Gif::kMaxSide, std::vector<Frame>(5, dot));
    std::string badCode = good;
    badCode[good.size() - 4] = '\xFF';  // inside the image data
    // The header and screen descriptor take 6 + 7 = 13 bytes, so a cut at 16 leaves a single
    // palette colour. A complete image without its final trailer byte is refused too.
    const struct {
        const char* name;
        std::string data;
    } rows[] = {
        {"empty", ""},
        {"bad signature", badSignature},
        {"canvas too large", hugeCanvas},
        {"frame rectangle too large", wideFrame},
        {"frames past the memory bound", manyCanvases},
        {"no trailer", good.substr(0, good.size() - 1)},
        {"cut in the image data", good.substr(0, good.size() - 5)},
        {"cut in the palette", good.substr(0, 16)},
    };
    for (const auto& row : rows) {
        Q7Gif decoder;
        EXPECT_FALSE(decoder.LoadFromData(row.data.data(), static_cast<int>(row.data.size()))) << row.name;
        // Frames decoded before the fault must not remain visible after a failed load.
        EXPECT_EQ(0, decoder.GetTotalFrame()) << row.name;
    }
    Q7Gif decoder;
    decoder.LoadFromData(badCode.data(), static_cast<int>(badCode.size()));  // must not crash either way
    EXPECT_FALSE(decoder.LoadFromData(nullptr, 10));
}

}  // namespace
