// @file The login scene.
#include "lobby/cLoginScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clan/cClanManager.h"
#include "core/cDevice.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "ingame/scene/cInGameLoadingScene.h"
#include "host/engine/Actions.h"
#include "items/cCubeMessage.h"
#include "lobby/cLobbyLeftMenu.h"
#include "net/CCommMsg.h"
#include "net/MsgClasses_Field.h"
#include "net/cConnectionMessageBox.h"
#include "net/cNet.h"
#include "net/cStaticScheduler.h"
#include "platform/AchievementManager.h"
#include "platform/TovikLogAPI.h"
#include "platform/cIAPManager.h"
#include "platform/cKZConfig.h"
#include "platform/cKZFacebook.h"
#include "platform/cKZUIView.h"
#include "script/CScriptMgr.h"
#include "shop/smartPurchasingGuidance.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "data/cBookMarkFriendInfo.h"
#include "social/cMailBox.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Runs the login from the master server to the lobby or character creation. The chain is driven by
// answers: the master's version leads to a destination request, the destination to the game
// server, its version to a question about a running match, and that answer to the login itself. An
// accepted login fills the global state, and half a second later the scene starts to accept a tap.
// Handlers also cope with another scene being shown, as in a reconnect during a match, so
// scene-specific steps test the current scene. Delayed steps are tagged actions, stopped by tag
// before being started again.
constexpr const char* kLoadingFile = "spr/Loading.q7spr";
constexpr int kEffectTap = 7;
constexpr int kPadConfirmKey = 1004;
constexpr size_t kPlayerBlockSize = 2644;
// These offsets count bytes from the start of the player block and adjoin: two bytes at 2595, two
// at 2597, then one at 2599, all inside the 2644-byte block.
constexpr size_t kGroupNumberAt = 2595;
constexpr size_t kChannelNumberAt = 2597;
constexpr size_t kPlayDisconnectLoginAt = 2599;

/// Copies at most `max` bytes of `text` into a NUL-padded field of `size` bytes.
void fill(char* field, size_t size, const std::string& text, size_t max) {
    // Clearing first supplies the padding and the closing NUL, since the copy stops at size - 1.
    // An 8-byte text with max 10 in a 5-byte field keeps 4 bytes. The field must have at least one
    // byte, or size - 1 would wrap around.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min({text.size(), max, size - 1}));
}

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cNet* net() { return cSingleton<cNet>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::sharedClass(); }

// Both limits are inclusive, so a server whose minimum and maximum both equal kClientVersion
// accepts this client.
bool versionAccepted(int32_t minimum, int32_t maximum) {
    return minimum <= cLoginScene::kClientVersion && cLoginScene::kClientVersion <= maximum;
}

/// The messages of the login, each with the whole body it needs.
class CSC_VERSION : public CFieldMsg<WInt32, WInt32> {};
class CSC_DESTSERVER : public CFieldMsg<WInt32, Ms_DestServerInfo> {};
class CSC_MAPKIND : public CFieldMsg<WInt32, WInt32> {};

}  // namespace

// Static, so it outlives any one scene object. Message 25191 sets it and checkLastLoginPacket
// polls it; init and StartScene clear it so that an earlier login cannot end the wait of a new
// one.
bool cLoginScene::RevLastLoingPacket = false;

bool cLoginScene::init() {
    if (!cSceneBase::init()) return false;
    RevLastLoingPacket = false;
    // Set here and not in StartScene, so starting the same scene object again does not count as a
    // first login. The first accepted login clears it.
    m_firstLogin = true;
    return true;
}

