// @file Hearts (social points) the user sent and received.
#pragma once

#include <cstdint>
#include <string>

#include "data/ModelWireRecords.h"

/// The user id the server gives the system sender (inside the computer-player range).
const int64_t SYSTEM_SENDER_USER_UID = 9223372036854760000LL;

/// A heart the user sent: the server's record.
///
/// --- Points of attention ---
/// - Expired only once the cool-down end lies before the server time (the end second itself is not).
class cSendSocialPointInfo {
public:
    cSendSocialPointInfo();
    virtual ~cSendSocialPointInfo() = default;

    _SendSPointTable getinfo() const { return m_info; }
    void setinfo(_SendSPointTable info) { m_info = info; }
    _SendSPointTable* GetInfo() { return &m_info; }
    /// Copies the record; null is ignored.
    void SetInfo(const _SendSPointTable* info);
    /// limitDatetime is earlier than the server time.
    bool isExpired() const;

private:
    _SendSPointTable m_info; ///< the server's record
};

/// A heart the user received: the server's record.
///
/// --- Points of attention ---
/// - Expired from the expiry second on.
/// - A heart whose origin sender is the user shows as sent by the system sender, whose name is a string-table key.
class cReceiveSocialPointInfo {
public:
    cReceiveSocialPointInfo();
    virtual ~cReceiveSocialPointInfo() = default;

    /// A new heart (owned by the caller) with a copy of the other's record when given.
    static cReceiveSocialPointInfo* create(const cReceiveSocialPointInfo* other = nullptr);

    _ReceiveSPointTable getinfo() const { return m_info; }
    void setinfo(_ReceiveSPointTable info) { m_info = info; }
    _ReceiveSPointTable* GetInfo() { return &m_info; }
    /// Copies the record; null is ignored.
    void SetInfo(const _ReceiveSPointTable* info);
    int64_t getUid() const { return m_info.uid; }
    int64_t getOriginSenderUid() const { return m_info.sendUserUID; }
    /// The system sender when the origin sender is the user, else the origin sender.
    int64_t getSenderUid() const;
    /// The text of the name key for a computer-player sender, else the name.
    std::string getSenderName() const;
    /// The server time is not earlier than the expiry.
    bool isExpired() const;

private:
    _ReceiveSPointTable m_info; ///< the server's record
};
