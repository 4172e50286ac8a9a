// @file cUtil: computer players, bookmark questions and limits, the weekly friend-score rank caches, the friend
// just below the player and the all-rank reward and tier look-ups.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/ISocialServices.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "host/engine/UserDefault.h"
#include "rules/CRgnInfo.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"
#include "ui/cMessageBox.h"

namespace {

// getIsAIPlayer treats both ends as inclusive, so the range holds exactly three ids:
// 9223372036854759998, 9223372036854759999 and 9223372036854760000.
const int64_t kFirstComputerUid = 9223372036854759998LL;
const int64_t kLastComputerUid = 9223372036854760000LL;
// The checks below measure different counts against this limit: one takes the size of the whole
// map, one the relations 2, 3 and 4 together, and one relation 3 alone.
const int kBookmarkLimit = 30;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// Null stands for either a missing cGlobal or a missing map, so callers need one test for both.
cGlobal::BookMarkFriendMap* Bookmarks() {
    cGlobal* global = Global();
    return global ? global->getBookMarkFriend() : nullptr;
}

/// The number of bookmarks with a relation the predicate accepts.
template <class Accept>
int CountBookmarks(Accept accept) {
    cGlobal::BookMarkFriendMap* map = Bookmarks();
    // A missing map counts as zero bookmarks, so the limit checks built on this count then let the
    // player go on.
    if (!map) return 0;
    int count = 0;
    for (const auto& entry : *map)
        if (entry.second && accept(entry.second->getInfo()->friendType)) ++count;
    return count;
}

bool IsOwnRelation(int relation) { return relation == 2 || relation == 3 || relation == 4; }

bool IsMessengerFriend(int64_t uid) {
    cGlobal* global = Global();
    return global && global->GetFriendInfo(uid) != nullptr;
}

// Hands back a std::string of its own, so callers can replace placeholders in it without touching
// the string table.
std::string Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

}  // namespace

// --- the rank caches ---

void cUtilRank::AddScoreInfo(const _RankSortInfo& info) { Accept(info, m_ranking); }

// Uses the same acceptance rule as AddScoreInfo, but the entry stays out of m_ranking, and so out
// of GetRankScore, until ApplyScoreCache runs.
void cUtilRank::AddScoreInfoCache(const _RankSortInfo& info) { Accept(info, m_cache); }

// Lets an entry in when its uid is zero or negative, belongs to a messenger friend, to a bookmark
// of relation 4, or to the player. It neither sorts nor renumbers the list, so Sort has to follow
// before positions in m_ranking mean ranks.
void cUtilRank::Accept(const _RankSortInfo& info, std::vector<_RankSortInfo>& list) {
    bool accepted = info.uid <= 0 || IsMessengerFriend(info.uid);
    if (!accepted) {
        cGlobal* global = Global();
        cBookMarkFriendInfo* bookmark = global ? global->getBookMarkFriendInfo(info.uid) : nullptr;
        // A bookmark decides by its relation alone; the comparison with the player's own uid is
        // reached only when no bookmark exists for that uid.
        if (bookmark) accepted = bookmark->getInfo()->friendType == 4;
        else accepted = global && global->GetMyPlayerInfo()->getUserUid() == info.uid;
    }
    if (!accepted) return;
    // Keeps one entry per uid. If uid 7 is listed with score 50 and arrives again with 80, its
    // entry changes to 80 in place and only the score is taken over from the new info.
    for (_RankSortInfo& entry : list) {
        if (entry.uid == info.uid) {
            entry.score = info.score;
            return;
        }
    }
    list.push_back(info);
}

// Tests each cached entry a second time through AddScoreInfo, against the friends and bookmarks as
// they are now, so one accepted earlier can still be dropped here. Sorting once after the loop is
// enough because adding does not depend on order.
void cUtilRank::ApplyScoreCache() {
    const std::vector<_RankSortInfo> cache = std::move(m_cache);
    // A moved-from vector is valid but its content is unspecified, so the clear is what guarantees
    // an empty cache for the next round.
    m_cache.clear();
    for (const _RankSortInfo& info : cache) AddScoreInfo(info);
    Sort();
}

// The stable sort keeps entries with equal scores in the order they already had, so repeated
// sorting does not make their ranks jump.
void cUtilRank::Sort() {
    std::stable_sort(m_ranking.begin(), m_ranking.end(), [](const _RankSortInfo& a, const _RankSortInfo& b) {
        return cUtil::compareRank(a, b);
    });
}

// The rank is the one-based position in m_ranking, which is right only after Sort. Scores 90, 70
// and 70 give ranks 1, 2 and 3, so equal scores do not share a rank. An unlisted uid and a listed
// one with a negative score both give -1.
int cUtilRank::GetRankScore(int64_t uid) const {
    for (size_t i = 0; i < m_ranking.size(); ++i)
        if (m_ranking[i].uid == uid) return m_ranking[i].score < 0 ? -1 : static_cast<int>(i) + 1;
    return -1;
}

