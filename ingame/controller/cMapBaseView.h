// @file What the controller's handlers reach of the running game: the room seats, the tokens, the blocks, the HUDs.
#pragma once

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cRoom.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"

/// Small lookups shared by the controller's handlers; each answers null (or -1) for what is missing.
namespace mapbase {

inline cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
inline cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
inline ROOMINFO* roomInfo() { return global()->getRoomInfo(); }
inline int mapKind() {
    const ROOMINFO* info = roomInfo();
    return info ? info->mapKind : 0;
}
/// The client seat of a server seat, -1 when nobody sits there.
inline int seatOf(int serverSeat) { return room()->GetPNum_ByServPN(serverSeat); }
/// A player sits at the client seat.
inline bool seated(int seat) { return room()->checkPlayerUserID(seat); }
inline cPlayer* player(int seat) { return room()->GetPlayerInfo(seat); }
inline CObjectPlayer* token(int seat) { return seat >= 0 && seat < 4 ? g_pObjPlayer[seat] : nullptr; }
inline CObjectBlock* block(int index) {
    return index >= 0 && index < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(index)]
                                                                        : nullptr;
}
inline CUIHud* hud(int seat) { return g_pObjBoard ? g_pObjBoard->getHud(seat) : nullptr; }
inline CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}
/// 1000 ms while the game scene shows its dice helper (the child tagged bit 22 plus 2), else 0.
inline int diceHelperWait() {
    CSceneGame* scene = gameScene();
    gfx::Node* helper = scene ? scene->getChildByTag((1 << 22) + 2) : nullptr;
    return helper && helper->isVisible() ? 1000 : 0;
}
inline bool isMine(int seat) { return room()->IsMyPlayerWithPNum(seat); }
/// The second server seat is an opponent of the first (false when either is not seated).
inline bool enemyBySvr(int serverSeat, int other) {
    return room()->checkEnemyByPnum(seatOf(serverSeat), seatOf(other));
}
/// The colour the board gives a server seat's structures: its client seat (-1 nobody).
inline int colourOf(int serverSeat) { return seatOf(serverSeat); }
/// A seated client seat of a server seat, -1 otherwise.
inline int seatedSeat(int serverSeat) {
    const int seat = seatOf(serverSeat);
    return seat >= 0 && seated(seat) ? seat : -1;
}
/// The skill fired: its id is above 0.
inline bool hasSkill(const ACTIVE_SKILL_INFO& skill) { return skill.iSkillUID > 0; }
/// Queues the skill's effects on the skill-event queue (a copy: the queue may write to it).
inline void queueSkill(int delayMs, const ACTIVE_SKILL_INFO& skill, int seat, int target, int block = -1) {
    ACTIVE_SKILL_INFO copy = skill;
    cSingleton<CSkillEventManager>::sharedClass()->AddEventEffect(delayMs, copy, seat, target, nullptr, block);
}
inline void playSound(int effectId) { cSingleton<cSoundManager>::sharedClass()->PlaySE(effectId, false); }
/// The block kind of a block of the running board (PosType_None without one).
inline int posTypeOf(int index) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    return board ? board->GetPosType(index) : PosType_None;
}

}  // namespace mapbase
