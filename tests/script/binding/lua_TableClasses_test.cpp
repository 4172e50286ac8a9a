// @file Tests of the table, utility and model classes' binding over filled tables: the shop pack sorts called on
// the utility class table, the map-event count with its flags and the clan request list, and private members
// reached through their accessors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "core/cGlobal.h"
#include "data/cAllRankInfo.h"
#include "data/cTarnelItemManager.h"
#include "items/cCharacterCreateSceneV49.h"
#include "lobby/stLobbyRankPlayerInfo.h"
#include "progress/cCollectionObserver.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "script/binding/lua_Gfx2d.h"
#include "shop/cGachaScene.h"
#include "social/cMailBox.h"
#include "text/Currency.h"
#include "text/UtilTablesFixture.h"
#include "text/cStringTable.h"
#include "text/cStyleFont.h"
#include "text/stWidthInfo.h"
#include "support/ScopeExit.h"

namespace {

/// The item tables with their map-event rows open to the test.
class MapEventItems : public cTarnelItemManager {
public:
    using TarnelItemManager::m_mapMapEvent;
    // The first argument is both the key and nMapKind, while the argument called mapKind goes to
    // nSlot, teamFlag to nPhase and rate to nWeight. Two calls with index 6 must leave two rows
    // under one key, since the count test below expects 2.
    void addMapEvent(int index, int teamFlag, int mapKind, int rate) {
        MAP_EVENT_INFO row{};
        row.nMapKind = index;
        row.nPhase = teamFlag;
        row.nSlot = mapKind;
        row.nWeight = rate;
        m_mapMapEvent.emplace(index, row);
    }
};

// Each test gets a fresh Lua state over the base fixture's tables, so globals set by one test
// never reach the next. The natives pushed into Lua stay owned by the C++ side.
class TableClassesBindingTest : public utiltest::UtilTablesFixture {
protected:
    // The standard libraries are opened because the chunks use select, tostring and table.concat.
    // The binding is opened last and has to leave exactly one result.
    void SetUp() override {
        UtilTablesFixture::SetUp();
        L = luaL_newstate();
        luaL_openlibs(L);
        ASSERT_EQ(1, tolua_Gfx2d_open(L));
    }
    // Closing the state runs the remaining Lua finalizers, so it happens before the base fixture
    // takes its own state down.
    void TearDown() override {
        lua_close(L);
        UtilTablesFixture::TearDown();
    }
    // Answers the error text of the chunk, so an empty string means that it ran through.
    std::string run(const std::string& chunk) { return luatest::runChunk(L, chunk); }
    std::string eval(const std::string& expression) { return luatest::evalText(L, expression); }
    // Lua receives the bare pointer and does not take ownership, so the object has to outlive
    // every chunk that uses the global. The void pointer drops the C++ type: the name given here
    // alone decides how the binding casts it back.
    void global(const char* name, void* object, const char* type) {
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }

    lua_State* L = nullptr;
};

}  // namespace

