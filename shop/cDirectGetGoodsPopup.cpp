// @file The direct-reward popup (so far the members the global state calls).
#include "shop/cDirectGetGoodsPopup.h"

#include <new>


cDirectGetGoodsPopup* cDirectGetGoodsPopup::create() {
    cDirectGetGoodsPopup* node = new (std::nothrow) cDirectGetGoodsPopup();
    if (!node || !node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

void cDirectGetGoodsPopup::close() {
    retain();  // the callback or the removal may drop the last other reference
    if (m_closeCallback) m_closeCallback(this);
    removeFromParentAndCleanup(true);
    release();
}
