// @file The city-exchange receipt's structure pictures.
#include "ingame/board/BoardReceipt.h"

#include <string>

#include "host/engine/Actions.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/RulesTypes.h"
#include "rules/stSTRUCT_INFO.h"
#include "data/cRoom.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"

namespace {

// Shows a city changing hands as a receipt that flies from the old owner's HUD to a target point,
// pauses there and flies on to the new owner's HUD. SetReceiptBlockEffect runs the flight and has
// SetReceiptBlockSprite choose the pictures by what stands on the block. Those come in pairs, old
// colour and new colour, which SetReceiptSprite swaps after a delay. All timing comes from
// GetReceiptTime, and the separate actions stay in step only because they are built from the same
// durations.
constexpr int kLastBossSourceBlock = 39;
constexpr int kReceiptTag = 4100;
constexpr int kArriveTag = 4101;
constexpr const char* kReceiptFile = "spr/GameEffectReceipt.q7spr";

// The stored times are milliseconds and the actions take seconds, so 1500 becomes 1.5.
float receiptSeconds(int kind) { return static_cast<float>(INGAME::DATA::GetReceiptTime(kind)) / 1000.0f; }

/// The jump height towards or from a HUD: downwards from the screen positions 2 and 3 (the top corners).
float jumpHeight(int seat) {
    // Without a board the position counts as 0, which gives the upward jump.
    const int position = g_pObjBoard ? g_pObjBoard->GetGamePositionByPNum(seat) : 0;
    return position == 2 || position == 3 ? -100.0f : 100.0f;
}

/// The block name in a text control's own text ("##BLOCKNAME##").
void putBlockName(gfx::Node* node, const std::string& name) {
    // The placeholder is replaced in the control's current text, so the wording around it
    // survives. A node of neither font class is left alone.
    if (auto* fontEx = dynamic_cast<CCQ7FontEx*>(node)) {
        std::string text = fontEx->getText().c_str();
        STRINGUTIL::replace(text, "##BLOCKNAME##", name);
        fontEx->setText(text.c_str());
    } else if (auto* font = dynamic_cast<CCQ7Font*>(node)) {
        std::string text = font->getText().c_str();
        STRINGUTIL::replace(text, "##BLOCKNAME##", name);
        font->setText(text.c_str());
    }
}

/// Centred on its content at the layer's centre, scaled 1.1, coloured when asked.
void placeOnLayer(gfx::Node* layer, CCQ7SpriteACT* sprite, int colour) {
    // Neither pointer is checked here; callers must pass a real layer and sprite.
    sprite->aniMakeContentToCenter();
    sprite->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    const gfx::Size size = layer->getContentSize();
    sprite->setPosition(gfx::Vec2(size.width / 2.0f, size.height / 2.0f));
    sprite->setScale(1.1f);
    // A negative colour means the sprite was already chosen in its colour and needs no tint.
    if (colour >= 0) sprite->setTrackColor("tcv", colour);
    sprite->playAnimation();
    layer->addChild(sprite);
}

/// The block whose sprites stand for the receipt: the block itself, or on the boss board the first city after
/// the start block.
CObjectBlock* spriteSource(CObjectBlock* block) {
    // Map kind 5 is the only one that borrows sprites from another block.
    if (block->getMapKind() != 5) return block;
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (!map) return block;
    // The search stops at block 39 or at the end of the block list, whichever comes first. With
    // the start at 0 it tries 1, 2, 3 and so on until a city with a block object turns up; if none
    // does, the block itself is used.
    for (int i = map->iStartBlockNum + 1; i <= kLastBossSourceBlock && i < static_cast<int>(g_pObjBlock.size()); ++i)
        if (i >= 0 && map->GetPosType(i) == PosType_State && g_pObjBlock[static_cast<size_t>(i)])
            return g_pObjBlock[static_cast<size_t>(i)];
    return block;
}

}  // namespace