TEST_F(TableClassesBindingTest, TheShopPackSortsAppendTheScriptsRecordsByTheirKey) {
    // Pairs of item UID and display index. Ascending by index they run 10, 20, 30, which is UIDs
    // 12, 13, 11.
    const int orders[][2] = {{11, 30}, {12, 10}, {13, 20}};
    for (const auto& entry : orders) {
        stLUCKY_ITEM_CLIENT_INFO row{};
        row.itemUID = entry[0];
        row.displayIndex = entry[1];
        tables->m_mapLuckyItemClientInfo[entry[0]] = row;
    }
    std::vector<SKILL_CARD_SKIN> items(3), sortedItems;
    // The UIDs 11, 12 and 13 match the rows above. The records get no display index of their own,
    // so the sort has to find it in the table.
    for (int i = 0; i < 3; ++i) items[i].skillUID = 11 + i;
    std::vector<_CHARACTER_CARD_SKIN> cards(2), sortedCards;
    // The grades descend on purpose: an ascending sort by grade would swap the two cards.
    cards[0].grade = 4;
    cards[1].grade = 2;
    // The script works on these local vectors directly, so whatever it appends can be checked from
    // C++ afterwards. The card vectors are registered under a name without the leading underscore
    // of the native record.
    global("items", &items, "std::vector<SKILL_CARD_SKIN>");
    global("sortedItems", &sortedItems, "std::vector<SKILL_CARD_SKIN>");
    global("cards", &cards, "std::vector<CHARACTER_CARD_SKIN>");
    global("sortedCards", &sortedCards, "std::vector<CHARACTER_CARD_SKIN>");
    ASSERT_EQ(run("cUtil:sortShopMagicItemPackList(" + std::to_string(LUCKYITEM_SORT_LATEST_ASCENDING) +
                  ", items, sortedItems)\ncUtil:sortShopCharacterPackList(0, 1, cards, sortedCards)"),
              "");
    std::vector<int> order;
    for (const SKILL_CARD_SKIN& entry : sortedItems) order.push_back(entry.skillUID);
    EXPECT_EQ(order, (std::vector<int>{12, 13, 11})) << "by display index";
    // The size is asserted first because the next line indexes the vector.
    ASSERT_EQ(sortedCards.size(), 2u);
    EXPECT_EQ(sortedCards[0].grade, 4) << "characters without ability rows weigh the same: input order";
}

// The map kinds go up to 8: the flags are nine values, of which the script gets the first.
TEST_F(TableClassesBindingTest, TheMapEventCountAnswersItsFirstFlagAndTheRequestListIsAVector) {
    MapEventItems items;
    // Both rows of index 6 count, with slots 8 and 0; the slot 0 row is what sets the first flag.
    // Index 7 has slot 5 alone, so its first flag stays false.
    items.addMapEvent(6, 0, 8, 10);
    items.addMapEvent(6, 0, 0, 10);
    items.addMapEvent(7, 0, 5, 10);
    global("items", &items, "cTarnelItemManager");
    // The first tostring uses only the first result, the count; select(2, ...) drops the count and
    // leaves the first flag. The rows have phase 0 and are still counted with -1 as the second
    // argument.
    EXPECT_EQ(eval("table.concat({tostring(items:GetMapEventinfobyMapKind(6, -1, false)), "
                   "tostring(select(2, items:GetMapEventinfobyMapKind(6, -1, false)))}, ',')"),
              "2,true");
    EXPECT_EQ(eval("select(2, items:GetMapEventinfobyMapKind(7, -1, false))"), "false") << "only kind 5 set";
    // Only the type of the answer is checked, as this test fills no clan request rows.
    EXPECT_EQ(eval("tolua.type(items:GetClanRequestObjectList(2, 1, 3, 2, false))"),
              "std::vector<const stFAMILY_REQUEST_ITEM_LIST*>");
}

// Members the classes keep private are reached through their accessors: a setter's rule holds, a member
// without a setter refuses the assignment.
TEST_F(TableClassesBindingTest, PrivateMembersAreReadByTheirGettersAndWrittenByTheirSetters) {
    // Runs when the test body is left, also after a failed ASSERT, so the changed singletons do
    // not carry over into other tests.
    const testsupport::ScopeExit cleanUp([] {
        cSingleton<cMailBox>::purgeSharedClass();
        cSingleton<cStringTable>::purgeSharedClass();
    });
    cAllRankInfo rank;
    rank.setNationCode("KR");
    global("rank", &rank, "cAllRankInfo");
    global("mail", cSingleton<cMailBox>::sharedClass(), "cMailBox");
    cStyleFont font;
    global("font", &font, "cStyleFont");
    EXPECT_EQ(eval("rank.m_nationCode"), "KR");
    // Both assignments go through setters. JAPAN has five characters, so the stored code shows
    // whether the setter's cut to four was applied.
    ASSERT_EQ(run("rank.m_nationCode = 'JAPAN'\nmail.m_isUpdateMailbox = true"), "");
    EXPECT_EQ(rank.getNationCode(), "JAPA") << "the setter keeps four characters";
    EXPECT_TRUE(cSingleton<cMailBox>::sharedClass()->isUpdateMailbox());
    // The first flag is read through an instance, the second is a static read straight from the
    // class table.
    EXPECT_EQ(eval("tostring(cStringTable:sharedClass().m_bInitialize) .. ',' .. tostring(cGachaScene.s_bTutorialSetFreeBtnFlag)"),
              "false,false");
    EXPECT_EQ(eval("tolua.type(font.m_boundingInfo) .. ',' .. font.m_letterList:size()"), "stBoundingInfo,0");
    // A refused assignment raises a Lua error, which run answers as text that is not empty.
    EXPECT_NE(run("cGachaScene.s_bTutorialSetFreeBtnFlag = true"), "") << "no setter";
    EXPECT_NE(run("font.m_pSubFont = nil"), "");
}

