// @file Skills of the turn engine: abilities, the applying skill, firing and use limits, the skill-effect and
// growth messages, growth counters, the debug skill table and the rule-change board's skill questions.
#include <cstdint>
#include <limits>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/SkillManager.h"
#include "rules/GamePacketRecords.h"
#include "rules/TarnelItemManager.h"
#include "rules/UserInfoSkills.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

// The cast folds the lower bound into the upper one: -1 becomes 4294967295 and fails the same
// comparison that rejects 4, so only 0 to 3 pass.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
bool IsAbilityKind(int kind) { return kind >= 0 && kind < Max_Ability_Kind; }
// These kinds grow by a per-skill counter in m_mapGrowActiveCount, which AddGrowActiveCount raises
// and SendClearGrowItem resets.
bool IsCountedGrowth(int kind) {
    return kind == GROW_SKILL_TYPE_ACTIVE_CLEAR || kind == GROW_SKILL_TYPE_OTHER_DOUBLE_UP ||
           kind == GROW_SKILL_TYPE_MONOPOLY_UP;
}
// These kinds take their count from GetTurnsPlayed, so no counter is stored for them and firing
// does not reset them.
bool IsTurnGrowth(int kind) {
    return kind == GROW_SKILL_TYPE_INC || kind == GROW_SKILL_TYPE_DEC || kind == GROW_SKILL_TYPE_FIX;
}

/// Skills that end in a move: they wait while another skill-driven move is pending.
bool EndsInMove(int type) {
    switch (type) {
    case SKILL_TYPE_HEALING_TRAVEL:
    case SKILL_TYPE_BUILD3_GO_START_POS:
    case SKILL_TYPE_3DOUBLE_GO_TRAVEL:
    case SKILL_TYPE_HEALING_TRAVEL_EX:
    case SKILL_TYPE_ADVENTURE_BUILD3_GO_TOWER:
    case SKILL_TYPE_ADVENTURE_3DOUBLE_GO_TOWER:
    case SKILL_TYPE_ADVENTURE_MY_LAND_GO_TOWER:
        return true;
    default:
        return false;
    }
}

}  // namespace

int CBoardProcessBase::DrawPercent() { return 1 + GetUniformRandomIndex(100); }
int CBoardProcessBase::DrawSkillPercent() { return GetBigRandomValue(1, MAX_APPLY_SKILL_PRO_NUM); }

// ---- Abilities ----

int CBoardProcessBase::GetApplyAbility_char(int kind, int pnum) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!IsAbilityKind(kind) || !IsPlayerNumber(pnum) || !info) return 0;
    return ClampToInt32(int64_t(info->m_iCardAbility[kind]) + info->m_iBuffAbility[kind]);
}

int CBoardProcessBase::GetApplyAbility_skillSlot(int kind, int pnum) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!IsAbilityKind(kind) || !IsPlayerNumber(pnum) || !info) return 0;
    return info->m_iSkillSlotAbility[kind];
}

// Answers ten times the raw sum of equipment, enchantment, card and buff, without the item
// manager's correction and without the skill-slot or skill-buff terms. Values of 12, 3 and 5 give
// 20 and so 200. The sum passes through float, so above 16,777,216 its low digits may be rounded
// before the multiplication.
int CBoardProcessBase::GetApplyAbilityNotCorrect(int kind, int pnum) {
    if (!IsAbilityKind(kind) || !IsPlayerNumber(pnum)) return 0;
    const stCHARINFO& equipped = EngineUserInfo(pnum)->stCharInfo;
    const float sum = static_cast<float>(int64_t(equipped.Ability[kind]) + equipped.EnchantAbility[kind] +
                                         GetApplyAbility_char(kind, pnum));
    return ClampToInt32(TruncateToInt64(static_cast<double>(sum) * 10.0));
}

