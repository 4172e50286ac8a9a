// @file What the code below the feature folders asks of friends, mail and invitations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cServiceLink.h"

namespace gfx {
class Node;
}  // namespace gfx

class cMailBoxInfo;
class cSceneBase;
class cUiPopupLayer;

class NeutralSocialServices;

/// Friends, mail and invitations as the application core, the utilities, the UI framework and the network
/// client reach them (social/ links the implementation; `SocialServices()`). The mailbox operations are those of
/// `cMailBox` of the same name on its process-wide instance (made when missing).
///
/// Points of attention:
/// - Main thread only.
class ISocialServices {
public:
    using Neutral = NeutralSocialServices;  ///< the link's default

    virtual ~ISocialServices() = default;

    // --- the mailbox ---
    virtual cMailBoxInfo* getMailBoxInfo(int64_t mailUid) = 0;
    /// Appends every mail that has not expired, from the highest key down.
    virtual void getMailboxesByLimitDate(std::vector<cMailBoxInfo*>& out) = 0;
    virtual int getTotalReceiveSPCount() = 0;
    virtual int getMailboxItemCount() = 0;
    virtual int64_t getLastOwnedReceiveSPUid() = 0;
    virtual void setReceivedRankBox(bool received) = 0;
    virtual void initialize() = 0;
    virtual void reconnect() = 0;
    virtual void receiveMailboxLimitDateListInLobby() = 0;
    virtual void startScheduleCleanMailboxList() = 0;
    virtual void autoSendClover() = 0;

    // --- friends and invitations ---
    /// The friends scene's state (`cFriendBaseScene::getState`) when the layer is that scene, else 0.
    virtual int getFriendSceneState(cSceneBase* layer) = 0;
    /// The effect and the next step of a direct reward on the friends scene (when it exists).
    virtual void DirectGetEffectForGoodsFriendBaseScene() = 0;
    virtual void DirectGetProcFriendBaseScene() = 0;
    /// A new room invitation popup (`cFriendInvitePopup`), set up; null when none could be made.
    virtual gfx::Node* createFriendInvitePopup(bool slideIn) = 0;
    /// A new popup of an invitation that could not be taken (`cFriendInviteFailedPopup`), set up; or null.
    virtual gfx::Node* createFriendInviteFailedPopup(bool flag, int reason) = 0;
    /// Puts the waiting popup of a sent invitation on the layer (in place of one shown there).
    virtual void showInviteWaitPopup(cUiPopupLayer* layer, const std::string& nickname, int inviteType,
                                     bool loggedIn) = 0;
    /// Puts the bookmark notice box with the text on the scene (in place of one shown there) for 3 seconds.
    virtual void showBookMarkNotice(cSceneBase* scene, const char* text) = 0;

    /// Deletes the mailbox at the end of the process.
    virtual void Release() = 0;
};

/// The answers without social/ (the link's default): no mail, 0, nothing shown.
class NeutralSocialServices : public ISocialServices {
public:
    cMailBoxInfo* getMailBoxInfo(int64_t /*mailUid*/) override { return nullptr; }
    void getMailboxesByLimitDate(std::vector<cMailBoxInfo*>& /*out*/) override {}
    int getTotalReceiveSPCount() override { return 0; }
    int getMailboxItemCount() override { return 0; }
    int64_t getLastOwnedReceiveSPUid() override { return 0; }
    void setReceivedRankBox(bool /*received*/) override {}
    void initialize() override {}
    void reconnect() override {}
    void receiveMailboxLimitDateListInLobby() override {}
    void startScheduleCleanMailboxList() override {}
    void autoSendClover() override {}
    int getFriendSceneState(cSceneBase* /*layer*/) override { return 0; }
    void DirectGetEffectForGoodsFriendBaseScene() override {}
    void DirectGetProcFriendBaseScene() override {}
    gfx::Node* createFriendInvitePopup(bool /*slideIn*/) override { return nullptr; }
    gfx::Node* createFriendInviteFailedPopup(bool /*flag*/, int /*reason*/) override { return nullptr; }
    void showInviteWaitPopup(cUiPopupLayer* /*layer*/, const std::string& /*nickname*/, int /*inviteType*/,
                             bool /*loggedIn*/) override {}
    void showBookMarkNotice(cSceneBase* /*scene*/, const char* /*text*/) override {}
    void Release() override {}
};

/// The social services linked by social/ (the neutral ones without it).
inline ISocialServices& SocialServices() { return cServiceLink<ISocialServices>::get(); }
