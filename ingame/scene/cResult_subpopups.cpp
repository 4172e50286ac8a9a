// @file The player result's play-count layer and its reward popup (tag 500).
#include "ingame/scene/cResult.h"

#include "core/cCallTrace.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/result/cGameThreeTimeRewardPopup.h"
#include "ingame/scene/result/cGameThreeTimeUILayer.h"
#include "ui/CCQ7PopupX.h"

namespace {

constexpr int kTagPlayCount = 1;  // the play-count layer in "<layer>playreward"

}  // namespace

cGameThreeTimeUILayer* cResult::playCountLayer() const {
    gfx::Node* slot = m_popup ? m_popup->getControl("<layer>playreward") : nullptr;
    return slot ? dynamic_cast<cGameThreeTimeUILayer*>(slot->getChildByTag(kTagPlayCount)) : nullptr;
}

void cResult::addPlayCountLayer() {
    gfx::Node* slot = m_popup ? m_popup->getControl("<layer>playreward") : nullptr;
    if (!slot || playCountLayer()) return;
    if (cGameThreeTimeUILayer* layer = cGameThreeTimeUILayer::create()) {
        slot->addChild(layer, 0, kTagPlayCount);
        m_playCountTime = layer->getEffectTime();
    }
}

void cResult::refreshPlayCountLayer() {
    cGameThreeTimeUILayer* layer = playCountLayer();
    if (!layer) return;
    layer->updateCheckEffect(0.0f);
    layer->updateBtn();
}

void cResult::RESULT_POP_GAMEOVER_THREE_TIME_REWARD(int delayMs, CMessengerObject* sender) {
    if (postLater(new defaulTel(), delayMs, sender, TELEGRAM::RESULT_POP_GAMEOVER_THREE_TIME_REWARD)) return;
    cCallTrace::record("cResult::RESULT_POP_GAMEOVER_THREE_TIME_REWARD");
    if (cGameThreeTimeRewardPopup* popup = cGameThreeTimeRewardPopup::create())
        addChild(popup, m_popupCounter, cGameThreeTimeRewardPopup::kTag);
}
