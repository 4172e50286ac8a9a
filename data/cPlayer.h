// @file One player as the server describes it: user record, play state, clan record and buy counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "net/GlobalWireRecords.h"

#pragma pack(push, 1)

/// The cumulative login time block of the user record (20 bytes).
struct stCUMLATIVE_LOGINTIME {
    int32_t nCumlative_LoginTime;            ///< seconds logged in this period
    int64_t nCumlative_LoginTime_ResetTime;  ///< end of the period, server seconds
    int64_t nCumlative_LoginTime_UpdateTime; ///< when the count was taken, server seconds
};
static_assert(sizeof(stCUMLATIVE_LOGINTIME) == 20, "stCUMLATIVE_LOGINTIME is 20 bytes");

/// The equipped character card and dice of a user record (144 bytes).
struct stCHARINFO {
    int64_t ownedItemUID;           ///< owned uid of the equipped character card
    int32_t itemInfoUID;            ///< item id of the equipped character card
    int32_t Ability[13];            ///< the card's abilities
    int32_t EnchantAbility[13];     ///< the equipped dice's abilities
    int32_t nUpgradeLevel;          ///< the card's level
    int64_t EquipDiceOwnedItemUID;  ///< owned uid of the equipped dice
    int32_t EquipDiceItemInfoUID;   ///< item id of the equipped dice
    int32_t EquipDiceMaxEnchantNum; ///< highest enchant level of the dice
    int32_t EquipDiceEnchantNum;    ///< enchant level of the dice
    int32_t nEquipCardQuestCheck;   ///< card quest check
};
static_assert(sizeof(stCHARINFO) == 144, "stCHARINFO is 144 bytes");
static_assert(offsetof(stCHARINFO, EnchantAbility) == 64 && offsetof(stCHARINFO, nUpgradeLevel) == 116 &&
                  offsetof(stCHARINFO, EquipDiceItemInfoUID) == 128 && offsetof(stCHARINFO, EquipDiceEnchantNum) == 136,
              "stCHARINFO field offsets");

/// The user's options as the user record holds them (4 bytes).
struct USER_OPTION {
    uint8_t isSPointRejectFlag;   ///< hearts refused
    uint8_t isHideFlag;           ///< login state hidden
    uint8_t bookmarkFriendOption; ///< bookmark option
    uint8_t coppa;                ///< parental consent
};
static_assert(sizeof(USER_OPTION) == 4, "USER_OPTION is 4 bytes");

