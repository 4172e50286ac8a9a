// @file The board's openers of the chance card, defence, block choice, auto-play, turn-order and island escape
// popups.
#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/BoardPopupNodes.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CKitbrookPopups.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/scene/popups/CAutoPlayPopUps.h"
#include "ingame/scene/popups/CBlockChoiceNotices.h"
#include "ingame/scene/popups/CChanceCardPopUps.h"
#include "ingame/scene/popups/CDecisionTurnPopUp.h"
#include "ingame/scene/popups/CDefencePopUps.h"
#include "ingame/scene/popups/CEscapeIslandPopUp.h"
#include "script/cScriptSystem.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7RecurseActions.h"

namespace {

// Tags combine a group bit with a popup type in the low bits: group 0x8000 with type 13 gives
// 0x800D. A whole group can thus be removed by its bit, and a single popup by its full tag.
enum : int {
    kPopupGroup = 0x8000,
    kTimedNoticeGroup = 0x10000,
    kTurnOrderTag = 0x20000,
    kOverlayGroup = 0x100000,
    kTravelOverlayTag = 0x400000,
    kAutoPlayGroup = 0x800000,
    kInfoGroup = 0x2000000,
    kInfoPopupTag = 0x2000000 | 26,
    kOtherInfoPopupTag = 0x2000000 | 25,
    kTransferType = 13,
    kExchangeType = 14,
    kAbilityEffectKind = 3,
    kTurnOrderSoundBase = 44,
    kRankingDelayMs = 1700,
};

using boardpopups::clearOverlays;
using boardpopups::kEmoticonGroup;
using boardpopups::kGuideGroup;
using boardpopups::gameScene;
using boardpopups::removeKind;
using boardpopups::removeTag;

// Converts a server seat number to the client's own; -1 stands for no room.
int clientSeatOf(int serverSeat) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return room ? room->GetPNum_ByServPN(serverSeat) : -1;
}

}  // namespace

// Closes the board popup of this type at once, with a delay of 0.
void CObjectBoard::closeBoardPopup(int type) { BOARD_BACKGROUND_DELETE(0, this, type, true); }

// ---- chance cards ----

void CObjectBoard::chanceCardOpenNow(int card, int seat, bool show) {
    CSceneGame* scene = gameScene();
    if (!scene) return;
    clearOverlays();
    if (show) BOARD_HUD_ABILITYEFFECT(0, this, seat, kAbilityEffectKind, -1, 0);
    CChanceCardPopUp* popup = INGAME::POPUP::nodeFromUIPopup<CChanceCardPopUp>(seat, card, show);
    if (!popup || !show) return;
    if (CCQ7PopupX* face = popup->getPopupUI()) {
        // The face is hidden and also set to opacity 0, because Show would otherwise flash it at
        // full strength before the fade. It appears after 1.15 s and is fully visible at 1.35 s,
        // leaving that time to the draw animation.
        face->setVisible(false);
        ccq7RecursiveSetOpacity(face, 0, false, false);
        face->runAction(gfx::Sequence::create(gfx::DelayTime::create(1.15f), gfx::Show::create(),
                                              CCQ7RecurseFadeTo::create(0.2f, 255, false), nullptr));
    }
    if (CCQ7AnimationUILayerEx* draw = CCQ7AnimationUILayerEx::simpleUI("spr/GameChanceCardBase.q7spr", "Chance")) {
        draw->adjustUINodeToCenter();
        draw->playAnimation();
        draw->setVolatilize(true);
        // The second argument is the z-order here; the animation gets no popup tag.
        scene->addChild(draw, kPopupGroup);
    }
}

// Shows one step of a two-step selection: type 13 uses the transfer popup and every other type the
// exchange popup.
void CObjectBoard::doubleSelectNoticeNow(int type, int seat, int step) {
    clearOverlays();
    // The open popup is looked up among the board's own children, not the scene's.
    gfx::Node* open = getChildByTag(kPopupGroup | type);
    if (type == kTransferType) {
        // If the right popup is already open only its step changes. It is not rebuilt and the
        // camera does not move, since the method returns before the focus call.
        if (auto* transfer = dynamic_cast<CTransferPopUp*>(open)) return transfer->SetStep(step);
        closeBoardPopup(type);
        INGAME::POPUP::nodeFromUIPopup<CTransferPopUp>(seat, step);
    } else {
        if (auto* exchange = dynamic_cast<CExchangePopUp*>(open)) return exchange->SetStep(step);
        // Reached when no exchange popup is open under this tag; whatever else holds the tag is
        // closed before the new popup is made.
        closeBoardPopup(type);
        INGAME::POPUP::nodeFromUIPopup<CExchangePopUp>(seat, step);
    }
    BOARD_DEFAULT_FOCUS(0, this);
}

