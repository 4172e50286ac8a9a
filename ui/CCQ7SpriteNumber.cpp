// @file The one-digit sprite.
#include "ui/CCQ7SpriteNumber.h"

#include <new>

#include "host/render/Q7XSprAni.h"

// Shows one character by filtering the scenes its file draws. The constructor installs
// drawingSceneNumCallback as the scene hook; SetNumber only changes m_number, which the hook
// compares with each scene it is handed.
CCQ7SpriteNumber::CCQ7SpriteNumber() {
    setDrawingSceneCallback([this](CCQ7Sprite* sprite, XDRAWINGSCENEDESC* desc) { drawingSceneNumCallback(sprite, desc); });
}

CCQ7SpriteNumber* CCQ7SpriteNumber::spriteWithFile(const char* file) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7SpriteNumber(),
                                 [&](CCQ7SpriteNumber* sprite) { return file && sprite->initWithFile(file); });
}

void CCQ7SpriteNumber::SetNumber(char character) {
    if (character >= '0' && character <= '9') {
        m_number = character - '0';
    } else if (character == ',') {
        m_number = 10;
    } else if (character == 'K') {
        m_number = 11;
    } else if (character == 'M') {
        m_number = 12;
    } else if (character == 'B') {
        m_number = -1;
    }
}

void CCQ7SpriteNumber::drawingSceneNumCallback(gfx::Node*, void* desc) {
    auto* scene = static_cast<XDRAWINGSCENEDESC*>(desc);
    // The descriptor is edited in place to drop a scene. After SetNumber('7'), scene 7 passes
    // unchanged, while scene 3 has its scene and track set to -1.
    if (scene && scene->scene != m_number) {
        scene->scene = -1;
        scene->track = -1;
    }
}

void CCQ7SpriteNumber::RemoveChildObject(gfx::Ref* object) {
    if (auto* node = dynamic_cast<gfx::Node*>(object)) node->removeFromParentAndCleanup(true);
}
