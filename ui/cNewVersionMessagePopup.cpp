// @file The update notice of a new client version.
#include "ui/cNewVersionMessagePopup.h"
#include "core/ILobbyServices.h"
#include "ui/create_func.h"

#include <cstring>
#include <new>

#include "core/cDevice.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cUrlLink.h"
#include "net/cNet.h"

namespace {

// Shows the update notice and turns its two buttons and the Back key into actions. The factory
// checks the type and runs init, which hides the reconnect indicator, loads the layout for the
// type and registers OnCommand. Later, OnCommand picks the action from the button's name and the
// stored type, and Back is fed through the same path.
constexpr int kButtonSound = 7;
constexpr int kKeyBack = 6;

// Takes the command pointer as a C string and wants the exact name; a null command matches
// nothing.
bool isCommand(void* command, const char* name) {
    return command && std::strcmp(static_cast<const char*>(command), name) == 0;
}

}  // namespace

cNewVersionMessagePopup* cNewVersionMessagePopup::node(TYPE type) {
    if (type != CompulsorySetting && type != ChoiceSetting) return nullptr;
    return init_autorelease(new (std::nothrow) cNewVersionMessagePopup(), [&](cNewVersionMessagePopup* popup) {
        return popup->init(type);
    });
}

bool cNewVersionMessagePopup::init(TYPE type) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // Remembers what the hide call answered; the optional notice uses it on closing to decide
    // whether to bring the indicator back.
    m_indicatorShown = scenes && scenes->SetHideReconnectIndicator(0.0f, false);
    if (!SetType(type)) return false;
    setCommandTarget(this, &cNewVersionMessagePopup::OnCommand);
    preventTouchOutside(true);
    return true;
}

bool cNewVersionMessagePopup::SetType(TYPE type) {
    m_type = type;
    const char* scene = nullptr;
    if (type == CompulsorySetting) scene = "server_notice6";
    if (type == ChoiceSetting) scene = "server_notice5";
    if (!scene || !initWithMultiSceneOfFile("spr/pop_common.q7spr", scene, true, 1)) return false;
    // Back must not simply close the popup, since that would bypass the compulsory update;
    // onKeyReleased maps it to the second button instead.
    setIsKeypad_closePopupEnabled(false);
    return true;
}

void cNewVersionMessagePopup::OnCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kButtonSound, false);
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (isCommand(command, "<btn>notice2")) {
        if (m_type == ChoiceSetting) {
            if (scenes && scenes->getCurSceneID() == SCENE_LOGIN) {
                LobbyServices().loginMasterServer(scenes->getCurScene());
            }
            if (m_indicatorShown && scenes) scenes->SetShowReconnectIndicator();
            closePopup(nullptr);
        } else {
            destroyUI();
            cDevice::Terminate();
        }
    } else if (isCommand(command, "<btn>notice1")) {
        cNet* net = cNet::sharedClass();
        // Both connections are closed before the store page opens, and the intro scene then starts
        // the client anew.
        net->closeMasterServerSocket();
        net->closeGameServerSocket();
        cUrlLink::UrlLink(cGlobal::sharedClass()->getStoreURL(), cUrlLink::eSchemes::WebOrStore);
        if (scenes) scenes->ChangeScene(SCENE_INTRO, false);
    }
}

void cNewVersionMessagePopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    // Holds a reference because the command may close the popup while this method is still
    // running.
    gfx::RefPtr<cNewVersionMessagePopup> keep(this);
    CCQ7PopupEx::onKeyReleased(keyCode, event);
    // A writable array, as a string literal does not convert to the non-const void* that OnCommand
    // takes.
    static char notice2[] = "<btn>notice2";
    OnCommand(this, notice2);
}
