// @file The engine's texture.
#include "host/engine/Texture2D.h"

#include <atomic>

#include "host/engine/Image.h"

namespace gfx {

namespace {

// Gives textures a size and a fake name without uploading anything. Both init methods check their
// input before changing any member, so a failed call leaves the texture as it was. Names come from
// one atomic counter that starts at 1, which keeps 0 as the mark of a texture not yet initialised.
std::atomic<GLuint> g_nextName{1};

}  // namespace

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    contentSize_ = Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    name_ = g_nextName++;
    return true;
}

bool Texture2D::initWithData(const void* data, std::size_t dataLen, int pixelsWide, int pixelsHigh,
                             const Size& contentSize) {
    if (!data || pixelsWide <= 0 || pixelsHigh <= 0) return false;
    // Widening before the multiplication keeps large sides from overflowing int; 2 x 3 pixels need
    // exactly 24 bytes.
    if (static_cast<unsigned long long>(pixelsWide) * static_cast<unsigned long long>(pixelsHigh) * 4ULL != dataLen)
        return false;
    contentSize_ = contentSize;
    name_ = g_nextName++;
    if (PictureList::isEnabled()) {
        auto pixels = std::make_shared<PicturePixels>();
        pixels->width = pixelsWide;
        pixels->height = pixelsHigh;
        const auto* bytes = static_cast<const unsigned char*>(data);
        pixels->rgba.assign(bytes, bytes + dataLen);
        picturePixels_ = std::move(pixels);
    }
    return true;
}

}  // namespace gfx
