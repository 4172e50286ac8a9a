// @file cUtil: launch parameters (room invitations, action links, friend requests) and room invitations sent.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/IClanServices.h"
#include "core/IPlatformServices.h"
#include "core/ISocialServices.h"
#include "data/cFamilyMemberInfo.h"
#include "core/SceneTypes.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cUrlLink.h"
#include "core/cZoneManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cRoom.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/EngineLog.h"
#include "host/render/Q7Json.h"
#include "net/cNet.h"
#include "text/DataFileName.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* Scenes() { return cSingleton<cSceneManager>::sharedClass(); }
cNet* Net() { return cSingleton<cNet>::sharedClass(); }

/// A member of the launch parameter read as a number: a number item exactly, a text with its double
/// quotation marks removed; 0 when absent.
long long NumberOf(const cJSON* json, const char* key) {
    const cJSON* item = Q7JSON_GetObjectItem(json, key);
    if (Q7JSON_GetType(item) == 3) return Q7JSON_GetInt64(item);
    const char* text = Q7JSON_GetString(item);
    // A missing member and a real 0 look the same to the caller, which is why the launch parameter
    // checks treat 0 as not given.
    return text ? cUtil::GetAtoi64ReplaceDoubleQuotationMarks(text) : 0;
}

/// A member read as a text (a number item as its decimal); "" when absent.
std::string TextOf(const cJSON* json, const char* key) {
    const cJSON* item = Q7JSON_GetObjectItem(json, key);
    if (Q7JSON_GetType(item) == 3) return std::to_string(Q7JSON_GetInt64(item));
    const char* text = Q7JSON_GetString(item);
    return text ? std::string(text) : std::string();
}

// Tests presence alone, which NumberOf cannot do because it returns 0 for an absent member too.
bool Has(const cJSON* json, const char* key) { return Q7JSON_GetObjectItem(json, key) != nullptr; }

/// The scenes an action link from outside may change to (kind 15).
bool IsLinkScene(int scene) {
    // Works as a list of permitted scenes: an id not named here is refused, so a new scene stays
    // closed to outside links until it is added.
    switch (scene) {
        case SCENE_RANKBASE:
        case SCENE_MATCHMODE:
        case SCENE_ROOM:
        case SCENE_GACHA:
        case SCENE_CLANMAIN:
        case SCENE_CLANHOME:
            return true;
        default:
            return false;
    }
}

/// Takes the invited room: remembers the invitation, then enters the room or first its channel.
void JoinInvitedRoom(int group, int channel, long long roomSeq, int roomNum) {
    // The invitation is stored in cGlobal before any request goes out, because both routes below
    // rely on it. Group and channel must both match to ask for the room directly: a player in
    // group 2, channel 5 who is invited to group 2, channel 7 has to change channel first.
    cGlobal* global = Global();
    global->setFriendInviteGroupNum(static_cast<int16_t>(group));
    global->setFriendInviteChannelNum(static_cast<int16_t>(channel));
    global->setFriendInviteRoomNum(static_cast<int16_t>(roomNum));
    global->setFriendInviteRoomNumUniqueKey(roomSeq);
    global->setFriendInvite(false);
    global->setAcceptingInvite(true);
    if (global->getNowGroupNo() == group && global->getNowChannelNo() == channel) {
        const cPlayer* me = global->GetMyPlayerInfo();
        Net()->SendCS_ASK_ENTERROOM(roomNum, me->UI.iUserNum, roomSeq, me->getUserUid(), global->getNowGroupNo(),
                                    global->getNowChannelNo(), global->getFriendInviteUID());
        return;
    }
    // The room number and its key are stored before the channel request is sent, so they are
    // already in place when the channel is entered.
    global->setAutoJoinRoomNum(roomNum);
    global->setAutoJoinRoomNumUniqueKey(roomSeq);
    Net()->SendCS_ASK_ENTERCHAN(group, channel);
}

}  // namespace

// --- launch parameters ---