// The caller need not know which of the two popups is open, so both types are closed.
void CObjectBoard::closeDoubleSelectNow() {
    closeBoardPopup(kExchangeType);
    closeBoardPopup(kTransferType);
}

// ---- defence and island escape ----

void CObjectBoard::defenceNow(bool toll, int serverSeat, int card, int block, long long value) {
    const int seat = clientSeatOf(serverSeat);
    // Overlays are cleared for the toll case but stay for an attack. The toll popup receives the
    // full 64-bit value, while the attack popup takes it narrowed to int.
    if (toll) {
        clearOverlays();
        INGAME::POPUP::nodeFromUIPopup<CDepenceTollPopUp>(seat, card, block, value);
    } else {
        INGAME::POPUP::nodeFromUIPopup<CDepenceAttackPopUp>(seat, card, block, static_cast<int>(value));
    }
}

void CObjectBoard::islandChargeNow(int seat) {
    clearOverlays();
    BOARD_DEFAULT_FOCUS(0, this);
    INGAME::POPUP::nodeFromUIPopup<CEscapeIslandPopUp>(seat);
}

void CObjectBoard::blackHoleInfoNow() {
    CSceneGame* scene = gameScene();
    clearOverlays();
    if (!scene) return;
    // Removed before the decision test, so this popup disappears even when the black hole
    // information is then not shown.
    removeTag(scene, kOtherInfoPopupTag);
    if (scene->getChildByFrontBitTag(kPopupGroup)) return;  // an information popup never covers a decision
    removeTag(scene, kInfoPopupTag);
    INGAME::POPUP::nodeFromUIPopup<CBlackHoleInfoPopUp>(-1);
}

// ---- block choice notices ----

void CObjectBoard::choiceNoticeNow(int type, int seat, int value) {
    // The travel notice takes the place of the travel overlay, which has its own tag and is
    // removed here by name.
    if (type == 7) removeTag(gameScene(), kTravelOverlayTag);
    // Type 15 is the one notice that leaves the overlays standing.
    if (type != 15) clearOverlays();
    // Types 6, 15 and 37 also open a notice below but do not close an old one here.
    switch (type) {  // the types whose old notice closes first
    case 5: case 7: case 8: case 9: case 11: case 35: case 38: case 39: case 49: closeBoardPopup(type); break;
    default: break;
    }
    switch (type) {
    case 5: INGAME::POPUP::nodeFromUIPopup<CCOlympicPopUp>(seat, value); break;
    case 6: INGAME::POPUP::nodeFromUIPopup<CFreeBuildPopUp>(seat); break;
    case 7: INGAME::POPUP::nodeFromUIPopup<CSpaceTravePopUp>(seat, value); break;
    case 8: INGAME::POPUP::nodeFromUIPopup<CBlackHolePopUp>(seat); break;
    case 9: INGAME::POPUP::nodeFromUIPopup<CCArrivalGatePopup>(seat); return;  // the camera stays
    case 11: INGAME::POPUP::nodeFromUIPopup<CAdventureTowerPopUp>(seat); break;
    case 15: INGAME::POPUP::nodeFromUIPopup<CChanceSelectNoticePopUp>(seat, value); break;
    case 35: INGAME::POPUP::nodeFromUIPopup<CMagicConstructPopUp>(seat); break;
    case 37: INGAME::POPUP::nodeFromUIPopup<CThrowFestivalPopUp>(seat, value); break;
    case 38: INGAME::POPUP::nodeFromUIPopup<CForcedTakeOver>(seat); break;
    case 39: INGAME::POPUP::nodeFromUIPopup<CExchangeBlockPopUp>(seat, value); break;
    case 49: INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectSpecialBlock>(seat); break;
    default: return;
    }
    BOARD_DEFAULT_FOCUS(0, this);
}

// ---- auto-play ----

