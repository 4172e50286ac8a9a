// @file The transfer-code menu.
#include "platform/cOTPCodeMenuPopup.h"

#include <new>

#include "core/cSceneManager.h"
#include "ui/cUiPopupLayer.h"
#include "core/cSoundManager.h"
#include "platform/cChannelMessageBox.h"
#include "platform/cKZOSSocial.h"
#include "platform/cOTPCodeInputPopup.h"
#include "platform/cVelmoraEnum.h"
#include "platform/cVelmoraS.h"
#include "ui/CCQ7Font.h"
#include "ui/create_func.h"

// Offers the two ways into an account transfer: requesting a new code from the SDK or typing one
// in. `show` needs a current scene with a popup layer and returns null without one; `initMenu`
// loads the layout and routes the buttons to `onCommand`. Every recognised button ends by closing
// the menu.
cOTPCodeMenuPopup* cOTPCodeMenuPopup::show() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cOTPCodeMenuPopup* popup =
        init_autorelease(new (std::nothrow) cOTPCodeMenuPopup(), [](cOTPCodeMenuPopup* p) { return p->initMenu(); });
    if (!popup) return nullptr;
    layer->addChild(popup, 0, kTag);
    return popup;
}

bool cOTPCodeMenuPopup::initMenu() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/Connection.q7spr", "OTPMenu", true, 1)) return false;
    setCommandTarget(this, &cOTPCodeMenuPopup::onCommand);
    // Without this control the menu still opens, just without the channel name filled in.
    if (CCQ7Font* text = getControlAsCCQ7Font("<text>text2"))
        text->setText(cChannelMessageBox::text("mg1281", "##CIDNameByOS##", cKZOSSocial::getName()).c_str());
    return true;
}

void cOTPCodeMenuPopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Holds the popup until the method returns, since `closePopup` may release it.
    gfx::RefPtr<cOTPCodeMenuPopup> keep(this);
    if (name == "<btn>Connect") {
        // The menu closes without waiting for the SDK's answer.
        cVelmoraS::getOTPCode(cVelmoraEnum::OTP_NEW);
        closePopup();
    } else if (name == "<btn>Connected") {
        cOTPCodeInputPopup::show();
        closePopup();
    } else if (name == "<btn>close") {
        closePopup();
    }
}
