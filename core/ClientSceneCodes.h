// @file Client codes: z-orders, card, shop and inventory codes, popup sequences, story mode and sound kinds.
#pragma once

#include "rules/StorySpecialStageTypes.h"

// Gathers the client's shared integer codes: draw orders, node tags, item categories, popup and
// slot states, limits and error numbers. Almost all are enumerators of unnamed, unscoped enums
// with int as the underlying type, so they convert to int freely and the compiler does not tell
// one group from another. Their names land in the global scope of each file that includes this
// header, even short ones such as none, MAIN or ZOOM, so a new name must not repeat one. Entries
// without a value take the previous one plus 1, which makes the order inside a list part of its
// meaning. The story mode names near the middle are brought in from the STORYMODE namespace
// instead.
enum : int { SCENEBASE_ZORDER_BG = -1, SCENEBASE_ZORDER_INFOR = 1, SCENEBASE_ZORDER_CREATE_SUCCESS = 1,
    SCENEBASE_ZORDER_FRIEND_LIST_SCENE = 1, SCENEBASE_ZORDER_ALL_RANK_SCENE = 1, SCENEBASE_ZORDER_ALL_RANK_SCENE_COVER
    = 1, SCENEBASE_ZORDER_LUCKYITEM_GOTCHA = 1, SCENEBASE_ZORDER_LUCKYITEM_BOOK = 1,
    SCENEBASE_ZORDER_LUCKYITEM_ENCHANT = 1, SCENEBASE_ZORDER_CHANNL_MATCHSCENE = 1,
    // The loading layer has no value of its own and follows a 1, so it is 2. Inserting an entry
    // with another value before it would move it.
    SCENEBASE_ZORDER_LUCKYITEM_COMPOSITE = 1, SCENEBASE_ZORDER_LODING_LAYER, SCENEBASE_ZORDER_VIDEOGUIDE_TOOLTIP = 2,
    SCENEBASE_ZORDER_EASYMATCHING_LODING_LAYER = 2, SCENEBASE_ZORDER_LOGO_ANI = 2, SCENEBASE_ZORDER_GIFT_INFO_POP = 2,
    SCENEBASE_ZORDER_RESTART_EVENT = 2, SCENEBASE_ZORDER_LUCKYITEM_GOTCHA_EXTEND = 2,
    // The tutorial takes 3 from the tooltip's 2 just before it, level with the gold clover event
    // on the next line.
    SCENEBASE_ZORDER_LUCKYITEM_TOOLTIP = 2, SCENEBASE_ZORDER_GREETING_TOOLTIP = 2, SCENEBASE_ZORDER_TUTORIAL,
    SCENEBASE_ZORDER_GOLD_CLOVER_EVENT = 3, SCENEBASE_ZORDER_LUCKYITEM_EQUIP_POP = 3,
    // Login becomes 4 here, the same level as the nickname change, connecting and slot equip
    // entries that are set to 4 explicitly.
    SCENEBASE_ZORDER_NONE_LUCKYITEM_POPUP = 3, SCENEBASE_ZORDER_LOGIN, SCENEBASE_ZORDER_NICKNAME_CHANGE = 4,
    SCENEBASE_ZORDER_CONNECTING = 4, SCENEBASE_ZORDER_PLOKA_LOGIN = 4, SCENEBASE_ZORDER_SLOT_EQUIP_ITEM_POP = 4,
    // The clover entry counts on from 4 to 5 and so shares its level with the long run of popups
    // set to 5.
    SCENEBASE_ZORDER_CLOVER_USE, SCENEBASE_ZORDER_SHOP_POP = 5, SCENEBASE_ZORDER_FRIEND_RANKING = 5,
    SCENEBASE_ZORDER_TOTAL_RANKING = 5, SCENEBASE_ZORDER_INVITE_EVENT_POP = 5, SCENEBASE_ZORDER_FRIEND_DETAIL = 5,
    SCENEBASE_ZORDER_GUIDE_POP = 5, SCENEBASE_ZORDER_GIFT_SCENE = 5, SCENEBASE_ZORDER_PLAY_TICKET_GUIDE = 5,
    SCENEBASE_ZORDER_BOOKMARK_LIST_SCENE = 5, SCENEBASE_ZORDER_OPTION_POP = 5, SCENEBASE_ZORDER_OPTION_GUIDE_POP = 5,
    SCENEBASE_ZORDER_CUBE_BOOK_POP = 5, SCENEBASE_ZORDER_CUBE_OPEN_POP = 5, SCENEBASE_ZORDER_CUBE_VIEW_POP = 5,
    SCENEBASE_ZORDER_CUBE_REWARD_POP = 5, SCENEBASE_ZORDER_CUBE_POWDER_POP = 5, SCENEBASE_ZORDER_CUBE_POWDER_USE_POP =
    5, SCENEBASE_ZORDER_CUBE_POWDER_NEED_POP = 5, SCENEBASE_ZORDER_FIRST_GUIDE, SCENEBASE_ZORDER_LASTWEEK_RANK_REWARD
    = 6, SCENEBASE_ZORDER_REVIVE_GITE_POP = 6, SCENEBASE_ZORDER_FRIEND_TICKET_POP = 6,
    // These count on from 6: the new user gift is 7, the clover tooltip 8 and the next popup 9,
    // the highest value in this list.
    SCENEBASE_ZORDER_NEWUSER_GIFT_POP, SCENEBASE_ZORDER_CLOVER_TOOLTIP, SCENEBASE_ZORDER_NEXTPOP };
