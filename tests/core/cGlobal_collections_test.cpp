// @file Tests of the global state's collections: landmark achievements, character collections and their buff
// levels, the dice collection, exchanges, tutorial flags and new-icon marks.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "rules/CRgnInfo.h"
#include "script/CScriptMgr.h"
#include "text/CLocalizeManager.h"
#include "tests/data/ClientTablesFixture.h"

namespace {

// Builds one landmark record. In the cases below state 1 is a new record, 2 a collected one and 3
// one whose reward was received.
_USER_ACHIEVEMENT_LANDMARK Landmark(int landmarkId, int state, int value = 0) {
    _USER_ACHIEVEMENT_LANDMARK record;
    record.nLandmarkID = landmarkId;
    record.nCount = value;
    record.nState = state;
    return record;
}

// Builds a stored collection record. Cards go into the slots from the front and anything after the
// sixth is dropped; slots without a card read as 0, which the tests treat as empty.
stCharacterCollection Stored(int id, std::vector<int> cards, int buff = 0) {
    stCharacterCollection record;
    record.groupIndex = id;
    for (size_t slot = 0; slot < cards.size() && slot < 6; ++slot) record.charStockId[slot] = cards[slot];
    record.buffOnOff = buff;
    return record;
}

/// Item tables with collection 11 (cards 20001..20003, skill 501 of at most level 5) and collection 12 (card
/// 20004, skill 502); the normal-play rules hold achievement 7 (two landmarks) and 8 (none required).
class GlobalCollectionsTest : public clienttest::ClientTablesTest {
protected:
    // Prepares both sources the collection code reads: the item tables, written to disk and loaded
    // into the inventory, and the achievement rules, built as a binary file and handed to the
    // global state. Each file must be complete before its loader runs.
    void SetUp() override {
        ClientTablesTest::SetUp();
        global = cGlobal::sharedClass();
        set.content.skillUIDs[0].MaxEnchantNum = 5;
        // The data set's own collections are dropped, so 11 and 12 are the only ones and the lists
        // expected below can be exact.
        set.content.collections.clear();
        set.content.collections.push_back(Collection(11, {20001, 20002, 20003}, 501));
        set.content.collections.push_back(Collection(12, {20004}, 502));
        for (int id = 20001; id <= 20004; ++id) set.content.items.push_back(ContentDataSet::Item(id, 2));
        write();
        inventory = global->getInventory();
        Q7LogCapture::Start();
        inventory->LoadItemInfo();
        Q7LogCapture::Stop();

        std::string bytes;
        // Each pair is an achievement id and the number of landmarks it requires.
        for (const auto& info : {std::make_pair(7, 2), std::make_pair(8, 0)}) {
            _ACHIEVEMENT_INFO_DATA row;
            // The row is written out as raw bytes, so memset clears the padding as well as the
            // fields that are not set.
            std::memset(&row, 0, sizeof(row));
            row.iMapKind = 1;
            row.iBoxIndex = info.first;
            row.iNeedCount = info.second;
            // The file is a plain run of row images, with no header and no separator.
            bytes.append(reinterpret_cast<const char*>(&row), sizeof(row));
        }
        const std::string path = dir.file("AchievementInfo.dat");
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before LoadAchievementInfo opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        CRgnInfo* rules = new CRgnInfo();
        ASSERT_TRUE(rules->LoadAchievementInfo(path.c_str()));
        global->setRgnInfo(rules);
    }
    // Builds one collection row for the tables. Callers pass no more cards than charStockId has
    // room for; the remaining slots stay 0, which means empty.
    static _CHARACTER_COLLECTION_DATA Collection(int id, std::vector<int> cards, int skill) {
        _CHARACTER_COLLECTION_DATA row{};
        row.nId = id;
        for (size_t slot = 0; slot < cards.size(); ++slot) row.charStockId[slot] = cards[slot];
        row.nSkillUID = skill;
        return row;
    }
    // Puts a card into the inventory. The owned uid is what DelCardItem takes later, while the
    // item id is what ties the card to a collection slot.
    void own(int64_t ownedUid, int itemId, int level) {
        inventory->AddCardItem(new cCardTarnelItem(ownedUid, itemId, level));
    }

