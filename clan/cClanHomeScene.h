// @file The clan home scene: its screen and top bar, entering and leaving the home, the home answers, the
// clan chat list and the item-support answers (these last two in every scene), and the avatars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ClientTagCodes.h"
#include "core/SceneFactory.h"
#include "core/cSceneBase.h"
#include "net/MsgWireRecords.h"
#include "ui/CCQ7UILayerEx.h"

class cClanPlayer;
class cClanHomeBackground;
class cClanChatViewer;
class cClanChatOptionWidget;
class cClanDonateStateUi;
class cClanChestWidget;
struct stFAMILY_CHAT_LIST_DATA;

namespace gfx {
class Node;
}  // namespace gfx

/// Node tags of the clan home beyond the shared tag table: an avatar is 2000 + slot; the emoticon picker is the
/// table's emoji widget.
constexpr int tagClanHomePlayerBase = 2000;
constexpr int tagClanEmoticonWidget = tagClanEmojiWidget;

/// The top bar of the clan home ("top" of "spr/clan_room.q7spr"): the shown clan's emblem, name, ranking
/// score and the members present. Made by `node()` (autoreleased, null when the scene does not load).
class cClanTopUi : public CCQ7UILayerEx {
public:
    static cClanTopUi* node();
    bool init() override;
    /// Copies the record and shows it.
    void setData(const stFAMILY_INFO& info);
    /// "<text>member": the avatars of the home list (at least 1) of the own clan's member count.
    void updateConnectedMemberCount();
    void onTopCommand(gfx::Node* node, void* command);

protected:
    cClanTopUi();

private:
    bool m_building = false;
    stFAMILY_INFO m_info;  ///< the shown clan (zeroed at construction)
};

