// @file The purchase notice box (so far the members the network client calls).
#include "shop/cIAPNoticeBox.h"

#include <new>

#include "rules/TarnelItemRecords.h"

cIAPNoticeBox* cIAPNoticeBox::create(int kind, const _ITEM_INFO* item, int code) {
    return gfx::init_autorelease(new (std::nothrow) cIAPNoticeBox(),
                                 [&](cIAPNoticeBox* made) { return made->init(kind, item, code); });
}

bool cIAPNoticeBox::init(int kind, const _ITEM_INFO* item, int code) {
    if (!gfx::Node::init()) return false;
    setInfo(kind, item, code);
    return true;
}

void cIAPNoticeBox::setInfo(int kind, const _ITEM_INFO* item, int code) {
    m_kind = kind;
    m_itemId = item ? item->itemInfoUID : 0;
    m_code = code;
}
