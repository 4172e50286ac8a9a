// @file The platform SDK's own screens (so far their opening).
#pragma once

/// Opens the screens of the platform SDK.
class cKZUIView {
public:
    cKZUIView() = delete;
    // Not wired yet: each will open its SDK screen through the Java side; records the call for now.
    static void showPromotionView(int number);
    static void showCouponView();
    static void showCustomerSupportView(int page);
    static void showNoticeView(int location, bool forced);
    static void showVelmoraPopup(int number);
};
