// @file Tests of the room: the record byte for byte, the seat mapping in every seat order, who sits where, the
// choices for the next room and the observers.
#include "data/cRoom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "RoomSeats.h"
#include "net/MsgWireRecords.h"
#include "core/cOption.h"
#include "host/engine/UserDefault.h"
#include "tests/data/ModelFixture.h"
#include "tests/support/ScopedTempDir.h"

namespace {

using modeltest::BytesOf;
using modeltest::ReadLE;
using modeltest::Zeroed;
using roomtest::seatPlayer;

// Both records are zeroed, filled in a few places and read back by offset. In each, one checked
// field ends on the record's last byte, so the size is tied to the layout as well.
TEST(cRoomRecords, RoomAndObserverGoldenBytes) {
    ROOMINFO room = Zeroed<ROOMINFO>();
    room.RoomNum = 0x0102;
    room.userUID = 0x0A0B0C0D0E0F1011LL;
    std::snprintf(room.NickName, sizeof(room.NickName), "M");
    room.stRoomPlayerInfo[3].bExist = 1;
    room.stRoomPlayerInfo[3].cGender = 2;
    room.cTeamFlag = -1;
    room.shMAXGameTimeSec = 0x0304;
    room.nUniqueKey = 0x55;
    room.nMatchServerCount = 0x66778899;
    const std::vector<uint8_t> bytes = BytesOf(room);
    ASSERT_EQ(161u, bytes.size());
    EXPECT_EQ(0x0102u, ReadLE(bytes, 0, 2));
    EXPECT_EQ(0x0A0B0C0D0E0F1011ULL, ReadLE(bytes, 6, 8));
    EXPECT_EQ('M', bytes[14]);
    // The four player entries start at byte 81 and take 10 bytes each, so entry 3 begins at 81 +
    // 30 = 111, and its last byte, the gender, is at 120.
    EXPECT_EQ(1, bytes[81 + 30]);
    EXPECT_EQ(2, bytes[81 + 39]);
    EXPECT_EQ(0xFF, bytes[129]);
    EXPECT_EQ(0x0304u, ReadLE(bytes, 139, 2));
    EXPECT_EQ(0x55u, ReadLE(bytes, 141, 8));
    // A four-byte field at 157 ends at 161, the size of the record.
    EXPECT_EQ(0x66778899u, ReadLE(bytes, 157, 4));

    JOIN_OBSERVE_GAME_PLAYER_INFO observer = Zeroed<JOIN_OBSERVE_GAME_PLAYER_INFO>();
    observer.userUID = 7;
    observer.groupID = 0x0102;
    observer.nFamID = 0x0304;
    observer.EmblemInfo.ColorIndex = 0x0506;
    const std::vector<uint8_t> observerBytes = BytesOf(observer);
    ASSERT_EQ(93u, observerBytes.size());
    EXPECT_EQ(7u, ReadLE(observerBytes, 0, 8));
    EXPECT_EQ(0x0102u, ReadLE(observerBytes, 8, 4));
    // The clan id is read as eight bytes, although the value set above needs only two. The upper
    // bytes must therefore be zero.
    EXPECT_EQ(0x0304u, ReadLE(observerBytes, 77, 8));
    EXPECT_EQ(0x0506u, ReadLE(observerBytes, 91, 2));
}

TEST(cRoomRecords, RoomBlockPresenceAndDestinationGoldenBytes) {
    // The room block: each part at its offset, arrays by server seat.
    auto block = std::make_unique<ENTERROOMINFO>();
    std::memset(block.get(), 0, sizeof(*block));
    block->Ri.nMatchServerCount = 0x11223344;
    block->Ui[1].userUID = 0x0102030405060708LL;
    block->Ui[3].stCumlative_loginTime.nCumlative_LoginTime_UpdateTime = 0x55;
    block->Ps[2].nAutoSellCount = 0x0A0B0C0D;
    block->stEtcRoomInfo.bParadeCar = 1;
    block->stfamilyInfo[3].FamilyName[31] = 'Z';
    std::vector<uint8_t> bytes(sizeof(*block));
    std::memcpy(bytes.data(), block.get(), bytes.size());
    // The size is the sum of the parts: 161 for the room, 4 * 2587 for the users up to 10509, 4 *
    // 59 for the play states up to 10745, 30 for the extra room data up to 10775, and 4 * 49 for
    // the clans up to 10971.
    ASSERT_EQ(10971u, bytes.size());
    EXPECT_EQ(0x11223344u, ReadLE(bytes, 157, 4));
    EXPECT_EQ(0x0102030405060708ULL, ReadLE(bytes, 161 + 2587, 8));
    // The last field of the last user: 161 + 3 * 2587 + 2579 = 10501, and its eight bytes end at
    // 10509, where the play states begin.
    EXPECT_EQ(0x55u, ReadLE(bytes, 161 + 3 * 2587 + 2579, 8));
    EXPECT_EQ(0x0A0B0C0Du, ReadLE(bytes, 10509 + 2 * 59 + 55, 4));
    EXPECT_EQ(1, bytes[10745 + 29]);
    // Clan entry 3 starts at 10775 + 147 = 10922, its name 16 bytes later, and character 31 of the
    // name is therefore at 10969.
    EXPECT_EQ('Z', bytes[10775 + 3 * 49 + 16 + 31]);

    // A friend online and offline: the same fields, the offline one without the login date.
    USER_LOGIN_INFO online = Zeroed<USER_LOGIN_INFO>();
    online.userUID = 9;
    online.nLoginDate = 0x0102;
    online.isHideFlag = 1;
    online.FamID = 0x0304;
    online.EmblemInfo.Mark = 0x0506;
    online.weekResetTime = 0x0708;
    online.ObserveInfo.i64UniqueKey = 0x090A;
    online.ObserveInfo.iCurrentObserveNum = 3;
    const std::vector<uint8_t> onlineBytes = BytesOf(online);
    ASSERT_EQ(84u, onlineBytes.size());
    EXPECT_EQ(0x0102u, ReadLE(onlineBytes, 8, 8));
    EXPECT_EQ(1u, ReadLE(onlineBytes, 16, 4));
    EXPECT_EQ(0x0304u, ReadLE(onlineBytes, 20, 8));
    EXPECT_EQ(0x0506u, ReadLE(onlineBytes, 28, 2));
    EXPECT_EQ(0x0708u, ReadLE(onlineBytes, 44, 8));
    // The observe data starts at byte 52 of the online record. Its unique key is 20 bytes in, and
    // the observer count 28 bytes in.
    EXPECT_EQ(0x090Au, ReadLE(onlineBytes, 52 + 20, 8));
    EXPECT_EQ(3u, ReadLE(onlineBytes, 52 + 28, 4));
    USER_LOGOUT_INFO offline = Zeroed<USER_LOGOUT_INFO>();
    offline.isHideFlag = 1;
    offline.FamID = 0x0304;
    offline.weekResetTime = 0x0708;
    offline.ObserveInfo.iCurrentObserveNum = 3;
    const std::vector<uint8_t> offlineBytes = BytesOf(offline);
    // Without the eight-byte login date the record shrinks from 84 to 76 bytes, and each field
    // behind it moves forward by 8: the hide flag from 16 to 8, the clan id from 20 to 12, the
    // observe data from 52 to 44.
    ASSERT_EQ(76u, offlineBytes.size());
    EXPECT_EQ(1u, ReadLE(offlineBytes, 8, 4));
    EXPECT_EQ(0x0304u, ReadLE(offlineBytes, 12, 8));
    EXPECT_EQ(0x0708u, ReadLE(offlineBytes, 36, 8));
    EXPECT_EQ(3u, ReadLE(offlineBytes, 44 + 28, 4));

    // The destination record: the port is 16 bits little-endian at 129 and 130.
    Ms_DestServerInfo dest = Zeroed<Ms_DestServerInfo>();
    std::snprintf(dest.IP, sizeof(dest.IP), "10.0.0.1");
    dest.Port = 0x1F90;
    dest.SeqNo = 0x0102030405060708LL;
    dest.GroupNo = 0x0A0B;
    dest.SNum = 0x0C0D;
    dest.bTest = 1;
    const std::vector<uint8_t> destBytes = BytesOf(dest);
    ASSERT_EQ(148u, destBytes.size());
    EXPECT_EQ(0x90, destBytes[129]);
    EXPECT_EQ(0x1F, destBytes[130]);
    // The two bytes after the port must stay zero, which shows that the port is stored in 16 bits
    // only and the next field starts at 133.
    EXPECT_EQ(0u, ReadLE(destBytes, 131, 2));
    EXPECT_EQ(0x0102030405060708ULL, ReadLE(destBytes, 133, 8));
    EXPECT_EQ(0x0A0Bu, ReadLE(destBytes, 141, 2));
    EXPECT_EQ(0x0C0Du, ReadLE(destBytes, 145, 2));
    EXPECT_EQ(1, destBytes[147]);
}

// The user's own server seat always becomes client seat 0. Server seats below it move up by one
// and those above it keep their number. The two mapping functions must undo each other for all
// four positions of the user.
TEST(cRoomSeats, MappingIsItsOwnInverseForEverySeatOfTheUser) {
    cRoom room;
    // The row is the user's server seat, the column the server seat to map. For seat 2 the row is
    // 1, 2, 0, 3: seats 0 and 1 move up, 2 becomes 0, and 3 stays.
    const int expected[4][4] = {{0, 1, 2, 3}, {1, 0, 2, 3}, {1, 2, 0, 3}, {1, 2, 3, 0}};
    for (int mine = 0; mine < 4; ++mine) {
        room.setMyPosPNum(mine);
        for (int server = 0; server < 4; ++server) {
            const int client = room.GetPNum_ByServPN(server);
            EXPECT_EQ(expected[mine][server], client) << "my seat " << mine << " server seat " << server;
            EXPECT_EQ(server, room.GetServPNum_ByPN(client)) << "my seat " << mine;
        }
        // A seat outside 0 to 3 gives -1 in both directions instead of reading past a table or
        // returning a seat that does not exist.
        for (int bad : {-1, 4}) {
            EXPECT_EQ(-1, room.GetPNum_ByServPN(bad));
            EXPECT_EQ(-1, room.GetServPNum_ByPN(bad));
        }
        USERINFO other = Zeroed<USERINFO>();
        other.userUID = 999;
        // Client seat 0 is kept for the user, so someone else's record on the user's server seat
        // gets no seat at all. The plain mapping, which knows no user, still answers 0.
        EXPECT_EQ(-1, room.GetPNum_ByServPNZero(mine, &other)) << "another user in my seat";
        EXPECT_EQ(0, room.GetPNum_ByServPN(mine));
    }
}

using RoomTest = modeltest::ModelTest;

// When the record of server seat 0 is the user's own, the function searches for an empty client
// seat instead of mapping. The seats are filled one after another here to reveal the order of that
// search.
TEST_F(RoomTest, UsersOwnServerSeatZeroTakesTheFirstFreeClientSeat) {
    cRoom room;
    global->GetMyPlayerInfo()->UI.userUID = 100;
    room.getRoomInfo()->MaxUserNum = 4;
    // With a start of 2 and a maximum of 4 players the search order is 2, 3 and then 1. Client
    // seat 0 is not part of it.
    room.setNo1PosPNum(2);
    seatPlayer(room, 2, 20, 0);
    USERINFO me = Zeroed<USERINFO>();
    me.userUID = 100;
    EXPECT_EQ(3, room.GetPNum_ByServPNZero(0, &me)) << "from No1PosPNum up, seat 2 taken";
    seatPlayer(room, 3, 30, 0);
    EXPECT_EQ(1, room.GetPNum_ByServPNZero(0, &me)) << "then from 1 up to No1PosPNum - 1";
    seatPlayer(room, 1, 10, 0);
    // All searched seats are taken now, so the answer falls back to the plain mapping. With the
    // user on server seat 2, server seat 0 maps to client seat 1.
    room.setMyPosPNum(2);
    EXPECT_EQ(1, room.GetPNum_ByServPNZero(0, &me)) << "no seat free: the plain mapping";
}

// Client seat 0 is not a separate player object but the global one, so data stored there changes
// the user everywhere. The other seats have their own players plus a backup copy that survives
// clearing the seats.
TEST_F(RoomTest, UsersSeatIsTheGlobalPlayerAndOthersKeepABackup) {
    cRoom room;
    global->GetMyPlayerInfo()->UI.userUID = 100;
    room.setMyPosPNum(2);
    USERINFO user = Zeroed<USERINFO>();
    user.userUID = 100;
    user.UNum = 1;
    room.SetPlayerInfo(0, &user, nullptr, nullptr);
    user.userUID = 200;
    user.UNum = 2;
    user.weekRankScore = -5;
    PLAYSTATE state = Zeroed<PLAYSTATE>();
    state.Team = 2;
    room.SetPlayerInfo(1, &user, &state, nullptr);

    EXPECT_EQ(global->GetMyPlayerInfo(), room.GetPlayerInfo(0));
    // The server seat comes from the mapping and not from the record passed in: the user's
    // position is 2, so client seat 0 is server seat 2, and client seat 1 is server seat 0.
    EXPECT_EQ(2, global->GetMyPlayerInfo()->m_iSvrPNum) << "client seat 0 is my server seat";
    EXPECT_EQ(0, room.GetPlayerInfoForBackup(0)->getUserUid()) << "no backup of the user";
    cPlayer* other = room.GetPlayerInfo(1);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(0, other->m_iSvrPNum);
    EXPECT_EQ(0, +other->UI.weekRankScore) << "a negative weekly score reads 0";
    EXPECT_EQ(200, room.GetPlayerInfoWithUserUIDForBackup(200)->getUserUid());
    // User id 0 marks an empty place. Empty backups also carry 0, so a search for 0 has to be
    // refused rather than return the first empty one.
    EXPECT_EQ(nullptr, room.GetPlayerInfoWithUserUIDForBackup(0));
    EXPECT_EQ(nullptr, room.GetPlayerInfo(4));

    EXPECT_TRUE(room.IsMyPlayerWithPNum(0));
    EXPECT_FALSE(room.IsMyPlayerWithPNum(1));
    EXPECT_FALSE(room.IsMyPlayerWithPNum(2)) << "an empty seat never holds the user";
    EXPECT_TRUE(room.IsPlayingGames());
    EXPECT_EQ(0, room.GetMyPlayerClinetPNum());
    EXPECT_EQ(1, room.GetPlayerPNum(200));
    EXPECT_EQ(-1, room.GetPlayerPNum(0));
    EXPECT_TRUE(room.checkPlayerInfo(1));
    EXPECT_FALSE(room.checkPlayerInfo(2));
    // Server seat 0 is client seat 1 here, whose player is on team 2. A server seat that does not
    // exist, such as 7, gives colour 0.
    EXPECT_EQ(1, room.GetColorBySvrPNum(0)) << "team 2 is colour 1";
    EXPECT_EQ(0, room.GetColorBySvrPNum(7));

    EXPECT_EQ(nullptr, room.GetMasterPlayerInfo()) << "outside a room";
    // The master is looked up only when both the room number and the unique key are set. It is
    // then the seat whose user id equals the one in the room record.
    room.getRoomInfo()->RoomNum = 3;
    room.getRoomInfo()->nUniqueKey = 9;
    room.getRoomInfo()->userUID = 200;
    EXPECT_EQ(room.GetPlayerInfo(1), room.GetMasterPlayerInfo());

    // With false, the seats are emptied and the backups stay until they are cleared by their own
    // call. The later call with true puts the global player back on seat 0 and finds the position
    // reset from 2 to 0.
    room.ClearPlayerInfo(false);
    EXPECT_FALSE(room.checkPlayerUserID(1));
    EXPECT_EQ(200, room.GetPlayerInfoForBackup(1)->getUserUid()) << "backups outlive the seats";
    room.ClearBackupPlayerInfo();
    EXPECT_EQ(nullptr, room.GetPlayerInfoWithUserUIDForBackup(200));
    room.ClearPlayerInfo(true);
    EXPECT_EQ(global->GetMyPlayerInfo(), room.GetPlayerInfo(0)) << "seat 0 takes the user again";
    EXPECT_EQ(0, room.getMyPosPNum());
}

// Seats 0 and 1 are on team 1 and seat 2 is on team 2. The teams are ignored until the room's team
// flag is set, so the pair 0 and 1 changes from opponents to team mates.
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
    // Seat 5 does not exist, so it is nobody's opponent.
    EXPECT_FALSE(room.checkEnemyByPnum(0, 5));
    room.setMyPosPNum(1);
    EXPECT_TRUE(room.checkEnemyBySvrPnum(1, 2)) << "server seats 1 and 2 are client seats 0 and 2";
}

