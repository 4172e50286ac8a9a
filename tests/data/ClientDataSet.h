// @file Test fixture: a complete, valid client catalogue (item, skill, balance and client tables) as packed records.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/cLoadingTip.h"
#include "data/ClientGuideRecords.h"
#include "data/ClientItemRecords.h"
#include "data/ClientLobbyRecords.h"
#include "data/GlobalDataTypes.h"
#include "rules/RgnTableRecords.h"
#include "tests/rules/ContentDataSet.h"

// The single-file tables of the client catalogue: (record type, member, file).
#define CLIENT_DATASET_TABLES(X)                                                        \
    X(_AI_REWARD_INFO, aiRewards, "Data/RewardValue.dat")                              \
    X(_CardDictionary, cardBook, "Data/Characterbook.dat")                             \
    X(stLUCKY_ITEM_CLIENT_INFO, luckyItemClient, "Data/LuckyItemClientInfo.dat")       \
    X(int64_t, clientOptions, "Data/ClientOption.dat")                                 \
    X(int32_t, costumePoints, "Data/CostumePointCalc.dat")                             \
    X(_CardPackSpr, cardPackSpr, "Data/CardPackSpr.dat")                               \
    X(_CardPackCharAni, cardPackCharAni, "Data/CardPackChrAni.dat")                    \
    X(_LuckyItemGachaSpr, luckyGachaSpr, "Data/LuckyItemGachaSpr.dat")                 \
    X(_ClientPush, clientPush, "Data/Clientpush.dat")                                  \
    X(_IconInfo, icons, "Data/IconInfo.dat")                                           \
    X(_RepurchaseItemInfo, repurchaseItems, "Data/RepurchaseItemInfo.dat")             \
    X(_RepurchaseItemInfo, repurchaseSkillItems, "Data/RepurchaseSkillItemInfo.dat")   \
    X(LoadingImageInfo, loadingImages, "Data/IngameLoading.dat")                       \
    X(LoadingTipInfo, loadingTips, "Data/IngameLoadingTip.dat")                        \
    X(_EventBalloon, eventBalloons, "Data/EventBalloon.dat")                           \
    X(DiceEffectInfo, diceEffects, "Data/DiceEffectInfo.dat")                          \
    X(_DiceBook, diceBook, "Data/Dicebook.dat")                                        \
    X(_TOTALGUIDEMAININFO, totalGuideMain, "Data/TotalGuideMainInfo.dat")              \
    X(_GUIDEMAININFO, guideMain, "Data/GuideMainInfo.dat")                             \
    X(_GUIDESUBINFO, guideSub, "Data/GuideSubInfo.dat")                                \
    X(_GUIDEQUESTIONINFO, guideQuestion, "Data/GuideQuestionInfo.dat")                 \
    X(_GUIDECONTENTINFO, guideContent, "Data/GuideContentListInfo.dat")                \
    X(_GUIDEENHANCEINFO, guideEnhance, "Data/GuideEnhanceInfo.dat")                    \
    X(_GUIDEINGAMEINFO, guideInGame, "Data/GuideInGameInfo.dat")                       \
    X(_GuideMapInfo, guideMap, "Data/GuideMapInfo.dat")                                \
    X(_GuideChestInfo, guideChest, "Data/GuideChestInfo.dat")                          \
    X(_STORYMODE_AI_LEVELINFO, storyAiLevel, "Data/StoryMode_AI_Level.dat")            \
    X(_STORYMODE_AI_EQUIPINFO, storyAiEquip, "Data/StoryMode_AI_EquipInfo.dat")        \
    X(_STORYMODE_SUBINFO, storySubInfo, "Data/StoryMode_SubInfo.dat")                  \
    X(_STORYMODE_AI_OWNLANDINFO, storyAiOwnLand, "Data/StoryMode_AI_OwnLand.dat")      \
    X(_STORYMODE_AI_OWNLANDINFO, storyPcOwnLand, "Data/StoryMode_PC_OwnLand.dat")      \
    X(_STORYMODE_EVENTINFO, storyEvents, "Data/StoryMode_Event.dat")                   \
    X(_STORYMODE_DIALOGINFO, storyDialogs, "Data/StoryMode_Dialog.dat")                \
    X(_STORYMODE_MASKINFO, storyMasks, "Data/StoryMode_Mask.dat")                      \
    X(_STORYMODE_RECOMMENDINFO, storyRecommend, "Data/StoryMode_Recommend.dat")        \
    X(_STORYMODE_ARROWRECOM, storyArrows, "Data/StoryMode_ArrowRecom.dat")             \
    X(_STORYMODE_LOSETIPTEXT, storyLoseTips, "Data/StoryMode_LoseTipText.dat")         \
    X(_STORYMODE_MODEINFO, storyModes, "Data/SpecialStage_ModeInfo.dat")               \
    X(_STORYMODE_CHARGENUMBER, storyCharges, "Data/SpecialStage_ChargeNumber.dat")     \
    X(_STORYMODE_VISIBLEREWARD, storyVisible, "Data/StoryMode_Visible.dat")            \
    X(_RegionInfo, regions, "Data/RegionInfo.dat")                                     \
    X(_ServerInfo, servers, "Data/ServerInfo.dat")                                     \
    X(_LocaleInfo, locales, "Data/LocaleInfo.dat")                                     \
    X(_LanguageInfo, languages, "Data/LanguageInfo.dat")                               \
    X(_CubeIndexRewardInfo, cubeIndexRewards, "Data/CubeIndexReward.dat")              \
    X(_MissionInfo, missions, "Data/MissionDescription.dat")                           \
    X(_CumulativeLoginTime, cumulativeLoginTime, "Data/Cumlative_loginTime.dat")       \
    X(_NPC_Status, npcStatus, "Data/NPC_Status.dat")                                   \
    X(_NPC_MentString, npcMents, "Data/AiNpc.dat")                                     \
    X(_IngameAlarm, ingameAlarms, "Data/IngameAlarm.dat")                              \
    X(_stPackageItem, packages, "Data/Levelup_package_imme.dat")                       \
    X(_stPackageItemReward, packageRewards, "Data/Levelup_package_lv.dat")             \
    X(_stPackageItemShow, packageShows, "Data/Levelup_package_show.dat")               \
    X(_stCommunityInfo, community, "Data/Community.dat")                               \
    X(_stEventFileName, eventFileNames, "Data/EventDatafilename.dat")                  \
    X(_TOKENEFFECT_DATA, tokenEffects, "Data/BannerStore_Grade.dat")                   \
    X(_MAPINFO_DATA, mapInfo, "Data/MapInfo.dat")                                      \
    X(_INGAME_NOTICE, ingameNotices, "Data/IngameNotice.dat")                          \
    X(DropDownMenu, menus, "Data/Dropdownmenu.dat")                                    \
    X(_stGachaBanner, gachaBanners, "Data/GachaBanner.dat")                            \
    X(_stGachaItem, gachaItems, "Data/GachaItem.dat")                                  \
    X(_stFirstBuy, firstBuy, "Data/FirstBuy.dat")                                      \
    X(EventNoticeString, eventNotices, "Data/EventNoticeString.dat")                   \
    X(DIALOGUE_ICON, dialogueIcons, "Data/DialogueIcon.dat")                           \
    X(INGAMEGUIDE_POPUPINFO, beginnerPopups, "Data/Ingameguide_Beginner.dat")          \
    X(OPTION_BTNINFO, optionButtons, "Data/GameSetting_Button.dat")                    \
    X(sFloatBanner, floatingBanners, "Data/FloatingBanner.dat")                        \
    X(_MULTIPLE_EFFECT_DATA, multipleEffects, "Data/FestivalBlockSetting_eft.dat")     \
    X(RECOMMEND_GUIDE_INFO_file, recommendGuides, "Data/RecommendGuideInfo.dat")       \
    X(_RECOMMEND_UI_INFO, recommendUI, "Data/RecommendUI.dat")                         \
    X(_GAME_RESULT_POPUP, resultPopups, "Data/GameresultPopup.dat")                    \
    X(_INVENTORY_GUIDE, inventoryGuide, "Data/InventoryGuide.dat")                     \
    X(_ESCAPEISLANDPOPUP_INFO, escapeIsland, "Data/EscapeIslandPopup.dat")             \
    X(_MAPCHANGE_DATA, mapChanges, "Data/MapChange.dat")                               \
    X(_SKILLEFFECT_BUNDLE, skillEffectBundles, "Data/SkillEffectBundle.dat")           \
    X(_SKILLEFFECT_DATA, skillEffects, "Data/SkillEffect.dat")                         \
    X(_CharacterData, characters, "Data/CharacterClient.dat")                          \
    X(_CharacterBoardResource, characterBoards, "Data/CharacterBoard.dat")             \
    X(_CharacterCardBg, characterCardBgs, "Data/CharacterCardBg.dat")                  \
    X(_CharacterRankBoardResource, characterRankBoards, "Data/CharacterRankBoard.dat") \
    X(_stCharacterEpisodeInfo, episodes, "Data/Episode_info.dat")                      \
    X(_INGAME_PLAYGUIDE_DATA, playGuides, "Data/InGamePlayGuide.dat")                  \
    X(stCHANNEL_REWARD_BALLOON, channelBalloons, "Data/ChannelRewardballoon.dat")      \
    X(stTUTORIAL_IMAGE_POPUP_DATA, tutorialImages, "Data/ImagePopup.dat")              \
    X(stTUTORIAL_CLIENT_DATA, tutorialClient, "Data/TutorialClient.dat")               \
    X(_stGetCardEffectData, cardOpenEffects, "Data/GetCard_eft.dat")                   \
    X(stLevelRewardTableInfo, playerLvRewards, "Data/PlayerLvReward.dat")              \
    X(STORE_SORT, storeSort, "Data/StoreSort.dat")                                     \
    X(_stFILECHANGE, fileChanges, "Data/first_priority_spr.dat")                       \
    X(stFAMILYCHESTINFO, clanChests, "Data/FamilyChestinfo.dat")                       \
    X(_stFamilyGetChestKeyData, clanChestKeys, "Data/GetChestKey.dat")                 \
    X(_stCharacterCollectionBase, collections, "Data/CharacterCollectionBase.dat")     \
    X(TokenLevelSpriteInfo, tokenLevelSprites, "Data/CharacterLevelSpr.dat")           \
    X(stFAMILY_EMBLEM_DATA, clanEmblems, "Data/FamilyEmblem.dat")                      \
    X(stFAMILY_EMBLEM_LIST_DATA, clanEmblemList, "Data/FamilyEmblem_list.dat")         \
    X(_stFAMILY_MOVE_AREA, clanMoveAreas, "Data/FamilyMoveArea.dat")                   \
    X(stFAMILY_MEMBERSHIP_CONTROL, clanMemberships, "Data/MembershipControl.dat")      \
    X(_stEmblemEffectResource, emblemEffects, "Data/Arena_eft_control.dat")            \
    X(_stContentsOpenData, contentsOpen, "Data/ContentsOpen.dat")                      \
    X(_stProbabilityCount, cardCounts, "Data/GetCardCount.dat")                        \
    X(_stGetItemCount, itemCounts, "Data/GetItemCount.dat")                            \
    X(_stGrowPackageUIInfo, growPackages, "Data/Levelup_package_client.dat")           \
    X(_stMapEventInfo_effect, mapEventEffects, "Data/MapEventInfo_effect.dat")         \
    X(stSKILL_EQUIP_RATING, skillEquipRatings, "Data/SkillEquipRating.dat")           \
    X(int64_t, options, "Data/Option.dat")                                             \
    X(stSEED_CFG, seedConfigs, "Data/SeedCfg.dat")                                     \
    X(stOption_Group, optionGroups, "Data/Option_Group.dat")

