// @file One owned cube (magic bean) of the inventory (so far what the local notifications read).
#pragma once

#include <cstdint>
#include <string>

/// An owned cube: its item and, once its opening has started, the time the opening ends.
/// Owned by the inventory that holds it.
class cCubeItem {
public:
    cCubeItem(int64_t cubeUid, int itemId, int64_t openEndTime)
        : m_cubeUid(cubeUid), m_itemId(itemId), m_openEndTime(openEndTime) {}
    virtual ~cCubeItem() = default;

    // Not wired yet: will read the cube uid, item id and opening end from the server's owned-cube record.
    int64_t getCubeUid() const { return m_cubeUid; }
    int getItemId() const { return m_itemId; }
    /// The 64-bit server time at which the opening ends; 0 while the cube waits to be started.
    int64_t getOpenEndTime() const { return m_openEndTime; }
    // Not wired yet: will be the name key of the cube's item row (cInventory::GetItemInfo); the key given for
    // now ("" when the item has no row).
    const std::string& getItemNameKey() const { return m_itemNameKey; }
    void setItemNameKey(const std::string& key) { m_itemNameKey = key; }

private:
    int64_t m_cubeUid;          ///< owned uid
    int m_itemId;               ///< item id of the cube
    int64_t m_openEndTime;      ///< end of the opening, 0 waiting
    std::string m_itemNameKey;  ///< name key of the item row
};
