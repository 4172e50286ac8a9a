// @file What the tutorial module's board functions reach: the game scene, its controller, and the seats, tokens
// and blocks of the running board within their ranges.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/cSingleton.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "script/LuaScriptArgs.h"

namespace luaboard {

/// v: a number read without a check, 0 when absent or not a number.
inline int value(lua_State* L, int index) { return luaargs::optionalInt(L, index, 0); }

inline CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

/// The game scene's theme controller, or null.
inline cMapBase* controller() {
    CSceneGame* scene = gameScene();
    return scene ? scene->getMapProcess() : nullptr;
}

inline bool validSeat(int seat) { return seat >= 0 && seat < 4; }

/// The block of the running board, or null (no board, or an index outside 0 to block count - 1).
inline CObjectBlock* blockAt(int index) {
    if (!g_pObjBoard || index < 0 || index >= static_cast<int>(g_pObjBlock.size())) return nullptr;
    return g_pObjBlock[static_cast<size_t>(index)];
}

/// The seat's token on the running board, or null.
inline CObjectPlayer* tokenAt(int seat) { return g_pObjBoard && validSeat(seat) ? g_pObjPlayer[seat] : nullptr; }

/// The seat's player of the room while a board runs, or null.
inline cPlayer* playerAt(int seat) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return g_pObjBoard && room && validSeat(seat) ? room->GetPlayerInfo(seat) : nullptr;
}

/// A record with every byte 0 (its active-skill records are cleared by the caller).
template <class Record>
Record zeroed() {
    Record record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

}  // namespace luaboard
