// @file Tests of the client table holder's item, card, dice, collection, shop, package and gacha lookups.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/cTarnelItemManager.h"
#include "tests/data/ClientTablesFixture.h"

namespace {

using clienttest::ClientTablesTest;
using clienttest::Tables;

// Fixture for lookups on a loaded table holder. A test first edits the inherited `set`, then calls
// load(), then queries `tables`. An edit made after load() is not seen until load() runs again, so
// the order of these three steps matters.
class HolderLookupTest : public ClientTablesTest {
protected:
    /// Writes the set and loads it into `tables`.
    void load() {
        write();
        loadAll(tables);
    }
    // The same holder serves the whole test, even when load() is called twice. The card pack test
    // relies on a second load replacing the earlier rows instead of adding to them.
    Tables tables;
};

// ---- Options, lucky items, icons, dice ----

TEST_F(HolderLookupTest, FixedArraysAnswerMinusOneOutsideTheirRange) {
    load();
    // In the loaded set option i holds 100 + i, so 0 answers 100 and 84 answers 184. Index 84 is
    // the last valid one and 85 the first outside.
    EXPECT_EQ(100, tables.getClientOption(0));
    EXPECT_EQ(184, tables.getClientOption(84));
    for (int index : {-1, 85, 1000}) EXPECT_EQ(-1, tables.getClientOption(index)) << index;
    // The value comes first and the index second. Indexes 90 and -1 lie outside the array, so
    // those two calls must be ignored without touching memory, while the third stores 7 at index
    // 3.
    tables.setClientOption(7, 90);
    tables.setClientOption(7, -1);
    tables.setClientOption(7, 3);
    EXPECT_EQ(7, tables.getClientOption(3));
    // Index 0 answers -1 just as 13 and -1 do, while 11 answers a stored value, so a caller can't
    // treat 0 as a usable first entry here.
    EXPECT_EQ(-1, tables.getCostumePointModifier(0));
    EXPECT_EQ(1, tables.getCostumePointModifier(11));
    EXPECT_EQ(-1, tables.getCostumePointModifier(13));
    EXPECT_EQ(-1, tables.getCostumePointModifier(-1));
}

TEST_F(HolderLookupTest, RowLookupsAnswerTheRowOrTheirFallback) {
    // The duplicate key is told apart by its effectType: the lookup must answer 0 from the row
    // already in the set, and 9 would mean that the later row had won.
    set.luckyGachaSpr.push_back(ClientDataSet::Row<_LuckyItemGachaSpr>(1));
    set.luckyGachaSpr.back().effectType = 9;  // a second row of store 1
    load();
    stLUCKY_ITEM_CLIENT_INFO info{};
    EXPECT_TRUE(tables.GetLuckyItemClientInfo(501, &info));
    EXPECT_EQ(501, info.itemUID);
    // A null output pointer answers false even though item 501 exists, so false does not prove
    // that the item is unknown.
    EXPECT_FALSE(tables.GetLuckyItemClientInfo(501, nullptr));
    EXPECT_FALSE(tables.GetLuckyItemClientInfo(999, &info));
    ASSERT_NE(nullptr, tables.GetLuckyItemGatchaSpr(1));
    EXPECT_EQ(0, tables.GetLuckyItemGatchaSpr(1)->effectType) << "the first row of the key";
    EXPECT_EQ(nullptr, tables.GetLuckyItemGatchaSpr(7));
    ASSERT_NE(nullptr, tables.GetIconInfo(5, 1));
    EXPECT_EQ(5, tables.GetIconInfo(5, 1)->kind);
    // The kind and the second argument must both match. Negative and unmatched pairs answer null
    // instead of some neighbouring icon.
    EXPECT_EQ(nullptr, tables.GetIconInfo(6, 1));
    EXPECT_EQ(nullptr, tables.GetIconInfo(-1, 1));
    EXPECT_EQ(nullptr, tables.GetIconInfo(0, 2));
    EXPECT_NE(nullptr, tables.findDiceEffectInfo(2001));
    EXPECT_EQ(nullptr, tables.findDiceEffectInfo(2005));
    EXPECT_EQ(2u, tables.getDiceBook().size());
    EXPECT_NE(nullptr, tables.GetProbAbilityCountCard(2));
    EXPECT_EQ(20, tables.GetProbAbilityCountCard(2)->nTotalCount);
    EXPECT_EQ(nullptr, tables.GetProbAbilityCountCard(3));
    EXPECT_NE(nullptr, tables.GetProbAbilityCountItem(1));
    EXPECT_EQ(nullptr, tables.GetProbAbilityCountItem(0));
    EXPECT_EQ(2, tables.GetCharacterEpisodeInfo(2).nIndex);
    // This lookup returns a record by value and so can't signal a miss with null. An unknown
    // episode such as 99 comes back with nIndex 0, which is what a caller has to test.
    const _stCharacterEpisodeInfo none = tables.GetCharacterEpisodeInfo(99);
    EXPECT_EQ(0, none.nIndex);
    EXPECT_EQ(nullptr, tables.findVipGuidePopupItems(1)) << "loaded only by scripts";
    // The shared load does not read the popup table, so the row for key 1 is written to a file by
    // hand and loaded explicitly. The same lookup then changes from null to a row.
    writeBytes("Data/VipPopup.dat", ClientDataSet::Bytes(std::vector<VipPopupInfo>{ClientDataSet::Row<VipPopupInfo>(1)}));
    ASSERT_TRUE(tables.LoadVipPopupInfo("Data/VipPopup.dat"));
    EXPECT_NE(nullptr, tables.findVipGuidePopupItems(1));
    EXPECT_EQ(nullptr, tables.findConWinModeEmblemInfo(1));
    EXPECT_EQ(0, tables.findMaxCpPoint());
    ASSERT_TRUE(tables.getNewCollectionMap() != nullptr);
    ASSERT_FALSE(tables.getNewCollectionMap()->empty()) << "the item tables' exchanges";
    // The key is taken from the map itself because the exchanges come out of the item tables, so
    // the test does not depend on a particular number. -77 serves as a key that no exchange has.
    const int exchange = tables.getNewCollectionMap()->begin()->first;
    EXPECT_TRUE(tables.getNewCollectionInfo(exchange) != nullptr);
    EXPECT_TRUE(tables.getNewCollectionInfo(-77) == nullptr);
    // Without item tables the map pointer itself is null, not a pointer to an empty map. Callers
    // have to check the pointer before they call empty() or begin().
    Tables empty;
    EXPECT_TRUE(empty.getNewCollectionMap() == nullptr) << "without item tables";
    EXPECT_TRUE(empty.getNewCollectionInfo(exchange) == nullptr);
}

// ---- Card packs, books, characters ----

TEST_F(HolderLookupTest, CardPacksFallBackToTheFirstRowOrTypeZero) {
    load();
    ASSERT_NE(nullptr, tables.GetCardPackSpr(5));
    EXPECT_EQ(5, tables.GetCardPackSpr(5)->cardPackIndex);
    // Pack 4 has no row, so the answer is the row of pack 3 and not null. A caller that needs to
    // know whether the pack exists must compare cardPackIndex with the number it asked for.
    ASSERT_NE(nullptr, tables.GetCardPackSpr(4));
    EXPECT_EQ(3, tables.GetCardPackSpr(4)->cardPackIndex) << "an unknown pack shows the smallest pack";
    ASSERT_NE(nullptr, tables.GetCardPackCharAni(12));
    EXPECT_EQ(0, tables.GetCardPackCharAni(12)->characterType) << "an unknown type shows type 0";
    EXPECT_EQ(7, tables.GetCardPackCharAni(7)->characterType);

    // The second round removes what both fallbacks rest on: there is no pack row left at all, and
    // the only character row is type 7. Only then do the lookups answer null.
    set.cardPackSpr.clear();
    set.cardPackCharAni = {ClientDataSet::Row<_CardPackCharAni>(7)};
    load();
    EXPECT_EQ(nullptr, tables.GetCardPackSpr(4));
    EXPECT_EQ(nullptr, tables.GetCardPackCharAni(12)) << "no row of the type and none of type 0";
}

TEST_F(HolderLookupTest, CardBookSearchesTheNormalBookFirst) {
    load();
    // The three two-argument calls cover a card found only in the special book, one found in both
    // and one found in neither. For (6, 2) the number 3 shows that the normal book is searched
    // before the special one.
    ASSERT_NE(nullptr, tables.getCardDictionary(5, 2));
    EXPECT_EQ(2, tables.getCardDictionary(5, 2)->number) << "only in the special book";
    ASSERT_NE(nullptr, tables.getCardDictionary(6, 2));
    EXPECT_EQ(3, tables.getCardDictionary(6, 2)->number) << "in both books: the normal one";
    EXPECT_EQ(nullptr, tables.getCardDictionary(5, 3));
    ASSERT_NE(nullptr, tables.getCardDictionary(40));
    EXPECT_EQ(4, tables.getCardDictionary(40)->number);
    EXPECT_EQ(nullptr, tables.getCardDictionary(50));
}

TEST_F(HolderLookupTest, CharacterDataIsACopyOfTheLastRowOfTheType) {
    // The default rows are removed so that only the two rows below, both of type 9, can answer.
    // They are added with key 4 before key 2, against key order, so that file order and key order
    // give different results.
    set.characters.clear();
    for (int32_t key : {4, 2}) {
        _CharacterData row = ClientDataSet::Row<_CharacterData>(key, 4);
        row.characterType = 9;
        row.grade = key * 10;
        set.characters.push_back(row);
    }
    load();
    // The last row in the file is key 2 with grade 20, while the last in key order is key 4 with
    // grade 40. The answer 40 shows that key order decides.
    EXPECT_EQ(40, tables.GetCharacterData(9).grade) << "key 4 comes last in key order";
    // An unknown type yields a zeroed record, since the result is a copy and can't be null. A
    // caller recognises the miss by index 0.
    const _CharacterData none = tables.GetCharacterData(8);
    EXPECT_EQ(0, none.index);
    EXPECT_EQ(0, none.grade);
}

TEST_F(HolderLookupTest, CardOpenEffectKeysFollowTheItemKind) {
    // The id lies above 9999 on purpose: a lower one would be read as a skill item, and the
    // character's grade would never be looked up.
    set.content.items.push_back(ContentDataSet::Item(20001, ITEM_TYPE_CHARACTER_CARD));
    set.content.items.back().characterType = 1;
    load();
    // Skill store 1 sells skill 501 (grade 2); card 20001 is character 1, whose row has grade 3. Ids 1 to
    // 9999 are skill items.
    ASSERT_NE(nullptr, tables.GetCardOpenEffectDataByItemID(1, true));
    // The effect key is a base for the kind plus the grade. A store id gives 3000 + 2 = 3002, a
    // skill item 2000 + 2 = 2002, and a character card 1000 + 3 = 1003. The flag chooses whether
    // the id is read as a store id or an item id, so id 1 yields two different keys.
    EXPECT_EQ(3002, tables.GetCardOpenEffectDataByItemID(1, true)->effectKey);
    ASSERT_NE(nullptr, tables.GetCardOpenEffectDataByItemID(1, false));
    EXPECT_EQ(2002, tables.GetCardOpenEffectDataByItemID(1, false)->effectKey) << "a skill item";
    ASSERT_NE(nullptr, tables.GetCardOpenEffectDataByItemID(20001, false));
    EXPECT_EQ(1003, tables.GetCardOpenEffectDataByItemID(20001, false)->effectKey);
    EXPECT_EQ(0, tables.GetCardOpenEffectDataByItemID(1001, false)->effectKey)
        << "1001 is a skill-item id without a store row";
    // No store row, no character type: key 0.
    ASSERT_NE(nullptr, tables.GetCardOpenEffectDataByItemID(99, true));
    // An id that can't be resolved becomes key 0 and still answers a row, so the effect table has
    // to contain a row with key 0 for this fallback to work.
    EXPECT_EQ(0, tables.GetCardOpenEffectDataByItemID(99, true)->effectKey);
    EXPECT_EQ(0, tables.GetCardOpenEffectDataByItemID(20002, false)->effectKey) << "no such item";
    EXPECT_EQ(3002, tables.GetCardOpenEffectData(3002)->effectKey);
    // The direct lookup has no fallback to key 0: a key without a row, such as 1004, answers null.
    EXPECT_EQ(nullptr, tables.GetCardOpenEffectData(1004));
}

// ---- Character collections ----

TEST_F(HolderLookupTest, CharacterCollectionsWalkInDisplayOrder) {
    load();  // groups 7 (order 20), 3 (order 10), 9 (order 30)
    EXPECT_EQ(3, tables.GetCharacterColloectionFirstIndex());
    // The first argument is the step and the second the group to start from. In display order the
    // groups are 3, 7, 9, so +1 from 3 gives 7 and -1 from 9 gives 7. Stepping past either end
    // answers -1, as does starting from an unknown group.
    EXPECT_EQ(7, tables.GetCharacterColloectionIndex(1, 3));
    EXPECT_EQ(-1, tables.GetCharacterColloectionIndex(-1, 3));
    EXPECT_EQ(-1, tables.GetCharacterColloectionIndex(1, 9));
    EXPECT_EQ(7, tables.GetCharacterColloectionIndex(-1, 9));
    EXPECT_EQ(7, tables.GetCharacterColloectionIndex(0, 7));
    EXPECT_EQ(-1, tables.GetCharacterColloectionIndex(1, 4));
    // The key holds the display order in its upper 32 bits and the group in its lower ones, so
    // sorting by key sorts by order and then by group. For group 7 this is 20 * 4294967296 + 7 =
    // 85899345927. The cast to 64 bits has to come before the shift, because an int can't be
    // shifted by 32.
    EXPECT_EQ((int64_t(20) << 32) | 7, tables.GetCharacterColloectionKey(7));
    EXPECT_EQ(0, tables.GetCharacterColloectionKey(4));
    ASSERT_NE(nullptr, tables.GetCharacterColloectionData(9));
    EXPECT_EQ(30, tables.GetCharacterColloectionData(9)->nOutput);
    EXPECT_EQ(nullptr, tables.GetCharacterColloectionData(4));
    EXPECT_TRUE(tables.IsCharacterColloectionSet(3));
    EXPECT_FALSE(tables.IsCharacterColloectionSet(4));

    // Clearing must also drop the display order, or the first index would still name group 3 after
    // its row is gone.
    tables.clearData();
    EXPECT_EQ(-1, tables.GetCharacterColloectionFirstIndex());
}

TEST_F(HolderLookupTest, CollectionsOfEqualDisplayOrderKeepTheirGroupOrder) {
    // Group 7 stands before group 3 in the set, so if ties kept file order the walk would start at
    // 7. Both groups must also stay reachable, which a walk keyed on the display order alone could
    // not ensure.
    set.collections[0].nOutput = 10;  // group 7 now shares order 10 with group 3
    load();
    EXPECT_EQ(3, tables.GetCharacterColloectionFirstIndex()) << "(10, 3) comes before (10, 7)";
    EXPECT_EQ(7, tables.GetCharacterColloectionIndex(1, 3));
    EXPECT_EQ(9, tables.GetCharacterColloectionIndex(1, 7));
}

// ---- Packages ----

class PackageLookupTest : public HolderLookupTest {
protected:
    // The rows are changed after the base setup and before load(), so each package test starts
    // with loaded tables. A test that edits `set` itself has to call load() again.
    void SetUp() override {
        HolderLookupTest::SetUp();
        set.packages[0].rewardId = 501;
        // Each row gives the package first, the level second and the reward item last. Level 5 of
        // package 10 appears twice, with 601 and 603, to show which row wins, and package 11 has a
        // row that must not leak into package 10.
        set.packageRewards = {{10, 5, 0, 601}, {10, 10, 0, 602}, {10, 5, 0, 603}, {11, 5, 0, 604}};
        // Only 501 and 601 receive an item record with a value. 602 and 603 stay unknown to the
        // item tables, which the total below depends on.
        for (int id : {501, 601}) {
            set.content.items.push_back(ContentDataSet::Item(id, 1));
            set.content.items.back().itemValue = id == 501 ? 30 : 50;
        }
        load();
    }
};

TEST_F(PackageLookupTest, RewardsByLevelStartWithTheImmediateReward) {
    std::map<int, _stPackageItemReward> rewards;
    tables.getPackageItemRewards(10, rewards);
    std::map<int, int> items;
    for (const auto& reward : rewards) items[reward.first] = reward.second.rewardId;
    // The package's own reward 501 is filed under level 0, ahead of the levelled rewards. Level 5
    // keeps 601, so the second row of that level does not overwrite the first.
    EXPECT_EQ((std::map<int, int>{{0, 501}, {5, 601}, {10, 602}}), items);
    ASSERT_NE(nullptr, tables.getPackageItemRewrad(10, 5));
    EXPECT_EQ(601, tables.getPackageItemRewrad(10, 5)->rewardId) << "the first row of the level";
    EXPECT_EQ(nullptr, tables.getPackageItemRewrad(10, 7));
    std::map<int, _stPackageItemReward> unknown;
    // An unknown package adds nothing, not even a level 0 entry for an immediate reward.
    tables.getPackageItemRewards(12, unknown);
    EXPECT_TRUE(unknown.empty());
}

TEST_F(PackageLookupTest, TotalRewardedAmountSumsTheKnownRewardItems) {
    EXPECT_EQ(80, tables.getTotalRewardedDiaCount(10)) << "501 gives 30, 601 gives 50, 602 is unknown";
    EXPECT_EQ(0, tables.getTotalRewardedDiaCount(12));
}

TEST_F(PackageLookupTest, ShowLevelsAndGrowthPackages) {
    std::map<int, _stPackageItemShow> shows;
    // The map is filled beforehand to show that the lookup inserts and never overwrites. A caller
    // that reuses a map has to clear it first, or it keeps old records.
    shows.emplace(10, _stPackageItemShow{99, 99});
    tables.getPackageItemShows(10, shows);
    // The size is checked before the subscripts below, because operator[] on a map would insert a
    // missing level and so hide that it was absent.
    EXPECT_EQ(2u, shows.size());
    EXPECT_EQ(10, shows[5].packageId);
    EXPECT_EQ(99, shows[10].packageId) << "a level already present keeps its record";
    ASSERT_NE(nullptr, tables.getPackageItem(10));
    // The two tables are independent: 11 has a growth record but no package row.
    EXPECT_EQ(nullptr, tables.getPackageItem(11));
    ASSERT_NE(nullptr, tables.getGrowPackageUIInfo(11));
    EXPECT_EQ(11, tables.getGrowPackageUIInfo(11)->nOpenLv);
}

// ---- Gacha, first buy, token effects, room items ----

TEST_F(HolderLookupTest, GachaItemsOfATypeComeHighestSortFirst) {
    set.gachaItems.clear();
    const int32_t rows[][5] = {
        // id, type, grade, sort, enabled
        {1, 3, 0, 10, 1}, {2, 3, 0, 30, 1}, {3, 3, 0, 20, 1}, {4, 3, 0, 99, 0}, {5, 8, 1, 5, 1}, {6, 8, 2, 6, 1},
    };
    for (const auto& entry : rows) {
        _stGachaItem item = ClientDataSet::Row<_stGachaItem>(entry[0]);
        item.gachaType = entry[1];
        item.grade = entry[2];
        item.sortValue = entry[3];
        item.enabled = entry[4];
        set.gachaItems.push_back(item);
    }
    load();
    std::multimap<int, _stGachaItem> items;
    // The last argument is a grade, and type 3 ignores it: grade 7 is asked for, yet all enabled
    // rows of grade 0 come back. A std::multimap walks its keys upwards, so the stored keys have
    // to fall as the sort value rises.
    tables.getGachaItemsByType(items, 3, 7);
    std::vector<int> order;
    for (const auto& item : items) order.push_back(item.second.id);
    EXPECT_EQ((std::vector<int>{2, 3, 1}), order) << "sort 30, 20, 10; the disabled row is left out";
    // The map is emptied so that the size check counts only what the type 8 call adds. Of rows 5
    // and 6, grade 2 leaves just row 6.
    items.clear();
    tables.getGachaItemsByType(items, 8, 2);
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ(6, items.begin()->second.id) << "type 8 filters on the grade";
}

TEST_F(HolderLookupTest, GachaLookupsSkipDisabledRows) {
    set.gachaItems.clear();
    const int32_t rows[][5] = {{1, 9, 2, 0, 0}, {2, 9, 2, 0, 1}, {3, 3, 2, 0, 1}};  // id, type, grade, item, enabled
    for (const auto& entry : rows) {
        _stGachaItem item = ClientDataSet::Row<_stGachaItem>(entry[0]);
        item.gachaType = entry[1];
        item.grade = entry[2];
        // All three rows share the item and the grade. Row 1 comes first but is disabled, so both
        // lookups have to pass over it and answer row 2.
        item.btn1_item = 777;
        item.enabled = entry[4];
        set.gachaItems.push_back(item);
    }
    load();
    ASSERT_NE(nullptr, tables.getLuckyGachaItemByGrade(2));
    EXPECT_EQ(2, tables.getLuckyGachaItemByGrade(2)->id);
    EXPECT_EQ(nullptr, tables.getLuckyGachaItemByGrade(3));
    ASSERT_NE(nullptr, tables.getGachaItemsByItemUID(777));
    EXPECT_EQ(2, tables.getGachaItemsByItemUID(777)->id);
    EXPECT_EQ(nullptr, tables.getGachaItemsByItemUID(778));
}

TEST_F(HolderLookupTest, GachaBannersAreTheVisibleOnesBySequence) {
    _stGachaBanner banner = ClientDataSet::Row<_stGachaBanner>(3);
    // Banner 3 is added last but gets sequence 1. It still comes out first, so the order follows
    // the sequence and not the position in the file.
    banner.visible = 1;
    banner.sequence = 1;
    set.gachaBanners.push_back(banner);
    load();
    std::multimap<int, _stGachaBanner> banners;
    tables.getGachaBanners(banners);
    ASSERT_EQ(2u, banners.size());
    EXPECT_EQ(3, banners.begin()->second.id);
    EXPECT_EQ(1, std::next(banners.begin())->second.id);
}

TEST_F(HolderLookupTest, FirstBuyTokenEffectsAndRoomItems) {
    set.tokenEffects.push_back(ClientDataSet::Row<_TOKENEFFECT_DATA>(1));
    // The mark on the second row of grade 1 tells it from the first, whose name is empty. Reading
    // 'z' would mean that the later row had won.
    set.tokenEffects.back().effectFile[0] = 'z';
    // Each entry is id, item type and seed type. 7008 and 7009 repeat types 5 and 9 with other
    // seed types and higher ids, so they would replace 7005 and 7007 if the seed type were not
    // checked.
    const int32_t items[][3] = {{7005, 5, 2}, {7006, 10, 2}, {7007, 9, 2}, {7008, 5, 3}, {7009, 9, 1}};
    for (const auto& entry : items) {
        set.content.items.push_back(ContentDataSet::Item(entry[0], entry[1]));
        set.content.items.back().seedType = entry[2];
    }
    // 7004 is added after 7005 but still loses to it, so "later" means the higher item id, not the
    // later row.
    set.content.items.push_back(ContentDataSet::Item(7004, 5));
    set.content.items.back().seedType = 2;
    load();
    _stFirstBuy buy{};
    EXPECT_TRUE(tables.getFirstBuyByType(2, &buy));
    EXPECT_EQ(1002, buy.items[0].itemID);
    EXPECT_FALSE(tables.getFirstBuyByType(3, &buy));
    ASSERT_NE(nullptr, tables.getTokenEffect(1));
    EXPECT_EQ('\0', tables.getTokenEffect(1)->effectFile[0]) << "the first row of the grade";
    EXPECT_EQ(nullptr, tables.getTokenEffect(3));

    // The lookup takes no argument and reads the chosen seed type from the shared room object, so
    // the choice must be made before the call. The slots stand for types 5, 10 and 9, then a
    // fourth that no item here fills, and an empty slot holds 0.
    cRoom::sharedClass()->setSelectSeedType(2);
    EXPECT_EQ((std::vector<int>{7005, 7006, 7007, 0}), tables.getRoomItemInfoUID())
        << "the later item of a type replaces the earlier (7004, 7005)";
    cRoom::sharedClass()->setSelectSeedType(5);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), tables.getRoomItemInfoUID());
    Tables empty;
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), empty.getRoomItemInfoUID()) << "without item tables";
}

