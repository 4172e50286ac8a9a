// @file The builders of the room, matching and observing requests, with the batched observe list.
#include <algorithm>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/GlobalDataTypes.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cRoom.h"
#include "net/MsgClasses_Field.h"
#include "net/cNet.h"
#include "net/cRequestWriter.h"
#include "rules/RoomRequests.h"
#include "text/cUtil.h"

namespace {

// Builds the requests for channels, rooms, teams, matching and observing, and hands them to the
// sending helpers of cNet. Most builders write their arguments in a fixed order into a
// cRequestWriter and return what sendRequest reports; small records go through sendRecord and
// requests without a body through sendEmpty. A failed precondition returns through refuseRequest
// before anything is sent. The observe list takes two steps: SendCS_FRIEND_OBSERVE_LIST fills a
// queue held in cGlobal, and _SendCS_FRIEND_OBSERVE_LIST sends it batch by batch, scheduling
// itself again while identifiers remain.
cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

bool loggedIn() { return Global()->getIsLogin(); }

/// Bytes of one identifier of the observe list.
constexpr int kObserveIdSize = 64;

/// Batches needed for n identifiers of `size` per batch.
int Batches(size_t n, int size) {
    // Adding size - 1 before the division rounds up: with a size of 10, 0 identifiers give 0
    // batches, 10 give 1 and 11 give 2. The size must be positive.
    return static_cast<int>((n + static_cast<size_t>(size) - 1) / static_cast<size_t>(size));
}

}  // namespace

// --- channels and rooms ---