// Outside a room only slot 0, the user's, counts as taken. Inside a room the record's bExist flags
// decide, so slot 0 can be empty there. Being inside needs both a room number and a unique key.
TEST(cRoomSeats, SlotsInAndOutsideARoom) {
    cRoom room;
    EXPECT_TRUE(room.playerIsExistInSlot(0));
    EXPECT_FALSE(room.playerIsExistInSlot(1));
    room.getRoomInfo()->RoomNum = 1;
    EXPECT_FALSE(room.isInRoom()) << "no unique key";
    room.getRoomInfo()->nUniqueKey = 1;
    EXPECT_TRUE(room.isInRoom());
    room.getRoomInfo()->stRoomPlayerInfo[1].bExist = 1;
    EXPECT_FALSE(room.playerIsExistInSlot(0));
    EXPECT_TRUE(room.playerIsExistInSlot(1));
    EXPECT_FALSE(room.playerIsExistInSlot(4));
}

class RoomChoicesTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // An instance left from an earlier test would still hold that test's settings, so it is
        // dropped before the new file location is set.
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setAvailable(true);
        gfx::UserDefault::setFileLocation(dir.file("settings.txt"));
    }
    void TearDown() override {
        ModelTest::TearDown();
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation("");
    }
    // The folder is a member of the fixture, so it is removed only after TearDown() has finished
    // and the settings object that uses a file in it is gone.
    testsupport::ScopedTempDir dir;
};

