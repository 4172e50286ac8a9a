// @file The shop's tiles: factories, the plain tile's texts and the decorated tile's update steps.
#include "shop/cShopItem.h"
#include "shop/cFirstBuyPackPopup.h"

#include <cstdint>
#include <cstdio>
#include <new>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "shop/cShopPopUp.h"
#include "ui/cMessageBox.h"

#include "shop/ShopUi.h"
#include "shop/cFreeGachaEvent.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Creates the shop tiles and keeps the look of a decorated tile in step with its item. A factory
// picks the tile by category, `init` builds the layout with its bonus and sale layers, and
// `setItemInfo` stores the row and sends a full `refresh`, which runs the single update steps. The
// steps read the shared `m_item`, so its sale event is renewed before they or a purchase use it.
// Two timers, one for the end of the event and one for the wait until the next free draw, run only
// while there is something to wait for. Presses on a purchase end in the shop popup or a message
// box.
constexpr const char* kEventEndKey = "shopTileEventEnd";
constexpr const char* kFreeDrawKey = "shopTileFreeDraw";

}  // namespace

// --- cShopItem ---

cShopItem* cShopItem::createShopItem(int category) {
    // Callers must expect null: category 20 has no tile, and category 4 gives null when its node
    // cannot be made. An unknown number gets the empty tile instead.
    switch (category) {
        case 0:
        case 1:
        case 2:
            return cShopCurrency::node();
        case 3:
            return cShopCard::node();
        case 4:
            if (cShopDice* dice = cShopDice::node()) {
                // Set before the tile gets its item, because the price is written to the button of
                // this name during the refresh.
                dice->setBuyButtonName("<_btn>item");
                return dice;
            }
            return nullptr;
        case 10:
            return cShopDiaTicket::node();
        case 14:
            return cShopMagicItem::node();
        case 20:
            return nullptr;
        case 21:
            return cShopFirstBuy::node();
        default:
            return createEmptyItem();
    }
}

cShopItem* cShopItem::createCurrencyShopItem(int category) {
    // Only tickets have a small tile of their own; any other number gets the small currency tile.
    if (category == 10) return cShopDiaTicketSmall::node();
    return cShopCurrencySmall::node();
}

cShopItem* cShopItem::createEmptyItem() { return node(); }

SHOP_TILE_NODE(cShopItem)

bool cShopItem::init() {
    // The flag marks a running file build: an `init` that arrives during it does just the base
    // setup and does not build again.
    if (m_building) return cQ7UiLayer::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "empty");
    m_building = false;
    return built;
}

bool cShopItem::buildScene(const std::string& scene) {
    // Same guard as in `init`. The flag is cleared before the result is returned, so a failed
    // build does not leave it set.
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, scene.c_str());
    m_building = false;
    return built;
}

void cShopItem::setItemInfo(const _ITEM_INFO* row) {
    m_item.setItemInfo(row, 0, 0);
    // Follows the store of the row, since the update steps read `m_item`.
    refresh(VantorDataAll, nullptr);
}

bool cShopItem::isFreeGachaItem() const {
    return cSingleton<cFreeGachaEvent>::sharedClass()->isFreeGachaItem(m_item.getItemInfoUid());
}

std::string cShopItem::getBandBonusString() const {
    // Empty without a live event, a bonus or a positive base amount, and `setBonusBand` hides the
    // text for an empty string. Otherwise the bonus becomes a whole percent of the base, cut
    // toward zero: 50 on 200 gives 25, and 1 on 3 gives 33.
    if (!isAliveEvent()) return std::string();
    const int64_t bonus = m_item.getEventBonus();
    const int64_t base = static_cast<int64_t>(m_item.getCurrentInfo().itemValue);
    // A row without a base amount has no percent to show.
    if (bonus == 0 || base <= 0) return std::string();
    // In 128 bits: the event record's 64-bit bonus times 100 can pass the int64 range.
    const __int128 exact = static_cast<__int128>(bonus) * 100 / base;
    // Brought back into the int64 range before the cast, which would otherwise drop the upper
    // bits.
    const std::string percent =
        Grouped(exact > INT64_MAX ? INT64_MAX : exact < INT64_MIN ? INT64_MIN : static_cast<int64_t>(exact));
    Q7String text = Text("mg1413");
    // Both placeholders get the percent; the raw bonus amount is not shown.
    text.Replace("##BONUS##", percent.c_str());
    text.Replace("##BONUSPER##", percent.c_str());
    return std::string(text.c_str());
}

