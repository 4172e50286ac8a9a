// @file The profile picture widget: a player's picture from a URL, or the player's card on its grade's background.
#include "ui/cProfileScene.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/IClanServices.h"
#include "core/IPlatformServices.h"
#include "core/IProfileSceneServices.h"
#include "data/cFamilyMemberInfo.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "data/cTarnelItemManager.h"
#include "net/CUrlImageLayer.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

using utiltables::Field;
using utiltables::Items;
using utiltables::Tables;

// May be null, unlike a created-on-demand object, so users of this helper test the result before
// reading from it.
cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

}  // namespace

// The allocation yields null instead of throwing, and the callers in this file test the result for
// null before building any content.
cProfileScene* cProfileScene::node() {
    return gfx::init_autorelease(new (std::nothrow) cProfileScene(), [&](cProfileScene* made) { return made->init(); });
}

bool cProfileScene::init() {
    if (!gfx::Layer::init()) return false;
    m_classMarkHidden = false;
    // A zeroed record gives `setWithUserInfo` defined values to compare with when no user has been
    // set yet.
    std::memset(&m_user, 0, sizeof(m_user));
    // Scaling works around the anchor point, so the offsets that `updateSize` computes are right
    // only with the anchor in the lower left corner.
    setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    return true;
}

// Without the global state or its options nothing is blocked; `showsPicture` separately refuses
// pictures when the global state is missing.
bool cProfileScene::picturesBlocked() {
    cGlobal* global = Global();
    cOption* option = global ? global->getOption() : nullptr;
    return option && option->isChildChatLock();
}

// All conditions must hold: a URL, the global state, its consent for this user and picture choice,
// and no child chat lock. Otherwise the caller falls back to the character card.
bool cProfileScene::showsPicture(int64_t uid, int choice, const std::string& url) {
    cGlobal* global = Global();
    return !url.empty() && global && global->isShowFriendPicture(uid, choice) && !picturesBlocked();
}

// Needs the content size that `makeBG` sets, so it is called after the content is built. An empty
// size returns early, which avoids a division by zero.
void cProfileScene::updateSize(const gfx::Size& target, bool keepRatio) {
    const gfx::Size& size = getContentSize();
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    if (!keepRatio) {
        setScaleX(target.width / size.width);
        setScaleY(target.height / size.height);
        return;
    }
    // The smaller factor makes the whole widget fit, and the spare room is split evenly. Content
    // of 100 x 200 in a target of 50 x 50 gets the scale 0.25, becomes 25 x 50 and is moved to
    // (12.5, 0). The stretched form above leaves the position alone.
    const float scale = std::min(target.width / size.width, target.height / size.height);
    setScale(scale);
    setPosition(gfx::Vec2((target.width - size.width * scale) / 2.0f, (target.height - size.height * scale) / 2.0f));
}

// Removes the earlier background by its tag, so a repeated call does not stack them. The touchable
// layout is used only when both target and selector are given; one alone gives the plain
// background. If the layout fails to load, the content size and the remembered scene name stay as
// they were.
void cProfileScene::makeBG(const std::string& scene, void* target, SEL_CallFuncND selector) {
    removeChildByTag(kBackgroundTag);
    const bool touchable = target && selector;
    CCQ7UILayer* background = CCQ7UILayer::simpleUI(kFile, touchable ? "btnCardBg" : "cardBg");
    if (!background) return;
    if (touchable) {
        background->setCommandTarget(target, selector);
        // The button takes the same scene for all three of its names, so the card's background is
        // the same in each.
        if (CCQ7MenuItemSprite* button = background->getControlAsCCQ7MenuItemSprite("<btn>bg"))
            button->setSceneOfFile(kFile, scene.c_str(), scene.c_str(), scene.c_str());
    } else if (CCQ7Sprite* sprite = background->getControlAsCCQ7Sprite("<scene>bg")) {
        sprite->setSceneWithName(scene.c_str());
    }
    m_backgroundScene = scene;
    addChild(background, 0, kBackgroundTag);
    // The background decides the widget's size. The picture and the card sprite are fitted to this
    // size, so they have to be added after `makeBG`.
    setContentSize(background->getUIRect().size);
}

