// @file Tests of the new-mark flags, the count badges, the lock buttons and the episode quests of cUtil.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cCubeItem.h"
#include "data/cMailBoxInfo.h"
#include "data/cTarnelItem.h"
#include "host/engine/UserDefault.h"
#include "items/cExchangeSystem.h"
#include "tests/items/ExchangeRows.h"
#include "lobby/cGNBManager.h"
#include "social/cMailBox.h"
#include "story/STORYMODE.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"
#include "support/StoryModeState.h"

namespace {

/// Counts presses of a button.
struct PressCounter : gfx::Ref {
    // The sender is not looked at, so the counter tells only how often the button's own callback
    // ran. A lock command that takes the callback's place leaves it at 0.
    void onPress(gfx::Ref*) { ++presses; }
    int presses = 0;
};

// Fixture for state that outlives a single test: stored flags, singletons and the inventory. SetUp
// empties what a test reads by default, and TearDown drops what it filled, so the expected counts
// hold in whatever order the tests run.
class MarksTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        CLocalizeManager::purgeSharedClass();
        store = gfx::UserDefault::getInstance();
        ASSERT_NE(store, nullptr);
        // These are the non-empty keys of the new-mark types. A true left in the store by an
        // earlier run would break the check that the flags are false by default.
        for (const char* key : {"isNewLuckyItem", "isNewDiceItem", "isNewJewelBox", "isNewIngameTutorial",
                                "isNewCardExchange"})
            store->deleteValueForKey(key);
    }
    // The order matters. The inventory is emptied while the global state still exists, the
    // singletons go next, and the base fixture is torn down last because the tables under it serve
    // all of them.
    void TearDown() override {
        // The instance is fetched with getInstance and checked for null, since a test may end
        // without having a global state. The helper inventory() uses sharedClass instead and
        // relies on getting one.
        if (cGlobal* global = cSingleton<cGlobal>::getInstance()) {
            if (cInventory* inventory = global->getInventory()) inventory->ClearInven();
        }
        cSingleton<cMailBox>::purgeSharedClass();
        cSingleton<cExchangeSystem>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        cSingleton<cGNBManager>::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
        // The mail objects belong to the fixture and are deleted only after the mailbox is purged,
        // so they outlive the box that was given their records.
        for (cMailBoxInfo* mail : mails) delete mail;
        UtilTablesFixture::TearDown();
    }
    cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    /// Sets a regional function's server switch and unlock level through a switch document.
    void setFunction(int id, bool on, int limitLevel) {
        // The switch goes in the way a server document would, not by writing to the function
        // table. For id 47, on, level 30, the text is an object under that function's own key
        // holding "Enable":1 and "limitlevel":30.
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        const std::string key = localize->getFuncData(id).jsonKey;
        // A function without a key could not be addressed in the document. A failed ASSERT here
        // leaves only this helper, not the test that called it, so the caller runs on with the old
        // switch.
        ASSERT_FALSE(key.empty()) << id;
        const std::string json = "{\"" + key + "\":{\"Enable\":" + (on ? "1" : "0") +
                                 ",\"limitlevel\":" + std::to_string(limitLevel) + "}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(json.c_str())) << json;
    }
    /// A mission progress record.
    void addMission(int64_t seq, int missionId, int progress, int goal, int taken, int rewards) {
        // Only slot 0 of the progress and goal arrays is filled; the memset leaves the other slots
        // at zero. A mission is waiting when progress reaches the goal and fewer rewards are taken
        // than exist: 7 of 5 with 1 of 2 taken counts, 5 of 5 with 1 of 1 taken does not.
        _EVENT_USER_INFO_CL record;
        std::memset(&record, 0, sizeof(record));
        record.EVENT_SEQ = seq;
        record.ACCOMPLISH[0] = progress;
        record.CONDITION_OPTION[0] = goal;
        record.CURRENT_REWARD_COUNT = taken;
        record.MAX_REWARD_COUNT = rewards;
        record.Mission = missionId;
        ASSERT_NE(inventory()->AddEventUserInfo(&record), nullptr);
    }
    // The new flag is set explicitly in both directions, so a count does not depend on what
    // AddItem gives a fresh item. The result is null when the inventory refuses the record.
    cTarnelItem* addItem(int64_t uid, int itemId, bool isNew) {
        stTARNEL_ITEM record;
        std::memset(&record, 0, sizeof(record));
        record.OwnedItemUID = uid;
        record.ItemInfoUID = itemId;
        cTarnelItem* item = inventory()->AddItem(&record);
        if (item) item->setIsNew(isNew);
        return item;
    }
    // The returned object stays owned by the fixture through `mails`; callers pass on its record
    // and must not delete it.
    cMailBoxInfo* mail(int64_t uid) {
        _MailBoxInfo record;
        std::memset(&record, 0, sizeof(record));
        record.mailUID = uid;
        record.limitDatetime = 4000000000LL;
        cMailBoxInfo* info = new cMailBoxInfo();
        info->SetInfo(&record);
        mails.push_back(info);
        return info;
    }
    /// "spr/image.q7spr" with the badge "new_num" (40 x 20, "<text>num").
    void writeBadgeFile() {
        // The bound is 40 x 20, so its centre is (20, 10). The badge test relies on that size when
        // it expects the frame to end up centred on the node's origin.
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& badge = w.multiScene("new_num", 1000);
        badge.bound(0, {0, 0}, {40, 20});
        badge.track("<bound>", 4).setScript("<bound>", 0, 20, 40, 0);
        utiltest::TextTrack(badge, "<text>num", 0, 20, 40, 0);
        ASSERT_TRUE(writeSpr("spr/image.q7spr", w));
    }
    /// "spr/button.q7spr" with the multi-scene "ok" (100 x 40).
    void writeButtonFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.multiScene("ok", 1000).bound(0, {0, 0}, {100, 40});
        ASSERT_TRUE(writeSpr("spr/button.q7spr", w));
    }

    gfx::UserDefault* store = nullptr;
    // Owning raw pointers, filled by mail() and deleted in TearDown.
    std::vector<cMailBoxInfo*> mails;
};

