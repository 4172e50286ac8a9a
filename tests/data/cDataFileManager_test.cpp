// @file Tests of the client table holder's load: the catalogue, each table's size check and routing, the
// reports, the reload and the special rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataFileReaders.h"
#include "data/GlobalDataManager.h"
#include "data/RecommendItemManager.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Clock.h"
#include "net/CSC_NOTICE.h"
#include "tests/data/ClientPushFixture.h"
#include "tests/data/ClientTablesFixture.h"
#include "tests/data/DataFileWriter.h"
#include "tests/data/EventDataFixture.h"
#include "tests/support/LoopbackServer.h"
#include "text/StringTableFileWriter.h"
#include "ui/cJSONObject.h"

namespace {

using clienttest::ClientTablesTest;
using clienttest::Tables;
using Check = eDataFileSizeCheck;
using Loader = bool (cDataFileManager::*)(const char*);

/// One table of the catalogue: its file, loader, record size, size check, whether a repeated record is
/// skipped (keyed tables) or kept, and the number of rows it holds.
struct CatalogueRow {
    // Path as the loaders take it, relative to the data folder root; the same text is the name
    // under which the sequence reports a failed table.
    const char* file;
    Loader load;
    // Size in bytes of one record on disk. The tests divide a file's length by it, so 48 bytes of
    // a 24-byte record stand for two expected rows.
    size_t size;
    // None ignores a trailing partial record and accepts an empty file; Multiple refuses a partial
    // record but accepts an empty file; Minimum refuses both. The size check test below pins these
    // three behaviours for each row.
    Check check;
    // Describes what the loader does with a repeated record, not which container it fills:
    // NPC_Status goes into a map and is still false here, because its key is the record's position
    // and so two equal records both stay.
    bool keyed;
    // Total rows held after the load. Tables that spread their records over several containers
    // need a lambda that adds them up, or a correctly routed file would look short.
    std::function<size_t(Tables&)> count;
};

// Turns a pointer to a container member into a row counter. The parameter is a member of
// cDataFileManager although the catalogue writes &T::member, because a pointer to an inherited
// member has the type of the class that declares it; a member redeclared in Tables would no longer
// deduce here.
template <class C>
std::function<size_t(Tables&)> Count(C cDataFileManager::*member) {
    // The member pointer is captured by value, so the function stays valid after Count returns and
    // can be stored in a catalogue row.
    return [member](Tables& tables) { return (tables.*member).size(); };
}

// Built anew on each call and in a fixed order. The reload test relies on that order when it
// matches the counts of one call with the rows of another by index.
std::vector<CatalogueRow> Catalogue() {
    using T = Tables;
    using D = cDataFileManager;
    // The record sizes are literal numbers and not sizeof, so they pin the file format: if a
    // record written by the fixture changes its length, the divisibility check or the row count of
    // that table fails instead of following the change. A new plain table needs one row here to be
    // covered by the load, reload, failure and size check tests.
    return {
        {"Data/RewardValue.dat", &D::LoadAiRewardInfo, 24, Check::None, false, Count(&T::m_vcAiReward)},
        {"Data/Characterbook.dat", &D::LoadCardDictionary, 208, Check::None, false,
         [](T& t) { return t.m_mapNormalCardDictionary.size() + t.m_mapSpecialCardDictionary.size(); }},
        {"Data/LuckyItemClientInfo.dat", &D::LoadLuckyItemClientInfo, 344, Check::Multiple, true,
         Count(&T::m_mapLuckyItemClientInfo)},
        {"Data/CardPackSpr.dat", &D::LoadCardPackSprData, 156, Check::None, false, Count(&T::m_mapCardPackSpr)},
        {"Data/CardPackChrAni.dat", &D::LoadCardPackCharAniData, 100, Check::None, false,
         Count(&T::m_mapCardPackCharAni)},
        {"Data/LuckyItemGachaSpr.dat", &D::LoadLuckyItemGachaSpr, 156, Check::None, false,
         Count(&T::m_mapLuckyItemGachaSpr)},
        {"Data/Clientpush.dat", &D::LoadClientPushData, 112, Check::None, false, Count(&T::m_mapClientPush)},
        {"Data/IconInfo.dat", &D::LoadIconInfo, 104, Check::None, false,
         [](T& t) {
             // The icons are split by kind into several containers, so the total is the sum over
             // all kinds. Rows of a kind outside the table are dropped by the loader and would
             // make this total smaller than the record count.
             size_t n = 0;
             for (const auto& kind : t.m_mapIconInfo) n += kind.size();
             return n;
         }},
        {"Data/RepurchaseItemInfo.dat", &D::LoadRepurchaseItemInfo, 8, Check::None, true,
         Count(&T::m_mapOriToRebuyInItem)},
        {"Data/RepurchaseSkillItemInfo.dat", &D::LoadRepurchaseSkillItemInfo, 8, Check::None, true,
         Count(&T::m_mapRebuyToOriInSkillItem)},
        {"Data/IngameLoading.dat", &D::LoadLoadingImageData, 148, Check::None, false,
         Count(&T::m_listLoadingImageInfo)},
        {"Data/EventBalloon.dat", &D::LoadEventBalloon, 48, Check::None, true, Count(&T::m_mapEventBalloon)},
        {"Data/DiceEffectInfo.dat", &D::LoadDiceEffectInfo, 1248, Check::None, true, Count(&T::m_mapDiceEffInfo)},
        {"Data/Dicebook.dat", &D::LoadDiceBook, 12, Check::None, true, Count(&T::m_mapDiceBook)},
        {"Data/TotalGuideMainInfo.dat", &D::LoadTotalGuideMainInfo, 182, Check::None, false,
         [](T& t) { return t.getTotalGuideMainInfo().size(); }},
        {"Data/GuideMainInfo.dat", &D::LoadGuideMainInfo, 114, Check::None, false,
         [](T& t) { return t.getGuideMainInfo().size(); }},
        {"Data/GuideSubInfo.dat", &D::LoadGuideSubInfo, 126, Check::None, false,
         [](T& t) { return t.getGuideSubInfo().size(); }},
        {"Data/GuideQuestionInfo.dat", &D::LoadGuideQuestionInfo, 122, Check::None, false,
         [](T& t) { return t.getGuideQuestionInfo().size(); }},
        {"Data/GuideContentListInfo.dat", &D::LoadGuideContentInfo, 224, Check::None, false,
         [](T& t) { return t.getGuideContentInfo().size(); }},
        {"Data/GuideEnhanceInfo.dat", &D::LoadGuideEnhanceInfo, 162, Check::None, false,
         [](T& t) { return t.getGuideEnhanceInfo().size(); }},
        {"Data/GuideInGameInfo.dat", &D::LoadGuideInGameInfo, 102, Check::None, false,
         [](T& t) { return t.getGuideInGameInfo().size(); }},
        {"Data/GuideMapInfo.dat", &D::LoadGuideMapInfo, 392, Check::None, false, Count(&T::m_vecGuideMapInfo)},
        {"Data/GuideChestInfo.dat", &D::LoadGuideChestInfo, 612, Check::None, false, Count(&T::m_vecGuideChestInfo)},
        {"Data/StoryMode_AI_Level.dat", &D::LoadStoryModeAILevelInfo, 84, Check::None, false,
         Count(&T::m_vecStoryModeAILevelInfo)},
        {"Data/StoryMode_AI_EquipInfo.dat", &D::LoadStoryModeAIEquipInfo, 72, Check::None, true,
         Count(&T::m_mapStoryModeAIEquipInfo)},
        {"Data/StoryMode_SubInfo.dat", &D::LoadStoryModeSubInfo, 406, Check::None, true,
         Count(&T::m_mapStoryModeSubInfo)},
        {"Data/StoryMode_AI_OwnLand.dat", &D::LoadStoryModeAIOwnLandInfo, 132, Check::None, true,
         Count(&T::m_mapStoryModeAIOwnLandInfo)},
        {"Data/StoryMode_PC_OwnLand.dat", &D::LoadStoryModePCOwnLandInfo, 132, Check::None, true,
         Count(&T::m_mapStoryModePCOwnLandInfo)},
        {"Data/StoryMode_Event.dat", &D::LoadStoryModeEventInfo, 44, Check::None, false,
         Count(&T::m_multimapStoryModeEventInfo)},
        {"Data/StoryMode_Dialog.dat", &D::LoadStoryModeDialogInfo, 338, Check::None, true,
         Count(&T::m_mapStoryModeDialogInfo)},
        {"Data/StoryMode_Mask.dat", &D::LoadStoryModeMaskInfo, 122, Check::None, true,
         Count(&T::m_mapStoryModeMaskInfo)},
        {"Data/StoryMode_Recommend.dat", &D::LoadStoryModeRecommendInfo, 24, Check::None, false,
         Count(&T::m_vecStoryModeRecommendInfo)},
        {"Data/StoryMode_ArrowRecom.dat", &D::LoadStoryModeArrowRecom, 20, Check::None, true,
         Count(&T::m_mapStoryModeArrowRecom)},
        {"Data/StoryMode_LoseTipText.dat", &D::LoadStoryModeLoseTipText, 98, Check::None, true,
         Count(&T::m_mapStoryModeLoseTipText)},
        {"Data/SpecialStage_ModeInfo.dat", &D::LoadStoryModeInfo, 478, Check::None, true,
         Count(&T::m_mapStoryModeInfo)},
        {"Data/SpecialStage_ChargeNumber.dat", &D::LoadStoryModeChargeNumber, 12, Check::None, false,
         Count(&T::m_vecStoryModeChargeNumber)},
        {"Data/StoryMode_Visible.dat", &D::LoadStoryModeVisibleReward, 12, Check::None, true,
         Count(&T::m_mapStoryModeVisibleReward)},
        {"Data/RegionInfo.dat", &D::LoadRegionInfo, 110, Check::None, true, Count(&T::m_mapRegionInfo)},
        {"Data/ServerInfo.dat", &D::LoadServerInfo, 86, Check::None, true, Count(&T::m_mapServerInfo)},
        {"Data/LocaleInfo.dat", &D::LoadLocaleInfo, 8, Check::None, true, Count(&T::m_mapLocaleInfo)},
        {"Data/LanguageInfo.dat", &D::LoadLanguageInfo, 38, Check::None, true, Count(&T::m_mapLanguageInfo)},
        {"Data/CubeIndexReward.dat", &D::LoadCubeIndexRewardInfo, 56, Check::None, true,
         Count(&T::m_mapCubeIndexRewardInfo)},
        {"Data/MissionDescription.dat", &D::LoadMissionDataInfo, 164, Check::None, true, Count(&T::m_mapMissionInfo)},
        {"Data/Cumlative_loginTime.dat", &D::LoadCumulativeLoginTime, 48, Check::None, false,
         Count(&T::m_vecCumulativeLoginTime)},
        {"Data/NPC_Status.dat", &D::LoadNpcStatus, 88, Check::None, false, Count(&T::m_mapNpcStatus)},
        {"Data/AiNpc.dat", &D::LoadNpcMents, 36, Check::None, true, Count(&T::m_mapNpcMents)},
        {"Data/IngameAlarm.dat", &D::LoadIngameAlarm, 178, Check::None, true, Count(&T::m_mapIngameAlarm)},
        {"Data/Levelup_package_imme.dat", &D::LoadPackageItemData, 40, Check::None, true, Count(&T::m_mapPackageItem)},
        {"Data/Levelup_package_lv.dat", &D::LoadPackageItemRewardData, 16, Check::None, false,
         Count(&T::m_multimapPackageItemReward)},
        {"Data/Levelup_package_show.dat", &D::LoadPackageItemShowData, 8, Check::None, false,
         Count(&T::m_multimapPackageItemShow)},
        {"Data/EventDatafilename.dat", &D::LoadEventFileNameData, 132, Check::None, true,
         Count(&T::m_mapEventFileName)},
        {"Data/BannerStore_Grade.dat", &D::LoadTokenEffectData, 98, Check::None, false, Count(&T::m_vecTokenEffect)},
        {"Data/MapInfo.dat", &D::LoadMapInfoData, 222, Check::None, true, Count(&T::m_mapMapInfo)},
        {"Data/IngameNotice.dat", &D::LoadInGameNoticeData, 80, Check::None, true, Count(&T::m_mapInGameNotice)},
        {"Data/Dropdownmenu.dat", &D::LoadMenuListData, 24, Check::None, true, Count(&T::m_mapDropDownMenu)},
        {"Data/EventNoticeString.dat", &D::LoadEventNoticeString, 324, Check::None, true,
         Count(&T::m_mapEventNoticeString)},
        {"Data/Ingameguide_Beginner.dat", &D::LoadInGameGuidePopup, 284, Check::None, false,
         Count(&T::m_InGameGuidePopup)},
        {"Data/GameSetting_Button.dat", &D::LoadOptionButtonData, 152, Check::None, true,
         Count(&T::m_mapOptionButton)},
        {"Data/FloatingBanner.dat", &D::LoadFloatingBanner, 672, Check::None, false, Count(&T::m_vecFloatBanner)},
        {"Data/FestivalBlockSetting_eft.dat", &D::LoadMultipleEffectData, 98, Check::None, true,
         Count(&T::m_mapMultipleEffect)},
        {"Data/RecommendGuideInfo.dat", &D::LoadRecommendGuideInfoData, 124, Check::None, true,
         Count(&T::m_mapRecommendGuideInfo)},
        {"Data/RecommendUI.dat", &D::LoadRecommendUIInfoData, 170, Check::None, false,
         Count(&T::m_listRecommendUIInfo)},
        {"Data/GameresultPopup.dat", &D::LoadGameResultPopup, 8, Check::None, true, Count(&T::m_mapGameResultPopup)},
        {"Data/InventoryGuide.dat", &D::LoadInventoryGuide, 130, Check::None, true,
         [](T& t) { return t.m_mapInventoryGuide[0].size() + t.m_mapInventoryGuide[1].size() +
                           t.m_mapInventoryGuide[2].size(); }},
        {"Data/EscapeIslandPopup.dat", &D::LoadEscapeIslandPopupData, 192, Check::None, true,
         Count(&T::m_mapEscapeIslandPopup)},
        {"Data/MapChange.dat", &D::LoadMapChangeData, 586, Check::None, false, Count(&T::m_listMapChange)},
        {"Data/SkillEffectBundle.dat", &D::LoadSkillEffectBundleData, 84, Check::None, true,
         Count(&T::m_mapSkillEffectBundle)},
        {"Data/SkillEffect.dat", &D::LoadSkillEffectData, 118, Check::None, true, Count(&T::m_mapSkillEffect)},
        {"Data/CharacterClient.dat", &D::LoadCharacterData, 336, Check::Minimum, true, Count(&T::m_mapCharacterData)},
        {"Data/CharacterBoard.dat", &D::LoadCharacterBoardResource, 76, Check::Minimum, true,
         Count(&T::m_mapCharacterBoard)},
        {"Data/CharacterCardBg.dat", &D::LoadCharacterCardBackground, 260, Check::Minimum, true,
         Count(&T::m_mapCharacterCardBg)},
        {"Data/CharacterRankBoard.dat", &D::LoadCharacterRankBoardResource, 42, Check::Minimum, true,
         Count(&T::m_mapCharacterRankBoard)},
        {"Data/Episode_info.dat", &D::LoadCharacterEpisodeInfo, 160, Check::Minimum, true,
         Count(&T::m_mapCharacterEpisode)},
        {"Data/InGamePlayGuide.dat", &D::LoadIngamePlayGuideData, 12, Check::None, false,
         Count(&T::m_listIngamePlayGuide)},
        {"Data/ChannelRewardballoon.dat", &D::LoadChannelRewardBalloon, 404, Check::Multiple, false,
         Count(&T::m_vecChannelRewardBalloon)},
        {"Data/ImagePopup.dat", &D::LoadTutorialImagePopupData, 228, Check::Multiple, false,
         Count(&T::m_vecTutorialImagePopup)},
        {"Data/TutorialClient.dat", &D::LoadTutorialClientData, 8, Check::Multiple, true,
         Count(&T::m_mapTutorialClient)},
        {"Data/GetCard_eft.dat", &D::LoadCardOpenEfectData, 162, Check::Multiple, true, Count(&T::m_mapCardOpenEffect)},
        {"Data/PlayerLvReward.dat", &D::LoadPlayerLvReward, 12, Check::Multiple, true, Count(&T::m_mapPlayerLvReward)},
        {"Data/StoreSort.dat", &D::LoadStoreSort, 16, Check::Multiple, false, Count(&T::m_vecStoreSort)},
        {"Data/first_priority_spr.dat", &D::LoadFileNameChangeData, 94, Check::Multiple, false,
         Count(&T::m_listFileChange)},
        {"Data/FamilyChestinfo.dat", &D::LoadFamilyChestInfo, 16, Check::Multiple, false, Count(&T::m_vecFamilyChest)},
        {"Data/GetChestKey.dat", &D::LoadFamilyGetChestKeyData, 16, Check::Multiple, false,
         Count(&T::m_vecFamilyGetChestKey)},
        {"Data/CharacterCollectionBase.dat", &D::LoadCharaterCollection, 276, Check::Multiple, true,
         Count(&T::m_mapCharacterCollection)},
    };
}

/// The files of the sequence whose failure is reported, in load order.
std::vector<std::string> ReportedRows() {
    std::vector<std::string> files;
    for (const CatalogueRow& row : Catalogue()) files.push_back(row.file);
    // These tables are reported like the others but have no catalogue row, since one fixed set of
    // cases does not fit them. A costume point file of 9 bytes yields two values, for example, and
    // a repeated dialogue icon key makes the whole load fail instead of being skipped.
    for (const char* more : {"Data/ClientOption.dat", "Data/CostumePointCalc.dat", "Data/IngameLoadingTip.dat",
                             "Data/Community.dat", "Data/DialogueIcon.dat"})
        files.push_back(more);
    return files;
}

using HolderLoadTest = ClientTablesTest;

// ---- The generated catalogue ----

TEST_F(HolderLoadTest, GeneratedCatalogueLoadsEveryTableWithoutReports) {
    // Puts the fixture's whole data set into the test's data folder. Changes made to the set after
    // this call reach the loaders only through another write or writeBytes.
    write();
    Tables tables;
    const std::vector<std::string> reported = loadAll(tables);
    // Only files that the data set provides must load without a report. loadAll may also name
    // tables the set does not contain, and those are tolerated, so the comparison needs the list
    // of written files first.
    std::set<std::string> clientFiles;
    for (const auto& file : set.ClientFiles()) clientFiles.insert(file.first);
    // The skill files are listed by bare name, so folder and extension are added to match the form
    // in which failures are reported.
    for (const auto& skill : set.content.SkillFiles()) clientFiles.insert("Data/" + skill.first + ".dat");
    for (const std::string& file : reported) EXPECT_EQ(0u, clientFiles.count(file)) << "reported: " << file;

    for (const CatalogueRow& row : Catalogue()) {
        // The expected count comes from the file itself: two reward records of 24 bytes make 48
        // bytes, and 48 / 24 gives 2. This holds only while the default data set has no repeated
        // keys in keyed tables and no rows that a loader drops.
        const size_t records = bytesOf(row.file).size() / row.size;
        EXPECT_EQ(records, row.count(tables)) << row.file;
    }
    // The default set holds one card per deck, so a deck with 0 or 2 cards would mean that a file
    // was missed or was read into its neighbour.
    for (int deck = 0; deck < cDataFileManager::kFortuneDeckCount; ++deck)
        EXPECT_EQ(1u, tables.m_mapFortuneCardData[deck].size()) << deck;
    for (int group = 0; group < cDataFileManager::kTurnStateTipGroupCount; ++group)
        EXPECT_EQ(1u, tables.m_mapTurnStateTip[group].size()) << group;
    EXPECT_EQ(109, tables.getClientOption(9));
    EXPECT_EQ(1, tables.getCostumePointModifier(2));
    EXPECT_EQ(set.tokenLevelSprites.size(), tables.m_vecTokenLevelSprite.size());
    EXPECT_EQ(set.clanEmblems.size(), tables.m_vecFamilyEmblem.size());
    EXPECT_EQ(set.clanMoveAreas.size(), tables.m_vecFamilyMoveArea.size());
    EXPECT_EQ(set.clanMemberships.size(), tables.m_vecFamilyMembership.size());
    EXPECT_EQ(set.emblemEffects.size(), tables.m_vecEmblemEffect.size());
    EXPECT_EQ(set.contentsOpen.size(), tables.m_multimapContentsOpen.size());
    EXPECT_EQ(set.cardCounts.size(), tables.m_mapProbabilityCount.size());
    EXPECT_EQ(set.itemCounts.size(), tables.m_mapGetItemCount.size());
    EXPECT_EQ(set.growPackages.size(), tables.m_mapGrowPackageUIInfo.size());
    EXPECT_EQ(set.mapEventEffects.size(), tables.m_mapMapEventInfoEffect.size());
    EXPECT_EQ(set.dialogueIcons.size(), tables.m_mapDialogueIcon.size());
    // An assertion and not an expectation, because the next line indexes both elements.
    ASSERT_EQ(2u, tables.m_vecFamilyEmblemList.size());
    // Less-or-equal lets two emblems share an order value; only a descending pair fails.
    EXPECT_LE(tables.m_vecFamilyEmblemList[0].order, tables.m_vecFamilyEmblemList[1].order) << "sorted by order";

    // The managers loaded their tables too.
    ASSERT_NE(nullptr, tables.getTarnelItem());
    ASSERT_NE(nullptr, tables.getSkillItem());
    ASSERT_NE(nullptr, tables.getGlobalData());
    // One known id per manager shows that its own tables were read, which the holder's catalogue
    // counts cannot tell.
    EXPECT_NE(nullptr, tables.getTarnelItem()->GetItemInfo(2001));
    EXPECT_NE(nullptr, tables.getSkillItem()->GetSkillUIDInfo(501));
    EXPECT_EQ(1005, tables.getGlobalData()->GetOptionData(0, 5));
    EXPECT_EQ(2u, tables.getTarnelItem()->GetCubeMap().size());
    EXPECT_EQ(2u, tables.getSkillItem()->GetSkillEquipRatingMap().size());
}

TEST_F(HolderLoadTest, ReloadKeepsTheManagersAndHoldsEachRecordOnce) {
    write();
    Tables tables;
    loadAll(tables);
    // The addresses are kept to compare identity later. Code that has stored a manager pointer
    // goes on using it after a reload, so the reload must refill the same objects and not create
    // new ones.
    cTarnelItemManager* items = tables.getTarnelItem();
    cSkillManager* skills = tables.getSkillItem();
    GlobalDataManager* options = tables.getGlobalData();
    RecommendItemManager* recommend = tables.m_pRecommendItemMgr;
    std::vector<size_t> counts;
    for (const CatalogueRow& row : Catalogue()) counts.push_back(row.count(tables));

    // The second load runs on the same holder. Some loaders append, as the floating banner test
    // shows with 2 rows becoming 4, so equal counts prove that the sequence empties the tables
    // before it fills them.
    loadAll(tables);
    EXPECT_EQ(items, tables.getTarnelItem());
    EXPECT_EQ(skills, tables.getSkillItem());
    EXPECT_EQ(options, tables.getGlobalData());
    EXPECT_EQ(recommend, tables.m_pRecommendItemMgr);
    const std::vector<CatalogueRow> rows = Catalogue();
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(counts[i], rows[i].count(tables)) << rows[i].file;
    EXPECT_EQ(2u, items->GetCubeMap().size());

    // clearData alone empties every table and keeps the managers.
    tables.clearData();
    // The items pointer taken before the first reload is still used below, which is valid only
    // because clearData empties the manager and does not delete it.
    EXPECT_EQ(items, tables.getTarnelItem());
    for (const CatalogueRow& row : rows) EXPECT_EQ(0u, row.count(tables)) << row.file;
    // After the load this option was 109; cleared options read as 0 and do not keep their last
    // value.
    EXPECT_EQ(0, tables.getClientOption(9));
    EXPECT_EQ(nullptr, items->GetItemInfo(2001));
    EXPECT_TRUE(items->GetCubeMap().empty());
    EXPECT_EQ(nullptr, skills->GetSkillUIDInfo(501));
}

TEST_F(HolderLoadTest, EachFailedTableIsReportedAndTheSequenceGoesOn) {
    // An empty folder: every table of the sequence fails.
    Tables tables;
    const std::vector<std::string> reported = loadAll(tables);
    // Collapsing the reports into a set makes each count 0 or 1, so this test checks whether a
    // file is reported and not how often.
    const std::set<std::string> files(reported.begin(), reported.end());
    for (const std::string& file : ReportedRows()) EXPECT_EQ(1u, files.count(file)) << file;
    // These loaders fail here as well, but the sequence does not report them. Moving one into the
    // reported group means changing this list and ReportedRows together.
    for (const char* quiet : {"Data/CharacterLevelSpr.dat", "Data/FamilyEmblem.dat", "Data/ContentsOpen.dat",
                              "Data/GetCardCount.dat", "Data/MapEventInfo_effect.dat", "Data/GachaBanner.dat"})
        EXPECT_EQ(0u, files.count(quiet)) << quiet;
    EXPECT_EQ(1u, files.count("Data/ItemList.dat")) << "item tables";
    EXPECT_EQ(1u, files.count("Data/SkillTypeList.dat")) << "skill tables";
    EXPECT_EQ(1u, files.count("Data/Option.dat")) << "balance options";
    // The decks are loaded through a base name without number or extension, and that name would
    // appear in the report. Their loader returns true even when no deck file exists, so there is
    // nothing to report.
    EXPECT_EQ(0u, files.count("Data/FortuneCard")) << "the decks report success";
    EXPECT_EQ(0u, files.count("Data/TurnStateTip"));

    // The last table still loads when every table before it failed.
    writeBytes("Data/CharacterCollectionBase.dat", bytesOf("Data/CharacterCollectionBase.dat"));
    // The content comes from the data set in memory, not from the folder, which is still empty
    // apart from this file. The table is the last catalogue row, so its three rows can only appear
    // if the sequence runs through every earlier failure.
    loadAll(tables);
    EXPECT_EQ(3u, tables.m_mapCharacterCollection.size());
}

// ---- Size checks and routing of every row ----

TEST_F(HolderLoadTest, EveryTableAppliesItsSizeCheckAndRepeatedKeyRule) {
    write();
    for (const CatalogueRow& row : Catalogue()) {
        const std::string valid = bytesOf(row.file);
        // The cases below cut the first record out of the file and drop its last byte, so they
        // need at least one full record and a length that divides evenly. Otherwise a wrong
        // fixture would look like a wrong loader.
        ASSERT_GE(valid.size(), row.size) << row.file;
        ASSERT_EQ(0u, valid.size() % row.size) << row.file;
        const size_t records = valid.size() / row.size;
        // Multiple and Minimum behave alike for a partial record, as both refuse it. They differ
        // only in the empty case, where Minimum fails and Multiple loads zero rows.
        const bool whole = row.check != Check::None;
        struct Case {
            const char* name;
            std::string bytes;
            bool loads;
            size_t count;
        };
        // Traced for a 24-byte record and two rows: the valid file has 48 bytes; the partial one
        // has 60 and gives 2 rows without a check, or fails with none held; the short one has 23
        // and gives 0 rows; the repeated one has 72 and gives 2 rows when keyed, otherwise 3.
        const Case cases[] = {
            {"valid", valid, true, records},
            {"partial record at the end", valid + std::string(row.size / 2, '\x5A'), !whole, whole ? 0 : records},
            {"empty", std::string(), row.check != Check::Minimum, 0},
            {"shorter than a record", valid.substr(0, row.size - 1), !whole, 0},
            {"first record repeated", valid + valid.substr(0, row.size), true, row.keyed ? records : records + 1},
        };
        for (const Case& c : cases) {
            writeBytes(row.file, c.bytes);
            // A new holder for every case, since rows left by an earlier case would add to the
            // count of an appending loader.
            Tables tables;
            // A refused file must also leave the table empty, so the result and the count are
            // checked together; a loader that fails after storing some rows is caught by the
            // second check.
            EXPECT_EQ(c.loads, (tables.*row.load)(row.file)) << row.file << ": " << c.name;
            EXPECT_EQ(c.count, row.count(tables)) << row.file << ": " << c.name;
        }
        // A missing file is different from an empty one: it fails for every table, including those
        // whose empty file loads successfully.
        removeFile(row.file);
        Tables tables;
        EXPECT_FALSE((tables.*row.load)(row.file)) << row.file << ": missing";
        EXPECT_EQ(0u, row.count(tables)) << row.file << ": missing";
        // Puts the valid file back so that the folder is complete again before the next row is
        // tried.
        writeBytes(row.file, valid);
    }
}

TEST_F(HolderLoadTest, RefusedPathsReadNothing) {
    write();
    Tables tables;
    Q7LogCapture::Start();
    // One path for each refused form: a step to the parent at the start, an absolute path, a
    // backslash, a drive prefix, a folder other than Data, and a parent step in the middle that
    // would still end in Data. The file itself exists, so a false result comes from the path and
    // not from a missing file.
    for (const char* path : {"../Data/MapInfo.dat", "/Data/MapInfo.dat", "Data\\MapInfo.dat", "C:Data/MapInfo.dat",
                             "Script/MapInfo.dat", "Data/../Data/MapInfo.dat"}) {
        EXPECT_FALSE(tables.LoadMapInfoData(path)) << path;
        // This loader normally reports success even with every deck missing, so false here shows
        // that the path is refused before any deck is looked for.
        EXPECT_FALSE(tables.LoadFortuneCardData(path)) << path;
    }
    EXPECT_FALSE(tables.LoadMapInfoData(nullptr));
    EXPECT_FALSE(tables.LoadMapInfoData(""));
    const std::vector<std::string> log = Q7LogCapture::Stop();
    EXPECT_TRUE(tables.m_mapMapInfo.empty());
    // Six paths through two loaders give twelve lines. The null and empty paths are tried within
    // the same capture and add none, so they fail silently.
    EXPECT_EQ(12u, log.size());
    EXPECT_NE(std::string::npos, log[0].find("refused data path \"../Data/MapInfo.dat\""));
}

// ---- Rows with their own rules ----

TEST_F(HolderLoadTest, ClientOptionsAndCostumePointsTakeTheWholeValuesThatFit) {
    Tables tables;
    const struct {
        size_t bytes;
        // Each option takes 8 bytes and at most 85 are taken. 700 bytes hold 87 whole values and
        // are cut to 85; 20 bytes hold two, with the last 4 bytes ignored; 8 bytes hold one; an
        // empty file holds none and still loads.
        int read;  // values taken
    } rows[] = {{700, 85}, {20, 2}, {8, 1}, {0, 0}};
    for (const auto& row : rows) {
        std::string bytes(row.bytes, '\0');
        // Writes 1, 2, 3 and so on into the lowest byte of each 8-byte value, which reads back as
        // that number in little-endian order. The largest value written is 87, so it fits a signed
        // char.
        for (size_t i = 0; i + 8 <= row.bytes; i += 8) bytes[i] = static_cast<char>(1 + i / 8);
        // Leaves a stale value in the last slot before each load. The files shorter than 85 values
        // must reset it to 0, which shows that a load clears the options it does not read.
        tables.setClientOption(-7, 84);
        writeBytes("Data/ClientOption.dat", bytes);
        ASSERT_TRUE(tables.LoadClientOptionData("Data/ClientOption.dat")) << row.bytes;
        for (int i = 0; i < cDataFileManager::kClientOptionCount; ++i)
            ASSERT_EQ(i < row.read ? 1 + i : 0, tables.getClientOption(i)) << row.bytes << " value " << i;
    }
    // The explicit length of 9 is needed because the text contains zero bytes, at which a plain
    // string literal would end. It holds two whole 4-byte values, 1 and 2, and a single byte of a
    // third.
    writeBytes("Data/CostumePointCalc.dat", std::string("\x01\0\0\0\x02\0\0\0\x03", 9));
    ASSERT_TRUE(tables.LoadCostumePointCalcData("Data/CostumePointCalc.dat"));
    EXPECT_EQ(1, tables.getCostumePointModifier(0));
    EXPECT_EQ(2, tables.getCostumePointModifier(1));
    EXPECT_EQ(0, tables.getCostumePointModifier(2)) << "a partial value is not read";
    EXPECT_FALSE(tables.LoadClientOptionData("Data/NoSuchFile.dat"));
}

TEST_F(HolderLoadTest, LoadingImagesHoldRunningTotalsAndAreReplacedOnReload) {
    set.loadingImages.clear();
    // The weights turn into running totals: 5, then 5 + 0 = 5, then 5 + 10 = 15. The zero weight
    // in the middle repeats the total before it, so that image covers no range of its own.
    for (int32_t weight : {5, 0, 10}) {
        LoadingImageInfo image = ClientDataSet::Row<LoadingImageInfo>(static_cast<int32_t>(set.loadingImages.size()));
        image.probability = weight;
        set.loadingImages.push_back(image);
    }
    write();
    Tables tables;
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(tables.LoadLoadingImageData("Data/IngameLoading.dat"));
        std::vector<int32_t> totals;
        for (const LoadingImageInfo& image : tables.m_listLoadingImageInfo) totals.push_back(image.probability);
        // The second pass must give the same three totals. Without emptying the list first there
        // would be six entries, and a sum carried over from the first pass would start above 5.
        EXPECT_EQ((std::vector<int32_t>{5, 5, 15}), totals) << "pass " << pass;
    }
}

