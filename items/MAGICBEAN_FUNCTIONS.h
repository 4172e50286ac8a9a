// @file The cube picture helpers shared by the cube queue, the growth request and the cube shop.
#pragma once

#include <cstdint>
#include <string>

namespace gfx {
class Node;
}
class CCQ7Sprite;
class cCubeItem;
struct _CUBE_DATA_INFO;

/// Cube pictures fitted into layout layers.
struct MAGICBEAN_FUNCTIONS {
    static constexpr int kTagIcon = 360;
    static constexpr int kTagBackEffect = 361;
    static constexpr int kTagFrontEffect = 362;

    /// A multi-scene sprite of the file scaled to fit the layer and centred in it; null without the layer or the
    /// sprite.
    static CCQ7Sprite* buildSpriteWithLayer(gfx::Node* layer, const char* file, const char* scene);
    /// Replaces the cube icon (tag 360, z 4) of the layer by the scene of "spr/<file>", with or without the
    /// back and front effects; null without the layer, the file or the scene name. The last flag has no effect.
    static CCQ7Sprite* scalingCubeIcon(gfx::Node* layer, const char* file, const char* scene, bool loop, bool effects,
                                       bool unused = false);
    /// Seconds from the server time to the cube's open time (zero or negative once reached).
    static int64_t getRemainTime(const cCubeItem* cube);
    /// The sprite file name of the cube row's pictures (its text at byte 24), "" without a row.
    static std::string iconFileOf(const _CUBE_DATA_INFO* row);
};
