// @file The story result popups the result scene shows after a story game.
#include "story/StoryResultPopups.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <new>
#include <string>

#include "core/IScriptServices.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cMailBoxInfo.h"
#include "data/cPlayer.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Event.h"
#include "ingame/scene/cGameResultScene.h"
#include "items/cCardInfoScene.h"
#include "platform/TovikLogAPI.h"
#include "progress/cGuidePopup.h"
#include "rules/CRgnInfo.h"
#include "shop/cLevelupContentsOpen.h"
#include "social/cMailBox.h"
#include "story/CGamePausePopup.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "story/StoryPopupSupport.h"
#include "text/AbilityValues.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCActionNumbering.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cImgNumber.h"
#include "ui/cLayout.h"
#include "ui/cNavigationSystem.h"

using STORYMODE::popups::after;

namespace {

// Builds the popups shown after a story game: the won stage, the lost stage, the special stage's
// reward and the episode quest. The won-stage popup walks two ordered step lists, one of effects
// chained by timed actions and one of steps such as the tutorial and the level-up ceremony that
// must finish before a button may leave. The other popups chain their effects with delayed
// callbacks. Their ways out go through exitStory, which names the scene, the stage and the kind of
// opening that follows.
const char* const kResultFile = "spr/pop_result.q7spr";
constexpr int kSoundButton = 7;   ///< SE_BTNCLICK
constexpr int kSoundSystem = 52;  ///< SE_MSG_SYSTEM
constexpr int kKeyBack = 6;
constexpr int kAllStars = 7;
constexpr int kNoneKind = 0;
constexpr int kExitToShop = 23;
constexpr int kExitToMyItems = 26;
constexpr int kNextStageKind = 2;  ///< OPEN_EFFECT_KIND_NEXT_STAGE

/// Builds a popup of class T from (file, scene); null (object freed) when the scene cannot be built.
template <class T>
T* build(T* popup, const char* file, const char* scene, bool dim, int openAction) {
    return gfx::init_autorelease(popup,
                                 [&](T* made) { return made->initWithMultiSceneOfFile(file, scene, dim, openAction); });
}

cGlobal* global() { return cSingleton<cGlobal>::getInstance(); }

int playedStage() {
    const STORYMODE::CStoryModeManager* stories = cSingleton<STORYMODE::CStoryModeManager>::getInstance();
    // 0 stands for no stage, and rewardOf(0) is null because GetStoryModeBaseInfo refuses stages
    // below 1.
    return stories ? stories->getStoryModePlayStage() : 0;
}

const cTarnelItemManager* items() {
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getTarnelItem() : nullptr;
}

const _ITEM_INFO* itemRow(int id) {
    const cTarnelItemManager* table = items();
    return table ? table->GetItemInfo(id) : nullptr;
}

const STORY_MODE_REWARD* rewardOf(int stage) {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(stage);
    const cTarnelItemManager* table = items();
    return base && table ? table->get_story_mode_Reward(base->RewardIndex) : nullptr;
}

cGameResultScene* resultScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? dynamic_cast<cGameResultScene*>(scenes->getCurScene()) : nullptr;
}

// The fixed false is the prepareOnly argument, so the exit is carried out and not just prepared.
void exitStory(int scene, int stage, int kind) { STORYMODE::SetStoryModeExit(scene, stage, kind, false); }

void reportClear(int stage, int last) {
    if (TovikLogAPI* log = TovikLogAPI::getInstance()) log->StoryModeClearData(stage, last);
}

int lastClearedStage(int fallback) {
    const STORYMODE::CStoryModeManager* stories = cSingleton<STORYMODE::CStoryModeManager>::getInstance();
    const _stSTORY_STAGE_INFO* last = stories ? stories->GetLastClearStageInfo(0) : nullptr;
    // The caller's fallback stands in until a stage has been cleared, so the report gets a usable
    // stage number.
    return last ? last->nStage : fallback;
}

/// A card widget of the item sized to the layer (keeping proportions).
void addCard(gfx::Node* layer, const _ITEM_INFO* row) {
    cCardInfoScene* card = cCardInfoScene::node();
    if (!card) return;
    card->InitCardInfo(row, nullptr, nullptr, nullptr);
    card->UpdateSize(layer->getContentSize(), true);
    layer->addChild(card);
}

bool isCharacterCard(const _ITEM_INFO* row) { return row && row->characterType > 0; }

void addFireworks() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    CCQ7SpriteACT* fireworks = scene ? CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameEffectEnd.q7spr", "Fireworks")
                                     : nullptr;
    if (!fireworks) return;
    cLayout::setPositionToCenter(fireworks);
    fireworks->aniSetPlayLoop(true);
    // The animation loops, so a lifetime has to be set: twice its length, or 3 s for a 1.5 s
    // animation.
    fireworks->timeToSayGoodbye(2.0f * fireworks->aniGetLength());
    fireworks->playAnimation();
    // The fireworks hang on the scene and not on the popup, so an earlier set is removed by its
    // tag before the new one is added.
    scene->removeChildByTag(STORYMODE::kStoryFireworksTag, true);
    scene->addChild(fireworks, STORYMODE::kStoryFireworksTag, STORYMODE::kStoryFireworksTag);
}

/// The animated title in "<layer>Eft_Reward_Title"; its length (0 without it).
float addTitle(CCQ7UILayer* popup) {
    gfx::Node* layer = popup->getControl("<layer>Eft_Reward_Title");
    CCQ7AnimationUILayerEx* title = layer ? CCQ7AnimationUILayerEx::simpleUI(kResultFile, "Eft_Reward_Title") : nullptr;
    if (!title) return 0.0f;
    title->stopAnimation();
    title->aniSetPlayLoop(false);
    title->playAnimation();
    layer->addChild(title);
    return title->aniGetLength();
}

/// A one-shot effect of the result file in the layer; its length (0 without it).
float effectIn(gfx::Node* layer, const char* scene, bool hidden = false, int tag = -1) {
    CCQ7SpriteACT* effect = layer ? STORYMODE::popups::playOnce(kResultFile, scene) : nullptr;
    if (!effect) return 0.0f;
    // A hidden effect is stopped and kept invisible under its tag, so that a later callback can
    // find and start it. Its length is returned all the same, because the caller plans its delays
    // with it.
    if (hidden) {
        effect->stopAnimation();
        effect->setVisible(false);
    }
    layer->addChild(effect, 0, tag);
    return effect->aniGetLength();
}

}  // namespace

// ---- the won stage ----

CGameResultPopup* CGameResultPopup::simplePopup(const char* file, const char* scene,
                                                const stSTORYMODE_GAMEENDINFO& info, bool dim, int openAction) {
    CGameResultPopup* popup = build(new (std::nothrow) CGameResultPopup(), file, scene, dim, openAction);
    if (!popup) return nullptr;
    // The controls exist once build has loaded the scene, so the result is filled in after that
    // and not in the constructor.
    popup->initPopup(info);
    cLayout::setPositionByAnchor(popup, cLayout::eVerticalAnchor_Center);
    return popup;
}