// Key and function are independent of each other: types 0 and 14 have both, 9, 10 and 12 only a
// key, 1, 2, 5, 6 and 13 only a function. The rows -1 and 15 lie just outside the range 0 to 14
// and must give an empty key and -1.
TEST_F(MarksTest, NewMarkTypesKeepTheirFlagsUnderTheirKeys) {
    const struct {
        int type;
        const char* key;
        int function;
    } rows[] = {{-1, "", -1}, {0, "isNewLuckyItem", 25}, {1, "", 26}, {2, "", 31}, {3, "", -1}, {4, "", -1},
                {5, "", 23}, {6, "", 32}, {7, "", -1}, {8, "", -1}, {9, "isNewDiceItem", -1},
                {10, "isNewJewelBox", -1}, {11, "", -1}, {12, "isNewIngameTutorial", -1}, {13, "", 33},
                {14, "isNewCardExchange", 47}, {15, "", -1}};
    for (const auto& row : rows) {
        EXPECT_EQ(cUtil::GetNewIconKeyByType(row.type), row.key) << row.type;
        EXPECT_EQ(cUtil::GetNewIconFuncIDByType(row.type), row.function) << row.type;
        EXPECT_FALSE(cUtil::GetNewIconByType(row.type)) << "false by default: " << row.type;
    }

    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->SetNewIconType();
    cGNBManager* bars = cSingleton<cGNBManager>::sharedClass();
    // One call has three effects, checked in turn: the flag in the global map, the stored value
    // under the type's key, and a refresh of the bars.
    cUtil::SetNewIconByType(9, true);
    EXPECT_TRUE(global->getNewIconTypeMap()[9].isNew) << "the global state's flag follows";
    EXPECT_TRUE(store->getBoolForKey("isNewDiceItem", false));
    EXPECT_TRUE(cUtil::GetNewIconByType(9));
    EXPECT_EQ(bars->getUpdateNewCount(), 1) << "the bars refresh while a scene is current";
    cUtil::SetNewIconByType(9, false);
    EXPECT_FALSE(cUtil::GetNewIconByType(9));

    EXPECT_FALSE(global->getNewIconTypeMap()[9].isNew);
    // Type 3 has an empty key, so the map and the store part ways here: the map says true while
    // GetNewIconByType, which reads the stored value, still says false. The refresh count is 3
    // because each of the three SetNewIconByType calls adds one, whatever the value or the key.
    cUtil::SetNewIconByType(3, true);
    EXPECT_FALSE(cUtil::GetNewIconByType(3)) << "no key, nothing stored";
    EXPECT_TRUE(global->getNewIconTypeMap()[3].isNew) << "but the global state's flag is set";
    EXPECT_EQ(bars->getUpdateNewCount(), 3) << "the bars refresh all the same";
}

