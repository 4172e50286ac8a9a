// @file The rotation card shop popup: the copies of one card banner slot, bought one by one or all at once.
#include "shop/cShopRotationPopup.h"

#include <algorithm>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalClientRecords.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cLuckyItemInfoScene.h"
#include "rules/SkillRecords.h"
#include "net/cNet.h"
#include "shop/ShopUi.h"
#include "shop/cShopBannerPrice.h"
#include "shop/cShopEventItem.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Sells the remaining copies of one banner slot from a popup with a strip of cards, an upgrade
// gauge and two price buttons. Opening draws everything from the banner record, the price table
// and the inventory. A buy press passes the time and currency checks, sends the request and marks
// the popup busy; the answer sets m_target, and a chain of timed steps takes cards off the strip
// until m_remaining meets it. While m_busy is set, further purchases and event redraws are held
// off, and m_skip cuts the chain short with a full redraw. The accessory twin reuses this flow
// through the virtual methods.
constexpr int kMaxShown = 10;
constexpr int kCardGap = 18;
constexpr float kStep = 0.2f;
constexpr float kFastStep = 1.0f / 15.0f;
constexpr float kCloseDelay = 1.0f;
constexpr int kActionNext = 5801;
constexpr int kActionClose = 5802;
constexpr int kActionAnswer = 5803;
constexpr const char* kGauge = "<_layer>gauge";
constexpr const char* kGaugeText = "<_text>gague_text";

cInventory* Inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
cTarnelItemManager* Items() {
    cInventory* inv = Inventory();
    return inv ? inv->getTarnelItemManager() : nullptr;
}
std::string Num(long long value) { return cUtil::NumToString(value, 0, nullptr); }

/// The level-cost row's card count, or `fallback` without the row.
int CardsForLevel(int characterType, int level, int fallback) {
    _LEVELUP_COST_TABLE row{};
    cTarnelItemManager* items = Items();
    return items && items->Get_Card_Level_cost_Table(characterType, level, row) ? row.nupgradeCount : fallback;
}

}  // namespace

// Result of lookUp. Each pointer is found through the one before it, so a null makes the later
// ones null too; card alone is null when the character's card is not in the inventory.
struct cShopRotationPopup::Owner {
    const _ITEM_INFO* row = nullptr;       ///< the slot's item row
    const _ITEM_INFO* cardRow = nullptr;   ///< the character's card item row
    cCardTarnelItem* card = nullptr;       ///< the owned card
};

// --- opening ---

void cShopRotationPopup::show(int bannerId, int slot, long long endTime) {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer) return;
    layer->removeChildByTag(kTag);
    if (auto* popup = create_func<cShopRotationPopup>::create(bannerId, slot, endTime)) layer->addChild(popup, 0, kTag);
}

cShopRotationPopup* cShopRotationPopup::shown(int tag) {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    return layer ? dynamic_cast<cShopRotationPopup*>(layer->getChildByTag(tag)) : nullptr;
}

void cShopRotationPopup::releaseAfterReconnect() {
    for (int tag : {kTag, kTagItem, kTagSpecialCard, kTagSpecialItem}) {
        cShopRotationPopup* popup = shown(tag);
        // Only a popup with an unanswered request is freed. One that is playing its delivery is
        // busy too, but its last step clears m_busy.
        if (!popup || !popup->m_waiting) continue;
        popup->stopWaiting();
        popup->m_buyAll = false;
        popup->setDirectionFlagFalse();
    }
}

bool cShopRotationPopup::init(int bannerId, int slot, long long endTime) {
    if (!CCQ7PopupEx::init() || !initWithMultiSceneOfFile("spr/Popup.q7spr", layoutName(), false, 1)) return false;
    m_bannerId = bannerId;
    m_slot = slot;
    m_endTime = endTime;
    setCommandTarget(this, &cShopRotationPopup::OnCommand);
    preventTouchOutside(true);
    enableAutoCloseByTouch(false, false);
    buildShopRotationPopup();
    return true;
}

