// @file The block placeholder.
#include "ingame/board/CObjectBlock.h"

#include <new>

CObjectBlock* CObjectBlock::create(int blockIndex) {
    CObjectBlock* block = new (std::nothrow) CObjectBlock();
    if (block) block->m_nBlockIndex = blockIndex;
    return gfx::autoreleaseIfOk(block, block && block->init());
}

int CObjectBlock::OnMessage(defaulTel*, int, CMessengerObject*) { return 0; }

void CObjectBlock::BLOCK_SHOWEFFECT_SKILLEVENT(int, CMessengerObject*, stSKILLEVENT_PARAMS*) {}

void CObjectBlock::BLOCK_ALARM(int, CMessengerObject*, int, int) {}
