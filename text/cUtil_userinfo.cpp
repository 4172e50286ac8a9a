// @file cUtil: the user-info popup's records from each source, the user-info cache fresh for 30 s of server time,
// the decision to ask the server again, and the built-in companion friend with its weekly figures.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/IStoryModeServices.h"
#include "core/IUtilUserInfoServices.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cAllRankInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItem.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/UserDefault.h"
#include "net/cNet.h"
#include "rules/CRgnInfo.h"
#include "text/SaturatingMath.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

using namespace utiltables;

// Decides how a user's popup gets its data and supplies the records that need no server answer. A
// request passes story mode, the computer-player case, the cache and the search for a connection
// id, and it goes to the network when none of these has ended it. The cache is the map held by the
// global object; the freshness check also removes a stale entry, so it has to run before a cached
// record is shown. The companion is built from the NPC table and stored settings as a bookmark
// record, and its popup later finds that record by uid.
const int64_t kCompanionUid = 9223372036854760000LL;  ///< the last computer-player uid
const int64_t kCacheSeconds = 30;
const int64_t kDaySeconds = 86400;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// The array is taken by reference so that N is its real size; a plain pointer does not compile
// here. Text longer than N - 1 bytes is cut: 10 bytes copied into an 8-byte field leave 7 bytes
// and a terminator.
template <size_t N>
void CopyText(char (&field)[N], const std::string& text) {
    // Clearing the whole field supplies the terminator, because the copy below writes none itself,
    // and it leaves no old bytes behind a shorter text.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// The characters are copied into a std::string within the same expression, so the result does not
// depend on the lifetime of the object getText returns.
std::string Text(const std::string& key) { return cSingleton<cStringTable>::sharedClass()->getText(key.c_str()).c_str(); }

/// The NPC status row of key 0; false when the table has none.
bool CompanionRow(_NPC_Status& out) {
    // Zeroing comes before the early returns, so a caller that does not test the result still
    // reads a row of zeros.
    std::memset(&out, 0, sizeof(out));
    cDataFileManager* tables = Tables();
    if (!tables) return false;
    // This map is a local copy whose entries end with the call, which is why the row found is
    // copied to out and no pointer to it is returned.
    const std::map<int, _NPC_Status> rows = tables->getMapNpcStatus();
    auto it = rows.find(0);
    if (it == rows.end()) return false;
    out = it->second;
    return true;
}

}  // namespace

// --- records ---

void cUtil::getUserInfoBasic(_USER_POP_INFO& pop, const _FRIEND_INFO& info) {
    pop.stUserDetailInfo = info;
    // The cache check measures an entry's age from this time, so a record meant for the cache
    // needs it.
    pop.requestTime = ServerTimeNow();
    pop.photoURL = Field(info.snsPic);
    pop.currentWinNum = info.weekWinNum;
    pop.currentLoseNum = info.weekloseNum;
    pop.currentScore = static_cast<int32_t>(info.currentScore);
    pop.currentRank = info.currentWeekRank;
    pop.currentTeamWinNum = info.weekTeamWinNum;
    pop.currentTeamLoseNum = info.weekTeamloseNum;
    // Zero is a starting value: getUserInfoToClanMember calls this method first and then writes
    // the member's id over it.
    pop.dbConnID = 0;
}

// The card is found by its owned uid and supplies the level, while the abilities are looked up for
// itemId and not for the card's own item id. A card or dice that is not found leaves its own
// fields at zero without stopping the other.
stCHARINFO cUtil::getItemUIDToCharInfo(int64_t cardOwnedUid, int itemId, int diceItemId) {
    stCHARINFO info;
    std::memset(&info, 0, sizeof(info));
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    cCardTarnelItem* card = inventory ? inventory->GetCardItem(cardOwnedUid) : nullptr;
    if (card) {
        info.ownedItemUID = card->getOwnedItemUid();
        info.itemInfoUID = card->getItemId();
        int32_t abilities[13] = {};
        // If the item has no abilities at this level the whole record goes back to zero, including
        // the uids just written, and the dice is not looked up. The caller never gets a card with
        // uids but without abilities.
        if (!GetCardAbillityForOtherUser(abilities, itemId, card->getCardLevel())) {
            std::memset(&info, 0, sizeof(info));
            return info;
        }
        std::memcpy(info.Ability, abilities, sizeof(abilities));
    }
    if (cTarnelItem* dice = inventory ? inventory->GetItemForItemInfoUID(diceItemId) : nullptr) {
        const stTARNEL_ITEM owned = dice->getHaveItem();
        info.EquipDiceOwnedItemUID = owned.OwnedItemUID;
        info.EquipDiceItemInfoUID = owned.ItemInfoUID;
        info.EquipDiceMaxEnchantNum = owned.MaxEnchantNum;
        info.EquipDiceEnchantNum = owned.EnchantNum;
    }
    return info;
}

