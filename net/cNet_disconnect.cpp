// @file The network client's keep-alive, silence checks, low-network notice and disconnect box.
#include <cstdio>

#include "core/IItemServices.h"
#include "core/ILobbyServices.h"
#include "core/IPlatformServices.h"
#include "core/IProgressServices.h"
#include "core/IStoryModeServices.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Device.h"
#include "net/cNet.h"
#include "text/cStringTable.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CLownetworkQ7PopupEx.h"
#include "ui/CTextField.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Watches how long the server has been silent and deals with lost connections. Growing silence
// first sends heartbeats or shows the low-network notice, and finally makes checkRecvTime return
// false. A socket error or loss leads to ShowMessageBoxDisconnect, which queues a short delayed
// action on the current scene that builds the box; closing the box schedules ReconnectAction.
// m_nDisconnectType links these steps: it is stored when the box is requested and decides at the
// end between reconnecting and going to the intro scene.
cSceneManager* sceneManager() { return cSingleton<cSceneManager>::getInstance(); }

constexpr int kTagGameChatLayer = 134217728;      ///< chat layer on the game scene
constexpr int kTagRoomChatLayer = 308;            ///< chat layer on the room's popup layer
constexpr int kZOrderDisconnectBox = 1073741824;  ///< message boxes and indicators
constexpr float kShowBoxDelay = 0.02f;            ///< request to box, seconds
constexpr int kButtonSound = 7;                   ///< sound effect of every box button

/// Where the disconnect box lives: the current scene's system popup layer, else the scene itself.
gfx::Node* boxParent(cSceneBase* scene) {
    if (!scene) return nullptr;
    // The tag lookup before a new box and the later addChild both get their parent here, so they
    // work on the same node as long as the layer stays the same.
    if (cUiPopupLayer* layer = scene->getSystemPopupLayer()) return layer;
    return scene;
}

/// The low-network notice: its own popup class, aligned to its pivot, closing with action type 5.
gfx::Node* createLowNetworkNotice() {
    CLownetworkQ7PopupEx* notice = CLownetworkQ7PopupEx::simplePopup("spr/ReConnect.q7spr", "LowNetwork_Ani", false, 3);
    if (!notice) return nullptr;
    notice->adjustUINodeToPivot(true);
    notice->setPopupCloseActionType(5);
    return notice;
}

}  // namespace

// --- keep-alive and silence ---

bool cNet::checkSendHeartBeatTime() {
    // Zero means nothing has been received yet, so there is no moment to measure silence from.
    if (m_nRecvTime == 0) return true;
    // Two conditions: the server has been silent long enough, and the last heartbeat is long
    // enough ago. Without the second, every call during a silence would send another one.
    if (m_nTotalTickCount - m_nRecvTime > static_cast<uint32_t>(kHeartbeatAfterTicks) &&
        m_nTotalTickCount - m_nLastHeartBeatSendTime > static_cast<uint32_t>(kHeartbeatRepeatTicks)) {
        SendCS_HEARTBEAT();
        // Stamped whatever the send returned, so a failing send is also repeated only after the
        // interval.
        m_nLastHeartBeatSendTime = m_nTotalTickCount;
    }
    // Returns true on every path; ending a connection is left to checkRecvTime.
    return true;
}

// Returns false once the silence exceeds the closing limit. The longer limit is tested first, so
// the notice is not put up for a connection that is about to be given up.
bool cNet::checkRecvTime() {
    if (m_nRecvTime == 0) return true;
    // Unsigned subtraction stays right when the tick counter wraps: now 5 and last receive
    // 4294967290 give 11.
    const uint32_t silent = m_nTotalTickCount - m_nRecvTime;
    if (silent > static_cast<uint32_t>(kCloseAfterTicks)) return false;
    if (silent > static_cast<uint32_t>(kLowNetworkAfterTicks)) ShowLowNetworkMessage();
    return true;
}

void cNet::ShowLowNetworkMessage() {
    cSceneManager* scenes = sceneManager();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    if (!scene) return;
    // The old notice goes first, so repeated calls during one silence leave a single notice on the
    // scene.
    scene->removeChildByTag(kTagLowNetwork, true);
    gfx::Node* notice = createLowNetworkNotice();
    if (!notice) return;
    scene->addChild(notice, kZOrderLowNetwork, kTagLowNetwork);
    // Counts notices really added; the early returns above skip it.
    ++m_lowNetworkShownCount;
}

// Looks at the current scene only, and does nothing when no notice is there.
void cNet::RemoveLowNetworkMessage() {
    cSceneManager* scenes = sceneManager();
    if (cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr) scene->removeChildByTag(kTagLowNetwork, true);
}

