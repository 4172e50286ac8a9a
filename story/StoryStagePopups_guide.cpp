// @file The special bonus guide and the mission information popup of a normal story stage.
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Event.h"
#include "host/engine/Menu.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "story/StoryPopupSupport.h"
#include "story/StoryStagePopups.h"
#include "text/NodeHelpers.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/DPADController_JSON.h"
#include "ui/cLayout.h"

namespace STORYMODE {
namespace {

using popups::after;
using popups::fixed;

const char* const kFile = "spr/StoryMode.q7spr";
const char* const kIngameFile = "spr/storymode_ingame.q7spr";
constexpr float kSlide = 0.5f;
constexpr int kSoundButton = 7;
constexpr int kKeyBack = 6;
constexpr int kPadConfirm = 1004;
constexpr int kIntroTag = 1;
constexpr int kBonusTag = 2;
// The bonus animation loops between 1.5 and 2.6 seconds. The start doubles as the delay after
// which EffectStep2 allows closing, and as the point at which EffectStepDone enters the animation.
constexpr float kBonusLoopStart = 1.5f;
constexpr float kBonusLoopEnd = 2.6f;
constexpr float kAutoPlayWait = 4.5f;

int conditionType(const _STORYMODE_SUBINFO* row, int kind) { return row->SpecialBonus[kind].type; }

// Null when there is no row or no story manager; the reader of the record takes null as nothing
// achieved before.
const _stSTORY_STAGE_INFO* progressOf(const _STORYMODE_SUBINFO* row) {
    const CStoryModeManager* stories = cSingleton<CStoryModeManager>::getInstance();
    return stories && row ? stories->GetStageInfo(row->StoryModeIndex) : nullptr;
}

// A menu item answers with its own enabled state. A node of another kind counts as enabled by
// merely existing, and null counts as disabled.
bool enabledButton(gfx::Node* node) {
    auto* item = dynamic_cast<gfx::MenuItem*>(node);
    return item ? item->isEnabled() : node != nullptr;
}

cMapBase* controller() {
    const CInGameData* data = cSingleton<CInGameData>::getInstance();
    CSceneGame* scene = data ? data->getGameScene() : nullptr;
    return scene ? scene->getMapProcess() : nullptr;
}

/// Moves the node to x in the slide time while fading it with its children.
void slide(gfx::Node* node, float x, unsigned char opacity) {
    // Stops a slide still in progress, so a quick change between open and closed does not leave
    // two moves pulling at the same node.
    node->stopAllActions();
    auto* move = gfx::EaseElasticOut::create(gfx::MoveTo::create(kSlide, gfx::Vec2(x, node->getPositionY())), 1.0f);
    node->runAction(gfx::Spawn::create(move, CCQ7RecurseFadeTo::create(kSlide, opacity, false)));
}

}  // namespace

// ---- the guide ----

CGameGuideSpecialBonus::CGameGuideSpecialBonus() = default;

CGameGuideSpecialBonus::~CGameGuideSpecialBonus() { m_listSpeicialBonusKind.clear(); }

CGameGuideSpecialBonus* CGameGuideSpecialBonus::createPopup() {
    return gfx::init_autorelease(new (std::nothrow) CGameGuideSpecialBonus(),
                                 [](CGameGuideSpecialBonus* made) { return made->initPopup(); });
}

// Runs the plain init and not initPopup, so the result has no layout loaded and no slide positions
// measured.
CGameGuideSpecialBonus* CGameGuideSpecialBonus::node() {
    return gfx::init_autorelease(new (std::nothrow) CGameGuideSpecialBonus(),
                                 [](CGameGuideSpecialBonus* made) { return made->init(); });
}

bool CGameGuideSpecialBonus::initPopup() {
    if (!initWithMultiSceneOfFile(kFile, "storymode_game", false, kPopupOpenActionType_None)) return false;
    adjustUINodeToPivot(false);
    enableAutoCloseByTouch(false, false);
    setPopupCloseActionType(kPopupCloseActionType_None);
    const float width = getUINode() ? getUINode()->getContentSize().width : getContentSize().width;
    // Each pair holds the closed x first and the open x second, one layout width further right.
    // With x = -300 and a width of 300 the panel slides between -300 and 0. This must be measured
    // before the first slide moves the nodes.
    if (gfx::Node* bg = getControl("<scene>bg")) m_bgPos = {bg->getPositionX(), bg->getPositionX() + width};
    for (int star = 1; star <= 3; ++star)
        if (gfx::Node* node = getControl(STRINGUTIL::printed("<scene>star%02d_s", star)))
            m_starPos = {node->getPositionX(), node->getPositionX() + width};
    UpdateUI();
    UpdateAniVisible(false);
    return true;
}

void CGameGuideSpecialBonus::UpdateUI() {
    const _STORYMODE_SUBINFO* row = GetStoryModeSubInfo();
    if (!row) return;
    popups::setLabel(this, "<_text>explain_win", popups::tableText(fixed(row->WinConditionText)));
    UpdateSpecialUI(-1);
}

// A filter of -1 refreshes the three bonuses; another value refreshes those whose condition type
// equals it, which may be several or none.
void CGameGuideSpecialBonus::UpdateSpecialUI(int filter) {
    const _STORYMODE_SUBINFO* row = GetStoryModeSubInfo();
    if (!row) return;
    for (int kind = 0; kind < 3; ++kind)
        if (filter == -1 || conditionType(row, kind) == filter) UpdateSpecialUI(row, progressOf(row), kind);
}

void CGameGuideSpecialBonus::updateKind(int kind) {
    const _STORYMODE_SUBINFO* row = GetStoryModeSubInfo();
    if (row) UpdateSpecialUI(row, progressOf(row), kind);
}

// Bit number kind is tested in both masks: a current mask of 5 means that bonuses 0 and 2 are won
// in this game. Won now shows the star at full opacity, won in an earlier game shows it at 100,
// and neither hides it. One of the two labels is visible at a time, and just that one gets the
// text.
void CGameGuideSpecialBonus::UpdateSpecialUI(const _STORYMODE_SUBINFO* row, const _stSTORY_STAGE_INFO* record,
                                             int kind) {
    if (!row || kind < 0 || kind > 2) return;
    const bool now = ((GetBitFlag_CurrentSpecialBonus() >> kind) & 1) != 0;
    const bool before = record && ((record->nScore >> kind) & 1) != 0;
    std::string text;
    GetSpecialBonusTextAddCount(text, kind, row, true);
    if (auto* done = getControlAsCCQ7Font(STRINGUTIL::printed("<_text>win_%02d", kind + 1).c_str())) {
        if (now) done->setText(text.c_str());
        done->setVisible(now);
    }
    if (auto* open = getControlAsCCQ7Font(STRINGUTIL::printed("<_text>win_%02d_not", kind + 1).c_str())) {
        if (!now) open->setText(text.c_str());
        open->setVisible(!now);
    }
    if (gfx::Node* star = getControl(STRINGUTIL::printed("<scene>star%02d_s", kind + 1))) {
        if (now) {
            star->setVisible(true);
            star->setOpacity(255);
            // The user value remembers the star's opacity. UpdateStarIcon fades the star to 0 on
            // closing and needs this number to bring it back to the right strength on opening.
            star->setUserValue(255);
        } else if (before) {
            star->setOpacity(100);
            star->setUserValue(100);
        } else {
            star->setVisible(false);
        }
    }
}

// With all set, the bonuses whose bit is clear in bits are refreshed and the others are left as
// they look now. For bits = 2, bonuses 0 and 2 are refreshed and 1 keeps its old look. Without
// all, type is the filter of UpdateSpecialUI.
void CGameGuideSpecialBonus::UpdateUIAndEffect(bool all, int type, int bits) {
    if (!all) {
        UpdateSpecialUI(type);
        return;
    }
    for (int kind = 0; kind < 3; ++kind)
        if (((bits >> kind) & 1) == 0) updateKind(kind);
}

// Slides the panel in or out. On opening, the background is made visible before it moves and the
// close button is held back until the slide is over. On closing, the background stays visible
// during the slide and is hidden after it by UpdateAniVisible.
void CGameGuideSpecialBonus::UpdateViewType(bool open, bool) {
    if (open) {
        UpdateVisible(true);
        if (gfx::Node* close = getControl("<_btn>close")) close->setVisible(false);
    }
    if (gfx::Node* bg = getControl("<scene>bg")) {
        slide(bg, open ? m_bgPos.second : m_bgPos.first, open ? 255 : 0);
        UpdateStarIcon(open);
        after(this, kSlide, [this, open] { UpdateAniVisible(open); });
    }
    if (gfx::Node* guide = getControl("<_btn>guide")) guide->setVisible(open);
    // Set before UpdateButtonStarCount, which reads it to decide whether the star counter beside
    // the closed panel is shown.
    m_open = open;
    UpdateButtonStarCount();
}

void CGameGuideSpecialBonus::UpdateStarIcon(bool open) {
    for (int index = 1; index <= 3; ++index) {
        gfx::Node* star = getControl(STRINGUTIL::printed("<scene>star%02d_s", index));
        if (!star) continue;
        // The clamp comes before the narrowing cast, because a value such as 300 would otherwise
        // wrap to 44.
        const auto remembered = static_cast<unsigned char>(std::clamp<std::int64_t>(star->getUserValue(), 0, 255));
        slide(star, open ? m_starPos.second : m_starPos.first, open ? remembered : 0);
    }
}

void CGameGuideSpecialBonus::UpdateVisible(bool open) {
    if (gfx::Node* button = getControl("<btn>open")) button->setVisible(!open);
    if (gfx::Node* bg = getControl("<scene>bg")) bg->setVisible(open);
}

void CGameGuideSpecialBonus::UpdateAniVisible(bool open) {
    UpdateVisible(open);
    if (gfx::Node* close = getControl("<_btn>close")) close->setVisible(true);
}

// The counter is seen while the panel is closed and is not updated while it is open; closing calls
// this again and brings it up to date. No stars removes the sprite, an existing sprite just
// changes its scene, for example to star_02, and otherwise a new one is made.
void CGameGuideSpecialBonus::UpdateButtonStarCount() {
    gfx::Node* layer = getControl("<_layer>star");
    if (!layer) return;
    layer->setVisible(!m_open);
    if (m_open) return;
    const int stars = GetAchieve_StarCount(GetBitFlag_CurrentSpecialBonus());
    gfx::Node* shown = layer->getChildByTag(tagStoryMode_Effect_SpecialBonus_StartLayer);
    if (stars <= 0) {
        if (shown) shown->removeFromParent();
        return;
    }
    const std::string scene = STRINGUTIL::printed("star_%02d", stars);
    if (auto* sprite = dynamic_cast<CCQ7SpriteACT*>(shown)) {
        sprite->setMultiSceneWithName(scene.c_str());
        return;
    }
    if (shown) shown->removeFromParent();
    if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(kFile, scene.c_str())) {
        layer->addChild(sprite, 0, tagStoryMode_Effect_SpecialBonus_StartLayer);
        sprite->playAnimation();
    }
}

