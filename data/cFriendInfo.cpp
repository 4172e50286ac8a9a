// @file A friend of the player.
#include "data/cFriendInfo.h"

#include "core/cGlobal.h"

// The friend's uid and picture setting decide together; without the global state the address is
// empty too.
std::string cFriendInfo::getPictureSmall() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global || !global->isShowFriendPicture(m_userUID, m_myPic)) return std::string();
    return global->makeUrlPictureSmall(m_pictureUrl);
}
