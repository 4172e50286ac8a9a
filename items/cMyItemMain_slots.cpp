// @file The My Items scene: accessory slots, their taps, long presses and tooltip, and the commands of both layers.
#include <cstdio>
#include <string>
#include <vector>

#include "data/cSkillItem.h"
#include "host/engine/Actions.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemAccDetailPopup.h"
#include "items/cMyItemMain.h"
#include "items/cMyItemMainLinks.h"
#include "items/cMyItemMainSupport.h"
#include "net/cNet.h"
#include "progress/cNotice.h"
#include "rules/RgnTableRecords.h"
#include "rules/SkillRecords.h"
#include "text/AbilityValues.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"

using namespace myitemrx;

namespace {

// Draws the four accessory slots from the user record and routes taps on them and on the scene's
// two layers. SetMagicItem rebuilds the slot views. A tap reaches onSlotCommand by a menu selector
// or a layer command, and the sender's user value decides what happens: a positive value is an
// owned accessory, one at or below the locked base is a locked slot, and others open the accessory
// inventory. Taps pass takeCommand first, which may drop them during its short delay.
constexpr int kSlots = 4;
constexpr int kRewardKindAccessory = 3;
// Locked slots carry their opening level below this base: -15 stands for level 5, since 15 - 10 =
// 5.
constexpr int kLockedSlotBase = -10;
// The highest second skill type for which a second value is filled into the tooltip.
constexpr int kSkillKinds = 711;

// A sender that is not this kind of button counts as a normal tap.
bool isLongPress(gfx::Node* sender) {
    auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(sender);
    return button && button->getIsLongTouch();
}

/// The name of the command carried by the sender's control ("" without one).
std::string commandName(void* command) { return command ? static_cast<const char*>(command) : ""; }

}  // namespace

// --- accessory slots ---

void cMyItemMain::SetMagicItem() {
    USERINFO* user = me();
    if (!m_infoUI || !user) return;
    cInventory* inv = inventory();
    const int level = global()->GetMyLevel();
    for (int i = 0; i < kSlots; ++i) {
        char name[32];
        // Control names count from 01, so index 0 looks for "<layer>acc01". A slot missing from
        // the layout is skipped.
        std::snprintf(name, sizeof(name), "<layer>acc%02d", i + 1);
        gfx::Node* slot = m_infoUI->getControl(name);
        if (!slot) continue;
        // The old view is removed by its tag, so repeated calls do not pile views up in the slot.
        slot->removeChildByTag(kTagSlotView, true);
        const int64_t owned = user->skillSlotinfo[i].ownedSkillUID;
        cSkillItem* item = owned > 0 ? inv->GetSkillItem(owned) : nullptr;
        // Removed before the early exits below, so a slot that is no longer empty does not keep
        // its glow.
        slot->removeChildByTag(kTagSlotEffect, true);
        if (owned > 0 && !item) continue;  // an equipped accessory the inventory lacks: no view at all
        cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
        if (!view) continue;
        const gfx::SEL_MenuHandler pressed = GFX_MENU_SELECTOR(cMyItemMain::OnSlotPressed);
        if (item) {
            view->InitLuckyItemInfo(item, this, pressed, 0, true);
            view->SetEnhanceMode(true, item->getEnchantCount(), nullptr, nullptr);
            view->SetSkillItemLock();
        } else {
            // The cast picks the overload that takes an info row; a bare nullptr would not say
            // which one is meant.
            view->InitLuckyItemInfo(static_cast<const SKILL_UID_INFO*>(nullptr), this, pressed, 0, false);
        }
        // Checked for filled slots as well as empty ones, so the lock shown depends on the
        // player's level and not on the content.
        const bool open = inv->CheckSkillSlotEnableLevel(i, level);
        if (open) {
            view->SetLock(-1, false, true);
        } else {
            view->SetLock(inv->GetSkillSlotLevel(i), true, true);
        }
        view->setTag(kTagSlotView);
        view->UpdateSize(slot->getContentSize(), true);
        slot->addChild(view);
        // The effect marks a slot that can be filled now, so locked and occupied slots get none.
        if (!item && open) {
            if (CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(kAccFile, "eft_acc_on")) {
                // Tagged before it is played, so the next rebuild can find and remove it.
                effect->setTag(kTagSlotEffect);
                cUtil::playSpriteAnimationToLoop(slot, effect);
            }
        }
    }
}

void cMyItemMain::OnSlotPressed(gfx::Ref* sender) {
    // Selector taps bring no command name, so the fixed one is used. Layer commands have already
    // been through takeCommand in OnCommand, which is why both join after this step: a second
    // check would meet the delay just set.
    if (!takeCommand("<btn>slot")) return;
    onSlotCommand(dynamic_cast<gfx::Node*>(sender));
}

