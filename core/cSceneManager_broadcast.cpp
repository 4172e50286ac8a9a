// @file The scene manager's packet broadcast, waiting and reconnect indicators, busy notice and overlays.
#include "core/IItemServices.h"
#include "core/ILobbyServices.h"
#include "core/IScriptServices.h"
#include "core/IShopServices.h"
#include "core/ISocialServices.h"
#include "core/IStoryModeServices.h"
#include "core/cSceneManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/cGlobal.h"
#include "core/cLoadingScene.h"
#include "core/cOverlayLabel.h"
#include "core/cSceneBase.h"
#include "core/cZoneManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Scene.h"
#include "net/PatchManager.h"
#include "net/cNet.h"
#include "net/cReconnectIndicatorScene.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cMessageBox.h"
#include "ui/cQ7UiLayer.h"

namespace {

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

/// The cSceneBase held by an engine scene as its child with tag 6, or null.
cSceneBase* layerOf(gfx::Scene* scene) {
    // Registry entries are passed in unchecked, so a null scene is accepted. A child with the tag
    // that is not a cSceneBase also gives null, so callers need just one test.
    if (!scene) return nullptr;
    return dynamic_cast<cSceneBase*>(scene->getChildByTag(cSceneManager::kTagSceneLayer));
}

/// Runs `call` on `node` after `delay` seconds.
void runDelayed(gfx::Node* node, float delay, std::function<void()> call) {
    // The action belongs to `node`, so stopAllActions() on that node cancels the call. The
    // callbacks in this code rely on this when they capture the same node as a raw pointer.
    gfx::Sequence* wait =
        gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::CallFunc::create(std::move(call)), nullptr);
    if (wait) node->runAction(wait);
}

/// A colour layer of the given size at (x, y), added to `parent`.
void addBox(gfx::Node* parent, const gfx::Color4B& color, float width, float height, float x, float y, int z = 0,
            int tag = gfx::Node::INVALID_TAG) {
    gfx::LayerColor* box = gfx::LayerColor::create(color, width, height);
    if (!box) return;
    box->setPosition(x, y);
    parent->addChild(box, z, tag);
}

/// A text line centred at (x, y) in the default UI font, added to `parent`.
void addLabel(gfx::Node* parent, const std::string& text, float size, const gfx::Color3B& color, float x, float y,
              int tag = gfx::Node::INVALID_TAG) {
    cOverlayLabel* label = cOverlayLabel::create(text, CCQ7UILayer::s_defaultFontName, size);
    if (!label) return;
    label->setColor(color);
    label->setPosition(x, y);
    parent->addChild(label, 0, tag);
}

/// Waiting indicator lifetime when nobody hides it, in seconds.
constexpr float kIndicatorLifetime = 17.0f;
/// Reconnect indicator: delay of the story-mode check and of the restart check, in seconds.
constexpr float kReconnectCheckDelay = 3.0f;
constexpr float kReconnectRestartDelay = 60.0f;
/// How long the "network is busy" notice stays, in seconds.
constexpr float kKeyBackNoticeTime = 1.0f;
/// Client version shown by the build information.
constexpr int kClientVersion = 54;

}  // namespace

// True for the two in-game scenes, and there only when neither the play-disconnect login flag nor
// story mode is set. The reconnect code uses it to decide whether the player is sent back to the
// lobby.
bool cSceneManager::isDisconnectBackToLobbyScene(SCENE id) {
    if (id != SCENE_INGAMELOADING && id != SCENE_INGAME) return false;
    return !global()->getIsPlayDisconnectLogin() && !StoryModeServices().IsStoryMode();
}

// --- broadcast ---

