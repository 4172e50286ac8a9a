// @file The controller's betting handlers: the betting view opened, fed and closed by 25114, 23012 and 23013.
#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/CBonusGame.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "net/cNet.h"
#include "rules/ChannelGuideInfo.h"
#include "rules/CRgnInfo.h"

namespace {

/// The token of a seated client seat, or null.
CObjectPlayer* seatedToken(int seat) {
    // The range test comes first, so neither the room nor g_pObjPlayer is asked about a seat
    // outside 0 to 3, such as a negative one. Callers still have to test the result for null.
    if (seat < 0 || seat > 3 || !cSingleton<cRoom>::sharedClass()->checkPlayerUserID(seat)) return nullptr;
    return g_pObjPlayer[seat];
}

}  // namespace

CSceneGame* cMapBase::getGameScene() const { return dynamic_cast<CSceneGame*>(getParent()); }

BONUSGAME::CBonusGame* cMapBase::getBonusGame() const {
    CSceneGame* scene = getGameScene();
    return scene ? dynamic_cast<BONUSGAME::CBonusGame*>(scene->getChildWithZorderTag(kMiniGameZOrder, kBonusGameTag))
                 : nullptr;
}

// Creates the view for the room's map kind and hangs it under the same z order and tag that
// getBonusGame searches. It does not look for a view already there, so a caller clears the layer
// or asks getBonusGame first.
BONUSGAME::CBonusGame* cMapBase::addBonusGame() {
    CSceneGame* scene = getGameScene();
    BONUSGAME::CBonusGame* view = scene ? BONUSGAME::CreateBonusGame(cSingleton<cRoom>::sharedClass()->getRoomInfo()->mapKind)
                                        : nullptr;
    if (view) scene->addChildWithZorderTag(view, kMiniGameZOrder, kBonusGameTag);
    return view;
}

void cMapBase::RecvSC_BETTING_MACAU_SELECT(const SScBettingMacauSelect& packet) {
    CSceneGame* scene = getGameScene();
    if (!scene) return;
    // Done before the channel check, so an older view goes away even when this channel shows none.
    scene->removeChildByFrontBitTag(kMiniGameZOrder);
    cRoom* room = cSingleton<cRoom>::sharedClass();
    const ROOMINFO* info = room->getRoomInfo();
    const CRgnInfo* tables = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode();
    const stChannelGuideInfo* guide = tables ? tables->GetChannelGuideInfo(info->seedType, info->mapKind) : nullptr;
    const int seat = room->GetPNum_ByServPN(packet.iSvrPNum);
    // Without a guide entry the view is shown; only an entry with iBettingOnOff of 0 skips it. The
    // early return also skips the alarm for the other players.
    if (guide && guide->iBettingOnOff == 0) {
        // No view on this channel: the own better answers at once with the level he can pay.
        if (room->IsMyPlayerWithPNum(seat))
            cSingleton<cNet>::sharedClass()->SendCS_BETTING_SELECT(packet.iSvrPNum,
                                                                   BONUSGAME::CBonusGame::GetCheckBettingType(23, 0));
        return;
    }
    if (BONUSGAME::CBonusGame* view = addBonusGame()) view->InitBonusGameBetting(&packet);
    if (!room->IsMyPlayerWithPNum(seat))
        if (CObjectPlayer* token = seatedToken(seat)) token->PLAYER_ALARM(0, this, 7, 4000);
}

void cMapBase::RecvSC_BETTING_MACAU(const SScBettingMacau& packet) {
    CSceneGame* scene = getGameScene();
    if (!scene) return;
    // In this state the view is dropped instead of fed, and the alarm below is skipped too.
    if (scene->getInVisibleProcess()) {
        scene->removeChildByFrontBitTag(kMiniGameZOrder);
        return;
    }
    // A view already on the layer, such as the one opened by RecvSC_BETTING_MACAU_SELECT, is
    // reused; a new one is made only if none is found, so two do not stack up.
    BONUSGAME::CBonusGame* view = getBonusGame();
    if (!view) view = addBonusGame();
    if (view) view->InitBonusGame(&packet);
    cRoom* room = cSingleton<cRoom>::sharedClass();
    const int seat = room->GetPNum_ByServPN(packet.iSvrPNum);
    if (!room->IsMyPlayerWithPNum(seat))
        if (CObjectPlayer* token = seatedToken(seat)) token->PLAYER_ALARM(0, this, 7, 4000);
}

void cMapBase::RecvSC_BETTING_MACAU_RESULT(const SScBettingMacauResult& packet) {
    CSceneGame* scene = getGameScene();
    // A missing scene does not end the handler here: the skill is still queued, and getBonusGame
    // then gives null, so the result is simply not shown.
    if (scene && scene->getInVisibleProcess()) {
        scene->removeChildByFrontBitTag(kMiniGameZOrder);
        return;
    }
    const int seat = cSingleton<cRoom>::sharedClass()->GetPNum_ByServPN(packet.iSvrPNum);
    if (seatedToken(seat)) {
        ACTIVE_SKILL_INFO skill = packet.stSkill;
        cSingleton<CSkillEventManager>::sharedClass()->AddEventEffect(0, skill, seat, -1, nullptr, -1);
    }
    if (BONUSGAME::CBonusGame* view = getBonusGame()) view->SetBettingResult(&packet);
}

// The dice game's packets are read and not shown by this controller.
void cMapBase::RecvSC_BETTING_KANGWON(const SScBettingKangwon&) {}
void cMapBase::RecvSC_BETTING_KANGWON_RESULT(const SScBettingKangwonResult&) {}