CGameResultPopup* CGameResultPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) CGameResultPopup(), [](CGameResultPopup* made) { return made->init(); });
}

void CGameResultPopup::initPopup(const stSTORYMODE_GAMEENDINFO& info) {
    m_info = info;
    // Copies the leading bytes of the end info into the stage info. This holds as long as
    // stSTORYMODE_GAMEENDINFO begins with the same fields in the same layout; a field put in front
    // of them would shift the stage and score.
    std::memcpy(&m_stageInfo, &info, sizeof(m_stageInfo));
    m_oriScore = info.nOriScore;
    m_bonusRewardFlag = info.nBonusRewardFlag == 1;
    m_questItem = info.nQuestRewardItemID;
    // Without a quest item from the game's end, the popup shows the first item of the stage's star
    // box; 0 remains when there is no box or it has no rows.
    if (m_questItem <= 0) {
        const STORY_MODE_REWARD* reward = rewardOf(m_stageInfo.nStage);
        const cTarnelItemManager* table = items();
        const STORY_MODE_BOX_PROBABILITY* box =
            reward && table ? table->Get_StoryMode_Box_Proability(reward->starRatioIndex()) : nullptr;
        m_questItem = box && !box->rows.empty() ? box->rows.front().nItemUID : 0;
    }
    m_bonusItemCash = info.nBonusRewardItemID_Cash;
    m_bonusItemOther = info.nBonusRewardItemID_Other;
    m_threeStarIndex = info.nThreeStarRewardIndex;
    m_oriExp = info.nOriExp;
    m_nextOpen = info.bNextOpen != 0;

    cGlobal* state = global();
    cPlayer* me = state ? state->GetMyPlayerInfo() : nullptr;
    CRgnInfo* rules = state ? state->getRgnInfoWithMode() : nullptr;
    const CLocalizeManager* region = cSingleton<CLocalizeManager>::getInstance();
    // The level is derived from the experience held before this game. At or above the region's
    // highest level the test is skipped, and m_levelUp keeps its initial value.
    if (me && rules && region && rules->GetExpToLevel(m_oriExp) < region->GetFuncMaxLV())
        m_levelUp = me->isLevelup(m_oriExp, static_cast<int>(me->UI.exp));
    const int before = STORYMODE::GetAchieve_StarCount(m_oriScore);
    const int after = STORYMODE::GetAchieve_StarCount(m_stageInfo.nScore);
    // True when this game brought the third star on stage 1003: score bits 3 before and 7 after
    // give 2 and 3 stars. A stage that already had three stars does not qualify.
    m_openReview = before < 3 && after >= 3 && m_stageInfo.nStage == 1003;

    // The lists must be filled before the first timed step runs, and UpdateUI is what schedules
    // that step.
    registerSteps();
    UpdateUI();
    reportClear(m_stageInfo.nStage, lastClearedStage(m_stageInfo.nStage));
    // The back key is handled by onKeyReleased below, which first works through pending command
    // steps and then leaves the story.
    setIsKeypad_closePopupEnabled(false);
}

// Both lists must stay in ascending order of their step numbers, because the walkers take the
// first entry above the current step. A step that returns true stops the walk and has to arrange
// for what comes next; one that returns false has nothing to show and lets the walk go on at once.
void CGameResultPopup::registerSteps() {
    m_autoSteps = {{Result_Effect_Title, [this] { return EffectTitle(); }},
                   {Result_Effect_Gold, [this] { return EffectGold(); }},
                   {Result_Effect_Exp, [this] { return EffectExp(); }},
                   {Result_Effect_Star, [this] { return EffectStar(); }},
                   {Result_Effect_QuestReward, [this] { return EffectQuestReward(); }},
                   {Max_Result_Effect, [this] { return EffectEnd(); }}};
    m_commandSteps = {{Result_Popup_Tutorial, [this] { return CommandTutorial(); }},
                      {Result_Popup_LevelupPopup, [this] { return CommandLevelUp(); }},
                      {Max_Result_Popup, [] { return false; }}};
}

// Null means no coin and experience reward, either because the tables have none or because the
// stage was played too often today. With a daily limit of 3, a day count of 3 still pays and 4
// does not. Without a progress record the reward stands.
const STORY_MODE_REWARD* CGameResultPopup::stageReward() const {
    const STORY_MODE_REWARD* reward = rewardOf(m_stageInfo.nStage);
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(m_stageInfo.nStage);
    const STORYMODE::CStoryModeManager* stories = cSingleton<STORYMODE::CStoryModeManager>::getInstance();
    const _stSTORY_STAGE_INFO* progress = stories ? stories->GetStageInfo(m_stageInfo.nStage) : nullptr;
    if (reward && base && progress && progress->nDayCount > base->nTodayPlayCount) return nullptr;
    return reward;
}

void CGameResultPopup::UpdateUI() {
    const bool none = stageReward() == nullptr;
    for (const char* name : {"<text>coin", "<text>exp", "<scene>gold", "<scene>exp"}) {
        gfx::Node* node = getControl(name);
        if (!node) continue;
        // With a reward these controls start hidden, and the gold and experience steps reveal
        // them. Without one those steps are skipped, so the controls are shown right away in their
        // final state with 0 as the number.
        node->setVisible(none);
        if (none) {
            node->stopAllActions();
            node->setScale(1.0f);
            node->setOpacity(255);
        }
    }
    for (const char* name : {"<imgNum>score_number02", "<imgNum>score_number03"}) {
        if (cImgNumber* number = getControlAsImgNumber(name)) {
            number->setVisible(none);
            number->SetText("0", false);
        }
    }
    if (cImgNumber* money = getControlAsImgNumber("<_imgNum>score_number04")) {
        money->setVisible(false);
        money->SetText("0", false);
    }
    // Has to follow the reset of score_number04 above, because InitToken may write the coin amount
    // into that number.
    InitToken();
    // The layer stays hidden until EffectStar or showFinalState brings it in.
    if (gfx::Node* parent = getControl("<layer>parentlayer")) parent->setVisible(false);
    showFinalButtons(false);
    // Starts the chain of automatic steps; from here each step that waits sets the next delay
    // itself.
    SetNextStepDelay(0.2f);
}

