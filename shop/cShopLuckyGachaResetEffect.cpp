// @file The lucky item pack's reset effect.
#include "shop/cShopLuckyGachaResetEffect.h"

#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "data/cSkillManager.h"
#include "host/engine/Actions.h"
#include "items/cMyItemAccDetailPopup.h"
#include "net/cNet.h"
#include "rules/SkillRecords.h"
#include "shop/ShopUi.h"
#include "shop/cShopLuckyGacha.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Sprite.h"

using namespace shopui;

// Stops the build when a value taken from the client tag codes moves away from 67, 72 or 73.
static_assert(cShopLuckyGachaResetEffect::kTag == 67 && cShopLuckyGachaResetEffect::kTagLayout == 72 &&
                  cShopLuckyGachaResetEffect::kTagAnimation == 73,
              "the reset effect's tags");

namespace {

constexpr const char* kFile = "spr/buy_character_card.q7spr";
// Marks the delayed change so that a new pack or "Skip" can cancel it before it runs.
constexpr int kChangeActionTag = 6701;
constexpr int kAnimationZ = 10;
// Indexed by accessory grade; entry 0 serves unknown grades and shares its scene with grade 1.
constexpr const char* kGlows[] = {"Common_eft", "Common_eft", "Rare_eft", "Epic_eft", "Legend_eft"};

cInventory* Inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }

/// The skill of a slot: its skill-store row's, else the slot id itself.
int SlotSkill(int slot) {
    cInventory* inv = Inventory();
    const SKILL_STORE_INFO* store = inv ? inv->getSkillStoreInfo(slot) : nullptr;
    return store ? store->skillUID : slot;
}

/// The accessory grade of a slot, 0 when unknown.
int SlotGrade(int slot) {
    // Goes from slot to skill to skill record; a missing inventory, manager or record ends in
    // grade 0.
    cInventory* inv = Inventory();
    cSkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(SlotSkill(slot)) : nullptr;
    return skill ? skill->itemGrade : 0;
}

// The count picks the card layout: three non-zero slots load "card_3".
int FilledSlots(const stLUCKY_ITEM_PACK& pack) {
    int count = 0;
    for (int i = 0; i < LUCKY_ITEM_PACK_SLOTS_COUNT; ++i) count += pack.ItemSlots[i] != 0 ? 1 : 0;
    return count;
}

}  // namespace

// `m_building` is set while the scene loads, so an `init()` call made during the load goes to the
// base class instead of loading the scene again.
bool cShopLuckyGachaResetEffect::init() {
    if (m_building) return cQ7PopupLayer::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "main3", true, 1);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cShopLuckyGachaResetEffect::OnCommand);
    return true;
}

// Works for a fresh effect as well as for one still open from the previous reset: buttons go back
// to "Skip" only, the host is emptied and a pending change is cancelled before the new one is
// queued.
void cShopLuckyGachaResetEffect::setItemPack(const stLUCKY_ITEM_PACK& before, const stLUCKY_ITEM_PACK& after) {
    for (const char* hidden : {"<text>title", "<btn>close", "<btn>OK1", "<btn>again"}) Show(this, hidden, false);
    Show(this, "<btn>Skip", true);
    // Both packs are stored because the delayed change and "Skip" read `m_after` long after this
    // call has returned.
    m_before = before;
    m_after = after;
    if (gfx::Node* host = getControl("<layer>layer")) {
        host->removeAllChildrenWithCleanup(true);
        if (CCQ7UILayer* cards = CCQ7UILayer::simpleUI(kFile, STRINGUTIL::printed("card_%d", FilledSlots(m_before)).c_str()))
            host->addChild(cards, 0, kTagLayout);
        // Added hidden above the cards (z 10 against 0); it plays once, when the delay ends.
        if (CCQ7AnimationUILayer* change = CCQ7AnimationUILayer::simpleUI(kFile, "card4_eft", false)) {
            change->aniSetPlayLoop(false);
            change->setVisible(false);
            host->addChild(change, kAnimationZ, kTagAnimation);
        }
    }
    fillCells(m_before, false);
    // Without this, a second pack arriving within 1.25 s would have its new slots revealed by the
    // earlier timer.
    stopActionByTag(kChangeActionTag);
    gfx::Action* change = gfx::Sequence::create(gfx::DelayTime::create(kChangeDelay), gfx::CallFunc::create([this]() {
        gfx::Node* host = getControl("<layer>layer");
        // Looked up by tag at the time of the change; when the animation could not be built, the
        // new slots still appear.
        if (auto* animation = host ? dynamic_cast<CCQ7AnimationUILayer*>(host->getChildByTag(kTagAnimation)) : nullptr) {
            animation->setVisible(true);
            animation->playAnimation();
        }
        updateItemPack();
    }));
    change->setTag(kChangeActionTag);
    runAction(change);
}

