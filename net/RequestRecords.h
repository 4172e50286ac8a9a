// @file The kinds that the invitation and cheer-up builders take.
#pragma once

#include <cstdint>

/// Who a room invitation goes to (the invite kind of 11006).
enum eInviteType : int32_t {
    eInviteType_SocialFriend = 0,
    eInviteType_BookmarkFriend = 1,
    eInviteType_NearbyDevice = 2,
    eInviteType_ClanMember = 3,
};

/// Observer kind of a cheer-up point (passed through to the server).
enum eSELECT_OBSERVER_TYPE : int32_t {};