TEST_F(HolderLoadTest, LoadingTipsGoToTheTipHolderOnlyWhenTheFileIsRead) {
    Tables tables;
    EXPECT_FALSE(tables.LoadLoadingTipData("Data/IngameLoadingTip.dat"));
    // Expects that nothing has created the tip holder yet. A loader that fetched or filled the
    // holder before checking the file would leave an instance behind here.
    EXPECT_EQ(nullptr, cLoadingTip::getInstance()) << "a missing file makes no call";
    set.loadingTips.clear();
    for (int32_t kind : {1, 4, 9}) {
        LoadingTipInfo tip = ClientDataSet::Row<LoadingTipInfo>(kind);
        tip.weight = 2;
        set.loadingTips.push_back(tip);
    }
    write();
    ASSERT_TRUE(tables.LoadLoadingTipData("Data/IngameLoadingTip.dat"));
    ASSERT_NE(nullptr, cLoadingTip::getInstance());
    EXPECT_EQ(1u, cLoadingTip::getInstance()->getSinglePlayList(false).size());
    EXPECT_EQ(2u, cLoadingTip::getInstance()->getMultiPlayList(4).size());
}

TEST_F(HolderLoadTest, IconKindsRouteToTheirTablesAndOthersAreDropped) {
    set.icons.clear();
    // Kinds 0 to 5 have a table. 6 and -1 lie just outside on either side and must be dropped
    // before they are used as an index; kind 2 comes twice to check that both rows stay.
    for (int32_t kind : {6, -1, 2, 2, 0}) {
        _IconInfo icon = ClientDataSet::Row<_IconInfo>(kind);
        // All icons share index 8, so the two of kind 2 collide on their key. Both have to be
        // kept, which a container with unique keys would not do.
        icon.index = 8;
        // Marks the rows with letters in file order: a for kind 6, b for -1, c and d for the two
        // of kind 2, and e for 0. The checks below use them to tell the equal-keyed rows apart.
        icon.stringIndex[0] = static_cast<char>('a' + set.icons.size());
        set.icons.push_back(icon);
    }
    write();
    Tables tables;
    ASSERT_TRUE(tables.LoadIconInfo("Data/IconInfo.dat"));
    EXPECT_EQ(1u, tables.m_mapIconInfo[0].size());
    ASSERT_EQ(2u, tables.m_mapIconInfo[2].size());
    EXPECT_EQ('c', tables.m_mapIconInfo[2].begin()->second.stringIndex[0]) << "file order kept";
    EXPECT_EQ('d', std::next(tables.m_mapIconInfo[2].begin())->second.stringIndex[0]);
    for (int kind : {1, 3, 4, 5}) EXPECT_TRUE(tables.m_mapIconInfo[kind].empty()) << kind;
}

