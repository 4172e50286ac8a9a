// @file Packed rows of the client's further tables: card pack animations, lasting items, blocked rewards, collect
// items, tournament rewards, game result rewards, repurchase skills, story rewards and charges, tickets,
// community links, emblems, guide map items and mission rings.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// The animation of a card pack (46 bytes).
struct CardPackAni {
    // Packing to 1 byte keeps a row at 46 bytes, where the usual int32_t alignment would pad it to
    // 48. In an array the second row, and so this field, starts at byte 46, which is no multiple
    // of 4. Read it through the struct, since a plain int32_t pointer would assume an alignment it
    // need not have.
    int32_t cardPackIndex;            ///< +0
    // The six bytes include any terminating zero, so a terminated text has at most five
    // characters. The type does not enforce a terminator, so a reader should stop at the field's
    // size.
    char cardBack[6];                 ///< +4
    char turnEffect[6];               ///< +10
    // The 30 bytes run from +16 to the end of the row at 46; a longer text here changes the row
    // size and the distance between rows in an array.
    char allTurnEffect[30];           ///< +16
};

/// An item that lasts some turns (16 bytes).
struct DURATION_TURN_ITEMS {
    int32_t durationItemType;         ///< +0
    int32_t durationFixIndex;         ///< +4
    int32_t durationItemCount;        ///< +8
    int32_t checkDurationRateSum;     ///< +12
};

/// A currency reward of a map event, with its block count (12 bytes).
struct ME_CURRENCY_INFO {
    int32_t iCurrencyType;            ///< +0
    int32_t iCurrencyValue;           ///< +4
    int32_t iBlockCnt;                ///< +8
};

/// An item reward of a map event, with its block count (8 bytes).
struct ME_STOCK_INFO {
    int32_t iStockID;                 ///< +0
    // The block count sits at +4 here but at +8 in ME_CURRENCY_INFO, so the two kinds of row
    // cannot be read through each other's type.
    int32_t iBlockCnt;                ///< +4
};

/// An item of a collection (80 bytes).
struct NEW_COLLECT_ITEM {
    int32_t itemInfoUID;              ///< +0
    int32_t grade;                    ///< +4
    int32_t count;                    ///< +8
    int32_t moveType;                 ///< +12
    // Four integers fill the first 16 bytes, and this text takes the other 64 of the 80; with a
    // terminator it holds up to 63 characters.
    char dropplace[64];               ///< +16
};

/// The winner rewards of a tournament seed (190 bytes).
struct PKWinnerRewardInfo {
    int32_t seedType;                 ///< +0
    // Each place is rewarded in a different form: a ticket for the 1st, a currency type with its
    // value for the 2nd, an item for the 3rd and a single value for the 4th. A loop over places
    // therefore cannot treat these fields as one array.
    int32_t ticketUID_1st;            ///< +4
    int32_t currencyType_2nd;         ///< +8
    int32_t currencyValue_2nd;        ///< +12
    int32_t ItemInfoUID_3rd;          ///< +16
    int32_t spointExpValue_4th;       ///< +20
    // One nickname field serves the whole row, while message, box type and scene name come once
    // for each of the first three places. The 4th place has no such set.
    char nickName_Index[16];          ///< +24
    // The sets for places 1 to 3 are 50 bytes each, 16 for the message, 4 for the box type and 30
    // for the scene name, so they start at +40, +90 and +140.
    char message_Index_1st[16];       ///< +40
    int32_t boxType_1st;              ///< +56
    char multiSceneName_1st[30];      ///< +60
    char message_Index_2nd[16];       ///< +90
    // The 30-byte scene name before this set pushes the box type to +106, which is not a multiple
    // of 4. Without packing the compiler would move it to +108 and shift everything behind it.
    int32_t boxType_2nd;              ///< +106
    char multiSceneName_2nd[30];      ///< +110
    char message_Index_3rd[16];       ///< +140
    int32_t boxType_3rd;              ///< +156
    char multiSceneName_3rd[30];      ///< +160
};

/// A random tournament reward (12 bytes).
struct PK_RANDOM_REWARD_INFO {
    int32_t seedType;                 ///< +0
    int32_t itemInfoUID;              ///< +4
    int32_t rewardRate;               ///< +8
};