/// The user record (2,587 bytes). Only the fields used so far are named.
///
/// | Off  | Type      | Field                 | Off  | Type      | Field                 |
/// |    0 | int64     | userUID               | 1572 | 5 x int32 | currentWeek*, rank    |
/// |    8 | int32     | DBConnectID           | 1592 | 92 B      | (other user fields)   |
/// |   12 | int32     | snsType               | 1684 | int64     | weekRankScore         |
/// |   16 | char[65]  | snsUID                | 1692 | 150 B     | (other user fields)   |
/// |   81 | char[65]  | NickName              | 1842 | int32     | BusinessTicketCount   |
/// |  146 | 1 B       | (other user fields)   | 1846 | int32     | FirstTicketCount      |
/// |  147 | 4 B       | OPTION                | 1850 | 4 B       | (other user fields)   |
/// |  151 | int32     | nMyPic                | 1854 | int32     | DiceBoosterCount      |
/// |  155 | 4 B       | (other user fields)   | 1858 | 48 B      | (other user fields)   |
/// |  159 | char[5]   | nation                | 1906 | int32     | activeSlotNum         |
/// |  164 | 144 B     | stCharInfo            | 1910 | 4 x 24 B  | skillSlotinfo         |
/// |  308 | 4 B       | (other user fields)   | 2006 | 55 B      | (other user fields)   |
/// |  312 | int64     | FamID                 | 2061 | int32     | PKvipTicketCount      |
/// |  320 | 64 B      | (other user fields)   | 2065 | int32     | PKvvipTicketCount     |
/// |  384 | char[65]  | snsNickName           | 2069 | 8 B       | (other user fields)   |
/// |  449 | 513 B     | (other user fields)   | 2077 | 24 B      | lastWeek_*, inventory |
/// |  962 | int32     | iUserNum              | 2101 | 442 B     | (other user fields)   |
/// |  966 | char[513] | Greeting              | 2543 | 3 x 8 B   | collectionSlots       |
/// | 1479 | 93 B      | (other user fields)   | 2567 | 20 B      | stCumlative_loginTime |
struct USERINFO {
    int64_t userUID;                             ///< the user id
    int32_t DBConnectID;                         ///< database connection id
    int32_t snsType;                             ///< social network the user logged in with
    char snsUID[65];                             ///< social id; "AIPLAYER" marks a computer player
    char NickName[65];                           ///< nickname (a computer player's: its text)
    uint8_t fields146[1];                        ///< Not wired yet: the dormant flag
    USER_OPTION OPTION;                          ///< the user's options
    int32_t nMyPic;                              ///< profile picture kind
    uint8_t fields155[4];                        ///< Not wired yet: experience
    char nation[5];                              ///< nation code (4 characters), NUL-padded
    stCHARINFO stCharInfo;                       ///< the equipped character card and dice
    uint8_t fields308[4];                        ///< Not wired yet: the purchase type
    int64_t FamID;                               ///< clan id
    uint8_t fields320[64];                       ///< Not wired yet: the member id of the user's account
    char snsNickName[65];                        ///< social nickname
    uint8_t fields449[513];                      ///< Not wired yet: the other user fields before the user number
    int32_t iUserNum;                            ///< the user number (the rules engine's request identification)
    char Greeting[513];                          ///< greeting text, NUL-padded
    uint8_t fields2[93];                         ///< Not wired yet: the other user fields after the greeting
    int32_t currentWeekTotalWin;                 ///< single-game wins this week
    int32_t currentWeekTotalLose;                ///< single-game losses this week
    int32_t currentWeekTeamWin;                  ///< team-game wins this week
    int32_t currentWeekTeamLose;                 ///< team-game losses this week
    int32_t totUserRankThisWeek;                 ///< all-rank position this week
    uint8_t fields1592[92];                      ///< Not wired yet: the other user fields before the rank score
    int64_t weekRankScore;                       ///< rank score this week
    uint8_t fields1692[150];                     ///< Not wired yet: the other user fields before the tickets
    int32_t BusinessTicketCount;                 ///< tickets of seed type 1
    int32_t FirstTicketCount;                    ///< tickets of seed type 2
    uint8_t fields1850[4];                       ///< Not wired yet: the instant seed type
    int32_t DiceBoosterCount;                    ///< reserved double boosters (1: one for the next throw)
    uint8_t fields3[48];                         ///< Not wired yet: the other user fields after the double boosters
    int32_t activeSlotNum;                       ///< number of filled accessory slots
    OWNED_SKILL_INFO skillSlotinfo[4];           ///< the equipped accessories (skill items), filled slots first
    uint8_t fields2006[55];                      ///< Not wired yet: the VIP records
    int32_t PKvipTicketCount;                    ///< tickets of seed type 4
    int32_t PKvvipTicketCount;                   ///< tickets of seed type 5
    uint8_t fields2069[8];                       ///< Not wired yet: the user fields before last week's rank
    int32_t lastWeek_AllRank;                    ///< last week's all-rank position
    int32_t lastWeek_TotalUser;                  ///< last week's ranked users
    int64_t lastWeek_RankScore;                  ///< last week's rank score
    int32_t MaxCardInventory;                    ///< card inventory size
    int32_t MaxDiceInventory;                    ///< dice inventory size
    uint8_t fields2101[442];                     ///< Not wired yet: the other user fields before the collections
    int32_t collectionSlots[3][2];               ///< three collection buff slots {collection id, level}
    stCUMLATIVE_LOGINTIME stCumlative_loginTime; ///< cumulative login time

