// @file Received-goods effects.
#include "social/cMailboxReceiveEffect.h"

#include <string>

#include "core/VantorDataType.h"
#include "core/cCallTrace.h"
#include "core/cProbe.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Actions.h"
#include "items/V49ChestOpenPopup.h"
#include "social/SocialCommand.h"
#include "text/RandomValue.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cImgNumber.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Animates received goods flying from a start point to their target. Each effect copies its info,
// waits its turn by index, then flies a randomly bent curve while dropping sparks. On arrival it
// plays a sound and, depending on the type, either tells the current scene to refresh or shows a
// burst with the amount. Effects and bursts live on the current scene's popup layer and remove
// themselves by timed actions, so callers keep no pointer to them.
const char kFile[] = "spr/gift.q7spr";
const char kTrailKey[] = "cMailboxReceiveEffect::trail";

cUiPopupLayer* Popups() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

/// A uniform integer point within 200 units on each axis of the centre.
gfx::Vec2 RandomAround(const gfx::Vec2& centre) {
    const int x = static_cast<int>(centre.x);
    const int y = static_cast<int>(centre.y);
    return gfx::Vec2(static_cast<float>(GetRandomValue(x - 200, x + 200)),
                     static_cast<float>(GetRandomValue(y - 200, y + 200)));
}

}  // namespace

// --- fly-in ---

void cMailboxReceiveEffect::show(const _st_MailBoxReceviEffectInfo* info, bool force) {
    if (!info) return;
    // While the chest popup is open the effect is handed to it and nothing is shown here; force
    // skips this hand-over.
    if (V49ChestOpenPopup::isAlive && !force) {
        V49ChestOpenPopup::isAlive->insertCurrencyEffect(info);
        return;
    }
    if (cProbe::Listener* probe = cProbe::listener()) probe->mailboxEffectShown(*info);
    cCallTrace::recordCall("cMailboxReceiveEffect::show", std::to_string(info->m_index) + "," +
                                                              std::to_string(info->m_type) + "," +
                                                              std::to_string(info->m_nCount));
    cUiPopupLayer* layer = Popups();
    if (!layer) return;
    auto* effect = gfx::init_autorelease(new cMailboxReceiveEffect(), [](cMailboxReceiveEffect* e) { return e->init(); });
    if (!effect) return;
    layer->addChild(effect, kZOrder, kTag);
    // The self-removal is set up only at the end of initSpr. After a failure the node would
    // otherwise stay on the layer and keep isShowed true.
    if (!effect->initSpr(info)) effect->removeFromParentAndCleanup(true);
}

void cMailboxReceiveEffect::show(int index, eMailboxEffectType type, const gfx::Vec2& start, const gfx::Vec2& end,
                                 cMailboxReceiveEffectDelegate* delegate, int count) {
    // This lives only for the call; initSpr stores its own copy for the later callbacks.
    _st_MailBoxReceviEffectInfo info;
    info.set(index, type, start, end, delegate, count);
    show(&info, false);
}

// Also true while an effect is still waiting invisibly for its turn, and after its arrival until
// the node removes itself.
bool cMailboxReceiveEffect::isShowed() {
    cUiPopupLayer* layer = Popups();
    if (!layer) return false;
    for (gfx::Node* child : layer->getChildren())
        if (child->getTag() == kTag && dynamic_cast<cMailboxReceiveEffect*>(child)) return true;
    return false;
}

// Only the first three effects of a series have an arrival sound; finish skips the -1 of the
// others.
int cMailboxReceiveEffect::arrivalSound(int index) {
    switch (index) {
    case 0: return SE_MAILBOX_EFFECT1;
    case 1: return SE_MAILBOX_EFFECT2;
    case 2: return SE_MAILBOX_EFFECT3;
    default: return -1;
    }
}

bool cMailboxReceiveEffect::initSpr(const _st_MailBoxReceviEffectInfo* info) {
    m_info = *info;
    m_fly = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "eft_fly");
    if (!m_fly) return false;
    m_fly->setPosition(m_info.m_start);
    addChild(m_fly, 10);
    m_fly->playAnimation();
    // Hidden until start runs, so a delayed effect does not sit at its start point during the
    // wait.
    setVisible(false);

    // Points from the target back to the start, so the curve is first pulled towards a point near
    // the start, then one nearer the target. From (100, 900) to (500, 100) this is (-400, 800),
    // and the control points scatter around (180, 740) and (380, 340).
    const gfx::Vec2 away = m_info.m_start - m_info.m_end;
    gfx::BezierConfig path;
    path.endPosition = m_info.m_end;
    path.controlPoint_1 = RandomAround(m_info.m_end + away * 0.8f);
    path.controlPoint_2 = RandomAround(m_info.m_end + away * 0.3f);
    // Staggers a series: index 0 leaves at once, index 2 after two step delays. The removal time
    // includes the same wait, so late effects are not cut short.
    const float wait = static_cast<float>(m_info.m_index) * kStepDelay;
    m_fly->runAction(gfx::Sequence::create(gfx::DelayTime::create(wait), gfx::CallFunc::create([this]() { start(); }),
                                           gfx::EaseIn::create(gfx::BezierTo::create(kFlight, path), 2.1f),
                                           gfx::CallFunc::create([this]() { finish(); }), nullptr));
    // The node's own clock removes it, so the fly sprite's sequence never removes its parent.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(wait + kFlight + kLinger), gfx::RemoveSelf::create(true),
                                    nullptr));
    return true;
}