void cProfileScene::makeCover(const std::string& scene) {
    removeChildByTag(kCoverTag);
    CCQ7UILayer* cover = CCQ7UILayer::simpleUI(kFile, "back");
    if (!cover) return;
    if (CCQ7Sprite* sprite = cover->getControlAsCCQ7Sprite("<scene>back")) sprite->setSceneWithName(scene.c_str());
    // The flag is read while the cover is being built, so it must be set before `makeCover`;
    // changing it later does not alter a cover that already exists.
    if (gfx::Node* mark = cover->getControl("<scene>S")) mark->setVisible(!m_classMarkHidden);
    m_coverScene = scene;
    addChild(cover, kCoverZ, kCoverTag);
}

// The picture and the card sprite carry no tag, and the build methods add a new one without
// removing the old. Content that is to be replaced must therefore be cleared here first. The
// stored user and the content size are kept.
void cProfileScene::clearContent() {
    removeAllChildren();
    m_pictureKey.clear();
    m_pictureUrl.clear();
    m_cardItemId = 0;
    m_backgroundScene.clear();
    m_coverScene.clear();
}

void cProfileScene::initWithPicture(const std::string& key, const std::string& url, void* target,
                                    SEL_CallFuncND selector) {
    ++m_buildCount;
    makeBG("bg_100", target, selector);
    m_classMarkHidden = true;
    makeCover("bg_facebook");
    // A filled `m_pictureUrl` is how `setWithUserInfo` later tells a picture from a card. Both
    // values are stored before the image layer is created, so they are set even when that fails.
    m_pictureKey = key;
    m_pictureUrl = url;
    m_cardItemId = 0;
    CUrlImageLayer* picture = CUrlImageLayer::create();
    if (!picture) return;
    const gfx::Size& size = getContentSize();
    // The size is handed over before the URL, so it is in place by the time the layer is told what
    // to load.
    picture->setTargetSize(size.width, size.height);
    picture->setImageUrl(key, url);
    picture->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    picture->setPosition(gfx::Vec2(0.0f, 0.0f));
    addChild(picture, kPictureZ);
}

// With `known` false the type and level are ignored and the placeholder card is shown.
void cProfileScene::addCardSprite(int characterType, int level, bool known) {
    CCQ7SpriteACT* sprite = known ? cUtil::getCharacterTokenSprite(0, characterType, level, "small_card")
                                  : CCQ7SpriteACT::spriteMultiSceneWithFile("charspr/unknown_card.q7spr", "small_card");
    if (!sprite) return;
    const gfx::Size& size = getContentSize();
    const gfx::Size& own = sprite->getContentSize();
    // Fits the card inside the background with its proportions kept: a card of 80 x 120 on 40 x 60
    // gets the scale 0.5. If any side is zero, the sprite keeps its own scale.
    if (own.width > 0.0f && own.height > 0.0f && size.width > 0.0f && size.height > 0.0f)
        sprite->setScale(std::min(size.width / own.width, size.height / own.height));
    addChild(sprite, kPictureZ);
}

void cProfileScene::initWithItemInfo(int itemId, int level, void* target, SEL_CallFuncND selector) {
    ++m_buildCount;
    // Emptying the key and URL marks the widget as showing a card.
    m_pictureKey.clear();
    m_pictureUrl.clear();
    m_cardItemId = itemId;
    cTarnelItemManager* items = Items();
    const _ITEM_INFO* item = items ? items->GetItemInfo(itemId) : nullptr;
    cDataFileManager* tables = Tables();
    // An unknown item or missing tables still give a complete widget: neutral background, neutral
    // cover and placeholder card. The character, stage and grade records are not touched on this
    // path.
    if (!item || !tables) {
        makeBG("Bg_100", target, selector);
        makeCover("back");
        addCardSprite(0, level, false);
        return;
    }
    m_character = tables->GetCharacterData(item->characterType);
    // Zeroed first, so that a level outside all ranges leaves no stage from an earlier build.
    std::memset(&m_stage, 0, sizeof(m_stage));
    for (const auto& entry : tables->GetCharacterBoardResource()) {
        // Both ends belong to the range and the first match wins: with a range of 5 to 9, levels 5
        // and 9 match and 10 goes on to the next entry.
        if (entry.second.minLv <= level && level <= entry.second.maxLv) {
            m_stage = entry.second;
            break;
        }
    }
    // The same precaution for the grade, as the lookup may find no record. The record is copied,
    // so the widget does not depend on the table's pointer afterwards.
    std::memset(&m_grade, 0, sizeof(m_grade));
    if (const _CharacterCardBg* grade = tables->getCharacterCardBg(m_character.grade)) m_grade = *grade;
    makeBG(Field(m_grade.background), target, selector);
    makeCover(Field(m_grade.cardFrame));
    addCardSprite(item->characterType, level, true);
}

