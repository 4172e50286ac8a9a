// @file The block placeholder.
#include "ingame/board/CObjectBlock.h"

#include <new>

#include "data/cRoom.h"

CObjectBlock* CObjectBlock::create(int blockIndex) {
    CObjectBlock* block = new (std::nothrow) CObjectBlock();
    if (block) block->m_nBlockIndex = blockIndex;
    return gfx::autoreleaseIfOk(block, block && block->init());
}

int CObjectBlock::OnMessage(defaulTel*, int, CMessengerObject*) { return 0; }

void CObjectBlock::BLOCK_SHOWEFFECT_SKILLEVENT(int, CMessengerObject*, stSKILLEVENT_PARAMS*) {}

void CObjectBlock::BLOCK_ALARM(int, CMessengerObject*, int, int) {}

void CObjectBlock::RefreshBlock() {}
void CObjectBlock::BLOCK_IDLE(int, CMessengerObject*) { changeState(1); }
void CObjectBlock::BLOCK_DONT_TOUCH_ME(int, CMessengerObject*) { changeState(15); }
void CObjectBlock::BLOCK_SELECT_MAGIC_BUILD(int, CMessengerObject*) { changeState(9); }
void CObjectBlock::BLOCK_SELECT_FORCE_TAKEOVER(int, CMessengerObject*) { changeState(9); }
void CObjectBlock::BLOCK_GAMEOVER_WARNING(int, CMessengerObject*, bool) {}
void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(int, CMessengerObject*, int, int) {}

bool CObjectBlock::isPumProperty_IncludeTeam(int serverSeat) const {
    if (!m_stStructInfo.bOwnerFlag || serverSeat < 0 || serverSeat > 3) return false;
    const int owner = m_stStructInfo.OwnerServPNum;
    if (owner == serverSeat) return true;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    if (room->getRoomInfo()->cTeamFlag != 1) return false;
    const cPlayer* mine = room->GetPlayerInfo(room->GetPNum_ByServPN(serverSeat));
    const cPlayer* theirs = room->GetPlayerInfo(room->GetPNum_ByServPN(owner));
    return mine && theirs && mine->Ps.Team == theirs->Ps.Team;
}

void CObjectBlock::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_BUILD_SPECIAL(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_BUILD_CARROT(int, CMessengerObject*, int, int, int) {}
void CObjectBlock::BLOCK_BUILD_TOWER(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_EFFECT_FESTIVAL(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_CREATE_BOMB(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_BOMB_IS_GOT(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_TOLLS_UP_BY_BOMB(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_SELECT_EXCHANGECITY(int, CMessengerObject*, int) {}
void CObjectBlock::BLOCK_THROW_FESTIVAL(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_TAKE_AIM(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_THROW_BOMB(int, CMessengerObject*, int) {}
void CObjectBlock::BLOCK_KITBROOK_REMOTE_BUILD_EFFECT(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_RAISE_PRECEDENCE_EFFECT(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_RAISE_RELEASE(int, CMessengerObject*) {}

bool CObjectBlock::isPNumProperty_Enemy(int serverSeat) const {
    return m_stStructInfo.bOwnerFlag && !isPumProperty_IncludeTeam(serverSeat);
}
