// @file The equipment parts of the user-info popup's user page: luck and discount, the ability slots, the
// accessory slots and their tooltips.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cSkillManager.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "items/cCharacterDetailAbilityInfo.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemDiceCollectionDetailPopup.h"
#include "lobby/cLobbyScene.h"
#include "progress/cUserBuffBalloon.h"
#include "story/STORYMODE.h"
#include "data/ClientGuideRecords.h"
#include "rules/CRgnInfo.h"
#include "lobby/cUserInfoPopup.h"
#include "text/STRINGUTIL.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cSimpleBalloon.h"

namespace {

using utiltables::Field;

// Without a string table the key itself is returned, so a label shows its key instead of staying
// blank.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

// Works in place on the caller's text. The pattern must not be empty, because an empty one matches
// at every position and the loop would not end.
void ReplaceAll(std::string& text, const char* from, const std::string& to) {
    const size_t width = std::strlen(from);
    // The search resumes behind the inserted text, so a replacement that happens to contain the
    // pattern is not expanded again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, width, to);
}

}  // namespace

// Card values and added values stay apart because the page prints them separately. The dice fields
// hold dice plus collections: a dice luck of 5 and a collection luck of 3 give diceLuck 8, while
// cardLuck keeps the card's share alone.
cUserInfoPopup::LuckDiscount cUserInfoPopup::luckAndDiscount(const stCHARINFO& card, const stCOLLECTION_BUFF* buffs) {
    LuckDiscount out;
    int32_t abilities[13] = {};
    // Fills the zeroed array from the card and its upgrade level; both calculations below read
    // this same array, so this call has to come first.
    cUtil::GetCardAbillityForOtherUser(abilities, card.itemInfoUID, card.nUpgradeLevel);
    out.cardLuck = cUtil::GetCalcLuckyAbillity(abilities);
    out.cardDiscount = cUtil::GetCalcDiscountAbillity(abilities);
    // The result is a heap object that belongs to the caller, hence the delete below. A null
    // result leaves the dice share at 0.
    if (stDiceAbilityInfo* dice = cUtil::GetDiceAbilityTotalValue(card.EquipDiceItemInfoUID, card.EquipDiceEnchantNum)) {
        out.diceLuck = dice->totalLuckyAbility;
        out.diceDiscount = dice->totalDiscountAbility;
        delete dice;
    }
    if (buffs) {
        // Index 0 receives the luck and index 1 the discount of the collections. They are added
        // with +=, so the dice share set above must already be in place.
        int32_t status[2] = {0, 0};
        cUtil::getCollectionBuffStatus(buffs, status);
        out.diceLuck += status[0];
        out.diceDiscount += status[1];
    }
    return out;
}

// Both texts are built anew from their string table templates on each call, so the placeholders
// are there again when the page is refilled for another record.
void cUserInfoPopup::SetAbillity(CCQ7UILayer* page) {
    if (!page) return;
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    const LuckDiscount parts = luckAndDiscount(user.charInfo, user.stEquipcharacterCollection);
    std::string luck = Text("mgi2358");
    ReplaceAll(luck, "##CURRENTLUCK##", std::to_string(parts.cardLuck));
    ReplaceAll(luck, "##DICELUCK##", std::to_string(parts.diceLuck));
    std::string sale = Text("mgi2359");
    ReplaceAll(sale, "##CURRENTDISCOUNT##", std::to_string(parts.cardDiscount));
    ReplaceAll(sale, "##DICEDISCOUNT##", std::to_string(parts.diceDiscount));
    if (CCQ7Font* font = page->getControlAsCCQ7Font("<text>txt_fortune")) font->setText(luck.c_str());
    if (CCQ7Font* font = page->getControlAsCCQ7Font("<text>txt_Sale")) font->setText(sale.c_str());
}

