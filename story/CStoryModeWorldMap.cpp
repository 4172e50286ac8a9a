// @file The story world map: arrival, the arrival steps, the episode switch and header, the special stages of the
// day, the Back key and the messages.
#include "story/CStoryModeWorldMap.h"

#include <algorithm>
#include <string>

#include "core/IScriptServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/UserDefault.h"
#include "lobby/PatchConfig.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "net/CCommMsg.h"
#include "net/MsgClasses_Field.h"
#include "room/cMatchChannelGuidePopUp.h"
#include "rules/CRgnInfo.h"
#include "rules/TarnelItemRecords.h"
#include "story/CStoryModeManager.h"
#include "story/CStoryModeWorldRewardPopup.h"
#include "story/CStorySpecialStageMode.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/CWorldMapEpisodeItem.h"
#include "story/STORYMODE.h"
#include "story/WorldMapPopups.h"
#include "story/WorldMapRows.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cMessageBox.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr int kBackKey = 6;
constexpr int kBgmLobby = 5;
constexpr float kTextEffectDelay = 3.5f;
constexpr float kRewardStepDelay = 0.5f;
constexpr const char* kCountdownKey = "worldmap_special_countdown";
// The length a player record must have beyond the message header before handlePlayerRecord acts on
// it.
constexpr int kUserInfoSize = 2587;
constexpr int kNewTypeStoryMode = 7;
constexpr const char* kPhaseKey = "PHASE_STORYMODE_STAGE";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
// May be null, so callers test it, while the results of global(), stories() and specials() are
// used directly.
cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
STORYMODE::CStoryModeManager* stories() { return cSingleton<STORYMODE::CStoryModeManager>::sharedClass(); }
STORYMODE::CStorySpecialStageModeManager* specials() {
    return cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass();
}
// Without a string table the key itself is shown, so callers always get a usable string.
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }

// Accepts null, so a layout that lacks a control simply skips that change.
void show(gfx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

gfx::Size winSize() {
    gfx::Director* director = gfx::Director::getInstance();
    return director ? director->getWinSize() : gfx::Size();
}

/// A one-shot animation at the screen centre that removes itself after its length; answers that length.
float playCentreEffect(gfx::Node* parent, const char* file, const char* scene, int tag) {
    CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(file, scene);
    // A length of 0 lets the callers' delayed follow-up run without a wait, so a missing animation
    // does not block the episode switch.
    if (!effect || !parent) return 0.0f;
    const float length = effect->aniGetLength();
    const gfx::Size size = winSize();
    effect->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
    // A still running effect with the same tag is taken away first, so repeated calls do not
    // stack.
    parent->removeChildByTag(tag, true);
    parent->addChild(effect, 103, tag);
    effect->playAnimation();
    effect->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::RemoveSelf::create()));
    return length;
}

}  // namespace

bool CStoryModeWorldMap::init() {
    if (!cSceneBase::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void CStoryModeWorldMap::ChangeBGM() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlayBGM(kBgmLobby, true, true, true);
}

// Null both when the tag is absent and when the node has another type; callers have to test it.
CCQ7UILayerEx* CStoryModeWorldMap::getLayout(int tag) { return dynamic_cast<CCQ7UILayerEx*>(getChildByTag(tag)); }

CWorldMapEpisodeItem* CStoryModeWorldMap::getEpisodeMap() {
    return dynamic_cast<CWorldMapEpisodeItem*>(getChildByTag(tagStoryMode_WorldMap_Map));
}

void CStoryModeWorldMap::setText(CCQ7UILayerEx* layer, const char* control, const std::string& value) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr) font->setText(value.c_str());
}

// --- arrival ---

bool CStoryModeWorldMap::isAllClear() {
    // Looks only at the highest cleared stage of each episode: it must be that episode's last
    // stage. Gaps before it are not checked, and one episode without a match ends the search.
    for (int episode = 1; episode <= kLastEpisodeOfAllClear; ++episode) {
        const _stSTORY_STAGE_INFO* last = stories()->GetLastClearStageInfo(episode);
        if (!last || !STORYMODE::CStoryModeManager::IsStageCleared(last)) return false;
        const int stage = last->nStage;  // packed field: copied before the compare
        if (stage != STORYMODE::GetEpisodeLastStageIndex(episode)) return false;
    }
    return true;
}

