// @file The popup that waits for the answer to a sent room invitation.
#include "social/cInviteWaitPopup.h"

#include <strings.h>

#include <algorithm>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "lobby/PromptText.h"
#include "net/RequestRecords.h"
#include "room/cRoomScene.h"
#include "social/SocialCommand.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

namespace {
// Waits for the answer to a sent room invitation and gives the room up if none comes in time.
// `init` stores the invitee and builds the scene, `onEnter` starts the timed update, and that
// update fills the gauge and checks the server clock. Cancel, Back and the timeout all end in
// `PopupClose`, which leaves the room before the popup goes and runs its steps once, guarded by
// `m_closing`.
const char kUpdateKey[] = "cInviteWaitPopup::updateInviteWaitPopup";
constexpr int kKeyBack = 6;
}  // namespace

cInviteWaitPopup* cInviteWaitPopup::node() { return createSceneLayer<cInviteWaitPopup>(); }

bool cInviteWaitPopup::init(const std::string& name, int inviteType, bool online) {
    m_nickname = name;
    m_inviteType = inviteType;
    m_loggedIn = online;
    m_startTime = cSingleton<cGlobal>::sharedClass()->getServerTime();
    if (!initWithMultiSceneOfFile("spr/matchingwaitpop.q7spr", "matching", true, 1)) return false;
    setCommandTarget(this, &cInviteWaitPopup::OnCommand);
    buildcInviteWaitPopup();
    return true;
}

void cInviteWaitPopup::buildcInviteWaitPopup() {
    if (CCQ7FontEx* name = getControlAsCCQ7FontEx("<text>Name")) name->setText(m_nickname.c_str());
    // Taken again after the scene load, so the load itself does not eat into the wait.
    m_startTime = cSingleton<cGlobal>::sharedClass()->getServerTime();
    SetTitle(InviteWaitPopup_Step_Invited);
    SetGage();
    updateInviteWaitPopup(0.0f);
    if (gfx::Node* layer = getControl("<layer>back_line_ef")) {
        if (CCQ7UILayerEx* loop = CCQ7UILayerEx::simpleUI("spr/matchingwaitpop.q7spr", "back_line_ef")) layer->addChild(loop);
    }
}

void cInviteWaitPopup::SetTitle(InviteWaitPopup_Step_Enum step) {
    const bool clan = m_inviteType == eInviteType_ClanMember;
    const char* key = step == InviteWaitPopup_Step_Invited ? (clan ? "mg11272" : "mg11046") : (clan ? "mg11273" : "mg11047");
    prompttext::setCaption(this, "<text>Matching", key);
}

int64_t cInviteWaitPopup::getWaitSeconds() const {
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    // Without the data manager the wait is 0: the gauge shows full and the popup closes once a
    // server second has passed.
    return data ? data->getClientOption(m_loggedIn ? kOnlineWaitOption : kOfflineWaitOption) : 0;
}

void cInviteWaitPopup::SetGage() {
    m_elapsed = 0.0f;
    if (CCQ7Sprite* gauge = getControlAsCCQ7Sprite("<_scene>gauge")) {
        gauge->stopAnimation();
        cUtil::UpdateGauge(gauge, 0.0f);
    }
}

void cInviteWaitPopup::updateInviteWaitPopup(float dt) {
    if (m_closing) return;
    const int64_t wait = getWaitSeconds();
    m_elapsed += dt;
    // The gauge runs on frame time while closing goes by server time, so the two may drift apart.
    // With a wait of 20 and 5 s elapsed it shows 0.25; the cap holds it at full.
    if (CCQ7Sprite* gauge = getControlAsCCQ7Sprite("<_scene>gauge"))
        cUtil::UpdateGauge(gauge, wait > 0 ? std::min(1.0f, m_elapsed / static_cast<float>(wait)) : 1.0f);
    // The limit itself still waits: with a wait of 20, second 20 returns here and second 21
    // closes.
    if (SecondsSince(m_startTime, cSingleton<cGlobal>::sharedClass()->getServerTime()) <= wait) return;
    unschedule(kUpdateKey);
    cUtil::ShowNoticeMessage("mg11061");
    PopupClose();
}

void cInviteWaitPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr) {
        if (auto* play = dynamic_cast<CCQ7Popup*>(layer->getChildByTag(tagMatchMode_ReadyPopup))) play->closePopup();
    }
    schedule([this](float dt) { updateInviteWaitPopup(dt); }, kUpdateKey);
}

void cInviteWaitPopup::onExit() {
    // The callback captures a bare `this`, so it must not outlast the popup's time on stage.
    unschedule(kUpdateKey);
    CCQ7PopupEx::onExit();
}

void cInviteWaitPopup::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    if (strcasecmp(name, "<btn>close") == 0 || strcasecmp(name, "<btn>cancle") == 0) PopupClose();
}

void cInviteWaitPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    PopupClose();
}

void cInviteWaitPopup::PopupClose() {
    if (m_closing) return;
    m_closing = true;
    // Holds a reference until the method returns, in case leaving the room or closing drops the
    // last other one.
    gfx::RefPtr<cInviteWaitPopup> keep(this);
    unschedule(kUpdateKey);
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cRoomScene::setOutRoom(scenes ? scenes->getCurSceneID() : SCENE_LOBBY);
    closePopup();
}
