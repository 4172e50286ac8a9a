// @file One clan chat entry as the client shows it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

/// Chat kinds of the wire entry (0..9 player entries, 10 and above system entries).
enum eFAMILY_CHAT_KIND : int {
    FAM_CHAT_NORMAL = 0,
    FAM_CHAT_LINK_CHARACTERCARD = 1,
    FAM_CHAT_LINK_LUCKYITEM = 2,
    FAM_CHAT_GAME_INVITE = 3,
    FAM_CHAT_GAME_OBSERVE = 4,
    FAM_CHAT_NOTICE_START = 10,
    FAM_CHAT_NOTICE_LOGIN0 = 11,
    FAM_CHAT_NOTICE_LOGIN1 = 12,
    FAM_CHAT_NOTICE_JOIN = 13,
    FAM_CHAT_NOTICE_LEAVE = 14,
    FAM_CHAT_NOTICE_KICK = 15,
    FAM_CHAT_NOICE_GRADE = 16,
    FAM_CHAT_NOITICE_INSTALL_FURNITURE = 17,
    FAM_CHAT_NOTICE_BUY_FURNITURE = 18,
    FAM_CHAT_NOTICE_FURNITURE_PASSIVE = 19,
    FAM_CHAT_NOTICE_FURNITURE_ACTIVE = 20,
    FAM_CHAT_NOTICE_RANK_REWARD = 21,
    FAM_CHAT_NOTICE_RING_MAXDAYILY = 22,
    FAM_CHAT_NOTICE_RING_MAX = 23,
    FAM_CHAT_NOTICE_MEMBER_LEAVE = 24,
    FAM_CHAT_NOTICE_MASTER_CHANGE = 25,
    FAM_CHAT_NOTICE_CREATE_FAM = 26,
    FAM_CHAT_NOTICE_FIS_NEW_REQUEST = 27,
};

/// How an entry is drawn.
enum eFAMILY_CHAT_DISPLAY : int32_t {
    FAM_CHAT_DISPLAY_TEXT = 1,
    FAM_CHAT_DISPLAY_EMOTICON = 2,
    FAM_CHAT_DISPLAY_REQUEST_ACCESSORY = 3,
    FAM_CHAT_DISPLAY_REQUEST_CARD = 4,
    FAM_CHAT_DISPLAY_SYSTEM = 5,
};

/// One client chat entry (in memory; copyable, cleared by `clear`).
struct stFAMILY_CHAT_LIST_DATA {
    uint8_t ChatKind = 0;
    int32_t avatarItemID = 0;   ///< the sender's card (0 when not a member)
    int32_t displayType = 0;    ///< eFAMILY_CHAT_DISPLAY
    bool isMine = false;
    int64_t senderUID = 0;      ///< for a request card: the requester
    int64_t chatDT = 0;         ///< milliseconds
    char senderName[65] = {};
    bool isIgnored = false;     ///< hidden (a fulfilled or replaced request)
    int64_t SupportID = 0;
    int64_t FamID = 0;
    int32_t GroupID = 0;
    int32_t ItemType = 0;
    int32_t ItemIndex = 0;
    int32_t RequestCount = 0;
    int32_t ReceiveCount = 0;
    int32_t HoldCount = 0;
    int64_t StartDT = 0;
    int64_t EndDT = 0;
    int64_t updateTime = 0;     ///< the dashboard message that last updated the card
    std::string text;

    void clear() { *this = stFAMILY_CHAT_LIST_DATA(); }
    bool isPlayerEntry() const { return ChatKind < FAM_CHAT_NOTICE_START; }
    void setSenderName(const std::string& name) {
        std::memset(senderName, 0, sizeof(senderName));
        std::memcpy(senderName, name.data(), name.size() < sizeof(senderName) - 1 ? name.size() : sizeof(senderName) - 1);
    }
};
