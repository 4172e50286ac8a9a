// @file The telegram packs of the controller's own delayed operations: the answers to the server and the game-over presentation.
#pragma once

#include <cstdint>

#include "data/GlobalClientRecords.h"
#include "ingame/controller/CMessenger.h"
#include "rules/stSTRUCT_INFO.h"

// Each pack holds the operation's arguments after (delay, sender), in order; "byte" fields are one byte.

/// The dice throw, the bomb throw and the boss attack.
struct stNET_DONE_THROW : defaulTel {
    int32_t iGauge = 0;  ///< 0..100
    int32_t iValue = 0;  ///< dice function
};
struct stNET_CHANGE_STRUCT : defaulTel {
    int32_t iBlock = 0;
    uint8_t bFlag = 0;
    stSTRUCT_CELL stCell{};
};
struct stNET_ISLAND_CHARGE_PAY : defaulTel {
    int32_t iChoice = 0;
};
struct stNET_CHANCE_CARD_CHECK : defaulTel {
    uint8_t bFlag1 = 0;
    uint8_t bFlag2 = 0;
};
// (value, byte flag): the festival, space-travel, black-hole, build-popup and kept-card answers.
#define ORVITH_VALUE_FLAG_PACK(Name) \
    struct Name : defaulTel {        \
        int32_t iValue = 0;          \
        uint8_t bFlag = 0;           \
    }
ORVITH_VALUE_FLAG_PACK(stNET_CREATE_OLYMPIC);
ORVITH_VALUE_FLAG_PACK(stNET_SPACE_TRAVEL);
ORVITH_VALUE_FLAG_PACK(stNET_BLACKHOLE);
ORVITH_VALUE_FLAG_PACK(stNET_CHANGE_STRUCT_SHOW);
ORVITH_VALUE_FLAG_PACK(stNET_KEEP_CHANCE_CARD_USE);
#undef ORVITH_VALUE_FLAG_PACK
struct stNET_TAKE_OVER : defaulTel {
    uint8_t bAccept = 0;
};
struct stNET_FORCE_TAKE_OVER : defaulTel {
    uint8_t bAccept = 0;
    int32_t iBlock = 0;
};
struct stNET_DECIDED_PLAY_TURN : defaulTel {
    int32_t iValue = 0;
};
struct stNET_AUTOPLAY : defaulTel {
    uint8_t cLevel = 0;
};
struct stNET_ARRIVAL_GATE : defaulTel {
    int32_t iGate = 0;
    int32_t iReserved = 0;
};
struct stNET_STORY_EFFECT_SKIP : defaulTel {
    int32_t iValue = 0;
    uint8_t bFlag1 = 0;
    uint8_t bFlag2 = 0;
};
struct stNET_SPECIAL_STAGE_EFFECT_DONE : defaulTel {
    int32_t iValue = 0;
};
struct stNET_SPECIAL_STAGE_FORCETAKEOVER_SELECT : defaulTel {
    int32_t iValue = 0;
};
struct stNET_SPECIAL_STAGE_APPLY_MODE : defaulTel {
    uint8_t bApply = 0;
};
// (first, second): the block-choice answers of the later boards.
#define ORVITH_TWO_VALUES_PACK(Name) \
    struct Name : defaulTel {        \
        int32_t iFirst = 0;          \
        int32_t iSecond = 0;         \
    }
ORVITH_TWO_VALUES_PACK(stMOVE_SPECIAL_RGN_CHOICE_DONE);
ORVITH_TWO_VALUES_PACK(stNET_SHADOW_WANT_MOVE);
ORVITH_TWO_VALUES_PACK(stNET_REMOTE_TAKE_OVER);
ORVITH_TWO_VALUES_PACK(stNET_TRAVEL_MYLAND_MOVE_CHOICE);
#undef ORVITH_TWO_VALUES_PACK
/// The rule-change board's block choice (first, third, second) and land-up choice (first, choice, 0).
struct stKITBROOKMAP_NETMSG : defaulTel {
    int32_t iFirst = 0;
    int32_t iThird = 0;
    int32_t iSecond = 0;
};
struct stBLOCK_ALARM : defaulTel {
    int32_t iAlarmId = 0;
    int32_t iDisplayMs = 0;
};

// --- game-over and story presentation ---
struct stINGAME_PLAY_SOUND : defaulTel {
    int32_t iEffectId = 0;
};
/// Also carries `INGAME_STORYMODE_GAMEOVER`.
struct stNET_STORYMODE_GAMEOVER_EFFECT : defaulTel {
    uint8_t bWon = 0;
    int32_t iFinishType = 0;
    int32_t iValue = 0;
};
struct stNET_STORYMODE_GAMERESULT_UI : defaulTel {
    stSTORYMODE_GAMEENDINFO stEndInfo;  ///< copied whole
};
struct stNET_STORYMODE_GAMEUI_VISIBLE : defaulTel {
    int32_t iKind = 0;
    uint8_t bFlag = 0;
};
struct stNET_STORYMODE_GAMEUI_UPDATE : defaulTel {
    uint8_t bFlag = 0;
    int32_t iValue = 0;
    int32_t iBonusKind = 0;
};
struct stNET_STORYMODE_DIALOGBOX : defaulTel {
    int32_t iDialogId = 0;
};
struct stNET_SPECIAL_STAGE_MAGICSTRUCT : defaulTel {
    int32_t iSvrPNum = 0;
    int32_t iValue = 0;
};
struct stNET_SPECIAL_STAGE_FORCETAKEOVER : defaulTel {
    int32_t iSvrPNum = 0;
};
struct stNET_SPECIAL_STAGE__MODE_NOTICE : defaulTel {
    int32_t iSvrPNum = 0;
    uint8_t bFlag = 0;
};
