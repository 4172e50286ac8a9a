// @file cUtil: the user-info popup's record filled from each source (a ranking row, a recommended player, a clan
// member, a messenger friend, a room seat, a computer player and the player's own record) and the grade rule.
#include <cstring>
#include <string>

#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "data/cAllRankInfo.h"
#include "data/cCardTarnelItem.h"
#include "data/cFriendInfo.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "data/cSkillItem.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"

namespace {

using namespace utiltables;

// Fills a popup record by joining a user's detail record with the week's figures and connection id
// of the source the user was picked from. Where the server supplies the detail record, it is
// copied first and the source's own values follow, so that these have the last word; for a
// computer player the detail record is built here from the seat. Several fillers end with the
// grade rule, which reads the rank and score just written and therefore has to come last. A
// missing source leaves the popup record untouched in some fillers and cleared in others.
cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

/// The server's record with the fill time and its picture text; the figures are the caller's.
void CopyRecord(_USER_POP_INFO& pop, const _FRIEND_INFO& info) {
    pop.stUserDetailInfo = info;
    pop.requestTime = ServerTimeNow();
    pop.photoURL = Field(info.snsPic);
}

/// The room seat's figures of a user record: score, the four week figures and the connection id.
void SeatFigures(_USER_POP_INFO& pop, const USERINFO& user) {
    pop.currentScore = static_cast<int32_t>(user.weekRankScore);
    pop.currentWinNum = user.currentWeekTotalWin;
    pop.currentLoseNum = user.currentWeekTotalLose;
    pop.currentTeamWinNum = user.currentWeekTeamWin;
    pop.currentTeamLoseNum = user.currentWeekTeamLose;
    pop.dbConnID = user.DBConnectID;
}

}  // namespace

// The stored grade can only move to a smaller index: with MaxRankGrade at 5, a reward row of index
// 3 sets it to 3 and one of index 7 leaves it at 5. Without a matching row nothing changes. Rank
// and score are read from pop, so both have to be filled before the call.
void cUtil::applyUserInfoGradeRule(_USER_POP_INFO& pop) {
    cGlobal* global = Global();
    const int totalUsers = global ? global->getMyCurrentAllRankTotalUser() : 0;
    const _ALLRANK_REWARD_INFO* row = GetAllRankRewardInfo(pop.currentRank, pop.currentScore, totalUsers, true);
    if (row && row->nIndex < pop.stUserDetailInfo.MaxRankGrade) pop.stUserDetailInfo.MaxRankGrade = row->nIndex;
}

// Rank, score and win counts come from the ranking row and not from info. The grade rule is not
// applied, so MaxRankGrade stays as it is in info.
void cUtil::getUserInfoToAllRankInfo(cAllRankInfo* rankInfo, _USER_POP_INFO& pop, const _FRIEND_INFO& info) {
    if (!rankInfo) return;
    CopyRecord(pop, info);
    pop.currentRank = rankInfo->getRank();
    pop.currentScore = static_cast<int32_t>(rankInfo->getScore());
    pop.currentWinNum = rankInfo->getWeekSingleWinNum();
    pop.currentLoseNum = rankInfo->getWeekSingleLoseNum();
    pop.currentTeamWinNum = rankInfo->getWeekTeamWinNum();
    pop.currentTeamLoseNum = rankInfo->getWeekTeamLoseNum();
    pop.dbConnID = rankInfo->getDBConnectID();
}

void cUtil::getUserInfoToPlayerInfoForRecommand(const _stRECOMMAND_FRIEND_INFO* recommend, _USER_POP_INFO& pop,
                                                const _FRIEND_INFO& info) {
    if (!recommend) return;
    CopyRecord(pop, info);
    pop.currentRank = recommend->rank;
    pop.dbConnID = recommend->DBConnectID;
    // Score and rank have to be in place before the grade rule below, which judges the
    // recommendation's values and not those in info.
    pop.currentScore = static_cast<int32_t>(recommend->weekRankScore);
    pop.currentWinNum = recommend->currentWeekTotalWin;
    pop.currentLoseNum = recommend->currentWeekTotalLose;
    pop.currentTeamWinNum = recommend->currentWeekTeamWin;
    pop.currentTeamLoseNum = recommend->currentWeekTeamLose;
    applyUserInfoGradeRule(pop);
}

void cUtil::getUserInfoToClanMember(const stFAMILY_MEMBER_INFO* member, _USER_POP_INFO& pop, const _FRIEND_INFO& info) {
    if (!member) return;
    getUserInfoBasic(pop, info);
    // Has to follow getUserInfoBasic, which sets the id to 0. The member row is read for this id
    // alone; the figures come from info.
    pop.dbConnID = member->DBConnectID;
}