std::string cShopItem::getBandSaleString() const {
    if (!isAliveEvent() || m_item.getSalePercent() <= 0) return std::string();
    return Replaced("mg2591", "##DISCOUNT##", Grouped(m_item.getSalePercent()));
}

std::string cShopItem::getDiaTicketString(bool withDays) const {
    // The player's own ticket comes first and shows its remaining days, whatever `withDays` says.
    // Another ticket shows length and daily diamonds when asked for and when it has a row; the
    // item description covers the rest.
    cPlayer* player = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    if (player && player->getDiaTicketItemUid() == m_item.getItemInfoUid())
        return Replaced("mg3297", "##TICKETDAY##", std::to_string(player->getDiaTicketRemainTimeDay()));
    if (withDays) {
        if (const _TICKET_GROW_DATA* row = TicketRow(m_item.getItemInfoUid())) {
            Q7String text = Text("id100000");
            text.Replace("##DIADAY##", std::to_string(TicketDays(row)).c_str());
            text.Replace("##DAILYDIA##", std::to_string(TicketDailyDiamonds(row)).c_str());
            return std::string(text.c_str());
        }
    }
    return m_item.getItemDescription();
}

std::string cShopItem::getBalloonText(const std::vector<RewardItem>& items) const {
    std::string text;
    // Names at most two rewards, on separate lines; a third is left out, and an empty list gives
    // an empty text.
    for (size_t i = 0; i < items.size() && i < 2; ++i) {
        if (i > 0) text += '\n';
        text += std::string(Text("s3420").c_str()) + getItemName(items[i].itemInfoUID);
    }
    return text;
}

std::string cShopItem::getItemName(int itemId) { return cUtil::SetIconName(nullptr, itemId, 0, 0, 0); }

// --- cShopBasic ---

cShopBasic::cShopBasic(const char* sprScene, const char* bonusScene) : m_sprScene(sprScene), m_bonusScene(bonusScene) {}

bool cShopBasic::init() {
    if (m_building) return cQ7UiLayer::init();
    // Must come first, since the bonus and sale layers are hung on controls of this scene. Only a
    // failure here fails the tile; a missing band or sale layer is accepted.
    if (!initSpr()) return false;
    buildBonusBand();
    buildSaleUi();
    setCommandTarget(this, &cShopBasic::OnCommand);
    return true;
}

bool cShopBasic::initSpr() { return buildScene(m_sprScene); }

void cShopBasic::buildBonusBand() {
    gfx::Node* host = getControl("<_layer>bonus");
    // A second call adds no second band. The band stays null when the scene has no place for it,
    // so users of `m_bonusBand` check it.
    if (!host || m_bonusBand) return;
    m_bonusBand = CCQ7UILayer::simpleUI(kFile, m_bonusScene.c_str());
    if (m_bonusBand) host->addChild(m_bonusBand);
}

void cShopBasic::buildSaleUi() {
    gfx::Node* host = getControl("<_layer>sale");
    if (!host || m_saleLayer) return;
    m_saleLayer = CCQ7UILayer::simpleUI(kFile, "sale");
    if (m_saleLayer) host->addChild(m_saleLayer);
}

void cShopBasic::refresh(eVantorDataType kind, void*) {
    // The sale event belongs to the inventory, which may have replaced its events since the last notice.
    m_item.updateShopEvent();
    // Each kind redraws only its own part, and the full kind runs both groups. A kind not listed
    // redraws nothing.
    switch (kind) {
        case VantorDataAll:
            setShopEventAndScheduleUpdate();
            setFreeGachaEventAndScheduleUpdate();
            break;
        case VantorDataPlayerEventStoreBuyCountUpdate:
            setEventBalloon();
            break;
        case VantorDataEventFreeGacha:
            setFreeGachaEventAndScheduleUpdate();
            break;
        case VantorDataEventShop:
            setShopEventAndScheduleUpdate();
            break;
        default:
            break;
    }
}

