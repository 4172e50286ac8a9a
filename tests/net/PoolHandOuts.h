// @file Test helper: the building pool's next zero-filled hand-outs are zero past their headers.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "net/CCommMsg.h"
#include "net/CMsgBuffer.h"

namespace nettest {

/// Takes every free unit of the building pool with SetHeader and expects each to be zero past its 16-byte
/// header. Units another test's message still holds keep their bytes: only the units handed out here are
/// checked. The units go back when the helper returns.
inline void ExpectFreeUnitsHandedOutZeroFilled() {
    CMsgBuffer& pool = GetMsgBuildPool();
    std::vector<bool> usedBefore(static_cast<size_t>(CMsgBuffer::kUnitCount));
    for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) usedBefore[static_cast<size_t>(i)] = pool.GetUnit(i)->m_bUse;
    std::vector<CCommMsg> held(static_cast<size_t>(CMsgBuffer::kUnitCount - pool.GetUsedCount()));
    for (CCommMsg& msg : held) ASSERT_EQ(1, msg.SetHeader(2));
    for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) {
        const CBufferUnit* unit = pool.GetUnit(i);
        if (!unit->m_bUse || usedBefore[static_cast<size_t>(i)]) continue;
        int nonZero = 0;
        for (int at = 16; at < unit->m_nSize; ++at) nonZero += unit->m_pData[at] != 0;
        EXPECT_EQ(0, nonZero) << "unit " << i << " of " << unit->m_nSize << " bytes";
    }
}

}  // namespace nettest