// --- lost connections ---

void cNet::OnError(clClientSocket* socket, _ERROR error) {
    (void)error;  // the connect error code is not shown
    // The null test matters: a socket member that is not set also yields null and would otherwise
    // compare equal.
    if (socket && (socket == m_pMasterSocket.get() || socket == m_pGameSocket.get())) ShowMessageBoxDisconnect(1, 0);
}

// Ends text entry, requests the box, then tidies up. The chest reveal is told about any non-null
// socket, while the box is for the master and game sockets.
void cNet::OnDisConnect(clClientSocket* socket) {
    if (!socket) return;
    const bool game = socket == m_pGameSocket.get();
    if (game || socket == m_pMasterSocket.get()) {
        cSceneManager* scenes = sceneManager();
        cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
        if (scene) {
            gfx::Node* chat = nullptr;
            if (scene->getSceneID() == SCENE_ROOM) {
                // In a room the chat hangs on the popup layer, in a game directly on the scene. In
                // other scenes chat stays null, and the dynamic_cast below then yields null too.
                if (cUiPopupLayer* layer = scene->getPopupLayer()) chat = layer->getChildByTag(kTagRoomChatLayer);
            } else if (scene->getSceneID() == SCENE_INGAME) {
                chat = scene->getChildByTag(kTagGameChatLayer);
            }
            if (auto* chatLayer = dynamic_cast<ITextFieldOwner*>(chat)) {
                if (CTextField* field = chatLayer->getTextField()) field->onClickTrackMode(false);
            }
        }
        if (scenes) scenes->HideKeyboard();
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        // The block flag suppresses only the box; the steps after it still run. A missing cGlobal
        // counts as not blocked.
        if (!global || !global->getBlockMsgBox()) ShowMessageBoxDisconnect(0, 1);
    }
    ItemServices().chestRevealOnDisconnect();
    if (game) {
        // Login is tied to the game connection, so losing the master socket leaves the flag alone.
        if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->setIsLogin(false);
    }
}

// --- disconnect box ---

cNet::DisconnectBox cNet::DescribeDisconnectBox(int type, int code, bool networkStatus2, bool gameConnected) {
    DisconnectBox box;
    box.type = type;
    box.code = code;
    switch (type) {
        case 0:
            box.bodyKey = networkStatus2 ? "s1977" : "s1975";
            box.tailKey = networkStatus2 ? "s1978" : "s1976";
            // Set for types 0 and 2, the same two that ReconnectAction sends to startReconnect;
            // the two places have to agree.
            box.reconnectOnClose = true;
            break;
        case 1:
            box.bodyKey = gameConnected ? "s1975" : "s2120";
            box.tailKey = gameConnected ? "s1976" : "s2121";
            break;
        case 2:
            box.bodyKey = "s2001";
            box.tailKey = "s2002";
            box.reconnectOnClose = true;
            break;
        case 3:
            box.bodyKey = "s1999";
            box.tailKey = "s2000";
            break;
        default:
            box.bodyKey = "s1975";
            box.tailKey = "s1976";
            break;
    }
    box.tailText = cSingleton<cStringTable>::sharedClass()->getText(box.tailKey.c_str()).c_str();
    // Type 0 with code 1, as OnDisConnect passes it, appends a new line and "(EC.1)". The longest
    // 32-bit code needs 17 bytes with the terminator, so 32 are enough.
    if (type == 0 && code > 0) {
        char suffix[32];
        std::snprintf(suffix, sizeof(suffix), "\n(EC.%d)", code);
        box.tailText += suffix;
    }
    return box;
}

