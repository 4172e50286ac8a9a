// @file The player result view: the result popup, its twelve reward steps, skips, the sub-popup queue and the end.
#include "ingame/scene/cResult.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/GlobalClientRecords.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "platform/cKZUIView.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7Log.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/cGameResultScene.h"
#include "ingame/scene/result/cGameRewardBonusPopup.h"
#include "ingame/scene/result/cGameThreeTimeUILayer.h"
#include "ingame/scene/popups/CDefencePopUps.h"
#include "ingame/scene/result/cRankUp.h"
#include "ingame/scene/result/cRecordBreaking.h"
#include "platform/cAbuseDefencePopup.h"
#include "rules/RgnTableRecords.h"
#include "rules/TarnelItemManager.h"
#include "shop/cLevelupContentsOpen.h"
#include "social/CFriendRecommendPopup.h"
#include "text/CLocalizeManager.h"
#include "rules/CRgnInfo.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"
#include "ui/CCActionNumbering.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/Q7String.h"
#include "ui/cLayout.h"
#include "ui/cImgNumber.h"

namespace {

constexpr const char* kFile = "spr/pop_result.q7spr";
constexpr int kKeyBack = 6;
constexpr int kSoundClick = 7;
constexpr float kCountSeconds = 1.0f;
constexpr int kSceneLobby = 4;
// Names the wait timer, so that setPlayBonusTimeRewardWait can find and cancel it without touching
// the view's other timers.
const char* const kPlayWaitKey = "playBonusWait";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

void click() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kSoundClick, false);
}

// Without a script manager this answers false, so keys and popups work as they do outside a
// tutorial.
bool tutorialRuns() {
    CScriptMgr* tutorial = CScriptMgr::getInstance();
    return tutorial && tutorial->isTutorialRunning();
}

/// An effect of the result file, not added anywhere; null when the file lacks it.
CCQ7AnimationUILayerEx* effect(const char* name) { return CCQ7AnimationUILayerEx::simpleUI(kFile, name); }
// A missing effect counts as 0 seconds. The steps derive their delays from this, so a layout
// without the effect only makes the sequence shorter and does not stall it.
float lengthOf(CCQ7AnimationUILayer* layer) { return layer ? layer->aniGetLength() : 0.0f; }

/// The minimum current step a skip to `target` needs.
int skipMinimum(int target) {
    // The current step is set when a step is scheduled, not when it runs, so these minimums are
    // compared with the step that is pending or has just run. A skip to 6 is accepted from step 2
    // on, while a skip to 10 is accepted only once step 10 itself has been scheduled.
    switch (target) {
        case 6: return 2;
        case 8: return 7;
        case 10: return 10;
        case 12: return 11;
        default: return 0;
    }
}

}  // namespace

cResult* cResult::create() {
    return gfx::init_autorelease(new (std::nothrow) cResult(), [&](cResult* made) { return made->init(); });
}

bool cResult::init() {
    if (!CStateMachine::init()) return false;
    setKeypadEnabled(true);
    setVisible(false);
    setOpacity(0);
    // The view starts hidden and transparent. The sequence sets opacity 0 before Show, so no frame
    // appears at full opacity before the 0.1 second fade in.
    runAction(gfx::Sequence::create(gfx::FadeTo::create(0.0f, 0), gfx::Show::create(), gfx::FadeIn::create(0.1f)));
    return true;
}

void cResult::Exit() {
    m_popupCounter = 0;
    std::memset(static_cast<void*>(m_userInfoCopies), 0, sizeof(m_userInfoCopies));
    unschedule(schedule_selector(cResult::procCheckToEndShow));
    unschedule(schedule_selector(cResult::procLeftHotTime));
}

// ---- the record ----

void cResult::sortFinalUserRank() {
    // Sorts the records in place. An index into Gui taken before this call may point at another
    // player afterwards.
    if (m_result) gameresult::SortFinalUserRank(*m_result);
}

const GAMEOVERUSERINFO* cResult::myRecord() const {
    // Null until a result is set and the own record is found. The range check also covers an index
    // that was never assigned a seat.
    return m_result && m_myRankIndex >= 0 && m_myRankIndex < 4 ? &m_result->Gui[m_myRankIndex] : nullptr;
}

void cResult::SetResultInfo(GAMEOVERRESULT* result) {
    if (!result) return;
    // The pointer is kept, not a copy, and the record is changed through it here and in
    // UpdateDefenceRPInfo. The caller's result therefore has to live as long as this view uses it.
    m_result = result;
    m_myResult = nullptr;
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    cRoom* room = cSingleton<cRoom>::sharedClass();
    const ROOMINFO* prev = data ? data->getPrevRoomInfo() : nullptr;
    gameresult::Normalise(*result, prev && prev->cTeamFlag == 1);
    // Sorting has to come before the search below, because m_myRankIndex is a position in the
    // sorted order and logShownResult prints it plus one as the place.
    sortFinalUserRank();
    for (int i = 0; i < 4; ++i) {
        const GAMEOVERUSERINFO& record = result->Gui[i];
        // A user id of 0 marks an empty seat. Without the in-game data the server's player number
        // can't be turned into a seat, so no own record is found.
        if (record.userUID == 0 || !data) continue;
        const int seat = data->getPrevPnumByServPN(record.nServPNum);
        // The seat has to lie in 0 to 3 before it is passed to the room, since the lookup can
        // yield a value outside the four seats.
        if (seat < 0 || seat > 3 || !room->IsMyPlayerWithPNum(seat)) continue;
        m_myRankIndex = i;
        m_bMyWin = record.bLose == 0;
    }

    m_popup = CCQ7PopupX::simplePopup(kFile, "Reward_N", false, 1);
    if (m_popup) {
        addChild(m_popup, 1);
        // Hides the icons and sets the numbers to 0 first, so that the steps can reveal the rows
        // one after another.
        InvisibleRewardIcon(false);
        cGlobal* state = global();
        GAMEOVERUSERINFO* mine = m_myRankIndex >= 0 ? &result->Gui[m_myRankIndex] : nullptr;
        if (prev && mine) {
            const int64_t boss[4] = {state->GetOptionData(200), state->GetOptionData(201), state->GetOptionData(202),
                                     state->GetOptionData(203)};
            // The table lookup is made only for map kind 8. For other kinds the factor passed to
            // MonopolyMultiplier is 0.0.
            CRgnInfo* tables = prev->mapKind == 8 ? state->getRgnInfoWithMode() : nullptr;
            const double temple = tables ? tables->GetResultTemple_Bankrupt(prev->seedType) : 0.0;
            const int32_t multiplier = gameresult::MonopolyMultiplier(gameresult::FinishType(*result), prev->mapKind,
                                                                      temple, boss, m_bMyWin);
            // The limit flag is cleared once it has been seen, so it does not carry over from this
            // result to the next game.
            if (state->getInGameAbuseLimit()) state->setInGameAbuseLimit(false);
            // The order matters: the bonus is computed from the figures, and the figures take the
            // multiplier worked out above. The count-up steps later read these three results and
            // do not compute them again.
            m_figures = gameresult::ComputeFigures(*mine, state->m_stGameSceneResultData, state->m_cLeftDuringGame != 0,
                                                   multiplier);
            m_bonus = gameresult::ComputeBonus(*mine, m_figures, state->m_stGameSceneResultData);
            m_targets = gameresult::ComputeTargets(*mine, state->m_stGameSceneResultData);
            if (m_bMyWin) prepareMonopolyEffect(gameresult::FinishType(*result), prev->mapKind);
        }
        // Maps each step number to its handler. A handler does its part and then schedules its
        // successor through UpdateDelayFuncEff, so the sequence is a chain and not a loop.
        m_steps = {{kStepTitle, &cResult::SetRewardTitle},
                   {kStepScore, &cResult::SetRewardScore},
                   {kStepGold, &cResult::SetRewardGold},
                   {kStepExp, &cResult::SetRewardExp},
                   {kStepCube, &cResult::SetRewardCube},
                   {kStepRewardDone, &cResult::SetRewardRewardDone},
                   {kStepMonopoly, &cResult::SetRewardMonopoly},
                   {kStepMonopolyDone, &cResult::SetRewardMonopolyDone},
                   {kStepBonus, &cResult::SetRewardBonusValue},
                   {kStepBonusDone, &cResult::SetRewardBonusValueDone},
                   {kStepPlayCount, &cResult::SetRewardbyPlayedCount},
                   {kStepPlayedDone, &cResult::SetRewardPlayedDone}};
        // The checkpoints a tap can jump to, in ascending order. Apart from the title they are the
        // "done" steps, which set the final state of a section whether or not its animation ran.
        m_skip = {kStepTitle, kStepRewardDone, kStepMonopolyDone, kStepBonusDone, kStepPlayedDone};
        // Has to be reset before the first UpdateDelayFuncEff, which ignores any step lower than
        // the current one.
        m_curStep = 0;
        addPlayCountLayer();
        UpdateDelayFuncEff(kStepDelay, kStepTitle);
        m_popup->setCommandTarget(this, &cResult::OnCommand);
        schedule(schedule_selector(cResult::procPopupDisplay), 0.1f);
        m_myResult = m_popup;
        if (gfx::Node* touch = control("<text>touchthescreen")) touch->setVisible(false);
        if (m_bMyWin) addFireworks();
    }

    cPlayer* me = global()->GetMyPlayerInfo();
    if (me->m_stRewardThreeTimeGame.nRewardFlag != 0) queuePopup(500);
    // Has to follow the block above, since it reads m_bMyWin and m_figures to decide which popups
    // to queue.
    if (global()->m_stGameSceneResultData.m_bRcvSC_PLAYER_EXP_RANKSCORE) SetAnotherResultPop();
    if (me->m_nGamePlayReward > 0) {
        // Phase 1 waits, phase 2 shows the queued popups, and phase 0 allows leaving. The huge
        // wait time holds phase 1 until SetRewardbyPlayedCount replaces it with the real duration
        // or a tap sets it to zero.
        m_popupPhase = 1;
        m_waitTime = 99999.0f;
    } else {
        // With nothing queued the view is in phase 0 at once, and the end buttons appear as soon
        // as the last step has run. Otherwise the popups have to be worked off first.
        m_popupPhase = m_popupQueue.empty() ? 0 : 1;
    }
}

