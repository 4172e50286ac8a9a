// @file The platform's answers to the code below the feature folders, linked while the program loads.
#include "core/IPlatformServices.h"

#include "core/IProfileSceneServices.h"
#include "platform/AchievementManager.h"
#include "platform/BluetoothInterface.h"
#include "platform/MatManager.h"
#include "platform/TovikLogAPI.h"
#include "platform/cIAPManager.h"
#include "platform/cKZConfig.h"
#include "platform/cKZFacebook.h"
#include "platform/cKZPush.h"
#include "platform/cKZUIView.h"
#include "platform/cTwitter.h"
#include "platform/cVelmoraS.h"
#include "platform/cWebViewPopup.h"
#include "text/UtilTableAccess.h"

namespace {

// Implements two service interfaces by forwarding to the platform classes, so that callers depend
// on the interfaces alone. Neither implementation has fields: the state lives in the singletons
// and static classes behind them. Most methods pass their arguments straight on, while the nearby
// queries and the event-log reset first handle the case that there is nothing to ask. The two
// registration objects at the end hook the implementations in during static initialisation.
BluetoothInterface* nearby() { return cSingleton<BluetoothInterface>::getInstance(); }

// Looks the singletons up on every call. Keeping a controller pointer in a field would leave it
// dangling once nearbyStopAndRelease has purged the object.
class cPlatformServices final : public IPlatformServices {
public:
    std::string getGameCode() override { return cKZConfig::getGameCode(); }
    void setLanguage(const char* language) override { cKZConfig::setLanguage(language); }
    bool getGamePushEnable() override { return cKZPush::getGameEnable(); }
    void resetSession(int state) override { cVelmoraS::resetSession(state); }
    void showCustomerSupportView(int page) override { cKZUIView::showCustomerSupportView(page); }
    void showCouponView() override { cKZUIView::showCouponView(); }
    void showNoticeView(int location, bool forced) override { cKZUIView::showNoticeView(location, forced); }
    void showPromotionView(int number) override { cKZUIView::showPromotionView(number); }
    void showVelmoraPopup(int number) override { cKZUIView::showVelmoraPopup(number); }
    void facebookConnect(int connectType) override { cKZFacebook::connect(connectType); }
    void facebookInviteFriends() override { cKZFacebook::inviteFriends(); }
    void twitterInit(const char* consumerKey, const char* consumerSecret) override {
        cTwitter::init(consumerKey, consumerSecret);
    }

    void ShowWebViewPopup(const char* address, const char* title) override {
        cWebViewPopup::ShowWebViewPopup(address, title);
    }
    void CloseWebViewPopup() override { cWebViewPopup::CloseWebViewPopup(); }

    void GetSkuList() override { cIAPManager::GetSkuList(); }
    double PriceTextToFloat(const std::string& text) override { return cIAPManager::PriceTextToFloat(text); }
    std::string GetCurrencyCodeToProductID(const char* productId) override {
        return cIAPManager::GetCurrencyCodeToProductID(productId);
    }
    void matOnPurchase(double amount, const std::string& currency, const std::string& transaction,
                       const std::string& product) override {
        MatManager::getInstance()->onPurchase(amount, currency, transaction, product);
    }

    TovikLogAPI* getEventLog() override { return TovikLogAPI::getInstance(); }
    void CompleteTutorial(int tutorialKind, int step) override {
        TovikLogAPI::getInstance()->CompleteTutorial(tutorialKind, step);
    }
    void InvitePlayGame(int socialType) override { TovikLogAPI::getInstance()->InvitePlayGame(socialType); }
    void InviteFriend(int socialType) override { TovikLogAPI::getInstance()->InviteFriend(socialType); }
    void ResetEventLogCounters() override {
        // Resets only a log that already exists; without one there are no counters to clear.
        if (TovikLogAPI::hasInstance()) TovikLogAPI::getInstance()->ResetCounters();
    }
    // Static like the setter below it, so a patch version can be set without fetching the log
    // instance.
    void setCurrentPatchVersion(int version) override { TovikLogAPI::setCurrentPatchVersion(version); }
    void setUpdatePatchVersion(int version) override { TovikLogAPI::setUpdatePatchVersion(version); }

    const BluetoothInviteInfo* nearbyInvite(int64_t uid) override {
        BluetoothInterface* controller = nearby();
        // Null is the answer when there is no controller, so callers must test it. The pointer is
        // passed on without a copy; take what is needed from it before the controller can be
        // released.
        return controller ? controller->getInvite(uid) : nullptr;
    }
    void nearbyUpdateInvitingTime(float dt) override {
        // The lookup result lives only inside the if, so an update without a controller simply
        // does nothing.
        if (BluetoothInterface* controller = nearby()) controller->updateInvitingTime(dt);
    }
    void nearbyClosePopups() override {
        if (BluetoothInterface* controller = nearby()) controller->closePopups();
    }
    void nearbyApplicationWillEnterForeground(int seconds) override {
        // Goes through sharedClass instead of nearby(), so this call has no branch for an absent
        // controller.
        cSingleton<BluetoothInterface>::sharedClass()->applicationWillEnterForeground(seconds);
    }
    void nearbyStopAndRelease() override {
        if (BluetoothInterface* controller = nearby()) {
            // Stop needs the live object and so must precede the purge. After the purge the local
            // pointer must not be used again. Without a controller both steps are skipped.
            controller->stop();
            cSingleton<BluetoothInterface>::purgeSharedClass();
        }
    }

    // Purges without calling stop() itself, unlike nearbyStopAndRelease.
    void releaseNearby() override { BluetoothInterface::purgeSharedClass(); }
    void releaseAchievements() override { AchievementManager::purgeSharedClass(); }
    void releaseEventLog() override { TovikLogAPI::Release(); }
};

class cProfileSceneServices final : public IProfileSceneServices {
public:
    const BluetoothItem* nearbyItem(int64_t uid) override {
        BluetoothInterface* controller = nearby();
        // Follows nearbyInvite: no controller gives null, which the item methods below accept.
        return controller ? controller->GetItem(uid) : nullptr;
    }
    std::string nearbyInvitePicture(const BluetoothInviteInfo* info) override {
        // The picture of an invitation is read through utiltables::Field, while that of an item is
        // used directly. A null pointer gives an empty text in both cases.
        return info ? utiltables::Field(info->picture) : std::string();
    }
    std::string nearbyItemPicture(const BluetoothItem* item) override { return item ? item->picture : std::string(); }
    // An empty text can mean either no item or an item whose uid is empty; callers that must tell
    // them apart should test the item pointer.
    std::string nearbyItemUid(const BluetoothItem* item) override { return item ? item->userUid : std::string(); }
};

// Nothing refers to this variable by name, yet removing it would remove the link, because
// constructing it does the registration. The order of static initialisation across source files is
// not fixed, so other static constructors must not count on the service being there.
cServiceLink<IPlatformServices>::Registration<cPlatformServices> g_link;
// Each interface has its own link, so this one is registered separately.
cServiceLink<IProfileSceneServices>::Registration<cProfileSceneServices> g_profileSceneLink;

}  // namespace