void cMailboxReceiveEffect::start() {
    m_trailOn = true;
    schedule([this](float dt) { addTrail(dt); }, kTrailKey);
    setVisible(true);
    social::playSound(SE_MAILBOX_EFFECT_MOVE);
}

void cMailboxReceiveEffect::addTrail(float) {
    if (!m_fly) return;
    const std::string scene = "eft_move_" + std::to_string(GetRandomValue(1, 6));
    CCQ7Sprite* spark = CCQ7Sprite::spriteMultiSceneWithFile(kFile, scene.c_str());
    if (!spark) return;
    // The spark is a child of this node, not of the moving sprite, so it stays where it was
    // dropped and forms the trail.
    spark->setPosition(m_fly->getPosition());
    spark->setPlayEndCallback([](CCQ7Sprite* done) { done->removeFromParentAndCleanup(true); });
    addChild(spark, 5);
    spark->playAnimation();
}

void cMailboxReceiveEffect::finish() {
    const int sound = arrivalSound(m_info.m_index);
    if (sound >= 0) social::playSound(sound);
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    // The three currency types leave the display to the scene, which gets a pointer to this node's
    // m_info; menu items and exchanges show the burst here. Other types end with the sound at
    // most.
    switch (m_info.m_type) {
    case MailboxEffectReceiveGold:
        if (scene) scene->refreshAll(VantorDataCurrencyEffect_Gold, &m_info);
        break;
    case MailboxEffectReceiveDia:
        if (scene) scene->refreshAll(VantorDataCurrencyEffect_Diamond, &m_info);
        break;
    case MailboxEffectReceiveCardMileage:
        if (scene) scene->refreshAll(VantorDataCurrencyEffect_CardMileage, &m_info);
        break;
    case MailboxEffectReceiveMenuItem:
    case MailboxEffectReceiveExchange: cMailboxReceiveEndEffect::show(m_info.m_type, m_info.m_end, m_info.m_nCount); break;
    default: break;
    }
    // Only the flying sprite is hidden, because the last sparks are its siblings and can play on
    // until the node is removed.
    if (m_fly) m_fly->setVisible(false);
    m_trailOn = false;
    unschedule(kTrailKey);
}

// --- arrival burst ---

const char* cMailboxReceiveEndEffect::sceneOf(int type) {
    switch (type) {
    case MailboxEffectReceiveGold: return "eft_coin";
    case MailboxEffectReceiveDia: return "eft_dia";
    case MailboxEffectReceiveMenuItem:
    case MailboxEffectReceiveCube: return "eft_key";
    case MailboxEffectReceiveExchange: return "eft_mail";
    case MailboxEffectReceiveCardMileage: return "eft_cardMileage";
    default: return "eft_arrive";
    }
}

void cMailboxReceiveEndEffect::show(eMailboxEffectType type, const gfx::Vec2& position, int count) {
    cCallTrace::recordCall("cMailboxReceiveEndEffect::show", std::to_string(type) + "," + std::to_string(count));
    auto* burst = createSceneLayer<cMailboxReceiveEndEffect>();
    if (!burst || !burst->initWithMultiSceneOfFile(kFile, sceneOf(type))) return;
    cUiPopupLayer* layer = Popups();
    if (!layer) return;
    burst->setPosition(position);
    burst->initSpr(type, count);
    // Added without kTag and of another type, so isShowed does not count bursts.
    layer->addChild(burst, cMailboxReceiveEffect::kZOrder);
}

void cMailboxReceiveEndEffect::initSpr(eMailboxEffectType, int count) {
    // The number control is optional: a scene without it plays with no amount.
    if (cImgNumber* number = dynamic_cast<cImgNumber*>(getControl("<_imgNum>num")))
        number->SetText(cUtil::NumToMoney(count, 0, nullptr).c_str(), false);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kLife), gfx::RemoveSelf::create(true), nullptr));
    if (CCQ7Sprite* digits = CCQ7Sprite::spriteMultiSceneWithFile("spr/GameWinBonusgameNum.q7spr", "n05")) {
        // Parked far off the burst's origin and not played here; as a child it goes away with the
        // burst after kLife.
        digits->setPosition(gfx::Vec2(-1000, -1000));
        addChild(digits);
    }
}
