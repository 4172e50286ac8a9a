// @file The lobby's free reward box button.
#include "shop/cRewardFreeBoxLayer.h"

#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/GlobalOptionConstants.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"

namespace {

// Draws a lobby button for the free boxes left and keeps it current with a one-second tick.
// `initFreeBox` loads the layout and draws once; `onEnter` starts the tick and `onExit` stops it.
// The tick compares the global count with `m_left`, the count last drawn, and rebuilds the
// pictures just when they differ. A press either sends the open request or raises a balloon with
// the cool-down length.
cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

Q7String Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

void Show(CCQ7UILayer* layer, const char* control, bool shown) {
    if (gfx::Node* node = layer->getControl(control)) node->setVisible(shown);
}

/// A looping box picture centred in the control; `third` starts it a third of the way in.
void PutBox(CCQ7UILayer* layer, const char* control, const char* scene, bool third) {
    gfx::Node* holder = layer->getControl(control);
    if (!holder) return;
    // Empties the holder first, so a redraw replaces the picture instead of stacking another on
    // it.
    holder->removeAllChildrenWithCleanup(true);
    CCQ7Sprite* box = CCQ7Sprite::spriteSceneWithFile(cRewardFreeBoxLayer::kFile, scene);
    if (!box) return;
    const gfx::Size& size = holder->getContentSize();
    box->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
    box->aniSetPlayLoop(true);
    // Offsets this loop so that the two boxes do not move in step; a 3 second animation would
    // start at second 1.
    if (third) box->aniSetCurrentTime(box->aniGetLength() / 3.0f);
    holder->addChild(box);
}

}  // namespace

cRewardFreeBoxLayer* cRewardFreeBoxLayer::create() {
    return gfx::init_autorelease(new (std::nothrow) cRewardFreeBoxLayer(),
                                 [](cRewardFreeBoxLayer* layer) { return layer->initFreeBox(); });
}

bool cRewardFreeBoxLayer::initFreeBox() {
    if (!initWithMultiSceneOfFile(kFile, "freeBoxBtn")) return false;
    setCommandTarget(this, &cRewardFreeBoxLayer::onPopupCommand);
    buildRewardFreeBoxLayer();
    return true;
}

void cRewardFreeBoxLayer::buildRewardFreeBoxLayer() {
    if (CCQ7Font* cool = getControlAsCCQ7Font("<_text>cooltime")) cool->setText("");
    // Set before both calls below: the draw reads it, and the update then sees no change and goes
    // straight to the count-down text.
    m_left = Global()->getRewardFreeBoxLeftCount();
    setRewardFreeBoxLayer();
    updateRewardFreeBoxLayer(0.0f);
}

void cRewardFreeBoxLayer::setRewardFreeBoxLayer() {
    const int n = m_left;
    for (const char* control : {"<_scene>bg_off", "<_text>next", "<_text>cooltime"}) Show(this, control, n == 0);
    for (const char* control : {"<_scene>bg_on", "<_text>open"}) Show(this, control, n != 0);
    // The second holder fills first: with one box left, box1 gets "freebox_0" and box2
    // "freebox_1"; from two on, both get "freebox_1".
    PutBox(this, "<_layer>box1", n > 1 ? "freebox_1" : "freebox_0", true);
    PutBox(this, "<_layer>box2", n > 0 ? "freebox_1" : "freebox_0", false);
    // The old glow goes before the count is tested, so a redraw at 0 leaves none and a redraw
    // above 0 leaves one.
    removeChildByTag(kTagGlow, true);
    if (n > 0) {
        if (CCQ7AnimationUILayer* glow = CCQ7AnimationUILayer::simpleUI(kFile, "freeBoxBtn_ef", true)) {
            glow->aniSetPlayLoop(true);
            addChild(glow, 0, kTagGlow);
        }
    }
}

int64_t cRewardFreeBoxLayer::remainingCoolTime() {
    cGlobal* global = Global();
    // The saturating sum stops at the 64-bit limit, so an extreme last-open time cannot wrap round
    // into a false deadline.
    const int64_t left = SecondsUntil(
        SaturatingAdd(global->getRewardFreeBoxLastOpenTime(), static_cast<int64_t>(REWARD_FREE_BOX_COOLTIME)),
        global->getServerTime());
    return left > 0 ? left : 0;
}

void cRewardFreeBoxLayer::updateRewardFreeBoxLayer(float) {
    const int left = Global()->getRewardFreeBoxLeftCount();
    if (left != m_left) {
        m_left = left;
        setRewardFreeBoxLayer();
    }
    // The count-down belongs to the empty state; with boxes left the text is hidden, so it is not
    // rewritten.
    if (m_left != 0) return;
    CCQ7Font* cool = getControlAsCCQ7Font("<_text>cooltime");
    if (!cool) return;
    Q7String text = Text("mg11029");
    cUtil::GetTimeStr_DISPLAYTIME(static_cast<long long>(remainingCoolTime()), &text);
    cool->setText(text.c_str());
}

void cRewardFreeBoxLayer::onEnter() {
    CCQ7UILayerEx::onEnter();
    schedule([this](float dt) { updateRewardFreeBoxLayer(dt); }, 1.0f, "freebox");
}

void cRewardFreeBoxLayer::onExit() {
    unschedule("freebox");
    CCQ7UILayerEx::onExit();
}

void cRewardFreeBoxLayer::onPopupCommand(gfx::Node*, void* command) {
    // Dropped commands return here, before the sound, the script hook and any request.
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, 10009)) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (CScriptMgr* script = CScriptMgr::getInstance()) script->onCommand(name);
    if (std::strcmp(name, "<btn>blank") != 0) return;
    // Reads the global count, not `m_left`, which can lag behind it until the next tick.
    if (Global()->getRewardFreeBoxLeftCount() > 0) {
        cSingleton<cNet>::sharedClass()->SendCS_REWARD_FREE_CUBE_OPEN();
        return;
    }
    gfx::Node* anchor = getControl("<layer>balloon");
    if (!anchor) return;
    Q7String text = Text("s6394");
    // Whole hours by integer division: 7200 seconds gives 2, and 9000 also gives 2.
    text.Replace("##REOPENCOOLTIME##", std::to_string(REWARD_FREE_BOX_COOLTIME / 3600).c_str());
    cSimpleBalloon::showWithNodeCustom(anchor, text.c_str(), kTagBalloon, kFile, "PlayBouns_balloon", 1, 2, nullptr);
}
