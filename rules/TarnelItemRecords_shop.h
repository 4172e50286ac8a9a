// @file The packed records of the shop, package, growth, mileage, ticket and buff tables of the content holder.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// One row of "Data/BannerPriceCard.dat" (16 bytes).
struct _BANNER_PRICE_INFO {
    int32_t nBannerId;       ///< +0 banner id (group key)
    int32_t nBuyCount;       ///< +4 purchases from which the price holds
    int32_t nCurrencyType;   ///< +8
    int32_t nPrice;          ///< +12
};

/// One row of the banner stores (24 bytes).
struct _BANNER_STORE_INFO {
    int32_t nStoreId;             ///< +0 store id (key)
    int32_t nBannerKind;          ///< +4
    int32_t nBannerRateGroup[4];  ///< +8 rate group of slot 0 to 3
};

/// One row of the banner rates (36 bytes).
struct _BANNER_RATE_INFO {
    int32_t nBannerId;       ///< +0 banner id (group key)
    int32_t nLvMin;          ///< +4 level range
    int32_t nLvMax;          ///< +8
    int32_t nGradeMin;       ///< +12 grade range
    int32_t nGradeMax;       ///< +16
    int32_t nItemUID;        ///< +20
    int32_t nWeekDayRate;    ///< +24 weight on week days
    int32_t nWeekEndRate;    ///< +28 weight at the weekend
    int32_t nBannerPrice;    ///< +32
};

/// One row of the re-offered products (20 bytes).
struct RebuyProductInfo {
    int32_t nProductId;      ///< +0 product id (key)
    int32_t nItemId;         ///< +4 item id (0: no offer)
    int32_t nFirstProduct;   ///< +8 product that follows during the first period (0 none)
    int32_t nNextProduct;    ///< +12 product that follows after the period (-1 ends the rotation)
    int32_t nPeriodDays;     ///< +16 length of the period in days
};

/// One row of the first-purchase bonuses (92 bytes).
struct _First_Buy_Data {
    int32_t nId;             ///< +0 key
    int32_t nProduct1;       ///< +4 first product id
    int32_t nBonus1;         ///< +8 its bonus
    int32_t nProduct2;       ///< +12 second product id
    int32_t nBonus2;         ///< +16 its bonus
    int32_t nProduct3;       ///< +20 third product id
    int32_t nBonus3;         ///< +24 its bonus
    uint8_t reserved28[64];  ///< +28 read by the client
};

/// One row of "Data/PurchasingGuidance.dat" (132 bytes), read by the client.
struct PACKAGE_ITEM {
    int32_t nId;             ///< +0 key
    int32_t nActive;         ///< +4 0 = withdrawn
    int32_t nFlags;          ///< +8 platform flags (bit value 2: shown here)
    int32_t nItem;           ///< +12 item id when positive; 0 a floating banner; -1 a JSON popup file
    int32_t nKind;           ///< +16 kind of player action tested
    union {
        int32_t nOperator;   ///< +20 condition operator (a character)
        char Format[4];      ///< the same bytes as a text
    };
    int32_t nValue;          ///< +24 condition value
    int32_t nPlace;          ///< +28 place code, 0 = any
    int32_t nLevel;          ///< +32 required level
    int32_t nChance;         ///< +36 chance 0..99
    char szName[32];         ///< +40 popup scene, JSON file or banner id (NUL-terminated)
    int32_t nRewards[5];     ///< +72 reward item ids, 0 or below = none
    int32_t nMaxCount;       ///< +92 purchase limit
    int32_t nStamp;          ///< +96 stamp
    char nickName[16];       ///< +100
    char message[16];        ///< +116
};

/// One row of the growth item bases (40 bytes), read by the client.
struct GROWTH_ITEM_BASE {
    int32_t nId;             ///< +0 key
    int32_t nReward_Item;    ///< +4
    char nickName[16];       ///< +8
    char message[16];        ///< +24
};

/// One row of the growth item levels (16 bytes).
struct GROWTH_ITEM_LEVEL_INFO {
    int32_t nGrowthItemId;   ///< +0 growth item id
    int32_t nLevel;          ///< +4 level
    int32_t nIndex;          ///< +8
    int32_t nReward_Item;    ///< +12
};

/// One row of "Data/MilageItemList.dat" (78 bytes), read by the client.
struct _MILEAGEITEM {
    int32_t nId;                ///< +0 key
    int32_t nGradeMin;          ///< +4
    int32_t nGradeMax;          ///< +8
    int32_t nStockID;           ///< +12 the item offered
    int32_t nDisplayNum;        ///< +16
    int32_t nBuyCount_for_day;  ///< +20 purchase limit
    int32_t nPriceTableID;      ///< +24 banner price group
    char Card_Multi_scene[30];  ///< +28 tag key
    char Card_OutputInfo[16];   ///< +58 banner key
    int32_t nShopUsed;          ///< +74 listed in the shop
};

