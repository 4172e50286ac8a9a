// @file Packed records of the client's lobby, event, in-game presentation, region and clan tables.
#pragma once

// Byte images of the rows of their data files (see data/ClientItemRecords.h for the conventions).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/CCommunityInfo.h"
#include "rules/TarnelItemRecords_clan.h"

#pragma pack(push, 1)

// ---- Events, missions, pushes, banners, menus ----

/// Kinds of the event balloons.
enum : int32_t {
    eb_kind_luckyitem_lobby = 1,
    eb_kind_luckyitem_inventory = 2,
    eb_kind_luckyitem_gotcha_premium1 = 3,
    eb_kind_luckyitem_gotcha_premium2 = 4,
};

/// One row of "Data/EventBalloon.dat" (48 bytes).
struct _EventBalloon {
    int32_t eventKind;  ///< +0 key
    char sceneName[32]; ///< +4
    int32_t isEnable;   ///< +36
    int64_t endTime;    ///< +40
    int32_t GetKey() const { return eventKind; }
};

/// One row of "Data/EventDatafilename.dat" (132 bytes): the table and event file of one event-file kind.
struct _stEventFileName {
    int32_t eventNo;        ///< +0 event-file kind (key)
    char fileName[64];      ///< +4 base name of the table
    char loadFileName[64];  ///< +68 base name of the event file
    int32_t GetKey() const { return eventNo; }
};
typedef _stEventFileName stEventFileName;

/// One row of "Data/EventNoticeString.dat" (324 bytes).
struct EventNoticeString {
    int32_t eventKind;          ///< +0 key
    int32_t lobbyVisible;       ///< +4
    char lobbyMScene[30];       ///< +8
    char lobbyIconFile[64];     ///< +38
    char lobbyIconScene[30];    ///< +102
    char lobbyTitle[16];        ///< +132
    char lobbyMessage[16];      ///< +148
    int32_t resultVisible;      ///< +164
    char text168[30];           ///< +168
    char resultIconFile[64];    ///< +198
    char resultIconScene[30];   ///< +262
    char resultTitle[16];       ///< +292
    char resultMessage[16];     ///< +308
    int32_t GetKey() const { return eventKind; }
};

/// One row of "Data/MissionDescription.dat" (164 bytes).
struct _MissionInfo {
    int32_t id;             ///< +0 key
    int32_t type;           ///< +4
    char title[16];         ///< +8
    char content1[16];      ///< +24
    char content2[16];      ///< +40
    char flag[16];          ///< +56
    int32_t movetype;       ///< +72
    char popupcontent[16];  ///< +76
    int32_t limitlevel;     ///< +92
    char iconName[32];      ///< +96
    char bgName[32];        ///< +128
    int32_t sortnum;        ///< +160
    int32_t GetKey() const { return id; }
};

/// One row of "Data/Cumlative_loginTime.dat" (48 bytes).
struct _CumulativeLoginTime {
    int32_t index;          ///< +0 row id
    int32_t rewardTimeMin;  ///< +4 minutes of login time that earn the reward
    int32_t itemUID;        ///< +8 reward item
    char mailContent[16];   ///< +12 mail text key
    char nickName[16];      ///< +28 sender name key
    int32_t boxType;        ///< +44 box kind
};

/// Number of push texts of one push id.
constexpr int CLIENT_PUSH_MESSAGE_COUNT = 5;

/// One row of "Data/Clientpush.dat" (112 bytes): a local notification's texts, switch and timing.
struct ClientPush {
    int32_t id;                                   ///< +0 notification id (key); several rows may share one
    char title[16];                               ///< +4 string-table key of the title (not always terminated)
    char messages[CLIENT_PUSH_MESSAGE_COUNT][16]; ///< +20 keys of alternative texts; "0" marks an empty slot
    int32_t value;                                ///< +100 0 or less switches the id off; a time for some ids
    int32_t flags;                                ///< +104 flags mod 10 above 0: only between 09:00 and 20:59
    int32_t reserved;                             ///< +108 not read

