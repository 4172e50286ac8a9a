// @file The game-end banner (so far the call the controller makes).
#pragma once

#include "rules/RulesTypes.h"
#include "ui/CCQ7PopupX.h"

/// The banner shown on the game scene when a game ends, before the result scene: "win" or "lose" with the
/// emblem and text of the finish type.
///
/// Points of attention:
/// - Main thread only.
class CGameEndPopup : public CCQ7PopupX {
public:
    // Not wired yet: will build the banner of the finish type (won or lost form; in a story game its end posts
    // the story result, telegram 314); answers null (no banner) for now, so the controller goes on without
    // waiting for one.
    static CGameEndPopup* GetGameEndPopup(EFinishType type, bool win);
};