// Loads the winning effect ahead of time and leaves it hidden. SetRewardMonopoly later finds the
// caption by tag 1 and the sprite by tag 2 on the same layer, so the tags here and there must
// agree.
void cResult::prepareMonopolyEffect(int32_t finishType, int mapKind) {
    struct Effect {
        const char* ui;
        const char* sprite;
        int value;  // "##VALUE##" of "<text>Tourism", 0 none
    } kind{nullptr, nullptr, 0};
    switch (finishType) {
        case 0:
            // Finish type 0 has an effect only on map kind 8. On other maps kind stays empty and
            // the function returns before adding anything.
            if (mapKind == 8) kind = {"Effect_Bankrupt_N", "Eft_Reward_Monopoly_Triple", 0};
            break;
        case 1: kind = {"Effect_Monopoly_Triple_N", "Eft_Reward_Monopoly_Triple", 0}; break;
        case 2:
        case 4: kind = {"Effect_Monopoly_Line_N", "Eft_Reward_Monopoly_Line", 0}; break;
        case 3:
        case 5: kind = {"Effect_Tourism_N", "Eft_Reward_Monopoly_Magic", 0}; break;
        case 8:
        case 9:
        case 10:
        // The number shown is the finish type less 7: type 8 puts 1 into the text and type 11 puts
        // 4.
        case 11: kind = {"Effect_GraduateLirra", "Eft_Reward_Monopoly_Line", finishType - 7}; break;
        default: break;
    }
    gfx::Node* layer = control("<layer>monopoly");
    if (!kind.ui || !layer) return;
    if (CCQ7UILayerEx* ui = CCQ7UILayerEx::simpleUI(kFile, kind.ui)) {
        if (kind.value > 0)
            if (CCQ7Font* text = ui->getControlAsCCQ7Font("<text>Tourism")) {
                Q7String value(text->getText().c_str());
                value.Replace("##VALUE##", std::to_string(kind.value).c_str());
                text->setText(value.c_str());
            }
        ui->setVisible(false);
        layer->addChild(ui, 0, 1);
    }
    if (CCQ7AnimationUILayerEx* sprite = effect(kind.sprite)) {
        sprite->setVisible(false);
        // Stopped and set not to loop, so that it starts from SetRewardMonopoly's playAnimation
        // call and plays once.
        sprite->stopAnimation();
        sprite->aniSetPlayLoop(false);
        layer->addChild(sprite, 0, 2);
    }
}

void cResult::addFireworks() {
    gfx::Node* scene = cSingleton<cSceneManager>::sharedClass()->getCurScene();
    // The fireworks hang on the scene and not on this view, so the stopAllActions calls of the
    // steps don't reach them. The parent serves when there is no current scene.
    if (!scene) scene = getParent();
    CCQ7SpriteACT* fireworks = scene ? CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameEffectEnd.q7spr", "Fireworks")
                                     : nullptr;
    if (!fireworks) return;
    fireworks->setPosition(cLayout::getScreenCenter());
    fireworks->aniSetPlayLoop(true);
    fireworks->playAnimation();
    const float length = fireworks->aniGetLength();
    // The animation loops, so it would never end by itself. It is removed after two passes: a
    // length of 1.5 seconds gives 3 seconds.
    fireworks->runAction(gfx::Sequence::create(gfx::DelayTime::create(length * 2.0f), gfx::RemoveSelf::create()));
    scene->addChild(fireworks, kTagFireworks, kTagFireworks);
}

// ---- the step engine ----

void cResult::UpdateDelayFuncEff(float delay, int step) {
    // Steps never go backwards. A late request for a step that a skip has already passed is
    // dropped here; a request for the current step is let through, which ProcessSkipEff depends
    // on.
    if (step < m_curStep) return;
    m_curStep = step;
    // Drops a checkpoint the sequence has passed without a tap. Scheduling kStepMonopoly, for
    // example, removes kStepRewardDone, so the next tap aims at kStepMonopolyDone. One removal is
    // enough because the chain passes one checkpoint at a time.
    if (!m_skip.empty() && m_skip.front() < step) m_skip.pop_front();
    // The callback takes no step number and runs whatever m_curStep is when it fires. After a skip
    // the older delayed call may still be pending and would run the new step too early. The "done"
    // steps therefore begin with stopAllActions.
    gfx::Action* call = gfx::Sequence::create(gfx::DelayTime::create(delay),
                                              gfx::CallFunc::create([this] { UpdateRsultFuncEffbyNextStep(); }));
    call->setTag(kTagStep);
    runAction(call);
}

void cResult::UpdateRsultFuncEffbyNextStep() { runStep(m_curStep); }

// Returns false for a step without a handler, in which case nothing is counted and no further step
// is scheduled.
bool cResult::runStep(int step) {
    auto found = m_steps.find(step);
    if (found == m_steps.end()) return false;
    // One bit per step, so step 3 sets 0x8. Step numbers have to stay below 32 for the shift to be
    // valid.
    m_stepsRun |= 1u << step;
    ++m_stepRuns[step];
    return (this->*found->second)();
}

