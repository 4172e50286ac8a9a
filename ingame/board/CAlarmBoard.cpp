// @file The alarm board: timed alarm popups.
#include "ingame/board/CAlarmBoard.h"

#include <new>

#include "host/engine/Actions.h"

CAlarmBoard* CAlarmBoard::create() {
    CAlarmBoard* board = new (std::nothrow) CAlarmBoard();
    return gfx::autoreleaseIfOk(board, board && board->init());
}

int CAlarmBoard::OnMessage(defaulTel*, int, CMessengerObject*) { return 0; }

void CAlarmBoard::ALARM_CREATE(gfx::Node* popup, int tag, int zOrder, float ms) {
    if (!popup) return;
    addChild(popup, zOrder, tag);
    if (ms > 0.0f) popup->runAction(gfx::Sequence::create(gfx::DelayTime::create(ms / 1000.0f), gfx::RemoveSelf::create()));
}
