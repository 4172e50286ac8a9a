// @file The room scene: the client side of the room protocol and the scene's life cycle.
#include "room/cRoomScene.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cPreLoadManager.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/cChatUiLayer.h"
#include "ingame/scene/cInGameLoadingScene.h"
#include "ui/CTextField.h"
#include "ui/cNavigationSystem.h"
#include "core/cSceneManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "data/cRoom.h"
#include "net/CCommMsg.h"
#include "net/cNet.h"
#include "room/cPlayBar.h"
#include "room/cPlayPopup.h"
#include "room/RoomSceneSupport.h"
#include "room/cModeSetting.h"
#include "room/cPlayersSetting.h"
#include "room/cReadyPopup.h"
#include "room/cRoomBuyItemBalloon.h"
#include "rules/RoomRequests.h"
#include "core/cSoundManager.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "platform/BluetoothScanPop.h"
#include "text/RandomValue.h"
#include "story/STORYMODE.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

// Runs the client side of a multiplayer room: it sends room requests, applies the server's replies
// and moves between scenes. OnReceive picks a handler by packet id; handlers that use packet data
// read it through Body and stop if body.ok() fails, before changing shared state in room(), info()
// and global(). Entering and leaving take two steps: a request is sent first, and the matching
// accept handler later does the real work, using targets stored in global(). Server seat numbers
// are turned into client seats, where the local player has seat 0, before player records are
// touched.
bool cRoomScene::inviteEvent_Oncepopup = false;
bool cRoomScene::s_resultReturn = false;

using namespace roomscene;

namespace {

/// Every other seated player (client seats 1 to 3) is ready.
bool othersReady() {
    for (int seat = 1; seat < 4; ++seat) {
        // Empty seats are skipped, so the result is also true when nobody else is seated.
        // OnSC_READY therefore applies its own head count to rooms that are not quick matches.
        if (!room()->checkPlayerUserID(seat)) continue;
        cPlayer* player = room()->GetPlayerInfo(seat);
        if (player && player->Ps.cReadyState != READY_STATE_READY) return false;
    }
    return true;
}
// Counts occupied seats including the local player's seat 0. It looks at the seats themselves and
// not at info()->NowUserNum, which the enter and leave handlers adjust separately.
int seatedCount() {
    int count = 0;
    for (int seat = 0; seat < 4; ++seat) count += room()->checkPlayerUserID(seat) ? 1 : 0;
    return count;
}
/// The client seat holding the user id; -1 when none.
int seatOf(int64_t uid) { return uid == 0 ? -1 : room()->GetPlayerPNum(uid); }

/// Help balloons of the scene share one tag.
constexpr int kHelpBalloonTag = 606;

/// The room choices of a beginner: free-for-all for two.
void beginnerChoices() { room()->setRoomInfo(0, 2); }

// Sends the request and changes nothing locally; seats, room record and scene are dealt with when
// OnSC_ACCEPT_OUTROOM arrives. Without a local player nothing is sent.
void sendLeave() {
    cPlayer* player = me();
    if (player) net()->SendCS_ASK_OUTROOM(info()->RoomNum, player->UI.UNum, player->getUserUid(), 0);
}

}  // namespace

cRoomScene* cRoomScene::get() {
    return scenes() ? dynamic_cast<cRoomScene*>(scenes()->GetSceneBase(SCENE_ROOM)) : nullptr;
}

// --- life cycle ---

void cRoomScene::StartScene() {
    // Both guards are cleared on entry, or a room request or game start from an earlier visit
    // would block createRoom and StartGame this time.
    m_roomRequested = false;
    m_startGameGuard = false;
    clearFriendTimes();
    buildBaseUI("spr/bg2.q7spr", "bg", true, true, true, nullptr);
    initForStart();
    clearRoomUI();
    buildRoomUI();
    buildChatPopup();
    // A scene entered while a room is still open must keep its seats, so leftovers are wiped only
    // outside a room. The local player's own record is kept.
    if (!room()->isInRoom()) clearSeatsAndObserving(true);
    // A pending game invitation asks for a room at once. This works because m_roomRequested was
    // cleared above; otherwise createRoom would return early.
    if (global()->getGameInviteUID() != 0) createRoom();
    UpdateInfo();
    if (scenes()) scenes()->HideKeyboard();
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance())
        sound->PlaySE(42 + static_cast<int>(RANDOM_VALUE::generate(0, 2)), false);
    global()->DeleteAllPrevScene();
}

void cRoomScene::EndScene() {
    removeChildByTag(kHelpBalloonTag);
    removeChildByTag(tagBookmark_Requestion);
    // Left set, this flag would make a later OnSC_ACCEPT_ENTERROOM for a private room open the
    // play popup as if an invitation had just been accepted.
    global()->setAcceptingInvite(false);
    global()->ClearEnterRoomFriendInfo();
    clearRoomUI();
    cSceneBase::EndScene();
}

void cRoomScene::ReconnectAfterProcess() {
    removePopup(tagRoom_FriendListPopup);
    // The reply to a request sent before the connection dropped may not come, so the guard is
    // released to let createRoom try again.
    m_roomRequested = false;
}

void cRoomScene::OnReceive(char* data, int id, int length) {
    using Handler = void (cRoomScene::*)(char*, int);
    struct Row {
        int id;
        Handler handler;
    };
    // Pairs a packet id with its member function. The search below is linear and stops at the
    // first match, so an id must appear once; an id that is not listed is ignored.
    static const Row kTable[] = {
        {16006, &cRoomScene::OnSC_LOGIN_ACCEPTED},
        {16008, &cRoomScene::OnSC_ACCEPT_ENTERCHAN},
        {16009, &cRoomScene::OnSC_ACCEPT_CREATEROOM},
        {16010, &cRoomScene::OnSC_ACCEPT_ENTERROOM},
        {16011, &cRoomScene::OnSC_ACCEPT_OUTROOM},
        {17003, &cRoomScene::OnSC_BUY_TARNEL_ITEM_GOLD_CARD},
        {17004, &cRoomScene::OnSC_BUY_TARNEL_ITEM_FRIEND_TICKET},
        {17012, &cRoomScene::OnSC_RESULT_AUTO_MATCH},
        {18000, &cRoomScene::OnSC_FRIEND_MATCH},
        {18001, &cRoomScene::OnSC_SLOT_CHANGE},
        {18020, &cRoomScene::OnSC_STARTINFO},
        {18021, &cRoomScene::OnSC_CHAT_REPORT},
        {18022, &cRoomScene::OnSC_CHANGE_MAP},
        {18027, &cRoomScene::OnSC_GARA_START},
        {18029, &cRoomScene::OnSC_TIMEOUT},
        {18043, &cRoomScene::OnSC_SET_INSTANCE_ITEM},
        {18044, &cRoomScene::OnSC_REQUEST_RECOMMAND_MAP},
        {19000, &cRoomScene::OnSC_SELECT_TEAM},
        {19001, &cRoomScene::OnSC_READY},
        {19002, &cRoomScene::OnSC_AUTO_MATCH_ROOM_INFO},
        {19004, &cRoomScene::OnSC_USEROUTROOM},
        {19005, &cRoomScene::OnSC_CHANGEROOMMASTER},
        {19006, &cRoomScene::OnSC_USERENTERROOM},
        {19010, &cRoomScene::OnSC_GAMEOVERRESULT},
        {20000, &cRoomScene::OnSC_INSERT_AUTO_MATCH_ROOM},
        {25065, &cRoomScene::OnSC_ROOM_LOADING_FLAG},
        {25103, &cRoomScene::OnSC_UPDATE_ROOM_USERINFO},
        {24000, &cRoomScene::OnSC_LOGIN_FRIENDINFO},
        {24001, &cRoomScene::OnSC_LOGIN_BOOKMARKFRIENDINFO},
        {25105, &cRoomScene::OnSC_REUSED_ROOM},
        {25181, &cRoomScene::OnSC_ACCEPT_ENTER_OBSERVE_ROOM},
        {25182, &cRoomScene::OnSC_FAIL_ENTER_OBSERVE_ROOM},
        {25183, &cRoomScene::OnSC_JOIN_OBSERVE_ROOM},
        {25184, &cRoomScene::OnSC_ACCEPT_LEAVE_OBSERVE_ROOM},
        {25185, &cRoomScene::OnSC_OBSERVER_LIST_IN_ROOM},
    };
    for (const Row& row : kTable) {
        if (row.id == id) {
            (this->*(row.handler))(data, length);
            return;
        }
    }
}

