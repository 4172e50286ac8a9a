// @file One player as the server describes it: user record, play state, clan record and buy counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/GlobalClientRecords.h"
#include "data/ModelWireRecords.h"
#include "net/GlobalWireRecords.h"
#include "text/AbilityValues.h"
#include "text/Currency.h"
#include "text/SaturatingMath.h"

#pragma pack(push, 1)

/// The cumulative login time block of the user record (20 bytes).
struct stCUMLATIVE_LOGINTIME {
    int32_t nCumlative_LoginTime;            ///< seconds logged in this period
    int64_t nCumlative_LoginTime_ResetTime;  ///< end of the period, server seconds
    int64_t nCumlative_LoginTime_UpdateTime; ///< when the count was taken, server seconds
};
static_assert(sizeof(stCUMLATIVE_LOGINTIME) == 20, "stCUMLATIVE_LOGINTIME is 20 bytes");

/// One membership entry of the VIP block (17 bytes).
struct LOAD_VIP_INFO {
    int32_t VIP;    ///< membership kind
    uint8_t isVIP;  ///< member
    int32_t year;   ///< years of membership
    int32_t level;  ///< membership level
    int32_t luxury; ///< luxury flag
};
static_assert(sizeof(LOAD_VIP_INFO) == 17, "LOAD_VIP_INFO is 17 bytes");

/// The VIP block of a user record (55 bytes).
struct LOAD_VIP {
    int32_t count;                  ///< entries used
    LOAD_VIP_INFO loadVipInfo[3];   ///< the entries
};
static_assert(sizeof(LOAD_VIP) == 55, "LOAD_VIP is 55 bytes");

/// The diamond-ticket subscription of a user record (32 bytes).
struct OWNED_SUBSCRIPTION_INFO {
    int32_t SubscriptionID;             ///< item id of the ticket; 0 = none
    int32_t Subscription_Reward_count;  ///< rewards taken
    int64_t SubscriptionExpireTime;     ///< expiry, server seconds
    int64_t SubscriptionNextRewardTime; ///< next reward, server seconds
    int64_t SubscriptionStartTime;      ///< start, server seconds
};
static_assert(sizeof(OWNED_SUBSCRIPTION_INFO) == 32, "OWNED_SUBSCRIPTION_INFO is 32 bytes");

/// The returning-user reward flags of a user record (16 bytes).
struct OWEND_OLD_VERSION_USER {
    int32_t nOldUserFlag;        ///< a user of the old version
    int32_t nBillingRewardFlag;  ///< billing reward taken
    int32_t nGetSCardRewardFlag; ///< card reward taken
    int32_t nRewardFlag;         ///< reward taken
};
static_assert(sizeof(OWEND_OLD_VERSION_USER) == 16, "OWEND_OLD_VERSION_USER is 16 bytes");



