// @file The popup that confirms a new character or a new nickname.
#include "items/cCharCreateSuccessPopup.h"

#include <new>

#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "lobby/cOptionPopup.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/create_func.h"

// Confirms a chosen nickname and closes once its flag allows. When the authored screen fails to
// load, node() discards that object and builds a second one with the plain layer init. initPopup
// then fills in the texts, and both the buttons and key 6 end in onPopupCommand. initScreen clears
// m_bChangeFlag, so whoever wants OK or close to work must set it after node().
cCharCreateSuccessPopup* cCharCreateSuccessPopup::node() {
    if (cCharCreateSuccessPopup* popup = init_autorelease(new (std::nothrow) cCharCreateSuccessPopup(),
                                                          [](cCharCreateSuccessPopup* p) { return p->initScreen(); }))
        return popup;
    return init_autorelease(new (std::nothrow) cCharCreateSuccessPopup(),
                            [](cCharCreateSuccessPopup* p) { return p->CCQ7Layer::init(); });
}

bool cCharCreateSuccessPopup::initScreen() {
    m_bChangeFlag = false;
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/nickname.q7spr", "nickname_1", true, 1)) return false;
    setCommandTarget(this, &cCharCreateSuccessPopup::onPopupCommand);
    preventTouchOutside(true);
    setIsKeypad_closePopupEnabled(false);
    return true;
}

bool cCharCreateSuccessPopup::initPopup(bool second, const std::string& nickname) {
    m_nickname = nickname;
    if (CCQ7Font* id = getControlAsCCQ7Font("<text>id")) {
        std::string text = cSingleton<cStringTable>::sharedClass()->getText("mgi1628").c_str();
        const std::string mark = "##NICKNAME##";
        // The search resumes behind the inserted nickname, so a nickname that itself contains the
        // mark cannot loop forever. With "Hi ##NICKNAME##!" and "Ann" the mark is found at 3 and
        // the next search starts at 6.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + nickname.size()))
            text.replace(at, mark.size(), nickname);
        id->setText(text.c_str());
    }
    if (gfx::Node* first = getControl("<text>idtext1")) first->setVisible(!second);
    if (gfx::Node* other = getControl("<text>idtext2")) other->setVisible(second);
    return true;
}

void cCharCreateSuccessPopup::onPopupCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    // The script hears of each command, even one that the flag or the name check then drops.
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if ((name != "<btn>ok" && name != "<btn>close") || !m_bChangeFlag) return;
    // Holds a reference across the refresh calls, which may release this popup, so that closePopup
    // still runs on a live object.
    gfx::RefPtr<cCharCreateSuccessPopup> keep(this);
    if (cSceneBase* scene = cSingleton<cSceneManager>::sharedClass()->getCurScene())
        scene->refresh(static_cast<eVantorDataType>(3), nullptr);
    if (cOptionPopup* option = cOptionPopup::get()) option->update();
    closePopup();
}

void cCharCreateSuccessPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != 6) return;
    CCQ7PopupEx::onKeyReleased(keyCode, event);
    onPopupCommand(this, const_cast<char*>("<btn>close"));
}
