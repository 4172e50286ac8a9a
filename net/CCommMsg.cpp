// @file One network message: building in a pool unit, opening a received buffer in place, bounded takes.
#include "net/CCommMsg.h"

#include <climits>

#include "host/render/Q7Log.h"
#include "net/CMsgBuffer.h"
#include "net/MsgCodec.h"

// Until start-up sets the real limit (1024) bodies longer than 200 bytes are tried.
int CCommMsg::CompressReservedType = CCommMsg::kCompressKindZlib;
int CCommMsg::CompressSizeLimit = 200;

namespace {

// The length is copied out of offset 4 because the header may sit at any address, where a direct
// int32 read could be misaligned.
int32_t ReadBodyLength(const char* header) {
    int32_t length = 0;
    std::memcpy(&length, header + 4, sizeof(length));
    return length;
}

void WriteBodyLength(char* header, int32_t length) { std::memcpy(header + 4, &length, sizeof(length)); }

bool HasMagic(const char* header) { return header[0] == 'P' && header[1] == 'T'; }

// True when the header's body fits in the `len` bytes given.
bool BodyFits(const char* data, int len) {
    const int32_t body = ReadBodyLength(data);
    // Subtracting the header from len, instead of adding it to body, keeps a huge declared length
    // from overflowing. With len 100, a body of up to 84 bytes fits.
    return body >= 0 && body <= len - CCommMsg::kHeaderSize;
}

}  // namespace

int CCommMsg::SetHeader(int id) { return SetHeader(id, kHeaderSize); }

int CCommMsg::SetHeader(int id, int reserve) {
    // Any unit held from an earlier build goes back first, so reusing one message object never
    // holds two units.
    Destroy();
    CBufferUnit* unit = GetMsgBuildPool().GetFreeBuf();
    if (!unit) {
        Q7Log("CCommMsg: no free building buffer for message %d", id);
        return 0;
    }
    char* data = unit->Prepare(reserve > kHeaderSize ? reserve : kHeaderSize);
    if (!data) {
        // m_pUnit is not set yet, so Destroy would not find this unit; it has to be released here.
        CMsgBuffer::Release(unit);
        return 0;
    }
    WritePlainHeader(data, id, 0);
    m_pUnit = unit;
    m_pData = data;
    m_nTotalSize = kHeaderSize;
    m_nCursor = kHeaderSize;
    return 1;
}

char* CCommMsg::SetMessageBodyMore(int id, int length) {
    Destroy();
    // The upper bound keeps kHeaderSize + length within int.
    if (length < 0 || length > INT_MAX - kHeaderSize) return nullptr;
    // Every byte up to the total is the caller's to write. What an earlier holder left past it stays: the
    // unit's dirty mark keeps covering it (Destroy), so the unit's next zero-filled hand-out clears it.
    CBufferUnit* unit = GetMsgBuildPool().GetFreeBuf(false);
    if (!unit) {
        Q7Log("CCommMsg: no free building buffer for message %d", id);
        return nullptr;
    }
    // A unit given memory now (Prepare) is zero-filled and has nothing stale; growth keeps the old bytes
    // and zero-fills the rest.
    const int stale = unit->m_pData ? StaleBytes(*unit) : 0;
    const int total = kHeaderSize + length;
    if (!unit->Prepare(total)) {
        CMsgBuffer::Release(unit);
        return nullptr;
    }
    return StartBody(unit, id, total, stale);
}

int CCommMsg::PushData(void** where, const void* src, int n) {
    if (where) *where = nullptr;
    // An opened received message has no unit, so the m_pUnit test also keeps pushes from writing
    // into someone else's receive buffer.
    if (n <= 0 || !src || !m_pUnit || !m_pData || n > INT_MAX - m_nTotalSize) return 0;
    char* data = m_pUnit->Prepare(m_nTotalSize + n);
    if (!data) return 0;
    m_pData = data;
    char* at = data + m_nTotalSize;
    std::memcpy(at, src, static_cast<size_t>(n));
    m_nTotalSize += n;
    // The cursor follows the end while building; CCommListMsg::Set reads it to learn the offset at
    // which its count will land.
    m_nCursor = m_nTotalSize;
    // The header is brought up to date on each push, so the message is complete after any field
    // and needs no closing step.
    WriteBodyLength(data, m_nTotalSize - kHeaderSize);
    if (where) *where = at;
    return 1;
}

