// @file The character collection box.
#include "progress/cCollectionCharacterBoxItem.h"

#include "progress/cCollectionAchievementScene.h"
#include "ui/CCQ7Layer.h"

cCollectionBoxItem* cCollectionCharacterBoxItem::MoveToRemoveAndGetNewBoxitem(int direction, int explicitGroup) {
    cCollectionBoxItem::MoveToRemoveAndGetNewBoxitem(direction, explicitGroup);
    cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene;
    if (!scene || !m_pHostLayer) return nullptr;
    auto* fresh = create_func<cCollectionCharacterBoxItem>::create(m_pHostLayer, scene->getCurrentGroup());
    if (!fresh) return nullptr;
    m_pHostLayer->addChild(fresh);
    slideIn(fresh, direction);
    return fresh;
}
