// @file A row of the card-power list.
#include "items/cCardInfoItem.h"

#include <new>

#include "ui/create_func.h"

cCardInfoItem* cCardInfoItem::node() {
    return gfx::init_autorelease(new (std::nothrow) cCardInfoItem(), [](cCardInfoItem* made) {
        if (!made->initWithMultiSceneOfFile("spr/info_pop.q7spr", "cp_list")) return false;
        made->setCommandTarget(made, &cCardInfoItem::OnCommand);
        return true;
    });
}