/// One row of "Data/RankingPackage.dat" (36 bytes), keyed by +12.
struct stRANKINGPACKAGE {
    int32_t dataIndex;       ///< +0
    int32_t packageStockID;  ///< +4 the item sold
    int32_t saleTime;        ///< +8 hours the offer lasts from the user's start, 0 = to the end date
    int32_t nPackageKey;     ///< +12 package key: the ranking grade (user group) the row is for
    int32_t termVersion;     ///< +16 package kind
    int64_t startDate;       ///< +20 server seconds
    int64_t endDate;         ///< +28 server seconds
};

/// One row of "Data/TicketGrow.dat" (500 bytes), keyed by +0 x 10 + +8.
struct _TICKET_GROW_DATA {
    int32_t nTicketKind;             ///< +0 ticket kind
    int32_t nsubscriptionDay;        ///< +4
    int32_t nGrade;                  ///< +8 grade 0..9
    int32_t ndailyGiveCoin;          ///< +12
    int32_t nTicketRewardID;         ///< +16
    int32_t nTicketRewardCount;      ///< +20
    int32_t nBonusRPRate;            ///< +24 ranking bonus percent
    int32_t directOpenCUBESaleRate;  ///< +28
    char stshop_Dis[16];             ///< +32
    char stPopup_Dis1[64];           ///< +48
    char stPopup_Dis1_Name[64];      ///< +112
    char stPopup_Dis2[64];           ///< +176
    char stPopup_Dis2_Name[64];      ///< +240
    char stnickName_Index[16];       ///< +304
    char stduplication_index[16];    ///< +320
    char stmessage_Index[16];        ///< +336
    int32_t nBoosterOddEven;         ///< +352 the three booster items
    int32_t nBoosterPay;             ///< +356
    int32_t nBoosterDouble;          ///< +360
    int32_t nBannerStoreDiscount;    ///< +364 store discount percent
    char stVipSpr[64];               ///< +368
    char stVipMultiScence[64];       ///< +432
    int32_t nLoanDiscount;           ///< +496
};

/// One row of "Data/BuffAbilityIndex.dat" (108 bytes), read by the client.
struct _BUFF_ABILITY_INDEX {
    int32_t nIndex;          ///< +0 key
    uint8_t reserved4[104];  ///< +4
};

/// One row of the buff system table (360 bytes), read by the client.
struct _BUFF_SYSTEM_DATA_INFO {
    int32_t nId;                  ///< +0 key
    char BuffName[64];            ///< +4
    char BuffSlideName[64];       ///< +68
    char BuffContent[64];         ///< +132
    int32_t BuffLevel;            ///< +196
    int32_t BuffEffectType;       ///< +200
    int32_t BuffValueType;        ///< +204
    int32_t BuffValue;            ///< +208
    int32_t BuffCount;            ///< +212
    int32_t BuffDurationTime;     ///< +216
    int32_t isBuy;                ///< +220
    int32_t nCurrencyType;        ///< +224
    int32_t nCurrencyValue;       ///< +228
    char BuffIcon[64];            ///< +232
    char GameResultBuffIcon[64];  ///< +296
};

#pragma pack(pop)

static_assert(sizeof(_BANNER_PRICE_INFO) == 16, "_BANNER_PRICE_INFO is 16 bytes");
static_assert(sizeof(_BANNER_STORE_INFO) == 24, "_BANNER_STORE_INFO is 24 bytes");
static_assert(sizeof(_BANNER_RATE_INFO) == 36, "_BANNER_RATE_INFO is 36 bytes");
static_assert(sizeof(RebuyProductInfo) == 20 && offsetof(RebuyProductInfo, nPeriodDays) == 16, "RebuyProductInfo");
static_assert(sizeof(_First_Buy_Data) == 92 && offsetof(_First_Buy_Data, nBonus3) == 24, "_First_Buy_Data");
static_assert(sizeof(PACKAGE_ITEM) == 132 && offsetof(PACKAGE_ITEM, Format) == 20 &&
                  offsetof(PACKAGE_ITEM, szName) == 40 && offsetof(PACKAGE_ITEM, nRewards) == 72 &&
                  offsetof(PACKAGE_ITEM, nStamp) == 96 && offsetof(PACKAGE_ITEM, nickName) == 100 &&
                  offsetof(PACKAGE_ITEM, message) == 116,
              "PACKAGE_ITEM is 132 bytes");
static_assert(sizeof(GROWTH_ITEM_BASE) == 40 && offsetof(GROWTH_ITEM_BASE, nReward_Item) == 4 &&
                  offsetof(GROWTH_ITEM_BASE, nickName) == 8 && offsetof(GROWTH_ITEM_BASE, message) == 24,
              "GROWTH_ITEM_BASE");
