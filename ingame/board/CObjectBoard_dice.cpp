// @file The board's dice: the button sets with their gauge and visible states, the throws of the 3D dice, the
// boss and bomb dice, the control effect and the dice control environment.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "core/cGlobal.h"
#include "core/cSingleton.h"
#include "core/cSoundManager.h"
#include "data/GlobalDataManager.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Layer.h"
#include "host/render/Q7Log.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBoardTelegrams.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/cDiceMenu.h"
#include "ingame/board/cDiceObject.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cTervaniaMap.h"
#include "ingame/scene/CSceneGame.h"
#include "net/cNet.h"
#include "rules/cCiceroneAi.h"
#include "script/CScriptMgr.h"
#include "script/cScriptSystem.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "text/RandomValue.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

// Tag under which the background child must already be on the board when buttons are made. PlaceOf
// reads the layout from it; without it an item keeps the position and touch area it was created
// with.
constexpr int kBackgroundTag = 5041;
// MakeThrowDice removes children with these two tags before adding a new pair, so a throw replaces
// the dice of the previous one.
constexpr int kFirstDieTag = 5256, kSecondDieTag = 5257;
constexpr int kDiceZOrder = 2009;
constexpr int kNumberTag = 5261, kWeakPointTag = 5262, kNumberZOrder = 2012;
constexpr int kCountPopupTag = 100;
constexpr int kArrowTag = 226, kArrowTouchTag = 227, kBorderFrontTag = 228;
constexpr int kGatherFrontTag = 229, kGatherBackTag = 230;
// Children of the gauge node. The four values must stay consecutive, because appear() hides them
// with a loop running from kGaugeBackTag to kGaugeArrowTag.
constexpr int kGaugeBackTag = 101, kGaugeEffectTag = 102, kGaugeControlTag = 103, kGaugeArrowTag = 104;
constexpr int kLightTag = 5259;
constexpr const char* kDiceBaseFile = "spr/GameBtnDiceBase.q7spr";
constexpr const char* kDiceAttackFile = "spr/GameBtnDiceAttack.q7spr";
constexpr const char* kBorderFile = "spr/GameBtnDice.q7spr";
constexpr const char* kGaugeFile = "spr/GameDiceGage.q7spr";
constexpr const char* kNumberFile = "spr/GameEffectDiceNum.q7spr";

cPlayer* Me() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }
cRoom* Room() { return cSingleton<cRoom>::sharedClass(); }
int Draw(int low, int high) { return static_cast<int>(RANDOM_VALUE::generate(low, high)); }
std::string MapFile(const char* file) { return CCQ7SpriteACT::GetFileNameByMap(file).c_str(); }
bool ScriptLayer() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }
int Ctrl(int n) { return g_pScriptSystem ? g_pScriptSystem->GetCtrl(n) : 0; }
/// The tutorial drives the buttons: a script layer runs with the control mode on.
bool TutorialGate() { return ScriptLayer() && g_pScriptSystem->getControlMode(); }
// Looked up at the moment of use, not kept, so a button made early still reaches the map process
// that is current when it is pressed. It gives null while there is no game scene, and callers test
// for that.
cMapBase* Controller() {
    CSceneGame* scene = cSingleton<CInGameData>::sharedClass()->getGameScene();
    return scene ? scene->getMapProcess() : nullptr;
}
bool HasBooster() {
    cPlayer* me = Me();
    return me && me->UI.DiceBoosterCount > 0;
}
// With no local player this is 0, which appearOddEven treats like having no charges left.
int OddEvenCharges() {
    cPlayer* me = Me();
    return me ? me->Ps.cDiceItemCnt : 0;
}

// The Hide step follows the fade in one sequence, so the node stays visible until it is fully
// transparent. Stopping the actions first also cancels a fade-in under way, and a node that is
// already invisible gets no new action.
void FadeOutAndHide(gfx::Node* node, float seconds) {
    if (!node) return;
    node->stopAllActions();
    if (!node->isVisible()) return;
    node->runAction(gfx::Sequence::create(CCQ7RecurseFadeTo::create(seconds, 0, false), gfx::Hide::create(), nullptr));
}

// Stopping the old actions matters here: a fade-out from FadeOutAndHide that is still running ends
// in a Hide, which would otherwise make the node vanish in the middle of its fade-in.
void ShowAndFadeIn(gfx::Node* node, float seconds) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(true);
    node->runAction(CCQ7RecurseFadeTo::create(seconds, 255, false));
}

/// The centre of a script rectangle of the background ("game_bg", else "06_game_bg"), and the rectangle of
/// its touch track.
bool PlaceOf(gfx::Node* background, const char* layer, const char* touch, gfx::Vec2& centre, gfx::Rect& rect) {
    auto* sprite = dynamic_cast<CCQ7Sprite*>(background);
    if (!sprite) return false;
    for (const char* scene : {"game_bg", "06_game_bg"}) {
        const gfx::Rect place = sprite->getScriptRect(scene, layer);
        // A rectangle with no width or no height counts as not found, so the next scene name is
        // tried. The touch rectangle is then read from the same scene as the layer, which keeps
        // both from one layout.
        if (place.size.width == 0 || place.size.height == 0) continue;
        centre = gfx::Vec2(place.getMidX(), place.getMidY());
        rect = sprite->getScriptRect(scene, touch);
        return true;
    }
    return false;
}

/// The lower-left corner of an item in its parent's space.
gfx::Vec2 LowerLeft(const gfx::Node* item) {
    const gfx::Rect box = item->getBoundingBox();
    return gfx::Vec2(box.getMinX(), box.getMinY());
}

}  // namespace

// --- the button state ---

void stDiceBtnInfo::setIsEnabled(int button, bool on) {
    // Button codes: 0 is the dice button, 1 even, 2 odd and 4 the whole set; another value changes
    // nothing. getCurDiceBtnCenter uses the same 0, 1 and 2.
    if ((button == 0 || button == 4) && diceBtn) diceBtn->setIsEnabled(on);
    if ((button == 1 || button == 4) && evenBtn) evenBtn->setIsEnabled(on);
    if ((button == 2 || button == 4) && oddBtn) oddBtn->setIsEnabled(on);
}

// Single entry for state changes. With store set, asking for the current state again does nothing,
// so a caller may repeat a request every frame without restarting animations. With store clear,
// the work of the state runs but visibleState is left alone.
void stDiceBtnInfo::setVisibleState(int state, bool store) {
    if (store && state == visibleState) return;
    const int before = visibleState;
    // Recorded before the state's work runs, because that work can move on by itself: appear()
    // goes on to DICE_BTN_SHOWN and the two hide states may end in DICE_BTN_NONE. Storing
    // afterwards would overwrite those results.
    if (store) visibleState = state;
    // A state outside the range hides both the buttons and the gauge. The two calls pass store as
    // false so that neither replaces the value recorded just above.
    if (state < DICE_BTN_APPEAR || state > DICE_BTN_GAUGE_HIDDEN) {
        runState(DICE_BTN_HIDDEN, false, before);
        runState(DICE_BTN_GAUGE_HIDDEN, false, before);
        return;
    }
    runState(state, store, before);
}

void stDiceBtnInfo::runState(int state, bool store, int before) {
    switch (state) {
    case DICE_BTN_APPEAR: appear(store); break;
    case DICE_BTN_SHOWN: shown(); break;
    case DICE_BTN_GAUGE_RUNNING: gaugeRunning(); break;
    case DICE_BTN_THROWN: thrown(); break;
    case DICE_BTN_HIDDEN: hidden(store, before); break;
    case DICE_BTN_GAUGE_HIDDEN: gaugeHidden(store, before); break;
    default: break;
    }
}

// Starts a fresh turn for the set: clears the odd/even pick, fades the menu and borders in, resets
// the button faces and hides the gauge, then passes on to DICE_BTN_SHOWN. When stored,
// DICE_BTN_APPEAR is therefore a passing state, and a later request for it runs again in full.
void stDiceBtnInfo::appear(bool store) {
    CObjectBoard* owner = board;
    const int type = owner ? owner->getCurDiceType() : 0;
    choice = 0;
    oddEvenInUse = oddSelected = evenSelected = false;
    choiceAllowed = true;
    if (menu) {
        menu->DiceMsgFadeInOut(true);
        menu->updateToolTip(type);
        ShowAndFadeIn(menu, 0.4f);
    }
    if (frontBorder) {
        // The front frame is held back for 0.4 seconds, the same time as the fade of its layer, so
        // it comes in once the fade is done.
        if (gfx::Node* border = frontBorder->getChildByTag(kBorderFrontTag)) {
            border->setVisible(false);
            border->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.4f), gfx::Show::create(), nullptr));
        }
    }
    ShowAndFadeIn(frontBorder, 0.4f);
    ShowAndFadeIn(backBorder, 0.4f);
    appearOddEven(owner);
    // Runs on each appearance because an odd or even press in the last turn may have left the dice
    // button with the odd_roll or even_roll face.
    if (owner) owner->resetDiceBtnSpr(type, HasBooster());
    // The children are hidden as well as the gauge itself, since later states show them one at a
    // time: gaugeRunning() the back, thrown() the arrow and the control effect its own layers.
    if (gauge) {
        gauge->setVisible(false);
        for (int tag = kGaugeBackTag; tag <= kGaugeArrowTag; ++tag)
            if (gfx::Node* child = gauge->getChildByTag(tag)) child->setVisible(false);
    }
    setVisibleState(DICE_BTN_SHOWN, store);
}