int cResult::getStepRuns(int step) const {
    auto found = m_stepRuns.find(step);
    return found == m_stepRuns.end() ? 0 : found->second;
}

// The return value tells whether the tap was used up, not whether a skip took place. While a
// checkpoint remains it is true even if the current step is still too low, so OnCommand doesn't
// take an early tap as a wish to leave.
bool cResult::ProcessSkipEff() {
    if (m_skip.empty()) return false;
    const int target = m_skip.front();
    // With the current step at 3 and the target at 6, the minimum of 2 is met and step 6 is
    // scheduled with no delay. At step 9 with target 10 the minimum is 10, so the tap has no
    // effect.
    if (m_curStep >= skipMinimum(target)) {
        m_curStep = target;
        // Removed by hand, because UpdateDelayFuncEff only drops checkpoints lower than the step
        // and would leave this one in front.
        m_skip.pop_front();
        UpdateDelayFuncEff(0.0f, target);
    }
    return true;
}

gfx::Node* cResult::control(const char* name) const { return m_popup ? m_popup->getControl(name) : nullptr; }

void cResult::setNumber(const char* name, int64_t value) {
    if (auto* number = dynamic_cast<cImgNumber*>(control(name))) {
        // A running count-up would write over the final value on its next update, so it is stopped
        // first.
        number->stopAllActions();
        number->SetText(cUtil::NumToMoney(value, -1, "_").c_str(), true);
    }
}

// The popup has two score controls, one for gains and one for losses. The choice follows the sign
// of fullScore, not of the value being shown, so all steps use the same control: 120 selects
// score_number and -50 selects score_number_defeated. With other set, such a score yields the
// control that is not in use.
const char* cResult::scoreNumberName(bool other) const {
    const bool defeated = m_figures.fullScore < 0;
    if (!other) return defeated ? "<imgNum>score_number_defeated" : "<imgNum>score_number";
    if (m_figures.fullScore == 0) return "<imgNum>score_number";
    return defeated ? "<imgNum>score_number" : "<imgNum>score_number_defeated";
}

// Despite its name it also shows the rows, depending on the argument. Hiding prepares the popup
// for the animation; showing is used by SetRewardRewardDone to bring it to its settled state.
void cResult::InvisibleRewardIcon(bool show) {
    for (const char* name : {"<scene>trophy", "<scene>gold", "<scene>exp"})
        if (gfx::Node* n = control(name)) n->setVisible(show);
    for (const char* name : {"<imgNum>score_number", "<imgNum>coin_number", "<imgNum>exp_number",
                             "<imgNum>score_number_defeated"}) {
        gfx::Node* n = control(name);
        if (!n) continue;
        n->setVisible(show);
        // Numbers go back to 0 only when hiding. When showing, SetRewardRewardDone writes the
        // values right after this call.
        if (!show)
            if (auto* number = dynamic_cast<cImgNumber*>(n)) number->SetText("0", true);
    }
    for (const char* name : {"<text>score", "<text>coin", "<text>exp", "<text>cube", "<text>cubename"}) {
        gfx::Node* n = control(name);
        if (!n) continue;
        n->setVisible(show);
        if (show) {
            // A text may be caught in the middle of its appearing animation when the player skips.
            // Stopping it and restoring scale and opacity puts it in its final look.
            n->stopAllActions();
            n->setScale(1.0f);
            n->setOpacity(255);
        }
    }
    if (gfx::Node* dark = control("<scene>dark")) dark->setVisible(false);
    if (show) {
        // The loop above made both score controls visible, so the one that is not in use has to be
        // hidden again.
        if (gfx::Node* other = control(scoreNumberName(true))) other->setVisible(false);
    } else {
        // Showing the rows does not bring the buttons back. They stay hidden until
        // procCheckToEndShow finds the steps done and no popup pending.
        for (const char* name : {"<btn>reward", "<btn>OK"})
            if (gfx::Node* n = control(name)) n->setVisible(false);
    }
}

void cResult::countUpStep(int next, const char* number, int64_t value, bool counts) {
    static const char* const kIcons[] = {"Eft_Reward_Icon_Throphy", "Eft_Reward_Icon_Gold", "Eft_Reward_Icon_Exp"};
    static const char* const kIconLayers[] = {"<layer>trophy_eft", "<layer>gold_eft", "<layer>exp_eft"};
    static const char* const kItemLayers[] = {"<layer>eft_item_1", "<layer>eft_item_2", "<layer>eft_item_3"};
    static const char* const kTexts[] = {"<text>score", "<text>coin", "<text>exp"};
    // The row follows from the step to run next, not from the current one: scheduling kStepGold
    // means the score row is animated now. kStepGold, kStepExp and kStepCube must stay
    // consecutive, or the arrays above are indexed wrongly.
    const int row = next - kStepGold;  // 0 score, 1 gold, 2 experience
    float iconLength = 0.0f, glowLength = 0.0f;
    if (gfx::Node* layer = control(kIconLayers[row])) {
        // Clearing first keeps effects from piling up if the step runs a second time.
        layer->removeAllChildrenWithCleanup(true);
        if (CCQ7AnimationUILayerEx* icon = effect(kIcons[row])) {
            layer->addChild(icon);
            iconLength = lengthOf(icon);
        }
    }
    if (gfx::Node* text = control(kTexts[row])) {
        text->setVisible(false);
        cUtil::Actiontoshow(text, 0.0f);
    }
    CCQ7AnimationUILayerEx* glow = nullptr;
    if (gfx::Node* layer = control(kItemLayers[row])) {
        layer->removeAllChildrenWithCleanup(true);
        if ((glow = effect("Eft_Reward_On_None"))) {
            glow->setVisible(false);
            layer->addChild(glow);
            glowLength = lengthOf(glow);
        }
    }
    if (auto* shown = dynamic_cast<cImgNumber*>(control(number))) {
        shown->setVisible(true);
        shown->SetText("0", true);
        // The number, its sound and the glow form one sequence on the number control, so a single
        // stopAllActions on that control ends them all.
        std::vector<gfx::FiniteTimeAction*> parts{gfx::DelayTime::create(0.1f * iconLength)};
        // Without counting the number stays at 0 during this step, no sound plays, and the next
        // step comes a second earlier. SetRewardRewardDone writes the value in any case.
        if (counts) {
            parts.push_back(gfx::CallFunc::create([this] { playScoreSoundEffect(); }));
            parts.push_back(CCActionNumbering::create(kCountSeconds, 0, value));
            parts.push_back(gfx::CallFunc::create([this] { stopScoreSoundEffect(); }));
        }
        // The callback holds a bare pointer to the glow, which its layer owns. SetRewardRewardDone
        // removes the glow but also stops this control's actions through setNumber in the same
        // call, so the callback can't fire on a removed node. Keep those two together.
        if (glow) parts.push_back(gfx::CallFunc::create([glow] { SetRewardBgEffect(glow); }));
        shown->runAction(gfx::Sequence::create(parts));
    }
    // Has to match the sequence above. With an icon of 2.0 seconds and a glow of 1.0, a counting
    // row takes 0.2 + 1.0 + 0.2 = 1.4 seconds, and one that doesn't count takes 0.4.
    UpdateDelayFuncEff(0.1f * iconLength + (counts ? kCountSeconds : 0.0f) + 0.2f * glowLength, next);
}