static_assert(sizeof(GROWTH_ITEM_LEVEL_INFO) == 16 && offsetof(GROWTH_ITEM_LEVEL_INFO, nLevel) == 4 &&
                  offsetof(GROWTH_ITEM_LEVEL_INFO, nIndex) == 8 && offsetof(GROWTH_ITEM_LEVEL_INFO, nReward_Item) == 12,
              "GROWTH_ITEM_LEVEL_INFO is 16 bytes");
static_assert(sizeof(_MILEAGEITEM) == 78 && offsetof(_MILEAGEITEM, nGradeMax) == 8 &&
                  offsetof(_MILEAGEITEM, nStockID) == 12 && offsetof(_MILEAGEITEM, nDisplayNum) == 16 &&
                  offsetof(_MILEAGEITEM, nBuyCount_for_day) == 20 && offsetof(_MILEAGEITEM, nPriceTableID) == 24 &&
                  offsetof(_MILEAGEITEM, Card_Multi_scene) == 28 && offsetof(_MILEAGEITEM, Card_OutputInfo) == 58 &&
                  offsetof(_MILEAGEITEM, nShopUsed) == 74,
              "_MILEAGEITEM");
static_assert(sizeof(stRANKINGPACKAGE) == 36 && offsetof(stRANKINGPACKAGE, nPackageKey) == 12 &&
                  offsetof(stRANKINGPACKAGE, endDate) == 28,
              "stRANKINGPACKAGE");
static_assert(sizeof(_TICKET_GROW_DATA) == 500 && offsetof(_TICKET_GROW_DATA, nGrade) == 8 &&
                  offsetof(_TICKET_GROW_DATA, nBonusRPRate) == 24 &&
                  offsetof(_TICKET_GROW_DATA, directOpenCUBESaleRate) == 28 &&
                  offsetof(_TICKET_GROW_DATA, stshop_Dis) == 32 && offsetof(_TICKET_GROW_DATA, stPopup_Dis1) == 48 &&
                  offsetof(_TICKET_GROW_DATA, stPopup_Dis1_Name) == 112 &&
                  offsetof(_TICKET_GROW_DATA, stPopup_Dis2) == 176 &&
                  offsetof(_TICKET_GROW_DATA, stPopup_Dis2_Name) == 240 &&
                  offsetof(_TICKET_GROW_DATA, stnickName_Index) == 304 &&
                  offsetof(_TICKET_GROW_DATA, stduplication_index) == 320 &&
                  offsetof(_TICKET_GROW_DATA, stmessage_Index) == 336 &&
                  offsetof(_TICKET_GROW_DATA, nBoosterOddEven) == 352 &&
                  offsetof(_TICKET_GROW_DATA, nBannerStoreDiscount) == 364 &&
                  offsetof(_TICKET_GROW_DATA, stVipSpr) == 368 && offsetof(_TICKET_GROW_DATA, stVipMultiScence) == 432 &&
                  offsetof(_TICKET_GROW_DATA, nLoanDiscount) == 496,
              "_TICKET_GROW_DATA");
static_assert(sizeof(_BUFF_ABILITY_INDEX) == 108, "_BUFF_ABILITY_INDEX is 108 bytes");
static_assert(sizeof(_BUFF_SYSTEM_DATA_INFO) == 360 && offsetof(_BUFF_SYSTEM_DATA_INFO, BuffSlideName) == 68 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, BuffContent) == 132 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, BuffLevel) == 196 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, nCurrencyValue) == 228 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, BuffIcon) == 232 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, GameResultBuffIcon) == 296,
              "_BUFF_SYSTEM_DATA_INFO");
static_assert(offsetof(_MILEAGEITEM, nGradeMin) == 4,
              "_MILEAGEITEM field offsets");
static_assert(offsetof(_TICKET_GROW_DATA, nsubscriptionDay) == 4 &&
                  offsetof(_TICKET_GROW_DATA, ndailyGiveCoin) == 12 &&
                  offsetof(_TICKET_GROW_DATA, nTicketRewardID) == 16 &&
                  offsetof(_TICKET_GROW_DATA, nTicketRewardCount) == 20 &&
                  offsetof(_TICKET_GROW_DATA, nBoosterPay) == 356 &&
                  offsetof(_TICKET_GROW_DATA, nBoosterDouble) == 360,
              "_TICKET_GROW_DATA field offsets");
static_assert(offsetof(_BUFF_SYSTEM_DATA_INFO, BuffName) == 4 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, BuffEffectType) == 200 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, BuffValueType) == 204 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, BuffValue) == 208 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, BuffCount) == 212 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, BuffDurationTime) == 216 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, isBuy) == 220 &&
                  offsetof(_BUFF_SYSTEM_DATA_INFO, nCurrencyType) == 224,
              "_BUFF_SYSTEM_DATA_INFO field offsets");
