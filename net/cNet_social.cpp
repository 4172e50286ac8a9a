// @file The builders of the friend, heart, mail, invitation and chat requests, with the batched friend list.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ISocialServices.h"
#include "core/cGlobal.h"
#include "data/GlobalOptionConstants.h"
#include "data/cFriendInfo.h"
#include "data/cGameResultHistoryInfo.h"
#include "data/cMailBoxInfo.h"
#include "host/render/Q7Json.h"
#include "net/MsgClasses_Container.h"
#include "net/MsgClasses_Field.h"
#include "net/MsgClasses_List.h"
#include "net/cNet.h"
#include "net/cRequestWriter.h"
#include "rules/TarnelItemRecords.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"

namespace {

// Builds the requests for friends, hearts, mail, invitations, pushes and chat, with the checks
// that must pass before each is sent. Plain bodies go through cRequestWriter, while others are
// filled into message classes and sent with sendMessage. SendCS_ASK_FRIEND_LIST refills
// m_FriendQueue, which holds a reference to each entry, and SendFriendList sends one batch from
// its front and then releases those entries. The JSON helpers at the top produce the two documents
// of a push, which SendCS_VELMORA_PUSH puts into one message.
cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

// Dereferences the player info untested, so it must exist before a builder that needs the own
// identifier, network or nickname is called.
const USERINFO& MyUser() { return Global()->GetMyPlayerInfo()->UI; }

/// Bytes of one identifier of the friend list.
constexpr int kFriendIdSize = 64;

/// A JSON document printed without formatting; "" when it cannot be built.
std::string Print(cJSON* document) {
    // Takes over the document: it is deleted below whether or not printing worked, so a caller
    // must not use it afterwards.
    std::string text;
    // A null document and a failed print both leave the text empty, which is the sign of failure
    // the push builder tests for.
    if (char* printed = document ? Q7JSON_PrintUnformatted(document) : nullptr) {
        // The printed text is a separate buffer, so it is copied before it is freed and needs its
        // own free besides the delete of the document.
        text = printed;
        Q7JSON_Free(printed);
    }
    Q7JSON_Delete(document);
    return text;
}

// The new string item belongs to the object from here on and is freed with it.
cJSON* AddText(cJSON* object, const char* key, const std::string& value) {
    Q7JSON_AddItemToObject(object, key, Q7JSON_CreateString(value.c_str()));
    return object;
}

/// The first push document: the localised alert with the nickname, the custom data and the push type.
std::string FirstPushDocument(const std::string& nickname, const std::string& custom, bool friendlyMatch) {
    cJSON* document = Q7JSON_CreateObject();
    cJSON* alert = Q7JSON_CreateObject();
    cJSON* args = Q7JSON_CreateArray();
    // The three nodes are not joined yet, so deleting one would not free the others. If one could
    // not be created, all three are deleted singly, which relies on the delete accepting null.
    if (!document || !alert || !args) {
        Q7JSON_Delete(document);
        Q7JSON_Delete(alert);
        Q7JSON_Delete(args);
        return std::string();
    }
    // The alert carries a key and arguments instead of finished text, so the receiving device can
    // put the nickname into a string of its own language.
    AddText(alert, "loc-key", friendlyMatch ? "InviteGameNoScore" : "InviteGame");
    Q7JSON_AddItemToArray(args, Q7JSON_CreateString(nickname.c_str()));
    // This call and the next hand args to alert and alert to document, after which the single
    // delete in Print frees the whole tree.
    Q7JSON_AddItemToObject(alert, "loc-args", args);
    Q7JSON_AddItemToObject(document, "alert", alert);
    AddText(document, "custom", custom);
    AddText(document, "pushType", "1");
    return Print(document);
}

/// The second push document: an empty alert, the custom data, the nickname, the push type and the
/// friendly-match flag.
std::string SecondPushDocument(const std::string& nickname, const std::string& custom, bool friendlyMatch) {
    cJSON* document = Q7JSON_CreateObject();
    if (!document) return std::string();
    AddText(document, "alert", "");
    AddText(document, "custom", custom);
    AddText(document, "nickname", nickname);
    AddText(document, "pushType", "1");
    // The flag is written as the text 1 or 0, like the push type, not as a JSON boolean.
    AddText(document, "friendlymatch", friendlyMatch ? "1" : "0");
    return Print(document);
}

}  // namespace

