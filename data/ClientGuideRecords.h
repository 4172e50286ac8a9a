// @file Packed records of the client's guide, tutorial, recommendation, puzzle and story-mode tables.
#pragma once

// Byte images of the rows of their data files (see data/ClientItemRecords.h for the conventions).

#include <cstddef>
#include <cstdint>

#include "data/StoryModeAIRecords.h"
#include "rules/TarnelItemRecords_story.h"

#pragma pack(push, 1)

// ---- Guides ----

/// One row of "Data/TotalGuideMainInfo.dat" (182 bytes), read whole by the guide popups.
struct _TOTALGUIDEMAININFO {
    int32_t mainGroupID;            ///< +0
    int32_t contentType;            ///< +4
    char mainName[16];              ///< +8
    char subTabFileOrURLName[128];  ///< +24
    char subTabMultiSceneName[30];  ///< +152
};
/// One row of "Data/GuideMainInfo.dat" (114 bytes).
struct _GUIDEMAININFO {
    int32_t mainGroupID;            ///< +0
    char mainName[16];              ///< +4
    char subTabFileName[64];        ///< +20
    char subTabMultiSceneName[30];  ///< +84
};
/// One row of "Data/GuideSubInfo.dat" (126 bytes).
struct _GUIDESUBINFO {
    int32_t mainGroupID;            ///< +0
    int32_t subGroupID;             ///< +4
    int32_t contentType;            ///< +8
    int32_t scrollType;             ///< +12
    char subName[16];               ///< +16
    char contentFileName[64];       ///< +32
    char contentMultiSceneName[30]; ///< +96
};
/// One row of "Data/GuideQuestionInfo.dat" (122 bytes).
struct _GUIDEQUESTIONINFO {
    int32_t mainGroupID;            ///< +0
    int32_t subGroupID;             ///< +4
    int32_t questionIndex;          ///< +8
    char toolTipString[16];         ///< +12
    char toolTipFileName[64];       ///< +28
    char toolTipMultiSceneName[30]; ///< +92
};
/// One row of "Data/GuideEnhanceInfo.dat" (162 bytes).
struct _GUIDEENHANCEINFO {
    char listFileName[64];          ///< +0
    char listMultiSceneName[30];    ///< +64
    int32_t itemInfoUID[3];         ///< +94
    int32_t gradeType[3];           ///< +106
    int32_t level[3];               ///< +118
    char title[16];                 ///< +130
    char content[16];               ///< +146
};
/// One row of "Data/GuideInGameInfo.dat" (102 bytes).
struct _GUIDEINGAMEINFO {
    int32_t mapKind;                ///< +0
    int32_t contentType;            ///< +4
    char contentFileName[64];       ///< +8
    char contentMultiSceneName[30]; ///< +72
};
/// One row of the puzzle guide's main table (126 bytes), loaded by scripts only.
struct _PUZZLEGUIDEMAININFO {
    int32_t mainGroupID;            ///< +0
    int32_t subGroupID;             ///< +4
    int32_t contentType;            ///< +8
    int32_t scrollType;             ///< +12
    char subTabName[16];            ///< +16
    char contentFileName[64];       ///< +32
    char contentMultyScene[30];     ///< +96
};
/// One row of the puzzle guide's piece table (232 bytes), loaded by scripts only.
struct _PUZZLEGUIDE_PIECEINFO {
    int32_t index;                  ///< +0
    int32_t showState;              ///< +4
    char guideFileName[64];         ///< +8
    char guideMultiSceneName[64];   ///< +72
    char pieceMultiSceneName[64];   ///< +136
    char strPosition[16];           ///< +200
    char strMileage[16];            ///< +216
};

/// Limits of the guide pages.
constexpr int GUIDE_SUB_MAX = 30;
constexpr int GUIDE_QUESTION_MAX = 30;
constexpr int MAX_GUIDE_MAPITEM_NUM_PER_PAGE = 3;

/// One row of "Data/GuideContentListInfo.dat" and of the puzzle content guide (224 bytes).
struct _GUIDECONTENTINFO {
    int32_t groupId;            ///< +0
    char listFileName[64];      ///< +4
    char listMultiSceneName[30];///< +68
    char ImgFileName[64];       ///< +98
    char ImgSceneAniName[30];   ///< +162
    char title[16];             ///< +192
    char content[16];           ///< +208
};

/// One row of "Data/GuideMapInfo.dat" (392 bytes).
struct _GuideMapInfo {
    int32_t nMapKind;           ///< +0 negative: every map
    int32_t nMainGroupIdx;      ///< +4
    int32_t nSubGroundIdx;      ///< +8
    char MainTitle[16];         ///< +12
    char PopupSpr[64];          ///< +28
    char PopupMultiScene[30];   ///< +92
    char ImageSpr[64];          ///< +122
    char ImageSceneName[30];    ///< +186
    char subTitle[16];          ///< +216
    char content[16];           ///< +232
    char BtnDefaultSpr[64];     ///< +248
    char BtnDefaultScene[30];   ///< +312
    char BtnSelectScene[30];    ///< +342
    char BtnString[16];         ///< +372
    int32_t iTutorialIndex;     ///< +388
};

