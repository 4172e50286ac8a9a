// @file The character quest popup.
#include "items/cCharacterQuestInfoPopup.h"

#include <new>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/ClientGuideRecords.h"
#include "data/ClientItemRecords.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "data/cSkillManager.h"
#include "items/CardPopupHelpers.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_story.h"
#include "story/STORYMODE.h"
#include "text/AbilityValues.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"

using namespace cardpopup;

namespace {

// Shows the story stage tied to one quest skill of a card and sends the request that starts it.
// InitQuestInfo stores the arguments and then runs SetQuestInfo, which finds the stage through the
// card's special abilities and fills texts, icons and buttons from the story and skill tables.
// That pass leaves the stage id, the required player level and the availability in members.
// OnCommand relies on those members later, so the fill has to come first.
constexpr int kQuestSkillKind = 13;

// A missing track or an empty scene name adds no icon, so incomplete table rows leave the layout
// as it was loaded.
void FitIcon(CCQ7UILayer* layer, const char* track, const char* file, const std::string& scene) {
    gfx::Node* host = layer->getControl(track);
    if (host && !scene.empty()) cUtil::AddSprSceneIcon(host, file, scene.c_str());
}

}  // namespace

cCharacterQuestInfoPopup* cCharacterQuestInfoPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cCharacterQuestInfoPopup(),
                                 [](cCharacterQuestInfoPopup* popup) { return popup->init(); });
}

cCharacterQuestInfoPopup* cCharacterQuestInfoPopup::create(int itemId, int questSkillId, bool flag, bool questView) {
    cCharacterQuestInfoPopup* popup = gfx::init_autorelease(
        new (std::nothrow) cCharacterQuestInfoPopup(), [&](cCharacterQuestInfoPopup* made) {
            return made->InitQuestInfo(itemId, questSkillId, flag, questView);
        });
    // A failed layout load ends here, before anything reaches the popup layer.
    if (!popup) return nullptr;
    popup->setTag(kTag);
    AddToPopupLayer(popup, kTag);
    return popup;
}

bool cCharacterQuestInfoPopup::InitQuestInfo(int itemId, int questSkillId, bool flag, bool questView) {
    if (!initWithMultiSceneOfFile(kFile, "Episode_Object_Pop_N", true, 1)) return false;
    m_itemId = itemId;
    m_questSkillId = questSkillId;
    m_flag = flag;
    m_questView = questView;
    setCommandTarget(this, &cCharacterQuestInfoPopup::OnCommand);
    // Reads the ids and m_questView from the members, so it must follow the assignments above.
    SetQuestInfo();
    return true;
}

