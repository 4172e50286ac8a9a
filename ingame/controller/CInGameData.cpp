// @file The data shared by one running game: the previous room, the seat mapping of that room and the per-game counts.
#include "ingame/controller/CInGameData.h"

#include <cstring>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBoardReader.h"
#include "ingame/scene/CSceneGame.h"
#include "rules/cCiceroneAi.h"

// Hands the advisor its board reader once per singleton, then starts from the same cleared state
// that Init restores later.
CInGameData::CInGameData() {
    cCiceroneAi::SetBoardReader(&CObjectBoardReader::shared());  // the advisor reads the board view
    Init();
}

CInGameData::~CInGameData() { cCallTrace::record("~CInGameData"); }

// The game scene pointer and the single-player result are not touched here, so both survive a
// re-init.
void CInGameData::Init() {
    ClearIngameData();
    clearPrevRoomInfo();
}

// The three globals are only dropped, not deleted: their objects are not owned here.
void CInGameData::ClearIngameData() {
    g_pObjBoard = nullptr;
    g_pObjBossMonster = nullptr;
    g_pAlarmBoard = nullptr;
    std::memset(m_nPerGameValues, 0, sizeof(m_nPerGameValues));
    std::memset(m_nBeginnerPopupCount, 0, sizeof(m_nBeginnerPopupCount));
    m_vecPerGame.clear();
    m_nFirstTurnPNum = -1;
}

// Clears first, so a shorter body leaves a zero tail (40 bytes leave 21 zeros), a longer one is
// cut at 61, and null leaves all zeros. The body must not point into the stored result, which is
// wiped before the copy.
void CInGameData::setSingleResult(const void* body, size_t size) {
    std::memset(m_singleResult, 0, sizeof(m_singleResult));
    if (body) std::memcpy(m_singleResult, body, size < sizeof(m_singleResult) ? size : sizeof(m_singleResult));
}

void CInGameData::clearPrevRoomInfo() {
    std::memset(&m_prevRoomInfo, 0, sizeof(m_prevRoomInfo));
    m_nPrevMyServerPNum = -1;
}

// Without a room the earlier copy stays. Room and own seat are taken together because
// getPrevPnumByServPN is only right for the seat of that same room. The byte copy needs ROOMINFO
// to stay trivially copyable.
void CInGameData::cachePrevRoomInfo() {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    if (!room) return;
    std::memcpy(&m_prevRoomInfo, room, sizeof(m_prevRoomInfo));
    m_nPrevMyServerPNum = global->GetMyPlayerInfo()->m_iSvrPNum;
}

// With own seat 2, server seats 0, 1, 2, 3 give 1, 2, 0, 3. After a clear the own seat is -1, so
// no seat matches or lies below it and each valid seat maps to itself.
int CInGameData::getPrevPnumByServPN(int serverSeat) const {
    if (serverSeat < 0 || serverSeat > 3) return -1;
    if (serverSeat == m_nPrevMyServerPNum) return 0;
    if (serverSeat < m_nPrevMyServerPNum) return serverSeat + 1;
    return serverSeat;
}

int CInGameData::GetBeginnerPopupCount(eBEGINNERPOPUP_TYPE type) const {
    return type >= 1 && type <= 4 ? m_nBeginnerPopupCount[type] : 0;
}

void CInGameData::AddBeginnerPopupCount(eBEGINNERPOPUP_TYPE type) {
    if (type >= 1 && type <= 4) ++m_nBeginnerPopupCount[type];
}

// A node of another type, like null, stores null.
void CInGameData::setGameSceneLayer(gfx::Node* layer) { m_pGameScene = dynamic_cast<CSceneGame*>(layer); }

gfx::Node* CInGameData::getGameSceneLayer() const { return m_pGameScene; }
