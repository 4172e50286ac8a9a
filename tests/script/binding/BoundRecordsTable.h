// Generated from the records' headers with their bound packages: every bound field of the generated record
// families, by its Lua name, where the native record holds it.
#pragma once

#include "core/cLoadingTip.h"
#include "data/ClientGuideRecords.h"
#include "data/ClientItemRecords.h"
#include "data/ClientLobbyRecords.h"
#include "data/CommonUserINFO.h"
#include "data/GAMEOVERUSERINFO.h"
#include "data/GlobalClientRecords.h"
#include "data/GlobalDataTypes.h"
#include "data/ModelWireRecords.h"
#include "data/StoryModeAIRecords.h"
#include "data/TutorialRewardInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "lobby/LobbyRankRecords.h"
#include "lobby/LobbyRecords.h"
#include "net/GameRequestRecords.h"
#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"
#include "net/RequestRecords.h"
#include "room/ranking/RankingRecords.h"
#include "rules/ACTIVE_SKILL_INFO.h"
#include "rules/BOARD_BASE_UTILITIES.h"
#include "rules/CGamePlayInfo.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"
#include "rules/READYACTION.h"
#include "rules/RoomRequests.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_events.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "rules/TarnelItemRecords_shop.h"
#include "rules/TarnelItemRecords_story.h"
#include "rules/stSTRUCT_INFO.h"
#include "story/CStorySpecialStageModeManager.h"
#include "text/AbilityValues.h"
#include "text/ItemSortRecords.h"

