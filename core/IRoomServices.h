// @file What the code below the feature folders asks of play entry, the room and the ranking scene.
#pragma once

#include <cstdint>
#include <string>

#include "core/SceneTypes.h"
#include "core/cServiceLink.h"

class cSceneBase;

/// Play entry, the room and the ranking scene as the application core and the utilities reach them (room/ links
/// the implementation; `RoomServices()`). Each operation is the call of the same name of the class it names.
///
/// What always holds: these answers are the neutral ones (nothing done, false, 0, -1 for no reservation).
///
/// Points of attention:
/// - Main thread only.
class IRoomServices {
public:
    virtual ~IRoomServices() = default;

    /// Leaves the room towards the scene (`cRoomScene::setOutRoom`).
    virtual void setOutRoom(SCENE /*target*/) {}
    virtual bool GameNotReadyStateMessageProcess() { return false; }
    /// The room scene, when the layer is one, shows the user's new picture.
    virtual void UpdateUserPicture(cSceneBase* /*layer*/, const std::string& /*uid*/, const std::string& /*picture*/) {}
    /// The ranking scene's tab (`cRankScene::getTabState`) when the layer is that scene, else 0.
    virtual int getRankTabState(cSceneBase* /*layer*/) { return 0; }
    /// The in-game tutorial the match mode reserved for the lobby (`cMatchModeScene::s_iReserveDotoInGameTutorial`).
    virtual int getReservedInGameTutorial() { return -1; }
    virtual void setReservedInGameTutorial(int /*tutorial*/) {}
    /// The play bar's game with a friend (`cPlayBar::OnCommandWithFriend`).
    virtual void OnCommandWithFriend(int64_t /*uid*/, int /*inviteType*/, int /*gameType*/, int /*maxUser*/) {}
};

/// The room services linked by room/ (the neutral ones without it).
inline IRoomServices& RoomServices() { return cServiceLink<IRoomServices>::get(); }
