// @file The profile picture widget: a player's picture from a URL, or the player's card on its grade's background.
#pragma once

#include <cstdint>
#include <string>

#include "data/ClientItemRecords.h"
#include "data/cPlayer.h"
#include "host/engine/Layer.h"
#include "host/engine/Types.h"
#include "ui/CCQ7UILayer.h"

class cBookMarkFriendInfo;
class cFriendInfo;
class BluetoothItem;
struct BluetoothInviteInfo;
struct stFAMILY_MEMBER_INFO;

/// The small square standing for a player: the player's shared picture (when the picture choice lets the viewer
/// see it and pictures are not blocked) or the equipped card portrait on the background and cover of the card's
/// grade ("spr/SmallCardBg.q7spr"). Touchable when a command target is given.
///
/// Always holds: after an `init*` the content size is the background's size; children are the background (tag 7,
/// z 0), the picture or card (z 1) and the cover (tag 14, z 5).
///
/// Points of attention:
/// - The picture rule: a URL, `cGlobal::isShowFriendPicture(uid, choice)` and the picture-block flag off
///   (`cOption::isChildChatLock`); otherwise the card.
/// - `setWithUserInfo` rebuilds only when what it shows changes.
/// - Main thread only.
class cProfileScene : public gfx::Layer {
public:
    using SEL_CallFuncND = CCQ7UILayer::CommandFunc;

    static constexpr int kBackgroundTag = 7;
    static constexpr int kCoverTag = 14;
    static constexpr int kPictureZ = 1;
    static constexpr int kCoverZ = 5;
    static constexpr const char* kFile = "spr/SmallCardBg.q7spr";

    static cProfileScene* node();
    bool init() override;

    /// Scales to the target size: each axis apart, or (keep ratio) by the smaller ratio, centred in the target.
    void updateSize(const gfx::Size& target, bool keepRatio);
    /// The background ("btnCardBg" with a target, else "cardBg") as child tag 7 taking the scene; the content
    /// size becomes its size.
    void makeBG(const std::string& scene, void* target, SEL_CallFuncND selector);
    /// The cover "back" as child tag 14 at z 5 taking the scene; its class mark hidden while class info is hidden.
    void makeCover(const std::string& scene);
    /// The picture of the URL under the cache key on "bg_100" with the "bg_facebook" cover.
    void initWithPicture(const std::string& key, const std::string& url, void* target, SEL_CallFuncND selector);
    /// The portrait of the card item at the level on its grade's background and cover.
    void initWithItemInfo(int itemId, int level, void* target, SEL_CallFuncND selector);
    /// Picture or card of the user record (copied); nothing for null.
    void initWithUserInfo(const USERINFO* user, void* target, SEL_CallFuncND selector);
    /// Refreshes for a changed record: rebuilds only when the shown picture or card changes; copies the record.
    void setWithUserInfo(const USERINFO* user, void* target, SEL_CallFuncND selector);
    void initWithFriendInfo(cFriendInfo* info, void* target, SEL_CallFuncND selector);
    void initWithBookmarkInfo(cBookMarkFriendInfo* info, void* target, SEL_CallFuncND selector);
    void initWithFamilyMemberInfo(const stFAMILY_MEMBER_INFO* member, void* target, SEL_CallFuncND selector);
    /// A nearby player's picture on "bg_100": loaded only while pictures are not blocked; the cover is
    /// "bg_facebook" when the picture was accepted for loading, else "bg_bluetooth".
    void initWithBluetoothPicture(const std::string& key, const std::string& url, void* target, SEL_CallFuncND selector);
    /// The invitation's picture under "bluetooth_<inviter uid>"; nothing for null.
    void initWithBluetoothInfo(long long inviterUid, const BluetoothInviteInfo* info, void* target,
                               SEL_CallFuncND selector);
    /// The nearby item's picture under "bluetooth_<item's user id text>"; nothing for null.
    void initWithBluetoothFriendInfo(const BluetoothItem* item, void* target, SEL_CallFuncND selector);
    /// The own record, else the first of friends, bookmarks, clan members, the nearby invitation and the nearby
    /// scan list knowing the uid (no target); nothing when none knows it.
    void initWithUserUID(int64_t uid, void* target, SEL_CallFuncND selector);
    /// Hides the class mark of later covers.
    void hideClassInfo() { m_classMarkHidden = true; }

    /// A plain widget of the user record fitted into the size (ratio kept); null for a null record.
    static cProfileScene* create(const USERINFO* user, const gfx::Size& size);
    /// A plain widget of the user uid fitted into the size (ratio kept).
    static cProfileScene* createWithUserUID(int64_t uid, const gfx::Size& size);

    /// While set, pictures are never shown (the settings' picture-block flag).
    static bool picturesBlocked();
    /// The picture rule for a URL and the user's picture choice.
    static bool showsPicture(int64_t uid, int choice, const std::string& url);

    int64_t getUserUid() const { return m_userUid; }
    const USERINFO& getUserInfo() const { return m_user; }
    bool isClassMarkHidden() const { return m_classMarkHidden; }
    /// The shown picture's key and URL ("" for a card).
    const std::string& getPictureKey() const { return m_pictureKey; }
    const std::string& getPictureUrl() const { return m_pictureUrl; }
    /// The shown card item (0 for a picture or nothing).
    int getCardItemId() const { return m_cardItemId; }
    /// The background and cover scenes taken.
    const std::string& getBackgroundScene() const { return m_backgroundScene; }
    const std::string& getCoverScene() const { return m_coverScene; }
    /// How many times the content was built (tests of the refresh rule).
    int getBuildCount() const { return m_buildCount; }

protected:
    cProfileScene() = default;

private:
    void clearContent();
    void addCardSprite(int characterType, int level, bool known);

    USERINFO m_user{};                 ///< the shown user's record
    _CharacterData m_character{};      ///< the card character's row
    _CharacterBoardResource m_stage{}; ///< the card stage row holding the card's level
    _CharacterCardBg m_grade{};        ///< the grade row (background and cover scenes)
    bool m_classMarkHidden = false;    ///< class mark hidden on covers
    int64_t m_userUid = 0;             ///< the shown user
    std::string m_pictureKey;          ///< shown picture's cache key
    std::string m_pictureUrl;          ///< shown picture's URL
    int m_cardItemId = 0;              ///< shown card item
    std::string m_backgroundScene;     ///< background scene taken
    std::string m_coverScene;          ///< cover scene taken
    int m_buildCount = 0;              ///< builds of the content
};
