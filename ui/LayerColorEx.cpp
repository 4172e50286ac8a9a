// @file The colour layer of the logical window size that follows the device's screen margins.
#include "ui/LayerColorEx.h"

#include <new>

#include "host/engine/Director.h"

LayerColorEx* LayerColorEx::create(const gfx::Color4B& color) {
    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Size window = director->getLogicalWindowSize();
    return gfx::init_autorelease(new (std::nothrow) LayerColorEx(), [&](LayerColorEx* layer) {
        return layer->initWithColor(color, window.width, window.height, director->isSetScreenMargin());
    });
}

bool LayerColorEx::initWithColor(const gfx::Color4B& color, float width, float height, bool screenMargin) {
    return gfx::Layer::init() && gfx::LayerColor::initWithColor(color, width, height, screenMargin);
}
