// @file What the controller's handlers reach of the running game: the room seats, the tokens, the blocks, the HUDs.
#pragma once

#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/CInGameData.h"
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
    CInGameData* data = cSingleton<CInGameData>::m_pInstance;
    return data ? data->getGameScene() : nullptr;
}
inline bool isMine(int seat) { return room()->IsMyPlayerWithPNum(seat); }

}  // namespace mapbase
