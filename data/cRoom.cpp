// @file The client's copy of the room the user is in.
#include "data/cRoom.h"

#include <cstring>

#include "core/IStoryModeServices.h"
#include "core/cGlobal.h"
#include "core/cOption.h"

namespace {

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// Null while there is no global object, so callers test the result before saving anything.
cOption* Settings() {
    cGlobal* global = Global();
    return global ? global->getOption() : nullptr;
}

}  // namespace

cRoom::cRoom() {
    std::memset(&m_roomInfo, 0, sizeof(m_roomInfo));
    std::memset(&m_ObserveGameInfo, 0, sizeof(m_ObserveGameInfo));
}

cRoom::~cRoom() = default;

// Answers 0 without a global object; seatHoldsUser therefore demands a uid above 0, or an empty
// seat would pass for the user's own.
int64_t cRoom::myUserUid() {
    cGlobal* global = Global();
    return global ? global->GetMyPlayerInfo()->getUserUid() : 0;
}

bool cRoom::seatHoldsUser(int clientSeat) const {
    if (!validSeat(clientSeat)) return false;
    const int64_t uid = m_players[clientSeat].getUserUid();
    return uid > 0 && uid == myUserUid();
}

// ---- choices ----

void cRoom::setSelectSeedType(int seedType) {
    m_selectSeedType = seedType;
    // In story mode the choice is kept in memory only, so the stored option survives.
    if (StoryModeServices().IsStoryMode()) return;
    if (cOption* option = Settings()) option->setRoomSeedTypeAndSave(seedType);
}

// Here the caller decides through the save flag whether the option is written; story mode is not
// consulted.
void cRoom::setSelectMapKind(int mapKind, bool save) {
    m_selectMapKind = mapKind;
    if (!save) return;
    if (cOption* option = Settings()) option->setRoomMapTypeAndSave(mapKind);
}

void cRoom::setSelectGameType(char gameType) {
    m_selectGameType = static_cast<uint8_t>(gameType);
    if (StoryModeServices().IsStoryMode()) return;
    if (cOption* option = Settings()) option->setRoomTeamTypeAndSave(m_selectGameType);
}

void cRoom::setSelectMaxUser(int maxUser) {
    m_selectMaxUser = maxUser;
    // Besides story mode, any non-zero game type skips saving, so a player limit chosen for type 0
    // is not overwritten. The check reads m_selectGameType, which must be set first.
    if (StoryModeServices().IsStoryMode() || m_selectGameType != 0) return;
    if (cOption* option = Settings()) option->setRoomMaxUserNumAndSave(maxUser);
}

// The game type goes first because setSelectMaxUser reads it to decide about saving. Type 1 forces
// four users: (1, 2) selects 4 and leaves the stored limit alone, while (0, 2) selects 2 and,
// outside story mode, saves it.
void cRoom::setRoomInfo(int gameType, int maxUser) {
    setSelectGameType(static_cast<char>(gameType));
    setSelectMaxUser(gameType == 1 ? 4 : maxUser);
}

// Fields are assigned directly instead of through the setters, so loading does not write the
// options back. A null option leaves the current choices as they are.
void cRoom::setWithOption(cOption* option) {
    if (!option) return;
    m_selectSeedType = option->getRoomSeedType();
    m_selectMapKind = option->getRoomMapType();
    m_selectGameType = static_cast<uint8_t>(option->getRoomTeamType());
    m_selectMaxUser = m_selectGameType != 0 ? 4 : option->getRoomMaxUserNum();
}

// Takes over the choices of an existing room without going through the setters, so the user's
// saved options stay untouched.
void cRoom::setWithRoomInfo(const ROOMINFO* info) {
    if (!info) return;
    m_selectSeedType = info->seedType;
    m_selectMapKind = info->mapKind;
    m_selectGameType = static_cast<uint8_t>(info->cTeamFlag);
    m_selectMaxUser = info->MaxUserNum;
}

// ---- seats ----

int cRoom::GetPNum_ByServPN(int serverSeat) const {
    if (!validSeat(serverSeat)) return -1;
    if (serverSeat == m_MyPosPNum) return 0;
    return serverSeat < m_MyPosPNum ? serverSeat + 1 : serverSeat;
}

// Inverse of GetPNum_ByServPN, and must change together with it. With m_MyPosPNum 2, client seats
// 0, 1, 2, 3 go back to server seats 2, 0, 1, 3.
int cRoom::GetServPNum_ByPN(int clientSeat) const {
    if (!validSeat(clientSeat)) return -1;
    if (clientSeat == 0) return m_MyPosPNum;
    return clientSeat <= m_MyPosPNum ? clientSeat - 1 : clientSeat;
}

