// @file The waiting room's ready-items popup and the game-ready popup.
#pragma once

#include <memory>

#include "data/cRoom.h"
#include "room/RoomCodes.h"
#include "ui/cQ7PopupLayer.h"
#include "ui/create_func.h"

class cModeSetting;

/// Opened by start in a room (or room preparation) of a paid channel: up to four instance items for the
/// next game (odd/even booster, withdraw booster, dice booster, ranking shield) with their prices, the angel
/// card, and OK that starts the request chain (10032). Tag 266 on the popup layer.
///
/// Points of attention:
/// - The choice is written to the global state as it changes (uid or -1; shield 1 or 0) and outlives the popup.
/// - Seed type 0 never writes a choice.
class cReadyPopup : public cQ7PopupLayer {
public:
    static constexpr const char* kFile = "spr/waitingroom.q7spr";
    static constexpr int kAngelCard = 70019;
    static constexpr int kAngelCardId = 17;
    static constexpr int kGoldCardBalloon = 4;

    using cQ7PopupLayer::init;
    bool init(cModeSetting* mode);
    void buildContent();
    bool isEnableBuyItem();
    bool isEnableFreeBuyItem();
    void setItemCheck();
    void setItemData(int pos, bool on);
    void setItemImage(int pos, bool on);
    bool canBuyItem(int pos);
    /// Stores and writes the wanted check, keeps it only when affordable; true when it was asked and refused.
    bool checkItem(int pos, bool on);
    void setAllItemCheck(bool on);
    void clickItemBuy(int pos);
    void updatePrice();
    void UpdateGoldCard();
    void refresh(eVantorDataType kind, void* data) override;
    using cQ7PopupLayer::refresh;
    void onCommandAngel();
    bool hasAngelCard();
    void OnCommand(gfx::Node* node, void* command);

    bool isChecked(int pos) const { return pos >= 0 && pos < 4 && m_checked[pos]; }

    template <class U>
    friend struct create_func;

protected:
    cReadyPopup() = default;

private:
    /// The price of a position's item; -1 without a shop row.
    int64_t price(int pos);
    int currency(int pos);
    /// The price of the checked items in the currency: nothing for boosters inside the free-level window.
    int64_t summedPrice(int kind);

    bool m_checked[4] = {false, false, false, false};  ///< checked items
    int m_itemUid[4] = {0, 0, 0, 0};                   ///< item uids by position
    cModeSetting* m_mode = nullptr;                    ///< the mode panel
};

/// The friend who has just entered the master's room while the master waited for an invited friend; closing
/// it leaves the room. Tag 697 on the popup layer.
class cGameReadyPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagGameReadyPopup;

    /// Replaces a shown game-ready popup by one for the user; null without a popup layer.
    static cGameReadyPopup* show(const USERINFO& user);
    using CCQ7PopupEx::init;
    bool init(const USERINFO& user);
    void buildGameReadyPopup();
    void OnCommand(gfx::Node* node, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Leaves the room (towards the current scene) and closes.
    void PopupClose();
    const USERINFO& getUser() const { return *m_user; }

    template <class U>
    friend struct create_func;

protected:
    cGameReadyPopup() = default;

private:
    std::unique_ptr<USERINFO> m_user = std::make_unique<USERINFO>();  ///< copy of the entering user
};