void stDiceBtnInfo::appearOddEven(CObjectBoard* owner) {
    const bool tutorial = ScriptLayer();
    // While a script layer runs, script control 302 decides whether the buttons can be pressed and
    // the player's charges are ignored. Otherwise at least one charge is needed.
    const bool enable = tutorial ? Ctrl(302) != 0 : OddEvenCharges() > 0;
    const bool offered = owner && owner->getOddEvenVisible();
    for (cDiceItem* button : {oddBtn, evenBtn}) {
        if (!button) continue;
        button->removeChildByTag(kCountPopupTag, true);
        button->setIsEnabled(enable);
        button->setVisible(offered);
    }
    // Mode 3 is the one createDicebySpecialModetype builds the bomb set for, where oddBtn holds
    // the "front" button. It starts as the chosen side and is disabled, leaving "back" open to a
    // press. This comes after the loop so that it overrides the charge test.
    if (STORYMODE::GetSpecialModeType() == 3) {
        if (oddBtn) oddBtn->setIsEnabled(false);
        oddSelected = true;
        if (evenBtn) evenBtn->setIsEnabled(true);
        evenSelected = false;
    }
}

void stDiceBtnInfo::shown() {
    if (diceBtn) {
        diceBtn->setVisible(true);
        diceBtn->setIsEnabled(true);
    }
    // Both conditions must hold for the hint arrows: event dice control is on and the story
    // recommends the dice button. Sets without arrow children, such as the boss and bomb sets,
    // skip the loop body.
    const bool arrows = STORYMODE::GetEventDiceControl() > 0 && STORYMODE::IsStoryModeArrowRecom(STORYMODE::eSTORYMODE_ARROWRECOM_DICEBUTTON);
    for (int tag : {kArrowTag, kArrowTouchTag}) {
        gfx::Node* arrow = frontBorder ? frontBorder->getChildByTag(tag) : nullptr;
        if (!arrow) continue;
        arrow->stopAllActions();
        if (arrows)
            arrow->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.2f), gfx::Show::create(), nullptr));
        else
            arrow->setVisible(false);
    }
    if (gauge) {
        // The gauge's animation has to be stopped apart from its actions, as FadeOutAndHide stops
        // actions and leaves the animation running.
        gauge->stopAllActions();
        gauge->stopAnimation();
        FadeOutAndHide(gauge, 0.2f);
    }
}

// Starts the gauge from time 0 on entry, so the power read in pressDiceButton depends on how long
// this press has been held. The opacity is put back to 255 because the last fade-out left it at 0.
void stDiceBtnInfo::gaugeRunning() {
    if (!gauge) return;
    gauge->stopAllActions();
    gauge->setOpacity(255);
    gauge->setVisible(true);
    gauge->stopAnimation();
    gauge->aniSetCurrentTime(0);
    gauge->playAnimation();
    if (gfx::Node* back = gauge->getChildByTag(kGaugeBackTag)) back->setVisible(true);
    if (gfx::Node* arrow = gauge->getChildByTag(kGaugeArrowTag)) arrow->setVisible(false);
    // The effect layer belongs to the "Gage_tuto" scene; with another gauge scene it stays hidden
    // until the control effect shows it.
    if (gfx::Node* effect = gauge->getChildByTag(kGaugeEffectTag))
        effect->setVisible(gauge->getMultiSceneName() == "Gage_tuto");
}

void stDiceBtnInfo::thrown() {
    // Code 4 disables all three buttons, so the set takes no further press while the throw is
    // under way.
    setIsEnabled(4, false);
    auto* arrow = gauge ? dynamic_cast<CCQ7AnimationUILayer*>(gauge->getChildByTag(kGaugeArrowTag)) : nullptr;
    if (!arrow) return;
    arrow->setVisible(true);
    // The arrow gets the gauge's time, and pressDiceButton has stopped the gauge by then, so the
    // arrow marks the spot where the player let go.
    arrow->aniSetCurrentTime(gauge->aniGetCurrentTime());
    if (CCQ7Sprite* sprite = arrow->getControlAsCCQ7Sprite("<scene>arrow")) {
        sprite->aniSetCurrentTime(0);
        sprite->aniSetPlayLoop(true);
        sprite->stopAnimation();
        gfx::RefPtr<CCQ7Sprite> keep(sprite);
        // The arrow's own sprite is rewound and held still for half a second before it begins to
        // loop. The sprite runs the action itself, so the pointer in the lambda is the action's
        // own target.
        sprite->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f),
                                                gfx::CallFunc::create([sprite] { sprite->playAnimation(); }),
                                                nullptr));
    }
}

// Hides the buttons and borders but leaves the gauge on screen, merely stopped. Taking the gauge
// away is the job of DICE_BTN_GAUGE_HIDDEN, which lets the two disappear at different times.
void stDiceBtnInfo::hidden(bool store, int before) {
    for (cDiceItem* button : {diceBtn, evenBtn, oddBtn}) {
        if (!button) continue;
        button->unselected();
        button->stopAllActions();
        button->setIsEnabled(false);
    }
    for (gfx::Node* node : {static_cast<gfx::Node*>(menu), frontBorder, backBorder}) FadeOutAndHide(node, 0.2f);
    if (gauge) {
        gauge->stopAllActions();
        gauge->stopAnimation();
    }
    // The set is fully gone once both hides have run, in either order. From DICE_BTN_SHOWN, a
    // stored DICE_BTN_HIDDEN stays as it is; a DICE_BTN_GAUGE_HIDDEN after it sees before equal to
    // DICE_BTN_HIDDEN and the state becomes DICE_BTN_NONE. This line covers the opposite order.
    if (store && before == DICE_BTN_GAUGE_HIDDEN) visibleState = DICE_BTN_NONE;
}

void stDiceBtnInfo::gaugeHidden(bool store, int before) {
    FadeOutAndHide(gauge, 0.2f);
    if (store && before == DICE_BTN_HIDDEN) visibleState = DICE_BTN_NONE;
}

// --- creation ---

bool CObjectBoard::createBtnInfo(int type) {
    // A set is built once per type. For a type that exists this returns false and keeps the old
    // entry, and the three set builders stop on that, so their buttons, menu and gauge are not
    // added twice.
    if (m_diceBtnInfo.count(type)) return false;
    std::unique_ptr<stDiceBtnInfo> info(new stDiceBtnInfo());
    info->board = this;
    info->choiceAllowed = true;
    m_diceBtnInfo[type] = std::move(info);
    return true;
}

// The map owns the entry, so the pointer returned here holds as long as the entry does. It is null
// for a type whose createBtnInfo has not run.
stDiceBtnInfo* CObjectBoard::getDiceBtnInfo(int type) const {
    auto it = m_diceBtnInfo.find(type);
    return it == m_diceBtnInfo.end() ? nullptr : it->second.get();
}

cDiceItem* CObjectBoard::GetDiceBTN() const {
    stDiceBtnInfo* info = getCurDiceBtnInfo();
    return info ? info->diceBtn : nullptr;
}

// Makes the main button of a set and files it in the entry that createBtnInfo must have made
// before. The item is not added to a parent here; createDiceMenu hands it to the menu later.
cDiceItem* CObjectBoard::createDiceBtn(int type, const char* file, const char* scene,
                                       void (CObjectBoard::*handler)(cDiceItem*), bool mapFile) {
    stDiceBtnInfo* info = getDiceBtnInfo(type);
    if (!info || !file || !scene) return nullptr;
    const std::string name = mapFile ? MapFile(file) : std::string(file);
    // The pressed and disabled scenes are named by suffix: "Roll" gives "Roll_s" and "Roll_d".
    // "Roll_Adventure" would give "Roll_Adventure_s", which is not how the attack scenes are
    // named, so createBossDiceBtn sets them again by full name.
    const std::string pressed = std::string(scene) + "_s", disabled = std::string(scene) + "_d";
    // The lambda holds a plain pointer to the board, so the board has to outlive the button.
    cDiceItem* item = cDiceItem::create(name.c_str(), scene, pressed.c_str(), disabled.c_str(),
                                        [this, handler](cDiceItem* pressedItem) { (this->*handler)(pressedItem); });
    if (!item) return nullptr;
    item->setName(std::string("the dice button ") + scene);  // what a tap on it is logged as
    gfx::Vec2 centre;
    gfx::Rect touch;
    if (PlaceOf(getChildByTag(kBackgroundTag), "<layer>diceLayer", "<layer>diceTouch", centre, touch)) {
        item->setPosition(centre);
        item->setTouchRect(touch);
    }
    // Created disabled; shown() enables it when the set comes up.
    item->setIsEnabled(false);
    // The press handlers find their button set through this type, so an item without the right one
    // would act on another set or on none.
    item->setDiceType(type);
    info->diceBtn = item;
    return item;
}

