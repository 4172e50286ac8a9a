// @file Fuzzes the balance-option files: one of the option, seed-configuration, option-group and partner-edition
// files is the input, the others valid; the table load runs and its values are read as the game reads them.
#include <cstring>
#include <string>
#include <vector>

#include "data/DataFileWriter.h"
#include "data/GlobalDataManager.h"
#include "fuzz/FuzzSupport.h"

namespace {

/// The files, in the order the first byte of an input picks them.
const char* const kFiles[] = {"Option.dat", "SeedCfg.dat", "Option_Group.dat", "SarnOption.dat"};
const size_t kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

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

/// The valid files as the fixture writer writes them, in the order of kFiles.
std::vector<std::string> ValidFiles() {
    DataFileWriter writer;
    writer.Write(kFiles[0], Options(GlobalDataManager::kOptionCount));
    writer.Write(kFiles[1], SeedConfigs());
    writer.Write(kFiles[2], Groups());
    writer.Write(kFiles[3], Options(GlobalDataManager::kSarnOptionCount));
    std::vector<std::string> files;
    for (const char* name : kFiles) files.push_back(fuzzsupport::ReadFile(writer.root() + name));
    return files;
}

/// The valid files of this process, written once into the folder.
const std::vector<std::string>& Valid() {
    static const std::vector<std::string> files = ValidFiles();
    return files;
}

std::string PathOf(size_t index) { return fuzzsupport::TempDir() + "/Data/" + kFiles[index]; }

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

ORVITH_FUZZ_SEEDS(seeds) {
    const std::vector<std::string> files = ValidFiles();
    for (size_t i = 0; i < files.size(); ++i) seeds.push_back(std::string(1, static_cast<char>(i)) + files[i]);
}

ORVITH_FUZZ_INIT() {
    for (size_t i = 0; i < Valid().size(); ++i) fuzzsupport::WriteFile(PathOf(i), Valid()[i]);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t pick = data[0] % kFileCount;
    if (!fuzzsupport::WriteFile(PathOf(pick), data + 1, size - 1)) return 0;
    GlobalDataManager options;
    if (pick == 3) {
        options.LoadSarnOptionDataFile(PathOf(3).c_str());
    } else {
        options.LoadDataFile(PathOf(0).c_str(), PathOf(1).c_str(), PathOf(2).c_str());
        // A second load over the first, as a table reload does.
        options.LoadDataFile(PathOf(0).c_str(), PathOf(1).c_str(), PathOf(2).c_str());
    }
    ReadOptions(options);
    fuzzsupport::WriteFile(PathOf(pick), Valid()[pick]);
    return 0;
}