bool cResult::SetRewardScore() {
    // The score is tested for being non-zero and not for being positive, because a loser's score
    // counts down to a negative value.
    countUpStep(kStepGold, scoreNumberName(false), m_figures.scoreFirst, m_figures.scoreFirst != 0);
    return true;
}

bool cResult::SetRewardGold() {
    countUpStep(kStepExp, "<imgNum>coin_number", m_figures.goldFirst, m_figures.goldFirst > 0);
    return true;
}

bool cResult::SetRewardExp() {
    countUpStep(kStepCube, "<imgNum>exp_number", m_figures.exp, m_figures.exp > 0);
    return true;
}

bool cResult::SetRewardCube() {
    // Normally the experience row has stopped the sound itself. This covers a count that was cut
    // off before its last callback.
    stopScoreSoundEffect();
    float length = 0.0f;
    if (gfx::Node* layer = control("<layer>eft_cube")) {
        layer->removeAllChildrenWithCleanup(true);
        if (CCQ7AnimationUILayerEx* cube = effect("Eft_Reward_Cube")) {
            layer->addChild(cube);
            length = lengthOf(cube);
        }
    }
    if (gfx::Node* text = control("<text>cube")) {
        text->setVisible(false);
        cUtil::Actiontoshow(text, 0.0f);
    }
    // The icon appears while the effect is still playing: for a 2.0 second effect it comes at 0.8
    // seconds and the next step at 1.7.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.4f * length),
                                    gfx::CallFunc::create([this] { IconRewardCube(); })));
    UpdateDelayFuncEff(0.85f * length, kStepRewardDone);
    return true;
}

bool cResult::SetRewardRewardDone() {
    // Cancels step calls left over from a skip and the delayed IconRewardCube of the cube step. It
    // has to come before the UpdateDelayFuncEff below, whose action it would otherwise stop as
    // well.
    stopAllActions();
    for (const char* name : {"<layer>trophy_eft", "<layer>exp_eft", "<layer>cube", "<layer>gold_eft",
                             "<layer>eft_item_1", "<layer>eft_item_2", "<layer>eft_item_3", "<layer>eft_cube"})
        if (gfx::Node* layer = control(name)) layer->removeAllChildrenWithCleanup(true);
    // From here on the section is set to its end state without relying on the earlier steps, so
    // the result is the same whether they ran in full, in part or not at all.
    InvisibleRewardIcon(true);
    setNumber(scoreNumberName(false), m_figures.scoreFirst);
    setNumber("<imgNum>coin_number", m_figures.goldFirst);
    setNumber("<imgNum>exp_number", m_figures.exp);
    IconRewardCube();
    stopScoreSoundEffect();
    UpdateDelayFuncEff(kStepDelay, kStepMonopoly);
    return true;
}

bool cResult::SetRewardMonopoly() {
    if (!m_bMyWin) {
        // A loser has no winning effect and goes straight on to the closing step, which leaves the
        // score and gold as they are.
        UpdateDelayFuncEff(0.0f, kStepMonopolyDone);
        return true;
    }
    // Without the authored effect the multiplier counts up at once; without a multiplier there is no mark.
    float length = 0.0f;
    if (gfx::Node* layer = control("<layer>monopoly")) {
        if (gfx::Node* ui = layer->getChildByTag(1)) ui->setVisible(true);
        if (auto* sprite = dynamic_cast<CCQ7AnimationUILayer*>(layer->getChildByTag(2))) {
            sprite->setVisible(true);
            sprite->playAnimation();
            length = lengthOf(sprite);
        }
    }
    if (m_figures.multiplier > 0) {
        // Most of the effect plays before the multiplied values start. For a length of 1.5 seconds
        // they start at 1.2 and the next step follows at 3.2, which leaves two seconds for the
        // count.
        runAction(gfx::Sequence::create(gfx::DelayTime::create(0.8f * length),
                                        gfx::CallFunc::create([this] { IconRewardbyMonopoly(); })));
        for (int which = 1; which <= 2; ++which)
            if (multiplierShown(which)) addMultiplierScene(which, true);
    }
    UpdateDelayFuncEff(0.8f * length + 2.0f, kStepMonopolyDone);
    return true;
}

// Selects the row that carries a multiplier mark: 1 is the score, any other value the gold. A row
// without a gain gets no mark, and neither does gold that was cancelled.
bool cResult::multiplierShown(int which) const {
    if (which == 1) return m_figures.fullScore > 0;
    return m_figures.fullGold > 0 && !m_figures.goldCancelled;
}

void cResult::addMultiplierScene(int which, bool animated) {
    gfx::Node* layer = control(which == 1 ? "<layer>win1" : "<layer>win2");
    if (!layer) return;
    // The multiplier is part of the scene's name, so 3 loads "x3". A multiplier without a scene of
    // that name in the result file leaves the row unmarked.
    const std::string scene = "x" + std::to_string(m_figures.multiplier);
    CCQ7SpriteACT* mark = CCQ7SpriteACT::spriteSceneWithFile(kFile, scene.c_str());
    if (!mark) return;
    layer->addChild(mark);
    if (animated) cUtil::Actiontoshow(mark, 0.0f);
}

bool cResult::SetRewardMonopolyDone() {
    // Stops the delayed IconRewardbyMonopoly, which would otherwise start a new count after the
    // final numbers are written below.
    stopAllActions();
    if (gfx::Node* layer = control("<layer>monopoly")) {
        layer->stopAllActions();
        if (m_bMyWin) {
            // The sprite was a one-time effect and goes away, while the caption under tag 1 stays.
            // It may still be hidden if the step before was skipped.
            layer->removeChildByTag(2, true);
            if (gfx::Node* ui = layer->getChildByTag(1)) ui->setVisible(true);
        }
    }
    if (m_bMyWin) {
        for (const char* name : {"<layer>eft_item_1", "<layer>eft_item_2"})
            if (gfx::Node* layer = control(name)) layer->removeAllChildrenWithCleanup(true);
        // Replaces the first values with the full ones that include the multiplier.
        setNumber(scoreNumberName(false), m_figures.fullScore);
        setNumber("<imgNum>coin_number", m_figures.fullGold);
        for (int which = 1; which <= 2; ++which) {
            if (m_figures.multiplier <= 0 || !multiplierShown(which)) continue;
            gfx::Node* layer = control(which == 1 ? "<layer>win1" : "<layer>win2");
            // An empty layer means the animated step was skipped, so the mark is added now without
            // animation. Otherwise the existing mark is brought to its final look; adding another
            // would show it twice.
            if (layer && layer->getChildrenCount() == 0) {
                addMultiplierScene(which, false);
            } else if (layer) {
                for (gfx::Node* child : layer->getChildren()) {
                    child->stopAllActions();
                    child->setVisible(true);
                    child->setScale(1.0f);
                    child->setOpacity(255);
                }
            }
        }
    }
    stopScoreSoundEffect();
    UpdateDelayFuncEff(kStepDelay, kStepBonus);
    return true;
}

namespace {

/// "mg14033" with the bonus sum.
std::string bonusText(int64_t sum) {
    // Without a string table the key itself is shown. It contains no placeholder, so the Replace
    // below changes nothing then.
    Q7String text(gStrTable ? gStrTable->getText("mg14033").c_str() : "mg14033");
    text.Replace("##BONUS##", cUtil::NumToMoney(sum, -1, "_").c_str());
    return text.c_str();
}

}  // namespace

// Rows are numbered from 1: score, gold, experience. In abuse mode the first two are suppressed
// and only an experience bonus can appear. A sum of 0 or less hides its row.
bool cResult::bonusRowShown(int row) const {
    const int64_t sums[3] = {m_bonus.score, m_bonus.gold, m_bonus.exp};
    return !(m_figures.abuseMode && row != 3) && sums[row - 1] > 0;
}