// The order of the three sources is also their priority, since filling stops at kAbilitySlots.
// With three open card abilities and two from the dice, the five slots are taken and the
// collections add none.
std::vector<cUserInfoPopup::AbilitySlot> cUserInfoPopup::abilitySlots(const stCHARINFO& card,
                                                                      const stCOLLECTION_BUFF* buffs,
                                                                      int questState) {
    std::vector<AbilitySlot> slots;
    cTarnelItemManager* items = utiltables::Items();
    const _ITEM_INFO* item = items ? items->GetItemInfo(card.itemInfoUID) : nullptr;
    // The card's unlocked special abilities first (the list index names the entry for its balloon), then the
    // dice's, then the collections' special abilities.
    if (item) {
        std::vector<_stCharSpecialAbility> list;
        cUtil::getCharacterSpecialAbilityList(card.nUpgradeLevel, item->characterType, list, questState, false);
        // The index runs over the whole list, locked entries included, and is stored as listIndex.
        // If entries 0 and 2 are open and 1 is locked, the slots get list indexes 0 and 2, not 0
        // and 1. Kinds 13 and 14 also get the looping glow.
        for (size_t i = 0; i < list.size() && slots.size() < kAbilitySlots; ++i)
            if (list[i].isOpen)
                slots.push_back({list[i].abilityType, list[i].abilityValue, static_cast<int>(i),
                                 list[i].abilityType == 13 || list[i].abilityType == 14});
    }
    // As in luckAndDiscount, the returned object is owned here and must be deleted after its
    // vectors have been read.
    if (stDiceAbilityInfo* dice = cUtil::GetDiceAbilityTotalValue(card.EquipDiceItemInfoUID, card.EquipDiceEnchantNum)) {
        // The value list may be shorter than the type list; a type without a value of its own gets
        // 0. The list index is -1 because these abilities are not in the card's list.
        for (size_t i = 0; i < dice->vecSpecialType.size() && slots.size() < kAbilitySlots; ++i)
            slots.push_back({dice->vecSpecialType[i], i < dice->vecSpecialValue.size() ? dice->vecSpecialValue[i] : 0,
                             -1, false});
        delete dice;
    }
    cDataFileManager* tables = utiltables::Tables();
    // A non-null buffs pointer must lead to three records, as all three may be read. A record with
    // a collection id of 0 or less counts as empty and is skipped.
    for (int s = 0; buffs && tables && s < 3 && slots.size() < kAbilitySlots; ++s) {
        if (buffs[s].nCollectionID <= 0) continue;
        std::vector<sIconBuffInfo> list;
        cUtil::getCollectionBuffInfo(buffs[s].nCollectionID, buffs[s].nCollectionLevel, list);
        // One collection can deliver several entries, so the limit is checked again for each of
        // them. Only entries with status 15 take a slot.
        for (const sIconBuffInfo& buff : list)
            if (buff.nStatus == 15 && slots.size() < kAbilitySlots) slots.push_back({buff.nKind, buff.nValue, -1, false});
    }
    return slots;
}

// The slot is one-based and must be 1 to 5, as it also indexes m_abilitySlots at slot - 1. The
// method only shows and fills controls; hiding unused slots is left to SetSpecialAbility.
void cUserInfoPopup::setAbilitySlot(CCQ7UILayer* page, int slot, const AbilitySlot& ability) {
    if (!page) return;
    if (gfx::Node* icon = page->getControl(STRINGUTIL::printed("<_layer>skill_icon%02d", slot)))
        cUtil::setSpecialAbilityIcon(icon, ability.kind, ability.value, true);
    // The ability is remembered only if its button exists, because the stored entry serves the tap
    // on that button. Slot 2 uses "<btn>skill_bg02" and is stored at index 1.
    if (CCQ7MenuItemSprite* button = page->getControlAsCCQ7MenuItemSprite(STRINGUTIL::printed("<btn>skill_bg%02d", slot).c_str())) {
        button->setVisible(true);
        const char* bg = ability.kind == 14 ? "bg_homeskill" : ability.kind == 13 ? "bg_questskill" : "bg";
        button->setSceneOfFile(kFile, bg, bg, bg);
        // Kinds 13 and 14 put their skill id into the button's user data, the others their kind:
        // kind 13 with value 210 stores 210, kind 4 with value 10 stores 4.
        const int data = ability.kind == 13 || ability.kind == 14 ? ability.value : ability.kind;
        button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(data)));
        m_abilitySlots[slot - 1] = ability;
    }
    if (gfx::Node* glow = page->getControl(STRINGUTIL::printed("<_layer>eft_bg%02d", slot))) {
        glow->setVisible(true);
        // Old glow sprites go first, otherwise a repeated call would stack one loop on another.
        glow->removeAllChildren();
        if (ability.highlight)
            if (CCQ7Sprite* loop = CCQ7Sprite::spriteSceneWithFile(kFile, "infoPop_user_N_eft_bg")) {
                loop->aniSetPlayLoop(true);
                glow->addChild(loop);
            }
    }
}