void cUtil::ReceiveRunParamInfo(const char* text) {
    // Recognises three shapes by their key, in the order WORLD, ACTION, FRIENDINVITE. The first
    // key present decides, so a link with a WORLD key but incomplete room data is dropped and its
    // other keys are not looked at.
    if (!text || !*text) return;
    cJSON* json = Q7JSON_Parse(text);
    if (!json) {
        gfx::log("cUtil: launch parameters that are not JSON are ignored");
        return;
    }
    if (Has(json, "WORLD")) {
        const std::string world = TextOf(json, "WORLD");
        const long long group = NumberOf(json, "GROUP");
        const long long channel = NumberOf(json, "CHANNEL");
        const long long roomSeq = NumberOf(json, "ROOMSEQ");
        const long long roomNum = NumberOf(json, "ROOMNUM");
        const long long time = NumberOf(json, "INVITETIME");
        // Each part is required, and an absent or unreadable number arrives as 0, so one missing
        // member discards the whole invitation without a message.
        if (!world.empty() && group != 0 && channel != 0 && roomSeq != 0 && roomNum != 0 && time != 0) {
            ReceiveRunParamInfoInvite(world, time, static_cast<int>(group), static_cast<int>(channel), roomSeq,
                                      static_cast<int>(roomNum));
        }
    } else if (Has(json, "ACTION")) {
        const long long kind = NumberOf(json, "ACTION");
        const std::string value = TextOf(json, "VALUE");
        const int option = static_cast<int>(NumberOf(json, "OPTION"));
        // The range is tested before the cast to int. Otherwise a kind of 4294967297 would
        // typically be cut down to 1 and be handled as a different kind.
        if (kind >= 0 && kind <= 0x7FFFFFFF) {
            // The check has to come first, because ReceiveRunActionLinkInfo stores whatever it is
            // given. A new caller that passes on outside data needs the same test.
            if (IsAllowedOutsideActionLink(static_cast<int>(kind), value, option))
                ReceiveRunActionLinkInfo(static_cast<int>(kind), value, option);
            else
                gfx::log("cUtil: refused an action link of kind %d from outside", static_cast<int>(kind));
        }
    } else if (Has(json, "FRIENDINVITE")) {
        const long long code = NumberOf(json, "FRIENDINVITE");
        const long long time = NumberOf(json, "FRIENDINVITETIME");
        if (Has(json, "FRIENDINVITETIME") && code != 0 && time != 0) ReceiveRunParamInfoFriendInvite(code, time);
    }
    // Each branch runs on to this point; an early return added above would leak the parsed tree.
    Q7JSON_Delete(json);
}

// Which argument is examined depends on the kind: the value as an https address for 1 and 12, the
// value as a bare file name for 14 and 16, the option as a scene for 15. Other kinds are accepted
// as they are, so a new kind that carries an address, file or scene needs its own case.
bool cUtil::IsAllowedOutsideActionLink(int kind, const std::string& value, int option) {
    switch (kind) {
        case 1:
        case 12:
            return cUrlLink::IsAllowedAddress(value, cUrlLink::eSchemes::HttpsOnly);
        case 14:
        case 16:
            // Only the part before the first bar is tested as a file name: "a.png|3" is judged as
            // "a.png". Without a bar, find returns npos and substr takes the whole value.
            return IsBareFileName(value.substr(0, value.find('|')));
        case 15:
            return IsLinkScene(option);
        default:
            return true;
    }
}

void cUtil::ReceiveRunActionLinkInfo(int kind, const std::string& value, int option) {
    Global()->setRunActionLink(kind, value, option);
}

// Passes the invitation through several conditions before the player is asked. Only a different
// world is explained with a message; the other refusals are silent.
void cUtil::ReceiveRunParamInfoInvite(const std::string& world, long long time, int group, int channel,
                                      long long roomSeq, int roomNum) {
    cGlobal* global = Global();
    if (!global->getIsLogin()) return;
    cOption* option = global->getOption();
    // With the one-world flag set, the server code is not compared, so an invitation from a
    // different world code is accepted.
    const bool oneWorld = option && option->getOneWorldServerFlag();
    if (!oneWorld && world != cSingleton<cZoneManager>::sharedClass()->getServerCode()) {
        cMessageBox::ShowMessageBox(0, "mg3555", "mg3822");
        return;
    }
    if (global->GetMyLevel() < INVITE_RESPONE_INGAME_LIMIT_LEVEL) return;
    const SCENE scene = Scenes()->getCurSceneID();
    // An invitation is taken up only in the login or lobby scene, so it does not pull the player
    // out of any other scene.
    if (scene != SCENE_LOGIN && scene != SCENE_LOBBY) return;
    // An age of 999 seconds is still accepted and 1000 is dropped. getInvitePushGameMessage writes
    // INVITETIME from the server time too, so both ends use the same kind of clock.
    if (SecondsSince(time, global->getServerTime()) > 999) return;
    // The link came from outside: the player decides before the room is entered.
    cMessageBox::ShowConfirmMessageBox(kLinkRoomInviteConfirmKey, "mg3822", [group, channel, roomSeq, roomNum](bool yes) {
        // The answer comes after this function has returned, which is why the room data is
        // captured by value and the login is tested again.
        if (yes && cSingleton<cGlobal>::sharedClass()->getIsLogin()) JoinInvitedRoom(group, channel, roomSeq, roomNum);
    });
}