bool cResult::bonusRowHot(int row) const {
    return row == 1 ? m_bonus.hotScore : row == 2 ? m_bonus.hotGold : m_bonus.hotExp;
}

// Returns null when the layer or the effect is missing. The new background is visible at once;
// SetRewardBonusValue hides it until the count has ended, while the closing step keeps it as it
// is.
gfx::Node* cResult::addHotTimeBackground(int row) {
    gfx::Node* layer = control(STRINGUTIL::printed("<layer>eft_hot_time_bg%d", row).c_str());
    if (!layer) return nullptr;
    CCQ7AnimationUILayerEx* bg = effect("Eft_Reward_hot_time_bg");
    if (!bg) return nullptr;
    bg->aniSetPlayLoop(true);
    bg->playAnimation();
    const gfx::Size size = layer->getContentSize();
    bg->setPosition(size.width / 2.0f, size.height / 2.0f);
    // SetRewardBonusValueDone looks the background up by this tag 1.
    layer->addChild(bg, 0, 1);
    return bg;
}

bool cResult::SetRewardBonusValue() {
    const int64_t sums[3] = {m_bonus.score, m_bonus.gold, m_bonus.exp};
    // The count continues from the values of the previous section, so the bonus visibly adds to
    // them: with a full score of 100 and a target of 130 the number runs from 100 to 130.
    const int64_t from[3] = {m_figures.fullScore, m_figures.fullGold, m_figures.exp};
    const int64_t to[3] = {m_targets.score, m_targets.gold, m_targets.exp};
    const char* numbers[3] = {scoreNumberName(false), "<imgNum>coin_number", "<imgNum>exp_number"};
    float last = 0.0f;
    for (int row = 1; row <= 3; ++row) {
        if (!bonusRowShown(row)) continue;
        // The popup is used without a check here and in the closing step. That holds because the
        // handlers are registered in SetResultInfo only when the popup was created.
        if (CCQ7Font* text = m_popup->getControlAsCCQ7Font(STRINGUTIL::printed("<text>bonus_%02d", row).c_str()))
            text->setText(bonusText(sums[row - 1]).c_str());
        float length = 0.0f;
        if (gfx::Node* layer = control(STRINGUTIL::printed("<layer>eft_hot_time_bonus%d", row).c_str()))
            if (CCQ7AnimationUILayerEx* bonus = effect("Eft_Reward_hot_time_bonus")) {
                bonus->setUserValue(row);
                bonus->playAnimation();
                layer->addChild(bonus);
                length = lengthOf(bonus);
            }
        if (bonusRowHot(row))
            if (gfx::Node* bg = addHotTimeBackground(row)) {
                bg->setVisible(false);
                // Timed to the end of the count: with a bonus effect of 0.8 seconds the number
                // runs from 0.8 to 1.8, the background appears at 1.8 and the next step comes at
                // 2.0.
                bg->runAction(gfx::Sequence::create(gfx::DelayTime::create(length + 1.0f), gfx::Show::create()));
            }
        // Keeps the length of the last row shown. The rows start together and load the same
        // effect, so one length can stand for them all. With no row shown the step still waits 1.2
        // seconds.
        last = length;
        if (auto* number = dynamic_cast<cImgNumber*>(control(numbers[row - 1])))
            number->runAction(gfx::Sequence::create(
                gfx::DelayTime::create(length), CCActionNumbering::create(kCountSeconds, from[row - 1], to[row - 1])));
    }
    UpdateDelayFuncEff(last + 1.2f, kStepBonusDone);
    return true;
}

bool cResult::SetRewardBonusValueDone() {
    stopAllActions();
    const int64_t sums[3] = {m_bonus.score, m_bonus.gold, m_bonus.exp};
    const int64_t to[3] = {m_targets.score, m_targets.gold, m_targets.exp};
    const char* numbers[3] = {scoreNumberName(false), "<imgNum>coin_number", "<imgNum>exp_number"};
    for (int row = 1; row <= 3; ++row) {
        if (!bonusRowShown(row)) continue;
        if (CCQ7Font* text = m_popup->getControlAsCCQ7Font(STRINGUTIL::printed("<text>bonus_%02d", row).c_str()))
            text->setText(bonusText(sums[row - 1]).c_str());
        if (gfx::Node* layer = control(STRINGUTIL::printed("<layer>eft_hot_time_bonus%d", row).c_str()))
            layer->removeAllChildrenWithCleanup(true);
        if (bonusRowHot(row)) {
            gfx::Node* layer = control(STRINGUTIL::printed("<layer>eft_hot_time_bg%d", row).c_str());
            // An empty layer means the bonus step was skipped, so the background is created now.
            // Otherwise its delayed Show is cancelled and it is made visible directly.
            if (layer && layer->getChildrenCount() == 0) {
                addHotTimeBackground(row);
            } else if (layer) {
                layer->stopAllActions();
                if (gfx::Node* bg = layer->getChildByTag(1)) {
                    bg->stopAllActions();
                    bg->setVisible(true);
                }
            }
        }
        setNumber(numbers[row - 1], to[row - 1]);
    }
    UpdateDelayFuncEff(kStepDelay, kStepPlayCount);
    return true;
}

bool cResult::SetRewardbyPlayedCount() {
    if (cGameThreeTimeUILayer* layer = playCountLayer()) layer->setEffect();
    // Replaces the long wait set in SetResultInfo, so procPopupDisplay can leave phase 1 once the
    // play count effect has had its time.
    m_waitTime = m_playCountTime;
    // Removes the last checkpoint while the effect is still running. From now on ProcessSkipEff
    // returns false, and a tap on the close button reaches the phase handling in OnCommand.
    if (!m_skip.empty()) m_skip.pop_front();
    UpdateDelayFuncEff(m_playCountTime, kStepPlayedDone);
    return true;
}

bool cResult::SetRewardPlayedDone() {
    stopAllActions();
    if (cGameThreeTimeUILayer* layer = playCountLayer()) layer->skipEff();
    stopScoreSoundEffect();
    // The end can't be shown right away, because popups may still be waiting. The timer checks for
    // phase 0 every tenth of a second.
    schedule(schedule_selector(cResult::procCheckToEndShow), 0.1f);
    return true;
}

namespace {

/// The text an image number of the popup shows, "-" without the control.
std::string shownNumber(gfx::Node* node) {
    // A control that is missing or is not an image number gives "-", which sets it apart in the
    // log from a real 0.
    auto* number = dynamic_cast<cImgNumber*>(node);
    return number ? number->getText().c_str() : "-";
}

}  // namespace

void cResult::logShownResult() const {
    const GAMEOVERUSERINFO* mine = myRecord();
    int seated = 0;
    // The null check sits in the loop condition, so without a result the count stays 0.
    for (int i = 0; m_result && i < 4; ++i) seated += m_result->Gui[i].userUID != 0 ? 1 : 0;
    // The nickname may fill its field with no terminating zero, so its length is limited to 64
    // characters.
    const std::string name = mine ? std::string(mine->szNickName, strnlen(mine->szNickName, 64)) : "";
    gfx::Node* ok = control("<btn>OK");
    Q7Log("[RESULT] Place %d of %d, %s (%s) : Score %s, Gold %s, Exp %s, OK = %s", m_myRankIndex + 1, seated,
          name.c_str(), m_bMyWin ? "Win" : "Lose", shownNumber(control(scoreNumberName(false))).c_str(),
          shownNumber(control("<imgNum>coin_number")).c_str(), shownNumber(control("<imgNum>exp_number")).c_str(),
          ok && ok->isVisible() ? "shown" : "none");
}