    /// The nickname, at most 64 bytes.
    std::string nickName() const { return std::string(NickName, strnlen(NickName, sizeof(NickName) - 1)); }
    /// The social id, at most 64 bytes.
    std::string socialId() const { return std::string(snsUID, strnlen(snsUID, sizeof(snsUID) - 1)); }
    /// The first four bytes of the greeting field as a little-endian 32-bit value, as the record holds them
    /// (the observe request sends them).
    int32_t greetingLeadValue() const {
        int32_t value;
        std::memcpy(&value, Greeting, sizeof(value));
        return value;
    }
};
static_assert(sizeof(USERINFO) == 2587, "USERINFO is 2587 bytes");
static_assert(offsetof(USERINFO, iUserNum) == 962, "user number at byte 962");
static_assert(offsetof(USERINFO, Greeting) == 966, "greeting at byte 966");
static_assert(offsetof(USERINFO, DiceBoosterCount) == 1854, "double boosters at byte 1854");
static_assert(offsetof(USERINFO, snsUID) == 16 && offsetof(USERINFO, NickName) == 81 &&
                  offsetof(USERINFO, stCharInfo) == 164 && offsetof(USERINFO, snsNickName) == 384 &&
                  offsetof(USERINFO, activeSlotNum) == 1906 && offsetof(USERINFO, skillSlotinfo) == 1910,
              "USERINFO field offsets");
static_assert(offsetof(USERINFO, snsType) == 12 && offsetof(USERINFO, OPTION) == 147 &&
                  offsetof(USERINFO, nMyPic) == 151 && offsetof(USERINFO, FamID) == 312 &&
                  offsetof(USERINFO, BusinessTicketCount) == 1842 && offsetof(USERINFO, FirstTicketCount) == 1846 &&
                  offsetof(USERINFO, PKvipTicketCount) == 2061 && offsetof(USERINFO, PKvvipTicketCount) == 2065,
              "USERINFO field offsets of the requests");
static_assert(offsetof(USERINFO, nation) == 159 && offsetof(USERINFO, currentWeekTotalWin) == 1572 &&
                  offsetof(USERINFO, weekRankScore) == 1684 && offsetof(USERINFO, lastWeek_AllRank) == 2077 &&
                  offsetof(USERINFO, MaxDiceInventory) == 2097 && offsetof(USERINFO, collectionSlots) == 2543,
              "USERINFO field offsets of the ranks, inventory sizes and collections");
static_assert(offsetof(USERINFO, stCumlative_loginTime) == 2567, "cumulative login time at byte 2567");
static_assert(offsetof(USERINFO, DBConnectID) == 8 && offsetof(USERINFO, nation) == 159 &&
                  offsetof(USERINFO, currentWeekTotalWin) == 1572 && offsetof(USERINFO, totUserRankThisWeek) == 1588 &&
                  offsetof(USERINFO, weekRankScore) == 1684 && offsetof(USERINFO, lastWeek_AllRank) == 2077 &&
                  offsetof(USERINFO, lastWeek_RankScore) == 2085 && offsetof(USERINFO, MaxCardInventory) == 2093 &&
                  offsetof(USERINFO, MaxDiceInventory) == 2097 && offsetof(USERINFO, collectionSlots) == 2543,
              "USERINFO ranking, inventory and collection offsets");

/// The six one-byte chance-card effect counters of a play state.
struct stGK_STATE {
    uint8_t cRipoffPricesTurn; ///< rip-off prices turns left
    uint8_t cAccidentTurn;     ///< accident turns left (the single-die counter)
    uint8_t cMoveReverse;      ///< the next walk goes backwards
    uint8_t cMoveX2;           ///< the next walk goes twice as far
    uint8_t cMoveChanceCard;   ///< a move to the chance block is pending
    uint8_t cMoveStart;        ///< a move to the start block is pending
};
static_assert(sizeof(stGK_STATE) == 6, "stGK_STATE is 6 bytes");