// --- operations ---

void cRoomScene::createRoom() {
    cPlayer* player = me();
    // The guard stops a double tap from requesting two rooms. It is released by StartScene,
    // ReconnectAfterProcess or OnSC_ACCEPT_OUTROOM.
    if (!player || m_roomRequested) return;
    // Value initialisation zeroes the record, so fields not filled in below go out as zero.
    ROOMINFO request{};
    request.UNum = player->UI.UNum;
    request.userUID = player->getUserUid();
    request.mapKind = room()->getSelectMapKind();
    request.cTeamFlag = static_cast<int8_t>(room()->getSelectGameType());
    request.MaxUserNum = static_cast<uint8_t>(room()->getSelectMaxUser());
    request.seedType = room()->getSelectSeedType();
    // A non-zero Secret makes OnSC_ACCEPT_CREATEROOM keep the player here to invite friends; with
    // zero it would go straight to the loading scene.
    request.Secret = 1;
    m_roomRequested = true;
    net()->SendCS_ASK_CREATEROOM(false, &request, 0, room()->isFriendlyMatch() ? 1 : 0);
}

void cRoomScene::sendInstanceItem() {
    cGlobal* g = global();
    // Inside a room the server's room record decides the values; outside one, the player's current
    // selection does.
    const bool inRoom = room()->isInRoom();
    const int seedType = inRoom ? info()->seedType : room()->getSelectSeedType();
    const int mapKind = inRoom ? info()->mapKind : room()->getSelectMapKind();
    const int gameType = inRoom ? info()->cTeamFlag : room()->getSelectGameType();
    const int maxUsers = inRoom ? info()->MaxUserNum : room()->getSelectMaxUser();
    // Seed type 0 plays without items: the shield goes out as 0 and the three other items as -1,
    // whatever is switched on in global().
    const bool items = seedType != 0;
    net()->SendCS_SET_INSTANCE_ITEM(seedType, mapKind, inRoom ? 1 : 0, items ? g->getRankingShield_flag() : 0,
                                    gameType, maxUsers, items ? g->getUseODDItem() : -1,
                                    items ? g->getUseDiceBooster() : -1, items ? g->getUseWithDrawBooster() : -1);
}

void cRoomScene::StartGame(gfx::Node* node) {
    // A start can be triggered more than once, so later calls are dropped until StartScene clears
    // the guard.
    if (m_startGameGuard) return;
    m_startGameGuard = true;
    cPlayer* player = me();
    // With exactly 5 points the charge time is set to the current server time; with another count
    // the stored time is left as it is.
    if (player && player->GetHaveSPoint() == 5) player->UI.sPointChargedTime = global()->getServerTime();
    refreshKind(VantorDataCurrency);
    if (node) node->removeFromParent();
    changeScene(SCENE_INGAMELOADING);
}

void cRoomScene::friendInviteForSelectFriend() {
    if (room()->isInRoom()) {
        sendInviteForSelectFriend();
        return;
    }
    // There is no room to invite into yet. The invitation follows from OnSC_ACCEPT_CREATEROOM,
    // which calls sendInviteOrOpenChoice once the server has made the private room.
    createRoom();
}

void cRoomScene::inviteFriend() {
    if (room()->isInRoom()) {
        showInviteSelectPopup();
        return;
    }
    createRoom();
}

void cRoomScene::SetChatMsg(int64_t uid, const char* text) {
    if (m_playersSetting) m_playersSetting->setChatMsg(uid, text);
}

void cRoomScene::setOutRoom(SCENE target) {
    // Outside a room, and in story mode, there is no leave reply to wait for, so the scene changes
    // immediately.
    if (!room()->isInRoom() || STORYMODE::IsStoryMode()) {
        changeScene(target);
        return;
    }
    cPlayer* player = me();
    // A guest who is ready withdraws that state before asking to leave. The master skips this
    // step.
    if (player && !isMaster() && player->Ps.cReadyState == READY_STATE_READY)
        net()->SendCS_READY(player->UI.UNum, READY_STATE_NONE);
    // Observers hold no player seat and leave through a request of their own.
    if (room()->getGameObserver()) {
        if (player) net()->SendCS_ASK_LEAVE_OBSERVE_ROOM(info()->RoomNum, player->getUserUid());
    } else {
        sendLeave();
    }
    // The scene does not change here. OnSC_ACCEPT_OUTROOM reads this target when the server
    // confirms, and takes the lobby if it is 0.
    global()->setSceneOutRoomTarget(target);
}

bool cRoomScene::GameNotReadyStateMessageProcess() {
    // True tells the caller it may go on. Other scenes are not restricted; in the room scene a
    // command repeated too soon is refused silently, and a player who is already ready gets a
    // notice.
    if (shown() != SCENE_ROOM) return true;
    if (cUtil::CheckCommandDelay(nullptr, kCommandDelayKey, true)) return false;
    if (iAmReady()) {
        cUtil::ShowNoticeMessage("s6356");
        return false;
    }
    return true;
}

void cRoomScene::UpdateUserPicture(const std::string&, const std::string&) {}

void cRoomScene::SetBalloonMessageForRC(int) {
    if (m_modeSetting) m_modeSetting->SetBalloonMessageForRC();
}

// --- helpers ---

cChatUiLayer* cRoomScene::getChatLayerUI() {
    cUiPopupLayer* layer = getPopupLayer();
    return layer ? dynamic_cast<cChatUiLayer*>(layer->getChildByTag(tagRoom_RoomChat)) : nullptr;
}