void cShopBasic::setShopEventAndScheduleUpdate() {
    m_item.updateShopEvent();
    // The new mark has two sources, the item's own flag or event mark 2; the other marks depend on
    // the event alone.
    Show(this, "<_scene>mark_new", m_item.isNew() || m_item.isEventMarkbyType(static_cast<eDiaEventMark>(2)));
    Show(this, "<_scene>mark_best", m_item.isEventMarkbyType(static_cast<eDiaEventMark>(3)));
    Show(this, "<_scene>mark_hot", m_item.isEventMarkbyType(static_cast<eDiaEventMark>(1)));
    Show(this, "<_scene>mark_most", m_item.isEventMarkbyType(static_cast<eDiaEventMark>(4)));
    setTitle();
    setImage();
    setBuyLimitLevel();
    cUtil::setButtonPrice(this, &m_item, "", m_buyButtonName.c_str());
    setEventBalloon();
    setBonusBand();
    setExplain();
    // Only a live event needs watching. The other branch also stops a timer left from an earlier
    // item or event, and the check inside keeps a running timer from starting its interval again.
    if (isAliveEvent()) {
        if (!isScheduled(kEventEndKey)) schedule([this](float) { checkEventEnd(); }, kEventEndInterval, kEventEndKey);
    } else {
        unschedule(kEventEndKey);
    }
}

void cShopBasic::checkEventEnd() {
    // The event is renewed before the test, so an event that was replaced by another live one
    // keeps the timer going. After the end the timer stops first, then the refresh clears marks,
    // price and band.
    m_item.updateShopEvent();
    if (isAliveEvent()) return;
    unschedule(kEventEndKey);
    refreshAll(VantorDataEventShop, nullptr);
}

void cShopBasic::setTitle() { SetText(this, "<_text>title", m_item.getItemName()); }

void cShopBasic::setImage() {
    gfx::Node* host = getControl("<_layer>image");
    if (!host) return;
    const std::string file = "spr/" + m_item.getImageFileName();
    cUtil::AddItemIcon(host, file.c_str(), m_item.getImageMultisceneName().c_str(), false, 0);
}

void cShopBasic::setExplain() { SetText(this, "<_text>explain", m_item.getItemDescription()); }

void cShopBasic::setBuyLimitLevel() {
    if (CCQ7Font* exp = getControlAsCCQ7Font("<_text>exp")) {
        Q7String text = Text("mg2699");
        text.Replace("##LEVEL##", std::to_string(m_item.getLimitLevel()).c_str());
        text.Replace("##CURRENCY##", std::to_string(m_item.getSellPrice().amount).c_str());
        exp->setText(text.c_str());
        // The level and price line is filled in any case but seen only for items that can be
        // bought directly.
        exp->setVisible(m_item.shouldBuyDirectPrice());
    }
    // Has to follow the line above, as the rule looks at whether that text is visible.
    applyEmptyImageRule();
}

void cShopBasic::applyEmptyImageRule() {
    // The picture gives way to either text: it shows only when both the level line and the
    // remaining time are hidden or absent.
    Show(this, "<_scene>img", !Shown(this, "<_text>exp") && !Shown(this, "<_text>remaintime"));
}

