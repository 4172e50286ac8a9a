// @file The balloon of the collection screens.
#include "progress/cCollectionBalloon.h"
#include "ui/create_func.h"

#include <new>

cCollectionBalloon* cCollectionBalloon::node() {
    return init_autorelease(new (std::nothrow) cCollectionBalloon(), [](cCollectionBalloon* balloon) {
        return balloon->CCQ7Layer::init();
    });
}

void cCollectionBalloon::setMaxSize(const gfx::Size& size) {
    m_cap = size;
    m_capped = true;
    if (m_built) setMaxPopupSize(size);
}

bool cCollectionBalloon::InitWithMessage(const char* file, const char* scene, const char* text, int direction) {
    if (!initWithMultiSceneOfFile(file, scene, false, 0)) return false;
    m_built = true;
    if (m_capped) setMaxPopupSize(m_cap);
    setTailDirection(direction);
    resizeWithText(text, nullptr);
    return true;
}
