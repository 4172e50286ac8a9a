// @file The mystery shop block and its tiles.
#include "shop/cShopMysteryLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/GlobalClientRecords.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "shop/ShopUi.h"
#include "shop/cShopBannerPrice.h"
#include "shop/cShopOfferTileParts.h"
#include "shop/cShopRotationItemPopup.h"
#include "shop/cShopRotationPopup.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"

using namespace shopui;

namespace {

constexpr const char* kFile = "spr/store.q7spr";
constexpr const char* kCountdownKey = "mysteryCountdown";
// The two limits allow five tiles together; their sum must stay within `m_tiles`, which
// `SetShopMysteryItem` fills by index.
constexpr int kCardTiles = 3;
constexpr int kItemTiles = 2;
// The ticket uid that selects the "_14" info block; other tickets get the "_29" block.
constexpr int kVip14Ticket = 100003;
constexpr int kEffectTag = 4810;
// Lets a new goods change replace a rebuild that is still waiting.
constexpr int kRebuildActionTag = 4811;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cInventory* Inventory() { return Global()->getInventory(); }
cTarnelItemManager* Items() {
    cInventory* inv = Inventory();
    return inv ? inv->getTarnelItemManager() : nullptr;
}

/// The first banner record of the kind in banner id order, or null.
const _USER_BANNER_INFO* FirstBanner(int kind) {
    // The record is used only during the call; the block and its tiles keep the banner id and look
    // the record up again when they need it.
    for (const auto& entry : Global()->getUserBannerInfoMap())
        if (entry.second.bannerKind == kind) return &entry.second;
    return nullptr;
}

/// The player's diamond ticket's growth row, or null without a ticket.
const _TICKET_GROW_DATA* MyTicketRow() {
    cPlayer* me = Global()->GetMyPlayerInfo();
    return me && me->hasDiaTicket() ? TicketRow(me->getDiaTicketItemUid()) : nullptr;
}

}  // namespace

// --- block ---

bool cShopMysteryLayer::init() {
    if (m_building) return cQ7UiLayer::init();
    // Decided before loading because it selects the scene; the VIP texts and the change effect
    // later follow the same flag.
    m_vip = TicketMysteryDiscount(MyTicketRow()) > 0;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, m_vip ? "bg_mystery_vip" : "card_banner");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cShopMysteryLayer::OnCommand);
    buildShopMysteryLayer();
    return true;
}

void cShopMysteryLayer::buildShopMysteryLayer() {
    SetShopMysteryItem();
    SetShopVipDisCount();
}

// Null for a slot out of range as well as for a place without a tile.
cShopMysteryItem* cShopMysteryLayer::getTile(int slot) const {
    return slot >= 0 && slot < kMaxTiles ? m_tiles[static_cast<size_t>(slot)] : nullptr;
}

// Rebuilds the tiles from the current banners: empties the places, makes up to three cards and
// then up to two accessories, and puts them into the layout that fits their number.
void cShopMysteryLayer::SetShopMysteryItem() {
    // Places are named by tile count and position, and the previous count may differ from the new
    // one, so the places of all counts are emptied.
    for (int i = 1; i <= kMaxTiles; ++i)
        for (int j = 1; j <= i; ++j)
            if (gfx::Node* host = getControl(STRINGUTIL::printed("<layer>%d_%d", i, j))) host->removeAllChildrenWithCleanup(true);
    // The places own the tiles and `m_tiles` only points at them; clearing it here keeps
    // `updatePrice` away from removed tiles.
    m_tiles.fill(nullptr);
    // Holds the tiles alive until they are attached, because the place names depend on the final
    // count.
    std::vector<gfx::RefPtr<cShopMysteryItem>> made;
    auto collect = [&made](const _USER_BANNER_INFO* banner, int kind, int limit) {
        int count = 0;
        // A null banner ends the loop at once. Empty slots and tiles that cannot be made do not
        // use up the limit.
        for (int slot = 0; banner && slot < 4 && count < limit; ++slot) {
            if (banner->itemId[slot] <= 0) continue;
            if (cShopMysteryItem* tile = cShopMysteryItem::create(banner->bannerId, slot, kind)) {
                made.emplace_back(tile);
                ++count;
            }
        }
    };
    if (const _USER_BANNER_INFO* cards = FirstBanner(cShopMysteryItem::kCard)) {
        // The countdown follows the card banner; without one the stored id stays as it was.
        m_countdownBanner = cards->bannerId;
        collect(cards, cShopMysteryItem::kCard, kCardTiles);
    }
    collect(FirstBanner(cShopMysteryItem::kAccessory), cShopMysteryItem::kAccessory, kItemTiles);
    const int n = static_cast<int>(made.size());
    for (int k = 0; k < n; ++k) {
        // With three cards and one accessory n is 4, so the tiles go to "<layer>4_1" to
        // "<layer>4_4", cards first.
        gfx::Node* host = getControl(STRINGUTIL::printed("<layer>%d_%d", n, k + 1));
        if (!host) continue;
        host->addChild(made[static_cast<size_t>(k)].get());
        m_tiles[static_cast<size_t>(k)] = made[static_cast<size_t>(k)].get();
    }
    // Fills the time text at once instead of leaving it until the next one-second tick.
    updateNextTimeUI(0.0f);
}

