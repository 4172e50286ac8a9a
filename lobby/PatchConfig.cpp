// @file What the start-up reads from its configuration documents and where each value goes.
#include "lobby/PatchConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cZoneManager.h"
#include "lobby/cPatchScene.h"
#include "platform/cIAPManager.h"
#include "platform/cKZConfig.h"
#include "platform/cKZUIView.h"
#include "platform/cWebViewPopup.h"
#include "text/CLocalizeManager.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/cJSONObject.h"

namespace {

// Parsed start-up documents are turned into settings here: each value is read by key with a
// fallback and pushed into the global state, the options, the zone manager, the SDK configuration
// or the patch scene's statics. Small readers supply the fallbacks, the apply functions each
// handle one section, and applyConfigurationStep runs those sections in a fixed order, because the
// review decision controls whether build information is read at all. Little is returned to the
// caller: the patch addresses, the compulsory-update flag and the maintenance answer.
cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string stringOr(const cJSONObject& doc, const char* key, const std::string& fallback = std::string()) {
    std::string value;
    return doc.getParamString(key, value) ? value : fallback;
}

int intOr(const cJSONObject& doc, const char* key, int fallback) {
    int value = fallback;
    // The fallback is returned explicitly on failure, so the result does not depend on what a
    // failed read leaves in `value`.
    return doc.getParamInt(key, value) ? value : fallback;
}

long long int64Or(const cJSONObject& doc, const char* key, long long fallback) {
    long long value = fallback;
    return doc.getParamInt64(key, value) ? value : fallback;
}

// A missing key is not special here: the empty text goes through the decryption too.
std::string decoded(const cJSONObject& doc, const char* key) { return cUtil::decryptWithBase64(stringOr(doc, key)); }

// An array of number texts, each read as a number; 0 stands for one that is not (the list keeps its positions).
cGlobal::IntVector numberTexts(const cJSONObject& doc, const char* key) {
    cGlobal::IntVector values;
    cJSONObject list;
    // A missing key gives an empty list, which the callers store as it is, replacing the earlier
    // one.
    if (!doc.getParamObject(key, list)) return values;
    for (int i = 0; i < list.getArraySize(); ++i) {
        std::string text;
        if (list.getParamString(i, text)) values.push_back(cUtil::GetCheckedInt(text, 0));
    }
    return values;
}

// Review server: under review when "ReviewVersion_AOS" lists this build.
void applyReviewServer(const cJSONObject& doc) {
    const int build = global()->getBuildVersion();
    bool underReview = false;
    cJSONObject list;
    if (doc.getParamObject("ReviewVersion_AOS", list)) {
        // Stops at the first match: with build 120 and the list 118, 120, 125 the third entry is
        // not read.
        for (int i = 0; i < list.getArraySize() && !underReview; ++i) {
            int version = 0;
            underReview = list.getParamInt(i, version) && version == build;
        }
    }
    std::string address;
    int port = 0;
    if (underReview) {
        address = stringOr(doc, "ReviewMasterIP");
        port = intOr(doc, "ReviewMasterPort", 0);
    }
    // Called in both cases. Outside review it passes an empty address and port 0, so that an
    // address set by an earlier run does not stay in force.
    cSingleton<cZoneManager>::sharedClass()->setReviewServer(address, port);
}

// Build information: compulsory and encouraged versions, the store page of the update box.
bool applyBuildInfo(const cJSONObject& doc) {
    const int build = global()->getBuildVersion();
    const int compulsory = intOr(doc, "CompulsoryPatchVersion_AOS", -1);
    global()->setEncourageVersion(intOr(doc, "EncouragePatchVersion_AOS", -1));
    global()->setStoreURL(stringOr(doc, "PackageDownloadURL_AOS"));
    // A missing compulsory version reads as -1 and never forces an update, nor does an unknown
    // build of 0 or less. The comparison is strict: build 120 must update for compulsory version
    // 121, but not for 120.
    return build > 0 && compulsory >= 0 && build < compulsory;
}

void applyWebServerInfo(const cJSONObject& doc) {
    global()->setInviteURL(decoded(doc, "InviteURL"));
    cJSONObject world;
    if (doc.getParamObject("GetWorld", world)) {
        global()->setGetWorldURL(decoded(world, "URL"));
        cJSONObject param;
        // The parameters are kept as JSON text and not decoded, unlike the address next to them.
        if (world.getParamObject("Param", param)) global()->setGetWorldParam(param.toString());
    }
}

void applyWebPages(const cJSONObject& doc) {
    static const char* const kKeys[] = {"TermURL", "PrivacyURL", "GamePolicyURL", "withdrawalURL_1",
                                        "withdrawalURL_2"};
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::sharedClass();
    // The number passed to setURL comes from the position in kKeys: TermURL is 2, PrivacyURL 3,
    // GamePolicyURL 4 and the withdrawal pages 5 and 6. Reordering or inserting a key shifts the
    // numbers after it.
    int kind = 2;
    for (const char* key : kKeys) localize->setURL(kind++, decoded(doc, key).c_str());
}

void applyMoneyPartition(const cJSONObject& doc) {
    cJSONObject partition;
    if (!doc.getParamObject("MoneyPartition", partition)) return;
    int value = 0;
    const std::string& language = cSingleton<CLocalizeManager>::sharedClass()->getLanguage();
    // The object is keyed by the current language string; when that language has no entry, the
    // earlier setting stays.
    if (partition.getParamInt(language.c_str(), value)) global()->setMoneyPartition(value);
}

void applyClientOptions(const cJSONObject& doc) {
    cOption* option = global()->getOption();
    if (!option) return;
    // These two values stand when the document has no "option" object, so they are set before the
    // early return.
    option->setIgnoreDrawWithdrawal(false);
    option->setOneWorldServerFlag(true);
    cJSONObject options;
    if (!doc.getParamObject("option", options)) return;
    // With an "option" object the default turns round: the flag is true unless the current
    // language is listed under "withdrawal". For the list "ko", "ja", language "ja" gives false
    // and "en" gives true; a missing list also gives true.
    option->setIgnoreDrawWithdrawal(true);
    cJSONObject withdrawal;
    if (options.getParamObject("withdrawal", withdrawal)) {
        const std::string& language = cSingleton<CLocalizeManager>::sharedClass()->getLanguage();
        for (int i = 0; i < withdrawal.getArraySize(); ++i) {
            std::string entry;
            if (withdrawal.getParamString(i, entry) && entry == language) {
                option->setIgnoreDrawWithdrawal(false);
                break;
            }
        }
    }
    std::string oneWorld;
    // Only these two spellings, given as text, clear the flag; "False" leaves it true.
    if (options.getParamString("oneworld", oneWorld) && (oneWorld == "false" || oneWorld == "FALSE")) {
        option->setOneWorldServerFlag(false);
    }
}

}  // namespace

