// @file The attribution event reporter: once-per-installation events, play milestones and purchases.
#include "platform/MatManager.h"

#include <jni.h>

#include <cstdio>
#include <initializer_list>

#include "core/JavaCall.h"
#include "core/cCallTrace.h"
#include "host/engine/UserDefault.h"
#include "text/SaturatingMath.h"

namespace {

// Turns game milestones into static calls on the Java tracker class, with the settings store as
// the memory of what was already sent. One-time events go through reportOnce, which saves its key
// before it calls onGeneralEvent, while play counts and levels are first matched against a fixed
// list of milestones. Purchases and the tutorial bypass the store and hand four texts straight to
// Java. Nothing is queued or retried here.
constexpr const char* kTrackerClass = "kr/co/ravnio/utils/MobileAppTrackerManager";
constexpr const char* kFourTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// Sends the texts in the order given, so each caller has to match the Java parameter order itself.
// The wrappers are locals and therefore outlive the call that uses their strings.
void callFourTexts(const char* method, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d) {
    javacall::StaticMethod call(kTrackerClass, method, kFourTexts);
    if (!call) return;
    javacall::JavaText ja(call.env(), a.c_str());
    javacall::JavaText jb(call.env(), b.c_str());
    javacall::JavaText jc(call.env(), c.c_str());
    javacall::JavaText jd(call.env(), d.c_str());
    // One text that could not be made drops the whole call, so Java does not get a partial set.
    if (ja && jb && jc && jd) call.callVoid(ja.get(), jb.get(), jc.get(), jd.get());
}

bool isOneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

}  // namespace

MatManager* MatManager::getInstance() {
    static MatManager* s_instance = new MatManager();
    return s_instance;
}

// Fifteen significant digits hide the binary rounding of a double: 4.99 stays "4.99", where 17
// digits would give "4.9900000000000002". From 1e15 up the text switches to exponent form
// ("1e+15"). Sign, digits, point and exponent need about 22 characters, well within the buffer.
std::string MatManager::AmountText(double amount) {
    char value[40];
    std::snprintf(value, sizeof(value), "%.15g", amount);
    return value;
}

bool MatManager::checkPreExistingUser() {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    if (!store) return false;
    const int checker = store->getIntegerForKey("MAT_PREEXISTING_USER_CHECKER", 0);
    // 0 means undecided, 1 a new user, 2 an existing one. The first call freezes the answer: with
    // run count 0 it stores 1, and a later call at run count 5 still answers false.
    if (checker != 0) return checker == 2;
    const int runCount = store->getIntegerForKey("MAT_APP_RUNCOUNT", 0);
    store->setIntegerForKey("MAT_PREEXISTING_USER_CHECKER", runCount < 1 ? 1 : 2);
    store->flush();
    return runCount >= 1;
}

void MatManager::onGeneralEvent(const std::string& name) {
    javacall::StaticMethod call(kTrackerClass, "onGeneralEvent", "(Ljava/lang/String;)V");
    if (!call) return;
    javacall::JavaText text(call.env(), name.c_str());
    if (text) call.callVoid(text.get());
}

bool MatManager::reportOnce(const char* key, const char* event) {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    if (!store || store->getBoolForKey(key, false)) return false;
    // The key is saved before the event goes out, so a crash in between loses the event instead of
    // sending it twice. True means the event was handed to onGeneralEvent, not that Java received
    // it.
    store->setBoolForKey(key, true);
    store->flush();
    onGeneralEvent(event);
    return true;
}

void MatManager::onRegistration() { reportOnce("MAT_REGISTRATION", "registration"); }

void MatManager::onPayUser() { onGeneralEvent("Pay_user"); }

void MatManager::onSucceedFirstPay() { reportOnce("MAT_FIRST_PAY", "first_pay"); }

void MatManager::onFirstPurchaseCardPack() { reportOnce("MAT_FIRST_PURCHASE_CARDPACK", "pay_cardpack"); }

void MatManager::onFirstPurchaseDice() { reportOnce("MAT_FIRST_PURCHASE_DICE", "pay_dice"); }

void MatManager::onFirstPlayGachaPendant() { reportOnce("MAT_FIRST_PLAY_GACHA_PENDANT", "gacha_pendant"); }

bool MatManager::onPlayMapCount() {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    if (!store) return false;
    // The addition stops at the largest int instead of wrapping to a negative count. The new count
    // is saved before the milestone test, so plays between milestones count too: a stored 9
    // becomes 10 and sends "play_10", the next play stores 11 and sends nothing.
    const int count = SaturatingAdd32(store->getIntegerForKey("MAT_FIRST_PLAY_MAP_COUNT", 0), 1);
    store->setIntegerForKey("MAT_FIRST_PLAY_MAP_COUNT", count);
    store->flush();
    if (!isOneOf(count, {1, 2, 3, 4, 5, 10, 15, 20, 25, 30})) return false;
    char event[32];
    std::snprintf(event, sizeof(event), "play_%d", count);
    onGeneralEvent(event);
    return true;
}

bool MatManager::onFirstPlayMap(int mapKind) {
    // Runs before the switch so that map kinds without an event still count as plays. Its result
    // is dropped; the return value speaks only for the first-play event.
    onPlayMapCount();
    const char* event = nullptr;
    switch (mapKind) {
        case 0: event = "play_worldmap"; break;
        case 1: event = "play_spacemap"; break;
        case 2: event = "play_japanmap"; break;
        case 4: event = "play_tamerparkmap"; break;
        default: return false;
    }
    // The kind number is part of the stored key: kind 2 uses "MAT_FIRST_PLAY_MAP_2". Renumbering
    // the kinds would detach installed games from their saved keys.
    char key[48];
    std::snprintf(key, sizeof(key), "MAT_FIRST_PLAY_MAP_%d", mapKind);
    return reportOnce(key, event);
}

bool MatManager::onAchieveLevel(int level) {
    if (!isOneOf(level, {3, 5, 10, 15, 20, 25, 30})) return false;
    char event[32];
    std::snprintf(event, sizeof(event), "level%d_clear", level);
    onGeneralEvent(event);
    return true;
}

bool MatManager::onFirstPlaySeedTicket(int) {
    // No ticket kind has an attribution event ("MAT_FIRST_PLAY_SEED_TICKET_%d" would be its key).
    return false;
}

void MatManager::onPurchase(double amount, const std::string& currency, const std::string& transaction,
                            const std::string& product) {
    const std::string amountText = AmountText(amount);
    // Recorded before the Java call, so the trace has the purchase even when the method is not
    // found.
    cCallTrace::recordCall("MatManager::onPurchase", amountText + ", " + currency + ", " + transaction + ", " + product);
    // The order differs from this method's own parameters. All four are strings, so a swap would
    // still compile.
    callFourTexts("onPurchase", product, transaction, amountText, currency);
}

void MatManager::onTutorialComplete(const std::string& a, const std::string& b, const std::string& c,
                                    const std::string& d) {
    callFourTexts("onTutorialComplete", a, b, c, d);
}
