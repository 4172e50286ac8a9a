// @file Tests of the skill values, the special abilities of a card, collection buffs, cube links, the dice book
// and the item-list comparators.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "data/cSkillItem.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7Log.h"
#include "items/cMileageShopPopup.h"
#include "story/STORYMODE.h"
#include "text/cUtil.h"
#include "data/GlobalDataManager.h"
#include "tests/rules/LoadedRules.h"
#include "tests/rules/RulesDataSet.h"
#include "rules/CRgnInfo.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "support/StoryModeState.h"

namespace {

using utiltest::TestSkills;

// Shared base of the tests below: table data from UtilTablesFixture plus an in-memory skill
// manager. The inventory, player, room and story manager are singletons that outlive a test, so
// whatever a test puts there has to be taken out again.
class SkillsTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        // Luck 0, discount 1, the third group 2.
        setModifiers({0, 0, 1, 0, 1, 0, 1, 2, 2, 2, 2, 1, 2});
        // One object serves two users: the table holder owns it through m_pSkillMgr, while the
        // inventory is given the plain pointer. Tests fill its maps through skills.
        skills = new TestSkills();
        tables->m_pSkillMgr.reset(skills);
        inventory()->setSkillManager(skills);
    }
    // The stage records and the inventory's pointer are cleared before the base class tears down,
    // so the inventory doesn't keep a pointer to a skill manager whose owner is being reset.
    void TearDown() override {
        cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->ClearStageInfo();
        inventory()->setSkillManager(nullptr);
        UtilTablesFixture::TearDown();
    }
    // Builds one growth row. With a skill, the row describes a skill opening at openLevel, and a
    // non-zero episode makes it a story skill; without one, it describes an ability growing from
    // base to max.
    static _CARD_GROWTH_TYPE Growth(int openLevel, int ability, int base, int max, int skill = 0, int episode = 0) {
        _CARD_GROWTH_TYPE row{};
        row.openLevel = openLevel;
        row.abilityIndex = ability;
        row.valueOpen = base;
        row.valueMax = max;
        row.skillUID = skill;
        row.episode = episode;
        return row;
    }
    /// A skill row with its two details and no passive group.
    SKILL_UID_INFO& addSkill(int id, SKILL_DETAIL_INFO first, SKILL_DETAIL_INFO second = {}) {
        // The returned reference is the stored row, so callers complete it after adding, as with
        // groupIdx or MaxEnchantNum.
        return skills->add(id, first, second);
    }
    /// Collection 1 with the skill 900 (MaxEnchantNum 5): luck 2..10, discount 4..8, ability 8 0..8.
    void addCollection() {
        SKILL_UID_INFO& skill = addSkill(900, {});
        skill.MaxEnchantNum = 5;
        skill.ability[0] = 2;
        skill.maxAbility[0] = 10;
        skill.ability[2] = 4;
        skill.maxAbility[2] = 8;
        skill.maxAbility[8] = 8;
        // The collection row takes the route of real data: it is written to a file and read back
        // by the item tables, and it points to skill 900 by nSkillUID. A failed ASSERT leaves only
        // this helper, not the calling test.
        _CHARACTER_COLLECTION_DATA row{};
        row.nId = 1;
        row.nSkillUID = 900;
        ASSERT_TRUE(writeRecords("Data/CollectionSub.dat", std::vector<_CHARACTER_COLLECTION_DATA>{row}));
        ASSERT_TRUE(tables->getTarnelItem()->LoadCharacterCollectionSub("Data/CollectionSub.dat"));
    }
    // Flattens each entry to status, kind, value and maximum, so that a whole list can be
    // compared, order included, in one expectation.
    static std::vector<std::vector<int>> Entries(const std::vector<sIconBuffInfo>& list) {
        std::vector<std::vector<int>> out;
        for (const sIconBuffInfo& entry : list) out.push_back({entry.nStatus, entry.nKind, entry.nValue, entry.nMaxValue});
        return out;
    }
    cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    cPlayer* player() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }

    TestSkills* skills = nullptr;  ///< owned by the table holder
};