// Sets the start values that a redraw may leave untouched, then draws. m_cardsOwned starts at -1
// so that the first delivered copy of an unowned card brings the stack to 0 and only the second
// one counts towards the upgrade.
void cShopRotationPopup::buildShopRotationPopup() {
    m_remaining = 0;
    m_target = 0;
    m_skip = false;
    m_closePending = false;
    m_stepCount = 0;
    m_cardsNeeded = 0;
    m_cardsOwned = -1;
    m_notMax = true;
    UpdateShopRotationPopup();
}

// --- drawing ---

cShopRotationPopup::Owner cShopRotationPopup::lookUp() const {
    Owner owner;
    const _USER_BANNER_INFO* banner = FindBannerRecord(m_bannerId);
    cInventory* inv = Inventory();
    // Valid slots are 0 to 3, as the slot indexes the record's item ids; otherwise all three
    // pointers stay null.
    if (!banner || !inv || m_slot < 0 || m_slot > 3) return owner;
    owner.row = inv->GetItemInfo(banner->itemId[m_slot]);
    if (owner.row) owner.cardRow = inv->getItemInfoByCharacterType(owner.row->characterType);
    if (owner.cardRow) owner.card = inv->GetCardItemForItemUID(owner.cardRow->itemInfoUID);
    return owner;
}

// Rebuilds the popup from the records and ends any wait. Strip numbering restarts at 1: with 12
// price rows and 4 taken, cards 1 to 8 are drawn. readOwner must fill the counts before drawGauge
// uses them, and m_remaining and m_stepCount must be set before the cards, whose place and depth
// come from them. m_skip and m_closePending keep their values.
void cShopRotationPopup::UpdateShopRotationPopup() {
    m_firstCard = m_lastCard = 1;
    m_busy = m_buyAll = m_maxLevel = false;
    m_animStep = 0;
    stopWaiting();
    if (const _USER_BANNER_INFO* banner = FindBannerRecord(m_bannerId); banner && m_slot >= 0 && m_slot < 4) {
        const int step = banner->stepCount[m_slot];
        cTarnelItemManager* items = Items();
        m_stepCount = items ? items->GetBannerPriceCountInGroup(banner->priceGroup[m_slot]) : 0;
        readOwner();
        // Held at 0 when the step passes the number of price rows, or when the item manager is
        // missing and the row count is 0; the popup then closes after the delay below.
        m_remaining = std::max(0, m_stepCount - step);
        m_target = m_remaining;
        if (gfx::Node* strip = getControl(stripLayer())) {
            strip->removeAllChildren();
            const int shownCount = std::min(m_remaining, kMaxShown);
            for (int number = m_firstCard; number < m_firstCard + shownCount; ++number) {
                AddCard(number - m_firstCard, number);
                m_lastCard = number;
            }
        }
        drawGauge(-1.0f, false);
        Show(this, "<text>nonecard", false);
        drawPrices(step);
    }
    updateButton();
    if (m_remaining <= 0) closeLater();
}

void cShopRotationPopup::readOwner() {
    const Owner owner = lookUp();
    readCardOwner(owner.row);
    SetText(this, "<text>name", owner.row ? std::string(Text(owner.row->nameKey).c_str()) : std::string());
}