// Clears whatever would cover or compete with the box, then decides whether one is due and queues
// it. Web views and the keyboard go even if no box follows.
void cNet::ShowMessageBoxDisconnect(int type, int code) {
    cCallTrace::record("cNet::ShowMessageBoxDisconnect");
    ++m_disconnectBoxCount;
    PlatformServices().CloseWebViewPopup();
    cSceneManager* scenes = sceneManager();
    if (!scenes) return;
    scenes->HideKeyboard();
    cSceneBase* scene = scenes->getCurScene();
    if (!scene) return;

    if (scene->getSceneID() == SCENE_LOBBY) {
        cUiPopupLayer* popups = scene->getPopupLayer();
        ProgressServices().RemoveGuideWebViews(popups);
        LobbyServices().distroyEventBanner(scene);
    }
    if (cUiPopupLayer* system = scene->getSystemPopupLayer()) {
        // The purchase notice is taken down together with its busy indicator, which would
        // otherwise stay over the scene.
        if (system->getChildByTag(kTagIAPNotice)) {
            system->removeChildByTag(kTagIAPNotice, true);
            scenes->BuildIndicator(false);
        }
    }
    gfx::Node* parent = boxParent(scene);
    if (gfx::Node* shown = parent->getChildByTag(kTagDisconnectBox)) {
        // A higher number is more severe: with 1 stored, a new 0 or 1 stops here, while 2 or 3
        // goes on to replace the box.
        if (m_nDisconnectType >= type) return;  // an equal or more severe box stays
        // Replaced, not closed: removed without its destroy target, so it neither reconnects nor restarts.
        parent->removeChild(shown, true);
    }
    if (StoryModeServices().IsStoryMode()) return;
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) {
        if (global->getAfterDisConnect()) return;
    }
    // Stored now because ReconnectAction reads it after the box has closed, when the arguments are
    // gone.
    m_nDisconnectType = type;
    // Asked only for type 0, the one type whose texts depend on it. The answer is captured here
    // and used after the delay.
    const bool networkStatus2 = type == 0 && q7CheckNetworkStatus() == 2;
    // While one box is still waiting out its delay, no second one is queued.
    if (scene->getActionByTag(kActionTagShowDisconnect)) return;
    gfx::Sequence* show = gfx::Sequence::create(
        gfx::DelayTime::create(kShowBoxDelay), gfx::CallFunc::create([type, code, networkStatus2, scene]() {
            cNet* net = cSingleton<cNet>::getInstance();
            if (net) net->_ActionShowMessageBoxDisconnect(type, code, networkStatus2, scene);
        }),
        nullptr);
    if (!show) return;
    // The tag is what the pending test above searches for.
    show->setTag(kActionTagShowDisconnect);
    scene->runAction(show);
}

void cNet::_ActionShowMessageBoxDisconnect(int type, int code, bool networkStatus2, cSceneBase* scene) {
    if (!scene) return;
    CCQ7ResizablePopupEx* box =
        CCQ7ResizablePopupEx::simplePopup("spr/pop_common.q7spr", "disconnect_notice3", false, 3);
    if (!box) return;
    // The reconnect indicator is cleared only once the box has been created.
    if (cSceneManager* scenes = sceneManager()) scenes->SetHideReconnectIndicator(0.0f, false);
    gfx::Node* parent = boxParent(scene);
    parent->removeChildByTag(kTagDisconnectBox, true);
    parent->addChild(box, kZOrderDisconnectBox, kTagDisconnectBox);
    // The connection is checked now, not when the box was requested, so type 1 gets the texts that
    // fit the present state.
    m_LastBox = DescribeDisconnectBox(type, code, networkStatus2, checkServerScoket());
    const std::string body = cSingleton<cStringTable>::sharedClass()->getText(m_LastBox.bodyKey.c_str()).c_str();
    box->enableLockWidth();
    box->resizeWithBodyTailText(body.c_str(), m_LastBox.tailText.c_str(), nullptr);
    box->setPopupCloseActionType(0);
    // Modal: touches outside stay on the box, and a tap does not close it.
    box->preventTouchOutside(true);
    box->enableAutoCloseByTouch(false, false);
    // This hook starts the reconnect or restart; a box without it would close with no effect.
    box->setOnDestroyTarget(this, &cNet::OnDestroyConnectPopup);
}

void cNet::OnDestroyConnectPopup(gfx::Node* popup) {
    (void)popup;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
    // Interval, repeat and delay of zero mean one run on a coming scheduler update. The scene
    // change thus happens outside the popup's own destroy callback.
    gfx::Director::getInstance()->getScheduler()->schedule([this](float) { ReconnectAction(); },
                                                           static_cast<gfx::Ref*>(this), 0.0f, 0, 0.0f, false,
                                                           "cNet::ReconnectAction");
}

void cNet::ReconnectAction() {
    ++m_reconnectActionCount;
    cSceneManager* scenes = sceneManager();
    if (!scenes) return;
    // Types 0 and 2 try to reconnect; every other type starts again from the intro scene.
    if (m_nDisconnectType == 0 || m_nDisconnectType == 2) {
        scenes->startReconnect();
    } else {
        scenes->ChangeScene(SCENE_INTRO, false);
    }
}

// True while the current scene's system layer holds the notice that ShowIAPPopup adds under the
// same tag.
bool cNet::IsIAPPopup() {
    cSceneManager* scenes = sceneManager();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    cUiPopupLayer* system = scene ? scene->getSystemPopupLayer() : nullptr;
    return system && system->getChildByTag(kTagIAPNotice) != nullptr;
}