/// Item kinds of a chest guide entry.
enum : int32_t { GuideChestItem_Character = 0, GuideChestItem_Item = 1, GuideChestItem_Gold = 2, GuideChestItem_Max = 3 };

/// One item of a chest guide row (144 bytes).
struct GuideChestSub {
    char itemSpr[64];
    char itemMultiScene[64];
    char itemTitle[16];
};

/// One row of "Data/GuideChestInfo.dat" (612 bytes).
struct _GuideChestInfo {
    int32_t ranking;                            ///< +0
    char mainTitleString[16];                   ///< +4
    int32_t event;                              ///< +20
    int32_t cubeID;                             ///< +24
    char chestSpr[64];                          ///< +28
    char chestMultiScene[64];                   ///< +92
    char chestTitle[16];                        ///< +156
    GuideChestSub items[GuideChestItem_Max];    ///< +172
    int32_t getCardList;                        ///< +604
    int32_t getItemList;                        ///< +608
};

/// Item types of the inventory guide.
enum : int32_t { GUIDE_TYPE_CHARACTER = 1, GUIDE_TYPE_MAGICITEM = 2, GUIDE_TYPE_DICE = 3 };

/// One row of "Data/InventoryGuide.dat" (130 bytes).
struct _INVENTORY_GUIDE {
    int32_t value0;             ///< +0
    int32_t displayOrder;       ///< +4 key within the item type
    int32_t isShow;             ///< +8 1: loaded
    int32_t itemType;           ///< +12 GUIDE_TYPE_*
    int32_t multiSceneTag;      ///< +16
    char text20[64];            ///< +20
    char multiSceneName[30];    ///< +84
    char movieUrlIndex[16];     ///< +114
};

/// One row of "Data/Ingameguide_Beginner.dat" (284 bytes): a beginner popup of a game.
struct INGAMEGUIDE_POPUPINFO {
    int32_t mode;               ///< +0 1 story mode, 2 other games
    int32_t mapKind;            ///< +4 -1 any
    int32_t type;               ///< +8
    int32_t showSeed;           ///< +12 -1 any
    int32_t showLevel;          ///< +16 highest player level shown to
    int32_t showCount;          ///< +20
    int32_t showTime;           ///< +24
    char sprFileName[64];       ///< +28
    char image_team[32];        ///< +92
    char bgimage_team[32];      ///< +124
    char title_team[16];        ///< +156
    char contents_team[16];     ///< +172
    char image_Indanger[32];    ///< +188
    char bgimage_Indanger[32];  ///< +220
    char title_Indanger[16];    ///< +252
    char contents_Indanger[16]; ///< +268
};

/// One row of "Data/RecommendUI.dat" (170 bytes).
struct _RECOMMEND_UI_INFO {
    int32_t iIndex;                         ///< +0
    int32_t iMainType;                      ///< +4
    int32_t iSubType;                       ///< +8
    char strControlName[32];                ///< +12
    char text44[64];                        ///< +44
    char text108[30];                       ///< +108
    int32_t iStoryModeRecommendDelayTime;   ///< +138
    uint8_t reserved142[28];                ///< +142
};

/// One row of "Data/InGamePlayGuide.dat" (12 bytes).
struct _INGAME_PLAYGUIDE_DATA {
    int32_t iSeedType;
    int32_t iMapKind;
    int32_t iEasyBuildPopup;
};

/// One row of "Data/ChannelRewardballoon.dat" (404 bytes).
struct stCHANNEL_REWARD_BALLOON {
    int32_t iIndex;                     ///< +0
    int32_t iChannelNo;                 ///< +4
    char cMagicCubeSprName[64];         ///< +8
    char cMagicCubeSceneName[64];       ///< +72
    char cRewardTypeSprName1[64];       ///< +136
    char cRewardTypeSceneName1[64];     ///< +200
    int32_t iAmount1;                   ///< +264
    char cRewardTypeSprName2[64];       ///< +268
    char cRewardTypeSceneName2[64];     ///< +332
    int32_t iAmount2Min;                ///< +396
    int32_t iAmount2Max;                ///< +400
};

// ---- Tutorials ----

/// Active kinds of a tutorial's client row.
enum : int32_t {
    TUTOTIAL_ACTIVE_KIND_NONE = 0,
    TUTOTIAL_ACTIVE_KIND_FAECBOOK_CONNECT = 1,
    TUTOTIAL_ACTIVE_KIND_TOKEN_LEVELUP_POPUP = 2,
};