/// A game result reward of a level range (32 bytes).
struct REWARD_GAME_RESULT {
    int32_t nMinLevel;                ///< +0
    int32_t nMaxLevel;                ///< +4
    int32_t rewardItem;               ///< +8
    int32_t probability;              ///< +12
    // Starts right after four integers and closes the row at 32 bytes; a terminated text has at
    // most 15 characters.
    char mailContent[16];             ///< +16
};

/// A skill store item and its repurchase offer (8 bytes).
struct RepurchaseSkillItemInfo {
    int32_t buySkillStoreID;          ///< +0
    int32_t rebuySkillStoreID;        ///< +4
};

/// The price of a story charge (12 bytes).
struct STORY_MODE_CHARGENUMBER {
    int32_t index;                    ///< +0
    int32_t iCurrencyType;            ///< +4
    int32_t iCurrencyValue;           ///< +8
};

/// The rewards of a story stage (108 bytes).
struct STORY_MODE_REWRD {
    int32_t index;                    ///< +0
    int32_t WinRewardCurrencyType;    ///< +4
    int32_t WinRewardCurrencyValue;   ///< +8
    int32_t WinRewardExp;             ///< +12
    int32_t WinRewardItem;            ///< +16
    int32_t nStarRatioIndex;          ///< +20
    // The bonuses are stored one after another as type, value, item and experience, 16 bytes each.
    // Bonus K starts at 24 + 16 * (K - 1), so bonus 3 starts at +56. STORY_MODE_REWRD_SERVER::copy
    // picks these fields by name, so a new bonus field has to be added there too.
    int32_t specialBonusRewardCurrencyType1;///< +24
    int32_t specialBonusRewardCurrencyValue1;///< +28
    int32_t specialBonusRewardItemInfoUID1;///< +32
    int32_t specialBonusRewardExp1;   ///< +36
    int32_t specialBonusRewardCurrencyType2;///< +40
    int32_t specialBonusRewardCurrencyValue2;///< +44
    int32_t specialBonusRewardItemInfoUID2;///< +48
    int32_t specialBonusRewardExp2;   ///< +52
    int32_t specialBonusRewardCurrencyType3;///< +56
    int32_t specialBonusRewardCurrencyValue3;///< +60
    int32_t specialBonusRewardItemInfoUID3;///< +64
    int32_t specialBonusRewardExp3;   ///< +68
    // A text may fill all 16 bytes and leave no room for a terminating zero. The server form keeps
    // a 17th byte for it, so prefer that copy where a C string is needed.
    char rewardMailNickName[16];      ///< +72
    char rewardMailCONTENT[16];       ///< +88
    // At +104 here but +106 in the server form, because each of the two mail texts there is one
    // byte longer.
    int32_t boxType;                  ///< +104
};

/// The rewards of a story stage as the rules engine holds them (a negative entry: none) (110 bytes).
struct STORY_MODE_REWRD_SERVER {
    // The six fields up to nStarRatioIndex have the same offsets as in STORY_MODE_REWRD; from the
    // bonuses on, the two layouts must not be cast to one another.
    int32_t index;                    ///< +0
    int32_t WinRewardCurrencyType;    ///< +4
    int32_t WinRewardCurrencyValue;   ///< +8
    int32_t WinRewardExp;             ///< +12
    int32_t WinRewardItem;            ///< +16
    int32_t nStarRatioIndex;          ///< +20
    // Element k of this and the next three arrays belongs to the same bonus, so the four must be
    // read with one index. Bonus 2 is element 1 in each: +28, +40, +52 and +64.
    int32_t specialBonusRewardCurrencyType[3];///< +24
    int32_t specialBonusRewardCurrencyValue[3];///< +36
    int32_t specialBonusRewardItemInfoUID[3];///< +48
    int32_t specialBonusRewardExp[3]; ///< +60
    // copy clears the 17 bytes and then fills the first 16, so the last byte stays zero and even a
    // full 16-character text ends properly.
    char rewardMailNickName[17];      ///< +72
    char rewardMailCONTENT[17];       ///< +89
    // The two 17-byte texts end at 72 + 34 = 106, so this integer is unaligned. Access it as a
    // member and do not hand out an int32_t pointer or reference to it.
    int32_t boxType;                  ///< +106