/// The user record (2,587 bytes), stored as the server sent it. Offsets are in the static_asserts below.
struct USERINFO {
    int64_t userUID;                 ///< +0 the user id
    int32_t DBConnectID;             ///< +8 sent with the start of a store purchase
    int32_t snsType;                 ///< +12
    char snsUID[65];                 ///< +16 social id; "AIPLAYER" marks a computer player
    char NickName[65];               ///< +81 nickname (a computer player's: a string-table key)
    uint8_t bQuiescence;             ///< +146
    USER_OPTION OPTION;              ///< +147
    int32_t nMyPic;                  ///< +151
    int32_t exp;                     ///< +155 experience points
    char szNation[5];                ///< +159
    stCHARINFO stCharInfo;           ///< +164 the equipped character card and dice
    int32_t IAPType;                 ///< +308
    int64_t FamID;                   ///< +312 clan id
    char sarnMemberId[64];           ///< +320
    char snsNickName[65];            ///< +384 social nickname
    char snsPicURL[513];             ///< +449
    union {
        int32_t UNum;                ///< +962 the user number of room and purchase messages
        int32_t iUserNum;            ///< the same, under the rules engine's name
    };
    char Greeting[513];              ///< +966 greeting text, NUL-padded
    uint8_t isTutorial;              ///< +1479
    int32_t tutorial1Step;           ///< +1480
    uint8_t isSkipTutorial;          ///< +1484
    uint8_t isLoginRewardCoin;       ///< +1485
    uint8_t isAppReviewReward;       ///< +1486
    int32_t ClearAIPlay;             ///< +1487
    int32_t isTutorialCardEnchant;   ///< +1491
    int32_t isTutorialCardMix;       ///< +1495
    int32_t isTutorialSkill;         ///< +1499
    int32_t isTutorialEnchantSkill;  ///< +1503
    uint8_t Sex;                     ///< +1507
    int64_t DailyItemReceiveTime;    ///< +1508
    int32_t WinNum;                  ///< +1516
    int32_t LooseNum;                ///< +1520
    int32_t iTeamWinNum;             ///< +1524
    int32_t iTeamLooseNum;           ///< +1528
    int32_t winConsecutive;          ///< +1532
    int32_t loseConsecutive;         ///< +1536
    int32_t loseConsecutiveRewardCount; ///< +1540
    int64_t loseConsecutiveChangedDay;  ///< +1544
    int32_t iDayWinNum;              ///< +1552
    int32_t iDayLooseNum;            ///< +1556
    int32_t IAPRecordCount;          ///< +1560
    int64_t IAPRecordLastDate;       ///< +1564
    int32_t currentWeekTotalWin;     ///< +1572
    int32_t currentWeekTotalLose;    ///< +1576
    int32_t currentWeekTeamWin;      ///< +1580
    int32_t currentWeekTeamLose;     ///< +1584
    int32_t totUserRankThisWeek;     ///< +1588
    int32_t totUserCountThisWeek;    ///< +1592
    int32_t ALGPoint;                ///< +1596
    int64_t Coin;                    ///< +1600 diamonds, first pool
    int64_t Coin_P;                  ///< +1608 diamonds, second pool
    int64_t tUserMoney;              ///< +1616 game money
    int64_t sPoint;                  ///< +1624 social points, first pool
    int64_t sPoint_P;                ///< +1632 social points, second pool
    int64_t sPointChargedTime;       ///< +1640
    int64_t Gold;                    ///< +1648 gold, first pool
    int64_t Gold_P;                  ///< +1656 gold, second pool
    int64_t MaxSPoint;               ///< +1664
    int32_t MaxRecvSPoint;           ///< +1672
    int64_t tMaxWinUserMoney;        ///< +1676
    int64_t weekRankScore;           ///< +1684 read as 0 when negative
    int64_t MaxRankScore;            ///< +1692
    int64_t MaxRankScore2;           ///< +1700
    int32_t rankRecordCount1;        ///< +1708
    int32_t rankRecordCount2;        ///< +1712
    int32_t rankRecordCount3;        ///< +1716
    int64_t logoutTime;              ///< +1720
    int64_t FreeChargedDay;          ///< +1728
    int32_t i3MonopolyWinCnt;        ///< +1736
    int32_t iLineMonopolyWinCnt;     ///< +1740
    int32_t iAllTourWinCnt;          ///< +1744
    int32_t i3MonopolyLineWinCnt;    ///< +1748
    int32_t iLineAllTourWinCnt;      ///< +1752
    int64_t i64UserIP;               ///< +1756
    char clientAddr[66];             ///< +1764
    int32_t inviteCount;             ///< +1830
    int32_t sendSPointExp;           ///< +1834
    int32_t characterTicketCount;    ///< +1838
    int32_t BusinessTicketCount;     ///< +1842
    int32_t FirstTicketCount;        ///< +1846
    int32_t m_nInstance_Seed_type;   ///< +1850
    int32_t DiceBoosterCount;        ///< +1854 reserved double boosters (1: one for the next throw)
    int32_t WithDrawBoosterCount;    ///< +1858
    int32_t RandomGoldCardID;        ///< +1862
    int32_t ODDItemCount;            ///< +1866
    int32_t friendPlayTicketCount;   ///< +1870
    int64_t friendPlayTicketChargedDay; ///< +1874
    int32_t sendSPointCount;         ///< +1882
    int32_t sendSPointQuiescenceCount; ///< +1886
    int32_t sendSPointRewardCount;   ///< +1890
    int64_t sendSpointCountChargedDay; ///< +1894
    int32_t nVersion;                ///< +1902
    int32_t activeSlotNum;           ///< +1906 number of filled accessory slots
    OWNED_SKILL_INFO skillSlotinfo[4]; ///< +1910 the equipped accessories (skill items), filled slots first
    LOAD_VIP loadVIP;                ///< +2006
    int32_t PKvipTicketCount;        ///< +2061
    int32_t PKvvipTicketCount;       ///< +2065
    int64_t mysticPowder;            ///< +2069 powder currency
    int32_t lastWeek_AllRank;        ///< +2077
    int32_t lastWeek_TotalUser;      ///< +2081
    int64_t lastWeek_RankScore;      ///< +2085
    int32_t MaxCardInventory;        ///< +2093
    int32_t MaxDiceInventory;        ///< +2097
    OWNED_SKILL_BUFF_INFO skillBuffInfo[10]; ///< +2101
    int32_t FreeNickNameTicketCount; ///< +2301
    OWNED_SUBSCRIPTION_INFO SubScription_info; ///< +2305 diamond-ticket subscription
    int32_t MaxRankGrade;            ///< +2337
    int32_t MaxRankTier;             ///< +2341
    int32_t MaxrankLastWeek;         ///< +2345
    int32_t maxWinConsecutive;       ///< +2349
    char szRegion[51];               ///< +2353
    int32_t nGMTsecond;              ///< +2404
    uint8_t bSocial_Friend_info;     ///< +2408
    uint8_t bBookMark_friendInfo;    ///< +2409
    int32_t IAPLastPackageItemUID;   ///< +2410
    int64_t IAPPackageRecordLastDate; ///< +2414
    int32_t friendPlayCount;         ///< +2422
    uint8_t bExternalReward[3];      ///< +2426
    uint8_t bNationPlayer;           ///< +2429
    int32_t nNationChangeCount;      ///< +2430
    int64_t nNationLike_index;       ///< +2434
    int64_t tCardExpPosion;          ///< +2442 card experience potions
    int64_t tMagicItemExpPotion;     ///< +2450 accessory experience potions
    int32_t nArcadeMostWinGroup;     ///< +2458
    int32_t nArcadeMostWinLeftCount; ///< +2462
    int32_t _sumUseInstantItemPrice; ///< +2466
    uint8_t _bRankingshield_flag;    ///< +2470
    int32_t nGradeShieldLeftCount;   ///< +2471
    int32_t nMatchOfFirstSkill;      ///< +2475
    int32_t nDailyReceiveSpointCount; ///< +2479
    OWEND_OLD_VERSION_USER stOld_user_reward; ///< +2483
    int32_t nDayForGameCount;        ///< +2499
    int64_t nDayForGameCount_ResetDate; ///< +2503
    int32_t nClientBuildnumber;      ///< +2511
    USER_GAME_PLAY stGamePlay;       ///< +2515
    int32_t GiftCheerUpPoint;        ///< +2531
    int64_t GiftCheerUpNextResetTime; ///< +2535
    stCOLLECTION_BUFF stEquipcharacterCollection[3]; ///< +2543
    stCUMLATIVE_LOGINTIME stCumlative_loginTime;     ///< +2567 cumulative login time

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
static_assert(offsetof(USERINFO, DBConnectID) == 8 && offsetof(USERINFO, snsUID) == 16 &&
                  offsetof(USERINFO, NickName) == 81 && offsetof(USERINFO, OPTION) == 147 &&
                  offsetof(USERINFO, exp) == 155 && offsetof(USERINFO, stCharInfo) == 164 &&
                  offsetof(USERINFO, FamID) == 312 && offsetof(USERINFO, snsNickName) == 384 &&
                  offsetof(USERINFO, UNum) == 962 && offsetof(USERINFO, Greeting) == 966,
              "USERINFO offsets up to the greeting");
static_assert(offsetof(USERINFO, isTutorial) == 1479 && offsetof(USERINFO, Sex) == 1507 &&
                  offsetof(USERINFO, IAPRecordLastDate) == 1564 && offsetof(USERINFO, Coin) == 1600 &&
                  offsetof(USERINFO, tUserMoney) == 1616 && offsetof(USERINFO, Gold) == 1648 &&
                  offsetof(USERINFO, MaxRecvSPoint) == 1672 && offsetof(USERINFO, weekRankScore) == 1684 &&
                  offsetof(USERINFO, i64UserIP) == 1756 && offsetof(USERINFO, clientAddr) == 1764 &&
                  offsetof(USERINFO, DiceBoosterCount) == 1854 && offsetof(USERINFO, sendSpointCountChargedDay) == 1894,
              "USERINFO offsets up to the send counts");
static_assert(offsetof(USERINFO, activeSlotNum) == 1906 && offsetof(USERINFO, skillSlotinfo) == 1910 &&
                  offsetof(USERINFO, loadVIP) == 2006 && offsetof(USERINFO, mysticPowder) == 2069 &&
                  offsetof(USERINFO, skillBuffInfo) == 2101 && offsetof(USERINFO, SubScription_info) == 2305 &&
                  offsetof(USERINFO, szRegion) == 2353 && offsetof(USERINFO, bExternalReward) == 2426 &&
                  offsetof(USERINFO, tCardExpPosion) == 2442 && offsetof(USERINFO, nGradeShieldLeftCount) == 2471 &&
                  offsetof(USERINFO, stOld_user_reward) == 2483 && offsetof(USERINFO, stGamePlay) == 2515 &&
                  offsetof(USERINFO, stEquipcharacterCollection) == 2543 &&
                  offsetof(USERINFO, stCumlative_loginTime) == 2567,
              "USERINFO offsets from the accessories on");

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
    int64_t FamID;              ///< +0 clan id
    stEMBLEM_INFO EmblemInfo;   ///< +8 clan emblem
    char FamilyName[33];        ///< +16 clan name, NUL-padded
};
static_assert(sizeof(stFAMILY_ROOM_INFO) == 49 && offsetof(stFAMILY_ROOM_INFO, FamilyName) == 16,
              "stFAMILY_ROOM_INFO is 49 bytes");