namespace {

/// An observer that only counts its events.
class CountingObserver : public cObserverInterface {
public:
    void onNotify(int, gfx::Node*) override { ++events; }
    int events = 0;
};

}  // namespace

TEST_F(TableClassesBindingTest, TheObserverTagPairTheSubjectsArraySizeAndAMailPageReachTheirNatives) {
    CountingObserver observer;
    cSubjectInterface subject;
    global("observer", &observer, "cObserverInterface");
    global("subject", &subject, "cSubjectInterface");
    // The tag has to be set before the removal, because removeObserver finds the observer by the
    // number 31 and not by its pointer.
    ASSERT_EQ(run("observer:setObserverTag(31)\nsubject:addObserver(observer)\nsubject:removeObserver(31)"), "");
    EXPECT_EQ(observer.getObserverTag(), 31);
    EXPECT_FALSE(subject.hasObserver(&observer)) << "removed by the tag the script set";
    EXPECT_EQ(eval("cSubjectInterface.ARRAY_DATA_SIZE"), "2");

    cMailBox* mail = cSingleton<cMailBox>::sharedClass();
    const testsupport::ScopeExit cleanUp([] { cSingleton<cMailBox>::purgeSharedClass(); });
    // Raised first, so that the false checked at the end can only come from the page call.
    mail->setIsUpdateMailbox(true);
    std::vector<_MailBoxInfo> none;
    global("mail", mail, "cMailBox");
    global("noMails", &none, "std::vector<_MailBoxInfo>");
    // The counts are passed as a plain Lua table, filled with zeros at entries 1 to 18 because Lua
    // tables start at 1.
    ASSERT_EQ(run("local counts = {}\nfor i = 1, 18 do counts[i] = 0 end\n"
                  "mail:onReceiveMailboxLimitDateList(0, noMails, counts)"),
              "");
    EXPECT_FALSE(mail->isUpdateMailbox()) << "the page clears the in-flight flag";
}

