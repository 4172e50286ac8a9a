// @file The game-pad short-key table: key names of popup buttons and their controller key codes.
#include "ui/stMatchingShortKey.h"

const stMatchingShortKey s_ShortKeyValue[kShortKeyCount] = {
    {"A", 1004},  {"B", 1005},  {"C", 1006},  {"X", 1007},  {"Y", 1008},
    {"Z", 1009},  {"L1", 1015}, {"R1", 1016}, {"L2", 1017}, {"R2", 1018},
};

int GetShortKeyValue(const std::string& name) {
    for (const stMatchingShortKey& entry : s_ShortKeyValue) {
        if (name == entry.name) return entry.keyCode;
    }
    return -1;
}