namespace {

/// A second-row button placed by the background's layer and touch tracks.
cDiceItem* MakeRowButton(CObjectBoard* board, const std::string& file, const char* normal, const char* layer,
                         const char* touch, int type, void (CObjectBoard::*handler)(cDiceItem*)) {
    const std::string pressed = std::string(normal) + "_s", disabled = std::string(normal) + "_d";
    cDiceItem* item = cDiceItem::create(file.c_str(), normal, pressed.c_str(), disabled.c_str(),
                                        [board, handler](cDiceItem* button) { (board->*handler)(button); });
    if (!item) return nullptr;
    gfx::Vec2 centre;
    gfx::Rect rect;
    if (PlaceOf(board->getChildByTag(kBackgroundTag), layer, touch, centre, rect)) {
        item->setPosition(centre);
        item->setTouchRect(rect);
    }
    item->setDiceType(type);
    return item;
}

// Sends an odd or even pick. PressOddEven passes the local user number as the value and 0, 1 or 2
// as the choice, where 0 means that the pick was withdrawn.
void SendDiceFunc(int value, int choice) { cSingleton<cNet>::sharedClass()->SendCS_USE_DICE_FUNC(value, choice); }
// The bomb set's counterpart: side is 0 for the "front" button and 1 for "back", as counted in
// pressReverseButton.
void SendSubDiceFunc(int value, int side) {
    cSingleton<cNet>::sharedClass()->SendCS_STORY_SUB_DICE_FUNCTION(value, side);
}

}  // namespace

// The third parameter is ignored, as the scene is fixed to "Odd". The boss set reuses this with
// its own type and gets the same handler and net function as the normal set.
cDiceItem* CObjectBoard::createOddBtn(int type, const char* file, const char*, void (CObjectBoard::*handler)(cDiceItem*)) {
    stDiceBtnInfo* info = getDiceBtnInfo(type);
    if (!info || !file) return nullptr;
    cDiceItem* item = MakeRowButton(this, file, "Odd", "<layer>oddLayer", "<layer>oddTouch", type, handler);
    if (item) item->setNetFunc(SendDiceFunc);
    info->oddBtn = item;
    return item;
}

cDiceItem* CObjectBoard::createEvenBtn(int type, const char* file, const char*, void (CObjectBoard::*handler)(cDiceItem*)) {
    stDiceBtnInfo* info = getDiceBtnInfo(type);
    if (!info || !file) return nullptr;
    cDiceItem* item = MakeRowButton(this, file, "Even", "<layer>evenLayer", "<layer>evenTouch", type, handler);
    if (item) item->setNetFunc(SendDiceFunc);
    info->evenBtn = item;
    return item;
}

// Puts the "front" and "back" buttons in the odd and even slots, so the menu, the borders and the
// show and hide states handle them with no special case. What differs is the handler and the net
// function.
void CObjectBoard::createReverseBtn(int type, const char* file, const char*, void (CObjectBoard::*handler)(cDiceItem*)) {
    stDiceBtnInfo* info = getDiceBtnInfo(type);
    if (!info || !file) return;
    info->oddBtn = MakeRowButton(this, file, "front", "<layer>oddLayer", "<layer>oddTouch", type, handler);
    info->evenBtn = MakeRowButton(this, file, "back", "<layer>evenLayer", "<layer>evenTouch", type, handler);
    for (cDiceItem* item : {info->oddBtn, info->evenBtn})
        if (item) item->setNetFunc(SendSubDiceFunc);
}

void CObjectBoard::createGauge(int type, const char* file, const char* scene, const char* effectScene, int zOrder,
                               int tag) {
    stDiceBtnInfo* info = getDiceBtnInfo(type);
    if (!info || !file || !scene) return;
    CCQ7SpriteACT* gauge = CCQ7SpriteACT::spriteMultiSceneWithFile(file, scene);
    if (!gauge) return;
    gauge->setVisible(false);
    gauge->aniSetPlayLoop(true);
    gauge->stopAnimation();
    // The gauge copies the dice button's position, so the button has to be created before the
    // gauge.
    if (info->diceBtn) gauge->setPosition(info->diceBtn->getPosition());
    if (CCQ7Sprite* back = CCQ7Sprite::spriteMultiSceneWithFile(file, "Gage_Back")) gauge->addChild(back, -10, kGaugeBackTag);
    if (effectScene) {
        if (CCQ7UILayerEx* effect = CCQ7UILayerEx::createGameUI(file, effectScene)) {
            effect->setVisible(false);
            gauge->addChild(effect, 11, kGaugeEffectTag);
        }
    }
    if (CCQ7AnimationUILayerEx* control = CCQ7AnimationUILayerEx::createGameUI(file, "Control_eft")) {
        control->setVisible(false);
        if (gfx::Node* light = control->getControl("<_layer>eft_light")) {
            if (CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file, "Light_1"))
                light->addChild(sprite, 0, kLightTag);
        }
        gauge->addChild(control, 12, kGaugeControlTag);
    }
    if (CCQ7AnimationUILayerEx* arrow = CCQ7AnimationUILayerEx::createGameUI(file, "Control_eft_arrow")) {
        arrow->setVisible(false);
        gauge->addChild(arrow, 12, kGaugeArrowTag);
    }
    // Set after the file has loaded; if loading fails the entry keeps no gauge, and
    // DiceGaugeInOutAction and resetDiceBtnSpr then pass over the set.
    info->gauge = gauge;
    // The animation length scaled down by 1.2, so a length of 2.4 gives 2.0. The throw log prints
    // it.
    info->gaugeTime = gauge->aniGetLength() / 1.2f;
    // The gauge is a child of the board and not of the menu, so fading the menu does not touch it.
    // This is why it has a hide state of its own.
    addChild(gauge, zOrder, tag);
}

// Gathers the buttons made so far into a menu and builds the frames around them, so the buttons
// must exist before it runs. Menu and layers start invisible at opacity 0, ready for
// ShowAndFadeIn.
void CObjectBoard::createDiceMenu(int type, bool withBorders) {
    stDiceBtnInfo* info = getDiceBtnInfo(type);
    if (!info) return;
    cDiceMenu* menu = cDiceMenu::menuWithItems(info->diceBtn, info->oddBtn, info->evenBtn);
    if (!menu) return;
    menu->setPosition(gfx::Vec2(0, 0));
    menu->setOpacity(0);
    menu->setVisible(false);
    addChild(menu, 1);
    info->menu = menu;
    // The frames are placed by the dice button's corner, so without that button no border layers
    // are made and both pointers stay unset.
    if (!info->diceBtn) return;
    for (bool front : {true, false}) {
        gfx::Layer* layer = gfx::Layer::create();
        if (!layer) continue;
        layer->setPosition(gfx::Vec2(0, 0));
        layer->setOpacity(0);
        layer->setVisible(false);
        // The menu sits at z-order 1, so the front layer at 2 draws over the buttons and the back
        // layer at -1 behind them.
        addChild(layer, front ? 2 : -1);
        (front ? info->frontBorder : info->backBorder) = layer;
        if (front) {
            if (CCQ7Sprite* border = CCQ7Sprite::spriteMultiSceneWithFile(kBorderFile, "Border_2")) {
                border->setPosition(LowerLeft(info->diceBtn));
                border->setVisible(withBorders);
                layer->addChild(border, 201, kBorderFrontTag);
            }
            continue;
        }
        if (CCQ7Sprite* border = CCQ7Sprite::spriteMultiSceneWithFile(kBorderFile, "Border_1")) {
            border->setPosition(LowerLeft(info->diceBtn));
            border->setVisible(withBorders);
            layer->addChild(border, 101);
        }
        const std::pair<const char*, cDiceItem*> rows[] = {{"Border_3", info->oddBtn}, {"Border_4", info->evenBtn}};
        // The odd and even frames belong to the back layer and are made for the buttons that
        // exist, each at the lower-left corner of its own button.
        for (const auto& row : rows) {
            if (!row.second) continue;
            if (CCQ7Sprite* border = CCQ7Sprite::spriteMultiSceneWithFile(kBorderFile, row.first)) {
                border->setPosition(LowerLeft(row.second));
                layer->addChild(border);
            }
        }
    }
}