// Expands to initialiser rows that tie each script-visible record name to a package name, the
// native struct's size and its field entries, so a table built from it can be checked against the
// real layouts. FIELD_AS takes the native member first and the Lua name second: VipPopupInfo's id
// is listed as Grade. Row names need not match the struct; SScBlackOut and SScDisease both use
// SScEarthquake. The second macro lists "Record.member" strings for members left out of the rows,
// so binding one means moving it across. Both end in a comma, and the FIELD-style macros must be
// defined wherever the rows are expanded.
#define ORVITH_BOUND_RECORDS \
    {"CommonUserINFO", "account_records", sizeof(CommonUserINFO), {FIELD(CommonUserINFO, userUID), FIELD(CommonUserINFO, DBConnectID), FIELD(CommonUserINFO, snsType), FIELD(CommonUserINFO, snsUID), FIELD(CommonUserINFO, NickName), BOOL_FIELD(CommonUserINFO, bQuiescence), FIELD(CommonUserINFO, OPTION), FIELD(CommonUserINFO, nMyPic), FIELD(CommonUserINFO, exp), FIELD(CommonUserINFO, szNation), FIELD(CommonUserINFO, stCharInfo), FIELD(CommonUserINFO, IAPType), FIELD(CommonUserINFO, FamID)}}, \
    {"USERINFO", "account_records", sizeof(USERINFO), {FIELD(USERINFO, sarnMemberId), FIELD(USERINFO, snsNickName), FIELD(USERINFO, snsPicURL), FIELD(USERINFO, UNum), FIELD(USERINFO, Greeting), BOOL_FIELD(USERINFO, isTutorial), FIELD(USERINFO, tutorial1Step), BOOL_FIELD(USERINFO, isSkipTutorial), BOOL_FIELD(USERINFO, isLoginRewardCoin), BOOL_FIELD(USERINFO, isAppReviewReward), FIELD(USERINFO, ClearAIPlay), FIELD(USERINFO, isTutorialCardEnchant), FIELD(USERINFO, isTutorialCardMix), FIELD(USERINFO, isTutorialSkill), FIELD(USERINFO, isTutorialEnchantSkill), FIELD(USERINFO, Sex), FIELD(USERINFO, DailyItemReceiveTime), FIELD(USERINFO, WinNum), FIELD(USERINFO, LooseNum), FIELD(USERINFO, iTeamWinNum), FIELD(USERINFO, iTeamLooseNum), FIELD(USERINFO, winConsecutive), FIELD(USERINFO, loseConsecutive), FIELD(USERINFO, loseConsecutiveRewardCount), FIELD(USERINFO, loseConsecutiveChangedDay), FIELD(USERINFO, iDayWinNum), FIELD(USERINFO, iDayLooseNum), FIELD(USERINFO, IAPRecordCount), FIELD(USERINFO, IAPRecordLastDate), FIELD(USERINFO, currentWeekTotalWin), FIELD(USERINFO, currentWeekTotalLose), FIELD(USERINFO, currentWeekTeamWin), FIELD(USERINFO, currentWeekTeamLose), FIELD(USERINFO, totUserRankThisWeek), FIELD(USERINFO, totUserCountThisWeek), FIELD(USERINFO, ALGPoint), FIELD(USERINFO, Coin), FIELD(USERINFO, Coin_P), FIELD(USERINFO, tUserMoney), FIELD(USERINFO, sPoint), FIELD(USERINFO, sPoint_P), FIELD(USERINFO, sPointChargedTime), FIELD(USERINFO, Gold), FIELD(USERINFO, Gold_P), FIELD(USERINFO, MaxSPoint), FIELD(USERINFO, MaxRecvSPoint), FIELD(USERINFO, tMaxWinUserMoney), FIELD(USERINFO, weekRankScore), FIELD(USERINFO, MaxRankScore), FIELD(USERINFO, MaxRankScore2), FIELD(USERINFO, rankRecordCount1), FIELD(USERINFO, rankRecordCount2), FIELD(USERINFO, rankRecordCount3), FIELD(USERINFO, logoutTime), FIELD(USERINFO, FreeChargedDay), FIELD(USERINFO, i3MonopolyWinCnt), FIELD(USERINFO, iLineMonopolyWinCnt), FIELD(USERINFO, iAllTourWinCnt), FIELD(USERINFO, i3MonopolyLineWinCnt), FIELD(USERINFO, iLineAllTourWinCnt), FIELD(USERINFO, i64UserIP), FIELD(USERINFO, clientAddr), FIELD(USERINFO, inviteCount), FIELD(USERINFO, sendSPointExp), FIELD(USERINFO, characterTicketCount), FIELD(USERINFO, BusinessTicketCount), FIELD(USERINFO, FirstTicketCount), FIELD(USERINFO, m_nInstance_Seed_type), FIELD(USERINFO, DiceBoosterCount), FIELD(USERINFO, WithDrawBoosterCount), FIELD(USERINFO, RandomGoldCardID), FIELD(USERINFO, ODDItemCount), FIELD(USERINFO, friendPlayTicketCount), FIELD(USERINFO, friendPlayTicketChargedDay), FIELD(USERINFO, sendSPointCount), FIELD(USERINFO, sendSPointQuiescenceCount), FIELD(USERINFO, sendSPointRewardCount), FIELD(USERINFO, sendSpointCountChargedDay), FIELD(USERINFO, nVersion), FIELD(USERINFO, activeSlotNum), FIELD(USERINFO, loadVIP), FIELD(USERINFO, PKvipTicketCount), FIELD(USERINFO, PKvvipTicketCount), FIELD(USERINFO, mysticPowder), FIELD(USERINFO, lastWeek_AllRank), FIELD(USERINFO, lastWeek_TotalUser), FIELD(USERINFO, lastWeek_RankScore), FIELD(USERINFO, MaxCardInventory), FIELD(USERINFO, MaxDiceInventory), FIELD(USERINFO, FreeNickNameTicketCount), FIELD(USERINFO, SubScription_info), FIELD(USERINFO, MaxRankGrade), FIELD(USERINFO, MaxRankTier), FIELD(USERINFO, MaxrankLastWeek), FIELD(USERINFO, maxWinConsecutive), FIELD(USERINFO, szRegion), FIELD(USERINFO, nGMTsecond), BOOL_FIELD(USERINFO, bSocial_Friend_info), BOOL_FIELD(USERINFO, bBookMark_friendInfo), FIELD(USERINFO, IAPLastPackageItemUID), FIELD(USERINFO, IAPPackageRecordLastDate), FIELD(USERINFO, friendPlayCount), BOOL_FIELD(USERINFO, bNationPlayer), FIELD(USERINFO, nNationChangeCount), FIELD(USERINFO, nNationLike_index), FIELD(USERINFO, tCardExpPosion), FIELD(USERINFO, tMagicItemExpPotion), FIELD(USERINFO, nArcadeMostWinGroup), FIELD(USERINFO, nArcadeMostWinLeftCount), FIELD(USERINFO, _sumUseInstantItemPrice), BOOL_FIELD(USERINFO, _bRankingshield_flag), FIELD(USERINFO, nGradeShieldLeftCount), FIELD(USERINFO, nMatchOfFirstSkill), FIELD(USERINFO, nDailyReceiveSpointCount), FIELD(USERINFO, stOld_user_reward), FIELD(USERINFO, nDayForGameCount), FIELD(USERINFO, nDayForGameCount_ResetDate), FIELD(USERINFO, nClientBuildnumber), FIELD(USERINFO, stGamePlay), FIELD(USERINFO, GiftCheerUpPoint), FIELD(USERINFO, GiftCheerUpNextResetTime), FIELD(USERINFO, stCumlative_loginTime), FIELD(USERINFO, skillSlotinfo), FIELD(USERINFO, skillBuffInfo), FIELD(USERINFO, bExternalReward), FIELD(USERINFO, stEquipcharacterCollection)}}, \
    {"ENTERROOMINFO", "packet_records", sizeof(ENTERROOMINFO), {FIELD(ENTERROOMINFO, Ri), FIELD(ENTERROOMINFO, stEtcRoomInfo), FIELD(ENTERROOMINFO, Ui), FIELD(ENTERROOMINFO, Ps), FIELD(ENTERROOMINFO, stfamilyInfo)}}, \
    {"ABILITY_CORRECT", "data_records", sizeof(_ABILITY_CORRECT), {FIELD_AS(_ABILITY_CORRECT, factor, abilityCorrect)}}, \
    {"BOX_TYPE_INFO", "data_records", sizeof(_BOX_TYPE_INFO), {FIELD_AS(_BOX_TYPE_INFO, boxKind, boxType), FIELD_AS(_BOX_TYPE_INFO, iconName, multiSceneName), FIELD_AS(_BOX_TYPE_INFO, openEffect, multiSceneNameEffect)}}, \
    {"CARD_GROWTH_TYPE", "data_records", sizeof(_CARD_GROWTH_TYPE), {FIELD_AS(_CARD_GROWTH_TYPE, growthTypeId, nGrowthIdx), FIELD_AS(_CARD_GROWTH_TYPE, openLevel, nStartLevel), FIELD_AS(_CARD_GROWTH_TYPE, abilityIndex, nAbility_kind), FIELD_AS(_CARD_GROWTH_TYPE, reserved12, nGrowth_On), FIELD_AS(_CARD_GROWTH_TYPE, valueOpen, nAbility_MIN), FIELD_AS(_CARD_GROWTH_TYPE, valueMax, nAbility_MAX), FIELD_AS(_CARD_GROWTH_TYPE, skillUID, nSkilllUID), TEXT_FIELD_AS(_CARD_GROWTH_TYPE, reserved28, Growth_Explanation), FIELD_AS(_CARD_GROWTH_TYPE, episode, nEpisodeNum)}}, \
    {"CARD_LEVEL_RATE", "data_records", sizeof(_CARD_LEVEL_RATE), {FIELD_AS(_CARD_LEVEL_RATE, total, rateSum), FIELD_AS(_CARD_LEVEL_RATE, weight, rateValue)}}, \
    {"CONNECT_MOVECHANINFO", "account_records", sizeof(CONNECT_MOVECHANINFO), {FIELD(CONNECT_MOVECHANINFO, userUID), FIELD(CONNECT_MOVECHANINFO, UNum), FIELD(CONNECT_MOVECHANINFO, WaitPass)}}, \
    {"CUBE_REWARD_INFO", "account_records", sizeof(_CUBE_REWARD_INFO), {FIELD_AS(_CUBE_REWARD_INFO, nKey, rewardGropuIndex), FIELD_AS(_CUBE_REWARD_INFO, nSubKey, rangkingGrade), FIELD_AS(_CUBE_REWARD_INFO, nLowKey, randomIndex), FIELD_AS(_CUBE_REWARD_INFO, nReward, stockID), FIELD_AS(_CUBE_REWARD_INFO, reserved16, skillstroreID), FIELD_AS(_CUBE_REWARD_INFO, nWeight, percent)}}, \
    {"DAILY_GOLD_REWARD", "data_records", sizeof(DAILY_GOLD_REWARD), {FIELD_AS(DAILY_GOLD_REWARD, nRewardKind, Index), FIELD_AS(DAILY_GOLD_REWARD, nMinAmount, Min), FIELD_AS(DAILY_GOLD_REWARD, nMaxAmount, Max), FIELD_AS(DAILY_GOLD_REWARD, nWeight, Rate), FIELD(DAILY_GOLD_REWARD, Resource)}}, \
    {"LUCKYBUNUS_SELECT_INFO", "data_records", sizeof(LUCKYBUNUS_SELECT_INFO), {FIELD_AS(LUCKYBUNUS_SELECT_INFO, randomBoxIndex, nIndex), FIELD_AS(LUCKYBUNUS_SELECT_INFO, normalWeight, nNormalRate), FIELD_AS(LUCKYBUNUS_SELECT_INFO, luckyWeight, nLuckyRate), FIELD_AS(LUCKYBUNUS_SELECT_INFO, normalRandomBoxIndex, nNormalBox), FIELD_AS(LUCKYBUNUS_SELECT_INFO, luckyRandomBoxIndex, nLuckyBox)}}, \
    {"LoadingTipInfo", "data_records", sizeof(LoadingTipInfo), {FIELD_AS(LoadingTipInfo, kind, type), FIELD_AS(LoadingTipInfo, textKey, stringId), FIELD_AS(LoadingTipInfo, weight, probability), FIELD_AS(LoadingTipInfo, minLevel, nlevel), FIELD_AS(LoadingTipInfo, maxLevel, maxlevel)}}, \
    {"RANK_TIER_INFO", "account_records", sizeof(_RANK_TIER_INFO), {FIELD_AS(_RANK_TIER_INFO, nRankKind, grade), FIELD_AS(_RANK_TIER_INFO, nTier, tier), FIELD_AS(_RANK_TIER_INFO, nMinScore, initializationLimitPoint)}}, \
    {"REWARD_FREE_BOX_TABLE", "data_records", sizeof(_REWARD_FREE_BOX_TABLE), {FIELD_AS(_REWARD_FREE_BOX_TABLE, nHighKey, GRADE), FIELD_AS(_REWARD_FREE_BOX_TABLE, nLowKey, LEVEL), FIELD_AS(_REWARD_FREE_BOX_TABLE, nWeight, RATE), FIELD_AS(_REWARD_FREE_BOX_TABLE, nReward, REWARD)}}, \
    {"REWARD_THREE_TIME_GAME", "data_records", sizeof(_REWARD_THREE_TIME_GAME), {FIELD_AS(_REWARD_THREE_TIME_GAME, nKey, nTypeID), FIELD_AS(_REWARD_THREE_TIME_GAME, nActive, nOnOff), FIELD(_REWARD_THREE_TIME_GAME, nSockId), FIELD_AS(_REWARD_THREE_TIME_GAME, nHeldValue, nPlayCount), FIELD_AS(_REWARD_THREE_TIME_GAME, nHours, nResetTime_hour), FIELD(_REWARD_THREE_TIME_GAME, mailContent)}}, \
    {"REWAR_GAMERESULT_BONUS_RATE", "data_records", sizeof(REWAR_GAMERESULT_BONUS_RATE), {FIELD_AS(REWAR_GAMERESULT_BONUS_RATE, nKey, nSeedType), FIELD_AS(REWAR_GAMERESULT_BONUS_RATE, nBonusRate, nRate)}}, \
    {"RebuyProductInfo", "data_records", sizeof(RebuyProductInfo), {FIELD_AS(RebuyProductInfo, nProductId, Index), FIELD_AS(RebuyProductInfo, nItemId, StockID), FIELD_AS(RebuyProductInfo, nFirstProduct, ShowIndex), FIELD_AS(RebuyProductInfo, nNextProduct, OverDaysIndex), FIELD_AS(RebuyProductInfo, nPeriodDays, OverDay)}}, \
    {"RepurchaseItemInfo", "data_records", sizeof(_RepurchaseItemInfo), {FIELD_AS(_RepurchaseItemInfo, originalItemId, buyStockID), FIELD_AS(_RepurchaseItemInfo, repurchaseItemId, rebuyStockID)}}, \
    {"SScBettingKangwonResult", "packet_records", sizeof(SScBettingKangwonResult), {FIELD(SScBettingKangwonResult, iSvrPNum), BOOL_FIELD(SScBettingKangwonResult, bSucceedFlag), BOOL_FIELD(SScBettingKangwonResult, applyAbilityWin), FIELD(SScBettingKangwonResult, stDiceNum), FIELD(SScBettingKangwonResult, cBettingCount), FIELD(SScBettingKangwonResult, iBettingMoneyType), FIELD(SScBettingKangwonResult, iBettingKind), BOOL_FIELD(SScBettingKangwonResult, bStopFlag), FIELD(SScBettingKangwonResult, tGainMoney), FIELD(SScBettingKangwonResult, stSkill)}}, \
    {"SScBossRewardWeakPointUpdate", "packet_records", sizeof(SScBossRewardWeakPointUpdate), {FIELD_AS(SScBossRewardWeakPointUpdate, iRewardKind, iSvrPNum)}}, \
    {"SScThemeparkBeforeOpenNight", "packet_records", sizeof(SScThemeparkBeforeOpenNight), {}}, \
    {"SScThemeparkParadeCarArrival", "packet_records", sizeof(SScThemeparkParadeCarArrival), {FIELD_AS(SScThemeparkParadeCarArrival, cCount, btArrivalCount), FIELD_AS(SScThemeparkParadeCarArrival, iSvrPNum, iApplyPnum)}}, \
    {"SScUseDiceFunc", "packet_records", sizeof(SScUseDiceFunc), {FIELD(SScUseDiceFunc, iSvrPNum), FIELD(SScUseDiceFunc, iDiceFuncKind), FIELD(SScUseDiceFunc, cDiceItemCnt), FIELD(SScUseDiceFunc, sPoint), FIELD(SScUseDiceFunc, sPoint_P)}}, \
    {"TOKENEFFECT_DATA", "data_records", sizeof(_TOKENEFFECT_DATA), {FIELD_AS(_TOKENEFFECT_DATA, grade, tier), FIELD_AS(_TOKENEFFECT_DATA, effectFile, sprFileName), FIELD_AS(_TOKENEFFECT_DATA, effectScene, sprMultiScene)}}, \
    {"USER_ACHIEVEMENT_LANDMARK", "account_records", sizeof(_USER_ACHIEVEMENT_LANDMARK), {FIELD_AS(_USER_ACHIEVEMENT_LANDMARK, nAchievementID, nBoxIndex), FIELD_AS(_USER_ACHIEVEMENT_LANDMARK, nLandmarkID, nLandMarkIndex), FIELD_AS(_USER_ACHIEVEMENT_LANDMARK, nCount, nCnt), FIELD_AS(_USER_ACHIEVEMENT_LANDMARK, nState, nLandmarkState)}}, \
    {"USER_MILEAGE_SHOP_INFO", "account_records", sizeof(_USER_MILEAGE_SHOP_INFO), {FIELD_AS(_USER_MILEAGE_SHOP_INFO, itemId, nMileageId), FIELD_AS(_USER_MILEAGE_SHOP_INFO, buyCount, nBuyCount), FIELD_AS(_USER_MILEAGE_SHOP_INFO, periodTime, nBuyDate)}}, \
    {"USER_TUTORIAL_INFO", "account_records", sizeof(_USER_TUTORIAL_INFO), {FIELD_AS(_USER_TUTORIAL_INFO, tutorialId, nTutorialKind), FIELD_AS(_USER_TUTORIAL_INFO, state, nFlag)}}, \
    {"UserDiceBook", "data_records", sizeof(_UserDiceBook), {FIELD_AS(_UserDiceBook, nDiceItemID, itemInfoId), FIELD_AS(_UserDiceBook, nOwnedDice, OwnedUID), FIELD_AS(_UserDiceBook, nSequence, sequence), FIELD_AS(_UserDiceBook, nVisible, visible)}}, \
    {"VipPopupInfo", "data_records", sizeof(VipPopupInfo), {FIELD_AS(VipPopupInfo, id, Grade)}}, \
    {"_FRIEND_INFO", "account_records", sizeof(_FRIEND_INFO), {FIELD(_FRIEND_INFO, bNationPlayer), FIELD(_FRIEND_INFO, snsPic), FIELD(_FRIEND_INFO, FamName), FIELD(_FRIEND_INFO, weekMaxWinConsecutive), NUMBER64_FIELD(_FRIEND_INFO, currentWeekScore), NUMBER64_FIELD(_FRIEND_INFO, currentWeekScore2), FIELD(_FRIEND_INFO, currentWeekRank), FIELD(_FRIEND_INFO, weekWinNum), FIELD(_FRIEND_INFO, weekloseNum), FIELD(_FRIEND_INFO, weekTeamWinNum), FIELD(_FRIEND_INFO, weekTeamloseNum), FIELD(_FRIEND_INFO, currentScore), BOOL_FIELD(_FRIEND_INFO, bAlreadyFamilyInvited)}}, \
    {"stBOARD_CARDSKILLINFO", "packet_records", sizeof(stBOARD_CARDSKILLINFO), {FIELD_AS(stBOARD_CARDSKILLINFO, skillUID, nSkillUID), FIELD_AS(stBOARD_CARDSKILLINFO, openLevel, nStart_Level), FIELD_AS(stBOARD_CARDSKILLINFO, maxLevel, nMax_Level), FIELD_AS(stBOARD_CARDSKILLINFO, level, nNow_Level), FIELD_AS(stBOARD_CARDSKILLINFO, kind, nType)}}, \
    {"stCHARACTER_COLLECTION_EQUIP", "data_records", sizeof(stCHARACTER_COLLECTION_EQUIP), {FIELD_AS(stCHARACTER_COLLECTION_EQUIP, nCollectCount, nUserLevel), FIELD_AS(stCHARACTER_COLLECTION_EQUIP, nEquipCount, nEquipNum)}}, \
    {"stFAMILY_DAILY_DONATE_LIMIT", "data_records", sizeof(stFAMILY_DAILY_DONATE_LIMIT), {FIELD_AS(stFAMILY_DAILY_DONATE_LIMIT, nKind, RankingGrade), FIELD_AS(stFAMILY_DAILY_DONATE_LIMIT, nMinLevel, MinLevel), FIELD_AS(stFAMILY_DAILY_DONATE_LIMIT, nMaxLevel, MaxLevel), FIELD_AS(stFAMILY_DAILY_DONATE_LIMIT, nLimit, RestrictionPoint)}}, \
    {"stFAMILY_JOIN_LIMITED_GRADE", "data_records", sizeof(stFAMILY_JOIN_LIMITED_GRADE), {FIELD_AS(stFAMILY_JOIN_LIMITED_GRADE, nGrade, LimitedType), FIELD(stFAMILY_JOIN_LIMITED_GRADE, DisplayOrder), FIELD_AS(stFAMILY_JOIN_LIMITED_GRADE, nMinLevel, MinGrade), FIELD_AS(stFAMILY_JOIN_LIMITED_GRADE, nMaxLevel, MaxGrade), FIELD(stFAMILY_JOIN_LIMITED_GRADE, GradeString)}}, \
    {"stFAMILY_MEMBER_INFO", "account_records", sizeof(stFAMILY_MEMBER_INFO), {FIELD(stFAMILY_MEMBER_INFO, isOnline), FIELD(stFAMILY_MEMBER_INFO, isHideFlag), FIELD(stFAMILY_MEMBER_INFO, ObserveInfo), FIELD(stFAMILY_MEMBER_INFO, nLastUpdateTime_GoldenKey)}}, \
    {"stFAMILY_MISSION_LEVEL", "data_records", sizeof(stFAMILY_MISSION_LEVEL), {FIELD_AS(stFAMILY_MISSION_LEVEL, nPoint, MinPoint), FIELD_AS(stFAMILY_MISSION_LEVEL, nLevel, Level)}}, \
    {"stFAMILY_MISSION_MEMBER_POINT", "data_records", sizeof(stFAMILY_MISSION_MEMBER_POINT), {FIELD_AS(stFAMILY_MISSION_MEMBER_POINT, nCount, MinMemberCount), FIELD_AS(stFAMILY_MISSION_MEMBER_POINT, nPoint, LevelPoint)}}, \
    {"stFAMILY_REQUEST_ITEM_COUNT", "data_records", sizeof(stFAMILY_REQUEST_ITEM_COUNT), {FIELD_AS(stFAMILY_REQUEST_ITEM_COUNT, nKey1, RequestType), FIELD_AS(stFAMILY_REQUEST_ITEM_COUNT, nKey2, RankingGrade), FIELD_AS(stFAMILY_REQUEST_ITEM_COUNT, nKey3, ItemGrade), FIELD_AS(stFAMILY_REQUEST_ITEM_COUNT, nCount, ItemCount)}}, \
    {"stFAMILY_REQUEST_ITEM_LIST", "data_records", sizeof(stFAMILY_REQUEST_ITEM_LIST), {FIELD_AS(stFAMILY_REQUEST_ITEM_LIST, nIndex, GroupID), FIELD_AS(stFAMILY_REQUEST_ITEM_LIST, nItemId, RequestType), FIELD_AS(stFAMILY_REQUEST_ITEM_LIST, nMajor, RankingGrade), FIELD_AS(stFAMILY_REQUEST_ITEM_LIST, nMinor, RankingTier), FIELD_AS(stFAMILY_REQUEST_ITEM_LIST, nSecondKey, ItemIndex), FIELD_AS(stFAMILY_REQUEST_ITEM_LIST, nAudience, RequestDateType), FIELD_AS(stFAMILY_REQUEST_ITEM_LIST, reserved24, WeekendItemAlwaysShow)}}, \
    {"stFirstBuy", "data_records", sizeof(_stFirstBuy), {FIELD_AS(_stFirstBuy, attendKind, type), FIELD_AS(_stFirstBuy, text28, multiScene), FIELD_AS(_stFirstBuy, items, item)}}, \
    {"stGETCHESTKEY", "data_records", sizeof(stGETCHESTKEY), {FIELD_AS(stGETCHESTKEY, nKey1, nUserCount), FIELD_AS(stGETCHESTKEY, nKey2, nTeamFlag), FIELD_AS(stGETCHESTKEY, nKey3, nWinConditionType), FIELD_AS(stGETCHESTKEY, nResult, nAddGoldenKey)}}, \
    {"stSC_FAM_INFO", "account_records", sizeof(stSC_FAM_INFO), {FIELD(stSC_FAM_INFO, requestType), FIELD(stSC_FAM_INFO, family_Info)}}, \
    {"stSTORY_STAGE_INFO_SPECIAL", "account_records", sizeof(_stSTORY_STAGE_INFO_SPECIAL), {FIELD(_stSTORY_STAGE_INFO_SPECIAL, nWeekGroup), FIELD(_stSTORY_STAGE_INFO_SPECIAL, nTotalCount), FIELD(_stSTORY_STAGE_INFO_SPECIAL, nDayCount), FIELD(_stSTORY_STAGE_INFO_SPECIAL, nAddDayTicket), FIELD(_stSTORY_STAGE_INFO_SPECIAL, Clear_date)}}, \
    {"Ms_DestServerInfo", "account_records", sizeof(Ms_DestServerInfo), {FIELD(Ms_DestServerInfo, IP), FIELD(Ms_DestServerInfo, Port), FIELD(Ms_DestServerInfo, SeqNo), FIELD(Ms_DestServerInfo, GroupNo), FIELD(Ms_DestServerInfo, ChanNo), FIELD(Ms_DestServerInfo, SNum), BOOL_FIELD(Ms_DestServerInfo, bTest)}}, \
    {"USER_OPTION", "account_records", sizeof(USER_OPTION), {FIELD(USER_OPTION, isSPointRejectFlag), FIELD(USER_OPTION, isHideFlag), FIELD(USER_OPTION, bookmarkFriendOption), FIELD(USER_OPTION, coppa)}}, \
    {"OWNED_SKILL_INFO", "account_records", sizeof(OWNED_SKILL_INFO), {FIELD(OWNED_SKILL_INFO, ownedSkillUID), FIELD(OWNED_SKILL_INFO, SkillUID), FIELD(OWNED_SKILL_INFO, enchantNum), FIELD(OWNED_SKILL_INFO, nCount)}}, \
    {"OWNED_SKILL_BUFF_INFO", "account_records", sizeof(OWNED_SKILL_BUFF_INFO), {FIELD(OWNED_SKILL_BUFF_INFO, ownedBuffUID), FIELD(OWNED_SKILL_BUFF_INFO, skillUID), FIELD(OWNED_SKILL_BUFF_INFO, limitDate)}}, \
    {"OWNED_SUBSCRIPTION_INFO", "account_records", sizeof(OWNED_SUBSCRIPTION_INFO), {FIELD(OWNED_SUBSCRIPTION_INFO, SubscriptionID), FIELD(OWNED_SUBSCRIPTION_INFO, Subscription_Reward_count), FIELD(OWNED_SUBSCRIPTION_INFO, SubscriptionExpireTime), FIELD(OWNED_SUBSCRIPTION_INFO, SubscriptionNextRewardTime), FIELD(OWNED_SUBSCRIPTION_INFO, SubscriptionStartTime)}}, \
    {"OWEND_OLD_VERSION_USER", "account_records", sizeof(OWEND_OLD_VERSION_USER), {FIELD(OWEND_OLD_VERSION_USER, nOldUserFlag), FIELD(OWEND_OLD_VERSION_USER, nBillingRewardFlag), FIELD(OWEND_OLD_VERSION_USER, nGetSCardRewardFlag), FIELD(OWEND_OLD_VERSION_USER, nRewardFlag)}}, \
    {"USER_GAME_PLAY", "account_records", sizeof(USER_GAME_PLAY), {FIELD(USER_GAME_PLAY, WeeklyPopularPoint), FIELD(USER_GAME_PLAY, HighestWeeklyPopularPoint), FIELD(USER_GAME_PLAY, WeeklyPopularPointReset)}}, \
    {"LOAD_VIP_INFO", "account_records", sizeof(LOAD_VIP_INFO), {FIELD(LOAD_VIP_INFO, VIP), BOOL_FIELD(LOAD_VIP_INFO, isVIP), FIELD(LOAD_VIP_INFO, year), FIELD(LOAD_VIP_INFO, level), FIELD(LOAD_VIP_INFO, luxury)}}, \
    {"LOAD_VIP", "account_records", sizeof(LOAD_VIP), {FIELD(LOAD_VIP, count), FIELD(LOAD_VIP, loadVipInfo)}}, \
    {"stEMBLEM_INFO", "account_records", sizeof(stEMBLEM_INFO), {FIELD(stEMBLEM_INFO, Mark), FIELD(stEMBLEM_INFO, BackGround), FIELD(stEMBLEM_INFO, Frame), FIELD(stEMBLEM_INFO, ColorIndex)}}, \
    {"stFamInviteInfo", "account_records", sizeof(stFamInviteInfo), {FIELD(stFamInviteInfo, FamID), FIELD(stFamInviteInfo, FamEmblem), FIELD(stFamInviteInfo, FamName), FIELD(stFamInviteInfo, MemberCount), FIELD(stFamInviteInfo, MaxMemberCount), FIELD(stFamInviteInfo, StartDateTime), FIELD(stFamInviteInfo, EndDateTime)}}, \
    {"stFamInviteAction", "account_records", sizeof(stFamInviteAction), {FIELD(stFamInviteAction, InviteUserUID), FIELD(stFamInviteAction, StartDateTime), FIELD(stFamInviteAction, EndDateTime)}}, \
    {"stCUMLATIVE_LOGINTIME", "account_records", sizeof(stCUMLATIVE_LOGINTIME), {FIELD(stCUMLATIVE_LOGINTIME, nCumlative_LoginTime), FIELD(stCUMLATIVE_LOGINTIME, nCumlative_LoginTime_ResetTime), FIELD(stCUMLATIVE_LOGINTIME, nCumlative_LoginTime_UpdateTime)}}, \
    {"strNationPlayerInfo", "account_records", sizeof(strNationPlayerInfo), {FIELD(strNationPlayerInfo, userUID), FIELD(strNationPlayerInfo, itemInfoUID), FIELD(strNationPlayerInfo, ItemUpgradeLevel), FIELD(strNationPlayerInfo, nickName), FIELD(strNationPlayerInfo, nation), FIELD(strNationPlayerInfo, rank), FIELD(strNationPlayerInfo, totalRankUserCount), FIELD(strNationPlayerInfo, score), FIELD(strNationPlayerInfo, likeCount)}}, \
    {"strNationRankInfo", "account_records", sizeof(strNationRankInfo), {FIELD(strNationRankInfo, nation), FIELD(strNationRankInfo, score), FIELD(strNationRankInfo, rank), FIELD(strNationRankInfo, lastWeekRank), FIELD(strNationRankInfo, winCount), FIELD(strNationRankInfo, maxScore)}}, \
    {"stRANKINGPACKAGE_USER", "account_records", sizeof(stRANKINGPACKAGE_USER), {FIELD(stRANKINGPACKAGE_USER, dbIndex), FIELD(stRANKINGPACKAGE_USER, dataIndex), FIELD(stRANKINGPACKAGE_USER, startDate), FIELD(stRANKINGPACKAGE_USER, rankingGrade), FIELD(stRANKINGPACKAGE_USER, maxRankingGrade), FIELD(stRANKINGPACKAGE_USER, termVersion)}}, \
    {"stThreeTimePlayRewardCount", "account_records", sizeof(stThreeTimePlayRewardCount), {FIELD(stThreeTimePlayRewardCount, nThreeTimePlayCount), FIELD(stThreeTimePlayRewardCount, nThreeTimePlayRewardCount), FIELD(stThreeTimePlayRewardCount, nThreeTimePlayRewardTime)}}, \
    {"stLUCKY_ITEM_PACK", "account_records", sizeof(stLUCKY_ITEM_PACK), {FIELD(stLUCKY_ITEM_PACK, ItemUID), FIELD(stLUCKY_ITEM_PACK, ResetTimes), FIELD(stLUCKY_ITEM_PACK, EndDT), FIELD(stLUCKY_ITEM_PACK, ItemSlots)}}, \
    {"BookMarkFriendInfo", "account_records", sizeof(BookMarkFriendInfo), {FIELD(BookMarkFriendInfo, frinedDBSeq), FIELD(BookMarkFriendInfo, friendUserUID), FIELD(BookMarkFriendInfo, snsType), FIELD(BookMarkFriendInfo, snsUID), FIELD(BookMarkFriendInfo, friendNickName), FIELD(BookMarkFriendInfo, score), FIELD(BookMarkFriendInfo, win), FIELD(BookMarkFriendInfo, lose), FIELD(BookMarkFriendInfo, friendType), FIELD(BookMarkFriendInfo, regDate), FIELD(BookMarkFriendInfo, weekScore), FIELD(BookMarkFriendInfo, connectNO), FIELD(BookMarkFriendInfo, equipCardItemInfoID), FIELD(BookMarkFriendInfo, equipCardUpgradeLevel), FIELD(BookMarkFriendInfo, userOption), FIELD(BookMarkFriendInfo, nLoginDate), FIELD(BookMarkFriendInfo, snsPicURL), BOOL_FIELD(BookMarkFriendInfo, bQuiescence), FIELD(BookMarkFriendInfo, nMyPic), FIELD(BookMarkFriendInfo, exp), FIELD(BookMarkFriendInfo, CurrentWeekRank), FIELD(BookMarkFriendInfo, nation), BOOL_FIELD(BookMarkFriendInfo, nationPlayer), FIELD(BookMarkFriendInfo, ConsecutiveWin), FIELD(BookMarkFriendInfo, WeeklyPopularPoint)}}, \
    {"FRIEND_OBSERVE_GAME_INFO", "account_records", sizeof(FRIEND_OBSERVE_GAME_INFO), {FIELD(FRIEND_OBSERVE_GAME_INFO, iGroupNum), FIELD(FRIEND_OBSERVE_GAME_INFO, iChannelNum), FIELD(FRIEND_OBSERVE_GAME_INFO, iRoomNum), FIELD(FRIEND_OBSERVE_GAME_INFO, iMapKind), FIELD(FRIEND_OBSERVE_GAME_INFO, iSeedType), FIELD(FRIEND_OBSERVE_GAME_INFO, i64UniqueKey), FIELD(FRIEND_OBSERVE_GAME_INFO, iCurrentObserveNum)}}, \
    {"FRIEND_OBSERVE_GAME_INFO_RESULT", "account_records", sizeof(FRIEND_OBSERVE_GAME_INFO_RESULT), {FIELD(FRIEND_OBSERVE_GAME_INFO_RESULT, i64UserUID), FIELD(FRIEND_OBSERVE_GAME_INFO_RESULT, i64WeeklyPopularPoint)}}, \
    {"JOIN_OBSERVE_GAME_PLAYER_INFO", "account_records", sizeof(JOIN_OBSERVE_GAME_PLAYER_INFO), {FIELD(JOIN_OBSERVE_GAME_PLAYER_INFO, userUID), FIELD(JOIN_OBSERVE_GAME_PLAYER_INFO, groupID), FIELD(JOIN_OBSERVE_GAME_PLAYER_INFO, NickName), FIELD(JOIN_OBSERVE_GAME_PLAYER_INFO, nFamID), FIELD(JOIN_OBSERVE_GAME_PLAYER_INFO, EmblemInfo)}}, \
    {"RESULT_REWARD_INFO", "account_records", sizeof(RESULT_REWARD_INFO), {BOOL_FIELD(RESULT_REWARD_INFO, bSuccess), FIELD(RESULT_REWARD_INFO, nItemUID), FIELD(RESULT_REWARD_INFO, nBoxType), FIELD(RESULT_REWARD_INFO, nTotalPlay), FIELD(RESULT_REWARD_INFO, nPlayRewardGold)}}, \
    {"RESULT_TOTAL_REWARD_INFO", "account_records", sizeof(RESULT_TOTAL_REWARD_INFO), {BOOL_FIELD(RESULT_TOTAL_REWARD_INFO, bSuccess), FIELD(RESULT_TOTAL_REWARD_INFO, nItemUID), FIELD(RESULT_TOTAL_REWARD_INFO, nBoxType), FIELD(RESULT_TOTAL_REWARD_INFO, nTotalPlay), FIELD(RESULT_TOTAL_REWARD_INFO, nPlayRewardGold), FIELD(RESULT_TOTAL_REWARD_INFO, nRank), FIELD(RESULT_TOTAL_REWARD_INFO, nCurrencyType), FIELD(RESULT_TOTAL_REWARD_INFO, nCurrencyValue)}}, \
    {"MailBoxInfo", "account_records", sizeof(_MailBoxInfo), {FIELD(_MailBoxInfo, message), FIELD(_MailBoxInfo, sendDate), FIELD(_MailBoxInfo, itemInfoUID), FIELD(_MailBoxInfo, currencyType), FIELD(_MailBoxInfo, currencyValue), FIELD(_MailBoxInfo, mailBoxKind), FIELD(_MailBoxInfo, boxType), FIELD(_MailBoxInfo, skillStoreIndex), FIELD(_MailBoxInfo, logkind), FIELD(_MailBoxInfo, eventSeq)}}, \
    {"FRIEND_RANK", "account_records", sizeof(_FRIEND_RANK), {NUMBER64_FIELD(_FRIEND_RANK, userUID), FIELD(_FRIEND_RANK, DBConnectID), FIELD(_FRIEND_RANK, itemInfoUID), FIELD(_FRIEND_RANK, ItemUpgradeLevel), FIELD(_FRIEND_RANK, nickName), FIELD(_FRIEND_RANK, rank), NUMBER64_FIELD(_FRIEND_RANK, score), FIELD(_FRIEND_RANK, rankLastWeek), FIELD(_FRIEND_RANK, weekTotalWinNum), FIELD(_FRIEND_RANK, weekTotalLoseNum), FIELD(_FRIEND_RANK, weekTeamWinNum), FIELD(_FRIEND_RANK, weekTeamLoseNum), FIELD(_FRIEND_RANK, nation), BOOL_FIELD(_FRIEND_RANK, nationPlayer), FIELD(_FRIEND_RANK, FamID), FIELD(_FRIEND_RANK, EmblemInfo)}}, \
    {"UPDATE_SCORE", "account_records", sizeof(UPDATE_SCORE), {NUMBER64_FIELD(UPDATE_SCORE, CurrentScore), FIELD(UPDATE_SCORE, level), FIELD(UPDATE_SCORE, winNum), FIELD(UPDATE_SCORE, loseNum), FIELD(UPDATE_SCORE, teamWinNum), FIELD(UPDATE_SCORE, teamLoseNum), FIELD(UPDATE_SCORE, rank), NUMBER64_FIELD(UPDATE_SCORE, currentWeekScore), NUMBER64_FIELD(UPDATE_SCORE, currentWeekScore2), FIELD(UPDATE_SCORE, weekWinConsecutive), FIELD(UPDATE_SCORE, weekMaxWinConsecutive), FIELD(UPDATE_SCORE, lastWinNum), FIELD(UPDATE_SCORE, lastLoseNum), FIELD(UPDATE_SCORE, lastTeamWinNum), FIELD(UPDATE_SCORE, lastTeamLoseNum), NUMBER64_FIELD(UPDATE_SCORE, famID), NUMBER64_FIELD(UPDATE_SCORE, CurrentFamilyScore), FIELD(UPDATE_SCORE, rankFamily)}}, \
    {"WEEK_DATA", "account_records", sizeof(_WEEK_DATA), {FIELD(_WEEK_DATA, m_Week), FIELD(_WEEK_DATA, m_WeekStartTime), FIELD(_WEEK_DATA, m_WeekEndTime)}}, \
    {"NATION_WEEK_DATA", "account_records", sizeof(_NATION_WEEK_DATA), {FIELD(_NATION_WEEK_DATA, m_currentHourCycle), FIELD(_NATION_WEEK_DATA, m_Week), FIELD(_NATION_WEEK_DATA, m_WeekStartTime), FIELD(_NATION_WEEK_DATA, m_WeekEndTime), FIELD(_NATION_WEEK_DATA, m_HourStartTime), FIELD(_NATION_WEEK_DATA, m_HourEndTime)}}, \
    {"NOTICE_INFO", "account_records", sizeof(_NOTICE_INFO), {FIELD(_NOTICE_INFO, NOTICE_SEQ), FIELD(_NOTICE_INFO, TITLE), FIELD(_NOTICE_INFO, CONTENT), FIELD(_NOTICE_INFO, KIND), FIELD(_NOTICE_INFO, STATE), FIELD(_NOTICE_INFO, MARKET), FIELD(_NOTICE_INFO, START_DATETIME), FIELD(_NOTICE_INFO, END_DATETIME), FIELD(_NOTICE_INFO, NOTICE_TYPE), FIELD(_NOTICE_INFO, SCROLL_IMG_PAHT), FIELD(_NOTICE_INFO, EVENT_FILE_MAIN), FIELD(_NOTICE_INFO, EVENT_FILE_SUB), FIELD(_NOTICE_INFO, EVENT_FILE_THIRD), FIELD(_NOTICE_INFO, SPEECH_BUBBLE_MAIN), FIELD(_NOTICE_INFO, SPEECH_BUBBLE_SUB), FIELD(_NOTICE_INFO, version)}}, \
    {"TERM_EVENT_INFO", "account_records", sizeof(TERM_EVENT_INFO), {FIELD(TERM_EVENT_INFO, eventSeq), FIELD(TERM_EVENT_INFO, eventKind), FIELD(TERM_EVENT_INFO, joinCount), FIELD(TERM_EVENT_INFO, resetDate), FIELD(TERM_EVENT_INFO, lastJoinDate), FIELD(TERM_EVENT_INFO, nextJoinDate), FIELD(TERM_EVENT_INFO, termCount), FIELD(TERM_EVENT_INFO, eventMessageView)}}, \
    {"EVENT_STORE_INFO", "account_records", sizeof(_EVENT_STORE_INFO), {FIELD(_EVENT_STORE_INFO, eventStoreSeq), FIELD(_EVENT_STORE_INFO, iteminfoUID), FIELD(_EVENT_STORE_INFO, displayOrder), FIELD(_EVENT_STORE_INFO, flag_display_state), FIELD(_EVENT_STORE_INFO, flag_notuse), FIELD(_EVENT_STORE_INFO, sellPriceValue), FIELD(_EVENT_STORE_INFO, durationValue), FIELD(_EVENT_STORE_INFO, sellPriceRate), FIELD(_EVENT_STORE_INFO, start_DateTime), FIELD(_EVENT_STORE_INFO, end_DateTime), FIELD(_EVENT_STORE_INFO, changeItemInfoUID), FIELD(_EVENT_STORE_INFO, onetime), FIELD(_EVENT_STORE_INFO, reward_kind), FIELD(_EVENT_STORE_INFO, clientspeechbubble), FIELD(_EVENT_STORE_INFO, ProductType), FIELD(_EVENT_STORE_INFO, EventStoreDataUID), FIELD(_EVENT_STORE_INFO, buyLimit), FIELD(_EVENT_STORE_INFO, rewardItemInfoUID), FIELD(_EVENT_STORE_INFO, reward_option), FIELD(_EVENT_STORE_INFO, rewardItemCount)}}, \
    {"RANDOM_BOX_INFO", "account_records", sizeof(_RANDOM_BOX_INFO), {FIELD(_RANDOM_BOX_INFO, itemInfoUID)}}, \
    {"ITEM_MODIFY_INFO", "account_records", sizeof(_ITEM_MODIFY_INFO), {FIELD(_ITEM_MODIFY_INFO, itemInfoUID)}}, \
    {"OWNED_TIMELINE_EVENT", "account_records", sizeof(OWNED_TIMELINE_EVENT), {FIELD(OWNED_TIMELINE_EVENT, eventSeq), FIELD(OWNED_TIMELINE_EVENT, timelineKind), FIELD(OWNED_TIMELINE_EVENT, rewardItemUID), BOOL_FIELD(OWNED_TIMELINE_EVENT, showEventDialog), BOOL_FIELD(OWNED_TIMELINE_EVENT, rewardPaid), FIELD(OWNED_TIMELINE_EVENT, rewardLimitPerDay), FIELD(OWNED_TIMELINE_EVENT, joinCount), FIELD(OWNED_TIMELINE_EVENT, resetTime)}}, \
    {"CUBE_INFO", "account_records", sizeof(_CUBE_INFO), {FIELD(_CUBE_INFO, cubeUID), FIELD(_CUBE_INFO, createDate), FIELD(_CUBE_INFO, completeTime), FIELD(_CUBE_INFO, cubeStockID), FIELD(_CUBE_INFO, rewardTableIndex), FIELD(_CUBE_INFO, slotNum)}}, \
    {"USER_AUTOPLAY_HISTORY", "account_records", sizeof(USER_AUTOPLAY_HISTORY), {FIELD(USER_AUTOPLAY_HISTORY, isVictory), FIELD(USER_AUTOPLAY_HISTORY, rankPoint), FIELD(USER_AUTOPLAY_HISTORY, gold), FIELD(USER_AUTOPLAY_HISTORY, isDisplay)}}, \
    {"_ACHIEVE_INFO", "account_records", sizeof(_ACHIEVE_INFO), {FIELD(_ACHIEVE_INFO, achieveKind), FIELD(_ACHIEVE_INFO, accomplishCount)}}, \
    {"SEND_SPOINT_INFO", "account_records", sizeof(SEND_SPOINT_INFO), {FIELD(SEND_SPOINT_INFO, _recvDBConnectID), FIELD(SEND_SPOINT_INFO, _recvUserUID), FIELD(SEND_SPOINT_INFO, _cloverType), FIELD(SEND_SPOINT_INFO, _snsType), FIELD(SEND_SPOINT_INFO, _snsUID)}}, \
    {"USER_LOGIN_INFO", "account_records", sizeof(USER_LOGIN_INFO), {FIELD(USER_LOGIN_INFO, userUID), FIELD(USER_LOGIN_INFO, nLoginDate), FIELD(USER_LOGIN_INFO, isHideFlag), FIELD(USER_LOGIN_INFO, FamID), FIELD(USER_LOGIN_INFO, EmblemInfo), FIELD(USER_LOGIN_INFO, ConsecutiveWin), FIELD(USER_LOGIN_INFO, WeeklyPopularPoint), FIELD(USER_LOGIN_INFO, weekResetTime), FIELD(USER_LOGIN_INFO, ObserveInfo)}}, \
    {"USER_LOGOUT_INFO", "account_records", sizeof(USER_LOGOUT_INFO), {FIELD(USER_LOGOUT_INFO, userUID), FIELD(USER_LOGOUT_INFO, isHideFlag), FIELD(USER_LOGOUT_INFO, FamID), FIELD(USER_LOGOUT_INFO, EmblemInfo), FIELD(USER_LOGOUT_INFO, ConsecutiveWin), FIELD(USER_LOGOUT_INFO, WeeklyPopularPoint), FIELD(USER_LOGOUT_INFO, weekResetTime), FIELD(USER_LOGOUT_INFO, ObserveInfo)}}, \
    {"stSTORY_STAGE_INFO", "account_records", sizeof(_stSTORY_STAGE_INFO), {FIELD(_stSTORY_STAGE_INFO, nStage), FIELD(_stSTORY_STAGE_INFO, nScore), FIELD(_stSTORY_STAGE_INFO, nTotalCount), FIELD(_stSTORY_STAGE_INFO, nDayCount), FIELD(_stSTORY_STAGE_INFO, Update_date), FIELD(_stSTORY_STAGE_INFO, DayReset_date), FIELD(_stSTORY_STAGE_INFO, nThreeStarRewardIndex), FIELD(_stSTORY_STAGE_INFO, nFirstWinType), FIELD(_stSTORY_STAGE_INFO, nWeekGroup), FIELD(_stSTORY_STAGE_INFO, nAddDayTicket)}}, \
    {"stSTORY_MODE_EP_REWARD", "account_records", sizeof(_stSTORY_MODE_EP_REWARD), {FIELD(_stSTORY_MODE_EP_REWARD, nEp), FIELD(_stSTORY_MODE_EP_REWARD, Start_reward_count), FIELD(_stSTORY_MODE_EP_REWARD, Update_date)}}, \
    {"stGROWTH_ITEM_INFO", "account_records", sizeof(_stGROWTH_ITEM_INFO), {FIELD(_stGROWTH_ITEM_INFO, nGrowthItem), FIELD(_stGROWTH_ITEM_INFO, nGrowIndex), FIELD(_stGROWTH_ITEM_INFO, nlevel), FIELD(_stGROWTH_ITEM_INFO, nRewardItem)}}, \
    {"stFameInfo_Nation", "account_records", sizeof(stFameInfo_Nation), {FIELD(stFameInfo_Nation, nWeek), FIELD(stFameInfo_Nation, nRank), FIELD(stFameInfo_Nation, szNation), FIELD(stFameInfo_Nation, nScore), FIELD(stFameInfo_Nation, nWinCount), FIELD(stFameInfo_Nation, WeekStartTime), FIELD(stFameInfo_Nation, WeekEndTime)}}, \
    {"stFameInfo_Week", "account_records", sizeof(stFameInfo_Week), {FIELD(stFameInfo_Week, stNationInfo)}}, \
    {"EVENT_STORE_BUY_COUNT", "account_records", sizeof(EVENT_STORE_BUY_COUNT), {FIELD(EVENT_STORE_BUY_COUNT, eventStoreSeq), FIELD(EVENT_STORE_BUY_COUNT, RewardCount), FIELD(EVENT_STORE_BUY_COUNT, BuyCount)}}, \
    {"stLIMIT_ITEM_BUY", "account_records", sizeof(stLIMIT_ITEM_BUY), {FIELD(stLIMIT_ITEM_BUY, key), FIELD(stLIMIT_ITEM_BUY, count)}}, \
    {"CardDictionary", "account_records", sizeof(_CardDictionary), {FIELD(_CardDictionary, kind), FIELD(_CardDictionary, number), FIELD(_CardDictionary, characterType), FIELD(_CardDictionary, gradeType), FIELD(_CardDictionary, characterDesc), FIELD(_CardDictionary, abilityDesc), FIELD(_CardDictionary, multiScene), FIELD(_CardDictionary, specialAbility1Type), FIELD(_CardDictionary, specialAbility1Desc), FIELD(_CardDictionary, specialAbility2Type), FIELD(_CardDictionary, specialAbility2Desc), FIELD(_CardDictionary, specialAbility3Type), FIELD(_CardDictionary, specialAbility3Desc), FIELD(_CardDictionary, displayOrder), FIELD(_CardDictionary, characterMixGrade), FIELD(_CardDictionary, characterCategory)}}, \
    {"stNewCollection", "account_records", sizeof(stNewCollection), {FIELD(stNewCollection, collectUID), FIELD(stNewCollection, complete), FIELD(stNewCollection, accomplish)}}, \
    {"stCharacterCollection", "account_records", sizeof(stCharacterCollection), {FIELD(stCharacterCollection, groupIndex), FIELD(stCharacterCollection, buffOnOff), FIELD(stCharacterCollection, nLevel), FIELD(stCharacterCollection, charStockId)}}, \
    {"stRewardThreeTimeGame", "account_records", sizeof(stRewardThreeTimeGame), {FIELD(stRewardThreeTimeGame, nTypeID), FIELD(stRewardThreeTimeGame, nrewardItem), FIELD(stRewardThreeTimeGame, nCount), FIELD(stRewardThreeTimeGame, nPlayMaxCount), FIELD(stRewardThreeTimeGame, nRewardFlag), FIELD(stRewardThreeTimeGame, nLastRewardTime), FIELD(stRewardThreeTimeGame, rewardInfo)}}, \
    {"stCS_FAM_SEARCH", "account_records", sizeof(stCS_FAM_SEARCH), {FIELD(stCS_FAM_SEARCH, cSearchTime), FIELD(stCS_FAM_SEARCH, nSearchArea), FIELD(stCS_FAM_SEARCH, szSearchName), FIELD(stCS_FAM_SEARCH, nLastIdx), FIELD(stCS_FAM_SEARCH, cSearchType), FIELD(stCS_FAM_SEARCH, nMemberCount), FIELD(stCS_FAM_SEARCH, nRank), FIELD(stCS_FAM_SEARCH, cJoinMode), FIELD(stCS_FAM_SEARCH, cJoinGrade)}}, \
    {"FAMILY_RANK_INFO", "account_records", sizeof(FAMILY_RANK_INFO), {FIELD(FAMILY_RANK_INFO, FamID), FIELD(FAMILY_RANK_INFO, FamilyRank), FIELD(FAMILY_RANK_INFO, Last_FamilyRank), FIELD(FAMILY_RANK_INFO, FamilyRankScore), FIELD(FAMILY_RANK_INFO, FamilyRankTotCount), FIELD(FAMILY_RANK_INFO, MemberCount), FIELD(FAMILY_RANK_INFO, MaxMemberCount), FIELD(FAMILY_RANK_INFO, updateDateTime_FamilyScore)}}, \
    {"USER_FAMILY_INFO", "account_records", sizeof(USER_FAMILY_INFO), {FIELD(USER_FAMILY_INFO, FamID), FIELD(USER_FAMILY_INFO, FamStatus), FIELD(USER_FAMILY_INFO, FamStatusDT), FIELD(USER_FAMILY_INFO, FamLeaveDT), FIELD(USER_FAMILY_INFO, LostTodayRP), FIELD(USER_FAMILY_INFO, RecoverTodayRP), FIELD(USER_FAMILY_INFO, eKind)}}, \
    {"stFAMILY_INFO", "account_records", sizeof(stFAMILY_INFO), {FIELD(stFAMILY_INFO, FamID), FIELD(stFAMILY_INFO, FamName), FIELD(stFAMILY_INFO, FamLevel), FIELD(stFAMILY_INFO, FamExp), FIELD(stFAMILY_INFO, EmblemInfo), FIELD(stFAMILY_INFO, EmblemUpdateTime), FIELD(stFAMILY_INFO, PlayTime), FIELD(stFAMILY_INFO, cPlayAreaCD), FIELD(stFAMILY_INFO, cJoinType), FIELD(stFAMILY_INFO, cJoinGrade), FIELD(stFAMILY_INFO, MemberCount), FIELD(stFAMILY_INFO, MaxMemberCount), FIELD(stFAMILY_INFO, FamMasterUID), FIELD(stFAMILY_INFO, szMasterNickName), FIELD(stFAMILY_INFO, Introduce), FIELD(stFAMILY_INFO, FamNotice), FIELD(stFAMILY_INFO, Family_RP), FIELD(stFAMILY_INFO, FamilyRank), FIELD(stFAMILY_INFO, FamilyRankTotCount), FIELD(stFAMILY_INFO, GoldenKey_EventSeq), FIELD(stFAMILY_INFO, GoldenKey), FIELD(stFAMILY_INFO, GoldenKeyRewardFlag), FIELD(stFAMILY_INFO, DonatePoint), FIELD(stFAMILY_INFO, DonatePointResetDT), FIELD(stFAMILY_INFO, DonateTotalPoint), FIELD(stFAMILY_INFO, Permit)}}, \
    {"FAMILY_ITEM_SUPPORT_INFO", "account_records", sizeof(FAMILY_ITEM_SUPPORT_INFO), {FIELD(FAMILY_ITEM_SUPPORT_INFO, SupportID), FIELD(FAMILY_ITEM_SUPPORT_INFO, UserUID), FIELD(FAMILY_ITEM_SUPPORT_INFO, FamID), FIELD(FAMILY_ITEM_SUPPORT_INFO, GroupID), FIELD(FAMILY_ITEM_SUPPORT_INFO, ItemType), FIELD(FAMILY_ITEM_SUPPORT_INFO, ItemIndex), FIELD(FAMILY_ITEM_SUPPORT_INFO, RequestCount), FIELD(FAMILY_ITEM_SUPPORT_INFO, ReceiveCount), FIELD(FAMILY_ITEM_SUPPORT_INFO, HoldCount), FIELD(FAMILY_ITEM_SUPPORT_INFO, StartDT), FIELD(FAMILY_ITEM_SUPPORT_INFO, EndDT)}}, \
    {"FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE", "account_records", sizeof(FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE), {FIELD(FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE, PushType), FIELD(FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE, SendTimestamp), FIELD(FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE, INFO)}}, \
    {"FAMILY_ITEM_SUPPORT_REQUEST", "account_records", sizeof(FAMILY_ITEM_SUPPORT_REQUEST), {FIELD(FAMILY_ITEM_SUPPORT_REQUEST, FamID), FIELD(FAMILY_ITEM_SUPPORT_REQUEST, GroupID), FIELD(FAMILY_ITEM_SUPPORT_REQUEST, SupportType), FIELD(FAMILY_ITEM_SUPPORT_REQUEST, ItemIndex)}}, \
    {"FAMILY_ITEM_SUPPORT_DONATE", "account_records", sizeof(FAMILY_ITEM_SUPPORT_DONATE), {FIELD(FAMILY_ITEM_SUPPORT_DONATE, FamID), FIELD(FAMILY_ITEM_SUPPORT_DONATE, SupportID), FIELD(FAMILY_ITEM_SUPPORT_DONATE, SupportType), FIELD(FAMILY_ITEM_SUPPORT_DONATE, ItemIndex), FIELD(FAMILY_ITEM_SUPPORT_DONATE, DonateCount)}}, \
    {"FAMILY_ITEM_SUPPORT_RECEIVE", "account_records", sizeof(FAMILY_ITEM_SUPPORT_RECEIVE), {FIELD(FAMILY_ITEM_SUPPORT_RECEIVE, SupportID), FIELD(FAMILY_ITEM_SUPPORT_RECEIVE, SupportType), FIELD(FAMILY_ITEM_SUPPORT_RECEIVE, ItemIndex), FIELD(FAMILY_ITEM_SUPPORT_RECEIVE, ReceiveCount)}}, \
    {"stCS_FAM_INFO", "account_records", sizeof(stCS_FAM_INFO), {FIELD(stCS_FAM_INFO, requestType), FIELD(stCS_FAM_INFO, FamID)}}, \
    {"stCS_FAM_HOME_ENTER", "account_records", sizeof(stCS_FAM_HOME_ENTER), {FIELD(stCS_FAM_HOME_ENTER, FamID), FIELD(stCS_FAM_HOME_ENTER, bFirstEnter), FIELD(stCS_FAM_HOME_ENTER, pos_X), FIELD(stCS_FAM_HOME_ENTER, pos_Y)}}, \
    {"stCS_FAM_JOIN", "account_records", sizeof(stCS_FAM_JOIN), {FIELD(stCS_FAM_JOIN, FamID), FIELD(stCS_FAM_JOIN, JoinReqType)}}, \
    {"stCS_FAM_JOIN_ANS", "account_records", sizeof(stCS_FAM_JOIN_ANS), {FIELD(stCS_FAM_JOIN_ANS, userUID), FIELD(stCS_FAM_JOIN_ANS, Answer)}}, \
    {"stCS_FAM_MEMBER_GRADE", "account_records", sizeof(stCS_FAM_MEMBER_GRADE), {FIELD(stCS_FAM_MEMBER_GRADE, FamID), FIELD(stCS_FAM_MEMBER_GRADE, userUID), FIELD(stCS_FAM_MEMBER_GRADE, MemberGrade)}}, \
    {"stCS_FAM_HOME_MOVE", "account_records", sizeof(stCS_FAM_HOME_MOVE), {FIELD(stCS_FAM_HOME_MOVE, posX), FIELD(stCS_FAM_HOME_MOVE, posY)}}, \
    {"stCS_FAM_CHAT", "account_records", sizeof(stCS_FAM_CHAT), {FIELD(stCS_FAM_CHAT, ChatKind), FIELD(stCS_FAM_CHAT, ChatData)}}, \
    {"stCS_FAM_CHAT_LASTTIME", "account_records", sizeof(stCS_FAM_CHAT_LASTTIME), {FIELD(stCS_FAM_CHAT_LASTTIME, Type), FIELD(stCS_FAM_CHAT_LASTTIME, DateTime)}}, \
    {"stCS_FAMILY_RANK_RANGE", "account_records", sizeof(stCS_FAMILY_RANK_RANGE), {FIELD(stCS_FAMILY_RANK_RANGE, famID), FIELD(stCS_FAMILY_RANK_RANGE, beginIndex), FIELD(stCS_FAMILY_RANK_RANGE, endIndex)}}, \
    {"stCS_FAMILY_INVITE", "account_records", sizeof(stCS_FAMILY_INVITE), {FIELD(stCS_FAMILY_INVITE, userUID), FIELD(stCS_FAMILY_INVITE, DBConnectID), FIELD(stCS_FAMILY_INVITE, FriendUID)}}, \
    {"stFAM_HOME_PLAYER_INFO", "account_records", sizeof(stFAM_HOME_PLAYER_INFO), {FIELD(stFAM_HOME_PLAYER_INFO, userUID), FIELD(stFAM_HOME_PLAYER_INFO, itemInfoUID), FIELD(stFAM_HOME_PLAYER_INFO, itemUpgradeLevel), FIELD(stFAM_HOME_PLAYER_INFO, slotIndex), FIELD(stFAM_HOME_PLAYER_INFO, pos_X), FIELD(stFAM_HOME_PLAYER_INFO, pos_Y), FIELD(stFAM_HOME_PLAYER_INFO, ColorIndex), FIELD(stFAM_HOME_PLAYER_INFO, nCurrentRank)}}, \
    {"stSC_FAM_MEMBER_GRADE", "account_records", sizeof(stSC_FAM_MEMBER_GRADE), {FIELD(stSC_FAM_MEMBER_GRADE, userUID), FIELD(stSC_FAM_MEMBER_GRADE, MemberGrade)}}, \
    {"stSC_FAM_JOIN_ANS", "account_records", sizeof(stSC_FAM_JOIN_ANS), {FIELD(stSC_FAM_JOIN_ANS, userUID), FIELD(stSC_FAM_JOIN_ANS, result)}}, \
    {"stSC_FAM_CHAT_LIST", "account_records", sizeof(stSC_FAM_CHAT_LIST), {FIELD(stSC_FAM_CHAT_LIST, chatDT), FIELD(stSC_FAM_CHAT_LIST, userUID), FIELD(stSC_FAM_CHAT_LIST, ChatKind), FIELD(stSC_FAM_CHAT_LIST, ChatData)}}, \
    {"stSC_FAMILY_RANK_INFO", "account_records", sizeof(stSC_FAMILY_RANK_INFO), {FIELD(stSC_FAMILY_RANK_INFO, info), FIELD(stSC_FAMILY_RANK_INFO, EmblemInfo), FIELD(stSC_FAMILY_RANK_INFO, FamName)}}, \
    {"stCS_LUCKY_ITEM_PACK_RESET", "account_records", sizeof(stCS_LUCKY_ITEM_PACK_RESET), {FIELD(stCS_LUCKY_ITEM_PACK_RESET, RankingGrade), FIELD(stCS_LUCKY_ITEM_PACK_RESET, ResetTimes)}}, \
    {"stCUMLATIVE_LOGINTIME_REWARD", "account_records", sizeof(stCUMLATIVE_LOGINTIME_REWARD), {FIELD(stCUMLATIVE_LOGINTIME_REWARD, nRewardIndex), FIELD(stCUMLATIVE_LOGINTIME_REWARD, nLastRewardTime), FIELD(stCUMLATIVE_LOGINTIME_REWARD, nResetTime)}}, \
    {"stTARNEL_ITEM", "packet_records", sizeof(stTARNEL_ITEM), {FIELD(stTARNEL_ITEM, OwnedItemUID), FIELD(stTARNEL_ITEM, ItemInfoUID), FIELD(stTARNEL_ITEM, gradeType), FIELD(stTARNEL_ITEM, shUseDay), FIELD(stTARNEL_ITEM, shUseNum), FIELD(stTARNEL_ITEM, isUsable), FIELD(stTARNEL_ITEM, EnchantNum), FIELD(stTARNEL_ITEM, EnchantExp), FIELD(stTARNEL_ITEM, MaxEnchantNum), FIELD(stTARNEL_ITEM, BuffAbilityIndex), FIELD(stTARNEL_ITEM, BuffAbilityUsableTime), FIELD(stTARNEL_ITEM, equipedOwnedSkinUID), FIELD(stTARNEL_ITEM, Ability), FIELD(stTARNEL_ITEM, EnchantAbility)}}, \
    {"stCARD_ITEM", "packet_records", sizeof(stCARD_ITEM), {FIELD(stCARD_ITEM, OwnedItemUID), FIELD(stCARD_ITEM, nCard_ItemID), FIELD(stCARD_ITEM, nUpgradeLevel), FIELD(stCARD_ITEM, nCount)}}, \
    {"stSTRUCT_CELL", "packet_records", sizeof(stSTRUCT_CELL), {TEXT_FIELD(stSTRUCT_CELL, cCell)}}, \
    {"stSTRUCT_INFO", "packet_records", sizeof(stSTRUCT_INFO), {BOOL_FIELD(stSTRUCT_INFO, bOwnerFlag), FIELD(stSTRUCT_INFO, OwnerServPNum), FIELD(stSTRUCT_INFO, stStruct), FIELD(stSTRUCT_INFO, iPayTollCnt), FIELD(stSTRUCT_INFO, cGKApplyServerPnum), FIELD(stSTRUCT_INFO, cBlackOutCnt), FIELD(stSTRUCT_INFO, cDiseaseWideCnt), FIELD(stSTRUCT_INFO, cYellowSandCnt), FIELD(stSTRUCT_INFO, cOlympicCnt), FIELD(stSTRUCT_INFO, monopolyMultiple), BOOL_FIELD(stSTRUCT_INFO, bMonopolyFlag), BOOL_FIELD(stSTRUCT_INFO, bFestivalFlag), FIELD(stSTRUCT_INFO, iFestivalMultiple), FIELD(stSTRUCT_INFO, iSpecialFlag), FIELD(stSTRUCT_INFO, iSpecialMultiple), FIELD(stSTRUCT_INFO, tSaveTaxMoney), FIELD(stSTRUCT_INFO, cBlackHole), FIELD(stSTRUCT_INFO, iGateBlock), BOOL_FIELD(stSTRUCT_INFO, bOpenNight), BOOL_FIELD(stSTRUCT_INFO, bBossReward), FIELD(stSTRUCT_INFO, cBossCounterCnt), FIELD(stSTRUCT_INFO, topCount), BOOL_FIELD(stSTRUCT_INFO, bTopOwnerFlag), FIELD(stSTRUCT_INFO, iTopOwnerServPNum), FIELD(stSTRUCT_INFO, cSandHell), FIELD(stSTRUCT_INFO, cBeDrowned), FIELD(stSTRUCT_INFO, bAllTourFlag), FIELD(stSTRUCT_INFO, cSkillMyLandPassMoneyToX2), BOOL_FIELD(stSTRUCT_INFO, bCharacterPassive), FIELD(stSTRUCT_INFO, iCharacterPassiveMultiple), FIELD(stSTRUCT_INFO, cPassStartRandRgnX2Cnt), FIELD(stSTRUCT_INFO, cLandMarkPassMoneyx2), FIELD(stSTRUCT_INFO, cTakeOverMoneyDefX2), BOOL_FIELD(stSTRUCT_INFO, bIsLandUp), FIELD(stSTRUCT_INFO, cStillPassMulti), FIELD(stSTRUCT_INFO, cSkillDesertIslandToAllPassMoneyX2), FIELD(stSTRUCT_INFO, ucPassMoneyMultiCnt)}}, \
    {"stSTRUCT_CELL_PACKET", "packet_records", sizeof(stSTRUCT_CELL_PACKET), {FIELD(stSTRUCT_CELL_PACKET, cCell)}}, \
    {"stSTRUCT_INFO_PACKET", "packet_records", sizeof(stSTRUCT_INFO_PACKET), {FIELD(stSTRUCT_INFO_PACKET, bOwnerFlag), FIELD(stSTRUCT_INFO_PACKET, OwnerServPNum), FIELD(stSTRUCT_INFO_PACKET, bMonopolyFlag), FIELD(stSTRUCT_INFO_PACKET, stStruct)}}, \
    {"PLAYSTATE_PACKET", "packet_records", sizeof(PLAYSTATE_PACKET), {FIELD(PLAYSTATE_PACKET, JoinState), FIELD(PLAYSTATE_PACKET, PlayState), FIELD(PLAYSTATE_PACKET, Team), FIELD(PLAYSTATE_PACKET, tPlayMoney), FIELD(PLAYSTATE_PACKET, tTotWithDrawMoney), FIELD(PLAYSTATE_PACKET, bAIPlayer), FIELD(PLAYSTATE_PACKET, bBankruptFlag)}}, \
    {"stROOM_INFO_ADVENTURE", "packet_records", sizeof(stROOM_INFO_ADVENTURE), {FIELD(stROOM_INFO_ADVENTURE, isBossRegen), FIELD(stROOM_INFO_ADVENTURE, bossId), FIELD(stROOM_INFO_ADVENTURE, bossMaxHp), FIELD(stROOM_INFO_ADVENTURE, bossHp), FIELD(stROOM_INFO_ADVENTURE, isMaxLevel), FIELD(stROOM_INFO_ADVENTURE, playLevel), FIELD(stROOM_INFO_ADVENTURE, buffAttack)}}, \
    {"stSEED_CFG", "packet_records", sizeof(stSEED_CFG), {FIELD(stSEED_CFG, iSeedRatio), FIELD(stSEED_CFG, iStructRatio), FIELD(stSEED_CFG, iTollRatio), FIELD(stSEED_CFG, iGameDealRatio), FIELD(stSEED_CFG, limitsSeedMoney), FIELD(stSEED_CFG, ReviseTokenLevel), FIELD(stSEED_CFG, MagicItemOnOff), FIELD(stSEED_CFG, ChannelWinRankScoreRate), FIELD(stSEED_CFG, ChannelLoseRankScoreRate), FIELD(stSEED_CFG, ChannelGameMaxRankScore), FIELD(stSEED_CFG, dicedoubleProbability), FIELD(stSEED_CFG, ai_dicedoubleProbability), FIELD(stSEED_CFG, defaultDiceGameProServer), FIELD(stSEED_CFG, nMaxDiceGatherCount), FIELD(stSEED_CFG, nAiMatchSingle2), FIELD(stSEED_CFG, nAiMatchSingle3), FIELD(stSEED_CFG, nAiMatchSingle4), FIELD(stSEED_CFG, nAiMatchTeam), FIELD(stSEED_CFG, nMaxdefaultDiceGameProServer)}}, \
    {"stOption_Group", "packet_records", sizeof(stOption_Group), {FIELD(stOption_Group, option_group), FIELD(stOption_Group, option_code), FIELD(stOption_Group, option_value)}}, \
    {"SKILL_TYPE_INFO", "packet_records", sizeof(SKILL_TYPE_INFO), {FIELD(SKILL_TYPE_INFO, skillType), FIELD(SKILL_TYPE_INFO, skillDescription)}}, \
    {"SKILL_DETAIL_INFO", "packet_records", sizeof(SKILL_DETAIL_INFO), {FIELD(SKILL_DETAIL_INFO, skillType), FIELD(SKILL_DETAIL_INFO, skillValue), FIELD(SKILL_DETAIL_INFO, SkillValue_Max)}}, \
    {"SKILL_UID_INFO", "packet_records", sizeof(SKILL_UID_INFO), {FIELD(SKILL_UID_INFO, skillUID), FIELD(SKILL_UID_INFO, MaxEnchantNum), FIELD(SKILL_UID_INFO, skillCorrect), FIELD(SKILL_UID_INFO, resellCurrencyType), FIELD(SKILL_UID_INFO, resellPrice), FIELD(SKILL_UID_INFO, itemGrade), FIELD(SKILL_UID_INFO, itemSceneName), FIELD(SKILL_UID_INFO, itemGroup), FIELD(SKILL_UID_INFO, skillactivecount_Min), FIELD(SKILL_UID_INFO, skillactivecount_Max), FIELD(SKILL_UID_INFO, groupIdx), FIELD(SKILL_UID_INFO, possibleEquip), FIELD(SKILL_UID_INFO, eventFlag), FIELD(SKILL_UID_INFO, nUpgradeTableIdx), FIELD(SKILL_UID_INFO, isPassiveSkill), FIELD(SKILL_UID_INFO, growSkillType), FIELD(SKILL_UID_INFO, growApplyTurn), FIELD(SKILL_UID_INFO, growValue), FIELD(SKILL_UID_INFO, skillDetail), FIELD(SKILL_UID_INFO, maxAbility)}}, \
    {"SKILL_SLOT_INFO", "packet_records", sizeof(SKILL_SLOT_INFO), {FIELD(SKILL_SLOT_INFO, gradeType), FIELD(SKILL_SLOT_INFO, limitCardLevel), FIELD(SKILL_SLOT_INFO, userLevel)}}, \
    {"SKILL_STORE_INFO", "packet_records", sizeof(SKILL_STORE_INFO), {FIELD(SKILL_STORE_INFO, storeIndex), FIELD(SKILL_STORE_INFO, probabilityIndex), FIELD(SKILL_STORE_INFO, skillUID), FIELD(SKILL_STORE_INFO, isOnSale), FIELD(SKILL_STORE_INFO, buffTime), FIELD(SKILL_STORE_INFO, itemCount), FIELD(SKILL_STORE_INFO, isPart)}}, \
    {"REWARD_TUTORIAL_SKILL", "packet_records", sizeof(REWARD_TUTORIAL_SKILL), {FIELD(REWARD_TUTORIAL_SKILL, storeIndex)}}, \
    {"SKILL_CARD_SKIN", "packet_records", sizeof(SKILL_CARD_SKIN), {FIELD(SKILL_CARD_SKIN, cardSkinType), FIELD(SKILL_CARD_SKIN, grade), FIELD(SKILL_CARD_SKIN, skillUID), FIELD(SKILL_CARD_SKIN, rate), FIELD(SKILL_CARD_SKIN, tokenListView), FIELD(SKILL_CARD_SKIN, nNew), FIELD(SKILL_CARD_SKIN, nHot), FIELD(SKILL_CARD_SKIN, LuckyGrade), FIELD(SKILL_CARD_SKIN, LuckySlot)}}, \
    {"SKILL_CARD_SKIN_PROBABILITY_GRADE_COUNT", "packet_records", sizeof(SKILL_CARD_SKIN_PROBABILITY_GRADE_COUNT), {FIELD(SKILL_CARD_SKIN_PROBABILITY_GRADE_COUNT, nCount)}}, \
    {"SKILL_CARD_SKIN_PROBABILITY", "packet_records", sizeof(SKILL_CARD_SKIN_PROBABILITY), {FIELD(SKILL_CARD_SKIN_PROBABILITY, nIndex), FIELD(SKILL_CARD_SKIN_PROBABILITY, cardSkinType), FIELD(SKILL_CARD_SKIN_PROBABILITY, countRandom), FIELD(SKILL_CARD_SKIN_PROBABILITY, gradeCount), FIELD(SKILL_CARD_SKIN_PROBABILITY, posibilityRandom)}}, \
    {"LUCKY_ITEM_PACK", "packet_records", sizeof(LUCKY_ITEM_PACK), {FIELD(LUCKY_ITEM_PACK, Index), FIELD(LUCKY_ITEM_PACK, ElectSlotCount), FIELD(LUCKY_ITEM_PACK, ItemGradeCount), FIELD(LUCKY_ITEM_PACK, SlotRate), FIELD(LUCKY_ITEM_PACK, ElectCountRate)}}, \
    {"LUCKY_ITEM_PACK_RESET", "packet_records", sizeof(LUCKY_ITEM_PACK_RESET), {FIELD(LUCKY_ITEM_PACK_RESET, Index), FIELD(LUCKY_ITEM_PACK_RESET, CurrencyType), FIELD(LUCKY_ITEM_PACK_RESET, ResetCost), FIELD(LUCKY_ITEM_PACK_RESET, OnOff)}}, \
    {"SKILL_CHARACTER_PASSIVE_INFO", "packet_records", sizeof(SKILL_CHARACTER_PASSIVE_INFO), {FIELD(SKILL_CHARACTER_PASSIVE_INFO, nGroupIndex), FIELD(SKILL_CHARACTER_PASSIVE_INFO, nMapNum), FIELD(SKILL_CHARACTER_PASSIVE_INFO, nLandMarkIndex)}}, \
    {"HIDDEN_CARD_GKPRO", "packet_records", sizeof(HIDDEN_CARD_GKPRO), {FIELD(HIDDEN_CARD_GKPRO, SkillType), FIELD(HIDDEN_CARD_GKPRO, ProbType), FIELD(HIDDEN_CARD_GKPRO, ChanceCardNo), FIELD(HIDDEN_CARD_GKPRO, Percent)}}, \
    {"stCHARINFO", "packet_records", sizeof(stCHARINFO), {FIELD(stCHARINFO, ownedItemUID), FIELD(stCHARINFO, itemInfoUID), FIELD(stCHARINFO, nUpgradeLevel), FIELD(stCHARINFO, EquipDiceOwnedItemUID), FIELD(stCHARINFO, EquipDiceItemInfoUID), FIELD(stCHARINFO, EquipDiceMaxEnchantNum), FIELD(stCHARINFO, EquipDiceEnchantNum), FIELD(stCHARINFO, nEquipCardQuestCheck), FIELD(stCHARINFO, Ability), FIELD(stCHARINFO, EnchantAbility)}}, \
    {"stCOLLECTION_BUFF", "packet_records", sizeof(stCOLLECTION_BUFF), {FIELD(stCOLLECTION_BUFF, nCollectionID), FIELD(stCOLLECTION_BUFF, nCollectionLevel)}}, \
    {"stROOM_PLAYER_INFO", "packet_records", sizeof(stROOM_PLAYER_INFO), {BOOL_FIELD(stROOM_PLAYER_INFO, bExist), FIELD(stROOM_PLAYER_INFO, tUserMoney), FIELD(stROOM_PLAYER_INFO, cGender)}}, \
    {"ROOMINFO", "packet_records", sizeof(ROOMINFO), {FIELD(ROOMINFO, RoomNum), FIELD(ROOMINFO, UNum), FIELD(ROOMINFO, userUID), FIELD(ROOMINFO, NickName), FIELD(ROOMINFO, State), FIELD(ROOMINFO, NowUserNum), FIELD(ROOMINFO, mapKind), FIELD(ROOMINFO, seedType), FIELD(ROOMINFO, cTeamFlag), FIELD(ROOMINFO, MaxUserNum), FIELD(ROOMINFO, startUserNum), FIELD(ROOMINFO, Secret), FIELD(ROOMINFO, shLeftGameTurnCount), FIELD(ROOMINFO, shLeftGameTimeSec), FIELD(ROOMINFO, shMAXGameTurnCount), FIELD(ROOMINFO, shMAXGameTimeSec), FIELD(ROOMINFO, nUniqueKey), FIELD(ROOMINFO, nVersion), FIELD(ROOMINFO, nMatchServerArray), FIELD(ROOMINFO, nMatchServerCount), FIELD(ROOMINFO, stRoomPlayerInfo)}}, \
    {"sMapEventInfo_CurrencyReward", "packet_records", sizeof(sMapEventInfo_CurrencyReward), {FIELD(sMapEventInfo_CurrencyReward, iCurrencyType), FIELD(sMapEventInfo_CurrencyReward, iCurrencyValue)}}, \
    {"sMapEventInfo_StockReward", "packet_records", sizeof(sMapEventInfo_StockReward), {FIELD(sMapEventInfo_StockReward, nItemStockID), FIELD(sMapEventInfo_StockReward, nItemnCount)}}, \
    {"sMapEventInfo", "packet_records", sizeof(sMapEventInfo), {FIELD(sMapEventInfo, stCurrency_reward), FIELD(sMapEventInfo, stStock_reward)}}, \
    {"stETC_ROOM_INFO", "packet_records", sizeof(stETC_ROOM_INFO), {FIELD(stETC_ROOM_INFO, tWinTotGainMoney), BOOL_FIELD(stETC_ROOM_INFO, bThemeParkOpenNight), FIELD(stETC_ROOM_INFO, iParadeCarPos), BOOL_FIELD(stETC_ROOM_INFO, bParadeCar), FIELD(stETC_ROOM_INFO, iTurnListServerPnum)}}, \
    {"ACTIVE_SKILL_INFO", "packet_records", sizeof(ACTIVE_SKILL_INFO), {FIELD(ACTIVE_SKILL_INFO, iSkillUID), FIELD(ACTIVE_SKILL_INFO, iSkillType), FIELD(ACTIVE_SKILL_INFO, nType), FIELD(ACTIVE_SKILL_INFO, iActiveType), FIELD(ACTIVE_SKILL_INFO, iLimitSkill_RemainCount), FIELD(ACTIVE_SKILL_INFO, iLimitSkill_MaxCount), FIELD(ACTIVE_SKILL_INFO, iLandMarkIndex)}}, \
    {"ACTIVE_SKILL_CHEAT_INFO", "packet_records", sizeof(ACTIVE_SKILL_CHEAT_INFO), {FIELD(ACTIVE_SKILL_CHEAT_INFO, iSkillUID), FIELD(ACTIVE_SKILL_CHEAT_INFO, iSkillValue)}}, \
    {"HAVE_SKILL_INFO", "packet_records", sizeof(HAVE_SKILL_INFO), {FIELD(HAVE_SKILL_INFO, iSkillType)}}, \
    {"SKILL_LIMIT_INFO", "packet_records", sizeof(SKILL_LIMIT_INFO), {FIELD(SKILL_LIMIT_INFO, iMaxCount), FIELD(SKILL_LIMIT_INFO, iCount)}}, \
    {"stGK_STATE", "packet_records", sizeof(stGK_STATE), {FIELD(stGK_STATE, cRipoffPricesTurn), FIELD(stGK_STATE, cAccidentTurn), FIELD(stGK_STATE, cMoveReverse), FIELD(stGK_STATE, cMoveX2), FIELD(stGK_STATE, cMoveChanceCard), FIELD(stGK_STATE, cMoveStart)}}, \
    {"PLAYSTATE", "packet_records", sizeof(PLAYSTATE), {FIELD(PLAYSTATE, JoinState), FIELD(PLAYSTATE, PlayState), FIELD(PLAYSTATE, Team), FIELD(PLAYSTATE, cReadyState), FIELD(PLAYSTATE, cTeamColor), FIELD(PLAYSTATE, tPlayMoney), FIELD(PLAYSTATE, tTotWithDrawMoney), FIELD(PLAYSTATE, cAutoPlay), BOOL_FIELD(PLAYSTATE, bAIPlayer), BOOL_FIELD(PLAYSTATE, bBankruptFlag), FIELD(PLAYSTATE, stGKState), FIELD(PLAYSTATE, cChanceCardNo), FIELD(PLAYSTATE, cMaxDiceItemCnt), FIELD(PLAYSTATE, cDiceItemCnt), FIELD(PLAYSTATE, cLoanCount), FIELD(PLAYSTATE, dwTimeOut), FIELD(PLAYSTATE, cAvailableDice), FIELD(PLAYSTATE, nLodingFlag), FIELD(PLAYSTATE, nAI_Change_Auto_Turn), FIELD(PLAYSTATE, nAi_number), FIELD(PLAYSTATE, nAutoSellCount)}}, \
    {"stFAMILY_ROOM_INFO", "packet_records", sizeof(stFAMILY_ROOM_INFO), {FIELD(stFAMILY_ROOM_INFO, FamID), FIELD(stFAMILY_ROOM_INFO, EmblemInfo), FIELD(stFAMILY_ROOM_INFO, FamilyName)}}, \
    {"GAMEOVERUSERINFO", "packet_records", sizeof(GAMEOVERUSERINFO), {FIELD(GAMEOVERUSERINFO, userUID)}}, \
    {"GAMEOVERRESULT", "packet_records", sizeof(GAMEOVERRESULT), {FIELD(GAMEOVERRESULT, Gui)}}, \
    {"SINGLEGAMEOVERRESULT", "packet_records", sizeof(SINGLEGAMEOVERRESULT), {FIELD(SINGLEGAMEOVERRESULT, userUID), FIELD(SINGLEGAMEOVERRESULT, nServPNum), FIELD(SINGLEGAMEOVERRESULT, FinishType), FIELD(SINGLEGAMEOVERRESULT, iLeftTurn), FIELD(SINGLEGAMEOVERRESULT, iLeftTime), FIELD(SINGLEGAMEOVERRESULT, tBasicReward), FIELD(SINGLEGAMEOVERRESULT, tClearReward), FIELD(SINGLEGAMEOVERRESULT, nClearType), FIELD(SINGLEGAMEOVERRESULT, tUserMoney), FIELD(SINGLEGAMEOVERRESULT, tUserGoldVessaryVIP), FIELD(SINGLEGAMEOVERRESULT, vessaryVIPBonusRate)}}, \
    {"SScDecisionPlayTurn", "packet_records", sizeof(SScDecisionPlayTurn), {FIELD(SScDecisionPlayTurn, iFirstTurnSvrPNum)}}, \
    {"SCsDecidedPlayTurn", "packet_records", sizeof(SCsDecidedPlayTurn), {FIELD(SCsDecidedPlayTurn, iUserNum), FIELD(SCsDecidedPlayTurn, iSelectTurnCardPos)}}, \
    {"SScDecidedPlayTurn", "packet_records", sizeof(SScDecidedPlayTurn), {FIELD(SScDecidedPlayTurn, iSvrPNum), FIELD(SScDecidedPlayTurn, iSelectTurnCardPos), BOOL_FIELD(SScDecidedPlayTurn, bSelectedDoneFlag)}}, \
    {"stScDotoThrowDice", "packet_records", sizeof(stScDotoThrowDice), {FIELD(stScDotoThrowDice, iSvrPNum)}}, \
    {"SCsDoneThrowDice", "packet_records", sizeof(SCsDoneThrowDice), {FIELD(SCsDoneThrowDice, iUserNum), FIELD(SCsDoneThrowDice, fDiceGageCount), FIELD(SCsDoneThrowDice, iDiceFuncKind)}}, \
    {"SScDoneThrowDice", "packet_records", sizeof(SScDoneThrowDice), {FIELD(SScDoneThrowDice, iSvrPNum), FIELD(SScDoneThrowDice, iThrowDiceState), BOOL_FIELD(SScDoneThrowDice, bDoubleFlag), BOOL_FIELD(SScDoneThrowDice, useDiceBooster), BOOL_FIELD(SScDoneThrowDice, applyAbilityDiceGage), BOOL_FIELD(SScDoneThrowDice, applyAbilityIslandEscape), FIELD(SScDoneThrowDice, stSkillDiceFirstDouble), FIELD(SScDoneThrowDice, stSkillDiceGage), FIELD(SScDoneThrowDice, stSkillDiceValueBooster), FIELD(SScDoneThrowDice, stSkillDiceTarnelMoney), FIELD(SScDoneThrowDice, stSkillDiceAbility), FIELD(SScDoneThrowDice, stSkillDiceReverseMove), FIELD(SScDoneThrowDice, nGatherCount), BOOL_FIELD(SScDoneThrowDice, bGatherFlag)}}, \
    {"stCsDoneThrowDiceEffect", "packet_records", sizeof(SCsUserAck), {FIELD(SCsUserAck, iUserNum)}}, \
    {"SScMovePlayer", "packet_records", sizeof(SScMovePlayer), {FIELD(SScMovePlayer, iSvrPNum), FIELD(SScMovePlayer, iNewPos)}}, \
    {"SScMovePlayerGate", "packet_records", sizeof(SScMovePlayer), {FIELD(SScMovePlayer, iSvrPNum), FIELD(SScMovePlayer, iNewPos)}}, \
    {"SScForceMovePlayer", "packet_records", sizeof(SScForceMovePlayer), {FIELD(SScForceMovePlayer, iSvrPNum), FIELD(SScForceMovePlayer, iNewPos), FIELD(SScForceMovePlayer, iType)}}, \
    {"SScForceMoveSelectPlayer", "packet_records", sizeof(SScForceMoveSelectPlayer), {FIELD(SScForceMoveSelectPlayer, iSvrPNum), FIELD(SScForceMoveSelectPlayer, iNewPos)}}, \
    {"SCsDoneMovePlayer", "packet_records", sizeof(SCsUserAck), {FIELD(SCsUserAck, iUserNum)}}, \
    {"SScTax", "packet_records", sizeof(SScTax), {FIELD(SScTax, iSvrPNum), FIELD(SScTax, tTotalTax), FIELD(SScTax, tTotFortune), FIELD(SScTax, stSkillFreeTax)}}, \
    {"SCsTaxChecked", "packet_records", sizeof(SCsUserAck), {FIELD(SCsUserAck, iUserNum)}}, \
    {"SCsBankruptcy", "packet_records", sizeof(SCsBankruptcy), {FIELD(SCsBankruptcy, iUserNum), BOOL_FIELD(SCsBankruptcy, bBankruptcyFlag)}}, \
    {"SScBankruptcy", "packet_records", sizeof(SScBankruptcy), {FIELD(SScBankruptcy, iSvrPNum), FIELD(SScBankruptcy, PlayState)}}, \
    {"SScChangeStructFree", "packet_records", sizeof(SScPlayerOnly), {FIELD(SScPlayerOnly, iSvrPNum)}}, \
    {"SCsChangeStructShow", "packet_records", sizeof(SCsChangeStructShow), {FIELD(SCsChangeStructShow, iUserNum), FIELD(SCsChangeStructShow, iRgnNum), BOOL_FIELD(SCsChangeStructShow, bUseFlag)}}, \
    {"SScChangeStructAsk", "packet_records", sizeof(SScChangeStructAsk), {FIELD(SScChangeStructAsk, iSvrPNum), FIELD(SScChangeStructAsk, iRgnNum), FIELD(SScChangeStructAsk, iBuildType)}}, \
    {"SCsChangeStruct", "packet_records", sizeof(SCsChangeStruct), {FIELD(SCsChangeStruct, iUserNum), FIELD(SCsChangeStruct, iRgnNum), BOOL_FIELD(SCsChangeStruct, bBuildFlag), FIELD(SCsChangeStruct, stSturctCell)}}, \
    {"SScChangeStruct", "packet_records", sizeof(SScChangeStruct), {FIELD(SScChangeStruct, iSvrPNum), FIELD(SScChangeStruct, iRgnNum), FIELD(SScChangeStruct, stStructInfo), FIELD(SScChangeStruct, stSkill)}}, \
    {"SCsPass", "packet_records", sizeof(SCsPass), {FIELD(SCsPass, iUserNum), BOOL_FIELD(SCsPass, bBuildCancelFlag)}}, \
    {"SScPlayMoneyState", "packet_records", sizeof(SScPlayMoneyState), {FIELD(SScPlayMoneyState, iSrcSvrPNum), FIELD(SScPlayMoneyState, tSrcPlayMoney), FIELD(SScPlayMoneyState, iDstSvrPNum), FIELD(SScPlayMoneyState, tDstPlayMoney), FIELD(SScPlayMoneyState, tChangedPlayMoney), FIELD(SScPlayMoneyState, iMoneyState), FIELD(SScPlayMoneyState, fDelaySec), FIELD(SScPlayMoneyState, stSkill), FIELD(SScPlayMoneyState, iSkillSvrPNum)}}, \
    {"SScUserMoneyState", "packet_records", sizeof(SScUserMoneyState), {FIELD(SScUserMoneyState, iSvrPNum), FIELD(SScUserMoneyState, tUserMoney), FIELD(SScUserMoneyState, tPlayMoney), FIELD(SScUserMoneyState, tChangedPlayMoney), FIELD(SScUserMoneyState, tChangedUserMoney), BOOL_FIELD(SScUserMoneyState, bEffectFlag), FIELD(SScUserMoneyState, iUserMoneyKind), BOOL_FIELD(SScUserMoneyState, useWithDrawBooster), FIELD(SScUserMoneyState, fDelaySec), FIELD(SScUserMoneyState, tWinTotGainMoney), FIELD(SScUserMoneyState, stSkill)}}, \
    {"SScIslandChargeChoose", "packet_records", sizeof(SScIslandChargeChoose), {FIELD(SScIslandChargeChoose, iSvrPNum), FIELD(SScIslandChargeChoose, iLeftTurnToEscape)}}, \
    {"SCsIslandChargePay", "packet_records", sizeof(SCsIslandChargePay), {FIELD(SCsIslandChargePay, iUserNum), FIELD(SCsIslandChargePay, iUseState)}}, \
    {"SScIslandChargePay", "packet_records", sizeof(SScPlayerOnly), {FIELD(SScPlayerOnly, iSvrPNum)}}, \
    {"SScSpaceTravelChoose", "packet_records", sizeof(SScSpaceTravelChoose), {FIELD(SScSpaceTravelChoose, iSvrPNum), FIELD(SScSpaceTravelChoose, stSkillFreeSpaceTravel)}}, \
    {"SCsSpaceTravel", "packet_records", sizeof(SCsRgnChoose), {FIELD(SCsRgnChoose, iUserNum), FIELD(SCsRgnChoose, iRgnNum), BOOL_FIELD(SCsRgnChoose, bUseFlag)}}, \
    {"SScSpaceTravel", "packet_records", sizeof(SScSpaceTravel), {FIELD(SScSpaceTravel, iSvrPNum), FIELD(SScSpaceTravel, iRgnNum)}}, \
    {"SCsSellForToll", "packet_records", sizeof(SCsSellForToll), {FIELD(SCsSellForToll, iUserNum), BOOL_FIELD(SCsSellForToll, bSellFlag), FIELD(SCsSellForToll, bStructSellFlag)}}, \
    {"SScSellForToll", "packet_records", sizeof(SScSellForToll), {FIELD(SScSellForToll, iSvrPNum), FIELD(SScSellForToll, stStructInfo)}}, \
    {"SScMustSellForToll", "packet_records", sizeof(SScMustSellForToll), {FIELD(SScMustSellForToll, iSvrPNum), FIELD(SScMustSellForToll, tNeedMoney), FIELD(SScMustSellForToll, loanGold), FIELD(SScMustSellForToll, iSkillDiscountLoanUID), FIELD(SScMustSellForToll, stSkillDiscountLoan), FIELD(SScMustSellForToll, cLoanCount)}}, \
    {"SScTakeOverDecide", "packet_records", sizeof(SScTakeOverDecide), {FIELD(SScTakeOverDecide, iSvrPNum), FIELD(SScTakeOverDecide, iRgnNum), FIELD(SScTakeOverDecide, iTakeOverType), FIELD(SScTakeOverDecide, tTakeOverMoney)}}, \
    {"SCsTakeOver", "packet_records", sizeof(SCsTakeOver), {FIELD(SCsTakeOver, iUserNum), FIELD(SCsTakeOver, iRgnNum), BOOL_FIELD(SCsTakeOver, bTakeOverFlag)}}, \
    {"SScTakeOver", "packet_records", sizeof(SScTakeOver), {FIELD(SScTakeOver, iTakerSvrPNum), FIELD(SScTakeOver, iTakenSvrPNum), FIELD(SScTakeOver, iRgnNum), FIELD(SScTakeOver, tTakeMoney)}}, \
    {"SScTurnChanged", "packet_records", sizeof(SScTurnChanged), {FIELD(SScTurnChanged, iSvrPNum), FIELD(SScTurnChanged, iLeftTurnToTheEnd), FIELD(SScTurnChanged, iLeftTime), BOOL_FIELD(SScTurnChanged, bIsMyTurnEffect)}}, \
    {"SScChanceCardOpen", "packet_records", sizeof(SScChanceCardOpen), {FIELD(SScChanceCardOpen, iSvrPNum), FIELD(SScChanceCardOpen, iChanceCardNo), BOOL_FIELD(SScChanceCardOpen, applyAbilityChanceCard), FIELD(SScChanceCardOpen, stSkillChanceCard)}}, \
    {"SScChanceCardGet", "packet_records", sizeof(SScChanceCardGet), {FIELD(SScChanceCardGet, iSvrPNum), FIELD(SScChanceCardGet, iChanceCardNo)}}, \
    {"SCsChanceCardCheck", "packet_records", sizeof(SCsChanceCardCheck), {FIELD(SCsChanceCardCheck, iUserNum), BOOL_FIELD(SCsChanceCardCheck, bKeep), BOOL_FIELD(SCsChanceCardCheck, bUseFlag)}}, \
    {"SScKeepChanceCardUseChoose", "packet_records", sizeof(SScKeepChanceCardUseChoose), {FIELD(SScKeepChanceCardUseChoose, iAttackPNum), FIELD(SScKeepChanceCardUseChoose, iChanceCardNo), FIELD(SScKeepChanceCardUseChoose, attackerChanceCardNo), FIELD(SScKeepChanceCardUseChoose, iRgnNum), FIELD(SScKeepChanceCardUseChoose, cState), FIELD(SScKeepChanceCardUseChoose, tPassMoney)}}, \
    {"SCsKeepChanceCardUse", "packet_records", sizeof(SCsKeepChanceCardUse), {FIELD(SCsKeepChanceCardUse, iUserNum), FIELD(SCsKeepChanceCardUse, iChanceCardNo), BOOL_FIELD(SCsKeepChanceCardUse, bUseFlag)}}, \
    {"SScKeepChanceCardUse", "packet_records", sizeof(SScKeepChanceCardUse), {FIELD(SScKeepChanceCardUse, iSvrPNum), FIELD(SScKeepChanceCardUse, iChanceCardNo), FIELD(SScKeepChanceCardUse, iRgnNum), FIELD(SScKeepChanceCardUse, iAttackSvrPNum), FIELD(SScKeepChanceCardUse, iAttackChanceCardNo), FIELD(SScKeepChanceCardUse, stSkill)}}, \
    {"SScMonopoly", "packet_records", sizeof(SScMonopoly), {FIELD(SScMonopoly, iMGNum), BOOL_FIELD(SScMonopoly, bMonopoly), FIELD(SScMonopoly, monopolyMulti)}}, \
    {"SScCreateFestival", "packet_records", sizeof(SScCreateFestival), {FIELD(SScCreateFestival, iRgnNum)}}, \
    {"SScCreateOlympicChoose", "packet_records", sizeof(SScCreateOlympicChoose), {FIELD(SScCreateOlympicChoose, iSvrPNum), FIELD(SScCreateOlympicChoose, iNowOlympicCnt), FIELD(SScCreateOlympicChoose, stSkillFreeOlympicOpen)}}, \
    {"SCsCreateOlympic", "packet_records", sizeof(SCsRgnChoose), {FIELD(SCsRgnChoose, iUserNum), FIELD(SCsRgnChoose, iRgnNum), BOOL_FIELD(SCsRgnChoose, bUseFlag)}}, \
    {"SScCreateOlympic", "packet_records", sizeof(SScCreateOlympic), {FIELD(SScCreateOlympic, iSvrPNum), FIELD(SScCreateOlympic, iRgnNum), FIELD(SScCreateOlympic, stSturctInfo)}}, \
    {"SScDeleteOlympic", "packet_records", sizeof(SScDeleteOlympic), {FIELD(SScDeleteOlympic, iRgnNum), FIELD(SScDeleteOlympic, iSvrPNum), FIELD(SScDeleteOlympic, stSturctInfo)}}, \
    {"SCsAutoPlay", "packet_records", sizeof(SCsAutoPlay), {FIELD(SCsAutoPlay, iUserNum), FIELD(SCsAutoPlay, cAutoPlay)}}, \
    {"SScAutoPlay", "packet_records", sizeof(SScAutoPlay), {FIELD(SScAutoPlay, iSvrPNum), FIELD(SScAutoPlay, cAutoPlay)}}, \
    {"SScAttackChoose", "packet_records", sizeof(SScAttackChoose), {FIELD(SScAttackChoose, iGKNum), FIELD(SScAttackChoose, iSvrPNum)}}, \
    {"SCsAttack", "packet_records", sizeof(SCsAttack), {FIELD(SCsAttack, iUserNum), BOOL_FIELD(SCsAttack, bAttackFlag), FIELD(SCsAttack, iGKNum), FIELD(SCsAttack, iRgnNum), FIELD(SCsAttack, iTargetSvrPNum), FIELD(SCsAttack, iTargetRgnNum)}}, \
    {"stVALID_STRUCT_INFO", "packet_records", sizeof(stVALID_STRUCT_INFO), {BOOL_FIELD(stVALID_STRUCT_INFO, bValid), FIELD(stVALID_STRUCT_INFO, stStructInfo)}}, \
    {"SScEarthquake", "packet_records", sizeof(SScEarthquake), {FIELD(SScEarthquake, iAttackerSvrPNum), FIELD(SScEarthquake, iDefenderSvrPNum), FIELD(SScEarthquake, iRgnNum), FIELD(SScEarthquake, stStructInfo)}}, \
    {"SScTsunamiWide", "packet_records", sizeof(SScTsunamiWide), {FIELD(SScTsunamiWide, iAttackerSvrPNum), FIELD(SScTsunamiWide, iDefenderSvrPNum), FIELD(SScTsunamiWide, aValidStructInfo)}}, \
    {"SScChangeCity", "packet_records", sizeof(SScChangeCity), {FIELD(SScChangeCity, iAttackerSvrPNum), FIELD(SScChangeCity, iDefenderSvrPNum), FIELD(SScChangeCity, iMyRgnNum), FIELD(SScChangeCity, stMyStructInfo), FIELD(SScChangeCity, iOpRgnNum), FIELD(SScChangeCity, stOpStructInfo)}}, \
    {"SScBlackOut", "packet_records", sizeof(SScEarthquake), {FIELD(SScEarthquake, iAttackerSvrPNum), FIELD(SScEarthquake, iDefenderSvrPNum), FIELD(SScEarthquake, iRgnNum), FIELD(SScEarthquake, stStructInfo)}}, \
    {"SScDisease", "packet_records", sizeof(SScEarthquake), {FIELD(SScEarthquake, iAttackerSvrPNum), FIELD(SScEarthquake, iDefenderSvrPNum), FIELD(SScEarthquake, iRgnNum), FIELD(SScEarthquake, stStructInfo)}}, \
    {"SScDiseaseWide", "packet_records", sizeof(SScTsunamiWide), {FIELD(SScTsunamiWide, iAttackerSvrPNum), FIELD(SScTsunamiWide, iDefenderSvrPNum), FIELD(SScTsunamiWide, aValidStructInfo)}}, \
    {"SScRgnChanged", "packet_records", sizeof(SScRgnChanged), {FIELD(SScRgnChanged, iSvrPNum), FIELD(SScRgnChanged, iRgnNum), FIELD(SScRgnChanged, stStructInfo), FIELD(SScRgnChanged, iChangeType)}}, \
    {"SScTurnState", "packet_records", sizeof(SScTurnState), {FIELD(SScTurnState, iSvrPNum), FIELD(SScTurnState, iTurnState), FIELD(SScTurnState, iTurnLimitSec), FIELD(SScTurnState, iTurnOriSec), BOOL_FIELD(SScTurnState, bStopTimeCheckFlag)}}, \
    {"SCsAddLoan", "packet_records", sizeof(SCsAddLoan), {FIELD(SCsAddLoan, iUserNum), BOOL_FIELD(SCsAddLoan, bAddLoanFlag)}}, \
    {"SScTransferCity", "packet_records", sizeof(SScTransferCity), {FIELD(SScTransferCity, iSvrPNum), FIELD(SScTransferCity, iTargetSvrPNum), FIELD(SScTransferCity, iRgnNum), FIELD(SScTransferCity, stStructInfo)}}, \
    {"SScRegenBossUpdate", "packet_records", sizeof(SScRegenBossUpdate), {FIELD(SScRegenBossUpdate, iSvrPNum), FIELD(SScRegenBossUpdate, iBossId), FIELD(SScRegenBossUpdate, iBossMaxHp), FIELD(SScRegenBossUpdate, iBossHp), FIELD(SScRegenBossUpdate, sScPlayMoneyState)}}, \
    {"SScTopUpdate", "packet_records", sizeof(SScTopUpdate), {FIELD(SScTopUpdate, iRgnNum), FIELD(SScTopUpdate, iTopCount)}}, \
    {"SScAttcakBossAskUpdate", "packet_records", sizeof(SScAttcakBossAskUpdate), {FIELD(SScAttcakBossAskUpdate, iSvrPNum), FIELD(SScAttcakBossAskUpdate, iWeakPoint), FIELD(SScAttcakBossAskUpdate, iRgnNum)}}, \
    {"SCsAttackBoss", "packet_records", sizeof(SCsAttackBoss), {FIELD(SCsAttackBoss, iSvrPNum), FIELD(SCsAttackBoss, fDiceGageCount), FIELD(SCsAttackBoss, iDiceFuncKind)}}, \
    {"SCsAttackBossEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SScAttackBossUpdate", "packet_records", sizeof(SScAttackBossUpdate), {FIELD(SScAttackBossUpdate, iSvrPNum), FIELD(SScAttackBossUpdate, iResult), FIELD(SScAttackBossUpdate, iDamage), FIELD(SScAttackBossUpdate, iBossHp), FIELD(SScAttackBossUpdate, iBossRewardId), FIELD(SScAttackBossUpdate, iBossCounterId), FIELD(SScAttackBossUpdate, iRgnNum), FIELD(SScAttackBossUpdate, stSkill), FIELD(SScAttackBossUpdate, sScPlayMoneyState), BOOL_FIELD(SScAttackBossUpdate, applyAbilityDiceGage), FIELD(SScAttackBossUpdate, stSkillDiceGage), FIELD(SScAttackBossUpdate, nGatherCount), BOOL_FIELD(SScAttackBossUpdate, bGatherFlag), FIELD(SScAttackBossUpdate, iThrowDiceNum)}}, \
    {"SScBossHpChange", "packet_records", sizeof(SScBossHpChange), {FIELD(SScBossHpChange, iChangeHP), FIELD(SScBossHpChange, iBossHP), BOOL_FIELD(SScBossHpChange, bIsBossHeal)}}, \
    {"SScLevelUpPlayUpdate", "packet_records", sizeof(SScLevelUpPlayUpdate), {FIELD(SScLevelUpPlayUpdate, iSvrPNum), FIELD(SScLevelUpPlayUpdate, iLevel), BOOL_FIELD(SScLevelUpPlayUpdate, bIsLevelMax), FIELD(SScLevelUpPlayUpdate, stSkill), FIELD(SScLevelUpPlayUpdate, cLevelUpType)}}, \
    {"SScBossRewardTollUpdate", "packet_records", sizeof(SScBossRewardTollUpdate), {FIELD(SScBossRewardTollUpdate, fRatio)}}, \
    {"SScBossRewardBuffUpdate", "packet_records", sizeof(SScBossRewardBuffUpdate), {FIELD(SScBossRewardBuffUpdate, iAttackBuffValue)}}, \
    {"SCsBettingPinball", "packet_records", sizeof(SCsBettingPinball), {FIELD(SCsBettingPinball, iSvrPNum), FIELD(SCsBettingPinball, iHoleNum), FIELD(SCsBettingPinball, iBettingType), BOOL_FIELD(SCsBettingPinball, bTimeOut)}}, \
    {"SCsBettingPinballEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SScBossCounterDestroyStructUpdate", "packet_records", sizeof(SScBossCounterDestroyStructUpdate), {FIELD(SScBossCounterDestroyStructUpdate, iSvrPNum), FIELD(SScBossCounterDestroyStructUpdate, iRgnNum), FIELD(SScBossCounterDestroyStructUpdate, stStructInfo)}}, \
    {"SScBossCounterTollDecUpdate", "packet_records", sizeof(SScBossCounterDestroyStructUpdate), {FIELD(SScBossCounterDestroyStructUpdate, iSvrPNum), FIELD(SScBossCounterDestroyStructUpdate, iRgnNum), FIELD(SScBossCounterDestroyStructUpdate, stStructInfo)}}, \
    {"SScBossCounterSandHellUpdate", "packet_records", sizeof(SScBossCounterSandHellUpdate), {FIELD(SScBossCounterSandHellUpdate, iSvrPNum), FIELD(SScBossCounterSandHellUpdate, iRgnSandHell), FIELD(SScBossCounterSandHellUpdate, iRgnTop)}}, \
    {"SScBossCounterSandHellClear", "packet_records", sizeof(SScPlayerOnly), {FIELD(SScPlayerOnly, iSvrPNum)}}, \
    {"SScBettingMacauSelect", "packet_records", sizeof(SScPlayerOnly), {FIELD(SScPlayerOnly, iSvrPNum)}}, \
    {"SCsTakeOverDecideEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsPassMoneyEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsAskStructBuildEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsMovePlayerGate", "packet_records", sizeof(SCsUserAck), {FIELD(SCsUserAck, iUserNum)}}, \
    {"SCsMasicItemEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsMonopolyEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsBankruptcyEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsFestivalEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsBuildStructEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsBettingMacauSelect", "packet_records", sizeof(SCsBettingMacauSelect), {FIELD(SCsBettingMacauSelect, iSvrPNum), FIELD(SCsBettingMacauSelect, iBettingMoneyType)}}, \
    {"SCsWarningTurnFinishGame", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsWarningTurnLastTurn", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsWarningTurnThemeParkBlizzard", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SCsTurnStateIslandChargePayThrowDice", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SScGameNotify", "packet_records", sizeof(SScGameNotify), {FIELD(SScGameNotify, iSvrPNum), FIELD(SScGameNotify, iGameNotifyKind), FIELD(SScGameNotify, iGameNotifyExtra)}}, \
    {"SScSendGKState", "packet_records", sizeof(SScSendGKState), {FIELD(SScSendGKState, iSvrPNum), FIELD(SScSendGKState, stGKState)}}, \
    {"SCsUseDiceFunc", "packet_records", sizeof(SCsUseDiceFunc), {FIELD(SCsUseDiceFunc, iUserNum), FIELD(SCsUseDiceFunc, iDiceFuncKind)}}, \
    {"SScBettingMacau", "packet_records", sizeof(SScBettingMacau), {FIELD(SScBettingMacau, iSvrPNum), FIELD(SScBettingMacau, iBettingMoneyType), FIELD(SScBettingMacau, iOpenCard)}}, \
    {"SCsBettingMacau", "packet_records", sizeof(SCsBetting), {FIELD(SCsBetting, iUserNum), FIELD(SCsBetting, iBettingKind), FIELD(SCsBetting, iBettingMoneyType), BOOL_FIELD(SCsBetting, bUseFlag)}}, \
    {"SScBettingMacauResult", "packet_records", sizeof(SScBettingMacauResult), {FIELD(SScBettingMacauResult, iSvrPNum), BOOL_FIELD(SScBettingMacauResult, bSucceedFlag), BOOL_FIELD(SScBettingMacauResult, applyAbilityMacauWin), FIELD(SScBettingMacauResult, iOpenedCardNum), FIELD(SScBettingMacauResult, cBettingCount), FIELD(SScBettingMacauResult, iBettingMoneyType), FIELD(SScBettingMacauResult, iBettingKind), BOOL_FIELD(SScBettingMacauResult, bStopFlag), FIELD(SScBettingMacauResult, tGainMoney), FIELD(SScBettingMacauResult, stSkill)}}, \
    {"SCsBettingKangwon", "packet_records", sizeof(SCsBetting), {FIELD(SCsBetting, iUserNum), FIELD(SCsBetting, iBettingKind), FIELD(SCsBetting, iBettingMoneyType), BOOL_FIELD(SCsBetting, bUseFlag)}}, \
    {"SCsSelectTeam", "packet_records", sizeof(SCsSelectTeam), {FIELD(SCsSelectTeam, iUserNum), FIELD(SCsSelectTeam, cSelectTeamNo)}}, \
    {"SScSelectTeam", "packet_records", sizeof(SScSelectTeam), {FIELD(SScSelectTeam, cTeamFlag)}}, \
    {"SCsCreateGameChar", "packet_records", sizeof(SCsCreateGameChar), {FIELD(SCsCreateGameChar, iUserNum), FIELD(SCsCreateGameChar, itemInfoUID), FIELD(SCsCreateGameChar, szNickName)}}, \
    {"SCsReadyState", "packet_records", sizeof(SCsReadyState), {FIELD(SCsReadyState, iUserNum), FIELD(SCsReadyState, cReadyState)}}, \
    {"SScReadyState", "packet_records", sizeof(SScReadyState), {FIELD(SScReadyState, iSvrPNum), FIELD(SScReadyState, cReadyState)}}, \
    {"SScGameFinishWarnning", "packet_records", sizeof(SScGameFinishWarnning), {FIELD(SScGameFinishWarnning, iSvrPNum), FIELD(SScGameFinishWarnning, iRgnNum)}}, \
    {"SCsChangeSingleTeam", "packet_records", sizeof(SCsChangeSingleTeam), {FIELD(SCsChangeSingleTeam, iUserNum), FIELD(SCsChangeSingleTeam, cTeam)}}, \
    {"SCsBuyTarnelItem", "packet_records", sizeof(SCsBuyTarnelItem), {FIELD(SCsBuyTarnelItem, iUserNum), FIELD(SCsBuyTarnelItem, itemInfoUID), FIELD(SCsBuyTarnelItem, iBuyNum), BOOL_FIELD(SCsBuyTarnelItem, bSale), BOOL_FIELD(SCsBuyTarnelItem, bCoin), BOOL_FIELD(SCsBuyTarnelItem, bBargainPrice)}}, \
    {"SCsEquipTarnelItem", "packet_records", sizeof(SCsEquipTarnelItem), {FIELD(SCsEquipTarnelItem, iUserNum), FIELD(SCsEquipTarnelItem, itemType), FIELD(SCsEquipTarnelItem, ownedItemUID)}}, \
    {"SScAbilityDiscountEffect", "packet_records", sizeof(SScAbilityDiscountEffect), {FIELD(SScAbilityDiscountEffect, iSvrPNum), FIELD(SScAbilityDiscountEffect, iAbilityKind), FIELD(SScAbilityDiscountEffect, iAbilityPercent), FIELD(SScAbilityDiscountEffect, tDiscountMoney)}}, \
    {"SScBokbulbokCardOpen", "packet_records", sizeof(SScBokbulbokCardOpen), {FIELD(SScBokbulbokCardOpen, iSvrPNum), FIELD(SScBokbulbokCardOpen, iBokbulbokCardNO), FIELD(SScBokbulbokCardOpen, iBokbulbokTargetNo), TEXT_FIELD(SScBokbulbokCardOpen, cBokbulbokApplySvrPNum)}}, \
    {"SCsBokbulbokCardOk", "packet_records", sizeof(SCsUserAck), {FIELD(SCsUserAck, iUserNum)}}, \
    {"SScBokbulbokTargetMakeStart", "packet_records", sizeof(SScPlayerOnly), {FIELD(SScPlayerOnly, iSvrPNum)}}, \
    {"SCsBokbulbokTargetMakeOk", "packet_records", sizeof(SCsUserAck), {FIELD(SCsUserAck, iUserNum)}}, \
    {"SScBlackHoleChoose", "packet_records", sizeof(SScBlackHoleChoose), {FIELD(SScBlackHoleChoose, iSvrPNum), FIELD(SScBlackHoleChoose, iCrateType), FIELD(SScBlackHoleChoose, iWhiteHollPos), FIELD(SScBlackHoleChoose, stSkill)}}, \
    {"SCsBlackHoleChoose", "packet_records", sizeof(SCsRgnChoose), {FIELD(SCsRgnChoose, iUserNum), FIELD(SCsRgnChoose, iRgnNum), BOOL_FIELD(SCsRgnChoose, bUseFlag)}}, \
    {"SScBlackHoleCreate", "packet_records", sizeof(SScBlackHoleCreate), {FIELD(SScBlackHoleCreate, iWhiteHolePos), FIELD(SScBlackHoleCreate, iBlackHolePos)}}, \
    {"SScThemeparkParadeCarComeOut", "packet_records", sizeof(SScThemeparkParadeCarComeOut), {FIELD(SScThemeparkParadeCarComeOut, iBlockPos)}}, \
    {"SScThemeparkParadeCarMove", "packet_records", sizeof(SScThemeparkParadeCarComeOut), {FIELD(SScThemeparkParadeCarComeOut, iBlockPos)}}, \
    {"SScThemeparkGateSelect", "packet_records", sizeof(SScPlayerOnly), {FIELD(SScPlayerOnly, iSvrPNum)}}, \
    {"SCsThemeparkGateSelect", "packet_records", sizeof(SCsThemeparkGateSelect), {FIELD(SCsThemeparkGateSelect, iUserNum), FIELD(SCsThemeparkGateSelect, iBlockPos)}}, \
    {"SScThemeparkGateNoti", "packet_records", sizeof(SScThemeparkGateNoti), {FIELD(SScThemeparkGateNoti, iCurPos), FIELD(SScThemeparkGateNoti, iGatePos)}}, \
    {"SScPowerfulMagnetArrival", "packet_records", sizeof(SScPowerfulMagnetArrival), {FIELD(SScPowerfulMagnetArrival, btArrivalCount), FIELD(SScPowerfulMagnetArrival, iSrvPnum), FIELD(SScPowerfulMagnetArrival, stSkill), FIELD(SScPowerfulMagnetArrival, iActiveRgnNum), FIELD(SScPowerfulMagnetArrival, iMagnetRangeValue), FIELD(SScPowerfulMagnetArrival, iApplyPnum)}}, \
    {"SScSkillEffect", "packet_records", sizeof(SScSkillEffect), {FIELD(SScSkillEffect, iSvrPNum), FIELD(SScSkillEffect, stSkill), FIELD(SScSkillEffect, iTargetPNum), FIELD(SScSkillEffect, iTargetRgnNum), FIELD(SScSkillEffect, fDelaySec), FIELD(SScSkillEffect, iApplyValue)}}, \
    {"MoneyInfo", "packet_records", sizeof(MoneyInfo), {FIELD(MoneyInfo, iSvrPNum), FIELD(MoneyInfo, tPlayMoney)}}, \
    {"SScTotalPlayMoneyInfo", "packet_records", sizeof(SScTotalPlayMoneyInfo), {BOOL_FIELD(SScTotalPlayMoneyInfo, bIsDstHaveMoney), FIELD(SScTotalPlayMoneyInfo, iDstSvrPNum), FIELD(SScTotalPlayMoneyInfo, tDstTMoney), FIELD(SScTotalPlayMoneyInfo, tChangedPlayMoney), FIELD(SScTotalPlayMoneyInfo, iMoneyState), FIELD(SScTotalPlayMoneyInfo, fDelaySec), FIELD(SScTotalPlayMoneyInfo, stSkill), FIELD(SScTotalPlayMoneyInfo, iSkillSvrPNum)}}, \
    {"SScLandUpOrBuildUpChoice", "packet_records", sizeof(SScLandUpOrBuildUpChoice), {FIELD(SScLandUpOrBuildUpChoice, iSvrPNum), FIELD(SScLandUpOrBuildUpChoice, iLandUpRange), FIELD(SScLandUpOrBuildUpChoice, iBuildUpRange), FIELD(SScLandUpOrBuildUpChoice, iRemoteBuildWay), FIELD(SScLandUpOrBuildUpChoice, iLandUpPossible), FIELD(SScLandUpOrBuildUpChoice, iDiceDoubleFlag)}}, \
    {"SCsLandUpOrBuildUpChoice", "packet_records", sizeof(SCsLandUpOrBuildUpChoice), {FIELD(SCsLandUpOrBuildUpChoice, iSvrPNum), FIELD(SCsLandUpOrBuildUpChoice, iChoiceType)}}, \
    {"SScRgnPosChoice", "packet_records", sizeof(SScPlayerOnly), {FIELD(SScPlayerOnly, iSvrPNum)}}, \
    {"SCsRgnPosChoice", "packet_records", sizeof(SCsRgnPosChoice), {FIELD(SCsRgnPosChoice, iSvrPNum)}}, \
    {"SCsLandUpDownEffect", "packet_records", sizeof(SCsEffectDone), {FIELD(SCsEffectDone, iSvrPNum)}}, \
    {"SScChangeRule", "packet_records", sizeof(SScChangeRule), {FIELD(SScChangeRule, iSvrPNum), FIELD(SScChangeRule, iChangeRuleType)}}, \
    {"SScOriginalMovePos", "packet_records", sizeof(SScOriginalMovePos), {FIELD(SScOriginalMovePos, iSvrPNum), FIELD(SScOriginalMovePos, iMovePos)}}, \
    {"SScSendGameInfoTempleMap", "packet_records", sizeof(SScSendGameInfoTempleMap), {FIELD(SScSendGameInfoTempleMap, iLandUpPossible), FIELD(SScSendGameInfoTempleMap, iStartChangeOpen)}}, \
    {"SScMoveSpecialRgnChoice", "packet_records", sizeof(SScMoveSpecialRgnChoice), {FIELD(SScMoveSpecialRgnChoice, iGKNum), FIELD(SScMoveSpecialRgnChoice, iSvrPNum)}}, \
    {"SCsMoveSpecialRgnChoiseDone", "packet_records", sizeof(SCsRgnPosChoice), {FIELD(SCsRgnPosChoice, iSvrPNum), FIELD(SCsRgnPosChoice, iRgnNum)}}, \
    {"SScSkillGrowEffect", "packet_records", sizeof(SScSkillGrowEffect), {FIELD(SScSkillGrowEffect, iSvrPNum), FIELD(SScSkillGrowEffect, iSkillUID), FIELD(SScSkillGrowEffect, iCalValue), FIELD(SScSkillGrowEffect, nType), FIELD(SScSkillGrowEffect, nMaxSkillValue)}}, \
    {"stSKILL_FLAG_INFO", "packet_records", sizeof(stSKILL_FLAG_INFO), {FIELD(stSKILL_FLAG_INFO, cState), FIELD(stSKILL_FLAG_INFO, iSkillType), FIELD(stSKILL_FLAG_INFO, cInitType), FIELD(stSKILL_FLAG_INFO, iTargetPNum), FIELD(stSKILL_FLAG_INFO, iTargetRgnNum)}}, \
    {"SScStunBubbleTrapInfo", "packet_records", sizeof(SScStunBubbleTrapInfo), {FIELD(SScStunBubbleTrapInfo, iRgnNum), FIELD(SScStunBubbleTrapInfo, iSvrPNum), FIELD(SScStunBubbleTrapInfo, iTrapState)}}, \
    {"SScStunBubbleState", "packet_records", sizeof(SScStunBubbleState), {FIELD(SScStunBubbleState, iSvrPNum), FIELD(SScStunBubbleState, bIsStunState), FIELD(SScStunBubbleState, iRgnNum)}}, \
    {"SScShadowWantMove", "packet_records", sizeof(SScShadowWantMove), {FIELD(SScShadowWantMove, iSvrPNum), FIELD(SScShadowWantMove, iTargeRgnNum)}}, \
    {"SCsShadowWantMove", "packet_records", sizeof(SCsRgnPosChoice), {FIELD(SCsRgnPosChoice, iSvrPNum)}}, \
    {"SScRemoteTakeOver", "packet_records", sizeof(SScPlayerOnly), {FIELD(SScPlayerOnly, iSvrPNum)}}, \
    {"SCsRemoteTakeOver", "packet_records", sizeof(SCsRgnPosChoice), {FIELD(SCsRgnPosChoice, iSvrPNum), FIELD(SCsRgnPosChoice, iRgnNum), FIELD(SCsRgnPosChoice, bCancel)}}, \
    {"SScMapEventInfo", "packet_records", sizeof(SScMapEventInfo), {FIELD(SScMapEventInfo, iSvrPNum), FIELD(SScMapEventInfo, iSerialNum), FIELD(SScMapEventInfo, stMapEvent), FIELD(SScMapEventInfo, stCurrency_reward), FIELD(SScMapEventInfo, stStock_reward)}}, \
    {"SScGetEventGold", "packet_records", sizeof(SScGetEventGold), {FIELD(SScGetEventGold, iSvrPNum), FIELD(SScGetEventGold, iRgnNum), FIELD(SScGetEventGold, stCurrency_reward), FIELD(SScGetEventGold, stStock_reward)}}, \
    {"SScTravelMyLandMoveChoice", "packet_records", sizeof(SScPlayerOnly), {FIELD(SScPlayerOnly, iSvrPNum)}}, \
    {"SCsTravelMyLandMoveChoice", "packet_records", sizeof(SCsRgnPosChoice), {FIELD(SCsRgnPosChoice, iSvrPNum), FIELD(SCsRgnPosChoice, iRgnNum), FIELD(SCsRgnPosChoice, bCancel)}}, \
    {"SScLineWantMove", "packet_records", sizeof(SScLineWantMove), {FIELD(SScLineWantMove, iSvrPNum), FIELD(SScLineWantMove, bIsTravelSkillActive)}}, \
    {"SCsLineWantMove", "packet_records", sizeof(SCsRgnPosChoice), {FIELD(SCsRgnPosChoice, iSvrPNum)}}, \
    {"SScSpacialRgnMoveChoice", "packet_records", sizeof(SScPlayerOnly), {FIELD(SScPlayerOnly, iSvrPNum)}}, \
    {"SCsSpacialRgnMoveChoice", "packet_records", sizeof(SCsRgnPosChoice), {FIELD(SCsRgnPosChoice, iSvrPNum), FIELD(SCsRgnPosChoice, iRgnNum), FIELD(SCsRgnPosChoice, bCancel)}}, \
    {"IconInfo", "data_records", sizeof(_IconInfo), {FIELD(_IconInfo, kind), FIELD(_IconInfo, index), FIELD(_IconInfo, multiSceneName), FIELD(_IconInfo, stringIndex), FIELD(_IconInfo, formatIndex)}}, \
    {"DiceEffectInfo", "data_records", sizeof(DiceEffectInfo), {FIELD(DiceEffectInfo, itemInfoUID), FIELD(DiceEffectInfo, DiceThrowNormalSound), FIELD(DiceEffectInfo, DiceThrowTaleSound), FIELD(DiceEffectInfo, DiceThrowSound), FIELD(DiceEffectInfo, DiceEffectSpr), FIELD(DiceEffectInfo, FloorEffect1), FIELD(DiceEffectInfo, FloorEffect2), FIELD(DiceEffectInfo, AmbientEffect)}}, \
    {"DiceBook", "data_records", sizeof(_DiceBook), {FIELD(_DiceBook, itemInfoId), FIELD(_DiceBook, sequence), FIELD(_DiceBook, visible)}}, \
    {"CardPackSpr", "data_records", sizeof(_CardPackSpr), {FIELD(_CardPackSpr, cardPackIndex), FIELD(_CardPackSpr, cardPackBtn), FIELD(_CardPackSpr, cardPackBtnAni), FIELD(_CardPackSpr, cardPackOpen), FIELD(_CardPackSpr, cardPackOpenEffect), FIELD(_CardPackSpr, Grade), FIELD(_CardPackSpr, Title)}}, \
    {"CardPackCharAni", "data_records", sizeof(_CardPackCharAni), {FIELD(_CardPackCharAni, characterType), FIELD(_CardPackCharAni, characterAni)}}, \
    {"LuckyItemGachaSpr", "data_records", sizeof(_LuckyItemGachaSpr), {FIELD(_LuckyItemGachaSpr, skillStoreID), FIELD(_LuckyItemGachaSpr, effectType), FIELD(_LuckyItemGachaSpr, titleStringIndex), FIELD(_LuckyItemGachaSpr, effectMultiScene), FIELD(_LuckyItemGachaSpr, boxScene), FIELD(_LuckyItemGachaSpr, isSpecialGachaEffect)}}, \
    {"ClientPush", "data_records", sizeof(ClientPush), {FIELD(ClientPush, title)}}, \
    {"LoadingImageInfo", "data_records", sizeof(LoadingImageInfo), {FIELD(LoadingImageInfo, index), FIELD(LoadingImageInfo, spriteName), FIELD(LoadingImageInfo, multiSceneName), FIELD(LoadingImageInfo, probability), FIELD(LoadingImageInfo, minLv), FIELD(LoadingImageInfo, maxLv)}}, \
    {"EventBalloon", "data_records", sizeof(_EventBalloon), {FIELD(_EventBalloon, eventKind), FIELD(_EventBalloon, sceneName), FIELD(_EventBalloon, isEnable), FIELD(_EventBalloon, endTime)}}, \
    {"STORYMODE_AI_LEVELINFO", "data_records", sizeof(_STORYMODE_AI_LEVELINFO), {FIELD(_STORYMODE_AI_LEVELINFO, nIndex), FIELD(_STORYMODE_AI_LEVELINFO, nEquipInfoIndex), FIELD(_STORYMODE_AI_LEVELINFO, nStartMoney), FIELD(_STORYMODE_AI_LEVELINFO, nOwnLandIndex), FIELD(_STORYMODE_AI_LEVELINFO, nBuyResort), FIELD(_STORYMODE_AI_LEVELINFO, nBuyArea), FIELD(_STORYMODE_AI_LEVELINFO, nTakeoverArea), FIELD(_STORYMODE_AI_LEVELINFO, nBuildArea), FIELD(_STORYMODE_AI_LEVELINFO, nBuildLandMark), FIELD(_STORYMODE_AI_LEVELINFO, nWorldTourDest), FIELD(_STORYMODE_AI_LEVELINFO, nOlympicAuto), FIELD(_STORYMODE_AI_LEVELINFO, bStoreChanceCard), FIELD(_STORYMODE_AI_LEVELINFO, bEscapeIsland), FIELD(_STORYMODE_AI_LEVELINFO, nLoanCount), FIELD(_STORYMODE_AI_LEVELINFO, dumbass_kind), FIELD(_STORYMODE_AI_LEVELINFO, dumbass_startturn), FIELD(_STORYMODE_AI_LEVELINFO, dumbass_duration_turn), FIELD(_STORYMODE_AI_LEVELINFO, dumbass_turn), FIELD(_STORYMODE_AI_LEVELINFO, dumbass_beginpersent), FIELD(_STORYMODE_AI_LEVELINFO, dumbass_persent)}}, \
    {"STORYMODE_AI_EQUIPINFO", "data_records", sizeof(_STORYMODE_AI_EQUIPINFO), {FIELD(_STORYMODE_AI_EQUIPINFO, nEquipInfoIndex), FIELD(_STORYMODE_AI_EQUIPINFO, nCardNum), FIELD(_STORYMODE_AI_EQUIPINFO, strName), FIELD(_STORYMODE_AI_EQUIPINFO, nCardGrade), FIELD(_STORYMODE_AI_EQUIPINFO, nCardLevelInfo), FIELD(_STORYMODE_AI_EQUIPINFO, nDiceInfo), FIELD(_STORYMODE_AI_EQUIPINFO, nDiceInhancement), FIELD(_STORYMODE_AI_EQUIPINFO, nMagicItem1_Info), FIELD(_STORYMODE_AI_EQUIPINFO, nMagicItem1_Inhancement), FIELD(_STORYMODE_AI_EQUIPINFO, nMagicItem2_Info), FIELD(_STORYMODE_AI_EQUIPINFO, nMagicItem2_Inhancement), FIELD(_STORYMODE_AI_EQUIPINFO, nMagicItem3_Info), FIELD(_STORYMODE_AI_EQUIPINFO, nMagicItem3_Inhancement), FIELD(_STORYMODE_AI_EQUIPINFO, nMagicItem4_Info), FIELD(_STORYMODE_AI_EQUIPINFO, nMagicItem4_Inhancement)}}, \
    {"STORYMODE_AI_OWNLANDINFO", "data_records", sizeof(_STORYMODE_AI_OWNLANDINFO), {FIELD(_STORYMODE_AI_OWNLANDINFO, nOwnLandInfoIndex), FIELD(_STORYMODE_AI_OWNLANDINFO, nStructIndex)}}, \
    {"STORYMODE_SUBINFO", "data_records", sizeof(_STORYMODE_SUBINFO), {FIELD(_STORYMODE_SUBINFO, StoryModeIndex), FIELD(_STORYMODE_SUBINFO, GameMode), FIELD(_STORYMODE_SUBINFO, EpisodeIndex), FIELD(_STORYMODE_SUBINFO, MapKind), FIELD(_STORYMODE_SUBINFO, ModeIndex), FIELD(_STORYMODE_SUBINFO, MaxTurnCount), FIELD(_STORYMODE_SUBINFO, VisibleDiceGauge), FIELD(_STORYMODE_SUBINFO, UseTakeover), FIELD(_STORYMODE_SUBINFO, MatchAIControl), FIELD(_STORYMODE_SUBINFO, PlayerStartMoney), FIELD(_STORYMODE_SUBINFO, PlayerOwnLand), FIELD(_STORYMODE_SUBINFO, AIIndex1), FIELD(_STORYMODE_SUBINFO, AIIndex2), FIELD(_STORYMODE_SUBINFO, AIIndex3), FIELD(_STORYMODE_SUBINFO, OddEvenCount), FIELD(_STORYMODE_SUBINFO, DoubleProbability), FIELD(_STORYMODE_SUBINFO, AI_DoubleProbability), FIELD(_STORYMODE_SUBINFO, DiceControlProbability), FIELD(_STORYMODE_SUBINFO, StoryModeTitle), FIELD(_STORYMODE_SUBINFO, StoryModeSubstance), FIELD(_STORYMODE_SUBINFO, TargetAISprite), FIELD(_STORYMODE_SUBINFO, TargetAIMultiScene), FIELD(_STORYMODE_SUBINFO, EventIndex), FIELD(_STORYMODE_SUBINFO, WinConditionText)}}, \
    {"STORYMODE_EVENTINFO", "data_records", sizeof(_STORYMODE_EVENTINFO), {FIELD(_STORYMODE_EVENTINFO, nTriggerType), FIELD(_STORYMODE_EVENTINFO, nTriggerSubType), FIELD(_STORYMODE_EVENTINFO, nTriggerValue), FIELD(_STORYMODE_EVENTINFO, nActionTime), FIELD(_STORYMODE_EVENTINFO, nOccurEvent), FIELD(_STORYMODE_EVENTINFO, nOccurEventValue), FIELD(_STORYMODE_EVENTINFO, nEventReplay), FIELD(_STORYMODE_EVENTINFO, nEventContinue), FIELD(_STORYMODE_EVENTINFO, nEndCallEvent), FIELD(_STORYMODE_EVENTINFO, nGroupIndex)}}, \
    {"STORYMODE_DIALOGINFO", "data_records", sizeof(_STORYMODE_DIALOGINFO), {FIELD(_STORYMODE_DIALOGINFO, nDialogIndex), FIELD(_STORYMODE_DIALOGINFO, nDialogType)}}, \
    {"STORYMODE_MASKINFO", "data_records", sizeof(_STORYMODE_MASKINFO), {FIELD(_STORYMODE_MASKINFO, nMaskIndex)}}, \
    {"STORYMODE_RECOMMENDINFO", "data_records", sizeof(_STORYMODE_RECOMMENDINFO), {FIELD(_STORYMODE_RECOMMENDINFO, nGKTypeIndex), FIELD(_STORYMODE_RECOMMENDINFO, nMapKind)}}, \
    {"STORYMODE_MODEINFO", "data_records", sizeof(_STORYMODE_MODEINFO), {FIELD(_STORYMODE_MODEINFO, Index)}}, \
    {"STORYMODE_CHARGENUMBER", "data_records", sizeof(_STORYMODE_CHARGENUMBER), {FIELD(_STORYMODE_CHARGENUMBER, nIndex), FIELD(_STORYMODE_CHARGENUMBER, ntype), FIELD(_STORYMODE_CHARGENUMBER, nValue)}}, \
    {"RegionInfo", "data_records", sizeof(_RegionInfo), {FIELD(_RegionInfo, countryCode), FIELD(_RegionInfo, regionCode), FIELD(_RegionInfo, serverCode), FIELD(_RegionInfo, sceneName), FIELD(_RegionInfo, stringIndex)}}, \
    {"ServerInfo", "data_records", sizeof(_ServerInfo), {FIELD(_ServerInfo, serverCode), FIELD(_ServerInfo, serverName)}}, \
    {"LocaleInfo", "data_records", sizeof(_LocaleInfo), {FIELD(_LocaleInfo, languageCode)}}, \
    {"LanguageInfo", "data_records", sizeof(_LanguageInfo), {FIELD(_LanguageInfo, code), FIELD(_LanguageInfo, name), FIELD(_LanguageInfo, nationCode)}}, \
    {"CubeIndexRewardInfo", "data_records", sizeof(_CubeIndexRewardInfo), {FIELD(_CubeIndexRewardInfo, rewardIndex), FIELD(_CubeIndexRewardInfo, description1), FIELD(_CubeIndexRewardInfo, description2)}}, \
    {"GUIDECONTENTINFO", "data_records", sizeof(_GUIDECONTENTINFO), {FIELD(_GUIDECONTENTINFO, listFileName), FIELD(_GUIDECONTENTINFO, listMultiSceneName), FIELD(_GUIDECONTENTINFO, ImgFileName), FIELD(_GUIDECONTENTINFO, ImgSceneAniName), FIELD(_GUIDECONTENTINFO, title), FIELD(_GUIDECONTENTINFO, content)}}, \
    {"GuideMapInfo", "data_records", sizeof(_GuideMapInfo), {FIELD(_GuideMapInfo, nMapKind), FIELD(_GuideMapInfo, nMainGroupIdx), FIELD(_GuideMapInfo, nSubGroundIdx), FIELD(_GuideMapInfo, MainTitle), FIELD(_GuideMapInfo, PopupSpr), FIELD(_GuideMapInfo, PopupMultiScene), FIELD(_GuideMapInfo, ImageSpr), FIELD(_GuideMapInfo, ImageSceneName), FIELD(_GuideMapInfo, subTitle), FIELD(_GuideMapInfo, content), FIELD(_GuideMapInfo, BtnDefaultSpr), FIELD(_GuideMapInfo, BtnDefaultScene), FIELD(_GuideMapInfo, BtnSelectScene), FIELD(_GuideMapInfo, BtnString), FIELD(_GuideMapInfo, iTutorialIndex)}}, \
    {"GuideChestSub", "data_records", sizeof(GuideChestSub), {FIELD(GuideChestSub, itemSpr), FIELD(GuideChestSub, itemMultiScene), FIELD(GuideChestSub, itemTitle)}}, \
    {"GuideChestInfo", "data_records", sizeof(_GuideChestInfo), {FIELD(_GuideChestInfo, ranking), FIELD(_GuideChestInfo, mainTitleString), FIELD(_GuideChestInfo, event), FIELD(_GuideChestInfo, cubeID), FIELD(_GuideChestInfo, chestSpr), FIELD(_GuideChestInfo, chestMultiScene), FIELD(_GuideChestInfo, chestTitle), FIELD(_GuideChestInfo, getCardList), FIELD(_GuideChestInfo, getItemList)}}, \
    {"MissionInfo", "data_records", sizeof(_MissionInfo), {FIELD(_MissionInfo, type), FIELD(_MissionInfo, title), FIELD(_MissionInfo, content1), FIELD(_MissionInfo, content2), FIELD(_MissionInfo, flag), FIELD(_MissionInfo, movetype), FIELD(_MissionInfo, popupcontent), FIELD(_MissionInfo, limitlevel), FIELD(_MissionInfo, iconName), FIELD(_MissionInfo, bgName), FIELD(_MissionInfo, sortnum)}}, \
    {"CumulativeLoginTime", "data_records", sizeof(_CumulativeLoginTime), {FIELD(_CumulativeLoginTime, index), FIELD(_CumulativeLoginTime, rewardTimeMin), FIELD(_CumulativeLoginTime, itemUID), FIELD(_CumulativeLoginTime, mailContent), FIELD(_CumulativeLoginTime, nickName), FIELD(_CumulativeLoginTime, boxType)}}, \
    {"NPC_Status", "data_records", sizeof(_NPC_Status), {FIELD(_NPC_Status, itemUID), FIELD(_NPC_Status, itemDiceUID), FIELD(_NPC_Status, greeting)}}, \
    {"NPC_MentString", "data_records", sizeof(_NPC_MentString), {FIELD(_NPC_MentString, index), FIELD(_NPC_MentString, SendHeartMent), FIELD(_NPC_MentString, ListStringMent)}}, \
    {"IngameAlarm", "data_records", sizeof(_IngameAlarm), {FIELD(_IngameAlarm, index), FIELD(_IngameAlarm, multiScene), FIELD(_IngameAlarm, message)}}, \
    {"stFortuneCardData", "data_records", sizeof(_stFortuneCardData), {FIELD(_stFortuneCardData, iFortuneCardNum), FIELD(_stFortuneCardData, strSubjectKey), FIELD(_stFortuneCardData, strContentsKey)}}, \
    {"stPackageItem", "data_records", sizeof(_stPackageItem), {FIELD(_stPackageItem, id), FIELD(_stPackageItem, rewardId), FIELD(_stPackageItem, name), FIELD(_stPackageItem, description)}}, \
    {"stPackageItemReward", "data_records", sizeof(_stPackageItemReward), {FIELD(_stPackageItemReward, level), FIELD(_stPackageItemReward, rewardId)}}, \
    {"stPackageItemShow", "data_records", sizeof(_stPackageItemShow), {FIELD(_stPackageItemShow, level)}}, \
    {"stEventFileName", "data_records", sizeof(_stEventFileName), {FIELD(_stEventFileName, eventNo), FIELD(_stEventFileName, fileName), FIELD(_stEventFileName, loadFileName)}}, \
    {"stGachaBanner", "data_records", sizeof(_stGachaBanner), {FIELD(_stGachaBanner, id), FIELD(_stGachaBanner, sprFile), FIELD(_stGachaBanner, bg), FIELD(_stGachaBanner, sequence), FIELD(_stGachaBanner, visible), FIELD(_stGachaBanner, autoskipSec)}}, \
    {"stGachaItem", "data_records", sizeof(_stGachaItem), {FIELD(_stGachaItem, id), FIELD(_stGachaItem, grade), FIELD(_stGachaItem, bannerScene), FIELD(_stGachaItem, imageMultiScene), FIELD(_stGachaItem, btn1_name), FIELD(_stGachaItem, popup_string), FIELD(_stGachaItem, btn1_item), FIELD(_stGachaItem, animationLayer), FIELD(_stGachaItem, animationName), FIELD(_stGachaItem, animationText), FIELD(_stGachaItem, startTime), FIELD(_stGachaItem, endTime)}}, \
    {"stFirstBuyItem", "data_records", sizeof(stFirstBuyItem), {FIELD(stFirstBuyItem, itemID), FIELD(stFirstBuyItem, buyCount)}}, \
    {"MAPINFO_DATA", "data_records", sizeof(_MAPINFO_DATA), {FIELD(_MAPINFO_DATA, iMapKind), FIELD(_MAPINFO_DATA, strMapName), FIELD(_MAPINFO_DATA, strScrollMapSceneName), FIELD(_MAPINFO_DATA, strIconMapMultiSceneName), FIELD(_MAPINFO_DATA, strIconBalloonMapStringIndex), FIELD(_MAPINFO_DATA, strEscapeIslandCard), FIELD(_MAPINFO_DATA, strEscapeIslandCardScanaName), FIELD(_MAPINFO_DATA, strLandName), FIELD(_MAPINFO_DATA, strVillaName), FIELD(_MAPINFO_DATA, strBuildingName), FIELD(_MAPINFO_DATA, strHotelName), FIELD(_MAPINFO_DATA, strLandMarkName)}}, \
    {"TURNSTATE_TIPDATA", "data_records", sizeof(_TURNSTATE_TIPDATA), {FIELD(_TURNSTATE_TIPDATA, iTurnState), FIELD(_TURNSTATE_TIPDATA, iOutputTime), FIELD(_TURNSTATE_TIPDATA, iIsOutputThinkBox), FIELD(_TURNSTATE_TIPDATA, strThinkBoxString), FIELD(_TURNSTATE_TIPDATA, iAdviceOfRevoz), FIELD(_TURNSTATE_TIPDATA, strAdviceString), FIELD(_TURNSTATE_TIPDATA, iCenterTipTime), FIELD(_TURNSTATE_TIPDATA, strCenterTipTitle), FIELD(_TURNSTATE_TIPDATA, strCenterTipText)}}, \
    {"INGAME_NOTICE", "data_records", sizeof(_INGAME_NOTICE), {FIELD(_INGAME_NOTICE, iNoticeIndex), FIELD(_INGAME_NOTICE, iCancelType), FIELD(_INGAME_NOTICE, iAutoCloseTime), FIELD(_INGAME_NOTICE, iInBoardPopup), FIELD(_INGAME_NOTICE, iStoryModeStop), FIELD(_INGAME_NOTICE, strMultiSceneName), FIELD(_INGAME_NOTICE, strBgMultiSceneName)}}, \
    {"RGNINFO_CLIENT", "data_records", sizeof(_RGNINFO_CLIENT), {FIELD(_RGNINFO_CLIENT, iRgnNo), FIELD(_RGNINFO_CLIENT, strActivityMultiScene), FIELD(_RGNINFO_CLIENT, strBlockMultiScene), FIELD(_RGNINFO_CLIENT, strBlockNameScene), FIELD(_RGNINFO_CLIENT, iLandMarkIndex), FIELD(_RGNINFO_CLIENT, toll), FIELD(_RGNINFO_CLIENT, multiple), FIELD(_RGNINFO_CLIENT, strTitleBarColor), FIELD(_RGNINFO_CLIENT, strTitleClipName), FIELD(_RGNINFO_CLIENT, strMainSceneName), FIELD(_RGNINFO_CLIENT, strTitleText), FIELD(_RGNINFO_CLIENT, strContentText)}}, \
    {"EventNoticeString", "data_records", sizeof(EventNoticeString), {FIELD(EventNoticeString, eventKind), FIELD(EventNoticeString, lobbyVisible), FIELD(EventNoticeString, lobbyMScene), FIELD(EventNoticeString, lobbyIconFile), FIELD(EventNoticeString, lobbyIconScene), FIELD(EventNoticeString, lobbyTitle), FIELD(EventNoticeString, lobbyMessage), FIELD(EventNoticeString, resultVisible), FIELD(EventNoticeString, resultIconFile), FIELD(EventNoticeString, resultIconScene), FIELD(EventNoticeString, resultTitle), FIELD(EventNoticeString, resultMessage)}}, \
    {"DIALOGUE_ICON", "data_records", sizeof(DIALOGUE_ICON), {FIELD(DIALOGUE_ICON, iStockID), FIELD(DIALOGUE_ICON, spriteName), FIELD(DIALOGUE_ICON, multiSceneName)}}, \
    {"INGAMEGUIDE_POPUPINFO", "data_records", sizeof(INGAMEGUIDE_POPUPINFO), {FIELD(INGAMEGUIDE_POPUPINFO, mode), FIELD(INGAMEGUIDE_POPUPINFO, mapKind), FIELD(INGAMEGUIDE_POPUPINFO, type), FIELD(INGAMEGUIDE_POPUPINFO, showSeed), FIELD(INGAMEGUIDE_POPUPINFO, showLevel), FIELD(INGAMEGUIDE_POPUPINFO, showCount), FIELD(INGAMEGUIDE_POPUPINFO, showTime), FIELD(INGAMEGUIDE_POPUPINFO, sprFileName), FIELD(INGAMEGUIDE_POPUPINFO, image_team), FIELD(INGAMEGUIDE_POPUPINFO, bgimage_team), FIELD(INGAMEGUIDE_POPUPINFO, title_team), FIELD(INGAMEGUIDE_POPUPINFO, contents_team), FIELD(INGAMEGUIDE_POPUPINFO, image_Indanger), FIELD(INGAMEGUIDE_POPUPINFO, bgimage_Indanger), FIELD(INGAMEGUIDE_POPUPINFO, title_Indanger), FIELD(INGAMEGUIDE_POPUPINFO, contents_Indanger)}}, \
    {"OPTION_BTNINFO", "data_records", sizeof(OPTION_BTNINFO), {FIELD(OPTION_BTNINFO, index), FIELD(OPTION_BTNINFO, actionType), FIELD(OPTION_BTNINFO, text)}}, \
    {"PUZZLE_MAP_INFO", "data_records", sizeof(PUZZLE_MAP_INFO), {FIELD(PUZZLE_MAP_INFO, index), FIELD(PUZZLE_MAP_INFO, pcsCount), FIELD(PUZZLE_MAP_INFO, category), FIELD(PUZZLE_MAP_INFO, categoryName), FIELD(PUZZLE_MAP_INFO, name), FIELD(PUZZLE_MAP_INFO, fileName), FIELD(PUZZLE_MAP_INFO, MultiSceneName), FIELD(PUZZLE_MAP_INFO, difficulty), FIELD(PUZZLE_MAP_INFO, rewardUID_01), FIELD(PUZZLE_MAP_INFO, rewardUID_02), FIELD(PUZZLE_MAP_INFO, rewardUID_03), FIELD(PUZZLE_MAP_INFO, reward_sort)}}, \
    {"PUZZLE_PCS_INFO", "data_records", sizeof(PUZZLE_PCS_INFO), {FIELD(PUZZLE_PCS_INFO, index), FIELD(PUZZLE_PCS_INFO, mapIndex), FIELD(PUZZLE_PCS_INFO, position), FIELD(PUZZLE_PCS_INFO, grade), FIELD(PUZZLE_PCS_INFO, mileage), FIELD(PUZZLE_PCS_INFO, rewardUID_01), FIELD(PUZZLE_PCS_INFO, rewardUID_02), FIELD(PUZZLE_PCS_INFO, rewardUID_03)}}, \
    {"MULTIPLE_EFFECT_DATA", "data_records", sizeof(_MULTIPLE_EFFECT_DATA), {FIELD(_MULTIPLE_EFFECT_DATA, iMultiple), FIELD(_MULTIPLE_EFFECT_DATA, strFileName), FIELD(_MULTIPLE_EFFECT_DATA, strMultiSceneName)}}, \
    {"RECOMMEND_GUIDE_INFO_file", "data_records", sizeof(RECOMMEND_GUIDE_INFO_file), {FIELD(RECOMMEND_GUIDE_INFO_file, iTouchHide), FIELD(RECOMMEND_GUIDE_INFO_file, iStoryModeAutoCloseTime), FIELD(RECOMMEND_GUIDE_INFO_file, strContent), FIELD(RECOMMEND_GUIDE_INFO_file, iPlayCount), FIELD(RECOMMEND_GUIDE_INFO_file, strMapIndex), FIELD(RECOMMEND_GUIDE_INFO_file, iAutoCloseTime)}}, \
    {"RECOMMEND_UI_INFO", "data_records", sizeof(_RECOMMEND_UI_INFO), {FIELD(_RECOMMEND_UI_INFO, iIndex), FIELD(_RECOMMEND_UI_INFO, iMainType), FIELD(_RECOMMEND_UI_INFO, iSubType), FIELD(_RECOMMEND_UI_INFO, strControlName), FIELD(_RECOMMEND_UI_INFO, iStoryModeRecommendDelayTime)}}, \
    {"GAME_RESULT_POPUP", "data_records", sizeof(_GAME_RESULT_POPUP), {FIELD(_GAME_RESULT_POPUP, iIndex), FIELD(_GAME_RESULT_POPUP, iLevel)}}, \
    {"INVENTORY_GUIDE", "data_records", sizeof(_INVENTORY_GUIDE), {FIELD(_INVENTORY_GUIDE, displayOrder), FIELD(_INVENTORY_GUIDE, isShow), FIELD(_INVENTORY_GUIDE, itemType), FIELD(_INVENTORY_GUIDE, multiSceneTag), FIELD(_INVENTORY_GUIDE, multiSceneName), FIELD(_INVENTORY_GUIDE, movieUrlIndex)}}, \
    {"ESCAPEISLANDPOPUP_INFO", "data_records", sizeof(_ESCAPEISLANDPOPUP_INFO), {FIELD(_ESCAPEISLANDPOPUP_INFO, iMapKind), FIELD(_ESCAPEISLANDPOPUP_INFO, stringKey), FIELD(_ESCAPEISLANDPOPUP_INFO, strSceneName), FIELD(_ESCAPEISLANDPOPUP_INFO, strSceneNameDisable), FIELD(_ESCAPEISLANDPOPUP_INFO, strExpressStringKey)}}, \
    {"TEXTCONTROL_DATA", "data_records", sizeof(TEXTCONTROL_DATA), {FIELD(TEXTCONTROL_DATA, strTextControl), FIELD(TEXTCONTROL_DATA, strTextStringKey)}}, \
    {"MAPCHANGE_DATA", "data_records", sizeof(_MAPCHANGE_DATA), {FIELD(_MAPCHANGE_DATA, iPopupKind), FIELD(_MAPCHANGE_DATA, iSubKind), FIELD(_MAPCHANGE_DATA, iMapKind), FIELD(_MAPCHANGE_DATA, strImageControl), FIELD(_MAPCHANGE_DATA, strImageMultiScene)}}, \
    {"SKILLEFFECT_BUNDLE_DATA", "data_records", sizeof(SKILLEFFECT_BUNDLE_DATA), {FIELD(SKILLEFFECT_BUNDLE_DATA, iEffectPoint), FIELD(SKILLEFFECT_BUNDLE_DATA, iEffectType), FIELD(SKILLEFFECT_BUNDLE_DATA, iEffectTarget), FIELD(SKILLEFFECT_BUNDLE_DATA, iEffectIndex)}}, \
    {"SKILLEFFECT_BUNDLE", "data_records", sizeof(_SKILLEFFECT_BUNDLE), {FIELD(_SKILLEFFECT_BUNDLE, iSkillType), FIELD(_SKILLEFFECT_BUNDLE, stBundleData)}}, \
    {"SKILLEFFECT_DATA", "data_records", sizeof(_SKILLEFFECT_DATA), {FIELD(_SKILLEFFECT_DATA, iEffectObject), FIELD(_SKILLEFFECT_DATA, iEffectSubType), FIELD(_SKILLEFFECT_DATA, iEffectSubValue), FIELD(_SKILLEFFECT_DATA, iEffectDelayTime), FIELD(_SKILLEFFECT_DATA, iEffectAlignType), FIELD(_SKILLEFFECT_DATA, strSprFileName)}}, \
    {"CharacterData", "data_records", sizeof(_CharacterData), {FIELD(_CharacterData, kind), FIELD(_CharacterData, characterType), FIELD(_CharacterData, characterDesc), FIELD(_CharacterData, multiSceneAlbumType), FIELD(_CharacterData, characterCategory), FIELD(_CharacterData, tokenSprName), FIELD(_CharacterData, LobbySprName), FIELD(_CharacterData, GettingCardEffect), FIELD(_CharacterData, isShowList), FIELD(_CharacterData, HowToGetType), FIELD(_CharacterData, GainInformation), FIELD(_CharacterData, grade), FIELD(_CharacterData, availableObtainedArenaLv)}}, \
    {"CharacterBoardResource", "data_records", sizeof(_CharacterBoardResource), {FIELD(_CharacterBoardResource, index), FIELD(_CharacterBoardResource, minLv), FIELD(_CharacterBoardResource, maxLv), FIELD(_CharacterBoardResource, boardSceneName)}}, \
    {"CharacterRankBoardResource", "data_records", sizeof(_CharacterRankBoardResource), {FIELD(_CharacterRankBoardResource, index), FIELD(_CharacterRankBoardResource, startRank), FIELD(_CharacterRankBoardResource, startRankPro)}}, \
    {"stEmblemEffectResource", "data_records", sizeof(_stEmblemEffectResource), {FIELD(_stEmblemEffectResource, sprName), FIELD(_stEmblemEffectResource, frameEffect), FIELD(_stEmblemEffectResource, frontEffect), FIELD(_stEmblemEffectResource, backEffect), FIELD(_stEmblemEffectResource, displayPriority)}}, \
    {"TokenLevelSpriteInfo", "data_records", sizeof(TokenLevelSpriteInfo), {FIELD(TokenLevelSpriteInfo, tokenIndex), FIELD(TokenLevelSpriteInfo, minLevel), FIELD(TokenLevelSpriteInfo, tokenCardSprName), FIELD(TokenLevelSpriteInfo, tokenSprName)}}, \
    {"CharacterCardBg", "data_records", sizeof(_CharacterCardBg), {FIELD(_CharacterCardBg, background), FIELD(_CharacterCardBg, cardFrame), FIELD(_CharacterCardBg, cardEffectBack), FIELD(_CharacterCardBg, cardEffectFront)}}, \
    {"stCharacterEpisodeInfo", "data_records", sizeof(_stCharacterEpisodeInfo), {FIELD(_stCharacterEpisodeInfo, nIndex), FIELD(_stCharacterEpisodeInfo, charFileName), FIELD(_stCharacterEpisodeInfo, episodeTitle), FIELD(_stCharacterEpisodeInfo, episodeDescription), FIELD(_stCharacterEpisodeInfo, gameModeString), FIELD(_stCharacterEpisodeInfo, mapIcon), FIELD(_stCharacterEpisodeInfo, mapName), FIELD(_stCharacterEpisodeInfo, winIcon)}}, \
    {"stLUCKY_ITEM_CLIENT_INFO", "data_records", sizeof(stLUCKY_ITEM_CLIENT_INFO), {FIELD(stLUCKY_ITEM_CLIENT_INFO, itemUID), FIELD(stLUCKY_ITEM_CLIENT_INFO, cKeyBenefit), FIELD(stLUCKY_ITEM_CLIENT_INFO, iIconType), FIELD(stLUCKY_ITEM_CLIENT_INFO, cIconSceneName), FIELD(stLUCKY_ITEM_CLIENT_INFO, cIconExplain), FIELD(stLUCKY_ITEM_CLIENT_INFO, name), FIELD(stLUCKY_ITEM_CLIENT_INFO, summary), FIELD(stLUCKY_ITEM_CLIENT_INFO, descKey), FIELD(stLUCKY_ITEM_CLIENT_INFO, requireKey), FIELD(stLUCKY_ITEM_CLIENT_INFO, inGameEffectKey), FIELD(stLUCKY_ITEM_CLIENT_INFO, inGameEffectKey2), FIELD(stLUCKY_ITEM_CLIENT_INFO, inGameEffectStringKey), FIELD(stLUCKY_ITEM_CLIENT_INFO, display), FIELD(stLUCKY_ITEM_CLIENT_INFO, inGameEffectSound), FIELD(stLUCKY_ITEM_CLIENT_INFO, displayIndex), FIELD(stLUCKY_ITEM_CLIENT_INFO, shopShotcut), FIELD(stLUCKY_ITEM_CLIENT_INFO, HowtoGetType), FIELD(stLUCKY_ITEM_CLIENT_INFO, cGrowIconSceneName), FIELD(stLUCKY_ITEM_CLIENT_INFO, inGameGrowEffectTitleKey), FIELD(stLUCKY_ITEM_CLIENT_INFO, inGameGrowEffectContentKey)}}, \
    {"INGAME_PLAYGUIDE_DATA", "data_records", sizeof(_INGAME_PLAYGUIDE_DATA), {FIELD(_INGAME_PLAYGUIDE_DATA, iSeedType), FIELD(_INGAME_PLAYGUIDE_DATA, iMapKind), FIELD(_INGAME_PLAYGUIDE_DATA, iEasyBuildPopup)}}, \
    {"stCHANNEL_REWARD_BALLOON", "data_records", sizeof(stCHANNEL_REWARD_BALLOON), {FIELD(stCHANNEL_REWARD_BALLOON, iIndex), FIELD(stCHANNEL_REWARD_BALLOON, iChannelNo), FIELD(stCHANNEL_REWARD_BALLOON, cMagicCubeSprName), FIELD(stCHANNEL_REWARD_BALLOON, cMagicCubeSceneName), FIELD(stCHANNEL_REWARD_BALLOON, cRewardTypeSprName1), FIELD(stCHANNEL_REWARD_BALLOON, cRewardTypeSceneName1), FIELD(stCHANNEL_REWARD_BALLOON, iAmount1), FIELD(stCHANNEL_REWARD_BALLOON, cRewardTypeSprName2), FIELD(stCHANNEL_REWARD_BALLOON, cRewardTypeSceneName2), FIELD(stCHANNEL_REWARD_BALLOON, iAmount2Min), FIELD(stCHANNEL_REWARD_BALLOON, iAmount2Max)}}, \
    {"stTUTORIAL_IMAGE_POPUP_DATA", "data_records", sizeof(stTUTORIAL_IMAGE_POPUP_DATA), {FIELD(stTUTORIAL_IMAGE_POPUP_DATA, iGruoupIndex), FIELD(stTUTORIAL_IMAGE_POPUP_DATA, iTutorailIndex), FIELD(stTUTORIAL_IMAGE_POPUP_DATA, cLayoutSprName), FIELD(stTUTORIAL_IMAGE_POPUP_DATA, cLayoutMutilSceneName), FIELD(stTUTORIAL_IMAGE_POPUP_DATA, cImageSprName), FIELD(stTUTORIAL_IMAGE_POPUP_DATA, cImageMutilSceneName), FIELD(stTUTORIAL_IMAGE_POPUP_DATA, cTitlString), FIELD(stTUTORIAL_IMAGE_POPUP_DATA, cContentString)}}, \
    {"stTUTORIAL_CLIENT_DATA", "data_records", sizeof(stTUTORIAL_CLIENT_DATA), {FIELD(stTUTORIAL_CLIENT_DATA, iTutorailActiveKind)}}, \
    {"stGetCardEffectData", "data_records", sizeof(_stGetCardEffectData), {FIELD(_stGetCardEffectData, spriteFileName), FIELD(_stGetCardEffectData, openCardEffect), FIELD(_stGetCardEffectData, frontCardEffect), FIELD(_stGetCardEffectData, backCardEffect)}}, \
    {"stFAMILY_EMBLEM_DATA", "data_records", sizeof(stFAMILY_EMBLEM_DATA), {FIELD(stFAMILY_EMBLEM_DATA, type), FIELD(stFAMILY_EMBLEM_DATA, value), FIELD(stFAMILY_EMBLEM_DATA, multiSceneName), FIELD(stFAMILY_EMBLEM_DATA, category)}}, \
    {"stFAMILY_EMBLEM_LIST_DATA", "data_records", sizeof(stFAMILY_EMBLEM_LIST_DATA), {FIELD(stFAMILY_EMBLEM_LIST_DATA, order), FIELD(stFAMILY_EMBLEM_LIST_DATA, icon), FIELD(stFAMILY_EMBLEM_LIST_DATA, BG), FIELD(stFAMILY_EMBLEM_LIST_DATA, frame), FIELD(stFAMILY_EMBLEM_LIST_DATA, color)}}, \
    {"stFAMILY_MEMBERSHIP_CONTROL", "data_records", sizeof(stFAMILY_MEMBERSHIP_CONTROL), {FIELD(stFAMILY_MEMBERSHIP_CONTROL, group), FIELD(stFAMILY_MEMBERSHIP_CONTROL, permit), FIELD(stFAMILY_MEMBERSHIP_CONTROL, iconName)}}, \
    {"stFAMILY_MOVE_AREA", "data_records", sizeof(_stFAMILY_MOVE_AREA), {FIELD(_stFAMILY_MOVE_AREA, pointIndex), FIELD(_stFAMILY_MOVE_AREA, posX), FIELD(_stFAMILY_MOVE_AREA, posY)}}, \
    {"stFamilyGetChestKeyData", "data_records", sizeof(_stFamilyGetChestKeyData), {FIELD(_stFamilyGetChestKeyData, userCount), FIELD(_stFamilyGetChestKeyData, teamFlag), FIELD(_stFamilyGetChestKeyData, winConditionType), FIELD(_stFamilyGetChestKeyData, gettingCount)}}, \
    {"stFILECHANGE", "data_records", sizeof(_stFILECHANGE), {FIELD(_stFILECHANGE, cImageSpriteFileName), FIELD(_stFILECHANGE, cImageSpriteMutilSceneName)}}, \
    {"ITEM_INFO", "data_records", sizeof(_ITEM_INFO), {FIELD(_ITEM_INFO, itemInfoUID), FIELD(_ITEM_INFO, category), FIELD(_ITEM_INFO, itemType), FIELD(_ITEM_INFO, currencyType), FIELD(_ITEM_INFO, sellPrice), FIELD(_ITEM_INFO, limitLevel), FIELD(_ITEM_INFO, characterType), FIELD(_ITEM_INFO, randomBoxIndex), FIELD(_ITEM_INFO, displayOrder), FIELD(_ITEM_INFO, isSkin), FIELD(_ITEM_INFO, skillStoreIndex)}}, \
    {"CARD_ABILITY_TABLE_INFO", "data_records", sizeof(_CARD_ABILITY_TABLE_INFO), {FIELD(_CARD_ABILITY_TABLE_INFO, characterType), FIELD(_CARD_ABILITY_TABLE_INFO, nCardResetSellPriceRate)}}, \
    {"LEVELUP_COST_TABLE", "data_records", sizeof(_LEVELUP_COST_TABLE), {FIELD(_LEVELUP_COST_TABLE, nupgradeCount), FIELD(_LEVELUP_COST_TABLE, nupgradeGold)}}, \
    {"FIRST_CREATE_CARD_INFO", "data_records", sizeof(_FIRST_CREATE_CARD_INFO), {FIELD(_FIRST_CREATE_CARD_INFO, itemInfoUID)}}, \
    {"CHARACTER_CARD_SKIN", "data_records", sizeof(_CHARACTER_CARD_SKIN), {FIELD(_CHARACTER_CARD_SKIN, grade), FIELD(_CHARACTER_CARD_SKIN, characterType)}}, \
    {"CHARACTER_CARD_SKIN_PROBABILITY", "data_records", sizeof(_CHARACTER_CARD_SKIN_PROBABILITY), {FIELD(_CHARACTER_CARD_SKIN_PROBABILITY, nIndex)}}, \
    {"DICE_ENCHANT_INFO", "data_records", sizeof(_DICE_ENCHANT_INFO), {FIELD(_DICE_ENCHANT_INFO, resellPriceRate), FIELD(_DICE_ENCHANT_INFO, enchantPrice)}}, \
    {"SKIN_ABILITY_INFO", "data_records", sizeof(_SKIN_ABILITY_INFO), {FIELD(_SKIN_ABILITY_INFO, ability)}}, \
    {"CARDPACK_FIX_INFO", "data_records", sizeof(CARDPACK_FIX_INFO), {FIELD(CARDPACK_FIX_INFO, FixCharacterGroup), FIELD(CARDPACK_FIX_INFO, SelectCount)}}, \
    {"CHARACTERCARD_FIX_LIST", "data_records", sizeof(CHARACTERCARD_FIX_LIST), {FIELD(CHARACTERCARD_FIX_LIST, FixCharacter)}}, \
    {"SLEEPUSER_REWARD_INFO", "data_records", sizeof(_SLEEPUSER_REWARD_INFO), {FIELD_AS(_SLEEPUSER_REWARD_INFO, nThreshold, sleepDay), FIELD_AS(_SLEEPUSER_REWARD_INFO, nKind, backDay), FIELD(_SLEEPUSER_REWARD_INFO, currencyType), FIELD(_SLEEPUSER_REWARD_INFO, currencyValue), FIELD(_SLEEPUSER_REWARD_INFO, itemInfoUID1), FIELD(_SLEEPUSER_REWARD_INFO, itemInfoUID2), FIELD(_SLEEPUSER_REWARD_INFO, skillUID), FIELD(_SLEEPUSER_REWARD_INFO, popup_Index), FIELD(_SLEEPUSER_REWARD_INFO, nickName_Index), FIELD(_SLEEPUSER_REWARD_INFO, message_Index_Play), FIELD(_SLEEPUSER_REWARD_INFO, message_Index_Basic), FIELD(_SLEEPUSER_REWARD_INFO, boxType_Basic), FIELD(_SLEEPUSER_REWARD_INFO, rewardScene), FIELD_AS(_SLEEPUSER_REWARD_INFO, nActive, availability)}}, \
    {"ALLRANK_REWARD_INFO", "data_records", sizeof(_ALLRANK_REWARD_INFO), {FIELD(_ALLRANK_REWARD_INFO, nickName_Index), FIELD(_ALLRANK_REWARD_INFO, message_Index_Basic), FIELD(_ALLRANK_REWARD_INFO, boxType_Basic), FIELD(_ALLRANK_REWARD_INFO, ResetRatio), FIELD(_ALLRANK_REWARD_INFO, gradeShieldPoint), FIELD(_ALLRANK_REWARD_INFO, gradeDownSetScore), FIELD(_ALLRANK_REWARD_INFO, default_score), FIELD(_ALLRANK_REWARD_INFO, tierNameIndex)}}, \
    {"TutorialRewardInfo", "data_records", sizeof(TutorialRewardInfo), {FIELD(TutorialRewardInfo, tutorialUID), FIELD(TutorialRewardInfo, tutorialTitle), FIELD(TutorialRewardInfo, tutorialString), FIELD(TutorialRewardInfo, seelType), FIELD(TutorialRewardInfo, mapIndex), FIELD(TutorialRewardInfo, currencyType), FIELD(TutorialRewardInfo, currencyValue), FIELD(TutorialRewardInfo, rewardItem), FIELD(TutorialRewardInfo, rewardSendType), FIELD(TutorialRewardInfo, displayOrder), FIELD(TutorialRewardInfo, tutorialType), FIELD(TutorialRewardInfo, npcCardItemInfoUID), FIELD(TutorialRewardInfo, npcDiceItemInfoUID), FIELD(TutorialRewardInfo, nMinLv), FIELD(TutorialRewardInfo, nMaxLv)}}, \
    {"STORY_MODE_BASEINFO", "data_records", sizeof(STORY_MODE_BASEINFO), {FIELD(STORY_MODE_BASEINFO, StoryModeIndex), FIELD(STORY_MODE_BASEINFO, MapInfo), FIELD(STORY_MODE_BASEINFO, LimitLevel), FIELD(STORY_MODE_BASEINFO, Difficulty), FIELD(STORY_MODE_BASEINFO, NeedClearStoryMode), FIELD(STORY_MODE_BASEINFO, NeedWeekGroup), FIELD(STORY_MODE_BASEINFO, nTodayPlayCount), FIELD(STORY_MODE_BASEINFO, Seed_type), FIELD(STORY_MODE_BASEINFO, TeamMatch), FIELD(STORY_MODE_BASEINFO, RewardIndex), FIELD(STORY_MODE_BASEINFO, WinConditionType), FIELD(STORY_MODE_BASEINFO, WinConditionValue), FIELD(STORY_MODE_BASEINFO, nReqEquipCard), FIELD(STORY_MODE_BASEINFO, nEntryTermsindex)}}, \
    {"SPECIALSTAGE_ENTRYTEMS", "data_records", sizeof(SPECIALSTAGE_ENTRYTEMS), {FIELD(SPECIALSTAGE_ENTRYTEMS, nEntryTermsindex), FIELD(SPECIALSTAGE_ENTRYTEMS, nEnterCharIndex), FIELD(SPECIALSTAGE_ENTRYTEMS, nLimitCharLevel)}}, \
    {"STORY_MODE_BOX_PROBABILITY_RATIO", "data_records", sizeof(STORY_MODE_BOX_PROBABILITY_RATIO), {FIELD(STORY_MODE_BOX_PROBABILITY_RATIO, nIndex), FIELD(STORY_MODE_BOX_PROBABILITY_RATIO, nItemUID), FIELD(STORY_MODE_BOX_PROBABILITY_RATIO, nBoxResultRatio)}}, \
    {"STORY_MODE_BOX_PROBABILITY", "data_records", sizeof(STORY_MODE_BOX_PROBABILITY), {FIELD(STORY_MODE_BOX_PROBABILITY, nIndex), FIELD(STORY_MODE_BOX_PROBABILITY, nTotalRatio)}}, \
    {"NEW_COLLECTION_INFO", "data_records", sizeof(NEW_COLLECTION_INFO), {FIELD(NEW_COLLECTION_INFO, collectID)}}, \
    {"READYACTION_INFO", "data_records", sizeof(READYACTION_INFO), {FIELD(READYACTION_INFO, nAction_type)}}, \
    {"READACTION_MAPINFO", "data_records", sizeof(READACTION_MAPINFO), {FIELD(READACTION_MAPINFO, nIndex), FIELD(READACTION_MAPINFO, nCarnibal)}}, \
    {"stRANKINGPACKAGE", "data_records", sizeof(stRANKINGPACKAGE), {FIELD(stRANKINGPACKAGE, dataIndex), FIELD(stRANKINGPACKAGE, packageStockID), FIELD(stRANKINGPACKAGE, saleTime), FIELD(stRANKINGPACKAGE, termVersion), FIELD(stRANKINGPACKAGE, startDate), FIELD(stRANKINGPACKAGE, endDate)}}, \
    {"stFAMILYCHESTINFO", "data_records", sizeof(stFAMILYCHESTINFO), {FIELD(stFAMILYCHESTINFO, nGroupKey), FIELD(stFAMILYCHESTINFO, nChan_Chst_Level), FIELD(stFAMILYCHESTINFO, nTotal_Key_num), FIELD(stFAMILYCHESTINFO, nCube_Reward_ID)}}, \
    {"CUMLATIVE_LOGINTIME_TABLE", "data_records", sizeof(_CUMLATIVE_LOGINTIME_TABLE), {FIELD(_CUMLATIVE_LOGINTIME_TABLE, nIndex)}}, \
    {"ACHIEVEMENT_INFO", "data_records", sizeof(ACHIEVEMENT_INFO), {FIELD_AS(ACHIEVEMENT_INFO, nKind, kind), FIELD(ACHIEVEMENT_INFO, count), FIELD(ACHIEVEMENT_INFO, point), FIELD(ACHIEVEMENT_INFO, isoKey), FIELD(ACHIEVEMENT_INFO, aosKey)}}, \
    {"BANNER_PRICE_INFO", "data_records", sizeof(_BANNER_PRICE_INFO), {FIELD_AS(_BANNER_PRICE_INFO, nBannerId, nGroup), FIELD(_BANNER_PRICE_INFO, nBuyCount), FIELD(_BANNER_PRICE_INFO, nCurrencyType), FIELD(_BANNER_PRICE_INFO, nPrice)}}, \
    {"BANNER_STORE_INFO", "data_records", sizeof(_BANNER_STORE_INFO), {FIELD_AS(_BANNER_STORE_INFO, nStoreId, nBanner), FIELD(_BANNER_STORE_INFO, nBannerKind), FIELD(_BANNER_STORE_INFO, nBannerRateGroup)}}, \
    {"BANNER_RATE_INFO", "data_records", sizeof(_BANNER_RATE_INFO), {FIELD_AS(_BANNER_RATE_INFO, nBannerId, nGroup), FIELD(_BANNER_RATE_INFO, nLvMin), FIELD(_BANNER_RATE_INFO, nLvMax), FIELD(_BANNER_RATE_INFO, nGradeMin), FIELD(_BANNER_RATE_INFO, nGradeMax), FIELD(_BANNER_RATE_INFO, nItemUID), FIELD(_BANNER_RATE_INFO, nWeekDayRate), FIELD(_BANNER_RATE_INFO, nWeekEndRate), FIELD(_BANNER_RATE_INFO, nBannerPrice)}}, \
    {"CARD_UPGRADE_INFO", "data_records", sizeof(_CARD_UPGRADE_INFO), {FIELD(_CARD_UPGRADE_INFO, cardGrade), FIELD(_CARD_UPGRADE_INFO, cardLevel), FIELD(_CARD_UPGRADE_INFO, probAbilityIndex), FIELD(_CARD_UPGRADE_INFO, currencyType), FIELD(_CARD_UPGRADE_INFO, currencyValue), FIELD(_CARD_UPGRADE_INFO, resultGrade)}}, \
    {"ATTEND_REWARD_INFO", "data_records", sizeof(_ATTEND_REWARD_INFO), {FIELD_AS(_ATTEND_REWARD_INFO, nDay, attendIndex), FIELD_AS(_ATTEND_REWARD_INFO, nGroupId, groupId), FIELD_AS(_ATTEND_REWARD_INFO, nGroupDay, joinCount), FIELD(_ATTEND_REWARD_INFO, currencyType), FIELD(_ATTEND_REWARD_INFO, currencyValue), FIELD(_ATTEND_REWARD_INFO, resource), FIELD(_ATTEND_REWARD_INFO, stockID), FIELD(_ATTEND_REWARD_INFO, skillStoreID), FIELD(_ATTEND_REWARD_INFO, rewardMailNickName), FIELD(_ATTEND_REWARD_INFO, rewardMailCONTENT), FIELD(_ATTEND_REWARD_INFO, boxType)}}, \
    {"STORE_SORT", "data_records", sizeof(STORE_SORT), {FIELD(STORE_SORT, iCardType), FIELD(STORE_SORT, iCardSort), FIELD(STORE_SORT, iItemType), FIELD(STORE_SORT, iItemSort)}}, \
    {"AI_REWARD_INFO", "account_records", sizeof(_AI_REWARD_INFO), {FIELD(_AI_REWARD_INFO, nDifficulty), FIELD(_AI_REWARD_INFO, nReward)}}, \
    {"CUBE_TIME_INFO", "account_records", sizeof(_CUBE_TIME_INFO), {FIELD_AS(_CUBE_TIME_INFO, nKey, Index), FIELD_AS(_CUBE_TIME_INFO, nCubeId, cubuIndex), FIELD(_CUBE_TIME_INFO, openTime), FIELD(_CUBE_TIME_INFO, rewardGropuIndex), FIELD_AS(_CUBE_TIME_INFO, nFlag, BonusFlag), FIELD(_CUBE_TIME_INFO, rewardCount), FIELD(_CUBE_TIME_INFO, nCurrencyType), FIELD(_CUBE_TIME_INFO, nCurrencyValueMIN), FIELD(_CUBE_TIME_INFO, nCurrencyValueMAX), FIELD_AS(_CUBE_TIME_INFO, nAmount, percent)}}, \
    {"RANK_REWARD_INFO", "data_records", sizeof(_RANK_REWARD_INFO), {FIELD_AS(_RANK_REWARD_INFO, nLowRank, minFriend), FIELD_AS(_RANK_REWARD_INFO, nHighRank, maxFriend), FIELD_AS(_RANK_REWARD_INFO, nRankLimit, minRewardRank), FIELD_AS(_RANK_REWARD_INFO, nPercent, minRewardRank_Rate), FIELD(_RANK_REWARD_INFO, firstItemLimitScore), FIELD(_RANK_REWARD_INFO, fileName_First_UP), FIELD(_RANK_REWARD_INFO, fileName_First_DOWN), FIELD(_RANK_REWARD_INFO, otherItemUID), FIELD(_RANK_REWARD_INFO, nickName_Index), FIELD(_RANK_REWARD_INFO, message_Index_First_Item), FIELD(_RANK_REWARD_INFO, message_Index_First_Gold), FIELD(_RANK_REWARD_INFO, message_Index_Other), FIELD(_RANK_REWARD_INFO, message_Index_Basic), FIELD_AS(_RANK_REWARD_INFO, nFirstReward, boxType_First), FIELD_AS(_RANK_REWARD_INFO, nRangeReward, boxType_Other), FIELD(_RANK_REWARD_INFO, boxType_Basic)}}, \
    {"PLAY_REWARD_INFO", "data_records", sizeof(_PLAY_REWARD_INFO), {FIELD(_PLAY_REWARD_INFO, minPlay), FIELD(_PLAY_REWARD_INFO, maxPlay), FIELD(_PLAY_REWARD_INFO, minMoney), FIELD(_PLAY_REWARD_INFO, maxMoney), FIELD(_PLAY_REWARD_INFO, nickName_Index), FIELD(_PLAY_REWARD_INFO, message_Index_Basic), FIELD(_PLAY_REWARD_INFO, boxType_Basic)}}, \
    {"NEWPLAYER_REWARD_INFO", "data_records", sizeof(_NEWPLAYER_REWARD_INFO), {FIELD_AS(_NEWPLAYER_REWARD_INFO, nKey, userType), FIELD(_NEWPLAYER_REWARD_INFO, currencyType), FIELD(_NEWPLAYER_REWARD_INFO, currencyValue), FIELD(_NEWPLAYER_REWARD_INFO, itemInfoUID1), FIELD(_NEWPLAYER_REWARD_INFO, itemInfoUID2), FIELD(_NEWPLAYER_REWARD_INFO, skillStoreIndex), FIELD(_NEWPLAYER_REWARD_INFO, nickName_Index), FIELD(_NEWPLAYER_REWARD_INFO, message_Index_Play), FIELD(_NEWPLAYER_REWARD_INFO, message_Index_Basic), FIELD(_NEWPLAYER_REWARD_INFO, boxType_Basic)}}, \
    {"OLD_VERSION_REWARD", "data_records", sizeof(_OLD_VERSION_REWARD), {FIELD_AS(_OLD_VERSION_REWARD, nClientKind, nType), FIELD(_OLD_VERSION_REWARD, stockID), FIELD(_OLD_VERSION_REWARD, skillStoreID), FIELD(_OLD_VERSION_REWARD, rewardMailNickName), FIELD(_OLD_VERSION_REWARD, rewardMailCONTENT), FIELD(_OLD_VERSION_REWARD, boxType)}}, \
    {"stGAME_REWARD_ADD_FOR_ALBUM", "data_records", sizeof(_stGAME_REWARD_ADD_FOR_ALBUM), {FIELD(_stGAME_REWARD_ADD_FOR_ALBUM, nStockID), FIELD(_stGAME_REWARD_ADD_FOR_ALBUM, nNomal_rate), FIELD(_stGAME_REWARD_ADD_FOR_ALBUM, nCheck_Equip_Card_ID), FIELD(_stGAME_REWARD_ADD_FOR_ALBUM, nCheck_EQuip_Card_Level), FIELD(_stGAME_REWARD_ADD_FOR_ALBUM, nEquip_Card_rate), FIELD(_stGAME_REWARD_ADD_FOR_ALBUM, nCheck_Equip_Skill_ID), FIELD(_stGAME_REWARD_ADD_FOR_ALBUM, nEquip_Skill_rate), FIELD(_stGAME_REWARD_ADD_FOR_ALBUM, mailContent)}}, \
    {"INVITE_FRIEND_REWARD_INFO", "data_records", sizeof(_INVITE_FRIEND_REWARD_INFO), {FIELD(_INVITE_FRIEND_REWARD_INFO, minInviteFriend), FIELD(_INVITE_FRIEND_REWARD_INFO, rewardItemInfoUID), FIELD(_INVITE_FRIEND_REWARD_INFO, rewardCurrencyType), FIELD(_INVITE_FRIEND_REWARD_INFO, rewardCurrencyValue), FIELD(_INVITE_FRIEND_REWARD_INFO, nickName_Index), FIELD(_INVITE_FRIEND_REWARD_INFO, message_Index_Item), FIELD(_INVITE_FRIEND_REWARD_INFO, message_Index_Gold), FIELD(_INVITE_FRIEND_REWARD_INFO, boxType_Item), FIELD(_INVITE_FRIEND_REWARD_INFO, boxType_Gold)}}, \
    {"MILEAGEITEM", "data_records", sizeof(_MILEAGEITEM), {FIELD_AS(_MILEAGEITEM, nId, nID), FIELD(_MILEAGEITEM, nGradeMin), FIELD(_MILEAGEITEM, nGradeMax), FIELD(_MILEAGEITEM, nStockID), FIELD(_MILEAGEITEM, nDisplayNum), FIELD(_MILEAGEITEM, nBuyCount_for_day), FIELD(_MILEAGEITEM, nPriceTableID), FIELD(_MILEAGEITEM, Card_Multi_scene), FIELD(_MILEAGEITEM, Card_OutputInfo), FIELD(_MILEAGEITEM, nShopUsed)}}, \
    {"GROWTH_ITEM_BASE", "data_records", sizeof(GROWTH_ITEM_BASE), {FIELD_AS(GROWTH_ITEM_BASE, nId, nGrowth_item), FIELD(GROWTH_ITEM_BASE, nReward_Item), FIELD(GROWTH_ITEM_BASE, nickName), FIELD(GROWTH_ITEM_BASE, message)}}, \
    {"TICKET_GROW", "data_records", sizeof(_TICKET_GROW_DATA), {FIELD_AS(_TICKET_GROW_DATA, nTicketKind, iteminfoUID), FIELD(_TICKET_GROW_DATA, nsubscriptionDay), FIELD_AS(_TICKET_GROW_DATA, nGrade, nVipGrade), FIELD(_TICKET_GROW_DATA, ndailyGiveCoin), FIELD(_TICKET_GROW_DATA, nTicketRewardID), FIELD(_TICKET_GROW_DATA, nTicketRewardCount), FIELD(_TICKET_GROW_DATA, nBonusRPRate), FIELD(_TICKET_GROW_DATA, directOpenCUBESaleRate), FIELD(_TICKET_GROW_DATA, stshop_Dis), FIELD(_TICKET_GROW_DATA, stPopup_Dis1), FIELD(_TICKET_GROW_DATA, stPopup_Dis1_Name), FIELD(_TICKET_GROW_DATA, stPopup_Dis2), FIELD(_TICKET_GROW_DATA, stPopup_Dis2_Name), FIELD(_TICKET_GROW_DATA, stnickName_Index), FIELD(_TICKET_GROW_DATA, stduplication_index), FIELD(_TICKET_GROW_DATA, stmessage_Index), FIELD(_TICKET_GROW_DATA, nBoosterOddEven), FIELD(_TICKET_GROW_DATA, nBoosterPay), FIELD(_TICKET_GROW_DATA, nBoosterDouble), FIELD(_TICKET_GROW_DATA, nBannerStoreDiscount), FIELD(_TICKET_GROW_DATA, stVipSpr), FIELD(_TICKET_GROW_DATA, stVipMultiScence), FIELD(_TICKET_GROW_DATA, nLoanDiscount)}}, \
    {"stBUFF_SYSTEM_DATA_INFO", "data_records", sizeof(_BUFF_SYSTEM_DATA_INFO), {FIELD_AS(_BUFF_SYSTEM_DATA_INFO, nId, BuffCD), FIELD(_BUFF_SYSTEM_DATA_INFO, BuffName), FIELD(_BUFF_SYSTEM_DATA_INFO, BuffSlideName), FIELD(_BUFF_SYSTEM_DATA_INFO, BuffContent), FIELD(_BUFF_SYSTEM_DATA_INFO, BuffLevel), FIELD(_BUFF_SYSTEM_DATA_INFO, BuffEffectType), FIELD(_BUFF_SYSTEM_DATA_INFO, BuffValueType), FIELD(_BUFF_SYSTEM_DATA_INFO, BuffValue), FIELD(_BUFF_SYSTEM_DATA_INFO, BuffCount), FIELD(_BUFF_SYSTEM_DATA_INFO, BuffDurationTime), FIELD(_BUFF_SYSTEM_DATA_INFO, isBuy), FIELD(_BUFF_SYSTEM_DATA_INFO, nCurrencyType), FIELD(_BUFF_SYSTEM_DATA_INFO, nCurrencyValue), FIELD(_BUFF_SYSTEM_DATA_INFO, BuffIcon), FIELD(_BUFF_SYSTEM_DATA_INFO, GameResultBuffIcon)}}, \
    {"STORY_MODE_EP_REWARD", "data_records", sizeof(STORY_MODE_EP_REWARD), {FIELD_AS(STORY_MODE_EP_REWARD, nEpisodeId, nEpisodeNum), FIELD(STORY_MODE_EP_REWARD, EpisodeExplain), FIELD(STORY_MODE_EP_REWARD, nStarReward), FIELD(STORY_MODE_EP_REWARD, nItemInfoUID), FIELD(STORY_MODE_EP_REWARD, Gift_SendName), FIELD(STORY_MODE_EP_REWARD, Gift_Substance), FIELD(STORY_MODE_EP_REWARD, GiftBoxType)}}, \
    {"READYACTION_MATCHINFO", "data_records", sizeof(READYACTION_MATCHINFO), {FIELD_AS(READYACTION_MATCHINFO, nKey1, nSeedType), FIELD_AS(READYACTION_MATCHINFO, nKey2, nMapKind), FIELD(READYACTION_MATCHINFO, nMinLevel), FIELD(READYACTION_MATCHINFO, nMaxLevel), FIELD_AS(READYACTION_MATCHINFO, nKey3, nIndex), FIELD(READYACTION_MATCHINFO, nAiType), FIELD_AS(READYACTION_MATCHINFO, nControlId, nPlay_Control), FIELD(READYACTION_MATCHINFO, nAI_Cntrol), FIELD(READYACTION_MATCHINFO, nMapInfo)}}, \
    {"AI_SP_POINT_INFO", "data_records", sizeof(_AI_SP_POINT), {FIELD_AS(_AI_SP_POINT, nCheck, i64ai_Index), FIELD(_AI_SP_POINT, nRate), FIELD(_AI_SP_POINT, AI_Name)}}, \
    {"STORYMODE_ARROWRECOM", "data_records", sizeof(_STORYMODE_ARROWRECOM), {FIELD_AS(_STORYMODE_ARROWRECOM, nIndex, nStoryModeIndex), FIELD(_STORYMODE_ARROWRECOM, nDiceButton), FIELD(_STORYMODE_ARROWRECOM, nBuyCityPopup), FIELD(_STORYMODE_ARROWRECOM, nLandmarkPopup), FIELD(_STORYMODE_ARROWRECOM, nTakeoverPopup)}}, \
    {"STORYMODE_LOSETIPTEXT", "data_records", sizeof(_STORYMODE_LOSETIPTEXT), {FIELD_AS(_STORYMODE_LOSETIPTEXT, nIndex, nFinishType), FIELD(_STORYMODE_LOSETIPTEXT, strImageMultiScene), FIELD(_STORYMODE_LOSETIPTEXT, strTitleText), FIELD(_STORYMODE_LOSETIPTEXT, strCauseText), FIELD(_STORYMODE_LOSETIPTEXT, strConquestText1), FIELD(_STORYMODE_LOSETIPTEXT, strConquestText2)}}, \
    {"STORYMODE_VISIBLEREWARD", "data_records", sizeof(_STORYMODE_VISIBLEREWARD), {FIELD_AS(_STORYMODE_VISIBLEREWARD, stage, nStageIndex), FIELD(_STORYMODE_VISIBLEREWARD, bVisible), FIELD(_STORYMODE_VISIBLEREWARD, iInGameTutorialNotice)}}, \
    {"stFAMILY_DONATE_ONETIME_ITEM", "data_records", sizeof(stFAMILY_DONATE_ONETIME_ITEM), {FIELD_AS(stFAMILY_DONATE_ONETIME_ITEM, nKey1, DonateType), FIELD_AS(stFAMILY_DONATE_ONETIME_ITEM, nKey2, ItemGrade), FIELD(stFAMILY_DONATE_ONETIME_ITEM, DonatePoint), FIELD(stFAMILY_DONATE_ONETIME_ITEM, RewardType), FIELD(stFAMILY_DONATE_ONETIME_ITEM, RewardValue)}}, \
    {"stMISSION", "data_records", sizeof(_MISSION), {FIELD_AS(_MISSION, nMissionId, MissionCD), FIELD(_MISSION, MissionType), FIELD(_MISSION, MissionCategory), FIELD(_MISSION, QuiescenseType), FIELD(_MISSION, ActiveFromDT), FIELD(_MISSION, ActiveToDT), FIELD(_MISSION, TabDisplayOrder), FIELD(_MISSION, TabMultiName), FIELD(_MISSION, MissionTitle), FIELD(_MISSION, TipMessage), FIELD(_MISSION, RewardInfoOrder), FIELD(_MISSION, RewardInfoName), FIELD(_MISSION, missionRewardFile), FIELD(_MISSION, missionRewardMScene)}}, \
    {"stMISSION_ITEM", "data_records", sizeof(_MISSION_ITEM), {FIELD_AS(_MISSION_ITEM, nMissionCode, MissionCD), FIELD_AS(_MISSION_ITEM, cStep, DayNo), FIELD_AS(_MISSION_ITEM, cSubStep, SeqNo), FIELD(_MISSION_ITEM, MissionTitle), FIELD(_MISSION_ITEM, GotoSceneNo), FIELD(_MISSION_ITEM, moveTab), FIELD(_MISSION_ITEM, moveSubTab), FIELD(_MISSION_ITEM, moveGuide), FIELD(_MISSION_ITEM, moveGuideSub), FIELD(_MISSION_ITEM, HelpTitle), FIELD(_MISSION_ITEM, HelpContent), FIELD(_MISSION_ITEM, MissionSubKind), FIELD(_MISSION_ITEM, AchieveCount), FIELD(_MISSION_ITEM, RewardGroupCD)}}, \
    {"CHARACTER_COLLECTION_DATA", "data_records", sizeof(_CHARACTER_COLLECTION_DATA), {FIELD_AS(_CHARACTER_COLLECTION_DATA, nId, groupIndex), FIELD(_CHARACTER_COLLECTION_DATA, charStockId), FIELD(_CHARACTER_COLLECTION_DATA, nSkillUID)}},