// Each source is corrected on its own and only then added. Summing first and correcting once could
// give another result, because the correction need not be proportional.
int CBoardProcessBase::GetApplyAbility(int kind, int pnum) {
    if (!IsAbilityKind(kind) || !IsPlayerNumber(pnum)) return 0;
    TarnelItemManager* items = GetItemManager();
    // Without the item tables a term is taken as it stands.
    auto correct = [&](int64_t value) -> int64_t {
        return items ? items->GetCorrectAbility(kind, ClampToInt32(value)) : value;
    };
    const USERINFO* user = EngineUserInfo(pnum);
    int64_t total = correct(int64_t(user->stCharInfo.Ability[kind]) + user->stCharInfo.EnchantAbility[kind]);
    if (m_bOwnEconomyReads && m_bRoomRecords) {
        // The host keeps GetApplyAbility_char, GetApplyAbility_skillSlot and the record accessors: the room's
        // record is read once.
        const CGamePlayInfo* info = m_apRoomPlayInfo[pnum];
        // A missing record still sends 0 through the correction, as the getters in the other
        // branch do by returning 0, so both branches handle that case alike.
        total += correct(info ? ClampToInt32(int64_t(info->m_iCardAbility[kind]) + info->m_iBuffAbility[kind]) : 0);
        total += correct(info ? info->m_iSkillSlotAbility[kind] : 0);
    } else {
        total += correct(GetApplyAbility_char(kind, pnum));
        total += correct(GetApplyAbility_skillSlot(kind, pnum));
    }
    // A buff slot whose UID has no record adds nothing, and without the skill manager the whole
    // step is skipped.
    if (SkillManager* skills = GetSkillManager()) {
        for (int slot = 0; slot < static_cast<int>(USERINFO_SKILL_BUFF_COUNT); ++slot) {
            if (const SKILL_UID_INFO* record = skills->GetSkillUIDInfo(GetSkillBuffUID(*user, slot)))
                total += correct(record->ability[kind]);
        }
    }
    return ClampToInt32(total);
}

// ---- The applying skill and firing ----

void CBoardProcessBase::SetActiveSkillInfo(const HAVE_SKILL_INFO& held, ACTIVE_SKILL_INFO& out) {
    // Clearing first keeps the use-limit counts and other fields of an earlier candidate out of
    // the new one, since only four fields are filled here.
    out.Clear();
    out.iSkillUID = held.iSkillUID;
    out.iSkillType = held.iSkillType;
    out.nType = held.nType;
    out.iActiveType = held.bSecondSkill == 1 ? 1 : 0;
}

// Picks the held skill of this type with the highest grown value and answers that value, or 0 with
// a cleared record when none applies. A bad type or player number returns before the record is
// cleared, so its old content stays.
int CBoardProcessBase::GetApplySkill(int skillType, int pnum, ACTIVE_SKILL_INFO& out, int landmarkIndex) {
    if (skillType < SKILL_TYPE_Begin || skillType >= SKILL_TYPE_MAX || !IsPlayerNumber(pnum)) return 0;
    out.Clear();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return 0;
    const auto range = info->m_mapHaveSkill.equal_range(skillType);
    // With the debug switch on, an empty range must not end the search, because the debug table
    // can supply a skill the player does not hold.
    if (range.first == range.second && !m_bDebugSkillSwitch) return 0;
    SkillManager* skills = GetSkillManager();
    int best = 0;
    const HAVE_SKILL_INFO* chosen = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
        const HAVE_SKILL_INFO& held = it->second;
        // A group index of -1 means no further condition. Any other group needs the skill manager
        // to confirm it for this map and landmark, so without the manager such a skill is not
        // eligible.
        const bool eligible = held.iGroupIdx == -1 ||
                              (skills && skills->CheckSkillCharPassiveInfo(held.iGroupIdx, GetMapKind(), landmarkIndex));
        if (!eligible) continue;
        int value = held.iSkillValue;
        // Growth is added before the comparison, so a base of 30 grown by 15 beats an ungrown 40.
        CalcSKillGrowMaxValue(pnum, &held, value);
        // The strict comparison keeps the first of equal candidates, and because best starts at 0
        // a skill worth 0 or less is never chosen.
        if (value > best) {
            best = value;
            SetActiveSkillInfo(held, out);
            chosen = &held;
        }
    }
    // The chosen first skill's use limit; a lower-valued skill of the type is not tried instead.
    if (chosen && out.iSkillType > 0 && out.iActiveType == 0 &&
        !SkillLimitCountCheck(pnum, 0, chosen->iLevel, chosen->iMaxLevel, true, out.iSkillUID)) {
        // Clearing both makes an exhausted skill look to callers like one that is not held.
        out.Clear();
        best = 0;
    }
    if (m_bDebugSkillSwitch) {
        const auto cheat = m_mapSkillCheat[pnum].find(skillType);
        // A debug entry replaces whatever was found, even a higher value or a skill just refused
        // by its use limit. An entry with value 0 therefore keeps the type from firing.
        if (cheat != m_mapSkillCheat[pnum].end()) {
            out.iSkillUID = cheat->second.iSkillUID;
            out.iSkillType = skillType;
            out.nType = 0;
            out.iActiveType = 0;
            return cheat->second.iSkillValue;
        }
    }
    return best;
}