void CGameResultPopup::InitToken() {
    for (int star = 1; star <= 3; ++star) {
        char name[32];
        std::snprintf(name, sizeof(name), "<_scene>star%d", star);
        // Stars won in earlier games remain visible and the others are hidden. An old score of 5
        // (binary 101) hides star 2, and EffectStar reveals it if this game won it.
        if (gfx::Node* node = getControl(name); node && ((m_oriScore >> (star - 1)) & 1) == 0) node->setVisible(false);
    }
    if (gfx::Node* done = getControl("<_scene>completion")) done->setVisible(m_oriScore == kAllStars);
    const _ITEM_INFO* row = itemRow(m_questItem);
    // Without an item row m_rewardLayer is not set here, so SetEffectCard has no layer to light
    // up.
    if (!row) return;
    gfx::Node* layer = nullptr;
    if (isCharacterCard(row)) {
        layer = getControl("<_layer>cardpack_img");
        if (layer) addCard(layer, row);
        m_rewardKind = Reward_EffectTpye_CharacterCard;
    } else {
        layer = getControl("<_layer>rewardicon");
        if (layer) cUtil::AddIconImage(layer, -1, m_questItem, -1, -1, 0, false);
        // Item types 0 and 7 carry an amount in itemValue, so the number is written now but stays
        // hidden until SetEffectCard shows it. Types not named here leave m_rewardKind as it was.
        if (row->itemType == 0 || row->itemType == 7) {
            m_rewardKind = Reward_EffectTpye_Coin;
            if (cImgNumber* money = getControlAsImgNumber("<_imgNum>score_number04"))
                money->SetText(cUtil::NumToMoney(row->itemValue, -1, "_").c_str(), false);
        } else if (row->itemType == 1) {
            m_rewardKind = Reward_EffectTpye_CardPack;
        }
    }
    // The reward is dimmed while the three stars were not yet complete before this game. Setting
    // m_rewardLayer also enables the later effect; with an old score of 7 the icon keeps its full
    // colour and SetEffectCard returns 0 at once.
    if (layer && m_oriScore != kAllStars) {
        m_rewardLayer = layer;
        layer->setColor(gfx::Color3B(128, 128, 128));
        layer->setOpacity(120);
    }
}

void CGameResultPopup::SetNextStepDelay(float seconds) {
    gfx::Action* step = gfx::Sequence::create(gfx::DelayTime::create(seconds),
                                              gfx::CallFunc::create([this] { UpdateNextStep(); }));
    // The delay runs as an action on the popup, so the stopAllActions in ProcessSkip cancels a
    // waiting step and the chain does not advance twice.
    step->setTag(kStepDelayTag);
    runAction(step);
}

void CGameResultPopup::stopCoinSound() {
    if (cGameResultScene* scene = resultScene()) scene->stopCoinCountSound();
}

// Moves to the next automatic step that has something to show. When no coin and experience reward
// is due, one call after the title passes the gold and experience steps, which return false, and
// stops at the stars.
void CGameResultPopup::UpdateNextStep() {
    for (auto& entry : m_autoSteps) {
        if (entry.first <= m_autoStep) continue;
        // Leaving a counting step ends its sound here too, in case the counting action has not
        // reached its own stop.
        if (m_autoStep == Result_Effect_Gold || m_autoStep == Result_Effect_Exp) stopCoinSound();
        // The step is recorded before its function runs, so code called from within the step
        // already sees the new value.
        m_autoStep = entry.first;
        if (entry.second && entry.second()) break;
    }
    // At the end of the effects a pending mail reward is tried. False as the argument leaves
    // currency mails untouched; a true answer means a character card was taken, and the command
    // steps then move on.
    if (m_autoStep == Max_Result_Effect && STORYMODE::SendtoreceiveReward(false)) CommandNextStep();
}

bool CGameResultPopup::EffectTitle() {
    const float length = addTitle(this);
    addFireworks();
    // The next step begins after a fifth of the title animation, so a 2 s title overlaps with it
    // from 0.4 s. Without a title the length is 0 and the chain still goes on.
    SetNextStepDelay(length * 0.2f);
    return true;
}

// Plays the icon's effect and reveals the real icon when the effect ends. The returned wait is a
// tenth of the effect, so the counter starts while the icon is still animating.
float CGameResultPopup::UpdateRewardIcon(const char* layerName, const char* effectName, const char* target) {
    gfx::Node* layer = getControl(layerName);
    CCQ7SpriteACT* effect = layer ? STORYMODE::popups::playOnce(kResultFile, effectName) : nullptr;
    // Without the effect there is no end to wait for, so the icon is shown at once and no delay is
    // added.
    if (!effect) {
        if (gfx::Node* node = getControl(target)) node->setVisible(true);
        return 0.0f;
    }
    layer->addChild(effect);
    const float length = effect->aniGetLength();
    gfx::Node* shown = getControl(target);
    // This runs on the layer and not on the popup, so stopping the popup's actions does not cancel
    // it. If it fires after a skip, it sets the icon to the state that showFinalState has already
    // given it.
    after(layer, length, [layer, shown] {
        if (shown) shown->setVisible(true);
        layer->removeAllChildren();
    });
    return length * 0.1f;
}

// Counts a number up from 0 to value, or sets it at once when instant is true. The result is the
// time the caller should wait after delay has passed, and 0 for the instant form.
float CGameResultPopup::UpdateReward(float delay, const char* numberName, long long value, int index, bool instant) {
    char name[32];
    std::snprintf(name, sizeof(name), "<layer>eft_item_%d", index);
    gfx::Node* layer = getControl(name);
    cImgNumber* number = getControlAsImgNumber(numberName);
    if (instant) {
        if (layer) layer->removeAllChildren();
        if (number) {
            // A count may still be running; without this stop it would go on overwriting the final
            // amount.
            number->stopAllActions();
            number->setVisible(true);
            number->SetText(cUtil::NumToMoney(value, -1, "_").c_str(), false);
        }
        return 0.0f;
    }
    // The effect waits hidden under tag 2 until the counting is over. The last callback finds it
    // by that tag, so it simply does nothing if the layer has been emptied in the meantime.
    const float length = effectIn(layer, "Eft_Reward_On_Storymode", true, 2);
    if (number) {
        number->setVisible(true);
        // The order is wait, start the sound, count for one second, then stop the sound and start
        // the waiting effect. The action belongs to the number, which is why ResumePopup has to
        // resume that control separately.
        number->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(delay), gfx::CallFunc::create([] {
                if (cGameResultScene* scene = resultScene()) scene->playCoinCountSound();
            }),
            CCActionNumbering::create(1.0f, 0, value), gfx::CallFunc::create([layer] {
                stopCoinSound();
                auto* effect = layer ? dynamic_cast<CCQ7Sprite*>(layer->getChildByTag(2)) : nullptr;
                if (!effect) return;
                effect->setVisible(true);
                effect->playAnimation();
            })));
    }
    // One second of counting plus a fifth of the closing effect: an effect of 1.5 s gives 1.3 s.
    return length * 0.2f + 1.0f;
}

