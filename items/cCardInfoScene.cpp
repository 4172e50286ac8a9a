// @file The character card widget (so far the members the icon helpers call).
#include "items/cCardInfoScene.h"

#include <new>

cCardInfoScene* cCardInfoScene::node() {
    auto* scene = new (std::nothrow) cCardInfoScene();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool cCardInfoScene::InitCardInfo(const _ITEM_INFO* row, const stCARD_ITEM* owned, gfx::Ref* target,
                                  gfx::SEL_MenuHandler selector) {
    if (!row) return false;
    m_row = *row;
    m_owned = owned ? *owned : stCARD_ITEM{};
    if (owned) m_cardLevel = owned->nUpgradeLevel;
    m_target = target;
    m_selector = selector;
    return true;
}

void cCardInfoScene::UpdateSize(const gfx::Size& size, bool fit) {
    setContentSize(size);
    m_fitted = fit;
}

void cCardInfoScene::UpdateScale(float scale) { setScale(scale); }

gfx::Rect cCardInfoScene::getCardRect() const {
    const gfx::Size& size = getContentSize();
    return gfx::Rect(0.0f, 0.0f, size.width, size.height);
}
