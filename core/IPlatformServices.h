// @file What the code below the feature folders asks of the platform SDK, the store bridge, the event log, the web
// views and the nearby invitations (the profile widget's nearby players: IProfileSceneServices.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/cServiceLink.h"

class TovikLogAPI;
struct BluetoothInviteInfo;

class NeutralPlatformServices;

/// The platform services as the application core, the utilities, the UI framework, the data model and the network
/// client reach them (platform/ links the implementation; `PlatformServices()`). Each operation is the call of the
/// same name of the class it names.
///
/// Points of attention:
/// - The nearby-invitation operations use the controller (`BluetoothInterface`) only when it exists, except
///   `nearbyApplicationWillEnterForeground` (made when missing).
/// - Main thread only.
class IPlatformServices {
public:
    using Neutral = NeutralPlatformServices;  ///< the link's default

    virtual ~IPlatformServices() = default;

    // --- the SDK's configuration and screens ---
    virtual std::string getGameCode() = 0;
    virtual void setLanguage(const char* language) = 0;
    /// Game pushes are allowed (`cKZPush::getGameEnable`).
    virtual bool getGamePushEnable() = 0;
    virtual void resetSession(int state) = 0;
    virtual void showCustomerSupportView(int page) = 0;
    virtual void showCouponView() = 0;
    virtual void showNoticeView(int location, bool forced) = 0;
    virtual void showPromotionView(int number) = 0;
    virtual void showVelmoraPopup(int number) = 0;
    virtual void facebookConnect(int connectType) = 0;
    virtual void facebookInviteFriends() = 0;
    virtual void twitterInit(const char* consumerKey, const char* consumerSecret) = 0;

    // --- the web view popup (`cWebViewPopup`) ---
    virtual void ShowWebViewPopup(const char* address, const char* title) = 0;
    virtual void CloseWebViewPopup() = 0;

    // --- the store bridge (`cIAPManager`) and attribution ---
    virtual void GetSkuList() = 0;
    virtual double PriceTextToFloat(const std::string& text) = 0;
    virtual std::string GetCurrencyCodeToProductID(const char* productId) = 0;
    virtual void matOnPurchase(double amount, const std::string& currency, const std::string& transaction,
                               const std::string& product) = 0;

    // --- the game event log (`TovikLogAPI`) ---
    /// The event log (made when missing), or null without a platform.
    virtual TovikLogAPI* getEventLog() = 0;
    virtual void CompleteTutorial(int tutorialKind, int step) = 0;
    virtual void InvitePlayGame(int socialType) = 0;
    virtual void InviteFriend(int socialType) = 0;
    /// Forgets the counters of the event log when it exists.
    virtual void ResetEventLogCounters() = 0;
    virtual void setCurrentPatchVersion(int version) = 0;
    virtual void setUpdatePatchVersion(int version) = 0;

    // --- nearby invitations (`BluetoothInterface`) ---
    virtual const BluetoothInviteInfo* nearbyInvite(int64_t uid) = 0;
    virtual void nearbyUpdateInvitingTime(float dt) = 0;
    virtual void nearbyClosePopups() = 0;
    virtual void nearbyApplicationWillEnterForeground(int seconds) = 0;
    /// Stops the nearby invitations and deletes their controller when it exists.
    virtual void nearbyStopAndRelease() = 0;

    // --- the end of the process ---
    virtual void releaseNearby() = 0;
    virtual void releaseAchievements() = 0;
    virtual void releaseEventLog() = 0;
};

/// The answers without platform/ (the link's default): nothing shown or sent, false, 0, "", null.
class NeutralPlatformServices : public IPlatformServices {
public:
    std::string getGameCode() override { return std::string(); }
    void setLanguage(const char* /*language*/) override {}
    bool getGamePushEnable() override { return false; }
    void resetSession(int /*state*/) override {}
    void showCustomerSupportView(int /*page*/) override {}
    void showCouponView() override {}
    void showNoticeView(int /*location*/, bool /*forced*/) override {}
    void showPromotionView(int /*number*/) override {}
    void showVelmoraPopup(int /*number*/) override {}
    void facebookConnect(int /*connectType*/) override {}
    void facebookInviteFriends() override {}
    void twitterInit(const char* /*consumerKey*/, const char* /*consumerSecret*/) override {}
    void ShowWebViewPopup(const char* /*address*/, const char* /*title*/) override {}
    void CloseWebViewPopup() override {}
    void GetSkuList() override {}
    double PriceTextToFloat(const std::string& /*text*/) override { return 0.0; }
    std::string GetCurrencyCodeToProductID(const char* /*productId*/) override { return std::string(); }
    void matOnPurchase(double /*amount*/, const std::string& /*currency*/, const std::string& /*transaction*/,
                       const std::string& /*product*/) override {}
    TovikLogAPI* getEventLog() override { return nullptr; }
    void CompleteTutorial(int /*tutorialKind*/, int /*step*/) override {}
    void InvitePlayGame(int /*socialType*/) override {}
    void InviteFriend(int /*socialType*/) override {}
    void ResetEventLogCounters() override {}
    void setCurrentPatchVersion(int /*version*/) override {}
    void setUpdatePatchVersion(int /*version*/) override {}
    const BluetoothInviteInfo* nearbyInvite(int64_t /*uid*/) override { return nullptr; }
    void nearbyUpdateInvitingTime(float /*dt*/) override {}
    void nearbyClosePopups() override {}
    void nearbyApplicationWillEnterForeground(int /*seconds*/) override {}
    void nearbyStopAndRelease() override {}
    void releaseNearby() override {}
    void releaseAchievements() override {}
    void releaseEventLog() override {}
};

/// The platform services linked by platform/ (the neutral ones without it).
inline IPlatformServices& PlatformServices() { return cServiceLink<IPlatformServices>::get(); }
