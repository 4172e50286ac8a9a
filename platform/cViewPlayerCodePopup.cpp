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

// Shows the player's code in a popup and answers its copy, search and close buttons. The factory
// takes its own string copy of the code, then `initCode` runs `init` for the layout before it
// writes the text. `m_code` is what the copy button uses, so it must be set by the time commands
// arrive. A failed layout load makes `initCode` answer false before any control is touched.
cViewPlayerCodePopup* cViewPlayerCodePopup::node(Q7String code) {
    const std::string text = code.c_str();
    return init_autorelease(new (std::nothrow) cViewPlayerCodePopup(),
                            [&](cViewPlayerCodePopup* p) { return p->initCode(text); });
}

bool cViewPlayerCodePopup::init() {
    // The nested call made by the layout load goes to the base class; without this branch it would
    // start the load again and never end.
    if (m_building) return CCQ7PopupEx::init();
    if (m_built >= 0) return m_built == 1;
    m_building = true;
    const bool loaded = CCQ7PopupEx::initWithMultiSceneOfFile("spr/find_friend.q7spr", "PlayerCode", true, 1);
    m_building = false;
    m_built = loaded ? 1 : 0;
    if (loaded) setCommandTarget(this, &cViewPlayerCodePopup::OnCommand);
    return loaded;
}

bool cViewPlayerCodePopup::initCode(const std::string& code) {
    if (!init()) return false;
    m_code = code;
    if (CCQ7Font* text = getControlAsCCQ7Font("<text>code")) text->setText(code.c_str());
    return true;
}

void cViewPlayerCodePopup::OnCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Holds a reference for the rest of the handler, because closing may give up the last other
    // one.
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