/// The in-game play state (59 bytes).
///
/// | Off | Type  | Field                | Off | Type  | Field                |
/// |   0 | u8    | JoinState            |  31 | u8    | cMaxDiceItemCnt      |
/// |   1 | u8    | PlayState            |  32 | u8    | cDiceItemCnt         |
/// |   2 | u8    | Team                 |  33 | u8    | cLoanCount           |
/// |   3 | u8    | cReadyState          |  34 | i64   | dwTimeOut            |
/// |   4 | u8    | cTeamColor           |  42 | u8    | cAvailableDice       |
/// |   5 | i64   | tPlayMoney           |  43 | i32   | nLodingFlag          |
/// |  13 | i64   | tTotWithDrawMoney    |  47 | i32   | nAI_Change_Auto_Turn |
/// |  21 | u8    | cAutoPlay            |  51 | i32   | nAi_number           |
/// |  22 | u8    | bAIPlayer            |  55 | i32   | nAutoSellCount       |
/// |  23 | u8    | bBankruptFlag        |     |       |                      |
/// |  24 | 6 B   | stGKState            |     |       |                      |
/// |  30 | u8    | cChanceCardNo        |     |       |                      |
struct PLAYSTATE {
    uint8_t JoinState;            ///< 1 = seated
    uint8_t PlayState;            ///< 1 = in play (the client's room screen reads 2 as ready)
    uint8_t Team;                 ///< team 1..3 in team games, else 0
    uint8_t cReadyState;          ///< 0 none, 1 waiting, 2 ready
    uint8_t cTeamColor;           ///< team colour
    int64_t tPlayMoney;           ///< money in the game
    int64_t tTotWithDrawMoney;    ///< money paid out of the bank in total
    uint8_t cAutoPlay;            ///< automatic-play level: 0 none, 1 one missed deadline, 2 automatic
    uint8_t bAIPlayer;            ///< non-zero for a computer player
    uint8_t bBankruptFlag;        ///< bankrupt
    stGK_STATE stGKState;         ///< chance-card effect counters
    uint8_t cChanceCardNo;        ///< kept chance card, 0 = none
    uint8_t cMaxDiceItemCnt;      ///< dice items at the start
    uint8_t cDiceItemCnt;         ///< dice items left
    uint8_t cLoanCount;           ///< loans still available
    int64_t dwTimeOut;            ///< ready time-out of the room
    uint8_t cAvailableDice;       ///< available dice
    int32_t nLodingFlag;          ///< loading flag
    int32_t nAI_Change_Auto_Turn; ///< computer-player change turn
    int32_t nAi_number;           ///< computer player slot 0..3, negative when none
    int32_t nAutoSellCount;       ///< automatic sales made by a computer player
};
static_assert(sizeof(PLAYSTATE) == 59, "PLAYSTATE is 59 bytes");
static_assert(offsetof(PLAYSTATE, tPlayMoney) == 5, "tPlayMoney at 5");
static_assert(offsetof(PLAYSTATE, cAutoPlay) == 21, "cAutoPlay at 21");
static_assert(offsetof(PLAYSTATE, cChanceCardNo) == 30, "cChanceCardNo at 30");
static_assert(offsetof(PLAYSTATE, dwTimeOut) == 34, "dwTimeOut at 34");
static_assert(offsetof(PLAYSTATE, nAi_number) == 51, "nAi_number at 51");

/// The player's clan record (49 bytes).
struct stFAMILY_ROOM_INFO {
    uint8_t raw[49]; ///< Not wired yet: the clan fields
};
static_assert(sizeof(stFAMILY_ROOM_INFO) == 49, "stFAMILY_ROOM_INFO is 49 bytes");

