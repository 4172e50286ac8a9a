// @file The ability-effect announcement texts by kind, read from a real string-table file, and the lobby's buff
// summary over a real inventory, item and skill tables and the player's buff slots.
#include "text/SkillClientHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "data/UserBuffInfo.h"
#include "data/cCardTarnelItem.h"
#include "host/render/Q7FileUtils.h"
#include "support/ScopedTempDir.h"
#include "tests/data/ModelFixture.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"

namespace {

// Feeds the two skill text helpers from real table files and checks what they write into the
// caller's object. This fixture loads a one-entry string table and points the global table at it;
// a later fixture sets up items, skills and an inventory and points the global state at them.
// Because the helpers read those globals, each fixture sets them before a test and resets them
// after it. A helper without its data either leaves the text as it was or reports that there is no
// summary.
class AbilityEffectStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::FileEntry entry;
        entry.key = "s6322";
        entry.text = "Toll -##DISCOUNTPER##% (##DISCOUNTGOLD##)";
        const std::string bytes = fixture::CurrentFormat({{entry}});
        FILE* file = std::fopen((dir.path() + "/ADD_ALL_EX").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        // The search path has to be known before the load below, which names the file without its
        // folder.
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        saved = gStrTable;
        ASSERT_TRUE(table.load("ADD_ALL_EX"));
        gStrTable = &table;
    }
    void TearDown() override {
        // The table is a member and dies with the fixture, so the global must stop pointing at it
        // first.
        gStrTable = saved;
        Q7FileUtils::ClearSearchPath();
    }
    testsupport::ScopedTempDir dir;
    cStringTable table;
    cStringTable* saved = nullptr;
};

}  // namespace

TEST_F(AbilityEffectStringTest, KindsAnnounceTheirTextAndTheOthersLeaveItAsItWas) {
    // A loaded table answers a key it lacks with the key itself, so each kind shows which key it asked for.
    const char* keys[13] = {nullptr, "s6320", "s6323", "s6321", "s6324", "s6319", "s6325",
                            nullptr, nullptr, nullptr, nullptr, "s6326", nullptr};
    // The loop starts one below and ends one above the 13 entries, so kinds outside the range are
    // tried too.
    for (int kind = -1; kind <= 13; ++kind) {
        Q7String text("before");
        GetAbilityEffectString(text, kind);
        // The range is tested first, so keys is not read at -1 or 13. Kind 0 has no entry in the
        // array because its text is in the table, and that text comes back with its markers still
        // in place.
        const bool known = kind >= 0 && kind < 13 && (kind == 0 || keys[kind]);
        const std::string expected = !known ? "before" : kind == 0 ? "Toll -##DISCOUNTPER##% (##DISCOUNTGOLD##)" : keys[kind];
        EXPECT_EQ(expected, std::string(text.c_str())) << kind;
    }
}

TEST(AbilityEffectString, WithoutAStringTableTheTextStays) {
    cStringTable* saved = gStrTable;
    gStrTable = nullptr;
    Q7String text("before");
    // Kind 0 has a text when a table is loaded, so only the null table can be why "before" stays.
    GetAbilityEffectString(text, 0);
    EXPECT_EQ("before", std::string(text.c_str()));
    // Reached even when a check above fails, because EXPECT, unlike ASSERT, does not leave the
    // test.
    gStrTable = saved;
}

// ---- The lobby's buff summary ----