void cLoginScene::StartScene() {
    RevLastLoingPacket = false;
    if (cPreLoadManager* preload = cSingleton<cPreLoadManager>::getInstance()) preload->purgeAllPreLoadData();
    cLobbyLeftMenu::s_isOpen = true;
    buildBaseUI(kLoadingFile, "BG", false, false, false, nullptr);
    cUtil::CancelNotifications();
    struct Child {
        int tag;
        int z;
        const char* scene;
    };
    static const Child kChildren[] = {{kTagButtons, 6, "next_button"}, {kTagLogo, 1, "Logo_Y4"},
                                      {kTagLogoMaker, 2, "Logo_vantor"}, {kTagCopyright, 3, "copyright"},
                                      {kTagVersion, 4, "version"},       {kTagTitle, 5, "Title"},
                                      {kTagConnecting, 7, "Connecting"}};
    for (const Child& child : kChildren) {
        // Removing the child before adding it again keeps a restarted scene from stacking a second
        // layer under the same tag.
        removeChildByTag(child.tag, true);
        if (CCQ7UILayer* layer = CCQ7UILayer::simpleUI(kLoadingFile, child.scene)) addChild(layer, child.z, child.tag);
    }
    if (CCQ7UILayer* layer = buttons()) {
        layer->setCommandTarget(this, &cLoginScene::OnCommand);
        // The buttons stay hidden while connecting. updateBtnState picks which of them to show
        // once the login is accepted.
        showButton("<btn>close", false);
        showButton("<btn>guest", false);
        showButton("<btn>facebook", false);
    }
    m_waitTouch = false;
    // Connecting comes last because updateConnect writes into the kTagConnecting layer created
    // above.
    startConnect();
}

void cLoginScene::EndScene() {
    cSceneBase::EndScene();
    for (int tag = 281; tag <= 291; ++tag) removeChildByTag(tag, true);
}

void cLoginScene::startConnect() {
    removeChildByTag(kTagVersion, true);
    // Queued popups are dropped before connecting, so none left from an earlier scene is shown
    // over the login.
    if (cPopUpManager* queue = cSingleton<cPopUpManager>::getInstance()) queue->removeAllPopup();
    connectMasterServer();
}

void cLoginScene::connectMasterServer() {
    updateConnect(7);
    const cServerState* server = cSingleton<cZoneManager>::sharedClass()->getServerState();
    // Without a server state there is no address to use, so the attempt ends in a message box
    // instead of a connection.
    if (!server) {
        net()->ShowMessageBoxDisconnect(0, 8);
        return;
    }
    net()->connectToMaster(server->getIP().c_str(), static_cast<unsigned short>(server->getPort()));
}

void cLoginScene::loginMasterServer() {
    cGlobal* state = global();
    // The builder refuses an over-long id or country with "gs1203" and closes the master socket.
    net()->SendMS_ASK_DESTSERVERINFO(state->getLoginType(), state->getloginUUID().c_str(), 0,
                                     state->getCountry().c_str(), cSingleton<cZoneManager>::sharedClass()->getServerNum());
}

void cLoginScene::connectGameServer() {
    updateConnect(4);
    const Ms_DestServerInfo* dest = global()->getGameServerInfo();
    // The record is stored by onDestination. Until that has happened there is no address and the
    // call does nothing beyond changing the status text.
    if (!dest) return;
    // The address is a fixed array that may be filled to its last byte without a NUL, so the
    // length is bounded by the array size.
    const std::string host(dest->IP, strnlen(dest->IP, sizeof(dest->IP)));
    net()->connectToGameServer(host.c_str(), dest->Port);
}

