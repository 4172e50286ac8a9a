// @file The room scene and the client side of the room protocol.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"
#include "room/RoomCodes.h"
#include "room/cUserSlotDelegate.h"

namespace gfx {
class Node;
}  // namespace gfx
class cInGameLoadingScene;
class cModeSetting;
class cPlayersSetting;
class cRoomFriendListPopup;

/// How the next room is entered (the global state's m_eEnterRoomType).
enum ENTER_ROOM_TYPE : uint32_t {
    ENTER_ROOM_NORMAL = 0,
    ENTER_ROOM_WITH_FRIEND = 1,
    ENTER_ROOM_FRIEND_SELECT = 2,
};

/// Scene SCENE_ROOM (the waiting room) and the controller of the room protocol: its `OnReceive` runs for
/// every received message whatever scene is shown, keeps the room state of `cRoom` and `cGlobal` current and
/// opens the scenes and popups the answers lead to.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
/// - Every handler drops a body shorter than it reads (nothing changed).
/// - Server seats are translated to client seats with `cRoom::GetPNum_ByServPN`; messages for seats or
///   users that are not present are ignored.
/// - Main thread only.
class cRoomScene : public cSceneBase, public cUserSlotDelegate {
public:
    ORVITH_SCENE_FACTORIES(cRoomScene, SCENE_ROOM);

    /// Delay key of the shared command delay.
    static constexpr int kCommandDelayKey = 10009;

    /// The invitation-event guide was shown once in this process.
    static bool inviteEvent_Oncepopup;
    /// The result-return flag: the result scene lets the out-room answer leave it (set by the result side,
    /// cleared by the out-room and observer-leave answers).
    static bool getResultReturn() { return s_resultReturn; }
    static void setResultReturn(bool on) { s_resultReturn = on; }

    // --- scene life cycle ---
    /// Clears the friend times and flags and the room UI pointers.
    bool init() override;
    void StartScene() override;
    void EndScene() override;
    void ReconnectAfterProcess() override;
    void OnReceive(char* data, int id, int length) override;
    /// The popup layer's chat layer (tagRoom_RoomChat), or null.
    cChatUiLayer* getChatLayerUI() override;

    void onEnterTransitionDidFinish() override;
    /// Back (6): the base handling, else a visible chat closes, else the top bar's back command.
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    // --- the screen ---
    void buildRoomUI();
    void buildChatPopup();
    void removeRoomChildByTag();
    void clearRoomUI();
    void initRoomUI();
    /// Prepares the room choices when the scene is entered.
    void initForStart();
    /// The guides queued after entering (card level, seed tickets, invitation guides).
    void EnterDidFinishSub();
    void UpdateRoomProperty(bool withMode);
    /// `UpdateRoomProperty(false)` and the scene refresh with 17 (scene 8 only).
    void UpdateInfo();
    void UpdateFriendPlayTicket() {}
    void UpdateRoomScene();
    void updateChannelName();
    cModeSetting* GetModeSetting() const { return m_modeSetting; }
    cPlayersSetting* GetPlayersSetting() const { return m_playersSetting; }
    gfx::Node* GetRoomLayer() const { return m_roomLayer; }
    void refresh(eVantorDataType kind, void* data) override;
    using cSceneBase::refresh;
    /// Replaces the tooltip (tagRoom_ToolTip) by one with the text, closed after the seconds.
    void showToolTip(const char* text, float seconds);
    void closeToolTip();
    /// The invitation choice (the event variant while term event 142 runs), tagMatchMode_InviteFriendPopup.
    void showInviteSelectPopup();
    /// Sends the invitation held by the enter-room information, with the tooltip "mg5774".
    void sendInviteForSelectFriend();
    void SetInviteFriendEventBalloon();
    int onscriptCommandMessage(const char*, int, int) override { return 0; }

