// @file The sold-out notice and the fusion warning.
#include "shop/cShopNotices.h"

#include <new>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Director.h"
#include "host/engine/UserDefault.h"
#include "shop/ShopUi.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Puts two small notices on the popup layer of the current scene. The sold-out notice takes the
// place of one still on screen, then leaves by its timer or a touch. The fusion warnings share one
// opening path, which first reads the stored bool of a settings key; the check box writes that
// same bool, so its state decides whether the next call shows anything. The static show functions
// return null when nothing was put on the layer.
constexpr int kMessageBoxZ = 0x40000000;

cUiPopupLayer* PopupLayer() { return cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer(); }

}  // namespace

// --- sold out ---

cSoldOutPopup* cSoldOutPopup::node() {
    return init_autorelease(new (std::nothrow) cSoldOutPopup(), [](cSoldOutPopup* popup) { return popup->init(); });
}

bool cSoldOutPopup::InitSoldOutPopup() {
    if (!initWithMultiSceneOfFile("spr/Popup.q7spr", "pop_basic", false, 3)) return false;
    preventTouchOutside(false);
    // Touch closing stays off during the build; ShowSoldOutPopup turns on the first of the two
    // flags once the texts are in.
    enableAutoCloseByTouch(false, false);
    setTag(kTag);
    return true;
}

cSoldOutPopup* cSoldOutPopup::ShowSoldOutPopup(const char* textKey, int64_t seconds) {
    cUiPopupLayer* layer = PopupLayer();
    if (!layer) return nullptr;
    // Removing by tag keeps one notice at a time: a second call within the 2 s replaces the first
    // and starts a full lifetime of its own.
    layer->removeChildByTag(kTag, true);
    cSoldOutPopup* popup = node();
    if (!popup || !popup->InitSoldOutPopup()) return nullptr;
    SetText(popup, "<_text>left_time", Text(textKey).c_str());
    SetText(popup, "<_text>left_time_1", TimeText("mgi2279", seconds));
    popup->enableAutoCloseByTouch(true, false);
    popup->timeToSayGoodbye(kLifetime);
    layer->addChild(popup, kMessageBoxZ, kTag);
    return popup;
}

// --- fusion warning ---

cTodayShowPopup* cTodayShowPopup::node() {
    return init_autorelease(new (std::nothrow) cTodayShowPopup(), [](cTodayShowPopup* popup) { return popup->init(); });
}

gfx::Size cTodayShowPopup::defaultMaxSize() const {
    const gfx::Size window = gfx::Director::getInstance()->getWinSize();
    return gfx::Size(window.width * 0.75f, window.height);
}

bool cTodayShowPopup::InitPopup() {
    if (!initWithMultiSceneOfFile("spr/pop_common.q7spr", "CommonPopup11", true, 3)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cTodayShowPopup::OnCommand);
    // The tick starts hidden because the popup opens only while the stored bool does not read
    // true, so box and store agree from the start.
    Show(this, "<_scene>popup_1_check", false);
    return true;
}

void cTodayShowPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>yesBtn" || name == "<btn>noBtn" || name == "<btn>closeBtn") {
        closePopup(nullptr);
    } else if (name == "<btn>popup_1_check_grey") {
        gfx::Node* check = getControl("<_scene>popup_1_check");
        if (!check) return;
        check->setVisible(!check->isVisible());
        if (gfx::UserDefault* store = gfx::UserDefault::getInstance()) {
            // The tick's visibility is the state itself: shown stores true, which makes
            // showWithKey return null next time, hidden stores false. It is written at once, so
            // the choice holds however the popup is closed.
            store->setBoolForKey(m_key.c_str(), check->isVisible());
            store->flush();
        }
    }
}

cTodayShowPopup* cTodayShowPopup::showWithKey(const char* key) {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // A key never written reads as false, and a missing store counts the same, so the warning is
    // shown in both cases.
    if (store && store->getBoolForKey(key, false)) return nullptr;
    cUiPopupLayer* layer = PopupLayer();
    if (!layer) return nullptr;
    cTodayShowPopup* popup = node();
    if (!popup || !popup->InitPopup()) return nullptr;
    // Needed before any press, since the check box stores its state under this key.
    popup->m_key = key;
    layer->addChild(popup, kMessageBoxZ, kTag);
    return popup;
}

cTodayShowPopup* cTodayShowPopup::ShowInventoryComposeMessagePopup(cInventoryCompose* object) {
    cTodayShowPopup* popup = showWithKey("TODAY_SHOW_FUSION");
    if (popup) popup->m_cllpInventoryCompose = object;
    return popup;
}

cTodayShowPopup* cTodayShowPopup::ShowInventoryLuckyCombinationMessagePopup(cInventoryLuckyItem* object) {
    cTodayShowPopup* popup = showWithKey("TODAY_SHOW_LUCKY_ITEM_FUSION");
    if (!popup) return nullptr;
    popup->m_cllpInventoryLuckyItem = object;
    // Both warnings use one layout; the card fusion warning keeps the layout's texts, this one
    // replaces all three.
    SetText(popup, "<text>title", Text("mg4353").c_str());
    SetText(popup, "<text>body", Text("mg4354").c_str());
    SetText(popup, "<text>body2", Text("mg4355").c_str());
    return popup;
}