void cLoginScene::loginGameServer(int withdrawRollback) {
    cGlobal* state = global();
    ASK_LOGININFO_VELMORA login;
    // Zeroing the whole record gives defined values to whatever is not assigned below, including
    // the four server fields when no destination is stored.
    std::memset(&login, 0, sizeof(login));
    login.IAPType = cUtil::GetIAPType();
    login.snsType = state->getLoginType();
    // The last argument caps the text at 64 bytes, and fill also keeps it below the field size, so
    // an over-long value is cut rather than refused. The same holds for the other text fields
    // here.
    fill(login.snsUID, sizeof(login.snsUID), state->getloginUUID(), 64);
    if (const Ms_DestServerInfo* dest = state->getGameServerInfo()) {
        login.SeqNo = dest->SeqNo;
        login.GroupNo = dest->GroupNo;
        login.ChanNo = dest->ChanNo;
        login.SNum = dest->SNum;
    }
    login.nWithDrawal_rollback = withdrawRollback;
    login.nVersion = kClientVersion;
    fill(login.reqStr, sizeof(login.reqStr), state->getAccessToken(), 1024);
    fill(login.Nation, sizeof(login.Nation), state->getCountry(), 4);
    fill(login.Language, sizeof(login.Language), cDevice::GetLanguage(), 4);
    std::string language;
    if (CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance()) language = localize->getLanguage();
    fill(login.LanguagePackCode, sizeof(login.LanguagePackCode), language, 6);
    login.isGetNationFromDevice = 1;
    fill(login.LanguageCD, sizeof(login.LanguageCD), cDevice::GetLocale(), 10);
    fill(login.SDKVersion, sizeof(login.SDKVersion), cKZConfig::getSDKVersion(), 16);
    fill(login.GameVersion, sizeof(login.GameVersion), cUtil::getAppVersion(), 16);
    fill(login.TimeZone, sizeof(login.TimeZone), cKZConfig::getTimeZone(), 10);
    login.nGMTsecond = cKZConfig::getTimeZoneNum();
    fill(login.Region, sizeof(login.Region), state->getRegion(), 50);
    login.nGameCode = cSingleton<cZoneManager>::sharedClass()->getServerNum();
    fill(login.clientSDKAddr, sizeof(login.clientSDKAddr), cKZConfig::getClientIP(), 65);
    fill(login.countryCode, sizeof(login.countryCode), state->getCountry(), 4);
    fill(login.joinedCountryCode, sizeof(login.joinedCountryCode), state->getJoinedCountry(), 4);
    fill(login.platformADID, sizeof(login.platformADID), cKZConfig::getPlatformADID(), 100);
    fill(login.uDID, sizeof(login.uDID), cKZConfig::getKZDeviceKey(), 40);
    net()->SendCS_ASK_LOGIN(&login);
    TovikLogAPI::getInstance()->LoadingEnd(TovikLogAPI::NowSeconds(), "");
    // Cleared after the login has been sent. onRunningGame sets this flag when a match is running,
    // so its branches that call this function directly return with it false again.
    state->setIsPlaydisconnect(false);
}

void cLoginScene::updateConnect(int step) {
    static const char* const kStepTexts[] = {"s1552", "s1551", "s1539", "s1555", "s1544", "s2148"};
    // The previous step is remembered because step 8 opens an alert, and repeating step 8 must not
    // open a second one.
    const int before = m_connectState;
    m_connectState = step;
    auto* layer = dynamic_cast<CCQ7UILayer*>(getChildByTag(kTagConnecting));
    CCQ7Font* text = layer ? layer->getControlAsCCQ7Font("<text>state") : nullptr;
    if (step == 0) {
        if (text) text->setText("");
    } else if (step == 1) {
        if (layer) layer->setVisible(false);
        showButton("<btn>close", true);
    } else if (step >= 2 && step <= 7) {
        if (layer) {
            layer->setVisible(true);
            // Steps 2 to 7 map to entries 0 to 5: step 4 shows "s1539" and step 7 shows "s2148". A
            // new step in this range needs its own entry in the table.
            if (text) text->setText(cSingleton<cStringTable>::sharedClass()->getText(kStepTexts[step - 2]).c_str());
        }
    } else if (step == 8 && before != 8) {
        CCQ7PopupEx* alert = CCQ7PopupEx::simplePopup("spr/pop_common.q7spr", "server_alert_ingame", false, 3);
        cUiPopupLayer* popups = getPopupLayer();
        if (alert && popups) {
            if (CCQ7Font* alertText = alert->getControlAsCCQ7Font("<text>text")) {
                alertText->setText(cSingleton<cStringTable>::sharedClass()->getText("s2222").c_str());
            }
            // The alert is added only if both it and the popup layer exist; m_connectState becomes
            // 8 either way.
            popups->addChild(alert);
        }
    }
}

void cLoginScene::endConnect() {
    updateConnect(5);
    // This wait uses the tag one below kTagNextSceneAction, so it and the action of
    // runNextSceneAction can run side by side without stopping each other.
    stopActionByTag(kTagNextSceneAction - 1);
    gfx::Sequence* wait = gfx::Sequence::create(gfx::DelayTime::create(0.5f),
                                                gfx::CallFunc::create([this]() { waitTouch(); }), nullptr);
    if (!wait) return;
    wait->setTag(kTagNextSceneAction - 1);
    runAction(wait);
}