void cSceneManager::RecvPacketProcess(char* message, int id, int length) {
    // A zero length is accepted and gives the scripts an empty text. A negative one must stop
    // here, because it is cast to size_t below and would become a huge limit.
    if (!message || length < 0) return;
    if (id == kPingAnswerId) {
        m_pingMessage.OnReceive(message, id, length);
        return;
    }
    cNet* net = cSingleton<cNet>::sharedClass();
    // Each connection is answered separately and only while its check succeeds. The next ping
    // request also starts here, so the ping box is refreshed at the pace of the heartbeats.
    // Neither heartbeats nor ping answers reach the scripts or the scenes.
    if (id == kHeartbeatId) {
        if (net->checkServerScoket()) net->SendCS_HEARTBEAT_RES();
        if (net->checkMasterScoket()) net->SendCM_HEARTBEAT_RES();
        if (m_displayPing) m_pingMessage.ReqPing();
        return;
    }

    // The scripts see the message as text up to its first zero byte (never past its length).
    const size_t textLength = strnlen(message, static_cast<size_t>(length));
    // For the five bytes "AB\0CD" the hooks get the text "AB" but still the length 5, while the
    // OnReceive() calls get the whole buffer.
    const std::string text(message, textLength);
    IScriptServices& scripts = ScriptServices();
    scripts.callHook(kLuaMainFile, "BegineReceive", text, id, length);
    // The order matters to receivers: first the opening hook, then cGlobal, the scene layers, the
    // script receiver, the cube handler and the closing hook. A layer can therefore count on
    // cGlobal having already handled the same packet.
    global()->OnReceive(message, id, length);

    // A receiver may change the registry: walk a retained snapshot, skipping scenes removed meanwhile.
    std::vector<std::pair<int32_t, gfx::RefPtr<gfx::Scene>>> scenes;
    // The RefPtr copies keep each scene alive until the walk ends, even if a layer's handler drops
    // it from the registry.
    if (m_pSceneMap) {
        for (const auto& entry : *m_pSceneMap) scenes.emplace_back(entry.first, gfx::RefPtr<gfx::Scene>(entry.second));
    }
    for (const auto& entry : scenes) {
        if (!m_pSceneMap) break;
        // The lookup by key alone is not enough: an earlier receiver may have put another scene
        // under the same key. Comparing the pointers skips the replaced scene, and the new one
        // does not get this packet.
        auto it = m_pSceneMap->find(entry.first);
        if (it == m_pSceneMap->end() || it->second != entry.second.get()) continue;
        if (cSceneBase* layer = layerOf(entry.second.get())) layer->OnReceive(message, id, length);
    }

    scripts.onReceive(message, id, length);
    feedCubeMessage(message, id, length);
    scripts.callHook(kLuaMainFile, "FinishReceive", text, id, length);
}

// --- waiting indicator ---

void cSceneManager::BuildIndicator(bool show) {
    // Showing is idempotent. A second request leaves the existing indicator and its timer alone,
    // so one shown at second 0 and requested again at second 10 still goes at second 17.
    if (!m_pCurScene) return;
    if (!show) {
        removeBuildIndicator(m_pCurScene);
        return;
    }
    if (dynamic_cast<cLoadingScene*>(m_pCurScene->getChildByTag(kTagWaitingIndicator))) return;
    cLoadingScene* indicator = cLoadingScene::node();
    if (!indicator) return;
    m_pCurScene->addChild(indicator, kZOrderIndicator, kTagWaitingIndicator);
    // An indicator that nobody hides removes itself.
    runDelayed(indicator, kIndicatorLifetime, [indicator]() { indicator->destroyUI(); });
}

// The scene is a parameter, so the indicator can be taken off a scene that is not the current one.
// Null and a scene without an indicator are both accepted.
void cSceneManager::removeBuildIndicator(cSceneBase* scene) {
    if (scene) scene->removeChildByTag(kTagWaitingIndicator, true);
}

// --- reconnect indicator ---

void cSceneManager::SetShowReconnectIndicator() {
    _BuildShowReconnectIndicator(kReconnectCheckDelay, kReconnectRestartDelay);
}