// --- the cache ---

bool cUtil::getIsUserInfoLimitTime(int64_t uid) {
    cGlobal* global = Global();
    cGlobal::UserInfoMap* cache = global ? global->getUserInfoList() : nullptr;
    if (!cache) return true;
    auto it = cache->find(uid);
    if (it == cache->end()) return true;
    // The comparison is strict: an entry 30 seconds old still counts as fresh, one of 31 seconds
    // does not.
    if (SecondsSince(it->second.requestTime, ServerTimeNow()) > kCacheSeconds) {
        // This is more than a test: after the erase, popToUserInfoCacheData shows nothing for this
        // uid until a new record is stored.
        cache->erase(it);
        return true;
    }
    return false;
}

void cUtil::popToUserInfoCacheData(int64_t uid) {
    cGlobal* global = Global();
    cGlobal::UserInfoMap* cache = global ? global->getUserInfoList() : nullptr;
    if (!cache) return;
    auto it = cache->find(uid);
    if (it == cache->end()) return;
    // The service is given a copy, so the record stays valid even if the cache entry is erased or
    // replaced during the call.
    const _USER_POP_INFO copy = it->second;
    UtilUserInfoServices().showWihtUserInfo(copy);
}

void cUtil::eraseUserInfoCacheData(int64_t uid) {
    cGlobal* global = Global();
    if (cGlobal::UserInfoMap* cache = global ? global->getUserInfoList() : nullptr) cache->erase(uid);
}

// A connection id below 1 means that the caller does not know it, and it is then searched for in
// the local lists. A positive id for an ordinary user is used as given, once the cache has been
// ruled out.
void cUtil::checkAskFriendInfo(int64_t uid, int connectionId) {
    if (uid <= 0) return;
    cGlobal* global = Global();
    if (!global) return;
    const int64_t me = global->GetMyPlayerInfo()->getUserUid();
    // Story mode is tested first and ends the request for users other than the player, so neither
    // the cache nor the network is reached for them.
    if (StoryModeServices().IsStoryMode() && uid != me) {
        if (StoryModeServices().IsEpisodeQuestMode()) UtilUserInfoServices().showWihtAiInfo(uid);
        else UtilUserInfoServices().DotoShowcUserInfoToolTip(uid);
        return;
    }
    if (getIsAIPlayer(uid)) {
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        // Outside scene 10 a computer player gets the companion's popup whatever its uid is. In
        // scene 10 the server is asked with connection id 0, without a look at the cache.
        if (!scenes || scenes->getCurSceneID() != 10) {
            popToUserInfoForDrRevoz();
            return;
        }
        connectionId = 0;
    } else {
        if (!getIsUserInfoLimitTime(uid)) {
            popToUserInfoCacheData(uid);
            return;
        }
        if (connectionId < 1) {
            // This flag is kept apart from the id because a source may hold the id 0, and such a
            // user is still asked for. The search does not stop at the first hit, so a later
            // source overrides an earlier one: a friend with id 3 who is also in the ranking with
            // id 5 is asked for with 5.
            bool known = false;
            if (cFriendInfo* info = global->GetFriendInfo(uid)) {
                connectionId = info->getDBConnectID();
                known = true;
            }
            if (cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid)) {
                connectionId = bookmark->getInfo()->connectNO;
                known = true;
            }
            if (cGlobal::AllRankMap* ranks = global->getAllRankData()) {
                auto rank = ranks->find(uid);
                if (rank != ranks->end() && rank->second) {
                    connectionId = rank->second->getDBConnectID();
                    known = true;
                }
            }
            if (uid == me) {
                connectionId = global->GetMyPlayerInfo()->UI.DBConnectID;
                known = true;
            }
            if (!known) return;
        }
    }
    cSingleton<cNet>::sharedClass()->SendCS_ASK_FRIEND_INFO(connectionId, uid);
}

// --- the companion friend ---

int64_t cUtil::getCompanionUid() { return kCompanionUid; }

