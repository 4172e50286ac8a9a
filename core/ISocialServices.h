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

/// Friends, mail and invitations as the application core, the utilities, the UI framework and the network
/// client reach them (social/ links the implementation; `SocialServices()`). The mailbox operations are those of
/// `cMailBox` of the same name on its process-wide instance (made when missing).
///
/// What always holds: these answers are the neutral ones (no mail, 0, nothing shown).
///
/// Points of attention:
/// - Main thread only.
class ISocialServices {
public:
    virtual ~ISocialServices() = default;

    // --- the mailbox ---
    virtual cMailBoxInfo* getMailBoxInfo(int64_t /*mailUid*/) { return nullptr; }
    /// Appends every mail that has not expired, from the highest key down.
    virtual void getMailboxesByLimitDate(std::vector<cMailBoxInfo*>& /*out*/) {}
    virtual int getTotalReceiveSPCount() { return 0; }
    virtual int getMailboxItemCount() { return 0; }
    virtual int64_t getLastOwnedReceiveSPUid() { return 0; }
    virtual void setReceivedRankBox(bool /*received*/) {}
    virtual void initialize() {}
    virtual void reconnect() {}
    virtual void receiveMailboxLimitDateListInLobby() {}
    virtual void startScheduleCleanMailboxList() {}
    virtual void autoSendClover() {}

    // --- friends and invitations ---
    /// The friends scene's state (`cFriendBaseScene::getState`) when the layer is that scene, else 0.
    virtual int getFriendSceneState(cSceneBase* /*layer*/) { return 0; }
    /// The effect and the next step of a direct reward on the friends scene (when it exists).
    virtual void DirectGetEffectForGoodsFriendBaseScene() {}
    virtual void DirectGetProcFriendBaseScene() {}
    /// A new room invitation popup (`cFriendInvitePopup`), set up; null when none could be made.
    virtual gfx::Node* createFriendInvitePopup(bool /*slideIn*/) { return nullptr; }
    /// A new popup of an invitation that could not be taken (`cFriendInviteFailedPopup`), set up; or null.
    virtual gfx::Node* createFriendInviteFailedPopup(bool /*flag*/, int /*reason*/) { return nullptr; }
    /// Puts the waiting popup of a sent invitation on the layer (in place of one shown there).
    virtual void showInviteWaitPopup(cUiPopupLayer* /*layer*/, const std::string& /*nickname*/, int /*inviteType*/,
                                     bool /*loggedIn*/) {}
    /// Puts the bookmark notice box with the text on the scene (in place of one shown there) for 3 seconds.
    virtual void showBookMarkNotice(cSceneBase* /*scene*/, const char* /*text*/) {}

    /// Deletes the mailbox at the end of the process.
    virtual void Release() {}
};

/// The social services linked by social/ (the neutral ones without it).
inline ISocialServices& SocialServices() { return cServiceLink<ISocialServices>::get(); }
