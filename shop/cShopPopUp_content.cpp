// @file The purchase popup's content builders: item page, prices, diamond ticket page and the notice texts.
#include "shop/cShopPopUp.h"

#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/ClientItemRecords.h"
#include "data/cDataFileManager.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_shop.h"
#include "shop/cFreeGachaEvent.h"
#include "shop/cGachaScene.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/Q7String.h"
#include "ui/cNavigationSystem.h"

namespace {

// Fills the loaded layout of the purchase popup with titles, icons, prices and notice texts.
// setPopupByType updates the item's event state, then runs the builder of the current type, and a
// command handler is set along the way to match the buttons of that page. The builders share the
// offered item and the opener's fields, and write through setText and showControl, which skip
// controls the layout lacks. That lets one builder serve several layouts. Prices go through
// buildSinglePrice, or through buildDicePrices for the page with two buttons.
constexpr int kItemTypeDice = 3;
constexpr int kTutorialFreeItem1 = 50001;
constexpr int kTutorialFreeItem2 = 160001;
constexpr int kTicketList14 = 100003;
constexpr int kTicketList29 = 100004;

Q7String Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

// The mark is replaced in a local copy of the table text; a text without the mark comes back
// unchanged.
std::string Replaced(const char* key, const char* mark, const std::string& value) {
    Q7String text = Text(key);
    text.Replace(mark, value.c_str());
    return std::string(text.c_str());
}

/// A NUL-padded table text field.
std::string FieldText(const char* bytes, size_t size) {
    // Stops at the first NUL or at the field's size, so a field filled to its last byte is not
    // read past its end. A 16-byte field holding "mg12" and padding gives a length of 4.
    size_t n = 0;
    while (n < size && bytes[n] != '\0') ++n;
    return std::string(bytes, n);
}

/// Whether the free buy button applies to the item now.
bool IsFreeNow(const cItemInfo& item) {
    const int id = item.getItemInfoUid();
    // The tutorial case needs both the flag and one of the two item ids. It is decided before the
    // free event is asked, so the event's own limit does not apply to it.
    if (cGachaScene::getTutorialSetFreeBtnFlag() && (id == kTutorialFreeItem1 || id == kTutorialFreeItem2)) return true;
    return cSingleton<cFreeGachaEvent>::sharedClass()->isFreeGachaItem(id) && cFreeGachaEvent::canFreeBuy();
}

std::string Grouped(int64_t value) { return cUtil::NumToMoney(value, -1, "_"); }

}  // namespace

void cShopPopUp::setText(const char* control, const std::string& text) {
    if (CCQ7Font* font = getControlAsCCQ7Font(control)) font->setText(text.c_str());
}

void cShopPopUp::showControl(const char* control, bool visible) {
    if (gfx::Node* node = getControl(control)) node->setVisible(visible);
}

std::string cShopPopUp::bonusText(const char* bonusKey, const char* plainKey) const {
    const int64_t bonus = m_item.getEventBonus();
    // With no bonus, a null plainKey returns the bare item name, as the item page wants, while the
    // success page passes a key and gets a whole sentence around the name.
    if (bonus == 0) return plainKey ? Replaced(plainKey, "##ITEM_NAME##", m_item.getItemName()) : m_item.getItemName();
    Q7String text = Text(bonusKey);
    text.Replace("##ITEM_NAME##", m_item.getItemName().c_str());
    text.Replace("##BONUS_NUM##", Grouped(bonus).c_str());
    text.Replace("##ICON_NAME##", m_item.getItemIconName().c_str());
    return std::string(text.c_str());
}

void cShopPopUp::setPopupByType() {
    // Must come before the switch, because the builders read the event bonus, event rewards and
    // event prices from this item.
    m_item.updateShopEvent();
    switch (m_type) {
        case 4:
        case 8:
        case 9:
            buildItemPage();
            break;
        case 5:
        case 11:
            buildAccountLinkPage();
            break;
        case 6:
            // buildItemPage sets no command target for type 6, so it is set here. The opener's
            // body is written after the page so that it is what remains in the label.
            buildItemPage();
            setText("<text>text", m_body);
            setCommandTarget(this, &cShopPopUp::OnCommandBuyItem);
            break;
        case 10:
            buildDiaTicketPage();
            break;
        case 2:
            buildInventoryFullTexts();
            break;
        case 3:
            buildCurrencyMaxPage();
            break;
        case 13:
            buildShortagePage();
            break;
        case 14:
        case 15:
            buildSuccessText();
            break;
        case 17:
            buildOpenerTexts();
            break;
        default:  // 1, 16 and above 17: the layout's own texts
            setCommandTarget(this, &cShopPopUp::OnCommandError);
            break;
    }
}

