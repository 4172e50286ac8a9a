// @file The magic-bean display layer (the members the scene manager calls).
#include "items/magicBeanLayer.h"

#include <new>

magicBeanLayer* magicBeanLayer::displayLayer = nullptr;

void magicBeanLayer::refresh(int index) {
    (void)index;
    ++m_refreshCount;
}

magicBeanLayer* magicBeanLayer::create(const char*, const char*) {
    return gfx::init_autorelease(new (std::nothrow) magicBeanLayer(),
                                 [&](magicBeanLayer* layer) { return layer->init(); });
}