    // --- operations other screens call ---
    /// Sends 9005 for a friend room built from the room choices; at most once per scene visit.
    void createRoom();
    /// Sends 10032 with the room's (in a room) or the chosen (outside) values and the marked items.
    void sendInstanceItem();
    /// Called when the game starts: heart charge time, currency refresh, removes `node`, scene 9.
    void StartGame(gfx::Node* node);
    /// In a room the select-friend invitation; outside `createRoom`.
    void friendInviteForSelectFriend();
    /// The empty slot's operation: in a room the invitation choice; outside `createRoom`.
    void inviteFriend() override;
    /// Hands a chat line to the players panel.
    void SetChatMsg(int64_t uid, const char* text);
    /// SetChatMsg; true.
    bool showChatMessage(int64_t uid, const char* text) override {
        SetChatMsg(uid, text);
        return true;
    }
    bool isRoomRequested() const { return m_roomRequested; }

    /// Leaves the room towards `target`: outside a room or in story mode the change happens at once;
    /// otherwise a ready guest cancels first, 15087 (observer) or 9007 is sent and the change waits for the
    /// answer.
    static void setOutRoom(SCENE target);
    /// True outside the room scene; in it false while the command delay of tag 10009 runs on the current
    /// scene, false after the notice "s6356" while the player is marked ready, else true.
    static bool GameNotReadyStateMessageProcess();
    /// The room scene of the registry, or null.
    static cRoomScene* get();

    /// Forwarded by the scene manager while scene 8 is shown; no action.
    void UpdateUserPicture(const std::string& uid, const std::string& picture);
    /// The lobby's result-code handler: the mode panel's balloon (no action there).
    void SetBalloonMessageForRC(int code);

    // --- friend presence and observing ---
    /// Seconds the held friend list is shown before it is asked again, and the window of one request.
    static constexpr int kFriendRefreshSeconds = 10;
    static constexpr int kFriendRequestSeconds = 60;
    /// Opens the room friend list, asking the server first (13028) when the held list is due.
    void showFriendListPopup();
    /// The popup layer's room friend list (tagRoom_FriendListPopup), or null.
    cRoomFriendListPopup* getFriendListPopup();
    void updateFriendListPopup();
    /// The server time has reached the friend-list refresh time.
    bool checkCanRefreshFriend();
    /// The map download answer while entering an observed game: scene 9 after 0.001 s, or 15087.
    void _sendObserveGameStartMessage(bool ok);
    int64_t getFriendRefreshTime() const { return m_friendRefreshTime; }
    int64_t getFriendRequestTime() const { return m_friendRequestTime; }
    /// The automatic refresh time of the friend status (server seconds), moved by the room friend list.
    void setFriendRequestTime(int64_t seconds) { m_friendRequestTime = seconds; }
    bool getFriendListAsked() const { return m_friendListAsked; }
    bool getFriendListChanged() const { return m_friendListChanged; }

    void OnSC_LOGIN_FRIENDINFO(char* data, int length);
    void OnSC_LOGIN_BOOKMARKFRIENDINFO(char* data, int length);
    void OnSC_ACCEPT_ENTER_OBSERVE_ROOM(char* data, int length);
    void OnSC_FAIL_ENTER_OBSERVE_ROOM(char* data, int length);
    void OnSC_JOIN_OBSERVE_ROOM(char* data, int length);
    void OnSC_ACCEPT_LEAVE_OBSERVE_ROOM(char* data, int length);
    void OnSC_OBSERVER_LIST_IN_ROOM(char* data, int length);

