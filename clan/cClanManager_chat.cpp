// @file The clan chat list model: conversion of received entries, duplicates, limits, filter, unread count,
// and the item-support dashboard.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "host/engine/Clock.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

constexpr char kNotMemberName[] = "mg11237";
constexpr char kEmoticonPrefix[] = "emoji://";
// makeRequestCard relies on this count in its range test and in its assignments by position, so a
// new value means changing all three together.
constexpr int kRequestCardValues = 11;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// Returns null without the global object. Callers treat that differently: addFamilyChatList goes
// on as if chat were not ignored, while checkFamilyChatShowSetting shows nothing.
cOption* Options() {
    cGlobal* global = Global();
    return global ? global->getOption() : nullptr;
}

bool IsMine(int64_t uid) {
    cGlobal* global = Global();
    return global && global->IsMyPlayerWithUserUID(uid);
}

// Without a string table the key itself comes back, so a caller still gets something to show, such
// as "mg11238".
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

// Empty pieces are dropped, so positions count only non-empty text: "a\t\tb" gives {"a", "b"}, and
// an empty or tabs-only text gives no pieces at all. Callers must check the size before they
// index.
std::vector<std::string> SplitTabs(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t tab = text.find('\t', start);
        const std::string piece = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (tab == std::string::npos) break;
        // After a trailing tab, start equals text.size(). The loop condition and substr both
        // accept that, and the last pass finds an empty piece and stops.
        start = tab + 1;
    }
    return pieces;
}

bool StartsWithIgnoringCase(const std::string& text, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// One decimal value of a request card; false on anything but a whole number in range.
bool ParseDecimal(const std::string& text, int64_t min, int64_t max, int64_t& out) {
    int64_t value = 0;
    // The output is written only after the range test, so a failed call leaves it as it was.
    if (!cUtil::ParseCheckedInt64(text, value) || value < min || value > max) return false;
    out = value;
    return true;
}

bool IsFurnitureNotice(int kind) {
    return kind == FAM_CHAT_NOITICE_INSTALL_FURNITURE || kind == FAM_CHAT_NOTICE_FURNITURE_PASSIVE ||
           kind == FAM_CHAT_NOTICE_FURNITURE_ACTIVE;
}

}  // namespace