/// One row of "Data/TutorialClient.dat" (8 bytes).
struct stTUTORIAL_CLIENT_DATA {
    int32_t tutorialUID;          ///< +0 key
    int32_t iTutorailActiveKind;  ///< +4
    int32_t GetKey() const { return tutorialUID; }
};

/// One row of "Data/ImagePopup.dat" (228 bytes): one page of a tutorial image popup.
struct stTUTORIAL_IMAGE_POPUP_DATA {
    int32_t iGruoupIndex;           ///< +0 popup id
    int32_t iTutorailIndex;         ///< +4 page
    char cLayoutSprName[64];        ///< +8
    char cLayoutMutilSceneName[30]; ///< +72
    char cImageSprName[64];         ///< +102
    char cImageMutilSceneName[30];  ///< +166
    char cTitlString[16];           ///< +196
    char cContentString[16];        ///< +212
};

// ---- Recommendations ----

/// One row of a recommended-item table (100 bytes), loaded by scripts.
struct _stRecommenditem {
    int32_t id;                 ///< +0 key, the recommendation type
    char reIcon[64];            ///< +4 icon file
    char itemTitle[16];         ///< +68 string-table key of the title
    char itemDiscription[16];   ///< +84 string-table key of the description
    int32_t GetKey() const { return id; }
};

/// One dice group of the dice personality test (80 bytes).
struct _stPsyDiceGroup {
    int32_t diceGroup;          ///< +0 key
    int32_t dice1;              ///< +4
    char Ability1[16];          ///< +8
    int32_t dice2;              ///< +24
    char Ability2[16];          ///< +28
    int32_t dice3;              ///< +44
    char Ability3[16];          ///< +48
    char diceDiscription[16];   ///< +64
    int32_t GetKey() const { return diceGroup; }
};

/// One question of the dice personality test (44 bytes).
struct _stPsyQuestion {
    int32_t group;              ///< +0
    int32_t questionNum;        ///< +4 key
    int32_t diceGroup;          ///< +8
    char strQuestion[16];       ///< +12
    char strQuestionImage[16];  ///< +28
    int32_t GetKey() const { return questionNum; }
};

/// One row of "Data/RecommendGuideInfo.dat" (124 bytes).
struct RECOMMEND_GUIDE_INFO_file {
    int32_t id;                         ///< +0 key
    int32_t iTouchHide;                 ///< +4
    int32_t iStoryModeAutoCloseTime;    ///< +8
    int32_t iAutoCloseTime[7];          ///< +12
    char strContent[16];                ///< +40
    int32_t iPlayCount;                 ///< +56
    char strMapIndex[64];               ///< +60 comma-separated map kinds
};

/// The advisor's recommendation row as held (68 bytes): the file row with its map kinds as a bit set.
struct RECOMMEND_GUIDE_INFO {
    int32_t id;                         ///< +0 key
    int32_t iTouchHide;                 ///< +4
    int32_t iStoryModeAutoCloseTime;    ///< +8
    int32_t iAutoCloseTime[7];          ///< +12
    char strContent[16];                ///< +40
    int32_t iPlayCount;                 ///< +56
    int64_t enableMapBitFlag;           ///< +60 bit m set: the row applies to map kind m

    /// All fields zero.
    RECOMMEND_GUIDE_INFO();
    /// Takes the first 60 bytes field by field and turns the listed map kinds 0 to 63 into the bit set
    /// (other numbers and empty pieces set nothing; an empty list gives 0).
    void copyFrom(const RECOMMEND_GUIDE_INFO_file& file);
    /// True when the row applies to the map kind: its bit is set, as a signed value above 0 (so bit 63 and
    /// kinds outside 0 to 62 never match).
    bool isEnableMap(int mapKind) const {
        return mapKind >= 0 && mapKind < 63 && (enableMapBitFlag & (int64_t{1} << mapKind)) > 0;
    }
};

// ---- Puzzle collection ----

/// One row of the puzzle map table (192 bytes), loaded by scripts.
struct PUZZLE_MAP_INFO {
    int32_t index;              ///< +0 key
    int32_t pcsCount;           ///< +4
    int32_t category;           ///< +8
    char categoryName[16];      ///< +12
    char name[16];              ///< +28
    char fileName[64];          ///< +44
    char MultiSceneName[64];    ///< +108
    int32_t difficulty;         ///< +172
    int32_t rewardUID_01;       ///< +176
    int32_t rewardUID_02;       ///< +180
    int32_t rewardUID_03;       ///< +184
    int32_t reward_sort;        ///< +188
    int32_t GetKey() const { return index; }
};

/// One row of the puzzle piece table (32 bytes), loaded by scripts.
struct PUZZLE_PCS_INFO {
    int32_t index;      ///< +0
    int32_t mapIndex;   ///< +4
    int32_t position;   ///< +8
    int32_t grade;      ///< +12
    int32_t mileage;       ///< +16
    int32_t rewardUID_01;  ///< +20
    int32_t rewardUID_02;  ///< +24
    int32_t rewardUID_03;  ///< +28
};