// Can run again on existing layouts: they are kept, the arrow animations are added only on
// creation, and the command target is set each time.
void CStoryModeWorldMap::buildLayouts() {
    const struct {
        const char* scene;
        int tag;
        int z;
    } layouts[] = {{"WorldMapTop", tagStoryMode_WorldMap_Layout_Top, 2},
                   {"WorldMap", tagStoryMode_WorldMap_Layout_Center, 3},
                   {"WorldMapBottom", tagStoryMode_WorldMap_Layout_Bottom, 4}};
    for (const auto& l : layouts) {
        CCQ7UILayerEx* layer = getLayout(l.tag);
        if (!layer) {
            layer = CCQ7UILayerEx::simpleUI(kUiFile, l.scene);
            if (!layer) continue;
            addChild(layer, l.z, l.tag);
            if (l.tag == tagStoryMode_WorldMap_Layout_Center) {
                cUtil::setAniArrow(layer, "<layer>arrow_left", "icon_arrow1_3_2", kArrowTag);
                cUtil::setAniArrow(layer, "<layer>arrow_right", "icon_arrow1_2_1", kArrowTag);
            }
        }
        layer->setCommandTarget(this, &CStoryModeWorldMap::OnCommandStoryModeWorldMap);
        // The text band stays hidden until OpenPopupTextEffect fades it in.
        if (l.tag == tagStoryMode_WorldMap_Layout_Bottom) show(layer->getControl("<scene>textbg"), false);
    }
    // The arrows stay off while arrival steps are waiting; PlayNextStep turns them on once the
    // queue is empty.
    SetEnableArrowBTN(false);
}

// Gives 0 when no stage is cleared yet, and the last cleared stage itself when no stage follows
// it. StartScene turns the 0 into episode 1 by its lower bound.
int CStoryModeWorldMap::GetNextStageIndex() {
    const _stSTORY_STAGE_INFO* last = stories()->GetLastClearStageInfoWithLastUpdate();
    if (!last) return 0;
    const int next = STORYMODE::GetNextStageIndex(last->nStage, 0);
    return next > 0 ? next : last->nStage;
}

// Sets up the arrival in a fixed order: clear the state, build the layouts, choose the focus stage
// and its episode, queue the steps, load the map, and only then play the first step. Steps are
// added with play off, so none runs against a map that is not loaded yet.
void CStoryModeWorldMap::StartScene() {
    cSceneBase::StartScene();
    m_curEpisode = 0;
    m_isEpisodeRewardReady = false;
    m_isStartPending = false;
    m_selectedStage = 0;
    m_curStep = eWorldMap_StepNone;
    m_curStepParam = 0;
    m_pendingSteps.clear();
    m_mySeatStageLayer = nullptr;
    m_lastTokenPos = gfx::Vec2(-100.0f, winSize().height / 2);

    buildBaseUI(nullptr, nullptr, true, true, true, nullptr);
    buildLayouts();

    // The focus stage.
    int focus = 0;
    // Kept in a local because the static is reset further down, before the scene is finished.
    const int kind = s_iMapOpenEffectKind;
    if (s_iStoryModeRetryStageIndex > 0) {
        focus = s_iStoryModeRetryStageIndex;
        // Queued with the original index, before a special stage is swapped for an ordinary one
        // below, so the popup step can still tell which kind of stage was played.
        if (kind == OPEN_EFFECT_KIND_RETRY_STAGE || kind == OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE)
            AddNextStep(eWorldMap_OpenStartPopup, focus, false);
        // A special stage has no place on the episode map, so the view goes to the last stage of
        // the episode that belongs to its map kind. Without a base record the focus becomes 0 and
        // the map opens on episode 1.
        if (focus > STORYMODE::g_nSpecialModeCategory) {
            const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(focus);
            focus = base ? STORYMODE::GetEpisodeLastStageIndexbyMapKind(base->MapInfo) : 0;
        }
    } else {
        focus = GetNextStageIndex();
    }
    m_curEpisode = STORYMODE::GetEpisodeNumChangeViewID(focus);
    if (m_curEpisode < 1) m_curEpisode = 1;

    const bool allClear = isAllClear();
    // The effect belongs to the change from not all clear to all clear. s_isPrevLastClear is
    // static and outlives the scene, so a later return with everything already cleared queues
    // nothing.
    if ((kind == OPEN_EFFECT_KIND_NEXT_STAGE || kind == OPEN_EFFECT_KIND_RETRY_STAGE ||
         kind == OPEN_EFFECT_KIND_EXIT_STAGE) &&
        allClear && !s_isPrevLastClear)
        AddNextStep(eWorldMap_AllClearEffect, 0, false);
    s_isPrevLastClear = allClear;

    if (kind == OPEN_EFFECT_KIND_NEXT_STAGE) {
        const int next = STORYMODE::GetNextStageIndex(focus, 0);
        // When the next stage lies in the episode on view, it gets its opening effect and its
        // start popup here, without a map change.
        if (next > 0 && STORYMODE::GetEpisodeNumChangeViewID(next) == m_curEpisode) {
            AddNextStep(eWorldMap_StageOpenEffect, next, false);
            AddNextStep(eWorldMap_OpenStartPopup, next, false);
        } else if (next > 0 && m_curEpisode != 1) {
            AddNextStep(eWorldMap_MoveEpisode, next_episode, false);
        }
    } else if (kind == OPEN_EFFECT_KIND_FIRST_START) {
        AddNextStep(eWorldMap_MoveEpisode, enter_episode, false);
    }

    // Used up, so the same opening effect is not repeated on a later arrival.
    s_iMapOpenEffectKind = OPEN_EFFECT_KIND_NONE;
    LoadWorldMap(m_curEpisode);
    AddNextStep(eWorldMap_ReceiveReward, 0, false);

    // The text band appears 3.5 seconds after arrival, independent of the step queue.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kTextEffectDelay),
                                    gfx::CallFunc::create([this] { OpenPopupTextEffect(); })));
    // Starts the chain; from here the steps call PlayNextStep themselves when they are done.
    PlayNextStep(nullptr);
    CheckSpecialStageOpen();
    global()->DeleteAllPrevScene();
}