// A mark without a regional function is let through; one with a function follows both its switch
// and its unlock level.
TEST_F(MarksTest, NewMarksFollowTheirRegionalFunctionsAndTheNewDiceOptions) {
    EXPECT_TRUE(cUtil::CheckNewIconFuncOnOffByType(15)) << "above 14";
    EXPECT_TRUE(cUtil::CheckNewIconFuncOnOffByType(3)) << "no function";
    setFunction(25, true, 0);
    EXPECT_TRUE(cUtil::CheckNewIconFuncOnOffByType(0));
    setFunction(25, false, 0);
    EXPECT_FALSE(cUtil::CheckNewIconFuncOnOffByType(0));
    // The switch itself is on here, so the false answer comes from the level alone: 30 is required
    // and the player has 1.
    setFunction(47, true, 30);
    EXPECT_FALSE(cUtil::CheckNewIconFuncOnOffByType(14)) << "locked until level 30 (the player is level 1)";

    tables->setClientOption(20005, 4);
    tables->setClientOption(20007, 5);
    EXPECT_TRUE(cUtil::checkNewDice(20005));
    EXPECT_TRUE(cUtil::checkNewDice(20007));
    EXPECT_FALSE(cUtil::checkNewDice(20006));
}

// Fills every source first and reads the counts at the end, so that each type is also shown to
// ignore the entries meant for the others. The totals must equal the sums of their parts.
TEST_F(MarksTest, CountBadgesCountWhatIsWaiting) {
    // Missions by event sequence: daily (1xx,xxx,xxx), weekly (2xx,xxx,xxx), monthly (3xx,xxx,xxx); kind 4 (also
    // from 2^32 up) and non-missions are not counted, nor missions short of their goal or with every reward taken.
    addMission(100000001, 1, 5, 5, 0, 1);
    // Progress above the goal still counts, and one of two rewards is left to take. With the
    // record before it this makes the daily count 2.
    addMission(100000002, 2, 7, 5, 1, 2);
    addMission(100000003, 3, 4, 5, 0, 1);  // short of its goal
    addMission(100000004, 4, 5, 5, 1, 1);  // rewards all taken
    addMission(200000001, 5, 9, 1, 0, 1);
    addMission(300000001, 6, 1, 1, 0, 3);
    addMission(300000002, 7, 1, 1, 0, 3);
    addMission(400000001, 8, 1, 1, 0, 1);  // kind 4
    // The sum is 4394967301, whose low 32 bits are 100000005. The sequence must therefore be
    // sorted into its kind at 64 bits; cut to 32 it would raise the daily count from 2 to 3.
    addMission((int64_t{1} << 32) + 100000005, 10, 1, 1, 0, 1);  // kind 4, daily when cut to 32 bits
    // Sequence, progress and rewards would all qualify as daily. Only the mission id 0 keeps this
    // record out.
    addMission(100000009, 0, 1, 1, 0, 1);  // no mission

    // Item 20001 is counted as a card and 30001 as dice. Of the three cards, 11 and 13 are new and
    // 12 is not, which gives 2; item 14 gives the single new dice.
    loadItems({Item(20001, 2, 7), Item(30001, 3)});
    addItem(11, 20001, true);
    addItem(12, 20001, false);
    addItem(13, 20001, true);
    addItem(14, 30001, true);
    // The first cube is left as AddCubeItem makes it and counts as new. The second has its flag
    // taken away on the returned object, so the cube count stays 1.
    CUBE_INFO cube{31, 0, 0, 900, 1, 0};
    inventory()->AddCubeItem(&cube);
    CUBE_INFO seen{32, 0, 0, 900, 1, 1};
    inventory()->AddCubeItem(&seen)->setIsNew(false);

    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    // Of the four mails, 502 and 503 drop out of the gift count through their direct rewards of
    // kind 95 and 143. Mail 504 has a direct reward too, but of kind 90, and stays; with 501,
    // which has none, that makes 2. The 4 hearts come from the total set on the box, not from any
    // mail, so all mail is 6.
    for (int64_t uid : {501, 502, 503, 504}) box->AddMailboxInfo(*mail(uid)->GetInfo());
    box->setTotalReceiveSPCount(4);
    cSingleton<cNavigationSystem>::sharedClass()->AddDirectRewardVector(1, 95, 502);
    cSingleton<cNavigationSystem>::sharedClass()->AddDirectRewardVector(1, 143, 503);
    cSingleton<cNavigationSystem>::sharedClass()->AddDirectRewardVector(1, 90, 504);

    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Friend 42 gets type 4 and is not counted; 41 and 43 with type 1 make the expected 2.
    for (int64_t uid : {41, 42, 43}) {
        cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
        bookmark->getInfo()->friendUserUID = uid;
        bookmark->getInfo()->friendType = uid == 42 ? 4 : 1;
        (*global->getBookMarkFriend())[uid] = bookmark;
    }
    // Six exchange entries ready to claim, three of each group, and one in progress.
    itemstest::ExchangeRows exchangeRows(cSingleton<cGlobal>::sharedClass()->getServerTime());
    // Odd ids go to group 1 and even ids to group 2. Ids 80 to 85 have collected 2 and can be
    // claimed, three in each group, while 86 has collected 1 and is still in progress. The count
    // of 6 therefore needs both groups and must leave out 86.
    for (int id = 80; id <= 86; ++id) {
        exchangeRows.add({id, id, id % 2 ? 1 : 2});
        itemstest::ExchangeRows::setCollected(id, id == 86 ? 1 : 2);
    }
    // Called once the rows and their collected amounts are in place, so that the exchange system
    // starts from the finished set.
    cSingleton<cExchangeSystem>::sharedClass()->init();

    const struct {
        int type;
        int count;
        const char* what;
    } rows[] = {{eNewCountTypeDailyMission, 2, "daily"},
                {eNewCountTypeWeeklyMission, 1, "weekly"},
                {eNewCountTypeMonthlyMission, 2, "monthly"},
                {eNewCountTypeTotalMission, 5, "all missions"},
                {eNewCountTypeMailHeart, 4, "hearts"},
                {eNewCountTypeMailGift, 2, "gifts without a direct reward of kind 95 or 143"},
                {eNewCountTypeTotalMail, 6, "gifts and hearts"},
                {eNewCountTypeFriend, 2, "bookmark requests"},
                {eNewCountTypeMagicBean, 1, "new cubes"},
                {eNewCountTypeCard, 2, "new cards"},
                {eNewCountTypeExchange, 6, "exchange rewards of both groups"},
                {eNewCountTypeTotalCard, 8, "exchange and cards"},
                {eNewCountTypeMagicItem, 0, "no magic items"},
                {eNewCountTypeDice, 1, "new dice"},
                {0, 0, "type 0"},
                {15, 0, "type 15"}};
    for (const auto& row : rows) EXPECT_EQ(cUtil::getNewItemCount(row.type), row.count) << row.what;

}