void cShopBasic::setBonusBand() {
    if (!m_bonusBand) return;
    const std::string bonus = getBandBonusString();
    const std::string sale = getBandSaleString();
    CCQ7Font* bonusText = m_bonusBand->getControlAsCCQ7Font("<_text>bonus");
    CCQ7Font* saleText = m_bonusBand->getControlAsCCQ7Font("<_text>sale");
    for (auto [font, text] : {std::make_pair(bonusText, &bonus), std::make_pair(saleText, &sale)}) {
        if (!font) continue;
        // A flip from an earlier refresh may have left the text squeezed in mid-turn, so its
        // actions stop and its height goes back to full before the new text is set.
        font->stopAllActions();
        font->setScaleY(1.0f);
        font->setText(text->c_str());
        font->setVisible(!text->empty());
    }
    m_bonusBand->setVisible(!bonus.empty() || !sale.empty());
    // With both texts present they take turns in the same place: both start flat and the flip
    // action opens them. With one text the full height set above stays.
    if (bonusText && saleText && !bonus.empty() && !sale.empty()) {
        bonusText->setScaleY(0.0f);
        saleText->setScaleY(0.0f);
        cUtil::makeFlipAction(bonusText, saleText, 1, 8.0f, true);
    }
}

void cShopBasic::buildEventBalloon() {
    if (m_balloonBuilt) return;
    const std::vector<RewardItem> bundle = m_item.getEventRewardItemBundle();
    if (bundle.empty()) return;  // tried again once the event brings rewards
    // Set before the host is looked up, so a scene without a place for the balloon is not searched
    // again. It also fixes the balloon's scene to the reward count of this first build.
    m_balloonBuilt = true;
    gfx::Node* host = nullptr;
    // A live event with a bonus uses the first place. Otherwise the second is preferred, with the
    // first as fallback for scenes that lack it.
    if (isAliveEvent() && m_item.getEventBonus() != 0) host = getControl("<_layer>balloon");
    else host = getControl("<_layer>balloon2") ? getControl("<_layer>balloon2") : getControl("<_layer>balloon");
    if (!host) return;
    char scene[32];
    // The reward count picks the scene: three rewards give `item_balloon_03`.
    std::snprintf(scene, sizeof(scene), "item_balloon_%02d", static_cast<int>(bundle.size()));
    m_eventBalloon = CCQ7UILayer::simpleUI(kFile, scene);
    if (m_eventBalloon) host->addChild(m_eventBalloon);
}

void cShopBasic::setEventBalloon() {
    buildEventBalloon();
    if (!m_eventBalloon) return;
    // Hidden first, so the early return below leaves no old rewards on show.
    m_eventBalloon->setVisible(false);
    const std::vector<RewardItem> bundle = m_item.getEventRewardItemBundle();
    if (!m_item.canGiveRewardItem() || bundle.empty()) return;
    m_eventBalloon->setVisible(true);
    // Controls count from 1 and the bundle from 0: k = 1 fills `<_layer>item01` and `<_text>01`
    // from `bundle[0]`.
    for (size_t k = 1; k <= bundle.size(); ++k) {
        char name[32];
        std::snprintf(name, sizeof(name), "<_layer>item%02d", static_cast<int>(k));
        if (gfx::Node* icon = m_eventBalloon->getControl(name)) {
            // Without this, each refresh would lay another icon over the last.
            icon->removeAllChildrenWithCleanup(true);
            cUtil::AddDialogueIcon(icon, bundle[k - 1].itemInfoUID);
        }
        std::snprintf(name, sizeof(name), "<_text>%02d", static_cast<int>(k));
        SetText(m_eventBalloon, name, Replaced("mgi1827", "##NUM##", Grouped(bundle[k - 1].count)));
    }
    Show(m_eventBalloon, "<scene>event", !m_item.isEventOnetime());
    Show(m_eventBalloon, "<scene>limited", m_item.isEventOnetime());
}

void cShopBasic::setButtonSaleUi() {
    if (!m_saleLayer) return;
    // Hidden until a live event with its own price is found, so the layer of an ended sale does
    // not stay.
    m_saleLayer->setVisible(false);
    if (!isAliveEvent() || !m_item.hasEventPrice()) return;
    m_saleLayer->setVisible(true);
    CCQ7Font* money = m_saleLayer->getControlAsCCQ7Font("<_text>sale_money");
    if (!money) return;
    const Currency price = m_item.getSellPriceEvent();
    // A cash price is written as text straight away; other currencies go through the helper that
    // formats the amount with the inventory in view.
    if (price.type == CURRENCY_CASH) {
        money->setText(cUtil::GetItemPriceToString(price, true).c_str());
    } else {
        cUtil::setCurrencyPriceStringWithInventory(money, price.type, price.amount, true, "mgi1992", "mgi1990", true,
                                                   true);
    }
}