bool CGameResultPopup::EffectGold() {
    const STORY_MODE_REWARD* reward = stageReward();
    // Returning false makes UpdateNextStep go straight on to the next entry; EffectExp does the
    // same.
    if (!reward) return false;
    cUtil::Actiontoshow(getControl("<text>coin"), 0.0f);
    const float icon = UpdateRewardIcon("<layer>gold_eft", "Eft_Reward_Icon_Gold", "<scene>gold");
    const float count = UpdateReward(icon, "<imgNum>score_number02", reward->nWinCurrency, 1, false);
    // UpdateReward's result leaves out the delay it was given, so the two are added. A 2 s icon
    // effect gives 0.2, and with a count of 1.3 the next step starts after 1.5 s.
    SetNextStepDelay(icon + count);
    return true;
}

bool CGameResultPopup::EffectExp() {
    const STORY_MODE_REWARD* reward = stageReward();
    if (!reward) return false;
    cUtil::Actiontoshow(getControl("<text>exp"), 0.0f);
    const float icon = UpdateRewardIcon("<layer>exp_eft", "Eft_Reward_Icon_Exp", "<scene>exp");
    const float count = UpdateReward(icon, "<imgNum>score_number03", reward->winExp(), 2, false);
    SetNextStepDelay(icon + count);
    return true;
}

bool CGameResultPopup::EffectStar() {
    cUtil::Actiontoshow(getControl("<layer>parentlayer"), 0.0f);
    float delay = 0.0f;
    int earlier = 0;
    for (int star = 1; star <= 3; ++star) {
        const int bit = 1 << (star - 1);
        // Stars that were not won, or were won before, are passed over. A score of 7 with an old
        // score of 1 plays stars 2 and 3.
        if ((m_stageInfo.nScore & bit) == 0 || (m_oriScore & bit) != 0) continue;
        // The gap grows with the number of stars already started: three new stars begin at 0, 0.3
        // and 0.9 s, and the next step follows at 1.2 s.
        delay += 0.3f * static_cast<float>(earlier);
        ++earlier;
        char layerName[32], starName[32];
        std::snprintf(layerName, sizeof(layerName), "<_layer>star%d_eft", star);
        std::snprintf(starName, sizeof(starName), "<_scene>star%d", star);
        gfx::Node* layer = getControl(layerName);
        gfx::Node* shown = getControl(starName);
        CCQ7SpriteACT* effect =
            layer ? CCQ7SpriteACT::spriteMultiSceneWithFile(kResultFile, "Eft_Reward_Star") : nullptr;
        if (!effect) {
            // Without the effect the star still appears at its planned time, so the result is
            // shown correctly.
            if (shown) after(this, delay, [shown] { shown->setVisible(true); });
            continue;
        }
        effect->aniSetPlayLoop(false);
        effect->setVisible(false);
        layer->addChild(effect);
        const float length = effect->aniGetLength();
        // The star itself is revealed after the effect has run its full length, and the effect
        // node then removes itself. Removal has to come last, because the sequence runs on that
        // node.
        effect->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::Show::create(),
                                                gfx::CallFunc::create([effect] { effect->playAnimation(); }),
                                                gfx::DelayTime::create(length),
                                                gfx::CallFunc::create([shown] {
                                                    if (shown) shown->setVisible(true);
                                                }),
                                                gfx::RemoveSelf::create()));
    }
    // With no new star the delay is still 0, so the chain continues after 0.3 s.
    SetNextStepDelay(delay + 0.3f);
    return true;
}

// With a bonus reward the effect plays and the timer leads on to EffectEnd. Without one the
// command steps start right here and the final buttons appear. No further timer is set in that
// case, so the automatic chain rests at this step.
bool CGameResultPopup::EffectQuestReward() {
    if (m_bonusRewardFlag) {
        SetNextStepDelay(SetEffectCard(false));
        return true;
    }
    CommandNextStep();
    showFinalButtons(true);
    return true;
}

bool CGameResultPopup::EffectEnd() {
    showFinalButtons(true);
    return true;
}

// Lights up the dimmed reward, either as an animation or at once, and returns the length of the
// animation so that EffectQuestReward can time the next step.
float CGameResultPopup::SetEffectCard(bool instant) {
    if (!m_rewardLayer) return 0.0f;
    gfx::Node* effects =
        getControl(m_rewardKind == Reward_EffectTpye_CharacterCard ? "<_layer>cardpack_eft" : "<_layer>cardpack_eft_2");
    cImgNumber* money = getControlAsImgNumber("<_imgNum>score_number04");
    // The stroke is for a character card that this game has just earned, hence the three
    // conditions.
    const bool stroke = m_rewardKind == Reward_EffectTpye_CharacterCard && m_oriScore != kAllStars && m_bonusRewardFlag;
    float length = 0.0f;
    if (instant) {
        // A skipped animation must not light up a reward that was not earned, so the instant form
        // checks the bonus flag itself. The animated form relies on EffectQuestReward having
        // checked it.
        if (m_oriScore != kAllStars && m_bonusRewardFlag) {
            m_rewardLayer->setColor(gfx::Color3B(255, 255, 255));
            m_rewardLayer->setOpacity(255);
            if (m_rewardKind == Reward_EffectTpye_Coin && money) money->setVisible(true);
        }
        if (effects) effects->removeAllChildren();
    } else {
        const char* scene = m_rewardKind == Reward_EffectTpye_CharacterCard ? "Eft_Reward_cardpack"
                            : m_rewardKind == Reward_EffectTpye_CardPack    ? "Eft_Reward_On_None"
                                                                            : "Eft_Reward_On_Storymode";
        length = effectIn(effects, scene);
        if (m_rewardKind == Reward_EffectTpye_Coin && money) STORYMODE::popups::showAfter(money, 0.65f);
        // The fade and the tint run together and undo the grey of InitToken in the first 40% of
        // the effect, so in 0.8 s for a 2 s effect.
        m_rewardLayer->runAction(gfx::Spawn::create(gfx::FadeTo::create(length * 0.4f, 255),
                                                    gfx::TintTo::create(length * 0.4f, 255, 255, 255)));
    }
    // Must come after the branch above, whose instant form empties this layer. Since length is 0
    // there, the stroke then appears without delay; otherwise it starts at 80% of the card effect.
    if (stroke && effects) {
        if (CCQ7SpriteACT* edge = CCQ7SpriteACT::spriteMultiSceneWithFile(kResultFile, "Eft_Reward_cardpack_stroke")) {
            edge->aniSetPlayLoop(false);
            edge->setVisible(false);
            effects->addChild(edge);
            edge->runAction(gfx::Sequence::create(gfx::DelayTime::create(length * 0.8f), gfx::Show::create(),
                                                  gfx::CallFunc::create([edge] { edge->playAnimation(); })));
        }
    }
    return length;
}

