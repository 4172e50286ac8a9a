// @file Fuzzes the client table load: one file of a valid client catalogue replaced by the input, then the
// full reload, the script-loaded tables and the lookups.
#include <map>
#include <string>
#include <vector>

#include "data/GlobalDataManager.h"
#include "data/RecommendItemManager.h"
#include "data/cDataFileManager.h"
#include "data/cPuzzleManager.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "fuzz/FuzzDataFolder.h"
#include "fuzz/FuzzSupport.h"
#include "host/render/Q7Log.h"
#include "progress/PuzzleTable.h"
#include "tests/data/ClientDataSet.h"

namespace {

/// The catalogue plus the files scripts load: (relative name, valid bytes).
FuzzDataFolder::Files CatalogueFiles() {
    // Seeds name a file by its position in this list, so a file added anywhere but at the end
    // shifts the index of those behind it.
    FuzzDataFolder::Files files = ClientDataSet().Files();
    const PUZZLE_MAP_INFO map = ClientDataSet::Row<PUZZLE_MAP_INFO>(1);
    const PUZZLE_PCS_INFO piece = ClientDataSet::Row<PUZZLE_PCS_INFO>(1);
    files.emplace_back("Data/PuzzleMap.dat", ClientDataSet::Bytes(std::vector<PUZZLE_MAP_INFO>{map}));
    files.emplace_back("Data/PuzzlePcs.dat", ClientDataSet::Bytes(std::vector<PUZZLE_PCS_INFO>{piece}));
    files.emplace_back("Data/VipPopup.dat",
                       ClientDataSet::Bytes(std::vector<VipPopupInfo>{ClientDataSet::Row<VipPopupInfo>(1)}));
    files.emplace_back("Data/Recommend.dat",
                       ClientDataSet::Bytes(std::vector<_stRecommenditem>{ClientDataSet::Row<_stRecommenditem>(1)}));
    files.emplace_back("Data/PsyDice.dat",
                       ClientDataSet::Bytes(std::vector<_stPsyDiceGroup>{ClientDataSet::Row<_stPsyDiceGroup>(1)}));
    files.emplace_back("Data/PsyQuestion.dat",
                       ClientDataSet::Bytes(std::vector<_stPsyQuestion>{ClientDataSet::Row<_stPsyQuestion>(1, 4)}));
    return files;
}

FuzzDataFolder& Folder() {
    // Built once and reused by every input, so the valid catalogue is not generated again each
    // time.
    static FuzzDataFolder folder(CatalogueFiles());
    return folder;
}

/// The tables scripts load with files of their own.
void LoadScriptTables(cDataFileManager& tables) {
    // These paths must match the names added in CatalogueFiles; with a different name, the input
    // put in place of that file would not be what is loaded here.
    tables.LoadPuzzleMapData("Data/PuzzleMap.dat");
    tables.LoadPuzzlePCSData("Data/PuzzlePcs.dat");
    tables.LoadVipPopupInfo("Data/VipPopup.dat");
    // The first two arguments name the same file, so one replaced Recommend.dat is read for both.
    tables.m_pRecommendItemMgr->Init("Data/Recommend.dat", "Data/Recommend.dat", "Data/PsyDice.dat",
                                     "Data/PsyQuestion.dat");
    // Kind 3 is loaded, replaced by kind 0 and loaded again, which also covers loading over tables
    // that are already filled.
    for (int mapKind : {3, 0, 3}) tables.LoadRgnInfoClient(mapKind);
}

/// Lookups over what loaded, with keys from the catalogue and a few out of range.
void Exercise(cDataFileManager& tables) {
    const cTarnelItemManager* items = tables.getTarnelItem();
    const cSkillManager* skills = tables.getSkillItem();
    // Plain arrays handed over as pointers: the lookups get no length, so 13 values and 2 points
    // are the sizes they have to keep to. The contents are reused from call to call and never read
    // here.
    int32_t values[13] = {}, maxValues[13] = {}, points[2] = {}, pointMax[2] = {};
    // The ids come from the loaded table itself. If the item file was refused and the map is
    // empty, this loop does nothing, while the loops below still run with their fixed keys.
    for (const auto& item : items->GetItemInfoMap()) {
        const int id = item.first;
        items->GetDiceAbilityInfo(id, 9, values);
        items->GetDiceEnchantPrice(id, 3);
        tables.GetCardOpenEffectDataByItemID(id, false);
        tables.GetCardOpenEffectDataByItemID(id, true);
        tables.getTotalRewardedDiaCount(id);
        items->GetCubeDataInfo(id);
        std::vector<_CUBE_REWARD_INFO> rewards;
        items->GetCubeRewardInfo(id, rewards);
    }
    for (int uid = 495; uid < 510; ++uid) {
        // Levels run from below zero through 0 and 3 to 100, so each card is asked for both
        // ordinary and extreme levels.
        for (int level : {-1, 0, 3, 100}) skills->getSkillAbilitybyCard(uid, level, 4, values, maxValues, points, pointMax);
        stSKILL_EQUIP_RATING rating{};
        // The remainder keeps the rating key between 0 and 3; uid 495, for instance, gives 3.
        skills->GetSkillEquipRating(uid % 4, &rating);
    }
    // Keys run from -1 to 11. A remainder keeps the sign in C++, so key -1 also passes -1 wherever
    // a remainder is used below, while key 11 gives 2 for key % 3 and 4 for key % 7.
    for (int key = -1; key < 12; ++key) {
        tables.GetCardPackSpr(key);
        tables.GetCardPackCharAni(key);
        tables.getCardDictionary(key, key % 3);
        tables.getCardDictionary(key * 10);
        tables.GetCharacterData(key);
        tables.GetIconInfo(key % 7, key);
        for (int direction : {-1, 0, 1}) tables.GetCharacterColloectionIndex(direction, key);
        std::map<int, _stPackageItemReward> rewards;
        tables.getPackageItemRewards(key, rewards);
        std::map<int, _stPackageItemShow> shows;
        tables.getPackageItemShows(key, shows);
        std::multimap<int, _stGachaItem> gacha;
        tables.getGachaItemsByType(gacha, key, key % 3);
        tables.getLuckyGachaItemByGrade(key);
        _stFirstBuy buy{};
        tables.getFirstBuyByType(key, &buy);
        tables.getIngameAlarmMessage(key, key % 10);
        // Gives times from -600 to 6600 in steps of 600.
        tables.GetCumulativeLoginTimeRewardBy(key * 600);
        cPuzzleManager::sharedClass()->getNew(key);
        puzzletable::PlacedCount(key);
        puzzletable::Puzzles(key);
    }
    puzzletable::Categories();
    std::multimap<int, _stGachaBanner> banners;
    tables.getGachaBanners(banners);
    tables.GetCharacterColloectionFirstIndex();
    tables.getRoomItemInfoUID();
}

}  // namespace

ORVITH_FUZZ_INIT() {
    Folder();
    // The global points at the same shared manager the entry point loads, so code that goes
    // through the global sees the tables of the current input.
    gDataFileMan = cDataFileManager::sharedClass();
}

// One seed per catalogue file: its index, then its valid bytes.
ORVITH_FUZZ_SEEDS(seeds) { FuzzDataFolder::AddSeeds(CatalogueFiles(), seeds); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The callback does all its loading and lookups while the input takes the place of one
    // catalogue file. The size is not tested here, so even an empty input goes to WithInput.
    Folder().WithInput(data, size, [] {
        Q7LogCapture::Start();  // the reports of refused tables are expected
        cDataFileManager* tables = cDataFileManager::sharedClass();
        // The general reload comes first, then the script tables, and the lookups last, so they
        // work on what this input produced and not on an earlier input's tables.
        tables->loadDataFiles();
        LoadScriptTables(*tables);
        Exercise(*tables);
        // Capture ends only after the lookups, so their reports are caught along with those of the
        // load.
        Q7LogCapture::Stop();
    });
    return 0;
}
