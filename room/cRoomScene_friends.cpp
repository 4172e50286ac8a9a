// @file The room scene's friend presence (the room friend list, 24000 and 24001) and observing a friend's game
// (25181 to 25185).
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "clan/cClanHomeScene.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "ingame/scene/CObserveGamePopUp.h"
#include "lobby/cReqDownloadMAP_Popup.h"
#include "net/MsgWireRecords.h"
#include "room/RoomSceneSupport.h"
#include "room/cRoomScene.h"
#include "social/cFriendBaseScene.h"
#include "social/cRoomFriendListPopup.h"
#include "text/LocalizeUtils.h"
#include "text/SaturatingMath.h"

using namespace roomscene;

namespace {

constexpr int64_t kMapPackBytes = 15728640;  // size shown by the map download prompt
constexpr int kFuncFriendDetail = 30;        // regional switch of the friend detail popup

/// A list of the body: an int32 count and that many records; false (and nothing kept) when it does not parse.
template <class T>
bool takeList(Body& body, std::vector<T>& out) {
    // A negative count is rejected here because the loop would run zero times and a damaged body
    // would pass as an empty list.
    const int32_t count = body.take<int32_t>();
    if (!body.ok() || count < 0) return false;
    // The count comes from the message and is not used to reserve memory; a count larger than the
    // body ends at the first record that cannot be read.
    for (int32_t i = 0; i < count; ++i) {
        T record = body.take<T>();
        if (!body.ok()) return false;
        out.push_back(record);
    }
    return true;
}

/// The presence fields of one record, whichever list it came from.
struct Presence {
    int64_t uid;
    bool online;
    int64_t loginDate;
    int32_t hide;
    int64_t famId;
    stEMBLEM_INFO emblem;
    int32_t consecutiveWin;
    int32_t weeklyPopular;
    FRIEND_OBSERVE_GAME_INFO observe;
};
// Marks the record online and carries its login date; the logout variant stores false and a date
// of 0, so the date has meaning just for online records.
Presence fromLogin(const USER_LOGIN_INFO& r) {
    return {r.userUID, true, r.nLoginDate, r.isHideFlag, r.FamID, r.EmblemInfo, r.ConsecutiveWin,
            r.WeeklyPopularPoint, r.ObserveInfo};
}
Presence fromLogout(const USER_LOGOUT_INFO& r) {
    return {r.userUID, false, 0, r.isHideFlag, r.FamID, r.EmblemInfo, r.ConsecutiveWin, r.WeeklyPopularPoint,
            r.ObserveInfo};
}

/// Both presence lists of a 24000 / 24001 body; false when the body does not parse.
bool takePresence(char* data, int length, std::vector<Presence>& out) {
    Body body(data, length);
    std::vector<USER_LOGIN_INFO> logins;
    std::vector<USER_LOGOUT_INFO> logouts;
    if (!takeList(body, logins) || !takeList(body, logouts)) return false;
    for (const USER_LOGIN_INFO& r : logins) out.push_back(fromLogin(r));
    for (const USER_LOGOUT_INFO& r : logouts) out.push_back(fromLogout(r));
    return true;
}

cFriendBaseScene* friendsScene() {
    return scenes() ? dynamic_cast<cFriendBaseScene*>(scenes()->GetSceneBase(SCENE_FRIENDBASE)) : nullptr;
}

// The observer list in the room state is kept in every scene, but its count is redrawn just while
// the game scene is shown.
void updateObserveCount() {
    if (shown() == SCENE_INGAME) INGAME::POPUP::UpdateObserveCount();
}

}  // namespace

// --- room friend list ---

void cRoomScene::showFriendListPopup() {
    // Traced with now = 1000 and no earlier request: the refresh time becomes 1010, the request
    // time 1060, and the server is asked. A call at 1005 shows the held list without a request;
    // from 1010 on the list is due again.
    const int64_t now = global()->getServerTime();
    if (now < m_friendRefreshTime) {
        cRoomFriendListPopup::show();
        return;
    }
    m_friendRefreshTime = SaturatingAdd(now, kFriendRefreshSeconds);
    // The threshold is 60 - 10 = 50 seconds. With the popup already open, a request time further
    // ahead than that counts as a request made within the last ten seconds, so no second one is
    // sent. The refresh time has already moved by then, so calls in the next ten seconds take the
    // held-list path.
    if (getFriendListPopup() && SecondsUntil(m_friendRequestTime, now) > kFriendRequestSeconds - kFriendRefreshSeconds)
        return;
    m_friendRequestTime = SaturatingAdd(now, kFriendRequestSeconds);
    // In a room this flag has to survive two answers: the friend answer asks for the bookmarked
    // friends, and the bookmark answer opens the popup and clears it.
    m_friendListAsked = true;
    net()->SendCS_ASK_LOGIN_FRIENDINFO();
}