#pragma pack(pop)

/// The client's copy of one player. Held by value by its owner (the global state or the room).
///
/// --- Points of attention ---
/// - Clear() returns it to the empty state (user uid 0), which a room reads as an empty seat.
/// - Buy-count lists keep the first record of equal keys.
class cPlayer {
public:
    cPlayer();
    virtual ~cPlayer();

    /// Zeroes the records and seat numbers and empties the buy counts.
    void Clear();
    /// Clear, store the seats, copy each record that is not null. Not wired yet: will also check
    /// the computer-player nickname.
    void SetNewPlayer(const USERINFO* userInfo, const PLAYSTATE* playState, const stFAMILY_ROOM_INFO* clanInfo,
                      int serverSeat, int clientSeat);
    int64_t getUserUid() const { return UI.userUID; }

    /// Replaces the sale-event buy counts by the list (first of equal sequences wins).
    void onReceiveEventStoreBuyCount(const std::vector<EVENT_STORE_BUY_COUNT>& list);
    /// Sets or inserts one sale-event buy count.
    void onReceiveEventStoreBuyCountUpdate(const EVENT_STORE_BUY_COUNT& record);
    /// Replaces the limited-item buy counts by the list (keyed by item id, first wins).
    void onReceiveLimitItemBuyCount(const std::vector<stLIMIT_ITEM_BUY>& list);
    /// The buy count of a sale-event sequence; 0 when none.
    int getEventStoreBuyCount(int64_t eventStoreSeq) const;
    const std::map<int64_t, EVENT_STORE_BUY_COUNT>& getEventStoreBuyCounts() const { return m_eventStoreBuyCounts; }
    const std::map<int64_t, stLIMIT_ITEM_BUY>& getItemBuyCounts() const { return m_itemBuyCounts; }

    // ---- Currencies ----
    // Not wired yet: will read the balance of the type from the user record's currency fields; answers the
    // amount last given to setOwnCurrency (0 before) for now.
    int64_t getOwnCurrency(int type) const;
    void setOwnCurrency(int type, int64_t amount) { m_balances[type] = amount; }
    /// True for CURRENCY_CASH (1); otherwise the balance is at least the amount (signed compare).
    bool hasCurrency(int type, int64_t amount) const { return type == 1 || getOwnCurrency(type) >= amount; }
    // Not wired yet: will take the cap of the currency from the user record and the balance options (-1 no
    // cap); answers against the cap given to setMaxCurrency (none before) for now.
    bool overMaxCurrency(int type, int64_t amount) const;
    void setMaxCurrency(int type, int64_t max) { m_caps[type] = max; }
    // Not wired yet: will read the diamond ticket (subscription id above 0, its item uid) from the user
    // record; the values given to setDiaTicket for now.
    bool hasDiaTicket() const { return m_diaTicketItemUid > 0; }
    int getDiaTicketItemUid() const { return m_diaTicketItemUid; }
    void setDiaTicket(int itemUid) { m_diaTicketItemUid = itemUid; }

    USERINFO UI;               ///< the user record
    int32_t m_iSvrPNum = 0;    ///< server seat 0..3
    int32_t m_iPNum = 0;       ///< client seat 0..3
    PLAYSTATE Ps;              ///< the play state
    stFAMILY_ROOM_INFO m_stfamilyInfo; ///< the clan record

private:
    std::map<int64_t, EVENT_STORE_BUY_COUNT> m_eventStoreBuyCounts; ///< by sale-event sequence
    std::map<int64_t, stLIMIT_ITEM_BUY> m_itemBuyCounts;            ///< by item id
    std::map<int, int64_t> m_balances;                              ///< balance by currency type
    std::map<int, int64_t> m_caps;                                  ///< cap by currency type
    int m_diaTicketItemUid = 0;                                     ///< item uid of the diamond ticket, 0 none
};