// Leaves nothing running: the queue is emptied, the layouts and effects are removed so that the
// next arrival builds them anew, and delayed actions and the countdown are stopped.
void CStoryModeWorldMap::EndScene() {
    cSceneBase::EndScene();
    ClearNextStep();
    for (int tag : {tagStoryMode_WorldMap_Layout_Top, tagStoryMode_WorldMap_Layout_Center,
                    tagStoryMode_WorldMap_Layout_Bottom, tagStoryMode_WorldMap_Map,
                    tagStoryMode_WorldMap_StarRewardInfoLayer, tagStoryMode_WorldMap_OpenEffect,
                    tagStoryMode_WorldMap_OpenEffect2, tagStoryMode_WorldMap_OpenEffect3,
                    tagStoryMode_WorldMap_LogoEffect, tagStoryMode_WorldMap_SpecialStageIcon,
                    tagStoryMode_WorldMap_SpecialStageIcon_ef})
        removeChildByTag(tag, true);
    if (cUiPopupLayer* popups = getPopupLayer()) {
        popups->removeChildByTag(tagStoryMode_WorldMap_StartInfoPopup, true);
        popups->removeChildByTag(tagStoryMode_WorldMap_InGameTutorialNoticePopup, true);
    }
    m_mySeatStageLayer = nullptr;
    // Pending sequences capture this scene, such as the text band, the reward delay and the
    // episode effects. Stopping them keeps their callbacks from firing after the scene is left.
    stopAllActions();
    global()->SetIsNewToType(kNewTypeStoryMode, false);
    if (gfx::UserDefault* store = gfx::UserDefault::getInstance()) {
        store->setBoolForKey(kPhaseKey, false);
        store->flush();
    }
    stopLeftTimeCountdown();
    s_iMapOpenEffectKind = OPEN_EFFECT_KIND_NONE;
    // A leftover index would make the next arrival focus on this old stage instead of the one
    // after the last cleared.
    s_iStoryModeRetryStageIndex = 0;
}

void CStoryModeWorldMap::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kBackKey) {
        cSceneBase::onKeyReleased(keyCode, event);
        return;
    }
    // Back is ignored from a stage-start message until the start has failed or the scene is
    // entered again, so the player cannot leave while the game is being opened.
    if (_keyBackClicked() || m_isStartPending) return;
    cUiPopupLayer* popups = getPopupLayer();
    // The handlers are tried from the front: an open reward popup takes the key, then the top bar,
    // and only without both does the scene return to the lobby.
    if (auto* reward = popups ? dynamic_cast<CStoryModeWorldRewardPopup*>(
                                    popups->getChildByTag(tagStoryMode_WorldMap_EpisodeReward))
                              : nullptr) {
        reward->onKeyReleased(keyCode, event);
        return;
    }
    cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
    if (cGNB_TopUI* top = bars ? bars->GetTopUI() : nullptr) {
        top->OnCommandBack();
        return;
    }
    global()->PrevScene(SCENE_LOBBY, 0);
}

// Commands sent by scripts. An unknown name is ignored, null counts as an empty name, and the
// answer is 0 in each case.
int CStoryModeWorldMap::onscriptCommandMessage(const char* command, int value, int) {
    const std::string name = command ? command : "";
    if (name == "ShowMatchGuidePopup") {
        // A value of 0 selects guide 103; other values are passed through.
        cMatchChannelGuidePopUp::show(value == 0 ? 103 : value);
    } else if (name == "ShowHideSpecialBtn") {
        CCQ7UILayerEx* icon = getLayout(tagStoryMode_WorldMap_SpecialStageIcon);
        if (icon) show(icon->getControl("<btn>special"), value == 1);
    }
    return 0;
}

// --- arrival steps ---

void CStoryModeWorldMap::AddNextStep(int step, int param, bool play) {
    auto found = m_pendingSteps.find(step);
    if (found != m_pendingSteps.end()) {
        found->second = param;
        return;
    }
    m_pendingSteps.emplace(step, param);
    if (play) PlayNextStep(nullptr);
}

void CStoryModeWorldMap::RemoveNextStep(int step) {
    // Forgets the running step but neither stops its effect nor moves the queue on.
    if (m_curStep == step) {
        m_curStep = eWorldMap_StepNone;
        m_curStepParam = 0;
    }
    m_pendingSteps.erase(step);
}

// True for the running step as well as a waiting one, but only when the parameter matches too.
bool CStoryModeWorldMap::IsNextStep(int step, int param) const {
    if (m_curStep == step && m_curStepParam == param) return true;
    auto found = m_pendingSteps.find(step);
    return found != m_pendingSteps.end() && found->second == param;
}

void CStoryModeWorldMap::ClearNextStep() {
    m_curStep = eWorldMap_StepNone;
    m_curStepParam = 0;
    m_pendingSteps.clear();
}