/// Scene SCENE_CLANHOME (32): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene. Every received message reaches
/// `OnReceive` whether the scene is shown or not: the home answers (25136, 25146-25149) and the request and
/// donate answers (25205, 25206) act only while it is the current scene; the chat list (25150), the status
/// (25204), the receive result (25207) and the dashboard (25208) keep the clan state current in every scene.
///
/// Points of attention:
/// - A short or over-counted body is dropped with no change.
/// - The own move request locks further taps until the own avatar arrived, any 25148 for the own uid
///   arrives, a reconnect, or 5 s (engine clock) passed.
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
/// - Main thread only.
class cClanHomeScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cClanHomeScene, SCENE_CLANHOME);
    ~cClanHomeScene() override;

    static constexpr const char* kFile = "spr/clan_room.q7spr";
    /// Seconds after which an unanswered own move request frees the taps again.
    static constexpr float kMoveReadyTimeout = 5.0f;

    /// The clan home when it is the current scene, else null.
    static cClanHomeScene* getShown();

    // --- scene hooks ---
    void onEnterTransitionDidFinish() override;
    void StartScene() override;
    void EndScene() override;
    void ReconnectAfterProcess() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void OnReceive(char* message, int id, int length) override;
    /// Notices 12, 13 and 14 with a record show the mailbox receive end effect; others nothing.
    void refresh(eVantorDataType type, void* data) override;
    void onCommand(gfx::Node* node, void* command);

    // --- home state ---
    /// A room is held while the clan home is shown (created, entered or observed there): no exit request.
    bool getHoldRoom() const { return m_holdRoom; }
    void setHoldRoom(bool hold) { m_holdRoom = hold; }
    void enterClanHome(bool unused);
    void exitClanHome(bool unused);
    void setHomeFamID(int64_t famID) { m_homeFamID = famID; }
    int64_t getHomeFamID() const { return m_homeFamID; }
    void setFamilyInfo(const stFAMILY_INFO& info) { m_homeFamilyInfo = info; }
    const stFAMILY_INFO& getHomeFamilyInfo() const { return m_homeFamilyInfo; }
    /// Server time in milliseconds of the last entry.
    int64_t getHomeEnterTime() const { return m_homeEnterTime; }
    void updateFamilyHomeEnterTime();
    /// The saved position when both values are set, else a random one within options 30..33.
    gfx::Vec2 getHomeEnterPlayerPosition() const;
    void updateFamilyStatsUI();
    void updateItemSupportEvent();
    void updateEventChest();
    void updateCoppa();
    void OnInventoryValueChanged(const std::vector<int>& itemIds);

    // --- item support ---
    /// The item-support error box for the listed codes (1300..1303, 1310, 1311, 1320..1323, 1330); other codes
    /// show nothing.
    static void showErrorMessage(int code);
    /// A failed request (25205) or donation (25206): `showErrorMessage` for a listed code, else the clan
    /// error box, so the player always hears of it.
    static void showSupportFailure(int code);
    void startReceiveItemEffect(bool withButtonEffect);
    void openReceiveItemEffect();

    // --- avatars ---
    cClanPlayer* getPlayerByUID(int64_t uid) const;
    void erasePlayerByUID(int64_t uid);
    void pushPlayer(cClanPlayer* player) { m_players.push_back(player); }
    const std::vector<cClanPlayer*>& getPlayers() const { return m_players; }
    /// Lowest free slot 1..option 13; -1 when all are used or the characters layer is missing.
    int getEmptyFamilyPlayerIndex() const;
    static int getHomePlayerTag(int slot) { return tagClanHomePlayerBase + slot; }
    void enterFamilyPlayer(stFAM_HOME_PLAYER_INFO info, bool withEffect);
    void updateFamilyHomePlayer();
    void exitFamilyPlayer(int64_t uid);
    void startMove(cClanPlayer* player);
    void playExitEffect(cClanPlayer* player);
    void showFamilyHomePlayerChatBalloon(const stFAMILY_CHAT_LIST_DATA& entry);
    void onActivePlayerName(bool show);
    void onActiveOtherPlayerName(bool show);
    /// The floor offset of the background (0 without one).
    int getFloorOffset() const;

    // --- parts (null while not shown) ---
    CCQ7UILayerEx* getUILayer() override { return m_uiLayer; }
    gfx::Node* getBackgroundLayer() const { return m_backgroundLayer; }
    gfx::Node* getCharactersLayer() const { return m_charactersLayer; }
    gfx::Node* getMessageLayer() const { return m_messageLayer; }
    cClanHomeBackground* getBackground() const { return m_background; }
    cClanChatViewer* getChatViewer() const { return m_chatViewer; }
    cClanChatOptionWidget* getChatOptionWidget() const { return m_chatOptionWidget; }
    cClanTopUi* getTopUi() const { return m_topUi; }
    cClanDonateStateUi* getDonateStateUi() const { return m_donateStateUi; }
    cClanChestWidget* getChestWidget() const { return m_chestWidget; }

    // Answers, named after their messages; each takes the whole message.
    void OnFAM_INFO(char* message, int length);
    void OnFAM_MEMBER_COLOR(char* message, int length);
    void OnFAM_HOME_ENTER_LIST(char* message, int length);
    void OnFAM_HOME_MOVE(char* message, int length);
    void OnFAM_HOME_EXIT_LIST(char* message, int length);
    void OnFAM_CHAT_LIST(char* message, int length);
    void OnFAM_ITEM_SUPPORT_STATUS(char* message, int length);
    void OnFAM_ITEM_SUPPORT_REQUEST_RESULT(char* message, int length);
    void OnFAM_ITEM_SUPPORT_DONATE_RESULT(char* message, int length);
    void OnFAM_ITEM_SUPPORT_RECEIVE_RESULT(char* message, int length);
    void OnFAM_ITEM_SUPPORT_DASHBOARD_MESSAGE(char* message, int length);

protected:
    cClanHomeScene();

private:
    void forgetParts();
    void onMoveVanishingEffectFinished(gfx::Node* layer);
    void onMoveAppearEffectFinished(gfx::Node* layer);

    CCQ7UILayerEx* m_uiLayer = nullptr;        ///< child 654 while shown
    gfx::Node* m_backgroundLayer = nullptr;
    gfx::Node* m_charactersLayer = nullptr;
    gfx::Node* m_messageLayer = nullptr;
    gfx::Node* m_hudLayer = nullptr;
    cClanHomeBackground* m_background = nullptr;
    cClanChatOptionWidget* m_chatOptionWidget = nullptr;
    cClanChatViewer* m_chatViewer = nullptr;
    cClanTopUi* m_topUi = nullptr;
    cClanChestWidget* m_chestWidget = nullptr;
    cClanDonateStateUi* m_donateStateUi = nullptr;
    std::vector<cClanPlayer*> m_players;       ///< avatars in order of creation (owned by their parents)
    int64_t m_homeFamID = 0;
    stFAMILY_INFO m_homeFamilyInfo;
    int64_t m_homeEnterTime = 0;
    bool m_holdRoom = false;                   ///< a room is held (the server took the player out)
};