TEST_F(HolderLoadTest, CardBookRoutesKindsOneAndTwoAndDropsOthers) {
    // The fifth row has a kind that belongs to neither book. The load still succeeds and the two
    // books keep the four default rows.
    set.cardBook.push_back(ClientDataSet::Row<_CardDictionary>(3));
    write();
    Tables tables;
    ASSERT_TRUE(tables.LoadCardDictionary("Data/Characterbook.dat"));
    EXPECT_EQ(2u, tables.m_mapNormalCardDictionary.size());
    EXPECT_EQ(2u, tables.m_mapSpecialCardDictionary.size());
    EXPECT_EQ(1u, tables.m_mapNormalCardDictionary.count(3));
    EXPECT_EQ(1u, tables.m_mapSpecialCardDictionary.count(4));
}

TEST_F(HolderLoadTest, RepurchaseTablesMapBothWaysFirstRowWinning) {
    // Forward, 2001 leads to 2002 from the first row, and the second row is too late. Backward,
    // 2002 leads to 2001 and the third row is too late. The second row still adds 2005 to 2001 in
    // the backward map, so each direction decides on its own which row is first.
    set.repurchaseItems = {{2001, 2002}, {2001, 2005}, {2003, 2002}};
    write();
    Tables tables;
    ASSERT_TRUE(tables.LoadRepurchaseItemInfo("Data/RepurchaseItemInfo.dat"));
    int id = 0;
    EXPECT_TRUE(tables.getRepurchaseItemInfo(2001, id));
    EXPECT_EQ(2002, id);
    EXPECT_TRUE(tables.getOriginalItemInfo(2002, id));
    EXPECT_EQ(2001, id);
    EXPECT_TRUE(tables.getOriginalItemInfo(2005, id));
    EXPECT_EQ(2001, id);
    // A value that no row contains, so a failed lookup that writes to its output parameter is
    // noticed.
    id = -9;
    EXPECT_FALSE(tables.getRepurchaseItemInfo(2002, id));
    EXPECT_EQ(-9, id) << "untouched";
    EXPECT_FALSE(tables.getOriginalSkillItemInfo(502, id)) << "the skill tables are separate";
}

