// @file The platform SDK's own screens.
#include "platform/cKZUIView.h"

#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "host/engine/UserDefault.h"
#include "net/cNet.h"
#include "platform/KZJavaCall.h"
#include "platform/cKZResult.h"
#include "ui/cJSONObject.h"

namespace {

// Opens the SDK's screens through one Java method and acts on what they answer. The show methods
// apply their own conditions and then pass a view code with one number to `showView`. Answers come
// back through `cKZResult::onResult` to `onResult` here, where the "state" number inside the JSON,
// not the operation code, tells what happened. Terms answers go on to the patch scene, and a state
// of 3 asks the game server to refresh billing rewards. Nothing is remembered between a call and
// its answer.
constexpr const char* kClass = "com/velmora/Y4/VelmoraS/KZUIView";

void showView(int state, int parameter) {
    kzjava::callState(kClass, "showVelmoraUIView", "(II)V", state, parameter);
}

// Without settings or a stored count this gives 0, which is below any positive launch count, so
// unforced notices and promotions are held back outside the store-review mode.
int appRunCount() {
    const gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    return settings ? settings->getIntegerForKey(OPTION_KEY_APP_RUNCOUNT, 0) : 0;
}

/// The shown scene when it is the patch scene and takes the terms answers.
cTermsOfServiceListener* patchSceneListener() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes || scenes->getCurSceneID() != SCENE_PATCH) return nullptr;
    // The cast also gives null when the scene does not implement the listener, so callers need
    // just one null check.
    return dynamic_cast<cTermsOfServiceListener*>(scenes->getCurScene());
}

}  // namespace

void cKZUIView::showVelmoraPopup(int number) {
    cCallTrace::recordCall("cKZUIView::showVelmoraPopup", std::to_string(number));
    // Sends the bare group bit instead of a view code. An answer with that state matches neither
    // terms view in `onResult`, so only a JSON state of 3 has an effect.
    showView(cVelmoraEnum::GROUP_UIVIEW, number);
}

void cKZUIView::showNoticeView(int location, bool forced) {
    cCallTrace::recordCall("cKZUIView::showNoticeView", std::to_string(location) + ", " + (forced ? "true" : "false"));
    if (!forced) {
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        const bool review = global->isAppleConfirmMode();
        // With a launch count of 3, run 2 shows nothing and run 3 goes on. The review mode skips
        // this test and depends on the next line alone.
        if (appRunCount() < global->getShowBannerNoticeLaunchCount() && !review) return;
        if (review && !global->getIsShowNoticeDuringAppReview()) return;
    }
    showView(cVelmoraEnum::STATE_VIEW_NOTICE, location);
}

void cKZUIView::showPromotionView(int number) {
    cCallTrace::recordCall("cKZUIView::showPromotionView", std::to_string(number));
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const bool review = global->isAppleConfirmMode();
    if (review) {
        const std::vector<int> banners = global->getShowBannerNumber();
        const std::vector<int> fakes = global->getViewFakeAdByBannerNumber();
        // The two lists are paired by index, which works only when their lengths agree. With
        // banners {5, 7} and fakes {0, 9}, number 7 becomes 9, 5 stays 5 because 0 is no
        // replacement, and 6 opens nothing. Two empty lists also open nothing.
        if (banners.size() == fakes.size()) {
            size_t i = 0;
            while (i < banners.size() && banners[i] != number) ++i;
            if (i == banners.size()) return;
            if (fakes[i] >= 1) number = fakes[i];
        } else {
            number = 100;
        }
    }
    if (appRunCount() < global->getShowBannerNoticeLaunchCount() && !review) return;
    showView(cVelmoraEnum::STATE_VIEW_PROMOTION, number);
}

void cKZUIView::showCouponView() {
    cCallTrace::recordCall("cKZUIView::showCouponView", "");
    showView(cVelmoraEnum::STATE_VIEW_COUPON, 0);
}

void cKZUIView::showCustomerSupportView(int page) {
    cCallTrace::recordCall("cKZUIView::showCustomerSupportView", std::to_string(page));
    showView(cVelmoraEnum::STATE_VIEW_CUSTOMER_SUPPORT, page);
}

void cKZUIView::showGameReviewView() {
    cCallTrace::record("cKZUIView::showGameReviewView");
    cOption* option = cSingleton<cGlobal>::sharedClass()->getOption();
    // Only a set flag blocks the view; when there is no option object the view still opens.
    if (option && option->isChildChatLock()) return;
    showView(cVelmoraEnum::STATE_VIEW_GAME_REVIEW, 0);
}

void cKZUIView::showTermsOfServiceView() { showView(cVelmoraEnum::STATE_VIEW_TERMS_OF_SERVICE, 0); }

void cKZUIView::showTermsOfServiceViewCoppa() { showView(cVelmoraEnum::STATE_VIEW_TERMS_OF_SERVICE_COPPA, 0); }

void cKZUIView::onResult(cKZResult* result) {
    if (!result) return;
    cJSONObject json;
    // The return value can be ignored: on failure `json` is empty, so the lookup of "state" below
    // ends the method.
    result->getJSON(json);
    int state = 0;
    if (!json.getParamInt("state", state)) return;
    // Handled before the views are told apart, so it applies to every screen's answer. The request
    // is sent only when the server socket check passes.
    if (state == 3) {
        cNet* net = cSingleton<cNet>::getInstance();
        if (net && net->checkServerScoket()) net->SendCS_REFRESH_BILLING_REWARD();
        return;
    }
    // Compares the whole code instead of using `isState`, because 0x10007 contains every bit of
    // 0x10006 and a bit test for the plain terms view would match the under-13 view too.
    if (result->getState() == cVelmoraEnum::STATE_VIEW_TERMS_OF_SERVICE_COPPA) {
        cTermsOfServiceListener* scene = patchSceneListener();
        if (!scene) return;
        if (state == 0) {
            scene->onTermsOfServiceViewOpened(true);
        } else if (state == 1) {
            // Stays 0 when the answer has no "coppa" value, which the scene then receives just as
            // it does for a closed view.
            int coppa = 0;
            json.getParamInt("coppa", coppa);
            scene->callbackTermsOfServiceCoppa(coppa);
        } else if (state == 2) {
            scene->callbackTermsOfServiceCoppa(0);
        }
    } else if (result->getState() == cVelmoraEnum::STATE_VIEW_TERMS_OF_SERVICE) {
        cTermsOfServiceListener* scene = patchSceneListener();
        if (!scene) return;
        if (state == 0) scene->onTermsOfServiceViewOpened(false);
        else if (state == 1) scene->callbackTermsOfService(false);
        else if (state == 2) scene->callbackTermsOfService(true);
    }
}
