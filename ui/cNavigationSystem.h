// @file The navigation state that travels between scenes: badges, direct rewards, currency types.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "host/engine/Types.h"

struct _ITEM_INFO;

/// One reward that a screen receives itself instead of sending the player to the mailbox.
struct _stDirectReward {
    int64_t nSequence = 0;  ///< the mail's event sequence (0 matches any in a lookup)
    int32_t nLogkind = 0;   ///< the mail's log kind
    int64_t nMailUid = 0;   ///< the mail uid

    /// Back to the constructed state (all zero).
    void clear() { *this = _stDirectReward(); }
};

/// Badge types of the navigation bars.
enum eNavigationMailType { NavigationMailHeart = 0, NavigationMailGift = 1 };
enum eNavigationShopType {
    NavigationShopPromotion = 0,
    NavigationShopCard = 1,
    NavigationShopDice = 2,
    NavigationShopMagicItem = 3,
    NavigationShopCardFree = 4,
};
enum eNavigationMenuType { NavigationMenuCard = 0, NavigationMenuDice = 1, NavigationMenuMagicItem = 2 };

/// Keys of the actions run once after login.
struct WorkingRegistry {
    enum regValue {
        CS_ASK_FRIEND_LIST = 1,
        CS_ASK_AUTH_EXTERNAL = 2,
        CS_ASK_SERVERTIME = 3,
        CS_AUTOPLAY = 4,
        CS_ASK_FACEBOOK_LINK = 5,
    };
};

/// One action registered to run after login.
struct _RegistSendMessageObject {
    int key = 0;                   ///< WorkingRegistry::regValue
    std::function<void()> action;  ///< what runs (an empty one is skipped)
};

/// Cross-scene navigation state (cSingleton<cNavigationSystem>): new-item badges, gift kinds
/// received, the refresh-pending flag of the navigation UI, direct rewards, the start point of
/// the mail-receive effect and the currency types that arrived.
///
/// What always holds: direct rewards keep their insertion order; the currency-type list holds
/// each type once.
///
/// Points of attention:
/// - `updateNavigationUi` refreshes only after login (current scene id above 3); before that the
///   flag stays set and a later call refreshes.
/// - Every scene layer empties the currency-type list when its enter transition has finished.
/// - Main thread only.
class cNavigationSystem : public cSingleton<cNavigationSystem> {
public:
    using NewItemMap = std::map<int, int>;  ///< index -> mark

    /// The map is not empty.
    static bool hasNewItem(const NewItemMap& map) { return !map.empty(); }
    bool hasNewMail() const { return hasNewItem(m_newMail); }
    bool hasNewShopItem() const { return hasNewItem(m_newShopItem); }
    bool hasNewMenu() const { return hasNewItem(m_newMenu); }
    /// The badge of the type is set.
    bool hasNewMail(int type) const { return m_newMail.count(type) != 0; }
    bool hasNewShopItem(int type) const { return m_newShopItem.count(type) != 0; }
    bool hasNewMenu(int type) const { return m_newMenu.count(type) != 0; }
    /// The three badge maps, as `addNewItem` and `confirmNewItem` take them.
    NewItemMap& getNewMailMap() { return m_newMail; }
    NewItemMap& getNewShopItemMap() { return m_newShopItem; }
    NewItemMap& getNewMenuMap() { return m_newMenu; }
    /// Sets the badge (the UI is refreshed later).
    void addNewItem(NewItemMap& map, int type);
    /// Removes a set badge and refreshes the navigation UI.
    void confirmNewItem(NewItemMap& map, int type);
    void confirmNewMail(int type) { confirmNewItem(m_newMail, type); }
    void confirmNewShopItem(int type) { confirmNewItem(m_newShopItem, type); }
    /// Compares the mailbox count of the type's group (hearts for type 0, mails otherwise) with the one seen
    /// last: higher sets the badge and refreshes, lower or 0 removes it. Type 1 lists the gift kind first.
    void updateNewMail(int mailType, int giftKind);
    /// The badge is set when a row of the type's shop list is shown as new (type 4: a free draw is open).
    void updateNewShopItem(int shopType);
    /// Type 0 the promotion list, 1 to 3 the shown rows of shop categories 3, 4 and 14; others nothing.
    std::vector<const _ITEM_INFO*> getShopListByNavigationShopType(int shopType) const;
    /// The shop badges of types 0, 1, 4, 2, 3, then a refresh of the navigation UI.
    void didAddShopList();
    /// The new mark of the dice menu (new-icon type 9).
    bool hasNewDice() const;
    void confirmNewDice();

    /// Kinds of gift items received, in arrival order, each once.
    std::vector<int>& getKindofGiftRecivedList() { return m_giftKinds; }
    void pushKindofGiftRecivcedItem(int kind);
    bool isRecivedGiftItem(int kind) const;
    void clearKindofGiftRecivedList() { m_giftKinds.clear(); }