void CGameGuideSpecialBonus::SetViewOpen() {
    if (!m_open) UpdateViewType(true);
}

void CGameGuideSpecialBonus::SetViewClose() {
    if (m_open) UpdateViewType(false);
}

void CGameGuideSpecialBonus::SetViewInverse() { UpdateViewType(!m_open); }

// Closes the panel if one of the complete effects marked it for closing. The mark is spent here,
// and onCommand drops it when the player uses a button, so a view the player chose is not closed.
void CGameGuideSpecialBonus::SetViewAutoClose() {
    if (!m_autoClose) return;
    m_autoClose = false;
    SetViewClose();
}

// The refresh must come before SetEffectStartVisibleList, since it makes the open labels visible
// and would cancel their staggered entrance.
void CGameGuideSpecialBonus::SetEffectStartOpen() {
    UpdateSpecialUI(-1);
    SetViewOpen();
    SetEffectStartBg();
    SetEffectStartVisibleList();
}

void CGameGuideSpecialBonus::SetEffectStartBg() {
    gfx::Node* layer = getControl("<_layer>visibleeffect");
    if (!layer) return;
    if (CCQ7SpriteACT* tap = popups::playOnce(kIngameFile, "Stage_tap")) {
        layer->addChild(tap);
        tap->timeToSayGoodbye(tap->aniGetLength());
    }
}

