// @file Tests of the story UI helpers: the stage reward's fields, its bonus rewards and name, and taking a
// pending story reward from the mailbox.
#include "story/STORYMODE.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "host/render/Q7FileUtils.h"
#include "social/cMailBox.h"
#include "tests/lobby/LobbyMessageFixture.h"
#include "tests/story/StoryFixture.h"
#include "tests/support/ScopedTempDir.h"
#include "text/cStringTable.h"
#include "ui/cNavigationSystem.h"

using namespace STORYMODE;

namespace {

/// The item tables with the story boxes and the items open to the test.
class ItemTables : public cTarnelItemManager {
public:
    using TarnelItemManager::m_mapItemInfo;
    using TarnelItemManager::m_mapStoryModeBox;
};

// Gives the tests item tables they can fill directly, and builders for rewards, star boxes, items
// and queued mails.
class StoryUiTest : public storytest::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The tables come from the base SetUp, so that must run first. The holder takes ownership
        // of the new object, so TearDown must not delete it.
        itemTables = new ItemTables();
        tables->setTarnelItem(itemTables);
    }
    void TearDown() override {
        // The mailbox, the navigation system and the global's flags outlive a single test. They
        // are reset here so that a queued mail or a set flag cannot change the next test, and the
        // base is torn down last.
        cNavigationSystem::purgeSharedClass();
        cMailBox::purgeSharedClass();
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setSkipEffectbyMail(false);
        global->setIsDirectRecieve(false);
        global->m_stDirectGetMailBoxInfo = {};
        StoryFixture::TearDown();
    }
    ItemTables* items() { return itemTables; }
    /// A reward whose bonus k has currency type 10 + k, value 20 + k, item 30 + k and experience 40 + k, written
    /// at the held record's byte offsets.
    static STORY_MODE_REWARD reward(int starBox) {
        STORY_MODE_REWARD row{};
        // Copying bytes makes the layout itself the thing under test: the accessors must find the
        // values at these offsets, whatever the struct's members are called.
        auto put = [&row](size_t at, int32_t v) { std::memcpy(reinterpret_cast<char*>(&row) + at, &v, 4); };
        put(20, starBox);
        // Four arrays of three 4-byte numbers follow one another. For k = 1, type 11 goes to byte
        // 28, value 21 to 40, item 31 to 52 and experience 41 to 64.
        for (int k = 0; k < 3; ++k) {
            put(24 + 4 * k, 10 + k);
            put(36 + 4 * k, 20 + k);
            put(48 + 4 * k, 30 + k);
            put(60 + 4 * k, 40 + k);
        }
        return row;
    }
    void addStarBox(int box, int item) {
        // The box is created on first use, and further calls with the same number append to its
        // rows, so the order of the calls is the order of the items.
        STORY_MODE_BOX_PROBABILITY& group = items()->m_mapStoryModeBox[box];
        group.nIndex = box;
        group.rows.push_back({box, item, 100});
    }
    void addItem(int id, int type, int characterType, const char* nameKey = "") {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.itemType = type;
        row.characterType = characterType;
        // At most size - 1 characters are copied into a zeroed row, so even a key that is too long
        // stays terminated.
        std::strncpy(row.nameKey, nameKey, sizeof row.nameKey - 1);
        items()->m_mapItemInfo[id] = row;
    }
    /// A mail of the uid holding the item (0: none) or the currency, queued as a story reward.
    static void queueMail(int64_t uid, int item, int currencyType) {
        _MailBoxInfo mail{};
        mail.mailUID = uid;
        mail.itemInfoUID = item;
        mail.currencyType = currencyType;
        // This differs from the 133 used for the queue entry below, so a 133 found later in the
        // received slot cannot have been copied from the mail.
        mail.logkind = 7;
        cMailBox::sharedClass()->AddMailboxInfo(mail);
        // Taking a reward needs both parts: the mail itself and this queue entry with the same
        // uid.
        cNavigationSystem::sharedClass()->AddDirectRewardVector(1, 133, uid);
    }

    ItemTables* itemTables = nullptr;  ///< owned by the table holder
};

TEST_F(StoryUiTest, TheRewardsBonusFieldsAreReadAtTheirOffsets) {
    // The tens digit tells the field and the units digit the bonus, so an accessor reading the
    // wrong array or index gives a visibly different number.
    const STORY_MODE_REWARD row = reward(77);
    EXPECT_EQ(row.starRatioIndex(), 77);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(row.bonusCurrencyType(k), 10 + k);
        EXPECT_EQ(row.bonusCurrencyValue(k), 20 + k);
        EXPECT_EQ(row.bonusItem(k), 30 + k);
        EXPECT_EQ(row.bonusExp(k), 40 + k);
    }
}

