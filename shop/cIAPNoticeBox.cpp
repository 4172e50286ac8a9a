// @file The purchase notice box (so far the members the network client calls).
#include "shop/cIAPNoticeBox.h"

#include <new>

#include "rules/TarnelItemRecords.h"

cIAPNoticeBox* cIAPNoticeBox::create(int kind, const _ITEM_INFO* item, int code) {
    cIAPNoticeBox* box = new (std::nothrow) cIAPNoticeBox();
    if (!box || !box->init(kind, item, code)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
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
