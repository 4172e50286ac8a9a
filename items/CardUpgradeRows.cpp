// @file The rows the card upgrade popups share.
#include "items/CardUpgradeRows.h"

#include <string>
#include <vector>

#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "host/engine/Actions.h"
#include "items/CardPopupHelpers.h"
#include "items/cCharacterEquipAlertPopup.h"
#include "items/cCharacterQuestInfoPopup.h"
#include "text/AbilityValues.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

using namespace cardpopup;

namespace cardupgrade {

namespace {

// Fills the popup rows that tell what a card gains between the levels `from` and `to`.
// `ShowGainedAbilities` stacks one scene per gain, and `ShowQuestSkill` fills the quest skill's
// values, lock and buttons and reports what it found in a `QuestSkill`. The buttons carry the link
// to the next step as user values: the skill button holds the place in the ability list, which
// `ShowSkillBalloon` reads, and the go button holds the skill id, the kind of value `OpenQuest`
// matches. Those functions fetch the ability list again, so a place is meaningful only for a list
// built for the same character and level.
constexpr const char* kFile = "spr/My_Item_card.q7spr";
constexpr int kTagSkillIcon = 103;
// Values compared with an entry's `abilityType`: 13 is searched for by `ShowQuestSkill` and
// `OpenQuest`, 14 by `ShowGainedAbilities`. `SetSkillIcon` draws with 14 for both kinds.
constexpr int kQuestSkill = 13;
constexpr int kPlainSkill = 14;

/// A looping copy of the effect scene on the host, scaled as given.
void AddLoopingEffect(gfx::Node* host, const char* scene, float scale) {
    if (!host) return;
    if (CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(kFile, scene)) {
        effect->aniSetPlayLoop(true);
        effect->setScale(scale);
        host->addChild(effect);
        effect->playAnimation();
    }
}

/// The skill's icon in the layer's track, tagged 103.
void SetSkillIcon(gfx::Node* host, int skillId) {
    if (!host) return;
    cUtil::setSpecialAbilityIcon(host, kPlainSkill, skillId, true);
    // The tag goes on every child of the host, including any that were there before the icon was
    // set.
    for (gfx::Node* child : host->getChildren()) child->setTag(kTagSkillIcon);
}

/// The skill's text with "##VALUE##" and "##VALUE2##" filled, in the font style of its key.
void SetValueText(CCQ7UILayer* layer, const char* track, const char* key, int first, int second) {
    std::string text = Text(key);
    STRINGUTIL::replace(text, "##VALUE##", first);
    STRINGUTIL::replace(text, "##VALUE2##", second);
    SetText(layer, track, text);
    // `SetText` tolerates a null layer but this line does not; `ShowQuestSkill` has ruled that out
    // before calling.
    auto* styled = dynamic_cast<CCQ7FontEx*>(layer->getControl(track));
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    if (styled && strings) strings->cloneFontProperty(key, styled);
}

}  // namespace

bool ShowGainedAbilities(CCQ7UILayer* layer, cCardTarnelItem* card, int from, int to, const AbilityScenes& scenes) {
    gfx::Node* host = layer ? layer->getControl("<layer>newabillty") : nullptr;
    if (!host || !card) return false;
    // Clearing the host lets the popup be filled again without piling new rows on the old ones.
    host->removeAllChildren();
    const int type = card->getCardCharacterType();
    float y = 0.0f;
    bool shown = false;
    auto add = [&](CCQ7UILayerEx* scene) {
        // Each scene is placed at the running offset, which then drops by the scene's height:
        // after scenes 40 and 50 high, at 0 and -40, a third would go to -90.
        scene->setPositionY(y);
        y -= cUtil::itemContentSize(scene).height;
        host->addChild(scene);
        AddLoopingEffect(host, "bg_small_E", scene->getScale());
        shown = true;
    };

    // `getGotAbilityLevel` is given no length, so the array size and the loop bound have to change
    // together.
    int gains[13] = {};
    card->getGotAbilityLevel(gains, from, to);
    for (int index = 0; index < 13; ++index) {
        if (gains[index] <= 0) continue;
        const int category = cUtil::getAbilityToCategory(index);
        // Categories other than 0, 1 and 2 have no scene name; such a gain adds no row, yet it
        // still ends the loop. With gains at indexes 2 and 5, only index 2 is considered.
        const char* name = category == 0 ? scenes.luck : category == 1 ? scenes.discount : category == 2 ? scenes.skill : nullptr;
        CCQ7UILayerEx* scene = name ? CCQ7UILayerEx::simpleUI(kFile, name) : nullptr;
        if (scene) {
            const char* text = category == 0 ? "<_text>lucky" : category == 1 ? "<_text>discount" : "<text>lucky";
            if (category == 2) cUtil::setSpecialAbilityIcon(scene->getControl("<layer>skill_icon"), index, gains[index], true);
            SetText(scene, text, Text(cUtil::GetAbilityString(index)));
            add(scene);
        }
        break;  // one ability only
    }

    std::vector<_stCharSpecialAbility> list;
    cUtil::getCharacterSpecialAbilityList(to, type, list, -1, false);
    for (const _stCharSpecialAbility& entry : list) {
        // Only plain skills whose opening level is exactly `to` get a row; those already open at a
        // lower level are passed over.
        if (entry.abilityType != kPlainSkill || entry.nOpenLevel != to) continue;
        CCQ7UILayerEx* scene = CCQ7UILayerEx::simpleUI(kFile, scenes.skill);
        if (!scene) continue;
        SetSkillIcon(scene->getControl("<layer>skill_icon"), entry.abilityValue);
        std::string text;
        cUtil::getCharacterSkillValue(type, entry.nOpenLevel, to, entry.abilityValue, text, false);
        SetText(scene, "<text>lucky", text);
        add(scene);
    }
    return shown;
}

QuestSkill ShowQuestSkill(CCQ7UILayer* layer, cCardTarnelItem* card, int from, int to, bool result) {
    QuestSkill row;
    if (!layer || !card) return row;
    const int type = card->getCardCharacterType();
    std::vector<_stCharSpecialAbility> list;
    cUtil::getCharacterSpecialAbilityList(to, type, list, -1, false);
    const _stCharSpecialAbility* quest = nullptr;
    int index = -1;
    // The first quest skill is the fallback, and one that opens at `to` replaces it. With skills
    // opening at 3, 5 and 7, a `to` of 5 picks the second, while a `to` of 6 stays with the first.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].abilityType == kQuestSkill && (!quest || list[i].nOpenLevel == to)) {
            quest = &list[i];
            index = static_cast<int>(i);
        }
    if (!quest) return row;
    row.found = true;
    row.skillId = quest->abilityValue;
    row.openLevel = quest->nOpenLevel;
    row.open = quest->isOpen;
    auto value = [&](int level, int detail) {
        return cUtil::getCharacterSkillValue(type, row.openLevel, level, row.skillId, detail, false);
    };
    // Both values of the skill are read at both levels, and a rise in either marks the row as
    // changed: 10 and 2 becoming 10 and 3 is enough to show the arrow and the new text.
    const int v1 = value(from, 0), v2 = value(from, 1), w1 = value(to, 0), w2 = value(to, 1);
    row.changed = v1 < w1 || v2 < w2;

