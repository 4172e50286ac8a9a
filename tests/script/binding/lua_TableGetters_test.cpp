// @file Tests of the data-table managers' whole-table getters from Lua: each answers its held container as an
// opaque value of the container's type name, aliasing the table (members read through a getter are owned
// copies), and the small lookups and records beside them answer what the tables hold.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/ClientGuideRecords.h"
#include "data/ClientItemRecords.h"
#include "data/ClientLobbyRecords.h"
#include "data/GlobalClientRecords.h"
#include "data/cDataFileManager.h"
#include "progress/cCollectionBuffListPopup.h"
#include "rules/SkillManager.h"
#include "rules/TarnelItemManager.h"
#include "script/binding/lua_Gfx2d.h"
#include "text/CLocalizeManager.h"
#include "text/StringTableFileRecords.h"
#include "text/cFunctionOnOff.h"
#include "text/cUtilRank.h"

namespace {

/// The item tables with the rows the tests fill open to them.
class FilledItems : public TarnelItemManager {
public:
    using TarnelItemManager::m_mapCardSkinProbability;
    using TarnelItemManager::m_mapFamilyChest;
    using TarnelItemManager::m_mapFamilyMissionReward;
    using TarnelItemManager::m_mapRewardFreeBox;
    using TarnelItemManager::m_nRewardThreeTimeGameValue;
    using TarnelItemManager::m_vecCharacterCollectionEquip;
    using TarnelItemManager::m_vecChestKey;
    using TarnelItemManager::m_vecFamilyMissionLevel;
    using TarnelItemManager::m_vecFamilyMissionMemberPoint;
    using TarnelItemManager::m_vecFirstCreateCard;
    using TarnelItemManager::m_mapCharacterCollection;
};

// The base fixture provides the Lua state and the helpers. Of these, boxed evaluates an
// expression, leaves its value in the Lua global got and answers the native pointer inside it, so
// a check on got always concerns the latest boxed call.
class TableGettersBindingTest : public luatest::LuaBindingTest {
protected:
    TableGettersBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
};

// One table member to read from Lua: its listed name, the type name expected of the value, the
// address of the native table and the number of entries the copy must have. The containers differ
// in type, so the row holds a void pointer and a function that knows how to measure it.
struct CopyRow {
    const char* name;
    const char* type;
    const void* held;
    size_t heldSize;
    size_t (*size)(const void* table);
};

// Turns the untyped pointer back into its container to count the entries. The cast is unchecked,
// so Table has to be the very container type that the pointer came from; a row naming another one
// would have undefined behaviour.
template <class Table>
size_t boxSize(const void* table) {
    return static_cast<const Table*>(table)->size();
}

// One getter call with the type name and the address that its answer must have.
struct GetterRow {
    const char* call;
    const char* type;
    const void* held;
};

}  // namespace

