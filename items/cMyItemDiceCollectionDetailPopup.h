// @file The dice collection detail popup (so far the members the user-info popup calls).
#pragma once

#include <cstdint>

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

/// One dice item's detail ("Dice_Info_Collection" of "spr/My_Item_dice.q7spr"), tag 670. Only what the user-info
/// popup opens exists yet.
///
/// Points of attention:
/// - Made by `node` then `init` (autoreleased); owned by its parent.
/// - Main thread only.
class cMyItemDiceCollectionDetailPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/My_Item_dice.q7spr";
    static constexpr int kTag = 670;

    static cMyItemDiceCollectionDetailPopup* node();
    // Not wired yet: will show the dice's name, preview throw and abilities; loads "Dice_Info_Collection" and keeps
    // the ids for now (false when the file is missing).
    virtual bool init(long long dice, int itemId);
    using CCQ7PopupEx::init;

    long long getDice() const { return m_dice; }
    int getItemId() const { return m_itemId; }

    template <class U>
    friend struct create_func;

protected:
    cMyItemDiceCollectionDetailPopup() = default;

private:
    long long m_dice = 0;  ///< owned dice id
    int m_itemId = 0;      ///< dice item
};
