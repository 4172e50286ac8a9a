// @file Records of the ability screens: a dice's ability summary, buff entries, a card's special abilities and
// the collection slots of the player record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One ability of a dice summary.
struct stDiceAbilityDetail {
    int32_t abilityType = 0;     ///< ability index
    std::string ablityName;      ///< name key
    int32_t ablityValue = 0;     ///< value
    int32_t ablityMaxValue = 0;  ///< maximum
};

/// The summary of a dice: its special abilities (three parallel lists), its luck and discount abilities and
/// their totals.
struct stDiceAbilityInfo {
    std::vector<int32_t> vecSpecialType;
    std::vector<std::string> vecSpecialAbilityString;
    std::vector<int32_t> vecSpecialValue;
    std::vector<stDiceAbilityDetail> vecAbility;
    int32_t totalLuckyAbility = 0;
    int32_t totalMaxLuckyAbility = 0;
    int32_t totalDiscountAbility = 0;
    int32_t totalMaxDiscountAbility = 0;
};

/// One buff entry of a collection: nStatus 0 an ability, 13 the luck total, 14 the discount total, 15 the
/// marker of a special ability.
struct sIconBuffInfo {
    int32_t nKind = 0;
    int32_t nStatus = 0;
    int32_t nValue = 0;
    int32_t nMaxValue = 0;
};

/// A special ability a card unlocks by level: abilityType an ability index, 13 a story-unlocked skill or 14 a
/// level skill (abilityValue then the skill id).
struct _stCharSpecialAbility {
    int32_t abilityType = 0;
    int32_t abilityValue = 0;
    int32_t abilityMAX = 0;
    int32_t nOpenLevel = 0;
    bool isOpen = false;
    int32_t nEpisodeNum = 0;
};

#pragma pack(push, 1)
/// One collection slot of the player record (three consecutive slots).
struct stCOLLECTION_BUFF {
    int32_t nCollectionID;
    int32_t nCollectionLevel;
};
#pragma pack(pop)
static_assert(sizeof(stCOLLECTION_BUFF) == 8, "stCOLLECTION_BUFF is 8 bytes");