    int32_t GetKey() const { return id; }
    /// The title key, at most 16 bytes.
    std::string titleKey() const { return std::string(title, strnlen(title, sizeof(title))); }
    /// Message key `index` (0..4), at most 16 bytes; "" outside 0..4.
    std::string messageKey(int index) const {
        if (index < 0 || index >= CLIENT_PUSH_MESSAGE_COUNT) return std::string();
        return std::string(messages[index], strnlen(messages[index], sizeof(messages[index])));
    }
};
typedef ClientPush _ClientPush;

/// One row of "Data/FloatingBanner.dat" (672 bytes).
struct sFloatBanner {
    int32_t eventNumber;        ///< +0
    int32_t osCheck;            ///< +4 bit flags (value 2: shown on this platform)
    int32_t eventType;          ///< +8
    int32_t sort;               ///< +12
    int32_t showMinLevel;       ///< +16
    int32_t showMaxLevel;       ///< +20
    char sprName[32];           ///< +24 picture file name without ".q7spr"
    char mulitSceneName[32];    ///< +56
    int32_t linkType;           ///< +88
    char linksprName[32];       ///< +92
    char linkmulitSceneName[32];///< +124
    char linkValue[512];        ///< +156
    int32_t stockID;            ///< +668
};

/// One row of "Data/Dropdownmenu.dat" (24 bytes).
struct DropDownMenu {
    int32_t id;         ///< +0 key
    int32_t openLevel;  ///< +4
    char text[16];      ///< +8 string key of the menu
};

/// One row of "Data/GameSetting_Button.dat" (152 bytes).
struct OPTION_BTNINFO {
    int32_t index;      ///< +0 key
    char text4[64];     ///< +4
    char text68[64];    ///< +68
    int32_t actionType; ///< +132
    char text[16];      ///< +136
    int32_t GetKey() const { return index; }
};

/// One row of "Data/ContentsOpen.dat" (252 bytes).
struct _stContentsOpenData {
    int32_t level;          ///< +0 key
    char nameKey[16];       ///< +4 string-table key of the content's name
    char descKey[16];       ///< +20 string-table key of its description
    char imageFile[64];     ///< +36 picture animation file
    char imageScene[64];    ///< +100 picture scene
    int32_t endButtonKind;  ///< +164 0 none, 1 go-now and next, 2 next only
    int32_t linkKind;       ///< +168 link kind of the go-now action
    char linkText[64];      ///< +172 target, optionally "$" and a number
    char buttonKey[16];     ///< +236 string-table key of the end button's caption
    int32_t GetKey() const { return level; }
};

// ---- In-game presentation ----

/// One row of a chance-card deck file "Data/FortuneCard_m<deck>.dat" (66 bytes).
struct _stFortuneCardData {
    int32_t iFortuneCardNum;    ///< +0 key
    char text4[30];             ///< +4
    char strSubjectKey[16];     ///< +34
    char strContentsKey[16];    ///< +50
    int32_t GetKey() const { return iFortuneCardNum; }
};

/// One row of "Data/MapInfo.dat" (222 bytes).
struct _MAPINFO_DATA {
    int32_t iMapKind;                       ///< +0 key
    char strMapName[16];                    ///< +4
    char strScrollMapSceneName[30];         ///< +20
    char strIconMapMultiSceneName[30];      ///< +50
    char strIconBalloonMapStringIndex[16];  ///< +80
    char strEscapeIslandCard[16];           ///< +96
    char strEscapeIslandCardScanaName[30];  ///< +112
    char strLandName[16];                   ///< +142
    char strVillaName[16];                  ///< +158
    char strBuildingName[16];               ///< +174
    char strHotelName[16];                  ///< +190
    char strLandMarkName[16];               ///< +206
    int32_t GetKey() const { return iMapKind; }
};

/// One block of a board's client table "Data/RgnInfoCL<map kind>.dat" (252 bytes).
struct _RGNINFO_CLIENT {
    int32_t iRgnNo;                     ///< +0 key
    char strActivityMultiScene[30];     ///< +4
    char strBlockMultiScene[30];        ///< +34
    char strBlockNameScene[30];         ///< +64
    int32_t iLandMarkIndex;             ///< +94
    char toll[16];                      ///< +98
    char multiple[16];                  ///< +114
    char strTitleBarColor[30];          ///< +130
    char strTitleClipName[30];          ///< +160
    char strMainSceneName[30];          ///< +190
    char strTitleText[16];              ///< +220
    char strContentText[16];            ///< +236
    int32_t GetKey() const { return iRgnNo; }
};

