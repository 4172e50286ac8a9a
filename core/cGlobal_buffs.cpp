// @file The global state's buff slots, skill values, tickets, powder and the maximum-enchant reward.
#include <vector>

#include "core/cGlobal.h"
#include "data/UserBuffInfo.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "rules/SkillRecords.h"

namespace {

// Every loop over skillBuffInfo runs to this bound, so it must not exceed the length of that
// array.
const int kBuffSlots = 10;

// Gives null when the inventory, its skill manager or the record itself is absent, so callers have
// to test the result before reading a field.
const SKILL_UID_INFO* SkillUidRecord(cInventory* inventory, int skillUid) {
    cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    return skills ? skills->GetSkillUIDInfo(skillUid) : nullptr;
}

}  // namespace

// --- buffs ---

bool cGlobal::IsBuffSlotActive(const OWNED_SKILL_BUFF_INFO& slot) {
    return slot.ownedBuffUID > 0 && getServerTime() < slot.limitDate;
}

// A buff with a known ownedBuffUID overwrites its own slot. That search covers all slots before a
// free one is considered, so an update cannot end up stored twice.
void cGlobal::AddBuffInfo(const OWNED_SKILL_BUFF_INFO& buff) {
    OWNED_SKILL_BUFF_INFO* slots = m_MyPlayer.UI.skillBuffInfo;
    for (int i = 0; i < kBuffSlots; ++i) {
        if (slots[i].ownedBuffUID == buff.ownedBuffUID) {
            slots[i] = buff;
            return;
        }
    }
    for (int i = 0; i < kBuffSlots; ++i)
        if (slots[i].skillUID == buff.skillUID) return;
    // Takes the first slot that holds no buff or whose end has passed. If all ten are still
    // running, the new buff is dropped and the caller is not told.
    for (int i = 0; i < kBuffSlots; ++i) {
        if (slots[i].ownedBuffUID <= 0 || slots[i].limitDate < getServerTime()) {
            slots[i] = buff;
            return;
        }
    }
}

bool cGlobal::HasMaximumBuff() {
    for (int i = 0; i < kBuffSlots; ++i)
        if (IsBuffSlotActive(m_MyPlayer.UI.skillBuffInfo[i])) return true;
    return false;
}

// Flattens the active slots into one entry per positive ability, with the ability's index as its
// id. A skill with abilities {0, 5, 0, 3} gives ids 1 and 3, both ending at the slot's limitDate.
// Whatever the list held before is lost.
void cGlobal::GetBuffInfo(std::vector<BuffInfo>& list) {
    list.clear();
    for (int i = 0; i < kBuffSlots; ++i) {
        const OWNED_SKILL_BUFF_INFO slot = m_MyPlayer.UI.skillBuffInfo[i];
        if (!IsBuffSlotActive(slot)) continue;
        const SKILL_UID_INFO* record = SkillUidRecord(m_Inventory, slot.skillUID);
        if (!record) continue;
        for (int effect = 0; effect < Max_Ability_Kind; ++effect) {
            if (record->ability[effect] <= 0) continue;
            BuffInfo info;
            info.id = effect;
            info.value = record->ability[effect];
            info.endTime = slot.limitDate;
            list.push_back(info);
        }
    }
}

// --- skill values ---

int cGlobal::GetSkillValue(int skillUid, int level, int n) {
    const SKILL_UID_INFO* record = SkillUidRecord(m_Inventory, skillUid);
    if (!record || n < 0 || n >= DUALSKILL_MAXCOUNT) return 0;
    const int low = record->skillDetail[n].skillValue;
    const int high = record->skillDetail[n].SkillValue_Max;
    // The cast makes the division keep its fraction, and the test avoids dividing by zero. With
    // values 10 to 25 over 10 enchants the step is 1.5, so level 3 gives 10 + 4 = 14, because the
    // product is cut to a whole number.
    const double step = record->MaxEnchantNum > 0 ? static_cast<double>(high - low) / record->MaxEnchantNum : 0.0;
    return level > 0 ? low + static_cast<int>(step * level) : low;
}

int cGlobal::GetSkillLimitCount(int skillUid, int level) {
    const SKILL_UID_INFO* record = SkillUidRecord(m_Inventory, skillUid);
    if (!record) return 0;
    const int low = record->skillactivecount_Min;
    const int high = record->skillactivecount_Max;
    const double step = record->MaxEnchantNum > 0 ? static_cast<double>(high - low) / record->MaxEnchantNum : 0.0;
    // The level is not clamped here, so one beyond MaxEnchantNum goes past the high count. With
    // counts 2 to 5 over 10 enchants, level 7 gives 2 + 2 = 4.
    return low + static_cast<int>(step * level);
}

int cGlobal::GetSkillGrowValue(int skillUid) {
    const SKILL_UID_INFO* record = SkillUidRecord(m_Inventory, skillUid);
    return record ? record->growValue : 0;
}

// --- tickets and powder ---

int cGlobal::GetUseTicketCount(int seedType) {
    switch (seedType) {
        case 2:
        case 4:
        case 5:
            return 1;
        // Other seed types cost nothing, so CheckTicket compares the owned count with 0 for them.
        default:
            return 0;
    }
}

bool cGlobal::CheckTicket(int seedType) { return GetHaveTicketCount(seedType) >= GetUseTicketCount(seedType); }

bool cGlobal::CheckPowder(int64_t amount) { return m_MyPlayer.UI.mysticPowder >= amount; }

// --- maximum-enchant reward ---

void cGlobal::setMaxEnchantReward(const OWNED_SKILL_INFO& accessory, const MailBoxInfo& mail) {
    const int64_t mailUid = mail.mailUID;
    // Either id alone is enough to keep a reward. Only when both are zero or negative is the state
    // cleared instead of set.
    if (accessory.ownedSkillUID <= 0 && mailUid <= 0) {
        clearMaxEnchantReward();
        return;
    }
    m_MaxEnchantRewardState = true;
    m_PresentLuckyItem = accessory;
    m_MailLuckyItem = mail;
}