// The close button skips the running effects, so it is visible exactly when retry and next are
// not.
void CGameResultPopup::showFinalButtons(bool final) {
    if (gfx::Node* close = getControl("<btn>close")) close->setVisible(!final);
    for (const char* name : {"<btn>retry", "<btn>next"})
        if (gfx::Node* button = getControl(name)) button->setVisible(final);
}

// Puts the coin, experience, star and reward controls into the state their effects would have
// ended in. It needs a non-null stageReward(), which ProcessSkip checks before the call, because
// the amounts are read without another test.
void CGameResultPopup::showFinalState() {
    const STORY_MODE_REWARD* reward = stageReward();
    for (const char* name : {"<text>coin", "<text>exp"}) {
        if (gfx::Node* text = getControl(name)) {
            // A fade or scale started by Actiontoshow may be half done, so it is stopped before
            // the final scale and opacity are set.
            text->stopAllActions();
            text->setVisible(true);
            text->setScale(1.0f);
            text->setOpacity(255);
        }
    }
    for (const char* name : {"<layer>gold_eft", "<layer>exp_eft"})
        if (gfx::Node* layer = getControl(name)) layer->removeAllChildren();
    for (const char* name : {"<scene>gold", "<scene>exp"})
        if (gfx::Node* icon = getControl(name)) icon->setVisible(true);
    UpdateReward(0.0f, "<imgNum>score_number02", reward->nWinCurrency, 1, true);
    UpdateReward(0.0f, "<imgNum>score_number03", reward->winExp(), 2, true);
    if (gfx::Node* parent = getControl("<layer>parentlayer")) {
        parent->stopAllActions();
        parent->setVisible(true);
        parent->setScale(1.0f);
        parent->setOpacity(255);
    }
    for (int star = 1; star <= 3; ++star) {
        const int bit = 1 << (star - 1);
        // The same test as in EffectStar, so exactly the stars whose effects were cut short are
        // revealed.
        if ((m_stageInfo.nScore & bit) == 0 || (m_oriScore & bit) != 0) continue;
        char layerName[32], starName[32];
        std::snprintf(layerName, sizeof(layerName), "<_layer>star%d_eft", star);
        std::snprintf(starName, sizeof(starName), "<_scene>star%d", star);
        if (gfx::Node* shown = getControl(starName)) shown->setVisible(true);
        if (gfx::Node* layer = getControl(layerName)) {
            layer->removeAllChildren();
            layer->setVisible(true);
        }
    }
    SetEffectCard(true);
}

// Jumps from the gold, experience, star or quest step to the final picture. At other steps nothing
// is changed, and the answer tells whether the end of the effects is still ahead.
bool CGameResultPopup::ProcessSkip() {
    if (m_autoStep < Result_Effect_Gold || m_autoStep > Result_Effect_QuestReward)
        return m_autoStep < Max_Result_Effect;
    stopCoinSound();
    // Drops the waiting timer of the interrupted step. The timer set below replaces it, so there
    // is one pending call of UpdateNextStep and not two.
    stopAllActions();
    // This step has no entry in the list; it marks the effects as cut short, and UpdateNextStep
    // continues with the first entry above it.
    m_autoStep = Result_Effect_Reward_Done;
    if (stageReward()) showFinalState();
    // With a bonus reward the buttons are left to a later step of the chain, after the one-second
    // pause, so the lit reward can be seen first.
    if (!m_bonusRewardFlag) showFinalButtons(true);
    SetNextStepDelay(1.0f);
    return true;
}

// Runs the next command step that has something to do. True means that such a step has taken over
// and the caller must not leave yet. False means that the list is finished, and the button and key
// handlers then exit the story. Calling it again after the end changes nothing and returns false.
bool CGameResultPopup::CommandNextStep() {
    for (auto& entry : m_commandSteps) {
        if (entry.first <= m_commandStep) continue;
        m_commandStep = entry.first;
        if (entry.second && entry.second()) break;
    }
    return m_commandStep != Max_Result_Popup;
}

bool CGameResultPopup::CommandTutorial() {
    IScriptServices& tutorials = ScriptServices();
    // No script to start means nothing to wait for, so the walk goes on to the level-up step.
    // Otherwise ResumePopup is registered as the way back when the script calls back.
    if (!tutorials.checkStartOutGameScript()) return false;
    tutorials.RegScriptCallBackFunc(m_life.guard([this] { ResumePopup(); }));
    return true;
}

bool CGameResultPopup::CommandLevelUp() {
    if (!m_levelUp) return false;
    // Cleared before the checks below, so the ceremony is tried once even if one of them turns it
    // down.
    m_levelUp = false;
    cGlobal* state = global();
    const cPlayer* me = state ? state->GetMyPlayerInfo() : nullptr;
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!me || !tables) return false;
    const int level = me->GetLevel();
    const stLevelRewardTableInfo* row = tables->GetLevelRewardTableInfo(level);
    // The ceremony needs a level of at least GetGameResultPopup(0) and a reward row whose kind is
    // not 0; otherwise the step counts as having nothing to show.
    if (level < tables->GetGameResultPopup(0) || !row || row->iRewardKind == 0) return false;
    cLevelupContentsOpen* ceremony = cLevelupContentsOpen::show(level, this, 1, kLevelupTag);
    if (!ceremony) return false;
    ceremony->RegScriptCallBackFunc(m_life.guard([this] { ResumePopup(); }));
    return true;
}

void CGameResultPopup::ResumePopup() {
    resume();
    if (m_autoStep == Result_Effect_Gold || m_autoStep == Result_Effect_Exp) {
        const char* name = m_autoStep == Result_Effect_Gold ? "<imgNum>score_number02" : "<imgNum>score_number03";
        // The counting action sits on the number control, so resuming the popup does not restart
        // it.
        if (cImgNumber* number = getControlAsImgNumber(name)) number->resume();
    }
    // After the effects have ended the command list goes on by itself. At an earlier step the
    // remaining effects continue, and the next command step waits for its own trigger.
    if (m_autoStep == Max_Result_Effect) CommandNextStep();
}

void CGameResultPopup::VisibleEffectStar(gfx::Node*, int star) {
    cGameResultScene* scene = resultScene();
    // The star layers are looked up in a child of the result scene and not in this popup, and the
    // cast rejects a node of another type under that tag.
    auto* holder = scene ? dynamic_cast<CCQ7UILayer*>(scene->getChildByTag(2097158)) : nullptr;
    char name[32];
    // The argument counts from 0 and the controls from 1, so star 0 becomes "<layer>star1". The
    // sum is formed in long long because adding 1 to the largest int would overflow.
    std::snprintf(name, sizeof(name), "<layer>star%lld", static_cast<long long>(star) + 1);  // star from a script too
    gfx::Node* layer = holder ? holder->getControl(name) : nullptr;
    CCQ7SpriteACT* shine = layer ? CCQ7SpriteACT::spriteMultiSceneWithFile("spr/StoryMode.q7spr", "STAR") : nullptr;
    if (!shine) return;
    shine->aniSetPlayLoop(true);
    shine->playAnimation();
    layer->addChild(shine);
}

