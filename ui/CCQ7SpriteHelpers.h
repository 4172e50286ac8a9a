// @file Creation helpers of plain animated sprites: from a file, and one scene or multi-scene added to a parent.
#pragma once

#include <new>

#include "host/engine/Node.h"
#include "ui/CCQ7Sprite.h"

/// A new sprite of the file, autoreleased; null when the file does not load.
template <class T>
T* CreateSpriteWithFile(const char* file) {
    return gfx::init_autorelease(new (std::nothrow) T(), [&](T* sprite) { return file && sprite->initWithFile(file); });
}

/// The sprite of the file's scene `scene` (playing), at (x, y), added to `parent` with z-order and
/// tag; null for a null parent, a null or empty file or name, or a missing file or scene.
template <class T>
T* AddEasySceneSprite(gfx::Node* parent, const char* file, const char* scene, float x, float y, int z, int tag) {
    if (!parent || !file || !*file || !scene || !*scene) return nullptr;
    T* sprite = CreateSpriteWithFile<T>(file);
    if (!sprite || !sprite->setSceneWithName(scene, true)) return nullptr;
    sprite->setPosition(x, y);
    parent->addChild(sprite, z, tag);
    return sprite;
}

/// The same with the multi-scene `multiScene`, which plays once (the loop flag cleared).
template <class T>
T* AddEasyMutilSceneSprite(gfx::Node* parent, const char* file, const char* multiScene, float x, float y, int z,
                           int tag) {
    if (!parent || !file || !*file || !multiScene || !*multiScene) return nullptr;
    T* sprite = CreateSpriteWithFile<T>(file);
    if (!sprite || !sprite->setMultiSceneWithName(multiScene, true)) return nullptr;
    sprite->aniSetPlayLoop(false);
    sprite->setPosition(x, y);
    parent->addChild(sprite, z, tag);
    return sprite;
}