void cUtil::ReceiveRunParamInfoFriendInvite(long long code, long long time) {
    (void)time;
    cGlobal* global = Global();
    // Without a login or a created character the request cannot be made yet, so the code is kept
    // in cGlobal and nothing is asked now.
    if (!global->getIsLogin() || !global->getIsCreateCharacter()) {
        global->setIsBFriendInvite(true);
        global->setBFriendInviteCsCode(code);
        return;
    }
    // Kind 1 makes the check silent: a full list or an already bookmarked friend ends the request
    // without a notice.
    if (!CheckRunParamFriendInviteMsg(1, code)) return;
    // The link came from outside: the player decides before the request is sent.
    cMessageBox::ShowConfirmMessageBox(kLinkFriendRequestConfirmKey, "mg3822", [code](bool yes) {
        // The login may have ended while the box was open, so it is tested again before sending.
        if (yes && cSingleton<cGlobal>::sharedClass()->getIsLogin())
            cSingleton<cNet>::sharedClass()->SendCS_ADD_BOOKMARKFRIEND(code, -1, true);
    });
}

void cUtil::ShowBookMarkNoticeBox(const char* key) {
    showBookMarkNotice(cSingleton<cStringTable>::sharedClass()->getText(key).c_str());
}

// The kind selects the rule. Kind 2 passes at once, kind 0 needs a free place and shows a notice
// if there is none, and kind 1 needs a free place and an unknown friend but stays silent. Any
// other kind passes.
bool cUtil::CheckRunParamFriendInviteMsg(int kind, long long code) {
    if (kind == 2) return true;
    bool known = false;
    int registered = 0;
    if (cGlobal::BookMarkFriendMap* bookmarks = Global()->getBookMarkFriend()) {
        for (const auto& entry : *bookmarks) {
            const BookMarkFriendInfo* info = entry.second ? entry.second->getInfo() : nullptr;
            if (!info) continue;
            // The code is compared after whole-number division by 99, so code 9999 matches the
            // bookmark with uid 101. Zero and negative codes match nobody.
            if (code > 0 && info->friendUserUID == code / 99) {
                known = true;
                break;
            }
            if (info->friendType == 4) ++registered;
        }
    }
    if (kind == 0) {
        // 29 entries of relation 4 still leave room for one more; the 30th closes the list, in
        // line with the bookmark limit used elsewhere in cUtil.
        if (registered <= 29) return true;
        ShowBookMarkNoticeBox("s2918");
        return false;
    }
    if (kind == 1) return registered <= 29 && !known;
    return true;
}

// Writes the same keys that the WORLD branch of ReceiveRunParamInfo reads, so a renamed key has to
// change in both places. An empty result means there is no room or no JSON object, and
// SendInviteFriend treats it as a failure.
std::string cUtil::getInvitePushGameMessage() {
    cRoom* room = cSingleton<cRoom>::sharedClass();
    if (!room->isInRoom()) return std::string();
    cGlobal* global = Global();
    cJSON* json = Q7JSON_CreateObject();
    if (!json) return std::string();
    // The buffer can be reused for each number because add receives its own std::string copy. The
    // longest 64-bit decimal takes 20 characters plus the terminator, so 32 is enough.
    char text[32];
    auto add = [json](const char* key, const std::string& value) {
        // The new item belongs to the object once added, so the single delete at the end releases
        // them all.
        Q7JSON_AddItemToObject(json, key, Q7JSON_CreateString(value.c_str()));
    };
    add("WORLD", cSingleton<cZoneManager>::sharedClass()->getServerCode());
    std::snprintf(text, sizeof(text), "%d", global->getNowGroupNo());
    add("GROUP", text);
    std::snprintf(text, sizeof(text), "%d", global->getNowChannelNo());
    add("CHANNEL", text);
    std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(room->getRoomInfo()->nUniqueKey));
    add("ROOMSEQ", text);
    std::snprintf(text, sizeof(text), "%d", room->getRoomInfo()->RoomNum);
    add("ROOMNUM", text);
    std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(global->getServerTime()));
    add("INVITETIME", text);
    std::string payload;
    convertJSONtoString(payload, json, false);
    Q7JSON_Delete(json);
    return payload;
}

