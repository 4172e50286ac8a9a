// @file The packed bodies of the game packets the skill engine sends (effects, growth, pulls, choices, bubbles).
#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/ACTIVE_SKILL_INFO.h"

/// Game packet ids of the skills.
enum eSKILL_PACKET_ID : int {
    SC_SKILL_POWERFUL_MAGNET = 25027,   ///< SScPowerfulMagnetArrival
    SC_SKILL_EFFECT = 25028,            ///< SScSkillEffect
    SC_CHANGE_STRUCT_INFO_LIST = 25198, ///< CSC_CHANGE_STRUCT_INFO_LIST (net/MsgClasses_Field.h)
    SC_SKILL_GROW_EFFECT = 25199,       ///< SScSkillGrowEffect
    SC_STUN_BUBBLE_STATE = 25200,       ///< SScStunBubbleState
    SC_STUN_BUBBLE_TRAP_INFO = 25201,   ///< SScStunBubbleTrapInfo
    SC_SHADOW_WANT_MOVE = 25202,        ///< SScShadowWantMove
    SC_REMOTE_TAKE_OVER = 25203,        ///< one int32 spn
    SC_LINE_WANT_MOVE = 25218,          ///< SScLineWantMove
    SC_SPACIAL_RGN_MOVE_CHOICE = 25219, ///< one int32 spn
};

#pragma pack(push, 1)

/// 25028, 48 bytes: a skill fired.
struct SScSkillEffect {
    int32_t iSvrPNum;         ///< +0 the skill's owner
    ACTIVE_SKILL_INFO stSkill; ///< +4 the skill
    int32_t iTargetPNum;      ///< +32
    int32_t iTargetRgnNum;    ///< +36
    float fDelaySec;          ///< +40
    int32_t iApplyValue;      ///< +44
};
static_assert(sizeof(SScSkillEffect) == 48, "SScSkillEffect is 48 bytes");
static_assert(offsetof(SScSkillEffect, fDelaySec) == 40, "SScSkillEffect delay at 40");

/// 25199, 20 bytes: a skill grew. The client reads iCalValue as the growth step and nMaxSkillValue as
/// the value the skill has reached.
struct SScSkillGrowEffect {
    int32_t iSvrPNum;       ///< +0 the player
    int32_t iSkillUID;      ///< +4 the skill
    int32_t iCalValue;      ///< +8 the growth step (0 for an announcement without growth)
    int32_t nType;          ///< +12 the source of the skill (0 accessory, 1 card, 3 buff)
    int32_t nMaxSkillValue; ///< +16 the value with its growth bonus
};
static_assert(sizeof(SScSkillGrowEffect) == 20, "SScSkillGrowEffect is 20 bytes");

/// 25027, 57 bytes: a magnet pulls players onto its block (the client reads from iSrvPnum on).
struct SScPowerfulMagnetArrival {
    uint8_t cCount;            ///< +0 players pulled
    int32_t iPulledPNum[4];    ///< +1 their numbers, -1 filling
    int32_t iSrvPnum;          ///< +17 the magnet's owner
    ACTIVE_SKILL_INFO stSkill; ///< +21 the magnet skill
    int32_t iActiveRgnNum;     ///< +49 the magnet block
    int32_t iMagnetRangeValue; ///< +53 the pull range
};
static_assert(sizeof(SScPowerfulMagnetArrival) == 57, "SScPowerfulMagnetArrival is 57 bytes");
static_assert(offsetof(SScPowerfulMagnetArrival, iSrvPnum) == 17 &&
                  offsetof(SScPowerfulMagnetArrival, iActiveRgnNum) == 49,
              "SScPowerfulMagnetArrival layout");

/// 25200, 12 bytes: a player caught in (1) or released from (2) a stun bubble.
struct SScStunBubbleState {
    int32_t iSvrPNum;     ///< +0 the player
    int32_t bIsStunState; ///< +4 1 caught, 2 released
    int32_t iRgnNum;      ///< +8 the bubble block
};
static_assert(sizeof(SScStunBubbleState) == 12, "SScStunBubbleState is 12 bytes");

/// 25201, 12 bytes: the bubble trap of a block.
struct SScStunBubbleTrapInfo {
    int32_t iRgnNum;    ///< +0 the trap block
    int32_t iOwner;     ///< +4 the trap's owner
    int32_t iTrapState; ///< +8 1 set, 2 removed
};
static_assert(sizeof(SScStunBubbleTrapInfo) == 12, "SScStunBubbleTrapInfo is 12 bytes");

/// 25202, 20 bytes: the shadow move's choice, with the positions of the four seats (-1: not a target).
struct SScShadowWantMove {
    int32_t iSvrPNum;   ///< +0 the chooser
    int32_t iPos[4];    ///< +4 the seats' positions
};
static_assert(sizeof(SScShadowWantMove) == 20, "SScShadowWantMove is 20 bytes");

/// 25218, 8 bytes: the line move's choice.
struct SScLineWantMove {
    int32_t iSvrPNum;             ///< +0 the chooser
    int32_t bIsTravelSkillActive; ///< +4 1 while a healing travel is active
};
static_assert(sizeof(SScLineWantMove) == 8, "SScLineWantMove is 8 bytes");

#pragma pack(pop)