// --- players and bookmarks ---

bool cUtil::getIsAIPlayer(int64_t uid) { return uid >= kFirstComputerUid && uid <= kLastComputerUid; }

// Orders by descending score. The comparison has to stay strict, because std::stable_sort requires
// that an element never comes before an equal one.
bool cUtil::compareRank(const _RankSortInfo& a, const _RankSortInfo& b) { return a.score > b.score; }

int cUtil::GetRank(int64_t uid, bool lastWeek) { return (lastWeek ? lastWeekRankingMan : rankingMan).GetRankScore(uid); }

// The level must reach the limit read from the client option: with a limit of 10, level 10 passes
// and level 9 does not. Without tables the limit is 0, while without cGlobal the answer is false
// whatever the limit. The notice appears only on refusal and only when notify is set.
bool cUtil::isCanFriendInvite(int optionIndex, bool notify) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cGlobal* global = Global();
    const int64_t level = tables ? tables->getClientOption(optionIndex) : 0;
    if (global && global->GetMyLevel() >= level) return true;
    if (notify) {
        std::string text = Text("mg11064");
        STRINGUTIL::replace(text, "##INVITEOPENLEVEL##", static_cast<long long>(level));
        ShowNoticeMessageText(text.c_str());
    }
    return false;
}

void cUtil::showBookMarkNotice(const char* text) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    SocialServices().showBookMarkNotice(scene, text);
}

// Measures the whole bookmark map, whatever the relation of its entries, whereas the overload with
// a uid counts only relations 2, 3 and 4. With 30 entries the notice replaces the question.
void cUtil::requestionBookMarking(const char* nickname, gfx::Ref* target) {
    cGlobal::BookMarkFriendMap* map = Bookmarks();
    if (map && static_cast<int>(map->size()) >= kBookmarkLimit) {
        showBookMarkNotice(Text("s2918").c_str());
        return;
    }
    askBookMarking(nickname, target);
}

// The limit is tested first, so a full list gets the limit notice even when this uid is already
// bookmarked.
void cUtil::requestionBookMarking(const char* nickname, int64_t uid, gfx::Ref* target, bool check) {
    if (CountBookmarks(IsOwnRelation) >= kBookmarkLimit) {
        showBookMarkNotice(Text("s2918").c_str());
        return;
    }
    if (!check) return;
    cGlobal* global = Global();
    cBookMarkFriendInfo* bookmark = global ? global->getBookMarkFriendInfo(uid) : nullptr;
    // For a computer player's uid the test for an existing bookmark is skipped, so the question is
    // asked even if one is present. Other uids get the notice when their bookmark has relation 2,
    // 3 or 4.
    if (!getIsAIPlayer(uid) && bookmark && IsOwnRelation(bookmark->getInfo()->friendType)) {
        cMessageBox::ShowMessageBox(0, "s3056", "mg3822", nullptr);
        return;
    }
    askBookMarking(nickname, target);
}

// A null nickname is replaced by an empty text, so the placeholder still disappears from the
// question.
void cUtil::askBookMarking(const char* nickname, gfx::Ref* target) {
    std::string text = Text("s2920");
    STRINGUTIL::replace(text, "##OTHER_NICKNAME##", nickname ? nickname : "");
    cMessageBox::ShowMessageBox(1, text.c_str(), Text("s2919").c_str(), target);
}

// Only relation 3 is counted here: 29 such bookmarks pass, while 30 show the notice and give
// false.
bool cUtil::checkEnoughAddBookMarkFriend() {
    if (CountBookmarks([](int relation) { return relation == 3; }) < kBookmarkLimit) return true;
    showBookMarkNotice(Text("mg2547").c_str());
    return false;
}

bool cUtil::getIsMyWeekPlayData() {
    cGlobal* global = Global();
    return global && global->getMyWeekwinNum() + global->getMyWeekloseNum() > 0;
}

bool cUtil::CheckNationRankingBalloon(int tab) {
    // The tab is tested before the store is touched, so asking for a tab outside 10 to 13 does not
    // use up the day's balloon.
    if (tab < 10 || tab > 13) return false;
    int year = 0, month = 0, day = 0;
    getLocalTimeYYYYMMDD(year, month, day);
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // The four tabs share one stored day, so after one of them has answered true the others answer
    // false for the rest of that day.
    if (store->getIntegerForKey("NationRankingBalloon", 0) == day) return false;
    // The day is stored before the caller shows anything, so the call itself consumes the balloon
    // and should be made only when it can be shown.
    store->setIntegerForKey("NationRankingBalloon", day);
    store->flush();
    return true;
}