// Builds the normal set. The order counts: the entry, the buttons, the gauge that copies the
// button's position, the menu that takes the buttons and creates the border layers, and last the
// hint arrows, which hang on the front layer.
void CObjectBoard::createDiceBtn() {
    if (!createBtnInfo(DICE_TYPE_NORMAL)) return;
    cDiceItem* button = createDiceBtn(DICE_TYPE_NORMAL, kDiceBaseFile, "Roll", &CObjectBoard::pressDiceButton, true);
    if (button) {
        button->setNetFunc([this](int power, int choice) {
            if (cMapBase* controller = Controller()) controller->NET_DONE_THROW(0, this, power, choice);
        });
    }
    createOddBtn(DICE_TYPE_NORMAL, kDiceBaseFile, nullptr, &CObjectBoard::pressOddButton);
    createEvenBtn(DICE_TYPE_NORMAL, kDiceBaseFile, nullptr, &CObjectBoard::pressEvenButton);
    // Special mode 7 starts with the tutorial gauge. This is the initial scene; resetDiceBtnSpr
    // chooses again when the normal set appears.
    const bool tutorialGauge = STORYMODE::IsSpecialStageMode() && STORYMODE::GetSpecialModeType() == 7;
    createGauge(DICE_TYPE_NORMAL, kGaugeFile, tutorialGauge ? "Gage_tuto" : "Gage", "Gage_tuto_ef", 2010, 5258);
    createDiceMenu(DICE_TYPE_NORMAL, true);
    // The entry must exist, as createBtnInfo succeeded above, so the pointer is not tested. The
    // border layer and the button may still be missing, and the arrows need both.
    stDiceBtnInfo* info = getDiceBtnInfo(DICE_TYPE_NORMAL);
    if (!info->frontBorder || !info->diceBtn) return;
    const gfx::Rect box = info->diceBtn->getBoundingBox();
    if (CCQ7Sprite* arrow = CCQ7Sprite::spriteMultiSceneWithFile("spr/Block_RecomEasymode.q7spr", "Eft_Arrow_01")) {
        arrow->setPosition(gfx::Vec2(box.getMidX(), box.getMaxY()));
        arrow->setVisible(false);
        arrow->aniSetPlayLoop(true);
        info->frontBorder->addChild(arrow, 253, kArrowTag);
    }
    if (CCQ7Sprite* touch = CCQ7Sprite::spriteMultiSceneWithFile(kGaugeFile, "Eft_ArrowTouch")) {
        touch->setPosition(gfx::Vec2(box.getMinX(), box.getMinY()));
        touch->setVisible(false);
        touch->aniSetPlayLoop(true);
        info->frontBorder->addChild(touch, 253, kArrowTouchTag);
    }
}

void CObjectBoard::createBossDiceBtn() {
    if (!createBtnInfo(DICE_TYPE_BOSS)) return;
    cDiceItem* button =
        createDiceBtn(DICE_TYPE_BOSS, kDiceAttackFile, "Roll_Adventure", &CObjectBoard::pressDiceButton, true);
    if (!button) return;
    // Replaces the suffix-built scene names with the real ones, in which the state letter stands
    // before "_Adventure".
    button->setMultiSceneOfFileWithText(MapFile(kDiceAttackFile).c_str(), "Roll_Adventure", "Roll_s_Adventure",
                                        "Roll_d_Adventure");
    // A boss attack goes to a cTervaniaMap. Under another map process the cast gives null and the
    // press sends nothing.
    button->setNetFunc([this](int power, int choice) {
        if (auto* boss = dynamic_cast<cTervaniaMap*>(Controller())) boss->NET_ATTACK_BOSS(0, this, power, choice);
    });
    createOddBtn(DICE_TYPE_BOSS, kDiceBaseFile, nullptr, &CObjectBoard::pressOddButton);
    createEvenBtn(DICE_TYPE_BOSS, kDiceBaseFile, nullptr, &CObjectBoard::pressEvenButton);
    createGauge(DICE_TYPE_BOSS, kGaugeFile, "Gage_Adventure", "Gage_tuto_Adventure_ef", 2010, 0);
    createDiceMenu(DICE_TYPE_BOSS, true);
}

void CObjectBoard::createBombDiceBtn() {
    if (!createBtnInfo(DICE_TYPE_BOMB)) return;
    cDiceItem* button =
        createDiceBtn(DICE_TYPE_BOMB, kDiceBaseFile, "BombMode_Roll", &CObjectBoard::pressDiceButton, true);
    if (!button) return;
    button->setNetFunc([this](int power, int choice) {
        if (cMapBase* controller = Controller()) controller->NET_DONE_THROW_BOMB(0, this, power, choice);
    });
    createReverseBtn(DICE_TYPE_BOMB, kDiceBaseFile, nullptr, &CObjectBoard::pressReverseButton);
    createGauge(DICE_TYPE_BOMB, kGaugeFile, "Gage_tuto", "Gage_tuto_ef", 2010, 5258);
    createDiceMenu(DICE_TYPE_BOMB, true);
    // Comes last because the explanation is attached to the menu that createDiceMenu has just
    // stored.
    createDiceExplain(DICE_TYPE_BOMB, "spr/specialstage.q7spr", "Bomb_Explosion_img", gfx::Vec2(0, 65));
}

void CObjectBoard::createDicebySpecialModetype() {
    if (STORYMODE::GetSpecialModeType() == 3) createBombDiceBtn();
}

void CObjectBoard::createDiceExplain(int type, const char* file, const char* scene, const gfx::Vec2& offset) {
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(file, scene, false, 1);
    if (!popup) return;
    stDiceBtnInfo* info = getDiceBtnInfo(type);
    if (info && info->menu) info->menu->insertToolTip(offset, popup, true);
}

// --- per frame and the presses ---

void CObjectBoard::DiceGaugeInOutAction() {
    // Turns the held state of the button into gauge states. Holding it asks for
    // DICE_BTN_GAUGE_RUNNING, and repeated requests are dropped by setVisibleState, so the gauge
    // runs on undisturbed. Letting go without a throw returns to DICE_BTN_SHOWN; the check on
    // visibleState keeps a thrown or hidden set from being shown again.
    for (auto& entry : m_diceBtnInfo) {
        stDiceBtnInfo* info = entry.second.get();
        if (!info->diceBtn || !info->gauge) continue;
        if (info->diceBtn->isSelected() && STORYMODE::IsVisibleDiceGuage())
            info->setVisibleState(DICE_BTN_GAUGE_RUNNING, true);
        else if (!info->diceBtn->isSelected() && info->visibleState == DICE_BTN_GAUGE_RUNNING)
            info->setVisibleState(DICE_BTN_SHOWN, true);
    }
}

// Folds the gauge's progress into a power that rises to the middle and falls again. A ratio of
// 0.25 gives 50, 0.5 gives 100 and 0.75 gives 50. A ratio of 0 or 1.0 makes p 0, and the last line
// lifts the result to 1, so the range is 1 to 100.
int CObjectBoard::gaugePower(float ratio) {
    const int p = static_cast<int>(ratio * 100.0f) % 100;
    const int power = p > 50 ? (100 - p) * 2 : 2 * p;
    return power > 0 ? power : 1;
}

void CObjectBoard::pressDiceButton(cDiceItem* item) {
    // In the tutorial the throw is blocked until script controls 300 and 301 are both 1.
    if (TutorialGate() && (Ctrl(300) != 1 || Ctrl(301) != 1)) return;
    stDiceBtnInfo* info = item ? getDiceBtnInfo(item->getDiceType()) : nullptr;
    if (!info) return;
    float ratio = 0;
    if (info->gauge) {
        // The ratio is read before the gauge is stopped. With no gauge, or an invisible one, it
        // stays 0 and the throw goes out with power 1.
        if (info->gauge->isVisible()) ratio = info->gauge->aniGetProgressRatio();
        info->gauge->stopAllActions();
        info->gauge->stopAnimation();
    }
    const int power = gaugePower(ratio);
    Q7Log("[INGAME] Dice Throw : GaugeRatio %.3f, GaugeTime %.3f, SendDiceCount %d", static_cast<double>(ratio),
          static_cast<double>(info->gaugeTime), power);
    // The buttons are disabled before the net function runs, so they are already locked when the
    // throw is sent.
    info->setVisibleState(DICE_BTN_THROWN, true);
    item->callNetFunc(power, info->choice);
}

namespace {

/// The odd (or even) press shared by both buttons.
struct OddEvenSide {
    bool even;
    // The value stored in the set's choice and sent with the throw: 1 for odd, 2 for even, while 0
    // stands for no pick.
    int choice;
    const char* countPopup;
    const char* countText;
    const char* roll;
};

}  // namespace

