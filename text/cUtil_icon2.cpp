// @file cUtil: the accessory and card info nodes of item pictures (skill icons, the card strip, card images) and
// the gain texts of cube contents.
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "host/engine/Actions.h"
#include "items/cCardInfoScene.h"
#include "items/cLuckyItemInfoScene.h"
#include "text/STRINGUTIL.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

using namespace utiltables;

/// The gap between two cards of a strip, before scaling.
const float kCardStripGap = 10.0f;
/// Seconds after which a strip takes touches again.
const float kCardStripTouchDelay = 0.2f;

cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

std::string Text(const std::string& key) { return cSingleton<cStringTable>::sharedClass()->getText(key.c_str()).c_str(); }

/// The accessory id of a store entry; 0 without one.
int AccessoryOfStore(int storeId) {
    cSkillManager* skills = Skills();
    const SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(storeId) : nullptr;
    return store ? store->skillUID : 0;
}

/// A new info node of the store entry's accessory sized to the layer; null without a layer or store row.
cLuckyItemInfoScene* SkillNode(gfx::Node* layer, int storeId, gfx::Ref* target, gfx::SEL_MenuHandler selector,
                               bool fit) {
    if (!layer) return nullptr;
    const int accessory = AccessoryOfStore(storeId);
    if (accessory == 0) return nullptr;
    cLuckyItemInfoScene* node = cLuckyItemInfoScene::node();
    if (!node || !node->InitLuckyItemInfo(accessory, target, selector, -1, 0)) return nullptr;
    node->UpdateSize(layer->getContentSize(), fit);
    return node;
}

/// The strip's step of a card node.
float StepOf(cCardInfoScene* card, float scale) { return (card->getCardRect().size.width + kCardStripGap) * scale; }

/// The card nodes of a strip's container, in child order.
std::vector<cCardInfoScene*> StripCards(gfx::Node* container) {
    std::vector<cCardInfoScene*> cards;
    for (gfx::Node* child : container->getChildren())
        if (auto* card = dynamic_cast<cCardInfoScene*>(child)) cards.push_back(card);
    return cards;
}

/// The gain text of a kind: 1 "mg11060" with the ranked grade's name, 2 the gain key's text. False (the font hidden)
/// for other kinds.
bool SetGainText(CCQ7Font* font, int kind, const std::string& gainKey, int rankedGrade) {
    if (kind == 1) {
        cTarnelItemManager* items = Items();
        const _ALLRANK_REWARD_INFO* row = items ? items->GetAllRankRewardInfoPro(rankedGrade, -1) : nullptr;
        if (row && font) {
            std::string text = Text("mg11060");
            STRINGUTIL::replace(text, "##GRADENAME##", Text(Field(row->szGradeName)));
            font->setText(text.c_str());
        }
        return true;
    }
    if (kind == 2) {
        if (font) font->setText(Text(gainKey).c_str());
        return true;
    }
    if (font) font->setVisible(false);
    return false;
}

}  // namespace

// --- accessory info nodes ---

cLuckyItemInfoScene* cUtil::AddSkillIcon(gfx::Node* layer, int storeId, int tag, bool dimmed, bool fit, bool grow) {
    cLuckyItemInfoScene* node = SkillNode(layer, storeId, nullptr, nullptr, fit);
    if (!node) return nullptr;
    node->setTag(tag);
    node->SetDimmed(dimmed);
    node->SetGrowUI(grow);
    layer->addChild(node);
    return node;
}

cLuckyItemInfoScene* cUtil::AddBigSkillIcon(gfx::Node* layer, int storeId) {
    if (!layer) return nullptr;
    const int accessory = AccessoryOfStore(storeId);
    if (accessory == 0) return nullptr;
    cLuckyItemInfoScene* node = cLuckyItemInfoScene::node();
    if (!node || !node->InitBigLuckyItemInfo(accessory)) return nullptr;
    node->UpdateSize(layer->getContentSize(), false);
    layer->addChild(node);
    return node;
}

cLuckyItemInfoScene* cUtil::AddSkillIconButton(gfx::Node* layer, int storeId, int tag, gfx::Ref* target,
                                               gfx::SEL_MenuHandler selector, bool grow) {
    cLuckyItemInfoScene* node = SkillNode(layer, storeId, target, selector, false);
    if (!node) return nullptr;
    node->setTag(tag);
    node->SetGrowUI(grow);
    layer->addChild(node);
    return node;
}

cLuckyItemInfoScene* cUtil::AddSkillIconScaleH(gfx::Node* layer, int storeId, int tag) {
    cLuckyItemInfoScene* node = SkillNode(layer, storeId, nullptr, nullptr, true);
    if (!node) return nullptr;
    node->setTag(tag);
    layer->addChild(node);
    return node;
}