void cShopMysteryLayer::SetShopVipDisCount() {
    // Runs only with the VIP scene and when both info blocks exist, since exactly one of them is
    // to be left visible.
    if (!m_vip || !getControl("<scene>bg_vip_info_14") || !getControl("<scene>bg_vip_info_29")) return;
    cPlayer* me = Global()->GetMyPlayerInfo();
    if (!me || !me->hasDiaTicket()) {
        Show(this, "<scene>bg_vip_info_14", false);
        Show(this, "<scene>bg_vip_info_29", false);
        return;
    }
    if (const _TICKET_GROW_DATA* row = TicketRow(me->getDiaTicketItemUid())) {
        const std::string percent = std::to_string(TicketMysteryDiscount(row));
        for (const char* name : {"<_text>vip_info_14", "<_text>vip_info_29"}) {
            // Works on the label's own text: a discount of 15 turns "##MysteryStore##" into "15"
            // and keeps the words around it.
            Q7String text(TextOf(this, name).c_str());
            text.Replace("##MysteryStore##", percent.c_str());
            SetText(this, name, text.c_str());
        }
    }
    const bool ticket14 = me->getDiaTicketItemUid() == kVip14Ticket;
    Show(this, "<scene>bg_vip_info_14", ticket14);
    Show(this, "<scene>bg_vip_info_29", !ticket14);
}

void cShopMysteryLayer::onEnter() {
    cQ7UiLayer::onEnter();
    // The key pairs this timer with `onExit`, so the countdown runs only while the block is on
    // stage.
    schedule([this](float dt) { updateNextTimeUI(dt); }, 1.0f, kCountdownKey);
}

void cShopMysteryLayer::onExit() {
    unschedule(kCountdownKey);
    cQ7UiLayer::onExit();
}

// Recomputes the remaining time from the server time on each call and ignores the elapsed time
// passed in, so late ticks add no drift. A banner already past its end shows 0 seconds.
void cShopMysteryLayer::updateNextTimeUI(float) {
    const _USER_BANNER_INFO* banner = FindBannerRecord(m_countdownBanner);
    if (!getControl("<text>txt") || !banner) return;
    const int64_t seconds = std::max<int64_t>(0, SecondsUntil(banner->endTime, Global()->getServerTime()));
    SetText(this, "<text>txt", TimeText("mg5482", seconds));
}

void cShopMysteryLayer::updatePrice() {
    for (cShopMysteryItem* tile : m_tiles)
        if (tile) tile->updatePrice();
}

// Plays the change effect and swaps the tiles halfway through it: with a length of 2 s the new
// tiles appear after 1 s and the effect removes itself after 2 s. If the effect cannot be made,
// the length stays 0 and the rebuild is queued without a wait.
void cShopMysteryLayer::GoodsChangeDirection() {
    float length = 0.0f;
    gfx::Node* host = getControl("<layer>card_banner_fx");
    CCQ7AnimationUILayer* effect =
        host ? CCQ7AnimationUILayer::simpleUI(kFile, m_vip ? "card_banner_vip_fx" : "card_banner_fx", true) : nullptr;
    if (effect) {
        effect->aniSetPlayLoop(false);
        host->removeChildByTag(kEffectTag, true);
        host->addChild(effect, 0, kEffectTag);
        length = effect->aniGetLength();
        effect->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::RemoveSelf::create()));
        // The tiles check this same tag in `OnCommand`, so presses are ignored while the goods are
        // changing.
        if (length != 0.0f)
            cUtil::SetCommandDelay(length, nullptr, kChangeDelayTag);  // on the current scene
    }
    // A change started during another one restarts the wait, so the tiles are rebuilt once.
    stopActionByTag(kRebuildActionTag);
    gfx::Action* rebuild =
        gfx::Sequence::create(gfx::DelayTime::create(length * 0.5f), gfx::CallFunc::create([this]() { SetShopMysteryItem(); }));
    rebuild->setTag(kRebuildActionTag);
    runAction(rebuild);
}

// The block itself only plays the sound and reports to the tutorial; opening a purchase is left to
// the tiles.
void cShopMysteryLayer::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    Sound(7);
    ToTutorial(name);
}

// --- tile ---

bool cShopMysteryItem::init(int bannerId, int slot, int kind) {
    // An unknown kind or a scene that fails to load makes the creation fail, and the block then
    // skips that slot.
    if (kind != kCard && kind != kAccessory) return false;
    if (!initWithMultiSceneOfFile(kFile, kind == kCard ? "card" : "item")) return false;
    m_bannerId = bannerId;
    m_slot = slot;
    m_kind = kind;
    setCommandTarget(this, &cShopMysteryItem::OnCommand);
    buildShopMysteryItem();
    return true;
}