TEST_F(StoryUiTest, ABonusRewardIsPossibleWithACurrencyAnExperienceOrAnItem) {
    // The kind is the bonus index. In the first three rows a single field is 0 and the others are
    // -1, which shows that any one of them suffices and that 0 counts as present. With all three
    // at -1 there is no reward.
    const struct {
        int type, exp, item, kind;
        bool possible;
    } cases[] = {{0, -1, -1, 0, true},  {-1, 0, -1, 1, true},  {-1, -1, 0, 2, true},
                 {-1, -1, -1, 0, false}, {0, 0, 0, 3, false},  {0, 0, 0, -1, false}};
    for (const auto& c : cases) {
        STORY_MODE_REWARD row = reward(0);
        // Kinds 3 and -1 are not written, because their offsets would hit neighbouring fields: 24
        // + 4 * 3 = 36 is the first currency value, and 24 - 4 = 20 is the star box.
        if (c.kind >= 0 && c.kind <= 2) {
            std::memcpy(reinterpret_cast<char*>(&row) + 24 + 4 * c.kind, &c.type, 4);
            std::memcpy(reinterpret_cast<char*>(&row) + 60 + 4 * c.kind, &c.exp, 4);
            std::memcpy(reinterpret_cast<char*>(&row) + 48 + 4 * c.kind, &c.item, 4);
        }
        EXPECT_EQ(IsPossibleSpecialBonusReward(&row, c.kind), c.possible) << "kind " << c.kind << " type " << c.type;
    }
    EXPECT_FALSE(IsPossibleSpecialBonusReward(nullptr, 0));
}

TEST_F(StoryUiTest, TheRewardsNameIsItsStarBoxsFirstItem) {
    testsupport::ScopedTempDir texts("story_ui_texts");
    struct Restore {
        ~Restore() {
            cSingleton<cStringTable>::purgeSharedClass();
            Q7FileUtils::ClearSearchPath();
        }
    } restore;
    lobbytest::loadTexts(texts, {{"itm1", "Golden Dice"}});
    gStrTable = cSingleton<cStringTable>::sharedClass();
    addItem(50001, 3, 0, "itm1");  // ids below 10,000 are store ids
    addStarBox(9, 50001);
    // The second item has no row in the item tables, so the expected name can come only from the
    // first one.
    addStarBox(9, 50002);
    const STORY_MODE_REWARD row = reward(9);
    EXPECT_EQ(setItemName(&row, nullptr), "Golden Dice");
    // No box 8 was added, so this covers a reward whose box is missing, and the next call a null
    // reward.
    const STORY_MODE_REWARD noBox = reward(8);
    EXPECT_EQ(setItemName(&noBox, nullptr), "");
    EXPECT_EQ(setItemName(nullptr, nullptr), "");
}

TEST_F(StoryUiTest, APendingStoryRewardIsTakenByItsKind) {
    constexpr int kDeck = 60001, kDeckNoCharacter = 60002, kDice = 60003;
    addItem(kDeck, 1, 12);
    addItem(kDeckNoCharacter, 1, 0);
    addItem(kDice, 3, 0);
    const struct {
        const char* name;
        int item, currency;
        bool flag;
        // The answer and the taking are separate results: a deck without a character and a
        // currency 2 or 5 that was asked for are taken, yet the answer is false. The effect is
        // skipped only for the character deck.
        bool answer, taken, skipEffect, directReceive;
    } cases[] = {
        // A taken mail is received as a direct receive, which sets the flag again.
        {"character deck", kDeck, 0, false, true, true, true, true},
        {"deck without character", kDeckNoCharacter, 0, true, false, true, false, true},
        {"item of another type", kDice, 0, true, false, false, false, true},
        {"currency 2 when asked", 0, 2, true, false, true, false, true},
        {"currency 5 when asked", 0, 5, true, false, true, false, true},
        {"currency 2 not asked", 0, 2, false, false, false, false, true},
        {"currency 3", 0, 3, true, false, false, false, true},
    };
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case queues uid 4001, so an entry left by a case that takes nothing would
        // otherwise be found by the next one.
        cNavigationSystem::purgeSharedClass();
        cMailBox::purgeSharedClass();
        global->setSkipEffectbyMail(false);
        global->setIsDirectRecieve(true);
        // The slot is cleared so that a uid of 0 afterwards proves that nothing was received.
        global->m_stDirectGetMailBoxInfo = {};
        queueMail(4001, c.item, c.currency);

        EXPECT_EQ(SendtoreceiveReward(c.flag), c.answer);
        EXPECT_EQ(cNavigationSystem::sharedClass()->CheckHasDirectRewardVector(4001, 133), !c.taken);
        EXPECT_EQ(global->getSkipEffectbyMail(), c.skipEffect);
        EXPECT_EQ(global->getIsDirectRecieve(), c.directReceive);
        const MailBoxInfo slot = global->m_stDirectGetMailBoxInfo;  // packed: compared by value
        // EXPECT_EQ binds its arguments by reference, which packed fields do not allow, so they
        // are copied into locals first.
        const int64_t uid = slot.mailUID;
        const int32_t kind = slot.logkind, item = slot.itemInfoUID;
        if (c.taken) {
            EXPECT_EQ(uid, 4001);
            EXPECT_EQ(kind, 133);
            EXPECT_EQ(item, c.item);
        } else {
            EXPECT_EQ(uid, 0);
        }
    }
}

TEST_F(StoryUiTest, NoRewardOrNoMailTakesNothing) {
    EXPECT_FALSE(SendtoreceiveReward(true));
    cNavigationSystem::sharedClass()->AddDirectRewardVector(1, 133, 4002);  // no mail of that uid
    EXPECT_FALSE(SendtoreceiveReward(true));
    // An entry whose mail is missing stays queued after the failed attempt.
    EXPECT_TRUE(cNavigationSystem::sharedClass()->CheckHasDirectRewardVector(4002, 133));
    EXPECT_EQ(GetGuideSpecialBonusPopup(), nullptr);  // no game running
}

}  // namespace