void cLoginScene::waitTouch() {
    cOption* option = global()->getOption();
    if (option && option->getAppRuncount() > 1) cKZUIView::showPromotionView(1);
    removeChildByTag(kTagConnecting, true);
    // From here on onNextScene and the pad key are accepted. Before this point both ignore the
    // player.
    m_waitTouch = true;
}

void cLoginScene::updateBtnState() {
    // Bit 1 is set by onAcceptLogin. Before that the player's data is not filled in, so the
    // buttons are left as they are.
    if (!(m_loginFlags & 1)) return;
    cGlobal* state = global();
    cPlayer* me = state->GetMyPlayerInfo();
    // A coppa value of 1 blocks moving on. onAcceptLogin replaces 1 with 2 or 3 before it calls
    // this function, so the value no longer blocks at that point.
    const bool open = !me || me->UI.OPTION.coppa != 1;
    const bool social = (m_loginFlags & 2) != 0;
    cOption* option = state->getOption();
    const bool under13 = option && option->isChildChatLock();
    const bool socialAccount = !state->getGoogleplusID().empty() || !state->getGamecenterID().empty();
    bool guestShown;
    // With a character and a social account or child lock, the scene moves on by itself after half
    // a second, unless such an action is already pending. A plain guest with a character falls to
    // the other branch and gets the guest and facebook buttons.
    if (!getActionByTag(kTagNextSceneAction) && state->getIsCreateCharacter() &&
        (social || socialAccount || under13)) {
        if (open) runNextSceneAction(0.5f);
        guestShown = false;
    } else {
        guestShown = open && !social && !under13;
    }
    showButton("<btn>guest", guestShown);
    showButton("<btn>facebook", guestShown);
    // The close button is the opposite of the guest button, so exactly one of the two is meant to
    // be visible, which onPadKeyState relies on.
    showButton("<btn>close", !guestShown);
}

void cLoginScene::runNextSceneAction(float seconds) {
    // Stopping the earlier action leaves at most one pending change of scene, so repeated taps do
    // not add up.
    stopActionByTag(kTagNextSceneAction);
    gfx::Sequence* wait = gfx::Sequence::create(gfx::DelayTime::create(seconds),
                                                gfx::CallFunc::create([this]() { onNextScene(); }), nullptr);
    if (!wait) return;
    wait->setTag(kTagNextSceneAction);
    runAction(wait);
}

void cLoginScene::onNextScene() {
    gfx::Node* popups = getPopupLayer();
    // While a popup is open the move is put off and tried again every second, until the popup
    // layer is empty.
    if (popups && popups->getChildrenCount() > 0) {
        runNextSceneAction(1.0f);
        return;
    }
    if (!m_waitTouch) return;
    // Cleared before anything else so that a second tap or the delayed action cannot start the
    // game twice. A lost login then ends in a message box.
    m_waitTouch = false;
    if (!global()->getIsLogin()) {
        net()->ShowMessageBoxDisconnect(0, 7);
        return;
    }
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kEffectTap, false);
    startGame(true);
}

void cLoginScene::startGame(bool tapped) {
    cGlobal* state = global();
    const std::string world = state->getSendWorld();
    if (!world.empty()) {
        net()->SendCS_SET_WORLD(world.c_str(), state->getJoinedCountry().c_str(), state->getAccessToken().c_str());
        // Emptying the stored world makes this a one-time message: the next call finds an empty
        // string and sends nothing.
        state->setSendWorld("");
    }
    // Players with a character wait for the last login packet before the lobby. The others go
    // straight to character creation without that wait.
    if (state->getIsCreateCharacter()) {
        if (tapped) {
            cKZUIView::showPromotionView(2);
            if (state->getAutoShowNotice()) cKZUIView::showNoticeView(1, false);
        }
        checkLastLoginPacket(0);
    } else {
        TovikLogAPI::getInstance()->SignUp();
        scenes()->ChangeScene(SCENE_CHARCREATE);
    }
}

