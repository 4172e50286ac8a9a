// @file The chest-opening popup (the members the scene manager calls).
#include "items/V49ChestOpenPopup.h"

V49ChestOpenPopup* V49ChestOpenPopup::isAlive = nullptr;

void V49ChestOpenPopup::onReconnect(bool reconnected) {
    (void)reconnected;
    ++m_reconnectCount;
}
