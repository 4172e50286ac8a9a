// @file The client's copy of the room the user is in: the room record and the four seat players.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

#include "core/cSingleton.h"
#include "data/ModelWireRecords.h"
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
static_assert(offsetof(ROOMINFO, NickName) == 14 && offsetof(ROOMINFO, stRoomPlayerInfo) == 81 &&
                  offsetof(ROOMINFO, mapKind) == 121 && offsetof(ROOMINFO, cTeamFlag) == 129 &&
                  offsetof(ROOMINFO, shLeftGameTurnCount) == 133 && offsetof(ROOMINFO, nUniqueKey) == 141 &&
                  offsetof(ROOMINFO, nMatchServerCount) == 157,
              "ROOMINFO field offsets");

/// The whole room (10,971 bytes), sent when the client enters or observes a room; arrays by server seat.
struct ENTERROOMINFO {
    ROOMINFO Ri;                              ///< +0 the room
    USERINFO Ui[4];                           ///< +161 a seat is empty when its userUID is not positive
    PLAYSTATE Ps[4];                          ///< +10509
    stETC_ROOM_INFO stEtcRoomInfo;            ///< +10745
    stFAMILY_ROOM_INFO stfamilyInfo[4];       ///< +10775
};
static_assert(sizeof(ENTERROOMINFO) == 10971 && offsetof(ENTERROOMINFO, Ui) == 161 &&
                  offsetof(ENTERROOMINFO, Ps) == 10509 && offsetof(ENTERROOMINFO, stEtcRoomInfo) == 10745 &&
                  offsetof(ENTERROOMINFO, stfamilyInfo) == 10775,
              "ENTERROOMINFO is 10,971 bytes");

/// The room and its seated users (10,509 bytes).
struct GAMEINFO {
    ROOMINFO Ri;     ///< +0
    USERINFO Ui[4];  ///< +161 by server seat, as the entered room's
};
static_assert(sizeof(GAMEINFO) == 10509 && offsetof(GAMEINFO, Ui) == 161, "GAMEINFO is 10,509 bytes");

#pragma pack(pop)

/// Ready states of PLAYSTATE::cReadyState.
enum { READY_STATE_LOADING = 0, READY_STATE_NONE = 1, READY_STATE_READY = 2, READY_STATE_RESULT = 3 };
/// Teams of PLAYSTATE::Team.
enum { TEAM_NO_SINGLE = 0, TEAM_NO_A = 1, TEAM_NO_B = 2 };

/// Room states of ROOMINFO::State.
enum { ROOMSTATE_WAIT = 0, ROOMSTATE_PLAY = 1, ROOMSTATE_GARA = 2 };
/// Why the server let the player out of a room (the state of the out-room answer 16011).
enum {
    OUT_ROOM_STATE_NONE = 0,
    OUT_ROOM_STATE_GAMEOVER = 1,
    OUT_ROOM_STATE_ASK_AUTO_MATCH = 2,
    OUT_ROOM_STATE_MATCHTIMEOUT = 3,
    OUT_ROOM_STATE_OVERFLOW_ENTER_CHANNEL = 4,
};
/// Game kinds of ROOMINFO::cTeamFlag.
enum { CTEAM_NONE = -1, CTEAM_SINGLE = 0, CTEAM_TEAM = 1, CTEAM_AUTOSINGLE = 2 };

/// The room singleton (cSingleton<cRoom>): the room record, the choices for the next room, one player per
/// client seat with its backup, the friends who came along and the observers of a game.
///
/// --- Points of attention ---
/// - The user's own seat is client seat 0: GetPNum_ByServPN and GetServPNum_ByPN map between server seats and
///   client seats around MyPosPNum and are each other's inverse on 0..3.
/// - Seat numbers outside 0..3 answer -1, null, false or colour 0; nothing is reported.
/// - GetPlayerInfo of the user's own seat is the global state's player, so a change made through it is seen
///   by every screen; an empty seat never holds the user.
class cRoom : public cSingleton<cRoom> {
public:
    cRoom();
    ~cRoom() override;

    virtual int getNo1PosPNum() { return m_No1PosPNum; }
    virtual void setNo1PosPNum(int seat) { m_No1PosPNum = seat; }
    virtual int getMyPosPNum() { return m_MyPosPNum; }
    virtual void setMyPosPNum(int seat) { m_MyPosPNum = seat; }
    virtual bool getGameObserver() { return m_isGameObserver; }
    virtual void setGameObserver(bool observer) { m_isGameObserver = observer; }