// The last constant of each listed run: a run counts on from its last numbered name.
TEST_F(TableClassesBindingTest, ClassConstantsAnswerOnTheirClassTables) {
    // Each expression is evaluated on the class table without any instance.
    const struct {
        const char* expression;
        int value;
    } rows[] = {
        {"cExchangeInfo.MAX_MATERIAL", 6},
        {"cExchangeInfo.EXCHANGE_STATE_REWARD", 4},
        {"cExchangeInfo.REWARD_KIND_SPLUS", 6},
        {"cExchangeInfo.MOVE_TYPE_CARDINVENTORY", 9},
        {"V49ChestOpenPopup.MAGICBEAN_CHEST", 4},
        {"V49ChestOpenPopup.ZORDER_CARDPACK_TOUCH_FRONT", 10},
        {"V49ChestOpenPopup.CS_CLOSECHEST", 8},
        {"cFriendBaseScene.YEAR_SECONDS", 31536000},
        {"cFriendBaseScene.VIEW_BOOKMARK_MSG_COUNT", 1},
        {"CMissionInformationPopup.CloseEffect_Closing", 3},
        {"CMissionInformationPopup.eCloseEffect_End", 4},
        {"CStoryModeWorldMap.InTag_StoryMode_SpriteCharacter", 100},
        {"CStoryModeWorldMap.EPISODE_START", 1},
        {"CStoryModeWorldMap.EPISODE_MAX", 5},
        {"cCollectionCharacterSlot.eCharacterCollectionItem_Btn_None", -1},
        {"cCollectionCharacterSlot.eCharacterCollectionItem_Btn_LvUp", 4},
        {"cReqFullMagicChest.ALLOVER", 3},
        {"cPlayBar.eSpecialTimeValue", 8},
        {"cPlayBar.eTagHotTimeLayer", 100},
        {"cIAPNoticeBox.eStep_Failed", 3},
        {"cCollectionCharacterBoxItem.eCollectionCharacterEffect_BuffMaxLv", 4},
        {"CGameResultPopup.InTag_StoryMode_Popup_LevelUp", 2},
        {"CGameResultPopup.eControlType_IconBg", 2},
        {"cLobbyLeftMenu.eLEFT_EVENT_TOGGLE_MAXSLOT", 3},
        {"cLevelupRewardBalloon.newLevelup", 2},
        {"CStorySpecialStageMode.SpecialStageModeValue_RollCnt", 2},
        {"CStorySpecialStageMode.SpecialStageModeValue_StarMaxCnt", 5},
        {"cRewardFreeBoxLayer.RewardFreeBoxLayer_EffectTag_BoxEffect", 11},
        {"cMyItemAccInventory.SCROLLLIST_WIDTH_CNT", 4},
    };
    // The comparison is on text, so a number has to print as a plain integer: YEAR_SECONDS, 365 *
    // 86400, must read 31536000. EXPECT lets the loop go on, and the expression names the row that
    // failed.
    for (const auto& row : rows) EXPECT_EQ(eval(row.expression), std::to_string(row.value)) << row.expression;
}

TEST_F(TableClassesBindingTest, SmallScriptRecordsAreReadAndWrittenUnderTheirListedNames) {
    // Filled by position; the second value is the native transactionID, which scripts know as
    // orderID.
    cGlobal::_MATPurchaseLog purchase{"gem_100", "88001", "1.99", "USD"};
    stLobbyRankPlayerInfo player;
    cCharacterCreateSceneV49::layerobjindex place;
    stWidthInfo width;
    global("purchase", &purchase, "MATPurchaseLog");
    global("player", &player, "stLobbyRankPlayerInfo");
    global("place", &place, "cCharacterCreateSceneV49::layerobjindex");
    global("width", &width, "stWidthInfo");
    EXPECT_EQ(eval("purchase.productID .. ',' .. purchase.orderID .. ',' .. purchase.revenu .. ',' .. purchase.currencyCode"),
              "gem_100,88001,1.99,USD");
    // The uid lies above the 32-bit range: cut to 32 bits, 9000000002 would come back as
    // 410065410. The ability record is local to the chunk, so its sum is kept in the global
    // cleared; it would be 3 + 40 = 43 if clear did nothing.
    ASSERT_EQ(run("purchase.orderID = '88002'\nplayer.nickName = 'kim'\nplayer.uid = 9000000002\n"
                  "player.bWeekPlay = true\nplace.cardindex = 5\nwidth.advance = 12.5\n"
                  "local ability = sCharacterAbilityInfo:new_local()\nability.abilityKind = 3\n"
                  "ability.abilityValue = 40\nability:clear()\ncleared = ability.abilityKind + ability.abilityValue"),
              "");
    EXPECT_EQ(purchase.transactionID, "88002");
    EXPECT_EQ(player.nickName, "kim");
    EXPECT_EQ(player.uid, 9000000002LL);
    EXPECT_TRUE(player.bWeekPlay);
    EXPECT_EQ(place.cardindex, 5);
    // 12.5 is exact in binary, so the way from a Lua number to a float loses nothing.
    EXPECT_FLOAT_EQ(width.advance, 12.5f);
    EXPECT_EQ(eval("cleared"), "0");
}