#pragma pack(pop)

/// The subscription answer: ticket item id, expiry and next reward time.
struct CSC_SUBSCRIPTION_INFO {
    int32_t itemId = 0;         ///< the ticket's item id
    int64_t expireTime = 0;     ///< expiry, server seconds
    int64_t nextRewardTime = 0; ///< next reward, server seconds
};

/// The client's copy of one player. Held by value by its owner (the global state or the room).
///
/// --- Points of attention ---
/// - Clear() returns it to the empty state (user uid 0), which a room reads as an empty seat; the sale-event
///   buy counts and the last game's rewards survive it.
/// - Buy-count lists keep the first record of equal keys.
/// - Currency maxima apply only once the balance options are loaded; before that nothing is capped.
class cPlayer {
public:
    cPlayer();
    virtual ~cPlayer();

    // --- life cycle and records ---
    /// Zeroes UI, Ps and the clan record.
    void Reset();
    /// Zeroes Ps only.
    void ResetPlayState();
    /// Reset, empties the limited-item counts, zeroes bShutMouse and the seat numbers.
    void Clear();
    void ClearPlayerProcess() { Clear(); }
    /// Zeroes the last game's rewards and the three-games reward state.
    void ClearReward();
    /// Clear, stores the seats, copies each record that is not null, then CheckAINickName.
    void SetNewPlayer(const USERINFO* userInfo, const PLAYSTATE* playState, const stFAMILY_ROOM_INFO* clanInfo,
                      int serverSeat, int clientSeat);