void cLoginScene::checkLastLoginPacket(int checks) {
    // The wait ends when the packet has come or the checks run out, and the lobby opens in both
    // cases. Counting starts at 0 and the test is "greater than", so a limit of 3 would allow four
    // delays, for checks 0 to 3.
    if (RevLastLoingPacket || checks > kLastPacketChecks) {
        scenes()->BuildIndicator(false);
        scenes()->ChangeScene(SCENE_LOBBY);
        return;
    }
    scenes()->BuildIndicator(true);
    stopActionByTag(kTagLastPacketAction);
    gfx::Sequence* wait =
        gfx::Sequence::create(gfx::DelayTime::create(kLastPacketDelay),
                              gfx::CallFunc::create([this, checks]() { checkLastLoginPacket(checks + 1); }), nullptr);
    if (!wait) return;
    wait->setTag(kTagLastPacketAction);
    runAction(wait);
}

void cLoginScene::OnCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kEffectTap, false);
    // A null command becomes an empty name, which matches no button. The script is told only about
    // real commands.
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (CScriptMgr* scripts = CScriptMgr::getInstance(); scripts && command) scripts->onCommand(name.c_str());
    if (name == "<btn>facebook") {
        cOption* option = global()->getOption();
        // An account already linked to Facebook, or one under the child chat lock, gets a notice
        // and no connection is started.
        if (!global()->getFacebookID().empty() || (option && option->isChildChatLock())) {
            cUtil::ShowNoticeMessage("mg11216");
        } else {
            net()->SendCS_KEEPTIME_EXPAND();
            cKZFacebook::connect(0);
        }
    } else if (name == "<btn>close" || name == "<btn>guest") {
        onNextScene();
    }
}

bool cLoginScene::onPadKeyState(int key, bool pressed, float) {
    // Acts on release of the confirm key, and only once waitTouch has run. Every path returns
    // true, whatever the key.
    if (!m_waitTouch || pressed || key != kPadConfirmKey) return true;
    CCQ7UILayer* layer = buttons();
    if (!layer) return true;
    for (const char* name : {"<btn>close", "<btn>guest"}) {
        gfx::Node* button = layer->getControl(name);
        if (!button || !button->isVisible()) continue;
        const gfx::Rect box = button->getBoundingBox();
        // The bounding box is in the parent's coordinates, so its centre is converted to world
        // space before the touch is faked there. The press then goes through the same route as a
        // finger on the button.
        const gfx::Vec2 centre = button->getParent()
                                     ? button->getParent()->convertToWorldSpace(gfx::Vec2(box.getMidX(), box.getMidY()))
                                     : gfx::Vec2(box.getMidX(), box.getMidY());
        cUtil::MakeFakeTouchMessage(centre.x, centre.y, 0);
        // Only the first visible button is pressed, so one key release makes one touch.
        break;
    }
    return true;
}

void cLoginScene::ChangeBGM() {
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    sound->StopBGM();
    sound->PlayBGM(1, true, true, true);
}

CCQ7UILayer* cLoginScene::buttons() const { return dynamic_cast<CCQ7UILayer*>(getChildByTag(kTagButtons)); }

void cLoginScene::showButton(const char* name, bool shown) const {
    // A missing layer or control is skipped, so callers may name a button without checking that
    // the layout loaded.
    CCQ7UILayer* layer = buttons();
    if (gfx::Node* button = layer ? layer->getControl(name) : nullptr) button->setVisible(shown);
}

// --- messages ---

void cLoginScene::OnReceive(char* message, int id, int length) {
    switch (id) {
        case 4000:
            onVersion(message, length);
            break;
        case 16000:
            onDestination(message, length);
            break;
        case 6000:
            onGameVersion(message, length);
            break;
        case 16004:
            onRunningGame(message, length);
            break;
        case 16006:
            onAcceptLogin(message, length);
            break;
        case 19013:
            if (cOption* option = global()->getOption()) {
                option->setFirstGuide(true);
                option->setVideoGuide(true);
            }
            // This answer marks the player as having no character, which makes startGame choose
            // character creation.
            global()->setIsCreateCharacter(false);
            break;
        case 25030: {
            CFieldMsg<WInt64> time;
            if (time.Get(message, length)) global()->setServerTime(*time.Field<0>());
            break;
        }
        case 25069:
            global()->updateMyPlayerFacebookInfo();
            // The friend list is requested only after an accepted login; before that just the
            // local Facebook data is updated.
            if (global()->getIsLogin()) {
                cKZFacebook::updateScene();
                cKZFacebook::getFriendList();
            }
            break;
        case 25070:
            global()->updateMyPlayerFacebookInfo();
            if (scenes()->getCurSceneID() != SCENE_LOBBY) cKZFacebook::updateScene();
            net()->SendCS_ASK_FRIEND_LIST();
            break;
        case 25095:
            scenes()->SetHideReconnectIndicator(0, true);
            break;
        case 25191:
            // Ends the polling in checkLastLoginPacket at its next check, not at once.
            RevLastLoingPacket = true;
            break;
        default:
            break;
    }
}

