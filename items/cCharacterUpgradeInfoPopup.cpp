// @file The card upgrade popup.
#include "items/cCharacterUpgradeInfoPopup.h"

#include <new>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "items/CardPopupHelpers.h"
#include "items/CardUpgradeRows.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

using namespace cardpopup;

namespace {

// Compares a card's current level with the next one and requests the upgrade for gold.
// InitCharacterUpgradeInfo keeps the owned uid, and SetUpgradeInfo fills the popup in one pass:
// card view, luck and discount, gained abilities, quest skill, and finally price and button. The
// steps fetch the card again through card() instead of passing it along. OnCommand checks the card
// and the gold once more before it sends, so what is displayed never authorises an upgrade by
// itself.
constexpr int kGold = 5;
constexpr StackGaugeNames kGauge = {"<_layer>gauge",       "<_text>txt_guage",     "Card_gauge_s",      "mgi2179",
                                    "<_scene>arr_up_blue", "<_scene>arr_up_green", "Card_gauge_s_u_eft"};


/// The number in the text control, shown only when above 0.
void ShowPositive(CCQ7UILayer* layer, const char* track, int value) {
    SetText(layer, track, std::to_string(value));
    SetVisible(layer, track, value > 0);
}

// Returns 0 when the player data is not there, so an upgrade with a price above 0 then shows as
// unaffordable.
int64_t PlayerGold() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    return player ? player->GetHaveGold() : 0;
}

}  // namespace

cCharacterUpgradeInfoPopup* cCharacterUpgradeInfoPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cCharacterUpgradeInfoPopup(),
                                 [](cCharacterUpgradeInfoPopup* popup) { return popup->init(); });
}

cCharacterUpgradeInfoPopup* cCharacterUpgradeInfoPopup::create(long long ownedUid) {
    cCharacterUpgradeInfoPopup* popup = gfx::init_autorelease(
        new (std::nothrow) cCharacterUpgradeInfoPopup(),
        [ownedUid](cCharacterUpgradeInfoPopup* made) { return made->InitCharacterUpgradeInfo(ownedUid); });
    if (!popup) return nullptr;
    popup->setTag(kTag);
    // Runs after the fill, so the popup enters the layer with its texts and buttons already set.
    AddToPopupLayer(popup, kTag);
    return popup;
}

bool cCharacterUpgradeInfoPopup::InitCharacterUpgradeInfo(long long ownedUid) {
    if (!initWithMultiSceneOfFile(kFile, "Popup_Upgrade", true, 1)) return false;
    m_ownedUid = ownedUid;
    setCommandTarget(this, &cCharacterUpgradeInfoPopup::OnCommand);
    SetUpgradeInfo();
    return true;
}

// Searches by owned uid, unlike the popups that search by item id. The result may be null at any
// call, so users check it before reading from it.
cCardTarnelItem* cCharacterUpgradeInfoPopup::card() const {
    cInventory* inventory = Inventory();
    return inventory ? inventory->GetCardItem(m_ownedUid) : nullptr;
}

void cCharacterUpgradeInfoPopup::SetUpgradeInfo() {
    cCardTarnelItem* owned = card();
    const _ITEM_INFO* row = owned ? owned->getItemInfo() : nullptr;
    if (!row) return;
    std::string title = Text("mgi2172");
    STRINGUTIL::replace(title, "##CARDNAME##", Text(Field(row->nameKey, sizeof(row->nameKey))));
    SetText(this, "<text>title", title);
    if (gfx::Node* host = getControl("<layer>card")) {
        host->removeAllChildren();
        AddCardView(host, row, owned->GetHaveItem(), true);
    }
    SetCardStackGauge(this, kGauge, owned);
    const int level = owned->getCardLevel();
    SetText(this, "<imgNum>level1", std::to_string(level));
    // A level 3 card shows 3 and 4; the same level + 1 is used for every "next" value in this
    // popup.
    SetText(this, "<imgNum>level2", std::to_string(level + 1));

    // One call fills the array, and both current totals are then calculated from it.
    int32_t abilities[13] = {};
    cUtil::GetCardAbillityForOwnedUID(abilities, m_ownedUid, false);
    const int luck = cUtil::GetCalcLuckyAbillity(abilities);
    const int discount = cUtil::GetCalcDiscountAbillity(abilities);
    const int nextLuck = owned->getLuckyPointToLevel(level + 1);
    const int nextDiscount = owned->getDiscountPointToLevel(level + 1);
    SetText(this, "<_text>lucky_num1", std::to_string(luck));
    SetText(this, "<_text>discount_num1", std::to_string(discount));
    ShowPositive(this, "<_text>lucky_num2", nextLuck);
    ShowPositive(this, "<_text>discount_num2", nextDiscount);
    // The arrow needs a next value of at least 1, while the highlight below needs one above the
    // current total. With luck 4, a next value of 5 shows both, 4 shows the arrow alone, and 0
    // hides the number and the arrow.
    ShowLooping(this, "<scene>arr1", nextLuck >= 1);
    ShowLooping(this, "<scene>arr2", nextDiscount >= 1);
    ShowLooping(this, "<_scene>lucky_num_eft", nextLuck > luck);
    ShowLooping(this, "<_scene>discount_num_eft", nextDiscount > discount);
    ShowLooping(this, "<scene>arr01", true);

    VisibleGetAbility();
    std::string gold = Text("mgi2173");
    STRINGUTIL::replace(gold, "##CURRENTGOLD##", cUtil::NumToMoney(PlayerGold(), -1, "_"));
    SetText(this, "<text>YouHave txt", gold);
    SetCharacterSkill();
    // Comes last because it may close the popup, after which no other fill step should run.
    SetUpgradeButtonState();
}

