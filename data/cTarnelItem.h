// @file One owned item (dice, character card, ...) of the player's inventory.
#pragma once

#include <cstdint>

/// One owned item: its owned uid, item type and the local new and lock flags.
/// Owned by the inventory that holds it.
class cTarnelItem {
public:
    // Not wired yet: will be built from the server's owned-item record (owned uid in its first 8 bytes).
    cTarnelItem(int64_t ownedUid, int itemType);
    // Not wired yet: will release the item's record.
    virtual ~cTarnelItem();

    // Not wired yet: will read the owned uid from the server's record.
    int64_t getOwnedItemUid() const;
    // Not wired yet: will read the item type from the item table row of the item id.
    int getItemType() const;
    // Not wired yet: the lock flag will also be shown and changed by the inventory screens.
    bool getIsLock() const;
    // Not wired yet: the lock flag will also be shown and changed by the inventory screens.
    void setIsLock(bool isLock);

private:
    int64_t m_ownedUid; ///< owned-item uid given by the server
    int m_itemType;     ///< item type (2 character card, 3 dice)
    bool m_isLock;      ///< locked against selling (restored from the local lock file)
};