// Differs from GetPNum_ByServPN in two ways: the user's own server seat gives -1 instead of 0, and
// the user at server seat 0 is first offered a free client seat other than 0.
int cRoom::GetPNum_ByServPNZero(int serverSeat, const USERINFO* user) {
    if (!validSeat(serverSeat)) return -1;
    if (serverSeat == 0 && user && user->userUID == myUserUid()) {
        const int maxUser = m_roomInfo.MaxUserNum;
        // The search starts at m_No1PosPNum and then wraps to the seats below it. With
        // m_No1PosPNum 2 and four users, seats 2, 3 and 1 are tried in that order. If none is
        // free, the ordinary mapping below decides.
        for (int seat = m_No1PosPNum; seat < maxUser && seat <= 3; ++seat) {
            if (seat == 0) continue;
            cPlayer* player = GetPlayerInfo(seat);
            if (player && player->getUserUid() == 0) return seat;
        }
        for (int seat = 0; seat < m_No1PosPNum && seat <= 3; ++seat) {
            if (seat == 0) continue;
            cPlayer* player = GetPlayerInfo(seat);
            if (player && player->getUserUid() == 0) return seat;
        }
    }
    if (serverSeat == m_MyPosPNum) return -1;
    return serverSeat < m_MyPosPNum ? serverSeat + 1 : serverSeat;
}

cPlayer* cRoom::GetPlayerInfo(int clientSeat) {
    if (!validSeat(clientSeat)) return nullptr;
    cPlayer& seat = m_players[clientSeat];
    // A negative score is raised to 0 in the stored seat on each lookup, so this getter can modify
    // the room and is not const.
    if (seat.UI.weekRankScore < 0) seat.UI.weekRankScore = 0;
    // The user's own seat yields the global player object rather than the seat's copy. Global()
    // needs no null test here: without it myUserUid is 0 and seatHoldsUser is false.
    if (seatHoldsUser(clientSeat)) return Global()->GetMyPlayerInfo();
    return &seat;
}

void cRoom::SetPlayerInfo(int clientSeat, const USERINFO* userInfo, const PLAYSTATE* playState,
                          const stFAMILY_ROOM_INFO* clanInfo) {
    if (!validSeat(clientSeat)) return;
    // The server seat is derived from m_MyPosPNum, so that position must be set before seats are
    // filled.
    const int serverSeat = GetServPNum_ByPN(clientSeat);
    m_players[clientSeat].SetNewPlayer(userInfo, playState, clanInfo, serverSeat, clientSeat);
    // Tested after the seat is filled, so the new occupant decides. The user's data is mirrored
    // into the global player and has no backup; other players get a backup copy that outlasts
    // ClearPlayerInfo.
    if (seatHoldsUser(clientSeat)) {
        Global()->GetMyPlayerInfo()->SetNewPlayer(userInfo, playState, clanInfo, serverSeat, clientSeat);
        m_backupPlayers[clientSeat].Clear();
    } else {
        m_backupPlayers[clientSeat].SetNewPlayer(userInfo, playState, clanInfo, serverSeat, clientSeat);
    }
}

// Matches the room's userUID against the seats and returns the seat's own copy, even when the user
// is the master, unlike GetPlayerInfo.
cPlayer* cRoom::GetMasterPlayerInfo() {
    if (!isInRoom()) return nullptr;
    for (cPlayer& player : m_players)
        if (player.getUserUid() == m_roomInfo.userUID) return &player;
    return nullptr;
}

bool cRoom::checkPlayerInfo(int clientSeat) const {
    return validSeat(clientSeat) && m_players[clientSeat].UI.UNum > 0;
}

bool cRoom::checkPlayerUserID(int clientSeat) const {
    return validSeat(clientSeat) && m_players[clientSeat].getUserUid() > 0;
}

bool cRoom::playerIsExistInSlot(int serverSeat) const {
    if (!validSeat(serverSeat)) return false;
    if (isInRoom()) return m_roomInfo.stRoomPlayerInfo[serverSeat].bExist != 0;
    // Outside a room only server seat 0 counts as occupied.
    return serverSeat == 0;
}

bool cRoom::IsMyPlayerWithUserUID(int64_t uid) const { return uid == myUserUid(); }

bool cRoom::IsMyPlayerWithPNum(int clientSeat) const { return seatHoldsUser(clientSeat); }

// Searches by the server seat stored in each player instead of converting the number, and the
// first match decides.
bool cRoom::IsMyPlayerWithSvrPNum(int serverSeat) const {
    for (int seat = 0; seat < 4; ++seat)
        if (m_players[seat].m_iSvrPNum == serverSeat) return seatHoldsUser(seat);
    return false;
}

// True as soon as one of the four seats holds the user; no game state is consulted.
bool cRoom::IsPlayingGames() const { return GetMyPlayerClinetPNum() >= 0; }

int cRoom::GetMyPlayerClinetPNum() const {
    for (int seat = 0; seat < 4; ++seat)
        if (seatHoldsUser(seat)) return seat;
    return -1;
}

int cRoom::GetPlayerPNum(int64_t uid) {
    // Free seats carry uid 0, so searching for 0 would report an empty seat as a player.
    if (uid == 0) return -1;
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = GetPlayerInfo(seat);
        if (player && player->getUserUid() == uid) return seat;
    }
    return -1;
}