    /// Takes over the rewards of a table row: its special bonuses K = 1..3 become elements 0..2.
    void copy(const STORY_MODE_REWRD& row);
};

/// A reward of a ticket (12 bytes).
struct TICKET_REWARD {
    int32_t nTicketRewardID;          ///< +0
    int32_t nReward_stock_id;         ///< +4
    int32_t nRateValue;               ///< +8
};

/// A community link row of one language (604 bytes).
struct stCommunityInfo_Load {
    // The four texts take 16 + 32 + 16 + 16 = 80 bytes, which leaves the three integers behind
    // them on multiples of 4.
    char cLanguageType[16];           ///< +0
    char cIconSceneName[32];          ///< +16
    char cMentString[16];             ///< +48
    char cBtnString[16];              ///< +64
    int32_t iOpenKind;                ///< +80
    int32_t iMtLinkPriority;          ///< +84
    int32_t iType;                    ///< +88
    // Takes 512 of the row's 604 bytes, so a terminated link has at most 511 characters.
    char cLinkUrl[512];               ///< +92
};

/// The emblem of a win streak (68 bytes).
struct stConWinModeEmblemInfo {
    int32_t nWinCount;                ///< +0
    // The size includes any terminator, so a terminated scene name has at most 63 characters.
    char cEmblemMultiScene[64];       ///< +4
};

/// An item of a guide map page (62 bytes).
struct stGUIDEMAPITEMINFO {
    // This row holds nothing but characters, so its 62 bytes would have no padding even without
    // the packing.
    char image[30];                   ///< +0
    char title[16];                   ///< +30
    char body[16];                    ///< +46
};

/// The ring value of a mission count (8 bytes).
struct stMISSION_LEVEL_TO_RING {
    int32_t AchieveCount;             ///< +0
    int32_t RingValue;                ///< +4
};

/// The draw counts of one grade (8 bytes).
struct CHARACTER_CARD_SKIN_PROBABILITY_GRADE_COUNT {
    // Two counts of 4 bytes each make up the whole row; valid indexes are 0 and 1.
    int32_t nCount[2];                ///< +0
};

#pragma pack(pop)

// These checks stop the build when a field is added, resized or moved, before code reads table
// bytes at wrong places. The first field is left out of the offsets, as a struct of this kind
// begins with it at 0. The size check also covers the last field, whose end no offset shows.
static_assert(sizeof(CardPackAni) == 46 &&
                  offsetof(CardPackAni, cardBack) == 4 &&
                  offsetof(CardPackAni, turnEffect) == 10 &&
                  offsetof(CardPackAni, allTurnEffect) == 16,
              "CardPackAni");
static_assert(sizeof(DURATION_TURN_ITEMS) == 16 &&
                  offsetof(DURATION_TURN_ITEMS, durationFixIndex) == 4 &&
                  offsetof(DURATION_TURN_ITEMS, durationItemCount) == 8 &&
                  offsetof(DURATION_TURN_ITEMS, checkDurationRateSum) == 12,
              "DURATION_TURN_ITEMS");
static_assert(sizeof(ME_CURRENCY_INFO) == 12 &&
                  offsetof(ME_CURRENCY_INFO, iCurrencyValue) == 4 &&
                  offsetof(ME_CURRENCY_INFO, iBlockCnt) == 8,
              "ME_CURRENCY_INFO");
// With the count at +4 and 4 bytes long, the row ends at 8, leaving no gap.
static_assert(sizeof(ME_STOCK_INFO) == 8 &&
                  offsetof(ME_STOCK_INFO, iBlockCnt) == 4,
              "ME_STOCK_INFO");
static_assert(sizeof(NEW_COLLECT_ITEM) == 80 &&
                  offsetof(NEW_COLLECT_ITEM, grade) == 4 &&
                  offsetof(NEW_COLLECT_ITEM, count) == 8 &&
                  offsetof(NEW_COLLECT_ITEM, moveType) == 12 &&
                  offsetof(NEW_COLLECT_ITEM, dropplace) == 16,
              "NEW_COLLECT_ITEM");