void CGameGuideSpecialBonus::SetEffectStartVisibleList() {
    for (int index = 0; index < 3; ++index) {
        gfx::Node* text = getControl(STRINGUTIL::printed("<_text>win_%02d_not", index + 1));
        if (!text) continue;
        text->setOpacity(0);
        text->setVisible(false);
        // The lines appear one after another, at 0.8, 1.12 and 1.44 seconds, each fading in over
        // 0.2 seconds.
        text->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.8f + 0.32f * static_cast<float>(index)),
                                              gfx::Show::create(), gfx::FadeTo::create(0.2f, 255)));
    }
}

// Closes the panel and then makes onCommand and onKeyReleased ignore the player until
// SetHoldClear.
void CGameGuideSpecialBonus::SetHold() {
    SetViewClose();
    m_hold = true;
}

void CGameGuideSpecialBonus::SetHoldClear() {
    gfx::Node* layer = getControl("<_layer>star");
    if (!layer) return;
    if (CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(kFile, "Storymode_QuestClose_eft_icon")) {
        const gfx::Size size = layer->getContentSize();
        effect->setPosition(size.width / 2, size.height / 2);
        effect->setVolatilize(true);
        effect->playAnimation();
        // Takes away an effect left from an earlier call, so that one at most plays on the
        // counter.
        layer->removeChildByTag(tagStoryMode_Effect_SpecialBonus_StartEffet, true);
        layer->addChild(effect, tagStoryMode_Effect_SpecialBonus_StartEffet,
                        tagStoryMode_Effect_SpecialBonus_StartEffet);
    }
    // The star count changes half a second into the effect and not at its start.
    after(this, 0.5f, [this] { UpdateButtonStarCount(); });
    m_hold = false;
}

