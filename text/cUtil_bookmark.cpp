// @file cUtil: bookmark events (mutual, someone bookmarked the player, the player's bookmark accepted), bookmark
// record updates, the friend ranking list, the lobby ranking's readiness and the all-rank row of a rank.
#include <set>
#include <string>

#include "core/IProgressServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cAllRankInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "rules/CRgnInfo.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7MutableArray.h"

namespace {

// Turns bookmark events into notices for the player and builds the friend ranking from the data
// held in cGlobal. The event methods pass their text keys to AnnounceBookmarkEvent, which picks
// the outlet by the current scene. SortRankList does not sort: it walks the rank list in its
// present order and then appends the remaining friends and mutual bookmarks, so the rank list has
// to be sorted before the call. The limit below is the number of friendType 1 records at which
// procRegisteredSomeone drops one.
const int kAddMeBookmarkLimit = 30;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

std::string Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

int CurrentSceneId() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? static_cast<int>(scenes->getCurSceneID()) : 0;
}

/// A bookmark event: kept for later while matching (scene 9), the rolling notice in the game (scene 10), else the
/// bookmark notice box. The player's nickname goes into the texts that ask for it.
void AnnounceBookmarkEvent(const char* nickname, const char* inGameKey, const char* otherKey, int alertIndex) {
    cGlobal* global = Global();
    if (!global) return;
    const std::string other = nickname ? nickname : "";
    const int scene = CurrentSceneId();
    // No text is built here; only the nickname and the index are stored, so the index (1, 2 or 3)
    // is what tells the three events apart later.
    if (scene == SCENE_INGAMELOADING) {
        global->setAddFriendNickName(Q7String(other.c_str()));
        global->setAddFriendAlertIndex(alertIndex);
        return;
    }
    std::string text = Text(scene == SCENE_INGAME ? inGameKey : otherKey);
    STRINGUTIL::replace(text, "##OTHER_NICKNAME##", other.c_str());
    STRINGUTIL::replace(text, "##USER_NICKNAME##", global->GetMyPlayerInfo()->UI.nickName().c_str());
    if (scene == SCENE_INGAME) ProgressServices().ShowRollNotice(text.c_str());
    else cUtil::showBookMarkNotice(text.c_str());
}

bool HasNickName(const BookMarkFriendInfo& record) { return record.friendNickName[0] != '\0'; }

/// A new friend entry converted from the bookmark (the caller holds the one reference).
cFriendInfo* Converted(cBookMarkFriendInfo* bookmark) {
    cFriendInfo* info = new cFriendInfo();
    cUtil::convertBookmarkInfoToFriendInfo(bookmark, info);
    return info;
}

}  // namespace

// --- bookmark events ---

bool cUtil::procEachRegistered(const char* nickname, int64_t uid) {
    (void)uid;
    cGlobal* global = Global();
    if (!global || !global->getBookMarkFriend()) return false;
    AnnounceBookmarkEvent(nickname, "mg4105", "s3104", 1);
    return true;
}

void cUtil::procRegisteredSomeone(const char* nickname) {
    cGlobal* global = Global();
    if (!global) return;
    AnnounceBookmarkEvent(nickname, "mg4106", "s2917", 2);
    int addedMe = 0;
    if (cGlobal::BookMarkFriendMap* map = global->getBookMarkFriend())
        for (const auto& entry : *map)
            if (entry.second && entry.second->getInfo()->friendType == 1) ++addedMe;
    // Reaching the limit is enough: 29 records remove nothing, 30 remove one. A call removes at
    // most one record, however far the count is above the limit.
    if (addedMe >= kAddMeBookmarkLimit) global->removeLastAddMeBookMark();
}

void cUtil::ImRegistered(const char* nickname) { AnnounceBookmarkEvent(nickname, "s2916", "s2916", 3); }

void cUtil::procUpdateBookMarkInfo(const BookMarkFriendInfo* record) {
    cGlobal* global = Global();
    if (!global || !record) return;
    // Only a record that is already held is overwritten; an unknown uid is ignored and adds
    // nothing.
    if (cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(record->friendUserUID)) bookmark->setInfo(*record);
}

// --- the friend ranking ---

void cUtil::SortRankList(CCQ7MutableArray<cFriendInfo>* list, bool lastWeek) {
    cGlobal* global = Global();
    if (!global || !list) return;
    // Uids already in the list; it keeps the later passes from adding somebody twice.
    std::set<int64_t> listed;
    cGlobal::FriendDataMap* friends = global->getFriendData();
    cGlobal::BookMarkFriendMap* bookmarks = global->getBookMarkFriend();
    for (const _RankSortInfo& entry : (lastWeek ? lastWeekRankingMan : rankingMan).getList()) {
        cFriendInfo* info = global->GetFriendInfo(entry.uid);
        cFriendInfo* made = nullptr;
        if (!info) {
            cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(entry.uid);
            // A uid that is no friend is shown only as a mutual bookmark (friendType 4) with a
            // nickname.
            if (!bookmark || !HasNickName(*bookmark->getInfo()) || bookmark->getInfo()->friendType != 4) continue;
            info = made = Converted(bookmark);
        }
        // An entry skipped here is not put into `listed`, so the friend or bookmark pass below can
        // still add it, then behind the ranked ones.
        if (info->getUpdateDateTime() != 0 || info->getQuiescence()) {
            list->addObject(info);
            listed.insert(entry.uid);
        }
        // Drops the reference from Converted. The list holds its own for an added entry; a skipped
        // one is freed here.
        if (made) made->release();
    }
    if (friends)
        for (const auto& entry : *friends) {
            cFriendInfo* info = entry.second;
            if (!info || !info->getIsFriend() || info->getNickName().empty() || listed.count(info->getUserUID())) continue;
            // Last week's list leaves out friends who did not play in that week.
            if (lastWeek && !info->getPlayLastWeek()) continue;
            list->addObject(info);
            listed.insert(info->getUserUID());
        }
    if (bookmarks)
        for (const auto& entry : *bookmarks) {
            cBookMarkFriendInfo* bookmark = entry.second;
            if (!bookmark || listed.count(entry.first)) continue;
            if (!HasNickName(*bookmark->getInfo()) || bookmark->getInfo()->friendType != 4) continue;
            cFriendInfo* info = Converted(bookmark);
            list->addObject(info);
            info->release();
            listed.insert(entry.first);
        }
}

bool cUtil::getIsPossibleLobbyRank() {
    cGlobal* global = Global();
    if (!global || !global->getIsReceivedMyRankInfo() || !global->getIsReceivedBookMarkFriend()) return false;
    // A player without an SNS uid has no FB friends to wait for, so the first two answers are
    // enough.
    return global->getIsReceivedFBFriend() || global->GetMyPlayerInfo()->UI.snsUID[0] == '\0';
}

cAllRankInfo* cUtil::GetAllRankByRank(int rank) {
    cGlobal* global = Global();
    cGlobal::AllRankMap* ranks = global ? global->getAllRankData() : nullptr;
    if (!ranks) return nullptr;
    // A linear search, since the map is not keyed by rank; the first match in map order wins, and
    // null means that no row has the rank.
    for (const auto& entry : *ranks)
        if (entry.second && entry.second->getRank() == rank) return entry.second;
    return nullptr;
}
