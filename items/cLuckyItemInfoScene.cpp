// @file The accessory (skill item) slot widget (so far the members the icon helpers call).
#include "items/cLuckyItemInfoScene.h"
#include "ui/create_func.h"

#include <new>

#include "data/cSkillItem.h"

cLuckyItemInfoScene* cLuckyItemInfoScene::node() {
    return init_autorelease(new (std::nothrow) cLuckyItemInfoScene(), [](cLuckyItemInfoScene* scene) {
        return scene->init();
    });
}

bool cLuckyItemInfoScene::InitLuckyItemInfo(int skillId, gfx::Ref* target, gfx::SEL_MenuHandler selector, int level,
                                            int option) {
    (void)level;
    (void)option;
    m_skillId = skillId;
    m_target = target;
    m_selector = selector;
    return true;
}

bool cLuckyItemInfoScene::InitLuckyItemInfo(cSkillItem* item, gfx::Ref* target, gfx::SEL_MenuHandler selector,
                                            int level, int option) {
    if (!item) return false;
    m_ownedUid = item->getOwnedSkillUID();
    return InitLuckyItemInfo(item->getSkillUID(), target, selector, level, option);
}

bool cLuckyItemInfoScene::InitBigLuckyItemInfo(int skillId) {
    m_skillId = skillId;
    m_big = true;
    return true;
}

void cLuckyItemInfoScene::UpdateSize(const gfx::Size& size, bool fit) {
    setContentSize(size);
    m_fitted = fit;
}

void cLuckyItemInfoScene::SetEnhanceMode(bool on, int level, gfx::Ref* target, gfx::SEL_MenuHandler selector) {
    m_enhance = on;
    m_enhanceLevel = level;
    if (target) {
        m_target = target;
        m_selector = selector;
    }
}