void cUtil::getUserInfoToFriend(cFriendInfo* friendInfo, _USER_POP_INFO& pop, const _FRIEND_INFO& info) {
    if (!friendInfo) return;
    CopyRecord(pop, info);
    // The rank is taken from the server's record, while the score and the win counts below come
    // from the friend entry.
    pop.currentRank = info.currentWeekRank;
    pop.currentScore = static_cast<int32_t>(friendInfo->getScore());
    pop.currentWinNum = friendInfo->getWeekSingleWinNum();
    pop.currentLoseNum = friendInfo->getWeekSingleLoseNum();
    pop.currentTeamWinNum = friendInfo->getWeekTeamWinNum();
    pop.currentTeamLoseNum = friendInfo->getWeekTeamLoseNum();
    pop.dbConnID = friendInfo->getDBConnectID();
    // Replaces the picture that CopyRecord has just taken from info.
    pop.photoURL = friendInfo->getPictureSmall();
    applyUserInfoGradeRule(pop);
}

void cUtil::getUserInfoToPlayerInfo(int seat, _USER_POP_INFO& pop, const _FRIEND_INFO& info) {
    // Cleared before the seat is checked, so an empty seat, or a player whose uid is 0 or less,
    // does not leave the previous user's data in the record.
    pop.clear();
    cRoom* room = cSingleton<cRoom>::getInstance();
    cPlayer* player = room ? room->GetPlayerInfo(seat) : nullptr;
    if (!player || player->UI.userUID <= 0) return;
    pop.stUserDetailInfo = info;
    pop.photoURL = Field(info.snsPic);
    SeatFigures(pop, player->UI);
    pop.currentRank = info.currentWeekRank;
    applyUserInfoGradeRule(pop);
}

// Needs no server record as input. pop is written after the uid has been found, so an unknown uid
// or a missing room leaves it as it was.
void cUtil::getUserInfoToAIPlayerInfo(_USER_POP_INFO& pop, int64_t uid) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!room) return;
    const USERINFO* found = nullptr;
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = room->GetPlayerInfo(seat);
        // A seat that is empty or holds another uid is tried again through its backup record, so a
        // player present just in the backup is still found. The uid is tested again below because
        // the backup may belong to someone else.
        if (!player || player->UI.userUID != uid) player = room->GetPlayerInfoForBackup(seat);
        if (player && player->UI.userUID == uid) found = &player->UI;
    }
    if (!found) return;
    _FRIEND_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.userUID = uid;
    // Copying one byte less than the field keeps the zero that memset put in its last byte, so the
    // text ends properly even if the source fills its whole field.
    std::memcpy(info.NickName, found->NickName, sizeof(info.NickName) - 1);
    std::memcpy(info.Greeting, found->Greeting, sizeof(info.Greeting) - 1);
    std::memcpy(info.nation, found->szNation, sizeof(info.nation) - 1);
    info.charInfo = found->stCharInfo;
    std::memcpy(info.skillSlotinfo, found->skillSlotinfo, sizeof(info.skillSlotinfo));
    pop.stUserDetailInfo = info;
    SeatFigures(pop, *found);
    pop.currentRank = found->totUserRankThisWeek;
    pop.photoURL = Field(found->snsPicURL);
}

// The caller's info is changed along with pop: its character data and skill slots are replaced by
// the player's local ones.
void cUtil::getUserInfoToMyInfo(_USER_POP_INFO& pop, _FRIEND_INFO& info) {
    pop.clear();
    cGlobal* global = Global();
    if (!global) return;
    cPlayer* me = global->GetMyPlayerInfo();
    cInventory* inventory = global->getInventory();
    info.charInfo = me->UI.stCharInfo;
    // The reference makes the update land in info itself. The slot's owned uid selects the skill
    // from the inventory; a skill not found there, or a missing inventory, empties the slot so
    // that no old values stay.
    for (OWNED_SKILL_INFO& slot : info.skillSlotinfo) {
        cSkillItem* owned = inventory ? inventory->GetSkillItem(slot.ownedSkillUID) : nullptr;
        if (owned) slot = owned->getSkillItem();
        else std::memset(&slot, 0, sizeof(slot));
    }
    cCardTarnelItem* card = inventory ? inventory->GetCardItem(me->UI.stCharInfo.ownedItemUID) : nullptr;
    if (card) info.charInfo.ownedItemUID = card->getOwnedItemUid();
    // Copied after the character and the slots were replaced; an earlier copy would carry the old
    // ones into the popup.
    pop.stUserDetailInfo = info;
    pop.dbConnID = me->UI.DBConnectID;
    pop.currentRank = global->getMyCurrentAllRank();
    pop.currentScore = static_cast<int32_t>(me->UI.weekRankScore);
    pop.currentWinNum = global->getMySingleWinNum();
    pop.currentLoseNum = global->getMySingleLoseNum();
    pop.currentTeamWinNum = global->getMyTeamWinNum();
    pop.currentTeamLoseNum = global->getMyTeamLoseNum();
    pop.photoURL = Field(info.snsPic);
    applyUserInfoGradeRule(pop);
}
