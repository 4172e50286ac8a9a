// @file The island escape choice and the black-hole information popup.
#include "ingame/scene/popups/CEscapeIslandPopUp.h"

#include <cstdio>
#include <string>

#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/popups/ChoiceCommon.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "rules/CRgnInfo.h"
#include "rules/RulesTypes.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/Q7String.h"

using namespace popupcommon;
using choicecommon::fieldText;

namespace {

// Shows three ways off the island, judges which are open and which is preferred, and sends the
// tapped row as choice 0, 1 or 2. initPopup turns the charge, the dice bonus and the kept card
// into one state per row, and that state decides which version of the row's button is visible.
// OnCommand relies on this: it knows only the names of the usable versions. SetChangeMapData fills
// texts and card pictures from the map kind's row. A second popup only informs and closes.
const char* const kNoticeFile = "spr/pop_notice_base.q7spr";
enum : int { kEscapeCard = 7, kCardSound = 26, kDiceAbility = 0, kChargeAbility = 2, kDicePreferred = 799 };

/// The text controls filled from the escape row, by key: the title, then patterns of the three versions.
const char* const EscapeIslandControl[5] = {"<text>titlename", "<_text>itemExplain_1_%d", "<_text>itemExplain_2_%d",
                                            "<_text>itemName_3_%d", "<_text>itemExplain_3_%d"};

// Without a local player there is no card, and row 3 ends up disabled.
bool keepsEscapeCard() {
    const cPlayer* player = me();
    return player && player->Ps.cChanceCardNo == kEscapeCard;
}

}  // namespace

void CEscapeIslandPopUp::SetChangeMapData() {
    // A missing table, popup or row ends here alike, and the texts stay as they are.
    const _ESCAPEISLANDPOPUP_INFO* row =
        gDataFileMan && m_pPopup ? gDataFileMan->GetEscapeIslandPopupInfoData(mapKind()) : nullptr;
    if (!row) return;
    auto keyText = [row](int key) { return text(fieldText(row->stringKey[key], sizeof(row->stringKey[key])).c_str()); };
    setText(m_pPopup, EscapeIslandControl[0], keyText(0));
    // All three versions get the text, because the visible one is settled separately in initPopup.
    // Key 3, for example, goes to "<_text>itemName_3_0", "_1" and "_2".
    for (int key = 1; key <= 4; ++key)
        for (int version = 0; version < 3; ++version) {
            std::string name = EscapeIslandControl[key];
            STRINGUTIL::replace(name, "%d", version);
            setText(m_pPopup, name.c_str(), keyText(key));
        }
    const std::string card = fieldText(row->strSceneName, sizeof(row->strSceneName));
    const std::string disabled = fieldText(row->strSceneNameDisable, sizeof(row->strSceneNameDisable));
    // Versions 0 and 1 share the normal card picture; version 2, the disabled one, has its own. An
    // invalid scene name leaves the sprite unchanged.
    for (const char* control : {"<_scene>itemCard_3_0", "<_scene>itemCard_3_1", "<_scene>itemCard_3_2"}) {
        auto* sprite = dynamic_cast<CCQ7Sprite*>(m_pPopup->getControl(control));
        const std::string& scene = std::string(control) == "<_scene>itemCard_3_2" ? disabled : card;
        if (sprite && INGAME::DATA::IsValidSceneName(scene.c_str())) sprite->setSceneWithName(scene.c_str(), true);
    }
}

bool CEscapeIslandPopUp::initPopup() {
    if (!CreatePopup(kNoticeFile, "EscapeIsland", false)) return false;
    CRgnInfo* tables = rules();
    const int64_t charge = tables ? tables->GetEscapeCharge(seed()) : 0;
    const int discount = ability(kChargeAbility, m_nSeat);
    // The discount is in thousandths: a charge of 50000 with 200 gives 50000 - 10000 = 40000.
    m_llCost = SaturatingSub(charge, SaturatingMulDiv(charge, discount, 1000));
    // Works on the title now in the control. A title written later, as SetChangeMapData does,
    // would replace the one with the block name.
    Q7String title(getText(m_pPopup, "<text>titlename").c_str());
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    title.Replace("##BLOCKNAME##", choicecommon::blockName(map ? map->iIslandBlockNum : -1).c_str());
    setText(m_pPopup, "<text>titlename", title.c_str());
    setText(m_pPopup, "<_text>itemValue_2_0", money(m_llCost));
    setText(m_pPopup, "<_text>itemValue_2_1", money(m_llCost));
    const int diceBonus = ability(kDiceAbility, m_nSeat);
    std::string dice = text("s6327");
    if (diceBonus > 0) {
        char bonus[24];
        // Thousandths become whole percent, rounded down: 155 shows as "(+15%)".
        std::snprintf(bonus, sizeof(bonus), "(+%d%%)", diceBonus / 10);
        dice += bonus;
    }
    setText(m_pPopup, "<_text>itemValue_1_0", dice);
    // The payment is judged on the undiscounted charge.
    const bool canPay = myMoney() >= charge;
    const bool card = keepsEscapeCard();
    // The kept card comes first, then a dice bonus of 800 or more, then a payable charge, and the
    // dice again as the fallback. With no card and enough money, a bonus of 800 prefers row 1,
    // while 799 prefers row 2.
    const int preferred = card ? 2 : diceBonus > kDicePreferred ? 0 : canPay ? 1 : 0;
    // The dice row stays normal even when it is preferred, which fits OnCommand: it accepts only
    // version 0 of this row.
    m_nRowState[0] = 0;
    // Disabled wins over preferred. A player who keeps the card but cannot pay gets the states 0,
    // 2, 1.
    m_nRowState[1] = !canPay ? 2 : preferred == 1 ? 1 : 0;
    m_nRowState[2] = !card ? 2 : preferred == 2 ? 1 : 0;
    for (int row = 1; row <= 3; ++row)
        for (int version = 0; version < 3; ++version) {
            char name[40];
            std::snprintf(name, sizeof(name), "<btn>btn_%d_%d", row, version);
            // A version that does not exist as a button is addressed as a scene with the same
            // numbers.
            if (!m_pPopup->getControl(name)) std::snprintf(name, sizeof(name), "<scene>btn_%d_%d", row, version);
            show(m_pPopup, name, version == m_nRowState[row - 1]);
        }
    return true;
}

void CEscapeIslandPopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    int choice = -1;
    if (is(name, "<btn>btn_1_0")) {
        choice = 0;
    } else if (is(name, "<btn>btn_2_0") || is(name, "<btn>btn_2_1")) {
        choice = 1;
    } else if (is(name, "<btn>btn_3_0") || is(name, "<btn>btn_3_1")) {
        choice = 2;
        if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kCardSound, false);
    } else {
        // Names of disabled versions end here too, so they send nothing and the popup stays open.
        return;
    }
    if (cMapBase* map = controller()) map->NET_ISLAND_CHARGE_PAY(0, nullptr, choice);
    PopupClose();
}

bool CBlackHoleInfoPopUp::initPopup() { return CreatePopup(kNoticeFile, "Pop_BlackHole", false); }

void CBlackHoleInfoPopUp::OnCommand(gfx::Node*, void* command) {
    if (is(static_cast<const char*>(command), "<btn>close")) PopupClose();
}
