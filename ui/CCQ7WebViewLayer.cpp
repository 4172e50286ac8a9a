// @file The web view layer of the UI framework.
#include "ui/CCQ7WebViewLayer.h"

#include <new>

CCQ7WebViewLayer* CCQ7WebViewLayer::createWebViewLayer(const char* url, const gfx::Rect& rect) {
    CCQ7WebViewLayer* layer = new (std::nothrow) CCQ7WebViewLayer();
    if (!layer || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->m_url = url ? url : "";
    layer->setContentSize(rect.size);
    layer->setPosition(rect.origin);
    layer->autorelease();
    return layer;
}