void cShopBasic::updateFreeDrawTime() {
    const bool freeItem = isFreeGachaItem();
    if (CCQ7Font* remain = getControlAsCCQ7Font("<_text>remaintime")) {
        // The wait is shown only on a free-draw item whose free draw is not available yet.
        remain->setVisible(freeItem && !cFreeGachaEvent::canFreeBuy());
        remain->setText(cSingleton<cFreeGachaEvent>::sharedClass()->getRemainTimeString().c_str());
    }
    // The visibility of the remaining time may just have changed, and the picture depends on it.
    applyEmptyImageRule();
}

void cShopBasic::setFreeGachaEventAndScheduleUpdate() {
    updateFreeDrawTime();
    const bool free = isFreeGachaItem() && cFreeGachaEvent::canFreeBuy();
    // Scenes name this mark in two ways, so the one that exists is chosen.
    Show(this, getControl("<_scene>new") ? "<_scene>new" : "<scene>new", free);
    Show(this, "<_scene>free", free);
    Show(this, "<_text>free", free);
    Show(this, "<_scene>free_off", false);
    Show(this, "<_text>free_off", false);
    // The timer is needed only while a free-draw item waits: other items and a draw already free
    // stop it.
    if (!isFreeGachaItem() || free) {
        unschedule(kFreeDrawKey);
    } else if (!isScheduled(kFreeDrawKey)) {
        schedule(
            [this](float) {
                // The text is updated before the test, so the last tick still hides the remaining
                // time and lets the picture return.
                updateFreeDrawTime();
                if (!isFreeGachaItem() || cFreeGachaEvent::canFreeBuy()) unschedule(kFreeDrawKey);
            },
            kFreeDrawInterval, kFreeDrawKey);
    }
}

// The handler bound in `init` only clicks; the purchase paths are the separate methods below.
void cShopBasic::OnCommand(gfx::Node*, void*) { Sound(SE_BTNCLICK); }

void cShopBasic::OnCommandItem() {
    // Renewed first, so that the currency check and the popup both work with the current event. A
    // failed check ends the purchase before any popup.
    m_item.updateShopEvent();
    if (!cUtil::checkCurrency(&m_item, false)) return;
    cShopPopUp::show(4, m_item, cShopPopUp::kTag, 1);
}

void cShopBasic::OnCommandMagicItem() {
    m_item.updateShopEvent();
    if (!cUtil::checkCurrency(&m_item, false)) return;
    // Same path as `OnCommandItem`, but with popup kind 8 in place of 4.
    cShopPopUp::show(8, m_item, cShopPopUp::kTag, 1);
}

void cShopBasic::OnCommandCurrency() {
    m_item.updateShopEvent();
    if (!cUtil::checkCurrency(&m_item, false)) return;
    // A second check after the price: the currency the item gives must pass the limit check as
    // well.
    if (!cUtil::checkMaxCurrency(m_item.getGiveCurrency(), true)) return;
    if (m_item.isDiaTicket()) {
        const std::string key = TicketMessageKey(TicketRow(m_item.getItemInfoUid()));
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        cPlayer* player = global->GetMyPlayerInfo();
        // A ticket holder gets the ticket's message in place of a purchase, except in the Apple
        // confirm mode, where the ticket popup opens as for a player without one.
        if (player && player->hasDiaTicket() && !global->isAppleConfirmMode())
            cMessageBox::ShowMessageBox(0, key.c_str(), "mg3843");
        else
            cShopPopUp::show(10, m_item, cShopPopUp::kTag, 1);
        // Keeps a ticket from also opening the ordinary currency popup below.
        return;
    }
    cShopPopUp::show(4, m_item, cShopPopUp::kTag, 1);
}