void cRoomScene::endChatTyping() {
    cChatUiLayer* chat = getChatLayerUI();
    // Callers use this before a scene change or a game start. With no chat layer or text field
    // open it does nothing.
    if (CTextField* field = chat ? chat->getTextField() : nullptr) field->onClickTrackMode(false);
}

void cRoomScene::refreshKind(int kind) {
    cSceneBase* scene = scenes() ? scenes()->getCurScene() : nullptr;
    if (scene) scene->refreshAll(static_cast<eVantorDataType>(kind), nullptr);
}


void cRoomScene::sendInviteOrOpenChoice() {
    // A friend already picked for this room is invited directly; with no one picked (0) the
    // selection popup opens instead.
    if (global()->m_iEnterRoomFriendUID != 0) {
        cUtil::SendInviteFriendFromEnterRoomInfo(true);
        return;
    }
    if (popupLayer()) showInviteSelectPopup();
}

void cRoomScene::refreshFriendNames(const char* nick, int64_t uid) {
    // Empty seats carry a uid of 0, so they end here without a friend lookup.
    if (uid <= 0) return;
    const std::string name(nick, strnlen(nick, 64));
    if (cFriendInfo* f = global()->GetFriendInfo(uid)) f->setNickName(name);
    if (cBookMarkFriendInfo* b = global()->getBookMarkFriendInfo(uid)) {
        // The old name is zeroed first because the copy below brings no terminator. Writing "Ann"
        // over "Roberto" would otherwise leave "Annerto".
        std::memset(b->getInfo()->friendNickName, 0, sizeof(b->getInfo()->friendNickName));
        std::memcpy(b->getInfo()->friendNickName, name.data(), name.size());
    }
}

void cRoomScene::clearSeatsAndObserving(bool keepMine) {
    room()->ClearPlayerInfo(keepMine);
    room()->ClearAllObserveGame();
}

cInGameLoadingScene* cRoomScene::loadingScene() {
    // Null when there is no scene manager or the slot holds no loading scene, so callers test the
    // result before using it.
    return scenes() ? dynamic_cast<cInGameLoadingScene*>(scenes()->GetSceneBase(SCENE_INGAMELOADING)) : nullptr;
}

// --- handlers ---

void cRoomScene::OnSC_RESULT_AUTO_MATCH(char*, int) {}

void cRoomScene::OnSC_TIMEOUT(char* data, int length) {
    Body header(data, length);
    (void)header;
}

void cRoomScene::OnSC_LOGIN_ACCEPTED(char*, int) {
    // Matters when a login is accepted while this client is still master of a room on the room
    // scene. A ready master is set back to not ready, because OnSC_READY starts the game as soon
    // as the master and the others are ready.
    if (shown() != SCENE_ROOM || !room()->isInRoom() || !isMaster()) return;
    cPlayer* player = me();
    if (player->Ps.cReadyState == READY_STATE_READY) net()->SendCS_READY(player->UI.UNum, READY_STATE_NONE);
    UpdateInfo();
}

void cRoomScene::OnSC_ACCEPT_ENTERCHAN(char* data, int length) {
    Body body(data, length);
    const int32_t result = body.take<int32_t>();
    const int16_t group = body.take<int16_t>();
    const int16_t channel = body.take<int16_t>();
    if (!body.ok()) return;
    cGlobal* g = global();
    // A positive result is a refusal. Pending join and observe targets are dropped so that a later
    // channel entry does not act on them.
    if (result > 0) {
        g->setAutoJoinRoomNum(-1);
        g->setAutoJoinRoomNumUniqueKey(-1);
        room()->ClearObserveGameInfo();
        cMessageBox::ShowMessageBox(0, "mg4158", kErrorTitle);
        return;
    }
    g->setNowGroupNo(group);
    g->setNowChannelNo(channel);
    cPlayer* player = me();
    // -1 means no room is waiting to be joined. The player then observes a friend's game if both
    // the game key and the friend's uid are positive, and otherwise creates a room of his own.
    if (g->getAutoJoinRoomNum() == -1) {
        const FRIEND_OBSERVE_GAME_INFO_RESULT& target = room()->GetObserveGameInfo();
        if (target.game.i64UniqueKey > 0 && target.i64UserUID > 0) {
            if (player)
                net()->SendCS_ASK_ENTER_OBSERVE_ROOM(target.game.iRoomNum, player->UI.UNum, target.game.i64UniqueKey,
                                                     player->getUserUid(), target.i64UserUID);
        } else {
            createRoom();
        }
        return;
    }
    if (player)
        net()->SendCS_ASK_ENTERROOM(g->getAutoJoinRoomNum(), player->UI.UNum, g->getAutoJoinRoomNumUniqueKey(),
                                    player->getUserUid(), group, channel, g->getFriendInviteUID());
    // The join target is used once. If it stayed, the next channel change would try to enter the
    // same room again.
    g->setAutoJoinRoomNum(-1);
    g->setAutoJoinRoomNumUniqueKey(-1);
}

void cRoomScene::OnSC_ACCEPT_CREATEROOM(char* data, int length) {
    Body body(data, length);
    const ROOMINFO record = body.take<ROOMINFO>();
    if (!body.ok()) return;
    cGlobal* g = global();
    cPlayer* player = me();
    if (!player) return;
    // The creator stays seated, so his own record is kept while seats left from an earlier room
    // are emptied.
    clearSeatsAndObserving(true);
    player->Ps.Team = 0;
    player->Ps.JoinState = 0;
    *info() = record;
    room()->setSelectDefaultRoomInfo();
    cOption* option = g->getOption();
    // The map saved in the options wins over the current selection. If the selection is 0 and the
    // option holds 3, the selection becomes 3 and the server is told, unless the room is being
    // created for an auto match.
    if (option && room()->getSelectMapKind() != option->getRoomMapType()) {
        const int saved = option->getRoomMapType();
        room()->setSelectMapKind(saved, !STORYMODE::IsStoryMode());
        if (!g->getCreateRoomAutoMatchFlag()) net()->SendCS_CHANGE_MAP(saved, 1);
    }
    g->setMatchCancelEnableFlag(1);
    // The creator holds position 0 and is also the first position. Both are set before the server
    // seat is looked up for the slot below.
    room()->setMyPosPNum(0);
    room()->setNo1PosPNum(0);
    const int seat = myServerSeat();
    stROOM_PLAYER_INFO& slot = info()->stRoomPlayerInfo[seat];
    slot.bExist = 1;
    slot.cGender = player->UI.Sex != 0 ? 1 : 0;
    slot.tUserMoney = player->UI.tUserMoney;
    // The creator of a team room joins team A, recorded locally and reported to the server so that
    // both agree.
    if (info()->cTeamFlag == CTEAM_TEAM) {
        player->Ps.Team = TEAM_NO_A;
        net()->SendCS_SELECT_TEAM(player->UI.UNum, TEAM_NO_A);
    }
    g->setBeforeExp(static_cast<int32_t>(player->UI.exp));
    markClanHome(true);
    // A private room waits for friends: the master becomes ready and an invitation goes out,
    // except in story mode or a quick match. An open room (Secret 0) moves on to the loading
    // scene.
    if (info()->Secret != 0) {
        if (!STORYMODE::IsStoryMode() && !room()->isQuickMatch()) {
            net()->SendCS_READY(player->UI.UNum, READY_STATE_READY);
            sendInviteOrOpenChoice();
        }
    } else {
        changeScene(SCENE_INGAMELOADING);
    }
    // Chat lines and report targets belong to the previous room, so they are dropped on entry.
    g->m_chatList.clear();
    g->m_ReportTargetList.clear();
}