void CStoryModeWorldMap::CallFunc_PlayNextStep() { PlayNextStep(nullptr); }

// Takes the queue one step further. Each step that finishes comes back here, directly, through an
// action or from a closing popup. The arrows go off at the start and return when nothing is left.
void CStoryModeWorldMap::PlayNextStep(gfx::Node*) {
    SetEnableArrowBTN(false);
    m_curStep = eWorldMap_StepNone;
    cSceneManager* manager = scenes();
    cUiPopupLayer* popups = manager ? manager->getCurScenePopupLayer() : nullptr;
    // While a tutorial image is on screen the starting script is not checked, and the queue goes
    // on behind it.
    const bool imagePopup = popups && popups->getChildByTag(kTutorialImagePopupTag);
    if (!imagePopup && ScriptServices().checkStartOutGameScript()) {
        // The queue resumes when the starting tutorial calls back.
        ScriptServices().RegScriptCallBackFunc(m_life.guard([this] { CallFunc_PlayNextStep(); }));
        return;
    }
    // End of the chain: the player may switch episodes again.
    if (m_pendingSteps.empty()) {
        SetEnableArrowBTN(true);
        return;
    }
    // Takes the container's first entry, which need not be the step that was added first.
    const auto first = m_pendingSteps.begin();
    m_curStep = first->first;
    m_curStepParam = first->second;
    // Erased before it is played, because playStep can call PlayNextStep straight away and would
    // otherwise meet the same step again.
    m_pendingSteps.erase(first);
    playStep(m_curStep, m_curStepParam);
}

// A step that cannot run has to call PlayNextStep itself, or the queue would stand still with the
// arrows off.
void CStoryModeWorldMap::playStep(int step, int param) {
    switch (step) {
        case eWorldMap_AllClearEffect: {
            cUiPopupLayer* popups = getPopupLayer();
            CCQ7PopupEx* popup = popups ? CCQ7PopupEx::simplePopup(kUiFile, "allclear", true, 2) : nullptr;
            if (!popup) {
                PlayNextStep(nullptr);  // a step that cannot run is dropped
                return;
            }
            popup->setCommandTarget(this, &CStoryModeWorldMap::OnCommandStoryModeAllClear);
            // The chain waits here until the player closes the popup.
            popup->setOnClosePopupTarget(this, m_life.guard([this](gfx::Node*) { PlayNextStep(nullptr); }));
            popups->removeChildByTag(tagStoryMode_WorldMap_EpisodeAllClear, true);
            popups->addChild(popup, 1, tagStoryMode_WorldMap_EpisodeAllClear);
            return;
        }
        case eWorldMap_MoveEpisode: {
            // Previous and next change the episode; any other parameter, such as enter_episode,
            // only plays the entering effect over the map already loaded.
            if (param == prev_episode || param == next_episode) {
                const int episode = param == prev_episode ? STORYMODE::GetPrevEpisodeIndex(m_curEpisode)
                                                          : STORYMODE::GetNextEpisodeIndex(m_curEpisode);
                // There is no neighbour in that direction, so the step is dropped and the episode
                // stays.
                if (episode < 1) {
                    PlayNextStep(nullptr);
                    return;
                }
                // Set before the leaving effect starts, because LoadEspMap reads it when that
                // effect is over.
                m_curEpisode = episode;
                DotoMoveEsp();
            } else {
                playEnterEffect();
            }
            return;
        }
        case eWorldMap_ReceiveReward: {
            // When the call answers true, the next step is held back for half a second; otherwise
            // it follows at once.
            const bool waited = STORYMODE::SendtoreceiveReward(true);
            SetEnableArrowBTN(true);
            if (waited) {
                runAction(gfx::Sequence::create(gfx::DelayTime::create(kRewardStepDelay),
                                                gfx::CallFunc::create([this] { PlayNextStep(nullptr); })));
            } else {
                PlayNextStep(nullptr);
            }
            return;
        }
        case eWorldMap_StageOpenEffect: SetEffectOpenNextStageStep1(); return;
        case eWorldMap_OpenStartPopup:
            // Ordinary stages lie below the category value and open their own start popup; indexes
            // above it open the picker of special stages. This step does not go on to the next
            // one, so the queue rests while the popup is up.
            if (param > 0 && param < STORYMODE::g_nSpecialModeCategory) {
                DotoShowStartInfoPopup(param);
            } else if (param > STORYMODE::g_nSpecialModeCategory) {
                DotoOpenSpecialStage(true);
            }
            SetEnableArrowBTN(true);
            return;
        default: PlayNextStep(nullptr); return;
    }
}

// --- episodes ---

void CStoryModeWorldMap::SetEnableArrowBTN(bool on) {
    // Stored even when the centre layout is missing, since DoMOVEEDISODE checks the flag and not
    // just the buttons.
    m_arrowsEnabled = on;
    CCQ7UILayerEx* centre = getLayout(tagStoryMode_WorldMap_Layout_Center);
    if (!centre) return;
    for (const char* name : {"<btn>arrow_left", "<btn>arrow_right"}) {
        if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(centre->getControl(name))) {
            button->setEnabled(on);
            // White means no tint, so the arrows look the same whether they are enabled or not.
            button->setColor(gfx::Color3B(255, 255, 255));
        }
    }
}