// Resets all five slots before filling any. Without that, a record with two abilities shown after
// one with four would keep the old slots 3 and 4, both on screen and in m_abilitySlots.
void cUserInfoPopup::SetSpecialAbility(CCQ7UILayer* page) {
    if (!page) return;
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    for (AbilitySlot& slot : m_abilitySlots) slot = AbilitySlot{};
    for (int slot = 1; slot <= kAbilitySlots; ++slot) {
        SetVisibleControl(page, STRINGUTIL::printed("<btn>skill_bg%02d", slot).c_str(), false);
        SetVisibleControl(page, STRINGUTIL::printed("<_layer>eft_bg%02d", slot).c_str(), false);
        // The icon holder is emptied rather than hidden, so setAbilitySlot can fill it without
        // making it visible again.
        if (gfx::Node* icon = page->getControl(STRINGUTIL::printed("<_layer>skill_icon%02d", slot))) icon->removeAllChildren();
    }
    const std::vector<AbilitySlot> slots = abilitySlots(user.charInfo, user.stEquipcharacterCollection, questState());
    // abilitySlots returns at most five entries, which keeps the one-based number passed here
    // within 1 to 5.
    for (size_t i = 0; i < slots.size(); ++i) setAbilitySlot(page, static_cast<int>(i) + 1, slots[i]);
}

// Explains what setAbilitySlot last stored for the slot, so the page must have been filled by
// SetSpecialAbility before.
void cUserInfoPopup::onCommandAbilitySlot(gfx::Node* button, int slot) {
    CCQ7UILayerEx* page = getItemInfoLayer();
    if (!page || !button || slot < 1 || slot > kAbilitySlots) return;
    const AbilitySlot& ability = m_abilitySlots[slot - 1];
    // Slots 1 to 3 pass direction 7 to the balloon, slots 4 and 5 pass 1.
    const int direction = slot <= 3 ? 7 : 1;
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    // The kind alone does not decide: an ability of kind 13 or 14 from the dice or a collection
    // has list index -1, so no entry in the card's list, and is described by its kind in the other
    // branch.
    if ((ability.kind == 13 || ability.kind == 14) && ability.listIndex >= 0) {
        // The button's tag carries the list index and is set before the balloon call. The index
        // fits only the list built with the same questState(), which is why both places use that
        // method.
        button->setTag(ability.listIndex);
        cUtil::addBalloonSpecialDescription(button, questState(), user.charInfo.itemInfoUID, user.charInfo.nUpgradeLevel, page,
                                            direction, 500.0f);
    } else {
        cUtil::addPlayerTotalBoosterDescription(&user.charInfo, user.stEquipcharacterCollection, button, page,
                                                ability.kind, direction, 500.0f);
    }
}

// The level is derived from the record's experience, so it is that of the shown player, not of the
// local one. Without the region info it counts as 1.
int cUserInfoPopup::userLevel() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const CRgnInfo* rgn = global ? global->getRgnInfo() : nullptr;
    return rgn ? rgn->GetExpToLevel(m_info.stUserDetailInfo.exp) : 1;
}