enum : int { SCENELAYER_ZORDER_FRIEND_INVITE_POP = 12, SCENELAYER_ZORDER_WEBVIEW };
// Equal to SCENEBASE_ZORDER_NEWUSER_GIFT_POP, which also works out to 7.
enum : int { SCENEBASE_ZORDER_ATTENDANCE_EVENT_POP = 7 };
enum : int { SCENELAYER_ZORDER_EVENT_POP = 1000000, SCENELAYER_ZORDER_SKILLITEM_SPLUS_POP = 1000000 };
// Two tag blocks of 1000 each: furniture has 1000 to 1999 and players 2000 to 2999, the player
// prefix following on from the furniture maximum. The two arrival marks come right after as 3000
// and 3001.
enum : int { tag_family_home_background_furniture_prefix = 1000, tag_family_home_background_furniture_max = 1999,
    tag_family_home_background_player_prefix, tag_family_home_background_player_max = 2999,
    tag_family_home_background_player_block_move_arrival_mark, tag_family_home_background_player_move_arrival_mark };
// One past the last mark, 3001. It is written by hand, so another tag added at the end of the list
// above needs this raised too.
enum : int { max_tag_family_home_background = 3002 };
enum : int { CARD_ENCHANT_DUMMY_COUNT = 6, CARD_COMBINE_DUMMY_COUNT = 3 };
enum : int { SKILL_ENCHANT_DUMMY_COUNT = 2, SKILL_COMBINE_DUMMY_COUNT };
enum : int { LOBBY_CUBE_ICON_BASE = 0, LOBBY_CUBE_ICON_GROWTH, LOBBY_CUBE_ICON_COMPLETE,
    LOBBY_CUBE_ICON_GROWTH_COMPLETE };
// Other is -1 so that the categories proper count from 0: dia 0, gold 1, up to game item 5. The
// explicit 7 leaves 6 unused, and the count then runs to magic item 14. The next block starts at
// 20 and ends at 23, and the two buy entries are 100 and 101.
enum : int { ItemCategoryOther = -1, ItemCategoryDia, ItemCategoryGold, ItemCategoryTicket, ItemCategoryCard,
    ItemCategoryDice, ItemCategoryGameItem, ItemCategoryCardSkin = 7, ItemCategoryCube, ItemCategoryPowder,
    ItemCategoryPeriodTicket, ItemCategoryLeague, ItemCategoryLuckyMileage, ItemCategoryJewelBox,
    ItemCategoryMagicItem, ItemCategoryGrowPackage = 20, ItemCategoryFirstBuyPackage, ItemCategoryCardPostion,
    ItemCategoryMagicItemPostion, ItemCategory_buyDia = 100, ItemCategory_buyGold };