// The entry for an arrow press. A hidden arrow means there is no episode on that side, so its
// visibility is checked as well as its enabled state.
void CStoryModeWorldMap::DoMOVEEDISODE(int direction) {
    if (direction != prev_episode && direction != next_episode) return;
    if (!m_arrowsEnabled) return;  // a step plays
    CCQ7UILayerEx* centre = getLayout(tagStoryMode_WorldMap_Layout_Center);
    auto* arrow = centre ? dynamic_cast<CCQ7MenuItemSprite*>(centre->getControl(
                               direction == prev_episode ? "<btn>arrow_left" : "<btn>arrow_right"))
                         : nullptr;
    if (!arrow || !arrow->isEnabled() || !arrow->isVisible()) return;
    // Goes through the queue instead of moving directly, so the arrows are locked until the new
    // map has been entered.
    AddNextStep(eWorldMap_MoveEpisode, direction, true);
}

void CStoryModeWorldMap::DotoMoveEsp() {
    // The start popup belongs to a stage of the old episode, so it is closed before the map
    // changes.
    if (cUiPopupLayer* popups = getPopupLayer()) popups->removeChildByTag(tagStoryMode_WorldMap_StartInfoPopup, true);
    playLeaveEffect();
}

// Jumps straight to the given episode without looking for neighbours. Waiting steps are dropped
// first, because they were meant for the old episode.
void CStoryModeWorldMap::DotoMoveTutoEsp(int episode) {
    ClearNextStep();
    m_curEpisode = episode;
    DotoMoveEsp();
}

// First half of the switch: the old map grows by a tenth in one second, from 0.8 to 0.88 for
// example, while the loading effect covers it. The new map is loaded only after the effect's full
// length.
void CStoryModeWorldMap::playLeaveEffect() {
    if (CWorldMapEpisodeItem* map = getEpisodeMap()) {
        const float base = map->getBaseScale();
        map->setAnchorPoint(gfx::Vec2(0, 0));
        map->setScale(base);
        map->runAction(gfx::ScaleTo::create(1.0f, base * 1.1f));
    }
    const float length = playCentreEffect(this, kLoadingFile, "loading2", tagStoryMode_WorldMap_OpenEffect2);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::CallFunc::create([this] { LoadEspMap(); })));
}

// Middle of the switch, where the old map is replaced under cover of the loading effect;
// m_curEpisode already holds the new episode.
void CStoryModeWorldMap::LoadEspMap() {
    LoadWorldMap(m_curEpisode);
    playEnterEffect();
}

// Second half of the switch: the map shrinks from 1.1 times its base scale back to the base. This
// takes four seconds, but the queue goes on as soon as the effect ends, so the map can still be
// moving during the next step.
void CStoryModeWorldMap::playEnterEffect() {
    if (CWorldMapEpisodeItem* map = getEpisodeMap()) {
        const float base = map->getBaseScale();
        map->setScale(base * 1.1f);
        map->runAction(gfx::ScaleTo::create(4.0f, base));
    }
    const float length = playCentreEffect(this, kLoadingFile, "loading", tagStoryMode_WorldMap_OpenEffect);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(length),
                                    gfx::CallFunc::create([this] { DoneLoadEspMap(); })));
}

void CStoryModeWorldMap::DoneLoadEspMap() { PlayNextStep(nullptr); }

// Refreshes what depends on the current episode: title, star count, reward box, arrows and board
// icon. Without a reward row the old title stays.
void CStoryModeWorldMap::BuildEspInfoUi() {
    const int episode = m_curEpisode;
    const STORY_MODE_EP_REWARD* row = STORYMODE::GetEpisodeRewardData(episode);
    if (row) {
        const std::string key = worldmaprows::episodeExplain(row);
        if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->setTitle(key.c_str());
    }
    int have = 0;
    int max = 0;
    STORYMODE::GetEpisodeStarCount(episode, &have, &max);
    const _stSTORY_MODE_EP_REWARD* record = STORYMODE::GetEpisodeRewardInfo(episode);
    const bool received = record && record->Start_reward_count != 0;
    // Ready means all stars are held and the reward is not yet taken: 45 of 45 is ready, 44 of 45
    // is not, and a received reward never is.
    m_isEpisodeRewardReady = !received && have >= max;
    if (CCQ7UILayerEx* top = getLayout(tagStoryMode_WorldMap_Layout_Top)) {
        // The text is a pattern with two placeholders, filled one after the other with the stars
        // held and the most possible.
        std::string stars = PatchConfig::replaceAll(text("mg2890"), "##CurrentStar##", std::to_string(have));
        setText(top, "<_text>number", PatchConfig::replaceAll(stars, "##MaxStar##", std::to_string(max)));
        // The box button stays until the reward is received, ready or not; only the new mark and
        // the touch text depend on being ready.
        show(top->getControl("<btn>box"), !received);
        show(top->getControl("<_scene>box_d"), received);
        show(top->getControl("<_scene>check"), received);
        show(top->getControl("<_scene>new1"), m_isEpisodeRewardReady);
        show(top->getControl("<_text>touch"), m_isEpisodeRewardReady);
    }
    showEpisodeArrows();
    SetMapIcon();
}