// Every getter answers the table itself: a script that keeps the value sees later loads.
TEST_F(TableGettersBindingTest, EachTableGetterAnswersItsHeldContainerUnderItsTypeName) {
    // The managers stay unfilled here: only addresses and type names are compared, so empty tables
    // are enough.
    FilledItems items;
    SkillManager skills;
    cDataFileManager files;
    global("items", &items, "TarnelItemManager");
    global("skills", &skills, "SkillManager");
    global("files", &files, "cDataFileManager");
    // The C++ getters answer references, so taking their address gives the held container itself.
    // The type names are compared as exact text, including const and the space in "> >". The last
    // two rows read array elements of a member instead of calling a getter, and their names carry
    // no const.
    const GetterRow rows[] = {
        {"items:GetBannerStoreMap()", "const std::map<int,BANNER_STORE_INFO>", &items.GetBannerStoreMap()},
        {"items:GetBannerRateMap()", "const std::map<int,std::vector<BANNER_RATE_INFO> >", &items.GetBannerRateMap()},
        {"items:GetBannerPriceMap()", "const std::map<int,std::vector<BANNER_PRICE_INFO> >", &items.GetBannerPriceMap()},
        {"items:getAttendRewardMap()", "const std::map<int,ATTEND_REWARD_GROUP>", &items.getAttendRewardMap()},
        {"items:GetFirstCharacterCardInfoVector_Ref()", "const std::vector<FIRST_CREATE_CARD_INFO>",
         &items.GetFirstCharacterCardInfoVector_Ref()},
        {"items:GetItemInfoMap()", "const std::map<int,ITEM_INFO>", &items.GetItemInfoMap()},
        {"items:GetSkinList()", "const std::map<int,SKIN_DATA>", &items.GetSkinList()},
        {"items:GetCardUpgradeInfoVector()", "const std::vector<CARD_UPGRADE_INFO>", &items.GetCardUpgradeInfoVector()},
        {"items:GetRandomBoxProbabilityInfoMap()", "const std::map<int,std::vector<RANDOM_BOX_INFO> >",
         &items.GetRandomBoxProbabilityInfoMap()},
        {"items:GetRandomBoxProbabilityRateSumVector()", "const std::vector<int>",
         &items.GetRandomBoxProbabilityRateSumVector()},
        {"items:GetCharacterCardSkinSelectMap()",
         "const std::map<int,std::map<int,std::vector<CHARACTER_CARD_SKIN> > >", &items.GetCharacterCardSkinSelectMap()},
        {"items:GetCharacterTypeToItemInfoMap()", "const std::map<int,ITEM_INFO>", &items.GetCharacterTypeToItemInfoMap()},
        {"items:GetCubeMap()", "const std::map<int,CUBE_DATA_INFO>", &items.GetCubeMap()},
        {"items:GetCubeTimeVector()", "const std::vector<CUBE_TIME_INFO>", &items.GetCubeTimeVector()},
        {"items:GetCubeRewardVector()", "const std::vector<CUBE_REWARD_INFO>", &items.GetCubeRewardVector()},
        {"items:GetRewardThreeTimeGameVector()", "const std::vector<REWARD_THREE_TIME_GAME>",
         &items.GetRewardThreeTimeGameVector()},
        {"items:GetTutorialInfoList()", "const std::map<int,TutorialRewardInfo>", &items.GetTutorialInfoList()},
        {"items:GetReSellingInfo()", "const ReSellingInfo", &items.GetReSellingInfo()},
        {"items:GetReturnRecommenderReward()", "const RETURN_RECOMMENDER_REWARD_INFO", &items.GetReturnRecommenderReward()},
        {"items:GetAlbumInfoMap()", "const std::map<int,ALBUM_REWARD_INFO>", &items.GetAlbumInfoMap()},
        {"items:GetGameResultReward_Add_for_vector()", "const std::vector<stGAME_REWARD_ADD_FOR_ALBUM>",
         &items.GetGameResultReward_Add_for_vector()},
        {"items:GetAchievementVector()", "const std::vector<ACHIEVEMENT_INFO>", &items.GetAchievementVector()},
        {"items:get_facebook_login_reward()", "const FIRST_FACEBOOK_LOGIN_REWARD", &items.get_facebook_login_reward()},
        {"items:get_ai_sp_point_info()", "const AI_SP_POINT_INFO", &items.get_ai_sp_point_info()},
        {"items:GetNewCollectionMap()", "const std::map<int,NEW_COLLECTION_INFO>", &items.GetNewCollectionMap()},
        {"items:Get_level_cost_map_map()", "const std::map<int,std::map<int,LEVELUP_COST_TABLE> >",
         &items.Get_level_cost_map_map()},
        {"items:Get_buffAbilityInfoMap()", "const std::map<int,BUFF_ABILITY_INDEX>", &items.Get_buffAbilityInfoMap()},
        {"items:Get_Ready_Action_MapInfo()", "const std::map<int,READACTION_MAPINFO>", &items.Get_Ready_Action_MapInfo()},
        {"items:Get_MileageItemList()", "const std::map<int,MILEAGEITEM>", &items.Get_MileageItemList()},
        {"items:GetFamilyJoinLimitedGradeMap()", "const std::map<int,stFAMILY_JOIN_LIMITED_GRADE>",
         &items.GetFamilyJoinLimitedGradeMap()},
        {"items:GetMissionMap()", "const std::map<int,stMISSION>", &items.GetMissionMap()},
        {"items:GetCumlative_LoginTime_Table_map()", "const std::map<int,CUMLATIVE_LOGINTIME_TABLE>",
         &items.GetCumlative_LoginTime_Table_map()},
        {"skills:GetSkillUIDInfoMap()", "const std::map<int,SKILL_UID_INFO>", &skills.GetSkillUIDInfoMap()},
        {"skills:GetSkillUIDgradeGroupMap()", "const std::map<int,std::vector<int> >", &skills.GetSkillUIDgradeGroupMap()},
        {"skills:GetItemLuckyMap()", "const std::map<int,LUCKY_ITEM_PACK>", &skills.GetItemLuckyMap()},
        {"skills:GetLuckyItemResetMap()", "const std::map<int,LUCKY_ITEM_PACK_RESET>", &skills.GetLuckyItemResetMap()},
        {"files:getMapGrowPackageItem()", "const std::map<int,stGrowPackageUIInfo>", &files.getMapGrowPackageItem()},
        {"files:getFloatingBannerData()", "const std::vector<sFloatBanner*>", &files.getFloatingBannerData()},
        {"files:getTokenLevelSprInfo()", "const std::vector<TokenLevelSpriteInfo>", &files.getTokenLevelSprInfo()},
        {"files:getRegionInfoMap()", "const std::map<std::string,RegionInfo>", &files.getRegionInfoMap()},
        {"files:GetPackageItemList()", "const std::map<int,stPackageItem>", &files.GetPackageItemList()},
        {"files:GetDialogueIconMap()", "const std::map<int,DIALOGUE_ICON>", &files.GetDialogueIconMap()},
        {"files:GetCharacterBoardResource()", "const std::map<int,CharacterBoardResource>",
         &files.GetCharacterBoardResource()},
        {"files:GetCharacterCardBack()", "const std::map<int,CharacterCardBg>", &files.GetCharacterCardBack()},
        {"files:GetCharacterRankBoardResource()", "const std::map<int,CharacterRankBoardResource>",
         &files.GetCharacterRankBoardResource()},
        {"files:GetContentsOpenData()", "const std::multimap<int,stContentsOpenData>", &files.GetContentsOpenData()},
        {"files:GetStoreSort()", "const std::vector<STORE_SORT>", &files.GetStoreSort()},
        {"files.m_mapIconInfo[5]", "std::multimap<int,IconInfo>", &files.m_mapIconInfo[5]},
        {"files.m_mapFortuneCardData[8]", "std::map<int,stFortuneCardData>", &files.m_mapFortuneCardData[8]},
    };
    for (const GetterRow& row : rows) {
        // The checks below are the same for each row, so the trace tells which call failed.
        SCOPED_TRACE(row.call);
        // Equal addresses prove that Lua holds the table itself; a copy with the same content
        // would fail here.
        EXPECT_EQ(boxed(row.call), row.held);
        // Reads the global that boxed has just set, so it has to follow that call.
        EXPECT_EQ(luatest::evalText(L, "tolua.type(got)"), row.type);
    }
    // Index 5 is read successfully in the rows above, so 6 is the first index past the end and has
    // to raise an error.
    EXPECT_NE(run("got = files.m_mapIconInfo[6]"), "") << "the icon kinds are 0 to 5";
}