    // --- identity and seat ---
    int64_t getUserUid() const { return UI.userUID; }
    /// bAIPlayer of the play state or the social id "AIPLAYER".
    bool checkAIPlayer() const;
    /// A computer player's nickname key becomes its string-table text (at most 64 bytes) when not empty.
    void CheckAINickName();
    /// The server seat in a personal game; team 1, 2, 3 give colours 4, 1, 5 and any other team 0.
    int GetPlayerColor() const;
    /// Clears the kept chance card when it is the given one.
    void ChanceCardDel(int cardNo);
    int64_t getEquipCardUID() const { return UI.stCharInfo.ownedItemUID; }
    bool isOpenMagicItemSlot(int /*slot*/) const { return true; }

    // --- currencies ---
    /// The totals of a currency and its paid part, held within the 64-bit range (both come from the server).
    int64_t GetHaveDiamond() const { return SaturatingAdd(UI.Coin, UI.Coin_P); }
    int64_t GetHaveSPoint() const { return SaturatingAdd(UI.sPoint, UI.sPoint_P); }
    int64_t GetHaveGold() const { return SaturatingAdd(UI.Gold, UI.Gold_P); }
    int64_t GetHaveCardExpPosition() const { return UI.tCardExpPosion; }
    int64_t GetHaveMagicItemExpPosition() const { return UI.tMagicItemExpPotion; }
    /// The amount of a currency held (0 for a kind without a balance).
    int64_t getOwnCurrency(int type) const;
    /// The cap of a currency; -1 for no cap (also for every kind before the balance options load).
    static int64_t getMaxCurrency(int type);
    /// True for cash; otherwise the amount held is at least the amount.
    bool hasCurrency(int type, int64_t amount) const;
    bool hasCurrency(const Currency& price) const { return hasCurrency(price.type, price.amount); }
    /// The amount held plus the amount exceeds the cap; false without a cap.
    bool overMaxCurrency(int type, int64_t amount) const;