// --- friends ---

bool cNet::SendFriendList(int kind) {
    // One call handles one batch from the front of the queue. If the batch size were 50, 120
    // queued friends would need three calls, taking 50, 50 and 20.
    const size_t take = std::min(m_FriendQueue.size(), static_cast<size_t>(kFriendBatchSize));
    if (take == 0) return refuseRequest(__func__, "no friends pending");
    cRequestWriter request(12000, __func__);
    // A kind of 1 is written as 2, while other values pass unchanged, such as the 3 and 0 from
    // SendCS_ASK_FRIEND_LIST. The identifier size sent ahead of the list must match the one given
    // to identifierElement.
    request.i16(static_cast<int16_t>(kind == 1 ? 2 : kind)).i16(kFriendIdSize).beginList();
    for (size_t i = 0; i < take; ++i) {
        const std::string id = m_FriendQueue[i]->getSnsUID();
        // A rejected identifier is only reported; its entry still belongs to the batch and is
        // released and erased with it.
        if (!request.identifierElement(id.c_str(), kFriendIdSize))
            refuseRequest(__func__, "an identifier of " + std::to_string(id.size()) + " bytes left out");
    }
    // A failed send returns before the release and the erase, so the same friends stay queued with
    // their references for another call.
    if (!sendRequest(request)) return false;
    // The release has to come before the erase, which drops the pointers needed to give the
    // references back.
    for (size_t i = 0; i < take; ++i) m_FriendQueue[i]->release();
    m_FriendQueue.erase(m_FriendQueue.begin(), m_FriendQueue.begin() + static_cast<std::ptrdiff_t>(take));
    return true;
}

bool cNet::SendCS_ASK_FRIEND_LIST() {
    // Gives back the references still held from an earlier list before the pointers are cleared;
    // clearing alone would leak them.
    for (cFriendInfo* entry : m_FriendQueue) entry->release();
    m_FriendQueue.clear();
    const char* builder = __func__;
    auto add = [this, builder](cFriendInfo* entry) {
        // An identifier must fit its field with the terminator; a longer one is never cut.
        const std::string id = entry->getSnsUID();
        if (textcopy::Fits(id.c_str(), kFriendIdSize)) {
            // The queue takes its own reference, so an entry stays valid while it waits for its
            // batch, even if the friends map releases it meanwhile.
            entry->retain();
            m_FriendQueue.push_back(entry);
        } else {
            refuseRequest(builder,
                          "an identifier of " + std::to_string(id.size()) + " bytes left out of the friend list");
        }
    };
    cGlobal* global = Global();
    const std::string myId = MyUser().socialId();
    cFriendInfo* me = new cFriendInfo();
    me->setSnsUID(myId);
    add(me);
    // Drops the reference from the creation; the queue keeps the one taken in add. If add left the
    // identifier out, nothing else holds the object and it goes away here.
    me->release();
    if (cGlobal::FriendDataMap* friends = global->getFriendData()) {
        // The player may also stand in the friends map. That entry is released and erased before
        // the walk below, so the player, already at the front of the queue, is not added a second
        // time.
        auto mine = friends->find(myId);
        if (mine != friends->end()) {
            if (mine->second) mine->second->release();
            friends->erase(mine);
        }
        for (const auto& entry : *friends) {
            if (!entry.second) break;
            if (entry.second->getIsFriend()) add(entry.second);
        }
    }
    // The player is added first, so the queue is empty only if the own identifier did not fit and
    // no friend was added. The call to back() below needs this test.
    if (m_FriendQueue.empty()) return refuseRequest(__func__, "no friends to list");
    const size_t n = m_FriendQueue.size();
    // This is the last identifier of the whole list, not of the first batch.
    global->setSendFriendLastUID(m_FriendQueue.back()->getSnsUID());
    // The number of batches, rounded up: with a batch size of 50, 50 friends give 1 and 51 give 2.
    global->setRankscoreSendCount(static_cast<int32_t>((n + kFriendBatchSize - 1) / kFriendBatchSize));
    // Kind 3 goes with a list that fits into one batch, kind 0 with the first batch of a longer
    // one. Only that batch is sent here; the rest waits in the queue for further SendFriendList
    // calls.
    return SendFriendList(n <= static_cast<size_t>(kFriendBatchSize) ? 3 : 0);
}