// The count is driven through the heart total, as it can be set to any number without creating
// entries. The values 99 and 100 stand on either side of the change to "99+".
TEST_F(MarksTest, TheBadgeShowsTheCountAnd99PlusFrom100) {
    writeBadgeFile();
    gfx::Node* node = gfx::Node::create();
    gfx::Node* other = gfx::Node::create();
    lobby()->addChild(node);
    lobby()->addChild(other);
    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    const struct {
        int hearts;
        const char* text;
    } rows[] = {{1, "1"}, {99, "99"}, {100, "99+"}, {12345, "99+"}};
    // All rounds use the same node, so from the second on a badge is already there. It must be
    // found by its tag and given the new text; a second badge would make the child count 2.
    for (const auto& row : rows) {
        box->setTotalReceiveSPCount(row.hearts);
        cUtil::setNewItemCount(node, other, eNewCountTypeMailHeart);
        auto* badge = dynamic_cast<CCQ7UILayer*>(node->getChildByTag(cUtil::kNewCountBadgeTag));
        ASSERT_NE(badge, nullptr) << row.hearts;
        EXPECT_EQ(badge->getControlAsCCQ7Font("<text>num")->getText(), row.text) << row.hearts;
        EXPECT_FALSE(other->isVisible());
        EXPECT_EQ(node->getChildren().size(), 1u) << "one badge, reused";
        // The frame's anchor is its centre, drawn from (20, 10) at first; moved by half its size it is centred on
        // the node's origin.
        EXPECT_FLOAT_EQ(badge->getUINode()->getPositionX(), 0.0f);
        EXPECT_FLOAT_EQ(badge->getUINode()->getPositionY(), 0.0f);
    }
    box->setTotalReceiveSPCount(0);
    // The rounds above hid this node, so it is shown again by hand. The check after the call then
    // tells that a zero count does not hide it.
    other->setVisible(true);
    cUtil::setNewItemCount(node, other, eNewCountTypeMailHeart);
    EXPECT_EQ(node->getChildByTag(cUtil::kNewCountBadgeTag), nullptr) << "no count, no badge";
    EXPECT_TRUE(other->isVisible());
    // With no node to carry the badge the call must simply return.
    cUtil::setNewItemCount(nullptr, other, eNewCountTypeMailHeart);
}

