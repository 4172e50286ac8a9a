// @file Small item records that scripts read and fill: a collection buff's ability and a character ability.
#pragma once

#include <cstdint>

/// One ability a character collection's buff changes: its kind, modifier and value.
struct stCharCollectionBuffInfo {
    int32_t abilityKind = 0;
    int32_t abilityModifier = 0;
    int32_t abilityValue = 0;
};

/// One ability of a character card: its kind, skill ability, the level it opens at and its value.
struct sCharacterAbilityInfo {
    int32_t abilityKind = 0;
    int32_t skilAbility = 0;
    int32_t abilityOpenLevel = 0;
    int32_t abilityValue = 0;

    /// Every field back to 0.
    void clear() { *this = sCharacterAbilityInfo(); }
};
