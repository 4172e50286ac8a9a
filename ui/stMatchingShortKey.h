// @file The game-pad short-key table: key names of popup buttons and their controller key codes.
#pragma once

#include <string>

/// One short key: a key name and the engine controller key code it stands for.
struct stMatchingShortKey {
    char name[8];  ///< key name, zero-padded
    int keyCode;   ///< controller key code
};

/// Number of entries of s_ShortKeyValue.
constexpr int kShortKeyCount = 10;

/// The short keys, filled by static initialisation: "A" 1004, "B" 1005, "C" 1006, "X" 1007,
/// "Y" 1008, "Z" 1009, "L1" 1015, "R1" 1016, "L2" 1017, "R2" 1018.
extern const stMatchingShortKey s_ShortKeyValue[kShortKeyCount];

/// The key code of the first entry whose name equals `name` exactly (case-sensitive); -1 when none.
int GetShortKeyValue(const std::string& name);
