// @file Pieces shared by the banner and special-price offer tiles.
#include "shop/cShopOfferTileParts.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/ClientItemRecords.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItemManager.h"
#include "rules/SkillRecords.h"
#include "shop/ShopUi.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/JSONCREATOR.h"

namespace shopui {

namespace {

// Measures how far the player's copy of an offered card or accessory is from its next level and
// shows it on a tile. The two gauge functions read the inventory and the level cost tables into an
// OfferGauge, and DrawOfferGauge turns that record into bar, text and arrows without knowing where
// the numbers came from. The other functions add the card token with its glow, and the lock with
// its opening level. A missing inventory, row or control is no error: defaults are kept or that
// piece is left out.
constexpr int kAccessoryShopFunction = 25;
constexpr int kSlotLockZ = 2;

cInventory* Inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
// A table field is a fixed char array that may be filled to its last byte without a closing zero,
// so the length is capped at the array's size.
std::string Field(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

// Gives 0 when the inventory, its item manager or the table row is missing; DrawOfferGauge takes a
// need of 0 as an empty bar.
int LevelCost(bool card, int table, int level) {
    cInventory* inv = Inventory();
    cTarnelItemManager* items = inv ? inv->getTarnelItemManager() : nullptr;
    _LEVELUP_COST_TABLE row{};
    if (!items) return 0;
    const bool found = card ? items->Get_Card_Level_cost_Table(table, level, row)
                            : items->Get_Level_cost_Table(table, level, row);
    return found ? row.nupgradeCount : 0;
}

}  // namespace

// The offered row need not be the card itself: its character type leads to the character's card
// row, and that row's id is looked up among the owned cards. If no card row is found, the gauge
// keeps a need of 0 and counts as not owned.
OfferGauge CardOfferGauge(const _ITEM_INFO* row, int noneHave) {
    OfferGauge gauge;
    gauge.have = noneHave;
    cInventory* inv = Inventory();
    const _ITEM_INFO* cardRow = row && inv ? inv->getItemInfoByCharacterType(row->characterType) : nullptr;
    if (!cardRow) return gauge;
    gauge.cardItemId = cardRow->itemInfoUID;
    if (cCardTarnelItem* card = inv->GetCardItemForItemUID(cardRow->itemInfoUID)) {
        // The cost table is asked for the level to be reached, so a card at level 3 reads row 4.
        gauge.needed = LevelCost(true, row->characterType, card->getCardLevel() + 1);
        gauge.have = card->getHaveCount();
        gauge.maxLevel = card->isMaxLevelCard();
        gauge.notMax = !gauge.maxLevel;
        gauge.owned = true;
    } else {
        // A card not owned is treated as level 1, which makes 2 the next level.
        gauge.needed = LevelCost(true, row->characterType, 2);
    }
    return gauge;
}

OfferGauge AccessoryOfferGauge(const SKILL_STORE_INFO* store, int noneHave) {
    OfferGauge gauge;
    gauge.have = noneHave;
    cInventory* inv = Inventory();
    if (!store || !inv) return gauge;
    if (cSkillItem* owned = inv->GetSkillItemForSkillUID(store->skillUID)) {
        gauge.ownedUid = owned->getOwnedSkillUID();
        gauge.maxLevel = owned->isMaxEnchant();
        gauge.notMax = !gauge.maxLevel;
        gauge.have = owned->getHaveCount();
        gauge.needed = owned->getNextLevelCount();
        gauge.owned = true;
    } else if (const SKILL_UID_INFO* skill = inv->GetSkillInfo(store->skillUID)) {
        // Accessories start one row lower than cards: a first copy asks for level 1, not 2. Owned
        // ones never come here, as they report their next count themselves.
        gauge.needed = LevelCost(false, skill->nUpgradeTableIdx, 1);
    }
    return gauge;
}

void DrawOfferGauge(CCQ7UILayer* tile, const OfferGauge& gauge, bool cardArrows) {
    if (!tile) return;
    gfx::Node* layer = tile->getControl("<_layer>gauge01");
    if (layer) layer->setVisible(gauge.owned);
    // The test avoids a division by zero. Holding 3 of 10 gives 0.3; 14 of 10 gives 1.4, which the
    // next step caps at 1 while the text still says 14.
    float ratio = gauge.needed == 0 ? 0.0f : static_cast<float>(gauge.have) / static_cast<float>(gauge.needed);
    ratio = std::min(ratio, 1.0f);
    Q7String text = Text("mgi2164");
    text.Replace("##CARDSTACKNUM##", cUtil::NumToString(gauge.have, 0, nullptr).c_str());
    // At the maximum level there is no next count, so a fixed text takes the number's place.
    text.Replace("##UPGRADENUM##",
                 gauge.maxLevel ? Text("mg4547").c_str() : cUtil::NumToString(gauge.needed, 0, nullptr).c_str());
    Show(tile, "<_text>gauge_text01", gauge.owned);
    Show(tile, "<_text>notfound01", !gauge.owned);
    if (layer)
        cUtil::SetTokenGuage(layer, "spr/gauge01.q7spr", "gauge_green_m_u", tile->getControlAsCCQ7Font("<_text>gauge_text01"),
                             ratio, ratio, text.c_str(), gauge.notMax, false, 0.2f, false);
    gfx::Node* blue = tile->getControl("<_scene>arr_up_blue01");
    CCQ7Sprite* green = tile->getControlAsCCQ7Sprite("<_scene>arr_up_green01");
    // The two kinds are told apart by different ids: the card's item id or the owned accessory's
    // uid. The gauge function for one kind leaves the other's id at 0, so the flag must match the
    // function that filled the gauge.
    if (cardArrows)
        cUtil::setCharacterGaugeEft(blue, green, gauge.cardItemId, layer, "gauge_green_m_u_eft", -1);
    else
        cUtil::setMyItemAccGaugeEft(blue, green, gauge.ownedUid, layer, "gauge_green_m_u_eft", -1);
}

void AddOfferCardToken(CCQ7UILayer* tile, int itemId) {
    if (!tile) return;
    cInventory* inv = Inventory();
    if (gfx::Node* token = tile->getControl("<layer>card01")) {
        token->removeAllChildrenWithCleanup(true);
        cCardTarnelItem* card = inv ? inv->GetCardItemForItemUID(itemId) : nullptr;
        cUtil::addCharacterToken(token, itemId, card ? card->getCardLevel() : 1, -1, 0, true, 0, 0, "Idle");
    }
    gfx::Node* glow = tile->getControl("<layer>card_effect_01");
    if (!glow) return;
    // Cleared before the lookups below can return, so a tile redrawn for a character without an
    // effect does not keep the former glow.
    glow->removeAllChildrenWithCleanup(true);
    const _ITEM_INFO* row = cSingleton<cGlobal>::sharedClass()->GetItemInfo(itemId);
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!row || !tables) return;
    const _TOKENEFFECT_DATA* effect = tables->getTokenEffect(tables->GetCharacterData(row->characterType).grade);
    if (!effect) return;
    const std::string file = Field(effect->effectFile, sizeof(effect->effectFile));
    const std::string scene = Field(effect->effectScene, sizeof(effect->effectScene));
    // Table data names the file: only a bare name (or one under "spr/") is looked up.
    const std::string bare = file.compare(0, 4, "spr/") == 0 ? file.substr(4) : file;
    // A "0" in either field means no effect. For "spr/a.q7spr" the check sees "a.q7spr", while the
    // loading below uses the full name.
    if (file == "0" || scene == "0" || !JSONCREATOR::isBareFileName(bare)) return;
    if (CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::simpleUI(file.c_str(), scene.c_str())) {
        layer->aniSetPlayLoop(true);
        glow->addChild(layer);
    }
}

int AccessoryLockLevel() {
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    if (localize->IsEnableFuncID(kAccessoryShopFunction)) return 0;
    const int level = localize->getFuncData(kAccessoryShopFunction).limitLevel;
    // With a limit of 20, a level 19 player gets 20 and a level 20 player gets 0. Without player
    // data the result is 0 too, so callers see no lock.
    return me && me->GetLevel() < level ? level : 0;
}

void AddSlotLock(gfx::Node* host, int level) {
    if (!host) return;
    CCQ7UILayer* lock = CCQ7UILayer::simpleUI("spr/store.q7spr", "Slot_lock");
    if (!lock) return;
    lock->setAnchorPoint(gfx::Vec2(0, 0));
    SetText(lock, "<_text>OVER", Replaced("mgi2027", "##RANDOMOPENLV##", std::to_string(level)));
    // Nothing removes an earlier lock, so the host must be empty or new when it is drawn again.
    host->addChild(lock, kSlotLockZ);
}

}  // namespace shopui