// The gauge follows the character's card, found through the character type of the sold row. For an
// unowned card the level stays 1 and the goal is the cost of level 2; m_cardsOwned is not written
// then, so the -1 from the build remains.
void cShopRotationPopup::readCardOwner(const _ITEM_INFO* row) {
    cInventory* inv = Inventory();
    const _ITEM_INFO* cardRow = row && inv ? inv->getItemInfoByCharacterType(row->characterType) : nullptr;
    cCardTarnelItem* card = cardRow ? inv->GetCardItemForItemUID(cardRow->itemInfoUID) : nullptr;
    m_owned = false;
    m_cardLevel = 1;
    m_cardItemId = cardRow ? cardRow->itemInfoUID : 0;
    if (row && cardRow) {
        const int type = row->characterType;
        if (card) {
            m_maxLevel = card->isMaxLevelCard();
            // A redraw does not set m_notMax back to true, only the build does; m_maxLevel starts
            // as false on each redraw.
            if (m_maxLevel) m_notMax = false;
            // The cost row is looked up by the level to be reached: a card of level 4 asks for
            // level 5.
            m_cardsNeeded = CardsForLevel(type, card->getCardLevel() + 1, 0);
            m_cardsOwned = card->getHaveCount();
            m_cardLevel = card->getCardLevel();
            m_owned = true;
        } else {
            m_cardsNeeded = CardsForLevel(type, 2, 0);
        }
    }
}

// Counterpart of readCardOwner for a skill id. An owned accessory supplies its own counts and
// limit; for an unowned one the goal comes from the skill row's upgrade table at level 1. Skill id
// 0 leaves the counts as they were.
void cShopRotationPopup::readAccessoryOwner(int skill) {
    m_owned = false;
    m_cardLevel = 1;
    m_ownedUid = 0;
    cInventory* inv = Inventory();
    if (!inv || skill == 0) return;
    if (cSkillItem* owned = inv->GetSkillItemForSkillUID(skill)) {
        m_maxLevel = owned->isMaxEnchant();
        if (m_maxLevel) m_notMax = false;
        m_cardsOwned = owned->getHaveCount();
        m_cardsNeeded = owned->getNextLevelCount();
        m_cardLevel = owned->getEnchantCount();
        m_ownedUid = owned->getOwnedSkillUID();
        m_owned = true;
        return;
    }
    const SKILL_UID_INFO* row = inv->GetSkillInfo(skill);
    cTarnelItemManager* items = inv->getTarnelItemManager();
    _LEVELUP_COST_TABLE cost{};
    if (row && items && items->Get_Level_cost_Table(row->nUpgradeTableIdx, 1, cost)) m_cardsNeeded = cost.nupgradeCount;
}

gfx::Node* cShopRotationPopup::makeAccessoryView(int skill, const gfx::Size& size) {
    cLuckyItemInfoScene* item = skill != 0 ? cLuckyItemInfoScene::node() : nullptr;
    if (!item || !item->InitLuckyItemInfo(skill, nullptr, nullptr, -1, false)) return nullptr;
    item->UpdateSize(size, true);
    return item;
}

void cShopRotationPopup::setAccessoryArrows(gfx::Node* gauge) {
    cUtil::setMyItemAccGaugeEft(getControl("<_scene>arr_up_blue"), getControlAsCCQ7Sprite("<_scene>arr_up_green"),
                                m_ownedUid, gauge, "Card_gauge_s_u_eft", -1);
}

void cShopRotationPopup::setArrows(gfx::Node* gauge) {
    cUtil::setCharacterGaugeEft(getControl("<_scene>arr_up_blue"), getControlAsCCQ7Sprite("<_scene>arr_up_green"),
                                m_cardItemId, gauge, "Card_gauge_s_u_eft", -1);
}