// Draws the item, its gauge and its currency icon for the tile's banner slot, then leaves the
// amounts to `updatePrice`, which the block can also call alone.
void cShopMysteryItem::buildShopMysteryItem() {
    Show(this, "<scene>001_d", false);
    Show(this, "<btn>item1", false);
    const _USER_BANNER_INFO* banner = FindBannerRecord(m_bannerId);
    // The slot indexes the banner's `itemId` and `stepCount`, so it must be 0 to 3.
    if (!banner || m_slot < 0 || m_slot >= 4) {
        updatePrice();
        return;
    }
    const int itemId = banner->itemId[m_slot];
    cInventory* inv = Inventory();
    m_locked = false;
    OfferGauge gauge;
    gauge.have = -1;
    if (m_kind == kCard) {
        AddOfferCardToken(this, itemId);
        gauge = CardOfferGauge(inv ? inv->GetItemInfo(itemId) : nullptr, -1);
    } else {
        gfx::Node* icon = getControl("<layer>item01");
        if (icon) {
            icon->removeAllChildrenWithCleanup(true);
            cUtil::AddSkillIcon(icon, itemId, -1, false, false, false);
        }
        // A non-zero level means the accessory is still locked. Hiding "<btn>001" also blocks the
        // purchase, because `OnCommand` requires that button to be shown.
        if (const int level = AccessoryLockLevel()) {
            m_locked = true;
            AddSlotLock(icon, level);
            Show(this, "<scene>001_d", true);
            Show(this, "<btn>001", false);
        }
        gauge = AccessoryOfferGauge(inv ? inv->getSkillStoreInfo(itemId) : nullptr, -1);
    }
    DrawOfferGauge(this, gauge, m_kind == kCard);
    const int currency = GetBannerSlotPrice(Items(), *banner, m_slot, banner->stepCount[m_slot]).currency;
    cUtil::setCurrencyIcon(getControl("<_layer>money01"), nullptr, currency, "");
    // The locked look has its own icon and price font, which are filled only when the tile is
    // locked.
    if (m_locked) cUtil::setCurrencyIcon(getControl("<_layer>money01_d"), nullptr, currency, "");
    updatePrice();
}

// Reads the banner and its step count afresh, so a changed step shows its new price without
// rebuilding the tile.
void cShopMysteryItem::updatePrice() {
    const _USER_BANNER_INFO* banner = FindBannerRecord(m_bannerId);
    if (!banner) return;
    const BannerSlotPrice price = GetBannerSlotPrice(Items(), *banner, m_slot, m_slot >= 0 && m_slot < 4 ? banner->stepCount[m_slot] : 0);
    CCQ7Font* font = getControlAsCCQ7Font("<_text>money01");
    if (!font) return;
    cUtil::setCurrencyPriceStringWithInventory(font, price.currency, price.unit, false, "mgi1992", "mgi1990", true, true);
    if (CCQ7Font* locked = m_locked ? getControlAsCCQ7Font("<_text>money01_d") : nullptr)
        cUtil::setCurrencyPriceStringWithInventory(locked, price.currency, price.unit, false, "mgi1992", "mgi1990", true,
                                                   true);
    if (CCQ7MenuItemSprite* button = getControlAsCCQ7MenuItemSprite("<btn>001")) {
        // A unit price of 0 hides the button, and with it the tile stops reacting to
        // "<btn>blank01" as well.
        if (price.unit != 0) cUtil::setAutoDiamonButtonStyle(button, price.currency);
        else button->setVisible(false);
    }
}

void cShopMysteryItem::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    if (cUtil::CheckCommandDelay(nullptr, cShopMysteryLayer::kChangeDelayTag, true)) return;
    Sound(7);
    ToTutorial(name);
    // The blank area acts as a larger press area for the button and counts only while the button
    // is visible.
    if ((name == "<btn>001" || name == "<btn>blank01") && Shown(this, "<btn>001")) shopRotationPopupCheckCurrency();
}

// Looks up the banner and price again at the moment of the press, as they may have changed since
// the tile was drawn. The popup opens only when a price row exists and the currency check passes.
void cShopMysteryItem::shopRotationPopupCheckCurrency() {
    const _USER_BANNER_INFO* banner = FindBannerRecord(m_bannerId);
    cTarnelItemManager* items = Items();
    if (!banner || !Inventory() || !items || m_slot < 0 || m_slot >= 4) return;
    const BannerSlotPrice price = GetBannerSlotPrice(items, *banner, m_slot, banner->stepCount[m_slot]);
    if (!price.hasRow) return;  // sold out
    if (!cUtil::checkCurrency(price.currency, price.unit)) return;
    // Both popups get the banner's end time along with the slot; the kind only decides which one
    // opens.
    if (m_kind == kCard) cShopRotationPopup::show(m_bannerId, m_slot, banner->endTime);
    else cShopRotationItemPopup::show(m_bannerId, m_slot, banner->endTime);
}