// Shows the indicator or, if it is already there, restarts its timers. With the default delays, a
// second call at second 50 moves the restart check from second 60 to second 110.
void cSceneManager::_BuildShowReconnectIndicator(float reconnectCheckDelay, float restartDelay) {
    if (!m_pCurScene) return;
    auto* indicator = dynamic_cast<cReconnectIndicatorScene*>(m_pCurScene->getChildByTag(kTagReconnectIndicator));
    if (indicator) {
        // Without this the old checks would stay queued and fire next to the new ones.
        indicator->stopAllActions();
    } else {
        indicator = cReconnectIndicatorScene::node();
        if (!indicator) return;
        m_pCurScene->addChild(indicator, kZOrderIndicator, kTagReconnectIndicator);
    }
    if (StoryModeServices().IsStoryMode()) {
        runDelayed(indicator, reconnectCheckDelay, [indicator]() { indicator->CheckReconnect(); });
    }
    runDelayed(indicator, restartDelay, [indicator]() { indicator->CheckRestart(); });
}

// Returns whether the current scene had an indicator. If it had, _BuildHideReconnectIndicator()
// does the rest. Otherwise a successful reconnect only resets the ping measurement and, for an
// interrupted game, reserves the change to the lobby.
bool cSceneManager::SetHideReconnectIndicator(float delay, bool reconnected) {
    // An answer the shop waited for may be lost with the connection.
    if (reconnected) ShopServices().gachaOnReconnected();
    if (!m_pCurScene) return false;
    if (m_pCurScene->getChildByTag(kTagReconnectIndicator)) {
        _BuildHideReconnectIndicator(delay, reconnected);
        return true;
    }
    if (reconnected) {
        m_pingMessage.Reset();
        if (isDisconnectBackToLobbyScene(m_pCurScene->getSceneID())) ReserveChangeScene(SCENE_LOBBY, delay);
    }
    return false;
}

void cSceneManager::_BuildHideReconnectIndicator(float delay, bool reconnected) {
    if (!m_pCurScene) return;
    // The calls below run scene and service code that may replace the current scene. The reference
    // keeps this one alive to the end, and `id` stays the scene the reconnect began in.
    gfx::RefPtr<cSceneBase> scene(m_pCurScene);
    const SCENE id = scene->getSceneID();
    if (reconnected) ItemServices().chestRevealOnReconnect(reconnected);
    if (reconnected) {
        ShopServices().releaseRotationPopupAfterReconnect();
        ItemServices().releaseMileageItemBuyPopupAfterReconnect();
    }

    gfx::Node* shown = scene->getChildByTag(kTagReconnectIndicator);
    if (!shown) {
        if (reconnected && isDisconnectBackToLobbyScene(id)) ReserveChangeScene(SCENE_LOBBY, delay);
        return;
    }
    // Cancels the pending reconnect and restart checks, which must not fire once the outcome is
    // known.
    shown->stopAllActions();
    // With a delay the result is stored on the indicator and its HideIndicator() is scheduled. The
    // removal and the refresh steps below are not run in this pass.
    if (delay > 0.0f) {
        auto* indicator = dynamic_cast<cReconnectIndicatorScene*>(shown);
        if (indicator) {
            indicator->setReconnected(reconnected);
            runDelayed(indicator, delay, [indicator]() { indicator->HideIndicator(); });
            return;
        }
        // Not an indicator that can hide itself later: it goes now.
    }
    scene->removeChildByTag(kTagReconnectIndicator, true);
    // A failed reconnect ends with the indicator gone. The refreshes and scene changes below need
    // a working connection.
    if (!reconnected) return;

    scene->ReconnectAfterProcess();
    // The comparison relies on the order of the SCENE values: scenes up to the login are left out,
    // as are loading, game and result.
    if (id > SCENE_LOGIN && id != SCENE_INGAMELOADING && id != SCENE_INGAME && id != SCENE_GAMERESULT) {
        SocialServices().reconnect();
    }
    scene->refreshAll(VantorDataPlayerInfoLevel, nullptr);
    if (cQ7UiLayer* topBar = LobbyServices().topBarOf(scene->getChildByTag(kTagTopNavigationBar))) {
        topBar->refreshAll(VantorDataAll, nullptr);
    }
    // The lobby must be stored as the target before the next call, which takes no scene of its
    // own.
    if (isDisconnectBackToLobbyScene(id)) setReserveChangeSceneID(SCENE_LOBBY);
    ReserveChangeSceneNoneParameter();
    if (StoryModeServices().IsStoryMode()) StoryModeServices().SetStoryModeReconnect(true);
    ItemServices().refreshMagicBeanLayer();
    if (id >= SCENE_LOBBY) global()->UpdateWaitingInAppPurchase();
}