// Draws bar, count and level from the fields alone. A negative start gives the bar the same start
// and end; otherwise it runs from the given ratio to the new one. 6 of 8 cards give 0.75, 10 of 8
// are capped at 1, and a cost of 0 gives an empty bar instead of a division by zero. An animated
// draw shows the gauge even when m_owned is still false, since a copy has just been delivered.
void cShopRotationPopup::drawGauge(float from, bool animate) {
    gfx::Node* gauge = getControl(kGauge);
    float ratio = m_cardsNeeded == 0 ? 0.0f : static_cast<float>(m_cardsOwned) / static_cast<float>(m_cardsNeeded);
    ratio = std::min(ratio, 1.0f);
    std::string text = Text("mgi2164").c_str();
    Q7String marked(text.c_str());
    marked.Replace("##CARDSTACKNUM##", Num(m_cardsOwned).c_str());
    marked.Replace("##UPGRADENUM##", m_maxLevel ? Text("mg4547").c_str() : Num(m_cardsNeeded).c_str());
    if (gauge) {
        gauge->setVisible(animate || m_owned);
        Show(this, kGaugeText, animate || m_owned);
        Show(this, "<_text>notfound", !(animate || m_owned));
        CCQ7Sprite* bar = cUtil::SetTokenGuage(gauge, "spr/gauge01.q7spr", "Card_gauge_1",
                                               getControlAsCCQ7Font(kGaugeText), from < 0 ? ratio : from, ratio,
                                               marked.c_str(), m_notMax, animate, 0.2f, false);
        // UpdateForDirection finds the bar by this tag, so that the next step can start from the
        // ratio it has reached.
        if (animate && bar) bar->setTag(kTagGaugeSprite);
        if (animate) SetGageArrowEffect();
        else setArrows(gauge);
    }
    Show(this, "<text>Level", animate || m_owned);
    SetText(this, "<text>Level", Replaced("mgi2171", "##CARDLEVEL##", Num(m_cardLevel)));
}

// The step is a parameter because the record already counts all bought copies while the strip is
// still delivering them. Control 01 gets the price of one copy, 02 that of all remaining ones.
void cShopRotationPopup::drawPrices(int step) {
    const _USER_BANNER_INFO* banner = FindBannerRecord(m_bannerId);
    if (!banner) return;
    const BannerSlotPrice price = GetBannerSlotPrice(Items(), *banner, m_slot, step);
    const int amounts[2] = {price.unit, price.total};
    for (int i = 0; i < 2; ++i) {
        const std::string n = "0" + std::to_string(i + 1);
        if (CCQ7Sprite* icon = getControlAsCCQ7Sprite(("<_scene>rudy" + n).c_str()))
            cUtil::setCurrencyIcon(icon, price.currency, false);
        if (CCQ7Font* font = getControlAsCCQ7Font(("<_text>money" + n).c_str()))
            cUtil::setCurrencyPriceStringWithInventory(font, price.currency, amounts[i], false, "mgi1992", "mgi1990",
                                                       true, true);
        if (CCQ7MenuItemSprite* button = getControlAsCCQ7MenuItemSprite(("<btn>" + n).c_str()))
            cUtil::setAutoDiamonButtonStyle(button, price.currency);
    }
    SetText(this, "<_text>text02", Replaced("mgi2268", "##BUYCOUNT##", Num(m_remaining)));
    SetText(this, "<text>num", Replaced("mgi2464", "##Count##", Num(m_remaining)));
}

cCardInfoScene* cShopRotationPopup::AddCard(int position, int number) {
    return dynamic_cast<cCardInfoScene*>(addStripView(position, number));
}

gfx::Node* cShopRotationPopup::addStripView(int position, int number) {
    gfx::Node* strip = getControl(stripLayer());
    gfx::Node* view = strip ? makeStripView(strip->getContentSize()) : nullptr;
    if (!view) return nullptr;
    view->setPositionX(static_cast<float>(stripPos(m_remaining, position, view)));
    // Lower numbers lie on top: with 12 price rows card 1 gets depth 12 and card 12 depth 1. The
    // number is also the child tag by which the delivery finds the card again.
    strip->addChild(view, m_stepCount - number + 1, number);
    return view;
}

gfx::Node* cShopRotationPopup::makeStripView(const gfx::Size& size) {
    const _USER_BANNER_INFO* banner = FindBannerRecord(m_bannerId);
    cInventory* inv = Inventory();
    const _ITEM_INFO* row = banner && inv && m_slot >= 0 && m_slot < 4 ? inv->GetItemInfo(banner->itemId[m_slot]) : nullptr;
    cCardInfoScene* card = row ? cCardInfoScene::node() : nullptr;
    if (!card || !card->InitCardInfo(row, nullptr, nullptr, nullptr)) return nullptr;
    card->UpdateSize(size, true);
    return card;
}

