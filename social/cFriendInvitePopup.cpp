// @file The popups of a received room invitation.
#include "social/cFriendInvitePopup.h"

cFriendInvitePopup* cFriendInvitePopup::node() { return createSceneLayer<cFriendInvitePopup>(); }

cFriendInviteFailedPopup* cFriendInviteFailedPopup::node() { return createSceneLayer<cFriendInviteFailedPopup>(); }
