// @file The close confirmation of the package offers.
#include "shop/cPackageCloseNotice.h"

#include <new>
#include <string>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "shop/ShopUi.h"
#include "ui/cUiPopupLayer.h"

using namespace shopui;

// Puts a yes/no question in front of a package offer and closes the offer only on yes. `show`
// clears the tag, builds the question and lets it retain the offer; `OnCommandClose` acts on the
// pressed button, and the destructor gives the reference back. Without a popup layer, or when the
// build fails, the offer is not retained.
cPackageCloseNotice* cPackageCloseNotice::show(int tag, CCQ7Popup* offer) {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer) return nullptr;
    layer->removeChildByTag(tag, true);
    auto* notice = gfx::init_autorelease(new (std::nothrow) cPackageCloseNotice(), [](cPackageCloseNotice* made) {
        return made->initWithMultiSceneOfFile("spr/pop_common.q7spr", "FirstBuyPack_CloseNoti", true, 1);
    });
    if (!notice) return nullptr;
    notice->m_offer = offer;
    if (offer) offer->retain();
    notice->preventTouchOutside(true);
    notice->setCommandTarget(notice, &cPackageCloseNotice::OnCommandClose);
    layer->addChild(notice, 0, tag);
    return notice;
}

cPackageCloseNotice::~cPackageCloseNotice() {
    if (m_offer) m_offer->release();
}

void cPackageCloseNotice::OnCommandClose(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>yesBtn") {
        closePopup(nullptr);
        // The retained pointer outlives the offer's time on screen, so its parent and closing
        // state tell whether there is still something to close.
        if (m_offer && m_offer->getParent() && !m_offer->getIsClosingPopup()) m_offer->closePopup(nullptr);
    } else if (name == "<btn>noBtn" || name == "<btn>closeBtn") {
        closePopup(nullptr);
    }
}