// Puts one widget into each accessory holder, also for empty slots. Ability slots are handled
// one-based in this class, whereas an accessory's slot number is zero-based outside this loop.
void cUserInfoPopup::SetMagicItem(CCQ7UILayer* page) {
    if (!page) return;
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    cSkillManager* skills = utiltables::Skills();
    const int level = userLevel();
    for (int slot = 1; slot <= kAccessorySlots; ++slot) {
        gfx::Node* host = page->getControl(STRINGUTIL::printed("<layer>acc%02d", slot));
        if (!host) continue;
        // Removing the earlier widget by its tag lets the method run again without piling up
        // widgets.
        host->removeChildByTag(kAccessoryTag);
        const OWNED_SKILL_INFO& owned = user.skillSlotinfo[slot - 1];
        const int skillId = owned.SkillUID;
        const int enchant = owned.enchantNum;
        cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node();
        if (!widget) continue;
        // A skill id of 0 or less means an empty slot: the widget gets id 0 and neither target nor
        // handler, so touching it opens no tooltip.
        widget->InitLuckyItemInfo(skillId > 0 ? skillId : 0, skillId > 0 ? this : nullptr,
                                  skillId > 0 ? static_cast<gfx::SEL_MenuHandler>(&cUserInfoPopup::onAccessoryTouched)
                                              : nullptr,
                                  enchant, 0);
        widget->UpdateSize(host->getContentSize(), true);
        // Carries the zero-based slot to onAccessoryTouched, which reads it back from the touched
        // widget.
        widget->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(slot - 1)));
        // Without the skill manager no slot is dimmed. Dimming leaves the handler set above in
        // place.
        const bool locked = skills && !skills->CheckSkillSlotEnable(slot - 1, level);
        widget->SetDimmed(locked);
        host->addChild(widget, 0, kAccessoryTag);
    }
}

// The sender has to be the node whose user data SetMagicItem filled, since the slot number is
// taken from there; the same node then anchors the tooltip.
void cUserInfoPopup::onAccessoryTouched(gfx::Ref* sender) {
    auto* widget = dynamic_cast<gfx::Node*>(sender);
    if (!widget) return;
    showAccessoryTooltip(static_cast<int>(reinterpret_cast<intptr_t>(widget->getUserData())), widget);
}

// Takes a zero-based slot. The result is also empty when the data tables are missing or have no
// client entry for the skill.
std::string cUserInfoPopup::accessoryDescription(int slot) const {
    if (slot < 0 || slot >= kAccessorySlots) return {};
    const OWNED_SKILL_INFO& owned = m_info.stUserDetailInfo.skillSlotinfo[slot];
    const int skillId = owned.SkillUID;
    const int enchant = owned.enchantNum;
    cDataFileManager* tables = utiltables::Tables();
    stLUCKY_ITEM_CLIENT_INFO client{};
    if (skillId <= 0 || !tables || !tables->GetLuckyItemClientInfo(skillId, &client)) return {};
    std::string text = Text(Field(client.descKey).c_str());
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (global) {
        // This pattern cannot hit "##VALUE2##", because it needs "##" directly after VALUE; the
        // two replacements are therefore independent of their order.
        ReplaceAll(text, "##VALUE##", std::to_string(global->GetSkillValue(skillId, enchant, 0)));
        // The second value, index 1, is asked for only with skill ids 1 to 711.
        if (skillId >= 1 && skillId <= 711)
            ReplaceAll(text, "##VALUE2##", std::to_string(global->GetSkillValue(skillId, enchant, 1)));
    }
    return text;
}

// Repeats the checks of accessoryDescription because it needs the client entry itself for the
// title and the icon, and because an empty slot must not open a blank balloon.
void cUserInfoPopup::showAccessoryTooltip(int slot, gfx::Node* anchor) {
    if (!anchor || slot < 0 || slot >= kAccessorySlots) return;
    const int skillId = m_info.stUserDetailInfo.skillSlotinfo[slot].SkillUID;
    cDataFileManager* tables = utiltables::Tables();
    stLUCKY_ITEM_CLIENT_INFO client{};
    if (skillId <= 0 || !tables || !tables->GetLuckyItemClientInfo(skillId, &client)) return;
    const std::string text = accessoryDescription(slot);
    const std::string title = Text(Field(client.name).c_str());
    cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(anchor, text.c_str(), kAccessoryTooltipGroup,
                                                                 "spr/My_Item_main.q7spr", "tooltip", 3, 2, title.c_str());
    // Stored before the null check, so the text is kept even when no balloon was created.
    m_lastTooltipText = text;
    if (!balloon) return;
    if (gfx::Node* icon = balloon->getControl("<layer>skill_icon"))
        if (CCQ7Sprite* picture = CCQ7Sprite::spriteSceneWithFile("spr/My_Item_acc_SkillIcon.q7spr",
                                                                  Field(client.cIconSceneName).c_str()))
            icon->addChild(picture);
}