constexpr int DEFINE_THINKBOX_COUNT = 10;
constexpr int DEFINE_CENTERTIP_COUNT = 2;

/// One row of a turn-state tip file "Data/TurnStateTip<group>.dat" (244 bytes).
struct _TURNSTATE_TIPDATA {
    int32_t iTurnState;                                 ///< +0 key
    int32_t iOutputTime;                                ///< +4
    int32_t iIsOutputThinkBox;                          ///< +8
    char strThinkBoxString[DEFINE_THINKBOX_COUNT][16];  ///< +12
    int32_t iAdviceOfRevoz;                             ///< +172
    char strAdviceString[16];                           ///< +176
    int32_t iCenterTipTime;                             ///< +192
    char strCenterTipTitle[16];                         ///< +196
    char strCenterTipText[DEFINE_CENTERTIP_COUNT][16];  ///< +212
    int32_t GetKey() const { return iTurnState; }
};

constexpr int DEFINE_NOTICE_TEXT_COUNT = 4;

/// One row of "Data/IngameNotice.dat" (80 bytes).
struct _INGAME_NOTICE {
    int32_t iNoticeIndex;           ///< +0 key
    int32_t iCancelType;            ///< +4
    int32_t iAutoCloseTime;         ///< +8
    int32_t iInBoardPopup;          ///< +12
    int32_t iStoryModeStop;         ///< +16
    char strMultiSceneName[30];     ///< +20
    char strBgMultiSceneName[30];   ///< +50
    int32_t GetKey() const { return iNoticeIndex; }
};

/// One row of "Data/IngameAlarm.dat" (178 bytes): an in-game alarm balloon and its message keys by map kind.
struct _IngameAlarm {
    int32_t index;          ///< +0 alarm id (key)
    char multiScene[30];    ///< +4 balloon multi-scene name
    char message[9][16];    ///< +34 message key per map kind 0..8
    int32_t GetKey() const { return index; }
};

/// One row of "Data/FestivalBlockSetting_eft.dat" (98 bytes).
struct _MULTIPLE_EFFECT_DATA {
    int32_t iMultiple;          ///< +0 multiplier threshold (key)
    char strFileName[64];       ///< +4
    char strMultiSceneName[30]; ///< +68
    int32_t GetKey() const { return iMultiple; }
};

/// One row of "Data/GameresultPopup.dat" (8 bytes).
struct _GAME_RESULT_POPUP {
    int32_t iIndex; ///< +0 key
    int32_t iLevel; ///< +4
    int32_t GetKey() const { return iIndex; }
};

constexpr int DEFINE_ESCAPEISLANDEXPRESS_TEXTCOUNT = 3;

/// One row of "Data/EscapeIslandPopup.dat" (192 bytes).
struct _ESCAPEISLANDPOPUP_INFO {
    int32_t iMapKind;                                               ///< +0 key
    char stringKey[5][16];                                          ///< +4
    char strSceneName[30];                                          ///< +84
    char strSceneNameDisable[30];                                   ///< +114
    char strExpressStringKey[DEFINE_ESCAPEISLANDEXPRESS_TEXTCOUNT][16]; ///< +144
    int32_t GetKey() const { return iMapKind; }
};

constexpr int DEFINE_MAPCHANGE_STRING = 6;

/// One text control of a map-change popup (80 bytes).
struct TEXTCONTROL_DATA {
    char strTextControl[64];
    char strTextStringKey[16];
};

/// One row of "Data/MapChange.dat" (586 bytes).
struct _MAPCHANGE_DATA {
    int32_t iPopupKind;                             ///< +0
    int32_t iSubKind;                               ///< +4
    int32_t iMapKind;                               ///< +8 0: any map
    char strImageControl[64];                       ///< +12
    char strImageMultiScene[30];                    ///< +76
    TEXTCONTROL_DATA texts[DEFINE_MAPCHANGE_STRING];///< +106
};

constexpr int DEFINE_SKILLEFFECT_BUDLEDATA_COUNT = 5;

