// @file Fuzzes the content-table load sequence: one file of a valid data set replaced by the input, then lookups.
#include <string>
#include <vector>

#include "fuzz/FuzzDataFolder.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/TarnelItemFamilyLookups.h"
#include "rules/TarnelItemManager.h"
#include "tests/rules/ContentDataSet.h"

namespace {

/// Reports go nowhere: the harness looks for crashes and leaks, not for refusals.
class QuietSteps : public TarnelItemLoadSteps {
public:
    void ReportLoadError(const char*) override {}
};

FuzzDataFolder& Folder() {
    static FuzzDataFolder folder(ContentDataSet().ContentFiles());
    return folder;
}

/// Lookups over what loaded, with ids from the item table and a few out of range.
void Exercise(TarnelItemManager& items) {
    int values[kAbilityCount];
    int lucky = 0;
    std::vector<stBOARD_CARDSKILLINFO> skills;
    std::vector<_CARD_GROWTH_TYPE> growth;
    _LEVELUP_COST_TABLE cost{};
    int sum = 0;
    for (int id = 0; id < 8000; id += 1) {
        const _ITEM_INFO* item = items.GetItemInfo(id);
        if (item == nullptr) continue;
        items.GetLuckyChanceProbability(item, lucky);
        items.GetResellDicePrice(item, 5);
        items.GetDiceAbilityInfo(id, 9, values);
        items.GetAiCardSkillUID(id, 10, skills);
        items.GetRouletter(item->rouletteId);
        items.GetEquipAbleSkin(id);
    }
    for (int type : {-1, 0, 1, 2, 5}) {
        for (int level : {-1, 0, 1, 5, 10, 1000}) {
            items.GetCharacterTypeAbilityInfo(type, level, values, -1);
            items.GetCharacterTypeAbilityInfo(type, level, values, 3);
            items.GetCardGrowthType(type, level, growth);
            items.GetCardnEpisodeNum(type, level, 2);
            items.GetCardSkillUID(type, level, skills, TarnelItemManager::StoryStageMap(), false);
            items.Get_Card_Level_cost_Table(type, level, cost);
            items.Get_Reset_Card_coount(level, items.Get_card_Ability_info(type), sum);
        }
    }
    ExerciseFamilyLookups(items);
    int min = 0, max = 0;
    items.GetSPointExpMinMax(min, max);
    items.RestoreRandomboxProbability();
    items.GetRandomBoxProbabilityMaxValue();
}

}  // namespace

ORVITH_FUZZ_INIT() { Folder(); }

// One seed per content file: its index, then its valid bytes.
ORVITH_FUZZ_SEEDS(seeds) { FuzzDataFolder::AddSeeds(ContentDataSet().ContentFiles(), seeds); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Folder().WithInput(data, size, [] {
        TarnelItemManager items;
        QuietSteps steps;
        items.LoadContentTables(steps);
        Exercise(items);
        items.SetItemModifyInfo({{1001, 5}, {-1, 0}});
        items.Clear();
        items.LoadContentTables(steps);
        Exercise(items);
    });
    return 0;
}