// ---- detail views ----

namespace {

/// The detail view goes into the game's UI layer in the game scene, else replaces its tag in the popup layer.
void PlaceDetail(gfx::Node* view, int index, int tag) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!view || !scenes) return;
    if (scenes->getCurSceneID() == SCENE_INGAME) {
        CInGameData* data = cSingleton<CInGameData>::getInstance();
        if (CSceneGame* game = data ? data->getGameScene() : nullptr) {
            // Whatever occupies this group and index is removed first, so opening a detail view
            // again replaces the earlier one.
            game->removeChildWithZorderTag(cUserInfoPopup::kInGameGroup, index);
            game->addChildWithZorderTag(view, cUserInfoPopup::kInGameGroup, index);
            return;
        }
    }
    // Also reached in the game scene when its scene object is not available. Here the tag
    // identifies the earlier view, while index matters only in the game's layer.
    if (gfx::Node* layer = scenes->getCurScenePopupLayer()) {
        layer->removeChildByTag(tag);
        layer->addChild(view, 0, tag);
    }
}

}  // namespace

// A failed creation needs no check here, since PlaceDetail ignores a null view.
void cUserInfoPopup::setTokenPopup() {
    const _FRIEND_INFO& user = m_info.stUserDetailInfo;
    cCharacterDetailAbilityInfo* view = cCharacterDetailAbilityInfo::create(
        user.userUID, user.charInfo.itemInfoUID, !isOwn(), user.charInfo.nUpgradeLevel, false);
    PlaceDetail(view, kTokenIndex, cCharacterDetailAbilityInfo::kTag);
}

void cUserInfoPopup::setDicePopup() {
    const stCHARINFO& card = m_info.stUserDetailInfo.charInfo;
    cMyItemDiceCollectionDetailPopup* view = cMyItemDiceCollectionDetailPopup::node();
    // The view is placed only after init has succeeded, so a dice that cannot be loaded leaves an
    // already open detail view untouched.
    if (!view || !view->init(card.EquipDiceItemInfoUID, card.EquipDiceEnchantNum)) return;
    PlaceDetail(view, kDiceIndex, cMyItemDiceCollectionDetailPopup::kTag);
}

void cUserInfoPopup::onCommandBuffInfo() {
    CCQ7UILayerEx* page = getItemInfoLayer();
    gfx::Node* button = page ? page->getControl("<btn>buff_on") : nullptr;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* scene = scenes ? scenes->getCurScene() : nullptr;
    if (!button || !scene) return;
    cUserBuffBalloon* balloon =
        create_func<cUserBuffBalloon>::create(&m_info.stUserDetailInfo, kFile, "buff_balloon2", 5, 1, 1);
    if (!balloon) return;
    balloon->setPositionByControl(button, gfx::Vec2(0.0f, 20.0f), getControl("<layer>info"), true);
    // The mask only while a balloon shows (it takes the mask away when it closes).
    scene->removeChildByTag(kBuffMaskTag);
    // No call here adds the balloon to a parent except the positioning above, so a missing parent
    // means it is not on screen. A mask added then would have no balloon to take it away.
    if (!balloon->getParent()) return;
    // The very high z-order lifts the mask above the scene's ordinary children, and the tag lets
    // the next call find and replace it.
    if (CCQ7UILayer* mask = CCQ7UILayer::simpleUI(kFile, "black_box2")) scene->addChild(mask, 0x0FFFFFFF, kBuffMaskTag);
}

void cUserInfoPopup::showVIPDescriptionBalloon() {
    gfx::Node* anchor = getControl("<layer>vip_balloon");
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The lobby scene is fetched by its id, not as the current scene, because it supplies the
    // text; if it does not exist, no balloon opens.
    auto* lobby = scenes ? dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY)) : nullptr;
    if (!anchor || !lobby || !isOwn()) return;
    const std::string text = lobby->VIPDescriptionText();
    if (text.empty()) return;
    cSimpleBalloon::showWithNodeCustom(anchor, text.c_str(), kBalloonGroup, kFile, "VIP_balloon", 7, 3, nullptr);
    m_lastTooltipText = text;
}