void SetReceiptSprite(gfx::Node* layer, CCQ7SpriteACT* fromSprite, CCQ7SpriteACT* toSprite, int fromColour,
                      int toColour) {
    if (!layer) return;
    // Both sprites wait for this same delay, so the old picture hides as the new one shows. Either
    // sprite may be null, and the other still runs its half.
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

// A single picture with no swap, placed the same way as the receipt's.
void SetTakeOverSprite(gfx::Node* layer, CCQ7SpriteACT* sprite, int colour) {
    if (layer && sprite) placeOnLayer(layer, sprite, colour);
}

void SetReceiptBlockSprite(CCQ7UILayer* popup, CObjectBlock* block, int fromColour, int toColour) {
    if (!popup || !block) return;
    // All four shadows are hidden first, since at most one is shown again below: 1 to 3 by the
    // number of structures, 4 for a resort.
    for (int i = 1; i <= 4; ++i)
        if (gfx::Node* shadow = popup->getControl("<scene>shadow_" + std::to_string(i))) shadow->setVisible(false);
    auto showShadow = [&](int n) {
        if (gfx::Node* shadow = popup->getControl("<scene>shadow_" + std::to_string(n))) shadow->setVisible(true);
    };
    // Only the sprites come from the source block. What is built and the position kind are still
    // read from the real block.
    CObjectBlock* source = spriteSource(block);
    const stSTRUCT_INFO& info = block->getStructInfo();
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int posType = map ? map->GetPosType(block->getBlockIndex()) : PosType_None;
    if (posType == PosType_Tour || posType == PosType_Beach) {
        const int count = info.iPayTollCnt;
        // A count outside 1..3 draws no resort picture, though the resort shadow still appears.
        // Colours are passed as -1 because getResortSpr already received them.
        if (count >= 1 && count <= 3)
            SetReceiptSprite(popup->getControl("<_layer>resort"), source->getResortSpr(1, fromColour, count, -1),
                             source->getResortSpr(1, toColour, count, -1), -1, -1);
        showShadow(4);
        return;
    }
    // Fetches the same structure in both colours: old colour 1 and new colour 3 use indices 2 and
    // 6. The tint is applied later, when the sprites are placed.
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
    // The total has to be known before any picture is placed, because it is part of the layer's
    // name.
    for (const auto& k : kinds)
        if (IsStructBuild(&info, k.kind)) ++n;
    int slot = 0;
    for (const auto& k : kinds) {
        if (!IsStructBuild(&info, k.kind)) continue;
        ++slot;
        // Layers are named by total and slot. A building and a hotel give n = 2, so the building
        // goes to "<_layer>2_1" and the hotel to "<_layer>2_2".
        pair(popup->getControl("<_layer>" + std::to_string(n) + "_" + std::to_string(slot)), k.name);
    }
    // A block with none of the three structures shows neither picture nor shadow.
    if (n > 0) showShadow(n);
}

void SetReceiptBlockEffect(int block, int fromSeat, int toSeat, gfx::Vec2 target) {
    CSceneGame* scene = cSingleton<CInGameData>::sharedClass()->getGameScene();
    // A block number outside the list becomes null and ends the call below, before anything is
    // created.
    CObjectBlock* view =
        block >= 0 && block < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(block)] : nullptr;
    if (!scene || !g_pObjBoard || !view) return;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    const int fromColour = room->GetColorByPNum(fromSeat);
    const int toColour = room->GetColorByPNum(toSeat);
    const gfx::Vec2 from = g_pObjBoard->getHudFaceCenterPosition(fromSeat);
    const gfx::Vec2 to = g_pObjBoard->getHudFaceCenterPosition(toSeat);
    // a is the flight to the target, b the pause there, e the flight to the new owner, and f the
    // time to reach the enlarged scale within each flight.
    const float a = receiptSeconds(0), b = receiptSeconds(1), e = receiptSeconds(2), f = receiptSeconds(5);
    const float total = receiptSeconds(3);

    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kReceiptFile, "Block", false, 0);
    if (!popup) return;
    popup->adjustUINodeToPivot(false);
    popup->setPosition(from);
    // Scene names count colours from 1, so colour 2 selects "Color_Block_3".
    if (CCQ7Sprite* colour = popup->getControlAsCCQ7Sprite("<scene>color_block"))
        colour->setMultiSceneWithName(("Color_Block_" + std::to_string(toColour + 1)).c_str());
    if (gfx::Node* name = popup->getControl("<text>blockname")) {
        putBlockName(name, view->getBlockName());
        // The name is readable only while the receipt rests: it appears after a and disappears
        // after a further b.
        name->setVisible(false);
        name->runAction(gfx::Sequence::create(gfx::DelayTime::create(a), gfx::Show::create(), gfx::DelayTime::create(b),
                                              gfx::Hide::create(), nullptr));
    }
    if (CCQ7SpriteACT* result = CCQ7SpriteACT::spriteMultiSceneWithFile(
            kReceiptFile, ("Eft_Result_" + std::to_string(toColour + 1)).c_str())) {
        result->aniSetPlayLoop(false);
        result->playAnimation();
        popup->addChild(result, 2);
    }
    SetReceiptBlockSprite(popup, view, fromColour, toColour);

    // The last delay fills up to the total time: a = 0.5, b = 1, e = 0.5 and total = 2.5 leave 0.5
    // seconds. A shorter total gives a delay of 0, so the flight is never cut. Removing the popup
    // takes its child pictures along.
    popup->runAction(gfx::Sequence::create(
        gfx::EaseSineOut::create(gfx::JumpTo::create(a, target, jumpHeight(fromSeat), 1)), gfx::DelayTime::create(b),
        gfx::EaseSineIn::create(gfx::JumpTo::create(e, to, jumpHeight(toSeat), 1)),
        gfx::DelayTime::create(total > a + b + e ? total - a - b - e : 0.0f), gfx::RemoveSelf::create(), nullptr));
    // Fading and scaling run on the inner node while the popup itself carries the movement. Both
    // sequences last a + b + e, matching the flight. The scale goes from 0.5 to 1.3 in f, settles
    // at 1.0 in a - f, holds for b, then returns through 1.3 to 0.5. This needs f to be no longer
    // than a or e, or a remaining duration turns negative.
    if (gfx::Node* inner = popup->getUINode()) {
        inner->setOpacity(128);
        inner->setScale(0.5f);
        inner->runAction(gfx::Spawn::create(
            gfx::Sequence::create(gfx::EaseSineIn::create(gfx::FadeTo::create(a, 255)), gfx::DelayTime::create(b),
                                  gfx::EaseSineOut::create(gfx::FadeTo::create(e, 128)), nullptr),
            gfx::Sequence::create(gfx::EaseSineOut::create(gfx::ScaleTo::create(f, 1.3f)),
                                  gfx::EaseSineIn::create(gfx::ScaleTo::create(a - f, 1.0f)), gfx::DelayTime::create(b),
                                  gfx::EaseSineOut::create(gfx::ScaleTo::create(f, 1.3f)),
                                  gfx::EaseSineIn::create(gfx::ScaleTo::create(e - f, 0.5f)), nullptr),
            nullptr));
    }
    // Both blocks of an exchange fly at once: an earlier flight is not replaced.
    scene->addChild(popup, kReceiptTag, kReceiptTag);

    if (CCQ7SpriteACT* arrive = CCQ7SpriteACT::spriteMultiSceneWithFile(kReceiptFile, "Eft_Arrive")) {
        arrive->setPosition(to);
        arrive->setVisible(false);
        // The animation is held until the sprite becomes visible; otherwise it would run while
        // hidden.
        arrive->stopAnimation();
        // The action runs on the sprite itself, so the sprite outlives the call.
        arrive->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(total), gfx::Show::create(), gfx::CallFunc::create([arrive]() {
                // Runs after the full total, by which time the receipt has landed if total covers
                // a + b + e. The animation length goes to timeToSayGoodbye once playback has
                // started.
                arrive->playAnimation();
                arrive->timeToSayGoodbye(arrive->aniGetLength());
            }),
            nullptr));
        scene->addChild(arrive, kArriveTag, kArriveTag);
    }
}