enum : int { ShopItemViewNone = 0, ShopItemViewVisible, ShopItemViewNew };
enum : int { FUNC_OFF = 0, FUNC_ON, FUNC_LOCK };
enum : int { TutorialUidCubeOpen = 502, TutorialUidMagicItemOpen = 505 };
enum : int { RESOURCE_CACHE_AUTO = 0, RESOURCE_CACHE_MENUAL };
enum : int { MAX_SOCKET_RECV_TIMEOUT = 25, MAX_SOCKET_SEND_TIMEOUT = 7, MAX_SOCKET_LOWNETWORK_POPUP_TIME = 14 };
enum : int { NET_ERROR_DISCONNECT = 0, NET_ERROR_CONNECT_FAIL, NET_ERROR_STATECHANGE, NET_ERROR_NOACCESSPOINT };
// First of three lists that form one run of error numbers without gaps: 0 to 3 here, 4 and 5 in
// the next, 6 to 12 in the third. A new entry at the end of one list would collide with the start
// of the following one.
enum : int { none = 0, serversocketDisconnect, velmoraSignError, selectConnectOptionError };
enum : int { requestMyProfileError1 = 4, requestMyProfileError2 };
enum : int { ingameLoadingError = 6, loginsceneErorr, connectMasterServerError, velmorasTermofServiceError,
    patchsceneError, reconnectError, velmorasTermofServiceCoppaError };
// All is 3, which equals width 1 and height 2 combined, whether added or joined as bits.
enum : int { eFontAutoSizeType_None = 0, eFontAutoSizeType_Width, eFontAutoSizeType_Height, eFontAutoSizeType_All };
enum : int { ARRANGE_FIXED_MIDDLE_H = 256, ARRANGE_STRETCH_W_ONLY = 128 };
enum : int { GAUGE_ABILITY_PERCENT = 50, GAUGE_COLOR_ABILITY = 50 };
enum : int { MAX_DICE_ABILITY_FOR_GAUGE = 120, MAX_DICE_ABILITY = 10 };
enum : int { Ability_Kind_CP = 100, MAX_PROP_COUNT = 3 };
// Three runs in one list: 0 to 2 with a maximum of 3, then the buff variants 13 to 15 with a
// maximum of 16. Each buff variant is its plain type plus 13. Status is 2, the same as boost, so
// one switch cannot have a case for both.
enum : int { Ability_Type_Lucky = 0, Ability_Type_Discount, Ability_Type_Boost, Ability_Type_Max,
    Ability_Type_BuffLucky = 13, Ability_Type_BuffDiscount, Ability_Type_BuffBoost, Ability_Type_BuffMax,
    Ability_Type_Status = 2 };
enum : int { eCollection_BuffIconMax = 4 };
// The modifiers run from 0 to 5, then the list jumps: quest skill is 13 and passive skill 14,
// values that also belong to the lucky and discount buffs above.
enum : int { AbilityBuffModifier_TotalLuck = 0, AbilityBuffModifier_Luck, AbilityBuffModifier_TotalDiscount,
    AbilityBuffModifier_Discount, AbilityBuffModifier_TitleBoost, AbilityBuffModifier_Boost, Ability_Kind_QuestSkill =
    13, Ability_Kind_PassiveSkill };
enum : int { alert_none = 0, alert_each, alert_my_only, alert_refusal };
// The number of alert values, 0 to 3, kept by hand in a separate enum; a fifth value means
// changing this too.
enum : int { max_alert = 4 };
enum : int { post_type_whatsapp = 0, post_type_twitter, post_type_wechat, post_type_sarn, post_type_ploka,
    post_type_facebook, post_type_sms, post_type_inGameFriend, post_type_Bluetooth };
enum : int { BalloonTypeLobby = 0, BalloonTypeCard, BalloonTypeLuckyItem, BalloonTypeDice, BalloonTypeCube };
enum : int { CharacterTokenLobby = 0, CharacterTokenInGame };
enum : int { eCharacterTokenTag_Token = 200, eCharacterTokenTag_Prop, eCharacterTokenTag_Emblem };
// Default is 0, the four single colours are 1 to 4 and the two team colours 5 and 6. Red and blue
// therefore have different numbers in single and team play.
enum : int { TokenPropTypeBagicDefault = 0, TokenPropTypeBagicSingleRed, TokenPropTypeBagicSingleBlue,
    TokenPropTypeBagicSingleYellow, TokenPropTypeBagicSingleGreen, TokenPropTypeBagicTeamRed,
    TokenPropTypeBagicTeamBlue };
