// @file The global state's packet hook: event-store and limited-item buy counts.
#include <cstdint>
#include <vector>

#include "core/cGlobal.h"
#include "net/CCommMsg.h"

namespace {

const int kEventStoreBuyCount = 25093;       // uint16 count, count x EVENT_STORE_BUY_COUNT
const int kEventStoreBuyCountUpdate = 25094; // one EVENT_STORE_BUY_COUNT
const int kLimitItemBuyList = 25096;         // uint16 count, count x stLIMIT_ITEM_BUY

// Reads a uint16 count and that many fixed-size records; false (out untouched) when the body is short.
template <class Record>
bool TakeList(CCommMsg& msg, std::vector<Record>* out) {
    uint16_t count = 0;
    if (!msg.TakeData(&count, sizeof(count))) return false;
    if (static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(Record)) > msg.GetRemaining()) return false;
    std::vector<Record> records(count);
    if (count > 0 && !msg.TakeData(records.data(), static_cast<int>(count * sizeof(Record)))) return false;
    out->swap(records);
    return true;
}

}  // namespace

bool cGlobal::OnReceive(const char* message, int id, int length) {
    if (id != kEventStoreBuyCount && id != kEventStoreBuyCountUpdate && id != kLimitItemBuyList) return false;
    CCommMsg msg;
    if (!msg.GetHeader(message, length)) return true;
    switch (id) {
        case kEventStoreBuyCount: {
            std::vector<EVENT_STORE_BUY_COUNT> list;
            if (TakeList(msg, &list)) m_MyPlayer.onReceiveEventStoreBuyCount(list);
            break;
        }
        case kEventStoreBuyCountUpdate: {
            EVENT_STORE_BUY_COUNT record{};
            if (msg.TakeData(&record, sizeof(record))) m_MyPlayer.onReceiveEventStoreBuyCountUpdate(record);
            break;
        }
        case kLimitItemBuyList: {
            std::vector<stLIMIT_ITEM_BUY> list;
            if (TakeList(msg, &list)) m_MyPlayer.onReceiveLimitItemBuyCount(list);
            break;
        }
        default:
            break;
    }
    return true;
}