// A member read through its getter is an owned copy of the table; the script cannot replace it.
TEST_F(TableGettersBindingTest, TableMembersReadThroughGettersAreReadOnlyCopies) {
    // The tables get different fills, so that a getter answering the wrong table or an empty one
    // is likely to show in the size.
    FilledItems items;
    items.m_mapRewardFreeBox.emplace(1, _REWARD_FREE_BOX_TABLE{});
    items.m_vecFamilyMissionLevel.resize(2);
    items.m_mapFamilyMissionReward[10203] = stFAMILY_MISSION_REWARD{};
    items.m_vecFamilyMissionMemberPoint.resize(3);
    items.m_mapCharacterCollection[4] = _CHARACTER_COLLECTION_DATA{};
    items.m_mapCharacterCollection[5] = _CHARACTER_COLLECTION_DATA{};
    items.m_vecCharacterCollectionEquip.resize(4);
    items.m_vecChestKey.resize(1);
    // One key holding two entries: the copy's size counts the keys, so the row below expects 1 and
    // not 2.
    items.m_mapFamilyChest[7].resize(2);
    global("items", &items, "TarnelItemManager");
    // Listed names and native getters differ widely, so each row pairs them by hand. The type
    // name, the expected size and the boxSize argument of a row all have to describe the same
    // container.
    const CopyRow rows[] = {
        {"_rewardFreeBoxTableMultiMap", "std::multimap<__int64,REWARD_FREE_BOX_TABLE>", &items.GetRewardFreeBoxTable(),
         1, &boxSize<std::multimap<int64_t, _REWARD_FREE_BOX_TABLE>>},
        {"_FamilyMissionLevelVec", "std::vector<stFAMILY_MISSION_LEVEL>", &items.GetFamilyMissionLevelList(), 2,
         &boxSize<std::vector<stFAMILY_MISSION_LEVEL>>},
        {"_FamilyMissionReward", "std::map<__int64,stFAMILY_MISSION_REWARD>", &items.GetFamilyMissionRewardMap(), 1,
         &boxSize<std::map<int64_t, stFAMILY_MISSION_REWARD>>},
        {"_FamilyMissionMemberPointVec", "std::vector<stFAMILY_MISSION_MEMBER_POINT>",
         &items.GetFamilyMissionMemberPointList(), 3, &boxSize<std::vector<stFAMILY_MISSION_MEMBER_POINT>>},
        {"m_characterCollectionMap", "std::map<int,CHARACTER_COLLECTION_DATA>", &items.getCharacterCollectionMap(), 2,
         &boxSize<std::map<int, _CHARACTER_COLLECTION_DATA>>},
        {"m_character_collection_equip_vec", "std::vector<stCHARACTER_COLLECTION_EQUIP>",
         &items.GetCharacterCollectionEquipList(), 4, &boxSize<std::vector<stCHARACTER_COLLECTION_EQUIP>>},
        {"m_GetChestkey_vec", "std::vector<stGETCHESTKEY>", &items.GetChestKeyList(), 1,
         &boxSize<std::vector<stGETCHESTKEY>>},
        {"m_FamilyChestInfo_vec_map", "std::map<int,std::vector<stFAMILYCHESTINFO> >", &items.GetFamilyChestMap(), 1,
         &boxSize<std::map<int, std::vector<stFAMILYCHESTINFO>>>},
    };
    for (const CopyRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The copy belongs to Lua and lives as long as got refers to it. It is therefore measured
        // within this pass, before the next one overwrites got.
        const void* copy = boxed(std::string("items.") + row.name);
        // Stops before a null pointer reaches the size function, which would dereference it.
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, row.held) << "an owned copy";
        // A different address alone would also fit an empty container; the size shows that the
        // entries were copied too.
        EXPECT_EQ(row.size(copy), row.heldSize);
        EXPECT_EQ(luatest::evalText(L, "tolua.type(got)"), row.type);
        // The value assigned is of the member's own type, so the error comes from the member being
        // read-only and not from a type mismatch.
        EXPECT_NE(run(std::string("items.") + row.name + " = got"), "") << "read-only";
    }
}