TEST_F(HolderLoadTest, NpcStatusIsKeyedByRecordNumber) {
    // Two rows with the same content must not collapse into one. The key is the position in the
    // file, so reordering the records changes the keys.
    set.npcStatus = {ClientDataSet::Row<_NPC_Status>(77), ClientDataSet::Row<_NPC_Status>(77),
                     ClientDataSet::Row<_NPC_Status>(5)};
    write();
    Tables tables;
    ASSERT_TRUE(tables.LoadNpcStatus("Data/NPC_Status.dat"));
    std::vector<int> keys;
    for (const auto& row : tables.getMapNpcStatus()) keys.push_back(row.first);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), keys);
}

TEST_F(HolderLoadTest, ChanceCardDecksAndTurnStateTipGroupsLoadPerFile) {
    write();
    removeFile("Data/FortuneCard_m3.dat");
    removeFile("Data/TurnStateTip6.dat");
    Tables tables;
    EXPECT_TRUE(tables.LoadFortuneCardData("Data/FortuneCard"));
    // The missing deck 3 leaves its own slot empty, and the decks after it keep their numbers.
    // Loading the files into consecutive slots would shift deck 4 into slot 3.
    for (int deck = 0; deck < 9; ++deck) EXPECT_EQ(deck == 3 ? 0u : 1u, tables.m_mapFortuneCardData[deck].size()) << deck;
    EXPECT_EQ(1u, tables.m_mapFortuneCardData[4].count(5)) << "deck 4 holds its own card";
    EXPECT_TRUE(tables.LoadTurnStateTipData("Data/TurnStateTip"));
    // The groups follow the same rule: a missing file empties only the slot of its number, and the
    // loader still returns true.
    for (int group = 0; group < 7; ++group) EXPECT_EQ(group == 6 ? 0u : 1u, tables.m_mapTurnStateTip[group].size());
    EXPECT_EQ(1u, tables.m_mapTurnStateTip[2].count(2));

    removeFile("Data/FortuneCard_m0.dat");
    for (int deck = 1; deck < 9; ++deck) removeFile("Data/FortuneCard_m" + std::to_string(deck) + ".dat");
    // A new holder, because the one above already has cards and would not show what a load without
    // any files leaves behind.
    Tables empty;
    EXPECT_TRUE(empty.LoadFortuneCardData("Data/FortuneCard")) << "success even with every deck missing";
}

