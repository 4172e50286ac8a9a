// @file The sprite menu item.
#include "ui/CCQ7MenuItemSprite.h"

#include <new>

CCQ7MenuItemSprite* CCQ7MenuItemSprite::create() {
    CCQ7MenuItemSprite* item = new (std::nothrow) CCQ7MenuItemSprite();
    if (item && item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}
