// @file Fuzzes the content-table loaders reached only from scripts: one of their files replaced by the input.
#include <string>
#include <vector>

#include "fuzz/FuzzDataFolder.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/TarnelItemFamilyLookups.h"
#include "rules/TarnelItemManager.h"
#include "tests/rules/ContentDataSet.h"

namespace {

/// The files of the script-reached tables, then the item list they check item ids against.
FuzzDataFolder::Files ScriptedFiles() {
    const ContentDataSet set;
    FuzzDataFolder::Files files = set.ScriptFiles();
    files.emplace_back("Data/ItemList.dat", ContentDataSet::Bytes(set.items));
    return files;
}

FuzzDataFolder& Folder() {
    static FuzzDataFolder folder(ScriptedFiles());
    return folder;
}

/// "Data/<name>.dat" as the scripting layer names these tables.
std::string Path(const char* name) { return ContentFamilyTables::ScriptPath(name); }

/// Every script-reached loader, each on its own file, in the order the files are listed.
void LoadAll(TarnelItemManager& items) {
    items.LoadItemInfoList("Data/ItemList.dat");
    items.LoadNewPlayerRewardItem(Path("NewPlayerReward").c_str());
    items.LoadFacebook_first_login_reward(Path("FirstLoginReward").c_str());
    items.LoadOLDVersionReward(Path("OldVersionReward").c_str());
    items.LoadAlbumRewardInfo(Path("AlbumReward").c_str());
    items.Load_Game_Reward_Add_for_Album(Path("AlbumPlayReward").c_str());
    items.LoadDailyReward(Path("DailyGoldReward").c_str());
    items.Load_reward_gameresult_bonus_rate(Path("GameResultBonusRate").c_str());
    items.LoadRewardFreeBox(Path("RewardFreeBox").c_str());
    items.LoadMapCumlative_LoginTime_Table(Path("Cumlative_loginTime").c_str());
    items.LoadBannerStore(Path("BannerStore").c_str());
    items.LoadBannerRate(Path("BannerRate").c_str());
    items.LoadRebuyProductInfo(Path("RebuyProduct").c_str());
    items.LoadFirstBuyInfo(Path("FirstBuy").c_str());
    items.Load_Growth_item_base(Path("GrowthItemBase").c_str());
    items.Load_Growth_item_level_info(Path("GrowthItemLevel").c_str());
    items.LoadBuffTable(Path("BuffSystem").c_str());
    items.LoadStoryModeChargeNumber(Path("SpecialStage_ChargeNumber").c_str());
    items.LoadAi_sp_point(Path("StoryMode_AI_SP_Point").c_str());
    items.LoadFamilyPermit(Path("FamilyPermit").c_str());
    items.LoadFamilyFurnitureInfo(Path("FamilyFurniture").c_str());
    items.LoadFamilyChestInfo(Path("FamilyChestinfo").c_str());
    items.LoadGetChestKey(Path("GetChestKey").c_str());
    items.LoadFamilyRankReward(Path("FamilyRankReward").c_str());
    items.LoadFamilyMissionTable(Path("FamilyMissionLevel").c_str(), Path("FamilyMissionReward").c_str(),
                                 Path("FamilyMissionMemberPoint").c_str());
    items.LoadMissionTables(Path("Mission").c_str(), Path("MissionItem").c_str(), Path("MissionReward").c_str());
    std::vector<int> list;
    items.LoadRankRewardItemList(Path("RankRewardItemList").c_str(), list);
}

}  // namespace

ORVITH_FUZZ_INIT() { Folder(); }

// One seed per file: its index, then its valid bytes.
ORVITH_FUZZ_SEEDS(seeds) { FuzzDataFolder::AddSeeds(ScriptedFiles(), seeds); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Folder().WithInput(data, size, [] {
        TarnelItemManager items;
        LoadAll(items);
        ExerciseFamilyLookups(items);
        LoadAll(items);  // a second read without Clear, over what the first one held
        ExerciseFamilyLookups(items);
    });
    return 0;
}
