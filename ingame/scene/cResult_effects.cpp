// @file The player result's reward effects: the reward cube icon, the multiplier glow, the lose balloon and the
// event notices.
#include "ingame/scene/cResult.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/GlobalOptionConstants.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Actions.h"
#include "text/DataFileName.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCActionNumbering.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/Q7String.h"
#include "ui/cImgNumber.h"
#include "ui/cNavigationSystem.h"
#include "ui/cSimpleBalloon.h"

namespace {

// Fills the reward parts of the result popup: the cube icon or the lose text, the counting score
// and gold with their glows, the lose balloon and the event notices. Controls are looked up by
// name, and a part whose control is absent is left out. The glows are built hidden and started
// when the number counts end, while several notices form a ring in which the end of one brings in
// the next. The counts read the view's reward figures, so those have to be computed first.
constexpr const char* kFile = "spr/pop_result.q7spr";
constexpr int kOptionRewardItem = 1006;

Q7String text(const char* key) { return gStrTable ? gStrTable->getText(key) : Q7String(key); }

}  // namespace

// ---- the reward cube icon ----

void cResult::IconRewardCube() {
    gfx::Node* layer = control("<layer>cube");
    CCQ7Font* name = m_popup ? m_popup->getControlAsCCQ7Font("<text>cubename") : nullptr;
    // The icon added below becomes a child of the layer, so a later call stops here and no second
    // icon is stacked on the first.
    if (!layer || layer->getChildrenCount() > 0 || !name) return;
    const cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    const bool shown = me->m_nRewardCubeCheck != 0;
    const int item = me->m_nGamePlayReward;
    if (gfx::Node* dark = control("<scene>dark")) dark->setVisible(!shown);
    if (shown) {
        const bool skill = cGlobal::isSkillItem(item);
        // The id goes into just one of two slots and the other gets -1: a skill item fills the
        // skill slot, anything else the plain item slot.
        cUtil::AddIconImage(layer, -1, skill ? -1 : item, skill ? item : -1, -1, -1, false);
        // The cube row carries no name: the name is the reward's own (item table, or the accessory's).
        cUtil::SetIconName(name, skill ? -1 : item, skill ? item : -1, -1, -1);
        name->setVisible(true);
        cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(kOptionRewardItem, item);
        return;
    }
    layer->setVisible(false);
    name->setVisible(false);
    // A reward item is set but its cube is not shown, so the lose text and button are hidden too
    // and the lose count is not written.
    if (item > 0) {
        for (const char* hidden : {"<_text>lose", "<_btn>lose"})
            if (gfx::Node* n = control(hidden)) n->setVisible(false);
        return;
    }
    if (gfx::Node* full = control("<_text>full")) full->setVisible(false);
    const GAMEOVERUSERINFO* mine = myRecord();
    CCQ7Font* lose = m_popup->getControlAsCCQ7Font("<_text>lose");
    // A record with userUID 0 is treated like a missing one: the lose text keeps its present
    // state.
    if (!mine || mine->userUID == 0 || !lose) return;
    Q7String line = text("mg14047");
    line.Replace("##LOSECOUNT##", std::to_string(mine->nLoseCount).c_str());
    line.Replace("##VALUE##", std::to_string(MULTI_PLAY_LOSE_ACCUMULATE_COUNT).c_str());
    lose->setText(line.c_str());
    lose->setVisible(true);
}

// ---- the multiplier glow ----

namespace {
constexpr float kCountSeconds = 1.0f;
}  // namespace

// Finish types 2 and 4 share one glow, as do 3 and 5. Type 0, which the caller passes when there
// is no result, takes the default.
const char* cResult::monopolyGlowName(int32_t finishType) {
    switch (finishType) {
        case 1: return "Eft_Reward_On_Triple";
        case 2:
        case 4: return "Eft_Reward_On_Line";
        case 3:
        case 5: return "Eft_Reward_On_Magic";
        default: return "Eft_Reward_On_None";
    }
}

