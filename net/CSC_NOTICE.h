// @file The server's notice list message (18030): a 16-bit count and that many notice records.
#pragma once

#include <vector>

#include "net/GlobalWireRecords.h"

/// The notice list message 18030 as received: body = uint16 count, count × 895-byte `_NOTICE_INFO`.
///
/// Points of attention:
/// - `Get` never reads past `length`: a body shorter than its count claims fails (0) and holds no notice.
/// - The id is not checked: the caller chose the class by the id.
class CSC_NOTICE {
public:
    /// Message id of the notice list.
    static const int kMsgId = 18030;

    // Not wired yet: will open the message in place as a list message (pointers into the buffer); copies
    // the records for now. 1 when the header, the count and every record are present, else 0.
    int Get(const char* data, int length);
    // Not wired yet: will push the record into an outgoing message body; appends to the copies for now.
    void Add(const _NOTICE_INFO* notice);

    int GetCount() const { return static_cast<int>(m_notices.size()); }
    /// The notice at `index`, or null outside 0 to GetCount() - 1.
    const _NOTICE_INFO* GetNotice(int index) const;

private:
    std::vector<_NOTICE_INFO> m_notices; ///< the records, in message order
};
