// @file The answers of friends, mail and invitations to the code below the feature folders, linked while the
// program loads.
#include "core/ISocialServices.h"

#include "core/SceneTypes.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "social/cBookMarkNoticeBox.h"
#include "social/cFriendBaseScene.h"
#include "social/cFriendInvitePopup.h"
#include "social/cInviteWaitPopup.h"
#include "social/cMailBox.h"
#include "text/cUtil.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// z-order of the bookmark notice box on the scene.
constexpr int kZOrderBookMarkNotice = 0x40000000;
/// Seconds the bookmark notice box stays.
constexpr float kBookMarkNoticeSeconds = 3.0f;

// Answers the ISocialServices interface by forwarding. Mail calls go to the shared cMailBox,
// friends-scene calls look the scene up each time, and the create and show calls build popups. A
// show call also puts its popup on the layer or scene it is given, while a create call leaves that
// to its caller. The registration object at the end of the namespace makes the class reachable,
// and Release() gives up the shared mailbox.
cMailBox* mailbox() { return cSingleton<cMailBox>::sharedClass(); }

// The cast gives null when the scene manager has no scene, or one of another type, under
// SCENE_FRIENDBASE; the callers test for that and then do nothing.
cFriendBaseScene* friendsScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    return dynamic_cast<cFriendBaseScene*>(scenes->GetSceneBase(SCENE_FRIENDBASE));
}

class cSocialServices final : public ISocialServices {
public:
    cMailBoxInfo* getMailBoxInfo(int64_t mailUid) override { return mailbox()->getMailBoxInfo(mailUid); }
    void getMailboxesByLimitDate(std::vector<cMailBoxInfo*>& out) override { mailbox()->getMailboxesByLimitDate(out); }
    int getTotalReceiveSPCount() override { return mailbox()->getTotalReceiveSPCount(); }
    int getMailboxItemCount() override { return mailbox()->getMailboxItemCount(); }
    int64_t getLastOwnedReceiveSPUid() override { return mailbox()->getLastOwnedReceiveSPUid(); }
    void setReceivedRankBox(bool received) override { mailbox()->setReceivedRankBox(received); }
    void initialize() override { mailbox()->initialize(); }
    void reconnect() override { mailbox()->reconnect(); }
    void receiveMailboxLimitDateListInLobby() override { mailbox()->receiveMailboxLimitDateListInLobby(); }
    void startScheduleCleanMailboxList() override { mailbox()->startScheduleCleanMailboxList(); }
    void autoSendClover() override { mailbox()->autoSendClover(); }

    // dynamic_cast of null gives null, so a null layer and a scene of another type both answer 0.
    int getFriendSceneState(cSceneBase* layer) override {
        auto* friends = dynamic_cast<cFriendBaseScene*>(layer);
        return friends ? friends->getState() : 0;
    }
    void DirectGetEffectForGoodsFriendBaseScene() override {
        if (cFriendBaseScene* friends = friendsScene()) friends->DirectGetEffectForGoodsFriendBaseScene();
    }
    void DirectGetProcFriendBaseScene() override {
        // The method also serves as a close callback that receives a sender; it does not use the
        // sender, so null will do.
        if (cFriendBaseScene* friends = friendsScene()) friends->DirectGetProcFriendBaseScene(nullptr);
    }
    gfx::Node* createFriendInvitePopup(bool slideIn) override {
        // The popup is returned without a parent: the caller has to add it to a layer to show it.
        cFriendInvitePopup* popup = cFriendInvitePopup::node();
        if (popup) popup->InitFriendInvite(slideIn);
        return popup;
    }
    gfx::Node* createFriendInviteFailedPopup(bool flag, int reason) override {
        cFriendInviteFailedPopup* popup = cFriendInviteFailedPopup::node();
        if (popup) popup->InitFriendInviteFailed(flag, reason);
        return popup;
    }
    void showInviteWaitPopup(cUiPopupLayer* layer, const std::string& nickname, int inviteType,
                             bool loggedIn) override {
        if (!layer) return;
        // The new popup is made before the old one is removed, so a failed node() leaves the
        // earlier popup in place.
        cInviteWaitPopup* wait = cInviteWaitPopup::node();
        if (!wait) return;
        wait->init(nickname, inviteType, loggedIn);
        // Removing first keeps a single popup under the tag; a repeated invitation replaces the
        // earlier one.
        layer->removeChildByTag(cInviteWaitPopup::kTag, true);
        layer->addChild(wait, 0, cInviteWaitPopup::kTag);
    }
    void showBookMarkNotice(cSceneBase* scene, const char* text) override {
        if (!scene || !text) return;
        cBookMarkNoticeBox* box = cBookMarkNoticeBox::node();
        if (!box) return;
        box->InitNoticeBox();
        // Needs the layout that InitNoticeBox() has just loaded, because it fits that layout to
        // the text.
        box->resizeWithText(text, nullptr);
        box->enableAutoCloseByTouch(true, true);
        scene->removeChildByTag(cBookMarkNoticeBox::kTag, true);
        scene->addChild(box, kZOrderBookMarkNotice, cBookMarkNoticeBox::kTag);
        // Armed last, once the box is on the scene; a touch may close the box before the time is
        // up.
        cUtil::destroyUIAfter(box, kBookMarkNoticeSeconds);
    }

    void Release() override { cMailBox::purgeSharedClass(); }
};

// Constructing this object during static initialisation does the linking. Nothing refers to it by
// name, yet the services are not registered without it.
cServiceLink<ISocialServices>::Registration<cSocialServices> g_link;

}  // namespace
