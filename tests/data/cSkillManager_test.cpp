// @file Tests of the client skill tables: the load with its reports, the equip ratings and the ability sums of
// card skills.
#include "data/cSkillManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "tests/data/ClientTablesFixture.h"

namespace {

using clienttest::ClientTablesTest;

class ClientSkillsTest : public ClientTablesTest {
protected:
    // The files have to be on disk before the tables load. Capture starts after the writing, so
    // the answer names files reported by the load itself.
    std::vector<std::string> load(cSkillManager& skills) {
        write();
        Q7LogCapture::Start();
        skills.load();
        return clienttest::ReportedFiles(Q7LogCapture::Stop());
    }
};

TEST_F(ClientSkillsTest, LoadReadsTheSkillFilesAndTheRatings) {
    // The map still has two entries below, because a repeated type neither adds an entry nor
    // overwrites the rating 10 of the first row.
    set.skillEquipRatings.push_back(stSKILL_EQUIP_RATING{1, 9, 99});  // type 1 again: the first row wins
    cSkillManager skills;
    EXPECT_TRUE(load(skills).empty());
    EXPECT_NE(nullptr, skills.GetSkillUIDInfo(501));
    EXPECT_NE(nullptr, skills.GetSkillStoreInfo(2));
    EXPECT_FALSE(skills.GetSkillCardSkinSelectMap().empty());
    EXPECT_FALSE(skills.GetSkillCardSkinProabilityMap().empty());
    EXPECT_FALSE(skills.GetCharacterPassiveInfoMap().empty());
    const int firstSkin = skills.GetSkillCardSkinProabilityMap().begin()->first;
    EXPECT_NE(nullptr, skills.GetSkillCardSkinProbability(firstSkin));
    EXPECT_EQ(nullptr, skills.GetSkillCardSkinProbability(-50));
    EXPECT_EQ(2u, skills.GetSkillEquipRatingMap().size());
    // The -1 values show that the first lookup really fills the struct. The second lookup, for
    // type 3, then has to leave that 10 in place, so a caller must preset its struct if a type may
    // be unknown.
    stSKILL_EQUIP_RATING rating{-1, -1, -1};
    skills.GetSkillEquipRating(1, &rating);
    EXPECT_EQ(10, rating.iRating);
    skills.GetSkillEquipRating(3, &rating);
    EXPECT_EQ(10, rating.iRating) << "untouched for an unknown type";
    // A null target is accepted even for a known type; the call just has to return.
    skills.GetSkillEquipRating(2, nullptr);

    skills.Clear();
    EXPECT_TRUE(skills.GetSkillEquipRatingMap().empty());
    EXPECT_EQ(nullptr, skills.GetSkillUIDInfo(501));
}

TEST_F(ClientSkillsTest, FailedSkillFilesAreReportedAndABadRatingFileLeavesNoRating) {
    write();
    removeFile("Data/SkillTypeList.dat");
    removeFile("Data/HiddenCardGKPro.dat");
    // One byte too many means the size is no whole number of rows. The file is then refused as a
    // whole, so no rating is kept, and unlike the other failures here it is not reported.
    writeBytes("Data/SkillEquipRating.dat", bytesOf("Data/SkillEquipRating.dat") + "x");
    removeFile("Data/GetItemLucky.dat");  // not reported
    cSkillManager skills;
    Q7LogCapture::Start();
    skills.load();
    const std::vector<std::string> reported = clienttest::ReportedFiles(Q7LogCapture::Stop());
    EXPECT_EQ(1, std::count(reported.begin(), reported.end(), "Data/SkillTypeList.dat"));
    // This file is present and unchanged. It fails because its rows depend on the type list
    // removed above, so one missing file can give two reports.
    EXPECT_EQ(1, std::count(reported.begin(), reported.end(), "Data/SkillUIDList.dat")) << "needs the types";
    EXPECT_EQ(1, std::count(reported.begin(), reported.end(), "Data/HiddenCardGKPro.dat"));
    EXPECT_EQ(0, std::count(reported.begin(), reported.end(), "Data/GetItemLucky.dat"));
    EXPECT_EQ(0, std::count(reported.begin(), reported.end(), "Data/SkillEquipRating.dat"));
    EXPECT_TRUE(skills.GetSkillEquipRatingMap().empty());
    // The store rows still load after the failures, so a failed file does not end the sequence.
    EXPECT_NE(nullptr, skills.GetSkillStoreInfo(1)) << "the sequence goes on";
}

TEST_F(ClientSkillsTest, CardSkillAbilitiesInterpolateAndFeedTheCostumePoints) {
    // With 10 at level 0 and 20 at the maximum, a maximum level of 4 gives a step of (20 - 10) / 4
    // = 2.5 for each level. The half makes truncation visible.
    for (int i = 0; i < 13; ++i) {
        set.content.skillUIDs[0].ability[i] = 10;
        set.content.skillUIDs[0].maxAbility[i] = 20;
    }
    write();
    // The modifier pattern sends index 1 to modifier 0 and index 2 to modifier 1, while index 0
    // gets -1. Of 13 abilities, four feed points[0], four feed points[1], and the five with -1
    // feed neither.
    cDataFileManager* tables = cDataFileManager::sharedClass();  // costume points of index i: i % 3 - 1
    Q7LogCapture::Start();
    tables->loadDataFiles();
    Q7LogCapture::Stop();
    const cSkillManager* skills = tables->getSkillItem();

    int32_t values[13] = {}, maxValues[13] = {}, points[2] = {}, pointMax[2] = {};
    skills->getSkillAbilitybyCard(501, 3, 4, values, maxValues, points, pointMax);
    EXPECT_EQ(17, values[0]) << "10 + 2.5 x 3 = 17.5, truncated";
    EXPECT_EQ(20, maxValues[12]);
    // Each ability is truncated before it is summed: 4 x 17 = 68, whereas summing 17.5 first would
    // give 70.
    EXPECT_EQ(4 * 17, points[0]) << "abilities 1, 4, 7, 10 have modifier 0";
    EXPECT_EQ(4 * 17, points[1]) << "abilities 2, 5, 8, 11 have modifier 1";
    EXPECT_EQ(4 * 20, pointMax[1]);

    // Level 6 is cut to 4, which gives 10 + 2.5 x 4 = 20 on top of the 17 already there. The three
    // outputs not wanted may be null.
    skills->getSkillAbilitybyCard(501, 6, 4, values, nullptr, nullptr, nullptr);
    EXPECT_EQ(17 + 20, values[0]) << "the level is clamped to the maximum level; values add up";
    const int32_t before = values[0];
    // Each of these three calls breaks one condition and is otherwise valid, so a sum that changes
    // points to the missing check. A maximum level of 0 would also divide by zero in the
    // interpolation.
    skills->getSkillAbilitybyCard(501, -1, 4, values, maxValues, points, pointMax);
    skills->getSkillAbilitybyCard(501, 2, 0, values, maxValues, points, pointMax);
    skills->getSkillAbilitybyCard(999, 2, 4, values, maxValues, points, pointMax);
    EXPECT_EQ(before, values[0]) << "a level below 0, no maximum level or an unknown skill add nothing";
    // The first call wrote 20 and the second passed null here, so a refused call that still added
    // its maximum would show as 40.
    EXPECT_EQ(20, maxValues[0]);
}

TEST_F(ClientSkillsTest, CollectionBuffsUseTheLowestCardLevelOnceEveryCardIsHeld) {
    for (int i = 0; i < 13; ++i) {
        set.content.skillUIDs[0].ability[i] = 10;
        set.content.skillUIDs[0].maxAbility[i] = 20;
    }
    // Levels 0 to 4 leave four steps between 10 and 20, so one level is again worth 2.5.
    set.content.skillUIDs[0].MaxEnchantNum = 5;  // levels up to 4
    set.content.collections.clear();
    _CHARACTER_COLLECTION_DATA collection{};
    collection.nId = 11;
    for (int slot = 0; slot < 6; ++slot) collection.charStockId[slot] = 20001 + slot;
    collection.nSkillUID = 501;
    set.content.collections.push_back(collection);
    // The six card ids need item rows of their own, since the default set is not relied on to hold
    // them.
    for (int slot = 0; slot < 6; ++slot) set.content.items.push_back(ContentDataSet::Item(20001 + slot, 2));
    write();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    Q7LogCapture::Start();
    inventory->LoadItemInfo();
    Q7LogCapture::Stop();
    const cSkillManager* skills = inventory->getSkillManager();
    // The user's stored collection names the cards the buff counts.
    stCharacterCollection stored;
    stored.groupIndex = 11;
    for (int slot = 0; slot < 6; ++slot) stored.charStockId[slot] = 20001 + slot;
    cGlobal::sharedClass()->insertCharacterCollectionInfo(stored);
    // The levels run 6, 5, 4, 3, 2 over the first five slots, so the lowest one is held last and
    // an answer taken from the first card would differ. The sixth card, 20006, is left out.
    for (int slot = 0; slot < 5; ++slot) inventory->AddCardItem(new cCardTarnelItem(100 + slot, 20001 + slot, 6 - slot));

    int32_t values[13] = {}, maxValues[13] = {};
    // False does not mean that nothing was written: the buff of level 0 is still added, so a
    // caller can show it as a preview. Callers have to look at the answer, not at the values, to
    // know whether the collection is complete.
    EXPECT_FALSE(skills->getBuffAbilitybyCollection(11, values, maxValues, nullptr, nullptr)) << "five of six cards";
    EXPECT_EQ(10, values[0]) << "level 0 while a card is missing";
    EXPECT_EQ(20, maxValues[0]);

    // The last card has level 4, above the lowest, so completing the set leaves 2 as the level
    // that counts. Card levels start one higher than skill levels here, hence skill level 1.
    inventory->AddCardItem(new cCardTarnelItem(200, 20006, 4));
    int32_t full[13] = {};
    EXPECT_TRUE(skills->getBuffAbilitybyCollection(11, full, nullptr, nullptr, nullptr));
    EXPECT_EQ(12, full[0]) << "lowest card level 2, so level 1: 10 + 2.5 x 1 = 12.5, truncated";
    int32_t none[13] = {};
    // An unknown collection is also false but adds nothing, unlike an incomplete one.
    EXPECT_FALSE(skills->getBuffAbilitybyCollection(12, none, nullptr, nullptr, nullptr)) << "no such collection";
    EXPECT_EQ(0, none[0]);
}

}  // namespace