/// A complete client catalogue: the content and skill tables of ContentDataSet, the balance options and
/// every client table, held as records and turned into file bytes. Needs nothing of the test framework, so
/// fuzz seeds can be made from it too.
///
/// Usage:
///   ClientDataSet set;                  // default content, every table filled
///   set.cardPackSpr[0].cardPackIndex = 9;  // change a table ...
///   set.WriteTo(folder);                // ... and write every file under the folder ("Data/...")
///   // or: for (auto& file : set.Files()) ...  (relative name, bytes)
///
/// The default content (besides ContentDataSet's items, cards, dice and skills):
/// - every single-file table has at least one row; keyed tables are keyed 1, 2, ...;
/// - card packs 3 and 5; card-pack animations for character types 0 and 7; character book: normal rows
///   (number 1: character 5 grade 1, display order 10) and (number 3: character 6 grade 2, order 30),
///   special rows (number 2: character 5 grade 2, order 20) and (number 4: character 6 grade 2, order 40);
/// - characters: key 1 (character type 1, grade 3) and key 2 (character type 2, grade 1);
/// - card-open effects 0, 1003, 2002, 3002; collections: groups 3 (order 10), 7 (order 20), 9 (order 30);
/// - package 10 (immediate reward item 2001, level 5 item 2002), its shows at levels 5 and 10;
/// - gacha banners 1 (visible, sequence 2) and 2 (hidden); gacha items 1 (type 3, sort 10), 2 (type 8,
///   grade 2, sort 30, selling item 2001), 3 (type 9 lucky, grade 1, sort 20);
/// - first-buy rows of attendance kinds 1 and 2 (the cube tables are ContentDataSet's);
/// - chance-card decks 0 to 8 and turn-state tip groups 0 to 6 with one row each; board blocks of map 3;
/// - balance options 1000 + i, seeds at ratio 100, the 67 option groups.
class ClientDataSet {
public:
    // The set is usable as soon as it is built. The fill methods append to their vectors, so they
    // rely on starting from empty ones.
    ClientDataSet() { FillDefaults(); }