cRoomFriendListPopup* cRoomScene::getFriendListPopup() {
    return dynamic_cast<cRoomFriendListPopup*>(popupWithTag(tagRoom_FriendListPopup));
}

void cRoomScene::updateFriendListPopup() {
    if (cRoomFriendListPopup* popup = getFriendListPopup()) popup->updateFriendList();
}

bool cRoomScene::checkCanRefreshFriend() { return global()->getServerTime() >= m_friendRefreshTime; }

// A zero refresh time makes the held list count as due, so the next `showFriendListPopup` goes to
// the request path instead of showing old data.
void cRoomScene::clearFriendTimes() {
    m_friendRefreshTime = 0;
    m_friendRequestTime = 0;
    m_friendListAsked = false;
    m_friendListChanged = false;
}

// Applies the friend presence answer to the friends already held; unknown users are skipped, not
// added. In a room it then requests the bookmarked friends, which completes the popup's data;
// elsewhere the chain ends here.
void cRoomScene::OnSC_LOGIN_FRIENDINFO(char* data, int length) {
    std::vector<Presence> records;
    if (!takePresence(data, length, records)) return;
    cGlobal* g = global();
    bool changed = false;
    for (const Presence& r : records) {
        cFriendInfo* f = g->GetFriendInfo(r.uid);
        if (!f) continue;
        const bool hidden = r.hide == 1;
        // Compared before the setters below overwrite the old values. A change of online state or
        // FamID is reported to the friends scene as well, while a change of the hide flag alone
        // marks just the room friend list.
        if (f->getIsLogin() != r.online || f->getFamID() != r.famId) {
            changed = true;
            m_friendListChanged = true;
        }
        if (f->getHideLoginInfo() != hidden) m_friendListChanged = true;
        f->setIsLogin(r.online);
        f->setHideLoginInfo(hidden);
        f->setFamID(r.famId);
        f->getEmblemInfo() = r.emblem;
        f->setConsecutiveWin(r.consecutiveWin);
        f->setWeeklyPopularPoint(r.weeklyPopular);
        f->getObserveInfo() = r.observe;
        f->setLastLoginUpdateTime(static_cast<int>(g->getServerTime()));
    }
    if (cFriendBaseScene* friends = friendsScene()) friends->Receive_LOGIN_FRIENDINFO(changed);
    if (room()->isInRoom()) {
        if (g->getIsLogin()) net()->SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO();
        return;
    }
    if (shown() == SCENE_LOBBY && LocalizeUtils::IsEnableFuncID(kFuncFriendDetail)) {
        // The held friend is cleared once its detail request is made, otherwise the next presence
        // answer in the lobby would ask again.
        if (cFriendInfo* waiting = g->getFriendInfoForUserDetail()) {
            cUtil::checkAskFriendInfo(waiting->getUserUID(), -1);
            g->setFriendInfoForUserDetail(nullptr);
        }
    }
    // Reached outside a room, where no bookmark request follows; a flag left set could open the
    // popup on a later answer in a room.
    m_friendListAsked = false;
}

void cRoomScene::OnSC_LOGIN_BOOKMARKFRIENDINFO(char* data, int length) {
    std::vector<Presence> records;
    if (!takePresence(data, length, records)) return;
    cGlobal* g = global();
    bool changed = false;
    for (const Presence& r : records) {
        cBookMarkFriendInfo* b = g->getBookMarkFriendInfo(r.uid);
        if (!b) continue;
        const bool hidden = r.hide == 1;
        // FamID is stored below but, unlike in the friend handler, a different value does not
        // count as a change here.
        if (b->getIsOnLine() != r.online) {
            changed = true;
            m_friendListChanged = true;
        }
        if (b->getHideLoginInfo() != hidden) m_friendListChanged = true;
        b->setIsOnLine(r.online);
        b->setHideLoginInfo(hidden);
        b->setFamID(r.famId);
        b->getEmblemInfo() = r.emblem;
        b->getInfo()->ConsecutiveWin = r.consecutiveWin;
        b->getInfo()->WeeklyPopularPoint = r.weeklyPopular;
        b->getObserveInfo() = r.observe;
        // Logout records carry a date of 0, which would erase the last known login time.
        if (r.online) b->setLastLoginTime(r.loginDate);
    }
    if (cFriendBaseScene* friends = friendsScene()) friends->Receive_LOGIN_BOOKMARKFRIENDINFO(changed);
    if (room()->isInRoom()) {
        if (cRoomFriendListPopup* popup = getFriendListPopup()) {
            // The flag collects changes from the friend answer as well as this one, so an open
            // popup is rebuilt once for both and left alone when nothing differs.
            if (m_friendListChanged) {
                popup->updateFriendList();
                m_friendListChanged = false;
            }
        } else if (m_friendListAsked) {
            cRoomFriendListPopup::show();
        }
    }
    m_friendListAsked = false;
}

