// @file The container message classes: count-prefixed records parsed into standard containers (copies).
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "net/CCommMsg.h"
#include "net/MsgWireRecords.h"

/// 24000 (and 24001 for bookmarked friends): int32 n, n × 84-byte USER_LOGIN_INFO, int32 m, m × 76-byte
/// USER_LOGOUT_INFO.
///
/// Points of attention:
/// - `Get` fills copies; a failed parse keeps the records read before the failure.
class CSC_LOGIN_FRIENDINFO {
public:
    static constexpr int kMsgId = 24000;
    virtual ~CSC_LOGIN_FRIENDINFO();
    /// Both containers; 1, or 0 when no unit is free.
    int Set(const std::vector<USER_LOGIN_INFO>& online, const std::list<USER_LOGOUT_INFO>& offline);
    /// Both counts 0.
    int Set();
    int Get(char* data, int len);
    int Get(const char* data, int len);

    CCommMsg m_Msg;                        ///< the message
    std::vector<USER_LOGIN_INFO> m_Login;  ///< friends online
    std::list<USER_LOGOUT_INFO> m_Logout;  ///< friends offline

protected:
    virtual int MsgId() const { return kMsgId; }

private:
    int Take();
};

class CSC_LOGIN_BOOKMARKFRIENDINFO : public CSC_LOGIN_FRIENDINFO {
public:
    static constexpr int kMsgId = 24001;

protected:
    int MsgId() const override { return kMsgId; }
};

/// int32 n, n × 85-byte SScCreateFestival.
class CSC_CREATE_FESTIVAL {
public:
    virtual ~CSC_CREATE_FESTIVAL();
    int Get(char* data, int len);
    CCommMsg m_Msg;                            ///< the message
    std::vector<SScCreateFestival> m_Festival; ///< the festivals
};

/// int32 n, n × 85-byte records; reading stops at the first missing record and keeps the ones read.
class SSC_SPECIAL_TOLLUP {
public:
    virtual ~SSC_SPECIAL_TOLLUP();
    /// 1 when all n records were present, else 0 (the records read stay).
    int Get(char* data, int len);
    CCommMsg m_Msg;                                             ///< the message
    std::vector<stSTORY_SPECIALMODE_SPECIAL_TOLLUP> m_TollUp;   ///< the toll raises read
};

/// int32 n, n × int32 cell positions, then one int32.
class SSC_SPECIAL_STAGE_BOBM_POS {
public:
    virtual ~SSC_SPECIAL_STAGE_BOBM_POS();
    int Get(char* data, int len);
    CCommMsg m_Msg;                 ///< the message
    std::vector<int32_t> m_Cells;   ///< the cell positions
    int32_t m_Value = 0;            ///< the value after the cells
};

/// 15079: int32 n, n × int64 target user ids, the second document and the first document (each an int32
/// byte count and the bytes), int32 push type. The builder fills the members, then calls `Set`.
class CCS_VELMORA_PUSH {
public:
    static constexpr int kMsgId = 15079;
    virtual ~CCS_VELMORA_PUSH();
    /// Builds the message from the members. 1, or 0 when no unit is free.
    int Set();
    /// Opens the message into the members (copies). 0 at the first missing part.
    int Get(char* data, int len);

    CCommMsg m_Msg;                 ///< the message
    std::vector<int64_t> m_Targets; ///< user ids the push goes to
    std::string m_SecondDocument;   ///< the second JSON document
    std::string m_FirstDocument;    ///< the first JSON document
    int32_t m_PushType = 0;         ///< push type
};
