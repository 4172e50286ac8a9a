// @file The board placeholder: the board globals and the skill-event moment operation.
#include "ingame/board/CObjectBoard.h"

#include <new>

#include "ingame/board/CObjectBlock.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/controller/TelegramIds.h"

CObjectBoard* g_pObjBoard = nullptr;
std::vector<CObjectBlock*> g_pObjBlock;
CObjectPlayer* g_pObjPlayer[4] = {nullptr, nullptr, nullptr, nullptr};
CBossMonster* g_pObjBossMonster = nullptr;
CAlarmBoard* g_pAlarmBoard = nullptr;

CObjectBoard* CObjectBoard::create() {
    CObjectBoard* board = new (std::nothrow) CObjectBoard();
    return gfx::autoreleaseIfOk(board, board && board->init());
}

int CObjectBoard::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    if (messageId == TELEGRAM::BOARD_SKILLEVENT_PROCESS) {
        if (auto* pack = dynamic_cast<stSKILLEVENT_PROCESS*>(telegram)) {
            BOARD_SKILLEVENT_PROCESS(0, sender, pack->iPointOfTime, pack->iPNum, pack->iBlock);
        }
        return 1;
    }
    return 0;
}

void CObjectBoard::BOARD_HUD_LUCKY_EFFECT(int, CMessengerObject*, int, ACTIVE_SKILL_INFO&, int) {}

void CObjectBoard::BOARD_SKILLEVENT_PROCESS(int delayMs, CMessengerObject* sender, int pointOfTime, int seat,
                                            int block) {
    if (delayMs < 1) {
        cSingleton<CSkillEventManager>::sharedClass()->EventProcess(static_cast<eSkillPointOfTime>(pointOfTime), seat,
                                                                     block);
        return;
    }
    auto* pack = new stSKILLEVENT_PROCESS();
    pack->iPointOfTime = pointOfTime;
    pack->iPNum = seat;
    pack->iBlock = block;
    cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, this,
                                                        TELEGRAM::BOARD_SKILLEVENT_PROCESS);
}

void CObjectBoard::BOARD_UPDATE_TOTAL_ATTACK_VALUE(int, CMessengerObject*, int) {}

void CObjectBoard::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(int, CMessengerObject*, stSKILLEVENT_PARAMS*) {}

void CObjectBoard::BOARD_ALARM_EMOTICON(int, CMessengerObject*, int, char*, int, int) {}

void CObjectBoard::ChangeStruct(int, CObjectBlock* block, stSTRUCT_INFO& record, int, int) {
    if (block) block->setStructInfo(record);
}