void CObjectBoard::autoPlayNow() {
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) return;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global || global->m_bGameEnded) return;
    CSceneGame* scene = gameScene();
    if (!scene) return;
    // Both tags of the group are cleared first, so a repeated call does not stack a second popup.
    removeTag(scene, kAutoPlayGroup);
    removeTag(scene, kAutoPlayGroup | 1);
    const cPlayer* me = global->GetMyPlayerInfo();
    // Without player data the ordinary auto-play popup is used.
    if (me && me->Ps.cAutoPlay == 1) {
        if (CPreliminaryAutoPlayPopUp* warning = INGAME::POPUP::nodeFromUIPopup<CPreliminaryAutoPlayPopUp>(-1))
            warning->UpdatePopup();
    } else {
        INGAME::POPUP::nodeFromUIPopup<CAutoPlayPopUp>(-1);
    }
    for (int seat = 0; seat < 4; ++seat) {
        CUIHud* hud = getHud(seat);
        // Seats without a HUD or without a player are skipped, so the ranking appears at occupied
        // seats only.
        if (!hud || !scene->CheckPlayerPNum(seat)) continue;
        hud->setRankingEnabled(true);
        hud->setRanking();
    }
}

void CObjectBoard::delAutoPlayNow() { removeKind(gameScene(), kAutoPlayGroup); }

// ---- turn order ----

void CObjectBoard::decisionPlayTurnNow(int cardCount, int startingSeat) {
    CSceneGame* scene = gameScene();
    if (!scene) return;
    removeKind(scene, kPopupGroup);
    removeKind(scene, kTimedNoticeGroup);
    removeKind(scene, kInfoGroup);
    removeTag(scene, kEmoticonGroup);
    removeKind(scene, kOverlayGroup);
    removeKind(scene, kGuideGroup);
    removeKind(scene, kTurnOrderTag);
    INGAME::POPUP::nodeFromUIPopup<CDecisionTurnPopUp>(-1, cardCount, startingSeat);
}

void CObjectBoard::decidedPlayTurnNow(int seat, int card) {
    // The owner is recorded before the popup is looked up, so the choice is kept even if the popup
    // is not open.
    setTurnCardOwner(card, seat);
    CSceneGame* scene = gameScene();
    if (auto* popup = scene ? dynamic_cast<CDecisionTurnPopUp*>(scene->getChildByTag(kTurnOrderTag)) : nullptr)
        popup->setDecidedCard(seat, card);
}

void CObjectBoard::decidedPlayTurnAniNow() {
    CSceneGame* scene = gameScene();
    auto* popup = scene ? dynamic_cast<CDecisionTurnPopUp*>(scene->getChildByTag(kTurnOrderTag)) : nullptr;
    // Without the popup neither the ranking nor the sound follows.
    if (!popup) return;
    popup->moveDecidedCard();
    // The rankings come 1700 ms later, so the cards can move first.
    BOARD_USE_HUD_ALLRANKING(kRankingDelayMs, this, true);
    CUIHud* mine = getHud(0);
    // The sound number is the base plus the player's turn-order number: order 2 plays 46. Without
    // a HUD the base sound 44 is used.
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance())
        sound->PlaySE(kTurnOrderSoundBase + (mine ? mine->getTurnOrderNum() : 0), false);
}

void CObjectBoard::decidedPlayTurnAniEndNow() {
    if (CMessenger* queue = cSingleton<CMessenger>::getInstance())
        queue->RemoveMessage(TELEGRAM::BOARD_POP_DECISION_PLAY_TURN, false, nullptr, this);
    removeKind(gameScene(), kTurnOrderTag);
}

// ---- move choices the controller asks for (always at once) ----

void CObjectBoard::BOARD_POP_SHADOW_WANT_MOVE(int, CMessengerObject*, int seat) {
    // The seat is passed on as received, without the server conversion that defenceNow makes; the
    // three methods below do the same.
    INGAME::POPUP::nodeFromUIPopup<CPopupSelectPlayer>(seat);
}

void CObjectBoard::BOARD_POP_LINE_WANT_MOVE(int, CMessengerObject*, int seat, bool flag) {
    // The flag is handed to the popup unchanged; the board does not evaluate it.
    INGAME::POPUP::nodeFromUIPopup<CPopupTravelMyLandLineChoice>(seat, flag);
}

void CObjectBoard::BOARD_POP_SPACIAL_RGN_MOVE_CHOICE(int, CMessengerObject*, int seat, bool flag) {
    INGAME::POPUP::nodeFromUIPopup<CPopupTravelSpecialRgnMoveChoice>(seat, flag);
}

void CObjectBoard::BOARD_POP_REMOTE_TAKE_OVER(int, CMessengerObject*, int seat) {
    // As with the other move choices, overlays stay and the camera does not move.
    INGAME::POPUP::nodeFromUIPopup<CPopupRemoteTakeOver>(seat);
}
