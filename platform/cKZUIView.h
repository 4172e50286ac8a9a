// @file The platform SDK's own screens: notice, promotion, coupon, customer support, store review, terms.
#pragma once

class cKZResult;

/// What the start-up scene offers the terms-of-service views: `cKZUIView::onResult` hands the answers of
/// the terms views (0x10006) and their under-13 variant (0x10007) to the current scene when it is the
/// patch scene and implements this.
class cTermsOfServiceListener {
public:
    virtual ~cTermsOfServiceListener() = default;
    /// The SDK reports that the terms view (coppa false) or its under-13 variant (coppa true) was shown.
    virtual void onTermsOfServiceViewOpened(bool coppa) = 0;
    /// The terms were accepted (false) or the view was closed (true).
    virtual void callbackTermsOfService(bool closed) = 0;
    /// The under-13 answer: the JSON "coppa" value, or 0 when the view was closed.
    virtual void callbackTermsOfServiceCoppa(int coppa) = 0;
};

/// Static facade of the SDK screens ("com/velmora/Y4/VelmoraS/KZUIView", "showVelmoraUIView" (II)V with
/// the view's state code and its parameter); no state.
///
/// Points of attention:
/// - The notice and promotion views honour the banner launch count and the store-review mode; the
///   store-review view never opens while the settings' under-13 flag is set.
/// - A missing Java method answers 0x90001 for the view's state (its answer then does nothing).
/// - Main thread only.
class cKZUIView {
public:
    cKZUIView() = delete;

    static void showVelmoraPopup(int number);
    /// Unless forced, nothing before the launch count outside the store-review mode, nor in that mode
    /// while notices are off during the review.
    static void showNoticeView(int location, bool forced);
    /// In the store-review mode the number may be replaced by the fake-ad list (100 when the two banner
    /// lists differ in length); nothing before the launch count outside that mode.
    static void showPromotionView(int number);
    static void showCouponView();
    static void showCustomerSupportView(int page);
    static void showGameReviewView();
    static void showTermsOfServiceView();
    static void showTermsOfServiceViewCoppa();

    /// The answer of any SDK screen (group 0x10000); null does nothing.
    static void onResult(cKZResult* result);
};
