// @file The direct-reward popup (so far the members the global state calls).
#include "shop/cDirectGetGoodsPopup.h"

#include <new>


cDirectGetGoodsPopup* cDirectGetGoodsPopup::create() {
    return gfx::init_autorelease(new (std::nothrow) cDirectGetGoodsPopup(),
                                 [&](cDirectGetGoodsPopup* made) { return made->init(); });
}

void cDirectGetGoodsPopup::close() {
    retain();  // the callback or the removal may drop the last other reference
    if (m_closeCallback) m_closeCallback(this);
    removeFromParentAndCleanup(true);
    release();
}
