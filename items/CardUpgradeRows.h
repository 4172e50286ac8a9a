// @file The rows the card upgrade popups share: the abilities and plain skills a level brings, the quest skill
// row, and the skill buttons' balloon and quest entry.
#pragma once

class CCQ7UILayer;
class cCardTarnelItem;
namespace gfx {
class Node;
}

namespace cardupgrade {

/// The scenes of the gained-ability row: the information popup's "bg_luck", "bg_discount", "bg_skill"; the
/// result popup's the same with "01".
struct AbilityScenes {
    const char* luck;
    const char* discount;
    const char* skill;
};

/// Fills "<layer>newabillty" with the first ability the card gains from level `from` to `to`, then a skill
/// scene per plain skill (kind 14) opening at `to`. True when something is shown.
bool ShowGainedAbilities(CCQ7UILayer* layer, cCardTarnelItem* card, int from, int to, const AbilityScenes& scenes);

/// What the quest skill row shows.
struct QuestSkill {
    bool found = false;
    int skillId = 0;
    int openLevel = 0;
    bool open = false;             ///< level reached and quest cleared
    bool changed = false;          ///< a value grows from `from` to `to`
    gfx::Node* unlock = nullptr;   ///< the lock scene, when it unlocks at `to` (result popup only)
};

/// The quest skill (kind 13) of the list at `to`: icon, values at both levels, the lock scene and "<btn>go"
/// (carrying the skill id); "<btn>skill_btn_02" carries the entry's place in the list, which the balloon reads.
/// The information popup's lock is "Popup_Upgrade_skill_Lock2" (with its looping "_E" when it opens at `to`);
/// the result popup's is the stopped animation "Popup_Upgrade_skill_Lock4", returned in `unlock` when it opens
/// at `to`.
QuestSkill ShowQuestSkill(CCQ7UILayer* layer, cCardTarnelItem* card, int from, int to, bool result);

/// "<btn>skill_btn_01/02": the description balloon of the special ability at the button's place in the list, at
/// "<btn>skill_balloon_pos" (at the button without it).
void ShowSkillBalloon(CCQ7UILayer* layer, gfx::Node* button, cCardTarnelItem* card);

/// "<btn>go" of a quest skill: the equip alert when its quest can be played but the card is not equipped,
/// else the quest information popup. The quest state is that of the skill's episode in the type's list at the level.
void OpenQuest(int itemId, int characterType, int level, int questSkillId, bool questView);

}  // namespace cardupgrade