// Fills a support request entry from comma-separated numbers, then accepts it only if the sender
// is a member and the dashboard still lists the same request as unfilled. Fields are written
// before those checks, so after false the entry is partly filled and must be dropped, as
// addFamilyChatList does. The dashboard has to be up to date before the chat line is converted, or
// the line is refused.
bool cClanManager::makeRequestCard(stFAMILY_CHAT_LIST_DATA& entry, const std::string& data) const {
    std::vector<std::string> values;
    size_t start = 0;
    while (true) {
        const size_t comma = data.find(',', start);
        // Unlike SplitTabs this keeps empty values, because each value is known by its position.
        // Dropping one would shift all those after it.
        values.push_back(data.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != static_cast<size_t>(kRequestCardValues)) return false;
    int64_t v[kRequestCardValues] = {};
    for (int i = 0; i < kRequestCardValues; ++i) {
        // Positions 0 to 2, 9 and 10 go into 64-bit fields. Positions 3 to 8 are narrowed to
        // int32_t below, so they are held to that range first and the casts lose nothing.
        const bool wide = i < 3 || i > 8;
        if (!ParseDecimal(values[static_cast<size_t>(i)], wide ? INT64_MIN : INT32_MIN, wide ? INT64_MAX : INT32_MAX,
                          v[i]))
            return false;
    }
    entry.SupportID = v[0];
    // This replaces the sender that makeChatData took from the received record, so ownership, name
    // and avatar below follow the UID inside the card.
    entry.senderUID = v[1];
    entry.FamID = v[2];
    entry.GroupID = static_cast<int32_t>(v[3]);
    entry.ItemType = static_cast<int32_t>(v[4]);
    entry.ItemIndex = static_cast<int32_t>(v[5]);
    entry.RequestCount = static_cast<int32_t>(v[6]);
    entry.ReceiveCount = static_cast<int32_t>(v[7]);
    entry.HoldCount = static_cast<int32_t>(v[8]);
    entry.StartDT = v[9];
    entry.EndDT = v[10];
    entry.isMine = IsMine(entry.senderUID);
    if (entry.ItemType == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM)
        entry.displayType = FAM_CHAT_DISPLAY_REQUEST_ACCESSORY;
    else if (entry.ItemType == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER)
        entry.displayType = FAM_CHAT_DISPLAY_REQUEST_CARD;
    else
        return false;
    cFamilyMemberInfo* requester = getMember(entry.senderUID);
    if (!requester) return false;
    entry.avatarItemID = requester->getInfo()->iteminfoUID;
    entry.setSenderName(requester->getInfo()->nickName());
    for (const FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE& message : m_dashboardMessage) {
        const FAMILY_ITEM_SUPPORT_INFO& info = message.INFO;
        // User and support ID must both match, and a request that has received all it asked for is
        // passed over.
        if (info.UserUID != entry.senderUID || info.SupportID != entry.SupportID || info.ReceiveCount >= info.RequestCount)
            continue;
        // The dashboard counts win over those in the chat line. If the line says 2 of 10 received
        // and the dashboard says 6 of 10, the entry shows 6. HoldCount keeps the value from the
        // line.
        entry.RequestCount = info.RequestCount;
        entry.ReceiveCount = info.ReceiveCount;
        return true;
    }
    return false;
}

// Turns one received record into a list entry and returns false if it is not to be listed. Player
// messages keep their text as it is, notices get a table text with its placeholders filled, and
// support requests are handed to makeRequestCard. Names are resolved here, at conversion time, and
// stored in the entry.
bool cClanManager::makeChatData(stFAMILY_CHAT_LIST_DATA& entry, const stSC_FAM_CHAT_LIST& received) const {
    entry.clear();
    entry.chatDT = received.chatDT;
    entry.senderUID = received.userUID;
    entry.ChatKind = received.ChatKind;
    // The length is bounded because a message that fills the whole buffer may have no terminating
    // zero.
    const std::string data(received.ChatData, strnlen(received.ChatData, MAX_FAMILY_CHAT));
    const int kind = received.ChatKind;

    // isPlayerEntry is asked only after ChatKind has been copied into the entry.
    if (entry.isPlayerEntry()) {
        entry.isMine = IsMine(entry.senderUID);
        entry.displayType = StartsWithIgnoringCase(data, kEmoticonPrefix) ? FAM_CHAT_DISPLAY_EMOTICON : FAM_CHAT_DISPLAY_TEXT;
        entry.text = data;
        if (cFamilyMemberInfo* sender = getMember(entry.senderUID)) {
            entry.avatarItemID = sender->getInfo()->iteminfoUID;
            entry.setSenderName(sender->getInfo()->nickName());
        } else {
            // A sender without a member record still gets a listed message, under a general name
            // cut to 64 bytes.
            entry.setSenderName(Text(kNotMemberName).substr(0, 64));
        }
        return true;
    }

    entry.displayType = FAM_CHAT_DISPLAY_SYSTEM;
    const std::vector<std::string> pieces = SplitTabs(data);
    std::string text;
    switch (kind) {
    case FAM_CHAT_NOTICE_LOGIN0:
        // No pieces means the data is empty or holds only tabs, so there is no name to insert and
        // the data is used as it stands.
        if (pieces.empty()) {
            text = data;
        } else {
            text = Text("mg11238");
            STRINGUTIL::replace(text, "##USERNAME##", pieces[0]);
        }
        break;
    case FAM_CHAT_NOTICE_LOGIN1:
        text = Text("mg11239");
        STRINGUTIL::replace(text, "##USERNAME##", data);
        break;
    case FAM_CHAT_NOTICE_JOIN:
        text = Text("mg11113");
        STRINGUTIL::replace(text, "##CLANMEMBERNAME##", data);
        break;
    case FAM_CHAT_NOTICE_LEAVE:
    case FAM_CHAT_NOTICE_MEMBER_LEAVE:
        text = Text("mg11116");
        STRINGUTIL::replace(text, "##CLANMEMBERNAME##", data);
        break;
    case FAM_CHAT_NOTICE_KICK:
        // Both names are needed, the member first and the manager second. With fewer pieces the
        // raw data is shown, which also keeps pieces[1] within bounds.
        if (pieces.size() < 2) {
            text = data;
        } else {
            text = Text("mg11114");
            STRINGUTIL::replace(text, "##CLANMEMBERNAME##", pieces[0]);
            STRINGUTIL::replace(text, "##CLANMANAGERNAME##", pieces[1]);
        }
        break;
    case FAM_CHAT_NOICE_GRADE: {
        // The new grade is the byte after the last tab within the first 249 bytes.
        const std::string head = data.substr(0, 249);
        const size_t tab = head.rfind('\t');
        // The grade is the numeric value of the byte, not a digit character: a byte of value 2
        // means grade 2, while the character '2' would be read as 50. With no tab, or nothing
        // after it, FM_GRADE_MAX stands in.
        const int grade = tab == std::string::npos || tab + 1 >= data.size()
                              ? static_cast<int>(FM_GRADE_MAX)
                              : static_cast<int>(static_cast<unsigned char>(data[tab + 1]));
        if (pieces.size() < 3) {
            text = data;
        } else {
            text = Text("mg11115");
            STRINGUTIL::replace(text, "##CLANMEMBERNAME##", pieces[0]);
            STRINGUTIL::replace(text, "##CLANMANAGERNAME##", pieces[1]);
            STRINGUTIL::replace(text, "##CLANMEMBERGRADE##", Text(getStringMemberGrade(grade)));
        }
        break;
    }
    case FAM_CHAT_NOTICE_MASTER_CHANGE:
        text = Text("mg11118");
        STRINGUTIL::replace(text, "##CREATEDROOMUSERNAME##", data);
        break;
    case FAM_CHAT_NOTICE_CREATE_FAM:
        text = Text("mg11299");
        break;
    case FAM_CHAT_NOTICE_FIS_NEW_REQUEST:
        // A card leaves through this return, so entry.text is not assigned and the display type
        // set above is replaced by the one for its item type.
        return makeRequestCard(entry, data);
    default:
        return false;
    }
    entry.text = text;
    return true;
}

// True means that no listed entry has the same time, sender and text, so the new one may be added.
// The text compared is the converted one, so makeChatData has to run first.
bool cClanManager::checkHaveSameChatData(const stFAMILY_CHAT_LIST_DATA& entry) const {
    for (const stFAMILY_CHAT_LIST_DATA& listed : m_familyChatList)
        if (listed.chatDT == entry.chatDT && listed.senderUID == entry.senderUID && listed.text == entry.text)
            return false;
    return true;
}

// The limit is in seconds: 24 hours give 86400. An hour count too large to multiply is capped at
// INT64_MAX. Without the global object the limit is 0, and an entry of any positive age is too
// old.
int64_t cClanManager::chatAgeLimit() const {
    cGlobal* global = Global();
    const int64_t hours = global ? global->GetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ChatSaveHour) : 0;
    return hours > INT64_MAX / 3600 ? INT64_MAX : hours * 3600;
}

