// @file Fuzzes the localisation manager's files at start-up: the saved language "LanguageInfo.ini" or the number
// format table "Data/Numpunct.dat" is the input (the other one valid); Init reads both, as the game starts.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/render/Q7FileUtils.h"
#include "text/CLocalizeManager.h"
#include "text/LANGUAGEFILEDATA.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "tests/rules/ContentDataSet.h"

namespace {

localNumpunct Numpunct(const char* language, char thousands, char decimal, const char* grouping) {
    localNumpunct record;
    std::memset(&record, 0, sizeof(record));
    std::memcpy(record.language, language, strnlen(language, sizeof(record.language)));
    record.thousandsSep = thousands;
    record.decimalPoint = decimal;
    std::memcpy(record.grouping, grouping, strnlen(grouping, sizeof(record.grouping)));
    return record;
}

/// A number-format table of three languages.
std::string NumpunctFile() {
    return ContentDataSet::Bytes(std::vector<localNumpunct>{Numpunct("en", ',', '.', "3"), Numpunct("de", '.', ',', "3"),
                                                            Numpunct("zh-tw", ',', '.', "4")});
}

std::string Root() { return fuzzsupport::TempDir() + "/writable/"; }
std::string Resources() { return fuzzsupport::TempDir() + "/resources/"; }

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(std::string(1, '\0') + "de");
    seeds.push_back(std::string(1, '\0') + "zh-tw\n");
    seeds.push_back(std::string(1, '\1') + NumpunctFile());
    seeds.push_back(std::string(1, '\0') + "../../../x");  // no language folder outside the root
}

ORVITH_FUZZ_INIT() {
    Q7FileUtils::SetResourcePath(Resources().c_str());
    cStringTable::sharedClass();  // the table the language file merges into
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const std::string numpunct = NumpunctFile();
    const bool isNumpunct = (data[0] & 1) != 0;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzsupport::WriteFile(Root() + LANGUAGEFILEDATA::kFileName, isNumpunct ? std::string("de") : input);
    fuzzsupport::WriteFile(Resources() + "Data/Numpunct.dat", isNumpunct ? input : numpunct);

    CLocalizeManager* manager = CLocalizeManager::sharedClass();
    manager->SetWritableRootPath(Root());
    manager->Init();
    fuzzsupport::Expect(manager->GetLanguagePackPath().find("..") == std::string::npos,
                        "the language folder stays under the root");
    cUtil::NumToMoney(-1234567890123LL, 16, "0");
    CLocalizeManager::purgeSharedClass();
    return 0;
}