// Plays the success marks for the bonuses gathered in the list, one after another. For three valid
// entries the marks start at 0.15, 0.40 and 0.65 seconds, and the matching line and star change
// 0.5 seconds after each mark. Entries that are skipped do not use up a time step.
void CGameGuideSpecialBonus::SetEffectCompleteList() {
    SetViewOpen();
    m_autoClose = true;
    float delay = 0.15f;
    for (int kind : m_listSpeicialBonusKind) {
        if (kind < 0 || kind > 2) continue;  // a script's number that names none of the three bonuses
        gfx::Node* layer = getControl(STRINGUTIL::printed("<_layer>eft_success%02d", kind + 1));
        if (!layer) continue;
        if (CCQ7SpriteACT* mark = CCQ7SpriteACT::spriteMultiSceneWithFile(kFile, "storymode_success")) {
            mark->setVolatilize(true);
            mark->setVisible(false);
            layer->addChild(mark);
            after(mark, delay, [mark] {
                mark->setVisible(true);
                mark->playAnimation();
            });
        }
        // kind is captured by value because the list is emptied at the end of this method, before
        // the delayed call runs.
        after(this, delay + 0.5f, [this, kind] { updateKind(kind); });
        delay += 0.25f;
    }
    m_listSpeicialBonusKind.clear();
}

// The skipped form of SetEffectCompleteList: it reaches the same final texts and stars at once,
// and first removes marks and the counter effect that may still be playing.
void CGameGuideSpecialBonus::SetEffectDoneCompleteList() {
    SetViewOpen();
    m_autoClose = true;
    if (gfx::Node* layer = getControl("<_layer>star"))
        layer->removeChildByTag(tagStoryMode_Effect_SpecialBonus_StartEffet, true);
    for (int kind : m_listSpeicialBonusKind) {
        if (kind < 0 || kind > 2) continue;  // as above
        if (gfx::Node* layer = getControl(STRINGUTIL::printed("<_layer>eft_success%02d", kind + 1))) layer->removeAllChildren();
        updateKind(kind);
    }
    m_listSpeicialBonusKind.clear();
}

// World position at which the mission popup aims its flight. With the panel open it is the left
// edge of the win text at half height, otherwise the centre of the star counter. A missing control
// gives the zero point.
gfx::Vec2 CGameGuideSpecialBonus::GetSpecialBonusGuideStarLayerPosition() {
    if (m_open) {
        gfx::Node* text = getControl("<_text>explain_win");
        return text ? text->convertToWorldSpace(gfx::Vec2(1.0f, text->getContentSize().height / 2)) : gfx::Vec2();
    }
    gfx::Node* layer = getControl("<_layer>star");
    if (!layer) return gfx::Vec2();
    const gfx::Size size = layer->getContentSize();
    return layer->convertToWorldSpace(gfx::Vec2(size.width / 2, size.height / 2));
}