/// One effect of a skill's bundle (16 bytes).
struct SKILLEFFECT_BUNDLE_DATA {
    int32_t iEffectPoint;   ///< moment of the turn it plays at (eSkillPointOfTime)
    int32_t iEffectType;    ///< flags; 2 = the skill's HUD banner plays with this effect
    int32_t iEffectTarget;  ///< 0 the owner's token, 1 a target's token, 2 a block
    int32_t iEffectIndex;   ///< effect row (Data/SkillEffect.dat); 0 = no effect
};

/// One row of "Data/SkillEffectBundle.dat" (84 bytes): the effects of one skill type.
struct _SKILLEFFECT_BUNDLE {
    int32_t iSkillType;                                                      ///< +0 skill type (key)
    SKILLEFFECT_BUNDLE_DATA stBundleData[DEFINE_SKILLEFFECT_BUDLEDATA_COUNT]; ///< +4 the effects
    int32_t GetKey() const { return iSkillType; }
};

/// One row of "Data/SkillEffect.dat" (118 bytes): how one skill effect is shown.
struct _SKILLEFFECT_DATA {
    int32_t iIndex;            ///< +0 effect id (key)
    int32_t iEffectObject;     ///< +4 display kind: 0 token, 1 block, 2 block list, 3 token alarm, 4 block alarm, 5 emoticon
    int32_t iEffectSubType;    ///< +8 effect sub-kind
    int32_t iEffectSubValue;   ///< +12 alarm number of the alarm kinds
    int32_t iEffectDelayTime;  ///< +16 delay in ms
    int32_t iEffectAlignType;  ///< +20 placement kind
    char strSprFileName[64];   ///< +24 sprite file
    char strEffectText[30];    ///< +88 text
    int32_t GetKey() const { return iIndex; }
};

/// Reward kinds of a map-event effect.
enum : int32_t { eMapEventInfo_Currency1 = 1, eMapEventInfo_Currency2 = 2 };

/// One row of "Data/MapEventInfo_effect.dat" (146 bytes).
struct _stMapEventInfo_effect {
    int32_t iSerialNum;             ///< +0 key
    char strEventImg[30];           ///< +4
    char strCurrencyBaseImg1[16];   ///< +34
    int32_t iBaseValue1;            ///< +50
    int32_t iStandardValue1;        ///< +54
    char strCurrencyBaseImg2[16];   ///< +58
    int32_t iBaseValue2;            ///< +74
    int32_t iStandardValue2;        ///< +78
    char strCharacterBox[16];       ///< +82
    char strItemBox[16];            ///< +98
    char strHudImg[16];             ///< +114
    char strResultImg[16];          ///< +130
    int32_t GetKey() const { return iSerialNum; }
};

/// One row of "Data/DialogueIcon.dat" (132 bytes).
struct DIALOGUE_ICON {
    int32_t iStockID;           ///< +0 key
    char spriteName[64];        ///< +4
    char multiSceneName[64];    ///< +68
    int32_t GetKey() const { return iStockID; }
};

/// One row of "Data/IngameLoading.dat" (148 bytes): a loading-screen picture.
struct LoadingImageInfo {
    int32_t index;              ///< +0
    char spriteName[64];        ///< +4
    char multiSceneName[64];    ///< +68
    int32_t probability;        ///< +132 weight in the file; once loaded the running total up to this row
    int32_t value136;           ///< +136
    int32_t minLv;              ///< +140
    int32_t maxLv;              ///< +144
};

// ---- Regions, servers, languages, sprite names ----

/// One row of "Data/RegionInfo.dat" (110 bytes).
struct _RegionInfo {
    char countryCode[4];    ///< +0 key (lower case)
    char regionCode[50];    ///< +4
    char serverCode[20];    ///< +54
    char sceneName[16];     ///< +74 flag scene
    char stringIndex[20];   ///< +90
};

/// One row of "Data/ServerInfo.dat" (86 bytes).
struct _ServerInfo {
    char serverCode[20];    ///< +0 key
    char serverName[16];    ///< +20
    char text36[50];        ///< +36
};

/// One row of "Data/LocaleInfo.dat" (8 bytes).
struct _LocaleInfo {
    char language[4];       ///< +0 key
    char languageCode[4];   ///< +4 the language with its country
};

/// One row of "Data/LanguageInfo.dat" (38 bytes).
struct _LanguageInfo {
    char code[6];           ///< +0 key
    char name[16];          ///< +6
    char nationCode[16];    ///< +22
};

