// @file The close confirmation of the package offers.
#include "shop/cPackageCloseNotice.h"

#include <new>
#include <string>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "shop/ShopUi.h"
#include "ui/cUiPopupLayer.h"

using namespace shopui;

cPackageCloseNotice* cPackageCloseNotice::show(int tag, std::function<void()> onLeave) {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer) return nullptr;
    layer->removeChildByTag(tag, true);
    auto* notice = gfx::init_autorelease(new (std::nothrow) cPackageCloseNotice(), [](cPackageCloseNotice* made) {
        return made->initWithMultiSceneOfFile("spr/pop_common.q7spr", "FirstBuyPack_CloseNoti", true, 1);
    });
    if (!notice) return nullptr;
    notice->m_onLeave = std::move(onLeave);
    notice->preventTouchOutside(true);
    notice->setCommandTarget(notice, &cPackageCloseNotice::OnCommandClose);
    layer->addChild(notice, 0, tag);
    return notice;
}

void cPackageCloseNotice::OnCommandClose(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>yesBtn") {
        const std::function<void()> leave = m_onLeave;
        closePopup(nullptr);
        if (leave) leave();
    } else if (name == "<btn>noBtn" || name == "<btn>closeBtn") {
        closePopup(nullptr);
    }
}