void cResult::SetRewardBgEffect(gfx::Node* node) {
    auto* glow = dynamic_cast<CCQ7AnimationUILayer*>(node);
    if (!glow) return;
    glow->setVisible(true);
    glow->playAnimation();
    // The glow removes itself from its parent after one full length, so callers need no clean-up.
    // The delay only fits one pass, which is why the glow is created with looping off.
    glow->runAction(gfx::Sequence::create(gfx::DelayTime::create(glow->aniGetLength()), gfx::RemoveSelf::create()));
}

void cResult::IconRewardbyMonopoly() {
    const char* glowName = monopolyGlowName(m_result ? gameresult::FinishType(*m_result) : 0);
    static const char* const kLayers[] = {"<layer>eft_item_1", "<layer>eft_item_2"};
    gfx::RefPtr<CCQ7AnimationUILayerEx> glows[2];
    for (int which = 1; which <= 2; ++which) {
        if (!multiplierShown(which)) continue;
        gfx::Node* layer = control(kLayers[which - 1]);
        if (!layer) continue;
        // Clears a glow left by an earlier call, so that repeated calls do not pile up effects in
        // the layer.
        layer->removeAllChildrenWithCleanup(true);
        if (CCQ7AnimationUILayerEx* glow = CCQ7AnimationUILayerEx::simpleUI(kFile, glowName)) {
            glow->stopAnimation();
            glow->aniSetPlayLoop(false);
            glow->setVisible(false);
            layer->addChild(glow);
            glows[which - 1] = glow;
        }
    }
    if (multiplierShown(1))
        if (auto* score = dynamic_cast<cImgNumber*>(control(scoreNumberName(false)))) {
            // The counted reference is captured by the callback below, so the glow stays valid
            // until the count ends even if its layer has been emptied meanwhile. It may be null
            // when no glow was made; the number still counts and SetRewardBgEffect ignores the
            // null.
            gfx::RefPtr<CCQ7AnimationUILayerEx> glow = glows[0];
            score->runAction(gfx::Sequence::create(
                gfx::CallFunc::create([this] { playScoreSoundEffect(); }),
                CCActionNumbering::create(kCountSeconds, m_figures.scoreFirst, m_figures.fullScore),
                gfx::CallFunc::create([this, glow] {
                    stopScoreSoundEffect();
                    SetRewardBgEffect(glow.get());
                })));
        }
    // Gold counts at the same time as the score and over the same duration, but leaves the sound
    // alone: the score's sequence starts and stops it.
    if (multiplierShown(2))
        if (auto* gold = dynamic_cast<cImgNumber*>(control("<imgNum>coin_number"))) {
            gfx::RefPtr<CCQ7AnimationUILayerEx> glow = glows[1];
            gold->runAction(gfx::Sequence::create(
                CCActionNumbering::create(kCountSeconds, m_figures.goldFirst, m_figures.fullGold),
                gfx::CallFunc::create([glow] { SetRewardBgEffect(glow.get()); })));
        }
}

// ---- the lose balloon ----

cSimpleBalloon* cResult::showLoseBalloon() {
    gfx::Node* anchor = control("<_layer>lose_balloon");
    if (!anchor) return nullptr;
    return cSimpleBalloon::showWithNodeCustom(anchor, text("mg14048").c_str(), kTagLoseBalloon, kFile, "Reward_lose_balloon",
                                       5, 3, nullptr);
}

// ---- the event notices ----

namespace {
/// A fixed-size text field up to its NUL.
std::string field(const char* data, size_t size) { return std::string(data, strnlen(data, size)); }
}  // namespace