void cResult::procCheckToEndShow(float) {
    // Keeps polling while popups wait or are shown; procPopupDisplay sets phase 0 when the queue
    // is done.
    if (m_popupPhase != 0) return;
    for (const char* name : {"<btn>reward", "<btn>OK"})
        if (gfx::Node* n = control(name)) n->setVisible(true);
    logShownResult();
    if (gfx::Node* touch = control("<text>touchthescreen")) {
        touch->setVisible(true);
        touch->runAction(gfx::RepeatForever::create(gfx::Sequence::create(
            gfx::FadeTo::create(0.3f, 255), gfx::DelayTime::create(1.0f), gfx::FadeTo::create(0.2f, 64))));
    }
    // Has to run once the end is shown, or every tick would log the result again and stack another
    // blinking action on the text.
    unschedule(schedule_selector(cResult::procCheckToEndShow));
}

// ---- commands, keys, the end ----

void cResult::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    click();
    const std::string name(static_cast<const char*>(command));
    if (name == "<btn>OK") {
        // In phase 1 the button ends the wait and starts the popups, and a further press after
        // they are done leaves. In phase 2 it does nothing.
        if (m_popupPhase == 0)
            endResult();
        else if (m_popupPhase == 1)
            m_popupPhase = 2;
    } else if (name == "<btn>close") {
        // A tap first serves the reward animation. Leaving or moving on to the popups is
        // considered only when no checkpoint is left.
        if (ProcessSkipEff()) return;
        if (m_popupPhase == 0) {
            endResult();
        } else if (m_popupPhase == 1) {
            // With a play reward pending the phase is not forced. Only the wait ends, and
            // procPopupDisplay still holds back until the overlay is gone and m_gameRewardSelect
            // is cleared.
            if (global()->GetMyPlayerInfo()->m_nGamePlayReward <= 0) m_popupPhase = 2;
            m_waitTime = 0.0f;
        }
    } else if (name == "<_btn>lose") {
        showLoseBalloon();
    } else if (name == "<btn>reward") {
        cGameRewardBonusPopup::OpenBonusRewardPopup();
    }
}

void cResult::onKeyReleased(int key, gfx::Event*) {
    // During a tutorial the key is ignored, so the player can't leave a scripted sequence.
    if (key != kKeyBack || tutorialRuns()) return;
    // One press does one thing, from the top layer down: it closes an overlay, then lets the
    // level-up popup handle the key, and only then acts on the view itself.
    if (IsEnableCommandNextStep(true)) return;
    if (gfx::Node* levelUp = getChildByTag(501)) {
        if (auto* layer = dynamic_cast<gfx::Layer*>(levelUp)) layer->onKeyReleased(key, nullptr);
        return;
    }
    if (m_popupPhase == 0) {
        click();
        endResult();
    } else if (m_popupPhase == 1) {
        m_waitTime = 0.0f;
    } else {
        // Removes one popup per press. With its child gone, the next tick of procPopupDisplay
        // shows the following one.
        for (auto& [tag, shown] : m_popupQueue) {
            if (!shown) continue;
            if (gfx::Node* child = getChildByTag(tag)) {
                child->removeFromParentAndCleanup(true);
                break;
            }
        }
    }
}

// Reports whether an overlay covers the view, either on the running scene or as child 512 here.
// When asked to remove it, the answer is still true, which tells the caller that the key press has
// been used.
bool cResult::IsEnableCommandNextStep(bool remove) {
    gfx::Scene* scene = gfx::Director::getInstance()->getRunningScene();
    gfx::Node* overlay = nullptr;
    if (scene)
        for (gfx::Node* child : scene->getChildren())
            if (child->getLocalZOrder() == 0x4000000 && child->getTag() == 24) overlay = child;
    if (!overlay) overlay = getChildByTag(512);
    // Done after the loop, because removing a child while going through the scene's children would
    // change the list being iterated.
    if (overlay && remove) overlay->removeFromParentAndCleanup(true);
    return overlay != nullptr;
}

void cResult::playScoreSoundEffect() {
    // The sound belongs to the result scene. Under another current scene the cast gives null and
    // the call does nothing.
    if (auto* scene = dynamic_cast<cGameResultScene*>(cSingleton<cSceneManager>::sharedClass()->getCurScene()))
        scene->playCoinCountSound();
}

void cResult::stopScoreSoundEffect() {
    if (auto* scene = dynamic_cast<cGameResultScene*>(cSingleton<cSceneManager>::sharedClass()->getCurScene()))
        scene->stopCoinCountSound();
}

void cResult::endResult() {
    // The tagged action acts as a lock: a second press during the 0.1 second delay finds it and
    // doesn't change the scene twice. m_endBlocked holds the view while a play bonus reward is
    // awaited.
    if (getActionByTag(kTagEnd) || m_endBlocked) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->StopSE();
    stopScoreSoundEffect();
    // The scene's EndScene applies the pending result values once.
    if (cRoom* room = cSingleton<cRoom>::getInstance()) room->ClearBackupPlayerInfo();
    gfx::Action* leave = gfx::Sequence::create(gfx::DelayTime::create(0.1f), gfx::CallFunc::create([] {
        cSingleton<cSceneManager>::sharedClass()->ChangeScene(static_cast<SCENE>(kSceneLobby), false);
    }));
    leave->setTag(kTagEnd);
    runAction(leave);
}

void cResult::setPlayBonusTimeRewardWait(bool wait) {
    cCallTrace::recordCall("cResult::setPlayBonusTimeRewardWait", wait ? "true" : "false");
    // A timer, not an action: the steps that stop every action of the view must not cancel the wait.
    if (!wait) {
        unschedule(kPlayWaitKey);
        m_endBlocked = false;
        return;
    }
    m_endBlocked = true;
    refreshPlayCountLayer();
    // A repeated request keeps the timer already running, so the block ends 10 seconds after the
    // first request and can't be extended by further ones.
    if (isScheduled(kPlayWaitKey)) return;
    // Lifts the block even if nobody calls with false, so a reply that never comes can't keep the
    // player on this view.
    scheduleOnce([this](float) { m_endBlocked = false; }, 10.0f, kPlayWaitKey);
}

// ---- sub-popups ----

