// @file The scroll layer of the UI framework.
#include "ui/CCQ7ScrollLayer.h"

#include <new>

CCQ7ScrollLayer* CCQ7ScrollLayer::createScrollLayer(int kind, const gfx::Rect& rect, CCQ7ScrollLayerDelegate* delegate,
                                                    int /*option*/) {
    CCQ7ScrollLayer* layer = new (std::nothrow) CCQ7ScrollLayer();
    if (!layer || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->m_kind = kind;
    layer->m_delegate = delegate;
    layer->setContentSize(rect.size);
    layer->setPosition(rect.origin);
    layer->autorelease();
    return layer;
}
