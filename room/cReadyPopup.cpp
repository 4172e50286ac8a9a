// @file The waiting room's ready-items popup and the game-ready popup.
#include "room/cReadyPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/cSoundManager.h"
#include "story/StoryPopupSupport.h"
#include "text/STRINGUTIL.h"
#include "ui/cProfileScene.h"
#include "room/RoomSceneSupport.h"
#include "room/cModeSetting.h"
#include "room/cPlayPopup.h"
#include "room/cRoomBuyItemBalloon.h"
#include "room/cRoomScene.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "ui/CCQ7UILayerEx.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"

using namespace roomscene;

namespace {

// Also the currency that currency() falls back to when a position has no item row.
constexpr int kGold = 5;
constexpr int kOptionItemLevel = 135;
constexpr int kOptionFreeMin = 136;
constexpr int kOptionFreeMax = 137;

/// A balance option of the chosen seed type (the room's in a room).
int64_t option(int id) { return global()->GetOptionData(room()->getSelectSeedType(), id); }
// Null for uid 0 or below, so an unfilled position needs no check of its own before asking for its
// price.
const _ITEM_INFO* row(int uid) { return uid > 0 ? global()->getItemInfo(uid) : nullptr; }
bool longTouched(gfx::Node* node) {
    auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(node);
    return button && button->getIsLongTouch();
}

}  // namespace

// ---- cReadyPopup ----

bool cReadyPopup::init(cModeSetting* mode) {
    // The scene must load first, because buildContent finds its controls by name.
    if (!initWithMultiSceneOfFile(kFile, "popup_00", true, 1)) return false;
    m_mode = mode;
    setCommandTarget(this, &cReadyPopup::OnCommand);
    setIsKeypad_closePopupEnabled(true);
    buildContent();
    return true;
}

// The uids are stored before setItemCheck and updatePrice run, since both the written choices and
// the prices are looked up through m_itemUid.
void cReadyPopup::buildContent() {
    for (int pos = 0; pos < 4; ++pos) {
        if (auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl(STRINGUTIL::printed("<btn>item_%02d", pos + 1))))
            button->setTouchMode(2);
    }
    const std::vector<int> uids = cSingleton<cDataFileManager>::sharedClass()->getRoomItemInfoUID();
    // A list shorter than four leaves 0 in the remaining positions, and entries past the fourth
    // are ignored. With three uids, m_itemUid[3] is 0, which does not affect the shield's price
    // because price() reads rows for positions 0 to 2 only.
    for (int pos = 0; pos < 4; ++pos) m_itemUid[pos] = pos < static_cast<int>(uids.size()) ? uids[pos] : 0;
    for (int pos = 0; pos < 4; ++pos) {
        m_checked[pos] = false;
        setItemImage(pos, false);
    }
    // With seed type 0 the popup opens with all four positions unchecked, whatever the global
    // state holds.
    if (room()->getSelectSeedType() != 0) setItemCheck();
    updatePrice();
    UpdateGoldCard();
}

bool cReadyPopup::isEnableBuyItem() { return global()->GetMyLevel() >= option(kOptionItemLevel); }

// Both ends count: with limits 5 and 10, levels 5 and 10 are free and 11 is not. A minimum above
// the maximum makes no level free.
bool cReadyPopup::isEnableFreeBuyItem() {
    const int64_t level = global()->GetMyLevel();
    return option(kOptionFreeMin) <= level && level <= option(kOptionFreeMax);
}

// Works from the choices in the global state, not from m_checked, so a new choice must be written
// with setItemData before the sum includes it.
int64_t cReadyPopup::summedPrice(int kind) {
    if (!isEnableFreeBuyItem()) return cPlayPopup::markedCost(kind);
    // Free boosters: only the marked shield costs.
    if (kind != kGold || global()->getRankingShield_flag() == 0) return 0;
    // A missing item manager or a negative price counts as 0, so the sum never drops below zero
    // here.
    const TarnelItemManager* items = global()->GetTarnelItemManager();
    const int shield = items ? items->GetRankShieldprice(cUtil::GetMyGrade_AllRankRewardInfo()) : 0;
    return shield > 0 ? shield : 0;
}

