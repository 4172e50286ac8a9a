// @file The platform SDK's own screens.
#include "platform/cKZUIView.h"

#include <string>

#include "core/cCallTrace.h"

void cKZUIView::showPromotionView(int number) {
    cCallTrace::recordCall("cKZUIView::showPromotionView", std::to_string(number));
}

void cKZUIView::showCouponView() { cCallTrace::recordCall("cKZUIView::showCouponView", ""); }

void cKZUIView::showCustomerSupportView(int page) {
    cCallTrace::recordCall("cKZUIView::showCustomerSupportView", std::to_string(page));
}

void cKZUIView::showNoticeView(int location, bool forced) {
    cCallTrace::recordCall("cKZUIView::showNoticeView", std::to_string(location) + ", " + (forced ? "true" : "false"));
}

void cKZUIView::showVelmoraPopup(int number) {
    cCallTrace::recordCall("cKZUIView::showVelmoraPopup", std::to_string(number));
}