// --- observing ---

void cRoomScene::_sendObserveGameStartMessage(bool ok) {
    if (ok) {
        if (scenes()) scenes()->ReserveChangeScene(SCENE_INGAMELOADING, 0.001f);
        return;
    }
    // The room information was already filled when the observed room was accepted, so its number
    // is valid here. Local observing state stays until the server's leave answer arrives and
    // clears it.
    if (cPlayer* player = me()) net()->SendCS_ASK_LEAVE_OBSERVE_ROOM(info()->RoomNum, player->getUserUid());
}

void cRoomScene::OnSC_ACCEPT_ENTER_OBSERVE_ROOM(char* data, int length) {
    Body body(data, length);
    auto block = std::make_unique<ENTERROOMINFO>(body.take<ENTERROOMINFO>());
    // The value is unused but must be read to reach the friend's user id behind it.
    body.take<int32_t>();
    const int64_t friendUid = body.take<int64_t>();
    const uint16_t count = body.take<uint16_t>();
    std::vector<JOIN_OBSERVE_GAME_PLAYER_INFO> observers;
    for (uint16_t i = 0; i < count && body.ok(); ++i) observers.push_back(body.take<JOIN_OBSERVE_GAME_PLAYER_INFO>());
    // All parts are read before any room state changes, so a short message leaves the current room
    // as it was.
    if (!body.ok()) return;
    cGlobal* g = global();
    cPlayer* player = me();
    if (!player) return;
    int masterSeat = -1;
    int friendSeat = -1;
    int64_t friendPopular = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const USERINFO& user = block->Ui[seat];
        // A user id of 0 or less marks an empty seat and must not match the master or the friend.
        if (user.userUID <= 0) continue;
        if (user.userUID == block->Ri.userUID) masterSeat = seat;
        if (user.userUID == friendUid) {
            friendSeat = seat;
            friendPopular = user.stGamePlay.WeeklyPopularPoint;
        }
        refreshFriendNames(user.NickName, user.userUID);
    }
    // Observing needs both the room master and the friend seated. The room number comes from the
    // block because the shared room information has not been overwritten yet.
    if (masterSeat < 0 || friendSeat < 0) {
        net()->SendCS_ASK_LEAVE_OBSERVE_ROOM(block->Ri.RoomNum, player->getUserUid());
        return;
    }
    room()->setGameObserver(true);
    *info() = block->Ri;
    if (stETC_ROOM_INFO* etc = g->getEtcRoomInfo()) *etc = block->stEtcRoomInfo;
    g->setMatchCancelEnableFlag(0);
    room()->setSelectDefaultRoomInfo();
    room()->ClearPlayerInfo(false);
    seatRoomBlock(*block, friendSeat);
    // The message carries the complete observer list, so the old one is emptied first; otherwise
    // observers of the previous room would remain.
    room()->ClearObservePlayerList();
    for (const JOIN_OBSERVE_GAME_PLAYER_INFO& observer : observers) room()->AddObservePlayerInfo(observer);
    FRIEND_OBSERVE_GAME_INFO_RESULT target{};
    target.game.iGroupNum = g->getNowGroupNo();
    target.game.iChannelNum = g->getNowChannelNo();
    target.game.iRoomNum = block->Ri.RoomNum;
    target.game.iMapKind = block->Ri.mapKind;
    target.game.iSeedType = block->Ri.seedType;
    target.game.i64UniqueKey = block->Ri.nUniqueKey;
    target.game.iCurrentObserveNum = count;
    target.i64UserUID = friendUid;
    target.i64WeeklyPopularPoint = friendPopular;
    room()->SetObserveGameInfo(target);
    g->m_chatList.clear();
    g->m_ReportTargetList.clear();
    g->setAutoJoinCount(0);
    markClanHome(true);
    // When already in the game scene, the scene is changed to itself and the load is reported done
    // at once, without passing through the loading scene.
    if (shown() == SCENE_INGAME) {
        changeScene(SCENE_INGAME);
        net()->SendCS_ASK_DONE_OBSERVE_LOAD();
        return;
    }
    const int mapKind = block->Ri.mapKind;
    if (cUtil::isDownloadedMap(mapKind)) {
        if (scenes()) scenes()->ReserveChangeScene(SCENE_INGAMELOADING, 0.001f);
        return;
    }
    // The download answer can come much later, so the callback looks the scene up again instead of
    // capturing `this`, and does nothing if there is none.
    cReqDownloadMAP_Popup::create(kMapPackBytes, mapKind, [](bool ok) {
        if (cRoomScene* scene = cRoomScene::get()) scene->_sendObserveGameStartMessage(ok);
    });
}