char* CCommMsg::PushText(const char* text, int size) {
    if (size <= 0 || !m_pUnit) return nullptr;
    std::vector<char> field(static_cast<size_t>(size), '\0');
    if (text) {
        const size_t length = std::strlen(text);
        // One byte stays reserved for the NUL: with size 8, a text of 7 bytes is copied, while one
        // of 8 leaves the field all zeros instead of being cut short.
        if (length <= static_cast<size_t>(size - 1)) std::memcpy(field.data(), text, length);
    }
    void* where = nullptr;
    PushData(&where, field.data(), size);
    return static_cast<char*>(where);
}

int CCommMsg::PushVSTR(VSTRING& v, const char* text) {
    v = VSTRING();
    const size_t length = text ? std::strlen(text) : 0;
    // The stored length includes the NUL and must fit a signed 16-bit field: 32,766 characters
    // give 32,767, the largest value.
    if (length >= 0x7FFF) return 0;
    const int16_t wireLength = static_cast<int16_t>(length + 1);
    void* lengthAt = nullptr;
    if (!PushData(&lengthAt, &wireLength, sizeof(wireLength))) return 0;
    const char nul = '\0';
    void* textAt = nullptr;
    if (!PushData(&textAt, length ? text : &nul, wireLength)) {
        // A failed push leaves m_pData as it was, so this difference is still the total from
        // before the length field, which is then taken back.
        DropTo(static_cast<int>(static_cast<char*>(lengthAt) - m_pData));
        return 0;
    }
    // The length field may have moved with the text push: point at it again.
    v.pLength = reinterpret_cast<WInt16*>(static_cast<char*>(textAt) - sizeof(wireLength));
    v.pText = static_cast<char*>(textAt);
    return 1;
}

int CCommMsg::PushSTDData(const std::string& bytes) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return 0;
    const int before = m_nTotalSize;
    const int32_t count = static_cast<int32_t>(bytes.size());
    void* where = nullptr;
    if (!PushData(&where, &count, sizeof(count))) return 0;
    // An empty string ends after its count: PushData refuses zero bytes, which would otherwise
    // look like a failure.
    if (count > 0 && !PushData(&where, bytes.data(), count)) {
        DropTo(before);
        return 0;
    }
    return 1;
}

void CCommMsg::DropTo(int total) {
    if (!m_pData || total < kHeaderSize || total > m_nTotalSize) return;
    if (m_nWrittenEnd < m_nTotalSize) m_nWrittenEnd = m_nTotalSize;  // the bytes taken back stay written
    m_nTotalSize = total;
    m_nCursor = total;
    WriteBodyLength(m_pData, total - kHeaderSize);
}

int CCommMsg::GetHeader(char* data, int len) {
    Destroy();
    if (!data) return 0;
    // The size test comes first because the other two read header bytes that a shorter buffer
    // would not have.
    if (len < kHeaderSize || !HasMagic(data) || !BodyFits(data, len)) {
        Q7Log("CCommMsg: received buffer of %d bytes does not hold a whole message; dropped", len);
        return 0;
    }
    // Opening may inflate the body and rewrite its length, so the total is read from the header
    // only afterwards. On failure the members stay cleared and takes find no message.
    if (OpenInPlace(data, len) == 0) return 0;
    m_pData = data;
    m_nTotalSize = kHeaderSize + ReadBodyLength(data);
    m_nCursor = kHeaderSize;
    return 1;
}

int CCommMsg::GetHeader(const char* data, int len) {
    Destroy();
    if (!data) return 0;
    if (len < kHeaderSize || !HasMagic(data) || !BodyFits(data, len)) {
        Q7Log("CCommMsg: received buffer of %d bytes does not hold a whole message; dropped", len);
        return 0;
    }
    const uint8_t state = static_cast<uint8_t>(data[8]);
    const uint8_t compression = static_cast<uint8_t>(data[9]);
    // A value of 40 is turned away here, while 0 and 255 both mean the body is plain and pass.
    if (state != kStatePlain || (compression >= 8 && compression != kCompressRefused)) {
        Q7Log("CCommMsg: read-only open of a scrambled or compressed message (state %d, compression %d); dropped",
              state, compression);
        return 0;
    }
    m_pData = const_cast<char*>(data);
    m_nTotalSize = kHeaderSize + ReadBodyLength(data);
    m_nCursor = kHeaderSize;
    return 1;
}