// ---- Event names, login time, puzzles ----

TEST_F(HolderLookupTest, EventNamesLoginTimeRewardsAndPuzzlePieces) {
    set.cumulativeLoginTime.clear();
    for (int32_t minutes : {10, 30, 60}) {
        _CumulativeLoginTime row = ClientDataSet::Row<_CumulativeLoginTime>(minutes);
        row.rewardTimeMin = minutes;
        set.cumulativeLoginTime.push_back(row);
    }
    load();
    EXPECT_STREQ("GachaBanner", tables.getEventFileName(1).fileName);
    EXPECT_EQ(0, tables.getEventFileName(2).eventNo);
    // The argument is in seconds and the rows are in minutes. 1799 seconds fall just short of 30
    // minutes, so only the 10 minute row counts, while 1800 reach it exactly and add the second
    // row.
    EXPECT_EQ(1u, tables.GetCumulativeLoginTimeRewardBy(1799).size());
    EXPECT_EQ(2u, tables.GetCumulativeLoginTimeRewardBy(1800).size());
    EXPECT_TRUE(tables.GetCumulativeLoginTimeRewardBy(-1).empty());
    EXPECT_EQ(3u, tables.GetCumulativeLoginTimeRewars().size());

    std::vector<PUZZLE_PCS_INFO> pieces(3);
    // Pieces 0 and 2 belong to puzzle 4 and piece 1 to puzzle 8. The list for puzzle 4 therefore
    // has two entries in file order, and its second is piece 2.
    for (int i = 0; i < 3; ++i) pieces[i] = PUZZLE_PCS_INFO{i, i == 1 ? 8 : 4, i, 1, 0, 0, 0, 0};
    writeBytes("Data/PuzzlePcs.dat", ClientDataSet::Bytes(pieces));
    ASSERT_TRUE(tables.LoadPuzzlePCSData("Data/PuzzlePcs.dat"));
    ASSERT_EQ(2u, tables.getPuzzlePCSData(4).size());
    EXPECT_EQ(2, tables.getPuzzlePCSData(4)[1].index);
    EXPECT_TRUE(tables.getPuzzlePCSData(5).empty());
    // Loading the pieces creates no map record, so puzzle 4 has pieces but no map data.
    EXPECT_EQ(nullptr, tables.getPuzzleMapDataByIndex(4));
    EXPECT_TRUE(tables.LoadTokenLevelSprInfo("Data/Anything.dat"));
}

