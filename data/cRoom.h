// @file The client's copy of the room the user is in: the room record and the four seat players.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/cSingleton.h"
#include "data/cPlayer.h"
#include "net/GlobalWireRecords.h"

class cOption;

#pragma pack(push, 1)

/// One seat slot of the room record (10 bytes).
struct stROOM_PLAYER_INFO {
    uint8_t bExist;      ///< the seat is taken
    int64_t tUserMoney;  ///< the seat's money
    uint8_t cGender;     ///< gender
};
static_assert(sizeof(stROOM_PLAYER_INFO) == 10, "stROOM_PLAYER_INFO is 10 bytes");

/// The room record (161 bytes).
///
/// | Off | Type      | Field               |
/// |   0 | int16     | RoomNum             |
/// |   2 | int32     | UNum                |
/// |   6 | int64     | userUID (master)    |
/// |  14 | char[65]  | NickName            |
/// |  79 | uint8     | State               |
/// |  80 | uint8     | NowUserNum          |
/// |  81 | 10 B x 4  | stRoomPlayerInfo    |
/// | 121 | int32     | mapKind             |
/// | 125 | int32     | seedType            |
/// | 129 | int8      | cTeamFlag           |
/// | 130 | uint8     | MaxUserNum          |
/// | 131 | uint8     | startUserNum        |
/// | 132 | uint8     | Secret              |
/// | 133 | int16 x 4 | turn and time limits |
/// | 141 | int64     | nUniqueKey          |
/// | 149 | int32 x 3 | nVersion, nMatchServerArray, nMatchServerCount |
struct ROOMINFO {
    int16_t RoomNum;                        ///< room number, above 0 in a room
    int32_t UNum;                           ///< user number of the master
    int64_t userUID;                        ///< user id of the master
    char NickName[65];                      ///< master's nickname
    uint8_t State;                          ///< 0 wait, 1 play, 2 gara
    uint8_t NowUserNum;                     ///< players in the room
    stROOM_PLAYER_INFO stRoomPlayerInfo[4]; ///< slots by server seat
    int32_t mapKind;                        ///< map kind
    int32_t seedType;                       ///< seed (stake) type
    int8_t cTeamFlag;                       ///< -1 none, 0 single, 1 team, 2 auto single
    uint8_t MaxUserNum;                     ///< maximum players
    uint8_t startUserNum;                   ///< players at the start
    uint8_t Secret;                         ///< 1 for a friend room
    int16_t shLeftGameTurnCount;            ///< turns left
    int16_t shLeftGameTimeSec;              ///< seconds left
    int16_t shMAXGameTurnCount;             ///< turns at the start
    int16_t shMAXGameTimeSec;               ///< seconds at the start
    int64_t nUniqueKey;                     ///< unique key, above 0 in a room
    int32_t nVersion;                       ///< version
    int32_t nMatchServerArray;              ///< match server array
    int32_t nMatchServerCount;              ///< match server count
};
static_assert(sizeof(ROOMINFO) == 161, "ROOMINFO is 161 bytes");
static_assert(offsetof(ROOMINFO, nUniqueKey) == 141, "unique key at byte 141");

#pragma pack(pop)

/// The room singleton (cSingleton<cRoom>): the room record and one player per client seat.
///
/// --- Points of attention ---
/// - Seats are client seats 0..3 (0 is the local player); anything else answers null / false.
class cRoom : public cSingleton<cRoom> {
public:
    cRoom();

    /// The room record (writable).
    ROOMINFO* getRoomInfo() { return &m_roomInfo; }
    /// RoomNum and nUniqueKey are both above 0.
    bool isInRoom() const { return m_roomInfo.RoomNum > 0 && m_roomInfo.nUniqueKey > 0; }
    /// The seat's player, or null for a seat outside 0..3 or an empty seat.
    cPlayer* GetPlayerInfo(int seat);
    // Not wired yet: will map the seat to its server seat and fill the backup player too; fills the seat's
    // player from the records (null leaves a record zeroed); nothing outside 0..3.
    void SetPlayerInfo(int seat, const USERINFO* userInfo, const PLAYSTATE* playState, const stFAMILY_ROOM_INFO* clanInfo);
    /// The seat holds a player (user uid above 0).
    bool checkPlayerInfo(int seat) const;
    /// The seat's player has a user id above 0 (false outside 0..3).
    bool checkPlayerUserID(int seat) const { return checkPlayerInfo(seat); }
    /// Two client seats are opponents: in a team game (cTeamFlag 1) their play-state teams differ, otherwise
    /// the seats differ. False for a seat outside 0..3.
    bool checkEnemyByPnum(int seat, int other) const;
    /// The client seat 0..3 whose player sits at the server seat, -1 for none or a server seat outside 0..3.
    int GetPNum_ByServPN(int serverSeat) const;
    /// The server seat of the client seat's player, -1 for an empty seat or one outside 0..3.
    int GetServPNum_ByPN(int seat) const;
    /// The client seat holds the local player: seat 0, taken, and this client plays (does not observe).
    bool IsMyPlayerWithPNum(int seat) const { return seat == 0 && !m_bGameObserver && checkPlayerInfo(0); }
    bool IsMyPlayerWithSvrPNum(int serverSeat) const { return IsMyPlayerWithPNum(GetPNum_ByServPN(serverSeat)); }
    /// The local user only watches the game.
    bool getGameObserver() const { return m_bGameObserver; }
    void setGameObserver(bool observer) { m_bGameObserver = observer; }
    /// seedType inside a room, else the chosen seed type.
    int getSelectSeedType() const { return isInRoom() ? m_roomInfo.seedType : m_selectSeedType; }
    void setSelectSeedType(int seedType) { m_selectSeedType = seedType; }
    /// Stores the game to observe (always accepted).
    bool SetObserveGameInfo(const FRIEND_OBSERVE_GAME_INFO_RESULT& info) {
        m_observeGameInfo = info;
        return true;
    }
    const FRIEND_OBSERVE_GAME_INFO_RESULT& GetObserveGameInfo() const { return m_observeGameInfo; }
    void ClearObserveGameInfo() { m_observeGameInfo = FRIEND_OBSERVE_GAME_INFO_RESULT{}; }
    // Not wired yet: will take the room choices from the settings; keeps the settings object for now.
    void initWithOption(cOption* option) { m_option = option; }

private:
    ROOMINFO m_roomInfo;      ///< the room record, zero outside a room
    cPlayer m_players[4];     ///< seat players by client seat
    int m_selectSeedType = 0; ///< seed type chosen outside a room
    cOption* m_option = nullptr; ///< settings the choices came from, not owned
    FRIEND_OBSERVE_GAME_INFO_RESULT m_observeGameInfo{}; ///< the game to observe
    bool m_bGameObserver = false; ///< the local user watches the game
};
