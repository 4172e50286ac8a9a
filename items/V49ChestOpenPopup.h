// @file The chest-opening popup.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "social/cMailboxReceiveEffect.h"
#include "ui/CCQ7Layer.h"

/// The popup that shows what a chest gave. Only the members the scene manager calls exist yet.
///
/// Points of attention:
/// - `isAlive` points at the shown popup, null when none is shown.
/// - Main thread only.
class V49ChestOpenPopup : public CCQ7Layer {
public:
    /// The popup while one is shown, else null.
    static V49ChestOpenPopup* isAlive;

    // Not wired yet: will answer whether a chest opening may be asked now (no opening is running); true
    // while no popup is shown for now.
    static bool isEnableOpenRequest() { return isAlive == nullptr; }
    // Not wired yet: will remove what an interrupted reveal left on the current scene; counts for now.
    static void checkSullage() { ++s_sullageChecks; }
    inline static int s_sullageChecks = 0;  ///< checkSullage calls
    // Not wired yet: will forget the node as the popup to close when the reveal ends; clears it when it is the
    // stored one.
    void removeCloseTarget(gfx::Node* node) {
        if (m_closeTarget == node) m_closeTarget = nullptr;
    }
    void setCloseTarget(gfx::Node* node) { m_closeTarget = node; }
    gfx::Node* getCloseTarget() const { return m_closeTarget; }
    // Not wired yet: will build the reveal of a chest of the type for the item; a bare popup (autoreleased) that
    // records the call ("V49ChestOpenPopup::create(chestType,itemId)") for now.
    static V49ChestOpenPopup* createWithChest(int chestType, int itemId);
    /// The chest type the popup was made with (4: a cube reveal).
    int getChestType() const { return m_chestType; }
    // Not wired yet: will let the reveal mark the accessories of the lucky pack among the drawn ones; records
    // the call ("V49ChestOpenPopup::insertLuckyFilterItemInfoUID(id)") for now.
    void insertLuckyFilterItemInfoUID(int skillId);
    // Not wired yet: will queue one revealed item (item type 1 a card) with its count and new flag; records the
    // call ("V49ChestOpenPopup::insertItem(type,id,count,new)") for now.
    void insertItem(int itemType, int itemId, int64_t count, bool isNew);
    // Not wired yet: will start the reveal of the queued items; records the call for now.
    void doneInserItem();

    // Not wired yet: will ask the server again for the chest result after a reconnect; counts for now.
    void onReconnect(bool reconnected);
    int getReconnectCountForTest() const { return m_reconnectCount; }
    // Not wired yet: will stop waiting for the chest result when the connection is lost; counts for now.
    void onDisconnect() { ++m_disconnectCount; }
    int getDisconnectCountForTest() const { return m_disconnectCount; }

    // Not wired yet: will replay the queued currency fly-ins (forced) when the reveal ends; queues a copy for now.
    void insertCurrencyEffect(const _st_MailBoxReceviEffectInfo* effect) {
        if (effect) m_currencyEffects.push_back(*effect);
    }
    const std::vector<_st_MailBoxReceviEffectInfo>& getCurrencyEffectsForTest() const { return m_currencyEffects; }

protected:
    V49ChestOpenPopup() = default;

private:
    gfx::Node* m_closeTarget = nullptr;  ///< popup closed when the reveal ends (not owned)
    int m_chestType = 0;       ///< chest type of createWithChest
    int m_reconnectCount = 0;  ///< onReconnect calls
    int m_disconnectCount = 0; ///< onDisconnect calls
    std::vector<_st_MailBoxReceviEffectInfo> m_currencyEffects;  ///< fly-ins queued for the end of the reveal
};
