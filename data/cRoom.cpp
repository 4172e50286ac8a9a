// @file The client's copy of the room the user is in.
#include "data/cRoom.h"

#include <cstring>

cRoom::cRoom() { std::memset(&m_roomInfo, 0, sizeof(m_roomInfo)); }

cPlayer* cRoom::GetPlayerInfo(int seat) { return checkPlayerInfo(seat) ? &m_players[seat] : nullptr; }

int cRoom::GetPNum_ByServPN(int serverSeat) const {
    if (serverSeat < 0 || serverSeat > 3) return -1;
    for (int seat = 0; seat < 4; ++seat)
        if (checkPlayerInfo(seat) && m_players[seat].m_iSvrPNum == serverSeat) return seat;
    return -1;
}

int cRoom::GetServPNum_ByPN(int seat) const { return checkPlayerInfo(seat) ? m_players[seat].m_iSvrPNum : -1; }

bool cRoom::checkPlayerInfo(int seat) const {
    if (seat < 0 || seat > 3) return false;
    return m_players[seat].getUserUid() > 0;
}

bool cRoom::checkEnemyByPnum(int seat, int other) const {
    if (seat < 0 || seat > 3 || other < 0 || other > 3) return false;
    if (m_roomInfo.cTeamFlag == 1) return m_players[seat].Ps.Team != m_players[other].Ps.Team;
    return seat != other;
}

void cRoom::SetPlayerInfo(int seat, const USERINFO* userInfo, const PLAYSTATE* playState,
                          const stFAMILY_ROOM_INFO* clanInfo) {
    if (seat < 0 || seat > 3) return;
    m_players[seat].SetNewPlayer(userInfo, playState, clanInfo, seat, seat);
}
