// @file The story game's pause: the pause button layer and the pause popup.
#include "story/CGamePausePopup.h"

#include <new>
#include <string>

#include "core/IScriptServices.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Ref.h"
#include "ingame/board/INGAME_DATA.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "text/cUtil.h"
#include "ui/cLayout.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace STORYMODE {
namespace {

// Pauses a story game and offers the ways on from there. The button layer opens the popup, and the
// popup holds the stop flag from initPopup until it closes or leaves its parent. Starting again
// and leaving first ask through a message box, whose answer comes back to the popup and ends the
// game on yes. The commands of both layers pass through takeCommand, so they share one delay and
// one click sound.
constexpr int kSoundButton = 7;          ///< SE_BTNCLICK
constexpr int kCommandDelayTag = 10009;
constexpr int kMessageBoxTag = 499;      ///< tagMessageBox_Popup

void clickSound() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kSoundButton, false);
}

/// The screen's command gate: false while the 0.3 s delay runs; else the click and the tutorial's turn.
bool takeCommand(const char* command) {
    // The null test comes first, so a null command does not start the delay.
    if (!command || cUtil::CheckAndSetCommandDelay(0.3f, nullptr, kCommandDelayTag)) return false;
    clickSound();
    ScriptServices().onCommand(command);
    return true;
}

}  // namespace

// ---- the pause popup ----

CGamePausePopup* CGamePausePopup::createPopup() {
    CGamePausePopup* popup = gfx::init_autorelease(new (std::nothrow) CGamePausePopup(), [](CGamePausePopup* made) {
        return made->initWithMultiSceneOfFile("spr/pause.q7spr", "pause", false, 0);
    });
    if (!popup) return nullptr;
    // Run only after the file has loaded: a failed load must not set the stop flag, as there would
    // be no popup left to clear it.
    popup->initPopup();
    cLayout::setPositionByAnchor(popup, cLayout::eVerticalAnchor_Center);
    return popup;
}

CGamePausePopup* CGamePausePopup::node() {
    // Does not call initPopup, so a popup made this way does not stop the game until that is
    // called.
    return gfx::init_autorelease(new (std::nothrow) CGamePausePopup(), [](CGamePausePopup* made) { return made->init(); });
}

void CGamePausePopup::initPopup() { AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP); }

void CGamePausePopup::closePopup(gfx::FiniteTimeAction* action) {
    // Cleared before the base class closes, so the game does not wait for however long the close
    // action takes.
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP);
    CCQ7PopupEx::closePopup(action);
}

void CGamePausePopup::onExit() {
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP);  // removed without a close: the game must not stay frozen
    CCQ7PopupEx::onExit();
}

void CGamePausePopup::onCommand(gfx::Node*, const char* command) {
    if (!takeCommand(command)) return;
    const std::string name = command;
    if (name == "<btn>keep_play") {
        closePopup();
    } else if (name == "<btn>start_again" || name == "<btn>leave_game") {
        // Both choices differ only in their texts and callback. The pause popup stays open beneath
        // the box, so the stop flag holds while the player decides.
        const bool again = name == "<btn>start_again";
        cMessageBox* box = again ? cMessageBox::ShowMessageBox(1, "mg1538", "mg1548", this, &CGamePausePopup::CommandStartAgain)
                                 : cMessageBox::ShowMessageBox(1, "mg1547", "mg2860", this, &CGamePausePopup::CommandLeaveGame);
        // Hides the box's own backdrop, so it does not cover the pause popup behind it.
        if (box && box->getBackColorLayer()) box->getBackColorLayer()->setOpacity(0);
    }
}

void CGamePausePopup::answerBox(void* answer, int specialKind, int normalKind) {
    clickSound();
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The box is removed for every answer, a null one included.
    if (cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr) layer->removeChildByTag(kMessageBoxTag, true);
    // Anything but yes returns to the pause popup with the game still stopped.
    if (!answer || std::string(static_cast<const char*>(answer)) != "<btn>yesBtn") return;
    const CStoryModeManager* stories = cSingleton<CStoryModeManager>::getInstance();
    // Stage and kind are read while the story game is still running, before the exit below is
    // started.
    const int stage = stories ? stories->getStoryModePlayStage() : 0;
    // An episode quest takes the normal kind even on a special stage. A retry thus gives 7 on a
    // special stage outside an episode quest, and 3 otherwise.
    const int kind = IsSpecialStageMode() && !IsEpisodeQuestMode() ? specialKind : normalKind;
    // Closing first takes the pause's stop flag off before the exit begins.
    closePopup();
    SetStoryModeExit(0, stage, kind, false);
}

void CGamePausePopup::CommandStartAgain(gfx::Node*, void* answer) {
    answerBox(answer, OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE, OPEN_EFFECT_KIND_RETRY_STAGE);
}

void CGamePausePopup::CommandLeaveGame(gfx::Node*, void* answer) {
    answerBox(answer, OPEN_EFFECT_KIND_EXIT_SPECIALSTAGE, OPEN_EFFECT_KIND_EXIT_STAGE);
}

// ---- the pause button ----

CGamePauseBTNLayer* CGamePauseBTNLayer::simpleUI(const char* file, const char* scene) {
    return gfx::init_autorelease(new (std::nothrow) CGamePauseBTNLayer(), [&](CGamePauseBTNLayer* layer) {
        return layer->initWithMultiSceneOfFile(file, scene);
    });
}

CGamePauseBTNLayer* CGamePauseBTNLayer::node() {
    return gfx::init_autorelease(new (std::nothrow) CGamePauseBTNLayer(),
                                 [](CGamePauseBTNLayer* layer) { return layer->init(); });
}

void CGamePauseBTNLayer::onCommand(gfx::Node*, const char* command) {
    // Tested before takeCommand, so a press while the board refuses touches makes no sound, starts
    // no delay and does not reach the tutorial.
    if (!command || !INGAME::BOARD::IsGameTouchEnable()) return;
    if (!takeCommand(command)) return;
    // Other commands have had their click and their script call by now; nothing more is done for
    // them.
    if (std::string(command) == "<btn>stop") createPausePopup(false);
}

}  // namespace STORYMODE