    // --- room record and choices ---
    /// The room record (writable).
    ROOMINFO* getRoomInfo() { return &m_roomInfo; }
    /// RoomNum and nUniqueKey are both above 0.
    bool isInRoom() const { return m_roomInfo.RoomNum > 0 && m_roomInfo.nUniqueKey > 0; }
    /// seedType inside a room, else the chosen seed type.
    int getSelectSeedType() const { return isInRoom() ? m_roomInfo.seedType : m_selectSeedType; }
    /// MaxUserNum inside a room, else the chosen maximum.
    int getSelectMaxUser() const { return isInRoom() ? m_roomInfo.MaxUserNum : m_selectMaxUser; }
    int getSelectMapKind() const { return m_selectMapKind; }
    int getSelectGameType() const { return m_selectGameType; }
    /// The game type (cTeamFlag inside a room, else the chosen one) is 1.
    bool isTeamMode() const { return currentGameType() == 1; }
    /// The game type is 0 and the quick-match flag is off.
    bool isFriendlyMatch() const { return currentGameType() == 0 && !m_isQuickMatch; }
    void setQuickMatch(bool quick) { m_isQuickMatch = quick; }
    bool isQuickMatch() const { return m_isQuickMatch; }
    /// Stores it; outside story mode also saves it in the settings.
    void setSelectSeedType(int seedType);
    /// Stores it; saves it when asked (in story mode too).
    void setSelectMapKind(int mapKind, bool save);
    /// Stores it; outside story mode saves it.
    void setSelectGameType(char gameType);
    /// Stores it; outside story mode and while the chosen game type is 0 saves it.
    void setSelectMaxUser(int maxUser);
    /// setSelectGameType, then setSelectMaxUser with 4 for a team game, else the given maximum.
    void setRoomInfo(int gameType, int maxUser);
    /// The choices from the settings (4 players for a non-zero game type); nothing is saved. Null: nothing.
    void setWithOption(cOption* option);
    /// The choices from a room record; null: nothing.
    void setWithRoomInfo(const ROOMINFO* info);
    void setSelectDefaultRoomInfo() { setWithRoomInfo(&m_roomInfo); }

    // --- seats ---
    /// Client seat of a server seat: 0 for the user's, seats below it move up by one; -1 outside 0..3.
    int GetPNum_ByServPN(int serverSeat) const;
    /// Server seat of a client seat (the inverse); -1 outside 0..3.
    int GetServPNum_ByPN(int clientSeat) const;
    /// The user's own server seat 0 takes the first free client seat from No1PosPNum on (skipping 0); every
    /// other case maps like GetPNum_ByServPN except that the user's seat gives -1.
    int GetPNum_ByServPNZero(int serverSeat, const USERINFO* user);
    /// The seat's player (the global state's player for the user's own seat); null outside 0..3. A negative
    /// weekRankScore of the seat player reads 0 from then on.
    cPlayer* GetPlayerInfo(int clientSeat);
    /// Fills the seat player (and the backup player, or the user's own player) from the records.
    void SetPlayerInfo(int clientSeat, const USERINFO* userInfo, const PLAYSTATE* playState,
                       const stFAMILY_ROOM_INFO* clanInfo);
    /// The seat player holding the room master's user id; null outside a room or when none.
    cPlayer* GetMasterPlayerInfo();
    /// The seat player's UNum is above 0.
    bool checkPlayerInfo(int clientSeat) const;
    /// The seat player's user id is above 0.
    bool checkPlayerUserID(int clientSeat) const;
    /// Inside a room the bExist of the server seat's slot; outside a room only seat 0.
    bool playerIsExistInSlot(int serverSeat) const;
    bool IsMyPlayerWithUserUID(int64_t uid) const;
    bool IsMyPlayerWithPNum(int clientSeat) const;
    bool IsMyPlayerWithSvrPNum(int serverSeat) const;
    bool IsPlayingGames() const;
    int GetMyPlayerClinetPNum() const;
    /// The first client seat whose player has the user id; -1 for id 0 or none.
    int GetPlayerPNum(int64_t uid);
    int GetColorByPNum(int clientSeat);
    int GetColorBySvrPNum(int serverSeat);
    /// Team game: the players' teams differ; else the seats differ.
    bool checkEnemyByPnum(int seat, int other);
    bool checkEnemyBySvrPnum(int serverSeat, int otherServerSeat);
    cPlayer* GetPlayerInfoForBackup(int clientSeat);
    cPlayer* GetPlayerInfoWithUserUIDForBackup(int64_t uid);
    void ClearBackupPlayerInfo();
    /// Zeroes both seat numbers; with the flag seat 0 takes the user's own records, else every seat clears.
    void ClearPlayerInfo(bool keepMine);

