// @file The game-mode choice for playing with a friend, opened from a friend row outside a room.
#include "social/CInviteGameModeSelectPopup.h"

#include <strings.h>

#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "lobby/PromptText.h"
#include "social/SocialCommand.h"
#include "text/cUtil.h"
#include "ui/Q7String.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

// Turns a tap on a friend into a room entry. The factory finds the current scene's popup layer,
// builds the popup with the friend's uid and invite type and adds it under kTag, the tag by which
// the next call finds it. The layout then reports button names to onCommandModeSelect, which hands
// the two stored values to EnterRoomForSelectFriend and closes the popup. Null comes back without
// a scene manager or layer, after a toggle, and when the build fails.
CInviteGameModeSelectPopup* CInviteGameModeSelectPopup::createPopup(int64_t uid, int inviteType) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    if (auto* open = dynamic_cast<CInviteGameModeSelectPopup*>(layer->getChildByTag(kTag))) {
        open->closePopup();
        return nullptr;
    }
    CInviteGameModeSelectPopup* popup = gfx::init_autorelease(
        new (std::nothrow) CInviteGameModeSelectPopup(),
        [&](CInviteGameModeSelectPopup* made) { return made->initPopup(uid, inviteType); });
    if (popup) layer->addChild(popup, 0, kTag);
    return popup;
}

bool CInviteGameModeSelectPopup::initPopup(int64_t uid, int inviteType) {
    if (!initWithMultiSceneOfFile("spr/Popup.q7spr", "friend_invite_game", true, 0)) return false;
    m_uid = uid;
    m_inviteType = inviteType;
    setCommandTarget(this, &CInviteGameModeSelectPopup::onCommandModeSelect);
    const bool team = cUtil::isCanFriendInvite(kTeamLevelOption, false);
    // The layout holds two versions of the team button and exactly one is shown, so a player below
    // the level still has something to tap and gets the explaining balloon.
    if (gfx::Node* button = getControl("<btn>02")) button->setVisible(team);
    if (gfx::Node* locked = getControl("<btn>02_d")) locked->setVisible(!team);
    return true;
}

void CInviteGameModeSelectPopup::onCommandModeSelect(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    // Worked out before the prologue because it picks the sound: -1 keeps the locked button
    // silent, the other buttons play 7.
    const bool locked = name && strcasecmp(name, "<btn>02_d") == 0;
    if (!name || !social::commandPrologue(name, locked ? -1 : 7)) return;
    // Holds a reference through the handler, so the popup outlives closePopup() even if that
    // detaches it from its parent.
    gfx::RefPtr<CInviteGameModeSelectPopup> keep(this);
    cGlobal* g = cSingleton<cGlobal>::sharedClass();
    if (strcasecmp(name, "<btn>01") == 0) {
        g->EnterRoomForSelectFriend(m_uid, m_inviteType, 0, 2);
        closePopup();
    } else if (strcasecmp(name, "<btn>02") == 0) {
        g->EnterRoomForSelectFriend(m_uid, m_inviteType, 1, 4);
        closePopup();
    } else if (locked) {
        cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
        Q7String text = prompttext::of("mg11032");
        // With an option value of 12 the mark becomes 12; without the data manager it becomes 0.
        text.Replace("##CHANNELOPENLV##", std::to_string(data ? data->getClientOption(kTeamLevelOption) : 0).c_str());
        cSimpleBalloon::showWithNodeCustom(getControl("<layer>balloon"), text.c_str(), kBalloonTag,
                                           "spr/SelectChannel.q7spr", "help_balloon", 7, 2, nullptr);
    } else if (strcasecmp(name, "<btn>close") == 0) {
        closePopup();
    }
}