TEST_F(HolderLoadTest, CommunityLinksOfTheCurrentLanguageElseCommon) {
    ClientDataSet::SetText(set.community[0].cLanguageType, "ko");
    // Zeroed first, so the fields that are not set below have defined values when the record is
    // written to the file as raw bytes.
    _stCommunityInfo common{};
    ClientDataSet::SetText(common.cLanguageType, "COMMON");
    ClientDataSet::SetText(common.cLinkUrl, "https://common.invalid/");
    common.iType = eCommunityType_ProbabilityDisclosure;
    set.community.push_back(common);  // rows: ko, common, COMMON
    write();
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    localize->SetWritableRootPath(dir.file("writable"));
    cJSONObject languages;
    ASSERT_TRUE(languages.parse("{\"SupportLanguage\":[\"ko\",\"en\"],\"DefaultLanguage\":\"ko\"}"));
    localize->setLanguage(languages);
    Q7FileUtils::SetResourcePath((dir.path() + "/").c_str());
    // The link selection depends on the current language, so the test stops here if the language
    // setup did not take effect; the counts below would otherwise fail for an unrelated reason.
    ASSERT_TRUE(localize->isCurrentLanguage("ko"));

    Tables tables;
    ASSERT_TRUE(tables.LoadCommunityUrlData("Data/Community.dat"));
    // Once a row of the current language exists, the common rows are left out entirely and not
    // added behind it.
    ASSERT_EQ(1u, tables.m_vecCommunityInfo.size());
    EXPECT_EQ("ko", tables.m_vecCommunityInfo[0].cLanguageType);
    EXPECT_EQ("https://example.invalid/", tables.m_vecCommunityInfo[0].cLinkUrl);

    localize->setLanguage("en");  // no row of the language: both common rows, any case
    ASSERT_TRUE(tables.LoadCommunityUrlData("Data/Community.dat"));
    ASSERT_EQ(2u, tables.m_vecCommunityInfo.size()) << "emptied first, then the common rows";
    EXPECT_EQ("common", tables.m_vecCommunityInfo[0].cLanguageType);
    EXPECT_EQ("COMMON", tables.m_vecCommunityInfo[1].cLanguageType);
    EXPECT_EQ(eCommunityType_ProbabilityDisclosure, tables.m_vecCommunityInfo[1].iType);

    // One extra byte makes the length no multiple of the record size, and the table is refused.
    // The links of the previous load are gone as well, unlike the clan chests, which keep their
    // rows after such a failure.
    writeBytes("Data/Community.dat", bytesOf("Data/Community.dat") + "x");
    EXPECT_FALSE(tables.LoadCommunityUrlData("Data/Community.dat"));
    EXPECT_TRUE(tables.m_vecCommunityInfo.empty()) << "a failed read leaves no link";
}