bool cNet::SendCS_ASK_ENTERCHAN(int group, int channel) {
    cRequestWriter request(9004, __func__);
    request.i32(group).i32(channel);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_CREATEROOM(bool autoMatch, const ROOMINFO* room, int value, int friendlyMatch) {
    // The record is dereferenced below, so null is refused first; a refused call also leaves the
    // global auto-match flag unchanged.
    if (!room) return refuseRequest(__func__, "no room record");
    Global()->setCreateRoomAutoMatchFlag(autoMatch);
    cRequestWriter request(9005, __func__);
    request.flag(autoMatch).record(*room).i32(value).i32(friendlyMatch);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_ENTERROOM(int roomNum, int userNum, long long uniqueKey, long long uid, int group, int channel,
                                long long inviterUid) {
    cRequestWriter request(9006, __func__);
    request.i32(roomNum).i32(userNum).i64(uniqueKey).i64(uid).i32(group).i32(channel).i64(inviterUid);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_OUTROOM(int roomNum, int userNum, long long userUid, int flagValue) {
    if (!loggedIn()) return refuseRequest(__func__, "not logged in");
    cRequestWriter request(9007, __func__);
    request.i32(roomNum).i32(userNum).i64(userUid).i32(flagValue);
    return sendRequest(request);
}

bool cNet::SendCS_SELECT_TEAM(int userNum, char team) {
    // The team travels as one unsigned byte, so a value of -1 goes out as 255.
    return sendRecord(11002, __func__, SCsSelectTeam{userNum, static_cast<uint8_t>(team)});
}

bool cNet::SendCS_READY(int userNum, char state) {
    return sendRecord(11003, __func__, SCsReadyState{userNum, static_cast<uint8_t>(state)});
}

bool cNet::SendCS_CHANGE_SINGLE_TEAM(int userNum, char team) {
    return sendRecord(11004, __func__, SCsChangeSingleTeam{userNum, static_cast<uint8_t>(team)});
}

bool cNet::SendCS_SLOT_CHANGE(int roomNum, short kind, int value) {
    cRequestWriter request(10007, __func__);
    request.i32(roomNum).i16(kind).i32(value);
    return sendRequest(request);
}

bool cNet::SendCS_CHANGE_MAP(int mapKind, int value) {
    cRequestWriter request(10023, __func__);
    request.i32(mapKind).i32(value);
    return sendRequest(request);
}

bool cNet::SendCS_REQUEST_RECOMMAND_MAP(int seedType, int teamFlag) {
    cRequestWriter request(10033, __func__);
    request.i32(seedType).i32(teamFlag);
    return sendRequest(request);
}

bool cNet::SendCS_SET_INSTANCE_ITEM(int seedType, int mapKind, int inRoom, int rankingShield, int gameType,
                                    int maxUsers, int oddItem, int diceBooster, int withdrawBooster) {
    cRequestWriter request(10032, __func__);
    request.i32(seedType).i32(mapKind).i32(inRoom).i32(rankingShield).i32(gameType).i32(maxUsers).beginList();
    // Only values above zero become elements, so the list holds none to three entries in this
    // order. With 5, 0 and 7 it holds 5 and 7; an element's position does not tell which parameter
    // it came from.
    for (int item : {oddItem, diceBooster, withdrawBooster})
        if (item > 0) request.element<int32_t>(item);
    return sendRequest(request);
}

bool cNet::SendCS_INSERT_AUTO_MATCH_ROOM(int roomNum, int mapKind, int maxUsers, int recommended) {
    cRequestWriter request(11013, __func__);
    request.i32(roomNum).i32(mapKind).i32(maxUsers).i32(recommended);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_STARTGAME(int roomNum, int serverSeat, long long uid, int mapKind) {
    cRequestWriter request(10022, __func__);
    request.i32(roomNum).i32(serverSeat).i64(uid).i32(mapKind);
    return sendRequest(request);
}

bool cNet::SendCS_GAME_LOADING_COMPLETE() { return sendEmpty(15044, __func__); }

bool cNet::SendCS_GAME_AI_USER_REQUEST() { return sendEmpty(10034, __func__); }

bool cNet::SendCS_ASK_AUTO_MATCH(char kind, int a, int b, int c) {
    cRequestWriter request(10003, __func__);
    request.u8(static_cast<uint8_t>(kind)).i32(a).i32(b).i32(c);
    return sendRequest(request);
}

bool cNet::SendCS_FRIEND_MATCH() { return sendEmpty(10004, __func__); }

bool cNet::SendCS_SINGLE_MATCH(int a, int b) {
    cRequestWriter request(10005, __func__);
    request.i32(a).i32(b);
    return sendRequest(request);
}

bool cNet::SendCS_SINGLE_MATCH_GIVEUP() { return sendEmpty(10006, __func__); }

// --- observing friends' games ---

bool cNet::SendCS_ASK_ENTER_OBSERVE_ROOM(int first, int second, long long uniqueKey, long long uid,
                                         long long observedUid) {
    cRequestWriter request(15085, __func__);
    request.i32(first).i32(second).i64(uniqueKey).i64(uid).i64(observedUid);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_DONE_OBSERVE_LOAD() { return sendEmpty(15086, __func__); }

bool cNet::SendCS_ASK_LEAVE_OBSERVE_ROOM(int roomNum, long long uid) {
    cRequestWriter request(15087, __func__);
    request.i32(roomNum).i64(uid);
    return sendRequest(request);
}

bool cNet::SendCS_SEND_CHEERUP_POINT(eSELECT_OBSERVER_TYPE type, int value, long long uid, const char* name,
                                     bool flagValue) {
    // The limit of 65 counts the terminator. The test runs before the message is built, so a long
    // name refuses the whole request instead of being cut.
    if (!textcopy::Fits(name, 65))
        return refuseRequest(__func__, "a name of more than 64 bytes does not fit its field");
    CCS_SEND_CHEERUP_POINT message;
    message.Set(type, value, uid, name, flagValue ? 1 : 0);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_ASK_SENT_CHEERUP_POINT_LIST() { return sendEmpty(15088, __func__); }

// Sends the front of the queue as one batch and schedules itself for the rest. The result covers
// this batch only; those of the delayed calls are dropped.
bool cNet::_SendCS_FRIEND_OBSERVE_LIST() {
    cGlobal* global = Global();
    // A reference, not a copy: the erase below must shorten the shared queue that the next delayed
    // call reads.
    std::vector<std::string>& pending = global->m_vecRequestObserveList;
    // This also ends a delayed call that finds the queue already emptied.
    if (pending.empty()) return refuseRequest(__func__, "no identifiers pending");
    // If the batch size were 30, 70 pending identifiers would go out as 30, 30 and 10, and the
    // stored count would become 2, 1 and 0.
    const size_t take = std::min(pending.size(), static_cast<size_t>(kObserveBatchSize));
    cRequestWriter request(15083, __func__);
    request.u8(0).beginList();
    for (size_t i = 0; i < take; ++i) {
        // An identifier the writer rejects is reported and skipped, yet still counts towards the
        // batch. It leaves the queue with the others and cannot hold up those behind it.
        if (!request.identifierElement(pending[i].c_str(), kObserveIdSize))
            refuseRequest(__func__, "an identifier of " + std::to_string(pending[i].size()) + " bytes left out");
    }
    // Nothing is erased until the send has succeeded. A failure keeps the whole batch pending,
    // sets no timer and leaves the count as it was.
    if (!sendRequest(request)) return false;
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(take));
    global->setSendFriendObserveListCount(Batches(pending.size(), kObserveBatchSize));
    if (!pending.empty()) {
        runOnCurrentSceneLater(
            kObserveBatchDelay,
            [] {
                // The lambda captures nothing and looks the instance up when it runs, so it does
                // not depend on this object still existing; without an instance the batch is not
                // sent.
                if (cNet* net = cSingleton<cNet>::getInstance()) net->_SendCS_FRIEND_OBSERVE_LIST();
            },
            false);
    }
    return true;
}

bool cNet::SendCS_FRIEND_OBSERVE_LIST(eSEND_OBSERVE_TYPE type) {
    cGlobal* global = Global();
    // A value of zero or less counts as off, and the refusal comes before the queue is touched.
    if (global->GetOptionGroupValue(OG_OBSERVER, OPT_OBSERVER_ACTIVATE) <= 0)
        return refuseRequest(__func__, "observing friends' games is switched off");
    std::vector<std::string>& pending = global->m_vecRequestObserveList;
    // Kept in a variable because __func__ inside the lambda would name the lambda's own call
    // operator, not this builder.
    const char* builder = __func__;
    auto add = [this, builder, &pending](const std::string& id) {
        // An identifier must fit its field with the terminator; a longer one is never cut.
        if (textcopy::Fits(id.c_str(), kObserveIdSize)) {
            pending.push_back(id);
        } else {
            refuseRequest(builder,
                          "an identifier of " + std::to_string(id.size()) + " bytes left out of the observe list");
        }
    };
    cGlobal::FriendDataMap* friends = global->getFriendData();
    if ((type == eSEND_OBSERVE_TYPE_SOCIAL || type == eSEND_OBSERVE_TYPE_ALL) && friends) {
        for (const auto& entry : *friends) {
            cFriendInfo* info = entry.second;
            // Friends who hide their login are passed over like those who are offline. The map key
            // is the identifier that goes out.
            if (info && info->getIsLogin() && !info->getHideLoginInfo()) add(entry.first);
        }
    }
    cGlobal::BookMarkFriendMap* bookmarks = global->getBookMarkFriend();
    if ((type == eSEND_OBSERVE_TYPE_BOOKMARK || type == eSEND_OBSERVE_TYPE_ALL) && bookmarks) {
        for (const auto& entry : *bookmarks) {
            cBookMarkFriendInfo* bookmark = entry.second;
            const BookMarkFriendInfo* info = bookmark ? bookmark->getInfo() : nullptr;
            // The null test must stay first because the other conditions read info. Computer
            // players and friend types other than 4 are skipped.
            if (!info || cUtil::getIsAIPlayer(info->friendUserUID) || info->friendType != 4) continue;
            const std::string id = info->socialId();
            // A bookmark that is also in the friends map is left out whatever the type, which
            // keeps it from being queued twice when both maps are read.
            if (friends && friends->count(id)) continue;
            if (bookmark->getIsOnLine() && !bookmark->getHideLoginInfo()) add(id);
        }
    }
    // Covers the whole queue before the first batch goes out; the sender lowers it after each
    // successful batch. With nothing queued it becomes 0 and the call below refuses.
    global->setSendFriendObserveListCount(Batches(pending.size(), kObserveBatchSize));
    return _SendCS_FRIEND_OBSERVE_LIST();
}
