// @file What outlives one game scene: the live game scene, the room as it stood at game over, per-game counters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/cSingleton.h"
#include "data/cRoom.h"

namespace gfx {
class Node;
}
class CSceneGame;

/// The kinds of beginner popup counted per game; 1..4 are valid.
enum eBEGINNERPOPUP_TYPE : int32_t {
    BEGINNERPOPUP_TYPE_NONE = 0,
    BEGINNERPOPUP_TYPE_COUNT = 5,  ///< size of the count table
};

/// The data of the running game (cSingleton<CInGameData>): the game scene, a copy of the room record taken at
/// game over (the result scene reads it after the room moved on) with the own seat of that moment, and a few
/// per-game counters.
///
/// Points of attention:
/// - Main thread only.
/// - `getPrevPnumByServPN` maps seats as the room stood at game over, not as it stands now.
class CInGameData : public cSingleton<CInGameData> {
public:
    /// Also makes the board view the advisor's board reader.
    CInGameData();
    ~CInGameData() override;

    /// `ClearIngameData` then `clearPrevRoomInfo`; also run by the game scene's start.
    void Init();
    /// Clears the board, boss and alarm-board pointers, the per-game values and counts, empties the list.
    void ClearIngameData();
    /// Zeroes the previous room; previous own seat -1.
    void clearPrevRoomInfo();
    /// Copies the current room record whole and the own server seat (when the global state holds a room).
    void cachePrevRoomInfo();
    /// The stored room record (never null).
    ROOMINFO* getPrevRoomInfo() { return &m_prevRoomInfo; }
    int getPrevMyServerPNum() const { return m_nPrevMyServerPNum; }
    /// -1 outside 0..3; the stored own seat gives 0, seats below it seat + 1, seats above it themselves.
    int getPrevPnumByServPN(int serverSeat) const;

    /// The count of a type 1..4; 0 for other types.
    int GetBeginnerPopupCount(eBEGINNERPOPUP_TYPE type) const;
    /// Adds one to a type 1..4; other types add nothing.
    void AddBeginnerPopupCount(eBEGINNERPOPUP_TYPE type);

    /// The live game scene (set by the game scene's init), or null.
    CSceneGame* getGameScene() const { return m_pGameScene; }
    void setGameScene(CSceneGame* scene) { m_pGameScene = scene; }
    /// The same pointer as an engine node (the scene manager clears it when it removes that scene).
    void setGameSceneLayer(gfx::Node* layer);
    gfx::Node* getGameSceneLayer() const;

    /// The client seat of the game's first player (-1 before the order draw).
    int getFirstTurnPNum() const { return m_nFirstTurnPNum; }
    void setFirstTurnPNum(int seat) { m_nFirstTurnPNum = seat; }
    /// The single-player result body (61 bytes) of the last single game.
    const uint8_t* getSingleResult() const { return m_singleResult; }
    void setSingleResult(const void* body, size_t size);

    int32_t getPerGameValue(int index) const { return index >= 0 && index < 4 ? m_nPerGameValues[index] : 0; }
    std::vector<int32_t>& getPerGameList() { return m_vecPerGame; }

private:
    CSceneGame* m_pGameScene = nullptr;        ///< the live game scene, not owned
    ROOMINFO m_prevRoomInfo;                   ///< the room record at game over
    int32_t m_nPrevMyServerPNum = -1;          ///< the own server seat at game over, -1 cleared
    int32_t m_nBeginnerPopupCount[BEGINNERPOPUP_TYPE_COUNT] = {0, 0, 0, 0, 0};  ///< by type
    int32_t m_nPerGameValues[4] = {0, 0, 0, 0};  ///< cleared with the counts
    std::vector<int32_t> m_vecPerGame;           ///< per-game list, emptied at each clear (capacity kept)
    int32_t m_nFirstTurnPNum = -1;               ///< the first player's client seat, -1 none
    uint8_t m_singleResult[61] = {};             ///< the last single-player result body
};