// Inside the free window, and from the item level on, all four are checked through checkItem,
// which writes the choices. Otherwise the marks are only restored from the global state, without a
// write or a test of the player's money.
void cReadyPopup::setItemCheck() {
    if (isEnableBuyItem() && isEnableFreeBuyItem()) {
        setAllItemCheck(true);
        return;
    }
    cGlobal* g = global();
    // The order must match the positions 0 to 3. A held value counts as checked only above 0, so
    // {-1, 812, -1, 1} checks positions 1 and 3.
    const int held[4] = {g->getUseODDItem(), g->getUseWithDrawBooster(), g->getUseDiceBooster(),
                         g->getRankingShield_flag()};
    for (int pos = 0; pos < 4; ++pos) {
        m_checked[pos] = held[pos] > 0;
        setItemImage(pos, m_checked[pos]);
    }
}

void cReadyPopup::setItemData(int pos, bool on) {
    if (pos >= 0 && pos < 4) writeItemChoice(pos, m_itemUid[pos], on);
}

void cReadyPopup::setItemImage(int pos, bool on) {
    for (const std::string& name :
         {STRINGUTIL::printed("<_scene>check%02d", pos + 1), STRINGUTIL::printed("<_scene>check_f%02d", pos + 1)}) {
        if (gfx::Node* node = getControl(name)) node->setVisible(on);
    }
}

// -1 means no item row and is distinct from a price of 0. Position 3, the shield, also gives -1,
// since its cost comes from summedPrice.
int64_t cReadyPopup::price(int pos) {
    const _ITEM_INFO* item = pos >= 0 && pos < 3 ? row(m_itemUid[pos]) : nullptr;
    return item ? static_cast<int64_t>(item->sellPrice) : -1;
}

int cReadyPopup::currency(int pos) {
    const _ITEM_INFO* item = pos >= 0 && pos < 3 ? row(m_itemUid[pos]) : nullptr;
    return item ? item->currencyType : kGold;
}

// Tests the sum of the marked items in that currency, not the single price, so the position's
// choice must already be written. With a marked item of 300 and this one at 200, the player needs
// 500.
bool cReadyPopup::canBuyItem(int pos) {
    cPlayer* player = me();
    if (!player) return false;
    if (pos == 3) return global()->getRgnInfo() && player->hasCurrency(kGold, summedPrice(kGold));
    if (price(pos) < 0) return false;
    return player->hasCurrency(currency(pos), summedPrice(currency(pos)));
}

// Writes the wanted choice first so that canBuyItem counts it, then writes again with the outcome,
// which takes a refused item back out of the global state. Unchecking never reports a refusal.
bool cReadyPopup::checkItem(int pos, bool on) {
    if (pos < 0 || pos > 3) return false;
    m_checked[pos] = on;
    setItemData(pos, on);
    const bool affordable = canBuyItem(pos);
    m_checked[pos] = on && affordable;
    setItemData(pos, m_checked[pos]);
    setItemImage(pos, m_checked[pos]);
    // Runs after the second write, so the scene is updated with the settled choice and not the
    // tentative one.
    if (scenes()) scenes()->updateCurrentScene(VantorDataCurrency, nullptr);
    updatePrice();
    return on && !affordable;
}

// Runs from position 0 upwards, and each test counts the choices already kept, so the order
// decides which items stay when the money does not cover them all.
void cReadyPopup::setAllItemCheck(bool on) {
    for (int pos = 0; pos < 4; ++pos) checkItem(pos, on);
}

void cReadyPopup::clickItemBuy(int pos) {
    const bool refused = checkItem(pos, !m_checked[pos]);
    gfx::Node* anchor = getControl("<btn>item_01");
    // Read again after checkItem: a refused item is unchecked by now, so its balloon is removed
    // instead of shown.
    if (m_checked[pos]) {
        cRoomBuyItemBalloon::showWithParam(anchor, static_cast<eRoomItemType>(pos));
    } else {
        cRoomBuyItemBalloon::removeWithParam(anchor, static_cast<eRoomItemType>(pos));
    }
    if (!refused) return;
    if (pos < 3) {
        // The refused item has already left the sum, so its own price is added back: 300 still
        // marked plus a refused 400 asks for 700. The max turns the -1 of a missing row into 0.
        cUtil::checkCurrency(kGold, std::max<int64_t>(price(pos), 0) + summedPrice(kGold));
    } else {
        cUtil::checkCurrency(kGold, summedPrice(kGold));
    }
}