void cRoomScene::OnSC_ACCEPT_ENTERROOM(char* data, int length) {
    Body body(data, length);
    // The block is large: read it into the heap.
    auto block = std::make_unique<ENTERROOMINFO>();
    *block = body.take<ENTERROOMINFO>();
    const int32_t cancelFlag = body.take<int32_t>();
    if (!body.ok()) return;
    cGlobal* g = global();
    cPlayer* player = me();
    if (!player) return;
    // Both seats start at -1, meaning not found. The master is the seat whose uid equals the one
    // in the room record; the local player's seat is found by his own uid.
    int masterSeat = -1;
    int mySeat = -1;
    for (int seat = 0; seat < 4; ++seat) {
        const USERINFO& user = block->Ui[seat];
        if (user.userUID <= 0) continue;
        if (user.userUID == block->Ri.userUID) masterSeat = seat;
        if (user.userUID == player->getUserUid()) mySeat = seat;
        refreshFriendNames(user.NickName, user.userUID);
    }
    player->Ps.JoinState = 0;
    if (masterSeat < 0) {
        // A room without its master: leave at once.
        sendLeave();
        return;
    }
    player->Ps.Team = 0;
    *info() = block->Ri;
    if (stETC_ROOM_INFO* etc = g->getEtcRoomInfo()) *etc = block->stEtcRoomInfo;
    g->setMatchCancelEnableFlag(cancelFlag);
    room()->setSelectDefaultRoomInfo();
    // Here the local record is cleared as well, because the block carries it along with the
    // others. Clearing must come before seatRoomBlock, or the newly seated players would be wiped.
    clearSeatsAndObserving(false);
    seatRoomBlock(*block, mySeat < 0 ? 0 : mySeat);
    // Applies to a private team room that is still waiting. The team comes from the server's
    // block: with 0 or 1 players on team A the newcomer takes A, with 2 or more he takes B.
    if (info()->cTeamFlag == CTEAM_TEAM && info()->State == ROOMSTATE_WAIT && info()->Secret == 1) {
        int teamA = 0;
        for (int seat = 0; seat < 4; ++seat) {
            if (block->Ui[seat].userUID > 0 && block->Ps[seat].Team == TEAM_NO_A) ++teamA;
        }
        net()->SendCS_SELECT_TEAM(player->UI.UNum, teamA < 2 ? TEAM_NO_A : TEAM_NO_B);
    }
    g->setBeforeExp(static_cast<int32_t>(player->UI.exp));
    markClanHome(true);
    // A client already in the game stays there. Otherwise a private room stays on its scene,
    // opening the play popup if an invitation was just accepted, while an open room goes to
    // loading, or refreshes seats 1 to 3 if loading is already shown.
    if (shown() != SCENE_INGAME) {
        if (info()->Secret != 0) {
            if (g->getAcceptingInvite()) {
                g->setAcceptingInvite(false);
                cPlayPopup::show();
            }
        } else if (shown() == SCENE_INGAMELOADING) {
            for (int seat = 1; seat < 4; ++seat) {
                if (room()->checkPlayerUserID(seat) && loadingScene()) loadingScene()->updateUserInfoByPNum(seat, true);
            }
        } else {
            changeScene(SCENE_INGAMELOADING);
        }
    }
    g->m_chatList.clear();
    g->m_ReportTargetList.clear();
    g->setAutoJoinCount(0);
    UpdateInfo();
}

void cRoomScene::OnSC_ACCEPT_OUTROOM(char* data, int length) {
    Body body(data, length);
    const int32_t state = body.take<int32_t>();
    if (!body.ok()) return;
    cGlobal* g = global();
    // Released before the early return below, so a new room can be requested even if this client
    // no longer counts as being in one.
    m_roomRequested = false;
    markClanHome(false);
    if (!room()->isInRoom()) return;
    // Must be sent before RoomInfoClear further down, because the seed type and team flag come
    // from the room record. The reply opens the recommended-map popup.
    if (state == OUT_ROOM_STATE_MATCHTIMEOUT && isMaster()) net()->SendCS_REQUEST_RECOMMAND_MAP(info()->seedType, info()->cTeamFlag);
    g->m_chatList.clear();
    // OnSC_CHANGEROOMMASTER treats a true result of this call as a locked channel. In that case
    // the selection returns to the beginner setting: free-for-all, two players, map 0.
    if (g->IsEnableChannel(room()->getSelectSeedType(), false)) {
        beginnerChoices();
        room()->setSelectMapKind(0, false);
    }
    // A leave made for auto matching keeps the room record; the other states clear it.
    if (state != OUT_ROOM_STATE_ASK_AUTO_MATCH) g->RoomInfoClear();
    if (cPlayer* player = me()) player->ResetPlayState();
    if (state == OUT_ROOM_STATE_OVERFLOW_ENTER_CHANNEL) {
        g->setStartSceneMessage(static_cast<eSTARTSCENE_MESSAGE_TYPE>(1));
        g->setSceneOutRoomTarget(SCENE_LOBBY);
    }
    // Plain leaves, match time-outs and a full channel go on to change scene. For the remaining
    // states the handler ends here, leaving the stored scene target untouched.
    if (state != OUT_ROOM_STATE_NONE && state != OUT_ROOM_STATE_MATCHTIMEOUT &&
        state != OUT_ROOM_STATE_OVERFLOW_ENTER_CHANNEL)
        return;
    const SCENE target = g->getSceneOutRoomTarget() > 0 ? static_cast<SCENE>(g->getSceneOutRoomTarget()) : SCENE_LOBBY;
    cPlayer* player = me();
    // Accepting a friend's invitation means leaving the old room first, and this is the second
    // half of that. In the same group and channel the friend's room is entered at once; if either
    // differs, the room is stored and OnSC_ACCEPT_ENTERCHAN joins it after the channel change.
    if (g->getFriendInvite()) {
        g->setFriendInvite(false);
        g->setAcceptingInvite(true);
        if (g->getFriendInviteGroupNum() == g->getNowGroupNo() &&
            g->getFriendInviteChannelNum() == g->getNowChannelNo()) {
            if (player)
                net()->SendCS_ASK_ENTERROOM(g->getFriendInviteRoomNum(), player->UI.UNum,
                                            g->getFriendInviteRoomNumUniqueKey(), player->getUserUid(),
                                            g->getNowGroupNo(), g->getNowChannelNo(), g->getFriendInviteUID());
        } else {
            g->setAutoJoinRoomNum(g->getFriendInviteRoomNum());
            g->setAutoJoinRoomNumUniqueKey(g->getFriendInviteRoomNumUniqueKey());
            net()->SendCS_ASK_ENTERCHAN(g->getFriendInviteGroupNum(), g->getFriendInviteChannelNum());
        }
    } else if (g->GetMyLevel() > INVITE_RESPONE_INGAME_LIMIT_LEVEL && shown() != SCENE_MATCHMODE) {
        const SCENE scene = shown();
        if (scene == SCENE_ROOM) {
            // The stored target is reset before PrevScene runs; the local copy taken above still
            // says where to go.
            g->setSceneOutRoomTarget(0);
            endChatTyping();
            g->PrevScene(target, 0);
        } else if (scene == SCENE_INGAME && getResultReturn()) {
            cSingleton<cPreLoadManager>::sharedClass()->AddPreLoad("spr/pop_result.q7spr", 1);
            cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_GAMERESULT,
                                                                            room()->getGameObserver() ? "2" : "0");
            auto* game = scenes() ? dynamic_cast<CSceneGame*>(scenes()->GetSceneBase(SCENE_INGAME)) : nullptr;
            if (cMapBase* board = game ? game->getMapProcess() : nullptr) board->gotoResultScene();
        } else if (scene != SCENE_GAMERESULT || getResultReturn()) {
            endChatTyping();
            g->DeleteAllPrevScene();
            changeScene(target);
        }
    } else {
        endChatTyping();
        changeScene(SCENE_LOBBY);
    }
    // The flag and the target serve one departure. Kept, they would steer the next one as well.
    setResultReturn(false);
    g->setSceneOutRoomTarget(0);
}