bool cNet::SendCS_ASK_LOGIN_FRIENDINFO() {
    // The overload takes a non-const reference, to which a temporary would not bind. With an empty
    // vector the message goes out without any ids.
    std::vector<long long> none;
    return SendCS_ASK_LOGIN_FRIENDINFO(none);
}

bool cNet::SendCS_ASK_LOGIN_FRIENDINFO(std::vector<long long>& uids) {
    CCS_ASK_LOGIN_FRIENDINFO message;
    message.Set();
    for (long long uid : uids) {
        WInt64 value;
        value = static_cast<int64_t>(uid);
        message.Add(&value);
    }
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_ASK_LOGIN_FRIENDINFO(long long uid) {
    std::vector<long long> one{uid};
    return SendCS_ASK_LOGIN_FRIENDINFO(one);
}

bool cNet::SendCS_ASK_LOGIN_BOOKMARK_FRIENDINFO() {
    if (!Global()->getIsLogin()) return refuseRequest(__func__, "not logged in");
    return sendEmpty(13029, __func__);
}

bool cNet::SendCS_ADD_BOOKMARKFRIEND(long long uid, int snsType, bool inviteLink) {
    // An invitation link is judged by its own check alone, and snsType is not looked at. The other
    // path tests first for room in the list and then for the network.
    if (inviteLink) {
        if (!cUtil::CheckRunParamFriendInviteMsg(1, uid))
            return refuseRequest(__func__, "the friend is bookmarked already or the bookmark list is full");
    } else {
        if (!cUtil::checkEnoughAddBookMarkFriend()) return refuseRequest(__func__, "no room for another bookmark");
        // A value of -1 skips the comparison; any other must equal the player's own network, or a
        // notice is shown and nothing is sent.
        if (snsType != -1 && snsType != MyUser().snsType) {
            cUtil::ShowBookMarkNoticeBox("mg3296");
            return refuseRequest(__func__, "the friend plays on another social network");
        }
    }
    cRequestWriter request(13023, __func__);
    request.i64(uid).i32(inviteLink ? 1 : 0);
    return sendRequest(request);
}

bool cNet::SendCS_DEL_BOOKMARKFRIEND(long long uid) {
    cRequestWriter request(13024, __func__);
    request.i64(uid);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_FRIEND_INFO(int value, long long uid) {
    // Stored before the send, so the id is already in place when an answer arrives.
    Global()->setRequestUserInfoUID(uid);
    cRequestWriter request(10008, __func__);
    request.i32(value).i64(uid);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_FIND_FIREIND_INFO(long long code) {
    cRequestWriter request(15046, __func__);
    request.i64(code);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_FIND_FIREIND_KEY() { return sendEmpty(15045, __func__); }

bool cNet::SendCS_GET_RECOMMAND_FRIEND() { return sendEmpty(15042, __func__); }

bool cNet::SendCS_CHOICE_RETURN_RECOMMENDER(long long uid) {
    cRequestWriter request(15026, __func__);
    request.i64(uid);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_FRIEND_GAME_RESULT_HISTORY(int userNum, long long uid) {
    if (userNum == 0) return refuseRequest(__func__, "no user number");
    cGlobal* global = Global();
    cGlobal::GameHistoryMap* history = global->getGameHistory();
    if (!history) return refuseRequest(__func__, "no game history");
    const int64_t now = global->getServerTime();
    for (const auto& entry : *history) {
        const cGameResultHistoryInfo* info = entry.second;
        // Ages are measured in server time and only entries for the same user count. A history
        // requested at second 1000 blocks a new request up to second 1179; at 1180 it goes
        // through.
        if (info && info->getTargetUserUID() == uid && SecondsSince(info->getRequestTime(), now) <= 179)
            return refuseRequest(__func__, "the user's history is less than 180 s old");
    }
    cRequestWriter request(15047, __func__);
    request.i32(userNum).i64(uid);
    return sendRequest(request);
}

bool cNet::sendCS_FRIENDCOUNT_EVENT_REWARD(int step, const char* snsId) {
    cRequestWriter request(15050, __func__);
    request.i32(step).strict(snsId, 257);
    return sendRequest(request);
}

// --- hearts and mail ---

bool cNet::SendCS_SPOINT_SEND_LIST() { return sendEmpty(12001, __func__); }

bool cNet::SendCS_SPOINT_RECEIVE_LIST() {
    cRequestWriter request(12002, __func__);
    request.i64(SocialServices().getLastOwnedReceiveSPUid());
    return sendRequest(request);
}

bool cNet::SendCS_ASK_RECEIVED_SPOINT(long long uid, long long senderUid) {
    cRequestWriter request(10009, __func__);
    request.i64(uid).i64(senderUid);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_SEND_SPOINT(const SEND_SPOINT_INFO* records, int count) {
    if (!records) return refuseRequest(__func__, "no hearts to send");
    CCS_ASK_SEND_SPOINT message;
    message.Set();
    // The count must not exceed the length of the array. With zero or less no record is added and
    // the message still goes out.
    for (int i = 0; i < count; ++i) message.Add(&records[i]);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_ADD_SPOINT() { return sendEmpty(12003, __func__); }

bool cNet::SendCS_MAIL_BOX_LIMIT_DATE_LIST(long long lastMailUid) {
    cRequestWriter request(15020, __func__);
    request.i64(lastMailUid).i32(0);
    return sendRequest(request);
}

bool cNet::SendCS_RECEIVED_MAILBOX(cMailBoxInfo* mail, bool directReceive, std::vector<int>* values) {
    if (!mail) return refuseRequest(__func__, "no mail");
    cGlobal* global = Global();
    global->setIsDirectRecieve(directReceive);
    // An item without a record skips the ticket check, and the mail is still requested.
    if (const _ITEM_INFO* item = global->GetItemInfo(mail->getItemInfoId())) {
        // Groups 1 and 2 choose which ticket count is compared with the limit; 0 marks any other
        // item, for which no limit is tested here.
        const int group = item->itemType == ITEM_TYPE_TICKET_BUSINESS ? 1
                          : item->itemType == ITEM_TYPE_TICKET_FIRST  ? 2
                                                                      : 0;
        if (group != 0) {
            // Keeps the low 32 bits of the value and reads them as a signed number, so 0x100000005
            // gives 5.
            const int64_t given = static_cast<int32_t>(item->itemValue & 0xFFFFFFFF);
            // The sum is made in 64 bits, so it cannot wrap before the comparison. Reaching the
            // limit exactly is allowed: if it were 99, 97 held and 2 given would pass, while 98
            // and 2 would be refused.
            if (static_cast<int64_t>(global->GetHaveTicketCount(group)) + given > MAX_INSTANT_ITEM) {
                cMessageBox::ShowMessageBox(0, "mg4289", "mg3822");
                return refuseRequest(__func__, "the tickets would pass the ticket limit");
            }
        }
    }
    global->setSelectItemInfoUID(mail->getItemInfoId());
    CCS_RECEIVED_MAILBOX message;
    message.SetWithId(10011, static_cast<int64_t>(mail->getUid()));
    // The values are optional: null and an empty vector both send the mail id alone.
    if (values) {
        for (int value : *values) {
            WInt32 element;
            element = value;
            message.Add(&element);
        }
    }
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_SEND_MAILBOX(int a, const char* name, int b, const char* text, int c) {
    // Both sizes count the terminator, so the longest texts are 64 and 256 bytes. If either is too
    // long the mail is refused as a whole.
    if (!textcopy::Fits(name, 65) || !textcopy::Fits(text, 257))
        return refuseRequest(__func__, "a text does not fit its field");
    CCS_SEND_MAILBOX message;
    message.Set(a, name, b, text, c);
    return sendMessage(message.m_Msg, __func__);
}

// --- invitations and pushes ---

bool cNet::SendCS_INVITE_FRIEND(long long uid, int snsType, const std::string& snsId, int roomNum, int inviteType,
                                int friendlyMatch) {
    if (uid < 0) return refuseRequest(__func__, "no user id");
    cRequestWriter request(11006, __func__);
    // The room number is narrowed to 16 bits here, while other builders send it as 32, so it must
    // not exceed 32767 to arrive unchanged.
    request.i64(uid)
        .i16(static_cast<int16_t>(roomNum))
        .i32(inviteType)
        .i32(snsType)
        .strict(snsId.c_str(), 65)
        .i32(friendlyMatch);
    return sendRequest(request);
}

bool cNet::SendCS_RESPONSE_INVITE(long long inviterUid, int answer, short group, short channel) {
    cRequestWriter request(11014, __func__);
    request.i64(inviterUid).i32(answer).i16(group).i16(channel);
    return sendRequest(request);
}

bool cNet::SendCS_SNS_INVITE_FRIEND(const char* snsId) {
    cRequestWriter request(12006, __func__);
    request.strict(snsId, 65);
    return sendRequest(request);
}

bool cNet::SendCS_Invite_FriendList() { return sendEmpty(15005, __func__); }

bool cNet::SendCS_ASK_SARN_TIMELINE(long long seq, const char* title, const char* text) {
    CCS_ASK_SUBMIT_TIMELINE message;
    message.Set(seq, title, text);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_VELMORA_PUSH(const std::vector<int64_t>& uids, const char* title, const char* customData,
                               int pushType, bool friendlyMatch) {
    (void)title;
    // Both documents carry the fixed push type 1, so any other type is refused before they are
    // built.
    if (pushType != 1) return refuseRequest(__func__, "push type " + std::to_string(pushType) + " has no documents");
    const std::string nickname = MyUser().nickName();
    const std::string custom = cUtil::URLencode(customData);
    CCS_VELMORA_PUSH message;
    message.m_Targets = uids;
    message.m_FirstDocument = FirstPushDocument(nickname, custom, friendlyMatch);
    message.m_SecondDocument = SecondPushDocument(nickname, custom, friendlyMatch);
    message.m_PushType = pushType;
    // An empty string means that a document could not be created or printed. One missing document
    // is enough to stop the push.
    if (message.m_FirstDocument.empty() || message.m_SecondDocument.empty())
        return refuseRequest(__func__, "the push documents could not be built");
    // This Set() takes no arguments: the message works from the members assigned above, so they
    // must be filled first.
    message.Set();
    return sendMessage(message.m_Msg, __func__);
}

// --- chat ---

bool cNet::SendCS_CHATDATA(int roomNum, long long uid, char kind, const char* line, int a, int emoticon) {
    cRequestWriter request(12007, __func__);
    request.i32(roomNum).i64(uid).u8(static_cast<uint8_t>(kind)).text16(line).i32(a).i32(emoticon);
    return sendRequest(request);
}

// The caller hands over a finished report; nothing is checked or added here.
bool cNet::SendCS_CHAT_REPORT(const CCS_CHAT_REPORT& report) { return sendMessage(report.m_Msg, __func__); }