// Three answers have to be kept apart: the state (1 on, 2 locked by level, 0 off), the locked
// flag, and the return value of setLockButton. They disagree when a function is off but has a
// level of 30: its state is 0, yet it is locked.
TEST_F(MarksTest, LockButtonsCarryTheirUnlockLevels) {
    loadTexts({{"mgi1535", "Lv.##LEVEL##"}, {"mg3049", "Opens at level ##LEVEL##"}});
    writeButtonFile();
    const struct {
        bool on;
        int limit;
        int state;
        bool locked;
        const char* what;
    } rows[] = {{true, 0, 1, false, "on"},
                {true, 30, 2, true, "locked until level 30"},
                {false, 30, 0, true, "off with a level above the player's"},
                {false, 0, 0, false, "off"}};
    for (const auto& row : rows) {
        setFunction(23, row.on, row.limit);
        // Neither -1 is an expected result, so a call that left one of the outputs unwritten would
        // fail the checks below.
        int state = -1;
        int level = -1;
        EXPECT_EQ(cUtil::isLockWithFuncID(23, &state, &level), row.locked) << row.what;
        EXPECT_EQ(state, row.state) << row.what;
        EXPECT_EQ(level, row.limit) << row.what;

        PressCounter counter;
        CCQ7MenuItemSpriteEx* button = CCQ7MenuItemSpriteEx::itemWithMultiSceneOfFile(
            (root() + "/spr/button.q7spr").c_str(), "ok", nullptr, nullptr, nullptr, &counter,
            static_cast<gfx::SEL_MenuHandler>(&PressCounter::onPress));
        ASSERT_NE(button, nullptr);
        // Button, lock and font get no parent in this test. The references keep them alive for the
        // length of the round.
        gfx::RefPtr<CCQ7MenuItemSpriteEx> hold(button);
        gfx::RefPtr<gfx::Node> lock(gfx::Node::create());
        gfx::RefPtr<CCQ7Font> font(CCQ7Font::fontWithFile(CCQ7UILayer::s_defaultFontName.c_str(), 20, 0));
        ASSERT_TRUE(font);
        // The return value says whether the state is other than 0, not whether the button is
        // locked. It is true for the function that is simply on, and false for the one that is off
        // with level 30, although that button is locked.
        EXPECT_EQ(cUtil::setLockButton(button, lock.get(), font.get(), 23, false), row.state != 0) << row.what;
        EXPECT_EQ(button->getIsLocked(), row.locked) << row.what;
        EXPECT_EQ(lock->isVisible(), row.locked) << row.what;
        EXPECT_EQ(font->isVisible(), row.locked) << row.what;
        // The level text is written in every case, also when the font stays hidden: a limit of 0
        // gives "Lv.0".
        EXPECT_EQ(font->getText(), "Lv." + std::to_string(row.limit)) << row.what;
        // Removes a notice left by the previous round. Without this the notice of the level-30 row
        // would still be found in the next row, which expects none.
        popups()->removeChildByTag(536, true);
        button->activate();
        // True only for the row that is on and locked until level 30. The row that is off with
        // level 30 looks locked but keeps its own callback, so its press is counted and no notice
        // appears.
        const bool lockCommand = row.locked && row.state != 0;
        EXPECT_EQ(counter.presses, lockCommand ? 0 : 1) << row.what << ": the lock command replaces the callback";
        EXPECT_EQ(button->getUserValue(), lockCommand ? row.limit : 0) << row.what;
        auto* notice = dynamic_cast<CCQ7UILayer*>(popups()->getChildByTag(536));
        EXPECT_EQ(notice != nullptr, lockCommand) << row.what << ": the press shows the lock notice";
        if (notice) {
            EXPECT_EQ(notice->getControlAsCCQ7Font("<text>body")->getText(), "Opens at level 30");
        }
    }
    // Function 23 still has the setting of the last row, off with level 0, so its state is 0 and
    // the result false. The null button, lock and font must be tolerated.
    EXPECT_FALSE(cUtil::setLockButton(nullptr, nullptr, nullptr, 23, true)) << "nothing to change, state 0";
}