void cCharacterUpgradeInfoPopup::VisibleGetAbility() {
    cCardTarnelItem* owned = card();
    if (!owned) return;
    const int level = owned->getCardLevel();
    cardupgrade::ShowGainedAbilities(this, owned, level, level + 1, {"bg_luck", "bg_discount", "bg_skill"});
}

void cCharacterUpgradeInfoPopup::SetCharacterSkill() {
    cCardTarnelItem* owned = card();
    if (!owned) return;
    const int level = owned->getCardLevel();
    cardupgrade::ShowQuestSkill(this, owned, level, level + 1, false);
}

void cCharacterUpgradeInfoPopup::SetUpgradeButtonState() {
    cCardTarnelItem* owned = card();
    if (!owned) return;
    // A card at its highest level has no next level to offer, so the popup closes before any price
    // is read.
    if (owned->isMaxLevelCard()) {
        closePopup(nullptr);
        return;
    }
    const int64_t price = owned->getNeedUpgradeGold();
    // An exact match is enough: with a price of 500, 500 gold shows "<btn>Upgrade" and 499 shows
    // "<btn>Upgrade_d".
    const bool enough = PlayerGold() >= price;
    SetVisible(this, "<btn>Upgrade", enough);
    SetVisible(this, "<btn>Upgrade_d", !enough);
    CCQ7Font* on = getControlAsCCQ7Font("<_text>upgrade txt2");
    CCQ7Font* off = getControlAsCCQ7Font("<_text>upgrade txt2_d");
    // Both labels are filled whichever button is visible; they differ in the last text key passed.
    if (on) cUtil::setCurrencyPriceStringWithInventory(on, kGold, price, false, "mgi2522", "mgi2521", false, false);
    if (off) cUtil::setCurrencyPriceStringWithInventory(off, kGold, price, false, "mgi2522", "mgi2523", false, false);
    ShowLooping(this, "<scene>btn_upgrade_eft", enough);
    const std::string amount = cUtil::NumToMoney(price, 0, nullptr);
    // Must follow the two currency calls above, as it writes to the same controls and leaves the
    // plain amount as their text.
    SetText(this, "<_text>upgrade txt2", amount);
    SetText(this, "<_text>upgrade txt2_d", amount);
}

void cCharacterUpgradeInfoPopup::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Both button forms take the same path, so a press on "<btn>Upgrade_d" still reaches the
    // currency check, which decides whether to go on.
    const bool upgrade = name == "<btn>Upgrade" || name == "<btn>Upgrade_d";
    if (!TakeCommand(name, upgrade ? 52 : 7)) return;
    if (name == "<btn>Close") {
        closePopup(nullptr);
    } else if (upgrade) {
        cCardTarnelItem* owned = card();
        // The card is fetched again because it may have left the inventory or reached its highest
        // level since the last fill.
        if (!owned || owned->isMaxLevelCard()) return;
        // The price is read at the moment of the press; a failed check ends the command before any
        // request.
        if (!cUtil::checkCurrency(kGold, owned->getNeedUpgradeGold())) return;
        // The request names the level to reach, not the current one: a level 3 card sends 4. The
        // popup stays open and is not refilled here.
        if (cNet* net = cSingleton<cNet>::getInstance())
            net->SendCS_TARNEL_ITEM_CARD_ENCHANT(owned->getItemId(), owned->getCardLevel() + 1);
    } else if (name == "<btn>skill_btn_01" || name == "<btn>skill_btn_02") {
        cardupgrade::ShowSkillBalloon(this, sender, card());
    } else if (name == "<btn>go") {
        // The pressed node's user value tells OpenQuest which entry was meant; without a sender 0
        // is passed.
        if (cCardTarnelItem* owned = card())
            cardupgrade::OpenQuest(owned->getItemId(), owned->getCardCharacterType(), owned->getCardLevel(),
                                   sender ? static_cast<int>(sender->getUserValue()) : 0, false);
    }
}
