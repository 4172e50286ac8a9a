// @file The character card widget (so far the members the icon helpers call).
#include "items/cCardInfoScene.h"
#include "ui/create_func.h"

#include <new>

cCardInfoScene* cCardInfoScene::node() {
    return init_autorelease(new (std::nothrow) cCardInfoScene(), [](cCardInfoScene* scene) { return scene->init(); });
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
