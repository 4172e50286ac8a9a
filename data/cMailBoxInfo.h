// @file One mail of the player's mailbox: the server's mail record.
#pragma once

#include <cstdint>
#include <cstring>

#include "net/GlobalWireRecords.h"

/// One mail: the server's 463-byte mail record kept as sent. So far only what the mail requests read.
///
/// Points of attention:
/// - An empty mail (uid 0) answers 0 for its uid and item id.
class cMailBoxInfo {
public:
    cMailBoxInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    virtual ~cMailBoxInfo() = default;

    // Not wired yet: will also derive the category and quantity of the mail's content; copies the record
    // (null is ignored) for now.
    void SetInfo(const MailBoxInfo* info) {
        if (info) m_info = *info;
    }
    MailBoxInfo* GetInfo() { return &m_info; }
    /// The mail uid (0 for an empty mail).
    int64_t getUid() const { return m_info.mailUID; }
    /// The item id the mail carries (0 for an empty mail).
    int32_t getItemInfoId() const { return m_info.mailUID == 0 ? 0 : m_info.itemInfoUID; }

private:
    MailBoxInfo m_info;  ///< the server's record
};