void cShopPopUp::buildItemPage() {
    const std::string icon = m_item.getItemIconName();
    // An icon name of "-1" selects a fixed title. An empty one falls back to the item name inside
    // the "mg5610" sentence.
    if (icon == "-1") {
        setText("<text>title", Text("s1454").c_str());
    } else {
        setText("<text>title", Replaced("mg5610", "##buyitem##", icon.empty() ? m_item.getItemName() : icon));
    }
    if (gfx::Node* layer = getControl("<layer>item")) {
        const std::string file = "spr/" + m_item.getImageFileName();
        cUtil::AddItemIcon(layer, file.c_str(), m_item.getImageMultisceneName().c_str(), m_iconOption != 0, 0);
    }
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const _stGachaItem* gacha = tables ? tables->getGachaItemsByItemUID(m_item.getItemInfoUid()) : nullptr;
    const std::string gachaKey = gacha ? FieldText(gacha->popup_string, sizeof(gacha->popup_string)) : std::string();
    // A gacha row can replace the item text with its own popup text; "-1" in the row means it has
    // none, and the bonus text or plain name is used as for other items.
    if (gacha && gachaKey != "-1") {
        setText("<text>text2", Text(gachaKey.c_str()).c_str());
    } else {
        setText("<text>text2", bonusText("mg3413", nullptr));
    }
    const int reward = m_item.getRewardSPointEXP();
    // Hidden explicitly when the reward is below 1, since the layout may show the label by
    // default.
    showControl("<text>text3", reward >= 1);
    if (reward >= 1) setText("<text>text3", Replaced("mg2241", "##LPOINT##", std::to_string(reward)));
    if (m_item.canGiveRewardItem()) {
        const std::vector<RewardItem> rewards = m_item.getEventRewardItemBundle();
        for (size_t i = 0; i < rewards.size(); ++i) {
            // Rewards are numbered from 2 because the unnumbered item layer holds the purchased
            // item. Reward 0 goes to "<layer>item2" and reward 1 to "<layer>item3".
            const std::string k = std::to_string(i + 2);
            const RewardItem& reward = rewards[i];
            if (gfx::Node* layer = getControl("<layer>item" + k))
                cUtil::AddIconImage(layer, 0, reward.itemInfoUID, 0, 0, reward.count, false);
            cUtil::SetIconName(getControlAsCCQ7Font(("<text>item" + k).c_str()), reward.itemInfoUID, 0, 0, reward.count);
            // A single piece shows no count: a reward of 1 hides both count controls, a reward of
            // 5 shows them with the text filled in.
            showControl(("<scene>itemcount" + k).c_str(), reward.count > 1);
            showControl(("<text>itemcount" + k).c_str(), reward.count > 1);
            if (reward.count > 1) setText(("<text>itemcount" + k).c_str(), Replaced("mgi2052", "##COUNT##", Grouped(reward.count)));
        }
    }
    if (m_type == 9) buildDicePrices();
    else buildSinglePrice();
    // Type 4 counts too when the item is dice, because a dice request of type 9 can be remapped to
    // 4 and still needs the level note.
    const bool levelNote = (m_type == 9 || (m_type == 4 && m_item.getItemType() == kItemTypeDice)) &&
                           m_item.shouldBuyDirectPrice();
    if (levelNote) {
        if (CCQ7Font* note = getControlAsCCQ7Font("<text>text1")) {
            note->setText(Replaced("mg2699", "##LEVEL##", std::to_string(m_item.getLimitLevel())).c_str());
            note->setTextColor(gfx::Color4B(230, 80, 90, 255));
            note->setVisible(true);
        }
    }
    // Type 6 matches none of these branches; its caller sets the target after this method returns.
    if (m_type == 4) setCommandTarget(this, &cShopPopUp::OnCommandBuyItem);
    else if (m_type == 8) setCommandTarget(this, &cShopPopUp::OnCommandBuyMagicItem);
    else if (m_type == 9) setCommandTarget(this, &cShopPopUp::OnCommandBuyDice);
}