void cMyItemMain::onSlotCommand(gfx::Node* sender) {
    if (!sender) return;
    const int64_t u = sender->getUserValue();
    if (isLongPress(sender)) {
        // A long press on a locked slot does nothing, while a normal tap on it explains when it
        // opens.
        if (u <= kLockedSlotBase) return;
        openLater(&cMyItemMain::ShowMyItemAccInventory);
        if (u > 0) _showMagicItemToolTip(sender, u, -1, 0);
        return;
    }
    // An id the inventory does not hold fails this test and ends at the last line, which opens the
    // accessory inventory.
    if (u > 0 && inventory()->GetSkillItem(u)) {
        _showMagicItemInfoFromToolTip(u, 0, false);
        return;
    }
    if (u <= kLockedSlotBase) {
        // Undoes the locked encoding: a value of -30 gives 30 - 10 = 20.
        const int openLevel = static_cast<int>(-u + kLockedSlotBase);
        const stLevelRewardTableInfo* reward = tables() ? tables()->GetLevelRewardTableInfo(openLevel) : nullptr;
        // When the level reward is an accessory, the tooltip previews it. Otherwise a notice names
        // the opening level.
        if (reward && reward->iRewardKind == kRewardKindAccessory) {
            _showMagicItemToolTip(sender, 0, reward->iItemId, openLevel);
        } else {
            std::string notice = text("s6393");
            STRINGUTIL::replace(notice, "##SLOTOPENLEVEL##", openLevel);
            cNotice::showNoticeToSceneCenter(notice.c_str(), kLockedSlotNoticeSeconds);
        }
        return;
    }
    openLater(&cMyItemMain::ShowMyItemAccInventory);
}

// Serves two cases: a positive ownedUid describes an equipped accessory, otherwise skillUid is a
// preview of the reward at openLevel.
void cMyItemMain::_showMagicItemToolTip(gfx::Node* button, int64_t ownedUid, int skillUid, int openLevel) {
    if (!button) return;
    const bool equipped = ownedUid > 0;
    int level = openLevel;
    if (equipped) {
        cSkillItem* item = inventory()->GetSkillItem(ownedUid);
        if (!item) return;
        // For an owned accessory the passed skill id and level are replaced by the item's own, so
        // callers may give -1 and 0.
        skillUid = item->getSkillUID();
        level = item->getEnchantCount();
    }
    stLUCKY_ITEM_CLIENT_INFO info{};
    if (skillUid <= 0 || !tables() || !tables()->GetLuckyItemClientInfo(skillUid, &info)) return;
    std::string body;
    if (equipped) {
        body = text(info.descKey);
        STRINGUTIL::replace(body, "##VALUE##", global()->GetSkillValue(skillUid, level, 0));
        const SKILL_UID_INFO* row = global()->getSkillInfo(skillUid);
        // The second value is filled in only when the row has a second skill of a valid type; 0
        // means there is none.
        const int second = row ? row->skillDetail[1].skillType : 0;
        if (second >= 1 && second <= kSkillKinds)
            STRINGUTIL::replace(body, "##VALUE2##", global()->GetSkillValue(skillUid, level, 1));
    } else {
        body = text("s6392");
        STRINGUTIL::replace(body, "##SLOTOPENLEVEL##", openLevel);
    }
    const std::string title = text(info.name);
    cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(button, body.c_str(), kTagTooltip,
                                                                 equipped ? kFile : kAccFile, "tooltip", 8, 0,
                                                                 title.c_str());
    if (!balloon) return;
    balloon->setCommandTarget(this, &cMyItemMain::OnCommandMagicToolTip);
    if (gfx::Node* iconLayer = balloon->getControl("<layer>skill_icon")) {
        if (cLuckyItemInfoScene* icon = cUtil::AddSkillIcon(iconLayer, skillUid, -1, false, true, false)) {
            const gfx::Size size = iconLayer->getContentSize();
            // Shifts the icon back by half the layer's size: a layer of 80 by 60 gives -40 and
            // -30.
            icon->setPosition(gfx::Vec2(-size.width * 0.5f, -size.height * 0.5f));
        }
    }
    // Moves the balloon right by half the button's width plus a gap of 6, so a button 100 wide
    // moves it by 56.
    balloon->setPositionX(balloon->getPositionX() + button->getContentSize().width * 0.5f + 6.0f);
    if (!equipped && skillUid > 0) {
        const int preview = skillUid;
        // Only the preview opens details by a tap inside the balloon. It passes 0 as the owned id,
        // so the popup is built from the skill id.
        balloon->setInSideTouchCallBack([this, preview]() { _showMagicItemInfoFromToolTip(0, preview, true); });
    }
}