TEST_F(HolderLoadTest, DropDownMenusAreOwnedCopiesReplacedOnEachLoad) {
    set.menus.push_back(set.menus[0]);
    set.menus.back().openLevel = 99;  // a repeated id: discarded
    write();
    Tables tables;
    ASSERT_TRUE(tables.LoadMenuListData("Data/Dropdownmenu.dat"));
    ASSERT_EQ(2u, tables.m_mapDropDownMenu.size());
    // The value of the first row with id 1. The repeated row carries 99, so a loader that
    // overwrites an existing id would show that number here.
    EXPECT_EQ(5, tables.m_mapDropDownMenu[1]->openLevel);
    set.menus = {ClientDataSet::Row<DropDownMenu>(7)};
    write();
    ASSERT_TRUE(tables.LoadMenuListData("Data/Dropdownmenu.dat"));
    EXPECT_EQ(1u, tables.m_mapDropDownMenu.size()) << "emptied first (copies freed: no leak under ASan)";
}

TEST_F(HolderLoadTest, FloatingBannersSizeTheGlobalCloseTimesOnce) {
    write();
    Tables tables;
    cGlobal* global = cGlobal::sharedClass();
    ASSERT_TRUE(tables.LoadFloatingBanner("Data/FloatingBanner.dat"));
    EXPECT_EQ(2, tables.getFloatingBannerSize());
    // The close time list is sized from the global holder, so that pointer has to lead to this
    // test's tables before the list is initialised.
    gDataFileMan = &tables;
    // The list belongs to a shared object that outlives the test. It is only sized while empty, so
    // times left from elsewhere would suppress the initialisation checked below.
    global->getEventBannerCloseTime().clear();
    global->initEventBannerCloseTime();
    EXPECT_EQ((std::vector<int64_t>{0, 0}), global->getEventBannerCloseTime());
    global->getEventBannerCloseTime()[1] = 42;
    ASSERT_TRUE(tables.LoadFloatingBanner("Data/FloatingBanner.dat"));
    // Calling the loader directly twice gives 2 + 2 = 4 rows. Only the full load sequence empties
    // the table first, so a single reload of this file needs its own clearing.
    EXPECT_EQ(4, tables.getFloatingBannerSize()) << "the loader appends";
    EXPECT_EQ((std::vector<int64_t>{0, 42}), global->getEventBannerCloseTime()) << "a filled list stays";
    // The tables are a local object, so the global pointer must be reset before they are destroyed
    // at the end of the test.
    gDataFileMan = nullptr;
}

TEST_F(HolderLoadTest, RecommendationRowsKeepEveryMaskThatNamesAMapKind) {
    // Valid map kinds are 0 to 63, one bit each. Row 1 sets bits 0, 3 and 63; row 2 keeps bit 1
    // and ignores 70; rows 3 and 4 name no valid kind and are dropped; row 5 sets bits 2 and 5,
    // that is 4 + 32 = 0x24, despite the spaces.
    const char* const lists[] = {"0,3,63", "1,70", "", "64,-1", " 2 , 5"};
    set.recommendGuides.clear();
    for (int32_t i = 0; i < 5; ++i) {
        RECOMMEND_GUIDE_INFO_file row = ClientDataSet::Row<RECOMMEND_GUIDE_INFO_file>(i + 1);
        ClientDataSet::SetText(row.strMapIndex, lists[i]);
        set.recommendGuides.push_back(row);
    }
    write();
    Tables tables;
    ASSERT_TRUE(tables.LoadRecommendGuideInfoData("Data/RecommendGuideInfo.dat"));
    ASSERT_EQ(3u, tables.m_mapRecommendGuideInfo.size()) << "rows naming no map kind are dropped";
    ASSERT_EQ(1u, tables.m_mapRecommendGuideInfo.count(1)) << "map kind 63 makes the mask negative: kept";
    // The expected mask is built in an unsigned type and then converted, because bit 63 is the
    // sign bit. The stored value is negative, so code that tests the mask for being greater than
    // zero would lose this row; only zero means that no map is named.
    EXPECT_EQ(static_cast<int64_t>((uint64_t(1) << 63) | 0x9u), int64_t{tables.m_mapRecommendGuideInfo[1].enableMapBitFlag});
    EXPECT_EQ(0x2, int64_t{tables.m_mapRecommendGuideInfo[2].enableMapBitFlag});
    EXPECT_EQ(0x24, int64_t{tables.m_mapRecommendGuideInfo[5].enableMapBitFlag});
}

TEST_F(HolderLoadTest, InventoryGuideKeepsShownRowsOfTheThreeItemTypes) {
    set.inventoryGuide.clear();
    // Types 1 to 3 go to tables 0 to 2. Row 0 lands in table 0 under order 4, row 1 is hidden, and
    // rows 2 and 5 have types 4 and 0 outside the range. Rows 3 and 4 compete for order 7 in table
    // 2.
    const int32_t rows[][3] = {{1, 1, 4}, {0, 2, 5}, {1, 4, 6}, {1, 3, 7}, {1, 3, 7}, {1, 0, 8}};  // show, type, order
    for (const auto& entry : rows) {
        _INVENTORY_GUIDE row = ClientDataSet::Row<_INVENTORY_GUIDE>(static_cast<int32_t>(set.inventoryGuide.size()));
        row.isShow = entry[0];
        row.itemType = entry[1];
        row.displayOrder = entry[2];
        set.inventoryGuide.push_back(row);
    }
    write();
    Tables tables;
    ASSERT_TRUE(tables.LoadInventoryGuide("Data/InventoryGuide.dat"));
    EXPECT_EQ(1u, tables.m_mapInventoryGuide[0].count(4));
    EXPECT_TRUE(tables.m_mapInventoryGuide[1].empty()) << "hidden row";
    ASSERT_EQ(1u, tables.m_mapInventoryGuide[2].size());
    // Each row is generated from its position, so value0 is 3 for the first of the two competing
    // rows and would be 4 if the later one had replaced it.
    EXPECT_EQ(3, tables.m_mapInventoryGuide[2][7].value0) << "the first row of a display order wins";
}

TEST_F(HolderLoadTest, ClanChestsFailBeforeTouchingTheHeldChests) {
    write();
    Tables tables;
    ASSERT_TRUE(tables.LoadFamilyChestInfo("Data/FamilyChestinfo.dat"));
    ASSERT_EQ(2u, tables.m_vecFamilyChest.size());
    // Two 16-byte records plus 3 bytes make 35, which is not a multiple of 16. The check has to
    // come before the old chests are cleared, or a bad file would leave none.
    writeBytes("Data/FamilyChestinfo.dat", bytesOf("Data/FamilyChestinfo.dat") + "xyz");
    EXPECT_FALSE(tables.LoadFamilyChestInfo("Data/FamilyChestinfo.dat"));
    EXPECT_EQ(2u, tables.m_vecFamilyChest.size());
    // Exactly one whole record. A result of 1 and not 3 shows that a successful load replaces the
    // chests and does not append to them.
    writeBytes("Data/FamilyChestinfo.dat", bytesOf("Data/FamilyChestinfo.dat").substr(0, 16));
    ASSERT_TRUE(tables.LoadFamilyChestInfo("Data/FamilyChestinfo.dat"));
    EXPECT_EQ(1u, tables.m_vecFamilyChest.size()) << "a good file replaces the chests";
}

TEST_F(HolderLoadTest, CharacterCollectionsSkipInactiveRowsAndIndexTheRest) {
    _stCharacterCollectionBase off = ClientDataSet::Row<_stCharacterCollectionBase>(11);
    // Output position 1 would put this row in front of all others if it were kept, so the order
    // check below would notice it as well as the count.
    off.nOutput = 1;
    set.collections.push_back(off);  // nOnOff 0
    set.collections.push_back(set.collections[0]);
    set.collections.back().TitileString[0] = 'x';  // group 7 again: the first wins in both maps
    write();
    Tables tables;
    ASSERT_TRUE(tables.LoadCharaterCollection("Data/CharacterCollectionBase.dat"));
    EXPECT_EQ(3u, tables.m_mapCharacterCollection.size());
    EXPECT_EQ(0u, tables.m_mapCharacterCollectionIndex.count(11));
    // The index leads from a group to the output position under which its row is stored, so both
    // maps must keep the same row. If the repeated group 7 changed only one of them, a lookup
    // through the index would miss.
    EXPECT_EQ(20, tables.m_mapCharacterCollectionIndex[7]);
    std::vector<int> groups;
    for (const auto& row : tables.m_mapCharacterCollection) groups.push_back(row.second.nGroupIndex);
    EXPECT_EQ((std::vector<int>{3, 7, 9}), groups) << "visited by display order";
    EXPECT_EQ('\0', tables.m_mapCharacterCollection.begin()->second.TitileString[0]);
    // The second entry in display order is group 7. An empty first character means that the
    // original row is held and not the repeated one marked with x.
    EXPECT_EQ('\0', std::next(tables.m_mapCharacterCollection.begin())->second.TitileString[0]);
}