    // --- experience and level ---
    /// The level of the experience by the rules tables, capped at the region's maximum; 1 without tables.
    int GetLevel() const;
    /// The table level of the new experience is above the old one's (not capped).
    bool isLevelup(int oldExp, int newExp) const;
    /// Stores the experience; a level-up re-evaluates the regional switches.
    void SetExp(int exp);
    int64_t GetLevelToExp() const;
    int64_t GetNextExp() const;
    int64_t getLevelupRemainExp() const { return GetNextExp() - UI.exp; }
    /// The reward item ids of a level's reward list, in table order; empty without a row or a list.
    std::vector<int> getLevelRewardItems(int level) const;

    // --- diamond-ticket subscription ---
    /// Writes ticket, expiry and next reward time, then sets the direct cube-opening cost rate.
    void updateSubscriptionInfo(const CSC_SUBSCRIPTION_INFO& info);
    bool hasDiaTicket() const { return UI.SubScription_info.SubscriptionID > 0; }
    int getDiaTicketItemUid() const { return UI.SubScription_info.SubscriptionID; }
    int getDiaTicketRewardCount() const { return UI.SubScription_info.Subscription_Reward_count; }
    int64_t getDiaTicketStartTime() const { return UI.SubScription_info.SubscriptionStartTime; }
    int64_t getDiaTicketExpireTime() const { return UI.SubScription_info.SubscriptionExpireTime; }
    int64_t getDiaTicketNextRewardTime() const { return UI.SubScription_info.SubscriptionNextRewardTime; }
    /// Expiry plus the reset hours minus the server time (may be negative).
    int64_t getDiaTicketRemainTime() const;
    /// getDiaTicketRemainTime in whole days, truncated toward zero.
    int64_t getDiaTicketRemainTimeDay() const { return getDiaTicketRemainTime() / 86400; }
    /// Next reward time plus the reset hours minus the server time.
    int64_t getDiaTicketNextGetRemainTime() const;

    // --- purchase counters ---
    void clearItemBuyCount() { m_itemBuyCounts.clear(); }
    /// Replaces the limited-item buy counts by the list (keyed by item id, first wins); tells the scene (8).
    void onReceiveLimitItemBuyCount(const std::vector<stLIMIT_ITEM_BUY>& list);
    /// False in store review mode; else the item has a count above 0.
    bool hasLimitItemBuyCount(int itemId) const;
    /// Replaces the sale-event buy counts by the list (first of equal sequences wins).
    void onReceiveEventStoreBuyCount(const std::vector<EVENT_STORE_BUY_COUNT>& list);
    /// Sets or inserts one sale-event buy count; tells the scene (7) with the sequence.
    void onReceiveEventStoreBuyCountUpdate(const EVENT_STORE_BUY_COUNT& record);
    bool hasEventStoreBuyCount(int64_t eventStoreSeq) const { return getEventStoreBuyCount(eventStoreSeq) > 0; }
    /// The buy count of a sale-event sequence; 0 when none.
    int getEventStoreBuyCount(int64_t eventStoreSeq) const;
    /// The reward count of a sale-event sequence; 0 when none.
    int getEventStoreRewardCount(int64_t eventStoreSeq) const;
    const std::map<int64_t, EVENT_STORE_BUY_COUNT>& getEventStoreBuyCounts() const { return m_eventStoreBuyCounts; }
    const std::map<int64_t, stLIMIT_ITEM_BUY>& getItemBuyCounts() const { return m_itemBuyCounts; }

    USERINFO UI;                       ///< the user record
    bool bExitSubscript = false;       ///< a script's flag; the player does not read it
    int32_t m_iSvrPNum = 0;            ///< server seat 0..3
    int32_t m_iPNum = 0;               ///< client seat 0..3
    uint8_t bShutMouse = 0;            ///< cleared with the player
    PLAYSTATE Ps;                      ///< the play state
    int32_t sPoint[2] = {0, 0};        ///< uses of dice functions 1 and 2 in the running game

private:
    std::map<int64_t, EVENT_STORE_BUY_COUNT> m_eventStoreBuyCounts; ///< by sale-event sequence
    std::map<int64_t, stLIMIT_ITEM_BUY> m_itemBuyCounts;            ///< by item id

public:
    int32_t m_nGamePlayReward = 0;                 ///< reward of the last game
    int32_t m_nGamePlayBonusReward = 0;            ///< bonus reward of the last game
    int32_t m_nRewardCubeCheck = 0;                ///< cube reward marker of the last game
    stRewardThreeTimeGame m_stRewardThreeTimeGame; ///< three-games reward state
    stFAMILY_ROOM_INFO m_stfamilyInfo;             ///< the clan record
};