// --- room invitations sent ---

bool cUtil::SendInviteFriend(long long uid, int inviteType, bool showWait, int team) {
    // Type 0 looks the uid up among friends, type 1 among bookmarks and type 3 among clan members.
    // Type 2 is refused here, which lets the last branch below assume type 3.
    if (uid <= 0 || (inviteType != 0 && inviteType != 1 && inviteType != 3)) return false;
    cGlobal* global = Global();
    const long long now = global->getServerTime();
    std::string nickname;
    std::string snsId;
    bool loggedIn = false;
    int snsType = 0;
    if (inviteType == 0) {
        cFriendInfo* friendInfo = global->GetFriendInfo(uid);
        if (!friendInfo) return false;
        nickname = friendInfo->getNickName();
        loggedIn = friendInfo->getIsLogin();
        snsType = friendInfo->getSnsType();
        snsId = friendInfo->getSnsUID();
        friendInfo->setUpdateInvitingTime(10.0f);
        friendInfo->setInviteTime(now);
    } else if (inviteType == 1) {
        cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid);
        if (!bookmark) return false;
        nickname = bookmark->getInfo()->nickName();
        loggedIn = bookmark->getIsOnLine();
        snsType = bookmark->getInfo()->snsType;
        snsId = bookmark->getInfo()->socialId();
        bookmark->setUpdateInvitingTime(10.0f);
        bookmark->setInviteTime(now);
    } else {
        cFamilyMemberInfo* member = ClanServices().getMember(uid);
        if (!member) return false;
        nickname = member->getInfo()->nickName();
        loggedIn = member->getIsLogin();
        snsType = member->getSnsType();
        snsId = member->getSnsUID();
        ClanServices().setFamilyRoomInviteTime(uid, now);
    }
    // A friend who is online gets a direct invitation with the room number. One who is offline
    // gets a push message carrying the full room description, since world, group and channel are
    // needed to find the room from outside.
    if (loggedIn) {
        Net()->SendCS_INVITE_FRIEND(uid, snsType, snsId, cSingleton<cRoom>::sharedClass()->getRoomInfo()->RoomNum,
                                    inviteType, team);
    } else {
        const std::string payload = getInvitePushGameMessage();
        if (payload.empty()) return false;
        Net()->SendCS_VELMORA_PUSH({uid}, "", payload.c_str(), 1, team != 0);
    }
    PlatformServices().InvitePlayGame(7);
    if (!nickname.empty()) global->AddSendInviteInfo(uid, nickname);
    if (showWait) {
        // The wait popup is optional: with no popup layer the invitation has still been sent and
        // the result stays true.
        if (cUiPopupLayer* layer = Scenes()->getCurScenePopupLayer()) {
            SocialServices().showInviteWaitPopup(layer, nickname, inviteType, loggedIn);
            layer->removeChildByTag(kPlayPopupTag, true);
        }
    }
    return true;
}

// Sends the invitation that was stored before the room was entered, then clears it whatever the
// outcome. A second call finds uid 0 and is refused by SendInviteFriend, so the same friend is not
// invited twice.
void cUtil::SendInviteFriendFromEnterRoomInfo(bool showWait) {
    cGlobal* global = Global();
    const long long uid = global->m_iEnterRoomFriendUID;
    const int type = static_cast<int>(global->m_eEnterRoomInviteType);
    // The team argument becomes 1 only for a friend or bookmark invitation into a room whose
    // cTeamFlag is 0; a clan invitation of type 3 passes 0.
    const bool team = type <= 1 && cSingleton<cRoom>::sharedClass()->getRoomInfo()->cTeamFlag == 0;
    SendInviteFriend(uid, type, showWait, team ? 1 : 0);
    global->m_iEnterRoomFriendUID = 0;
    global->m_eEnterRoomInviteType = 0;
}