// Replaces the contents of each place it fills, so the same card layout serves the old slots first
// and the new ones later. Does nothing while no layout is attached.
void cShopLuckyGachaResetEffect::fillCells(const stLUCKY_ITEM_PACK& pack, bool glow) {
    gfx::Node* host = getControl("<layer>layer");
    auto* cards = host ? dynamic_cast<CCQ7UILayer*>(host->getChildByTag(kTagLayout)) : nullptr;
    if (!cards) return;
    int number = 0;
    for (int i = 0; i < LUCKY_ITEM_PACK_SLOTS_COUNT; ++i) {
        const int slot = pack.ItemSlots[i];
        if (slot <= 0) continue;
        // Places are numbered by filled slots, not by slot index: slots {5, 0, 7, 0} go to
        // "<layer>1" and "<layer>2".
        gfx::Node* place = cards->getControl(STRINGUTIL::printed("<layer>%d", ++number));
        if (!place) continue;
        place->removeAllChildrenWithCleanup(true);
        CCQ7UILayer* cell = CCQ7UILayer::simpleUI(kFile, "item_item_Small");
        if (!cell) continue;
        cUtil::AddBigSkillIcon(cell->getControl("<_layer>Item"), slot);
        // The button carries the slot id, which `onSelectedCard` reads back from its sender.
        if (gfx::Node* blank = cell->getControl("<btn>blank")) blank->setUserValue(slot);
        cell->setCommandTarget(this, &cShopLuckyGachaResetEffect::onSelectedCard);
        if (glow) {
            const int grade = SlotGrade(slot);
            // Grade 3 gives "Epic_eft"; 0, 5 or a negative grade falls back to entry 0, which
            // keeps the index inside the table.
            const char* scene = kGlows[grade >= 1 && grade <= 4 ? grade : 0];
            if (CCQ7AnimationUILayer* shine = CCQ7AnimationUILayer::simpleUI(kFile, scene, true)) {
                shine->aniSetPlayLoop(true);
                cell->addChild(shine);
            }
        }
        place->addChild(cell);
    }
}

// Reached from the delayed change or from "Skip". Stopping the tagged action keeps a skipped
// change from firing later; only skipping removes the animation, otherwise it plays on over the
// new cells.
void cShopLuckyGachaResetEffect::updateItemPack(bool skip) {
    updateButtonState();
    stopActionByTag(kChangeActionTag);
    gfx::Node* host = getControl("<layer>layer");
    if (skip && host) host->removeChildByTag(kTagAnimation, true);
    // The layout made for the old pack is reused; one sized by the new pack is built only when
    // none is attached.
    if (host && !host->getChildByTag(kTagLayout)) {
        if (CCQ7UILayer* cards = CCQ7UILayer::simpleUI(kFile, STRINGUTIL::printed("card_%d", FilledSlots(m_after)).c_str()))
            host->addChild(cards, 0, kTagLayout);
    }
    fillCells(m_after, true);
}

void cShopLuckyGachaResetEffect::updateButtonState() {
    cInventory* inv = Inventory();
    cSkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    // Without a skill manager the limit is -1, so a reset count of 0 or more offers only "close".
    // With a limit of 5, count 4 still offers "again" and count 5 does not.
    const int max = skills ? skills->GetMaxLuckyItemResetTimes() : -1;
    const bool more = m_after.ResetTimes < max;
    Show(this, "<text>title", true);
    Show(this, "<btn>OK1", more);
    Show(this, "<btn>again", more);
    Show(this, "<btn>close", !more);
    Show(this, "<btn>Skip", false);
    if (!more) return;
    if (const LUCKY_ITEM_PACK_RESET* next = luckygacha::NextResetRow()) {
        if (CCQ7Sprite* icon = getControlAsCCQ7Sprite("<_scene>dia")) cUtil::setCurrencyIcon(icon, next->CurrencyType, false);
        luckygacha::SetResetCost(getControlAsCCQ7Font("<_text>num"), *next);
    }
}

void cShopLuckyGachaResetEffect::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    Sound(7);
    ToTutorial(name);
    if (name == "<btn>Skip") {
        updateItemPack(true);
    } else if (name == "<btn>again") {
        // The effect stays open after sending, since the answer comes back through `setItemPack`.
        // With no next row, or when the currency check fails, it closes instead.
        const LUCKY_ITEM_PACK_RESET* next = luckygacha::NextResetRow();
        if (next && cUtil::checkCurrency(next->CurrencyType, next->ResetCost)) {
            const stLUCKY_ITEM_PACK pack = cSingleton<cGlobal>::sharedClass()->getLuckyGachaPack();
            // The last argument is the number of the reset being asked for: after 2 resets it
            // sends 3.
            cNet::sharedClass()->SendCS_LUCKY_ITEM_PACK_RESET(pack.ItemUID, luckygacha::RankTier(), pack.ResetTimes + 1);
        } else {
            closePopup(nullptr);
        }
    } else if (name == "<btn>OK1" || name == "<btn>close") {
        closePopup(nullptr);
    }
}

// Only the cells' "blank" button with a positive slot id opens the detail.
void cShopLuckyGachaResetEffect::onSelectedCard(gfx::Node* sender, void* command) {
    const std::string name = Name(command);
    const int slot = sender ? static_cast<int>(sender->getUserValue()) : 0;
    if (name != "<btn>blank" || slot <= 0) return;
    const int skill = SlotSkill(slot);
    cInventory* inv = Inventory();
    cSkillItem* owned = inv ? inv->GetSkillItemForSkillUID(skill) : nullptr;
    // Removes the previous detail first, so at most one is open under this tag. An accessory the
    // player does not own is shown with owned uid 0.
    removeChildByTag(kTagDetail, true);
    if (auto* detail = create_func<cMyItemAccDetailPopup>::create(owned ? owned->getOwnedSkillUID() : int64_t{0}, skill,
                                                                  false, false))
        addChild(detail, 100, kTagDetail);
}