// ---- the episode-quest stage ----

std::string cUserInfoPopup::joinLines(const std::string& text) {
    // The first pass drops each carriage return that stands before a line feed, so both line-end
    // styles look alike to the second pass. Otherwise the returns would split a paragraph break
    // into single line feeds. A lone carriage return stays.
    std::string clean;
    clean.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) clean += text[i];
    std::string out;
    out.reserve(clean.size());
    for (size_t i = 0; i < clean.size();) {
        if (clean[i] != '\n') {
            out += clean[i++];
            continue;
        }
        // Measures the whole run of line feeds, as its length decides: one becomes a space, two or
        // more are kept in full. "a\r\nb\r\n\r\nc" thus becomes "a b", a blank line, then "c".
        size_t run = 0;
        while (i + run < clean.size() && clean[i + run] == '\n') ++run;
        out += run > 1 ? std::string(run, '\n') : std::string(" ");
        i += run;
    }
    return out;
}

// A stage without a sub row leaves the popup's controls as they are.
void cUserInfoPopup::setStageInfo(int stage) {
    cDataFileManager* tables = utiltables::Tables();
    const _STORYMODE_SUBINFO* sub = tables ? tables->GetStoryModeSubInfo(stage) : nullptr;
    if (!sub) return;
    auto set = [this](const char* name, const std::string& text) {
        if (CCQ7Font* font = getControlAsCCQ7Font(name)) font->setText(text.c_str());
    };
    // The played stage's episode row names its title, map name and map icon; the sub row's title stands in.
    const _stCharacterEpisodeInfo episode = tables->GetCharacterEpisodeInfo(stage);
    const std::string title = Field(episode.episodeTitle);
    set("<text>title", Text((title.empty() ? Field(sub->StoryModeTitle) : title).c_str()));
    // An empty name clears the label directly instead of looking up an empty key.
    const std::string mapName = Field(episode.mapName);
    set("<_text>map_name", mapName.empty() ? std::string() : Text(mapName.c_str()));
    if (gfx::Node* icon = getControl("<_layer>map_icon")) {
        // Cleared before the scene name is checked, so a stage without a map icon does not keep
        // the previous one.
        icon->removeAllChildren();
        const std::string scene = Field(episode.mapIcon);
        if (!scene.empty()) addFittedIcon(icon, scene.c_str(), "spr/image.q7spr");
    }
    std::string pop = Text("mg3582");
    ReplaceAll(pop, "##EPISODE##", std::to_string(STORYMODE::GetEpisodeNumChangeViewID(stage)));
    // The stage number is the last three digits of the id: 12007 gives 7.
    ReplaceAll(pop, "##STAGENUM##", std::to_string(stage % 1000));
    set("<text>popName", pop);
    set("<text>exp", joinLines(Text(Field(sub->StoryModeSubstance).c_str())));
    // Read once, then tested for each of the three missions. The call takes no stage, so the flags
    // follow the current story mode state and not the argument of this method.
    const int bits = STORYMODE::GetBitFlag_CurrentSpecialBonus();
    for (int i = 0; i < 3; ++i) {
        std::string mission;
        STORYMODE::GetSpecialBonusText(mission, i, sub);
        const bool achieved = STORYMODE::GetAchieve_SpecialBonusBitFlag(i, bits);
        const std::string open = STRINGUTIL::printed("<text>mission_%d", i + 1);
        const std::string done = STRINGUTIL::printed("<text>complete_mission_%d", i + 1);
        set(open.c_str(), mission);
        set(done.c_str(), mission);
        // Both labels hold the same text and exactly one is visible. For i = 0 that is
        // "complete_mission_1" when the mission is achieved, else "mission_1".
        SetVisibleControl(this, open.c_str(), !achieved);
        SetVisibleControl(this, done.c_str(), achieved);
    }
}