// Builds one character's growth table on disk, then checks quest index, quest state and balloon
// against it. The steps depend on each other: the story record, the owned card and later the
// cleared story each change the answer for the same quest 501.
TEST_F(MarksTest, EpisodeQuestIndexesComeFromTheGrowthRows) {
    // Character type 7: 10 levels; an ability row from 1, a skill without episode from 3, episode 501 from 5,
    // episode 502 from 8 and special ability 8 from 2.
    std::vector<_LEVELUP_COST_TABLE> costs;
    // The first field, 70, is the id by which the card row below finds its level costs. The growth
    // rows carry the same number, and the card names both.
    for (int level = 1; level <= 10; ++level) costs.push_back(_LEVELUP_COST_TABLE{70, level, level, 0});
    auto growth = [](int open, int ability, int skill, int episode) {
        _CARD_GROWTH_TYPE row;
        std::memset(&row, 0, sizeof(row));
        row.growthTypeId = 70;
        row.openLevel = open;
        row.abilityIndex = ability;
        row.valueOpen = 1;
        row.valueMax = 10;
        row.skillUID = skill;
        row.episode = episode;
        return row;
    };
    const std::vector<_CARD_GROWTH_TYPE> rows = {growth(1, 0, 0, 0), growth(3, 0, 900, 0), growth(5, 0, 901, 501),
                                                 growth(8, 0, 902, 502), growth(2, 8, 0, 0)};
    _CARD_ABILITY_TABLE_INFO card;
    std::memset(&card, 0, sizeof(card));
    card.characterType = 7;
    card.maxLevel = 10;
    card.growthTypeId = 70;
    card.levelCostTableId = 70;
    ASSERT_TRUE(writeRecords("Data/LevelupCost.dat", costs));
    ASSERT_TRUE(writeRecords("Data/GrowthType.dat", rows));
    ASSERT_TRUE(writeRecords("Data/CardAbility.dat", std::vector<_CARD_ABILITY_TABLE_INFO>{card}));
    ASSERT_TRUE(tables->getTarnelItem()->LoadCardAbilityInfo("Data/LevelupCost.dat", "Data/GrowthType.dat",
                                                            "Data/CardAbility.dat"));
    const struct {
        int level, quest;
    } levels[] = {{1, -1}, {4, -1}, {5, 501}, {9, 501}, {-1, 501}};
    // The result is the first quest whose open level is reached, not the latest: at level 9 quest
    // 502 is open too, since 8, but 501 is returned. Level -1 is not compared as a level, or the
    // open level 5 would be out of reach.
    for (const auto& l : levels) EXPECT_EQ(cUtil::getEpisodeQuestIndex(7, l.level), l.quest) << l.level;
    EXPECT_EQ(cUtil::getEpisodeQuestIndex(8, 10), -1) << "no such character";

    // The story record marks quest 501 as cleared before any card is owned. The lock answers that
    // follow show that ownership is looked at ahead of the story.
    storytest::SetStageRecord(501, 0, 1);
    EXPECT_EQ(cUtil::getEpisodeQuestState(7, 501, 9), eEpisodeStateLock) << "no card owned, whatever the story";
    EXPECT_EQ(cUtil::getEpisodeAllQuestState(7, 9), eEpisodeStateLock);

    loadItems({Item(20007, 2, 7)});
    // Owning a card of character 7 is what turns the answers from a blanket lock into ones that
    // depend on level and story.
    stCARD_ITEM owned{77, 20007, 1, 1};
    ASSERT_NE(inventory()->AddCardItem(&owned), nullptr);
    const struct {
        int quest, level, state;
    } states[] = {{501, 9, eEpisodeStateClear},  {501, 4, eEpisodeStateLock}, {502, 7, eEpisodeStateLock},
                  {502, 8, eEpisodeStatePerforming}, {503, 9, eEpisodeStateNone}};
    // The level is tested before the story: quest 501 at level 4 is locked although its record
    // says cleared. Quest 502 changes from locked at 7 to performing at 8, its open level, and 503
    // has no growth row and so no state.
    for (const auto& st : states)
        EXPECT_EQ(cUtil::getEpisodeQuestState(7, st.quest, st.level), st.state) << st.quest << " at " << st.level;
    EXPECT_EQ(cUtil::getEpisodeAllQuestState(7, 9), eEpisodeStatePerforming) << "502 is open, not cleared";
    EXPECT_EQ(cUtil::getEpisodeAllQuestState(7, 6), eEpisodeStateClear) << "only 501 so far, cleared";
    // Quests that are not open yet are left out of the combined state. At level 4 that leaves
    // nothing, so the answer is None, whereas asking for 501 alone at that level gives Lock.
    EXPECT_EQ(cUtil::getEpisodeAllQuestState(7, 4), eEpisodeStateNone) << "no quest open yet";
    // Without its record quest 501 falls back from Clear to Performing, so the cleared state comes
    // from the story manager and not from the level.
    cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->ClearStageInfo();
    EXPECT_EQ(cUtil::getEpisodeQuestState(7, 501, 9), eEpisodeStatePerforming);

    // The balloon of the special ability that the anchor's tag names: 0, 1 the quests, 2 the level skill, 3 the
    // ability 8 row.
    loadTexts({{"s4223", "Bonus B ##VALUE##%"}, {"mg12032", " (from Lv.##LEVEL##)"}});
    gfx::Node* parent = gfx::Node::create();
    popups()->addChild(parent);
    gfx::Node* anchor = gfx::Node::create();
    anchor->setContentSize(gfx::Size(40, 20));
    // The tag selects the ability, counted from 0 in a list of four entries. Tag 3 is therefore
    // the last valid one, and the 9 used further down lies beyond the list.
    anchor->setTag(3);
    parent->addChild(anchor);
    cUtil::addBalloonSpecialDescription(anchor, 3, 20007, 1, parent, 3, 260.0f);
    // The anchor and the balloon. The balloon is appended to the parent, not to the anchor, which
    // is why it is taken from the back of the children.
    ASSERT_EQ(parent->getChildren().size(), 2u);
    auto* balloon = dynamic_cast<CCQ7ResizablePopupEx*>(parent->getChildren().back());
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getBodyText(), "Bonus B 10% (from Lv.2)") << "not open at level 1: its value at maximum";
    EXPECT_FLOAT_EQ(balloon->getMaxPopupSize().width, 260.0f);
    step(2.1f);
    EXPECT_EQ(parent->getChildren().size(), 1u) << "gone after 2 s";
    anchor->setTag(9);
    cUtil::addBalloonSpecialDescription(anchor, 3, 20007, 1, parent, 3, 260.0f);
    EXPECT_EQ(parent->getChildren().size(), 1u) << "no ability of that index";
    // The data manager is taken away only for the two calls below and must be put back, since the
    // fixture still works with its tables. The checks between are EXPECTs, which carry on after a
    // failure, so the restore is reached.
    cDataFileManager* held = cSingleton<cDataFileManager>::getInstance();
    cSingleton<cDataFileManager>::setInstance(nullptr);
    EXPECT_EQ(cUtil::getEpisodeQuestState(7, 501, 9), eEpisodeStateNone) << "no item tables";
    EXPECT_EQ(cUtil::getEpisodeQuestIndex(7, 9), -1);
    cSingleton<cDataFileManager>::setInstance(held);
}

