// @file The colour layer.
#include "host/engine/LayerColor.h"

#include <new>

#include "host/engine/Director.h"

namespace gfx {

LayerColor::LayerColor() = default;

LayerColor* LayerColor::create() {
    return gfx::init_autorelease(new (std::nothrow) LayerColor(), [&](LayerColor* layer) { return layer->init(); });
}

LayerColor* LayerColor::create(const Color4B& color) {
    return gfx::init_autorelease(new (std::nothrow) LayerColor(),
                                 [&](LayerColor* layer) { return layer->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return gfx::init_autorelease(new (std::nothrow) LayerColor(),
                                 [&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size window = Director::getInstance()->getLogicalWindowSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    return initWithColor(color, width, height, false);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height, bool screenMargin) {
    if (!Layer::init()) return false;
    color_ = Color3B(color.r, color.g, color.b);
    displayedColor_ = color_;
    opacity_ = color.a;
    displayedOpacity_ = color.a;
    Director* director = Director::getInstance();
    if (screenMargin && director->isSetScreenMargin()) {
        float s = director->getScreenToWorldScale().x;
        const Director::ScreenMargin& m = director->getScreenMargin();
        float left = m.left / s, right = m.right / s, top = m.top / s, bottom = m.bottom / s;
        setContentSize(Size(width + left + right, height + top + bottom));
        setPosition(-left, -bottom);
        return true;
    }
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, contentSize_.height)); }

void LayerColor::changeHeight(float height) { setContentSize(Size(contentSize_.width, height)); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    queueQuadCommand(renderer, command_, this, globalZOrder_, transform, flags);
}

}  // namespace gfx