void CGameGuideSpecialBonus::onCommand(gfx::Node*, const char* command) {
    if (!command || !INGAME::BOARD::IsGameTouchEnable() || m_hold) return;
    if (!popups::takeCommand(command, kSoundButton)) return;
    const std::string name = command;
    if (name == "<btn>open" || name == "<_btn>close") {
        // From here on the player decides about the view, so a pending automatic close is called
        // off.
        m_autoClose = false;
        SetViewInverse();
    }
}

void CGameGuideSpecialBonus::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    if (!INGAME::BOARD::IsGameTouchEnable() || m_hold || !m_open) return;
    SetViewClose();
    // The back key is held from other listeners just when it has closed the panel; in the other
    // cases they still get it.
    if (event) event->stopPropagation();
}

bool CGameGuideSpecialBonus::onPadKeyState(int, bool, float) { return false; }

void CGameGuideSpecialBonus::focusButton(const char* name) {
    gfx::Node* button = getControl(name);
    if (!enabledButton(button)) return;
    INGAME::KEYPAD::IActionDisplayTargetBtn(button);
    setFocusIndex(0);
}

// While the panel is open, keys 1010 to 1013 keep the focus on its close button and are consumed.
// While it is closed, the first press focuses the open button and sets the index to 0; the next
// one returns false and so leaves the key to the caller. Confirm is consumed even if the button is
// missing or disabled.
bool CGameGuideSpecialBonus::onIngamePadKeyState(int key, bool) {
    if (key >= 1010 && key <= 1013) {
        if (m_open) {
            focusButton("<_btn>close");
            return true;
        }
        if (getFocusIndex() == 0) return false;
        focusButton("<btn>open");
        return true;
    }
    if (key == kPadConfirm) {
        gfx::Node* button = getControl(m_open ? "<_btn>close" : "<btn>open");
        if (button && enabledButton(button)) DPAD_UTIL::pressAt(DPAD_UTIL::worldCentreOf(button));
        return true;
    }
    return false;
}

// ---- the mission information ----

CMissionInformationPopup* CMissionInformationPopup::createPopup_MissionInformation() {
    return gfx::init_autorelease(new (std::nothrow) CMissionInformationPopup(),
                                 [](CMissionInformationPopup* made) { return made->InitPopup(); });
}

bool CMissionInformationPopup::InitPopup() {
    if (!initWithMultiSceneOfFile(kFile, "storymode_talkbase", false, kPopupOpenActionType_None)) return false;
    setPopupCloseActionType(kPopupCloseActionType_None);
    enableAutoCloseByTouch(true, true);
    setKeypadEnabled(true);
    // EffectStep2 keeps the longest queue seen so far in the user value, so it has to start at 0.
    setUserValue(0);
    SetSkipFunc();
    return true;
}

// The keys are the step numbers given to UpdateFunction: 0 comes from SetSpecialBonusKind and 1
// from EffectStep1. Steps 2 and 3 are registered as skip points and are the quick forms of showing
// a bonus and of closing.
void CMissionInformationPopup::SetSkipFunc() {
    stepFunctions.emplace(0, [this] { EffectStep1(); });
    stepFunctions.emplace(1, [this] { EffectStep2(); });
    stepFunctions.emplace(2, [this] { EffectStepDone(); });
    stepFunctions.emplace(3, [this] { CloseEffectDone(); });
    skipPoints.push_back(2);
    skipPoints.push_back(3);
}

// Adds one queue entry per set bit, so bits = 5 queues bonuses 0 and 2. The sequence is started
// just when the queue was empty before; otherwise the new entries wait for CloseEffect to reach
// them.
void CMissionInformationPopup::SetSpecialBonusKind(int bits) {
    const bool wasEmpty = m_listSpeicialBonusKind.empty();
    for (int kind = 0; kind < 3; ++kind)
        if ((bits >> kind) & 1) m_listSpeicialBonusKind.push_back(kind);
    if (wasEmpty && !m_listSpeicialBonusKind.empty()) UpdateFunction(0, 0.0f, this);
}

