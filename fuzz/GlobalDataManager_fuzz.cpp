// @file Fuzzes the balance-option files: one of the option, seed-configuration, option-group and partner-edition
// files is the input, the others valid; the table load runs and its values are read as the game reads them.
#include <cstring>
#include <string>
#include <vector>

#include "data/GlobalDataManager.h"
#include "fuzz/FuzzDataFolder.h"
#include "fuzz/FuzzSupport.h"

namespace {

const char kOption[] = "Data/Option.dat";
const char kSeedCfg[] = "Data/SeedCfg.dat";
const char kGroup[] = "Data/Option_Group.dat";
const char kSarn[] = "Data/SarnOption.dat";

std::vector<int64_t> Options(size_t count) {
    std::vector<int64_t> values;
    for (size_t i = 0; i < count; ++i) values.push_back(static_cast<int64_t>(1000 + i));
    return values;
}

std::vector<stSEED_CFG> SeedConfigs() {
    std::vector<stSEED_CFG> seeds(GlobalDataManager::kSeedCount);
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::memset(&seeds[i], 0, sizeof(stSEED_CFG));
        seeds[i].iSeedRatio = static_cast<int32_t>(100 + 10 * i);
        seeds[i].limitsSeedMoney = 100;
        seeds[i].iTollRatio = static_cast<int32_t>(10 + i);
    }
    return seeds;
}

/// The 67 groups of a valid file: clan codes 1..59 and observer codes 1..8.
std::vector<stOption_Group> Groups() {
    std::vector<stOption_Group> groups;
    for (int16_t code = 1; groups.size() < static_cast<size_t>(OptionGroupDefineCount); ++code) {
        const int16_t group = code <= 59 ? OG_FAMILY : OG_OBSERVER;
        const int16_t c = group == OG_FAMILY ? code : static_cast<int16_t>(code - 59);
        groups.push_back(stOption_Group{group, c, static_cast<int64_t>(c) * 10 + group});
    }
    return groups;
}

/// The valid files, in the order the first byte of an input picks them.
FuzzDataFolder::Files ValidFiles() {
    return {{kOption, ContentDataSet::Bytes(Options(GlobalDataManager::kOptionCount))},
            {kSeedCfg, ContentDataSet::Bytes(SeedConfigs())},
            {kGroup, ContentDataSet::Bytes(Groups())},
            {kSarn, ContentDataSet::Bytes(Options(GlobalDataManager::kSarnOptionCount))}};
}

FuzzDataFolder& Folder() {
    static FuzzDataFolder folder(ValidFiles());
    return folder;
}

/// What the game reads of the tables after a load.
void ReadOptions(const GlobalDataManager& options) {
    for (int seed = 0; seed < GlobalDataManager::kSeedCount; ++seed) {
        for (int index = 0; index < GlobalDataManager::kOptionCount; ++index) options.GetOptionData(seed, index);
        options.GetSarnOptionData(seed, 1);
        options.GetSeedCfg(seed);
        for (int type = 2; type <= 4; ++type) options.IsPassableAIMatch(seed, 0, type, 3);
        options.IsPassableAIMatch(seed, 1, 0, 4);
    }
    for (int code = 0; code < 70; ++code) {
        options.GetOptionGroupValue(OG_FAMILY, code);
        options.GetOptionGroupValue(OG_OBSERVER, code);
    }
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) { FuzzDataFolder::AddSeeds(ValidFiles(), seeds); }

ORVITH_FUZZ_INIT() { Folder(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Folder().WithInput(data, size, [] {
        GlobalDataManager options;
        options.LoadDataFile(kOption, kSeedCfg, kGroup);
        // A second load over the first, as a table reload does.
        options.LoadDataFile(kOption, kSeedCfg, kGroup);
        options.LoadSarnOptionDataFile(kSarn);
        ReadOptions(options);
    });
    return 0;
}
