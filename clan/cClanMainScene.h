// @file The clan main scene: the clan lobby page and the handling of the main clan answers in every scene.
#pragma once

#include <cstdint>

#include "core/SceneFactory.h"
#include "core/cLifeToken.h"
#include "core/cSceneBase.h"

class cClanLobby;
class cClanInfoMeLayer;
class cClanInfoMePopup;

namespace gfx {
class Node;
}  // namespace gfx

/// Scene SCENE_CLANMAIN (31): the layer of the engine scene that `scene()` makes, child tag 6. Its view is the
/// background and the clan lobby; everything else opens as popups over it.
///
/// Made once by the scene manager's registry and owned by its engine scene. Every received message reaches
/// `OnReceive` whether the scene is shown or not: it keeps `cClanManager` current for the answers 25134 to
/// 25190 and refreshes the clan popups of the current scene (638 creation, 639 own clan, 640 other clan,
/// 641 clan box, 642 search) when they are open.
///
/// Points of attention:
/// - A body that is short, or whose count needs more elements than it holds, is dropped with no change.
/// - The clan home effects act only while scene 32 is current; the lobby exists only while this scene is shown.
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
/// - Main thread only.
class cClanMainScene : public cSceneBase {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    ORVITH_SCENE_FACTORIES(cClanMainScene, SCENE_CLANMAIN);

    static constexpr int kTagCreatePopup = 638;
    static constexpr int kTagSearchPopup = 642;

    // --- scene hooks ---
    /// The base frame of "spr/bg2.q7spr" scene "bg", then a new clan lobby.
    void StartScene() override;
    /// Removes the lobby, then the base end.
    void EndScene() override;
    /// Removes every popup of the scene and stops the layer's actions.
    void ReconnectAfterProcess() override;
    /// Back key: a popup takes it, else the play bar hides, else the previous scene (the lobby by default).
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void OnReceive(char* message, int id, int length) override;
    void refresh(eVantorDataType, void*) override {}

    /// The lobby shown (null while the scene is not shown).
    cClanLobby* getLobby() const { return m_lobby; }
    /// Rebuilds the invitation tab when the lobby's list shows it.
    void RefreshClanInviteList();
    /// Command of the "joined" box: the chat counts as seen, then the own clan home.
    void onFamilyJoinSuccess(gfx::Node* node, void* data);

protected:
    cClanMainScene() = default;

private:
    // Answers, named after their messages; each takes the whole message.
    void OnFAM_SEARCH_LIST(char* message, int length);
    void OnFAM_INFO(char* message, int length);
    void OnFAM_MEMBER_LIST(char* message, int length);
    void OnFAM_CREATE(char* message, int length);
    void OnFAM_JOIN(char* message, int length);
    void OnFAM_LEAVE(char* message, int length, bool left);
    void OnFAM_JOIN_ANS_LIST(char* message, int length);
    void OnFAM_KICK(char* message, int length);
    void OnFAM_MEMBER_ADD_LIST(char* message, int length);
    void OnFAM_MEMBER_REMOVE_LIST(char* message, int length);
    void OnFAM_NOTI(char* message, int length);
    void OnFAM_MY_INFO(char* message, int length);
    void OnFAM_MEMBER_GRADE_LIST(char* message, int length);
    void OnFAMILY_INVITE(char* message, int length);
    void OnFAMILY_INVITE_NOTI(char* message, int length);
    void OnFAMILY_INVITE_LIST(char* message, int length);
    void OnFAMILY_INVITE_REFUSAL(char* message, int length);
    void OnFAM_GOLDEN_KEY_RESULT(char* message, int length);

    cClanLobby* m_lobby = nullptr;  ///< child while the scene is shown, owned by this layer
};