void cResult::SetAnotherResultPop() {
    cGlobal* state = global();
    const SGameSceneResultData& data = state->m_stGameSceneResultData;
    cPlayer* me = state->GetMyPlayerInfo();
    const int level = me->GetLevel();
    // The lowest level for each kind of popup. Without the data file manager it is 0, so the level
    // is no obstacle.
    auto minimum = [](int kind) { return gDataFileMan ? gDataFileMan->GetGameResultPopup(kind) : 0; };
    // Both counters are widened before they are added, so the sum can't overflow a 32-bit integer.
    const int64_t counted = static_cast<int64_t>(me->UI.WinNum) + static_cast<int64_t>(me->UI.LooseNum);
    const bool played = counted > (gDataFileMan ? gDataFileMan->getClientOption(40) : 0);
    if (data.m_levelUP && level >= minimum(0) && gDataFileMan) {
        const stLevelRewardTableInfo* row = gDataFileMan->GetLevelRewardTableInfo(level);
        // A level-up alone isn't enough: the popup is queued only if the reached level has a
        // reward row of non-zero kind.
        if (row && row->iRewardKind != 0) queuePopup(501);
    }
    if (m_bMyWin) {
        if (played && data.m_totalRankScore > data.m_oldMaxRankScore && level >= minimum(3)) queuePopup(502);
        if (data.m_totalRankScore != data.m_oldWeekRankScore) {
            const int64_t uid = me->getUserUid();
            // The old rank has to be read before the new score is applied and sorted in. Taken
            // later, it would equal the new rank and show no change.
            m_oldRank = cUtil::GetRank(uid, false);
            // A negative total is stored as 0, matching the lower limit in
            // ApplyGameOverResultRankScore.
            me->UI.weekRankScore = data.m_totalRankScore < 0 ? 0 : data.m_totalRankScore;
            ApplyGameOverResultRankScore();
            cUtil::rankingMan.ApplyScoreCache();
            cUtil::rankingMan.Sort();
            m_newRank = cUtil::GetRank(uid, false);
        }
    } else {
        ApplyGameOverResultRankScore();
        if (data.m_rankingShieldScore != 0 && level >= minimum(5)) {
            // The popup handler checks this flag and does nothing without it, so the flag and the
            // queue entry belong together.
            m_rpDefence = true;
            queuePopup(505);
        }
    }
    if (played && level >= minimum(1)) queuePopup(506);
    bool recommend = false;
    // Stops at the first player who can be recommended, since one is enough to queue the popup.
    for (int i = 0; m_result && i < 4 && !recommend; ++i) recommend = isRecommendable(m_result->Gui[i]);
    if (recommend && level >= minimum(4)) queuePopup(507);
    if (m_figures.abuseMode) queuePopup(508);
}

// Rules out empty seats, the own player, existing friends and AI players.
bool cResult::isRecommendable(const GAMEOVERUSERINFO& record) const {
    const int64_t uid = record.userUID;
    if (uid <= 0) return false;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    const int seat = room->GetPNum_ByServPN(record.nServPNum);
    if (seat < 0 || seat > 3 || room->IsMyPlayerWithPNum(seat)) return false;
    if (global()->GetFriendInfo(uid)) return false;
    if (cPlayer* backup = room->GetPlayerInfoForBackup(seat)) {
        // Reads a raw byte at offset 149 of the player's UI data. A change to that structure's
        // layout moves the value without any message from the compiler. Without backup data the
        // check is skipped and the player can still be recommended.
        const uint8_t option = reinterpret_cast<const uint8_t*>(&backup->UI)[149];
        if (option == 1 || option == 3) return false;
    }
    return !cUtil::getIsAIPlayer(uid);
}

void cResult::ApplyGameOverResultRankScore() {
    if (!m_result) return;
    cGlobal* state = global();
    const int64_t myUid = state->GetMyPlayerInfo()->getUserUid();
    for (int i = 0; i < 4; ++i) {
        const GAMEOVERUSERINFO& record = m_result->Gui[i];
        const int64_t uid = record.userUID;
        int64_t key = 0;
        cFriendInfo* friendInfo = nullptr;
        cBookMarkFriendInfo* bookmark = nullptr;
        // Picks the id whose ranking entry is updated: the own player, a friend, or a bookmarked
        // friend of type 4. For other players the key stays 0 and the record is passed over.
        if (i == m_myRankIndex) {
            key = myUid;
        } else if ((friendInfo = state->GetFriendInfo(uid))) {
            key = friendInfo->getUserUID();
        } else if ((bookmark = state->getBookMarkFriendInfo(uid)) && bookmark->getInfo()->friendType == 4) {
            key = bookmark->getInfo()->friendUserUID;
        } else {
            bookmark = nullptr;
        }
        if (key <= 0 || cUtil::getIsAIPlayer(key)) continue;
        // Drops the cached data of this player, because the score stored below makes it out of
        // date.
        cUtil::eraseUserInfoCacheData(uid);
        // The addition stops at the limits of the type and can't wrap around. A score of 30 with a
        // change of -50 gives -20 and is stored as 0.
        int64_t score = SaturatingAdd(record.rankScoreBefore, record.scoreChange);
        if (score < 0) score = 0;
        cUtil::rankingMan.AddScoreInfo(_RankSortInfo{score, key});
        // The score goes into both the list and its cache. For a winner SetAnotherResultPop then
        // calls ApplyScoreCache and Sort before it reads the new rank.
        cUtil::rankingMan.AddScoreInfoCache(_RankSortInfo{score, key});
        // The record comes from the server: its nickname is read up to its 64 characters.
        const std::string nickname(record.szNickName, strnlen(record.szNickName, 64));
        if (friendInfo) {
            friendInfo->setNickName(nickname);
            friendInfo->setScore(score);
            // The time is filled in only when none is set, so an existing time stamp is kept.
            if (friendInfo->getUpdateDateTime() == 0) friendInfo->setUpdateDateTime(state->getServerTime());
        } else if (bookmark) {
            BookMarkFriendInfo* info = bookmark->getInfo();
            // Clearing the field first removes what would remain of a longer old name, since only
            // the new name's characters are copied.
            std::memset(info->friendNickName, 0, sizeof(info->friendNickName));
            std::memcpy(info->friendNickName, nickname.data(), nickname.size());
            info->weekScore = score;
            if (bookmark->getUpdateDateTime() == 0) bookmark->setUpdateDateTime(state->getServerTime());
        }
    }
}

void cResult::UpdateDefenceRPInfo() {
    if (auto* number = dynamic_cast<cImgNumber*>(control(scoreNumberName(false)))) number->SetText("0", true);
    // Changes the caller's record in place, so whoever reads m_result afterwards sees no loss for
    // this player.
    if (m_result && m_myRankIndex >= 0) m_result->Gui[m_myRankIndex].scoreChange = 0;
}

void cResult::procPopupDisplay(float dt) {
    if (m_popupPhase == 2 || tutorialRuns()) {
        // A tutorial or an overlay pauses the queue without losing anything; the next tick tries
        // again.
        if (IsEnableCommandNextStep(false) || tutorialRuns()) return;
        // A popup counts as open as long as a child with its tag exists, so the next one waits
        // until it has been removed.
        for (const auto& [tag, shown] : m_popupQueue)
            if (getChildByTag(tag)) return;
        for (auto& [tag, shown] : m_popupQueue) {
            if (shown) continue;
            // Marked before it is shown, so a popup that can't be created is passed over at the
            // next tick and does not block the queue.
            shown = true;
            ++m_popupCounter;
            showPopup(tag);
            return;
        }
        unschedule(schedule_selector(cResult::procPopupDisplay));
        // Opens the way for procCheckToEndShow, which then shows the buttons, and for the handlers
        // that leave the view.
        m_popupPhase = 0;
        cGlobal* state = cSingleton<cGlobal>::getInstance();
        const cPlayer* me = state ? state->GetMyPlayerInfo() : nullptr;
        if (m_bMyWin && me && me->GetLevel() > 1) cKZUIView::showGameReviewView();
    } else if (m_popupPhase == 1) {
        if (m_waitTime > 0.0f) {
            m_waitTime -= dt;
            return;
        }
        // The time has run out, but the popups still wait for an open overlay or for a reward
        // choice in progress.
        if (!IsEnableCommandNextStep(false) && !m_gameRewardSelect) m_popupPhase = 2;
    }
}