void cShopPopUp::buildSinglePrice() {
    const bool free = IsFreeNow(m_item);
    const Currency price = m_item.getSellPrice();
    if (free) {
        showControl("<_layer>icon", false);
        showControl("<_text>icon", false);
    } else {
        const std::string product = m_item.getProductId();
        cUtil::setCurrencyIcon(getControl("<_layer>icon"), getControlAsCCQ7Font("<_text>icon"), price.type,
                               product.c_str());
    }
    CCQ7Font* number = getControlAsCCQ7Font("<_text>number");
    if (free || price.type == CURRENCY_CASH) {
        // Free and cash prices prefer the alternative label when the layout has one, and the
        // normal label is hidden so the two do not overlap. Without the alternative the normal
        // label is used.
        if (CCQ7Font* alternative = getControlAsCCQ7Font("<_text>number_1")) {
            if (number) number->setVisible(false);
            number = alternative;
        }
    }
    if (!number) return;
    // The label may still have a change callback from an earlier price. It is removed before the
    // new text, so that it cannot later replace a free or cash text.
    cSingleton<cSceneManager>::sharedClass()->removeChangeMyInfoCallback(number);
    number->setVisible(true);
    if (free) {
        // Leaves before the button style and price are touched, as a free item has no currency to
        // show.
        number->setText(Text("mg2868").c_str());
        return;
    }
    cUtil::setAutoDiamonButtonStyle(getControlAsCCQ7MenuItemSprite(m_buttonName.c_str()), price.type);
    // A cash price is the product's own price string, while the other currencies are formatted
    // from the amount and the player's inventory.
    if (price.type == CURRENCY_CASH) {
        number->setText(m_item.getProductPrice(true).c_str());
    } else {
        cUtil::setCurrencyPriceStringWithInventory(number, price.type, price.amount, true, "mgi1992", "mgi1990", true,
                                                   true);
    }
}

void cShopPopUp::buildDicePrices() {
    // Index 0 fills the controls ending in 1 and index 1 those ending in 2. The order must stay,
    // because OnCommandBuyDice spends gold on buy1 and coins on buy2.
    const Currency prices[2] = {m_item.getSellPriceBasicEvent(), m_item.getSellPriceDirectEvent()};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        if (gfx::Node* icon = getControl("<_layer>icon" + n)) cUtil::addCurrencyIcon(icon, prices[i].type, 1, false);
        if (CCQ7Font* number = getControlAsCCQ7Font(("<_text>number" + n).c_str())) {
            if (prices[i].type == CURRENCY_CASH) {
                number->setText(cUtil::GetItemPriceToString(prices[i], true).c_str());
            } else {
                cUtil::setCurrencyPriceStringWithInventory(number, prices[i].type, prices[i].amount, true, "mgi1992",
                                                           "mgi1990", true, true);
            }
        }
        cUtil::setAutoDiamonButtonStyle(getControlAsCCQ7MenuItemSprite(("<btn>buy" + n).c_str()), prices[i].type);
    }
}

void cShopPopUp::buildDiaTicketPage() {
    // A stray touch must not dismiss the ticket page, so outside touches are blocked and closing
    // by touch is switched off.
    preventTouchOutside(true);
    enableAutoCloseByTouch(false, false);
    const int id = m_item.getItemInfoUid();
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    TarnelItemManager* rules = global->GetTarnelItemManager();
    // Without rules or a row, days and daily amount are 0: the title shows 0 and the benefit list
    // further down is left out.
    const _TICKET_GROW_DATA* row = rules ? rules->get_ticket_grow(id, 0) : nullptr;
    const int32_t days = row ? row->nsubscriptionDay : 0;
    const int32_t daily = row ? row->ndailyGiveCoin : 0;
    setText("<text>title", Replaced("mg4017", "##DiaTicketDay##", std::to_string(days)));
    if (CCQ7Font* info = getControlAsCCQ7Font("<text>info1")) {
        // The template is the label's own text. Writing the result back uses up the mark, so this
        // works once per loaded layout.
        Q7String text(info->getText().c_str());
        // Widened before multiplying, so the product is computed in 64 bits. A daily 50 over 14
        // days gives 700.
        text.Replace("##DiaTotal##", std::to_string(static_cast<int64_t>(daily) * days).c_str());
        info->setText(text.c_str());
    }
    cUtil::setButtonPriceString(this, &m_item, "");
    const char* listScene = id == kTicketList14 ? "VIP_14_list" : id == kTicketList29 ? "VIP_29_list" : nullptr;
    gfx::Node* holder = getControl("<layer>List");
    // The row is part of the condition because the block below reads its fields without another
    // check. Ticket ids other than the two known ones have no list scene and show no list.
    CCQ7UILayer* list = listScene && holder && row ? CCQ7UILayer::simpleUI("spr/pop_store.q7spr", listScene) : nullptr;
    if (list) {
        holder->addChild(list);
        // With a key the template comes from the string table; with null it is the text already in
        // the list's label.
        auto fill = [list](const char* control, const char* mark, const std::string& value, const char* key) {
            CCQ7Font* font = list->getControlAsCCQ7Font(control);
            if (!font) return;
            Q7String text = key ? Text(key) : Q7String(font->getText().c_str());
            text.Replace(mark, value.c_str());
            font->setText(text.c_str());
        };
        // The array is zeroed and one byte longer than the copy, so a key using all 16 bytes is
        // still terminated.
        char messageKey[17] = {};
        std::memcpy(messageKey, row->stPopup_Dis1_Name, sizeof messageKey - 1);  // a key of at most 16 bytes
        fill("<text>vip1_item1", "##DIATICKETNUM##", std::to_string(daily), messageKey);
        fill("<text>vip1_item2", "##RankingBonus##", std::to_string(row->nBonusRPRate), nullptr);
        // The row stores the rate still to be paid and the page shows the reduction: a stored 70
        // is displayed as 100 - 70 = 30.
        fill("<text>vip1_item3", "##DiaOpen##", std::to_string(100 - int64_t{row->directOpenCUBESaleRate}), nullptr);
        fill("<text>vip1_item4", "##MysteryStore##", std::to_string(100 - int64_t{row->nBannerStoreDiscount}), nullptr);
        // Counts the kinds of booster, not their amounts: values 2, 0 and 5 give 2.
        int boosters = 0;
        for (int32_t booster : {row->nBoosterOddEven, row->nBoosterPay, row->nBoosterDouble})
            if (booster > 0) ++boosters;
        fill("<text>vip1_title4", "##BoosterItem##", std::to_string(boosters), nullptr);
    }
    buildSinglePrice();
    setCommandTarget(this, &cShopPopUp::OnCommandBuyItem);
}