// Meant for a widget without content, since nothing is cleared here; `setWithUserInfo` is the way
// to change one that already shows something. The user is copied, so the caller's record may go
// away afterwards.
void cProfileScene::initWithUserInfo(const USERINFO* user, void* target, SEL_CallFuncND selector) {
    if (!user) return;
    m_user = *user;
    m_userUid = user->userUID;
    const std::string url = Field(user->snsPicURL);
    if (showsPicture(user->userUID, user->nMyPic, url)) {
        initWithPicture(Field(user->snsUID), url, target, selector);
    } else {
        initWithItemInfo(user->stCharInfo.itemInfoUID, user->stCharInfo.nUpgradeLevel, target, selector);
    }
}

// Rebuilds only when what is shown would change, so repeated updates with the same user do not
// reload the picture. When the content is kept, so is its handler: a new target and selector take
// effect only with a rebuild.
void cProfileScene::setWithUserInfo(const USERINFO* user, void* target, SEL_CallFuncND selector) {
    if (!user) return;
    const std::string url = Field(user->snsPicURL);
    if (showsPicture(user->userUID, user->nMyPic, url)) {
        const std::string key = Field(user->snsUID);
        // The last test catches the change from card to picture, where the user's key and URL may
        // be the same as before but no picture is up.
        if (key != Field(m_user.snsUID) || url != Field(m_user.snsPicURL) || m_pictureUrl.empty()) {
            clearContent();
            initWithPicture(key, url, target, selector);
        }
    } else if (user->stCharInfo.itemInfoUID != m_user.stCharInfo.itemInfoUID || !m_pictureUrl.empty() ||
               getChildrenCount() == 0) {
        // Reached for another item, for a change from picture to card, or when the widget has no
        // children yet.
        clearContent();
        initWithItemInfo(user->stCharInfo.itemInfoUID, user->stCharInfo.nUpgradeLevel, target, selector);
    }
    // Stored last, because the comparisons above need the previous record.
    m_user = *user;
    m_userUid = user->userUID;
}

void cProfileScene::initWithFriendInfo(cFriendInfo* info, void* target, SEL_CallFuncND selector) {
    if (!info) return;
    m_userUid = info->getUserUID();
    cGlobal* global = Global();
    // The friend's picture is asked for only if the settings allow it for this friend; the chat
    // lock is tested separately below.
    const std::string url =
        global && global->isShowFriendPicture(info->getUserUID(), info->getMyPic()) ? info->getPictureSmall() : "";
    if (!url.empty() && !picturesBlocked()) {
        initWithPicture(info->getPlayerID(), url, target, selector);
    } else {
        initWithItemInfo(info->getEquipCardItemInfoID(), info->getEquipCardLevel(), target, selector);
    }
}

void cProfileScene::initWithBookmarkInfo(cBookMarkFriendInfo* info, void* target, SEL_CallFuncND selector) {
    if (!info) return;
    const BookMarkFriendInfo* record = info->getInfo();
    m_userUid = record->friendUserUID;
    const std::string url = record->pictureUrl();
    if (showsPicture(record->friendUserUID, record->nMyPic, url)) {
        initWithPicture(record->socialId(), url, target, selector);
    } else {
        initWithItemInfo(record->equipCardItemInfoID, record->equipCardUpgradeLevel, target, selector);
    }
}

void cProfileScene::initWithFamilyMemberInfo(const stFAMILY_MEMBER_INFO* member, void* target,
                                             SEL_CallFuncND selector) {
    if (!member) return;
    m_userUid = member->userUID;
    cGlobal* global = Global();
    std::string url;
    if (global) {
        cFriendInfo* friendInfo = global->GetFriendInfo(member->userUID);
        cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(member->userUID);
        // For a friend or a bookmarked player, the picture choice in that record must allow the
        // picture before the member's own choice is tested in `showsPicture`, so both must agree.
        // For anyone else the member's own choice is enough. A friend record takes precedence over
        // a bookmark.
        if (friendInfo) {
            if (global->isShowFriendPicture(member->userUID, friendInfo->getMyPic())) url = Field(member->snsPicURL);
        } else if (bookmark) {
            if (global->isShowFriendPicture(member->userUID, bookmark->getInfo()->nMyPic))
                url = Field(member->snsPicURL);
        } else {
            url = Field(member->snsPicURL);
        }
    }
    if (showsPicture(member->userUID, member->nMyPic, url)) {
        initWithPicture(Field(member->snsUID), url, target, selector);
    } else {
        initWithItemInfo(member->iteminfoUID, member->itemUpgradeLevel, target, selector);
    }
}

