// @file The magic-bean display layer (the members the scene manager calls).
#include "items/magicBeanLayer.h"

magicBeanLayer* magicBeanLayer::displayLayer = nullptr;

void magicBeanLayer::refresh(int index) {
    (void)index;
    ++m_refreshCount;
}