    // --- handlers (body: the whole message as received) ---
    void OnSC_LOGIN_ACCEPTED(char* data, int length);
    void OnSC_ACCEPT_ENTERCHAN(char* data, int length);
    void OnSC_ACCEPT_CREATEROOM(char* data, int length);
    void OnSC_ACCEPT_ENTERROOM(char* data, int length);
    void OnSC_ACCEPT_OUTROOM(char* data, int length);
    void OnSC_BUY_TARNEL_ITEM_GOLD_CARD(char* data, int length);
    void OnSC_BUY_TARNEL_ITEM_FRIEND_TICKET(char* data, int length);
    void OnSC_FRIEND_MATCH(char* data, int length);
    void OnSC_SLOT_CHANGE(char* data, int length);
    void OnSC_STARTINFO(char* data, int length);
    void OnSC_CHAT_REPORT(char* data, int length);
    void OnSC_CHANGE_MAP(char* data, int length);
    void OnSC_GARA_START(char* data, int length);
    void OnSC_SET_INSTANCE_ITEM(char* data, int length);
    void OnSC_REQUEST_RECOMMAND_MAP(char* data, int length);
    void OnSC_SELECT_TEAM(char* data, int length);
    void OnSC_READY(char* data, int length);
    void OnSC_AUTO_MATCH_ROOM_INFO(char* data, int length);
    void OnSC_USEROUTROOM(char* data, int length);
    void OnSC_CHANGEROOMMASTER(char* data, int length);
    void OnSC_USERENTERROOM(char* data, int length);
    void OnSC_GAMEOVERRESULT(char* data, int length);
    void OnSC_INSERT_AUTO_MATCH_ROOM(char* data, int length);
    void OnSC_ROOM_LOADING_FLAG(char* data, int length);
    void OnSC_UPDATE_ROOM_USERINFO(char* data, int length);
    void OnSC_REUSED_ROOM(char* data, int length);
    /// 17012 and 18029: no action (18029 reads only the header).
    void OnSC_RESULT_AUTO_MATCH(char* data, int length);
    void OnSC_TIMEOUT(char* data, int length);
    /// Set by `StartGame` (a second start is ignored); cleared by the game scene's start and by entering scene 8.
    void setStartGameGuard(bool on) override { m_startGameGuard = on; }
    bool getStartGameGuard() const { return m_startGameGuard; }
    /// The room's cube flag: the cube handler clears it when a queued cube ends.
    void setCubeFlag(uint8_t flag) { m_cubeFlag = flag; }
    uint8_t getCubeFlag() const { return m_cubeFlag; }

protected:
    cRoomScene() = default;
    static bool s_resultReturn;

private:
    /// Refreshes the current scene with the data kind (the room scene and its panels when shown).
    void refreshKind(int kind);
    /// The invitation pending from the friend flow, else the invitation choice popup.
    void sendInviteOrOpenChoice();
    /// Friend and bookmarked-friend names from the seats of a room block.
    void refreshFriendNames(const char* nick, int64_t uid);
    /// Outside a room: clears the seats (keeping mine) and the observing state.
    void clearSeatsAndObserving(bool keepMine);

    /// The matching and loading scene of the registry, or null.
    static cInGameLoadingScene* loadingScene();

    /// Clears the friend-list times and flags.
    void clearFriendTimes();
    /// Takes the room chat input out of typing mode.
    void endChatTyping();
    /// Marks a shown clan home as holding a room or not; unmarking lets it enter again.
    void markClanHome(bool holdsRoom);

    gfx::Node* m_roomLayer = nullptr;             ///< the room layer, owned by the scene
    cPlayersSetting* m_playersSetting = nullptr;  ///< owned by its control
    cModeSetting* m_modeSetting = nullptr;        ///< owned by its control
    bool m_roomRequested = false;  ///< a create request was sent in this scene visit
    int64_t m_friendRefreshTime = 0;  ///< server seconds before which the held friend list is shown
    int64_t m_friendRequestTime = 0;  ///< server seconds until which the last presence request counts
    bool m_friendListAsked = false;   ///< the presence answer opens the friend list
    bool m_friendListChanged = false; ///< a presence answer changed a friend's state
    bool m_startGameGuard = false;  ///< a game start was requested
    uint8_t m_cubeFlag = 0;         ///< cleared when a queued cube ends
};
