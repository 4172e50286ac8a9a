// @file The map event row's rewards and the match room's seats from Lua: nested records alias their places in the
// native record and stop at their lengths; a map event row filled under the script's names is drawn by its filters.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "LuaBindingFixture.h"

#include "data/cTarnelItemManager.h"
#include "net/MasterServerRecords.h"
#include "rules/TarnelItemRecords_events.h"
#include "script/binding/lua_Gfx2d.h"

namespace {

// Hands the binding's opener to the base fixture, so scripts see the record types under their
// tolua names.
class NestedRewardRecordsTest : public luatest::LuaBindingTest {
protected:
    NestedRewardRecordsTest() : LuaBindingTest(tolua_Gfx2d_open) {}
};

// Copies the bytes out instead of casting the pointer, because a field may lie at an unaligned
// offset: the room's snstype is a four-byte value at 98. Nothing checks the range, so offset plus
// the size of T must stay within the record.
template <class T>
T valueAt(const void* record, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
    return value;
}

// Makes the manager's map public so that a test can put rows in directly. It adds no data of its
// own and is given to Lua under the manager's type name.
struct MapEventTables : cTarnelItemManager {
    using TarnelItemManager::m_mapMapEvent;
};

}  // namespace

TEST_F(NestedRewardRecordsTest, MapEventRewardsAreTwoOfEachAtTheirOffsets) {
    MAP_EVENT_INFO row;
    std::memset(&row, 0, sizeof(row));
    global("row", &row, "MAP_EVENT_INFO");
    ASSERT_EQ(run("row.stCurrencyInfo[0].iCurrencyType = 5\nrow.stCurrencyInfo[1].iCurrencyType = 2\n"
                  "row.stCurrencyInfo[1].iBlockCnt = 31\nrow.stStockInfo[1].iStockID = 901\n"
                  "row.stStockInfo[1].iBlockCnt = 4\n"
                  "assert(tolua.type(row.stStockInfo[0]) == 'ME_STOCK_INFO')"),
              "");
    // Currency entries are 12 bytes apart: type at 20 for the first, 20 + 12 = 32 for the second,
    // whose count lies 8 further on, at 40. The second stock entry has its id at 52 and its count
    // at 56.
    EXPECT_EQ(5, valueAt<int32_t>(&row, 20));
    EXPECT_EQ(2, valueAt<int32_t>(&row, 32));
    EXPECT_EQ(31, valueAt<int32_t>(&row, 40));
    EXPECT_EQ(901, valueAt<int32_t>(&row, 52));
    EXPECT_EQ(4, valueAt<int32_t>(&row, 56));
    // Two entries each means indexes 0 and 1. Index 2 and index -1 must both raise an error,
    // whether written or read.
    for (const char* past : {"row.stCurrencyInfo[2].iBlockCnt = 1", "row.stStockInfo[2].iStockID = 1",
                             "local x = row.stStockInfo[-1]"})
        EXPECT_NE(run(past), "") << past;
}

TEST_F(NestedRewardRecordsTest, AScriptsMapEventRowIsDrawnByItsKindPhaseAndSlot) {
    MAP_EVENT_INFO row;
    std::memset(&row, 0, sizeof(row));
    global("row", &row, "MAP_EVENT_INFO");
    ASSERT_EQ(run("row.iSerialNum = 44\nrow.iIndex = 3\nrow.nTeamFlag = 2\nrow.iMapKind = 4\nrow.iRate = 1\n"
                  "row.cMailString = 'mail'"),
              "");
    MapEventTables items;
    // Has to follow the script, since the key is the kind it has just set: iMapKind in Lua is
    // nMapKind here, so the row is filed under 4.
    items.m_mapMapEvent.emplace(row.nMapKind, row);
    global("items", &items, "TarnelItemManager");
    EXPECT_EQ(luatest::evalText(L, "items:GetMapEventInfo(3, 1, 4).iSerialNum"), "44") << "phase 1 is filter 2";
    EXPECT_EQ(luatest::evalText(L, "items:GetMapEventInfo(3, 1, 4).cMailString"), "mail");
    // Each miss changes one argument of the successful (3, 1, 4): the phase, the kind, then the
    // index. With a single row in the map, nil shows that this filter alone rejects it.
    for (const char* other : {"items:GetMapEventInfo(3, 0, 4)", "items:GetMapEventInfo(3, 1, 5)",
                              "items:GetMapEventInfo(4, 1, 4)"})
        EXPECT_EQ(luatest::evalText(L, other), "nil") << other;
}

TEST_F(NestedRewardRecordsTest, MatchRoomSeatsHoldTheirPlayersAndStopAtTheSeats) {
    auto room = std::make_unique<Ms_MatchRoomInfo>();
    global("room", room.get(), "Ms_MatchRoomInfo");
    ASSERT_EQ(run("room.nMatchingCondition.snstype = 3\nlocal seat = room.Reserved[3]\n"
                  "seat.nUserUID = 20\nseat.bFriend = true\nseat.nWithOutUID[3] = 33\n"
                  "assert(tolua.type(seat) == 'stReservedData' and room.Reserved[3].bFriend)"),
              "");
    // The seat's place is worked out from the C++ layout, so a script writing to a copy of the
    // seat would leave these bytes unchanged.
    const std::size_t seat = offsetof(Ms_MatchRoomInfo, Reserved) + 3 * sizeof(stReservedData);
    EXPECT_EQ(3, valueAt<int32_t>(room.get(), 98));
    EXPECT_EQ(20, valueAt<int64_t>(room.get(), seat));
    EXPECT_EQ(1, valueAt<uint8_t>(room.get(), seat + 12));
    // The last id of the last seat fills the record's final 8 bytes, so this also pins down where
    // the record ends.
    EXPECT_EQ(33, valueAt<int64_t>(room.get(), sizeof(Ms_MatchRoomInfo) - 8));
    // The second case matters although it stays inside the room: each seat ends with its fourth
    // id, so a fifth id of seat 0 would land on the start of seat 1.
    for (const char* past : {"room.Reserved[4].nState = 1", "room.Reserved[0].nWithOutUID[4] = 1"})
        EXPECT_NE(run(past), "") << past;
}
