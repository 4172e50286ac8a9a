// @file Story mode's local room (only what the manager and the story events call exist yet).
#pragma once

#include "data/cRoom.h"
#include "story/CBoardProcessClient.h"

namespace STORYMODE {

/// The local room of a story game: one player and up to three computer players, held by the local
/// channel; it holds the local turn engine. Only the members the story manager, the relay and the story
/// events call exist yet; the room itself comes with the local server.
///
/// Points of attention:
/// - Main thread only.
class CRoomClient {
public:
    CBoardProcessClient* GetBoardProcessClient() { return &m_board; }
    /// The room record (turn limit and turns left, map kind, seed).
    ROOMINFO* GetRoomInfo() { return &m_roomInfo; }

    // Not wired yet: will seat the player and the computer players of the stage being played and make the
    // room active (it stays inactive without player info, base or sub-info record, or a seat for a computer
    // player); for now it becomes active unless refusePrepare was set, and counts the calls.
    void StartGamePrepare();
    bool IsActive() const { return m_active; }
    int getPrepareCountForTest() const { return m_prepareCount; }
    void refusePrepareForTest(bool refuse) { m_refusePrepare = refuse; }

    // Not wired yet: will send the stage-end report (message 10036) to the game server; counts for now.
    void SendGameEndPacket() { ++m_gameEndPackets; }
    int getGameEndPacketCountForTest() const { return m_gameEndPackets; }

    // Not wired yet: will end the local game as lost; counts for now.
    void DotoGameFail() { ++m_gameFails; }
    int getGameFailCountForTest() const { return m_gameFails; }
    // Not wired yet: will be the EFinishType of the finished local game; 0 until the room ends games.
    int GetFinishType() const { return m_finishType; }

    // Not wired yet: will be the open-night flag of the theme-park board; the value set below for now.
    bool IsThemeParkOpenNight() const { return m_openNight; }
    void SetThemeParkOpenNight(bool on) { m_openNight = on; }

private:
    CBoardProcessClient m_board;  ///< the local turn engine
    ROOMINFO m_roomInfo{};        ///< the room record
    bool m_active = false;        ///< a game is prepared or running
    bool m_refusePrepare = false; ///< StartGamePrepare leaves the room inactive
    bool m_openNight = false;     ///< open night on the theme-park board
    int m_prepareCount = 0;       ///< StartGamePrepare calls
    int m_gameEndPackets = 0;     ///< SendGameEndPacket calls
    int m_gameFails = 0;          ///< DotoGameFail calls
    int m_finishType = 0;         ///< finish type of the ended game
};

}  // namespace STORYMODE
