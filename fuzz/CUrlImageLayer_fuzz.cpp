// @file Fuzzes the picture layer's file reader (`CUrlImageLayer::spriteFromFile`): the input is a picture file as
// found in the picture store or the package ("DefaultPicture.png"), made into a sprite.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/engine/Ref.h"
#include "host/engine/RenderTexture.h"
#include "host/engine/Sprite.h"
#include "host/render/Q7FileUtils.h"
#include "net/CUrlImageLayer.h"

namespace {

std::string Folder() { return fuzzsupport::TempDir() + "/pictures/"; }

}  // namespace

ORVITH_FUZZ_INIT() { Q7FileUtils::SetResourcePath(Folder().c_str()); }

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(gfx::RenderTexture::encodeJpeg(16, 8));
    seeds.push_back(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10\x08\x06\0\0\0", 29));
    seeds.push_back("GIF89a");  // not a format the layer shows
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Expect(fuzzsupport::WriteFile(Folder() + "DefaultPicture.png", data, size),
                        "the picture can be written");
    if (gfx::Sprite* sprite = CUrlImageLayer::spriteFromFile("DefaultPicture.png")) {
        const gfx::Size picture = sprite->getContentSize();
        fuzzsupport::Expect(picture.width > 0 && picture.height > 0, "a sprite made from a picture has a size");
    }
    gfx::AutoreleasePool::getInstance()->clear();
    return 0;
}