TEST_F(SkillsTest, SpecialAbilitiesAreGroupedAndLockedByTheirEpisodes) {
    // Seven rows give five entries: the row of ability 0 and that of ability 9, whose maximum is
    // 0, are left out. Skill 703 opens at 2 and is listed ahead of 702, which opens at 5, although
    // its row comes later.
    addCharacter(5, 10, {},
                 {Growth(4, 8, 2, 20), Growth(10, 10, 3, 9), Growth(1, 9, 5, 0), Growth(1, 0, 10, 100),
                  Growth(3, 0, 0, 0, 701), Growth(5, 1, 0, 0, 702, 7), Growth(2, 2, 0, 0, 703, 8)});
    // Episode 7 gets a stage record and episode 8 gets none, which is why 702 can be open and 703
    // stays locked.
    storytest::SetStageRecord(7, 1);
    struct Shown {
        int kind, value, open;
        bool isOpen;
        bool operator==(const Shown& o) const {
            return kind == o.kind && value == o.value && open == o.open && isOpen == o.isOpen;
        }
    };
    // Runs the function for character 5 and keeps the four compared fields. State -1 lets the
    // episodes decide, 2 locks the story skills and 3 opens them; atMax overrides the level.
    const auto list = [](int level, int state, bool atMax) {
        std::vector<_stCharSpecialAbility> out;
        cUtil::getCharacterSpecialAbilityList(level, 5, out, state, atMax);
        std::vector<Shown> shown;
        for (const auto& e : out) shown.push_back({e.abilityType, e.abilityValue, e.nOpenLevel, e.isOpen});
        return shown;
    };
    // Story skills (episode 8 not cleared), then level skills, then abilities; 8 grows 2 + trunc(18 / 6 x 2).
    EXPECT_EQ(list(6, -1, false), (std::vector<Shown>{{13, 703, 2, false}, {13, 702, 5, true}, {14, 701, 3, true},
                                                      {8, 8, 4, true}, {10, 0, 10, false}}));
    EXPECT_EQ(list(6, 2, false)[1], (Shown{13, 702, 5, false})) << "state 2 locks every story skill";
    EXPECT_EQ(list(6, 3, false)[0], (Shown{13, 703, 2, true}));
    // At the maximum level; ability 10 opens there (no steps) with its value at maximum.
    EXPECT_EQ(list(0, 3, false), list(3, 3, true)) << "level 0 means the maximum";
    const std::vector<Shown> top = list(3, -1, true);
    EXPECT_EQ(top[0], (Shown{13, 703, 2, true})) << "atMax ignores the episode";
    // At the top level 10, ability 8 has taken all six steps from its opening level 4: 2 + 18 / 6
    // * 6 = 20.
    EXPECT_EQ(top[3], (Shown{8, 20, 4, true}));
    EXPECT_EQ(top[4], (Shown{10, 9, 10, true}));

    loadItems({Item(50001, 2, 5)});
    // The item leads to character 5 and from there to the growth row of the ability. Ability 8
    // opens at 4; ability 11 has no row, which is reported as -1.
    EXPECT_EQ(cUtil::GetAbilityOpenLevel(8, 50001), 4);
    EXPECT_EQ(cUtil::GetAbilityOpenLevel(11, 50001), -1);
}

TEST_F(SkillsTest, CardSkillValuesAndTheirText) {
    addCharacter(5, 10, {{1, 1}});
    addSkill(701, {5, 10, 50}, {3, 1, 5});
    addSkill(702, {5, 10, 50}, {800, 1, 5});
    loadColoured({{"sk701", "+##VALUE## then ##VALUE2##"}});
    stLUCKY_ITEM_CLIENT_INFO client{};
    // std::string::copy writes no terminator; the zeroed struct supplies it. Both client rows keep
    // the key sk701, so skills 701 and 702 share one text template.
    std::string("sk701").copy(client.cKeyBenefit, sizeof(client.cKeyBenefit));
    tables->m_mapLuckyItemClientInfo[701] = client;
    client.itemUID = 702;
    tables->m_mapLuckyItemClientInfo[702] = client;

    // Opening at 3, top 10, card level 6: 10 + trunc(40 / 7 x 3).
    EXPECT_EQ(cUtil::getCharacterSkillValue(5, 3, 6, 701, 0, false), 27);
    EXPECT_EQ(cUtil::getCharacterSkillValue(5, 3, 6, 701, 0, true), 50);
    EXPECT_EQ(cUtil::getCharacterSkillValue(5, 3, 2, 701, 0, false), 0) << "below its opening level";
    // An unknown skill or detail gives -1, unlike the 0 of a skill that is known but not yet open.
    EXPECT_EQ(cUtil::getCharacterSkillValue(5, 3, 6, 799, 0, false), -1);
    EXPECT_EQ(cUtil::getCharacterSkillValue(5, 3, 6, 701, 2, false), -1) << "two details only";

    std::string text = "unchanged";
    // The text overload leaves the caller's string alone for an unknown skill, so a caller must
    // not take the old content for a result.
    cUtil::getCharacterSkillValue(5, 3, 6, 799, text, false);
    EXPECT_EQ(text, "unchanged");
    cUtil::getCharacterSkillValue(5, 3, 6, 701, text, false);
    // The plus sign comes from the template. The second detail grows from 1 to 5: 1 + trunc(4 / 7
    // * 3) = 2.
    EXPECT_EQ(text, "+27 then 2");
    cUtil::getCharacterSkillValue(5, 3, 6, 702, text, true);
    // Detail type 800 is over the limit, so its marker stays in the text while the first value is
    // still filled in.
    EXPECT_EQ(text, "+50 then ##VALUE2##") << "a second detail type beyond 711 is no value";
}

