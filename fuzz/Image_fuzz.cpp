// @file Fuzzes the engine image's header reader (PNG and JPEG sizes) and the texture made from it.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/engine/Image.h"
#include "host/engine/RenderTexture.h"
#include "host/engine/Texture2D.h"

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(gfx::RenderTexture::encodeJpeg(64, 32));  // the JPEG the render texture writes
    seeds.push_back(gfx::RenderTexture::encodeJpeg(1, 1));
    seeds.push_back(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\0\0\0\0\x80", 24));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gfx::Image image;
    if (!image.initWithImageData(data, size)) return 0;
    gfx::Texture2D texture;
    texture.initWithImage(&image);
    return 0;
}
