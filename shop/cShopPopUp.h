// @file The purchase popup: every catalogue purchase confirmation and the shop's purchase notices.
#pragma once

#include <cstdint>
#include <string>

#include "data/cItemInfo.h"
#include "ui/PopupSequenceTypes.h"
#include "ui/cQ7ResizeblePopupLayer.h"

struct _ITEM_INFO;

/// The one purchase popup of the game (tag 343 on the current popup layer). Its type (`eShopPopupType`, 1 to 17)
/// picks the layout, the content and the command handler:
///
/// | Type | Role | Layout |
/// |---|---|---|
/// | 1, 16, above 17 | message | pop_common "shopErorr" |
/// | 2 | inventory full | pop_common "CommonPopup1_1" |
/// | 3 | currency over maximum | pop_common "CommonPopup0" |
/// | 4 (7 becomes 4) | buy one item | pop_store "CommonPopup_Store1_%d" |
/// | 5, 11 | link an account first | pop_common "CurrencyAcountPopup" (or "_coppa") |
/// | 6 | buy, opener's text | pop_store "CommonPopup_Store1" |
/// | 8 | buy an accessory | pop_store "CommonPopup_Store1_%d" |
/// | 9 | buy dice, two prices | pop_store "CommonPopup_Store2_%d" |
/// | 10 (12 becomes 10) | buy a diamond ticket | pop_store "VIP_Ticket" |
/// | 13 | currency shortage | pop_common "CommonPopup5" |
/// | 14 | bought (queued, sequence 8) | pop_store "CommonPopup_Store3" |
/// | 15 | dice bought | pop_store "CommonPopup_Store4" (shop) / "CommonPopup_Store4_1" |
/// | 17 | inventory extension offer | pop_common "Box_Add" |
///
/// Made per opening by `node` (autoreleased), owned by the popup layer (or the popup queue for type 14).
///
/// Points of attention:
/// - The cash gate: a real-money item without a signed-in store account and without a linked Facebook id never
///   reaches a buy button (a message box instead).
/// - A missing layout shows nothing; missing controls are skipped one by one.
/// - Main thread only.
class cShopPopUp : public cQ7ResizeblePopupLayer {
public:
    /// A popup with its defaults (button "<btn>buy", currency 5, move scene 4, open action 1); null when it
    /// cannot be made. It loads no layout until `show`.
    static cShopPopUp* node();
    bool init() override;

    /// The cash gate, then a new popup of the item shown with the type and tag.
    static void show(int type, const cItemInfo& item, int tag, int openAction);
    /// The same for a table row (extra values 0 and 0, open action 1); a null row offers an empty item.
    static void show(int type, const _ITEM_INFO* row, int tag);
    /// The shortage offer of a currency: a new popup with the currency, shown with the type and tag.
    static void showForCurrency(int currencyType, int type, int tag);
    /// The currency-over-maximum popup (type 3).
    static void showMaxCurrencyError(int currencyType, bool buyType, bool directReceive);
    /// The inventory-full popup (type 2) leading to the scene.
    static void showMaxInventoryError(int scene);

    /// The member form: cash gate, remaps, layout, content, then the popup layer (or the queue for type 14).
    void show(int type, int tag);

    // --- setters used by openers before show ---
    void setShopItem(const cItemInfo* item);
    void setItemInfo(const _ITEM_INFO* row);
    void setPopupTitle(const std::string& text) { m_title = text; }
    void setPopupString(const std::string& text) { m_body = text; }
    void setPopupMaxString(const std::string& text) { m_maxText = text; }
    void setPopupInventoryCount(const std::string& first, const std::string& second) {
        m_countText1 = first;
        m_countText2 = second;
    }
    void setCurrencyType(int type) { m_currencyType = type; }
    void setBuyType(bool on) { m_buyType = on; }
    void setDirectRecive(bool on) { m_directReceive = on; }
    void setMoveSceneId(int scene) { m_moveSceneId = scene; }
    void setOpenAction(int action) { m_openAction = action; }
    /// A time above 0 closes the popup when the server time reaches it (checked every 1 s).
    void setSellLimitTime(int64_t time);