TEST_F(HolderLoadTest, AiRewardsAreReplacedWhenTheLoginLoadsThemAgain) {
    write();
    Tables tables;
    ASSERT_TRUE(tables.LoadAiRewardInfo("Data/RewardValue.dat"));
    // A second direct load replaces the rows, so this loader clears for itself and can be called
    // outside the full sequence. The clearing follows a successful read, as the failed load below
    // still leaves two rows.
    ASSERT_TRUE(tables.LoadAiRewardInfo("Data/RewardValue.dat"));
    EXPECT_EQ(2u, tables.m_vcAiReward.size());
    removeFile("Data/RewardValue.dat");
    EXPECT_FALSE(tables.LoadAiRewardInfo("Data/RewardValue.dat"));
    EXPECT_EQ(2u, tables.m_vcAiReward.size()) << "a failed read keeps the rows";
}

TEST_F(HolderLoadTest, TemplateTablesStopAtARepeatedKeyAndReportNothing) {
    // Keys 1, 2, 1, 3: loading stops at the second 1 and returns false. Key 3 is never reached, so
    // two rows remain and not the three distinct ones. The keyed catalogue tables differ, since
    // they skip a repeated key and go on.
    set.dialogueIcons = {ClientDataSet::Row<DIALOGUE_ICON>(1), ClientDataSet::Row<DIALOGUE_ICON>(2),
                         ClientDataSet::Row<DIALOGUE_ICON>(1), ClientDataSet::Row<DIALOGUE_ICON>(3)};
    set.cardCounts.push_back(set.cardCounts[0]);
    write();
    Tables tables;
    EXPECT_FALSE(tables.LoadDialogueIcon("Data/DialogueIcon.dat"));
    EXPECT_EQ(2u, tables.m_mapDialogueIcon.size()) << "the rows before the repeated key stay";
    // Both tables now contain a repeated key and both stop early, but only the dialogue icon
    // failure appears in the reports. A short card count table therefore has to be noticed from
    // its contents.
    const std::vector<std::string> reported = loadAll(tables);
    EXPECT_EQ(1u, std::count(reported.begin(), reported.end(), "Data/DialogueIcon.dat"));
    EXPECT_EQ(0, std::count(reported.begin(), reported.end(), "Data/GetCardCount.dat"));
    EXPECT_EQ(2u, tables.m_mapProbabilityCount.size()) << "rows 1 and 2 before the repeated 1";
}

TEST_F(HolderLoadTest, BoardBlocksLoadOnDemandForOneMapKind) {
    write();
    Tables tables;
    // -1 stands for no map being held, and for that reason it is refused as a map kind to load.
    EXPECT_EQ(-1, tables.getRgnInfoClientMapKind());
    EXPECT_FALSE(tables.LoadRgnInfoClient(-1));
    ASSERT_TRUE(tables.LoadRgnInfoClient(3));
    EXPECT_EQ(3u, tables.m_mapRgnInfoClient.size());
    ASSERT_NE(nullptr, tables.GetRgnInfoClient(2));
    // With the file gone, a second load of kind 3 can only succeed if the loader compares the held
    // kind first and returns without reading.
    removeFile("Data/RgnInfoCL3.dat");
    EXPECT_TRUE(tables.LoadRgnInfoClient(3)) << "the held map is not read again";
    // The failed load of kind 4 must change neither the kind nor the blocks. If the kind alone
    // moved on, a later request for 4 would be answered with the blocks of map 3.
    EXPECT_FALSE(tables.LoadRgnInfoClient(4));
    EXPECT_EQ(3, tables.getRgnInfoClientMapKind()) << "a missing file keeps map 3";
    EXPECT_EQ(3u, tables.m_mapRgnInfoClient.size());
    tables.clearData();
    EXPECT_EQ(-1, tables.getRgnInfoClientMapKind());
    EXPECT_EQ(nullptr, tables.GetRgnInfoClient(2));
}

TEST_F(HolderLoadTest, ManagerSettersTakeOwnership) {
    Tables tables;
    tables.clearData();
    cSkillManager* replacement = new cSkillManager();
    // The holder deletes the manager it had and owns the new one from here on, so the test does
    // not delete it and other code must not either.
    tables.setSkillItem(replacement);  // the first manager is deleted (ASan would report a leak otherwise)
    EXPECT_EQ(replacement, tables.getSkillItem());
    // Setting the same pointer again must not delete it first, or the holder would keep a
    // destroyed object.
    tables.setSkillItem(replacement);
    EXPECT_EQ(replacement, tables.getSkillItem()) << "setting the held manager again keeps it";
    std::vector<_GUIDEMAININFO> rows(3);
    tables.setGuideMainInfo(rows);
    EXPECT_EQ(3u, tables.getGuideMainInfo().size());
}

// ---- Client pushes ----

TEST(cDataFileManagerClientPush, RowLayoutGoldenBytes) {
    fixture::Bytes bytes;
    // The layout adds up to 4 + 16 + 5 * 16 + 3 * 4 = 112 bytes, the size given for Clientpush.dat
    // in the catalogue. Any padding or reordering in the struct breaks the size check or the
    // fields read below.
    bytes.i32(1108).padded("pushTitle", 16);
    for (const char* key : {"m1", "0", "0", "0", "longkey_16_bytes"}) bytes.padded(key, 16);
    bytes.i32(5).i32(31).i32(-1);
    ASSERT_EQ(bytes.size(), sizeof(ClientPush));
    ClientPush row;
    std::memcpy(&row, bytes.str().data(), sizeof(row));
    EXPECT_EQ(row.id, 1108);
    EXPECT_EQ(row.titleKey(), "pushTitle");
    EXPECT_EQ(row.messageKey(0), "m1");
    EXPECT_EQ(row.messageKey(4), "longkey_16_bytes") << "a full 16-byte key has no terminator";
    // There are five message keys, 0 to 4. The first index past them gives an empty key and does
    // not read into the value that follows in the record.
    EXPECT_EQ(row.messageKey(5), "");
    EXPECT_EQ(row.value, 5);
    EXPECT_EQ(row.flags, 31);
    const ClientPush built = clientpush::Row(1108, "pushTitle", {"m1", "0", "0", "0", "longkey_16_bytes"}, 5, 31);
    // Only the first 108 bytes are compared. The last 4 hold the final number, -1 in the golden
    // bytes, for which the row builder is given no argument.
    EXPECT_EQ(std::memcmp(&built, bytes.str().data(), 108), 0) << "the fixture writes the same bytes";
}

TEST(cDataFileManagerClientPush, LoadsRowsAndPicksOneOfAnIdAtRandom) {
    DataFileWriter files;
    files.WriteBytes("Data/Clientpush.dat", clientpush::File({clientpush::Row(1111, "a", {"x"}, 48),
                                                             clientpush::Row(1110, "first", {"y"}, 1),
                                                             clientpush::Row(1110, "second", {"z"}, 1)}));
    cDataFileManager tables;
    ClientPush row;
    EXPECT_FALSE(tables.GetClientPush(1110, row)) << "nothing before the load";
    ASSERT_TRUE(tables.LoadClientPushData("Data/Clientpush.dat"));
    EXPECT_EQ(tables.getClientPush().size(), 3u);
    ASSERT_TRUE(tables.GetClientPush(1111, row));
    EXPECT_EQ(row.value, 48);
    std::set<std::string> titles;
    // With two equally likely rows, the chance of missing one in 200 draws is 2 * 0.5^200, so the
    // test does not fail by chance. A loader that kept one row per id, or a pick made only once,
    // would leave a single title.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(tables.GetClientPush(1110, row));
        titles.insert(row.titleKey());
    }
    EXPECT_EQ(titles, (std::set<std::string>{"first", "second"})) << "either row, chosen anew each time";
    EXPECT_FALSE(tables.GetClientPush(1199, row));

    files.WriteBytes("Data/Partial.dat", clientpush::File({clientpush::Row(1101, "t", {"m"}, 1)}) + "xyz");
    EXPECT_TRUE(tables.LoadClientPushData("Data/Partial.dat")) << "a trailing partial row is ignored";
    // This loader appends: three rows from the first file and one whole row from the second make
    // 4. The 3 surplus bytes are less than a record and are ignored.
    EXPECT_EQ(tables.getClientPush().size(), 4u) << "the whole row is added";
    EXPECT_FALSE(tables.LoadClientPushData("Data/Missing.dat"));
    EXPECT_FALSE(tables.LoadClientPushData(nullptr));
    files.WriteBytes("Data/Empty.dat", "");
    EXPECT_TRUE(tables.LoadClientPushData("Data/Empty.dat")) << "an empty table";
}