void cRoomScene::OnSC_BUY_TARNEL_ITEM_GOLD_CARD(char* data, int length) {
    Body body(data, length);
    const int32_t card = body.take<int32_t>();
    if (!body.ok() || !me()) return;
    // Stored before the popup is told, so the new card is in place when it reacts.
    me()->UI.RandomGoldCardID = card;
    if (auto* popup = dynamic_cast<cPlayPopup*>(popupWithTag(tagMatchMode_ReadyPopup))) popup->ReceiveBuyGoldCard();
}

void cRoomScene::OnSC_BUY_TARNEL_ITEM_FRIEND_TICKET(char* data, int length) {
    Body body(data, length);
    const int32_t count = body.take<int32_t>();
    if (!body.ok() || !me()) return;
    me()->UI.friendPlayTicketCount = count;
}

void cRoomScene::OnSC_FRIEND_MATCH(char* data, int length) {
    Body body(data, length);
    const int32_t group = body.take<int32_t>();
    const int32_t channel = body.take<int32_t>();
    if (!body.ok()) return;
    // In the right channel a room can be created at once. Otherwise the channel changes first, and
    // OnSC_ACCEPT_ENTERCHAN creates the room if no join or observe target is pending.
    if (group == global()->getNowGroupNo() && channel == global()->getNowChannelNo()) {
        createRoom();
    } else {
        net()->SendCS_ASK_ENTERCHAN(group, channel);
    }
}

void cRoomScene::OnSC_SLOT_CHANGE(char* data, int length) {
    Body body(data, length);
    // Read and discarded, to move the cursor to the player limit that follows.
    body.take<int32_t>();
    const int32_t maxUsers = body.take<int32_t>();
    // A room has four client seats, so a limit outside 0..4 is ignored and the room keeps its
    // present size.
    if (!body.ok() || maxUsers < 0 || maxUsers > 4) return;
    info()->MaxUserNum = static_cast<uint8_t>(maxUsers);
    room()->setRoomInfo(room()->isInRoom() ? info()->cTeamFlag : room()->getSelectGameType(), maxUsers);
    UpdateRoomProperty(true);
    UpdateRoomScene();
}

void cRoomScene::OnSC_STARTINFO(char*, int) {
    info()->State = ROOMSTATE_PLAY;
    // If this stayed set, the next OnSC_ACCEPT_OUTROOM would try to enter the inviting friend's
    // room.
    global()->setFriendInvite(false);
    if (scenes()) scenes()->BuildFriendInvite(false);
    endChatTyping();
}

void cRoomScene::OnSC_CHAT_REPORT(char* data, int length) {
    Body body(data, length);
    const int32_t result = body.take<int32_t>();
    if (!body.ok()) return;
    // Zero means the report was accepted. The report time is stamped only then, so a failed report
    // does not count as the last one.
    cMessageBox::ShowMessageBox(0, result != 0 ? "s2238" : "s2175", kErrorTitle);
    if (result != 0) return;
    if (cChatUiLayer* chat = getChatLayerUI()) chat->setLastChatReportTime(global()->getServerTime());
}

void cRoomScene::OnSC_CHANGE_MAP(char* data, int length) {
    Body body(data, length);
    const int32_t mapKind = body.take<int32_t>();
    const int32_t result = body.take<int32_t>();
    const int32_t save = body.take<int32_t>();
    if (!body.ok()) return;
    // A change for an invalid room is reported while the player is in a room and dropped silently
    // otherwise, since the reply may arrive after he has left.
    if (result == RC_ERROR_ROOMMAP_CHANGE_INVAILED_ROOM) {
        if (room()->isInRoom()) errorBox(result);
        return;
    }
    if (isRoomResultIn(result, RC_ERROR_ROOMMAP_CHANGE_NOT_MASTER, RC_ERROR_ROOMMAP_CHANGE_AUTO_ROOM)) {
        errorBox(result);
        return;
    }
    info()->mapKind = mapKind;
    // Outside a room the map becomes the player's selection, with save deciding the second
    // argument. Inside a room the guests' panel follows the server; the master's panel is left
    // alone.
    if (!room()->isInRoom()) {
        room()->setSelectMapKind(mapKind, save != 0);
    } else if (!isMaster() && m_modeSetting) {
        m_modeSetting->ChangeMapFromServer();
    }
}

void cRoomScene::OnSC_GARA_START(char* data, int length) {
    Body body(data, length);
    const int32_t mapKind = body.take<int32_t>();
    if (!body.ok()) return;
    info()->mapKind = mapKind;
    info()->State = ROOMSTATE_GARA;
    // The limit drops to the number present, so the room counts as full: 3 players in a room for 4
    // become 3 of 3.
    info()->MaxUserNum = info()->NowUserNum;
    // If loading is already on screen it is told that matching has ended; otherwise StartGame
    // brings the loading scene up.
    if (shown() == SCENE_INGAMELOADING) {
        if (cInGameLoadingScene* loading = loadingScene()) loading->didEndMatch();
    } else {
        StartGame(nullptr);
        if (cSceneBase* scene = scenes() ? scenes()->getCurScene() : nullptr) scene->SetInforButtonEnable(false);
    }
}

