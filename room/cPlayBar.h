// @file The play bar of the lobby (so far its with-friend command).
#pragma once

#include <cstdint>

/// The play bar from which the player starts a game.
class cPlayBar {
public:
    // Not wired yet: will store the friend and invite type, set up the room choice and open the room for
    // playing with the friend; records the call ("cPlayBar::OnCommandWithFriend(uid,type,game,max)") for now.
    static void OnCommandWithFriend(int64_t uid, int inviteType, int gameType, int maxUser);
    // Not wired yet: will close every play popup of the play bar; records the call
    // ("cPlayBar::SetCloseAllPlayPopup(flag)") for now.
    static void SetCloseAllPlayPopup(bool flag);
    // Not wired yet: will answer whether the play bar is shown; the test switch for now.
    static bool isShown();
    // Not wired yet: will hide the play bar; clears the test switch and records the call for now.
    static void hide();
    static void setShownForTest(bool shown);
    // Not wired yet: will be the open play bar; null until the play bar is a screen.
    inline static cPlayBar* Bar = nullptr;
    // Not wired yet: will slide the open play bar out; records the call ("cPlayBar::hideLayer") for now.
    static void hideLayer();
};
