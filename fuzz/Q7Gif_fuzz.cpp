// @file Fuzzes the GIF decoder: the input is the file held in memory; every frame decoded is a whole canvas.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/render/Q7Gif.h"
#include "support/GifWriter.h"

using gifwriter::Frame;

ORVITH_FUZZ_SEEDS(seeds) {
    Frame base;  // 4 x 4 red
    base.w = base.h = 4;
    base.indices.assign(16, 1);
    Frame patch;  // a transparent pixel, cleared after it is shown
    patch.left = patch.top = 1;
    patch.w = patch.h = 2;
    patch.indices = {2, 0, 2, 2};
    patch.transparent = 0;
    patch.disposal = 2;
    patch.delayCs = 10;
    Frame rows;  // interlaced column, restored after it is shown
    rows.left = 3;
    rows.w = 1;
    rows.h = 4;
    rows.interlaced = true;
    rows.disposal = 3;
    rows.indices = {3, 3, 2, 2};
    seeds.push_back(gifwriter::gif(4, 4, {base, patch, rows}));
    Frame large;  // codes grow to twelve bits
    large.w = 64;
    large.h = 64;
    for (int i = 0; i < large.w * large.h; ++i) large.indices.push_back(static_cast<uint8_t>((i / 7 + i / 61) & 3));
    seeds.push_back(gifwriter::gif(64, 64, {large}));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 24)) return 0;
    Q7Gif decoder;
    const bool loaded = decoder.LoadFromData(data, static_cast<int>(size));
    fuzzsupport::Expect(loaded == (decoder.GetTotalFrame() > 0), "a load is true exactly when it made frames");
    long long bytes = 0;
    for (int i = 0; i < decoder.GetTotalFrame(); ++i) {
        const Q7GifImage* image = decoder.GetFrameImage(static_cast<unsigned int>(i));
        fuzzsupport::Expect(image && image->width == decoder.GetWidth() && image->height == decoder.GetHeight() &&
                                image->pixels.size() == static_cast<size_t>(image->width) * image->height * 4,
                            "every frame is a whole canvas");
        bytes += static_cast<long long>(image->pixels.size());
    }
    fuzzsupport::Expect(bytes <= Q7Gif::kMaxDecodedBytes, "the frames stay within the memory bound");
    fuzzsupport::Expect(decoder.GetFrameImage(static_cast<unsigned int>(decoder.GetTotalFrame())) == nullptr,
                        "no frame after the last");
    return 0;
}
