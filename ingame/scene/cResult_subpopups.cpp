// @file The player result's play-count layer, its reward popup (tag 500) and the grade change popup (tag 506).
#include "ingame/scene/cResult.h"

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/result/cGameThreeTimeRewardPopup.h"
#include "ingame/scene/result/cGameThreeTimeUILayer.h"
#include "ingame/scene/result/cGradeUpDown.h"
#include "rules/TarnelItemManager.h"
#include "ui/CCQ7PopupX.h"

namespace {

constexpr int kTagPlayCount = 1;  // the play-count layer in "<layer>playreward"

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

}  // namespace

// The layer is looked up by slot and tag on each call instead of being kept in a member, so the
// result follows the node tree. It is null while the popup, its slot or the child is missing, or
// when the child has another type.
cGameThreeTimeUILayer* cResult::playCountLayer() const {
    gfx::Node* slot = m_popup ? m_popup->getControl("<layer>playreward") : nullptr;
    return slot ? dynamic_cast<cGameThreeTimeUILayer*>(slot->getChildByTag(kTagPlayCount)) : nullptr;
}

void cResult::addPlayCountLayer() {
    gfx::Node* slot = m_popup ? m_popup->getControl("<layer>playreward") : nullptr;
    // A second call finds the layer already in the slot and leaves both it and m_playCountTime as
    // they are.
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
    // When postLater takes the request, this call ends without showing the popup.
    if (postLater(new defaulTel(), delayMs, sender, TELEGRAM::RESULT_POP_GAMEOVER_THREE_TIME_REWARD)) return;
    cCallTrace::record("cResult::RESULT_POP_GAMEOVER_THREE_TIME_REWARD");
    if (cGameThreeTimeRewardPopup* popup = cGameThreeTimeRewardPopup::create())
        addChild(popup, m_popupCounter, cGameThreeTimeRewardPopup::kTag);
}

void cResult::RESULT_POP_GAMEOVER_GRADE_UP_DOWN(int delayMs, CMessengerObject* sender) {
    if (postLater(new defaulTel(), delayMs, sender, TELEGRAM::RESULT_POP_GAMEOVER_GRADE_UP_DOWN)) return;
    cGlobal* state = global();
    TarnelItemManager* items = state->GetTarnelItemManager();
    if (!items) return;
    // Turns a score into a grade type. The caller picks the value for a score without a grade:
    // 9999 before the game, -1 after it.
    auto typeOf = [items](int64_t score, int none) {
        int grade = -1;
        return items->GetGrade_AllRankRewardInfoPro(score, grade) ? cGradeUpDown::GetGradeTypeToGrade(grade) : none;
    };
    const SGameSceneResultData& data = state->m_stGameSceneResultData;
    // Read ahead of the setMycurrentWeekScore call below, so that store cannot change the old
    // score used for the grade and the popup.
    const int64_t scoreBefore = state->getMyBeforeAllScore();
    const int before = typeOf(scoreBefore, 9999);
    // The score after the game is the current all-rank score from now on.
    if (data.m_totalRankScore != state->GetMyPlayerInfo()->UI.weekRankScore)
        state->setMycurrentWeekScore(data.m_totalRankScore);
    const int after = typeOf(data.m_totalRankScore, -1);
    // Without a grade for the new score no popup appears, but the new score has already been
    // stored above.
    if (after < 0) return;
    const int kind = gameresult::GradeChangeKind(before, after, data.m_loseStack, data.m_rankingShieldScore);
    if (kind < 0) return;
    cGradeUpDown* popup = cGradeUpDown::node(kind);
    // The popup joins the scene after its setup succeeds; on failure nothing is shown.
    if (popup && popup->InitGradeUpDown(scoreBefore, data.m_totalRankScore, data.m_loseStack))
        addChild(popup, m_popupCounter, cGradeUpDown::kTag);
}