void cProfileScene::initWithBluetoothPicture(const std::string& key, const std::string& url, void* target,
                                             SEL_CallFuncND selector) {
    ++m_buildCount;
    makeBG("bg_100", target, selector);
    m_pictureKey = key;
    m_pictureUrl = url;
    m_cardItemId = 0;
    bool accepted = false;
    if (CUrlImageLayer* picture = CUrlImageLayer::create()) {
        const gfx::Size& size = getContentSize();
        picture->setTargetSize(size.width, size.height);
        // Under the chat lock no URL is handed over, so `accepted` stays false and the image layer
        // is added empty.
        if (!picturesBlocked()) accepted = picture->setImageUrl(key, url);
        picture->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
        picture->setPosition(gfx::Vec2(0.0f, 0.0f));
        addChild(picture, kPictureZ);
    }
    m_classMarkHidden = true;
    // The cover comes last because its scene depends on whether the image layer took the URL.
    makeCover(accepted ? "bg_facebook" : "bg_bluetooth");
}

void cProfileScene::initWithBluetoothInfo(long long inviterUid, const BluetoothInviteInfo* info, void* target,
                                          SEL_CallFuncND selector) {
    if (!info) return;
    // The prefix forms the picture key from the inviter's id, for example "bluetooth_42" for 42.
    // `initWithBluetoothFriendInfo` builds its key the same way.
    initWithBluetoothPicture("bluetooth_" + std::to_string(inviterUid), ProfileSceneServices().nearbyInvitePicture(info),
                             target, selector);
}

void cProfileScene::initWithBluetoothFriendInfo(const BluetoothItem* item, void* target, SEL_CallFuncND selector) {
    if (!item) return;
    initWithBluetoothPicture("bluetooth_" + ProfileSceneServices().nearbyItemUid(item),
                             ProfileSceneServices().nearbyItemPicture(item), target, selector);
}

// The sources are tried in a fixed order and the first hit wins: the player, friends, bookmarks,
// clan members, nearby invitations, nearby items. Only the player's own card receives the target
// and selector; the others get the plain background. If nothing matches, no content is built.
void cProfileScene::initWithUserUID(int64_t uid, void* target, SEL_CallFuncND selector) {
    cGlobal* global = Global();
    if (!global) return;
    cPlayer* own = global->GetMyPlayerInfo();
    if (own && own->UI.userUID == uid) {
        initWithUserInfo(&own->UI, target, selector);
        return;
    }
    if (cFriendInfo* info = global->GetFriendInfo(uid)) {
        initWithFriendInfo(info, nullptr, nullptr);
    } else if (cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid)) {
        initWithBookmarkInfo(bookmark, nullptr, nullptr);
    } else if (cFamilyMemberInfo* member = ClanServices().getMember(uid)) {
        initWithFamilyMemberInfo(member->getInfo(), nullptr, nullptr);
    } else if (const BluetoothInviteInfo* invite = PlatformServices().nearbyInvite(uid)) {
        initWithBluetoothInfo(uid, invite, nullptr, nullptr);
    } else if (const BluetoothItem* item = ProfileSceneServices().nearbyItem(uid)) {
        initWithBluetoothFriendInfo(item, nullptr, nullptr);
    }
}

cProfileScene* cProfileScene::create(const USERINFO* user, const gfx::Size& size) {
    if (!user) return nullptr;
    cProfileScene* widget = node();
    if (!widget) return nullptr;
    widget->initWithUserInfo(user, nullptr, nullptr);
    // Sizing follows the build, because the background has only now given the widget its content
    // size.
    widget->updateSize(size, true);
    return widget;
}

cProfileScene* cProfileScene::createWithUserUID(int64_t uid, const gfx::Size& size) {
    cProfileScene* widget = node();
    if (!widget) return nullptr;
    // Set in advance, so the widget carries the id even if no source knows the player. A widget is
    // returned in that case too, so a non-null result does not mean that the player was found.
    widget->m_userUid = uid;
    widget->initWithUserUID(uid, nullptr, nullptr);
    widget->updateSize(size, true);
    return widget;
}