// Receives the telegrams that postLater sent with a delay. The handlers are called again with
// delay 0, so this time they open their popup and don't post another message. Returns 1 for a
// known message and 0 otherwise.
int cResult::OnMessage(defaulTel* telegram, int messageId, CMessengerObject*) {
    switch (messageId) {
        case TELEGRAM::RESULT_POP_GAMEOVER_SCORE_BREAKING: RESULT_POP_GAMEOVER_SCORE_BREAKING(0, nullptr); return 1;
        case TELEGRAM::RESULT_POP_GAMEOVER_LEVELUP: RESULT_POP_GAMEOVER_LEVELUP(0, nullptr); return 1;
        case TELEGRAM::RESULT_POP_GAMEOVER_RANKUP:
            // A telegram of another type opens no popup but still counts as handled.
            if (auto* pack = dynamic_cast<stRESULT_POP_GAMEOVER_RANKUP*>(telegram))
                RESULT_POP_GAMEOVER_RANKUP(0, nullptr, pack->nNewRank, pack->nOldRank, pack->nScore);
            return 1;
        case TELEGRAM::RESULT_POP_GAMEOVER_DEFENCE_RP_CONFIRM: RESULT_POP_GAMEOVER_DEFENCE_RP_CONFIRM(0, nullptr); return 1;
        case TELEGRAM::RESULT_POP_GAMEOVER_THREE_TIME_REWARD: RESULT_POP_GAMEOVER_THREE_TIME_REWARD(0, nullptr); return 1;
        case TELEGRAM::RESULT_POP_GAMEOVER_RECOMMEND:
            if (auto* pack = dynamic_cast<stRESULT_POP_GAMEOVER_RECOMMEND*>(telegram))
                RESULT_POP_GAMEOVER_RECOMMEND(0, nullptr, &pack->stResult);
            return 1;
        case TELEGRAM::RESULT_POP_ABUSE_DEFENCE: RESULT_POP_ABUSE_DEFENCE(0, nullptr); return 1;
        case TELEGRAM::RESULT_POP_GAMEOVER_GRADE_UP_DOWN: RESULT_POP_GAMEOVER_GRADE_UP_DOWN(0, nullptr); return 1;
        default: return 0;
    }
}

// Takes over the telegram: it is deleted here when there is no delay and passed to the messenger
// otherwise, so callers must not touch it afterwards. True means the popup was put off and the
// caller has to return.
bool cResult::postLater(defaulTel* telegram, int delayMs, CMessengerObject* sender, int id) {
    if (delayMs < 1) {
        delete telegram;
        return false;
    }
    telegram->iReserved = 0;
    cSingleton<CMessenger>::sharedClass()->sendMessage1(telegram, delayMs, sender, this, id);
    return true;
}

void cResult::showPopup(int tag) {
    // Records the order in which popups were requested, including those that turn out not to open.
    m_shownPopups.push_back(tag);
    const SGameSceneResultData& data = global()->m_stGameSceneResultData;
    switch (tag) {
        case 500: RESULT_POP_GAMEOVER_THREE_TIME_REWARD(0, nullptr); break;
        case 501: RESULT_POP_GAMEOVER_LEVELUP(0, nullptr); break;
        case 502: RESULT_POP_GAMEOVER_SCORE_BREAKING(0, nullptr); break;
        case 503:
            RESULT_POP_GAMEOVER_RANKUP(0, nullptr, m_newRank, m_oldRank, data.m_totalRankScore);
            break;
        case 505: RESULT_POP_GAMEOVER_DEFENCE_RP_CONFIRM(0, nullptr); break;
        case 506: RESULT_POP_GAMEOVER_GRADE_UP_DOWN(0, nullptr); break;
        case 507: RESULT_POP_GAMEOVER_RECOMMEND(0, nullptr, m_result); break;
        case 508: RESULT_POP_ABUSE_DEFENCE(0, nullptr); break;
        default: break;
    }
}

void cResult::RESULT_POP_GAMEOVER_LEVELUP(int delayMs, CMessengerObject* sender) {
    if (postLater(new defaulTel(), delayMs, sender, TELEGRAM::RESULT_POP_GAMEOVER_LEVELUP)) return;
    const int level = global()->GetMyPlayerInfo()->GetLevel();
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    // The popup counter, raised for each popup in procPopupDisplay, is passed along here; levels
    // above GetFuncMaxLV open nothing.
    if (localize && level <= localize->GetFuncMaxLV()) cLevelupContentsOpen::show(level, this, m_popupCounter, 501);
}

void cResult::RESULT_POP_GAMEOVER_SCORE_BREAKING(int delayMs, CMessengerObject* sender) {
    if (postLater(new defaulTel(), delayMs, sender, TELEGRAM::RESULT_POP_GAMEOVER_SCORE_BREAKING)) return;
    stopScoreSoundEffect();
    SGameSceneResultData& data = global()->m_stGameSceneResultData;
    if (cRecordBreaking* record = cRecordBreaking::create()) {
        // The counter serves as the drawing order, so a later popup lies above an earlier one. The
        // tag must equal the queue's number, since procPopupDisplay and the back key find the
        // popup by it.
        addChild(record, m_popupCounter, 502);
        record->SetRecordBreakingInfo(data.m_totalRankScore, data.m_oldMaxRankScore);
    }
    // The player's own maximum is raised even if the popup couldn't be created. The popup gets its
    // old value from the result data, so this doesn't affect what it shows.
    global()->GetMyPlayerInfo()->UI.MaxRankScore = data.m_totalRankScore;
}

void cResult::RESULT_POP_GAMEOVER_RANKUP(int delayMs, CMessengerObject* sender, int newRank, int oldRank,
                                         int64_t score) {
    auto* pack = new stRESULT_POP_GAMEOVER_RANKUP();
    pack->nNewRank = newRank;
    pack->nOldRank = oldRank;
    pack->nScore = score;
    // The telegram may already be deleted after this call, which is why the code below uses the
    // parameters and not the pack.
    if (postLater(pack, delayMs, sender, TELEGRAM::RESULT_POP_GAMEOVER_RANKUP)) return;
    if (cRankUp* rankUp = cRankUp::createRankUp(score)) {
        rankUp->SetRankUpInfo(newRank, oldRank);
        addChild(rankUp, m_popupCounter, 503);
    }
}

void cResult::RESULT_POP_GAMEOVER_DEFENCE_RP_CONFIRM(int delayMs, CMessengerObject* sender) {
    if (postLater(new defaulTel(), delayMs, sender, TELEGRAM::RESULT_POP_GAMEOVER_DEFENCE_RP_CONFIRM)) return;
    if (!m_rpDefence) return;
    if (cDefenceRPConfirm* notice = cDefenceRPConfirm::node()) addChild(notice, m_popupCounter, 505);
    UpdateDefenceRPInfo();
}

void cResult::RESULT_POP_GAMEOVER_RECOMMEND(int delayMs, CMessengerObject* sender, const GAMEOVERRESULT* result) {
    // Checked before the telegram is allocated, because the whole result is copied into it next.
    if (!result) return;
    auto* pack = new stRESULT_POP_GAMEOVER_RECOMMEND();
    std::memcpy(static_cast<void*>(&pack->stResult), result, sizeof(GAMEOVERRESULT));
    if (postLater(pack, delayMs, sender, TELEGRAM::RESULT_POP_GAMEOVER_RECOMMEND)) return;
    // The popup is built from m_result, not from the parameter, which may point into a telegram
    // and last no longer than the message.
    if (CFriendRecommendPopup* popup = CFriendRecommendPopup::createPopup(m_result)) addChild(popup, 1, 507);
}

void cResult::RESULT_POP_ABUSE_DEFENCE(int delayMs, CMessengerObject* sender) {
    if (postLater(new defaulTel(), delayMs, sender, TELEGRAM::RESULT_POP_ABUSE_DEFENCE)) return;
    if (cAbuseDefencePopup* popup = cAbuseDefencePopup::createAbuseDefencePopup()) addChild(popup, 1, 508);
}