int cShopRotationPopup::GetNextCardPos(int shownCount, int position, cCardInfoScene* card) const {
    return stripPos(shownCount, position, card);
}

// Places cards 18 apart around the strip's middle, position 0 furthest right. Three cards get the
// offsets 18, 0 and -18. Ten would run from 90 to -72; the 9 taken off for an even count makes
// that 81 to -81. More than ten count as ten, so the places stand still while a long strip is
// delivered.
int cShopRotationPopup::stripPos(int shownCount, int position, gfx::Node* card) const {
    const int n = std::min(shownCount, kMaxShown);
    int base = 0;
    if (gfx::Node* strip = getControl(stripLayer())) {
        base = static_cast<int>(strip->getContentSize().width * 0.5f);
        if (card) base = static_cast<int>(base - card->getContentSize().width * card->getScaleX() * 0.5f);
    }
    const int offset = (n / 2 - position) * kCardGap;
    if (n % 2 == 1 || n == 0) return base + offset;
    return static_cast<int>(base - 9.0 + offset);
}

void cShopRotationPopup::updateButton() {
    EnableButton(this, "<btn>01", m_remaining > 0);
    EnableButton(this, "<btn>02", m_remaining > 0);
}

// --- buying ---

bool cShopRotationPopup::canBuy(bool single) const {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Server time decides, not the device clock, and the end moment itself is already too late.
    if (global->getServerTime() >= m_endTime) return false;
    const _USER_BANNER_INFO* banner = FindBannerRecord(m_bannerId);
    if (!banner || !Inventory() || !Items() || m_slot < 0 || m_slot > 3) return false;
    const BannerSlotPrice price = GetBannerSlotPrice(Items(), *banner, m_slot, banner->stepCount[m_slot], -1);
    if (price.currency < 0) return false;
    return cUtil::checkCurrency(price.currency, single ? price.unit : price.total);
}

// Kind 1 buys one copy, kind 2 all remaining ones; only the latter sets m_buyAll, which lets
// stepTime speed up. Time and currency are not checked here, so canBuy has to come first.
void cShopRotationPopup::sendBuy(int kind) {
    const _USER_BANNER_INFO* banner = FindBannerRecord(m_bannerId);
    if (!banner) return;
    cSingleton<cNet>::sharedClass()->SendCS_BANNER_STORE_BUY_ITEM(banner->leadValue, m_bannerId, m_slot, kind, m_endTime);
    m_busy = true;
    m_buyAll = kind == 2;
    startWaiting();
}

void cShopRotationPopup::stopWaiting() {
    m_waiting = false;
    stopActionByTag(kActionAnswer);
}

void cShopRotationPopup::startWaiting() {
    m_busy = true;
    m_waiting = true;
    // An unanswered request frees the buttons again.
    stopActionByTag(kActionAnswer);
    // The earlier timer is stopped first, or one left from a previous request could end this wait
    // too soon.
    runAfter(kAnswerTimeout, kActionAnswer, &cShopRotationPopup::answerTimedOut);
}

void cShopRotationPopup::answerTimedOut() {
    m_waiting = false;
    m_buyAll = false;
    setDirectionFlagFalse();
}

// The close button works even during a delivery, while the buy buttons are ignored when busy. Any
// name that is neither goes to openInfo, which the twin overrides. A command within the delay ends
// before sound and tutorial.
void cShopRotationPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    const bool buy = name == "<btn>01" || name == "<btn>02";
    Sound(buy ? 52 : 7);
    ToTutorial(name);
    if (name == "<btn>close") {
        closePopup(nullptr);
    } else if (buy) {
        if (m_busy) return;
        if (m_closePending) {
            closePopup(nullptr);
            return;
        }
        const bool single = name == "<btn>01";
        if (canBuy(single)) sendBuy(single ? 1 : 2);
    } else {
        openInfo(name);
    }
}