// Converts a received batch, appends what passes and then lets sortChatList restore order and
// size. While chat is ignored the whole batch is discarded, not kept for later.
void cClanManager::addFamilyChatList(const stSC_FAM_CHAT_LIST* entries, int count) {
    cOption* option = Options();
    if (!entries || (option && option->isIgnoreChat())) return;
    const int64_t now = ServerTimeNow();
    const int64_t limit = chatAgeLimit();
    for (int i = 0; i < count; ++i) {
        const stSC_FAM_CHAT_LIST& received = entries[i];
        // Player messages need a positive sender UID; notices may come without one.
        if (received.ChatKind < FAM_CHAT_NOTICE_START && received.userUID <= 0) continue;
        // chatDT is in milliseconds while the clock and the limit are in seconds, hence the
        // division. Old records are dropped before the cost of conversion.
        if (received.chatDT <= 0 || SecondsSince(received.chatDT / 1000, now) > limit) continue;
        stFAMILY_CHAT_LIST_DATA entry;
        // Each accepted entry is in the list before the next is tested, so repeats within one
        // batch are caught too.
        if (makeChatData(entry, received) && checkHaveSameChatData(entry)) m_familyChatList.push_back(entry);
    }
    sortChatList();
}

// Entries age while they sit in the list, so the age limit is applied again here. The order of
// steps matters: the count limit cuts from the front, which holds the oldest entries only once the
// list is sorted by time.
void cClanManager::sortChatList() {
    const int64_t now = ServerTimeNow();
    const int64_t limit = chatAgeLimit();
    m_familyChatList.erase(std::remove_if(m_familyChatList.begin(), m_familyChatList.end(),
                                          [&](const stFAMILY_CHAT_LIST_DATA& e) { return SecondsSince(e.chatDT / 1000, now) > limit; }),
                           m_familyChatList.end());
    std::stable_sort(m_familyChatList.begin(), m_familyChatList.end(),
                     [](const stFAMILY_CHAT_LIST_DATA& a, const stFAMILY_CHAT_LIST_DATA& b) {
                         if (a.chatDT != b.chatDT) return a.chatDT < b.chatDT;
                         return a.ChatKind == FAM_CHAT_NOTICE_BUY_FURNITURE && IsFurnitureNotice(b.ChatKind);
                     });
    cGlobal* global = Global();
    // A negative setting counts as 0, and 0 empties the list. With 120 entries and a limit of 100,
    // the first 20 go.
    const int64_t keep = std::max<int64_t>(0, global ? global->GetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ChatSaveCount) : 0);
    if (static_cast<int64_t>(m_familyChatList.size()) > keep)
        m_familyChatList.erase(m_familyChatList.begin(),
                               m_familyChatList.end() - static_cast<std::ptrdiff_t>(keep));
}