// Finds the applying skill, draws against its chance and, on success, counts the use, announces it
// and resets its growth. A positive chanceOverride replaces only the chance: the skill must still
// have a positive value, and valueOut receives that value, not the override. valueOut is written
// before the draw, so it is also set when the draw fails, but stays untouched on earlier returns.
bool CBoardProcessBase::SkillActiveCheck(int pnum, int skillType, ACTIVE_SKILL_INFO& out, int landmarkIndex,
                                         bool sendEffect, bool countUse, int chanceOverride, int* valueOut) {
    // GetApplySkill would clear the record and answer 0.
    if (skillType >= SKILL_TYPE_Begin && skillType < SKILL_TYPE_MAX && HoldsNoSkill(pnum)) {
        out.Clear();
        return false;
    }
    if (EndsInMove(skillType) && IsPlayerNumber(pnum)) {
        const CGamePlayInfo* info = EngineGamePlayInfo(pnum);
        if (info && info->IsReserveActiveSkillMove()) {
            out.Clear();
            return false;
        }
    }
    const int value = GetApplySkill(skillType, pnum, out, landmarkIndex);
    if (value <= 0) return false;
    if (valueOut) *valueOut = value;
    const int chance = chanceOverride > 0 ? chanceOverride : value;
    // A draw equal to the chance still fires: with chance 30, a draw of 30 passes and 31 fails. A
    // chance at or above the maximum skips the draw and uses up no random number.
    if (chance < MAX_APPLY_SKILL_PRO_NUM && DrawSkillPercent() > chance) {
        // A failed draw is what feeds this growth kind: the counter rises here, and the next
        // successful firing sets it back to 0.
        SendSkillCountingGrowItem(pnum, skillType, GROW_SKILL_TYPE_ACTIVE_CLEAR, -1);
        return false;
    }
    // Counting must come before sending, because it writes the remaining and maximum uses into the
    // record that the effect packet copies.
    if (countUse) AddSkillLimitCount(pnum, out);
    if (sendEffect) SendSkillEffect(pnum, out, 0.0f, -1, -1, -1);
    SendClearGrowItem(pnum, out);
    return true;
}

// Answers whether the skill may still be used, and true when no limit applies or no record is
// found. It is not a pure question: the first call for a UID computes the limit, stores it with a
// count of 0 and answers true.
bool CBoardProcessBase::SkillLimitCountCheck(int pnum, int lowLevel, int level, int maxLevel, bool accessoryScale,
                                             int skillUID) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    SkillManager* skills = GetSkillManager();
    const SKILL_UID_INFO* record = skills ? skills->GetSkillUIDInfo(skillUID) : nullptr;
    if (!info || !record) return true;
    const int low = record->skillactivecount_Min;
    const int high = record->skillactivecount_Max;
    if (low <= 0 && high <= 0) return true;
    const auto found = info->m_mapSkillLimit.find(skillUID);
    // An existing entry is compared as stored. The limit is not computed again, so later changes
    // of level do not move it.
    if (found != info->m_mapSkillLimit.end()) return found->second.iCount < found->second.iMaxCount;
    double ratio = 0.0;
    double span = 0.0;
    if (accessoryScale) {
        // Interpolates between the two limits by level. With limits 2 and 6, lowLevel 0, level 5
        // and maxLevel 8, the ratio is 0.5, the product 2.5 is cut to 2 and the limit is 4. The
        // conditions keep the divisor from being zero; when they fail, the ratio stays 0 and the
        // limit is the lower bound.
        if (maxLevel >= 2 && maxLevel != lowLevel) ratio = (double(high) - low) / (double(maxLevel) - lowLevel);
        span = double(level) - lowLevel;
    } else {
        // This scale ignores lowLevel and measures from level 0, so a skill at level 1 of 1
        // reaches the upper limit, where the accessory scale would leave it at the lower one.
        if (maxLevel >= 1) ratio = (double(high) - low) / double(maxLevel);
        span = level;
    }
    const int limit = ClampToInt32(int64_t(low) + TruncateToInt64(ratio * span));
    info->m_mapSkillLimit[skillUID] = SKILL_LIMIT_INFO{limit, 0};
    return true;
}

