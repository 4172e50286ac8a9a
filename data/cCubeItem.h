// @file One owned cube (magic bean) as the server reports it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "data/ModelWireRecords.h"

struct _CUBE_DATA_INFO;

/// An owned cube: the server's record and the client's new flag. Owned by the inventory (or the tutorial's
/// demonstration data) that holds it.
///
/// --- Points of attention ---
/// - A new wrapper holds a zero record whose slotNum is -1 (no slot).
class cCubeItem {
public:
    /// The percentage applied to the diamond cost of finishing a cube at once: 100, or the rate of the player's
    /// running subscription (cPlayer::updateSubscriptionInfo); 100 again at every login and reconnect. The cube
    /// message handler reads it as `cCubeMessage::DirectCostValue`.
    static inline int64_t DirectCostValue = 100;

    cCubeItem() {
        std::memset(&m_info, 0, sizeof(m_info));
        m_info.slotNum = -1;
    }
    /// A cube of the uid and cube id, ready at completeTime (0: not planted), in no slot.
    cCubeItem(int64_t cubeUid, int cubeId, int64_t completeTime) : cCubeItem() {
        m_info.cubeUID = cubeUid;
        m_info.cubeStockID = cubeId;
        m_info.completeTime = completeTime;
    }
    virtual ~cCubeItem() = default;

    virtual bool getIsNew() const { return m_isNew; }
    virtual void setIsNew(bool isNew) { m_isNew = isNew; }

    CUBE_INFO* GetCubeItem() { return &m_info; }
    const CUBE_INFO* GetCubeItem() const { return &m_info; }
    /// Replaces the record whole; null is ignored.
    void SetCubeItem(const CUBE_INFO* info) {
        if (info) std::memcpy(&m_info, info, sizeof(m_info));
    }
    /// The cube-table row of cubeStockID; null without item tables.
    const _CUBE_DATA_INFO* getCubeInfo() const;
    /// No cube-table row of a cube id.
    bool isEmpty() const;

    int64_t getCubeUid() const { return m_info.cubeUID; }
    int getItemId() const { return m_info.cubeStockID; }
    int getSlotNum() const { return m_info.slotNum; }
    /// The 64-bit server time at which the opening ends; 0 while the cube waits to be started.
    int64_t getOpenEndTime() const { return m_info.completeTime; }
    /// The name key of the cube's item row (cGlobal::GetItemInfo of cubeStockID); "" when it has no row.
    std::string getItemNameKey() const;

private:
    bool m_isNew = false;       ///< added or updated since last shown
    CUBE_INFO m_info;           ///< the server's record
};