void cReadyPopup::updatePrice() {
    const bool free = isEnableFreeBuyItem();
    // The free text wins over the checked state, and a missing label or coin node is skipped on
    // its own.
    auto show = [&](int pos, int64_t amount, int kind) {
        CCQ7Font* font = getControlAsCCQ7Font(STRINGUTIL::printed("<_text>amount%02d", pos + 1).c_str());
        if (font) {
            if (free) {
                font->setText(text("mg2462").c_str());
            } else if (m_checked[pos]) {
                font->setText(cUtil::NumToMoney(amount, 0, ",").c_str());
                if (gStrTable) font->setTextColor(gStrTable->getFontColor("in1289"));
            } else {
                cUtil::setCurrencyPriceStringWithInventory(font, kGold, amount, false, "mgi1992", "in1289", true, true);
            }
        }
        if (gfx::Node* coin = getControl(STRINGUTIL::printed("<_scene>coin%02d", pos + 1))) {
            // checkItem calls updatePrice on every change, so the old icon has to go first or
            // icons would pile up.
            coin->removeAllChildren();
            cUtil::addCurrencyIcon(coin, kind, 0, false);
        }
    };
    // Positions without an item row keep what the scene shows.
    for (int pos = 0; pos < 3; ++pos) {
        if (price(pos) >= 0) show(pos, price(pos), currency(pos));
    }
    if (free || global()->getRgnInfo()) show(3, 0, kGold);
}

void cReadyPopup::UpdateGoldCard() {
    if (gfx::Node* cards = getControl("<_layer>cards")) {
        cards->removeAllChildren();
        const std::string scene = cUtil::getChanceCardMutilSceneName(kAngelCardId);
        CCQ7UILayerEx* card = nullptr;
        if (!scene.empty()) {
            const std::string file =
                cSingleton<cDataFileManager>::sharedClass()->GetFileNameChangeData("spr/Store_Goods.q7spr", scene);
            card = CCQ7UILayerEx::simpleUI(file.c_str(), scene.c_str());
        }
        if (card) {
            const gfx::Size box = cards->getContentSize();
            const gfx::Size size = card->getContentSize();
            // The smaller ratio fits the whole card without distortion: a 200x100 card in a 100x80
            // box gives min(0.5, 0.8) = 0.5, so 50 high. The size test avoids a division by zero.
            if (size.width > 0 && size.height > 0) card->setScale(std::min(box.width / size.width, box.height / size.height));
            card->setPosition(gfx::Vec2(box.width / 2, box.height / 2));
            cards->addChild(card, 0, 103);
        }
        // The background stands in only when no card could be made.
        if (gfx::Node* bg = getControl("<_scene>card_bg")) bg->setVisible(card == nullptr);
    }
    const _ITEM_INFO* angel = row(kAngelCard);
    CCQ7Font* font = getControlAsCCQ7Font("<_text>buy_card");
    if (angel && font)
        cUtil::setCurrencyPriceStringWithInventory(font, angel->currencyType, static_cast<int64_t>(angel->sellPrice), false,
                                                  "mgi2410", "mgi2409", false, false);
    const bool held = hasAngelCard();
    for (const char* name : {"<_scene>buy_bg", "<_text>buy"}) {
        if (gfx::Node* node = getControl(name)) node->setVisible(held);
    }
    if (gfx::Node* buy = getControl("<btn>buy")) buy->setVisible(!held);
}

void cReadyPopup::refresh(eVantorDataType kind, void*) {
    if (kind == VantorDataMatchLuckyCard) UpdateGoldCard();
}

// Compares the card id (17) the player holds; kAngelCard (70019) is the item uid used for the
// price and the purchase.
bool cReadyPopup::hasAngelCard() {
    cPlayer* player = me();
    return player && player->UI.RandomGoldCardID == kAngelCardId;
}

void cReadyPopup::onCommandAngel() {
    cPlayer* player = me();
    const _ITEM_INFO* angel = row(kAngelCard);
    if (!player || !angel) return;
    // Adds the marked items of the same currency, so the card cannot use up money meant for them:
    // a card at 500 with 300 marked needs 800.
    const int64_t cost = static_cast<int64_t>(angel->sellPrice) + summedPrice(angel->currencyType);
    if (!cUtil::checkCurrency(angel->currencyType, cost)) return;
    net()->SendCS_BUY_TARNEL_ITEM_GOLD_CARD(player->UI.UNum, kAngelCard, 1);
}

