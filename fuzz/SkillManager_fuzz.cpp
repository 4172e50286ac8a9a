// @file Fuzzes the skill-table load: one file of a valid skill data set replaced by the input, then lookups.
#include <string>
#include <vector>

#include "fuzz/FuzzDataFolder.h"
#include "fuzz/FuzzSupport.h"
#include "rules/SkillManager.h"
#include "tests/rules/ContentDataSet.h"

namespace {

/// The server's skill files: (relative name, valid bytes), in load order.
FuzzDataFolder::Files ServerFiles() {
    FuzzDataFolder::Files files;
    for (const auto& table : ContentDataSet().SkillFiles())
        files.emplace_back(ContentDataSet::ServerSkillName(table.first), table.second);
    return files;
}

FuzzDataFolder& Folder() {
    static FuzzDataFolder folder(ServerFiles());
    return folder;
}

/// Lookups over what loaded.
void Exercise(const SkillManager& skills) {
    for (int uid = 495; uid < 510; ++uid) {
        const SKILL_UID_INFO* record = skills.GetSkillUIDInfo(uid);
        bool applied = false;
        for (int count : {-1, 0, 3, 1000000}) skills.GetSkillGrowValue(uid, count, applied);
        if (record == nullptr) continue;
        for (int level : {0, 1, 5, 10, 100}) {
            for (const SKILL_DETAIL_INFO& detail : record->skillDetail) {
                skills.GetCardSkillValue(0, 10, level, &detail, false);
                skills.GetCardSkillValue(1, 10, level, &detail, true);
            }
            for (int kind = -1; kind <= Max_Ability_Kind; ++kind) skills.GetCardSkillValue_ability(kind, 1, 10, level, record);
        }
    }
    for (int probType = 0; probType < 4; ++probType) skills.GetHiddenCardGkPro(SKILL_TYPE_JACKKNIFE, probType);
    for (int slot = -1; slot <= MAX_SKILL_SLOT; ++slot) skills.CheckSkillSlotEnable(slot, 10);
    skills.GetMaxLuckyItemResetTimes();
    skills.GetLuckyItemEndDT(1000000, 0);
    skills.CheckSkillCharPassiveInfo(1, 2, 7);
}

}  // namespace

ORVITH_FUZZ_INIT() { Folder(); }

// One seed per skill file: its index, then its valid bytes.
ORVITH_FUZZ_SEEDS(seeds) { FuzzDataFolder::AddSeeds(ServerFiles(), seeds); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Folder().WithInput(data, size, [] {
        SkillManager skills;
        skills.Initialize();
        Exercise(skills);
    });
    return 0;
}
