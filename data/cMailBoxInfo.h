// @file One mail of the player's mailbox: the server's record and the category and quantity it carries.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "host/engine/Types.h"
#include "net/GlobalWireRecords.h"

struct _ITEM_INFO;

/// Number of seconds an event mail stays readable (30 days).
const int64_t MAX_EVENT_MAIL_READ_LIMIT_TIME = 2592000;

/// One mail. Category and quantity are derived from the record by SetInfo.
///
/// --- Points of attention ---
/// - An empty mail (uid 0) counts as expired and carries nothing.
/// - A mail is expired from its expiry second on.
/// - Categories 0, 1, 2, 9, 22 and 23 are capped by the currencies 2, 5, 4, 10, 15 and 16.
class cMailBoxInfo {
public:
    cMailBoxInfo();
    virtual ~cMailBoxInfo() = default;

    /// A new mail (owned by the caller) with a copy of the other's record when given.
    static cMailBoxInfo* create(const cMailBoxInfo* other);
    /// A new mail (owned by the caller) from the record.
    static cMailBoxInfo* create(const _MailBoxInfo* record);

    /// Copies the record and derives category and quantity; null is ignored.
    void SetInfo(const _MailBoxInfo* record);
    _MailBoxInfo* GetInfo() { return &m_info; }
    const _MailBoxInfo* GetInfo() const { return &m_info; }
    void updateData();
    /// The item's category, else 14 for a skill-store item, else by the currency kind.
    void updateCategory();
    /// The item row's amount, else the record's.
    void updateQuantity();
    /// The catalogue row of an item id; null when missing.
    static const _ITEM_INFO* getItemInfo(int itemId);
    /// The catalogue row's category; -1 when missing.
    static int getItemInfoCategory(int itemId);

    int getCategory() const { return m_category; }
    int64_t getQuantity() const { return m_quantity; }
    bool isEmpty() const { return m_info.mailUID == 0; }
    int64_t getUid() const { return m_info.mailUID; }
    int getItemInfoId() const { return isEmpty() ? 0 : m_info.itemInfoUID; }
    bool isExpired() const;
    bool isSameItem(const cMailBoxInfo* other) const { return other && other->getUid() == getUid(); }
    bool isSameItem(int64_t uid) const { return getUid() == uid; }
    bool isSameItemInfo(int itemId) const { return m_info.itemInfoUID == itemId; }
    bool isCurrency() const;
    bool isDia() const { return m_category == 0; }
    bool isGold() const { return m_category == 1; }
    bool isHeart() const { return m_category == 2; }
    bool isCardPotion() const { return m_category == 22; }
    bool isMagicItemPotion() const { return m_category == 23; }
    bool isSkillStoreItem() const { return !isEmpty() && m_info.skillStoreIndex > 0; }
    /// The buff time of the skill-store row; 0 for another mail.
    int getSkillStoreItemBuffTime() const;
    bool hasBuffTime() const { return getSkillStoreItemBuffTime() > 0; }
    /// The opening effect of the box type row; "" for an empty mail or a missing row.
    std::string getBoxEffectName() const;
    bool hasEffect() const { return !getBoxEffectName().empty(); }
    /// A capped category that would go over the cap shows the shop's over-cap message and answers false.
    bool checkReceive(bool directReceive) const;
    /// The same test without a message.
    bool canReceive() const;
    /// The player level receiving needs: switch 7 for categories 8 and 9, switch 25 for 12 and 14, else 0.
    int getReceiveLevel() const;
    /// The currency type capping a category; 0 for a category without a cap.
    static int cappedCurrency(int category);

private:
    _MailBoxInfo m_info;     ///< the server's record
    int32_t m_category = -1; ///< item category of the content; -1 none
    int64_t m_quantity = 0;  ///< what one receipt gives
};

/// The summary a finished receive-all hands to the top bar's receive effect.
/// Slots: 0 gold, 1 diamonds, 2 hearts, 3 card potions, 4 magic item potions, 5 menu items; 6 and 7 hold the
/// world start point of the fly-in (x, y as floats).
struct MailboxReceiveInfo {
    enum Slot { kGold = 0, kDiamond = 1, kHeart = 2, kCardPotion = 3, kMagicPotion = 4, kMenuItem = 5 };

    int32_t values[8] = {};  ///< filled by the mailbox manager

    int32_t count(Slot slot) const { return values[slot]; }
    gfx::Vec2 getStartPoint() const {
        gfx::Vec2 point;
        std::memcpy(&point.x, &values[6], sizeof point.x);
        std::memcpy(&point.y, &values[7], sizeof point.y);
        return point;
    }
    void setStartPoint(const gfx::Vec2& point) {
        std::memcpy(&values[6], &point.x, sizeof point.x);
        std::memcpy(&values[7], &point.y, sizeof point.y);
    }
};
