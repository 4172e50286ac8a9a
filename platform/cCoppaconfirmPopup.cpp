// @file The age question.
#include "platform/cCoppaconfirmPopup.h"

#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "lobby/cLoginScene.h"
#include "net/GlobalWireRecords.h"
#include "net/cNet.h"
#include "platform/cKZFacebook.h"
#include "script/CScriptMgr.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

// Asks for the player's age group and applies the answer to the player's option record and the
// local settings, then sends the record and closes. show puts the popup on the current scene's
// layer, the button command reaches onCommand, and closing lets the login scene refresh its
// buttons. An earlier question is removed before the new one is made, so only one with this tag
// remains.
cCoppaconfirmPopup* cCoppaconfirmPopup::show() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    layer->removeChildByTag(kTag, true);
    cCoppaconfirmPopup* popup = init_autorelease(new (std::nothrow) cCoppaconfirmPopup(),
                                                 [](cCoppaconfirmPopup* p) { return p->initQuestion(); });
    if (!popup) return nullptr;
    layer->addChild(popup, 0, kTag);
    return popup;
}

bool cCoppaconfirmPopup::initQuestion() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/Popup.q7spr", "Age_screen_pop", true, 1)) return false;
    setCommandTarget(this, &cCoppaconfirmPopup::onCommand);
    // The question must be answered by a button, so the key does not close it; onKeyReleased
    // offers to leave the program instead.
    setIsKeypad_closePopupEnabled(false);
    setIsKeypad_stopEnabled(false);
    return true;
}

void cCoppaconfirmPopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (CScriptMgr* script = CScriptMgr::getInstance()) script->onCommand(name.c_str());
    // The sound and the script have already had the command by now; only the two answers go
    // further. Once m_answered is set, a second tap during closing sends nothing more.
    if (m_answered || (name != "<btn>13down" && name != "<btn>13up")) return;
    gfx::RefPtr<cCoppaconfirmPopup> keep(this);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // A reference into the player's own record, so the coppa value set below is both remembered
    // locally and part of what SendCS_SET_OPTION sends.
    USER_OPTION& option = global->GetMyPlayerInfo()->UI.OPTION;
    cOption* settings = global->getOption();
    if (name == "<btn>13down") {
        option.coppa = 2;
        // The option object may be null; the answer is still recorded and sent, only the local
        // locks are skipped.
        if (settings) {
            settings->setChildChatLock(true);
            settings->setIsIgnoreEmoticon(true);
            settings->setIsChatCutoff(true);
            settings->SaveData();
        }
        if (!global->getFacebookID().empty()) cKZFacebook::disconnect();
    } else {
        option.coppa = 3;
        if (settings) settings->setChildChatLock(false);
    }
    m_answered = true;
    cSingleton<cNet>::sharedClass()->SendCS_SET_OPTION(&option);
    closePopup();
}

void cCoppaconfirmPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != 6) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    cMessageBox::ShowMessageBoxTerminate();
}

void cCoppaconfirmPopup::onClosePopup() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The cast yields null in any other scene, so the popup can be closed there without effect on
    // it.
    if (auto* login = scenes ? dynamic_cast<cLoginScene*>(scenes->getCurScene()) : nullptr) login->updateBtnState();
}
