// @file The story game's pause: the pause button layer and the pause popup.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"

namespace STORYMODE {

/// Open-effect kinds of the world map when a story game is left from the pause popup.
enum eOPEN_EFFECT_KIND {
    OPEN_EFFECT_KIND_RETRY_STAGE = 3,
    OPEN_EFFECT_KIND_EXIT_STAGE = 4,
    OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE = 7,
    OPEN_EFFECT_KIND_EXIT_SPECIALSTAGE = 8,
};

constexpr int kGamePausePopupTag = 16777224;  ///< z-order and tag on the game scene

/// The pause popup of a story game ("pause" of "spr/pause.q7spr"): while it is shown the stop flag 2 freezes
/// the local server and the relay; go on, start the stage again or leave it.
///
/// Points of attention:
/// - The stop flag 2 is cleared on every way out: closing, or leaving its parent without a close.
/// - Main thread only.
class CGamePausePopup : public CCQ7PopupEx {
public:
    /// Built from its file, initialised and anchored; null when the file does not load.
    static CGamePausePopup* createPopup();
    /// Without the file (for scripts).
    static CGamePausePopup* node();

    /// Sets the stop flag 2.
    void initPopup();
    /// Clears the stop flag 2, then closes.
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    void onExit() override;
    void onCommand(gfx::Node* sender, const char* command) override;
    /// The start-again box's answer: "<btn>yesBtn" ends the game to retry the stage.
    void CommandStartAgain(gfx::Node* sender, void* answer);
    /// The leave box's answer: "<btn>yesBtn" ends the game to the world map.
    void CommandLeaveGame(gfx::Node* sender, void* answer);

protected:
    CGamePausePopup() = default;

private:
    /// Removes the box; for yes closes the popup and ends the game with the kind (special or normal).
    void answerBox(void* answer, int specialKind, int normalKind);
};

/// The pause button of a story game, made by the game's scripts.
class CGamePauseBTNLayer : public CCQ7UILayerEx {
public:
    /// Built from the multi-scene; null when it does not load.
    static CGamePauseBTNLayer* simpleUI(const char* file, const char* scene);
    /// A layer without its file (for scripts).
    static CGamePauseBTNLayer* node();
    /// "<btn>stop" opens the pause popup while the board accepts touches.
    void onCommand(gfx::Node* sender, const char* command) override;

protected:
    CGamePauseBTNLayer() = default;
};

}  // namespace STORYMODE