void CGameResultPopup::onCommand(gfx::Node*, const char* command) {
    if (!command) return;
    const std::string name = command;
    const int stage = m_stageInfo.nStage;
    // The gate comes before the dispatch, so a second press within the delay can neither advance a
    // step nor leave twice.
    if (!STORYMODE::popups::takeCommand(command, name == "<btn>next" ? kSoundSystem : kSoundButton)) return;
    if (name == "<btn>next") {
        // A command step that still has something to show uses up this press, and the player has
        // to press again to leave.
        if (CommandNextStep()) return;
        // With a newly opened stage the exit carries the stage just played and the next-stage
        // kind. Otherwise it carries the following stage directly: for 1003 the episode is 1003 /
        // 1000 = 1, and GetNextStageIndex looks up what comes after it.
        if (m_nextOpen) exitStory(0, stage, kNextStageKind);
        else exitStory(0, STORYMODE::GetNextStageIndex(stage, stage / 1000), STORYMODE::OPEN_EFFECT_KIND_RETRY_STAGE);
        return;
    }
    if (name == "<btn>close") {
        ProcessSkip();
    } else if (name == "<btn>retry") {
        if (!CommandNextStep()) exitStory(0, stage, STORYMODE::OPEN_EFFECT_KIND_RETRY_STAGE);
    } else if (name == "<btn>yellow_btn") {
        // The goto state is reset before the exit to the shop, so the reset is already in place
        // when the exit is handled.
        if (cGlobal* state = global()) state->setGotoState(0);
        exitStory(kExitToShop, 0, kNoneKind);
    } else if (name == "<btn>Exit") {
        if (!CommandNextStep()) exitStory(0, 0, kNoneKind);
    } else if (name == "<btn>randombox") {
        CommandNextStep();
    } else if (name == "<btn>guide") {
        cGuidePopup::SaveTabInfo(4);
        cGuidePopup::ShowGuidePopup(1);
    }
}

void CGameResultPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    CCQ7PopupX::onKeyReleased(keyCode, event);
    // An open random box popup takes the back key for itself: it is removed and the result popup
    // stays.
    if (getChildByTag(InTag_StoryMode_Effect_RandomBoxPopup)) {
        removeChildByTag(InTag_StoryMode_Effect_RandomBoxPopup, true);
        return;
    }
    // The back key follows the same rule as the exit button: pending command steps come first,
    // then the story is left without a stage.
    if (!CommandNextStep()) exitStory(0, 0, kNoneKind);
}

void CGameResultPopup::onExit() {
    // The coin sound is played by the result scene, so it would go on if this popup disappeared in
    // the middle of a count.
    stopCoinSound();
    CCQ7PopupX::onExit();
}

// ---- the lost stage ----

CGameResultFailPopup* CGameResultFailPopup::simplePopup(const char* file, const char* scene, int stage, bool dim,
                                                        int openAction) {
    CGameResultFailPopup* popup = build(new (std::nothrow) CGameResultFailPopup(), file, scene, dim, openAction);
    if (!popup) return nullptr;
    // The stage has to be set before UpdateUI, which reports it.
    popup->m_stage = stage;
    popup->UpdateUI();
    cLayout::setPositionByAnchor(popup, cLayout::eVerticalAnchor_Center);
    return popup;
}

CGameResultFailPopup* CGameResultFailPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) CGameResultFailPopup(),
                                 [](CGameResultFailPopup* made) { return made->init(); });
}

// Several finish types share a picture. Type 6 gives an empty name, which UpdateUI takes as no
// banner, while 0 and unknown types fall to the bankruptcy picture.
const char* CGameResultFailPopup::bannerOf(int finishType) {
    switch (finishType) {
    case 1:
        return "GameEffectEnd_Triple";
    case 2:
    case 4:
        return "GameEffectEnd_Line";
    case 3:
    case 5:
        return "GameEffectEnd_Magic";
    case 6:
        return "";
    case 7:
        return "GameEffectEnd_turn";
    case 8:
    case 9:
    case 10:
    case 11:
        return "graduation_lose";
    default:
        return "GameEffectEnd_Bankruptcy";
    }
}

void CGameResultFailPopup::UpdateUI() {
    // The second value is the furthest stage known. Losing 1005 with 1004 as the last cleared
    // stage reports 1005, and losing a replay of 1002 reports 1004.
    reportClear(m_stage, std::max(m_stage, lastClearedStage(m_stage)));
    setIsKeypad_closePopupEnabled(false);
    const cGlobal* state = global();
    const std::string banner = bannerOf(state ? state->m_nGameEndFinishType : 0);
    gfx::Node* rule = getControl("<_layer>rule");
    if (rule && !banner.empty()) {
        if (CCQ7SpriteACT* sprite =
                CCQ7SpriteACT::spriteMultiSceneWithFile("spr/img_font_ingame1.q7spr", banner.c_str())) {
            const gfx::Size room = rule->getContentSize();
            const gfx::Size size = sprite->getContentSize();
            // The smaller ratio keeps the proportions and fits the whole banner: a 600 x 100
            // sprite in a 300 x 100 layer gets min(0.5, 1) = 0.5. Empty sizes are skipped to avoid
            // a division by zero.
            if (size.width > 0 && size.height > 0 && room.width > 0 && room.height > 0)
                sprite->setScale(std::min(room.width / size.width, room.height / size.height));
            sprite->setPosition(room.width / 2, room.height / 2);
            sprite->playAnimation();
            rule->addChild(sprite);
        }
    }
    const ControlProperty* track = getControlProperty("<_layer>rule");
    const XTrackData* data = track ? track->getTrackPtr() : nullptr;
    // The track's start is scaled by 0.001 into seconds, so 1500 becomes 1.5 s. The buttons follow
    // 0.3 s after the banner, at 1.8 s in this case; without a track they count from 0.
    const float shown = data ? static_cast<float>(data->start) * 0.001f : 0.0f;
    if (rule) {
        rule->setVisible(false);
        STORYMODE::popups::showAfter(rule, shown);
    }
    for (const char* name : {"<btn>quit", "<btn>retry"}) {
        if (gfx::Node* button = getControl(name)) {
            button->setVisible(false);
            STORYMODE::popups::showAfter(button, shown + 0.3f);
        }
    }
    if (gfx::Node* next = getControl("<btn>next")) next->setVisible(false);
}

