// Every bound field of the records of records_last.pkg, by its Lua name, where the native record holds it.
#pragma once

#include "net/MasterServerRecords.h"
#include "rules/GameRoomRecords.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_events.h"

// Supplies the last batch of Record entries for the table that records() builds, pairing each Lua
// field name with its place in the native struct. It is plain text until expanded, so FIELD,
// BOOL_FIELD and FIELD_AS have to be defined where it is used, not where this header is included.
// The closing comma lets further entries follow it in the list. FIELD_AS takes the header's member
// first and the Lua name second, and the two can look like they belong to other members: in
// MAP_EVENT_INFO, Lua's iMapKind lies in nSlot, while the header's nMapKind is Lua's iIndex.
#define ORVITH_BOUND_RECORDS_LAST \
    {"stReservedData", "packet_records", sizeof(stReservedData), {FIELD(stReservedData, nUserUID), FIELD(stReservedData, nState), BOOL_FIELD(stReservedData, bFriend), FIELD(stReservedData, nFriendUID), FIELD(stReservedData, nInviteFriend), FIELD(stReservedData, nWithOutUID)}}, \
    {"Ms_MatchRoomInfo", "account_records", sizeof(Ms_MatchRoomInfo), {BOOL_FIELD(Ms_MatchRoomInfo, bDeleteRoom), FIELD(Ms_MatchRoomInfo, nGameType), FIELD(Ms_MatchRoomInfo, nSeedType), FIELD(Ms_MatchRoomInfo, nMapKind), FIELD(Ms_MatchRoomInfo, _currentUserCount), FIELD(Ms_MatchRoomInfo, _maxUserCount), FIELD(Ms_MatchRoomInfo, _groupNum), FIELD(Ms_MatchRoomInfo, _channelNum), FIELD(Ms_MatchRoomInfo, _roomNum), FIELD(Ms_MatchRoomInfo, nUniqueKey), FIELD(Ms_MatchRoomInfo, nVersion), BOOL_FIELD(Ms_MatchRoomInfo, bTeamMatch), FIELD(Ms_MatchRoomInfo, m_nAIOption), BOOL_FIELD(Ms_MatchRoomInfo, _insert_autoMatch), FIELD(Ms_MatchRoomInfo, _nmatch_ReservedUpdateTime), FIELD(Ms_MatchRoomInfo, nMatchServerArray), FIELD(Ms_MatchRoomInfo, nMatchingCondition), FIELD(Ms_MatchRoomInfo, Reserved)}}, \
    {"stFAMILY_MISSION_REWARD", "data_records", sizeof(stFAMILY_MISSION_REWARD), {FIELD_AS(stFAMILY_MISSION_REWARD, nKey, MissionCD), FIELD_AS(stFAMILY_MISSION_REWARD, cKey2, DayNo), FIELD_AS(stFAMILY_MISSION_REWARD, cKey3, SeqNo), FIELD(stFAMILY_MISSION_REWARD, Reward)}}, \
    {"MAP_EVENT_INFO", "data_records", sizeof(MAP_EVENT_INFO), {FIELD_AS(MAP_EVENT_INFO, nEventId, iSerialNum), FIELD_AS(MAP_EVENT_INFO, nMapKind, iIndex), FIELD_AS(MAP_EVENT_INFO, nPhase, nTeamFlag), FIELD_AS(MAP_EVENT_INFO, nSlot, iMapKind), FIELD_AS(MAP_EVENT_INFO, nWeight, iRate), FIELD(MAP_EVENT_INFO, stCurrencyInfo), FIELD(MAP_EVENT_INFO, stStockInfo), FIELD(MAP_EVENT_INFO, nickName_Index), FIELD(MAP_EVENT_INFO, cMailString)}},