    // The fill methods below do not touch it; its rows are the ones it was built with, and Files()
    // puts them in front of the client tables.
    ContentDataSet content;  ///< item, card, dice, skin and skill tables

// Turns each line of the table list into one public vector; X(int64_t, clientOptions, ...) becomes
// std::vector<int64_t> clientOptions. The path is not used in this expansion. ClientFiles expands
// the same list, so a line added there yields both the member and its file.
#define CLIENT_DATASET_MEMBER(Type, member, path) std::vector<Type> member;
    CLIENT_DATASET_TABLES(CLIENT_DATASET_MEMBER)
#undef CLIENT_DATASET_MEMBER

    std::vector<_stFortuneCardData> fortuneDecks[9];           ///< "Data/FortuneCard_m<deck>.dat"
    // The array index is the group number in the file name, and it is also the key of the default
    // row.
    std::vector<_TURNSTATE_TIPDATA> turnStateTips[7];          ///< "Data/TurnStateTip<group>.dat"
    // The map key becomes the number in the file name. A file exists just for the kinds present
    // here, whereas the nine decks and seven groups are always written, even when empty.
    std::map<int, std::vector<_RGNINFO_CLIENT>> boardBlocks;   ///< "Data/RgnInfoCL<map kind>.dat"

    /// The bytes of a table.
    template <typename T>
    static std::string Bytes(const std::vector<T>& rows) {
        // Copies the memory of the rows as it is, with no header and no row count, so the record
        // types must have exactly the layout of the file. The 13 int32 values of costumePoints,
        // for example, give 52 bytes. Numbers keep the byte order of the machine.
        return std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T));
    }

    /// A zero record whose int32 at `offset` is key.
    template <typename T>
    static T Row(int32_t key, size_t offset = 0) {
        // Covers the default offset of 0. With another offset the caller must see to it that
        // offset + 4 does not pass the end of the record.
        static_assert(sizeof(T) >= 4, "a keyed record holds an int32");
        T row;
        // Clears the whole record with any padding, so that the bytes written are the same on
        // every run.
        std::memset(&row, 0, sizeof(row));
        // A byte copy works without knowing the name of the key field, and also where the offset
        // is not aligned for an int32.
        std::memcpy(reinterpret_cast<unsigned char*>(&row) + offset, &key, sizeof(key));
        return row;
    }
    /// Copies text into a fixed field (cut to fit, NUL-padded).
    template <size_t N>
    static void SetText(char (&field)[N], const char* text) {
        // The field is cleared first and at most N - 1 characters are copied, so the last byte
        // stays zero. In a field of four bytes "kr" is followed by two zeros, and "asia" is cut to
        // "asi". A field filled to its last byte cannot be made this way.
        std::memset(field, 0, N);
        std::strncpy(field, text, N - 1);
    }

    /// The client-table files of the set: (name relative to the data root, bytes).
    std::vector<std::pair<std::string, std::string>> ClientFiles() const {
        std::vector<std::pair<std::string, std::string>> files;
// The second expansion of the table list: here the path and the member are used and the type is
// not. The files come out in the order of the list.
#define CLIENT_DATASET_FILE(Type, member, path) files.emplace_back(path, Bytes(member));
        CLIENT_DATASET_TABLES(CLIENT_DATASET_FILE)
#undef CLIENT_DATASET_FILE
        for (int deck = 0; deck < 9; ++deck)
            files.emplace_back("Data/FortuneCard_m" + std::to_string(deck) + ".dat", Bytes(fortuneDecks[deck]));
        // The bound must match the size of turnStateTips, as 9 above must match fortuneDecks.
        for (int group = 0; group < 7; ++group)
            files.emplace_back("Data/TurnStateTip" + std::to_string(group) + ".dat", Bytes(turnStateTips[group]));
        // A std::map is walked in ascending key order, so the order of the files does not depend
        // on the order in which boards were added.
        for (const auto& board : boardBlocks)
            files.emplace_back("Data/RgnInfoCL" + std::to_string(board.first) + ".dat", Bytes(board.second));
        return files;
    }

    /// Every file of the set: the content tables, the skill tables under their client names, then the
    /// client tables.
    std::vector<std::pair<std::string, std::string>> Files() const {
        std::vector<std::pair<std::string, std::string>> files = content.ContentFiles();
        // The skill tables carry bare names, so the folder and the extension are added here; a
        // table named X becomes "Data/X.dat".
        for (const auto& skill : content.SkillFiles()) files.emplace_back("Data/" + skill.first + ".dat", skill.second);
        // The list is a temporary that lives until the loop ends, so its strings can be moved out
        // instead of copying the table bytes again.
        for (auto& file : ClientFiles()) files.push_back(std::move(file));
        return files;
    }

    /// Writes every file under root (folders made). False when a file cannot be written.
    bool WriteTo(const std::string& root) const {
        // The files are built anew on each call, so rows changed since the last write are
        // included. Writing stops at the first failure, and files written before it stay on disk.
        for (const auto& file : Files())
            if (!ContentDataSet::WriteFile(root + "/" + file.first, file.second)) return false;
        return true;
    }

