// @file Rows of the dice and accessory books.
#pragma once

#include <cstdint>

// Packed little-endian records; texts are NUL-padded byte arrays.
#pragma pack(push, 1)

/// A die of the dice book (12 bytes).
struct DiceDictionary {
    int32_t itemInfoId; ///< +0
    int32_t sequence;   ///< +4
    int32_t visible;    ///< +8
};
static_assert(sizeof(DiceDictionary) == 12, "DiceDictionary is 12 bytes");

/// An accessory of the accessory book (176 bytes).
struct LuckyItemDictionary {
    int32_t itemUID;                ///< +0
    char name[16];                  ///< +4
    char summary[16];               ///< +20
    char descKey[16];               ///< +36
    char requireKey[16];            ///< +52
    char inGameEffectKey[16];       ///< +68
    char inGameEffectStringKey[16]; ///< +84
    int32_t display;                ///< +100
    char inGameEffectSound[64];     ///< +104
    int32_t displayIndex;           ///< +168
    int32_t shopShotcut;            ///< +172
};
static_assert(sizeof(LuckyItemDictionary) == 176, "LuckyItemDictionary is 176 bytes");

#pragma pack(pop)
