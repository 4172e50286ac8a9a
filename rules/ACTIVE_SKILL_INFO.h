// @file The 28-byte record of one fired skill or lucky item, embedded in many game packets.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// One fired card skill, accessory skill or lucky item, 28 bytes, packed little-endian; the same in
/// memory and inside game packets.
///
/// | off | type | field |
/// |-----|------|-------|
/// | 0   | i32  | iSkillUID |
/// | 4   | i32  | iSkillType |
/// | 8   | i32  | nType |
/// | 12  | i32  | iActiveType |
/// | 16  | i32  | iLimitSkill_RemainCount |
/// | 20  | i32  | iLimitSkill_MaxCount |
/// | 24  | i32  | iLandMarkIndex |
///
/// --- Points of attention ---
/// - The empty record (nothing fired) has iSkillType 0 and both limits -1, not all zero: build it with
///   Clear() or Empty().
/// - A record counts as "stored" (a pending effect) when iSkillUID is above 0.
struct ACTIVE_SKILL_INFO {
    int32_t iSkillUID;               ///< skill UID of the held skill that fired; 0 = none
    int32_t iSkillType;              ///< its skill type; 0 = no skill fired
    int32_t nType;                   ///< source: 0 accessory, 1 card skill, 3 collection buff
    int32_t iActiveType;             ///< 0 = the first skill of the UID, 1 = the second
    int32_t iLimitSkill_RemainCount; ///< uses left in this game after this use; -1 = no limit
    int32_t iLimitSkill_MaxCount;    ///< use limit of this game; -1 = no limit
    int32_t iLandMarkIndex;          ///< landmark index a landmark-bound skill acted on; 0 otherwise

    /// Every field 0 except the two limits, which become -1.
    void Clear() {
        iSkillUID = 0;
        iSkillType = 0;
        nType = 0;
        iActiveType = 0;
        iLimitSkill_RemainCount = -1;
        iLimitSkill_MaxCount = -1;
        iLandMarkIndex = 0;
    }
    /// A cleared record.
    static ACTIVE_SKILL_INFO Empty() {
        ACTIVE_SKILL_INFO record;
        record.Clear();
        return record;
    }
    /// The process-wide fired-skill record (`s_ActiveSkilInfo`).
    static ACTIVE_SKILL_INFO* GetActiveSkillInfo();
};
static_assert(sizeof(ACTIVE_SKILL_INFO) == 28, "ACTIVE_SKILL_INFO is 28 bytes");
static_assert(offsetof(ACTIVE_SKILL_INFO, iLimitSkill_RemainCount) == 16, "remaining uses at 16");
static_assert(offsetof(ACTIVE_SKILL_INFO, iLandMarkIndex) == 24, "landmark index at 24");

#pragma pack(pop)

/// The process-wide fired-skill record that scripts read and fill; all zero at start.
extern ACTIVE_SKILL_INFO s_ActiveSkilInfo;
/// `ACTIVE_SKILL_INFO::GetActiveSkillInfo` as a free function (scripts call it as a global).
inline ACTIVE_SKILL_INFO* GetActiveSkillInfo() { return ACTIVE_SKILL_INFO::GetActiveSkillInfo(); }