TEST_F(SkillsTest, APassiveSkillTextNamesTheBlockOfItsLandmark) {
    RulesDataSet set("skills_blockname");
    // The four non-zero bytes stand directly before the key. A lookup starting at the record's
    // first byte would read AAAAblk7 and find no text.
    const int32_t firstWord = 0x41414141;  // the record's bytes before the name key are not part of it
    std::memcpy(set.board[7].reserved0, &firstWord, sizeof(firstWord));
    std::memcpy(set.board[7].reserved0 + 4, "blk7", 5);
    GlobalDataManager options;
    CRgnInfo* rules = LoadRulesOf(set, options);
    ASSERT_NE(rules, nullptr);
    // Clears the global rules pointer on every way out of the test, a failed ASSERT included.
    // Being declared after set and options, the guard is destroyed before them, so the global
    // never points at rules whose data has gone.
    struct RulesOff {
        ~RulesOff() { cSingleton<cGlobal>::sharedClass()->setRgnInfo(nullptr); }
    } rulesOff;
    cSingleton<cGlobal>::sharedClass()->setRgnInfo(rules);

    addCharacter(5, 10, {{1, 1}});
    // groupIdx ties the skill to passive group 40. Its entries pack map and landmark into 64 bits,
    // so the 1 must be widened before the shift by 32; with a plain 32-bit int that shift is
    // undefined.
    addSkill(703, {5, 10, 50}).groupIdx = 40;
    // Passive group 40: landmark 7 on map 1 (map number in the high word), and a later landmark.
    skills->m_mapCharPassiveGroup[40] = {(int64_t{1} << 32) | 7, (int64_t{1} << 32) | 9};
    // Two lookups are chained: sk703 gives the template, and the landmark's name key blk7 gives
    // the word that replaces ##BLOCKNAME##.
    loadColoured({{"sk703", "near ##BLOCKNAME##"}, {"blk7", "Harbour"}});
    stLUCKY_ITEM_CLIENT_INFO client{};
    std::string("sk703").copy(client.cKeyBenefit, sizeof(client.cKeyBenefit));
    tables->m_mapLuckyItemClientInfo[703] = client;
    std::string text;
    cUtil::getCharacterSkillValue(5, 3, 6, 703, text, false);
    EXPECT_EQ(text, "near Harbour") << "the lowest landmark's block, by its name key";
}

