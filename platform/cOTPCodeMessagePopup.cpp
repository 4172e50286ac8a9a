// @file The transfer-code message boxes.
#include "platform/cOTPCodeMessagePopup.h"

#include <algorithm>
#include <cstdio>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "ui/cUiPopupLayer.h"
#include "core/cZoneManager.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/Q7String.h"

namespace {

// Builds four kinds of transfer-code box through the inherited showBox, each with its own tag and
// kind. Failure, expiration and restriction share closeOnly as their answer, while success brings
// its own, which also changes the scene. The restriction box alone keeps working after it is
// shown: a repeating task rewrites its body from the server clock until its close timer runs out.
constexpr const char* kOk = "mg1262";
constexpr const char* kRefreshKey = "cOTPCodeMessagePopup::refresh";

void closeOnly(cChannelMessageBox* box, const std::string&) { box->close(); }

// An end that has already passed counts as 0, so neither the text nor the close timer gets a
// negative time.
long long secondsLeft(long long endTime) {
    return std::max<long long>(0, SecondsUntil(endTime, cSingleton<cGlobal>::sharedClass()->getServerTime()));
}

}  // namespace

cChannelMessageBox* cOTPCodeMessagePopup::showSuccess() {
    return showBox(0, text("mg1302"), text("mg1301"), kOk, nullptr, kTagSuccess,
                   [](cChannelMessageBox* box, const std::string&) {
                       // Cleared before the scene change, so that the intro scene starts without
                       // the old server code.
                       cSingleton<cZoneManager>::sharedClass()->setServerCode(std::string());
                       box->close();
                       cSingleton<cSceneManager>::sharedClass()->ChangeScene(SCENE_INTRO, false);
                   },
                   KIND_SUCCESS);
}

cChannelMessageBox* cOTPCodeMessagePopup::showFailure(int reason) {
    char body[512];
    // Reason 3 reads "Code.103". A text too long for the buffer is cut at 511 bytes, and the code,
    // standing last, is lost first.
    std::snprintf(body, sizeof body, "%s\nCode.%d", text("mg2276").c_str(), reason + 100);
    return showBox(0, body, text("mg3822"), kOk, nullptr, kTagFailure, closeOnly, KIND_FAILURE);
}

cChannelMessageBox* cOTPCodeMessagePopup::showExpiration() {
    return showBox(0, text("mg1292"), text("mg3822"), kOk, nullptr, kTagExpiration, closeOnly, KIND_EXPIRATION);
}

std::string cOTPCodeMessagePopup::restrictionText(long long left) {
    Q7String body(text("mg3585").c_str());
    cUtil::GetTimeStr_DISPLAYTIME(left, &body);
    return std::string(body.c_str());
}

cChannelMessageBox* cOTPCodeMessagePopup::showRestriction(long long endTime) {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) {
        // The search is repeated until no box of this tag is left, as getChildByTag returns one
        // node at a time.
        if (gfx::Node* layer = scenes->getCurScenePopupLayer()) {
            while (gfx::Node* old = layer->getChildByTag(kTagRestriction)) old->removeFromParentAndCleanup(true);
        }
    }
    const long long left = secondsLeft(endTime);
    cChannelMessageBox* box =
        showBox(0, restrictionText(left), text("mg3822"), kOk, nullptr, kTagRestriction, closeOnly, KIND_RESTRICTION);
    if (!box) return nullptr;
    // The close timer is set once, from the seconds left at opening; the text is worked out anew
    // from the server time on each run, so a late run does not make it drift.
    box->timeToSayGoodbye(static_cast<float>(left));
    // A node's schedules run only while it is on screen.
    box->schedule([box, endTime](float) { box->setBody(restrictionText(secondsLeft(endTime))); }, 1.0f, kRefreshKey);
    return box;
}