// Here the quest states come from a ready list, with no card, growth table or story record. The
// entry's own isOpen flag takes the part of the cleared record.
TEST_F(MarksTest, EpisodeQuestStatesInASpecialAbilityList) {
    auto quest = [](int episode, int openLevel, bool open) {
        _stCharSpecialAbility e;
        e.abilityType = 13;
        e.abilityValue = 900 + episode;
        e.nOpenLevel = openLevel;
        e.nEpisodeNum = episode;
        e.isOpen = open;
        return e;
    };
    // An entry of type 14 that carries an episode number. Asking for quest 7 must still give None,
    // so the number alone does not make an entry a quest; its type has to be 13.
    _stCharSpecialAbility levelSkill;
    levelSkill.abilityType = 14;
    levelSkill.nEpisodeNum = 7;
    levelSkill.nOpenLevel = 1;
    const std::vector<_stCharSpecialAbility> list = {levelSkill, quest(1, 3, true), quest(2, 6, false)};
    const struct {
        int quest, level, state;
    } rows[] = {{1, 5, eEpisodeStateClear}, {2, 5, eEpisodeStateLock}, {2, 6, eEpisodeStatePerforming},
                {2, 9, eEpisodeStatePerforming}, {7, 9, eEpisodeStateNone}, {3, 9, eEpisodeStateNone}};
    // Quest 2 has isOpen false and open level 6: below 6 it is locked, from 6 on it is performing
    // and stays so at 9.
    for (const auto& r : rows)
        EXPECT_EQ(cUtil::getEpisodeQuestStateInList(list, r.quest, r.level), r.state) << r.quest << " at " << r.level;

    EXPECT_EQ(cUtil::getEpisodeAllQuestStateInList(list, 6), eEpisodeStatePerforming) << "quest 2 is open";
    EXPECT_EQ(cUtil::getEpisodeAllQuestStateInList(list, 5), eEpisodeStateClear) << "only quest 1, cleared";
    // A list whose only quest is still out of reach gives the same None as an empty list, not
    // Lock.
    EXPECT_EQ(cUtil::getEpisodeAllQuestStateInList({quest(2, 6, false)}, 5), eEpisodeStateNone);
    EXPECT_EQ(cUtil::getEpisodeAllQuestStateInList({}, 5), eEpisodeStateNone);
}