void CGameResultFailPopup::OnCommand(gfx::Node*, const char* command) {
    if (!STORYMODE::popups::takeCommand(command, kSoundButton)) return;
    const std::string name = command;
    // An episode quest is treated as an ordinary stage here, even when the special-stage mode is
    // set.
    const bool special = STORYMODE::IsSpecialStageMode() && !STORYMODE::IsEpisodeQuestMode();
    // Retry and quit pass the same stage and differ in the opening kind, which tells the next
    // scene what to do with it.
    if (name == "<btn>retry" || name == "<btn>next") {
        exitStory(0, m_stage,
                  special ? STORYMODE::OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE : STORYMODE::OPEN_EFFECT_KIND_RETRY_STAGE);
    } else if (name == "<btn>quit") {
        exitStory(0, m_stage,
                  special ? STORYMODE::OPEN_EFFECT_KIND_EXIT_SPECIALSTAGE : STORYMODE::OPEN_EFFECT_KIND_EXIT_STAGE);
    }
}

void CGameResultFailPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    CCQ7PopupX::onKeyReleased(keyCode, event);
    // Unlike the quit button, the back key passes neither a stage nor an opening kind.
    exitStory(0, 0, kNoneKind);
}

// ---- the special stage's reward ----

CGameSpecialModeRewardPopup* CGameSpecialModeRewardPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) CGameSpecialModeRewardPopup(),
                                 [](CGameSpecialModeRewardPopup* made) { return made->InitPopup(); });
}

// Loads the scene and starts a chain of delayed callbacks: title, cube effect, then the reward
// with its button. A scene that cannot be loaded returns false and ends the creation of the popup.
bool CGameSpecialModeRewardPopup::InitPopup() {
    if (!initWithMultiSceneOfFile(kResultFile, "Reward_one_N", false, kPopupOpenActionType_Default)) return false;
    // Hidden until SetReward has shown the item, so the reward cannot be confirmed before it is
    // visible.
    if (gfx::Node* ok = getControl("<btn>ok")) ok->setVisible(false);
    PlayEffect(0.2f, [this] { SetEffectTitle(); });
    return true;
}

void CGameSpecialModeRewardPopup::PlayEffect(float delay, std::function<void()> step) {
    after(this, delay, std::move(step));
}

void CGameSpecialModeRewardPopup::SetEffectTitle() {
    // As in the won-stage popup, the next step starts after a fifth of the title, or at once when
    // there is no title.
    const float delay = addTitle(this) * 0.2f;
    addFireworks();
    // The two passes fill "<layer>ef_f" and "<layer>ef_b" with the scenes of the same ending; a
    // layer or sprite that cannot be found is passed over.
    for (const char* which : {"f", "b"}) {
        const std::string layer = std::string("<layer>ef_") + which;
        const std::string scene = std::string("Reward_one_N_ef_") + which;
        if (gfx::Node* holder = getControl(layer.c_str()))
            if (CCQ7SpriteACT* effect = STORYMODE::popups::playOnce(kResultFile, scene)) holder->addChild(effect);
    }
    PlayEffect(delay, [this] { SetEffectReward(); });
}

void CGameSpecialModeRewardPopup::SetEffectReward() {
    const STORY_MODE_REWARD* reward = rewardOf(playedStage());
    if (!reward || reward->winItem() <= 0) return;
    gfx::Node* cube = getControl("<layer>eft_cube");
    if (!cube) return;
    const float length = effectIn(cube, "Eft_Reward_Cube");
    // The item id travels to SetReward as the user value of the cube node, so the two places have
    // to agree on it.
    cube->setUserValue(reward->winItem());
    // The reward appears at 40% of the cube effect, so 0.8 s into a 2 s effect.
    PlayEffect(length * 0.4f, [this, cube] { SetReward(cube); });
}

void CGameSpecialModeRewardPopup::SetReward(gfx::Node* layer) {
    const int item = layer ? static_cast<int>(layer->getUserValue()) : 0;
    gfx::Node* icon = getControl("<layer>cube");
    auto* name = getControlAsCCQ7Font("<text>cube");
    // One of the two controls is enough to go on, so the icon and the name are each handled on
    // their own below.
    if (item < 1 || (!icon && !name)) return;
    // Skill ids are tested first because they go into a different argument of the icon and name
    // helpers than item ids do, and they need no item row.
    if (cGlobal::isSkillItem(item)) {
        if (icon) cUtil::AddIconImage(icon, -1, -1, item, -1, 0, false);
        cUtil::SetIconName(name, -1, item, -1, 0);
    } else {
        const _ITEM_INFO* row = itemRow(item);
        if (!row) return;
        // Types 0 and 7 are the ones InitToken shows as an amount. The flag is kept because the ok
        // button decides by it whether to leave the story at once.
        m_currencyReward = row->itemType == 0 || row->itemType == 7;
        if (m_currencyReward || row->itemType == 1 || row->itemType == 46) {
            if (icon) cUtil::AddIconImage(icon, -1, item, -1, -1, 0, false);
            cUtil::SetIconName(name, item, -1, -1, 0);
        } else if (icon) {
            // Other items are drawn as a card, and the name control is left unchanged for them.
            addCard(icon, row);
        }
    }
    const float length = effectIn(getControl("<layer>eft_item_1"), "Eft_Reward_On_None");
    // The ok button comes in after a fifth of the item effect, which makes it the last step of the
    // chain.
    if (gfx::Node* ok = getControl("<btn>ok")) STORYMODE::popups::showAfter(ok, length * 0.2f);
}

void CGameSpecialModeRewardPopup::onCommand(gfx::Node*, const char* command) {
    // takeCommand rejects a null command, so the string is built from a valid pointer. The order
    // of the two tests matters for that reason.
    if (!STORYMODE::popups::takeCommand(command, kSoundButton) || std::string(command) != "<btn>ok") return;
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::getInstance();
    // Looks for a pending mail of reward kind 133, the kind SendtoreceiveReward also uses; -1
    // means that there is none.
    const int64_t mail = navigation ? navigation->GetDirectRewardVectorForMailUID(0, 133) : -1;
    if (mail != -1) {
        navigation->RecieveDirectRewardVector(mail);
        cMailBox* box = cSingleton<cMailBox>::getInstance();
        cGlobal* state = global();
        if (const cMailBoxInfo* info = box ? box->getMailBoxInfo(mail) : nullptr; info && info->GetInfo() && state) {
            state->m_stDirectGetMailBoxInfo = *info->GetInfo();
            state->m_stDirectGetMailBoxInfo.logkind = 133;
        }
        if (!m_currencyReward) return;  // the receive flow takes over
    }
    // Reached when no mail was waiting or when the reward was currency, which needs no further
    // presentation. The player returns to the special stage just played.
    exitStory(0, playedStage(), STORYMODE::OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE);
    if (cGlobal* state = global()) state->setIsDirectRecieve(false);
}

void CGameSpecialModeRewardPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    CCQ7PopupX::onKeyReleased(keyCode, event);
    // The back key goes to the same place as the ok button but does not take the mail.
    exitStory(0, playedStage(), STORYMODE::OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE);
}

void CGameSpecialModeRewardPopup::CloseFunc(gfx::Node*) {
    exitStory(0, playedStage(), STORYMODE::OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE);
}

// ---- the episode quest ----

CEpisodeQuestResult* CEpisodeQuestResult::simplePopup(const char* file, const char* scene, bool dim, int openAction) {
    CEpisodeQuestResult* popup = build(new (std::nothrow) CEpisodeQuestResult(), file, scene, dim, openAction);
    if (!popup) return nullptr;
    popup->InitPopup();
    // Touching outside does not close the popup, so leaving goes through the button, the back key
    // or CloseFunc, which share one destination.
    popup->enableAutoCloseByTouch(false, false);
    return popup;
}

void CEpisodeQuestResult::InitPopup() {
    if (gfx::Node* root = getUINode()) root->setVisible(false);
    // The interface stays hidden, and the real work is put off to a scheduled action, so it runs
    // after simplePopup has finished setting the popup up.
    after(this, 0.001f, [this] { SetEffect(); });
}

void CEpisodeQuestResult::SetEffect() {
    cGlobal* state = global();
    cPlayer* me = state ? state->GetMyPlayerInfo() : nullptr;
    cInventory* inventory = state ? state->getInventory() : nullptr;
    const cCardTarnelItem* card = me && inventory ? inventory->GetCardItem(me->getEquipCardUID()) : nullptr;
    const _STORYMODE_SUBINFO* row = STORYMODE::GetStoryModeSubInfo();
    if (!card || !row) return;

    std::vector<_stCharSpecialAbility> abilities;
    cUtil::getCharacterSpecialAbilityList(card->getCardLevel(), card->getCardCharacterType(), abilities, -1, false);
    // Of the abilities of the equipped card, the one of type 13 whose episode number equals the
    // stage row's StoryModeIndex is the quest's reward; its value is the item id used below.
    const auto quest = std::find_if(abilities.begin(), abilities.end(), [row](const _stCharSpecialAbility& a) {
        return a.abilityType == 13 && a.nEpisodeNum == row->StoryModeIndex;
    });
    if (quest != abilities.end()) {
        const int item = quest->abilityValue;
        gfx::Node* holder = getControl("<layer>accesory");
        if (holder) holder->removeAllChildren();
        // Zeroed first, so an itemUID of 0 can be read as not found even when the tables are not
        // loaded.
        stLUCKY_ITEM_CLIENT_INFO lucky{};
        const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        if (tables) tables->GetLuckyItemClientInfo(item, &lucky);
        const std::string iconScene = STORYMODE::popups::fixed(lucky.cIconSceneName);
        if (holder && lucky.itemUID && !iconScene.empty()) {
            if (CCQ7SpriteACT* icon =
                    CCQ7SpriteACT::spriteMultiSceneWithFile("spr/My_Item_acc_SkillIcon.q7spr", iconScene.c_str())) {
                icon->setPosition(0, 0);
                const gfx::Size bound = icon->getContentSize();
                const gfx::Size room = holder->getContentSize();
                // Width and height are scaled separately, so the icon fills the holder even if its
                // proportions change. A 50 x 100 icon in a 100 x 100 holder gets the factors 2 and
                // 1.
                if (bound.width != 0 && bound.height != 0)
                    icon->setScale(room.width / bound.width, room.height / bound.height);
                holder->addChild(icon);
            }
        }
        if (lucky.itemUID) {
            STORYMODE::popups::setLabel(this, "<text>accname",
                                        STORYMODE::popups::tableText(STORYMODE::popups::fixed(lucky.name)));
            std::string text = STORYMODE::popups::tableText(STORYMODE::popups::fixed(lucky.cKeyBenefit));
            const cSkillManager* skills = tables ? tables->getSkillItem() : nullptr;
            if (const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(item) : nullptr) {
                const auto put = [&text](const char* key, int value) {
                    const std::string shown = cUtil::NumToString(value, -1, "_");
                    // The search goes on behind the inserted number, so each mark is replaced once
                    // and the loop ends even if the inserted text held the mark itself.
                    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + shown.size()))
                        text.replace(at, std::strlen(key), shown);
                };
                put("##VALUE##", skill->skillDetail[0].SkillValue_Max);
                const int second = skill->skillDetail[1].skillType;
                // A type from 1 to 711 counts as a second skill. Outside that range the second
                // mark is left in the text.
                if (second >= 1 && second <= 711) put("##VALUE2##", skill->skillDetail[1].SkillValue_Max);
                put("##LIMITTIME##", skill->skillactivecount_Max);
            }
            STORYMODE::popups::setLabel(this, "<text>contens", text);
        }
    }

    float delay = 0.0f;
    // This sprite is not added to the popup; it serves to read when the effect's script reaches
    // "show_ui", so that the interface appears at that moment. Without it the delay is 0.
    if (CCQ7SpriteACT* probe = CCQ7SpriteACT::spriteMultiSceneWithFile(kResultFile, "Quest_result_eft"))
        delay = probe->getScriptDelay("Quest_result_eft", "show_ui");
    if (gfx::Node* root = getUINode()) STORYMODE::popups::showAfter(root, delay);
    if (CCQ7UILayerEx* effect = CCQ7UILayerEx::createGameUI(kResultFile, "Quest_result_eft")) {
        // The token is built from the equipped card, so the player's own character is seen in the
        // effect.
        if (gfx::Node* token = effect->getControl("<_layer>token"))
            cUtil::addCharacterToken(token, card->getItemId(), card->getCardLevel(), 0, 0, true, 0, 0, "Idle");
        effect->adjustUINodeToCenter();
        addChild(effect);
    }
    if (CCQ7SpriteACT* loop = CCQ7SpriteACT::spriteMultiSceneWithFile(kResultFile, "Quest_result_eft_loop")) {
        loop->aniSetPlayLoop(true);
        loop->playAnimation();
        // Order 1 puts the loop above the effect layer, which was added with the default order.
        addChild(loop, 1);
    }
}

void CEpisodeQuestResult::onCommand(gfx::Node*, const char* command) {
    if (!STORYMODE::popups::takeCommand(command, kSoundButton)) return;
    // The gate has already used up the delay for other commands too, but they cause no exit.
    if (std::string(command) == "<btn>popClose") exitStory(kExitToMyItems, 0, kNoneKind);
}

void CEpisodeQuestResult::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    CCQ7PopupX::onKeyReleased(keyCode, event);
    exitStory(kExitToMyItems, 0, kNoneKind);
}

void CEpisodeQuestResult::CloseFunc(gfx::Node*) { exitStory(kExitToMyItems, 0, kNoneKind); }