// Outside a room the selection belongs to the next room and is partly saved to the options. Inside
// a room the getters read the room record instead. The test goes through both and then restarts
// from the saved options.
TEST_F(RoomChoicesTest, ChoicesOfTheNextRoomAndWhatIsSaved) {
    cRoom room;
    EXPECT_EQ(1, room.getSelectSeedType());
    EXPECT_EQ(2, room.getSelectMaxUser());
    EXPECT_TRUE(room.isFriendlyMatch());
    room.setQuickMatch(true);
    EXPECT_FALSE(room.isFriendlyMatch()) << "a quick match";
    room.setQuickMatch(false);

    cOption* option = global->getOption();
    ASSERT_NE(nullptr, option);
    room.setSelectSeedType(5);
    EXPECT_EQ(5, option->getRoomSeedType());
    // The second argument decides whether the map choice is also written to the options. The seed
    // type above has no such switch and is saved at once.
    room.setSelectMapKind(3, false);
    EXPECT_NE(3, option->getRoomMapType()) << "not asked to save";
    room.setSelectMapKind(3, true);
    EXPECT_EQ(3, option->getRoomMapType());
    room.setRoomInfo(0, 3);
    EXPECT_EQ(3, option->getRoomMaxUserNum());
    // The arguments are the game type and the number of players. Type 1 is a team game, which
    // always takes four, so the 2 is replaced. The options keep the 3 from the single game before,
    // ready for the next single game.
    room.setRoomInfo(1, 2);
    EXPECT_EQ(4, room.getSelectMaxUser()) << "team games take four";
    EXPECT_EQ(1, option->getRoomTeamType());
    EXPECT_EQ(3, option->getRoomMaxUserNum()) << "a team game's maximum is not saved";
    EXPECT_TRUE(room.isTeamMode());
    EXPECT_FALSE(room.isFriendlyMatch());

    ROOMINFO* info = room.getRoomInfo();
    info->RoomNum = 1, info->nUniqueKey = 1, info->seedType = 6, info->MaxUserNum = 3, info->cTeamFlag = 0;
    info->mapKind = 8;
    EXPECT_EQ(6, room.getSelectSeedType()) << "inside a room the record's";
    EXPECT_FALSE(room.isTeamMode());
    // Copies the choices of the current room into the selection, so the map becomes 8 and the game
    // type 0, replacing the earlier map 3 and team game.
    room.setSelectDefaultRoomInfo();
    EXPECT_EQ(8, room.getSelectMapKind());
    EXPECT_EQ(0, room.getSelectGameType());

    option->setRoomTeamType(1);
    option->setRoomMaxUserNum(2);
    option->setRoomSeedType(4);
    // initialize() leaves the room and reads the selection back from the options. The saved
    // maximum of 2 is overruled because the saved team type asks for a team game.
    room.initialize();
    EXPECT_FALSE(room.isInRoom());
    EXPECT_EQ(4, room.getSelectSeedType());
    EXPECT_EQ(4, room.getSelectMaxUser()) << "a team choice takes four";
}