// Mode 0 shows everything that is not ignored, mode 1 only player messages, and mode 2 only
// notices other than FAM_CHAT_NOTICE_START. In any other mode nothing is shown.
bool cClanManager::checkFamilyChatShowSetting(const stFAMILY_CHAT_LIST_DATA& entry) const {
    cOption* option = Options();
    if (!option || entry.isIgnored) return false;
    const int mode = option->getClanHomeChatFilterMode();
    if (entry.isPlayerEntry()) return mode == 0 || mode == 1;
    return mode == 0 || (mode == 2 && entry.ChatKind != FAM_CHAT_NOTICE_START);
}

int cClanManager::getNewFamilyChatCount() const {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    const bool home = scenes && scenes->getCurSceneID() == SCENE_CLANHOME;
    int count = 0;
    for (const stFAMILY_CHAT_LIST_DATA& entry : m_familyChatList) {
        // Compared in whole seconds: a message at 5000900 ms counts as second 5000, so it is
        // already seen if the last view was at 5000.
        if (entry.chatDT / 1000 <= m_lastChatViewTime) continue;
        // The display filter affects the count only in the clan home scene; elsewhere hidden and
        // ignored entries are counted as well.
        if (home && !checkFamilyChatShowSetting(entry)) continue;
        ++count;
    }
    return count;
}

// Marks the first entry with this ID and leaves it in the list; checkFamilyChatShowSetting then
// hides it.
void cClanManager::setIgnoreChatBySupportID(int64_t id) {
    for (stFAMILY_CHAT_LIST_DATA& entry : m_familyChatList) {
        if (entry.SupportID != id) continue;
        entry.isIgnored = true;
        return;
    }
}

// Refreshes the first entry with the same support ID and hands back a copy. If there is none, the
// output stays cleared, which is how a caller can tell.
void cClanManager::updateItemSupportData(int64_t time, const FAMILY_ITEM_SUPPORT_INFO& info,
                                         stFAMILY_CHAT_LIST_DATA& out) {
    out.clear();
    for (stFAMILY_CHAT_LIST_DATA& entry : m_familyChatList) {
        if (entry.SupportID != info.SupportID) continue;
        entry.senderUID = info.UserUID;
        entry.FamID = info.FamID;
        entry.GroupID = info.GroupID;
        entry.ItemType = info.ItemType;
        entry.ItemIndex = info.ItemIndex;
        entry.RequestCount = info.RequestCount;
        entry.ReceiveCount = info.ReceiveCount;
        entry.HoldCount = info.HoldCount;
        entry.StartDT = info.StartDT;
        entry.EndDT = info.EndDT;
        entry.updateTime = time;
        out = entry;
        return;
    }
}

// A new message from a user replaces the one listed for that user, or removes it once the received
// count equals the requested one. makeRequestCard reads this list to decide whether a request is
// still open.
void cClanManager::updateDashboardMessage(const FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE& message) {
    for (auto it = m_dashboardMessage.begin(); it != m_dashboardMessage.end(); ++it) {
        if (it->INFO.UserUID != message.INFO.UserUID) continue;
        if (message.INFO.RequestCount == message.INFO.ReceiveCount)
            m_dashboardMessage.erase(it);
        else
            *it = message;
        // Returning here is required after the erase, because the iterator is no longer valid for
        // another step.
        return;
    }
    m_dashboardMessage.push_back(message);
}