// Toggles one side, with one charge covering the whole turn. With 3 charges, pressing odd leaves 2
// and sets choice 1. Pressing even then switches to choice 2 and costs nothing more, since
// oddEvenInUse is set. Pressing even again gives the charge back, for 3, and sends choice 0.
static void PressOddEven(CObjectBoard* board, cDiceItem* item, const OddEvenSide& side) {
    stDiceBtnInfo* info = item ? board->getDiceBtnInfo(item->getDiceType()) : nullptr;
    if (!info || !info->diceBtn || !info->oddBtn || !info->evenBtn || !info->menu) return;
    // This gate covers the even button alone. With control 302 at 0 the press is ignored; with
    // control 300 at 1 the button is merely marked as selected, and no charge is used or message
    // sent.
    if (side.even && TutorialGate()) {
        if (Ctrl(302) == 0) return;
        if (Ctrl(300) == 1) {
            item->selected();
            return;
        }
    }
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    // While a script layer runs, a press that gets this far plays its sound and ends, leaving
    // charges and selection unchanged.
    if (ScriptLayer()) return;
    cDiceItem* mine = side.even ? info->evenBtn : info->oddBtn;
    cDiceItem* other = side.even ? info->oddBtn : info->evenBtn;
    // References into the set, so the changes below are stored at once and the later calls see the
    // new selection.
    bool& mineSelected = side.even ? info->evenSelected : info->oddSelected;
    bool& otherSelected = side.even ? info->oddSelected : info->evenSelected;
    if (info->choiceAllowed) info->choice = side.choice;
    // Taken before the count popup is built, so the popup shows the number of charges left after
    // this one.
    if (!info->oddEvenInUse) board->UseDiceOddEvenProcess(true);
    if (mineSelected) {
        mine->unselected();
        mine->removeChildByTag(kCountPopupTag, true);
        mineSelected = false;
        // The refund also clears choice, which was set a few lines above, so the message at the
        // end reports that no side is picked.
        if (info->oddEvenInUse && !otherSelected) board->UseDiceOddEvenProcess(false);
    } else {
        const int limit = board->GetMaxGatherCount();
        // At the gather limit the dice button keeps its "DiceMode_Roll" face and does not change
        // to the odd or even one. A limit of 0 means that there is none.
        if (!(limit != 0 && limit == board->getGatherCount())) {
            const std::string roll = side.roll;
            info->diceBtn->setMultiSceneOfFileWithText(MapFile(kDiceBaseFile).c_str(), roll.c_str(),
                                                       (roll + "_s").c_str(), (roll + "_d").c_str());
        }
        info->menu->setDiceType(side.choice);
        other->removeChildByTag(kCountPopupTag, true);
        mine->selected();
        if (CCQ7UILayerEx* count = CCQ7UILayerEx::createGameUI(kDiceBaseFile, side.countPopup)) {
            board->SetDicePerMaxDice(count->getControlAsCCQ7Font(side.countText));
            mine->addChild(count, 0, kCountPopupTag);
        }
        mineSelected = true;
        if (otherSelected) {
            other->unselected();
            otherSelected = false;
        }
    }
    info->menu->DiceMsgFadeInOut(mineSelected);
    // Must follow the selection changes, because renderOddBlocks reads the selected flags. After a
    // deselection it clears the marks and sets no new ones. The boss set marks no blocks.
    if (board->getCurDiceType() != DICE_TYPE_BOSS) board->renderOddBlocks(side.even);
    cPlayer* me = Me();
    item->callNetFunc(me ? me->UI.iUserNum : 0, info->choice);
}

void CObjectBoard::pressOddButton(cDiceItem* item) {
    PressOddEven(this, item, OddEvenSide{false, 1, "Odd_Count", "<text>odd_count", "odd_roll"});
}

void CObjectBoard::pressEvenButton(cDiceItem* item) {
    PressOddEven(this, item, OddEvenSide{true, 2, "Even_Count", "<text>even_count", "even_roll"});
}

// Spends or returns one charge in the local player data, keeping the count from dropping below 0
// or passing 255. A return also clears the pick and restores the plain dice face.
void CObjectBoard::UseDiceOddEvenProcess(bool take) {
    stDiceBtnInfo* info = getCurDiceBtnInfo();
    cPlayer* me = Me();
    if (me) {
        if (take && me->Ps.cDiceItemCnt > 0) --me->Ps.cDiceItemCnt;
        else if (!take && me->Ps.cDiceItemCnt < 255) ++me->Ps.cDiceItemCnt;
    }
    if (!take) {
        if (info) info->choice = 0;
        resetDiceBtnSpr(m_nCurDiceType, HasBooster());
    }
    if (info) info->oddEvenInUse = take;
}

void CObjectBoard::renderOddBlocks(bool even) {
    const int seat = Room()->GetMyPlayerClinetPNum();
    if (seat < 0 || seat > 3) return;
    // Old marks are cleared on the whole board first, so switching from odd to even leaves none of
    // the odd ones behind.
    for (CObjectBlock* block : g_pObjBlock)
        if (block) block->BLOCK_EFFECT_ODD_EVEN(0, this, false);
    stDiceBtnInfo* info = getCurDiceBtnInfo();
    CObjectPlayer* token = g_pObjPlayer[seat];
    if (!info || !token) return;
    int c = token->getCurrentBlock();
    // From a gate the count starts at the gate's destination and not at the token's own block. The
    // target is reduced by one to serve as a block index.
    if (INGAME::BOARD::GetGateBlockIndex(c) >= 0 && c >= 0 && c < static_cast<int>(g_pObjBlock.size()) &&
        g_pObjBlock[static_cast<size_t>(c)])
        c = INGAME::DATA::GetValidBlockIndex(int64_t{g_pObjBlock[static_cast<size_t>(c)]->getGateTarget()} - 1);
    const cPlayer* me = Me();
    const bool backwards = me && me->Ps.stGKState.cMoveReverse != 0;
    // Two dice give sums from 2 to 12, and the sums of the chosen parity are marked. From block 10
    // with odd selected, these are 13, 15, 17, 19 and 21; moving backwards they are 7, 5, 3, 1 and
    // -1, which GetValidBlockIndex then maps to a board index.
    for (int i = 2; i <= 12; ++i) {
        const bool mark = (even && info->evenSelected && i % 2 == 0) || (!even && info->oddSelected && i % 2 == 1);
        if (!mark) continue;
        const int index = INGAME::DATA::GetValidBlockIndex(backwards ? c - i : c + i);
        if (index >= 0 && index < static_cast<int>(g_pObjBlock.size()) && g_pObjBlock[static_cast<size_t>(index)])
            g_pObjBlock[static_cast<size_t>(index)]->BLOCK_EFFECT_ODD_EVEN(0, this, true);
    }
}

void CObjectBoard::pressReverseButton(cDiceItem* item) {
    stDiceBtnInfo* info = item ? getDiceBtnInfo(item->getDiceType()) : nullptr;
    if (!info) return;
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const bool mapSix = map && map->iSideBlockNum == 6;
    int idle = 0;
    for (CObjectBlock* block : g_pObjBlock) {
        if (!block || block->getState() == 1) continue;
        // Counts the blocks that are not in state 1. On a map with iSideBlockNum 6 the thirteenth
        // of them is left alone, and a null or state 1 block before it shifts which block that is.
        ++idle;
        if (mapSix && idle == 13) continue;
        block->BLOCK_IDLE(0, this);
    }
    cDiceItem* buttons[2] = {info->oddBtn, info->evenBtn};
    for (int side = 0; side < 2; ++side) {
        cDiceItem* button = buttons[side];
        // Finds which slot the pressed button holds, as that index is the side to send. Choosing a
        // side disables its button and sends the side; deselecting sends nothing.
        if (button != item || !button) continue;
        if (button->isSelected()) {
            button->setIsEnabled(true);  // a disabled button ignores the unselect
            button->unselected();
        } else {
            button->selected();
            button->setIsEnabled(false);
            cPlayer* me = Me();
            button->callNetFunc(me ? me->UI.iUserNum : 0, side);
        }
    }
}

// Picks the face of the dice button for the set's type and, for the normal set, the gauge scene
// too. It does nothing unless button, gauge and menu exist, so it has no effect before the set is
// completely built.
void CObjectBoard::resetDiceBtnSpr(int type, bool hasBooster) {
    stDiceBtnInfo* info = getDiceBtnInfo(type);
    if (!info || !info->diceBtn || !info->gauge || !info->menu) return;
    const int limit = GetMaxGatherCount();
    // For the normal set the limit face wins over the booster face, which wins over the plain one.
    // The boss set knows the limit and the plain face, and the bomb set has a single face.
    const bool atLimit = limit > 0 && limit == m_nGatherCount;
    if (type == DICE_TYPE_NORMAL) {
        if (atLimit)
            info->diceBtn->setMultiSceneOfFileWithText(kDiceBaseFile, "DiceMode_Roll", "DiceMode_Roll_s",
                                                       "DiceMode_Roll_d");
        else if (hasBooster)
            info->diceBtn->setMultiSceneOfFileWithText(MapFile(kDiceBaseFile).c_str(), "booster_roll",
                                                       "booster_roll_s", "booster_roll_d");
        else
            info->diceBtn->setMultiSceneOfFileWithText(MapFile(kDiceBaseFile).c_str(), "Roll", "Roll_s", "Roll_d");
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        const int64_t option = tables ? tables->getClientOption(60) : 0;
        const CScriptMgr* scripts = CScriptMgr::getInstance();
        // Client option 60 acts as a level limit for the tutorial gauge. With the option at 5, a
        // level 5 player gets it and a level 6 player does not, unless another condition applies.
        // A value of 0 or less, or missing tables, turns this test off.
        const bool tutorialGauge = (option > 0 && option >= cSingleton<cGlobal>::sharedClass()->GetMyLevel()) ||
                                   (scripts && scripts->isTutorialRunning()) || info->gauge->getUserValue() == 255 ||
                                   STORYMODE::GetEventDiceControl() > 0;
        info->gauge->setMultiSceneWithName(atLimit || tutorialGauge ? "Gage_tuto" : "Gage", false);
        info->menu->setDiceType(0);
    } else if (type == DICE_TYPE_BOSS) {
        if (atLimit)
            info->diceBtn->setMultiSceneOfFileWithText(kDiceBaseFile, "DiceMode_Roll", "DiceMode_Roll_s",
                                                       "DiceMode_Roll_d");
        else
            info->diceBtn->setMultiSceneOfFileWithText(MapFile(kDiceAttackFile).c_str(), "Roll_Adventure",
                                                       "Roll_s_Adventure", "Roll_d_Adventure");
    } else if (type == DICE_TYPE_BOMB) {
        info->diceBtn->setMultiSceneOfFileWithText(kDiceBaseFile, "BombMode_Roll", "BombMode_Roll_s",
                                                   "BombMode_Roll_d");
    }
}