    SetSkillIcon(layer->getControl("<_layer>skill_icon_02"), row.skillId);
    // The balloon names its ability by the place in the list, so the button carries the place.
    if (gfx::Node* button = layer->getControl("<btn>skill_btn_02")) button->setUserValue(index);
    gfx::Node* lock = layer->getControl("<_layer>skill_lock");
    // An earlier lock is removed before any return below, so a row refilled as open does not keep
    // it.
    if (lock) lock->removeAllChildren();
    gfx::Node* go = layer->getControl("<btn>go");
    if (row.open) {
        SetValueText(layer, "<_text>skill_current_02", "mg13006", v1, v2);
        SetVisible(layer, "<_text>skill_current_02", true);
        SetValueText(layer, "<_text>skill_up_02", "mg13007", w1, w2);
        SetVisible(layer, "<_text>skill_up_02", row.changed);
        ShowLooping(layer, "<_scene>arr_skill", row.changed);
        ShowLooping(layer, "<_scene>skill_num_eft", row.changed);
        if (go) go->setVisible(false);
        return row;
    }
    for (const char* track : {"<_text>skill_current_02", "<_text>skill_up_02"}) SetVisible(layer, track, false);
    ShowLooping(layer, "<_scene>arr_skill", false);
    ShowLooping(layer, "<_scene>skill_num_eft", false);
    if (go) {
        go->setUserValue(row.skillId);
        // The button and the lock exclude each other. For a skill opening at level 5, a card at 4
        // shows the lock and no button, and a card at 5 whose skill is not yet open shows the
        // button and no lock.
        go->setVisible(from >= row.openLevel);
    }
    if (!lock || from >= row.openLevel) return row;
    std::string text = Text("mgi1102");
    STRINGUTIL::replace(text, "##LEVEL##", row.openLevel);
    if (result) {
        CCQ7AnimationUILayerEx* scene = CCQ7AnimationUILayerEx::simpleUI(kFile, "Popup_Upgrade_skill_Lock4");
        if (!scene) return row;
        // The unlock animation is held still here. When the upgrade reaches the opening level, the
        // scene is handed back in `row.unlock` so that the caller can start it; it remains a child
        // of the lock layer, and the next call that clears that layer removes it.
        scene->stopAnimation();
        SetText(scene, "<_text>lock", text);
        lock->addChild(scene);
        if (row.openLevel == to) row.unlock = scene;
    } else {
        CCQ7UILayerEx* scene = CCQ7UILayerEx::simpleUI(kFile, "Popup_Upgrade_skill_Lock2");
        if (!scene) return row;
        SetText(scene, "<_text>lock", text);
        lock->addChild(scene);
        if (row.openLevel == to) AddLoopingEffect(scene, "Popup_Upgrade_skill_Lock2_E", 1.0f);
    }
    return row;
}