// Depends on the packing: with usual alignment boxType_2nd would move to 108, boxType_3rd to 160,
// and the size would grow from 190 to 196.
static_assert(sizeof(PKWinnerRewardInfo) == 190 &&
                  offsetof(PKWinnerRewardInfo, ticketUID_1st) == 4 &&
                  offsetof(PKWinnerRewardInfo, currencyType_2nd) == 8 &&
                  offsetof(PKWinnerRewardInfo, currencyValue_2nd) == 12 &&
                  offsetof(PKWinnerRewardInfo, ItemInfoUID_3rd) == 16 &&
                  offsetof(PKWinnerRewardInfo, spointExpValue_4th) == 20 &&
                  offsetof(PKWinnerRewardInfo, nickName_Index) == 24 &&
                  offsetof(PKWinnerRewardInfo, message_Index_1st) == 40 &&
                  offsetof(PKWinnerRewardInfo, boxType_1st) == 56 &&
                  offsetof(PKWinnerRewardInfo, multiSceneName_1st) == 60 &&
                  offsetof(PKWinnerRewardInfo, message_Index_2nd) == 90 &&
                  offsetof(PKWinnerRewardInfo, boxType_2nd) == 106 &&
                  offsetof(PKWinnerRewardInfo, multiSceneName_2nd) == 110 &&
                  offsetof(PKWinnerRewardInfo, message_Index_3rd) == 140 &&
                  offsetof(PKWinnerRewardInfo, boxType_3rd) == 156 &&
                  offsetof(PKWinnerRewardInfo, multiSceneName_3rd) == 160,
              "PKWinnerRewardInfo");
static_assert(sizeof(PK_RANDOM_REWARD_INFO) == 12 &&
                  offsetof(PK_RANDOM_REWARD_INFO, itemInfoUID) == 4 &&
                  offsetof(PK_RANDOM_REWARD_INFO, rewardRate) == 8,
              "PK_RANDOM_REWARD_INFO");
static_assert(sizeof(REWARD_GAME_RESULT) == 32 &&
                  offsetof(REWARD_GAME_RESULT, nMaxLevel) == 4 &&
                  offsetof(REWARD_GAME_RESULT, rewardItem) == 8 &&
                  offsetof(REWARD_GAME_RESULT, probability) == 12 &&
                  offsetof(REWARD_GAME_RESULT, mailContent) == 16,
              "REWARD_GAME_RESULT");
static_assert(sizeof(RepurchaseSkillItemInfo) == 8 &&
                  offsetof(RepurchaseSkillItemInfo, rebuySkillStoreID) == 4,
              "RepurchaseSkillItemInfo");
static_assert(sizeof(STORY_MODE_CHARGENUMBER) == 12 &&
                  offsetof(STORY_MODE_CHARGENUMBER, iCurrencyType) == 4 &&
                  offsetof(STORY_MODE_CHARGENUMBER, iCurrencyValue) == 8,
              "STORY_MODE_CHARGENUMBER");
// Pins the bonus blocks at 24, 40 and 56. Swapping two int32_t fields would leave the size at 108,
// so the offsets are what catches it.
static_assert(sizeof(STORY_MODE_REWRD) == 108 &&
                  offsetof(STORY_MODE_REWRD, WinRewardCurrencyType) == 4 &&
                  offsetof(STORY_MODE_REWRD, WinRewardCurrencyValue) == 8 &&
                  offsetof(STORY_MODE_REWRD, WinRewardExp) == 12 &&
                  offsetof(STORY_MODE_REWRD, WinRewardItem) == 16 &&
                  offsetof(STORY_MODE_REWRD, nStarRatioIndex) == 20 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardCurrencyType1) == 24 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardCurrencyValue1) == 28 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardItemInfoUID1) == 32 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardExp1) == 36 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardCurrencyType2) == 40 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardCurrencyValue2) == 44 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardItemInfoUID2) == 48 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardExp2) == 52 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardCurrencyType3) == 56 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardCurrencyValue3) == 60 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardItemInfoUID3) == 64 &&
                  offsetof(STORY_MODE_REWRD, specialBonusRewardExp3) == 68 &&
                  offsetof(STORY_MODE_REWRD, rewardMailNickName) == 72 &&
                  offsetof(STORY_MODE_REWRD, rewardMailCONTENT) == 88 &&
                  offsetof(STORY_MODE_REWRD, boxType) == 104,
              "STORY_MODE_REWRD");
