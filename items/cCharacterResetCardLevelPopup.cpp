// @file The level reset confirmation of a card.
#include "items/cCharacterResetCardLevelPopup.h"

#include <cmath>
#include <new>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "items/CardPopupHelpers.h"
#include "net/cNet.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "text/STRINGUTIL.h"

using namespace cardpopup;

// Asks for confirmation before a card's level is reset and shows the mileage that comes back. init
// stores the owned uid and calls setInfo, which picks one of two texts by m_collectionBuff and
// inserts the result of RefundMileage. OnCommand clears that flag on the first yes and refills the
// text; a yes with the flag clear sends the request and closes. onExit then runs the callback set
// through setCloseFunc.
cCharacterResetCardLevelPopup* cCharacterResetCardLevelPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cCharacterResetCardLevelPopup(),
                                 [](cCharacterResetCardLevelPopup* popup) { return popup->init(); });
}

cCharacterResetCardLevelPopup* cCharacterResetCardLevelPopup::create(long long ownedUid) {
    return gfx::init_autorelease(new (std::nothrow) cCharacterResetCardLevelPopup(),
                                 [ownedUid](cCharacterResetCardLevelPopup* popup) { return popup->init(ownedUid); });
}

bool cCharacterResetCardLevelPopup::init(long long ownedUid) {
    if (!initWithMultiSceneOfFile(kFile, "CommonPopup1", true, 1)) return false;
    m_ownedUid = ownedUid;
    preventTouchOutside(true);
    setCommandTarget(this, &cCharacterResetCardLevelPopup::OnCommand);
    setInfo(true);
    return true;
}

// Adds up the copies spent on levels 2 to the current one, then applies price and percentage. A
// level 4 card whose steps cost 2, 4 and 10 copies has 16; at a sell price of 5 and a rate of 150
// that is 16 x 5 x 150 / 100 = 120.
int64_t cCharacterResetCardLevelPopup::RefundMileage(const cCardTarnelItem& card) {
    cInventory* inventory = Inventory();
    const TarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    const _ITEM_INFO* row = card.getItemInfo();
    const int type = card.getCardCharacterType();
    const _CARD_ABILITY_TABLE_INFO* ability = items ? items->Get_card_Ability_info(type) : nullptr;
    if (!row || !ability) return 0;
    int64_t stacks = 0;
    // Starts at 2 because a card begins at level 1 without an upgrade, so a level 1 card refunds
    // 0. A level with no cost row adds nothing.
    for (int level = 2; level <= card.getCardLevel(); ++level) {
        _LEVELUP_COST_TABLE cost{};
        if (items->Get_Card_Level_cost_Table(type, level, cost)) stacks += cost.nupgradeCount;
    }
    const double mileage =
        static_cast<double>(stacks) * row->sellPrice * static_cast<double>(ability->nCardResetSellPriceRate) / 100.0;
    // Infinity and NaN also give 0, since neither can be converted to an integer.
    if (!std::isfinite(mileage) || mileage <= 0) return 0;
    // The cap lies just under the int64 maximum of about 9.22e18; converting a larger double would
    // be undefined behaviour.
    if (mileage >= 9.0e18) return INT64_MAX;
    return static_cast<int64_t>(std::trunc(mileage));
}

void cCharacterResetCardLevelPopup::setInfo(bool first) {
    cInventory* inventory = Inventory();
    cCardTarnelItem* card = inventory ? inventory->GetCardItem(m_ownedUid) : nullptr;
    if (!card) return;
    // Read on the first fill only. Reading it again after the first yes would set the flag back,
    // and the popup would keep asking without ever reaching the request.
    if (first) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        m_collectionBuff = global && global->isCollectionBuffOnByCardId(card->getItemId());
    }
    SetText(this, "<text>title", Text(m_collectionBuff ? "mg14130" : "mg14071"));
    const TarnelItemManager* items = inventory->GetTarnelItemManager();
    if (!items || !items->Get_card_Ability_info(card->getCardCharacterType())) return;
    std::string body = Text(m_collectionBuff ? "mg14102" : "mg14072");
    STRINGUTIL::replace(body, "##Mileage##", std::to_string(RefundMileage(*card)));
    SetText(this, "<text>body", body);
}

void cCharacterResetCardLevelPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, 7)) return;
    if (name == "<btn>noBtn" || name == "<btn>closeBtn") {
        closePopup(nullptr);
    } else if (name == "<btn>yesBtn") {
        if (m_collectionBuff) {
            m_collectionBuff = false;
            setInfo(false);
            return;
        }
        // The card is looked up again at the moment of confirming; if it has left the inventory,
        // nothing is sent and the popup still closes.
        cInventory* inventory = Inventory();
        cCardTarnelItem* card = inventory ? inventory->GetCardItem(m_ownedUid) : nullptr;
        if (card)
            if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_RESET_LV(card->getItemId());
        closePopup(nullptr);
    }
}

void cCharacterResetCardLevelPopup::onExit() {
    CCQ7PopupEx::onExit();
    if (m_closeFunc) {
        // Calls a copy, so the running callable stays alive even if the callback replaces
        // m_closeFunc or releases this popup.
        std::function<void()> func = m_closeFunc;
        func();
    }
}