/// One row of "Data/first_priority_spr.dat" (94 bytes).
struct _stFILECHANGE {
    char cImageSpriteFileName[64];          ///< +0
    char cImageSpriteMutilSceneName[30];    ///< +64
};

/// One row of "Data/Community.dat" (604 bytes): a community link of a language.
struct _stCommunityInfo {
    char cLanguageType[16];     ///< +0 language code, or "common"
    char cIconSceneName[32];    ///< +16
    char cMentString[16];       ///< +48
    char cBtnString[16];        ///< +64
    int32_t iOpenKind;          ///< +80
    int32_t iMtLinkPriority;    ///< +84
    int32_t iType;              ///< +88 eCommunityType
    char cLinkUrl[512];         ///< +92
};

// ---- Clans ----

/// One row of "Data/GetChestKey.dat" (16 bytes).
struct _stFamilyGetChestKeyData {
    int32_t userCount;
    int32_t teamFlag;
    int32_t winConditionType;
    int32_t gettingCount;
};

/// Emblem part kinds.
enum : int32_t { TYPE_MARK = 1, TYPE_BG = 2, TYPE_FRAME = 3 };

/// One row of "Data/FamilyEmblem.dat" (42 bytes).
struct stFAMILY_EMBLEM_DATA {
    int32_t type;               ///< +0 TYPE_*
    int32_t value;              ///< +4
    char multiSceneName[30];    ///< +8
    int32_t category;           ///< +38
};

/// One row of "Data/FamilyEmblem_list.dat" (20 bytes).
struct stFAMILY_EMBLEM_LIST_DATA {
    int32_t order;
    int32_t icon;
    int32_t BG;
    int32_t frame;
    int32_t color;
};

/// One row of "Data/FamilyMoveArea.dat" (12 bytes).
struct _stFAMILY_MOVE_AREA {
    int32_t pointIndex;
    int32_t posX;
    int32_t posY;
};

/// One row of "Data/MembershipControl.dat" (42 bytes).
struct stFAMILY_MEMBERSHIP_CONTROL {
    int32_t group;      ///< +0
    int32_t value4;     ///< +4
    int32_t permit;     ///< +8
    char iconName[30];  ///< +12
};

/// One row of "Data/Arena_eft_control.dat" (162 bytes).
struct _stEmblemEffectResource {
    int32_t id;                 ///< +0
    char sprName[64];           ///< +4
    char frameEffect[30];       ///< +68
    char frontEffect[30];       ///< +98
    char backEffect[30];        ///< +128
    int32_t displayPriority;    ///< +158
};

#pragma pack(pop)

/// Sort order of the clan emblem list: ascending `order`.
bool CompareFAMILY_EMBLEM_LIST_DATA(const stFAMILY_EMBLEM_LIST_DATA& a, const stFAMILY_EMBLEM_LIST_DATA& b);

static_assert(sizeof(_EventBalloon) == 48 && offsetof(_EventBalloon, endTime) == 40, "_EventBalloon");
static_assert(sizeof(_stEventFileName) == 132 && offsetof(_stEventFileName, loadFileName) == 68, "_stEventFileName");
static_assert(sizeof(EventNoticeString) == 324 && offsetof(EventNoticeString, resultVisible) == 164 &&
                  offsetof(EventNoticeString, resultMessage) == 308,
              "EventNoticeString");
static_assert(sizeof(_MissionInfo) == 164 && offsetof(_MissionInfo, sortnum) == 160, "_MissionInfo");
static_assert(sizeof(_CumulativeLoginTime) == 48, "_CumulativeLoginTime is 48 bytes");
static_assert(sizeof(ClientPush) == 112 && offsetof(ClientPush, value) == 100, "ClientPush");
static_assert(sizeof(sFloatBanner) == 672 && offsetof(sFloatBanner, mulitSceneName) == 56 &&
                  offsetof(sFloatBanner, linkType) == 88 && offsetof(sFloatBanner, linkValue) == 156 &&
                  offsetof(sFloatBanner, stockID) == 668,
              "sFloatBanner");