// The two starts lie 1000 apart. Counting from 1001 in steps of 100, the tenth step lands on 2001,
// the item start, so ten indices from 1001 to 1901 fit before it.
enum : int { eGainInformationStartIndexOfCard = 1001, eGainInformationStartIndexOfItem = 2001,
    eGainInformationIncreaseValue = 100 };
enum : int { eSNSMsg_Send = 0, eSNSMsg_Receive, eSNSMsg_Success };
enum : int { eDirectBF_None = 0, eDirectBF_SendMaxFriendCount, eDirectBF_ReceiveMaxFriendCount,
    eDirectBF_AlreadyFriend, eDirectBF_InviteSuccess };
enum : int { eTIMESHOW_SKIP_OVER_MAX = 3, eTIMESHOW_SKIP_OVER_LAST = 2 };
enum : int { ENABLEMAGICBEAN_TIME_NOTICE = 14400, PivotCenter = 0 };
// Not listed in numeric order: sorted, the values are 7, 8, 9, 10, 12 and 14, with 11 and 13
// unassigned here.
enum : int { BUFF_RP = 9, BUFF_GOLD = 8, BUFF_EXP = 7, BUFF_DICE = 10, BUFF_STARTMONEY = 12, BUFF_SKILL = 14 };
enum : int { DEFINE_STORYMODE_NULLVALUE = -1 };
enum : int { eSTORYMODE_INGAMESTEP_ROLL_START = 2 };
// The special stages' modes, flags and counts.
using STORYMODE::STORYMODE_SPECIALSTAGE_MODE_NONE;
using STORYMODE::STORYMODE_SPECIALSTAGE_MODE_MAGICWAND;
using STORYMODE::STORYMODE_SPECIALSTAGE_MODE_DICE_CONTROL;
using STORYMODE::STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB;
using STORYMODE::STORYMODE_SPECIALSTAGE_MODE_THROW_FESTIVAL;
using STORYMODE::STORYMODE_SPECIALSTAGE_MODE_MAGICSTRUCT;
using STORYMODE::STORYMODE_SPECIALSTAGE_MODE_FORCE_TAKE_OVER;
using STORYMODE::STORYMODE_SPECIALSTAGE_MODE_SLEIGH;
using STORYMODE::STORYMODE_SPECIALSTAGE_MODE_EXCHANGE_CITY;
using STORYMODE::eSTORYMODE_SPECIALSTAGE_MODE_ADD_FALG;
using STORYMODE::eSTORYMODE_SPECIALSTAGE_MODE_SQUARE_FALG;
using STORYMODE::SpecialStageMaxSleigh;
using STORYMODE::SpecialStageSecondSleighPos;
using STORYMODE::SpecialStageThirdSleighPos;
using STORYMODE::SpecialStageExtraBombCount;
enum : int { eSTORYMODE_RGNINFO_LIMIT_MUTIL = 80, eSTORYMODE_GAMEMODE_EPISODE = 2 };
enum : int { eSTORYMODE_SPECIALBONUS_SCOREVALUE_TOTAL = 7 };
enum : int { STAGE_POPUP_WIDTH = 570 };
// The player is number 0 and the AI players 1 to 3, so the AI maximum of 3 is both their count and
// the last number. The room states start again at 0.
enum : int { eSTORYMODE_PNUM_MYPLAYER = 0, eSTORYMODE_PNUM_AI_1, eSTORYMODE_PNUM_AI_2, eSTORYMODE_PNUM_AI_3,
    eSTORYMODE_AIMAX_PLAYER = 3, eSTORYMODE_ROOMSTATE_NORMAL = 0, eSTORYMODE_ROOMSTATE_PLAY };