void cMyItemMain::_showMagicItemInfoFromToolTip(int64_t ownedUid, int skillUid, bool preview) {
    cMyItemAccDetailPopup* popup = nullptr;
    // The owned id wins when both are given. With neither positive no popup is made.
    if (ownedUid > 0) {
        if (!inventory()->GetSkillItem(ownedUid)) return;
        popup = create_func<cMyItemAccDetailPopup>::create(ownedUid, 0, false, true);
    } else if (skillUid > 0) {
        popup = create_func<cMyItemAccDetailPopup>::create(0LL, skillUid, preview, false);
    }
    if (popup) addCurrentPopup(popup, 591);
}

void cMyItemMain::OnCommandMagicToolTip(gfx::Node* sender, void* command) {
    (void)sender;
    // Called without the delay, so a tooltip tap is neither dropped nor starts the delay for the
    // next command.
    takeCommand(commandName(command).c_str(), false);
}

// --- commands ---

void cMyItemMain::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = commandName(command);
    // Sound and tutorial come before the name is matched, so they also happen for names not
    // handled below.
    if (!takeCommand(name.c_str())) return;
    if (name == "<btn>slot") {
        onSlotCommand(sender);
    } else if (name == "<btn>milegeShop") {
        myitemlinks::ShowMileageShop();
    } else if (name == "<btn>btn01") {
        ShowCharacterInventory();
    } else if (name == "<btn>btn02") {
        ShowMyItemAccInventory();
    } else if (name == "<btn>btn03") {
        ShowMyItemDiceInventory();
    }
}

void cMyItemMain::OnCommandMyInfo(gfx::Node* sender, void* command) {
    const std::string name = commandName(command);
    if (!takeCommand(name.c_str())) return;
    USERINFO* user = me();
    if (!user) return;
    int slot = 0;
    // Reads the number out of the control name: "<btn>skill_bg4" gives 4. Buttons 1 to 3 use
    // balloon direction 7, and 4 and 5 use 1.
    if (std::sscanf(name.c_str(), "<btn>skill_bg%d", &slot) == 1 && slot >= 1 && slot <= 5) {
        if (!sender) return;
        const int64_t data = sender->getUserValue();
        const int direction = slot <= 3 ? 7 : 1;
        gfx::Node* parent = getParent() ? getParent() : this;
        std::vector<_stCharSpecialAbility> list;
        cUtil::getCharacterSpecialAbilityList(user->stCharInfo.nUpgradeLevel, m_characterData.characterType, list, 3,
                                              false);
        bool skill = false;
        // The button's user value can be an ability value or a booster type. It counts as a skill
        // only if an ability of type 13 or 14 in the list has that value.
        for (const _stCharSpecialAbility& ability : list)
            if ((ability.abilityType == 13 || ability.abilityType == 14) && ability.abilityValue == data) skill = true;
        if (skill) {
            cUtil::addBalloonSpecialDescription(sender, 3, user->stCharInfo.itemInfoUID, user->stCharInfo.nUpgradeLevel,
                                                parent, direction, 500.0f);
        } else {
            // Reached when no ability matched, so the same user value is now taken as the booster
            // type.
            cUtil::addPlayerTotalBoosterDescription(parent, sender, static_cast<int>(data), direction, 500.0f);
        }
    } else if (name == "<btn>info01") {
        // A long press leads to the inventory and a tap to the details; the card button below
        // works the same way.
        if (isLongPress(sender)) {
            openLater(&cMyItemMain::ShowMyItemDiceInventory);
        } else {
            myitemlinks::ShowDiceDetail(user->stCharInfo.EquipDiceOwnedItemUID);
        }
    } else if (name == "<btn>token") {
        if (isLongPress(sender)) {
            openLater(&cMyItemMain::ShowCharacterInventory);
        } else if (cCharacterInfoPopup* popup =
                       cCharacterInfoPopup::create(user->stCharInfo.itemInfoUID, false, false, true, false)) {
            addCurrentPopup(popup, cCharacterInfoPopup::kTag);
        }
    } else if (name == "<btn>icon_skill") {
        // Set before the request goes out, so the view type is already in place when the answer
        // arrives.
        global()->setInfoPopupViewType(1);
        cSingleton<cNet>::sharedClass()->SendCS_ASK_FRIEND_INFO(user->DBConnectID, user->userUID);
    }
}