void cRoomScene::OnSC_SET_INSTANCE_ITEM(char* data, int length) {
    Body body(data, length);
    const int32_t result = body.take<int32_t>();
    const int32_t recommended = body.take<int32_t>();
    if (!body.ok()) return;
    // An item error ends the flow here, so no invitation, ready state or room request follows an
    // unpaid or refused item.
    if (isRoomResultIn(result, RC_ERROR_INSTANCE_ITEM_MONEY, RC_ERROR_INSTANCE_ITEM_SEED)) {
        errorBox(result);
        return;
    }
    cPlayer* player = me();
    if (!player) return;
    cGlobal* g = global();
    // Has to be stored before the random map is resolved a few lines below, which reads this same
    // value.
    g->m_EnableMapInfo.setRecommendMAP(recommended);
    const bool inRoom = room()->isInRoom();
    int mapKind = inRoom ? info()->mapKind : room()->getSelectMapKind();
    if (mapKind == cGlobal::CEnableMapInfo::MapKind_Random) mapKind = g->m_EnableMapInfo.getRecommendMAP();
    // In a room this reply is the go-ahead after the item choice: the master invites friends
    // unless it is a quick match, and a guest reports himself ready.
    if (inRoom) {
        if (isMaster()) {
            if (!room()->isQuickMatch()) sendInviteOrOpenChoice();
        } else {
            net()->SendCS_READY(player->UI.UNum, READY_STATE_READY);
        }
        return;
    }
    ROOMINFO request{};
    request.UNum = player->UI.UNum;
    request.userUID = player->getUserUid();
    // Below the quick match level the player's selection is overridden with map 0, free-for-all
    // and two players.
    const bool beginner = g->GetMyLevel() < clientOption(kClientOptionQuickMatchLevel);
    request.mapKind = beginner ? 0 : mapKind;
    request.cTeamFlag = static_cast<int8_t>(beginner ? 0 : room()->getSelectGameType());
    request.MaxUserNum = static_cast<uint8_t>(beginner ? 2 : room()->getSelectMaxUser());
    // A quick match is created open (0), so OnSC_ACCEPT_CREATEROOM sends the player straight to
    // loading; other rooms are private.
    request.Secret = room()->isQuickMatch() ? 0 : 1;
    request.seedType = room()->getSelectSeedType();
    net()->SendCS_ASK_CREATEROOM(room()->isQuickMatch(), &request, 0, room()->isFriendlyMatch() ? 1 : 0);
}

void cRoomScene::OnSC_REQUEST_RECOMMAND_MAP(char* data, int length) {
    Body body(data, length);
    const int32_t mapKind = body.take<int32_t>();
    if (!body.ok()) return;
    // Map kinds outside 0..8 are ignored, as is a reply that arrives while no popup layer exists.
    if (popupLayer() && mapKind >= 0 && mapKind <= 8) cRecommandMap::show(mapKind);
}

void cRoomScene::OnSC_SELECT_TEAM(char* data, int length) {
    Body body(data, length);
    const uint8_t teamFlag = body.take<uint8_t>();
    int32_t teams[4];
    int32_t colours[4];
    for (int32_t& team : teams) team = body.take<int32_t>();
    for (int32_t& colour : colours) colour = body.take<int32_t>();
    if (!body.ok()) return;
    info()->cTeamFlag = static_cast<int8_t>(teamFlag);
    cOption* option = global()->getOption();
    // A team room holds four. Other rooms use the limit saved in the options, or 2 if there are no
    // options.
    const int maxUsers = teamFlag == CTEAM_TEAM ? 4 : (option ? option->getRoomMaxUserNum() : 2);
    info()->MaxUserNum = static_cast<uint8_t>(maxUsers);
    room()->setRoomInfo(teamFlag, maxUsers);
    for (int seat = 0; seat < 4; ++seat) {
        // The team and colour arrays are in server seat order, so the index is converted before a
        // player is looked up. Using it directly would give the values to the wrong players.
        const int client = room()->GetPNum_ByServPN(seat);
        if (!room()->checkPlayerUserID(client)) continue;
        cPlayer* player = room()->GetPlayerInfo(client);
        player->Ps.Team = static_cast<uint8_t>(teams[seat] & 0xff);
        player->Ps.cTeamColor = static_cast<uint8_t>(colours[seat] & 0xff);
    }
    refreshKind(VantorDataMatchButton);
    UpdateInfo();
    updateChannelName();
}

void cRoomScene::OnSC_READY(char* data, int length) {
    Body body(data, length);
    const int32_t serverSeat = body.take<int32_t>();
    const uint8_t state = body.take<uint8_t>();
    const int32_t result = body.take<int32_t>();
    if (!body.ok()) return;
    const int client = room()->GetPNum_ByServPN(serverSeat);
    // A late packet can name a seat that has since been emptied, in which case there is no player
    // to update.
    if (!room()->checkPlayerUserID(client)) return;
    cPlayer* player = room()->GetPlayerInfo(client);
    player->Ps.cReadyState = state;
    cGlobal* g = global();
    if (client == 0) {
        if (isRoomResultIn(result, RC_ERROR_INSTANCE_ITEM_MONEY, RC_ERROR_INSTANCE_ITEM_SEED)) errorBox(result);
        // A guest's own ready state was withdrawn while a gold or diamond button was waiting. The
        // matching shop button is pressed for him now that he is free to leave the room view, and
        // the state is reset so this happens once.
        if (!isMaster() && state == READY_STATE_NONE) {
            cSceneBase* scene = scenes() ? scenes()->getCurScene() : nullptr;
            const int shownButton = scene ? scene->getInforButtonState() : ROOM_INFOR_BUTTON_NONE;
            if (shownButton == ROOM_INFOR_BUTTON_GOLD || shownButton == ROOM_INFOR_BUTTON_DIA) {
                cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
                if (cGNB_TopUI* top = bars ? bars->GetTopUI() : nullptr)
                    top->OnCommand(nullptr, shownButton == ROOM_INFOR_BUTTON_GOLD ? "<btn>more1" : "<btn>more2");
                scene->setInforButtonState(ROOM_INFOR_BUTTON_NONE);
            }
        }
    }
    int mapKind = info()->mapKind;
    bool recommendedMap = false;
    // The random map is replaced by the one recommended in OnSC_SET_INSTANCE_ITEM. The flag lets
    // the auto match request say that the map was recommended and not chosen.
    if (mapKind == cGlobal::CEnableMapInfo::MapKind_Random) {
        mapKind = g->m_EnableMapInfo.getRecommendMAP();
        recommendedMap = true;
    }
    cPlayer* mine = me();
    // The start request comes from the master's client alone, so the server does not get one from
    // each player.
    if (room()->isInRoom() && isMaster() && mine->Ps.cReadyState == READY_STATE_READY && othersReady()) {
        const int seated = seatedCount();
        const int now = info()->NowUserNum;
        const int max = info()->MaxUserNum;
        // A team room starts with 2 (then matched) or when full; any other room when full.
        const bool enough = room()->isQuickMatch() ||
                            (info()->cTeamFlag == CTEAM_TEAM ? (seated == 2 || now == max) : now == max);
        // Ready packets can also arrive during loading or play, and must not start the game a
        // second time.
        if (enough && shown() != SCENE_INGAMELOADING && shown() != SCENE_INGAME) {
            // A full room starts directly. A team room with 2 of 4 seated goes to auto matching to
            // find opponents, as does a quick match that is not yet full.
            if (now == max) {
                net()->SendCS_ASK_STARTGAME(info()->RoomNum, myServerSeat(), mine->getUserUid(), mapKind);
            } else {
                g->ResetFriendInviteInfo();
                net()->SendCS_INSERT_AUTO_MATCH_ROOM(info()->RoomNum, mapKind, max, recommendedMap ? 1 : 0);
            }
        }
    }
    refreshKind(VantorDataMatchButton);
}