void cCharacterQuestInfoPopup::SetQuestInfo() {
    cInventory* inventory = Inventory();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cCardTarnelItem* owned = inventory ? inventory->GetCardItemForItemUID(m_itemId) : nullptr;
    const _ITEM_INFO* row = ItemRow(m_itemId);
    const bool equipped = owned && owned->isEquipped();
    // A card the player does not own is described as a level 1 card, so the popup also works as a
    // preview.
    const int level = owned ? owned->getCardLevel() : 1;
    const int characterType = row ? row->characterType : -1;
    const std::string cardName = row ? Text(Field(row->nameKey, sizeof(row->nameKey))) : std::string();

    // The quest entry of the skill in the card's special abilities.
    std::vector<_stCharSpecialAbility> list;
    // Without an item row the type is -1 and the list stays empty; no entry can match and
    // openLevel keeps its -1.
    if (characterType >= 0) cUtil::getCharacterSpecialAbilityList(level, characterType, list, -1, false);
    int openLevel = -1;
    bool open = false;
    // Cleared before the search, because 0 means "no stage" to the lookups below and to the start
    // command.
    m_stageId = 0;
    for (const _stCharSpecialAbility& entry : list) {
        // Both the kind and the skill id must match; the first such entry supplies the open level,
        // the open state and the stage.
        if (entry.abilityType != kQuestSkillKind || entry.abilityValue != m_questSkillId) continue;
        openLevel = entry.nOpenLevel;
        open = entry.isOpen;
        m_stageId = entry.nEpisodeNum;
        break;
    }

    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const _STORYMODE_SUBINFO* sub = tables && m_stageId > 0 ? tables->GetStoryModeSubInfo(m_stageId) : nullptr;
    const STORY_MODE_BASEINFO* base = m_stageId > 0 ? STORYMODE::GetStoryModeBaseInfo(m_stageId) : nullptr;
    // Without a base row the required level is 0, which locks out no player of level 0 or above.
    m_requiredLevel = base ? base->LimitLevel : 0;
    if (sub && tables) {
        const _stCharacterEpisodeInfo episode = tables->GetCharacterEpisodeInfo(m_stageId);
        SetText(this, "<text>title", Text(Field(episode.episodeTitle, sizeof(episode.episodeTitle))));
        FitIcon(this, "<layer>map_icon", "spr/image.q7spr", Field(episode.mapIcon, sizeof(episode.mapIcon)));
        FitIcon(this, "<layer>coin_icon", "spr/image.q7spr", Field(episode.winIcon, sizeof(episode.winIcon)));
        SetText(this, "<_text>win2", Text(Field(episode.episodeDescription, sizeof(episode.episodeDescription))));
        SetText(this, "<_text>win1", Text(Field(sub->WinConditionText, sizeof(sub->WinConditionText))));
        if (tables->GetStorySpecialModeTypeInfo(sub->ModeIndex))
            SetText(this, "<_text>win3", Text(Field(episode.gameModeString, sizeof(episode.gameModeString))));
        else
            SetVisible(this, "<scene>s_icon", false);
        if (gfx::Node* image = getControl("<layer>img")) cUtil::getEpisodeQuestImage(image, m_stageId);
        // The effect plays through once instead of looping.
        if (CCQ7Sprite* effect = getControlAsCCQ7Sprite("<scene>eft_02")) effect->aniSetPlayLoop(false);
    }

    // The skill the quest gives.
    cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    if (const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(m_questSkillId) : nullptr) {
        std::string title = Text("mgi2429");
        STRINGUTIL::replace(title, "##CARDNAME##", cardName);
        SetText(this, "<text>title01", title);
        FitIcon(this, "<layer>item", "spr/My_Item_acc_SkillIcon.q7spr",
                Field(skill->itemSceneName, sizeof(skill->itemSceneName)));
        std::string reward;
        // The reward text depends on the card's current level as well as the level that opens the
        // skill.
        cUtil::getCharacterSkillValue(characterType, openLevel, level, m_questSkillId, reward, false);
        SetText(this, "<text>reward1", reward);
    }

    // The test for openLevel >= 0 rejects the "not found" value -1, which any card level would
    // otherwise satisfy. With an open level of 5, a level 4 card gives false and a level 5 card
    // gives true, until the entry is open.
    m_available = !open && openLevel >= 0 && level >= openLevel;
    if (gfx::Node* limit = getControl("<text>limit")) {
        // The limit line disappears only for an equipped card whose quest is available. An open
        // quest takes its text before the "not owned" case is considered; an owned card with an
        // unopened quest keeps the text already in the control.
        limit->setVisible(!(equipped && m_available));
        if (open)
            SetText(this, "<text>limit", Text("mg5509"));
        else if (!owned)
            SetText(this, "<text>limit", Text("mg5503"));
    }
    SetVisible(this, "<scene>check", open);
    SetVisible(this, "<scene>dark", open);
    // Compares the player's level, not the card's: with a required level of 10, player level 9 is
    // locked and 10 is not.
    const bool levelLocked = global && global->GetMyLevel() < m_requiredLevel;
    const bool playable = equipped && m_available;
    if (gfx::Node* go = getControl("<btn>goto")) {
        // Quest view shows the button whatever the card's state, and the next line then disables
        // it. Outside quest view it needs an equipped card, an available quest and a sufficient
        // player level.
        go->setVisible(m_questView || (!levelLocked && playable));
        if (auto* button = dynamic_cast<gfx::MenuItem*>(go)) button->setEnabled(!m_questView);
    }
    SetVisible(this, "<btn>goto_lock", levelLocked && playable);
    SetText(this, "<_text>goto_lock", Text("mg5422"));
}

void cCharacterQuestInfoPopup::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, name == "<btn>goto" ? 52 : 7)) return;
    if (name == "<btn>Close") {
        closePopup(nullptr);
    } else if (name == "<btn>goto_lock") {
        std::string text = Text("mg14063");
        // Uses the same m_requiredLevel that decided whether the lock button is shown, so the
        // balloon and the button agree.
        STRINGUTIL::replace(text, "##LEVEL##", m_requiredLevel);
        cUtil::addBalloonText(sender, this, text.c_str(), 3, 500.0f);
    } else if (name == "<btn>goto") {
        cRoom* room = cSingleton<cRoom>::getInstance();
        if (room && room->isInRoom()) {
            // The flag is set only for a stage that is really asked for.
            cUtil::ShowNoticeMessage("s6360");
            return;
        }
        const STORY_MODE_BASEINFO* base = m_stageId > 0 ? STORYMODE::GetStoryModeBaseInfo(m_stageId) : nullptr;
        cNet* net = cSingleton<cNet>::getInstance();
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        // A popup whose search found no stage has m_stageId 0, hence no base row, and stops here
        // without a request.
        if (!base || !net || !global) return;
        global->setIsPlayCharacterQuest(true);
        net->SendCS_STORY_STAGE_START(m_stageId, base->TeamMatch);
    }
}