// Relies on SkillLimitCountCheck having created the entry; without one, nothing is counted and the
// record keeps its limit fields. With a maximum of 4, the first use leaves 3 remaining.
void CBoardProcessBase::AddSkillLimitCount(int pnum, ACTIVE_SKILL_INFO& info) {
    CGamePlayInfo* play = EngineGamePlayInfo(pnum);
    SkillManager* skills = GetSkillManager();
    const SKILL_UID_INFO* record = skills ? skills->GetSkillUIDInfo(info.iSkillUID) : nullptr;
    if (!play || !record || record->skillactivecount_Min <= 0 || record->skillactivecount_Max <= 0) return;
    const auto found = play->m_mapSkillLimit.find(info.iSkillUID);
    if (found == play->m_mapSkillLimit.end()) return;
    SKILL_LIMIT_INFO& limit = found->second;
    // The count stops at the largest int32 value instead of overflowing.
    if (limit.iCount < std::numeric_limits<int32_t>::max()) ++limit.iCount;
    info.iLimitSkill_RemainCount = limit.iMaxCount - limit.iCount;
    info.iLimitSkill_MaxCount = limit.iMaxCount;
}

void CBoardProcessBase::SendSkillEffect(int pnum, ACTIVE_SKILL_INFO& skill, float delay, int targetPNum,
                                        int targetRgnNum, int applyValue) {
    if (!EngineRoom()) return;
    SScSkillEffect packet;
    packet.iSvrPNum = pnum;
    packet.stSkill = skill;
    packet.iTargetPNum = targetPNum;
    packet.iTargetRgnNum = targetRgnNum;
    packet.fDelaySec = delay;
    packet.iApplyValue = applyValue;
    SendPacketToAll(SC_SKILL_EFFECT, &packet, sizeof(packet));
    Trace("SendSkillEffect TYPE : %d SKILLUID : %d", skill.nType, skill.iSkillUID);
}

// ---- Growth ----

int CBoardProcessBase::GetTurnsPlayed() {
    CRoomBase* room = EngineRoom();
    if (!room) return 0;
    const ROOMINFO* info = room->GetRoomInfo();
    return int(info->shMAXGameTurnCount) - int(info->shLeftGameTurnCount);
}

// Adds growth to value in place. The result is true only when the skill table's bonus applied; the
// dice growth below changes value and still answers false, so the result does not tell whether
// value changed. Second skills and UID 0 do not grow.
bool CBoardProcessBase::CalcSKillGrowMaxValue(int pnum, const HAVE_SKILL_INFO* held, int& value) {
    if (!held || held->iSkillUID == 0 || held->bSecondSkill) return false;
    int count = 0;
    if (IsTurnGrowth(held->iGrowSkillType))
        count = GetTurnsPlayed();
    else if (IsCountedGrowth(held->iGrowSkillType))
        count = GetGrowActiveCount(pnum, held->iSkillUID);
    bool applied = false;
    SkillManager* skills = GetSkillManager();
    // The table decides from the count whether growth applies yet and reports it through applied;
    // other growth kinds ask with a count of 0.
    const int bonus = skills ? skills->GetSkillGrowValue(held->iSkillUID, count, applied) : 0;
    if (applied) {
        value = ClampToInt32(int64_t(value) + bonus);
        return true;
    }
    const CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // This growth has no counter: it adds the held skill's own grow value whenever a dice function
    // kind is set.
    if (held->iGrowSkillType == GROW_SKILL_TYPE_DICE_FUNC && info && info->m_iUseDiceFuncKind != 0)
        value = ClampToInt32(int64_t(value) + held->iGrowValue);
    return false;
}