// Returns a new object that the caller has to take over, or null when a manager, the NPC row or
// the card's item row is missing.
cBookMarkFriendInfo* cUtil::getNpcDataToFriendInfo() {
    cGlobal* global = Global();
    cTarnelItemManager* items = Items();
    _NPC_Status row;
    if (!global || !items || !CompanionRow(row) || !global->getRgnInfo()) return nullptr;
    const _ITEM_INFO* card = items->GetItemInfo(row.itemUID);
    if (!card) return nullptr;

    // The weekly figures are kept in the settings and refreshed once a server day (and when the stored score is
    // out of range); they depend only on the day of the week.
    const int64_t now = ServerTimeNow();
    const int today = static_cast<int>(now / kDaySeconds);
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // Settings without these keys read as day 0, which differs from a real day number, so the
    // first call fills them in.
    if (store->getIntegerForKey("AI_SCORE", 0) > 2000 || store->getIntegerForKey("refreshAITime", 0) != today) {
        // A week start after the server time counts as day 0; a stale one is capped at a year.
        const int64_t since = SecondsSince(global->getWeekData().m_WeekStartTime, now);
        // The division drops the part day: 200000 seconds after the week start is day 2, which
        // gives a score of 900, 6 wins and 3 losses. On day 6 the score would be 2100 and is held
        // at 2000.
        const int64_t day = std::min<int64_t>(std::max<int64_t>(0, since / kDaySeconds), 366);
        store->setIntegerForKey("refreshAITime", today);
        // The cap matches the limit tested above; a higher stored score would start a refresh on
        // each call.
        store->setIntegerForKey("AI_SCORE", static_cast<int>(std::min<int64_t>(300 * (day + 1), 2000)));
        store->setIntegerForKey("AI_WIN", static_cast<int>(2 * (day + 1)));
        store->setIntegerForKey("AI_LOSE", static_cast<int>(day + 1));
        store->flush();
    }
    const int score = store->getIntegerForKey("AI_SCORE", 0);

    BookMarkFriendInfo record;
    std::memset(&record, 0, sizeof(record));
    record.friendUserUID = kCompanionUid;
    CopyText(record.snsUID, std::to_string(kCompanionUid));
    CopyText(record.friendNickName, Text(Field(card->nameKey)));
    record.score = score;
    record.weekScore = score;
    record.win = store->getIntegerForKey("AI_WIN", 0);
    record.lose = store->getIntegerForKey("AI_LOSE", 0);
    record.friendType = 4;
    record.connectNO = global->GetMyPlayerInfo()->UI.DBConnectID;
    record.equipCardItemInfoID = row.itemUID;
    record.equipCardUpgradeLevel = items->GetCharacterTypeMaxLevel(card->characterType);
    record.nMyPic = 3;
    record.exp = static_cast<int32_t>(global->getRgnInfo()->GetLevelToMaxExp(MAX_PLAYER_LEVEL));
    std::memcpy(record.nation, global->GetMyPlayerInfo()->UI.szNation, sizeof(record.nation));
    record.nationPlayer = 0;
    cBookMarkFriendInfo* companion = new cBookMarkFriendInfo();
    companion->setInfo(record);
    companion->setUpdateDateTime(now);
    companion->setSPBlocked(false);
    companion->setHideLoginInfo(true);
    return companion;
}

void cUtil::popToUserInfoForDrRevoz() {
    cGlobal* global = Global();
    cBookMarkFriendInfo* bookmark = global ? global->getBookMarkFriendInfo(kCompanionUid) : nullptr;
    // The popup relies on the companion already being in the bookmark list; without that record
    // nothing is shown.
    if (!bookmark) return;
    _NPC_Status row;
    CompanionRow(row);
    const BookMarkFriendInfo& record = *bookmark->getInfo();

    _FRIEND_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.userUID = kCompanionUid;
    CopyText(info.NickName, record.nickName());
    CopyText(info.Greeting, Text(Field(row.greeting)));
    std::memcpy(info.nation, global->GetMyPlayerInfo()->UI.szNation, sizeof(info.nation));
    info.charInfo = getItemUIDToCharInfo(-1, row.itemUID, row.itemDiceUID);
    for (int i = 0; i < 4; ++i) {
        info.skillSlotinfo[i].SkillUID = row.skillId[i];
        info.skillSlotinfo[i].enchantNum = row.skillLevel[i];
    }

    _USER_POP_INFO pop;
    pop.currentWinNum = record.win;
    pop.currentLoseNum = record.lose;
    pop.currentScore = static_cast<int32_t>(record.score);
    pop.currentRank = -1;
    pop.dbConnID = record.connectNO;
    // The detail record is assigned as a whole before its fixed figures are set; in the reverse
    // order this line would overwrite them.
    pop.stUserDetailInfo = info;
    pop.stUserDetailInfo.MaxRankGrade = -1;
    pop.stUserDetailInfo.MaxScore = 2000;
    pop.stUserDetailInfo.totalWinNum = 14;
    pop.stUserDetailInfo.totalLoseNum = 7;
    pop.stUserDetailInfo.MaxScore2 = 300;
    pop.stUserDetailInfo.currentWeekScore = pop.currentScore;
    pop.stUserDetailInfo.currentWeekScore2 = 300;
    UtilUserInfoServices().showWihtUserInfo(pop);
}