void cRoomScene::OnSC_AUTO_MATCH_ROOM_INFO(char* data, int length) {
    Body body(data, length);
    const int64_t key = body.take<int64_t>();
    const int32_t flag = body.take<int32_t>();
    const int32_t group = body.take<int32_t>();
    const int32_t channel = body.take<int32_t>();
    const int32_t roomNum = body.take<int32_t>();
    if (!body.ok()) return;
    cGlobal* g = global();
    // A room in the current channel is entered directly when flag is 0. Otherwise the channel
    // changes first, and OnSC_ACCEPT_ENTERCHAN joins the stored room.
    if (group == g->getNowGroupNo() && channel == g->getNowChannelNo() && flag == 0) {
        if (cPlayer* player = me())
            net()->SendCS_ASK_ENTERROOM(roomNum, player->UI.UNum, key, player->getUserUid(), group, channel,
                                        g->getFriendInviteUID());
        return;
    }
    // With a non-zero flag -1 is stored, so after the channel change no room is joined and the
    // player observes or creates one instead.
    g->setAutoJoinRoomNum(flag == 0 ? roomNum : -1);
    g->setAutoJoinRoomNumUniqueKey(flag == 0 ? key : -1);
    net()->SendCS_ASK_ENTERCHAN(group, channel);
}

void cRoomScene::OnSC_USEROUTROOM(char* data, int length) {
    Body body(data, length);
    body.take<int32_t>();
    body.take<int32_t>();
    const int64_t uid = body.take<int64_t>();
    // The local player's own departure is handled by OnSC_ACCEPT_OUTROOM, so his uid is ignored
    // here.
    if (!body.ok() || room()->IsMyPlayerWithUserUID(uid)) return;
    const int client = seatOf(uid);
    // Seat 0 is the local player and -1 means the uid is not seated; neither may be cleared.
    if (client <= 0) return;
    cPlayer* player = room()->GetPlayerInfo(client);
    // The name and the server seat are taken before Clear wipes the record. The name is needed for
    // the notice at the end.
    const std::string name(player->UI.NickName, strnlen(player->UI.NickName, sizeof(player->UI.NickName)));
    const int serverSeat = room()->GetServPNum_ByPN(client);
    player->Clear();
    if (serverSeat >= 0) std::memset(&info()->stRoomPlayerInfo[serverSeat], 0, sizeof(stROOM_PLAYER_INFO));
    if (info()->NowUserNum > 0) --info()->NowUserNum;
    const SCENE scene = shown();
    // During loading the player's entry is refreshed and the room goes on without him; in the game
    // or on the result scene nothing more is done. On other scenes the local player leaves the
    // room as well.
    if (scene == SCENE_INGAMELOADING) {
        if (cInGameLoadingScene* loading = loadingScene()) loading->updateUserInfoByPNum(client, false);
        return;
    }
    if (scene == SCENE_INGAME || scene == SCENE_GAMERESULT) return;
    removePopup(tagDownloadContentReqPopup);
    // Read before setOutRoom, so the choice of popups and notice reflects the role held when the
    // other player left.
    const bool master = isMaster();
    setOutRoom(scene);
    if (master) {
        removePopup(tagInviteWaitPopup);
        removePopup(tagGameReadyPopup);
        Q7String notice = cSingleton<cStringTable>::sharedClass()->getText("mg11049");
        notice.Replace("##NICKNAME##", name.c_str());
        cUtil::ShowNoticeMessageText(notice.c_str());
    } else {
        removePopup(tagMatchMode_ReadyPopup);
        cUtil::ShowNoticeMessage("mg11050");
    }
}

void cRoomScene::OnSC_CHANGEROOMMASTER(char* data, int length) {
    Body body(data, length);
    body.take<int32_t>();
    const int32_t unum = body.take<int32_t>();
    const int64_t uid = body.take<int64_t>();
    if (!body.ok() || uid == 0 || seatOf(uid) < 0) return;
    // These two fields of the room record identify the master, so they are updated before the
    // role-dependent steps that follow.
    info()->UNum = unum;
    info()->userUID = uid;
    cGlobal* g = global();
    cPlayer* player = me();
    const bool iAmMaster = player && player->getUserUid() == uid;
    if (iAmMaster) {
        // A new master starts out not ready; otherwise a ready state from his time as a guest
        // could start the game at once.
        if (player->Ps.cReadyState == READY_STATE_READY) net()->SendCS_READY(player->UI.UNum, READY_STATE_NONE);
        g->setMatchCancelEnableFlag(1);
        cInGameLoadingScene* loading = shown() == SCENE_INGAMELOADING ? loadingScene() : nullptr;
        // On the loading scene the new master gains the cancel button, and the AI wait starts
        // over.
        if (loading) {
            loading->setCancelBTNState(true, true);
            loading->resetAiWaitTime();
        }
    }
    if (shown() == SCENE_ROOM) {
        UpdateInfo();
        if (m_modeSetting) m_modeSetting->ChangeMapFromServer();
        refreshKind(VantorDataMatchButton);
    }
    // From here on the question is whether the new master may keep this room. Guests are done, and
    // a running or finished game is not disturbed.
    if (!iAmMaster || shown() == SCENE_INGAME || shown() == SCENE_GAMERESULT) return;
    const int level = g->GetMyLevel();
    const bool aboveInvite = level > INVITE_RESPONE_INGAME_LIMIT_LEVEL;
    const bool channelLocked = g->IsEnableChannel(room()->getSelectSeedType(), false);
    auto leave = [&] {
        // The selection is reset and the lobby stored as target, so OnSC_ACCEPT_OUTROOM ends there
        // once the server confirms.
        beginnerChoices();
        sendLeave();
        g->setSceneOutRoomTarget(SCENE_LOBBY);
    };
    if (aboveInvite && channelLocked) {
        leave();
        return;
    }
    int openLevel = 0;
    const bool mapLocked = g->CheckMapLock(info()->mapKind, &openLevel, -1);
    // The room is kept if his level is above the invite limit, the map is open to him, and he is
    // either alone or allowed to invite friends. Failing any of these, he leaves.
    if (aboveInvite && !mapLocked && (seatedCount() < 2 || cUtil::isCanFriendInvite(kClientOption1vs1InviteLevel, false))) {
        // A master below the game mode level keeps the room but with beginner settings. A request
        // goes out only for what differs: a team room for 4 on map 3 sends three, a free-for-all
        // for 2 on map 0 sends none.
        if (level < clientOption(kClientOptionGameModeLevel)) {
            if (info()->cTeamFlag == CTEAM_TEAM) net()->SendCS_CHANGE_SINGLE_TEAM(player->UI.UNum, 0);
            if (info()->MaxUserNum > 2) net()->SendCS_SLOT_CHANGE(info()->RoomNum, 2, 2);
            if (info()->mapKind != 0) net()->SendCS_CHANGE_MAP(0, 1);
        }
        return;
    }
    leave();
}