// The lookups beside the tables: a card-skin row by index or nil, the held play-bonus limit, and the starting
// cards as an owned copy that a later shuffle of the table does not change.
TEST_F(TableGettersBindingTest, TheLookupsBesideTheTablesAnswerTheirRows) {
    FilledItems items;
    _CHARACTER_CARD_SKIN_PROBABILITY skin{};
    // The index repeats the map key, so the row read back in Lua can be recognised by its number.
    skin.nIndex = 6;
    items.m_mapCardSkinProbability[6] = skin;
    items.m_nRewardThreeTimeGameValue = 3;
    items.m_vecFirstCreateCard.resize(2);
    // Only the second card is marked; the first keeps its default values.
    items.m_vecFirstCreateCard[1].itemInfoUID = 9101;
    global("items", &items, "TarnelItemManager");
    // A row of a table is answered by copy: the table may drop or move it while the script holds it.
    const void* row = boxed("items:GetCharacterCardSkinProbability(6)");
    ASSERT_NE(row, nullptr);
    // Taken with at, which does not insert, so that the check cannot add a row to the table.
    EXPECT_NE(row, &items.m_mapCardSkinProbability.at(6));
    EXPECT_EQ(luatest::evalText(L, "got.nIndex"), "6");
    // The write itself has to succeed: the script may change its copy freely, and the next line
    // shows that the table still holds 6.
    ASSERT_EQ(run("got.nIndex = 7"), "");
    EXPECT_EQ(items.m_mapCardSkinProbability.at(6).nIndex, 6) << "the row stays as it is";
    // No row was stored under 7, so the lookup answers nil and raises no error.
    EXPECT_EQ(luatest::evalText(L, "items:GetCharacterCardSkinProbability(7)"), "nil");
    EXPECT_EQ(luatest::evalText(L, "items:GetRewardThreeTimePlayCount()"), "3");
    // Unlike the getter ending in _Ref, which answers the table itself, this one copies the
    // vector. The call also replaces got, so the earlier row copy may be collected and its pointer
    // is not used from here on.
    const void* copy = boxed("items:GetFirstCharacterCardInfoVector()");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &items.m_vecFirstCreateCard);
    EXPECT_EQ(luatest::evalText(L, "tolua.type(got)"), "std::vector<FIRST_CREATE_CARD_INFO>");
    // Changes the table after the copy was taken: the table now holds 1, while the copy must still
    // hold 9101.
    items.m_vecFirstCreateCard[1].itemInfoUID = 1;
    // The cast relies on the type name checked above, as the pointer itself carries no type.
    const auto* cards = static_cast<const std::vector<_FIRST_CREATE_CARD_INFO>*>(copy);
    ASSERT_EQ(cards->size(), 2u);
    EXPECT_EQ((*cards)[1].itemInfoUID, 9101);
}

