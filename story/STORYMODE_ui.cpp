// @file The story UI helpers: the special-bonus guide of the running game, the stage reward's icon, name and
// counts, and taking a pending story reward from the mailbox.
#include <string>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cMailBoxInfo.h"
#include "data/cTarnelItemManager.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "rules/TarnelItemRecords_story.h"
#include "social/cMailBox.h"
#include "story/STORYMODE.h"
#include "story/StoryStagePopups.h"
#include "text/cUtil.h"
#include "ui/cNavigationSystem.h"

namespace STORYMODE {

namespace {

// Connects the stage reward tables, the mailbox and the game scene to what the story UI displays.
// The icon and name helpers use the first item of the reward's star box, whereas the count helper
// uses the currency, experience and item of one bonus kind. SendtoreceiveReward finds a pending
// story reward, sets the global flags for its presentation, takes it and keeps a copy of its mail
// record.
constexpr int kGuideSpecialBonusTag = 16384;
constexpr int kStoryRewardKind = 133;       ///< direct-reward kind of story rewards
constexpr int kItemTypeCharacterCardDeck = 1;

const cTarnelItemManager* items() { return gDataFileMan ? gDataFileMan->getTarnelItem() : nullptr; }

/// The item of the reward's star box: its first ratio row's item, -1 when none.
int starBoxItem(const STORY_MODE_REWARD* reward) {
    const cTarnelItemManager* table = items();
    if (!reward || !table) return -1;
    const STORY_MODE_BOX_PROBABILITY* box = table->Get_StoryMode_Box_Proability(reward->starRatioIndex());
    return box && !box->rows.empty() ? box->rows.front().nItemUID : -1;
}

}  // namespace

CGameGuideSpecialBonus* GetGuideSpecialBonusPopup() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    CSceneGame* scene = data ? data->getGameScene() : nullptr;
    // The cast gives null if the tag belongs to a node of another type.
    return scene ? dynamic_cast<CGameGuideSpecialBonus*>(scene->getChildByTag(kGuideSpecialBonusTag)) : nullptr;
}

bool IsPossibleSpecialBonusReward(const STORY_MODE_REWARD* reward, int kind) {
    if (!reward || kind < 0 || kind > 2) return false;
    // Negative values mark an unused field, so a currency type, experience or item of 0 still
    // counts as a reward.
    if (reward->bonusCurrencyType(kind) >= 0) return true;
    return reward->bonusExp(kind) >= 0 || reward->bonusItem(kind) >= 0;
}

CCQ7Sprite* setItemIconImage(const STORY_MODE_REWARD* reward, int /*kind*/, gfx::Node* layer) {
    if (!reward || !layer) return nullptr;
    const int item = starBoxItem(reward);
    return item != -1 ? cUtil::AddDialogueIcon(layer, item) : nullptr;
}

std::string setItemName(const STORY_MODE_REWARD* reward, CCQ7Font* font) {
    const int item = starBoxItem(reward);
    return item != -1 ? cUtil::SetIconName(font, item, 0, 0, 0) : std::string();
}

std::string setItemCount(const STORY_MODE_REWARD* reward, int kind, CCQ7Font* font) {
    // Both the reward and a kind from 0 to 2 are needed, because kind selects the bonus fields in
    // the calls below.
    if (!reward || kind < 0 || kind > 2) return std::string();
    return createItemCount(reward->bonusCurrencyType(kind), reward->bonusCurrencyValue(kind), reward->bonusExp(kind),
                           reward->bonusItem(kind), font);
}

// True means that a character card was taken. False does not prove that nothing was received: a
// deck item without a character and an accepted currency reward are both taken and still answer
// false.
bool SendtoreceiveReward(bool flag) {
    cNavigationSystem* navigation = cNavigationSystem::sharedClass();
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const int64_t uid = navigation->GetDirectRewardVectorForMailUID(0, kStoryRewardKind);
    if (uid == -1) return false;
    cMailBoxInfo* mail = cMailBox::sharedClass()->getMailBoxInfo(uid);
    const MailBoxInfo* record = mail ? mail->GetInfo() : nullptr;
    if (!record) return false;
    bool answer = false;
    const cTarnelItemManager* table = items();
    if (const _ITEM_INFO* item = table ? table->GetItemInfo(record->itemInfoUID) : nullptr) {
        // Another item type stays in the mailbox, since this returns before the reward is taken.
        if (item->itemType != kItemTypeCharacterCardDeck) return false;
        if (item->characterType > 0) {
            global->setSkipEffectbyMail(true);
            answer = true;
        }
        global->setIsDirectRecieve(false);
    } else {
        // Without an item row the mail has to hold currency type 2 or 5, and the caller must have
        // passed flag as true; otherwise it is left alone.
        if ((record->currencyType != 2 && record->currencyType != 5) || !flag) return false;
        global->setIsDirectRecieve(flag);
    }
    // The record is copied before the reward is taken: receiving it may drop the mail.
    MailBoxInfo slot = *record;
    // The kind is written into the copy, so the mail's own record keeps its value.
    slot.logkind = kStoryRewardKind;
    navigation->RecieveDirectRewardVector(uid);
    global->m_stDirectGetMailBoxInfo = slot;
    return answer;
}

}  // namespace STORYMODE