int CBoardProcessBase::GetGrowActiveCount(int pnum, int skillUID) {
    const CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return 0;
    const auto found = info->m_mapGrowActiveCount.find(skillUID);
    return found == info->m_mapGrowActiveCount.end() ? 0 : found->second;
}

// Only overwrites an existing counter. A reset for a skill that never counted thus adds no entry,
// and AddGrowActiveCount can still treat its next call as the first.
void CBoardProcessBase::SetGrowActiveCount(int pnum, int skillUID, int count) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return;
    const auto found = info->m_mapGrowActiveCount.find(skillUID);
    if (found != info->m_mapGrowActiveCount.end()) found->second = count;
}

// Raises the counter by one and answers false once it has reached growApplyTurn. With
// growApplyTurn 3, calls store 1, 2 and 3, and the fourth is refused.
bool CBoardProcessBase::AddGrowActiveCount(int pnum, int skillUID) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    SkillManager* skills = GetSkillManager();
    const SKILL_UID_INFO* record = skills ? skills->GetSkillUIDInfo(skillUID) : nullptr;
    if (!info || !record || !IsCountedGrowth(record->growSkillType)) return false;
    int64_t bonus = 0;
    const auto found = info->m_mapGrowActiveCount.find(skillUID);
    if (found == info->m_mapGrowActiveCount.end()) {
        info->m_mapGrowActiveCount[skillUID] = 1;
        bonus = record->growValue;
    } else {
        if (found->second >= record->growApplyTurn) return false;
        ++found->second;
        // The bonus is the whole growth so far, not the last step: a count of 3 with a grow value
        // of 5 gives 15. It goes only into the message; the skill's value is worked out by
        // CalcSKillGrowMaxValue.
        bonus = int64_t(found->second) * record->growValue;
    }
    SendSeverMsg(0, "A_GrowSkill: %d", ClampToInt32(bonus));
    return true;
}

// Sends nothing to the clients; it only zeroes the counter. True means the fired skill is of a
// counted kind, even if no counter existed yet.
bool CBoardProcessBase::SendClearGrowItem(int pnum, const ACTIVE_SKILL_INFO& fired) {
    SkillManager* skills = GetSkillManager();
    const SKILL_UID_INFO* record = skills ? skills->GetSkillUIDInfo(fired.iSkillUID) : nullptr;
    if (!record || !IsCountedGrowth(record->growSkillType)) return false;
    SetGrowActiveCount(pnum, fired.iSkillUID, 0);
    return true;
}

// Announces turn-based growth. The equality test on the turns played lets a skill through only on
// the turn its growth falls due, so a second call at the same turn count would announce it again.
void CBoardProcessBase::SendSkillGrowItem(int pnum, int landmarkIndex) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info) return;
    SkillManager* skills = GetSkillManager();
    const int played = GetTurnsPlayed();
    // A copy: announcing must not depend on the map staying as it is.
    const HaveSkillMap held = info->m_mapHaveSkill;
    for (const auto& entry : held) {
        const HAVE_SKILL_INFO& skill = entry.second;
        if (skill.iSkillType <= 0 || !IsTurnGrowth(skill.iGrowSkillType) || skill.bSecondSkill ||
            skill.iGrowApplyTurn != played)
            continue;
        const bool passive = skill.iGroupIdx == -1 ||
                             (skills && skills->CheckSkillCharPassiveInfo(skill.iGroupIdx, GetMapKind(), landmarkIndex));
        if (!passive || !SkillLimitCountCheck(pnum, 0, skill.iLevel, skill.iMaxLevel, true, skill.iSkillUID)) continue;
        int value = skill.iSkillValue;
        CalcSKillGrowMaxValue(pnum, &skill, value);
        SendSkillGrowEffect(pnum, skill.iSkillUID, skill.iGrowValue, skill.nType, value);
    }
}

