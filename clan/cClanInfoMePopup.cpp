// @file The information popup of the player's own clan, its clan layer and member rows.
#include "clan/cClanInfoMePopup.h"

#include <string>

#include "core/cCallTrace.h"

void cClanInfoMeInfoItem::SetInfo() { cCallTrace::recordCall("cClanInfoMeInfoItem::SetInfo", std::to_string(m_uid)); }

void cClanInfoMeLayer::updateJoinOrRejectMember(int64_t uid, int result) {
    cCallTrace::recordCall("cClanInfoMeLayer::updateJoinOrRejectMember",
                           std::to_string(uid) + "," + std::to_string(result));
}

void cClanInfoMeLayer::SetClanInfo() { cCallTrace::record("cClanInfoMeLayer::SetClanInfo"); }

void cClanInfoMeLayer::SetScrollSeparationLine() { cCallTrace::record("cClanInfoMeLayer::SetScrollSeparationLine"); }

void cClanInfoMeLayer::RemoveMemberInScroll(int64_t uid, bool) {
    cCallTrace::recordCall("cClanInfoMeLayer::RemoveMemberInScroll", std::to_string(uid));
}

cClanInfoMeInfoItem* cClanInfoMeLayer::GetItemInScroll(int64_t uid, bool) {
    for (gfx::Node* child : getChildren()) {
        auto* row = dynamic_cast<cClanInfoMeInfoItem*>(child);
        if (row && row->getUserUID() == uid) return row;
    }
    return nullptr;
}

bool cClanInfoMePopup::init() {
    if (!gfx::Node::init()) return false;
    m_layer = cClanInfoMeLayer::create();
    if (m_layer) addChild(m_layer);
    return true;
}

void cClanInfoMePopup::show() { cCallTrace::record("cClanInfoMePopup::show"); }

void cClanInfoMePopup::SetMemberList() { cCallTrace::record("cClanInfoMePopup::SetMemberList"); }

void cClanInfoMePopup::SetClanInfo() { cCallTrace::record("cClanInfoMePopup::SetClanInfo"); }

void cClanInfoMePopup::updateGoldendKeyEvent() { cCallTrace::record("cClanInfoMePopup::updateGoldendKeyEvent"); }