// Copies from both the raw record and the getters of the bookmark object, and leaves info
// untouched when either pointer is null. A new field that friend views need from bookmarks has to
// be added here by hand.
void cUtil::convertBookmarkInfoToFriendInfo(cBookMarkFriendInfo* bookmark, cFriendInfo* info) {
    if (!bookmark || !info) return;
    const BookMarkFriendInfo& record = *bookmark->getInfo();
    info->setSnsUID(record.socialId());
    info->setUserUID(record.friendUserUID);
    info->setNickName(record.nickName());
    info->setPictureURL(record.pictureUrl());
    info->setMyPic(record.nMyPic);
    info->setScore(record.weekScore);
    info->setDBConnectID(record.connectNO);
    info->setQuiescence(record.bQuiescence != 0);
    info->setLastWeekScore(bookmark->getLastWeekScore());
    info->setLastWeekRank(bookmark->getLastWeekRank());
    info->setPlayLastWeek(bookmark->getPlayLastWeek());
    info->setSPBlocked(bookmark->getSPBlocked());
    info->setHideLoginInfo(bookmark->getHideLoginInfo());
    // Marks the result as a friend, the flag GetJuniorFriendUID also tests on entries of the
    // friend map.
    info->setIsFriend(true);
    info->setRank(bookmark->getCurrentWeekRank());
    info->setIsLogin(bookmark->getIsOnLine());
    info->setLastLoginUpdateTime(static_cast<int>(bookmark->getLastLoginTime()));
    info->setEquipCardItemInfoID(record.equipCardItemInfoID);
    info->setWeekSingleWinNum(bookmark->getWeekSingleWinNum());
    info->setWeekSingleLoseNum(bookmark->getWeekSingleLoseNum());
    info->setWeekTeamWinNum(bookmark->getWeekTeamWinNum());
    info->setWeekTeamLoseNum(bookmark->getWeekTeamLoseNum());
    info->setUpdateDateTime(bookmark->getUpdateDateTime());
    // The length is bounded by the array size, so a nation code that fills the array with no
    // terminating zero is still read within its bounds.
    info->setNationCode(std::string(record.nation, strnlen(record.nation, sizeof(record.nation))));
    info->setNationPlayer(record.nationPlayer != 0);
    info->setFamID(bookmark->getFamID());
    info->getEmblemInfo() = bookmark->getEmblemInfo();
    info->setConsecutiveWin(record.ConsecutiveWin);
    info->setWeeklyPopularPoint(record.WeeklyPopularPoint);
    info->setweekResetTime(bookmark->getweekResetTime());
    info->getObserveInfo() = bookmark->getObserveInfo();
    cGlobal* global = Global();
    CRgnInfo* region = global ? global->getRgnInfo() : nullptr;
    // The record carries experience rather than a level, so the level is derived through the
    // region info; without that the friend shows as level 1.
    info->setLevel(region ? region->GetExpToLevel(record.exp) : 1);
}

// --- the friend just below the player ---

int64_t cUtil::GetJuniorFriendUID() {
    // Builds one list of the player, the friends and the bookmarks of relation 4, orders it by
    // descending score and returns the uid directly after the player's. For a player with 50 and
    // friends with 80, 40 and 20 the order becomes 80, 50, 40, 20, so the friend with 40 is
    // returned.
    cGlobal* global = Global();
    if (!global) return -1;
    std::vector<std::pair<int64_t, int64_t>> list;  // (score, uid)
    list.emplace_back(int64_t{global->GetMyPlayerInfo()->UI.weekRankScore}, global->GetMyPlayerInfo()->getUserUid());
    if (cGlobal::FriendDataMap* friends = global->getFriendData())
        for (const auto& entry : *friends)
            if (entry.second && entry.second->getIsFriend())
                list.emplace_back(entry.second->getScore(), entry.second->getUserUID());
    if (cGlobal::BookMarkFriendMap* map = global->getBookMarkFriend())
        for (const auto& entry : *map)
            if (entry.second && entry.second->getInfo()->friendType == 4)
                list.emplace_back(int64_t{entry.second->getInfo()->weekScore}, int64_t{entry.second->getInfo()->friendUserUID});
    // The player was added unconditionally, so a size of 1 means there is nobody to compare with.
    if (list.size() == 1) return -1;
    // For each position, every later entry with a higher score than the one now there is swapped into it.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j].first > list[i].first) std::swap(list[i], list[j]);
    const int64_t me = global->GetMyPlayerInfo()->getUserUid();
    // The loop stops one short of the end to keep i + 1 in range; a player in last place is
    // therefore not found and gets -1.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i].second == me) return list[i + 1].second;
    return -1;
}
