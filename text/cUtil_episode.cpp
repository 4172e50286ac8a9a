// @file cUtil: the state and the picture of a character's episode quests.
#include <string>
#include <vector>

#include "core/IProgressServices.h"
#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "host/render/Q7FileUtils.h"
#include "text/DataFileName.h"
#include "text/STRINGUTIL.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cResizableBalloon.h"

namespace {

constexpr int kQuestKind = 13;  ///< special-ability kind of a story-unlocked skill (an episode quest)
constexpr const char* kQuestScene = "quest_img";
constexpr const char* kUnknownQuestFile = "charspr/unknown_episode.q7spr";
/// Episode state of the special-ability list whose quests are open when story mode cleared their episode.
constexpr int kStoryEpisodeState = -1;

constexpr const char* kBalloonFile = "spr/My_Item_card.q7spr";
constexpr const char* kBalloonScene = "help_balloon";
constexpr float kBalloonHeight = 500.0f;
constexpr float kBalloonSeconds = 2.0f;
constexpr float kBalloonMargin = 16.0f;

std::string Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

/// The text of the key with "##LEVEL##" = the level.
std::string LevelText(const char* key, int level) {
    std::string text = Text(key);
    STRINGUTIL::replace(text, "##LEVEL##", std::to_string(level));
    return text;
}

/// 0 without item tables, 1 when no card of the type is owned, -1 when the list decides.
int QuestPrecondition(int characterType) {
    if (!utiltables::Items()) return eEpisodeStateNone;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    if (!inventory || !inventory->GetCardItemForCharType(characterType)) return eEpisodeStateLock;
    return eEpisodeStateUnknown;
}

}  // namespace

int cUtil::getEpisodeQuestIndex(int characterType, int level) {
    cTarnelItemManager* items = utiltables::Items();
    if (!items) return -1;
    if (level == -1) level = items->Get_Card_Max_Upgrade_Level(characterType);
    std::vector<_CARD_GROWTH_TYPE> rows;
    if (!items->GetCardGrowthType(characterType, level, rows)) return -1;
    for (const _CARD_GROWTH_TYPE& row : rows)
        if (row.episode > 0) return row.episode;
    return -1;
}

int cUtil::getEpisodeQuestState(int characterType, int questIndex, int level) {
    const int precondition = QuestPrecondition(characterType);
    if (precondition != eEpisodeStateUnknown) return precondition;
    std::vector<_stCharSpecialAbility> list;
    getCharacterSpecialAbilityList(level, characterType, list, kStoryEpisodeState, false);
    return getEpisodeQuestStateInList(list, questIndex, level);
}

int cUtil::getEpisodeAllQuestState(int characterType, int level) {
    const int precondition = QuestPrecondition(characterType);
    if (precondition != eEpisodeStateUnknown) return precondition;
    std::vector<_stCharSpecialAbility> list;
    getCharacterSpecialAbilityList(level, characterType, list, kStoryEpisodeState, false);
    return getEpisodeAllQuestStateInList(list, level);
}

int cUtil::getEpisodeQuestStateInList(const std::vector<_stCharSpecialAbility>& list, int questIndex, int level) {
    for (const _stCharSpecialAbility& entry : list) {
        if (entry.abilityType != kQuestKind || entry.nEpisodeNum != questIndex) continue;
        if (entry.isOpen) return eEpisodeStateClear;
        return level < entry.nOpenLevel ? eEpisodeStateLock : eEpisodeStatePerforming;
    }
    return eEpisodeStateNone;
}

int cUtil::getEpisodeAllQuestStateInList(const std::vector<_stCharSpecialAbility>& list, int level) {
    bool cleared = false;
    for (const _stCharSpecialAbility& entry : list) {
        if (entry.abilityType != kQuestKind) continue;
        if (entry.isOpen)
            cleared = true;
        else if (level >= entry.nOpenLevel)
            return eEpisodeStatePerforming;
    }
    return cleared ? eEpisodeStateClear : eEpisodeStateNone;
}