    int getPopupType() const { return m_type; }
    const cItemInfo& getShopItem() const { return m_item; }
    int64_t getSellLimitTime() const { return m_sellLimitTime; }

    // --- purchases ---
    void buyShopItem();
    void buyNormalItemUseGold();
    void buyNormalItemUseCoin();
    void sendGiftItem();
    void connectAccount();

    // --- helpers ---
    /// The currency shop tab of a currency: 2 and 6 -> 8, 5 and 8 -> 7, 15 -> 9, 16 -> 10, others 6.
    static int getShopStateByCurrencyType(int currency);
    /// The shortage text key of a currency.
    static const char* getBuyCurrencyString(int currency);
    /// The row is sold for diamonds.
    static bool isCoinItem(const _ITEM_INFO* row);
    /// The type `show` uses for the asked one (4 -> 5, 9 -> 4/5, 7 -> 4, 10 -> 11, 12 -> 10).
    int remapType(int type) const;
    /// The layout (scene of the file) of a type; empty when none.
    std::string layoutSceneOf(int type) const;

    void refresh(eVantorDataType kind, void* data) override;
    /// Unregisters its purchase-withdrawal notice, then closes.
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    void refreshForConnectAccount();
    void onEnter() override;
    void onRemainTimeCheck(float dt);

    // --- command handlers ---
    void OnCommandError(gfx::Node* sender, void* command);
    void OnCommandErrorInventoryMax(gfx::Node* sender, void* command);
    void OnCommandErrorCurrencyMax(gfx::Node* sender, void* command);
    void OnCommandBuyItem(gfx::Node* sender, void* command);
    void OnCommandBuyItemConnectAccount(gfx::Node* sender, void* command);
    void OnCommandBuyMagicItem(gfx::Node* sender, void* command);
    void OnCommandBuyDice(gfx::Node* sender, void* command);
    void OnCommandBuyCurrency(gfx::Node* sender, void* command);
    void OnCommandBuySuccess(gfx::Node* sender, void* command);
    void OnCommandBuySuccessDice(gfx::Node* sender, void* command);

    static constexpr int kTag = 343;
    static constexpr int kTagWithdrawalGuide = 341;
    static constexpr ePopupSequence kSequenceBuySuccess = popup_sequence_buy_success;

protected:
    cShopPopUp() = default;

private:
    /// Loads the layout of the type, builds its content, sets the modal switch.
    bool initPopup(int type);
    bool initPopupByType(int type);
    void setPopupByType();
    /// The cash gate; true when it stopped the purchase (the message box shown).
    bool cashGateRefuses() const;
    /// The popup of the same item and tag with another type (the account link's continuation).
    void reopenAs(int type);

    void buildItemPage();
    void buildSinglePrice();
    void buildDicePrices();
    void buildDiaTicketPage();
    void buildAccountLinkPage();
    void buildCurrencyMaxPage();
    void buildShortagePage();
    void buildSuccessText();
    void buildInventoryFullTexts();
    void buildOpenerTexts();
    /// The item's name, or its bonus text ("mg3413"/"mg5649" forms) when its sale event gives a bonus.
    std::string bonusText(const char* bonusKey, const char* plainKey) const;
    void setText(const char* control, const std::string& text);
    void showControl(const char* control, bool visible);

    bool m_building = false;          ///< inside the file build
    cItemInfo m_item;                 ///< the item offered
    int m_type = 0;                   ///< eShopPopupType shown
    std::string m_title;              ///< opener's title
    std::string m_body;               ///< opener's body text
    std::string m_maxText;            ///< opener's maximum text
    std::string m_countText1;         ///< opener's first inventory count text
    std::string m_countText2;         ///< opener's second inventory count text
    std::string m_buttonName = "<btn>buy";  ///< the buy button
    int m_currencyType = 5;           ///< currency of a shortage or maximum error
    bool m_buyType = false;           ///< maximum error of a purchase
    bool m_directReceive = false;     ///< maximum error of a direct mail receive
    int m_moveSceneId = 4;            ///< scene of the inventory-full error
    int m_openAction = 1;             ///< ePopupOpenActionType
    int64_t m_sellLimitTime = 0;      ///< server time at which the popup closes, 0 none
    uint8_t m_iconOption = 0;         ///< option of the item icon
};
