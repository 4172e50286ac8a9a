// @file The server's notice list message (18030): a 16-bit count and that many notice records.
#pragma once

#include "net/CCommListMsg.h"
#include "net/GlobalWireRecords.h"

/// The notice list message 18030: body = uint16 count, count × 895-byte `_NOTICE_INFO`. Opened in place:
/// the notices point into the received buffer.
///
/// Points of attention:
/// - `Get` never reads past `length`: a body shorter than its count claims fails (0) and holds no notice.
/// - The id is not checked: the caller chose the class by the id.
/// - `Add` on a list that is not being built starts a new message 18030 first.
class CSC_NOTICE : public CIdListMsg<_NOTICE_INFO, 18030> {
public:
    /// 1 when the header, the count and every record are present, else 0 (no notice held).
    int Get(char* data, int length) { return Keep(CCommListMsg<_NOTICE_INFO>::Get(data, length)); }
    int Get(const char* data, int length) { return Keep(CCommListMsg<_NOTICE_INFO>::Get(data, length)); }
    int Get(std::nullptr_t, int) { return Keep(0); }
    /// Appends one notice to the message being built (starting it when none is).
    int Add(const _NOTICE_INFO* notice);

    int GetCount() const { return CCommListMsg<_NOTICE_INFO>::GetCount(); }
    /// The notice at `index`, or null outside 0 to GetCount() - 1.
    const _NOTICE_INFO* GetNotice(int index) const { return GetElement(index); }

private:
    int Keep(int ok);
};