/// A player's held and used pieces of one puzzle (48 bytes).
struct PUZZLE_COUNT {
    int32_t NonUsePuzzleCount[6];  ///< +0 one per piece grade 1 to 6
    int32_t UsePuzzleCount[6];     ///< +24 one per piece grade 1 to 6
};

/// A player's state of one puzzle (69 bytes).
struct PUZZLEINFO {
    int64_t uID;               ///< +0
    int32_t puzzleCode;        ///< +8
    PUZZLE_COUNT PuzzleCount;  ///< +12
    bool isComplete;           ///< +60
    int64_t CompleteDate;      ///< +61
};

// ---- Story mode ----

/// Number of starting lands of an own-land row.
constexpr int MAX_OWNLANDINFO_COUNT = 32;

/// One row of "Data/StoryMode_AI_OwnLand.dat" and "Data/StoryMode_PC_OwnLand.dat" (132 bytes).
struct _STORYMODE_AI_OWNLANDINFO {
    int32_t nOwnLandInfoIndex;                    ///< +0 key
    int32_t nStructIndex[MAX_OWNLANDINFO_COUNT];  ///< +4
    int32_t GetKey() const { return nOwnLandInfoIndex; }
};

/// One special bonus condition of a stage (28 bytes).
struct STORYMODE_SPECIAL_BONUS {
    int32_t type;
    int32_t subType;
    int32_t value;
    char text[16];
};

/// One row of "Data/StoryMode_SubInfo.dat" (406 bytes): one story stage.
struct _STORYMODE_SUBINFO {
    int32_t StoryModeIndex;                 ///< +0 key
    int32_t GameMode;                       ///< +4
    int32_t EpisodeIndex;                   ///< +8
    int32_t MapKind;                        ///< +12
    int32_t ModeIndex;                      ///< +16
    int32_t MaxTurnCount;                   ///< +20
    int32_t VisibleDiceGauge;               ///< +24
    int32_t UseTakeover;                    ///< +28
    int32_t MatchAIControl;                 ///< +32
    int64_t PlayerStartMoney;               ///< +36
    int32_t PlayerOwnLand;                  ///< +44
    int32_t AIIndex1;                       ///< +48
    int32_t AIIndex2;                       ///< +52
    int32_t AIIndex3;                       ///< +56
    int32_t value60;                        ///< +60
    int32_t OddEvenCount;                   ///< +64
    int32_t DoubleProbability;              ///< +68
    int32_t AI_DoubleProbability;           ///< +72
    int32_t DiceControlProbability;         ///< +76
    char StoryModeTitle[16];                ///< +80
    char StoryModeSubstance[16];            ///< +96
    char TargetAISprite[64];                ///< +112
    char TargetAIMultiScene[30];            ///< +176
    int32_t EventIndex;                     ///< +206
    char WinConditionText[16];              ///< +210
    STORYMODE_SPECIAL_BONUS SpecialBonus[3];///< +226
    char SpecialBonusConditionExplainTitle[3][16]; ///< +310
    char SpecialBonusConditionExplainText[3][16];  ///< +358
    int32_t GetKey() const { return StoryModeIndex; }
};

/// One row of "Data/StoryMode_Event.dat" (44 bytes).
struct _STORYMODE_EVENTINFO {
    int32_t nEventIndex;        ///< +0 key
    int32_t nTriggerType;       ///< +4
    int32_t nTriggerSubType;    ///< +8
    int32_t nTriggerValue;      ///< +12
    int32_t nActionTime;        ///< +16
    int32_t nOccurEvent;        ///< +20
    int32_t nOccurEventValue;   ///< +24
    int32_t nEventReplay;       ///< +28
    int32_t nEventContinue;     ///< +32
    int32_t nEndCallEvent;      ///< +36
    int32_t nGroupIndex;        ///< +40 group number, passed with the effect and used to cancel by group
    int32_t GetKey() const { return nEventIndex; }
};

/// One row of "Data/StoryMode_Dialog.dat" (338 bytes).
struct _STORYMODE_DIALOGINFO {
    int32_t nDialogIndex;             ///< +0 key
    int32_t nDialogType;              ///< +4 talk slot: 0/4 first, 1/5 second, 2/6 third speaker, 3 overlay
    char strDescription[16];          ///< +8 string-table key of the spoken text
    char strDialogRoute[64];          ///< +24 file of the talk layer
    char strDialogMultiScene[30];     ///< +88 its scene
    char strImageRoute[64];           ///< +118 file of the speaker picture; "0" or "-": none
    char strImageMultiScene[30];      ///< +182 its scene
    int32_t nImageRomoveType;         ///< +212 what happens to the other speaker's layer
    int32_t nPassoverType;            ///< +216 0: wait, then tap to go on; 1: closes by itself after the wait
    int32_t nPassoverTime;            ///< +220 seconds of the wait (at least 0.3 s)
    int32_t nDialogSkipDefine;        ///< +224 1: the skip button shows
    int32_t nContinueDialogIndex;     ///< +228 the next row; negative: none
    char strContentRoute[64];         ///< +232 file of the extra content; "0" or "-": none
    char strContentMultiScene[30];    ///< +296 its scene
    int32_t nDimmedLayer;             ///< +326 non-zero: dim the screen behind the box
    int32_t nMaskIndex;               ///< +330 mask row
    int32_t nEffectIndex;             ///< +334 in-game effect to play
    int32_t GetKey() const { return nDialogIndex; }
};

