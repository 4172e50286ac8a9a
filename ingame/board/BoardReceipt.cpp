// @file The city-exchange receipt's structure pictures.
#include "ingame/board/BoardReceipt.h"

#include <string>

#include "host/engine/Actions.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/RulesTypes.h"
#include "rules/stSTRUCT_INFO.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"

namespace {

constexpr int kLastBossSourceBlock = 39;

/// Centred on its content at the layer's centre, scaled 1.1, coloured when asked.
void placeOnLayer(gfx::Node* layer, CCQ7SpriteACT* sprite, int colour) {
    sprite->aniMakeContentToCenter();
    sprite->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    const gfx::Size size = layer->getContentSize();
    sprite->setPosition(gfx::Vec2(size.width / 2.0f, size.height / 2.0f));
    sprite->setScale(1.1f);
    if (colour >= 0) sprite->setTrackColor("tcv", colour);
    sprite->playAnimation();
    layer->addChild(sprite);
}

/// The block whose sprites stand for the receipt: the block itself, or on the boss board the first city after
/// the start block.
CObjectBlock* spriteSource(CObjectBlock* block) {
    if (block->getMapKind() != 5) return block;
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (!map) return block;
    for (int i = map->iStartBlockNum + 1; i <= kLastBossSourceBlock && i < static_cast<int>(g_pObjBlock.size()); ++i)
        if (i >= 0 && map->GetPosType(i) == PosType_State && g_pObjBlock[static_cast<size_t>(i)])
            return g_pObjBlock[static_cast<size_t>(i)];
    return block;
}

}  // namespace

void SetReceiptSprite(gfx::Node* layer, CCQ7SpriteACT* fromSprite, CCQ7SpriteACT* toSprite, int fromColour,
                      int toColour) {
    if (!layer) return;
    const float swap = static_cast<float>(INGAME::DATA::GetReceiptTime(4)) / 1000.0f;
    if (fromSprite) {
        placeOnLayer(layer, fromSprite, fromColour);
        fromSprite->setVisible(true);
        fromSprite->runAction(gfx::Sequence::create(gfx::DelayTime::create(swap), gfx::Hide::create(), nullptr));
    }
    if (toSprite) {
        placeOnLayer(layer, toSprite, toColour);
        toSprite->setVisible(false);
        toSprite->runAction(gfx::Sequence::create(gfx::DelayTime::create(swap), gfx::Show::create(), nullptr));
    }
}

void SetTakeOverSprite(gfx::Node* layer, CCQ7SpriteACT* sprite, int colour) {
    if (layer && sprite) placeOnLayer(layer, sprite, colour);
}

void SetReceiptBlockSprite(CCQ7UILayer* popup, CObjectBlock* block, int fromColour, int toColour) {
    if (!popup || !block) return;
    for (int i = 1; i <= 4; ++i)
        if (gfx::Node* shadow = popup->getControl("<scene>shadow_" + std::to_string(i))) shadow->setVisible(false);
    auto showShadow = [&](int n) {
        if (gfx::Node* shadow = popup->getControl("<scene>shadow_" + std::to_string(n))) shadow->setVisible(true);
    };
    CObjectBlock* source = spriteSource(block);
    const stSTRUCT_INFO& info = block->getStructInfo();
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int posType = map ? map->GetPosType(block->getBlockIndex()) : PosType_None;
    if (posType == PosType_Tour || posType == PosType_Beach) {
        const int count = info.iPayTollCnt;
        if (count >= 1 && count <= 3)
            SetReceiptSprite(popup->getControl("<_layer>resort"), source->getResortSpr(1, fromColour, count, -1),
                             source->getResortSpr(1, toColour, count, -1), -1, -1);
        showShadow(4);
        return;
    }
    auto pair = [&](gfx::Node* layer, const char* name) {
        SetReceiptSprite(layer, source->getEffectKeepSpr(name, fromColour * 2, -1),
                         source->getEffectKeepSpr(name, toColour * 2, -1), fromColour, toColour);
    };
    if (IsOnlyStructBuild(&info, PROPERTY_KIND_LAND)) {
        pair(popup->getControl("<_layer>1_1"), "Land");
        showShadow(1);
        return;
    }
    const struct {
        int kind;
        const char* name;
    } kinds[] = {{PROPERTY_KIND_VILLA, "Villa"}, {PROPERTY_KIND_BUILDING, "Building"}, {PROPERTY_KIND_HOTEL, "Hotel"}};
    int n = 0;
    for (const auto& k : kinds)
        if (IsStructBuild(&info, k.kind)) ++n;
    int slot = 0;
    for (const auto& k : kinds) {
        if (!IsStructBuild(&info, k.kind)) continue;
        ++slot;
        pair(popup->getControl("<_layer>" + std::to_string(n) + "_" + std::to_string(slot)), k.name);
    }
    if (n > 0) showShadow(n);
}