namespace PatchConfig {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` matches at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again: "a" to "aa" turns "aba" into "aabaa" and stops.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void applySdkConfig(const cJSONObject& doc) {
    std::string value;
    if (doc.getParamString("GameCode", value)) cKZConfig::setGameCode(value);
    if (doc.getParamString("KZSZone", value)) cKZConfig::setZone(value);
    if (doc.getParamString("SkuZone", value)) cIAPManager::SetZone(value.c_str());
    // From here on a missing key still writes: the switches become false, the count 0 and the
    // lists empty. The three codes above keep their earlier value instead. The test for "on" is
    // case-sensitive.
    global()->setAutoShowNotice(stringOr(doc, "AutoShowNotice") == "on");
    global()->setenablePingCheck(stringOr(doc, "ShowPingTest") == "on");
    global()->setShowBannerNoticeLaunchCount(intOr(doc, "ShowBannerNoticeLaunchCount", 0));
    global()->setShowBannerNumber(numberTexts(doc, "ShowBannerNumber"));
    global()->setViewFakeAdByBannerNumber(numberTexts(doc, "ViewFakeAdByBannerNumber"));
    global()->setIsShowNoticeDuringAppReview(intOr(doc, "IsShowNoticeDuringAppReview", 0) == 1);
}

PatchAddresses readPatchAddresses(const cJSONObject& doc, const std::string& currentPath,
                                  const std::string& language) {
    PatchAddresses out;
    out.localCompress = intOr(doc, "UsingLocalCompress", 0) > 0;
    out.shared = replaceAll(stringOr(doc, "SharedPatchInfo"), "##CURPATH##", currentPath);
    // The path goes in first and the language second: "##CURPATH##/##LANGUAGE##/list" with "v12"
    // and "en" becomes "v12/en/list".
    out.language = replaceAll(replaceAll(stringOr(doc, "LanguagePatchInfo"), "##CURPATH##", currentPath),
                              "##LANGUAGE##", language);
    cJSONObject content;
    if (doc.getParamObject("Content", content)) {
        out.contents = replaceAll(stringOr(content, "info"), "##CURPATH##", currentPath);
        global()->setPackageDownloadURL(out.contents);
        cJSONObject list;
        if (content.getParamObject("list", list)) {
            for (int i = 0; i < list.getArraySize(); ++i) {
                cJSONObject entry;
                std::string name;
                int force = 0;
                // An entry needs both "name" and "force"; one lacking either is skipped. Names are
                // registered in lower case, so lookups have to use lower case as well.
                if (list.getParamObject(i, entry) && entry.getParamString("name", name) &&
                    entry.getParamInt("force", force)) {
                    global()->getContentManager().insert(lower(name).c_str(), force != 0);
                }
            }
        }
    }
    // The fallback is the member's own initial value, which keeps the default size in one place,
    // the struct.
    out.requiredSize = int64Or(doc, "ReqSize", out.requiredSize);
    return out;
}

bool applyConfigurationStep(const cJSONObject& doc) {
    applyReviewServer(doc);
    bool compulsory = false;
    // applyReviewServer must have run before this question is asked. Under review the encouraged
    // version and the store page are not written either, and the answer stays false.
    if (!cSingleton<cZoneManager>::sharedClass()->isReviewServer()) compulsory = applyBuildInfo(doc);
    applyWebServerInfo(doc);
    applyWebPages(doc);
    applyMoneyPartition(doc);
    applyClientOptions(doc);
    return compulsory;
}

// The maintenance statics are refreshed before the state is judged, so they change even when the
// answer is false. A missing or unknown state counts as no maintenance.
bool readServerState(const cJSONObject& doc, int64_t now) {
    const std::string state = lower(stringOr(doc, "AllServerState"));
    cPatchScene::s_strMaintainanceType = stringOr(doc, "MaintainanceType");
    cPatchScene::s_i64MaintainanceEndTime = int64Or(doc, "MaintainanceEndTime", 0);
    const int64_t start = int64Or(doc, "MaintainanceStartTime", 0);
    // Without the clearing, each further read of the document would append the rewards again.
    cPatchScene::s_vecMaintainanceRewardItem.clear();
    for (int i = 1; i <= 3; ++i) {
        const std::string key = "MaintainanceRewardItemID" + std::to_string(i);
        const int item = intOr(doc, key.c_str(), 0);
        // Ids of 0 or less are dropped and the rest move up: 501, 0, 503 gives a list of two, 501
        // and 503.
        if (item > 0) cPatchScene::s_vecMaintainanceRewardItem.push_back(item);
    }
    if (state == "off") return true;
    if (state != "auto") return false;
    const int64_t end = cPatchScene::s_i64MaintainanceEndTime;
    // With start 1000, end 2000 and the 29 s of grace, 1000 to 2029 is inside and 2030 is outside.
    // A start of 0 or less leaves the beginning open, while an end of 0 or less means no window.
    // SaturatingAdd stands in for a plain sum, which could overflow for a huge end.
    return end > 0 && now <= SaturatingAdd(end, cPatchScene::kMaintenanceGraceSeconds) && (start <= 0 || start <= now);
}

void applyServerConfig(const cJSONObject& doc) {
    const std::string page = stringOr(doc, "MaintainanceWebURL");
    // The web page and the promotion view are independent; one document can open both, one or
    // neither.
    if (!page.empty()) cWebViewPopup::ShowWebViewPopup(page.c_str(), "");
    int location = 0;
    if (doc.getParamInt("MaintainanceKZUIView", location)) cKZUIView::showPromotionView(location);
}

}  // namespace PatchConfig