// An open entry shows its current value; a closed one shows its maximum and the level it opens at.
// Kind 8 with value 0, maximum 9 and level 5 thus reads "Bonus B 9% (from Lv.5)".
TEST_F(MarksTest, SpecialAbilityBalloonTexts) {
    loadTexts({{"s4225", "Bonus A ##VALUE##%"},
               {"s4223", "Bonus B ##VALUE##%"},
               {"s4226", "Bonus C ##VALUE##%"},
               {"s4224", "Bonus D ##VALUE##"},
               {"mg12032", " (from Lv.##LEVEL##)"},
               {"mg13004", " (story, Lv.##LEVEL##)"}});
    auto entry = [](int kind, int value, int max, int openLevel, bool open) {
        _stCharSpecialAbility e;
        e.abilityType = kind;
        e.abilityValue = value;
        e.abilityMAX = max;
        e.nOpenLevel = openLevel;
        e.isOpen = open;
        return e;
    };
    const struct {
        _stCharSpecialAbility e;
        const char* text;
    } rows[] = {{entry(7, 4, 9, 2, true), "Bonus A 4%"},
                {entry(8, 0, 9, 5, false), "Bonus B 9% (from Lv.5)"},
                {entry(9, 3, 3, 1, true), "Bonus C 3%"},
                {entry(10, 0, 12, 7, false), "Bonus D 12 (from Lv.7)"},
                {entry(13, 900, 0, 6, false), " (story, Lv.6)"},
                {entry(14, 901, 0, 4, false), " (from Lv.4)"},
                {entry(14, 901, 0, 4, true), ""},
                {entry(2, 5, 5, 1, true), ""}};
    // Types 13 and 14 get only the level suffix here, which is why their texts begin with its
    // leading blank. Type 13 uses the story wording, and an open entry of type 14 has no suffix,
    // so nothing is left.
    for (const auto& row : rows)
        EXPECT_EQ(cUtil::getSpecialAbilityDescription(row.e, 7, 3), row.text) << row.e.abilityType;
}

// The two pictures have different shapes, so the scale alone tells which file was used: 200 x 100
// gives min(0.5, 1) = 0.5 and 50 x 400 gives min(2, 0.25) = 0.25 in a 100 x 100 layer.
TEST_F(MarksTest, TheEpisodePictureFallsBackToTheUnknownOne) {
    Q7SprWriter hero;
    hero.sheet(32, 16);
    hero.scene("quest_img", 500).cell(0, 0, 200, 100, -1, 0).bound(0, {0, 0}, {200, 100});
    ASSERT_TRUE(writeSpr("charspr/hero_episode.q7spr", hero));
    Q7SprWriter unknown;
    unknown.sheet(32, 16);
    unknown.scene("quest_img", 500).cell(0, 0, 50, 400, -1, 0).bound(0, {0, 0}, {50, 400});
    ASSERT_TRUE(writeSpr("charspr/unknown_episode.q7spr", unknown));

    gfx::Node* layer = target();
    lobby()->addChild(layer);
    // A stand-by child that has to disappear, as each call replaces the layer's content rather
    // than adding to it.
    layer->addChild(gfx::Node::create());
    CCQ7Sprite* picture = cUtil::getEpisodeQuestImage(layer, "hero");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(layer->getChildren().size(), 1u) << "the old children go";
    EXPECT_FLOAT_EQ(picture->getScaleX(), 0.5f) << "the smaller ratio of 100 x 100 to 200 x 100";
    EXPECT_FLOAT_EQ(picture->getScaleY(), 0.5f);

    picture = cUtil::getEpisodeQuestImage(layer, "nobody");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(layer->getChildren().size(), 1u);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 0.25f) << "the unknown picture, 50 x 400";

    _stCharacterEpisodeInfo row;
    std::memset(&row, 0, sizeof(row));
    row.nIndex = 12;
    std::strcpy(row.charFileName, "hero");
    // The overload that takes a number goes through this table: row 12 names "hero" and leads to
    // the first picture. Number 13 has no row and ends at the unknown one.
    ASSERT_TRUE(writeRecords("Data/Episode_info.dat", std::vector<_stCharacterEpisodeInfo>{row}));
    ASSERT_TRUE(tables->LoadCharacterEpisodeInfo("Data/Episode_info.dat"));
    picture = cUtil::getEpisodeQuestImage(layer, 12);
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 0.5f) << "the file name of the episode row";
    picture = cUtil::getEpisodeQuestImage(layer, 13);
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 0.25f) << "no row: the unknown picture";
    EXPECT_EQ(cUtil::getEpisodeQuestImage(nullptr, "hero"), nullptr);
}

TEST_F(MarksTest, TheRollingNoticeIsRemovedFromThePopupLayer) {
    gfx::Node* notice = gfx::Node::create();
    popups()->addChild(notice, 0, cUtil::kRollSlideTag);
    gfx::Node* other = gfx::Node::create();
    // A neighbour with another tag in the same layer, there to show that the removal goes by tag
    // and does not empty the layer.
    popups()->addChild(other, 0, 503);
    cUtil::DotoRollSlideClear();
    EXPECT_EQ(popups()->getChildByTag(cUtil::kRollSlideTag), nullptr);
    EXPECT_EQ(popups()->getChildByTag(503), other);
    // Nothing is left to remove on this second call, and it must do no harm.
    cUtil::DotoRollSlideClear();
}

}  // namespace
