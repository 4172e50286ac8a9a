// @file The packed bodies of the story-mode game packets 30000..30022 (the story stage logic writes them, the
// controller reads them). The list packets (30006, 30016, 30017, 30020) are an int32 count and their elements.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/GameRequestRecords.h"
#include "net/MsgWireRecords.h"
#include "rules/GamePacketRecords.h"

/// Ids of the story-mode game packets.
enum eSTORY_PACKET_ID : int {
    SSC_STORYMODE_STARTEFFECT = 30000,
    SSC_STORYMODE_GAMEUIVISIBLE = 30001,
    SSC_STORYMODE_GAMEEND = 30002,
    SSC_STORYMODE_DIALOGBOX = 30003,
    SSC_STORYMODE_SPEICALBONUS = 30004,
    SSC_STORYMODE_DICEGAUGEEFFECT = 30005,
    SSC_STORYMODE_VANTORMAGICWAND_TOLLUP = 30006,  ///< int32 count, stSTORY_SPECIALMODE_SPECIAL_TOLLUP
    SSC_STORYMODE_MAGICSTRUCT_SELECT = 30007,
    SSC_STORYMODE_FORCETAKEOVER_SELECT = 30008,    ///< _stSTORY_SPECIALMODE_COMMON
    SSC_STORYMODE_FORCETAKEOVER_DECIDE = 30009,    ///< _stSTORY_FORCETAKEOVER_SELECT
    SSC_STORYMODE_CREATE_SLEIGH = 30010,
    SSC_STORYMODE_SLEIGH_MOVE = 30011,
    SSC_STORYMODE_SLEIGH_ARRIVAL = 30012,
    SSC_STORYMODE_EXCHANGECITY_SELECT = 30013,     ///< _stSTORY_SPECIALMODE_COMMON
    SSC_STORYMODE_THROWFESTIVAL = 30014,
    SSC_STORYMODE_THROWFESTIVAL_EFFECT = 30015,    ///< SScCreateOlympic
    SSC_STORYMODE_CREATEBOMB = 30016,              ///< int32 count, int32 blocks
    SSC_STORYMODE_GETBOMB = 30017,                 ///< int32 count, int32 blocks
    SSC_STORYMODE_THROWBOMB = 30018,               ///< _stSTORY_SPECIALMODE_COMMON
    SSC_STORYMODE_THROWBOMB_EFFECT = 30019,        ///< SScDoneThrowDice
    SSC_STORYMODE_THROWBOMB_TOLLUP = 30020,        ///< int32 count, stSTORY_SPECIALMODE_SPECIAL_TOLLUP
    SSC_STORYMODE_NOTICE_MODE = 30021,             ///< _stSTORY_SPECIALMODE_NOTICE
    SSC_STORYMODE_CHANGE_PLAYER_POS = 30022,
};

#pragma pack(push, 1)

/// 30000, 4 bytes: seconds until the stage's start effect.
struct stSSC_STORYMODE_STARTEFFECT {
    int32_t iDelaySec; ///< seconds until the start effect
};
static_assert(sizeof(stSSC_STORYMODE_STARTEFFECT) == 4, "stSSC_STORYMODE_STARTEFFECT is 4 bytes");

/// 30001, 5 bytes: 0 the game-guide element, 4 1 show / 0 hide.
struct stSSC_STORYMODE_GAMEUIVISIBLE {
    int32_t iKind;    ///< the game-guide element
    uint8_t bVisible; ///< 1 shows it, 0 hides it
};
static_assert(sizeof(stSSC_STORYMODE_GAMEUIVISIBLE) == 5, "stSSC_STORYMODE_GAMEUIVISIBLE is 5 bytes");

/// 30002, 13 bytes: 0 stage result, 4 seconds until the game-over presentation, 8 second result value, 12 won.
struct stSSC_STORYMODE_GAMEEND {
    int32_t iResult;   ///< the stage result (also the first single-game result value)
    int32_t iDelaySec; ///< seconds until the game-over presentation
    int32_t iValue;    ///< second result value passed to the presentation
    uint8_t bWin;      ///< 1: the stage was won
};
static_assert(sizeof(stSSC_STORYMODE_GAMEEND) == 13, "stSSC_STORYMODE_GAMEEND is 13 bytes");

/// 30003, 8 bytes: 0 the dialog id, 4 seconds until it opens.
struct stSSC_STORYMODE_DIALOGBOX {
    int32_t iDialogId; ///< the talk box
    int32_t iDelaySec; ///< seconds until it opens
};
static_assert(sizeof(stSSC_STORYMODE_DIALOGBOX) == 8, "stSSC_STORYMODE_DIALOGBOX is 8 bytes");

/// 30004, 17 bytes: 0 not read, 4 guide value, 8 seconds until the guide update, 12 gained, 13 bonus value.
struct stSSC_STORYMODE_SPEICALBONUS {
    int32_t iReserved;  ///< not read by the client
    int32_t iGuideValue; ///< guide value passed to the presentation
    int32_t iDelaySec;  ///< seconds until the guide update
    uint8_t bGained;    ///< 1: the bonus was gained (the update waits 2.4 s longer)
    int32_t iBonusValue; ///< bonus value passed to the presentation
};
static_assert(sizeof(stSSC_STORYMODE_SPEICALBONUS) == 17, "stSSC_STORYMODE_SPEICALBONUS is 17 bytes");
static_assert(offsetof(stSSC_STORYMODE_SPEICALBONUS, iBonusValue) == 13, "bonus value at 13");

