// @file What the code below the feature folders asks of play entry, the room and the ranking scene.
#pragma once

#include <cstdint>
#include <string>

#include "core/SceneTypes.h"
#include "core/cServiceLink.h"

class cSceneBase;

class NeutralRoomServices;

/// Play entry, the room and the ranking scene as the application core and the utilities reach them (room/ links
/// the implementation; `RoomServices()`). Each operation is the call of the same name of the class it names.
///
/// Points of attention:
/// - Main thread only.
class IRoomServices {
public:
    using Neutral = NeutralRoomServices;  ///< the link's default

    virtual ~IRoomServices() = default;

    /// Leaves the room towards the scene (`cRoomScene::setOutRoom`).
    virtual void setOutRoom(SCENE target) = 0;
    virtual bool GameNotReadyStateMessageProcess() = 0;
    /// The room scene, when the layer is one, shows the user's new picture.
    virtual void UpdateUserPicture(cSceneBase* layer, const std::string& uid, const std::string& picture) = 0;
    /// The ranking scene's tab (`cRankScene::getTabState`) when the layer is that scene, else 0.
    virtual int getRankTabState(cSceneBase* layer) = 0;
    /// The in-game tutorial the match mode reserved for the lobby (`cMatchModeScene::s_iReserveDotoInGameTutorial`).
    virtual int getReservedInGameTutorial() = 0;
    virtual void setReservedInGameTutorial(int tutorial) = 0;
    /// The play bar's game with a friend (`cPlayBar::OnCommandWithFriend`).
    virtual void OnCommandWithFriend(int64_t uid, int inviteType, int gameType, int maxUser) = 0;
};

/// The answers without room/ (the link's default): nothing done, false, 0, -1 for no reservation.
class NeutralRoomServices : public IRoomServices {
public:
    void setOutRoom(SCENE /*target*/) override {}
    bool GameNotReadyStateMessageProcess() override { return false; }
    void UpdateUserPicture(cSceneBase* /*layer*/, const std::string& /*uid*/,
                           const std::string& /*picture*/) override {}
    int getRankTabState(cSceneBase* /*layer*/) override { return 0; }
    int getReservedInGameTutorial() override { return -1; }
    void setReservedInGameTutorial(int /*tutorial*/) override {}
    void OnCommandWithFriend(int64_t /*uid*/, int /*inviteType*/, int /*gameType*/, int /*maxUser*/) override {}
};

/// The room services linked by room/ (the neutral ones without it).
inline IRoomServices& RoomServices() { return cServiceLink<IRoomServices>::get(); }
