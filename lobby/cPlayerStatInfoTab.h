// @file The statistics tab of the user-info popup: per ability the card, dice, collection-buff and total parts.
#pragma once

#include <cstdint>

#include "data/GlobalClientRecords.h"
#include "data/cPlayer.h"
#include "ui/CCQ7UILayerEx.h"

/// "spr/info_pop.q7spr" "stat_pop": for the thirteen board abilities the part of the card ("chr"), the dice
/// ("dice"), the collection buffs ("buff") and their sum ("total"), with luck and discount totals.
///
/// Always holds: the totals are the sums of the three parts, locked card abilities included.
///
/// Points of attention:
/// - Only abilities 1 to 6 and 11 have controls; the others are only summed.
/// - Main thread only.
class cPlayerStatInfoTab : public CCQ7UILayerEx {
public:
    using CCQ7UILayerEx::onCommand;
    /// A command text given directly goes to this class's handler.
    void onCommand(gfx::Node* node, char* command) { onCommand(node, static_cast<void*>(command)); }
    static constexpr int kAbilityCount = 13;

    static cPlayerStatInfoTab* node();
    ~cPlayerStatInfoTab() override;
    /// Loads "stat_pop" with every value "-"; false when the file is missing.
    bool initStatTab();
    static cPlayerStatInfoTab* createWithUserInfo(const USERINFO* user);
    static cPlayerStatInfoTab* createWithFriendInfo(const _FRIEND_INFO* info);

    void updateUserData(const USERINFO* user);
    void updateFriendData(const _FRIEND_INFO* info);
    void setCharacterAbilities(int itemId, int level);
    void setDiceAbilities(int diceItemId, int enchant);
    void setCollectionAbilities(const stCOLLECTION_BUFF* buffs);
    void updateTotalAbilities();
    /// Shows the value of a column (grouped in threes above 0, else "-") for an index with controls.
    void setValue(const char* column, int index, int value);
    /// Shows the value text or the lock sprite and text ("mg14143" with the unlock level).
    void setLock(const char* column, bool locked, int index, int unlockLevel);
    void onCommand(gfx::Node* node, void* command);

    /// The control stem of an ability index, or null for one without controls.
    static const char* stemOf(int index);
    int getTotal(int index) const { return index >= 0 && index < kAbilityCount ? m_totals[index] : 0; }
    int getLuckTotal() const { return m_luckTotal; }
    int getDiscountTotal() const { return m_discountTotal; }

protected:
    cPlayerStatInfoTab() = default;

private:
    void clearTotals();
    void updateFrom(const stCHARINFO& card, const stCOLLECTION_BUFF* buffs);

    int32_t m_totals[kAbilityCount] = {};  ///< running totals per ability index
    int m_luckTotal = 0;                   ///< luck abilities summed
    int m_discountTotal = 0;               ///< discount abilities summed
};