// Listed members the headers do not declare yet (bound once their classes declare them).
#define ORVITH_HEADER_LACKS \
    "ATTEND_REWARD_INFO.IsReward", \
    "USER_OPTION.eBookmarkFriendOption_none", \
    "USER_OPTION.eBookmarkFriendOption_reject", \
    "USER_OPTION.eBookmarkFriendOption_withdrawal", \
    "USER_OPTION.eBookmarkFriendOption_MAX", \
    "USER_OPTION.eCoppa_none", \
    "USER_OPTION.eCoppa_noneCheck", \
    "USER_OPTION.eCoppa_uner13", \
    "USER_OPTION.eCoppa_over13", \
    "OWNED_SKILL_INFO.clear", \
    "LOAD_VIP_INFO.Reset", \
    "LOAD_VIP.Reset", \
    "LOAD_VIP.IsVIP", \
    "strNationPlayerInfo.copy", \
    "stFameInfo_Nation.clear", \
    "stFameInfo_Nation.GetKey", \
    "stFameInfo_Week.clear", \
    "CardDictionary.SCENE_INDEX_GOLD", \
    "CardDictionary.SCENE_INDEX_RP", \
    "CardDictionary.SCENE_INDEX_EXP", \
    "CardDictionary.SCENE_INDEX_DICE", \
    "CardDictionary.SCENE_INDEX_SKILL", \
    "CardDictionary.SCENE_INDEX_STARTMONEY", \
    "stNewCollection.GetKey", \
    "SKILL_CARD_SKIN.GetKey", \
    "HIDDEN_CARD_GKPRO.PT_NONE", \
    "HIDDEN_CARD_GKPRO.PT_CARD", \
    "HIDDEN_CARD_GKPRO.PT_MULTI", \
    "HIDDEN_CARD_GKPRO.PT_PERCENT", \
    "ACTIVE_SKILL_INFO.Set", \
    "ACTIVE_SKILL_INFO.SetType", \
    "ACTIVE_SKILL_INFO.SetLimitCount", \
    "ACTIVE_SKILL_INFO.SetLandMarkIndex", \
    "stSKILL_FLAG_INFO.Init", \
    "SScStunBubbleTrapInfo.Init", \
    "SScStunBubbleTrapInfo.Set", \
    "LoadingImageInfo.isValid", \
    "stGachaBanner.getKey", \
    "stGachaItem.getKey", \
    "stEmblemEffectResource.Character", \
    "stEmblemEffectResource.Item", \
    "stFAMILY_EMBLEM_DATA.TYPE_MARK", \
    "stFAMILY_EMBLEM_DATA.TYPE_BG", \
    "stFAMILY_EMBLEM_DATA.TYPE_FRAME", \
    "NEW_COLLECTION_INFO.GetOnOff", \
    "ALLRANK_REWARD_INFO.ChannelRankingshieldPrice", \
    "ALLRANK_REWARD_INFO.InitializationLimitPoint", \
    "ALLRANK_REWARD_INFO.currencyType", \
    "ALLRANK_REWARD_INFO.currencyValue", \
    "ALLRANK_REWARD_INFO.emblem", \
    "ALLRANK_REWARD_INFO.grade", \
    "ALLRANK_REWARD_INFO.gradeNameIndex", \
    "ALLRANK_REWARD_INFO.itemInfoUID1", \
    "ALLRANK_REWARD_INFO.itemInfoUID2", \
    "ALLRANK_REWARD_INFO.minRank", \
    "ALLRANK_REWARD_INFO.tier", \
    "CARDPACK_FIX_INFO.FixNum", \
    "CARDPACK_FIX_INFO.FixRateIndex", \
    "CARDPACK_FIX_INFO.ItemListID", \
    "CARDPACK_FIX_INFO.OnOffType", \
    "CARD_ABILITY_TABLE_INFO.nCardResetLimitLevel", \
    "CARD_ABILITY_TABLE_INFO.nCharacterGrade", \
    "CARD_ABILITY_TABLE_INFO.nCharacterResourceIdx", \
    "CARD_ABILITY_TABLE_INFO.nGrowthTypeTableIdx", \
    "CARD_ABILITY_TABLE_INFO.nMaxUpgradeLevel", \
    "CARD_ABILITY_TABLE_INFO.nUpgradeTableIdx", \
    "CHARACTERCARD_FIX_LIST.CalcRate", \
    "CHARACTERCARD_FIX_LIST.GroupIndex", \
    "CHARACTERCARD_FIX_LIST.MaxSelectReward", \
    "CHARACTERCARD_FIX_LIST.MinSelectReward", \
    "CHARACTERCARD_FIX_LIST.Rate", \
    "CHARACTERCARD_FIX_LIST.itemKind", \
    "CHARACTER_CARD_SKIN.cardSkinType", \
    "CHARACTER_CARD_SKIN.nNew", \
    "CHARACTER_CARD_SKIN.nUp", \
    "CHARACTER_CARD_SKIN.rate", \
    "CHARACTER_CARD_SKIN.tokenListView", \
    "CHARACTER_CARD_SKIN_PROBABILITY.cardSkinType", \
    "CHARACTER_CARD_SKIN_PROBABILITY.countRandom", \
    "CHARACTER_CARD_SKIN_PROBABILITY.gradeCount", \
    "CHARACTER_CARD_SKIN_PROBABILITY.posibilityRandom", \
    "CUMLATIVE_LOGINTIME_TABLE.nBoxType", \
    "CUMLATIVE_LOGINTIME_TABLE.nItemUID", \
    "CUMLATIVE_LOGINTIME_TABLE.nRewardTime_m", \
    "CUMLATIVE_LOGINTIME_TABLE.rewardMailCONTENT", \
    "CUMLATIVE_LOGINTIME_TABLE.rewardMailNickName", \
    "CharacterCardBg.grade", \
    "CharacterData.displayOrder", \
    "CharacterData.number", \
    "CharacterRankBoardResource.boardSceneName", \
    "ClientPush.addBadge", \
    "ClientPush.cancelNightTime", \
    "ClientPush.enable", \
    "ClientPush.message", \
    "ClientPush.pushID", \
    "CubeIndexRewardInfo.reward", \
    "DICE_ENCHANT_INFO.abilityFileIndex", \
    "DICE_ENCHANT_INFO.itemInfoUID", \
    "DICE_ENCHANT_INFO.resellPrice", \
    "DICE_ENCHANT_INFO.resellPriceRateUpgrade", \
    "DiceEffectInfo.DiceBoundNormalSound1", \
    "DiceEffectInfo.DiceBoundNormalSound2", \
    "DiceEffectInfo.DiceBoundNormalSound3", \
    "DiceEffectInfo.DiceBoundNormalSound4", \
    "DiceEffectInfo.DiceBoundSound1", \
    "DiceEffectInfo.DiceBoundSound2", \
    "DiceEffectInfo.DiceBoundSound3", \
    "DiceEffectInfo.DiceBoundSound4", \
    "DiceEffectInfo.DiceBoundTaleSound1", \
    "DiceEffectInfo.DiceBoundTaleSound2", \
    "DiceEffectInfo.DiceBoundTaleSound3", \
    "DiceEffectInfo.DiceBoundTaleSound4", \
    "DiceEffectInfo.FirstBounceOpacity", \
    "DiceEffectInfo.FloorEffect1_Depth", \
    "DiceEffectInfo.FloorEffect2_Depth", \
    "DiceEffectInfo.SecondBounceOpacity", \
    "DiceEffectInfo.TailEffOpacity", \
    "DiceEffectInfo.TailEffQuantityMax", \
    "DiceEffectInfo.TailEffQuantityNormal", \
    "EventNoticeString.resultMScene", \
    "FIRST_CREATE_CARD_INFO.cardCount", \
    "FIRST_CREATE_CARD_INFO.characterType", \
    "FIRST_CREATE_CARD_INFO.chardesc", \
    "FIRST_CREATE_CARD_INFO.charname", \
    "FIRST_CREATE_CARD_INFO.clientgrade", \
    "FIRST_CREATE_CARD_INFO.itemInfoUID_Dice", \
    "FIRST_CREATE_CARD_INFO.language", \
    "GAMEOVERRESULT.FinishType", \
    "GAMEOVERRESULT.iLeftTime", \
    "GAMEOVERRESULT.iLeftTurn", \
    "GAMEOVERRESULT.tTotMacauLooseMoney", \
    "GAMEOVERRESULT.tTotMacauWinMoney", \
    "GAMEOVERRESULT.tTotWithDrawKind", \
    "GAMEOVERRESULT.tWinTotGainMoney", \
    "GAMEOVERUSERINFO.MyRank", \
    "GAMEOVERUSERINFO.NickName", \
    "GAMEOVERUSERINFO.ServPNum", \
    "GAMEOVERUSERINFO.bookmarkFriendOption", \
    "GAMEOVERUSERINFO.cRookieWinKind", \
    "GAMEOVERUSERINFO.cTeamNo", \
    "GAMEOVERUSERINFO.eventInfo", \
    "GAMEOVERUSERINFO.event_count", \
    "GAMEOVERUSERINFO.getFriendPlayRPBonus", \
    "GAMEOVERUSERINFO.getRankScore", \
    "GAMEOVERUSERINFO.getRankScoreBonus", \
    "GAMEOVERUSERINFO.getRankScoreBooster", \
    "GAMEOVERUSERINFO.getSubScriptionBonusRP", \
    "GAMEOVERUSERINFO.getTotalGold", \
    "GAMEOVERUSERINFO.getUserExpEvent", \
    "GAMEOVERUSERINFO.getUserGold", \
    "GAMEOVERUSERINFO.getUserGoldBooster", \
    "GAMEOVERUSERINFO.getUserGoldEvent", \
    "GAMEOVERUSERINFO.getUserGoldTeam", \
    "GAMEOVERUSERINFO.getUserGoldVessaryVIP", \
    "GAMEOVERUSERINFO.getUserNationPlayerGold", \
    "GAMEOVERUSERINFO.getUserNationRankingGold", \
    "GAMEOVERUSERINFO.getUserRPEvent", \
    "GAMEOVERUSERINFO.getUserSkillGoldBooster", \
    "GAMEOVERUSERINFO.iDayLooseNum", \
    "GAMEOVERUSERINFO.iDayWinNum", \
    "GAMEOVERUSERINFO.iFriendRankShield", \
    "GAMEOVERUSERINFO.iGradeShieldLeftCount", \
    "GAMEOVERUSERINFO.iGradeShieldScore", \
    "GAMEOVERUSERINFO.iLooseNum", \
    "GAMEOVERUSERINFO.iMulti_Play_Lose_Accumulate_Count", \
    "GAMEOVERUSERINFO.iPopularPointInGame", \
    "GAMEOVERUSERINFO.iRankScoreShield", \
    "GAMEOVERUSERINFO.iTeamLooseNum", \
    "GAMEOVERUSERINFO.iTeamWinNum", \
    "GAMEOVERUSERINFO.iWeeklyPopularPoint", \
    "GAMEOVERUSERINFO.iWinNum", \
    "GAMEOVERUSERINFO.loseConsecutiveReward", \
    "GAMEOVERUSERINFO.nDBConnectID", \
    "GAMEOVERUSERINFO.sh3MonopolyPoint", \
    "GAMEOVERUSERINFO.shAllTourPoint", \
    "GAMEOVERUSERINFO.shLineMonopolyPoint", \
    "GAMEOVERUSERINFO.shWinPoint", \
    "GAMEOVERUSERINFO.snsType", \
    "GAMEOVERUSERINFO.stCharInfo", \
    "GAMEOVERUSERINFO.stCurrency_reward", \
    "GAMEOVERUSERINFO.stPs", \
    "GAMEOVERUSERINFO.stSkillCPBooster", \
    "GAMEOVERUSERINFO.stSkillGoldBooster", \
    "GAMEOVERUSERINFO.stSkillProtectWin", \
    "GAMEOVERUSERINFO.stStock_reward", \
    "GAMEOVERUSERINFO.tCharge", \
    "GAMEOVERUSERINFO.tGetUserMoney", \
    "GAMEOVERUSERINFO.tLooseUserMoney", \
    "GAMEOVERUSERINFO.tMacauLooseMoney", \
    "GAMEOVERUSERINFO.tMacauWinMoney", \
    "GAMEOVERUSERINFO.tUserMoney", \
    "GAMEOVERUSERINFO.tVipInvestMoney", \
    "GAMEOVERUSERINFO.tVipProfitMoney", \
    "GAMEOVERUSERINFO.tVipSupportMoney", \
    "GAMEOVERUSERINFO.tWithDrawKind", \
    "GAMEOVERUSERINFO.vessaryVIPBonusRate", \
    "GAMEOVERUSERINFO.weekRankScore", \
    "GUIDECONTENTINFO.subGroupID", \
    "GuideChestInfo.item", \
    "HAVE_SKILL_INFO.growApplyTurn", \
    "HAVE_SKILL_INFO.growSkillType", \
    "HAVE_SKILL_INFO.growValue", \
    "HAVE_SKILL_INFO.iEhchantNum", \
    "HAVE_SKILL_INFO.iMaxEnchantNum", \
    "HAVE_SKILL_INFO.iSkillDualInfo", \
    "HAVE_SKILL_INFO.iSkillGroupIdx", \
    "HAVE_SKILL_INFO.iStartEnchantNum", \
    "HAVE_SKILL_INFO.iType", \
    "HAVE_SKILL_INFO.iValue", \
    "HAVE_SKILL_INFO.skillUID", \
    "HAVE_SKILL_INFO.skillactivecount_Max", \
    "HAVE_SKILL_INFO.skillactivecount_Min", \
    "INVENTORY_GUIDE.fileName", \
    "INVENTORY_GUIDE.index", \
    "ITEM_INFO.IsAlternativeShop", \
    "ITEM_INFO.Min_upgrade_level", \
    "ITEM_INFO.ProbabilityType", \
    "ITEM_INFO.buyCardType", \
    "ITEM_INFO.canPresent", \
    "ITEM_INFO.directBuyPrice", \
    "ITEM_INFO.directBuyPrice_Sale", \
    "ITEM_INFO.directBuyPrice_SaleRate", \
    "ITEM_INFO.duration", \
    "ITEM_INFO.durationType", \
    "ITEM_INFO.iFurnitureID", \
    "ITEM_INFO.inGameSpr", \
    "ITEM_INFO.isDisplayShop", \
    "ITEM_INFO.isOnSale", \
    "ITEM_INFO.isPart", \
    "ITEM_INFO.isSkinType", \
    "ITEM_INFO.itemDescIndex", \
    "ITEM_INFO.itemNameIndex", \
    "ITEM_INFO.lobbySpr", \
    "ITEM_INFO.lobbySprMName", \
    "ITEM_INFO.nMaxRankGrade", \
    "ITEM_INFO.nMinRankGrade", \
    "ITEM_INFO.nSeedType", \
    "ITEM_INFO.productID_Apple", \
    "ITEM_INFO.productID_Google", \
    "ITEM_INFO.rewardSPointEXP", \
    "ITEM_INFO.rouletteProbability", \
    "ITEM_INFO.saveRate", \
    "ITEM_INFO.sellPrice_Sale", \
    "ITEM_INFO.sellPrice_SaleRate", \
    "ITEM_MODIFY_INFO.rewardSPointEXP", \
    "LEVELUP_COST_TABLE.nGroupIdx", \
    "LEVELUP_COST_TABLE.nLevel", \
    "LoadingImageInfo.type", \
    "LocaleInfo.countryCode", \
    "MAPCHANGE_DATA.stTextControl", \
    "MailBoxInfo.DBConnectID", \
    "MailBoxInfo.limitDate", \
    "MailBoxInfo.nickName", \
    "MailBoxInfo.recvUserUID", \
    "MailBoxInfo.snsUID", \
    "MailBoxInfo.uID", \
    "MissionInfo.index", \
    "MoneyInfo.tChangeMoney", \
    "NEW_COLLECTION_INFO.achieveCount", \
    "NEW_COLLECTION_INFO.achieveType", \
    "NEW_COLLECTION_INFO.collectInfo", \
    "NEW_COLLECTION_INFO.collectItem", \
    "NEW_COLLECTION_INFO.collectType", \
    "NEW_COLLECTION_INFO.endTime", \
    "NEW_COLLECTION_INFO.isPart", \
    "NEW_COLLECTION_INFO.message", \
    "NEW_COLLECTION_INFO.messageNickName", \
    "NEW_COLLECTION_INFO.onoff", \
    "NEW_COLLECTION_INFO.rewardCurrencyCount", \
    "NEW_COLLECTION_INFO.rewardCurrencyType", \
    "NEW_COLLECTION_INFO.rewardItemCount", \
    "NEW_COLLECTION_INFO.rewardItemGrade", \
    "NEW_COLLECTION_INFO.rewardItemUID", \
    "NEW_COLLECTION_INFO.rewardLevel", \
    "NEW_COLLECTION_INFO.sortNumber", \
    "NEW_COLLECTION_INFO.startTime", \
    "NEW_COLLECTION_INFO.visibleNewMark", \
    "NEW_COLLECTION_INFO.world", \
    "NPC_Status.DiceEnhance", \
    "NPC_Status.bestRank", \
    "NPC_Status.emblem", \
    "NPC_Status.gradeType", \
    "NPC_Status.level", \
    "NPC_Status.skillEnhance", \
    "NPC_Status.skillUID", \
    "OPTION_BTNINFO.multiSceneName", \
    "OPTION_BTNINFO.sprFileName", \
    "RANDOM_BOX_INFO.nGroup", \
    "RANDOM_BOX_INFO.rateValue", \
    "RANDOM_BOX_INFO.skillStoreIndex", \
    "READYACTION_INFO.nAction_value", \
    "READYACTION_INFO.nIndex", \
    "RECOMMEND_GUIDE_INFO_file.iGuideIndex", \
    "RECOMMEND_UI_INFO.iRecommendDelayTime", \
    "RECOMMEND_UI_INFO.strFileName", \
    "RECOMMEND_UI_INFO.strMultiSceneName", \
    "RESULT_TOTAL_REWARD_INFO.nItemUID1", \
    "RESULT_TOTAL_REWARD_INFO.nItemUID2", \
    "RegionInfo.iSortOrder", \
    "SCsLineWantMove.bIsCancle", \
    "SCsLineWantMove.iWantPos", \
    "SCsMoveSpecialRgnChoiseDone.bIsCardUse", \
    "SCsRgnPosChoice.iChoiceType", \
    "SCsRgnPosChoice.iRgnPos", \
    "SCsShadowWantMove.bIsCancle", \
    "SCsShadowWantMove.iMovePos", \
    "SKILLEFFECT_DATA.iEffectIndex", \
    "SKILLEFFECT_DATA.strMultiSceneName", \
    "SScBossRewardBuffUpdate.iSvrPNum", \
    "SScBossRewardTollUpdate.iRgnNum", \
    "SScBossRewardTollUpdate.iSvrPNum", \
    "SScCreateFestival.stSturctInfo", \
    "SScDoneThrowDice.iThrowDiceCount", \
    "SScDoneThrowDice.iThrowDiceNum", \
    "SScKeepChanceCardUseChoose.iSvrPNum", \
    "SScMovePlayer.bReverse", \
    "SScMovePlayer.iGatePos", \
    "SScMovePlayer.iMoveCircle", \
    "SScMovePlayer.iMoveType", \
    "SScMovePlayerGate.bReverse", \
    "SScMovePlayerGate.iGatePos", \
    "SScMovePlayerGate.iMoveCircle", \
    "SScMovePlayerGate.iMoveType", \
    "SScReadyState.successInstantItem", \
    "SScSelectTeam.cTeamColor", \
    "SScSelectTeam.cTeamNo", \
    "SScTotalPlayMoneyInfo.stSrcMonyInfo", \
    "STORYMODE_DIALOGINFO.nContinueDialogIndex", \
    "STORYMODE_DIALOGINFO.nDialogSkipDefine", \
    "STORYMODE_DIALOGINFO.nDimmedLayer", \
    "STORYMODE_DIALOGINFO.nEffectIndex", \
    "STORYMODE_DIALOGINFO.nImageRomoveType", \
    "STORYMODE_DIALOGINFO.nMaskIndex", \
    "STORYMODE_DIALOGINFO.nPassoverTime", \
    "STORYMODE_DIALOGINFO.nPassoverType", \
    "STORYMODE_DIALOGINFO.strContentMultiScene", \
    "STORYMODE_DIALOGINFO.strContentRoute", \
    "STORYMODE_DIALOGINFO.strDescription", \
    "STORYMODE_DIALOGINFO.strDialogMultiScene", \
    "STORYMODE_DIALOGINFO.strDialogRoute", \
    "STORYMODE_DIALOGINFO.strImageMultiScene", \
    "STORYMODE_DIALOGINFO.strImageRoute", \
    "STORYMODE_EVENTINFO.nIndex", \
    "STORYMODE_MASKINFO.nLayout", \
    "STORYMODE_MASKINFO.nPositionX", \
    "STORYMODE_MASKINFO.nPositionY", \
    "STORYMODE_MASKINFO.nSizeX", \
    "STORYMODE_MASKINFO.nSizeY", \
    "STORYMODE_MASKINFO.nTarget", \
    "STORYMODE_MASKINFO.strFileName", \
    "STORYMODE_MASKINFO.strMultiScene", \
    "STORYMODE_MODEINFO.ApplyCycle", \
    "STORYMODE_MODEINFO.BlockCnt", \
    "STORYMODE_MODEINFO.Group", \
    "STORYMODE_MODEINFO.NoticeOnOff", \
    "STORYMODE_MODEINFO.StartTurn", \
    "STORYMODE_MODEINFO.StrFileNameInGame", \
    "STORYMODE_MODEINFO.StrFileNameNoticeMode", \
    "STORYMODE_MODEINFO.StrFileNamePopup", \
    "STORYMODE_MODEINFO.StrMultiSceneInGame", \
    "STORYMODE_MODEINFO.StrMultiSceneNoticeMode", \
    "STORYMODE_MODEINFO.StrMultiScenePopup", \
    "STORYMODE_MODEINFO.nLoseMoney", \
    "STORYMODE_MODEINFO.nMultiple", \
    "STORYMODE_MODEINFO.strDescInGame", \
    "STORYMODE_MODEINFO.strDescNoticeMode", \
    "STORYMODE_MODEINFO.strDescPopup", \
    "STORYMODE_MODEINFO.strTitleInGame", \
    "STORYMODE_MODEINFO.strTitleNoticeMode", \
    "STORYMODE_MODEINFO.strTitlePopup", \
    "STORYMODE_RECOMMENDINFO.strDescription", \
    "STORYMODE_SUBINFO.AITurnTime", \
    "STORYMODE_SUBINFO.SpecialBonusConditionExplainText1", \
    "STORYMODE_SUBINFO.SpecialBonusConditionExplainText2", \
    "STORYMODE_SUBINFO.SpecialBonusConditionExplainText3", \
    "STORYMODE_SUBINFO.SpecialBonusConditionExplainTitle1", \
    "STORYMODE_SUBINFO.SpecialBonusConditionExplainTitle2", \
    "STORYMODE_SUBINFO.SpecialBonusConditionExplainTitle3", \
    "STORYMODE_SUBINFO.SpecialBonusConditionSubType1", \
    "STORYMODE_SUBINFO.SpecialBonusConditionSubType2", \
    "STORYMODE_SUBINFO.SpecialBonusConditionSubType3", \
    "STORYMODE_SUBINFO.SpecialBonusConditionText1", \
    "STORYMODE_SUBINFO.SpecialBonusConditionText2", \
    "STORYMODE_SUBINFO.SpecialBonusConditionText3", \
    "STORYMODE_SUBINFO.SpecialBonusConditionType1", \
    "STORYMODE_SUBINFO.SpecialBonusConditionType2", \
    "STORYMODE_SUBINFO.SpecialBonusConditionType3", \
    "STORYMODE_SUBINFO.SpecialBonusConditionValue1", \
    "STORYMODE_SUBINFO.SpecialBonusConditionValue2", \
    "STORYMODE_SUBINFO.SpecialBonusConditionValue3", \
    "STORY_MODE_BASEINFO.NeedWeek", \
    "STORY_MODE_BASEINFO.traningMode", \
    "STORY_MODE_BOX_PROBABILITY.m_vectorRatio", \
    "ServerInfo.regionCode", \
    "TERM_EVENT_INFO.condition", \
    "TutorialRewardInfo.content", \
    "TutorialRewardInfo.npcNickName", \
    "TutorialRewardInfo.sceneName", \
    "TutorialRewardInfo.scriptFileName", \
    "TutorialRewardInfo.sendNickName", \
    "UPDATE_SCORE.MaxUser", \
    "UPDATE_SCORE.updateDateTime_Family", \
    "stCS_LUCKY_ITEM_PACK_RESET.ItemUID", \
    "stEmblemEffectResource.grade", \
    "stFAMILY_MEMBERSHIP_CONTROL.order", \
    "stFortuneCardData.strSceneName", \
    "stGachaItem.multiScene", \
    "stGachaItem.sequence", \
    "stGachaItem.sprFile", \
    "stGachaItem.type", \
    "stGachaItem.visible", \
    "stGetCardEffectData.grade", \
    "stGetCardEffectData.index", \
    "stLIMIT_ITEM_BUY.stockID", \
    "stLUCKY_ITEM_CLIENT_INFO.GainInformation", \
    "stLUCKY_ITEM_CLIENT_INFO.availableObtainedArenaLv", \
    "stPackageItemReward.id", \
    "stPackageItemReward.index", \
    "stPackageItemShow.id", \
    "stRANKINGPACKAGE.rankingGrade", \
    "stScDotoThrowDice.bDoubleAgainFlag", \
    "stScDotoThrowDice.bEscapeIslandFlag", \
    "stScDotoThrowDice.iThrowDiceCount", \
    "stScDotoThrowDice.nGatherCount", \
    "stScDotoThrowDice.stSkillEscapeIsland", \
    "stTUTORIAL_CLIENT_DATA.iTutorailIndex", \
    "CUBE_REWARD_INFO.GetIndex", \
    "CUBE_REWARD_INFO.MakeIndex", \
    "LUCKYBUNUS_SELECT_INFO.cEventViewMessage", \
    "REWARD_FREE_BOX_TABLE.GetKey", \
    "VipPopupInfo.ItemMScneName", \
    "stFAMILY_REQUEST_ITEM_COUNT.GetKey", \
    "stFAMILY_DONATE_ONETIME_ITEM.GetKey", \
    "USERINFO.GetTLogBase", \
    "USERINFO.GetUserSkillEquipNum",
