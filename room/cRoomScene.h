// @file The room scene (so far only its scene factories).
#pragma once

#include <string>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_ROOM (the room scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the room protocol and its panels) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cRoomScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cRoomScene, SCENE_ROOM);

    // Not wired yet: will leave the room (ready cancelled first, leave-observe or leave-room request)
    // and record the target for the room scene's exit; outside a room or in story mode it changes to
    // the target at once. For now: the change at once outside a room or in story mode, else the
    // target is recorded (getOutRoomTargetForTest).
    static void setOutRoom(SCENE target);
    static int getOutRoomTargetForTest();
    /// True outside the room scene; in it false while the command delay of tag 10009 runs on the current
    /// scene, false after the notice "s6356" while the player is marked ready, else true.
    static bool GameNotReadyStateMessageProcess();
    // Not wired yet: will show a member's profile picture in the room; records the call for now.
    void UpdateUserPicture(const std::string& uid, const std::string& picture);
    static void resetOutRoomForTest();
    // Not wired yet: will show the result code's balloon on the mode-setting panel when the room has one;
    // records the call ("cRoomScene::SetBalloonMessageForRC(code)") for now.
    void SetBalloonMessageForRC(int code);

    // Not wired yet: will add a chat line of a room member to the room's chat; records the call
    // ("cRoomScene::SetChatMsg(uid,text length)") for now.
    void SetChatMsg(long long uid, const char* text);
    // Not wired yet: will guard the room's game start against a second request; a plain flag for now.
    void setStartGameGuard(bool on) { m_startGameGuard = on; }
    bool getStartGameGuard() const { return m_startGameGuard; }

protected:
    cRoomScene() = default;

    bool m_startGameGuard = false;  ///< a game start was requested
};