TEST_F(SkillsTest, InGameSkillValuesComeFromTheCardOrTheAccessorySlots) {
    // Skill 701 has no episode and is a level skill; 702 belongs to episode 7 and is a story
    // skill.
    addCharacter(5, 10, {{1, 1}}, {Growth(2, 0, 0, 0, 701), Growth(3, 0, 0, 0, 702, 7)});
    loadItems({Item(50001, 2, 5)});
    addSkill(701, {5, 10, 50});
    addSkill(702, {5, 10, 50});
    SKILL_UID_INFO& accessory = addSkill(801, {5, 100, 200});
    accessory.MaxEnchantNum = 10;
    USERINFO info{};
    info.userUID = 77;
    info.stCharInfo.itemInfoUID = 50001;
    info.stCharInfo.nUpgradeLevel = 6;
    // The accessory sits in slot 2 behind two empty slots, so its enchant number 4 can't come from
    // simply reading the first slot.
    info.skillSlotinfo[2].SkillUID = 801;
    info.skillSlotinfo[2].enchantNum = 4;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    room->SetPlayerInfo(2, &info, nullptr, nullptr);

    // The level skill opens at 2: 10 + trunc(40 / 8 x 4).
    EXPECT_EQ(cUtil::getSkillValueInGame(701, 2, 2, 0), 30);
    EXPECT_EQ(cUtil::getSkillValueInGame(701, 1, 2, 0), cUtil::getCharacterSkillValue(5, -1, 6, 701, 0, false))
        << "not a story skill: opening level -1";
    // The story skill is locked while the card quest is not checked.
    EXPECT_EQ(cUtil::getSkillValueInGame(702, 1, 2, 0), cUtil::getCharacterSkillValue(5, -1, 6, 702, 0, false));
    // With the quest checked, the story skill counts from its real opening level 3 and gives 10 +
    // 17 = 27. The struct is handed to the room again, so the test doesn't rely on the room seeing
    // later changes to it.
    info.stCharInfo.nEquipCardQuestCheck = 1;
    room->SetPlayerInfo(2, &info, nullptr, nullptr);
    EXPECT_EQ(cUtil::getSkillValueInGame(702, 1, 2, 0), 10 + 40 * 3 / 7);
    EXPECT_EQ(cUtil::getSkillValueInGame(801, 3, 2, 0),
              cSingleton<cGlobal>::sharedClass()->GetSkillValue(801, 4, 0));
    // The equality above would also hold if both sides failed with the same value; exceeding the
    // base of 100 shows that the enchant number took effect.
    EXPECT_GT(cUtil::getSkillValueInGame(801, 3, 2, 0), 100);
    // Empty slots of the zeroed info also hold skill 0, but asking for skill 0 must still give no
    // value.
    EXPECT_EQ(cUtil::getSkillValueInGame(0, 3, 2, 0), 0);
    EXPECT_EQ(cUtil::getSkillValueInGame(801, 3, 3, 0), 0) << "an empty seat";
    // The room is a singleton, so the seat is emptied for the tests that follow.
    room->ClearPlayerInfo(false);
}

TEST_F(SkillsTest, CollectionBuffsAreSortedByTheirRank) {
    addCollection();
    std::vector<sIconBuffInfo> list;
    // Level 3: the skill at level 2 of 4: luck 6, discount 6, ability 8 4.
    cUtil::getCollectionBuffInfo(1, 3, list);
    // MaxEnchantNum 5 leaves four steps, and level 3 has taken two: luck 2 + 8 / 4 * 2 = 6,
    // discount 4 + 4 / 4 * 2 = 6, ability 8 0 + 8 / 4 * 2 = 4. Statuses 13, 14 and 15 each lead a
    // group; the first two repeat the value of their single entry, while 15 carries no numbers.
    EXPECT_EQ(Entries(list), (std::vector<std::vector<int>>{
                                 {13, 0, 6, 10}, {0, 0, 6, 10}, {14, 0, 6, 8}, {0, 2, 6, 8}, {15, 0, 0, 0}, {0, 8, 4, 8}}));
    list.clear();
    cUtil::getCollectionBuffTotalInfo(1, 3, list);
    // The total form keeps the luck and discount leaders without their detail entries, and the
    // plain entry of ability 8 without its leader.
    EXPECT_EQ(Entries(list), (std::vector<std::vector<int>>{{13, 0, 6, 10}, {14, 0, 6, 8}, {0, 8, 4, 8}}));
    list.clear();
    cUtil::getCollectionBuffInfo(2, 3, list);
    EXPECT_TRUE(list.empty()) << "unknown collection";

    const stCOLLECTION_BUFF slots[3] = {{1, 3}, {99, 1}, {1, 1}};
    // The results are added to what the array holds, hence the starting ones. Level 3 adds 6 to
    // both, level 1 adds the base values 2 and 4, and the unknown collection 99 adds nothing.
    int32_t status[2] = {1, 1};
    cUtil::getCollectionBuffStatus(slots, status);
    EXPECT_EQ(status[0], 1 + 6 + 2);
    EXPECT_EQ(status[1], 1 + 6 + 4);

    std::copy(slots, slots + 3, player()->UI.stEquipcharacterCollection);
    // With the third slot emptied, only collection 1 at level 3 is left to count, so luck is 6 and
    // no longer 8.
    player()->UI.stEquipcharacterCollection[2].nCollectionID = 0;
    int32_t total[13] = {};
    cUtil::getCollecitonBuffTotalArrValue(total);
    EXPECT_EQ(total[0], 6);
    EXPECT_EQ(total[8], 4);
    EXPECT_EQ(cUtil::getCollecitonBuffValue(1, 3), 0);
    EXPECT_EQ(cUtil::getCollecitonBuffTotalValue(1), 0);
}