void cShopPopUp::buildAccountLinkPage() {
    setText("<text>title", Text("mg4425").c_str());
    setText("<text>body", Text("mg4426").c_str());
    setText("<text>tail", Text("mg4427").c_str());
    // Called after the three texts are set, since the box is resized from these controls.
    resizeWithBodyTailText("<text>body", "<text>tail", "<text>title");
    showControl("<btn>Google", true);
    showControl("<btn>apple", false);
    setCommandTarget(this, &cShopPopUp::OnCommandBuyItemConnectAccount);
}

void cShopPopUp::buildCurrencyMaxPage() {
    setText("<text>title", Text("s1829").c_str());
    // A purchase takes precedence over a direct receive: with both flags set the text is "mg4038".
    const char* key = m_buyType ? "mg4038" : m_directReceive ? "mg4886" : "mg4039";
    setText("<text>body", Replaced(key, "##CURRENCY##", cUtil::getCurrencyNameString(m_currencyType)));
    setCommandTarget(this, &cShopPopUp::OnCommandErrorCurrencyMax);
}

void cShopPopUp::buildShortagePage() {
    if (gfx::Node* icon = getControl("<layer>icon")) cUtil::addCurrencyIcon(icon, m_currencyType, 2, false);
    setText("<text>text", Text(getBuyCurrencyString(m_currencyType)).c_str());
    // Currencies 15 and 16 replace the button's caption; the others keep the one in the layout.
    if (m_currencyType == 15 || m_currencyType == 16) setText("<_text>BtnText", Text("mg4740").c_str());
    setCommandTarget(this, &cShopPopUp::OnCommandBuyCurrency);
}

void cShopPopUp::buildSuccessText() {
    setText("<text>text1", bonusText("mg5649", "mg5648"));
    // Type 14 has the OK button that can enter a room, type 15 the button that goes to the dice
    // page, hence two handlers.
    if (m_type == 14) setCommandTarget(this, &cShopPopUp::OnCommandBuySuccess);
    else setCommandTarget(this, &cShopPopUp::OnCommandBuySuccessDice);
}

void cShopPopUp::buildInventoryFullTexts() {
    setText("<text>title", Text("mg3822").c_str());
    std::string body;
    // Only the item scene has a specific body. For other scenes, or with no option stored, the
    // body stays empty and clears the layout's text.
    if (m_moveSceneId == SCENE_MYITEMMAIN) {
        cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
        const std::string option = navigation->peekSceneOptionData(SCENE_MYITEMMAIN);
        if (!option.empty()) {
            // "Card" and "Dice" have their own texts; another option such as "Acc" gets "s2683".
            body = Text(option == "Card" ? "s1836" : option == "Dice" ? "mg4245" : "s2683").c_str();
        }
    }
    setText("<text>body", body);
    setCommandTarget(this, &cShopPopUp::OnCommandErrorInventoryMax);
}

// Strings the opener did not set are empty and blank their labels, so a layout's sample text does
// not stay visible.
void cShopPopUp::buildOpenerTexts() {
    setText("<text>title", m_title);
    setText("<text>body", m_body);
    setText("<text>body1", m_maxText);
    setText("<text>box_text1", m_countText1);
    setText("<text>box_text2", m_countText2);
    buildSinglePrice();
    setCommandTarget(this, &cShopPopUp::OnCommandBuyItem);
}
