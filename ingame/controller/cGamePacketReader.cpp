// @file The bounded reader of game packet bodies.
#include "ingame/controller/cGamePacketReader.h"

#include "host/render/Q7Log.h"

cGamePacketReader::cGamePacketReader(char* packet, int length) {
    // A buffer that is no whole message is logged by the message itself.
    m_bGood = m_Msg.GetHeader(packet, length) == 1;
}

bool cGamePacketReader::CanTake(int64_t bytes, const char* what) {
    if (!m_bGood) return false;
    if (bytes <= GetRemaining()) return true;
    Q7Log("game packet %d ignored: %s of %lld bytes at body offset %d, %d bytes left", GetMsgID(), what,
          static_cast<long long>(bytes), m_Msg.GetCursor() - CCommMsg::kHeaderSize, GetRemaining());
    m_bGood = false;
    return false;
}

bool cGamePacketReader::ListFits(int64_t count, int elementSize) {
    if (!m_bGood) return false;
    if (count >= 0 && count * elementSize <= GetRemaining()) return true;
    Q7Log("game packet %d ignored: list count %lld of %d-byte entries does not fit the %d bytes left", GetMsgID(),
          static_cast<long long>(count), elementSize, GetRemaining());
    m_bGood = false;
    return false;
}