// The arrays are 12 bytes apart, from 24 to 60, and the texts 17 apart, from 72 to 89. Without
// packing boxType would move to 108 and the size to 112.
static_assert(sizeof(STORY_MODE_REWRD_SERVER) == 110 &&
                  offsetof(STORY_MODE_REWRD_SERVER, WinRewardCurrencyType) == 4 &&
                  offsetof(STORY_MODE_REWRD_SERVER, WinRewardCurrencyValue) == 8 &&
                  offsetof(STORY_MODE_REWRD_SERVER, WinRewardExp) == 12 &&
                  offsetof(STORY_MODE_REWRD_SERVER, WinRewardItem) == 16 &&
                  offsetof(STORY_MODE_REWRD_SERVER, nStarRatioIndex) == 20 &&
                  offsetof(STORY_MODE_REWRD_SERVER, specialBonusRewardCurrencyType) == 24 &&
                  offsetof(STORY_MODE_REWRD_SERVER, specialBonusRewardCurrencyValue) == 36 &&
                  offsetof(STORY_MODE_REWRD_SERVER, specialBonusRewardItemInfoUID) == 48 &&
                  offsetof(STORY_MODE_REWRD_SERVER, specialBonusRewardExp) == 60 &&
                  offsetof(STORY_MODE_REWRD_SERVER, rewardMailNickName) == 72 &&
                  offsetof(STORY_MODE_REWRD_SERVER, rewardMailCONTENT) == 89 &&
                  offsetof(STORY_MODE_REWRD_SERVER, boxType) == 106,
              "STORY_MODE_REWRD_SERVER");
static_assert(sizeof(TICKET_REWARD) == 12 &&
                  offsetof(TICKET_REWARD, nReward_stock_id) == 4 &&
                  offsetof(TICKET_REWARD, nRateValue) == 8,
              "TICKET_REWARD");
// The link begins at 92 and 92 + 512 gives 604; changing any text length needs the offsets behind
// it updated as well.
static_assert(sizeof(stCommunityInfo_Load) == 604 &&
                  offsetof(stCommunityInfo_Load, cIconSceneName) == 16 &&
                  offsetof(stCommunityInfo_Load, cMentString) == 48 &&
                  offsetof(stCommunityInfo_Load, cBtnString) == 64 &&
                  offsetof(stCommunityInfo_Load, iOpenKind) == 80 &&
                  offsetof(stCommunityInfo_Load, iMtLinkPriority) == 84 &&
                  offsetof(stCommunityInfo_Load, iType) == 88 &&
                  offsetof(stCommunityInfo_Load, cLinkUrl) == 92,
              "stCommunityInfo_Load");
static_assert(sizeof(stConWinModeEmblemInfo) == 68 &&
                  offsetof(stConWinModeEmblemInfo, cEmblemMultiScene) == 4,
              "stConWinModeEmblemInfo");
// Checks 30 + 16 + 16 = 62, with each text starting where the one before it ends.
static_assert(sizeof(stGUIDEMAPITEMINFO) == 62 &&
                  offsetof(stGUIDEMAPITEMINFO, title) == 30 &&
                  offsetof(stGUIDEMAPITEMINFO, body) == 46,
              "stGUIDEMAPITEMINFO");
static_assert(sizeof(stMISSION_LEVEL_TO_RING) == 8 &&
                  offsetof(stMISSION_LEVEL_TO_RING, RingValue) == 4,
              "stMISSION_LEVEL_TO_RING");
// The size alone is enough here, since the single array has to start at 0.
static_assert(sizeof(CHARACTER_CARD_SKIN_PROBABILITY_GRADE_COUNT) == 8,
              "CHARACTER_CARD_SKIN_PROBABILITY_GRADE_COUNT");
