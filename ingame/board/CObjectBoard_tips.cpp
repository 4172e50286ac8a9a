// @file The turn-state tips of the board (thinking balloon, advisor text, centre box, each only while its turn-state
// sequence is current) and the money tip of the game info panel.
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIPopUp.h"
#include "rules/cCiceroneAi.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/cLayout.h"
#include "ui/cSimpleBalloon.h"

namespace {

// The thinking balloon is a child of the game scene, while the centre box and the money tip hang
// on the board. Each tag must be looked up on its own parent.
constexpr int kThinkBalloonTag = 4098;
constexpr int kCenterBoxTag = 0x8000 | 32;
constexpr int kMoneyTipTag = 0x8000 | 33;

cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
CSceneGame* gameScene() { return cSingleton<CInGameData>::sharedClass()->getGameScene(); }
/// The string-table text of a key (the key itself without a table).
std::string text(const std::string& key) {
    return gStrTable ? std::string(gStrTable->getText(key.c_str())) : key;
}

/// The tip row of the room's seed and the turn state, or null.
const _TURNSTATE_TIPDATA* tipRow(int turnState) {
    const ROOMINFO* info = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    cDataFileManager* files = utiltables::Tables();
    return info && files ? files->GetTurnStateTipDate(info->seedType, turnState) : nullptr;
}

/// A key field, empty for "-1".
std::string keyOf(const char (&field)[16]) {
    // The tables write "-1" for an unused text. Turning it into an empty string lets callers check
    // for empty() alone.
    const std::string key = utiltables::Field(field);
    return key == "-1" ? std::string() : key;
}

/// The centre box is a notice popup built by hand (not through the factory, which would attach it elsewhere).
class CenterTipPopup : public CUINoticeCenterPopup {
public:
    CenterTipPopup() = default;
};

}  // namespace

/// The common gate of the tips: the game runs, the sequence is current and the seat has the turn.
static bool tipGateOpen(const CObjectBoard& board, int seat, int sequence) {
    // The sequence number weeds out late calls: one issued under sequence 7 is refused once the
    // board has moved on to 8, even if the same seat still has the turn.
    return !board.getGameEnd() && sequence == board.getTurnStateSequence() && seat == board.getNowTurnPNum();
}

void CObjectBoard::thinkBoxNow(int seat, int turnState, int sequence) {
    CSceneGame* scene = gameScene();
    // The gate stands before the removal below, so an outdated call cannot take away the balloon
    // of the current turn state. The local player's own seat gets no balloon.
    if (!scene || !tipGateOpen(*this, seat, sequence) || room()->IsMyPlayerWithPNum(seat)) return;
    scene->removeChildByTag(kThinkBalloonTag);
    const _TURNSTATE_TIPDATA* row = tipRow(turnState);
    // A negative iIsOutputThinkBox turns off both the balloon and its repetition; zero still shows
    // it. The previous balloon is already gone at this point.
    if (!row || row->iIsOutputThinkBox < 0) return;
    const int position = GetGamePositionByPNum(seat);
    char name[32];
    // Positions count from 0 and scene names from 1, so position 2 loads "think_balloon_3".
    std::snprintf(name, sizeof(name), "think_balloon_%d", position + 1);
    if (CCQ7PopupX* balloon = CCQ7PopupX::simplePopup("spr/hud.q7spr", name, false, 0)) {
        balloon->enableAutoCloseByTouch(false, false);
        balloon->adjustUINodeToPivot(true);
        if (position == 2 || position == 3) cLayout::setPositionByAnchor(balloon, cLayout::eVerticalAnchor_Top);
        balloon->setIsKeypad_closePopupEnabled(false);
        // Only used keys are collected, so the random pick cannot land on an empty field.
        std::vector<std::string> keys;
        for (const auto& field : row->strThinkBoxString) {
            const std::string key = keyOf(field);
            if (!key.empty()) keys.push_back(key);
        }
        if (!keys.empty()) {
            // The upper limit is the last index: three keys give the range 0 to 2. The check for
            // an empty list keeps it from becoming 0 to -1.
            const int pick = static_cast<int>(RANDOM_VALUE::generate(0, static_cast<int64_t>(keys.size()) - 1));
            if (CCQ7Font* line = balloon->getControlAsCCQ7Font("<_text>thingking"))
                line->setText(text(keys[static_cast<size_t>(pick)]).c_str());
        }
        balloon->timeToSayGoodbye(4.0f);
        scene->addChild(balloon, kThinkBalloonTag, kThinkBalloonTag);
    }
    // The 4 added seconds are the balloon's own display time, so iOutputTime is the pause between
    // two balloons: 6 gives (6 + 4) * 1000 = 10000 ms. The 64-bit sum is clamped to avoid
    // overflow. Seat, state and sequence are passed along unchanged, which lets the gate end the
    // repetition when the turn state changes.
    if (row->iOutputTime > 0)
        BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(ClampToInt32((int64_t{row->iOutputTime} + 4) * 1000), this, seat, turnState,
                                                sequence);
}

