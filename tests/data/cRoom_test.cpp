// @file Tests of the room's seat queries: who sits where and who is an opponent.
#include "data/cRoom.h"

#include <gtest/gtest.h>

#include "RoomSeats.h"

namespace {

using roomtest::seatPlayer;

TEST(cRoomSeats, OpponentsDifferInTeamInTeamGamesElseInSeat) {
    cRoom room;
    seatPlayer(room, 0, 10, 1);
    seatPlayer(room, 1, 11, 1);
    seatPlayer(room, 2, 12, 2);
    EXPECT_TRUE(room.checkPlayerUserID(2));
    EXPECT_FALSE(room.checkPlayerUserID(3));
    EXPECT_FALSE(room.checkPlayerUserID(4));
    EXPECT_TRUE(room.checkEnemyByPnum(0, 1)) << "single game: every other seat";
    EXPECT_FALSE(room.checkEnemyByPnum(0, 0));
    room.getRoomInfo()->cTeamFlag = 1;
    EXPECT_FALSE(room.checkEnemyByPnum(0, 1)) << "team mates";
    EXPECT_TRUE(room.checkEnemyByPnum(0, 2));
    EXPECT_FALSE(room.checkEnemyByPnum(0, 5));
}

}  // namespace