void CStoryModeWorldMap::showEpisodeArrows() {
    if (CCQ7UILayerEx* centre = getLayout(tagStoryMode_WorldMap_Layout_Center)) {
        // A side without a neighbouring episode gets no arrow, which also makes DoMOVEEDISODE
        // refuse that direction.
        show(centre->getControl("<btn>arrow_right"), STORYMODE::GetNextEpisodeIndex(m_curEpisode) > 0);
        show(centre->getControl("<btn>arrow_left"), STORYMODE::GetPrevEpisodeIndex(m_curEpisode) > 0);
    }
}

void CStoryModeWorldMap::SetMapIcon() {
    CCQ7UILayerEx* top = getLayout(tagStoryMode_WorldMap_Layout_Top);
    if (!top) return;
    // All variants are hidden first, so the icon of the previous episode does not remain beside
    // the new one.
    for (const char* name : {"<btn>Mapicon_6", "<btn>Mapicon_6_completion", "<btn>Mapicon_8",
                             "<btn>Mapicon_8_completion"})
        show(top->getControl(name), false);
    // The episode's first stage stands for the whole episode when the board is looked up.
    const STORY_MODE_BASEINFO* base =
        STORYMODE::GetStoryModeBaseInfo(STORYMODE::GetEpisodeFirstStageIndex(m_curEpisode));
    if (!base) return;
    // Size 8 without completion is the fallback when no board or guide record is found.
    int icon = 8;
    bool completion = false;
    if (const CRgnInfo* rules = global()->getRgnInfoWithMode()) {
        if (const auto* board = rules->GetMapRgnInfo(base->Seed_type, base->MapInfo)) icon = board->iSideBlockNum;
        if (const stChannelGuideInfo* guide = rules->GetChannelGuideInfo(base->Seed_type, base->MapInfo))
            completion = guide->iFinishKind1 != 0 || guide->iFinishKind2 != 0 || guide->iFinishKind3 != 0;
    }
    // The control name is put together from both values: a side of 6 with one finish kind set
    // gives <btn>Mapicon_6_completion.
    std::string name = "<btn>Mapicon_" + std::to_string(icon);
    if (completion) name += "_completion";
    show(top->getControl(name), true);
}

void CStoryModeWorldMap::OpenPopupTextEffect() {
    CCQ7UILayerEx* bottom = getLayout(tagStoryMode_WorldMap_Layout_Bottom);
    gfx::Node* bg = bottom ? bottom->getControl("<scene>textbg") : nullptr;
    if (!bg) return;
    bg->setVisible(true);
    // Starts transparent so that FadeIn has something to do. The band is on screen for three
    // seconds in all: 0.5 in, 2 held and 0.5 out, then hidden.
    bg->setOpacity(0);
    bg->runAction(gfx::Sequence::create(gfx::FadeIn::create(0.5f), gfx::DelayTime::create(2.0f),
                                        gfx::FadeOut::create(0.5f), gfx::Hide::create()));
}

// --- special stages of the day ---

void CStoryModeWorldMap::CheckSpecialStageOpen() {
    // The icon is built anew on each call, so an older one is removed first.
    removeChildByTag(tagStoryMode_WorldMap_SpecialStageIcon, true);
    CCQ7UILayerEx* icon = CCQ7UILayerEx::simpleUI(kUiFile, "SpecialStage_icon");
    if (!icon) return;
    icon->setCommandTarget(this, &CStoryModeWorldMap::OnCommandStoryModeWorldMap);
    addChild(icon, 99, tagStoryMode_WorldMap_SpecialStageIcon);
    UpdatespecialStageIcon();
}

void CStoryModeWorldMap::UpdatespecialStageIcon() {
    CCQ7UILayerEx* icon = getLayout(tagStoryMode_WorldMap_SpecialStageIcon);
    if (!icon || !gDataFileMan) return;
    const int week = specials()->getNeedWeek();
    // While the special mode is closed there is no time to show, so the countdown is not started.
    if (!gDataFileMan->IsOpenStorySpecialMode(week)) {
        show(icon->getControl("<_text>icon_txt_s"), false);
        show(icon->getControl("<_text>time"), false);
        return;
    }
    // Writes the time once now, since the countdown's first tick comes a second later.
    UpdatespecialStageleftTime(0);
    startLeftTimeCountdown();
    show(icon->getControl("<_scene>lock"), false);
    show(icon->getControl("<_scene>speciallock"), false);
    if (gDataFileMan->IsEnabletoPlaySpecialStage(week)) {
        removeChildByTag(tagStoryMode_WorldMap_SpecialStageIcon_ef, true);
        if (CCQ7AnimationUILayerEx* glow = CCQ7AnimationUILayerEx::simpleUI(kUiFile, "SpecialStage_icon_ef")) {
            glow->aniSetPlayLoop(true);
            glow->playAnimation();
            // The glow is a child of the scene and not of the icon, so it takes over the icon's
            // position to lie on top of it.
            glow->setPosition(icon->getPosition());
            addChild(glow, 103, tagStoryMode_WorldMap_SpecialStageIcon_ef);
        }
    }
}

