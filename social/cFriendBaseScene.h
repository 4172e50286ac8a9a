// @file The friends scene (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_FRIENDBASE (the friends scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (friends, hearts, search and recommendations) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cFriendBaseScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cFriendBaseScene, SCENE_FRIENDBASE);

    // Not wired yet: will be the shown friends tab; 0 for now.
    virtual int getState() { return m_state; }

    // Not wired yet: will switch the shown friends tab; stored for now.
    virtual void setState(int state) { m_state = state; }

    // Not wired yet: will show or hide the friend-request mark "<_scene>new2" (hidden: also remove child 5 of
    // "<_layer>new3_1"); keeps the flag for now.
    void setRequestNewMark(bool shown) { m_requestNewMark = shown; }
    bool getRequestNewMark() const { return m_requestNewMark; }

    // Not wired yet: will play the reward effect of a friends direct reward; records the call for now.
    void DirectGetEffectForGoodsFriendBaseScene();
    // Not wired yet: will go on after the friends reward effect; records the call for now.
    void DirectGetProcFriendBaseScene(gfx::Node* sender);
    // Not wired yet: will forget when the lists were fetched, so the next update asks again; records the call.
    void ResetRefreshTime();
    // Not wired yet: will rebuild the friend lists from the social data; records the call for now.
    void UpdateFriendScene();
    // Not wired yet: will redraw the friend lists after a presence answer; records
    // "cFriendBaseScene::Receive_LOGIN_FRIENDINFO(changed)" for now.
    void Receive_LOGIN_FRIENDINFO(bool changed);
    // Not wired yet: will redraw the bookmarked-friend list after a presence answer; records
    // "cFriendBaseScene::Receive_LOGIN_BOOKMARKFRIENDINFO(changed)" for now.
    void Receive_LOGIN_BOOKMARKFRIENDINFO(bool changed);

protected:
    cFriendBaseScene() = default;

private:
    int m_state = 0;  ///< shown friends tab
    bool m_requestNewMark = false;  ///< the friend-request mark is shown
};
