// @file The cube picture helpers.
#include "items/MAGICBEAN_FUNCTIONS.h"

#include <algorithm>
#include <cstring>

#include "core/cGlobal.h"
#include "data/cCubeItem.h"
#include "rules/TarnelItemRecords_events.h"
#include "text/DataFileName.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Builds cube pictures for layout layers: buildSpriteWithLayer scales and centres a sprite, and
// scalingCubeIcon stacks back effect, icon and front effect in the layer by tag. Both looping
// effects come from this one sprite file, whose path already has the "spr/" folder in it.
constexpr const char* kEffectFile = "spr/Inventory_Cube.q7spr";

void AddEffect(gfx::Node* layer, const char* scene, int z, int tag) {
    // An effect already in place is kept, so refreshing the icon does not restart its loop.
    if (layer->getChildByTag(tag)) return;
    CCQ7Sprite* effect = MAGICBEAN_FUNCTIONS::buildSpriteWithLayer(layer, kEffectFile, scene);
    if (!effect) return;
    effect->aniSetPlayLoop(true);
    effect->playAnimation();
    layer->addChild(effect, z, tag);
}

}  // namespace

CCQ7Sprite* MAGICBEAN_FUNCTIONS::buildSpriteWithLayer(gfx::Node* layer, const char* file, const char* scene) {
    if (!layer || !file || !scene) return nullptr;
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file, scene);
    if (!sprite) return nullptr;
    const gfx::Size box = layer->getContentSize();
    const gfx::Size size = sprite->getContentSize();
    // The smaller ratio keeps the whole picture inside the box: 200 by 100 in 100 by 100 gives
    // min(0.5, 1) = 0.5. An empty sprite keeps its scale, which avoids dividing by zero.
    if (size.width > 0 && size.height > 0) sprite->setScale(std::min(box.width / size.width, box.height / size.height));
    sprite->setPosition(gfx::Vec2(box.width / 2, box.height / 2));
    return sprite;
}

CCQ7Sprite* MAGICBEAN_FUNCTIONS::scalingCubeIcon(gfx::Node* layer, const char* file, const char* scene, bool loop,
                                                 bool effects, bool) {
    if (!layer || !file || !*file || !scene || !*scene) return nullptr;
    if (effects) {
        // z 0 and z 5 put the effects behind and in front of the icon at z 4.
        AddEffect(layer, "back_ef", 0, kTagBackEffect);
        AddEffect(layer, "front_ef", 5, kTagFrontEffect);
    } else {
        layer->removeChildByTag(kTagBackEffect, true);
        layer->removeChildByTag(kTagFrontEffect, true);
    }
    // The old icon goes before the new one is built, so a sprite that cannot be loaded leaves the
    // layer without an icon.
    layer->removeChildByTag(kTagIcon, true);
    const std::string path = std::string("spr/") + file;
    CCQ7Sprite* icon = buildSpriteWithLayer(layer, path.c_str(), scene);
    if (!icon) return nullptr;
    icon->aniSetPlayLoop(loop);
    icon->playAnimation();
    layer->addChild(icon, 4, kTagIcon);
    return icon;
}

int64_t MAGICBEAN_FUNCTIONS::getRemainTime(const cCubeItem* cube) {
    if (!cube) return 0;
    return SecondsUntil(cube->getOpenEndTime(), cSingleton<cGlobal>::sharedClass()->getServerTime());
}

std::string MAGICBEAN_FUNCTIONS::iconFileOf(const _CUBE_DATA_INFO* row) {
    return row ? DataFileName(row->cubeFile) : std::string();
}