void cResult::showEventNotice() {
    const GAMEOVERUSERINFO* mine = myRecord();
    gfx::Node* host = control("<layer>BounsTime");
    if (!mine || !host || !gDataFileMan) return;
    std::vector<CCQ7AnimationUILayer*> notices;
    const int count = gameresult::EventCount(*mine);
    for (int i = 0; i < count; ++i) {
        const int kind = mine->eventBonus[i][0];
        const EventNoticeString* row = gDataFileMan->getEventNoticeString(kind);
        // The event kind serves as the child tag, so a second bonus entry of the same kind is
        // dropped here. A negative resultVisible also keeps a row out.
        if (!row || row->resultVisible < 0 || host->getChildByTag(row->eventKind)) continue;
        const std::string scene = field(row->text168, sizeof(row->text168));
        CCQ7AnimationUILayer* notice = CCQ7AnimationUILayer::simpleUI(kFile, scene.c_str(), false);
        if (!notice) continue;
        if (gfx::Node* iconLayer = notice->getControl("<_layer>icon")) {
            const std::string file = DataFileName("spr/" + field(row->resultIconFile, sizeof(row->resultIconFile)));
            const std::string iconScene = field(row->resultIconScene, sizeof(row->resultIconScene));
            CCQ7Sprite* icon = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), iconScene.c_str());
            // The multi-scene form is tried first; the single-scene form is the fallback when that
            // gives no sprite.
            if (!icon) icon = CCQ7Sprite::spriteSceneWithFile(file.c_str(), iconScene.c_str());
            if (icon) {
                const gfx::Size own = icon->getContentSize();
                const gfx::Size room = iconLayer->getContentSize();
                // The smaller ratio fits the whole icon into its layer without distortion: a
                // 100x50 icon in a 50x50 layer gets min(0.5, 1.0) = 0.5. The size check avoids a
                // division by zero.
                if (own.width > 0 && own.height > 0)
                    icon->setScale(std::min(room.width / own.width, room.height / own.height));
                icon->setPosition(room.width / 2.0f, room.height / 2.0f);
                iconLayer->addChild(icon);
            }
        }
        char rate[32];
        // Turns the bonus percentage into a multiplier: 50 becomes (50 + 100) / 100 = "1.5", and
        // 100 becomes "2" because %g drops trailing zeros.
        std::snprintf(rate, sizeof(rate), "%g", (static_cast<double>(mine->eventBonus[i][1]) + 100.0) / 100.0);
        Q7String message = text(field(row->resultMessage, sizeof(row->resultMessage)).c_str());
        message.Replace("##CURRENTRATE##", rate);
        if (CCQ7Font* title = notice->getControlAsCCQ7Font("<_text>title"))
            title->setText(text(field(row->resultTitle, sizeof(row->resultTitle)).c_str()).c_str());
        if (CCQ7Font* font = notice->getControlAsCCQ7Font("<_text>message")) font->setText(message.c_str());
        host->addChild(notice, 0, row->eventKind);
        notices.push_back(notice);
    }
    if (notices.empty()) return;
    if (notices.size() == 1) {
        // A lone notice has no successor to hand over to, so it simply loops and needs no end
        // callback.
        notices[0]->aniSetPlayLoop(true);
        notices[0]->playAnimation();
        return;
    }
    for (size_t i = 0; i < notices.size(); ++i) {
        CCQ7AnimationUILayer* notice = notices[i];
        // Each notice stores the tag of its successor, and the modulo closes the ring: with three
        // notices, 0 leads to 1, 1 to 2 and 2 back to 0. Looping must be off, since the hand-over
        // hangs on the animation's end.
        notice->setUserValue(notices[(i + 1) % notices.size()]->getTag());
        notice->aniSetPlayLoop(false);
        notice->playEndTarget(this, &cResult::changeEventNotice);
        if (i == 0) {
            notice->playAnimation();
        } else {
            notice->stopAnimation();
            notice->setVisible(false);
        }
    }
}

void cResult::changeEventNotice(gfx::Node* ended) {
    if (!ended) return;
    // The two notices overlap: the old one fades over 0.5 s, while the next starts its own 0.5 s
    // fade at 0.25 s, so the change takes 0.75 s in all.
    ended->runAction(gfx::Sequence::create(gfx::FadeOut::create(0.5f), gfx::Hide::create()));
    gfx::Node* host = ended->getParent();
    auto* next = host ? dynamic_cast<CCQ7AnimationUILayer*>(host->getChildByTag(static_cast<int>(ended->getUserValue())))
                      : nullptr;
    if (!next) return;
    // The next notice may still be running its own fade-out from an earlier turn; left alive, that
    // sequence's Hide would make it vanish again after it was shown.
    next->stopAllActions();
    // Opacity has to be 0 before Show runs, otherwise the notice would flash at its old opacity
    // ahead of the fade-in.
    next->setOpacity(0);
    next->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.25f), gfx::Show::create(), gfx::FadeIn::create(0.5f),
                                          gfx::CallFunc::create([next] {
                                              next->stopAnimation();
                                              next->playAnimation();
                                          })));
}