enum : int { MAX_STORYMODE_FREE_LOAN_CNT = 1 };
// The steps count from 0 to 6, with waiting for the own turn at 3 between plain waiting and the
// processing steps, so inserting a step shifts all later ones.
enum : int { eSpecialStageStep_None = 0, eSpecialStageStep_SendNotify, eSpecialStageStep_Waiting,
    eSpecialStageStep_Waiting_MyTurn, eSpecialStageStep_PreProcessing, eSpecialStageStep_MainProcessing,
    eSpecialStageStep_EndProcessing };
enum : int { STORYMODE_OCCURTYPE_NEXT_TURN = 0, STORYMODE_OCCURTYPE_WAIT_CALL };
enum : int { GNB_BTN_TYPE_FRIEND = 1, GNB_BTN_TYPE_MISSION, GNB_BTN_TYPE_MAILBOX, GNB_BTN_TYPE_OPTION,
    GNB_BTN_TYPE_SHOP, GNB_BTN_TYPE_MYITEM, GNB_BTN_TYPE_RANK, GNB_BTN_TYPE_COLLECTION, GNB_BTN_TYPE_GUIDE,
    GNB_BTN_TYPE_FAMILY };
enum : int { MAX_MONTH_ATTENDANCE_DAY = 28, SHOW_MONTH_ATTENDANCE_DAY = 7 };
enum : int { MAX_ATTENDANCE_REWARD_ITEM_COUNT = 3, MAX_TermAttendance_ItemNum = 7 };
// The draw orders repeat and skip on purpose of their explicit values: card back and hologram back
// are both 0, card turn and character both 1, while 2 and 6 stay free. From close at 7 the rest
// count up to the quest mark at 13.
enum : int { CARDINFOSCENE_ZORDER_PARENT = 0, CARDINFOSCENE_ZORDER_CARDBACK = 0, CARDINFOSCENE_ZORDER_CARDTURN,
    CARDINFOSCENE_ZORDER_HOLOGRAMBACK = 0, CARDINFOSCENE_ZORDER_CHARACTER, CARDINFOSCENE_ZORDER_SPECIALABILITY = 3,
    CARDINFOSCENE_ZORDER_FRAME, CARDINFOSCENE_ZORDER_LINEBG, CARDINFOSCENE_ZORDER_CLOSE = 7,
    CARDINFOSCENE_ZORDER_SELECT, CARDINFOSCENE_ZORDER_HOLOGRAMFRONT, CARDINFOSCENE_ZORDER_OVERLAY,
    CARDINFOSCENE_ZORDER_LOCK, CARDINFOSCENE_ZORDER_COLLECTION, CARDINFOSCENE_ZORDER_QUESTMARK,
    // The tags start again at 1 and run to 14 without repeats. They do not match the draw orders:
    // close is tag 2 but order 7.
    CARDINFOSCENE_TAG_EQUIP = 1, CARDINFOSCENE_TAG_CLOSE, CARDINFOSCENE_TAG_SELECT, CARDINFOSCENE_TAG_LOCK,
    CARDINFOSCENE_TAG_COLLECTION, CARDINFOSCENE_TAG_QUESTMARK, CARDINFOSCENE_TAG_CARDBACK, CARDINFOSCENE_TAG_CARDTURN,
    CARDINFOSCENE_TAG_CARDBG, CARDINFOSCENE_TAG_CARD_EDGE, CARDINFOSCENE_TAG_CARD_CHARACTER,
    CARDINFOSCENE_TAG_HOLOGRAM_BACK, CARDINFOSCENE_TAG_HOLOGRAM_FRONT, CARDINFOSCENE_TAG_LINEBG };