TEST_F(SkillsTest, TheBoosterTextAddsCardDiceAndCollections) {
    addCollection();
    std::vector<std::pair<int, int>> card(13, {0, 0});
    // Start and maximum are equal, so the card gives 5 at every level and its upgrade level 4 has
    // no influence on the sum.
    card[8] = {5, 5};
    addCharacter(5, 10, card);
    loadItems({Item(50001, 2, 5), Item(10001, 3)});
    // Ability 8 of the dice is 7 only at enchant level 2; reading another level would add 1 and
    // spoil the total.
    addDice(10001, [](int level) { return std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, level == 2 ? 7 : 1}; });
    loadColoured({{"s4223", "Rent ##VALUE##%"}, {"s4226", "Toll ##VALUE##%"}});
    stCHARINFO info{};
    info.itemInfoUID = 50001;
    info.nUpgradeLevel = 4;
    info.EquipDiceItemInfoUID = 10001;
    info.EquipDiceEnchantNum = 2;
    const stCOLLECTION_BUFF slots[3] = {{1, 3}, {0, 0}, {0, 0}};
    // Card 5, dice 7 and collection 4 make 16. Without slots the collection part drops out and 12
    // remains. Index 9 has a text even at 0, whereas index 7 has none and gives an empty string.
    EXPECT_EQ(cUtil::getPlayerTotalBoosterText(&info, slots, 8), "Rent 16%");
    EXPECT_EQ(cUtil::getPlayerTotalBoosterText(&info, slots, 9), "Toll 0%");
    EXPECT_EQ(cUtil::getPlayerTotalBoosterText(&info, slots, 7), "");
    EXPECT_EQ(cUtil::getPlayerTotalBoosterText(&info, nullptr, 8), "Rent 12%");

    // The player's own: a balloon in the parent, closing itself after 2 s.
    player()->UI.stCharInfo = info;
    std::copy(slots, slots + 3, player()->UI.stEquipcharacterCollection);
    gfx::Node* parent = nullptr;
    gfx::Node* anchor = balloonAnchor(parent);
    // The parent already holds one child, so a count of 1 means nothing was added and 2 means a
    // balloon was.
    cUtil::addPlayerTotalBoosterDescription(anchor, parent, 7, 3, 260.0f);
    EXPECT_EQ(parent->getChildren().size(), 1u) << "no balloon for index 7";
    cUtil::addPlayerTotalBoosterDescription(anchor, parent, 8, 3, 260.0f);
    ASSERT_EQ(parent->getChildren().size(), 2u);
    auto* balloon = dynamic_cast<CCQ7ResizablePopupEx*>(parent->getChildren().back());
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getBodyText(), "Rent 16%");
    EXPECT_FLOAT_EQ(balloon->getMaxPopupSize().width, 260.0f);
    // Moves time just past the two seconds, after which the balloon must have removed itself from
    // its parent.
    step(2.1f);
    EXPECT_EQ(parent->getChildren().size(), 1u);
}

TEST_F(SkillsTest, SkinsOfADrawAndCubeSkillCounts) {
    // The lookup goes from store row 3 to probability row 11, from there to card skin type 6, and
    // then to that type's skins by grade. Store row 4 has index -1, which ends the search at the
    // first step.
    skills->m_mapSkillStore[3] = SKILL_STORE_INFO{3, 11, 801, 1, 0, 0, 0};
    skills->m_mapSkillStore[4] = SKILL_STORE_INFO{4, -1, 802, 1, 0, 0, 0};
    SKILL_CARD_SKIN_PROBABILITY probability{};
    probability.nIndex = 11;
    probability.cardSkinType = 6;
    skills->m_mapCardSkinProbability[11] = probability;
    const auto skin = [](int uid, int value) {
        SKILL_CARD_SKIN row{};
        row.skillUID = uid;
        row.LuckyGrade = value;
        return row;
    };
    skills->m_mapCardSkin[6][3] = {skin(31, 3)};
    skills->m_mapCardSkin[6][1] = {skin(10, 0), skin(11, 2), skin(12, 5)};
    skills->m_mapCardSkin[6][5] = {skin(50, 9)};
    std::vector<int> uids;
    // The first argument is the least value, the second the store row. Grade 1 yields only 12, as
    // 10 has value 0 and 11 has 2; grade 3 yields 31. Skin 50 has value 9 but lies in grade 5.
    // Grade 3 was filled first, yet grade 1 leads the result.
    for (const SKILL_CARD_SKIN& row : cUtil::GetSkillCardSkinVectorBy(3, 3)) uids.push_back(row.skillUID);
    EXPECT_EQ(uids, (std::vector<int>{12, 31})) << "grades 1..4 in order, value non-zero and at least 3";
    EXPECT_TRUE(cUtil::GetSkillCardSkinVectorBy(0, 4).empty()) << "negative probability index";
    // Store row 5 doesn't exist; the result is empty, as with the negative index.
    EXPECT_TRUE(cUtil::GetSkillCardSkinVectorBy(0, 5).empty());

    tables->m_mapGetItemCount[801] = _stGetItemCount{801, 4, {0, 0, 0, 0}};
    // Store row 3 leads to accessory 801 and its count of 4; the entries -4 and 4 add nothing to
    // the sum.
    EXPECT_EQ(cUtil::GetCubeSkillCount({3, -4, 4}), 4) << "store 4's accessory has no row";
    EXPECT_EQ(cUtil::GetCubeSkillCount({}), 0);
}

