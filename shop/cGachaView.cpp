// @file The shop's tab view (so far the members the shop scene calls).
#include "shop/cGachaView.h"
#include "ui/create_func.h"

#include <new>

#include "core/cCallTrace.h"

cGachaView* cGachaView::node() {
    return init_autorelease(new (std::nothrow) cGachaView(), [](cGachaView* view) { return view->CCQ7Layer::init(); });
}

void cGachaView::setState(int tab, bool rebuild) {
    m_state = tab;
    cCallTrace::recordCall("cGachaView::setState", std::to_string(tab) + "," + std::to_string(rebuild ? 1 : 0));
}

void cGachaView::ReceiveRotationCard() { cCallTrace::record("cGachaView::ReceiveRotationCard"); }

void cGachaView::setNewMark() { cCallTrace::record("cGachaView::setNewMark"); }

void cGachaView::UpdateDiaTicketPopup() {
    if (m_state == kTabPromotion) cCallTrace::record("cGachaView::UpdateDiaTicketPopup");
}