TEST_F(HolderLookupTest, MapChangeRowOfTheMapKindElseTheLastOfAnyMap) {
    struct MapChangeRow {
        int popupKind, subKind, mapKind;
        const char* key;
    };
    set.mapChanges.clear();
    // The text key names the row, so a failed case shows which one was chosen. Popup kind 36 has
    // two rows for map 3 and two for map 0, to tell first from last in both groups.
    const MapChangeRow authored[] = {{36, 0, 0, "any1"}, {36, 0, 3, "map3a"}, {36, 0, 0, "any2"},
                                     {36, 0, 3, "map3b"}, {36, 1, 5, "sub1"},  {35, 0, 5, "kind35"}};
    for (const MapChangeRow& authoredRow : authored) {
        _MAPCHANGE_DATA row = ClientDataSet::Row<_MAPCHANGE_DATA>(authoredRow.popupKind);
        row.iSubKind = authoredRow.subKind;
        row.iMapKind = authoredRow.mapKind;
        ClientDataSet::SetText(row.texts[0].strTextStringKey, authoredRow.key);
        set.mapChanges.push_back(row);
    }
    load();
    struct Case {
        int mapKind, popupKind, subKind;
        const char* key;  // null: no row
    };
    // An exact map kind takes its first row: 3 gives map3a, and 0 counts as exact and gives any1.
    // Without an exact row the last row of map 0 answers, so 5 gives any2. Map 4 with sub kind 1
    // finds neither and answers null, because the fallback never crosses to another sub kind.
    const Case cases[] = {{3, 36, 0, "map3a"}, {5, 36, 0, "any2"}, {0, 36, 0, "any1"}, {5, 36, 1, "sub1"},
                          {4, 36, 1, nullptr}, {5, 35, 0, "kind35"}, {5, 37, 0, nullptr}, {3, 36, 2, nullptr}};
    for (const Case& c : cases) {
        const _MAPCHANGE_DATA* row = tables.GetMapChangeData(c.mapKind, c.popupKind, c.subKind);
        if (!c.key) {
            EXPECT_EQ(nullptr, row) << c.mapKind << " " << c.popupKind << " " << c.subKind;
            continue;
        }
        ASSERT_NE(nullptr, row) << c.mapKind << " " << c.popupKind << " " << c.subKind;
        EXPECT_STREQ(c.key, row->texts[0].strTextStringKey) << c.mapKind << " " << c.popupKind;
    }
}

}  // namespace
