// @file The detailed ability popup of a card.
#include "items/cCharacterDetailAbilityInfo.h"

cCharacterDetailAbilityInfo* cCharacterDetailAbilityInfo::create(long long uid, int itemId, bool otherUser, int level,
                                                                 bool showMax) {
    return gfx::init_autorelease(new cCharacterDetailAbilityInfo(), [&](cCharacterDetailAbilityInfo* made) {
        return made->InitcCharacterDetailAbilityInfo(uid, itemId, otherUser, level, showMax);
    });
}

bool cCharacterDetailAbilityInfo::InitcCharacterDetailAbilityInfo(long long uid, int itemId, bool otherUser,
                                                                  int level, bool showMax) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "Stats_Pop", true, 1)) return false;
    m_uid = uid;
    m_itemId = itemId;
    m_otherUser = otherUser;
    m_level = level;
    m_showMax = showMax;
    setTag(kTag);
    return true;
}