// ---- Event-window tables ----

/// A received notice list (message 18030, plain) of the given notices.
std::string NoticeListMessage(const std::vector<_NOTICE_INFO>& notices) {
    // The body starts with a 16-bit count, followed by the notice records as raw bytes without
    // separators. The count has to match the records appended below.
    std::string body(2, '\0');
    const uint16_t count = static_cast<uint16_t>(notices.size());
    std::memcpy(&body[0], &count, 2);
    for (const _NOTICE_INFO& notice : notices) body.append(reinterpret_cast<const char*>(&notice), sizeof(notice));
    return loopback::plainMessage(18030, body);
}

std::vector<int> VisibleBanners(const cDataFileManager& tables) {
    std::multimap<int, _stGachaBanner> banners;
    tables.getGachaBanners(banners);
    std::vector<int> ids;
    // The ids come out in the map's key order and not in file order, so the tests can compare both
    // which banners are shown and how they are sorted.
    for (const auto& banner : banners) ids.push_back(banner.second.id);
    return ids;
}

TEST_F(HolderLoadTest, ANoticeListSwitchesTheEventFileOfAHolderTableInAndOut) {
    // Kind 1 names "GachaBanner" with the event file "GachaBanner_ev?"; the event shows banner 2 at sequence 1
    // and adds banner 5.
    std::vector<_stGachaBanner> event = {set.gachaBanners[1], ClientDataSet::Row<_stGachaBanner>(5)};
    // Banner 2 is not shown by the base table. The event file holds its own version with the
    // visible flag set, which is how an event can switch on a banner that already exists.
    for (_stGachaBanner& banner : event) banner.visible = 1;
    event[0].sequence = 1;
    event[1].sequence = 3;
    write();
    writeBytes("Data/GachaBanner_ev7.dat", ClientDataSet::Bytes(event));
    // Both clocks are fixed so that the event window can be entered and left by exact steps,
    // independent of the real time.
    gfx::Clock::setWallSeconds(1700000000);
    cGlobal::sharedClass()->setServerTime(2000000000);
    // The shared holder is used and not a local one, and the global pointer is set to it, so that
    // the event code and this test see the same tables.
    cDataFileManager* tables = cDataFileManager::sharedClass();
    gDataFileMan = tables;
    loadAll(*tables);
    ASSERT_EQ((std::vector<int>{1}), VisibleBanners(*tables));

    const int64_t now = cGlobal::sharedClass()->getServerTime();
    auto receive = [](const std::vector<_NOTICE_INFO>& notices) {
        const std::string message = NoticeListMessage(notices);
        CSC_NOTICE list;
        ASSERT_EQ(1, list.Get(message.data(), static_cast<int>(message.size())));
        cEventManager::sharedClass()->onReceiveCSC_NOTICE(list);
    };
    // The start and end are in server time. Of the two notices only one counts as an event, the
    // one of kind 1, whose window opens 5 seconds from now and ends at 20; its 7 selects the file
    // with the ending ev7.
    receive({EventNotice(0, now, now + 10), EventNotice(1, now + 5, now + 20, 7)});
    ASSERT_EQ(1, cEventManager::sharedClass()->getEventCount());
    gfx::test::stepFrame(0.016f);
    EXPECT_EQ((std::vector<int>{1}), VisibleBanners(*tables)) << "before the window";
    // Moves the time to exactly now + 5. The event must be active at this moment, so the start of
    // the window is inclusive.
    gfx::Clock::advanceSeconds(5);
    gfx::test::stepFrame(5.0f);
    // Sorted by sequence: banner 2 at 1 comes first and banner 5 at 3 comes last, with banner 1
    // between them.
    EXPECT_EQ((std::vector<int>{2, 1, 5}), VisibleBanners(*tables)) << "banner 2 shown by the event, 5 added";

    // A reload makes the tables anew: the base rows only, until the event loads its file again.
    loadAll(*tables);
    EXPECT_EQ((std::vector<int>{1}), VisibleBanners(*tables));
    // The reload dropped the event rows although the window is still open. The repeated
    // announcement starts at the original time, now 5 seconds past, so the event is active at once
    // and loads its file again in the next frame.
    receive({EventNotice(1, now, now + 20, 7)});
    gfx::test::stepFrame(0.016f);
    EXPECT_EQ((std::vector<int>{2, 1, 5}), VisibleBanners(*tables)) << "announced again: loaded again";

    // 5 + 15 = 20 seconds after the start, which is exactly the end time. The event is already
    // over here, so the end of the window is exclusive, and the base rows return without another
    // load.
    gfx::Clock::advanceSeconds(15);
    gfx::test::stepFrame(15.0f);
    EXPECT_EQ((std::vector<int>{1}), VisibleBanners(*tables)) << "after the window";
    // The fixed clock is global state and would stay in force for the tests that run after this
    // one.
    gfx::Clock::clearOverride();
}

// ---- Rows set directly (the in-game code's tests) ----

_IngameAlarm alarm(int id, const char* scene) {
    _IngameAlarm row;
    // Clears the whole record, so message fields that a test does not fill read as empty text.
    std::memset(&row, 0, sizeof(row));
    row.index = id;
    // Copies at most the field's size. A scene name that fills the field gets no terminator, so
    // such fields have to be read with their length as the limit.
    std::strncpy(row.multiScene, scene, sizeof(row.multiScene));
    return row;
}

TEST(cDataFileManagerInGame, AlarmLookupsBySlotAndFullTextFields) {
    cDataFileManager tables;
    _IngameAlarm first = alarm(4, "notice");
    std::strcpy(first.message[0], "s100");
    // Fills the last of the nine message slots completely. The lookup must stop after 16
    // characters, since the bytes behind the field belong to other data.
    std::memset(first.message[8], 'k', sizeof(first.message[8]));  // a full field has no terminator
    _IngameAlarm duplicate = alarm(4, "other");
    tables.setIngameAlarmRows({first, duplicate, alarm(5, "x")});
    ASSERT_NE(nullptr, tables.getIngameAlarm(4));
    EXPECT_EQ("notice", tables.getIngameAlarmMultiScene(4)) << "the first row of an id stays";
    EXPECT_EQ("s100", tables.getIngameAlarmMessage(4, 0));
    EXPECT_EQ(std::string(16, 'k'), tables.getIngameAlarmMessage(4, 8));
    // The valid slots are 0 to 8. The slot on either side gives an empty text, as does an unknown
    // alarm id, so callers need no range check of their own.
    EXPECT_EQ("", tables.getIngameAlarmMessage(4, 9));
    EXPECT_EQ("", tables.getIngameAlarmMessage(4, -1));
    EXPECT_EQ("", tables.getIngameAlarmMessage(6, 0));
    EXPECT_EQ(nullptr, tables.getIngameAlarm(6));
    // An empty list clears the table, which shows that the setter replaces the rows. Pointers
    // obtained from getIngameAlarm earlier must not be used after this call.
    tables.setIngameAlarmRows({});
    EXPECT_EQ(nullptr, tables.getIngameAlarm(4)) << "rows are replaced";
}

TEST(cDataFileManagerInGame, SkillEffectBundlesAndRowsById) {
    cDataFileManager tables;
    _SKILLEFFECT_BUNDLE bundle;
    std::memset(&bundle, 0, sizeof(bundle));
    bundle.iSkillType = 16;
    // Only entry 4 refers to an effect; the others stay zero. The bundle stores the effect's index
    // and not the effect, so a second lookup with that index is needed to reach the row.
    bundle.stBundleData[4].iEffectIndex = 3;
    tables.setSkillEffectBundleRows({bundle});
    _SKILLEFFECT_DATA row;
    std::memset(&row, 0, sizeof(row));
    row.iIndex = 3;
    row.iEffectObject = 4;
    tables.setSkillEffectRows({row});
    ASSERT_NE(nullptr, tables.GetSkillEffectBundle(16));
    EXPECT_EQ(3, static_cast<int>(tables.GetSkillEffectBundle(16)->stBundleData[4].iEffectIndex));
    EXPECT_EQ(nullptr, tables.GetSkillEffectBundle(17));
    ASSERT_NE(nullptr, tables.GetSkillEffectData(3));
    EXPECT_EQ(4, static_cast<int>(tables.GetSkillEffectData(3)->iEffectObject));
    // Index 0 is what the unused bundle entries contain. No row was set for it, so following such
    // an entry gives null, and callers have to test for that.
    EXPECT_EQ(nullptr, tables.GetSkillEffectData(0));
}

}  // namespace