void cRoomScene::OnSC_USERENTERROOM(char* data, int length) {
    Body body(data, length);
    const int32_t serverSeat = body.take<int32_t>();
    body.take<int32_t>();
    auto user = std::make_unique<USERINFO>(body.take<USERINFO>());
    const stFAMILY_ROOM_INFO clan = body.take<stFAMILY_ROOM_INFO>();
    if (!body.ok()) return;
    int client = -1;
    // Capped at the four client seats, whatever limit the room record carries.
    const int max = std::min<int>(info()->MaxUserNum, 4);
    auto firstEmpty = [&] {
        // Starts at the first position, but not below seat 1 because seat 0 is the local player,
        // and then wraps round to the seats before it. With first position 2 and four seats the
        // order is 2, 3, 1; -1 means the room is full.
        for (int seat = std::max(1, room()->getNo1PosPNum()); seat < max; ++seat)
            if (!room()->checkPlayerUserID(seat)) return seat;
        for (int seat = 1; seat < room()->getNo1PosPNum() && seat < 4; ++seat)
            if (!room()->checkPlayerUserID(seat)) return seat;
        return -1;
    };
    // -1 means the server named no seat, so a free one is chosen locally; otherwise the server
    // seat is converted.
    if (serverSeat == -1) {
        client = firstEmpty();
    } else {
        client = room()->GetPNum_ByServPNZero(serverSeat, user.get());
    }
    if (client < 0) return;
    refreshFriendNames(user->NickName, user->userUID);
    room()->SetPlayerInfo(client, user.get(), nullptr, &clan);
    // The team is cleared after the player is seated, in the backup record too, so no value from
    // the seat's previous holder remains. OnSC_SELECT_TEAM brings the real team.
    room()->GetPlayerInfo(client)->Ps.Team = 0;
    if (cPlayer* backup = room()->GetPlayerInfoForBackup(client)) backup->Ps.Team = 0;
    // The count stops at 4, so a repeated enter packet cannot push it past the number of seats.
    if (info()->NowUserNum < 4) ++info()->NowUserNum;
    const int slotSeat = room()->GetServPNum_ByPN(client);
    if (slotSeat >= 0) {
        stROOM_PLAYER_INFO& slot = info()->stRoomPlayerInfo[slotSeat];
        slot.bExist = 1;
        slot.cGender = user->Sex != 0 ? 1 : 0;
        slot.tUserMoney = user->tUserMoney;
    }
    if (isMaster()) updateFriendListPopup();
    if (shown() == SCENE_ROOM) {
        UpdateInfo();
        if (auto* scan = dynamic_cast<BluetoothScanPop*>(popupWithTag(tagMatchMode_BluetoothStopAdPopup))) scan->setInviteItem(user->userUID);
    }
    if (global()->m_eEnterRoomType == ENTER_ROOM_FRIEND_SELECT) closeToolTip();
    if (shown() == SCENE_INGAMELOADING) {
        if (cInGameLoadingScene* loading = loadingScene()) {
            // A newcomer restarts the master's wait for AI players, giving further people time to
            // join.
            if (isMaster()) loading->resetAiWaitTime();
            loading->updateUserInfoByPNum(client, true);
        }
    }
    // The invited friend has arrived, so the waiting popup gives way to the one that presents him.
    if (popupWithTag(tagInviteWaitPopup)) {
        removePopup(tagInviteWaitPopup);
        cGameReadyPopup::show(*user);
    }
}

void cRoomScene::OnSC_GAMEOVERRESULT(char*, int) {
    // Raises the count from 0 to 1 and leaves a higher count alone, so repeated results do not add
    // up.
    if (global()->getDiceEventPopupShowCount() == 0) global()->setDiceEventPopupShowCount(1);
}

void cRoomScene::OnSC_INSERT_AUTO_MATCH_ROOM(char*, int) {
    // The room is now open to matching. Secret is cleared before the scene change, so the loading
    // scene starts with the new state.
    info()->Secret = 0;
    if (cInGameLoadingScene* loading = loadingScene()) loading->CheckStartTogetherMember();
    changeScene(SCENE_INGAMELOADING);
}

void cRoomScene::OnSC_ROOM_LOADING_FLAG(char* data, int length) {
    Body body(data, length);
    const SscRoomLoadingFlag packet = body.take<SscRoomLoadingFlag>();
    if (!body.ok()) return;
    if (isRoomResultIn(packet.nRCCode, RC_ERROR_GAME_LODING_COMPLETE_ROOM, RC_ERROR_GAME_LODING_COMPLETE_NUM)) {
        errorBox(packet.nRCCode);
        return;
    }
    for (int seat = 0; seat < 4; ++seat) {
        // Loading flags arrive in server seat order and are stored under the converted client
        // seat; empty seats are skipped.
        const int client = room()->GetPNum_ByServPN(seat);
        if (room()->checkPlayerUserID(client))
            room()->GetPlayerInfo(client)->Ps.nLodingFlag = packet.nLoadingFlag[seat];
    }
    if (shown() == SCENE_INGAMELOADING && loadingScene()) loadingScene()->updateLoadingUi();
}

void cRoomScene::OnSC_UPDATE_ROOM_USERINFO(char* data, int length) {
    Body body(data, length);
    auto user = std::make_unique<USERINFO>(body.take<USERINFO>());
    if (!body.ok()) return;
    // A uid of 0 or one that is not seated gives -1, so an update for a player who has already
    // left is dropped.
    const int client = seatOf(user->userUID);
    if (client < 0) return;
    // Replaces the whole user record but leaves Ps alone, so team and ready state survive the
    // update.
    room()->GetPlayerInfo(client)->UI = *user;
    refreshKind(VantorDataAll);
}

void cRoomScene::OnSC_REUSED_ROOM(char* data, int length) {
    Body body(data, length);
    const int32_t value = body.take<int32_t>();
    if (!body.ok()) return;
    global()->setReusedRoom(value);
    // The value is stored on whichever scene is showing; the refresh is needed only while the room
    // is on screen.
    if (shown() == SCENE_ROOM) refreshKind(VantorDataMatch);
}
