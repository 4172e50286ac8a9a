// @file The chest-opening popup (the members the scene manager calls).
#include "items/V49ChestOpenPopup.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"

V49ChestOpenPopup* V49ChestOpenPopup::isAlive = nullptr;

void V49ChestOpenPopup::onReconnect(bool reconnected) {
    (void)reconnected;
    ++m_reconnectCount;
}

V49ChestOpenPopup* V49ChestOpenPopup::createWithChest(int chestType, int itemId) {
    auto* popup = gfx::init_autorelease(new (std::nothrow) V49ChestOpenPopup(),
                                        [&](V49ChestOpenPopup* made) { return made->init(); });
    if (!popup) return nullptr;
    popup->m_chestType = chestType;
    cCallTrace::recordCall("V49ChestOpenPopup::create", std::to_string(chestType) + "," + std::to_string(itemId));
    return popup;
}

void V49ChestOpenPopup::insertItem(int itemType, int itemId, int64_t count, bool isNew) {
    cCallTrace::recordCall("V49ChestOpenPopup::insertItem", std::to_string(itemType) + "," + std::to_string(itemId) +
                                                                "," + std::to_string(count) + "," + (isNew ? "1" : "0"));
}

void V49ChestOpenPopup::doneInserItem() { cCallTrace::record("V49ChestOpenPopup::doneInserItem"); }

void V49ChestOpenPopup::insertLuckyFilterItemInfoUID(int skillId) {
    cCallTrace::recordCall("V49ChestOpenPopup::insertLuckyFilterItemInfoUID", std::to_string(skillId));
}