// --- Back-key notice ---

void cSceneManager::ShowKeyBackNotice() {
    // One notice at a time: further presses are ignored while it is up and do not extend its
    // second.
    if (!m_pCurScene || m_pCurScene->getChildByTag(kTagKeyBackNotice)) return;
    CCQ7ResizablePopupEx* notice =
        CCQ7ResizablePopupEx::simplePopup("spr/pop_common.q7spr", "Msg_NetworkIsBusy", false, 3);
    if (!notice) return;
    const std::string text = cSingleton<cStringTable>::sharedClass()->getText("s4100");
    notice->resizeWithText(text.c_str(), nullptr);
    notice->adjustUINodeToPivot(true);
    notice->setIsTouchEnabled(false);
    // The callback captures the manager, not the notice, so it goes through the m_life guard.
    // CloseKeyBackNotice() then finds the notice by its tag and does nothing if it is no longer
    // there.
    runDelayed(notice, kKeyBackNoticeTime, m_life.guard([this]() { CloseKeyBackNotice(); }));
    m_pCurScene->addChild(notice, kZOrderIndicator, kTagKeyBackNotice);
}

void cSceneManager::CloseKeyBackNotice() {
    if (!m_pCurScene) return;
    if (auto* notice = dynamic_cast<CCQ7ResizablePopupEx*>(m_pCurScene->getChildByTag(kTagKeyBackNotice))) {
        notice->closePopup(nullptr);
    }
}

// --- ping box ---

void cSceneManager::DisplayPing(bool on) {
    // In scenes up to SCENE_PATCH the request is dropped before the flag is stored, so the earlier
    // setting stays in force.
    if (!m_pCurScene || m_pCurScene->getSceneID() <= SCENE_PATCH) return;
    m_displayPing = on;
    if (!on) return;  // an existing box stays until the scene ends
    if (!global()->getenablePingCheck()) return;
    if (!cSingleton<cNet>::sharedClass()->checkServerScoket()) {
        // Without a server connection a box would show an outdated value, so an existing one is
        // removed. The flag stays on, and a later call can build the box again.
        m_pCurScene->removeChildByTag(kTagPingBox, true);
        return;
    }
    if (m_pCurScene->getChildByTag(kTagPingBox)) return;

    // All sizes follow the window width. At 1400 the box is 200 wide and 49 high (70 * 0.7), its
    // left edge is at 1200, and the upper stripe starts at 47.
    const float w = gfx::Director::getInstance()->getLogicalWindowSize().width;
    const float boxWidth = w / 7.0f;
    const float boxHeight = (w / 20.0f) * 0.7f;
    gfx::LayerColor* box = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 128), boxWidth, boxHeight);
    if (!box) return;
    box->setPosition(w - boxWidth, 0.0f);
    const gfx::Color4B stripe(192, 192, 255, 128);
    addBox(box, stripe, boxWidth + 2.0f, 2.0f, -1.0f, 0.0f);
    addBox(box, stripe, boxWidth + 2.0f, 2.0f, -1.0f, boxHeight - 2.0f);
    cStringTable* strings = cSingleton<cStringTable>::sharedClass();
    float fontSize = w / 55.0f;
    if (strings->getTableData("in1337")) {
        // The table entry wins over the computed size only if it is positive. Text that is not a
        // number is read as 0 and keeps w / 55.
        const float tableSize = std::strtof(strings->getText("in1337").c_str(), nullptr);  // inf, not UB, when huge
        if (tableSize > 0.0f) fontSize = tableSize;
    }
    addLabel(box, "test...", fontSize, gfx::Color3B::WHITE, boxWidth / 2.0f, boxHeight / 2.0f, kTagPingLabel);
    m_pCurScene->addChild(box, kZOrderPingBox, kTagPingBox);
    // Requested after the box is attached, because onChangePingValue() looks the label up in the
    // scene and drops a value for which it finds none.
    m_pingMessage.ReqPing();
}