// The table rows' listed names reach the native members that hold them: texts cut at their bound, the
// grade counts bounded by their four grades.
TEST_F(TableGettersBindingTest, TheRowsListedNamesWriteTheirNativeMembers) {
    // The empty braces zero the text arrays and numbers, so each value found later was written by
    // the script.
    _stContentsOpenData open{};
    _stGetItemCount count{};
    _DailyFreeType daily{};
    _stRecommenditem recommend{};
    _stringTableDataBackup backup{};
    sCollectionBuffInfo buff;
    // The names given here are the ones scripts use; several native records carry a leading
    // underscore or other member names.
    global("open", &open, "stContentsOpenData");
    global("count", &count, "stGetItemCount");
    global("daily", &daily, "DailyFreeType");
    global("recommend", &recommend, "stRecommenditem");
    global("backup", &backup, "stringTableDataBackup");
    global("buff", &buff, "sCollectionBuffInfo");
    // Many script names differ from the members they write: nTableIndex lands in level, sprName in
    // imageFile, nButton in endButtonKind and strValue in linkText. The checks after the chunk
    // read the native side, so a name bound to the wrong member shows up. The button text is
    // longer than its array on purpose.
    ASSERT_EQ(run("open.nTableIndex = 12 open.string1 = 'name' open.string2 = 'desc' open.sprName = 'pic'\n"
                  "open.MultiScenename = 'scene' open.nButton = 2 open.nConnectScene = 7 open.strValue = 'link$3'\n"
                  "open.strBtnString = 'caption_key_longer_than_sixteen'\n"
                  "count.nIndex = 801 count.nTotalCount = 4 count.aLuckyGradeCount[3] = 2\n"
                  "daily.nType = 3 daily.nCount = 9 daily.date = 1700000000\n"
                  "recommend.type = 5 recommend.reIcon = 'icon' recommend.itemTitle = 'title'\n"
                  "recommend.itemDiscription = 'about'\n"
                  "backup.nAlign = 2 backup.nValign = 255\n"
                  "buff.nBuffOn = 2 buff.nGroupIndex = 14 buff.TitileString = 'col_title'"),
              "");
    EXPECT_EQ(open.level, 12);
    EXPECT_STREQ(open.nameKey, "name");
    EXPECT_STREQ(open.descKey, "desc");
    EXPECT_STREQ(open.imageFile, "pic");
    EXPECT_STREQ(open.imageScene, "scene");
    EXPECT_EQ(open.endButtonKind, 2);
    EXPECT_EQ(open.linkKind, 7);
    EXPECT_STREQ(open.linkText, "link$3");
    // The length is bounded by the array, so the read stays inside it even if no terminator was
    // written. In that case the text would have sixteen characters and the comparison would fail.
    EXPECT_EQ(std::string(open.buttonKey, strnlen(open.buttonKey, sizeof(open.buttonKey))), "caption_key_lon")
        << "fifteen characters and the terminator";
    // Both records answer the index written by the script as their key: nTableIndex 12 and nIndex
    // 801.
    EXPECT_EQ(luatest::evalText(L, "open:GetKey() .. ',' .. count:GetKey()"), "12,801");
    EXPECT_EQ(count.nTotalCount, 4);
    EXPECT_EQ(count.aLuckyGradeCount[3], 2);
    // Index 3 was written successfully above, so the valid indices are 0 to 3 and 4 has to be
    // refused.
    EXPECT_NE(run("count.aLuckyGradeCount[4] = 1"), "") << "four grades";
    EXPECT_EQ(daily.type, 3);
    // The script's nCount is held in the member value, as its date is in time.
    EXPECT_EQ(daily.value, 9);
    EXPECT_EQ(daily.time, 1700000000);
    EXPECT_EQ(recommend.id, 5);
    EXPECT_STREQ(recommend.reIcon, "icon");
    EXPECT_STREQ(recommend.itemTitle, "title");
    EXPECT_STREQ(recommend.itemDiscription, "about");
    EXPECT_EQ(backup.halign, 2);
    // Reading back 255 shows that the value is not squeezed through a signed byte, which would
    // give -1.
    EXPECT_EQ(backup.valign, 255);
    // A record inside a record is answered by address and not copied, so got points into backup
    // and is valid only as long as backup is.
    EXPECT_EQ(boxed("backup.cColor"), &backup.color);
    EXPECT_EQ(luatest::evalText(L, "tolua.type(got)"), "gfx::Color4B");
    // The script's nBuffOn is the native sort key, and TitileString is the native strTitle.
    EXPECT_EQ(buff.nSortKey, 2);
    EXPECT_EQ(buff.nGroupIndex, 14);
    EXPECT_EQ(buff.strTitle, "col_title");
}