/// One row of "Data/StoryMode_Mask.dat" (122 bytes).
struct _STORYMODE_MASKINFO {
    int32_t nMaskIndex;         ///< +0 key
    char strFileName[64];       ///< +4 file of the mask
    char strMultiScene[30];     ///< +68 its scene
    int32_t nPositionX;         ///< +98 centre of the hole, design coordinates
    int32_t nPositionY;         ///< +102
    int32_t nSizeX;             ///< +106 size of the hole, tenths of a design unit
    int32_t nSizeY;             ///< +110
    int32_t nLayout;            ///< +114 last two arguments of the mask layer
    int32_t nTarget;            ///< +118
    int32_t GetKey() const { return nMaskIndex; }
};

/// One row of "Data/StoryMode_Recommend.dat" (24 bytes).
struct _STORYMODE_RECOMMENDINFO {
    int32_t nGKTypeIndex;   ///< +0
    int32_t nMapKind;       ///< +4
    char strAdvice[16];     ///< +8
};

/// One row of "Data/StoryMode_ArrowRecom.dat" (20 bytes).
struct _STORYMODE_ARROWRECOM {
    int32_t nIndex;          ///< +0 key
    int32_t nDiceButton;     ///< +4 turns the arrow points at the dice button
    int32_t nBuyCityPopup;   ///< +8 ... at the city purchase popup
    int32_t nLandmarkPopup;  ///< +12 ... at the landmark popup
    int32_t nTakeoverPopup;  ///< +16 ... at the takeover popup
    int32_t GetKey() const { return nIndex; }
};

/// One row of "Data/StoryMode_LoseTipText.dat" (98 bytes).
struct _STORYMODE_LOSETIPTEXT {
    int32_t nIndex;               ///< +0 key (the finish type)
    char strImageMultiScene[30];  ///< +4
    char strTitleText[16];        ///< +34
    char strCauseText[16];        ///< +50
    char strConquestText1[16];    ///< +66
    char strConquestText2[16];    ///< +82
    int32_t GetKey() const { return nIndex; }
};

/// One row of "Data/SpecialStage_ModeInfo.dat" (478 bytes).
struct _STORYMODE_MODEINFO {
    int32_t Index;                      ///< +0 key
    int32_t Group;                      ///< +4 the special-stage mode (STORYMODE_SPECIALSTAGE_MODE_*)
    char StrFileNamePopup[64];          ///< +8 animation file of the pre-game popup
    char StrMultiScenePopup[30];        ///< +72 its scene
    char strTitlePopup[16];             ///< +102 string-table key
    char strDescPopup[16];              ///< +118 string-table key
    char StrFileNameInGame[64];         ///< +134 in-game animation file
    char StrMultiSceneInGame[64];       ///< +198 its scene
    char strTitleInGame[16];            ///< +262 string-table key
    char strDescInGame[16];             ///< +278 string-table key
    int32_t NoticeOnOff;                ///< +294 non-zero: the mode is announced when it fires
    char StrFileNameNoticeMode[64];     ///< +298 announcement animation file
    char StrMultiSceneNoticeMode[64];   ///< +362 its scene
    char strTitleNoticeMode[16];        ///< +426 announcement title key
    char strDescNoticeMode[16];         ///< +442 announcement text key
    int32_t StartTurn;                  ///< +458 first turn on which the mode fires
    int32_t ApplyCycle;                 ///< +462 fires again every ApplyCycle turns; 0 or less: every turn
    int32_t BlockCnt;                   ///< +466 bombs placed at once
    int32_t nMultiple;                  ///< +470 festival and toll multiplier
    int32_t nLoseMoney;                 ///< +474 base money a bomb takes
    int32_t GetKey() const { return Index; }
};

/// One row of "Data/StoryMode_Visible.dat" (12 bytes).
struct _STORYMODE_VISIBLEREWARD {
    int32_t stage;                  ///< +0 key
    int32_t bVisible;               ///< +4
    int32_t iInGameTutorialNotice;  ///< +8 negative: none
    int32_t GetKey() const { return stage; }
};