void cLoginScene::onVersion(char* message, int length) {
    CSC_VERSION version;
    if (!version.Get(message, length)) return;
    if (!versionAccepted(*version.Field<0>(), *version.Field<1>())) {
        // A refused version closes the master socket first, so the login cannot go on behind the
        // message box.
        net()->closeMasterServerSocket();
        cConnectionMessageBox::ShowMessageBoxNewVersion(cNewVersionMessagePopup::CompulsorySetting);
        return;
    }
    // The optional update is offered only while this scene is shown. In any other scene the login
    // continues without asking, even if the build is older than the encouraged one.
    if (scenes()->getCurScene() == this && global()->getBuildVersion() < global()->getEncourageVersion()) {
        cConnectionMessageBox::ShowMessageBoxNewVersion(cNewVersionMessagePopup::ChoiceSetting);
        return;
    }
    loginMasterServer();
}

void cLoginScene::onDestination(char* message, int length) {
    CSC_DESTSERVER answer;
    if (!answer.Get(message, length)) return;
    const int result = *answer.Field<0>();
    switch (result) {
        case 0: {
            updateConnect(4);
            // The old destination is cleared before the new one is stored. The new record is
            // allocated here and handed over as a pointer, so it must not be deleted in this
            // function; connectGameServer reads it back.
            global()->ClearGameServerInfo();
            auto* dest = new Ms_DestServerInfo;
            std::memcpy(dest, answer.Field<1>(), sizeof(*dest));
            global()->setGameServerInfo(dest);
            TovikLogAPI::getInstance()->setPCSeq(dest->SeqNo);
            connectGameServer();
            break;
        }
        case 1:
        case 2:
        case 5:
        case 6:
        case 7:
        case 8: {
            // Results 5, 6 and 7 share the text "s1963", while 1, 2 and 8 have their own. Each of
            // these refusals also closes the master socket.
            const char* text = result == 1 ? "s1960" : result == 2 ? "s1961" : result == 8 ? "mg4110" : "s1963";
            cConnectionMessageBox::ShowMessageBoxErrorDisconnect(text, "mg3822");
            net()->closeMasterServerSocket();
            break;
        }
        case 3:
            cConnectionMessageBox::ShowMessageBoxDoubleConnection();
            break;
        default:
            // Any other result takes down the indicator of request 16000 and returns to the intro
            // scene.
            net()->HideIndicator(16000);
            scenes()->ChangeScene(SCENE_INTRO);
            break;
    }
}

void cLoginScene::onGameVersion(char* message, int length) {
    CFieldMsg<WInt32, WInt32> version;
    if (!version.Get(message, length)) return;
    // The game server has answered, so the master connection has done its work. It is closed even
    // if the version is then refused.
    net()->closeMasterServerSocket();
    if (!versionAccepted(*version.Field<0>(), *version.Field<1>())) {
        net()->closeGameServerSocket();
        cConnectionMessageBox::ShowMessageBoxNewVersion(cNewVersionMessagePopup::CompulsorySetting);
        return;
    }
    cGlobal* state = global();
    if (state->getIsGameServerMove()) {
        // Cleared before the move request is sent, so a later connection takes the ordinary path
        // through the map question.
        state->setIsGameServerMove(false);
        const CONNECT_MOVECHANINFO move = state->GetGameServerMoveInfo();
        net()->SendCS_CONNECT_MOVECHAN(&move);
    } else {
        net()->SendCS_ASK_MAPKIND(state->getLoginType(), state->getloginUUID().c_str());
    }
}