// Observers are stored by user id. They are added as 30, 10 and 20 on purpose, since only then
// does the access by position show that the order is by id and not by arrival.
TEST_F(RoomTest, ObserversInUserIdOrder) {
    cRoom room;
    JOIN_OBSERVE_GAME_PLAYER_INFO observer = Zeroed<JOIN_OBSERVE_GAME_PLAYER_INFO>();
    for (int64_t uid : {30, 10, 20}) {
        observer.userUID = uid;
        observer.groupID = static_cast<int32_t>(uid);
        room.AddObservePlayerInfo(observer);
    }
    observer.userUID = 10;
    observer.groupID = 11;
    // Adding id 10 a second time replaces its entry, so the count stays at 3 and the group changes
    // from 10 to 11.
    room.AddObservePlayerInfo(observer);
    EXPECT_EQ(3, room.GetObservePlayerCount());
    EXPECT_EQ(11, +room.GetObservePlayerInfo(10)->groupID) << "overwritten";
    // Sorted by id the list is 10, 20, 30, so position 1 is user 20. Position 3 is one past the
    // end and gives null.
    EXPECT_EQ(20, +room.GetObservePlayerInfoSequence(1)->userUID);
    EXPECT_EQ(nullptr, room.GetObservePlayerInfoSequence(3));
    room.RemoveObservePlayerInfo(20);
    EXPECT_EQ(nullptr, room.GetObservePlayerInfo(20));
    EXPECT_FALSE(room.IsHaveFriendFromObserverList());
    EXPECT_FALSE(room.IsHaveClanMemeberFromObserverList());

    FRIEND_OBSERVE_GAME_INFO_RESULT game = Zeroed<FRIEND_OBSERVE_GAME_INFO_RESULT>();
    game.i64UserUID = 77;
    EXPECT_TRUE(room.SetObserveGameInfo(game));
    room.setGameObserver(true);
    room.addEnterFriend(5);
    // Adding the same friend twice is harmless: one clearing call is enough to forget the id.
    room.addEnterFriend(5);
    EXPECT_TRUE(room.checkEnterFirend(5));
    room.cleateEnterFriend();
    EXPECT_FALSE(room.checkEnterFirend(5));
    // Observers 10 and 30 are still listed, a game is stored and the observer flag is set, so the
    // three checks below each see a real change.
    room.ClearAllObserveGame();
    EXPECT_EQ(0, room.GetObservePlayerCount());
    EXPECT_EQ(0, +room.GetObserveGameInfo().i64UserUID);
    EXPECT_FALSE(room.getGameObserver());
}

}  // namespace