/// One row of "Data/NPC_Status.dat" (88 bytes), keyed by its record number.
struct _NPC_Status {
    int32_t itemUID;         ///< +0 card item id
    uint8_t reserved4[8];    ///< +4
    int32_t itemDiceUID;     ///< +12 dice item id
    uint8_t reserved16[4];   ///< +16
    int32_t skillId[4];      ///< +20 the four accessory skill ids
    int32_t skillLevel[4];   ///< +36 their levels
    uint8_t reserved52[4];   ///< +52
    char greeting[32];       ///< +56 greeting string key
};

/// One row of "Data/AiNpc.dat" (36 bytes).
struct _NPC_MentString {
    int32_t index;              ///< +0 key
    char SendHeartMent[16];     ///< +4 string key
    char ListStringMent[16];    ///< +20 string key
    int32_t GetKey() const { return index; }
};

#pragma pack(pop)

static_assert(sizeof(_TOTALGUIDEMAININFO) == 182 && sizeof(_GUIDEMAININFO) == 114 && sizeof(_GUIDESUBINFO) == 126 &&
                  sizeof(_GUIDEQUESTIONINFO) == 122 && sizeof(_GUIDEENHANCEINFO) == 162 &&
                  sizeof(_GUIDEINGAMEINFO) == 102 && sizeof(_PUZZLEGUIDEMAININFO) == 126 &&
                  sizeof(_PUZZLEGUIDE_PIECEINFO) == 232,
              "guide page records");
static_assert(offsetof(_TOTALGUIDEMAININFO, mainGroupID) == 0 &&
                  offsetof(_TOTALGUIDEMAININFO, contentType) == 4 &&
                  offsetof(_TOTALGUIDEMAININFO, mainName) == 8 &&
                  offsetof(_TOTALGUIDEMAININFO, subTabFileOrURLName) == 24 &&
                  offsetof(_TOTALGUIDEMAININFO, subTabMultiSceneName) == 152,
              "_TOTALGUIDEMAININFO");
static_assert(offsetof(_GUIDEMAININFO, mainGroupID) == 0 &&
                  offsetof(_GUIDEMAININFO, mainName) == 4 &&
                  offsetof(_GUIDEMAININFO, subTabFileName) == 20 &&
                  offsetof(_GUIDEMAININFO, subTabMultiSceneName) == 84,
              "_GUIDEMAININFO");
static_assert(offsetof(_GUIDESUBINFO, mainGroupID) == 0 &&
                  offsetof(_GUIDESUBINFO, subGroupID) == 4 &&
                  offsetof(_GUIDESUBINFO, contentType) == 8 &&
                  offsetof(_GUIDESUBINFO, scrollType) == 12 &&
                  offsetof(_GUIDESUBINFO, subName) == 16 &&
                  offsetof(_GUIDESUBINFO, contentFileName) == 32 &&
                  offsetof(_GUIDESUBINFO, contentMultiSceneName) == 96,
              "_GUIDESUBINFO");
static_assert(offsetof(_GUIDEQUESTIONINFO, mainGroupID) == 0 &&
                  offsetof(_GUIDEQUESTIONINFO, subGroupID) == 4 &&
                  offsetof(_GUIDEQUESTIONINFO, questionIndex) == 8 &&
                  offsetof(_GUIDEQUESTIONINFO, toolTipString) == 12 &&
                  offsetof(_GUIDEQUESTIONINFO, toolTipFileName) == 28 &&
                  offsetof(_GUIDEQUESTIONINFO, toolTipMultiSceneName) == 92,
              "_GUIDEQUESTIONINFO");
static_assert(offsetof(_GUIDEENHANCEINFO, listFileName) == 0 &&
                  offsetof(_GUIDEENHANCEINFO, listMultiSceneName) == 64 &&
                  offsetof(_GUIDEENHANCEINFO, itemInfoUID) == 94 &&
                  offsetof(_GUIDEENHANCEINFO, gradeType) == 106 &&
                  offsetof(_GUIDEENHANCEINFO, level) == 118 &&
                  offsetof(_GUIDEENHANCEINFO, title) == 130 &&
                  offsetof(_GUIDEENHANCEINFO, content) == 146,
              "_GUIDEENHANCEINFO");
static_assert(offsetof(_GUIDEINGAMEINFO, mapKind) == 0 &&
                  offsetof(_GUIDEINGAMEINFO, contentType) == 4 &&
                  offsetof(_GUIDEINGAMEINFO, contentFileName) == 8 &&
                  offsetof(_GUIDEINGAMEINFO, contentMultiSceneName) == 72,
              "_GUIDEINGAMEINFO");
static_assert(offsetof(_PUZZLEGUIDEMAININFO, mainGroupID) == 0 &&
                  offsetof(_PUZZLEGUIDEMAININFO, subGroupID) == 4 &&
                  offsetof(_PUZZLEGUIDEMAININFO, contentType) == 8 &&
                  offsetof(_PUZZLEGUIDEMAININFO, scrollType) == 12 &&
                  offsetof(_PUZZLEGUIDEMAININFO, subTabName) == 16 &&
                  offsetof(_PUZZLEGUIDEMAININFO, contentFileName) == 32 &&
                  offsetof(_PUZZLEGUIDEMAININFO, contentMultyScene) == 96,
              "_PUZZLEGUIDEMAININFO");