cLuckyItemInfoScene* cUtil::AddSkillItemInfo(gfx::Node* layer, int64_t ownedUid, gfx::Ref* target,
                                             gfx::SEL_MenuHandler selector) {
    cInventory* inventory = Inventory();
    cSkillItem* item = layer && inventory ? inventory->GetSkillItem(ownedUid) : nullptr;
    if (!item) return nullptr;
    cLuckyItemInfoScene* node = cLuckyItemInfoScene::node();
    if (!node || !node->InitLuckyItemInfo(item, target, selector, -1, 0)) return nullptr;
    node->SetEnhanceMode(true, item->getEnchantCount(), target, selector);
    node->UpdateSize(layer->getContentSize(), false);
    node->SetCollection();
    layer->addChild(node);
    return node;
}

// --- card info nodes ---

cCardInfoScene* cUtil::AddCardInfo(CCQ7ScrollLayer* scroll, cCardTarnelItem* card, float scale, gfx::Ref* target,
                                   gfx::SEL_MenuHandler selector) {
    gfx::Node* container = scroll ? scroll->getContainer() : nullptr;
    const _ITEM_INFO* row = card && container ? card->getItemInfo() : nullptr;
    if (!row) return nullptr;
    cCardInfoScene* node = cCardInfoScene::node();
    if (!node || !node->InitCardInfo(row, card->GetHaveItem(), target, selector)) return nullptr;
    const float step = StepOf(node, scale);
    const size_t count = StripCards(container).size();
    node->UpdateScale(scale);
    node->setPosition(static_cast<float>(count) * step, 0.0f);
    container->addChild(node);
    const gfx::Size size = container->getContentSize();
    container->setContentSize(gfx::Size(size.width + step, size.height));
    scroll->updateItemVisible();
    scroll->runAction(gfx::Sequence::create(gfx::DelayTime::create(kCardStripTouchDelay),
                                            gfx::CallFunc::create([scroll]() { scroll->setTouchEnable(true); }),
                                            nullptr));
    return node;
}

void cUtil::RemoveCardInfo(CCQ7ScrollLayer* scroll, int64_t ownedUid) {
    gfx::Node* container = scroll ? scroll->getContainer() : nullptr;
    if (!container) return;
    std::vector<cCardInfoScene*> cards = StripCards(container);
    size_t found = cards.size();
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i]->getHaveItem().OwnedItemUID == ownedUid) {
            found = i;
            break;
        }
    if (found == cards.size()) return;
    // Every card of the strip took one step of its width.
    const float step = container->getContentSize().width / static_cast<float>(cards.size());
    container->removeChild(cards[found], true);
    for (size_t i = found + 1; i < cards.size(); ++i) {
        const gfx::Vec2& at = cards[i]->getPosition();
        cards[i]->setPosition(at.x - step, at.y);
    }
    const gfx::Size size = container->getContentSize();
    container->setContentSize(gfx::Size(static_cast<float>(cards.size() - 1) * step, size.height));
}

cCardInfoScene* cUtil::renderCardWithLayerScale(gfx::Node* layer, int ignored, int itemId) {
    (void)ignored;
    if (!layer) return nullptr;
    layer->removeAllChildren();
    cInventory* inventory = Inventory();
    const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(itemId) : nullptr;
    if (!row) return nullptr;
    cCardInfoScene* node = cCardInfoScene::node();
    if (!node || !node->InitCardInfo(row, nullptr, nullptr, nullptr)) return nullptr;
    node->UpdateSize(layer->getContentSize(), false);
    layer->addChild(node, 0, 1);
    return node;
}

cCardInfoScene* createItemCardImage(int itemId, int ignored, int level, gfx::Node* layer) {
    (void)ignored;
    cInventory* inventory = Inventory();
    const _ITEM_INFO* row = layer && inventory ? inventory->GetItemInfo(itemId) : nullptr;
    if (!row) return nullptr;
    cCardInfoScene* node = cCardInfoScene::node();
    if (!node) return nullptr;
    node->setCardLevel(level);
    if (!node->InitCardInfo(row, nullptr, nullptr, nullptr)) return nullptr;
    node->SetIsVisibleLevel(true);
    node->UpdateSize(layer->getContentSize(), true);
    layer->addChild(node);
    return node;
}

// --- gain texts ---

bool cUtil::setCardGainInformationInCube(CCQ7Font* font, int characterType) {
    cDataFileManager* tables = Tables();
    if (!tables) {
        if (font) font->setVisible(false);
        return false;
    }
    const _CharacterData row = tables->GetCharacterData(characterType);
    return SetGainText(font, row.HowToGetType, Field(row.GainInformation), row.availableObtainedArenaLv);
}

bool cUtil::setAccGainInformationInCube(CCQ7Font* font, int accessoryId) {
    cDataFileManager* tables = Tables();
    stLUCKY_ITEM_CLIENT_INFO row{};
    if (!tables || !tables->GetLuckyItemClientInfo(accessoryId, &row) || row.itemUID == 0) {
        if (font) font->setVisible(false);
        return false;
    }
    return SetGainText(font, row.HowtoGetType, Field(row.text262), row.value278);
}

void cUtil::setSpecialAbilityIcon(gfx::Node* layer, const _stCharSpecialAbility& ability) {
    setSpecialAbilityIcon(layer, ability.abilityType, ability.abilityValue, ability.isOpen);
}