// Here FIRST_GET_TAG is 100000, one above AUTO_NEXT_TAG. The other entries are set explicitly and
// do not depend on their place.
enum : int { CHESTPOPUPLAYER = 10, AUTO_NEXT_TAG = 99999, FIRST_GET_TAG, MinValue = 1, MAX_CARD_LAYER = 4 };
enum : int { DICE_TYPE_NONE = 0, DICE_TYPE_INVENTORY, DICE_TYPE_SELL, DICE_TYPE_COLLECTION, DICE_TYPE_UPGRADE };
enum : int { MAIN = 0, ZOOM };
// Each entry has an explicit value, so reordering is harmless, but the values overlap. None, null
// value and left are all -1, and landmark and right are both 1, so a bare number makes sense only
// together with the group it belongs to.
enum : int { eCollection_None = -1, eCollection_Character = 0, eCollection_LandMark = 1, eCollection_Max = 2,
    eCollection_ItemMaxCount = 6, eCollection_NullValue = -1, eCollection_MaxValue = 987654321, eCollection_Left = -1,
    eCollection_Right = 1, eCollection_LandMarkRewardInterface = 9999, eCollection_BuffInterface = 10000,
    eCollection_CharacterSlot = 10001, eCollection_LandMarkSlot = 10002, eCollection_CharacterObject = 10003,
    eCollection_LandmarkObject = 10004, eCollection_CharacterSlotEffect = 10005, eCollection_LandMarkEffect = 10006,
    eCollectionEvent_BuffOpen = 0, eCollectionEvent_BuffLvup = 1, eCollectionEvent_BuffOnOff = 2,
    eCollectionEvent_Focus = 3, eCollectionEvent_ResetState = 4, eCollectionEvent_LvPopupClose = 5,
    eCollectionEvent_SetItem = 6, eCollectionEvent_ItemLvup = 7, eCollectionEvent_LandmarkComplete = 8,
    eCollectionEvent_UpdateSlot = 9, eCollectionObjectState_Fade = 2, eCollectionObjectState_Lvup = 3,
    eCollectionObjectState_Set = 4, eCollectionObjectEffect_Set = 1, eCollectionObjectEffect_Focus = 2,
    eCollectionObjectEffect_LvUp = 3, eCollectionItem_FocusNone = -1, eCollectionItem_FocusBase = 1,
    eCollectionItem_FocusLvPoup = 2, eBuffInterfaceEffect_BuffNone = -1, eBuffInterfaceEffect_BuffOn = 1,
    eBuffInterfaceEffect_Update = 2 };
constexpr float pageMoveTime = 0.5f;
constexpr float zoomActionTime = 0.2f;
// The slot states begin at -1 for unknown, so not equipped is 0 and the reward state is 7. The
// item count of 4 in the same list has the same value as the running state.
enum : int { CUBE_REWARD_ITEM_COUNT = 4, CUBE_SLOT_STATE_UNKNOW = -1, CUBE_SLOT_STATE_NOTEQUIP,
    CUBE_SLOT_STATE_EQUIP_ING, CUBE_SLOT_STATE_EQUIP, CUBE_SLOT_STATE_START, CUBE_SLOT_STATE_ING, CUBE_SLOT_STATE_END,
    CUBE_SLOT_STATE_TOUCH, CUBE_SLOT_STATE_REWARD };
enum : int { EVENT_TYPE_LOBBYEVENT = 0, EVENT_TYPE_LEFTEVENT, EVENT_TYPE_LAYERADDON, EVENT_TYPE_SHOPEVENT };
enum : int { MAX_FIRST_BUY_VIEW_ITEM = 3, MAX_FIRST_BUY_VIEW_BONUS_ITEM = 3 };
// None is -1, so level-up and grow package are 0 and 1 and the maximum of 2 equals their number.
enum : int { RewardPopupStateNone = -1, RewardPopupStateLevelup, RewardPopupStateGrowPackage, RewardPopupStateMax };
enum : int { eTag_RewardItemView_LevelupItemView = 1000, eTag_RewardItemView_GrowPackageItemView = 2000 };
enum : int { LevelupRewardBalloonRemainCount = 3, MaxLevelupRewardBalloonItem = 3 };
// Counting starts at 1, so the maximum is 3 although there are two kinds. An array of that size
// indexed by kind leaves entry 0 unused.
enum : int { STATE_FACEBOOK_FRIEND = 1, STATE_GAME_FRIEND, STATE_FRIEND_MAX };
enum : int { ORDER_BY_DATE_DESC = 0, ORDER_BY_DATE_ASC };
enum : int { TYPE_BY_FBFRIEND = 1, TYPE_BY_BOOKMARKEFRIEND, TYPE_BY_REGISTFRIEND };
// The online states are 0 to 2 and the offline ones 3 and 4, so a new online state must shift the
// offline numbers or be placed out of order.
enum : int { BTN_STATE_ONLINE = 0, BTN_STATE_ONLINE_PLAYINGGAME, BTN_STATE_ONLINE_HIDE, BTN_STATE_OFFLINE,
    BTN_STATE_OFFLINE_HIDE };