// Fills both placeholders of the text from the player's data, so 2 charges out of 5 put 2 and 5 in
// their places. The caller may pass the result of a failed control lookup, as a null font is
// accepted.
void CObjectBoard::SetDicePerMaxDice(CCQ7Font* font) {
    cPlayer* me = Me();
    if (!font || !me) return;
    std::string text = cSingleton<cStringTable>::sharedClass()->getText("s2813").c_str();
    STRINGUTIL::replace(text, "##DICECOUNT##", static_cast<int>(me->Ps.cDiceItemCnt));
    STRINGUTIL::replace(text, "##MAXDICECOUNT##", static_cast<int>(me->Ps.cMaxDiceItemCnt));
    font->setText(text.c_str());
}

bool CObjectBoard::getCurDiceBtnCenter(int button, gfx::Vec2& worldCentre, bool& selected) const {
    stDiceBtnInfo* info = getCurDiceBtnInfo();
    // Reports a position while the set is on screen and not yet thrown. On a false return,
    // worldCentre and selected are left untouched.
    if (!info || info->visibleState < DICE_BTN_APPEAR || info->visibleState > DICE_BTN_GAUGE_RUNNING) return false;
    cDiceItem* item = button == 0 ? info->diceBtn : button == 1 ? info->evenBtn : button == 2 ? info->oddBtn : nullptr;
    if (!item) return false;
    const gfx::Size size = item->getContentSize();
    worldCentre = item->convertToWorldSpace(gfx::Vec2(size.width * 0.5f, size.height * 0.5f));
    selected = item->isSelected();
    return true;
}

// --- presentation operations ---

void CObjectBoard::BOARD_VISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender) {
    // When delayedPost returns true the call ends here and nothing is changed yet. The other board
    // operations open with the same test, so their effects belong after it.
    if (delayedPost<TELEGRAM::BOARD_VISIBLE_DICE_BTN>(delayMs, sender)) return;
    CMessenger* queue = cSingleton<CMessenger>::sharedClass();
    // Drops hide requests still waiting in the queue; one left over from the last turn would take
    // away the buttons about to be shown.
    queue->RemoveMessage(TELEGRAM::BOARD_INVISIBLE_DICE_BTN, false, nullptr, this);
    queue->RemoveMessage(TELEGRAM::BOARD_INVISIBLE_DICE_GAUGE, false, nullptr, this);
    int type = DICE_TYPE_NORMAL;
    // A reserved type is good for one appearance: it is used and reset to -1, so the following
    // turn falls back to the normal dice.
    if (m_nReserveDiceType >= 1) {
        type = m_nReserveDiceType;
        m_nReserveDiceType = -1;
    }
    // The type has to be set before the set is fetched, or the buttons of the previous type would
    // appear.
    setCurDiceType(type);
    if (stDiceBtnInfo* info = getCurDiceBtnInfo()) info->setVisibleState(DICE_BTN_APPEAR, true);
    // Rebuilds the gather marks around the button that has just come up, with the idle animation
    // because success is false.
    BOARD_DICE_GATHER_COUNT(0, this, false, getGatherCount());
}

void CObjectBoard::BOARD_INVISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_INVISIBLE_DICE_BTN>(delayMs, sender)) return;
    // The counterpart of the removal in BOARD_VISIBLE_DICE_BTN: a show request still waiting would
    // bring the buttons back after this hide.
    cSingleton<CMessenger>::sharedClass()->RemoveMessage(TELEGRAM::BOARD_VISIBLE_DICE_BTN, false, nullptr, this);
    if (stDiceBtnInfo* info = getCurDiceBtnInfo()) info->setVisibleState(DICE_BTN_HIDDEN, true);
    for (CObjectBlock* block : g_pObjBlock)
        if (block) block->BLOCK_EFFECT_ODD_EVEN(0, this, false);
}

void CObjectBoard::BOARD_INVISIBLE_DICE_GAUGE(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_INVISIBLE_DICE_GAUGE>(delayMs, sender)) return;
    if (stDiceBtnInfo* info = getCurDiceBtnInfo()) info->setVisibleState(DICE_BTN_GAUGE_HIDDEN, true);
}

void CObjectBoard::BOARD_INIT_POSITION_DICE(int delayMs, CMessengerObject* sender, int seat) {
    delayedPost<TELEGRAM::BOARD_INIT_POSITION_DICE>(delayMs, sender, seat);
}

void CObjectBoard::BOARD_USE_DICE_FUNC(int delayMs, CMessengerObject* sender, int kind) {
    if (delayedPost<TELEGRAM::BOARD_USE_DICE_FUNC>(delayMs, sender, kind)) return;
    if (kind != 1 && kind != 2) return;
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup("spr/GameDiceEffect_Item.q7spr", "Effect_ItemUse", false, 0);
    if (!popup) return;
    if (CCQ7FontEx* font = popup->getControlAsCCQ7FontEx("<_text>itemnum")) {
        std::string text = font->getText().c_str();
        // Kinds 1 and 2 show the same popup, which states the charges held at this moment.
        STRINGUTIL::replace(text, "##DICECOUNT##", OddEvenCharges());
        font->setText(text.c_str());
    }
    addChild(popup, 2011);
    popup->timeToSayGoodbye(1.5f);
}

void CObjectBoard::BOARD_DICERESULT_EFFECT(int delayMs, CMessengerObject* sender, bool controlled) {
    if (delayedPost<TELEGRAM::BOARD_DICERESULT_EFFECT>(delayMs, sender, controlled)) return;
    stDiceBtnInfo* info = getCurDiceBtnInfo();
    if (!info || !info->menu) return;
    CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(kNumberFile, controlled ? "text_control"
                                                                                             : "text_random");
    if (!effect) return;
    if (info->diceBtn) effect->setPosition(info->diceBtn->getPosition());
    effect->setVolatilize(true);
    effect->playAnimation();
    // Added to the menu and not to the board, so the text shares the menu's visibility.
    info->menu->addChild(effect, 200);
}

void CObjectBoard::BOARD_DICE_GATHER_COUNT(int delayMs, CMessengerObject* sender, bool success, int count) {
    if (delayedPost<TELEGRAM::BOARD_DICE_GATHER_COUNT>(delayMs, sender, success, count)) return;
    // The count is stored before the button check, so it is kept even when there is no set to draw
    // it on.
    setGatherCount(count);
    stDiceBtnInfo* info = getCurDiceBtnInfo();
    if (!info || !info->diceBtn) return;
    const gfx::Vec2 corner = LowerLeft(info->diceBtn);
    const std::pair<gfx::Node*, char> layers[] = {{info->frontBorder, 'F'}, {info->backBorder, 'B'}};
    for (const auto& layer : layers) {
        if (!layer.first) continue;
        const int tag = layer.second == 'F' ? kGatherFrontTag : kGatherBackTag;
        layer.first->removeChildByTag(tag, true);
        char idle[48], done[48];
        // For a count of 2 on the front layer the names are "Eft_Border_2_idle_F" and
        // "Eft_Border_2_success_F"; the back layer ends in B. The old mark has been removed by
        // now, so a count with no such sprite leaves the layer without one.
        std::snprintf(idle, sizeof(idle), "Eft_Border_%d_idle_%c", count, layer.second);
        std::snprintf(done, sizeof(done), "Eft_Border_%d_success_%c", count, layer.second);
        CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(kBorderFile, success ? done : idle);
        if (!sprite) continue;
        sprite->setPosition(corner);
        // Copied into a string because the buffer ends with this pass of the loop, while the
        // callback uses the name later.
        const std::string idleName = idle;
        if (success) {
            sprite->aniSetPlayLoop(false);
            // Once: the success plays out, then the idle marks loop.
            auto switched = std::make_shared<bool>(false);
            // The flag lives behind a shared pointer, so the lambda can change it without being
            // mutable and copies of the callback share one value.
            sprite->setPlayEndCallback([idleName, switched](CCQ7Sprite* s) {
                if (*switched) return;
                *switched = true;
                s->aniSetPlayLoop(true);
                s->setMultiSceneWithName(idleName.c_str(), true);
            });
        } else {
            sprite->aniSetPlayLoop(true);
        }
        sprite->playAnimation();
        layer.first->addChild(sprite, 202, tag);
    }
}

// Gives the point from which a seat's dice fly in, 30 units outside the window corner that matches
// the seat's place on screen. For place 3 in a 1280 by 720 window this is (1310, 750). The result
// is converted to board space, since the dice become children of the board.
bool CObjectBoard::diceStartPoint(int seat, gfx::Vec2& start) const {
    const gfx::Size window = gfx::Director::getInstance()->getWinSize();
    gfx::Vec2 screen;
    switch (GetGamePositionByPNum(seat)) {
    case 0: screen = gfx::Vec2(window.width + 30, -30); break;
    case 1: screen = gfx::Vec2(-30, -30); break;
    case 2: screen = gfx::Vec2(-30, window.height + 30); break;
    case 3: screen = gfx::Vec2(window.width + 30, window.height + 30); break;
    default: return false;
    }
    start = convertToNodeSpace(screen);
    return true;
}

