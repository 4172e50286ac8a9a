// @file The magic-bean display layer (the members the scene manager calls).
#include "items/magicBeanLayer.h"

#include <new>

magicBeanLayer* magicBeanLayer::displayLayer = nullptr;

void magicBeanLayer::refresh(int index) {
    (void)index;
    ++m_refreshCount;
}

magicBeanLayer* magicBeanLayer::create(const char*, const char*) {
    magicBeanLayer* layer = new (std::nothrow) magicBeanLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
