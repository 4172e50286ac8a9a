// @file The card compare popup.
#include "items/cCharacterComparePopup.h"

#include <new>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "items/CardPopupHelpers.h"
#include "rules/TarnelItemRecords.h"
#include "text/AbilityValues.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"

using namespace cardpopup;

namespace {

// Compares the equipped card with another owned card, side by side, and can equip the other one.
// create loads the screen and keeps the uid, then SetComparePopup fills column 1 and column 2
// through SetColumn and sets the arrows from the luck and discount that it hands back. The cards
// are not kept: OwnedCard and EquippedCard look them up again for each command, so a card that has
// gone in the meantime comes back as null. Controls are found by names built from entry and column
// numbers, which must match the screen file.
constexpr int kMaxSpecial = 5;

cCardTarnelItem* OwnedCard(long long uid) {
    cInventory* inventory = Inventory();
    return inventory && uid > 0 ? inventory->GetCardItem(uid) : nullptr;
}

cCardTarnelItem* EquippedCard() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetMyEquipCard() : nullptr;
}

/// The control name of special-ability entry i (1..5) of column n.
std::string SpecialName(const char* prefix, int i, int n) {
    // Only column 2 carries a suffix: entry 3 with "<btn>acc" gives "<btn>acc3" in column 1 and
    // "<btn>acc3_1" in column 2.
    std::string name = Numbered("%s%d", prefix, i);
    if (n == 2) name += "_1";
    return name;
}

}  // namespace

cCharacterComparePopup* cCharacterComparePopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cCharacterComparePopup(),
                                 [](cCharacterComparePopup* popup) { return popup->init(); });
}

cCharacterComparePopup* cCharacterComparePopup::create(long long ownedUid) {
    cCharacterComparePopup* popup = gfx::init_autorelease(
        new (std::nothrow) cCharacterComparePopup(),
        [ownedUid](cCharacterComparePopup* made) { return made->InitcCharacterCompare(ownedUid); });
    if (popup) popup->setTag(kTag);
    return popup;
}

bool cCharacterComparePopup::InitcCharacterCompare(long long ownedUid) {
    if (!initWithMultiSceneOfFile(kFile, "Popup_Cardcomparison", true, 1)) return false;
    // Must be set before SetComparePopup, which looks up the second card by this uid.
    m_ownedUid = ownedUid;
    setCommandTarget(this, &cCharacterComparePopup::OnCommand);
    SetComparePopup();
    return true;
}

void cCharacterComparePopup::SetColumn(int n, cCardTarnelItem* card, int& luck, int& discount) {
    // Hidden before the card is checked, so an empty column or an ability list shorter than five
    // leaves no button from an earlier fill. Only the entries filled below are shown again.
    for (int i = 1; i <= kMaxSpecial; ++i) SetVisible(this, SpecialName("<btn>acc", i, n).c_str(), false);
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    // Without a card or its item row the two outputs stay as the caller set them, which is 0 in
    // SetComparePopup.
    if (!row) return;
    int32_t values[13] = {};
    // Luck and discount are both worked out from this one array, so it must be filled before
    // either call.
    cUtil::GetCardAbillityForOwnedUID(values, card->GetHaveItem()->OwnedItemUID, false);
    luck = cUtil::GetCalcLuckyAbillity(values);
    discount = cUtil::GetCalcDiscountAbillity(values);
    const int level = card->getCardLevel();
    SetText(this, Numbered("<text>name%d", n).c_str(), Text(Field(row->nameKey, sizeof(row->nameKey))));
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // The week score is cut to a signed 32-bit value and then widened, so a score with its top bit
    // set reaches the token as a negative number. Without the global object, rank and score are
    // passed as 0.
    if (gfx::Node* token = getControl(Numbered("<layer>token%d", n).c_str()))
        cUtil::addCharacterToken(token, row->itemInfoUID, level, global ? global->getMyCurrentAllRank() : 0,
                                 global ? static_cast<int64_t>(static_cast<int32_t>(global->GetMyPlayerInfo()->UI.weekRankScore)) : 0,
                                 true, 0, 0, "Idle");
    SetText(this, Numbered("<text>lucky_num%d", n).c_str(), std::to_string(luck));
    SetText(this, Numbered("<text>discount_num%d", n).c_str(), std::to_string(discount));
    std::string levelText = Text(n == 1 ? "mgi2185" : "mgi2186");
    STRINGUTIL::replace(levelText, "##CARDLEVEL##", level);
    SetText(this, Numbered("<text>Level%d", n).c_str(), levelText);
    // The brace list passed to SetCardStackGauge holds bare pointers into these four strings, so
    // they must live until that call returns.
    const std::string gauge = Numbered("<_layer>gauge%d", n), text = Numbered("<_text>num%d", n);
    const std::string blue = Numbered("<_scene>arr_up_blue%d", n), green = Numbered("<_scene>arr_up_green%d", n);
    SetCardStackGauge(this, {gauge.c_str(), text.c_str(), "Card_gauge_1", "mgi2159", blue.c_str(), green.c_str(),
                             "Card_gauge_1_u_eft"},
                      card);

    std::vector<_stCharSpecialAbility> list;
    cUtil::getCharacterSpecialAbilityList(level, row->characterType, list, -1, false);
    // Entries count from 1 in control names but from 0 in the list. A list of seven fills five
    // places; a list of two leaves buttons 3 to 5 hidden.
    for (int i = 1; i <= kMaxSpecial && i <= static_cast<int>(list.size()); ++i) {
        const _stCharSpecialAbility& entry = list[static_cast<size_t>(i - 1)];
        if (gfx::Node* icon = getControl(SpecialName("<_layer>acc", i, n).c_str())) {
            cUtil::setSpecialAbilityIcon(icon, entry);
            icon->setVisible(true);
        }
        if (gfx::Node* button = getControl(SpecialName("<btn>acc", i, n).c_str())) {
            const bool skill = entry.abilityType == 13 || entry.abilityType == 14;
            // The balloon reads the entry's index from the tag; the value names the skill or the kind.
            button->setTag(i - 1);
            button->setUserValue(skill ? entry.abilityValue : entry.abilityType);
            button->setVisible(skill || entry.abilityType > 0);
            if (auto* item = dynamic_cast<gfx::MenuItem*>(button)) item->setEnabled(true);
        }
        const char* look = "bg";
        // Types 14 and 13 get their own look only while the entry is open; a closed skill keeps
        // the plain "bg" like other kinds.
        if (entry.isOpen && entry.abilityType == 14) look = "bg_homeskill";
        if (entry.isOpen && entry.abilityType == 13) look = "bg_questskill";
        if (CCQ7Sprite* skin = getControlAsCCQ7Sprite(SpecialName("<_scene>skill", i, n).c_str()))
            skin->setMultiSceneWithName(look);
    }
}