CCQ7Sprite* cUtil::getEpisodeQuestImage(gfx::Node* layer, const char* characterName) {
    if (!layer) return nullptr;
    layer->removeAllChildrenWithCleanup(true);
    CCQ7Sprite* sprite = nullptr;
    // A character without a picture is no error: the renderer's missing-file popup stays off meanwhile.
    const bool notify = Q7FileUtils::GetIsPopupNotify();
    Q7FileUtils::SetIsPopupNotify(false);
    if (characterName && *characterName) {
        const std::string file = DataFileName(std::string("charspr/") + characterName + "_episode.q7spr");
        sprite = CCQ7Sprite::spriteSceneWithFile(file.c_str(), kQuestScene);
    }
    if (!sprite) sprite = CCQ7Sprite::spriteSceneWithFile(kUnknownQuestFile, kQuestScene);
    Q7FileUtils::SetIsPopupNotify(notify);
    if (!sprite) return nullptr;
    gfx::Rect bounds;
    if (!sprite->aniGetBoundingRect(bounds, true)) bounds = gfx::Rect();
    fitIntoTarget(sprite, layer, bounds.size);
    layer->addChild(sprite);
    return sprite;
}

CCQ7Sprite* cUtil::getEpisodeQuestImage(gfx::Node* layer, int characterId) {
    const cDataFileManager* tables = utiltables::Tables();
    if (!tables) return getEpisodeQuestImage(layer, static_cast<const char*>(nullptr));
    const _stCharacterEpisodeInfo row = tables->GetCharacterEpisodeInfo(characterId);
    return getEpisodeQuestImage(layer, utiltables::Field(row.charFileName).c_str());
}

std::string cUtil::getSpecialAbilityDescription(const _stCharSpecialAbility& entry, int characterType, int level) {
    static const char* const kStatKeys[] = {"s4225", "s4223", "s4226", "s4224"};  // abilities 7 to 10
    std::string text;
    if (entry.abilityType >= 7 && entry.abilityType <= 10) {
        text = Text(kStatKeys[entry.abilityType - 7]);
        // Not open yet: the value it will have.
        const int value = entry.isOpen ? entry.abilityValue : entry.abilityMAX;
        STRINGUTIL::replace(text, "##VALUE##", std::to_string(value));
        if (!entry.isOpen) text += LevelText("mg12032", entry.nOpenLevel);
        return text;
    }
    if (entry.abilityType == 13 || entry.abilityType == 14) {
        getCharacterSkillValue(characterType, entry.nOpenLevel, level, entry.abilityValue, text, false);
        if (!entry.isOpen) text += LevelText(entry.abilityType == 13 ? "mg13004" : "mg12032", entry.nOpenLevel);
    }
    return text;
}

void cUtil::addBalloonSpecialDescription(gfx::Node* anchor, int questState, int itemId, int level, gfx::Node* parent,
                                         int direction, float maxWidth) {
    if (!anchor || !parent) return;
    const cTarnelItemManager* items = utiltables::Items();
    const _ITEM_INFO* item = items ? items->GetItemInfo(itemId) : nullptr;
    if (!item) return;
    std::vector<_stCharSpecialAbility> list;
    getCharacterSpecialAbilityList(level, item->characterType, list, questState, false);
    const int index = anchor->getTag();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const std::string text = getSpecialAbilityDescription(list[static_cast<size_t>(index)], item->characterType, level);
    cResizableBalloon* balloon = ProgressServices().newCollectionBalloon(kBalloonFile, kBalloonScene, text.c_str(),
                                                                         direction, gfx::Size(maxWidth, kBalloonHeight));
    if (!balloon) return;
    balloon->enableAutoCloseByTouch(true, true);
    balloon->SetAutoCloseTime(kBalloonSeconds);
    balloon->SetPositionByParentControl(parent, anchor, kBalloonMargin, direction);
}