static_assert(offsetof(_PUZZLEGUIDE_PIECEINFO, index) == 0 &&
                  offsetof(_PUZZLEGUIDE_PIECEINFO, showState) == 4 &&
                  offsetof(_PUZZLEGUIDE_PIECEINFO, guideFileName) == 8 &&
                  offsetof(_PUZZLEGUIDE_PIECEINFO, guideMultiSceneName) == 72 &&
                  offsetof(_PUZZLEGUIDE_PIECEINFO, pieceMultiSceneName) == 136 &&
                  offsetof(_PUZZLEGUIDE_PIECEINFO, strPosition) == 200 &&
                  offsetof(_PUZZLEGUIDE_PIECEINFO, strMileage) == 216,
              "_PUZZLEGUIDE_PIECEINFO");
static_assert(sizeof(_GUIDECONTENTINFO) == 224 && offsetof(_GUIDECONTENTINFO, content) == 208, "_GUIDECONTENTINFO");
static_assert(sizeof(_GuideMapInfo) == 392 && offsetof(_GuideMapInfo, BtnString) == 372 &&
                  offsetof(_GuideMapInfo, iTutorialIndex) == 388,
              "_GuideMapInfo");
static_assert(sizeof(_GuideChestInfo) == 612 && offsetof(_GuideChestInfo, items) == 172 &&
                  offsetof(_GuideChestInfo, getCardList) == 604,
              "_GuideChestInfo");
static_assert(sizeof(_INVENTORY_GUIDE) == 130 && offsetof(_INVENTORY_GUIDE, movieUrlIndex) == 114, "_INVENTORY_GUIDE");
static_assert(sizeof(INGAMEGUIDE_POPUPINFO) == 284 && offsetof(INGAMEGUIDE_POPUPINFO, contents_Indanger) == 268,
              "INGAMEGUIDE_POPUPINFO");
static_assert(sizeof(_RECOMMEND_UI_INFO) == 170 && offsetof(_RECOMMEND_UI_INFO, iStoryModeRecommendDelayTime) == 138,
              "_RECOMMEND_UI_INFO");
static_assert(sizeof(_INGAME_PLAYGUIDE_DATA) == 12, "_INGAME_PLAYGUIDE_DATA is 12 bytes");
static_assert(sizeof(stCHANNEL_REWARD_BALLOON) == 404 && offsetof(stCHANNEL_REWARD_BALLOON, iAmount1) == 264 &&
                  offsetof(stCHANNEL_REWARD_BALLOON, iAmount2Max) == 400,
              "stCHANNEL_REWARD_BALLOON");
static_assert(sizeof(stTUTORIAL_CLIENT_DATA) == 8, "stTUTORIAL_CLIENT_DATA is 8 bytes");
static_assert(sizeof(stTUTORIAL_IMAGE_POPUP_DATA) == 228 && offsetof(stTUTORIAL_IMAGE_POPUP_DATA, cContentString) == 212,
              "stTUTORIAL_IMAGE_POPUP_DATA");
static_assert(sizeof(_stRecommenditem) == 100 && sizeof(_stPsyDiceGroup) == 80 && sizeof(_stPsyQuestion) == 44,
              "recommendation records");
static_assert(offsetof(_stRecommenditem, reIcon) == 4 && offsetof(_stRecommenditem, itemTitle) == 68 &&
                  offsetof(_stRecommenditem, itemDiscription) == 84,
              "_stRecommenditem");
static_assert(sizeof(RECOMMEND_GUIDE_INFO_file) == 124 && offsetof(RECOMMEND_GUIDE_INFO_file, strMapIndex) == 60,
              "RECOMMEND_GUIDE_INFO_file");
static_assert(sizeof(RECOMMEND_GUIDE_INFO) == 68 && offsetof(RECOMMEND_GUIDE_INFO, enableMapBitFlag) == 60,
              "RECOMMEND_GUIDE_INFO");
static_assert(sizeof(PUZZLE_MAP_INFO) == 192 && offsetof(PUZZLE_MAP_INFO, difficulty) == 172, "PUZZLE_MAP_INFO");
static_assert(sizeof(PUZZLE_PCS_INFO) == 32 && offsetof(PUZZLE_PCS_INFO, rewardUID_01) == 20 &&
                  offsetof(PUZZLE_PCS_INFO, rewardUID_02) == 24 && offsetof(PUZZLE_PCS_INFO, rewardUID_03) == 28,
              "PUZZLE_PCS_INFO");