TEST_F(SkillsTest, TheDiceBookMatchesEachOwnedDiceOnce) {
    loadItems({Item(10001, 3), Item(10002, 3), Item(10003, 3)});
    addDice(10001, [](int) { return std::vector<int>{0, 0, 3}; });
    tables->m_mapDiceBook[10001] = _DiceBook{10001, 5, 1};
    tables->m_mapDiceBook[10002] = _DiceBook{10002, 9, 1};
    // The last field is 0 here and 1 in the other two rows; this dice appears in none of the lists
    // below.
    tables->m_mapDiceBook[10003] = _DiceBook{10003, 7, 0};
    stTARNEL_ITEM dice{};
    // The owned id is wider than 32 bits. The book entry carries only its low word, so 0x100000005
    // shows up as 5.
    dice.OwnedItemUID = 0x100000005LL;
    dice.ItemInfoUID = 10001;
    inventory()->AddItem(&dice);

    // The dice's value 3 is multiplied by 10000000 and 5 fills the low digits, so the smaller
    // number can only decide between equal values. The last argument negates the result, as the
    // next line shows.
    EXPECT_EQ(cUtil::GetDiceBookSortValue(INVENTORY_SORT_DICE_CP, tables->m_mapDiceBook[10001], false), 30000005);
    EXPECT_EQ(cUtil::GetDiceBookSortValue(INVENTORY_SORT_DICE_LATEST, tables->m_mapDiceBook[10001], true), -5);
    EXPECT_EQ(cUtil::GetDiceBookSortValue(INVENTORY_SORT_DICE_LEVEL, tables->m_mapDiceBook[10001], false), 0);
    const auto book = [](int sortType, bool negate) {
        std::vector<_UserDiceBook> out;
        // Returns each row as dice, owned id and sequence; an owned id of 0 marks a dice the
        // player doesn't have, which is listed all the same.
        cUtil::getDiceBookIst(out, sortType, negate);
        std::vector<std::vector<int>> rows;
        for (const _UserDiceBook& row : out) rows.push_back({row.nDiceItemID, row.nOwnedDice, row.nSequence});
        return rows;
    };
    // Larger sort values come first: 9 before 5. Negation turns this round, as -5 is larger than
    // -9. By CP the owned dice leads with 30000005 despite its smaller sequence.
    EXPECT_EQ(book(INVENTORY_SORT_DICE_LATEST, false), (std::vector<std::vector<int>>{{10002, 0, 9}, {10001, 5, 5}}));
    EXPECT_EQ(book(INVENTORY_SORT_DICE_LATEST, true), (std::vector<std::vector<int>>{{10001, 5, 5}, {10002, 0, 9}}));
    EXPECT_EQ(book(INVENTORY_SORT_DICE_CP, false), (std::vector<std::vector<int>>{{10001, 5, 5}, {10002, 0, 9}}));
}

