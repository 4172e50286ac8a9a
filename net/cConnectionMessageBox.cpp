// @file The message box of connection events.
#include "net/cConnectionMessageBox.h"
#include "core/IPlatformServices.h"
#include "ui/create_func.h"

#include <new>

#include "core/cCallTrace.h"
#include "core/cProbe.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cZoneManager.h"
#include "net/cNet.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cUiPopupLayer.h"

// Shows the connection message boxes on the current scene's popup layer and acts on the player's
// answer. Apart from the new-version popup, the boxes come from build(), which creates the box,
// sets its texts and binds one OnCommand handler; that handler later sends a request, starts a
// reconnect or returns to the intro scene. Three kinds are limited to one box at a time by these
// static pointers, which the destructor clears. Setting up a box also hides the reconnect
// indicator, and the yes answers that carry on with the connection bring it back.
cConnectionMessageBox* cConnectionMessageBox::s_pDoubleConnection = nullptr;
cConnectionMessageBox* cConnectionMessageBox::s_pWithDrawalRollback = nullptr;
cConnectionMessageBox* cConnectionMessageBox::s_pWithDrawal = nullptr;

namespace {

constexpr int kZOrderOnTop = 1073741824;
// Handlers compare these with the whole command string, so they must match the button names
// exactly, prefix included.
constexpr const char* kYes = "<btn>yesBtn";
constexpr const char* kNo = "<btn>noBtn";
constexpr const char* kOk = "<btn>okBtn";
constexpr const char* kClose = "<btn>closeBtn";


cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }

void toIntro() {
    if (cSceneManager* scenes = Scenes()) scenes->ChangeScene(SCENE_INTRO, false);
}

// A null command becomes an empty string, which equals none of the button names, so a handler that
// tests the name does nothing.
std::string commandText(void* command) { return command ? static_cast<const char*>(command) : ""; }

std::string textOf(const char* key) {
    if (!key) return std::string();
    return cSingleton<cStringTable>::sharedClass()->getText(key).c_str();
}

}  // namespace

cConnectionMessageBox* cConnectionMessageBox::node() {
    return init_autorelease(new (std::nothrow) cConnectionMessageBox(), [](cConnectionMessageBox* box) {
        return box->CCQ7Layer::init();
    });
}

// Each pointer is cleared only if it refers to this box. Without this, the matching Show method
// would keep refusing to open a new box and the pointer would dangle.
cConnectionMessageBox::~cConnectionMessageBox() {
    if (s_pDoubleConnection == this) s_pDoubleConnection = nullptr;
    if (s_pWithDrawalRollback == this) s_pWithDrawalRollback = nullptr;
    if (s_pWithDrawal == this) s_pWithDrawal = nullptr;
}

void cConnectionMessageBox::InitMessageBox(int type) {
    cSceneManager* scenes = Scenes();
    // The result of the hide call is kept because showIndicatorAgain() restores the indicator only
    // when it is true.
    m_indicatorShown = scenes && scenes->SetHideReconnectIndicator(0.0f, false);
    cMessageBox::InitMessageBox(type);
}

void cConnectionMessageBox::showIndicatorAgain() {
    if (!m_indicatorShown) return;
    if (cSceneManager* scenes = Scenes()) scenes->SetShowReconnectIndicator();
}

// Returns null when there is no scene manager, popup layer or box. The layer is looked up before
// InitMessageBox() runs, so a call without a layer leaves the reconnect indicator untouched.
cConnectionMessageBox* cConnectionMessageBox::build(int type, const std::string& text, const char* titleKey,
                                                    const char* yesKey, const char* noKey, Answer answer, bool onTop) {
    cSceneManager* scenes = Scenes();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cConnectionMessageBox* box = node();
    if (!box) return nullptr;
    box->InitMessageBox(type);
    const std::string title = textOf(titleKey);
    // A null title key is passed on as a null title, not as an empty string.
    box->resizeWithText(text.c_str(), titleKey ? title.c_str() : nullptr);
    if (yesKey || noKey) box->SetBtnText(yesKey, noKey);
    box->setCommandTarget(box, [box, answer](gfx::Node* sender, void* command) {
        playButtonSound();
        // The answer may close the box or change the scene, which can drop the last other
        // reference. This one keeps the object alive until the member function has returned.
        gfx::RefPtr<cConnectionMessageBox> keep(box);
        (box->*answer)(sender, command);
    });
    if (onTop) {
        // The box's own tag is passed back in, so giving a z-order does not change the tag.
        layer->addChild(box, kZOrderOnTop, box->getTag());
    } else {
        layer->addChild(box);
    }
    return box;
}

cConnectionMessageBox* cConnectionMessageBox::ShowMessageBoxError(int resultCode) {
    const std::string text = cUtil::GetStringForResultCode(resultCode).c_str();
    return build(0, text, "mg1305", nullptr, nullptr, &cConnectionMessageBox::OnCommandErrorReconnect, false);
}

// The command is not examined: whichever button is pressed closes the box and starts the
// reconnect.
void cConnectionMessageBox::OnCommandErrorReconnect(gfx::Node*, void*) {
    closeBox();
    if (cSceneManager* scenes = Scenes()) scenes->startReconnect();
}