    /// Appends a direct-reward record.
    void AddDirectRewardVector(int64_t sequence, int logKind, int64_t mailUID);
    /// Mail uid of the first record of the log kind whose sequence matches (0 matches any); -1 when none.
    int64_t GetDirectRewardVectorForMailUID(int64_t sequence, int logKind) const;
    /// A record with that mail uid and log kind exists.
    bool CheckHasDirectRewardVector(int64_t mailUID, int logKind) const;
    /// Log kind 0 removes every record; another removes the records of that log kind.
    void ClearDirectRewardVector(int logKind);
    /// Receives one stored reward: a receivable mail of the uid is received at once (a rank box marked, a
    /// choice card left stored); then every record of the uid is removed.
    void RecieveDirectRewardVector(int64_t mailUID);
    const std::vector<_stDirectReward>& getDirectRewards() const { return m_directRewards; }

    /// Removes any action of the key, then appends this one.
    void RegistSendMessageAfterLogin(int key, std::function<void()> action);
    void UnregistMessageAfterLogin(int key);
    void removeAllRegistAfterLoginMessage() { m_afterLogin.clear(); }
    /// Moves every action out of the registry and runs them in registration order (empty ones skipped);
    /// actions registered meanwhile stay for the next login.
    void sendAllRegistAfterLoginMessage();
    const std::vector<_RegistSendMessageObject>& getRegistAfterLoginMessages() const { return m_afterLogin; }

    void SetStartPosMailReceiveEft(const gfx::Vec2& point) { m_mailEffectStart = point; }
    const gfx::Vec2& GetStartPosMailReceiveEft() const { return m_mailEffectStart; }

    /// Asks for a refresh of the navigation UI at the next `updateNavigationUi`.
    void setRefreshPending(bool pending) { m_refreshPending = pending; }
    bool isRefreshPending() const { return m_refreshPending; }
    /// With the flag set and the current scene id above 3: clears the flag and refreshes the
    /// current scene with data kind 35; otherwise nothing (the flag stays).
    void updateNavigationUi();

    /// Stores the text (null: "") under a scene or option id, replacing an earlier one.
    void setSceneOptionData(int key, const char* text) { m_sceneOptions[key] = text ? text : ""; }
    /// Stores the value's decimal text.
    void setSceneOptionData(int key, int value) { m_sceneOptions[key] = std::to_string(value); }
    /// The text stored under the key, or ""; the entry is removed by the read.
    std::string getRegSceneOptionData(int key);
    /// The stored text read as a number (0 for none or for a text that is no number); the entry is removed by
    /// the read.
    int getRegSceneOptionDataInt(int key);
    /// The text stored under the key, or "", without removing it.
    std::string peekSceneOptionData(int key) const;
    void removeSceneOptionData(int key) { m_sceneOptions.erase(key); }
    void clearOptionData() { m_sceneOptions.clear(); }
    /// Appends a currency type (over its cap) unless it is already listed.
    void pushCurrencyType(int type);
    /// Empties the currency-type list.
    void clearCurrencyType() { m_currencyTypes.clear(); }
    void clearOverchargeList() { m_currencyTypes.clear(); }
    const std::vector<int>& getCurrencyTypeList() const { return m_currencyTypes; }
    std::vector<int> getOverChargeList() const { return m_currencyTypes; }
    /// For a listed type: type 10 shows the centred notice "mg4431"; `remove` takes the type out of the list.
    void notiOvercharge(int type, bool remove);

    /// Empties the scene options, the actions after login, the direct rewards and the send times.
    void clearAll();
    int getClearAllCount() const { return m_clearAllCount; }

    /// True when a send of the message id was recorded less than one second ago (wall clock).
    bool isPacket_SendedinSec(int messageId) const;
    /// Records the current wall-clock time as the last send of the message id.
    void updateSendPacket(int messageId);

    /// Data kind of the navigation refresh.
    static constexpr int kNavigationRefreshKind = 35;

private:
    NewItemMap m_newMail;                        ///< new mail marks
    NewItemMap m_newShopItem;                    ///< new shop item marks
    NewItemMap m_newMenu;                        ///< new menu entry marks
    std::vector<int> m_giftKinds;                ///< gift item kinds received
    bool m_refreshPending = false;               ///< the navigation UI waits for a refresh
    std::vector<_stDirectReward> m_directRewards;  ///< direct rewards in insertion order
    gfx::Vec2 m_mailEffectStart;                 ///< start of the mail-receive effect
    std::map<int, std::string> m_sceneOptions;   ///< scene options by scene or option id
    std::vector<int> m_currencyTypes;            ///< distinct currency types in arrival order
    int m_clearAllCount = 0;                     ///< clearAll calls
    std::map<int, int64_t> m_lastSendTimes;      ///< last send per message id, wall-clock nanoseconds
    std::vector<_RegistSendMessageObject> m_afterLogin;  ///< actions run once after login, in order
    int m_lastSocialPointCount = 0;              ///< hearts seen by the last updateNewMail of type 0
    int m_lastMailCount = 0;                     ///< mails seen by the last updateNewMail of another type
};
