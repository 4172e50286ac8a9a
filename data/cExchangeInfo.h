// @file One collection exchange: its table row or event, its window, the materials collected and its state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/GlobalClientRecords.h"
#include "host/engine/Ref.h"

struct NEW_COLLECTION_INFO;
struct _EVENT_INFO_CL;

/// One exchange of sets of cards or skill items (materials) for a reward: a table exchange (window and
/// materials from the exchange table) or an event exchange (from an event record and the user's progress).
/// The exchange system makes one per exchange id, feeds it the server's progress record and refreshes it;
/// its own timer refreshes it when its window opens or closes.
///
/// States: 0 off (switched off or outside its window), 1 done (never left through `update`), 2 open with
/// nothing collected, 3 open with something collected, 4 all materials collected.
///
/// --- Points of attention ---
/// - `stopTimer` must run before the object goes away.
/// - Main thread only.
class cExchangeInfo : public gfx::Ref {
public:
    /// Constants scripts read on the class table.
    enum { MAX_CARD_MATERIAL = 6, MAX_ITEM_MATERIAL = 6, MAX_MATERIAL = 6, EXCHANGE_STATE_NONE = 0, EXCHANGE_STATE_COMPLETE = 1, EXCHANGE_STATE_ACTIVE = 2, EXCHANGE_STATE_COLLECT = 3, EXCHANGE_STATE_REWARD = 4, EXCHANGE_KIND_NONE = 0, EXCHANGE_KIND_ALWAYS = 1, EXCHANGE_KIND_ALL = 2, REWARD_KIND_NONE = 0, REWARD_KIND_ETC = 1, REWARD_KIND_SPECIAL = 2, REWARD_KIND_APLUS = 3, REWARD_KIND_S = 4, REWARD_KIND_ALL = 5, REWARD_KIND_SPLUS = 6, MOVE_TYPE_NONE = 0, MOVE_TYPE_CARD = 1, MOVE_TYPE_ITEM = 2, MOVE_TYPE_SHOPMAIN = 3, MOVE_TYPE_MATCHMODE = 4, MOVE_TYPE_STAGE = 5, MOVE_TYPE_ROOKIE = 6, MOVE_TYPE_MINOR = 7, MOVE_TYPE_MAJOR = 8, MOVE_TYPE_CARDINVENTORY = 9 };
    cExchangeInfo(int id, bool isEvent);
    ~cExchangeInfo() override;

    int getUID() const { return m_id; }
    bool isEventExchange() const { return m_isEvent; }
    /// The event flag: the row is sold as a part (its isPart above 0).
    bool getIsPart() const { return m_isEvent; }
    int getExchangeState() const { return m_state; }
    bool getExchangeOnOff() const { return m_state != 0; }
    const stNewCollection& getServerInfo() const { return m_server; }

    /// The table row of the id, or null.
    const NEW_COLLECTION_INFO* getDataInfo() const;
    int getExchangeKind() const { return getDataInfo() ? 1 : 0; }
    int getExchangeType() const;
    int getSubType() const;
    int getExchangeGroup() const;
    int getSortNumber() const;
    bool getIsVisibleNewMark() const;
    std::string getExchangeName() const;
    std::string getRewardName() const;
    /// Seconds to the window end; 0 once it passed or without a row (or an event for an event exchange).
    int64_t getExchangeLeftTime() const;

    int getMaterialNeedCount(int slot) const;
    /// The slots that need more than 0.
    int getMaterialCount() const;
    int getMaterialNeedLevel(int slot) const;
    /// Ids 1 to 9,999 match whatever the grade; others need the grade too.
    bool checkMaterial(int id, int grade) const;
    /// The count shown for a slot: the need once completed, else what is collected, never below 0.
    int getMaterialCollectingCount(int slot) const;
    int getMaterialCollectedCount() const;
    void getMaterialTypeLevelList(std::vector<int64_t>& out) const;

    /// Stores the record; for exchange types 2, 3 and 5 an open exchange completed often enough is done.
    void setServerInfo(const stNewCollection* info);
    void update();
    /// Whether the window is open now; restarts the timer for the next opening or closing.
    bool checkOnOff();
    void updateImp();
    void updateEventImp();
    void callTimer(float dt);
    void stopTimer();
    /// Seconds until the timer fires; −1 without a timer.
    float getTimerDelay() const { return m_timerDelay; }

private:
    int32_t field(size_t at) const;
    int64_t field64(size_t at) const;
    int32_t slotField(int slot, size_t at) const;
    const _EVENT_INFO_CL* event() const;
    void startTimer(float delay);
    /// The state from the collecting counts (4, 3 or 2).
    void stateFromCounts();

    int32_t m_id;                   ///< exchange id
    bool m_isEvent;                 ///< an event exchange
    int32_t m_state = 0;            ///< 0..4
    int32_t m_collecting[6] = {};   ///< collecting counts per slot
    stNewCollection m_server;       ///< the server's progress record
    float m_timerDelay = -1.0f;     ///< delay of the running timer, −1 none
};
