// @file One periodic (term) event of the player as the server sent it, with its reset flag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)

/// The term-event record (80 bytes).
///
/// | Off | Type     | Field            |
/// |   0 | int64    | eventSeq         |
/// |   8 | int32    | eventKind        |
/// |  12 | int32    | joinCount        |
/// |  16 | int64    | resetDate        |
/// |  24 | int64    | lastJoinDate     |
/// |  32 | int64    | nextJoinDate     |
/// |  40 | int32    | termCount        |
/// |  44 | int32 x 8| params           |
/// |  76 | int32    | eventMessageView |
struct TERM_EVENT_INFO {
    int64_t eventSeq;         ///< sequence of the event (the key)
    int32_t eventKind;        ///< kind (100 the lucky spin, 114 free draws, 115 term attendance)
    int32_t joinCount;        ///< times used in the period
    int64_t resetDate;        ///< end of the period, server seconds
    int64_t lastJoinDate;     ///< last use, server seconds
    int64_t nextJoinDate;     ///< next free use, server seconds
    int32_t termCount;        ///< periods
    int32_t params[8];        ///< parameters of the kind
    int32_t eventMessageView; ///< the event is marked on screen (1)
};

#pragma pack(pop)

static_assert(sizeof(TERM_EVENT_INFO) == 80, "TERM_EVENT_INFO is 80 bytes");
static_assert(offsetof(TERM_EVENT_INFO, nextJoinDate) == 32, "nextJoinDate at 32");
static_assert(offsetof(TERM_EVENT_INFO, eventMessageView) == 76, "eventMessageView at 76");

/// One term event kept by the inventory: the record (zeroed at construction) and its reset flag (false).
class cTermEventInfo {
public:
    cTermEventInfo() { std::memset(&m_info, 0, sizeof(m_info)); }
    virtual ~cTermEventInfo() = default;

    virtual TERM_EVENT_INFO* getTermEventInfo() { return &m_info; }
    virtual void setTermEventInfo(const TERM_EVENT_INFO& info) { m_info = info; }
    virtual bool getIsResetted() { return m_isResetted; }
    virtual void setIsResetted(bool resetted) { m_isResetted = resetted; }
    TERM_EVENT_INFO* GetTermEventInfo() { return &m_info; }

private:
    TERM_EVENT_INFO m_info;     ///< the server's record
    bool m_isResetted = false;  ///< the period was reset
};