void CMissionInformationPopup::EffectStep1() {
    CCQ7AnimationUILayerEx* intro = CCQ7AnimationUILayerEx::createGameUI(kIngameFile, "Quest_success");
    if (!intro) return;
    // Type 1 lets a tap during the intro go to ProcessSkip through closePopup.
    m_closeType = 1;
    cLayout::addPositionByAnchor(intro, cLayout::eVerticalAnchor_Center);
    intro->playAnimation();
    addChild(intro, 0, kIntroTag);
    UpdateFunction(1, intro->aniGetLength(), this);
}

// Builds the layer for the bonus at the head of the queue, removes that entry and passes it on to
// the guide for its own effect. The layer is created first, so a failure leaves the queue as it
// was. With an empty queue the layer comes back without its label set. The caller has to add it as
// a child.
CCQ7AnimationUILayerEx* CMissionInformationPopup::showFirstKind() {
    const _STORYMODE_SUBINFO* row = GetStoryModeSubInfo();
    if (!row) return nullptr;
    CCQ7AnimationUILayerEx* bonus = CCQ7AnimationUILayerEx::createGameUI(kIngameFile, "Quest_success_1");
    if (!bonus) return nullptr;
    cLayout::addPositionByAnchor(bonus, cLayout::eVerticalAnchor_Center);
    if (!m_listSpeicialBonusKind.empty()) {
        const int kind = m_listSpeicialBonusKind.front();
        std::string text;
        GetSpecialBonusTextAddCount(text, kind, row, false);
        popups::setLabel(bonus, "<_text>sub_mission2", text);
        m_listSpeicialBonusKind.erase(m_listSpeicialBonusKind.begin());
        if (CGameGuideSpecialBonus* guide = GetGuideSpecialBonusPopup()) guide->AddCompleteSpecialBonusKind(kind);
    }
    return bonus;
}

void CMissionInformationPopup::EffectStep2() {
    if (m_listSpeicialBonusKind.empty()) return;
    removeChildByTag(kIntroTag, true);
    removeChildByTag(kBonusTag, true);
    // Comes before the delayed calls below are set up, because it ends the actions running on this
    // popup, new ones included.
    stopAllActions();
    enableAutoCloseByTouch(false, false);
    const auto count = static_cast<std::int64_t>(m_listSpeicialBonusKind.size());
    // With three queued bonuses the first pass sees 3 > 0, stores 3 and allows skipping. The next
    // pass sees 2 > 3 fail, so taps are ignored until SetCloseOn. Bonuses added later allow
    // skipping again once the queue grows past the stored size.
    if (count > getUserValue()) {
        setUserValue(count);
        m_closeType = 1;
    } else {
        m_closeType = 0;
    }
    CCQ7AnimationUILayerEx* bonus = showFirstKind();
    if (!bonus) return;
    bonus->playAnimation();
    bonus->SetSectionLoop(true, kBonusLoopStart, kBonusLoopEnd);
    addChild(bonus, 0, kBonusTag);
    after(this, kBonusLoopStart, [this] { SetCloseOn(); });
    const cRoom* room = cSingleton<cRoom>::getInstance();
    cPlayer* seat = room ? const_cast<cRoom*>(room)->GetPlayerInfo(0) : nullptr;
    // By 4.5 seconds SetCloseOn has run at 1.5 and set type 2, which CloseEffect accepts. The
    // popup thus moves on without a tap when seat 0 has this auto play value.
    if (seat && seat->Ps.cAutoPlay == 2) after(this, kAutoPlayWait, [this] { CloseEffect(); });
}

void CMissionInformationPopup::SetCloseOn() {
    m_closeType = 2;
    enableAutoCloseByTouch(true, true);
}

// m_closeType decides what a close request means. 0 ignores it, 1 and 3 hand it to ProcessSkip, 2
// goes on through CloseEffect, and 4 falls to the default and really closes. Code that wants the
// popup gone must therefore set 4 first.
void CMissionInformationPopup::closePopup(gfx::FiniteTimeAction* action) {
    switch (m_closeType) {
    case 0:
        return;
    case 1:
    case 3:
        ProcessSkip(this, m_closeType);
        return;
    case 2:
        CloseEffect();
        return;
    default:
        CCQ7PopupEx::closePopup(action);
    }
}

bool CMissionInformationPopup::onPadKeyState(int key, bool pressed, float time) {
    if (key != kPadConfirm) return CCQ7PopupEx::onPadKeyState(key, pressed, time);
    if (pressed) closePopup();
    return true;
}