enum : int { eBookmarkCategori_pending = 0, eBookmarkCategori_waiting };
enum : int { MAX_FIND_CODE = 18, tagRecommandUILayer = 0 };
enum : int { MAX_SHOP_MYSTERY_ITEM_COUNT = 5, MAX_DISPLAY_SHOP_ROTATION_CARD_COUNT = 10 };
enum : int { zoLobby_base = 0, zoLobby_gold_clover_evt = 2, zoLobby_event_banner = 2, zoLobby_nickname_change_popup,
    zoLobby_menu_popup, zoLobby_first_guide, zoLobby_guide_popup };
// Two separate series share this list: friend detail runs from 0 to 3, then the event pair starts
// again at 0. Ranking equals the friend detail lobby, and invite equals its room.
enum : int { LOBBY_TYPE_FRIENDDETAIL_LOBBY = 0, LOBBY_TYPE_FRIENDDETAIL_ROOM, LOBBY_TYPE_FRIENDDETAIL_LOBBY_MY,
    LOBBY_TYPE_FRIENDDETAIL_ALLRANK, LOBBY_TYPE_EVENT_RANKING = 0, LOBBY_TYPE_EVENT_INVITE };
enum : int { SPOINT_KIND_GOTCHARANDOMITEM = 1000, SPOINT_KIND_PLOKA_DEFAULT_CLOVER,
    SPOINT_KIND_PLOKA_QUIESCENCE_CLOVER, SPOINT_KIND_INVITATION_FRIEND, SPOINT_KIND_PLOKA_RANKING_BOAST,
    SPOINT_KIND_BUY_ITEM };
enum : int { REWARDPOPUP_TYPE_MAIL = 0, REWARDPOPUP_TYPE_MISSION };
enum : int { MESSAGEBOX_TYPE_OK = 0, MESSAGEBOX_TYPE_YESNO, MESSAGEBOX_TYPE_YESNO_MULTI_LINE,
    MESSAGEBOX_TYPE_NOTITLEYES, MESSAGEBOX_TYPE_NOTITLEYESNO, MESSAGEBOX_TYPE_SCRIPTRWARDSKIP,
    MESSAGEBOX_TYPE_SCRIPT_NORWARDSKIP, MESSAGEBOX_TYPE_DISCONNECT, MESSAGEBOX_TYPE_DISCONNECT2 };
// Obfuscation keys of the mission data and of its file: named constants, not secrets.
constexpr int MISSION_ENCRYPT_KEY = 0x5A3C96E1;
constexpr int MISSION_FILE_KEY = 0x2E71B04D;
enum : int { FLAGEVENT_BEGIN = 1000 };
// Continues above FLAGEVENT_BEGIN at 1000: the mission event is 1001 and the play bonus 1007.
enum : int { FLAG_MISSIONEVENT = 1001, FLAG_EXCHANEEVENT, FLAG_UPDATERANK, FLAG_DIZIRUZIR_CONNECT,
    FLAG_EVENTSHOPSTART_ITEM, FLAG_HASREWARD_CHEST, FLAG_HAS_PLAYBONUS };
// The value 0 has no name here: none is -1 and the kinds start at 1, so testing for nonzero does
// not rule out none.
enum : int { CJ_none = -1, CJ_normalpopup = 1, CJ_resizepopup, CJ_uilayer };
enum : int { MAX_USER_INFO_TAB = 4 };
enum : int { MAX_GROUP_ITEM_LIST_NUM = 5, MAX_CARD_ABILITY_GRADE = 4, MAX_RANK_REWARD_INFO = 4, MAX_PLAY_REWARD_INFO =
    6, MAX_ALLRANK_REWARD_INFOPRO = 6, MAX_ALLRANK_REWARD_INFO = 3, MAX_CARD_ENCHANT_NUM = 30, MAX_DICE_ENCHANT_NUM =
    9 };