// Raises the counters of the player's skills of this type and growth kind, and announces each one
// that rose. Skills already at iGrowApplyTurn are passed over.
void CBoardProcessBase::SendSkillCountingGrowItem(int pnum, int skillType, int growKind, int landmarkIndex) {
    if (HoldsNoSkill(pnum)) return;  // nothing to count
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info) return;
    SkillManager* skills = GetSkillManager();
    const HaveSkillMap held = info->m_mapHaveSkill;
    for (const auto& entry : held) {
        const HAVE_SKILL_INFO& skill = entry.second;
        if (skill.iGrowSkillType != growKind || skill.iSkillType != skillType || skill.bSecondSkill ||
            GetGrowActiveCount(pnum, skill.iSkillUID) >= skill.iGrowApplyTurn)
            continue;
        // The opposite of the firing test: a passive skill counts where it does not apply.
        const bool passive = skill.iGroupIdx == -1 ||
                             !(skills && skills->CheckSkillCharPassiveInfo(skill.iGroupIdx, GetMapKind(), landmarkIndex));
        // AddGrowActiveCount stands last because it changes the counter: the tests before it must
        // have passed, or a skill that may not grow would still count.
        if (!passive || !SkillLimitCountCheck(pnum, 0, skill.iLevel, skill.iMaxLevel, true, skill.iSkillUID) ||
            !AddGrowActiveCount(pnum, skill.iSkillUID))
            continue;
        int value = skill.iSkillValue;
        // Runs after the counter has risen, so the announced value already includes this step.
        CalcSKillGrowMaxValue(pnum, &skill, value);
        SendSkillGrowEffect(pnum, skill.iSkillUID, skill.iGrowValue, skill.nType, value);
    }
}

// The packet carries both the growth step and the resulting total value of the skill.
void CBoardProcessBase::SendSkillGrowEffect(int pnum, int skillUID, int growValue, int source, int value) {
    if (!EngineRoom()) return;
    SScSkillGrowEffect packet;
    packet.iSvrPNum = pnum;
    packet.iSkillUID = skillUID;
    packet.iCalValue = growValue;
    packet.nType = source;
    packet.nMaxSkillValue = value;
    SendPacketToAll(SC_SKILL_GROW_EFFECT, &packet, sizeof(packet));
}

// Only turn-based growth is handled here; the counter for failed draws is raised in
// SkillActiveCheck.
void CBoardProcessBase::ProcessPlayerTurn(int pnum) { SendSkillGrowItem(pnum, -1); }

// ---- The debug skill table ----

void CBoardProcessBase::SetDebugSkill(int pnum, int skillType, int skillUID, int value) {
    if (!IsPlayerNumber(pnum)) return;
    m_mapSkillCheat[pnum][skillType] = ACTIVE_SKILL_CHEAT_INFO{skillUID, value};
}

// ---- Skills of the rule-change board ----

void CBoardProcessBase::SendHephaestosHemmer(int pnum) {
    if (!EngineRoom() || !CanUseChanceCard(pnum, 1, false)) return;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // Asking for the value first separates not having the EX skill from failing its draw. A player
    // whose EX draw fails gets no second chance with the ordinary hammer.
    if (GetApplySkill(SKILL_TYPE_HEPHAESTOS_HAMMER_EX, pnum, skill, -1) > 0) {
        if (SkillActiveCheck(pnum, SKILL_TYPE_HEPHAESTOS_HAMMER_EX, skill, -1, true, true, 0, nullptr))
            SetBuildOfferKind(2);
    } else if (SkillActiveCheck(pnum, SKILL_TYPE_HEPHAESTOS_HAMMER, skill, -1, true, true, 0, nullptr)) {
        SetBuildOfferKind(1);
    }
}

// This is a firing, not a plain query: on true the use has been counted and the effect already
// sent, so asking twice may spend two uses.
bool CBoardProcessBase::SendHermesShose(int pnum) {
    if (!EngineRoom()) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    return SkillActiveCheck(pnum, SKILL_TYPE_HERMES_SHOES, skill, -1, true, true, 0, nullptr);
}

// As with SendHermesShose, each call makes its own draw, and a true answer has already been
// counted and announced.
bool CBoardProcessBase::SendChangeLandUpRange(int pnum) {
    if (!EngineRoom()) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    return SkillActiveCheck(pnum, SKILL_TYPE_CHANGE_LAND_UP_RANGE, skill, -1, true, true, 0, nullptr);
}
