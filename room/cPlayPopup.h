// @file The play popup: the map roll, the instance items with their prices, the gold cards and the start.
#pragma once

#include <cstdint>

#include "core/SceneFactory.h"
#include "room/RoomCodes.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

#include <string>

struct _stFortuneCardData;
class cSimpleBalloon;

/// The last screen before a game is requested: four instance items (three boosters and the ranking shield)
/// priced with the VIP, free-level and shield rules, the random gold card, and the start button that sends
/// 10032 once the map's content is there. Sits in the current popup layer under tag 266.
///
/// Points of attention:
/// - The item marks live in the global state (`setUseODDItem`, ...) and outlive the popup.
/// - While a recommended map kind is pending (the map roll turns to it) every command is ignored.
/// - Commands take the shared command delay (0.3 s, key 10009).
class cPlayPopup : public CCQ7PopupEx, public create_func<cPlayPopup> {
public:
    using CCQ7PopupEx::setVisible;
    static constexpr int kTag = tagMatchMode_ReadyPopup;
    static constexpr const char* kFile = "spr/SelectChannel.q7spr";
    static constexpr int kAngelCard = 70019;
    static constexpr int kRandomCardFirst = 70003;
    static constexpr int kRandomCardAgain = 70004;
    static constexpr int kAngelCardId = 17;  ///< RandomGoldCardID of the angel card
    static constexpr int64_t kMapPackBytes = 15728640;  ///< size shown by the map download prompt
    static constexpr int kFreeDrawEvent = 99;       ///< term event of the free random gold card
    static constexpr int kTagLockBalloon = 606;     ///< locked-start balloon
    static constexpr int kTagGuideBalloon = tagRoom_MapInfoBalloon;       ///< map guide balloon
    static constexpr int kTagFortuneBalloon = tagRoom_MapFortuneBalloon;  ///< fortune text balloon

    /// Builds the popup; null when the authored scene cannot be opened.
    static cPlayPopup* create();
    /// Creates it and adds it to the current popup layer at z 0 with tag 266 (replacing one there).
    static cPlayPopup* show();
    /// The factory's build: opens the authored scene, takes its commands, then `setModeInfo`, `setInfo`,
    /// `setRollLayer` and `buildContent`; false when the scene cannot be opened. A second call builds nothing
    /// and answers the first call's result.
    bool init() override;
    /// The room master's map at opening: `setMapOptionCheck`, then a locked choice gives way to the first
    /// enabled map of the seed for the level.
    void setModeInfo();
    /// The newest map the level has opened becomes the recommendation (saved) unless it is the saved one;
    /// otherwise the saved room map is selected.
    void setMapOptionCheck();
    /// The title by game type and the start button's lock cleared.
    void setInfo();
    /// A new map roll in "<layer>rolling" (replacing one there) with the recommendation and this popup.
    void setRollLayer();
    /// The item slots, their ticks, the prices, the gold card and the VIP marks.
    void buildContent();

    void OnCommand(gfx::Node* node, void* command);
    void OnCommandPlay();
    /// Sends 10032 when `go` (the download answer); nothing otherwise.
    void _sendGameStartMessage(bool go);
    void clickItemBuy(int slot);
    /// Ticks or unticks a slot; true when it was wanted but cannot be paid.
    bool checkItem(int slot, bool wanted);
    bool canBuyItem(int slot);
    /// The level reaches balance option 135.
    bool isEnableBuyItem();
    bool isEnableFreeBuyItem(int slot);
    void setItemData(int slot, bool ticked);
    void setItemImage(int slot, bool ticked);
    void setAllItemCheck(bool ticked);
    void setAllItemCheckWithData();
    void setItemCheck();
    void updatePrice();
    void updateVIPBtnState();
    void UpdateGoldCard();
    /// Hides the card, plays the reveal of the last purchase and shows the new card at its "card_view_point";
    /// commands wait for the reveal's length.
    void ReceiveBuyGoldCard();
    /// Term event 99 still has free draws left in the period and the level lies in the free-item window.
    static bool isFreeRandomDraw();
    /// The fortune record of the held card for the selected map kind, or null.
    static const _stFortuneCardData* GetSelectFortuneCardInfo();
    /// The locked-start balloon while the level is below `level`.
    void viewPlayresticted(int level);
    void onCommandAngel();
    void onCommandRandom();
    bool hasAngelCard();
    void updateBtn(bool locked, int level, bool hide);
    void onCancelClose();
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    bool isTicked(int slot) const { return slot >= 0 && slot < 4 && m_tick[slot]; }
    int getItemUid(int slot) const { return slot >= 0 && slot < 4 ? m_itemUid[slot] : 0; }
    int getRecommendMapKind() const { return m_recommendMapKind; }
    void setRecommendMapKind(int kind) { m_recommendMapKind = kind; }
    /// The roll hands the recommendation back (-1 once it is shown).
    void SetRecommandMapKind(int kind) { setRecommendMapKind(kind); }
    /// The price of a slot's item (the shield price of the arena grade for slot 3); -1 without one.
    int64_t slotPrice(int slot);
    /// The price of the marked items in the currency: boosters of that currency that are not VIP-free (none
    /// inside the free-level window), plus for gold the shield price of the arena grade when marked.
    static int64_t markedCost(int currency);
    /// The currency of a slot's item (5 for the shield); 0 without one.
    int slotCurrency(int slot);

protected:
    cPlayPopup() = default;

private:
    void setVisible(const char* name, bool visible);
    void setText(const char* name, const std::string& text);
    /// A balloon of the popup's file at the anchor, moved by `shiftY` times half its resized height.
    cSimpleBalloon* showBalloon(const char* anchor, const std::string& line, int tag, const char* scene, int resize,
                                int tail, float shiftY);
    void viewGuideBalloon();
    void viewFortuneBalloon();
    /// The VIP ticket makes slot 0..2 free.
    static bool vipFree(int slot);

    bool m_tick[4] = {false, false, false, false};  ///< item tick flags
    int m_itemUid[4] = {0, 0, 0, 0};                ///< room item uids of the seed
    int m_recommendMapKind = -1;                    ///< newly opened map to show first, -1 none
    bool m_lastAngel = false;                       ///< the last purchase was the angel card
    bool m_closing = false;                         ///< the popup is closing
    bool m_building = false;                        ///< inside the scene load (which calls init again)
    int m_built = -1;  ///< result of the first init: -1 not run, 0 failed, 1 built
};