cConnectionMessageBox* cConnectionMessageBox::ShowMessageBoxErrorDisconnect(const char* textKey,
                                                                            const char* titleKey) {
    cCallTrace::record("cConnectionMessageBox::ShowMessageBoxErrorDisconnect");
    if (cProbe::Listener* probe = cProbe::listener()) {
        // The listener gets the text keys, not the translated texts, and is told before build()
        // runs, so it hears of the call even if no box can be shown.
        probe->errorDisconnectBoxShown(textKey ? textKey : "", titleKey ? titleKey : "");
    }
    return build(0, textOf(textKey), titleKey, nullptr, nullptr, &cConnectionMessageBox::OnCommandErrorDisconnect,
                 true);
}

void cConnectionMessageBox::OnCommandErrorDisconnect(gfx::Node*, void* command) {
    const std::string c = commandText(command);
    if (c == kYes || c == kOk || c == kClose) toIntro();
}

// A null result means either that such a box is already up or that none could be built. In the
// second case the pointer stays null, so a later call can try again.
cConnectionMessageBox* cConnectionMessageBox::ShowMessageBoxDoubleConnection() {
    if (s_pDoubleConnection) return nullptr;
    s_pDoubleConnection = build(1, textOf("s1962"), "mg3822", "s1964", "s1965",
                                &cConnectionMessageBox::OnCommandDoubleConnection, true);
    return s_pDoubleConnection;
}

void cConnectionMessageBox::OnCommandDoubleConnection(gfx::Node*, void* command) {
    const std::string c = commandText(command);
    cNet* net = cNet::sharedClass();
    if (c == kYes) {
        cGlobal* global = cGlobal::sharedClass();
        net->SendMS_ASK_DESTSERVERINFO(global->getLoginType(), global->getloginUUID().c_str(), 1,
                                       global->getCountry().c_str(), cZoneManager::sharedClass()->getServerNum());
        // Done only on the yes path, where the player stays in the scene and waits for the answer
        // to the request; the other path leaves for the intro.
        showIndicatorAgain();
        closeBox();
    } else if (c == kNo || c == kClose) {
        net->closeMasterServerSocket();
        toIntro();
    }
}

cConnectionMessageBox* cConnectionMessageBox::ShowMessageWithDrawalRollback() {
    if (s_pWithDrawalRollback) return nullptr;
    s_pWithDrawalRollback = build(1, textOf("s1884"), "mg3822", "s1885", "s1886",
                                  &cConnectionMessageBox::OnCommandWithDrawalRollback, true);
    return s_pWithDrawalRollback;
}

void cConnectionMessageBox::OnCommandWithDrawalRollback(gfx::Node*, void* command) {
    const std::string c = commandText(command);
    if (c == kYes) {
        // The flag is set in whatever scene the player is, while the login below is started only
        // from the login scene.
        cGlobal::sharedClass()->setWithDrawlRollback(true);
        cSceneManager* scenes = Scenes();
        if (scenes && scenes->getCurSceneID() == SCENE_LOGIN) {
            if (cSceneBase* login = scenes->getCurScene()) login->loginGameServer(1);
        }
        showIndicatorAgain();
        closeBox();
    } else if (c == kNo || c == kClose) {
        cNet* net = cNet::sharedClass();
        // Declining drops both the master and the game server connection before leaving, whereas
        // declining the double-connection box closes just the master one.
        net->closeMasterServerSocket();
        net->closeGameServerSocket();
        toIntro();
    }
}

cConnectionMessageBox* cConnectionMessageBox::ShowMessageWithDrawal2() {
    if (s_pWithDrawal) return nullptr;
    // Both buttons get the same label key, and the handler treats all answers alike.
    s_pWithDrawal = build(0, textOf("s1888"), "mg3822", "s1889", "s1889",
                          &cConnectionMessageBox::OnCommandWithDrawal2, true);
    return s_pWithDrawal;
}

void cConnectionMessageBox::OnCommandWithDrawal2(gfx::Node*, void*) {
    toIntro();
    PlatformServices().showCustomerSupportView(0);
}

// No static pointer guards this box, so repeated calls can each add another one.
cConnectionMessageBox* cConnectionMessageBox::ShowMessageWithDiscon() {
    return build(0, textOf("s1828"), "mg3822", nullptr, nullptr, &cConnectionMessageBox::OnCommandWithDiscon, true);
}

void cConnectionMessageBox::OnCommandWithDiscon(gfx::Node*, void*) { toIntro(); }

cNewVersionMessagePopup* cConnectionMessageBox::ShowMessageBoxNewVersion(cNewVersionMessagePopup::TYPE type) {
    cSceneManager* scenes = Scenes();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    // Removing the child that carries this tag first makes the new popup replace it instead of
    // stacking on it. The removal stands even if creating the popup then fails and null is
    // returned.
    layer->removeChildByTag(kMessageBoxTag, true);
    cNewVersionMessagePopup* popup = cNewVersionMessagePopup::node(type);
    if (popup) layer->addChild(popup, kZOrderOnTop, kMessageBoxTag);
    return popup;
}

