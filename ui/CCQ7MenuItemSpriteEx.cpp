// @file The extended menu item.
#include "ui/CCQ7MenuItemSpriteEx.h"

bool CCQ7MenuItemSpriteEx::DisableLongTouchMode = false;
