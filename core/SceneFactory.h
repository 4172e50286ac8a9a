// @file The two-step factories shared by the scene classes: the layer's node() and the engine scene's scene().
#pragma once

#include <new>

#include "core/SceneLayerTypes.h"
#include "core/SceneTypes.h"
#include "host/engine/Scene.h"

/// `node()` of a scene layer class T: allocates, constructs, runs `init` and autoreleases;
/// null (the object deleted) when `init` fails.
///
/// A class with a protected constructor befriends it:
/// `template <class U> friend U* ::createSceneLayer();`
template <class T>
T* createSceneLayer() {
    return gfx::init_autorelease(new (std::nothrow) T(), [&](T* layer) { return layer->init(); });
}

/// `scene()` of a scene layer class T: an autoreleased engine scene named with the script
/// name of `id` (e.g. "SCENE_INTRO") holding a new T layer as its child with tag 6, the
/// layer's scene id set to `id`.
///
/// Points of attention:
/// - Null when the layer cannot be made (the empty engine scene goes with the autorelease pool).
/// - Both are autoreleased: the registry (or a parent) must retain the scene before the frame ends.
template <class T>
gfx::Scene* makeScene(SCENE id) {
    gfx::Scene* scene = gfx::Scene::create();
    if (!scene) return nullptr;
    T* layer = T::node();
    if (!layer) return nullptr;
    scene->setName(GetSceneName(id));
    layer->setSceneID(id);
    scene->addChild(layer, 0, kSceneLayerTag);
    return scene;
}

/// Declares the factories of a scene layer class with the scene id `sceneId`:
/// `node()` / `create()` (the layer) and `scene()` (the engine scene holding it as tag 6).
#define ORVITH_SCENE_FACTORIES(Type, sceneId)                          \
    static constexpr SCENE kSceneID = sceneId;                         \
    static Type* node() { return createSceneLayer<Type>(); }          \
    static Type* create() { return node(); }                          \
    static gfx::Scene* scene() { return makeScene<Type>(kSceneID); }  \
    template <class U>                                                 \
    friend U* ::createSceneLayer()