    cGlobal* global = nullptr;
    cInventory* inventory = nullptr;
};

TEST_F(GlobalCollectionsTest, LandmarkRecordsAreReplacedByLandmarkAndAnswerTheirRewardState) {
    // Landmark 100 is set twice. The second record replaces the first and goes to the end, so the
    // list becomes 101, 100 and the count of 100 changes from 1 to 9.
    global->SetUserCollectionAchievement(7, Landmark(100, 2, 1));
    global->SetUserCollectionAchievement(7, Landmark(101, 2));
    global->SetUserCollectionAchievement(7, Landmark(100, 2, 9));
    ASSERT_EQ(2u, global->GetUserCollectionAchievementList(7)->size()) << "one record per landmark";
    EXPECT_EQ(101, global->GetUserCollectionAchievementFirst(7)->nLandmarkID);
    EXPECT_EQ(100, global->GetUserCollectionAchievementList(7)->back().nLandmarkID) << "moved to the end";
    EXPECT_EQ(9, global->GetUserCollectionAchievement(7, 100)->nCount);
    EXPECT_EQ(nullptr, global->GetUserCollectionAchievement(7, 102));
    // A collection without records has no list at all, so both the list and its first record are
    // null.
    EXPECT_EQ(nullptr, global->GetUserCollectionAchievementList(9));
    EXPECT_EQ(nullptr, global->GetUserCollectionAchievementFirst(9));

    EXPECT_TRUE(global->IsUserCollectionAchievementReward(7)) << "two collected of two required";
    EXPECT_EQ(eLandMarkCollectionReward_IsGet, global->getUserCollectionAchievementReward(7));
    // Achievement 10 has no row in the rules file, so a single collected landmark is enough.
    global->SetUserCollectionAchievement(10, Landmark(1, 2));
    EXPECT_TRUE(global->IsUserCollectionAchievementReward(10)) << "no achievement row: none required";

    struct Row {
        std::vector<int> states;
        int reward;
        bool canTake;
    };
    const std::vector<Row> rows = {
        {{2}, eLandMarkCollectionReward_OutofCondition, false},      // one of two required
        {{1, 2}, eLandMarkCollectionReward_OutofCondition, false},   // a new record first
        {{3, 2}, eLandMarkCollectionReward_Received, false},         // received, later ones only collected
        {{2, 4}, 0, false},                                          // an unknown state
        {{}, eLandMarkCollectionReward_OutofCondition, false},       // empty
    };
    // Each row starts from a cleared map, so no record of the previous row can influence its
    // answer.
    for (const Row& row : rows) {
        global->ClearUserCollectionAchievement();
        // Indexing the map creates an empty list. The row without states therefore tests a list
        // that exists but is empty, while the check after the loop covers a missing one.
        global->m_mapUserCollectionAchievement[7];
        for (size_t i = 0; i < row.states.size(); ++i) {
            // The loop index serves as landmark id, so the records differ and none replaces
            // another.
            global->SetUserCollectionAchievement(7, Landmark(static_cast<int>(i), row.states[i]));
        }
        EXPECT_EQ(row.reward, global->getUserCollectionAchievementReward(7)) << row.states.size();
        EXPECT_EQ(row.canTake, global->IsUserCollectionAchievementReward(7)) << row.states.size();
    }
    global->ClearUserCollectionAchievement();
    EXPECT_EQ(eLandMarkCollectionReward_OutofCondition, global->getUserCollectionAchievementReward(7));
}

TEST_F(GlobalCollectionsTest, MarksAndListsWalkTheCollectionsInIdOrder) {
    // Before any record is stored, -1 is the answer for no collection with a new mark.
    EXPECT_EQ(-1, global->IsUserCollectionNewMark());
    EXPECT_FALSE(global->IsReceivedReward());
    // The new record of collection 9 comes second, so finding it shows that the search looks
    // beyond a collection's first record.
    global->SetUserCollectionAchievement(9, Landmark(1, 2));
    global->SetUserCollectionAchievement(9, Landmark(2, 1));
    global->SetUserCollectionAchievement(8, Landmark(1, 2));           // none required: reward due
    global->SetUserCollectionAchievement(7, Landmark(1, 2));           // one of two: nothing
    global->SetUserCollectionAchievement(6, Landmark(1, 2));
    global->SetUserCollectionAchievement(6, Landmark(2, 3));           // received, not first
    // Collections 6, 7 and 8 come earlier in id order but hold no record of state 1. The reward
    // due in 8 does not count as a new mark here.
    EXPECT_EQ(9, global->IsUserCollectionNewMark());
    EXPECT_FALSE(global->IsReceivedReward()) << "only a first record counts";
    // Collection 5 has a received record in first place, unlike collection 6, where it is second.
    // That alone turns the answer to true.
    global->SetUserCollectionAchievement(5, Landmark(1, 3));
    EXPECT_TRUE(global->IsReceivedReward());

    // The entry 42 must survive, as the call appends. It adds 8, whose reward is due, and 9, which
    // has the new record; 7 is short of its two landmarks, and 5 and 6 each hold a received
    // record.
    std::vector<int> list = {42};
    global->setUserCollectionAllNewMarkList(list);
    EXPECT_EQ((std::vector<int>{42, 8, 9}), list);

    ASSERT_NE(nullptr, global->getAchievementInfoData(7));
    // The unary plus yields a temporary value, so EXPECT_EQ does not have to bind a reference to a
    // field of a packed record.
    EXPECT_EQ(2, +global->getAchievementInfoData(7)->iNeedCount);
    EXPECT_EQ(nullptr, global->getAchievementInfoData(99));
    EXPECT_EQ(nullptr, global->getAchievementGroupData(7, 1)) << "no group table loaded";
}

TEST_F(GlobalCollectionsTest, CharacterCollectionsAnswerTheirSlotsStatesAndBuffs) {
    EXPECT_EQ(eCharaterCollectionBuffInfo_Lock, global->getStateCharacterBuffInfo(11));
    EXPECT_TRUE(global->isCollectionBuffMaxLv(11)) << "nothing stored";
    // Two of three cards are set while the buff flag is already 1. The state stays Lock because
    // the collection is incomplete, yet isCollectionBuffOn answers true, as it goes by the stored
    // flag.
    global->insertCharacterCollectionInfo(Stored(11, {20001, 20002}, 1));
    EXPECT_TRUE(global->isSetCharacterCollection(11, 20002));
    EXPECT_FALSE(global->isSetCharacterCollection(11, 20003));
    EXPECT_EQ(2, global->getCountCharacterCollection(11));
    EXPECT_EQ(0, global->getCountCharacterCollection(12));
    EXPECT_FALSE(global->isAllCollectCharacterCard(11));
    EXPECT_EQ(eCharaterCollectionBuffInfo_Lock, global->getStateCharacterBuffInfo(11));
    EXPECT_TRUE(global->isCollectionBuffOn(11));
    EXPECT_FALSE(global->isCollectionBuffMaxLv(11)) << "an empty slot";

    // Filled with 7 rather than 0, so an untouched array can be told from one that was overwritten
    // with empty slots.
    int cards[6] = {7, 7, 7, 7, 7, 7};
    global->getCharacterCollectionList(12, cards);
    EXPECT_EQ(7, cards[0]) << "untouched when absent";
    global->getCharacterCollectionList(11, cards);
    EXPECT_EQ((std::vector<int>{20001, 20002, 0, 0, 0, 0}), std::vector<int>(cards, cards + 6));

    // Storing collection 11 again replaces its record. It is now complete with the flag at 0,
    // which moves the state from Lock to Off.
    global->insertCharacterCollectionInfo(Stored(11, {20001, 20002, 20003}, 0));
    EXPECT_TRUE(global->isAllCollectCharacterCard(11));
    EXPECT_EQ(eCharaterCollectionBuffInfo_Off, global->getStateCharacterBuffInfo(11));
    EXPECT_FALSE(global->isCollectionBuffOn(11));
    // The lookup by card answers true although the buff flag is 0, so it does not depend on that
    // flag.
    EXPECT_TRUE(global->isCollectionBuffOnByCardId(20003));
    EXPECT_FALSE(global->isCollectionBuffOnByCardId(20004)) << "collection 12 is not stored";
    // Zero is the value of an empty slot and collection 11 has three of them, so id 0 must not be
    // matched against the slots.
    EXPECT_FALSE(global->isCollectionBuffOnByCardId(0));
    global->insertCharacterCollectionInfo(Stored(11, {20001, 20002, 20003}, 1));
    EXPECT_EQ(eCharaterCollectionBuffInfo_On, global->getStateCharacterBuffInfo(11));

    EXPECT_TRUE(global->isCollectionBuffMaxLv(11)) << "cards not owned are not checked";
    // Level 5 meets the limit and level 4 misses it. Card 20003 is still not owned and is left out
    // of the check.
    own(1, 20001, 5);
    own(2, 20002, 4);
    EXPECT_FALSE(global->isCollectionBuffMaxLv(11)) << "a card below the skill's maximum level 5";
    inventory->DelCardItem(2);
    // A new copy of the same card at level 6 takes the place of the deleted one. A level above the
    // limit counts as reached too.
    own(3, 20002, 6);
    EXPECT_TRUE(global->isCollectionBuffMaxLv(11));
}

TEST_F(GlobalCollectionsTest, BuffLevelsFollowTheLowestOwnedCard) {
    // After initialising, a known collection starts at level 0, and an id without an entry also
    // reads as 0.
    global->initBuffLv();
    EXPECT_EQ(0, global->getBuffLv(11));
    EXPECT_EQ(0, global->getBuffLv(99));
    global->insertCharacterCollectionInfo(Stored(11, {20001, 20002, 20003}));
    global->insertCharacterCollectionInfo(Stored(12, {0}));
    // The owned cards have levels 4 and 3, so the buff level is 3. Card 20003 is set in the
    // collection but not owned, and does not pull the level down to 0.
    own(1, 20001, 4);
    own(2, 20002, 3);
    // With false the level is updated but the change is not marked for the level-up effect.
    global->calculateBuffLv(false);
    EXPECT_EQ(3, global->getBuffLv(11)) << "the lowest level of the owned cards";
    EXPECT_FALSE(global->isPlayBuffLvUp(11)) << "not marked";
    EXPECT_EQ(0, global->getBuffLv(12)) << "an empty slot changes nothing";

    inventory->DelCardItem(2);
    // Without the level 3 card the lowest owned level rises from 3 to 4. Passing true marks that
    // rise.
    global->calculateBuffLv(true);
    EXPECT_EQ(4, global->getBuffLv(11));
    // Reading the mark also clears it, so the order of these two identical calls matters: the
    // first gets true, the second false.
    EXPECT_TRUE(global->isPlayBuffLvUp(11));
    EXPECT_FALSE(global->isPlayBuffLvUp(11)) << "a one-shot mark";
    EXPECT_FALSE(global->isPlayBuffLvUp(99));

    // Every owned card of the complete collection gone: the level stays (never the search's start value).
    inventory->DelCardItem(1);
    // No level changes here, so even with true there is nothing to mark.
    global->calculateBuffLv(true);
    EXPECT_EQ(4, global->getBuffLv(11));
    EXPECT_FALSE(global->isPlayBuffLvUp(11));

    // The level is written straight into the map, because the next call may only add missing
    // entries and must not reset this one.
    global->m_mapCollectionBuff[11].nBuffLv = 9;
    global->initBuffLv();
    EXPECT_EQ(9, global->getBuffLv(11)) << "an existing entry stays";
}

TEST_F(GlobalCollectionsTest, NewCardsOfCollectionsAreListed) {
    std::vector<int> list;
    // A null record is accepted and simply reports nothing new.
    EXPECT_FALSE(global->getNewSetCharacterCollectionList(nullptr, list));
    global->insertCharacterCollectionInfo(Stored(11, {20001}));
    // Compared with the stored record, which has only 20001, the received one adds 20002 and
    // 20003. Only these two are listed, in slot order.
    const stCharacterCollection received = Stored(11, {20001, 20002, 20003});
    EXPECT_TRUE(global->getNewSetCharacterCollectionList(&received, list));
    EXPECT_EQ((std::vector<int>{20002, 20003}), list);
    list.clear();
    // The only slot given is empty, and an empty slot is not a new card even though collection 12
    // has no stored record.
    const stCharacterCollection partial = Stored(12, {0});
    EXPECT_FALSE(global->getNewSetCharacterCollectionList(&partial, list));
    EXPECT_TRUE(list.empty());

    own(1, 20001, 1);
    list.clear();
    global->getNewCharacterCollectionList(list);
    EXPECT_TRUE(list.empty()) << "card 20001 is set already";
    // Cards 20002 and 20003 both belong to collection 11, which still appears once. Collection 12
    // is listed for card 20004 although nothing is stored for it.
    own(2, 20002, 1);
    own(3, 20003, 1);
    own(4, 20004, 1);
    global->getNewCharacterCollectionList(list);
    EXPECT_EQ((std::vector<int>{11, 12}), list) << "each collection once";
}

TEST_F(GlobalCollectionsTest, DiceExchangesTutorialsAndNewIcons) {
    EXPECT_FALSE(global->haveDiceItem(3));
    global->insertCollectionDiceItem(3, true);
    EXPECT_TRUE(global->haveDiceItem(3));
    global->insertCollectionDiceItem(3, false);
    EXPECT_FALSE(global->haveDiceItem(3));

    stNewCollection exchange;
    exchange.collectUID = 5;
    exchange.complete = 1;
    // Accomplished exchanges are kept one per collectUID, so the second call with uid 5 changes
    // complete from 1 to 2 and the size stays 1.
    global->AddExchangeAccomplish(exchange);
    exchange.complete = 2;
    global->AddExchangeAccomplish(exchange);
    EXPECT_EQ(1u, global->m_vecExchangeAccomplish.size());
    EXPECT_EQ(2, +global->GetExchangeAccomplish(5).complete);
    // An unknown id is answered with a record whose collectUID is 0, which is how a caller can
    // tell that nothing was found.
    EXPECT_EQ(0, +global->GetExchangeAccomplish(6).collectUID);

    global->setPlayedTutorialFlag(1, 1);
    // Flag 1 is final and a later 2 cannot replace it. The opposite change, from 2 to 1, is
    // allowed and is tested with tutorial 2 below.
    global->setPlayedTutorialFlag(1, 2);
    EXPECT_EQ(1, global->getPlayedTutorialFlag(1)) << "finished for good stays";
    global->setPlayedTutorialFlag(2, 2);
    // The second argument decides whether flag 2 is enough: true accepts it, while false asks for
    // flag 1.
    EXPECT_TRUE(global->isPlayedTutorial(2, true));
    EXPECT_FALSE(global->isPlayedTutorial(2, false));
    global->setPlayedTutorialFlag(2, 1);
    EXPECT_EQ(1, global->getPlayedTutorialFlag(2));
    EXPECT_TRUE(global->isPlayedTutorial(2, false));
    global->setPlayedTutorialFlag(3, 0);
    // The call with one argument asks only whether an entry exists, so it is true even for flag 0,
    // which the call with true refuses.
    EXPECT_TRUE(global->isPlayedTutorial(3)) << "an entry exists";
    EXPECT_FALSE(global->isPlayedTutorial(3, true));
    // A missing entry reads as 0, and asking for it does not create one: the list still holds just
    // tutorials 1, 2 and 3.
    EXPECT_EQ(0, global->getPlayedTutorialFlag(4));
    EXPECT_EQ(3u, global->getPlayedTutorialList().size());

    // Tutorial 3 has an entry of its own. Tutorial 40 has none, so its answer depends on what the
    // script manager has registered.
    EXPECT_TRUE(global->isPlayedTutorialWithRegMessage(3));
    EXPECT_FALSE(global->isPlayedTutorialWithRegMessage(40)) << "no tutorial manager";
    // Nothing passes the manager to the global state; constructing it is enough for the query to
    // reach it. It must stay alive until the last check and is released after that.
    CScriptMgr* scripts = new CScriptMgr();
    scripts->RegSendTotorial(40, false);
    EXPECT_TRUE(global->isPlayedTutorialWithRegMessage(40)) << "reported to the server already";
    EXPECT_FALSE(global->isPlayedTutorialWithRegMessage(41));
    scripts->release();

    // Setting the flag of an unknown type adds no entry, so the lookup returns a record of type 0
    // instead of 20.
    global->SetIsNewToType(20, true);
    EXPECT_EQ(0, global->GetNewIconType(20).type) << "only existing entries are set";
    _stNewIcon icon;
    icon.type = 20;
    global->AddNewIconType(icon);
    global->SetIsNewToType(20, true);
    EXPECT_EQ(20, global->GetNewIconType(20).type);
    EXPECT_TRUE(global->GetNewIconType(20).isNew);
    icon.isNew = false;
    // Adding a type that is already there replaces its record, so the flag set above goes back to
    // false.
    global->AddNewIconType(icon);
    EXPECT_FALSE(global->GetNewIconType(20).isNew);
    // Fifteen types (0 to 14) plus type 20 make 16, so neither the failed set nor the repeated add
    // left an extra entry.
    EXPECT_EQ(16u, global->getNewIconTypeMap().size()) << "types 0 to 14 from the start, and 20";
}

TEST_F(GlobalCollectionsTest, ANewIconIsNotNewWhileItsRegionalFunctionIsOff) {
    _stNewIcon icon;
    icon.type = 0;  // regional function 25
    icon.isNew = true;
    global->AddNewIconType(icon);
    icon.type = 3;  // no regional function
    global->AddNewIconType(icon);
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    // The key is read from the localisation table instead of being written out here, so the JSON
    // below addresses function 25 whatever its key is.
    const std::string key = localize->getFuncData(25).jsonKey;
    ASSERT_FALSE(key.empty());
    // Switches function 25 through the same JSON entry point that receives function settings.
    // ASSERT_TRUE returns only from the lambda, so after a failure the test body still goes on.
    const auto setFunction = [&](bool on) {
        const std::string json = "{\"" + key + "\":{\"Enable\":" + (on ? "1" : "0") + ",\"limitlevel\":0}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(json.c_str())) << json;
    };

    setFunction(false);
    // The switch is applied when the icon is read: the returned record says not new while the
    // stored one keeps its flag. That is why turning the function on again brings the mark back
    // without another add.
    EXPECT_EQ(0, global->GetNewIconType(0).type);
    EXPECT_FALSE(global->GetNewIconType(0).isNew) << "function 25 is off";
    EXPECT_TRUE(global->getNewIconTypeMap()[0].isNew) << "the stored flag is kept";
    EXPECT_TRUE(global->GetNewIconType(3).isNew) << "a type without a function is never switched off";
    setFunction(true);
    EXPECT_TRUE(global->GetNewIconType(0).isNew);
}

}  // namespace
