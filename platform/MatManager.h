// @file The attribution event reporter: once-per-installation events, play milestones and purchases.
#pragma once

#include <string>

/// Reports attribution events to "kr/co/ravnio/utils/MobileAppTrackerManager" on the Java side and answers
/// whether this installation belongs to an existing user. One process-wide instance without fields, made on
/// first use by getInstance().
///
/// The "once" events remember in the settings store (keys "MAT_...") that they were reported and are never
/// reported again, across restarts; every write is flushed at once.
///
/// Points of attention:
/// - Without a settings store the once events and the play count report nothing (they could not be
///   remembered) and `checkPreExistingUser` answers false.
/// - A missing Java method makes a report do nothing (the once key is still set).
/// - `onPurchase` also leaves its call in `cCallTrace`.
/// - Main thread only.
class MatManager {
public:
    static MatManager* getInstance();

    /// Whether this installation belongs to an existing user (decided once, from the run count).
    bool checkPreExistingUser();
    /// Java onGeneralEvent(name).
    void onGeneralEvent(const std::string& name);
    void onRegistration();
    /// Every time: "Pay_user".
    void onPayUser();
    void onSucceedFirstPay();
    void onFirstPurchaseCardPack();
    void onFirstPurchaseDice();
    void onFirstPlayGachaPendant();
    /// Counts a play; reports "play_N" at the milestone counts; true when it reported.
    bool onPlayMapCount();
    /// Counts the play, then reports the first play of the map kind once; true when that was reported.
    bool onFirstPlayMap(int mapKind);
    /// "levelN_clear" for the milestone levels, every time; true when it reported.
    bool onAchieveLevel(int level);
    /// The ticket kinds have no events: reports nothing, false.
    bool onFirstPlaySeedTicket(int ticketKind);
    /// Java onPurchase(product, transaction, amount, currency).
    void onPurchase(double amount, const std::string& currency, const std::string& transaction,
                    const std::string& product);
    /// Java onTutorialComplete with the four texts in order.
    void onTutorialComplete(const std::string& a, const std::string& b, const std::string& c, const std::string& d);

    /// The amount as the Java side gets it ("%.15g": 4.99, 1000).
    static std::string AmountText(double amount);

private:
    MatManager() = default;
    /// Reports `event` unless `key` is already true; sets the key first. True when it reported.
    bool reportOnce(const char* key, const char* event);
};
