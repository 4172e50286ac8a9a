// @file The blocked-account popup.
#include "progress/cBlockedUserPopup.h"

#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cUrlLink.h"
#include "host/engine/Clock.h"
#include "platform/cKZUIView.h"
#include "script/CScriptMgr.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Tells a blocked player why the account is blocked and roughly for how long, then sends them back
// to the intro scene. ShowBlockedUserPopup builds the popup, attaches it to the current scene's
// popup layer and registers it in cGlobal; the destructor takes that registration back. The texts
// come from two pure lookups, one by result code and one by the time left. Any accepted button
// press ends in the scene change.
constexpr float kCommandDelay = 0.3f;
constexpr int kCommandDelayTag = 10009;

constexpr int kSecondsPerDay = 86400;
constexpr int kButtonSound = 7;
constexpr int kSupportUrlKind = 2;

std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

}  // namespace

cBlockedUserPopup::~cBlockedUserPopup() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Only clears the global pointer if it still refers to this popup, so destroying an old one
    // can't unregister a newer one.
    if (global && global->getBlockMsgBox() == this) global->setBlockMsgBox(nullptr);
}

cBlockedUserPopup* cBlockedUserPopup::node() { return createSceneLayer<cBlockedUserPopup>(); }

// Returns null when there is no scene manager, no popup layer, or the layout fails to load; in
// those cases nothing is attached or registered.
cBlockedUserPopup* cBlockedUserPopup::ShowBlockedUserPopup(int64_t blockEnd, int resultCode) {
    cCallTrace::recordCall("cBlockedUserPopup::ShowBlockedUserPopup",
                           std::to_string(blockEnd) + "," + std::to_string(resultCode));
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes) return nullptr;
    scenes->SetHideReconnectIndicator(0.0f, false);
    cUiPopupLayer* layer = scenes->getCurScenePopupLayer();
    if (!layer) return nullptr;
    cBlockedUserPopup* popup = node();
    if (!popup || !popup->InitBlockedUserPopup(blockEnd, resultCode)) return nullptr;
    layer->addChild(popup, kZOrder, kTag);
    // Registered only after the popup is in the layer, so the global never points to one that
    // failed to initialise.
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->setBlockMsgBox(popup);
    return popup;
}

const char* cBlockedUserPopup::reasonKey(int resultCode) {
    static const char* const kKeys[] = {"s2253", "s2254", "s2255", "s2256", "s2365", "s2366", "s2367", "s2368"};
    // The range must match the eight keys above: 59 is the first and 66 the last, so 62 gives
    // index 3, "s2256". Other codes return null and leave the layout's own text in place.
    if (resultCode < 59 || resultCode > 66) return nullptr;
    return kKeys[resultCode - 59];
}

const char* cBlockedUserPopup::remainingKey(int64_t blockEnd, int64_t now) {
    // An end already past shares its text with blocks longer than kThirtyDays. Without this test a
    // negative time left would fall through to "s3335".
    if (blockEnd < now) return "s3318";
    const int64_t left = SecondsUntil(blockEnd, now);
    if (left > kThirtyDays) return "s3318";
    // Both limits belong to this branch: exactly kTwoDays and exactly kThirtyDays left give
    // "s3317", the one text with a day count.
    if (left >= kTwoDays) return "s3317";
    return "s3335";
}

bool cBlockedUserPopup::InitBlockedUserPopup(int64_t blockEnd, int resultCode) {
    if (!initWithMultiSceneOfFile("spr/pop_common.q7spr", "server_notice3", true, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cBlockedUserPopup::OnCommand);
    setTag(kTag);
    if (CCQ7Font* title = getControlAsCCQ7Font("<text>title")) title->setText(Text("mg3851").c_str());
    if (const char* reason = reasonKey(resultCode)) {
        if (CCQ7Font* index = getControlAsCCQ7Font("<text>index")) index->setText(Text(reason).c_str());
    }
    CCQ7Font* left = getControlAsCCQ7Font("<text>index2");
    // The time text is optional, so a layout without it still counts as initialised.
    if (!left) return true;
    // Read once, so the chosen text and the day count rest on the same moment.
    const int64_t now = gfx::Clock::wallSeconds();
    const char* key = remainingKey(blockEnd, now);
    std::string text = Text(key);
    // Whole days, rounded down: 300000 seconds left gives 300000 / 86400 = 3.
    if (std::string(key) == "s3317")
        STRINGUTIL::replace(text, "##DAY##", std::to_string(SecondsUntil(blockEnd, now) / kSecondsPerDay));
    left->setText(text.c_str());
    return true;
}

void cBlockedUserPopup::OnCommand(gfx::Node*, void* command) {
    if (!command || cUtil::CheckAndSetCommandDelay(kCommandDelay, nullptr, kCommandDelayTag)) return;
    const std::string name = static_cast<const char*>(command);
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>notice1") {
        cKZUIView::showCustomerSupportView(0);
    } else if (name == "<btn>notice2") {
        if (CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance())
            cUrlLink::UrlLink(localize->getURL(kSupportUrlKind));
    }
    // Runs for every accepted command, after the support view or link has been opened, so no
    // button returns to the current scene.
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->ChangeScene(SCENE_INTRO, false);
}
