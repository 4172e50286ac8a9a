// @file A row of the card-power list.
#include "items/cCardInfoItem.h"

#include <new>

#include "ui/create_func.h"

// Makes one list row, loading its layout at most once; m_loaded is set only after the load
// succeeds, so a failed initItem can be called again.
cCardInfoItem* cCardInfoItem::node() {
    return gfx::init_autorelease(new (std::nothrow) cCardInfoItem(), [](cCardInfoItem* made) { return made->initItem(); });
}

bool cCardInfoItem::initItem() {
    if (m_loaded) return true;
    if (!initWithMultiSceneOfFile("spr/info_pop.q7spr", "cp_list")) return false;
    setCommandTarget(this, &cCardInfoItem::OnCommand);
    m_loaded = true;
    return true;
}