TEST_F(SkillsTest, Comparators) {
    _ITEM_INFO a{}, b{};
    a.displayOrder = 1;
    b.displayOrder = 2;
    EXPECT_TRUE(_compareItemListDisplayOrder(&a, &b));
    EXPECT_FALSE(_compareItemListDisplayOrder(&b, &a));
    // A null pointer gives false instead of being read, so the comparator can be handed lists with
    // empty entries.
    EXPECT_FALSE(_compareItemListDisplayOrder(nullptr, &b));

    EXPECT_TRUE(CompareLuckyItemNotFound({1, 3, 9, 0}, {2, 2, 1, 0})) << "higher grade first";
    EXPECT_TRUE(CompareLuckyItemNotFound({1, 3, 1, 0}, {2, 3, 2, 0})) << "then lower display order";
    // Rows that tie on grade and display order must compare false, since std::sort requires that
    // neither of two equal elements precedes the other.
    EXPECT_FALSE(CompareLuckyItemNotFound({1, 3, 1, 5}, {2, 3, 1, 0})) << "the fourth field is not compared";

    OWNED_SKILL_INFO record{};
    record.ownedSkillUID = 40;
    // The record is reused with a new id, so each item must have kept its own: the checks below
    // need 40 and 30 to stay apart.
    cSkillItem* high = inventory()->AddSkillItem(&record);
    record.ownedSkillUID = 30;
    cSkillItem* low = inventory()->AddSkillItem(&record);
    // The higher rating wins whatever the ids are; at equal ratings the larger owned id comes
    // first. A missing item gives false.
    EXPECT_TRUE(CompareEquipRating({5, low}, {4, high}));
    EXPECT_TRUE(CompareEquipRating({5, high}, {5, low}));
    EXPECT_FALSE(CompareEquipRating({5, nullptr}, {5, low}));

    // Each sort item holds purchasable, price, luck, discount and key. Sort type 0 compares
    // prices, 1 luck and 2 discounts; order 1 puts the smaller value first, 0 the larger.
    struct Row {
        int sortType, sortOrder;
        stMileageItemSort a, b;
        bool aFirst;
    } rows[] = {
        {0, 1, {false, 1, 0, 0, 1}, {true, 9, 0, 0, 2}, false},  // purchasable first
        {0, 1, {true, 1, 0, 0, 1}, {true, 9, 0, 0, 2}, true},    // cheaper first
        {0, 0, {true, 1, 0, 0, 1}, {true, 9, 0, 0, 2}, false},   // dearer first
        {1, 0, {true, 1, 7, 0, 1}, {true, 9, 3, 0, 2}, true},    // more luck first
        {2, 1, {true, 1, 7, 4, 1}, {true, 9, 3, 2, 2}, false},   // less discount first
        {2, 1, {true, 1, 7, 2, 5}, {true, 9, 3, 2, 2}, true},    // then the larger key
    };
    for (const Row& row : rows) {
        // The comparator has no parameter for the sort mode and reads it from static fields of the
        // shop popup. They are set anew for each row and go back to 0 after the loop.
        cMileageShopPopup::m_sortType = row.sortType;
        cMileageShopPopup::m_sortOrder = row.sortOrder;
        EXPECT_EQ(sortMileageItem(row.a, row.b), row.aFirst) << row.sortType << "/" << row.sortOrder;
    }
    cMileageShopPopup::m_sortType = 0;
    cMileageShopPopup::m_sortOrder = 0;
}

TEST_F(SkillsTest, ViewCountsAndOwnedItemValues) {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // The count lives in the stored user settings, so the test starts it from 0 and deletes the
    // key at the end.
    store->setIntegerForKey("collectDiceViewCount", 0);
    EXPECT_TRUE(cUtil::GetIsShowBalloonForType(3));
    cUtil::SetViewCollectionCountForType(3);
    cUtil::SetViewCollectionCountForType(3);
    // Type 9 must not touch the dice count: it stays at the 2 from the two calls for type 3, at
    // which the balloon is no longer shown.
    cUtil::SetViewCollectionCountForType(9);
    EXPECT_EQ(store->getIntegerForKey("collectDiceViewCount", 0), 2);
    EXPECT_FALSE(cUtil::GetIsShowBalloonForType(3));
    // One more view would overflow a signed int, which is undefined in C++; the count has to stay
    // at the maximum.
    store->setIntegerForKey("collectDiceViewCount", std::numeric_limits<int>::max());  // a damaged file's count
    cUtil::SetViewCollectionCountForType(3);
    EXPECT_EQ(store->getIntegerForKey("collectDiceViewCount", 0), std::numeric_limits<int>::max());
    store->deleteValueForKey("collectDiceViewCount");

    addCharacter(5, 10, {{1, 10}, {0, 0}, {2, 20}});
    loadItems({Item(50001, 2, 5), Item(10001, 3), Item(60001, 4)});
    addDice(10001, [](int level) { return std::vector<int>{0, 0, level}; });
    inventory()->AddCardItem(new cCardTarnelItem(3, 50001, 1));
    int32_t abilities[13];
    // The card has owned id 3 and level 1. The last argument chooses between the maximum, 20 for
    // ability 2, and the value at the card's level, 2. An id that isn't owned returns false.
    ASSERT_TRUE(cUtil::GetCardAbillityForOwnedUID(abilities, 3, true));
    EXPECT_EQ(abilities[2], 20);
    ASSERT_TRUE(cUtil::GetCardAbillityForOwnedUID(abilities, 3, false));
    EXPECT_EQ(abilities[2], 2);
    EXPECT_FALSE(cUtil::GetCardAbillityForOwnedUID(abilities, 4, false));
    // The results start at -1, so the 10 and 20 must have been written by the call. They are the
    // card's maxima, reached at level 10.
    int luck = -1, discount = -1;
    EXPECT_NE(cUtil::GetCardPointFromItemUID(10, 50001, luck, discount), nullptr);
    EXPECT_EQ(luck, 10);
    EXPECT_EQ(discount, 20);
    EXPECT_EQ(cUtil::GetCardPointFromItemUID(10, 10001, luck, discount), nullptr) << "not a card";

    stTARNEL_ITEM dice{};
    dice.OwnedItemUID = 8;
    dice.ItemInfoUID = 10001;
    dice.EnchantNum = 4;
    // The dice table returns the level as ability 2, so enchant number 4 gives 4. The cast on the
    // next line is needed to choose the item overload for a null pointer, which counts as 0.
    EXPECT_EQ(cUtil::GetDiceCP(inventory()->AddItem(&dice)), 4);
    EXPECT_EQ(cUtil::GetDiceCP(static_cast<cTarnelItem*>(nullptr)), 0);
    EXPECT_EQ(cUtil::GetEquippedCostumeCP(), 0);

    OWNED_SKILL_INFO record{};
    record.ownedSkillUID = 12;
    record.SkillUID = 801;
    inventory()->AddSkillItem(&record);
    // The skill row is added after the owned item, so the grade has to be looked up at the time of
    // the call, from owned id 12 through skill 801. An unknown owned id gives -1.
    addSkill(801, {}).itemGrade = 3;
    EXPECT_EQ(cUtil::GetSkillGradeBy(12), 3);
    EXPECT_EQ(cUtil::GetSkillGradeBy(13), -1);
}

}  // namespace

