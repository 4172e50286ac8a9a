// @file The engine's texture.
#include "host/engine/Texture2D.h"

#include <atomic>

#include "host/engine/Image.h"

namespace gfx {

namespace {

std::atomic<GLuint> g_nextName{1};

}  // namespace

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    contentSize_ = Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    name_ = g_nextName++;
    return true;
}

}  // namespace gfx
