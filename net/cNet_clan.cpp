// @file The builders of the clan requests: management, invitations, ranking, clan home, chat and item support.
#include <cstring>
#include <string>
#include <vector>

#include "core/IClanServices.h"
#include "core/cGlobal.h"
#include "net/ClanRequestRecords.h"
#include "net/MsgClasses_List.h"
#include "net/cNet.h"
#include "net/cRequestWriter.h"
#include "ui/cNavigationSystem.h"

namespace {

// Turns clan actions into packed request records and hands each to sendRecord, sendEmpty or
// sendMessage with its message number, passing the bool result back to the caller. Requests with a
// precondition test it first and leave through refuseRequest with a reason text. What has to be
// remembered about a request (its send time in cNavigationSystem or cGlobal, the invited user in
// the clan services) is written after the send has returned true, so a failed send leaves no trace
// that would hold back a repeat.
cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

// Uses the player record's pointer directly, so a record must exist; the invite list request calls
// it after its login test.
int64_t MyUid() { return Global()->GetMyPlayerInfo()->getUserUid(); }

/// Seconds that must pass between two clan chat history requests (server clock).
constexpr long kChatHistoryInterval = 2;

}  // namespace

// --- clan management ---

bool cNet::SendCS_FAM_SEARCH(std::string name, int lastIdx, eFAM_SEARCH_TYPE type, int memberCount, int rank,
                             int joinMode, int joinGrade) {
    // Value-initialised, so whatever the lines below leave unset goes out as zero.
    stCS_FAM_SEARCH record{};
    // The bound is the field's own size, so it follows the record if the field is ever resized.
    textcopy::Cut(record.szSearchName, sizeof(record.szSearchName), name.c_str());
    record.nLastIdx = lastIdx;
    // One byte on the wire: a value of 256 would arrive as 0, so the enum has to stay within 0 to
    // 255.
    record.cSearchType = static_cast<uint8_t>(type);
    record.nMemberCount = memberCount;
    record.nRank = rank;
    record.cJoinMode = static_cast<uint8_t>(joinMode);
    record.cJoinGrade = static_cast<uint8_t>(joinGrade);
    return sendRecord(15090, __func__, record);
}

bool cNet::SendCS_FAM_CREATE(std::string name, std::string introduce, stEMBLEM_INFO emblem, int playTime, int joinType,
                             int joinGrade) {
    stCS_FAM_CREATE request;
    // The lines below fill only part of family_info, yet the whole record is sent; the zeroing
    // gives the other members a defined value.
    std::memset(&request, 0, sizeof(request));
    // A reference into the request, not a copy, so the writes below land in what is sent.
    stFAMILY_INFO& record = request.family_info;
    textcopy::Cut(record.FamName, sizeof(record.FamName), name.c_str());
    record.EmblemInfo = emblem;
    record.PlayTime = playTime;
    record.cJoinType = static_cast<uint8_t>(joinType);
    record.cJoinGrade = static_cast<uint8_t>(joinGrade);
    textcopy::Cut(record.Introduce, sizeof(record.Introduce), introduce.c_str());
    return sendRecord(15094, __func__, request);
}

// Sends the caller's record whole, unlike the create request, which picks out fields. The caller
// therefore has to fill every member; null is refused before the copy reads it.
bool cNet::SendCS_FAM_INFO_CHANGE(const stFAMILY_INFO* info) {
    if (!info) return refuseRequest(__func__, "no clan record");
    return sendRecord(15099, __func__, stCS_FAM_INFO_CHANGE{*info});
}

bool cNet::SendCS_FAM_NAME(std::string name) {
    stCS_FAM_NAME request{};
    textcopy::Cut(request.FamName, sizeof(request.FamName), name.c_str());
    return sendRecord(15100, __func__, request);
}

bool cNet::SendCS_FAM_EMBLEM(stEMBLEM_INFO emblem) { return sendRecord(15101, __func__, stCS_FAM_EMBLEM{emblem}); }

bool cNet::SendCS_FAM_DESTROY() { return sendEmpty(15102, __func__); }

// Limits itself to one request a second, using the send time that cNavigationSystem keeps under
// message number 15092.
bool cNet::SendCS_FAM_INFO(long long famId, int requestType) {
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    if (navigation->isPacket_SendedinSec(15092)) return refuseRequest(__func__, "asked within the last second");
    // The record takes the request type first and the clan id second, the reverse of the
    // parameters.
    if (!sendRecord(15092, __func__, stCS_FAM_INFO{requestType, static_cast<int64_t>(famId)})) return false;
    // Stamped after the successful send; stamping earlier would block a retry for a second after a
    // failure.
    navigation->updateSendPacket(15092);
    return true;
}

bool cNet::SendCS_FAM_MEMBER_INFO(long long famId) {
    return sendRecord(15093, __func__, stCS_FAM_MEMBER_INFO{static_cast<int64_t>(famId)});
}

bool cNet::SendCS_FAM_JOIN(long long famId, eFAMILY_JOIN_REQUEST_TYPE type) {
    return sendRecord(15095, __func__, stCS_FAM_JOIN{static_cast<int64_t>(famId), type});
}

bool cNet::SendCS_FAM_LEAVE() { return sendEmpty(15096, __func__); }

