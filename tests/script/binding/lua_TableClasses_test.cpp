// @file Tests of the table, utility and model classes' binding over filled tables: the shop pack sorts called on
// the utility class table, the map-event count with its flags and the clan request list, and private members
// reached through their accessors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/cAllRankInfo.h"
#include "data/cTarnelItemManager.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "script/binding/lua_Gfx2d.h"
#include "shop/cGachaScene.h"
#include "social/cMailBox.h"
#include "text/Currency.h"
#include "text/UtilTablesFixture.h"
#include "text/cStringTable.h"
#include "text/cStyleFont.h"

namespace {

/// The item tables with their map-event rows open to the test.
class MapEventItems : public cTarnelItemManager {
public:
    using TarnelItemManager::m_mapMapEvent;
    void addMapEvent(int index, int teamFlag, int mapKind, int rate) {
        MAP_EVENT_INFO row{};
        row.nMapKind = index;
        row.nPhase = teamFlag;
        row.nSlot = mapKind;
        row.nWeight = rate;
        m_mapMapEvent.emplace(index, row);
    }
};

class TableClassesBindingTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        L = luaL_newstate();
        luaL_openlibs(L);
        ASSERT_EQ(1, tolua_Gfx2d_open(L));
    }
    void TearDown() override {
        lua_close(L);
        UtilTablesFixture::TearDown();
    }
    std::string run(const std::string& chunk) { return luatest::runChunk(L, chunk); }
    std::string eval(const std::string& expression) { return luatest::evalText(L, expression); }
    void global(const char* name, void* object, const char* type) {
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }

    lua_State* L = nullptr;
};

}  // namespace

TEST_F(TableClassesBindingTest, TheShopPackSortsAppendTheScriptsRecordsByTheirKey) {
    const int orders[][2] = {{11, 30}, {12, 10}, {13, 20}};
    for (const auto& entry : orders) {
        stLUCKY_ITEM_CLIENT_INFO row{};
        row.itemUID = entry[0];
        row.displayIndex = entry[1];
        tables->m_mapLuckyItemClientInfo[entry[0]] = row;
    }
    std::vector<SKILL_CARD_SKIN> items(3), sortedItems;
    for (int i = 0; i < 3; ++i) items[i].skillUID = 11 + i;
    std::vector<_CHARACTER_CARD_SKIN> cards(2), sortedCards;
    cards[0].grade = 4;
    cards[1].grade = 2;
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
    ASSERT_EQ(sortedCards.size(), 2u);
    EXPECT_EQ(sortedCards[0].grade, 4) << "characters without ability rows weigh the same: input order";
}

// The map kinds go up to 8: the flags are nine values, of which the script gets the first.
TEST_F(TableClassesBindingTest, TheMapEventCountAnswersItsFirstFlagAndTheRequestListIsAVector) {
    MapEventItems items;
    items.addMapEvent(6, 0, 8, 10);
    items.addMapEvent(6, 0, 0, 10);
    items.addMapEvent(7, 0, 5, 10);
    global("items", &items, "cTarnelItemManager");
    EXPECT_EQ(eval("table.concat({tostring(items:GetMapEventinfobyMapKind(6, -1, false)), "
                   "tostring(select(2, items:GetMapEventinfobyMapKind(6, -1, false)))}, ',')"),
              "2,true");
    EXPECT_EQ(eval("select(2, items:GetMapEventinfobyMapKind(7, -1, false))"), "false") << "only kind 5 set";
    EXPECT_EQ(eval("tolua.type(items:GetClanRequestObjectList(2, 1, 3, 2, false))"),
              "std::vector<const stFAMILY_REQUEST_ITEM_LIST*>");
}

// Members the classes keep private are reached through their accessors: a setter's rule holds, a member
// without a setter refuses the assignment.
TEST_F(TableClassesBindingTest, PrivateMembersAreReadByTheirGettersAndWrittenByTheirSetters) {
    cAllRankInfo rank;
    rank.setNationCode("KR");
    global("rank", &rank, "cAllRankInfo");
    global("mail", cSingleton<cMailBox>::sharedClass(), "cMailBox");
    cStyleFont font;
    global("font", &font, "cStyleFont");
    EXPECT_EQ(eval("rank.m_nationCode"), "KR");
    ASSERT_EQ(run("rank.m_nationCode = 'JAPAN'\nmail.m_isUpdateMailbox = true"), "");
    EXPECT_EQ(rank.getNationCode(), "JAPA") << "the setter keeps four characters";
    EXPECT_TRUE(cSingleton<cMailBox>::sharedClass()->isUpdateMailbox());
    EXPECT_EQ(eval("tostring(cStringTable:sharedClass().m_bInitialize) .. ',' .. tostring(cGachaScene.s_bTutorialSetFreeBtnFlag)"),
              "false,false");
    EXPECT_EQ(eval("tolua.type(font.m_boundingInfo) .. ',' .. font.m_letterList:size()"), "stBoundingInfo,0");
    EXPECT_NE(run("cGachaScene.s_bTutorialSetFreeBtnFlag = true"), "") << "no setter";
    EXPECT_NE(run("font.m_pSubFont = nil"), "");
    cSingleton<cMailBox>::purgeSharedClass();
    cSingleton<cStringTable>::purgeSharedClass();
}
