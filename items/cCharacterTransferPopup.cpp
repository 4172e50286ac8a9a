// @file The card transfer popup.
#include "items/cCharacterTransferPopup.h"

#include <new>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "items/CardPopupHelpers.h"
#include "items/cCharacterResetCardLevelPopup.h"
#include "net/cNet.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "text/LocalizeUtils.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"

using namespace cardpopup;

namespace {

// Lets the player choose how many copies of a card to exchange for mileage, and opens the card's
// level reset. InitcCharacterTransfer records the owned uid and the number of copies, then
// SetTransferPopup fills the card view and hands over to SetTransferCount for everything that
// depends on the chosen count. The plus and minor commands change m_count and call
// SetTransferCount again. The reset path hides this popup, and the confirmation's close callback
// brings it back through SetTransferPopup.
constexpr int kResetPopupTag = 6101;
constexpr StackGaugeNames kGauge = {"<_layer>gauge",       "<_text>txt_guage",     "Card_gauge_s",      "mgi2164",
                                    "<_scene>arr_up_blue", "<_scene>arr_up_green", "Card_gauge_s_u_eft"};


}  // namespace

cCharacterTransferPopup* cCharacterTransferPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cCharacterTransferPopup(),
                                 [](cCharacterTransferPopup* popup) { return popup->init(); });
}

cCharacterTransferPopup* cCharacterTransferPopup::create(int itemId) {
    cCharacterTransferPopup* popup =
        gfx::init_autorelease(new (std::nothrow) cCharacterTransferPopup(),
                              [itemId](cCharacterTransferPopup* made) { return made->InitcCharacterTransfer(itemId); });
    if (popup) popup->setTag(kTag);
    return popup;
}

bool cCharacterTransferPopup::InitcCharacterTransfer(int itemId) {
    if (!initWithMultiSceneOfFile(kFile, "Popup_Exchange", true, 1)) return false;
    setCommandTarget(this, &cCharacterTransferPopup::OnCommand);
    m_itemId = itemId;
    if (cCardTarnelItem* owned = card()) {
        m_ownedUid = owned->getOwnedItemUid();
        // A negative count from the inventory is treated as 0, so the comparisons with m_count
        // stay meaningful.
        m_haveCount = owned->getHaveCount() > 0 ? owned->getHaveCount() : 0;
    }
    m_count = m_haveCount > 0 ? 1 : 0;
    SetTransferPopup();
    return true;
}

// Looks the card up on each call instead of storing the pointer, because the inventory may change
// while the popup is open. Callers must handle null.
cCardTarnelItem* cCharacterTransferPopup::card() const {
    cInventory* inventory = Inventory();
    return inventory ? inventory->GetCardItemForItemUID(m_itemId) : nullptr;
}

// Also serves as the refresh after the reset confirmation closes, so it must be repeatable. It
// leaves m_count and m_haveCount untouched.
void cCharacterTransferPopup::SetTransferPopup() {
    cCardTarnelItem* owned = card();
    const _ITEM_INFO* row = owned ? owned->getItemInfo() : nullptr;
    if (!row) return;
    std::string title = Text("mgi2199");
    STRINGUTIL::replace(title, "##CARDNAME##", Text(Field(row->nameKey, sizeof(row->nameKey))));
    SetText(this, "<text>title", title);
    if (gfx::Node* host = getControl("<layer>card")) {
        // Removes the view of an earlier fill; otherwise card views would pile up on the host.
        host->removeAllChildren();
        AddCardView(host, row, owned->GetHaveItem(), true);
    }
    SetText(this, "<text>number", "0");
    SetText(this, "<text>mileage number", "0");
    SetCardStackGauge(this, kGauge, owned);
    for (const char* track : {"<btn>minor", "<btn>plus"})
        if (auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl(track))) {
            button->setTouchMode(1);
            button->setReleaseCheckTime(0.5f);
        }
    ShowLooping(this, "<scene>mileage_icon_eft", true);
    // Replaces the two "0" texts set above with the real count and mileage, without playing the
    // change effect.
    SetTransferCount(false);
    // Undoes the setVisible(false) of OnCommandResetCardLevelPopup.
    setVisible(true);
}