static_assert(sizeof(DropDownMenu) == 24 && offsetof(DropDownMenu, text) == 8, "DropDownMenu is 24 bytes");
static_assert(sizeof(OPTION_BTNINFO) == 152 && offsetof(OPTION_BTNINFO, actionType) == 132, "OPTION_BTNINFO");
static_assert(sizeof(_stContentsOpenData) == 252, "_stContentsOpenData is 252 bytes");
static_assert(sizeof(_stFortuneCardData) == 66 && offsetof(_stFortuneCardData, strContentsKey) == 50,
              "_stFortuneCardData");
static_assert(sizeof(_MAPINFO_DATA) == 222 && offsetof(_MAPINFO_DATA, strLandMarkName) == 206, "_MAPINFO_DATA");
static_assert(sizeof(_RGNINFO_CLIENT) == 252 && offsetof(_RGNINFO_CLIENT, iLandMarkIndex) == 94 &&
                  offsetof(_RGNINFO_CLIENT, strContentText) == 236,
              "_RGNINFO_CLIENT");
static_assert(sizeof(_TURNSTATE_TIPDATA) == 244 && offsetof(_TURNSTATE_TIPDATA, iAdviceOfRevoz) == 172 &&
                  offsetof(_TURNSTATE_TIPDATA, strCenterTipText) == 212,
              "_TURNSTATE_TIPDATA");
static_assert(sizeof(_INGAME_NOTICE) == 80 && sizeof(_IngameAlarm) == 178 && sizeof(_MULTIPLE_EFFECT_DATA) == 98 &&
                  sizeof(_GAME_RESULT_POPUP) == 8,
              "in-game records");
static_assert(sizeof(_ESCAPEISLANDPOPUP_INFO) == 192 && offsetof(_ESCAPEISLANDPOPUP_INFO, strExpressStringKey) == 144,
              "_ESCAPEISLANDPOPUP_INFO");
static_assert(sizeof(_MAPCHANGE_DATA) == 586 && offsetof(_MAPCHANGE_DATA, texts) == 106, "_MAPCHANGE_DATA");
static_assert(sizeof(SKILLEFFECT_BUNDLE_DATA) == 16 && sizeof(_SKILLEFFECT_BUNDLE) == 84 &&
                  sizeof(_SKILLEFFECT_DATA) == 118 && offsetof(_SKILLEFFECT_DATA, strEffectText) == 88 &&
                  offsetof(_IngameAlarm, message) == 34,
              "skill effect and alarm records");
static_assert(sizeof(_stMapEventInfo_effect) == 146 && offsetof(_stMapEventInfo_effect, iStandardValue2) == 78 &&
                  offsetof(_stMapEventInfo_effect, strResultImg) == 130,
              "_stMapEventInfo_effect");
static_assert(sizeof(DIALOGUE_ICON) == 132, "DIALOGUE_ICON is 132 bytes");
static_assert(sizeof(LoadingImageInfo) == 148 && offsetof(LoadingImageInfo, probability) == 132, "LoadingImageInfo");
static_assert(sizeof(_RegionInfo) == 110 && offsetof(_RegionInfo, serverCode) == 54 &&
                  offsetof(_RegionInfo, stringIndex) == 90,
              "_RegionInfo");
static_assert(sizeof(_ServerInfo) == 86 && sizeof(_LocaleInfo) == 8 && sizeof(_LanguageInfo) == 38,
              "server and language records");
static_assert(sizeof(_stFILECHANGE) == 94, "_stFILECHANGE is 94 bytes");
static_assert(sizeof(_stCommunityInfo) == 604 && offsetof(_stCommunityInfo, iOpenKind) == 80 &&
                  offsetof(_stCommunityInfo, cLinkUrl) == 92,
              "_stCommunityInfo");
static_assert(sizeof(_stFamilyGetChestKeyData) == 16, "_stFamilyGetChestKeyData is 16 bytes");
static_assert(sizeof(stFAMILY_EMBLEM_DATA) == 42 && offsetof(stFAMILY_EMBLEM_DATA, category) == 38,
              "stFAMILY_EMBLEM_DATA");
static_assert(sizeof(stFAMILY_EMBLEM_LIST_DATA) == 20 && sizeof(_stFAMILY_MOVE_AREA) == 12, "clan emblem records");
static_assert(sizeof(stFAMILY_MEMBERSHIP_CONTROL) == 42 && sizeof(_stEmblemEffectResource) == 162 &&
                  offsetof(_stEmblemEffectResource, displayPriority) == 158,
              "clan records");