void CObjectBoard::adviceNow(int seat, int turnState, int sequence) {
    cCiceroneAi* advisor = cSingleton<cCiceroneAi>::sharedClass();
    if (!tipGateOpen(*this, seat, sequence) || !advisor->IsCicerone(seat)) return;
    const _TURNSTATE_TIPDATA* row = tipRow(turnState);
    // Zero or a negative iAdviceOfRevoz means this turn state has no advice.
    if (row && row->iAdviceOfRevoz > 0) advisor->showRecommendGuideInfo(8, utiltables::Field(row->strAdviceString));
}

void CObjectBoard::centerBoxNow(int seat, int turnState, int sequence) {
    // Here the removal precedes the gate, unlike in thinkBoxNow: every call clears the old box,
    // even when no new one follows.
    removeChildByTag(kCenterBoxTag);
    if (!tipGateOpen(*this, seat, sequence) || room()->IsMyPlayerWithPNum(seat)) return;
    const _TURNSTATE_TIPDATA* row = tipRow(turnState);
    if (!row || row->iCenterTipTime < 0) return;
    // The new object starts with one reference and the pointer adds another. Releasing the first
    // leaves the pointer as sole holder, so the box is freed on an early return and lives on
    // through the board once addChild has retained it.
    gfx::RefPtr<CenterTipPopup> box(new CenterTipPopup());
    box->release();  // the reference pointer holds it
    if (!box->PreInit(seat) || !box->CreatePopup("spr/pop_notice_base.q7spr", "CenterTip", false)) {
        box->PopupClose();
        return;
    }
    cPlayer* player = room()->GetPlayerInfo(seat);
    // Without a player record the name is empty, and the placeholder in the texts is replaced by
    // nothing.
    const std::string nickname = player ? player->UI.nickName() : std::string();
    // Looks up a key and fills in the seat's nickname: "Turn of ##targetusername##" becomes "Turn
    // of Ace" for the nickname Ace. The title and both text lines go through it.
    auto named = [&nickname](const std::string& key) {
        Q7String line(text(key));
        line.Replace("##targetusername##", nickname.c_str());
        return line;
    };
    CCQ7PopupX* ui = box->getPopupUI();
    if (CCQ7Font* title = ui ? ui->getControlAsCCQ7Font("<text>titlename") : nullptr)
        title->setText(named(utiltables::Field(row->strCenterTipTitle)).c_str());
    // The counter starts at 1 to match the control names, hence the - 1 for the array.
    for (int i = 1; i <= 2; ++i) {
        const std::string key = keyOf(row->strCenterTipText[i - 1]);
        if (key.empty() || !ui) continue;
        char name[32];
        std::snprintf(name, sizeof(name), "<text>%d", i);
        CCQ7Font* line = ui->getControlAsCCQ7Font(name);
        // A layout may name the line "<_text>1" instead of "<text>1"; the second form is tried
        // only when the first is absent.
        if (!line) {
            std::snprintf(name, sizeof(name), "<_text>%d", i);
            line = ui->getControlAsCCQ7Font(name);
        }
        if (line) line->setText(named(key).c_str());
    }
    ClearPopupOrder();
    addChild(box.get(), kCenterBoxTag, kCenterBoxTag);
}

// Takes down the balloon and the box from their two different parents. The money tip is not tied
// to a turn state and stays.
void CObjectBoard::ClearTurnStateTipData() {
    if (CSceneGame* scene = gameScene()) scene->removeChildByTag(kThinkBalloonTag);
    removeChildByTag(kCenterBoxTag);
}

void CObjectBoard::showCenterTip() {
    // A second call while the tip is up closes it, so one button can serve for both.
    if (getChildByTag(kMoneyTipTag)) {
        removeChildByTag(kMoneyTipTag);
        return;
    }
    gfx::Node* anchor = m_pGameInfoPanel ? m_pGameInfoPanel->getControl("<btn>GainMoneyBack") : nullptr;
    const std::string tip = text("mg4282");
    cSimpleBalloon* balloon = cSimpleBalloon::showInNodeCustom(this, tip.c_str(), kMoneyTipTag,
                                                               "spr/pop_notice_base.q7spr", "center_balloon", 3, 3,
                                                               nullptr);
    if (!balloon) return;
    // The tip must be a direct child of the board, because the toggle above and hideCenterTip
    // search there by tag and the position below is in board coordinates.
    if (balloon->getParent() != this) {
        balloon->removeFromParent();
        addChild(balloon);
    }
    balloon->setTag(kMoneyTipTag);
    if (anchor) {
        const gfx::Size size = anchor->getContentSize();
        // The point is on the button's top edge, 52 left of its middle: a button of 200 by 60
        // gives (48, 60). It passes through world space because button and board have different
        // coordinate systems.
        const gfx::Vec2 world = anchor->convertToWorldSpace(gfx::Vec2(size.width / 2.0f - 52.0f, size.height));
        balloon->setPosition(convertToNodeSpace(world));
    }
}

void CObjectBoard::hideCenterTip() { removeChildByTag(kMoneyTipTag); }