// Packs many answers for one clan into a single message. The vector is only read, and its order is
// kept.
bool cNet::SendCS_FAM_JOIN_ANS_LIST(long long famId, std::vector<stCS_FAM_JOIN_ANS>& answers) {
    if (answers.empty()) return refuseRequest(__func__, "no answers");
    CCS_FAM_JOIN_ANS_LIST message;
    // The clan id is set once, ahead of the answers that are added after it.
    message.Set(static_cast<int64_t>(famId));
    for (const stCS_FAM_JOIN_ANS& answer : answers) message.Add(&answer);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_FAM_KICK(long long uid) {
    return sendRecord(15098, __func__, stCS_FAM_KICK{static_cast<int64_t>(uid)});
}

bool cNet::SendCS_FAM_MEMBER_GRADE(long long famId, long long uid, int grade) {
    return sendRecord(15104, __func__, stCS_FAM_MEMBER_GRADE{famId, uid, grade});
}

bool cNet::SendCS_FAM_NOTI_READ() { return sendEmpty(15112, __func__); }

bool cNet::SendCS_FAM_MEMBER_COLOR(int color) {
    return sendRecord(15108, __func__, stCS_FAM_MEMBER_COLOR{color});
}

// --- invitations and ranking ---

bool cNet::SendCS_FAMILY_INVITE_OFFER(int dbConnectId, long long uid) {
    // The sender's uid comes from this record, so without it there is nothing valid to put in the
    // first field.
    cPlayer* me = Global()->GetMyPlayerInfo();
    if (!me) return refuseRequest(__func__, "no local player record");
    if (!sendRecord(15121, __func__, stCS_FAMILY_INVITE{me->getUserUid(), dbConnectId, static_cast<int64_t>(uid)}))
        return false;
    // The user counts as invited only once the offer has been sent.
    ClanServices().AddFamilySendInviteUser(uid);
    return true;
}

bool cNet::SendCS_FAMILY_INVITE_OFFER_LIST() {
    // The request carries the player's own uid, so it is refused before login.
    if (!Global()->getIsLogin()) return refuseRequest(__func__, "not logged in");
    return sendRecord(15123, __func__, stCS_FAMILY_INVITE_LIST{MyUid()});
}

bool cNet::SendCS_FAMILY_INVITE_REFUSAL(long long famId) {
    return sendRecord(15122, __func__, stCS_FAMILY_INVITE_REFUSAL{static_cast<int64_t>(famId)});
}

// Asks for a stretch of the ranking. A begin index of -1 from a clan member also sends the clan
// id: with clan 55, -1 and 10 give {55, -1, 10}, while 1 and 10 give {0, 1, 10}.
bool cNet::SendCS_ASK_FAMILY_RANK_RANGE(int beginIndex, int endIndex) {
    const int64_t myClan = Global()->GetMyPlayerInfo()->UI.FamID;
    // Both tests must hold: the clan services report membership and the stored id is positive.
    const bool member = ClanServices().isFamilyMember() && myClan > 0;
    showBusyIndicator();
    return sendRecord(15115, __func__,
                      stCS_FAMILY_RANK_RANGE{beginIndex == -1 && member ? myClan : 0, beginIndex, endIndex});
}

// --- clan home and chat ---

bool cNet::SendCS_FAM_HOME_ENTER(long long famId, int x, int y) {
    // Coordinates travel as 16-bit numbers, so they must lie within -32768 to 32767. The second
    // field is a fixed 1.
    return sendRecord(15105, __func__, stCS_FAM_HOME_ENTER{famId, 1, static_cast<int16_t>(x), static_cast<int16_t>(y)});
}

bool cNet::SendCS_FAM_HOME_EXIT() { return sendEmpty(15107, __func__); }

bool cNet::SendCS_FAM_HOME_MOVE(int x, int y) {
    return sendRecord(15106, __func__, stCS_FAM_HOME_MOVE{static_cast<int16_t>(x), static_cast<int16_t>(y)});
}

// The caller fills the whole record; nothing is checked or added here.
bool cNet::SendCS_FAM_CHAT(stCS_FAM_CHAT& chat) { return sendRecord(15109, __func__, chat); }

bool cNet::SendCS_FAM_CHAT_LASTTIME(int type, long long time) {
    cGlobal* global = Global();
    // Compares with the time stored by the last request that went out, so refused or failed calls
    // do not extend the wait.
    if (!checkSendTimeCompare(static_cast<long>(global->getReqFamilyChatTime()), kChatHistoryInterval))
        return refuseRequest(__func__, "asked less than 2 s ago");
    if (!sendRecord(15110, __func__, stCS_FAM_CHAT_LASTTIME{type, static_cast<int64_t>(time)})) return false;
    // Taken from the server clock, because the interval test above works on that clock.
    global->setReqFamilyChatTime(global->getServerTime());
    global->setReqFamilyChatType(type);
    return true;
}

// --- item support ---

bool cNet::SendCS_ASK_FAM_ITEM_SUPPORT_STATUS() { return sendEmpty(15130, __func__); }

bool cNet::SendCS_ASK_FAM_ITEM_SUPPORT_REQUEST(long long famId, int group, int supportType, int item) {
    // The outer braces fill the request and the inner ones the record nested in it, so the values
    // must keep that inner record's order.
    return sendRecord(15131, __func__, stCS_FAM_ITEM_SUPPORT_REQUEST{{famId, group, supportType, item}});
}

bool cNet::SendCS_ASK_FAM_ITEM_SUPPORT_DONATE(long long famId, long long supportId, int supportType, int item,
                                              int count) {
    return sendRecord(15132, __func__, stCS_FAM_ITEM_SUPPORT_DONATE{{famId, supportId, supportType, item, count}});
}

// Names the support entry alone; unlike the request and donate calls it carries no clan id.
bool cNet::SendCS_ASK_FAM_ITEM_SUPPORT_RECEIVE(long long supportId, int supportType, int item, int count) {
    return sendRecord(15133, __func__, stCS_FAM_ITEM_SUPPORT_RECEIVE{{supportId, supportType, item, count}});
}
