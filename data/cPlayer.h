// @file One player as the server describes it: user record, play state, clan record and buy counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "net/GlobalWireRecords.h"

#pragma pack(push, 1)

/// The cumulative login time block of the user record (20 bytes).
struct stCUMLATIVE_LOGINTIME {
    int32_t nCumlative_LoginTime;            ///< seconds logged in this period
    int64_t nCumlative_LoginTime_ResetTime;  ///< end of the period, server seconds
    int64_t nCumlative_LoginTime_UpdateTime; ///< when the count was taken, server seconds
};
static_assert(sizeof(stCUMLATIVE_LOGINTIME) == 20, "stCUMLATIVE_LOGINTIME is 20 bytes");

/// The user record (2,587 bytes). Only the fields used so far are named.
///
/// | Off  | Type      | Field                 |
/// |    0 | int64     | userUID               |
/// |    8 | 2559 B    | (other user fields)   |
/// | 2567 | 20 B      | stCumlative_loginTime |
struct USERINFO {
    int64_t userUID;                             ///< the user id
    uint8_t fields[2559];                        ///< Not wired yet: the other user fields (nickname, cards, ranks ...)
    stCUMLATIVE_LOGINTIME stCumlative_loginTime; ///< cumulative login time
};
static_assert(sizeof(USERINFO) == 2587, "USERINFO is 2587 bytes");
static_assert(offsetof(USERINFO, stCumlative_loginTime) == 2567, "cumulative login time at byte 2567");

/// The in-game play state (59 bytes); PlayState 2 means ready.
struct PLAYSTATE {
    uint8_t JoinState;   ///< join state
    uint8_t PlayState;   ///< play state, 2 = ready
    uint8_t Team;        ///< team 1..3 in team games, else 0
    uint8_t rest[56];    ///< Not wired yet: the other play-state fields
};
static_assert(sizeof(PLAYSTATE) == 59, "PLAYSTATE is 59 bytes");

/// The player's clan record (49 bytes).
struct stFAMILY_ROOM_INFO {
    uint8_t raw[49]; ///< Not wired yet: the clan fields
};
static_assert(sizeof(stFAMILY_ROOM_INFO) == 49, "stFAMILY_ROOM_INFO is 49 bytes");

#pragma pack(pop)

/// The client's copy of one player. Held by value by its owner (the global state or the room).
///
/// --- Points of attention ---
/// - Clear() returns it to the empty state (user uid 0), which a room reads as an empty seat.
/// - Buy-count lists keep the first record of equal keys.
class cPlayer {
public:
    cPlayer();
    virtual ~cPlayer();

    /// Zeroes the records and seat numbers and empties the buy counts.
    void Clear();
    /// Clear, store the seats, copy each record that is not null. Not wired yet: will also check
    /// the computer-player nickname.
    void SetNewPlayer(const USERINFO* userInfo, const PLAYSTATE* playState, const stFAMILY_ROOM_INFO* clanInfo,
                      int serverSeat, int clientSeat);
    int64_t getUserUid() const { return UI.userUID; }

    /// Replaces the sale-event buy counts by the list (first of equal sequences wins).
    void onReceiveEventStoreBuyCount(const std::vector<EVENT_STORE_BUY_COUNT>& list);
    /// Sets or inserts one sale-event buy count.
    void onReceiveEventStoreBuyCountUpdate(const EVENT_STORE_BUY_COUNT& record);
    /// Replaces the limited-item buy counts by the list (keyed by item id, first wins).
    void onReceiveLimitItemBuyCount(const std::vector<stLIMIT_ITEM_BUY>& list);
    /// The buy count of a sale-event sequence; 0 when none.
    int getEventStoreBuyCount(int64_t eventStoreSeq) const;
    const std::map<int64_t, EVENT_STORE_BUY_COUNT>& getEventStoreBuyCounts() const { return m_eventStoreBuyCounts; }
    const std::map<int64_t, stLIMIT_ITEM_BUY>& getItemBuyCounts() const { return m_itemBuyCounts; }

    USERINFO UI;               ///< the user record
    int32_t m_iSvrPNum = 0;    ///< server seat 0..3
    int32_t m_iPNum = 0;       ///< client seat 0..3
    PLAYSTATE Ps;              ///< the play state
    stFAMILY_ROOM_INFO m_stfamilyInfo; ///< the clan record

private:
    std::map<int64_t, EVENT_STORE_BUY_COUNT> m_eventStoreBuyCounts; ///< by sale-event sequence
    std::map<int64_t, stLIMIT_ITEM_BUY> m_itemBuyCounts;            ///< by item id
};