void cSceneManager::onChangePingValue(int milliseconds) {
    if (!m_pCurScene || m_pCurScene->getSceneID() <= SCENE_PATCH || !m_displayPing) return;
    gfx::Node* box = m_pCurScene->getChildByTag(kTagPingBox);
    if (!box) return;
    auto* label = dynamic_cast<cOverlayLabel*>(box->getChildByTag(kTagPingLabel));
    if (!label) return;
    char text[32];
    // The width of 4 pads short values: 45 gives "P:  45". The longest int also fits in the 32
    // bytes.
    std::snprintf(text, sizeof(text), "P:%4d", milliseconds);
    label->setString(text);
}

// --- build information ---

void cSceneManager::AddBuildInfo() {
    if (!m_pCurScene || m_pCurScene->getSceneID() <= SCENE_PATCH) return;
    // The box is rebuilt on each call, so build number, zone and language state are read afresh.
    m_pCurScene->removeChildByTag(kTagBuildInfo, true);
    // Two values of -1 mean that the versions have not been read yet. Afterwards the stored pair
    // is reused, so a version that changes later does not show here.
    if (m_debuginfo[0] == -1 && m_debuginfo[1] == -1) {
        m_debuginfo[0] = PatchManager::ReadVersion(1, "");
        m_debuginfo[1] = PatchManager::ReadVersion(2, "");
    }

    const float w = gfx::Director::getInstance()->getLogicalWindowSize().width;
    const float boxWidth = w / 7.0f;
    const float h = w / 20.0f;
    gfx::LayerColor* box = gfx::LayerColor::create(gfx::Color4B(255, 255, 0, 128), boxWidth, h);
    if (!box) return;
    box->setPosition(0.0f, 0.0f);
    const gfx::Color4B white(255, 255, 255, 255);
    // White edges along the top and the right side. The box sits in the lower left corner of the
    // window, so the other two sides need none.
    addBox(box, white, boxWidth + 5.0f, 5.0f, 0.0f, h);
    addBox(box, white, 6.0f, h + 5.0f, boxWidth, 0.0f);

    char line[128];
    const int build = global()->getBuildVersion();
    if (build < 0) {
        std::snprintf(line, sizeof(line), " : ?? (v%d) ", kClientVersion);
    } else {
        std::snprintf(line, sizeof(line), " : %d (v%d) ", build, kClientVersion);
    }
    const std::string zoneLine = cSingleton<cZoneManager>::sharedClass()->getZoneString() + line;

    std::string cdnLine = "CDN : ";
    // The second version appears only when a language pack path is set. Versions 31 and 7 then
    // give "CDN : 31 / 7", otherwise "CDN : 31".
    if (m_debuginfo[0] <= 0 && m_debuginfo[1] <= 0) {
        cdnLine += "??";
    } else if (!cSingleton<CLocalizeManager>::sharedClass()->GetLanguagePackPath().empty()) {
        std::snprintf(line, sizeof(line), "%d / %d", m_debuginfo[0], m_debuginfo[1]);
        cdnLine += line;
    } else {
        std::snprintf(line, sizeof(line), "%d", m_debuginfo[0]);
        cdnLine += line;
    }
    const float fontSize = w / 55.0f;
    // The two lines sit h / 4.5 above and below the middle. For a height of 90 that is 65 and 25.
    addLabel(box, zoneLine, fontSize, gfx::Color3B::BLACK, boxWidth / 2.0f, h / 2.0f + h / 4.5f);
    addLabel(box, cdnLine, fontSize, gfx::Color3B::BLACK, boxWidth / 2.0f, h / 2.0f - h / 4.5f);
    m_pCurScene->addChild(box, kZOrderBuildInfo, kTagBuildInfo);
}

// --- scene-start message ---

void cSceneManager::StartSceneMessage() {
    cGlobal* state = global();
    if (state->getStartSceneMessage() == eSTARTSCENE_MESSAGE_TYPE_RPLIMIT) {
        cMessageBox::ShowMessageBox(0, "mg5784", "mg2065");
    }
    // Reset whatever the type was, so a message appears at one scene start and not again at the
    // next.
    state->setStartSceneMessage(eSTARTSCENE_MESSAGE_TYPE_NONE);
}