    // --- friends who entered with the user ---
    void cleateEnterFriend() { m_enterFriends.clear(); }
    void addEnterFriend(int64_t uid) { m_enterFriends.push_back(uid); }
    bool checkEnterFirend(int64_t uid) const;

    // --- observers ---
    void AddObservePlayerInfo(const JOIN_OBSERVE_GAME_PLAYER_INFO& info);
    void RemoveObservePlayerInfo(int64_t uid) { m_mapObservePlayerInfo.erase(uid); }
    JOIN_OBSERVE_GAME_PLAYER_INFO* GetObservePlayerInfo(int64_t uid);
    /// The n-th observer in ascending user-id order; null outside the list.
    JOIN_OBSERVE_GAME_PLAYER_INFO* GetObservePlayerInfoSequence(int n);
    int GetObservePlayerCount() const { return static_cast<int>(m_mapObservePlayerInfo.size()); }
    void ClearObservePlayerList() { m_mapObservePlayerInfo.clear(); }
    /// The observers of the game by user id.
    const std::map<int64_t, JOIN_OBSERVE_GAME_PLAYER_INFO>& GetObservePlayerMap() const {
        return m_mapObservePlayerInfo;
    }
    /// Copies the game to observe; always true.
    bool SetObserveGameInfo(const FRIEND_OBSERVE_GAME_INFO_RESULT& info) {
        std::memcpy(&m_ObserveGameInfo, &info, sizeof(m_ObserveGameInfo));
        return true;
    }
    const FRIEND_OBSERVE_GAME_INFO_RESULT& GetObserveGameInfo() const { return m_ObserveGameInfo; }
    void ClearObserveGameInfo() { std::memset(&m_ObserveGameInfo, 0, sizeof(m_ObserveGameInfo)); }
    void ClearAllObserveGame();
    /// Some observer other than the user is a friend of the user.
    bool IsHaveFriendFromObserverList() const;
    /// Some observer other than the user is a member of the user's clan.
    bool IsHaveClanMemeberFromObserverList() const;

    // --- resets ---
    /// Zeroes the room record, takes the choices from the settings and clears seats, backups and observers.
    void initWithOption(cOption* option);
    /// initWithOption with the global state's settings.
    void initialize();

private:
    int currentGameType() const { return isInRoom() ? m_roomInfo.cTeamFlag : m_selectGameType; }
    static bool validSeat(int seat) { return seat >= 0 && seat <= 3; }
    /// The user's own user id; 0 without a global state.
    static int64_t myUserUid();
    /// The seat player holds the user (an empty seat never does).
    bool seatHoldsUser(int clientSeat) const;

    ROOMINFO m_roomInfo;           ///< the room record, zero outside a room
    int m_selectSeedType = 1;      ///< chosen seed type
    int m_selectMapKind = 0;       ///< chosen map kind
    uint8_t m_selectGameType = 0;  ///< chosen game type: 0 personal, 1 team
    int m_selectMaxUser = 2;       ///< chosen maximum players
    bool m_isQuickMatch = false;   ///< quick match chosen
    std::vector<int64_t> m_enterFriends; ///< user ids of the friends who entered with the user
    cPlayer m_players[4];          ///< seat players by client seat
    cPlayer m_backupPlayers[4];    ///< backup players by client seat
    int m_No1PosPNum = 0;          ///< client seat of server seat 0
    int m_MyPosPNum = 0;           ///< the user's server seat
    bool m_isGameObserver = false; ///< the user watches a game
    std::map<int64_t, JOIN_OBSERVE_GAME_PLAYER_INFO> m_mapObservePlayerInfo; ///< observers by user id
    FRIEND_OBSERVE_GAME_INFO_RESULT m_ObserveGameInfo; ///< the game being observed
};
