// @file Tests of the in-game data: the room kept at game over, its seat mapping and the per-game counts.
#include "ingame/controller/CInGameData.h"

#include <gtest/gtest.h>

#include "IngameFixture.h"
#include "ingame/scene/CSceneGame.h"

namespace {

using ingame_test::IngameFixture;

class CInGameDataTest : public IngameFixture {
protected:
    CInGameData* data() { return cSingleton<CInGameData>::sharedClass(); }
};

// The stored own seat is 2, and it becomes number 0. The seats below it move up by one (0 to 1, 1
// to 2), the seats above it stay (3 to 3), and 4 and -1 are no seats and give -1.
TEST_F(CInGameDataTest, ThePreviousRoomMapsSeatsAsTheyStoodAtGameOver) {
    ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    room->RoomNum = 41;
    room->mapKind = 5;
    room->seedType = 3;
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->m_iSvrPNum = 2;
    data()->cachePrevRoomInfo();
    room->RoomNum = 0;  // the room moves on
    room->mapKind = 1;
    // With the live seat now 0, a mapping that read it would leave every number as it is. Seat 0
    // giving 1 therefore proves that the stored seat is used.
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->m_iSvrPNum = 0;

    EXPECT_EQ(41, static_cast<int>(data()->getPrevRoomInfo()->RoomNum));
    EXPECT_EQ(5, static_cast<int>(data()->getPrevRoomInfo()->mapKind));
    EXPECT_EQ(3, static_cast<int>(data()->getPrevRoomInfo()->seedType));
    const int expected[][2] = {{0, 1}, {1, 2}, {2, 0}, {3, 3}, {4, -1}, {-1, -1}};
    for (const auto& row : expected) EXPECT_EQ(row[1], data()->getPrevPnumByServPN(row[0])) << "server seat " << row[0];

    data()->clearPrevRoomInfo();
    EXPECT_EQ(0, static_cast<int>(data()->getPrevRoomInfo()->RoomNum));
    // -1 marks that no own seat is stored, and the mapping then returns the number it was given.
    EXPECT_EQ(-1, data()->getPrevMyServerPNum());
    EXPECT_EQ(2, data()->getPrevPnumByServPN(2)) << "without a stored seat the numbers stay";
}

// Adding to type 0 or 5 is ignored and reading them gives 0. Type 3 is added twice, once in the
// loop and once after it, and so reads 2.
TEST_F(CInGameDataTest, BeginnerPopupCountsExistForTypesOneToFour) {
    for (int type = 0; type <= 5; ++type) data()->AddBeginnerPopupCount(static_cast<eBEGINNERPOPUP_TYPE>(type));
    data()->AddBeginnerPopupCount(static_cast<eBEGINNERPOPUP_TYPE>(3));
    EXPECT_EQ(0, data()->GetBeginnerPopupCount(static_cast<eBEGINNERPOPUP_TYPE>(0)));
    EXPECT_EQ(1, data()->GetBeginnerPopupCount(static_cast<eBEGINNERPOPUP_TYPE>(1)));
    EXPECT_EQ(2, data()->GetBeginnerPopupCount(static_cast<eBEGINNERPOPUP_TYPE>(3)));
    EXPECT_EQ(0, data()->GetBeginnerPopupCount(static_cast<eBEGINNERPOPUP_TYPE>(5)));
    data()->ClearIngameData();
    EXPECT_EQ(0, data()->GetBeginnerPopupCount(static_cast<eBEGINNERPOPUP_TYPE>(3)));
}

// Clearing a game and Init differ in one point here: the room kept at game over outlives the
// clear, so it can still be read after the board is gone, and only Init empties it.
TEST_F(CInGameDataTest, ClearingTheGameDropsTheBoardPointersAndInitAlsoThePreviousRoom) {
    installBoard(4, {0});
    data()->getPerGameList().assign(10, 7);
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->RoomNum = 9;
    data()->cachePrevRoomInfo();
    data()->ClearIngameData();
    EXPECT_EQ(nullptr, g_pObjBoard);
    EXPECT_EQ(nullptr, g_pAlarmBoard);
    EXPECT_EQ(nullptr, g_pObjBossMonster);
    EXPECT_TRUE(data()->getPerGameList().empty());
    EXPECT_GE(data()->getPerGameList().capacity(), 10u) << "emptied, capacity kept";
    EXPECT_EQ(9, static_cast<int>(data()->getPrevRoomInfo()->RoomNum)) << "the previous room survives a game's clear";
    data()->Init();
    EXPECT_EQ(0, static_cast<int>(data()->getPrevRoomInfo()->RoomNum));
}

TEST_F(CInGameDataTest, TheGameSceneIsKeptAsSceneAndAsLayer) {
    gfx::RefPtr<CSceneGame> scene = CSceneGame::node();
    data()->setGameSceneLayer(scene.get());
    EXPECT_EQ(scene.get(), data()->getGameScene());
    EXPECT_EQ(scene.get(), data()->getGameSceneLayer());
    // A plain node is not a CSceneGame. Setting it replaces the earlier scene with null instead of
    // leaving the old pointer in place.
    gfx::RefPtr<gfx::Node> other = gfx::Node::create();
    data()->setGameSceneLayer(other.get());
    EXPECT_EQ(nullptr, data()->getGameScene()) << "only a game scene is kept";
}

}  // namespace