private:
    // The four groups fill separate members and read nothing from one another, so their order is
    // free. A table added to the list at the top needs rows in one of them too; otherwise its file
    // is written with no bytes.
    void FillDefaults() {
        FillItemTables();
        FillShopTables();
        FillGenericTables();
        FillOptions();
    }

    void FillItemTables() {
        for (int32_t i = 1; i <= 2; ++i) aiRewards.push_back(Row<_AI_REWARD_INFO>(i));
        // Columns: key, number, character type, grade, display order. The key repeats, with
        // numbers 1 and 3 under key 1 and numbers 2 and 4 under key 2, so the number is what tells
        // the rows apart.
        const int32_t book[4][5] = {{1, 1, 5, 1, 10}, {2, 2, 5, 2, 20}, {1, 3, 6, 2, 30}, {2, 4, 6, 2, 40}};
        for (const auto& entry : book) {
            _CardDictionary row = Row<_CardDictionary>(entry[0]);
            row.number = entry[1];
            row.characterType = entry[2];
            row.gradeType = entry[3];
            row.displayOrder = entry[4];
            cardBook.push_back(row);
        }
        // The same two ids make up the repurchaseSkillItems row below.
        for (int32_t id : {501, 502}) {
            stLUCKY_ITEM_CLIENT_INFO row = Row<stLUCKY_ITEM_CLIENT_INFO>(id);
            row.display = 1;
            luckyItemClient.push_back(row);
        }
        // The values run from 100 to 184 and are all different, so reading the wrong position
        // gives a visibly wrong value.
        for (int i = 0; i < 85; ++i) clientOptions.push_back(100 + i);
        for (int i = 0; i < 13; ++i) costumePoints.push_back(i % 3 - 1);  // -1, 0, 1, ...
        // Ids with a gap: 3 and 5 are neither positions in the file nor neighbours, so a lookup
        // has to go by key.
        for (int32_t id : {3, 5}) cardPackSpr.push_back(Row<_CardPackSpr>(id));
        for (int32_t type : {0, 7}) cardPackCharAni.push_back(Row<_CardPackCharAni>(type));
        for (int32_t id : {1, 2}) luckyGachaSpr.push_back(Row<_LuckyItemGachaSpr>(id));
        // The kinds start at 0, so the first icon row has a key of zero and differs from an empty
        // record just by its index of 1.
        for (int32_t kind = 0; kind < 6; ++kind) {
            _IconInfo icon = Row<_IconInfo>(kind);
            icon.index = 1;
            icons.push_back(icon);
        }
        // Filled by position, so the values depend on the order of the fields in the record. The
        // ids 2001 and 2002 are also the keys of the dice tables below.
        repurchaseItems.push_back(_RepurchaseItemInfo{2001, 2002});
        repurchaseSkillItems.push_back(_RepurchaseItemInfo{501, 502});
        // Gives the keys 2001 and 2002, the same ids as in the dice book that follows.
        for (int32_t id : {1, 2}) diceEffects.push_back(Row<DiceEffectInfo>(2000 + id));
        // The second value is the id less 2000, so the two rows get 1 and 2.
        for (int32_t id : {2001, 2002}) diceBook.push_back(_DiceBook{id, id - 2000, SHOWDICE_TYPE_SHOW});
        const int32_t characterRows[2][3] = {{1, 1, 3}, {2, 2, 1}};  // key, character type, grade
        for (const auto& entry : characterRows) {
            // The key of this record does not come first: it is written at byte offset 4. The type
            // and the grade are assigned afterwards through their fields.
            _CharacterData row = Row<_CharacterData>(entry[0], 4);
            row.characterType = entry[1];
            row.grade = entry[2];
            characters.push_back(row);
        }
        // These four tables use the keys 1 and 2, the same as the character rows above, so a key
        // found there has a row in each of them.
        for (int32_t id : {1, 2}) {
            characterBoards.push_back(Row<_CharacterBoardResource>(id));
            characterCardBgs.push_back(Row<_CharacterCardBg>(id));
            characterRankBoards.push_back(Row<_CharacterRankBoardResource>(id));
            episodes.push_back(Row<_stCharacterEpisodeInfo>(id));
        }
        // The key 0 is a row of its own here and not a mark for an empty one.
        for (int32_t key : {0, 1003, 2002, 3002}) cardOpenEffects.push_back(Row<_stGetCardEffectData>(key));
        // The file order is 7, 3, 9, while the display orders 20, 10, 30 put the groups as 3, 7,
        // 9. A reader that sorts can thus be told from one that keeps the file order.
        const int32_t collectionRows[3][2] = {{7, 20}, {3, 10}, {9, 30}};  // group, display order
        for (const auto& entry : collectionRows) {
            _stCharacterCollectionBase row = Row<_stCharacterCollectionBase>(entry[0]);
            row.nOnOff = 1;
            row.nOutput = entry[1];
            collections.push_back(row);
        }
        for (int32_t id : {1, 2}) {
            // Counts of 10 and 20, so the two rows differ in more than their key.
            cardCounts.push_back(_stProbabilityCount{id, 10 * id});
            itemCounts.push_back(Row<_stGetItemCount>(id));
        }
        // Both leading fields get the type, and the third is ten times as much: {1, 1, 10} and {2,
        // 2, 20}.
        for (int32_t type : {1, 2}) skillEquipRatings.push_back(stSKILL_EQUIP_RATING{type, type, 10 * type});
    }

    void FillShopTables() {
        // The number 10 ties the three package tables together: the package itself, its reward row
        // and its show rows. A change to it has to be made in all three.
        _stPackageItem package = Row<_stPackageItem>(10);
        package.rewardId = 2001;
        packages.push_back(package);
        // By position: package 10, level 5, a zero, and item 2002. There is no reward row for
        // level 10, although a show row exists for it.
        packageRewards.push_back(_stPackageItemReward{10, 5, 0, 2002});
        for (int32_t level : {5, 10}) packageShows.push_back(_stPackageItemShow{10, level});
        // The opening level equals the id, so the rows open at 10 and 11. Id 11 has no row in the
        // packages table.
        for (int32_t id : {10, 11}) {
            _stGrowPackageUIInfo grow = Row<_stGrowPackageUIInfo>(id);
            grow.nOpenLv = id;
            growPackages.push_back(grow);
        }
        // The first banner is switched on by hand. The second is a plain zero record with key 2,
        // and its visible field of 0 is what hides it.
        _stGachaBanner banner = Row<_stGachaBanner>(1);
        banner.visible = 1;
        banner.sequence = 2;
        gachaBanners.push_back(banner);
        gachaBanners.push_back(Row<_stGachaBanner>(2));
        // Columns: key, type, grade, sort value, item of the first button. The sort values 10, 30,
        // 20 order the keys as 1, 3, 2, which differs from the file order. Item 2001 of the second
        // row is also the immediate reward of package 10.
        const int32_t items[3][5] = {{1, 3, 0, 10, 1001}, {2, 8, 2, 30, 2001}, {3, 9, 1, 20, 3001}};
        for (const auto& entry : items) {
            _stGachaItem item = Row<_stGachaItem>(entry[0]);
            item.gachaType = entry[1];
            item.grade = entry[2];
            item.sortValue = entry[3];
            item.btn1_item = entry[4];
            item.enabled = 1;
            gachaItems.push_back(item);
        }
        for (int32_t kind : {1, 2}) {
            _stFirstBuy buy = Row<_stFirstBuy>(kind);
            // Fills the first slot with item 1001 or 1002, one piece each; the other slots keep
            // the zeros from Row.
            buy.items[0] = stFirstBuyItem{1000 + kind, 1};
            firstBuy.push_back(buy);
        }
        for (int32_t grade : {1, 2}) tokenEffects.push_back(Row<_TOKENEFFECT_DATA>(grade));
    }

    // Gives most client tables two rows keyed 1 and 2, with all other fields zero. Fields are set
    // by hand where the rows are to carry more than a key. The tables keyed by text or by deck,
    // group or block follow after the loop.
    void FillGenericTables() {
        for (int32_t i = 1; i <= 2; ++i) {
            clientPush.push_back(Row<_ClientPush>(i));
            _CumulativeLoginTime login = Row<_CumulativeLoginTime>(i);
            // Ten and twenty, so the rows rise with their key.
            login.rewardTimeMin = 10 * i;
            cumulativeLoginTime.push_back(login);
            LoadingImageInfo image = Row<LoadingImageInfo>(i);
            // The images get the unequal values 5 and 10, while the tips below share the value 3.
            image.probability = 5 * i;
            loadingImages.push_back(image);
            LoadingTipInfo tip = Row<LoadingTipInfo>(i);
            tip.weight = 3;
            loadingTips.push_back(tip);
            eventBalloons.push_back(Row<_EventBalloon>(i));
            totalGuideMain.push_back(Row<_TOTALGUIDEMAININFO>(i));
            guideMain.push_back(Row<_GUIDEMAININFO>(i));
            guideSub.push_back(Row<_GUIDESUBINFO>(i));
            guideQuestion.push_back(Row<_GUIDEQUESTIONINFO>(i));
            guideContent.push_back(Row<_GUIDECONTENTINFO>(i));
            guideEnhance.push_back(Row<_GUIDEENHANCEINFO>(i));
            guideInGame.push_back(Row<_GUIDEINGAMEINFO>(i));
            guideMap.push_back(Row<_GuideMapInfo>(i));
            guideChest.push_back(Row<_GuideChestInfo>(i));
            storyAiLevel.push_back(Row<_STORYMODE_AI_LEVELINFO>(i));
            storyAiEquip.push_back(Row<_STORYMODE_AI_EQUIPINFO>(i));
            // The keys are 1001 and 1002 here, unlike the other story tables of this loop, which
            // use 1 and 2.
            storySubInfo.push_back(Row<_STORYMODE_SUBINFO>(1000 + i));
            storyAiOwnLand.push_back(Row<_STORYMODE_AI_OWNLANDINFO>(i));
            storyPcOwnLand.push_back(Row<_STORYMODE_AI_OWNLANDINFO>(i));
            storyEvents.push_back(Row<_STORYMODE_EVENTINFO>(i));
            storyDialogs.push_back(Row<_STORYMODE_DIALOGINFO>(i));
            storyMasks.push_back(Row<_STORYMODE_MASKINFO>(i));
            storyRecommend.push_back(Row<_STORYMODE_RECOMMENDINFO>(i));
            storyArrows.push_back(Row<_STORYMODE_ARROWRECOM>(i));
            storyLoseTips.push_back(Row<_STORYMODE_LOSETIPTEXT>(i));
            storyModes.push_back(Row<_STORYMODE_MODEINFO>(i));
            storyCharges.push_back(Row<_STORYMODE_CHARGENUMBER>(i));
            storyVisible.push_back(Row<_STORYMODE_VISIBLEREWARD>(i));
            cubeIndexRewards.push_back(Row<_CubeIndexRewardInfo>(i));
            missions.push_back(Row<_MissionInfo>(i));
            // Keyed 101 and 102, so these keys do not match those of the npcMents rows made next
            // to them.
            npcStatus.push_back(Row<_NPC_Status>(100 + i));
            npcMents.push_back(Row<_NPC_MentString>(i));
            ingameAlarms.push_back(Row<_IngameAlarm>(i));
            mapInfo.push_back(Row<_MAPINFO_DATA>(i));
            ingameNotices.push_back(Row<_INGAME_NOTICE>(i));
            DropDownMenu menu = Row<DropDownMenu>(i);
            // The opening levels are 5 and 10.
            menu.openLevel = 5 * i;
            menus.push_back(menu);
            eventNotices.push_back(Row<EventNoticeString>(i));
            dialogueIcons.push_back(Row<DIALOGUE_ICON>(i));
            beginnerPopups.push_back(Row<INGAMEGUIDE_POPUPINFO>(i));
            optionButtons.push_back(Row<OPTION_BTNINFO>(i));
            sFloatBanner banner = Row<sFloatBanner>(i);
            banner.osCheck = 2;
            floatingBanners.push_back(banner);
            // The keys are 2 and 4, so 1 and 3 have no row and a lookup by position would miss.
            multipleEffects.push_back(Row<_MULTIPLE_EFFECT_DATA>(2 * i));
            RECOMMEND_GUIDE_INFO_file guide = Row<RECOMMEND_GUIDE_INFO_file>(i);
            // Writes a comma-separated text, "1,5" and then "2,5". The size limit keeps it inside
            // the field and leaves a terminating zero.
            std::snprintf(guide.strMapIndex, sizeof(guide.strMapIndex), "%d,5", i);
            recommendGuides.push_back(guide);
            recommendUI.push_back(Row<_RECOMMEND_UI_INFO>(i));
            resultPopups.push_back(Row<_GAME_RESULT_POPUP>(i));
            _INVENTORY_GUIDE inventory = Row<_INVENTORY_GUIDE>(i);
            // Order and type both follow the key, so the two rows are shown in file order and have
            // different types.
            inventory.displayOrder = i;
            inventory.isShow = 1;
            inventory.itemType = i;
            inventoryGuide.push_back(inventory);
            escapeIsland.push_back(Row<_ESCAPEISLANDPOPUP_INFO>(i));
            mapChanges.push_back(Row<_MAPCHANGE_DATA>(i));
            skillEffectBundles.push_back(Row<_SKILLEFFECT_BUNDLE>(i));
            skillEffects.push_back(Row<_SKILLEFFECT_DATA>(i));
            playGuides.push_back(Row<_INGAME_PLAYGUIDE_DATA>(i));
            channelBalloons.push_back(Row<stCHANNEL_REWARD_BALLOON>(i));
            tutorialImages.push_back(Row<stTUTORIAL_IMAGE_POPUP_DATA>(i));
            tutorialClient.push_back(Row<stTUTORIAL_CLIENT_DATA>(i));
            playerLvRewards.push_back(Row<stLevelRewardTableInfo>(i));
            storeSort.push_back(Row<STORE_SORT>(i));
            fileChanges.push_back(Row<_stFILECHANGE>(i));
            // By position this gives {1, 1, 10, 4001} and {1, 2, 20, 4002}. The first field is the
            // same in both rows, so the second one tells them apart.
            clanChests.push_back(stFAMILYCHESTINFO{1, i, 10 * i, 4000 + i});
            // Gives {4, 1, 1, 1} and {4, 2, 1, 2}; again the second field separates the rows, not
            // the first.
            clanChestKeys.push_back(_stFamilyGetChestKeyData{4, i, 1, i});
            tokenLevelSprites.push_back(Row<TokenLevelSpriteInfo>(i));
            clanEmblems.push_back(Row<stFAMILY_EMBLEM_DATA>(i));
            // 3 - i writes key 2 before key 1, so the file is out of order on purpose.
            clanEmblemList.push_back(Row<stFAMILY_EMBLEM_LIST_DATA>(3 - i));  // sorted at load
            clanMoveAreas.push_back(Row<_stFAMILY_MOVE_AREA>(i));
            clanMemberships.push_back(Row<stFAMILY_MEMBERSHIP_CONTROL>(i));
            emblemEffects.push_back(Row<_stEmblemEffectResource>(i));
            contentsOpen.push_back(Row<_stContentsOpenData>(i));
            mapEventEffects.push_back(Row<_stMapEventInfo_effect>(i));
        }
        // Columns: country, region, server code. The server table takes its codes from the same
        // rows, so each region written here refers to a server that exists.
        const char* const regionRows[2][3] = {{"kr", "asia", "SV1"}, {"us", "america", "SV2"}};
        for (const auto& entry : regionRows) {
            // Value-initialised instead of made by Row, because these records begin from text
            // fields that are set by name and have no int32 key to write.
            _RegionInfo region{};
            SetText(region.countryCode, entry[0]);
            SetText(region.regionCode, entry[1]);
            SetText(region.serverCode, entry[2]);
            regions.push_back(region);
            _ServerInfo server{};
            SetText(server.serverCode, entry[2]);
            servers.push_back(server);
        }
        // One code fills both tables, so the locales and the languages always match.
        for (const char* code : {"en", "ko"}) {
            _LocaleInfo locale{};
            SetText(locale.language, code);
            locales.push_back(locale);
            _LanguageInfo language{};
            SetText(language.code, code);
            languages.push_back(language);
        }
        // The rows are for "en" and "common". The language "ko" from the loop above has no row of
        // its own, so a lookup for it finds no exact match.
        for (const char* language : {"en", "common"}) {
            _stCommunityInfo row{};
            SetText(row.cLanguageType, language);
            SetText(row.cLinkUrl, "https://example.invalid/");
            community.push_back(row);
        }
        // The single row names GachaBanner, the base name of the gacha banner file, without folder
        // or extension.
        _stEventFileName names{};
        names.eventNo = 1;
        SetText(names.fileName, "GachaBanner");
        SetText(names.loadFileName, "GachaBanner_ev?");
        eventFileNames.push_back(names);
        // Deck d holds one row with key d + 1, so the keys run from 1 to 9 while the decks are
        // numbered from 0. The tip groups in the next line use the group number itself, 0 to 6.
        for (int deck = 0; deck < 9; ++deck) fortuneDecks[deck].push_back(Row<_stFortuneCardData>(deck + 1));
        for (int group = 0; group < 7; ++group) turnStateTips[group].push_back(Row<_TURNSTATE_TIPDATA>(group));
        // Indexing the map creates board 3 on first use. Its three rows have the block numbers 0,
        // 1 and 2 and go into a single file.
        for (int32_t block = 0; block < 3; ++block) boardBlocks[3].push_back(Row<_RGNINFO_CLIENT>(block));
    }

    void FillOptions() {
        // Option i holds 1000 + i, up to 1214 for the last of the 215. A value read back thus
        // gives away the position it came from.
        for (int i = 0; i < 215; ++i) options.push_back(1000 + i);
        // Seven equal rows, so the choice of a seed makes no difference until a test changes one.
        for (int seed = 0; seed < 7; ++seed) {
            stSEED_CFG config{};
            config.iSeedRatio = 100;
            config.limitsSeedMoney = 100;
            seedConfigs.push_back(config);
        }
        // 59 clan codes, then 8 observer codes: 67 groups.
        for (int16_t code = 1; optionGroups.size() < 67; ++code) {
            // The code runs on over both groups: 1 to 59 stay as they are in group 1, and 60 to 67
            // become codes 1 to 8 of group 2. The loop ends on the number of rows, not on the
            // code.
            const bool clan = code <= 59;
            const int16_t group = clan ? int16_t(1) : int16_t(2);
            const int16_t groupCode = clan ? code : int16_t(code - 59);
            // The value is the code times ten plus the group: code 59 of group 1 gives 591, and
            // code 1 of group 2 gives 12. The last digit shows the group, so no two rows share a
            // value.
            optionGroups.push_back(stOption_Group{group, groupCode, int64_t(groupCode) * 10 + group});
        }
    }
};
