// @file The arrival of a won cube.
#include "items/newMagicBeanEffectLayer.h"

#include <algorithm>
#include <string>

#include "host/engine/ActionEase.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/render/Q7XSprAni.h"
#include "items/MAGICBEAN_FUNCTIONS.h"
#include "items/magicBeanLayer.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Plays a won cube's flight from a start point to its queue slot, then removes itself. The first
// entry into the scene starts playback, which builds the effect, reads its timings and starts
// three timed chains together: the effect flies, the icon shrinks, and the layer shows the arrival
// sprite and has the slot re-evaluated. The end time ties the chains to each other. The slot is
// reached through the static display layer, and its update is skipped when no queue is shown.
constexpr int kTagShow = 1;
constexpr int kTagArrive = 2;

/// The start of the effect's track in seconds, or the fallback without the track.
float TrackSeconds(CCQ7Sprite* main, const char* name, float fallback) {
    const XTrackData* track = main ? main->aniGetTrack(name) : nullptr;
    // Track starts are in milliseconds, so 640 gives 0.64 s.
    return track ? static_cast<float>(track->start) / 1000.0f : fallback;
}

gfx::Action* After(float seconds, std::function<void()> step) {
    return gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create(std::move(step)));
}

}  // namespace

bool newMagicBeanEffectLayer::init(int slot, const _CUBE_DATA_INFO* cube, const gfx::Vec2& start, const gfx::Vec2& end,
                                   const gfx::Size& size) {
    if (!gfx::Layer::init()) return false;
    setContentSize(gfx::Director::getInstance()->getWinSize());
    m_slot = slot;
    m_cube = cube;
    m_start = start;
    m_end = end;
    m_size = size;
    return true;
}

void newMagicBeanEffectLayer::onEnter() {
    gfx::Layer::onEnter();
    if (!m_played) OnPlay();
}

void newMagicBeanEffectLayer::OnPlay() {
    m_played = true;
    CCQ7AnimationUILayer* effect = CCQ7AnimationUILayer::simpleUI(kFile, "eft_cube_show", false);
    CCQ7Sprite* arrive = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "eft_cube_arrive");
    if (!effect) {
        // Without the effect the slot still has to be re-evaluated, so that happens before the
        // layer goes.
        updateSlot();
        selfKill();
        return;
    }
    const std::string file = MAGICBEAN_FUNCTIONS::iconFileOf(m_cube);
    CCQ7Sprite* icon = MAGICBEAN_FUNCTIONS::scalingCubeIcon(effect->getControl("<_layer>cube"), file.c_str(), "fly",
                                                            true, false, false);
    CCQ7Sprite* main = effect->GetMainSpr();
    m_flyTime = TrackSeconds(main, "fly", kDefaultFly);
    m_endTime = TrackSeconds(main, "end", kDefaultEnd);
    // An end of 0 would leave no time to fly, so the effect's whole length is used.
    if (m_endTime == 0.0f) m_endTime = effect->aniGetLength();
    const gfx::Size iconSize = icon ? icon->getContentSize() : gfx::Size();
    const XTrackData* heightTrack = main ? main->aniGetTrack("jumpheight") : nullptr;
    const float jumpHeight = heightTrack ? heightTrack->header.y : iconSize.height;
    float scale = 1.0f;
    // The smaller ratio fits the icon inside the slot picture: 100 by 80 into 50 by 60 gives
    // min(0.5, 0.75) = 0.5. An icon without a size keeps 1, which avoids dividing by zero.
    if (iconSize.width > 0 && iconSize.height > 0)
        scale = std::min(m_size.width / iconSize.width, m_size.height / iconSize.height);

    if (arrive) {
        arrive->setVisible(false);
        arrive->aniSetPlayLoop(false);
        arrive->setPosition(gfx::Vec2(m_end.x + m_size.width / 2, m_end.y + m_size.height / 2));
        addChild(arrive, 1, kTagArrive);
    }
    effect->setPosition(m_start);
    addChild(effect, 0, kTagShow);
    effect->playAnimation();

    if (icon) icon->runAction(After(m_endTime, [icon, scale]() {
        icon->runAction(gfx::EaseBackIn::create(gfx::ScaleTo::create(0.1f, scale)));
    }));
    // The defaults give 0.65 - 0.64 = 0.01 s; an end before the fly time gives 0 instead of a
    // negative duration.
    const float flight = std::max(0.0f, m_endTime - m_flyTime);
    effect->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(m_flyTime),
        gfx::EaseSineIn::create(gfx::JumpTo::create(flight, m_end, jumpHeight, 1))));
    runAction(After(m_endTime, [this, arrive]() {
        float length = 0.0f;
        if (arrive) {
            arrive->setVisible(true);
            arrive->playAnimation();
            length = arrive->aniGetLength();
        }
        updateSlot();
        // The layer must outlive the arrival sprite, its child, until that has played through.
        runAction(After(length, [this]() { selfKill(); }));
    }));
}

void newMagicBeanEffectLayer::updateSlot() {
    if (magicBeanLayer::displayLayer) magicBeanLayer::displayLayer->updateSlot(m_slot);
}

void newMagicBeanEffectLayer::selfKill() {
    if (getParent()) removeFromParentAndCleanup(true);
}
