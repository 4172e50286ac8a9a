// @file The accessory inventory of the my-items scene (so far only its tutorial ordering value).
#pragma once

#include <cstdint>

// Not wired yet: the accessory inventory (its list, sort, enchant and equip) comes with its subsystem; until then
// only the value a tutorial sets is kept here.
class cMyItemAccInventory {
public:
    // Not wired yet: while a tutorial runs and the value is above 0, the inventory will put the skill card of this
    // skill UID first; stored for now.
    static inline int64_t s_iFirstInsertInventorySkillUID = 0;
};
