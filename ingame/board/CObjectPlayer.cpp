// @file The token placeholder.
#include "ingame/board/CObjectPlayer.h"

#include <new>

CObjectPlayer* CObjectPlayer::create(int seat) {
    CObjectPlayer* token = new (std::nothrow) CObjectPlayer();
    if (token) token->m_nPnum = seat;
    return gfx::autoreleaseIfOk(token, token && token->init());
}

int CObjectPlayer::OnMessage(defaulTel*, int, CMessengerObject*) { return 0; }

void CObjectPlayer::PLAYER_SHOWEFFECT_SKILLEVENT(int, CMessengerObject*, stSKILLEVENT_PARAMS*) {}

void CObjectPlayer::PLAYER_ALARM(int, CMessengerObject*, int, int) {}