void cCharacterTransferPopup::SetTransferCount(bool animate) {
    cCardTarnelItem* owned = card();
    const _ITEM_INFO* row = owned ? owned->getItemInfo() : nullptr;
    if (!row) return;
    SetText(this, "<text>number", std::to_string(m_count));
    std::string mileage = Text("mgi2201");
    // Prices outside the range count as 0. The upper bound keeps the cast valid and leaves room in
    // a 64-bit product for about 1,000 copies. A fraction would be cut per copy, before
    // multiplying: 2.5 for 3 copies gives 6, not 7.5.
    const long long each = row->sellPrice > 0 && row->sellPrice < 9.0e15 ? static_cast<long long>(row->sellPrice) : 0;
    STRINGUTIL::replace(mileage, "##GETMILAGEAMOUNT##", cUtil::NumToMoney(each * m_count, -1, "_"));
    SetText(this, "<text>mileage number", mileage);
    // With 5 copies and 2 chosen, 3 remain and both buttons show. At 5 chosen plus disappears, and
    // at 1 chosen minor does.
    const int remaining = m_haveCount - m_count;
    const bool allowed = remaining >= 0 && m_count > 0;
    SetVisible(this, "<btn>plus", remaining > 0);
    SetVisible(this, "<btn>minor", m_count > 1);
    if (CCQ7Sprite* effect = getControlAsCCQ7Sprite("<scene>mileage number_eft")) {
        effect->setVisible(animate);
        if (animate) {
            effect->aniSetPlayLoop(false);
            // Stopping first restarts the effect from its beginning when the count changes again
            // during playback.
            effect->stopAnimation();
            effect->playAnimation();
        }
    }
    const bool resetOn = LocalizeUtils::IsEnableFuncID(kFuncCardLevelReset);
    const bool equipped = owned->isEquipped();
    cInventory* inventory = Inventory();
    const TarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    const _CARD_ABILITY_TABLE_INFO* ability = items ? items->Get_card_Ability_info(owned->getCardCharacterType()) : nullptr;
    // The ability row's int32 at byte 24 is the lowest level that may be reset.
    const bool below = resetOn && ability && owned->getCardLevel() < ability->reserved24;
    // At most one of the two reset buttons shows. With a lowest level of 3, an unequipped level 3
    // card gets the active one, while a level 2 card or an equipped card gets "<btn>Lv_reset_d",
    // which explains the refusal. Without an ability row only the equipped state decides.
    SetVisible(this, "<btn>Lv_reset", resetOn && !below && !equipped);
    SetVisible(this, "<btn>Lv_reset_d", resetOn && (below || equipped));
    // The exchange button has one form for regions with the level reset and another for those
    // without, so exactly one of the two is asked to show.
    SetVisible(this, "<btn>Exchange", resetOn);
    if (gfx::MenuItem* exchange = dynamic_cast<gfx::MenuItem*>(getControl("<btn>Exchange"))) exchange->setEnabled(allowed);
    SetVisible(this, "<btn>Exchange1", !resetOn);
    ShowLooping(this, "<scene>btn_exchange_eft", resetOn && allowed);
    ShowLooping(this, "<scene>btn_exchange_eft1", !resetOn);
    // The gauge previews the copies left after the exchange, not the copies owned now.
    SetCardStackGauge(this, kGauge, owned, remaining > 0 ? remaining : 0);
}

void cCharacterTransferPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // A substring match, so "<btn>Exchange" and "<btn>Exchange1" share one path.
    const bool exchange = name.find("<btn>Exchange") != std::string::npos;
    if (!TakeCommand(name, exchange ? 52 : 7)) return;
    if (name == "<btn>Close") {
        closePopup(nullptr);
    } else if (name == "<btn>plus") {
        if (m_count < m_haveCount) {
            ++m_count;
            SetTransferCount(true);
        }
    } else if (name == "<btn>minor") {
        if (m_count > 1) {
            --m_count;
            SetTransferCount(true);
        }
    } else if (exchange) {
        // Checks the count itself, because "<btn>Exchange1" is not disabled when the count is 0.
        if (m_count <= 0 || m_count > m_haveCount || !card()) return;
        if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->setIsResellingCardProcess(true);
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_RESELLING(m_ownedUid, m_itemId, m_count);
        closePopup(nullptr);
    } else if (name == "<btn>Lv_reset_d") {
        OnCommandBalloonofResetCardLevelPopup();
    } else if (name == "<btn>Lv_reset") {
        OnCommandResetCardLevelPopup();
    }
}

void cCharacterTransferPopup::OnCommandBalloonofResetCardLevelPopup() {
    cCardTarnelItem* owned = card();
    if (!owned) return;
    std::string text;
    // The equipped reason takes precedence when the card is also below the lowest level, so the
    // level appears in the balloon only for unequipped cards.
    if (owned->isEquipped()) {
        text = Text("mg14070");
    } else {
        text = Text("mg14069");
        cInventory* inventory = Inventory();
        const TarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
        if (const _CARD_ABILITY_TABLE_INFO* ability = items ? items->Get_card_Ability_info(owned->getCardCharacterType()) : nullptr)
            STRINGUTIL::replace(text, "##LEVEL##", ability->reserved24);
    }
    cSimpleBalloon::showWithNodeCustom(getControl("<_layer>helpballoon"), text.c_str(), 575, kFile, "help_balloon", 3,
                                       3, nullptr);
}

void cCharacterTransferPopup::OnCommandResetCardLevelPopup() {
    cCharacterResetCardLevelPopup* popup = cCharacterResetCardLevelPopup::create(m_ownedUid);
    if (!popup) return;
    // The callback holds a counted reference, so this popup stays alive for as long as the
    // confirmation can still call back into it.
    gfx::RefPtr<cCharacterTransferPopup> self(this);
    popup->setCloseFunc([self]() { self->SetTransferPopup(); });
    // Hiding waits until the confirmation is in the layer. If adding it fails, this popup stays
    // visible, as no closing confirmation would show it again.
    if (!AddToPopupLayer(popup, kResetPopupTag)) return;
    setVisible(false);
}