void CCommMsg::MarkFault(int n) {
    if (!m_bFaulted) {
        Q7Log("CCommMsg: message %d is short: cannot take %d at offset %d of %d; message dropped",
              GetMsgID(), n, m_nCursor, m_nTotalSize);
    }
    m_bFaulted = true;
}

const char* CCommMsg::TakeBytes(int n) {
    // A zero-byte take is no fault, even at the end of the body; TakeData tells this null from a
    // failure by looking at n.
    if (n == 0) return nullptr;
    // Comparing n with the bytes left avoids the overflow that cursor + n could have.
    if (!m_pData || n < 0 || n > m_nTotalSize - m_nCursor) {
        MarkFault(n);
        return nullptr;
    }
    const char* at = m_pData + m_nCursor;
    m_nCursor += n;
    return at;
}

bool CCommMsg::TakeData(void* out, int size) {
    if (!out && size > 0) return false;
    // Unlike the pointer overload, which reports success for zero bytes in any case, this one also
    // requires an open message.
    if (size == 0) return m_pData != nullptr;
    const char* at = TakeBytes(size);
    if (!at) return false;
    std::memcpy(out, at, static_cast<size_t>(size));
    return true;
}

int CCommMsg::TakeVSTR(VSTRING& v) {
    v = VSTRING();
    WInt16* length = nullptr;
    if (!TakeData(&length, 2)) return 0;
    const int n = *length;
    if (n < 1 || n > GetRemaining()) {
        // The cursor returns to the length field before the fault is logged, so the log shows
        // where the field starts and the failed take consumes nothing.
        m_nCursor -= 2;
        MarkFault(n);
        return 0;
    }
    char* text = nullptr;
    // The result needs no check: n is at least 1 and was just compared with the bytes left.
    TakeData(&text, n);
    if (text[n - 1] != '\0') {
        // Both the length field and the text are given back: for n = 6 the cursor moves back 8
        // bytes.
        m_nCursor -= 2 + n;
        Q7Log("CCommMsg: message %d has a text without its terminator; message dropped", GetMsgID());
        m_bFaulted = true;
        return 0;
    }
    v.pLength = length;
    v.pText = text;
    return 1;
}

int CCommMsg::TakeSTDData(std::string& bytes) {
    WInt32* count = nullptr;
    if (!TakeData(&count, 4)) return 0;
    const int n = *count;
    if (n < 0 || n > GetRemaining()) {
        m_nCursor -= 4;
        MarkFault(n);
        return 0;
    }
    char* at = nullptr;
    TakeData(&at, n);
    // For a count of 0 the take yields null, so an empty literal stands in and the string is
    // cleared.
    bytes.assign(at ? at : "", static_cast<size_t>(n));
    return 1;
}

int CCommMsg::CheckInfo(const char* header, int* id, int* bodyLength) {
    if (!header || !HasMagic(header) || static_cast<uint8_t>(header[8]) != kStateScrambled) return 0;
    uint16_t wireId = 0;
    std::memcpy(&wireId, header + 2, sizeof(wireId));
    const uint8_t key = static_cast<uint8_t>(header[10]);
    const int8_t shift = static_cast<int8_t>(msgcodec::ScrambleTable()[key]);
    // The shift is signed and the subtraction wraps at 16 bits: a wire id of 5 with a shift of 10
    // becomes 0xFFFB, read as -5.
    if (id) *id = static_cast<int16_t>(static_cast<uint16_t>(wireId - shift));
    if (bodyLength) *bodyLength = ReadBodyLength(header);
    return 1;
}

int CCommMsg::GetMsgID() const {
    if (!m_pData) return 0;
    int16_t id = 0;
    std::memcpy(&id, m_pData + 2, sizeof(id));
    // The id is read back as signed 16-bit, so a message built with id 40000 reports -25536.
    return id;
}

bool CCommMsg::IsCompress(int bodyLength) {
    // The limit itself still goes plain: at 1024, a body of 1024 bytes is left alone and one of
    // 1025 is tried.
    return CompressReservedType != 0 && bodyLength > CompressSizeLimit;
}

void CCommMsg::SetCompressSizeLimit(int bytes) {
    // There is no lower bound: a limit of 0 makes every non-empty body a candidate for
    // compression.
    if (bytes <= kMaxCompressSizeLimit) CompressSizeLimit = bytes;
}