// The advisor row applies to the map kinds of its bit set: a signed test, so bit 63 never matches.
TEST_F(TableGettersBindingTest, TheAdvisorRowAnswersTheMapKindsOfItsBitSet) {
    RECOMMEND_GUIDE_INFO guide;
    guide.id = 44;
    // The bits are joined as unsigned values, because bit 63 is the sign bit of the signed member.
    // After the cast the flag is a negative number, which is the case the signed test has to cope
    // with.
    guide.enableMapBitFlag = static_cast<int64_t>((uint64_t{1} << 5) | (uint64_t{1} << 62) | (uint64_t{1} << 63));
    global("guide", &guide, "RECOMMEND_GUIDE_INFO");
    // Bits 5 and 62 are set and match, 6 is clear. Bit 63 is set as well, yet must answer false.
    // 64 and -1 lie outside the 64 bits and must answer false instead of wrapping around to a set
    // bit.
    const struct {
        int mapKind;
        const char* expected;
    } rows[] = {{5, "true"}, {62, "true"}, {6, "false"}, {63, "false"}, {64, "false"}, {-1, "false"}};
    for (const auto& row : rows)
        EXPECT_EQ(luatest::evalText(L, "guide:isEnableMap(" + std::to_string(row.mapKind) + ")"), row.expected)
            << row.mapKind;
    // The script reads the native id under the name iGuideIndex.
    EXPECT_EQ(luatest::evalText(L, "guide.iGuideIndex"), "44");
}

