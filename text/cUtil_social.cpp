// @file cUtil: social accounts and posting, the feed document, attribution events and store product ids.
#include <cstdlib>
#include <string>

#include "core/IPlatformServices.h"
#include "core/JniBridge.h"
#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "host/render/Q7Json.h"
#include "rules/TarnelItemRecords.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

// Connects the game's account and purchase data to the social, store and attribution services. The
// feed overloads fill in default texts and end in one method that builds the JSON document. The
// purchase senders parse a store answer, read its members through two helpers that accept numbers
// or texts, and report the purchase to the platform services. Purchases kept for later are held in
// a list in the global object and leave it once they are reported.
std::string Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

/// A member as a text: a string as it is, a number as its literal; "" when absent.
std::string MemberText(const cJSON* json, const char* key) {
    const cJSON* item = Q7JSON_GetObjectItem(json, key);
    // Type 3 is a number. It is read as a 64-bit integer, which has no room for a fraction, so
    // amounts go through MemberAmount.
    if (Q7JSON_GetType(item) == 3) return std::to_string(Q7JSON_GetInt64(item));
    const char* text = Q7JSON_GetString(item);
    return text ? std::string(text) : std::string();
}

/// An amount given as a number or a text.
double MemberAmount(const cJSON* json, const char* key) {
    const cJSON* item = Q7JSON_GetObjectItem(json, key);
    if (Q7JSON_GetType(item) == 3) return Q7JSON_GetDouble(item);
    const char* text = Q7JSON_GetString(item);
    // An absent amount gives 0.0, and the purchase is still reported with it.
    return text ? PlatformServices().PriceTextToFloat(text) : 0.0;
}

}  // namespace

// --- social accounts and posting ---

std::string cUtil::GetConnectedSocial() {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    std::string codes;
    auto add = [&codes](bool connected, const char* code) {
        if (!connected) return;
        if (!codes.empty()) codes += ",";
        codes += code;
    };
    // The order of the codes is fixed: 2, 64, 32. Facebook and Google+ together give "2,32", and
    // no connected account gives "0", not an empty text.
    add(!global->getFacebookID().empty(), "2");
    add(!global->getGamecenterID().empty(), "64");
    add(!global->getGoogleplusID().empty(), "32");
    return codes.empty() ? "0" : codes;
}

void cUtil::getChannelLoginCheck(int flags, bool& facebook, bool& osSocial, bool& gameCenter) {
    // Flags are only ever set to true here, so the caller must start them at false. 0x22 sets
    // facebook and osSocial and leaves gameCenter alone.
    if (flags & 0x02) facebook = true;
    if (flags & 0x20) osSocial = true;
    if (flags & 0x40) gameCenter = true;
}

std::string cUtil::MakeFacebookFeedInfoJson(const char* name, const char* description, const char* caption,
                                            const char* link, const char* picture) {
    (void)link;  // the feed always links the invitation page
    cJSON* json = Q7JSON_CreateObject();
    if (!json) return std::string();
    const std::string page = cSingleton<cGlobal>::sharedClass()->getInviteURL();
    Q7JSON_AddItemToObject(json, "name", Q7JSON_CreateString(name));
    Q7JSON_AddItemToObject(json, "description", Q7JSON_CreateString(description));
    Q7JSON_AddItemToObject(json, "caption", Q7JSON_CreateString(caption));
    Q7JSON_AddItemToObject(json, "link", Q7JSON_CreateString(page.c_str()));
    Q7JSON_AddItemToObject(json, "picture", Q7JSON_CreateString(picture));
    std::string text;
    // The text has to be written before the document is deleted in the next step.
    convertJSONtoString(text, json, false);
    Q7JSON_Delete(json);
    return text;
}

std::string cUtil::MakeFacebookFeedInfoJson(const char* description) {
    return MakeFacebookFeedInfoJson(Text("mg2448").c_str(), description);
}

