// @file The block placeholder.
#include "ingame/board/CObjectBlock.h"

#include <new>
#include <string>

#include "data/cRoom.h"
#include "ingame/board/INGAME_DATA.h"

CObjectBlock* CObjectBlock::create(int blockIndex) {
    CObjectBlock* block = new (std::nothrow) CObjectBlock();
    if (block) block->m_nBlockIndex = blockIndex;
    return gfx::autoreleaseIfOk(block, block && block->init());
}

int CObjectBlock::OnMessage(defaulTel*, int, CMessengerObject*) { return 0; }

void CObjectBlock::BLOCK_SHOWEFFECT_SKILLEVENT(int, CMessengerObject*, stSKILLEVENT_PARAMS*) {}

void CObjectBlock::BLOCK_ALARM(int, CMessengerObject*, int, int) {}

void CObjectBlock::SetAlarmPosition(gfx::Node* balloon) {
    if (balloon) balloon->setPosition(getPosition());
}

CCQ7SpriteACT* CObjectBlock::getResortSpr(int, int colour, int resortKind, int) {
    const int index = resortKind >= 1 && resortKind <= 3 ? resortKind - 1 : 2;
    return getEffectKeepSpr(Q7String("Resort") + std::to_string(index).c_str(), 0, colour);
}

void CObjectBlock::RefreshBlock() {}
void CObjectBlock::BLOCK_IDLE(int, CMessengerObject*) { changeState(1); }
void CObjectBlock::BLOCK_DONT_TOUCH_ME(int, CMessengerObject*) { changeState(15); }
void CObjectBlock::BLOCK_SELECT_MAGIC_BUILD(int, CMessengerObject*) { changeState(9); }
void CObjectBlock::BLOCK_SELECT_FORCE_TAKEOVER(int, CMessengerObject*) { changeState(9); }
void CObjectBlock::BLOCK_GAMEOVER_WARNING(int, CMessengerObject*, bool) {}
void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(int, CMessengerObject*, int, int) {}

namespace {

/// The owner (server seat) is the server seat or, in a team game, its team mate.
bool IsSeatOrTeamMate(int owner, int serverSeat) {
    if (serverSeat < 0 || serverSeat > 3) return false;
    if (owner == serverSeat) return true;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    if (room->getRoomInfo()->cTeamFlag != 1) return false;
    const cPlayer* mine = room->GetPlayerInfo(room->GetPNum_ByServPN(serverSeat));
    const cPlayer* theirs = room->GetPlayerInfo(room->GetPNum_ByServPN(owner));
    return mine && theirs && mine->Ps.Team == theirs->Ps.Team;
}

}  // namespace

bool CObjectBlock::isPumProperty_IncludeTeam(int serverSeat) const {
    return m_stStructInfo.bOwnerFlag && IsSeatOrTeamMate(m_stStructInfo.OwnerServPNum, serverSeat);
}

bool CObjectBlock::isPNumPropertyTower_IncludeTeam(int serverSeat) const {
    return m_stStructInfo.bTopOwnerFlag && IsSeatOrTeamMate(m_stStructInfo.iTopOwnerServPNum, serverSeat);
}

void CObjectBlock::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_BUILD_SPECIAL(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_BUILD_CARROT(int, CMessengerObject*, int, int, int) {}
void CObjectBlock::BLOCK_CREATE_BOMB(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_BOMB_IS_GOT(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_TOLLS_UP_BY_BOMB(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_SELECT_EXCHANGECITY(int, CMessengerObject*, int) {}
void CObjectBlock::BLOCK_THROW_FESTIVAL(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_TAKE_AIM(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_THROW_BOMB(int, CMessengerObject*, int) {}

void CObjectBlock::BLOCK_SELECT_FREE_BUILD(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_SELECT_OLYMPIC(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_DELETE_ALL_FESTIVAL(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_OPEN_FESTIVAL(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_OPEN_BIGFESTIVAL(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_OPEN_OLYMPIC(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_DELETE_OLYMPIC(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_DELETE_EFFECT_OLYMPIC(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_OLYMPIC(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_OLYMPIC_BLOCK(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_END_OLYMPIC(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_FESTIVAL(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_BLOCK_FIREWORKS(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_MONOPOLY(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_MONOPOLY_TEXT(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_TOLLS_UP(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_TOLLS_FIREWORK(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_DESTROY_LAND(int, CMessengerObject*, int, int, int) {}
void CObjectBlock::BLOCK_BUILD_LAND(int, CMessengerObject*, int, int, int) {}
void CObjectBlock::BLOCK_EFFECT_TOLLS(int, CMessengerObject*, int, long long) {}
void CObjectBlock::BLOCK_EFFECT_CHANCECARD_ICON(int, CMessengerObject*, int) {}
void CObjectBlock::BLOCK_UPDATE_STRUCT_COLOR(int, CMessengerObject*, int) {}
void CObjectBlock::BLOCK_BUILD_TOWER(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_ATTACK_RECOM(int, CMessengerObject*, int) {}
void CObjectBlock::BLOCK_SELECT_CHANCECARD_ATTACK(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_SELECT_CHANCECARD_CHANGECITY(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_SELECT_CHANCECARD_TRANSFERCITY(int, CMessengerObject*, int, int) {}
void CObjectBlock::BLOCK_EARTHQUAKE_BOUNCE(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_MAPEVENT_ITEM(int, CMessengerObject*, int, bool) {}
void CObjectBlock::BLOCK_EFFECT_MAPEVENT_GET_ITEM(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EASY_RECOM(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_START_TOUR(int, CMessengerObject*, int) {}
void CObjectBlock::BLOCK_DELETE_EFFECT_START_TOUR(int, CMessengerObject*, int) {}
void CObjectBlock::BLOCK_ACTIVE_BLACK_HOLE(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_ACTIVE_WHITE_HOLE(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_DEACTIVE_BLACK_HOLE(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_DEACTIVE_WHITE_HOLE(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_EFFECT_STUNBUBBLE_TRAP(int, CMessengerObject*, int) {}
void CObjectBlock::ClearBuildAnimations() {}
int CObjectBlock::checkTollUpEffectType(const stSTRUCT_INFO&) const { return 0; }

bool CObjectBlock::isPNumProperty(int serverSeat) const {
    return m_stStructInfo.bOwnerFlag && m_stStructInfo.OwnerServPNum == serverSeat;
}

bool CObjectBlock::isPNumProperty_Enemy(int serverSeat) const {
    if (!m_stStructInfo.bOwnerFlag) return false;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    return room->checkEnemyByPnum(room->GetPNum_ByServPN(serverSeat), room->GetPNum_ByServPN(m_stStructInfo.OwnerServPNum));
}

bool CObjectBlock::isEdgeBlock() const {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    return board && board->iSideBlockNum > 0 && m_nBlockIndex >= 0 && m_nBlockIndex % board->iSideBlockNum == 0;
}

int64_t CObjectBlock::getDefaultStructPrice(int kind) const {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    const stRgnBlockInfo* info = board ? board->GetBlock(m_nBlockIndex) : nullptr;
    return info ? info->GetPrice(kind, 0) : 0;
}
void CObjectBlock::BLOCK_KITBROOK_REMOTE_BUILD_EFFECT(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_RAISE_PRECEDENCE_EFFECT(int, CMessengerObject*) {}
void CObjectBlock::BLOCK_RAISE_RELEASE(int, CMessengerObject*) {}