namespace {

/// Two new dice of a player's equipped dice on the board (null pair when either cannot be made).
bool MakeThrowDice(CObjectBoard* board, const cPlayer* player, const gfx::Vec2& start, cDiceObject*& first,
                   cDiceObject*& second) {
    const stCHARINFO& dice = player->UI.stCharInfo;
    // An owned-item id of -1 means that no dice are equipped, and -1 is then passed on in place of
    // the item id.
    const int64_t item = dice.EquipDiceOwnedItemUID == -1 ? -1 : dice.EquipDiceItemInfoUID;
    board->removeChildByTag(kFirstDieTag, true);
    board->removeChildByTag(kSecondDieTag, true);
    first = cDiceObject::newDice(item, dice.EquipDiceEnchantNum, dice.EquipDiceMaxEnchantNum);
    second = cDiceObject::newDice(item, dice.EquipDiceEnchantNum, dice.EquipDiceMaxEnchantNum);
    // Nothing is added unless both dice were made. The previous pair is already gone by then, so
    // the board is left without dice.
    if (!first || !second) return false;
    board->addChild(first, kDiceZOrder, kFirstDieTag);
    board->addChild(second, kDiceZOrder, kSecondDieTag);
    for (cDiceObject* die : {first, second}) {
        die->setPosition(start);
        die->setScale(1.0f);
    }
    return true;
}

/// Rolls the two dice to the board centre, the second landing apart from the first.
void RollThrowDice(const gfx::Size& design, cDiceObject* first, cDiceObject* second, int die1, int die2) {
    gfx::Vec2 target(design.width * 0.5f, design.height * 0.5f + 20.0f);
    target.x += static_cast<float>(Draw(-25, 25));
    target.y += static_cast<float>(Draw(-10, 10));
    first->rollDice(target, 0, die1, nullptr, true);
    first->addDiceEffect();
    // Added to the first die's offset, not to the centre, so the second die lands near the first.
    // If the first moves by (10, -4) and the draw is (-25, 10), the second ends at (-15, 6) from
    // the common target.
    target.x += static_cast<float>(Draw(-25, 25));
    target.y += static_cast<float>(Draw(-10, 10));
    second->rollDice(target, 0.15f, die2, first, false);
    second->addDiceEffect();
}

}  // namespace

// Rolls the dice for a seat and then runs the callback, or throwDiceEnd if there is none. The
// faces come from m_nDie1 and m_nDie2, which must be set beforehand. Without player data or dice
// it goes straight to throwDiceEnd, so the number still appears.
void CObjectBoard::throwDice(int seat, std::function<void()> callback) {
    cPlayer* player = Room()->GetPlayerInfo(seat);
    if (!player) {
        throwDiceEnd(nullptr);
        return;
    }
    gfx::Vec2 start;
    if (!diceStartPoint(seat, start)) return;
    cDiceObject* first = nullptr;
    cDiceObject* second = nullptr;
    if (!MakeThrowDice(this, player, start, first, second)) {
        throwDiceEnd(nullptr);
        return;
    }
    RollThrowDice(m_designSize, first, second, m_nDie1, m_nDie2);
    // The second die's roll sets the end time, with 0.4 seconds added so that the faces can be
    // read before the number comes up.
    const float end = second->getRollDuration() + 0.4f;
    second->runAction(gfx::Sequence::create(gfx::DelayTime::create(end), gfx::CallFunc::create([this, callback] {
                                                if (callback) callback();
                                                else throwDiceEnd(nullptr);
                                            }),
                                            nullptr));
    // Timed for the same moment as the end of the throw and converted to milliseconds: 1.6 seconds
    // become 1600.
    if (m_bDiceAbilityEffect) BOARD_HUD_ABILITYEFFECT(static_cast<int>(end * 1000.0f), this, seat, 5, -1, 0);
}

void CObjectBoard::throwDiceEnd(gfx::Node*) {
    // Equal faces alone are not enough; the double effect must have been asked for with the throw
    // as well.
    const bool isDouble = m_nDie1 == m_nDie2 && m_bDiceDoubleEffect;
    char scene[48];
    float done = 2.0f;
    if (m_bDiceAbilityEffect && isDouble) {
        std::snprintf(scene, sizeof(scene), "number_%d_card_double_n", SaturatingAdd32(m_nDie1, m_nDie2));
        done = 2.1f;
    } else if (m_bDiceAbilityEffect) {
        // The scene is named after the sum: 3 and 4 give "number_7_card_n" with the ability effect
        // and "number_7_n" without, while a pair of threes shown as a double gives
        // "number_6_double_n". The value of done is how long the game waits for that scene.
        std::snprintf(scene, sizeof(scene), "number_%d_card_n", SaturatingAdd32(m_nDie1, m_nDie2));
        done = 2.5f;
    } else if (isDouble) {
        std::snprintf(scene, sizeof(scene), "number_%d_double_n", SaturatingAdd32(m_nDie1, m_nDie1));
        done = 2.1f;
    } else {
        std::snprintf(scene, sizeof(scene), "number_%d_n", SaturatingAdd32(m_nDie1, m_nDie2));
        done = 2.0f;
    }
    if (CCQ7AnimationUILayerEx* number = CCQ7AnimationUILayerEx::createGameUI(kNumberFile, scene)) {
        // The extra effect is suppressed when the double effect is on but the story mode does not
        // show ability effect 5. The control may be a sprite or a layer, so both casts are tried
        // below.
        const bool effects = !(m_bDiceDoubleEffect && !STORYMODE::IsShowAbilityEffect(5));
        for (const char* name : {"<scene>Effect", "<layer>effect"}) {
            gfx::Node* control = number->getControl(name);
            if (!control) continue;
            auto* sprite = dynamic_cast<CCQ7Sprite*>(control);
            auto* layer = dynamic_cast<CCQ7AnimationUILayer*>(control);
            if (effects) {
                if (sprite) sprite->playAnimation();
                if (layer) layer->playAnimation();
            } else {
                if (sprite) sprite->stopAnimation();
                if (layer) layer->stopAnimation();
                control->setVisible(false);
            }
        }
        number->setPosition(gfx::Vec2(0, 120));
        number->setVolatilize(true);
        number->playAnimation();
        removeChildByTag(kNumberTag, true);
        addChild(number, kNumberZOrder, kNumberTag);
    }
    // Sent even when no number could be created, so the turn goes on. Under a script layer there
    // is no wait; otherwise 2.5 seconds become 2500 milliseconds.
    BOARD_DICE_THROW_DONE(ScriptLayer() ? 0 : static_cast<int>(done * 1000.0f), this);
}

void CObjectBoard::BOARD_DICE_THROW(int delayMs, CMessengerObject* sender, int die1, int die2, int seat,
                                    bool abilityEffect, bool doubleEffect) {
    if (delayedPost<TELEGRAM::BOARD_DICE_THROW>(delayMs, sender, die1, die2, seat, abilityEffect, doubleEffect)) return;
    // The result has to be stored before throwDice, which may call throwDiceEnd at once, and that
    // reads these fields.
    m_nDie1 = die1;
    m_nDie2 = die2;
    m_bDiceAbilityEffect = abilityEffect;
    m_bDiceDoubleEffect = doubleEffect;
    throwDice(seat, nullptr);
    if (cDiceItem* button = GetDiceBTN()) button->unselected();
}

void CObjectBoard::BOARD_DICE_THROW_DONE(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_DICE_THROW_DONE>(delayMs, sender)) return;
    // Tells the map process that the dice presentation is over. With no game scene there is nobody
    // to tell.
    if (cMapBase* controller = Controller()) controller->NET_DONE_THROW_DICE_EFFECT(0, this);
}

// --- boss dice ---

void CObjectBoard::BOARD_BOSS_VISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_BOSS_VISIBLE_DICE_BTN>(delayMs, sender)) return;
    stDiceBtnInfo* info = getDiceBtnInfo(DICE_TYPE_BOSS);
    if (!info) return;
    // The boss set is brought up by hand here, without setVisibleState, so the reset that appear()
    // does for a set is repeated.
    info->choice = 0;
    info->oddEvenInUse = info->oddSelected = info->evenSelected = false;
    info->choiceAllowed = true;
    if (!info->diceBtn || !info->oddBtn || !info->evenBtn) return;
    for (cDiceItem* button : {info->evenBtn, info->oddBtn}) {
        button->removeChildByTag(kCountPopupTag, true);
        // With no charges left the two buttons keep the state they had, which after
        // BOARD_BOSS_INVISIBLE_DICE_BTN is disabled.
        if (OddEvenCharges() > 0) button->setIsEnabled(true);
    }
    info->diceBtn->setIsEnabled(true);
    info->diceBtn->setMultiSceneOfFileWithText(MapFile(kDiceAttackFile).c_str(), "Roll_Adventure", "Roll_s_Adventure",
                                               "Roll_d_Adventure");
    for (gfx::Node* node : {static_cast<gfx::Node*>(info->menu), info->frontBorder, info->backBorder})
        ShowAndFadeIn(node, 0.4f);
    // Puts away the current dice set in the same step and clears the odd/even marks from the
    // blocks.
    BOARD_INVISIBLE_DICE_BTN(0, sender);
}