void cLoginScene::onRunningGame(char* message, int length) {
    CSC_MAPKIND answer;
    if (!answer.Get(message, length)) return;
    const int mapKind = *answer.Field<0>();
    const int observe = *answer.Field<1>();
    CScriptMgr* scripts = CScriptMgr::getInstance();
    const bool tutorial = scripts && scripts->isTutorialRunning();
    const bool story = STORYMODE::IsStoryMode();
    const SCENE current = scenes()->getCurSceneID();
    cRoom* room = cSingleton<cRoom>::sharedClass();
    // A map kind of -1 stands for no match to return to: the login is sent at once, and a player
    // still in a game or its loading scene goes to the lobby. Story mode and a running tutorial
    // keep both their room and their scene.
    if (mapKind == -1) {
        loginGameServer(0);
        if (!tutorial && !story) room->initialize();
        if ((current == SCENE_INGAME || current == SCENE_INGAMELOADING) && !story && !tutorial) {
            scenes()->ChangeScene(SCENE_LOBBY);
        }
        return;
    }
    global()->setIsPlaydisconnect(true);
    // The map kind is stored before the branches, so the room already holds it when the loading
    // scene is entered.
    room->getRoomInfo()->mapKind = mapKind;
    if (observe > 0) {
        room->setGameObserver(true);
        loginGameServer(0);
    } else if (current == SCENE_INGAME) {
        // The game scene is still up, so only the login is repeated and the scene is left alone.
        loginGameServer(0);
    } else {
        scenes()->ChangeScene(SCENE_INGAMELOADING);
        // The loading scene logs in by itself once its preload ends.
        if (auto* loading = dynamic_cast<cInGameLoadingScene*>(scenes()->GetSceneBase(SCENE_INGAMELOADING)))
            loading->setMatchedReconnect(true);
    }
}

