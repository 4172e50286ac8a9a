// @file The engine's texture: a fake GL texture of an image's size.
#pragma once

#include <cstddef>
#include <memory>

#include "host/engine/PictureList.h"
#include "host/engine/Ref.h"
#include "host/engine/Types.h"

namespace gfx {

class Image;

/// A texture made from an image. Headless [own]: no pixels are uploaded; the texture keeps its
/// size and a fake GL name unique in the process.
///
/// Made with `new` (one reference) and `initWithImage`; shared by the sprites that show it.
class Texture2D : public Ref {
public:
    Texture2D() = default;
    /// False for a null image or one without a size.
    bool initWithImage(Image* image);
    /// From RGBA8888 pixels (rows top to bottom): false unless both sides are positive and `dataLen` is
    /// exactly pixelsWide × pixelsHigh × 4; the content size is taken as given.
    bool initWithData(const void* data, std::size_t dataLen, int pixelsWide, int pixelsHigh, const Size& contentSize);

    const Size& getContentSize() const { return contentSize_; }
    int getPixelsWide() const { return static_cast<int>(contentSize_.width); }
    int getPixelsHigh() const { return static_cast<int>(contentSize_.height); }
    GLuint getName() const { return name_; }
    void setAntiAliasTexParameters() { antiAlias_ = true; }
    void setAliasTexParameters() { antiAlias_ = false; }
    bool isAntiAliased() const { return antiAlias_; }
    /// A copy of the pixels given to `initWithData`, kept only while pictures are on; else null.
    const std::shared_ptr<const PicturePixels>& getPicturePixels() const { return picturePixels_; }

private:
    Size contentSize_;      ///< the image's size in pixels
    GLuint name_ = 0;       ///< fake GL name, 0 before init
    bool antiAlias_ = true; ///< linear filtering
    std::shared_ptr<const PicturePixels> picturePixels_;  ///< pixels for pictures, or null
};

}  // namespace gfx