int cRoom::GetColorByPNum(int clientSeat) {
    cPlayer* player = GetPlayerInfo(clientSeat);
    return player ? player->GetPlayerColor() : 0;
}

int cRoom::GetColorBySvrPNum(int serverSeat) {
    const int clientSeat = GetPNum_ByServPN(serverSeat);
    return validSeat(clientSeat) ? GetColorByPNum(clientSeat) : 0;
}

// With team flag 1, players are enemies when their teams differ; otherwise any two different valid
// seats are enemies. An invalid seat gives false in both cases, which also covers the -1 that
// checkEnemyBySvrPnum may pass on.
bool cRoom::checkEnemyByPnum(int seat, int other) {
    if (m_roomInfo.cTeamFlag == 1) {
        cPlayer* a = GetPlayerInfo(seat);
        cPlayer* b = GetPlayerInfo(other);
        if (!a || !b) return false;
        return a->Ps.Team != b->Ps.Team;
    }
    if (!validSeat(seat) || !validSeat(other)) return false;
    return seat != other;
}

bool cRoom::checkEnemyBySvrPnum(int serverSeat, int otherServerSeat) {
    return checkEnemyByPnum(GetPNum_ByServPN(serverSeat), GetPNum_ByServPN(otherServerSeat));
}

cPlayer* cRoom::GetPlayerInfoForBackup(int clientSeat) {
    return validSeat(clientSeat) ? &m_backupPlayers[clientSeat] : nullptr;
}

cPlayer* cRoom::GetPlayerInfoWithUserUIDForBackup(int64_t uid) {
    if (uid <= 0) return nullptr;
    for (cPlayer& player : m_backupPlayers)
        if (player.getUserUid() == uid) return &player;
    return nullptr;
}

void cRoom::ClearBackupPlayerInfo() {
    for (cPlayer& player : m_backupPlayers) player.Clear();
}

// Resets both seat positions and empties the seats, but leaves the backups alone. With keepMine,
// seat 0 is refilled from the global player without a play state, and clearing starts at seat 1.
void cRoom::ClearPlayerInfo(bool keepMine) {
    m_No1PosPNum = 0;
    m_MyPosPNum = 0;
    int first = 0;
    if (keepMine) {
        cGlobal* global = Global();
        cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
        m_players[0].SetNewPlayer(me ? &me->UI : nullptr, nullptr, me ? &me->m_stfamilyInfo : nullptr, 0, 0);
        first = 1;
    }
    for (int seat = first; seat < 4; ++seat) m_players[seat].Clear();
}

// ---- friends and observers ----

bool cRoom::checkEnterFirend(int64_t uid) const {
    for (int64_t id : m_enterFriends)
        if (id == uid) return true;
    return false;
}

void cRoom::AddObservePlayerInfo(const JOIN_OBSERVE_GAME_PLAYER_INFO& info) {
    const int64_t uid = info.userUID;
    // Indexing creates the entry when the uid is new, so adding the same observer again overwrites
    // the earlier data instead of duplicating it.
    std::memcpy(&m_mapObservePlayerInfo[uid], &info, sizeof(info));
}

JOIN_OBSERVE_GAME_PLAYER_INFO* cRoom::GetObservePlayerInfo(int64_t uid) {
    auto found = m_mapObservePlayerInfo.find(uid);
    return found == m_mapObservePlayerInfo.end() ? nullptr : &found->second;
}

// The position follows the map's iteration order, not the order of arrival, so the entry found at
// a given n can change when observers are added.
JOIN_OBSERVE_GAME_PLAYER_INFO* cRoom::GetObservePlayerInfoSequence(int n) {
    if (n < 0 || n >= GetObservePlayerCount()) return nullptr;
    auto it = m_mapObservePlayerInfo.begin();
    std::advance(it, n);
    return &it->second;
}

void cRoom::ClearAllObserveGame() {
    ClearObserveGameInfo();
    ClearObservePlayerList();
    setGameObserver(false);
}

bool cRoom::IsHaveFriendFromObserverList() const {
    cGlobal* global = Global();
    if (!global) return false;
    for (const auto& entry : m_mapObservePlayerInfo)
        if (entry.first != myUserUid() && global->GetRelationshipFromFriendsList(entry.first) != 0) return true;
    return false;
}

// Same walk as IsHaveFriendFromObserverList, but against the clan member list; without a global
// object the answer is false.
bool cRoom::IsHaveClanMemeberFromObserverList() const {
    cGlobal* global = Global();
    if (!global) return false;
    for (const auto& entry : m_mapObservePlayerInfo)
        if (entry.first != myUserUid() && global->GetRelationshipFromClanMemerList(entry.first) != 0) return true;
    return false;
}

// ---- resets ----

void cRoom::initWithOption(cOption* option) {
    std::memset(&m_roomInfo, 0, sizeof(m_roomInfo));
    setWithOption(option);
    ClearPlayerInfo(false);
    ClearBackupPlayerInfo();
    ClearAllObserveGame();
}

void cRoom::initialize() { initWithOption(Settings()); }
