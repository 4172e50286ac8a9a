// @file Test helpers that put story mode into a state through the story managers' own setters.
#pragma once

#include "data/ClientGuideRecords.h"
#include "data/cDataFileManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"

namespace storytest {

/// Story mode on or off (the story manager's flag) with no stop flag and no win; off also clears the special
/// stage's state.
inline void SetStoryMode(bool on) {
    if (!on) {
        if (auto* specials = cSingleton<STORYMODE::CStorySpecialStageModeManager>::getInstance()) {
            specials->setSpecialMode(false);
            specials->setSpecialStageModeType(0);
            specials->setIsSpecialStageModeActive(false);
        }
    }
    auto* stories = on ? cSingleton<STORYMODE::CStoryModeManager>::sharedClass()
                       : cSingleton<STORYMODE::CStoryModeManager>::getInstance();
    if (!stories) return;  // no manager: no story game
    stories->setIsStoryMode(on);
    stories->setGameStopFlag(0);
    stories->setIsGameWinFlag(false);
}

/// The finished story game counts as won.
inline void SetGameWin(bool won) { cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->setIsGameWinFlag(won); }

/// The running stage is a special stage.
inline void SetSpecialStage(bool on) {
    cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->setSpecialMode(on);
}

/// A special stage of a story game playing the special mode, active; mode 0 ends the story game.
inline void SetSpecialModeType(int mode) {
    if (mode == 0) {
        SetStoryMode(false);
        return;
    }
    SetStoryMode(true);
    auto* specials = cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass();
    specials->setSpecialMode(true);
    specials->setSpecialStageModeType(mode);
    specials->setIsSpecialStageModeActive(true);
}

/// Plays `stage` with a sub-info row of the game mode in the table holder (none without a holder).
inline void PlayStage(int stage, int gameMode) {
    cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->setStoryModePlayStage(stage);
    if (!gDataFileMan) return;
    _STORYMODE_SUBINFO& row = gDataFileMan->m_mapStoryModeSubInfo[stage];
    row.StoryModeIndex = stage;
    row.GameMode = gameMode;
}

/// A progress record of the stage with its bonus bits and clear count; both 0 removes nothing but stores
/// an uncleared record.
inline void SetStageRecord(int stage, int bonusBits, int clearCount = 0) {
    _stSTORY_STAGE_INFO record{};
    record.nStage = stage;
    record.nScore = bonusBits;
    record.nFirstWinType = clearCount;
    auto* stories = cSingleton<STORYMODE::CStoryModeManager>::sharedClass();
    stories->ClearStageInfo();
    stories->AddStageInfo(&record);
}

}  // namespace storytest
