// @file Pieces shared by the clan item request and result popups.
#include "clan/ClanItemViews.h"

#include <algorithm>
#include <string>

#include "clan/ClanScreenSupport.h"
#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cSkillItem.h"
#include "items/cCardInfoScene.h"
#include "items/cLuckyItemInfoScene.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7UILayer.h"

namespace clanitem {

namespace {

// Resolves clan items and draws them for popups, with an item type choosing between the card path
// and the accessory path. Lookups go through the global state's inventory or rules on each call
// and hold nothing between calls, so a missing global or inventory reads as an item not found. The
// picture and the gauge both start from the owned-item lookups. The picture replaces whatever its
// host held, while the gauge fills controls that already exist in the layer.
cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

}  // namespace

const _RANK_TIER_INFO* MyRankTier() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    TarnelItemManager* rules = global ? global->GetTarnelItemManager() : nullptr;
    return me && rules ? rules->GetRankTierInfoByScore(me->UI.weekRankScore) : nullptr;
}

// The type decides which numbering itemIndex belongs to, so an index must travel with its own
// type.
int ItemGrade(int type, int itemIndex) {
    if (type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER) return cUtil::GetCardGradeBy(itemIndex);
    if (type == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM) return cUtil::GetSkillGradeBy(itemIndex);
    return 0;
}

const _ITEM_INFO* CardRow(int itemIndex) {
    cInventory* inventory = Inventory();
    return inventory ? inventory->GetItemInfo(itemIndex) : nullptr;
}

cCardTarnelItem* OwnedCard(int itemIndex) {
    cInventory* inventory = Inventory();
    // The catalogue row is checked first, so an id without a row counts as not owned.
    return inventory && CardRow(itemIndex) ? inventory->GetCardItemForItemUID(itemIndex) : nullptr;
}

cSkillItem* OwnedAccessory(int itemIndex) {
    cInventory* inventory = Inventory();
    return inventory ? inventory->GetSkillItemForSkillUID(itemIndex) : nullptr;
}

gfx::Node* AddItemPicture(gfx::Node* host, int type, int itemIndex, bool showLevel) {
    if (!host) return nullptr;
    // Emptied before anything is built, so a null answer leaves the host blank rather than showing
    // the previous item.
    host->removeAllChildren();
    gfx::Node* picture = nullptr;
    if (type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER) {
        const _ITEM_INFO* row = CardRow(itemIndex);
        cCardTarnelItem* owned = OwnedCard(itemIndex);
        // A card needs just its catalogue row: one the player lacks is still drawn, with a null
        // owned record and its level hidden.
        cCardInfoScene* card = row ? cCardInfoScene::node() : nullptr;
        if (card && card->InitCardInfo(row, owned ? owned->GetHaveItem() : nullptr, nullptr, nullptr)) {
            card->SetIsVisibleLevel(showLevel && owned);
            card->setTag(kTagCardView);
            picture = card;
        }
    } else if (type == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM) {
        cSkillItem* owned = OwnedAccessory(itemIndex);
        // Unlike a card, an accessory is drawn from the owned item itself, so one the player lacks
        // gives no picture.
        cLuckyItemInfoScene* slot = owned ? cLuckyItemInfoScene::node() : nullptr;
        if (slot && slot->InitLuckyItemInfo(owned, nullptr, nullptr, 0, false)) {
            slot->SetEnhanceMode(true, owned->getEnchantCount(), nullptr, nullptr);
            slot->SetCollection();
            slot->setTag(kTagAccessoryView);
            picture = slot;
        }
    }
    if (!picture) return nullptr;
    const gfx::Size place = host->getContentSize();
    const gfx::Size size = picture->getContentSize();
    // The smaller ratio keeps the whole picture inside the host without distortion: 200 x 200 in a
    // 100 x 50 host gives min(0.5, 0.25) = 0.25. An empty size skips the division and keeps the
    // widget's own scale.
    if (size.width > 0 && size.height > 0)
        picture->setScale(std::min(place.width / size.width, place.height / size.height));
    picture->setPosition(gfx::Vec2(place.width / 2.0f, place.height / 2.0f));
    host->addChild(picture);
    return picture;
}

// The test for needed comes first to avoid dividing by zero, and the casts keep the fraction: 3 of
// 4 gives 0.75, 12 of 10 is cut to 1.0.
float CopiesFill(int owned, int needed) {
    if (needed <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(owned) / static_cast<float>(needed));
}

// True means the owned item was found, even if the layer has no gauge control. False comes before
// any control is changed, so the earlier gauge and text stay as they were.
bool SetCopiesGauge(CCQ7UILayer* layer, int type, int itemIndex, const GaugeArrows& arrows) {
    if (!layer) return false;
    gfx::Node* gauge = layer->getControl("<_layer>gauge");
    CCQ7Font* font = layer->getControlAsCCQ7Font("<_text>txt_guage");
    if (type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER) {
        cCardTarnelItem* card = OwnedCard(itemIndex);
        if (!card) return false;
        const bool atMax = card->isMaxLevelCard();
        const int needed = card->getNextLevelCount();
        const int stack = card->getHaveCount();
        std::string text = clanui::Text("mgi2179");
        STRINGUTIL::replace(text, "##CARDSTACKNUM##", std::to_string(stack));
        // At the maximum level the card keeps the same sentence and a text takes the place of the
        // number; an accessory switches to another sentence instead.
        STRINGUTIL::replace(text, "##UPGRADENUM##", atMax ? clanui::Text("mg4547") : std::to_string(needed));
        // The gauge call receives the font and text too; the text is set directly when there is no
        // gauge or the call answers false.
        if (!gauge || !cUtil::SetTokenGuage(gauge, "spr/gauge01.q7spr", "Card_gauge_s", font, 0.0f,
                                            CopiesFill(stack, needed), text.c_str(), !atMax, false, 0.2f, false))
            if (font) font->setText(text.c_str());
        cUtil::setCharacterGaugeEft(layer->getControl(arrows.blue), layer->getControlAsCCQ7Sprite(arrows.green),
                                    itemIndex, gauge, "Card_gauge_s_u_eft", -1);
        return true;
    }
    // Any type other than card or accessory ends here as not owned.
    cSkillItem* accessory = type == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM ? OwnedAccessory(itemIndex) : nullptr;
    if (!accessory) return false;
    const bool belowMax = !accessory->isMaxEnchant();
    const int needed = accessory->getNextLevelCount();
    const int stack = accessory->getHaveCount();
    std::string text = clanui::Text(belowMax ? "mgi2444" : "mgi2445");
    STRINGUTIL::replace(text, "##ITEMSTACKNUM##", std::to_string(stack));
    if (belowMax) STRINGUTIL::replace(text, "##UPGRADENUM##", std::to_string(needed));
    if (!gauge || !cUtil::SetTokenGuage(gauge, "spr/gauge01.q7spr", "Item_gauge1_s", font, 0.0f,
                                        CopiesFill(stack, needed), text.c_str(), belowMax, false, 0.2f, false))
        if (font) font->setText(text.c_str());
    // The effect is keyed by the owned accessory's uid, where the card's effect uses the item
    // index.
    cUtil::setMyItemAccGaugeEft(layer->getControl(arrows.blue), layer->getControlAsCCQ7Sprite(arrows.green),
                                accessory->getOwnedSkillUID(), gauge, "Card_gauge_s_u_eft", -1);
    return true;
}

}  // namespace clanitem