namespace {

/// Character card 1001 (character type 5, maximum level 10) whose abilities 7, 8 and 12 grow, owned as uid 900
/// at level 4; skill 70 grants abilities 8 and 10, skill 71 ability 3 only.
class UserBuffInfoTest : public modeltest::ItemTablesTest {
protected:
    void SetUp() override {
        ItemTablesTest::SetUp();
        gGlobal = global;
        // Type 5 gets an ability row below and type 6 none, so item 1002 stands for a card that
        // has an item row but no abilities.
        _ITEM_INFO row = ContentDataSet::Item(1001, 2), untabled = ContentDataSet::Item(1002, 2);
        row.characterType = 5, untabled.characterType = 6;
        serveItems({row, untabled});
        std::vector<_LEVELUP_COST_TABLE> costs;
        for (int level = 1; level <= 10; ++level) costs.push_back(_LEVELUP_COST_TABLE{2, level, level, 0});
        std::vector<_CARD_GROWTH_TYPE> growth = {Growth(1, 7, 10, 100), Growth(1, 8, 1, 10), Growth(4, 12, 40, 90),
                                                 Growth(1, 3, 50, 50)};
        _CARD_ABILITY_TABLE_INFO card{};
        // The ids tie the tables together: character type 5 leads to this row, which names growth
        // group 200 and cost table 2, and the costs cover each level from 1 to 10.
        card.characterType = 5, card.maxLevel = 10, card.growthTypeId = 200, card.levelCostTableId = 2;
        ASSERT_TRUE(items.LoadCardAbilityInfo(serve("LevelupCost.dat", costs).c_str(),
                                              serve("GrowthType.dat", growth).c_str(),
                                              serve("CardAbility.dat", std::vector<_CARD_ABILITY_TABLE_INFO>{card})
                                                  .c_str()));
        SKILL_UID_INFO gold{}, other{};
        gold.skillUID = 70, gold.ability[8] = 5, gold.ability[10] = 7;
        other.skillUID = 71, other.ability[3] = 9;
        SKILL_TYPE_INFO type{};
        type.skillType = 1;
        ASSERT_EQ(1, skills.LoadSkillTypeList(serve("SkillType.dat", std::vector<SKILL_TYPE_INFO>{type}).c_str()));
        ASSERT_EQ(1, skills.LoadSkillUIDList(serve("SkillUID.dat", std::vector<SKILL_UID_INFO>{gold, other}).c_str()));
    }
    void TearDown() override {
        // Cleared before the base class takes its objects down, so that the global does not point
        // at a state that is gone.
        gGlobal = nullptr;
        ItemTablesTest::TearDown();
    }
    // Each row belongs to group 200. The value starts at valueOpen on the opening level and
    // reaches valueMax at the card's maximum level.
    static _CARD_GROWTH_TYPE Growth(int openLevel, int ability, int valueOpen, int valueMax) {
        _CARD_GROWTH_TYPE row{};
        row.growthTypeId = 200, row.openLevel = openLevel, row.abilityIndex = ability;
        row.valueOpen = valueOpen, row.valueMax = valueMax;
        return row;
    }
    void equipCard() {
        global->getInventory()->AddCardItem(new cCardTarnelItem(900, 1001, 4));
        // A card counts as equipped when this uid matches an owned one; adding it to the inventory
        // is not enough.
        player().stCharInfo.ownedItemUID = 900;
    }
    // A slot is live when its uid is not 0 and its end lies after kNow; an end equal to kNow is
    // already over.
    void setSlot(int slot, int64_t uid, int skillUID, int64_t end) {
        player().skillBuffInfo[slot].ownedBuffUID = uid;
        player().skillBuffInfo[slot].skillUID = skillUID;
        player().skillBuffInfo[slot].limitDate = end;
    }
    USERINFO& player() { return global->GetMyPlayerInfo()->UI; }
};

}  // namespace