static_assert(sizeof(PUZZLE_COUNT) == 48 && offsetof(PUZZLE_COUNT, UsePuzzleCount) == 24, "PUZZLE_COUNT is 48 bytes");
static_assert(sizeof(PUZZLEINFO) == 69 && offsetof(PUZZLEINFO, PuzzleCount) == 12 &&
                  offsetof(PUZZLEINFO, isComplete) == 60 && offsetof(PUZZLEINFO, CompleteDate) == 61,
              "PUZZLEINFO is 69 bytes");
static_assert(sizeof(_STORYMODE_AI_OWNLANDINFO) == 132, "_STORYMODE_AI_OWNLANDINFO is 132 bytes");
static_assert(sizeof(_STORYMODE_SUBINFO) == 406 && offsetof(_STORYMODE_SUBINFO, EventIndex) == 206 &&
                  offsetof(_STORYMODE_SUBINFO, SpecialBonus) == 226 &&
                  offsetof(_STORYMODE_SUBINFO, SpecialBonusConditionExplainTitle) == 310 &&
                  offsetof(_STORYMODE_SUBINFO, SpecialBonusConditionExplainText) == 358,
              "_STORYMODE_SUBINFO");
static_assert(sizeof(_STORYMODE_EVENTINFO) == 44 && sizeof(_STORYMODE_DIALOGINFO) == 338 &&
                  sizeof(_STORYMODE_MASKINFO) == 122 && sizeof(_STORYMODE_RECOMMENDINFO) == 24 &&
                  sizeof(_STORYMODE_ARROWRECOM) == 20 && sizeof(_STORYMODE_LOSETIPTEXT) == 98 &&
                  sizeof(_STORYMODE_MODEINFO) == 478 &&
                  sizeof(_STORYMODE_VISIBLEREWARD) == 12,
              "story records");
static_assert(offsetof(_STORYMODE_MODEINFO, StrMultiScenePopup) == 72 && offsetof(_STORYMODE_MODEINFO, strDescPopup) == 118 &&
                  offsetof(_STORYMODE_MODEINFO, StrFileNameInGame) == 134 &&
                  offsetof(_STORYMODE_MODEINFO, strDescInGame) == 278 && offsetof(_STORYMODE_MODEINFO, NoticeOnOff) == 294 &&
                  offsetof(_STORYMODE_MODEINFO, StrMultiSceneNoticeMode) == 362 &&
                  offsetof(_STORYMODE_MODEINFO, strDescNoticeMode) == 442 && offsetof(_STORYMODE_MODEINFO, StartTurn) == 458 &&
                  offsetof(_STORYMODE_MODEINFO, nLoseMoney) == 474,
              "_STORYMODE_MODEINFO field offsets");
static_assert(sizeof(_NPC_Status) == 88 && sizeof(_NPC_MentString) == 36, "computer-player records");
static_assert(offsetof(_NPC_Status, itemDiceUID) == 12 && offsetof(_NPC_Status, skillLevel) == 36 &&
                  offsetof(_NPC_Status, greeting) == 56,
              "_NPC_Status field offsets");
static_assert(offsetof(_NPC_MentString, SendHeartMent) == 4 && offsetof(_NPC_MentString, ListStringMent) == 20,
              "_NPC_MentString field offsets");
static_assert(offsetof(_STORYMODE_ARROWRECOM, nDiceButton) == 4 && offsetof(_STORYMODE_ARROWRECOM, nBuyCityPopup) == 8 &&
                  offsetof(_STORYMODE_ARROWRECOM, nLandmarkPopup) == 12 &&
                  offsetof(_STORYMODE_ARROWRECOM, nTakeoverPopup) == 16,
              "_STORYMODE_ARROWRECOM field offsets");
static_assert(offsetof(_STORYMODE_LOSETIPTEXT, strImageMultiScene) == 4 &&
                  offsetof(_STORYMODE_LOSETIPTEXT, strTitleText) == 34 &&
                  offsetof(_STORYMODE_LOSETIPTEXT, strCauseText) == 50 &&
                  offsetof(_STORYMODE_LOSETIPTEXT, strConquestText1) == 66 &&
                  offsetof(_STORYMODE_LOSETIPTEXT, strConquestText2) == 82,
              "_STORYMODE_LOSETIPTEXT field offsets");
static_assert(offsetof(_STORYMODE_VISIBLEREWARD, bVisible) == 4 &&
                  offsetof(_STORYMODE_VISIBLEREWARD, iInGameTutorialNotice) == 8,
              "_STORYMODE_VISIBLEREWARD field offsets");
static_assert(offsetof(PUZZLE_PCS_INFO, mapIndex) == 4 && offsetof(PUZZLE_PCS_INFO, position) == 8 &&
                  offsetof(PUZZLE_PCS_INFO, grade) == 12 && offsetof(PUZZLE_PCS_INFO, mileage) == 16,
              "PUZZLE_PCS_INFO field offsets");
