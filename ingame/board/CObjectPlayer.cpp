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

void CObjectPlayer::SetAlarmPosition(gfx::Node* balloon) {
    if (balloon) balloon->setPosition(getPosition());
}

void CObjectPlayer::RefreshPlayer() {}
void CObjectPlayer::PLAYER_ACTIVE(int, CMessengerObject*, unsigned char) {}
void CObjectPlayer::PLAYER_DEACTIVE(int, CMessengerObject*, unsigned char) {}
void CObjectPlayer::PLAYER_DELETE_ALARM(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_ESCAPE_ISLAND_ALARM(int, CMessengerObject*, bool) {}
void CObjectPlayer::PLAYER_ACTIVITY_DICE(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_MOVE(int, CMessengerObject*, int, bool, bool, int, int) {}
void CObjectPlayer::PLAYER_GATE_MOVE(int, CMessengerObject*, int, int, int) {}
void CObjectPlayer::PLAYER_FORCEMOVE(int, CMessengerObject*, int, int) {}
void CObjectPlayer::PLAYER_ACTIVITY_WIN(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_ACTIVITY_LOSE(int, CMessengerObject*) {}

void CObjectPlayer::PLAYER_ADVENTURE_LEVELUP_ALARM(int, CMessengerObject*, int, int) {}
void CObjectPlayer::PLAYER_ACTIVITY_SUCCESS(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_ACTIVITY_FAIL(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_ATTACK_ALARM(int, CMessengerObject*, int, int, bool) {}
void CObjectPlayer::PLAYER_BANKRUPT(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_ISLAND_ALARM(int, CMessengerObject*, int) {}
void CObjectPlayer::PLAYER_SET_BUBBLE_BONDAGE(int, CMessengerObject*, int) {}
void CObjectPlayer::PLAYER_RELEASE_BUBBLE_BONDAGE(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_ADD_RIPOFF_PRICE_EFFECT(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_DEL_RIPOFF_PRICE_EFFECT(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_ADD_MOVE_REVERSE_EFFECT(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_DEL_MOVE_REVERSE_EFFECT(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_ADD_MOVEX2_EFFECT(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_DEL_MOVEX2_EFFECT(int, CMessengerObject*) {}
void CObjectPlayer::PLAYER_READY_SALARY_MONEY(CMessengerObject*, SScUserMoneyState* record) {
    if (record) m_salaryRecord = *record;
}
void CObjectPlayer::PLAYER_KITBROOK_HERMES_ICON(int, CMessengerObject*, bool) {}