void CObjectBoard::BOARD_BOSS_INVISIBLE_DICE_BTN(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_BOSS_INVISIBLE_DICE_BTN>(delayMs, sender)) return;
    stDiceBtnInfo* info = getDiceBtnInfo(DICE_TYPE_BOSS);
    if (!info || !info->diceBtn || !info->oddBtn || !info->evenBtn) return;
    for (cDiceItem* button : {info->diceBtn, info->evenBtn, info->oddBtn}) {
        button->unselected();
        button->setIsEnabled(false);
    }
    if (info->menu) info->menu->runAction(CCQ7RecurseFadeTo::create(0.2f, 0, false));
}

void CObjectBoard::BOARD_BOSS_DICE_THROW(int delayMs, CMessengerObject* sender, int die1, int die2, int seat,
                                         bool weakPointHit, bool abilityEffect) {
    if (delayedPost<TELEGRAM::BOARD_BOSS_DICE_THROW>(delayMs, sender, die1, die2,
                                      seat, weakPointHit, abilityEffect)) return;
    // Stored before throwBossDice for the same reason as in a normal throw: its end step reads
    // them and may run immediately.
    m_nDie1 = die1;
    m_nDie2 = die2;
    m_bWeakPointHit = weakPointHit;
    m_bDiceAbilityEffect = abilityEffect;
    throwBossDice(seat);
    stDiceBtnInfo* info = getDiceBtnInfo(DICE_TYPE_BOSS);
    if (info && info->diceBtn) info->diceBtn->unselected();
}

void CObjectBoard::throwBossDice(int seat) {
    gfx::Vec2 start;
    if (!diceStartPoint(seat, start)) return;
    cPlayer* player = Room()->GetPlayerInfo(seat);
    cDiceObject* first = nullptr;
    cDiceObject* second = nullptr;
    // With no player data or no dice the roll is skipped and the result is shown directly, so the
    // boss turn still reaches its done step.
    if (!player || !MakeThrowDice(this, player, start, first, second)) {
        throwBossDiceEnd(nullptr);
        return;
    }
    RollThrowDice(m_designSize, first, second, m_nDie1, m_nDie2);
    second->runAction(gfx::Sequence::create(gfx::DelayTime::create(second->getRollDuration() + 0.2f),
                                            gfx::CallFuncN::create([this](gfx::Node* node) { throwBossDiceEnd(node); }),
                                            nullptr));
}

void CObjectBoard::throwBossDiceEnd(gfx::Node*) {
    const int sum = SaturatingAdd32(m_nDie1, m_nDie2);
    char scene[48];
    std::snprintf(scene, sizeof(scene), m_bDiceAbilityEffect ? "number_%d_card_n" : "number_%d_n", sum);
    // The span of the number animation that repeats while the result is held; the ability version
    // has a later one. BOARD_BOSS_DICE_THROW_DONE releases it from this loop.
    const float from = m_bDiceAbilityEffect ? 1.5f : 0.875f;
    const float to = m_bDiceAbilityEffect ? 2.5f : 2.0f;
    CCQ7AnimationUILayerEx* number = CCQ7AnimationUILayerEx::createGameUI(kNumberFile, scene);
    if (number) {
        number->playAnimation();
        number->SetSectionLoop(true, from, to);
        number->setPosition(gfx::Vec2(0, 120));
        removeChildByTag(kNumberTag, true);
        addChild(number, kNumberZOrder, kNumberTag);
        if (m_bWeakPointHit) {
            if (CCQ7AnimationUILayerEx* weak =
                    CCQ7AnimationUILayerEx::createGameUI("spr/AdventureBossNum.q7spr", "adv_weak_attack_success")) {
                weak->setPosition(gfx::Vec2(0, 120));
                weak->playAnimation();
                addChild(weak, kNumberZOrder, kWeakPointTag);
            }
        }
    }
    // Posted whether or not the number could be created, so the clean-up and the reset of the
    // odd/even pick follow after one second.
    BOARD_BOSS_DICE_THROW_DONE(1000, this);
}

void CObjectBoard::BOARD_BOSS_DICE_THROW_DONE(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_BOSS_DICE_THROW_DONE>(delayMs, sender)) return;
    if (auto* number = dynamic_cast<CCQ7AnimationUILayerEx*>(getChildByTag(kNumberTag))) {
        // Ends the section loop so that the number can play on to its end, while the weak-point
        // text and the dice are removed at once.
        number->SetSectionLoopSkip();
        number->setVolatilize(true);
    }
    for (int tag : {kWeakPointTag, kFirstDieTag, kSecondDieTag}) removeChildByTag(tag, true);
    if (stDiceBtnInfo* info = getDiceBtnInfo(DICE_TYPE_BOSS)) {
        info->choice = 0;
        info->oddEvenInUse = info->oddSelected = info->evenSelected = false;
        info->choiceAllowed = true;
    }
}

// --- control effect and environment ---

void CObjectBoard::BOARD_VISIBLE_DICE_CONTROLEFFECT(int delayMs, CMessengerObject* sender, int section, float value) {
    if (delayedPost<TELEGRAM::BOARD_VISIBLE_DICE_CONTROLEFFECT>(delayMs, sender, section, value)) return;
    stDiceBtnInfo* info = getCurDiceBtnInfo();
    if (!info || !info->gauge) return;
    if (!STORYMODE::IsVisibleDiceGuage() || !info->gauge->isVisible()) {
        info->setVisibleState(DICE_BTN_NONE, true);
        return;
    }
    // The time is read before the scene change and written back after it, so the gauge stays at
    // the point the player reached. The control layer below gets the same time and lines up with
    // it.
    const float t = info->gauge->aniGetCurrentTime();
    info->gauge->setMultiSceneWithName(m_nCurDiceType == DICE_TYPE_BOSS ? "Gage_Adventure" : "Gage_tuto");
    info->gauge->aniSetCurrentTime(t);
    if (auto* effect = dynamic_cast<CCQ7UILayer*>(info->gauge->getChildByTag(kGaugeEffectTag))) {
        effect->setVisible(true);
        // One of the three effect sprites is shown, the one whose number equals section. A section
        // outside 1 to 3 hides all of them.
        for (int n = 1; n <= 3; ++n) {
            char name[24];
            std::snprintf(name, sizeof(name), "<scene>ef%d", n);
            CCQ7Sprite* sprite = effect->getControlAsCCQ7Sprite(name);
            if (!sprite) continue;
            sprite->setVisible(n == section);
            if (n == section) {
                sprite->aniSetPlayLoop(true);
                sprite->playAnimation();
            }
        }
    }
    if (auto* control = dynamic_cast<CCQ7AnimationUILayer*>(info->gauge->getChildByTag(kGaugeControlTag))) {
        control->setVisible(true);
        control->aniSetCurrentTime(t);
        gfx::Node* light = control->getControl("<_layer>eft_light");
        if (auto* sprite = light ? dynamic_cast<CCQ7Sprite*>(light->getChildByTag(kLightTag)) : nullptr) {
            sprite->stopAnimation();
            sprite->playAnimation();
        }
    }
}

// Prepares the board for choosing a roll: blocks that a throw can reach get the dice control state
// and the others are dimmed. An unknown seat changes nothing.
void CObjectBoard::BOARD_DICE_CONTROL_ENVIRONMENT(int delayMs, CMessengerObject* sender, int seat, int blockIndex,
                                                  bool backwards) {
    if (delayedPost<TELEGRAM::BOARD_DICE_CONTROL_ENVIRONMENT>(delayMs, sender, seat, blockIndex, backwards)) return;
    const cPlayer* player = Room()->GetPlayerInfo(seat);
    if (!player) return;
    UpdateMyTotalSellPrice();
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (map) {
        // Two dice reach 12 blocks at most, or 24 when the player's move is doubled.
        const int reach = player->Ps.stGKState.cMoveX2 ? 24 : 12;
        const bool reverse = player->Ps.stGKState.cMoveReverse == 1 || backwards;
        const int count = static_cast<int>(map->iBlockNum);
        for (int i = 0; i < count; ++i) {
            // Widened to 64 bits so that the sum or difference cannot overflow before
            // GetValidBlockIndex maps it to a board index.
            const int b = INGAME::DATA::GetValidBlockIndex(reverse ? int64_t{blockIndex} - i : int64_t{blockIndex} + i);
            if (b < 0 || b >= static_cast<int>(g_pObjBlock.size()) || !g_pObjBlock[static_cast<size_t>(b)]) continue;
            CObjectBlock* block = g_pObjBlock[static_cast<size_t>(b)];
            // From block 5 going forward with a reach of 12, blocks 7 to 17 are marked. Block 5
            // itself, block 6, which no sum of two dice reaches, and the blocks from 18 on are
            // dimmed.
            if (b != blockIndex && i >= 2 && i <= reach) block->BLOCK_CHANGE_STATE_DICE_CONTROL(0, this);
            else block->BLOCK_CHANGE_STATE_DIMMED(0, this);
        }
    }
    // This and the background run even without map data, in which case the block states stay as
    // they were.
    cSingleton<cCiceroneAi>::sharedClass()->computingSelecting(21, 0);
    BOARD_BACKGROUND_CREATE(0, nullptr, "BackRhombus4", 2);
}