void cLoginScene::onAcceptLogin(char* message, int length) {
    CSC_ACCEPT_LOGIN answer;
    if (!answer.Get(message, length)) return;
    const uint8_t* block = reinterpret_cast<const uint8_t*>(answer.Field<0>());
    USERINFO user;
    // Copied rather than cast, because the message buffer gives no promise of alignment. The
    // numbers below even sit at odd offsets, 2595 and 2597.
    std::memcpy(&user, block, sizeof(user));
    int16_t group = 0;
    int16_t channel = 0;
    std::memcpy(&group, block + kGroupNumberAt, sizeof(group));
    std::memcpy(&channel, block + kChannelNumberAt, sizeof(channel));
    const uint8_t playDisconnectLogin = block[kPlayDisconnectLoginAt];
    _WEEK_DATA week;
    std::memcpy(&week, answer.Field<1>(), sizeof(week));
    const int64_t serverTime = *answer.Field<2>();
    const int64_t spointLimit = *answer.Field<3>();
    const int32_t newLogin = *answer.Field<4>();
    const int32_t utcStandard = *answer.Field<5>();
    const int64_t termOffset = *answer.Field<6>();
    static_assert(kPlayerBlockSize == 2644, "player block");

    cGlobal* state = global();
    // Button states from an earlier login are reset before the new player's data is applied.
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->resetLobbyButtonControlState(-1);
    state->setServerTime(serverTime);
    state->setUtcStandardTime(static_cast<int64_t>(utcStandard));
    state->setTermServerLocaltoUTC(termOffset);
    state->setCumulativeNewLoginTime(serverTime);
    cCubeMessage::DirectCostValue = 100;
    // An empty name together with no experience means that no character has been made. A name
    // alone, or experience alone, leaves the flag as it was.
    if (user.NickName[0] == '\0' && user.exp <= 0) state->setIsCreateCharacter(false);
    state->setNickName(user.nickName());
    state->setIsLogin(true);
    state->setNowGroupNo(group);
    state->setNowChannelNo(channel);
    state->setWeekData(week);
    cUtil::SendWeeklyRankingPush();
    // Bit 1 opens updateBtnState, which this function calls at its very end.
    m_loginFlags |= 1;
    // The player's data must be in place before the level, the options and the experience are read
    // back further down.
    state->SetMyPlayerInfo(&user, nullptr);
    // Only the low 32 bits of the item's id are kept: 0x100000005 becomes 5.
    state->setPickedCardUID(static_cast<int32_t>(user.stCharInfo.ownedItemUID & 0xffffffff));
    state->setLimitAddSPointTime(spointLimit);
    state->setLimitAddSPointIncTime(0);
    state->setNickName(user.nickName());
    state->setIsCumulativeTimeRefresh(false);
    cSingleton<smartPurchasingGuidance>::sharedClass()->loadData();
    // The run count raised here is what waitTouch later compares with 1 before it shows a
    // promotion.
    if (cOption* option = state->getOption()) {
        option->LoadPesterFriend();
        option->AddAppRunCount();
        option->SetIntroLimitCount();
    }
    srand48(static_cast<long>(serverTime));
    if (state->getWithDrawlRollback()) {
        // The flag is cleared before the notice is shown, so the notice appears once for each
        // rollback.
        state->setWithDrawlRollback(false);
        if (cMessageBox* box = cMessageBox::ShowMessageBox(0, "s1887", "mg3822", static_cast<void*>(nullptr))) {
            box->SetBtnText("s1619", nullptr);
        }
    }
    cSingleton<cStaticScheduler>::sharedClass()->Play();
    state->setCurrencyCode(cIAPManager::GetCurrencyCodeToProductID(""));
    cIAPManager::GetRemainTransactions();
    cIAPManager::GetSkuList();
    if (cDataFileManager* data = cSingleton<cDataFileManager>::getInstance()) data->LoadAiRewardInfo("Data/RewardValue.dat");
    if (cGlobal::BookMarkFriendMap* bookmarks = state->getBookMarkFriend()) {
        // The map holds plain pointers, so each entry is deleted before clear drops them; clear
        // alone would leak the objects.
        for (auto& entry : *bookmarks) delete entry.second;
        bookmarks->clear();
    }
    cSingleton<cNavigationSystem>::sharedClass()->sendAllRegistAfterLoginMessage();
    net()->SendCS_ASK_USER_RANK_INFO();
    state->setIsNewLogin(newLogin == 1);
    state->setIsPlayDisconnectLogin(playDisconnectLogin != 0);
    cKZFacebook::sendFacebookStateToServer();
    // Only a login made from this scene goes on to the tap. During a reconnect in another scene
    // the data is refreshed but no scene change is prepared.
    if (scenes()->getCurScene() == this) {
        TovikLogAPI::getInstance()->Login();
        endConnect();
    }
    cMailBox* mailbox = cSingleton<cMailBox>::sharedClass();
    mailbox->receiveSpointReceiveList();
    mailbox->receiveSpointSendList();
    cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->MakeSpecialStageInfolist();
    net()->SendCS_ASK_AUTH_EXTERNAL_LOGIN_CHECK();
    cSingleton<AchievementManager>::sharedClass()->Init();
    cUtil::SetKochavaEvent(state->getloginUUID().c_str(), "marketing_event", "cdn_complete");
    cSingleton<cClanManager>::sharedClass()->Init();
    net()->SendCS_ASK_FAM_ITEM_SUPPORT_STATUS();
    // Closes the left menu for a player at level 1 or below, on the first login of this scene
    // object only. StartScene had set it open.
    if (state->GetMyLevel() <= 1 && m_firstLogin) cLobbyLeftMenu::s_isOpen = false;
    m_firstLogin = false;
    if (cPlayer* me = state->GetMyPlayerInfo()) {
        cOption* option = state->getOption();
        const bool under13 = option && option->isChildChatLock();
        // The child lock forces both chat limits on. Options are saved only if one of them was
        // still off, so later logins do not write again.
        if (under13 && (!option->getIsIgnoreEmoticon() || !option->getIsChatCutoff())) {
            option->setIsIgnoreEmoticon(true);
            option->setIsChatCutoff(true);
            option->SaveData();
        }
        if (me->UI.OPTION.coppa == 1) {
            // The value 1 is settled here as 2 under the child lock and as 3 otherwise, then sent
            // to the server. This has to happen before updateBtnState, which holds the player back
            // while it is 1.
            me->UI.OPTION.coppa = under13 ? 2 : 3;
            net()->SendCS_SET_OPTION(&me->UI.OPTION);
        }
        // Takes the experience at login as the starting point that later gains can be compared
        // with.
        state->setBeforeExp(me->UI.exp);
    }
    updateBtnState();
}
