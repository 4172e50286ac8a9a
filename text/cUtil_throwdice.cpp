// @file cUtil: two decorative dice thrown in a clipping window.
#include <functional>
#include <utility>

#include "host/engine/Actions.h"
#include "host/engine/Layer.h"
#include "ingame/board/cDiceObject.h"
#include "text/RandomValue.h"
#include "text/cUtil.h"
#include "ui/CCQ7ClippingLayer.h"

namespace {

const int kThrowTag = 672;
const int kThrowZOrder = 2009;
const int kDiceMaxLevel = 9;
const float kDiceScale = 1.25f;

int Random(int low, int high) { return static_cast<int>(RANDOM_VALUE::generate(low, high)); }

}  // namespace

void cUtil::RunThrowDice(CCQ7ClippingLayer* clipLayer, int64_t diceId, int skin, std::function<void()> onDone) {
    if (!clipLayer) return;
    clipLayer->removeChildByTag(kThrowTag, true);
    const gfx::Rect& clip = clipLayer->getClippingRect();
    const float width = clip.size.width * kDiceScale;
    const float height = clip.size.height * kDiceScale;
    cDiceObject* dice[2] = {cDiceObject::newDice(diceId, skin, kDiceMaxLevel), cDiceObject::newDice(diceId, skin, kDiceMaxLevel)};
    if (!dice[0] || !dice[1]) return;
    gfx::Vec2 target(25.0f, -20.0f);
    for (int i = 0; i < 2; ++i) {
        dice[i]->setPosition(width / 2.0f + 30.0f, -(height / 2.0f + 20.0f));
        dice[i]->setScale(kDiceScale);
        dice[i]->addDiceEffect();
        target.x += static_cast<float>(Random(0, 50) - 25);
        target.y += static_cast<float>(Random(0, 20) - 10);
        const int face = Random(1, 6);
        if (i == 0) dice[0]->rollDice(target, 0.0f, face, nullptr, true);
        else dice[1]->rollDice(target, 0.15f, face, dice[0], false);
    }
    gfx::Layer* window = gfx::Layer::create();
    if (!window) return;
    window->setContentSize(gfx::Size(width, height));
    window->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    window->setPosition(clip.origin.x + clip.size.width / 2.0f, clip.origin.y + clip.size.height / 2.0f);
    // The die landing higher up is drawn behind the other.
    const bool firstBehind = dice[0]->getLandingPoint().y >= dice[1]->getLandingPoint().y;
    window->addChild(firstBehind ? dice[0] : dice[1]);
    window->addChild(firstBehind ? dice[1] : dice[0]);
    clipLayer->addChild(window, kThrowZOrder, kThrowTag);
    if (onDone)
        window->runAction(gfx::Sequence::create(gfx::DelayTime::create(dice[1]->getRollDuration() + 2.0f),
                                                gfx::CallFunc::create(std::move(onDone))));
}
