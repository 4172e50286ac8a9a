// @file The special stages' modes, mode flags and sleigh and bomb counts, shared by the rules and the story screens.
#pragma once

namespace STORYMODE {

/// The special-stage modes (a mode row's Group).
enum eSTORYMODE_SPECIALSTAGE_MODE {
    STORYMODE_SPECIALSTAGE_MODE_NONE = 0,
    STORYMODE_SPECIALSTAGE_MODE_MAGICWAND = 1,
    STORYMODE_SPECIALSTAGE_MODE_DICE_CONTROL = 2,
    STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB = 3,
    STORYMODE_SPECIALSTAGE_MODE_THROW_FESTIVAL = 4,
    STORYMODE_SPECIALSTAGE_MODE_MAGICSTRUCT = 5,
    STORYMODE_SPECIALSTAGE_MODE_FORCE_TAKE_OVER = 6,
    STORYMODE_SPECIALSTAGE_MODE_SLEIGH = 7,
    STORYMODE_SPECIALSTAGE_MODE_EXCHANGE_CITY = 8,
};

/// Bits of the mode flag.
enum eSTORYMODE_SPECIALSTAGE_MODE_FLAG {
    eSTORYMODE_SPECIALSTAGE_MODE_ADD_FALG = 1,
    eSTORYMODE_SPECIALSTAGE_MODE_SQUARE_FALG = 2,
};

constexpr int SpecialStageMaxSleigh = 3;
constexpr int SpecialStageSecondSleighPos = 11;
constexpr int SpecialStageThirdSleighPos = 20;
constexpr int SpecialStageExtraBombCount = 1;

}  // namespace STORYMODE
