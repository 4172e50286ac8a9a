// @file What the code below the feature folders asks of the platform SDK, the store bridge, the event log, the web
// views and the nearby invitations.
#pragma once

#include <cstdint>
#include <string>

#include "core/cServiceLink.h"

class BluetoothItem;
class TovikLogAPI;
struct BluetoothInviteInfo;

/// The platform services as the application core, the utilities, the UI framework, the data model and the network
/// client reach them (platform/ links the implementation; `PlatformServices()`). Each operation is the call of the
/// same name of the class it names.
///
/// What always holds: these answers are the neutral ones (nothing shown or sent, false, 0, "", null).
///
/// Points of attention:
/// - The nearby-invitation operations use the controller (`BluetoothInterface`) only when it exists, except
///   `nearbyApplicationWillEnterForeground` (made when missing).
/// - Main thread only.
class IPlatformServices {
public:
    virtual ~IPlatformServices() = default;

    // --- the SDK's configuration and screens ---
    virtual std::string getGameCode() { return std::string(); }
    virtual void setLanguage(const char* /*language*/) {}
    /// Game pushes are allowed (`cKZPush::getGameEnable`).
    virtual bool getGamePushEnable() { return false; }
    virtual void resetSession(int /*state*/) {}
    virtual void showCustomerSupportView(int /*page*/) {}
    virtual void showCouponView() {}
    virtual void showNoticeView(int /*location*/, bool /*forced*/) {}
    virtual void showPromotionView(int /*number*/) {}
    virtual void showVelmoraPopup(int /*number*/) {}
    virtual void facebookConnect(int /*connectType*/) {}
    virtual void facebookInviteFriends() {}
    virtual void twitterInit(const char* /*consumerKey*/, const char* /*consumerSecret*/) {}

    // --- the web view popup (`cWebViewPopup`) ---
    virtual void ShowWebViewPopup(const char* /*address*/, const char* /*title*/) {}
    virtual void CloseWebViewPopup() {}

    // --- the store bridge (`cIAPManager`) and attribution ---
    virtual void GetSkuList() {}
    virtual double PriceTextToFloat(const std::string& /*text*/) { return 0.0; }
    virtual std::string GetCurrencyCodeToProductID(const char* /*productId*/) { return std::string(); }
    virtual void matOnPurchase(double /*amount*/, const std::string& /*currency*/, const std::string& /*transaction*/,
                               const std::string& /*product*/) {}

    // --- the game event log (`TovikLogAPI`) ---
    /// The event log (made when missing), or null without a platform.
    virtual TovikLogAPI* getEventLog() { return nullptr; }
    virtual void CompleteTutorial(int /*tutorialKind*/, int /*step*/) {}
    virtual void InvitePlayGame(int /*socialType*/) {}
    virtual void InviteFriend(int /*socialType*/) {}
    /// Forgets the counters of the event log when it exists.
    virtual void ResetEventLogCounters() {}
    virtual void setCurrentPatchVersion(int /*version*/) {}
    virtual void setUpdatePatchVersion(int /*version*/) {}

    // --- nearby invitations (`BluetoothInterface`) ---
    virtual const BluetoothInviteInfo* nearbyInvite(int64_t /*uid*/) { return nullptr; }
    virtual const BluetoothItem* nearbyItem(int64_t /*uid*/) { return nullptr; }
    /// The picture address of an invitation record; of a nearby player; the nearby player's uid text.
    virtual std::string nearbyInvitePicture(const BluetoothInviteInfo* /*info*/) { return std::string(); }
    virtual std::string nearbyItemPicture(const BluetoothItem* /*item*/) { return std::string(); }
    virtual std::string nearbyItemUid(const BluetoothItem* /*item*/) { return std::string(); }
    virtual void nearbyUpdateInvitingTime(float /*dt*/) {}
    virtual void nearbyClosePopups() {}
    virtual void nearbyApplicationWillEnterForeground(int /*seconds*/) {}
    /// Stops the nearby invitations and deletes their controller when it exists.
    virtual void nearbyStopAndRelease() {}

    // --- the end of the process ---
    virtual void releaseNearby() {}
    virtual void releaseAchievements() {}
    virtual void releaseEventLog() {}
};

/// The platform services linked by platform/ (the neutral ones without it).
inline IPlatformServices& PlatformServices() { return cServiceLink<IPlatformServices>::get(); }