void cRoomScene::OnSC_FAIL_ENTER_OBSERVE_ROOM(char* data, int length) {
    Body body(data, length);
    const FRIEND_OBSERVE_GAME_INFO_RESULT record = body.take<FRIEND_OBSERVE_GAME_INFO_RESULT>();
    const int32_t result = body.take<int32_t>();
    if (!body.ok()) return;
    cGlobal* g = global();
    // A positive unique key means the friend still has a game to list, so its entry is stored;
    // otherwise the friend's entry is removed.
    if (record.game.i64UniqueKey > 0) {
        g->AddObserveGameRoomList(record);
    } else {
        g->RemoveObserveGameRoomList(record.i64UserUID);
    }
    room()->ClearAllObserveGame();
    // Full and ended rooms have their own notice; other failure codes pass without one, and the
    // return to the lobby below does not depend on the code.
    if (result > 0 && result != RC_SUCCESS) {
        if (result == RC_ERROR_FAIL_ENTER_OBSERVE_ROOM_FULL) cUtil::ShowCenterBarPopupWithStringKey("mg14075");
        if (result == RC_ERROR_FAIL_ENTER_OBSERVE_ROOM_END) cUtil::ShowCenterBarPopupWithStringKey("mg14089");
    }
    if (shown() == SCENE_INGAMELOADING || shown() == SCENE_INGAME) changeScene(SCENE_LOBBY);
}

void cRoomScene::OnSC_JOIN_OBSERVE_ROOM(char* data, int length) {
    Body body(data, length);
    const JOIN_OBSERVE_GAME_PLAYER_INFO observer = body.take<JOIN_OBSERVE_GAME_PLAYER_INFO>();
    if (!body.ok()) return;
    room()->AddObservePlayerInfo(observer);
    updateObserveCount();
}

void cRoomScene::OnSC_ACCEPT_LEAVE_OBSERVE_ROOM(char* data, int length) {
    if (!room()->isInRoom()) return;
    Body body(data, length);
    body.take<int32_t>();
    const int64_t uid = body.take<int64_t>();
    if (!body.ok()) return;
    cGlobal* g = global();
    cPlayer* player = me();
    // The same message reports another observer leaving, which removes one list entry. Only my own
    // id runs the full teardown below.
    if (!player || uid != player->getUserUid()) {
        room()->RemoveObservePlayerInfo(uid);
        updateObserveCount();
        return;
    }
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->clearAllSE();
    room()->ClearAllObserveGame();
    // Lets `createRoom` send a request again after observing ends.
    m_roomRequested = false;
    g->m_chatList.clear();
    markClanHome(false);
    if (g->IsEnableChannel(room()->getSelectSeedType(), false)) {
        room()->setRoomInfo(0, 2);
        room()->setSelectMapKind(0, false);
    }
    g->RoomInfoClear();
    player->ResetPlayState();
    // Read before the stored target is reset at the end; a target of 0 or less falls back to the
    // lobby.
    const SCENE target = g->getSceneOutRoomTarget() > 0 ? static_cast<SCENE>(g->getSceneOutRoomTarget()) : SCENE_LOBBY;
    endChatTyping();
    g->DeleteAllPrevScene();
    changeScene(target);
    setResultReturn(false);
    g->setSceneOutRoomTarget(0);
}

void cRoomScene::OnSC_OBSERVER_LIST_IN_ROOM(char* data, int length) {
    Body body(data, length);
    const uint16_t count = body.take<uint16_t>();
    std::vector<JOIN_OBSERVE_GAME_PLAYER_INFO> observers;
    for (uint16_t i = 0; i < count && body.ok(); ++i) observers.push_back(body.take<JOIN_OBSERVE_GAME_PLAYER_INFO>());
    if (!body.ok()) return;
    // Replaces the list just after the whole body has parsed. A count of 0 is valid and leaves the
    // list empty.
    room()->ClearObservePlayerList();
    for (const JOIN_OBSERVE_GAME_PLAYER_INFO& observer : observers) room()->AddObservePlayerInfo(observer);
    updateObserveCount();
}

// --- clan home and chat input ---

void cRoomScene::markClanHome(bool holdsRoom) {
    // Acts on the shown scene, so callers run it before they change scene; after the change the
    // clan home would no longer match and would keep its old mark.
    if (shown() != SCENE_CLANHOME || !scenes()) return;
    auto* home = dynamic_cast<cClanHomeScene*>(scenes()->GetSceneBase(SCENE_CLANHOME));
    if (!home) return;
    home->setHoldRoom(holdsRoom);
    if (!holdsRoom) home->enterClanHome(true);
}
