// @file The player's own friend-search code.
#include "platform/cViewPlayerCodePopup.h"

#include <new>

#include "core/cSceneManager.h"
#include "ui/cUiPopupLayer.h"
#include "core/cSoundManager.h"
#include "social/cFindFriendInputPopup.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cMessageBox.h"
#include "ui/create_func.h"

cViewPlayerCodePopup* cViewPlayerCodePopup::node(Q7String code) {
    const std::string text = code.c_str();
    return init_autorelease(new (std::nothrow) cViewPlayerCodePopup(),
                            [&](cViewPlayerCodePopup* p) { return p->initCode(text); });
}

bool cViewPlayerCodePopup::initCode(const std::string& code) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/find_friend.q7spr", "PlayerCode", true, 1)) return false;
    m_code = code;
    setCommandTarget(this, &cViewPlayerCodePopup::onCommand);
    if (CCQ7Font* text = getControlAsCCQ7Font("<text>code")) text->setText(code.c_str());
    return true;
}

void cViewPlayerCodePopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    gfx::RefPtr<cViewPlayerCodePopup> keep(this);
    if (name == "<btn>copy") {
        cUtil::SetCurrentClipboardData(m_code.c_str());
        cMessageBox::ShowMessageBox(0, "mg4214", "mg3822");
    } else if (name == "<btn>find") {
        cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
        if (gfx::Node* layer = scenes->getCurScenePopupLayer()) {
            while (gfx::Node* old = layer->getChildByTag(kTagFindFriend)) old->removeFromParentAndCleanup(true);
            cFindFriendInputPopup* search = cFindFriendInputPopup::node();
            if (search && search->InitFindFriendInput()) layer->addChild(search, 0, kTagFindFriend);
        }
        closePopup();
    } else if (name == "<btn>close" || name == "<btn>ok") {
        closePopup();
    }
}