TEST_F(UserBuffInfoTest, TheLiveSlotsGiveOneBuffPerPositiveAbilityInSlotOrder) {
    setSlot(0, 0, 70, kNow + 100);   // empty slot
    setSlot(1, 11, 70, kNow);        // ends now: no longer live
    setSlot(2, 12, 99, kNow + 100);  // no skill record
    setSlot(3, 13, 71, kNow + 50);
    setSlot(4, 14, 70, kNow + 100);
    // Filled beforehand, so a call that appended instead of replacing would return six entries.
    std::vector<BuffInfo> buffs(3);
    global->GetBuffInfo(buffs);
    ASSERT_EQ(3u, buffs.size());
    // Slot 3 comes first with ability 3, then slot 4 with its abilities 8 and 10 in rising order.
    const int expected[3][2] = {{3, 9}, {8, 5}, {10, 7}};
    const int64_t ends[3] = {kNow + 50, kNow + 100, kNow + 100};
    for (size_t i = 0; i < buffs.size(); ++i) {
        EXPECT_EQ(expected[i][0], buffs[i].id) << i;
        EXPECT_EQ(expected[i][1], buffs[i].value) << i;
        EXPECT_EQ(ends[i], buffs[i].endTime) << i;
    }
    global->getInventory()->setSkillManager(nullptr);
    global->GetBuffInfo(buffs);
    EXPECT_TRUE(buffs.empty()) << "without skill tables";
}

TEST_F(UserBuffInfoTest, TheEquippedCardsAbilitiesAndTheLiveSlotsAddUp) {
    equipCard();
    setSlot(0, 13, 71, kNow + 50);   // ability 3 only: not a lobby buff
    setSlot(1, 14, 70, kNow + 100);  // abilities 8 and 10
    setSlot(2, 15, 70, kNow - 1);    // expired
    UserBuffInfo buffs;
    EXPECT_TRUE(GetUserBuffInfo(buffs));
    // Level 4 of 10: 10 + (90 / 9) * 3, 1 + (9 / 9) * 3 and the open value of ability 12.
    EXPECT_EQ(40, buffs.GetBuffInfo(7)->value);
    // The card gives 4 and the live slot 5. The expired slot holds the same skill and would make
    // it 14.
    EXPECT_EQ(4 + 5, buffs.GetBuffInfo(8)->value);
    EXPECT_EQ(kNow + 100, buffs.GetBuffInfo(8)->endTime);
    // Ability 9 has an entry with value 0, while ability 3 has none at all, although both the card
    // and a live slot grant it.
    EXPECT_EQ(0, buffs.GetBuffInfo(9)->value);
    EXPECT_EQ(7, buffs.GetBuffInfo(10)->value);
    EXPECT_EQ(40, buffs.GetBuffInfo(12)->value);
    EXPECT_EQ(nullptr, buffs.GetBuffInfo(3));
}

TEST_F(UserBuffInfoTest, WithoutTheEquippedCardOrItsItemRowThereIsNoSummary) {
    setSlot(0, 14, 70, kNow + 100);
    UserBuffInfo none;
    EXPECT_FALSE(GetUserBuffInfo(none)) << "no card equipped";
    EXPECT_FALSE(none.HaveBuff()) << "the slots are not added either";

    // Item 4242 has no row in the item table, so the equipped card is found but its character type
    // is not.
    global->getInventory()->AddCardItem(new cCardTarnelItem(901, 4242, 4));
    player().stCharInfo.ownedItemUID = 901;
    EXPECT_FALSE(GetUserBuffInfo(none)) << "a card without an item row";

    global->getInventory()->AddCardItem(new cCardTarnelItem(902, 1002, 4));
    player().stCharInfo.ownedItemUID = 902;
    UserBuffInfo fromSlots;
    EXPECT_TRUE(GetUserBuffInfo(fromSlots)) << "a card without ability rows still shows the slots";
    EXPECT_EQ(5, fromSlots.GetBuffInfo(8)->value);

    gGlobal = nullptr;
    UserBuffInfo noGlobal;
    EXPECT_FALSE(GetUserBuffInfo(noGlobal));
}

TEST_F(UserBuffInfoTest, ACardWithoutLobbyAbilitiesAndNoSlotsHasNoBuff) {
    equipCard();
    // The lowest opening level is 1, so at level 0 no ability is open, and with no slot set
    // nothing else can add a buff.
    global->getInventory()->GetCardItem(900)->GetHaveItem()->nUpgradeLevel = 0;  // below every open level
    UserBuffInfo buffs;
    EXPECT_FALSE(GetUserBuffInfo(buffs));
}
