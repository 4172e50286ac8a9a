// @file The navigation state that travels between scenes: badges, direct rewards, currency types.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "host/engine/Types.h"

/// One reward that the mailbox takes directly: which mail carries it.
struct _stDirectReward {
    int64_t referenceID = 0;  ///< id carried by the mail-info message (0 matches any in a lookup)
    int kind = 0;             ///< kind of reward
    int64_t mailUID = 0;      ///< the mail that carries it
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
    // Not wired yet: the writers of the three maps (and the typed hasNew* overloads) come with the
    // navigation system's feature code; until then callers fill the maps through these.
    NewItemMap& getNewMailMap() { return m_newMail; }
    NewItemMap& getNewShopItemMap() { return m_newShopItem; }
    NewItemMap& getNewMenuMap() { return m_newMenu; }

    /// Kinds of gift items received, in arrival order.
    std::vector<int>& getKindofGiftRecivedList() { return m_giftKinds; }
    void clearKindofGiftRecivedList() { m_giftKinds.clear(); }

    /// Appends a direct-reward record.
    void AddDirectRewardVector(int64_t referenceID, int kind, int64_t mailUID);
    /// Mail uid of the first record of the kind whose reference id matches (0 matches any); -1 when none.
    int64_t GetDirectRewardVectorForMailUID(int64_t referenceID, int kind) const;
    /// A record with that mail uid and kind exists.
    bool CheckHasDirectRewardVector(int64_t mailUID, int kind) const;
    const std::vector<_stDirectReward>& getDirectRewards() const { return m_directRewards; }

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
    /// The text stored under the key, or "", without removing it.
    std::string peekSceneOptionData(int key) const;
    /// Appends a currency type unless it is already listed.
    void pushCurrencyType(int type);
    /// Empties the currency-type list.
    void clearCurrencyType() { m_currencyTypes.clear(); }
    const std::vector<int>& getCurrencyTypeList() const { return m_currencyTypes; }

    /// Empties the direct rewards, the scene options and the send times.
    // Not wired yet: will also empty the messages to send after login (they come with the navigation
    // system's feature code).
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
};