void CStoryModeWorldMap::startLeftTimeCountdown() {
    // The flag keeps the timer from being scheduled twice, since the icon may be updated
    // repeatedly.
    if (m_countdownOn) return;
    m_countdownOn = true;
    schedule([this](float dt) { UpdatespecialStageleftTime(dt); }, 1.0f, kCountdownKey);
}

void CStoryModeWorldMap::stopLeftTimeCountdown() {
    if (!m_countdownOn) return;
    m_countdownOn = false;
    unschedule(kCountdownKey);
}

void CStoryModeWorldMap::UpdatespecialStageleftTime(float) {
    CCQ7UILayerEx* icon = getLayout(tagStoryMode_WorldMap_SpecialStageIcon);
    const int64_t left = SecondsUntil(specials()->getEndTime(), global()->getServerTime());
    // At exactly 0 seconds the time is still shown; from -1 on the day is over and the day's data
    // is reset, even when the icon is missing.
    if (left < 0) {
        ResetStoryModeInfo();
        if (icon) show(icon->getControl("<_text>time"), false);
        return;
    }
    if (!icon) return;
    Q7String time;
    cUtil::GetTimeStr_DISPLAYTIME2(left, &time);
    setText(icon, "<_text>time", text("mg5138") + time.c_str());
    show(icon->getControl("<_text>time"), true);
}

// Starts a new day: the daily play counts go to zero, the picker is closed because it was opened
// for the old list, and then the list is made anew.
void CStoryModeWorldMap::ResetStoryModeInfo() {
    stories()->ResetDayCntStageInfo();
    if (cUiPopupLayer* popups = getPopupLayer()) popups->removeChildByTag(CStorySpecialStageMode::kTag, true);
    specials()->MakeSpecialStageInfolist();
}

void CStoryModeWorldMap::DotoOpenSpecialStage(bool fromArrival) {
    cUiPopupLayer* popups = getPopupLayer();
    if (!popups || !gDataFileMan) return;
    const int week = specials()->getNeedWeek();
    if (gDataFileMan->IsOpenStorySpecialMode(week)) {
        CStorySpecialStageMode* picker = CStorySpecialStageMode::node();
        if (!picker) return;
        // On arrival from a special stage the picker is first set up through UpdatePrevMode; when
        // opened by hand it skips that.
        if (fromArrival) picker->UpdatePrevMode();
        popups->removeChildByTag(CStorySpecialStageMode::kTag, true);
        popups->addChild(picker, 0, CStorySpecialStageMode::kTag);
        return;
    }
    // Not open yet, so the player is told which stage opens it. The index holds the episode in its
    // thousands: 3015 gives 3 and 15.
    const int opener = gDataFileMan->GetOpenStorySpecialMode(0);
    std::string message = PatchConfig::replaceAll(text("mg5300"), "##NUM1##", std::to_string(opener / 1000));
    message = PatchConfig::replaceAll(message, "##NUM2##", std::to_string(opener % 1000));
    CCQ7UILayerEx* icon = getLayout(tagStoryMode_WorldMap_SpecialStageIcon);
    gfx::Node* button = icon ? icon->getControl("<btn>special") : nullptr;
    if (!button) {
        cMessageBox::ShowMessageBox(0, "mg5300", "mg5299");
        return;
    }
    cSimpleBalloon* balloon =
        cSimpleBalloon::showWithNodeCustom(button, message.c_str(), kSpecialBalloonTag, kUiFile, "help_balloon", 7, 3,
                                           nullptr);
    if (!balloon) return;
    const gfx::Size size = button->getContentSize();
    const gfx::Vec2 at = balloon->getPosition();
    // Moves the balloon left by half the button's width less 8, and up by half the difference in
    // height. With a button of 100 by 80 and a balloon 60 high, that is 42 to the left and 10 up.
    balloon->setPosition(gfx::Vec2(at.x - size.width / 2 + 8,
                                   at.y + size.height / 2 - balloon->getContentSize().height / 2));
}

// --- messages ---

void CStoryModeWorldMap::OnReceive(char* message, int id, int length) {
    // Other ids are ignored here. For 25116 the message body is not passed on, and for 17006 only
    // its length is.
    switch (id) {
        case 18045: handleStageStart(message, length); return;
        case 18048: OnSC_STORY_MODE_EP_REWARD(message, length); return;
        case 25116: handleChargeCount(); return;
        case 17006: handlePlayerRecord(length); return;
        default: return;
    }
}