std::string cUtil::MakeFacebookFeedInfoJson(const char* name, const char* description) {
    // The texts are temporaries that live until the full expression ends, so their pointers stay
    // valid for the whole call.
    return MakeFacebookFeedInfoJson(name, description, Text("mg2449").c_str(), nullptr, Text("mg2451").c_str());
}

void cUtil::postMessageToSocial(int network, const char* message, bool playInvite) {
    // One of the two invitations is requested first; the message is then posted in both cases.
    if (playInvite) PlatformServices().InvitePlayGame(network);
    else PlatformServices().InviteFriend(network);
    JSendPostMessageToSocial(network, message);
}

bool cUtil::CheckAccountSigned() { return JCheckAccountSigned(); }

bool cUtil::GetIsInstalledSocial(int network) { return JGetIsInstalledSocial(network); }

int64_t cUtil::GetUserCsCode() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    // Multiplied as unsigned, where a very large uid wraps around instead of overflowing a signed
    // number. Uid 1000 gives 99000.
    return player ? static_cast<int64_t>(static_cast<uint64_t>(player->getUserUid()) * 99u) : 0;
}

void cUtil::checkSelfPermission_READ_CONTACT(const char* text) { JcheckSelfPermission_READ_CONTACT(text); }

// --- attribution ---

void cUtil::SetKochavaEvent(const char* name, const char* key, const char* value) {
    if (!name || !key || !value) return;
    JSetKochvaEvent(name, key, value);
}

void cUtil::SendMATPurchasingLog(const char* json) {
    cJSON* purchase = json ? Q7JSON_Parse(json) : nullptr;
    if (!purchase) return;
    PlatformServices().matOnPurchase(MemberAmount(purchase, "amount"), MemberText(purchase, "currencyCode"),
                                          MemberText(purchase, "transactionID"), MemberText(purchase, "productID"));
    Q7JSON_Delete(purchase);
}

void cUtil::SendMATPurchasingAndroidLog(const char* json) {
    cJSON* answer = json ? Q7JSON_Parse(json) : nullptr;
    if (!answer) return;
    // purchaseData is a JSON document stored as text inside the answer, so it needs a parse of its
    // own. The amount and currency come from the outer document, the transaction and product ids
    // from the inner one. Without a readable inner document nothing is reported.
    const char* inner = Q7JSON_GetString(Q7JSON_GetObjectItem(answer, "purchaseData"));
    cJSON* data = inner ? Q7JSON_Parse(inner) : nullptr;
    if (data) {
        PlatformServices().matOnPurchase(MemberAmount(answer, "amount"), MemberText(answer, "currencyCode"),
                                              MemberText(data, "transactionID"), MemberText(data, "productID"));
        Q7JSON_Delete(data);
    }
    Q7JSON_Delete(answer);
}

void cUtil::SendMATPurchasingAndroidRemainLog(long long transactionId) {
    const std::string id = std::to_string(transactionId);
    std::vector<cGlobal::_MATPurchaseLog>& logs = cSingleton<cGlobal>::sharedClass()->GetRemaintransactionMatJson();
    // The iterator moves on only when nothing was erased, because erase already returns the next
    // entry. Every entry with this id is reported and removed, so a second call with the same id
    // finds nothing to send.
    for (auto it = logs.begin(); it != logs.end();) {
        if (it->transactionID != id) {
            ++it;
            continue;
        }
        PlatformServices().matOnPurchase(PlatformServices().PriceTextToFloat(it->amount), it->currencyCode,
                                              it->transactionID, it->productID);
        it = logs.erase(it);
    }
}

const char* cUtil::GetIAPProductID(const void* itemRow) {
    // The argument must really be an _ITEM_INFO, as the cast cannot check it. The result points
    // into that row and is valid only as long as the row is.
    return itemRow ? static_cast<const _ITEM_INFO*>(itemRow)->productId : nullptr;
}

// An unknown item or a missing global object gives null, which callers must expect.
const char* cUtil::GetProductID(int itemId) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return GetIAPProductID(global ? global->GetItemInfo(itemId) : nullptr);
}