void cShopRotationPopup::openInfo(const std::string& name) {
    if (name != "<btn>card") return;
    const Owner owner = lookUp();
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    // Needs the card's item row, not the card itself, so the popup also opens for an unowned
    // character.
    if (!owner.cardRow || !layer) return;
    if (auto* info = cCharacterInfoPopup::create(owner.cardRow->itemInfoUID, false, false, false, false))
        layer->addChild(info, 0, kTagCardInfo);
}

void cShopRotationPopup::refresh(eVantorDataType kind, void*) {
    // A rebuild during a delivery would jump to the final strip and clear m_busy while steps are
    // still scheduled.
    if (kind == VantorDataCurrencyEffect && !m_busy) UpdateShopRotationPopup();
}

void cShopRotationPopup::onTouchEnded(gfx::Touch*, gfx::Event*) {
    // A touch during the wait counts too: the answer then leads straight to the redraw, without a
    // single step.
    if (m_busy) m_skip = true;
}

// While busy the close is put off. m_skip makes the next delivery step redraw and close; if no
// answer comes, the time-out or the reconnect closes through setDirectionFlagFalse.
void cShopRotationPopup::closeForParent() {
    if (!m_busy) {
        closePopup(nullptr);
        return;
    }
    m_skip = true;
    m_closePending = true;
}

void cShopRotationPopup::PopupClose() { closePopup(nullptr); }

void cShopRotationPopup::setDirectionFlagFalse() {
    m_busy = false;
    if (m_closePending) closePopup(nullptr);
}

// Both a redraw and the last delivery step call this; stopping the earlier timer keeps a single
// close pending, counted from the latest call.
void cShopRotationPopup::closeLater() {
    stopActionByTag(kActionClose);
    runAfter(kCloseDelay, kActionClose, &cShopRotationPopup::PopupClose);
}

void cShopRotationPopup::runAfter(float seconds, int tag, void (cShopRotationPopup::*step)()) {
    gfx::Action* action =
        gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create([this, step]() { (this->*step)(); }));
    action->setTag(tag);
    runAction(action);
}

// --- delivery ---

void cShopRotationPopup::receiveBuy() {
    // Comes first, so that the time-out cannot clear m_busy in the middle of the delivery.
    stopWaiting();
    const _USER_BANNER_INFO* banner = FindBannerRecord(m_bannerId);
    if (!banner || m_slot < 0 || m_slot > 3) {
        UpdateShopRotationPopup();
        return;
    }
    // The record must hold the new step count before this call. With 12 price rows and 9 copies
    // left, buying one moves the step from 3 to 4 and the target to 8, one delivery step; buying
    // all gives target 0 and nine steps.
    m_target = std::max(0, m_stepCount - banner->stepCount[m_slot]);
    DirectionGetOneCardEffect();
}

// The delivery reads the duration before it raises m_animStep, so steps 1 to 3 of a buy-all take
// 0.2 s and step 4 is the first fast one.
float cShopRotationPopup::stepTime() const { return m_buyAll && m_animStep > 2 ? kFastStep : kStep; }