void CStoryModeWorldMap::handleStageStart(const char* message, int length) {
    CSC_STORY_STAGE_START start;
    // A message that cannot be read is dropped before any state is changed.
    if (!start.Get(const_cast<char*>(message), length)) return;
    const long long uid = *start.Field<0>();
    const int stage = *start.Field<1>();
    const long long loginTime = *start.Field<3>();
    const long long startTime = *start.Field<4>();
    const bool arcade = *start.Field<5>() != 0;
    // Raised before the start so that Back is blocked. After a successful start it stays raised
    // until StartScene lowers it.
    m_isStartPending = true;
    if (stories()->StartStoryMode(stage, uid, loginTime, startTime, arcade)) return;
    // The start was refused or failed, so Back works again and the popup's close button is
    // enabled; otherwise the player would be stuck in the popup.
    m_isStartPending = false;
    cUiPopupLayer* popups = scenes() ? scenes()->getCurScenePopupLayer() : nullptr;
    auto* popup = popups ? dynamic_cast<CCQ7UILayer*>(popups->getChildByTag(tagStoryMode_WorldMap_StartInfoPopup))
                         : nullptr;
    if (auto* close = popup ? dynamic_cast<CCQ7MenuItemSprite*>(popup->getControl("<btn>close")) : nullptr)
        close->setEnabled(true);
}

void CStoryModeWorldMap::OnSC_STORY_MODE_EP_REWARD(const char* data, int size) {
    CCommMsg msg;
    _stSTORY_MODE_EP_REWARD record{};
    int32_t result = 0;
    // The reads follow the order in the message, record first and then result. If one comes up
    // short, nothing is stored.
    if (!msg.GetHeader(const_cast<char*>(data), size) || !msg.TakeData(&record, sizeof(record)) ||
        !msg.TakeData(&result, sizeof(result)))
        return;
    // The record is kept even when the result is not positive; only the popup and the marks need a
    // granted reward.
    stories()->SetEpisodeInfo(&record);
    if (result <= 0) return;
    m_isEpisodeRewardReady = false;
    CreatePopupEpisodeReward();
    if (CCQ7UILayerEx* top = getLayout(tagStoryMode_WorldMap_Layout_Top)) {
        // The header is switched to received by hand, with the same controls that BuildEspInfoUi
        // sets.
        show(top->getControl("<_scene>box_d"), true);
        show(top->getControl("<_scene>check"), true);
        show(top->getControl("<_scene>new1"), false);
        show(top->getControl("<_text>touch"), false);
    }
}

void CStoryModeWorldMap::handleChargeCount() {
    cUiPopupLayer* popups = scenes() ? scenes()->getCurScenePopupLayer() : nullptr;
    if (!popups) return;
    int group = 0;
    if (auto* charge = dynamic_cast<cChargeCntPopup*>(popups->getChildByTag(cChargeCntPopup::kTag))) {
        // The message does not carry the group here, so it comes from the open popup and must be
        // read before that popup is removed. Without the popup nothing is charged.
        group = charge->getWeekGroup();
        popups->removeChildByTag(cChargeCntPopup::kTag, true);
    }
    if (group < 1 || !gDataFileMan) return;
    const _stSTORY_STAGE_INFO_SPECIAL* stored = specials()->GetSpecialStageInfo(group);
    if (!stored) return;
    // Works on a copy, so the stored record changes only through AddSpecialStageInfo.
    _stSTORY_STAGE_INFO_SPECIAL record = *stored;
    // The price is the row of the tickets held before this one was bought.
    const _STORYMODE_CHARGENUMBER* price = gDataFileMan->GetStorySpecialModeChargeNumber(record.nAddDayTicket);
    const int64_t value = price ? price->nValue : 0;
    // Must come after the price lookup: with 2 tickets held, row 2 gives the price and the count
    // then becomes 3.
    ++record.nAddDayTicket;
    specials()->AddSpecialStageInfo(&record, false, false);
    if (auto* picker = dynamic_cast<CStorySpecialStageMode*>(popups->getChildByTag(CStorySpecialStageMode::kTag)))
        picker->UpdateAfterCharge();
    // A missing price row gives a value of 0, and then the coins are left alone.
    if (cPlayer* me = value > 0 ? global()->GetMyPlayerInfo() : nullptr) {
        const int64_t coins = me->UI.Coin;  // packed field
        // The balance stops at zero: 80 coins less 50 leave 30, while 30 less 50 leave 0.
        me->UI.Coin = coins > value ? coins - value : 0;
    }
    if (scenes()) scenes()->updateCurrentScene(static_cast<eVantorDataType>(13), nullptr);
}

void CStoryModeWorldMap::handlePlayerRecord(int length) {
    // Only the length is checked here; the record itself is not read from the message.
    if (length < static_cast<int>(CCommMsg::kHeaderSize) + kUserInfoSize) return;
    cUiPopupLayer* popups = scenes() ? scenes()->getCurScenePopupLayer() : nullptr;
    auto* pick = popups ? dynamic_cast<cPickCharacterPopup*>(popups->getChildByTag(cPickCharacterPopup::kTag))
                        : nullptr;
    cPlayer* me = global()->GetMyPlayerInfo();
    // The start waits until the player's equipped card is the one picked in the popup. A record
    // that arrives for another reason, or with nothing picked, changes nothing.
    if (!pick || !me || pick->getPickedUid() == 0 || me->getEquipCardUID() != pick->getPickedUid()) return;
    pick->DotoStart();
}
