// @file cUtil: the new-mark flags of the features, the count badges and the lock buttons.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/IItemServices.h"
#include "core/ILobbyServices.h"
#include "core/ISocialServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cCubeItem.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cMailBoxInfo.h"
#include "data/cSkillItem.h"
#include "data/cTarnelItem.h"
#include "host/engine/UserDefault.h"
#include "text/CLocalizeManager.h"
#include "text/LocalizeUtils.h"
#include "text/STRINGUTIL.h"
#include "text/TimeUtil.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cNavigationSystem.h"

namespace {

// Stores the "new" marks of features, counts what the badges show and sets buttons to their locked
// look. A mark's type number leads to a UserDefault key and, by a second table, to the function id
// that can switch the mark off; setting a mark writes the store first, then cGlobal, then
// refreshes the lobby. For badges, setNewItemCount asks getNewItemCount, which picks a counting
// helper by type and counts afresh on each call. The badge itself is found again by its tag, so a
// node carries one badge that is created, updated or removed.
constexpr int kLastNewIconType = 14;
constexpr const char* kBadgeFile = "spr/image.q7spr";
constexpr const char* kBadgeLayer = "new_num";
constexpr const char* kBadgeFont = "<text>num";
constexpr int kBadgeLimit = 100;  ///< from this count on the badge reads "99+"
/// Direct-reward kinds of mails that the gift badge leaves out.
constexpr int kDirectRewardKinds[] = {95, 143};

// Null when either the global object or its inventory is absent; getNewItemCount then reports 0.
cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

std::string Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

/// Finished missions with rewards left, by mission kind (1 daily, 2 weekly, 3 monthly).
int CountMissions(const cInventory& inventory, int kind) {
    // A mission counts only if it passes all four tests below. With CONDITION_OPTION[0] at 5, an
    // ACCOMPLISH[0] of 4 is skipped and 5 is counted, as long as CURRENT_REWARD_COUNT is still
    // below MAX_REWARD_COUNT.
    int count = 0;
    for (const auto& entry : inventory.getEventUserInfo()) {
        if (!entry.second) continue;
        const _EVENT_USER_INFO_CL& record = entry.second->getEventUserInfo();
        if (record.Mission == 0) continue;
        if (record.CURRENT_REWARD_COUNT >= record.MAX_REWARD_COUNT) continue;
        if (record.ACCOMPLISH[0] < record.CONDITION_OPTION[0]) continue;
        if (GetMissionType(record.EVENT_SEQ) == kind) ++count;
    }
    return count;
}

// Counts the mails for which neither direct-reward kind is found; null entries are skipped.
int CountGifts() {
    std::vector<cMailBoxInfo*> mails;
    SocialServices().getMailboxesByLimitDate(mails);
    const cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    int count = 0;
    for (const cMailBoxInfo* mail : mails) {
        if (!mail) continue;
        bool direct = false;
        for (int kind : kDirectRewardKinds) direct = direct || navigation->CheckHasDirectRewardVector(mail->getUid(), kind);
        if (!direct) ++count;
    }
    return count;
}

// Works for any item class with getIsNew(); here cards, dice, cubes and skill items go through it.
// Null pointers are skipped.
template <class Item>
int CountNew(const std::vector<Item*>& items) {
    int count = 0;
    for (const Item* item : items)
        if (item && item->getIsNew()) ++count;
    return count;
}

int CountNewItems(const cInventory& inventory, int listKind) {
    std::vector<cTarnelItem*> items;
    inventory.GetHaveItemList(listKind, &items, 0);
    return CountNew(items);
}

}  // namespace

// --- new marks ---

std::string cUtil::GetNewIconKeyByType(int type) {
    // These strings are the names the flags are saved under, so renaming one makes the saved flag
    // read as false. An empty result means the type has no saved flag.
    switch (type) {
        case 0:
            return "isNewLuckyItem";
        case 9:
            return "isNewDiceItem";
        case 10:
            return "isNewJewelBox";
        case 12:
            return "isNewIngameTutorial";
        case 14:
            return "isNewCardExchange";
        default:
            return std::string();
    }
}

// Reads the saved flag only, not the one in cGlobal. A type without a key, such as 5, therefore
// gives false even after SetNewIconByType(5, true).
bool cUtil::GetNewIconByType(int type) {
    const std::string key = GetNewIconKeyByType(type);
    if (key.empty()) return false;
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    return store && store->getBoolForKey(key.c_str(), false);
}

void cUtil::SetNewIconByType(int type, bool on) {
    const std::string key = GetNewIconKeyByType(type);
    if (!key.empty()) {
        if (gfx::UserDefault* store = gfx::UserDefault::getInstance()) {
            store->setBoolForKey(key.c_str(), on);
            // Writes the flag out now, so it does not depend on a later flush.
            store->flush();
        }
    }
    cSingleton<cGlobal>::sharedClass()->SetIsNewToType(type, on);
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The lobby is told last, when both the store and cGlobal hold the new value, and only while a
    // scene exists.
    if (scenes && scenes->getCurScene()) LobbyServices().updateNew();
}

// This table covers other types than the key table: 0 and 14 are in both, while 9, 10 and 12 have
// a key but no function id. The -1 means that no function governs the mark.
int cUtil::GetNewIconFuncIDByType(int type) {
    switch (type) {
        case 0:
            return 25;
        case 1:
            return 26;
        case 2:
            return 31;
        case 5:
            return 23;
        case 6:
            return 32;
        case 13:
            return 33;
        case 14:
            return 47;
        default:
            return -1;
    }
}