// Delivers one card and schedules itself again until m_remaining reaches m_target. The counters
// change at once, while gauge, prices and buttons follow when the card's flight ends. The moves
// below need the old m_firstCard and m_remaining, so both change only after the loop.
void cShopRotationPopup::DirectionGetOneCardEffect() {
    if (m_skip) {
        redrawDelivered();
        m_skip = false;
        if (m_closePending) closePopup(nullptr);
        return;
    }
    if (m_target >= m_remaining) return;
    const float d = stepTime();
    if (m_buyAll) ++m_animStep;
    gfx::Node* strip = getControl(stripLayer());
    if (!strip) return;
    gfx::Node* aim = getControl("<scene>gauge_bg");
    // The card moves within the strip, so the strip's own position is taken off the target's.
    const gfx::Vec2 destination = (aim ? aim->getPosition() : gfx::Vec2()) - strip->getPosition();
    if (gfx::Node* card = strip->getChildByTag(m_firstCard)) {
        card->runAction(gfx::Spawn::create(gfx::MoveTo::create(d, destination), gfx::ScaleTo::create(d, 0.2f)));
        card->runAction(gfx::Sequence::create(gfx::FadeOut::create(d), gfx::CallFunc::create([this]() {
                                                  setBuyGageEffect();
                                                  UpdateForDirection();
                                              }),
                                              gfx::RemoveSelf::create(true)));
    }
    for (int tag = m_firstCard + 1; tag <= m_lastCard; ++tag) {
        gfx::Node* card = strip->getChildByTag(tag);
        if (!card) continue;
        // One place ahead: with first card 1, card 2 goes to position 0 and card 3 to position 1.
        const float x = static_cast<float>(stripPos(m_remaining, tag - 1 - m_firstCard, card));
        ITEM_BUY_MOVEACTION_FUNCTIONS::_MoveTokenListItem(card, gfx::Vec2(x, card->getPositionY()), d);
    }
    ++m_firstCard;
    // Tested before the decrement: with 11 left, ten are shown and one is hidden, so the next
    // number joins at the end; with 10 left all are already on the strip.
    if (m_remaining > kMaxShown) {
        ++m_lastCard;
        runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f * d),
                                        gfx::CallFunc::create([this]() { AddLastTokenForDirection(); })));
    }
    --m_remaining;
    ++m_cardsOwned;
    // Both branches wait as long as the card flies. The last one releases m_busy instead of
    // starting another card, so the popup stays busy until that flight is over.
    if (m_target < m_remaining) runAfter(d, kActionNext, &cShopRotationPopup::DirectionGetOneCardEffect);
    else runAfter(d, kActionNext, &cShopRotationPopup::setDirectionFlagFalse);
    if (m_remaining <= 0) closeLater();
}

void cShopRotationPopup::UpdateForDirection() {
    gfx::Node* gauge = getControl(kGauge);
    float from = 0.0f;
    if (gauge) {
        if (auto* bar = dynamic_cast<CCQ7Sprite*>(gauge->getChildByTag(kTagGaugeSprite))) from = bar->aniGetProgressRatio();
    }
    drawGauge(from, true);
    // The step is derived from the strip: 12 price rows with 8 copies left give step 4, even if
    // the record already stands at 12.
    drawPrices(m_stepCount - m_remaining);
    updateButton();
}

void cShopRotationPopup::SetGageArrowEffect() {
    const Owner owner = lookUp();
    if (owner.cardRow) setArrows(getControl(kGauge));
}

// Plays the effect once and removes it after its own length, so that repeated deliveries do not
// pile up nodes.
void cShopRotationPopup::setBuyGageEffect() {
    gfx::Node* host = getControl("<_layer>eft_gauge");
    CCQ7Sprite* effect = host ? CCQ7Sprite::spriteMultiSceneWithFile("spr/Popup.q7spr", "Eft_Gauge") : nullptr;
    if (!effect) return;
    effect->aniSetPlayLoop(false);
    effect->playAnimation();
    host->addChild(effect);
    effect->runAction(gfx::Sequence::create(gfx::DelayTime::create(effect->aniGetLength()), gfx::RemoveSelf::create(true)));
}

void cShopRotationPopup::AddLastTokenForDirection() {
    // The last of the ten places, left free because the other cards were sent one place ahead.
    gfx::Node* card = addStripView(kMaxShown - 1, m_lastCard);
    if (!card) return;
    ITEM_BUY_MOVEACTION_FUNCTIONS::_AddLastToken(card, card->getPosition(), stepTime(), 18.0f);
}