void cReadyPopup::OnCommand(gfx::Node* node, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    // The script manager receives every command before the popup acts on it, unknown ones
    // included.
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>close") {
        playSE(7);
        closePopup();
    } else if (name == "<btn>OK") {
        playSE(7);
        if (cRoomScene* scene = cRoomScene::get()) {
            // The request chain starts only when the mode panel accepts the start, but the popup
            // closes either way.
            if (m_mode && m_mode->checkGameStart()) scene->sendInstanceItem();
        }
        // The prefix is 11 characters long, so index 11 is the digit: "<btn>item_03" gives
        // position 2. The length test keeps out longer names.
        closePopup();
    } else if (name.rfind("<btn>item_0", 0) == 0 && name.size() == 12 && name[11] >= '1' && name[11] <= '4') {
        playSE(52);
        const int pos = name[11] - '1';
        // A long touch only shows the item's balloon and leaves the check as it is.
        if (longTouched(node)) {
            cRoomBuyItemBalloon::showWithParam(getControl("<btn>item_01"), static_cast<eRoomItemType>(pos));
        } else {
            clickItemBuy(pos);
        }
    } else if (name == "<btn>buy_card") {
        playSE(52);
        cRoomBuyItemBalloon::showWithParam(getControl("<btn>item_01"), static_cast<eRoomItemType>(kGoldCardBalloon));
    } else if (name == "<btn>buy") {
        playSE(52);
        if (!hasAngelCard()) onCommandAngel();
    } else {
        playSE(7);
    }
}

// ---- cGameReadyPopup ----

cGameReadyPopup* cGameReadyPopup::show(const USERINFO& user) {
    cUiPopupLayer* layer = popupLayer();
    if (!layer) return nullptr;
    // The old popup goes first, so at most one carries the tag.
    layer->removeChildByTag(kTag, true);
    cGameReadyPopup* popup = create_func<cGameReadyPopup>::create(user);
    if (popup) layer->addChild(popup, 0, kTag);
    return popup;
}

// The user is copied before the content is built, because buildGameReadyPopup reads only m_user.
bool cGameReadyPopup::init(const USERINFO& user) {
    if (!initWithMultiSceneOfFile("spr/matchingwaitpop.q7spr", "game_ready", true, 1)) return false;
    *m_user = user;
    setCommandTarget(this, &cGameReadyPopup::OnCommand);
    setIsKeypad_closePopupEnabled(true);
    buildGameReadyPopup();
    return true;
}

void cGameReadyPopup::buildGameReadyPopup() {
    if (gfx::Node* layer = getControl("<layer>card"))
        createItemCardImage(m_user->stCharInfo.itemInfoUID, 0, m_user->stCharInfo.nUpgradeLevel, layer);
    if (gfx::Node* layer = getControl("<layer>FB")) {
        if (cProfileScene* picture = cProfileScene::create(m_user.get(), layer->getContentSize())) layer->addChild(picture);
    }
    // strnlen stops at the array's size, so a name that fills NickName without a terminator is not
    // read past its end.
    if (CCQ7Font* name = getControlAsCCQ7Font("<text>Name"))
        name->setText(std::string(m_user->NickName, strnlen(m_user->NickName, sizeof(m_user->NickName))).c_str());
    for (const char* effect : {"back_line_ef", "card_ef"}) {
        // One name serves twice: "card_ef" is both the scene to load and, as "<layer>card_ef", its
        // holder.
        gfx::Node* layer = getControl(std::string("<layer>") + effect);
        CCQ7UILayerEx* loop = layer ? CCQ7UILayerEx::simpleUI("spr/matchingwaitpop.q7spr", effect) : nullptr;
        if (loop) layer->addChild(loop);
    }
}

void cGameReadyPopup::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), 7)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>close" || name == "<btn>cancle") PopupClose();
}

// Back goes through PopupClose, so it leaves the room just as the close button does; other keys
// keep the base behaviour.
void cGameReadyPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    constexpr int kKeyBack = 6;
    if (keyCode != kKeyBack) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    PopupClose();
}

void cGameReadyPopup::PopupClose() {
    cRoomScene::setOutRoom(shown());
    closePopup();
}