enum : int { DEFAULT_DICE_ITEMINFOUID = 60009 };
enum : int { MAX_FAMILY_RANK_INFO = 13, MAX_FAMILY_RANK_INFO_PRO = 5 };
enum : int { MIN_CHARACTER_CARD_SKIN_PROBABILITY_GRADE = 1, MAX_CHARACTER_CARD_SKIN_PROBABILITY_GRADE = 4,
    SIZE_CHARACTER_CARD_SKIN_PROBABILITY_GRADE_COUNTFIELD = 2 };
// Three series, each with a begin entry equal to its first value, 0, for use as a loop start. The
// rate and possibility series end in a maximum of 2, one past their last value. The defence series
// has no maximum, and its last value, both, is 3, which is normal 1 and lucky 2 combined.
enum : int { eEnchantRateType_begin = 0, eEnchantRateType_Normal = 0, eEnchantRateType_Different,
    eEnchantRateType_MAX, eMixDefenceType_begin = 0, eMixDefenceType_None = 0, eMixDefenceType_Normal,
    eMixDefenceType_Lucky, eMixDefenceType_Both, ePossibleCardEnchantType_begin = 0,
    ePossibleCardEnchantType_Impossible = 0, ePossibleCardEnchantType_Possible, ePossibleCardEnchantType_Max };
enum : int { MAX_ALBUM_CARD_COUNT = 4, MULTI_ATTEND_INDEX_MAKE = 10000, FACEBOOK_REWARD_ITEM_COUNT = 3 };
enum : int { MAX_APPERANCE_BOX_TYPE = 3, MAX_APPERANCE_RATE = 100000 };
// The item types run from 0 to 4 with a maximum of 5, then the exchange types start at 1 and reach
// level at 5. That last one equals the item type maximum, so the two series must be kept apart.
enum : int { NEW_COLLECTION_ITEMTYPE_NONE = 0, NEW_COLLECTION_ITEMTYPE_CARDITEM, NEW_COLLECTION_ITEMTYPE_SKILL,
    NEW_COLLECTION_ITEMTYPE_ALL, NEW_COLLECTION_ITEMTYPE_PLAYEVENT, NEW_COLLECTION_ITEMTYPE_MAX,
    NEW_COLLECTION_TYPE_EXCHANGE_REPEAT = 1, NEW_COLLECTION_TYPE_EXCHANGE_ONCE, NEW_COLLECTION_TYPE_OWNED_ONCE,
    NEW_COLLECTION_TYPE_GETCOUNT_REPEAT, NEW_COLLECTION_TYPE_LEVEL };
enum : int { AI_READYACTION_NOMAL = 1, AI_READYACTION_IDIOT, AI_READYACTION_SET };
enum : int { eOVR_OLD_VERSION_REWARD = 0, eOVR_OLD_VERSION_BUY, eOVR_MAX };
enum : int { TypeVessary_Seed_LimitLevel = 0, TypeVessary_PKSeed_LimitLevel, TypeVessary_WeekReward_FriendGold };
// Equals the number of entries in the list above, 0 to 2, but is not computed from it, so a fourth
// entry means raising it here.
enum : int { Max_TypeVessary_Max = 3, MAX_FIRSTBUY_STOCK_COUNT = 3 };
enum : int { MT_NONE = 0, MT_DAILY, MT_SPECIAL, MT_FAMILYTERM };
enum : int { MC_NORMAL = 0, MC_ITEM };
enum : int { MPS_NONE = 0, MPS_PLAYING, MPS_COMPLETE, MPS_REWARDED, MPS_DELETED };
enum : int { MCT_NORMAL = 0, MCT_NEW_USER, MCT_QUIESCENCE_USER, MCT_DATE_USER, MCT_ALL_USER };
// New and quiescent users have the same numbers as in the MCT list, 1 and 2, but normal is 3 here
// and 0 there. Copying a value from one list to the other without mapping would turn a normal user
// into none, or a date user into a normal one.
enum : int { MCR_NONE = 0, MCR_NEW_USER, MCR_QUIESCENCE_USER, MCR_NORMAL_USER };
enum : int { MAX_DIVIDE_CURRENCY_COUNT = 2 };