// The switches' tables and the rank lists are read as copies under their container types; the version is
// set through its setter.
TEST_F(TableGettersBindingTest, TheSwitchTablesAndRankListsReadThroughTheirGetters) {
    cFunctionOnOff switches;
    cUtilRank rank;
    // One entry goes to the main list and two to the cache, so the sizes 1 and 2 checked below
    // tell the two lists apart.
    rank.AddScoreInfo(_RankSortInfo{300, 0});
    rank.AddScoreInfoCache(_RankSortInfo{100, -1});
    rank.AddScoreInfoCache(_RankSortInfo{200, -2});
    global("switches", &switches, "cFunctionOnOff");
    global("rank", &rank, "cUtilRank");
    const void* names = boxed("switches.m_MapFuncID_Name");
    ASSERT_NE(names, nullptr);
    using NameMap = std::map<int, std::string>;
    using DataMap = std::map<int, _FuncData>;
    EXPECT_EQ(luatest::evalText(L, "tolua.type(got)"), "std::map<int,std::string>");
    // Compares the content and not the address, since the value read is a copy.
    EXPECT_EQ(*static_cast<const NameMap*>(names), switches.getFuncNameMap());
    const void* data = boxed("switches.m_MapFuncID_Data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(luatest::evalText(L, "tolua.type(got)"), "std::map<int,FuncData>");
    // For the data records only the number of entries is compared, not the records themselves.
    EXPECT_EQ(static_cast<const DataMap*>(data)->size(), switches.getFuncDataMap().size());
    // The assignment runs the setter, which stores the version and also marks it as fixed; a plain
    // write to the member would leave the second check failing.
    ASSERT_EQ(run("switches.m_version = 60"), "");
    EXPECT_EQ(switches.getTargetVersion(), 60);
    EXPECT_TRUE(switches.isVersionFixed()) << "the setter's rule holds";
    const void* list = boxed("rank.scoreinfo");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(luatest::evalText(L, "tolua.type(got)"), "std::vector<RankSortInfo>");
    EXPECT_EQ(static_cast<const std::vector<_RankSortInfo>*>(list)->size(), 1u);
    const void* cache = boxed("rank.scoreinfoCache");
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(static_cast<const std::vector<_RankSortInfo>*>(cache)->size(), 2u);
    // At this point got holds the cache list, which has the same vector type, so only the lack of
    // a setter can make the assignment fail.
    EXPECT_NE(run("rank.scoreinfo = got"), "") << "no setter";

    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    global("localize", localize, "CLocalizeManager");
    // The switches are answered as the object held by the localize manager, so the address is the
    // same as on the native side.
    EXPECT_EQ(boxed("localize:getOnOFFManagement()"), &localize->getFunctionOnOff());
    EXPECT_EQ(luatest::evalText(L, "tolua.type(got)"), "cFunctionOnOff");
    // Reached only because the checks since sharedClass are EXPECTs; an ASSERT among them could
    // leave the test before the purge. The Lua globals localize and got refer to the purged object
    // from here on, so no chunk may use them afterwards.
    CLocalizeManager::purgeSharedClass();
}
