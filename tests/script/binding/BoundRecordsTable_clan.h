// Generated from the records' headers with their bound package: every bound field of the clan, ranking-server,
// server status, social, dictionary and world-tour records, by its Lua name, where the native record holds it.
#pragma once

#include "data/AccountBookRecords.h"
#include "data/ModelWireRecords.h"
#include "lobby/LobbyRecords.h"
#include "net/ClanAnswerRecords.h"
#include "net/ClanRankServerRecords.h"
#include "net/ClanRequestRecords.h"
#include "net/MsgWireRecords.h"
#include "net/ServerStatusRecords.h"
#include "net/SocialWireRecords.h"

// Expands to a run of brace-enclosed rows, each pairing a record's Lua name and package with the
// native struct's size and a list of field descriptors. The FIELD-style macros are resolved only
// where the table is expanded, so they must be defined by then. String and struct name can differ,
// as with SendSPointInfo, sized from _SendSPointTable, so neither can be derived from the other.
// An empty list, as for stSC_FAM_LEAVE, still registers the record. Every row ends in a comma, so
// it suits a braced initializer, and a backslash; a // comment inside would swallow all later
// rows, because lines are joined before comments are removed.
#define ORVITH_BOUND_RECORDS_CLAN \
    {"stREOMMAND_FRIEND_INFO", "account_records", sizeof(_stRECOMMAND_FRIEND_INFO), {FIELD(_stRECOMMAND_FRIEND_INFO, snsUID), FIELD(_stRECOMMAND_FRIEND_INFO, snsNickName), FIELD(_stRECOMMAND_FRIEND_INFO, i64UserUID), FIELD(_stRECOMMAND_FRIEND_INFO, equipCardItemInfoID), FIELD(_stRECOMMAND_FRIEND_INFO, equipUpgradeLevel), FIELD(_stRECOMMAND_FRIEND_INFO, snsPicURL), FIELD(_stRECOMMAND_FRIEND_INFO, nMyPic), FIELD(_stRECOMMAND_FRIEND_INFO, rank), FIELD(_stRECOMMAND_FRIEND_INFO, totUserThisWeek), FIELD(_stRECOMMAND_FRIEND_INFO, exp), FIELD(_stRECOMMAND_FRIEND_INFO, DBConnectID), FIELD(_stRECOMMAND_FRIEND_INFO, weekRankScore), FIELD(_stRECOMMAND_FRIEND_INFO, currentWeekTotalWin), FIELD(_stRECOMMAND_FRIEND_INFO, currentWeekTotalLose), FIELD(_stRECOMMAND_FRIEND_INFO, currentWeekTeamWin), FIELD(_stRECOMMAND_FRIEND_INFO, currentWeekTeamLose)}}, \
    {"SERVER_STATUS_TYP", "account_records", sizeof(SERVER_STATUS_TYP), {FIELD(SERVER_STATUS_TYP, WorkState), FIELD(SERVER_STATUS_TYP, nTotUser), FIELD(SERVER_STATUS_TYP, status_update_time), FIELD(SERVER_STATUS_TYP, ServerStartTime)}}, \
    {"TLOG_BASE", "account_records", sizeof(TLOG_BASE), {FIELD(TLOG_BASE, PlatID), FIELD(TLOG_BASE, OpenID), FIELD(TLOG_BASE, snsType)}}, \
    {"SMALLUSERINFO", "account_records", sizeof(SMALLUSERINFO), {FIELD(SMALLUSERINFO, UNum), FIELD(SMALLUSERINFO, userUID), FIELD(SMALLUSERINFO, NickName), FIELD(SMALLUSERINFO, stCharInfo), FIELD(SMALLUSERINFO, Sex), FIELD(SMALLUSERINFO, WinNum), FIELD(SMALLUSERINFO, LooseNum), FIELD(SMALLUSERINFO, iTeamWinNum), FIELD(SMALLUSERINFO, iTeamLooseNum), FIELD(SMALLUSERINFO, iDayWinNum), FIELD(SMALLUSERINFO, iDayLooseNum), FIELD(SMALLUSERINFO, winConsecutive), FIELD(SMALLUSERINFO, tUserMoney), FIELD(SMALLUSERINFO, sPoint), FIELD(SMALLUSERINFO, sPoint_P), FIELD(SMALLUSERINFO, Position), FIELD(SMALLUSERINFO, RoomNum)}}, \
    {"SERVERINFO", "account_records", sizeof(SERVERINFO), {FIELD(SERVERINFO, GameCode), FIELD(SERVERINFO, ServerTime)}}, \
    {"stAddBookmarkFriend", "account_records", sizeof(stAddBookmarkFriend), {FIELD(stAddBookmarkFriend, friendInfo)}}, \
    {"stDelBookmarkFriend", "account_records", sizeof(stDelBookmarkFriend), {FIELD(stDelBookmarkFriend, friendUserUID), FIELD(stDelBookmarkFriend, bookmarkFriendType)}}, \
    {"SPointNotify", "account_records", sizeof(SPointNotify), {FIELD(SPointNotify, nUserUID), FIELD(SPointNotify, nDestUserUID), FIELD(SPointNotify, nDestGroup), FIELD(SPointNotify, nDestChannel), FIELD(SPointNotify, targetSNSUID)}}, \
    {"Result_SPointNotify", "account_records", sizeof(Result_SPointNotify), {FIELD(Result_SPointNotify, nUserUID), FIELD(Result_SPointNotify, nUNum), FIELD(Result_SPointNotify, nDestUserUID)}}, \
    {"SendSPointInfo", "account_records", sizeof(_SendSPointTable), {FIELD_AS(_SendSPointTable, uid, uID), FIELD(_SendSPointTable, recvDBConnectID), FIELD(_SendSPointTable, recvUserUID), FIELD(_SendSPointTable, limitDatetime)}}, \
    {"ReceiveSPointInfo", "account_records", sizeof(_ReceiveSPointTable), {FIELD_AS(_ReceiveSPointTable, uid, uID), FIELD(_ReceiveSPointTable, sendDBConnectID), FIELD(_ReceiveSPointTable, sendUserUID), FIELD_AS(_ReceiveSPointTable, sendNickName, nickName), FIELD(_ReceiveSPointTable, receiveDatetime), FIELD(_ReceiveSPointTable, timeOutDatetime), BOOL_FIELD(_ReceiveSPointTable, isThanks), BOOL_FIELD(_ReceiveSPointTable, isQuiescence)}}, \
    {"Result_MailNotify", "account_records", sizeof(Result_MailNotify), {FIELD(Result_MailNotify, nUserUID), FIELD(Result_MailNotify, nUNum), FIELD(Result_MailNotify, mainInfo)}}, \
    {"USER_SCORE", "account_records", sizeof(USER_SCORE), {NUMBER64_FIELD(USER_SCORE, userUID), NUMBER64_FIELD(USER_SCORE, CurrentScore), NUMBER64_FIELD(USER_SCORE, LastWeekScore), NUMBER64_FIELD(USER_SCORE, updateDateTime), FIELD(USER_SCORE, rewardTime), FIELD(USER_SCORE, PlayLastWeek), FIELD(USER_SCORE, level), FIELD(USER_SCORE, winNum), FIELD(USER_SCORE, loseNum), FIELD(USER_SCORE, teamWinNum), FIELD(USER_SCORE, teamLoseNum), FIELD(USER_SCORE, rank), FIELD(USER_SCORE, totUserThisWeek), FIELD(USER_SCORE, rankLastWeek), FIELD(USER_SCORE, totUserLastWeek), NUMBER64_FIELD(USER_SCORE, currentWeekScore), NUMBER64_FIELD(USER_SCORE, currentWeekScore2), FIELD(USER_SCORE, OPTION), FIELD(USER_SCORE, weekWinConsecutive), FIELD(USER_SCORE, weekMaxWinConsecutive), BOOL_FIELD(USER_SCORE, donotReadDB), FIELD(USER_SCORE, lastWinNum), FIELD(USER_SCORE, lastLoseNum), FIELD(USER_SCORE, lastTeamWinNum), FIELD(USER_SCORE, lastTeamLoseNum), NUMBER64_FIELD(USER_SCORE, famID), NUMBER64_FIELD(USER_SCORE, CurrentFamilyScore), FIELD(USER_SCORE, rankFamily), NUMBER64_FIELD(USER_SCORE, updateDateTime_Family)}}, \
    {"Rs_ServerLoginInfo", "account_records", sizeof(Rs_ServerLoginInfo), {FIELD(Rs_ServerLoginInfo, IP), FIELD(Rs_ServerLoginInfo, Port)}}, \
    {"Rs_ServerInfo", "account_records", sizeof(Rs_ServerInfo), {FIELD(Rs_ServerInfo, SNum), FIELD(Rs_ServerInfo, IP), FIELD(Rs_ServerInfo, Port)}}, \
    {"USER_ACHIEVEMENT_UPDATE_DATA", "account_records", sizeof(USER_ACHIEVEMENT_UPDATE_DATA), {FIELD(USER_ACHIEVEMENT_UPDATE_DATA, user_achieve_data), FIELD(USER_ACHIEVEMENT_UPDATE_DATA, nupdateCount), FIELD(USER_ACHIEVEMENT_UPDATE_DATA, nMaxdataCount)}}, \
    {"SNS_INVITE_FRIEND", "account_records", sizeof(SNS_INVITE_FRIEND), {FIELD(SNS_INVITE_FRIEND, szSNSFriendUID), FIELD(SNS_INVITE_FRIEND, nLimitTime)}}, \
    {"ST_INT64", "account_records", sizeof(ST_INT64), {FIELD(ST_INT64, i64)}}, \
    {"UserLastWeekRankInfo", "account_records", sizeof(UserLastWeekRankInfo), {FIELD(UserLastWeekRankInfo, userUID), FIELD(UserLastWeekRankInfo, lastWeekRank)}}, \
    {"SEND_SPOINT_INFO_RESULT_CL", "account_records", sizeof(SEND_SPOINT_INFO_RESULT_CL), {FIELD(SEND_SPOINT_INFO_RESULT_CL, nRet), FIELD(SEND_SPOINT_INFO_RESULT_CL, nQuiescence), FIELD(SEND_SPOINT_INFO_RESULT_CL, nSendedcloverType), FIELD(SEND_SPOINT_INFO_RESULT_CL, _sendSPointInfo)}}, \
    {"stCARD_DICTIONARY_INFO", "account_records", sizeof(stCARD_DICTIONARY_INFO), {FIELD(stCARD_DICTIONARY_INFO, szInfo)}}, \
    {"stLUCKY_DICTIONARY_INFO", "account_records", sizeof(stLUCKY_DICTIONARY_INFO), {FIELD(stLUCKY_DICTIONARY_INFO, szInfo)}}, \
    {"stREWARD_DICTIONARY_INFO", "account_records", sizeof(stREWARD_DICTIONARY_INFO), {BOOL_FIELD(stREWARD_DICTIONARY_INFO, bCardReward), BOOL_FIELD(stREWARD_DICTIONARY_INFO, bLuckyReward)}}, \
    {"stDICE_DICTIONARY_INFO", "account_records", sizeof(stDICE_DICTIONARY_INFO), {FIELD(stDICE_DICTIONARY_INFO, szInfo)}}, \
    {"stBase_friend_alret", "account_records", sizeof(stBase_friend_alret), {FIELD(stBase_friend_alret, nUserUId), FIELD(stBase_friend_alret, nSnsType), FIELD(stBase_friend_alret, nAlret_type)}}, \
    {"stLIMIT_ITEM_DATA", "account_records", sizeof(stLIMIT_ITEM_DATA), {FIELD(stLIMIT_ITEM_DATA, stockID), FIELD(stLIMIT_ITEM_DATA, limitCount)}}, \
    {"SNS_UID_STRUCT", "account_records", sizeof(SNS_UID_STRUCT), {FIELD(SNS_UID_STRUCT, snsUID)}}, \
    {"stSR_RS_Header", "account_records", sizeof(stSR_RS_Header), {FIELD(stSR_RS_Header, requestUID)}}, \
    {"stSR_ASK_FAMILY_INFO", "account_records", sizeof(stSR_ASK_FAMILY_INFO), {FIELD(stSR_ASK_FAMILY_INFO, FamID)}}, \
    {"stSR_ASK_FAMILY_RANK_INFO", "account_records", sizeof(stSR_ASK_FAMILY_RANK_INFO), {FIELD(stSR_ASK_FAMILY_RANK_INFO, famID), FIELD(stSR_ASK_FAMILY_RANK_INFO, beginIndex), FIELD(stSR_ASK_FAMILY_RANK_INFO, endIndex)}}, \
    {"stSR_FAMILY_RANKSCORE_ADD", "account_records", sizeof(stSR_FAMILY_RANKSCORE_ADD), {FIELD(stSR_FAMILY_RANKSCORE_ADD, FamID), FIELD(stSR_FAMILY_RANKSCORE_ADD, addScore)}}, \
    {"stSR_ASK_LAST_FAMILY_RANK", "account_records", sizeof(stSR_ASK_LAST_FAMILY_RANK), {FIELD(stSR_ASK_LAST_FAMILY_RANK, FamID)}}, \
    {"stSR_ASK_FAMILY_PERCENT_TO_SCORE", "account_records", sizeof(stSR_ASK_FAMILY_PERCENT_TO_SCORE), {FIELD(stSR_ASK_FAMILY_PERCENT_TO_SCORE, Req)}}, \
    {"stRS_RESULT_FAMILY_INFO", "account_records", sizeof(stRS_RESULT_FAMILY_INFO), {FIELD(stRS_RESULT_FAMILY_INFO, info)}}, \
    {"stRS_RESULT_LAST_FAMILY_RANK", "account_records", sizeof(stRS_RESULT_LAST_FAMILY_RANK), {FIELD(stRS_RESULT_LAST_FAMILY_RANK, info)}}, \
    {"stRS_RESULT_FAMILY_PERCENT_TO_SCORE", "account_records", sizeof(stRS_RESULT_FAMILY_PERCENT_TO_SCORE), {FIELD(stRS_RESULT_FAMILY_PERCENT_TO_SCORE, Req), FIELD(stRS_RESULT_FAMILY_PERCENT_TO_SCORE, ConvertedRankScore)}}, \
    {"stFurniture", "account_records", sizeof(stFurniture), {FIELD(stFurniture, iFurnitureID), FIELD(stFurniture, iBuffID), FIELD(stFurniture, iBuffStartTime), FIELD(stFurniture, iBuffEndTime), FIELD(stFurniture, iBuffActiveType), FIELD(stFurniture, iBuffAllGetCnt), FIELD(stFurniture, iPeriodType), BOOL_FIELD(stFurniture, bInstallHome)}}, \
    {"stGetBuffCount", "account_records", sizeof(stGetBuffCount), {FIELD(stGetBuffCount, iFurnitureID), FIELD(stGetBuffCount, iGetBuffCount)}}, \
    {"stFAMILY_RANK_INFO", "account_records", sizeof(stFAMILY_RANK_INFO), {FIELD(stFAMILY_RANK_INFO, Family_Info), FIELD(stFAMILY_RANK_INFO, Family_RP)}}, \
    {"stFAMILY_MEMBER_DB_INFO", "account_records", sizeof(stFAMILY_MEMBER_DB_INFO), {FIELD(stFAMILY_MEMBER_DB_INFO, FamID), FIELD(stFAMILY_MEMBER_DB_INFO, userUID), FIELD(stFAMILY_MEMBER_DB_INFO, snsType), FIELD(stFAMILY_MEMBER_DB_INFO, snsUID), FIELD(stFAMILY_MEMBER_DB_INFO, snsPicURL), FIELD(stFAMILY_MEMBER_DB_INFO, nMyPic), FIELD(stFAMILY_MEMBER_DB_INFO, DBConnectID), FIELD(stFAMILY_MEMBER_DB_INFO, MemberStatus), FIELD(stFAMILY_MEMBER_DB_INFO, MemberGrade), FIELD(stFAMILY_MEMBER_DB_INFO, JoinDT), FIELD(stFAMILY_MEMBER_DB_INFO, JoinResultDT), FIELD(stFAMILY_MEMBER_DB_INFO, iteminfoUID), FIELD(stFAMILY_MEMBER_DB_INFO, itemUpgradeLevel), FIELD(stFAMILY_MEMBER_DB_INFO, ColorIndex), FIELD(stFAMILY_MEMBER_DB_INFO, szNickName), FIELD(stFAMILY_MEMBER_DB_INFO, LastLoginDT), FIELD(stFAMILY_MEMBER_DB_INFO, RP), FIELD(stFAMILY_MEMBER_DB_INFO, RPResetDT), FIELD(stFAMILY_MEMBER_DB_INFO, lastWeek_AllRank), FIELD(stFAMILY_MEMBER_DB_INFO, isSPointRejectFlag), FIELD(stFAMILY_MEMBER_DB_INFO, LoginRingRewardTime), FIELD(stFAMILY_MEMBER_DB_INFO, GoldenKey_EventSeq), FIELD(stFAMILY_MEMBER_DB_INFO, GoldenKey), FIELD(stFAMILY_MEMBER_DB_INFO, nGoldenKey_Reward), FIELD(stFAMILY_MEMBER_DB_INFO, SupportID), FIELD(stFAMILY_MEMBER_DB_INFO, SupportEndDT), FIELD(stFAMILY_MEMBER_DB_INFO, DonateDayPoint), FIELD(stFAMILY_MEMBER_DB_INFO, DonateDayPointEndDT), FIELD(stFAMILY_MEMBER_DB_INFO, DonateTotalPoint)}}, \
    {"stFAMILY_RING", "account_records", sizeof(stFAMILY_RING), {FIELD(stFAMILY_RING, DailyRing), FIELD(stFAMILY_RING, ResetDailyRingTime), FIELD(stFAMILY_RING, TotalRing)}}, \
    {"stCS_FAM_CHECK_NAME", "account_records", sizeof(stCS_FAM_CHECK_NAME), {FIELD(stCS_FAM_CHECK_NAME, szSearchName)}}, \
    {"stCS_FAM_MEMBER_INFO", "account_records", sizeof(stCS_FAM_MEMBER_INFO), {FIELD(stCS_FAM_MEMBER_INFO, FamID)}}, \
    {"stCS_FAM_CREATE", "account_records", sizeof(stCS_FAM_CREATE), {FIELD(stCS_FAM_CREATE, family_info)}}, \
    {"stCS_FAM_NAME", "account_records", sizeof(stCS_FAM_NAME), {FIELD(stCS_FAM_NAME, FamName)}}, \
    {"stCS_FAM_EMBLEM", "account_records", sizeof(stCS_FAM_EMBLEM), {FIELD(stCS_FAM_EMBLEM, EmblemInfo)}}, \
    {"stCS_FAM_KICK", "account_records", sizeof(stCS_FAM_KICK), {FIELD(stCS_FAM_KICK, userUID)}}, \
    {"stCS_FAM_INFO_CHANGE", "account_records", sizeof(stCS_FAM_INFO_CHANGE), {FIELD(stCS_FAM_INFO_CHANGE, family_info)}}, \
    {"stCS_FAM_MEMBER_COLOR", "account_records", sizeof(stCS_FAM_MEMBER_COLOR), {FIELD(stCS_FAM_MEMBER_COLOR, ColorIndex)}}, \
    {"stCS_FAMILY_RANK", "account_records", sizeof(stCS_FAMILY_RANK), {FIELD(stCS_FAMILY_RANK, FamID)}}, \
    {"stCS_FAMILY_CHANGE_FURNITURE", "account_records", sizeof(stCS_FAMILY_CHANGE_FURNITURE), {FIELD(stCS_FAMILY_CHANGE_FURNITURE, userUID), FIELD(stCS_FAMILY_CHANGE_FURNITURE, iFurnitureID)}}, \
    {"stCS_FAMILY_FURNITURE_GET_BUFF", "account_records", sizeof(stCS_FAMILY_FURNITURE_GET_BUFF), {FIELD(stCS_FAMILY_FURNITURE_GET_BUFF, userUID), FIELD(stCS_FAMILY_FURNITURE_GET_BUFF, iFurnitureID)}}, \
    {"stCS_FAMILY_GET_BUFF_COUNT_LIST", "account_records", sizeof(stCS_FAMILY_GET_BUFF_COUNT_LIST), {FIELD(stCS_FAMILY_GET_BUFF_COUNT_LIST, userUID)}}, \
    {"stCS_FAMILY_MISSION_REWARD", "account_records", sizeof(stCS_FAMILY_MISSION_REWARD), {FIELD(stCS_FAMILY_MISSION_REWARD, FamID), FIELD(stCS_FAMILY_MISSION_REWARD, MissionCD), FIELD(stCS_FAMILY_MISSION_REWARD, DayNo), FIELD(stCS_FAMILY_MISSION_REWARD, SeqNo)}}, \
    {"stCS_FAMILY_INVITE_LIST", "account_records", sizeof(stCS_FAMILY_INVITE_LIST), {FIELD(stCS_FAMILY_INVITE_LIST, userUID)}}, \
    {"stCS_FAMILY_INVITE_REFUSAL", "account_records", sizeof(stCS_FAMILY_INVITE_REFUSAL), {FIELD(stCS_FAMILY_INVITE_REFUSAL, famID)}}, \
    {"stCS_FAM_ITEM_SUPPORT_REQUEST", "account_records", sizeof(stCS_FAM_ITEM_SUPPORT_REQUEST), {FIELD(stCS_FAM_ITEM_SUPPORT_REQUEST, Req)}}, \
    {"stCS_FAM_ITEM_SUPPORT_DONATE", "account_records", sizeof(stCS_FAM_ITEM_SUPPORT_DONATE), {FIELD(stCS_FAM_ITEM_SUPPORT_DONATE, Req)}}, \
    {"stCS_FAM_ITEM_SUPPORT_RECEIVE", "account_records", sizeof(stCS_FAM_ITEM_SUPPORT_RECEIVE), {FIELD(stCS_FAM_ITEM_SUPPORT_RECEIVE, Req)}}, \
    {"stSC_", "account_records", sizeof(stSC_), {FIELD(stSC_, Result_Code)}}, \
    {"stSC_FAM_CHECK_NAME", "account_records", sizeof(stSC_FAM_CHECK_NAME), {FIELD(stSC_FAM_CHECK_NAME, famID)}}, \
    {"stSC_FAM_CREATE", "account_records", sizeof(stSC_FAM_CREATE), {FIELD(stSC_FAM_CREATE, family_Info)}}, \
    {"stSC_FRIEND_FAM_INFO", "account_records", sizeof(stSC_FRIEND_FAM_INFO), {FIELD(stSC_FRIEND_FAM_INFO, family_Info)}}, \
    {"stSC_FAM_JOIN", "account_records", sizeof(stSC_FAM_JOIN), {FIELD(stSC_FAM_JOIN, myFamInfo)}}, \
    {"stSC_FAM_LEAVE", "account_records", sizeof(stSC_FAM_LEAVE), {}}, \
    {"stSC_FAM_DESTROY", "account_records", sizeof(stSC_FAM_DESTROY), {}}, \
    {"stSC_FAM_HOME_MOVE", "account_records", sizeof(stSC_FAM_HOME_MOVE), {FIELD(stSC_FAM_HOME_MOVE, userUID), FIELD(stSC_FAM_HOME_MOVE, posX), FIELD(stSC_FAM_HOME_MOVE, posY)}}, \
    {"stSC_FAM_HOME_EXIT_LIST", "account_records", sizeof(stSC_FAM_HOME_EXIT_LIST), {FIELD(stSC_FAM_HOME_EXIT_LIST, userUID)}}, \
    {"stSC_FAM_MEMBER_COLOR", "account_records", sizeof(stSC_FAM_MEMBER_COLOR), {FIELD(stSC_FAM_MEMBER_COLOR, userUID), FIELD(stSC_FAM_MEMBER_COLOR, ColorIndex)}}, \
    {"stSC_FAM_KICK", "account_records", sizeof(stSC_FAM_KICK), {FIELD(stSC_FAM_KICK, userUID)}}, \
    {"stSC_FAM_RP_RECOVER", "account_records", sizeof(stSC_FAM_RP_RECOVER), {FIELD(stSC_FAM_RP_RECOVER, RecoveryRPStartTime), FIELD(stSC_FAM_RP_RECOVER, RecoveryRPValue)}}, \
    {"stSC_FAM_NOTI", "account_records", sizeof(stSC_FAM_NOTI), {FIELD(stSC_FAM_NOTI, notiType)}}, \
    {"stSC_FAM_MY_INFO", "account_records", sizeof(stSC_FAM_MY_INFO), {FIELD(stSC_FAM_MY_INFO, myFamInfo)}}, \
    {"stSC_FAMILY_BUY_FURNITURE", "account_records", sizeof(stSC_FAMILY_BUY_FURNITURE), {FIELD(stSC_FAMILY_BUY_FURNITURE, userUID), FIELD(stSC_FAMILY_BUY_FURNITURE, furnitureInfo), FIELD(stSC_FAMILY_BUY_FURNITURE, takeOutFurnitureID)}}, \
    {"stSC_FAMILY_CHANGE_FURNITURE", "account_records", sizeof(stSC_FAMILY_CHANGE_FURNITURE), {FIELD(stSC_FAMILY_CHANGE_FURNITURE, userUID), FIELD(stSC_FAMILY_CHANGE_FURNITURE, furnitureInfo), FIELD(stSC_FAMILY_CHANGE_FURNITURE, takeOutFurnitureID)}}, \
    {"stSC_FAMILY_FURNITURE_GET_BUFF", "account_records", sizeof(stSC_FAMILY_FURNITURE_GET_BUFF), {FIELD(stSC_FAMILY_FURNITURE_GET_BUFF, userUID), FIELD(stSC_FAMILY_FURNITURE_GET_BUFF, iGetBuffCnt), FIELD(stSC_FAMILY_FURNITURE_GET_BUFF, furnitureInfo)}}, \
    {"stSC_FAMILY_FURNITURE_EXTENSION", "account_records", sizeof(stSC_FAMILY_FURNITURE_EXTENSION), {FIELD(stSC_FAMILY_FURNITURE_EXTENSION, userUID), FIELD(stSC_FAMILY_FURNITURE_EXTENSION, furnitureInfo)}}, \
    {"stSC_FAMILY_INVITE", "account_records", sizeof(stSC_FAMILY_INVITE), {FIELD(stSC_FAMILY_INVITE, ActionInfo)}}, \
    {"stSC_FAMILY_INVITE_NOTI", "account_records", sizeof(stSC_FAMILY_INVITE_NOTI), {FIELD(stSC_FAMILY_INVITE_NOTI, InviteInfo)}}, \
    {"stSC_FAMILY_INVITE_REFUSAL", "account_records", sizeof(stSC_FAMILY_INVITE_REFUSAL), {FIELD(stSC_FAMILY_INVITE_REFUSAL, FamID)}}, \
    {"stSC_FAM_ITEM_SUPPORT_STATUS", "account_records", sizeof(stSC_FAM_ITEM_SUPPORT_STATUS), {FIELD(stSC_FAM_ITEM_SUPPORT_STATUS, DonateDayPoint), FIELD(stSC_FAM_ITEM_SUPPORT_STATUS, DonateDayPointEndDT), FIELD(stSC_FAM_ITEM_SUPPORT_STATUS, INFO)}}, \
    {"stSC_FAM_ITEM_SUPPORT_REQUEST_RESULT", "account_records", sizeof(stSC_FAM_ITEM_SUPPORT_REQUEST_RESULT), {FIELD(stSC_FAM_ITEM_SUPPORT_REQUEST_RESULT, INFO)}}, \
    {"stSC_FAM_ITEM_SUPPORT_DONATE_RESULT", "account_records", sizeof(stSC_FAM_ITEM_SUPPORT_DONATE_RESULT), {FIELD(stSC_FAM_ITEM_SUPPORT_DONATE_RESULT, DonateSuccessCount), FIELD(stSC_FAM_ITEM_SUPPORT_DONATE_RESULT, DonateDayPoint), FIELD(stSC_FAM_ITEM_SUPPORT_DONATE_RESULT, DonateDayPointEndDT), FIELD(stSC_FAM_ITEM_SUPPORT_DONATE_RESULT, INFO)}}, \
    {"stSC_FAM_ITEM_SUPPORT_RECEIVE_RESULT", "account_records", sizeof(stSC_FAM_ITEM_SUPPORT_RECEIVE_RESULT), {FIELD(stSC_FAM_ITEM_SUPPORT_RECEIVE_RESULT, ReceiveSuccessCount), FIELD(stSC_FAM_ITEM_SUPPORT_RECEIVE_RESULT, INFO)}}, \
    {"WORLD_TOUR_INFO", "account_records", sizeof(WORLD_TOUR_INFO), {FIELD(WORLD_TOUR_INFO, WorldTourKey), FIELD(WORLD_TOUR_INFO, State), FIELD(WORLD_TOUR_INFO, LandingTime)}}, \
    {"WORLD_TOUR_REWARD_INFO", "account_records", sizeof(WORLD_TOUR_REWARD_INFO), {FIELD(WORLD_TOUR_REWARD_INFO, ItemInfoUID), FIELD(WORLD_TOUR_REWARD_INFO, SkillUID), FIELD(WORLD_TOUR_REWARD_INFO, CurrencyType), FIELD(WORLD_TOUR_REWARD_INFO, CurrencyValue)}}, \
    {"WORLD_TOUR_ALL_INFO", "account_records", sizeof(WORLD_TOUR_ALL_INFO), {FIELD(WORLD_TOUR_ALL_INFO, Tour), FIELD(WORLD_TOUR_ALL_INFO, Reward)}}, \
    {"stCS_LUCKY_ITEM_PACK_OPEN", "account_records", sizeof(stCS_LUCKY_ITEM_PACK_OPEN), {FIELD(stCS_LUCKY_ITEM_PACK_OPEN, ItemUID)}}, \
    {"stSC_LUCKY_ITEM_PACK", "account_records", sizeof(stSC_LUCKY_ITEM_PACK), {FIELD(stSC_LUCKY_ITEM_PACK, INFO)}}, \
    {"stSC_LUCKY_ITEM_PACK_RESET", "account_records", sizeof(stSC_LUCKY_ITEM_PACK_RESET), {FIELD(stSC_LUCKY_ITEM_PACK_RESET, ResultCode), FIELD(stSC_LUCKY_ITEM_PACK_RESET, INFO)}}, \