/// 30005, 12 bytes: 0 seconds until the effect, 4 throw size class (1 small, 2 middle, 3 large), 8 gauge position.
struct stSSC_STORYMODE_DICEGAUGEEFFECT {
    int32_t iDelaySec;  ///< seconds until the effect
    int32_t iSizeClass; ///< 1 small, 2 middle, 3 large throw
    float fPosition;    ///< gauge position of the effect
};
static_assert(sizeof(stSSC_STORYMODE_DICEGAUGEEFFECT) == 12, "stSSC_STORYMODE_DICEGAUGEEFFECT is 12 bytes");

/// 30007, 8 bytes: the two values passed to the magic-structure selection.
struct stSSC_STORYMODE_MAGICSTRUCT_SELECT {
    int32_t iFirst;  ///< first value
    int32_t iSecond; ///< second value
};
static_assert(sizeof(stSSC_STORYMODE_MAGICSTRUCT_SELECT) == 8, "stSSC_STORYMODE_MAGICSTRUCT_SELECT is 8 bytes");

/// 30010, 4 bytes: the new sleigh's block.
struct stSSC_STORYMODE_CREATE_SLEIGH {
    int32_t iBlock; ///< the sleigh's block
};
static_assert(sizeof(stSSC_STORYMODE_CREATE_SLEIGH) == 4, "stSSC_STORYMODE_CREATE_SLEIGH is 4 bytes");

/// 30011, 8 bytes: 0 the sleigh's number (from 0 in the order of creation), 4 the block it moves to.
struct stSSC_STORYMODE_SLEIGH_MOVE {
    int32_t iSleigh; ///< the sleigh that moves
    int32_t iBlock;  ///< the block it moves to
};
static_assert(sizeof(stSSC_STORYMODE_SLEIGH_MOVE) == 8, "stSSC_STORYMODE_SLEIGH_MOVE is 8 bytes");

/// 30012, 21 bytes: 0 carried count (not read), 1 spn of each carried player (-1 after the last), 17 the sleigh.
struct stSSC_STORYMODE_SLEIGH_ARRIVAL {
    uint8_t cCount;      ///< players carried (not read by the client)
    int32_t iSvrPNum[4]; ///< the carried players, -1 after the last
    int32_t iSleigh;     ///< the sleigh that arrived
};
static_assert(sizeof(stSSC_STORYMODE_SLEIGH_ARRIVAL) == 21, "stSSC_STORYMODE_SLEIGH_ARRIVAL is 21 bytes");
static_assert(offsetof(stSSC_STORYMODE_SLEIGH_ARRIVAL, iSleigh) == 17, "sleigh at 17");

/// 30014, 8 bytes: 0 spn of the thrower, 4 the festival value shown in the selection notice.
struct stSSC_STORYMODE_THROWFESTIVAL {
    int32_t iSvrPNum; ///< the thrower
    int32_t iValue;   ///< festival value of the notice
};
static_assert(sizeof(stSSC_STORYMODE_THROWFESTIVAL) == 8, "stSSC_STORYMODE_THROWFESTIVAL is 8 bytes");

/// 30022, 8 bytes: 0 spn, 4 the player's new block.
struct stSSC_STORYMODE_CHANGE_PLAYER_POS {
    int32_t iSvrPNum; ///< the player
    int32_t iBlock;   ///< the new block
};
static_assert(sizeof(stSSC_STORYMODE_CHANGE_PLAYER_POS) == 8, "stSSC_STORYMODE_CHANGE_PLAYER_POS is 8 bytes");

#pragma pack(pop)

// The story packets that reuse a record of the requests or of the game packets (same bytes):
// 30008, 30013, 30018 `_stSTORY_SPECIALMODE_COMMON` (int32: the value, the chooser's or the thrower's spn);
// 30009 `_stSTORY_FORCETAKEOVER_SELECT` (0 spn of the chooser, 4 the block to take over);
// 30021 `_stSTORY_SPECIALMODE_NOTICE` (0 the special mode, 4 the byte passed to the notice);
// 30015 `SScCreateOlympic`; 30019 `SScDoneThrowDice`.
static_assert(sizeof(_stSTORY_SPECIALMODE_COMMON) == 4, "30008, 30013, 30018 are 4 bytes");
static_assert(sizeof(_stSTORY_FORCETAKEOVER_SELECT) == 8, "30009 is 8 bytes");
static_assert(sizeof(_stSTORY_SPECIALMODE_NOTICE) == 5, "30021 is 5 bytes");
static_assert(sizeof(SScCreateOlympic) == 89, "30015 is 89 bytes");
static_assert(sizeof(SScDoneThrowDice) == 201, "30019 is 201 bytes");