// True means the mark may be shown. Type 14 asks for function 47; type 9 has no function and type
// 15 lies past the last type, so both give true without a query.
bool cUtil::CheckNewIconFuncOnOffByType(int type) {
    if (type > kLastNewIconType) return true;
    const int function = GetNewIconFuncIDByType(type);
    if (function < 0) return true;
    // Must come before the query, so that IsEnableFuncID answers from refreshed lock data.
    CLocalizeManager::sharedClass()->refreshFuncDataForLock();
    return LocalizeUtils::IsEnableFuncID(function);
}

// The two item ids come from client options 4 and 5; without the data tables no item matches.
bool cUtil::checkNewDice(int itemId) {
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables && (itemId == tables->getClientOption(4) || itemId == tables->getClientOption(5));
}

// --- count badges ---

int cUtil::getNewItemCount(int type) {
    cInventory* inventory = Inventory();
    if (!inventory) return 0;
    switch (type) {
        case eNewCountTypeDailyMission:
        case eNewCountTypeWeeklyMission:
        case eNewCountTypeMonthlyMission:
            // The count type is passed on as the mission kind, so the daily, weekly and monthly
            // enum values must stay equal to the 1, 2 and 3 that GetMissionType returns.
            return CountMissions(*inventory, type);
        case eNewCountTypeTotalMission:
            return CountMissions(*inventory, eMISSION_TYPE_DAILY) + CountMissions(*inventory, eMISSION_TYPE_WEEKLY) +
                   CountMissions(*inventory, eMISSION_TYPE_MONTHLY);
        case eNewCountTypeMailHeart:
            return SocialServices().getTotalReceiveSPCount();
        case eNewCountTypeMailGift:
            return CountGifts();
        case eNewCountTypeTotalMail:
            return CountGifts() + SocialServices().getTotalReceiveSPCount();
        case eNewCountTypeFriend:
            return cSingleton<cGlobal>::sharedClass()->getAddMeBookMarkFriendCount();
        case eNewCountTypeMagicBean: {
            std::vector<cCubeItem*> cubes;
            inventory->GetHasMagicBean(&cubes);
            return CountNew(cubes);
        }
        case eNewCountTypeCard:
            return CountNewItems(*inventory, 2);
        case eNewCountTypeDice:
            return CountNewItems(*inventory, 3);
        case eNewCountTypeExchange:
            return ItemServices().getStateRewardCountWithGroup(1);
        case eNewCountTypeTotalCard:
            // New dice are not part of this total; they have only their own count type.
            return ItemServices().getStateRewardCountWithGroup(1) +
                   CountNewItems(*inventory, 2);
        case eNewCountTypeMagicItem: {
            std::vector<cSkillItem*> skills;
            inventory->GetHaveSkillItemList(&skills, 0, false, false);
            return CountNew(skills);
        }
        default:
            return 0;
    }
}

void cUtil::setNewItemCount(gfx::Node* node, gfx::Node* other, int type) {
    if (!node) return;
    const int count = getNewItemCount(type);
    if (count <= 0) {
        // At zero the badge goes, but `other` is not shown again; a caller that wants it back has
        // to do that.
        node->removeChildByTag(kNewCountBadgeTag, true);
        return;
    }
    if (other) other->setVisible(false);
    CCQ7UILayer* badge = dynamic_cast<CCQ7UILayer*>(node->getChildByTag(kNewCountBadgeTag));
    if (!badge) {
        badge = CCQ7UILayer::simpleUI(kBadgeFile, kBadgeLayer);
        if (!badge) return;
        node->addChild(badge, 0, kNewCountBadgeTag);
        // The frame (the layer's UI rectangle) is centred on the node's origin.
        const gfx::Size size = badge->getUIRect().size;
        // Done only when the badge is created, since the shift starts from the present position
        // and would add up on every update. A 40 by 30 frame moves by -20 and -15.
        if (gfx::Node* frame = badge->getUINode())
            frame->setPosition(frame->getPosition() - gfx::Vec2(size.width / 2.0f, size.height / 2.0f));
    }
    if (CCQ7Font* font = badge->getControlAsCCQ7Font(kBadgeFont)) {
        char text[16];
        // 99 is still written as "99"; 100 is the first count that reads "99+".
        if (count >= kBadgeLimit)
            std::snprintf(text, sizeof(text), "99+");
        else
            std::snprintf(text, sizeof(text), "%d", count);
        font->setText(text);
    }
}

// --- lock buttons ---

bool cUtil::setLockButton(CCQ7MenuItemSpriteEx* button, gfx::Node* lockSprite, CCQ7Font* levelFont, int funcId,
                          bool flag) {
    int state = 0;
    int level = 0;
    const bool locked = isLockWithFuncID(funcId, &state, &level);
    // The widgets are updated before the state test below, so they follow `locked` even when the
    // method returns false.
    if (button) button->setIsLocked(locked, flag);
    if (lockSprite) lockSprite->setVisible(locked);
    if (levelFont) {
        std::string text = Text("mgi1535");
        STRINGUTIL::replace(text, "##LEVEL##", std::to_string(level));
        levelFont->setText(text.c_str());
        levelFont->setVisible(locked);
    }
    // The result tells whether the lock query gave a non-zero state, not whether the button is
    // locked; the two can differ.
    if (state == 0) return false;
    if (locked && button) {
        button->setUserValue(level);
        // A press shows the lock notice with the level kept in the user value.
        button->setCallback([](gfx::Ref* sender) { cSingleton<cGlobal>::sharedClass()->OnCommandLockButtonTarget(sender); });
    }
    return true;
}