void ShowSkillBalloon(CCQ7UILayer* layer, gfx::Node* button, cCardTarnelItem* card) {
    if (!layer || !button || !card) return;
    gfx::Node* anchor = layer->getControl("<btn>skill_balloon_pos");
    // Layouts without the position marker hang the balloon on the button itself, whose tag is then
    // overwritten below.
    if (!anchor) anchor = button;
    anchor->setUserValue(button->getUserValue());
    anchor->setTag(static_cast<int>(button->getUserValue()));  // the balloon reads the place from the tag
    cUtil::addBalloonSpecialDescription(anchor, -1, card->getItemId(), card->getCardLevel(), layer, 4, 500.0f);
}

void OpenQuest(int itemId, int characterType, int level, int questSkillId, bool questView) {
    cInventory* inventory = Inventory();
    cCardTarnelItem* card = inventory ? inventory->GetCardItemForItemUID(itemId) : nullptr;
    // The button names the quest skill; its entry names the episode whose state counts. A quest that can be
    // played with the card not equipped asks for the equip first.
    std::vector<_stCharSpecialAbility> list;
    cUtil::getCharacterSpecialAbilityList(level, characterType, list, -1, false);
    // With no matching entry the episode stays -1, which rules out the equip request and leads to
    // the quest popup; if several entries match, the last one counts.
    int episode = -1;
    for (const _stCharSpecialAbility& entry : list)
        if (entry.abilityType == kQuestSkill && entry.abilityValue == questSkillId) episode = entry.nEpisodeNum;
    // The cheap tests come first, so the episode state is asked only for a valid episode of an
    // owned card that is not equipped. A null card, a plain view or any state other than 2 opens
    // the quest popup.
    if (!questView && card && !card->isEquipped() && episode > 0 &&
        cUtil::getEpisodeQuestState(characterType, episode, level) == 2)
        cCharacterEquipAlertPopup::create(itemId);
    else
        cCharacterQuestInfoPopup::create(itemId, questSkillId, false, questView);
}

}  // namespace cardupgrade