// Shows the next queued bonus, or, when none is left, lets the popup fly into the guide's star
// counter. From the start of the flight, taps are ignored for 0.3 seconds and can skip after that.
// The move starts at 0.8, the guide's hold is lifted at 1.1 and CloseEffectEnd runs at 1.2.
void CMissionInformationPopup::CloseEffect() {
    const CInGameData* data = cSingleton<CInGameData>::getInstance();
    CGameGuideSpecialBonus* guide = GetGuideSpecialBonusPopup();
    if (!data || !data->getGameScene()) return;
    switch (m_closeType) {
    case 4:
        closePopup();
        return;
    case 1:
    case 2:
        break;
    default:
        return;
    }
    if (!m_listSpeicialBonusKind.empty()) {
        EffectStep2();
        return;
    }
    // Blocks a second call from a tap or from the auto play timer, which would start the flight
    // twice.
    m_closeType = 0;
    if (!guide) {
        CloseEffectEnd();  // nothing to fly into: the game must not stay stopped
        return;
    }
    if (auto* bonus = dynamic_cast<CCQ7AnimationUILayerEx*>(getChildByTag(kBonusTag))) bonus->SetSectionLoopSkip();
    const gfx::Size size = getContentSize();
    const gfx::Vec2 star = guide->GetSpecialBonusGuideStarLayerPosition();
    // Half the popup's size is taken off so that its middle lands on the star. For a size of 800
    // by 600 and a star at (100, 500) the target is (-300, 200).
    const gfx::Vec2 target(star.x - size.width / 2, star.y - size.height / 2);
    after(this, 1.1f, [] {
        // The guide is looked up again and not captured, since it may be gone 1.1 seconds later.
        if (CGameGuideSpecialBonus* shown = GetGuideSpecialBonusPopup()) shown->SetHoldClear();
    });
    after(this, 0.3f, [this] { m_closeType = 3; });
    runAction(gfx::Sequence::create(
        gfx::DelayTime::create(0.8f),
        gfx::Spawn::create(gfx::MoveTo::create(0.4f, target), gfx::ScaleTo::create(0.4f, 0.0f)),
        gfx::CallFunc::create([this] { CloseEffectEnd(); })));
}

// The popup is hidden but lives on for 0.6 seconds to run its delayed close. Meanwhile the guide
// plays its success marks, and the map controller, if there is one, is told about the mission stop
// flag.
void CMissionInformationPopup::CloseEffectEnd() {
    setVisible(false);
    if (CGameGuideSpecialBonus* guide = GetGuideSpecialBonusPopup()) guide->SetEffectCompleteList();
    if (cMapBase* map = controller())
        map->NET_STORY_EFFECT_SKIP(600, nullptr, eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS, false, false);
    after(this, 0.6f, [this] {
        m_closeType = 4;
        closePopup();
    });
}

// Replaces the intro or the running bonus by the next bonus, entering its animation at 1.5 seconds
// where the loop begins. Taps are ignored for 0.2 seconds, so the one that caused the skip does
// not close the new display as well.
void CMissionInformationPopup::EffectStepDone() {
    m_closeType = 0;
    removeChildByTag(kIntroTag, true);
    removeChildByTag(kBonusTag, true);
    after(this, 0.2f, [this] { SetCloseOn(); });
    CCQ7AnimationUILayerEx* bonus = showFirstKind();
    if (!bonus) return;
    bonus->aniSetCurrentTime(kBonusLoopStart);
    bonus->playAnimation();
    bonus->SetSectionLoop(true, kBonusLoopStart, kBonusLoopEnd);
    addChild(bonus, 0, kBonusTag);
}

void CMissionInformationPopup::CloseEffectDone() {
    // Types 0 to 2 mean that the closing flight has not reached the point where it may be skipped,
    // so nothing is cut short.
    if (m_closeType < 3) return;
    // Set before closePopup below, which with type 3 would go to ProcessSkip again and not close.
    m_closeType = 4;
    setVisible(false);
    if (CGameGuideSpecialBonus* guide = GetGuideSpecialBonusPopup()) guide->SetEffectDoneCompleteList();
    if (cMapBase* map = controller())
        map->NET_STORY_EFFECT_SKIP(0, nullptr, eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS, false, false);
    closePopup();
}

}  // namespace STORYMODE