namespace {

TEST_F(SkillsTest, CubeLinksFollowTheCubeTimeAndRewardRows) {
    // Cube item 4001 has cube id 31, whose time row names reward group 8.
    stCubeData cube{};
    // The links run over three tables: item 4001 is found by nCubeId and yields nKey 31, the time
    // row with nCubeId 31 names group 8, and the reward rows with nKey 8 give the results. The
    // time row's own key 1 plays no part.
    cube.data.nKey = 31;
    cube.data.nCubeId = 4001;
    _CUBE_TIME_INFO time{};
    time.nKey = 1;
    time.nCubeId = 31;
    time.rewardGropuIndex = 8;
    // A reward row names an item, a skill or both; the skill is stored in reserved16. Values of 0
    // and -1 stand for no skill, and item 0 for no item.
    const auto reward = [](int key, int item, int skill) {
        _CUBE_REWARD_INFO row{};
        row.nKey = key;
        row.nReward = item;
        row.reserved16 = skill;
        return row;
    };
    ASSERT_TRUE(writeRecords("Data/CubeData.dat", std::vector<stCubeData>{cube}));
    ASSERT_TRUE(writeRecords("Data/CubeTime.dat", std::vector<_CUBE_TIME_INFO>{time}));
    ASSERT_TRUE(writeRecords("Data/CubeReward.dat", std::vector<_CUBE_REWARD_INFO>{reward(8, 501, 0), reward(9, 502, 0),
                                                                                    reward(8, 0, 801), reward(8, 503, -1)}));
    // The capture surrounds the load to keep its messages about absent tables out of the test
    // output; the captured lines are dropped.
    Q7LogCapture::Start();
    tables->getTarnelItem()->load();  // the other tables are missing here
    Q7LogCapture::Stop();
    // The leading 7 shows that results are appended and earlier content survives. Item 502 is left
    // out because its row belongs to group 9.
    std::vector<int> out = {7};
    EXPECT_EQ(cUtil::GetCubeLinkItemID(4001, out), 4001);
    EXPECT_EQ(out, (std::vector<int>{7, 501, 503}));
    out.clear();
    EXPECT_EQ(cUtil::GetCubeLinkSkillID(4001, out), 4001);
    EXPECT_EQ(out, (std::vector<int>{801}));
    out.clear();
    // The return value is the item id passed in, even for an unknown cube, so it doesn't tell
    // whether links were found; only the list does.
    EXPECT_EQ(cUtil::GetCubeLinkItemID(4002, out), 4002);
    EXPECT_TRUE(out.empty()) << "an unknown cube";
}

}  // namespace
