// @file The cube message handler (recording placeholder until the cube queue exists).
#include "items/cCubeMessage.h"

#include "core/cCallTrace.h"

int64_t cCubeMessage::DirectCostValue = 100;

void cCubeMessage::OnReceive(char* message, int id, int length) {
    (void)message;
    cCallTrace::record("cCubeMessage::OnReceive");
    ++m_receiveCount;
    m_lastId = id;
    m_lastLength = length;
}

void cCubeMessage::DirectGetEffectForGoodsCubeRewardPopup() {
    cCallTrace::record("cCubeMessage::DirectGetEffectForGoodsCubeRewardPopup");
}

void cCubeMessage::DirectGetProcCubeRewardPopup(gfx::Node*) { cCallTrace::record("cCubeMessage::DirectGetProcCubeRewardPopup"); }
