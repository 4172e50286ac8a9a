// @file The animated sprite node.
#include "ui/CCQ7Sprite.h"

#include <new>

#include "host/render/Q7FileUtils.h"

CCQ7Sprite* CCQ7Sprite::spriteMultiSceneWithFile(const char* path, const char* name) {
    if (!path || !*path || !name || !*name) return nullptr;
    if (!Q7FileUtils::IsFileExist(path)) return nullptr;
    CCQ7Sprite* sprite = new (std::nothrow) CCQ7Sprite();
    if (!sprite || !sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->m_drawingType = kDrawingTypeMultiScene;
    sprite->m_fileName = path;
    sprite->m_multiSceneName = name;
    sprite->autorelease();
    return sprite;
}

void CCQ7Sprite::playAnimation() {
    if (m_drawingType == kDrawingTypeSheet) return;
    m_playing = true;
}