void cCharacterComparePopup::SetComparePopup() {
    // Starting at zero makes a missing card count as luck 0 and discount 0 in the comparison.
    int luck[eMaxCardCount] = {}, discount[eMaxCardCount] = {};
    SetColumn(1, EquippedCard(), luck[eEquipped], discount[eEquipped]);
    SetColumn(2, OwnedCard(m_ownedUid), luck[eCompared], discount[eCompared]);
    // The table copies the numbers, so it has to be built after both SetColumn calls. Equipped
    // luck 12 against compared luck 15 gives the mark Up and the green arrow; 15 against 12 gives
    // Down and the red one.
    const struct {
        const char* track;
        int equipped, compared;
        eAbilityPoint* mark;
    } arrows[] = {{"<scene>UpDown_arr01", luck[eEquipped], luck[eCompared], &m_marks[0]},
                  {"<scene>UpDown_arr02", discount[eEquipped], discount[eCompared], &m_marks[1]}};
    for (const auto& arrow : arrows) {
        *arrow.mark = arrow.compared == arrow.equipped ? eAbilityPointEqual
                      : arrow.compared > arrow.equipped ? eAbilityPointUp
                                                        : eAbilityPointDown;
        // The mark is already stored here, so getCompareMark answers correctly even when the
        // screen has no such arrow. Equal values hide the arrow.
        CCQ7Sprite* sprite = getControlAsCCQ7Sprite(arrow.track);
        if (!sprite) continue;
        sprite->setVisible(*arrow.mark != eAbilityPointEqual);
        if (*arrow.mark == eAbilityPointEqual) continue;
        sprite->setMultiSceneWithName(*arrow.mark == eAbilityPointUp ? "arr_UP_green" : "arr_Down_red");
        sprite->aniSetPlayLoop(true);
    }
    for (const char* loop : {"<scene>arr", "<scene>btn_upgrade_eft"})
        if (CCQ7Sprite* sprite = getControlAsCCQ7Sprite(loop)) sprite->aniSetPlayLoop(true);
}

void cCharacterComparePopup::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // TakeCommand gets 11 for the change button and 7 for other commands; when it answers false,
    // nothing further happens.
    if (!TakeCommand(name, name == "<btn>Change" ? 11 : 7)) return;
    if (name == "<btn>Cancle") {
        closePopup(nullptr);
        return;
    }
    if (name == "<btn>Change") {
        SendEquip(OwnedCard(m_ownedUid));
        closePopup(nullptr);
        return;
    }
    // Each name is tested against both columns. "<btn>acc2_1" matches entry 2 of column 2, so the
    // balloon describes the compared card; which ability it shows comes from the tag that
    // SetColumn put on the button.
    for (int i = 1; i <= kMaxSpecial; ++i) {
        const bool equipped = name == SpecialName("<btn>acc", i, 1);
        const bool compared = name == SpecialName("<btn>acc", i, 2);
        if (!equipped && !compared) continue;
        cCardTarnelItem* card = equipped ? EquippedCard() : OwnedCard(m_ownedUid);
        if (card)
            cUtil::addBalloonSpecialDescription(sender, -1, card->getItemId(), card->getCardLevel(), this,
                                                equipped ? 7 : 1, 500.0f);
        return;
    }
}
